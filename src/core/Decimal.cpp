/*
 * Does fixed-point arithmetic on a raw int64 scaled by 10^4. Intermediate results are worked out
 * in 128-bit integers. They are narrowed back through narrow(), which throws std::overflow_error
 * when a value leaves the int64 range. Every rounding step (multiply, divide, round, roundTo05,
 * parse) goes through divRoundHalfEven. Text parsing accepts apostrophe group marks and either
 * decimal mark. fromVariant sorts database values by type and falls back to parsing text,
 * including an exponent form. Formatting splits the magnitude into integer and four fraction
 * digits via splitRaw.
 */
#include "core/Decimal.h"

#include <QDebug>
#include <QLocale>
#include <QString>
#include <QVariant>

#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace lp {

namespace {

using Wide = __int128;

// Indexed by Places - places in round(). For 2 places the unit is Pow10[2] = 100 raw steps.
constexpr std::int64_t Pow10[] = {1, 10, 100, 1000, 10000};
constexpr int Places = 4;

std::int64_t narrow(Wide v) {
    if (v > std::numeric_limits<std::int64_t>::max() || v < std::numeric_limits<std::int64_t>::min())
        throw std::overflow_error("Decimal: value out of range");
    return static_cast<std::int64_t>(v);
}

// n / d rounded half to even; d > 0.
Wide divRoundHalfEven(Wide n, Wide d) {
    Wide q = n / d;
    const Wide r = n % d;
    if (r == 0)
        return q;
    const Wide twice = (r < 0 ? -r : r) * 2;
    if (twice > d || (twice == d && q % 2 != 0))
        q += n < 0 ? -1 : 1;
    return q;
}

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isGroupMark(QChar c) {
    return c == QLatin1Char('\'') || c == QChar(0x2019);
}

// Magnitude split into integer digits and exactly four fraction digits (works for INT64_MIN too).
void splitRaw(std::int64_t raw, QString& intDigits, QString& fracDigits) {
    // Negation is done in unsigned arithmetic, so INT64_MIN gets a valid magnitude.
    const std::uint64_t mag =
        raw < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    intDigits = QString::number(mag / Decimal::Scale);
    // Zero-padding keeps four fraction digits: raw 5 gives "0" and "0005".
    fracDigits = QString::number(mag % Decimal::Scale).rightJustified(Places, QLatin1Char('0'));
}

// Rewrites "1.5e-3" as "0.0015" so the plain parser can take it; empty when it is no such number.
QString expandExponent(const QString& text) {
    const QString s = text.trimmed();
    const int e = s.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
    // Returns empty when there is no 'e', or when 'e' comes first and there is no mantissa.
    if (e <= 0)
        return {};
    bool ok = false;
    const int exponent = s.mid(e + 1).toInt(&ok);
    // The exponent limit of 40 bounds how many zeros get padded in.
    if (!ok || exponent > 40 || exponent < -40)
        return {};
    QString mantissa = s.left(e);
    QString sign;
    if (mantissa.startsWith(QLatin1Char('-')) || mantissa.startsWith(QLatin1Char('+'))) {
        sign = mantissa.left(1);
        mantissa.remove(0, 1);
    }
    const int point = mantissa.indexOf(QLatin1Char('.'));
    QString digits = mantissa;
    int intLen = mantissa.size();
    if (point >= 0) {
        digits.remove(point, 1);
        intLen = point;
    }
    if (digits.isEmpty())
        return {};
    for (QChar c : digits)
        if (!isAsciiDigit(c))
            return {};
    // Example: "1.5e-3" gives digits "15" and intLen 1 - 3 = -2, hence "0." + "00" + "15" =
    // "0.0015". "1.5e3" gives intLen 4, hence "1500".
    intLen += exponent;
    if (intLen <= 0)
        return sign + QStringLiteral("0.") + QString(-intLen, QLatin1Char('0')) + digits;
    if (intLen >= digits.size())
        return sign + digits + QString(intLen - digits.size(), QLatin1Char('0'));
    return sign + digits.left(intLen) + QLatin1Char('.') + digits.mid(intLen);
}

} // namespace

// An int times 10^4 always fits in int64, so this constructor cannot throw.
Decimal::Decimal(int v) : m_raw(static_cast<std::int64_t>(v) * Scale) {}

Decimal Decimal::fromRaw(std::int64_t raw) {
    Decimal d;
    d.m_raw = raw;
    return d;
}

Decimal Decimal::fromUnits(long long v) {
    // Throws when v * 10^4 leaves int64, that is above about 9.22e14 units.
    return fromRaw(narrow(Wide(v) * Scale));
}

std::optional<Decimal> Decimal::parse(const QString& text) {
    const QString s = text.trimmed();
    const int n = s.size();
    int i = 0;
    bool negative = false;
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) {
        negative = s[i] == QLatin1Char('-');
        ++i;
    }

    // Anything above this bound cannot fit any more; stopping early keeps the accumulator small.
    constexpr Wide limit = Wide(std::numeric_limits<std::int64_t>::max()) + 1;
    Wide units = 0;
    int digitCount = 0;
    for (; i < n; ++i) {
        const QChar c = s[i];
        if (isAsciiDigit(c)) {
            units = units * 10 + (c.unicode() - '0');
            // This only bounds the accumulator. The product with Scale is range-checked again at
            // the end.
            if (units > limit)
                return std::nullopt;
            ++digitCount;
        } else if (isGroupMark(c)) {
            // A thousands mark only between two digits.
            if (i == 0 || !isAsciiDigit(s[i - 1]) || i + 1 >= n || !isAsciiDigit(s[i + 1]))
                return std::nullopt;
        } else {
            // A '.' or ',' ends the integer part. Any other character is caught by the check i !=
            // n below.
            break;
        }
    }

    Wide fraction = 0;
    int fracCount = 0;
    int firstDropped = -1;    // first digit beyond the fourth place
    bool restNonZero = false; // any non-zero digit after that one
    if (i < n && (s[i] == QLatin1Char('.') || s[i] == QLatin1Char(','))) {
        for (++i; i < n && isAsciiDigit(s[i]); ++i) {
            const int d = s[i].unicode() - '0';
            if (fracCount < Places)
                fraction = fraction * 10 + d;
            else if (firstDropped < 0)
                firstDropped = d;
            else if (d != 0)
                restNonZero = true;
            ++fracCount;
        }
    }
    // At least one digit is required on either side: ".5" and "5." parse, while "." and "" do not.
    if (i != n || digitCount + fracCount == 0)
        return std::nullopt;

    for (int k = fracCount; k < Places; ++k)
        fraction *= 10;
    Wide value = units * Scale + fraction;
    // Rounding uses the dropped digits: above 5 rounds up, and 5 followed by more non-zero digits
    // rounds up. An exact 5 rounds to even, so "0.00005" gives 0 and "0.00015" gives 0.0002. This
    // is applied to the magnitude before the sign, so the result is symmetric.
    if (firstDropped > 5 || (firstDropped == 5 && (restNonZero || value % 2 != 0)))
        ++value;
    if (negative)
        value = -value;
    if (value > std::numeric_limits<std::int64_t>::max() || value < std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return fromRaw(static_cast<std::int64_t>(value));
}

Decimal Decimal::fromVariant(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return {};
    // Integer types, including bool, become whole units, so true gives 1.
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return fromUnits(v.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong u = v.toULongLong();
        // Unsigned values above LLONG_MAX would wrap in the cast, so they throw instead.
        if (u > qulonglong(std::numeric_limits<long long>::max()))
            throw std::overflow_error("Decimal: value out of range");
        return fromUnits(static_cast<long long>(u));
    }
    case QMetaType::Float:
    case QMetaType::Double: {
        const double d = v.toDouble();
        if (!std::isfinite(d))
            return {};
        // 9.2e14 sits just below INT64_MAX / 10^4. Values from there on cannot be held and throw.
        // NaN and infinity give 0.
        if (std::fabs(d) >= 9.2e14)
            throw std::overflow_error("Decimal: value out of range");
        // The shortest text that reads back as the same double, e.g. 0.1 -> "0.1", not 0.1000000000000000055.
        return parse(QString::number(d, 'f', QLocale::FloatingPointShortest)).value_or(Decimal());
    }
    default:
        break;
    }
    // Any other type is read as text. Exponent notation ("1.5e-3") is tried only after plain
    // parsing fails.
    if (!v.canConvert<QString>())
        return {};
    const QString text = v.toString();
    if (auto d = parse(text))
        return *d;
    const QString expanded = expandExponent(text);
    if (!expanded.isEmpty())
        if (auto d = parse(expanded))
            return *d;
    return {};
}

double Decimal::toDouble() const {
    return static_cast<double>(m_raw) / static_cast<double>(Scale);
}

QString Decimal::toString() const {
    QString intDigits, fracDigits;
    splitRaw(m_raw, intDigits, fracDigits);
    // Trailing fraction zeros are stripped: raw 15000 gives "1.5" and raw 10000 gives "1".
    while (fracDigits.endsWith(QLatin1Char('0')))
        fracDigits.chop(1);
    QString out = m_raw < 0 ? QStringLiteral("-") : QString();
    out += intDigits;
    if (!fracDigits.isEmpty())
        out += QLatin1Char('.') + fracDigits;
    return out;
}

QString Decimal::toFixed(int places) const {
    places = qBound(0, places, Places);
    // The value is rounded before splitting, so the sign follows the rounded value. For example,
    // -0.001 at two places prints "0.00", not "-0.00".
    const Decimal r = round(places);
    QString intDigits, fracDigits;
    splitRaw(r.m_raw, intDigits, fracDigits);
    QString out = r.m_raw < 0 ? QStringLiteral("-") : QString();
    out += intDigits;
    if (places > 0)
        out += QLatin1Char('.') + fracDigits.left(places);
    return out;
}

QVariant Decimal::toVariant() const {
    return QVariant(toString());
}

Decimal Decimal::round(int places) const {
    places = qBound(0, places, Places);
    const std::int64_t unit = Pow10[Places - places];
    // Example at 2 places: 1.2350 gives 12350/100, a tie on odd 123, so 124, which is 1.24. 1.2250
    // stays at 1.22.
    return fromRaw(narrow(divRoundHalfEven(m_raw, unit) * unit));
}

Decimal Decimal::roundTo05() const {
    // x / 0.05 is exact at four places, so the quotient is raw / 500 in whole steps.
    constexpr std::int64_t step = Scale / 20;
    // The step is 500 raw. 1.025 is a tie on 20 steps (even) and gives 1.00. 1.075 is a tie on 21
    // steps (odd) and gives 1.10.
    return fromRaw(narrow(divRoundHalfEven(m_raw, step) * step));
}

Decimal Decimal::percentOf(const Decimal& base) const {
    // The base is scaled first, then multiplied by the rate; the order changes the rounding.
    return (base * fromRaw(Scale / 100)) * *this;
}

Decimal Decimal::abs() const {
    return m_raw < 0 ? -*this : *this;
}

Decimal Decimal::operator-() const {
    // Negating INT64_MIN has no int64 result, so narrow throws.
    return fromRaw(narrow(-Wide(m_raw)));
}

Decimal& Decimal::operator+=(const Decimal& o) {
    m_raw = narrow(Wide(m_raw) + o.m_raw);
    return *this;
}

Decimal& Decimal::operator-=(const Decimal& o) {
    m_raw = narrow(Wide(m_raw) - o.m_raw);
    return *this;
}

Decimal& Decimal::operator*=(const Decimal& o) {
    // The product of two raw values carries scale 10^8 and is divided back by 10^4. Example: 1.5 *
    // 2.5 is 15000 * 25000 / 10000 = 37500, which is 3.75.
    m_raw = narrow(divRoundHalfEven(Wide(m_raw) * o.m_raw, Scale));
    return *this;
}

Decimal& Decimal::operator/=(const Decimal& o) {
    if (o.m_raw == 0)
        throw std::domain_error("Decimal: division by zero");
    // The numerator is scaled by 10^4 so the quotient keeps four places. Example: 1/3 is 10000 *
    // 10000 / 30000, rounded to 3333, which is 0.3333.
    Wide n = Wide(m_raw) * Scale;
    Wide d = o.m_raw;
    // Both signs are flipped because divRoundHalfEven needs a positive divisor.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    m_raw = narrow(divRoundHalfEven(n, d));
    return *this;
}

std::ostream& operator<<(std::ostream& os, const Decimal& d) {
    return os << d.toString().toStdString();
}

QDebug operator<<(QDebug dbg, const Decimal& d) {
    // The saver restores the stream's spacing after nospace(), so later output is unchanged.
    QDebugStateSaver saver(dbg);
    dbg.nospace() << "Decimal(" << qPrintable(d.toString()) << ')';
    return dbg;
}

} // namespace lp
