#pragma once
// Files with salaries, account data or secrets: created owner-only (0600) from the first byte and
// replaced atomically (temporary name in the same folder, flushed to disk, renamed over the target).

#include <QByteArray>
#include <QString>

namespace lp {

// Writes data to path. False (and the reason in error) when it failed; the old file is then untouched
// and no temporary file is left behind.
bool writePrivateFile(const QString& path, const QByteArray& data, QString* error = nullptr);

// Copies src over dst the same way (dst ends up 0600). A kill at any moment leaves dst either old or
// new; a left temporary file has the name privateTempName(dst).
bool copyPrivateFile(const QString& src, const QString& dst, QString* error = nullptr);

// Temporary name used while dst is being replaced.
QString privateTempName(const QString& dst);

// Creates the folder (and its parents) when missing; a folder created here is 0700.
bool makePrivateDir(const QString& dir);

} // namespace lp
