/*
 * Gives hashing and matching helpers. sha1HexUpper makes an upper-case SHA-1 hex digest. Passwords
 * are stored as salted PBKDF2-SHA256 hashes in the form "$pbkdf2-sha256$<iterations>$<salt
 * base64>$<hash base64>". passwordMatches also accepts stored SHA-1 hex digests. regexFullMatch
 * uses PCRE2 to match a whole string. Byte comparison runs in constant time through OpenSSL.
 */
#include "core/Hash.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QStringList>
#include <openssl/crypto.h>
#include <openssl/evp.h>

// The code-unit width must be defined before pcre2.h is included, to select the 8-bit (UTF-8) API.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>

namespace lp {

QString sha1HexUpper(const QString& text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex())
        .toUpper();
}

namespace {
const QString kSaltedPrefix = QStringLiteral("$pbkdf2-sha256$");

QByteArray pbkdf2(const QString& password, const QByteArray& salt, int iterations) {
    const QByteArray pw = password.toUtf8();
    QByteArray out(32, '\0');
    // On failure the result is empty, and sameBytes never treats an empty array as a match.
    if (PKCS5_PBKDF2_HMAC(pw.constData(), int(pw.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()),
                          iterations, EVP_sha256(), int(out.size()),
                          reinterpret_cast<unsigned char*>(out.data())) != 1)
        return {};
    return out;
}

// Compares without stopping at the first difference, so the time says nothing about the hash.
bool sameBytes(const QByteArray& a, const QByteArray& b) {
    return a.size() == b.size() && !a.isEmpty() &&
           CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}
} // namespace

QString passwordHash(const QString& password) {
    QByteArray salt(16, '\0');
    // The salt is 16 bytes, filled as 16 / 4 = 4 random 32-bit words from the system generator.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), salt.size() / 4);
    const QByteArray hash = pbkdf2(password, salt, kPasswordHashIterations);
    return kSaltedPrefix + QString::number(kPasswordHashIterations) + QLatin1Char('$') +
           QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') + QString::fromLatin1(hash.toBase64());
}

bool isSaltedPasswordHash(const QString& stored) {
    return stored.startsWith(kSaltedPrefix);
}

bool passwordMatches(const QString& password, const QString& stored) {
    if (!isSaltedPasswordHash(stored))
        return !stored.isEmpty() && sameBytes(sha1HexUpper(password).toLatin1(), stored.trimmed().toLatin1());
    // After the prefix, the text must split into exactly three parts: iterations, salt and hash.
    const QStringList parts = stored.mid(kSaltedPrefix.size()).split(QLatin1Char('$'));
    bool ok = false;
    const int iterations = parts.value(0).toInt(&ok);
    // A hash that claims an absurd cost is refused, not computed for minutes.
    if (parts.size() != 3 || !ok || iterations < 1 || iterations > 10000000)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[1].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[2].toLatin1());
    // An empty salt is refused. An empty or undecodable expected hash fails inside sameBytes.
    return !salt.isEmpty() && sameBytes(pbkdf2(password, salt, iterations), expected);
}

bool regexFullMatch(const QString& pattern, const QString& subject) {
    const QByteArray pat = pattern.toUtf8();
    const QByteArray subj = subject.toUtf8();
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code(
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pat.constData()), static_cast<PCRE2_SIZE>(pat.size()),
                      PCRE2_UTF, &errorCode, &errorOffset, nullptr),
        &pcre2_code_free);
    // A pattern that fails to compile counts as no match.
    if (!code)
        return false;
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
        pcre2_match_data_create_from_pattern(code.get(), nullptr), &pcre2_match_data_free);
    if (!match)
        return false;
    // Anchored at both ends, the engine still backtracks into alternatives ("a|ab" matches "ab").
    const int rc = pcre2_match(code.get(), reinterpret_cast<PCRE2_SPTR>(subj.constData()),
                               static_cast<PCRE2_SIZE>(subj.size()), 0, PCRE2_ANCHORED | PCRE2_ENDANCHORED,
                               match.get(), nullptr);
    // Negative codes cover both "no match" and match errors. The match data is sized from the
    // pattern, so a successful match returns a positive count.
    return rc >= 0;
}

} // namespace lp
