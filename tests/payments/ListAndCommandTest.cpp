// The payment list PDF and the command that pays a month, compared with the order window.

#include "../documents/ReportPdfTools.h"
#include "PaymentFixture.h"
#include "payments/PaymentList.h"
#include "payments/PaymentMessage.h"
#include "payments/PaymentOrders.h"
#include "payments/XmlValidate.h"
#include "payments/uZahlAuftragDetailForm.h"
#include "widgets/DateField.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>

using namespace lp;
using namespace lp::test;

namespace {

// Creates, fills and saves an order in the window with every payable January payroll.
int orderThroughWindow(PaymentDb& db, const QDate& execution, const QString& version = "09") {
    // The format combo is chosen by item data. The version strings "09" and "03" are the same
    // values that --format takes.
    TZahlAuftragDetailForm f;
    f.FormatComboBox->setCurrentIndex(f.FormatComboBox->findData(version));
    f.ValutaCalendar1->setDate(execution);
    // The order is created first; the payrolls are then added to it one employment at a time.
    f.NeuBitBtnClick();
    // Add1BitBtnClick can move the employment cursor, so the record number is kept and restored
    // each pass. This way the loop visits every row exactly once.
    Dataset* e = db.env.db().FDAnstellungQuery;
    for (e->first(); !e->eof(); e->next()) {
        const int keep = e->recNo();
        f.MonatComboBox->setCurrentText(QStringLiteral("JANUAR"));
        f.Add1BitBtnClick();
        e->setRecNo(keep);
    }
    f.SaveBitBtnClick();
    // After saving, the new order's id is read from the current row of the order dataset.
    return db.env.db().FDZahlAuftragQuery->fieldByName("ZAHLAUFTRAG_ID").asInt();
}

// Time stamps of the file's creation differ between two runs.
QString withoutTimeStamps(const QByteArray& xml) {
    // The creation time becomes an empty element, and a 14-digit suffix on the message id becomes
    // T while the order number is kept. For example, SMG-1 followed by a 14-digit stamp becomes
    // SMG-1-T. V03 ids have no suffix and stay as they are.
    QString s = QString::fromUtf8(xml);
    s.replace(QRegularExpression(QStringLiteral("<CreDtTm>[^<]*</CreDtTm>")), QStringLiteral("<CreDtTm/>"));
    s.replace(QRegularExpression(QStringLiteral("<MsgId>SMG-(\\d+)-\\d{14}</MsgId>")),
              QStringLiteral("<MsgId>SMG-\\1-T</MsgId>"));
    return s;
}

// A week from today: an execution date every run accepts.
QString nextWeek() {
    // The ISO form yyyy-MM-dd is the form that --execution-date takes.
    return QDate::currentDate().addDays(7).toString(Qt::ISODate);
}

// The build's program folder with both payment schemas replaced by one of another namespace, so
// every payment file fails its validation.
struct BrokenSchemaProgramDir {
    // QTemporaryDir removes the folder and its links when the object is destroyed.
    QTemporaryDir dir;
    explicit BrokenSchemaProgramDir(const QString& programDir) {
        const QStringList schemas{paymentSchemaFile(PaymentFormat::V09),
                                  paymentSchemaFile(PaymentFormat::V03)};
        // Every other entry is linked rather than copied, so the program finds its other files as
        // before. The two schema names are skipped so they can be written as real files.
        for (const QFileInfo& fi : QDir(programDir).entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries))
            if (!schemas.contains(fi.fileName()))
                QFile::link(fi.absoluteFilePath(), dir.filePath(fi.fileName()));
        for (const QString& name : schemas) {
            QFile f(dir.filePath(name));
            if (f.open(QIODevice::WriteOnly))
                f.write("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"urn:x\">"
                        "<xs:element name=\"X\"/></xs:schema>");
        }
    }
    // The trailing slash lets callers add file names directly, the way programDir paths are
    // joined.
    QString path() const { return dir.path() + '/'; }
};

// The number of orders in the database; the failure tests require it to stay the same.
int orders() {
    return scalarSql(QStringLiteral("SELECT COUNT(*) FROM ZAHLAUFTRAG")).toInt();
}

// The dd.MM.yyyy form is the one the command prints in its messages about earlier orders.
QString today() {
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

TEST(PaymentList, PdfShowsHeaderRowsCountAndSumAndAsksBeforeOverwriting) {
    PaymentDb db;
    db.standardStaff();
    // The window pays every January payroll into one order, executed on the given date.
    const int id = orderThroughWindow(db, QDate(2026, 1, 26));
    auto& d = db.env.dialogs();
    // The proposed name lies in the folder of the open year and ends with today's date.
    const QString proposed = paymentListPdfPath();
    EXPECT_TRUE(proposed.startsWith(db.env.dataRoot() + "Data_" + db.env.state().openYear + "/LohnZahlung "));
    EXPECT_TRUE(proposed.endsWith(QDate::currentDate().toString("dd.MM.yyyy") + "_.pdf"));

    const QString pdf = db.env.dataRoot() + "liste.pdf";
    d.saveFiles = {pdf};
    // Returns the path of the file it wrote, or an empty string when nothing was written.
    ASSERT_EQ(printPaymentList(id, false), pdf);
    // The file is readable and writable by its owner only.
    EXPECT_EQ(fileMode(pdf), 0600);
    const QString text = pdfText(pdf);
    // Amounts are printed with apostrophes between thousands: 5940.95 + 5016.45 + 3200.10 =
    // 14157.50 over three payments.
    for (const char* s :
         {"Muster AG", "Lohnabrechnungen - Zahlungsauftrag Nr. 1", "Anna Muster", "Clara Zeller",
          "Jörg Müller & Söhne", "ÜSSLINGEN", "CH5604835012345678009", "5'940.95", "3'200.10",
          "Anzahl Zahlungen: 3", "14'157.50", "26.01.2026", "ZKB", "CH9300762011623852957"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s << "\n" << text.toStdString();
    // Printing also leaves the report template in the data root.
    EXPECT_TRUE(QFile::exists(db.env.dataRoot() + "LohnZahlung.fr3"));

    // The same name again: the question comes; No leaves the first file as it was.
    const QByteArray before = test::readFile(pdf);
    // clear() empties the recorded messages and the queued answers, so the next question is the
    // only one recorded.
    d.clear();
    d.saveFiles = {pdf};
    // false answers No to the overwrite question.
    d.answers = {false};
    EXPECT_TRUE(printPaymentList(id, false).isEmpty());
    EXPECT_EQ(d.last(), QStringLiteral("Die Datei \"liste.pdf\" besteht bereits, überschreiben?"));
    EXPECT_EQ(test::readFile(pdf), before);

    // A copy that cannot be written: the reason comes back for the window to show, nothing is shown.
    d.clear();
    {
        // A plain file called fehlt blocks fehlt/liste.pdf, because a file cannot hold another
        // file.
        QFile notAFolder(db.env.dataRoot() + "fehlt");
        ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    }
    d.saveFiles = {db.env.dataRoot() + "fehlt/liste.pdf"};
    QString error;
    // Given an error pointer, the reason goes back to the caller instead of into a dialog.
    EXPECT_TRUE(printPaymentList(id, false, &error).isEmpty());
    EXPECT_TRUE(
        error.startsWith(QStringLiteral("Die PDF-Datei \"%1fehlt/liste.pdf\" konnte nicht geschrieben "
                                        "werden")
                             .arg(db.env.dataRoot())))
        << error.toStdString();
    EXPECT_TRUE(d.messages.empty());

    // An order without transfers prints the header only.
    execSql(
        QStringLiteral("INSERT INTO ZAHLAUFTRAG (GEBUCHT, TRANSFERCOUNT, KONTROLLSUMME) VALUES ('1', 0, 0)"));
    // The inserted order is taken as the one with the highest id.
    const int empty = scalarSql(QStringLiteral("SELECT MAX(ZAHLAUFTRAG_ID) FROM ZAHLAUFTRAG")).toInt();
    const QString pdf2 = db.env.dataRoot() + "leer.pdf";
    d.saveFiles = {pdf2};
    ASSERT_EQ(printPaymentList(empty, false), pdf2);
    const QString text2 = pdfText(pdf2);
    EXPECT_TRUE(text2.contains(QStringLiteral("Anzahl Zahlungen: 0")));
    EXPECT_FALSE(text2.contains(QStringLiteral("Anna Muster")));
}

TEST(PayMonthCommand, WritesTheValidatedFileListsSkipsAndClosesTheOrder) {
    PaymentDb db;
    db.standardStaff();
    // A QR-IBAN cannot take a salary; a German IBAN with a bank code in that range is no QR-IBAN.
    db.addEmployment(QStringLiteral("Qr Iban"), QStringLiteral("CH3330000011623852957"), {{1, {0, "10.00"}}});
    db.addEmployment(QStringLiteral("Deutsches Konto"), QStringLiteral("DE22300200440532013000"),
                     {{1, {0, "20.00"}}});
    // A BIC typed in lower case with blanks is sent in upper case.
    execSql(QStringLiteral("UPDATE MANDANTTBL SET SWIFTCODE = 'zkbk chzz 80a'"));
    const QString out = db.env.dataRoot() + "jan.xml";
    const QString exec = nextWeek();
    // Pays January in format 03 on an execution date a week ahead.
    const auto r =
        db.runCommand({"--pay-month", "1", "--out", out, "--format", "03", "--execution-date", exec});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
    // SkipEmptyParts drops the blank lines, so last() is the summary line.
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    // Each skipped employment is listed by name and employment number with its reason, and the run
    // still succeeds.
    EXPECT_TRUE(
        lines.contains(QStringLiteral("Übersprungen: Ohne Iban (Anstellung 3): IBAN ist nicht hinterlegt")))
        << r.out.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral(
        "Übersprungen: Offen Monat (Anstellung 4): Monatsabrechnung ist nicht abgeschlossen")));
    EXPECT_TRUE(
        lines.contains(QStringLiteral("Übersprungen: Qr Iban (Anstellung 6): IBAN ist eine QR-IBAN, für "
                                      "Lohnzahlungen braucht es die normale IBAN")));
    // Each paid line holds position, name, IBAN and amount, separated by tabs. The German IBAN is
    // paid, and the QR-IBAN is not.
    EXPECT_TRUE(lines.contains(QStringLiteral("1\tAnna Muster\tCH5604835012345678009\t5940.95")));
    EXPECT_TRUE(lines.contains(QString::fromUtf8("2\tJörg Müller & Söhne\tCH3908704016075473007\t5016.45")));
    EXPECT_TRUE(lines.contains(QStringLiteral("3\tClara Zeller\tCH9300762011623852957\t3200.10")));
    EXPECT_TRUE(lines.contains(QStringLiteral("4\tDeutsches Konto\tDE22300200440532013000\t20.00")));
    // Four transfers: 14157.50 for the standard staff plus 20.00 for the German account gives
    // 14177.50.
    EXPECT_EQ(lines.last(), QStringLiteral("Anzahl 4\tKontroll-Summe 14177.50"));
    const QByteArray xml = test::readFile(out);
    // The file is checked against the schema in the program folder.
    EXPECT_TRUE(ValidateXMLDoc(xml, db.env.programDir() + paymentSchemaFile(PaymentFormat::V03)).ok);
    EXPECT_TRUE(xml.contains(("<ReqdExctnDt>" + exec + "</ReqdExctnDt>").toUtf8()));
    // The V03 message id is SMG- and the order number, with no stamp.
    EXPECT_TRUE(xml.contains("<MsgId>SMG-1</MsgId>"));
    // The blanks are removed and the letters are raised to upper case.
    EXPECT_TRUE(xml.contains("<BIC>ZKBKCHZZ80A</BIC>"));
    EXPECT_EQ(fileMode(out), 0600);
    // The file is written under a .part name first, and that name must be gone after success.
    EXPECT_FALSE(QFile::exists(out + ".part"));
    // No copy of the transfers beside the file: the window's intermediate files are the window's.
    EXPECT_FALSE(QFile::exists(db.env.dataRoot() + "Transfer.txt"));
    EXPECT_FALSE(QFile::exists(db.env.dataRoot() + "pain.valide.xml"));
    // After success, GEBUCHT is '0', the message id is stored, and a null DATEI means no file is
    // still waiting to be put in place.
    QSqlQuery q = execSql(QStringLiteral("SELECT GEBUCHT, MSGID, DATEI FROM ZAHLAUFTRAG"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString().trimmed(), QStringLiteral("0"));
    EXPECT_EQ(q.value(1).toString().trimmed(), QStringLiteral("SMG-1"));
    EXPECT_TRUE(q.value(2).isNull());
    // Every detail of the order keeps its link to an employment.
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM ZAHLDETAIL WHERE ANSTELLUNGID IS NULL").toInt(), 0);
    // Banks stopped taking this version on 20 November 2026.
    EXPECT_EQ(
        r.err.contains(QStringLiteral("Warnung: pain.001.001.03 wird von den Banken seit dem 20.11.2026 "
                                      "nicht mehr angenommen.")),
        QDate::currentDate() > QDate(2026, 11, 20))
        << r.err.toStdString();
}

TEST(PayMonthCommand, PreviousVersionWarningStartsAfterTheTwentiethOfNovember2026) {
    // The cutoff day itself gives no warning, the day after it does, and V09 never does.
    EXPECT_TRUE(previousVersionWarning(PaymentFormat::V03, QDate(2026, 11, 20)).isEmpty());
    EXPECT_FALSE(previousVersionWarning(PaymentFormat::V03, QDate(2026, 11, 21)).isEmpty());
    EXPECT_TRUE(previousVersionWarning(PaymentFormat::V09, QDate(2027, 1, 1)).isEmpty());
}

TEST(PayMonthCommand, AMonthIsPaidOnceUnlessAskedAgain) {
    PaymentDb db;
    db.standardStaff();
    // Each run writes to its own file in the data root; again adds --again.
    auto run = [&](const QString& file, bool again = false) {
        QStringList args{"--pay-month", "1", "--out", db.env.dataRoot() + file};
        if (again)
            args << "--again";
        return db.runCommand(args);
    };
    ASSERT_EQ(run("first.xml").exitCode, 0);
    // The earlier order is named by its creation day, which is today.
    const QString skipped = QStringLiteral("Übersprungen: Anna Muster (Anstellung 1): bereits im "
                                           "Zahlungsauftrag vom ") +
                            today();
    struct Case {
        const char* what;
        const char* sql; // changes the first order or its transfers before the run
    } cases[] = {
        {"closed order", nullptr},
        {"open order", "UPDATE ZAHLAUFTRAG SET GEBUCHT = '1'"},
        {"employee's IBAN changed since", "UPDATE MITARBEITER SET MITIBAN = 'CH9300762011623852957' WHERE "
                                          "MITNAME1 = 'Anna Muster'"},
        {"transfers without employment, found by IBAN",
         "UPDATE MITARBEITER SET MITIBAN = 'CH5604835012345678009' WHERE MITNAME1 = 'Anna Muster'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.sql)
            execSql(QString::fromLatin1(c.sql));
        // The last case also unlinks every detail from its employment. The employee's IBAN was set
        // back to the paid one, so the earlier payment must be found by IBAN alone.
        if (QByteArray(c.what).startsWith("transfers without"))
            execSql(QStringLiteral("UPDATE ZAHLDETAIL SET ANSTELLUNGID = NULL"));
        const auto r = run("second.xml");
        // Nothing is left to pay, so the run exits with 1, writes no file and creates no order.
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.out.split('\n').contains(skipped)) << r.out.toStdString();
        EXPECT_TRUE(
            r.out.contains(QStringLiteral("Clara Zeller (Anstellung 5): bereits im Zahlungsauftrag")));
        EXPECT_TRUE(r.err.contains(QStringLiteral("keine Zahlungs-Datei erstellt"))) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(db.env.dataRoot() + "second.xml"));
        EXPECT_EQ(orders(), 1);
    }
    // --again pays January a second time, with none of the already-paid skips.
    const auto r = run("again.xml", true);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_FALSE(r.out.contains(QStringLiteral("bereits im Zahlungsauftrag")));
    // The second order repeats the first one's three payments and its sum.
    EXPECT_TRUE(r.out.endsWith(QStringLiteral("Anzahl 3\tKontroll-Summe 14157.50\n")));
    EXPECT_EQ(orders(), 2);
}

TEST(PayMonthCommand, FailuresLeaveNoFileAndNoOrder) {
    PaymentDb db;
    db.standardStaff();
    const QString out = db.env.dataRoot() + "x.xml";
    // Built once here; only the case with brokenSchema points the command at it.
    BrokenSchemaProgramDir broken(db.env.programDir());
    {
        // A plain file called plain, used as a parent folder so the write fails.
        QFile notAFolder(db.env.dataRoot() + "plain");
        ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    }
    // A folder stands where the output file should go.
    ASSERT_TRUE(QDir().mkpath(db.env.dataRoot() + "folder.xml"));
    struct Case {
        const char* what;
        QStringList args;
        const char* companySql; // applied before, undone after
        bool brokenSchema;
        int exitCode;
        QString err;
    } cases[] = {
        {"nothing to pay in February",
         {"--pay-month", "2", "--out", out},
         nullptr,
         false,
         1,
         "keine Zahlungs-Datei erstellt"},
        {"validation fails", {"--pay-month", "1", "--out", out}, nullptr, true, 1, "XML Validierungsfehler!"},
        {"file cannot be written",
         {"--pay-month", "1", "--out", db.env.dataRoot() + "plain/x.xml"},
         nullptr,
         false,
         1,
         "kann nicht geschrieben werden"},
        {"a folder in the file's place",
         {"--pay-month", "1", "--out", db.env.dataRoot() + "folder.xml"},
         nullptr,
         false,
         1,
         "Die Zahlungs-Datei"},
        {"company IBAN with a wrong check digit",
         {"--pay-month", "1", "--out", out},
         "UPDATE MANDANTTBL SET IBAN = 'CH94 0076 2011 6238 5295 7'",
         false,
         1,
         "Die IBAN der Firma (CH9400762011623852957) ist ungültig (Prüfziffer falsch)"},
        {"company account is a QR-IBAN",
         {"--pay-month", "1", "--out", out},
         "UPDATE MANDANTTBL SET IBAN = 'CH44 3199 9123 0008 8901 2'",
         false,
         1,
         "Die IBAN der Firma (CH4431999123000889012) ist eine QR-IBAN"},
        {"company BIC malformed",
         {"--pay-month", "1", "--out", out},
         "UPDATE MANDANTTBL SET SWIFTCODE = 'NOT A BIC'",
         false,
         1,
         "Der BIC der Firma (NOTABIC) ist ungültig"},
        {"execution date before today",
         {"--pay-month", "1", "--out", out, "--execution-date",
          QDate::currentDate().addDays(-1).toString(Qt::ISODate)},
         nullptr,
         false,
         2,
         "liegt vor dem heutigen Tag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.companySql)
            execSql(QString::fromLatin1(c.companySql));
        db.programDir = c.brokenSchema ? broken.path() : QString();
        const auto r = db.runCommand(c.args);
        // A rejected execution date exits with 2; the other failures exit with 1.
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_TRUE(r.err.contains(c.err)) << r.err.toStdString();
        // Whatever step failed, no file, temporary file, order or detail remains.
        EXPECT_FALSE(QFile::exists(out));
        EXPECT_FALSE(QFile::exists(out + ".part"));
        EXPECT_EQ(orders(), 0);
        EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM ZAHLDETAIL").toInt(), 0);
        // Restores the company IBAN and BIC after each case, as companySql requires, from the
        // fixture constant.
        execSql(QStringLiteral("UPDATE MANDANTTBL SET IBAN = ?, SWIFTCODE = 'ZKBKCHZZ80A'"), {kCompanyIban});
    }
    db.programDir.clear();

    // Argument errors exit with 2: month 13, a missing --out, the unknown format 04, and a date
    // that is not in ISO form.
    for (const QStringList& bad :
         {QStringList{"--pay-month", "13", "--out", out}, QStringList{"--pay-month", "1"},
          QStringList{"--pay-month", "1", "--out", out, "--format", "04"},
          QStringList{"--pay-month", "1", "--out", out, "--execution-date", "26.01.2026"}}) {
        const auto r = db.runCommand(bad);
        EXPECT_EQ(r.exitCode, 2) << bad.join(' ').toStdString();
    }
}

TEST(PayMonthCommand, AnOrderClosedBeforeItsFileTookItsNameIsFinishedOrReported) {
    PaymentDb db;
    db.standardStaff();
    const QString out = db.env.dataRoot() + "jan.xml";
    // The first run pays January and writes jan.xml.
    ASSERT_EQ(db.runCommand({"--pay-month", "1", "--out", out}).exitCode, 0);
    const QByteArray written = test::readFile(out);
    // The report for an order that is closed but whose file cannot be completed.
    const QString missing =
        QStringLiteral("Zahlungsauftrag vom ") + today() +
        QStringLiteral(" ist abgeschlossen, die Datei fehlt: bitte im Fenster neu schreiben");
    // A non-null DATEI marks an order whose file still has to take its name.
    auto pending = [] {
        return scalarSql("SELECT COUNT(*) FROM ZAHLAUFTRAG WHERE DATEI IS NOT NULL").toInt();
    };

    // Stopped after the commit, before the rename: the whole temporary file takes its name.
    ASSERT_TRUE(QFile::rename(out, out + ".part"));
    execSql(QStringLiteral("UPDATE ZAHLAUFTRAG SET DATEI = ?"), {out});
    // Finishing the file is the rerun's success, not a failure that invites a second order.
    auto r = db.runCommand({"--pay-month", "1", "--out", db.env.dataRoot() + "other.xml"});
    // The rerun exits with 0 although it pays nothing new, and it never creates its own output
    // path.
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.contains(QStringLiteral("Zahlungsauftrag vom %1 fertiggestellt: %2").arg(today(), out)))
        << r.out.toStdString() << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QStringLiteral("keine Zahlungs-Datei erstellt"))) << r.err.toStdString();
    // The completed file is byte for byte the file that was first written.
    EXPECT_EQ(test::readFile(out), written);
    EXPECT_FALSE(QFile::exists(out + ".part"));
    EXPECT_EQ(pending(), 0);
    EXPECT_EQ(orders(), 1); // January is paid: the run itself pays nothing
    EXPECT_FALSE(QFile::exists(db.env.dataRoot() + "other.xml"));

    // Finished into the very file a new order was to take: that order waits for another file.
    ASSERT_TRUE(QFile::rename(out, out + ".part"));
    execSql(QStringLiteral("UPDATE ZAHLAUFTRAG SET DATEI = ?"), {out});
    // With --again and the same path, the waiting file is finished into out first, and the new
    // order would replace it, so the new order is refused.
    r = db.runCommand({"--pay-month", "1", "--out", out, "--again"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("enthält den eben abgeschlossenen Zahlungsauftrag")))
        << r.err.toStdString();
    EXPECT_EQ(test::readFile(out), written);
    EXPECT_EQ(orders(), 1);

    // Stopped after the rename, before the mark: the file is in place and only marked.
    execSql(QStringLiteral("UPDATE ZAHLAUFTRAG SET DATEI = ?"), {out});
    // The file already holds the order, so the rerun only clears DATEI and reports nothing
    // missing.
    r = db.runCommand({"--pay-month", "1", "--out", db.env.dataRoot() + "other.xml"});
    EXPECT_FALSE(r.err.contains(missing));
    EXPECT_EQ(pending(), 0);

    // Paying again never replaces the file another order is waiting in.
    r = db.runCommand({"--pay-month", "1", "--out", out, "--again"});
    // The new run is refused by name and date, and the file and the order count stay unchanged.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(
        r.err.contains(QStringLiteral("Die Datei \"%1\" enthält den Zahlungsauftrag vom %2, bitte eine "
                                      "andere Datei angeben.")
                           .arg(out, today())))
        << r.err.toStdString();
    EXPECT_EQ(test::readFile(out), written);
    EXPECT_EQ(orders(), 1);

    // A cut temporary file or none at all: reported at every run, nothing is written.
    for (const QByteArray& part : {written.left(written.size() / 2), QByteArray()}) {
        QFile::remove(out);
        if (!part.isEmpty()) {
            QFile f(out + ".part");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(part);
        }
        execSql(QStringLiteral("UPDATE ZAHLAUFTRAG SET DATEI = ?"), {out});
        // Two runs show that the report repeats and that DATEI stays set until the file exists.
        for (int run = 0; run < 2; ++run) {
            r = db.runCommand({"--pay-month", "1", "--out", db.env.dataRoot() + "other.xml"});
            EXPECT_TRUE(r.err.contains(missing)) << r.err.toStdString();
            EXPECT_FALSE(QFile::exists(out));
        }
        EXPECT_EQ(pending(), 1);
        QFile::remove(out + ".part");
    }
}

TEST(PayMonthCommand, FileEqualsTheWindowsFileForTheSameOrder) {
    const QDate exec = QDate::currentDate().addDays(7);
    QByteArray fromWindow;
    // Each version uses one database for the window and a new one for the command, so both start
    // from the same staff and unpaid January.
    for (const QString version : {"09", "03"}) {
        {
            PaymentDb db;
            db.standardStaff();
            orderThroughWindow(db, exec, version);
            TZahlAuftragDetailForm f;
            auto& d = db.env.dialogs();
            // Accepts the modal dialog that the open step shows.
            d.modalScripts.push_back([](QDialog* w) {
                w->findChild<QPushButton*>("OKBitBtn")->click();
                return int(QDialog::Accepted);
            });
            f.FormatComboBox->setCurrentIndex(f.FormatComboBox->findData(version));
            f.OpenBitBtnClick();
            ASSERT_TRUE(f.orderLoaded());
            // Answers Yes to both questions asked while the file is written.
            d.answers = {true, true};
            d.saveFiles = {db.env.dataRoot() + "window.xml"};
            f.XMLBitBtnClick();
            fromWindow = test::readFile(db.env.dataRoot() + "window.xml");
        }
        PaymentDb db;
        db.standardStaff();
        const QString out = db.env.dataRoot() + "command.xml";
        const auto r = db.runCommand({"--pay-month", "1", "--out", out, "--format", version,
                                      "--execution-date", exec.toString(Qt::ISODate)});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        ASSERT_FALSE(fromWindow.isEmpty());
        // Compared as std::string, so a failure prints both texts.
        EXPECT_EQ(withoutTimeStamps(test::readFile(out)).toStdString(),
                  withoutTimeStamps(fromWindow).toStdString());
    }
}

TEST(PayMonthCommand, KilledAtRandomMomentsLeavesNoOrderOrAWholeOrderWithItsFile) {
    PaymentDb db;
    db.standardStaff();
    // Forty more employments of 1000.05 each join the three standard payees. That gives 43
    // transfers and 14157.50 + 40002.00 = 54159.50.
    for (int i = 0; i < 40; ++i)
        db.addEmployment(QStringLiteral("Person %1").arg(i), QStringLiteral("CH9300762011623852957"),
                         {{1, {0, "1000.05"}}});
    // A fixed seed makes the kill times repeat from one test run to the next.
    std::srand(4711);
    const int kRuns = 10;
    // The killed children get their own engine lock folder, so a lock they die holding can never
    // block another process on this machine.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QDir().mkpath(db.env.dataRoot() + "fblock");
    env.insert(QStringLiteral("FIREBIRD_LOCK"), db.env.dataRoot() + "fblock");
    env.insert(QStringLiteral("FIREBIRD_TMP"), db.env.dataRoot() + "fblock");
    const QString out = db.env.dataRoot() + "jan.xml";
    const QString schema = db.env.programDir() + paymentSchemaFile(PaymentFormat::V09);
    int ordered = 0;
    for (int k = 0; k < kRuns; ++k) {
        SCOPED_TRACE(k);
        // The test's own connection is closed while the child runs, and it is opened again after
        // the kill.
        db.env.db().disconnect();
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(LP_BINARY), {"--data-root", db.env.dataRoot(), "--program-dir",
                                            db.env.programDir(), "--pay-month", "1", "--out", out});
        ASSERT_TRUE(p.waitForStarted());
        // A whole run takes a few seconds here; the kills fall before, inside and after its commit.
        p.waitForFinished(200 + std::rand() % 3000);
        p.kill();
        p.waitForFinished(30000);
        db.env.db().connect();

        // Never an open order or part of the transfers: no order, or the whole one, closed.
        EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM ZAHLAUFTRAG WHERE GEBUCHT <> '0'").toInt(), 0);
        ASSERT_LE(orders(), 1);
        if (orders() == 1) {
            ++ordered;
            // A committed order holds all 43 details, never part of them.
            EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM ZAHLDETAIL").toInt(), 43);
            EXPECT_EQ(scalarSql("SELECT TRANSFERCOUNT FROM ZAHLAUFTRAG").toInt(), 43);
            // Its file is in place, or waits whole under the temporary name.
            QSqlQuery q = execSql(QStringLiteral("SELECT MSGID, DATEI FROM ZAHLAUFTRAG"));
            ASSERT_TRUE(q.next());
            const QByteArray id = "<MsgId>" + q.value(0).toString().trimmed().toUtf8() + "</MsgId>";
            const bool inPlace = test::readFile(out).contains(id);
            // The order's message id is either in the final file, or DATEI is set and the message
            // id is in the .part file.
            EXPECT_TRUE(inPlace || !q.value(1).isNull());
            if (inPlace)
                EXPECT_TRUE(ValidateXMLFile(out, schema).ok);
            else
                EXPECT_TRUE(test::readFile(out + ".part").contains(id) &&
                            ValidateXMLFile(out + ".part", schema).ok);
        } else {
            EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM ZAHLDETAIL").toInt(), 0);
            EXPECT_FALSE(QFile::exists(out));
        }
        // Back to unpaid for the next kill.
        execSql(QStringLiteral("DELETE FROM ZAHLDETAIL"));
        execSql(QStringLiteral("DELETE FROM ZAHLAUFTRAG"));
        QFile::remove(out);
        QFile::remove(out + ".part");
    }
    // The number of runs that had committed is printed for information only, because it depends on
    // timing.
    std::cerr << ordered << " of " << kRuns << " killed runs had committed their order\n";

    // The database survived every kill: a full run pays January once.
    const auto r = db.runCommand({"--pay-month", "1", "--out", out});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.endsWith(QStringLiteral("Anzahl 43\tKontroll-Summe 54159.50\n")))
        << r.out.toStdString();
    EXPECT_TRUE(ValidateXMLFile(out, schema).ok);
    // A second run without --again finds January paid and fails.
    EXPECT_NE(db.runCommand({"--pay-month", "1", "--out", out + "2"}).exitCode, 0);
    EXPECT_EQ(orders(), 1);
}
