/*
 * Pins the month table: codes 1 to 12 in order, each with its upper-case German name, a
 * three-letter state column, and that column plus "SUMME" as the sum column. Both lookups must
 * return pointers to the very entries of monthKeys(), and null for anything unknown.
 */
#include "core/MonthKeys.h"

#include <gtest/gtest.h>

TEST(MonthKeys, TableOfTheTwelveMonths) {
    const struct {
        const char* name;
        const char* state;
    } expected[] = {
        {"JANUAR", "JAN"},    {"FEBRUAR", "FEB"}, {"MÄRZ", "MRZ"},     {"APRIL", "APR"},
        {"MAI", "MAI"},       {"JUNI", "JUN"},    {"JULI", "JUL"},     {"AUGUST", "AUG"},
        {"SEPTEMBER", "SPT"}, {"OKTOBER", "OKT"}, {"NOVEMBER", "NOV"}, {"DEZEMBER", "DEZ"},
    };
    const auto& keys = lp::monthKeys();
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const lp::MonthKey& m = keys[static_cast<std::size_t>(i)];
        EXPECT_EQ(m.code, i + 1);
        EXPECT_EQ(m.name, QString::fromUtf8(expected[i].name));
        EXPECT_EQ(m.stateColumn, QString::fromUtf8(expected[i].state));
        EXPECT_EQ(m.sumColumn, QString::fromUtf8(expected[i].state) + "SUMME");
        EXPECT_EQ(lp::monthByCode(i + 1), &m);
        EXPECT_EQ(lp::monthByName(m.name), &m);
    }
}

TEST(MonthKeys, LookupsOfUnknownMonths) {
    EXPECT_EQ(lp::monthByCode(0), nullptr);
    EXPECT_EQ(lp::monthByCode(13), nullptr);
    EXPECT_EQ(lp::monthByCode(-1), nullptr);
    EXPECT_EQ(lp::monthByName(""), nullptr);
    // Name lookup is exact and case-sensitive, and it accepts no spelled-out umlaut, but trailing
    // blanks are ignored.
    EXPECT_EQ(lp::monthByName("MAERZ"), nullptr);
    EXPECT_EQ(lp::monthByName("Januar"), nullptr);
    // Fixed-width text columns come back padded with blanks.
    ASSERT_NE(lp::monthByName(QString::fromUtf8("MÄRZ      ")), nullptr);
    EXPECT_EQ(lp::monthByName(QString::fromUtf8("MÄRZ      "))->code, 3);
}
