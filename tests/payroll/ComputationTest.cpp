#include "PayrollFixture.h"

#include "db/Change.h"
#include "db/DatabaseSetup.h"
#include "payroll/ReportRecordSets.h"

#include <gtest/gtest.h>
#include <tuple>
#include <vector>

using namespace lp;
using namespace lp::test;

TEST(PayrollRounding, PercentageAmountAndFiveRappen) {
    struct Case {
        const char* base;
        const char* rate;
        const char* expected;
    } cases[] = {
        {"5300.00", "5.3", "280.90"},
        {"4650.00", "5.3", "246.45"},
        {"246.50", "5", "12.30"},
        {"247.50", "5", "12.40"},
        {"0", "5.3", "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(percentageAmount(dec(c.base), dec(c.rate)), dec(c.expected)) << c.base << " x " << c.rate;
    EXPECT_EQ(round05(dec("12.325")), dec("12.30"));
    EXPECT_EQ(round05(dec("12.375")), dec("12.40"));
    EXPECT_EQ(round05(dec("494.0775")), dec("494.10"));
    EXPECT_EQ(round05(dec("5710.56")), dec("5710.55"));
}

// The signs every article gets in a normal and in a correction month (negative wage): a fixed amount
// of 50 entered as "Abzug" and as "Zulage". A deduction is taken off, an allowance added; in a
// correction month every fixed amount counts reversed.
TEST(PayrollRounding, SignTableFixedAmounts) {
    struct Case {
        int article;
        const char* abzugPos;
        const char* abzugNeg;
        const char* zulagePos;
        const char* zulageNeg;
    } cases[] = {
        {1, "-50", "50", "-50", "50"},  {2, "-50", "50", "-50", "50"},  {3, "-50", "50", "-50", "50"},
        {4, "-50", "50", "50", "-50"},  {5, "50", "-50", "50", "-50"},  {6, "50", "-50", "50", "-50"},
        {7, "50", "-50", "50", "-50"},  {8, "50", "-50", "50", "-50"},  {9, "50", "-50", "50", "-50"},
        {10, "50", "-50", "50", "-50"}, {11, "-50", "50", "50", "-50"}, {12, "50", "-50", "50", "-50"},
        {13, "50", "-50", "50", "-50"}, {14, "-50", "50", "-50", "50"}, {15, "-50", "50", "-50", "50"},
        {16, "-50", "50", "-50", "50"}, {17, "-50", "50", "-50", "50"}, {18, "50", "-50", "50", "-50"},
        {19, "50", "-50", "50", "-50"}, {20, "-50", "50", "-50", "50"}, {21, "-50", "50", "-50", "50"},
        {99, "7", "7", "7", "7"}, // no rule: the amount as entered
    };
    const LineBases pos{dec("1000"), dec("1000"), dec("1000"), dec("1000"), dec("1000")};
    const LineBases neg{dec("-1000"), dec("-1000"), dec("-1000"), dec("-1000"), dec("-1000")};
    for (const Case& c : cases) {
        const Decimal amount = c.article == 99 ? dec("7") : dec("50");
        for (const auto& [art, expectPos, expectNeg] :
             {std::tuple{"Abzug", c.abzugPos, c.abzugNeg}, std::tuple{"Zulage", c.zulagePos, c.zulageNeg}}) {
            const PayrollLine l{c.article, QString::fromLatin1(art), {}, {}, Decimal(), amount};
            EXPECT_EQ(computeLineAmount(l, pos, false), dec(expectPos))
                << "article " << c.article << ' ' << art;
            EXPECT_EQ(computeLineAmount(l, neg, true), dec(expectNeg))
                << "article " << c.article << ' ' << art << " (correction month)";
        }
    }
}

// A month's computation on values alone, as the database path feeds it: a month the creation left
// (stored base = monthly wage), the first of its employment under the 2026 ceilings.
namespace {
PayrollLine line(int article, const char* art, const char* ahv, const char* uvg, const char* prozent,
                 const char* betrag) {
    return {article,
            QString::fromLatin1(art),
            QString::fromLatin1(ahv),
            QString::fromLatin1(uvg),
            dec(prozent),
            dec(betrag)};
}

PayrollMonthInput month(const char* monatslohn, std::vector<PayrollLine> lines, bool pensioner = false,
                        const char* allowance = "0") {
    PayrollMonthInput in;
    in.monatslohn = dec(monatslohn);
    in.freigrenze = pensioner;
    in.alvDue = !pensioner;
    in.mitFreigrenze = dec(allowance);
    EarlierMonths first;
    first.alvCeiling = first.uvgCeiling = dec("148200");
    first.pensioner = pensioner;
    in.earlier = first;
    in.lines = std::move(lines);
    return in;
}
} // namespace

TEST(PayrollMonth, PercentageAllowanceFollowsMonthlyWage) {
    const PayrollMonthResult r =
        computeMonth(month("4650", {line(13, "Zulage", "Ja", "Ja", "8.33", "0"),
                                    line(2, "Abzug", "Automatic", "Automatic", "5.3", "0")}));
    // 4650 * 8.33 % = 387.345 -> 387.35; base 5037.35; ALV 5.3 % = 266.97955 -> 267.00
    EXPECT_EQ(r.betrag[0], dec("387.35"));
    EXPECT_EQ(r.ahvBasis, dec("5037.35"));
    EXPECT_EQ(r.betrag[1], dec("-267.00"));
}

// The pensioner allowance lowers the AHV base only: accident insurance counts the whole wage.
TEST(PayrollMonth, PensionerAllowanceClampsTheAhvBaseOnly) {
    const PayrollMonthResult r = computeMonth(
        month("1000",
              {line(1, "Abzug", "Automatic", "Automatic", "5.3", "0"),
               line(7, "Zulage", "Nein", "Nein", "10", "0"), // of the wage
               line(11, "Abzug", "Nein", "Nein", "0", "25"), line(3, "Abzug", "Nein", "Nein", "1.27", "0")},
              true, "1400"));
    EXPECT_EQ(r.ahvBasis, Decimal());
    EXPECT_EQ(r.uvgBasis, dec("1000"));
    EXPECT_EQ(r.betrag[0], Decimal());
    EXPECT_EQ(r.betrag[1], dec("100"));
    EXPECT_EQ(r.betrag[2], dec("-25"));
    EXPECT_EQ(r.betrag[3], dec("-12.70"));
    EXPECT_EQ(r.ahvBeforeClamp, dec("-400"));
}

// Every line counts with the sign it is stored with, and the bases are the printed wage plus the
// liable lines: a liable deduction lowers the base, a negative wage makes a correction month.
TEST(PayrollMonth, CorrectionMonthCountsEveryLineWithItsStoredSign) {
    // A large AHV-liable deduction in a normal month: taken off the base, which turns negative.
    PayrollMonthInput in = month("1000", {line(21, "Abzug", "Ja", "Ja", "0", "1500"),
                                          line(1, "Abzug", "Automatic", "Automatic", "5.3", "0"),
                                          line(7, "Zulage", "Nein", "Nein", "10", "0")});
    PayrollMonthResult r = computeMonth(in);
    EXPECT_EQ(r.ahvBasis, dec("-500"));
    EXPECT_EQ(r.betrag[0], dec("-1500"));
    EXPECT_EQ(r.betrag[1], dec("26.50")); // refund of 5.3 % of -500
    EXPECT_EQ(r.betrag[2], dec("100"));   // of the positive wage

    // The worked correction month: wage -800, board 200, 13th share 8.33 %, travel 60, other 25.
    in = month("-800",
               {line(1, "Abzug", "Automatic", "Automatic", "5.3", "0"),
                line(5, "Zulage", "Ja", "Ja", "0", "200"), line(13, "Zulage", "Ja", "Ja", "8.33", "0"),
                line(18, "Zulage", "Nein", "Nein", "0", "60"), line(21, "Abzug", "Nein", "Nein", "0", "25"),
                line(4, "Zulage", "Automatic", "Automatic", "0", "30")});
    r = computeMonth(in);
    const std::vector<Decimal> expected{dec("56.55"), dec("-200"), dec("-66.65"),
                                        dec("-60"),   dec("25"),   dec("-30")};
    EXPECT_EQ(r.betrag, expected);
    EXPECT_EQ(r.ahvBasis, dec("-1066.65"));
    EXPECT_EQ(r.uvgBasis, dec("-1066.65"));
    // Again on what it stored: the same amounts.
    for (size_t i = 0; i < in.lines.size(); ++i)
        in.lines[i].betrag = r.betrag[i];
    EXPECT_EQ(computeMonth(in).betrag, expected);
}

// The bases take the wage as printed, rounded to 5 Rappen.
TEST(PayrollMonth, BasesTakeThePrintedWage) {
    const PayrollMonthResult r =
        computeMonth(month("4321.23", {line(1, "Abzug", "Automatic", "Automatic", "5.3", "0")}));
    EXPECT_EQ(r.ahvBasis, dec("4321.25"));
    EXPECT_EQ(r.uvgBasis, dec("4321.25"));
    EXPECT_EQ(r.betrag[0], dec("-229.05")); // 4321.25 x 5.3 % = 229.02625
}

// A car's private share is wage: in both bases and every deduction taken of them.
TEST(PayrollMonth, BenefitInKindIsInTheBases) {
    const PayrollMonthResult r =
        computeMonth(month("6000", {line(1, "Abzug", "Automatic", "Automatic", "5.3", "0"),
                                    line(2, "Abzug", "Automatic", "Automatic", "1.1", "0"),
                                    line(3, "Abzug", "Automatic", "Automatic", "1.27", "0"),
                                    line(6, "Zulage", "Ja", "Ja", "0", "450")}));
    EXPECT_EQ(r.ahvBasis, dec("6450"));
    EXPECT_EQ(r.betrag, (std::vector<Decimal>{dec("-341.85"), dec("-70.95"), dec("-81.90"), dec("450")}));
}

// Under 18 by age: AHV and ALV stay 0 with their remark, the AHV and ALV bases are 0, the UVG base and
// the other lines of the AHV base take the whole wage.
TEST(PayrollMonth, UnderEighteenPaysNoAhvNorAlv) {
    PayrollMonthInput in = month("2000", {line(1, "Abzug", "Automatic", "Automatic", "5.3", "0"),
                                          line(2, "Abzug", "Automatic", "Automatic", "1.1", "0"),
                                          line(3, "Abzug", "Automatic", "Automatic", "1.27", "0"),
                                          line(16, "Abzug", "Automatic", "Automatic", "5", "0")});
    in.under18 = true;
    in.alvDue = false;
    const PayrollMonthResult r = computeMonth(in);
    EXPECT_EQ(r.ahvBasis, Decimal());
    EXPECT_EQ(r.alvBasis, Decimal());
    EXPECT_EQ(r.uvgBasis, dec("2000"));
    EXPECT_EQ(r.betrag, (std::vector<Decimal>{Decimal(), Decimal(), dec("-25.40"), dec("-100")}));
    EXPECT_EQ(r.under18Line, (std::vector<bool>{true, true, false, false}));
}

class ComputationDb : public ::testing::Test {
protected:
    PayrollDb p;
    TDBModule& db() { return p.env.db(); }
};

TEST_F(ComputationDb, AllowanceBeforeBasesAndAhvDeduction) {
    const int m = p.addEmployee(QStringLiteral("Muster"));
    const int a = p.addEmployment(m, QStringLiteral("Monatslohn"), "5000");
    const int b = p.addMonth(a, 1, "5000");
    p.addLine(b, 5, "0", "300");  // Verpflegung, Unterkunft: AHV and UVG liable
    p.addLine(b, 1, "5.3", "0");  // AHV/IV/EO-Abzug
    p.addLine(b, 21, "0", "-40"); // a fixed deduction typed with a sign
    p.select(a, b);
    PayrollMonth month(a, 1);
    ASSERT_TRUE(month.recompute());
    EXPECT_EQ(p.basis(b, QStringLiteral("AHVBASIS")), dec("5300"));
    EXPECT_EQ(p.basis(b, QStringLiteral("UVGBASIS")), dec("5300"));
    EXPECT_EQ(p.line(b, 1), dec("-280.90"));
    EXPECT_EQ(p.line(b, 5), dec("300"));
    EXPECT_EQ(p.line(b, 21), dec("-40"));
    // The operation leaves the window's sets alone: they still show what was read before.
    db().FDLohnAbzugQuery->first();
    EXPECT_EQ(db().FDLohnAbzugQuery->fieldByName(QStringLiteral("BETRAG")).asDecimal(), Decimal());

    // Running it again on unchanged input changes nothing, and writes nothing.
    const long long before = sqlRoundTrips();
    ASSERT_TRUE(month.recompute());
    EXPECT_LE(sqlRoundTrips() - before, 4); // transaction, the month and its lines: no writes
    EXPECT_EQ(p.line(b, 1), dec("-280.90"));
    EXPECT_EQ(p.line(b, 21), dec("-40"));
    EXPECT_EQ(p.basis(b, QStringLiteral("AHVBASIS")), dec("5300"));
}

TEST_F(ComputationDb, HoursWageAndSupplementRate) {
    const int a = p.addEmployment(p.addEmployee(QStringLiteral("Stunden")), QStringLiteral("Stundenlohn"),
                                  "0", "31.37");
    const int b = p.addMonth(a, 5, "31.37", QStringLiteral("Stundenlohn"));
    execSql(QStringLiteral("UPDATE BASIS SET STDZUSCHLAGSUMME = 31.37 WHERE BASIS_ID = ?"), {b});
    for (const char* h : {"7.5", "8.25"})
        execSql(QStringLiteral(
                    "INSERT INTO STUNDEN (BASISID, ANSTELLUNGID, MONATSCODE, STUNDEN) VALUES (?, ?, 5, ?)"),
                {b, a, dec(h).toVariant()});
    PayrollMonth month(a, 5);
    ASSERT_TRUE(month.recomputeHoursWage());
    EXPECT_EQ(p.basis(b, QStringLiteral("MONATSLOHN")), dec("494.10"));
    EXPECT_EQ(p.basis(b, QStringLiteral("AHVBASIS")), dec("494.10"));
    EXPECT_EQ(Decimal::fromVariant(
                  scalarSql(QStringLiteral("SELECT SUM(LOHN) FROM STUNDEN WHERE BASISID = ?"), {b})),
              dec("494.0775"));
    EXPECT_EQ(
        scalarSql(QStringLiteral("SELECT MIN(BEMERKUNGEN) FROM STUNDEN WHERE BASISID = ?"), {b}).toString(),
        QStringLiteral("à 31.37 CHF"));

    // Supplements 8.33 % and 10.64 % on 30.00 give 35.691 an hour; 160 hours give 5710.55.
    execSql(QStringLiteral("DELETE FROM STUNDEN WHERE BASISID = ?"), {b});
    execSql(QStringLiteral(
                "INSERT INTO STUNDEN (BASISID, ANSTELLUNGID, MONATSCODE, STUNDEN) VALUES (?, ?, 5, 160)"),
            {b, a});
    execSql(QStringLiteral("UPDATE BASIS SET STDZUSCHLAGSUMME = 35.691 WHERE BASIS_ID = ?"), {b});
    ASSERT_TRUE(month.recomputeHoursWage());
    EXPECT_EQ(p.basis(b, QStringLiteral("MONATSLOHN")), dec("5710.55"));
}

TEST_F(ComputationDb, DatabaseErrorRollsEverythingBack) {
    const int a =
        p.addEmployment(p.addEmployee(QStringLiteral("Fehler")), QStringLiteral("Monatslohn"), "5000");
    const int b = p.addMonth(a, 6, "5000");
    p.addLine(b, 1, "5.3", "0");
    p.addLine(b, 5, "0", "300");
    p.select(a, b);
    // The store refuses the deduction after the new bases were already written.
    execSql(QStringLiteral("ALTER TABLE ABZUG ADD CONSTRAINT CHK_TEST_ABZUG CHECK (BETRAG > -100)"));
    p.env.dialogs().clear();
    const Outcome r = PayrollMonth(a, 6).recompute();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.messages, QStringList{"Fehler in der Verarbeitung, Daten werden rückgängig gemacht!"});
    EXPECT_TRUE(p.env.dialogs().messages.empty()) << "the computation shows nothing itself";
    EXPECT_FALSE(Transaction::active());
    EXPECT_EQ(p.basis(b, QStringLiteral("AHVBASIS")), dec("5000"));
    EXPECT_EQ(p.line(b, 1), Decimal());
    EXPECT_EQ(db().FDLohnBasisQuery->fieldByName(QStringLiteral("AHVBASIS")).asDecimal(), dec("5000"));
    EXPECT_EQ(db().FDLohnBasisQuery->state(), RecordSet::State::Browse);
}

// The hours wage and the computation after it are one change: whichever part the store refuses, all
// of it is rolled back with the hours message.
TEST_F(ComputationDb, HoursWageFailureReportsItsMessageBeforeTheComputation) {
    const int a =
        p.addEmployment(p.addEmployee(QStringLiteral("Stunden")), QStringLiteral("Stundenlohn"), "0", "30");
    const int b = p.addMonth(a, 7, "30", QStringLiteral("Stundenlohn"));
    execSql(QStringLiteral("UPDATE BASIS SET STDZUSCHLAGSUMME = 30 WHERE BASIS_ID = ?"), {b});
    execSql(QStringLiteral(
                "INSERT INTO STUNDEN (BASISID, ANSTELLUNGID, MONATSCODE, STUNDEN) VALUES (?, ?, 7, 10)"),
            {b, a});
    p.addLine(b, 1, "5.3", "0");
    p.select(a, b);
    // Steps on the same month, each changing what the store refuses.
    struct Step {
        const char* name;
        QStringList sql;
        QStringList messages;
        const char* monatslohn;
    } steps[] = {
        {"hours and lines",
         {"ALTER TABLE STUNDEN ADD CONSTRAINT LP_TEST_HOURS CHECK (LOHN IS NULL OR LOHN < 100)",
          "ALTER TABLE ABZUG ADD CONSTRAINT LP_TEST_LINES CHECK (BETRAG > -1)"},
         {kHoursFailed},
         "30"},
        {"hours", {"ALTER TABLE ABZUG DROP CONSTRAINT LP_TEST_LINES"}, {kHoursFailed}, "30"},
        {"lines",
         {"ALTER TABLE STUNDEN DROP CONSTRAINT LP_TEST_HOURS",
          "ALTER TABLE ABZUG ADD CONSTRAINT LP_TEST_LINES CHECK (BETRAG > -10)"},
         {kHoursFailed},
         "30"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        for (const QString& sql : step.sql)
            execSql(sql);
        p.env.dialogs().clear();
        const Outcome r = PayrollMonth(a, 7).recomputeHoursWage();
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.messages, step.messages);
        EXPECT_TRUE(p.env.dialogs().messages.empty());
        EXPECT_FALSE(Transaction::active());
        EXPECT_EQ(p.basis(b, QStringLiteral("MONATSLOHN")), dec(step.monatslohn));
    }
}

// ALV and NBUV up to the year's ceiling (148,200: 12,350 per month of employment), cumulated within
// the year; pensioners pay no ALV. Every month carries ALV 1.1 % and NBUV 1 %.
TEST_F(ComputationDb, CeilingsCumulateWithinTheYear) {
    struct Month {
        int code;
        const char* wage;
        const char* alvBase;
        const char* alv;
        const char* nbuvBase;
    };
    struct Case {
        const char* name;
        bool pensioner;
        std::vector<Month> months;
    };
    std::vector<Month> bonus; // 10,000 a month and a bonus of 40,000 in December
    for (int m = 1; m <= 11; ++m)
        bonus.push_back({m, "10000", "10000", "-110.00", "10000"});
    bonus.push_back({12, "50000", "38200", "-420.20", "38200"}); // 148,200 - 110,000 already used
    const std::vector<Case> cases = {
        {"below", false, {{1, "5000", "5000", "-55.00", "5000"}, {2, "5000", "5000", "-55.00", "5000"}}},
        {"at", false, {{1, "12350", "12350", "-135.85", "12350"}, {2, "12350", "12350", "-135.85", "12350"}}},
        {"above",
         false,
         {{1, "15000", "12350", "-135.85", "12350"},
          {2, "15000", "12350", "-135.85", "12350"},
          {3, "15000", "12350", "-135.85", "12350"}}},
        {"December bonus", false, bonus},
        {"falling wage uses the room left", // 20,000 / 25,000 of 24,700 / 30,000 of 37,050
         false,
         {{1, "20000", "12350", "-135.85", "12350"},
          {2, "5000", "12350", "-135.85", "12350"},
          {3, "5000", "5300", "-58.30", "5300"}}},
        {"correction lowers the year's wage", // the year's 3,000 less the 5,000 used: a refund
         false,
         {{1, "5000", "5000", "-55.00", "5000"}, {2, "-2000", "-2000", "22.00", "-2000"}}},
        {"pensioner (allowance 1,400)",
         true,
         // NBUV counts the whole wage: 18,000 less 12,350 used; then a wage below the allowance
         {{1, "15000", "0", "0", "12350"}, {2, "3000", "0", "0", "5650"}, {3, "1000", "0", "0", "1000"}}},
        {"employment starting in April",
         false,
         {{4, "15000", "12350", "-135.85", "12350"}, {5, "5000", "7650", "-84.15", "7650"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int m = p.addEmployee(QString::fromUtf8(c.name), QStringLiteral("Herr"), QDate(1950, 1, 1),
                                    c.pensioner ? QStringLiteral("Ja") : QStringLiteral("Nein"),
                                    c.pensioner ? "1400" : "0");
        const int a = p.addEmployment(m, QStringLiteral("Monatslohn"), "5000");
        for (const Month& mo : c.months) {
            const int b = p.addMonth(a, mo.code, mo.wage, QStringLiteral("Monatslohn"),
                                     c.pensioner ? QStringLiteral("Ja") : QStringLiteral("Nein"));
            p.addLine(b, 2, "1.1", "0");
            p.addLine(b, 3, "1", "0");
            const MonthComputed calc = PayrollMonth(a, mo.code).recompute();
            ASSERT_TRUE(calc);
            EXPECT_EQ(p.basis(b, QStringLiteral("ALVBASIS")), dec(mo.alvBase)) << "month " << mo.code;
            EXPECT_EQ(p.line(b, 2), dec(mo.alv)) << "month " << mo.code;
            EXPECT_EQ(p.basis(b, QStringLiteral("NBUVBASIS")), dec(mo.nbuvBase)) << "month " << mo.code;
            EXPECT_EQ(p.line(b, 3), -percentageAmount(dec(mo.nbuvBase), dec("1"))) << "month " << mo.code;
            // The liable wages keep their meaning: no ceiling on AHV.
            EXPECT_EQ(p.basis(b, QStringLiteral("AHVBASIS")),
                      c.pensioner ? std::max(dec(mo.wage) - dec("1400"), Decimal()) : dec(mo.wage));
            // The window shows a pensioner's base before it is clamped at 0.
            if (c.pensioner) {
                EXPECT_EQ(calc.figures.ahvBasis, dec(mo.wage) - dec("1400")) << "month " << mo.code;
            }
        }
    }
}

TEST_F(ComputationDb, CeilingOfTheYearSettingsAndUpgradeOfAnOlderDatabase) {
    // A lower ceiling of the year database takes effect: 120,000 a year are 10,000 a month.
    execSql(QStringLiteral("UPDATE APPSETTINGS SET ALVHOECHSTLOHN = 120000"));
    const int a =
        p.addEmployment(p.addEmployee(QStringLiteral("Hoch")), QStringLiteral("Monatslohn"), "15000");
    int b = p.addMonth(a, 1, "15000");
    p.addLine(b, 2, "1.1", "0");
    ASSERT_TRUE(PayrollMonth(a, 1).recompute());
    EXPECT_EQ(p.basis(b, QStringLiteral("ALVBASIS")), dec("10000"));
    EXPECT_EQ(p.basis(b, QStringLiteral("NBUVBASIS")), dec("12350"));

    // A database from before the ceilings: its months keep the bases their deductions were taken from.
    execSql(QStringLiteral("ALTER TABLE BASIS DROP ALVBASIS, DROP NBUVBASIS"));
    execSql(QStringLiteral("ALTER TABLE APPSETTINGS DROP ALVHOECHSTLOHN, DROP UVGHOECHSTLOHN"));
    execSql(QStringLiteral("DROP TABLE SCHEMAVERSION"));
    db().disconnect();
    TDatenbank d(&db());
    d.FirebirdAbfragen();
    d.bringUp();
    EXPECT_EQ(p.basis(b, QStringLiteral("ALVBASIS")), dec("15000"));
    EXPECT_EQ(p.basis(b, QStringLiteral("NBUVBASIS")), dec("15000"));
    EXPECT_EQ(Decimal::fromVariant(scalarSql(QStringLiteral("SELECT ALVHOECHSTLOHN FROM APPSETTINGS"))),
              dec("148200"));
    EXPECT_EQ(Decimal::fromVariant(scalarSql(QStringLiteral("SELECT UVGHOECHSTLOHN FROM APPSETTINGS"))),
              dec("148200"));
    // February counts January's 15,000 as used: 30,000 of 24,700 leaves 9,700.
    b = p.addMonth(a, 2, "15000");
    p.addLine(b, 2, "1.1", "0");
    ASSERT_TRUE(PayrollMonth(a, 2).recompute());
    EXPECT_EQ(p.basis(b, QStringLiteral("ALVBASIS")), dec("9700"));
    EXPECT_EQ(p.line(b, 2), dec("-106.70"));
}

// The lines that change are written together: each gets its own amount, a remark only where the
// computation sets or clears one, and a remark the clerk wrote stays.
TEST_F(ComputationDb, ChangedLinesTakeTheirOwnAmountAndRemark) {
    const int m = p.addEmployee(QStringLiteral("Jung"));
    const int year = QDate::currentDate().year();
    const auto bornIn = [&](int y) {
        execSql(QStringLiteral("UPDATE MITARBEITER SET MITGEBURTSDATUM = ? WHERE MITARBEITER_ID = ?"),
                {QDate(y, 5, 1), m});
    };
    const auto remark = [&](int basisId, int article) {
        return scalarSql(
                   QStringLiteral("SELECT BEMERKUNGEN FROM ABZUG WHERE BASISID = ? AND LOHNARTIKELID = ?"),
                   {basisId, article})
            .toString();
    };
    bornIn(year - 15);
    const int a = p.addEmployment(m, QStringLiteral("Monatslohn"), "3000");
    const int b = p.addMonth(a, 3, "3000");
    p.addLine(b, 1, "5.3", "0");
    p.addLine(b, 2, "1.1", "0");
    p.addLine(b, 3, "1", "0");
    p.addLine(b, 21, "0", "50");
    execSql(QStringLiteral("UPDATE ABZUG SET BEMERKUNGEN = 'laut Vereinbarung' WHERE BASISID = ? AND "
                           "LOHNARTIKELID = 21"),
            {b});
    ASSERT_TRUE(PayrollMonth(a, 3).recompute());
    EXPECT_EQ(p.line(b, 1), Decimal());
    EXPECT_EQ(p.line(b, 2), Decimal());
    EXPECT_EQ(p.line(b, 3), dec("-30"));
    EXPECT_EQ(p.line(b, 21), dec("-50"));
    EXPECT_EQ(remark(b, 1), kUnder18Remark);
    EXPECT_EQ(remark(b, 2), kUnder18Remark);
    EXPECT_EQ(remark(b, 3), QString());
    EXPECT_EQ(remark(b, 21), QStringLiteral("laut Vereinbarung"));

    // Of age: AHV and ALV are due again and lose the remark; the other lines stay as they were.
    bornIn(1980);
    ASSERT_TRUE(PayrollMonth(a, 3).recompute());
    EXPECT_EQ(p.line(b, 1), dec("-159"));
    EXPECT_EQ(p.line(b, 2), dec("-33"));
    EXPECT_EQ(p.line(b, 3), dec("-30"));
    EXPECT_EQ(remark(b, 1), QString());
    EXPECT_EQ(remark(b, 2), QString());
    EXPECT_EQ(remark(b, 21), QStringLiteral("laut Vereinbarung"));
}
