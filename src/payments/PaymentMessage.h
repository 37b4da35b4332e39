#pragma once
// The credit-transfer message of a payment order, in the current Swiss version (default) or the
// previous one, written with an XML writer so every value is escaped.

#include "core/Decimal.h"
#include "core/PrivateFile.h" // writePrivateFile

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace lp {

enum class PaymentFormat { V09, V03 };

// "09" (also empty or unknown) or "03".
PaymentFormat paymentFormatFromText(const QString& text);
QString paymentFormatText(PaymentFormat f);
// The schema file name of a version ("pain.001.001.09.ch.03.xsd").
QString paymentSchemaFile(PaymentFormat f);
QString paymentNamespace(PaymentFormat f);
// The configured version (setting "PaymentFormat").
PaymentFormat configuredPaymentFormat();

struct PaymentTransfer {
    int posNr = 0;
    int detailId = 0;
    int endToEndId = 0;
    QString month;
    QDate trfDate;
    QString currency;
    Decimal amount;
    QString cdtrName, cdtrStreet, cdtrStreetNr, cdtrPostcode, cdtrTown, cdtrCountry, cdtrIban, purpose;
    QString udName, udStreet, udStreetNr, udPostcode, udTown, udCountry;
};

struct PaymentOrderData {
    int id = 0;
    int subId = 0;
    QString creDtTm; // TRANSFERTMPDATUM
    int count = 0;
    Decimal controlSum;
    QString accountHolder; // KONTOINHABER
    QString software, version;
    QString paymentMethod;   // AUSFUEHRUNG
    QString batchBooking;    // SAMMELBUCHUNG "Ja"/"Nein"/other
    QString categoryPurpose; // ZAHLUNGSART
    QString executionDate;   // AUSFUHRTMPDATUM "YYYY-MM-DD"
    QString debtorName;      // ZAHLUNGSPFLICHTIGER
    QString iban, bic;
    QString gebucht;
    std::vector<PaymentTransfer> transfers;
};

// The order and its transfers in position (DSINC) order, read from the database.
PaymentOrderData loadPaymentOrder(int orderId);

// The message text (UTF-8). notes receives one line per value that had to be cut or cleaned to
// fit the schema. now gives the time stamp of the message id of the current version.
QByteArray writePaymentMessage(const PaymentOrderData& order, PaymentFormat format, QStringList* notes,
                               const QDateTime& now = QDateTime::currentDateTime());

// Message id: "SMG-" + id (previous version) or "SMG-" + id + "-" + yyyyMMddhhmmss (current).
QString paymentMessageId(const PaymentOrderData& order, PaymentFormat format, const QDateTime& now);

} // namespace lp
