// The named operations of one payroll month: the SQL the payroll windows need, written once.
#include "db/Sql.h"
#include "db/uDBModule.h"

#include <QDate>

namespace lp {

// Reuses the module's shared FDZuschlagQuery, so the returned dataset belongs to the module and
// replaces whatever that query held before. Rows come in LOHNZUSCHLAG_ID order.
Dataset* TDBModule::openSupplements(const QVariant& basisId) {
    Dataset* z = FDZuschlagQuery;
    z->setSql(QStringLiteral("SELECT * FROM LOHNZUSCHLAG WHERE BASISID = ? ORDER BY LOHNZUSCHLAG_ID"));
    z->setParams({basisId});
    z->open();
    return z;
}

// Issues one DELETE per table for the same BASISID. Only these four child tables are touched; the
// month's BASIS row itself stays.
void TDBModule::deletePayrollMonthRows(const QVariant& basisId) {
    for (const char* table : {"ABZUG", "STUNDEN", "LOHNZUSCHLAG", "BASISDETAIL"})
        execSql(QStringLiteral("DELETE FROM %1 WHERE BASISID = ?").arg(QLatin1String(table)), {basisId});
}

// Each template row of the employee becomes a deduction line of the month, dated today. The CASTs
// give the bound values in the select list their column types.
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
    // The employment id is matched against ANSTELLUNGDETAILID, and the SQL sum is NULL when no row
    // matches.
    return scalarSql(QStringLiteral("SELECT ROUND(SUM(STUNDEN),2) AS BETRAG4 FROM ANSTELLUNGDETAIL WHERE "
                                    "ANSTELLUNGDETAILID = ? AND YAER = ? AND MONAT = ?"),
                     {employmentId, year, monthCode});
}

} // namespace lp
