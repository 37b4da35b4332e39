#pragma once
// What the law adds to one month's computation: who pays by age and the ceilings' room in a month of
// entry or exit, from the employee's dates as the employment's earlier months read them.

#include "core/AgeRules.h"
#include "core/Decimal.h"

namespace lp {

struct EarlierMonths;
struct EmploymentDates;
struct PayrollMonthInput;

struct MonthLaw {
    AgeState age;
    Decimal alvRoom; // the ceilings' room of the employment's months up to and including this one
    Decimal uvgRoom;
};

// monthAllowance: the month's own pensioner switch, which decides when the age cannot be derived.
MonthLaw monthLaw(const EarlierMonths& e, const EmploymentDates& d, int year, int month, bool monthAllowance);
// Puts the law's values into the computation's input.
void applyMonthLaw(PayrollMonthInput& in, const MonthLaw& law);

} // namespace lp
