// Test helper: makes a payroll year on the database server as a carried copy of the last year there,
// as "Los geht's" does for a year the server lacks. Prints "start" first and "done" at the end. The
// server year kill test kills it at random moments. The server comes from the environment
// (MAROLIND_DATABASESERVER, MAROLIND_DATABASESERVERPATH, MAROLIND_DBPASSWORD).
// Usage: lp_server_year_child DATAROOT PROGRAMDIR YEAR [LISTED YEAR...]

#include "TestEnv.h"
#include "db/ServerYear.h"

#include <cstdio>

using namespace lp;

int main(int argc, char** argv) {
    if (argc < 4)
        return 64;
    test::ChildEnv env(argc, argv);
    const QString year = QString::fromLocal8Bit(argv[3]);
    QStringList listed;
    for (int i = 4; i < argc; ++i)
        listed << QString::fromLocal8Bit(argv[i]);
    std::printf("start\n");
    std::fflush(stdout);
    const ServerYearOutcome r = prepareServerYear(year, listed);
    if (!r.ok) {
        std::fprintf(stderr, "%s\n", r.first().toUtf8().constData());
        return 1;
    }
    std::printf("done\n");
    return 0;
}
