#pragma once
// Small withholding-tax tariff files in the cantons' fixed-width layout.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

namespace lp::test {

// Header record: canton, administration number, creation date, two text lines, status.
inline QString tariffHeader(const QString& canton, const char* created = "20251115") {
    return QStringLiteral("00") + canton + QStringLiteral("%1").arg(12345, 15, 10, QLatin1Char('0')) +
           QString::fromLatin1(created) + QStringLiteral("Quellensteuertarife").leftJustified(40) +
           QStringLiteral("Test").leftJustified(40) + QStringLiteral("001");
}

// A progressive row: amounts in Rappen, the rate in hundredths of a percent.
inline QString tariffRow(const QString& canton, const QString& code, const char* validFrom, qint64 fromRp,
                         qint64 stepRp, int rate, qint64 minimumRp = 0, const char* transaction = "01") {
    const auto n = [](qint64 v, int w) { return QStringLiteral("%1").arg(v, w, 10, QLatin1Char('0')); };
    return QStringLiteral("06") + QString::fromLatin1(transaction) + canton + code.leftJustified(10) +
           QString::fromLatin1(validFrom) + n(fromRp, 9) + n(stepRp, 9) + QLatin1Char(' ') +
           code.mid(1, 1).rightJustified(2, QLatin1Char('0')) + n(minimumRp, 9) + n(rate, 5) +
           QStringLiteral("000");
}

// Rows of one code from `fromRp` in steps, the rate rising by `rise` hundredths of a percent a step.
inline QStringList tariffRows(const QString& canton, const QString& code, const char* validFrom,
                              qint64 fromRp, qint64 stepRp, int count, int rate, int rise) {
    QStringList rows;
    for (int i = 0; i < count; ++i)
        rows << tariffRow(canton, code, validFrom, fromRp + i * stepRp, stepRp, rate + i * rise);
    return rows;
}

inline bool writeTariffFile(const QString& path, const QStringList& lines) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    return true;
}

} // namespace lp::test
