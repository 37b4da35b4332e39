#pragma once
// File names of document copies built from user data (names may hold "/" or control characters).

#include <QString>

namespace lp {

// A part of a file name that stays inside its folder: no folder separators, no "..", no control
// characters, no leading dot.
QString safeFileNamePart(const QString& text);

} // namespace lp
