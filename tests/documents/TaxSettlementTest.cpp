// The withholding-tax settlement per canton of a month: its CSV computed by hand (entry mid-month,
// commission, amount due), the command against the window, the yearly list by canton, the checks,
// and the payslip batch that refuses a month without tariff.

#include "documents/TaxSettlement.h"
#include "ReportPdfTools.h"
#include "TaxTariffFiles.h"
#include "TestFiles.h"
#include "YearEndFixture.h"
#include "db/Change.h"
#include "db/TaxTariffQueries.h"
#include "documents/uJahresmeldungenForm.h"
#include "masterdata/TaxTariffImport.h"

#include <QComboBox>
#include <QDir>

using namespace lp;
using namespace lp::test;

namespace {

QByteArray csvBytes(const QStringList& lines) {
    return "\xEF\xBB\xBF" + lines.join("\r\n").toUtf8() + "\r\n";
}

// In March: two employees in BE (one entered on the 16th), one in GE, one on a fixed rate.
struct TaxYear : YearDb {
    QString y = env.state().openYear;
    int year = y.toInt();
    int bauer = 0, costa = 0, dubois = 0, fix = 0;
    int bauerA = 0, costaA = 0, duboisA = 0, fixA = 0;

    TaxYear() {
        bauer = employee("Bauer Beat", "756.1234.5678.97", "BE", "A0N", "0351", QDate(2019, 4, 1));
        costa = employee("Costa Ana", "756.1111.2222.39", "BE", "A0N", "0351", QDate(year, 3, 16));
        dubois = employee("Dubois Luc", "756.4444.5555.62", "GE", "A0N", "", QDate(2019, 4, 1));
        fix = addEmployee("Fix Fritz");
        bauerA = addEmployment(bauer, "Monatslohn", "5000");
        costaA = addEmployment(costa, "Monatslohn", "2600");
        duboisA = addEmployment(dubois, "Monatslohn", "5000");
        fixA = addEmployment(fix, "Monatslohn", "4000");
        importTariff("BE", 200);
        importTariff("GE", 300);
        execSql("INSERT INTO QSTKANTON (KANTON, PROVISION) VALUES ('BE', 2)");
        for (int a : {bauerA, costaA, duboisA, fixA})
            addLine(addMonth(a, 3,
                             a == costaA ? "2600"
                             : a == fixA ? "4000"
                                         : "5000"),
                    16, a == fixA ? "10" : "0", "0");
        QString output;
        QTextStream out(&output);
        EXPECT_EQ(printPayslipsBatch(3, out), 0) << output.toStdString();
    }
    int employee(const char* name, const char* ahv, const char* canton, const char* code,
                 const char* gemeinde, const QDate& entry) {
        const int id = addEmployee(name, "Herr", entry);
        execSql("UPDATE MITARBEITER SET MITAHVNR = ?, MITGEBURTSDATUM = '1990-10-02', MITQSTMODUS = 'Tarif', "
                "MITQSTKANTON = ?, MITQSTCODE = ?, MITQSTGEMEINDE = ? WHERE MITARBEITER_ID = ?",
                {ahv, canton, code, QString::fromLatin1(gemeinde), id});
        return id;
    }
    // A0N and A1N from 0 in 200 steps of 50.00: the rate in hundredths of a percent from `rate`,
    // rising by 0.01 % a step.
    void importTariff(const char* canton, int rate, const QString& fileName = QString()) {
        const QString kt = QString::fromLatin1(canton);
        const QByteArray from = (y + "0101").toLatin1();
        QStringList lines{tariffHeader(kt)};
        for (const char* code : {"A0N", "A1N"})
            lines << tariffRows(kt, QString::fromLatin1(code), from.constData(), 0, 5000, 200, rate, 1);
        const QString path = env.dataRoot() + (fileName.isEmpty() ? "tar_" + kt + ".txt" : fileName);
        ASSERT_TRUE(writeTariffFile(path, lines));
        const Outcome r = importTariffFile(path);
        ASSERT_TRUE(r.ok) << r.first().toStdString();
    }
    // The employee's tariff code becomes `code` and a new month of the employment is printed by the
    // batch; its console text lands in output.
    int recodeAndPrint(int employeeId, int employmentId, const char* code, int month, QString* output) {
        execSql("UPDATE MITARBEITER SET MITQSTCODE = ? WHERE MITARBEITER_ID = ?",
                {QString::fromLatin1(code), employeeId});
        addLine(addMonth(employmentId, month, "5000"), 16, "0", "0");
        QTextStream out(output);
        const int rc = printPayslipsBatch(month, out);
        out.flush();
        return rc;
    }
    QString file(const QString& name) { return QDir(pdfDir()).filePath(name); }
    QString run(int month, int* rc) {
        QString text;
        QTextStream out(&text);
        *rc = printTaxSettlement(month, out);
        out.flush();
        return text;
    }
};

} // namespace

TEST(TaxSettlement, OneFilePerCantonComputedByHand) {
    TaxYear t;
    int rc = -1;
    const QString be = t.file("Quellensteuer_BE_" + t.y + "_03.csv");
    const QString ge = t.file("Quellensteuer_GE_" + t.y + "_03.csv");
    EXPECT_EQ(t.run(3, &rc).split('\n', Qt::SkipEmptyParts),
              (QStringList{t.file("Quellensteuer_BE_" + t.y + "_03.pdf"), be,
                           t.file("Quellensteuer_GE_" + t.y + "_03.pdf"), ge}));
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(fileMode(be), 0600);
    // Bauer: 5,000 in step 100: 3.00 % = 150.00. Costa: 2,600 for 16 of 31 days decides as
    // 2,600 × 30 ÷ 16 = 4,875.00 (step 97: 2.97 %) = 77.20. Total 227.20, 2 % commission 4.55.
    EXPECT_EQ(
        test::readFile(be),
        csvBytes(
            {"AHV-Nr;Name;Geburtsdatum;Gemeinde;Tarif;Eintritt;Austritt;Bruttolohn;Satzbestimmend;"
             "Satz;Quellensteuer",
             "756.1234.5678.97;Bauer Beat;02.10.1990;0351;A0N;01.04.2019;;5000.00;5000.00;3.00;150.00",
             "756.1111.2222.39;Costa Ana;02.10.1990;0351;A0N;16.03." + t.y + ";;2600.00;4875.00;2.97;77.20",
             "Total;;;;;;;7600.00;;;227.20", "Bezugsprovision;;;;;;;;;2.00;4.55",
             "Abzuliefern;;;;;;;;;;222.65"}));
    const QString pdf = pdfText(t.file("Quellensteuer_BE_" + t.y + "_03.pdf"));
    for (const char* s :
         {"Quellensteuer-Abrechnung BE 03.", "Costa Ana", "4'875.00", "Abzuliefern", "222.65"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(s))) << s << "\n" << pdf.toStdString();
    // No commission set for GE: the whole tax is due.
    EXPECT_TRUE(
        test::readFile(ge).contains("Bezugsprovision;;;;;;;;;0.00;0.00\r\nAbzuliefern;;;;;;;;;;200.00"));

    // The window's month chooser writes the same files.
    const QByteArray first = test::readFile(be);
    QFile::remove(be);
    TJahresmeldungenForm w;
    w.MonatComboBox->setCurrentIndex(2);
    w.AbrechnungBitBtnClick();
    EXPECT_EQ(test::readFile(be), first);
    // A month without tax by tariff writes nothing.
    EXPECT_EQ(t.run(4, &rc), QStringLiteral("Keine Quellensteuer nach Tarif im April abzurechnen.\n"));
    EXPECT_EQ(rc, 0);
}

TEST(TaxSettlement, YearlyListByCantonAndTheChecks) {
    TaxYear t;
    // Costa's code changes in April; March is closed and BE's tariff is imported again since.
    QString output;
    EXPECT_EQ(t.recodeAndPrint(t.costa, t.costaA, "A1N", 4, &output), 0) << output.toStdString();
    execSql("UPDATE BASIS SET STATUS = '0' WHERE MONATSCODE = 3");
    t.importTariff("BE", 200, "tar_be_neu.txt");

    const Declarations d = makeDeclarations();
    const QStringList header{"AHV-Nr",        "Name",   "Monat", "Bruttolohn",
                             "Quellensteuer", "Kanton", "Tarif", "Satz"};
    EXPECT_EQ(d.lists[2].header, header);
    QStringList order;
    for (const QStringList& r : d.lists[2].rows)
        order << r[1] + " " + r[2].left(2) + " " + r[5] + " " + r[6] + " " + r[7];
    EXPECT_EQ(order,
              (QStringList{"Bauer Beat 03 BE A0N 3.00", "Costa Ana 03 BE A0N 2.97",
                           "Costa Ana 04 BE A1N 3.00", "Dubois Luc 03 GE A0N 4.00", "Fix Fritz 03   "}));
    for (const QString& f : {QString("Hinweis: Dubois Luc: Quellensteuer nach Tarif, aber ohne Gemeinde"),
                             QString("Hinweis: Dubois Luc: Kanton GE rechnet im Jahresmodell ab; der "
                                     "Jahresausgleich ist nicht berechnet."),
                             QString("Hinweis: Costa Ana: Tarifcode der Quellensteuer hat im Jahr "
                                     "gewechselt: A0N (März), A1N (April) – "
                                     "bitte dem Kanton melden"),
                             QString("Hinweis: Bauer Beat: März ist abgeschlossen und mit dem "
                                     "Quellensteuertarif BE A0N gültig ab 01.01." +
                                     t.y + " gerechnet, der inzwischen ersetzt wurde")})
        EXPECT_TRUE(d.findings.contains(f)) << f.toStdString() << "\n" << d.findings.join('\n').toStdString();
    // GE's March is closed too, but its tariff was not replaced.
    for (const QString& f : d.findings)
        EXPECT_FALSE(f.contains("Dubois Luc: März ist abgeschlossen")) << f.toStdString();
}

TEST(TaxSettlement, BatchLeavesAMonthWithoutTariffUnprinted) {
    TaxYear t;
    QString output;
    EXPECT_NE(t.recodeAndPrint(t.bauer, t.bauerA, "C0Y", 5, &output), 0);
    EXPECT_EQ(output, "Bauer Beat\tMAI\tFEHLER: Für BE C0Y ist kein Quellensteuertarif für Mai " + t.y +
                          " eingelesen.\n");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM BASISDETAIL WHERE MONATSCODE = 5").toInt(), 0);
}
