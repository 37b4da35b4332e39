#pragma once
// Stored day rows of time recording (table ANSTELLUNGDETAIL): reading an employment's year and the
// month sums that time recording shows and the payroll takes over.

#include <QVariant>
#include <array>

namespace lp {

class TDBModule;

// Opens FDAnstellungDetailQuery on the employment's day rows of the year, ordered by date.
void openDayRows(TDBModule* db, const QVariant& employmentId, const QString& year);

// ROUND(SUM(...), 2) of one month; a null value when no row (or no non-null value) exists.
struct DayMonthSums {
    QVariant hours;    // STUNDEN
    QVariant overtime; // EXTRASTUNDEN
    QVariant holidays; // FERIEN
};

// The three sums of one month.
DayMonthSums dayMonthSums(const QVariant& employmentId, const QString& year, int month);
// The sums of all twelve months in one grouped statement (index 0 = January); the same values as
// twelve calls of dayMonthSums.
std::array<DayMonthSums, 12> dayYearSums(const QVariant& employmentId, const QString& year);

} // namespace lp
