#pragma once
// The totals a month's payslip prints, for the payroll window to show before anything is printed.

#include "core/Decimal.h"

#include <QString>
#include <vector>

namespace lp {

class RecordSet;

// A benefit in kind of section 1, taken off again after the net wage: received in kind, never paid out.
struct BenefitTakeOff {
    int article = 0;
    QString text;   // "Naturalleistung: " + the article's text
    Decimal amount; // the negative of the benefit as stored
};
// `lines` holds the month's lines with LOHNARTIKELID, PRINTSORT, LOHNART and BETRAG.
std::vector<BenefitTakeOff> benefitTakeOffs(const RecordSet& lines);

struct MonthTotals {
    Decimal gross;  // "Bruttolohn"
    Decimal net;    // "Nettolohn"
    Decimal payout; // "Auszahlung"
};

// As the payslip adds them up: the base pay rounded to 5 Rappen and the lines printed before the
// gross (PRINTSORT 1) give the gross, the social deductions (2) lead to the net, the lines after the
// net (3) and the benefits taken off again to the payout. `lines` holds the month's lines with PRINTSORT and
// BETRAG.
MonthTotals monthTotals(const Decimal& monatslohn, const RecordSet& lines);

} // namespace lp
