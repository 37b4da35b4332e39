/*
 * Drives the payroll program's main window through its start sequence: creating a year, preparing
 * its database, logging in and starting, plus the guard that each button keeps before and after
 * the start. TestEnv supplies a temporary data root, a database connection and a record of shown
 * dialogs whose answers, folders and modal runs can be scripted. launchers() holds global hooks
 * for opening other windows, and the tests reset it around any change. Several tests follow the
 * working database file and the per-year copies: preparing a year brings its saved copy into the
 * working file, and closing or the nightly shutdown copies the working file back only into the
 * year prepared in this session. Further tests cover the settings and help windows, the
 * single-instance lock and the --init-database command run as a separate process.
 */
#include "TestEnv.h"
#include "TestFiles.h"
#include "app/Launchers.h"
#include "app/Program.h"
#include "app/uBasicForm.h"
#include "app/uHelpForm.h"
#include "app/uInternForm.h"
#include "app/uMasterForm.h"
#include "db/DatabaseSetup.h"
#include "db/YearList.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace lp;

namespace {

using test::readFile;
using test::writeFile;
// The exact texts the guarded handlers must show: the first for functions that need a started
// program, the second for functions allowed only before the start.
const QString kStarted = QStringLiteral("Bitte zuerst Lohn-Programm starten!");
const QString kNotStarted =
    QStringLiteral("Diese Funktion ist nur vor \"Programm Starten\" möglich: bitte das Programm verlassen, "
                   "wieder öffnen und sie vor der Anmeldung wählen.");
} // namespace

// With pJahr empty, every handler in the first list refuses with the "start first" message. Once
// pJahr holds a year, the handlers treat the program as started, so backup, restore and refresh
// refuse instead, and none of their launchers may run.
TEST(MasterForm, LaunchersRefuseByStartState) {
    test::TestEnv env(false);
    // Resets the global hooks so a hook left by another test cannot be called here. They are reset
    // again at the end.
    launchers() = Launchers{};
    TMasterForm form;
    using Handler = void (TMasterForm::*)();
    const std::vector<Handler> needStarted{
        &TMasterForm::FirmaBitBtnClick,       &TMasterForm::BasicBitBtnClick,
        &TMasterForm::MitarbeiterBitBtnClick, &TMasterForm::LohnAbzugBitBtnClick,
        &TMasterForm::ZeitBitBtnClick,        &TMasterForm::OpenBitBtnClick,
        &TMasterForm::AuswBitBtnClick,        &TMasterForm::BankBitBtnClick};
    const std::vector<Handler> needNotStarted{
        &TMasterForm::BackupBitBtnClick, &TMasterForm::RestoreBitBtnClick, &TMasterForm::RefreshBitBtnClick};
    for (Handler h : needStarted) {
        env.dialogs().clear();
        (form.*h)();
        EXPECT_EQ(env.dialogs().texts(), QStringList{kStarted});
    }
    form.pJahr->setText("2026");
    int opened = 0;
    // Each hook counts a launch, so any refused handler that still opened its window would lift
    // the count above zero.
    launchers().openBackup = [&](const QString&) { ++opened; };
    launchers().openRestore = [&] { ++opened; };
    launchers().softwareUpdate = [&] { ++opened; };
    for (Handler h : needNotStarted) {
        env.dialogs().clear();
        (form.*h)();
        EXPECT_EQ(env.dialogs().texts(), QStringList{kNotStarted});
    }
    EXPECT_EQ(opened, 0);
    launchers() = Launchers{};
}

// The employee row is loaded first and the table the employee window needs is dropped afterwards,
// so the handler fails mid-way. The error must reach the user as exactly one dialog that names the
// table but not the SQL text, and the main window must keep answering afterwards.
TEST(MasterForm, FailingHandlerShowsItsReasonAndTheWindowKeepsWorking) {
    test::TestEnv env;
    launchers() = Launchers{};
    execSql("INSERT INTO MITARBEITER (MITNAME1) VALUES ('Muster')");
    TMasterForm form;
    form.pJahr->setText("2026");
    env.db().FDMitarbeiterQuery->refresh();
    ASSERT_EQ(env.db().FDMitarbeiterQuery->recordCount(), 1);
    execSql("DROP TABLE ABZUGVORLAGE"); // the employee's templates can no longer be read
    env.dialogs().clear();
    form.MitarbeiterBitBtn->click();
    ASSERT_EQ(env.dialogs().messages.size(), 1u);
    EXPECT_TRUE(env.dialogs().last().contains("ABZUGVORLAGE")) << env.dialogs().last().toStdString();
    EXPECT_FALSE(env.dialogs().last().contains("SELECT")); // the reason, not the SQL text
    env.dialogs().clear();
    form.BackupBitBtn->click(); // still answers
    EXPECT_EQ(env.dialogs().texts(), QStringList{kNotStarted});
}

// With no year recorded, starting refuses and the window stays on the years page. The help text's
// steps are read from lines beginning with a digit, keeping the part before the first dot, so "3.
// ..." gives 3. The list must be exactly 1 to 4.
TEST(MasterForm, StartsEmptyAndRefusesWithoutYear) {
    test::TestEnv env(false);
    TMasterForm form;
    EXPECT_EQ(form.Years->GJahrDataSet->recordCount(), 0);
    EXPECT_EQ(form.windowTitle(), "Tavo-Software Lohnprogramm 260.5000");
    form.VorStartBitBtnClick();
    EXPECT_EQ(env.dialogs().last(), "Bitte zuerst neues Abrechnungsjahr anlegen!");
    EXPECT_EQ(form.startPages->currentWidget(), form.yearsPage);
    EXPECT_FALSE(form.EditUserBitBtn->isHidden());
    // The first steps are numbered 1, 2, 3, ... without a gap.
    QList<int> numbers;
    for (const QString& line : form.HelpStartMemo->toPlainText().split('\n'))
        if (!line.isEmpty() && line[0].isDigit())
            numbers << line.section('.', 0, 0).toInt();
    EXPECT_EQ(numbers, (QList<int>{1, 2, 3, 4}));
}

// A year listed in Jahr.txt is enough for the start to create and connect the database without any
// dialog, fill the 21 pay articles and move on to the login page.
TEST(MasterForm, LosGehtsPreparesYearAndOpensDatabase) {
    test::TestEnv env(false);
    writeFile(env.dataRoot() + "Jahr.txt", "2026\n");
    TMasterForm form;
    form.VorStartBitBtnClick();
    // If a dialog did appear, its text is printed with the failure.
    EXPECT_TRUE(env.dialogs().messages.empty()) << env.dialogs().last().toStdString();
    EXPECT_TRUE(env.db().connected());
    EXPECT_EQ(env.db().FDLohnArtikelQuery->recordCount(), 21);
    EXPECT_EQ(form.startPages->currentWidget(), form.loginPage);
}

// The client library is looked up only at a path that does not exist, so creating the database
// fails. The failure is reported and no database file is left behind.
TEST(MasterForm, MissingClientLibraryRefuses) {
    test::TestEnv env(false);
    env.config().setValue("FirebirdClientCandidates", "/nonexistent/libfbclient.so.2");
    writeFile(env.dataRoot() + "Jahr.txt", "2026\n");
    TMasterForm form;
    form.VorStartBitBtnClick();
    EXPECT_EQ(env.dialogs().last(), "Datenbank anlegen ist fehlgeschlagen!");
    EXPECT_FALSE(QFile::exists(env.dataRoot() + "MAROLIND.FDB"));
}

// The year's saved copy holds one employee, and the working file then loses that row. Preparing
// the year must replace the working file with the saved copy, which brings the row back, and
// remember the copy's path in sFirebirdDBSave as the target for saving back.
TEST(MasterForm, YearWithSavedCopyReplacesWorkingFile) {
    test::TestEnv env; // working file of the previous year
    execSql("INSERT INTO MITARBEITER (MITNAME1) VALUES ('Vorjahr')");
    // The connection is closed before copying, so the copy on disk is complete.
    env.db().disconnect();
    QDir().mkpath(env.dataRoot() + "2025");
    QFile::copy(env.dataRoot() + "MAROLIND.FDB", env.dataRoot() + "2025/MAROLIND.FDB");
    // Working file moves on with other data; preparing 2025 brings back its saved copy.
    TDatenbank d(&env.db());
    d.bringUp();
    execSql("DELETE FROM MITARBEITER");
    env.db().disconnect();
    writeFile(env.dataRoot() + "Jahr.txt", "2025\n");
    TMasterForm form;
    form.VorStartBitBtnClick();
    EXPECT_EQ(scalarSql("SELECT MITNAME1 FROM MITARBEITER").toString(), "Vorjahr");
    EXPECT_EQ(form.sFirebirdDBSave, env.dataRoot() + "2025/MAROLIND.FDB");
}

// Two year folders exist, and neither has a saved copy. A form that closes without preparing a
// year must copy nothing, even with a year selected. A form that prepares 2026 writes the session
// marker. After the selection moves to 2025 and the form closes, the copy goes to 2026 only: it
// matches the working file byte for byte, no .tmp file remains, the marker is removed, and the
// copy is not readable by group or others.
TEST(MasterForm, CopyBackGoesOnlyToTheYearPreparedInThisSession) {
    test::TestEnv env; // the working file holds 2026's data
    execSql("INSERT INTO MITARBEITER (MITNAME1) VALUES ('Daten 2026')");
    env.db().disconnect();
    writeFile(env.dataRoot() + "Jahr.txt", "2025\n2026\n");
    QDir().mkpath(env.dataRoot() + "2025");
    QDir().mkpath(env.dataRoot() + "2026");
    {
        TMasterForm form; // 2025 selected, nothing prepared
        // With no year prepared, saveWorkingFile reports false and writes no copy.
        EXPECT_FALSE(form.saveWorkingFile());
        form.close();
    }
    EXPECT_FALSE(QFile::exists(env.dataRoot() + "2025/MAROLIND.FDB"));
    EXPECT_FALSE(QFile::exists(env.dataRoot() + "2026/MAROLIND.FDB"));
    {
        TMasterForm form;
        ASSERT_TRUE(form.Years->GJahrDataSet->locate("Jahr", "2026"));
        form.VorStartBitBtnClick();
        ASSERT_EQ(form.preparedYear(), "2026") << env.dialogs().last().toStdString();
        EXPECT_EQ(readFile(env.dataRoot() + "Sitzung.txt"), "2026\n");
        form.Years->GJahrDataSet->first(); // the selection moves to 2025; the working file still holds 2026
        form.close();
        EXPECT_FALSE(env.db().connected()); // closed first so the file is complete
    }
    EXPECT_FALSE(QFile::exists(env.dataRoot() + "2025/MAROLIND.FDB"));
    EXPECT_EQ(readFile(env.dataRoot() + "2026/MAROLIND.FDB"), readFile(env.dataRoot() + "MAROLIND.FDB"));
    EXPECT_FALSE(QFile::exists(env.dataRoot() + "2026/MAROLIND.FDB.tmp"));
    EXPECT_FALSE(QFile::exists(env.dataRoot() + "Sitzung.txt"));
    QFile saved(env.dataRoot() + "2026/MAROLIND.FDB");
    // Masking with the group and other read bits must leave no bit set.
    EXPECT_EQ(saved.permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
}

// The working file holds the work of a 2026 session that left its marker. Preparing 2025 first
// saves that work into 2026's folder, which the final counts bear out. Preparing 2026 later saves
// 2025's work into 2025's folder before copying 2026 in, so the working file has 2026's row but
// not 2025's.
TEST(MasterForm, PreparingAnotherYearFirstSavesTheOpenOne) {
    test::TestEnv env;
    env.db().disconnect();
    writeFile(env.dataRoot() + "Jahr.txt", "2025\n2026\n");
    QDir().mkpath(env.dataRoot() + "2025");
    QDir().mkpath(env.dataRoot() + "2026");
    TMasterForm form;
    // A session of 2026 that ended without closing left its marker and its work in the working file.
    env.createDatabase();
    execSql("INSERT INTO MITARBEITER (MITNAME1) VALUES ('Arbeit 2026')");
    env.db().disconnect();
    writeFile(env.dataRoot() + "Sitzung.txt", "2026\n");

    form.VorStartBitBtnClick(); // 2025 is selected
    ASSERT_EQ(form.preparedYear(), "2025") << env.dialogs().last().toStdString();
    execSql("INSERT INTO MITARBEITER (MITNAME1) VALUES ('Arbeit 2025')");
    ASSERT_TRUE(form.Years->GJahrDataSet->locate("Jahr", "2026"));
    form.VorStartBitBtnClick(); // saves 2025's work before 2026 is copied in
    ASSERT_EQ(form.preparedYear(), "2026");
    // The working file now holds 2026's saved data, which includes the work of the broken session.
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM MITARBEITER WHERE MITNAME1 = 'Arbeit 2026'").toInt(), 1);
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM MITARBEITER WHERE MITNAME1 = 'Arbeit 2025'").toInt(), 0);
    form.close();
    // The saved 2025 copy is opened on its own named connection, apart from the default one, and
    // closed again so the file is not left in use.
    const QString conn = "yearcheck";
    openConnection(
        conn, {"DataBase=" + env.dataRoot() + "2025/MAROLIND.FDB", "User_Name=SYSDBA", "Password=masterke"});
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM MITARBEITER WHERE MITNAME1 = 'Arbeit 2025'", {}, conn).toInt(),
              1);
    closeConnection(conn);
}

// With no year listed there is no prepared year, so closing leaves the year folder empty.
TEST(MasterForm, ClosingWithoutYearsCopiesNothing) {
    test::TestEnv env;
    QDir().mkpath(env.dataRoot() + "2026");
    {
        TMasterForm form;
        form.close();
    }
    EXPECT_FALSE(QFile::exists(env.dataRoot() + "2026/MAROLIND.FDB"));
}

// Each case builds a fresh environment with a prepared year, then injects the clock and the
// terminate hook. The expected results set the window from 1:30:00 inclusive to 1:45:00 exclusive:
// 1:29:59 and 1:45:00 keep running, while 1:30:00 and 1:44:59 end. 13:30 shows the afternoon does
// not count. Ending saves the year's copy and shows no dialog.
TEST(MasterForm, NightlyShutdownWindow) {
    struct Case {
        QTime time;
        bool ends;
    };
    const std::vector<Case> cases{{QTime(1, 29, 59), false},
                                  {QTime(1, 30, 0), true},
                                  {QTime(1, 44, 59), true},
                                  {QTime(1, 45, 0), false},
                                  {QTime(13, 30, 0), false}};
    for (const Case& c : cases) {
        test::TestEnv env;
        writeFile(env.dataRoot() + "Jahr.txt", "2026\n");
        QDir().mkpath(env.dataRoot() + "2026");
        TMasterForm form;
        form.VorStartBitBtnClick();
        env.dialogs().clear();
        bool ended = false;
        // Injected clock and terminate let the test choose the time and observe the end without
        // the process exiting.
        form.clock = [&] { return c.time; };
        form.terminate = [&] { ended = true; };
        form.checkNightlyShutdown();
        EXPECT_EQ(ended, c.ends) << c.time.toString().toStdString();
        EXPECT_EQ(QFile::exists(env.dataRoot() + "2026/MAROLIND.FDB"), c.ends);
        EXPECT_TRUE(env.dialogs().messages.empty());
    }
}

// Exit first asks whether to make a backup. The scripted yes answer opens the backup window
// through its hook with the folder named on the first line of Backup.rtf. The year's copy is
// written as well.
TEST(MasterForm, ExitSavesAndOffersBackup) {
    test::TestEnv env;
    writeFile(env.dataRoot() + "Jahr.txt", "2026\n");
    writeFile(env.dataRoot() + "Backup.rtf", "/media/usb\n");
    QDir().mkpath(env.dataRoot() + "2026");
    QString backupFolder;
    launchers().openBackup = [&](const QString& f) { backupFolder = f; };
    TMasterForm form;
    form.VorStartBitBtnClick();
    env.dialogs().clear();
    env.dialogs().answers = {true};
    form.BeendenBitBtnClick();
    EXPECT_EQ(env.dialogs().texts().value(0),
              "Datensicherung durchführen, auf lokales Verzeichnis oder externe Festplatte?");
    EXPECT_EQ(backupFolder, "/media/usb");
    EXPECT_TRUE(QFile::exists(env.dataRoot() + "2026/MAROLIND.FDB"));
    launchers() = Launchers{};
}

// Creating the internal form writes the default format "0.000" to KommaStellen.rtf. An empty
// choice is refused. A new value is saved to the file, but the state keeps the old one until the
// internal form is created again.
TEST(Settings, PercentFormatAndPdfFolder) {
    test::TestEnv env;
    InternFormCreate(env.dataRoot(), "260.5000", env.state());
    EXPECT_EQ(readFile(env.dataRoot() + "KommaStellen.rtf").trimmed(), "0.000");
    TBasicForm form;
    form.KommaComboBox->setCurrentText("");
    form.MengeBitBtnClick();
    EXPECT_EQ(env.dialogs().last(), "Ohne Nachkomma-Stellen kann nicht gespeichert werden!");
    form.KommaComboBox->setCurrentText("0.0000");
    form.MengeBitBtnClick();
    EXPECT_EQ(env.dialogs().last(),
              "Komma-Stellen gespeichert! Diese Änderungen werden beim nächsten Start wirksam!");
    EXPECT_EQ(env.state().kommaFormat, "0.000"); // takes effect at the next start
    InternFormCreate(env.dataRoot(), "260.5000", env.state());
    EXPECT_EQ(env.state().kommaFormat, "0.0000");

    // A file that cannot be written is reported, never confirmed as saved.
    QFile::remove(env.dataRoot() + "KommaStellen.rtf");
    // A directory with content now sits where the file should be, so writing it must fail, and the
    // user gets exactly one error dialog and no confirmation.
    QDir().mkpath(env.dataRoot() + "KommaStellen.rtf/blocker");
    env.dialogs().clear();
    form.MengeBitBtnClick();
    ASSERT_EQ(env.dialogs().messages.size(), 1u);
    EXPECT_EQ(env.dialogs().messages[0].kind, test::Message::Error);
    EXPECT_TRUE(env.dialogs().last().startsWith("Die Komma-Stellen können nicht gespeichert werden"));

    // The scripted folder answers the folder dialog; the chosen path fills pDir and is then stored
    // in APPSETTINGS.
    env.dialogs().folders = {"/srv/pdf"};
    form.ExplorerBitBtnClick();
    EXPECT_EQ(form.pDir->text(), "/srv/pdf");
    form.PathSaveBitBtnClick();
    EXPECT_EQ(scalarSql("SELECT DATEIPATH FROM APPSETTINGS").toString(), "/srv/pdf");

    form.ProgrammIntern1Click(); // no main window started
    EXPECT_EQ(env.dialogs().last(), kStarted);
}

// Only the first line of the version file is replaced with the program version; the lines after it
// stay.
TEST(Settings, VersionFileGetsProgramVersion) {
    test::TestEnv env(false);
    writeFile(env.dataRoot() + "Lohn_Version.txt", "100.0\nrest\n");
    InternFormCreate(env.dataRoot(), "260.5000", env.state());
    EXPECT_EQ(readFile(env.dataRoot() + "Lohn_Version.txt"), "260.5000\nrest\n");
}

TEST(HelpForm, RendersRtfWithFormattingAndEscapes) {
    const QString html = rtfToHtml("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}"
                                   "\\f0 {\\b Fett} und {\\i kursiv}\\par Gr\\'fc\\'dfe \\u8364?uro}");
    EXPECT_TRUE(html.contains("<b>Fett</b>"));
    EXPECT_TRUE(html.contains("<i>kursiv</i>"));
    EXPECT_TRUE(html.contains("Grüße €uro"));
    EXPECT_FALSE(html.contains("Arial"));
    EXPECT_TRUE(html.contains("</p><p>"));
}

// showHelp opens the named file from the program folder and returns the window showing it.
TEST(HelpForm, ShowsProgramFolderFile) {
    test::TestEnv env(false);
    THelpForm* h = showHelp("AGB.rtf");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->windowTitle(), "Hilfe für Tavo - Lohnprogramm");
    EXPECT_TRUE(h->RichEdit1->toPlainText().contains("Lohnprogramm"));
    h->close();
}

// The lock lives in the given folder. A second instance there is refused with the "already
// running" text while the first one holds the lock. A directory in place of the lock file is
// refused with a message naming the file, not one claiming another copy runs.
TEST(Program, SecondInstanceIsRefusedAndAnUnusableLockIsNamed) {
    QTemporaryDir dir;
    SingleInstance first(dir.path() + '/');
    ASSERT_TRUE(first.acquired());
    SingleInstance second(dir.path() + '/');
    EXPECT_FALSE(second.acquired());
    EXPECT_EQ(second.refusal(), "Tavo - Lohn läuft schon!");

    QTemporaryDir broken;
    QDir().mkpath(broken.path() + "/.Marolind.lock"); // cannot be opened as a file
    SingleInstance third(broken.path() + '/');
    EXPECT_FALSE(third.acquired());
    EXPECT_TRUE(third.refusal().contains(".Marolind.lock")) << third.refusal().toStdString();
    EXPECT_FALSE(third.refusal().contains("läuft schon"));
}

// Runs the built program on an empty data root. The output must list the pay articles with 21 rows
// and the postcode table with 4073, in exactly 24 lines. A second run on the existing file must
// also succeed.
TEST(Program, InitDatabaseCommand) {
    QTemporaryDir dir;
    QProcess p;
    p.start(QStringLiteral(LP_BINARY),
            {"--data-root", dir.path(), "--program-dir", QStringLiteral(LP_PROGRAM_DIR), "--init-database"});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(out.contains("LOHNARTIKEL 21\n"));
    EXPECT_TRUE(out.contains("ORTTBL 4073\n"));
    EXPECT_EQ(out.count('\n'), 24);

    // Second run connects and upgrades the existing database; a damaged file fails clearly.
    p.start(QStringLiteral(LP_BINARY),
            {"--data-root", dir.path(), "--program-dir", QStringLiteral(LP_PROGRAM_DIR), "--init-database"});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0);

    // Table names come from the file and are quoted as identifiers.
    openConnection("odd",
                   {"DataBase=" + dir.path() + "/MAROLIND.FDB", "User_Name=SYSDBA", "Password=masterke"});
    // The doubled quote inside the identifier makes the table name ODD "T. The program must quote
    // it again to count its rows, so it is listed as ODD "T with 0 rows.
    execSql("CREATE TABLE \"ODD \"\"T\" (X INTEGER)", {}, "odd");
    closeConnection("odd");
    p.start(QStringLiteral(LP_BINARY),
            {"--data-root", dir.path(), "--program-dir", QStringLiteral(LP_PROGRAM_DIR), "--init-database"});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains("ODD \"T 0\n"));

    // The file is replaced with bytes that are not a database. The run must fail, name the file on
    // stderr and leave the bytes untouched.
    writeFile(dir.path() + "/MAROLIND.FDB", "garbage");
    p.start(QStringLiteral(LP_BINARY),
            {"--data-root", dir.path(), "--program-dir", QStringLiteral(LP_PROGRAM_DIR), "--init-database"});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_NE(p.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains("MAROLIND.FDB"));
    EXPECT_EQ(readFile(dir.path() + "/MAROLIND.FDB"), "garbage");
}

// Walks the whole start in one window. Neu creates the year and its two folders. The start
// connects and appends the company row, and login with a wrong password keeps the start button
// disabled. The configured initial password enables it, and starting records the year in pJahr,
// the state and Jahr.txt, hides the master panel and opens the employment query.
TEST(MasterForm, WalkFromYearToStartedPayroll) {
    test::TestEnv env(false);
    launchers() = Launchers{};
    TMasterForm form;
    // "Neu": the year dialog is answered by typing 2026 and saving.
    env.dialogs().modalScripts.push_back([](QDialog* d) {
        auto* combo = d->findChild<QComboBox*>("BuchJahrDBComboBox");
        combo->setCurrentText("2026");
        // The button is clicked by name through the meta-object system. On the same thread with
        // the default connection type, the call runs before the script returns.
        QMetaObject::invokeMethod(d->findChild<QPushButton*>("SaveBitBtn"), "click");
        return int(QDialog::Accepted);
    });
    form.NeuBitBtnClick();
    ASSERT_EQ(form.Years->GJahrDataSet->recordCount(), 1);
    EXPECT_TRUE(QDir(env.dataRoot() + "2026").exists());
    EXPECT_TRUE(QDir(env.dataRoot() + "Data_2026").exists());

    form.VorStartBitBtnClick();
    EXPECT_EQ(form.startPages->currentWidget(), form.loginPage);
    EXPECT_EQ(form.edUser->text(), "Admin");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM MANDANTTBL").toInt(), 1); // company row appended

    form.edPassword->setText("falsch");
    form.AnmeldenBitBtnClick();
    EXPECT_EQ(env.dialogs().last(),
              "Die Anmeldung kann auf Grund eines falschen Passwortes nicht abgeschlossen werden!");
    EXPECT_FALSE(form.PWBitBtn->isEnabled());
    form.edPassword->setText(env.config().value("InitialPassword"));
    form.AnmeldenBitBtnClick();
    EXPECT_TRUE(form.PWBitBtn->isEnabled());

    form.PWBitBtnClick();
    EXPECT_TRUE(form.started());
    EXPECT_EQ(form.pJahr->text(), "2026");
    EXPECT_EQ(env.state().openYear, "2026");
    EXPECT_TRUE(form.pMaster->isHidden());
    EXPECT_EQ(readFile(env.dataRoot() + "Jahr.txt").trimmed(), "2026");
    EXPECT_TRUE(env.db().FDAnstellungQuery->isActive());
}

// Every shipped file that really starts with an RTF header must render with no backslash or brace
// left over and more than 200 characters of text. At least five must be checked, so an empty or
// renamed folder cannot pass.
TEST(HelpForm, EveryShippedHelpTextRendersWithoutRtfResidue) {
    const QDir dir(QStringLiteral(LP_SOURCE_DIR) + "/resources");
    int checked = 0;
    for (const QString& name : dir.entryList({"*.rtf"}, QDir::Files)) {
        const QByteArray raw = readFile(dir.filePath(name));
        if (!raw.startsWith("{\\rtf"))
            continue; // the postcode list is plain text under this name
        QTextDocument doc;
        doc.setHtml(rtfToHtml(raw));
        const QString text = doc.toPlainText();
        EXPECT_FALSE(text.contains('\\')) << name.toStdString();
        EXPECT_FALSE(text.contains('{')) << name.toStdString();
        EXPECT_GT(text.size(), 200) << name.toStdString();
        ++checked;
    }
    EXPECT_GE(checked, 5);
}
