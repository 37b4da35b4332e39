/*
 * Tests how typed dates are read and how the bound date field behaves. parseTypedDate is checked
 * against a fixed "today". DBDateField is driven by simulated keystrokes and calendar clicks, then
 * its text and the bound dataset field are compared.
 */
#include "widgets/DateField.h"
#include "TestEnv.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace lp;

namespace {
// Selecting all first lets the first typed character replace the old text; editingFinished is
// emitted at the end because the field commits on that signal.
void typeKeys(QLineEdit* e, const QString& keys) {
    e->selectAll();
    if (keys.isEmpty()) { // typing replaces the selection; only clearing needs a key of its own
        QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(e, &erase);
    }
    for (QChar c : keys) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(e, &press);
    }
    emit e->editingFinished();
}
} // namespace

TEST(DateField, ReadsTheWaysAClerkTypesADate) {
    // A fixed today keeps the two-digit-year cases stable: with it, "36" reads as 2036 and "37" as
    // 1937.
    const QDate today(2026, 12, 14);
    const struct {
        const char* typed;
        QDate expected;
    } cases[] = {
        {"01.03.2020", QDate(2020, 3, 1)},
        {"1.3.2020", QDate(2020, 3, 1)},
        {"1.3.20", QDate(2020, 3, 1)},
        {"01032020", QDate(2020, 3, 1)},
        {"010320", QDate(2020, 3, 1)},
        {" 5.11.65 ", QDate(1965, 11, 5)},
        {"1.1.36", QDate(2036, 1, 1)},
        {"1.1.37", QDate(1937, 1, 1)},
        {"31.02.2026", QDate()},
        {"2020-03-01", QDate()},
        {"1.3.", QDate()},
        {"0103202", QDate()},
        {"", QDate()},
    };
    // Digit runs of eight and six read as ddmmyyyy and ddmmyy. A seven-digit run, ISO order, a
    // missing year, an impossible day and empty text all give an invalid date.
    for (const auto& c : cases)
        EXPECT_EQ(parseTypedDate(QString::fromLatin1(c.typed), today), c.expected) << c.typed;
}

TEST(DateField, BoundFieldTakesTypedAndPickedDatesAndKeepsEmpty) {
    test::TestEnv env(false);
    MemDataset set;
    set.addField("GEBURT", FieldType::Date);
    set.open();
    set.append();
    DBDateField f;
    f.setDataField(&set, "GEBURT");
    EXPECT_EQ(f.text(), QString()) << "an empty date stays empty, not today";

    typeKeys(&f, "5.11.65");
    EXPECT_EQ(set.fieldByName("GEBURT").asDate(), QDate(1965, 11, 5));
    EXPECT_EQ(f.text(), "05.11.1965");

    // Text that is no date is said and the held date shows again.
    typeKeys(&f, "31.02.2026");
    // Invalid text raises a message, the held date is shown again, and the field keeps its value.
    EXPECT_EQ(env.dialogs().last(), "'31.02.2026' ist kein gültiger Wert.");
    EXPECT_EQ(f.text(), "05.11.1965");
    EXPECT_EQ(set.fieldByName("GEBURT").asDate(), QDate(1965, 11, 5));

    // The calendar stays for the mouse.
    f.showCalendar();
    // The calendar opens on the field's date; a click sets the field and hides the calendar.
    EXPECT_EQ(f.calendar()->selectedDate(), QDate(1965, 11, 5));
    emit f.calendar()->clicked(QDate(1966, 2, 3));
    EXPECT_FALSE(f.calendar()->isVisible());
    EXPECT_EQ(f.text(), "03.02.1966");
    EXPECT_EQ(set.fieldByName("GEBURT").asDate(), QDate(1966, 2, 3));

    // Clearing the text stores null rather than an invalid or current date.
    typeKeys(&f, "");
    EXPECT_TRUE(set.fieldByName("GEBURT").isNull());
    set.post();
    // After post and append, setting the new record's field updates the widget without typing.
    set.append();
    set.fieldByName("GEBURT").setValue(QDate(2001, 7, 9));
    EXPECT_EQ(f.text(), "09.07.2001") << "the field follows its record";
}
