/*
 * Keeps a registry database (JAHRE.FDB) on the database server that maps each payroll year to its
 * database file, so that workstations sharing the server agree on the years. open attaches to the
 * registry or creates it, makes its two tables and, when the registry is new or empty, records
 * years whose older MAROLIND.FDB is a complete database. claim inserts the year's row in an
 * uncommitted transaction on m_conn, which makes other workstations wait. enter commits the row
 * once the new file is complete; giveUp rolls it back and drops the file. ANLAGE, written on
 * m_side, records files being made, so that a later claim can find and drop the files of an
 * aborted creation.
 */
#include "db/YearRegistry.h"

#include "core/Log.h"
#include "db/Config.h"
#include "db/EngineService.h"
#include "db/Sql.h"
#include "db/YearList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <atomic>

namespace lp {

namespace {

// The description that wholeYearDatabase looks for: a database carrying it still counts as being
// made.
const QString kCreationMark = QStringLiteral("Lohnprogramm: wird angelegt");
const QString kRegistryName = QStringLiteral("JAHRE.FDB");
const QString kOlderName = QStringLiteral("MAROLIND.FDB");

// A file name the registry may hold: a database in the year's folder, never a path.
bool isYearFileName(const QString& name) {
    static const QRegularExpression re(QStringLiteral("^MAROLIND[A-Za-z0-9_]*\\.FDB$"));
    return re.match(name).hasMatch();
}

// A duplicate-key error is recognised by the text of the engine's message.
bool isKeyViolation(const std::exception& e) {
    return QString::fromUtf8(e.what()).contains(QLatin1String("violation of PRIMARY or UNIQUE KEY"),
                                                Qt::CaseInsensitive);
}

// An atomic counter gives each registry its own connection names.
QString nextConnectionName() {
    static std::atomic<int> n{0};
    return QStringLiteral("jahre%1").arg(++n);
}

} // namespace

// Unreachable and refused login name the server in the message; every other result names the
// database.
QString serverAttachFailure(EngineAttachment::Result r, const QString& server, const QString& database,
                            const QString& reason) {
    switch (r) {
    case EngineAttachment::Result::Unreachable:
        return QCoreApplication::translate(
                   "YearRegistry",
                   "Der Datenbankserver %1 ist nicht erreichbar.\n\nGrund: %2\n\nBitte prüfen, ob "
                   "der Server läuft und die Einstellung DatabaseServer stimmt.")
            .arg(server, reason);
    case EngineAttachment::Result::LoginRefused:
        return QCoreApplication::translate(
                   "YearRegistry",
                   "Der Datenbankserver %1 lehnt die Anmeldung als SYSDBA ab.\n\nGrund: %2\n\n"
                   "Bitte das Datenbank-Passwort (Einstellung DbPassword) prüfen.")
            .arg(server, reason);
    default:
        return QCoreApplication::translate(
                   "YearRegistry", "Die Datenbank \"%1\" kann auf dem Datenbankserver nicht geöffnet werden."
                                   "\n\nGrund: %2")
            .arg(database, reason);
    }
}

// Complete means the database can be attached, has at least one user table and has no description
// equal to kCreationMark. A failed attach or a query error counts as incomplete.
bool wholeYearDatabase(const EngineSite& site, const QString& path) {
    EngineAttachment a;
    if (a.attach(site.database(path), site.user, site.password) != EngineAttachment::Result::Attached)
        return false;
    try {
        return a.number(
                   QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) "
                                  "= 0")) > 0 &&
               a.number(QStringLiteral("SELECT COUNT(*) FROM RDB$DATABASE WHERE "
                                       "CAST(RDB$DESCRIPTION AS VARCHAR(60)) = ") +
                        sqlQuoted(kCreationMark)) == 0;
    } catch (const DbError&) {
        return false;
    }
}

// The claim's transaction: the year's row, inserted and not yet committed, keeps every other
// workstation that makes the year waiting; the engine rolls it back when this process dies.
struct YearRegistry::Claimed {
    explicit Claimed(const QString& conn) : tx(conn) {}
    Transaction tx;
    bool recorded = false; // the fresh file is recorded as being made
};

// The side connection's name is the main one plus "b"; m_side carries reads and the ANLAGE
// records, apart from the claim's transaction on m_conn.
YearRegistry::YearRegistry() : m_conn(nextConnectionName()), m_side(m_conn + QStringLiteral("b")) {}

// giveUp runs first, so an unfinished claim is rolled back and its file dropped while the
// connections are still open.
YearRegistry::~YearRegistry() {
    giveUp();
    closeConnection(m_side);
    closeConnection(m_conn);
}

bool YearRegistry::open(const QStringList& knownYears, QString* error) {
    if (!databaseServer(&m_address, error))
        return false;
    m_site = serverSite(m_address);
    const QString path = m_address.folder + QLatin1Char('/') + kRegistryName;
    const QString server = serverName(m_address);
    bool made = false;
    for (int attempt = 0;; ++attempt) {
        EngineAttachment a;
        const EngineAttachment::Result r = a.attach(m_site.database(path), m_site.user, m_site.password);
        if (r == EngineAttachment::Result::Attached)
            break;
        // A first Missing leads to a create. If the create does not succeed, the loop attaches
        // once more, which succeeds when another workstation made the registry. A second Missing,
        // or any other failure, ends with a message.
        if (r != EngineAttachment::Result::Missing || attempt > 0) {
            *error = r == EngineAttachment::Result::Missing
                         ? missingServerFolderText(m_address, m_address.folder, a.reason())
                         : serverAttachFailure(r, server, m_site.database(path), a.reason());
            return false;
        }
        // Made with the first year; a workstation doing the same at once finds it made.
        QString pw = m_site.password;
        // Double quotes in the password are doubled because it sits inside a double-quoted literal
        // of the CREATE DATABASE script.
        pw.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        EngineAttachment c;
        if (c.create(QStringLiteral("SET SQL DIALECT 3;\nSET NAMES UTF8;\nCREATE DATABASE %1\nUSER 'SYSDBA'\n"
                                    "PASSWORD \"%2\"\nPAGE_SIZE 8192\nDEFAULT CHARACTER SET UTF8;\n")
                         .arg(sqlQuoted(m_site.database(path)), pw)) == EngineAttachment::Result::Attached) {
            logfile::write(QStringLiteral("Jahresverzeichnis auf dem Server angelegt: ") + path);
            made = true;
            break;
        }
    }
    try {
        openConnection(m_conn, m_site.params(path));
        openConnection(m_side, m_site.params(path));
        makeTables();
        // Older years are adopted only for a registry that is new or has no years, so a filled
        // registry is not scanned again on each open.
        if (made || years().isEmpty())
            adoptOlderYears(knownYears);
    } catch (const std::exception& e) {
        *error =
            QCoreApplication::translate(
                "YearRegistry", "Das Jahresverzeichnis \"%1\" auf dem Datenbankserver %2 kann nicht gelesen "
                                "werden.\n\nGrund: %3")
                .arg(path, server, logfile::mask(QString::fromUtf8(e.what())));
        return false;
    }
    return true;
}

void YearRegistry::makeTables() {
    struct Table {
        const char* name;
        const char* ddl;
    };
    // JAHR: the years and their files. ANLAGE: files being made, so that a killed creation's file is
    // known.
    static const Table tables[] = {
        {"JAHR", "CREATE TABLE JAHR (JAHR CHAR(4) NOT NULL PRIMARY KEY, DATEI VARCHAR(60) NOT NULL)"},
        {"ANLAGE", "CREATE TABLE ANLAGE (DATEI VARCHAR(60) NOT NULL PRIMARY KEY, JAHR CHAR(4) NOT NULL)"},
    };
    for (const Table& t : tables) {
        const auto exists = [&] {
            return scalarSql(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"),
                             {QLatin1String(t.name)}, m_side)
                       .toInt() > 0;
        };
        if (exists())
            continue;
        // When the CREATE fails but the table now exists, another workstation made it and the
        // error is dropped; otherwise the error propagates to open.
        try {
            execSql(QLatin1String(t.ddl), {}, m_side);
        } catch (const DbError&) {
            // Another workstation made it at the same moment.
            if (!exists())
                throw;
        }
    }
}

void YearRegistry::adoptOlderYears(const QStringList& knownYears) {
    QStringList candidates = knownYears;
    // Folder names become candidates only when the server folder is reachable as a local
    // directory. Each candidate must be a year, not yet registered, and a complete database.
    if (serverFolderIsLocal(m_address))
        for (const QString& y : QDir(m_address.folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (!candidates.contains(y))
                candidates << y;
    for (const QString& year : candidates) {
        if (!YearList::isYear(year) || !file(year).isEmpty() ||
            !wholeYearDatabase(m_site, serverYearPath(m_address, year)))
            continue;
        try {
            execSql(QStringLiteral("INSERT INTO JAHR (JAHR, DATEI) VALUES (?, ?)"), {year, kOlderName},
                    m_side);
            logfile::write(QStringLiteral("Jahr %1 ins Jahresverzeichnis des Servers eingetragen: %2")
                               .arg(year, serverYearPath(m_address, year)));
        } catch (const DbError& e) {
            // A key violation means another workstation registered the year meanwhile; any other
            // error propagates.
            if (!isKeyViolation(e))
                throw;
        }
    }
}

// Returns the registered years in ascending order, keeping only values that trim to four digits.
QStringList YearRegistry::years() {
    QStringList out;
    QSqlQuery q = execSql(QStringLiteral("SELECT JAHR FROM JAHR ORDER BY JAHR"), {}, m_side);
    // CHAR columns come back padded.
    while (q.next())
        if (const QString year = q.value(0).toString().trimmed(); YearList::isYear(year))
            out << year;
    return out;
}

// Returns the full server path of the year's file, or empty when the year has no row. A stored
// name that fails isYearFileName is logged and also gives empty, like an unregistered year.
QString YearRegistry::file(const QString& year) {
    const QString name = scalarSql(QStringLiteral("SELECT DATEI FROM JAHR WHERE JAHR = ?"), {year}, m_side)
                             .toString()
                             .trimmed();
    if (name.isEmpty())
        return {};
    if (!isYearFileName(name)) {
        logfile::write(QStringLiteral("Jahresverzeichnis: ungültiger Dateiname für das Jahr %1").arg(year));
        return {};
    }
    return serverYearFile(m_address, year, name);
}

YearRegistry::Claim YearRegistry::claim(const QString& year) {
    // An earlier claim is given up and old leftover messages are cleared; a year that is already
    // registered is reported as Entered without a new file.
    giveUp();
    m_leftovers.clear();
    if (!file(year).isEmpty())
        return Claim::Entered;
    // A random 64-bit number in base 36, upper-cased, names the new file, giving "MAROLIND_"
    // followed by digits and letters and ".FDB", which passes isYearFileName.
    const QString name =
        QStringLiteral("MAROLIND_%1.FDB").arg(QRandomGenerator::system()->generate64(), 0, 36).toUpper();
    auto held = std::make_unique<Claimed>(m_conn);
    try {
        // Waits while another workstation holds the year.
        execSql(QStringLiteral("INSERT INTO JAHR (JAHR, DATEI) VALUES (?, ?)"), {year, name}, m_conn);
    } catch (const DbError&) {
        // The failed insert's claim object is released before the year is read again.
        held.reset();
        // The other workstation entered the year meanwhile.
        if (!file(year).isEmpty())
            return Claim::Entered;
        throw;
    }
    m_claim = std::move(held);
    m_claimYear = year;
    // While the row is held, a complete older MAROLIND.FDB in the year's folder is adopted instead
    // of making a new file.
    if (adopt(year))
        return Claim::Entered;
    // Leftovers are named only while holding the claim; then the new name is recorded in ANLAGE,
    // so that an aborted creation can be traced.
    nameLeftovers(year);
    execSql(QStringLiteral("INSERT INTO ANLAGE (DATEI, JAHR) VALUES (?, ?)"), {name, year}, m_side);
    m_claim->recorded = true;
    m_claimedFile = serverYearFile(m_address, year, name);
    return Claim::Claimed;
}

bool YearRegistry::adopt(const QString& year) {
    // A year of an installation from before the registry keeps its file.
    if (!wholeYearDatabase(m_site, serverYearPath(m_address, year)))
        return false;
    // The UPDATE runs in the claim's transaction, so the commit turns the held insert into the
    // final row naming kOlderName.
    execSql(QStringLiteral("UPDATE JAHR SET DATEI = ? WHERE JAHR = ?"), {kOlderName, year}, m_conn);
    m_claim->tx.commit();
    m_claim.reset();
    m_claimYear.clear();
    logfile::write(QStringLiteral("Jahr %1 ins Jahresverzeichnis des Servers eingetragen: %2")
                       .arg(year, serverYearPath(m_address, year)));
    return true;
}

void YearRegistry::nameLeftovers(const QString& year) {
    QStringList names;
    QSqlQuery q = execSql(QStringLiteral("SELECT DATEI FROM ANLAGE WHERE JAHR = ?"), {year}, m_side);
    while (q.next())
        names << q.value(0).toString().trimmed();
    // Whoever holds the claim is the only one making the year: every file recorded before is left over.
    for (const QString& name : names) {
        // A name that is not a year file name, or that is the older file, is only removed from
        // ANLAGE and is never dropped.
        if (!isYearFileName(name) || name == kOlderName) {
            forget(name);
            continue;
        }
        const QString path = serverYearFile(m_address, year, name);
        QString why;
        const engine::DatabaseState state = engine::probeDatabase(m_site, path, &why);
        // A missing file needs no drop; only its record goes.
        if (state == engine::DatabaseState::Missing) {
            forget(name);
            continue;
        }
        // A dropped file loses its record. A file that cannot be dropped keeps its record, so the
        // next claim tries again, and the message gives the reason.
        if (engine::dropDatabase(m_site, path, &why)) {
            forget(name);
            m_leftovers << QCoreApplication::translate(
                               "YearRegistry",
                               "Die Datei \"%1\" einer abgebrochenen Anlage des Jahres %2 war nie "
                               "das Jahr und ist entfernt.")
                               .arg(path, year);
        } else {
            m_leftovers << QCoreApplication::translate(
                               "YearRegistry",
                               "Die Datei \"%1\" einer abgebrochenen Anlage des Jahres %2 ist nie "
                               "das Jahr und kann auf dem Server gelöscht werden (%3).")
                               .arg(path, year, why);
        }
        logfile::write(m_leftovers.last());
    }
}

void YearRegistry::forget(const QString& fileName) {
    execSql(QStringLiteral("DELETE FROM ANLAGE WHERE DATEI = ?"), {fileName}, m_side);
}

bool YearRegistry::enter(QString* error) {
    if (!m_claim) {
        *error = QCoreApplication::translate("YearRegistry", "kein Jahr in Arbeit");
        return false;
    }
    // The claimed file must be Ready and complete before the row is committed; on failure the
    // claim stays held for giveUp.
    if (engine::probeDatabase(m_site, m_claimedFile, error) != engine::DatabaseState::Ready ||
        !wholeYearDatabase(m_site, m_claimedFile)) {
        // A generic reason is used when the checks left error empty.
        if (error->isEmpty())
            *error = QCoreApplication::translate("YearRegistry", "die neue Datenbank ist unvollständig");
        return false;
    }
    try {
        m_claim->tx.commit();
    } catch (const std::exception& e) {
        *error = logfile::mask(QString::fromUtf8(e.what()));
        return false;
    }
    m_claim.reset();
    // The name is taken before m_claimedFile is cleared; it is needed to delete the file's ANLAGE
    // record.
    const QString name = QFileInfo(m_claimedFile).fileName();
    m_claimYear.clear();
    m_claimedFile.clear();
    try {
        forget(name);
    } catch (const DbError&) {
        // A record of an entered file is never taken for a leftover.
    }
    return true;
}

void YearRegistry::giveUp() {
    if (!m_claim)
        return;
    const bool recorded = m_claim->recorded;
    m_claim.reset(); // rolls back: the year is free again
    // Only a claim that reached ANLAGE has a file to drop, and its record is deleted only once the
    // file is missing or has been dropped.
    if (recorded) {
        const QString name = QFileInfo(m_claimedFile).fileName();
        QString why;
        const engine::DatabaseState state = engine::probeDatabase(m_site, m_claimedFile, &why);
        if (state == engine::DatabaseState::Missing || engine::dropDatabase(m_site, m_claimedFile, &why)) {
            try {
                forget(name);
            } catch (const DbError&) {
                // The record stays; the next creation of the year names the file.
            }
        }
    }
    m_claimYear.clear();
    m_claimedFile.clear();
}

// Replaces the row of each year, pairing years[i] with fileNames[i], in one transaction on m_side;
// fileNames needs at least as many entries as years.
void YearRegistry::enterPlaced(const QStringList& years, const QStringList& fileNames) {
    Transaction t(m_side);
    for (int i = 0; i < years.size(); ++i) {
        execSql(QStringLiteral("DELETE FROM JAHR WHERE JAHR = ?"), {years[i]}, m_side);
        execSql(QStringLiteral("INSERT INTO JAHR (JAHR, DATEI) VALUES (?, ?)"), {years[i], fileNames[i]},
                m_side);
    }
    t.commit();
}

// A year with no registered file counts as removed. Otherwise the row is deleted in an open
// transaction, and the attachment count decides: 1 or more refuses, a negative count refuses
// unless the file is already missing, and 0 drops the file. Only a successful path reaches the
// commit.
Outcome YearRegistry::remove(const QString& year) {
    // Every refusal returns before the commit, so the year's row stays.
    const auto refuse = [&](const QString& why) {
        return Outcome::failed(
            QCoreApplication::translate(
                "YearRegistry",
                "Das Abrechnungsjahr %1 kann auf dem Datenbankserver nicht gelöscht werden: %2")
                .arg(year, why));
    };
    try {
        const QString path = file(year);
        if (path.isEmpty())
            return {};
        // The deleted row holds the year, so nobody makes or enters it meanwhile.
        Transaction t(m_conn);
        execSql(QStringLiteral("DELETE FROM JAHR WHERE JAHR = ?"), {year}, m_conn);
        QString why;
        const int others = engine::otherAttachments(m_site, path, &why);
        if (others > 0)
            return refuse(
                QCoreApplication::translate("YearRegistry", "es ist an einem anderen Arbeitsplatz geöffnet"));
        if (others < 0 && engine::probeDatabase(m_site, path) != engine::DatabaseState::Missing)
            return refuse(why);
        // A clerk who attaches after the count keeps the file: dropping it then fails.
        if (others == 0 && !engine::dropDatabase(m_site, path, &why))
            return refuse(why);
        t.commit();
        logfile::write(QStringLiteral("Jahr %1 auf dem Server gelöscht: %2").arg(year, path));
    } catch (const std::exception& e) {
        return refuse(logfile::mask(QString::fromUtf8(e.what())));
    }
    return {};
}

// When the registry cannot be opened or read, the masked reason is logged and the caller's known
// years are returned instead.
QStringList serverYears(const QStringList& knownYears) {
    YearRegistry registry;
    QString why;
    try {
        if (registry.open(knownYears, &why))
            return registry.years();
    } catch (const std::exception& e) {
        why = QString::fromUtf8(e.what());
    }
    logfile::write(QStringLiteral("Jahresverzeichnis des Servers nicht gelesen: ") + logfile::mask(why));
    return knownYears;
}

} // namespace lp
