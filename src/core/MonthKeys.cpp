/*
 * Provides the fixed table of the twelve payroll months: their stored upper-case German names, the
 * column names derived from each, lookups by number or stored name, and localized display names
 * from QLocale. The table is a function-local static built on first use and returned by reference,
 * so pointers from the lookups stay valid for the whole run.
 */
#include "core/MonthKeys.h"

#include "core/Language.h"

#include <QLocale>

namespace lp {

namespace {

MonthKey make(int code, const QString& name, const QString& state) {
    // The sum column is the state column plus "SUMME", e.g. "MRZ" gives "MRZSUMME".
    return MonthKey{code, name, state, state + QStringLiteral("SUMME")};
}

} // namespace

const std::array<MonthKey, 12>& monthKeys() {
    static const std::array<MonthKey, 12> keys = {
        make(1, QStringLiteral("JANUAR"), QStringLiteral("JAN")),
        make(2, QStringLiteral("FEBRUAR"), QStringLiteral("FEB")),
        make(3, QStringLiteral("MÄRZ"), QStringLiteral("MRZ")),
        make(4, QStringLiteral("APRIL"), QStringLiteral("APR")),
        make(5, QStringLiteral("MAI"), QStringLiteral("MAI")),
        make(6, QStringLiteral("JUNI"), QStringLiteral("JUN")),
        make(7, QStringLiteral("JULI"), QStringLiteral("JUL")),
        make(8, QStringLiteral("AUGUST"), QStringLiteral("AUG")),
        make(9, QStringLiteral("SEPTEMBER"), QStringLiteral("SPT")),
        make(10, QStringLiteral("OKTOBER"), QStringLiteral("OKT")),
        make(11, QStringLiteral("NOVEMBER"), QStringLiteral("NOV")),
        make(12, QStringLiteral("DEZEMBER"), QStringLiteral("DEZ")),
    };
    return keys;
}

const MonthKey* monthByCode(int code) {
    if (code < 1 || code > 12)
        return nullptr;
    // Code 3 maps to index 2, the March entry.
    return &monthKeys()[static_cast<std::size_t>(code - 1)];
}

const MonthKey* monthByName(const QString& name) {
    QString key = name;
    // Only trailing spaces are removed and the comparison is exact, so "MÄRZ  " finds March while
    // "märz" finds nothing.
    while (key.endsWith(QLatin1Char(' ')))
        key.chop(1);
    for (const MonthKey& m : monthKeys())
        if (m.name == key)
            return &m;
    return nullptr;
}

QString monthName(int code) {
    if (code < 1 || code > 12)
        return QString::number(code);
    // Uses the Swiss German or Swiss French locale, chosen by the run language at each call.
    const QLocale locale(runLanguage() == Language::French ? QLocale::French : QLocale::German,
                         QLocale::Switzerland);
    return locale.standaloneMonthName(code, QLocale::LongFormat);
}

QString monthDisplayName(int code) {
    return code < 1 || code > 12 ? QString() : monthName(code).toUpper();
}

} // namespace lp
