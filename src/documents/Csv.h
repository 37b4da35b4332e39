#pragma once
// CSV files for spreadsheets: UTF-8 with byte-order mark, ";" between fields, CRLF line ends,
// amounts with two decimals, "." as decimal point and no thousands separator.

#include "core/Decimal.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lp {

class CsvText {
public:
    CsvText();
    void row(const QStringList& fields);
    QByteArray bytes() const { return m_bytes; }

    static QString amount(const Decimal& v) { return v.toFixed(2); }
    // The one cleaning of every CSV text field: control and format characters become blanks (as on
    // a console line); a field is quoted only when it holds the separator or a quote. Text that a
    // spreadsheet would run as a formula (starting with "=", "+", "-" or "@") gets a leading "'";
    // plain numbers such as amounts stay numbers.
    static QString field(const QString& text);

private:
    QByteArray m_bytes;
};

// Reads a file written by CsvText back into rows of fields (tests, the reconciliation).
QList<QStringList> parseCsv(const QByteArray& data);

} // namespace lp
