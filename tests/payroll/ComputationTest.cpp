#include "PayrollFixture.h"

#include "db/Change.h"
#include "db/uDatenbank.h"
#include "payroll/uCDSModule.h"

#include <gtest/gtest.h>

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

// The signs every article gets with a positive and with a negative (correction) base.
TEST(PayrollRounding, SignTableFixedAmounts) {
    const Decimal pos = dec("1000"), neg = dec("-1000"), ml = dec("1000");
    for (int article = 1; article <= 21; ++article) {
        for (const char* art : {"Abzug", "Zulage"}) {
            PayrollLine l{article, QString::fromLatin1(art), {}, {}, Decimal(), dec("50")};
            const Decimal p = computeLineAmount(l, pos, pos, ml);
            const Decimal n = computeLineAmount(l, neg, neg, ml);
            const bool deduction = (article >= 1 && article <= 3) || (article >= 14 && article <= 17) ||
                                   article == 20 || article == 21;
            Decimal expectPos = deduction ? dec("-50") : dec("50");
            Decimal expectNeg = dec("50");
            if (article == 4) {
                expectPos = QString::fromLatin1(art) == QLatin1String("Abzug") ? dec("-50") : dec("50");
                expectNeg = QString::fromLatin1(art) == QLatin1String("Zulage") ? dec("-50") : dec("50");
            }
            if (article == 11)
                expectPos = expectNeg =
                    QString::fromLatin1(art) == QLatin1String("Abzug") ? dec("-50") : dec("50");
            if (article == 18 || article == 19)
                expectNeg = dec("-50");
            EXPECT_EQ(p, expectPos) << "article " << article << ' ' << art;
            EXPECT_EQ(n, expectNeg) << "article " << article << ' ' << art << " (negative base)";
        }
    }
    EXPECT_EQ(computeLineAmount({99, QStringLiteral("Abzug"), {}, {}, Decimal(), dec("7")}, pos, pos, ml),
              dec("7"));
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
    PayrollComputation c(&db());
    ASSERT_TRUE(c.calc());
    EXPECT_EQ(p.basis(b, QStringLiteral("AHVBASIS")), dec("5300"));
    EXPECT_EQ(p.basis(b, QStringLiteral("UVGBASIS")), dec("5300"));
    EXPECT_EQ(p.line(b, 1), dec("-280.90"));
    EXPECT_EQ(p.line(b, 5), dec("300"));
    EXPECT_EQ(p.line(b, 21), dec("-40"));
    // The lines are re-opened in article order with the stored amounts.
    ASSERT_EQ(db().FDLohnAbzugQuery->recordCount(), 3);
    db().FDLohnAbzugQuery->first();
    EXPECT_EQ(db().FDLohnAbzugQuery->fieldByName(QStringLiteral("BETRAG")).asDecimal(), dec("-280.90"));

    // Running it again on unchanged input changes nothing, and writes nothing.
    const long long before = sqlRoundTrips();
    ASSERT_TRUE(c.calc());
    EXPECT_LE(sqlRoundTrips() - before, 4); // transaction, re-read of lines and supplements: no writes
    EXPECT_EQ(p.line(b, 1), dec("-280.90"));
    EXPECT_EQ(p.line(b, 21), dec("-40"));
    EXPECT_EQ(p.basis(b, QStringLiteral("AHVBASIS")), dec("5300"));
}

TEST_F(ComputationDb, PercentageAllowanceFollowsMonthlyWage) {
    const int a =
        p.addEmployment(p.addEmployee(QStringLiteral("Rate")), QStringLiteral("Monatslohn"), "4650");
    const int b = p.addMonth(a, 2, "4650");
    p.addLine(b, 13, "8.33", "0", QString(), QStringLiteral("Ja"), QStringLiteral("Ja")); // 13. Monatslohn
    p.addLine(b, 2, "5.3", "0");
    p.select(a, b);
    ASSERT_TRUE(PayrollComputation(&db()).calc());
    // 4650 * 8.33 % = 387.345 -> 387.35; base 5037.35; ALV 5.3 % = 266.97955 -> 267.00
    EXPECT_EQ(p.line(b, 13), dec("387.35"));
    EXPECT_EQ(p.basis(b, QStringLiteral("AHVBASIS")), dec("5037.35"));
    EXPECT_EQ(p.line(b, 2), dec("-267.00"));
}

TEST_F(ComputationDb, PensionerExemptionClampsBasesToZero) {
    const int m = p.addEmployee(QStringLiteral("Rentner"), QStringLiteral("Herr"), QDate(2000, 1, 1),
                                QStringLiteral("Ja"), "1400");
    const int a = p.addEmployment(m, QStringLiteral("Monatslohn"), "1000");
    const int b = p.addMonth(a, 3, "1000", QStringLiteral("Monatslohn"), QStringLiteral("Ja"));
    p.addLine(b, 1, "5.3", "0");
    p.addLine(b, 7, "10", "0");                           // allowance of the monthly wage
    p.addLine(b, 11, "0", "25", QStringLiteral("Abzug")); // Kranken-Taggeld as deduction
    p.select(a, b);
    PayrollComputation c(&db());
    ASSERT_TRUE(c.calc());
    EXPECT_EQ(p.basis(b, QStringLiteral("AHVBASIS")), Decimal());
    EXPECT_EQ(p.basis(b, QStringLiteral("UVGBASIS")), Decimal());
    EXPECT_EQ(p.line(b, 1), Decimal());
    EXPECT_EQ(p.line(b, 7), dec("100"));
    EXPECT_EQ(p.line(b, 11), dec("-25"));
    EXPECT_EQ(c.AHVBasis, dec("-400"));
}

TEST_F(ComputationDb, CorrectionMonthWithNegativeBase) {
    const int a =
        p.addEmployment(p.addEmployee(QStringLiteral("Korrektur")), QStringLiteral("Monatslohn"), "1000");
    const int b = p.addMonth(a, 4, "1000");
    // A large negative AHV-liable correction drives the base below zero.
    p.addLine(b, 21, "0", "1500", QString(), QStringLiteral("Ja"), QStringLiteral("Ja"));
    p.select(a, b);
    ASSERT_TRUE(PayrollComputation(&db()).calc());
    EXPECT_EQ(p.basis(b, QStringLiteral("AHVBASIS")), dec("2500")); // stored base was positive: added
    // Put the stored base below zero, as a previous correction leaves it, and add the other lines.
    execSql(QStringLiteral("UPDATE BASIS SET AHVBASIS = -500, UVGBASIS = -500 WHERE BASIS_ID = ?"), {b});
    p.addLine(b, 1, "5.3", "0");
    p.addLine(b, 7, "10", "0");
    p.addLine(b, 18, "0", "60");
    p.addLine(b, 4, "0", "30", QStringLiteral("Zulage"));
    p.select(a, b);
    ASSERT_TRUE(PayrollComputation(&db()).calc());
    EXPECT_EQ(p.basis(b, QStringLiteral("AHVBASIS")), dec("-500")); // 1000 - 1500
    EXPECT_EQ(p.line(b, 1), dec("26.50"));                          // refund of 5.3 % of -500
    EXPECT_EQ(p.line(b, 7), dec("-100"));                           // percentage allowance reversed
    EXPECT_EQ(p.line(b, 18), dec("-60"));                           // fixed expenses negated
    EXPECT_EQ(p.line(b, 4), dec("-30"));                            // BVG as Zulage negated
    EXPECT_EQ(p.line(b, 21), dec("1500")); // a fixed amount keeps its positive value here
    ASSERT_TRUE(PayrollComputation(&db()).calc());
    EXPECT_EQ(p.line(b, 1), dec("26.50"));
    EXPECT_EQ(p.line(b, 18), dec("-60"));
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
    p.select(a, b);
    PayrollComputation c(&db());
    c.stdNeuBerechnen();
    EXPECT_EQ(p.basis(b, QStringLiteral("MONATSLOHN")), dec("494.10"));
    EXPECT_EQ(p.basis(b, QStringLiteral("AHVBASIS")), dec("494.10"));
    EXPECT_EQ(Decimal::fromVariant(
                  scalarSql(QStringLiteral("SELECT SUM(LOHN) FROM STUNDEN WHERE BASISID = ?"), {b})),
              dec("494.0775"));
    EXPECT_EQ(
        scalarSql(QStringLiteral("SELECT MIN(BEMERKUNGEN) FROM STUNDEN WHERE BASISID = ?"), {b}).toString(),
        QStringLiteral("à 31.37 CHF"));
    EXPECT_EQ(CDSModule()->StundenText, QStringLiteral("15.75"));

    // Supplements 8.33 % and 10.64 % on 30.00 give 35.691 an hour; 160 hours give 5710.55.
    execSql(QStringLiteral("DELETE FROM STUNDEN WHERE BASISID = ?"), {b});
    execSql(QStringLiteral(
                "INSERT INTO STUNDEN (BASISID, ANSTELLUNGID, MONATSCODE, STUNDEN) VALUES (?, ?, 5, 160)"),
            {b, a});
    execSql(QStringLiteral("UPDATE BASIS SET STDZUSCHLAGSUMME = 35.691 WHERE BASIS_ID = ?"), {b});
    p.select(a, b);
    c.stdNeuBerechnen();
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
    const Outcome r = PayrollComputation(&db()).calc();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.messages, QStringList{"Fehler in der Verarbeitung, Daten werden rückgängig gemacht!"});
    EXPECT_TRUE(p.env.dialogs().messages.empty()) << "the computation shows nothing itself";
    EXPECT_FALSE(Transaction::active());
    EXPECT_EQ(p.basis(b, QStringLiteral("AHVBASIS")), dec("5000"));
    EXPECT_EQ(p.line(b, 1), Decimal());
    EXPECT_EQ(db().FDLohnBasisQuery->fieldByName(QStringLiteral("AHVBASIS")).asDecimal(), dec("5000"));
    EXPECT_EQ(db().FDLohnBasisQuery->state(), RecordSet::State::Browse);
}

// The hours wage rolled back: its own message first, then whatever the computation after it reports;
// the window shows both in that order.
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
         {kHoursFailed, kChangeFailed},
         "30"},
        {"hours", {"ALTER TABLE ABZUG DROP CONSTRAINT LP_TEST_LINES"}, {kHoursFailed}, "30"},
        {"lines",
         {"ALTER TABLE STUNDEN DROP CONSTRAINT LP_TEST_HOURS",
          "ALTER TABLE ABZUG ADD CONSTRAINT LP_TEST_LINES CHECK (BETRAG > -10)"},
         {kChangeFailed},
         "300"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        for (const QString& sql : step.sql)
            execSql(sql);
        p.select(a, b);
        p.env.dialogs().clear();
        const Outcome r = PayrollComputation(&db()).stdNeuBerechnen();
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
         {{1, "15000", "0", "0", "12350"}, {2, "3000", "0", "0", "2850"}}}, // 15,200 less 12,350 used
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
            p.select(a, b);
            ASSERT_TRUE(PayrollComputation(&db()).calc());
            EXPECT_EQ(p.basis(b, QStringLiteral("ALVBASIS")), dec(mo.alvBase)) << "month " << mo.code;
            EXPECT_EQ(p.line(b, 2), dec(mo.alv)) << "month " << mo.code;
            EXPECT_EQ(p.basis(b, QStringLiteral("NBUVBASIS")), dec(mo.nbuvBase)) << "month " << mo.code;
            EXPECT_EQ(p.line(b, 3), -percentageAmount(dec(mo.nbuvBase), dec("1"))) << "month " << mo.code;
            // The liable wages keep their meaning: no ceiling on AHV.
            EXPECT_EQ(p.basis(b, QStringLiteral("AHVBASIS")),
                      c.pensioner ? std::max(dec(mo.wage) - dec("1400"), Decimal()) : dec(mo.wage));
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
    p.select(a, b);
    ASSERT_TRUE(PayrollComputation(&db()).calc());
    EXPECT_EQ(p.basis(b, QStringLiteral("ALVBASIS")), dec("10000"));
    EXPECT_EQ(p.basis(b, QStringLiteral("NBUVBASIS")), dec("12350"));

    // A database from before the ceilings: its months keep the bases their deductions were taken from.
    execSql(QStringLiteral("ALTER TABLE BASIS DROP ALVBASIS, DROP NBUVBASIS"));
    execSql(QStringLiteral("ALTER TABLE APPSETTINGS DROP ALVHOECHSTLOHN, DROP UVGHOECHSTLOHN"));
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
    p.select(a, b);
    ASSERT_TRUE(PayrollComputation(&db()).calc());
    EXPECT_EQ(p.basis(b, QStringLiteral("ALVBASIS")), dec("9700"));
    EXPECT_EQ(p.line(b, 2), dec("-106.70"));
}
