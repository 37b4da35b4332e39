// The document operations report through their results and show nothing themselves: every message a
// window used to get from inside them comes back in the result, and the dialogs stay untouched.

#include "PayslipFixture.h"
#include "db/Change.h"
#include "documents/DocumentOutput.h"
#include "documents/Lists.h"
#include "documents/PayslipPrint.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

using namespace lp;
using namespace lp::test;

namespace {
// Suffix that only the PDF-folder case adds to the window's message; its command line is the bare
// folder error.
const QString kNotStored = QStringLiteral("\nDie Lohnabrechnung wurde nicht gespeichert und bleibt offen.");
} // namespace

// Each case sets up one reason to refuse or fail. printPayslip must then report it only through
// failureLine and messages, show no dialog, and store no snapshot rows for either month.
TEST(PayslipOutcome, RefusalsAndFailuresComeBackInTheResult) {
    PayslipDb t;
    // Two employments are built: a monthly one with 5000 in month 3, and an hourly one at rate 30
    // whose month hb has no hours recorded. The hours-missing case selects the hourly one.
    const int a = t.addEmployment(t.addEmployee(QStringLiteral("Wyss"), QStringLiteral("Frau")),
                                  QStringLiteral("Monatslohn"), "5000");
    const int b = t.addMonth(a, 3, "5000");
    const int h =
        t.addEmployment(t.addEmployee(QStringLiteral("Zaugg")), QStringLiteral("Stundenlohn"), "0", "30");
    const int hb = t.addMonth(h, 3, "30", QStringLiteral("Stundenlohn"));
    // A path under the data root that the folder case creates as a plain file, so the setting
    // names something that exists but is not a directory.
    const QString notAFolder = t.env.dataRoot() + QStringLiteral("keinOrdner");
    // error is compared with failureLine and message with the single entry of messages; the two
    // differ only in the folder case.
    struct Case {
        const char* name;
        std::function<void(PayslipRequest&)> arrange;
        QString error;   // the command's line
        QString message; // what the window shows
    };
    const QString jpeg =
        QStringLiteral("Die JPEG-Grafikdatei (*.jpeg) ist nicht gespeichert, Speichern oder Abbrechen!");
    const QString svg = QStringLiteral(
        "Die Scalable Vector Graphics (*.svg) ist nicht gespeichert, Speichern oder Abbrechen!");
    const QString closed =
        QStringLiteral("Bitte die Lohnverwaltung öffnen und den gewünschten Lohnempfänger auswählen!");
    const QString noHours = QStringLiteral("Es sind noch keine Stunden erfasst worden!");
    const QString phone = QStringLiteral("Telefon der Firma hat noch keinen Eintrag, bitte zuerst ergänzen!");
    const QString folder = QStringLiteral("Das PDF-Verzeichnis \"%1\" ist ungültig.").arg(notAFolder);
    const Case cases[] = {
        {"unsaved JPEG", [](PayslipRequest& rq) { rq.withLogo = rq.jpegUnsaved = true; }, jpeg, jpeg},
        {"unsaved SVG", [](PayslipRequest& rq) { rq.withLogo = rq.svgUnsaved = true; }, svg, svg},
        {"no employee", [](PayslipRequest& rq) { rq.employeeOpen = false; }, closed, closed},
        {"hours missing", [&](PayslipRequest&) { t.select(h, hb); }, noHours, noHours},
        {"company phone",
         [&](PayslipRequest&) {
             // The query is closed after the update so the next read of the company row picks up
             // the cleared phone.
             execSql(QStringLiteral("UPDATE MANDANTTBL SET TELEFON1 = NULL"));
             t.env.db().FDMandantQuery->close();
         },
         phone, phone},
        {"PDF folder a file",
         [&](PayslipRequest&) {
             // Creating the file makes notAFolder exist as a regular file before the setting
             // points DATEIPATH at it.
             QFile f(notAFolder);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             execSql(QStringLiteral("UPDATE APPSETTINGS SET DATEIPATH = ?"), {notAFolder});
             t.env.db().FDSettingsQuery->close();
         },
         folder, folder + kNotStored},
    };
    // Every iteration resets the shared state that a case may have changed. Without this, the case
    // after the company-phone case would be refused for the missing phone instead of its own
    // reason.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        execSql(QStringLiteral("UPDATE MANDANTTBL SET TELEFON1 = '044 123 45 67'"));
        t.env.db().FDMandantQuery->close();
        t.select(a, b);
        // Dialogs are cleared so the emptiness checks below see only this case's call.
        t.env.dialogs().clear();
        // A fresh default request each time; arrange sets only the flags its case needs.
        PayslipRequest rq;
        c.arrange(rq);
        const PayslipResult r = printPayslip(rq);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.printed);
        EXPECT_EQ(r.failureLine, c.error);
        EXPECT_EQ(r.messages, QStringList{c.message});
        EXPECT_TRUE(t.env.dialogs().messages.empty()) << t.env.dialogs().last().toStdString();
        EXPECT_TRUE(t.env.dialogs().modalTitles.isEmpty());
        // A refused print leaves no snapshot rows for either the monthly or the hourly month.
        EXPECT_EQ(t.snapshotRows(b) + t.snapshotRows(hb), 0);
    }
}

// Logo.jpg is removed from the data root and the image choice is set, so the logo cannot be read.
// The payslip is still printed and written as PDF, and the unreadable logo is its only message.
TEST(PayslipOutcome, UnreadableLogoIsANoteOfAPrintedPayslip) {
    PayslipDb t;
    const int a =
        t.addEmployment(t.addEmployee(QStringLiteral("Roth")), QStringLiteral("Monatslohn"), "5000");
    const int b = t.addMonth(a, 5, "5000");
    t.select(a, b);
    QFile::remove(t.env.dataRoot() + QStringLiteral("Logo.jpg"));
    t.env.state().imageChoice = QStringLiteral("1");
    PayslipRequest rq;
    rq.withLogo = true;
    const PayslipResult r = printPayslip(rq);
    EXPECT_TRUE(r.ok && r.printed && r.pdfWritten) << r.failureLine.toStdString();
    EXPECT_EQ(r.messages, QStringList{QStringLiteral("Das Logo \"Logo.jpg\" kann nicht gelesen werden, die "
                                                     "Lohnabrechnung wird ohne Bild gedruckt.")});
    EXPECT_TRUE(t.env.dialogs().messages.empty());
    EXPECT_TRUE(t.env.dialogs().modalTitles.isEmpty()) << "no preview from the operation";
}

TEST(PayslipOutcome, AMissingTemplateAndADatabaseErrorAreFailuresOfThePayslip) {
    PayslipDb t;
    const int a =
        t.addEmployment(t.addEmployee(QStringLiteral("Keller")), QStringLiteral("Monatslohn"), "5000");
    const int b = t.addMonth(a, 6, "5000");
    t.select(a, b);
    // A first print with a default request brings the templates into the data root. Later requests
    // set templatesCopied so the operation treats that step as done.
    ASSERT_TRUE(printPayslip({}).ok); // brings the templates into the data root
    PayslipRequest rq;
    rq.templatesCopied = true;

    // The command names the template, the window shows the reader's reason.
    const QString templ = t.env.db().Stammverzeichnis + QStringLiteral("Lohnabrechnung.fr3");
    // The template is renamed away for this print and renamed back afterwards, so the
    // database-error part below runs with the template present.
    ASSERT_TRUE(QFile::rename(templ, templ + QStringLiteral(".weg")));
    t.select(a, b);
    PayslipResult r = printPayslip(rq);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.printed);
    EXPECT_EQ(r.failureLine,
              QStringLiteral("Die Druckvorlage \"Lohnabrechnung.fr3\" kann nicht geladen werden."));
    ASSERT_EQ(r.messages.size(), 1);
    // The window's message comes from the reader, so only the template name is checked, not the
    // full text.
    EXPECT_TRUE(r.messages.first().contains(QStringLiteral("Lohnabrechnung.fr3"))) << r.first().toStdString();
    ASSERT_TRUE(QFile::rename(templ + QStringLiteral(".weg"), templ));

    // A database error before anything is written is the payslip's failure, not an escaping exception.
    const int stored = t.snapshotRows(b);
    execSql(QStringLiteral("UPDATE BASIS SET MONATSLOHN = 6000 WHERE BASIS_ID = ?"), {b});
    t.select(a, b);
    // The company dataset is closed before its SQL is swapped to a table that does not exist, so
    // the print's read of it fails. The original SQL is restored right after the call for the rest
    // of the test.
    Dataset* firma = t.env.db().FDMandantQuery;
    const QString sql = firma->sql();
    firma->close();
    firma->setSql(QStringLiteral("SELECT * FROM LP_GIBTSNICHT"));
    r = printPayslip(rq);
    firma->setSql(sql);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.printed);
    EXPECT_TRUE(r.failureLine.contains(QStringLiteral("LP_GIBTSNICHT"))) << r.failureLine.toStdString();
    // For a database error the window shows the same text as the command line.
    EXPECT_EQ(r.messages, QStringList{r.failureLine});
    EXPECT_EQ(t.snapshotRows(b), stored);
    // No transaction is left open after the failure.
    EXPECT_FALSE(Transaction::active());
    EXPECT_TRUE(t.env.dialogs().messages.empty());
}

TEST(PayslipOutcome, ClosingTheMonthAsksNothingAndReportsAFailure) {
    PayslipDb t;
    const int a =
        t.addEmployment(t.addEmployee(QStringLiteral("Imhof")), QStringLiteral("Monatslohn"), "5000");
    const int b = t.addMonth(a, 3, "5000");
    // Reads STATUS of month b afresh on each call.
    const auto status = [&] {
        return scalarSql(QStringLiteral("SELECT STATUS FROM BASIS WHERE BASIS_ID = ?"), {b}).toString();
    };
    t.select(a, b);
    // The month is printed first so that it is open and ready to close.
    ASSERT_TRUE(printPayslip({}).printed);
    ASSERT_TRUE(payrollMonthOpen());

    // The store refuses the payout: nothing closed, the message in the result.
    execSql(QStringLiteral("ALTER TABLE ANSTELLUNG ADD CONSTRAINT LP_TEST_STOP CHECK (MRZSUMME IS NULL)"));
    t.select(a, b);
    Outcome r = closePayrollMonth();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.messages, QStringList{kChangeFailed});
    // STATUS keeps its earlier value "1", and no transaction remains open.
    EXPECT_EQ(status(), "1");
    EXPECT_FALSE(Transaction::active());

    execSql(QStringLiteral("ALTER TABLE ANSTELLUNG DROP CONSTRAINT LP_TEST_STOP"));
    t.select(a, b);
    r = closePayrollMonth();
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.messages.isEmpty());
    EXPECT_EQ(status(), "0");
    // After a successful close, the employment's MRZSUMME equals the month's AUSSUMME.
    EXPECT_EQ(Decimal::fromVariant(
                  scalarSql(QStringLiteral("SELECT MRZSUMME FROM ANSTELLUNG WHERE ANSTELLUNG_ID = ?"), {a})),
              t.basis(b, QStringLiteral("AUSSUMME")));
    // Closed: nothing left to do.
    EXPECT_FALSE(payrollMonthOpen());
    // Closing an already closed month still reports ok.
    EXPECT_TRUE(closePayrollMonth().ok);
    EXPECT_TRUE(t.env.dialogs().messages.empty());
}

// No employees are added, so both lists find nothing once their queries are opened.
TEST(DocumentOutcome, EmptyListsAndAMissingTemplateComeBackInTheResult) {
    PayslipDb t;
    // The employee and employment queries are opened first so that the list functions read empty
    // results.
    t.env.db().FDMitarbeiterQuery->setSql(QStringLiteral("SELECT * FROM MITARBEITER"));
    t.env.db().FDMitarbeiterQuery->open();
    t.env.db().openEmploymentsWithEmployee();
    struct Case {
        const char* name;
        std::function<Outcome()> run;
        QString message;
    } cases[] = {
        {"employees", [] { return fillEmployeeList(); }, QStringLiteral("Keine Mitarbeiter vorhanden!")},
        {"payroll list", [] { return fillPayrollList(); }, QStringLiteral("Keine Lohnliste vorhanden!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome r = c.run();
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.messages, QStringList{c.message});
    }
    // Previewing a template name that does not exist fails with one message that names the
    // template, and it opens no window.
    const Outcome missing = previewDocument(QStringLiteral("Gibtsnicht.fr3"), QStringLiteral("x.pdf"));
    EXPECT_FALSE(missing.ok);
    ASSERT_EQ(missing.messages.size(), 1);
    EXPECT_TRUE(missing.messages.first().contains(QStringLiteral("Gibtsnicht.fr3")))
        << missing.first().toStdString();
    EXPECT_TRUE(t.env.dialogs().messages.empty());
    EXPECT_TRUE(t.env.dialogs().modalTitles.isEmpty());
}
