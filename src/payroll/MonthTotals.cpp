/*
 * Adds up a month's payslip totals from its line record set. monthTotals sums BETRAG by PRINTSORT
 * section and then takes off the benefits in kind that benefitTakeOffs finds among the section-1
 * lines.
 */
#include "payroll/MonthTotals.h"

#include "core/RecordSet.h"
#include "payroll/PayrollComputation.h"

namespace lp {

std::vector<BenefitTakeOff> benefitTakeOffs(const RecordSet& lines) {
    std::vector<BenefitTakeOff> out;
    const int sort = lines.fieldIndex(QStringLiteral("PRINTSORT"));
    const int article = lines.fieldIndex(QStringLiteral("LOHNARTIKELID"));
    const int text = lines.fieldIndex(QStringLiteral("LOHNART"));
    const int amount = lines.fieldIndex(QStringLiteral("BETRAG"));
    // An inactive set or a missing column yields no take-offs, so the payout stays the net plus
    // section 3.
    if (!lines.isActive() || sort < 0 || article < 0 || text < 0 || amount < 0)
        return out;
    for (int row = 0; row < lines.recordCount(); ++row) {
        const int id = lines.valueAt(row, article).toInt();
        const QVariant v = lines.valueAt(row, amount);
        // Only nonzero section-1 lines of articles 5 or 6 are taken off; for example, a stored
        // 300.00 for board becomes a take-off of -300.00.
        if (lines.valueAt(row, sort).toString().trimmed() != QLatin1String("1") || !isBenefitInKind(id) ||
            v.isNull() || v.toLongLong() == 0)
            continue;
        out.push_back({id,
                       QStringLiteral("Naturalleistung: ") + lines.valueAt(row, text).toString().trimmed(),
                       -Decimal::fromRaw(v.toLongLong())});
    }
    return out;
}

MonthTotals monthTotals(const Decimal& monatslohn, const RecordSet& lines) {
    // Index 0 stays unused so the PRINTSORT value indexes directly; lines of any other section or
    // with a null amount are ignored.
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
    for (const BenefitTakeOff& b : benefitTakeOffs(lines))
        t.payout += b.amount;
    return t;
}

} // namespace lp
