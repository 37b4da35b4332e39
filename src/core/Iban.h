#pragma once

#include <QString>

namespace lp {

// The IBAN without any blanks, in upper case ("ch93 0076 ..." -> "CH930076...").
QString ibanCompact(const QString& iban);
// Country letters, two check digits, alphanumeric rest, length 5..34 and the mod-97 check (ISO 13616).
// Blanks and lower case are accepted.
bool ibanChecksumValid(const QString& iban);

// The typed IBAN's institution number (characters 5 to 9 once the blanks are removed): a number in
// 30000..31999 marks a QR-IBAN, which salary payments cannot use.
enum class QrIbanCheck { Ok, QrIban, NotANumber };
QrIbanCheck qrIbanCheck(const QString& iban);
// A Swiss or Liechtenstein QR-IBAN (institution id 30000..31999): banks take it only with a QR
// reference, never for a salary transfer. Other countries' IBANs are never QR-IBANs.
bool isQrIban(const QString& iban);

// The BIC without blanks, in upper case.
QString bicCompact(const QString& bic);
// Four bank characters, two country letters, two location characters, optionally three branch
// characters (ISO 9362), after bicCompact.
bool bicValid(const QString& bic);

// Length of a Swiss IBAN as typed in groups of four ("CH93 0076 2011 6238 5295 7").
inline constexpr int kIbanTypedLength = 26;
// Untranslated: shown through QCoreApplication::translate("Iban", kIbanNotANumber).
extern const char* const kIbanNotANumber;

} // namespace lp
