// The verbs of a payroll month without any window: each is one change that ends with the month
// computed, reports through its outcome and leaves the module's record sets alone.

#include "PayrollFixture.h"

#include "core/MonthKeys.h"
#include "db/Change.h"
#include "widgets/Messages.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace lp;
using namespace lp::test;

namespace {

// Every test starts with one employee, saluted Frau, on a monthly wage of 5000.
class MonthVerbs : public ::testing::Test {
protected:
    PayrollDb p;
    int employee = 0, employment = 0;

    void SetUp() override {
        // The women's rates (1.5 and 0.8) differ from the men's (1.2 and 0.7), so each rate choice
        // shows which sex was used.
        execSql(QStringLiteral("UPDATE SOZIAL SET NBUV_FRAU = 1.5, NBUV_MANN = 1.2, KTG_FRAU = 0.8, "
                               "KTG_MANN = 0.7"));
        employee = p.addEmployee(QStringLiteral("Muster"), QStringLiteral("Frau"));
        employment = p.addEmployment(employee, QStringLiteral("Monatslohn"), "5000");
    }
    int count(const QString& sql, const QVariantList& params = {}) { return scalarSql(sql, params).toInt(); }
    // Reads a state or sum column such as MRZ or SPTSUMME of the fixture's employment; the column
    // name is spliced into the SQL.
    QVariant state(const char* column) {
        return scalarSql(
            QStringLiteral("SELECT %1 FROM ANSTELLUNG WHERE ANSTELLUNG_ID = ?").arg(QLatin1String(column)),
            {employment});
    }
};

TEST_F(MonthVerbs, CreateCopiesTheTemplatesComputedAndMarksTheMonth) {
    // The templates are an allowance of 300 (article 5) and the 5.3 % deduction of article 1.
    p.addTemplate(employee, 5, "0", "300");
    p.addTemplate(employee, 1, "5.3", "0");
    // Creating March copies both templates, sets MRZ to 1 and stores the month open with STATUS 1.
    const MonthCreated c = PayrollMonth::create(employment, *monthByCode(3));
    ASSERT_TRUE(c.outcome) << c.outcome.first().toStdString();
    EXPECT_EQ(c.status, MonthCreation::Created);
    EXPECT_EQ(state("MRZ").toInt(), 1);
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT STATUS FROM BASIS WHERE BASIS_ID = ?"), {c.basisId})
                  .toString()
                  .trimmed(),
              QStringLiteral("1"));
    // Computed on creation: the allowance raises the base the AHV deduction is taken of.
    EXPECT_EQ(p.basis(c.basisId, QStringLiteral("AHVBASIS")), dec("5300"));
    // 5.3 % of 5300 is 280.90, stored as a negative amount because it is a deduction.
    EXPECT_EQ(p.line(c.basisId, 1), dec("-280.90"));

    // An hourly employment starts its month at the hourly rate, with no wage before its hours.
    const int hourly =
        p.addEmployment(p.addEmployee(QStringLiteral("Stunde")), QStringLiteral("Stundenlohn"), "0", "32.5");
    // The 32.5 passed as grundlohn lands in STDZUSCHLAGSUMME, while MONATSLOHN stays zero until
    // hours are booked.
    const MonthCreated h = PayrollMonth::create(hourly, *monthByCode(3));
    ASSERT_TRUE(h.outcome);
    EXPECT_EQ(p.basis(h.basisId, QStringLiteral("MONATSLOHN")), Decimal());
    EXPECT_EQ(p.basis(h.basisId, QStringLiteral("STDZUSCHLAGSUMME")), dec("32.5"));
}

TEST_F(MonthVerbs, CreateRefusesWhatExistsOrIsGone) {
    // April exists before the cases run, so every later create of it must be refused.
    ASSERT_TRUE(PayrollMonth::create(employment, *monthByCode(4)).outcome);
    // seen tells whether the clerk already saw the month. With it, the month is reported as
    // present and undone; without it, as created by another user. A nonexistent employment gets
    // the general message about a change by another user.
    struct Case {
        const char* name;
        int employment;
        bool seen;
        QString message;
    } cases[] = {
        {"seen by the clerk", employment, true,
         QStringLiteral(
             "Die Monatsabrechnung APRIL ist bereits vorhanden, Daten werden rückgängig gemacht!")},
        {"created by another user", employment, false,
         QStringLiteral(
             "Die Lohnabrechnung für APRIL wurde inzwischen von einem anderen Benutzer angelegt.")},
        {"employment removed", 999999, false, kChangedByOtherUser},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MonthCreated r = PayrollMonth::create(c.employment, *monthByCode(4), c.seen);
        EXPECT_EQ(r.status, MonthCreation::MonthFailed);
        EXPECT_EQ(r.outcome.messages, QStringList{c.message});
        // A refused create leaves no transaction open behind it.
        EXPECT_FALSE(Transaction::active());
    }
    // Only the April row made before the cases exists, so no refusal wrote a month.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM BASIS")), 1);
}

TEST_F(MonthVerbs, AddLineTakesTheRateBySexAndRefusesDuplicatesAndClosedMonths) {
    const int b = p.addMonth(employment, 1, "5000");
    PayrollMonth month(employment, 1);
    // Articles 3 and 14 offer the rate of the employee's sex; others offer nothing.
    const auto nbuv = month.rateChoice(3);
    ASSERT_TRUE(nbuv);
    EXPECT_EQ(nbuv->question, QStringLiteral("Möchten Sie den Abzug für Frauen hinzufügen?"));
    EXPECT_EQ(Decimal::fromVariant(nbuv->rate), dec("1.5"));
    EXPECT_EQ(Decimal::fromVariant(month.rateChoice(14)->rate), dec("0.8"));
    EXPECT_FALSE(month.rateChoice(1));

    // The chosen rate is passed back to addLine, which returns the id of the new ABZUG row.
    const LineAdded added = month.addLine(3, nbuv->rate);
    ASSERT_TRUE(added) << added.first().toStdString();
    EXPECT_GT(added.lineId, 0);
    EXPECT_EQ(p.line(b, 3), dec("-75")); // 1.5 % of 5000, deducted: computed in the same change
    EXPECT_TRUE(month.hasLine(3));

    struct Refusal {
        const char* name;
        int article;
        const char* status;
        bool duplicate;
        QString message;
    } refusals[] = {
        {"duplicate", 3, "1", true, QStringLiteral("Doppelte Datensätze nicht erlaubt!")},
        {"closed month", 1, "0", false,
         QStringLiteral("Abzüge/Zulagen können nicht eingefügt werden, Monat bereits abgeschlossen!")},
    };
    // Each case sets STATUS first. With the month open, the existing article 3 meets the duplicate
    // check; with it closed, the new article 1 meets the closed-month check, with duplicate false.
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        execSql(QStringLiteral("UPDATE BASIS SET STATUS = ? WHERE BASIS_ID = ?"),
                {QString::fromLatin1(r.status), b});
        const LineAdded again = month.addLine(r.article);
        EXPECT_FALSE(again);
        EXPECT_EQ(again.duplicate, r.duplicate);
        EXPECT_EQ(again.messages, QStringList{r.message});
    }
    // Only the line added before the refusals remains.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ABZUG WHERE BASISID = ?"), {b}), 1);

    // A man gets the men's rate; an employee without salutation is not asked.
    const int herr = p.addEmployment(p.addEmployee(QStringLiteral("Herr"), QStringLiteral("Herr")),
                                     QStringLiteral("Monatslohn"), "1000");
    p.addMonth(herr, 1, "1000");
    // A man gets KTG_MANN, 0.7, for article 14.
    EXPECT_EQ(Decimal::fromVariant(PayrollMonth(herr, 1).rateChoice(14)->rate), dec("0.7"));
    const int none =
        p.addEmployment(p.addEmployee(QStringLiteral("Firma"), QString()), QStringLiteral("Monatslohn"), "1");
    p.addMonth(none, 1, "1");
    // An empty salutation matches neither sex, so rateChoice returns nothing.
    EXPECT_FALSE(PayrollMonth(none, 1).rateChoice(3));
}

TEST_F(MonthVerbs, EditAndRemoveLineRecomputeAndRefuseStaleOrClosed) {
    const int b = p.addMonth(employment, 2, "5000");
    p.addLine(b, 5, "0", "300");
    p.addLine(b, 1, "5.3", "0");
    PayrollMonth month(employment, 2);
    // The recompute brings the deduction to 5.3 % of 5000 + 300 before any edit.
    ASSERT_TRUE(month.recompute());
    const int allowance =
        scalarSql(QStringLiteral("SELECT ABZUG_ID FROM ABZUG WHERE BASISID = ? AND LOHNARTIKELID = 5"), {b})
            .toInt();
    // Reads the allowance's editable fields as the clerk would see them; editLine compares this
    // snapshot with the stored row.
    const auto read = [&] {
        QSqlQuery q = execSql(
            QStringLiteral("SELECT LOHNART, ART, PROZENT, BETRAG, BEMERKUNGEN FROM ABZUG WHERE ABZUG_ID = ?"),
            {allowance});
        q.next();
        return LineEdit{q.value(0), q.value(1), q.value(2), q.value(3), q.value(4)};
    };
    const LineEdit before = read();
    LineEdit now = before;
    now.betrag = dec("500").toVariant();
    ASSERT_TRUE(month.editLine(allowance, before, now));
    EXPECT_EQ(p.line(b, 5), dec("500"));
    EXPECT_EQ(p.line(b, 1), dec("-291.50")); // 5.3 % of 5500
    // What the clerk read is no longer there: refused, nothing written.
    now.betrag = dec("700").toVariant();
    // before still holds 300 while the row now has 500, so the edit is refused and 500 stays.
    const MonthComputed stale = month.editLine(allowance, before, now);
    EXPECT_EQ(stale.messages, QStringList{kChangedByOtherUser});
    EXPECT_EQ(p.line(b, 5), dec("500"));

    ASSERT_TRUE(month.removeLine(allowance));
    EXPECT_EQ(p.line(b, 1), dec("-265")); // 5.3 % of 5000
    // The line is already gone, so a second removal reports another user.
    EXPECT_EQ(month.removeLine(allowance).messages, QStringList{kChangedByOtherUser});

    execSql(QStringLiteral("UPDATE BASIS SET STATUS = '0' WHERE BASIS_ID = ?"), {b});
    // Only the AHV line is left, so a query without an article picks it.
    const int ahv = scalarSql(QStringLiteral("SELECT ABZUG_ID FROM ABZUG WHERE BASISID = ?"), {b}).toInt();
    EXPECT_EQ(month.removeLine(ahv).messages,
              QStringList{QStringLiteral(
                  "Abzüge/Zulagen können nicht gelöscht werden, Monat bereits abgeschlossen!")});
    // Even an unchanged snapshot is refused once the month is closed.
    EXPECT_EQ(month.editLine(ahv, read(), read()).messages,
              QStringList{QStringLiteral(
                  "Abzüge/Zulagen können nicht bearbeitet werden, Monat bereits abgeschlossen!")});
    // Neither closed-month refusal removed the remaining line.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ABZUG WHERE BASISID = ?"), {b}), 1);
}

TEST_F(MonthVerbs, HoursMakeTheWageOfAnHourlyMonth) {
    const int a =
        p.addEmployment(p.addEmployee(QStringLiteral("Stunde")), QStringLiteral("Stundenlohn"), "0", "30");
    // The month row gets the hourly rate of 30 in STDZUSCHLAGSUMME, the place where creation puts
    // it.
    const int b = p.addMonth(a, 5, "30", QStringLiteral("Stundenlohn"));
    execSql(QStringLiteral("UPDATE BASIS SET STDZUSCHLAGSUMME = 30 WHERE BASIS_ID = ?"), {b});
    p.addLine(b, 1, "5.3", "0");
    PayrollMonth month(a, 5);
    // Returns the newest hours row: the 2.5-hour row after the second step, and the 5-hour row
    // after set.
    const auto hoursId = [&] {
        return scalarSql(QStringLiteral("SELECT MAX(STUNDEN_ID) FROM STUNDEN WHERE BASISID = ?"), {b})
            .toInt();
    };
    // The expected wage is total hours x 30: 10 h gives 300; adding 2.5 h gives 375; setting the
    // 2.5 h row to 5 gives 15 h and 450; removing that row leaves 10 h and 300. The AHV base
    // follows the wage, and the deduction is 5.3 % of it.
    struct Step {
        const char* name;
        std::function<MonthComputed()> verb;
        const char* wage;
    } steps[] = {
        {"add", [&] { return month.addHours(dec("10")); }, "300"},
        {"add from time recording",
         [&] { return month.addHours(dec("2.5"), QStringLiteral("Zeiterfassung")); }, "375"},
        {"set", [&] { return month.setHours(hoursId(), dec("5")); }, "450"},
        {"remove", [&] { return month.removeHours(hoursId()); }, "300"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(s.verb());
        EXPECT_EQ(p.basis(b, QStringLiteral("MONATSLOHN")), dec(s.wage));
        EXPECT_EQ(p.basis(b, QStringLiteral("AHVBASIS")), dec(s.wage));
        EXPECT_EQ(p.line(b, 1), -percentageAmount(dec(s.wage), dec("5.3")));
    }
    // One hours row remains, so the single value read is its remark with the rate written out.
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT BEMERKUNGEN FROM STUNDEN WHERE BASISID = ?"), {b}).toString(),
              QStringLiteral("à 30.00 CHF"));
    // A new rate reprices every line and rewrites its remark.
    execSql(QStringLiteral("UPDATE BASIS SET STDZUSCHLAGSUMME = 32 WHERE BASIS_ID = ?"), {b});
    // The remaining 10 h at the new rate of 32 give 320.
    ASSERT_TRUE(month.recomputeHoursWage());
    EXPECT_EQ(p.basis(b, QStringLiteral("MONATSLOHN")), dec("320"));
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT BEMERKUNGEN FROM STUNDEN WHERE BASISID = ?"), {b}).toString(),
              QStringLiteral("à 32.00 CHF"));

    // Hours of time recording for the month: none, then their sum.
    EXPECT_FALSE(month.recordedHours());
    execSql(QStringLiteral("INSERT INTO ANSTELLUNGDETAIL (ANSTELLUNGDETAILID, YAER, MONAT, STUNDEN) VALUES "
                           "(?, ?, 5, 7.125)"),
            {a, p.env.state().openYear});
    // 7.125 hours come back rounded to two places as 7.13.
    EXPECT_EQ(*month.recordedHours(), dec("7.13"));

    // A closed month takes no hours; a removed month reports the other user.
    execSql(QStringLiteral("UPDATE BASIS SET STATUS = '0' WHERE BASIS_ID = ?"), {b});
    EXPECT_EQ(
        month.addHours(dec("1")).messages,
        QStringList{QStringLiteral("Stunden können nicht eingefügt werden, Monat bereits abgeschlossen!")});
    EXPECT_EQ(
        month.removeHours(hoursId()).messages,
        QStringList{QStringLiteral("Stunden können nicht gelöscht werden, Monat bereits abgeschlossen!")});
    // June has no month row, so recompute reports another user.
    EXPECT_EQ(PayrollMonth(a, 6).recompute().messages, QStringList{kChangedByOtherUser});
}

TEST_F(MonthVerbs, PensionerAllowanceAndBaseRate) {
    // A pensioner with an exemption of 1400, on a wage of 1000 and a base rate of 25 on the
    // employment.
    const int m = p.addEmployee(QStringLiteral("Rentner"), QStringLiteral("Herr"), QDate(2000, 1, 1),
                                QStringLiteral("Ja"), "1400");
    const int a = p.addEmployment(m, QStringLiteral("Monatslohn"), "1000", "25");
    const int b = p.addMonth(a, 1, "1000");
    // The month starts without a base rate, so takeEmploymentBaseRate has one to copy.
    execSql(QStringLiteral("UPDATE BASIS SET GRUNDLOHN = NULL WHERE BASIS_ID = ?"), {b});
    PayrollMonth month(a, 1);
    const MonthComputed on = month.setPensionerAllowance(true);
    ASSERT_TRUE(on);
    // The allowance takes 1400 from 1000. The stored AHV base is clamped to zero, while the
    // returned figures keep -400.
    EXPECT_EQ(p.basis(b, QStringLiteral("AHVBASIS")), Decimal());
    EXPECT_EQ(on.figures.ahvBasis, dec("-400")); // the window shows it before the clamp
    ASSERT_TRUE(month.setPensionerAllowance(false));
    EXPECT_EQ(p.basis(b, QStringLiteral("AHVBASIS")), dec("1000"));

    ASSERT_TRUE(month.takeEmploymentBaseRate());
    EXPECT_EQ(p.basis(b, QStringLiteral("GRUNDLOHN")), dec("25"));
    // A month with a rate keeps it.
    execSql(QStringLiteral("UPDATE ANSTELLUNG SET GRUNDLOHN = 40 WHERE ANSTELLUNG_ID = ?"), {a});
    // The month already holds 25, so the employment's new 40 is not taken.
    ASSERT_TRUE(month.takeEmploymentBaseRate());
    EXPECT_EQ(p.basis(b, QStringLiteral("GRUNDLOHN")), dec("25"));
}

TEST_F(MonthVerbs, CloseReleaseAndRemove) {
    const int b = p.addMonth(employment, 9, "5000");
    p.addLine(b, 1, "5.3", "0");
    // AUSSUMME is the amount that closing copies into SPTSUMME.
    execSql(QStringLiteral("UPDATE BASIS SET AUSSUMME = 4735 WHERE BASIS_ID = ?"), {b});
    PayrollMonth month(employment, 9);
    // Closing sets STATUS and the SPT state to 0 and stores the sum.
    ASSERT_TRUE(month.close());
    EXPECT_EQ(
        scalarSql(QStringLiteral("SELECT STATUS FROM BASIS WHERE BASIS_ID = ?"), {b}).toString().trimmed(),
        QStringLiteral("0"));
    EXPECT_EQ(state("SPT").toInt(), 0);
    EXPECT_EQ(Decimal::fromVariant(state("SPTSUMME")), dec("4735"));
    // A closed month must be released before it can be removed.
    EXPECT_EQ(month.remove().messages,
              QStringList{QStringLiteral("Monat kann nicht gelöscht werden, ist bereits abgeschlossen!")});

    ASSERT_TRUE(month.release());
    EXPECT_EQ(
        scalarSql(QStringLiteral("SELECT STATUS FROM BASIS WHERE BASIS_ID = ?"), {b}).toString().trimmed(),
        QStringLiteral("1"));
    EXPECT_EQ(state("SPT").toInt(), 1);

    // Removal sets the state column to NULL, clears the sum, and deletes the month row with its
    // lines.
    ASSERT_TRUE(month.remove());
    EXPECT_TRUE(state("SPT").isNull());
    EXPECT_EQ(Decimal::fromVariant(state("SPTSUMME")), Decimal());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM BASIS WHERE BASIS_ID = ?"), {b}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ABZUG WHERE BASISID = ?"), {b}), 0);
    // The month is gone, so removing it again reports another user.
    EXPECT_EQ(month.remove().messages, QStringList{kChangedByOtherUser});
}

// The verbs read and write by ids: the module's sets showing another employment stay as they are.
TEST_F(MonthVerbs, VerbsLeaveTheModuleSetsAlone) {
    // Another employment and its month are selected in the module's queries before the verbs work
    // on the fixture's employment.
    const int other =
        p.addEmployment(p.addEmployee(QStringLiteral("Andere")), QStringLiteral("Monatslohn"), "3000");
    const int ob = p.addMonth(other, 1, "3000");
    p.select(other, ob);
    const MonthCreated c = PayrollMonth::create(employment, *monthByCode(1));
    ASSERT_TRUE(c.outcome);
    ASSERT_TRUE(PayrollMonth(employment, 1).addLine(1));
    TDBModule& db = p.env.db();
    // After creating a month and adding a line, both cursors still stand on the other employment
    // and its month.
    EXPECT_EQ(db.FDAnstellungQuery->fieldByName(QStringLiteral("ANSTELLUNG_ID")).asInt(), other);
    EXPECT_EQ(db.FDLohnBasisQuery->fieldByName(QStringLiteral("BASIS_ID")).asInt(), ob);
    EXPECT_EQ(
        scalarSql(QStringLiteral("SELECT ANSTELLUNGID FROM BASIS WHERE BASIS_ID = ?"), {c.basisId}).toInt(),
        employment);
}

} // namespace
