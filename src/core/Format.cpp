#include "core/Format.h"

#include "core/DisplayWords.h"
#include "core/MonthKeys.h"

#include <QCoreApplication>
#include <QHash>
#include <optional>

namespace lp {

namespace {

struct Pattern {
    QString prefix;
    QString suffix;
    int minIntDigits = 0;
    int places = 0;
    int optionalPlaces = 0; // "#" after the required decimals: shown only when not zero
    bool grouped = false;
};

bool isPatternChar(QChar c) {
    return c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char(',') || c == QLatin1Char('.');
}

// [literal prefix] [#,##]0..0 [.0..0] [literal suffix]
std::optional<Pattern> parsePattern(const QString& f) {
    Pattern p;
    const int n = f.size();
    int i = 0;
    while (i < n && !isPatternChar(f[i]))
        p.prefix += f[i++];
    for (; i < n; ++i) {
        const QChar c = f[i];
        if (c == QLatin1Char('0'))
            ++p.minIntDigits;
        else if (c == QLatin1Char(','))
            p.grouped = true;
        else if (c == QLatin1Char('#') && p.minIntDigits == 0)
            continue;
        else
            break;
    }
    if (p.minIntDigits == 0)
        return std::nullopt;
    if (i < n && f[i] == QLatin1Char('.')) {
        for (++i; i < n && f[i] == QLatin1Char('0'); ++i)
            ++p.places;
        for (; i < n && f[i] == QLatin1Char('#'); ++i)
            ++p.optionalPlaces;
        if (p.places == 0 || p.places + p.optionalPlaces > 4)
            return std::nullopt;
    }
    for (; i < n; ++i) {
        if (isPatternChar(f[i]))
            return std::nullopt;
        p.suffix += f[i];
    }
    return p;
}

QString assemble(const Pattern& p, bool negative, QString intDigits, const QString& fracDigits) {
    if (intDigits.size() < p.minIntDigits)
        intDigits = intDigits.rightJustified(p.minIntDigits, QLatin1Char('0'));
    if (p.grouped)
        for (int pos = intDigits.size() - 3; pos > 0; pos -= 3)
            intDigits.insert(pos, QLatin1Char('\''));
    QString out = negative ? QStringLiteral("-") : QString();
    out += p.prefix + intDigits;
    if (!fracDigits.isEmpty() || p.places > 0)
        out += QLatin1Char('.') + fracDigits;
    return out + p.suffix;
}

} // namespace

QString formatDecimal(const Decimal& v, const QString& format) {
    const auto p = parsePattern(format);
    if (!p)
        return v.toString();
    QString text = v.toFixed(p->places + p->optionalPlaces);
    for (int drop = 0; drop < p->optionalPlaces && text.endsWith(QLatin1Char('0')); ++drop)
        text.chop(1);
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative)
        text.remove(0, 1);
    const int point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        return assemble(*p, negative, text, QString());
    return assemble(*p, negative, text.left(point), text.mid(point + 1));
}

QString formatInt(qlonglong v, const QString& format) {
    const auto p = parsePattern(format);
    if (!p)
        return QString::number(v);
    // Unsigned magnitude, so the smallest qlonglong has a positive counterpart.
    const qulonglong mag = v < 0 ? qulonglong(0) - qulonglong(v) : qulonglong(v);
    return assemble(*p, v < 0, QString::number(mag), QString(p->places, QLatin1Char('0')));
}

QString formatAmount(const Decimal& v) {
    return formatDecimal(v, QStringLiteral("#,##0.00"));
}

QString displayWord(const QString& stored) {
    // Translated where shown: the table outlives a change of the run's language.
    static const QHash<QString, const char*> words = {
        {QStringLiteral("Automatic"), QT_TRANSLATE_NOOP("DisplayWords", "automatisch")},
        {QStringLiteral("None"), QT_TRANSLATE_NOOP("DisplayWords", "keine")},
        {QStringLiteral("Wahr"), QT_TRANSLATE_NOOP("DisplayWords", "Ja")},
        {QStringLiteral("Falsch"), QT_TRANSLATE_NOOP("DisplayWords", "Nein")},
    };
    // Fixed-width columns pad the stored word with blanks.
    const QString key = stored.trimmed();
    const auto it = words.constFind(key);
    if (it != words.cend())
        return QCoreApplication::translate("DisplayWords", it.value());
    if (key.isEmpty())
        return stored;
    // A stored month name, or a word the program stores in German (kinds, Ja/Nein, fixed remarks);
    // what the clerk typed has no translation and comes back as it is.
    const MonthKey* month = monthByName(key);
    const QString shown = month ? monthDisplayName(month->code)
                                : QCoreApplication::translate("StoredWords", key.toUtf8().constData());
    return shown == key ? stored : shown;
}

QString formatDate(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QDate parseDate(const QString& s) {
    // "d" and "M" also take two digits, so this one pattern reads both spellings.
    return QDate::fromString(s.trimmed(), QStringLiteral("d.M.yyyy"));
}

} // namespace lp
