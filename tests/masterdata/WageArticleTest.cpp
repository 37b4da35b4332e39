/*
 * Exercises the wage-article master data through its dialogs against the test database:
 * wageArticleFixUp, the article list form TLohnAbzugForm, the article and payroll-line editor
 * TLohnAbzugMut, and the template editor TLohnVorlageMut. Each test builds a fresh TestEnv and
 * changes rows with execSql. It then refreshes the matching DBModule dataset so the forms see the
 * change. Next it drives buttons and key presses and checks both widget state and the stored rows
 * through scalarSql. Messages shown by the code under test are read back from env.dialogs(), which
 * is cleared before each step whose message is checked, so last() belongs to that step.
 */
#include "MasterTestUtil.h"
#include "app/Launchers.h"
#include "masterdata/uLohnAbzugForm.h"
#include "masterdata/uLohnAbzugMut.h"
#include "masterdata/uLohnVorlageMut.h"
#include "masterdata/uMitarbeiterForm.h"

#include <QPushButton>

using namespace lp;
using namespace lp::test;

namespace {
// The shared article dataset; tests position it with locate before each form action that expects a
// chosen article.
Dataset* articles() {
    return DBModule()->FDLohnArtikelQuery;
}
// Reads LOHNART straight from the table, independent of where the dataset stands.
QString articleText(int id) {
    return scalarSql("SELECT LOHNART FROM LOHNARTIKEL WHERE LOHNARTIKEL_ID = ?", {id}).toString();
}
// Inserts an employee with only a name and a salutation, refreshes the employee dataset and moves
// to its last row so the new employee is current, then opens the templates. The returned id is the
// current row's, which relies on the new row sorting last.
int addEmployeeRow(const QString& anschrift) {
    execSql("INSERT INTO MITARBEITER (MITNAME1, MITANSCHRIFT) VALUES ('X', ?)", {anschrift});
    DBModule()->FDMitarbeiterQuery->refresh();
    DBModule()->FDMitarbeiterQuery->last();
    openEmployeeTemplates();
    return DBModule()->FDMitarbeiterQuery->fieldByName("MITARBEITER_ID").asInt();
}
} // namespace

// Starting with every STATUS cleared, the fix-up is expected to leave 4 favourites with AHVPFLICHT
// 'Automatic' and 17 rows without a favourite flag, which makes 21 articles, the count the list
// form reports further down. It should also leave 17 articles released with STATUS '1' and ids 1
// to 4 unreleased, and put the dataset back on its first record.
TEST(WageArticles, FixUpMarksFavouritesAndReleasesTexts) {
    TestEnv env;
    execSql("UPDATE LOHNARTIKEL SET STATUS = NULL");
    articles()->refresh();
    wageArticleFixUp();
    EXPECT_EQ(
        scalarSql("SELECT COUNT(*) FROM LOHNARTIKEL WHERE FAVORITEN = 'Wahr' AND AHVPFLICHT = 'Automatic'")
            .toInt(),
        4);
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM LOHNARTIKEL WHERE FAVORITEN IS NULL").toInt(), 17);
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM LOHNARTIKEL WHERE STATUS = '1'").toInt(), 17);
    EXPECT_EQ(
        scalarSql("SELECT COUNT(*) FROM LOHNARTIKEL WHERE STATUS IS NULL AND LOHNARTIKEL_ID <= 4").toInt(),
        4);
    EXPECT_EQ(articles()->recNo(), 0);
    // A second run keeps a favourite the user removed.
    execSql("UPDATE LOHNARTIKEL SET FAVORITEN = 'Falsch' WHERE LOHNARTIKEL_ID = 4");
    articles()->refresh();
    wageArticleFixUp();
    EXPECT_EQ(scalarSql("SELECT FAVORITEN FROM LOHNARTIKEL WHERE LOHNARTIKEL_ID = 4").toString(), "Falsch");
}

TEST(WageArticles, AddingAsTemplateTakesTheRateBySalutationAndRefusesDuplicates) {
    TestEnv env;
    // Distinct values per column and salutation let each expected rate show which column was used:
    // article 14 with Frau gives 0.7 from KTG_FRAU, article 3 with Herr gives 1.1 from NBUV_MANN.
    execSql("UPDATE SOZIAL SET NBUV_MANN = 1.1, NBUV_FRAU = 1.2, KTG_MANN = 0.4, KTG_FRAU = 0.7");
    DBModule()->FDSozialQuery->refresh();
    struct Case {
        QString anschrift;
        int article;
        QString rate;
    };
    // 'Familie' matches neither Frau nor Herr, and article 16 is expected to take no SOZIAL rate,
    // so both of those cases store 0.
    for (const Case& c : std::vector<Case>{{"Frau", 14, "0.7"},
                                           {"Herr", 14, "0.4"},
                                           {"Frau", 3, "1.2"},
                                           {"Herr", 3, "1.1"},
                                           {"Familie", 14, "0"},
                                           {"Frau", 16, "0"}}) {
        // Labels failures with salutation and article, for example "Frau14".
        SCOPED_TRACE((c.anschrift + QString::number(c.article)).toStdString());
        const int emp = addEmployeeRow(c.anschrift);
        // With true as second argument the OK button is visible; accepting closes the form and
        // hides the button again.
        TLohnAbzugForm form(nullptr, true);
        EXPECT_FALSE(form.OKBitBtn->isHidden());
        ASSERT_TRUE(articles()->locate("LOHNARTIKEL_ID", c.article));
        form.OKBitBtnClick();
        EXPECT_TRUE(form.isClosed());
        EXPECT_TRUE(form.OKBitBtn->isHidden());
        const QVariant rate =
            scalarSql("SELECT PROZENT FROM ABZUGVORLAGE WHERE MITARBEITERID = ? AND LOHNARTIKELID = ?",
                      {emp, c.article});
        EXPECT_EQ(Decimal::fromVariant(rate).toString(), c.rate);
        // PRINTSORT is expected to be 3 for article 16 and 2 for the others; the query reads the
        // employee's template row, which the count at the end of the loop shows is the only one.
        EXPECT_EQ(scalarSql("SELECT PRINTSORT FROM ABZUGVORLAGE WHERE MITARBEITERID = ?", {emp}).toString(),
                  c.article == 16 ? "3" : "2");

        // A second form on the same current employee and article must refuse the duplicate with a
        // message, stay open and leave exactly one template row.
        TLohnAbzugForm again(nullptr, true);
        env.dialogs().clear();
        again.OKBitBtnClick();
        EXPECT_EQ(env.dialogs().last(), "Doppelte Datensätze!");
        EXPECT_FALSE(again.isClosed());
        EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM ABZUGVORLAGE WHERE MITARBEITERID = ?", {emp}).toInt(), 1);
    }
}

TEST(WageArticles, RateAndAmountExcludeEachOther) {
    TestEnv env;
    // Gives article 18 a stored amount so that typing a rate can be seen to clear it.
    execSql("UPDATE LOHNARTIKEL SET BETRAG = 50, STATUS = '1' WHERE LOHNARTIKEL_ID = 18");
    articles()->refresh();
    ASSERT_TRUE(articles()->locate("LOHNARTIKEL_ID", 18));
    TLohnAbzugMut d;
    d.setupArticleMode();
    EXPECT_EQ(d.pAbzugTitel->text(), "Abzüge und Zulagen bearbeiten");
    EXPECT_FALSE(d.LohnartDBEdit->isReadOnly());
    EXPECT_FALSE(d.ARTDBComboBox->isEnabled());
    d.AnsatzDBEdit->clear();
    // Each key press writes through at once: the first digit zeroes BETRAG, and the second makes
    // PROZENT 12.
    pressKey(d.AnsatzDBEdit, QLatin1Char('1'));
    EXPECT_EQ(articles()->fieldByName("BETRAG").asDecimal(), Decimal(0));
    pressKey(d.AnsatzDBEdit, QLatin1Char('2'));
    EXPECT_EQ(articles()->fieldByName("PROZENT").asDecimal(), Decimal(12));
    // Each of these characters is refused with the same message and leaves the value alone, as the
    // 12.5 after '.' and '5' shows.
    for (QChar c : QStringLiteral("-/*\"")) {
        env.dialogs().clear();
        pressKey(d.AnsatzDBEdit, c);
        EXPECT_EQ(env.dialogs().last(), "Sonder- oder Minuszeichen nicht erlaubt!");
    }
    pressKey(d.AnsatzDBEdit, QLatin1Char('.'));
    pressKey(d.AnsatzDBEdit, QLatin1Char('5'));
    EXPECT_EQ(articles()->fieldByName("PROZENT").asDecimal(), *Decimal::parse("12.5"));
    // Typing into the amount clears the rate, the reverse of the rate case above.
    d.BetragDBEdit->clear();
    pressKey(d.BetragDBEdit, QLatin1Char('7'));
    EXPECT_EQ(articles()->fieldByName("PROZENT").asDecimal(), Decimal(0));
    EXPECT_EQ(articles()->fieldByName("BETRAG").asDecimal(), Decimal(7));
    // An emptied amount shows a zero text after the field is left instead of staying blank, and
    // zero is what gets saved.
    d.BetragDBEdit->clear();
    leave(d.BetragDBEdit);
    EXPECT_EQ(d.BetragDBEdit->text().toDouble(), 0.0);
    EXPECT_FALSE(d.BetragDBEdit->text().isEmpty());
    // The checked favourite box is stored as the string 'Wahr'.
    d.FavoritenDBCheckBox->setChecked(true);
    d.SaveBitBtnClick();
    EXPECT_TRUE(d.isClosed());
    EXPECT_EQ(scalarSql("SELECT FAVORITEN FROM LOHNARTIKEL WHERE LOHNARTIKEL_ID = 18").toString(), "Wahr");
    EXPECT_EQ(Decimal::fromVariant(scalarSql("SELECT BETRAG FROM LOHNARTIKEL WHERE LOHNARTIKEL_ID = 18")),
              Decimal(0));

    // The template dialog follows the same rules; an empty text is refused.
    const int emp = addEmployeeRow("Herr");
    execSql("INSERT INTO ABZUGVORLAGE (MITARBEITERID, LOHNARTIKELID, LOHNART, PROZENT, BETRAG) VALUES "
            "(?, 16, 'Quellensteuer', 4.5, 0)",
            {emp});
    DBModule()->FDAbzugVorlageQuery->refresh();
    // TLohnVorlageMut edits the current row of FDAbzugVorlageQuery, refreshed above; typing 9 as
    // the amount zeroes the 4.5 rate in the same way as the article dialog.
    TLohnVorlageMut v;
    v.BetragDBEdit->clear();
    pressKey(v.BetragDBEdit, QLatin1Char('9'));
    EXPECT_EQ(DBModule()->FDAbzugVorlageQuery->fieldByName("PROZENT").asDecimal(), Decimal(0));
    v.LohnartDBEdit->clear();
    env.dialogs().clear();
    // Saving with an empty text shows a message naming the field, moves focus to it and keeps the
    // dialog open; once the text is filled, saving closes it.
    v.SaveBitBtnClick();
    EXPECT_EQ(env.dialogs().last(), "LOHNART braucht einen Eintrag!");
    EXPECT_EQ(v.focusTarget(), "LohnartDBEdit");
    v.LohnartDBEdit->setText("Quellensteuer ZH");
    v.SaveBitBtnClick();
    EXPECT_TRUE(v.isClosed());
    EXPECT_EQ(scalarSql("SELECT LOHNART || '/' || CAST(BETRAG AS INTEGER) FROM ABZUGVORLAGE").toString(),
              "Quellensteuer ZH/9");
}

TEST(WageArticles, OriginalTextRestoresOnlyReleasedArticles) {
    TestEnv env;
    // Runs the fix-up first so that articles are released as in the first test, then overwrites
    // every text.
    wageArticleFixUp();
    execSql("UPDATE LOHNARTIKEL SET LOHNART = 'Geändert'");
    articles()->refresh();
    TLohnAbzugForm form;
    // The restore button acts on the current article. Id 1 is among the unreleased ids 1 to 4 and
    // keeps the changed text, while id 5 is released and gets its text back.
    for (int id : {1, 5}) {
        ASSERT_TRUE(articles()->locate("LOHNARTIKEL_ID", id));
        form.StandardBitBtnClick();
    }
    EXPECT_EQ(articleText(1), "Geändert");
    EXPECT_EQ(articleText(5), "Verpflegung, Unterkunft");
    // Article 1 is computed by the program: its text stays read-only in the dialog.
    ASSERT_TRUE(articles()->locate("LOHNARTIKEL_ID", 1));
    TLohnAbzugMut d;
    d.setupArticleMode();
    EXPECT_TRUE(d.LohnartDBEdit->isReadOnly());
}

TEST(WageArticles, UnsavedRatesKeepTheWindowOpen) {
    TestEnv env;
    TLohnAbzugForm form;
    // 21 matches the 4 favourites plus 17 others counted in the fix-up test.
    EXPECT_EQ(form.pDBCount->text(), "    In der Datenbank befinden sich nun 21 Datensätze.");
    // An edited rate that is not saved blocks closing with a message; EditBitBtnClick afterwards
    // opens no modal dialog.
    form.NBUVMannDBEdit->setText("1.3");
    env.dialogs().clear();
    form.closeForm();
    EXPECT_EQ(env.dialogs().last(), "Bitte speichern Sie die NBUV / KTG - Abzüge, oder brechen Sie ab!");
    EXPECT_FALSE(form.isClosed());
    form.EditBitBtnClick();
    EXPECT_TRUE(env.dialogs().modalTitles.isEmpty());

    // An empty KTG field blocks saving, names KTG in the message and moves focus to that field.
    form.KTGFrauDBEdit->setText("");
    env.dialogs().clear();
    form.SaveBitBtnClick();
    EXPECT_EQ(env.dialogs().last(), "KTG braucht einen Eintrag!");
    EXPECT_EQ(form.focusTarget(), "KTGFrauDBEdit");
    form.KTGFrauDBEdit->setText("0.8");
    form.SaveBitBtnClick();
    // After the successful save, both edited SOZIAL columns hold the typed values.
    EXPECT_EQ(Decimal::fromVariant(scalarSql("SELECT NBUV_MANN FROM SOZIAL")), *Decimal::parse("1.3"));
    EXPECT_EQ(Decimal::fromVariant(scalarSql("SELECT KTG_FRAU FROM SOZIAL")), *Decimal::parse("0.8"));
    form.NBUVFrauDBEdit->setText("9");
    // The queued answer true confirms the abort question: the unsaved 9 is discarded, NBUV_FRAU
    // keeps 0 in the table, and the form closes.
    env.dialogs().answers = {true};
    form.AbortBitBtnClick();
    EXPECT_EQ(Decimal::fromVariant(scalarSql("SELECT NBUV_FRAU FROM SOZIAL")), Decimal(0));
    EXPECT_TRUE(form.isClosed());
}

TEST(WageArticles, KindSwitchOnAPayrollLineSetsRemarksAndRecomputes) {
    TestEnv env;
    int recomputed = 0;
    struct Case {
        int article;
        QString from, to, remark;
    };
    // Switching article 4 to Zulage or article 11 to Abzug sets a fixed remark, and switching back
    // sets it empty; in both directions the old remark 'alt' is replaced.
    for (const Case& c : std::vector<Case>{{4, "Abzug", "Zulage", "Korrektur BVG"},
                                           {4, "Zulage", "Abzug", ""},
                                           {11, "Zulage", "Abzug", "Korrektur Krankentaggeld"},
                                           {11, "Abzug", "Zulage", ""}}) {
        SCOPED_TRACE(QString("%1 %2").arg(c.article).arg(c.to).toStdString());
        execSql("DELETE FROM ABZUG");
        execSql("INSERT INTO ABZUG (BASISID, LOHNARTIKELID, LOHNART, ART, BETRAG, BEMERKUNGEN) VALUES "
                "(1, ?, 'Linie', ?, 80, 'alt')",
                {c.article, c.from});
        Dataset* lines = DBModule()->FDLohnAbzugQuery;
        // Points the payroll-line dataset at ABZUG directly so that the dialog in line mode edits
        // the row just inserted.
        lines->setSql("SELECT * FROM ABZUG ORDER BY ABZUG_ID");
        lines->open();
        TLohnAbzugMut d;
        d.setupLineMode();
        // The payroll window hands the edited line to its month, which stores and recomputes it.
        d.saveLine = [&](RecordSet& line) {
            // The counter shows that each save click goes through this hook exactly once; posting
            // here is what writes ART to the table.
            ++recomputed;
            line.post();
            return true;
        };
        EXPECT_TRUE(d.lineMode());
        EXPECT_TRUE(d.ARTDBComboBox->isEnabled());
        EXPECT_FALSE(d.FavoritenDBCheckBox->isEnabled());
        EXPECT_EQ(d.FavoritenDBCheckBox->text(), "Die Eingabe ist hier inaktiv");
        d.ARTDBComboBox->setCurrentText(c.to);
        // The change handler zeroes the amount at once, while the remark is only set on exit,
        // which also moves focus to the amount field.
        d.ARTDBComboBoxChange();
        EXPECT_EQ(lines->fieldByName("BETRAG").asDecimal(), Decimal(0));
        d.ARTDBComboBoxExit();
        EXPECT_EQ(lines->fieldByName("BEMERKUNGEN").asString(), c.remark);
        EXPECT_EQ(d.focusTarget(), "BetragDBEdit");
        const int before = recomputed;
        d.SaveBitBtnClick();
        EXPECT_EQ(recomputed, before + 1);
        EXPECT_EQ(scalarSql("SELECT ART FROM ABZUG").toString(), c.to);
    }
    // Other articles keep their kind box closed.
    execSql("UPDATE ABZUG SET LOHNARTIKELID = 16");
    DBModule()->FDLohnAbzugQuery->refresh();
    TLohnAbzugMut d;
    d.setupLineMode();
    EXPECT_FALSE(d.ARTDBComboBox->isEnabled());
    EXPECT_FALSE(d.BemerkungenDBEdit->isEnabled());
}
