/*
 * Clips the entry and exit dates to a month or year and derives from the remaining days the pro
 * rata wage and the month's ceiling room.
 */
#include "payroll/EmploymentPeriod.h"

#include <algorithm>

namespace lp {

int daysEmployed(const QDate& entry, const QDate& exit, int year, int month) {
    const QDate first(year, month, 1);
    if (!first.isValid())
        return 0;
    const QDate last(year, month, first.daysInMonth());
    const QDate from = entry.isValid() ? std::max(entry, first) : first;
    const QDate to = exit.isValid() ? std::min(exit, last) : last;
    // Example: entry on 14 January 2024 with no exit gives 14 to 31 January, which is 18 days. An
    // exit before the month makes from > to and returns 0.
    return from > to ? 0 : int(from.daysTo(to)) + 1;
}

QString ProRata::text() const {
    return applies ? QStringLiteral("pro rata %1/%2 Tage").arg(days).arg(monthDays) : QString();
}

ProRata proRataWage(const Decimal& monthlyWage, const QDate& entry, const QDate& exit, int year, int month) {
    ProRata p;
    p.monthDays = QDate(year, month, 1).daysInMonth();
    p.days = daysEmployed(entry, exit, year, month);
    p.wage = monthlyWage;
    p.applies = p.monthDays > 0 && p.days < p.monthDays;
    if (p.applies)
        p.wage = (monthlyWage * Decimal(p.days) / Decimal(p.monthDays)).roundTo05();
    return p;
}

Decimal ceilingRoomOfMonth(const Decimal& yearCeiling, const QDate& entry, const QDate& exit, int year,
                           int month) {
    const Decimal twelfth = yearCeiling / Decimal(12);
    const int days = daysEmployed(entry, exit, year, month);
    if (days >= QDate(year, month, 1).daysInMonth())
        return twelfth;
    // A part month counts 30 days whatever its length. A ceiling of 148200 gives a twelfth of
    // 12350, and 18 days give 7410.
    return std::min(twelfth, twelfth * Decimal(days) / Decimal(30));
}

std::optional<Period> employedPeriodInYear(const QDate& entry, const QDate& exit, int year) {
    const QDate first(year, 1, 1), last(year, 12, 31);
    const QDate from = entry.isValid() ? std::max(entry, first) : first;
    const QDate to = exit.isValid() ? std::min(exit, last) : last;
    if (from > to)
        return std::nullopt;
    return Period{from, to};
}

} // namespace lp
