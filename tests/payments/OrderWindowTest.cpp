// The order generator and the order list driven like a user, on a real database.

#include "PaymentFixture.h"
#include "db/uDBModule.h"
#include "masterdata/PositionNumbers.h"
#include "payments/PaymentMessage.h"
#include "payments/XmlValidate.h"
#include "payments/uZahlAuftragDetailForm.h"
#include "payments/uZahlAuftragForm.h"
#include "widgets/DateField.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lp;
using namespace lp::test;

namespace {

// The two orders of an order's transfers the position numbering switches between.
const QString kTransfersById =
    QStringLiteral("SELECT * FROM ZAHLDETAIL WHERE ZAHLDETAIL.ZAHLAUFTRAGID = ? ORDER BY ZAHLDETAIL_ID");
// Sorts an order's transfers by their DSINC position counter. When the order has lines, the test
// expects numbering to leave the dataset on this query; an order without lines keeps the query
// sorted by ZAHLDETAIL_ID.
const QString kTransfersByPosition =
    QStringLiteral("SELECT * FROM ZAHLDETAIL WHERE ZAHLDETAIL.ZAHLAUFTRAGID = ? ORDER BY DSINC");
// Shown when New, Open or XML is pressed while an order is loaded but not yet saved.
const QString kSaveFirst =
    QStringLiteral("Bitte speichern Sie diesen Zahlungs-Auftrag, oder brechen Sie ab!");
// Asked before the payment file is written. Answering No leaves Transfer.txt in the data root but
// writes, validates and saves no payment file.
const QString kDateQuestion =
    QStringLiteral("Haben Sie das Erstellungs-Datum überprüft? Valuta-Datum sollte an einem Werktag sein.");
// Asked once the payment file is saved. Answering Yes sets GEBUCHT to '0' and unloads the order
// from the window.
const QString kCloseQuestion = QStringLiteral("Möchten Sie diesen Zahl-Auftrag abschliessen?");

// COUNT(*) always returns one row, so the scalar converts straight to the number asked for.
int count(const QString& sql, const QVariantList& p = {}) {
    return scalarSql(sql, p).toInt();
}

// Selects an employment by employee name and inserts the month.
void insert(TZahlAuftragDetailForm& f, TestEnv& env, const QString& name, const QString& month = "JANUAR") {
    // An ASSERT inside a void helper returns only from the helper, so the calling test goes on.
    // The name is printed to show which employee could not be found.
    ASSERT_TRUE(env.db().FDAnstellungQuery->locate(QStringLiteral("MITNAME1"), name)) << name.toStdString();
    // The month is chosen by its combo text before Add. Any refusal or question appears as the
    // last dialog text.
    f.MonatComboBox->setCurrentText(month);
    f.Add1BitBtnClick();
}

// One stored transfer as the position checks need it: the position counter, the position number
// and the creditor name.
struct Row {
    int dsinc, posnr;
    QString name;
};
// Reads an order's transfers in DSINC order and trims the names, so comparisons ignore trailing
// blanks the column may carry.
std::vector<Row> rows(int orderId) {
    std::vector<Row> out;
    QSqlQuery q =
        execSql(QStringLiteral("SELECT DSINC, POSNR, CDTRNAME FROM ZAHLDETAIL WHERE ZAHLAUFTRAGID = ? "
                               "ORDER BY DSINC"),
                {orderId});
    while (q.next())
        out.push_back({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString().trimmed()});
    return out;
}

} // namespace

// Checks that numbering through the dataset (order 1) and set-based renumbering (order 2) give
// identical results for the same messy input.
TEST(Positionen, ClosesGapsAndNumbersPositionsLikeTheSetBasedRenumbering) {
    PaymentDb db;
    // Both orders are inserted with GEBUCHT '1', which the later tests treat as open.
    execSql(QStringLiteral("INSERT INTO ZAHLAUFTRAG (GEBUCHT) VALUES ('1')"));
    execSql(QStringLiteral("INSERT INTO ZAHLAUFTRAG (GEBUCHT) VALUES ('1')"));
    // Gaps, a tie and an unnumbered row, entered out of order; the same rows in two orders.
    const std::vector<std::pair<QVariant, QString>> lines = {
        {7, "B"}, {3, "A"}, {8, "D"}, {7, "C"}, {QVariant(QMetaType(QMetaType::Int)), "N"}};
    // Identical lines go into both orders, so the two numbering paths can be compared row by row.
    for (int order : {1, 2})
        for (const auto& [dsinc, name] : lines)
            execSql(
                QStringLiteral("INSERT INTO ZAHLDETAIL (ZAHLAUFTRAGID, DSINC, CDTRNAME) VALUES (?, ?, ?)"),
                {order, dsinc, name});
    // The dataset is opened on order 1 in id order, the order that numbering starts from.
    Dataset* q = db.env.db().FDZahlDetailQuery;
    q->setSql(kTransfersById);
    q->setParams({1});
    q->open();
    // The test runs PosZaehler on the dataset before PosNummerZuteilen assigns the numbers.
    TPositionen p;
    p.PosZaehler(q);
    // An empty return value is expected, and the dataset must now carry the position-ordered SQL
    // passed in.
    EXPECT_TRUE(p.PosNummerZuteilen(q, kTransfersByPosition, kTransfersByPosition, {1}).isEmpty());
    EXPECT_EQ(q->sql(), kTransfersByPosition);
    // Order 2 goes through the database-side renumbering with a fixed date.
    db.env.db().renumberTransfers(2, QDate(2026, 1, 25));
    const auto a = rows(1), b = rows(2);
    ASSERT_EQ(a.size(), 5u);
    // The unnumbered row comes first, then rising DSINC: N→1, A(3)→2, B(7)→3, C(7)→4, D(8)→5. The
    // tie between B and C keeps their insert order.
    const char* expected[] = {"N", "A", "B", "C", "D"};
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].dsinc, int(i) + 1);
        EXPECT_EQ(a[i].posnr, int(i) + 1);
        EXPECT_EQ(a[i].name, QString::fromLatin1(expected[i]));
        EXPECT_EQ(b[i].dsinc, a[i].dsinc);
        EXPECT_EQ(b[i].posnr, a[i].posnr);
        EXPECT_EQ(b[i].name, a[i].name);
    }
    // After both numberings, HILFSNR equals DSINC on every row of both orders.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZAHLDETAIL WHERE HILFSNR <> DSINC")), 0);

    // An order without lines keeps its query untouched.
    q->setSql(kTransfersById);
    // Order 99 has no transfers, so the dataset opens empty.
    q->setParams({99});
    q->open();
    p.PosZaehler(q);
    p.PosNummerZuteilen(q, kTransfersByPosition, kTransfersByPosition, {99});
    // With no lines, the dataset still carries the id-ordered SQL.
    EXPECT_EQ(q->sql(), kTransfersById);
}

// Exercises every refusal of the generator window and checks that each one leaves no rows behind.
TEST(OrderWindow, RefusalsAndMessages) {
    PaymentDb db;
    db.standardStaff();
    db.addEmployment(QStringLiteral("Qr Iban"), QStringLiteral("CH3330000011623852957"), {{1, {0, "10.00"}}});
    auto& d = db.env.dialogs();
    TZahlAuftragDetailForm f;
    // With no order loaded, Add asks for a new order, Save reports no data, and the note button
    // explains the rule for unclosed payrolls.
    f.Add1BitBtnClick();
    EXPECT_EQ(d.last(), QStringLiteral("Bitte neuen Zahlauftrag erstellen!"));
    f.SaveBitBtnClick();
    EXPECT_EQ(d.last(), QStringLiteral("Keine Daten vorhanden!"));
    f.HinweisBitBtnClick();
    EXPECT_EQ(d.last(),
              QStringLiteral("Nicht abgeschlossene Lohnabrechnungen können nicht eingefügt werden!"));

    // A new order exists but has no transfers yet, so Save refuses.
    f.NeuBitBtnClick();
    ASSERT_TRUE(f.orderLoaded());
    f.SaveBitBtnClick();
    EXPECT_EQ(d.last(), QStringLiteral("Ohne Detail-Daten kann nicht gespeichert werden!"));
    using Handler = void (TZahlAuftragDetailForm::*)();
    // Each handler is called through a member pointer on the same unsaved order. Clearing the
    // dialogs first makes last() belong to that handler alone.
    for (Handler handler : {&TZahlAuftragDetailForm::NeuBitBtnClick, &TZahlAuftragDetailForm::OpenBitBtnClick,
                            &TZahlAuftragDetailForm::XMLBitBtnClick}) {
        d.clear();
        (f.*handler)();
        EXPECT_EQ(d.last(), kSaveFirst);
    }
    // The window refuses to close, and the header row inserted by New already exists.
    EXPECT_FALSE(f.FormCloseQuery());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZAHLAUFTRAG")), 1);

    // Each case picks an employee and month that must be refused. The March case has no payroll,
    // so nothing is shown and the last text stays empty.
    struct Case {
        QString name, month, message;
    } cases[] = {
        {"Ohne Iban", "JANUAR", "Einfügen nicht möglich, IBAN ist nicht hinterlegt!"},
        {"Offen Monat", "JANUAR", "Einfügen nicht möglich, Monatsabrechnung ist nicht abgeschlossen!"},
        {"Anna Muster", "FEBRUAR", "Einfügen nicht möglich, Monatsabrechnung ist nicht abgeschlossen!"},
        {"Anna Muster", "MÄRZ", ""}, // no payroll: nothing, silently
        {"Qr Iban", "JANUAR",
         "Einfügen nicht möglich, die IBAN des Mitarbeiters ist eine QR-IBAN! Für Lohnzahlungen braucht es "
         "die "
         "normale IBAN des Kontos."},
    };
    for (const Case& c : cases) {
        d.clear();
        insert(f, db.env, c.name, c.month);
        EXPECT_EQ(d.last(), c.message) << c.name.toStdString() << " " << c.month.toStdString();
    }
    // None of the refused inserts wrote a transfer.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZAHLDETAIL")), 0);

    // Wrong check digit and a correction month with a negative payout are refused too.
    execSql(QStringLiteral(
        "UPDATE MITARBEITER SET MITIBAN = 'CH5604835012345678008' WHERE MITNAME1 = 'Anna Muster'"));
    // A negative January sum makes Clara's payout non-positive.
    execSql(QStringLiteral(
        "UPDATE ANSTELLUNG SET JANSUMME = -50 WHERE MITARBEITERID = (SELECT MITARBEITER_ID FROM "
        "MITARBEITER WHERE MITNAME1 = 'Clara Zeller')"));
    // The employment dataset is reread so it sees the changed IBAN and sum.
    db.env.db().FDAnstellungQuery->refresh();
    d.clear();
    insert(f, db.env, QStringLiteral("Anna Muster"));
    // Anna's changed IBAN fails its check, so only the start of the message is compared.
    EXPECT_TRUE(d.last().startsWith(QStringLiteral("Einfügen nicht möglich, die IBAN")));
    insert(f, db.env, QStringLiteral("Clara Zeller"));
    EXPECT_EQ(d.last(), QStringLiteral("Einfügen nicht möglich, der Auszahlungsbetrag ist nicht positiv!"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZAHLDETAIL")), 0);

    // The same month twice asks; No keeps one transfer, Yes adds the second.
    d.clear();
    // The first insert of this month asks nothing. The queued answers serve the later questions in
    // turn.
    insert(f, db.env, QStringLiteral("Jörg Müller & Söhne"));
    d.answers = {false};
    insert(f, db.env, QStringLiteral("Jörg Müller & Söhne"));
    EXPECT_EQ(d.last(), QStringLiteral("Diese Abrechnung ist bereits im Auftrag, trotzdem einfügen?"));
    // Answering No kept the count at one.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZAHLDETAIL")), 1);
    d.answers = {true};
    insert(f, db.env, QStringLiteral("Jörg Müller & Söhne"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZAHLDETAIL")), 2);

    // A cancelled new order leaves nothing behind, its transfers neither.
    f.AbortBitBtnClick();
    EXPECT_FALSE(f.orderLoaded());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZAHLAUFTRAG")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZAHLDETAIL")), 0);
    // With no order loaded, the window may close, and Delete has nothing to remove.
    EXPECT_TRUE(f.FormCloseQuery());
    f.DeleteBitBtnClick();
    EXPECT_EQ(d.last(), QStringLiteral("Keine Daten zum Löschen vorhanden!"));
}

// Checks sum, stored IBANs and amounts after inserts, and renumbering after a delete and save.
TEST(OrderWindow, InsertDeleteSaveRenumbersAndSums) {
    PaymentDb db;
    db.standardStaff();
    TZahlAuftragDetailForm f;
    f.NeuBitBtnClick();
    // The id of the new header is read right after New, while the header dataset stands on it.
    const int id = db.env.db().FDZahlAuftragQuery->fieldByName("ZAHLAUFTRAG_ID").asInt();
    for (const char* n : {"Anna Muster", "Jörg Müller & Söhne", "Clara Zeller"})
        insert(f, db.env, QString::fromUtf8(n));
    // The sum label groups thousands with an apostrophe and shows two decimals.
    EXPECT_EQ(f.SummeLabel->text(), QStringLiteral("14'157.50"));
    // The header carries the company's account without blanks; transfers the employee's IBAN without blanks.
    EXPECT_EQ(scalarSql("SELECT IBAN FROM ZAHLAUFTRAG").toString(), QStringLiteral("CH9300762011623852957"));
    // Both IBANs are stored without blanks.
    EXPECT_EQ(scalarSql("SELECT CDTRIBAN FROM ZAHLDETAIL WHERE CDTRNAME = 'Anna Muster'").toString(),
              QStringLiteral("CH5604835012345678009"));
    // Only the first seven characters are compared, since the stored amount may carry more
    // decimals.
    EXPECT_EQ(scalarSql("SELECT BETRAG FROM ZAHLDETAIL WHERE CDTRNAME = 'Anna Muster'").toString().left(7),
              QStringLiteral("5940.95"));

    // Delete the middle transfer, then save: positions 1..2 and the sum of the rest.
    Dataset* t = db.env.db().FDZahlDetailQuery;
    // Positions the transfer dataset on the middle transfer, which Delete then removes.
    ASSERT_TRUE(t->locate(QStringLiteral("CDTRNAME"), QStringLiteral("Jörg Müller & Söhne")));
    f.DeleteBitBtnClick();
    f.SaveBitBtnClick();
    // After saving, the active editor is reset to 0.
    EXPECT_EQ(f.ActivEditor, 0);
    const auto r = rows(id);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].name, QStringLiteral("Anna Muster"));
    EXPECT_EQ(r[1].name, QStringLiteral("Clara Zeller"));
    // Clara moves up from position 3 to 2 in both DSINC and POSNR.
    EXPECT_EQ(r[1].dsinc, 2);
    EXPECT_EQ(r[1].posnr, 2);
    // After save, DETAILID and ENDTOENDID follow POSNR on every transfer.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZAHLDETAIL WHERE DETAILID <> POSNR OR ENDTOENDID <> POSNR"), 0);
    // 14'157.50 minus 9'141.05 is 5'016.45 for the deleted transfer. 9'141.05 minus Anna's
    // 5'940.95 leaves 3'200.10 for Clara.
    EXPECT_EQ(f.SummeLabel->text(), QStringLiteral("9'141.05"));
    // The header stores the transfer count, the control sum and SUBID equal to its own id.
    EXPECT_EQ(scalarSql("SELECT TRANSFERCOUNT FROM ZAHLAUFTRAG").toInt(), 2);
    EXPECT_EQ(Decimal::fromVariant(scalarSql("SELECT KONTROLLSUMME FROM ZAHLAUFTRAG")).toFixed(2),
              QStringLiteral("9141.05"));
    EXPECT_EQ(scalarSql("SELECT SUBID FROM ZAHLAUFTRAG").toInt(), id);
    EXPECT_TRUE(f.FormCloseQuery());
    // Aborting after a save keeps the saved order.
    f.AbortBitBtnClick();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ZAHLAUFTRAG")), 1) << "a saved order stays";
}

// Runs a full order through each payment format in turn; the second run pays the first run's
// months again.
TEST(OrderWindow, PaymentFileOfBothVersionsIsValidatedSavedAndClosesTheOrder) {
    PaymentDb db;
    db.standardStaff();
    auto& d = db.env.dialogs();
    for (const char* version : {"09", "03"}) {
        TZahlAuftragDetailForm f;
        // The format is picked by its item data. The change handler stores it in the PaymentFormat
        // setting.
        f.FormatComboBox->setCurrentIndex(f.FormatComboBox->findData(QString::fromLatin1(version)));
        f.FormatComboBoxChange();
        EXPECT_EQ(db.env.config().value("PaymentFormat"), QString::fromLatin1(version));
        f.NeuBitBtnClick();
        // The second version pays the months of the first order once more, confirmed.
        d.answers = {true, true};
        insert(f, db.env, QStringLiteral("Anna Muster"));
        insert(f, db.env, QStringLiteral("Jörg Müller & Söhne"));
        f.SaveBitBtnClick();

        // No to the date question: nothing is validated or saved.
        const QString target =
            db.env.dataRoot() + QStringLiteral("pain_") + QString::fromLatin1(version) + ".xml";
        d.clear();
        // No to the date question.
        d.answers = {false};
        f.XMLBitBtnClick();
        EXPECT_EQ(d.last(), kDateQuestion);
        EXPECT_TRUE(QFile::exists(db.env.dataRoot() + "Transfer.txt"));
        EXPECT_FALSE(QFile::exists(target));

        d.clear();
        d.answers = {true, true};
        // The save dialog returns this path without asking.
        d.saveFiles = {target};
        f.XMLBitBtnClick();
        // Exactly two questions, in this order: the date check, then closing.
        EXPECT_EQ(d.texts(), (QStringList{kDateQuestion, kCloseQuestion}));
        const QByteArray xml = test::readFile(target);
        const PaymentFormat fmt = paymentFormatFromText(QString::fromLatin1(version));
        // Validates the written file against the schema of its format in the program directory.
        const XmlValidation v = ValidateXMLDoc(xml, db.env.programDir() + paymentSchemaFile(fmt));
        EXPECT_TRUE(v.ok) << v.message().toStdString();
        EXPECT_TRUE(xml.contains(paymentNamespace(fmt).toUtf8()));
        // The test expects "&" in the name to be written as "+", and the town in this upper-case
        // transliterated form.
        EXPECT_TRUE(xml.contains("<Nm>Jörg Müller + Söhne</Nm>"));
        EXPECT_TRUE(xml.contains("<TwnNm>UeSSLINGEN</TwnNm>"));
        EXPECT_TRUE(xml.contains("<EndToEndId>ENDTOENDID-2</EndToEndId>"));
        // The payment file and Transfer.txt are both created with owner-only read and write
        // permission.
        EXPECT_EQ(fileMode(target), 0600);
        EXPECT_EQ(fileMode(db.env.dataRoot() + "Transfer.txt"), 0600);
        // The schema file is also placed in the data root.
        EXPECT_TRUE(QFile::exists(db.env.dataRoot() + paymentSchemaFile(fmt)));
        // Answering Yes to closing unloads the order.
        EXPECT_FALSE(f.orderLoaded());
    }
    // Both runs closed their orders.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZAHLAUFTRAG WHERE GEBUCHT = '0'"), 2);
}

// Checks that bad company bank data or a failed validation stops the payment file before anything
// is written.
TEST(OrderWindow, BadBankDataOrFailedValidationSavesNothingAndLeavesTheOrderOpen) {
    // Lives for the whole test, so every case can point at it.
    QTemporaryDir brokenSchemas;
    {
        // A schema of another namespace: every payment file fails its validation.
        QFile f(brokenSchemas.filePath(paymentSchemaFile(PaymentFormat::V09)));
        // A schema with another target namespace makes every payment file fail validation.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"urn:x\">"
                "<xs:element name=\"X\"/></xs:schema>");
    }
    struct Case {
        const char* iban;
        const char* bic;
        bool brokenSchema;
        // Only the start is compared, since the validation message goes on with error details.
        QString message; // start of the one message after the button
    } cases[] = {
        {"CH93 0076 2011 6238 5295 7", "NOT A BIC", false,
         "Der BIC der Firma (NOTABIC) ist ungültig: 8 oder 11 Zeichen (Bank, Land, Ort, Filiale), bitte in "
         "\"Firma bearbeiten\" korrigieren!"},
        {"CH94 0076 2011 6238 5295 7", "ZKBKCHZZ80A", false,
         "Die IBAN der Firma (CH9400762011623852957) ist ungültig (Prüfziffer falsch), bitte in \"Firma "
         "bearbeiten\" korrigieren!"},
        {"CH93 0076 2011 6238 5295 7", "", false, "Der BIC der Firma fehlt"},
        {"CH44 3199 9123 0008 8901 2", "ZKBKCHZZ80A", false,
         "Die IBAN der Firma (CH4431999123000889012) ist eine QR-IBAN, für Lohnzahlungen braucht es die "
         "normale IBAN des Kontos, bitte in \"Firma bearbeiten\" korrigieren!"},
        {"CH93 0076 2011 6238 5295 7", "ZKBKCHZZ80A", true, "XML Validierungsfehler!\r\nFehlercode:"},
    };
    // Each case gets a fresh database with the company's IBAN and BIC replaced. The messages show
    // both with their blanks removed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        PaymentDb db;
        db.standardStaff();
        execSql(QStringLiteral("UPDATE MANDANTTBL SET IBAN = ?, SWIFTCODE = ?"),
                {QString::fromLatin1(c.iban), QString::fromLatin1(c.bic)});
        // The data directory is pointed at the broken schema, with a trailing slash like the other
        // directory values in this file.
        if (c.brokenSchema)
            db.env.db().FVerzeichnis = brokenSchemas.path() + '/';
        auto& d = db.env.dialogs();
        TZahlAuftragDetailForm f;
        f.NeuBitBtnClick();
        insert(f, db.env, QStringLiteral("Anna Muster"));
        f.SaveBitBtnClick();
        d.clear();
        // Answers and a save path are ready, so the file could only be missing because the check
        // stopped it.
        d.answers = {true, true};
        d.saveFiles = {db.env.dataRoot() + "never.xml"};
        f.XMLBitBtnClick();
        // ASSERT first, because last() needs at least one message.
        ASSERT_FALSE(d.messages.empty());
        EXPECT_TRUE(d.last().startsWith(c.message)) << d.last().toStdString();
        EXPECT_FALSE(QFile::exists(db.env.dataRoot() + "never.xml"));
        // The order stays open and loaded after the refusal.
        EXPECT_EQ(count("SELECT COUNT(*) FROM ZAHLAUFTRAG WHERE GEBUCHT = '1'"), 1);
        EXPECT_TRUE(f.orderLoaded());
    }
}

// Checks the past-date question, the ".xml" suffix added to a chosen name, and the stored message
// id.
TEST(OrderWindow, PastExecutionDateIsQuestionedAndTheFileGetsItsSuffixAndMessageId) {
    PaymentDb db;
    db.standardStaff();
    auto& d = db.env.dialogs();
    TZahlAuftragDetailForm f;
    // The value date is set to yesterday before the order is created.
    f.ValutaCalendar1->setDate(QDate::currentDate().addDays(-1));
    f.NeuBitBtnClick();
    insert(f, db.env, QStringLiteral("Anna Muster"));
    f.SaveBitBtnClick();
    // The question carries yesterday's date in dd.MM.yyyy form.
    const QString question =
        QStringLiteral(
            "Das Valuta-Datum %1 liegt vor dem heutigen Tag, die Bank führt den Auftrag so nicht aus. "
            "Trotzdem fortfahren?")
            .arg(QDate::currentDate().addDays(-1).toString(QStringLiteral("dd.MM.yyyy")));
    d.clear();
    // No to the past-date question stops before Transfer.txt is written.
    d.answers = {false};
    f.XMLBitBtnClick();
    EXPECT_EQ(d.texts(), QStringList{question});
    EXPECT_FALSE(QFile::exists(db.env.dataRoot() + "Transfer.txt"));

    // Yes goes on; the proposed name (ending in the year) gets ".xml".
    const QString chosen =
        db.env.dataRoot() + "pain.001_" + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    d.clear();
    // Three answers of Yes: past date, date check, closing.
    d.answers = {true, true, true};
    d.saveFiles = {chosen};
    f.XMLBitBtnClick();
    // The past-date question comes before the usual two.
    EXPECT_EQ(d.texts(), (QStringList{question, kDateQuestion, kCloseQuestion}));
    const QByteArray xml = test::readFile(chosen + ".xml");
    ASSERT_FALSE(xml.isEmpty());
    // The file is saved under the chosen name plus ".xml", and nothing is saved under the bare
    // name.
    EXPECT_FALSE(QFile::exists(chosen));
    const QString msgId = scalarSql("SELECT MSGID FROM ZAHLAUFTRAG").toString().trimmed();
    // The stored message id starts with "SMG-1-" and appears in the file's MsgId element.
    EXPECT_TRUE(msgId.startsWith(QStringLiteral("SMG-1-")));
    EXPECT_TRUE(xml.contains(("<MsgId>" + msgId + "</MsgId>").toUtf8()));
}

// Checks that a month already paid in another order is inserted only after a Yes, whether that
// order is open or closed.
TEST(OrderWindow, MonthInAnotherOrderIsInsertedOnlyWhenConfirmed) {
    PaymentDb db;
    db.standardStaff();
    auto& d = db.env.dialogs();
    int first = 0;
    {
        TZahlAuftragDetailForm f;
        f.NeuBitBtnClick();
        first = db.env.db().FDZahlAuftragQuery->fieldByName("ZAHLAUFTRAG_ID").asInt();
        insert(f, db.env, QStringLiteral("Anna Muster"));
        f.SaveBitBtnClick();
    }
    // The first order is dated on the first of March.
    execSql(QStringLiteral("UPDATE ZAHLAUFTRAG SET ZAHLAUFTRAGDATUM = ?"), {QDate(2026, 3, 1)});
    const QString question =
        QStringLiteral("Diese Abrechnung ist bereits im Zahlungsauftrag vom 01.03.2026, trotzdem einfügen?");
    // The same question is expected for both states of the first order.
    for (const char* gebucht : {"1", "0"}) { // open, then closed
        SCOPED_TRACE(gebucht);
        execSql(QStringLiteral("UPDATE ZAHLAUFTRAG SET GEBUCHT = ? WHERE ZAHLAUFTRAG_ID = ?"),
                {QString::fromLatin1(gebucht), first});
        TZahlAuftragDetailForm f;
        f.NeuBitBtnClick();
        const int second = db.env.db().FDZahlAuftragQuery->fieldByName("ZAHLAUFTRAG_ID").asInt();
        d.clear();
        d.answers = {false};
        insert(f, db.env, QStringLiteral("Anna Muster"));
        EXPECT_EQ(d.texts(), QStringList{question});
        // After No, the second order holds no transfer.
        EXPECT_EQ(count("SELECT COUNT(*) FROM ZAHLDETAIL WHERE ZAHLAUFTRAGID = ?", {second}), 0);
        // Another employee's January is not in any order: no question.
        d.clear();
        // A month found in no order is inserted without any dialog.
        insert(f, db.env, QStringLiteral("Clara Zeller"));
        EXPECT_TRUE(d.messages.empty()) << d.last().toStdString();
        d.answers = {true};
        insert(f, db.env, QStringLiteral("Anna Muster"));
        // Clara plus the confirmed Anna gives two transfers.
        EXPECT_EQ(count("SELECT COUNT(*) FROM ZAHLDETAIL WHERE ZAHLAUFTRAGID = ?", {second}), 2);
        // The second order and its transfers are removed, so the next round sees only the first
        // order.
        f.AbortBitBtnClick();
        execSql(QStringLiteral("DELETE FROM ZAHLDETAIL WHERE ZAHLAUFTRAGID = ?"), {second});
        execSql(QStringLiteral("DELETE FROM ZAHLAUFTRAG WHERE ZAHLAUFTRAG_ID = ?"), {second});
    }
}

// Drives the order list: reopening a closed order into the generator, and deleting orders with
// their transfers.
TEST(OrderList, ReopenLoadAndDeleteWithTransfers) {
    PaymentDb db;
    db.standardStaff();
    auto& d = db.env.dialogs();
    TZahlAuftragDetailForm f;
    f.NeuBitBtnClick();
    insert(f, db.env, QStringLiteral("Anna Muster"));
    insert(f, db.env, QStringLiteral("Clara Zeller"));
    f.SaveBitBtnClick();
    f.AbortBitBtnClick();
    // Marks every order as closed.
    execSql(QStringLiteral("UPDATE ZAHLAUFTRAG SET GEBUCHT = '0'"));

    // "Öffnen" on a closed order: the list asks to reopen, then OK loads it into the generator.
    d.modalScripts.push_back([&d](QDialog* w) {
        auto* list = qobject_cast<TZahlAuftragForm*>(w);
        // OK is shown when the list is opened from the generator; the standalone list hides it.
        EXPECT_TRUE(list->OKBitBtn->isVisibleTo(list));
        // The script presses OK twice. The first press asks the reopen question, which is answered
        // Yes.
        d.answers = {true};
        list->OKBitBtnClick();
        EXPECT_EQ(d.last(),
                  QStringLiteral("Dieser Zahlungs-Auftrag ist bereits abgeschlossen, möchten Sie diesen "
                                 "nochmals bearbeiten?"));
        list->OKBitBtnClick();
        return int(QDialog::Accepted);
    });
    f.OpenBitBtnClick();
    EXPECT_TRUE(f.orderLoaded());
    // The loaded order shows its sum, both transfers and the bank name.
    EXPECT_EQ(f.SummeLabel->text(), QStringLiteral("9'141.05"));
    EXPECT_EQ(db.env.db().FDZahlDetailQuery->recordCount(), 2);
    EXPECT_EQ(f.BankComboBox->currentText(), QStringLiteral("ZKB"));
    f.AbortBitBtnClick();

    // Deleting an order removes its transfers with it; No keeps both.
    TZahlAuftragForm list;
    EXPECT_FALSE(list.OKBitBtn->isVisibleTo(&list));
    // The state column is drawn as a coloured mark.
    list.show();
    EXPECT_FALSE(list.grab().isNull());
    EXPECT_EQ(list.ZahlGrid->model()->data(list.ZahlGrid->model()->index(0, 8)).toString(),
              QStringLiteral("●"));
    // No to the delete question keeps the order and both transfers.
    d.answers = {false};
    list.DeleteBitBtnClick();
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZAHLDETAIL"), 2);
    d.answers = {true};
    // Yes deletes the order together with its transfers.
    list.DeleteBitBtnClick();
    EXPECT_EQ(d.last(), QStringLiteral("Diesen Datensatz wirklich löschen?"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZAHLAUFTRAG"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZAHLDETAIL"), 0);
    // Once the list is empty, Delete reports nothing to delete.
    list.DeleteBitBtnClick();
    EXPECT_EQ(d.last(), QStringLiteral("Keine Daten zum Löschen vorhanden!"));
}

// Checks that a second company account is offered and stored in the header.
TEST(OrderWindow, SecondBankAccountIsOffered) {
    PaymentDb db;
    db.standardStaff();
    // Filling IBAN2 and SWIFTCODE2 adds a second entry to the bank choice.
    execSql(QStringLiteral(
        "UPDATE MANDANTTBL SET IBAN2 = 'CH56 0483 5012 3456 7800 9', SWIFTCODE2 = 'CRESCHZZ80A'"));
    TZahlAuftragDetailForm f;
    f.NeuBitBtnClick();
    ASSERT_EQ(f.BankComboBox->count(), 2);
    // Setting the index in code emits no user action, so the change handler is called by hand.
    f.BankComboBox->setCurrentIndex(1);
    f.BankComboBoxChange();
    insert(f, db.env, QStringLiteral("Anna Muster"));
    f.SaveBitBtnClick();
    QSqlQuery q = execSql(QStringLiteral("SELECT IBAN, BIC, HAUSBANK, HAUSBANKNAME FROM ZAHLAUFTRAG"));
    ASSERT_TRUE(q.next());
    // The header stores the second account's IBAN without blanks and its BIC. It records bank 2,
    // named after the first with "(2. Konto)".
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("CH5604835012345678009"));
    EXPECT_EQ(q.value(1).toString().trimmed(), QStringLiteral("CRESCHZZ80A"));
    EXPECT_EQ(q.value(2).toInt(), 2);
    EXPECT_EQ(q.value(3).toString().trimmed(), QStringLiteral("ZKB (2. Konto)"));
}
