/*
 * Reads the day rows of time recording (ANSTELLUNGDETAIL) for one employment and year. openDayRows
 * points the module's shared detail dataset at them, while dayMonthSums and dayYearSums compute
 * the rounded hour, overtime and holiday sums directly through execSql, without touching that
 * dataset.
 */
#include "db/DayRows.h"

#include "db/Sql.h"
#include "db/uDBModule.h"

#include <QSqlQuery>

namespace lp {

// setSql closes the shared dataset and clears its parameters, so the parameters are set afterwards
// and open re-reads the rows.
void openDayRows(TDBModule* db, const QVariant& employmentId, const QString& year) {
    Dataset* q = db->FDAnstellungDetailQuery;
    q->setSql(QStringLiteral(
        "SELECT * FROM ANSTELLUNGDETAIL WHERE ANSTELLUNGDETAILID = ? AND YAER = ? ORDER BY DATUM"));
    q->setParams({employmentId, year});
    q->open();
}

DayMonthSums dayMonthSums(const QVariant& employmentId, const QString& year, int month) {
    QSqlQuery q = execSql(QStringLiteral("SELECT ROUND(SUM(STUNDEN),2), ROUND(SUM(EXTRASTUNDEN),2), "
                                         "ROUND(SUM(FERIEN),2) FROM ANSTELLUNGDETAIL "
                                         "WHERE ANSTELLUNGDETAILID = ? AND YAER = ? AND MONAT = ?"),
                          {employmentId, year, month});
    DayMonthSums s;
    // An aggregate without GROUP BY always returns one row; over no matching rows SUM gives null,
    // so the fields stay null.
    if (q.next()) {
        s.hours = q.value(0);
        s.overtime = q.value(1);
        s.holidays = q.value(2);
    }
    return s;
}

std::array<DayMonthSums, 12> dayYearSums(const QVariant& employmentId, const QString& year) {
    QSqlQuery q = execSql(QStringLiteral("SELECT MONAT, ROUND(SUM(STUNDEN),2), ROUND(SUM(EXTRASTUNDEN),2), "
                                         "ROUND(SUM(FERIEN),2) FROM ANSTELLUNGDETAIL "
                                         "WHERE ANSTELLUNGDETAILID = ? AND YAER = ? GROUP BY MONAT"),
                          {employmentId, year});
    std::array<DayMonthSums, 12> sums;
    while (q.next()) {
        // Months outside 1–12 are ignored. Months without rows keep their null default values,
        // matching what dayMonthSums returns for them.
        const int m = q.value(0).toInt();
        if (m < 1 || m > 12)
            continue;
        sums[std::size_t(m - 1)] = {q.value(1), q.value(2), q.value(3)};
    }
    return sums;
}

} // namespace lp
