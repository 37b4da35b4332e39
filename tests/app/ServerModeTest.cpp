// Year databases on a database server: a year is created there once through the program's own
// creation path and attached afterwards, by "Los geht's" and by every command; a server that cannot be
// reached never leads to a creation; a half-made database is never used; and the data root gets
// nothing but settings, logs and documents.

#include "ServerSuite.h"
#include "TestEnv.h"
#include "app/uMasterForm.h"
#include "core/Decimal.h"
#include "db/DatabaseAddress.h"
#include "db/EngineAttachment.h"
#include "db/Sql.h"
#include "db/YearList.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

using namespace lp;

namespace {

// Result of one program run. exitCode stays -1 when the process was killed after its time ran out
// or ended abnormally, so -1 never means a real exit code here.
struct ProgramRun {
    int exitCode = -1;
    QString out, err;
};

// The settings of a workstation, as the environment gives them to the program.
struct Workstation {
    QString server;   // DatabaseServer
    QString folder;   // DatabaseServerPath
    QString password; // DbPassword
};

// Builds the program's environment from the test process's own, with the offscreen platform and
// the given data root. The three server variables are removed first, so a null ws really means "no
// database server" even when the runner's shell sets them. With ws given, all three are set from
// it; an empty member is passed on as an empty value, which is how the missing-folder case is
// produced.
QProcessEnvironment environmentOf(const QString& root, const Workstation* ws) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("MAROLIND_DATA_ROOT"), root);
    for (const char* key : {"MAROLIND_DATABASESERVER", "MAROLIND_DATABASESERVERPATH", "MAROLIND_DBPASSWORD"})
        env.remove(QString::fromLatin1(key));
    if (ws) {
        env.insert(QStringLiteral("MAROLIND_DATABASESERVER"), ws->server);
        env.insert(QStringLiteral("MAROLIND_DATABASESERVERPATH"), ws->folder);
        env.insert(QStringLiteral("MAROLIND_DBPASSWORD"), ws->password);
    }
    return env;
}

// Starts without waiting, so a caller can start two programs before either ends (the race test
// does this); every start must be paired with finish.
void start(QProcess& p, const QString& root, const Workstation* ws, const QStringList& args) {
    p.setProcessEnvironment(environmentOf(root, ws));
    p.start(QStringLiteral(LP_BINARY), args);
}

// Waits up to 120 s. On timeout it kills, waits 5 s more and reports -1 with "did not end" as
// stderr, so a hung program fails the exit-code assertion instead of blocking the suite.
ProgramRun finish(QProcess& p) {
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished(5000);
        return {-1, {}, QStringLiteral("did not end")};
    }
    // A crash gives NormalExit false, and then exitCode() has no meaning, so it is reported as -1
    // as well.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// Blocking form of start plus finish, used wherever only one program runs at a time.
ProgramRun run(const QString& root, const Workstation* ws, const QStringList& args) {
    QProcess p;
    start(p, root, ws, args);
    return finish(p);
}

// What the program itself wrote on stderr (Qt's notes about the environment left out).
QStringList programLines(const QString& err) {
    // Dropping the "QStandardPaths:" notes lets the tests demand exactly one line from the program
    // itself.
    QStringList lines;
    for (const QString& l : err.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!l.startsWith(QStringLiteral("QStandardPaths:")))
            lines << l;
    return lines;
}

// An unreadable or missing file gives an empty string, so counting the creation message in a log
// that was never written gives 0.
QString readText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// What the data root holds beside settings (the percent format too), logs, documents (with their
// templates) and the instance lock.
QStringList unexpectedFiles(const QString& root) {
    // Log files are matched by the prefix "lohnprogramm.log" and templates by the ".fr3" suffix;
    // everything else must be in this list. Hidden and System are listed so the lock file and any
    // dot file are seen at all.
    static const QStringList allowed{QStringLiteral("lohnprogramm.conf"), QStringLiteral("KommaStellen.rtf"),
                                     QStringLiteral(".Marolind.lock"), QStringLiteral("PDF-Dateien")};
    QStringList found;
    for (const QString& name :
         QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (!allowed.contains(name) && !name.startsWith(QStringLiteral("lohnprogramm.log")) &&
            !name.endsWith(QStringLiteral(".fr3")))
            found << name;
    return found;
}

// Counts non-overlapping occurrences; the tests use it to tell a creation, which logs kCreated,
// from an attachment, which does not.
int countOf(const QString& text, const QString& part) {
    return int(text.count(part));
}

// A port on 127.0.0.1 where nothing listens.
int closedPort() {
    // Port 0 lets the system choose a free port. The probe stops listening when it is destroyed on
    // return, so the port reported has no listener afterwards.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Fixture on top of ServerSuite's running server. Each test gets its own folder on the server, and
// every newRoot data root lives until the fixture ends. Helpers build the workstation settings and
// open the test's own connections to a year's database.
class ServerMode : public test::ServerSuite {
protected:
    void SetUp() override {
        // The base set-up must run first, because the server's data folder and port are read right
        // after.
        ServerSuite::SetUp();
        // Each test has a server folder of its own: the years of one test never become another's.
        m_folder = server->dataDir() +
                   QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                   QLatin1Char('/');
        QDir().mkpath(m_folder);
    }
    Workstation workstation() const {
        return {QStringLiteral("127.0.0.1/%1").arg(server->port()), m_folder, server->password()};
    }
    // The year's database as the server's year registry names it.
    QString yearFile(const QString& year) const { return registeredFile(m_folder, year); }
    QString yearDatabase(const QString& year) const {
        return QStringLiteral("127.0.0.1/%1:%2").arg(server->port()).arg(yearFile(year));
    }
    // A connection of the test's own to a year's database on the server.
    void attach(const QString& conn, const QString& year) const {
        // Logs in as SYSDBA with the server's password. Each caller closes the connection under
        // the same name before the program has to find the year free, as the delete test shows.
        openConnection(
            conn, {QStringLiteral("DataBase=") + yearDatabase(year), QStringLiteral("User_Name=SYSDBA"),
                   QStringLiteral("Password=") + server->password(), QStringLiteral("CharacterSet=UTF8")});
    }
    // Returns "<temporary folder>/daten/", which is not created here. Some tests create it
    // themselves, and others leave that to the program. The owning QTemporaryDir is kept in
    // m_dirs, so the path stays valid until the fixture is destroyed.
    QString newRoot() {
        auto dir = std::make_unique<QTemporaryDir>();
        const QString root = dir->path() + QStringLiteral("/daten/");
        m_dirs.push_back(std::move(dir));
        return root;
    }

    // Ends with '/', so the year folder is m_folder plus the year, for example m_folder + "2041".
    QString m_folder; // the test's folder on the server, as the server sees it

private:
    std::vector<std::unique_ptr<QTemporaryDir>> m_dirs;
};

// The log line a creation writes. One creation and any number of attachments in a root's log give
// a count of 1.
const QString kCreated = QStringLiteral("Neue Datenbank auf dem Server angelegt");

} // namespace

TEST_F(ServerMode, YearIsCreatedOnceOnTheServerAndAttachedAfterwards) {
    const Workstation ws = workstation();
    // The same root and arguments are used for both runs, so the second run sees the same settings
    // and log as the first.
    const QString root = newRoot();
    const QStringList init{QStringLiteral("--init-database"), QStringLiteral("--year"),
                           QStringLiteral("2041")};
    const ProgramRun first = run(root, &ws, init);
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    // The output lists one "TABLE count" line per table. A new year has 21 wage articles and no
    // employees.
    EXPECT_TRUE(first.out.split(QLatin1Char('\n')).contains(QStringLiteral("LOHNARTIKEL 21")))
        << first.out.toStdString();
    EXPECT_TRUE(first.out.contains(QStringLiteral("MITARBEITER 0\n")));
    ASSERT_TRUE(QFile::exists(yearFile(QStringLiteral("2041"))));
    // The year folder holds exactly the registered database and no leftover or temporary file.
    EXPECT_EQ(QDir(m_folder + QStringLiteral("2041")).entryList(QDir::Files),
              QStringList{QFileInfo(yearFile(QStringLiteral("2041"))).fileName()});

    // A row entered in between is still there: the second run attached instead of creating again.
    attach(QStringLiteral("check"), QStringLiteral("2041"));
    // The finished database writes synchronously.
    EXPECT_EQ(
        scalarSql(QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE"), {}, QStringLiteral("check"))
            .toInt(),
        1);
    // This row is the marker: recreating the year would lose it, and attaching keeps it, so the
    // second output differs only in "MITARBEITER 1".
    execSql(QStringLiteral("INSERT INTO MITARBEITER (MITNAME1) VALUES ('Bleibt')"), {},
            QStringLiteral("check"));
    // The test's attachment is closed before the program runs again.
    closeConnection(QStringLiteral("check"));
    const ProgramRun second = run(root, &ws, init);
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_EQ(second.out, QString(first.out).replace(QStringLiteral("MITARBEITER 0\n"),
                                                     QStringLiteral("MITARBEITER 1\n")));
    // One log shared by both runs and only one creation line, so the second run attached.
    EXPECT_EQ(countOf(readText(root + QStringLiteral("lohnprogramm.log")), kCreated), 1);

    // Joining with spaces gives an empty string only when nothing unexpected exists, and otherwise
    // names the files in the failure message.
    EXPECT_EQ(unexpectedFiles(root).join(QLatin1Char(' ')), QString());
    EXPECT_FALSE(readText(root + QStringLiteral("lohnprogramm.log")).contains(server->password()));
}

TEST_F(ServerMode, CommandsWithoutYearTakeTheLastYearOfTheServerOrTheCurrentOne) {
    // A workstation of an installation whose registry is still empty: the last year of its own list.
    const Workstation ws = workstation();
    // A root with its own Jahr.txt listing 2031 and then 2030; the last line, 2030, is the year
    // that gets made, not the highest one.
    const QString first = newRoot();
    QDir().mkpath(first);
    QFile list(first + QStringLiteral("Jahr.txt"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("2031\n2030\n");
    list.close();
    ProgramRun r = run(first, &ws, {QStringLiteral("--init-database")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString made = yearFile(QStringLiteral("2030"));
    EXPECT_TRUE(QFile::exists(made));

    // A new workstation without a list of its own sees the server's years and attaches the last one.
    const QString second = newRoot();
    // This root has no Jahr.txt, so the year comes from the server. It must be the same registered
    // file, with no creation in this root's log.
    r = run(second, &ws, {QStringLiteral("--init-database")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(yearFile(QStringLiteral("2030")), made);
    EXPECT_EQ(countOf(readText(second + QStringLiteral("lohnprogramm.log")), kCreated), 0);

    // No year anywhere: the current year.
    Workstation empty = ws;
    // A folder of its own on the server with no years, so neither a list nor the server names a
    // year.
    empty.folder = m_folder + QStringLiteral("leer/");
    QDir().mkpath(empty.folder);
    r = run(newRoot(), &empty, {QStringLiteral("--init-database")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The expected year is read when the check runs, so a run that crosses midnight on New Year's
    // Eve could name a different year.
    EXPECT_TRUE(QFile::exists(registeredFile(empty.folder, QString::number(QDate::currentDate().year()))));
}

TEST_F(ServerMode, SecondWorkstationListsTheServersYearsAndDeletesOneOnlyWhileNobodyIsAttached) {
    const Workstation ws = workstation();
    // Each year is created from a different fresh root, so the server holds both and no single
    // workstation list has both.
    for (const char* year : {"2036", "2037"}) {
        const ProgramRun r =
            run(newRoot(), &ws,
                {QStringLiteral("--init-database"), QStringLiteral("--year"), QString::fromLatin1(year)});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    }
    test::TestEnv env(false);
    env.config().setValue(QStringLiteral("DatabaseServer"), ws.server);
    env.config().setValue(QStringLiteral("DatabaseServerPath"), ws.folder);
    env.config().setValue(QStringLiteral("DbPassword"), ws.password);
    // Loaded with the server settings of this test's config, the list shows the server's years in
    // order.
    YearList years(env.dataRoot());
    years.load();
    EXPECT_EQ(years.JahrMemo, (QStringList{"2036", "2037"}));

    // A clerk works in 2036: "Löschen" is refused and nothing changes.
    const QString file = yearFile(QStringLiteral("2036"));
    attach(QStringLiteral("clerk"), QStringLiteral("2036"));
    // The first row is 2036, the year the clerk attached to.
    years.GJahrDataSet->first();
    const Outcome refused = years.deleteSelected();
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.first(),
              QStringLiteral("Das Abrechnungsjahr 2036 kann auf dem Datenbankserver nicht "
                             "gelöscht werden: es ist an einem anderen Arbeitsplatz geöffnet"));
    // A refusal changes neither the list nor the registry entry.
    EXPECT_EQ(years.JahrMemo, (QStringList{"2036", "2037"}));
    EXPECT_EQ(yearFile(QStringLiteral("2036")), file);
    // Only after the clerk's connection closes may the database file be removed.
    closeConnection(QStringLiteral("clerk"));
    EXPECT_TRUE(QFile::exists(file));

    // Once the clerk has left, the year goes from the server, and from every workstation's list.
    years.GJahrDataSet->first();
    const Outcome deleted = years.deleteSelected();
    EXPECT_TRUE(deleted.ok) << deleted.first().toStdString();
    // The year leaves the list and the registry, and its file is gone.
    EXPECT_EQ(years.JahrMemo, QStringList{"2037"});
    EXPECT_TRUE(yearFile(QStringLiteral("2036")).isEmpty());
    EXPECT_FALSE(QFile::exists(file));
    // A new root has no list of its own, so it shows what the server now holds: 2037 only.
    YearList other(newRoot());
    other.load();
    EXPECT_EQ(other.JahrMemo, QStringList{"2037"});
}

// Two workstations open the same new year at once, the first year of the server and years copied
// from the last one: both end with the one year, the second waits for the first and attaches.
TEST_F(ServerMode, TwoWorkstationsCreatingTheSameYearAtOnceGetOneDatabase) {
    const Workstation ws = workstation();
    QElapsedTimer budget;
    budget.start();
    int trials = 0;
    // At most 4 races within 120 s. Year 2042 plus the trial number gives each race a year the
    // server does not have yet: 2042 is made first, and the later ones follow it.
    for (; trials < 4 && budget.elapsed() < 120000; ++trials) {
        const QString year = QString::number(2042 + trials);
        SCOPED_TRACE(year.toStdString());
        const QString a = newRoot(), b = newRoot();
        const QStringList init{QStringLiteral("--init-database"), QStringLiteral("--year"), year};
        // Both programs are started before either is awaited, so they create the same year at the
        // same time.
        QProcess pa, pb;
        start(pa, a, &ws, init);
        start(pb, b, &ws, init);
        const ProgramRun ra = finish(pa), rb = finish(pb);
        ASSERT_EQ(ra.exitCode, 0) << ra.err.toStdString();
        ASSERT_EQ(rb.exitCode, 0) << rb.err.toStdString();
        // Both workstations report the same tables and counts.
        EXPECT_EQ(ra.out, rb.out);
        // Across both logs exactly one creation: one process made the year and the other attached.
        EXPECT_EQ(countOf(readText(a + QStringLiteral("lohnprogramm.log")) +
                              readText(b + QStringLiteral("lohnprogramm.log")),
                          kCreated),
                  1);
        EXPECT_EQ(QDir(m_folder + year).entryList(QDir::Files),
                  QStringList{QFileInfo(yearFile(year)).fileName()});
    }
    // Formatted like gtest's own output lines, so the number of races shows in the run log.
    std::printf("[          ] %d races\n", trials);
}

// The creating workstation or the server is killed at a random moment while a year is copied from
// the last one: no half-made year is ever opened, the next run makes the year, and the backup keeps
// every year.
TEST_F(ServerMode, KilledNewYearLeavesNoHalfYearAndTheBackupKeepsEveryYear) {
    const Workstation ws = workstation();
    const QString root = newRoot();
    const auto init = [](const QString& year) {
        return QStringList{QStringLiteral("--init-database"), QStringLiteral("--year"), year};
    };
    // 2025 gives the server a last year, so 2026 and the years after it are copied from the last
    // one.
    ASSERT_EQ(run(root, &ws, init(QStringLiteral("2025"))).exitCode, 0);
    // The reference: a copied year that was not interrupted.
    QElapsedTimer clock;
    clock.start();
    const ProgramRun reference = run(root, &ws, init(QStringLiteral("2026")));
    // The time of an uninterrupted copy sets the window for the random kill moment.
    const int fullMs = int(clock.elapsed());
    ASSERT_EQ(reference.exitCode, 0) << reference.err.toStdString();
    QStringList years{QStringLiteral("2025"), QStringLiteral("2026")};

    int killed = 0, serverKilled = 0;
    QElapsedTimer budget;
    budget.start();
    // Up to 8 trials within 120 s, each with a new year from 2027 on. Odd trials restart the
    // server and even ones kill the workstation.
    for (int trial = 0; trial < 8 && budget.elapsed() < 120000; ++trial) {
        const QString year = QString::number(2027 + trial);
        SCOPED_TRACE(year.toStdString());
        QProcess p;
        start(p, root, &ws, init(year));
        ASSERT_TRUE(p.waitForStarted(10000));
        // bounded(fullMs) gives a wait in [0, fullMs). If the program ends within it, nothing is
        // interrupted in that trial. Example: with fullMs = 3000 and a draw of 1200, a program
        // still running at 1.2 s is interrupted.
        if (!p.waitForFinished(int(QRandomGenerator::global()->bounded(quint32(fullMs))))) {
            if (trial % 2 == 1) {
                // Restarting the server while the program copies interrupts the creation from the
                // server's side.
                ASSERT_TRUE(server->restart()) << server->error().toStdString();
                ++serverKilled;
            } else {
                p.kill();
                ++killed;
            }
        }
        // Up to 60 s for the interrupted or finished workstation to end before the registry is
        // checked.
        p.waitForFinished(60000);
        // The registry holds the year whole or not at all.
        if (!yearFile(year).isEmpty()) {
            attach(QStringLiteral("check"), year);
            EXPECT_EQ(
                scalarSql(QStringLiteral("SELECT COUNT(*) FROM LOHNARTIKEL"), {}, QStringLiteral("check"))
                    .toInt(),
                21);
            closeConnection(QStringLiteral("check"));
        }
        const ProgramRun next = run(root, &ws, init(year));
        ASSERT_EQ(next.exitCode, 0) << next.err.toStdString();
        // Whether the interrupted run left the year or not, the next run gives the same output as
        // the uninterrupted 2026 run.
        EXPECT_EQ(next.out, reference.out);
        years << year;

        const QString folder = newRoot();
        QDir().mkpath(folder);
        // The program prints the path of the archive it wrote, which is then read with unzip.
        const ProgramRun saved = run(root, &ws, {QStringLiteral("--backup"), folder});
        ASSERT_EQ(saved.exitCode, 0) << saved.out.toStdString() << saved.err.toStdString();
        QProcess list;
        // "unzip -Z1" lists one entry name per line.
        list.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), saved.out.trimmed()});
        ASSERT_TRUE(list.waitForFinished(30000));
        const QString entries = QString::fromUtf8(list.readAllStandardOutput());
        // Every year so far needs its backup entry. After trial 0 that is 2025, 2026 and 2027.
        for (const QString& y : years)
            EXPECT_TRUE(entries.contains(y + QStringLiteral("/MAROLIND.fbk"))) << entries.toStdString();
    }
    // At least one trial must have been interrupted, or the test proved nothing about kills.
    EXPECT_GT(killed + serverKilled, 0);
    std::printf("[          ] %d creations killed, %d server kills, run %d ms\n", killed, serverKilled,
                fullMs);
}

TEST_F(ServerMode, UnreachableServerRefusedLoginOrBadSettingsCreateNothing) {
    const Workstation good = workstation();
    const int closed = closedPort();
    // Four bad settings: a port where nothing listens, a wrong password, port 99999 (above the
    // highest TCP port, 65535) and an empty server folder.
    struct Case {
        Workstation ws;
        QString message;
    } cases[] = {
        {{QStringLiteral("127.0.0.1/%1").arg(closed), good.folder, good.password},
         QStringLiteral("Der Datenbankserver 127.0.0.1/%1 ist nicht erreichbar.").arg(closed)},
        {{good.server, good.folder, QStringLiteral("Falsch-4711")},
         QStringLiteral("Der Datenbankserver %1 lehnt die Anmeldung als SYSDBA ab.").arg(good.server)},
        {{QStringLiteral("127.0.0.1/99999"), good.folder, good.password},
         QStringLiteral("Die Einstellung DatabaseServer ist ungültig")},
        {{good.server, QString(), good.password}, QStringLiteral("Die Einstellung DatabaseServerPath fehlt")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        const QString root = newRoot();
        const ProgramRun r =
            run(root, &c.ws,
                {QStringLiteral("--init-database"), QStringLiteral("--year"), QStringLiteral("2043")});
        // Each case ends with exit code 1 and exactly one message line.
        EXPECT_EQ(r.exitCode, 1);
        const QStringList lines = programLines(r.err);
        ASSERT_EQ(lines.size(), 1) << r.err.toStdString();
        EXPECT_TRUE(lines[0].startsWith(c.message)) << r.err.toStdString();
        // The password given must not appear on stderr, whichever case fails.
        EXPECT_FALSE(r.err.contains(c.ws.password)) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        // Nothing is created on the server: no 2044 folder, and here no 2043 folder in the test's
        // folder.
        EXPECT_FALSE(QFileInfo::exists(m_folder + QStringLiteral("2043")));
        EXPECT_EQ(unexpectedFiles(root).join(QLatin1Char(' ')), QString());
    }
}

TEST_F(ServerMode, HalfMadeDatabaseIsMadeAgainAndAFailedCreationLeavesNone) {
    const Workstation ws = workstation();
    // Left by an earlier version's workstation that stopped while creating: marked, one stray table,
    // nobody attached. It is never taken for the year.
    ASSERT_TRUE(QDir().mkpath(m_folder + QStringLiteral("2044")));
    const QString halfMade = m_folder + QStringLiteral("2044/MAROLIND.FDB");
    {
        // The engine is used directly to leave the state of a stopped creation: the database
        // exists, carries the "wird angelegt" description and has a MITARBEITER table of the wrong
        // shape. The attachment ends when the block closes, before the program runs.
        EngineAttachment half;
        ASSERT_EQ(half.create(QStringLiteral("CREATE DATABASE '%1' USER 'SYSDBA' PASSWORD '%2';")
                                  .arg(QStringLiteral("127.0.0.1/%1:%2").arg(server->port()).arg(halfMade),
                                       server->password())),
                  EngineAttachment::Result::Attached)
            << half.reason().toStdString();
        half.execute(QStringLiteral("COMMENT ON DATABASE IS 'Lohnprogramm: wird angelegt'"));
        half.execute(QStringLiteral("CREATE TABLE MITARBEITER (X INTEGER)"));
    }
    const QString root = newRoot();
    ProgramRun r =
        run(root, &ws, {QStringLiteral("--init-database"), QStringLiteral("--year"), QStringLiteral("2044")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // A complete year replaced the half-made one.
    EXPECT_TRUE(r.out.contains(QStringLiteral("\nLOHNARTIKEL 21\n")));
    attach(QStringLiteral("check"), QStringLiteral("2044"));
    // No stray column X means the half-made MITARBEITER was not reused.
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE "
                                       "RDB$RELATION_NAME = 'MITARBEITER' AND RDB$FIELD_NAME = 'X'"),
                        {}, QStringLiteral("check"))
                  .toInt(),
              0);
    // An empty description means the mark of an unfinished creation is gone from the year in use.
    EXPECT_TRUE(
        scalarSql(QStringLiteral("SELECT RDB$DESCRIPTION FROM RDB$DATABASE"), {}, QStringLiteral("check"))
            .isNull());
    closeConnection(QStringLiteral("check"));
    // The registry names a file other than the half-made one.
    EXPECT_NE(yearFile(QStringLiteral("2044")), halfMade);

    // A creation that fails on a table script drops what it made (a year before 2044, so that it is
    // made by the creation path and not copied).
    QTemporaryDir broken;
    // The shipped program files are copied to a folder of their own, with ZiffernTbl.sql handled
    // apart, and the program is pointed at that folder.
    test::copyShippedFiles(QStringLiteral(LP_PROGRAM_DIR), broken.path(), {QStringLiteral("ZiffernTbl.sql")});
    r = run(root, &ws,
            {QStringLiteral("--init-database"), QStringLiteral("--year"), QStringLiteral("2040"),
             QStringLiteral("--program-dir"), broken.path()});
    // The failing script is named on stderr, and nothing of 2040 remains, in the registry or as a
    // file in its folder.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("ZiffernTbl.sql"))) << r.err.toStdString();
    EXPECT_TRUE(yearFile(QStringLiteral("2040")).isEmpty());
    EXPECT_EQ(QDir(m_folder + QStringLiteral("2040")).entryList(QDir::Files), QStringList());
}

// Killing a workstation while it creates a year: the next one never takes the half-made database for
// a good one, it ends with a complete database.
TEST_F(ServerMode, CreationKillLeavesNoHalfDatabaseInUse) {
    const Workstation ws = workstation();
    const QString root = newRoot();
    // The reference: a creation of another year that was not interrupted.
    QElapsedTimer clock;
    clock.start();
    // The reference year goes to a separate root. Only its output and duration are used.
    const ProgramRun reference =
        run(newRoot(), &ws,
            {QStringLiteral("--init-database"), QStringLiteral("--year"), QStringLiteral("2047")});
    const int fullMs = int(clock.elapsed());
    ASSERT_EQ(reference.exitCode, 0) << reference.err.toStdString();

    int killed = 0;
    QElapsedTimer budget;
    budget.start();
    // Up to 8 trials within 45 s, with years counting down from 2046, so none exists yet and none
    // is copied from the reference.
    for (int trial = 0; trial < 8 && budget.elapsed() < 45000; ++trial) {
        // Years before the reference's, so that each is made by the creation path, not copied.
        const QString year = QString::number(2046 - trial);
        const QStringList init{QStringLiteral("--init-database"), QStringLiteral("--year"), year};
        QProcess p;
        start(p, root, &ws, init);
        ASSERT_TRUE(p.waitForStarted(10000));
        // Kills at a random moment in [0, fullMs) if the program is still running.
        if (!p.waitForFinished(int(QRandomGenerator::global()->bounded(quint32(fullMs))))) {
            p.kill();
            ++killed;
        }
        p.waitForFinished(10000);
        // The next run on the same root must end with the reference's output and no creation mark,
        // whatever the kill left.
        const ProgramRun next = run(root, &ws, init);
        ASSERT_EQ(next.exitCode, 0) << "trial " << trial << ": " << next.err.toStdString();
        ASSERT_EQ(next.out, reference.out) << "trial " << trial;
        attach(QStringLiteral("check"), year);
        EXPECT_TRUE(
            scalarSql(QStringLiteral("SELECT RDB$DESCRIPTION FROM RDB$DATABASE"), {}, QStringLiteral("check"))
                .isNull());
        closeConnection(QStringLiteral("check"));
    }
    EXPECT_GT(killed, 0);
}

TEST_F(ServerMode, LosGehtsAttachesTheSelectedYearAndLeavingCopiesNothing) {
    // The test environment gets the server settings in its config, so the form works against the
    // test's server folder.
    test::TestEnv env(false);
    const Workstation ws = workstation();
    env.config().setValue(QStringLiteral("DatabaseServer"), ws.server);
    env.config().setValue(QStringLiteral("DatabaseServerPath"), ws.folder);
    env.config().setValue(QStringLiteral("DbPassword"), ws.password);
    {
        QFile list(env.dataRoot() + QStringLiteral("Jahr.txt"));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write("2048\n");
    }
    TMasterForm form;
    // The start button must attach to year 2048 on the server, or create it there, without any
    // dialog.
    form.VorStartBitBtnClick();
    EXPECT_TRUE(env.dialogs().messages.empty()) << env.dialogs().last().toStdString();
    ASSERT_TRUE(env.db().connected());
    // The connection names the registered database on the server, not a file in the data root.
    EXPECT_EQ(env.db().param(QStringLiteral("DataBase")), yearDatabase(QStringLiteral("2048")));
    EXPECT_EQ(env.db().FDLohnArtikelQuery->recordCount(), 21);
    EXPECT_EQ(form.startPages->currentWidget(), form.loginPage);

    // The night's end closes the connection and copies nothing.
    int ended = 0;
    // 1:35 is given as the time, and terminate only counts calls, so the check runs without ending
    // the test process.
    form.clock = [] { return QTime(1, 35); };
    form.terminate = [&ended] { ++ended; };
    form.checkNightlyShutdown();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(env.db().connected());
    // Leaving must not copy the database, a dump or a session file into the data root.
    for (const char* name : {"MAROLIND.FDB", "Lohn.sql", "Sitzung.txt", "2048/MAROLIND.FDB"})
        EXPECT_FALSE(QFile::exists(env.dataRoot() + QLatin1String(name))) << name;
    EXPECT_TRUE(env.dialogs().messages.empty()) << env.dialogs().last().toStdString();
}

// No fixture and no server: without DatabaseServer, --year is refused with exit code 2 by both
// commands before any work is done.
TEST(YearOption, RefusedWithoutDatabaseServer) {
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/daten/");
    for (const QStringList& args :
         {QStringList{QStringLiteral("--init-database"), QStringLiteral("--year"), QStringLiteral("2026")},
          QStringList{QStringLiteral("--print-payslips"), QStringLiteral("3"), QStringLiteral("--year"),
                      QStringLiteral("2026")}}) {
        const ProgramRun r = run(root, nullptr, args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(programLines(r.err),
                  QStringList{QStringLiteral("--year gilt nur mit einem Datenbankserver (Einstellung "
                                             "DatabaseServer); ohne ihn arbeitet ein Befehl auf der "
                                             "Arbeitsdatenbank")});
        EXPECT_TRUE(r.out.isEmpty());
        // The refusal happens before the working database is touched, so no MAROLIND.FDB appears.
        EXPECT_FALSE(QFile::exists(root + QStringLiteral("MAROLIND.FDB")));
    }
}

namespace {

// A company, three employees and their March payroll, through a connection of the test's own.
void fillPayroll(const QString& conn) {
    // Turns decimal text into a bindable value. The inputs are fixed literals, so parsing always
    // gives a result.
    const auto dec = [](const char* s) { return Decimal::parse(QString::fromLatin1(s))->toVariant(); };
    execSql(QStringLiteral("INSERT INTO MANDANTTBL (FIRMENBEZEICHNUNG, NAME1, STRASSE, STRASSENR, PLZ, ORT, "
                           "TELEFON1) VALUES ('Muster Treuhand AG', 'Muster Treuhand AG', 'Bahnhofstrasse', "
                           "'12', '8001', 'Zürich', '044 123 45 67')"),
            {}, conn);
    struct Person {
        const char* name;
        const char* wage;
        const char* bonus; // 13. Monatslohn (article 13)
        const char* tax;   // Quellensteuer (article 16)
    } people[] = {{"Anna Muster", "6200", "0", "0"},
                  {"Beat Beispiel", "4850.50", "404.20", "310.40"},
                  {"Chiara Test", "13750", "0", "0"}};
    for (const Person& p : people) {
        // RETURNING gives the new id as the first value of the written row. The employment, the
        // month and the wage lines are chained by these ids.
        const int employee =
            execWrite(
                QStringLiteral("INSERT INTO MITARBEITER (MITNAME1, MITANSCHRIFT, MITEINTRITT, MITRENTNER, "
                               "MITFREIGRENZE) VALUES (?, 'Herr', '2020-01-01', 'Nein', 0) "
                               "RETURNING MITARBEITER_ID"),
                {QString::fromUtf8(p.name)}, 1, conn)
                .value(0)
                .toInt();
        // A 2026 employment that starts on January 1, with the person's wage as LOHNEINHEIT.
        const int employment =
            execWrite(
                QStringLiteral("INSERT INTO ANSTELLUNG (MITARBEITERID, YAER, ANSTELLUNGDATUM, "
                               "ABRECHNUNGSEINHEIT, LOHNEINHEIT, GRUNDLOHN, FERIENANSPRUCH, MRZ) VALUES "
                               "(?, '2026', '2026-01-01', 'Monatslohn', ?, 0, 20, 1) "
                               "RETURNING ANSTELLUNG_ID"),
                {employee, dec(p.wage)}, 1, conn)
                .value(0)
                .toInt();
        // March (code 3) of 2026, with the wage as monthly pay and as the AHV and UVG bases. The
        // computation fills in the remaining amounts.
        const int month =
            execWrite(
                QStringLiteral("INSERT INTO BASIS (ANSTELLUNGID, YAER, DATUM, MONAT, MONATSCODE, STATUS, "
                               "MONATSLOHN, AHVBASIS, UVGBASIS, FREIGRENZE, GRUNDLOHN, STDZUSCHLAGSUMME, "
                               "MONATSABRECHNUNG, STDZULAGEN) VALUES (?, '2026', '2026-03-25', 'MÄRZ', 3, "
                               "'1', ?, ?, ?, 'Nein', 0, 0, 'Monatslohn', 'Falsch') RETURNING BASIS_ID"),
                {employment, dec(p.wage), dec(p.wage), dec(p.wage)}, 1, conn)
                .value(0)
                .toInt();
        const struct {
            int article;
            const char* percent;
            const char* amount;
        } lines[] = {{1, "5.3", "0"}, {2, "1.1", "0"}, {13, "0", p.bonus}, {16, "0", p.tax}};
        for (const auto& l : lines)
            execSql(QStringLiteral(
                        "INSERT INTO ABZUG (BASISID, ANSTELLUNGID, MONATSCODE, LOHNARTIKELID, LOHNART, "
                        "ART, PROZENT, BETRAG, AHVPFLICHT, UVGPFLICHT, PRINTSORT) SELECT ?, ?, 3, "
                        "LOHNARTIKEL_ID, LOHNART, ART, ?, ?, AHVPFLICHT, UVGPFLICHT, SORT FROM "
                        "LOHNARTIKEL WHERE LOHNARTIKEL_ID = ?"),
                    {month, employment, dec(l.percent), dec(l.amount), l.article}, conn);
    }
}

// The amounts the computation and the payslips stored, one line per row.
QStringList storedAmounts(const QString& conn) {
    QStringList rows;
    // Decimal's text form is used so both engines' values compare as the same strings.
    const auto amount = [](const QVariant& v) { return Decimal::fromVariant(v).toString(); };
    QSqlQuery q = execSql(QStringLiteral("SELECT ANSTELLUNGID, BRUTTOLOHN, SOZIALLOHN, NETTOLOHN, AUSZLOHN, "
                                         "AHVBASIS, UVGBASIS, ALVBASIS, NBUVBASIS, BRUTTOSUMME, NETTOSUMME "
                                         "FROM BASIS ORDER BY BASIS_ID"),
                          {}, conn);
    while (q.next()) {
        QStringList r{q.value(0).toString()};
        // Columns 1 to 10 are the ten amounts after ANSTELLUNGID.
        for (int i = 1; i < 11; ++i)
            r << amount(q.value(i));
        rows << QStringLiteral("BASIS ") + r.join(QLatin1Char(' '));
    }
    for (const char* table : {"ABZUG", "BASISDETAIL"}) {
        // %1 appears twice, so ABZUG becomes "FROM ABZUG ORDER BY ABZUG_ID". Ordering by id keeps
        // rows from both databases in the same sequence.
        q = execSql(QStringLiteral("SELECT BASISID, LOHNARTIKELID, BETRAG FROM %1 ORDER BY %1_ID")
                        .arg(QLatin1String(table)),
                    {}, conn);
        while (q.next())
            rows << QStringLiteral("%1 %2 %3 %4")
                        .arg(QLatin1String(table), q.value(0).toString(), q.value(1).toString(),
                             amount(q.value(2)));
    }
    return rows;
}

// The text of every PDF of a folder, by file name.
std::map<QString, QString> pdfTexts(const QString& folder) {
    std::map<QString, QString> texts;
    // Keyed by file name, so comparing two maps pairs each payslip with the one of the same name.
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
        QProcess p;
        // "-" sends the text to stdout. A failing pdftotext leaves whatever it printed, possibly
        // empty.
        p.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), QDir(folder).filePath(name), QStringLiteral("-")});
        p.waitForFinished(30000);
        texts[name] = QString::fromUtf8(p.readAllStandardOutput());
    }
    return texts;
}

} // namespace

TEST_F(ServerMode, SamePayrollGivesTheSameAmountsEmbeddedAndOnTheServer) {
    const Workstation ws = workstation();
    const QString embedded = newRoot(), onServer = newRoot();
    const QStringList year{QStringLiteral("--year"), QStringLiteral("2026")};
    const QStringList print{QStringLiteral("--print-payslips"), QStringLiteral("3")};

    // Without a workstation the program works on MAROLIND.FDB in the data root. The test fills it
    // through its own connection and then prints March.
    ProgramRun r = run(embedded, nullptr, {QStringLiteral("--init-database")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList embeddedParams{QStringLiteral("DataBase=") + embedded + QStringLiteral("MAROLIND.FDB"),
                                     QStringLiteral("User_Name=SYSDBA"), QStringLiteral("CharacterSet=UTF8")};
    openConnection(QStringLiteral("embedded"), embeddedParams);
    fillPayroll(QStringLiteral("embedded"));
    closeConnection(QStringLiteral("embedded"));
    r = run(embedded, nullptr, print);
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
    // The root path is replaced so outputs from two different roots can be compared. Both roots
    // end with '/', which "<root>/" keeps.
    const QString embeddedOut = QString(r.out).replace(embedded, QStringLiteral("<root>/"));

    // The server run names the year, 2026, both when creating and when printing, matching the rows
    // that fillPayroll writes.
    r = run(onServer, &ws, QStringList{QStringLiteral("--init-database")} + year);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    attach(QStringLiteral("server"), QStringLiteral("2026"));
    fillPayroll(QStringLiteral("server"));
    closeConnection(QStringLiteral("server"));
    r = run(onServer, &ws, print + year);
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_EQ(QString(r.out).replace(onServer, QStringLiteral("<root>/")), embeddedOut);
    // One PDF per person, three in all.
    EXPECT_EQ(embeddedOut.count(QStringLiteral(".pdf")), 3) << embeddedOut.toStdString();

    openConnection(QStringLiteral("embedded"), embeddedParams);
    const QStringList inEmbedded = storedAmounts(QStringLiteral("embedded"));
    closeConnection(QStringLiteral("embedded"));
    attach(QStringLiteral("server"), QStringLiteral("2026"));
    const QStringList inServer = storedAmounts(QStringLiteral("server"));
    // On the server, all three months got a positive net pay and detail rows, so the computation
    // ran there.
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT COUNT(*) FROM BASIS WHERE NETTOLOHN > 0 AND EXISTS (SELECT 1 "
                                       "FROM BASISDETAIL D WHERE D.BASISID = BASIS_ID)"),
                        {}, QStringLiteral("server"))
                  .toInt(),
              3);
    closeConnection(QStringLiteral("server"));
    EXPECT_EQ(inServer, inEmbedded);

    const std::map<QString, QString> embeddedPdfs = pdfTexts(embedded + QStringLiteral("PDF-Dateien"));
    EXPECT_EQ(embeddedPdfs.size(), 3u);
    // The same payslip texts, file by file, and the server's data root still holds only allowed
    // files.
    EXPECT_EQ(pdfTexts(onServer + QStringLiteral("PDF-Dateien")), embeddedPdfs);
    EXPECT_EQ(unexpectedFiles(onServer).join(QLatin1Char(' ')), QString());
}
