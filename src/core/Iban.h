#pragma once

#include <QString>

namespace lp {

// The IBAN without any blanks, in upper case ("ch93 0076 ..." -> "CH930076...").
QString ibanCompact(const QString& iban);
// Country letters, two check digits, alphanumeric rest, length 5..34 and the mod-97 check (ISO 13616).
// Blanks and lower case are accepted.
bool ibanChecksumValid(const QString& iban);

} // namespace lp
