/*
 * Creates a year's database on the server by copying the last earlier year that the year registry
 * lists, so the year's work starts from carried-over data. The registry is opened and asked for
 * the year's file and its earlier years. It then claims the year under a new target file. The
 * source year is backed up from the server and restored into an embedded local file. The
 * carry-over runs on that local file through a fixed connection name. The result is backed up and
 * restored onto the server, and the registry entry is made last. Each failure is returned in the
 * outcome with the year's message and is never thrown.
 */
#include "db/ServerYear.h"

#include "core/Log.h"
#include "db/DatabaseAddress.h"
#include "db/EngineService.h"
#include "db/Sql.h"
#include "db/YearList.h"
#include "db/YearRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QTemporaryDir>

namespace lp {

namespace {
// One fixed name for the local copy's connection, so it is closed on both the normal and the
// exception path before the function goes on.
const QString kCopyConnection = QStringLiteral("neuesjahr");
}

ServerYearOutcome prepareServerYear(const QString& year, const QStringList& listedYears) {
    ServerYearOutcome out;
    QString why;
    YearRegistry registry;
    if (!registry.open(listedYears, &why)) {
        out.fail(why);
        return out;
    }
    const EngineSite server = registry.site();
    // Wraps every reason in the year-specific message and returns out, so each failing path can
    // end with return fail(...).
    auto fail = [&](const QString& reason) {
        out.fail(
            QCoreApplication::translate(
                "ServerYear", "Das Abrechnungsjahr %1 kann auf dem Datenbankserver nicht angelegt werden: %2")
                .arg(year, reason));
        return out;
    };
    QString sourceFile;
    try {
        // A file already registered for the year means there is nothing to do: out returns with
        // made false and no failure.
        if (!registry.file(year).isEmpty())
            return out;
        QStringList earlier;
        // Years are compared as text, which orders year numbers of the same width numerically,
        // e.g. "2023" < "2024".
        for (const QString& y : registry.years())
            if (y < year)
                earlier << y;
        if (earlier.isEmpty())
            return out;
        // The source is the last earlier year in the order registry.years() returns them.
        out.source = earlier.last();
        sourceFile = registry.file(out.source);
        if (registry.claim(year) == YearRegistry::Claim::Entered)
            return out;
    } catch (const std::exception& e) {
        return fail(logfile::mask(QString::fromUtf8(e.what())));
    }
    // Leftovers reported by the registry are passed on as notes and do not stop the copy.
    for (const QString& note : registry.leftovers())
        out.note(note);
    const QString target = registry.claimedFile();

    // The copy is carried over locally, so the server only ever sees the finished year.
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/lp-neuesjahr-XXXXXX"));
    if (!work.isValid())
        return fail(QCoreApplication::translate("ServerYear", "kein temporärer Ordner"));
    const QString sourceBackup = work.filePath(QStringLiteral("quelle.fbk"));
    const QString copy = work.filePath(QStringLiteral("jahr.fdb"));
    const QString copyBackup = work.filePath(QStringLiteral("jahr.fbk"));
    // The local restore runs only when the server backup succeeded, and r keeps the first step
    // that failed.
    ServiceResult r = engine::backupToClient(server, sourceFile, sourceBackup);
    if (r)
        r = engine::restoreFromClient(embeddedSite(), sourceBackup, copy, RestoreMode::Create);
    if (!r)
        return fail(r.first());
    try {
        openConnection(kCopyConnection, embeddedSite().params(copy));
        YearCarryOver::run(year, kCopyConnection);
        // Closed before the backup below, so the engine no longer holds the copy open when it is
        // read.
        closeConnection(kCopyConnection);
    } catch (const std::exception& e) {
        closeConnection(kCopyConnection);
        return fail(logfile::mask(QString::fromUtf8(e.what())));
    }
    r = engine::backupToClient(embeddedSite(), copy, copyBackup);
    if (!r)
        return fail(r.first());
    // The same folder rule as a year made without an earlier one.
    makeServerYearFolder(registry.address(), year);
    r = engine::restoreFromClient(server, copyBackup, target, RestoreMode::Create);
    if (!r) {
        // An I/O error from the restore gets the folder-specific text on its own, without the
        // general year message.
        if (r.ioError) {
            out.fail(missingServerYearFolderText(registry.address(), year, r.first()));
            return out;
        }
        return fail(r.first());
    }
    // The year is entered only after its file exists on the server. A failure before this point
    // leaves the claimed file unentered.
    if (!registry.enter(&why))
        return fail(why);
    logfile::write(QStringLiteral("Neue Datenbank auf dem Server angelegt: ") + target);
    out.made = true;
    return out;
}

} // namespace lp
