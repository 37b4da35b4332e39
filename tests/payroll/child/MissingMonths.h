#pragma once
// For the child programs of the month tests: creates every month of an employment not created yet,
// as the month choice of the payroll window does.

#include "core/MonthKeys.h"
#include "db/uDBModule.h"
#include "payroll/MonthSets.h"
#include "payroll/uMonatAuswahlForm.h"

#include <functional>

namespace lp::test {

// A month whose state is set exists already (possibly without lines after a kill): it is left.
// created(code) follows each creation. 0, 3 when the employment cannot be chosen, 4 when a creation
// failed.
inline int createMissingMonths(TDBModule& db, int employment, const std::function<void(int)>& created) {
    if (!moveToEmployment(&db, employment))
        return 3;
    db.openEmploymentMonths(employment);
    for (const MonthKey& m : monthKeys()) {
        if (!db.FDAnstellungQuery->fieldByName(m.stateColumn).isNull())
            continue;
        if (createPayrollMonth(employment, m) != MonthCreation::Created)
            return 4;
        created(m.code);
    }
    return 0;
}

} // namespace lp::test
