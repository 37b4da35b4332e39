/*
 * Drives the month-release window against a payroll test database and checks, one press of the
 * start button at a time, what happens to one employment's month columns in ANSTELLUNG. The
 * fixture builds two employments with payroll rows, and the shared employment query is opened and
 * positioned on the tested employment before the form is built. After each press the test reads
 * the stored column back, along with the dialog texts and the query's current record. A second
 * phase links the first month to a payment order and checks when a confirmation is asked and how
 * its answer decides. Last, the window is opened through its registered launcher.
 */
#include "../payroll/PayrollFixture.h"
#include "app/Launchers.h"
#include "db/Sql.h"
#include "maintenance/Register.h"
#include "maintenance/uMonatFreigabeForm.h"

#include <QComboBox>
#include <QDate>
#include <gtest/gtest.h>

using namespace lp;
using namespace lp::test;

namespace {

// Reads one column of one employment straight from the table, so the check sees what was stored
// rather than the form's query. The column name is spliced into the SQL text, so it must be a real
// ANSTELLUNG column, such as a month's short name or JANSUMME.
QVariant stateOf(int anstellungId, const QString& column) {
    return scalarSql(QStringLiteral("SELECT %1 FROM ANSTELLUNG WHERE ANSTELLUNG_ID = ?").arg(column),
                     {anstellungId});
}

} // namespace

TEST(MonthRelease, ReleasesClosedMonthsRepairsEmptyOnesAndRefusesMonthsWithoutPayroll) {
    PayrollDb p;
    const int emp =
        p.addEmployment(p.addEmployee(QStringLiteral("Muster")), QStringLiteral("Monatslohn"), "5400");
    const int other =
        p.addEmployment(p.addEmployee(QStringLiteral("Andere")), QStringLiteral("Monatslohn"), "4000");
    const int jan = p.addMonth(emp, 1, "5400", QStringLiteral("Monatslohn"), QStringLiteral("Nein"), "0");
    p.addMonth(emp, 2, "5400");
    p.addMonth(other, 3, "4000"); // a payroll of another employment in March does not count
    // March is set open for the tested employment although it has no March payroll, which sets up
    // the "open without payroll" step. The January sum is a marker that no release may change.
    execSql(QStringLiteral("UPDATE ANSTELLUNG SET MRZ = 1, JANSUMME = 4711 WHERE ANSTELLUNG_ID = ?"), {emp});
    TDBModule& db = p.env.db();
    // The form acts on the current record of this shared query, so the query is opened and located
    // on the tested employment before the form exists.
    db.FDAnstellungQuery->setSql(
        QStringLiteral("SELECT * FROM ANSTELLUNG LEFT JOIN MITARBEITER ON "
                       "ANSTELLUNG.MITARBEITERID = MITARBEITER.MITARBEITER_ID ORDER BY "
                       "ANSTELLUNG_ID"));
    db.FDAnstellungQuery->open();
    ASSERT_TRUE(db.FDAnstellungQuery->locate(QStringLiteral("ANSTELLUNG_ID"), emp));

    TDatenRestoreForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Abgeschlossene Lohnabrechnungen"));
    EXPECT_EQ(form.MonatComboBox->count(), 12);
    EXPECT_EQ(form.MonatComboBox->itemText(8), QStringLiteral("SEPTEMBER"));
    EXPECT_EQ(form.MonatComboBox->currentText(), QStringLiteral("JANUAR")) << "the latest closed month";

    const QString refusal =
        QStringLiteral("In diesem Monat wurden keine Lohnabrechnungen gemacht, keine Freigabe möglich!");
    struct Step {
        const char* month;
        QVariant expected;
        bool refused;
    };
    // The steps run in order and build on each other. The second January release checks that
    // releasing twice changes nothing. The first March release resets the flag to NULL, which is
    // why the second March release is refused. An expected null QVariant means the column must be
    // SQL NULL.
    const Step steps[] = {
        {"JAN", 1, false},          // closed -> open
        {"JAN", 1, false},          // released again: stays open
        {"FEB", 1, false},          // open with its payroll: stays open
        {"MRZ", QVariant(), false}, // open without payroll: back to no payroll
        {"MRZ", QVariant(), true},  // now refused
        {"APR", QVariant(), true},
    };
    for (const Step& s : steps) {
        p.env.dialogs().clear();
        // Items are found by their data, which is the short column name used in ANSTELLUNG, not by
        // the long month name shown.
        form.MonatComboBox->setCurrentIndex(form.MonatComboBox->findData(QString::fromLatin1(s.month)));
        form.StartBitBtn4Click();
        const QVariant now = stateOf(emp, QString::fromLatin1(s.month));
        // Null is compared first because toInt on a null QVariant gives 0. That would make "no
        // payroll" look like a closed month.
        EXPECT_EQ(now.isNull(), s.expected.isNull()) << s.month;
        if (!s.expected.isNull()) {
            EXPECT_EQ(now.toInt(), s.expected.toInt()) << s.month;
        }
        EXPECT_EQ(p.env.dialogs().texts(), s.refused ? QStringList{refusal} : QStringList{}) << s.month;
        // The employment set shows the stored state and stays on the same employment.
        EXPECT_EQ(db.FDAnstellungQuery->fieldByName(QStringLiteral("ANSTELLUNG_ID")).asInt(), emp);
        EXPECT_EQ(db.FDAnstellungQuery->fieldByName(QString::fromLatin1(s.month)).value().isNull(),
                  s.expected.isNull());
    }
    // The payroll's own state and the month sum stay as they were; other employments are untouched.
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT STATUS FROM BASIS WHERE BASIS_ID = ?"), {jan}).toString(),
              QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(stateOf(emp, QStringLiteral("JANSUMME")).toDouble(), 4711.0);
    EXPECT_EQ(stateOf(other, QStringLiteral("MRZ")).toInt(), 1);

    // A month paid in a closed payment order is released only when the clerk confirms.
    execSql(QStringLiteral("UPDATE ANSTELLUNG SET JAN = 0 WHERE ANSTELLUNG_ID = ?"), {emp});
    // The order is first inserted with GEBUCHT '1'. The cases below switch that flag and show that
    // '1' releases without a question and '0' triggers the question.
    execSql(QStringLiteral("INSERT INTO ZAHLAUFTRAG (ZAHLAUFTRAGDATUM, GEBUCHT) VALUES ('2026-02-25', '1')"));
    const int order = scalarSql(QStringLiteral("SELECT MAX(ZAHLAUFTRAG_ID) FROM ZAHLAUFTRAG")).toInt();
    execSql(
        QStringLiteral("INSERT INTO ZAHLDETAIL (ZAHLAUFTRAGID, MONAT, ANSTELLUNGID) VALUES (?, 'JANUAR', ?)"),
        {order, emp});
    db.FDAnstellungQuery->refresh();
    ASSERT_TRUE(db.FDAnstellungQuery->locate(QStringLiteral("ANSTELLUNG_ID"), emp));
    const QString question = QStringLiteral("Die Monatsabrechnung JANUAR von Muster ist bereits im "
                                            "abgeschlossenen Zahlungsauftrag vom 25.02.2026 bezahlt. "
                                            "Trotzdem freigeben?");
    form.MonatComboBox->setCurrentText(QStringLiteral("JANUAR"));
    // Each case first puts January back to 0 and refreshes and relocates the query, so every row
    // starts from a closed month, whatever the case before it left behind.
    const struct {
        const char* gebucht;
        bool answer;
        bool asked;
        int state;
    } paid[] = {
        {"1", false, false, 1}, // an open order: released without a question
        {"0", false, true, 0},  // closed order, No: stays closed
        {"0", true, true, 1},   // Yes: released
    };
    for (const auto& c : paid) {
        execSql(QStringLiteral("UPDATE ANSTELLUNG SET JAN = 0 WHERE ANSTELLUNG_ID = ?"), {emp});
        execSql(QStringLiteral("UPDATE ZAHLAUFTRAG SET GEBUCHT = ?"), {QString::fromLatin1(c.gebucht)});
        db.FDAnstellungQuery->refresh();
        ASSERT_TRUE(db.FDAnstellungQuery->locate(QStringLiteral("ANSTELLUNG_ID"), emp));
        p.env.dialogs().clear();
        // The scripted answer is used only if the question appears. It is cleared afterwards so an
        // unused answer cannot carry into the next case.
        p.env.dialogs().answers = {c.answer};
        form.StartBitBtn4Click();
        EXPECT_EQ(p.env.dialogs().texts(), c.asked ? QStringList{question} : QStringList{}) << c.gebucht;
        EXPECT_EQ(stateOf(emp, QStringLiteral("JAN")).toInt(), c.state) << c.gebucht << c.answer;
        p.env.dialogs().answers.clear();
    }

    // The payroll overview reaches the window through its launcher.
    registerMaintenance();
    ASSERT_TRUE(bool(launchers().openMonthRelease));
    launchers().openMonthRelease();
    EXPECT_EQ(p.env.dialogs().modalTitles.last(), QStringLiteral("DatenRestoreForm"));
}
