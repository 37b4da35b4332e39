/*
 * Reads, in one query, the employee's birth, entry and exit dates and salutation, the employment's
 * waiver flag and its earliest payroll month code below monthCode.
 */
#include "db/LawQueries.h"

#include "db/Sql.h"

#include <QSqlQuery>

namespace lp {

EmploymentDates employmentDates(const QVariant& employmentId, const QVariant& monthCode) {
    EmploymentDates d;
    QSqlQuery q = execSql(
        QStringLiteral(
            "SELECT M.MITGEBURTSDATUM, M.MITANSCHRIFT, M.MITEINTRITT, M.MITAUSTRITT, A.OHNEFREIBETRAG, "
            "(SELECT MIN(B.MONATSCODE) FROM BASIS B WHERE B.ANSTELLUNGID = A.ANSTELLUNG_ID AND "
            "B.MONATSCODE < ?) "
            "FROM ANSTELLUNG A JOIN MITARBEITER M ON A.MITARBEITERID = M.MITARBEITER_ID "
            "WHERE A.ANSTELLUNG_ID = ?"),
        {monthCode, employmentId});
    // An unknown employment returns the defaults: invalid dates, an empty salutation, no waiver
    // and firstMonth 0.
    if (!q.next())
        return d;
    d.birth = q.value(0).toDate();
    d.salutation = q.value(1).toString().trimmed();
    d.entry = q.value(2).toDate();
    d.exit = q.value(3).toDate();
    d.waiver = q.value(4).toString().trimmed() == QLatin1String("Ja");
    // MIN over no earlier months is NULL, which toInt turns into 0.
    d.firstMonth = q.value(5).toInt();
    return d;
}

} // namespace lp
