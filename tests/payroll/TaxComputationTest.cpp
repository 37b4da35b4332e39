// The month computation of an employee on the cantonal tariff: base, rate, remark and what the
// month keeps of it; a missing tariff leaves the month uncomputed with the clerk's message; mode
// "Nein" withholds nothing.

#include "PayrollFixture.h"
#include "TaxTariffFiles.h"
#include "db/Change.h"
#include "db/TaxTariffQueries.h"
#include "masterdata/TaxTariffImport.h"

#include <gtest/gtest.h>

using namespace lp;
using namespace lp::test;

namespace {

struct TariffMonth : PayrollDb {
    QString year = env.state().openYear;
    int emp = addEmployee(QStringLiteral("Rossi Marco"));
    int anst = addEmployment(emp, QStringLiteral("Monatslohn"), "6500");
    int month = addMonth(anst, 3, "6500");

    TariffMonth() {
        execSql("UPDATE MITARBEITER SET MITQSTMODUS = 'Tarif', MITQSTKANTON = 'BE', MITQSTCODE = 'B2N', "
                "MITQSTGEMEINDE = '0351' WHERE MITARBEITER_ID = ?",
                {emp});
        addLine(month, 7, "0", "200");  // child allowance: not AHV-liable, but taxed at source
        addLine(month, 19, "0", "100"); // expenses are not
        addLine(month, 16, "0", "0");
    }
    // B2N from 6,000.00 in 20 steps of 50.00, 7.00 % rising by 0.05 % a step.
    void importTariff() {
        const QByteArray from = (year + QStringLiteral("0101")).toLatin1();
        const QString path = env.dataRoot() + QStringLiteral("tarbe.txt");
        ASSERT_TRUE(writeTariffFile(path, QStringList{tariffHeader(QStringLiteral("BE"))} +
                                              tariffRows(QStringLiteral("BE"), QStringLiteral("B2N"),
                                                         from.constData(), 600000, 5000, 20, 700, 5)));
        ASSERT_TRUE(importTariffFile(path).ok);
    }
    QString remark() {
        return scalarSql("SELECT BEMERKUNGEN FROM ABZUG WHERE BASISID = ? AND LOHNARTIKELID = 16", {month})
            .toString();
    }
};

} // namespace

TEST(TaxComputation, TariffRateOnThePayslipGross) {
    TariffMonth t;
    t.importTariff();
    const Outcome o = PayrollMonth(t.anst, 3).recompute();
    ASSERT_TRUE(o.ok) << o.first().toStdString();
    // Gross 6,500 + 200 = 6,700 lies in the 15th step (6,700.00 – 6,749.95): 7.70 %.
    EXPECT_EQ(t.line(t.month, 16), dec("-515.90"));
    EXPECT_EQ(t.remark(), QStringLiteral("B2N 7.70 %"));
    EXPECT_EQ(t.basis(t.month, "QSTBASIS"), dec("6700"));
    EXPECT_EQ(t.basis(t.month, "QSTSATZ"), dec("7.7"));
    EXPECT_EQ(scalarSql("SELECT QSTGEMEINDE FROM BASIS WHERE BASIS_ID = ?", {t.month}).toString(),
              QStringLiteral("0351"));
    // The AHV base is untouched by the tariff: the wage without the child allowance.
    EXPECT_EQ(t.basis(t.month, "AHVBASIS"), dec("6500"));

    // The employee goes back to a fixed rate: the line takes its percentage, the tariff data goes.
    execSql("UPDATE MITARBEITER SET MITQSTMODUS = 'Fester Satz' WHERE MITARBEITER_ID = ?", {t.emp});
    execSql("UPDATE ABZUG SET PROZENT = 10 WHERE BASISID = ? AND LOHNARTIKELID = 16", {t.month});
    ASSERT_TRUE(PayrollMonth(t.anst, 3).recompute().ok);
    EXPECT_EQ(t.line(t.month, 16), dec("-650"));
    EXPECT_TRUE(scalarSql("SELECT QSTKANTON FROM BASIS WHERE BASIS_ID = ?", {t.month}).isNull());
}

TEST(TaxComputation, MissingTariffLeavesTheMonthUncomputed) {
    TariffMonth t;
    const Outcome o = PayrollMonth(t.anst, 3).recompute();
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.first(),
              QStringLiteral("Für BE B2N ist kein Quellensteuertarif für März %1 eingelesen.").arg(t.year));
    EXPECT_EQ(t.line(t.month, 16), Decimal());
    EXPECT_TRUE(scalarSql("SELECT AHVBASIS FROM BASIS WHERE BASIS_ID = ?", {t.month}).isValid());
    EXPECT_TRUE(t.remark().isEmpty());
}

TEST(TaxComputation, ModeNoneWithholdsNothing) {
    TariffMonth t;
    execSql("UPDATE MITARBEITER SET MITQSTMODUS = 'Nein' WHERE MITARBEITER_ID = ?", {t.emp});
    execSql("UPDATE ABZUG SET PROZENT = 10 WHERE BASISID = ? AND LOHNARTIKELID = 16", {t.month});
    ASSERT_TRUE(PayrollMonth(t.anst, 3).recompute().ok);
    EXPECT_EQ(t.line(t.month, 16), Decimal());
}
