#pragma once
// The credit-transfer message of a payment order, in the current Swiss version (default) or the
// previous one, written with an XML writer so every value is escaped.

#include "core/Decimal.h"
#include "core/PrivateFile.h" // writePrivateFile
#include "db/PaymentQueries.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

struct _xmlDoc;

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

// The order and its transfers in position (DSINC) order, read from the database.
PaymentOrderData loadPaymentOrder(int orderId);

// The message as a document tree: built once, validated in memory and written out from it.
struct XmlDocDeleter {
    void operator()(_xmlDoc* doc) const;
};
using PaymentDocument = std::unique_ptr<_xmlDoc, XmlDocDeleter>;

// The message of an order. notes receives one line per value that had to be cut or cleaned to fit
// the schema. now gives the time stamp of the message id of the current version.
PaymentDocument buildPaymentDocument(const PaymentOrderData& order, PaymentFormat format, QStringList* notes,
                                     const QDateTime& now = QDateTime::currentDateTime());
// The document as text (UTF-8, LF), one element per line indented by indent per level.
QByteArray paymentDocumentText(const PaymentDocument& doc, const char* indent);
// The message text indented by tabs (the text of "Transfer.txt" before its line ends).
QByteArray writePaymentMessage(const PaymentOrderData& order, PaymentFormat format, QStringList* notes,
                               const QDateTime& now = QDateTime::currentDateTime());

// Message id: "SMG-" + id (previous version) or "SMG-" + id + "-" + yyyyMMddhhmmss (current).
QString paymentMessageId(const PaymentOrderData& order, PaymentFormat format, const QDateTime& now);

} // namespace lp
