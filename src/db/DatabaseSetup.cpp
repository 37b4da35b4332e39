/*
 * Brings the payroll database into use: it creates the database when missing, upgrades an existing
 * one to the current layout and fills its fixed rows. The database is either the embedded working
 * file in the data root or a year database on a server. TDatenbank drives a TDBModule and sets its
 * connection parameters before each connect. bringUp and bringUpServerYear both end in
 * connectAndUpgrade, which runs DBModify and then TabellenStart. A new embedded file is built
 * under a temporary name and renamed into place only when complete; only then is Lohn.sql written.
 */
#include "db/DatabaseSetup.h"

#include "db/DatabaseFile.h"
#include "db/EngineAttachment.h"

#include "core/Log.h"
#include "core/MonthKeys.h"
#include "core/PrivateFile.h"
#include "db/Change.h"
#include "db/Config.h"
#include "db/Context.h"
#include "db/DatabaseAddress.h"
#include "db/EmployerQueries.h"
#include "db/SchemaVersion.h"
#include "db/ScriptRunner.h"
#include "db/YearRegistry.h"
#include "db/uDBModule.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lp {

namespace {

// A default route on a non-loopback interface counts as online.
class RouteNetworkState : public NetworkState {
public:
    // Reads the kernel routing table and skips its first line, the header. A row counts when it
    // has more than two fields, its interface is not lo and its destination field is the default
    // route's. A table that cannot be read means offline.
    bool online() const override {
        QFile f(QStringLiteral("/proc/net/route"));
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const QStringList lines = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'));
        for (int i = 1; i < lines.size(); ++i) {
            const QStringList c = lines[i].split(QLatin1Char('\t'), Qt::SkipEmptyParts);
            if (c.size() > 2 && c[0] != QLatin1String("lo") && c[1] == QLatin1String("00000000"))
                return true;
        }
        return false;
    }
};
// networkState uses this probe unless setNetworkState has installed another; setting null brings
// it back.
RouteNetworkState g_realNetwork;
NetworkState* g_network = nullptr;

// Flushes a finished file to disk before it is renamed into place.
void syncFile(const QString& path) {
    // A path that cannot be opened is skipped, and fsync's result is not checked. Directories open
    // this way too, which createDatabase uses for the data root.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// One wage article to seed. Only name is translated for a new year; art, prozent, ahv and uvg go
// into ART, PROZENT, AHVPFLICHT and UVGPFLICHT as written, and sort goes into SORT.
struct ArticleSeed {
    const char* name;
    const char* art;
    const char* prozent;
    const char* ahv;
    const char* uvg;
    int sort;
};

// Order matters: the entry at index i belongs to the entries at the same index in kArticleAccounts
// and kZiffern. It becomes posting key LA(i+1), and checkSeeded expects exactly these 21 as
// articles 1 to 21.
const ArticleSeed kArticles[21] = {
    {QT_TRANSLATE_NOOP("DatabaseSetup", "AHV/IV/EO-Abzug"), "Abzug", "5.3", "Automatic", "Automatic", 2},
    {QT_TRANSLATE_NOOP("DatabaseSetup", "ALV-Abzug"), "Abzug", "1.1", "Automatic", "Automatic", 2},
    {QT_TRANSLATE_NOOP("DatabaseSetup", "NBUV-Abzug"), "Abzug", "0", "Automatic", "Automatic", 2},
    {QT_TRANSLATE_NOOP("DatabaseSetup", "BVG-Abzug"), "Abzug", "0", "Automatic", "Automatic", 2},
    {QT_TRANSLATE_NOOP("DatabaseSetup", "Verpflegung, Unterkunft"), "Zulage", "0", "Ja", "Ja", 1},
    {QT_TRANSLATE_NOOP("DatabaseSetup", "Privatanteil Fahrzeug"), "Zulage", "0", "Ja", "Ja", 1},
    {QT_TRANSLATE_NOOP("DatabaseSetup", "Kinderzulagen"), "Zulage", "0", "Nein", "Nein", 1},
    {QT_TRANSLATE_NOOP("DatabaseSetup", "Familienzulagen"), "Zulage", "0", "Nein", "Nein", 1},
    {QT_TRANSLATE_NOOP("DatabaseSetup", "Mutterschaftsentschädigung"), "Zulage", "0", "Ja", "Nein", 1},
    {QT_TRANSLATE_NOOP("DatabaseSetup", "EO-Taggeld"), "Zulage", "0", "Ja", "Nein", 1},
    {QT_TRANSLATE_NOOP("DatabaseSetup", "Kranken-Taggeld"), "Zulage", "0", "Nein", "Nein", 1},
    {QT_TRANSLATE_NOOP("DatabaseSetup", "Unfall-Taggeld"), "Zulage", "0", "Nein", "Nein", 1},
    {QT_TRANSLATE_NOOP("DatabaseSetup", "13. Monatslohn"), "Zulage", "0", "Ja", "Ja", 1},
    {QT_TRANSLATE_NOOP("DatabaseSetup", "Kranken-Taggeld-Abzug"), "Abzug", "0", "Nein", "Nein", 2},
    {QT_TRANSLATE_NOOP("DatabaseSetup", "VRM (Vorruhestandsmodell)"), "Abzug", "0", "Nein", "Nein", 2},
    {QT_TRANSLATE_NOOP("DatabaseSetup", "Quellensteuer"), "Abzug", "0", "Nein", "Nein", 3},
    {QT_TRANSLATE_NOOP("DatabaseSetup", "Berufsbeitrag"), "Abzug", "0", "Nein", "Nein", 3},
    {QT_TRANSLATE_NOOP("DatabaseSetup", "Fahrspesen"), "Zulage", "0", "Nein", "Nein", 3},
    {QT_TRANSLATE_NOOP("DatabaseSetup", "Reisespesen"), "Zulage", "0", "Nein", "Nein", 3},
    {QT_TRANSLATE_NOOP("DatabaseSetup", "Solidaritätsbeitrag GAV"), "Abzug", "0", "Nein", "Nein", 3},
    {QT_TRANSLATE_NOOP("DatabaseSetup", "Sonstige Abzüge"), "Abzug", "0", "Nein", "Nein", 3},
};

// Posting plan of a new year: account and counter account of each wage article (index 0 is article
// 1), the Swiss SME chart's numbers; 1091 is the salary clearing account the payout runs through.
struct PostingSeed {
    const char* konto;
    const char* gegenkonto;
};
// Must keep 21 entries in the order of kArticles, because seedPostingPlan reads both tables by the
// same index.
const PostingSeed kArticleAccounts[21] = {
    {"2270", "1091"}, {"2270", "1091"}, {"2272", "1091"}, {"2274", "1091"}, {"5000", "3710"},
    {"5000", "3710"}, {"2271", "1091"}, {"2271", "1091"}, {"2270", "1091"}, {"2270", "1091"},
    {"2273", "1091"}, {"2272", "1091"}, {"5000", "1091"}, {"2273", "1091"}, {"2274", "1091"},
    {"2279", "1091"}, {"2278", "1091"}, {"5820", "1091"}, {"5830", "1091"}, {"2278", "1091"},
    {"2278", "1091"}};
// Employer contributions in the order of employerKinds(): expense, insurer's liability.
const PostingSeed kEmployerAccounts[kEmployerKinds] = {{"5700", "2270"}, {"5700", "2270"}, {"5710", "2271"},
                                                       {"5700", "2270"}, {"5730", "2272"}, {"5740", "2273"},
                                                       {"5720", "2274"}};

// Certificate box of each wage article in the order of kArticles; "None" puts an article in no
// box. Each value goes into both ZIFFER and TMPZIFFER, and the second keeps the standard that
// DBModify compares against.
const char* const kZiffern[21] = {
    "Ziffer 9.0", "Ziffer 9.0",  "Ziffer 9.0", "Ziffer 10.1",   "Ziffer 2.1",    "Ziffer 2.2", "Ziffer 2.3",
    "Ziffer 2.3", "Ziffer 3.0",  "Ziffer 3.0", "Ziffer 3.0",    "Ziffer 3.0",    "Ziffer 1.0", "Ziffer 9.0",
    "Ziffer 9.0", "Ziffer 12.0", "None",       "Ziffer 13.2.2", "Ziffer 13.1.1", "None",       "None"};

// Deductions after the net wage that older databases put into box 13 (row, former standard).
struct FormerBox {
    // Position of the row in LAZIFFERN ordered by id, counted from 1 as the ROWS clause counts.
    int row;
    const char* ziffer;
};
// Rows 17, 20 and 21 are Berufsbeitrag, Solidaritätsbeitrag GAV and Sonstige Abzüge in kArticles,
// and each of them is "None" in kZiffern.
const FormerBox kFormerDeductionBoxes[3] = {
    {17, "Ziffer 13.1.2"}, {20, "Ziffer 13.1.2"}, {21, "Ziffer 13.2.3"}};

// remark may be null, and BEMERKUNGEN is then left unset.
struct SupplementSeed {
    const char* text;
    const char* prozent;
    const char* remark;
};
// The holiday supplements keep their German text in every year: the payroll finds them by it.
const SupplementSeed kSupplements[6] = {
    {QT_TRANSLATE_NOOP("DatabaseSetup", "+ Anteil 13. Monatslohn"), "8.33", nullptr},
    {QT_TRANSLATE_NOOP("DatabaseSetup", "+ Anteil 13./14. Monatslohn"), "16.67", nullptr},
    {"+ Ferienentschädigung", "8.33", QT_TRANSLATE_NOOP("DatabaseSetup", "Bei vier Wochen")},
    {"+ Ferienentschädigung", "10.65", QT_TRANSLATE_NOOP("DatabaseSetup", "Bei fünf Wochen")},
    {"+ Ferienentschädigung", "13.04", QT_TRANSLATE_NOOP("DatabaseSetup", "Bei sechs Wochen")},
    {"+ Feiertagsentschädigung", "3", nullptr},
};

// A new year is seeded in the language of the run that creates it; tables added to an existing year
// (always an older, German one) get the German texts of its other rows.
QString seedText(const char* text, bool creating) {
    // QT_TRANSLATE_NOOP only marks the texts for extraction; they are translated here at run time,
    // so the mark and this call must both use the context "DatabaseSetup".
    return creating ? QCoreApplication::translate("DatabaseSetup", text) : QString::fromUtf8(text);
}

void reopen(Dataset* q, const QString& sql) {
    // Closed before setSql so the new statement replaces the previous result. Every table query is
    // reopened this way before it is read or appended to.
    q->close();
    q->setSql(sql);
    q->open();
}

} // namespace

NetworkState& networkState() {
    // Returns the state installed by setNetworkState, otherwise the routing table probe.
    return g_network ? *g_network : g_realNetwork;
}
void setNetworkState(NetworkState* s) {
    g_network = s;
}

QString databaseFailureMessage(const QString& file, const std::exception& e) {
    // A DatabaseUnusable already carries a text meant for the clerk, so it is passed on masked but
    // unchanged. Any other exception is wrapped in a text that names the file, is worded for
    // server or embedded mode, and adds the masked engine reason.
    if (dynamic_cast<const DatabaseUnusable*>(&e))
        return logfile::mask(QString::fromUtf8(e.what()));
    if (serverMode())
        return QCoreApplication::translate(
                   "DatabaseSetup",
                   "Die Datenbank \"%1\" auf dem Datenbankserver kann nicht geöffnet oder "
                   "angelegt werden.\n\nGrund: %2\n\nEinzelheiten stehen in \"lohnprogramm.log\" "
                   "im Datenverzeichnis.")
            .arg(file, logfile::mask(QString::fromUtf8(e.what())));
    return QCoreApplication::translate(
               "DatabaseSetup",
               "Die Datenbank \"%1\" kann nicht geöffnet oder angelegt werden. Sie ist keine gültige "
               "Firebird-Datenbank, ist beschädigt oder nicht erreichbar.\n\nGrund: %2\n\n"
               "Bitte die Datei aus einer Datensicherung zurückholen oder sie umbenennen; fehlt die "
               "Datei, wird beim nächsten Start eine neue, leere Datenbank angelegt. Einzelheiten stehen "
               "in \"lohnprogramm.log\" im Datenverzeichnis.")
        .arg(file, logfile::mask(QString::fromUtf8(e.what())));
}

// Every method dereferences module, so it must not be null.
TDatenbank::TDatenbank(TDBModule* module) : m_db(module) {}

// Built once on first call; TabellenAnlegen runs the scripts in this order.
const QStringList& TDatenbank::tableScripts() {
    static const QStringList s{
        QStringLiteral("MitarbeiterTbl.sql"),
        QStringLiteral("AnstellungTbl.sql"),
        QStringLiteral("AnstellungDetailTbl.sql"),
        QStringLiteral("BasisTbl.sql"),
        QStringLiteral("BasisDetailTbl.sql"),
        QStringLiteral("StundenTbl.sql"),
        QStringLiteral("AbzugTbl.sql"),
        QStringLiteral("LohnArtikelTbl.sql"),
        QStringLiteral("AbzugVorlageTbl.sql"),
        QStringLiteral("MandantTbl.sql"),
        QStringLiteral("OrtTbl.sql"),
        QStringLiteral("ZahlAuftragTbl.sql"),
        QStringLiteral("ZahlAuftragDetailTbl.sql"),
        QStringLiteral("SozialTbl.sql"),
        QStringLiteral("LohnZuschlagTbl.sql"),
        QStringLiteral("ZuschlagVorlageTbl.sql"),
        QStringLiteral("ZiffernTbl.sql"),
        QStringLiteral("SettingsTbl.sql"),
        QStringLiteral("QuellensteuerTbl.sql"),
        QStringLiteral("ArbeitgeberTbl.sql"),
    };
    return s;
}

QString TDatenbank::scriptPath() const {
    // Stammverzeichnis is joined without a separator, so it has to end in one. The same holds for
    // databasePath and creationPath.
    return m_db->Stammverzeichnis + QStringLiteral("Lohn.sql");
}
QString TDatenbank::databasePath() const {
    return m_db->Stammverzeichnis + QStringLiteral("MAROLIND.FDB");
}

bool TDatenbank::IsInternetConnected() {
    return networkState().online();
}

void TDatenbank::FirebirdAbfragen() {
    // Firebird ends up empty when no candidate exists.
    m_db->Firebird.clear();
    const QString list = setting(QStringLiteral("FirebirdClientCandidates"));
    // Candidates are separated by semicolons, and empty parts are dropped.
    for (const QString& candidate : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (QFile::exists(candidate)) {
            // The last existing candidate wins.
            m_db->Firebird = candidate;
            // The version text is "3.0" whichever file was found, and it is set only when the
            // program state exists.
            if (ctx().state)
                ctx().state->firebirdVersion = QStringLiteral("3.0");
        }
    }
}

// Writes the script header for CREATE DATABASE in dialect 3 with UTF8, the client library found by
// FirebirdAbfragen and page size 8192. The closing SET TERM switches the terminator to "^" for
// whatever follows.
QString TDatenbank::creationScript(const QString& database, bool withPassword) const {
    QString text;
    QTextStream out(&text);
    out << "SET SQL DIALECT 3;\n";
    out << "SET NAMES UTF8;\n";
    out << "SET CLIENTLIB " << sqlQuoted(m_db->Firebird) << ";\n";
    out << "CREATE DATABASE " << sqlQuoted(database) << "\n";
    out << "USER 'SYSDBA'\n";
    if (withPassword) {
        QString quotedPw = setting(QStringLiteral("DbPassword"));
        // The password goes into a double-quoted literal with every inner double quote doubled, so
        // pw"x becomes "pw""x".
        quotedPw.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        out << "PASSWORD \"" << quotedPw << "\"\n";
    }
    out << "PAGE_SIZE 8192\n";
    out << "SET TERM ^ ;\n";
    out.flush();
    return text;
}

void TDatenbank::DBLocalScriptAnlegen() {
    // The saved script marks a created database; the password stays in the settings, never in a file
    // that travels into backups.
    QString why;
    // The marker holds the working path. Failing to write it raises DbError carrying the writer's
    // reason.
    if (!writePrivateFile(scriptPath(), creationScript(databasePath(), false).toUtf8(), &why))
        throw DbError(QCoreApplication::translate("DatabaseSetup",
                                                  "Die Datei \"Lohn.sql\" kann nicht geschrieben werden: %1")
                          .arg(why)
                          .toStdString());
}

void TDatenbank::LocalLohnParameterZuweisen() {
    // Replaces every parameter with those of the working file. createDatabase then points only the
    // DataBase entry at its temporary file.
    m_db->connectionParams = embeddedParams(databasePath());
}

void TDatenbank::TabellenAnlegen() {
    QStringList paths;
    // Every script is checked before any of them runs, so a missing script stops creation before
    // any table is made.
    for (const QString& s : tableScripts()) {
        const QString path = m_db->FVerzeichnis + s;
        if (!QFile::exists(path))
            throw DbError(QCoreApplication::translate(
                              "DatabaseSetup", "Das Tabellen-Skript \"%1\" fehlt im Programmverzeichnis.")
                              .arg(path)
                              .toStdString());
        paths << path;
    }
    // All the scripts run in one call, in the order of tableScripts.
    m_db->executeScripts(paths);
}

void TDatenbank::reconnect() {
    // The cache is dropped first: each layout change is followed by a reconnect, and a kept cache
    // would miss the new table or column.
    m_catalogue.reset();
    m_db->disconnect();
    m_db->connect();
}

bool TDatenbank::inCatalogue(const QString& name) {
    // The cache is filled only after the whole read succeeds, so a read that throws leaves it
    // empty and the next call reads again.
    if (!m_catalogue) {
        QSet<QString> names;
        // Only user relations are read. Each table and each "TABLE.COLUMN" pair goes into one set,
        // compared as the catalogue stores them, so callers pass upper-case names.
        QSqlQuery q = execSql(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME), TRIM(RDB$FIELD_NAME) FROM "
                                             "RDB$RELATION_FIELDS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
        while (q.next()) {
            const QString table = q.value(0).toString();
            names.insert(table);
            names.insert(table + QLatin1Char('.') + q.value(1).toString());
        }
        m_catalogue = std::move(names); // only a whole read counts
    }
    return m_catalogue->contains(name);
}

bool TDatenbank::hasTable(const char* table) {
    return inCatalogue(QLatin1String(table));
}

bool TDatenbank::hasColumn(const char* table, const char* column) {
    return inCatalogue(QLatin1String(table) + QLatin1Char('.') + QLatin1String(column));
}

int TDatenbank::catalogCount(const QString& sql) {
    // Reads the column COUNT, the name the engine gives an unaliased COUNT(*), so the statement
    // must select COUNT(*) without an alias. The shared helper query is closed again afterwards.
    Dataset* q = m_db->FDHilfsQuery;
    reopen(q, sql);
    const int n = q->fieldByName(QStringLiteral("COUNT")).asInt();
    q->close();
    return n;
}

void TDatenbank::DBModify() {
    // Order of the steps: a database newer than this program is refused; one without a stored
    // version has its older layout probed and the probed version stored; finally the numbered
    // upgrade steps run from the stored version, with reconnect passed in for them.
    m_catalogue.reset(); // this object may have checked another database before
    std::optional<StoredSchema> stored = readSchemaVersion();
    // Throws before anything is written, so a database from a newer program stays untouched.
    if (stored && stored->version > programSchemaVersion())
        throw DatabaseUnusable(
            QCoreApplication::translate(
                "DatabaseSetup",
                "Die Datenbank \"%1\" wurde mit einer neueren Programmversion bearbeitet "
                "(Datenstand %2, dieses Programm kennt Datenstand %3). Sie wird nicht geöffnet "
                "und nicht verändert; bitte verwenden Sie die neuere Programmversion.")
                .arg(databaseName())
                .arg(stored->version)
                .arg(programSchemaVersion())
                .toStdString());
    if (!stored) {
        const bool constrained = probeOlderLayout();
        // The pending flag is stored as true when the one-month constraint could not be added, so
        // that a later start tries again.
        stored = StoredSchema{kProbedSchemaVersion, !constrained};
        storeFirstSchemaVersion(*stored);
    } else if (stored->monthConstraintPending && oneMonthPerEmployment()) {
        clearMonthConstraintPending();
    }
    runUpgradeSteps(*m_db, stored->version, upgradeSteps(), [this] { reconnect(); });
}

bool TDatenbank::probeOlderLayout() {
    // Each block tests one marker column or table and adds what is missing, so a database that has
    // part of the layout gets only the rest. The reconnect after each change refreshes the
    // catalogue cache that the next test reads. The result tells whether the one-month constraint
    // is in place.
    if (!hasColumn("LOHNARTIKEL", "FAVORITEN")) {
        execSql(QStringLiteral("ALTER TABLE LOHNARTIKEL ADD FAVORITEN VARCHAR(10)"));
        reconnect();
    }
    if (!hasColumn("BASIS", "LOHNINFO")) {
        execSql(QStringLiteral("ALTER TABLE BASIS ADD LOHNINFO VARCHAR(500)"));
        reconnect();
    }
    if (!hasColumn("ANSTELLUNG", "GRUNDLOHN")) {
        execSql(QStringLiteral("ALTER TABLE ANSTELLUNG ADD GRUNDLOHN DECIMAL(10,4)"));
        // The two supplement tables are made in the same block, keyed on this column rather than
        // tested for themselves.
        m_db->executeScript(m_db->FVerzeichnis + QStringLiteral("LohnZuschlagTbl.sql"));
        m_db->executeScript(m_db->FVerzeichnis + QStringLiteral("ZuschlagVorlageTbl.sql"));
        reconnect();
    }
    if (!hasColumn("BASIS", "GRUNDLOHN")) {
        execSql(QStringLiteral("ALTER TABLE BASIS ADD GRUNDLOHN DECIMAL(10,4)"));
        execSql(QStringLiteral("ALTER TABLE BASIS ADD STDZULAGEN VARCHAR(10)"));
        execSql(QStringLiteral("ALTER TABLE BASIS ADD MONATSABRECHNUNG VARCHAR(200)"));
        execSql(QStringLiteral("ALTER TABLE BASIS ADD STDZUSCHLAGSUMME DECIMAL(10,4)"));
        reconnect();
    }
    // The message id of an order's file and the file whose renaming is still due; the employment of
    // a transfer, so a month is found in an order after its IBAN changed.
    if (!hasColumn("ZAHLAUFTRAG", "MSGID")) {
        // One marker column guards both additions to ZAHLAUFTRAG.
        execSql(QStringLiteral("ALTER TABLE ZAHLAUFTRAG ADD MSGID VARCHAR(60)"));
        execSql(QStringLiteral("ALTER TABLE ZAHLAUFTRAG ADD DATEI VARCHAR(1000)"));
        reconnect();
    }
    if (!hasColumn("ZAHLDETAIL", "ANSTELLUNGID")) {
        execSql(QStringLiteral("ALTER TABLE ZAHLDETAIL ADD ANSTELLUNGID INTEGER"));
        reconnect();
    }
    // Whole tables come from the same scripts a new database runs.
    if (!hasTable("LAZIFFERN")) {
        m_db->executeScript(m_db->FVerzeichnis + QStringLiteral("ZiffernTbl.sql"));
        reconnect();
    }
    if (!hasTable("APPSETTINGS")) {
        m_db->executeScript(m_db->FVerzeichnis + QStringLiteral("SettingsTbl.sql"));
        reconnect();
    }
    // The ALV and NBUV deductions are taken from capped bases. Months computed before keep the bases
    // their deductions were taken from, so the year's running ceiling counts them as used.
    if (!hasColumn("BASIS", "ALVBASIS")) {
        // Both columns are added in one statement; a single reconnect makes them visible before
        // the copy.
        execSql(QStringLiteral("ALTER TABLE BASIS ADD ALVBASIS DECIMAL(18,4), ADD NBUVBASIS DECIMAL(18,4)"));
        reconnect();
        // Months already computed take their uncapped bases as their capped bases. Only rows still
        // NULL change, so rows already set are left as they are.
        changeOrThrow({}, [] {
            execSql(QStringLiteral(
                "UPDATE BASIS SET ALVBASIS = AHVBASIS, NBUVBASIS = UVGBASIS WHERE ALVBASIS IS NULL"));
        });
    }
    // The year's maximum insured earnings for ALV and UVG, with the values of 2026.
    if (!hasColumn("APPSETTINGS", "ALVHOECHSTLOHN")) {
        // One marker column guards both ceilings.
        execSql(QStringLiteral("ALTER TABLE APPSETTINGS ADD ALVHOECHSTLOHN DECIMAL(18,2) DEFAULT 148200, ADD "
                               "UVGHOECHSTLOHN DECIMAL(18,2) DEFAULT 148200"));
        reconnect();
        changeOrThrow({}, [] {
            // Only rows still NULL are set, to kDefaultCeilingChf for both ALV and UVG.
            execSql(QStringLiteral("UPDATE APPSETTINGS SET ALVHOECHSTLOHN = ?, UVGHOECHSTLOHN = ? WHERE "
                                   "ALVHOECHSTLOHN IS NULL"),
                    {kDefaultCeilingChf, kDefaultCeilingChf});
        });
    }
    // The waiver of the pensioner allowance on the employment; free transport and canteen meals
    // (certificate boxes F and G) on the employee.
    if (!hasColumn("ANSTELLUNG", "OHNEFREIBETRAG")) {
        // The DEFAULT applies to the added column.
        execSql(QStringLiteral("ALTER TABLE ANSTELLUNG ADD OHNEFREIBETRAG VARCHAR(20) DEFAULT 'Nein'"));
        reconnect();
    }
    if (!hasColumn("MITARBEITER", "MITGRATISTRANSPORT")) {
        execSql(QStringLiteral("ALTER TABLE MITARBEITER ADD MITGRATISTRANSPORT VARCHAR(20) DEFAULT 'Nein', "
                               "ADD MITKANTINE VARCHAR(20) DEFAULT 'Nein'"));
        reconnect();
    }
    // Withholding tax by the cantonal tariffs. Employees of an older database keep their fixed rate.
    if (!hasColumn("MITARBEITER", "MITQSTMODUS")) {
        execSql(QStringLiteral(
            "ALTER TABLE MITARBEITER ADD MITQSTMODUS VARCHAR(20) DEFAULT 'Fester Satz', ADD "
            "MITQSTKANTON VARCHAR(2), ADD MITQSTCODE VARCHAR(10), ADD MITQSTGEMEINDE VARCHAR(4)"));
        reconnect();
        // Existing employees are set to the fixed rate explicitly; rows already set keep their
        // mode.
        changeOrThrow({}, [] {
            execSql(QStringLiteral("UPDATE MITARBEITER SET MITQSTMODUS = ? WHERE MITQSTMODUS IS NULL"),
                    {QStringLiteral("Fester Satz")});
        });
    }
    // What a month's withholding tax was computed with: the settlement and the checks read it.
    if (!hasColumn("BASIS", "QSTKANTON")) {
        // All eight columns come in one statement keyed on QSTKANTON.
        execSql(QStringLiteral("ALTER TABLE BASIS ADD QSTKANTON VARCHAR(2), ADD QSTCODE VARCHAR(10), ADD "
                               "QSTGEMEINDE VARCHAR(4), ADD QSTBASIS DECIMAL(18,4), ADD QSTSATZBESTIMMEND "
                               "DECIMAL(18,4), ADD QSTSATZ DECIMAL(9,4), ADD QSTGUELTIGAB DATE, ADD "
                               "QSTIMPORTIERT TIMESTAMP"));
        reconnect();
    }
    if (!hasTable("QSTTARIF")) {
        m_db->executeScript(m_db->FVerzeichnis + QStringLiteral("QuellensteuerTbl.sql"));
        reconnect();
    }
    // The employer's side: contribution rates of the year (2026 values), the contributions stored
    // with each month, a fixed BVG share per employment, advance payments and the posting plan.
    if (!hasColumn("APPSETTINGS", "AGAHVSATZ")) {
        // The marker AGAHVSATZ stands for the whole set: each employer kind adds "ADD <rateColumn>
        // DECIMAL(9,4) DEFAULT <defaultRate>", and all of them are joined into one ALTER.
        QStringList add;
        for (const EmployerKindInfo& k : employerKinds())
            add << QStringLiteral("ADD %1 DECIMAL(9,4) DEFAULT %2")
                       .arg(QLatin1String(k.rateColumn), QLatin1String(k.defaultRate));
        execSql(QStringLiteral("ALTER TABLE APPSETTINGS ") + add.join(QStringLiteral(", ")));
        reconnect();
        changeOrThrow({}, [] {
            // Decimal::parse is dereferenced, so every defaultRate must be a decimal that parses.
            for (const EmployerKindInfo& k : employerKinds())
                execSql(QStringLiteral("UPDATE APPSETTINGS SET %1 = ? WHERE %1 IS NULL")
                            .arg(QLatin1String(k.rateColumn)),
                        {Decimal::parse(QLatin1String(k.defaultRate))->toVariant()});
        });
    }
    // The fixed BVG share on ANSTELLUNG is added in the same block, keyed on BASIS.AGAHV.
    if (!hasColumn("BASIS", "AGAHV")) {
        QStringList add;
        for (const EmployerKindInfo& k : employerKinds())
            add << QStringLiteral("ADD %1 DECIMAL(18,4)").arg(QLatin1String(k.basisColumn));
        execSql(QStringLiteral("ALTER TABLE BASIS ") + add.join(QStringLiteral(", ")));
        execSql(QStringLiteral("ALTER TABLE ANSTELLUNG ADD AGBVGFIX DECIMAL(18,4)"));
        reconnect();
    }
    // The posting plan table and the other employer tables come from ArbeitgeberTbl.sql.
    if (!hasTable("KONTIERUNG")) {
        m_db->executeScript(m_db->FVerzeichnis + QStringLiteral("ArbeitgeberTbl.sql"));
        reconnect();
    }
    // Deductions after the net wage leave box 13. The standard (TMPZIFFER) marks the step as done; the
    // choice follows only while it still is the former standard, so a clerk's own choice stays.
    changeOrThrow({}, [] {
        // Runs on every probe. "ROWS n TO n" picks the n-th LAZIFFERN row by id, so row 17 is the
        // seventeenth. Setting TMPZIFFER to None means a row matches once only, and ZIFFER changes
        // only if it still holds the former box.
        for (const FormerBox& f : kFormerDeductionBoxes)
            execSql(
                QStringLiteral("UPDATE LAZIFFERN SET ZIFFER = CASE WHEN TRIM(ZIFFER) = ? THEN 'None' ELSE "
                               "ZIFFER END, TMPZIFFER = 'None' WHERE TRIM(TMPZIFFER) = ? AND LAZIFFERN_ID = "
                               "(SELECT LAZIFFERN_ID FROM LAZIFFERN ORDER BY LAZIFFERN_ID ROWS ? TO ?)"),
                {QString::fromLatin1(f.ziffer), QString::fromLatin1(f.ziffer), f.row, f.row});
    });
    // Databases made before the month queries had their indexes get them once.
    // One catalogue read; the indexes are created only where one is missing.
    QSet<QString> present;
    // Index names are compared trimmed because the catalogue pads them with blanks.
    QSqlQuery q = execSql(QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES"));
    while (q.next())
        present.insert(q.value(0).toString());
    bool indexed = false;
    // Each entry is tested by name only; an index already present is not checked for its table or
    // columns.
    for (const QueryIndex& ix : queryIndexes()) {
        const QString name = QLatin1String(ix.name);
        if (present.contains(name))
            continue;
        execSql(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                    .arg(name, QLatin1String(ix.table), QLatin1String(ix.columns)));
        indexed = true;
    }
    // One reconnect covers all the indexes created.
    if (indexed)
        reconnect();
    // The constraint, the transfer sequence and the PDF folder rewrite are settled on every probe;
    // the constraint result becomes the pending flag.
    const bool constrained = oneMonthPerEmployment();
    transferSequence();
    relativePdfFolder();
    return constrained;
}

// True when the constraint exists or has just been added. False, with a note for the clerk and a
// log line, when doubled months block it.
bool TDatenbank::oneMonthPerEmployment() {
    // Older databases lack the unique constraint that keeps a payroll month once per employment.
    if (catalogCount(
            QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = "
                           "'UQ_BASIS_MONAT'")) > 0)
        return true;
    QStringList doubled;
    // Groups by employee name, employment and month code. The LEFT JOINs keep months whose
    // employment or employee is gone; those are listed with an empty name.
    QSqlQuery q = execSql(QStringLiteral(
        "SELECT TRIM(COALESCE(M.MITNAME1, '')), B.ANSTELLUNGID, B.MONATSCODE, COUNT(*) FROM BASIS B "
        "LEFT JOIN ANSTELLUNG A ON A.ANSTELLUNG_ID = B.ANSTELLUNGID LEFT JOIN MITARBEITER M ON "
        "M.MITARBEITER_ID = A.MITARBEITERID WHERE B.ANSTELLUNGID IS NOT NULL AND B.MONATSCODE IS NOT NULL "
        "GROUP BY 1, 2, 3 HAVING COUNT(*) > 1 ORDER BY 1, 2, 3"));
    while (q.next()) {
        // A month code that monthByCode does not know is shown as its number.
        const MonthKey* m = monthByCode(q.value(2).toInt());
        doubled << QCoreApplication::translate("DatabaseSetup", "%1 (Anstellung %2), %3: %4-mal")
                       .arg(q.value(0).toString(), q.value(1).toString(), m ? m->name : q.value(2).toString(),
                            q.value(3).toString());
    }
    if (!doubled.isEmpty()) {
        // The database stays usable; the clerk removes the doubled months, and the next start adds
        // the constraint.
        m_notes << QCoreApplication::translate(
                       "DatabaseSetup",
                       "Folgende Lohnabrechnungen sind mehrfach vorhanden: %1. Bitte löschen Sie "
                       "die überzähligen Monate; bis dahin kann ein Monat doppelt angelegt werden.")
                       .arg(doubled.join(QStringLiteral("; ")));
        // The log line carries only the count of doubles, not the names.
        logfile::write(QStringLiteral("Eindeutigkeit der Lohnmonate nicht eingerichtet: %1 doppelt")
                           .arg(doubled.size()));
        return false;
    }
    // Reached only with no doubled months, so the constraint does not clash with existing rows.
    execSql(
        QStringLiteral("ALTER TABLE BASIS ADD CONSTRAINT UQ_BASIS_MONAT UNIQUE (ANSTELLUNGID, MONATSCODE)"));
    reconnect();
    return true;
}

void TDatenbank::transferSequence() {
    // Position numbers of new transfers come from a sequence; an older database gets it started above
    // every number already given.
    if (catalogCount(QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = "
                                    "'GEN_ZAHLDETAIL_DSINC'")) > 0)
        return;
    // The new sequence starts at 0, and the select below advances it by the highest DSINC minus
    // its current value. With DSINC up to 57 it ends at 57, so the next increment of 1 gives 58;
    // an empty ZAHLDETAIL leaves it at 0.
    execSql(QStringLiteral("CREATE SEQUENCE GEN_ZAHLDETAIL_DSINC"));
    reconnect();
    // A select runs its expression only when its row is fetched.
    scalarSql(QStringLiteral("SELECT GEN_ID(GEN_ZAHLDETAIL_DSINC, (SELECT COALESCE(MAX(DSINC), 0) FROM "
                             "ZAHLDETAIL) - GEN_ID(GEN_ZAHLDETAIL_DSINC, 0)) FROM RDB$DATABASE"));
}

void TDatenbank::relativePdfFolder() {
    // Earlier versions stored the PDF folder as an absolute path; inside the data root it becomes
    // relative, so moving or restoring the data root takes the folder along.
    Transaction t;
    // The same rewrite as relocatePdfFolder, here on the open connection and against the current
    // data root.
    QSqlQuery q = execSql(QStringLiteral("SELECT APPSETTINGS_ID, DATEIPATH FROM APPSETTINGS"));
    QList<QPair<QVariant, QString>> changes;
    while (q.next()) {
        const QString now = q.value(1).toString();
        const QString stored = storedPdfFolder(now, m_db->Stammverzeichnis);
        // Values that are empty, already relative or outside the data root cause no update.
        if (!now.trimmed().isEmpty() && stored != now.trimmed())
            changes.append({q.value(0), stored});
    }
    for (const auto& c : changes)
        execSql(QStringLiteral("UPDATE APPSETTINGS SET DATEIPATH = ? WHERE APPSETTINGS_ID = ?"),
                {c.second, c.first});
    // All rewritten rows are committed together.
    t.commit();
}

const std::vector<TDatenbank::QueryIndex>& TDatenbank::queryIndexes() {
    // The same indexes the table scripts create.
    static const std::vector<QueryIndex> list{
        {"IX_ABZUG_BASISID", "ABZUG", "BASISID"},
        {"IX_STUNDEN_BASISID", "STUNDEN", "BASISID"},
        {"IX_BASISDETAIL_BASISID", "BASISDETAIL", "BASISID"},
        {"IX_BASISDETAIL_ANSTELLUNGID", "BASISDETAIL", "ANSTELLUNGID"},
        {"IX_LOHNZUSCHLAG_BASISID", "LOHNZUSCHLAG", "BASISID"},
        {"IX_ANSTELLUNGDETAIL_JAHR", "ANSTELLUNGDETAIL", "ANSTELLUNGDETAILID, YAER"},
        {"IX_ABZUGVORLAGE_MITARBEITERID", "ABZUGVORLAGE", "MITARBEITERID"},
        {"IX_ZAHLDETAIL_ZAHLAUFTRAGID", "ZAHLDETAIL", "ZAHLAUFTRAGID"},
        {"IX_QSTTARIF_CODE", "QSTTARIF", "KANTON, CODE, GUELTIGAB, EINKOMMENVON"},
    };
    // Built once on first call.
    return list;
}

void TDatenbank::TabellenStart() {
    // Opens the table queries the rest of the program reads, then fills each table that is still
    // empty and checks the counts. Each step tests emptiness, so on an existing database only the
    // tables left empty are seeded.
    TDBModule& d = *m_db;
    reopen(d.FDMandantQuery, QStringLiteral("SELECT * FROM MANDANTTBL ORDER BY MANDANT_ID"));
    reopen(d.FDMitarbeiterQuery, QStringLiteral("SELECT * FROM MITARBEITER ORDER BY MITARBEITER_ID"));
    reopen(d.FDLohnArtikelQuery, QStringLiteral("SELECT * FROM LOHNARTIKEL ORDER BY LOHNARTIKEL_ID"));
    reopen(d.FDAbzugVorlageQuery, QStringLiteral("SELECT * FROM ABZUGVORLAGE ORDER BY LOHNARTIKELID"));
    reopen(d.FDZahlAuftragQuery, QStringLiteral("SELECT * FROM ZAHLAUFTRAG ORDER BY ZAHLAUFTRAG_ID"));
    reopen(d.FDSozialQuery, QStringLiteral("SELECT * FROM SOZIAL ORDER BY SOZIAL_ID"));
    reopen(d.FDZiffernQuery, QStringLiteral("SELECT * FROM LAZIFFERN ORDER BY LAZIFFERN_ID"));

    // The whole seeding is one transaction: a database is seeded completely or not at all. A failure
    // goes to the caller, which gives up the database.
    changeOrThrow({}, [&] {
        // One SOZIAL row with the four rates at 0.
        if (d.FDSozialQuery->isEmpty()) {
            d.FDSozialQuery->append();
            for (const char* f : {"NBUV_MANN", "KTG_MANN", "NBUV_FRAU", "KTG_FRAU"})
                d.FDSozialQuery->fieldByName(QString::fromLatin1(f)).setValue(0);
            d.FDSozialQuery->post();
        }

        reopen(d.FDSettingsQuery, QStringLiteral("SELECT * FROM APPSETTINGS ORDER BY APPSETTINGS_ID"));
        if (d.FDSettingsQuery->isEmpty()) {
            // The new settings row gets the relative PDF folder, both ceilings at
            // kDefaultCeilingChf and each employer rate at its parsed default.
            d.FDSettingsQuery->append();
            // Relative to the data root, so the folder moves with it.
            d.FDSettingsQuery->fieldByName(QStringLiteral("DATEIPATH"))
                .setValue(QStringLiteral("PDF-Dateien"));
            for (const char* f : {"ALVHOECHSTLOHN", "UVGHOECHSTLOHN"})
                d.FDSettingsQuery->fieldByName(QString::fromLatin1(f)).setValue(kDefaultCeilingChf);
            for (const EmployerKindInfo& k : employerKinds())
                d.FDSettingsQuery->fieldByName(QString::fromLatin1(k.rateColumn))
                    .setDecimal(*Decimal::parse(QString::fromLatin1(k.defaultRate)));
            d.FDSettingsQuery->post();
        }

        reopen(d.FDZuschlagVorlageQuery,
               QStringLiteral("SELECT * FROM ZUSCHLAGVORLAGE ORDER BY ZUSCHLAGVORLAGE_ID"));
        // Six templates from kSupplements; remarks are set only where one is given.
        if (d.FDZuschlagVorlageQuery->isEmpty()) {
            for (const SupplementSeed& s : kSupplements) {
                d.FDZuschlagVorlageQuery->append();
                d.FDZuschlagVorlageQuery->fieldByName(QStringLiteral("ZULAGETEXT"))
                    .setValue(seedText(s.text, m_creating));
                d.FDZuschlagVorlageQuery->fieldByName(QStringLiteral("ZULAGEPROZENT"))
                    .setValue(QString::fromLatin1(s.prozent));
                if (s.remark)
                    d.FDZuschlagVorlageQuery->fieldByName(QStringLiteral("BEMERKUNGEN"))
                        .setValue(seedText(s.remark, m_creating));
                d.FDZuschlagVorlageQuery->post();
            }
        }

        // Only whether the list is there: its thousands of rows are read where a postcode is looked up.
        if (scalarSql(QStringLiteral("SELECT FIRST 1 PLZ_ID FROM ORTTBL")).isNull())
            m_postcodes = seedPostcodes();

        // Postcodes are tested by a single row, since only their presence matters. seedPostcodes
        // fills them and records its count in m_postcodes.
        if (d.FDLohnArtikelQuery->isEmpty()) {
            // 21 entries, as in kArticles. The first two, the AHV/IV/EO and ALV deductions, get no
            // STATUS; every later article gets "1".
            for (int i = 0; i < 21; ++i) {
                const ArticleSeed& a = kArticles[i];
                Dataset* q = d.FDLohnArtikelQuery;
                q->append();
                q->fieldByName(QStringLiteral("LOHNART")).setValue(seedText(a.name, m_creating));
                // TMPLOHNART keeps the seeded name next to LOHNART.
                q->fieldByName(QStringLiteral("TMPLOHNART")).setValue(seedText(a.name, m_creating));
                q->fieldByName(QStringLiteral("ART")).setValue(QString::fromLatin1(a.art));
                q->fieldByName(QStringLiteral("PROZENT")).setValue(QString::fromLatin1(a.prozent));
                q->fieldByName(QStringLiteral("BETRAG")).setValue(0);
                q->fieldByName(QStringLiteral("AHVPFLICHT")).setValue(QString::fromLatin1(a.ahv));
                q->fieldByName(QStringLiteral("UVGPFLICHT")).setValue(QString::fromLatin1(a.uvg));
                q->fieldByName(QStringLiteral("SORT")).setValue(a.sort);
                if (i >= 2)
                    q->fieldByName(QStringLiteral("STATUS")).setValue(QStringLiteral("1"));
                q->post();
            }
        }

        // Any existing row counts as a seeded plan.
        if (scalarSql(QStringLiteral("SELECT FIRST 1 KONTIERUNG_ID FROM KONTIERUNG")).isNull())
            seedPostingPlan();

        if (d.FDZiffernQuery->isEmpty()) {
            // Seeded in the order of kArticles, so the n-th LAZIFFERN row is the box of article n,
            // as kFormerDeductionBoxes assumes.
            for (const char* z : kZiffern) {
                d.FDZiffernQuery->append();
                d.FDZiffernQuery->fieldByName(QStringLiteral("ZIFFER")).setValue(QString::fromLatin1(z));
                d.FDZiffernQuery->fieldByName(QStringLiteral("TMPZIFFER")).setValue(QString::fromLatin1(z));
                d.FDZiffernQuery->post();
            }
        }
    });
    // Runs after the seeding block has finished, so it counts what that block wrote.
    checkSeeded();
}

void TDatenbank::seedPostingPlan() {
    // Writes 1 + 21 + kEmployerKinds rows: the general wage key LOHN, keys LA1 to LA21 for the
    // articles, and one AG_ key per employer kind. The AG_ key is that kind's BASIS column without
    // its first two letters, so AGAHV gives AG_AHV.
    const QString insert = QStringLiteral(
        "INSERT INTO KONTIERUNG (SCHLUESSEL, BEZEICHNUNG, KONTO, GEGENKONTO) VALUES (?, ?, ?, ?)");
    execWrite(insert,
              {QStringLiteral("LOHN"), seedText(QT_TRANSLATE_NOOP("DatabaseSetup", "Lohn"), m_creating),
               QStringLiteral("5000"), QStringLiteral("1091")});
    for (int i = 0; i < 21; ++i)
        execWrite(insert, {QStringLiteral("LA%1").arg(i + 1), seedText(kArticles[i].name, m_creating),
                           QString::fromLatin1(kArticleAccounts[i].konto),
                           QString::fromLatin1(kArticleAccounts[i].gegenkonto)});
    for (int i = 0; i < kEmployerKinds; ++i) {
        const EmployerKindInfo& k = employerKinds()[size_t(i)];
        // Headings are translated under the context "EmployerKinds" only when a year is created.
        execWrite(insert, {QStringLiteral("AG_") + QString::fromLatin1(k.basisColumn).mid(2),
                           m_creating ? QCoreApplication::translate("EmployerKinds", k.heading)
                                      : QString::fromUtf8(k.heading),
                           QString::fromLatin1(kEmployerAccounts[i].konto),
                           QString::fromLatin1(kEmployerAccounts[i].gegenkonto)});
    }
}

TDatenbank::PostcodeList TDatenbank::readPostcodeList() const {
    // Read as UTF-8 text lines despite the .rtf name. A missing, unreadable, malformed or empty
    // list raises DatabaseUnusable.
    const QString path = m_db->FVerzeichnis + QStringLiteral("Postleitzahlen.rtf");
    QFile f(path);
    if (!f.exists())
        throw DatabaseUnusable(
            QCoreApplication::translate("DatabaseSetup",
                                        "Die Postleitzahlen-Liste \"%1\" fehlt im Programmverzeichnis.")
                .arg(path)
                .toStdString());
    if (!f.open(QIODevice::ReadOnly))
        throw DatabaseUnusable(
            QCoreApplication::translate("DatabaseSetup",
                                        "Die Postleitzahlen-Liste \"%1\" kann nicht gelesen werden: %2")
                .arg(path, f.errorString())
                .toStdString());
    // Four digits, then the place: a letter first, no control characters, no undecodable bytes.
    static const QRegularExpression entry(
        QStringLiteral("^[0-9]{4} ?\\p{L}[^\\p{Cc}\\p{Cf}\\x{FFFD}]{0,99}$"));
    QVariantList plz, ort;
    int lineNo = 0;
    for (const QString& raw : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        ++lineNo;
        // A trailing CR is dropped and blank lines are skipped.
        const QString line = raw.endsWith(QLatin1Char('\r')) ? raw.chopped(1) : raw;
        if (line.trimmed().isEmpty())
            continue;
        // Any other line that does not match aborts the read, naming its line number counted from
        // 1.
        if (!entry.match(line).hasMatch())
            throw DatabaseUnusable(QCoreApplication::translate(
                                       "DatabaseSetup",
                                       "Die Postleitzahlen-Liste \"%1\" ist ungültig: Zeile %2 ist nicht "
                                       "\"Postleitzahl Ort\".")
                                       .arg(path)
                                       .arg(lineNo)
                                       .toStdString());
        // "8000 Zürich" gives PLZ "8000" and place "Zürich". "8000Zürich" also matches, and
        // trimming removes the optional blank when there is one.
        plz << line.left(4);
        ort << line.mid(4, 100).trimmed();
    }
    if (plz.isEmpty())
        throw DatabaseUnusable(
            QCoreApplication::translate("DatabaseSetup",
                                        "Die Postleitzahlen-Liste \"%1\" enthält keine Postleitzahlen.")
                .arg(path)
                .toStdString());
    return {plz, ort};
}

int TDatenbank::seedPostcodes() {
    // Uses the list read before creation began when there is one, so a bad file stops creation
    // before any database exists. The list is used once and then cleared.
    const PostcodeList list = m_postcodeList ? *m_postcodeList : readPostcodeList();
    m_postcodeList.reset();
    const QVariantList& plz = list.plz;
    const QVariantList& ort = list.ort;
    // A block of rows per statement: one round trip per block, not per row (a year on a server is
    // seeded over the network). The block refers to its parameters as ": Pn" - with the blank, the
    // driver does not take them for placeholders of its own.
    constexpr int kBlock = 100;
    // Builds one EXECUTE BLOCK with a pair of inputs per row: rows 2 gives inputs P0, O0, P1 and
    // O1 and two INSERTs.
    const auto blockSql = [](int rows) {
        QStringList params, inserts;
        for (int i = 0; i < rows; ++i) {
            params << QStringLiteral("P%1 VARCHAR(20) = ?, O%1 VARCHAR(100) = ?").arg(i);
            inserts << QStringLiteral("INSERT INTO ORTTBL (PLZ, ORTSCHAFT) VALUES (: P%1, : O%1);").arg(i);
        }
        return QStringLiteral("EXECUTE BLOCK (%1) AS BEGIN %2 END")
            .arg(params.join(u", "), inserts.join(u' '));
    };
    changeOrThrow({}, [&] {
        QSqlQuery q(connection());
        int prepared = 0;
        for (qsizetype first = 0; first < plz.size(); first += kBlock) {
            // 250 postcodes run as blocks of 100, 100 and 50.
            const int rows = int(std::min<qsizetype>(kBlock, plz.size() - first));
            // The statement is prepared again only when the block size changes, so twice in that
            // example.
            if (rows != prepared) {
                if (!q.prepare(blockSql(rows)))
                    throw DbError(q.lastError().text().toStdString());
                prepared = rows;
            }
            for (int i = 0; i < rows; ++i) {
                // Bound by position: P i sits at 2i and O i at 2i+1, as blockSql declares them.
                q.bindValue(2 * i, plz.at(first + i));
                q.bindValue(2 * i + 1, ort.at(first + i));
            }
            // Each executed block is counted as one round trip.
            countRoundTrip();
            if (!q.exec())
                throw DbError(q.lastError().text().toStdString());
        }
    });
    // The number of rows inserted, which checkSeeded compares with ORTTBL.
    return int(plz.size());
}

void TDatenbank::checkSeeded() {
    // Every database must hold articles 1 to 21 and at least 21 boxes; a database just created
    // must hold exactly the seeded counts.
    auto count = [](const QString& sql) { return scalarSql(sql).toInt(); };
    auto incomplete = [this](const char* table, int have, int want) {
        // Only an embedded database may be deleted and rebuilt at the next start; for a server
        // database the only remedy offered is a backup.
        const QString remedy =
            m_serverDatabase.isEmpty()
                ? QCoreApplication::translate(
                      "DatabaseSetup",
                      "Bitte die Datenbank aus einer Datensicherung zurückholen oder, wenn sie "
                      "noch keine Daten enthält, die Dateien \"MAROLIND.FDB\" und \"Lohn.sql\" "
                      "im Datenverzeichnis löschen; sie werden beim nächsten Start neu angelegt.")
                : QCoreApplication::translate("DatabaseSetup",
                                              "Bitte die Datenbank aus einer Datensicherung zurückholen.");
        return DatabaseUnusable(
            QCoreApplication::translate(
                "DatabaseSetup", "Die Datenbank \"%1\" ist unvollständig angelegt: die Tabelle %2 enthält %3 "
                                 "statt %4 Einträge.\n\n%5")
                .arg(databaseName(), QLatin1String(table))
                .arg(have)
                .arg(want)
                .arg(remedy)
                .toStdString());
    };
    // The wage articles 1 to 21 and their certificate boxes are a fixed list the program addresses by
    // number; any other count means an interrupted seeding.
    const int articles =
        count(QStringLiteral("SELECT COUNT(*) FROM LOHNARTIKEL WHERE LOHNARTIKEL_ID BETWEEN 1 AND 21"));
    // Articles are counted by id 1 to 21, so articles the clerk added with other ids do not affect
    // the check.
    if (articles != 21)
        throw incomplete("LOHNARTIKEL", articles, 21);
    const int boxes = count(QStringLiteral("SELECT COUNT(*) FROM LAZIFFERN"));
    if (boxes < 21)
        throw incomplete("LAZIFFERN", boxes, 21);
    // An existing database may hold the clerk's own rows, so exact counts apply only while
    // creating.
    if (!m_creating)
        return;
    // A new database holds exactly the seeded rows.
    struct Expect {
        const char* table;
        int rows;
    };
    // ZUSCHLAGVORLAGE must hold the six rows of kSupplements, and ORTTBL the number seedPostcodes
    // inserted.
    const Expect exact[] = {{"LOHNARTIKEL", 21}, {"LAZIFFERN", 21},      {"SOZIAL", 1},
                            {"APPSETTINGS", 1},  {"ZUSCHLAGVORLAGE", 6}, {"ORTTBL", m_postcodes}};
    for (const Expect& e : exact) {
        const int n = count(QStringLiteral("SELECT COUNT(*) FROM ") + sqlIdentifier(QLatin1String(e.table)));
        if (n != e.rows)
            throw incomplete(e.table, n, e.rows);
    }
}

QString TDatenbank::creationPath() const {
    // The temporary file sits next to the working file in the same folder, where createDatabase
    // renames it.
    return m_db->Stammverzeichnis + QStringLiteral("MAROLIND.FDB.neu");
}

void TDatenbank::removeLeftovers() {
    // Left by a creation or a file replacement that was interrupted; never a finished file.
    for (const QString& f :
         {creationPath(), privateTempName(databasePath()), privateTempName(scriptPath())}) {
        // Each leftover that is found is logged, then removed.
        if (QFile::exists(f)) {
            logfile::write(QStringLiteral("Unfertige Datei entfernt: ") + f);
            QFile::remove(f);
        }
    }
}

void TDatenbank::connectAndUpgrade() {
    // Any failure in the upgrade or the seeding disconnects before rethrowing, so the module is
    // not left connected to a database that failed.
    TDBModule& d = *m_db;
    d.connect();
    try {
        DBModify();
        TabellenStart();
    } catch (...) {
        d.disconnect();
        throw;
    }
}

void TDatenbank::makeTablesAndSeed() {
    // Connects, runs the table scripts, and reconnects so the new tables are seen before DBModify
    // and seeding.
    TDBModule& d = *m_db;
    d.connect();
    TabellenAnlegen();
    d.disconnect();
    d.connect();
    // The layout number is stored while the file is still under construction: a kill then leaves no
    // working file whose first open has to change its tables.
    DBModify();
    // m_creating is set only around TabellenStart, so that seed texts are translated and exact
    // counts are checked. If TabellenStart throws, the callers clear the flag.
    m_creating = true;
    TabellenStart();
    m_creating = false;
    d.disconnect();
}

// Reads the postcode list first, so a missing or malformed list stops creation before any file
// exists.
void TDatenbank::createDatabase() {
    TDBModule& d = *m_db;
    const QString tmp = creationPath();
    m_postcodeList = readPostcodeList();
    logfile::write(QStringLiteral("Neue Datenbank wird angelegt: ") + databasePath());
    try {
        ScriptRunner runner;
        // The script creates the file under the temporary name; chmod then limits the file to its
        // owner.
        runner.runText(creationScript(tmp), QStringLiteral("Lohn.sql"));
        ::chmod(QFile::encodeName(tmp).constData(), 0600);
        // A file under construction is thrown away when anything goes wrong, so it needs no synchronous
        // writes; they are switched on again, and the file flushed, before it takes the working name.
        const QString pw = setting(QStringLiteral("DbPassword"));
        ScriptRunner::setForcedWrites(tmp, QStringLiteral("SYSDBA"), pw, false);
        LocalLohnParameterZuweisen();
        // Only the DataBase entry is pointed at the temporary file; the other embedded parameters
        // stay.
        d.connectionParams.replaceInStrings(QRegularExpression(QStringLiteral("^DataBase=.*$")),
                                            QStringLiteral("DataBase=") + tmp);
        makeTablesAndSeed();
        // Synchronous writes come back on and the file is flushed before the rename.
        ScriptRunner::setForcedWrites(tmp, QStringLiteral("SYSDBA"), pw, true);
        syncFile(tmp);
    } catch (...) {
        // On any failure the flag and the cached list are cleared, the connection is dropped and
        // the temporary file is removed; the working name is not touched.
        m_creating = false;
        m_postcodeList.reset();
        d.disconnect();
        QFile::remove(tmp);
        throw;
    }
    // Only a complete database gets the working name, and only then the marker.
    if (std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(databasePath()).constData()) != 0) {
        // A failed rename removes the new file and reports the working path.
        QFile::remove(tmp);
        throw DbError(QCoreApplication::translate(
                          "DatabaseSetup", "Die neue Datenbank kann nicht nach \"%1\" umbenannt werden.")
                          .arg(databasePath())
                          .toStdString());
    }
    syncFile(m_db->Stammverzeichnis); // the rename itself reaches the disk
    // Written last. A stop before this point leaves a working file without its marker, which
    // bringUp marks only after the file has passed connectAndUpgrade.
    DBLocalScriptAnlegen();
    logfile::write(QStringLiteral("Neue Datenbank angelegt: ") + databasePath());
}

void TDatenbank::bringUp() {
    // Does nothing when already connected. Leftovers go first, then a missing working file is
    // created; then the parameters are pointed back at the working file, since createDatabase left
    // them on the temporary name.
    TDBModule& d = *m_db;
    if (d.connected())
        return;
    removeLeftovers();
    // Creating never replaces a file, so a missing working file is always created.
    if (!QFile::exists(databasePath()))
        createDatabase();
    LocalLohnParameterZuweisen();
    // An old marker that still holds a password is rewritten as well after the upgrade, this time
    // without the password.
    connectAndUpgrade();
    // A working file without the marker (copied in from a year folder, or renamed just before an
    // interruption) is marked only once it proved to be a complete database.
    if (!QFile::exists(scriptPath()) || scriptHoldsPassword())
        DBLocalScriptAnlegen();
}

QString TDatenbank::databaseName() const {
    // Names the server database once bringUpServerYear has set it, otherwise the local working
    // file.
    return m_serverDatabase.isEmpty() ? databasePath() : m_serverDatabase;
}

void TDatenbank::bringUpServerYear(const QString& year) {
    // Finds the year's file through the YearRegistry. If none is listed and this process wins the
    // claim, it creates the database and enters it; otherwise it uses the file the registry lists.
    // The file is then attached once as a probe, so an unreachable or missing database gets a
    // server message before the payroll connection is tried.
    TDBModule& d = *m_db;
    if (d.connected())
        return;
    DatabaseServerAddress address;
    QString why;
    if (!databaseServer(&address, &why))
        throw DatabaseUnusable(why.toStdString());
    // Set early so that messages raised during the claim name the year's default path; it is
    // replaced by the registry's file below.
    m_serverDatabase = serverYearDatabase(address, year);
    YearRegistry registry;
    if (!registry.open({}, &why))
        throw DatabaseUnusable(why.toStdString());
    QString file = registry.file(year);
    if (file.isEmpty() && registry.claim(year) == YearRegistry::Claim::Claimed) {
        // The registry's note on leftovers goes into the clerk's notes.
        m_notes += registry.leftovers();
        file = registry.claimedFile();
        m_serverDatabase = registry.site().database(file);
        createServerDatabase(address, year, file);
        // The year is entered in the registry only after its database was made and seeded.
        if (!registry.enter(&why))
            throw DatabaseUnusable(
                QCoreApplication::translate("DatabaseSetup",
                                            "Die Datenbank \"%1\" kann auf dem Datenbankserver nicht "
                                            "angelegt werden.\n\nGrund: %2")
                    .arg(m_serverDatabase, why)
                    .toStdString());
        logfile::write(QStringLiteral("Neue Datenbank auf dem Server angelegt: ") + m_serverDatabase);
    }
    // A claim that was not won falls through to a second lookup.
    if (file.isEmpty())
        file = registry.file(year);
    m_serverDatabase = registry.site().database(file);
    EngineAttachment probe;
    const EngineAttachment::Result r =
        probe.attach(m_serverDatabase, registry.site().user, registry.site().password);
    // Any result other than Attached becomes a message naming the server, the database and the
    // probe's reason.
    if (r != EngineAttachment::Result::Attached)
        throw DatabaseUnusable(
            serverAttachFailure(r, serverName(address), m_serverDatabase, probe.reason()).toStdString());
    probe.detach();
    // The payroll connection uses the registry site's login and parameters.
    d.connectionParams = registry.site().params(file);
    connectAndUpgrade();
}

void TDatenbank::createServerDatabase(const DatabaseServerAddress& address, const QString& year,
                                      const QString& file) {
    TDBModule& d = *m_db;
    m_postcodeList = readPostcodeList();
    // The engine makes no folders.
    makeServerYearFolder(address, year);
    EngineAttachment held;
    const EngineAttachment::Result made = held.create(creationScript(m_serverDatabase));
    if (made != EngineAttachment::Result::Attached) {
        m_postcodeList.reset();
        // Missing is reported with the year's folder to make on the server; any other failure gets
        // the general creation message.
        if (made == EngineAttachment::Result::Missing)
            throw DatabaseUnusable(missingServerYearFolderText(address, year, held.reason()).toStdString());
        throw DatabaseUnusable(QCoreApplication::translate(
                                   "DatabaseSetup", "Die Datenbank \"%1\" kann auf dem Datenbankserver nicht "
                                                    "angelegt werden.\n\nGrund: %2")
                                   .arg(m_serverDatabase, held.reason())
                                   .toStdString());
    }
    logfile::write(QStringLiteral("Neue Datenbank wird auf dem Server angelegt: ") + m_serverDatabase);
    try {
        // The seeding connection uses serverSite of the settings, not the registry's site.
        d.connectionParams = serverSite(address).params(file);
        makeTablesAndSeed();
    } catch (...) {
        // Clears the flag and the cached list and drops the connection before releasing the held
        // attachment.
        m_creating = false;
        m_postcodeList.reset();
        d.disconnect();
        // The claim's end removes the file; this attachment must let go of it first.
        held.detach();
        throw;
    }
}

bool TDatenbank::scriptHoldsPassword() const {
    // Scripts of earlier versions carried the administrator password.
    QFile f(scriptPath());
    // A script that is missing or cannot be opened counts as holding no password.
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Reads only the first 64 KiB; any line that starts with PASSWORD after blanks, in any case,
    // counts.
    for (const QByteArray& line : f.read(64 * 1024).split('\n'))
        if (line.trimmed().toUpper().startsWith("PASSWORD"))
            return true;
    return false;
}

} // namespace lp
