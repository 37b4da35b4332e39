/*
 * Turns the recorded hours of holidays and public holidays into a hint for one month and a year's
 * list of findings per employment. Hours count only where the matching supplement flag is set.
 */
#include "payroll/HolidayHours.h"

#include "core/Format.h"
#include "db/HolidayQueries.h"
#include <QCoreApplication>

namespace lp {

Decimal compensatedHolidayHours(const holidaysql::RecordedHolidays& m) {
    Decimal hours;
    if (m.holidaySupplement)
        hours += m.holidayHours;
    if (m.publicHolidaySupplement)
        hours += m.publicHolidayHours;
    return hours;
}

QString holidayHoursText(const holidaysql::RecordedHolidays& m) {
    const Decimal hours = compensatedHolidayHours(m);
    // Zero or negative compensated hours give no text, which also keeps such records out of the
    // findings.
    if (!(hours > Decimal()))
        return QString();
    const QString f = QStringLiteral("#,##0.00");
    return QCoreApplication::translate("HolidayHours",
                                       "%1 Stunden aus der Zeiterfassung, davon %2 Stunden Ferien/Feiertage, "
                                       "die im Stundenansatz bereits entschädigt sind")
        .arg(formatDecimal(m.recordedHours, f), formatDecimal(hours, f));
}

QString holidayHoursHint(int basisId) {
    // Only the month's first record is used, because the loop returns at once.
    for (const holidaysql::RecordedHolidays& m : holidaysql::recordedHolidaysOfMonth(basisId))
        return holidayHoursText(m);
    return QString();
}

std::vector<HolidayHoursFinding> holidayHoursFindings() {
    std::vector<HolidayHoursFinding> out;
    for (const holidaysql::RecordedHolidays& m : holidaysql::recordedHolidaysOfYear()) {
        const QString text = holidayHoursText(m);
        if (!text.isEmpty())
            out.push_back({m.anstellungId, m.month, text});
    }
    return out;
}

} // namespace lp
