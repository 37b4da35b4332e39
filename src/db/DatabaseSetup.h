#pragma once
// Makes the working database usable: finds the client library, creates the database and its
// tables, upgrades older layouts, opens every table and seeds an empty database.

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>
#include <vector>

#include "db/DatabaseAddress.h"
#include "db/Sql.h"

namespace lp {

class TDBModule;

// Whether the machine has a network connection; tests replace it.
class NetworkState {
public:
    virtual ~NetworkState() = default;
    virtual bool online() const = 0;
};
NetworkState& networkState();
void setNetworkState(NetworkState* s); // nullptr restores the real one

class TDatenbank {
public:
    explicit TDatenbank(TDBModule* module);

    void FirebirdAbfragen();
    void DBLocalScriptAnlegen();
    void LocalLohnParameterZuweisen();
    void TabellenAnlegen();
    // Brings the layout up to this program's: reads the stored layout number and runs the steps
    // above it; a database from before numbered layouts is probed once. A database of a newer
    // program is refused (DatabaseUnusable) and left as it is.
    void DBModify();
    void TabellenStart();
    static bool IsInternetConnected();
    // What the upgrade found and the user should read (the database opens all the same).
    const QStringList& notes() const { return m_notes; }

    // The calling order of "Los geht's" for the payroll database (creation or upgrade, then opening).
    // Creation is all-or-nothing: the database is built and seeded under a temporary name, renamed
    // into place and only then marked by "Lohn.sql". Throws DbError / ScriptError naming what failed.
    void bringUp();

    // The same for a year on the database server ("DatabaseServer"): attaches to the file the server's
    // year registry names for the year, creating it through the same steps when the registry does not
    // hold the year yet. Creation is all-or-nothing: the database is made under a fresh file name
    // while the year is claimed in the registry (another workstation making the same year waits for
    // the claim and then attaches), and is entered only once seeded and checked; a failed creation
    // drops it. A server that cannot be reached or refuses the login never leads to a creation.
    // Nothing is written into the data root. Throws DatabaseUnusable with the user's message, else
    // DbError.
    void bringUpServerYear(const QString& year);

    // The table scripts in creation order.
    static const QStringList& tableScripts();

    // The indexes of the columns the month and order queries select by (created by the table scripts,
    // added by DBModify to older databases).
    struct QueryIndex {
        const char* name;
        const char* table;
        const char* columns;
    };
    static const std::vector<QueryIndex>& queryIndexes();

    QString scriptPath() const;   // data root + "Lohn.sql"
    QString databasePath() const; // data root + "MAROLIND.FDB"

    // The creation script for the given database file (path and password quoted); the copy saved as
    // "Lohn.sql" leaves the password out.
    QString creationScript(const QString& database, bool withPassword = true) const;
    QString creationPath() const; // the database while it is being created
    // The database that messages name: the working file, or the server's database being brought up.
    QString databaseName() const;

private:
    void reconnect();
    bool scriptHoldsPassword() const;
    void relativePdfFolder();
    // The upgrade of a database from before numbered layouts: every change probed in the catalogue.
    // False while doubled months keep the one-month constraint out.
    bool probeOlderLayout();
    bool oneMonthPerEmployment(); // false while doubled months keep the constraint out
    void transferSequence();
    int catalogCount(const QString& sql);
    // Whether a user table, or a user table's column, exists: from one catalogue read per connection.
    bool inCatalogue(const QString& name); // "TABLE" or "TABLE.COLUMN"
    bool hasTable(const char* table);
    bool hasColumn(const char* table, const char* column);
    // The program folder's postcode list, read and checked; DatabaseUnusable names what is wrong.
    struct PostcodeList {
        QVariantList plz, ort;
    };
    PostcodeList readPostcodeList() const;
    int seedPostcodes();
    // The posting plan of a new year: every key with its account and counter account.
    void seedPostingPlan();
    void createDatabase();
    // On the new, empty database the connection parameters name: its tables, then its seeded rows.
    void makeTablesAndSeed();
    // Connects to the database the parameters name and brings it up to date; disconnects on failure.
    void connectAndUpgrade();
    // Makes the year's database in file (a fresh name the year registry holds for this creation).
    void createServerDatabase(const DatabaseServerAddress& address, const QString& year, const QString& file);
    void removeLeftovers();
    void checkSeeded();
    TDBModule* m_db;
    QStringList m_notes;
    std::optional<QSet<QString>> m_catalogue; // user tables and their columns; read again after a change
    bool m_creating = false;
    int m_postcodes = 0;
    std::optional<PostcodeList> m_postcodeList; // read before a creation, so a bad list creates nothing
    QString m_serverDatabase;                   // "host/port:folder/year/MAROLIND.FDB" in server mode
};

// A database that opens but cannot be used; the text is the complete user message.
class DatabaseUnusable : public DbError {
public:
    using DbError::DbError;
};

// German message for a failure to open or create the working database.
QString databaseFailureMessage(const QString& file, const std::exception& e);

} // namespace lp
