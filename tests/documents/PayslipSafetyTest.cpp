// Payslips as a unit: the batch computes like the payroll window, one payslip is one transaction,
// files stay private and never replace another person's payslip.

#include "PayslipFixture.h"
#include "ReportPdfTools.h"
#include "db/DocumentQueries.h"
#include "documents/PayslipPrint.h"
#include "documents/uDruckPanel.h"
#include "payroll/uLohnDetailForm.h"
#include "payroll/uLohnForm.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace lp;
using namespace lp::test;

namespace {

// Months as the month creation leaves them: amounts unsigned, bases = monthly wage.
std::vector<int> addMarchPayrolls(PayslipDb& t) {
    // Collects the employment ids in creation order; the batch test reads the first entry as
    // Arnold's and, through std::map ordering, also takes the smallest id to be the first-created
    // one.
    std::vector<int> employments;
    // Wage with an AHV-liable allowance, a fixed BVG deduction and withholding tax.
    int a =
        t.addEmployment(t.addEmployee(QStringLiteral("Arnold Eva")), QStringLiteral("Monatslohn"), "5000");
    // Month code 3 is March, the month that printPayslipsBatch(3, ...) later computes for all
    // three employments.
    int b = t.addMonth(a, 3, "5000");
    // With this allowance of 300, the AHV and UVG bases become 5000 + 300 = 5300, which the final
    // checks expect as "5300 5300".
    t.addLine(b, 5, "0", "300", QString(), QStringLiteral("Ja"), QStringLiteral("Ja"));
    // The amount starts at 0, and the computation fills it: 5300 × 5.3 / 100 = 280.90, stored as
    // -280.90.
    t.addLine(b, 1, "5.3", "0");
    // A fixed deduction of 150, expected back as "#4 -150"; a second computation must keep this
    // sign rather than flip it.
    t.addLine(b, 4, "0", "150", QStringLiteral("Abzug"));
    t.addLine(b, 16, "0", "100");
    employments.push_back(a);
    // Working pensioner below the exemption.
    a = t.addEmployment(t.addEmployee(QStringLiteral("Bucher Max"), QStringLiteral("Herr"), QDate(1990, 1, 1),
                                      QStringLiteral("Ja"), "1400"),
                        QStringLiteral("Monatslohn"), "1000");
    // The fifth argument marks this month as that of the pensioner whose exemption of 1400 was set
    // on the employee.
    b = t.addMonth(a, 3, "1000", QStringLiteral("Monatslohn"), QStringLiteral("Ja"));
    t.addLine(b, 1, "5.3", "0");
    // Expected back as "0 1000 #11 -50": the AHV base is 0 because the wage of 1000 stays below
    // 1400, while the UVG base is the whole wage.
    t.addLine(b, 11, "0", "50", QStringLiteral("Abzug"));
    employments.push_back(a);
    // A percentage allowance taken of the monthly wage.
    a = t.addEmployment(t.addEmployee(QStringLiteral("Christen Ida")), QStringLiteral("Monatslohn"), "4000");
    b = t.addMonth(a, 3, "4000");
    t.addLine(b, 13, "8.33", "0", QString(), QStringLiteral("Ja"), QStringLiteral("Ja"));
    t.addLine(b, 2, "1.1", "0");
    employments.push_back(a);
    // Three ids, which the batch test asserts through the map size.
    return employments;
}

// What a month holds after the computation: bases and every line amount, in article order.
QStringList storedMonth(int anstellungId) {
    QStringList out;
    QSqlQuery q =
        execSql(QStringLiteral("SELECT B.AHVBASIS, B.UVGBASIS, A.LOHNARTIKELID, A.BETRAG FROM BASIS B "
                               "JOIN ABZUG A ON A.BASISID = B.BASIS_ID WHERE B.ANSTELLUNGID = ? "
                               "ORDER BY A.LOHNARTIKELID"),
                {anstellungId});
    // An employment without a month or without lines gives an empty list, which the batch test
    // rejects so that two empty lists never count as equal.
    while (q.next())
        out << QStringLiteral("%1 %2 #%3 %4")
                   .arg(Decimal::fromVariant(q.value(0)).toString(),
                        Decimal::fromVariant(q.value(1)).toString(), q.value(2).toString(),
                        Decimal::fromVariant(q.value(3)).toString());
    return out;
}

// The column names are spliced into the SQL text by payslipState, so each entry must stay a real
// BASIS column.
const char* const kTotals[] = {"BRUTTOLOHN", "BRUTTOSUMME", "SOZIALLOHN", "SOZIALSUMME",
                               "NETTOLOHN",  "NETTOSUMME",  "AUSZLOHN",   "AUSSUMME"};

// The month's snapshot rows and its eight totals, as one comparable text.
QStringList payslipState(int basisId) {
    // Snapshot rows in insertion order, followed by one "NAME=value" entry per total; comparing
    // two results spots any change in a row or a total, which is how the rollback tests prove that
    // nothing moved.
    QStringList out;
    QSqlQuery q =
        execSql(QStringLiteral("SELECT LOHNARTIKELID, LOHNART, ART, PROZENT, BETRAG, PRINTSORT FROM "
                               "BASISDETAIL WHERE BASISID = ? ORDER BY BASISDETAIL_ID"),
                {basisId});
    while (q.next())
        out << QStringLiteral("%1|%2|%3|%4|%5|%6")
                   .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                        Decimal::fromVariant(q.value(3)).toString(),
                        Decimal::fromVariant(q.value(4)).toString(), q.value(5).toString());
    // One scalar query per total, because a column name cannot be a bound parameter; only the
    // BASIS_ID is bound.
    for (const char* c : kTotals)
        out << QString::fromLatin1(c) + QLatin1Char('=') +
                   scalarSql(QStringLiteral("SELECT %1 FROM BASIS WHERE BASIS_ID = ?").arg(QLatin1String(c)),
                             {basisId})
                       .toString();
    return out;
}

} // namespace

// Builds the same three months in two fresh databases, computes one through the batch and the
// other through the payroll windows, and requires the stored lines to be identical.
TEST(PayslipBatch, ComputesExactlyAsSelectingTheMonthInThePayrollWindow) {
    // Both maps are keyed by employment id, so the comparison relies on each fresh PayslipDb
    // handing out the same ids for the same creation sequence.
    std::map<int, QStringList> byBatch, byWindow;
    {
        PayslipDb t;
        const std::vector<int> employments = addMarchPayrolls(t);
        QString output;
        QTextStream out(&output);
        // The batch returns 0 on success; otherwise its collected output is shown to explain the
        // failure.
        ASSERT_EQ(printPayslipsBatch(3, out), 0) << output.toStdString();
        for (int a : employments)
            byBatch[a] = storedMonth(a);
        // A second run changes nothing (a fixed deduction keeps its sign).
        ASSERT_EQ(printPayslipsBatch(3, out), 0);
        for (int a : employments)
            EXPECT_EQ(storedMonth(a), byBatch[a]);
        // Arnold is the first employment that addMarchPayrolls created.
        const int arnold = employments[0];
        // Reads article 1 of Arnold's month: 5300 × 5.3 / 100 = 280.90, stored as a deduction, so
        // -280.90.
        EXPECT_EQ(
            t.line(scalarSql(QStringLiteral("SELECT BASIS_ID FROM BASIS WHERE ANSTELLUNGID = ?"), {arnold})
                       .toInt(),
                   1),
            dec("-280.90"));
    }
    {
        PayslipDb t;
        const std::vector<int> employments = addMarchPayrolls(t);
        // Kept alive across the loop, since each overview's take-over click binds the open detail
        // window and selects the month in it.
        TLohnDetailForm window;
        for (int a : employments) {
            TLohnForm overview;
            // The take-over click acts on the current employment row, so the locate must succeed
            // or the test would compute someone else's month.
            ASSERT_TRUE(t.env.db().FDAnstellungQuery->locate(QStringLiteral("ANSTELLUNG_ID"), a));
            overview.UebernehmenBitBtnClick(); // binds and selects the month
            byWindow[a] = storedMonth(a);
        }
    }
    // All three employments must have been computed by the batch.
    ASSERT_EQ(byBatch.size(), 3u);
    for (const auto& [a, lines] : byBatch) {
        EXPECT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines, byWindow[a]) << "employment " << a;
    }
    // The numbers themselves: AHV on 5300, the fixed BVG deduction negative, the pensioner's AHV base
    // 0 and his UVG base the whole wage.
    EXPECT_TRUE(byBatch.begin()->second.contains(QStringLiteral("5300 5300 #1 -280.9")))
        << byBatch.begin()->second.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(byBatch.begin()->second.contains(QStringLiteral("5300 5300 #4 -150")));
    // The second map entry is the pensioner, with AHV base 0 and UVG base 1000.
    EXPECT_TRUE(std::next(byBatch.begin())->second.contains(QStringLiteral("0 1000 #11 -50")));
}

// Forces a database error at three different steps of storing a payslip, and each time requires
// the old snapshot, the totals and the open record set to be exactly as before.
TEST(PayslipTransaction, DatabaseFailureMidwayKeepsOldSnapshotAndTotals) {
    PayslipDb t;
    const int a =
        t.addEmployment(t.addEmployee(QStringLiteral("Dubach")), QStringLiteral("Monatslohn"), "5000");
    const int b = t.addMonth(a, 5, "5000");
    // The stored amount matches the wage: 5000 × 5.3 / 100 = 265.
    t.addLine(b, 1, "5.3", "-265");
    t.addLine(b, 16, "0", "-100");
    t.select(a, b);
    PayslipRequest batch;
    // A first successful print stores a snapshot, so there is an old state for the rollback to
    // protect.
    ASSERT_TRUE(printPayslip(batch).printed);
    const QStringList before = payslipState(b);
    // More than eight entries means at least one snapshot row besides the eight totals.
    ASSERT_GT(before.size(), 8);

    // A higher wage would give new totals; each constraint stops the payslip at another step.
    execSql(QStringLiteral("UPDATE BASIS SET MONATSLOHN = 6000 WHERE BASIS_ID = ?"), {b});
    struct Case {
        const char* table;
        const char* check;
    };
    // The first two checks reject the new BASIS totals, and the third rejects the snapshot row of
    // article 16; each case therefore stops at a different step.
    for (const Case& c : {Case{"BASIS", "BRUTTOSUMME IS NULL OR BRUTTOSUMME < 5500"},
                          Case{"BASIS", "AUSSUMME IS NULL OR AUSSUMME < 5000"},
                          Case{"BASISDETAIL", "LOHNARTIKELID IS NULL OR LOHNARTIKELID <> 16"}}) {
        SCOPED_TRACE(c.check);
        // The constraint is added for this case only and dropped at the end of the loop body, so
        // each case meets only its own check.
        execSql(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT LP_TEST_STOP CHECK (%2)")
                    .arg(QLatin1String(c.table), QLatin1String(c.check)));
        t.select(a, b);
        // Cleared so that last() shows only the message from this attempt.
        t.env.dialogs().clear();
        const PayslipResult r = printPayslipWithPreview({});
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.printed);
        EXPECT_EQ(t.env.dialogs().last(),
                  QStringLiteral("Fehler in der Verarbeitung, Daten werden rückgängig gemacht!"));
        // The command's line carries the store's reason after the same words.
        EXPECT_TRUE(r.failureLine.startsWith(
            QStringLiteral("Fehler in der Verarbeitung, Daten werden rückgängig gemacht! (")))
            << r.failureLine.toStdString();
        // Rollback: rows and totals are identical to the state after the first print.
        EXPECT_EQ(payslipState(b), before);
        // No transaction may be left open after the failure.
        EXPECT_FALSE(Transaction::active());
        // The month's record set shows the stored totals again, not the failed ones.
        EXPECT_EQ(t.env.db().FDLohnBasisQuery->fieldByName(QStringLiteral("AUSSUMME")).asDecimal(),
                  t.basis(b, QStringLiteral("AUSSUMME")));
        execSql(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT LP_TEST_STOP").arg(QLatin1String(c.table)));
    }
    // With the constraints gone the same print succeeds, which proves they were what stopped it;
    // the new wage then changes the stored state.
    t.select(a, b);
    ASSERT_TRUE(printPayslip(batch).printed);
    EXPECT_NE(payslipState(b), before);
}

namespace {
// Returns only the permission bits; because st is zero-initialised, a path that cannot be read
// gives 0 and fails the mode checks.
mode_t modeOf(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 0777;
}
} // namespace

// Covers name collisions, unsafe characters in names, owner-only permissions, a configurable
// folder and reprints that must replace only each person's own file.
TEST(PayslipFiles, PrivateNoOverwriteOfOthersCleanNamesAndFolderSetting) {
    PayslipDb t;
    // Same file name for three different employments; one name carries a line break and a bidi override.
    const int hans1 =
        t.addEmployment(t.addEmployee(QStringLiteral("Hans Müller")), QStringLiteral("Monatslohn"), "5000");
    // Same display name as the first Hans, so both want the same file name.
    const int hans2 =
        t.addEmployment(t.addEmployee(QStringLiteral("Hans Müller")), QStringLiteral("Monatslohn"), "5100");
    // The slash cannot stay in a file name; it turns into an underscore and then collides with the
    // next employee's "a_b".
    const int slash =
        t.addEmployment(t.addEmployee(QStringLiteral("a/b")), QStringLiteral("Monatslohn"), "4000");
    const int under =
        t.addEmployment(t.addEmployee(QStringLiteral("a_b")), QStringLiteral("Monatslohn"), "4100");
    // Each control or format character becomes one underscore: newline, ESC and the right-to-left
    // override give "Evil_Name_[2J_gnp.exe".
    const int evil = t.addEmployment(t.addEmployee(QStringLiteral("Evil\nName\x1b[2J\u202Egnp.exe")),
                                     QStringLiteral("Monatslohn"), "4200");
    t.addMonth(hans1, 6, "5000");
    t.addMonth(hans2, 6, "5100");
    for (int a : {slash, under, evil})
        t.addMonth(a, 6, "4000");
    // The default PDF folder already exists and is owner-only.
    EXPECT_EQ(modeOf(t.env.dataRoot() + QStringLiteral("PDF-Dateien")), 0700u) << "the default folder";
    // A relative folder with a trailing slash lies in the data root; it is created owner-only.
    execSql(QStringLiteral("UPDATE APPSETTINGS SET DATEIPATH = 'Ausgabe/Lohn/'"));
    // Closed so that the next read of the settings sees the new folder.
    t.env.db().FDSettingsQuery->close();
    const QString folder = t.env.dataRoot() + QStringLiteral("Ausgabe/Lohn");
    // The folder does not exist yet, so the batch must create it and its parent with mode 0700, as
    // checked further down.
    ASSERT_FALSE(QFileInfo::exists(folder));
    // pdfFolder drops the trailing slash through cleanPath.
    EXPECT_EQ(documentsql::pdfFolder(), QDir::cleanPath(folder));

    QString output;
    QTextStream out(&output);
    ASSERT_EQ(printPayslipsBatch(6, out), 0) << output.toStdString();
    // One output line per payslip, in the order of the employments created above.
    const QStringList lines = output.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 5) << output.toStdString();
    QStringList paths;
    for (const QString& l : lines) {
        const QStringList f = l.split(QLatin1Char('\t'));
        // Four tab-separated fields, the fourth being the PDF path.
        ASSERT_EQ(f.size(), 4) << l.toStdString();
        paths << f[3];
        // Apart from the tab separators, no control or format character may reach the output, so a
        // name cannot break lines or reorder the displayed text.
        for (const QChar c : l)
            EXPECT_TRUE(c == QLatin1Char('\t') ||
                        (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format))
                << l.toStdString();
    }
    // removeDuplicates returns the number it removed, so 0 means five distinct paths.
    EXPECT_EQ(paths.removeDuplicates(), 0) << "every payslip has its own file";
    const QString year = t.env.state().openYear;
    const int m2 =
        scalarSql(QStringLiteral("SELECT MITARBEITERID FROM ANSTELLUNG WHERE ANSTELLUNG_ID = ?"), {hans2})
            .toInt();
    EXPECT_EQ(QFileInfo(paths[0]).fileName(), QStringLiteral("Hans Müller_Lohn_%1-06.pdf").arg(year));
    // The second claimant gets "_M" plus the employee id padded to five digits, e.g. id 42 gives
    // "_M00042".
    EXPECT_EQ(QFileInfo(paths[1]).fileName(),
              QStringLiteral("Hans Müller_Lohn_%1-06_M%2.pdf").arg(year).arg(m2, 5, 10, QLatin1Char('0')));
    EXPECT_EQ(QFileInfo(paths[2]).fileName(), QStringLiteral("a_b_Lohn_%1-06.pdf").arg(year));
    // "a_b" comes after the cleaned "a/b", so it receives the suffix.
    EXPECT_TRUE(QFileInfo(paths[3]).fileName().startsWith(QStringLiteral("a_b_Lohn_%1-06_M").arg(year)));
    EXPECT_EQ(QFileInfo(paths[4]).fileName(),
              QStringLiteral("Evil_Name_[2J_gnp.exe_Lohn_%1-06.pdf").arg(year));
    // Every file lies directly in the configured folder, is readable by its owner only and holds
    // the June payslip.
    for (const QString& p : paths) {
        EXPECT_EQ(QFileInfo(p).absolutePath(), QDir::cleanPath(folder));
        EXPECT_EQ(modeOf(p), 0600u) << p.toStdString();
        EXPECT_TRUE(pdfText(p).contains(QStringLiteral("JUNI")));
    }
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(t.env.dataRoot() + QStringLiteral("Ausgabe")), 0700u);
    // The second Hans's payslip really is his (5100), the first one's stayed his own (5000).
    EXPECT_TRUE(pdfText(paths[0]).contains(QStringLiteral("5'000.00")));
    EXPECT_TRUE(pdfText(paths[1]).contains(QStringLiteral("5'100.00")));

    // A reprint replaces each person's own file; nothing new appears, an older copy's mode is tightened.
    ::chmod(QFile::encodeName(paths[0]).constData(), 0644);
    output.clear();
    ASSERT_EQ(printPayslipsBatch(6, out), 0);
    QStringList again;
    for (const QString& l : output.trimmed().split(QLatin1Char('\n')))
        again << l.split(QLatin1Char('\t')).value(3);
    // Same paths in the same order: a reprint reuses each person's file instead of taking another
    // "_M" name.
    EXPECT_EQ(again, paths);
    // Still five files, so no temporary or extra copy was left.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 5);
    EXPECT_EQ(modeOf(paths[0]), 0600u);
}

// Runs once with an unknown logo choice and once with an empty one; in both cases the preview
// appears without a picture, and the closing question comes only after it.
TEST(PayslipPrint, UnknownLogoChoicePreviewsWithoutPictureBeforeAskingToClose) {
    PayslipDb t;
    const int a =
        t.addEmployment(t.addEmployee(QStringLiteral("Egli")), QStringLiteral("Monatslohn"), "5000");
    const int b = t.addMonth(a, 7, "5000");
    t.select(a, b);
    for (const QString& choice : {QStringLiteral("7"), QString()}) {
        SCOPED_TRACE(choice.toStdString());
        // A null QString only marks the empty case; the state receives an empty but non-null
        // string.
        t.env.state().imageChoice = choice.isNull() ? QStringLiteral("") : choice;
        t.env.dialogs().clear();
        t.env.dialogs().modalTitles.clear();
        // The closing question is answered No.
        t.env.dialogs().answers = {false};
        bool questionBeforePreview = false;
        // The payslip's preview saves its CSV like every other preview.
        const QString csvPath = t.env.dataRoot() + QStringLiteral("payslip.csv");
        QFile::remove(csvPath);
        t.env.dialogs().saveFiles = {csvPath};
        // Runs while the preview dialog is open: it records whether the closing question had
        // already been asked, then saves the CSV to the path given in saveFiles.
        t.env.dialogs().modalScripts.push_back([&](QDialog* d) {
            questionBeforePreview =
                t.env.dialogs().saw(QStringLiteral("Diese Lohnabrechnung wird abgeschlossen, fortfahren?"));
            d->findChild<QAction*>(QStringLiteral("CsvSaveAction"))->trigger();
            // Returning 0 closes the preview.
            return 0;
        });
        PayslipRequest rq;
        // A logo is requested even though the choice points to no known logo.
        rq.withLogo = true;
        const PayslipResult r = printPayslipWithPreview(rq);
        ASSERT_TRUE(r.pdfWritten) << r.failureLine.toStdString();
        QFile csv(csvPath);
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
        const QByteArray csvText = csv.readAll();
        EXPECT_TRUE(csvText.contains("Egli")) << csvText.toStdString();
        // The CSV separates fields with semicolons and writes the wage with a decimal point.
        EXPECT_TRUE(csvText.contains(";5000.00")) << csvText.toStdString();
        EXPECT_EQ(t.env.dialogs().modalTitles.size(), 1) << "the preview was shown";
        EXPECT_FALSE(questionBeforePreview);
        EXPECT_TRUE(
            t.env.dialogs().saw(QStringLiteral("Diese Lohnabrechnung wird abgeschlossen, fortfahren?")));
        // The payslip report layout is loaded from the data root.
        EXPECT_EQ(PrtModule()->frxReport2->fileName(),
                  t.env.dataRoot() + QStringLiteral("Lohnabrechnung1.fr3"));
        // The unknown choice leaves the picture empty instead of failing the print.
        EXPECT_TRUE(PrtModule()->frxReport2->findPicture(QStringLiteral("LohnPicture"))->isEmpty());
    }
}

// Once the data behind the prepared pages changes, the report refuses both PDF export and printing
// until it is prepared again.
TEST(PayslipPrint, ReportRefusesOutputOfPagesOlderThanItsData) {
    PayslipDb t;
    const int a =
        t.addEmployment(t.addEmployee(QStringLiteral("Frei")), QStringLiteral("Monatslohn"), "5000");
    const int b = t.addMonth(a, 8, "5000");
    t.select(a, b);
    PayslipRequest batch;
    ASSERT_TRUE(printPayslip(batch).pdfWritten);
    report::Report* rep = PrtModule()->frxReport2;
    // Printing the payslip leaves prepared pages that match the data.
    ASSERT_TRUE(rep->preparedIsCurrent());
    const QString pdf = t.env.dataRoot() + QStringLiteral("alt.pdf");
    QString error;
    ASSERT_TRUE(rep->exportPdf(pdf, &error)) << error.toStdString();

    // Another person's data in the header set: the prepared pages are stale.
    MemDataset* kopf = CDSModule()->cdsKopf;
    kopf->first();
    kopf->edit();
    kopf->fieldByName(QStringLiteral("Titel")).setValue(QStringLiteral("Lohnabrechnung AUGUST Andere"));
    kopf->post();
    EXPECT_FALSE(rep->preparedIsCurrent());
    // Removed first, so the existence check below proves that the refused export wrote nothing.
    QFile::remove(pdf);
    EXPECT_FALSE(rep->exportPdf(pdf, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("nicht neu aufbereitet"))) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    error.clear();
    // Printing to a PDF printer is refused in the same way and reports a reason.
    EXPECT_FALSE(rep->print(&printer, &error));
    EXPECT_FALSE(error.isEmpty());
    // A display format counts as a change as well; after preparing again both work.
    rep->prepare();
    CDSModule()->cdsRumpf->setDisplayFormat(QStringLiteral("PosSumme"), QStringLiteral("0.000"));
    EXPECT_FALSE(rep->exportPdf(pdf, &error));
    rep->prepare();
    ASSERT_TRUE(rep->exportPdf(pdf, &error)) << error.toStdString();
    // The newly prepared pages carry the edited title.
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Lohnabrechnung AUGUST Andere")));
    EXPECT_TRUE(rep->print(&printer, &error));
}

// An error thrown by the print button's handler must reach the user as a message, and after the
// cause is undone the same button must print normally.
TEST(PayslipPrint, PrintButtonFailureIsReportedAndTheTabKeepsWorking) {
    PayslipDb t;
    const int a =
        t.addEmployment(t.addEmployee(QStringLiteral("Gerber")), QStringLiteral("Monatslohn"), "5000");
    const int b = t.addMonth(a, 9, "5000");
    t.select(a, b);
    TZuschlagPrtPanel tab;
    // The settings query loses its PDF folder column: the handler's query fails outside any bracket.
    t.env.db().FDSettingsQuery->close();
    execSql(QStringLiteral("ALTER TABLE APPSETTINGS ALTER COLUMN DATEIPATH TO DATEIPATH_WEG"));
    t.env.dialogs().clear();
    // click() goes through the signal connection, so the error has to be handled inside the
    // handler.
    tab.StandardBitBtn->click(); // through the signal, as a user's click
    ASSERT_FALSE(t.env.dialogs().messages.empty());
    // Reported as an information message that names the missing column.
    EXPECT_EQ(t.env.dialogs().messages.back().kind, Message::Information);
    EXPECT_TRUE(t.env.dialogs().last().contains(QStringLiteral("DATEIPATH")))
        << t.env.dialogs().last().toStdString();

    // The rename is undone and the query closed again, so the next click reads the restored
    // column.
    t.env.db().FDSettingsQuery->close();
    execSql(QStringLiteral("ALTER TABLE APPSETTINGS ALTER COLUMN DATEIPATH_WEG TO DATEIPATH"));
    t.env.dialogs().clear();
    t.env.dialogs().answers = {false};
    t.env.dialogs().modalScripts.push_back([](QDialog*) { return 0; });
    tab.StandardBitBtn->click();
    EXPECT_TRUE(t.env.dialogs().saw(QStringLiteral("Diese Lohnabrechnung wird abgeschlossen, fortfahren?")))
        << t.env.dialogs().texts().join(QLatin1Char('|')).toStdString();
    // The second click went through the closing question and left the month with its stored
    // snapshot.
    EXPECT_EQ(t.snapshotRows(b), 1);
}

// If the PDF cannot be written, the payslip must store nothing, both in the batch path and in the
// preview path.
TEST(PayslipTransaction, PayslipWhosePdfCannotBeWrittenStoresNothing) {
    PayslipDb t;
    const int a =
        t.addEmployment(t.addEmployee(QStringLiteral("Hofer")), QStringLiteral("Monatslohn"), "5000");
    const int b = t.addMonth(a, 4, "5000");
    t.addLine(b, 1, "5.3", "-265");
    t.select(a, b);
    PayslipRequest batch;
    const PayslipResult first = printPayslip(batch);
    ASSERT_TRUE(first.pdfWritten) << first.failureLine.toStdString();
    // The state after the first successful print, which every failed attempt must leave unchanged.
    const QStringList before = payslipState(b);

    // A higher wage, and a folder where the PDF belongs: the copy cannot take its name.
    execSql(QStringLiteral("UPDATE BASIS SET MONATSLOHN = 6000 WHERE BASIS_ID = ?"), {b});
    ASSERT_TRUE(QFile::remove(first.pdfPath));
    // A non-empty directory now takes the PDF's name, so the new file cannot be renamed into place
    // and the system reports EISDIR.
    ASSERT_TRUE(QDir().mkpath(first.pdfPath + QStringLiteral("/inhalt")));
    for (const bool preview : {false, true}) {
        SCOPED_TRACE(preview ? "window" : "batch");
        t.select(a, b);
        t.env.dialogs().clear();
        t.env.dialogs().modalTitles.clear();
        // The preview path and the batch path, each with a default request.
        const PayslipResult r = preview ? printPayslipWithPreview({}) : printPayslip({});
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.printed);
        EXPECT_FALSE(r.pdfWritten);
        // The failure line carries the system's text for EISDIR.
        EXPECT_TRUE(r.failureLine.contains(QString::fromLocal8Bit(strerror(EISDIR))))
            << r.failureLine.toStdString();
        EXPECT_EQ(payslipState(b), before);
        EXPECT_FALSE(Transaction::active());
        EXPECT_EQ(t.env.db().FDLohnBasisQuery->fieldByName(QStringLiteral("AUSSUMME")).asDecimal(),
                  t.basis(b, QStringLiteral("AUSSUMME")));
        // No temporary "*.pdf.*" copy may be left beside the target.
        EXPECT_TRUE(
            QDir(QFileInfo(first.pdfPath).absolutePath()).entryList({QStringLiteral("*.pdf.*")}).isEmpty());
        if (preview) {
            // No preview dialog may be shown for a payslip that was not stored, and the last
            // message says so.
            EXPECT_TRUE(t.env.dialogs().modalTitles.isEmpty())
                << "no preview of a payslip that was not stored";
            EXPECT_TRUE(t.env.dialogs().last().contains(QStringLiteral("nicht gespeichert")))
                << t.env.dialogs().last().toStdString();
        }
    }
    // With the directory gone the print succeeds and the state moves on, so only the blocked file
    // stopped it.
    ASSERT_TRUE(QDir(first.pdfPath).removeRecursively());
    t.select(a, b);
    ASSERT_TRUE(printPayslip(batch).pdfWritten);
    EXPECT_NE(payslipState(b), before);
}
