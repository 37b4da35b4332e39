#include "maintenance/CommandLine.h"

#include "db/Context.h"
#include "maintenance/Archive.h"
#include "maintenance/QuietDatabase.h"

#include <QDir>
#include <QTextStream>

namespace lp {

int backupCommand(const QString& dataRoot, const QString& folder, QTextStream& out, QTextStream& err) {
    const QString abs = folder.isEmpty() ? folder : QDir(folder).absolutePath();
    const QString refusal = backupFolderRefusal(abs, dataRoot);
    if (!refusal.isEmpty()) {
        err << refusal << '\n';
        return 1;
    }
    const QDateTime start = QDateTime::currentDateTime();
    rememberBackupFolder(dataRoot, abs);
    BackupOutcome r;
    {
        QuietDatabase quiet;
        r = writeBackup(dataRoot, abs, start);
    }
    if (!r.ok) {
        err << "Die Datensicherung ist fehlgeschlagen: " << r.error << '\n';
        return 1;
    }
    out << r.archivePath << '\n';
    return 0;
}

int restoreCommand(const QString& dataRoot, const QString& archive, QTextStream& out, QTextStream& err) {
    RestoreOutcome r;
    {
        QuietDatabase quiet;
        r = restoreBackup(QDir(archive).absolutePath(), dataRoot);
    }
    if (!r.ok) {
        err << "Die Wiederherstellung ist fehlgeschlagen: " << r.error << '\n';
        return 1;
    }
    for (const QString& y : r.years)
        out << "Jahr " << y << '\n';
    out << "Dateien " << r.files << '\n' << "Ordner " << r.folders << '\n';
    return 0;
}

} // namespace lp
