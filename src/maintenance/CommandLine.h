#pragma once
// Command-line fronts of the backup and restore windows: same checks, same archive, same swap.

#include <QString>

class QTextStream;

namespace lp {

// Prints the archive's path; 0 on success, 1 with the reason on err otherwise.
int backupCommand(const QString& dataRoot, const QString& folder, QTextStream& out, QTextStream& err);
// Prints the restored years and the number of files and folders; 0 on success, 1 otherwise.
int restoreCommand(const QString& dataRoot, const QString& archive, QTextStream& out, QTextStream& err);

} // namespace lp
