/*
 * Validates and normalises bank identifiers and keeps no state. IBANs are compacted (blanks
 * dropped, upper-cased) before their layout and mod-97 check are tested. The QR-IBAN test reads
 * the five-character institution number, and BICs reuse the same compaction before their layout
 * check.
 */
#include "core/Iban.h"

#include <QCoreApplication>

namespace lp {

namespace {

bool isUpperAscii(QChar c) {
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}
bool isDigitAscii(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

QString ibanCompact(const QString& iban) {
    QString out;
    out.reserve(iban.size());
    for (QChar c : iban)
        if (!c.isSpace())
            out += c.toUpper();
    return out;
}

bool ibanChecksumValid(const QString& iban) {
    const QString c = ibanCompact(iban);
    if (c.size() < 5 || c.size() > 34)
        return false;
    if (!isUpperAscii(c[0]) || !isUpperAscii(c[1]) || !isDigitAscii(c[2]) || !isDigitAscii(c[3]))
        return false;
    // Country and check digits move to the end; letters count as 10..35; the remainder must be 1.
    const QString rotated = c.mid(4) + c.left(4);
    // The remainder is folded in one character at a time, so no big number is needed. A digit
    // shifts it by 10 and a letter, worth two digits, by 100. For example, rest 50 then '7' gives
    // (500+7)%97 = 22, and rest 5 then 'C' (12) gives (500+12)%97 = 27.
    int rest = 0;
    for (QChar ch : rotated) {
        if (isDigitAscii(ch))
            rest = (rest * 10 + (ch.unicode() - '0')) % 97;
        else if (isUpperAscii(ch))
            rest = (rest * 100 + (ch.unicode() - 'A' + 10)) % 97;
        else
            return false;
    }
    return rest == 1;
}

const char* const kIbanNotANumber = QT_TRANSLATE_NOOP(
    "Iban", "Die IBAN ist ungültig: die Stellen 5 bis 9 (Institutsnummer) müssen eine Zahl sein!");

QrIbanCheck qrIbanCheck(const QString& iban) {
    QString compact = iban;
    compact.remove(QLatin1Char(' '));
    bool ok = false;
    // Characters 5 to 9 of the text with only spaces removed: "CH44 3199 9..." gives "31999", a
    // QR-IBAN. A slice that is empty or does not read as a number gives NotANumber.
    const int iid = compact.mid(4, 5).toInt(&ok, 10);
    if (!ok)
        return QrIbanCheck::NotANumber;
    return iid >= 30000 && iid <= 31999 ? QrIbanCheck::QrIban : QrIbanCheck::Ok;
}

bool isQrIban(const QString& iban) {
    const QString c = ibanCompact(iban);
    // Only CH and LI IBANs are tested. The compacted text is passed on, so lower case and blanks
    // are already gone.
    if (!c.startsWith(QLatin1String("CH")) && !c.startsWith(QLatin1String("LI")))
        return false;
    return qrIbanCheck(c) == QrIbanCheck::QrIban;
}

QString bicCompact(const QString& bic) {
    return ibanCompact(bic);
}

bool bicValid(const QString& bic) {
    const QString c = bicCompact(bic);
    if (c.size() != 8 && c.size() != 11)
        return false;
    for (int i = 0; i < c.size(); ++i) {
        const bool letter = isUpperAscii(c[i]);
        // Positions 4 and 5 (the country) must be letters; every other position may be a letter or
        // a digit. For example, "DEUTDEFF" passes.
        if (i >= 4 && i < 6 ? !letter : !(letter || isDigitAscii(c[i])))
            return false;
    }
    return true;
}

} // namespace lp
