/*
 * Reads and writes an employee's wage-line templates, the favourite wage articles they are copied
 * from, the employee's employments and single social-rate columns, each function being one or two
 * statements through scalarSql, execSql and execWrite. New templates follow the favourites:
 * markDefaultFavourites sets them when none are marked, favouriteArticles lists them, and
 * insertTemplate copies one per call. The favourites therefore need marking before they are
 * listed, or a fresh database yields no templates.
 */
#include "db/EmployeeQueries.h"

#include "db/Sql.h"

#include <QDate>
#include <QSqlQuery>

namespace lp::employeesql {

void markDefaultFavourites() {
    // The lowest article id comes back only while its FAVORITEN is null. A mark on that article,
    // or an empty article table, yields null and leaves the favourites as they are.
    const QVariant first =
        scalarSql(QStringLiteral("SELECT FIRST 1 LOHNARTIKEL_ID FROM LOHNARTIKEL WHERE FAVORITEN IS NULL "
                                 "AND LOHNARTIKEL_ID = (SELECT MIN(LOHNARTIKEL_ID) FROM LOHNARTIKEL)"));
    if (first.isNull())
        return;
    execWrite(QStringLiteral("UPDATE LOHNARTIKEL SET FAVORITEN = 'Wahr' WHERE AHVPFLICHT = 'Automatic'"));
}

std::vector<TemplateArticle> favouriteArticles() {
    std::vector<TemplateArticle> out;
    QSqlQuery q = execSql(
        QStringLiteral("SELECT LOHNARTIKEL_ID, SORT, LOHNART, ART, PROZENT, BETRAG, AHVPFLICHT, "
                       "UVGPFLICHT FROM LOHNARTIKEL WHERE FAVORITEN = 'Wahr' ORDER BY LOHNARTIKEL_ID"));
    while (q.next())
        out.push_back(TemplateArticle{q.value(0).toInt(), q.value(1), q.value(2), q.value(3), q.value(4),
                                      q.value(5), q.value(6), q.value(7)});
    return out;
}

void insertTemplate(int employeeId, const TemplateArticle& a, const QVariant& prozent) {
    // PRINTSORT is written as text whatever type SORT arrived in, and a null sort stays null. The
    // rate comes from the caller rather than from a.prozent, so it can differ from the article's.
    execWrite(
        QStringLiteral("INSERT INTO ABZUGVORLAGE (MITARBEITERID, LOHNARTIKELID, PRINTSORT, LOHNART, ART, "
                       "PROZENT, BETRAG, AHVPFLICHT, UVGPFLICHT) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {employeeId, a.id, a.sort.isNull() ? QVariant() : QVariant(a.sort.toString()), a.lohnart, a.art,
         prozent, a.betrag, a.ahvPflicht, a.uvgPflicht});
}

std::vector<std::pair<int, int>> templates(int employeeId) {
    std::vector<std::pair<int, int>> out;
    QSqlQuery q = execSql(QStringLiteral("SELECT ABZUGVORLAGE_ID, LOHNARTIKELID FROM ABZUGVORLAGE WHERE "
                                         "MITARBEITERID = ? ORDER BY ABZUGVORLAGE_ID"),
                          {employeeId});
    while (q.next())
        out.emplace_back(q.value(0).toInt(), q.value(1).toInt());
    return out;
}

void setTemplateRate(int templateId, const Decimal& rate) {
    execWrite(QStringLiteral("UPDATE ABZUGVORLAGE SET PROZENT = ? WHERE ABZUGVORLAGE_ID = ?"),
              {rate.toVariant(), templateId});
}

void deleteTemplate(int templateId) {
    execWrite(QStringLiteral("DELETE FROM ABZUGVORLAGE WHERE ABZUGVORLAGE_ID = ?"), {templateId});
}

int duplicateTemplateArticles(int employeeId) {
    // Counts articles, not surplus rows: article 5 three times and article 7 twice give 2. The
    // join leaves out templates whose article no longer exists.
    return scalarSql(
               QStringLiteral("SELECT COUNT(*) FROM (SELECT V.LOHNARTIKELID FROM ABZUGVORLAGE V JOIN "
                              "LOHNARTIKEL L ON L.LOHNARTIKEL_ID = V.LOHNARTIKELID WHERE V.MITARBEITERID = ? "
                              "GROUP BY V.LOHNARTIKELID HAVING COUNT(*) > 1)"),
               {employeeId})
        .toInt();
}

std::optional<QVariant> socialRate(const QString& column) {
    static const QStringList allowed = {QStringLiteral("NBUV_MANN"), QStringLiteral("NBUV_FRAU"),
                                        QStringLiteral("KTG_MANN"), QStringLiteral("KTG_FRAU")};
    // A column name cannot be a bound parameter, so only these four names ever reach the SQL text;
    // any other name returns nullopt without a query.
    if (!allowed.contains(column))
        return std::nullopt;
    QSqlQuery q = execSql(QStringLiteral("SELECT FIRST 1 %1 FROM SOZIAL ORDER BY SOZIAL_ID").arg(column));
    if (!q.next())
        return std::nullopt;
    return q.value(0);
}

bool hasEmployment(int employeeId) {
    return scalarSql(QStringLiteral("SELECT COUNT(*) FROM ANSTELLUNG WHERE MITARBEITERID = ?"), {employeeId})
               .toInt() > 0;
}

int insertEmployment(int employeeId, const QString& year) {
    // All counters and the base wage start at 0, and the employment date is today's. An empty
    // RETURNING list makes value(0) an invalid variant, so the id is then 0.
    return execWrite(QStringLiteral(
                         "INSERT INTO ANSTELLUNG (MITARBEITERID, YAER, ANSTELLUNGDATUM, FERIENANSPRUCH, "
                         "FERIENHABEN, FERIENVORJAHR, STUNDENHABEN, STUNDENVORJAHR, STUNDENTAG, GRUNDLOHN) "
                         "VALUES (?, ?, ?, 0, 0, 0, 0, 0, 0, 0) RETURNING ANSTELLUNG_ID"),
                     {employeeId, year, QDate::currentDate()}, 1)
        .value(0)
        .toInt();
}

void deleteEmployee(int employeeId) {
    execWrite(QStringLiteral("DELETE FROM MITARBEITER WHERE MITARBEITER_ID = ?"), {employeeId});
}

} // namespace lp::employeesql
