/*
 * Checks month offering and the payroll detail window TLohnDetailForm against a PayrollDb
 * database, looking at both the rows written and the messages shown. The first test calls
 * offerableMonths on its own. Each window test first takes an employment over through the
 * TLohnForm overview, which binds the detail window to that employment, and then presses the
 * window's buttons directly. Modal dialogs are answered by scripts queued on RecordingDialogs, and
 * its recorded texts and answer queue let a test both reply to questions and check what was said.
 * Stored results are read back with scalarSql, p.basis and p.line rather than through the window.
 */
#include "PayrollFixture.h"

#include "core/MonthKeys.h"
#include "masterdata/uLohnAbzugMut.h"
#include "payroll/uAbrInfoForm.h"
#include "payroll/uLohnDetailForm.h"
#include "payroll/uLohnForm.h"
#include "payroll/uMonatAuswahlForm.h"
#include "payroll/uZuschlagForm.h"
#include "widgets/DataWidgets.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace lp;
using namespace lp::test;

// offerableMonths returns the month names still to create, given the entry date, the year and a
// predicate on month columns. The notice flag is set in the two calls whose entry date falls
// inside the year and cleared for an entry in an earlier year.
TEST(MonthOffer, ByEntryDateAgainstCurrentYear) {
    const int year = 2030;
    // Builds the column predicate: codes listed in present answer false and every other column
    // answers true. Only columns answering true come back as offered, as the first call shows with
    // JAN and MRZ missing from the result.
    auto states = [](std::initializer_list<const char*> present) {
        return [present](const QString& col) {
            for (const char* p : present)
                if (col == QLatin1String(p))
                    return false;
            return true;
        };
    };
    // Starts as true, so the check below proves the call clears the flag rather than leaving it
    // alone.
    bool notice = true;
    // An entry in 2020 lies before 2030, so all twelve months count; dropping JAN and MRZ leaves
    // 10, with FEBRUAR first and APRIL second.
    QStringList m = offerableMonths(QDate(2020, 5, 1), year, states({"JAN", "MRZ"}), &notice);
    EXPECT_FALSE(notice);
    EXPECT_EQ(m.first(), QStringLiteral("FEBRUAR"));
    EXPECT_EQ(m.size(), 10);
    EXPECT_EQ(m.at(1), QStringLiteral("APRIL"));
    EXPECT_EQ(m.last(), QStringLiteral("DEZEMBER"));

    // With an entry on 15 June of the year, only JUNI to DEZEMBER are offered, seven months; the
    // mid-month day does not push June out.
    m = offerableMonths(QDate(year, 6, 15), year, states({}), &notice);
    EXPECT_TRUE(notice);
    EXPECT_EQ(m, (QStringList{QStringLiteral("JUNI"), QStringLiteral("JULI"), QStringLiteral("AUGUST"),
                              QStringLiteral("SEPTEMBER"), QStringLiteral("OKTOBER"),
                              QStringLiteral("NOVEMBER"), QStringLiteral("DEZEMBER")}));
    // The notice comes even when every allowed month exists.
    m = offerableMonths(QDate(year, 6, 15), year, states({"JUN", "JUL", "AUG", "SPT", "OKT", "NOV", "DEZ"}),
                        &notice);
    EXPECT_TRUE(notice);
    EXPECT_TRUE(m.isEmpty());
    // An entry in the following year offers no month at all.
    EXPECT_TRUE(offerableMonths(QDate(year + 1, 1, 1), year, states({}), &notice).isEmpty());
}

// Window fixture: p owns the database and environment, and w is a fresh detail window for each
// test. dlg() and db() reach the recorded dialogs and the data module that the overview and the
// window both read.
class PayrollWindow : public ::testing::Test {
protected:
    PayrollDb p;
    std::unique_ptr<TLohnDetailForm> w;
    RecordingDialogs& dlg() { return p.env.dialogs(); }
    TDBModule& db() { return p.env.db(); }

    void SetUp() override {
        // Company rates are written before any window exists, and later amounts depend on them;
        // for example, the women's NBUV line on a 5300 base at 1.5 % is -79.50.
        execSql(QStringLiteral(
            "UPDATE SOZIAL SET NBUV_FRAU = 1.5, NBUV_MANN = 1.2, KTG_FRAU = 0.8, KTG_MANN = 0.7"));
        // The social query may already hold the old rates, so it is refreshed when it is open,
        // which lets later computations see the update.
        if (db().FDSozialQuery->isActive())
            db().FDSozialQuery->refresh();
        w = std::make_unique<TLohnDetailForm>();
    }

    // Takes the employment over through the overview.
    void takeOver(int anstellungId) {
        // The overview is shown and FDAnstellungQuery is positioned on the employment before
        // Übernehmen is clicked, since take-over acts on the current employment row.
        TLohnForm overview;
        overview.show();
        // ASSERT_TRUE here only returns from takeOver; the calling test carries on after a failed
        // locate.
        ASSERT_TRUE(db().FDAnstellungQuery->locate(QStringLiteral("ANSTELLUNG_ID"), anstellungId));
        overview.UebernehmenBitBtnClick();
    }

    // "Abrechnung", choosing the month in the month window and pressing "OK".
    QStringList createMonth(const QString& name) {
        // The script fills this with the names the month window offered, so callers can check the
        // offer even when no month is appended.
        QStringList offered;
        // Runs when BasisPlusBitBtnClick opens the month window. It appends only if the name is
        // offered, so a name such as "-" just reads the list and creates nothing. The returned 1
        // is the dialog's result.
        dlg().modalScripts.push_back([name, &offered](QDialog* d) {
            auto* f = qobject_cast<TMonatAuswahlForm*>(d);
            offered = f->items();
            if (f->selectMonth(name))
                f->AppendBitBtnClick();
            return 1;
        });
        w->BasisPlusBitBtnClick();
        return offered;
    }

    // BASIS_ID of the current row in FDLohnBasisQuery, which is the month the window is showing.
    int basisId() { return db().FDLohnBasisQuery->fieldByName(QStringLiteral("BASIS_ID")).asInt(); }
};

// Clerk flow on a monthly-wage employment: create March, then add, edit and remove lines, checking
// the base and the deductions after each recomputation.
TEST_F(PayrollWindow, ClerkCreatesMonthAddsLinesAndSeesAmounts) {
    // A woman with a 5.3 % deduction template on article 1 and a fixed 300 allowance on article 5,
    // earning 5000 a month.
    const int m = p.addEmployee(QStringLiteral("Frau Muster"), QStringLiteral("Frau"), QDate(2001, 3, 1));
    p.addTemplate(m, 1, "5.3", "0");
    p.addTemplate(m, 5, "0", "300");
    const int a = p.addEmployment(m, QStringLiteral("Monatslohn"), "5000");
    takeOver(a);
    ASSERT_TRUE(w->bound());
    EXPECT_TRUE(w->pages->isVisibleTo(w.get()));
    // A monthly wage binds the wage edit to LOHNEINHEIT; the hourly test expects GRUNDLOHN
    // instead.
    EXPECT_EQ(w->LohnDBEdit->link.fieldName(), QStringLiteral("LOHNEINHEIT"));

    // No month exists yet and the entry was in 2001, so all twelve months are offered.
    const QStringList offered = createMonth(QStringLiteral("MÄRZ"));
    EXPECT_EQ(offered.size(), 12);
    const int b = basisId();
    // AHV base = 5000 wage + 300 allowance = 5300. The 5.3 % line is 5300 × 5.3 % = 280.90, stored
    // as a negative deduction.
    EXPECT_EQ(p.basis(b, QStringLiteral("AHVBASIS")), dec("5300"));
    EXPECT_EQ(p.line(b, 1), dec("-280.90"));
    // Creating the month sets its state column MRZ in ANSTELLUNG to 1.
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT MRZ FROM ANSTELLUNG WHERE ANSTELLUNG_ID = ?"), {a}).toInt(),
              1);
    EXPECT_TRUE(w->pZuschlagPrt->isEnabled());
    EXPECT_EQ(w->AbzugGrid->cellText(0, QStringLiteral("BETRAG")), QStringLiteral("-280.90"));

    // NBUV for a woman, answered Yes: the company's women's rate, computed on the UVG base. The
    // question comes before the change starts.
    struct TransactionWatch : RecordingDialogs {
        bool askedInside = false;
        bool question(const QString& t, bool d, bool w) override {
            askedInside = askedInside || Transaction::active();
            return RecordingDialogs::question(t, d, w);
        }
    } watch;
    // Installed only for this click and swapped back right after, so later steps record into dlg()
    // again.
    setDialogs(&watch);
    // The article to add is the current row of FDLohnArtikelQuery, here article 3.
    ASSERT_TRUE(db().FDLohnArtikelQuery->locate(QStringLiteral("LOHNARTIKEL_ID"), 3));
    // A single Yes answers the women's question.
    watch.answers = {true};
    w->AbzugPlusBitBtnClick();
    setDialogs(&dlg());
    EXPECT_TRUE(watch.saw(QStringLiteral("Möchten Sie den Abzug für Frauen hinzufügen?")));
    EXPECT_FALSE(watch.askedInside);
    EXPECT_EQ(p.line(b, 3), dec("-79.50")); // 5300 * 1.5 %
    EXPECT_EQ(db().FDLohnAbzugQuery->fieldByName(QStringLiteral("LOHNARTIKELID")).asInt(), 3);

    // Editing the line in its dialog stores it and recomputes the month in one change.
    dlg().modalScripts.push_back([this](QDialog* d) {
        auto* edit = qobject_cast<TLohnAbzugMut*>(d);
        db().FDLohnAbzugQuery->edit();
        db().FDLohnAbzugQuery->fieldByName(QStringLiteral("PROZENT")).setDecimal(dec("2"));
        edit->SaveBitBtnClick();
        return 1;
    });
    w->AbzugEditBitBtnClick();
    EXPECT_EQ(p.line(b, 3), dec("-106.00")); // 5300 * 2 %
    EXPECT_EQ(db().FDLohnAbzugQuery->fieldByName(QStringLiteral("BETRAG")).asDecimal(), dec("-106.00"));

    // The same article again is refused, nothing added.
    w->AbzugPlusBitBtnClick();
    // Article 3 is still current in FDLohnArtikelQuery, so the second add hits the duplicate
    // check; the month keeps three lines, for articles 1, 5 and 3.
    EXPECT_EQ(dlg().last(), QStringLiteral("Doppelte Datensätze nicht erlaubt!"));
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT COUNT(*) FROM ABZUG WHERE BASISID = ?"), {b}).toInt(), 3);

    // Deleting the allowance recomputes the bases.
    ASSERT_TRUE(db().FDLohnAbzugQuery->locate(QStringLiteral("LOHNARTIKELID"), 5));
    w->AbzugDeleteBitBtnClick();
    EXPECT_EQ(p.basis(b, QStringLiteral("AHVBASIS")), dec("5000"));
    EXPECT_EQ(p.line(b, 1), dec("-265.00"));

    // Hours on a monthly-wage month are refused.
    w->StdInsertBitBtnClick();
    EXPECT_EQ(dlg().last(),
              QStringLiteral(
                  "Diese Monatsabrechnung wurde mit Monatslohn abgerechnet, Stundeneintrag nicht möglich!"));

    // Payroll info marks the month.
    dlg().modalScripts.push_back([](QDialog* d) {
        auto* f = qobject_cast<TAbrInfoForm*>(d);
        f->DBRichEdit1->setPlainText(QStringLiteral("Bonus im März"));
        f->SaveBitBtnClick();
        return 1;
    });
    w->InfoBitBtnClick();
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT BEMERKUNGEN FROM BASIS WHERE BASIS_ID = ?"), {b}).toString(),
              QStringLiteral("Info vorhanden"));
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT LOHNINFO FROM BASIS WHERE BASIS_ID = ?"), {b}).toString(),
              QStringLiteral("Bonus im März"));
}

TEST_F(PayrollWindow, ClosedMonthRefusesChangesAndDeletionRemovesRows) {
    const int m = p.addEmployee(QStringLiteral("Zu"));
    p.addTemplate(m, 1, "5.3", "0");
    const int a = p.addEmployment(m, QStringLiteral("Monatslohn"), "4000");
    // Month 1 gets the last argument "0", the STATUS value that the hours test also uses for a
    // closed month. Its line is added without any computation.
    const int closed = p.addMonth(a, 1, "4000", QStringLiteral("Monatslohn"), QStringLiteral("Nein"), "0");
    p.addLine(closed, 1, "5.3", "0");
    takeOver(a);
    // Take-over makes the only month current.
    EXPECT_EQ(basisId(), closed);
    w->AbzugDeleteBitBtnClick();
    EXPECT_EQ(dlg().last(),
              QStringLiteral("Abzüge/Zulagen können nicht gelöscht werden, Monat bereits abgeschlossen!"));
    w->AbzugEditBitBtnClick();
    EXPECT_EQ(dlg().last(),
              QStringLiteral("Abzüge/Zulagen können nicht bearbeitet werden, Monat bereits abgeschlossen!"));
    w->BasisDeleteBitBtnClick();
    EXPECT_EQ(dlg().last(), QStringLiteral("Monat kann nicht gelöscht werden, ist bereits abgeschlossen!"));
    // Selecting the closed month shows what it stored: it is not computed again.
    EXPECT_EQ(p.line(closed, 1), Decimal());

    // Creating FEBRUAR adds an open month, which becomes the current one.
    createMonth(QStringLiteral("FEBRUAR"));
    const int open = basisId();
    // Child rows in three more tables are inserted directly, so the month delete has to clear each
    // of them.
    execSql(QStringLiteral("INSERT INTO STUNDEN (BASISID, STUNDEN) VALUES (?, 1)"), {open});
    execSql(QStringLiteral("INSERT INTO LOHNZUSCHLAG (BASISID, PROZENT) VALUES (?, 1)"), {open});
    execSql(QStringLiteral("INSERT INTO BASISDETAIL (BASISID) VALUES (?)"), {open});
    // The first answer is No, so the month must survive.
    dlg().answers = {false};
    w->BasisDeleteBitBtnClick();
    EXPECT_TRUE(dlg().saw(QStringLiteral("Möchten Sie diese Monatsabrechnung wirklich löschen?")));
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT COUNT(*) FROM BASIS WHERE BASIS_ID = ?"), {open}).toInt(), 1);
    dlg().answers = {true};
    w->BasisDeleteBitBtnClick();
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT COUNT(*) FROM BASIS WHERE BASIS_ID = ?"), {open}).toInt(), 0);
    // Every child table keyed by BASISID must be empty after the confirmed delete; the streamed t
    // names the failing table.
    for (const char* t : {"ABZUG", "STUNDEN", "LOHNZUSCHLAG", "BASISDETAIL"})
        EXPECT_EQ(
            scalarSql(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BASISID = ?").arg(QString::fromLatin1(t)),
                      {open})
                .toInt(),
            0)
            << t;
    // The FEB state column in ANSTELLUNG is back to NULL, and the next offer includes FEBRUAR
    // again.
    EXPECT_TRUE(
        scalarSql(QStringLiteral("SELECT FEB FROM ANSTELLUNG WHERE ANSTELLUNG_ID = ?"), {a}).isNull());
    // The remaining month is current again and the month is offered anew.
    EXPECT_EQ(basisId(), closed);
    // The name "-" matches no month, so the script only reads the offer and appends nothing.
    EXPECT_TRUE(createMonth(QStringLiteral("-")).contains(QStringLiteral("FEBRUAR")));
}

TEST_F(PayrollWindow, NewMonthTakesTheTemplatesInEntryOrderWithAmountsOrNoneAtAll) {
    const int m = p.addEmployee(QStringLiteral("Vorlage"));
    // Templates are entered as articles 5, 1 and 2, each with a fixed amount of 100 and no
    // percentage.
    for (int article : {5, 1, 2})
        p.addTemplate(m, article, "0", "100");
    const int a = p.addEmployment(m, QStringLiteral("Monatslohn"), "4000");
    takeOver(a);
    // createPayrollMonth is called directly with month code 6 and the window, without going
    // through the month dialog.
    ASSERT_EQ(createPayrollMonth(a, *monthByCode(6), w.get()), MonthCreation::Created);
    const int b = basisId();
    // Joins each copied line to its template to compare the copied fields; ORDER BY ABZUG_ID
    // yields insertion order.
    QSqlQuery q = execSql(QStringLiteral("SELECT L.LOHNARTIKELID, L.ANSTELLUNGID, L.MONATSCODE, L.DATUM, "
                                         "L.LOHNART, L.PRINTSORT, V.LOHNART, V.PRINTSORT FROM ABZUG L JOIN "
                                         "ABZUGVORLAGE V ON V.LOHNARTIKELID = L.LOHNARTIKELID AND "
                                         "V.MITARBEITERID = ? WHERE L.BASISID = ? ORDER BY L.ABZUG_ID"),
                          {m, b});
    QList<int> articles;
    while (q.next()) {
        articles << q.value(0).toInt();
        EXPECT_EQ(q.value(1).toInt(), a);
        EXPECT_EQ(q.value(2).toInt(), 6);
        EXPECT_EQ(q.value(3).toDate(), QDate::currentDate());
        // LOHNART and PRINTSORT come from the template of the same article.
        EXPECT_EQ(q.value(4), q.value(6));
        EXPECT_EQ(q.value(5), q.value(7));
    }
    // The copies follow the template entry order 5, 1, 2, not article number order.
    EXPECT_EQ(articles, (QList<int>{5, 1, 2}));

    // A copy that fails half-way leaves no month: the month, its state and its lines are one change.
    execSql(QStringLiteral("CREATE EXCEPTION E_COPYTEST 'refused'"));
    execSql(QStringLiteral("CREATE TRIGGER T_COPYTEST FOR ABZUG BEFORE INSERT AS BEGIN "
                           "IF (NEW.LOHNARTIKELID = 2) THEN EXCEPTION E_COPYTEST; END"));
    // Month 7 fails and leaves no lines, no BASIS row and no JUL state, so the month, its state
    // and its lines were undone together.
    EXPECT_EQ(createPayrollMonth(a, *monthByCode(7), w.get()), MonthCreation::MonthFailed);
    EXPECT_EQ(dlg().last(), QStringLiteral("Fehler in der Verarbeitung, Daten werden rückgängig gemacht!"));
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT COUNT(*) FROM ABZUG L JOIN BASIS B ON B.BASIS_ID = L.BASISID "
                                       "WHERE B.ANSTELLUNGID = ? AND B.MONATSCODE = 7"),
                        {a})
                  .toInt(),
              0);
    EXPECT_TRUE(
        scalarSql(QStringLiteral("SELECT BASIS_ID FROM BASIS WHERE ANSTELLUNGID = ? AND MONATSCODE = 7"), {a})
            .isNull());
    EXPECT_TRUE(
        scalarSql(QStringLiteral("SELECT JUL FROM ANSTELLUNG WHERE ANSTELLUNG_ID = ?"), {a}).isNull());

    // Copy and computation are one change: when writing the computed amounts fails, the copied
    // lines and the month go as well.
    execSql(QStringLiteral("DROP TRIGGER T_COPYTEST"));
    // The new trigger refuses any change of BETRAG in an update, so copying succeeds and only
    // writing the computed amounts fails.
    execSql(QStringLiteral("CREATE TRIGGER T_CALCTEST FOR ABZUG BEFORE UPDATE AS BEGIN "
                           "IF (NEW.BETRAG <> OLD.BETRAG) THEN EXCEPTION E_COPYTEST; END"));
    // A percentage template for article 1 gives the computation an amount to change.
    p.addTemplate(m, 1, "5.3", "0");
    EXPECT_EQ(createPayrollMonth(a, *monthByCode(8), w.get()), MonthCreation::MonthFailed);
    EXPECT_EQ(dlg().last(), QStringLiteral("Fehler in der Verarbeitung, Daten werden rückgängig gemacht!"));
    const QVariant august = scalarSql(
        QStringLiteral("SELECT BASIS_ID FROM BASIS WHERE ANSTELLUNGID = ? AND MONATSCODE = 8"), {a});
    EXPECT_TRUE(august.isNull());
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT COUNT(*) FROM ABZUG WHERE MONATSCODE = 8")).toInt(), 0);
    // The window still shows the month that was current.
    EXPECT_EQ(basisId(), b);
}

// A second creation of April for the same employment is refused and rolled back. One BASIS row and
// one row in FDLohnBasisQuery remain.
TEST_F(PayrollWindow, MonthExistsOnlyOnce) {
    const int m = p.addEmployee(QStringLiteral("Doppel"));
    const int a = p.addEmployment(m, QStringLiteral("Monatslohn"), "3000");
    takeOver(a);
    EXPECT_EQ(createPayrollMonth(a, *monthByCode(4), w.get()), MonthCreation::Created);
    // A second creation of the same month (the window driven twice) is stopped by the store.
    EXPECT_EQ(createPayrollMonth(a, *monthByCode(4), w.get()), MonthCreation::MonthFailed);
    EXPECT_EQ(dlg().last(),
              QStringLiteral("Die Monatsabrechnung APRIL ist bereits vorhanden, Daten werden rückgängig "
                             "gemacht!"));
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT COUNT(*) FROM BASIS WHERE ANSTELLUNGID = ?"), {a}).toInt(), 1);
    EXPECT_EQ(db().FDLohnBasisQuery->recordCount(), 1);
    // The operation itself only reports the refusal; showing it is the window's part.
    const auto shown = dlg().messages.size();
    // PayrollMonth::create returns a status and outcome.messages; only the window turns these
    // messages into dialogs.
    const MonthCreated again = PayrollMonth::create(a, *monthByCode(4), true);
    EXPECT_EQ(again.status, MonthCreation::MonthFailed);
    EXPECT_EQ(again.outcome.messages,
              QStringList{QStringLiteral("Die Monatsabrechnung APRIL ist bereits vorhanden, Daten werden "
                                         "rückgängig gemacht!")});
    EXPECT_EQ(dlg().messages.size(), shown);

    // With twelve months the choice window does not open.
    for (int code = 1; code <= 12; ++code)
        if (code != 4)
            p.addMonth(a, code, "3000");
    // Taken over again so the window reloads all twelve months.
    takeOver(a);
    // Cleared so the check below sees only the dialogs opened by this click.
    dlg().modalTitles.clear();
    w->BasisPlusBitBtnClick();
    EXPECT_EQ(dlg().last(), QStringLiteral("Keine weiteren Monate zum Berechnen vorhanden!"));
    EXPECT_TRUE(dlg().modalTitles.isEmpty());
}

// Hourly employment at 31.37 with a 5.3 % deduction template. It covers hour entry, its
// validation, supplements and a closed month.
TEST_F(PayrollWindow, HoursAndSupplementsOfAnHourlyMonth) {
    const int m = p.addEmployee(QStringLiteral("Std"));
    const int a = p.addEmployment(m, QStringLiteral("Stundenlohn"), "0", "31.37");
    takeOver(a);
    // An hourly wage binds the wage edit to GRUNDLOHN.
    EXPECT_EQ(w->LohnDBEdit->link.fieldName(), QStringLiteral("GRUNDLOHN"));
    p.addTemplate(m, 1, "5.3", "0");
    createMonth(QStringLiteral("MAI"));
    const int b = basisId();
    // With no supplements, the hourly total STDZUSCHLAGSUMME equals the base rate of 31.37.
    EXPECT_EQ(p.basis(b, QStringLiteral("STDZUSCHLAGSUMME")), dec("31.37"));
    // Before any hours the wage is nothing, and so are its deductions.
    EXPECT_EQ(p.basis(b, QStringLiteral("MONATSLOHN")), Decimal());
    EXPECT_EQ(p.basis(b, QStringLiteral("AHVBASIS")), Decimal());
    EXPECT_EQ(p.line(b, 1), Decimal());

    // Letters or several points are refused; nothing is stored.
    for (const char* bad : {"7.5.3", "abc", "7a"}) {
        w->edStunden->setText(QString::fromLatin1(bad));
        w->StdInsertBitBtnClick();
        EXPECT_EQ(dlg().last(), QStringLiteral("'%1' ist kein gültiger Wert.").arg(QString::fromLatin1(bad)));
    }
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT COUNT(*) FROM STUNDEN WHERE BASISID = ?"), {b}).toInt(), 0);
    // The key handler takes the character by reference and clears it to reject the key, as isNull
    // then shows.
    QChar minus('-');
    w->edStundenKeyPress(minus);
    EXPECT_TRUE(minus.isNull());
    EXPECT_EQ(dlg().last(), QStringLiteral("Sonder- oder Minuszeichen nicht erlaubt!"));

    // 7.5 + 8.25 = 15.75 hours. The expected 494.10 matches each line priced and rounded to 0.05:
    // 235.275 → 235.30 and 258.8025 → 258.80.
    for (const char* h : {"7.5", "8.25"}) {
        w->edStunden->setText(QString::fromLatin1(h));
        w->StdInsertBitBtnClick();
    }
    // The hours edit goes back to "0" after each insert.
    EXPECT_EQ(w->edStunden->text(), QStringLiteral("0"));
    EXPECT_EQ(p.basis(b, QStringLiteral("MONATSLOHN")), dec("494.10"));
    EXPECT_EQ(w->pStunden->text(), QStringLiteral("15.75"));
    // The remaining 258.80 shows that the first hours row deleted here is the 7.5 line.
    db().FDLohnStundenQuery->first();
    w->StdDeleteBitBtnClick();
    EXPECT_EQ(p.basis(b, QStringLiteral("MONATSLOHN")), dec("258.80")); // 8.25 * 31.37 = 258.8025

    // Supplements: base rate 30.00 with 8.33 % and 10.64 %, then 160 hours.
    execSql(QStringLiteral("DELETE FROM STUNDEN WHERE BASISID = ?"), {b});
    execSql(QStringLiteral("UPDATE BASIS SET GRUNDLOHN = 30 WHERE BASIS_ID = ?"), {b});
    execSql(
        QStringLiteral("INSERT INTO ZUSCHLAGVORLAGE (ZULAGETEXT, ZULAGEPROZENT) VALUES ('Ferien', 8.33)"));
    execSql(QStringLiteral(
        "INSERT INTO ZUSCHLAGVORLAGE (ZULAGETEXT, ZULAGEPROZENT) VALUES ('13. Monatslohn', 10.64)"));
    // Refresh and OpenTbl let the window's queries see the rows changed behind their back.
    db().FDLohnBasisQuery->refresh();
    w->OpenTbl();
    w->edStunden->setText(QStringLiteral("160"));
    w->StdInsertBitBtnClick();
    // The supplement dialog's template grid is refreshed to show the new templates. Both are then
    // selected by text and taken over, and the dialog is closed.
    dlg().modalScripts.push_back([](QDialog* d) {
        auto* f = qobject_cast<TZuschlagForm*>(d);
        RecordSet* v = f->VorlageDBGrid->dataSet();
        v->refresh();
        f->VorlageDBGrid->clearSelection();
        for (int row = 0; row < v->recordCount(); ++row) {
            const QString t = textAt(*v, row, QStringLiteral("ZULAGETEXT"));
            if (t == QLatin1String("Ferien") || t == QLatin1String("13. Monatslohn"))
                f->VorlageDBGrid->selectionModel()->select(f->VorlageDBGrid->model()->index(row, 0),
                                                           QItemSelectionModel::Select |
                                                               QItemSelectionModel::Rows);
        }
        f->UebernehmenBitBtnClick();
        f->CloseBitBtnClick();
        return 1;
    });
    w->ZuschlagBitBtnClick();
    // 8.33 % of 30 = 2.499 is the smaller supplement; 10.64 % gives 3.192.
    EXPECT_EQ(Decimal::fromVariant(scalarSql(
                  QStringLiteral("SELECT MIN(LOHNZULAGSUMME) FROM LOHNZUSCHLAG WHERE BASISID = ?"), {b})),
              dec("2.499"));
    // 30 + 2.499 + 3.192 = 35.691 per hour.
    EXPECT_EQ(p.basis(b, QStringLiteral("STDZUSCHLAGSUMME")), dec("35.691"));
    EXPECT_TRUE(dlg().saw(
        QStringLiteral("Für die aktuelle Monatsabrechnung erfolgt eine Neuberechnung der Stundenlöhne!")));
    // 160 × 35.691 = 5710.56; the expected 5710.55 matches rounding to 0.05.
    EXPECT_EQ(p.basis(b, QStringLiteral("MONATSLOHN")), dec("5710.55"));
    // STDZULAGEN marks that supplements apply, stored as the text "Wahr".
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT STDZULAGEN FROM BASIS WHERE BASIS_ID = ?"), {b}).toString(),
              QStringLiteral("Wahr"));

    // A closed month refuses hours.
    execSql(QStringLiteral("UPDATE BASIS SET STATUS = '0' WHERE BASIS_ID = ?"), {b});
    db().FDLohnBasisQuery->refresh();
    w->edStunden->setText(QStringLiteral("1"));
    w->StdInsertBitBtnClick();
    EXPECT_EQ(dlg().last(),
              QStringLiteral("Stunden können nicht eingefügt werden, Monat bereits abgeschlossen!"));
}

TEST_F(PayrollWindow, OverviewTakeOverCopiesMonthStates) {
    const int m = p.addEmployee(QStringLiteral("Status"));
    const int a = p.addEmployment(m, QStringLiteral("Monatslohn"), "4000");
    const int jan = p.addMonth(a, 1, "4000");
    const int feb = p.addMonth(a, 2, "4000");
    const int mrz = p.addMonth(a, 3, "4000");
    // All three months lose their STATUS, and the March state column in ANSTELLUNG is set to 0.
    execSql(QStringLiteral("UPDATE BASIS SET STATUS = NULL WHERE ANSTELLUNGID = ?"), {a});
    execSql(QStringLiteral("UPDATE ANSTELLUNG SET MRZ = 0 WHERE ANSTELLUNG_ID = ?"), {a});
    // Take-over writes STATUS back from the employment: March becomes "0", and January and
    // February become "1".
    takeOver(a);
    auto status = [](int id) {
        return scalarSql(QStringLiteral("SELECT STATUS FROM BASIS WHERE BASIS_ID = ?"), {id})
            .toString()
            .trimmed();
    };
    EXPECT_EQ(status(jan), QStringLiteral("1"));
    EXPECT_EQ(status(feb), QStringLiteral("1"));
    EXPECT_EQ(status(mrz), QStringLiteral("0"));
    // The last month, March, becomes current.
    EXPECT_EQ(basisId(), mrz);
    EXPECT_TRUE(w->pZuschlagPrt->isEnabled());

    // Deleting an employment with month states is refused.
    TLohnForm overview;
    // A new overview; the delete acts on the employment located here.
    db().FDAnstellungQuery->locate(QStringLiteral("ANSTELLUNG_ID"), a);
    overview.DeleteBitBtnClick();
    EXPECT_EQ(dlg().last(), QStringLiteral("Löschen nicht möglich, Lohndaten vorhanden!"));

    // An employment without holiday entitlement opens the employment editor instead.
    const int a2 =
        p.addEmployment(p.addEmployee(QStringLiteral("Leer")), QStringLiteral("Monatslohn"), "1000");
    // FERIENANSPRUCH is cleared and the query refreshed, so take-over sees the NULL.
    execSql(QStringLiteral("UPDATE ANSTELLUNG SET FERIENANSPRUCH = NULL WHERE ANSTELLUNG_ID = ?"), {a2});
    db().FDAnstellungQuery->refresh();
    dlg().modalTitles.clear();
    takeOver(a2);
    EXPECT_EQ(dlg().last(),
              QStringLiteral("In der Lohnverwaltung ist der Ferienanspruch nicht definiert, bearbeiten!"));
    // Exactly one modal dialog opens after the message: the employment editor.
    EXPECT_EQ(dlg().modalTitles.size(), 1);
}

TEST_F(PayrollWindow, BaseRateChangeWithoutSupplementsRepricesTheHours) {
    // Rate 30 with ten hours gives 300; changing the rate in the supplement dialog reprices those
    // hours.
    const int a =
        p.addEmployment(p.addEmployee(QStringLiteral("Rate")), QStringLiteral("Stundenlohn"), "0", "30");
    takeOver(a);
    createMonth(QStringLiteral("JUNI"));
    const int b = basisId();
    w->edStunden->setText(QStringLiteral("10"));
    w->StdInsertBitBtnClick();
    ASSERT_EQ(p.basis(b, QStringLiteral("MONATSLOHN")), dec("300"));
    // Yes answers the save question raised when leaving the rate edit.
    dlg().answers = {true};
    dlg().modalScripts.push_back([](QDialog* d) {
        auto* f = qobject_cast<TZuschlagForm*>(d);
        f->GrundlohnDBEdit->setText(QStringLiteral("32"));
        // Leaving the edit through GrundlohnDBEditExit raises the question about the unsaved rate
        // of 32.
        f->GrundlohnDBEditExit();
        f->CloseBitBtnClick();
        return 1;
    });
    w->ZuschlagBitBtnClick();
    EXPECT_TRUE(dlg().saw(QStringLiteral("Der Stundenansatz ist nicht gespeichert, Speichern?")));
    // Without supplements the hourly total follows the new rate, and 10 × 32 = 320 is written to
    // both the month and its hours line.
    EXPECT_EQ(p.basis(b, QStringLiteral("GRUNDLOHN")), dec("32"));
    EXPECT_EQ(p.basis(b, QStringLiteral("STDZUSCHLAGSUMME")), dec("32"));
    EXPECT_EQ(p.basis(b, QStringLiteral("MONATSLOHN")), dec("320"));
    EXPECT_EQ(
        Decimal::fromVariant(scalarSql(QStringLiteral("SELECT LOHN FROM STUNDEN WHERE BASISID = ?"), {b})),
        dec("320"));
}

TEST_F(PayrollWindow, HoursFromTimeRecordingAreTakenOnceAndReplacedOnlyWhenConfirmed) {
    const int a =
        p.addEmployment(p.addEmployee(QStringLiteral("Zeit")), QStringLiteral("Stundenlohn"), "0", "30");
    takeOver(a);
    createMonth(QStringLiteral("MAI"));
    const int b = basisId();
    const int year = p.env.state().openYear.toInt();
    // Writes time-recording rows for May of the open year, keyed by the employment id in
    // ANSTELLUNGDETAILID.
    auto record = [&](int day, const char* hours) {
        execSql(
            QStringLiteral("INSERT INTO ANSTELLUNGDETAIL (ANSTELLUNGDETAILID, YAER, MONAT, DATUM, STUNDEN) "
                           "VALUES (?, ?, 5, ?, ?)"),
            {a, p.env.state().openYear, QDate(year, 5, day), dec(hours).toVariant()});
    };
    auto hours = [&] {
        return Decimal::fromVariant(
            scalarSql(QStringLiteral("SELECT SUM(STUNDEN) FROM STUNDEN WHERE BASISID = ?"), {b}));
    };
    auto lines = [&] {
        return scalarSql(QStringLiteral("SELECT COUNT(*) FROM STUNDEN WHERE BASISID = ?"), {b}).toInt();
    };
    // 8 + 34.1 = 42.10 recorded hours.
    record(4, "8");
    record(5, "34.1");
    // A typed line stays beside the one from time recording.
    w->edStunden->setText(QStringLiteral("2"));
    w->StdInsertBitBtnClick();
    // Time recording adds one line of 42.10 beside the typed 2, giving 44.10.
    w->StdZeitBitBtnClick();
    EXPECT_EQ(hours(), dec("44.10"));

    // Pressed again: asked, and No adds nothing.
    const QString question =
        QStringLiteral("Die Stunden der Zeiterfassung (%1) sind in dieser Abrechnung bereits "
                       "eingefügt. Durch die aktuellen Stunden der Zeiterfassung (%2) ersetzen?");
    // clear empties the recorded texts, so texts() returns only this click's dialog.
    dlg().clear();
    dlg().answers = {false};
    w->StdZeitBitBtnClick();
    // Both figures are 42.10 because nothing was recorded since; No keeps two lines and 44.10
    // hours.
    EXPECT_EQ(dlg().texts(), QStringList{question.arg(QStringLiteral("42.10"), QStringLiteral("42.10"))});
    EXPECT_EQ(hours(), dec("44.10"));
    EXPECT_EQ(lines(), 2);

    // A day recorded since; Yes replaces the line and reprices the month.
    record(6, "1.5");
    dlg().clear();
    dlg().answers = {true};
    w->StdZeitBitBtnClick();
    EXPECT_EQ(dlg().texts().first(), question.arg(QStringLiteral("42.10"), QStringLiteral("43.60")));
    // Yes replaces the old line: 2 + 43.60 = 45.60 over still two lines, and 45.60 × 30 = 1368.00.
    EXPECT_EQ(hours(), dec("45.60"));
    EXPECT_EQ(lines(), 2);
    EXPECT_EQ(p.basis(b, QStringLiteral("MONATSLOHN")), dec("1368.00"));
    EXPECT_EQ(w->pStunden->text(), QStringLiteral("45.60"));
}

// A month of entry or exit proposes the wage of the days employed and says so; the clerk may overwrite it.
TEST_F(PayrollWindow, MonthOfEntryOrExitProposesTheWageProRata) {
    const int year = QDate::currentDate().year();
    // March entry on the 14th pays days 14 to 31, 18 of 31: 6000 × 18 / 31 ≈ 3483.87, expected
    // 3483.85 as with rounding to 0.05. Exit on 10 April gives 6000 × 10 / 30 = 2000, and exit on
    // the last day pays the full 6000 with no text. The exit cases enter in 2000 so that the entry
    // date cuts nothing.
    const struct {
        QDate entry, exit;
        const char* month;
        const char* wage;
        const char* text;
    } cases[] = {
        {QDate(year, 3, 14), {}, "MÄRZ", "3483.85", "pro rata 18/31 Tage"},
        {QDate(2000, 1, 1), QDate(year, 4, 10), "APRIL", "2000", "pro rata 10/30 Tage"},
        {QDate(2000, 1, 1), QDate(year, 4, 30), "APRIL", "6000", ""},
    };
    // Each case uses a new employee and employment; SCOPED_TRACE names the month on failure.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        const int m = p.addEmployee(QStringLiteral("Teil"), QStringLiteral("Frau"), c.entry);
        // An invalid exit date means no exit and is stored as NULL.
        execSql(QStringLiteral("UPDATE MITARBEITER SET MITAUSTRITT = ? WHERE MITARBEITER_ID = ?"),
                {c.exit.isValid() ? QVariant(c.exit) : QVariant(), m});
        const int a = p.addEmployment(m, QStringLiteral("Monatslohn"), "6000");
        takeOver(a);
        createMonth(QString::fromUtf8(c.month));
        const int b = basisId();
        EXPECT_EQ(p.basis(b, QStringLiteral("MONATSLOHN")), dec(c.wage));
        // The AHV base equals the pro-rata wage, and LOHNINFO carries the proposal text, which is
        // empty for a full month.
        EXPECT_EQ(p.basis(b, QStringLiteral("AHVBASIS")), dec(c.wage));
        EXPECT_EQ(scalarSql(QStringLiteral("SELECT LOHNINFO FROM BASIS WHERE BASIS_ID = ?"), {b}).toString(),
                  QString::fromLatin1(c.text));
    }
}
