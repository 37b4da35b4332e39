#pragma once
// The program's log "lohnprogramm.log" in the data root: owner-only (0600), rotated at 1 MB into
// "lohnprogramm.log.1". Details that user messages leave out (SQL text, file paths, driver texts)
// go here, always with secrets masked.

#include <QString>

namespace lp::logfile {

// Folder of the log (the data root, with or without trailing slash); empty turns logging off.
void setDirectory(const QString& dir);
QString path(); // empty while logging is off

// Values that must never appear in a message or a log line (passwords, access codes). Values
// shorter than four characters are ignored so that masking never eats ordinary text.
void addSecret(const QString& value);

// Replaces every registered secret and every "PASSWORD '...'", "PASSWORD \"...\"" and
// "Password=..." value in text by "***".
QString mask(const QString& text);

// Appends one time-stamped line (masked; line breaks become " | ").
void write(const QString& text);
// A failed statement: what was being done, the statement and the database's reason.
void statement(const QString& operation, const QString& sql, const QString& reason);

// Size at which the log is rotated.
inline constexpr qint64 kRotateBytes = 1024 * 1024;

} // namespace lp::logfile
