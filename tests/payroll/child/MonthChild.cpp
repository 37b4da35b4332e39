// Test helper: opens an existing data root and creates, employment after employment, every payroll
// month not created yet, as the month choice of the payroll window does. Each month is reported on
// stdout once its creation returned ("month EMPLOYMENT CODE"). The month kill test kills it at
// random moments.
// Usage: lp_month_child DATAROOT PROGRAMDIR YEAR [EMPLOYMENT...] (none given: all of the year)

#include "TestEnv.h"
#include "app/Program.h"
#include "core/MonthKeys.h"
#include "db/uDBModule.h"
#include "payroll/PayrollComputation.h"
#include "payroll/uMonatAuswahlForm.h"

#include <cstdio>

using namespace lp;

namespace {

QList<int> employmentsOfYear(TDBModule& db, const QString& year) {
    QList<int> out;
    Dataset* a = db.openEmploymentsWithEmployee();
    for (a->first(); !a->eof(); a->next())
        if (a->fieldByName(QStringLiteral("YAER")).asString().trimmed() == year)
            out << a->fieldByName(QStringLiteral("ANSTELLUNG_ID")).asInt();
    return out;
}

// A month whose state is set exists already (possibly without lines after a kill): it is left.
int createMissingMonths(TDBModule& db, int employment) {
    if (!PayrollComputation::moveToEmployment(&db, employment))
        return 3;
    db.openEmploymentMonths(employment);
    for (const MonthKey& m : monthKeys()) {
        if (!db.FDAnstellungQuery->fieldByName(m.stateColumn).isNull())
            continue;
        if (createPayrollMonth(m) != MonthCreation::Created)
            return 4;
        std::printf("month %d %d\n", employment, m.code);
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4)
        return 64;
    test::ChildEnv env(argc, argv);
    const QString year = QString::fromLocal8Bit(argv[3]);
    env.state().openYear = year;
    QTextStream err(stderr);
    if (!openDatabaseHeadless(err))
        return 2;
    QList<int> employments;
    for (int i = 4; i < argc; ++i)
        employments << QString::fromLocal8Bit(argv[i]).toInt();
    if (employments.isEmpty())
        employments = employmentsOfYear(env.db(), year);
    for (int id : employments)
        if (const int rc = createMissingMonths(env.db(), id)) {
            for (const QString& t : env.dialogs().texts())
                err << t << '\n';
            return rc;
        }
    return 0;
}
