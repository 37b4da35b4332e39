// CSV twins open in spreadsheets: text never runs as a formula, amounts stay numbers, and every
// field reads back as written.

#include "documents/Csv.h"

#include <gtest/gtest.h>

using namespace lp;

TEST(Csv, FormulaTextIsDefusedAmountsStayNumbers) {
    const struct {
        const char16_t* in;
        const char16_t* written;
    } cases[] = {
        {u"Monatslohn", u"Monatslohn"},
        {u"=HYPERLINK(\"http://x.example\",\"Lohn\")",
         u"\"'=HYPERLINK(\"\"http://x.example\"\",\"\"Lohn\"\")\""},
        {u"+41 44 123 45 67", u"'+41 44 123 45 67"},
        {u"-Abzug", u"'-Abzug"},
        {u"@SUM(A1:A2)", u"'@SUM(A1:A2)"},
        // Control and format characters become blanks, so they start no formula either.
        {u"\tTab", u" Tab"},
        {u"\rCR", u" CR"},
        {u"Hoch\u0007\u001b[2J Hans\u202e", u"Hoch  [2J Hans "},
        {u"Zeile 1\nZeile 2", u"Zeile 1 Zeile 2"},
        {u"-265.00", u"-265.00"}, // an amount
        {u"+5", u"+5"},
        {u"1'000.00", u"1'000.00"},
        {u"Lohn; Zulage", u"\"Lohn; Zulage\""},
        {u"", u""},
    };
    for (const auto& c : cases) {
        const QString in = QString::fromUtf16(c.in);
        EXPECT_EQ(CsvText::field(in), QString::fromUtf16(c.written)) << in.toStdString();
    }
    // What a spreadsheet reads back is the text with its guard; amounts are untouched.
    CsvText csv;
    csv.row({QStringLiteral("=1+1"), CsvText::amount(Decimal::parse("-12.5").value())});
    const QList<QStringList> rows = parseCsv(csv.bytes());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0], (QStringList{QStringLiteral("'=1+1"), QStringLiteral("-12.50")}));
}
