// The payroll window's print tab: logo files and the active choice, the supplements switch, the
// payslip buttons with their guards and the PDF they write.

#include "PayslipFixture.h"
#include "ReportPdfTools.h"
#include "TestFiles.h"
#include "app/Launchers.h"
#include "app/RunLanguage.h"
#include "core/CsvWords.h"
#include "documents/PayslipPrint.h"
#include "documents/PrintModule.h"
#include "documents/Register.h"
#include "documents/uDruckPanel.h"
#include "payroll/ReportRecordSets.h"
#include "payroll/uLohnDetailForm.h"
#include "payroll/uLohnForm.h"
#include "widgets/DataWidgets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace lp;
using namespace lp::test;

namespace {

// Exact text shown when a chosen JPEG is activated or printed before it is saved.
const QString kJpgUnsaved =
    QStringLiteral("Die JPEG-Grafikdatei (*.jpeg) ist nicht gespeichert, Speichern oder Abbrechen!");
// Same rule for an unsaved SVG.
const QString kSvgUnsaved =
    QStringLiteral("Die Scalable Vector Graphics (*.svg) ist nicht gespeichert, Speichern oder Abbrechen!");

// A failed open ends only this helper, not the calling test.
void writeBytes(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// Fills the company settings through the PayslipDb constructor; the PDF test looks for this
// company name in the output.
struct PrintTabDb : PayslipDb {
    PrintTabDb()
        : PayslipDb({{QStringLiteral("FIRMENBEZEICHNUNG"), QStringLiteral("Beispiel Garage GmbH")},
                     {QStringLiteral("NAME1"), QStringLiteral("Beispiel Garage GmbH")},
                     {QStringLiteral("PLZ"), QStringLiteral("3011")},
                     {QStringLiteral("ORT"), QStringLiteral("Bern")},
                     {QStringLiteral("TELEFON1"), QStringLiteral("031 000 00 00")}}) {}
    QString root() { return env.dataRoot(); }
    // Image.txt holds the logo choice on its first line; other lines are kept as written.
    QString imageTxt() { return QString::fromUtf8(test::readFile(root() + QStringLiteral("Image.txt"))); }
    // The preview is closed at once; the closing question is answered No.
    void expectPreview() {
        env.dialogs().answers = {false};
        env.dialogs().modalScripts.push_back([](QDialog*) { return 0; });
    }
};

} // namespace

// Covers the copying of the delivered logos, the save-before-use rule, refusal of broken SVGs,
// keeping hand-written lines of Image.txt, and "Kein Bild".
TEST(PrintTab, LogoFilesChoiceAndImageTxt) {
    PrintTabDb t;
    const QString root = t.root(), prog = t.env.programDir();
    // A clean data root is required, so the copies checked below come from the panel.
    for (const char* f : {"Logo.jpg", "Logo.svg", "LogoLeer.jpg", "Image.txt"})
        ASSERT_FALSE(QFile::exists(root + QLatin1String(f)));

    // First start: the delivered logos are copied and both pictures show; no logo active yet.
    auto panel = std::make_unique<TZuschlagPrtPanel>();
    for (const char* f : {"Logo.jpg", "Logo.svg", "LogoLeer.jpg"})
        EXPECT_EQ(test::readFile(root + QLatin1String(f)), test::readFile(prog + QLatin1String(f))) << f;
    EXPECT_FALSE(panel->LogoImage1->pixmap().isNull());
    EXPECT_TRUE(panel->SVGImage1->renderer()->isValid());
    // With no Image.txt, the label shows that no logo is active.
    panel->FormActivate();
    EXPECT_EQ(panel->pAktivLogo->text(), QStringLiteral("Nicht aktiviert!"));

    // A chosen JPEG cannot be activated (nor printed with logo) before it is saved.
    QImage red(120, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString chosenJpg = root + QStringLiteral("rot.jpeg");
    ASSERT_TRUE(red.save(chosenJpg, "JPG"));
    t.env.dialogs().openFiles = {chosenJpg};
    panel->JpgDurchsuchenBitBtn->click();
    // Choosing a file only marks the JPEG as unsaved; nothing is copied yet.
    EXPECT_EQ(panel->jpegUnsaved, 1);
    panel->JpgAktivierenBitBtn->click();
    EXPECT_EQ(t.env.dialogs().last(), kJpgUnsaved);
    // The refused activation did not create Image.txt.
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("Image.txt")));
    panel->LogoPrtBitBtn->click();
    EXPECT_EQ(t.env.dialogs().last(), kJpgUnsaved);
    panel->JpgSpeichernBitBtn->click();
    EXPECT_EQ(panel->jpegUnsaved, 0);
    // Saving copies the chosen picture over Logo.jpg in the data root.
    EXPECT_EQ(panel->jpegPath, root + QStringLiteral("Logo.jpg"));
    EXPECT_EQ(test::readFile(root + QStringLiteral("Logo.jpg")), test::readFile(chosenJpg));
    panel->JpgAktivierenBitBtn->click();
    // The first line "1" stands for the JPEG choice, which activeLogoChoice then returns.
    EXPECT_EQ(t.imageTxt(), QStringLiteral("1\n"));
    EXPECT_EQ(panel->pAktivLogo->text(), QStringLiteral("Aktiviertes Logo = JPG Grafik"));
    EXPECT_EQ(activeLogoChoice(), QStringLiteral("1"));

    // A later window reads Image.txt; activating the vector logo keeps its other lines.
    writeBytes(root + QStringLiteral("Image.txt"), "1\nvon Hand\n");
    // A new panel must neither overwrite the saved Logo.jpg nor ignore the existing Image.txt.
    panel = std::make_unique<TZuschlagPrtPanel>();
    panel->FormActivate();
    EXPECT_EQ(panel->pAktivLogo->text(), QStringLiteral("Aktiviertes Logo = JPG Grafik"));
    EXPECT_EQ(test::readFile(root + QStringLiteral("Logo.jpg")), test::readFile(chosenJpg))
        << "an existing logo stays";

    // A file that is no picture is refused; a chosen SVG blocks until saved or cancelled.
    const QString noSvg = root + QStringLiteral("kaputt.svg"), otherSvg = root + QStringLiteral("neu.svg");
    writeBytes(noSvg, "<svg nicht zu");
    writeBytes(otherSvg, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                         "<rect width=\"10\" height=\"10\" fill=\"#000\"/></svg>");
    // One entry is used per browse click: first the broken file, then the valid one.
    t.env.dialogs().openFiles = {noSvg, otherSvg};
    panel->SvgDurchsuchenBitBtn->click();
    // The broken SVG is refused with a message naming it, and the unsaved counter stays 0.
    EXPECT_EQ(panel->svgUnsaved, 0);
    EXPECT_TRUE(t.env.dialogs().last().contains(QStringLiteral("kaputt.svg")));
    panel->SvgDurchsuchenBitBtn->click();
    EXPECT_EQ(panel->svgUnsaved, 1);
    panel->SvgAktivierenBitBtn->click();
    EXPECT_EQ(t.env.dialogs().last(), kSvgUnsaved);
    panel->LogoPrtBitBtn->click();
    EXPECT_EQ(t.env.dialogs().last(), kSvgUnsaved);
    // Cancelling reloads the saved Logo.svg, which is still the delivered copy.
    panel->SvgAbbrechenBitBtn->click();
    EXPECT_EQ(panel->svgUnsaved, 0);
    EXPECT_EQ(panel->svgData, test::readFile(prog + QStringLiteral("Logo.svg")))
        << "cancel reloads the saved logo";
    panel->SvgAktivierenBitBtn->click();
    // Only the first line changes to "2"; the hand-written line survives.
    EXPECT_EQ(t.imageTxt(), QStringLiteral("2\nvon Hand\n"));
    EXPECT_EQ(panel->pAktivLogo->text(), QStringLiteral("Aktiviertes Logo = Vektor Grafik"));
    EXPECT_EQ(activeLogoChoice(), QStringLiteral("2"));

    // "Kein Bild": the empty picture replaces Logo.jpg and the JPEG choice is active; a chosen and
    // saved picture brings a real logo back.
    panel->KeinBildBitBtn->click();
    EXPECT_EQ(test::readFile(root + QStringLiteral("Logo.jpg")),
              test::readFile(prog + QStringLiteral("LogoLeer.jpg")));
    EXPECT_EQ(t.imageTxt(), QStringLiteral("1\nvon Hand\n"));
    EXPECT_EQ(panel->pAktivLogo->text(), QStringLiteral("JPG Grafik"));
    EXPECT_EQ(panel->jpegUnsaved, 0);
    t.env.dialogs().openFiles = {chosenJpg};
    panel->JpgDurchsuchenBitBtn->click();
    panel->JpgSpeichernBitBtn->click();
    EXPECT_EQ(test::readFile(root + QStringLiteral("Logo.jpg")), test::readFile(chosenJpg));
}

// Drives the print tab inside the real payroll window: disabled without a month, refused without
// an employee bound, blocked by an unsaved logo, and writing the PDF once everything is in place.
TEST(PrintTab, ButtonsInThePayrollWindowWritePdf) {
    PrintTabDb t;
    const int m = t.addEmployee(QStringLiteral("Gerber Lea"), QStringLiteral("Frau"));
    const int a = t.addEmployment(m, QStringLiteral("Monatslohn"), "5000");
    const int b = t.addMonth(a, 3, "5000");
    t.addLine(b, 1, "5.3", "-265.00");

    // The payroll window asks the launcher for its print tab content.
    registerDocuments();
    TLohnDetailForm w;
    launchers().createPrintPanel = nullptr;
    auto* panel = w.pZuschlagPrt->findChild<TZuschlagPrtPanel*>();
    ASSERT_NE(panel, nullptr);
    w.show();

    // No month chosen: the panel is disabled. Rows positioned behind the window's back, but no
    // employee open in it: the handler refuses.
    EXPECT_FALSE(panel->StandardBitBtn->isEnabled());
    t.select(a, b);
    panel->StandardBitBtnClick();
    EXPECT_EQ(t.env.dialogs().last(),
              QStringLiteral("Bitte die Lohnverwaltung öffnen und den gewünschten Lohnempfänger auswählen!"));

    {
        TLohnForm overview;
        overview.show();
        ASSERT_TRUE(t.env.db().FDAnstellungQuery->locate(QStringLiteral("ANSTELLUNG_ID"), a));
        overview.UebernehmenBitBtnClick();
    }
    ASSERT_TRUE(w.bound());
    ASSERT_TRUE(t.env.db().FDLohnBasisQuery->locate(QStringLiteral("BASIS_ID"), b));
    // Selecting the month enables the print tab.
    w.BasisGridCellClick();
    ASSERT_TRUE(w.pZuschlagPrt->isEnabled());
    // Switches to the page holding the panel, which the visibility assertion confirms.
    w.pages->setCurrentIndex(3);
    ASSERT_TRUE(panel->isVisible());
    if (qEnvironmentVariableIsSet("LP_KEEP_SHOT")) // for looking at the layout
        w.grab().save(qEnvironmentVariable("LP_KEEP_SHOT"));
    // The month as two digits, as used in the PDF name.
    EXPECT_EQ(panel->sMonat, QStringLiteral("03"));
    EXPECT_EQ(
        panel->PDFMemo->toPlainText(),
        QStringLiteral("Bei der Druck-Vorschau wird automatisch eine Kopie als PDF-Datei im Verzeichnis:\n") +
            t.pdfDir() + QStringLiteral(" gespeichert!"));

    // An unsaved vector picture blocks the logo button only; nothing is written.
    writeBytes(t.root() + QStringLiteral("x.svg"), "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    t.env.dialogs().openFiles = {t.root() + QStringLiteral("x.svg")};
    panel->SvgDurchsuchenBitBtn->click();
    ASSERT_EQ(panel->svgUnsaved, 1);
    panel->LogoPrtBitBtn->click();
    EXPECT_EQ(t.env.dialogs().last(), kSvgUnsaved);
    // The blocked click stored no snapshot rows.
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT COUNT(*) FROM BASISDETAIL WHERE BASISID = ?"), {b}).toInt(),
              0);

    // The file name is the employee name, "_Lohn_", the open year and the month.
    const QString pdf =
        QDir(t.pdfDir()).filePath(QStringLiteral("Gerber Lea_Lohn_%1-03.pdf").arg(t.env.state().openYear));
    // Removed first so that its existence proves this click wrote it.
    QFile::remove(pdf);
    t.expectPreview();
    panel->StandardBitBtn->click();
    ASSERT_TRUE(QFile::exists(pdf)) << t.env.dialogs().texts().join(QLatin1Char('|')).toStdString();
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Lohnabrechnung MÄRZ"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Gerber Lea")));
    EXPECT_TRUE(text.contains(QStringLiteral("Beispiel Garage GmbH")));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Monatslohn\\s+5'000.00"))));
    EXPECT_TRUE(t.env.dialogs().saw(QStringLiteral("Diese Lohnabrechnung wird abgeschlossen, fortfahren?")));
    // The print stored the snapshot rows for the month.
    EXPECT_GT(scalarSql(QStringLiteral("SELECT COUNT(*) FROM BASISDETAIL WHERE BASISID = ?"), {b}).toInt(),
              0);
}

// The stored supplements switch decides whether the payslip lists the base rate with its
// supplements or a single hours line, and the hours line follows the language while the CSV keeps
// German.
TEST(PrintTab, SupplementsSwitchDecidesTheHourLines) {
    PrintTabDb t;
    const int a =
        t.addEmployment(t.addEmployee(QStringLiteral("Roth Beat")), QStringLiteral("Stundenlohn"), "0", "30");
    const int b = t.addMonth(a, 5, "1200", QStringLiteral("Stundenlohn"));
    execSql(QStringLiteral("UPDATE BASIS SET GRUNDLOHN = 30, STDZUSCHLAGSUMME = 30 WHERE BASIS_ID = ?"), {b});
    // 40 hours at 30 give the 1200 wage of the month.
    execSql(QStringLiteral("INSERT INTO STUNDEN (BASISID, ANSTELLUNGID, MONATSCODE, STUNDEN, LOHN, DATUM) "
                           "VALUES (?, ?, 5, 40, 1200, ?)"),
            {b, a, QDate::currentDate()});
    // 8.33 percent of a base of 30 gives 2.50.
    execSql(QStringLiteral("INSERT INTO LOHNZUSCHLAG (BASISID, DATUM, LOHNZULAGE, PROZENT, GRUNDLOHN, "
                           "LOHNZULAGSUMME) VALUES (?, ?, ?, 8.33, 30, 2.50)"),
            {b, QDate::currentDate(), QStringLiteral("Ferienentschädigung")});
    t.select(a, b);
    TZuschlagPrtPanel panel;
    // The switch starts unchecked.
    EXPECT_FALSE(panel.DBCheckBox1->isChecked());
    const QString pdf =
        QDir(t.pdfDir()).filePath(QStringLiteral("Roth Beat_Lohn_%1-05.pdf").arg(t.env.state().openYear));
    const auto stored = [&] {
        return scalarSql(QStringLiteral("SELECT STDZULAGEN FROM BASIS WHERE BASIS_ID = ?"), {b}).toString();
    };

    // Leaving the switch stores it; the payslip then lists base rate and supplements.
    panel.DBCheckBox1->setChecked(true);
    // A focus-out event runs the exit handler, which stores the switch as "Wahr".
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(panel.DBCheckBox1, &out);
    EXPECT_EQ(stored(), QStringLiteral("Wahr"));
    t.expectPreview();
    panel.StandardBitBtnClick();
    QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Grundlage/Stundenansatz"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Ferienentschädigung")));

    panel.DBCheckBox1->setChecked(false);
    // Calling the exit handler directly stores "Falsch" in the same way.
    panel.DBCheckBox1Exit();
    EXPECT_EQ(stored(), QStringLiteral("Falsch"));
    t.expectPreview();
    panel.StandardBitBtnClick();
    text = pdfText(pdf);
    // Unchecked, the payslip shows the hours line and drops the supplement.
    EXPECT_TRUE(text.contains(QStringLiteral("40.00 Stunden à"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Ferienentschädigung")));

    // A French payslip reads the hours line in French; its CSV keeps the German line.
    ASSERT_TRUE(installTranslations(Language::French, t.env.programDir()));
    t.expectPreview();
    panel.StandardBitBtnClick();
    text = pdfText(pdf);
    // Back to German right after reading the PDF, so the rest of the test runs in German.
    installTranslations(Language::German, t.env.programDir());
    EXPECT_TRUE(text.contains(QStringLiteral("40.00 heures à"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Stunden à")));
    QString csvLine;
    MemDataset* body = t.cds.cdsRumpf;
    const int field = body->fieldIndex(QStringLiteral("TextLeistung"));
    // Finds the body row whose shown text is French and asks csvText what the CSV writes for it.
    for (int r = 0; r < body->recordCount(); ++r)
        if (const QString shown = body->valueAt(r, field).toString();
            shown.contains(QStringLiteral("heures à")))
            csvLine = csvText(body, QStringLiteral("TextLeistung"), shown);
    // The CSV field keeps the German hours line.
    EXPECT_TRUE(csvLine.startsWith(QStringLiteral("40.00 Stunden à "))) << csvLine.toStdString();
}
