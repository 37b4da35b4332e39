// Account statements: empty table, employee and company statements from printed payslips, the
// row of articles without a row, CSV and PDF.

#include "ReportPdfTools.h"
#include "YearEndFixture.h"
#include "documents/Csv.h"
#include "documents/DocumentOutput.h"
#include "documents/StatementTable.h"
#include "payroll/ReportRecordSets.h"

#include <QFile>
#include <QFileInfo>

using namespace lp;
using namespace lp::test;

namespace {

// Display text of one cell, found by the row's label across the seven sets.
QString cell(const QString& label, const char* column) {
    for (MemDataset* s : statementSets()) {
        const int l = s->fieldIndex(QStringLiteral("Bezeichnung"));
        for (int r = 0; r < s->recordCount(); ++r)
            if (s->valueAt(r, l).toString() == label)
                return s->displayTextAt(r, s->fieldIndex(QString::fromLatin1(column)));
    }
    return QStringLiteral("<no row %1>").arg(label);
}

QStringList labels(MemDataset* s) {
    QStringList out;
    for (int r = 0; r < s->recordCount(); ++r)
        out << s->valueAt(r, s->fieldIndex(QStringLiteral("Bezeichnung"))).toString();
    return out;
}

} // namespace

TEST(Statement, EmptyTableFollowsArticleSections) {
    YearDb t;
    // A user article in section 2 comes after the standard ones; one without a section nowhere.
    execSql("INSERT INTO LOHNARTIKEL (LOHNART, ART, SORT) VALUES ('Gewerkschaft', 'Abzug', '2')");
    execSql("INSERT INTO LOHNARTIKEL (LOHNART, ART, SORT) VALUES ('Notiz', 'Zulage', '4')");
    t.env.db().FDLohnArtikelQuery->refresh();
    GrundTabellenErstellen();
    TCDSModule* c = CDSModule();
    EXPECT_EQ(labels(c->AuszugDetailDataSet1),
              (QStringList{"Lohn", "Verpflegung, Unterkunft", "Privatanteil Fahrzeug", "Kinderzulagen",
                           "Familienzulagen", "Mutterschaftsentschädigung", "EO-Taggeld", "Kranken-Taggeld",
                           "Unfall-Taggeld", "13. Monatslohn"}));
    EXPECT_EQ(labels(c->AuszugDetailDataSet2).last(), "Gewerkschaft");
    EXPECT_EQ(labels(c->AuszugDetailDataSet2).size(), 7);
    // After the net: the six articles and the take-off of the two benefits in kind.
    EXPECT_EQ(labels(c->AuszugDetailDataSet3).size(), 8);
    EXPECT_EQ(
        labels(c->AuszugDetailDataSet3).mid(6),
        (QStringList{"Naturalleistung: Verpflegung, Unterkunft", "Naturalleistung: Privatanteil Fahrzeug"}));
    EXPECT_EQ(labels(c->AuszugDetailDataSet4), (QStringList{"AHV-Basis", "UVG-Basis"}));
    for (MemDataset* s : statementSets())
        EXPECT_FALSE(labels(s).contains("Notiz"));
    const QList<QStringList> csv = parseCsv(statementCsv());
    ASSERT_EQ(csv.size(), 1 + 10 + 1 + 7 + 1 + 8 + 1 + 2);
    // The CSV's month titles are the ones the statement prints.
    const QString head = "Bezeichnung;Jan;Feb;Mär;Apr;Mai;Jun;Jul;Aug;Sep;Okt;Nov;Dez;Total";
    EXPECT_EQ(csv[0].join(';'), head);
    QFile templ(t.env.programDir() + "LohnStatistik1.fr3");
    ASSERT_TRUE(templ.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(templ.readAll());
    for (const QString& title : head.split(';'))
        EXPECT_TRUE(xml.contains(">" + title + "</text>")) << title.toStdString();
    for (int r = 1; r < csv.size(); ++r)
        for (int m = 1; m <= 13; ++m)
            EXPECT_EQ(csv[r][m], "0.00") << csv[r][0].toStdString();
    EXPECT_EQ(cell("Bruttolohn", "Jan"), "0.00");
}

TEST(Statement, EmployeeStatementFromPrintedPayslips) {
    YearDb t;
    const int a = t.addEmployment(t.addEmployee("Meier Anna"), "Monatslohn", "5000");
    const int jan = t.printMonth(a, 1, "5000.02", {{13, "500"}, {1, "-265.00"}, {16, "-100"}});
    t.printMonth(a, 2, "5000", {{1, "-265.00"}});
    // March was created but never printed: only its bases count.
    t.addMonth(a, 3, "4800");
    // A correction January: its negative bases show as stored, as in any other month.
    execSql("UPDATE BASIS SET AHVBASIS = -300, UVGBASIS = -1 WHERE BASIS_ID = ?", {jan});
    execSql("UPDATE BASIS SET AHVBASIS = -20 WHERE MONATSCODE = 2");

    fillEmployeeStatement(a, "Meier Anna", "2026");
    EXPECT_EQ(CDSModule()->cdsKopf->fieldByName("Titel").asString(), "Monatstotal Lohnkonto Meier Anna 2026");
    EXPECT_EQ(cell("Lohn", "Jan"), "5'000.00"); // the base pay as the payslip printed it
    EXPECT_EQ(cell("13. Monatslohn", "Jan"), "500.00");
    EXPECT_EQ(cell("Bruttolohn", "Jan"), "5'500.00");
    EXPECT_EQ(cell("Bruttolohn", "Mrz"), "0.00");
    EXPECT_EQ(cell("AHV/IV/EO-Abzug", "Total"), "-530.00");
    EXPECT_EQ(cell("Nettolohn", "Jan"), "5'235.00");
    EXPECT_EQ(cell("Nettolohn", "Feb"), "4'735.00");
    EXPECT_EQ(cell("Auszahlung", "Jan"), "5'135.00");
    EXPECT_EQ(cell("Auszahlung", "Feb"), cell("Nettolohn", "Feb")); // no block 3 rows in February
    EXPECT_EQ(cell("Auszahlung", "Total"), "9'870.00");
    EXPECT_EQ(cell("AHV-Basis", "Jan"), "-300.00");
    EXPECT_EQ(cell("UVG-Basis", "Jan"), "-1.00");
    EXPECT_EQ(cell("AHV-Basis", "Feb"), "-20.00");
    EXPECT_EQ(cell("AHV-Basis", "Mrz"), "4'800.00");
    EXPECT_EQ(cell("AHV-Basis", "Total"), "4'480.00");

    // The company statement shows the same bases.
    fillCompanyStatement("2026");
    EXPECT_EQ(cell("AHV-Basis", "Jan"), "-300.00");
    EXPECT_EQ(cell("UVG-Basis", "Jan"), "-1.00");
}

TEST(Statement, CompanySumsEveryEmployment) {
    YearDb t;
    const int a = t.addEmployment(t.addEmployee("Meier Anna"), "Monatslohn", "5000");
    const int b = t.addEmployment(t.addEmployee("Huber Beat"), "Monatslohn", "5000");
    t.printMonth(a, 3, "5000", {{5, "120"}});
    t.printMonth(b, 3, "5000", {{1, "-265"}});
    fillCompanyStatement("2026");
    EXPECT_EQ(CDSModule()->cdsKopf->fieldByName("Titel").asString(), "Jahrestotal Lohnkonten der Firma 2026");
    EXPECT_EQ(cell("Lohn", "Mrz"), "10'000.00");
    EXPECT_EQ(cell("Bruttolohn", "Mrz"), "10'120.00");
    EXPECT_EQ(cell("Nettolohn", "Mrz"), "9'855.00");
    EXPECT_EQ(cell("AHV-Basis", "Mrz"), "10'000.00");
    EXPECT_EQ(cell("Lohn", "Total"), "10'000.00");
}

TEST(Statement, AmountOfAnArticleWithoutRowGoesToOtherRowOfItsBlock) {
    YearDb t;
    const int a = t.addEmployment(t.addEmployee("Meier Anna"), "Monatslohn", "5000");
    t.printMonth(a, 4, "5000", {{13, "400"}, {6, "50"}});
    // The 13th month's pay was moved to another section after it was printed.
    execSql("UPDATE LOHNARTIKEL SET SORT = '3' WHERE LOHNARTIKEL_ID = 13");
    t.env.db().FDLohnArtikelQuery->refresh();
    fillEmployeeStatement(a, "Meier Anna", "2026");
    EXPECT_EQ(labels(CDSModule()->AuszugDetailDataSet1).last(), otherArticlesLabel());
    EXPECT_EQ(cell(otherArticlesLabel(), "Apr"), "400.00");
    EXPECT_EQ(cell("Privatanteil Fahrzeug", "Apr"), "50.00"); // no other row took it
    EXPECT_EQ(cell("Bruttolohn", "Apr"), "5'450.00");
    EXPECT_EQ(cell("13. Monatslohn", "Apr"), "0.00"); // its row in block 3 stays empty
    EXPECT_FALSE(labels(CDSModule()->AuszugDetailDataSet3).contains(otherArticlesLabel()));
}

TEST(Statement, PdfIsLandscapeReadableAndOwnerOnly) {
    YearDb t;
    const int a = t.addEmployment(t.addEmployee("Meier/Anna\x01"), "Monatslohn", "5000");
    t.printMonth(a, 1, "5000", {{1, "-265"}});
    fillEmployeeStatement(a, "Meier/Anna\x01", "2026");
    QString error;
    const QString pdf =
        writeDocumentPdf("LohnStatistik1.fr3", employeeStatementPdfName("Meier/Anna\x01", "2026"), &error);
    ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
    EXPECT_EQ(QFileInfo(pdf).fileName(), "Meier_Anna__Monatstotal Lohnkonto_2026.pdf");
    EXPECT_EQ(fileMode(pdf), 0600);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QRegularExpression("Lohn\\s+5'000.00\\s+0.00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("Nettolohn\\s+4'735.00"))) << text.toStdString();
    EXPECT_TRUE(text.contains("Monatstotal Lohnkonto Meier/Anna"));
    const QString info = runTool("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+84[12] x 59[45]"))) << info.toStdString();
    if (qEnvironmentVariableIsSet("LP_KEEP_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("LP_KEEP_PDF") + "/statement.pdf");
}
