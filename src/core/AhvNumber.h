#pragma once
// Swiss social-insurance numbers: 13 digits starting with 756, written 756.xxxx.xxxx.xx, the last
// digit an EAN-13 check digit over the first twelve.

#include <QString>

namespace lp {

enum class AhvNumberCheck {
    Missing,       // empty or blanks only (a single blank stands for "no number")
    BadFormat,     // not 756.xxxx.xxxx.xx
    BadCheckDigit, // well written, but the check digit does not match
    Valid
};

// Checks the number as stored (surrounding blanks ignored).
AhvNumberCheck checkAhvNumber(const QString& text);
inline bool isValidAhvNumber(const QString& text) {
    return checkAhvNumber(text) == AhvNumberCheck::Valid;
}

// The digits alone ("756.1234.5678.97" -> "7561234567897"), for comparing numbers however written.
QString ahvDigits(const QString& text);

} // namespace lp
