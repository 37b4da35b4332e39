#pragma once
// Database files of this program seen from outside the payroll connection: whether a file may replace
// another (a year copy, the working file), and the values a restore into another data root rewrites.

#include <QString>

namespace lp {

// True when path is a database of this program: it attaches through a connection of its own and its
// tables exist. False with the engine's reason otherwise (a missing, empty or foreign file).
bool isProgramDatabase(const QString& path, QString* reason = nullptr);

// isProgramDatabase, and the engine's full validation of the file (every page, record and index)
// finds nothing: the check before a file replaces another. The file must not be attached elsewhere.
bool isWholeProgramDatabase(const QString& path, QString* reason = nullptr);

// The PDF folder as the settings store it: relative to the data root when it lies inside it, so it
// moves with the data root; any other folder stays as given.
QString storedPdfFolder(const QString& folder, const QString& dataRoot);

// In a database file that came from the data root oldRoot: a PDF folder that pointed into oldRoot is
// stored relative to the data root. True when nothing needed a change or the change was committed.
bool relocatePdfFolder(const QString& path, const QString& oldRoot, QString* reason = nullptr);

} // namespace lp
