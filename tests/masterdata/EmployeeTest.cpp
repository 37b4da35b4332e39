/*
 * Drives the employee list window, the employee dialog and the employment dialog offscreen against
 * the test database, and checks the messages shown, where focus lands and which rows are written.
 * The dialogs work on the current record of DBModule()'s employee and employment queries. A test
 * therefore appends a record, or lets the list's new button open the dialog, before typing, and
 * reads the new id back from that query after saving. Modal dialogs are answered by scripts queued
 * in env.dialogs().modalScripts before the button that opens them. Yes/no questions take their
 * replies from env.dialogs().answers, and the messages shown are collected in
 * env.dialogs().messages.
 */
#include "MasterTestUtil.h"
#include "app/Launchers.h"
#include "core/Format.h"
#include "core/Iban.h"
#include "masterdata/uAnstellungMut.h"
#include "masterdata/uMitarbeiterForm.h"
#include "masterdata/uMitarbeiterMut.h"
#include "widgets/DateField.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace lp;
using namespace lp::test;

namespace {

// Types a valid value into each field the save checks require except the short name. That name is
// proposed as "name - place" by the place field's exit handler, which with the defaults gives
// "Anna Beispiel - Zürich", the MITBEZEICHNUNG the first test reads back.
void fillEmployee(TMitarbeiterMut& d, const QString& anschrift = "Frau",
                  const QString& name = "Anna Beispiel") {
    // This number is also the one the AHV test accepts, so it serves as a valid default.
    typeInto(&d, "AHVDBEdit", "756.1234.5678.97");
    typeInto(&d, "AnschriftDBComboBox", anschrift);
    typeInto(&d, "Name1DBEdit", name);
    typeInto(&d, "StrasseDBEdit", "Seeweg");
    typeInto(&d, "StrasseNrDBEdit", "3a");
    typeInto(&d, "PLZDBEdit", "8001");
    typeInto(&d, "OrtDBEdit", "Zürich");
    // Called directly because setting the text fires no focus-out; this runs the place handler
    // that proposes the short name.
    d.OrtDBEditExit();
    typeInto(&d, "ArbZeitDBComboBox", "Teilzeit");
    typeInto(&d, "EingestelltDBEdit", "Verkäuferin");
    typeInto(&d, "EintrittDBEdit", "01.03.2020");
}

// Adds one employee through the list window and its dialog; returns its id.
int addEmployee(TestEnv& env, TMitarbeiterForm& list, const QString& anschrift, const QString& name) {
    // Queued before the click because NeuBitBtnClick opens the dialog modally and returns only
    // after the script has run. For the same reason, capturing the arguments by reference is
    // sound.
    env.dialogs().modalScripts.push_back([&](QDialog* dlg) {
        auto* d = static_cast<TMitarbeiterMut*>(dlg);
        EXPECT_EQ(d->GBDatumDBEdit->text(), QString()) << "a new employee's birth date starts empty";
        fillEmployee(*d, anschrift, name);
        d->SaveBitBtnClick();
        // If saving left the dialog open, the last message is printed, which names the check that
        // refused.
        EXPECT_TRUE(d->isClosed()) << env.dialogs().last().toStdString();
        return int(QDialog::Accepted);
    });
    list.NeuBitBtnClick();
    // After saving, the query's current record is the new employee, so its id is the one just
    // created.
    return DBModule()->FDMitarbeiterQuery->fieldByName("MITARBEITER_ID").asInt();
}

// Updates every row of SOZIAL. The refresh is needed because the forms read the rates through
// FDSozialQuery, which would otherwise still hold the old values.
void setRates(const char* nbuvMann, const char* nbuvFrau, const char* ktgMann, const char* ktgFrau) {
    execSql("UPDATE SOZIAL SET NBUV_MANN = ?, NBUV_FRAU = ?, KTG_MANN = ?, KTG_FRAU = ?",
            {nbuvMann, nbuvFrau, ktgMann, ktgFrau});
    DBModule()->FDSozialQuery->refresh();
}

// Returns the percentage as Decimal prints it, so expected values are written in that form, e.g.
// "1.7" for a rate set as "1.7".
QString templateRate(int employee, int article) {
    return Decimal::fromVariant(scalarSql("SELECT PROZENT FROM ABZUGVORLAGE WHERE MITARBEITERID = ? AND "
                                          "LOHNARTIKELID = ?",
                                          {employee, article}))
        .toString();
}

} // namespace

// Breaks one field at a time, in the order the save checks run, while all other fields hold valid
// values. Exactly one message must appear, focus must go to the named control and no row may be
// written. The good value is restored before the next case, so the next check in the chain becomes
// the first to fail.
TEST(Employee, SaveChecksRunInOrder) {
    TestEnv env;
    TMitarbeiterForm list;
    TMitarbeiterMut d;
    DBModule()->FDMitarbeiterQuery->append();
    fillEmployee(d);
    // Tomorrow in the display format, for the rule that the entry date may not lie in the future.
    const QString tomorrow = formatDate(QDate::currentDate().addDays(1));
    struct Case {
        const char* control;
        QString value;
        QString message;
        // nullptr means the check does not move focus, so it stays on the save button.
        const char* focus;
    };
    // The IBAN rows cover three cases. A number without blanks and a QR-IBAN are refused without
    // moving focus, and a non-digit is refused with focus on the field.
    const std::vector<Case> cases = {
        {"AHVDBEdit", "", "AHV-Nr. braucht einen Eintrag!", "AHVDBEdit"},
        {"AnschriftDBComboBox", "", "Anschrift braucht einen Eintrag!", "AnschriftDBComboBox"},
        {"Name1DBEdit", "", "Name 1 braucht einen Eintrag!", "Name1DBEdit"},
        {"StrasseDBEdit", "", "Strasse braucht einen Eintrag!", "StrasseDBEdit"},
        {"StrasseNrDBEdit", "", "Strasse-Nr. braucht einen Eintrag!", "StrasseNrDBEdit"},
        {"PLZDBEdit", "", "Postleitzahl braucht einen Eintrag!", "PLZDBEdit"},
        {"OrtDBEdit", "", "Ort braucht einen Eintrag!", "OrtDBEdit"},
        {"KurzbzDBEdit", "", "Bezeichnung braucht einen Eintrag!", "KurzbzDBEdit"},
        {"EMail1DBEdit", "abc", "Ungültige E-Mail Adresse im Feld \"E-Mail\"!", "EMail1DBEdit"},
        {"ArbZeitDBComboBox", "", "Arbeitszeit braucht einen Eintrag!", "ArbZeitDBComboBox"},
        {"EingestelltDBEdit", "", "Eingestellt als braucht einen Eintrag!", "EingestelltDBEdit"},
        {"EintrittDBEdit", "", "Eintritt braucht einen Eintrag!", "EintrittDBEdit"},
        {"EintrittDBEdit", tomorrow, "Eintrittsdatum darf nicht in der Zukunft liegen!", "EintrittDBEdit"},
        {"RentDBComboBox", "", "Rentner braucht einen Eintrag!", "RentDBComboBox"},
        {"IbanDBEdit", "CH9300762011623852957",
         "IBAN von Bankverbindung ist ungültig, bitte auch Leerzeichen überprüfen!", nullptr},
        {"IbanDBEdit", "CH93 3199 9011 6238 5295 7",
         "Bankverbindung 1 fehlerhaft. Dies ist eine QRIBAN Nummer. Verwenden Sie die normale IBAN Nummer!",
         nullptr},
        {"IbanDBEdit", "CH93 3x00 0011 6238 5295 7", kIbanNotANumber, "IbanDBEdit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        QWidget* w = d.findChild<QWidget*>(c.control);
        // The valid value currently shown is taken before the field is broken, so the loop can
        // restore it afterwards.
        const QString good = qobject_cast<QLineEdit*>(w) ? static_cast<QLineEdit*>(w)->text()
                                                         : static_cast<QComboBox*>(w)->currentText();
        // These two combo boxes are emptied by clearing their database fields instead of by typing
        // an empty text.
        if (QString(c.control) == "RentDBComboBox" || QString(c.control) == "AnschriftDBComboBox")
            DBModule()
                ->FDMitarbeiterQuery
                ->fieldByName(c.control == QString("RentDBComboBox") ? "MITRENTNER" : "MITANSCHRIFT")
                .clear();
        else
            typeInto(&d, c.control, c.value);
        // Focus is parked on the save button so that a check which does not move focus leaves
        // SaveBitBtn as the expected target.
        d.focusControl(d.SaveBitBtn);
        env.dialogs().clear();
        d.SaveBitBtnClick();
        // ASSERT stops the case on a missing or extra message before last() is compared.
        ASSERT_EQ(env.dialogs().messages.size(), 1u);
        EXPECT_EQ(env.dialogs().last(), c.message);
        EXPECT_EQ(d.focusTarget(), c.focus ? QString(c.focus) : QString("SaveBitBtn"));
        EXPECT_EQ(countRows("MITARBEITER"), 0);
        typeInto(&d, c.control, good);
    }
    // Entry today, an empty e-mail and a single blank as AHV number pass.
    typeInto(&d, "EintrittDBEdit", formatDate(QDate::currentDate()));
    typeInto(&d, "EMail1DBEdit", "");
    typeInto(&d, "AHVDBEdit", " ");
    env.dialogs().clear();
    d.SaveBitBtnClick();
    EXPECT_TRUE(env.dialogs().messages.empty()) << env.dialogs().last().toStdString();
    EXPECT_EQ(countRows("MITARBEITER"), 1);
    // The short name proposed from name and place is what is stored as MITBEZEICHNUNG.
    EXPECT_EQ(scalarSql("SELECT MITBEZEICHNUNG FROM MITARBEITER").toString(), "Anna Beispiel - Zürich");
}

// A pensioner ("Ja") needs an allowance whose shown text is neither empty nor "0.00"; "Nein" needs
// none. Each case uses a fresh dialog on a newly appended record.
TEST(Employee, PensionerNeedsAnAllowanceShownAboveZero) {
    TestEnv env;
    TMitarbeiterForm list;
    struct Case {
        QString rentner, allowance;
        bool stored;
    };
    for (const Case& c : std::vector<Case>{{"Ja", "", false},
                                           {"Ja", "0.00", false},
                                           {"Ja", "1400", true},
                                           {"Ja", "0", true}, // only the shown text is compared
                                           {"Nein", "0.00", true}}) {
        SCOPED_TRACE((c.rentner + "/" + c.allowance).toStdString());
        const int before = countRows("MITARBEITER");
        TMitarbeiterMut d;
        DBModule()->FDMitarbeiterQuery->append();
        fillEmployee(d);
        // The allowance starts as "0.00", so leaving it untouched would be refused for a
        // pensioner.
        EXPECT_EQ(d.RentDBComboBox2->currentText(), "0.00");
        typeInto(&d, "RentDBComboBox", c.rentner);
        typeInto(&d, "RentDBComboBox2", c.allowance);
        env.dialogs().clear();
        // This No answers the save question of closeForm in the refused cases, so the appended
        // record is dropped and the row count stays.
        env.dialogs().answers = {false};
        d.SaveBitBtnClick();
        if (!c.stored) {
            EXPECT_EQ(env.dialogs().last(), "Rentner Freigrenze braucht einen Eintrag > 0 !");
            EXPECT_EQ(d.focusTarget(), "RentDBComboBox2");
            d.closeForm();
        }
        EXPECT_EQ(countRows("MITARBEITER"), before + (c.stored ? 1 : 0));
    }
    // Only the "1400" case stores that allowance, so exactly one row matches.
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM MITARBEITER WHERE MITFREIGRENZE = 1400").toInt(), 1);
}

TEST(Employee, ListShowsNumbersCountsAndColouredKinds) {
    TestEnv env;
    // Rates are set before the list opens. Women's NBUV 1.7 differs from men's 1.5, which shows
    // which rate the favourites step takes.
    setRates("1.5", "1.7", "0.5", "0.6");
    TMitarbeiterForm list;
    EXPECT_EQ(list.pDBCount->text(), "    Erfasst 0 Mitarbeiter");
    env.dialogs().clear();
    // On an empty list, both the favourites button and the edit button refuse with a message
    // instead of acting.
    list.StandardBitBtnClick();
    EXPECT_EQ(env.dialogs().last(), "Der Mitarbeiterstamm ist noch leer, gehen Sie zu +Neu!");
    list.EditBitBtnClick();
    EXPECT_EQ(env.dialogs().last(), "Keine Mitarbeiter vorhanden!");

    const int frau = addEmployee(env, list, "Frau", "Anna");
    // No birth date was entered: none is stored (a made-up "today" would pass every later check).
    EXPECT_TRUE(scalarSql("SELECT MITGEBURTSDATUM FROM MITARBEITER").isNull());
    EXPECT_EQ(list.pDBCount->text(), "    Erfasst 1 Mitarbeiter");
    // The grid shows the id as "M" followed by five zero-padded digits, e.g. id 7 becomes
    // "M00007".
    EXPECT_EQ(list.ArbeiterGrid->cellText(0, "MITARBEITER_ID"), QString("M%1").arg(frau, 5, 10, QChar('0')));

    // Favourites: the program-computed articles 1 to 4; NBUV (3) takes the women's rate.
    list.StandardBitBtnClick();
    // Four favourite articles give four template rows for the one employee.
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM LOHNARTIKEL WHERE FAVORITEN = 'Wahr'").toInt(), 4);
    EXPECT_EQ(countRows("ABZUGVORLAGE"), 4);
    // For a "Frau", article 3 takes NBUV_FRAU, i.e. 1.7.
    EXPECT_EQ(templateRate(frau, 3), "1.7");
    EXPECT_EQ(list.pVorlageCount->text(), "    In der Datenbank befinden sich nun 4 Datensätze.");
    env.dialogs().clear();
    // A second run refuses once templates exist, and adds nothing.
    list.StandardBitBtnClick();
    EXPECT_EQ(env.dialogs().last(), "Sind bereits Vorlagen vorhanden!");
    EXPECT_EQ(countRows("ABZUGVORLAGE"), 4);

    CellStyle st;
    // In row 0, the ART column is drawn red for the kind "Abzug"; another column keeps an unset,
    // invalid colour.
    list.AbzugVorlageGridDrawColumnCell(st, 0, "ART");
    EXPECT_EQ(st.foreground, QColor(255, 0, 0)); // "Abzug"
    CellStyle other;
    list.AbzugVorlageGridDrawColumnCell(other, 0, "LOHNART");
    EXPECT_FALSE(other.foreground.isValid());

    // Deleting a template asks nothing.
    env.dialogs().clear();
    // Removes the current template without asking, and the count label follows.
    list.VorlageDelBitBtnClick();
    EXPECT_TRUE(env.dialogs().messages.empty());
    EXPECT_EQ(countRows("ABZUGVORLAGE"), 3);
    EXPECT_EQ(list.pVorlageCount->text(), "    In der Datenbank befinden sich nun 3 Datensätze.");
}

// Articles 3 and 14 start at 0 and article 16 at 4.5. After the rates change, refreshing a "Herr"
// writes the men's NBUV rate into 3 and the men's KTG rate into 14, and leaves 16 alone.
TEST(Employee, NbuvKtgRefreshFollowsTheSalutation) {
    TestEnv env;
    TMitarbeiterForm list;
    const int herr = addEmployee(env, list, "Herr", "Beat");
    execSql("INSERT INTO ABZUGVORLAGE (MITARBEITERID, LOHNARTIKELID, LOHNART, ART, PROZENT) VALUES "
            "(?, 3, 'NBUV-Abzug', 'Abzug', 0)",
            {herr});
    execSql("INSERT INTO ABZUGVORLAGE (MITARBEITERID, LOHNARTIKELID, LOHNART, ART, PROZENT) VALUES "
            "(?, 14, 'Kranken-Taggeld-Abzug', 'Abzug', 0)",
            {herr});
    execSql("INSERT INTO ABZUGVORLAGE (MITARBEITERID, LOHNARTIKELID, LOHNART, ART, PROZENT) VALUES "
            "(?, 16, 'Quellensteuer', 'Abzug', 4.5)",
            {herr});
    setRates("1.25", "1.75", "0.45", "0.65");
    // The grid click comes before the refresh, so the refresh rewrites this employee's templates.
    list.ArbeiterGridCellClick();
    list.RefreshBitBtnClick();
    EXPECT_EQ(templateRate(herr, 3), "1.25");
    EXPECT_EQ(templateRate(herr, 14), "0.45");
    EXPECT_EQ(templateRate(herr, 16), "4.5");
}

TEST(Employee, DeleteIsRefusedWhileAnEmploymentExists) {
    TestEnv env;
    env.state().openYear = "2026";
    TMitarbeiterForm list;
    env.dialogs().clear();
    // With no employee, deleting refuses with a message.
    list.DeleteBitBtnClick();
    EXPECT_EQ(env.dialogs().last(), "Keine Daten zum Löschen vorhanden!");
    const int id = addEmployee(env, list, "Herr", "Carl");
    // An employment row for the employee blocks deleting him with a warning, before any question
    // is asked.
    execSql("INSERT INTO ANSTELLUNG (MITARBEITERID, YAER) VALUES (?, '2026')", {id});
    env.dialogs().clear();
    list.DeleteBitBtnClick();
    EXPECT_EQ(
        env.dialogs().last(),
        "Dieser Mitarbeiter befindet sich in der aktiven Lohnverwaltung, kann daher nicht gelöscht werden!");
    EXPECT_EQ(env.dialogs().messages[0].kind, Message::Warning);
    EXPECT_EQ(countRows("MITARBEITER"), 1);

    execSql("DELETE FROM ANSTELLUNG");
    // Once the employment is gone, deleting asks first: No keeps the row, and Yes deletes it and
    // updates the count label.
    env.dialogs().answers = {false};
    list.DeleteBitBtnClick();
    EXPECT_TRUE(env.dialogs().saw("Diesen Datensatz wirklich löschen?"));
    EXPECT_EQ(countRows("MITARBEITER"), 1);
    env.dialogs().answers = {true};
    list.DeleteBitBtnClick();
    EXPECT_EQ(countRows("MITARBEITER"), 0);
    EXPECT_EQ(list.pDBCount->text(), "    Erfasst 0 Mitarbeiter");
}

TEST(Employee, ShortNameIsProposedUntilTheClerkWritesOne) {
    TestEnv env;
    TMitarbeiterForm list;
    TMitarbeiterMut d;
    DBModule()->FDMitarbeiterQuery->append();
    typeInto(&d, "Name1DBEdit", "Dora");
    // Leaving the postcode looks up the place, and leaving the place proposes the short name from
    // name and place.
    auto moveTo = [&](const char* plz) {
        typeInto(&d, "PLZDBEdit", plz);
        leave(d.PLZDBEdit);
        leave(d.OrtDBEdit);
    };
    moveTo("3005");
    EXPECT_EQ(d.OrtDBEdit->text(), "Bern");
    EXPECT_EQ(d.KurzbzDBEdit->text(), "Dora - Bern");
    moveTo("8001");
    EXPECT_EQ(d.KurzbzDBEdit->text(), "Dora - Zürich") << "an untouched proposal follows the place";
    typeInto(&d, "KurzbzDBEdit", "Walter Keller");
    moveTo("3600");
    EXPECT_EQ(d.OrtDBEdit->text(), "Thun");
    EXPECT_EQ(d.KurzbzDBEdit->text(), "Walter Keller") << "a typed short name stays";
    // A special character in the postcode is refused with a message and not inserted.
    pressKey(d.PLZDBEdit, QLatin1Char('*'));
    EXPECT_EQ(env.dialogs().last(), "Sonderzeichen nicht erlaubt!");
    EXPECT_EQ(d.PLZDBEdit->text(), "3600");
    // Closing with No discards the new employee.
    env.dialogs().answers = {false};
    d.closeForm();
    // After the No, focus is set on the abort button.
    EXPECT_EQ(d.focusTarget(), "AbortBitBtn");
    EXPECT_EQ(countRows("MITARBEITER"), 0);
}

TEST(Employee, DatesAreTypedInOneTabStopAndEmptyStaysEmpty) {
    TestEnv env;
    TMitarbeiterForm list;
    TMitarbeiterMut d;
    DBModule()->FDMitarbeiterQuery->append();
    fillEmployee(d);
    // Each date field is one stop of the Tab chain: after it comes the next field, not a section.
    auto nextStop = [](QWidget* w) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    // Birth date leads straight to birth place, and exit date to the allowance.
    EXPECT_EQ(nextStop(d.GBDatumDBEdit), d.GBOrtDBEdit);
    EXPECT_EQ(nextStop(d.AustrittDBEdit), d.RentDBComboBox2);
    auto typeKeys = [](QLineEdit* e, const QString& keys) {
        e->setFocus();
        e->selectAll();
        if (keys.isEmpty()) { // typing replaces the selection; only clearing needs a key of its own
            QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            QApplication::sendEvent(e, &erase);
        }
        for (QChar c : keys)
            pressKey(e, c);
        // The field reformats on editingFinished, so the signal is emitted as leaving the field
        // would.
        emit e->editingFinished();
    };
    typeKeys(d.EintrittDBEdit, "01.01.2020");
    EXPECT_EQ(d.EintrittDBEdit->text(), "01.01.2020");
    // Six digits are expanded as day, month and two-digit year: "310326" becomes "31.03.2026".
    typeKeys(d.AustrittDBEdit, "310326");
    EXPECT_EQ(d.AustrittDBEdit->text(), "31.03.2026") << "the typed date shows at once in full";
    typeKeys(d.AustrittDBEdit, "");
    EXPECT_EQ(d.AustrittDBEdit->text(), QString());
    env.dialogs().clear();
    d.SaveBitBtnClick();
    EXPECT_TRUE(env.dialogs().messages.empty()) << env.dialogs().last().toStdString();
    // The entry date is stored as typed, while a never-entered birth date and a cleared exit date
    // are both stored as NULL.
    EXPECT_EQ(scalarSql("SELECT MITEINTRITT FROM MITARBEITER").toDate(), QDate(2020, 1, 1));
    EXPECT_TRUE(scalarSql("SELECT MITGEBURTSDATUM FROM MITARBEITER").isNull());
    EXPECT_TRUE(scalarSql("SELECT MITAUSTRITT FROM MITARBEITER").isNull());
}

TEST(Employment, CreationChecksTemplatesDuplicatesAndExistingEmployment) {
    TestEnv env;
    env.state().openYear = "2026";
    // With true as the second argument, the list shows the employment button this test presses.
    TMitarbeiterForm list(nullptr, true);
    EXPECT_FALSE(list.AnstellungBitBtn->isHidden());
    env.dialogs().clear();
    list.AnstellungBitBtnClick();
    EXPECT_EQ(env.dialogs().last(), "Der Mitarbeiterstamm ist noch leer, gehen Sie zu + Mitabeiter!");
    const int id = addEmployee(env, list, "Frau", "Eva");
    env.dialogs().clear();
    list.AnstellungBitBtnClick();
    EXPECT_EQ(env.dialogs().last(),
              "Mindestens eine Vorlage für Lohnabzüge/Lohnzulagen muss definiert sein!");

    // Two identical template rows for article 7 count as one duplicate, and creating the
    // employment is refused with nothing written.
    for (int i = 0; i < 2; ++i)
        execSql("INSERT INTO ABZUGVORLAGE (MITARBEITERID, LOHNARTIKELID, LOHNART, ART) VALUES (?, 7, 'K', "
                "'Zulage')",
                {id});
    // The grid click is repeated after each SQL change to the templates, so the button works on
    // the current rows.
    list.ArbeiterGridCellClick();
    env.dialogs().clear();
    list.AnstellungBitBtnClick();
    EXPECT_EQ(env.dialogs().last(), "Es sind 1 doppelte Datensätze vorhanden!");
    EXPECT_EQ(countRows("ANSTELLUNG"), 0);

    // Deleting the newer copy leaves one template, which is enough: the employment is created and
    // the window closes.
    execSql(
        "DELETE FROM ABZUGVORLAGE WHERE ABZUGVORLAGE_ID = (SELECT MAX(ABZUGVORLAGE_ID) FROM ABZUGVORLAGE)");
    list.ArbeiterGridCellClick();
    env.dialogs().clear();
    list.AnstellungBitBtnClick();
    EXPECT_TRUE(env.dialogs().messages.empty()) << env.dialogs().last().toStdString();
    EXPECT_TRUE(list.isClosed());
    // The new employment takes the open year and today's date. It has 0 in the seven numeric
    // fields at indexes 2 to 8, and no ABRECHNUNGSEINHEIT.
    QSqlQuery q = execSql("SELECT YAER, ANSTELLUNGDATUM, GRUNDLOHN, STUNDENTAG, FERIENANSPRUCH, FERIENHABEN, "
                          "FERIENVORJAHR, STUNDENHABEN, STUNDENVORJAHR, ABRECHNUNGSEINHEIT FROM ANSTELLUNG");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "2026");
    EXPECT_EQ(q.value(1).toDate(), QDate::currentDate());
    for (int i = 2; i <= 8; ++i)
        EXPECT_EQ(Decimal::fromVariant(q.value(i)), Decimal(0)) << i;
    EXPECT_TRUE(q.value(9).isNull());
    // Afterwards FDAbfrageQuery holds one record, and FDAnstellungQuery sits on the new employment
    // with the employee's name.
    EXPECT_EQ(DBModule()->FDAbfrageQuery->recordCount(), 1);
    EXPECT_EQ(DBModule()->FDAnstellungQuery->fieldByName("MITNAME1").asString(), "Eva");

    // A second window for the same employee refuses because an employment already exists, and adds
    // no row.
    TMitarbeiterForm again(nullptr, true);
    env.dialogs().clear();
    again.AnstellungBitBtnClick();
    EXPECT_EQ(env.dialogs().last(), "Dieser Mitarbeiter ist bereits in der Lohnverwaltung!");
    EXPECT_EQ(countRows("ANSTELLUNG"), 1);
}

TEST(Employment, DialogChecksAndWageFieldRebinding) {
    TestEnv env;
    env.state().openYear = "2026";
    // Employee and employment are inserted by SQL with zero wages, so the dialog opens on an
    // existing employment.
    execSql("INSERT INTO MITARBEITER (MITNAME1, MITAHVNR) VALUES ('Fritz', '756.0000.0000.01')");
    execSql(
        "INSERT INTO ANSTELLUNG (MITARBEITERID, YAER, GRUNDLOHN, STUNDENTAG, FERIENANSPRUCH, FERIENVORJAHR, "
        "STUNDENVORJAHR) SELECT MITARBEITER_ID, '2026', 0, 0, 0, 0, 0 FROM MITARBEITER");
    QString rebound;
    // Records the unit passed to the wage-field rebinding hook on save. The hook is reset at the
    // end so that later tests do not call it.
    launchers().rebindWageField = [&](const QString& unit) { rebound = unit; };
    TLohnFormMut d;
    EXPECT_EQ(d.Name1DBText->text(), "Fritz");
    // Both wage fields hold values, so each case can empty just one of them.
    typeInto(&d, "LohnEinheitDBEdit", "4500");
    typeInto(&d, "GrundlohnDBEdit", "28.50");
    // Each unit asks only for its own wage field.
    struct Case {
        const char* unit;
        const char* control;
        QString message;
    };
    const std::vector<Case> cases = {
        {"Monatslohn", "LohnEinheitDBEdit", "Monats- oder Stundenlohn braucht einen Eintrag!"},
        {"Stundenlohn", "StundenTagDBEdit", "Arbeitsstunden pro Tag braucht einen Eintrag!"},
        {"Stundenlohn", "FerienDBEdit", "Ferienanspruch pro Jahr braucht einen Eintrag!"},
        {"Stundenlohn", "SaldoFerienDBEdit", "Ferien Saldo Vorjahr braucht einen Eintrag, mindestens 0!"},
        {"Stundenlohn", "SaldoStundenDBEdit",
         "Überstunden Saldo Vorjahr braucht einen Eintrag, mindestens 0!"},
        {"Stundenlohn", "GrundlohnDBEdit", "Stundenansatz braucht einen Eintrag, mindestens 0!"},
    };
    // Each case picks a unit, empties one field, and expects the message with focus on that field,
    // then restores the text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        typeInto(&d, "LohnDBComboBox", c.unit);
        auto* e = d.findChild<QLineEdit*>(c.control);
        const QString good = e->text();
        e->setText("");
        env.dialogs().clear();
        d.SaveBitBtnClick();
        EXPECT_EQ(env.dialogs().last(), c.message);
        EXPECT_EQ(d.focusTarget(), c.control);
        e->setText(good);
    }
    // With an hourly unit, an empty monthly wage passes. Clearing ABRECHNUNGSEINHEIT while the
    // combo keeps its text brings the billing check instead.
    typeInto(&d, "LohnDBComboBox", "Stundenlohn");
    typeInto(&d, "LohnEinheitDBEdit", "");
    DBModule()->FDAnstellungQuery->fieldByName("ABRECHNUNGSEINHEIT").clear();
    env.dialogs().clear();
    d.SaveBitBtnClick();
    EXPECT_EQ(env.dialogs().last(), "Abrechnung braucht einen Eintrag!");
    // Typing the unit again lets the next save pass.
    typeInto(&d, "LohnDBComboBox", "Stundenlohn");
    env.dialogs().clear();
    d.OhneFreibetragDBCheckBox->click(); // the pensioner's waiver of the allowance
    d.SaveBitBtnClick();
    EXPECT_TRUE(env.dialogs().messages.empty()) << env.dialogs().last().toStdString();
    EXPECT_TRUE(d.isClosed());
    EXPECT_EQ(scalarSql("SELECT OHNEFREIBETRAG FROM ANSTELLUNG").toString(), "Ja");
    // The hook received the saved unit.
    EXPECT_EQ(rebound, "Stundenlohn");
    EXPECT_EQ(Decimal::fromVariant(scalarSql("SELECT GRUNDLOHN FROM ANSTELLUNG")), *Decimal::parse("28.5"));
    EXPECT_EQ(Decimal::fromVariant(scalarSql("SELECT LOHNEINHEIT FROM ANSTELLUNG")), Decimal())
        << "an hourly employment is saved without a monthly wage";

    // A monthly employment is saved without an hourly rate.
    TLohnFormMut monthly;
    typeInto(&monthly, "LohnDBComboBox", "Monatslohn");
    typeInto(&monthly, "LohnEinheitDBEdit", "6500");
    // For a monthly unit an empty hourly rate is no refusal, and it is stored as an empty Decimal.
    typeInto(&monthly, "GrundlohnDBEdit", "");
    env.dialogs().clear();
    monthly.SaveBitBtnClick();
    EXPECT_TRUE(env.dialogs().messages.empty()) << env.dialogs().last().toStdString();
    EXPECT_EQ(Decimal::fromVariant(scalarSql("SELECT LOHNEINHEIT FROM ANSTELLUNG")), *Decimal::parse("6500"));
    EXPECT_EQ(Decimal::fromVariant(scalarSql("SELECT GRUNDLOHN FROM ANSTELLUNG")), Decimal());
    launchers().rebindWageField = nullptr;
}

TEST(Employee, GivenAhvNumberMustBeValidBlankMeansNone) {
    TestEnv env;
    TMitarbeiterForm list;
    // Each case is a typed number with its single expected refusal, or nullptr when it is stored.
    const struct {
        const char* number;
        const char* refusal; // nullptr: stored
    } cases[] = {
        {"756.1234.5678.98", "AHV-Nr. \"756.1234.5678.98\" hat eine falsche Prüfziffer!"},
        {"7561234567897", "AHV-Nr. \"7561234567897\" ist nicht in der Form 756.xxxx.xxxx.xx!"},
        {" ", nullptr},
        {"756.1234.5678.97", nullptr},
    };
    // Counts the rows expected so far; each accepted case adds one.
    int stored = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        TMitarbeiterMut d;
        DBModule()->FDMitarbeiterQuery->append();
        fillEmployee(d);
        typeInto(&d, "AHVDBEdit", c.number);
        env.dialogs().clear();
        d.SaveBitBtnClick();
        if (c.refusal) {
            // texts() must equal exactly this one message.
            EXPECT_EQ(env.dialogs().texts(), QStringList{QString::fromUtf8(c.refusal)});
            EXPECT_EQ(d.focusTarget(), "AHVDBEdit");
            EXPECT_FALSE(d.isClosed());
            // Dropping the refused record lets the next case append a fresh one.
            DBModule()->FDMitarbeiterQuery->cancel();
        } else {
            EXPECT_TRUE(env.dialogs().messages.empty()) << env.dialogs().last().toStdString();
            ++stored;
            EXPECT_TRUE(d.isClosed());
        }
        EXPECT_EQ(countRows("MITARBEITER"), stored);
    }
}

// Boxes F and G of the certificate are ticked on the employee; the pension age derived from birth date
// and salutation is shown beside the manual flag.
TEST(Employee, CertificateBoxesAndDerivedPensionAge) {
    TestEnv env;
    TMitarbeiterForm list;
    // The third case shows the label asking for the pensioner flag by hand when no birth date is
    // set.
    const struct {
        const char* born;
        const char* anschrift;
        bool transport, kantine;
        const char* shown;
    } cases[] = {
        {"1961-03-15", "Herr", true, false, "Rentenalter ab 04.2026"},
        {"1962-02-01", "Frau", false, true, "Rentenalter ab 09.2026"},
        {nullptr, "Frau", false, false, "Geburtsdatum fehlt: Rentner/in von Hand"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // Captures the loop's case by reference, which holds because the script runs inside
        // NeuBitBtnClick of the same iteration.
        env.dialogs().modalScripts.push_back([&](QDialog* dlg) {
            auto* d = static_cast<TMitarbeiterMut*>(dlg);
            fillEmployee(*d, c.anschrift);
            if (c.born)
                DBModule()
                    ->FDMitarbeiterQuery->fieldByName("MITGEBURTSDATUM")
                    .setValue(QDate::fromString(c.born, Qt::ISODate));
            if (c.transport)
                d->TransportDBCheckBox->click();
            if (c.kantine)
                d->KantineDBCheckBox->click();
            // Called after the fields are set, so the derived label is computed from this birth
            // date and salutation.
            d->FormActivate();
            EXPECT_EQ(d->RentnerAbgeleitetLabel->text(), c.shown);
            d->SaveBitBtnClick();
            EXPECT_TRUE(d->isClosed()) << env.dialogs().last().toStdString();
            return int(QDialog::Accepted);
        });
        list.NeuBitBtnClick();
        const int id = DBModule()->FDMitarbeiterQuery->fieldByName("MITARBEITER_ID").asInt();
        // Ticked boxes are stored as "Ja", unticked ones as "Nein".
        EXPECT_EQ(
            scalarSql("SELECT MITGRATISTRANSPORT FROM MITARBEITER WHERE MITARBEITER_ID = ?", {id}).toString(),
            c.transport ? "Ja" : "Nein");
        EXPECT_EQ(scalarSql("SELECT MITKANTINE FROM MITARBEITER WHERE MITARBEITER_ID = ?", {id}).toString(),
                  c.kantine ? "Ja" : "Nein");
    }
}
