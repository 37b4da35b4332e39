#include "core/AhvNumber.h"

#include <QRegularExpression>

namespace lp {

AhvNumberCheck checkAhvNumber(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return AhvNumberCheck::Missing;
    static const QRegularExpression written(QStringLiteral("^756\\.[0-9]{4}\\.[0-9]{4}\\.[0-9]{2}$"));
    if (!written.match(t).hasMatch())
        return AhvNumberCheck::BadFormat;
    const QString d = ahvDigits(t);
    // EAN-13: weights 1 and 3 alternate from the left; the check digit tops the sum up to a multiple of 10.
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += d[i].digitValue() * (i % 2 == 0 ? 1 : 3);
    return (10 - sum % 10) % 10 == d[12].digitValue() ? AhvNumberCheck::Valid : AhvNumberCheck::BadCheckDigit;
}

QString ahvDigits(const QString& text) {
    QString out;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out += c;
    return out;
}

} // namespace lp
