#pragma once
// Creating a payroll month for the current employment of FDAnstellungQuery: the BASIS row with its
// state, then the template lines copied and stored with their amounts. Asks and shows nothing.

#include "core/Outcome.h"

namespace lp {

struct MonthKey;

enum class MonthCreation { Created, MonthFailed, TemplatesFailed };

struct MonthCreated {
    MonthCreation status = MonthCreation::Created;
    Outcome outcome; // the reason when it failed
};

// The month's record sets end up open on the new month; the computation is left to the caller.
MonthCreated addPayrollMonth(const MonthKey& month);

} // namespace lp
