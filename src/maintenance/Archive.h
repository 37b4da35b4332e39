#pragma once
// Backup archives of the data root: written under a temporary name, checked entry by entry and
// only then renamed into place. A restore comes out into a fresh folder first, within the sizes the
// archive declares, and then replaces only what the archive holds; every replaced file or folder is
// kept in a "Vor_Wiederherstellung_…" folder of the data root. Shared by the windows and the command
// line.

#include "core/Outcome.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace lp {

// The refusal message for a backup folder (empty folder, filesystem root or top-level folder,
// the data root or a folder inside it), or an empty text when it may be used.
QString backupFolderRefusal(const QString& folder, const QString& dataRoot);

// "Marolind_Backup_yyyy_MM_dd_HH_mm.zip" for the local start time.
QString backupArchiveName(const QDateTime& start);

// Remembers the folder as the only line of "Backup.rtf" in the data root (owner-only).
void rememberBackupFolder(const QString& dataRoot, const QString& folder);

// A failure's message is the reason, without paths of secrets.
struct BackupOutcome : Outcome {
    QString archivePath;
    int files = 0;
    int folders = 0;
    QStringList leftOut;     // links and special files of the data root, not archived
    QStringList notOnServer; // server mode: listed years the server holds no database of
    QStringList unreadable;  // server mode: "year: reason" of each year whose backup failed
    bool complete() const { return unreadable.isEmpty(); }
};

// Archives the complete data root (files and folders, paths relative to it) into folder. The
// archive is owner-only, verified (every entry's size and CRC) before it replaces an archive of
// the same name; on failure nothing is left in folder. The copy of the settings file carries no
// secret values. Work folders of earlier backups that were killed are removed first. In server mode
// each listed year's database goes in as the engine's online backup "<year>/MAROLIND.fbk" instead of
// the engine files of the data root, together with alsoYears (a command's --year); a year that cannot
// be read is named in unreadable and the others are saved. An archive without any year database is
// refused. The archive's comment names the mode.
BackupOutcome writeBackup(const QString& dataRoot, const QString& folder, const QDateTime& start,
                          const QStringList& alsoYears = {});

// Reads every entry of an archive and compares size and CRC with its directory; false with a reason.
bool verifyArchive(const QString& path, QString* error = nullptr);

// What a restore would bring back, read without extracting anything.
struct BackupSummary : Outcome {
    QDateTime made;    // when the backup was made
    QStringList years; // the archive's year list
};
BackupSummary inspectBackup(const QString& archivePath);

struct RestoreOutcome : Outcome {
    QStringList years; // lines of the restored "Jahr.txt"
    int files = 0;
    int folders = 0;
    QString setAside; // folder that holds every replaced file and folder; empty when none was replaced
};

// Brings the archive's files into the data root. Refuses archives that are no backup of this program
// (no year list, a year list or session marker that holds anything but years), entries that are
// absolute, contain "..", are links or other special files, and archives that declare more than the
// data root's disk has free; stops an entry that yields more than it declares. On any failure the
// data root is left as it was. Files the archive does not hold stay; the current secrets are kept.
// Year databases come back as the data root's mode needs them: an engine backup of a server archive
// becomes the year's file in an embedded data root (its working file and session are set aside), and
// in server mode every year of either kind of archive is restored onto the server, replacing the years
// there only once all of them came back (the replaced ones are kept as backups in the set-aside folder).
RestoreOutcome restoreBackup(const QString& archivePath, const QString& dataRoot);

// Finishes a restore that was interrupted while moving the restored files in (they were complete)
// and removes left-over staging folders. Runs at start, under the single-instance lock.
void finishInterruptedRestore(const QString& dataRoot);

// Files of the data root that never go into an archive and are never replaced (the instance lock,
// the staging folders of a running restore or backup).
bool isTransientDataRootEntry(const QString& name);

} // namespace lp
