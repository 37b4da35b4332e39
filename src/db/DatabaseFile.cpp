/*
 * Checks database files from outside the payroll connection and rewrites the PDF folder stored in
 * a copied file. Each operation opens its own named connection through Attached, which closes it
 * on every way out, exceptions included. isProgramDatabase first turns away missing, empty, linked
 * or irregular files without the engine, then counts the core tables in the catalogue and reads
 * one of them. isWholeProgramDatabase adds the engine's full validation on top. Engine errors come
 * back as masked one-line reasons rather than exceptions.
 */
#include "db/DatabaseFile.h"

#include "core/Log.h"
#include "db/Config.h"
#include "db/DatabaseAddress.h"
#include "db/EngineService.h"
#include "db/Sql.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace lp {

namespace {

// Name of the connection these checks use, kept apart from the payroll connection.
const QString kCheckConnection = QStringLiteral("filecheck");

QStringList paramsFor(const QString& path) {
    // Unlike the shared parameter builder, these parameters carry no protocol and no page size:
    // only the path, the SYSDBA login, the password from the settings and UTF8.
    return {QStringLiteral("DataBase=") + path, QStringLiteral("User_Name=SYSDBA"),
            QStringLiteral("Password=") + setting(QStringLiteral("DbPassword")),
            QStringLiteral("CharacterSet=UTF8")};
}

// Closes the check connection on every way out.
struct Attached {
    // When openConnection throws, no object exists, so the destructor does not run and there is
    // nothing to close.
    explicit Attached(const QString& path) { openConnection(kCheckConnection, paramsFor(path)); }
    ~Attached() { closeConnection(kCheckConnection); }
};

// Tables every database of this program has had from its first version on.
const char* const kCoreTables[] = {"MANDANTTBL", "MITARBEITER", "ANSTELLUNG", "BASIS", "LOHNARTIKEL"};

} // namespace

bool isProgramDatabase(const QString& path, QString* reason) {
    const QFileInfo fi(path);
    // A symbolic link is refused even when it points at a regular file, and so is a file of zero
    // bytes.
    if (!fi.isFile() || fi.isSymLink() || fi.size() == 0) {
        if (reason)
            *reason = fi.exists()
                          ? QCoreApplication::translate("DatabaseFile", "leere oder keine gewöhnliche Datei")
                          : QCoreApplication::translate("DatabaseFile", "Datei fehlt");
        return false;
    }
    try {
        Attached db(path);
        QVariantList names;
        for (const char* t : kCoreTables)
            names << QString::fromLatin1(t);
        // The engine pads relation names with blanks, hence the TRIM before the comparison with
        // the five names.
        const int found = scalarSql(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE "
                                                   "TRIM(RDB$RELATION_NAME) IN (?, ?, ?, ?, ?)"),
                                    names, kCheckConnection)
                              .toInt();
        // All five tables must be there; a file holding four of them is reported as lacking the
        // program's tables.
        if (found != int(names.size())) {
            if (reason)
                *reason =
                    QCoreApplication::translate("DatabaseFile", "die Tabellen des Lohnprogramms fehlen");
            return false;
        }
        // The tables are readable, not only listed.
        scalarSql(QStringLiteral("SELECT COUNT(*) FROM LOHNARTIKEL"), {}, kCheckConnection);
    } catch (const std::exception& e) {
        // The engine's message passes through logfile::mask and is folded to one line before it
        // reaches the caller.
        if (reason)
            *reason = logfile::mask(QString::fromUtf8(e.what())).simplified();
        return false;
    }
    return true;
}

bool isWholeProgramDatabase(const QString& path, QString* reason) {
    if (!isProgramDatabase(path, reason))
        return false;
    // Runs only after the cheaper check has passed, and always on the embedded engine, whatever
    // the database mode.
    const ServiceResult r = engine::validateDatabase(embeddedSite(), path);
    if (!r && reason)
        *reason = r.first();
    return r.ok;
}

// With dataRoot "/data/lp", "/data/lp/PDF" gives "PDF" and "/data/lp" gives ".". "/data/lpx/PDF"
// stays as given, because the prefix test includes the slash. Empty or relative values come back
// trimmed.
QString storedPdfFolder(const QString& folder, const QString& dataRoot) {
    const QString f = folder.trimmed();
    if (f.isEmpty() || QDir::isRelativePath(f))
        return f;
    const QString root = QDir::cleanPath(dataRoot);
    const QString abs = QDir::cleanPath(f);
    if (abs == root)
        return QStringLiteral(".");
    if (abs.startsWith(root + QLatin1Char('/')))
        return abs.mid(root.size() + 1);
    return f;
}

bool relocatePdfFolder(const QString& path, const QString& oldRoot, QString* reason) {
    try {
        Attached db(path);
        Transaction t(kCheckConnection);
        QSqlQuery q = execSql(QStringLiteral("SELECT APPSETTINGS_ID, DATEIPATH FROM APPSETTINGS"), {},
                              kCheckConnection);
        // Row ids and new values are collected while reading and written only after the query is
        // done.
        QList<QPair<QVariant, QString>> changes;
        while (q.next()) {
            const QString now = q.value(1).toString();
            const QString stored = storedPdfFolder(now, oldRoot);
            // A value that is empty, already relative or outside oldRoot causes no update.
            if (stored != now.trimmed() && !now.trimmed().isEmpty())
                changes.append({q.value(0), stored});
        }
        for (const auto& c : changes)
            execSql(QStringLiteral("UPDATE APPSETTINGS SET DATEIPATH = ? WHERE APPSETTINGS_ID = ?"),
                    {c.second, c.first}, kCheckConnection);
        // All rows change in one commit; an exception skips the commit and is reported as false
        // with its reason.
        t.commit();
    } catch (const std::exception& e) {
        if (reason)
            *reason = logfile::mask(QString::fromUtf8(e.what())).simplified();
        return false;
    }
    return true;
}

} // namespace lp
