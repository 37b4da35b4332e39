#pragma once
// The command that pays a month's closed payrolls: one payment order, its validated file, the
// order closed. A thin front over the operations of the order window.

#include "payments/PaymentMessage.h"

#include <QDate>
#include <QString>
#include <QTextStream>

namespace lp {

struct PayMonthRequest {
    int monthCode = 0;
    QString outFile;
    PaymentFormat format = PaymentFormat::V09;
    QDate executionDate; // today when invalid
};

// One line per skipped employment and per transfer, a last line with count and control sum on
// out; failures on err. Returns the exit status (0 only when the file was written).
int payMonthBatch(const PayMonthRequest& request, QTextStream& out, QTextStream& err);

} // namespace lp
