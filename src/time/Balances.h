#pragma once
// The year computation of time recording: the year's totals of the month rows and the employment's
// balances that follow from them. No window involved; time recording shows the result.

#include "core/Decimal.h"
#include "core/Outcome.h"

#include <QString>

namespace lp {

class RecordSet;

struct TimeTotals {
    Decimal hours, holidays, overtime;
};

// Sums the month rows' "Stunden", "Ferientage" and "ExtraStunden" (empty cells count 0).
TimeTotals yearTotals(const RecordSet& months);

// FERIENHABEN = holidays + FERIENANSPRUCH + FERIENVORJAHR, STUNDENHABEN = overtime + STUNDENVORJAHR,
// posted into the current row of the employment; inside the caller's transaction.
void writeBalances(RecordSet& employment, const TimeTotals& totals);
// Whether the stored balances are empty or differ from those of the totals.
bool balancesDiffer(RecordSet& employment, const TimeTotals& totals);
// Writes the balances in one transaction when they differ; fails with failureMessage after a rollback.
// Nothing to do without a current employment.
Outcome updateBalances(RecordSet& employment, const TimeTotals& totals, const QString& failureMessage);

} // namespace lp
