// Payslips: sections and totals, snapshot, PDF copy, closing the month, logo variants, batch.

#include "PayslipFixture.h"
#include "ReportPdfTools.h"
#include "documents/PayslipPrint.h"
#include "documents/PrintModule.h"
#include "documents/uDruckPanel.h"
#include "payroll/ReportRecordSets.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace lp;
using namespace lp::test;

namespace {

// Display text of one field in the current record of the header set of CDSModule().
QString kopf(const char* field) {
    return CDSModule()->cdsKopf->fieldByName(QString::fromLatin1(field)).displayText();
}

// Collects one field's display text from every record, looking the column up by name through
// fieldIndex.
QStringList column(MemDataset* set, const char* field) {
    QStringList out;
    for (int r = 0; r < set->recordCount(); ++r)
        out << set->displayTextAt(r, set->fieldIndex(QString::fromLatin1(field)));
    return out;
}

} // namespace

// addMonth(a, 3, …) is March, so the slip shows "MÄRZ" and the file ends in -03. Amounts are
// rounded to 0.05 when printed, and the totals are built from the stored lines.
TEST(ReportPayslip, SectionsRoundingTotalsSnapshotAndPdf) {
    PayslipDb t;
    const int m = t.addEmployee(QStringLiteral("Meier Anna"));
    const int a = t.addEmployment(m, QStringLiteral("Monatslohn"), "4321.23");
    const int b = t.addMonth(a, 3, "4321.23");
    // The two bases are written straight into BASIS and print rounded. 5432.12 becomes 5'432.10
    // and 5000.03 becomes 5'000.05.
    execSql(QStringLiteral("UPDATE BASIS SET AHVBASIS = ?, UVGBASIS = ? WHERE BASIS_ID = ?"),
            {dec("5432.12").toVariant(), dec("5000.03").toVariant(), b});
    t.addLine(b, 6, "0", "200");       // section 1, fixed amount
    t.addLine(b, 1, "5.3", "-287.90"); // AHV on the AHV base
    t.addLine(b, 3, "1.2", "-60.00");  // NBUV on the UVG base
    t.addLine(b, 16, "0", "-100");     // after net
    t.select(a, b);
    // The stored amounts stay as written: no recomputation here.
    t.env.dialogs().answers = {false};
    t.env.dialogs().modalScripts.push_back([](QDialog*) { return 0; });
    PayslipResult r = printPayslipWithPreview({});
    ASSERT_TRUE(r.printed) << r.failureLine.toStdString();
    ASSERT_TRUE(r.pdfWritten) << r.failureLine.toStdString();

    TCDSModule* cds = CDSModule();
    EXPECT_EQ(column(cds->cdsRumpf, "PosSumme").first(), QStringLiteral("4'321.25"));
    // Record 1 is the fixed 200 line; its rate of 0 prints as an empty text rather than 0.000%.
    EXPECT_EQ(column(cds->cdsRumpf, "PosRabatt").at(1), QString()) << "fixed amount: no rate";
    EXPECT_EQ(column(cds->cdsRumpf, "Einheitspreis").at(1), QString());
    EXPECT_EQ(column(cds->LohnAbzugDataSet1, "Einheitspreis"), (QStringList{"5'432.10", "5'000.05"}));
    EXPECT_EQ(column(cds->LohnAbzugDataSet1, "PosRabatt"), (QStringList{"5.300%", "1.200%"}));
    EXPECT_EQ(kopf("BruttoSumme"), QStringLiteral("4'521.25")); // 4321.23 to 0.05, plus 200
    // -287.90 + -60.00 = -347.90, the sum of the two deduction lines.
    EXPECT_EQ(kopf("Sozialabzug"), QStringLiteral("-347.90"));
    // 4521.25 − 347.90 = 4173.35.
    EXPECT_EQ(kopf("NettoSumme"), QStringLiteral("4'173.35"));
    // The car's private share is wage in kind: taken off again after the net, not paid out.
    EXPECT_EQ(column(cds->LohnAbzugDataSet2, "TextLeistung").last(),
              QStringLiteral("Naturalleistung: Privatanteil Fahrzeug"));
    EXPECT_EQ(column(cds->LohnAbzugDataSet2, "PosSumme").last(), QStringLiteral("-200.00"));
    // The net of 4173.35, minus the -100 line after the net, minus the -200 wage in kind, gives
    // 3873.35.
    EXPECT_EQ(kopf("ZahlSumme"), QStringLiteral("3'873.35"));
    EXPECT_EQ(kopf("BankMemo"), QStringLiteral("Barzahlung oder keine Angaben!"));
    EXPECT_EQ(t.basis(b, QStringLiteral("BRUTTOSUMME")), dec("4521.25"));
    EXPECT_EQ(t.basis(b, QStringLiteral("AUSSUMME")), dec("3873.35"));
    // The printed lines are stored as snapshot rows in BASISDETAIL. The base pay is held under
    // LOHNARTIKELID 0, already rounded to 4321.25.
    EXPECT_EQ(t.snapshotRows(b), 6);
    EXPECT_EQ(
        Decimal::fromVariant(scalarSql(
            QStringLiteral("SELECT BETRAG FROM BASISDETAIL WHERE BASISID = ? AND LOHNARTIKELID = 0"), {b})),
        dec("4321.25")); // the base pay as printed

    // The file name is the employee name, "_Lohn_", the open year and the two-digit month, inside
    // the PDF folder.
    const QString expected =
        QDir(t.pdfDir()).filePath(QStringLiteral("Meier Anna_Lohn_%1-03.pdf").arg(t.env.state().openYear));
    EXPECT_EQ(r.pdfPath, expected);
    // Set LP_KEEP_PDF to a path to keep a copy of the slip.
    if (qEnvironmentVariableIsSet("LP_KEEP_PDF")) // for looking at the layout
        QFile::copy(expected, qEnvironmentVariable("LP_KEEP_PDF"));
    const QString text = pdfText(expected);
    EXPECT_TRUE(text.contains(QStringLiteral("Lohnabrechnung MÄRZ"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Monatslohn\\s+4'321.25"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("5.300%\\s+5'432.10\\s+-287.90"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Auszahlung\\s+3'873.35"))));
    // The employee id is padded to five digits after "M", so an id of 42 prints as M00042.
    EXPECT_TRUE(text.contains(QStringLiteral("M%1").arg(m, 5, 10, QLatin1Char('0'))));

    // Closed with No: still open, payout unset; printing again leaves one snapshot.
    EXPECT_TRUE(t.env.dialogs().saw(QStringLiteral("Diese Lohnabrechnung wird abgeschlossen, fortfahren?")));
    // STATUS "1" marks the month as still open after the No answer.
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT STATUS FROM BASIS WHERE BASIS_ID = ?"), {b}).toString(), "1");
    // Deleting the PDF makes the second run prove that it writes the file again.
    QFile::remove(expected);
    // Answering Yes closes the month. STATUS turns "0", MRZ is set to 0 and MRZSUMME takes the
    // payout. The snapshot still has 6 rows, so printing again replaces rows instead of adding to
    // them.
    t.env.dialogs().answers = {true};
    t.env.dialogs().modalScripts.push_back([](QDialog*) { return 0; });
    r = printPayslipWithPreview({});
    EXPECT_TRUE(r.pdfWritten);
    EXPECT_EQ(t.snapshotRows(b), 6);
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT STATUS FROM BASIS WHERE BASIS_ID = ?"), {b}).toString(), "0");
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT MRZ FROM ANSTELLUNG WHERE ANSTELLUNG_ID = ?"), {a}).toInt(),
              0);
    EXPECT_EQ(Decimal::fromVariant(
                  scalarSql(QStringLiteral("SELECT MRZSUMME FROM ANSTELLUNG WHERE ANSTELLUNG_ID = ?"), {a})),
              dec("3873.35"));

    // A closed month reprints without the question.
    t.env.dialogs().clear();
    t.env.dialogs().modalScripts.push_back([](QDialog*) { return 0; });
    r = printPayslipWithPreview({});
    EXPECT_TRUE(r.pdfWritten);
    EXPECT_TRUE(t.env.dialogs().messages.empty());
}

// The employee name tries to climb out of the PDF folder. The 1400 given to addEmployee reappears
// as the -1'400.00 base of the first deduction line. The month is a correction month whose lines
// print exactly as stored.
TEST(ReportPayslip, GuardsPensionerCorrectionMonthAndUnsafeName) {
    PayslipDb t;
    const int m = t.addEmployee(QStringLiteral("../../etc/Huber"), QStringLiteral("Frau"), QDate(2000, 1, 1),
                                QStringLiteral("Ja"), "1400");
    const int a = t.addEmployment(m, QStringLiteral("Monatslohn"), "3000");
    const int b = t.addMonth(a, 1, "3000", QStringLiteral("Monatslohn"), QStringLiteral("Ja"));
    // With a -500 AHV base, the stored +26.50 line goes through unchanged, so the social deduction
    // comes out positive.
    execSql(QStringLiteral("UPDATE BASIS SET AHVBASIS = ? WHERE BASIS_ID = ?"), {dec("-500").toVariant(), b});
    t.addLine(b, 6, "0", "200");
    t.addLine(b, 1, "5.3", "26.50");
    t.select(a, b);

    // A logo request while the JPEG is unsaved is refused before anything prints.
    PayslipRequest logo;
    logo.withLogo = true;
    logo.jpegUnsaved = true;
    EXPECT_FALSE(printPayslipWithPreview(logo).printed);
    EXPECT_EQ(
        t.env.dialogs().last(),
        QStringLiteral("Die JPEG-Grafikdatei (*.jpeg) ist nicht gespeichert, Speichern oder Abbrechen!"));
    // With no employee open, printing stops with a request to open the payroll first.
    PayslipRequest closed;
    closed.employeeOpen = false;
    printPayslipWithPreview(closed);
    EXPECT_EQ(t.env.dialogs().last(),
              QStringLiteral("Bitte die Lohnverwaltung öffnen und den gewünschten Lohnempfänger auswählen!"));
    // The client query is closed so the next print reads the changed row. A missing company phone
    // stops printing before any snapshot is stored.
    execSql(QStringLiteral("UPDATE MANDANTTBL SET TELEFON1 = NULL"));
    t.env.db().FDMandantQuery->close();
    printPayslipWithPreview({});
    EXPECT_EQ(t.env.dialogs().last(),
              QStringLiteral("Telefon der Firma hat noch keinen Eintrag, bitte zuerst ergänzen!"));
    EXPECT_EQ(t.snapshotRows(b), 0);
    execSql(QStringLiteral("UPDATE MANDANTTBL SET TELEFON1 = '044'"));
    t.env.db().FDMandantQuery->close();

    t.env.dialogs().answers = {false};
    t.env.dialogs().modalScripts.push_back([](QDialog*) { return 0; });
    const PayslipResult r = printPayslipWithPreview({});
    ASSERT_TRUE(r.pdfWritten) << r.failureLine.toStdString();
    TCDSModule* cds = CDSModule();
    EXPECT_EQ(column(cds->LohnAbzugDataSet1, "TextLeistung").first(),
              QStringLiteral("AHV/ALV/UVG Rentner-Freibetrag"));
    EXPECT_EQ(column(cds->LohnAbzugDataSet1, "Einheitspreis").first(), QStringLiteral("-1'400.00"));
    EXPECT_EQ(kopf("Sozialabzug"), QStringLiteral("26.50"));
    EXPECT_EQ(column(cds->cdsRumpf, "PosSumme").at(1), QStringLiteral("200.00"))
        << "a correction month prints its lines as stored";
    // The name cannot leave the PDF folder.
    EXPECT_EQ(QFileInfo(r.pdfPath).absolutePath(), QFileInfo(t.pdfDir()).absoluteFilePath());
    EXPECT_FALSE(QFileInfo(r.pdfPath).fileName().contains(QLatin1Char('/')));
}

// DATEIPATH points at a plain file, so the PDF cannot be written. The settings query is closed so
// the new path is read. Even with Yes answered to closing, the month stays open (STATUS "1") and
// no snapshot rows are stored.
TEST(ReportPayslip, UnwritablePdfFolderStoresNothingAndKeepsTheMonthOpen) {
    PayslipDb t;
    const int a =
        t.addEmployment(t.addEmployee(QStringLiteral("Keller")), QStringLiteral("Monatslohn"), "5000");
    const int b = t.addMonth(a, 2, "5000");
    // The PDF folder is a file.
    const QString bad = t.env.dataRoot() + QStringLiteral("keinOrdner");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    execSql(QStringLiteral("UPDATE APPSETTINGS SET DATEIPATH = ?"), {bad});
    t.env.db().FDSettingsQuery->close();
    t.select(a, b);
    t.env.dialogs().answers = {true};
    t.env.dialogs().modalScripts.push_back([](QDialog*) { return 0; });
    const PayslipResult r = printPayslipWithPreview({});
    EXPECT_FALSE(r.printed);
    EXPECT_FALSE(r.pdfWritten);
    EXPECT_TRUE(t.env.dialogs().last().contains(
        QStringLiteral("Die Lohnabrechnung wurde nicht gespeichert und bleibt offen.")))
        << t.env.dialogs().last().toStdString();
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT STATUS FROM BASIS WHERE BASIS_ID = ?"), {b}).toString(), "1");
    EXPECT_EQ(t.snapshotRows(b), 0);
}

// Two April months: Arnold on a monthly wage, and Bauer on an hourly wage with no hours. The logo
// files are copied into the data root, where printing looks for them.
TEST(ReportPayslip, LogoVariantsAndBatch) {
    PayslipDb t;
    const int a1 =
        t.addEmployment(t.addEmployee(QStringLiteral("Arnold")), QStringLiteral("Monatslohn"), "5000");
    const int b1 = t.addMonth(a1, 4, "5000");
    const int a2 =
        t.addEmployment(t.addEmployee(QStringLiteral("Bauer")), QStringLiteral("Stundenlohn"), "0");
    t.addMonth(a2, 4, "0", QStringLiteral("Stundenlohn"));
    const QString root = t.env.dataRoot();
    for (const char* f : {"Logo.jpg", "Logo.svg", "LogoLeer.jpg"})
        QFile::copy(t.env.programDir() + QString::fromLatin1(f), root + QString::fromLatin1(f));
    t.select(a1, b1);

    // Prints one slip with the given imageChoice and renders it at 30 dpi. It then counts dark
    // pixels in the logo box: 20..80 mm gives x 24..93, and 12..36 mm gives 14.2..42.5 px, scanned
    // from row 15 to row 41. The choices tested show that "1" reads Logo.jpg and "2" reads
    // Logo.svg.
    const auto printLogo = [&](const QString& choice) {
        t.env.state().imageChoice = choice;
        PayslipRequest rq;
        rq.withLogo = true;
        t.env.dialogs().answers = {false};
        t.env.dialogs().modalScripts.push_back([](QDialog*) { return 0; });
        const PayslipResult r = printPayslipWithPreview(rq);
        EXPECT_TRUE(r.pdfWritten) << r.failureLine.toStdString();
        if (qEnvironmentVariableIsSet("LP_KEEP_PDF"))
            QFile::copy(r.pdfPath, qEnvironmentVariable("LP_KEEP_PDF") + choice + QStringLiteral(".pdf"));
        runTool(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"),
                 QStringLiteral("-singlefile"), r.pdfPath, r.pdfPath + choice});
        const QImage img(r.pdfPath + choice + QStringLiteral(".png"));
        int dark = 0; // logo box: 20..80 mm x 12..36 mm at 30 dpi
        for (int y = 15; y < 42; ++y)
            for (int x = 24; x < 94; ++x)
                dark += qGray(img.pixel(x, y)) < 200;
        return dark;
    };
    EXPECT_GT(printLogo(QStringLiteral("1")), 10);
    EXPECT_GT(printLogo(QStringLiteral("2")), 10);
    // "Kein Bild": the empty picture in place of the JPEG logo.
    QFile::remove(root + QStringLiteral("Logo.jpg"));
    QFile::copy(root + QStringLiteral("LogoLeer.jpg"), root + QStringLiteral("Logo.jpg"));
    EXPECT_EQ(printLogo(QStringLiteral("1")), 0);
    // An unreadable logo prints without picture and says so.
    QFile::remove(root + QStringLiteral("Logo.svg"));
    printLogo(QStringLiteral("2"));
    EXPECT_TRUE(t.env.dialogs().saw(QStringLiteral(
        "Das Logo \"Logo.svg\" kann nicht gelesen werden, die Lohnabrechnung wird ohne Bild gedruckt.")));

    // Batch: the hourly month without hours fails, the other is written; the months stay open.
    QString output;
    QTextStream out(&output);
    EXPECT_EQ(printPayslipsBatch(4, out), 1);
    const QStringList lines = output.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2) << output.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Arnold\tAPRIL\t"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("Arnold_Lohn_%1-04.pdf").arg(t.env.state().openYear)));
    EXPECT_EQ(lines[1], QStringLiteral("Bauer\tAPRIL\tFEHLER: Es sind noch keine Stunden erfasst worden!"));
    // Batch printing closes no month: no BASIS row has STATUS '0' afterwards.
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT COUNT(*) FROM BASIS WHERE STATUS = '0'")).toInt(), 0);
    EXPECT_EQ(printPayslipsBatch(13, out), 2);
}
