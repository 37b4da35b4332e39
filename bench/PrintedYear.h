#pragma once
// The year benches start from a year whose twelve months are printed: the payslip batch prints them
// beforehand (not measured).

#include "documents/PayslipPrint.h"

#include <QString>
#include <QTextStream>

namespace lp::bench {

inline void printWholeYear() {
    for (int month = 1; month <= 12; ++month) {
        QString output;
        QTextStream out(&output);
        if (printPayslipsBatch(month, out) != 0)
            qFatal("payslips not printed: %s", qPrintable(output));
    }
}

} // namespace lp::bench
