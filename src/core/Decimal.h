#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <type_traits>

class QDebug;
class QString;
class QVariant;

namespace lp {

// Fixed-point number with four decimal places, stored as an int64 scaled by 10^4.
// Every amount and rate of the program goes through this type; doubles are only used for display.
// Results that do not fit into the int64 range throw std::overflow_error.
class Decimal {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Decimal() = default;
    Decimal(int v); // NOLINT: whole units, implicit on purpose
    // A double would silently lose its fraction through the int constructor; use parse() or fromVariant().
    template <typename T, typename = std::enable_if_t<std::is_floating_point_v<T>>> Decimal(T) = delete;

    static Decimal fromRaw(std::int64_t raw);
    static Decimal fromUnits(long long v);
    // Accepts an optional sign, apostrophes between integer digits, "." or "," as decimal point and
    // surrounding blanks. More than four decimals are rounded half to even.
    static std::optional<Decimal> parse(const QString& text);
    // Reads a database value (text in high precision, integer, or double via its shortest text form).
    // Null, invalid or unreadable values give 0.
    static Decimal fromVariant(const QVariant& v);

    std::int64_t raw() const { return m_raw; }
    double toDouble() const;
    QString toString() const;
    QString toFixed(int places) const;
    QVariant toVariant() const;

    // Rounding half to even; places outside 0..4 are clamped.
    Decimal round(int places) const;
    // Rounds to a multiple of 0.05 (5 Rappen); ties go to the even multiple, i.e. to the nearest 0.10.
    Decimal roundTo05() const;
    // *this is a rate in percent: (base * 0.01) * rate, each product rounded to four places.
    Decimal percentOf(const Decimal& base) const;

    Decimal abs() const;
    bool isZero() const { return m_raw == 0; }
    bool isNegative() const { return m_raw < 0; }

    Decimal operator-() const;
    Decimal& operator+=(const Decimal& o);
    Decimal& operator-=(const Decimal& o);
    Decimal& operator*=(const Decimal& o);
    Decimal& operator/=(const Decimal& o);

    friend Decimal operator+(Decimal a, const Decimal& b) { return a += b; }
    friend Decimal operator-(Decimal a, const Decimal& b) { return a -= b; }
    friend Decimal operator*(Decimal a, const Decimal& b) { return a *= b; }
    friend Decimal operator/(Decimal a, const Decimal& b) { return a /= b; }

    friend bool operator==(const Decimal& a, const Decimal& b) { return a.m_raw == b.m_raw; }
    friend bool operator!=(const Decimal& a, const Decimal& b) { return a.m_raw != b.m_raw; }
    friend bool operator<(const Decimal& a, const Decimal& b) { return a.m_raw < b.m_raw; }
    friend bool operator<=(const Decimal& a, const Decimal& b) { return a.m_raw <= b.m_raw; }
    friend bool operator>(const Decimal& a, const Decimal& b) { return a.m_raw > b.m_raw; }
    friend bool operator>=(const Decimal& a, const Decimal& b) { return a.m_raw >= b.m_raw; }

private:
    std::int64_t m_raw = 0;
};

// Plain text form, so test failures and debug output show the value.
std::ostream& operator<<(std::ostream& os, const Decimal& d);
QDebug operator<<(QDebug dbg, const Decimal& d);

} // namespace lp
