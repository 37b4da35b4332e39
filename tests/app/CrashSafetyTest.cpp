// Kills the program (and a child driving the real main window) at random moments and checks that
// every following start ends with a complete database and nothing committed is lost.

#include "SeededDatabase.h"
#include "TestEnv.h"
#include "TestFiles.h"
#include "app/uMasterForm.h"
#include "db/DatabaseFile.h"
#include "db/Sql.h"
#include "db/YearList.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <atomic>
#include <gtest/gtest.h>
#include <random>
#include <signal.h>
#include <sys/stat.h>
#include <thread>

using namespace lp;

namespace {

using test::readFile;
using test::writeFile;

const QString kProgramDir = QStringLiteral(LP_PROGRAM_DIR);

// A killed process can leave the engine's shared lock tables locked for every process that shares
// them; each killed program gets lock tables of its own, shared only with the runs that follow it.
QProcessEnvironment privateLocks(const QString& dir) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QDir().mkpath(dir);
    env.insert("FIREBIRD_LOCK", dir);
    return env;
}

QStringList initArgs(const QString& root) {
    return {"--data-root", root, "--program-dir", kProgramDir, "--init-database"};
}

struct ProgramRun {
    int exitCode = -1;
    QString out, err;
};

ProgramRun runProgram(const QStringList& args,
                      const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(LP_BINARY), args);
    ProgramRun r;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Row count of a table in a database file, read through a connection of its own.
int countRows(const QString& file, const QString& sql) {
    const QString conn = QStringLiteral("crashcheck");
    openConnection(conn, {"DataBase=" + file, "User_Name=SYSDBA", "Password=masterke", "CharacterSet=UTF8"});
    const int n = scalarSql(sql, {}, conn).toInt();
    closeConnection(conn);
    return n;
}

QByteArray randomBytes(int size) {
    QByteArray b(size, Qt::Uninitialized);
    std::mt19937 rng(size);
    for (char& c : b)
        c = char(rng());
    return b;
}

// A data root listing the years 2025 and 2026, each with its (empty) year folder, and a working
// database copied from the seeded one: the child would create it before it reports "prepared", so
// no kill could land in that creation anyway.
bool twoYearRoot(const QString& dir) {
    writeFile(dir + "Jahr.txt", "2025\n2026\n");
    return QDir().mkpath(dir + "2025") && QDir().mkpath(dir + "2026") &&
           test::copySeededDatabase(dir + "MAROLIND.FDB");
}

// Starts the session child and returns what it printed up to "prepared" (empty output ends early).
QByteArray startPreparedChild(QProcess& child, const QProcessEnvironment& env, const QStringList& args) {
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(LP_SESSION_CHILD), args);
    QByteArray out;
    while (!out.contains("prepared\n") && child.waitForReadyRead(60000))
        out += child.readAllStandardOutput();
    return out;
}

unsigned seed() {
    const unsigned s = std::random_device{}();
    std::printf("random seed %u\n", s);
    return s;
}

} // namespace

TEST(CrashSafety, InitDatabaseKilledAtRandomMomentsNeverLeavesABrokenRoot) {
    // Reference: one undisturbed creation, its table lines and its duration.
    QTemporaryDir refRoot;
    QElapsedTimer clock;
    clock.start();
    const ProgramRun ref = runProgram(initArgs(refRoot.path()), privateLocks(refRoot.filePath("locks")));
    const qint64 fullMs = clock.elapsed();
    ASSERT_EQ(ref.exitCode, 0) << ref.err.toStdString();
    ASSERT_TRUE(ref.out.contains("LOHNARTIKEL 21\n"));

    // Two workers share the trials; the database work waits on the disk far more than on the CPU.
    const unsigned base = seed();
    constexpr int kTrials = 12;
    std::atomic<int> started{0}, done{0}, killedMidway{0};
    QElapsedTimer budget;
    budget.start();
    auto worker = [&](unsigned workerSeed) {
        std::mt19937 rng(workerSeed);
        std::uniform_int_distribution<int> delay(0, int(fullMs));
        while (started++ < kTrials && budget.elapsed() < 150000) {
            QTemporaryDir root;
            const QProcessEnvironment env = privateLocks(root.filePath("locks"));
            QProcess victim;
            victim.setProcessEnvironment(env);
            victim.start(QStringLiteral(LP_BINARY), initArgs(root.path()));
            if (!victim.waitForStarted())
                continue;
            // A run that ends before its moment is not waited for.
            victim.waitForFinished(delay(rng));
            if (victim.state() != QProcess::NotRunning) {
                victim.kill();
                ++killedMidway;
            }
            victim.waitForFinished();

            const ProgramRun next = runProgram(initArgs(root.path()), env);
            EXPECT_EQ(next.exitCode, 0) << next.err.toStdString();
            EXPECT_EQ(next.out, ref.out);
            EXPECT_FALSE(QFile::exists(root.filePath("MAROLIND.FDB.neu")));
            EXPECT_TRUE(QFile::exists(root.filePath("Lohn.sql")));
            ++done;
        }
    };
    std::thread a(worker, base), b(worker, base + 1);
    a.join();
    b.join();
    EXPECT_EQ(done.load(), kTrials) << "time budget exhausted";
    EXPECT_GE(killedMidway.load(), kTrials / 2);
}

TEST(CrashSafety, KilledSessionIsSavedIntoItsYearAtTheNextStart) {
    QTemporaryDir root, locks;
    const QString dir = root.path() + '/';
    const QProcessEnvironment env = privateLocks(locks.path());
    ASSERT_TRUE(twoYearRoot(dir));

    std::mt19937 rng(seed());
    std::uniform_int_distribution<int> delay(0, 800);
    QElapsedTimer budget;
    budget.start();
    std::vector<int> committed; // per trial: rows reported committed before the kill
    for (int trial = 0; trial < 6 && budget.elapsed() < 120000; ++trial) {
        const QString tag = QStringLiteral("T%1").arg(trial);
        QProcess child;
        QByteArray out = startPreparedChild(child, env, {dir, kProgramDir, "2026", "40", tag});
        ASSERT_TRUE(out.contains("prepared\n")) << child.readAllStandardError().toStdString();
        child.waitForFinished(delay(rng));
        child.kill();
        child.waitForFinished();
        out += child.readAllStandardOutput();
        int last = 0;
        for (const QByteArray& line : out.split('\n'))
            if (line.startsWith("committed "))
                last = line.mid(10).toInt();
        committed.push_back(last);

        // The next start finishes the copy-back before anything else.
        const ProgramRun next = runProgram(initArgs(dir), env);
        ASSERT_EQ(next.exitCode, 0) << next.err.toStdString();
        EXPECT_FALSE(QFile::exists(dir + "Sitzung.txt"));
        EXPECT_FALSE(QFile::exists(dir + "2026/MAROLIND.FDB.tmp"));
        // Every row any trial saw committed is in the year's saved file; the other year is untouched.
        for (int t = 0; t <= trial; ++t) {
            const int n =
                countRows(dir + "2026/MAROLIND.FDB",
                          QStringLiteral("SELECT COUNT(*) FROM MITARBEITER WHERE MITNAME1 STARTING WITH "
                                         "'T%1-'")
                              .arg(t));
            EXPECT_GE(n, committed[t]) << "trial " << trial << " rows of trial " << t;
        }
        EXPECT_FALSE(QFile::exists(dir + "2025/MAROLIND.FDB"));
    }
    EXPECT_EQ(committed.size(), 6u) << "time budget exhausted";
}

TEST(CrashSafety, DamagedDatabaseNeverReplacesAGoodOne) {
    // A good year copy (a copy of the seeded database: creation is not what this is about) and a
    // session marker; the working file is broken in each way below.
    struct Case {
        const char* what;
        QByteArray working;
    };
    const Case cases[] = {{"empty working file", QByteArray()}, {"random working file", randomBytes(200000)}};
    for (const Case& c : cases) {
        QTemporaryDir root, locks;
        const QString dir = root.path() + '/';
        const QProcessEnvironment env = privateLocks(locks.path());
        writeFile(dir + "Jahr.txt", "2026\n");
        ASSERT_TRUE(test::copySeededDatabase(dir + "2026/MAROLIND.FDB"));
        const QByteArray good = readFile(dir + "2026/MAROLIND.FDB");
        writeFile(dir + "MAROLIND.FDB", c.working);
        writeFile(dir + "Sitzung.txt", "2026\n");

        const ProgramRun next = runProgram(initArgs(dir), env);
        EXPECT_EQ(readFile(dir + "2026/MAROLIND.FDB"), good) << c.what;
        EXPECT_EQ(readFile(dir + "MAROLIND.FDB"), c.working) << c.what;
        // Which file is damaged, and what to do.
        EXPECT_TRUE(next.err.contains(dir + "MAROLIND.FDB")) << c.what << ": " << next.err.toStdString();
        EXPECT_TRUE(next.err.contains("Restore")) << c.what << ": " << next.err.toStdString();
        EXPECT_TRUE(QFile::exists(dir + "Sitzung.txt")) << c.what; // the session is still to be saved
    }

    // "Los geht's" never copies a broken year file over the working file.
    for (const QByteArray& broken : {QByteArray(), randomBytes(100000)}) {
        test::TestEnv env;
        env.db().disconnect();
        const QString dir = env.dataRoot();
        writeFile(dir + "Jahr.txt", "2026\n");
        writeFile(dir + "2026/MAROLIND.FDB", broken);
        const QByteArray working = readFile(dir + "MAROLIND.FDB");
        TMasterForm form;
        form.VorStartBitBtnClick();
        EXPECT_TRUE(form.preparedYear().isEmpty());
        EXPECT_FALSE(env.db().connected());
        EXPECT_TRUE(env.dialogs().last().contains(dir + "2026/MAROLIND.FDB"))
            << env.dialogs().last().toStdString();
        EXPECT_TRUE(env.dialogs().last().contains("Restore"));
        EXPECT_EQ(readFile(dir + "MAROLIND.FDB"), working);
        EXPECT_EQ(readFile(dir + "2026/MAROLIND.FDB"), broken);
    }
}

TEST(CrashSafety, LogoutSignalEndsTheWindowAsClosingItDoes) {
    QTemporaryDir root, locks;
    const QString dir = root.path() + '/';
    const QProcessEnvironment env = privateLocks(locks.path());
    ASSERT_TRUE(twoYearRoot(dir));
    for (const int sig : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(sig);
        QProcess child;
        QByteArray out = startPreparedChild(child, env, {dir, kProgramDir, "2026", "3", "wait"});
        ASSERT_TRUE(out.contains("prepared\n")) << child.readAllStandardError().toStdString();
        while (!out.contains("waiting\n") && child.waitForReadyRead(30000))
            out += child.readAllStandardOutput();
        ASSERT_TRUE(out.contains("waiting\n"));
        ::kill(pid_t(child.processId()), sig);
        ASSERT_TRUE(child.waitForFinished(60000));
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 128 + sig);
        // The working file went into its year, as a close would have done.
        EXPECT_FALSE(QFile::exists(dir + "Sitzung.txt"));
        EXPECT_EQ(countRows(dir + "2026/MAROLIND.FDB",
                            QStringLiteral(
                                "SELECT COUNT(*) FROM MITARBEITER WHERE MITNAME1 STARTING WITH 'wait-'")),
                  sig == SIGTERM ? 3 : 6);
    }
}

TEST(CrashSafety, WorkingFileWithOneDamagedPageIsNeverCopiedBack) {
    QTemporaryDir root, locks;
    const QString dir = root.path() + '/';
    const QProcessEnvironment env = privateLocks(locks.path());
    writeFile(dir + "Jahr.txt", "2026\n");
    ASSERT_TRUE(test::copySeededDatabase(dir + "2026/MAROLIND.FDB"));
    ASSERT_TRUE(test::copySeededDatabase(dir + "MAROLIND.FDB"));
    // A row of its own in the working file marks the data page to damage; the core tables stay
    // readable, so only a check of the whole file finds it.
    const QString conn = QStringLiteral("damage");
    openConnection(conn, {"DataBase=" + dir + "MAROLIND.FDB", "User_Name=SYSDBA", "Password=masterke",
                          "CharacterSet=UTF8"});
    execSql(QStringLiteral("INSERT INTO MITARBEITER (MITNAME1, MITSTRASSE) VALUES ('Zeugin', ?)"),
            {QStringLiteral("Schadenweg-4711-Schadenweg-4711")}, conn);
    closeConnection(conn);
    QByteArray working = readFile(dir + "MAROLIND.FDB");
    const int at = int(working.indexOf("Schadenweg-4711"));
    ASSERT_GE(at, 0);
    const int page = at / 8192 * 8192;
    working.replace(page, 8192, randomBytes(8192));
    writeFile(dir + "MAROLIND.FDB", working);
    writeFile(dir + "Sitzung.txt", "2026\n");
    const QByteArray good = readFile(dir + "2026/MAROLIND.FDB");

    const ProgramRun next = runProgram(initArgs(dir), env);
    EXPECT_EQ(readFile(dir + "2026/MAROLIND.FDB"), good);
    EXPECT_FALSE(QFile::exists(dir + "2026/MAROLIND.vorher.FDB"));
    EXPECT_TRUE(next.err.contains(dir + "MAROLIND.FDB")) << next.err.toStdString();
    EXPECT_TRUE(next.err.contains("Restore")) << next.err.toStdString();
    EXPECT_TRUE(QFile::exists(dir + "Sitzung.txt"));
}

TEST(CrashSafety, CopyBackKeepsThePreviousYearFileForOneGeneration) {
    QTemporaryDir root, locks;
    const QString dir = root.path() + '/';
    const QProcessEnvironment env = privateLocks(locks.path());
    ASSERT_TRUE(twoYearRoot(dir));
    ASSERT_TRUE(test::copySeededDatabase(dir + "2026/MAROLIND.FDB"));
    const QString conn = QStringLiteral("session");
    std::vector<QByteArray> saved{readFile(dir + "2026/MAROLIND.FDB")};
    for (const char* name : {"Erste Sitzung", "Zweite Sitzung"}) {
        SCOPED_TRACE(name);
        openConnection(conn, {"DataBase=" + dir + "MAROLIND.FDB", "User_Name=SYSDBA", "Password=masterke",
                              "CharacterSet=UTF8"});
        execSql(QStringLiteral("INSERT INTO MITARBEITER (MITNAME1) VALUES (?)"), {QString::fromLatin1(name)},
                conn);
        closeConnection(conn);
        writeFile(dir + "Sitzung.txt", "2026\n");
        const ProgramRun next = runProgram(initArgs(dir), env);
        ASSERT_EQ(next.exitCode, 0) << next.err.toStdString();
        EXPECT_EQ(readFile(dir + "2026/MAROLIND.vorher.FDB"), saved.back());
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(dir + "2026/MAROLIND.vorher.FDB").constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        EXPECT_EQ(countRows(dir + "2026/MAROLIND.FDB",
                            QStringLiteral("SELECT COUNT(*) FROM MITARBEITER WHERE MITNAME1 = '%1'")
                                .arg(QLatin1String(name))),
                  1);
        // Read after the count: attaching a database writes to its header.
        saved.push_back(readFile(dir + "2026/MAROLIND.FDB"));
    }
    EXPECT_FALSE(QFile::exists(dir + "2025/MAROLIND.vorher.FDB"));
}

TEST(CrashSafety, SessionMarkerNamesOnlyAListedYear) {
    QTemporaryDir base, locks;
    const QString dir = base.filePath("a/b/FBMarolind/");
    const QProcessEnvironment env = privateLocks(locks.path());
    ASSERT_TRUE(test::copySeededDatabase(dir + "MAROLIND.FDB"));
    writeFile(dir + "Jahr.txt", "2025\n../../victim\n2026\n");
    for (const QByteArray& marker :
         {QByteArray("../../victim\n"), QByteArray("2031\n"), QByteArray("/tmp\n")}) {
        writeFile(dir + "Sitzung.txt", marker);
        const ProgramRun next = runProgram(initArgs(dir), env);
        EXPECT_EQ(next.exitCode, 0) << next.err.toStdString();
        EXPECT_FALSE(QFile::exists(dir + "Sitzung.txt")) << marker.toStdString();
        EXPECT_FALSE(QFile::exists(base.filePath("a/victim"))) << marker.toStdString();
        EXPECT_FALSE(QFile::exists(dir + "2031")) << marker.toStdString();
    }
    EXPECT_TRUE(readFile(dir + "lohnprogramm.log").contains("nicht beachtet"));
    EXPECT_EQ(YearList::readYears(dir), (QStringList{"2025", "2026"}));
}

TEST(CrashSafety, KilledYearSwitchesLeaveOnlyWholeDatabases) {
    QTemporaryDir root, locks;
    const QString dir = root.path() + '/';
    const QProcessEnvironment env = privateLocks(locks.path());
    ASSERT_TRUE(twoYearRoot(dir));

    std::mt19937 rng(seed());
    std::uniform_int_distribution<int> delay(0, 3000);
    QElapsedTimer budget;
    budget.start();
    int trials = 0;
    for (; trials < 6 && budget.elapsed() < 150000; ++trials) {
        QProcess child;
        const QByteArray out = startPreparedChild(child, env, {dir, kProgramDir, "2025,2026", "3", "K"});
        ASSERT_TRUE(out.contains("prepared\n")) << child.readAllStandardError().toStdString();
        child.waitForFinished(delay(rng));
        child.kill();
        child.waitForFinished();

        const ProgramRun next = runProgram(initArgs(dir), env);
        ASSERT_EQ(next.exitCode, 0) << next.err.toStdString();
        EXPECT_FALSE(QFile::exists(dir + "Sitzung.txt"));
        // Every database file there is, is whole.
        for (const QString& f :
             {dir + "MAROLIND.FDB", dir + "2025/MAROLIND.FDB", dir + "2026/MAROLIND.FDB"}) {
            QString why;
            if (QFile::exists(f)) {
                EXPECT_TRUE(isProgramDatabase(f, &why)) << f.toStdString() << ": " << why.toStdString();
            }
        }
    }
    EXPECT_EQ(trials, 6) << "time budget exhausted";
}
