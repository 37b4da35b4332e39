/*
 * Drives the supplement-template dialog through addSupplementTemplate, editSupplementTemplate and
 * deleteSupplementTemplate, answering each modal dialog with a script queued in
 * env.dialogs().modalScripts before the call. Covers the required-field messages and their order,
 * Escape doing nothing, discarding on close, editing the current template, and deleting without a
 * question until the table is empty.
 */
#include "MasterTestUtil.h"
#include "masterdata/uZuschlagVorlageMut.h"

using namespace lp;
using namespace lp::test;

TEST(SupplementTemplates, ChecksDateAndDiscard) {
    TestEnv env;
    // The table may start with rows, so counts are taken relative to them.
    const int seeded = countRows("ZUSCHLAGVORLAGE");
    env.dialogs().modalScripts.push_back([&](QDialog* dlg) {
        auto* d = static_cast<TZuschlagVorlageMut*>(dlg);
        EXPECT_EQ(DBModule()->FDZuschlagVorlageQuery->fieldByName("DATUM").asDate(), QDate::currentDate());
        d->SaveBitBtnClick();
        // The text is checked before the percent; both messages keep their leading blanks.
        EXPECT_EQ(env.dialogs().last(), " ZULAGETEXT braucht einen Eintrag!");
        EXPECT_EQ(d->focusTarget(), "ZulageTextDBEdit");
        typeInto(d, "ZulageTextDBEdit", "Nachtzuschlag 25%; 'spät'");
        d->SaveBitBtnClick();
        EXPECT_EQ(env.dialogs().last(), "  PROZENT braucht einen Eintrag!");
        EXPECT_EQ(d->focusTarget(), "ProzentDBEdit");
        // Escape does nothing in this dialog.
        d->FormKeyDown(27);
        EXPECT_FALSE(d->isClosed());
        typeInto(d, "ProzentDBEdit", "0");
        d->SaveBitBtnClick();
        EXPECT_TRUE(d->isClosed());
        return int(QDialog::Accepted);
    });
    addSupplementTemplate();
    EXPECT_EQ(countRows("ZUSCHLAGVORLAGE"), seeded + 1);
    EXPECT_EQ(scalarSql("SELECT ZULAGETEXT FROM ZUSCHLAGVORLAGE WHERE ZULAGEPROZENT = 0").toString(),
              "Nachtzuschlag 25%; 'spät'");
    // 0 is accepted and shown with two decimals and a percent sign.
    EXPECT_EQ(DBModule()->FDZuschlagVorlageQuery->fieldByName("ZULAGEPROZENT").displayText(), "0.00%");

    // Typing a text and answering No on closing discards the new template.
    env.dialogs().modalScripts.push_back([&](QDialog* dlg) {
        auto* d = static_cast<TZuschlagVorlageMut*>(dlg);
        typeInto(d, "ZulageTextDBEdit", "Sonntag");
        env.dialogs().answers = {false};
        d->closeForm();
        EXPECT_TRUE(env.dialogs().saw("Dieser Vorlage/Zuschläge sind nicht gespeichert, Speichern?"));
        EXPECT_EQ(d->focusTarget(), "AbortBitBtn");
        return int(QDialog::Rejected);
    });
    addSupplementTemplate();
    EXPECT_EQ(countRows("ZUSCHLAGVORLAGE"), seeded + 1);

    // Editing changes the current template; deleting needs no answer.
    DBModule()->FDZuschlagVorlageQuery->first();
    env.dialogs().modalScripts.push_back([&](QDialog* dlg) {
        auto* d = static_cast<TZuschlagVorlageMut*>(dlg);
        typeInto(d, "ProzentDBEdit", "8.33");
        d->SaveBitBtnClick();
        return int(QDialog::Accepted);
    });
    editSupplementTemplate();
    EXPECT_EQ(
        Decimal::fromVariant(scalarSql("SELECT ZULAGEPROZENT FROM ZUSCHLAGVORLAGE WHERE ZUSCHLAGVORLAGE_ID = "
                                       "(SELECT MIN(ZUSCHLAGVORLAGE_ID) FROM ZUSCHLAGVORLAGE)")),
        *Decimal::parse("8.33"));
    env.dialogs().clear();
    // seeded + 1 calls remove the seeded rows and the one added.
    for (int i = 0; i <= seeded; ++i)
        deleteSupplementTemplate();
    EXPECT_TRUE(env.dialogs().messages.empty());
    EXPECT_EQ(countRows("ZUSCHLAGVORLAGE"), 0);
    deleteSupplementTemplate();
    EXPECT_EQ(env.dialogs().last(), "Keine Daten zum Löschen vorhanden!");
}
