// Import of the cantons' withholding-tax tariff files: what a malformed file is refused for, what a
// good one stores (two valid-from dates, a re-import replacing its rows), the command's lines and the
// window "Quellensteuertarife".

#include "TaxTariffFiles.h"
#include "TestEnv.h"
#include "db/Sql.h"
#include "db/TaxTariffQueries.h"
#include "masterdata/TaxTariffImport.h"
#include "masterdata/uLohnAbzugForm.h"
#include "masterdata/uQuellensteuerTarifForm.h"
#include "widgets/DataWidgets.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace lp;
using namespace lp::test;

namespace {

const QString BE = QStringLiteral("BE");

// Builds a BE file with a header, then A0N and B2N rows valid from 1 January 2026. Next come a
// record of another kind, A0N rows from 1 July 2026, one removal row and a closing record. The
// parser yields 7 tariff rows (3 + 2 + 2), 2 other records and 1 removal.
QStringList goodFile() {
    QStringList lines{tariffHeader(BE)};
    lines << tariffRows(BE, QStringLiteral("A0N"), "20260101", 0, 5000, 3, 100, 10);
    lines << tariffRows(BE, QStringLiteral("B2N"), "20260101", 650100, 5000, 2, 715, 5);
    lines << QStringLiteral("11") + QString(60, QLatin1Char('0')); // another kind of tariff
    lines << tariffRows(BE, QStringLiteral("A0N"), "20260701", 0, 5000, 2, 110, 10);
    lines << tariffRow(BE, QStringLiteral("A0Y"), "20260101", 0, 5000, 120, 0, "03"); // a removal
    lines << QStringLiteral("99") + QString(20, QLatin1Char('0'));                    // closing record
    return lines;
}

// Reads the first value of a count query as int.
int count(const char* sql, const QVariantList& params = {}) {
    return scalarSql(QString::fromLatin1(sql), params).toInt();
}

} // namespace

// A malformed file is refused, and the error names the 1-based line and the reason.
TEST(TaxTariffFile, RefusesAMalformedFileNamingLineAndReason) {
    const QString row = tariffRow(BE, QStringLiteral("A0N"), "20260101", 0, 5000, 100);
    struct Case {
        QStringList lines;
        const char* error;
    } cases[] = {
        {{row}, "Zeile 1: der Kopfsatz (Satzart 00) fehlt"},
        {{tariffHeader(BE), row.left(50)}, "Zeile 2: falsche Länge (50 statt 62 Zeichen)"},
        {{tariffHeader(BE), row, QString(row).replace(26, 1, QLatin1Char('x'))},
         "Zeile 3: Einkommen ab (Stellen 25–33) ist keine Zahl: \"00x000000\""},
        {{tariffHeader(BE), QString(row).replace(0, 2, QStringLiteral("07"))},
         "Zeile 2: unbekannte Satzart \"07\""},
        {{tariffHeader(BE), tariffRow(QStringLiteral("ZH"), QStringLiteral("A0N"), "20260101", 0, 5000, 100)},
         "Zeile 2: Kanton \"ZH\" weicht vom Kopfsatz (BE) ab"},
        {{tariffHeader(BE), tariffRow(BE, QStringLiteral("A0N"), "20261301", 0, 5000, 100)},
         "Zeile 2: Gültig ab (Stellen 17–24) ist kein Datum: \"20261301\""},
        {{tariffHeader(BE)}, "keine Tarifzeilen (Satzart 06)"},
    };
    for (const Case& c : cases) {
        QString error;
        // These files are joined with '\n' and the good one with "\r\n", so both line endings are
        // accepted.
        EXPECT_FALSE(parseTariffFile(c.lines.join(QLatin1Char('\n')).toLatin1(), &error)) << c.error;
        EXPECT_EQ(error, QString::fromUtf8(c.error));
    }
    QString error;
    const auto file = parseTariffFile(goodFile().join(QStringLiteral("\r\n")).toLatin1(), &error);
    ASSERT_TRUE(file) << error.toStdString();
    EXPECT_EQ(file->canton, BE);
    // Only tariff rows are kept; the removal and the other records are just counted.
    EXPECT_EQ(file->rows.size(), 7u);
    EXPECT_EQ(file->otherRecords, 2);
    EXPECT_EQ(file->removals, 1);
    // The example row of the layout: income from 6,501.00 in steps of 50.00, 7.15 %.
    const taxsql::ImportRow& b2n = file->rows[3];
    EXPECT_EQ(b2n.code, QStringLiteral("B2N"));
    EXPECT_EQ(b2n.validFrom, QDate(2026, 1, 1));
    EXPECT_EQ(b2n.incomeFrom, 650100);
    EXPECT_EQ(b2n.step, 5000);
    EXPECT_EQ(b2n.rate, 715);
}

// importTaxTariffs writes one summary line per file and returns 0 when every file is stored.
TEST(TaxTariffImport, StoresEachValidFromDateAndReplacesOnlyWhatIsImportedAgain) {
    TestEnv env;
    const QString path = env.dataRoot() + QStringLiteral("tar26be.txt");
    ASSERT_TRUE(writeTariffFile(path, goodFile()));
    QString text;
    QTextStream out(&text);
    EXPECT_EQ(importTaxTariffs({path}, out), 0);
    out.flush();
    EXPECT_EQ(text, QStringLiteral("tar26be.txt: BE gültig ab 01.01.2026 und 01.07.2026, 7 Zeilen, "
                                   "Tarife A0N, B2N\n"));
    // Stored income is in whole units, so 650100 in the file becomes EINKOMMENVON 6501.
    EXPECT_EQ(count("SELECT COUNT(*) FROM QSTTARIF WHERE KANTON = 'BE'"), 7);
    EXPECT_EQ(Decimal::fromVariant(
                  scalarSql("SELECT SATZ FROM QSTTARIF WHERE CODE = 'B2N' AND EINKOMMENVON = 6501")),
              *Decimal::parse(QStringLiteral("7.15")));
    // The July tariff holds for July, the January one before.
    const auto july = taxsql::tariffAt(BE, QStringLiteral("A0N"), QDate(2026, 7, 31));
    ASSERT_TRUE(july);
    EXPECT_EQ(july->validFrom, QDate(2026, 7, 1));
    EXPECT_EQ(july->rows.size(), 2u);
    EXPECT_EQ(taxsql::tariffAt(BE, QStringLiteral("A0N"), QDate(2026, 6, 30))->rows.size(), 3u);
    EXPECT_FALSE(taxsql::tariffAt(BE, QStringLiteral("A0N"), QDate(2025, 12, 31)));
    EXPECT_FALSE(taxsql::tariffAt(BE, QStringLiteral("C0N"), QDate(2026, 6, 30)));

    // Again for January only: January's rows are replaced, July's stay.
    ASSERT_TRUE(
        writeTariffFile(path, QStringList{tariffHeader(BE)} +
                                  tariffRows(BE, QStringLiteral("A0N"), "20260101", 0, 10000, 2, 200, 0)));
    EXPECT_EQ(importTaxTariffs({path}, out), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QSTTARIF WHERE GUELTIGAB = '2026-01-01'"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QSTTARIF WHERE GUELTIGAB = '2026-07-01'"), 2);

    // A refused file stores nothing, also of its good lines; the other files of the run are imported.
    const QString bad = env.dataRoot() + QStringLiteral("tar26zh.txt");
    const QString zh = QStringLiteral("ZH");
    ASSERT_TRUE(writeTariffFile(
        bad, {tariffHeader(zh), tariffRow(zh, QStringLiteral("A0N"), "20260101", 0, 5000, 100),
              tariffRow(zh, QStringLiteral("A0N"), "20260101", 5000, 5000, 100).left(40)}));
    const QString ge = env.dataRoot() + QStringLiteral("tar26ge.txt");
    ASSERT_TRUE(writeTariffFile(
        ge, {tariffHeader(QStringLiteral("GE")),
             tariffRow(QStringLiteral("GE"), QStringLiteral("A0N"), "20260101", 0, 5000, 100)}));
    text.clear();
    EXPECT_EQ(importTaxTariffs({bad, ge}, out), 2);
    out.flush();
    EXPECT_EQ(text,
              QStringLiteral("FEHLER: tar26zh.txt, Zeile 3: falsche Länge (40 statt 62 Zeichen); nichts "
                             "eingelesen\ntar26ge.txt: GE gültig ab 01.01.2026, 1 Zeilen, Tarife A0N\n"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM QSTTARIF WHERE KANTON = 'ZH'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QSTTARIF WHERE KANTON = 'GE'"), 1);
}

// Opened from the wage-article window. The script imports a chosen file, checks the summary per
// valid-from date, sets a commission and removes the canton.
TEST(TaxTariffWindow, ListsImportsRemovesACantonAndKeepsTheCommission) {
    TestEnv env;
    const QString path = env.dataRoot() + QStringLiteral("tar26be.txt");
    ASSERT_TRUE(writeTariffFile(path, goodFile()));
    // Reached from the wage-article window.
    TLohnAbzugForm articles;
    env.dialogs().modalScripts.push_back([&](QDialog* d) {
        auto* f = qobject_cast<TQuellensteuerTarifForm*>(d);
        EXPECT_NE(f, nullptr);
        if (!f)
            return 0;
        // The file dialog's answer is taken from openFiles.
        env.dialogs().openFiles.push_back(path);
        f->ImportBitBtnClick();
        // There is one summary row per canton and valid-from date; January has 2 codes and 3 + 2 =
        // 5 lines.
        EXPECT_EQ(f->TarifDataSet->recordCount(), 2);
        f->TarifDataSet->first();
        EXPECT_EQ(f->TarifDataSet->fieldByName(QStringLiteral("KANTON")).asString(), BE);
        EXPECT_EQ(f->TarifDataSet->fieldByName(QStringLiteral("GUELTIGAB")).asDate(), QDate(2026, 1, 1));
        EXPECT_EQ(f->TarifDataSet->fieldByName(QStringLiteral("CODES")).asInt(), 2);
        EXPECT_EQ(f->TarifDataSet->fieldByName(QStringLiteral("ZEILEN")).asInt(), 5);

        f->KantonComboBox->setCurrentText(BE);
        // "abc" is refused, while "2,5" with a comma is accepted as 2.5.
        f->ProvisionEdit->setText(QStringLiteral("abc"));
        f->ProvisionSaveBitBtnClick();
        EXPECT_EQ(env.dialogs().last(),
                  QStringLiteral("Die Bezugsprovision ist ein Prozentsatz zwischen 0 und 100!"));
        f->ProvisionEdit->setText(QStringLiteral("2,5"));
        f->ProvisionSaveBitBtnClick();

        // No keeps the canton's rows; Yes removes them.
        env.dialogs().answers.push_back(false);
        f->RemoveBitBtnClick();
        EXPECT_EQ(f->TarifDataSet->recordCount(), 2);
        env.dialogs().answers.push_back(true);
        f->RemoveBitBtnClick();
        EXPECT_EQ(f->TarifDataSet->recordCount(), 0);
        return 0;
    });
    articles.QstTarifBitBtn->click();
    // The import summary is also shown as a message.
    EXPECT_TRUE(
        env.dialogs().saw(QStringLiteral("tar26be.txt: BE gültig ab 01.01.2026 und 01.07.2026, 7 Zeilen, "
                                         "Tarife A0N, B2N")));
    // After removal no tariff or import rows remain, but the commission is kept and a new window
    // shows it as "2.50".
    EXPECT_EQ(count("SELECT COUNT(*) FROM QSTTARIF"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QSTIMPORT"), 0);
    EXPECT_EQ(taxsql::commissions().value(BE), *Decimal::parse(QStringLiteral("2.5")));
    // A second window shows the stored commission.
    TQuellensteuerTarifForm again;
    again.KantonComboBox->setCurrentText(BE);
    EXPECT_EQ(again.ProvisionEdit->text(), QStringLiteral("2.50"));
}
