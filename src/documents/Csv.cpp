/*
 * Writes and reads the semicolon CSV format. CsvText starts its buffer with the UTF-8 byte-order
 * mark, cleans and, where needed, quotes each field, and appends rows ending in CRLF. parseCsv
 * reverses this for text CsvText wrote: it drops the mark, splits on ";" outside quotes and on
 * CRLF, and turns doubled quotes back into one.
 */
#include "documents/Csv.h"

#include "core/Text.h"

#include <QRegularExpression>

namespace lp {

CsvText::CsvText() : m_bytes("\xEF\xBB\xBF") {}

// Examples: "-5" matches the number pattern and stays as is; "-x" becomes "'-x"; "=1" becomes
// "'=1"; "a;b" becomes "\"a;b\"", with any inner quote doubled.
QString CsvText::field(const QString& raw) {
    // A spreadsheet runs text starting with these as a formula; a plain number is no formula and
    // stays a number.
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    static const QString formulaStart = QStringLiteral("=+-@\t\r");
    // Control and format characters (bell, escape, bidi overrides, line breaks) never reach a cell.
    QString text = cleanLine(raw);
    if (!text.isEmpty() && formulaStart.contains(text[0]) && !number.match(text).hasMatch())
        text.prepend(QLatin1Char('\''));
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString q = text;
    q.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

void CsvText::row(const QStringList& fields) {
    QStringList out;
    out.reserve(fields.size());
    for (const QString& f : fields)
        out << field(f);
    m_bytes += out.join(QLatin1Char(';')).toUtf8();
    m_bytes += "\r\n";
}

// A lone LF stays inside the field. Example: "a;;\r\n" gives one row ["a","",""]. A last row
// without a trailing CRLF is still kept, and `any` keeps a row made only of separators or empty
// quotes.
QList<QStringList> parseCsv(const QByteArray& data) {
    QString text = QString::fromUtf8(data);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QList<QStringList> rows;
    QStringList row;
    QString cur;
    bool quoted = false, any = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    cur += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cur += c;
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            quoted = true;
            any = true;
        } else if (c == QLatin1Char(';')) {
            row << cur;
            cur.clear();
            any = true;
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
            row << cur;
            rows << row;
            row.clear();
            cur.clear();
            any = false;
            ++i;
        } else {
            cur += c;
            any = true;
        }
    }
    if (any || !cur.isEmpty()) {
        row << cur;
        rows << row;
    }
    return rows;
}

} // namespace lp
