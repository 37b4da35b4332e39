#pragma once
// What the payment verbs of TDBModule (PaymentQueries.cpp) read: the payment orders (ZAHLAUFTRAG)
// and their transfers (ZAHLDETAIL).

#include "core/Decimal.h"

#include <QDate>
#include <QString>
#include <vector>

namespace lp {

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

// An order with its transfers; texts without surrounding blanks.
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
    QString iban, bic;       // as stored
    QString gebucht;
    QString bankName;   // HAUSBANKNAME
    QDate orderDate;    // ZAHLAUFTRAGDATUM
    QDate executionDay; // AUSFUHRDATUM
    std::vector<PaymentTransfer> transfers;
};

struct PaymentOrderTotals {
    int count = 0;
    Decimal sum;
};

// A payment order that pays a month (id 0 when none does).
struct PaymentOrderRef {
    int id = 0;
    QDate date; // ZAHLAUFTRAGDATUM
    bool closed = false;
};

// A closed order whose file still has to be renamed into place.
struct PendingPaymentFile {
    int id = 0;
    QDate date;
    QString msgId;
    QString file;
};

} // namespace lp
