#pragma once
// Withholding tax by the cantonal tariffs: which tariff row applies to a month and what it takes.
// Values only; the month computation reads the rows and the employee, and stores the result.

#include "core/Decimal.h"
#include "core/TaxCodes.h"
#include "db/TaxTariffQueries.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace lp {

// The row whose range holds the income, among one tariff's rows ordered by incomeFrom. An income above
// the last row takes the last one, below the first the first; nullopt only without rows.
std::optional<TaxTariffRow> rowForIncome(const std::vector<TaxTariffRow>& rows, const Decimal& income);

// Calendar days of the month in which the employment runs, given its entry and exit (null: none).
int daysEmployed(int year, int month, const QDate& entry, const QDate& exit);

// The income that decides the rate: the month's base, converted to a full month (× 30 ÷ days) when the
// employment starts or ends within the month. A correction month's negative base decides by its size.
Decimal rateDeterminingIncome(const Decimal& base, int daysEmployed, int daysInMonth);

// The signed article-16 line: base × rate rounded to 5 Rappen, at least the row's minimum tax, taken
// off (negative). A negative base (correction month) gives the tax back without a minimum.
Decimal withholdingTaxLine(const Decimal& base, const TaxTariffRow& row);

// The remark on the payslip: "<code> <rate> %".
QString taxRemark(const QString& code, const Decimal& rate);

// What the withholding tax of one month comes to, and what it was computed with.
struct MonthTax {
    Decimal line;       // the signed article-16 amount
    QString remark;     // printed beside it
    Decimal base;       // gross liable to the tax
    Decimal rateIncome; // income that decided the rate
    Decimal rate;
    QString canton, code, municipality;
    QDate validFrom;    // of the tariff used
    QDateTime imported; // stamp of its import
};

// A month that cannot be computed because its tariff is missing; the text is the clerk's message.
class TaxNotComputable : public std::runtime_error {
public:
    explicit TaxNotComputable(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

using TariffLookup = std::function<std::optional<taxsql::TariffTable>(const QString& canton,
                                                                      const QString& code, const QDate&)>;

// The tariff tax of a month (mode "Tarif") on its gross: the rate by the tariff valid in that month and
// the rate-determining income, the line signed for a correction month. Throws TaxNotComputable when the
// employee lacks canton or code, or no tariff is imported for them and the month.
MonthTax tariffTax(const TaxEmployee& employee, int year, int month, const Decimal& gross,
                   const TariffLookup& lookup);

} // namespace lp
