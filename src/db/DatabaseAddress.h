#pragma once
// Where the year databases live: embedded (the working file in the data root, the default) or on a
// database server named by the settings "DatabaseServer" ("host" or "host/port") and
// "DatabaseServerPath" (the server's folder holding one folder per year). The one place that builds a
// database address; every layer above works the same in both modes.

#include <QString>
#include <QStringList>

namespace lp {

struct DatabaseServerAddress {
    QString host;
    int port = 3050;
    QString folder; // as the server sees it, without trailing slash
};

// True when the setting "DatabaseServer" names a server.
bool serverMode();

// "host" or "host/port" (port 1..65535); false for anything else.
bool parseDatabaseServer(const QString& text, QString* host, int* port);

// The server of the settings; false with the user's reason when a setting is missing or ill-formed.
bool databaseServer(DatabaseServerAddress* address, QString* error);

// The year's database file as the server sees it: folder/year/MAROLIND.FDB.
QString serverYearPath(const DatabaseServerAddress& address, const QString& year);

// The year's folder as the server sees it: folder/year.
QString serverYearFolder(const DatabaseServerAddress& address, const QString& year);

// "host/port", as messages name the server.
QString serverName(const DatabaseServerAddress& address);

// True when the server runs on this machine and its folder is visible here, so a year folder it
// needs can be made from here (the engine makes no folders).
bool serverFolderIsLocal(const DatabaseServerAddress& address);

// Makes the year's folder when the server's folder is visible here and the year's is missing, with
// the server folder's group rights (the engine makes no folders). Every way a year is made calls it.
void makeServerYearFolder(const DatabaseServerAddress& address, const QString& year);
// The message for a folder the server lacks or cannot write in; names the folder to make.
QString missingServerFolderText(const DatabaseServerAddress& address, const QString& folder,
                                const QString& reason);
// The same for a year's folder.
QString missingServerYearFolderText(const DatabaseServerAddress& address, const QString& year,
                                    const QString& reason);

// The engine's connection string of that file: "host/port:folder/year/MAROLIND.FDB".
QString serverYearDatabase(const DatabaseServerAddress& address, const QString& year);

// Connection parameters ("Key=Value", see openConnection) of the year's database on the server.
QStringList serverYearParams(const DatabaseServerAddress& address, const QString& year);

// Connection parameters of a database file opened embedded.
QStringList embeddedParams(const QString& path);

// The year's database as messages name it: the working file in the data root (embedded) or the
// server's database; empty when the server settings are unusable.
QString yearDatabaseName(const QString& dataRoot, const QString& year);

// A file in the year's folder on the server, as the server sees it: folder/year/fileName.
QString serverYearFile(const DatabaseServerAddress& address, const QString& year, const QString& fileName);

// Where an engine runs for its service manager (online backup and restore) and for attaching by path:
// a server of the settings, or the embedded engine of this process.
struct EngineSite {
    QString prefix; // "host/port:" for a server, empty for the embedded engine
    QString user = QStringLiteral("SYSDBA");
    QString password; // the database password on a server; the embedded engine needs none
    bool server() const { return !prefix.isEmpty(); }
    QString serviceManager() const { return prefix + QStringLiteral("service_mgr"); }
    // A database path as this engine sees it, as the client attaches it.
    QString database(const QString& path) const { return prefix + path; }
    // Connection parameters ("Key=Value", see openConnection) of that database.
    QStringList params(const QString& path) const;
};

EngineSite serverSite(const DatabaseServerAddress& address);
EngineSite embeddedSite();

} // namespace lp
