/*
 * Command-line backup and restore that run the same archive functions as the windows and write
 * plain lines to two streams. Each command closes the working database and account store with a
 * QuietDatabase only for the archive call itself, and reopens them before anything is printed.
 * Results go to out and reasons to err. The return value is the process status: 0 on success and 1
 * on any failure.
 */
#include "maintenance/CommandLine.h"

#include "core/Text.h"
#include "db/Context.h"
#include "maintenance/Archive.h"
#include "maintenance/QuietDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

namespace lp {

int backupCommand(const QString& dataRoot, const QString& folder, QTextStream& out, QTextStream& err,
                  const QString& year) {
    // A relative folder is resolved against the current directory. An empty folder stays empty, so
    // that backupFolderRefusal rejects it rather than QDir turning it into the current directory.
    const QString abs = folder.isEmpty() ? folder : QDir(folder).absolutePath();
    const QString refusal = backupFolderRefusal(abs, dataRoot);
    if (!refusal.isEmpty()) {
        err << cleanLine(refusal) << '\n';
        return 1;
    }
    const QDateTime start = QDateTime::currentDateTime();
    BackupOutcome r;
    {
        // The database is closed only while the archive is written; the destructor reopens it at
        // the closing brace, before any output.
        QuietDatabase quiet;
        r = writeBackup(dataRoot, abs, start, year.isEmpty() ? QStringList() : QStringList{year});
    }
    if (!r.ok) {
        err << cleanLine(
                   QCoreApplication::translate("CommandLine", "Die Datensicherung ist fehlgeschlagen: ") +
                   r.first())
            << '\n';
        return 1;
    }
    // Only a folder that actually received an archive is remembered for the next backup.
    rememberBackupFolder(dataRoot, abs);
    out << cleanLine(r.archivePath) << '\n';
    for (const QString& name : r.leftOut)
        out << cleanLine(QCoreApplication::translate("CommandLine",
                                                     "Nicht gesichert (Verknüpfung oder Sonderdatei): ") +
                         name)
            << '\n';
    // Years the server lacks go to out as notes. They do not change the status, unlike the
    // unreadable years below.
    for (const QString& year : r.notOnServer)
        out << cleanLine(QCoreApplication::translate(
                             "CommandLine", "Nicht gesichert (nicht auf dem Datenbankserver): Jahr ") +
                         year)
            << '\n';
    // The others are saved; the status tells that the archive lacks a year.
    for (const QString& year : r.unreadable)
        err << cleanLine(QCoreApplication::translate("CommandLine", "Nicht gesichert (nicht lesbar): Jahr ") +
                         year)
            << '\n';
    // An archive was written in either case. Example: with two listed years and one unreadable,
    // the path is printed, the failed year goes to err, and the status is 1.
    return r.complete() ? 0 : 1;
}

int restoreCommand(const QString& dataRoot, const QString& archive, QTextStream& out, QTextStream& err) {
    RestoreOutcome r;
    {
        QuietDatabase quiet;
        // The archive path is made absolute before the database is closed; relative paths count
        // from the current directory.
        r = restoreBackup(QDir(archive).absolutePath(), dataRoot);
    }
    if (!r.ok) {
        err << cleanLine(
                   QCoreApplication::translate("CommandLine", "Die Wiederherstellung ist fehlgeschlagen: ") +
                   r.first())
            << '\n';
        return 1;
    }
    for (const QString& y : r.years)
        out << cleanLine(QCoreApplication::translate("CommandLine", "Jahr ") + y) << '\n';
    out << QCoreApplication::translate("CommandLine", "Dateien ") << r.files << '\n'
        << QCoreApplication::translate("CommandLine", "Ordner ") << r.folders << '\n';
    // The set-aside folder is printed only when the restore replaced something, so its absence
    // means no existing file was touched.
    if (!r.setAside.isEmpty())
        out << cleanLine(QCoreApplication::translate("CommandLine", "Ersetzte Dateien: ") + r.setAside)
            << '\n';
    return 0;
}

} // namespace lp
