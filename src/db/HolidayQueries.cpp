/*
 * Reads hourly payroll months that carry a time-recording hours line, with the month's recorded,
 * holiday and public-holiday hours and whether supplements cover them. selectSql builds one SELECT
 * and appends optional filter text. read binds the fixed values in placeholder order, then any
 * extra ones. The two public functions either filter on one BASIS_ID or apply no filter.
 */
#include "db/HolidayQueries.h"

#include "db/Sql.h"

#include <QSqlQuery>
#include <QVariant>

namespace lp::holidaysql {

namespace {

// Day rows of the month's time recording, for the payroll row B.
const char* const kDays = "FROM ANSTELLUNGDETAIL D WHERE D.ANSTELLUNGDETAILID = B.ANSTELLUNGID AND "
                          "D.YAER = B.YAER AND D.MONAT = B.MONATSCODE";

// The same day-row condition is inserted into both day sums, so each sum covers only the payroll
// row's employment, year and month.
QString selectSql(const QString& where) {
    const QString days = QString::fromLatin1(kDays);
    return QStringLiteral(
               "SELECT B.ANSTELLUNGID, B.BASIS_ID, B.MONATSCODE, "
               "(SELECT SUM(S.STUNDEN) FROM STUNDEN S WHERE S.BASISID = B.BASIS_ID AND S.ART = ?), "
               "(SELECT SUM(D.STUNDEN * -D.FERIEN) ") +
           days +
           QStringLiteral(" AND D.FERIEN < 0), "
                          "(SELECT SUM(D.STUNDEN) ") +
           days +
           QStringLiteral(" AND TRIM(D.BEMERKUNGEN) = ? AND (D.FERIEN IS NULL OR D.FERIEN >= 0)), "
                          "(SELECT COUNT(*) FROM LOHNZUSCHLAG Z WHERE Z.BASISID = B.BASIS_ID AND "
                          "UPPER(Z.LOHNZULAGE) LIKE ?), "
                          "(SELECT COUNT(*) FROM LOHNZUSCHLAG Z WHERE Z.BASISID = B.BASIS_ID AND "
                          "UPPER(Z.LOHNZULAGE) LIKE ?) "
                          "FROM BASIS B WHERE TRIM(B.MONATSABRECHNUNG) = ? AND TRIM(B.STDZULAGEN) = ? AND "
                          "EXISTS (SELECT 1 FROM STUNDEN S WHERE S.BASISID = B.BASIS_ID AND S.ART = ?)") +
           where + QStringLiteral(" ORDER BY B.ANSTELLUNGID, B.MONATSCODE");
}

std::vector<RecordedHolidays> read(const QString& where, QVariantList extra) {
    const QString kind = timeRecordingHoursKind();
    // The order follows the placeholders: kind for the hours sum, the remark, the two LIKE
    // patterns, MONATSABRECHNUNG, STDZULAGEN, then kind again for EXISTS. extra is appended
    // because where's placeholders come last.
    QVariantList params{kind,
                        QStringLiteral("Gesetzlicher Feiertag"),
                        QStringLiteral("%FERIEN%"),
                        QStringLiteral("%FEIERTAG%"),
                        QStringLiteral("Stundenlohn"),
                        QStringLiteral("Wahr"),
                        kind};
    params += extra;
    std::vector<RecordedHolidays> out;
    QSqlQuery q = execSql(selectSql(where), params);
    while (q.next()) {
        RecordedHolidays r;
        r.anstellungId = q.value(0).toInt();
        r.basisId = q.value(1).toInt();
        r.month = q.value(2).toInt();
        r.recordedHours = Decimal::fromVariant(q.value(3));
        // FERIEN is negative on holiday days, and multiplying by -FERIEN makes the hours positive.
        // For example, 8 hours with FERIEN -0.5 adds 4.
        r.holidayHours = Decimal::fromVariant(q.value(4));
        r.publicHolidayHours = Decimal::fromVariant(q.value(5));
        // A count above zero means at least one of the month's supplements has a name matching the
        // pattern in upper case.
        r.holidaySupplement = q.value(6).toInt() > 0;
        r.publicHolidaySupplement = q.value(7).toInt() > 0;
        out.push_back(r);
    }
    return out;
}

} // namespace

QString timeRecordingHoursKind() {
    return QStringLiteral("Zeiterfassung");
}

std::vector<RecordedHolidays> recordedHolidaysOfMonth(int basisId) {
    // The hourly and time-recording conditions still apply, so a BASIS_ID that is not such a month
    // gives an empty vector.
    return read(QStringLiteral(" AND B.BASIS_ID = ?"), {basisId});
}

std::vector<RecordedHolidays> recordedHolidaysOfYear() {
    return read(QString(), {});
}

} // namespace lp::holidaysql
