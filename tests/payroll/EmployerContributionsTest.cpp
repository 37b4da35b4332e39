// What the employer owes on top of a month: the rules on values (ordinary month, pensioner, above the
// ALV ceiling, fixed BVG share, correction month), then stored with the month's computation, shown in
// the payroll window's panel, and the rates of an older database.

#include "PayrollFixture.h"

#include "db/DatabaseSetup.h"
#include "payroll/EmployerContributions.h"
#include "payroll/EmployerPanel.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace lp;
using namespace lp::test;

namespace {

// Rates that give every kind a figure of its own.
EmployerRates testRates() {
    EmployerRates r;
    r[EmployerKind::Ahv] = dec("5.3");
    r[EmployerKind::Alv] = dec("1.1");
    r[EmployerKind::Fak] = dec("1.2");
    r[EmployerKind::Vk] = dec("3");
    r[EmployerKind::Bu] = dec("0.5");
    r[EmployerKind::Ktg] = dec("0.8");
    r[EmployerKind::Bvg] = dec("1.5");
    return r;
}

PayrollLine line(int article, const char* prozent, const char* betrag, const char* art = "Abzug") {
    PayrollLine l;
    l.article = article;
    l.art = QString::fromLatin1(art);
    l.ahvPflicht = l.uvgPflicht = QStringLiteral("Automatic");
    l.prozent = dec(prozent);
    l.betrag = dec(betrag);
    return l;
}

} // namespace

TEST(EmployerContributions, TableOfMonths) {
    struct Case {
        const char* name;
        const char* wage;
        bool pensioner;
        const char* bvgLine;  // fixed BVG deduction, or a rate when it ends in "%"
        const char* bvgFixed; // the employment's fixed employer share, or nullptr
        int earlierMonths;
        const char* earlierWage;
        // AHV, ALV, FAK, administration, BU, KTG, BVG
        std::array<const char*, 7> expected;
    };
    const Case cases[] = {
        // 5,000: AHV and ALV as the employee; administration 3 % of both sides' 265.00.
        {"ordinary",
         "5000",
         false,
         "200",
         nullptr,
         0,
         "0",
         {"265.00", "55.00", "60.00", "15.90", "25.00", "40.00", "300.00"}},
        // 3,000 less the allowance of 1,400: AHV on 1,600, no ALV, accident and sickness on the whole
        // wage; 3 % of 169.60 is 5.088.
        {"pensioner",
         "3000",
         true,
         nullptr,
         nullptr,
         0,
         "0",
         {"84.80", "0.00", "19.20", "5.10", "15.00", "24.00", "0.00"}},
        // ALV and BU stop at 12,350 a month, KTG takes the whole UVG base; BVG 4 % = 600 × 1.5.
        {"above the ALV ceiling",
         "15000",
         false,
         "4%",
         nullptr,
         0,
         "0",
         {"795.00", "135.85", "180.00", "47.70", "61.75", "120.00", "900.00"}},
        // The employment's fixed share replaces the factor.
        {"fixed BVG share",
         "5000",
         false,
         "200",
         "250",
         0,
         "0",
         {"265.00", "55.00", "60.00", "15.90", "25.00", "40.00", "250.00"}},
        // January's 5,000 corrected by -2,000: everything comes back; 3 % of -212 is -6.36.
        {"correction month",
         "-2000",
         false,
         "200",
         nullptr,
         1,
         "5000",
         {"-106.00", "-22.00", "-24.00", "-6.35", "-10.00", "-16.00", "-300.00"}},
        {"correction month, fixed share",
         "-2000",
         false,
         "200",
         "250",
         1,
         "5000",
         {"-106.00", "-22.00", "-24.00", "-6.35", "-10.00", "-16.00", "-250.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PayrollMonthInput in;
        in.monatslohn = dec(c.wage);
        in.freigrenze = c.pensioner;
        in.alvDue = !c.pensioner;
        in.mitFreigrenze = c.pensioner ? dec("1400") : Decimal();
        EarlierMonths e;
        e.alvCeiling = e.uvgCeiling = Decimal(148200);
        e.pensioner = c.pensioner;
        e.months = c.earlierMonths;
        e.ahv = e.uvg = e.alv = e.nbuv = dec(c.earlierWage);
        e.employer = testRates();
        if (c.bvgFixed)
            e.bvgFixed = dec(c.bvgFixed);
        in.earlier = e;
        in.lines.push_back(line(1, "5.3", "0"));
        if (c.bvgLine) {
            const QString l = QString::fromLatin1(c.bvgLine);
            in.lines.push_back(l.endsWith('%') ? line(4, qPrintable(l.chopped(1)), "0")
                                               : line(4, "0", c.bvgLine));
        }
        const PayrollMonthResult r = computeMonth(in);
        ASSERT_TRUE(r.employer.has_value());
        for (const EmployerKindInfo& k : employerKinds())
            EXPECT_EQ((*r.employer)[size_t(k.kind)], dec(c.expected[size_t(k.kind)])) << k.heading;
    }
}

TEST(EmployerContributions, NoneWithoutTheYearsSettingsAndDefaultsOf2026) {
    PayrollMonthInput in;
    in.monatslohn = dec("5000");
    EXPECT_FALSE(computeMonth(in).employer.has_value());
    // The employer pays the same AHV and ALV as the employee and an equal BVG share; the rest waits
    // for the clerk's rates.
    const EmployerRates d = EmployerRates::defaults();
    const std::array<const char*, 7> expected{"5.3", "1.1", "0", "0", "0", "0", "1"};
    for (const EmployerKindInfo& k : employerKinds())
        EXPECT_EQ(d[k.kind], dec(expected[size_t(k.kind)])) << k.heading;
}

class EmployerDb : public ::testing::Test {
protected:
    PayrollDb p;
    TDBModule& db() { return p.env.db(); }
    Decimal ag(int basisId, EmployerKind k) {
        return p.basis(basisId, QString::fromLatin1(employerKind(k).basisColumn));
    }
};

TEST_F(EmployerDb, StoredWithTheMonthAndShownInThePanel) {
    execSql(QStringLiteral("UPDATE APPSETTINGS SET AGFAKSATZ = 1.2, AGBUSATZ = 0.5"));
    const int m = p.addEmployee(QStringLiteral("Muster"));
    const int a = p.addEmployment(m, QStringLiteral("Monatslohn"), "5000");
    execSql(QStringLiteral("UPDATE ANSTELLUNG SET AGBVGFIX = 180 WHERE ANSTELLUNG_ID = ?"), {a});
    const int b = p.addMonth(a, 1, "5000");
    p.addLine(b, 1, "5.3", "0");
    p.addLine(b, 4, "0", "150");
    p.select(a, b);
    EmployerPanel panel(db().FDLohnBasisQuery);
    PayrollComputation c(&db());
    ASSERT_TRUE(c.calc());
    EXPECT_EQ(ag(b, EmployerKind::Ahv), dec("265"));
    EXPECT_EQ(ag(b, EmployerKind::Alv), dec("55"));
    EXPECT_EQ(ag(b, EmployerKind::Fak), dec("60"));
    EXPECT_EQ(ag(b, EmployerKind::Vk), Decimal());
    EXPECT_EQ(ag(b, EmployerKind::Bu), dec("25"));
    EXPECT_EQ(ag(b, EmployerKind::Bvg), dec("180"));
    // The employee's lines are what they were: the employer's side never reaches the payslip lines.
    EXPECT_EQ(p.line(b, 1), dec("-265"));
    EXPECT_EQ(p.line(b, 4), dec("-150"));
    EXPECT_EQ(panel.amounts[size_t(EmployerKind::Ahv)]->text(), QStringLiteral("265.00"));
    EXPECT_EQ(panel.amounts[size_t(EmployerKind::Bvg)]->text(), QStringLiteral("180.00"));
    EXPECT_EQ(panel.total->text(), QStringLiteral("585.00"));

    // Changed rates reach the month at its next computation, and only then.
    execSql(QStringLiteral("UPDATE APPSETTINGS SET AGAHVSATZ = 6"));
    execSql(QStringLiteral("UPDATE ANSTELLUNG SET AGBVGFIX = NULL WHERE ANSTELLUNG_ID = ?"), {a});
    EXPECT_EQ(ag(b, EmployerKind::Ahv), dec("265"));
    p.select(a, b);
    ASSERT_TRUE(c.calc());
    EXPECT_EQ(ag(b, EmployerKind::Ahv), dec("300"));
    EXPECT_EQ(ag(b, EmployerKind::Bvg), dec("150"));
    EXPECT_EQ(panel.total->text(), QStringLiteral("590.00"));
}

TEST_F(EmployerDb, OlderDatabaseGetsRatesColumnsAndPostingPlan) {
    execSql(QStringLiteral("DROP TABLE KONTIERUNG"));
    execSql(QStringLiteral("DROP TABLE AKONTO"));
    execSql(QStringLiteral("ALTER TABLE BASIS DROP AGAHV, DROP AGALV, DROP AGFAK, DROP AGVK, DROP AGBU, "
                           "DROP AGKTG, DROP AGBVG"));
    execSql(QStringLiteral("ALTER TABLE ANSTELLUNG DROP AGBVGFIX"));
    execSql(QStringLiteral("DROP TABLE SCHEMAVERSION")); // a database from before numbered layouts
    execSql(QStringLiteral("ALTER TABLE APPSETTINGS DROP AGAHVSATZ, DROP AGALVSATZ, DROP AGFAKSATZ, DROP "
                           "AGVKSATZ, DROP AGBUSATZ, DROP AGKTGSATZ, DROP AGBVGFAKTOR"));
    db().disconnect();
    TDatenbank d(&db());
    d.FirebirdAbfragen();
    d.bringUp();
    const EmployerRates r = employersql::rates();
    for (const EmployerKindInfo& k : employerKinds())
        EXPECT_EQ(r[k.kind], EmployerRates::defaults()[k.kind]) << k.heading;
    EXPECT_EQ(Decimal::fromVariant(scalarSql(QStringLiteral("SELECT AGALVSATZ FROM APPSETTINGS"))),
              dec("1.1"));
    const std::vector<employersql::PostingAccount> plan = employersql::postingPlan();
    ASSERT_EQ(plan.size(), size_t(1 + 21 + 7));
    EXPECT_EQ(plan.front().key, QStringLiteral("LOHN"));
    EXPECT_EQ(plan.front().konto, QStringLiteral("5000"));
    EXPECT_EQ(plan[16].text, QStringLiteral("Quellensteuer"));
    EXPECT_EQ(plan[16].konto, QStringLiteral("2279"));
    EXPECT_EQ(plan.back().key, QStringLiteral("AG_BVG"));
    EXPECT_EQ(plan.back().konto, QStringLiteral("5720"));
}
