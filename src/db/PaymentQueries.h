#pragma once
// SQL of the payment orders and their transfers (ZAHLAUFTRAG, ZAHLDETAIL); every value is bound.

#include "core/Decimal.h"

#include <QDate>
#include <QSqlQuery>
#include <QString>
#include <QVariantMap>
#include <vector>

namespace lp::paymentsql {

// The company row (columns by name); empty when there is none.
QVariantMap company();

// The order header and its transfers in position order, read once forward (the payment file).
QSqlQuery readOrder(int orderId);
QSqlQuery readTransfers(int orderId);

// Transfers of one order (one parameter: ZAHLAUFTRAGID) in entry or position order.
QString transfersById();
QString transfersByPosition();
// Orders in the order list.
QString orders();

// Position numbering of one order in one statement: in DSINC order (ties and unnumbered rows in
// entry order) DSINC, HILFSNR, POSNR, DETAILID and ENDTOENDID become 1..n and TRFDATUM the
// execution date.
void renumberTransfers(int orderId, const QDate& executionDate);
// Next free DSINC of an order (new transfers go to the end).
int nextSequence(int orderId);
struct OrderTotals {
    int count = 0;
    Decimal sum;
};
OrderTotals orderTotals(int orderId);
// Removes an order together with its transfers (inside the caller's transaction).
void deleteOrder(int orderId);
// Sets the order state GEBUCHT ("1" open, "0" closed).
void setOrderState(int orderId, const QString& gebucht);
// Number of transfers of an order for this employment and month (double-payment check); transfers
// made before they named their employment count by the employee's IBAN.
int transfersOfMonth(int orderId, int anstellungId, const QString& iban, const QString& month);

// The latest payment order other than exceptOrderId that pays this employment's month (open or
// closed; only closed ones with closedOnly); id 0 when none does.
struct OrderRef {
    int id = 0;
    QDate date; // ZAHLAUFTRAGDATUM
    bool closed = false;
};
OrderRef orderPayingMonth(int exceptOrderId, int anstellungId, const QString& month, bool closedOnly = false);

// Closes an order whose file is written under a temporary name: message id, target file, GEBUCHT "0".
void closeOrderWithFile(int orderId, const QString& msgId, const QString& file);
// Records the message id of a closed order's file; no file is due any more.
void setOrderFileDone(int orderId, const QString& msgId = QString());
// Closed orders whose file still has to be renamed into place.
struct PendingFile {
    int id = 0;
    QDate date;
    QString msgId;
    QString file;
};
std::vector<PendingFile> ordersWithPendingFile();

} // namespace lp::paymentsql
