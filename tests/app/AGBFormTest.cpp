/*
 * Checks the terms window in both of its modes. Opened only for viewing, it hides the OK button,
 * shows the terms read-only and records nothing. Opened for acceptance, its OK button accepts the
 * dialog and stores the acceptance in the account row. The account must exist before the window
 * opens, and the terms file has to be present in the data root.
 */
#include "TestEnv.h"
#include "app/uAGBForm.h"
#include "db/AccountStore.h"

#include <QFile>
#include <QPushButton>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace lp;

TEST(AGBForm, ShowsTermsAndRecordsAcceptanceOnlyWhenAsked) {
    test::TestEnv env;
    execSql(QStringLiteral("INSERT INTO MANDANTTBL (FIRMENBEZEICHNUNG) VALUES (?)"),
            {QStringLiteral("Muster AG")});
    // The query is re-read so the account code sees the company row just inserted through plain
    // SQL.
    env.db().FDMandantQuery->refresh();
    TDMClients c(env.dataRoot(), env.programDir());
    ASSERT_TRUE(c.openStore());
    ASSERT_TRUE(c.findOrCreateAccount());
    ASSERT_TRUE(c.termsMissing());
    // The window reads the terms from the data root it is given, so the shipped file is copied
    // there first.
    ASSERT_TRUE(QFile::copy(env.programDir() + "AGB.rtf", env.dataRoot() + "AGB.rtf"));
    {
        // From the toolbar the terms are only shown.
        TAGBForm view(&c, env.dataRoot(), false);
        EXPECT_TRUE(view.OkBitBtn->isHidden());
        EXPECT_TRUE(view.AGBRichEdit->isReadOnly());
        EXPECT_FALSE(view.AGBRichEdit->toPlainText().trimmed().isEmpty());
    }
    // The view window is already destroyed here, so this proves that only showing the terms stored
    // nothing.
    EXPECT_TRUE(c.termsMissing());
    TAGBForm terms(&c, env.dataRoot(), true);
    EXPECT_EQ(terms.windowTitle(), QStringLiteral("Allgemeine Geschäftsbedingungen"));
    EXPECT_FALSE(terms.OkBitBtn->isHidden());
    terms.OkBitBtnClick();
    EXPECT_EQ(terms.result(), QDialog::Accepted);
    EXPECT_FALSE(c.termsMissing());
    // Acceptance is stored as the text "Ok" in the account's AGB column.
    EXPECT_EQ(c.FDClientQuery->fieldByName(QStringLiteral("AGB")).asString(), QStringLiteral("Ok"));
}
