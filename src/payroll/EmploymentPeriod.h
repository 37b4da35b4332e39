#pragma once
// The part of a month or year an employee was employed, from the entry and exit dates: the pro rata
// wage of a month of entry or exit, the ceilings' room in such a month and the certificate period.

#include "core/Decimal.h"

#include <QDate>
#include <QString>
#include <optional>

namespace lp {

// Calendar days of the month within [entry, exit]; a missing entry or exit leaves that side open.
int daysEmployed(const QDate& entry, const QDate& exit, int year, int month);

struct ProRata {
    bool applies = false; // the employment starts or ends within the month
    int days = 0;         // calendar days employed
    int monthDays = 0;    // calendar days of the month
    Decimal wage;         // the monthly wage, or its share rounded to 5 Rappen
    QString text() const; // "pro rata 18/31 Tage", empty when it does not apply
};

// wage × days employed ÷ days of the month for a month of entry or exit, else the wage itself.
ProRata proRataWage(const Decimal& monthlyWage, const QDate& entry, const QDate& exit, int year, int month);

// A yearly ceiling's room in one month: a twelfth, or in a month of entry or exit a thirtieth of that
// per day employed, at most the twelfth.
Decimal ceilingRoomOfMonth(const Decimal& yearCeiling, const QDate& entry, const QDate& exit, int year,
                           int month);

struct Period {
    QDate from;
    QDate to;
};

// From the later of 1 January and the entry to the earlier of 31 December and the exit; none when
// the employment does not touch the year.
std::optional<Period> employedPeriodInYear(const QDate& entry, const QDate& exit, int year);

} // namespace lp
