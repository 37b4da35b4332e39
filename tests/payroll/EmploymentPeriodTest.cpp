/*
 * Checks three calculations for a partial employment against hand-worked cases: the wage of an
 * entry or exit month, the ceiling room of a month and of the year so far, and the part of a year
 * an employment covers. Dates are given as ISO strings through d(), and an empty string yields an
 * invalid QDate, which the calculations treat as no entry or no exit.
 */
#include "PayrollFixture.h"

#include "db/PayrollQueries.h"
#include "payroll/EmploymentPeriod.h"
#include "payroll/MonthLaw.h"

#include <gtest/gtest.h>

using namespace lp;
using namespace lp::test;

namespace {
// QDate::fromString returns an invalid date for an empty string, which is how the cases pass a
// missing entry or exit.
QDate d(const char* iso) {
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}
} // namespace

TEST(EmploymentPeriod, ProRataWageOfEntryAndExitMonths) {
    // Days are counted inclusively: 14 to 31 March is 18 of 31, 1 to 10 February 2026 is 10 of 28,
    // and 5 to 20 April is 16 of 30. The exact 3483.87 and 2142.857 are expected as 3483.85 and
    // 2142.85, multiples of 0.05. An entry on the first, an exit on the last day, or no dates at
    // all keep the full 6000 and an empty text.
    struct Case {
        const char* entry;
        const char* exit;
        int month;
        const char* wage;
        const char* text;
    } cases[] = {
        {"2026-03-14", "", 3, "3483.85", "pro rata 18/31 Tage"}, // 6000 x 18 / 31 = 3483.87
        {"2020-01-01", "2026-02-10", 2, "2142.85", "pro rata 10/28 Tage"},
        {"2026-04-05", "2026-04-20", 4, "3200", "pro rata 16/30 Tage"},
        {"2026-03-01", "", 3, "6000", ""}, // a whole month
        {"", "", 7, "6000", ""},
        {"2020-01-01", "2026-05-31", 5, "6000", ""},
    };
    for (const Case& c : cases) {
        const ProRata p = proRataWage(dec("6000"), d(c.entry), d(c.exit), 2026, c.month);
        // The dates are streamed into the message so that a failure names its case.
        EXPECT_EQ(p.wage, dec(c.wage)) << c.entry << ' ' << c.exit;
        EXPECT_EQ(p.text(), QString::fromLatin1(c.text)) << c.entry << ' ' << c.exit;
    }
}

TEST(EmploymentPeriod, CeilingRoomCountsTheDaysOfAPartialMonth) {
    // A yearly ceiling of 148200 gives 12350 a month, and a partial month counts thirtieths of it.
    // Entry on 2 January covers 30 days, which reaches the whole twelfth.
    const Decimal ceiling = dec("148200");
    EXPECT_EQ(ceilingRoomOfMonth(ceiling, d("2026-03-14"), {}, 2026, 3), dec("7410")); // 12350 / 30 x 18
    EXPECT_EQ(ceilingRoomOfMonth(ceiling, d("2026-01-02"), {}, 2026, 1),
              dec("12350")); // 30 days: at most a twelfth
    EXPECT_EQ(ceilingRoomOfMonth(ceiling, {}, {}, 2026, 2), dec("12350"));
    // Through the year: a first month of entry keeps its share of the room, later months are whole.
    EarlierMonths e;
    e.alvCeiling = e.uvgCeiling = ceiling;
    EmploymentDates dates;
    dates.entry = d("2026-03-14");
    EXPECT_EQ(monthLaw(e, dates, 2026, 3, false).alvRoom, dec("7410"));
    // With two earlier months from March on, May's room adds March's partial share to the whole of
    // April and May.
    e.months = 2;
    dates.firstMonth = 3;
    EXPECT_EQ(monthLaw(e, dates, 2026, 5, false).alvRoom, dec("32110")); // 7410 + 2 x 12350
    // An exit on 15 May cuts May's own share to 12350 / 30 x 15 = 6175.
    dates.exit = d("2026-05-15");
    EXPECT_EQ(monthLaw(e, dates, 2026, 5, false).uvgRoom, dec("25935")); // 7410 + 12350 + 6175
}

TEST(EmploymentPeriod, CertificatePeriodWithinTheYear) {
    struct Case {
        const char* entry;
        const char* exit;
        const char* from;
        const char* to;
    } cases[] = {
        {"2019-04-01", "2026-03-31", "2026-01-01", "2026-03-31"},
        {"2026-05-01", "", "2026-05-01", "2026-12-31"},
        {"", "", "2026-01-01", "2026-12-31"},
        {"2026-02-03", "2026-02-27", "2026-02-03", "2026-02-27"},
    };
    for (const Case& c : cases) {
        // The employment is clipped to 2026, and a missing entry or exit falls back to 1 January
        // or 31 December.
        const std::optional<Period> p = employedPeriodInYear(d(c.entry), d(c.exit), 2026);
        ASSERT_TRUE(p) << c.entry;
        EXPECT_EQ(p->from, d(c.from));
        EXPECT_EQ(p->to, d(c.to));
    }
    // An employment that ended before the year yields no period at all.
    EXPECT_FALSE(employedPeriodInYear(d("2018-01-01"), d("2025-12-31"), 2026));
}
