// Salary certificate: boxes from printed payslips, the box assignment and its window, ticks,
// address blocks, texts, CSV and PDF.

#include "ReportPdfTools.h"
#include "YearEndFixture.h"
#include "db/DatabaseSetup.h"
#include "documents/Csv.h"
#include "documents/DocumentOutput.h"
#include "documents/SalaryCertificate.h"
#include "documents/YearDocuments.h"
#include "documents/uLohnausweisPrt.h"
#include "payroll/ReportRecordSets.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace lp;
using namespace lp::test;

namespace {

// Reads the named field from the first record of the certificate header dataset that
// fillCertificate fills, so each test fills the certificate before reading boxes. It returns
// display text, so amounts come formatted as in "11'000.00" and an empty box gives an empty
// string.
QString box(const char* field) {
    MemDataset* k = CDSModule()->cdsKopf;
    // Moves to the first record so the value read does not depend on where an earlier fill or read
    // left the cursor.
    k->first();
    return k->fieldByName(QString::fromLatin1(field)).displayText();
}

// A year of two printed months with every kind of article the certificate sorts.
struct CertificateYear : YearDb {
    // Employment the certificate is made for; tests use it to print further months and pick it
    // again.
    int a = 0;
    // The argument becomes the employee's pensioner flag ("Ja" or "Nein"); the birth date in 2000
    // keeps the employee far from pension age either way.
    explicit CertificateYear(const QString& rentner = "Nein") {
        const int m = addEmployee("Meier Anna", "Frau", QDate(2000, 1, 1), rentner);
        // These columns feed the employee address block and box C, which shows the AHV number.
        execSql("UPDATE MITARBEITER SET MITSTRASSE = 'Hauptgasse', MITSTRASSENR = '3', MITPLZ = '3000', "
                "MITORT = 'Bern', MITAHVNR = '756.1234.5678.97' WHERE MITARBEITER_ID = ?",
                {m});
        a = addEmployment(m, "Monatslohn", "5000");
        // Each pair is a certificate row and its amount. The base 5000.02 is printed rounded, so
        // box 1 gets 5000 + 5000 + 1000 (row 13) = 11'000.00.
        printMonth(a, 1, "5000.02",
                   {{1, "-265"},
                    {4, "-200"},
                    {8, "230"},
                    {13, "1000"},
                    {14, "-50"},
                    {15, "-30"},
                    {16, "-100"},
                    {21, "-20"}});
        printMonth(a, 2, "5000", {{1, "-265"}, {4, "-200"}, {8, "230"}, {19, "80"}});
        // Picks the employment only after both months are printed, so the certificate sees them.
        pick(a);
    }
};

} // namespace

TEST(Certificate, BoxesFromThePrintedPayslips) {
    CertificateYear t;
    fillCertificate();
    EXPECT_EQ(box("CodeA"), "X");
    EXPECT_EQ(box("CodeB"), "");
    EXPECT_EQ(box("AHVNr"), "756.1234.5678.97");
    EXPECT_EQ(box("LohnSumme"), "11'000.00"); // printed (rounded) base pay plus the 13th month
    EXPECT_EQ(box("Familien"), "460.00");
    EXPECT_EQ(box("FamilienText"), " Familienzulagen"); // only row 8: text starts with a blank
    EXPECT_EQ(box("BruttoSumme"), "11'460.00");
    EXPECT_EQ(box("Sozialabzug"), "610.00"); // 265 + 265 + 50 + 30
    EXPECT_EQ(box("BVGAbzug"), "400.00");
    // Net is gross less both deduction boxes: 11'460 − 610 − 400 = 10'450.
    EXPECT_EQ(box("NettoSumme"), "10'450.00");
    EXPECT_EQ(box("Quellensteuer"), "100.00");
    EXPECT_EQ(box("Verpflegung"), "80.00");
    EXPECT_EQ(box("Uebrige"), ""); // a deduction after the net wage is no expense reimbursement
    EXPECT_EQ(box("UebrigeText"), "");
    EXPECT_EQ(box("TGZulage"), "");
    EXPECT_EQ(box("KTGBem"), "");
    // The address block's lines are joined with CR LF.
    EXPECT_EQ(box("MitarbeiterMemo"), "Frau\r\nMeier Anna\r\nHauptgasse 3\r\n3000 Bern");
    EXPECT_EQ(box("FirmenMemoLinks"),
              "Muster Treuhand AG\r\nBahnhofstrasse 12\r\n8001 Zürich\r\n044 123 45 67");
    // Only the company's town is compared, because the date that follows it changes from day to
    // day.
    EXPECT_TRUE(box("OrtDatum").startsWith("Zürich, "));
    EXPECT_EQ(box("Vorgang"), t.env.state().openYear);
    // The period starts on 1 January of the open year when the employee has no entry date in it.
    EXPECT_EQ(box("VonDatum"), "01.01." + t.env.state().openYear);
}

// Each case moves one row to another box and checks only the fields that this move changes. Row 13
// to "None": 11'000 − 1'000 = 10'000 and gross 10'460. Row 15 to box 10.1 moves 30 from 610 to
// 400, so net stays at 10'450.
TEST(Certificate, AssignmentMovesAmountsBetweenBoxes) {
    struct Case {
        int row;
        const char* ziffer;
        std::vector<std::pair<const char*, const char*>> expect;
    };
    const std::vector<Case> cases = {
        {13, "None", {{"LohnSumme", "10'000.00"}, {"BruttoSumme", "10'460.00"}, {"NettoSumme", "9'450.00"}}},
        {14,
         "Ziffer 15.0",
         {{"Sozialabzug", "560.00"}, {"KTGBem", "50.00"}, {"KTGBemText", "Kranken-Taggeld-Abzug"}}},
        {15, "Ziffer 10.1", {{"Sozialabzug", "580.00"}, {"BVGAbzug", "430.00"}, {"NettoSumme", "10'450.00"}}},
        {21, "Ziffer 13.2.3", {{"Uebrige", "-20.00"}, {"UebrigeText", "Sonstige Abzüge"}}},
        {8, "Ziffer 9.0", {{"Familien", ""}, {"BruttoSumme", "11'000.00"}}}, // not a choice of row 8
    };
    CertificateYear t;
    for (const Case& c : cases) {
        t.setZiffer(c.row, c.ziffer);
        fillCertificate();
        for (const auto& [field, value] : c.expect)
            EXPECT_EQ(box(field), QString::fromUtf8(value)) << c.row << " " << c.ziffer << " " << field;
        // Restores the row's standard so the next case starts from the standard assignment and its
        // numbers are not shifted by this one.
        t.setZiffer(c.row, certificateStandard(c.row));
    }
}

TEST(Certificate, TicksAddressesAndTexts) {
    CertificateYear t("Ja");
    // Rows 7 and 8 both with amounts: the two names joined by one blank.
    t.printMonth(t.a, 3, "5000", {{7, "200"}, {8, "100"}, {11, "300"}});
    // A company without telephone shows its mobile number.
    execSql(
        "UPDATE MANDANTTBL SET TELEFON1 = NULL, MOBIL1 = '079 555 66 77', ANSPRECHPARTNER = 'Frau Muster'");
    // The company query is closed so that the changed telephone and contact are read again when
    // the certificate is filled.
    t.env.db().FDMandantQuery->close();
    execSql("UPDATE ANSTELLUNG SET INFO = 'Teilzeit ab März' WHERE ANSTELLUNG_ID = ?", {t.a});
    // Picks again so the new month and the employment's info are part of the certificate.
    t.pick(t.a);
    fillCertificate();
    // A working pensioner gets a salary certificate: box A; B is for pensions, never paid here.
    EXPECT_EQ(box("CodeA"), "X");
    EXPECT_EQ(box("CodeB"), "");
    // Rows 7 and 8 both have amounts, so both names appear.
    EXPECT_EQ(box("FamilienText"), "Kinderzulagen Familienzulagen");
    // Row 11's 300 goes to the daily-allowance box; its text keeps the blanks around the name.
    EXPECT_EQ(box("TGZulageText"), "  Kranken-Taggeld ");
    EXPECT_EQ(box("TGZulage"), "300.00");
    // The contact person follows the company name, and the mobile number takes the missing
    // telephone's place.
    EXPECT_EQ(box("FirmenMemoLinks"),
              "Muster Treuhand AG\r\nFrau Muster\r\nBahnhofstrasse 12\r\n8001 Zürich\r\n079 555 66 77");
    EXPECT_EQ(box("InfoText"), "Teilzeit ab März");

    // An employee with no pensioner flag at all still gets box A.
    execSql("UPDATE MITARBEITER SET MITRENTNER = NULL");
    t.pick(t.a);
    fillCertificate();
    EXPECT_EQ(box("CodeA"), "X");
    EXPECT_EQ(box("CodeB"), "");
}

// A month that was never printed gives 0.00 in boxes 1, 8 and 11 and leaves the deduction boxes
// empty.
TEST(Certificate, NeverPrintedGivesZerosInBoxesOneEightEleven) {
    YearDb t;
    const int a = t.addEmployment(t.addEmployee("Neu Nora"), "Monatslohn", "4000");
    t.addMonth(a, 1, "4000");
    t.pick(a);
    fillCertificate();
    for (const char* f : {"LohnSumme", "BruttoSumme", "NettoSumme"})
        EXPECT_EQ(box(f), "0.00") << f;
    for (const char* f : {"Sozialabzug", "BVGAbzug", "Familien", "Quellensteuer"})
        EXPECT_EQ(box(f), "") << f;
    execSql("UPDATE MITARBEITER SET MITAHVNR = '756.1234.5678.97'");
    // Refreshed so the employment query carries the AHV number set by SQL before the employment is
    // picked again.
    DBModule()->FDAnstellungQuery->refresh();
    t.pick(a);
    const QList<QStringList> csv = parseCsv(computeSalaryCertificate().csv());
    // 25 rows: name and AHV number, the column heading, A, B, C, birth date, E, F and G, then the
    // 15 numbered boxes from 1 to 15.
    ASSERT_EQ(csv.size(), 25);
    // Whose certificate it is comes first.
    EXPECT_EQ(csv[0].join(';'), "Name;Neu Nora");
    EXPECT_EQ(csv[1].join(';'), "AHV-Nr;756.1234.5678.97");
    EXPECT_EQ(csv[2].join(';'), "Ziffer;Betrag;Text");
    EXPECT_EQ(csv[3].join(';'), "A;;X");
    EXPECT_EQ(csv[4].join(';'), "B;;");
    EXPECT_EQ(csv[5].join(';'), "C;;756.1234.5678.97");
    EXPECT_EQ(csv[6].join(';'), "Geburtsdatum;;");
    const QString y = t.env.state().openYear;
    // Without entry or exit dates, E spans the whole open year.
    EXPECT_EQ(csv[7].join(';'), "E;;01.01." + y + "-31.12." + y);
    EXPECT_EQ(csv[8].join(';'), "F;;");
    EXPECT_EQ(csv[9].join(';'), "G;;");
    EXPECT_EQ(csv[10].join(';'), "1;0.00;");
    EXPECT_EQ(csv[15].join(';'), "8;0.00;");
    EXPECT_EQ(csv[16].join(';'), "9;;");
    EXPECT_EQ(csv[24].join(';'), "15;;");
}

// Row 14 goes to box 15, so box 9 is 610 − 50 = 560 and box 11 is 11'460 − 560 − 400 = 10'500. The
// exit on 30 September ends period E there.
TEST(Certificate, CsvAndPdf) {
    CertificateYear t;
    t.setZiffer(14, "Ziffer 15.0");
    execSql(
        "UPDATE MITARBEITER SET MITGEBURTSDATUM = '1975-04-03', MITAUSTRITT = ?, MITGRATISTRANSPORT = 'Ja'",
        {QDate(t.env.state().openYear.toInt(), 9, 30)});
    t.pick(t.a);
    fillCertificate();
    QStringList rows;
    for (const QStringList& r : parseCsv(computeSalaryCertificate().csv()))
        rows << r.join(';');
    // C with AHV number and birth date, E the year employed, F ticked on the employee.
    const QString y = t.env.state().openYear;
    EXPECT_EQ(rows.mid(5, 5), (QStringList{"C;;756.1234.5678.97", "Geburtsdatum;;03.04.1975",
                                           "E;;01.01." + y + "-30.09." + y, "F;;X", "G;;"}));
    // CSV amounts have no thousands separator, unlike the boxes read through box().
    EXPECT_EQ(rows.mid(10), (QStringList{"1;11000.00;", "2.1;;", "2.2;;", "2.3;460.00; Familienzulagen",
                                         "3;;", "8;11460.00;", "9;560.00;", "10.1;400.00;", "11;10500.00;",
                                         "12;100.00;", "13.1.1;80.00;", "13.1.2;;", "13.2.2;;", "13.2.3;;",
                                         "15;50.00;Kranken-Taggeld-Abzug"}));

    QString error;
    // Returns the written file's path, or an empty path with the reason in error; the year is
    // given explicitly, so the file name does not depend on the open year.
    const QString pdf = writeDocumentPdf("Lohnausweis.fr3", certificatePdfName("Meier Anna", "2026"), &error);
    ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
    EXPECT_TRUE(pdf.endsWith("/Meier Anna_Lohnausweis_2026.pdf"));
    // The PDF is created readable and writable by its owner only.
    EXPECT_EQ(fileMode(pdf), 0600);
    const QString text = pdfText(pdf);
    for (const char* re : {"Bruttolohn total / Rente\\s+11'460.00", "Quellensteuerabzug\\s+100.00",
                           "756.1234.5678.97", "Kranken-Taggeld-Abzug\\s+50.00",
                           "Nettolohn / Rente.*10'500.00", "Hauptgasse 3", "Bahnhofstrasse 12"})
        EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf8(re)))) << re << "\n"
                                                                              << text.toStdString();
    // With LP_KEEP_PDF set, the PDF is copied into that folder to be looked at by hand.
    if (qEnvironmentVariableIsSet("LP_KEEP_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("LP_KEEP_PDF") + "/certificate.pdf");
}

TEST(Certificate, WindowStoresChoicesAndResetsToStandard) {
    YearDb t;
    t.pick(t.addEmployment(t.addEmployee("Meier Anna"), "Monatslohn", "5000"));
    TLaVorPrt w;
    // Activating the window loads the stored assignment into one combo box per row.
    w.FormActivate();
    QComboBox* c13 = w.findChild<QComboBox*>("ComboBox13");
    ASSERT_NE(c13, nullptr);
    EXPECT_EQ(c13->currentText(), "Ziffer 1.0");
    EXPECT_EQ(w.findChild<QComboBox*>("ComboBox14")->count(), 3);

    // Typing is swallowed.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(c13, &down);
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_N, Qt::NoModifier, "N");
    QApplication::sendEvent(c13, &letter);
    EXPECT_EQ(c13->currentText(), "Ziffer 1.0");

    // "None" is stored, "keine" is what the clerk reads and picks.
    EXPECT_EQ(c13->itemText(0), "keine");
    c13->setCurrentText("keine");
    // ComboBoxChange stores the chosen row; the shown "keine" is stored as "None".
    w.ComboBoxChange(13);
    w.findChild<QComboBox*>("ComboBox12")->setCurrentText("keine");
    w.ComboBoxChange(12);
    EXPECT_EQ(certificateAssignment()[13], "None");
    // The two chosen and the three deductions after the net wage, whose standard is "None".
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM LAZIFFERN WHERE ZIFFER = 'None'").toInt(), 5);

    // The first confirmation is answered no, so nothing is reset and row 13 stays "None".
    t.env.dialogs().answers = {false};
    w.StandartBitBtnClick();
    EXPECT_EQ(t.env.dialogs().last(), "Alle Ziffern wieder auf den Standard zurücksetzen?");
    EXPECT_EQ(certificateAssignment()[13], "None");
    t.env.dialogs().answers = {true};
    // Answered yes: all 21 rows return to their standards, and the combo boxes show them too.
    w.StandartBitBtnClick();
    const auto a = certificateAssignment();
    for (int n = 1; n <= 21; ++n)
        EXPECT_EQ(a[size_t(n)], certificateStandard(n)) << n;
    EXPECT_EQ(a[12], "Ziffer 3.0");
    EXPECT_EQ(c13->currentText(), "Ziffer 1.0");
    EXPECT_EQ(w.findChild<QComboBox*>("ComboBox12")->currentText(), "Ziffer 3.0");
}

TEST(Certificate, RemarkEditorAndPreview) {
    YearDb t;
    const int a = t.addEmployment(t.addEmployee("Meier Anna"), "Monatslohn", "5000");
    t.printMonth(a, 1, "5000");
    t.pick(a);
    TLaVorPrt w;
    QString heading;
    // The queued script runs when the modal dialog opens; it inspects the editor and returns 0 as
    // the dialog's result.
    t.env.dialogs().modalScripts.push_back([&](QDialog* d) {
        heading = d->findChild<QLabel*>("pInfoEdit")->text();
        EXPECT_TRUE(d->findChild<QPushButton*>("MitInfoBitBtn")->isHidden());
        return 0;
    });
    w.BemBitBtnClick();
    EXPECT_EQ(heading, "Info zu diesem Lohnausweis bearbeiten");

    // The preview proposes the certificate's PDF name and saves the CSV on request.
    const QString csvPath = t.env.dataRoot() + "cert.csv";
    // The save-file dialog answers with csvPath, and the script triggers the preview's CSV save.
    t.env.dialogs().saveFiles = {csvPath};
    t.env.dialogs().modalScripts.push_back([](QDialog* d) {
        d->findChild<QAction*>("CsvSaveAction")->trigger();
        return 0;
    });
    w.LohnausweisBitBtnClick();
    EXPECT_EQ(PrtModule()->frxReport1->exportFileName,
              "Meier Anna_Lohnausweis_" + t.env.state().openYear + ".pdf");
    EXPECT_EQ(fileMode(csvPath), 0600);
    // Box 1 holds the printed 5000.00, and CSV lines end with CR LF.
    EXPECT_TRUE(readAll(csvPath).contains("1;5000.00;\r\n"));
}

namespace {

// The certificate of a month with withholding tax and the three deductions after the net wage.
struct WithheldYear : YearDb {
    int a = 0;
    // Row 16 carries withholding tax; rows 17, 20 and 21 are the deductions after the net wage.
    WithheldYear() {
        const int m = addEmployee("Keller Jan");
        execSql("UPDATE MITARBEITER SET MITGEBURTSDATUM = '1980-05-01' WHERE MITARBEITER_ID = ?", {m});
        a = addEmployment(m, "Monatslohn", "5000");
        printMonth(a, 1, "5000", {{1, "-265"}, {16, "-300"}, {17, "-15.50"}, {20, "-5"}, {21, "-5"}});
        pick(a);
    }
};

// Joins each parsed CSV row with ";" so rows compare as plain strings.
QStringList csvLines(const QByteArray& csv) {
    QStringList rows;
    for (const QStringList& r : parseCsv(csv))
        rows << r.join(';');
    return rows;
}

std::string yearFindings() {
    // Sets every month in the database, not only this employee's, to status '0'.
    execSql("UPDATE BASIS SET STATUS = '0'"); // closed months: only the certificate findings remain
    QString text;
    QTextStream out(&text);
    printYearDocuments(out);
    out.flush();
    // Keeps only the "Hinweis:" lines of the year documents' output.
    return text.split('\n', Qt::SkipEmptyParts).filter("Hinweis:").join('\n').toStdString();
}

} // namespace

TEST(Certificate, WithholdingTaxPositiveAndDeductionsOffBox13) {
    WithheldYear t;
    fillCertificate();
    // Box 12 shows the withholding tax positive; box 11 is 5'000 − 265 = 4'735, since neither the
    // tax nor the deductions after the net wage lower it.
    const QStringList expected{"1;5000.00;", "2.1;;",     "2.2;;",    "2.3;;",       "3;;",
                               "8;5000.00;", "9;265.00;", "10.1;;",   "11;4735.00;", "12;300.00;",
                               "13.1.1;;",   "13.1.2;;",  "13.2.2;;", "13.2.3;;",    "15;;"};
    EXPECT_EQ(csvLines(computeSalaryCertificate().csv()).mid(10), expected);

    QString error;
    const QString pdf = writeDocumentPdf("Lohnausweis.fr3", certificatePdfName("Keller Jan", "2026"), &error);
    ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QRegularExpression("Quellensteuerabzug\\s+300.00"))) << text.toStdString();
    // Neither a negative withholding tax nor the deductions of rows 17, 20 and 21 (15.50 + 5 =
    // 20.50, and 5) appear in the PDF.
    for (const char* absent : {"-300.00", "-20.50", "-5.00", "Berufsbeitrag", "Sonstige Abzüge"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent << "\n" << text.toStdString();

    // The window's preview saves the same CSV.
    const QString csvPath = t.env.dataRoot() + "window.csv";
    t.env.dialogs().saveFiles = {csvPath};
    t.env.dialogs().modalScripts.push_back([](QDialog* d) {
        d->findChild<QAction*>("CsvSaveAction")->trigger();
        return 0;
    });
    TLaVorPrt w;
    w.LohnausweisBitBtnClick();
    EXPECT_EQ(csvLines(readAll(csvPath).toUtf8()).mid(10), expected);
    EXPECT_EQ(yearFindings(), "Hinweis: keine Abweichungen");

    // A clerk who puts the deductions back into box 13 gets a negative box 13, and the year check says so.
    t.setZiffer(17, "Ziffer 13.1.2");
    t.setZiffer(20, "Ziffer 13.1.2");
    t.setZiffer(21, "Ziffer 13.2.3");
    t.pick(t.a);
    fillCertificate();
    EXPECT_EQ(box("Beitrag"), "-20.50");
    EXPECT_EQ(box("Uebrige"), "-5.00");
    EXPECT_EQ(yearFindings(),
              "Hinweis: Keller Jan: Lohnausweis Ziffer 13 ergibt -25.50 – ein Abzug ist einer "
              "Spesen-Ziffer zugeordnet");
    // Reimbursed expenses that outweigh the deduction leave box 13 positive: no finding.
    t.printMonth(t.a, 2, "5000", {{1, "-265"}, {19, "120"}});
    t.setZiffer(20, "None");
    t.setZiffer(21, "None");
    t.pick(t.a);
    EXPECT_EQ(yearFindings(), "Hinweis: keine Abweichungen");
}

TEST(Certificate, WindowWarnsWhenADeductionGoesIntoBox13) {
    YearDb t;
    t.pick(t.addEmployment(t.addEmployee("Meier Anna"), "Monatslohn", "5000"));
    TLaVorPrt w;
    w.FormActivate();
    // Rows 17, 20 and 21 start at "None", shown as "keine".
    for (int n : {17, 20, 21})
        EXPECT_EQ(w.findChild<QComboBox*>(QString("ComboBox%1").arg(n))->currentText(), "keine") << n;

    struct Case {
        int row;
        const char* ziffer;
        bool warns;
    };
    for (const Case& c :
         {Case{17, "Ziffer 13.1.2", true}, Case{21, "Ziffer 13.2.3", true}, Case{19, "Ziffer 13.1.1", false},
          Case{16, "Ziffer 12.0", false}, Case{17, "None", false}}) {
        t.env.dialogs().clear();
        auto* combo = w.findChild<QComboBox*>(QString("ComboBox%1").arg(c.row));
        // Each item carries its stored value as data, so the case looks it up by data rather than
        // by shown text.
        combo->setCurrentIndex(combo->findData(QString::fromLatin1(c.ziffer)));
        w.ComboBoxChange(c.row);
        EXPECT_EQ(certificateAssignment()[size_t(c.row)], c.ziffer) << c.row;
        // Only a deduction row moved into a box 13 number warns; expenses into 13.1.1, the tax
        // into 12.0 and a move back to "None" stay silent.
        EXPECT_EQ(!t.env.dialogs().messages.empty(), c.warns) << c.row << " " << c.ziffer;
        if (c.warns) {
            EXPECT_EQ(t.env.dialogs().messages.front().kind, Message::Warning);
        }
    }
}

TEST(Certificate, UpgradeTakesDeductionsOffBox13UnlessTheClerkChose) {
    YearDb t;
    // A database with the former standard: rows 17 and 21 as seeded then, row 20 with a clerk's own value.
    const auto setRow = [&](int row, const char* ziffer, const char* standard) {
        t.setZiffer(row, ziffer);
        execSql(QString("UPDATE LAZIFFERN SET TMPZIFFER = ? WHERE LAZIFFERN_ID = (SELECT LAZIFFERN_ID FROM "
                        "LAZIFFERN ORDER BY LAZIFFERN_ID ROWS %1 TO %1)")
                    .arg(row),
                {QString::fromLatin1(standard)});
    };
    // Rows 17 and 21 still hold their recorded standard, while row 20 holds a value other than its
    // recorded one.
    setRow(17, "Ziffer 13.1.2", "Ziffer 13.1.2");
    setRow(20, "Ziffer 13.2.3", "Ziffer 13.1.2");
    setRow(21, "Ziffer 13.2.3", "Ziffer 13.2.3");
    t.setZiffer(13, "None");
    // Without this table, the next start treats the database as one from before numbered layouts.
    execSql("DROP TABLE SCHEMAVERSION"); // a database from before numbered layouts
    const auto restart = [&] {
        t.env.db().disconnect();
        // Opens the database afresh through TDatenbank and brings it up, as a program start does.
        TDatenbank d(&t.env.db());
        d.FirebirdAbfragen();
        d.bringUp();
    };
    const auto row = [](const char* column, int n) {
        return scalarSql(
                   QString("SELECT %1 FROM LAZIFFERN ORDER BY LAZIFFERN_ID ROWS %2 TO %2").arg(column).arg(n))
            .toString();
    };
    restart();
    // Rows that still held their recorded standard move to "None"; row 20 keeps the clerk's value;
    // every recorded standard becomes "None".
    EXPECT_EQ(row("ZIFFER", 17), "None");
    EXPECT_EQ(row("ZIFFER", 20), "Ziffer 13.2.3");
    EXPECT_EQ(row("ZIFFER", 21), "None");
    for (int n : {17, 20, 21})
        EXPECT_EQ(row("TMPZIFFER", n), "None") << n;
    EXPECT_EQ(row("ZIFFER", 13), "None");
    EXPECT_EQ(row("ZIFFER", 16), "Ziffer 12.0");

    // A choice made after the upgrade survives the next start.
    t.setZiffer(17, "Ziffer 13.1.2");
    restart();
    EXPECT_EQ(row("ZIFFER", 17), "Ziffer 13.1.2");
    EXPECT_EQ(row("TMPZIFFER", 17), "None");
}
