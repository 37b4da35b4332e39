// The named operations of one payroll month: the SQL the payroll windows need, written once.
#include "db/Sql.h"
#include "db/uDBModule.h"

#include <QDate>
#include <QSqlQuery>

namespace lp {

namespace {
const QString kSupplementsSql =
    QStringLiteral("SELECT * FROM LOHNZUSCHLAG WHERE BASISID = ? ORDER BY LOHNZUSCHLAG_ID");
}

Dataset* TDBModule::openSupplements(const QVariant& basisId, bool newMonth) {
    Dataset* z = FDZuschlagQuery;
    z->setSql(kSupplementsSql);
    z->setParams({basisId});
    newMonth ? z->openWithoutRows() : z->open();
    return z;
}

Dataset* TDBModule::supplementsOf(const QVariant& basisId) {
    return FDZuschlagQuery->shows(kSupplementsSql, {basisId}) ? FDZuschlagQuery : openSupplements(basisId);
}

void TDBModule::deletePayrollMonthRows(const QVariant& basisId) {
    for (const char* table : {"ABZUG", "STUNDEN", "LOHNZUSCHLAG", "BASISDETAIL"})
        execSql(QStringLiteral("DELETE FROM %1 WHERE BASISID = ?").arg(QLatin1String(table)), {basisId});
}

void TDBModule::copyTemplatesIntoMonth(const QVariant& employeeId, const QVariant& employmentId,
                                       const QVariant& basisId, const QVariant& monthCode) {
    // One statement; the ORDER BY keeps the lines' identity order equal to the templates' entry order.
    execSql(QStringLiteral(
                "INSERT INTO ABZUG (ANSTELLUNGID, BASISID, MONATSCODE, DATUM, LOHNARTIKELID, PRINTSORT, "
                "LOHNART, ART, PROZENT, BETRAG, AHVPFLICHT, UVGPFLICHT) "
                "SELECT CAST(? AS INTEGER), CAST(? AS INTEGER), CAST(? AS INTEGER), CAST(? AS DATE), "
                "LOHNARTIKELID, PRINTSORT, LOHNART, ART, PROZENT, BETRAG, AHVPFLICHT, UVGPFLICHT "
                "FROM ABZUGVORLAGE WHERE MITARBEITERID = ? ORDER BY ABZUGVORLAGE_ID"),
            {employmentId, basisId, monthCode, QDate::currentDate(), employeeId});
}

QVariant TDBModule::recordedHours(const QVariant& employmentId, const QString& year, int monthCode) {
    return scalarSql(QStringLiteral("SELECT ROUND(SUM(STUNDEN),2) AS BETRAG4 FROM ANSTELLUNGDETAIL WHERE "
                                    "ANSTELLUNGDETAILID = ? AND YAER = ? AND MONAT = ?"),
                     {employmentId, year, monthCode});
}

namespace {
const QString kMonthsWithEmployment = QStringLiteral(
    "SELECT * FROM BASIS LEFT JOIN ANSTELLUNG ON BASIS.ANSTELLUNGID = ANSTELLUNG.ANSTELLUNG_ID WHERE "
    "BASIS.ANSTELLUNGID = ?");

QString monthLinesSql(bool byArticle) {
    return QStringLiteral("SELECT * FROM ABZUG WHERE ABZUG.MONATSCODE = ? AND ABZUG.BASISID = ? ORDER BY ") +
           (byArticle ? QStringLiteral("LOHNARTIKELID") : QStringLiteral("ABZUG_ID"));
}
} // namespace

Dataset* TDBModule::openEmploymentMonths(int employmentId) {
    FDLohnBasisQuery->setSql(kMonthsWithEmployment + QStringLiteral(" ORDER BY MONATSCODE"));
    FDLohnBasisQuery->setParams({employmentId});
    FDLohnBasisQuery->open();
    return FDLohnBasisQuery;
}

Dataset* TDBModule::openPayrollMonth(int employmentId, int basisId) {
    FDLohnBasisQuery->setSql(kMonthsWithEmployment + QStringLiteral(" AND BASIS.BASIS_ID = ?"));
    FDLohnBasisQuery->setParams({employmentId, basisId});
    FDLohnBasisQuery->open();
    return FDLohnBasisQuery;
}

std::vector<std::pair<int, int>> TDBModule::payrollMonthsOfCode(int monthCode) {
    std::vector<std::pair<int, int>> out;
    QSqlQuery q = execSql(
        QStringLiteral("SELECT ANSTELLUNGID, BASIS_ID FROM BASIS WHERE MONATSCODE = ? ORDER BY ANSTELLUNGID"),
        {monthCode});
    while (q.next())
        out.emplace_back(q.value(0).toInt(), q.value(1).toInt());
    return out;
}

Dataset* TDBModule::openMonthLines(const QVariant& monthCode, const QVariant& basisId, bool byArticle) {
    FDLohnAbzugQuery->setSql(monthLinesSql(byArticle));
    FDLohnAbzugQuery->setParams({monthCode, basisId});
    FDLohnAbzugQuery->open();
    return FDLohnAbzugQuery;
}

bool TDBModule::showsMonthLines(const QVariant& monthCode, const QVariant& basisId, bool byArticle) const {
    return FDLohnAbzugQuery->shows(monthLinesSql(byArticle), {monthCode, basisId});
}

Dataset* TDBModule::openMonthHours(const QVariant& monthCode, const QVariant& basisId, bool newMonth) {
    FDLohnStundenQuery->setSql(QStringLiteral(
        "SELECT * FROM STUNDEN WHERE STUNDEN.MONATSCODE = ? AND STUNDEN.BASISID = ? ORDER BY STUNDEN_ID"));
    FDLohnStundenQuery->setParams({monthCode, basisId});
    newMonth ? FDLohnStundenQuery->openWithoutRows() : FDLohnStundenQuery->open();
    return FDLohnStundenQuery;
}

EarlierMonths TDBModule::earlierMonths(const QVariant& employmentId, const QVariant& monthCode) {
    EarlierMonths e;
    QSqlQuery q = execSql(
        QStringLiteral(
            "SELECT S.ALVHOECHSTLOHN, S.UVGHOECHSTLOHN, M.MITRENTNER, B.N, B.AHV, B.UVG, B.ALV, B.NBUV, "
            "A.AGBVGFIX, S.AGAHVSATZ, S.AGALVSATZ, S.AGFAKSATZ, S.AGVKSATZ, S.AGBUSATZ, S.AGKTGSATZ, "
            "S.AGBVGFAKTOR "
            "FROM ANSTELLUNG A JOIN MITARBEITER M ON A.MITARBEITERID = M.MITARBEITER_ID "
            "CROSS JOIN (SELECT COUNT(*) AS N, SUM(AHVBASIS) AS AHV, SUM(UVGBASIS) AS UVG, "
            "SUM(COALESCE(ALVBASIS, AHVBASIS)) AS ALV, SUM(COALESCE(NBUVBASIS, UVGBASIS)) AS NBUV FROM BASIS "
            "WHERE ANSTELLUNGID = ? AND MONATSCODE < ?) B "
            "LEFT JOIN (SELECT FIRST 1 ALVHOECHSTLOHN, UVGHOECHSTLOHN, AGAHVSATZ, AGALVSATZ, AGFAKSATZ, "
            "AGVKSATZ, AGBUSATZ, AGKTGSATZ, AGBVGFAKTOR FROM APPSETTINGS ORDER BY APPSETTINGS_ID) "
            "S ON 1 = 1 WHERE A.ANSTELLUNG_ID = ?"),
        {employmentId, monthCode, employmentId});
    // Without a stored ceiling the year runs on the 2026 maximum.
    const Decimal standard = Decimal::fromUnits(kDefaultCeilingChf);
    e.alvCeiling = e.uvgCeiling = standard;
    if (!q.next())
        return e;
    if (!q.value(0).isNull())
        e.alvCeiling = Decimal::fromVariant(q.value(0));
    if (!q.value(1).isNull())
        e.uvgCeiling = Decimal::fromVariant(q.value(1));
    e.pensioner = q.value(2).toString().trimmed() == QLatin1String("Ja");
    e.months = q.value(3).toInt();
    e.ahv = Decimal::fromVariant(q.value(4));
    e.uvg = Decimal::fromVariant(q.value(5));
    e.alv = Decimal::fromVariant(q.value(6));
    e.nbuv = Decimal::fromVariant(q.value(7));
    if (!q.value(8).isNull())
        e.bvgFixed = Decimal::fromVariant(q.value(8));
    // The columns follow employerKinds(); a rate not stored keeps its default.
    for (int i = 0; i < kEmployerKinds; ++i)
        if (!q.value(9 + i).isNull())
            e.employer.rate[size_t(i)] = Decimal::fromVariant(q.value(9 + i));
    return e;
}

QVariant TDBModule::employeeAllowance(const QVariant& employmentId) {
    return scalarSql(QStringLiteral("SELECT M.MITFREIGRENZE FROM ANSTELLUNG A JOIN MITARBEITER M "
                                    "ON A.MITARBEITERID = M.MITARBEITER_ID WHERE A.ANSTELLUNG_ID = ?"),
                     {employmentId});
}

void TDBModule::deleteMonthSnapshot(const QVariant& monthCode, const QVariant& basisId) {
    execWrite(QStringLiteral("DELETE FROM BASISDETAIL WHERE MONATSCODE = ? AND BASISID = ?"),
              {monthCode, basisId});
}

Dataset* TDBModule::openMonthSnapshot(const QVariant& basisId) {
    FDBasisDetailQuery->setSql(
        QStringLiteral("SELECT * FROM BASISDETAIL WHERE BASISID = ? ORDER BY BASISDETAIL_ID"));
    FDBasisDetailQuery->setParams({basisId});
    FDBasisDetailQuery->open();
    return FDBasisDetailQuery;
}

} // namespace lp
