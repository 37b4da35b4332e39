#pragma once
// The command that pays a month's closed payrolls: one payment order, its validated file, the
// order closed. A thin front over the operations of the order window. A month already in another
// order is skipped unless asked to pay it again; the order with its transfers and its closing is one
// transaction, and its file takes its name only after that commit.

#include "payments/PaymentMessage.h"

#include <QDate>
#include <QString>
#include <QTextStream>

namespace lp {

struct PayMonthRequest {
    int monthCode = 0;
    QString outFile;
    PaymentFormat format = PaymentFormat::V09;
    QDate executionDate; // today when invalid; a day before today is refused
    bool again = false;  // pay months that are already in another order
};

// The temporary name of a payment file until its order is closed.
QString paymentTempFile(const QString& outFile);

// One line per skipped employment and per transfer, a last line with count and control sum on
// out; failures on err. Returns the exit status (0 only when the file was written).
int payMonthBatch(const PayMonthRequest& request, QTextStream& out, QTextStream& err);

} // namespace lp
