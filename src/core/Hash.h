#pragma once

#include <QString>

namespace lp {

// SHA-1 of the UTF-8 bytes of text as 40 upper-case hex digits.
QString sha1HexUpper(const QString& text);
// True when the whole subject matches the PCRE pattern (UTF mode). An invalid pattern matches nothing.
bool regexFullMatch(const QString& pattern, const QString& subject);

} // namespace lp
