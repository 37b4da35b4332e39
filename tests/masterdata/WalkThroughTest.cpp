/*
 * Walks through a first-time master data entry from start to finish. Each modal window the
 * launchers open is driven by a script queued in env.dialogs().modalScripts, which receives the
 * dialog, clicks through it and returns Accepted. Scripts must be queued in the order their
 * windows open, and a script may queue the scripts for windows it opens itself, as the employee
 * list does. After the modal part, the test opens the employee list and the employment editor
 * directly, then checks the rows written to MANDANTTBL, MITARBEITER, ABZUGVORLAGE and ANSTELLUNG.
 * The final empty-queue check proves every queued window actually opened.
 */
#include "MasterTestUtil.h"
#include "app/Launchers.h"
#include "masterdata/Register.h"
#include "masterdata/uAnstellungMut.h"
#include "masterdata/uLohnAbzugForm.h"
#include "masterdata/uMandantForm.h"
#include "masterdata/uMitarbeiterForm.h"
#include "masterdata/uMitarbeiterMut.h"

#include <QPushButton>

using namespace lp;
using namespace lp::test;

// A clerk enters the company, two employees with their templates and one employment, using only
// the windows' controls.
TEST(MasterdataWalkThrough, CompanyEmployeesTemplatesAndEmployment) {
    TestEnv env;
    // The employment row checked at the end is expected to carry this year in YAER.
    env.state().openYear = "2026";
    registerMasterdata();
    auto& scripts = env.dialogs().modalScripts;
    // Returns the last shown message as failure text, or an empty string when none was shown, so a
    // form that fails to close reports why.
    auto fail = [&] {
        return env.dialogs().messages.empty() ? std::string() : env.dialogs().last().toStdString();
    };

    scripts.push_back([&](QDialog* dlg) {
        auto* f = static_cast<TMandantForm*>(dlg);
        const std::vector<std::pair<const char*, QString>> values = {
            {"FirmenNameDBEdit", "Gärtnerei Blum GmbH"},
            {"FirmenZusatzDBEdit", "Garten & Landschaft"},
            {"Name1DBEdit", "Rosa Blum"},
            {"StrasseDBEdit", "Rosenweg"},
            {"StrasseNrDBEdit", "4"},
            {"PLZDBEdit", "3005"},
            {"Telefon1DBEdit", "031 111 22 33"},
            {"Mobil1DBEdit", "079 111 22 33"},
            {"EMail1DBEdit", "info@blum.ch"},
            {"BankNameDBEdit", "Berner KB"},
            {"IBANDBEdit", "CH93 0076 2011 6238 5295 7"},
            {"SWIFTDBEdit", "KBBECH22XXX"},
            {"BuchHaltungDBEdit", "Rosa Blum"},
            {"EMailBuchHaltDBEdit", "lohn@blum.ch"}};
        // PLZ is left right after it is typed; no town is typed, so the ORT checked after the
        // launcher comes from that step.
        for (const auto& [name, value] : values) {
            typeInto(f, name, value);
            if (QString(name) == "PLZDBEdit")
                leave(f->PLZDBEdit);
        }
        f->SaveBitBtn->click();
        EXPECT_TRUE(f->isClosed()) << fail();
        return int(QDialog::Accepted);
    });
    launchers().openCompany();
    // ORT comes from the postcode, and NAMEZAHLPFLICHT holds one of the typed names; neither
    // column is typed directly.
    EXPECT_EQ(scalarSql("SELECT ORT || '/' || NAMEZAHLPFLICHT FROM MANDANTTBL").toString(), "Bern/Rosa Blum");

    // Opened from the launcher, the article form hides OK; the four rates are saved, and then the
    // form is closed explicitly.
    scripts.push_back([&](QDialog* dlg) {
        auto* f = static_cast<TLohnAbzugForm*>(dlg);
        EXPECT_TRUE(f->OKBitBtn->isHidden());
        typeInto(f, "NBUVFrauDBEdit", "1.45");
        typeInto(f, "KTGFrauDBEdit", "0.9");
        typeInto(f, "NBUVMannDBEdit", "1.35");
        typeInto(f, "KTGMannDBEdit", "0.8");
        f->SaveBitBtn->click();
        f->closeForm();
        EXPECT_TRUE(f->isClosed()) << fail();
        return int(QDialog::Accepted);
    });
    launchers().openWageArticles();

    // Builds one script per employee. anschrift and name are copied into the inner lambda because
    // it runs after employee() has returned, while scripts and fail are captured by reference
    // since they live until the test ends.
    auto employee = [&](const QString& anschrift, const QString& name) {
        return [&scripts, &fail, anschrift, name](QDialog* dlg) {
            auto* d = static_cast<TMitarbeiterMut*>(dlg);
            typeInto(d, "AHVDBEdit", "756.9217.0769.85");
            typeInto(d, "AnschriftDBComboBox", anschrift);
            typeInto(d, "Name1DBEdit", name);
            typeInto(d, "StrasseDBEdit", "Lindenstrasse");
            typeInto(d, "StrasseNrDBEdit", "9");
            typeInto(d, "PLZDBEdit", "3005");
            // Leaving PLZ and then Ort fills the town, which shows up in MITBEZEICHNUNG checked at
            // the end.
            leave(d->PLZDBEdit);
            leave(d->OrtDBEdit);
            typeInto(d, "ArbZeitDBComboBox", "Vollzeit");
            typeInto(d, "EingestelltDBEdit", "Gärtner/in");
            typeInto(d, "EintrittDBEdit", "01.02.2024");
            typeInto(d, "IbanDBEdit", "CH56 0483 5012 3456 7800 9");
            d->SaveBitBtn->click();
            EXPECT_TRUE(d->isClosed()) << fail();
            return int(QDialog::Accepted);
        };
    };
    // The employee list queues the script for each window just before clicking the button that
    // opens it: NeuBitBtn opens the employee editor and AddVorlageBitBtn the article form.
    scripts.push_back([&](QDialog* dlg) {
        auto* list = static_cast<TMitarbeiterForm*>(dlg);
        scripts.push_back(employee("Frau", "Lena Moos"));
        list->NeuBitBtn->click();
        list->StandardBitBtn->click();
        scripts.push_back([&](QDialog* inner) {
            auto* articles = static_cast<TLohnAbzugForm*>(inner);
            EXPECT_FALSE(articles->OKBitBtn->isHidden());
            articles->AbzugArtikelGrid->selectRow(13); // article 14, sickness allowance
            articles->OKBitBtn->click();
            EXPECT_TRUE(articles->isClosed()) << fail();
            return int(QDialog::Accepted);
        });
        list->AddVorlageBitBtn->click();
        EXPECT_EQ(list->pVorlageCount->text(), "    In der Datenbank befinden sich nun 5 Datensätze.");
        scripts.push_back(employee("Herr", "Jon Moos"));
        list->NeuBitBtn->click();
        list->StandardBitBtn->click();
        EXPECT_EQ(list->pDBCount->text(), "    Erfasst 2 Mitarbeiter");
        // Key code 27 closes the list.
        list->FormKeyDown(27);
        EXPECT_TRUE(list->isClosed());
        return int(QDialog::Accepted);
    });
    launchers().openEmployees();

    // Opened directly rather than through a script; selecting row 0 and firing the cell click
    // makes the first employee current.
    TMitarbeiterForm list(nullptr, true);
    list.ArbeiterGrid->selectRow(0);
    list.ArbeiterGridCellClick();
    EXPECT_EQ(list.pVorlageCount->text(), "    In der Datenbank befinden sich nun 5 Datensätze.");
    // The employment button closes the list, and the editor constructed next shows the selected
    // employee.
    list.AnstellungBitBtn->click();
    EXPECT_TRUE(list.isClosed()) << fail();
    TLohnFormMut job;
    EXPECT_EQ(job.Name1DBText->text(), "Lena Moos");
    typeInto(&job, "LohnDBComboBox", "Monatslohn");
    typeInto(&job, "LohnEinheitDBEdit", "5200");
    typeInto(&job, "StundenTagDBEdit", "8.4");
    typeInto(&job, "FerienDBEdit", "25");
    job.SaveBitBtn->click();
    EXPECT_TRUE(job.isClosed()) << fail();

    EXPECT_EQ(countRows("MANDANTTBL"), 1);
    EXPECT_EQ(countRows("MITARBEITER"), 2);
    EXPECT_EQ(countRows("ABZUGVORLAGE"), 9);
    const QVariant lena = scalarSql("SELECT MITARBEITER_ID FROM MITARBEITER WHERE MITNAME1 = 'Lena Moos'");
    const QVariant jon = scalarSql("SELECT MITARBEITER_ID FROM MITARBEITER WHERE MITNAME1 = 'Jon Moos'");
    auto rate = [](const QVariant& emp, int article) {
        return Decimal::fromVariant(
                   scalarSql("SELECT PROZENT FROM ABZUGVORLAGE WHERE MITARBEITERID = ? AND LOHNARTIKELID = ?",
                             {emp, article}))
            .toString();
    };
    // Rates come from the SOZIAL values typed into the article form, chosen by salutation: article
    // 3 takes the NBUV value and article 14 the KTG value.
    EXPECT_EQ(rate(lena, 3), "1.45");
    EXPECT_EQ(rate(lena, 14), "0.9");
    EXPECT_EQ(rate(jon, 3), "1.35");
    EXPECT_EQ(scalarSql("SELECT MITBEZEICHNUNG FROM MITARBEITER WHERE MITARBEITER_ID = ?", {lena}).toString(),
              "Lena Moos - Bern");
    // Exactly one ANSTELLUNG row is read; it belongs to the selected employee and carries the open
    // year set at the start.
    QSqlQuery q = execSql("SELECT MITARBEITERID, YAER, ABRECHNUNGSEINHEIT, LOHNEINHEIT, FERIENANSPRUCH FROM "
                          "ANSTELLUNG");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0), lena);
    EXPECT_EQ(q.value(1).toString(), "2026");
    EXPECT_EQ(q.value(2).toString(), "Monatslohn");
    EXPECT_EQ(Decimal::fromVariant(q.value(3)), Decimal(5200));
    EXPECT_EQ(Decimal::fromVariant(q.value(4)), Decimal(25));
    EXPECT_TRUE(env.dialogs().modalScripts.empty());
}
