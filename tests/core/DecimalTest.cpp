/*
 * Tests the fixed-point Decimal type, whose raw() is the value times 10000 held in an int64, so
 * "-1234.5" is raw -12345000 with four decimal places. The cases cover parsing of typed and driver
 * text, half-to-even rounding at every step that drops digits, arithmetic that throws on division
 * by zero or overflow, rounding to 0.05, percentages of payroll amounts, text output, QVariant
 * conversion in both directions, and sign and ordering helpers.
 */
#include "core/Decimal.h"

#include <QString>
#include <QVariant>
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using lp::Decimal;

namespace {

// Throws on a bad literal so a typo in a test case fails loudly instead of dereferencing an empty
// optional.
Decimal d(const char* text) {
    const auto v = Decimal::parse(QString::fromUtf8(text));
    if (!v)
        throw std::invalid_argument(text);
    return *v;
}

} // namespace

// Accepted forms include an apostrophe or U+2019 as thousands separator, a comma as decimal point,
// a leading sign, a missing integer or fractional part and surrounding whitespace; the two bounds
// map exactly onto the int64 limits.
TEST(DecimalParse, AcceptsUsualInputForms) {
    const struct {
        const char* text;
        std::int64_t raw;
    } cases[] = {
        {"-1234.5", -12345000},
        {"1'234.50", 12345000},
        {"1'000'000", 10000000000},
        {"1\u2019234", 12340000},
        {"+3", 30000},
        {".5", 5000},
        {"-.05", -500},
        {"12,5", 125000},
        {"5.", 50000},
        {"  7.25 \t", 72500},
        {"-0.0500", -500},
        {"0", 0},
        {"-0", 0},
        {"922337203685477.5807", std::numeric_limits<std::int64_t>::max()},
        {"-922337203685477.5808", std::numeric_limits<std::int64_t>::min()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto v = Decimal::parse(QString::fromUtf8(c.text));
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(v->raw(), c.raw);
    }
}

// Digits past the fourth place round half to even: 0.00015 is 1.5 units and becomes 2, 0.00025 is
// 2.5 and also becomes 2, 0.000250001 lies above the tie and becomes 3, and 1.99995 becomes 20000.
TEST(DecimalParse, RoundsExtraDecimalsHalfToEven) {
    const struct {
        const char* text;
        std::int64_t raw;
    } cases[] = {
        {"0.00005", 0},   {"0.00015", 2},   {"0.00025", 2},     {"0.000250001", 3},   {"0.00024999", 2},
        {"-0.00015", -2}, {"-0.00025", -2}, {"1.99995", 20000}, {"12.32500", 123250}, {"0.123456789", 1235},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto v = Decimal::parse(QString::fromUtf8(c.text));
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(v->raw(), c.raw);
    }
}

// Rejected inputs include misplaced or mixed separators, exponents, hex, non-ASCII digits, a
// percent sign or currency text, and values one unit beyond the int64 range.
TEST(DecimalParse, RejectsMalformedInput) {
    const char* bad[] = {"",
                         "   ",
                         "abc",
                         "1.2.3",
                         "1,2.3",
                         "12a",
                         "-",
                         "+",
                         ".",
                         "--1",
                         "+-1",
                         "1 000",
                         "'123",
                         "123'",
                         "1''234",
                         "1.2'3",
                         "1e3",
                         "0x10",
                         "1-",
                         "- 1",
                         "\u0661",
                         "12.5%",
                         "CHF 5",
                         "922337203685477.5808",
                         "-922337203685477.5809",
                         "99999999999999999999999"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Decimal::parse(QString::fromUtf8(text)).has_value());
    }
}

// 0.0003 * 0.5 = 0.00015, a tie between units 1 and 2 that goes to the even 2; 0.0001 * 0.5 =
// 0.00005 goes to 0.
TEST(DecimalArithmetic, ProductsAndQuotientsRoundToFourPlacesHalfToEven) {
    EXPECT_EQ((d("0.0001") * d("0.5")).raw(), 0);
    EXPECT_EQ((d("0.0003") * d("0.5")).raw(), 2);
    EXPECT_EQ((d("-0.0003") * d("0.5")).raw(), -2);
    EXPECT_EQ((d("0.0003") * d("-0.5")).raw(), -2);
    EXPECT_EQ(d("7.5") * d("31.37"), d("235.275"));
    EXPECT_EQ(d("8.25") * d("31.37"), d("258.8025"));
    EXPECT_EQ(d("1234567.89") * d("1000"), d("1234567890"));

    // 1/3 = 0.33333... truncates to 0.3333, 2/3 rounds up to 0.6667, and 1/-8 = -0.125 is exact.
    EXPECT_EQ(Decimal(1) / 3, d("0.3333"));
    EXPECT_EQ(Decimal(2) / 3, d("0.6667"));
    EXPECT_EQ(Decimal(-2) / 3, d("-0.6667"));
    EXPECT_EQ(Decimal(1) / -8, d("-0.125"));
    EXPECT_EQ((d("0.0001") / 2).raw(), 0);
    EXPECT_EQ((d("0.0003") / 2).raw(), 2);
    EXPECT_EQ((d("-0.0003") / -2).raw(), 2);
    EXPECT_EQ(d("12.325") / d("0.05"), d("246.5"));

    // Traced: 10.5 + 2 = 12.5, minus 0.25 = 12.25, times 2 = 24.5, divided by 4 = 6.125.
    Decimal acc = d("10.5");
    acc += 2;
    acc -= d("0.25");
    acc *= 2;
    acc /= 4;
    EXPECT_EQ(acc, d("6.125"));
    EXPECT_EQ(2 * d("1.5") + 1 - d("0.5"), Decimal(3) + d("0.5"));
}

// Division by zero throws domain_error and leaving the range throws overflow_error; -min overflows
// because the int64 range holds one more negative value than positive.
TEST(DecimalArithmetic, DivisionByZeroAndOverflowThrow) {
    EXPECT_THROW(Decimal(1) / Decimal(), std::domain_error);
    Decimal x = 5;
    EXPECT_THROW(x /= 0, std::domain_error);

    const Decimal max = Decimal::fromRaw(std::numeric_limits<std::int64_t>::max());
    const Decimal min = Decimal::fromRaw(std::numeric_limits<std::int64_t>::min());
    EXPECT_THROW(max + d("0.0001"), std::overflow_error);
    EXPECT_THROW(min - d("0.0001"), std::overflow_error);
    EXPECT_THROW(-min, std::overflow_error);
    EXPECT_THROW(max * 2, std::overflow_error);
    EXPECT_THROW(max / d("0.5"), std::overflow_error);
    // fromUnits scales by 10000: long long max overflows, while -922337203685477 * 10000 =
    // -9223372036854770000 still fits.
    EXPECT_THROW(Decimal::fromUnits(std::numeric_limits<long long>::max()), std::overflow_error);
    EXPECT_EQ(Decimal::fromUnits(-922337203685477LL).raw(), -9223372036854770000LL);
}

// Rounds half to even at the given place: 2.345 goes to 2.34, 2.355 to 2.36; 9.99995 already
// parses as 10 because its fifth digit is a tie rounded to even.
TEST(DecimalRounding, RoundToPlacesIsHalfToEven) {
    const struct {
        const char* value;
        int places;
        const char* expected;
    } cases[] = {
        {"2.345", 2, "2.34"},  {"2.355", 2, "2.36"},   {"-2.345", 2, "-2.34"},  {"-2.355", 2, "-2.36"},
        {"2.3451", 2, "2.35"}, {"2.5", 0, "2"},        {"3.5", 0, "4"},         {"-2.5", 0, "-2"},
        {"0.0005", 3, "0"},    {"0.0015", 3, "0.002"}, {"1.2345", 4, "1.2345"}, {"9.99995", 4, "10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " @" + std::to_string(c.places));
        EXPECT_EQ(d(c.value).round(c.places), d(c.expected));
    }
}

TEST(DecimalRounding, RoundTo05TiesGoToTheNearestTenth) {
    const struct {
        const char* value;
        const char* expected;
    } cases[] = {
        {"12.325", "12.30"}, {"12.375", "12.40"},  {"12.324", "12.30"},   {"12.326", "12.35"},
        {"12.35", "12.35"},  {"12.3749", "12.35"}, {"-12.325", "-12.30"}, {"-12.375", "-12.40"},
        {"0.025", "0"},      {"0.075", "0.10"},    {"-0.0249", "0"},      {"494.0775", "494.10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(d(c.value).roundTo05(), d(c.expected));
    }
}

// 5.3 percent of 4650.00 is 246.45; 5 percent of 246.50 is 12.325, which roundTo05 brings to
// 12.30.
TEST(DecimalRounding, PercentageAmountsOfPayrollLines) {
    EXPECT_EQ(d("5.3").percentOf(d("4650.00")), d("246.45"));
    EXPECT_EQ(d("5.3").percentOf(d("4650.00")).roundTo05(), d("246.45"));
    EXPECT_EQ(d("1.1").percentOf(5300), d("58.30"));
    EXPECT_EQ(d("5.3").percentOf(5300), d("280.90"));
    EXPECT_EQ(Decimal(5).percentOf(d("246.50")), d("12.325"));
    EXPECT_EQ(Decimal(5).percentOf(d("246.50")).roundTo05(), d("12.30"));
    EXPECT_EQ(Decimal(5).percentOf(d("247.50")).roundTo05(), d("12.40"));
    // The base is scaled by 0.01 and rounded before the rate applies: 0.0051 * 0.01 -> 0.0001, * 50.
    EXPECT_EQ(Decimal(50).percentOf(d("0.0051")), d("0.005"));
    EXPECT_EQ(d("5.3").percentOf(d("-4650")), d("-246.45"));
}

// toString drops trailing zeros; toFixed pads with zeros or rounds half to even, so 0.125 gives
// "0.12" and 0.135 gives "0.14", and -0.004 gives "0.00" with no sign.
TEST(DecimalText, ToStringIsMinimalAndToFixedPads) {
    EXPECT_EQ(d("12.30").toString(), "12.3");
    EXPECT_EQ(d("-0.05").toString(), "-0.05");
    EXPECT_EQ(Decimal(5000).toString(), "5000");
    EXPECT_EQ(Decimal().toString(), "0");
    EXPECT_EQ(d("-0.0001").toString(), "-0.0001");
    EXPECT_EQ(Decimal::fromRaw(std::numeric_limits<std::int64_t>::min()).toString(), "-922337203685477.5808");

    EXPECT_EQ(d("12.3").toFixed(2), "12.30");
    EXPECT_EQ(d("0.125").toFixed(2), "0.12");
    EXPECT_EQ(d("0.135").toFixed(2), "0.14");
    EXPECT_EQ(d("-1.005").toFixed(2), "-1.00");
    EXPECT_EQ(d("-0.004").toFixed(2), "0.00");
    EXPECT_EQ(d("2.5").toFixed(0), "2");
    EXPECT_EQ(d("7").toFixed(4), "7.0000");
    EXPECT_EQ(d("-1234567.5").toFixed(1), "-1234567.5");
}

// Null, empty and unparseable values become zero; strings may carry an exponent; integer variants
// count as whole units, not raw units.
TEST(DecimalVariant, ReadsDriverValuesWithoutLosingDigits) {
    EXPECT_EQ(Decimal::fromVariant(QVariant()), Decimal());
    EXPECT_EQ(Decimal::fromVariant(QVariant(QMetaType(QMetaType::QString))), Decimal());
    EXPECT_EQ(Decimal::fromVariant(QVariant(QStringLiteral("1234.5000"))), d("1234.5"));
    EXPECT_EQ(Decimal::fromVariant(QVariant(QStringLiteral("-.0500"))), d("-0.05"));
    EXPECT_EQ(Decimal::fromVariant(QVariant(QStringLiteral("922337203685477.5807"))).raw(),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Decimal::fromVariant(QVariant(QStringLiteral("1.5e-3"))), d("0.0015"));
    EXPECT_EQ(Decimal::fromVariant(QVariant(QStringLiteral("2.5E+2"))), Decimal(250));
    EXPECT_EQ(Decimal::fromVariant(QVariant(QStringLiteral("abc"))), Decimal());
    EXPECT_EQ(Decimal::fromVariant(QVariant(QByteArray("12.25"))), d("12.25"));
    EXPECT_EQ(Decimal::fromVariant(QVariant(qlonglong(123456789012LL))), Decimal::fromUnits(123456789012LL));
    EXPECT_EQ(Decimal::fromVariant(QVariant(-7)), Decimal(-7));
    // Doubles go through their shortest text, so 0.1 stays 0.1 and 8.33 stays 8.33.
    EXPECT_EQ(Decimal::fromVariant(QVariant(0.1)), d("0.1"));
    EXPECT_EQ(Decimal::fromVariant(QVariant(8.33)), d("8.33"));
    EXPECT_EQ(Decimal::fromVariant(QVariant(-246.45)), d("-246.45"));
    // 1e-7 lies below one unit and becomes zero; 0.00015 is a tie that rounds to the even 0.0002;
    // NaN becomes zero.
    EXPECT_EQ(Decimal::fromVariant(QVariant(1e-7)), Decimal());
    EXPECT_EQ(Decimal::fromVariant(QVariant(0.00015)), d("0.0002"));
    EXPECT_EQ(Decimal::fromVariant(QVariant(std::numeric_limits<double>::quiet_NaN())), Decimal());

    // toVariant yields text, so the round trip keeps all four places.
    const Decimal v = d("-1234.5678");
    EXPECT_EQ(v.toVariant().toString(), "-1234.5678");
    EXPECT_EQ(Decimal::fromVariant(v.toVariant()), v);
}

TEST(DecimalSign, SignHelpersAndOrdering) {
    EXPECT_EQ(d("-3.5").abs(), d("3.5"));
    EXPECT_EQ(d("3.5").abs(), d("3.5"));
    EXPECT_EQ(-d("3.5"), d("-3.5"));
    EXPECT_TRUE(d("-0.0001").isNegative());
    EXPECT_FALSE(Decimal().isNegative());
    // "-0" parses as plain zero, and zero is not negative.
    EXPECT_TRUE(d("-0").isZero());
    EXPECT_LT(d("-0.0001"), Decimal());
    EXPECT_LE(d("2.5"), d("2.50"));
    EXPECT_GT(d("10"), d("9.9999"));
    EXPECT_GE(Decimal(1), d("0.9999"));
    EXPECT_NE(d("0.1"), d("0.01"));
    EXPECT_EQ(d("12.5").toDouble(), 12.5);
}
