#include "db/ServerYear.h"
#include "ServerSuite.h"
#include "TestEnv.h"
#include "TestFiles.h"
#include "db/EngineService.h"
#include "db/ScriptRunner.h"
#include "db/Sql.h"
#include "db/YearList.h"
#include "db/YearRegistry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace lp;
using namespace lp::test;

namespace {

// A year database on the private server: the program's own database with one employment and two
// payroll months of its year, copied into the server's year folder before the server opens it.
void putYear(test::TestEnv& env, const QString& dataDir, const QString& year) {
    execSql(QStringLiteral("INSERT INTO MITARBEITER DEFAULT VALUES"));
    const int emp = scalarSql(QStringLiteral("SELECT MAX(MITARBEITER_ID) FROM MITARBEITER")).toInt();
    execSql(QStringLiteral("INSERT INTO ANSTELLUNG (MITARBEITERID, YAER, JAN, FEB, JANSUMME, FEBSUMME, "
                           "FERIENHABEN, FERIENVORJAHR, STUNDENHABEN, STUNDENVORJAHR) "
                           "VALUES (?, ?, 1, 1, 5100.25, 4800, 12.5, 3, 7.75, 1)"),
            {emp, year});
    const int employment = scalarSql(QStringLiteral("SELECT MAX(ANSTELLUNG_ID) FROM ANSTELLUNG")).toInt();
    for (int month : {1, 2})
        execSql(QStringLiteral(
                    "INSERT INTO BASIS (ANSTELLUNGID, YAER, MONATSCODE, STATUS) VALUES (?, ?, ?, '1')"),
                {employment, year, month});
    const QString file = env.dataRoot() + QStringLiteral("MAROLIND.FDB");
    env.db().disconnect();
    QDir().mkpath(dataDir + year);
    ASSERT_TRUE(QFile::copy(file, dataDir + year + QStringLiteral("/MAROLIND.FDB")));
}

// A value read from a database over a connection of its own.
QVariant valueIn(const EngineSite& site, const QString& path, const QString& sql) {
    const QString conn = QStringLiteral("pruefung");
    openConnection(conn, site.params(path));
    const QVariant v = scalarSql(sql, {}, conn);
    closeConnection(conn);
    return v;
}

int countIn(const EngineSite& site, const QString& path, const char* table) {
    return valueIn(site, path, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
}

QByteArray head(const QString& path, qint64 n) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.read(n);
}

} // namespace

class EngineServer : public test::ServerSuite {
protected:
    void SetUp() override {
        ServerSuite::SetUp();
        if (HasFatalFailure())
            return;
        env = std::make_unique<test::TestEnv>();
        useServer(*env, dataDir());
        ASSERT_TRUE(databaseServer(&address, nullptr));
        site = serverSite(address);
    }
    void TearDown() override {
        // Every test starts from an empty server folder.
        for (const QString& y : QDir(dataDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            for (const QString& f : QDir(dataDir() + y).entryList(QDir::Files))
                engine::dropDatabase(site, dataDir() + y + QLatin1Char('/') + f);
        QDir(dataDir()).removeRecursively();
        QDir().mkpath(dataDir());
        env.reset();
    }
    static QString dataDir() { return server->dataDir(); }
    QString yearPath(const QString& year) const { return serverYearPath(address, year); }
    // The year's database as the server's year registry names it.
    static QString yearFile(const QString& year) { return registeredFile(dataDir(), year); }

    std::unique_ptr<test::TestEnv> env;
    DatabaseServerAddress address;
    EngineSite site;
};

TEST_F(EngineServer, BackupAndRestoreStreamedOrOnTheServerKeepTheRowsAndNeverReplaceUnasked) {
    putYear(*env, dataDir(), QStringLiteral("2025"));
    QDir().mkpath(dataDir() + QStringLiteral("2026"));
    const QString local = env->dataRoot() + QStringLiteral("2025.fbk");

    // Streamed to the client: an owner-only file, restored as a new database with the same rows.
    ASSERT_TRUE(engine::backupToClient(site, yearPath("2025"), local).ok);
    EXPECT_EQ(modeOf(local), 0600u);
    ASSERT_TRUE(engine::restoreFromClient(site, local, yearPath("2026"), RestoreMode::Create).ok);
    EXPECT_EQ(countIn(site, yearPath("2026"), "BASIS"), 2);
    EXPECT_EQ(valueIn(site, yearPath("2026"), "SELECT JANSUMME FROM ANSTELLUNG").toString(),
              QStringLiteral("5100.25"));

    // An existing database is never replaced unless asked; replacing is refused while someone is attached.
    const ServiceResult again = engine::restoreFromClient(site, local, yearPath("2025"), RestoreMode::Create);
    EXPECT_FALSE(again.ok);
    EXPECT_TRUE(again.exists) << again.first().toStdString();
    {
        const QString conn = QStringLiteral("sachbearbeiter");
        openConnection(conn, site.params(yearPath("2025")));
        EXPECT_EQ(engine::otherAttachments(site, yearPath("2025")), 1);
        const ServiceResult busy =
            engine::restoreFromClient(site, local, yearPath("2025"), RestoreMode::Replace);
        EXPECT_FALSE(busy.ok);
        EXPECT_TRUE(busy.inUse) << busy.first().toStdString();
        closeConnection(conn);
    }
    EXPECT_EQ(countIn(site, yearPath("2025"), "BASIS"), 2);
    EXPECT_EQ(engine::probeDatabase(site, yearPath("2025")), engine::DatabaseState::Ready);

    // The same through a backup file on the server's side.
    const QString onServer = dataDir() + QStringLiteral("2026/kopie.fbk");
    ASSERT_TRUE(engine::backupToEngineFile(site, yearPath("2025"), onServer).ok);
    const QString third = serverYearFile(address, "2026", "DRITTE.FDB");
    ASSERT_TRUE(engine::restoreFromEngineFile(site, onServer, third, RestoreMode::Create).ok);
    EXPECT_EQ(countIn(site, third, "ANSTELLUNG"), 1);
    ASSERT_TRUE(engine::restoreFromEngineFile(site, onServer, third, RestoreMode::Replace).ok);

    // The embedded engine restores the streamed backup into an owner-only local file.
    const QString embedded = env->dataRoot() + QStringLiteral("lokal.fdb");
    ASSERT_TRUE(engine::restoreFromClient(embeddedSite(), local, embedded, RestoreMode::Create).ok);
    EXPECT_EQ(modeOf(embedded), 0600u);
    EXPECT_EQ(countIn(embeddedSite(), embedded, "BASIS"), 2);
}

TEST_F(EngineServer, FailuresLeaveNoDatabaseAndCarryTheEngineReasonWithoutPassword) {
    putYear(*env, dataDir(), QStringLiteral("2025"));
    QDir().mkpath(dataDir() + QStringLiteral("2026"));
    const QString local = env->dataRoot() + QStringLiteral("2025.fbk");
    ASSERT_TRUE(engine::backupToClient(site, yearPath("2025"), local).ok);

    struct Case {
        const char* name;
        std::function<ServiceResult()> run;
    };
    const QString cut = env->dataRoot() + QStringLiteral("cut.fbk");
    {
        QFile f(cut);
        f.open(QIODevice::WriteOnly);
        f.write(head(local, QFileInfo(local).size() / 2));
    }
    EngineSite wrong = site;
    wrong.password = QStringLiteral("Falsch-Passwort-77");
    const std::vector<Case> cases{
        {"backup cut off half-way",
         [&] { return engine::restoreFromClient(site, cut, yearPath("2026"), RestoreMode::Create); }},
        {"backup file missing on the server",
         [&] {
             return engine::restoreFromEngineFile(site, dataDir() + "fehlt.fbk", yearPath("2026"),
                                                  RestoreMode::Create);
         }},
        {"year folder missing on the server",
         [&] { return engine::restoreFromClient(site, local, yearPath("2030"), RestoreMode::Create); }},
        {"wrong password",
         [&] { return engine::restoreFromClient(wrong, local, yearPath("2026"), RestoreMode::Create); }},
        {"backup of a missing database",
         [&] { return engine::backupToClient(site, yearPath("2029"), env->dataRoot() + "x.fbk"); }},
    };
    for (const Case& c : cases) {
        const ServiceResult r = c.run();
        EXPECT_FALSE(r.ok) << c.name;
        const QString why = r.messages.join(QLatin1Char('\n'));
        EXPECT_FALSE(r.first().isEmpty()) << c.name;
        EXPECT_FALSE(why.contains(wrong.password)) << c.name;
        EXPECT_FALSE(why.contains(server->password())) << c.name;
        EXPECT_EQ(engine::probeDatabase(site, yearPath("2026")), engine::DatabaseState::Missing) << c.name;
    }
    EXPECT_FALSE(QFile::exists(env->dataRoot() + "x.fbk"));
    EXPECT_EQ(countIn(site, yearPath("2025"), "BASIS"), 2);
}

TEST_F(EngineServer, NewYearIsACarriedCopyOfTheLastYearAndTheOldYearStaysAsItWas) {
    putYear(*env, dataDir(), QStringLiteral("2025"));
    QDir().mkpath(dataDir() + QStringLiteral("2026"));
    const QStringList listed{"2024", "2025", "2026"};

    const ServerYearOutcome made = prepareServerYear("2026", listed);
    ASSERT_TRUE(made.ok) << made.first().toStdString();
    EXPECT_TRUE(made.made);
    EXPECT_EQ(made.source, QStringLiteral("2025"));
    // The year of the installation from before the registry keeps its file; the new year has a fresh one.
    EXPECT_EQ(yearFile("2025"), yearPath("2025"));
    const QString made2026 = yearFile("2026");
    ASSERT_FALSE(made2026.isEmpty());
    EXPECT_NE(made2026, yearPath("2026"));
    EXPECT_EQ(countIn(site, made2026, "BASIS"), 0);
    EXPECT_EQ(valueIn(site, made2026, "SELECT YAER FROM ANSTELLUNG").toString(), QStringLiteral("2026"));
    EXPECT_EQ(valueIn(site, made2026, "SELECT FERIENVORJAHR FROM ANSTELLUNG").toDouble(), 12.5);
    EXPECT_TRUE(valueIn(site, made2026, "SELECT JAN FROM ANSTELLUNG").isNull());
    EXPECT_EQ(countIn(site, yearPath("2025"), "BASIS"), 2);
    EXPECT_EQ(valueIn(site, yearPath("2025"), "SELECT YAER FROM ANSTELLUNG").toString(),
              QStringLiteral("2025"));

    // A year the registry holds is left alone; a year with no earlier one in the registry is not copied.
    const ServerYearOutcome again = prepareServerYear("2026", listed);
    EXPECT_TRUE(again.ok);
    EXPECT_FALSE(again.made);
    EXPECT_EQ(yearFile("2026"), made2026);
    const ServerYearOutcome first = prepareServerYear("2024", listed);
    EXPECT_TRUE(first.ok);
    EXPECT_FALSE(first.made);
    EXPECT_TRUE(yearFile("2024").isEmpty());
}

TEST_F(EngineServer, NewYearCarriedFromAnEarlierOneFollowsTheFolderRuleOfAFirstYear) {
    putYear(*env, dataDir(), QStringLiteral("2025"));
    const QStringList listed{"2025", "2026", "2027"};

    // The missing folder is made, as it is for a year without an earlier one.
    const ServerYearOutcome made = prepareServerYear("2026", listed);
    ASSERT_TRUE(made.ok) << made.first().toStdString();
    EXPECT_TRUE(made.made);
    EXPECT_EQ(engine::probeDatabase(site, yearFile("2026")), engine::DatabaseState::Ready);

    // A folder that cannot be made is named in the message, never a raw engine error.
    QFile blocker(dataDir() + QStringLiteral("2027"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const ServerYearOutcome refused = prepareServerYear("2027", listed);
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.first().startsWith(QStringLiteral("Der Ordner \"%1\" fehlt auf dem Datenbankserver")
                                               .arg(serverYearFolder(address, "2027"))))
        << refused.first().toStdString();
    QFile::remove(dataDir() + QStringLiteral("2027"));
}

TEST_F(EngineServer, NewYearThatFailsOrWasLeftUnfinishedIsNeverTakenForAFinishedYear) {
    putYear(*env, dataDir(), QStringLiteral("2025"));
    QDir().mkpath(dataDir() + QStringLiteral("2026"));
    // The carry-over fails on this copy: a trigger of the old year refuses any change of employments.
    ScriptRunner r;
    r.database = site.database(yearPath("2025"));
    r.password = server->password();
    r.runText(QStringLiteral(
                  "CREATE EXCEPTION GESPERRT 'gesperrt';\nSET TERM ^ ;\n"
                  "CREATE TRIGGER SPERRE FOR ANSTELLUNG BEFORE UPDATE AS BEGIN EXCEPTION GESPERRT; END^\n"
                  "SET TERM ; ^\n"),
              QStringLiteral("sperre.sql"));
    const ServerYearOutcome failed = prepareServerYear("2026", {"2025", "2026"});
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(
        failed.first().startsWith(QStringLiteral("Das Abrechnungsjahr 2026 kann auf dem Datenbankserver "
                                                 "nicht angelegt werden")))
        << failed.first().toStdString();
    EXPECT_TRUE(yearFile("2026").isEmpty());
    EXPECT_EQ(QDir(dataDir() + QStringLiteral("2026")).entryList(QDir::Files), QStringList());

    // A file a killed creation left (recorded as being made, shut down by its unfinished restore) is
    // never the year: the next creation names it, removes it and makes the year under a name of its own.
    r.runText(QStringLiteral("DROP TRIGGER SPERRE;\n"), QStringLiteral("frei.sql"));
    const QString local = env->dataRoot() + QStringLiteral("2025.fbk");
    const QString left = serverYearFile(address, "2026", "MAROLIND_UEBRIG.FDB");
    ASSERT_TRUE(engine::backupToClient(site, yearPath("2025"), local).ok);
    ASSERT_TRUE(engine::restoreFromClient(site, local, left, RestoreMode::Create).ok);
    QProcess gfix;
    gfix.start(QStringLiteral("gfix"),
               {QStringLiteral("-shut"), QStringLiteral("single"), QStringLiteral("-force"),
                QStringLiteral("0"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                QStringLiteral("-password"), server->password(), site.database(left)});
    ASSERT_TRUE(gfix.waitForFinished(60000));
    ASSERT_EQ(engine::probeDatabase(site, left), engine::DatabaseState::Unfinished)
        << gfix.readAllStandardError().toStdString();
    {
        const QString conn = QStringLiteral("verzeichnis");
        openConnection(conn, site.params(dataDir() + QStringLiteral("JAHRE.FDB")));
        execSql(QStringLiteral("INSERT INTO ANLAGE (DATEI, JAHR) VALUES (?, ?)"),
                {QStringLiteral("MAROLIND_UEBRIG.FDB"), QStringLiteral("2026")}, conn);
        closeConnection(conn);
    }
    const ServerYearOutcome remade = prepareServerYear("2026", {"2025", "2026"});
    ASSERT_TRUE(remade.ok) << remade.first().toStdString();
    EXPECT_TRUE(remade.made);
    ASSERT_EQ(remade.messages.size(), 1);
    EXPECT_TRUE(remade.first().contains(
        QStringLiteral("\"%1\" einer abgebrochenen Anlage des Jahres 2026").arg(left)))
        << remade.first().toStdString();
    EXPECT_EQ(engine::probeDatabase(site, left), engine::DatabaseState::Missing);
    EXPECT_NE(yearFile("2026"), left);
    EXPECT_EQ(engine::probeDatabase(site, yearFile("2026")), engine::DatabaseState::Ready);
    EXPECT_EQ(countIn(site, yearFile("2026"), "BASIS"), 0);
}

// The creating process or the server itself is killed at a random moment while a new year is made.
// The registry then holds the year whole or not at all, and making it again ends with the carried year.
TEST_F(EngineServer, KilledNewYearIsNeverTakenForAFinishedYear) {
    putYear(*env, dataDir(), QStringLiteral("2025"));
    QDir().mkpath(dataDir() + QStringLiteral("2026"));
    auto isCarried = [&] {
        const QString file = yearFile("2026");
        return !file.isEmpty() && countIn(site, file, "BASIS") == 0 &&
               valueIn(site, file, "SELECT YAER FROM ANSTELLUNG").toString() == QStringLiteral("2026");
    };
    int trials = 0, killed = 0, serverKilled = 0, workRun = 0;
    QElapsedTimer budget;
    budget.start();
    for (; trials < 10 && budget.elapsed() < 90000; ++trials) {
        QProcess child;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        // A killed run can leave the embedded engine's lock tables locked; each run gets its own.
        const QString locks = env->dataRoot() + QStringLiteral("fblock-%1").arg(trials);
        QDir().mkpath(locks);
        e.insert(QStringLiteral("FIREBIRD_LOCK"), locks);
        e.insert(QStringLiteral("FIREBIRD_TMP"), locks);
        // A killed run's work folder stays behind; it stays inside this test's folder.
        e.insert(QStringLiteral("TMPDIR"), locks);
        child.setProcessEnvironment(e);
        child.start(QStringLiteral(LP_SERVER_YEAR_CHILD),
                    {env->dataRoot(), env->programDir(), QStringLiteral("2026"), QStringLiteral("2025")});
        ASSERT_TRUE(child.waitForStarted(10000));
        ASSERT_TRUE(child.waitForReadyRead(60000)) << child.readAllStandardError().toStdString();
        QElapsedTimer clock;
        clock.start();
        // The first run shows how long making the year lasts; later runs are cut inside it, every
        // other one by killing the server.
        const int delay = workRun > 0 ? int(QRandomGenerator::global()->bounded(quint32(workRun))) : 60000;
        const bool killServer = workRun > 0 && trials % 2 == 0;
        if (!child.waitForFinished(delay)) {
            if (killServer) {
                ASSERT_TRUE(server->restart()) << server->error().toStdString();
                ++serverKilled;
                child.waitForFinished(60000);
            } else {
                child.kill();
                child.waitForFinished(10000);
                ++killed;
            }
        } else {
            ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
            if (workRun == 0)
                workRun = std::max(1, int(clock.elapsed()));
        }
        // What a kill leaves is no year in the registry, or the finished carried year.
        if (!yearFile("2026").isEmpty()) {
            EXPECT_TRUE(isCarried()) << "trial " << trials;
        }
        // Making the year again ends with the finished year.
        const ServerYearOutcome after = prepareServerYear("2026", {"2025", "2026"});
        ASSERT_TRUE(after.ok) << after.first().toStdString();
        EXPECT_EQ(engine::probeDatabase(site, yearFile("2026")), engine::DatabaseState::Ready);
        EXPECT_TRUE(isCarried()) << "trial " << trials;
        YearRegistry registry;
        QString why;
        ASSERT_TRUE(registry.open({}, &why)) << why.toStdString();
        ASSERT_TRUE(registry.remove(QStringLiteral("2026")));
    }
    EXPECT_GT(killed + serverKilled, 0);
    EXPECT_EQ(countIn(site, yearPath("2025"), "BASIS"), 2);
    std::printf("[          ] %d trials, %d creations killed, %d server kills, run %d ms\n", trials, killed,
                serverKilled, workRun);
}

TEST_F(EngineServer, StartingTheAddedYearOnTheServerDoesNotCarryItOverASecondTime) {
    // The year's database is already the carried copy; a second carry-over would move this year's
    // holiday balance into the previous year's column once more.
    execSql(QStringLiteral("INSERT INTO MITARBEITER DEFAULT VALUES"));
    execSql(QStringLiteral("INSERT INTO ANSTELLUNG (MITARBEITERID, YAER, FERIENHABEN, FERIENVORJAHR) "
                           "SELECT MAX(MITARBEITER_ID), '2026', 20, 12.5 FROM MITARBEITER"));
    YearList years(env->dataRoot());
    years.JahrMemo = QStringList{"2025", "2026"};
    years.NewYear = 1;
    years.addedYear = QStringLiteral("2026");
    EXPECT_TRUE(years.runPendingCarryOver(QStringLiteral("2026")));
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT FERIENVORJAHR FROM ANSTELLUNG")).toDouble(), 12.5);
    EXPECT_EQ(years.NewYear, 0);
    EXPECT_EQ(YearList::readYears(env->dataRoot()), (QStringList{"2025", "2026"}));
}
