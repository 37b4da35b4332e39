/*
 * Drives the time recording window TZeitForm and its day dialog TZeitMutForm against a real
 * database prepared by TimeDb, pressing their buttons as a user would. A modal dialog is answered
 * by a script pushed onto RecordingDialogs before the button that opens it, and a question by a
 * queued answer. Each step therefore goes: pick the day, queue the script or answer, then press.
 * The tests then compare the calendar and month grids, the footer totals and the employment's
 * stored balances. Further tests check the month sum statements, the year computation without the
 * window, and opening from payroll.
 */
#include "TimeFixture.h"

#include "app/Launchers.h"
#include "core/Format.h"
#include "db/DayRows.h"
#include "db/Sql.h"
#include "time/Balances.h"
#include "time/CalendarSets.h"
#include "time/Register.h"
#include "time/uZeitForm.h"
#include "time/uZeitMutForm.h"
#include "widgets/DataWidgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace lp;
using namespace lp::test;

namespace {

// Compares by display text, so numbers come out formatted: Stunden shows 8.50 for 8.5, and Ferien
// shows -0.5.
QString cell(RecordSet* set, const char* field) {
    return set->fieldByName(QString::fromLatin1(field)).displayText();
}

// GoogleTest builds a new fixture for each test, so each test gets its own TimeDb with a fresh
// database, and a window only once it calls open.
class ZeitFormTest : public ::testing::Test {
protected:
    TimeDb t;
    std::unique_ptr<TZeitForm> form;
    RecordingDialogs& dialogs() { return t.env.dialogs(); }

    // Builds a new window and loads 2024. Calling it again after addDay is how rows written behind
    // the window's back get read.
    void open() {
        form = std::make_unique<TZeitForm>();
        form->loadYear(2024);
    }
    // Makes the day current, as a click into its month page does.
    void pick(const QDate& d) {
        // showMonth filters the calendar to that month, so locate finds the day only after it. An
        // ASSERT here returns from the helper alone; the test goes on, already failed.
        form->showMonth(d.month());
        ASSERT_TRUE(form->calendar()->locate(QStringLiteral("Datum"), formatDate(d)));
    }
    // "Arbeitsstunden einfügen" with the working time typed into the dialog and saved.
    void insertDay(const QDate& d, const QString& arbeitszeit, const QString& extra = QString()) {
        pick(d);
        // The script runs inside StdInsertBitBtnClick in place of exec(). It types into the
        // dialog's fields, saves as the Save button does and returns Accepted. The typed values
        // are captured by copy.
        dialogs().modalScripts.push_back([=](QDialog* dlg) {
            auto* m = qobject_cast<TZeitMutForm*>(dlg);
            m->StdDBEdit->setText(arbeitszeit);
            if (!extra.isEmpty())
                m->ExtraDBEdit->setText(extra);
            m->SaveBitBtnClick();
            return int(QDialog::Accepted);
        });
        form->StdInsertBitBtnClick();
    }
    // Months run 1 to 12 and the month grid's rows 0 to 11, so March is row 2.
    QString monthCell(int month, const char* field) {
        return form->months()->displayTextAt(month - 1,
                                             form->months()->fieldIndex(QString::fromLatin1(field)));
    }
};

// ---------------------------------------------------------------- the calendar

TEST_F(ZeitFormTest, CalendarRowsWeekdaysAndMonthPages) {
    // Each year comes with its day count, February's length and the weekday of 1 January. 2100 is
    // divisible by 100 but not by 400, so it has 365 days and a 28-day February.
    struct Case {
        int year;
        int days;
        int february;
        const char* firstDay;
    } cases[] = {{2024, 366, 29, "Montag"}, {2023, 365, 28, "Sonntag"}, {2100, 365, 28, "Freitag"}};
    form = std::make_unique<TZeitForm>();
    for (const Case& c : cases) {
        form->loadYear(c.year);
        MemDataset* cal = form->calendar();
        // Clearing the month filter counts the whole year; showMonth(2) then leaves only
        // February's rows.
        cal->clearFilter();
        EXPECT_EQ(cal->recordCount(), c.days) << c.year;
        form->showMonth(2);
        EXPECT_EQ(cal->recordCount(), c.february) << c.year;
        form->showMonth(1);
        cal->first();
        EXPECT_EQ(cell(cal, "Datum"), QStringLiteral("01.01.%1").arg(c.year));
        EXPECT_EQ(cell(cal, "WochenTag"), QString::fromLatin1(c.firstDay)) << c.year;
        EXPECT_EQ(cal->fieldByName(QStringLiteral("Monat")).asInt(), 1);
        EXPECT_TRUE(cal->fieldByName(QStringLiteral("Status")).isNull());
    }
    // Pages in calendar order, the month rows named alike; December's page shows its 31 days in order.
    EXPECT_EQ(form->monthTabs->count(), 12);
    // Index 2 is the third page, March, and the month grid's third row carries the same name in
    // column 0.
    EXPECT_EQ(form->monthTabs->tabText(2), QStringLiteral("März"));
    EXPECT_EQ(form->months()->recordCount(), 12);
    EXPECT_EQ(form->months()->displayTextAt(2, 0), QStringLiteral("März"));
    // Switching the tab moves the month grid to the same row and the calendar to that month; the
    // year is still 2100 from the last case.
    form->monthTabs->setCurrentIndex(11);
    EXPECT_EQ(form->months()->recNo(), 11);
    form->calendar()->last();
    EXPECT_EQ(cell(form->calendar(), "Datum"), QStringLiteral("31.12.2100"));
    EXPECT_EQ(cell(form->calendar(), "WochenTag"), QStringLiteral("Freitag"));
}

TEST_F(ZeitFormTest, StoredDaysLaidOverTheCalendarWithMonthSumsAndBalances) {
    open();
    // Without stored days: empty month sums, balances from the carried-over values.
    EXPECT_EQ(monthCell(1, "Stunden"), QString());
    // 27.5 is the 25 holidays plus the 2.5 carried over, and 10 is the carried hours. The footer
    // prints holidays with one decimal and a trailing space.
    EXPECT_EQ(t.employmentValue("FERIENHABEN"), dec("27.5"));
    EXPECT_EQ(t.employmentValue("STUNDENHABEN"), dec("10"));
    EXPECT_EQ(form->pFerien->text(), QStringLiteral("0.0 "));

    // These days are written behind the window, hence the second open. The first day keeps its
    // typed expression beside its value, 8.5.
    t.addDay(QDate(2024, 3, 4), "8.5", nullptr, "1.25", QStringLiteral("8+0.5"));
    t.addDay(QDate(2024, 3, 5), "8", "-0.5");
    t.addDay(QDate(2024, 7, 1), "8", "-1");
    open();
    pick(QDate(2024, 3, 4));
    MemDataset* cal = form->calendar();
    EXPECT_EQ(cal->fieldByName(QStringLiteral("Status")).asInt(), 1);
    EXPECT_EQ(cell(cal, "Arbeitszeit"), QStringLiteral("8+0.5"));
    EXPECT_EQ(cell(cal, "Stunden"), QStringLiteral("8.50"));
    EXPECT_EQ(cell(cal, "ExtraStunden"), QStringLiteral("1.25"));
    EXPECT_EQ(cell(cal, "Bemerkungen"), QStringLiteral("Normaler Arbeitstag"));
    pick(QDate(2024, 3, 5));
    EXPECT_EQ(cell(cal, "Ferien"), QStringLiteral("-0.5"));
    // March sums its two days, 8.5 + 8 = 16.50 hours. April has no rows and shows empty rather
    // than 0.00.
    EXPECT_EQ(monthCell(3, "Stunden"), QStringLiteral("16.50"));
    EXPECT_EQ(monthCell(3, "ExtraStunden"), QStringLiteral("1.25"));
    EXPECT_EQ(monthCell(3, "Ferientage"), QStringLiteral("-0.5"));
    EXPECT_EQ(monthCell(7, "Ferientage"), QStringLiteral("-1.0"));
    EXPECT_EQ(monthCell(4, "Stunden"), QString());
    // The footer totals the year: 8.5 + 8 + 8 = 24.50 hours, and -0.5 - 1 = -1.5 holidays.
    EXPECT_EQ(form->pStunden->text(), QStringLiteral("24.50 "));
    EXPECT_EQ(form->pExtraStunden->text(), QStringLiteral("1.25 "));
    EXPECT_EQ(form->pFerien->text(), QStringLiteral("-1.5 "));
    // The balances follow: 27.5 - 1.5 = 26 holidays, and 10 + 1.25 = 11.25 hours, where only the
    // overtime moves the hours balance.
    EXPECT_EQ(t.employmentValue("FERIENHABEN"), dec("26"));
    EXPECT_EQ(t.employmentValue("STUNDENHABEN"), dec("11.25"));
}

// The grouped statement behind the open gives what the three statements per month give.
TEST_F(ZeitFormTest, GroupedMonthSumsEqualTheStatementsPerMonth) {
    // January: 7.333 + 0.004 = 7.337, which the sums round to 7.34, as checked at the end.
    t.addDay(QDate(2024, 1, 2), "7.333");
    t.addDay(QDate(2024, 1, 3), "0.004", nullptr, "0.005");
    t.addDay(QDate(2024, 2, 29), "8", "-0.5", "-2.125");
    t.addDay(QDate(2024, 12, 31), "8", "-1");
    // May's only row has no STUNDEN, EXTRASTUNDEN or FERIEN, so May's sums are null, not zero.
    execSql("INSERT INTO ANSTELLUNGDETAIL (ANSTELLUNGDETAILID, YAER, DATUM, MONAT) VALUES (?, '2024', "
            "'2024-05-01', 5)",
            {t.employment});           // a row without values
    t.addDay(QDate(2024, 6, 3), "99"); // another year's row of the same employment must not count
    // Moved to 2023, June's 99 hours must drop out of the 2024 sums.
    execSql("UPDATE ANSTELLUNGDETAIL SET YAER = '2023' WHERE MONAT = 6");
    // One grouped statement for the whole year, indexed by month - 1, is checked against
    // dayMonthSums for each month and against a reference ROUND(SUM, 2) statement for each column.
    const auto grouped = dayYearSums(t.employment, QStringLiteral("2024"));
    for (int m = 1; m <= 12; ++m) {
        const DayMonthSums one = dayMonthSums(t.employment, QStringLiteral("2024"), m);
        const char* cols[] = {"STUNDEN", "EXTRASTUNDEN", "FERIEN"};
        const QVariant* values[] = {&grouped[m - 1].hours, &grouped[m - 1].overtime,
                                    &grouped[m - 1].holidays};
        const QVariant* single[] = {&one.hours, &one.overtime, &one.holidays};
        for (int i = 0; i < 3; ++i) {
            const QVariant perMonth = scalarSql(
                QStringLiteral("SELECT ROUND(SUM(%1),2) FROM ANSTELLUNGDETAIL WHERE ANSTELLUNGDETAILID = ? "
                               "AND YAER = ? AND MONAT = ?")
                    .arg(QLatin1String(cols[i])),
                {t.employment, QStringLiteral("2024"), QString::number(m)});
            // Null-ness and value must both agree: a month without rows, or with only null values,
            // has to stay null in all three.
            EXPECT_EQ(values[i]->isNull(), perMonth.isNull()) << m << cols[i];
            EXPECT_EQ(single[i]->isNull(), perMonth.isNull()) << m << cols[i];
            EXPECT_EQ(Decimal::fromVariant(*values[i]), Decimal::fromVariant(perMonth)) << m << cols[i];
            EXPECT_EQ(Decimal::fromVariant(*single[i]), Decimal::fromVariant(perMonth)) << m << cols[i];
        }
    }
    EXPECT_EQ(Decimal::fromVariant(grouped[0].hours), dec("7.34"));
    EXPECT_TRUE(grouped[4].hours.isNull());
}

// ---------------------------------------------------------------- recording days

TEST_F(ZeitFormTest, WorkingDaysFillTheMonthAndTheYear) {
    open();
    int recorded = 0;
    // April 2024 starts on a Monday and has 22 weekdays; the loop stops after 20 of them, on 26
    // April.
    for (QDate d(2024, 4, 1); d.month() == 4 && recorded < 20; d = d.addDays(1)) {
        if (d.dayOfWeek() >= 6)
            continue;
        insertDay(d, QStringLiteral("8"));
        ++recorded;
    }
    // None of the twenty inserts shows a message; on failure the recorded texts are printed.
    EXPECT_TRUE(dialogs().messages.empty()) << dialogs().texts().join('|').toStdString();
    EXPECT_EQ(t.storedDays(), 20);
    EXPECT_EQ(monthCell(4, "Stunden"), QStringLiteral("160.00"));
    EXPECT_EQ(form->pStunden->text(), QStringLiteral("160.00 "));
    EXPECT_EQ(form->months()->recNo(), 3); // back on the month row after the year computation
    // A click into the summary grid's January row does not send April's day to January.
    pick(QDate(2024, 4, 30));
    form->months()->setRecNo(0);
    // Saved without typing, the dialog stores 8 hours here, so April goes from 160 to 168 and
    // January stays empty.
    dialogs().modalScripts.push_back([](QDialog* dlg) {
        qobject_cast<TZeitMutForm*>(dlg)->SaveBitBtnClick();
        return 1;
    });
    form->StdInsertBitBtnClick();
    EXPECT_EQ(monthCell(4, "Stunden"), QStringLiteral("168.00"));
    EXPECT_EQ(monthCell(1, "Stunden"), QString());
    // Stored with the month, status and keys the payroll's month sum selects by.
    EXPECT_EQ(scalarSql("SELECT SUM(STUNDEN) FROM ANSTELLUNGDETAIL WHERE MONAT = 4 AND YAER = '2024' AND "
                        "STATUS = 1 AND ANSTELLUNGDETAILID = ?",
                        {t.employment})
                  .toInt(),
              168);
}

TEST_F(ZeitFormTest, ExpressionStoredAsTextWithItsValue) {
    open();
    const QDate d(2024, 5, 6);
    insertDay(d, QStringLiteral("8+0.5"), QStringLiteral("1.5"));
    EXPECT_EQ(t.stored(d, "ARBEITSZEIT").toString(), QStringLiteral("8+0.5"));
    EXPECT_EQ(Decimal::fromVariant(t.stored(d, "STUNDEN")), dec("8.5"));
    EXPECT_EQ(Decimal::fromVariant(t.stored(d, "EXTRASTUNDEN")), dec("1.5"));
    EXPECT_EQ(t.stored(d, "BEMERKUNGEN").toString(), QStringLiteral("Normaler Arbeitstag"));
    EXPECT_EQ(cell(form->calendar(), "Stunden"), QStringLiteral("8.50"));
    // Only the overtime moves the hours balance: 10 + 1.5 = 11.5.
    EXPECT_EQ(t.employmentValue("STUNDENHABEN"), dec("11.5"));

    // Editing the day: the dialog opens on the stored row; a pasted text with letters gives 0 hours.
    dialogs().modalScripts.push_back([](QDialog* dlg) {
        auto* m = qobject_cast<TZeitMutForm*>(dlg);
        EXPECT_EQ(m->pDatum->text(), QStringLiteral("06.05.2024 in Bearbeitung"));
        EXPECT_EQ(m->StdDBEdit->text(), QStringLiteral("8+0.5"));
        // Letters make the evaluator return false rather than throw, so the dialog saves with 0
        // hours instead of refusing.
        m->StdDBEdit->setText(QStringLiteral("acht"));
        m->SaveBitBtnClick();
        return 1;
    });
    // On a recorded day, Edit opens the dialog on the stored row, and the save updates that row,
    // so one row remains.
    form->EditBitBtnClick();
    EXPECT_EQ(t.stored(d, "ARBEITSZEIT").toString(), QStringLiteral("acht"));
    EXPECT_EQ(Decimal::fromVariant(t.stored(d, "STUNDEN")), Decimal());
    EXPECT_EQ(monthCell(5, "Stunden"), QStringLiteral("0.00"));
    EXPECT_EQ(t.storedDays(), 1);
}

TEST_F(ZeitFormTest, OperandErrorsAndBadOvertimeKeepTheDialogOpen) {
    open();
    const QDate d(2024, 5, 7);
    pick(d);
    dialogs().modalScripts.push_back([&](QDialog* dlg) {
        auto* m = qobject_cast<TZeitMutForm*>(dlg);
        // Each of these makes the evaluator throw. The dialog quotes the typed text, stays open
        // and puts the focus back into the hours field.
        for (const char* bad : {"8+", "8/0", "5---3"}) {
            m->StdDBEdit->setText(QString::fromLatin1(bad));
            m->SaveBitBtnClick();
            EXPECT_EQ(dialogs().last(), QStringLiteral("Die Arbeitszeit \"%1\" kann nicht berechnet werden!")
                                            .arg(QLatin1String(bad)));
            EXPECT_FALSE(m->isClosed());
            EXPECT_EQ(m->focusTarget(), QStringLiteral("StdDBEdit"));
        }
        m->StdDBEdit->setText(QStringLiteral("8"));
        // An overtime text that is no number gets a different message, and nothing is stored while
        // the dialog stays open.
        m->ExtraDBEdit->setText(QStringLiteral("zwei"));
        m->SaveBitBtnClick();
        EXPECT_EQ(dialogs().last(), QStringLiteral("'zwei' ist kein gültiger Wert."));
        EXPECT_FALSE(m->isClosed());
        EXPECT_EQ(t.storedDays(), 0);
        m->AbortBitBtnClick(); // unsaved: the question, answered No
        return 0;
    });
    // Queued before the press, this No is taken by the unsaved-changes question that the abort
    // asks.
    dialogs().answers = {false};
    form->StdInsertBitBtnClick();
    // The question is recorded like a message, so last() returns its text.
    EXPECT_EQ(dialogs().last(), QStringLiteral("Diese Änderungen sind nicht gespeichert, Speichern?"));
    EXPECT_EQ(t.storedDays(), 0);
    EXPECT_TRUE(form->calendar()->fieldByName(QStringLiteral("Status")).isNull());
    // No day is stored, and the detail query is back in Browse rather than left in an insert.
    EXPECT_EQ(t.env.db().FDAnstellungDetailQuery->state(), RecordSet::State::Browse);
}

TEST_F(ZeitFormTest, ClosingWithUnsavedChangesAsksAndYesSaves) {
    open();
    const QDate d(2024, 5, 8);
    pick(d);
    // Answering Yes to the question that closeForm asks saves what was typed: 4 + 4.25 = 8.25.
    dialogs().answers = {true};
    dialogs().modalScripts.push_back([](QDialog* dlg) {
        auto* m = qobject_cast<TZeitMutForm*>(dlg);
        m->StdDBEdit->setText(QStringLiteral("4+4.25"));
        m->closeForm();
        return 0;
    });
    form->StdInsertBitBtnClick();
    EXPECT_EQ(Decimal::fromVariant(t.stored(d, "STUNDEN")), dec("8.25"));
    EXPECT_EQ(form->calendar()->fieldByName(QStringLiteral("Status")).asInt(), 1);
}

TEST_F(ZeitFormTest, WorkingTimeKeyFilter) {
    open();
    pick(QDate(2024, 5, 9));
    dialogs().modalScripts.push_back([](QDialog* dlg) {
        auto* m = qobject_cast<TZeitMutForm*>(dlg);
        m->StdDBEdit->clear();
        // Typed one key at a time, only 8, +, 0, 5, . and 5 get through. The comma, *, /, ( and
        // the space are dropped here, although the evaluator reads them in pasted text.
        const QString typed = QStringLiteral("8a+x0,5*/( .5");
        for (QChar c : typed) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(m->StdDBEdit, &press);
        }
        EXPECT_EQ(m->StdDBEdit->text(), QStringLiteral("8+05.5"));
        // Backspace passes the filter and removes the last character.
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        QApplication::sendEvent(m->StdDBEdit, &back);
        EXPECT_EQ(m->StdDBEdit->text(), QStringLiteral("8+05."));
        m->AbortBitBtnClick();
        return 0;
    });
    // The answer queued for the abort's unsaved-changes question is No.
    dialogs().answers = {false};
    form->StdInsertBitBtnClick();
}

// ---------------------------------------------------------------- holidays, refusals, delete

TEST_F(ZeitFormTest, HolidaysAndHalfHolidaysMoveTheBalance) {
    open();
    // 6 July 2024 is a Saturday: the message, and the day is still recorded.
    pick(QDate(2024, 7, 6));
    // A whole holiday stores 8 hours with -1 in FERIEN: 27.5 - 1 = 26.5.
    form->FerienTagBitBtnClick();
    EXPECT_EQ(dialogs().last(), QStringLiteral("Wochenende sind normalerweise arbeitsfreie Tage!"));
    EXPECT_EQ(monthCell(7, "Ferientage"), QStringLiteral("-1.0"));
    EXPECT_EQ(t.employmentValue("FERIENHABEN"), dec("26.5"));
    EXPECT_EQ(Decimal::fromVariant(t.stored(QDate(2024, 7, 6), "STUNDEN")), dec("8"));
    EXPECT_EQ(t.stored(QDate(2024, 7, 6), "ARBEITSZEIT").toString(), QStringLiteral("8"));
    EXPECT_EQ(t.stored(QDate(2024, 7, 6), "BEMERKUNGEN").toString(), QStringLiteral("Bezahlter Ferientag"));

    // 8 July is a Monday. 1 August gets a half holiday, which still stores 8 hours but only -0.5
    // in FERIEN.
    pick(QDate(2024, 7, 8));
    form->FerienTagBitBtnClick();
    pick(QDate(2024, 8, 1));
    form->HalbFerienTagBitBtnClick();
    EXPECT_EQ(t.stored(QDate(2024, 8, 1), "BEMERKUNGEN").toString(),
              QStringLiteral("Bezahlter halber Ferientag"));
    EXPECT_EQ(Decimal::fromVariant(t.stored(QDate(2024, 8, 1), "STUNDEN")), dec("8"));
    EXPECT_EQ(cell(form->calendar(), "Ferien"), QStringLiteral("-0.5"));
    // 25 + 2.5 - 2.5
    EXPECT_EQ(t.employmentValue("FERIENHABEN"), dec("25"));
    // The footer sums the three: -1 - 1 - 0.5 = -2.5. FerienHabenDBText shows the balance of 25
    // with one decimal.
    EXPECT_EQ(form->pFerien->text(), QStringLiteral("-2.5 "));
    EXPECT_EQ(form->FerienHabenDBText->text(), QStringLiteral("25.0"));

    // A recorded day refuses the inserts and the edit of a holiday; nothing changes.
    dialogs().clear();
    // The calendar still stands on 1 August. Both holiday buttons ask for a delete first, the
    // hours insert allows only edit or delete, and Edit on a holiday allows only delete.
    form->FerienTagBitBtnClick();
    form->HalbFerienTagBitBtnClick();
    form->StdInsertBitBtnClick();
    form->EditBitBtnClick();
    EXPECT_EQ(dialogs().texts(), QStringList({QStringLiteral("Löschen Sie zuerst den Eintrag!"),
                                              QStringLiteral("Löschen Sie zuerst den Eintrag!"),
                                              QStringLiteral("Nur Bearbeiten oder Löschen möglich!"),
                                              QStringLiteral("Nur Löschen möglich!")}));
    EXPECT_EQ(t.storedDays(), 3);
    EXPECT_TRUE(dialogs().modalTitles.isEmpty());

    // Deleting the half day restores the balance and empties the day.
    form->DeleteBitBtnClick();
    EXPECT_EQ(t.storedDays(), 2);
    EXPECT_EQ(t.employmentValue("FERIENHABEN"), dec("25.5"));
    EXPECT_EQ(monthCell(8, "Ferientage"), QString());
    EXPECT_TRUE(form->calendar()->fieldByName(QStringLiteral("Status")).isNull());
    EXPECT_EQ(cell(form->calendar(), "Bemerkungen"), QString());
}

TEST_F(ZeitFormTest, EmptyDaysEditNothingAndDeleteOnlyRecomputes) {
    open();
    // 2 September 2024 is a Monday without a row, so Edit opens nothing and shows nothing.
    pick(QDate(2024, 9, 2));
    form->EditBitBtnClick();
    EXPECT_TRUE(dialogs().modalTitles.isEmpty());
    // A changed entitlement reaches the balance with the recomputation.
    Dataset* a = t.env.db().FDAnstellungQuery;
    // The entitlement is changed on the employment dataset the window reads. Delete on the empty
    // day deletes nothing but recomputes: 20 + 2.5 = 22.5.
    a->edit();
    a->fieldByName(QStringLiteral("FERIENANSPRUCH")).setDecimal(Decimal(20));
    a->post();
    form->DeleteBitBtnClick();
    EXPECT_TRUE(dialogs().messages.empty());
    EXPECT_EQ(t.employmentValue("FERIENHABEN"), dec("22.5"));
    EXPECT_EQ(t.employmentValue("STUNDENHABEN"), dec("10"));
    EXPECT_EQ(t.storedDays(), 0);
    // Editing on a weekend tells so, and an empty day still opens nothing.
    pick(QDate(2024, 9, 1));
    form->EditBitBtnClick();
    EXPECT_EQ(dialogs().texts(),
              QStringList{QStringLiteral("Wochenende sind normalerweise arbeitsfreie Tage!")});
    EXPECT_TRUE(dialogs().modalTitles.isEmpty());
}

// A refused write leaves nothing behind: the day, its month sum and the balances are one change, and
// the window shows what the database holds afterwards.
TEST_F(ZeitFormTest, FailedWritesRollBackAndReRead) {
    // The triggers refuse a day of 13 hours and a holiday balance of 26.5, which is 27.5 - 1, the
    // balance after one holiday.
    execSql("CREATE EXCEPTION E_TIMETEST 'refused'");
    execSql("CREATE TRIGGER T_TIMETEST_DAY FOR ANSTELLUNGDETAIL BEFORE INSERT OR UPDATE AS BEGIN "
            "IF (NEW.STUNDEN = 13) THEN EXCEPTION E_TIMETEST; END");
    execSql("CREATE TRIGGER T_TIMETEST_BAL FOR ANSTELLUNG BEFORE UPDATE AS BEGIN "
            "IF (NEW.FERIENHABEN = 26.5) THEN EXCEPTION E_TIMETEST; END");
    open();
    const QString failed =
        QStringLiteral("Fehler in der Verarbeitung Zeiterfassung, Daten werden rückgängig gemacht!");
    // The day itself is refused.
    insertDay(QDate(2024, 10, 1), QStringLiteral("13"));
    // The save fails in the database; the window reports it, and the calendar still stands on 1
    // October.
    EXPECT_EQ(dialogs().last(), failed);
    EXPECT_EQ(t.storedDays(), 0);
    EXPECT_TRUE(form->calendar()->fieldByName(QStringLiteral("Status")).isNull());
    EXPECT_EQ(cell(form->calendar(), "Datum"), QStringLiteral("01.10.2024"));
    EXPECT_EQ(monthCell(10, "Stunden"), QString());
    // The day is stored but the balance is refused: the day goes too.
    pick(QDate(2024, 10, 2));
    // This day row passes, but the balance update after it hits the trigger, so both are undone
    // together.
    form->FerienTagBitBtnClick();
    EXPECT_EQ(dialogs().last(), failed);
    EXPECT_EQ(t.storedDays(), 0);
    EXPECT_TRUE(form->calendar()->fieldByName(QStringLiteral("Status")).isNull());
    EXPECT_EQ(monthCell(10, "Ferientage"), QString());
    EXPECT_EQ(form->pFerien->text(), QStringLiteral("0.0 "));
    EXPECT_EQ(t.employmentValue("FERIENHABEN"), dec("27.5"));
    // The window goes on working after the failures.
    insertDay(QDate(2024, 10, 3), QStringLiteral("7"));
    EXPECT_EQ(t.storedDays(), 1);
    EXPECT_EQ(monthCell(10, "Stunden"), QStringLiteral("7.00"));
}

// The year computation without the window: totals of the month rows, balances written only when they
// change, a refused write reported in the outcome and shown by nobody.
TEST_F(ZeitFormTest, YearBalancesAsAnOperation) {
    // The year: 8.5 + 0 + 7.75 = 16.25 hours, and 0.5 + 0.75 = 1.25 overtime; 5 March adds a
    // holiday value of 1.
    t.addDay(QDate(2024, 3, 4), "8.5", nullptr, "0.5");
    t.addDay(QDate(2024, 3, 5), "0", "1");
    t.addDay(QDate(2024, 7, 1), "7.75", nullptr, "0.75");
    open();
    const TimeTotals totals = yearTotals(*form->months());
    EXPECT_EQ(totals.hours, dec("16.25"));
    EXPECT_EQ(totals.overtime, dec("1.25"));
    EXPECT_EQ(form->pFerien->text(), formatDecimal(totals.holidays, QStringLiteral("0.0 ")));
    RecordSet& a = *t.env.db().FDAnstellungQuery;
    const QString failed = QStringLiteral("Fehler Zeiterfassung");
    execSql("CREATE EXCEPTION E_TIMETEST 'refused'");
    // Refuses only a new hours balance of 99.
    execSql("CREATE TRIGGER T_TIMETEST_BAL FOR ANSTELLUNG BEFORE UPDATE AS BEGIN "
            "IF (NEW.STUNDENHABEN = 99) THEN EXCEPTION E_TIMETEST; END");
    // With 27.5 and 10 carried over, the -2 gives 25.5 holidays and the 3 gives 13 hours. The
    // refused case's 89 would make 10 + 89 = 99, so both balances keep 25.5 and 13.
    struct Case {
        const char* name;
        TimeTotals totals;
        bool ok;
        QStringList messages;
        const char* ferienHaben;
        const char* stundenHaben;
    } cases[] = {
        {"changed", {dec("1"), dec("-2"), dec("3")}, true, {}, "25.5", "13"},
        {"unchanged", {dec("1"), dec("-2"), dec("3")}, true, {}, "25.5", "13"},
        {"refused", {dec("1"), dec("-3"), dec("89")}, false, {failed}, "25.5", "13"},
    };
    dialogs().clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second case repeats the values the first one wrote, so it alone finds no difference.
        EXPECT_EQ(balancesDiffer(a, c.totals), std::string(c.name) != "unchanged");
        // The failure comes back in the outcome with the given text, while the recording dialogs
        // stay empty. No transaction stays open either way.
        const Outcome r = updateBalances(a, c.totals, failed);
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.messages, c.messages);
        EXPECT_EQ(t.employmentValue("FERIENHABEN"), dec(c.ferienHaben));
        EXPECT_EQ(t.employmentValue("STUNDENHABEN"), dec(c.stundenHaben));
        EXPECT_FALSE(Transaction::active());
    }
    EXPECT_TRUE(dialogs().messages.empty());
}

// ---------------------------------------------------------------- opening

TEST_F(ZeitFormTest, OpensOnThePayrollMonthWithTheEmployeeInTheTitle) {
    // With payroll showing no employment, opening only shows the request to pick one, and no
    // window runs.
    registerTime();
    launchers().payrollShowsEmployment = [] { return false; };
    openTimeRecording();
    EXPECT_EQ(dialogs().last(),
              QStringLiteral("Bitte die Lohnverwaltung öffnen und den gewünschten Lohnempfänger auswählen!"));
    EXPECT_TRUE(dialogs().modalTitles.isEmpty());

    launchers().payrollShowsEmployment = [] { return true; };
    // A March payroll row, MONATSCODE 3, opened in FDLohnBasisQuery, is the month the window opens
    // on.
    execSql("INSERT INTO BASIS (ANSTELLUNGID, YAER, MONAT, MONATSCODE, STATUS) VALUES (?, '2024', 'MÄRZ', 3, "
            "'1')",
            {t.employment});
    Dataset* basis = t.env.db().FDLohnBasisQuery;
    basis->setSql(QStringLiteral("SELECT * FROM BASIS WHERE ANSTELLUNGID = ?"));
    basis->setParams({t.employment});
    basis->open();
    t.addDay(QDate(2024, 3, 1), "8");
    int page = -1;
    QString title;
    // The window itself runs modally here, so the script inspects it in place of exec(): March is
    // page 2 and month row 2, with 31 calendar rows.
    dialogs().modalScripts.push_back([&](QDialog* d) {
        auto* f = qobject_cast<TZeitForm*>(d);
        page = f->monthTabs->currentIndex();
        title = f->pTitel->text();
        EXPECT_EQ(f->calendar()->recordCount(), 31);
        EXPECT_EQ(f->months()->recNo(), 2);
        f->OKBitBtnClick();
        return 1;
    });
    launchers().openTimeRecording();
    EXPECT_EQ(page, 2);
    // The title names the employee of the located employment, Keller Anna.
    EXPECT_EQ(title, QStringLiteral("Übersicht Arbeitsstunden/Überstunden/Ferientage von Keller Anna"));
    // Restores the default launchers, so the scripted payrollShowsEmployment does not stay in the
    // shared launchers().
    launchers() = Launchers{};
}

} // namespace
