// The named operations of one payroll month: the SQL the payroll windows need, written once.
#include "db/Sql.h"
#include "db/uDBModule.h"

#include <QDate>
#include <QSqlQuery>

namespace lp {

namespace {
// The statement is kept as one constant so that supplementsOf can compare it, text for text, with
// what FDZuschlagQuery shows now.
const QString kSupplementsSql =
    QStringLiteral("SELECT * FROM LOHNZUSCHLAG WHERE BASISID = ? ORDER BY LOHNZUSCHLAG_ID");
}

// Reuses the single FDZuschlagQuery dataset, so any supplements view opened before is replaced.
// With newMonth the statement opens without fetching rows, which gives an empty set for a month
// that has no supplements yet.
Dataset* TDBModule::openSupplements(const QVariant& basisId, bool newMonth) {
    Dataset* z = FDZuschlagQuery;
    z->setSql(kSupplementsSql);
    z->setParams({basisId});
    newMonth ? z->openWithoutRows() : z->open();
    return z;
}

// When the dataset already shows this statement with this basis id, it is returned as it stands,
// with its rows and position. Otherwise it is opened again through openSupplements with that
// method's default for newMonth.
Dataset* TDBModule::supplementsOf(const QVariant& basisId) {
    return FDZuschlagQuery->shows(kSupplementsSql, {basisId}) ? FDZuschlagQuery : openSupplements(basisId);
}

namespace {
const QString kMonthsWithEmployment = QStringLiteral(
    "SELECT * FROM BASIS LEFT JOIN ANSTELLUNG ON BASIS.ANSTELLUNGID = ANSTELLUNG.ANSTELLUNG_ID WHERE "
    "BASIS.ANSTELLUNGID = ?");

// showsMonthLines builds the same text, so both methods must keep one ordering choice. byArticle
// sorts by LOHNARTIKELID; otherwise the lines are sorted by ABZUG_ID.
QString monthLinesSql(bool byArticle) {
    return QStringLiteral("SELECT * FROM ABZUG WHERE ABZUG.MONATSCODE = ? AND ABZUG.BASISID = ? ORDER BY ") +
           (byArticle ? QStringLiteral("LOHNARTIKELID") : QStringLiteral("ABZUG_ID"));
}
} // namespace

// openEmploymentMonths and openPayrollMonth share FDLohnBasisQuery, so opening either one replaces
// the other's result.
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

// Returns one (employment id, basis id) pair for each BASIS row with this month code, ordered by
// employment. The result is empty when there are none.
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

// Matches only when the dataset shows the same ordering and both parameters.
bool TDBModule::showsMonthLines(const QVariant& monthCode, const QVariant& basisId, bool byArticle) const {
    return FDLohnAbzugQuery->shows(monthLinesSql(byArticle), {monthCode, basisId});
}

// As with supplements, newMonth opens without rows.
Dataset* TDBModule::openMonthHours(const QVariant& monthCode, const QVariant& basisId, bool newMonth) {
    FDLohnStundenQuery->setSql(QStringLiteral(
        "SELECT * FROM STUNDEN WHERE STUNDEN.MONATSCODE = ? AND STUNDEN.BASISID = ? ORDER BY STUNDEN_ID"));
    FDLohnStundenQuery->setParams({monthCode, basisId});
    newMonth ? FDLohnStundenQuery->openWithoutRows() : FDLohnStundenQuery->open();
    return FDLohnStundenQuery;
}

// openMonthSnapshot reads these rows back by basis id alone, across every month code.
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
