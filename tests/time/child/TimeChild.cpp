// Test helper: opens time recording for one employment of an existing data root and, weekday after
// weekday of the year, records a holiday on an empty day or deletes a recorded one, twice through
// the year. Each change is reported on stdout once the window's save returned ("set DATE" /
// "del DATE"). The time-recording kill test kills it at random moments.
// Usage: lp_time_child DATAROOT PROGRAMDIR EMPLOYMENT YEAR

#include "TestEnv.h"
#include "app/Program.h"
#include "core/Format.h"
#include "db/uDBModule.h"
#include "time/uZeitForm.h"

#include <cstdio>

using namespace lp;

int main(int argc, char** argv) {
    if (argc != 5)
        return 64;
    test::ChildEnv env(argc, argv);
    const int employment = QString::fromLocal8Bit(argv[3]).toInt();
    const int year = QString::fromLocal8Bit(argv[4]).toInt();
    env.state().openYear = QString::number(year);
    TDBModule& db = env.db();
    QTextStream err(stderr);
    if (!openDatabaseHeadless(err))
        return 2;
    if (!db.openEmploymentsWithEmployee()->locate(QStringLiteral("ANSTELLUNG_ID"), employment))
        return 3;

    TZeitForm form;
    form.loadYear(year);
    for (int pass = 0; pass < 2; ++pass) {
        for (QDate d(year, 1, 1); d.year() == year; d = d.addDays(1)) {
            if (d.dayOfWeek() > 5)
                continue;
            form.showMonth(d.month());
            if (!form.calendar()->locate(QStringLiteral("Datum"), formatDate(d)))
                return 4;
            const bool recorded = !form.calendar()->fieldByName(QStringLiteral("Status")).isNull();
            if (recorded)
                form.DeleteBitBtnClick();
            else if (d.day() % 2)
                form.FerienTagBitBtnClick();
            else
                form.HalbFerienTagBitBtnClick();
            std::printf("%s %s\n", recorded ? "del" : "set", qPrintable(d.toString(Qt::ISODate)));
            std::fflush(stdout);
        }
    }
    return 0;
}
