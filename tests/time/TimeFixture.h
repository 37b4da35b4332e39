/*
 * TimeDb builds the fixture in its constructor with execSql and scalarSql on the database TestEnv
 * creates, taking each new row's key as the highest ID. It then opens FDAnstellungQuery on the
 * employments joined to their employees and locates the new one, so code that reads the current
 * employment sees it. The helpers afterwards insert day rows, and read back employment columns and
 * stored days, by that employment key.
 */
#pragma once
// An employee with an employment (8 hours a day, 25 holidays, 2.5 days and 10 hours carried over) in a
// real test database, positioned as the payroll window leaves FDAnstellungQuery.

#include "TestEnv.h"
#include "core/Decimal.h"
#include "db/Sql.h"
#include "db/uDBModule.h"

#include <QDate>

namespace lp::test {

// Parses a decimal literal written in a test, such as "27.5", into a Decimal for comparison with
// column values.
inline Decimal dec(const char* s) {
    return *Decimal::parse(QString::fromLatin1(s));
}

struct TimeDb {
    TestEnv env;
    int employment = 0;

    explicit TimeDb(const QString& year = QStringLiteral("2024")) {
        env.state().openYear = year;
        execSql(QStringLiteral("INSERT INTO MITARBEITER (MITNAME1, MITANSCHRIFT, MITEINTRITT, MITRENTNER, "
                               "MITFREIGRENZE) VALUES ('Keller Anna', 'Frau', '2020-01-01', 'Nein', 0)"));
        // The highest key is taken as the employee just inserted; the employment row below refers
        // to it.
        const int mit = scalarSql(QStringLiteral("SELECT MAX(MITARBEITER_ID) FROM MITARBEITER")).toInt();
        execSql(QStringLiteral(
                    "INSERT INTO ANSTELLUNG (MITARBEITERID, YAER, ANSTELLUNGDATUM, ABRECHNUNGSEINHEIT, "
                    "LOHNEINHEIT, GRUNDLOHN, STUNDENTAG, FERIENANSPRUCH, FERIENVORJAHR, "
                    "STUNDENVORJAHR) VALUES (?, ?, CURRENT_DATE, 'Stundenlohn', 30, 0, 8, 25, 2.5, 10)"),
                {mit, year});
        employment = scalarSql(QStringLiteral("SELECT MAX(ANSTELLUNG_ID) FROM ANSTELLUNG")).toInt();
        Dataset* a = env.db().FDAnstellungQuery;
        a->setSql(
            QStringLiteral("SELECT * FROM ANSTELLUNG LEFT JOIN MITARBEITER ON ANSTELLUNG.MITARBEITERID = "
                           "MITARBEITER.MITARBEITER_ID ORDER BY ANSTELLUNG_ID"));
        a->open();
        // Leaves the query positioned on this employment, as the payroll window would.
        a->locate(QStringLiteral("ANSTELLUNG_ID"), employment);
    }

    // A day row as time recording stores it.
    void addDay(const QDate& d, const char* stunden, const char* ferien = nullptr,
                const char* extra = nullptr, const QString& arbeitszeit = QString()) {
        // ANSTELLUNGDETAILID holds the employment's key, not a key of its own. ARBEITSZEIT gets
        // the typed text, or the stunden literal when none is given, and STUNDEN gets the value.
        // Missing overtime or holidays stay NULL.
        execSql(
            QStringLiteral("INSERT INTO ANSTELLUNGDETAIL (ANSTELLUNGDETAILID, YAER, STATUS, DATUM, MONAT, "
                           "ARBEITSZEIT, STUNDEN, EXTRASTUNDEN, FERIEN, BEMERKUNGEN) "
                           "VALUES (?, ?, 1, ?, ?, ?, ?, ?, ?, 'Normaler Arbeitstag')"),
            {employment, QString::number(d.year()), d, d.month(),
             arbeitszeit.isEmpty() ? QString::fromLatin1(stunden) : arbeitszeit, dec(stunden).toVariant(),
             extra ? dec(extra).toVariant() : QVariant(), ferien ? dec(ferien).toVariant() : QVariant()});
    }

    Decimal employmentValue(const char* column) {
        return Decimal::fromVariant(scalarSql(
            QStringLiteral("SELECT %1 FROM ANSTELLUNG WHERE ANSTELLUNG_ID = ?").arg(QLatin1String(column)),
            {employment}));
    }
    int storedDays() {
        return scalarSql(QStringLiteral("SELECT COUNT(*) FROM ANSTELLUNGDETAIL WHERE ANSTELLUNGDETAILID = ?"),
                         {employment})
            .toInt();
    }
    QVariant stored(const QDate& d, const char* column) {
        return scalarSql(
            QStringLiteral("SELECT %1 FROM ANSTELLUNGDETAIL WHERE ANSTELLUNGDETAILID = ? AND DATUM = ?")
                .arg(QLatin1String(column)),
            {employment, d});
    }
};

} // namespace lp::test
