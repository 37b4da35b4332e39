// The year's ALV and UVG ceilings in the wage-article window, beside the NBUV/KTG rates.

#include "MasterTestUtil.h"
#include "masterdata/uLohnAbzugForm.h"
#include "widgets/DataWidgets.h"

#include <QLabel>

using namespace lp;
using namespace lp::test;

namespace {
Decimal ceiling(const char* column) {
    return Decimal::fromVariant(
        scalarSql(QStringLiteral("SELECT %1 FROM APPSETTINGS").arg(QLatin1String(column))));
}
} // namespace

TEST(CeilingWindow, EditSaveRefuseAndCancel) {
    TestEnv env;
    EXPECT_EQ(ceiling("ALVHOECHSTLOHN"), Decimal(148200)); // the 2026 default of a new year database
    TLohnAbzugForm form;
    EXPECT_TRUE(form.ALVHoechstDBEdit->text().contains(QStringLiteral("148")));

    // Saved with the rates, in the same transaction.
    form.ALVHoechstDBEdit->setText(QStringLiteral("150000"));
    form.NBUVMannDBEdit->setText(QStringLiteral("1.3"));
    form.SaveBitBtnClick();
    EXPECT_EQ(form.pStatus->text(), "Abzüge und Höchstlöhne gespeichert.") << "saving says so";
    EXPECT_EQ(ceiling("ALVHOECHSTLOHN"), Decimal(150000));
    EXPECT_EQ(Decimal::fromVariant(scalarSql(QStringLiteral("SELECT NBUV_MANN FROM SOZIAL"))),
              *Decimal::parse("1.3"));

    // A ceiling of 0 is refused with the focus on it; the window stays open until saved or cancelled.
    form.UVGHoechstDBEdit->setText(QStringLiteral("0"));
    EXPECT_EQ(form.pStatus->text(), QString()) << "a new change is not saved yet";
    env.dialogs().clear();
    form.SaveBitBtnClick();
    EXPECT_EQ(env.dialogs().last(), "Der Höchstlohn muss grösser als 0 sein!");
    EXPECT_EQ(form.focusTarget(), "UVGHoechstDBEdit");
    form.closeForm();
    EXPECT_EQ(env.dialogs().last(), "Bitte speichern Sie die NBUV / KTG - Abzüge, oder brechen Sie ab!");
    EXPECT_FALSE(form.isClosed());
    // "Abbrechen" asks before it drops a change; No keeps it, Yes drops it and closes.
    env.dialogs().answers = {false};
    form.AbortBitBtnClick();
    EXPECT_EQ(env.dialogs().last(), "Die geänderten Abzüge und Höchstlöhne verwerfen?");
    EXPECT_FALSE(form.isClosed());
    EXPECT_EQ(form.UVGHoechstDBEdit->text(), "0");
    env.dialogs().answers = {true};
    form.AbortBitBtnClick();
    EXPECT_TRUE(form.isClosed());
    EXPECT_EQ(ceiling("UVGHOECHSTLOHN"), Decimal(148200));

    // Nothing changed: "Abbrechen" closes without a question.
    TLohnAbzugForm untouched;
    env.dialogs().clear();
    untouched.AbortBitBtnClick();
    EXPECT_TRUE(env.dialogs().messages.empty());
    EXPECT_TRUE(untouched.isClosed());
}
