#pragma once
// The codes of withholding tax: cantons, tariff codes, municipality numbers and the modes an
// employee's tax is found by.

#include <QString>
#include <QStringList>

namespace lp {

// How an employee's withholding tax is found (MITQSTMODUS).
inline const QString kTaxModeNone = QStringLiteral("Nein");
inline const QString kTaxModeTariff = QStringLiteral("Tarif");
inline const QString kTaxModeFixed = QStringLiteral("Fester Satz");

// The wage article of the withholding tax.
constexpr int kWithholdingTaxArticle = 16;

// The 26 cantons by their two-letter codes, in the official order.
const QStringList& cantonCodes();
bool isCanton(const QString& code);
// Cantons whose withholding tax is settled in the annual model (recalculated at the year's end).
bool settlesAnnually(const QString& canton);
// A tariff code as an employee carries it: tariff letter, number of children, church tax Y/N ("A0N").
bool isTaxCode(const QString& code);
// A BFS municipality number: four digits.
bool isMunicipalityNumber(const QString& number);

} // namespace lp
