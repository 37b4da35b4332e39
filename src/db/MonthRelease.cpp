/*
 * Helpers for releasing a closed month: a count of the employment's payroll rows, the date of a
 * closed order that pays the month, and loading one employment onto the module's auxiliary
 * dataset.
 */
#include "db/MonthRelease.h"

#include "db/Sql.h"
#include "db/uDBModule.h"

namespace lp {

bool payrollRowExists(const QVariant& anstellungId, const QString& year, const QString& monthName) {
    return scalarSql(
               QStringLiteral("SELECT COUNT(*) FROM BASIS WHERE BASIS.ANSTELLUNGID = ? AND BASIS.YAER = ? "
                              "AND MONAT = ?"),
               {anstellungId, year, monthName})
               .toInt() > 0;
}

QDate closedPaymentOrderOfMonth(const QVariant& anstellungId, const QString& monthName) {
    // Passes 0 as the order to skip and asks for closed orders only. A result id of 0 means no
    // order was found, and that gives an invalid date.
    const PaymentOrderRef r = DBModule()->orderPayingMonth(0, anstellungId.toInt(), monthName, true);
    return r.id != 0 ? r.date : QDate();
}

void openEmploymentOnAuxiliary(TDBModule* db, const QVariant& anstellungId) {
    Dataset* q = db->FDHilfsQuery;
    // Closing first lets the new SQL and parameter take effect even when the dataset was already
    // open.
    q->close();
    q->setSql(QStringLiteral("SELECT * FROM ANSTELLUNG WHERE ANSTELLUNG_ID = ? ORDER BY ANSTELLUNG_ID"));
    q->setParams({anstellungId});
    q->open();
}

} // namespace lp
