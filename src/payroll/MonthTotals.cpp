#include "payroll/MonthTotals.h"

#include "core/RecordSet.h"

namespace lp {

MonthTotals monthTotals(const Decimal& monatslohn, const RecordSet& lines) {
    Decimal bySection[4];
    const int sort = lines.fieldIndex(QStringLiteral("PRINTSORT"));
    const int amount = lines.fieldIndex(QStringLiteral("BETRAG"));
    if (lines.isActive() && sort >= 0 && amount >= 0)
        for (int row = 0; row < lines.recordCount(); ++row) {
            const int section = lines.valueAt(row, sort).toString().trimmed().toInt();
            const QVariant v = lines.valueAt(row, amount);
            if (section >= 1 && section <= 3 && !v.isNull())
                bySection[section] += Decimal::fromRaw(v.toLongLong());
        }
    MonthTotals t;
    t.gross = monatslohn.roundTo05() + bySection[1];
    t.net = t.gross + bySection[2];
    t.payout = t.net + bySection[3];
    return t;
}

} // namespace lp
