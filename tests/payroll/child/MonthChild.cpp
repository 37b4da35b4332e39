// Test helper: opens an existing data root and creates, employment after employment, every payroll
// month not created yet, as the month choice of the payroll window does. Each month is reported on
// stdout once its creation returned ("month EMPLOYMENT CODE"). The month kill test kills it at
// random moments.
// Usage: lp_month_child DATAROOT PROGRAMDIR YEAR [EMPLOYMENT...] (none given: all of the year)

#include "MissingMonths.h"
#include "TestEnv.h"
#include "app/Program.h"
#include "db/uDBModule.h"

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
    for (int id : employments) {
        const auto report = [id](int code) {
            std::printf("month %d %d\n", id, code);
            std::fflush(stdout);
        };
        if (const int rc = test::createMissingMonths(env.db(), id, report)) {
            for (const QString& t : env.dialogs().texts())
                err << t << '\n';
            return rc;
        }
    }
    return 0;
}
