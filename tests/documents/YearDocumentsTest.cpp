// Statistics window, lists, and the year in one run (in process and as command), with the
// reconciliation findings.

#include "documents/YearDocuments.h"
#include "ReportPdfTools.h"
#include "YearEndFixture.h"
#include "app/Launchers.h"
#include "core/Text.h"
#include "documents/Csv.h"
#include "documents/DocumentOutput.h"
#include "documents/FileNames.h"
#include "documents/Lists.h"
#include "documents/Register.h"
#include "documents/StatementTable.h"
#include "documents/uAuswertungForm.h"
#include "documents/uLohnausweisPrt.h"
#include "masterdata/uMitarbeiterForm.h"
#include "payroll/ReportRecordSets.h"
#include "payroll/uLohnForm.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

using namespace lp;
using namespace lp::test;

namespace {

// Collects one field of the body dataset cdsRumpf as strings, in record order, so a test can
// compare the rows a list or statement filled against an expected list; the field index is looked
// up again for each record.
QStringList bodyColumn(const char* field) {
    MemDataset* r = CDSModule()->cdsRumpf;
    QStringList out;
    for (int i = 0; i < r->recordCount(); ++i)
        out << r->valueAt(i, r->fieldIndex(QString::fromLatin1(field))).toString();
    return out;
}

// Runs the preview's "Als CSV speichern" into path and closes the preview.
void saveCsvFromPreview(RecordingDialogs& d, const QString& path) {
    // Queues one answer for one preview: the path goes onto saveFiles and a script onto
    // modalScripts, then the next modal dialog has its CsvSaveAction triggered and returns 0. Call
    // it before the click that opens the preview, once per preview, so queued answers and opened
    // previews pair up in order.
    d.saveFiles.push_back(path);
    d.modalScripts.push_back([](QDialog* dlg) {
        dlg->findChild<QAction*>("CsvSaveAction")->trigger();
        return 0;
    });
}

// Runs the year's documents in process and returns what they printed; the return code is written
// to sink only when one is given, so callers read it back as text such as "0" or "1". The stream
// is flushed before the text is returned so nothing written stays buffered.
QString runYear(QTextStream* sink = nullptr) {
    QString text;
    QTextStream out(&text);
    const int rc = printYearDocuments(out);
    out.flush();
    if (sink)
        *sink << rc;
    return text;
}

// Two employments with printed months, a month created but not printed and one left open.
struct TwoEmployments : YearDb {
    // Meier Anna prints January and February (the February base is 5000.02), Huber Beat prints
    // January; every BASIS row is then set to STATUS '0', and only after that is Beat's February
    // added. That order leaves February outside the update and unprinted, which the year run
    // reports as two findings.
    int a = 0, b = 0;
    TwoEmployments() {
        a = addEmployment(addEmployee("Meier Anna"), "Monatslohn", "5000");
        b = addEmployment(addEmployee("Huber Beat"), "Monatslohn", "4000");
        execSql("UPDATE MITARBEITER SET MITGEBURTSDATUM = '1980-01-01'"); // pension age from the birth date
        printMonth(a, 1, "5000", {{1, "-265"}, {13, "400"}});
        printMonth(a, 2, "5000.02", {{1, "-265"}});
        printMonth(b, 1, "4000", {{1, "-212"}, {16, "-50"}});
        execSql("UPDATE BASIS SET STATUS = '0'");
        addMonth(b, 2, "4000");
    }
};

} // namespace

// With no employment in the year, each of the two buttons shows the same message once instead of a
// statement.
TEST(Statistics, NoEmploymentAnswersBothButtons) {
    YearDb t;
    TAuswertungForm w;
    w.MitarbeiterBitBtnClick();
    w.FirmenBitBtnClick();
    EXPECT_EQ(t.env.dialogs().texts(),
              (QStringList{"Keine Daten zum Auswerten vorhanden!", "Keine Daten zum Auswerten vorhanden!"}));
}

// The grid holds one row per employment; a month status "0" shows as a check mark, "1" as a dot
// and an empty status as nothing. The modal script records the name of the next dialog, which the
// certificate button opens as TLaVorPrt.
TEST(Statistics, GridShowsMonthSymbolsAndOpensCertificate) {
    TwoEmployments t;
    TAuswertungForm w;
    auto* grid = w.findChild<DBGrid*>("AnstellungGrid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->dataSet()->recordCount(), 2);
    EXPECT_EQ(monthStateSymbol("0"), "✔");
    EXPECT_EQ(monthStateSymbol("1"), "●");
    EXPECT_EQ(monthStateSymbol(""), "");
    QString opened;
    t.env.dialogs().modalScripts.push_back([&](QDialog* d) {
        opened = d->objectName();
        return 0;
    });
    w.LohnausweisBitBtnClick();
    EXPECT_EQ(opened, "TLaVorPrt");
    if (qEnvironmentVariableIsSet("LP_KEEP_PDF")) { // for looking at the windows
        w.resize(1000, 400);
        w.grab().save(qEnvironmentVariable("LP_KEEP_PDF") + "/statistics.png");
        TLaVorPrt la;
        la.grab().save(qEnvironmentVariable("LP_KEEP_PDF") + "/certificate-window.png");
    }
}

TEST(Lists, EmployeeAndPayrollListRowsAndMessages) {
    YearDb t;
    // Ordering by id makes the list rows come in insertion order, Meier then Huber; opened while
    // the table is still empty, so both print functions answer with their message.
    t.env.db().FDMitarbeiterQuery->setSql("SELECT * FROM MITARBEITER ORDER BY MITARBEITER_ID");
    t.env.db().FDMitarbeiterQuery->open();
    printEmployeeList();
    EXPECT_EQ(t.env.dialogs().last(), "Keine Mitarbeiter vorhanden!");
    t.pick(0);
    printPayrollList();
    EXPECT_EQ(t.env.dialogs().last(), "Keine Lohnliste vorhanden!");

    const int m1 = t.addEmployee("Meier Anna");
    execSql("UPDATE MITARBEITER SET MITSTRASSE = 'Hauptgasse', MITPLZ = '3000', MITORT = 'Bern', "
            "MITIBAN = 'CH93 0076 2011 6238 5295 7' WHERE MITARBEITER_ID = ?",
            {m1});
    const int m2 = t.addEmployee("Huber Beat");
    t.addEmployment(m2, "Monatslohn", "4000"); // no payroll month yet
    t.env.db().FDMitarbeiterQuery->refresh();
    ASSERT_TRUE(fillEmployeeList());
    EXPECT_EQ(bodyColumn("Name"), (QStringList{"Meier Anna", "Huber Beat"}));
    EXPECT_EQ(bodyColumn("Strasse").first(), "Hauptgasse "); // no number: ends in a blank
    EXPECT_EQ(bodyColumn("Iban").first(), "CH93 0076 2011 6238 5295 7");
    // The employee list's title ends in a blank, while the payroll list's title carries the open
    // year.
    EXPECT_EQ(CDSModule()->cdsKopf->fieldByName("Titel").asString(), "Mitarbeiterliste ");

    t.pick(0);
    ASSERT_TRUE(fillPayrollList());
    // Only Huber Beat has an employment, so only he is on the payroll list even though no month
    // exists for him.
    EXPECT_EQ(bodyColumn("Name"), QStringList{"Huber Beat"});
    EXPECT_EQ(CDSModule()->cdsKopf->fieldByName("Titel").asString(), "Lohnliste " + t.env.state().openYear);

    QString error;
    // An empty path means the PDF was not written; the reason is then in error.
    const QString pdf = writeDocumentPdf("Lohnliste.fr3", "Lohnliste.pdf", &error);
    ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
    EXPECT_TRUE(pdfText(pdf).contains(QRegularExpression("Huber Beat\\s+")));
    // The windows' buttons reach the lists through the registered seams.
    registerDocuments();
    // Their previews save the printed list as CSV too.
    const QString csvPath = t.env.dataRoot() + "liste.csv";
    // Queued before the button is clicked, so the preview opened by PrtBitBtnClick saves its CSV
    // into csvPath. hasRow matches whole cells, so the IBAN must appear as one cell.
    saveCsvFromPreview(t.env.dialogs(), csvPath);
    TMitarbeiterForm employees;
    employees.PrtBitBtnClick();
    EXPECT_EQ(PrtModule()->frxReport1->exportFileName, "Mitarbeiterliste.pdf");
    QFile csvFile(csvPath);
    ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
    const QList<QStringList> rows = parseCsv(csvFile.readAll());
    const auto hasRow = [&](const QString& first) {
        return std::any_of(rows.begin(), rows.end(), [&](const QStringList& r) { return r.contains(first); });
    };
    EXPECT_TRUE(hasRow("Meier Anna") && hasRow("Huber Beat") && hasRow("CH93 0076 2011 6238 5295 7"))
        << csvFile.fileName().toStdString();
    // The payroll overview's preview is just closed with 0, without a CSV.
    t.env.dialogs().modalScripts.push_back([](QDialog*) { return 0; });
    TLohnForm overview;
    overview.PrtBitBtnClick();
    EXPECT_EQ(PrtModule()->frxReport1->exportFileName, "Lohnliste " + t.env.state().openYear + ".pdf");
    EXPECT_EQ(bodyColumn("Name"), QStringList{"Huber Beat"});
    // launchers() is shared state that this test changed; assigning a default Launchers keeps it
    // from reaching later tests in the same process.
    launchers() = Launchers{};
}

TEST(YearDocuments, FilesFindingsAndMissingTemplate) {
    TwoEmployments t;
    QString rc;
    QTextStream rcs(&rc);
    // Ten file paths come first, PDF before CSV for each document: each employee's certificate and
    // statement, then the company statement; the findings follow.
    const QStringList lines = runYear(&rcs).split('\n', Qt::SkipEmptyParts);
    rcs.flush();
    EXPECT_EQ(rc, "0") << lines.join('\n').toStdString();
    const QString dir = t.pdfDir();
    const QString y = t.env.state().openYear;
    const QStringList files = {"Meier Anna_Lohnausweis_" + y, "Meier Anna_Monatstotal Lohnkonto_" + y,
                               "Huber Beat_Lohnausweis_" + y, "Huber Beat_Monatstotal Lohnkonto_" + y,
                               "Jahrestotal_Lohnkonten_" + y};
    QStringList expected;
    for (const QString& f : files)
        expected << QDir(dir).filePath(f + ".pdf") << QDir(dir).filePath(f + ".csv");
    EXPECT_EQ(lines.mid(0, 10), expected);
    for (const QString& f : expected)
        EXPECT_EQ(fileMode(f), 0600) << f.toStdString();
    EXPECT_EQ(lines.mid(10),
              (QStringList{"Hinweis: Huber Beat: FEBRUAR erfasst, aber nie gedruckt – fehlt im "
                           "Lohnausweis und in den Lohnkonten",
                           "Hinweis: Huber Beat: FEBRUAR ist noch offen"}));
    // Row 1 is "Lohn": January 5000 + 4000 = 9000.00, February only Anna's 5000.00 because Beat's
    // February was never printed; total 14000.00.
    const QList<QStringList> company = parseCsv(readAll(QDir(dir).filePath(files[4] + ".csv")).toUtf8());
    EXPECT_EQ(company[1], (QStringList{"Lohn", "9000.00", "5000.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                                       "0.00", "0.00", "0.00", "0.00", "0.00", "14000.00"}));

    // The 13th month's pay off the certificate: box 8 no longer matches the printed gross totals.
    t.setZiffer(13, "None");
    // Removing Beat's unprinted February drops both of his findings, leaving the certificate
    // mismatch as the only one.
    execSql("DELETE FROM BASIS WHERE ANSTELLUNGID = ? AND MONATSCODE = 2", {t.b});
    QStringList findings = runYear().split('\n', Qt::SkipEmptyParts).filter("Hinweis:");
    ASSERT_EQ(findings.size(), 1);
    // Box 8 is 10'000.00 while the printed gross is 5000 + 400 + 5000 = 10'400.00; the difference
    // -400.00 is the 13th month's pay mapped to "None".
    EXPECT_TRUE(
        findings[0].startsWith("Hinweis: Meier Anna: Lohnausweis Ziffer 8 10'000.00 weicht um -400.00 von "
                               "der Summe der gedruckten Bruttolöhne 10'400.00 ab; Lohnarten: 13. "
                               "Monatslohn 400.00 (None)"))
        << findings[0].toStdString();

    // Mapping the 13th month's pay back to a box makes box 8 equal the printed gross again.
    t.setZiffer(13, "Ziffer 1.0");
    findings = runYear().split('\n', Qt::SkipEmptyParts).filter("Hinweis:");
    EXPECT_EQ(findings, QStringList{"Hinweis: keine Abweichungen"});

    // A missing template stops its documents and their twins only; the others are still written.
    QTemporaryDir prog;
    test::copyShippedFiles(t.env.programDir(), prog.path(), {"Lohnausweis.fr3"});
    QFile::remove(t.env.dataRoot() + "Lohnausweis.fr3");
    // Lohnausweis.fr3 is removed from the data root and FVerzeichnis now points at the temporary
    // program directory, where the asserts below expect it missing too.
    t.env.db().FVerzeichnis = prog.path() + "/";
    QString rc2;
    QTextStream rcs2(&rc2);
    const QStringList out = runYear(&rcs2).split('\n', Qt::SkipEmptyParts);
    rcs2.flush();
    // The two certificates fail, so the code is 1 and there are two error lines; the three CSVs
    // are the two employee statements and the company statement, and both statement PDFs are still
    // written.
    EXPECT_EQ(rc2, "1");
    EXPECT_EQ(out.filter("FEHLER:").size(), 2);
    EXPECT_TRUE(out.filter("FEHLER:").first().contains("Lohnausweis.fr3")) << out.join('\n').toStdString();
    EXPECT_EQ(out.filter(".csv").size(), 3);
    EXPECT_EQ(out.filter("Lohnausweis_" + y + ".csv").size(), 0);
    EXPECT_EQ(out.filter("Monatstotal Lohnkonto_" + y + ".pdf").size(), 2);
}

// The same name twice must not overwrite: four certificate lines, a PDF and a CSV for each
// employment, and the second employment's files carry its id after the year.
TEST(YearDocuments, SameNameTwiceKeepsBothFiles) {
    YearDb t;
    const int m = t.addEmployee("Meier Anna");
    t.printMonth(t.addEmployment(m, "Monatslohn", "5000"), 1, "5000");
    const int second = t.addEmployment(m, "Stundenlohn", "0", "30");
    const QStringList out = runYear().split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(out.filter("Lohnausweis_").size(), 4) << out.join('\n').toStdString();
    EXPECT_EQ(out.filter(QString("_Lohnausweis_%1_%2.pdf").arg(t.env.state().openYear).arg(second)).size(),
              1);
}

TEST(YearDocuments, CommandMatchesTheStatisticsWindow) {
    TwoEmployments t;
    // The window's statements and certificate, saved through the previews' CSV action.
    const QString win = t.env.dataRoot() + "win/";
    QDir().mkpath(win);
    TAuswertungForm w;
    // The employee statement compared below is Meier Anna's.
    t.pick(t.a);
    saveCsvFromPreview(t.env.dialogs(), win + "employee.csv");
    w.MitarbeiterBitBtnClick();
    saveCsvFromPreview(t.env.dialogs(), win + "company.csv");
    w.FirmenBitBtnClick();
    TLaVorPrt la;
    saveCsvFromPreview(t.env.dialogs(), win + "certificate.csv");
    la.LohnausweisBitBtnClick();
    // Each save says which file it wrote, and nothing else is said.
    QStringList saved;
    for (const char* f : {"employee.csv", "company.csv", "certificate.csv"})
        saved << "Die Datei \"" + win + f + "\" wurde gespeichert.";
    // Exactly three messages, one per saved file; any other dialog text fails the test.
    ASSERT_EQ(t.env.dialogs().texts(), saved);

    const QString dir = t.pdfDir();
    // The test's connection is closed while the separate program works on the same data root, and
    // reopened at the end.
    t.env.db().disconnect();
    QProcess p;
    p.start(QStringLiteral(LP_BINARY),
            {"--data-root", t.env.dataRoot(), "--program-dir", t.env.programDir(), "--print-year-documents"});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(p.exitCode(), 0) << out.toStdString() << p.readAllStandardError().toStdString();
    const QString y = t.env.state().openYear;
    // The command must print each path followed by a line break, and the file must be byte-equal
    // to the window's save; the non-empty check keeps two missing files from comparing equal.
    const auto same = [&](const QString& windowFile, const QString& commandFile) {
        const QString cmd = QDir(dir).filePath(commandFile);
        EXPECT_TRUE(out.contains(cmd + "\n")) << commandFile.toStdString();
        // Only the date line of the certificate may differ; here both ran today.
        EXPECT_EQ(readAll(windowFile), readAll(cmd)) << commandFile.toStdString();
        EXPECT_FALSE(readAll(cmd).isEmpty());
    };
    same(win + "employee.csv", "Meier Anna_Monatstotal Lohnkonto_" + y + ".csv");
    same(win + "company.csv", "Jahrestotal_Lohnkonten_" + y + ".csv");
    same(win + "certificate.csv", "Meier Anna_Lohnausweis_" + y + ".csv");
    EXPECT_TRUE(out.contains("Hinweis: Huber Beat: FEBRUAR ist noch offen\n"));
    EXPECT_EQ(QDir(dir).entryList({"*.pdf"}).filter("Lohnausweis").size(), 2);
    t.env.db().connect();
}

// A year without employments returns 0, prints one message and leaves the PDF directory without
// files.
TEST(YearDocuments, YearWithoutEmploymentsWritesNothing) {
    YearDb t;
    QString rc;
    QTextStream rcs(&rc);
    const QString out = runYear(&rcs);
    rcs.flush();
    EXPECT_EQ(rc, "0");
    EXPECT_EQ(out, "Keine Daten zum Auswerten vorhanden!\n");
    EXPECT_TRUE(QDir(t.pdfDir()).entryList(QDir::Files).isEmpty());
}

TEST(YearDocuments, HostileNamesReachNeitherConsoleNorSpreadsheetRaw) {
    YearDb t;
    // The name carries an escape sequence, a bell, a carriage return and a right-to-left override.
    const QString evil = QString::fromUtf16(u"Meier\x1b[2J\a\rAnna\u202Egnp.exe");
    const int a = t.addEmployment(t.addEmployee(evil), "Monatslohn", "5000");
    t.printMonth(a, 1, "5000", {{1, "-265"}});
    // The statements label their rows with the wage articles' names.
    execSql("UPDATE LOHNARTIKEL SET LOHNART = '=HYPERLINK(\"http://x.example\";\"Lohn\")' WHERE "
            "LOHNARTIKEL_ID = 1");
    // The query is refreshed only when it is open, so the changed article name is read.
    if (t.env.db().FDLohnArtikelQuery->isActive())
        t.env.db().FDLohnArtikelQuery->refresh();
    const QString out = runYear();
    for (const QString& line : out.split('\n', Qt::SkipEmptyParts))
        for (const QChar c : line)
            EXPECT_FALSE(isControlOrFormatChar(c)) << line.toStdString();
    // Each control or format character became one blank: the escape before "[2J", the bell and the
    // carriage return before "Anna", the override before "gnp.exe".
    EXPECT_TRUE(out.contains(QString::fromUtf16(u"Hinweis: Meier [2J  Anna gnp.exe: JANUAR ist noch offen")))
        << out.toStdString();

    const QString csv =
        QDir(t.pdfDir()).filePath("Jahrestotal_Lohnkonten_" + t.env.state().openYear + ".csv");
    const QList<QStringList> rows = parseCsv(readAll(csv).toUtf8());
    bool seen = false;
    for (const QStringList& r : rows)
        if (r.value(0).contains("HYPERLINK")) {
            seen = true;
            // A label starting with "=" is written with a leading apostrophe, while the amounts in
            // the same row stay plain numbers matching -?digits.two digits.
            EXPECT_EQ(r[0], "'=HYPERLINK(\"http://x.example\";\"Lohn\")");
            EXPECT_TRUE(QRegularExpression("^-?[0-9]+\\.[0-9]{2}$").match(r.value(1)).hasMatch())
                << "amounts stay numbers: " << r.join(';').toStdString();
        }
    EXPECT_TRUE(seen) << readAll(csv).toStdString();
}

TEST(YearDocuments, FailedPdfGetsNoTwinAndTheSystemsReason) {
    TwoEmployments t;
    const QString dir = t.pdfDir();
    const QString y = t.env.state().openYear;
    // Something that is no file stands where the company statement goes: its PDF cannot be renamed into
    // place.
    ASSERT_TRUE(QDir().mkpath(QDir(dir).filePath("Jahrestotal_Lohnkonten_" + y + ".pdf/inhalt")));
    QString rc;
    QTextStream rcs(&rc);
    const QStringList out = runYear(&rcs).split('\n', Qt::SkipEmptyParts);
    rcs.flush();
    // Only that PDF fails: one error line naming it with the system's text for EISDIR, no twin
    // CSV, and the four other CSVs are still written.
    EXPECT_EQ(rc, "1");
    const QStringList failed = out.filter("FEHLER:");
    ASSERT_EQ(failed.size(), 1) << out.join('\n').toStdString();
    EXPECT_TRUE(failed[0].contains("Jahrestotal_Lohnkonten_" + y + ".pdf")) << failed[0].toStdString();
    EXPECT_TRUE(failed[0].contains(QString::fromLocal8Bit(strerror(EISDIR)))) << failed[0].toStdString();
    EXPECT_FALSE(failed[0].contains("Unknown error"));
    EXPECT_FALSE(QFileInfo::exists(QDir(dir).filePath("Jahrestotal_Lohnkonten_" + y + ".csv")));
    EXPECT_EQ(out.filter(".csv").size(), 4);
    // No temporary copy of the failed PDF stays behind.
    EXPECT_EQ(QDir(dir).entryList({"*.pdf.*"}, QDir::Files), QStringList());
}

TEST(YearDocuments, LeftoversOfKilledRunsGoAtTheNextRunOthersStay) {
    TwoEmployments t;
    const QString dir = t.pdfDir();
    QDir().mkpath(dir);
    // Each leftover holds the start of a PDF and gets the given permissions after writing.
    const auto make = [&](const QString& name, QFile::Permissions mode) {
        QFile f(QDir(dir).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 halb");
        f.close();
        f.setPermissions(mode);
    };
    const QFile::Permissions own = QFile::ReadOwner | QFile::WriteOwner;
    // These three names, readable only by the owner, are removed by the run.
    make("Meier Anna_Lohnausweis_2026.pdf.Ab12Cd", own);
    make("Jahrestotal_Lohnkonten_2026.csv.tmp", own);
    make("Huber Beat_Lohn_2026-01.pdf.x9Y8z7", own);
    // Not of the program's making: another name, or a file others may read.
    make("Brief.pdf.backup", own | QFile::ReadGroup | QFile::ReadOther);
    make("Notizen.txt", own);
    make("Meier.pdf.Ab12C", own);
    runYear();
    QStringList left = QDir(dir).entryList(QDir::Files);
    // The filter keeps the six made names and any other name with ".pdf." or ".csv." inside,
    // leaving out the real documents the run writes.
    left = left.filter(QRegularExpression("^(Brief|Notizen|Meier\\.pdf|.*\\.(pdf|csv)\\.)"));
    left.sort();
    EXPECT_EQ(left, (QStringList{"Brief.pdf.backup", "Meier.pdf.Ab12C", "Notizen.txt"}));
}

TEST(YearDocuments, LongNamesAreShortenedKeepingKindAndYear) {
    YearDb t;
    QString name;
    for (int i = 0; i < 100; ++i)
        name += QString::fromUtf16(u"\U0001F600");
    const int a = t.addEmployment(t.addEmployee(name), "Monatslohn", "5000");
    t.printMonth(a, 1, "5000");
    QString rc;
    QTextStream rcs(&rc);
    const QStringList out = runYear(&rcs).split('\n', Qt::SkipEmptyParts);
    rcs.flush();
    EXPECT_EQ(rc, "0") << out.join('\n').toStdString();
    const QString y = t.env.state().openYear;
    QStringList files = QDir(t.pdfDir()).entryList(QDir::Files);
    for (const QString& f : files)
        EXPECT_LE(f.toUtf8().size(), kMaxFileNameBytes) << f.toStdString();
    // The patterns allow only whole emoji before the kind and year, so shortening drops characters
    // from the name and keeps kind, year and extension intact.
    EXPECT_EQ(files.filter(QRegularExpression("^\\x{1F600}+_Lohnausweis_" + y + "\\.(pdf|csv)$")).size(), 2);
    EXPECT_EQ(
        files.filter(QRegularExpression("^\\x{1F600}+_Monatstotal Lohnkonto_" + y + "\\.(pdf|csv)$")).size(),
        2);
    // The payslip is a PDF only, named after the year and the month, here "-01".
    EXPECT_EQ(files.filter(QRegularExpression("^\\x{1F600}+_Lohn_" + y + "-01\\.pdf$")).size(), 1);
}
