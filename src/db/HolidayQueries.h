#pragma once
// Hours of hourly payroll months that time recording marks as holidays or public holidays, beside
// the month's supplements; every value is bound.

#include "core/Decimal.h"

#include <vector>

namespace lp::holidaysql {

// One hourly month with supplements on its rate and an hours line taken from time recording.
struct RecordedHolidays {
    int anstellungId = 0;
    int basisId = 0;
    int month = 0;
    Decimal recordedHours;          // the hours line taken from time recording
    Decimal holidayHours;           // paid holiday days of that month (a half day counts half its hours)
    Decimal publicHolidayHours;     // days recorded as "Gesetzlicher Feiertag"
    bool holidaySupplement = false; // a supplement of the month compensates holidays
    bool publicHolidaySupplement = false; // a supplement of the month compensates public holidays
};

// The kind of hours line that time recording adds to a payroll month.
QString timeRecordingHoursKind();

// The month with that BASIS_ID, when it is such a month.
std::vector<RecordedHolidays> recordedHolidaysOfMonth(int basisId);
// Every such month of the year, by employment and month.
std::vector<RecordedHolidays> recordedHolidaysOfYear();

} // namespace lp::holidaysql
