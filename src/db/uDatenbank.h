#pragma once
// Makes the working database usable: finds the client library, creates the database and its
// tables, upgrades older layouts, opens every table and seeds an empty database.

#include <QString>
#include <QStringList>
#include <functional>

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
    void DBModify();
    void TabellenStart();
    static bool IsInternetConnected();

    // The calling order of "Los geht's" for the payroll database (creation or upgrade, then opening).
    // Throws DbError / ScriptError with a message naming what failed; a failed creation leaves no marker.
    void bringUp();

    // The table scripts in creation order.
    static const QStringList& tableScripts();

    QString scriptPath() const;   // data root + "Lohn.sql"
    QString databasePath() const; // data root + "MAROLIND.FDB"

private:
    void reconnect();
    int catalogCount(const QString& sql);
    void seedPostcodes();
    TDBModule* m_db;
};

// German message for a failure to open or create the working database.
QString databaseFailureMessage(const QString& file, const std::exception& e);

} // namespace lp
