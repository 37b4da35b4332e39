#pragma once
// Working-time expressions such as "8+0.5" or "4.25+3.75": the text is rewritten step by step, each
// evaluated piece replaced by the text of its result, until one number remains. The order is this
// evaluator's own: innermost brackets from the left, then all products, all quotients, all sums and
// finally all differences. Stored day rows were computed this way, so the order must not change.

#include <QString>
#include <stdexcept>

namespace lp {

// An operand that is not a number (empty as in "8+", or "-" as in "5---3"), a division by zero or a
// result out of the double range. Carries the operand (or operation) text that failed.
class HourExpressionError : public std::runtime_error {
public:
    explicit HourExpressionError(const QString& operand);
    const QString& operand() const { return m_operand; }

private:
    QString m_operand;
};

class TStundenberechnung {
public:
    // Evaluates Eingabe. True when a number resulted (then ResultAsFloat holds it); false for a text
    // that is empty, has unequal bracket counts, more than 100 bracket pairs or does not end in a
    // number. Throws HourExpressionError for an operand that cannot be read or a division by zero.
    bool Wert(const QString& Eingabe);
    QString ResultAsString() const { return FResultAsString; }
    double ResultAsFloat() const { return FResultAsFloat; }

    // The shortest text with at most 15 significant digits; exponent form ("1E20", "1E-6") outside
    // 0.00001 .. 15 integer digits.
    static QString formatNumber(double v);
    // Reads a number with "." as decimal point, an optional sign and exponent; false when the text
    // is not such a number or lies outside the double range.
    static bool readNumber(const QString& text, double& value);

private:
    bool WertFiltern(QString& s) const;
    bool WertBerechnen(QString& s);
    bool InnersterKlammerWertAufloesen(QString& s) const;
    int SearchKlammerPosClose(const QString& s, int start) const;
    QString WertAufloesen(QString s) const;
    bool LookForMultiplication(QString& s) const { return operation(s, QLatin1Char('*')); }
    bool LookForDivision(QString& s) const { return operation(s, QLatin1Char('/')); }
    bool LookForAddition(QString& s) const { return operation(s, QLatin1Char('+')); }
    bool LookForSubstraction(QString& s) const { return operation(s, QLatin1Char('-')); }
    bool operation(QString& s, QChar op) const;
    int PosVorher(const QString& s, int p) const;
    int PosNachher(const QString& s, int p) const;
    static bool Zeichen(QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.');
    }

    QString FResultAsString;
    double FResultAsFloat = 0;
};

} // namespace lp
