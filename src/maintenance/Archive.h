#pragma once
// Backup archives of the data root: written under a temporary name, checked entry by entry and
// only then renamed into place; restored into a fresh folder first and swapped in only when every
// entry came out whole. Shared by the backup/restore windows and the command line.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace lp {

// The refusal message for a backup folder (empty folder, filesystem root or top-level folder,
// the data root or a folder inside it), or an empty text when it may be used.
QString backupFolderRefusal(const QString& folder, const QString& dataRoot);

// "Marolind_Backup_yyyy_MM_dd_HH_mm.zip" for the local start time.
QString backupArchiveName(const QDateTime& start);

// Remembers the folder as the only line of "Backup.rtf" in the data root.
void rememberBackupFolder(const QString& dataRoot, const QString& folder);

struct BackupOutcome {
    bool ok = false;
    QString archivePath;
    QString error; // reason, without paths of secrets
    int files = 0;
    int folders = 0;
};

// Archives the complete data root (files and folders, paths relative to it) into folder. The
// archive is owner-only, verified (every entry's size and CRC) before it replaces an archive of
// the same name; on failure nothing is left in folder.
BackupOutcome writeBackup(const QString& dataRoot, const QString& folder, const QDateTime& start);

// Reads every entry of an archive and compares size and CRC with its directory; false with a reason.
bool verifyArchive(const QString& path, QString* error = nullptr);

struct RestoreOutcome {
    bool ok = false;
    QString error;
    QStringList years; // lines of the restored "Jahr.txt"
    int files = 0;
    int folders = 0;
};

// Replaces the data root's content with the archive's. Refuses archives that are no backup of this
// program, entries that are absolute, contain "..", are links or other special files; on any
// failure the data root is left exactly as it was.
RestoreOutcome restoreBackup(const QString& archivePath, const QString& dataRoot);

// Finishes a restore that was interrupted while swapping (the restored content was complete) and
// removes left-over staging folders. Runs at start, under the single-instance lock.
void finishInterruptedRestore(const QString& dataRoot);

// Files of the data root that never go into an archive and are never replaced (the instance lock,
// the staging folders of a running restore or backup).
bool isTransientDataRootEntry(const QString& name);

} // namespace lp
