#pragma once
// Lists of figures as the document windows show them: CSV field texts in a table whose amount
// columns carry the thousands separator and stand right, with the total row in bold.

#include <QList>
#include <QStringList>
#include <functional>

class QTableWidget;

namespace lp {

// Fills rows and, when given, the bold total row after them from row 0 on; the table's size and header
// are the caller's. isAmount(column, text) says which cells are amounts.
void fillFigureRows(QTableWidget* table, const QList<QStringList>& rows, const QStringList* total,
                    const std::function<bool(int, const QString&)>& isAmount);

} // namespace lp
