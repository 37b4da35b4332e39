/*
 * Works out one month's age state and the room left under the ALV and UVG ceilings from the
 * employee's dates and the earlier months. applyMonthLaw then copies these values into the
 * computation's input, and PayrollComputation::store calls the two in that order.
 */
#include "payroll/MonthLaw.h"

#include "db/PayrollQueries.h"
#include "db/uDBModule.h"
#include "payroll/EmploymentPeriod.h"
#include "payroll/PayrollComputation.h"

namespace lp {

namespace {
// Room of the months so far: the earlier months are whole ones, except a first month of entry.
Decimal roomSoFar(const Decimal& ceiling, const EarlierMonths& e, const EmploymentDates& d, int year,
                  int month) {
    Decimal room = ceilingRoomOfMonth(ceiling, d.entry, d.exit, year, month);
    int whole = e.months;
    // Among the earlier months, only a first month whose own room is below a twelfth counts by its
    // room. For example, with a ceiling of 12000, three earlier months and a first-month room of
    // 500, the result is 500 plus two twelfths (2000) plus this month's room.
    if (e.months > 0 && d.firstMonth > 0) {
        const Decimal first = ceilingRoomOfMonth(ceiling, d.entry, d.exit, year, d.firstMonth);
        if (first < ceiling / Decimal(12)) {
            room += first;
            --whole;
        }
    }
    return (room + ceiling * Decimal(whole) / Decimal(12)).round(2);
}
} // namespace

MonthLaw monthLaw(const EarlierMonths& e, const EmploymentDates& d, int year, int month,
                  bool monthAllowance) {
    MonthLaw law;
    AgeInput in;
    in.birth = d.birth;
    in.sex = sexFromSalutation(d.salutation);
    in.pensionerFlag = e.pensioner;
    in.waiver = d.waiver;
    law.age = ageStateForMonth(in, year, month);
    // When the age cannot be derived, the month's own switch decides, and a waiver always turns
    // the allowance off.
    if (!law.age.derived)
        law.age.allowance = monthAllowance && !d.waiver;
    law.alvRoom = roomSoFar(e.alvCeiling, e, d, year, month);
    law.uvgRoom = roomSoFar(e.uvgCeiling, e, d, year, month);
    return law;
}

void applyMonthLaw(PayrollMonthInput& in, const MonthLaw& law) {
    in.freigrenze = law.age.allowance;
    in.under18 = law.age.under18;
    in.alvDue = law.age.alvDue();
    in.alvRoom = law.alvRoom;
    in.uvgRoom = law.uvgRoom;
}

} // namespace lp
