// A command-line job works on the working file like a window session: what it writes reaches the
// year's folder, so the next "Los geht's" (which copies the year's saved file in) does not lose it.

#include "PayslipFixture.h"
#include "db/WorkingFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace lp;
using namespace lp::test;

TEST(BatchYearSession, PrintedPayslipsReachTheYearsSavedFile) {
    PayslipDb t;
    const int a =
        t.addEmployment(t.addEmployee(QStringLiteral("Jahr Ordner")), QStringLiteral("Monatslohn"), "5000");
    const int b = t.addMonth(a, 3, "5000");
    t.addLine(b, 1, "5.3", "0");
    const QString year = t.env.state().openYear;
    ASSERT_FALSE(year.isEmpty());

    // The year's saved file is the working file before the job.
    t.env.db().disconnect();
    const WorkingFile files(t.env.dataRoot());
    ASSERT_TRUE(QDir().mkpath(t.env.dataRoot() + year));
    ASSERT_TRUE(QFile::copy(files.workingPath(), files.savedPath(year)));

    QProcess p;
    p.start(QStringLiteral(LP_BINARY),
            {QStringLiteral("--data-root"), t.env.dataRoot(), QStringLiteral("--program-dir"),
             t.env.programDir(), QStringLiteral("--print-payslips"), QStringLiteral("3")});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(files.openSession().isEmpty());

    // What "Los geht's" does next: the saved file replaces the working file.
    bool copied = false;
    ASSERT_TRUE(files.copyIn(year, &copied));
    ASSERT_TRUE(copied);
    t.env.db().connect();
    EXPECT_GT(t.snapshotRows(b), 0);
    EXPECT_FALSE(scalarSql(QStringLiteral("SELECT NETTOLOHN FROM BASIS WHERE BASIS_ID = ?"), {b}).isNull());
}
