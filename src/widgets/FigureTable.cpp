/*
 * Writes CSV field texts into a QTableWidget, with amount cells formatted and right-aligned and an
 * optional bold total row placed directly after the data rows.
 */
#include "widgets/FigureTable.h"

#include "core/Decimal.h"
#include "core/Format.h"

#include <QTableWidget>

namespace lp {

void fillFigureRows(QTableWidget* t, const QList<QStringList>& rows, const QStringList* total,
                    const std::function<bool(int, const QString&)>& isAmount) {
    const auto put = [&](int row, const QStringList& fields, bool bold) {
        // Fields beyond the table's column count are dropped.
        for (int c = 0; c < fields.size() && c < t->columnCount(); ++c) {
            const bool amount = isAmount(c, fields[c]);
            auto* item = new QTableWidgetItem(
                amount ? formatAmount(Decimal::parse(fields[c]).value_or(Decimal())) : fields[c]);
            if (amount)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (bold) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            t->setItem(row, c, item);
        }
    };
    for (int r = 0; r < rows.size(); ++r)
        put(r, rows[r], false);
    // The total goes into row rows.size(); e.g. with three data rows it lands in row 3.
    if (total)
        put(int(rows.size()), *total, true);
}

} // namespace lp
