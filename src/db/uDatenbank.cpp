/*
 * Brings the local Firebird payroll database into use. In bringUp, a missing script file together
 * with a missing database means creation: write a CREATE DATABASE script embedding the client
 * library found by FirebirdAbfragen, run it, connect, run the table scripts, reconnect and seed.
 * An existing database is connected, upgraded by DBModify and opened by TabellenStart. The
 * module's data root (Stammverzeichnis), program folder (FVerzeichnis) and connection parameters
 * are the state all steps share. Seed rows come from the constant tables below and go only into
 * empty tables. Network detection sits behind a replaceable NetworkState.
 */
#include "db/uDatenbank.h"

#include "db/Config.h"
#include "db/Context.h"
#include "db/ScriptRunner.h"
#include "db/uDBModule.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSqlError>
#include <QTextStream>

namespace lp {

namespace {

// A default route on a non-loopback interface counts as online.
class RouteNetworkState : public NetworkState {
public:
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
// Used whenever g_network is null. setNetworkState stores a replacement pointer without deleting
// it, so the caller keeps that object alive while it is installed.
RouteNetworkState g_realNetwork;
NetworkState* g_network = nullptr;

// One default pay article. The text fields are written as strings and sort goes to the SORT
// column.
struct ArticleSeed {
    const char* name;
    const char* art;
    const char* prozent;
    const char* ahv;
    const char* uvg;
    int sort;
};

// Written in this order into an empty LOHNARTIKEL. TabellenStart sets STATUS "1" by index for all
// but the first two entries, so reordering changes which articles get it.
const ArticleSeed kArticles[21] = {
    {"AHV/IV/EO-Abzug", "Abzug", "5.3", "Automatic", "Automatic", 2},
    {"ALV-Abzug", "Abzug", "1.1", "Automatic", "Automatic", 2},
    {"NBUV-Abzug", "Abzug", "0", "Automatic", "Automatic", 2},
    {"BVG-Abzug", "Abzug", "0", "Automatic", "Automatic", 2},
    {"Verpflegung, Unterkunft", "Zulage", "0", "Ja", "Ja", 1},
    {"Privatanteil Fahrzeug", "Zulage", "0", "Ja", "Ja", 1},
    {"Kinderzulagen", "Zulage", "0", "Nein", "Nein", 1},
    {"Familienzulagen", "Zulage", "0", "Nein", "Nein", 1},
    {"Mutterschaftsentschädigung", "Zulage", "0", "Ja", "Nein", 1},
    {"EO-Taggeld", "Zulage", "0", "Ja", "Nein", 1},
    {"Kranken-Taggeld", "Zulage", "0", "Nein", "Nein", 1},
    {"Unfall-Taggeld", "Zulage", "0", "Nein", "Nein", 1},
    {"13. Monatslohn", "Zulage", "0", "Ja", "Ja", 1},
    {"Kranken-Taggeld-Abzug", "Abzug", "0", "Nein", "Nein", 2},
    {"VRM (Vorruhestandsmodell)", "Abzug", "0", "Nein", "Nein", 2},
    {"Quellensteuer", "Abzug", "0", "Nein", "Nein", 3},
    {"Berufsbeitrag", "Abzug", "0", "Nein", "Nein", 3},
    {"Fahrspesen", "Zulage", "0", "Nein", "Nein", 3},
    {"Reisespesen", "Zulage", "0", "Nein", "Nein", 3},
    {"Solidaritätsbeitrag GAV", "Abzug", "0", "Nein", "Nein", 3},
    {"Sonstige Abzüge", "Abzug", "0", "Nein", "Nein", 3},
};

// Seeded in array order into an empty LAZIFFERN, each value written as both ZIFFER and TMPZIFFER.
const char* const kZiffern[21] = {
    "Ziffer 9.0",    "Ziffer 9.0",    "Ziffer 9.0",   "Ziffer 10.1", "Ziffer 2.1",    "Ziffer 2.2",
    "Ziffer 2.3",    "Ziffer 2.3",    "Ziffer 3.0",   "Ziffer 3.0",  "Ziffer 3.0",    "Ziffer 3.0",
    "Ziffer 1.0",    "Ziffer 9.0",    "Ziffer 9.0",   "Ziffer 12.0", "Ziffer 13.1.2", "Ziffer 13.2.2",
    "Ziffer 13.1.1", "Ziffer 13.1.2", "Ziffer 13.2.3"};

struct SupplementSeed {
    const char* text;
    const char* prozent;
    const char* remark;
};
// The same text appears three times, told apart by percentage and remark. A null remark leaves
// BEMERKUNGEN unset.
const SupplementSeed kSupplements[6] = {
    {"+ Anteil 13. Monatslohn", "8.33", nullptr},
    {"+ Anteil 13./14. Monatslohn", "16.67", nullptr},
    {"+ Ferienentschädigung", "8.33", "Bei vier Wochen"},
    {"+ Ferienentschädigung", "10.65", "Bei fünf Wochen"},
    {"+ Ferienentschädigung", "13.04", "Bei sechs Wochen"},
    {"+ Feiertagsentschädigung", "3", nullptr},
};

// Closing first means the new statement replaces whatever the dataset held before it is opened
// again.
void reopen(Dataset* q, const QString& sql) {
    q->close();
    q->setSql(sql);
    q->open();
}

} // namespace

NetworkState& networkState() {
    return g_network ? *g_network : g_realNetwork;
}
void setNetworkState(NetworkState* s) {
    g_network = s;
}

// The exception's text follows the German explanation after a blank line.
QString databaseFailureMessage(const QString& file, const std::exception& e) {
    return QStringLiteral(
               "Die Datenbank \"%1\" kann nicht geöffnet oder angelegt werden. Sie ist keine gültige "
               "Firebird-Datenbank, ist beschädigt oder nicht erreichbar.\n\n%2")
        .arg(file, QString::fromUtf8(e.what()));
}

TDatenbank::TDatenbank(TDBModule* module) : m_db(module) {}

// TabellenAnlegen runs these in exactly this order from the program folder.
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
    };
    return s;
}

QString TDatenbank::scriptPath() const {
    return m_db->Stammverzeichnis + QStringLiteral("Lohn.sql");
}
QString TDatenbank::databasePath() const {
    return m_db->Stammverzeichnis + QStringLiteral("MAROLIND.FDB");
}

// Goes through networkState(), so a test-installed NetworkState decides the answer.
bool TDatenbank::IsInternetConnected() {
    return networkState().online();
}

// Firebird is cleared first, so it stays empty when no candidate exists. Example: with the setting
// "a;b" and both files present, b is kept. Empty parts between semicolons are skipped.
void TDatenbank::FirebirdAbfragen() {
    m_db->Firebird.clear();
    const QString list = setting(QStringLiteral("FirebirdClientCandidates"));
    for (const QString& candidate : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (QFile::exists(candidate)) {
            // The last existing candidate wins.
            m_db->Firebird = candidate;
            // The version is recorded only when a candidate exists and a shared state object is
            // present.
            if (ctx().state)
                ctx().state->firebirdVersion = QStringLiteral("3.0");
        }
    }
}

// QSaveFile replaces the target only on commit, so a failed write leaves no partial script. The
// presence of this file is what bringUp treats as the marker of a created database.
void TDatenbank::DBLocalScriptAnlegen() {
    const QString pw = setting(QStringLiteral("DbPassword"));
    QSaveFile f(scriptPath());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw DbError(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2")
                          .arg(scriptPath(), f.errorString())
                          .toStdString());
    QTextStream out(&f);
    out << "SET SQL DIALECT 3;\n";
    out << "SET NAMES UTF8;\n";
    out << "SET CLIENTLIB '" << m_db->Firebird << "';\n";
    out << "CREATE DATABASE '" << databasePath() << "'\n";
    out << "USER 'SYSDBA'\n";
    out << "PASSWORD \"" << pw << "\"\n";
    out << "PAGE_SIZE 8192\n";
    out << "SET TERM ^ ;\n";
    out.flush();
    if (!f.commit())
        throw DbError(
            QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden").arg(scriptPath()).toStdString());
    // The script holds the administrator password.
    QFile::setPermissions(scriptPath(), QFile::ReadOwner | QFile::WriteOwner);
}

// Replaces the whole parameter list each time: local protocol, SYSDBA, and the same password
// setting the script uses.
void TDatenbank::LocalLohnParameterZuweisen() {
    const QString pw = setting(QStringLiteral("DbPassword"));
    m_db->connectionParams = QStringList{QStringLiteral("DriverID=FB"),
                                         QStringLiteral("Protocol=ipLocal"),
                                         QStringLiteral("DataBase=") + databasePath(),
                                         QStringLiteral("User_Name=SYSDBA"),
                                         QStringLiteral("Password=") + pw,
                                         QStringLiteral("CharacterSet=UTF8"),
                                         QStringLiteral("PageSize=8192")};
}

// A missing script throws before it runs, and the scripts already run before it remain applied.
void TDatenbank::TabellenAnlegen() {
    for (const QString& s : tableScripts()) {
        const QString path = m_db->FVerzeichnis + s;
        if (!QFile::exists(path))
            throw DbError(QStringLiteral("Das Tabellen-Skript \"%1\" fehlt im Programmverzeichnis.")
                              .arg(path)
                              .toStdString());
        m_db->executeScript(path);
    }
}

// Used after each schema change so later statements run on a fresh connection.
void TDatenbank::reconnect() {
    m_db->disconnect();
    m_db->connect();
}

// Uses the shared helper query and reads the column Firebird names COUNT for a COUNT(*) select
// list.
int TDatenbank::catalogCount(const QString& sql) {
    Dataset* q = m_db->FDHilfsQuery;
    reopen(q, sql);
    const int n = q->fieldByName(QStringLiteral("COUNT")).asInt();
    q->close();
    return n;
}

// Each step tests the system catalog or the table list for a column or table of a later layout,
// adds it only when missing, and then reconnects. On an up-to-date database nothing beyond the
// checks runs.
void TDatenbank::DBModify() {
    auto fieldTest = [](const char* table, const char* field) {
        return QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = '%1' AND "
                              "RDB$FIELD_NAME = '%2'")
            .arg(QLatin1String(table), QLatin1String(field));
    };
    if (catalogCount(fieldTest("LOHNARTIKEL", "FAVORITEN")) == 0) {
        execSql(QStringLiteral("ALTER TABLE LOHNARTIKEL ADD FAVORITEN VARCHAR(10)"));
        reconnect();
    }
    if (catalogCount(fieldTest("BASIS", "LOHNINFO")) == 0) {
        execSql(QStringLiteral("ALTER TABLE BASIS ADD LOHNINFO VARCHAR(500)"));
        reconnect();
    }
    // The same step also creates the two supplement tables by running their scripts.
    if (catalogCount(fieldTest("ANSTELLUNG", "GRUNDLOHN")) == 0) {
        execSql(QStringLiteral("ALTER TABLE ANSTELLUNG ADD GRUNDLOHN DECIMAL(10,4)"));
        m_db->executeScript(m_db->FVerzeichnis + QStringLiteral("LohnZuschlagTbl.sql"));
        m_db->executeScript(m_db->FVerzeichnis + QStringLiteral("ZuschlagVorlageTbl.sql"));
        reconnect();
    }
    // Only BASIS.GRUNDLOHN is checked; the other three columns are added together with it.
    if (catalogCount(fieldTest("BASIS", "GRUNDLOHN")) == 0) {
        execSql(QStringLiteral("ALTER TABLE BASIS ADD GRUNDLOHN DECIMAL(10,4)"));
        execSql(QStringLiteral("ALTER TABLE BASIS ADD STDZULAGEN VARCHAR(10)"));
        execSql(QStringLiteral("ALTER TABLE BASIS ADD MONATSABRECHNUNG VARCHAR(200)"));
        execSql(QStringLiteral("ALTER TABLE BASIS ADD STDZUSCHLAGSUMME DECIMAL(10,4)"));
        reconnect();
    }
    if (!m_db->tableNames().contains(QStringLiteral("LAZIFFERN"))) {
        m_db->executeScript(m_db->FVerzeichnis + QStringLiteral("ZiffernTbl.sql"));
        reconnect();
    }
    if (!m_db->tableNames().contains(QStringLiteral("APPSETTINGS"))) {
        m_db->executeScript(m_db->FVerzeichnis + QStringLiteral("SettingsTbl.sql"));
        reconnect();
    }
}

// Opens each working dataset with its fixed query, then fills any empty table with defaults.
// LOHNARTIKEL and LAZIFFERN are opened here but checked last, after the postcode seeding, which
// touches only ORTTBL.
void TDatenbank::TabellenStart() {
    TDBModule& d = *m_db;
    reopen(d.FDMandantQuery, QStringLiteral("SELECT * FROM MANDANTTBL ORDER BY MANDANT_ID"));
    reopen(d.FDBasisDetailQuery, QStringLiteral("SELECT * FROM BASISDETAIL ORDER BY BASISDETAIL_ID"));
    reopen(d.FDMitarbeiterQuery, QStringLiteral("SELECT * FROM MITARBEITER ORDER BY MITARBEITER_ID"));
    reopen(d.FDLohnArtikelQuery, QStringLiteral("SELECT * FROM LOHNARTIKEL ORDER BY LOHNARTIKEL_ID"));
    reopen(d.FDAbzugVorlageQuery, QStringLiteral("SELECT * FROM ABZUGVORLAGE ORDER BY LOHNARTIKELID"));
    reopen(d.FDZahlAuftragQuery, QStringLiteral("SELECT * FROM ZAHLAUFTRAG ORDER BY ZAHLAUFTRAG_ID"));
    reopen(d.FDSozialQuery, QStringLiteral("SELECT * FROM SOZIAL ORDER BY SOZIAL_ID"));
    reopen(d.FDZiffernQuery, QStringLiteral("SELECT * FROM LAZIFFERN ORDER BY LAZIFFERN_ID"));

    // An empty SOZIAL table gets one row with its four rates set to zero.
    if (d.FDSozialQuery->isEmpty()) {
        d.FDSozialQuery->append();
        for (const char* f : {"NBUV_MANN", "KTG_MANN", "NBUV_FRAU", "KTG_FRAU"})
            d.FDSozialQuery->fieldByName(QString::fromLatin1(f)).setValue(0);
        d.FDSozialQuery->post();
    }

    reopen(d.FDSettingsQuery, QStringLiteral("SELECT * FROM APPSETTINGS ORDER BY APPSETTINGS_ID"));
    // The default PDF folder lies under the data root.
    if (d.FDSettingsQuery->isEmpty()) {
        d.FDSettingsQuery->append();
        d.FDSettingsQuery->fieldByName(QStringLiteral("DATEIPATH"))
            .setValue(d.Stammverzeichnis + QStringLiteral("PDF-Dateien"));
        d.FDSettingsQuery->post();
    }

    reopen(d.FDZuschlagVorlageQuery,
           QStringLiteral("SELECT * FROM ZUSCHLAGVORLAGE ORDER BY ZUSCHLAGVORLAGE_ID"));
    if (d.FDZuschlagVorlageQuery->isEmpty()) {
        for (const SupplementSeed& s : kSupplements) {
            d.FDZuschlagVorlageQuery->append();
            d.FDZuschlagVorlageQuery->fieldByName(QStringLiteral("ZULAGETEXT"))
                .setValue(QString::fromUtf8(s.text));
            d.FDZuschlagVorlageQuery->fieldByName(QStringLiteral("ZULAGEPROZENT"))
                .setValue(QString::fromLatin1(s.prozent));
            if (s.remark)
                d.FDZuschlagVorlageQuery->fieldByName(QStringLiteral("BEMERKUNGEN"))
                    .setValue(QString::fromUtf8(s.remark));
            d.FDZuschlagVorlageQuery->post();
        }
    }

    reopen(d.FDOrtschaftenQuery, QStringLiteral("SELECT * FROM ORTTBL"));
    if (d.FDOrtschaftenQuery->isEmpty())
        seedPostcodes();

    // AHV and ALV (indexes 0 and 1) get no STATUS value; every later article gets "1".
    if (d.FDLohnArtikelQuery->isEmpty()) {
        for (int i = 0; i < 21; ++i) {
            const ArticleSeed& a = kArticles[i];
            Dataset* q = d.FDLohnArtikelQuery;
            q->append();
            q->fieldByName(QStringLiteral("LOHNART")).setValue(QString::fromUtf8(a.name));
            q->fieldByName(QStringLiteral("TMPLOHNART")).setValue(QString::fromUtf8(a.name));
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

    if (d.FDZiffernQuery->isEmpty()) {
        for (const char* z : kZiffern) {
            d.FDZiffernQuery->append();
            d.FDZiffernQuery->fieldByName(QStringLiteral("ZIFFER")).setValue(QString::fromLatin1(z));
            d.FDZiffernQuery->fieldByName(QStringLiteral("TMPZIFFER")).setValue(QString::fromLatin1(z));
            d.FDZiffernQuery->post();
        }
    }
}

// Each nonblank line, with CRs removed, is split into the first four characters as PLZ and up to
// the next 100 as place. Example: "1234Ort" gives "1234" and "Ort". A missing file throws before
// anything is inserted.
void TDatenbank::seedPostcodes() {
    const QString path = m_db->FVerzeichnis + QStringLiteral("Postleitzahlen.rtf");
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("Die Postleitzahlen-Liste \"%1\" fehlt im Programmverzeichnis.")
                          .arg(path)
                          .toStdString());
    QVariantList plz, ort;
    for (const QString& raw : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QString line = QString(raw).remove(QLatin1Char('\r'));
        if (line.trimmed().isEmpty())
            continue;
        plz << line.left(4);
        ort << line.mid(4, 100);
    }
    {
        // One prepared statement executed for all rows.
        Transaction t;
        QSqlQuery q(connection());
        if (!q.prepare(QStringLiteral("INSERT INTO ORTTBL (PLZ, ORTSCHAFT) VALUES (:PLZ, :ORTSCHAFT)")))
            throw DbError(q.lastError().text().toStdString());
        // Each bound list fills one placeholder in order, and execBatch runs the insert once per
        // list element.
        q.addBindValue(plz);
        q.addBindValue(ort);
        countRoundTrip();
        if (!q.execBatch())
            throw DbError(q.lastError().text().toStdString());
        t.commit();
    }
    // Refreshed so the open dataset shows the inserted rows.
    m_db->FDOrtschaftenQuery->refresh();
}

// Example: script and database both missing means full creation; script missing but database
// present means only the script is rewritten before connecting; both present means connect
// directly. Upgrading and opening happen only when no connection is open yet.
void TDatenbank::bringUp() {
    TDBModule& d = *m_db;
    const bool markerMissing = !QFile::exists(scriptPath());
    if (markerMissing && !QFile::exists(databasePath())) {
        try {
            DBLocalScriptAnlegen();
            ScriptRunner runner;
            runner.runFile(scriptPath());
            // After the tables are created, the module disconnects and connects again with freshly
            // assigned parameters, so TabellenStart opens its datasets on a new connection.
            LocalLohnParameterZuweisen();
            d.connect();
            TabellenAnlegen();
            d.disconnect();
            LocalLohnParameterZuweisen();
            d.connect();
            TabellenStart();
        } catch (...) {
            // A failed creation leaves neither the marker nor a half-made database behind.
            d.disconnect();
            QFile::remove(scriptPath());
            QFile::remove(databasePath());
            throw;
        }
        return;
    }
    if (markerMissing) {
        // A working file without the marker (copied in from a year folder): never recreate over it.
        DBLocalScriptAnlegen();
    }
    LocalLohnParameterZuweisen();
    if (!d.connected()) {
        d.connect();
        DBModify();
        TabellenStart();
    }
}

} // namespace lp
