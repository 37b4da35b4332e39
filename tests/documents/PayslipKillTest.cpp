// Killing the batch print at random moments: every month keeps either its old snapshot and totals or
// its new ones, never a mix. Killing the year documents: the next run leaves no temporary copy behind.

#include "ReportPdfTools.h"
#include "YearEndFixture.h"
#include "documents/PayslipPrint.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>

using namespace lp;
using namespace lp::test;

namespace {

const char* const kTotals[] = {"BRUTTOLOHN", "BRUTTOSUMME", "SOZIALLOHN", "SOZIALSUMME",
                               "NETTOLOHN",  "NETTOSUMME",  "AUSZLOHN",   "AUSSUMME"};

// Snapshot rows and totals of every month of the code, per month.
std::map<int, QStringList> payslips(int monthCode) {
    std::map<int, QStringList> out;
    QSqlQuery q =
        execSql(QStringLiteral("SELECT B.BASIS_ID, D.LOHNARTIKELID, D.BETRAG FROM BASIS B LEFT JOIN "
                               "BASISDETAIL D ON D.BASISID = B.BASIS_ID WHERE B.MONATSCODE = ? "
                               "ORDER BY B.BASIS_ID, D.BASISDETAIL_ID"),
                {monthCode});
    while (q.next())
        out[q.value(0).toInt()] << q.value(1).toString() + QLatin1Char('=') +
                                       Decimal::fromVariant(q.value(2)).toString();
    for (auto& [basisId, rows] : out)
        for (const char* c : kTotals)
            rows << QString::fromLatin1(c) + QLatin1Char('=') +
                        Decimal::fromVariant(
                            scalarSql(QStringLiteral("SELECT %1 FROM BASIS WHERE BASIS_ID = ?")
                                          .arg(QLatin1String(c)),
                                      {basisId}))
                            .toString();
    return out;
}

void setWage(const char* wage) {
    execSql(QStringLiteral("UPDATE BASIS SET MONATSLOHN = ? WHERE MONATSCODE = 10"), {dec(wage).toVariant()});
}

// Starts the program on the fixture's data root with the command's arguments. A killed run can leave
// the engine's shared lock tables locked; each run gets its own. A wrapper (a tracer) runs the program.
void startCommand(QProcess& p, PayslipDb& t, const QStringList& command, const QStringList& wrapper = {}) {
    static int run = 0;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString locks = t.env.dataRoot() + QStringLiteral("fblock-%1").arg(++run);
    QDir().mkpath(locks);
    env.insert(QStringLiteral("FIREBIRD_LOCK"), locks);
    env.insert(QStringLiteral("FIREBIRD_TMP"), locks);
    p.setProcessEnvironment(env);
    const QStringList args = QStringList{QStringLiteral("--data-root"), t.env.dataRoot(),
                                         QStringLiteral("--program-dir"), t.env.programDir()} +
                             command;
    if (wrapper.isEmpty())
        p.start(QStringLiteral(LP_BINARY), args);
    else
        p.start(wrapper[0], wrapper.mid(1) + QStringList{QStringLiteral(LP_BINARY)} + args);
}

// Twelve October months printed at wage 5600 and then at 5000: the two payslips each month can hold
// after a killed run. Each month has the AHV line, and with allLines also ALV and a fixed amount.
struct TwoPayslips {
    std::map<int, QStringList> older; // at 5000, what the months hold now
    std::map<int, QStringList> newer; // at 5600
};
TwoPayslips twelveMonthsPrintedTwice(PayslipDb& t, bool allLines) {
    for (int i = 0; i < 12; ++i) {
        const int a = t.addEmployment(t.addEmployee(QStringLiteral("Person %1").arg(i)),
                                      QStringLiteral("Monatslohn"), "5000");
        const int b = t.addMonth(a, 10, "5000");
        t.addLine(b, 1, "5.3", "0");
        if (allLines) {
            t.addLine(b, 2, "1.1", "0");
            t.addLine(b, 16, "0", "120");
        }
    }
    QString log;
    QTextStream out(&log);
    TwoPayslips two;
    setWage("5600");
    EXPECT_EQ(printPayslipsBatch(10, out), 0) << log.toStdString();
    two.newer = payslips(10);
    setWage("5000");
    EXPECT_EQ(printPayslipsBatch(10, out), 0) << log.toStdString();
    two.older = payslips(10);
    return two;
}

} // namespace

TEST(PayslipKill, EveryMonthHoldsItsOldOrItsNewPayslipNeverAMix) {
    PayslipDb t;
    const TwoPayslips two = twelveMonthsPrintedTwice(t, true);
    const std::map<int, QStringList>& older = two.older;
    const std::map<int, QStringList>& newer = two.newer;
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(older.size(), 12u);
    for (const auto& [b, rows] : older)
        ASSERT_NE(rows, newer.at(b));

    // Killed after a random time, or right after the batch reported a given number of payslips (one
    // line each, once stored): that kill lands inside the batch however long the start takes.
    const auto runBatch = [&](int killAfterMs, int killAfterLines = 0) {
        QProcess p;
        startCommand(p, t, {QStringLiteral("--print-payslips"), QStringLiteral("10")});
        if (!p.waitForStarted(10000))
            return -1;
        if (killAfterLines > 0) {
            int lines = 0;
            while (lines < killAfterLines && p.waitForReadyRead(60000))
                while (p.canReadLine() && lines < killAfterLines)
                    lines += p.readLine().endsWith('\n') ? 1 : 0;
            p.kill();
        } else if (killAfterMs >= 0 && !p.waitForFinished(killAfterMs)) {
            p.kill();
        }
        p.waitForFinished(60000);
        return p.exitStatus() == QProcess::CrashExit ? 1 : 0;
    };

    // The test's own connection is closed while the batch runs: the engine file is the batch's.
    const auto withConnection = [&](const std::function<void()>& f) {
        t.env.db().connect();
        f();
        t.env.db().disconnect();
    };
    t.env.db().disconnect();
    withConnection([] { setWage("5600"); });
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(runBatch(-1), 0);
    const int fullMs = int(clock.elapsed());
    withConnection([&] { EXPECT_EQ(payslips(10), newer); });

    int trials = 0, cutMidway = 0;
    QElapsedTimer budget;
    budget.start();
    for (; trials < 12 && budget.elapsed() < 45000; ++trials) {
        const bool toOld = trials % 2 == 0;
        std::map<int, QStringList> before;
        withConnection([&] {
            setWage(toOld ? "5000" : "5600");
            before = payslips(10);
        });
        const int delay = int(QRandomGenerator::global()->bounded(quint32(fullMs)));
        const int afterLines = trials % 4 < 2 ? 0 : 1 + int(QRandomGenerator::global()->bounded(quint32(10)));
        const int killed = runBatch(delay, afterLines);
        ASSERT_GE(killed, 0) << "batch did not start";
        withConnection([&] {
            const std::map<int, QStringList> now = payslips(10);
            ASSERT_EQ(now.size(), older.size());
            int moved = 0, pending = 0;
            for (const auto& [b, rows] : now) {
                const bool isOld = rows == older.at(b), isNew = rows == newer.at(b);
                ASSERT_TRUE(isOld || isNew) << "trial " << trials << ", month " << b << ": "
                                            << rows.join(QLatin1Char(' ')).toStdString();
                const bool atTarget = toOld ? isOld : isNew;
                if (atTarget && rows != before.at(b))
                    ++moved;
                if (!atTarget)
                    ++pending;
            }
            if (killed && moved > 0 && pending > 0)
                ++cutMidway;
        });
    }
    EXPECT_GE(trials, 5);
    EXPECT_GT(cutMidway, 0) << "no kill landed inside the run (" << trials << " trials, full run " << fullMs
                            << " ms)";
    t.env.db().connect();
}

namespace {
// The base wage a payslip PDF shows (its month's wage is 5000 or 5600 here).
QString pdfWage(const QString& pdf) {
    const QString text = test::pdfText(pdf);
    return text.contains(QStringLiteral("5'600.00"))   ? QStringLiteral("5600")
           : text.contains(QStringLiteral("5'000.00")) ? QStringLiteral("5000")
                                                       : QString();
}

// The base wage of the month's stored snapshot.
QString storedWage(int basisId) {
    return Decimal::fromVariant(
               scalarSql(QStringLiteral("SELECT BETRAG FROM BASISDETAIL WHERE BASISID = ? AND "
                                        "LOHNARTIKELID = 0"),
                         {basisId}))
        .toFixed(0);
}
} // namespace

TEST(PayslipKill, APdfInPlaceNeverShowsWhatTheDatabaseDidNotCommit) {
    PayslipDb t;
    const int a =
        t.addEmployment(t.addEmployee(QStringLiteral("Person")), QStringLiteral("Monatslohn"), "5000");
    const int basisId = t.addMonth(a, 10, "5000");
    QString log;
    QTextStream out(&log);
    ASSERT_EQ(printPayslipsBatch(10, out), 0) << log.toStdString();
    const QString pdf = log.section(QLatin1Char('\t'), 3, 3).trimmed();
    ASSERT_EQ(pdfWage(pdf), QStringLiteral("5000")) << log.toStdString();
    const QDir folder = QFileInfo(pdf).absoluteDir();
    t.env.db().disconnect();
    const auto withConnection = [&](const std::function<void()>& f) {
        t.env.db().connect();
        f();
        t.env.db().disconnect();
    };

    // Killed at the n-th flush, then at the n-th rename of a run: the commit and the PDF taking its
    // name lie among them. The PDF in place may still be the old one after the commit, never the new
    // one before it; the next run prints the stored month again and clears what waited.
    const QStringList kinds{QStringLiteral("fsync,fdatasync"), QStringLiteral("rename,renameat,renameat2")};
    QString wage = QStringLiteral("5000");
    int kills = 0;
    QElapsedTimer budget;
    budget.start();
    for (const QString& kind : kinds) {
        for (int n = 1; n <= 25 && budget.elapsed() < 150000; ++n) {
            SCOPED_TRACE(kind.toStdString() + " " + std::to_string(n));
            const QString before = wage;
            wage = wage == QStringLiteral("5000") ? QStringLiteral("5600") : QStringLiteral("5000");
            withConnection([&] { setWage(wage.toLatin1().constData()); });
            QProcess p;
            startCommand(p, t, {QStringLiteral("--print-payslips"), QStringLiteral("10")},
                         {QStringLiteral("strace"), QStringLiteral("-f"), QStringLiteral("-o"),
                          QStringLiteral("/dev/null"), QStringLiteral("-e"),
                          QStringLiteral("inject=%1:signal=KILL:when=%2").arg(kind).arg(n)});
            ASSERT_TRUE(p.waitForStarted(10000)) << "strace is missing (scripts/setup installs it)";
            p.waitForFinished(60000);
            const bool killed = p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0;
            withConnection([&] {
                const QString stored = storedWage(basisId), shown = pdfWage(pdf);
                EXPECT_TRUE(shown == stored || (shown == before && stored == wage))
                    << "PDF " << shown.toStdString() << ", database " << stored.toStdString();
            });
            if (!killed)
                break;
            ++kills;
            QProcess again;
            startCommand(again, t, {QStringLiteral("--print-payslips"), QStringLiteral("10")});
            again.waitForFinished(60000);
            withConnection([&] { EXPECT_EQ(pdfWage(pdf), storedWage(basisId)); });
            EXPECT_EQ(pdfWage(pdf), wage);
            EXPECT_EQ(folder.entryList({QStringLiteral("*.pdf.*")}, QDir::Files), QStringList());
        }
    }
    EXPECT_GE(kills, 4);
    t.env.db().connect();
}

TEST(PayslipKill, LogoutSignalStopsTheBatchAtTheNextPayslipWithEveryMonthWhole) {
    PayslipDb t;
    const TwoPayslips two = twelveMonthsPrintedTwice(t, false);
    const std::map<int, QStringList>& older = two.older;
    const std::map<int, QStringList>& newer = two.newer;
    ASSERT_FALSE(HasFailure());
    setWage("5600");
    t.env.db().disconnect();

    QProcess p;
    startCommand(p, t, {QStringLiteral("--print-payslips"), QStringLiteral("10")});
    ASSERT_TRUE(p.waitForStarted(10000));
    QByteArray lines;
    while (!lines.contains('\n') && p.waitForReadyRead(60000))
        lines += p.readAllStandardOutput();
    p.terminate(); // SIGTERM, as a logout sends it
    ASSERT_TRUE(p.waitForFinished(60000));
    lines += p.readAllStandardOutput();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 143);
    EXPECT_LT(lines.count('\n'), 12) << lines.toStdString();

    t.env.db().connect();
    int moved = 0;
    for (const auto& [b, rows] : payslips(10)) {
        EXPECT_TRUE(rows == older.at(b) || rows == newer.at(b)) << "month " << b;
        moved += rows == newer.at(b) ? 1 : 0;
    }
    EXPECT_GE(moved, 1);
    EXPECT_LT(moved, 12);
}

TEST(YearDocumentsKill, NextRunClearsWhatAKilledRunLeftAndPairsEveryPdfWithItsTwin) {
    YearDb t;
    for (int i = 0; i < 6; ++i)
        t.printMonth(t.addEmployment(t.addEmployee(QStringLiteral("Person %1").arg(i)),
                                     QStringLiteral("Monatslohn"), "5000"),
                     1, "5000");
    const QString dir = t.pdfDir();
    const auto run = [&](int killAfterMs) {
        QProcess p;
        startCommand(p, t, {QStringLiteral("--print-year-documents")});
        // A short run may be over before any wait begins; only a start that failed is an error.
        if (!p.waitForStarted(30000) && p.error() == QProcess::FailedToStart) {
            ADD_FAILURE() << "not started: " << p.errorString().toStdString();
            return -1;
        }
        if (killAfterMs >= 0 && p.state() != QProcess::NotRunning && !p.waitForFinished(killAfterMs))
            p.kill();
        if (p.state() != QProcess::NotRunning && !p.waitForFinished(120000))
            ADD_FAILURE() << "not finished: " << p.errorString().toStdString();
        if (p.exitStatus() == QProcess::CrashExit)
            return -2;
        if (p.exitCode() != 0)
            ADD_FAILURE() << p.readAllStandardOutput().toStdString()
                          << p.readAllStandardError().toStdString();
        return p.exitCode();
    };
    const auto leftovers = [&] {
        return QDir(dir).entryList({QStringLiteral("*.pdf.*"), QStringLiteral("*.csv.*")}, QDir::Files);
    };
    t.env.db().disconnect();
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(run(-1), 0);
    const int fullMs = int(clock.elapsed());
    int leftBehind = 0;
    QElapsedTimer budget;
    budget.start();
    for (int trial = 0; trial < 8 && budget.elapsed() < 45000; ++trial) {
        ASSERT_NE(run(int(QRandomGenerator::global()->bounded(quint32(fullMs)))), -1);
        leftBehind += int(leftovers().size());
        // The next whole run clears the leftovers and leaves every document with its twin.
        ASSERT_EQ(run(-1), 0) << "trial " << trial;
        EXPECT_EQ(leftovers(), QStringList()) << "trial " << trial;
        QStringList pdfs = QDir(dir).entryList(
            {QStringLiteral("*_Lohnausweis_*.pdf"), QStringLiteral("*Lohnkont*.pdf")}, QDir::Files);
        EXPECT_EQ(pdfs.size(), 13);
        for (const QString& pdf : pdfs)
            EXPECT_TRUE(QFileInfo::exists(QDir(dir).filePath(pdf.chopped(4) + QStringLiteral(".csv"))))
                << pdf.toStdString();
    }
    std::cout << "[ info ] temporary files left by killed runs: " << leftBehind << std::endl;
    t.env.db().connect();
}
