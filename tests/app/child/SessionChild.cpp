// Test helper: drives the real main window through "Los geht's" for a year, commits numbered
// employee rows one by one (each reported on stdout once committed), then closes the window.
// The crash tests kill it at random moments; with TAG "wait" it waits for a logout's signal instead
// of closing.
// Usage: lp_session_child DATAROOT PROGRAMDIR YEAR[,YEAR...] ROWS TAG

#include "TestEnv.h"
#include "app/Program.h"
#include "app/uMasterForm.h"
#include "db/Sql.h"
#include "db/YearList.h"

#include <QApplication>
#include <cstdio>

using namespace lp;

int main(int argc, char** argv) {
    if (argc != 6)
        return 64;
    test::ChildEnv env(argc, argv);
    const QString year = QString::fromLocal8Bit(argv[3]);
    const int rows = QString::fromLocal8Bit(argv[4]).toInt();
    const QString tag = QString::fromLocal8Bit(argv[5]);

    TDBModule& db = env.db();

    TMasterForm form;
    // "2025,2026" switches between the years again and again: every switch copies the working file
    // back into one year and the other year's file in.
    const QStringList years = year.split(QLatin1Char(','));
    const int rounds = years.size() > 1 ? 12 : 1;
    int n = 0;
    for (int round = 0; round < rounds; ++round) {
        const QString y = years[round % years.size()];
        form.Years->GJahrDataSet->locate(QStringLiteral("Jahr"), y);
        form.VorStartBitBtnClick();
        if (!db.connected() || form.preparedYear() != y) {
            for (const QString& t : env.dialogs().texts())
                std::fprintf(stderr, "%s\n", t.toUtf8().constData());
            return 2;
        }
        std::printf("prepared\n");
        std::fflush(stdout);
        for (int i = 1; i <= rows; ++i) {
            execSql(QStringLiteral("INSERT INTO MITARBEITER (MITNAME1) VALUES (?)"),
                    {tag + QLatin1Char('-') + QString::number(++n)});
            std::printf("committed %d\n", n);
            std::fflush(stdout);
        }
    }
    // TAG "wait": the window stays open until a logout's signal ends the program.
    if (tag == QLatin1String("wait")) {
        form.show();
        endOnStopRequest(false);
        std::printf("waiting\n");
        std::fflush(stdout);
        return QApplication::exec();
    }
    form.close();
    std::printf("closed\n");
    std::fflush(stdout);
    return 0;
}
