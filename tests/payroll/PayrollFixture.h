/*
 * A PayrollDb owns a TestEnv and sets its open year to the current year, so every employment and
 * month it writes belongs to that year. Each add method inserts one row with plain SQL and returns
 * the highest id of its table. Template and month lines copy their kind, flags and sort order from
 * the seeded LOHNARTIKEL row. basis and line read single stored values back as Decimal, and select
 * positions the module's shared queries. Tests build an employee first, then its employments, then
 * months and their lines.
 */
#pragma once
// Builds employees, employments and payroll months in a real test database.

#include "TestEnv.h"
#include "core/Decimal.h"
#include "db/Sql.h"
#include "db/uDBModule.h"
#include "payroll/MonthSets.h"
#include "payroll/PayrollMonth.h"

#include <QDate>
#include <QVariant>

namespace lp::test {

// The parse result is dereferenced unchecked, so only literals that Decimal::parse accepts may be
// passed.
inline Decimal dec(const char* s) {
    return *Decimal::parse(QString::fromLatin1(s));
}

struct PayrollDb {
    TestEnv env;
    PayrollDb() { env.state().openYear = QString::number(QDate::currentDate().year()); }

    int addEmployee(const QString& name, const QString& anschrift = QStringLiteral("Herr"),
                    const QDate& eintritt = QDate(2000, 1, 1),
                    const QString& rentner = QStringLiteral("Nein"), const char* freigrenze = "0") {
        execSql(QStringLiteral("INSERT INTO MITARBEITER (MITNAME1, MITANSCHRIFT, MITEINTRITT, MITRENTNER, "
                               "MITFREIGRENZE) VALUES (?, ?, ?, ?, ?)"),
                {name, anschrift, eintritt, rentner, dec(freigrenze).toVariant()});
        // The new id is read as the table's highest id, which holds only while no other insert
        // comes between the two statements.
        return scalarSql(QStringLiteral("SELECT MAX(MITARBEITER_ID) FROM MITARBEITER")).toInt();
    }

    int addEmployment(int mitarbeiterId, const QString& einheit, const char* lohn,
                      const char* grundlohn = "0") {
        // The employment is dated today in the open year with 20 vacation days. lohn goes to
        // LOHNEINHEIT, and grundlohn goes to GRUNDLOHN, which the hourly tests use as the hourly
        // rate.
        execSql(QStringLiteral(
                    "INSERT INTO ANSTELLUNG (MITARBEITERID, YAER, ANSTELLUNGDATUM, ABRECHNUNGSEINHEIT, "
                    "LOHNEINHEIT, GRUNDLOHN, FERIENANSPRUCH) VALUES (?, ?, ?, ?, ?, ?, 20)"),
                {mitarbeiterId, env.state().openYear, QDate::currentDate(), einheit, dec(lohn).toVariant(),
                 dec(grundlohn).toVariant()});
        return scalarSql(QStringLiteral("SELECT MAX(ANSTELLUNG_ID) FROM ANSTELLUNG")).toInt();
    }

    // A template line copied from the seeded article, with its own rate or amount.
    void addTemplate(int mitarbeiterId, int article, const char* prozent, const char* betrag,
                     const QString& art = QString()) {
        // INSERT ... SELECT takes the row from the article, so an article id missing from
        // LOHNARTIKEL inserts nothing. An empty art keeps the article's own ART through COALESCE.
        execSql(QStringLiteral(
                    "INSERT INTO ABZUGVORLAGE (MITARBEITERID, LOHNARTIKELID, LOHNART, ART, PROZENT, BETRAG, "
                    "AHVPFLICHT, UVGPFLICHT, PRINTSORT) SELECT ?, LOHNARTIKEL_ID, LOHNART, "
                    "COALESCE(?, ART), ?, ?, AHVPFLICHT, UVGPFLICHT, SORT FROM LOHNARTIKEL "
                    "WHERE LOHNARTIKEL_ID = ?"),
                {mitarbeiterId, art.isEmpty() ? QVariant() : QVariant(art), dec(prozent).toVariant(),
                 dec(betrag).toVariant(), article});
    }

    // A month row written directly (as the month creation leaves it) with its state column set.
    int addMonth(int anstellungId, int code, const char* monatslohn,
                 const QString& einheit = QStringLiteral("Monatslohn"),
                 const QString& freigrenze = QStringLiteral("Nein"), const char* status = "1") {
        // Both tables are indexed by code - 1, so code must lie in 1..12.
        static const char* names[] = {"JANUAR", "FEBRUAR", "MÄRZ",      "APRIL",   "MAI",      "JUNI",
                                      "JULI",   "AUGUST",  "SEPTEMBER", "OKTOBER", "NOVEMBER", "DEZEMBER"};
        static const char* cols[] = {"JAN", "FEB", "MRZ", "APR", "MAI", "JUN",
                                     "JUL", "AUG", "SPT", "OKT", "NOV", "DEZ"};
        // MONATSLOHN, AHVBASIS and UVGBASIS all start at the given wage, and GRUNDLOHN and
        // STDZUSCHLAGSUMME start at zero, so the bases equal the wage until a recompute changes
        // them.
        execSql(QStringLiteral(
                    "INSERT INTO BASIS (ANSTELLUNGID, YAER, DATUM, MONAT, MONATSCODE, STATUS, MONATSLOHN, "
                    "AHVBASIS, UVGBASIS, FREIGRENZE, GRUNDLOHN, STDZUSCHLAGSUMME, MONATSABRECHNUNG, "
                    "STDZULAGEN) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, 'Falsch')"),
                {anstellungId, env.state().openYear, QDate::currentDate(), QString::fromUtf8(names[code - 1]),
                 code, QString::fromLatin1(status), dec(monatslohn).toVariant(), dec(monatslohn).toVariant(),
                 dec(monatslohn).toVariant(), freigrenze, einheit});
        // The month's state column on the employment gets the same status as a number (1 open, 0
        // closed), keeping the employment and the month row in step as the verbs expect.
        execSql(QStringLiteral("UPDATE ANSTELLUNG SET %1 = ? WHERE ANSTELLUNG_ID = ?")
                    .arg(QString::fromLatin1(cols[code - 1])),
                {QString::fromLatin1(status).toInt(), anstellungId});
        return scalarSql(QStringLiteral("SELECT MAX(BASIS_ID) FROM BASIS")).toInt();
    }

    // A line of a month, copied from the seeded article.
    void addLine(int basisId, int article, const char* prozent, const char* betrag,
                 const QString& art = QString(), const QString& ahv = QString(),
                 const QString& uvg = QString()) {
        // The month row and the article row, each picked by its id, supply the line's employment,
        // month code and defaults. An empty art, ahv or uvg falls back to the article's value.
        execSql(QStringLiteral(
                    "INSERT INTO ABZUG (BASISID, ANSTELLUNGID, MONATSCODE, LOHNARTIKELID, LOHNART, ART, "
                    "PROZENT, BETRAG, AHVPFLICHT, UVGPFLICHT, PRINTSORT) SELECT B.BASIS_ID, "
                    "B.ANSTELLUNGID, B.MONATSCODE, L.LOHNARTIKEL_ID, L.LOHNART, COALESCE(?, L.ART), ?, ?, "
                    "COALESCE(?, L.AHVPFLICHT), COALESCE(?, L.UVGPFLICHT), L.SORT FROM BASIS B, "
                    "LOHNARTIKEL L WHERE B.BASIS_ID = ? AND L.LOHNARTIKEL_ID = ?"),
                {art.isEmpty() ? QVariant() : QVariant(art), dec(prozent).toVariant(),
                 dec(betrag).toVariant(), ahv.isEmpty() ? QVariant() : QVariant(ahv),
                 uvg.isEmpty() ? QVariant() : QVariant(uvg), basisId, article});
    }

    // Positions the shared queries on an employment and one of its months, as the payroll window does.
    void select(int anstellungId, int basisId) {
        // The order follows the payroll window: the employment is opened first, then its months,
        // then the month row is located in them, and the month's own sets are opened last from
        // that current row.
        TDBModule* db = &env.db();
        openEmployment(db, anstellungId);
        db->openEmploymentMonths(anstellungId);
        db->FDLohnBasisQuery->locate(QStringLiteral("BASIS_ID"), basisId);
        openMonthSets(db);
    }

    // field is spliced into the SQL as a column name, so it must name a BASIS column.
    Decimal basis(int basisId, const QString& field) {
        return Decimal::fromVariant(
            scalarSql(QStringLiteral("SELECT %1 FROM BASIS WHERE BASIS_ID = ?").arg(field), {basisId}));
    }
    // Reads the amount of the month's line for one article; the tests keep at most one line per
    // article.
    Decimal line(int basisId, int article) {
        return Decimal::fromVariant(
            scalarSql(QStringLiteral("SELECT BETRAG FROM ABZUG WHERE BASISID = ? AND LOHNARTIKELID = ?"),
                      {basisId, article}));
    }
};

} // namespace lp::test
