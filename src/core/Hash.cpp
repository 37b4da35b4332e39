#include "core/Hash.h"

#include <QCryptographicHash>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>

namespace lp {

QString sha1HexUpper(const QString& text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex())
        .toUpper();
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
    return rc >= 0;
}

} // namespace lp
