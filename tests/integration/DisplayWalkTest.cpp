// Every window shows numbers and words one way: amounts with the thousands separator (6'500.00) and
// the program's stored code words ("Automatic", "None", "Wahr", "Falsch") in German.
#include "../documents/PayslipFixture.h"
#include "EveryWindow.h"
#include "core/Format.h"
#include "db/Sql.h"
#include "documents/uJahresmeldungenForm.h"
#include "maintenance/ContactPanel.h"
#include "payroll/PayrollComputation.h"
#include "payroll/uLohnDetailForm.h"
#include "payroll/uLohnForm.h"
#include "payroll/uZuschlagForm.h"
#include "time/uZeitMutForm.h"
#include "widgets/DataWidgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace lp;

namespace {

// A control shows one of these only as its whole trimmed text. "Wahr" inside a longer sentence
// does not match.
const QStringList kCodeWords = {"Automatic", "None", "Wahr", "Falsch"};

// Text a clerk should never see: a code word, or an amount of four digits and more without separator.
bool wrongText(const QString& text) {
    // Matches a whole text made of an optional minus, four or more digits, a point and decimals,
    // e.g. "6500.00" or "-12000.5". "6'500.00" fails because the apostrophe breaks the digit run,
    // and "999.00" fails because it has only three digits.
    static const QRegularExpression bareAmount(QStringLiteral("^-?\\d{4,}\\.\\d+$"));
    const QString t = text.trimmed();
    return kCodeWords.contains(t) || bareAmount.match(t).hasMatch();
}

// A bound amount of 1000 and more must show its separator, whatever its format gave before.
bool bareBoundAmount(const FieldLink& link, const QString& shown) {
    // An unbound link has no field to judge, so it is never a fault.
    if (!link.bound())
        return false;
    RecordSet* set = link.dataSet();
    const int i = set->fieldIndex(link.fieldName());
    // Only non-null Decimal fields are judged. A text field, a date or an empty amount returns
    // false.
    if (set->fieldDefs()[size_t(i)].type != FieldType::Decimal || set->fieldByName(link.fieldName()).isNull())
        return false;
    // Goes by the stored value, not the shown text. A stored 6500 shown as "6500.00" is a fault,
    // and shown as "6'500.00" it passes. A stored 999 never counts, whatever its text.
    return set->fieldByName(link.fieldName()).asDecimal().abs() >= Decimal(1000) && !shown.contains('\'');
}

QString nameOf(QObject* o) {
    // Falls back to the class name, so unnamed controls of one class share a label.
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
}

// What the window shows wrongly, on the page of each tab, as "control: text".
QStringList displayFaults(QWidget* window) {
    QStringList out;
    // Keeps each "control: text" line once, since every tab page scan reaches the same controls
    // again.
    auto note = [&](QObject* o, const QString& t) {
        const QString line = nameOf(o) + QStringLiteral(": ") + t;
        if (!out.contains(line))
            out << line;
    };
    auto scan = [&] {
        for (QAbstractItemView* v : window->findChildren<QAbstractItemView*>()) {
            if (qobject_cast<QHeaderView*>(v))
                continue; // shows its table's model again
            // A view without a model gives m null, and the loop condition then skips it.
            QAbstractItemModel* m = v->model();
            for (int r = 0; m && r < m->rowCount(v->rootIndex()); ++r)
                for (int c = 0; c < m->columnCount(v->rootIndex()); ++c) {
                    const QString t = m->index(r, c, v->rootIndex()).data().toString();
                    if (wrongText(t))
                        note(v, t);
                }
        }
        // Grids are judged from their record set. Each Decimal column's raw value is read as a
        // Decimal with fromRaw and compared against the grid's own cell text. The shown text is
        // what gets noted.
        for (DBGrid* g : window->findChildren<DBGrid*>()) {
            RecordSet* set = g->dataSet();
            if (!set || !set->isActive())
                continue;
            for (const GridColumn& col : g->columns()) {
                const int fi = set->fieldIndex(col.field);
                // Skips columns whose field is not in the set (index below zero) and columns that
                // are not Decimal.
                if (fi < 0 || set->fieldDefs()[size_t(fi)].type != FieldType::Decimal)
                    continue;
                for (int r = 0; r < set->recordCount(); ++r) {
                    const QVariant raw = set->valueAt(r, fi);
                    const QString shown = g->cellText(r, col.field);
                    if (!raw.isNull() && Decimal::fromRaw(raw.toLongLong()).abs() >= Decimal(1000) &&
                        !shown.contains('\''))
                        note(g, shown);
                }
            }
        }
        // Checks every list item and also the current text, since an editable combo box can show
        // text that is not among its items.
        for (QComboBox* c : window->findChildren<QComboBox*>()) {
            for (int i = 0; i < c->count(); ++i)
                if (wrongText(c->itemText(i)))
                    note(c, c->itemText(i));
            if (wrongText(c->currentText()))
                note(c, c->currentText());
        }
        for (QLabel* l : window->findChildren<QLabel*>())
            if (wrongText(l->text()))
                note(l, l->text());
        // A focused edit shows what is being typed, which may lack the separator mid-entry, so it
        // is left out. The DBEdit loop below does the same.
        for (QLineEdit* e : window->findChildren<QLineEdit*>())
            if (!e->hasFocus() && wrongText(e->text()))
                note(e, e->text());
        for (DBEdit* e : window->findChildren<DBEdit*>())
            if (!e->hasFocus() && bareBoundAmount(e->link, e->text()))
                note(e, e->text());
        for (DBText* t : window->findChildren<DBText*>())
            if (bareBoundAmount(t->link, t->text()))
                note(t, t->text());
    };
    // Scans the window as opened, then each page of each tab widget. It sets back the page that
    // was current, so the window is left as found.
    scan();
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            scan();
        }
        tabs->setCurrentIndex(was);
    }
    return out;
}

} // namespace

// Proves the checker on a bare widget. An ungrouped 6500 in a grid and a "Wahr" label give exactly
// these two faults. A grouping format and "Ja" then clear both, and the stored code word is
// unchanged.
TEST(DisplayWalk, CheckerCatchesCodeWordsAndBareAmounts) {
    test::TestEnv env(false);
    MemDataset set;
    set.addField("BETRAG", FieldType::Decimal, 0, "0.00");
    set.addField("PFLICHT", FieldType::String, 20);
    set.open();
    set.append();
    set.fieldByName("BETRAG").setValue("6500");
    set.fieldByName("PFLICHT").setValue("Automatic");
    set.post();
    QWidget w;
    auto* grid = new DBGrid(&w);
    grid->setObjectName("grid");
    grid->setDataSet(&set);
    auto* label = new QLabel("Wahr", &w);
    label->setObjectName("probe");
    // The field's "0.00" format shows 6500 as "6500.00", which has no separator.
    EXPECT_EQ(displayFaults(&w), (QStringList{"grid: 6500.00", "probe: Wahr"}));
    // The shared display shows the stored word in German; the grouped format passes.
    EXPECT_EQ(grid->cellText(0, "PFLICHT"), "automatisch");
    // "#,##0.00" groups the thousands, so the cell gains the apostrophe that bareness tests for.
    set.setDisplayFormat("BETRAG", "#,##0.00");
    label->setText("Ja");
    EXPECT_EQ(displayFaults(&w), QStringList());
    EXPECT_EQ(set.fieldByName("PFLICHT").asString(), "Automatic") << "the stored value stays";
}

// One employee, a January with one line and one booked payment order with control sum 9538.10 give
// the windows amounts above 1000 to show.
TEST(DisplayWalk, EveryWindowShowsGermanWordsAndSwissAmounts) {
    test::PayslipDb t;
    const int a = t.addEmployment(t.addEmployee(QStringLiteral("Keller Anna"), QStringLiteral("Frau")),
                                  QStringLiteral("Monatslohn"), "6500");
    const int jan = t.addMonth(a, 1, "6500");
    t.addLine(jan, 1, "5.3", "0");
    execSql(
        QStringLiteral("INSERT INTO ZAHLAUFTRAG (ZAHLAUFTRAGDATUM, KONTROLLSUMME, TRANSFERCOUNT, GEBUCHT) "
                       "VALUES (CURRENT_DATE, 9538.10, 2, '1')"));
    t.openForWindows(a);
    test::TestEnv& env = t.env;
    YearList years(env.dataRoot());
    TDMClients clients(env.dataRoot(), env.programDir());

    auto windows = test::everyWindow(env, years, clients);
    windows.push_back({"TJahresmeldungenForm", [] { return std::make_unique<TJahresmeldungenForm>(); }});
    windows.push_back({"ContactPanel", [] { return std::make_unique<ContactPanel>(); }});
    // Each window is built fresh and destroyed at the end of its iteration. SCOPED_TRACE names the
    // window in any failure.
    for (const auto& [name, make] : windows) {
        SCOPED_TRACE(name);
        std::unique_ptr<QWidget> w = make();
        const QStringList faults = displayFaults(w.get());
        EXPECT_TRUE(faults.isEmpty()) << name << ": " << faults.join(QStringLiteral("; ")).toStdString();
    }
    // The payroll window with the employee and the month open, and the windows opened from it.
    TLohnDetailForm payroll;
    {
        // The overview is checked after UebernehmenBitBtnClick and destroyed before the detail
        // window's month grid is clicked.
        TLohnForm overview;
        overview.UebernehmenBitBtnClick();
        EXPECT_EQ(displayFaults(&overview), QStringList()) << "TLohnForm";
    }
    payroll.BasisGridCellClick();
    EXPECT_EQ(displayFaults(&payroll), QStringList()) << "TLohnDetailForm with a month";
    // The month's wage of 6500 must show grouped in the first row.
    EXPECT_EQ(payroll.BasisGrid->cellText(0, QStringLiteral("MONATSLOHN")), QStringLiteral("6'500.00"));
    TZuschlagForm supplements(&payroll);
    EXPECT_EQ(displayFaults(&supplements), QStringList()) << "TZuschlagForm";
}
