#include "core/AgeRules.h"

#include <gtest/gtest.h>

using namespace lp;

namespace {
QDate d(const char* iso) {
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}
} // namespace

TEST(AgeRules, ReferenceAgeByBirthYearAndSex) {
    struct Case {
        const char* birth;
        Sex sex;
        const char* reference;
    } cases[] = {
        {"1961-03-15", Sex::Male, "2026-03-15"},   {"1960-06-20", Sex::Female, "2024-06-20"},
        {"1961-01-10", Sex::Female, "2025-04-10"}, {"1962-02-01", Sex::Female, "2026-08-01"},
        {"1963-11-30", Sex::Female, "2028-08-30"}, {"1964-01-01", Sex::Female, "2029-01-01"},
        {"1964-01-01", Sex::Unknown, ""},          {"", Sex::Male, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(referenceAgeDate(d(c.birth), c.sex), d(c.reference)) << c.birth;
    EXPECT_EQ(sexFromSalutation(QStringLiteral(" Frau ")), Sex::Female);
    EXPECT_EQ(sexFromSalutation(QStringLiteral("Herr")), Sex::Male);
    EXPECT_EQ(sexFromSalutation(QStringLiteral("Firma")), Sex::Unknown);
}

// The month before, of and after each boundary; the waiver and the fallback on the manual flag.
TEST(AgeRules, StateOfTheMonth) {
    struct Case {
        const char* birth;
        Sex sex;
        bool flag;
        bool waiver;
        int year, month;
        bool under18, pensioner, allowance, alvDue;
    } cases[] = {
        // Turns 17 in 2026: no AHV/ALV through December, contributions from January 2027.
        {"2009-05-10", Sex::Female, false, false, 2026, 12, true, false, false, false},
        {"2009-05-10", Sex::Female, false, false, 2027, 1, false, false, false, true},
        {"2008-12-31", Sex::Male, false, false, 2025, 12, true, false, false, false},
        {"2008-12-31", Sex::Male, false, false, 2026, 1, false, false, false, true},
        // A man reaching 65 in March 2026: March is a normal month, April the first of pension age.
        {"1961-03-15", Sex::Male, false, false, 2026, 2, false, false, false, true},
        {"1961-03-15", Sex::Male, false, false, 2026, 3, false, false, false, true},
        {"1961-03-15", Sex::Male, false, false, 2026, 4, false, true, true, false},
        // Women of the transition years.
        {"1961-01-10", Sex::Female, false, false, 2025, 4, false, false, false, true},
        {"1961-01-10", Sex::Female, false, false, 2025, 5, false, true, true, false},
        {"1962-02-01", Sex::Female, false, false, 2026, 8, false, false, false, true},
        {"1962-02-01", Sex::Female, false, false, 2026, 9, false, true, true, false},
        {"1963-11-30", Sex::Female, false, false, 2028, 8, false, false, false, true},
        {"1963-11-30", Sex::Female, false, false, 2028, 9, false, true, true, false},
        {"1964-01-01", Sex::Female, false, false, 2029, 1, false, false, false, true},
        {"1964-01-01", Sex::Female, false, false, 2029, 2, false, true, true, false},
        // The derived age wins over the flag; the waiver keeps AHV on the whole wage, ALV stays off.
        {"1990-01-01", Sex::Male, true, false, 2026, 6, false, false, false, true},
        {"1950-01-01", Sex::Male, false, true, 2026, 6, false, true, false, false},
        // Without birth date or salutation the flag decides.
        {"", Sex::Male, true, false, 2026, 6, false, true, true, false},
        {"", Sex::Female, false, false, 2026, 6, false, false, false, true},
        {"1950-01-01", Sex::Unknown, true, false, 2026, 6, false, true, true, false},
    };
    for (const Case& c : cases) {
        AgeInput in;
        in.birth = d(c.birth);
        in.sex = c.sex;
        in.pensionerFlag = c.flag;
        in.waiver = c.waiver;
        const AgeState s = ageStateForMonth(in, c.year, c.month);
        const auto where = ::testing::Message() << c.birth << ' ' << c.year << '-' << c.month;
        EXPECT_EQ(s.under18, c.under18) << where;
        EXPECT_EQ(s.pensioner, c.pensioner) << where;
        EXPECT_EQ(s.allowance, c.allowance) << where;
        EXPECT_EQ(s.alvDue(), c.alvDue) << where;
        EXPECT_EQ(s.derived, in.birth.isValid() && c.sex != Sex::Unknown) << where;
    }
}
