// From the main window to hours in a payroll: open an hourly-paid March payroll, record days in time
// recording opened from the main window, return and take the month's hours with "Stunden aus
// Zeiterfassung".
#include "Walk.h"
#include "app/Launchers.h"
#include "app/uMasterForm.h"
#include "core/Format.h"
#include "core/MonthKeys.h"
#include "documents/Register.h"
#include "masterdata/Register.h"
#include "payroll/Register.h"
#include "payroll/uLohnDetailForm.h"
#include "payroll/uLohnForm.h"
#include "payroll/uMonatAuswahlForm.h"
#include "time/Register.h"
#include "time/uZeitForm.h"
#include "time/uZeitMutForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace lp;

TEST(TimeRecordingWalk, DaysRecordedFromTheMainWindowReachThePayroll) {
    test::TestEnv env(false);
    registerMasterdata();
    registerPayroll();
    registerDocuments();
    registerTime();
    TMasterForm master;

    // Time recording needs a started payroll first.
    master.ZeitBitBtnClick();
    EXPECT_EQ(env.dialogs().last(), QStringLiteral("Bitte zuerst Lohn-Programm starten!"));

    // The result is not asserted here; if the year is not prepared, the ASSERT on started() below
    // fails.
    test::prepareNewYear(master, env, "2026");
    test::logIn(master, env);
    master.PWBitBtnClick();
    ASSERT_TRUE(master.started()) << env.dialogs().texts().join('|').toStdString();
    auto* window = qobject_cast<TLohnDetailForm*>(master.payrollWindow());
    ASSERT_NE(window, nullptr);

    execSql("INSERT INTO MITARBEITER (MITNAME1, MITANSCHRIFT, MITEINTRITT, MITRENTNER, MITFREIGRENZE) "
            "VALUES ('Meier Urs', 'Herr', '2020-01-01', 'Nein', 0)");
    const int mit = scalarSql("SELECT MAX(MITARBEITER_ID) FROM MITARBEITER").toInt();
    // An hourly wage of 32.5 with STUNDENTAG 8; the totals expected below count the holiday as 8
    // hours.
    execSql("INSERT INTO ANSTELLUNG (MITARBEITERID, YAER, ANSTELLUNGDATUM, ABRECHNUNGSEINHEIT, LOHNEINHEIT, "
            "GRUNDLOHN, STUNDENTAG, FERIENANSPRUCH) VALUES (?, '2026', CURRENT_DATE, 'Stundenlohn', 32.5, 0, "
            "8, 20)",
            {mit});
    env.db().FDAnstellungQuery->refresh();

    // No employment in the payroll window yet.
    env.dialogs().clear();
    // Second refusal: the payroll runs now, but the payroll window has no employment bound yet.
    master.ZeitBitBtnClick();
    EXPECT_EQ(env.dialogs().last(),
              QStringLiteral("Bitte die Lohnverwaltung öffnen und den gewünschten Lohnempfänger auswählen!"));

    env.dialogs().modalScripts.push_back([&](QDialog* d) {
        if (auto* overview = qobject_cast<TLohnForm*>(d))
            overview->UebernehmenBitBtnClick();
        return int(QDialog::Accepted);
    });
    master.OpenBitBtnClick();
    ASSERT_TRUE(window->bound()) << env.dialogs().texts().join('|').toStdString();
    // createPayrollMonth creates March for the employment bound in the window; the basis query
    // then stands on month code 3.
    ASSERT_EQ(createPayrollMonth(*monthByCode(3), window), MonthCreation::Created)
        << env.dialogs().texts().join('|').toStdString();
    ASSERT_EQ(env.db().FDLohnBasisQuery->fieldByName("MONATSCODE").asInt(), 3);

    // Time recording opens on March; three working days and a holiday are recorded.
    auto recordDay = [&](TZeitForm* f, const QDate& d, const QString& arbeitszeit) {
        f->calendar()->locate(QStringLiteral("Datum"), formatDate(d));
        env.dialogs().modalScripts.push_back([arbeitszeit](QDialog* dlg) {
            auto* m = qobject_cast<TZeitMutForm*>(dlg);
            // The hours field takes sums such as "8+0.5"; the totals below count that entry as
            // 8.5.
            m->StdDBEdit->setText(arbeitszeit);
            m->SaveBitBtn->click();
            return int(QDialog::Accepted);
        });
        f->StdInsertBitBtn->click();
    };
    env.dialogs().clear();
    env.dialogs().modalScripts.push_back([&](QDialog* d) {
        auto* f = qobject_cast<TZeitForm*>(d);
        EXPECT_NE(f, nullptr);
        if (!f)
            return 0;
        // The month tabs are zero-based, so index 2 is March and index 3 is April, which shows the
        // window opened on the month of the payroll.
        EXPECT_EQ(f->monthTabs->currentIndex(), 2);
        EXPECT_EQ(f->pTitel->text(),
                  QStringLiteral("Übersicht Arbeitsstunden/Überstunden/Ferientage von Meier Urs"));
        recordDay(f, QDate(2026, 3, 2), QStringLiteral("8"));
        recordDay(f, QDate(2026, 3, 3), QStringLiteral("8+0.5"));
        recordDay(f, QDate(2026, 3, 4), QStringLiteral("4.25+3"));
        f->calendar()->locate(QStringLiteral("Datum"), QStringLiteral("05.03.2026"));
        f->FerienTagBitBtn->click();
        // A day in April does not count for March.
        f->monthTabs->setCurrentIndex(3);
        recordDay(f, QDate(2026, 4, 1), QStringLiteral("6"));
        // 8 + 8.5 + 7.25 + 8 for the holiday + 6 for April = 37.75, so the label adds up every
        // recorded day, April included; the text has a trailing space.
        EXPECT_EQ(f->pStunden->text(), QStringLiteral("37.75 "));
        f->OKBitBtn->click();
        return int(QDialog::Accepted);
    });
    master.ZeitBitBtnClick();
    EXPECT_TRUE(env.dialogs().messages.empty()) << env.dialogs().texts().join('|').toStdString();
    // Five rows: the three working days, the holiday and the April day.
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM ANSTELLUNGDETAIL").toInt(), 5);
    // 20 days of entitlement minus the one holiday recorded = 19.
    EXPECT_EQ(Decimal::fromVariant(scalarSql("SELECT FERIENHABEN FROM ANSTELLUNG")), Decimal(19));

    // Back in the payroll window: March's recorded hours (8 + 8.5 + 7.25 + the holiday's 8) as one line.
    window->StdZeitBitBtnClick();
    EXPECT_EQ(env.dialogs().last(), QStringLiteral("Alle Stunden der Zeiterfassung wurden eingefügt!"));
    // 8 + 8.5 + 7.25 + 8 = 31.75: the April day's 6 hours stay out of March.
    EXPECT_EQ(Decimal::fromVariant(scalarSql("SELECT SUM(STUNDEN) FROM STUNDEN WHERE MONATSCODE = 3")),
              Decimal::parse("31.75").value());
    EXPECT_EQ(window->pStunden->text(), QStringLiteral("31.75"));

    // The answer false goes to the question asked on leaving; the launchers are reset so that
    // later tests start from the defaults.
    env.dialogs().answers = {false};
    master.BeendenBitBtnClick();
    launchers() = Launchers{};
}
