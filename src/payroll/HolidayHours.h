#pragma once
// Holiday hours an hourly rate already pays: an hourly month whose rate carries a holiday or
// public-holiday supplement and whose hours from time recording include such days pays those
// hours twice. The sum stays as it is; the payroll window and the year check point it out.

#include "core/Decimal.h"

#include <QString>
#include <vector>

namespace lp {

namespace holidaysql {
struct RecordedHolidays;
}

// Hours of the month's recorded holiday days when a holiday supplement is paid, plus those of its
// public holidays when a public-holiday supplement is paid.
Decimal compensatedHolidayHours(const holidaysql::RecordedHolidays& month);

// "<recorded> Stunden aus der Zeiterfassung, davon N Stunden Ferien/Feiertage, die im Stundenansatz
// bereits entschädigt sind"; empty when no such hours.
QString holidayHoursText(const holidaysql::RecordedHolidays& month);

// The text of one payroll month (BASIS_ID); empty when it has none. Reads the database, asks nothing.
QString holidayHoursHint(int basisId);

struct HolidayHoursFinding {
    int anstellungId;
    int month;
    QString text;
};
// Every month of the year with such hours, by employment and month.
std::vector<HolidayHoursFinding> holidayHoursFindings();

} // namespace lp
