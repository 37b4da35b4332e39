// The year's declarations (AHV salary declaration, UVG salary totals, withholding-tax list): the
// CSVs of a small year computed by hand, the checks, the empty year, the PDFs, and the command
// against the window.

#include "documents/Declarations.h"
#include "ReportPdfTools.h"
#include "TestFiles.h"
#include "YearEndFixture.h"
#include "app/Launchers.h"
#include "documents/Csv.h"
#include "documents/PayslipPrint.h"
#include "documents/Register.h"
#include "documents/uAuswertungForm.h"
#include "documents/uJahresmeldungenForm.h"

#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

using namespace lp;
using namespace lp::test;

namespace {

// Runs the declarations command into a string. The return code goes to rc only when a pointer is
// given, so callers that only want the text can leave it out.
QString runDeclarations(int* rc = nullptr) {
    QString text;
    QTextStream out(&text);
    const int r = printDeclarations(out);
    // QTextStream buffers its writes, so without this flush the returned text could be empty or
    // cut short.
    out.flush();
    if (rc)
        *rc = r;
    return text;
}

// Four people: a pensioner who left in February, one above the ALV/UVG ceiling, one who entered in
// July and one paying withholding tax. Every month is printed through the payslip batch, which
// computes it as the payroll window does.
struct SmallYear : YearDb {
    // The open year as text builds the file names and expected dates; year is the same value as a
    // number for QDate.
    QString y = env.state().openYear;
    int year = y.toInt();
    // Employee ids, set in the constructor and used by the tests to change a person's data after
    // the fact.
    int berger = 0, hoch = 0, neu = 0, quelle = 0;
    // Employment ids (the A suffix), which addMonth and the tests' extra months attach to.
    int bergerA = 0, hochA = 0, neuA = 0, quelleA = 0;

    SmallYear() {
        // The employer's FAK rate of 1.2 % gives the settlement's FAK line: 1.2 % of 66,200 =
        // 794.40.
        execSql("UPDATE APPSETTINGS SET AGFAKSATZ = 1.2");
        // The 1,400 given here is the allowance behind Berger's expected AHV wage of 3,200 = 2 ×
        // (3,000 − 1,400).
        berger = addEmployee("Berger Paul", "Herr", QDate(2000, 1, 1), "Ja", "1400");
        hoch = addEmployee("Hoch Hans", "Herr", QDate(2015, 6, 1));
        neu = addEmployee("Neu Nina", "Frau", QDate(year, 7, 15));
        quelle = addEmployee("Quelle Quentin");
        // Berger leaves on 15 February, so his period in the AHV list ends on 15.02.
        person(berger, "756.9217.0769.85", QDate(1958, 5, 12), QDate(year, 2, 15));
        person(hoch, "756.1234.5678.97", QDate(1980, 3, 1));
        // Neu has no birth date, so her Geburtsdatum column in the AHV list stays empty.
        person(neu, "756.1111.2222.39", QDate());
        person(quelle, "756.4444.5555.62", QDate(1990, 10, 2));
        bergerA = addEmployment(berger, "Monatslohn", "3000");
        hochA = addEmployment(hoch, "Monatslohn", "15000");
        neuA = addEmployment(neu, "Monatslohn", "4000");
        quelleA = addEmployment(quelle, "Monatslohn", "5000");
        // Two months of 3,000 give Berger's full UVG wage of 6,000, which the AHV allowance does
        // not reduce.
        for (int m : {1, 2})
            addMonth(bergerA, m, "3000", "Monatslohn", "Ja");
        // Three months of 15,000 give AHV 45,000. ALV is capped at 12,350 a month, so 3 × 12,350 =
        // 37,050, and 7,950 lies above the UVG ceiling.
        for (int m : {1, 2, 3}) {
            const int b = addMonth(hochA, m, "15000");
            // The two lines at 5.3 % and 1.1 % give Hoch's employee deductions in the settlement:
            // 5.3 % × 45,000 = 2,385.00 and 1.1 % × 37,050 = 407.55.
            addLine(b, 1, "5.3", "0");
            addLine(b, 2, "1.1", "0");
        }
        // July and August give Neu's 8,000, counted from her entry on 15 July.
        for (int m : {7, 8})
            addMonth(neuA, m, "4000");
        // Article 16 at 10 % of 5,000 gives the 500.00 of withholding tax in each of Quelle's two
        // rows.
        for (int m : {1, 2})
            addLine(addMonth(quelleA, m, "5000"), 16, "10", "0");
        // Only the months used are printed. A month that is stored but never printed stays out of
        // the declarations, as the April case below shows.
        for (int m : {1, 2, 3, 7, 8}) {
            QString output;
            QTextStream out(&output);
            EXPECT_EQ(printPayslipsBatch(m, out), 0) << output.toStdString();
        }
    }
    // An invalid date is stored as NULL rather than as an invalid QDate, so "no birth date" and
    // "no exit" reach the database as empty.
    void person(int id, const char* ahv, const QDate& born, const QDate& left = QDate()) {
        execSql("UPDATE MITARBEITER SET MITAHVNR = ?, MITGEBURTSDATUM = ?, MITAUSTRITT = ? WHERE "
                "MITARBEITER_ID = ?",
                {QString::fromLatin1(ahv), born.isValid() ? QVariant(born) : QVariant(),
                 left.isValid() ? QVariant(left) : QVariant(), id});
    }
    // The full path of a document in the fixture's PDF folder.
    QString file(const QString& name) { return QDir(pdfDir()).filePath(name); }
};

// The file's bytes against the lines: byte-order mark, CRLF after every line.
QByteArray csvBytes(const QStringList& lines) {
    // The UTF-8 byte-order mark comes first, then the lines joined by CRLF, with a final CRLF
    // after the last line as well.
    return "\xEF\xBB\xBF" + lines.join("\r\n").toUtf8() + "\r\n";
}

} // namespace

TEST(Declarations, ThreeListsOfASmallYearComputedByHand) {
    SmallYear t;
    const QString y = t.y;
    int rc = -1;
    // Empty lines are dropped, so the list holds only the written paths and the notes.
    const QStringList out = runDeclarations(&rc).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(rc, 0) << out.join('\n').toStdString();
    QStringList files;
    // Each list yields its PDF and then its CSV, so files[1] is the AHV CSV, files[3] the UVG CSV
    // and files[5] the withholding-tax CSV.
    for (const char* f : {"AHV_Lohnbescheinigung_", "UVG_Lohnsummen_", "Quellensteuer_", "AHV_Abrechnung_"})
        files << t.file(f + y + ".pdf") << t.file(f + y + ".csv");
    // The command prints every written path in this order, then a single line for a check that
    // found nothing.
    EXPECT_EQ(out, files + QStringList{"Hinweis: keine Abweichungen"});
    // Each document is readable and writable by its owner only.
    for (const QString& f : files)
        EXPECT_EQ(fileMode(f), 0600) << f.toStdString();

    // Quelle's period ends on the last day of February, so 28 or 29 days depending on the open
    // year.
    const QString feb = QString::number(QDate(t.year, 2, 1).daysInMonth());
    // The pensioner's AHV wage is the wage less the allowance (2 × (3,000 − 1,400)) and he pays no ALV; above
    // the ceiling ALV and NBUV stop at 12,350 a month; the July entry counts from her entry date.
    EXPECT_EQ(
        test::readFile(files[1]),
        csvBytes(
            {"AHV-Nr;Name;Geburtsdatum;Von;Bis;AHV-Lohn;ALV-Lohn;Rentner",
             "756.9217.0769.85;Berger Paul;12.05.1958;01.01." + y + ";15.02." + y + ";3200.00;0.00;Ja",
             "756.1234.5678.97;Hoch Hans;01.03.1980;01.01." + y + ";31.03." + y + ";45000.00;37050.00;Nein",
             "756.1111.2222.39;Neu Nina;;15.07." + y + ";31.08." + y + ";8000.00;8000.00;Nein",
             "756.4444.5555.62;Quelle Quentin;02.10.1990;01.01." + y + ";" + feb + ".02." + y +
                 ";10000.00;10000.00;Nein",
             "Total;;;;;66200.00;55050.00;"}));
    // Accident insurance counts the pensioner's whole wage: the allowance is for AHV only.
    EXPECT_EQ(test::readFile(files[3]), csvBytes({"AHV-Nr;Name;UVG-Lohn;bis Höchstlohn;über Höchstlohn",
                                                  "756.9217.0769.85;Berger Paul;6000.00;6000.00;0.00",
                                                  "756.1234.5678.97;Hoch Hans;45000.00;37050.00;7950.00",
                                                  "756.1111.2222.39;Neu Nina;8000.00;8000.00;0.00",
                                                  "756.4444.5555.62;Quelle Quentin;10000.00;10000.00;0.00",
                                                  "Total;;69000.00;61050.00;7950.00"}));
    // Canton, tariff and rate are not set in this year, so those three fields stay empty in every
    // row.
    EXPECT_EQ(test::readFile(files[5]),
              csvBytes({"AHV-Nr;Name;Monat;Bruttolohn;Quellensteuer;Kanton;Tarif;Satz",
                        "756.4444.5555.62;Quelle Quentin;01." + y + ";5000.00;500.00;;;",
                        "756.4444.5555.62;Quelle Quentin;02." + y + ";5000.00;500.00;;;",
                        "Total;;;10000.00;1000.00;;;"}));

    // The PDF: company and year in the head, the figures as in the forms, the page count.
    const QString pdf = pdfText(files[0]);
    // The company name comes from the fixture's data. The amounts use the apostrophe thousands
    // separator in the PDF but not in the CSV.
    for (const QString& s :
         {QString("Muster Treuhand AG"), "AHV-Lohnbescheinigung " + y, QString("Hoch Hans"),
          QString("45'000.00"), QString("37'050.00"), QString("66'200.00"), QString("Seite 1 von 1")})
        EXPECT_TRUE(pdf.contains(s)) << s.toStdString() << "\n" << pdf.toStdString();
    // Setting LP_KEEP_PDF to a folder keeps the PDFs (the even indices of files) and a screenshot
    // of the window.
    if (qEnvironmentVariableIsSet("LP_KEEP_PDF")) { // for looking at the documents and the window
        const QString keep = qEnvironmentVariable("LP_KEEP_PDF") + "/";
        for (int i = 0; i < files.size(); i += 2)
            QFile::copy(files[i], keep + QFileInfo(files[i]).fileName());
        TJahresmeldungenForm w;
        w.grab().save(keep + "declarations-window.png");
    }
}

TEST(Declarations, ChecksNameWhatTheAuthoritiesWouldReject) {
    SmallYear t;
    // Only the last digit differs from the number used before, so the check digit no longer
    // matches.
    t.person(t.berger, "756.9217.0769.86", QDate(1958, 5, 12), QDate(t.year, 2, 15)); // check digit
    // A number of blanks only counts as no number at all.
    t.person(t.neu, " ", QDate());                                                    // "no number"
    t.person(t.quelle, "756.1234.5678.97", QDate(1990, 10, 2));                       // Hoch's number
    // The month exists but is never printed, so the company accounts count it while the
    // declarations do not.
    t.addMonth(t.hochA, 4, "15000"); // created, never printed
    int rc = -1;
    const QStringList out = runDeclarations(&rc).split('\n', Qt::SkipEmptyParts);
    // Notes do not fail the run: the return code stays 0.
    EXPECT_EQ(rc, 0);
    // The notes come in this order. The deviation is 66,200 − 81,200 = −15,000, which is exactly
    // the unprinted April of 15,000.
    EXPECT_EQ(
        out.filter("Hinweis:"),
        (QStringList{"Hinweis: Berger Paul: AHV-Nummer 756.9217.0769.86 hat eine falsche Prüfziffer",
                     "Hinweis: Neu Nina: keine AHV-Nummer erfasst",
                     "Hinweis: AHV-Nummer 756.1234.5678.97 ist bei mehreren Mitarbeitern erfasst: Hoch "
                     "Hans, Quelle Quentin",
                     "Hinweis: Hoch Hans: APRIL erfasst, aber nie gedruckt – fehlt in den Jahresmeldungen",
                     "Hinweis: AHV-Lohn-Total 66'200.00 weicht um -15'000.00 vom AHV-Basis-Total der "
                     "Firmen-Lohnkonten 81'200.00 ab"}));
    // The unprinted April is left out.
    const QList<QStringList> ahv =
        parseCsv(readAll(t.file("AHV_Lohnbescheinigung_" + t.y + ".csv")).toUtf8());
    // Row 0 is the header and row 1 Berger, so row 2 is Hoch, still ending on 31.03 with 45,000.
    EXPECT_EQ(ahv[2], (QStringList{"756.1234.5678.97", "Hoch Hans", "01.03.1980", "01.01." + t.y,
                                   "31.03." + t.y, "45000.00", "37050.00", "Nein"}));

    // The right digits without the dots fail the format check and not the check-digit check.
    t.person(t.neu, "7561111222239", QDate());
    const QStringList again = runDeclarations().split('\n', Qt::SkipEmptyParts).filter("Neu Nina:");
    EXPECT_EQ(again, QStringList{"Hinweis: Neu Nina: AHV-Nummer \"7561111222239\" ist nicht in der Form "
                                 "756.xxxx.xxxx.xx"});
}

TEST(Declarations, NamesReachTheCsvFilesWithoutControlCharacters) {
    SmallYear t;
    // A bell, an escape and a right-to-left override. The list writer turns each of them into a
    // blank.
    execSql(QStringLiteral("UPDATE MITARBEITER SET MITNAME1 = ? WHERE MITARBEITER_ID = ?"),
            {QString::fromUtf16(u"Hoch\u0007\u001b[2J Hans\u202e"), t.hoch});
    int rc = -1;
    runDeclarations(&rc);
    EXPECT_EQ(rc, 0);
    // Only the AHV and UVG lists are checked, since Hoch has no withholding-tax rows.
    for (const char* list : {"AHV_Lohnbescheinigung_", "UVG_Lohnsummen_"}) {
        SCOPED_TRACE(list);
        const QString csv = readAll(t.file(QString::fromLatin1(list) + t.y + ".csv"));
        EXPECT_TRUE(csv.contains(QStringLiteral("Hoch  [2J Hans "))) << csv.toStdString();
        for (const QChar c : {QChar(0x07), QChar(0x1B), QChar(0x202E)})
            EXPECT_FALSE(csv.contains(c));
    }
}

TEST(Declarations, SettlementWithAdvancePaymentsComputedByHand) {
    SmallYear t;
    TJahresmeldungenForm w;
    // The window holds four tables, one for each list. Tabellen[3] is the settlement.
    ASSERT_EQ(w.Tabellen.size(), size_t(4));
    // An advance payment entered in the window goes into the balance.
    w.AkontoBetragEdit->setText("4'000.00");
    w.AkontoDatumEdit->setDate(QDate(t.year, 3, 31));
    w.AkontoPlusBitBtnClick();
    // A negative amount is refused with a dialog and adds no row.
    w.AkontoBetragEdit->setText("-5");
    w.AkontoPlusBitBtnClick();
    EXPECT_EQ(t.env.dialogs().texts(), QStringList{"Bitte einen Betrag grösser als 0 eingeben!"});
    ASSERT_EQ(w.AkontoTabelle->rowCount(), 1);
    EXPECT_EQ(w.AkontoTabelle->item(0, 1)->text(), "4'000.00");
    // The settlement rows are AHV, ALV, FAK, administration costs, total, one row per payment and
    // then the balance. With one payment, row 6 is 7,701.10 − 4,000 = 3,701.10.
    EXPECT_EQ(w.Tabellen[3]->item(6, 4)->text(), "3'701.10");

    // The command picks up the advance payment entered in the window.
    ASSERT_EQ(runDeclarations().split('\n', Qt::SkipEmptyParts).last(), "Hinweis: keine Abweichungen");
    // AHV wages as in the declaration; the employee's deductions are Hoch's; the employer pays 5.3 % AHV
    // of 66,200, 1.1 % ALV of 55,050 and 1.2 % FAK.
    const QString y = t.y;
    // Employer AHV is 5.3 % × 66,200 = 3,508.60, and ALV is 1.1 % × 55,050 = 605.55. The total is
    // 2,792.55 + 4,908.55 = 7,701.10.
    EXPECT_EQ(parseCsv(readAll(t.file("AHV_Abrechnung_" + y + ".csv")).toUtf8()),
              (QList<QStringList>{{"Position", "Lohnsumme", "Arbeitnehmer", "Arbeitgeber", "Betrag"},
                                  {"AHV/IV/EO", "66200.00", "2385.00", "3508.60", "5893.60"},
                                  {"ALV", "55050.00", "407.55", "605.55", "1013.10"},
                                  {"FAK", "66200.00", "", "794.40", "794.40"},
                                  {"Verwaltungskosten", "", "", "0.00", "0.00"},
                                  {"Beiträge total", "", "2792.55", "4908.55", "7701.10"},
                                  {"Akontozahlung 31.03." + y, "", "", "", "-4000.00"},
                                  {"Saldo zu bezahlen", "", "", "", "3701.10"}}));
    EXPECT_TRUE(pdfText(t.file("AHV_Abrechnung_" + y + ".pdf")).contains("3'701.10"));

    // Paid too much: the office owes the difference; removing the payment takes it out again.
    w.AkontoBetragEdit->setText("5000");
    w.AkontoPlusBitBtnClick();
    // With two payments the balance moves to row 7. Since 7,701.10 − 9,000 = −1,298.90, the row is
    // labelled Guthaben.
    EXPECT_EQ(w.Tabellen[3]->item(7, 0)->text(), "Guthaben");
    EXPECT_EQ(w.Tabellen[3]->item(7, 4)->text(), "-1'298.90");
    // The later row is removed first, so row 0 still points at the other payment when it is
    // removed.
    w.AkontoTabelle->setCurrentCell(1, 0);
    w.AkontoDeleteBitBtnClick();
    w.AkontoTabelle->setCurrentCell(0, 0);
    w.AkontoDeleteBitBtnClick();
    EXPECT_EQ(w.AkontoTabelle->rowCount(), 0);
    // Without payments the balance row is row 5 again and equals the contribution total.
    EXPECT_EQ(w.Tabellen[3]->item(5, 4)->text(), "7'701.10");

    // Without the family allowance fund's rate the check reminds the clerk.
    execSql("UPDATE APPSETTINGS SET AGFAKSATZ = 0");
    EXPECT_TRUE(runDeclarations().contains(
        "Hinweis: Der FAK-Beitragssatz des Arbeitgebers ist 0 – bitte den Satz der Familienausgleichskasse "
        "bei den Arbeitgeberbeiträgen erfassen\n"));
}

// YearDb alone has no employments.
TEST(Declarations, YearWithoutEmploymentsWritesNothing) {
    YearDb t;
    int rc = -1;
    // Only the message is printed, the code is still 0, and the PDF folder stays empty.
    EXPECT_EQ(runDeclarations(&rc), "Keine Daten zum Auswerten vorhanden!\n");
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(QDir(t.pdfDir()).entryList(QDir::Files).isEmpty());
    TJahresmeldungenForm w;
    EXPECT_EQ(w.HinweisMemo->toPlainText(), "Keine Daten zum Auswerten vorhanden!");
    // Without data the CSV button shows the same message in a dialog and saves nothing.
    w.CsvBitBtnClick();
    EXPECT_EQ(t.env.dialogs().texts(), QStringList{"Keine Daten zum Auswerten vorhanden!"});
}

TEST(Declarations, FileThatCannotBeWrittenFailsTheRunWithoutItsTwin) {
    SmallYear t;
    const QString blocked = t.file("UVG_Lohnsummen_" + t.y + ".pdf");
    // A folder with content at the PDF's path makes writing that file fail.
    ASSERT_TRUE(QDir().mkpath(blocked + "/inhalt"));
    int rc = -1;
    const QStringList out = runDeclarations(&rc).split('\n', Qt::SkipEmptyParts);
    // The run returns 1, with exactly one FEHLER line that names the file.
    EXPECT_EQ(rc, 1);
    ASSERT_EQ(out.filter("FEHLER:").size(), 1) << out.join('\n').toStdString();
    EXPECT_TRUE(out.filter("FEHLER:")[0].startsWith("FEHLER: UVG_Lohnsummen_" + t.y + ".pdf: "));
    // The CSV twin of the failed PDF is not written.
    EXPECT_FALSE(QFileInfo::exists(t.file("UVG_Lohnsummen_" + t.y + ".csv")));
    // The other three lists are still written.
    EXPECT_EQ(out.filter(".csv").size(), 3);
    // The checks still run after the failure.
    EXPECT_EQ(out.last(), "Hinweis: keine Abweichungen");
}

TEST(Declarations, CommandWritesWhatTheWindowSaves) {
    SmallYear t;
    // An unprinted April, which gives the two notes in the window's memo below.
    t.addMonth(t.hochA, 4, "15000");
    registerDocuments();
    // Reached from the statistics window.
    TAuswertungForm stats;
    // The statistics button opens the declarations window modally. The script checks which dialog
    // opened and closes it with 0.
    t.env.dialogs().modalScripts.push_back([](QDialog* d) {
        EXPECT_EQ(d->objectName(), "TJahresmeldungenForm");
        return 0;
    });
    stats.JahresmeldungenBitBtnClick();
    EXPECT_EQ(t.env.dialogs().modalTitles, QStringList{"TJahresmeldungenForm"});

    const QString win = t.env.dataRoot() + "win/";
    QDir().mkpath(win);
    TJahresmeldungenForm w;
    EXPECT_EQ(w.HinweisMemo->toPlainText().split('\n').size(), 2);
    // Four people and the total row.
    EXPECT_EQ(w.Tabellen[0]->rowCount(), 5);
    // Hoch's capped ALV wage of 37,050 is in row 1, column 6.
    EXPECT_EQ(w.Tabellen[0]->item(1, 6)->text(), "37'050.00");
    // The withholding-tax table holds Quelle's two months, then the total.
    EXPECT_EQ(w.Tabellen[2]->item(2, 0)->text(), "Total");
    const QStringList names = {"ahv.csv", "uvg.csv", "qst.csv", "abrechnung.csv"};
    // Each tab's CSV button saves that tab's list to the next queued save path.
    for (int i = 0; i < names.size(); ++i) {
        w.ListenTabs->setCurrentIndex(i);
        t.env.dialogs().saveFiles.push_back(win + names[i]);
        w.CsvBitBtnClick();
    }
    w.ListenTabs->setCurrentIndex(0);
    // The PDF goes to the PDF folder under its fixed name and not to a chosen path.
    w.PdfBitBtnClick();
    const QString pdf = t.file("AHV_Lohnbescheinigung_" + t.y + ".pdf");
    EXPECT_EQ(fileMode(pdf), 0600);
    // The preview's own "Als CSV speichern" is a button beside the pages and says what it wrote.
    w.ListenTabs->setCurrentIndex(2);
    t.env.dialogs().saveFiles.push_back(win + "preview.csv");
    t.env.dialogs().modalScripts.push_back([](QDialog* d) {
        auto* button = d->findChild<QPushButton*>("CsvSaveActionButton");
        EXPECT_NE(button, nullptr);
        if (qEnvironmentVariableIsSet("LP_KEEP_PDF")) {
            d->resize(900, 700);
            d->grab().save(qEnvironmentVariable("LP_KEEP_PDF") + "/preview.png");
        }
        if (button)
            button->click();
        return 0;
    });
    w.VorschauBitBtnClick();
    // Each save confirms in a dialog, in the order of the saves.
    QStringList confirmations;
    for (const QString& n : names)
        confirmations << "Die Datei \"" + win + n + "\" wurde gespeichert.";
    confirmations << "Die Datei \"" + pdf + "\" wurde gespeichert.";
    confirmations << "Die Datei \"" + win + "preview.csv\" wurde gespeichert.";
    EXPECT_EQ(t.env.dialogs().texts(), confirmations);
    EXPECT_EQ(readAll(win + "preview.csv"), readAll(win + "qst.csv"));

    const QString dir = t.pdfDir();
    // The test's own connection is closed while the separate process runs and is opened again at
    // the end.
    t.env.db().disconnect();
    QProcess p;
    p.start(QStringLiteral(LP_BINARY),
            {"--data-root", t.env.dataRoot(), "--program-dir", t.env.programDir(), "--print-declarations"});
    // Waits up to 120 s for the process.
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(p.exitCode(), 0) << out.toStdString() << p.readAllStandardError().toStdString();
    const QStringList commandFiles = {"AHV_Lohnbescheinigung_", "UVG_Lohnsummen_", "Quellensteuer_",
                                      "AHV_Abrechnung_"};
    // The command's CSVs are byte for byte the ones the window saved.
    for (int i = 0; i < commandFiles.size(); ++i) {
        const QString cmd = QDir(dir).filePath(commandFiles[i] + t.y + ".csv");
        EXPECT_TRUE(out.contains(cmd + "\n")) << out.toStdString();
        EXPECT_FALSE(readAll(cmd).isEmpty());
        EXPECT_EQ(readAll(cmd), readAll(win + names[i])) << cmd.toStdString();
    }
    // The command's output ends with the notes the window shows.
    EXPECT_TRUE(out.endsWith(w.HinweisMemo->toPlainText() + "\n")) << out.toStdString();
    t.env.db().connect();
    // Clears the launchers that registerDocuments set at the start of the test.
    launchers() = Launchers{};
}
