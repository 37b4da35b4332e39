#pragma once
// The totals a month's payslip prints, for the payroll window to show before anything is printed.

#include "core/Decimal.h"

namespace lp {

class RecordSet;

struct MonthTotals {
    Decimal gross;  // "Bruttolohn"
    Decimal net;    // "Nettolohn"
    Decimal payout; // "Auszahlung"
};

// As the payslip adds them up: the base pay rounded to 5 Rappen and the lines printed before the
// gross (PRINTSORT 1) give the gross, the social deductions (2) lead to the net, the lines after the
// net (3) to the payout. `lines` holds the month's lines with PRINTSORT and BETRAG.
MonthTotals monthTotals(const Decimal& monatslohn, const RecordSet& lines);

} // namespace lp
