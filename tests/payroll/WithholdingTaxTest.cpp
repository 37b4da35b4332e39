// Withholding tax by tariff on values: the row at the edges of its range, the minimum tax, a month
// of entry, a correction month and a missing tariff.

#include "payroll/WithholdingTax.h"

#include <gtest/gtest.h>

namespace lp {
namespace {

Decimal d(const char* s) {
    return *Decimal::parse(QString::fromLatin1(s));
}

// Rows of 50.00 from 6,450.00 up: 7.10 %, 7.15 %, 7.20 %; the first with a minimum tax.
taxsql::TariffTable table() {
    taxsql::TariffTable t;
    t.validFrom = QDate(2026, 1, 1);
    t.rows = {{d("6450"), d("50"), d("480"), d("7.10")},
              {d("6500"), d("50"), d("0"), d("7.15")},
              {d("6550"), d("50"), d("0"), d("7.20")}};
    return t;
}

TaxEmployee employee() {
    TaxEmployee e;
    e.name = QStringLiteral("Rossi Marco");
    e.mode = kTaxModeTariff;
    e.canton = QStringLiteral("BE");
    e.code = QStringLiteral("B2N");
    e.municipality = QStringLiteral("0351");
    e.entry = QDate(2020, 1, 1);
    return e;
}

TariffLookup lookupOf(std::optional<taxsql::TariffTable> t) {
    return [t](const QString&, const QString&, const QDate&) { return t; };
}

TEST(WithholdingTax, RateByIncomeAtTheEdgesOfARow) {
    struct Case {
        const char* gross;
        const char* rate;
        const char* line;
    } cases[] = {
        {"6500.00", "7.15", "-464.75"}, // lower edge belongs to the row
        {"6549.95", "7.15", "-468.30"}, // just below the upper edge
        {"6550.00", "7.20", "-471.60"}, // upper edge starts the next row
        {"9000.00", "7.20", "-648.00"}, // above the last row: the last row
        {"6460.00", "7.10", "-480.00"}, // 458.65 is below the row's minimum tax
    };
    for (const Case& c : cases) {
        const MonthTax t = tariffTax(employee(), 2026, 3, d(c.gross), lookupOf(table()));
        EXPECT_EQ(t.rate, d(c.rate)) << c.gross;
        EXPECT_EQ(t.line, d(c.line)) << c.gross;
        EXPECT_EQ(t.remark, QStringLiteral("B2N %1 %").arg(QString::fromLatin1(c.rate))) << c.gross;
    }
}

TEST(WithholdingTax, EntryMidMonthDecidesTheRateOnAFullMonth) {
    TaxEmployee e = employee();
    e.entry = QDate(2026, 4, 16); // 15 of 30 days
    const MonthTax t = tariffTax(e, 2026, 4, d("3260.00"), lookupOf(table()));
    EXPECT_EQ(t.rateIncome, d("6520.00"));
    EXPECT_EQ(t.rate, d("7.15"));
    EXPECT_EQ(t.line, d("-233.10")); // the rate is taken of the month's own gross
    e.entry = QDate(2020, 1, 1);
    e.exit = QDate(2026, 2, 14); // 14 of 28 days
    EXPECT_EQ(tariffTax(e, 2026, 2, d("3260.00"), lookupOf(table())).rateIncome, d("6985.71"));
    EXPECT_EQ(daysEmployed(2026, 5, QDate(2026, 6, 1), {}), 0);
}

TEST(WithholdingTax, CorrectionMonthGivesTheTaxBackWithoutMinimum) {
    const MonthTax t = tariffTax(employee(), 2026, 5, d("-6460.00"), lookupOf(table()));
    EXPECT_EQ(t.rateIncome, d("6460.00"));
    EXPECT_EQ(t.line, d("458.65"));
    EXPECT_EQ(tariffTax(employee(), 2026, 5, d("0"), lookupOf(table())).line, Decimal());
}

TEST(WithholdingTax, MissingTariffOrCodeIsNeverZero) {
    try {
        tariffTax(employee(), 2026, 3, d("6500"), lookupOf(std::nullopt));
        FAIL() << "no tariff, no tax";
    } catch (const TaxNotComputable& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("Für BE B2N ist kein Quellensteuertarif für März 2026 eingelesen."));
    }
    TaxEmployee e = employee();
    e.code.clear();
    EXPECT_THROW(tariffTax(e, 2026, 3, d("6500"), lookupOf(table())), TaxNotComputable);
}

TEST(WithholdingTax, CodeChangeBetweenMonthsLooksUpEachMonthsCode) {
    QStringList asked;
    const TariffLookup lookup = [&](const QString& canton, const QString& code, const QDate& date) {
        asked << canton + QLatin1Char(' ') + code + QLatin1Char(' ') + date.toString(Qt::ISODate);
        return std::optional<taxsql::TariffTable>(table());
    };
    TaxEmployee e = employee();
    tariffTax(e, 2026, 6, d("6500"), lookup);
    e.code = QStringLiteral("A0N");
    tariffTax(e, 2026, 7, d("6500"), lookup);
    EXPECT_EQ(asked, (QStringList{QStringLiteral("BE B2N 2026-06-30"), QStringLiteral("BE A0N 2026-07-31")}));
}

TEST(WithholdingTax, CodesOfEntry) {
    EXPECT_TRUE(isTaxCode(QStringLiteral("A0N")));
    EXPECT_TRUE(isTaxCode(QStringLiteral("C3Y")));
    for (const char* bad : {"A0", "a0N", "A0X", "AAN", "A10N", ""})
        EXPECT_FALSE(isTaxCode(QString::fromLatin1(bad))) << bad;
    EXPECT_EQ(cantonCodes().size(), 26);
    EXPECT_TRUE(settlesAnnually(QStringLiteral("GE")));
    EXPECT_FALSE(settlesAnnually(QStringLiteral("ZH")));
    EXPECT_TRUE(isMunicipalityNumber(QStringLiteral("0261")));
    EXPECT_FALSE(isMunicipalityNumber(QStringLiteral("261")));
}

} // namespace
} // namespace lp
