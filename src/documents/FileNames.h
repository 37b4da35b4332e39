#pragma once
// File names of document copies built from user data (names may hold "/" or control characters).

#include "core/Text.h"

#include <QString>

namespace lp {

// A part of a file name that stays inside its folder: trimmed, folder separators, characters other
// systems refuse in names and control or format characters become "_", no "..", no leading dot.
QString safeFileNamePart(const QString& text);

} // namespace lp
