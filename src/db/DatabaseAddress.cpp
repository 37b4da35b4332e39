/*
 * Turns the settings DatabaseServer and DatabaseServerPath into database addresses, file paths,
 * connection parameters and messages, either for an engine on a server or for the embedded engine.
 * databaseServer checks the settings and fills a DatabaseServerAddress. The path helpers nest
 * folder, year and file name on top of it, and serverSite turns it into an EngineSite whose
 * "host/port:" prefix goes in front of every path. Embedded and server parameters come from one
 * shared builder, so they differ only in the database string and the login. The settings are read
 * again on every call.
 */
#include "db/DatabaseAddress.h"

#include "db/Config.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <sys/stat.h>
#include <unistd.h>

namespace lp {

bool serverMode() {
    // A setting made only of blanks counts as embedded mode.
    return !setting(QStringLiteral("DatabaseServer")).trimmed().isEmpty();
}

bool parseDatabaseServer(const QString& text, QString* host, int* port) {
    // A host name or address, optionally "/port"; no blanks, no path, no credentials.
    static const QRegularExpression re(QStringLiteral("^([A-Za-z0-9._:\\[\\]-]+)(?:/([0-9]{1,5}))?$"));
    // Surrounding blanks are trimmed before the match. The host pattern allows letters, digits,
    // dots, dashes, colons and brackets, so IPv6 forms such as "[::1]" pass.
    const QRegularExpressionMatch m = re.match(text.trimmed());
    if (!m.hasMatch())
        return false;
    // Without a "/port" part the port is 3050, the same default DatabaseServerAddress carries.
    int p = 3050;
    if (!m.captured(2).isEmpty()) {
        p = m.captured(2).toInt();
        // Up to five digits pass the pattern, so the range is checked here: "db/70000" and "db/0"
        // fail, while "db/3051" gives port 3051.
        if (p < 1 || p > 65535)
            return false;
    }
    // Either output may be null. Both are written only on success.
    if (host)
        *host = m.captured(1);
    if (port)
        *port = p;
    return true;
}

bool databaseServer(DatabaseServerAddress* address, QString* error) {
    // Built in a local copy, so *address stays untouched when either setting fails.
    DatabaseServerAddress a;
    const QString server = setting(QStringLiteral("DatabaseServer"));
    if (!parseDatabaseServer(server, &a.host, &a.port)) {
        if (error)
            *error = QCoreApplication::translate(
                "DatabaseAddress", "Die Einstellung DatabaseServer ist ungültig (erwartet: Rechner oder "
                                   "Rechner/Port).");
        return false;
    }
    a.folder = setting(QStringLiteral("DatabaseServerPath")).trimmed();
    // Trailing slashes and backslashes are cut, but the last character is kept: "/srv/lp//"
    // becomes "/srv/lp", while "/" stays "/" and is not emptied.
    while (a.folder.size() > 1 &&
           (a.folder.endsWith(QLatin1Char('/')) || a.folder.endsWith(QLatin1Char('\\'))))
        a.folder.chop(1);
    // An empty folder, which includes a setting of blanks only, is refused because every year path
    // is built under it.
    if (a.folder.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate(
                "DatabaseAddress", "Die Einstellung DatabaseServerPath fehlt (der Ordner der Jahres-"
                                   "Datenbanken auf dem Server).");
        return false;
    }
    if (address)
        *address = a;
    return true;
}

QString serverYearFile(const DatabaseServerAddress& address, const QString& year, const QString& fileName) {
    return serverYearFolder(address, year) + QLatin1Char('/') + fileName;
}

// With folder "/srv/lp" and year "2025" this gives "/srv/lp/2025/MAROLIND.FDB".
QString serverYearPath(const DatabaseServerAddress& address, const QString& year) {
    return serverYearFile(address, year, QStringLiteral("MAROLIND.FDB"));
}

QString serverYearFolder(const DatabaseServerAddress& address, const QString& year) {
    return address.folder + QLatin1Char('/') + year;
}

// Host "db" with port 3050 gives "db/3050". serverSite appends ":" to this to make the engine
// prefix.
QString serverName(const DatabaseServerAddress& address) {
    return address.host + QLatin1Char('/') + QString::number(address.port);
}

bool serverFolderIsLocal(const DatabaseServerAddress& address) {
    const QString host = address.host.toLower();
    // The zeroed buffer and the length one short of its size keep the name terminated even when
    // gethostname truncates it.
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    // Only loopback forms or this machine's own name, compared without case, count as here. A
    // remote host whose folder path happens to exist locally is still not local.
    const bool here = host == QLatin1String("localhost") || host.startsWith(QLatin1String("127.")) ||
                      host == QLatin1String("::1") || host == QLatin1String("[::1]") ||
                      host == QString::fromLocal8Bit(name).toLower();
    return here && QFileInfo(address.folder).isDir();
}

void makeServerYearFolder(const DatabaseServerAddress& address, const QString& year) {
    const QString folder = serverYearFolder(address, year);
    // Nothing is done for a server on another machine or for a year folder that already exists.
    if (!serverFolderIsLocal(address) || QFileInfo(folder).isDir())
        return;
    const QByteArray parent = QFile::encodeName(address.folder);
    struct stat st {};
    // The new folder takes the parent's group bits, always gets owner rwx and never gets world
    // bits. A parent of 0775 gives 0770, a parent of 0750 gives 0750, and a parent that cannot be
    // stat'ed gives 0700.
    const mode_t mode = ::stat(parent.constData(), &st) == 0 ? (st.st_mode & 0770) | 0700 : 0700;
    // chmod repeats the mode because mkdir reduces its mode by the process umask.
    if (::mkdir(QFile::encodeName(folder).constData(), mode) == 0)
        ::chmod(QFile::encodeName(folder).constData(), mode);
}

QString missingServerFolderText(const DatabaseServerAddress& address, const QString& folder,
                                const QString& reason) {
    return QCoreApplication::translate(
               "DatabaseAddress", "Der Ordner \"%1\" fehlt auf dem Datenbankserver %2, oder der Server darf "
                                  "darin keine Datei anlegen.\n\nBitte den Ordner auf dem Server anlegen "
                                  "(Besitzer: der Benutzer firebird) und es erneut versuchen.\n\nGrund: %3")
        .arg(folder, serverName(address), reason);
}

QString missingServerYearFolderText(const DatabaseServerAddress& address, const QString& year,
                                    const QString& reason) {
    return missingServerFolderText(address, serverYearFolder(address, year), reason);
}

// Host "db", port 3050, folder "/srv/lp" and year "2025" give "db/3050:/srv/lp/2025/MAROLIND.FDB".
QString serverYearDatabase(const DatabaseServerAddress& address, const QString& year) {
    return serverSite(address).database(serverYearPath(address, year));
}

namespace {
// Default arguments are evaluated at each call, so a caller that omits the password gets the
// setting as it stands at that moment.
QStringList params(const QString& protocol, const QString& database,
                   const QString& user = QStringLiteral("SYSDBA"),
                   const QString& password = setting(QStringLiteral("DbPassword"))) {
    return QStringList{QStringLiteral("DriverID=FB"),          QStringLiteral("Protocol=") + protocol,
                       QStringLiteral("DataBase=") + database, QStringLiteral("User_Name=") + user,
                       QStringLiteral("Password=") + password, QStringLiteral("CharacterSet=UTF8"),
                       QStringLiteral("PageSize=8192")};
}
} // namespace

QStringList serverYearParams(const DatabaseServerAddress& address, const QString& year) {
    return serverSite(address).params(serverYearPath(address, year));
}

QStringList embeddedParams(const QString& path) {
    // The plain path with the ipLocal protocol, the SYSDBA login and the password from the
    // settings.
    return params(QStringLiteral("ipLocal"), path);
}

QString yearDatabaseName(const QString& dataRoot, const QString& year) {
    // Embedded mode ignores the year because there is one working file. dataRoot must end in a
    // separator, since the file name is appended directly.
    if (!serverMode())
        return dataRoot + QStringLiteral("MAROLIND.FDB");
    DatabaseServerAddress a;
    // The error text is dropped here; unusable server settings give an empty name.
    return databaseServer(&a, nullptr) ? serverYearDatabase(a, year) : QString();
}

QStringList EngineSite::params(const QString& path) const {
    // The whole address travels in the database name, so the client needs no host or port of its own;
    // the login is this site's, which need not be the settings' one.
    return lp::params(QStringLiteral("ipLocal"), database(path), user, password);
}

EngineSite serverSite(const DatabaseServerAddress& address) {
    // The user stays at the default SYSDBA; only the password comes from the settings.
    EngineSite s;
    s.prefix = serverName(address) + QLatin1Char(':');
    s.password = setting(QStringLiteral("DbPassword"));
    return s;
}

EngineSite embeddedSite() {
    // An empty prefix makes server() false and leaves every path unchanged.
    return EngineSite();
}

} // namespace lp
