/*
 * Sums the month rows of time recording into TimeTotals and derives the employment row's balance
 * fields FERIENHABEN and STUNDENHABEN from them. balancesDiffer compares the stored fields with
 * the derived ones, writeBalances posts them, and updateBalances runs the write as one change, but
 * only when the comparison finds a difference.
 */
#include "time/Balances.h"

#include "core/RecordSet.h"
#include "db/Change.h"

namespace lp {

namespace {
bool hasRow(const RecordSet& set) {
    return set.isActive() && !set.isEmpty();
}

Decimal value(RecordSet& set, const char* field) {
    return set.fieldByName(QString::fromLatin1(field)).asDecimal();
}
} // namespace

TimeTotals yearTotals(const RecordSet& months) {
    TimeTotals t;
    const int h = months.fieldIndex(QStringLiteral("Stunden"));
    const int e = months.fieldIndex(QStringLiteral("ExtraStunden"));
    const int f = months.fieldIndex(QStringLiteral("Ferientage"));
    // Month cells hold the raw fixed-point value of a Decimal, so fromRaw restores it. A null or
    // invalid cell adds nothing.
    const auto add = [&months](Decimal& sum, int row, int field) {
        const QVariant v = months.valueAt(row, field);
        if (!v.isNull() && v.isValid())
            sum += Decimal::fromRaw(v.toLongLong());
    };
    for (int r = 0; r < months.recordCount(); ++r) {
        add(t.hours, r, h);
        add(t.holidays, r, f);
        add(t.overtime, r, e);
    }
    return t;
}

void writeBalances(RecordSet& a, const TimeTotals& t) {
    if (!hasRow(a))
        return;
    // A row already in edit or insert state is written as it is; only a browsing row needs edit
    // first.
    if (a.state() == RecordSet::State::Browse)
        a.edit();
    a.fieldByName(QStringLiteral("FERIENHABEN"))
        .setDecimal(t.holidays + value(a, "FERIENANSPRUCH") + value(a, "FERIENVORJAHR"));
    a.fieldByName(QStringLiteral("STUNDENHABEN")).setDecimal(t.overtime + value(a, "STUNDENVORJAHR"));
    a.post();
}

bool balancesDiffer(RecordSet& a, const TimeTotals& t) {
    if (!hasRow(a))
        return false;
    // The null checks make an empty balance field count as differing, whatever value it reads as
    // in the comparisons.
    return value(a, "FERIENHABEN") != t.holidays + value(a, "FERIENANSPRUCH") + value(a, "FERIENVORJAHR") ||
           value(a, "STUNDENHABEN") != t.overtime + value(a, "STUNDENVORJAHR") ||
           a.fieldByName(QStringLiteral("FERIENHABEN")).isNull() ||
           a.fieldByName(QStringLiteral("STUNDENHABEN")).isNull();
}

Outcome updateBalances(RecordSet& a, const TimeTotals& t, const QString& failureMessage) {
    // Equal balances return an empty Outcome without starting a change.
    if (!balancesDiffer(a, t))
        return {};
    return tryChange(failureMessage, {&a}, [&] { writeBalances(a, t); });
}

} // namespace lp
