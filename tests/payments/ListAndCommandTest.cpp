// The payment list PDF and the command that pays a month, compared with the order window.

#include "../documents/ReportPdfTools.h"
#include "PaymentFixture.h"
#include "payments/PaymentList.h"
#include "payments/PaymentMessage.h"
#include "payments/XmlValidate.h"
#include "payments/uZahlAuftragDetailForm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace lp;
using namespace lp::test;

namespace {

// Creates, fills and saves an order in the window with every payable January payroll.
int orderThroughWindow(PaymentDb& db, const QDate& execution, const QString& version = "09") {
    TZahlAuftragDetailForm f;
    f.FormatComboBox->setCurrentIndex(f.FormatComboBox->findData(version));
    f.ValutaCalendar1->setDate(execution);
    f.NeuBitBtnClick();
    Dataset* e = db.env.db().FDAnstellungQuery;
    for (e->first(); !e->eof(); e->next()) {
        const int keep = e->recNo();
        f.MonatComboBox->setCurrentText(QStringLiteral("JANUAR"));
        f.Add1BitBtnClick();
        e->setRecNo(keep);
    }
    f.SaveBitBtnClick();
    return db.env.db().FDZahlAuftragQuery->fieldByName("ZAHLAUFTRAG_ID").asInt();
}

// Time stamps of the file's creation differ between two runs.
QString withoutTimeStamps(const QByteArray& xml) {
    QString s = QString::fromUtf8(xml);
    s.replace(QRegularExpression(QStringLiteral("<CreDtTm>[^<]*</CreDtTm>")), QStringLiteral("<CreDtTm/>"));
    s.replace(QRegularExpression(QStringLiteral("<MsgId>SMG-(\\d+)-\\d{14}</MsgId>")),
              QStringLiteral("<MsgId>SMG-\\1-T</MsgId>"));
    return s;
}

} // namespace

TEST(PaymentList, PdfShowsHeaderRowsCountAndSumAndAsksBeforeOverwriting) {
    PaymentDb db;
    db.standardStaff();
    const int id = orderThroughWindow(db, QDate(2026, 1, 26));
    auto& d = db.env.dialogs();
    const QString proposed = paymentListPdfPath();
    EXPECT_TRUE(proposed.startsWith(db.env.dataRoot() + "Data_" + db.env.state().openYear + "/LohnZahlung "));
    EXPECT_TRUE(proposed.endsWith(QDate::currentDate().toString("dd.MM.yyyy") + "_.pdf"));

    const QString pdf = db.env.dataRoot() + "liste.pdf";
    d.saveFiles = {pdf};
    ASSERT_EQ(printPaymentList(id, false), pdf);
    EXPECT_EQ(fileMode(pdf), 0600);
    const QString text = pdfText(pdf);
    for (const char* s :
         {"Muster AG", "Lohnabrechnungen - Zahlungsauftrag Nr. 1", "Anna Muster", "Clara Zeller",
          "Jörg Müller & Söhne", "ÜSSLINGEN", "CH5604835012345678009", "5'940.95", "3'200.10",
          "Anzahl Zahlungen: 3", "14'157.50", "26.01.2026", "ZKB", "CH9300762011623852957"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s << "\n" << text.toStdString();
    EXPECT_TRUE(QFile::exists(db.env.dataRoot() + "LohnZahlung.fr3"));

    // The same name again: the question comes; No leaves the first file as it was.
    const QByteArray before = readAll(pdf);
    d.clear();
    d.saveFiles = {pdf};
    d.answers = {false};
    EXPECT_TRUE(printPaymentList(id, false).isEmpty());
    EXPECT_EQ(d.last(), QStringLiteral("Die Datei \"liste.pdf\" besteht bereits, überschreiben?"));
    EXPECT_EQ(readAll(pdf), before);

    // An order without transfers prints the header only.
    execSql(
        QStringLiteral("INSERT INTO ZAHLAUFTRAG (GEBUCHT, TRANSFERCOUNT, KONTROLLSUMME) VALUES ('1', 0, 0)"));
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
    const QString out = db.env.dataRoot() + "jan.xml";
    const auto r =
        db.runCommand({"--pay-month", "1", "--out", out, "--format", "03", "--execution-date", "2026-01-26"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(
        lines.contains(QStringLiteral("Übersprungen: Ohne Iban (Anstellung 3): IBAN ist nicht hinterlegt")))
        << r.out.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral(
        "Übersprungen: Offen Monat (Anstellung 4): Monatsabrechnung ist nicht abgeschlossen")));
    EXPECT_TRUE(lines.contains(QStringLiteral("1\tAnna Muster\tCH5604835012345678009\t5940.95")));
    EXPECT_TRUE(lines.contains(QString::fromUtf8("2\tJörg Müller & Söhne\tCH3908704016075473007\t5016.45")));
    EXPECT_TRUE(lines.contains(QStringLiteral("3\tClara Zeller\tCH9300762011623852957\t3200.10")));
    EXPECT_EQ(lines.last(), QStringLiteral("Anzahl 3\tKontroll-Summe 14157.50"));
    const QByteArray xml = readAll(out);
    EXPECT_TRUE(ValidateXMLDoc(xml, db.env.programDir() + paymentSchemaFile(PaymentFormat::V03)).ok);
    EXPECT_TRUE(xml.contains("<ReqdExctnDt>2026-01-26</ReqdExctnDt>"));
    EXPECT_TRUE(xml.contains("<MsgId>SMG-1</MsgId>"));
    EXPECT_EQ(fileMode(out), 0600);
    EXPECT_EQ(scalarSql("SELECT GEBUCHT FROM ZAHLAUFTRAG").toString().trimmed(), QStringLiteral("0"));
}

TEST(PayMonthCommand, FailuresLeaveNoFileAndTheOrderOpen) {
    PaymentDb db;
    db.standardStaff();
    const QString out = db.env.dataRoot() + "x.xml";
    // February: only an open payroll, nothing to pay.
    auto r = db.runCommand({"--pay-month", "2", "--out", out});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(r.err.contains(QStringLiteral("keine Zahlungs-Datei erstellt"))) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM ZAHLAUFTRAG WHERE GEBUCHT = '1'").toInt(), 1);

    // A debit BIC no schema accepts: validation fails.
    execSql(QStringLiteral("UPDATE MANDANTTBL SET SWIFTCODE = 'NOT A BIC'"));
    r = db.runCommand({"--pay-month", "1", "--out", out});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(r.err.contains(QStringLiteral("XML Validierungsfehler!"))) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM ZAHLAUFTRAG WHERE GEBUCHT = '1'").toInt(), 2);

    for (const QStringList& bad :
         {QStringList{"--pay-month", "13", "--out", out}, QStringList{"--pay-month", "1"},
          QStringList{"--pay-month", "1", "--out", out, "--format", "04"},
          QStringList{"--pay-month", "1", "--out", out, "--execution-date", "26.01.2026"}}) {
        r = db.runCommand(bad);
        EXPECT_EQ(r.exitCode, 2) << bad.join(' ').toStdString();
    }
}

TEST(PayMonthCommand, FileEqualsTheWindowsFileForTheSameOrder) {
    const QDate exec(2026, 1, 26);
    QByteArray fromWindow;
    for (const QString version : {"09", "03"}) {
        {
            PaymentDb db;
            db.standardStaff();
            orderThroughWindow(db, exec, version);
            TZahlAuftragDetailForm f;
            auto& d = db.env.dialogs();
            d.modalScripts.push_back([](QDialog* w) {
                w->findChild<QPushButton*>("OKBitBtn")->click();
                return int(QDialog::Accepted);
            });
            f.FormatComboBox->setCurrentIndex(f.FormatComboBox->findData(version));
            f.OpenBitBtnClick();
            ASSERT_TRUE(f.orderLoaded());
            d.answers = {true, true};
            d.saveFiles = {db.env.dataRoot() + "window.xml"};
            f.XMLBitBtnClick();
            fromWindow = readAll(db.env.dataRoot() + "window.xml");
        }
        PaymentDb db;
        db.standardStaff();
        const QString out = db.env.dataRoot() + "command.xml";
        const auto r = db.runCommand({"--pay-month", "1", "--out", out, "--format", version,
                                      "--execution-date", exec.toString(Qt::ISODate)});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        ASSERT_FALSE(fromWindow.isEmpty());
        EXPECT_EQ(withoutTimeStamps(readAll(out)).toStdString(), withoutTimeStamps(fromWindow).toStdString());
    }
}

TEST(PayMonthCommand, KilledAtRandomMomentsNeverLeavesAPartialFile) {
    PaymentDb db;
    db.standardStaff();
    for (int i = 0; i < 40; ++i)
        db.addEmployment(QStringLiteral("Person %1").arg(i), QStringLiteral("CH9300762011623852957"),
                         {{1, {0, "1000.05"}}});
    db.env.db().disconnect();
    std::srand(4711);
    const int kRuns = 5;
    // The killed children get their own engine lock folder, so a lock they die holding can never
    // block another process on this machine.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QDir().mkpath(db.env.dataRoot() + "fblock");
    env.insert(QStringLiteral("FIREBIRD_LOCK"), db.env.dataRoot() + "fblock");
    env.insert(QStringLiteral("FIREBIRD_TMP"), db.env.dataRoot() + "fblock");
    for (int k = 0; k < kRuns; ++k) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(LP_BINARY),
                {"--data-root", db.env.dataRoot(), "--program-dir", db.env.programDir(), "--pay-month", "1",
                 "--out", db.env.dataRoot() + QStringLiteral("out%1.xml").arg(k)});
        ASSERT_TRUE(p.waitForStarted());
        p.waitForFinished(300 + std::rand() % 4000);
        p.kill();
        p.waitForFinished(30000);
    }
    db.env.db().connect();
    int files = 0;
    for (int k = 0; k < kRuns; ++k) {
        const QString path = db.env.dataRoot() + QStringLiteral("out%1.xml").arg(k);
        if (!QFile::exists(path))
            continue;
        ++files;
        const XmlValidation v =
            ValidateXMLFile(path, db.env.programDir() + paymentSchemaFile(PaymentFormat::V09));
        EXPECT_TRUE(v.ok) << k << " " << v.message().toStdString();
    }
    // An order is closed only after its file is complete.
    EXPECT_LE(scalarSql("SELECT COUNT(*) FROM ZAHLAUFTRAG WHERE GEBUCHT = '0'").toInt(), files);
    // The database survived every kill: a full run still works.
    const auto r = db.runCommand({"--pay-month", "1", "--out", db.env.dataRoot() + "final.xml"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.endsWith(QStringLiteral("Anzahl 43\tKontroll-Summe 54159.50\n")))
        << r.out.toStdString();
}
