// Windows that move the module's employment list ("Auswertungen", "Bank-Aufträge") leave the payroll
// window on its own employment: its header, its month list and the month "Abrechnung" creates.
#include "Walk.h"
#include "app/Launchers.h"
#include "app/uMasterForm.h"
#include "core/MonthKeys.h"
#include "db/Dataset.h"
#include "documents/Register.h"
#include "masterdata/Register.h"
#include "payments/Register.h"
#include "payroll/Register.h"
#include "payroll/uLohnDetailForm.h"
#include "payroll/uLohnForm.h"
#include "payroll/uMonatAuswahlForm.h"
#include "widgets/DataWidgets.h"

#include <QDialog>
#include <gtest/gtest.h>

using namespace lp;

TEST(WindowSets, OtherWindowsDoNotMoveThePayrollWindow) {
    test::TestEnv env(false);
    registerMasterdata();
    registerPayroll();
    registerDocuments();
    registerPayments();
    TMasterForm master;
    ASSERT_TRUE(test::prepareNewYear(master, env, "2026")) << env.dialogs().last().toStdString();
    test::logIn(master, env);
    master.PWBitBtnClick();
    ASSERT_TRUE(master.started());
    auto* window = qobject_cast<TLohnDetailForm*>(master.payrollWindow());
    ASSERT_NE(window, nullptr);

    // Each call inserts an employee and a 2026 monthly-wage employment, and returns the highest
    // ANSTELLUNG_ID, which is the row just inserted.
    const auto employ = [](const char* name, const char* wage) {
        execSql("INSERT INTO MITARBEITER (MITNAME1, MITANSCHRIFT, MITEINTRITT, MITRENTNER, MITFREIGRENZE) "
                "VALUES (?, 'Frau', '2020-01-01', 'Nein', 0)",
                {QString::fromLatin1(name)});
        const int mit = scalarSql("SELECT MAX(MITARBEITER_ID) FROM MITARBEITER").toInt();
        execSql(
            "INSERT INTO ANSTELLUNG (MITARBEITERID, YAER, ANSTELLUNGDATUM, ABRECHNUNGSEINHEIT, LOHNEINHEIT, "
            "GRUNDLOHN, FERIENANSPRUCH) VALUES (?, '2026', CURRENT_DATE, 'Monatslohn', ?, 0, 20)",
            {mit, QString::fromLatin1(wage)});
        return scalarSql("SELECT MAX(ANSTELLUNG_ID) FROM ANSTELLUNG").toInt();
    };
    const int keller = employ("Keller Anna", "4650");
    const int other = employ("Meier Eva", "3000");
    // Reopening the query with the employee joined lets the locate in the overview script find
    // both new employments.
    env.db().openEmploymentsWithEmployee();

    // The overview takes Keller over; she gets March.
    env.dialogs().modalScripts.push_back([&](QDialog* d) {
        auto* overview = qobject_cast<TLohnForm*>(d);
        if (overview && env.db().FDAnstellungQuery->locate("ANSTELLUNG_ID", keller))
            overview->UebernehmenBitBtnClick();
        return int(QDialog::Accepted);
    });
    master.OpenBitBtnClick();
    ASSERT_EQ(window->employmentId(), keller);
    ASSERT_EQ(createPayrollMonth(keller, *monthByCode(3), window), MonthCreation::Created);

    // Each window the clerk opens in between moves the module's employment list to the other one.
    const auto chooseOther = [&](QDialog* d) {
        if (auto* grid = d->findChild<DBGrid*>("AnstellungGrid"))
            grid->dataSet()->locate("ANSTELLUNG_ID", other);
        return int(QDialog::Rejected);
    };
    // The same checks run for both windows, and SCOPED_TRACE names the window in any failure.
    for (const char* button : {"Auswertungen", "Bank-Aufträge"}) {
        SCOPED_TRACE(button);
        env.dialogs().modalScripts.push_back(chooseOther);
        if (QString::fromUtf8(button) == QStringLiteral("Auswertungen"))
            master.AuswBitBtnClick();
        else
            master.BankBitBtnClick();
        ASSERT_EQ(env.db().FDAnstellungQuery->fieldByName("ANSTELLUNG_ID").asInt(), other)
            << "the other window did not move the list";

        EXPECT_EQ(window->MitarbeiterBzDBEdit->text(), "Keller Anna");
        // Apostrophes are stripped so the check does not depend on a grouping mark in the
        // formatted wage, e.g. "4'650.00".
        EXPECT_EQ(window->LohnDBEdit->text().remove('\''), "4650.00");
        RecordSet* months = window->BasisGrid->dataSet();
        // Only March exists for Keller, so one row that still belongs to her shows the month list
        // did not follow the module's list.
        ASSERT_EQ(months->recordCount(), 1);
        EXPECT_EQ(months->fieldByName("ANSTELLUNGID").asInt(), keller);
    }

    // "Abrechnung" creates April for the employment the window shows.
    env.dialogs().modalScripts.push_back([](QDialog* d) {
        // selectMonth returns false when April is not offered; then nothing is appended and the
        // query on BASIS below finds no row.
        if (auto* f = qobject_cast<TMonatAuswahlForm*>(d); f && f->selectMonth("APRIL"))
            f->AppendBitBtnClick();
        return int(QDialog::Accepted);
    });
    window->BasisPlusBitBtnClick();
    // April belongs to Keller, the other employment has no month, and the window's month list
    // grows to two rows with April current.
    EXPECT_EQ(scalarSql("SELECT ANSTELLUNGID FROM BASIS WHERE MONATSCODE = 4").toInt(), keller)
        << env.dialogs().texts().join('|').toStdString();
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM BASIS WHERE ANSTELLUNGID = ?", {other}).toInt(), 0);
    EXPECT_EQ(window->BasisGrid->dataSet()->recordCount(), 2);
    EXPECT_EQ(window->BasisGrid->dataSet()->fieldByName("MONATSCODE").asInt(), 4);

    env.dialogs().answers = {false};
    master.BeendenBitBtnClick();
    launchers() = Launchers{};
}
