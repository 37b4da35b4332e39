#pragma once

#include <QString>

namespace lp {

// SHA-1 of the UTF-8 bytes of text as 40 upper-case hex digits.
QString sha1HexUpper(const QString& text);
// A login password as stored: PBKDF2-HMAC-SHA256 with a fresh random salt,
// "$pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>".
QString passwordHash(const QString& password);
// Whether password gives stored: the salted form above, or the unsalted SHA-1 of earlier versions.
bool passwordMatches(const QString& password, const QString& stored);
// True when stored is in the salted form (an account in the old form is upgraded at its next login).
bool isSaltedPasswordHash(const QString& stored);
inline constexpr int kPasswordHashIterations = 200000;

// True when the whole subject matches the PCRE pattern (UTF mode). An invalid pattern matches nothing.
bool regexFullMatch(const QString& pattern, const QString& subject);

} // namespace lp
