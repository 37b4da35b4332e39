// The maintenance functions reached as main() wires them: backup from the toolbar while a year is
// prepared, release of a closed month from the payroll overview, the contact panel in the main
// window, and a restore that ends the program.
#include "Walk.h"
#include "app/uMasterForm.h"
#include "db/DatabaseSetup.h"
#include "documents/Register.h"
#include "maintenance/QuietDatabase.h"
#include "maintenance/Register.h"
#include "maintenance/uBackupForm.h"
#include "maintenance/uMonatFreigabeForm.h"
#include "maintenance/uRestoreForm.h"
#include "masterdata/Register.h"
#include "payroll/Register.h"
#include "payroll/uLohnForm.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lp;

namespace {
// Written only by the end-program hook that each test installs, so a test sees the exit code a
// restore asks for instead of the test binary ending; -1 means no end was requested.
int g_end = -1;
} // namespace

TEST(MaintenanceWalk, BackupReleaseAndRestoreThroughTheMainWindow) {
    test::TestEnv env(false);
    test::FixedNetwork offline(false);
    registerMasterdata();
    registerPayroll();
    registerDocuments();
    registerMaintenance();
    // The hook must be in place before any window can finish a restore, or the end of the program
    // would stop the whole test binary.
    setEndProgram([](int code) { g_end = code; });
    TMasterForm master;
    EXPECT_NE(master.findChild<QLineEdit*>("edName"), nullptr);
    EXPECT_NE(master.findChild<QPushButton*>("SendBitBtn"), nullptr);

    // prepareNewYear returns true only when the login page shows afterwards; on failure the last
    // dialog text is streamed out to explain why.
    ASSERT_TRUE(test::prepareNewYear(master, env, "2026")) << env.dialogs().last().toStdString();

    // "Backup" with the folder of the last backup preloaded; the prepared database stays usable.
    QTemporaryDir folder;
    {
        // The backup window preloads its folder from this file in the data root, which the script
        // below reads back through pDir.
        QFile f(env.dataRoot() + "Backup.rtf");
        f.open(QIODevice::WriteOnly);
        f.write(folder.path().toUtf8() + "\n");
    }
    QString shown, archive;
    // The script runs while the backup window is modal. It captures the preloaded folder and the
    // archive path before the window closes, and returns the dialog's own result.
    env.dialogs().modalScripts.push_back([&](QDialog* d) {
        auto* b = qobject_cast<TBackupForm*>(d);
        shown = b->pDir->text();
        b->SaveBitBtnClick();
        archive = b->lastArchive();
        return d->result();
    });
    master.BackupBitBtnClick();
    EXPECT_EQ(shown, folder.path());
    ASSERT_FALSE(archive.isEmpty()) << env.dialogs().last().toStdString();
    // Still connected with the company query active: the backup gives the prepared year back in a
    // usable state.
    EXPECT_TRUE(env.db().connected());
    EXPECT_TRUE(env.db().FDMandantQuery->isActive());

    // Start the payroll; a closed month is released from the overview.
    test::logIn(master, env);
    master.PWBitBtnClick();
    ASSERT_TRUE(master.started());
    // The employment is inserted with FEB at 0, so FEB reading 1 at the end shows that the
    // February release wrote it.
    execSql("INSERT INTO MITARBEITER (MITNAME1, MITANSCHRIFT, MITEINTRITT, MITRENTNER, MITFREIGRENZE) "
            "VALUES ('Keller Anna', 'Frau', '2020-01-01', 'Nein', 0)");
    execSql("INSERT INTO ANSTELLUNG (MITARBEITERID, YAER, ANSTELLUNGDATUM, ABRECHNUNGSEINHEIT, LOHNEINHEIT, "
            "GRUNDLOHN, FERIENANSPRUCH, FEB) SELECT MAX(MITARBEITER_ID), '2026', CURRENT_DATE, 'Monatslohn', "
            "4650, 0, 20, 0 FROM MITARBEITER");
    // The module's employment query reads the rows inserted by plain SQL only after this refresh.
    env.db().FDAnstellungQuery->refresh();
    env.dialogs().modalScripts.push_back([&](QDialog* d) {
        auto* overview = qobject_cast<TLohnForm*>(d);
        // The release window's script is queued from inside the overview's script, just before the
        // button opens that window, so it is the next modal script taken.
        env.dialogs().modalScripts.push_back([](QDialog* r) {
            auto* release = qobject_cast<TDatenRestoreForm*>(r);
            release->MonatComboBox->setCurrentText("FEBRUAR");
            release->StartBitBtn4Click();
            return 0;
        });
        overview->FreigabeBitBtn->click();
        return 0;
    });
    master.OpenBitBtnClick();
    // The release window's title in the list of modal titles shows that it opened modally from the
    // overview.
    EXPECT_TRUE(env.dialogs().modalTitles.contains("DatenRestoreForm"))
        << env.dialogs().modalTitles.join(',').toStdString();
    EXPECT_EQ(scalarSql("SELECT FEB FROM ANSTELLUNG").toInt(), 1);

    // Backup and restore are refused while the payroll is open.
    env.dialogs().clear();
    // The payroll is started now, so the restore is refused with a message instead of opening its
    // window.
    master.RestoreBitBtnClick();
    EXPECT_EQ(env.dialogs().last(),
              "Diese Funktion ist nur vor \"Programm Starten\" möglich: bitte das Programm verlassen, "
              "wieder öffnen und sie vor der Anmeldung wählen.");
}

TEST(MaintenanceWalk, RestoreFromTheToolbarEndsTheProgram) {
    test::TestEnv env(false);
    test::FixedNetwork offline(false);
    registerMaintenance();
    setEndProgram([](int code) { g_end = code; });
    // g_end is shared by every test in the binary, so it is reset before this test's restore can
    // set it.
    g_end = -1;
    TMasterForm master;
    {
        // A one-year list gives the backup content; deleting it after the backup makes its return
        // proof that the restore wrote files.
        QFile f(env.dataRoot() + "Jahr.txt");
        f.open(QIODevice::WriteOnly);
        f.write("2025\n");
    }
    QTemporaryDir folder;
    // DirBitBtnClick takes this queued folder instead of showing a folder chooser.
    env.dialogs().folders.push_back(folder.path());
    QString archive;
    env.dialogs().modalScripts.push_back([&](QDialog* d) {
        auto* b = qobject_cast<TBackupForm*>(d);
        b->DirBitBtnClick();
        b->SaveBitBtnClick();
        archive = b->lastArchive();
        return 0;
    });
    master.BackupBitBtnClick();
    ASSERT_FALSE(archive.isEmpty());
    QFile::remove(env.dataRoot() + "Jahr.txt");
    // The restore window's DirBitBtnClick takes the archive from this queued file answer.
    env.dialogs().openFiles.push_back(archive);
    env.dialogs().answers.push_back(true); // the restore asks before it replaces anything
    env.dialogs().modalScripts.push_back([](QDialog* d) {
        auto* r = qobject_cast<TRestoreForm*>(d);
        r->DirBitBtnClick();
        r->RestoreBitBtnClick();
        return 0;
    });
    master.RestoreBitBtnClick();
    // Code 1 is the end the restore requests after it succeeds.
    EXPECT_EQ(g_end, 1);
    EXPECT_TRUE(QFile::exists(env.dataRoot() + "Jahr.txt"));
    // Removing the hook keeps later tests in the binary from writing into g_end.
    setEndProgram(nullptr);
}
