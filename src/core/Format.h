#pragma once

#include "core/Decimal.h"

#include <QDate>
#include <QString>

namespace lp {

// Display formats in Swiss German convention, independent of the machine locale.
// Supported patterns: "0", "0.0" .. "0.0000", "#,##0.00" (apostrophe groups: 1'234.50), optional
// decimals after the required ones ("0.00##" shows 38.8893 as "38.8893" and 32.5 as "32.50"),
// a literal text before or after the digits ("0.00%" shows 8.33 as "8.33%", nothing is multiplied;
// "M00000" shows 42 as "M00042"). Values are rounded half to even at the shown places; a minus sign
// goes in front of everything. Any other pattern falls back to the plain text form.
QString formatDecimal(const Decimal& v, const QString& format);
QString formatInt(qlonglong v, const QString& format);
// An amount in the lists and tables: "#,##0.00".
QString formatAmount(const Decimal& v);

// "dd.MM.yyyy"; empty for an invalid date.
QString formatDate(const QDate& d);
// Reads "dd.MM.yyyy" or "d.M.yyyy"; anything else gives an invalid date.
QDate parseDate(const QString& s);

} // namespace lp
