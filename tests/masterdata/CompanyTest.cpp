/*
 * These tests drive the company form the way a user would. fillCompany types a complete, valid
 * company, and each test then spoils or changes a field, presses Save or closes the form, and
 * checks four things: the dialog text and kind, where the focus lands, whether the form closed,
 * and what MANDANTTBL holds. Each test starts its own TestEnv, which records every dialog and
 * answers questions from its answers list in turn.
 */
#include "MasterTestUtil.h"
#include "core/Iban.h"
#include "masterdata/uMandantForm.h"

#include <QPushButton>

using namespace lp;
using namespace lp::test;

namespace {

// A valid IBAN written in groups of four with blanks. The IBAN test shows that this 26-character
// form is stored, while the same digits without blanks are refused.
const QString kIban = QStringLiteral("CH93 0076 2011 6238 5295 7");

// Fills every field the save checks, so a save right after it passes. The tests then change one
// field to reach one check.
void fillCompany(TMandantForm& f) {
    typeInto(&f, "FirmenNameDBEdit", "Muster AG");
    typeInto(&f, "FirmenZusatzDBEdit", "Bäckerei");
    typeInto(&f, "AnschriftDBComboBox", "Firma");
    typeInto(&f, "Name1DBEdit", "Hans Muster");
    typeInto(&f, "StrasseDBEdit", "Bahnhofstrasse");
    typeInto(&f, "StrasseNrDBEdit", "12");
    typeInto(&f, "PLZDBEdit", "8001");
    typeInto(&f, "OrtDBEdit", "Zürich");
    typeInto(&f, "Telefon1DBEdit", "044 123 45 67");
    typeInto(&f, "Mobil1DBEdit", "079 123 45 67");
    typeInto(&f, "EMail1DBEdit", "info@muster.ch");
    typeInto(&f, "BankNameDBEdit", "ZKB");
    typeInto(&f, "IBANDBEdit", kIban);
    typeInto(&f, "SWIFTDBEdit", "ZKBKCHZZ80A");
    typeInto(&f, "BuchHaltungDBEdit", "Erika Muster");
    typeInto(&f, "EMailBuchHaltDBEdit", "lohn@muster.ch");
}

// One refused save: the value typed into control, the expected message, and the expected focus.
struct SaveCase {
    const char* control; // where the bad value goes
    QString value;
    QString message;
    const char* focus; // nullptr: the focus stays where it was
    // Only the QR-IBAN case is reported as a Warning; every other refusal is an Information
    // message.
    bool warning = false;
};

} // namespace

TEST(Company, SaveChecksRunInOrderAndStoreNothing) {
    TestEnv env;
    TMandantForm f;
    fillCompany(f);
    const QString empty;
    const QString kBookkeeperMail =
        "Ungültige E-Mail Adresse im Feld \"E-Mail\" des Verantwortlichen der Lohnverwaltung!";
    // The two nullptr cases, the IBAN without blanks and the QR-IBAN, leave the focus on
    // SaveBitBtn, where the loop puts it before each save.
    const std::vector<SaveCase> cases = {
        {"FirmenNameDBEdit", empty, "Firmen-Name 1 braucht einen Eintrag!", "FirmenNameDBEdit"},
        {"FirmenZusatzDBEdit", empty, "Firmen-Name 2 braucht einen Eintrag!", "FirmenZusatzDBEdit"},
        {"Name1DBEdit", empty, "Name 1 braucht einen Eintrag!", "Name1DBEdit"},
        {"StrasseDBEdit", empty, "Strasse braucht einen Eintrag!", "StrasseDBEdit"},
        {"StrasseNrDBEdit", empty, "Strasse-Nr. braucht einen Eintrag!", "StrasseNrDBEdit"},
        {"PLZDBEdit", empty, "Postleitzahl braucht einen Eintrag!", "PLZDBEdit"},
        {"OrtDBEdit", empty, "Ortschaft braucht einen Eintrag!", "OrtDBEdit"},
        {"Telefon1DBEdit", empty, "Telefon braucht einen Eintrag!", "Telefon1DBEdit"},
        {"Mobil1DBEdit", empty, "Mobil braucht einen Eintrag!", "Mobil1DBEdit"},
        {"EMail1DBEdit", empty, "E-Mail braucht einen Eintrag!", "EMail1DBEdit"},
        {"EMail1DBEdit", "info.muster.ch", "Ungültige E-Mail Adresse im Feld \"E-Mail\" der Firma!",
         "EMail1DBEdit"},
        {"BankNameDBEdit", empty, "BankName braucht einen Eintrag!", "BankNameDBEdit"},
        {"IBANDBEdit", empty, "IBAN braucht einen Eintrag!", "IBANDBEdit"},
        {"SWIFTDBEdit", empty, "BIC (Swift) braucht einen Eintrag!", "SWIFTDBEdit"},
        {"IBANDBEdit", "CH9300762011623852957",
         "IBAN von Bankverbindung 1 ist ungültig, bitte auch Leerzeichen überprüfen!", nullptr},
        {"IBANDBEdit", "CH93 3000 0011 6238 5295 7",
         "Bankverbindung 1 fehlerhaft. Dies ist eine QRIBAN Nummer. Verwenden Sie die normale IBAN Nummer!",
         nullptr, true},
        {"IBANDBEdit", "CH93 AB00 0011 6238 5295 7", kIbanNotANumber, "IBANDBEdit"},
        {"IBANDBEdit", "CH94 0076 2011 6238 5295 7",
         "IBAN von Bankverbindung 1 ist ungültig (Prüfziffer falsch), bitte überprüfen!", "IBANDBEdit"},
        {"SWIFTDBEdit", "ZKBKCHZZ8",
         "BIC (Swift) ist ungültig: 8 oder 11 Zeichen (Bank, Land, Ort, Filiale)!", "SWIFTDBEdit"},
        {"SWIFTDBEdit", "ZKBK1HZZ", "BIC (Swift) ist ungültig: 8 oder 11 Zeichen (Bank, Land, Ort, Filiale)!",
         "SWIFTDBEdit"},
        {"BuchHaltungDBEdit", empty, "Verantwortlicher der Lohnverwaltung braucht einen Eintrag!",
         "BuchHaltungDBEdit"},
        {"EMailBuchHaltDBEdit", empty, kBookkeeperMail, "EMailBuchHaltDBEdit"},
        {"EMailBuchHaltDBEdit", "lohn", kBookkeeperMail, "EMailBuchHaltDBEdit"},
    };
    // Only one field is bad at a time. The good value is put back after each case, so the next
    // case meets a form that is valid apart from its own field.
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        auto* w = f.findChild<QLineEdit*>(c.control);
        const QString good = w->text();
        typeInto(&f, c.control, c.value);
        // Focusing Save first makes "focus unchanged" show up as SaveBitBtn in focusTarget.
        f.focusControl(f.SaveBitBtn);
        env.dialogs().clear();
        f.SaveBitBtnClick();
        // ASSERT ends the test at the first case that shows no dialog or more than one, because
        // the next lines read messages[0].
        ASSERT_EQ(env.dialogs().messages.size(), 1u);
        EXPECT_EQ(env.dialogs().last(), c.message);
        EXPECT_EQ(env.dialogs().messages[0].kind, c.warning ? Message::Warning : Message::Information);
        EXPECT_EQ(f.focusTarget(), c.focus ? QString::fromLatin1(c.focus) : QStringLiteral("SaveBitBtn"));
        EXPECT_FALSE(f.isClosed());
        // A refused save writes no row, whichever check stopped it.
        EXPECT_EQ(countRows("MANDANTTBL"), 0);
        typeInto(&f, c.control, good);
    }
    // All fields are back to fillCompany's values here, so this save shows no dialog, closes the
    // form and stores exactly one row.
    env.dialogs().clear();
    f.SaveBitBtnClick();
    EXPECT_TRUE(env.dialogs().messages.empty()) << env.dialogs().last().toStdString();
    EXPECT_TRUE(f.isClosed());
    EXPECT_EQ(countRows("MANDANTTBL"), 1);
}

TEST(Company, IbanLengthAndQrRangeDecideWhetherItIsStored) {
    TestEnv env;
    struct IbanCase {
        QString iban;
        bool stored;
    };
    // Refused: 30000 and 31999 after the check digits, which lie in the QR range. Stored: 29999
    // and 32000, the values on either side of it.
    const std::vector<IbanCase> cases = {
        {"CH93 0076 2011 6238 5295 7", true}, // 26 characters with blanks
        {"CH9300762011623852957", false},     // the same, 21 without blanks
        {"CH93 3000 0011 6238 5295 7", false}, {"CH93 3199 9011 6238 5295 7", false},
        {"CH25 2999 9011 6238 5295 7", true},  {"CH28 3200 0011 6238 5295 7", true},
        {"CH93 2999 9011 6238 5295 7", false}, // wrong check digits
    };
    for (const IbanCase& c : cases) {
        SCOPED_TRACE(c.iban.toStdString());
        // A fresh form per case, because a stored IBAN closes the form.
        TMandantForm f;
        fillCompany(f);
        typeInto(&f, "IBANDBEdit", c.iban);
        env.dialogs().clear();
        // No answers the question closeForm asks below, so the refused company is thrown away
        // instead of saved.
        env.dialogs().answers = {false}; // the close question of a refused save
        f.SaveBitBtnClick();
        EXPECT_EQ(f.isClosed(), c.stored);
        if (!c.stored)
            f.closeForm();
        // After a refused case the row, if any, still holds an IBAN from an earlier stored case,
        // so it must differ from the one just typed.
        const QString inDb = scalarSql("SELECT IBAN FROM MANDANTTBL").toString();
        if (c.stored)
            EXPECT_EQ(inDb, c.iban);
        else
            EXPECT_NE(inDb, c.iban);
    }
    // Three cases are stored, yet the table ends with one row: each save overwrites the single
    // company row.
    EXPECT_EQ(countRows("MANDANTTBL"), 1);
}

TEST(Company, BicIsStoredInUpperCaseWithoutBlanks) {
    TestEnv env;
    TMandantForm f;
    fillCompany(f);
    typeInto(&f, "SWIFTDBEdit", "zkbk chzz 80a");
    f.SaveBitBtnClick();
    EXPECT_TRUE(env.dialogs().messages.empty()) << env.dialogs().last().toStdString();
    EXPECT_EQ(scalarSql("SELECT SWIFTCODE FROM MANDANTTBL").toString(), QStringLiteral("ZKBKCHZZ80A"));
}

// The second form starts from the stored company, so typing two fields is enough for its save to
// pass. An explicit payer name wins over the new Name1.
TEST(Company, PayerNameComesFromName1OnlyWhenEmpty) {
    TestEnv env;
    {
        TMandantForm f;
        fillCompany(f);
        f.SaveBitBtnClick();
    }
    EXPECT_EQ(scalarSql("SELECT NAMEZAHLPFLICHT FROM MANDANTTBL").toString(), "Hans Muster");
    TMandantForm f;
    typeInto(&f, "ZahlpflichtigerDBEdit", "Muster AG Lohnkonto");
    typeInto(&f, "Name1DBEdit", "Peter Muster");
    f.SaveBitBtnClick();
    EXPECT_EQ(scalarSql("SELECT NAMEZAHLPFLICHT FROM MANDANTTBL").toString(), "Muster AG Lohnkonto");
}

TEST(Company, PostcodeLookupMatchesSubstringsAndTreatsWildcardsAsText) {
    TestEnv env;
    TMandantForm f;
    struct LookupCase {
        QString plz;
        bool found;
    };
    // "800" lies inside 8001 and its neighbours; '%' and '_' would match everything as wildcards.
    for (const LookupCase& c : std::vector<LookupCase>{{"800", true},
                                                       {"8001", true},
                                                       {"%", false},
                                                       {"_", false},
                                                       {"80_1", false},
                                                       {"8'0", false},
                                                       {"99999", false}}) {
        SCOPED_TRACE(c.plz.toStdString());
        // Setting a place first means an empty ORT afterwards proves that the lookup cleared it.
        typeInto(&f, "OrtDBEdit", "vorher");
        typeInto(&f, "PLZDBEdit", c.plz);
        // Leaving the postcode field triggers the lookup, which writes the place into
        // FDMandantQuery's ORT field.
        leave(f.PLZDBEdit);
        const QString ort = DBModule()->FDMandantQuery->fieldByName("ORT").asString();
        if (!c.found) {
            EXPECT_TRUE(ort.isEmpty());
            continue;
        }
        EXPECT_FALSE(ort.isEmpty());
        // The test's own query binds the code as a parameter. A found place must have a postcode
        // that contains the typed code as a substring.
        EXPECT_GT(scalarSql("SELECT COUNT(*) FROM ORTTBL WHERE ORTSCHAFT = ? AND PLZ LIKE ?",
                            {ort, QStringLiteral("%") + c.plz + QStringLiteral("%")})
                      .toInt(),
                  0);
    }
    // A code without a match empties the place; saving then stops at the place.
    fillCompany(f);
    // 0000 matches no postcode, so the exit handler empties the place.
    typeInto(&f, "PLZDBEdit", "0000");
    f.PLZDBEditExit();
    env.dialogs().clear();
    f.SaveBitBtnClick();
    EXPECT_EQ(env.dialogs().last(), "Ortschaft braucht einen Eintrag!");
}

TEST(Company, PostcodeFieldRefusesSpecialCharacters) {
    TestEnv env;
    TMandantForm f;
    // pressKey sends single keystrokes. The five special characters that follow are each refused
    // with a message and never reach the text, so only the final '0' extends "80" to "800".
    for (QChar c : QStringLiteral("80"))
        pressKey(f.PLZDBEdit, c);
    for (QChar c : QStringLiteral("./;\"'")) {
        env.dialogs().clear();
        pressKey(f.PLZDBEdit, c);
        EXPECT_EQ(env.dialogs().last(), "Sonderzeichen nicht erlaubt!");
    }
    pressKey(f.PLZDBEdit, QLatin1Char('0'));
    EXPECT_EQ(f.PLZDBEdit->text(), "800");
}

TEST(Company, ClosingWithUnsavedChangesAsksAndDiscards) {
    TestEnv env;
    {
        // Yes runs the save; a missing compulsory field stops it, then everything is discarded.
        TMandantForm f;
        // With a change pending, closing the form asks whether to save.
        typeInto(&f, "FirmenNameDBEdit", "Nur ein Name");
        env.dialogs().answers = {true};
        // Yes runs the save, which stops at Firmen-Name 2, the first empty compulsory field. The
        // form still closes and leaves the query out of edit mode, with nothing stored.
        f.closeForm();
        EXPECT_TRUE(env.dialogs().saw("Der Mandant ist nicht gespeichert, Speichern?"));
        EXPECT_TRUE(env.dialogs().saw("Firmen-Name 2 braucht einen Eintrag!"));
        EXPECT_TRUE(f.isClosed());
        EXPECT_FALSE(isEditing(DBModule()->FDMandantQuery));
        EXPECT_EQ(countRows("MANDANTTBL"), 0);
    }
    {
        // No moves the focus to "Abbrechen"; Escape takes the same way out.
        TMandantForm f;
        typeInto(&f, "FirmenNameDBEdit", "Nur ein Name");
        env.dialogs().answers = {false};
        // Key code 27 is Escape. With No answered, it sends the focus to AbortBitBtn and closes
        // without storing.
        f.FormKeyDown(27);
        EXPECT_EQ(f.focusTarget(), "AbortBitBtn");
        EXPECT_TRUE(f.isClosed());
        EXPECT_EQ(countRows("MANDANTTBL"), 0);
    }
}

TEST(Company, OddTextIsStoredVerbatimAndOverlongTextIsRefused) {
    TestEnv env;
    TMandantForm f;
    fillCompany(f);
    // Quotes, semicolon, percent, underscore and a double dash must reach the database unchanged.
    const QString odd = QStringLiteral("O'Brien \"&\" Co; 100% _x_ --");
    typeInto(&f, "FirmenZusatzDBEdit", odd);
    // Line edits stop at the column length; the notes field reports it.
    typeInto(&f, "Name2DBEdit", QString(150, QLatin1Char('n')));
    // The line edit stops at 100 characters; the extra 50 are dropped without a message.
    EXPECT_EQ(f.Name2DBEdit->text().size(), 100);
    // The notes field takes 4001 characters, one over its limit of 4000, so the refusal comes only
    // at save, with the focus moved to the notes.
    typeInto(&f, "DBMemo1", QString(4001, QLatin1Char('i')));
    f.focusControl(f.SaveBitBtn);
    env.dialogs().clear();
    f.SaveBitBtnClick();
    EXPECT_EQ(env.dialogs().last(), tooLongMessage(4000));
    EXPECT_EQ(f.focusTarget(), "DBMemo1");
    EXPECT_EQ(countRows("MANDANTTBL"), 0);
    typeInto(&f, "DBMemo1", QStringLiteral("Notiz; mit 'Zeichen'"));
    f.SaveBitBtnClick();
    EXPECT_TRUE(f.isClosed());
    EXPECT_EQ(scalarSql("SELECT FIRMENZUSATZ FROM MANDANTTBL").toString(), odd);
    EXPECT_EQ(scalarSql("SELECT FIRMENINFO FROM MANDANTTBL").toString(), "Notiz; mit 'Zeichen'");
}
