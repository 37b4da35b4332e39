/*
 * Checks the display formatting of decimals, integers and dates against fixed tables of expected
 * text. Each table row runs under SCOPED_TRACE, so a failing row names its value and format. The
 * fixture makes German the default locale for every formatting case. Any output that borrowed the
 * locale's separators would then show "," or "." where the tables expect "'" grouping and "."
 * decimals. The date test runs without the fixture and pins the day.month.year form in both
 * directions.
 */
#include "core/Format.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <limits>

using lp::Decimal;

namespace {

// Turns a table literal into a Decimal; every literal in the tables must be text that
// Decimal::parse accepts.
Decimal d(const char* text) {
    return Decimal::parse(QString::fromLatin1(text)).value();
}

// The machine locale must not leak into any format; a German default uses "," and ".".
class FormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saves the previous default so TearDown can restore it for the tests that follow.
        saved_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};

} // namespace

TEST_F(FormatTest, DecimalFormats) {
    // The rows pin round-half-to-even at the last kept digit: 12.5 gives 12 but 13.5 gives 14, and
    // 0.005 gives 0.00 but 0.015 gives 0.02. 999.995 carries to 1'000.00 while 999.985 stays
    // 999.98, and -0.4 prints as 0 without a sign. A '#' digit shows only when it is nonzero, '%'
    // is appended without scaling, and M is a literal prefix whose zeros pad but never cut.
    // Formats outside the recognised set, 0.00### and 0.00000 included, give the plain value with
    // trailing zeros dropped.
    const struct {
        const char* value;
        const char* format;
        const char* expected;
    } cases[] = {
        {"12.5", "0", "12"},
        {"13.5", "0", "14"},
        {"-0.4", "0", "0"},
        {"1.25", "0.0", "1.2"},
        {"12.3", "0.00", "12.30"},
        {"-1234.5", "0.00", "-1234.50"},
        {"0.005", "0.00", "0.00"},
        {"0.015", "0.00", "0.02"},
        {"5.3", "0.000", "5.300"},
        {"0.0001", "0.0000", "0.0001"},
        {"1234.5", "#,##0.00", "1'234.50"},
        {"-1234.5", "#,##0.00", "-1'234.50"},
        {"999.995", "#,##0.00", "1'000.00"},
        {"999.985", "#,##0.00", "999.98"},
        {"0.5", "#,##0.00", "0.50"},
        {"-0.5", "#,##0.00", "-0.50"},
        {"123", "#,##0.00", "123.00"},
        {"-123456", "#,##0.00", "-123'456.00"},
        {"1234567.891", "#,##0.00", "1'234'567.89"},
        {"38.8893", "0.00##", "38.8893"},
        {"31.375", "0.00##", "31.375"},
        {"32.5", "0.00##", "32.50"},
        {"-2", "0.00##", "-2.00"},
        {"1234.5601", "#,##0.00##", "1'234.5601"},
        {"12.30", "0.00###", "12.3"},
        {"8.33", "0.00%", "8.33%"},
        {"25", "0.00%", "25.00%"},
        {"5.3", "0.000%", "5.300%"},
        {"-2.5", "0.000%", "-2.500%"},
        {"42", "M00000", "M00042"},
        {"41.5", "M00000", "M00042"},
        {"123456", "M00000", "M123456"},
        {"12.30", "abc", "12.3"},
        {"12.30", "", "12.3"},
        {"12.30", "0.#", "12.3"},
        {"12.30", "0.00000", "12.3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " as " + c.format);
        EXPECT_EQ(lp::formatDecimal(d(c.value), QString::fromLatin1(c.format)),
                  QString::fromLatin1(c.expected));
    }
}

TEST_F(FormatTest, IntegerFormats) {
    // The minimum qlonglong row checks that the most negative value, which has no positive
    // counterpart in qlonglong, keeps all its digits and grouping; "xyz" falls back to the bare
    // number.
    const struct {
        qlonglong value;
        const char* format;
        const char* expected;
    } cases[] = {
        {42, "M00000", "M00042"},
        {0, "M00000", "M00000"},
        {7, "0", "7"},
        {-5, "0.00", "-5.00"},
        {1234, "#,##0", "1'234"},
        {999, "#,##0", "999"},
        {1234567, "#,##0.00", "1'234'567.00"},
        {-1000, "#,##0.00", "-1'000.00"},
        {12, "0.000%", "12.000%"},
        {std::numeric_limits<qlonglong>::min(), "#,##0", "-9'223'372'036'854'775'808"},
        {42, "xyz", "42"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " as " + c.format);
        EXPECT_EQ(lp::formatInt(c.value, QString::fromLatin1(c.format)), QString::fromLatin1(c.expected));
    }
}

TEST(DateFormat, WritesAndReadsSwissDates) {
    // Day and month are written with two digits each, and an invalid QDate gives empty text.
    EXPECT_EQ(lp::formatDate(QDate(2024, 3, 5)), "05.03.2024");
    EXPECT_EQ(lp::formatDate(QDate(1999, 12, 31)), "31.12.1999");
    EXPECT_EQ(lp::formatDate(QDate()), "");

    // Parsing accepts one- or two-digit day and month but only a four-digit year. It rejects
    // impossible dates such as 29.02.2023, while 29.02.2024, a leap day, passes.
    EXPECT_EQ(lp::parseDate("05.03.2024"), QDate(2024, 3, 5));
    EXPECT_EQ(lp::parseDate("5.3.2024"), QDate(2024, 3, 5));
    EXPECT_EQ(lp::parseDate("15.3.2024"), QDate(2024, 3, 15));
    EXPECT_EQ(lp::parseDate("29.02.2024"), QDate(2024, 2, 29));

    for (const char* bad :
         {"", "2024-03-05", "32.01.2024", "29.02.2023", "5.3.24", "05/03/2024", "5.13.2024", "a.b.cdef"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(lp::parseDate(QString::fromLatin1(bad)).isValid());
    }
}
