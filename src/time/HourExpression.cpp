/*
 * Evaluates working-time expressions by rewriting text. Wert copies the input and WertFiltern
 * strips spaces and turns commas into points. WertBerechnen then replaces innermost bracket pairs
 * by their value and evaluates what remains. WertAufloesen applies each operator kind in a fixed
 * sequence through operation: it cuts out the operands beside an operator, reads them with
 * readNumber and splices the result back in as formatNumber text. Limits on bracket pairs and on
 * operations per kind bound every loop.
 */
#include "time/HourExpression.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace lp {

namespace {
// More bracket replacements than kMaxBracketPairs make WertBerechnen fail. Each operator kind is
// applied at most kMaxOperations times per piece.
constexpr int kMaxBracketPairs = 100;
constexpr int kMaxOperations = 101;

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

HourExpressionError::HourExpressionError(const QString& operand)
    : std::runtime_error("hour expression: operand \"" + operand.toStdString() + "\" cannot be evaluated"),
      m_operand(operand) {}

QString TStundenberechnung::formatNumber(double v) {
    if (v == 0 || !std::isfinite(v))
        return v == 0 ? QStringLiteral("0") : QString::number(v);
    // Rounded to 15 significant digits: d.dddddddddddddde[+-]x
    char buf[40];
    // Example: 1234.5 prints as 1.23450000000000e+03, giving digits 123450000000000 and exponent
    // 3. Trailing zeros drop, leaving 12345, and the integer part takes 4 digits, so the result is
    // "1234.5".
    std::snprintf(buf, sizeof buf, "%.14e", v);
    std::string s(buf);
    const bool negative = s[0] == '-';
    if (negative)
        s.erase(0, 1);
    const std::size_t ePos = s.find('e');
    const int exponent = std::atoi(s.c_str() + ePos + 1);
    std::string digits = s.substr(0, 1) + s.substr(2, ePos - 2);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out;
    if (exponent >= -5 && exponent <= 14) {
        if (exponent < 0) {
            out = "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
        } else {
            const std::size_t intLen = std::size_t(exponent) + 1;
            if (digits.size() <= intLen)
                out = digits + std::string(intLen - digits.size(), '0');
            else
                out = digits.substr(0, intLen) + "." + digits.substr(intLen);
        }
    } else {
        out = digits.substr(0, 1);
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        out += "E" + std::to_string(exponent);
    }
    if (negative)
        out.insert(0, 1, '-');
    return QString::fromLatin1(out.c_str());
}

bool TStundenberechnung::readNumber(const QString& text, double& value) {
    // [+-] digits [. digits] [E [+-] digits], at least one digit in the mantissa
    const int n = text.size();
    int i = 0;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    int mantissaDigits = 0;
    while (i < n && isDigit(text[i]))
        ++i, ++mantissaDigits;
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && isDigit(text[i]))
            ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0)
        return false;
    if (i < n && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            ++i;
        int expDigits = 0;
        while (i < n && isDigit(text[i]))
            ++i, ++expDigits;
        if (expDigits == 0)
            return false;
    }
    if (i != n)
        return false;
    // The grammar check above guarantees at least one ASCII digit. So the text is not empty and
    // converts to Latin-1 without loss before *begin is read.
    QByteArray latin = text.toLatin1();
    const char* begin = latin.constData();
    const char* end = begin + latin.size();
    if (*begin == '+')
        ++begin;
    double v = 0;
    const auto r = std::from_chars(begin, end, v);
    // A value beyond the double range reports result_out_of_range and fails here. value stays
    // untouched on every false return.
    if (r.ec != std::errc() || r.ptr != end || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

bool TStundenberechnung::Wert(const QString& Eingabe) {
    // Results are cleared first, so a false return or an exception leaves no earlier result
    // behind.
    FResultAsString.clear();
    FResultAsFloat = 0;
    QString s = Eingabe;
    if (!WertFiltern(s))
        return false;
    return WertBerechnen(s);
}

bool TStundenberechnung::WertFiltern(QString& s) const {
    for (int i = s.size() - 1; i >= 0; --i)
        if (s[i] == QLatin1Char(' '))
            s.remove(i, 1);
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    // Only equal counts are checked, not their order. An input made only of spaces becomes empty
    // and fails.
    return !s.isEmpty() && s.count(QLatin1Char('(')) == s.count(QLatin1Char(')'));
}

bool TStundenberechnung::WertBerechnen(QString& s) {
    int pairs = 0;
    while (!s.isEmpty() && InnersterKlammerWertAufloesen(s)) {
        if (++pairs > kMaxBracketPairs)
            return false;
    }
    // "()" ends here: the pair evaluates to empty text, which replaces the whole input.
    if (s.isEmpty())
        return false;
    s = WertAufloesen(s);
    FResultAsString = s;
    double v = 0;
    if (!readNumber(s, v))
        return false;
    FResultAsFloat = v;
    return true;
}

bool TStundenberechnung::InnersterKlammerWertAufloesen(QString& s) const {
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] != QLatin1Char('('))
            continue;
        // A '(' followed by another '(' before any ')' is skipped, so the first pair reached is an
        // innermost one. Example: in "(1+(2*3))" the pair at position 3 becomes "6", then "(1+6)"
        // becomes "7".
        const int close = SearchKlammerPosClose(s, i);
        if (close < 0)
            continue;
        const QString result = WertAufloesen(s.mid(i, close - i + 1));
        s.remove(i, close - i + 1);
        s.insert(i, result);
        return true;
    }
    return false;
}

int TStundenberechnung::SearchKlammerPosClose(const QString& s, int start) const {
    for (int i = start + 1; i < s.size(); ++i) {
        if (s[i] == QLatin1Char(')'))
            return i;
        if (s[i] == QLatin1Char('('))
            return -1;
    }
    return -1;
}

QString TStundenberechnung::WertAufloesen(QString s) const {
    for (int i = s.size() - 1; i >= 0; --i)
        if (s[i] == QLatin1Char('(') || s[i] == QLatin1Char(')'))
            s.remove(i, 1);
    // All products are done first, then quotients, sums and differences. So "8-2+1" becomes "8-3",
    // giving 5, and "6/2*3" becomes "6/6", giving 1.
    for (int n = 0; n < kMaxOperations && LookForMultiplication(s); ++n) {
    }
    for (int n = 0; n < kMaxOperations && LookForDivision(s); ++n) {
    }
    for (int n = 0; n < kMaxOperations && LookForAddition(s); ++n) {
    }
    for (int n = 0; n < kMaxOperations && LookForSubstraction(s); ++n) {
    }
    return s;
}

bool TStundenberechnung::operation(QString& s, QChar op) const {
    if (s.size() < 2)
        return false;
    const int p = s.indexOf(op, 1); // a sign in front of the first number is never an operator
    if (p < 0)
        return false;
    // Example: in "-3-2" the operator is at position 2. PosVorher takes in the leading sign, so
    // the left operand is "-3", and the result "-5" replaces the whole text.
    const int from = PosVorher(s, p);
    const int to = PosNachher(s, p); // last position of the right operand
    const QString left = s.mid(from, p - from);
    const QString right = s.mid(p + 1, to - p);
    double a = 0, b = 0;
    if (!readNumber(left, a))
        throw HourExpressionError(left);
    if (!readNumber(right, b))
        throw HourExpressionError(right);
    double r = 0;
    switch (op.unicode()) {
    case '*':
        r = a * b;
        break;
    case '/':
        if (b == 0)
            throw HourExpressionError(s.mid(from, to - from + 1));
        r = a / b;
        break;
    case '+':
        r = a + b;
        break;
    default:
        r = a - b;
        break;
    }
    if (!std::isfinite(r))
        throw HourExpressionError(s.mid(from, to - from + 1));
    s.replace(from, to - from + 1, formatNumber(r));
    return true;
}

int TStundenberechnung::PosVorher(const QString& s, int p) const {
    // Walks left over digits and points. A minus is taken only at position 0, where it is the sign
    // of the first number.
    int i = p - 1;
    while (i >= 0 && (Zeichen(s[i]) || (i == 0 && s[i] == QLatin1Char('-'))))
        --i;
    return i + 1;
}

int TStundenberechnung::PosNachher(const QString& s, int p) const {
    // One minus directly after the operator is the right operand's sign. In "5-2*-3" the product
    // reads "-3" and gives "5--6"; the subtraction then reads "-6" and yields 11.
    int j = p + 1;
    if (j < s.size() && s[j] == QLatin1Char('-'))
        ++j;
    while (j < s.size() && Zeichen(s[j]))
        ++j;
    // With no digit after the operator this returns p, so the right operand is empty, as in "8+",
    // and operation throws.
    return j - 1;
}

} // namespace lp
