#pragma once
// Text from the database or from files on its way to a console line or a file name.

#include <QString>

namespace lp {

// Control and format characters (line breaks, escape sequences, bidi overrides, line and paragraph
// separators): they never reach a file name or a console line.
bool isControlOrFormatChar(QChar c);

// The one cleaning of every line a command prints: control and format characters become blanks, so
// a name cannot move the cursor, ring the bell or turn the text around.
QString cleanLine(const QString& text);

} // namespace lp
