/*
 * Exercises the in-memory dataset: navigation, the edit, post and cancel states, and display text
 * through each field's format. It also covers filter, index order, locate, row removal and the
 * table-model view. fill defines three formatted fields and appends three rows out of year order,
 * so index sorting becomes visible.
 */
#include "core/RecordSet.h"

#include <gtest/gtest.h>

using namespace lp;

namespace {
void fill(MemDataset& m) {
    m.addField("Jahr", FieldType::String, 4);
    m.addField("Betrag", FieldType::Decimal, 0, "#,##0.00");
    m.addField("Nr", FieldType::Integer, 0, "M00000");
    m.open();
    const std::vector<std::tuple<QString, QString, int>> rows{
        {"2026", "1234.5", 7}, {"2024", "-0.05", 3}, {"2025", "10", 42}};
    for (const auto& [y, b, n] : rows) {
        m.append();
        m.fieldByName("Jahr").setValue(y);
        m.fieldByName("Betrag").setValue(b);
        m.fieldByName("Nr").setValue(n);
        m.post();
    }
}
} // namespace

TEST(RecordSet, NavigationEditAndDisplayFormats) {
    MemDataset m;
    fill(m);
    EXPECT_EQ(m.recordCount(), 3);
    // recNo counts from zero, so the third appended row is 2.
    EXPECT_EQ(m.recNo(), 2); // the appended row is current
    m.first();
    EXPECT_TRUE(m.bof());
    // Display text applies the field format: 1234.5 with #,##0.00 gives 1'234.50, and 7 with
    // M00000 gives M00007.
    EXPECT_EQ(m.fieldByName("Betrag").displayText(), "1'234.50");
    EXPECT_EQ(m.fieldByName("Nr").displayText(), "M00007");
    int seen = 0;
    for (m.first(); !m.eof(); m.next())
        ++seen;
    EXPECT_EQ(seen, 3);

    EXPECT_THROW(m.fieldByName("Jahr").setValue("x"), RecordSetError); // not in edit state
    m.first();
    m.edit();
    m.fieldByName("Jahr").setValue("2030");
    EXPECT_TRUE(m.isModified());
    m.cancel();
    EXPECT_EQ(m.fieldByName("Jahr").asString(), "2026");
    m.edit();
    m.fieldByName("Jahr").setValue("2030");
    m.next(); // moving posts a pending edit
    m.first();
    EXPECT_EQ(m.fieldByName("Jahr").asString(), "2030");
    EXPECT_THROW(m.fieldByName("Betrag").setValue("abc"), RecordSetError); // not in edit state
    m.edit();
    // Even in edit state, text that is not an integer is refused by the Integer field.
    EXPECT_THROW(m.fieldByName("Nr").setValue("zwölf"), RecordSetError);
    m.cancel();
}

TEST(RecordSet, FilterIndexLocateAndRemove) {
    MemDataset m;
    fill(m);
    // Sorting on Jahr makes 2024 the first row, although it was appended second.
    m.setIndexFieldNames("Jahr");
    m.first();
    EXPECT_EQ(m.fieldByName("Jahr").asString(), "2024");
    // The filter is called with storage row numbers; recordCount and locate then see only the rows
    // it passes.
    m.setFilter([](const RecordSet& s, int row) { return s.storageValue(row, "Jahr").toString() != "2025"; });
    EXPECT_EQ(m.recordCount(), 2);
    EXPECT_FALSE(m.locate("Jahr", "2025"));
    m.clearFilter();
    ASSERT_TRUE(m.locate("Jahr", "2025"));
    EXPECT_EQ(m.fieldByName("Betrag").asDecimal(), Decimal(10));
    m.remove();
    EXPECT_EQ(m.recordCount(), 2);
    m.emptyDataSet();
    EXPECT_TRUE(m.isEmpty());
    EXPECT_THROW(m.remove(), RecordSetError);
}

TEST(RecordSet, ModelShowsFormattedCellsAndWritesThroughSetData) {
    MemDataset m;
    fill(m);
    EXPECT_EQ(m.rowCount(), 3);
    EXPECT_EQ(m.data(m.index(1, 1)).toString(), "-0.05");
    // setData writes the -0.05 cell of the second row. After post and a move there with setRecNo,
    // the field reads the new amount.
    EXPECT_TRUE(m.setData(m.index(1, 1), "2.5"));
    m.post();
    m.setRecNo(1);
    EXPECT_EQ(m.fieldByName("Betrag").asDecimal(), Decimal::parse("2.5").value());
    m.disableControls();
    EXPECT_EQ(m.rowCount(), 0); // grids see nothing while controls are disabled
    m.enableControls();
    EXPECT_EQ(m.rowCount(), 3);
}
