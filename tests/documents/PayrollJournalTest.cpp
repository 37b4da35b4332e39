// The payroll journal and the postings to the accounts: a month with every kind of line computed by
// hand, the year, the PDF in blocks, the command against the window, and postings that balance or
// are not written at all.

#include "documents/PayrollJournal.h"
#include "ReportPdfTools.h"
#include "YearEndFixture.h"
#include "documents/Csv.h"
#include "documents/PayslipPrint.h"
#include "documents/Postings.h"
#include "documents/uAuswertungForm.h"
#include "documents/uLohnjournalForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>

using namespace lp;
using namespace lp::test;

namespace {

QString run(int month, bool postings, int* rc = nullptr) {
    QString text;
    QTextStream out(&text);
    const int r = printJournal(out, month, postings);
    out.flush();
    if (rc)
        *rc = r;
    return text;
}

// January: Arnold with a benefit in kind, AHV, ALV, BVG, withholding tax and expenses; Berger with a
// 13th month's wage. February: Arnold again. Printed through the payslip batch.
struct JournalYear : YearDb {
    QString y = env.state().openYear;
    int year = y.toInt();
    int arnoldA = 0, bergerA = 0;
    JournalYear() {
        execSql("UPDATE APPSETTINGS SET AGFAKSATZ = 1.2");
        arnoldA = addEmployment(addEmployee("Arnold Anna", "Frau"), "Monatslohn", "5000");
        bergerA = addEmployment(addEmployee("Berger Bruno"), "Monatslohn", "4000");
        for (int m : {1, 2}) {
            const int b = addMonth(arnoldA, m, "5000");
            addLine(b, 1, "5.3", "0");
            addLine(b, 2, "1.1", "0");
            addLine(b, 4, "0", "200");
            addLine(b, 5, "0", "300");
            addLine(b, 16, "0", "100");
            addLine(b, 18, "0", "50");
        }
        const int b = addMonth(bergerA, 1, "4000");
        addLine(b, 1, "5.3", "0");
        addLine(b, 13, "0", "4000");
        for (int m : {1, 2}) {
            QString output;
            QTextStream out(&output);
            EXPECT_EQ(printPayslipsBatch(m, out), 0) << output.toStdString();
        }
    }
    QString file(const QString& name) { return QDir(pdfDir()).filePath(name); }
};

} // namespace

TEST(PayrollJournal, MonthComputedByHandAndTheYear) {
    JournalYear t;
    int rc = -1;
    const QStringList out = run(1, false, &rc).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(rc, 0);
    const QString csv = t.file("Lohnjournal_" + t.y + "_01.csv");
    EXPECT_EQ(out, (QStringList{t.file("Lohnjournal_" + t.y + "_01.pdf"), csv}));
    EXPECT_EQ(fileMode(csv), 0600);
    // Payslip order, then the employer; Arnold's AHV base is 5,300 with the board, Berger's 8,000.
    const QList<QStringList> rows = parseCsv(readAll(csv).toUtf8());
    // The board is taken off again after the net: never paid out.
    EXPECT_EQ(rows, (QList<QStringList>{
                        {"Name",
                         "Monatslohn",
                         "Verpflegung, Unterkunft",
                         "13. Monatslohn",
                         "Bruttolohn",
                         "AHV/IV/EO-Abzug",
                         "ALV-Abzug",
                         "BVG-Abzug",
                         "Nettolohn",
                         "Naturalleistung: Verpflegung, Unterkunft",
                         "Quellensteuer",
                         "Fahrspesen",
                         "Auszahlung",
                         "AG AHV/IV/EO",
                         "AG ALV",
                         "AG FAK",
                         "AG Verwaltungskosten",
                         "AG BU",
                         "AG KTG",
                         "AG BVG"},
                        {"Arnold Anna", "5000.00", "300.00",  "0.00",    "5300.00", "-280.90", "-58.30",
                         "-200.00",     "4760.80", "-300.00", "-100.00", "50.00",   "4410.80", "280.90",
                         "58.30",       "63.60",   "0.00",    "0.00",    "0.00",    "200.00"},
                        {"Berger Bruno", "4000.00", "0.00", "4000.00", "8000.00", "-424.00", "0.00",
                         "0.00",         "7576.00", "0.00", "0.00",    "0.00",    "7576.00", "424.00",
                         "88.00",        "96.00",   "0.00", "0.00",    "0.00",    "0.00"},
                        {"Total",   "9000.00",  "300.00",  "4000.00", "13300.00", "-704.90",  "-58.30",
                         "-200.00", "12336.80", "-300.00", "-100.00", "50.00",    "11986.80", "704.90",
                         "146.30",  "159.60",   "0.00",    "0.00",    "0.00",     "200.00"}}));

    // The payroll window's computation gives the batch's employer figures.
    const int b =
        scalarSql("SELECT BASIS_ID FROM BASIS WHERE ANSTELLUNGID = ? AND MONATSCODE = 1", {t.arnoldA})
            .toInt();
    execSql("UPDATE BASIS SET AGAHV = NULL, AGBVG = 0 WHERE BASIS_ID = ?", {b});
    ASSERT_TRUE(PayrollMonth(t.arnoldA, 1).recompute());
    EXPECT_EQ(makePayrollJournal(1).rows, rows.mid(1, 2));

    // The year adds February for Arnold; an unprinted month does not count.
    t.addMonth(t.bergerA, 3, "4000");
    EXPECT_EQ(run(0, false).split('\n', Qt::SkipEmptyParts).size(), 2);
    const QList<QStringList> year = parseCsv(readAll(t.file("Lohnjournal_" + t.y + ".csv")).toUtf8());
    ASSERT_EQ(year.size(), 4);
    EXPECT_EQ(year[1].mid(0, 5), (QStringList{"Arnold Anna", "10000.00", "600.00", "0.00", "10600.00"}));
    EXPECT_EQ(year[2].mid(0, 5), (QStringList{"Berger Bruno", "4000.00", "0.00", "4000.00", "8000.00"}));
    EXPECT_EQ(year[3][12], "16397.60"); // 2 × 4,410.80 + 7,576.00

    // A month without a printed payslip has nothing to show.
    EXPECT_EQ(run(3, false, &rc), "Keine Daten zum Auswerten vorhanden!\n");
    EXPECT_EQ(rc, 0);
}

TEST(PayrollJournal, PdfRunsTheColumnsInBlocksOnLandscapePages) {
    JournalYear t;
    // Every article in one month: 21 articles, the wage, three totals and seven employer columns.
    const int b = t.addMonth(t.bergerA, 3, "4000");
    for (int a = 1; a <= 21; ++a)
        if (a != 1)
            t.addLine(b, a, "0", "10");
    QString output;
    QTextStream out(&output);
    ASSERT_EQ(printPayslipsBatch(3, out), 0) << output.toStdString();
    ASSERT_EQ(run(3, false), t.file("Lohnjournal_" + t.y + "_03.pdf") + "\n" +
                                 t.file("Lohnjournal_" + t.y + "_03.csv") + "\n");
    const PayrollJournal j = makePayrollJournal(3);
    // Name, wage, 20 articles, the take-offs of the two benefits in kind, three totals, the employer.
    EXPECT_EQ(j.header.size(), 1 + 1 + 20 + 2 + 3 + 7);
    const QString pdf = t.file("Lohnjournal_" + t.y + "_03.pdf");
    // Landscape A4 (842 × 595 points).
    const QRegularExpressionMatch size =
        QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+))").match(runTool("pdfinfo", {pdf}));
    ASSERT_TRUE(size.hasMatch());
    EXPECT_NEAR(size.captured(1).toDouble(), 842, 1);
    EXPECT_NEAR(size.captured(2).toDouble(), 595, 1);
    const QString text = pdfText(pdf);
    for (const QString& s : {QString("Lohnjournal März ") + t.y, QString("Muster Treuhand AG"),
                             QString("Sonstige Abzüge"), QString("AG BVG"), QString("Auszahlung")})
        EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
    // Each of the four blocks repeats the name and ends in its total.
    EXPECT_EQ(text.count("Berger Bruno"), 4);
    EXPECT_EQ(text.count("Total"), 4);
}

TEST(PayrollJournal, CommandWritesWhatTheWindowShowsAndSaves) {
    JournalYear t;
    ASSERT_EQ(run(1, true).split('\n', Qt::SkipEmptyParts).size(), 3);
    // Reached from the statistics window, beside the declarations.
    TAuswertungForm stats;
    t.env.dialogs().modalScripts.push_back([](QDialog* d) {
        EXPECT_EQ(d->objectName(), "TLohnjournalForm");
        return 0;
    });
    stats.LohnjournalBitBtnClick();
    EXPECT_EQ(t.env.dialogs().modalTitles, QStringList{"TLohnjournalForm"});

    TLohnjournalForm w;
    EXPECT_EQ(w.journal().month, 0);
    w.MonatComboBox->setCurrentIndex(1);
    EXPECT_EQ(w.JournalTabelle->rowCount(), 3);
    EXPECT_EQ(w.JournalTabelle->item(2, 4)->text(), "13'300.00");
    const QString win = t.env.dataRoot() + "win.csv";
    t.env.dialogs().saveFiles.push_back(win);
    w.CsvBitBtnClick();
    EXPECT_EQ(readAll(win), readAll(t.file("Lohnjournal_" + t.y + "_01.csv")));

    // The window's export writes the command's postings file.
    const QString postings = t.file("Buchungen_" + t.y + "_01.csv");
    const QString fromCommand = readAll(postings);
    QFile::remove(postings);
    w.BuchungenBitBtnClick();
    EXPECT_EQ(readAll(postings), fromCommand);
    EXPECT_EQ(fileMode(postings), 0600);

    // The program's own command line writes the same files.
    const QString journalFile = t.file("Lohnjournal_" + t.y + "_01.csv");
    const QString journal = readAll(journalFile);
    QFile::remove(postings);
    t.env.db().disconnect();
    QProcess p;
    p.start(QStringLiteral(LP_BINARY), {"--data-root", t.env.dataRoot(), "--program-dir", t.env.programDir(),
                                        "--print-journal", "1", "--postings"});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(p.exitCode(), 0) << out.toStdString() << p.readAllStandardError().toStdString();
    EXPECT_TRUE(out.endsWith(postings + "\n")) << out.toStdString();
    EXPECT_EQ(readAll(postings), fromCommand);
    EXPECT_EQ(readAll(journalFile), journal);
    t.env.db().connect();
}

TEST(Postings, MonthWithEveryKindOfLineBalances) {
    JournalYear t;
    const PostingsResult r = exportPostings(1, {});
    ASSERT_TRUE(r.ok) << r.messages.join('\n').toStdString();
    EXPECT_EQ(r.path, t.file("Buchungen_" + t.y + "_01.csv"));
    const QString d = "31.01." + t.y, l = "L" + t.y + "01", m = " Januar " + t.y;
    // Deductions are owed to the insurers, the board goes to its income account and not to the payout,
    // the employer's contributions to their expense accounts.
    EXPECT_EQ(parseCsv(readAll(r.path).toUtf8()),
              (QList<QStringList>{{"Datum", "Beleg", "Soll", "Haben", "Betrag", "Text"},
                                  {d, l, "1091", "2270", "763.20", "AHV/IV/EO-Abzug, ALV-Abzug" + m},
                                  {d, l, "1091", "2274", "200.00", "BVG-Abzug" + m},
                                  {d, l, "1091", "2279", "100.00", "Quellensteuer" + m},
                                  {d, l, "5000", "1091", "13000.00", "Monatslohn, 13. Monatslohn" + m},
                                  {d, l, "5000", "3710", "300.00", "Verpflegung, Unterkunft" + m},
                                  {d, l, "5700", "2270", "851.20", "AG AHV/IV/EO, AG ALV" + m},
                                  {d, l, "5710", "2271", "159.60", "AG FAK" + m},
                                  {d, l, "5720", "2274", "200.00", "AG BVG" + m},
                                  {d, l, "5820", "1091", "50.00", "Fahrspesen" + m}}));
    // What runs through the salary clearing account is the payout: the board is never paid.
    Decimal clearing;
    for (const Posting& p : r.postings)
        clearing += p.haben == "1091" ? p.betrag : p.soll == "1091" ? -p.betrag : Decimal();
    EXPECT_EQ(clearing, dec("11986.80"));

    // One booking per employee on request; the year holds both months, each with its own date.
    PostingsOptions each;
    each.perEmployee = true;
    const PostingsResult per = makePostings(1, each);
    EXPECT_EQ(per.postings.size(), size_t(13));
    EXPECT_TRUE(per.postings[0].text.endsWith(", Arnold Anna"));
    const PostingsResult y = makePostings(0, {});
    EXPECT_EQ(y.fileName, "Buchungen_" + t.y + ".csv");
    EXPECT_EQ(y.postings.back().datum, QDate(t.year, 2, QDate(t.year, 2, 1).daysInMonth()));
}

TEST(Postings, CorrectionMonthSwapsDebitAndCredit) {
    JournalYear t;
    const int b = t.addMonth(t.bergerA, 2, "-1000");
    t.addLine(b, 1, "5.3", "0");
    QString output;
    QTextStream out(&output);
    ASSERT_EQ(printPayslipsBatch(2, out), 0) << output.toStdString();
    const PostingsResult r = makePostings(2, {});
    ASSERT_TRUE(r.ok);
    // Berger's wage comes back from the expense account, his AHV is refunded, the employer's AHV and
    // ALV (53.00 and 11.00) are taken back.
    const auto booked = [&](const char* soll, const char* haben, const char* betrag) {
        for (const Posting& p : r.postings)
            if (p.soll == soll && p.haben == haben && p.betrag == dec(betrag))
                return true;
        return false;
    };
    EXPECT_TRUE(booked("1091", "5000", "1000"));
    EXPECT_TRUE(booked("2270", "1091", "53"));
    EXPECT_TRUE(booked("2270", "5700", "64"));
    for (const Posting& p : r.postings)
        EXPECT_GT(p.betrag, Decimal());
}

TEST(Postings, ArticleWithoutAccountWritesNothing) {
    JournalYear t;
    execSql("UPDATE KONTIERUNG SET KONTO = '' WHERE SCHLUESSEL = 'LA18'");
    int rc = -1;
    const QStringList out = run(1, true, &rc).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(out.last(), "FEHLER: \"Fahrspesen\" hat kein Konto in der Kontierung");
    EXPECT_FALSE(QFileInfo::exists(t.file("Buchungen_" + t.y + "_01.csv")));

    // The posting plan window refuses a non-number and saves a fixed one.
    TKontierungForm k;
    ASSERT_EQ(k.KontierungTabelle->item(18, 0)->text(), "Fahrspesen");
    k.SaveBitBtnClick();
    EXPECT_EQ(t.env.dialogs().texts().last(),
              "Bitte für \"Fahrspesen\" Konto und Gegenkonto als Kontonummer (nur Ziffern) eingeben!");
    k.KontierungTabelle->item(18, 1)->setText("5821");
    k.SaveBitBtnClick();
    EXPECT_TRUE(k.isClosed());
    EXPECT_EQ(run(1, true, &rc).split('\n', Qt::SkipEmptyParts).size(), 3);
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(readAll(t.file("Buchungen_" + t.y + "_01.csv")).contains(";5821;1091;50.00;"));
}
