/*
 * Checks withholding-tax codes against fixed lists and patterns. Each list and regular expression
 * is a function-local static, built on first use and shared by later calls. Matching is exact and
 * case-sensitive, so "zh" or " ZH" is no canton.
 */
#include "core/TaxCodes.h"

#include <QRegularExpression>

namespace lp {

const QStringList& cantonCodes() {
    static const QStringList codes = {
        QStringLiteral("ZH"), QStringLiteral("BE"), QStringLiteral("LU"), QStringLiteral("UR"),
        QStringLiteral("SZ"), QStringLiteral("OW"), QStringLiteral("NW"), QStringLiteral("GL"),
        QStringLiteral("ZG"), QStringLiteral("FR"), QStringLiteral("SO"), QStringLiteral("BS"),
        QStringLiteral("BL"), QStringLiteral("SH"), QStringLiteral("AR"), QStringLiteral("AI"),
        QStringLiteral("SG"), QStringLiteral("GR"), QStringLiteral("AG"), QStringLiteral("TG"),
        QStringLiteral("TI"), QStringLiteral("VD"), QStringLiteral("VS"), QStringLiteral("NE"),
        QStringLiteral("GE"), QStringLiteral("JU")};
    return codes;
}

bool isCanton(const QString& code) {
    return cantonCodes().contains(code);
}

bool settlesAnnually(const QString& canton) {
    static const QStringList annual = {QStringLiteral("FR"), QStringLiteral("GE"), QStringLiteral("TI"),
                                       QStringLiteral("VD"), QStringLiteral("VS")};
    return annual.contains(canton);
}

bool isTaxCode(const QString& code) {
    // Exactly three characters: "A0N" matches, while "A10N" fails because only one digit fits, and
    // "a0n" fails on case.
    static const QRegularExpression re(QStringLiteral("^[A-Z][0-9][YN]$"));
    return re.match(code).hasMatch();
}

bool isMunicipalityNumber(const QString& number) {
    // The anchors demand exactly four digits: "0261" passes, "261" and "02610" fail.
    static const QRegularExpression re(QStringLiteral("^[0-9]{4}$"));
    return re.match(number).hasMatch();
}

} // namespace lp
