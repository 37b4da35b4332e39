/*
 * Checks backup and restore of year databases across a database server, embedded data roots and
 * the command line. The fixture makes copies of the program's database with a chosen employee
 * count and January sum, places them in server folders, and later reads them back through a named
 * engine connection as Content values. Tests write an archive from one data root and restore it
 * into another server folder or an embedded root. They check the registered year files, the
 * set-aside copies, file modes, the archive comment, and the refusals for years that are missing,
 * open elsewhere or unreadable. The command-line tests run the program binary with server settings
 * in its environment and read its output.
 */
#include "ArchiveEntries.h"
#include "ServerSuite.h"
#include "TestEnv.h"
#include "TestFiles.h"
#include "db/EngineService.h"
#include "db/Sql.h"
#include "maintenance/Archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <tuple>
#include <zip.h>

using namespace lp;
using namespace lp::test;

namespace {

// Opens the zip read-only with libzip and returns its archive comment, or an empty string when the
// file cannot be opened or has no comment. zip_discard closes the handle without writing anything
// back to the archive.
QString archiveComment(const QString& archive) {
    int err = 0;
    zip_t* za = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &err);
    int len = 0;
    const char* c = za ? zip_get_archive_comment(za, &len, ZIP_FL_ENC_GUESS) : nullptr;
    const QString out = c ? QString::fromUtf8(c, len) : QString();
    if (za)
        zip_discard(za);
    return out;
}

// What a year database holds, told apart by its number of employees and its first month's sum.
struct Content {
    // The -1 defaults mark a database that could not be read, because contentOf leaves them
    // unchanged when opening or a query throws. A missing file therefore reads as {-1, -1} and
    // differs from any real content.
    int employees = -1;
    double janSum = -1;
    bool operator==(const Content& o) const { return employees == o.employees && janSum == o.janSum; }
};

// Any exception from opening or querying is swallowed, so failure shows up as the -1 defaults
// rather than aborting the test. The connection is closed in every case, so the same name can be
// opened again on the next call.
Content contentOf(const EngineSite& site, const QString& path) {
    const QString conn = QStringLiteral("pruefung");
    Content c;
    try {
        openConnection(conn, site.params(path));
        c.employees = scalarSql(QStringLiteral("SELECT COUNT(*) FROM MITARBEITER"), {}, conn).toInt();
        // MAX is used because makeDatabase writes the sum into a single employment row, so the
        // maximum is that row's value.
        c.janSum = scalarSql(QStringLiteral("SELECT MAX(JANSUMME) FROM ANSTELLUNG"), {}, conn).toDouble();
    } catch (const std::exception&) {
    }
    closeConnection(conn);
    return c;
}

// Google Test finds PrintTo next to the type and uses it to print Content in failure messages, for
// example "2 employees, 5100.25".
void PrintTo(const Content& c, std::ostream* os) {
    *os << c.employees << " employees, " << c.janSum;
}

} // namespace

class ServerArchive : public test::ServerSuite {
protected:
    // The program's database with `employees` employees (the first paid `sum` in January), as a file.
    QString makeDatabase(test::TestEnv& env, int employees, const QString& sum) {
        // The environment's own database is emptied and refilled. With N employees, only the one
        // with the lowest id gets an employment carrying the sum.
        env.db().connect();
        execSql(QStringLiteral("DELETE FROM ANSTELLUNG"));
        execSql(QStringLiteral("DELETE FROM MITARBEITER"));
        for (int i = 0; i < employees; ++i)
            execSql(QStringLiteral("INSERT INTO MITARBEITER DEFAULT VALUES"));
        execSql(QStringLiteral("INSERT INTO ANSTELLUNG (MITARBEITERID, YAER, JANSUMME) "
                               "SELECT MIN(MITARBEITER_ID), '2025', ? FROM MITARBEITER"),
                {sum});
        // Disconnects before copying so the copied file holds the rows just written and the
        // environment no longer has it open.
        env.db().disconnect();
        // The running counter names the copies 1.FDB, 2.FDB and so on, so every call gives a
        // separate file inside the temporary directory.
        const QString copy = m_files.filePath(QString::number(++m_made) + QStringLiteral(".FDB"));
        QFile::copy(env.dataRoot() + QStringLiteral("MAROLIND.FDB"), copy);
        // The copy is made owner-read/write only, the same mode the tests later expect from
        // restored year files (0600).
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        return copy;
    }
    // A server folder "name" with the given year databases put in place before the server opens them.
    QString serverFolder(const QString& name, const std::map<QString, QString>& years) {
        // Each map entry creates a year subfolder. An empty file string leaves that year's folder
        // empty, so the year exists on the server but has no database.
        const QString folder = server->dataDir() + name;
        for (const auto& [year, file] : years) {
            QDir().mkpath(folder + QLatin1Char('/') + year);
            if (!file.isEmpty())
                QFile::copy(file, folder + QLatin1Char('/') + year + QStringLiteral("/MAROLIND.FDB"));
        }
        return folder;
    }
    static void useEmbedded(test::TestEnv& env) {
        env.config().setValue(QStringLiteral("DatabaseServer"), QString());
    }
    static EngineSite site() {
        EngineSite s;
        // The prefix joins host and port as "host/port:", and the path passed to params follows
        // it. Every server-side read in these tests goes through this site and the server's
        // password.
        s.prefix = QStringLiteral("%1/%2:").arg(server->host()).arg(server->port());
        s.password = server->password();
        return s;
    }
    // What the year's database holds, as the folder's year registry names it.
    static Content onServer(const QString& folder, const QString& year) {
        return contentOf(site(), registeredFile(folder, year));
    }
    // The files of a year's folder on the server: the registered one alone.
    static QStringList onlyRegistered(const QString& folder, const QString& year) {
        return {QFileInfo(registeredFile(folder, year)).fileName()};
    }

    QTemporaryDir m_files;
    int m_made = 0;
};

TEST_F(ServerArchive, ServerYearsGoIntoTheArchiveAndComeBackOnAnotherServerFolderAndIntoAnEmbeddedRoot) {
    test::TestEnv env;
    const Content y2025{2, 5100.25}, y2026{3, 4800.0};
    const QString first = serverFolder(QStringLiteral("eins"), {{"2025", makeDatabase(env, 2, "5100.25")},
                                                                {"2026", makeDatabase(env, 3, "4800")}});
    useServer(env, first);
    // The data root of a workplace: its year list (2027 is not on the server yet) and an old working file.
    const QString root = env.dataRoot();
    // The year list names a third year that has no folder on the server. The backup must still
    // succeed and report that year in notOnServer instead of failing.
    writeFile(root + QStringLiteral("Jahr.txt"), "2025\n2026\n2027\n");
    writeFile(root + QStringLiteral("Data_2025/notiz.txt"), "Notiz");
    QTemporaryDir out;
    const BackupOutcome b = writeBackup(root, out.path(), QDateTime::currentDateTime());
    ASSERT_TRUE(b.ok) << b.first().toStdString();
    const QStringList names = entryNames(b.archivePath);
    EXPECT_TRUE(names.contains(QStringLiteral("2025/MAROLIND.fbk"))) << names.join(' ').toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("2026/MAROLIND.fbk")));
    EXPECT_TRUE(names.contains(QStringLiteral("Data_2025/notiz.txt")));
    // In server mode the data root's working file stays out of the archive. Each server year goes
    // in as a backup file under its year name instead.
    EXPECT_FALSE(names.contains(QStringLiteral("MAROLIND.FDB")));
    EXPECT_TRUE(b.leftOut.isEmpty());
    EXPECT_EQ(b.notOnServer, QStringList{QStringLiteral("2027")});
    EXPECT_TRUE(verifyArchive(b.archivePath));
    EXPECT_EQ(modeOf(b.archivePath), 0600u);
    EXPECT_TRUE(archiveComment(b.archivePath).contains(QStringLiteral("Modus=Server")));

    // Another server folder, where 2026 exists with other data: both years come back as they were saved.
    const QString second =
        serverFolder(QStringLiteral("zwei"), {{"2025", QString()}, {"2026", makeDatabase(env, 7, "1")}});
    // Switching the environment to the second folder before restoring makes that folder's years
    // the restore target, while the first folder is checked afterwards to be untouched.
    useServer(env, second);
    QTemporaryDir rootB;
    const RestoreOutcome r = restoreBackup(b.archivePath, rootB.path());
    ASSERT_TRUE(r.ok) << r.first().toStdString();
    EXPECT_EQ(onServer(second, "2025"), y2025);
    EXPECT_EQ(onServer(second, "2026"), y2026);
    // The replaced file of 2026 is gone; the restored one is the year's.
    EXPECT_EQ(QDir(second + QStringLiteral("/2026")).entryList(QDir::Files), onlyRegistered(second, "2026"));
    EXPECT_NE(onlyRegistered(second, "2026"), QStringList{"MAROLIND.FDB"});
    // Restoring to a server does not unpack the year backups into the data root, but other files
    // of the archive, like the note, are written there.
    EXPECT_FALSE(QFile::exists(rootB.path() + QStringLiteral("/2025/MAROLIND.fbk")));
    EXPECT_EQ(readFile(rootB.path() + QStringLiteral("/Data_2025/notiz.txt")), QByteArray("Notiz"));
    EXPECT_EQ(onServer(first, "2025"), y2025);
    // The replaced 2026 is kept as its backup in the set-aside folder; 2025 was not there before.
    const QString kept = r.setAside + QStringLiteral("/2026/MAROLIND.fbk");
    const QString back = m_files.filePath(QStringLiteral("zurueck.fdb"));
    // The set-aside backup is rebuilt into a local file with the embedded engine. Its seven
    // employees show it is the database that the restore replaced.
    ASSERT_TRUE(engine::restoreFromClient(embeddedSite(), kept, back, RestoreMode::Create).ok);
    EXPECT_EQ(contentOf(embeddedSite(), back).employees, 7);
    // The first year's folder held no database before the restore, so nothing was set aside for
    // it.
    EXPECT_FALSE(QFile::exists(r.setAside + QStringLiteral("/2025/MAROLIND.fbk")));

    // An embedded data root: each backup becomes the year's owner-only database file; the session that was
    // open there is set aside, so it can never copy its working file over a restored year.
    useEmbedded(env);
    QTemporaryDir rootC;
    // The session file, year list and working file imitate a session left open in this root. The
    // restore must move the session out and remove the working file.
    writeFile(rootC.path() + QStringLiteral("/Sitzung.txt"), "2026\n");
    writeFile(rootC.path() + QStringLiteral("/Jahr.txt"), "2026\n");
    writeFile(rootC.path() + QStringLiteral("/MAROLIND.FDB"), "alte Arbeitsdatei");
    const RestoreOutcome e = restoreBackup(b.archivePath, rootC.path());
    ASSERT_TRUE(e.ok) << e.first().toStdString();
    for (const auto& [year, content] : {std::pair{"2025", y2025}, std::pair{"2026", y2026}}) {
        const QString file = rootC.path() + QLatin1Char('/') + year + QStringLiteral("/MAROLIND.FDB");
        EXPECT_EQ(contentOf(embeddedSite(), file), content) << year;
        EXPECT_EQ(modeOf(file), 0600u) << year;
        EXPECT_FALSE(QFile::exists(rootC.path() + QLatin1Char('/') + year + QStringLiteral("/MAROLIND.fbk")));
    }
    EXPECT_FALSE(QFile::exists(rootC.path() + QStringLiteral("/Sitzung.txt")));
    EXPECT_FALSE(QFile::exists(rootC.path() + QStringLiteral("/MAROLIND.FDB")));
    EXPECT_EQ(readFile(e.setAside + QStringLiteral("/Sitzung.txt")), QByteArray("2026\n"));
    // The restored year list keeps the third year from the archive's list, although no database
    // for it was saved.
    EXPECT_EQ(e.years, (QStringList{"2025", "2026", "2027"}));
}

TEST_F(ServerArchive, EmbeddedArchiveGoesOntoTheServerOnlyWhenEveryYearCameBack) {
    test::TestEnv env;
    // An embedded data root with an open session of 2026: its working file holds 2026's newest data.
    const QString root = env.dataRoot();
    // before is the content of the server's existing first year. A refused restore must leave it
    // exactly as it is.
    const Content y2025{2, 5100.25}, y2026{4, 6000.0}, before{9, 9.0};
    QDir().mkpath(root + QStringLiteral("2025"));
    QFile::copy(makeDatabase(env, 2, "5100.25"), root + QStringLiteral("2025/MAROLIND.FDB"));
    QDir().mkpath(root + QStringLiteral("2026"));
    QFile::copy(makeDatabase(env, 1, "1"), root + QStringLiteral("2026/MAROLIND.FDB"));
    // This working file holds newer data than the second year's folder copy (4 employees against
    // 1). The expected second-year content {4, 6000} shows that the backup takes the session's
    // working file for that year.
    const QString working = makeDatabase(env, 4, "6000");
    QFile::remove(root + QStringLiteral("MAROLIND.FDB"));
    QFile::copy(working, root + QStringLiteral("MAROLIND.FDB"));
    writeFile(root + QStringLiteral("Sitzung.txt"), "2026\n");
    writeFile(root + QStringLiteral("Jahr.txt"), "2025\n2026\n");
    QTemporaryDir out;
    const BackupOutcome b = writeBackup(root, out.path(), QDateTime::currentDateTime());
    ASSERT_TRUE(b.ok) << b.first().toStdString();
    EXPECT_TRUE(archiveComment(b.archivePath).contains(QStringLiteral("Modus=Eingebettet")));

    // The server holds 2025 already; its 2026 folder is missing at first, then a clerk has 2025 open.
    const QString folder = serverFolder(QStringLiteral("drei"), {{"2025", makeDatabase(env, 9, "9")}});
    useServer(env, folder);
    QTemporaryDir serverRoot;
    writeFile(serverRoot.path() + QStringLiteral("/Jahr.txt"), "2025\n");
    // After a refused restore, this checks that the server's first year, its folder listing, and
    // the target root's year list and contents are all as before. A refusal must leave nothing
    // half done.
    auto unchanged = [&](const char* when) {
        EXPECT_EQ(onServer(folder, "2025"), before) << when;
        EXPECT_EQ(QDir(folder + QStringLiteral("/2025")).entryList(QDir::Files), QStringList{"MAROLIND.FDB"})
            << when;
        EXPECT_EQ(readFile(serverRoot.path() + QStringLiteral("/Jahr.txt")), QByteArray("2025\n")) << when;
        EXPECT_EQ(QDir(serverRoot.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("Jahr.txt")})
            << when;
    };
    // The second year has no folder on the server yet, so the restore is refused before anything
    // is written.
    RestoreOutcome r = restoreBackup(b.archivePath, serverRoot.path());
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(
        r.first().startsWith(QStringLiteral("Das Abrechnungsjahr 2026 kann auf dem Datenbankserver nicht "
                                            "wiederhergestellt werden")))
        << r.first().toStdString();
    unchanged("2026 folder missing");

    QDir().mkpath(folder + QStringLiteral("/2026"));
    {
        const QString conn = QStringLiteral("sachbearbeiter");
        // An open connection on the first year stands in for another workplace using it. The
        // restore runs while it is open, and the connection is closed only afterwards.
        openConnection(conn, site().params(folder + QStringLiteral("/2025/MAROLIND.FDB")));
        r = restoreBackup(b.archivePath, serverRoot.path());
        closeConnection(conn);
    }
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.first().contains(QStringLiteral("an einem anderen Arbeitsplatz geöffnet")))
        << r.first().toStdString();
    unchanged("2025 open elsewhere");
    // The probe shows the second year's database was not created either. A refusal for one year
    // writes no other year.
    EXPECT_EQ(engine::probeDatabase(site(), folder + QStringLiteral("/2026/MAROLIND.FDB")),
              engine::DatabaseState::Missing);

    r = restoreBackup(b.archivePath, serverRoot.path());
    ASSERT_TRUE(r.ok) << r.first().toStdString();
    EXPECT_EQ(onServer(folder, "2025"), y2025);
    EXPECT_EQ(onServer(folder, "2026"), y2026);
    // A data root of server mode takes no database file and no session from the archive.
    EXPECT_FALSE(QFile::exists(serverRoot.path() + QStringLiteral("/MAROLIND.FDB")));
    EXPECT_FALSE(QFile::exists(serverRoot.path() + QStringLiteral("/Sitzung.txt")));
    EXPECT_FALSE(QFile::exists(serverRoot.path() + QStringLiteral("/2025/MAROLIND.FDB")));
    // The server-mode root's year list gains the second year from the archive, while no database
    // file or session is placed there.
    EXPECT_EQ(readFile(serverRoot.path() + QStringLiteral("/Jahr.txt")), QByteArray("2025\n2026\n"));
}

TEST_F(ServerArchive, CommandLineBacksUpAndRestoresTheServerYearsAsTheWindowsDo) {
    test::TestEnv env;
    const Content y2025{5, 777.5};
    const QString folder = serverFolder(QStringLiteral("vier"), {{"2025", makeDatabase(env, 5, "777.5")}});
    writeFile(env.dataRoot() + QStringLiteral("Jahr.txt"), "2025\n2026\n");
    // Starts the program binary with the offscreen platform and the server address, folder and
    // password in its environment. It waits up to 120 seconds and returns the exit code, stdout
    // and stderr.
    auto run = [&](const QStringList& args) {
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        e.insert(QStringLiteral("MAROLIND_DATABASESERVER"),
                 QStringLiteral("%1/%2").arg(server->host()).arg(server->port()));
        e.insert(QStringLiteral("MAROLIND_DATABASESERVERPATH"), folder);
        e.insert(QStringLiteral("MAROLIND_DBPASSWORD"), server->password());
        p.setProcessEnvironment(e);
        p.start(QStringLiteral(LP_BINARY), QStringList{QStringLiteral("--data-root"), env.dataRoot()} + args);
        p.waitForFinished(120000);
        return std::tuple{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                          QString::fromUtf8(p.readAllStandardError())};
    };
    QTemporaryDir out;
    const auto [code, stdOut, stdErr] = run({QStringLiteral("--backup"), out.path()});
    ASSERT_EQ(code, 0) << stdErr.toStdString();
    const QStringList lines = stdOut.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A successful backup prints two lines: the archive path first, then the years left out
    // because they are not on the server.
    ASSERT_EQ(lines.size(), 2) << stdOut.toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("Nicht gesichert (nicht auf dem Datenbankserver): Jahr 2026"));
    EXPECT_TRUE(entryNames(lines[0]).contains(QStringLiteral("2025/MAROLIND.fbk")));
    // The database password passed in the environment must never be echoed to standard output.
    EXPECT_FALSE(stdOut.contains(server->password()));

    // The year is changed on the server, then the archive brings it back.
    {
        const QString conn = QStringLiteral("sachbearbeiter");
        openConnection(conn, site().params(folder + QStringLiteral("/2025/MAROLIND.FDB")));
        // Adding an employee makes the count 6 instead of the saved 5, so the restore can be shown
        // to bring back the archived state.
        execSql(QStringLiteral("INSERT INTO MITARBEITER DEFAULT VALUES"), {}, conn);
        closeConnection(conn);
    }
    EXPECT_EQ(onServer(folder, "2025").employees, 6);
    const auto [rcode, rOut, rErr] = run({QStringLiteral("--restore"), lines[0]});
    ASSERT_EQ(rcode, 0) << rErr.toStdString();
    // The restore prints one line per year of the archived year list, including the year that had
    // no database.
    EXPECT_TRUE(rOut.startsWith(QStringLiteral("Jahr 2025\nJahr 2026\n"))) << rOut.toStdString();
    EXPECT_EQ(onServer(folder, "2025"), y2025);
}

TEST_F(ServerArchive, EveryYearGoesInAnUnreadableOneIsNamedAndAnArchiveWithoutAYearIsRefused) {
    test::TestEnv env;
    const QString folder = serverFolder(QStringLiteral("fuenf"), {{"2025", makeDatabase(env, 2, "100")},
                                                                  {"2026", makeDatabase(env, 3, "200")}});
    // With no year list in the data root, the backup must fall back to every year in the server's
    // registry.
    QFile::remove(env.dataRoot() + QStringLiteral("Jahr.txt")); // a workstation without a year list
    auto runIn = [&](const QString& where, const QStringList& args) {
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The environment overload of useServer sets the server variables for the given folder, so
        // runIn can target folders other than the main one.
        useServer(e, where);
        p.setProcessEnvironment(e);
        p.start(QStringLiteral(LP_BINARY), QStringList{QStringLiteral("--data-root"), env.dataRoot()} + args);
        p.waitForFinished(120000);
        return std::tuple{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                          QString::fromUtf8(p.readAllStandardError())};
    };
    auto run = [&](const QStringList& args) { return runIn(folder, args); };

    // A workstation without a year list saves every year of the server's registry.
    QTemporaryDir all;
    const auto [allCode, allOut, allErr] = run({QStringLiteral("--backup"), all.path()});
    ASSERT_EQ(allCode, 0) << allErr.toStdString();
    // The archive path is the first line of stdout, so section 0 gives the archive whose entries
    // are checked.
    for (const char* year : {"2025/MAROLIND.fbk", "2026/MAROLIND.fbk"})
        EXPECT_TRUE(entryNames(allOut.section(QLatin1Char('\n'), 0, 0)).contains(QLatin1String(year)))
            << year;

    // Settings and PDFs alone are no backup: on a server without a year it is refused, nothing is left
    // behind.
    const QString empty = serverFolder(QStringLiteral("sechs"), {});
    // serverFolder with no years creates nothing, so the empty folder is made here. The server
    // then has a folder but no year database in it.
    QDir().mkpath(empty);
    QTemporaryDir none;
    const auto [refusedCode, refusedOut, refusedErr] =
        runIn(empty, {QStringLiteral("--backup"), none.path()});
    EXPECT_EQ(refusedCode, 1);
    EXPECT_TRUE(refusedErr.contains(QStringLiteral("keine Jahresdatenbank"))) << refusedErr.toStdString();
    // The refused backup leaves the output directory empty, with no partial archive.
    EXPECT_EQ(QDir(none.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

    // The command's year goes in although no list names it.
    QTemporaryDir one;
    const auto [code, out, err] =
        run({QStringLiteral("--backup"), one.path(), QStringLiteral("--year"), "2026"});
    ASSERT_EQ(code, 0) << err.toStdString();
    EXPECT_TRUE(
        entryNames(out.section(QLatin1Char('\n'), 0, 0)).contains(QStringLiteral("2026/MAROLIND.fbk")));

    // A year the server cannot read is named; the others are saved and the status tells of the gap.
    // (2024 is in the registry, its file is no database).
    writeFile(folder + QStringLiteral("/2024/MAROLIND.FDB"), QByteArray(65536, 'x'));
    {
        const QString conn = QStringLiteral("verzeichnis");
        openConnection(conn, site().params(folder + QStringLiteral("/JAHRE.FDB")));
        execSql(QStringLiteral("INSERT INTO JAHR (JAHR, DATEI) VALUES ('2024', 'MAROLIND.FDB')"), {}, conn);
        closeConnection(conn);
    }
    QTemporaryDir partial;
    const auto [pCode, pOut, pErr] = run({QStringLiteral("--backup"), partial.path()});
    // Exit code 1 reports the unreadable year, while the readable years are still written into the
    // archive.
    EXPECT_EQ(pCode, 1);
    EXPECT_TRUE(pErr.contains(QStringLiteral("Nicht gesichert (nicht lesbar): Jahr 2024")))
        << pErr.toStdString();
    const QStringList names = entryNames(pOut.section(QLatin1Char('\n'), 0, 0));
    EXPECT_TRUE(names.contains(QStringLiteral("2025/MAROLIND.fbk"))) << pOut.toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("2026/MAROLIND.fbk")));
    EXPECT_FALSE(names.contains(QStringLiteral("2024/MAROLIND.fbk")));
}
