// A French run writes the same documents with French labels: the payslip and the salary certificate
// read back hold the figures of the German ones, in the same order, under French words.

#include "ReportPdfTools.h"
#include "YearEndFixture.h"
#include "app/RunLanguage.h"
#include "db/Sql.h"
#include "documents/PayslipPrint.h"
#include "documents/SalaryCertificate.h"
#include "documents/YearDocuments.h"
#include "payroll/uLohnDetailForm.h"
#include "payroll/uLohnForm.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace lp;
using namespace lp::test;

namespace {

// Every amount of a text (1'234.50, -41.65), in reading order.
QStringList amounts(const QString& text) {
    // An optional minus, one to three digits, groups of apostrophe and three digits, and two
    // decimals not followed by a digit. So 1'234.50 and -41.65 match, while the rate 5.300 does
    // not, because a digit follows 5.30.
    static const QRegularExpression re(QStringLiteral("-?\\d{1,3}(?:'\\d{3})*\\.\\d{2}(?!\\d)"));
    QStringList out;
    for (auto it = re.globalMatch(text); it.hasNext();)
        out << it.next().captured();
    return out;
}

struct Printed {
    QString payslip, certificate;
};

// The payslip is printed with a default request for the month the caller has chosen in the window.
// The employee name only finds the certificate file.
Printed printBoth(YearDb& t, const QString& employee) {
    Printed p;
    PayslipRequest rq;
    const PayslipResult r = printPayslip(rq);
    EXPECT_TRUE(r.pdfWritten) << r.failureLine.toStdString();
    // The font's ligatures (ﬁ, ﬀ) read back as one character each.
    p.payslip = pdfText(r.pdfPath).normalized(QString::NormalizationForm_KC);
    QString out;
    QTextStream stream(&out);
    EXPECT_EQ(printYearDocuments(stream), 0) << out.toStdString();
    const QString year = t.env.state().openYear;
    // printYearDocuments writes the certificate into the PDF folder under the name
    // certificatePdfName gives for the employee and the open year.
    p.certificate = pdfText(QDir(t.pdfDir()).filePath(certificatePdfName(employee, year)))
                        .normalized(QString::NormalizationForm_KC);
    return p;
}

} // namespace

TEST(FrenchDocuments, PayslipAndCertificateHoldFrenchLabelsAndTheGermanFigures) {
    YearDb t;
    const QString employee = QStringLiteral("Keller Marco");
    const int a = t.addEmployment(t.addEmployee(employee), "Monatslohn", "5000");
    const int b = t.addMonth(a, 2, "5000");
    t.addLine(b, 1, "5.3", "0");
    // Article 13 at 8.33 % adds the 13th-month share, so both documents carry more than one amount
    // line.
    t.addLine(b, 13, "8.33", "0", QString(), QStringLiteral("Ja"), QStringLiteral("Ja"));

    // The employment and then the month are chosen as a clerk would, so printPayslip has a
    // selected month.
    TLohnDetailForm w;
    TLohnForm overview;
    ASSERT_TRUE(t.env.db().FDAnstellungQuery->locate(QStringLiteral("ANSTELLUNG_ID"), a));
    overview.UebernehmenBitBtnClick();
    ASSERT_TRUE(t.env.db().FDLohnBasisQuery->locate(QStringLiteral("BASIS_ID"), b));
    w.BasisGridCellClick();

    // The German run comes first and German is restored afterwards, so the language does not carry
    // into later tests.
    const Printed german = printBoth(t, employee);
    ASSERT_TRUE(installTranslations(Language::French, t.env.programDir()));
    const Printed french = printBoth(t, employee);
    installTranslations(Language::German, t.env.programDir());

    EXPECT_TRUE(german.payslip.contains(QStringLiteral("Bruttolohn"))) << german.payslip.toStdString();
    for (const char* label : {"Salaire brut", "Salaire net", "Versement"})
        EXPECT_TRUE(french.payslip.contains(QString::fromUtf8(label))) << label << "\n"
                                                                       << french.payslip.toStdString();
    for (const char* word : {"Bruttolohn", "Nettolohn", "Auszahlung"})
        EXPECT_FALSE(french.payslip.contains(QString::fromUtf8(word))) << word;
    EXPECT_FALSE(amounts(german.payslip).isEmpty());
    // The same amounts in the same order: the labels are the only difference.
    EXPECT_EQ(amounts(french.payslip), amounts(german.payslip));

    EXPECT_TRUE(german.certificate.contains(QStringLiteral("Lohnausweis")));
    for (const char* label : {"Certificat de salaire", "Salaire brut total", "Salaire net", "Observations"})
        EXPECT_TRUE(french.certificate.contains(QString::fromUtf8(label)))
            << label << "\n"
            << french.certificate.toStdString();
    EXPECT_FALSE(french.certificate.contains(QStringLiteral("Bruttolohn")));
    EXPECT_FALSE(amounts(german.certificate).isEmpty());
    EXPECT_EQ(amounts(french.certificate), amounts(german.certificate));
}

TEST(FrenchDocuments, CommandWithLangFrenchWritesTheFrenchPayslip) {
    PayslipDb t;
    const int a =
        t.addEmployment(t.addEmployee(QStringLiteral("Rochat Line")), QStringLiteral("Monatslohn"), "5000");
    t.addLine(t.addMonth(a, 3, "5000"), 1, "5.3", "0");
    const QString pdfDir = t.pdfDir();
    // The test's connection is closed while the separate process uses the data.
    t.env.db().disconnect();
    QProcess p;
    p.start(QStringLiteral(LP_BINARY),
            {QStringLiteral("--lang"), QStringLiteral("fr"), QStringLiteral("--data-root"), t.env.dataRoot(),
             QStringLiteral("--program-dir"), t.env.programDir(), QStringLiteral("--print-payslips"),
             QStringLiteral("3")});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    QString found;
    // Keeps the last PDF found in the folder.
    for (const QFileInfo& f : QDir(pdfDir).entryInfoList({QStringLiteral("*.pdf")}))
        found = f.absoluteFilePath();
    ASSERT_FALSE(found.isEmpty()) << out.toStdString();
    const QString text = pdfText(found).normalized(QString::NormalizationForm_KC);
    // The title names March in French, since month 3 was printed.
    EXPECT_TRUE(text.contains(QStringLiteral("Décompte de salaire mars"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Salaire brut")));
    EXPECT_FALSE(text.contains(QStringLiteral("Bruttolohn")));
}

TEST(FrenchDocuments, NewYearIsSeededInTheLanguageOfItsCreationAndKeepsItsTexts) {
    test::TestEnv env(false);
    QProcess p;
    // Creates the year's database in a French run.
    p.start(QStringLiteral(LP_BINARY),
            {QStringLiteral("--lang"), QStringLiteral("fr"), QStringLiteral("--data-root"), env.dataRoot(),
             QStringLiteral("--program-dir"), env.programDir(), QStringLiteral("--init-database")});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // Opened again by a German run: the year keeps the texts it was made with.
    env.createDatabase();
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT LOHNART FROM LOHNARTIKEL WHERE LOHNARTIKEL_ID = 1"))
                  .toString()
                  .trimmed(),
              QStringLiteral("Déduction AVS/AI/APG"));
    // All 21 wage articles are there, and article 1 keeps its French text.
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT COUNT(*) FROM LOHNARTIKEL")).toInt(), 21);
}
