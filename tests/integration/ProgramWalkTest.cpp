// The whole program wired as main() wires it: from an empty data root to a computed payroll month
// in the payroll window that sits in the main window, and back into the year folder on exit.
#include "Walk.h"
#include "app/Launchers.h"
#include "app/uMasterForm.h"
#include "core/MonthKeys.h"
#include "documents/Register.h"
#include "documents/uDruckPanel.h"
#include "masterdata/Register.h"
#include "payroll/Register.h"
#include "payroll/uLohnDetailForm.h"
#include "payroll/uLohnForm.h"
#include "payroll/uMonatAuswahlForm.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace lp;

TEST(ProgramWalk, FromEmptyDataRootToComputedMonthAndBack) {
    test::TestEnv env(false);
    registerMasterdata();
    registerPayroll();
    registerDocuments();
    TMasterForm master;

    ASSERT_TRUE(test::prepareNewYear(master, env, "2026")) << env.dialogs().last().toStdString();
    test::logIn(master, env);
    ASSERT_TRUE(master.PWBitBtn->isEnabled());
    execSql("UPDATE MANDANTTBL SET FIRMENBEZEICHNUNG = 'Beispiel AG'");
    env.db().FDMandantQuery->refresh();
    master.PWBitBtnClick();
    ASSERT_TRUE(master.started());

    // The payroll window took the centre and carries the print tab content.
    auto* window = qobject_cast<TLohnDetailForm*>(master.payrollWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window, LohnDetailForm());
    EXPECT_NE(window->pZuschlagPrt->findChild<TZuschlagPrtPanel*>(), nullptr);
    EXPECT_EQ(window->findChild<QLabel*>("pDetailTitel")->text(), "Firma: Beispiel AG");

    // An employee with an employment and an AHV template, entered as the master-data windows store them.
    execSql("INSERT INTO MITARBEITER (MITNAME1, MITANSCHRIFT, MITEINTRITT, MITRENTNER, MITFREIGRENZE) "
            "VALUES ('Keller Anna', 'Frau', '2020-01-01', 'Nein', 0)");
    const int mit = scalarSql("SELECT MAX(MITARBEITER_ID) FROM MITARBEITER").toInt();
    execSql(
        "INSERT INTO ABZUGVORLAGE (MITARBEITERID, LOHNARTIKELID, LOHNART, ART, PROZENT, BETRAG, AHVPFLICHT, "
        "UVGPFLICHT, PRINTSORT) SELECT ?, LOHNARTIKEL_ID, LOHNART, ART, PROZENT, 0, AHVPFLICHT, UVGPFLICHT, "
        "SORT FROM LOHNARTIKEL WHERE LOHNARTIKEL_ID = 1",
        {mit});
    execSql("INSERT INTO ANSTELLUNG (MITARBEITERID, YAER, ANSTELLUNGDATUM, ABRECHNUNGSEINHEIT, LOHNEINHEIT, "
            "GRUNDLOHN, FERIENANSPRUCH) VALUES (?, '2026', CURRENT_DATE, 'Monatslohn', 4650, 0, 20)",
            {mit});
    env.db().FDAnstellungQuery->refresh();

    // "Lohnverwaltung": the overview takes the employment over into the payroll window.
    env.dialogs().modalScripts.push_back([&](QDialog* d) {
        auto* overview = qobject_cast<TLohnForm*>(d);
        EXPECT_NE(overview, nullptr);
        if (overview)
            overview->UebernehmenBitBtnClick();
        return int(QDialog::Accepted);
    });
    master.OpenBitBtnClick();
    ASSERT_TRUE(window->bound()) << env.dialogs().texts().join('|').toStdString();

    ASSERT_EQ(createPayrollMonth(window->employmentId(), *monthByCode(3), window), MonthCreation::Created)
        << env.dialogs().texts().join('|').toStdString();
    EXPECT_EQ(scalarSql("SELECT MRZ FROM ANSTELLUNG").toInt(), 1);
    // 5.3 % of 4650.00 = 246.45, deducted.
    EXPECT_EQ(Decimal::fromVariant(scalarSql("SELECT BETRAG FROM ABZUG WHERE LOHNARTIKELID = 1")),
              Decimal::parse("-246.45").value());

    // Leaving saves the working file into the year folder.
    env.dialogs().answers = {false};
    master.BeendenBitBtnClick();
    EXPECT_TRUE(QFile::exists(env.dataRoot() + "2026/MAROLIND.FDB"));
    launchers() = Launchers{};
}
