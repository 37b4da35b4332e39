/*
 * Tests creating, opening and upgrading the database through TDatenbank. The cases cover seeding a
 * fresh data root, the saved creation script, upgrading older layouts, refusing broken postcode
 * lists and damaged or newer databases, choosing the client library, the script runner, query
 * indexes and numbered upgrade steps. Most tests follow one order: a TDatenbank is built on the
 * data module, FirebirdAbfragen picks the client library, then bringUp creates or opens and
 * upgrades the database. To stand for an older database, a test drops columns, tables, indexes or
 * SCHEMAVERSION, disconnects and runs bringUp again, then reads the outcome back through
 * scalarSql.
 */
#include "db/DatabaseSetup.h"
#include "TestEnv.h"
#include "db/SchemaVersion.h"
#include "db/ScriptRunner.h"

#include "db/uDBModule.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlResult>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ibase.h>
#include <memory>

using namespace lp;

namespace {
// Row count of one table. The name is pasted into the statement text, so only the tests' fixed
// table names are passed.
int count(const QString& table) {
    return scalarSql(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
}
// Gives 1 when the catalogue lists the column on that table and 0 when it does not. The upgrade
// tests use it to check that dropped columns come back; names are passed in upper case as the
// catalogue stores them.
int columnCount(const char* table, const char* field) {
    return scalarSql(
               QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ? AND "
                              "RDB$FIELD_NAME = ?"),
               {QLatin1String(table), QLatin1String(field)})
        .toInt();
}
// These tests are about creating and upgrading itself: each creates its database for real instead
// of taking the seeded copy the other tests get.
struct CreatedEnv : test::TestEnv {
    // Passing false keeps TestEnv from supplying the seeded database, so the body goes through the
    // full path: client library lookup, then creation in bringUp.
    CreatedEnv() : TestEnv(false) {
        TDatenbank d(&db());
        d.FirebirdAbfragen();
        d.bringUp();
    }
};
} // namespace

// The counts are exact so that seeding twice or seeding only part is caught, and the user tables
// must stay empty.
TEST(Datenbank, FreshDataRootGetsExactlyTheSeededRows) {
    CreatedEnv env;
    EXPECT_EQ(count("LOHNARTIKEL"), 21);
    EXPECT_EQ(count("LAZIFFERN"), 21);
    EXPECT_EQ(count("ZUSCHLAGVORLAGE"), 6);
    EXPECT_EQ(count("SOZIAL"), 1);
    EXPECT_EQ(count("APPSETTINGS"), 1);
    EXPECT_EQ(count("ORTTBL"), 4073);
    for (const char* t : {"MANDANTTBL", "MITARBEITER", "ANSTELLUNG", "BASIS", "ABZUG", "ZAHLAUFTRAG"})
        EXPECT_EQ(count(t), 0) << t;
    // The creation script is saved into the data root after a successful creation.
    EXPECT_TRUE(QFile::exists(env.dataRoot() + "Lohn.sql"));

    // Article rows keep their ids and columns; 1 and 2 have no STATUS.
    QSqlQuery q =
        execSql(QStringLiteral("SELECT LOHNARTIKEL_ID, LOHNART, TMPLOHNART, ART, PROZENT, AHVPFLICHT, "
                               "UVGPFLICHT, SORT, STATUS FROM LOHNARTIKEL ORDER BY LOHNARTIKEL_ID"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toString(), "AHV/IV/EO-Abzug");
    EXPECT_EQ(q.value(2).toString(), "AHV/IV/EO-Abzug");
    EXPECT_EQ(Decimal::fromVariant(q.value(4)), Decimal::parse("5.3").value());
    EXPECT_TRUE(q.value(8).isNull());
    // Twenty calls to next move from row 1 to row 21, and each must succeed, so at least 21 rows
    // exist in id order.
    for (int id = 2; id <= 21; ++id)
        ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 21);
    EXPECT_EQ(q.value(1).toString(), "Sonstige Abzüge");
    EXPECT_EQ(q.value(7).toInt(), 3);
    EXPECT_EQ(q.value(8).toString(), "1");

    EXPECT_EQ(scalarSql("SELECT ZIFFER FROM LAZIFFERN WHERE LAZIFFERN_ID = 17").toString(), "None");
    EXPECT_EQ(scalarSql("SELECT DATEIPATH FROM APPSETTINGS").toString(),
              "PDF-Dateien"); // moves with the root
    EXPECT_EQ(scalarSql("SELECT ORTSCHAFT FROM ORTTBL WHERE PLZ = '8001'").toString(), "Zürich");
    // The postcodes keep the list's order, numbered from 1.
    EXPECT_EQ(scalarSql("SELECT ORTSCHAFT FROM ORTTBL WHERE PLZ_ID = 1").toString(), "Lausanne 25");
    EXPECT_EQ(scalarSql("SELECT ORTSCHAFT FROM ORTTBL WHERE PLZ_ID = 4073").toString(), "Wildhaus");
    // Created without synchronous writes, finished with them.
    EXPECT_EQ(scalarSql("SELECT MON$FORCED_WRITES FROM MON$DATABASE").toInt(), 1);
    EXPECT_EQ(scalarSql("SELECT BEMERKUNGEN FROM ZUSCHLAGVORLAGE WHERE ZUSCHLAGVORLAGE_ID = 4").toString(),
              "Bei fünf Wochen");
}

// Reads the script saved in the data root, then calls creationScript directly to check quoting.
TEST(Datenbank, CreationScriptHasTheListedLines) {
    CreatedEnv env;
    QFile f(env.dataRoot() + "Lohn.sql");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The saved script holds no password: it goes into every backup.
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    // The saved file has exactly seven non-empty lines, so a PASSWORD line would make eight.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], "SET SQL DIALECT 3;");
    EXPECT_EQ(lines[1], "SET NAMES UTF8;");
    EXPECT_TRUE(lines[2].startsWith("SET CLIENTLIB '"));
    EXPECT_EQ(lines[3], "CREATE DATABASE '" + env.dataRoot() + "MAROLIND.FDB'");
    EXPECT_EQ(lines[4], "USER 'SYSDBA'");
    EXPECT_EQ(lines[5], "PAGE_SIZE 8192");
    EXPECT_EQ(lines[6], "SET TERM ^ ;");
    // The script must carry no read permission for group or others.
    EXPECT_EQ(f.permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());

    // Quotes in the path and the password are doubled, so the script says what it means.
    env.config().setValue("DbPassword", "a\"b'c");
    // The TDatenbank is built after the password is set, so creationScript writes the password
    // that contains quotes.
    TDatenbank d(&env.db());
    const QStringList quoted = d.creationScript("/home/o'brien/MAROLIND.FDB").split('\n');
    // Single quotes in the path are doubled inside the single-quoted string, and double quotes in
    // the password are doubled inside its double-quoted form. The saved file has no such password
    // line.
    EXPECT_EQ(quoted[3], "CREATE DATABASE '/home/o''brien/MAROLIND.FDB'");
    EXPECT_EQ(quoted[5], "PASSWORD \"a\"\"b'c\"");
}

// Drops columns and tables that bringUp must add back, and drops SCHEMAVERSION so the layout is
// probed rather than read. An employee row is inserted first to show that data survives.
TEST(Datenbank, OldLayoutIsUpgradedWithDataKept) {
    CreatedEnv env;
    execSql("INSERT INTO MITARBEITER (MITNAME1) VALUES ('Muster')");
    for (const char* sql : {"ALTER TABLE LOHNARTIKEL DROP FAVORITEN", "ALTER TABLE BASIS DROP LOHNINFO",
                            "ALTER TABLE ANSTELLUNG DROP GRUNDLOHN", "ALTER TABLE BASIS DROP GRUNDLOHN",
                            "ALTER TABLE BASIS DROP STDZULAGEN", "ALTER TABLE BASIS DROP MONATSABRECHNUNG",
                            "ALTER TABLE BASIS DROP STDZUSCHLAGSUMME", "DROP TABLE LOHNZUSCHLAG",
                            "DROP TABLE ZUSCHLAGVORLAGE", "DROP TABLE LAZIFFERN", "DROP TABLE APPSETTINGS",
                            "ALTER TABLE ZAHLAUFTRAG DROP MSGID", "ALTER TABLE ZAHLAUFTRAG DROP DATEI",
                            "ALTER TABLE ZAHLDETAIL DROP ANSTELLUNGID", "DROP TABLE SCHEMAVERSION"})
        execSql(QString::fromLatin1(sql));
    // Disconnects so bringUp opens the changed file anew, as a program start would.
    env.db().disconnect();

    TDatenbank d(&env.db());
    d.FirebirdAbfragen();
    d.bringUp();
    EXPECT_EQ(columnCount("LOHNARTIKEL", "FAVORITEN"), 1);
    EXPECT_EQ(columnCount("BASIS", "LOHNINFO"), 1);
    EXPECT_EQ(columnCount("ANSTELLUNG", "GRUNDLOHN"), 1);
    for (const char* f : {"GRUNDLOHN", "STDZULAGEN", "MONATSABRECHNUNG", "STDZUSCHLAGSUMME"})
        EXPECT_EQ(columnCount("BASIS", f), 1) << f;
    for (const auto& [table, field] : {std::pair{"ZAHLAUFTRAG", "MSGID"}, std::pair{"ZAHLAUFTRAG", "DATEI"},
                                       std::pair{"ZAHLDETAIL", "ANSTELLUNGID"}})
        EXPECT_EQ(columnCount(table, field), 1) << table << "." << field;
    const QStringList tables = env.db().tableNames();
    for (const char* t : {"LOHNZUSCHLAG", "ZUSCHLAGVORLAGE", "LAZIFFERN", "APPSETTINGS"})
        EXPECT_TRUE(tables.contains(QLatin1String(t))) << t;
    EXPECT_EQ(scalarSql("SELECT MITNAME1 FROM MITARBEITER").toString(), "Muster");
    EXPECT_EQ(count("LAZIFFERN"), 21);
    EXPECT_EQ(count("APPSETTINGS"), 1);
    EXPECT_EQ(count("ZUSCHLAGVORLAGE"), 6);
    EXPECT_EQ(count("LOHNARTIKEL"), 21); // an existing catalogue is not seeded twice
    // After the upgrade the stored layout number matches the program's, so the next start reads it
    // instead of probing.
    EXPECT_EQ(scalarSql("SELECT VERSION FROM SCHEMAVERSION").toInt(), programSchemaVersion());
}

// Only the postcode list is copied into an empty program folder. bringUp must fail on the first
// missing table script and leave neither the script file nor the database file behind.
TEST(Datenbank, FailedCreationLeavesNoMarkerAndNoDatabase) {
    test::TestEnv env(false);
    QTemporaryDir prog;
    // A program folder with the postcode list (read before anything is created) but without the
    // table scripts.
    ASSERT_TRUE(QFile::copy(env.programDir() + "Postleitzahlen.rtf", prog.path() + "/Postleitzahlen.rtf"));
    env.db().FVerzeichnis = prog.path() + '/';
    TDatenbank d(&env.db());
    d.FirebirdAbfragen();
    try {
        d.bringUp();
        FAIL() << "creation without table scripts must fail";
    } catch (const std::exception& e) {
        // The message names the table script that could not be found.
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("MitarbeiterTbl.sql"));
    }
    EXPECT_FALSE(QFile::exists(env.dataRoot() + "Lohn.sql"));
    EXPECT_FALSE(QFile::exists(env.dataRoot() + "MAROLIND.FDB"));
}

TEST(Datenbank, BrokenOrMissingPostcodeListIsNamedAndNothingIsCreated) {
    // A fixed seed makes the random bytes identical on every run.
    QByteArray noise(4096, '\0');
    QRandomGenerator gen(19);
    for (char& c : noise)
        c = char(gen.bounded(256));
    // Each case pairs the list's contents with the reason text the shown message must contain; for
    // a null list nothing is written to the list's path.
    const struct {
        const char* what;
        QByteArray list; // null: no list at all
        const char* reason;
    } cases[] = {
        {"missing", QByteArray(), "fehlt im Programmverzeichnis"},
        {"random bytes", noise, "Zeile 1 ist nicht"},
        {"postcode without place", "8001Zürich\r\n3000\r\n", "Zeile 2 ist nicht"},
        {"place before postcode", "8001Zürich\n\nBern 3000\n", "Zeile 3 ist nicht"},
        {"control character", "8001Zür\x1b[2Jich\n", "Zeile 1 ist nicht"},
        {"empty", "\n\n", "enthält keine Postleitzahlen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestEnv env(false);
        QTemporaryDir prog;
        test::copyShippedFiles(env.programDir(), prog.path(), {"Postleitzahlen.rtf"});
        const QString list = prog.path() + "/Postleitzahlen.rtf";
        if (!c.list.isNull()) {
            QFile f(list);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.list);
        }
        env.db().FVerzeichnis = prog.path() + '/';
        TDatenbank d(&env.db());
        d.FirebirdAbfragen();
        try {
            d.bringUp();
            ADD_FAILURE() << "the list must be refused";
        } catch (const std::exception& e) {
            // databaseFailureMessage turns the exception into the text shown to the user. It must
            // quote the list's path, give the reason and not name the database engine.
            const QString shown = databaseFailureMessage(env.dataRoot() + "MAROLIND.FDB", e);
            EXPECT_TRUE(shown.contains("\"" + list + "\"")) << shown.toStdString();
            EXPECT_TRUE(shown.contains(QString::fromUtf8(c.reason))) << shown.toStdString();
            EXPECT_FALSE(shown.contains("Firebird")) << shown.toStdString();
        }
        // The list is refused before any database exists, so no database file remains after any
        // case.
        EXPECT_FALSE(QFile::exists(env.dataRoot() + "MAROLIND.FDB"));
    }
}

// Junk stands where the database file belongs. Two attempts check that a refused open neither
// changes the file nor writes the creation script, even when retried.
TEST(Datenbank, DamagedWorkingFileIsReportedKeptAndNeverMarked) {
    test::TestEnv env(false);
    const QByteArray junk("this is not a database file at all\n");
    {
        QFile f(env.dataRoot() + "MAROLIND.FDB");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(junk);
    }
    TDatenbank d(&env.db());
    d.FirebirdAbfragen();
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            d.bringUp();
            FAIL() << "a file that is no database must not be accepted";
        } catch (const std::exception& e) {
            const QString msg = databaseFailureMessage(d.databasePath(), e);
            EXPECT_TRUE(msg.contains(d.databasePath())) << msg.toStdString();
            EXPECT_TRUE(msg.contains("Datensicherung")) << msg.toStdString(); // says what to do
        }
        EXPECT_FALSE(QFile::exists(env.dataRoot() + "Lohn.sql"));
    }
    QFile f(env.dataRoot() + "MAROLIND.FDB");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file's bytes are the same after both attempts.
    EXPECT_EQ(f.readAll(), junk);
}

// A catalogue with 4 of its 21 articles must make bringUp throw DatabaseUnusable with both counts
// in the message, instead of accepting it.
TEST(Datenbank, PartlySeededCatalogueIsAnErrorNotDone) {
    CreatedEnv env;
    // What an interrupted seeding of an older version left: 4 of the 21 wage articles.
    execSql("DELETE FROM LOHNARTIKEL WHERE LOHNARTIKEL_ID > 4");
    env.db().disconnect();
    // The script is removed so the test can check below that the refused run does not write it.
    QFile::remove(env.dataRoot() + "Lohn.sql");
    TDatenbank d(&env.db());
    try {
        d.bringUp();
        FAIL() << "a partly seeded catalogue must not pass";
    } catch (const DatabaseUnusable& e) {
        const QString msg = databaseFailureMessage(d.databasePath(), e);
        EXPECT_TRUE(msg.contains("LOHNARTIKEL enthält 4 statt 21")) << msg.toStdString();
    }
    EXPECT_FALSE(QFile::exists(env.dataRoot() + "Lohn.sql"));
}

// A leftover .neu file must not block creation: after bringUp it is gone, the final database holds
// the seeded articles, and group and others cannot read it.
TEST(Datenbank, LeftoverOfAnInterruptedCreationIsReplacedByACompleteDatabase) {
    test::TestEnv env(false);
    {
        QFile f(env.dataRoot() + "MAROLIND.FDB.neu");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half a database");
    }
    TDatenbank d(&env.db());
    d.FirebirdAbfragen();
    d.bringUp();
    EXPECT_FALSE(QFile::exists(env.dataRoot() + "MAROLIND.FDB.neu"));
    EXPECT_EQ(count("LOHNARTIKEL"), 21);
    EXPECT_EQ(QFile(env.dataRoot() + "MAROLIND.FDB").permissions() & (QFile::ReadOther | QFile::ReadGroup),
              QFile::Permissions());
}

// The data root holds a quote and two blanks, and the password holds both quote kinds. Any
// unquoted use would break creation or show the password.
TEST(Datenbank, DataRootWithQuotesAndBlanksWorksAndNoPasswordLeaks) {
    test::TestEnv env(false);
    const QString secret = "Ge'heim\"9x";
    env.config().setValue("DbPassword", secret);
    const QString root = env.dataRoot() + "o'brien  data/";
    {
        // A separate module on the unusual root is used instead of env.db(), so every path comes
        // from that root. Its scope ends before the log is read.
        TDBModule module(root, env.programDir());
        module.DataModuleCreate();
        TDatenbank d(&module);
        d.FirebirdAbfragen();
        ASSERT_NO_THROW(d.bringUp());
        EXPECT_EQ(count("LOHNARTIKEL"), 21);
        EXPECT_EQ(scalarSql("SELECT DATEIPATH FROM APPSETTINGS").toString(), "PDF-Dateien");
        QFile script(root + "Lohn.sql");
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        // 9x is the password's tail, so checking it alone finds the password in any quoted form.
        EXPECT_FALSE(script.readAll().contains("9x"));
        module.disconnect();

        // A creation that fails at CREATE DATABASE: neither the error nor the log shows the password.
        QFile::remove(root + "MAROLIND.FDB");
        QFile::remove(root + "Lohn.sql");
        // A non-empty folder at the .neu path is in the way of the file that creation writes, so
        // creation fails.
        QDir().mkpath(root + "MAROLIND.FDB.neu/blocker");
        try {
            d.bringUp();
            FAIL() << "creation over a folder must fail";
        } catch (const std::exception& e) {
            const QString msg = databaseFailureMessage(d.databasePath(), e);
            EXPECT_FALSE(msg.contains(secret)) << msg.toStdString();
            EXPECT_FALSE(msg.contains("CREATE DATABASE")) << msg.toStdString(); // reason, not SQL text
        }
    }
    // The log keeps the statement but neither the plain nor the quote-doubled password. Group and
    // others may not read it, and others may not write it.
    QFile log(root + "lohnprogramm.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains("CREATE DATABASE")); // the statement is kept for the administrator
    EXPECT_FALSE(text.contains("Ge'heim")) << text.toStdString();
    EXPECT_FALSE(text.contains("Ge''heim")) << text.toStdString();
    EXPECT_EQ(log.permissions() & (QFile::ReadOther | QFile::ReadGroup | QFile::WriteOther),
              QFile::Permissions());
}

// Candidates are read in their listed order and the last one that exists is kept, so b wins over a
// and missing names are skipped. When none exists, Firebird is left empty.
TEST(Datenbank, ClientLibraryLastExistingCandidateWins) {
    test::TestEnv env(false);
    QTemporaryDir dir;
    const QString a = dir.path() + "/a.so", b = dir.path() + "/b.so";
    for (const QString& p : {a, b}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    env.config().setValue("FirebirdClientCandidates",
                          a + ";" + dir.path() + "/missing.so;" + b + ";" + dir.path() + "/missing2.so");
    TDatenbank d(&env.db());
    d.FirebirdAbfragen();
    EXPECT_EQ(env.db().Firebird, b);
    env.config().setValue("FirebirdClientCandidates", dir.path() + "/none.so");
    d.FirebirdAbfragen();
    EXPECT_TRUE(env.db().Firebird.isEmpty());
}

// The second statement has a misspelled keyword. The ScriptError must carry the file, the failing
// statement and a non-empty message, and the first table must not be committed.
TEST(ScriptRunner, ErrorNamesFileStatementAndMessage) {
    test::TestEnv env;
    QTemporaryDir dir;
    const QString path = dir.path() + "/Bad.sql";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("CREATE TABLE OK1 (A INTEGER);\nCREATE TABEL BROKEN (A INTEGER);\nCOMMIT;\n");
    }
    try {
        env.db().executeScript(path);
        FAIL();
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.file, path);
        EXPECT_TRUE(e.statement.contains("CREATE TABEL BROKEN"));
        EXPECT_FALSE(e.message.isEmpty());
    }
    // Nothing of the failed script was committed.
    EXPECT_FALSE(env.db().tableNames().contains("OK1"));
}

// Semicolons inside quotes and comments do not split statements. SET TERM switches the terminator
// to ^ so the procedure keeps its inner semicolon, and neither the SET TERM lines nor the comments
// are returned.
TEST(ScriptRunner, SplitsOnTerminatorsOutsideQuotesAndComments) {
    const QStringList s = ScriptRunner::splitStatements(
        "/* head; */ INSERT INTO T VALUES ('a;b');\n-- c;\nSET TERM ^ ;\nCREATE PROCEDURE P AS BEGIN "
        "EXIT; END^\nSET TERM ; ^\nCOMMIT;");
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(s[0], "INSERT INTO T VALUES ('a;b')");
    EXPECT_EQ(s[1], "CREATE PROCEDURE P AS BEGIN EXIT; END");
    EXPECT_EQ(s[2], "COMMIT");
}

namespace {
// Index name -> "TABLE(COL1,COL2)" of the query indexes present in the catalogue.
QMap<QString, QString> queryIndexesInCatalogue() {
    QMap<QString, QString> out;
    QSqlQuery q = execSql(QStringLiteral(
        "SELECT TRIM(I.RDB$INDEX_NAME), TRIM(I.RDB$RELATION_NAME), TRIM(S.RDB$FIELD_NAME) FROM RDB$INDICES I "
        "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME WHERE I.RDB$INDEX_NAME STARTING "
        "WITH 'IX_' ORDER BY I.RDB$INDEX_NAME, S.RDB$FIELD_POSITION"));
    // Rows come ordered by index and field position, so each index's columns are appended in key
    // order. The first column opens the entry with the table name, and the closing parenthesis is
    // added once all rows are read.
    while (q.next()) {
        QString& v = out[q.value(0).toString()];
        v = v.isEmpty() ? q.value(1).toString() + '(' + q.value(2).toString()
                        : v + ',' + q.value(2).toString();
    }
    for (QString& v : out)
        v += ')';
    return out;
}
// The engine's access plan of a statement.
QString planOf(const char* sql) {
    QSqlQuery q(connection());
    if (!q.prepare(QString::fromLatin1(sql)))
        return q.lastError().text();
    // Takes the prepared statement's handle from the Qt driver's result so the client API can be
    // asked for its plan.
    isc_stmt_handle stmt = *static_cast<const isc_stmt_handle*>(q.result()->handle().constData());
    ISC_STATUS_ARRAY status{};
    const char item = isc_info_sql_get_plan;
    char buf[2048] = {};
    // The reply starts with the item code, followed by a two-byte little-endian length and the
    // plan text. Any other first byte means no plan came back.
    if (isc_dsql_sql_info(status, &stmt, 1, &item, sizeof buf, buf) || buf[0] != isc_info_sql_get_plan)
        return QStringLiteral("no plan");
    const int len = isc_vax_integer(buf + 1, 2);
    return QString::fromLatin1(buf + 3, len);
}
// Builds the same TABLE(COL1,COL2) form from the program's list, with blanks removed from the
// columns, so the two maps compare directly.
QMap<QString, QString> expectedQueryIndexes() {
    QMap<QString, QString> out;
    for (const auto& ix : TDatenbank::queryIndexes())
        out[ix.name] =
            QString::fromLatin1(ix.table) + '(' + QString::fromLatin1(ix.columns).remove(' ') + ')';
    return out;
}
} // namespace

// Checks the indexes of a new database and that each month query's plan uses its index. Then,
// after the indexes and SCHEMAVERSION are dropped, bringUp must add them back once with data kept,
// and a further start must change nothing.
TEST(Datenbank, QueryIndexesComeWithNewDatabasesAndAreAddedOnceToOldOnes) {
    CreatedEnv env;
    EXPECT_EQ(queryIndexesInCatalogue(), expectedQueryIndexes());
    // The month queries find their rows through an index instead of reading the whole table.
    const std::pair<const char*, const char*> plans[] = {
        {"SELECT * FROM ABZUG WHERE ABZUG.MONATSCODE = ? AND ABZUG.BASISID = ? ORDER BY LOHNARTIKELID",
         "IX_ABZUG_BASISID"},
        {"SELECT * FROM STUNDEN WHERE STUNDEN.MONATSCODE = ? AND STUNDEN.BASISID = ?", "IX_STUNDEN_BASISID"},
        {"DELETE FROM BASISDETAIL WHERE MONATSCODE = ? AND BASISID = ?", "IX_BASISDETAIL_BASISID"},
        {"SELECT * FROM LOHNZUSCHLAG WHERE BASISID = ?", "IX_LOHNZUSCHLAG_BASISID"},
        {"SELECT * FROM ANSTELLUNGDETAIL WHERE ANSTELLUNGDETAILID = ? AND YAER = ? ORDER BY DATUM",
         "IX_ANSTELLUNGDETAIL_JAHR"},
        {"SELECT * FROM ABZUGVORLAGE WHERE MITARBEITERID = ? ORDER BY ABZUGVORLAGE_ID",
         "IX_ABZUGVORLAGE_MITARBEITERID"},
        {"SELECT * FROM ZAHLDETAIL WHERE ZAHLAUFTRAGID = ?", "IX_ZAHLDETAIL_ZAHLAUFTRAGID"},
    };
    for (const auto& [sql, index] : plans)
        EXPECT_TRUE(planOf(sql).contains(QLatin1String(index))) << sql << "\n" << planOf(sql).toStdString();

    // A row inserted before the indexes are dropped must survive the upgrade.
    execSql("INSERT INTO ABZUG (BASISID, MONATSCODE, BETRAG) VALUES (7, 3, 12.5)");
    for (const auto& ix : TDatenbank::queryIndexes())
        execSql(QStringLiteral("DROP INDEX %1").arg(QLatin1String(ix.name)));
    execSql("DROP TABLE SCHEMAVERSION"); // a database from before numbered layouts
    // Confirms the first query no longer uses its index, so the later check shows that the upgrade
    // restored it.
    EXPECT_FALSE(planOf(plans[0].first).contains(QLatin1String(plans[0].second)));
    env.db().disconnect();
    ASSERT_TRUE(QFile::exists(env.dataRoot() + "MAROLIND.FDB"));

    TDatenbank d(&env.db());
    d.FirebirdAbfragen();
    d.bringUp();
    EXPECT_EQ(queryIndexesInCatalogue(), expectedQueryIndexes());
    EXPECT_EQ(scalarSql("SELECT BETRAG FROM ABZUG WHERE BASISID = 7").toDouble(), 12.5);

    // Opening again changes nothing and fails nowhere.
    env.db().disconnect();
    TDatenbank again(&env.db());
    again.FirebirdAbfragen();
    EXPECT_NO_THROW(again.bringUp());
    EXPECT_EQ(queryIndexesInCatalogue(), expectedQueryIndexes());
}

// Each case stores a PDF folder and a script with a password, drops SCHEMAVERSION and reopens.
// Paths inside the data root become relative without a trailing slash. Paths outside it, including
// one leaving through .., and paths that are already relative stay as they are.
TEST(Datenbank, UpgradeDropsThePasswordFromTheScriptAndMakesThePdfFolderRelative) {
    CreatedEnv env;
    struct Case {
        QString stored, expected;
    };
    const Case cases[] = {
        {env.dataRoot() + "PDF-Dateien", "PDF-Dateien"},
        {env.dataRoot() + "Ausgabe/Lohn/", "Ausgabe/Lohn"},
        {"/srv/pdf", "/srv/pdf"}, // outside the data root: the user's choice
        {env.dataRoot() + "../anderswo", env.dataRoot() + "../anderswo"},
        {"PDF-Dateien", "PDF-Dateien"},
    };
    for (const Case& c : cases) {
        // The folder is stored before SCHEMAVERSION is dropped, so bringUp takes the upgrade path
        // that rewrites it.
        execSql("UPDATE APPSETTINGS SET DATEIPATH = ?", {c.stored});
        execSql("DROP TABLE SCHEMAVERSION"); // a database from before numbered layouts
        env.db().disconnect();
        // A script as earlier versions wrote it, with the password.
        {
            QFile f(env.dataRoot() + "Lohn.sql");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("CREATE DATABASE 'x'\nUSER 'SYSDBA'\nPASSWORD \"masterke\"\n");
        }
        TDatenbank d(&env.db());
        // No FirebirdAbfragen here: the client library chosen when CreatedEnv was built stays set
        // on the module.
        d.bringUp();
        EXPECT_EQ(scalarSql("SELECT DATEIPATH FROM APPSETTINGS").toString(), c.expected)
            << c.stored.toStdString();
        QFile f(env.dataRoot() + "Lohn.sql");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray script = f.readAll();
        // The rewritten script has no PASSWORD line but still holds the creation statement.
        EXPECT_FALSE(script.contains("PASSWORD"));
        EXPECT_TRUE(script.contains("CREATE DATABASE"));
    }
}

// Builds an older layout without the unique month constraint and without the transfer sequence,
// with one employment that has month code 3 twice.
TEST(Datenbank, OlderDatabaseGetsTheOneMonthConstraintUnlessMonthsAreDoubled) {
    test::TestEnv env;
    execSql("INSERT INTO MITARBEITER (MITNAME1) VALUES ('Hans Doppel')");
    execSql(
        "INSERT INTO ANSTELLUNG (MITARBEITERID, YAER) SELECT MAX(MITARBEITER_ID), '2026' FROM MITARBEITER");
    const QVariant a = scalarSql("SELECT MAX(ANSTELLUNG_ID) FROM ANSTELLUNG");
    // An older layout: neither the constraint nor the transfer number sequence, numbers given up to 41.
    execSql("ALTER TABLE BASIS DROP CONSTRAINT UQ_BASIS_MONAT");
    execSql("DROP SEQUENCE GEN_ZAHLDETAIL_DSINC");
    execSql("DROP TABLE SCHEMAVERSION");
    execSql("INSERT INTO ZAHLDETAIL (ZAHLAUFTRAGID, DSINC) VALUES (1, 41)");
    // Of codes 3, 3 and 4, only 3 is doubled.
    for (int code : {3, 3, 4})
        execSql("INSERT INTO BASIS (ANSTELLUNGID, MONAT, MONATSCODE) VALUES (?, 'X', ?)", {a, code});
    const auto constraints = [] {
        return scalarSql("SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = "
                         "'UQ_BASIS_MONAT'")
            .toInt();
    };
    // Reopens as a program start would and returns the TDatenbank so its notes can be read.
    const auto open = [&env] {
        env.db().disconnect();
        auto d = std::make_unique<TDatenbank>(&env.db());
        d->FirebirdAbfragen();
        d->bringUp();
        return d;
    };

    // Doubled months: the database opens, names them and stays without the constraint.
    auto d = open();
    EXPECT_TRUE(env.db().connected());
    // One note for the one doubled month. It names the employee and the month with its count, but
    // not the single month 4.
    ASSERT_EQ(d->notes().size(), 1);
    EXPECT_TRUE(d->notes()[0].contains("Hans Doppel")) << d->notes()[0].toStdString();
    EXPECT_TRUE(d->notes()[0].contains(QStringLiteral("MÄRZ: 2-mal"))) << d->notes()[0].toStdString();
    EXPECT_FALSE(d->notes()[0].contains("APRIL"));
    EXPECT_EQ(constraints(), 0);
    // The sequence continues above the numbers already given.
    EXPECT_EQ(env.db().nextTransferSequence(), 42);

    // Once the clerk removed the doubled month the next start adds the constraint, which holds.
    execSql("DELETE FROM BASIS WHERE BASIS_ID = (SELECT MAX(BASIS_ID) FROM BASIS WHERE MONATSCODE = 3)");
    d = open();
    EXPECT_TRUE(d->notes().isEmpty());
    EXPECT_EQ(constraints(), 1);
    // With the constraint in place, a second month code 4 for the same employment is refused.
    EXPECT_THROW(execSql("INSERT INTO BASIS (ANSTELLUNGID, MONAT, MONATSCODE) VALUES (?, 'X', 4)", {a}),
                 DbError);
    // The sequence continues from 42, so the next value is 43.
    EXPECT_EQ(env.db().nextTransferSequence(), 43);
}

namespace {
// The layout number stored in the single SCHEMAVERSION row.
int storedLayout() {
    return scalarSql("SELECT VERSION FROM SCHEMAVERSION").toInt();
}
bool hasIndex(const char* name) {
    return scalarSql("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = ?", {QLatin1String(name)})
               .toInt() > 0;
}
} // namespace

// With a current layout number, DBModify needs one round trip and leaves a dropped index missing.
// With no SCHEMAVERSION table or an empty one, it probes, restores the index and writes a single
// row with the program's number.
TEST(Datenbank, StartReadsTheLayoutNumberAndProbesOnlyDatabasesWithoutOne) {
    CreatedEnv env;
    EXPECT_EQ(storedLayout(), programSchemaVersion());
    // A current database: one statement, nothing probed (a missing index stays missing).
    execSql("DROP INDEX IX_ABZUG_BASISID");
    {
        TDatenbank d(&env.db());
        const long long before = sqlRoundTrips();
        d.DBModify();
        EXPECT_EQ(sqlRoundTrips() - before, 1);
    }
    EXPECT_FALSE(hasIndex("IX_ABZUG_BASISID"));

    // Without a number (from before numbers, or numbering interrupted before its row): probed once.
    for (const char* older : {"DROP TABLE SCHEMAVERSION", "DELETE FROM SCHEMAVERSION"}) {
        SCOPED_TRACE(older);
        execSql("DROP INDEX IX_STUNDEN_BASISID");
        execSql(QString::fromLatin1(older));
        env.db().disconnect();
        TDatenbank d(&env.db());
        d.bringUp();
        EXPECT_TRUE(hasIndex("IX_STUNDEN_BASISID"));
        EXPECT_EQ(count("SCHEMAVERSION"), 1);
        EXPECT_EQ(storedLayout(), programSchemaVersion());
    }
}

// A stored number one above the program's: bringUp throws DatabaseUnusable naming the file and
// leaves the module disconnected. The unchanged number and the still-missing index show that
// nothing was altered.
TEST(Datenbank, DatabaseOfANewerProgramIsRefusedAndLeftAlone) {
    CreatedEnv env;
    execSql("DROP INDEX IX_ABZUG_BASISID");
    execSql("UPDATE SCHEMAVERSION SET VERSION = ?", {programSchemaVersion() + 1});
    env.db().disconnect();
    TDatenbank d(&env.db());
    try {
        d.bringUp();
        FAIL() << "a newer database was opened";
    } catch (const DatabaseUnusable& e) {
        const QString text = QString::fromUtf8(e.what());
        EXPECT_TRUE(text.contains("neueren Programmversion")) << e.what();
        EXPECT_TRUE(text.contains("MAROLIND.FDB")) << e.what();
    }
    EXPECT_FALSE(env.db().connected());
    // Connects directly so the database can be read after the refusal.
    env.db().connect();
    EXPECT_EQ(storedLayout(), programSchemaVersion() + 1);
    EXPECT_FALSE(hasIndex("IX_ABZUG_BASISID"));
}

// Appends test steps numbered after the program's real steps and runs them through runUpgradeSteps
// from the current layout.
TEST(Datenbank, EachUpgradeStepCommitsWithItsNumberAndAFailedOneIsRolledBack) {
    CreatedEnv env;
    const int from = storedLayout();
    int reconnects = 0;
    const auto count = [] { return scalarSql("SELECT COUNT(*) FROM LP_STEP").toInt(); };
    // from + 1 creates a test table, and the two steps numbered from + 2 stand in turn for the
    // failing and the working version.
    const UpgradeStep makeTable{from + 1, [](TDBModule&) { execSql("CREATE TABLE LP_STEP (X INTEGER)"); }};
    const UpgradeStep failing{from + 2, [](TDBModule&) {
                                  execSql("INSERT INTO LP_STEP (X) VALUES (1)");
                                  throw DbError("Schritt misslungen");
                              }};
    const UpgradeStep filling{from + 2, [](TDBModule&) { execSql("INSERT INTO LP_STEP (X) VALUES (1)"); }};
    // Steps are numbered from layout 1 on; the test's steps follow whatever the program has.
    std::vector<UpgradeStep> steps = upgradeSteps();

    steps.push_back(makeTable);
    steps.push_back(failing);
    // The first step commits with its number, while the failing one rolls back its insert and its
    // error passes through. The callback has run once.
    EXPECT_THROW(runUpgradeSteps(env.db(), from, steps, [&] { ++reconnects; }), DbError);
    EXPECT_EQ(storedLayout(), from + 1);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(reconnects, 1);

    // The next start resumes at the failed step; a finished layout runs nothing again.
    steps.back() = filling;
    // Resuming runs only the step numbered from + 2 and raises the callback count to 2. The second
    // call finds nothing to do and leaves the count unchanged.
    runUpgradeSteps(env.db(), storedLayout(), steps, [&] { ++reconnects; });
    runUpgradeSteps(env.db(), storedLayout(), steps, [&] { ++reconnects; });
    EXPECT_EQ(storedLayout(), from + 2);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(reconnects, 2);

    // A gap in the numbers would skip a step on some databases: nothing runs.
    steps.push_back(UpgradeStep{from + 3, filling.apply});
    steps.push_back(UpgradeStep{from + 5, filling.apply});
    EXPECT_THROW(runUpgradeSteps(env.db(), from + 2, steps, [] {}), std::logic_error);
    EXPECT_EQ(count(), 1);
}
