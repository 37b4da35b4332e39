#pragma once
// File names of document copies built from user data (names may hold "/" or control characters).

#include <QString>

namespace lp {

// Control and format characters (line breaks, escape sequences, bidi overrides, line and paragraph
// separators): they never reach a file name or a console line.
bool isControlOrFormatChar(QChar c);

// A part of a file name that stays inside its folder: trimmed, folder separators, characters other
// systems refuse in names and control or format characters become "_", no "..", no leading dot.
QString safeFileNamePart(const QString& text);

} // namespace lp
