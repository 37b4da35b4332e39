#pragma once
// File names of document copies built from user data (names may hold "/" or control characters).

#include "core/Text.h"

#include <QString>

namespace lp {

// A part of a file name that stays inside its folder: trimmed, folder separators, characters other
// systems refuse in names and control or format characters become "_", no "..", no leading dot.
QString safeFileNamePart(const QString& text);

// Longest file name the program writes, in UTF-8 bytes: the system allows 255, a payslip waits for
// its commit as "<name>.tmp" (4) and the temporary copy a file is written under adds 7 (".XXXXXX").
inline constexpr int kMaxFileNameBytes = 244;

// name shortened to kMaxFileNameBytes: whole characters are cut from the end of the part before the
// last tailLength characters (document kind, year, suffix), which stay as they are.
QString fitFileName(const QString& name, int tailLength);

} // namespace lp
