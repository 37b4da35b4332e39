/*
 * Checks that data-aware edits, check boxes and the grid, bound to an in-memory dataset, show the
 * current record's fields and write user changes back. Fixture builds a two-record dataset. Each
 * test binds widgets to it, moves the cursor from either side, and checks widget text, dataset
 * state and stored values.
 */
#include "widgets/DataWidgets.h"
#include "TestEnv.h"

#include <gtest/gtest.h>

using namespace lp;

namespace {
// Two posted records, Anna and Beat, each holding amount 12.5 and pensioner "Nein".
struct Fixture {
    MemDataset set;
    Fixture() {
        set.addField("NAME", FieldType::String, 20);
        // The "0.00" format is why the stored 12.5 shows as "12.50" in the edit and the grid.
        set.addField("BETRAG", FieldType::Decimal, 0, "0.00");
        set.addField("RENTNER", FieldType::String, 4);
        set.open();
        for (const char* n : {"Anna", "Beat"}) {
            set.append();
            set.fieldByName("NAME").setValue(QString::fromLatin1(n));
            set.fieldByName("BETRAG").setValue("12.5");
            set.fieldByName("RENTNER").setValue("Nein");
            set.post();
        }
        // Rewinding after the appends makes widgets bound later start on Anna, not on the last
        // posted record.
        set.first();
    }
};
} // namespace

TEST(DataWidgets, EditsFollowTheCurrentRecordAndWriteBack) {
    test::TestEnv env(false);
    Fixture f;
    DBEdit name;
    name.setDataField(&f.set, "NAME");
    DBEdit amount;
    amount.setDataField(&f.set, "BETRAG");
    DBCheckBox pensioner;
    pensioner.setDataField(&f.set, "RENTNER");
    EXPECT_EQ(name.text(), "Anna");
    EXPECT_EQ(amount.text(), "12.50");
    f.set.next();
    EXPECT_EQ(name.text(), "Beat");

    // Typing alone puts the dataset into Edit state without posting; the post below commits name
    // and check box together.
    name.setText("Beatrice");
    EXPECT_EQ(f.set.state(), RecordSet::State::Edit);
    pensioner.setChecked(true);
    f.set.post();
    EXPECT_EQ(f.set.fieldByName("NAME").asString(), "Beatrice");
    // A checked box is stored as "Ja", the counterpart of the fixture's "Nein".
    EXPECT_EQ(f.set.fieldByName("RENTNER").asString(), "Ja");

    // Text that is no number leaves the stored value alone and tells the user.
    amount.setText("12a");
    emit amount.editingFinished();
    EXPECT_EQ(env.dialogs().last(), "'12a' ist kein gültiger Wert.");
    // Cancel drops the pending edit, so the amount still equal to 12.5 shows that "12a" never
    // reached the field.
    f.set.cancel();
    EXPECT_EQ(f.set.fieldByName("BETRAG").asDecimal(), Decimal::parse("12.5").value());
}

TEST(DataWidgets, GridFollowsCursorAndDrawsCells) {
    test::TestEnv env(false);
    Fixture f;
    DBGrid grid;
    grid.setDataSet(&f.set);
    grid.setColumns({{"NAME", "Name", 120, false}, {"BETRAG", "Betrag", 80, false}});
    // The draw hook may replace a cell's text; only row 1's amount is masked, so row 0 still reads
    // "12.50".
    grid.onDrawCell = [](CellStyle& st, int row, const QString& field) {
        if (row == 1 && field == "BETRAG")
            st.text = "***";
    };
    EXPECT_EQ(grid.model()->columnCount(), 2);
    EXPECT_EQ(grid.cellText(0, "BETRAG"), "12.50");
    EXPECT_EQ(grid.cellText(1, "BETRAG"), "***");
    // Selecting a grid row moves the dataset cursor, and moving the cursor moves the grid's
    // current row back.
    grid.selectionModel()->setCurrentIndex(grid.model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(f.set.recNo(), 1);
    f.set.first();
    EXPECT_EQ(grid.currentIndex().row(), 0);
}
