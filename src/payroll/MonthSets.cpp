/*
 * Positions the payroll record sets on an employment and its month. openMonthOf reads the month,
 * moves FDLohnBasisQuery to it, then opens the lines, hours and supplements by that row's
 * MONATSCODE and BASIS_ID.
 */
#include "payroll/MonthSets.h"

#include "db/uDBModule.h"

namespace lp {

void openMonthSets(TDBModule* db, bool linesByArticle) {
    Dataset* basis = db->FDLohnBasisQuery;
    const QVariant code = basis->fieldByName(QStringLiteral("MONATSCODE")).value();
    const QVariant id = basis->fieldByName(QStringLiteral("BASIS_ID")).value();
    db->openMonthLines(code, id, linesByArticle);
    db->openMonthHours(code, id);
    db->openSupplements(id);
}

bool openMonthOf(TDBModule* db, int anstellungId, int basisId) {
    db->openPayrollMonth(anstellungId, basisId);
    // A month deleted in the meantime is not found, so the dependent sets are not reopened and the
    // caller gets false.
    if (!db->FDLohnBasisQuery->locate(QStringLiteral("BASIS_ID"), basisId))
        return false;
    openMonthSets(db, true);
    return true;
}

bool openEmployment(TDBModule* db, int anstellungId) {
    return db->openEmploymentsWithEmployee()->locate(QStringLiteral("ANSTELLUNG_ID"), anstellungId);
}

bool moveToEmployment(TDBModule* db, int anstellungId) {
    Dataset* a = db->FDAnstellungQuery;
    if (db->showsEmploymentsWithEmployee() && a->locate(QStringLiteral("ANSTELLUNG_ID"), anstellungId))
        return true;
    return openEmployment(db, anstellungId);
}

} // namespace lp
