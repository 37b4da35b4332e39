#pragma once
// Command-line fronts of the backup and restore windows: same checks, same archive, same swap.

#include <QString>

class QTextStream;

namespace lp {

// Prints the archive's path; 0 on success, 1 with the reason on err otherwise. In server mode year
// (--year) is saved besides the listed years; a year that could not be read is named and makes it 1
// while the others are saved.
int backupCommand(const QString& dataRoot, const QString& folder, QTextStream& out, QTextStream& err,
                  const QString& year = QString());
// Prints the restored years and the number of files and folders; 0 on success, 1 otherwise.
int restoreCommand(const QString& dataRoot, const QString& archive, QTextStream& out, QTextStream& err);

} // namespace lp
