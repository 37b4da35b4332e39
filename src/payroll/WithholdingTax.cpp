/*
 * Computes one month's withholding tax from a cantonal tariff. tariffTax checks the employee's
 * canton and code, looks up the tariff table valid on the month's last day, and converts the gross
 * to a rate-determining income using the days employed. It then picks the tariff row by that
 * income and builds the signed line, the remark and the record of what was used. The helpers work
 * on values only; only the lookup callback reaches stored tariffs.
 */
#include "payroll/WithholdingTax.h"

#include "core/MonthKeys.h"
#include <QCoreApplication>

#include <algorithm>

namespace lp {

std::optional<TaxTariffRow> rowForIncome(const std::vector<TaxTariffRow>& rows, const Decimal& income) {
    if (rows.empty())
        return std::nullopt;
    // The last row starting at or below the income; rows are contiguous, so it is the one holding it.
    auto after = std::upper_bound(rows.begin(), rows.end(), income,
                                  [](const Decimal& v, const TaxTariffRow& r) { return v < r.incomeFrom; });
    // An income below the first row's start leaves `after` at begin, and that case takes the first
    // row.
    return after == rows.begin() ? rows.front() : *(after - 1);
}

int daysEmployed(int year, int month, const QDate& entry, const QDate& exit) {
    const QDate first(year, month, 1);
    const QDate last(year, month, first.daysInMonth());
    // An invalid date counts as no bound, so the month's own first or last day is used instead.
    const QDate from = entry.isValid() && entry > first ? entry : first;
    const QDate to = exit.isValid() && exit < last ? exit : last;
    // For an entry on the 10th of a 30-day month with no exit, the span runs from the 10th to the
    // 30th, giving 21 days. An entry after the month's end makes from > to and yields 0.
    return from > to ? 0 : int(from.daysTo(to)) + 1;
}

Decimal rateDeterminingIncome(const Decimal& base, int days, int daysInMonth) {
    const Decimal size = base.abs();
    // Zero days and a full month both return the size unchanged, so the division below never sees
    // zero. For a base of 2100 over 21 days the result is 2100 × 30 ÷ 21 = 3000.00.
    if (days <= 0 || days >= daysInMonth)
        return size;
    return (size * Decimal(30) / Decimal(days)).round(2);
}

Decimal withholdingTaxLine(const Decimal& base, const TaxTariffRow& row) {
    if (base.isZero())
        return {}; // no wage, no minimum tax
    if (base.isNegative())
        return row.rate.percentOf(base.abs()).roundTo05();
    // For a 10% rate on 3000 with a minimum tax of 20, the tax is 300 and the line is -300.
    const Decimal tax = std::max(row.rate.percentOf(base).roundTo05(), row.minimumTax.roundTo05());
    return -tax;
}

QString taxRemark(const QString& code, const Decimal& rate) {
    return code + QLatin1Char(' ') + rate.toFixed(2) + QStringLiteral(" %");
}

MonthTax tariffTax(const TaxEmployee& e, int year, int month, const Decimal& gross,
                   const TariffLookup& lookup) {
    const QDate first(year, month, 1);
    const QString monthAndYear = lp::monthName(month) + QLatin1Char(' ') + QString::number(year);
    // Canton and code are checked before any lookup, so the clerk gets the missing-data message
    // rather than a missing-tariff one.
    if (!isCanton(e.canton) || !isTaxCode(e.code))
        throw TaxNotComputable(
            QCoreApplication::translate("WithholdingTax",
                                        "Für %1 sind Kanton und Tarifcode der Quellensteuer nicht erfasst.")
                .arg(e.name));
    const QDate last(year, month, first.daysInMonth());
    // The tariff is taken as valid on the month's last day, so a tariff starting mid-month already
    // applies.
    const std::optional<taxsql::TariffTable> table = lookup(e.canton, e.code, last);
    const int days = daysEmployed(year, month, e.entry, e.exit);
    MonthTax t;
    t.base = gross;
    t.rateIncome = rateDeterminingIncome(gross, days, first.daysInMonth());
    const std::optional<TaxTariffRow> row = table ? rowForIncome(table->rows, t.rateIncome) : std::nullopt;
    if (!row)
        throw TaxNotComputable(
            QCoreApplication::translate("WithholdingTax",
                                        "Für %1 %2 ist kein Quellensteuertarif für %3 eingelesen.")
                .arg(e.canton, e.code, monthAndYear));
    t.rate = row->rate;
    t.line = withholdingTaxLine(gross, *row);
    t.remark = taxRemark(e.code, row->rate);
    t.canton = e.canton;
    t.code = e.code;
    t.municipality = e.municipality;
    // A row exists only when a table was found, so `table` is set here.
    t.validFrom = table->validFrom;
    t.imported = table->imported;
    return t;
}

} // namespace lp
