/*
 * Main window logic: it builds the start screen, wires every button through the guard and drives
 * the sequence from choosing a payroll year to running payroll. "Los geht's" first saves another
 * year's unsaved working file, then opens the selected year through YearSession, checks the
 * database and the connection, attaches the year, opens the account store and makes sure a company
 * row and an account exist, then moves to the login page. A successful login enables "Programm
 * Starten", which opens the payroll sets, places the payroll window in the centre and writes the
 * year into pJahr. pJahr's text is the started flag that gates the handlers, and m_preparedYear
 * ties preparing a year to saving its working file on exit, on close and at the nightly shutdown.
 */
#include "app/uMasterForm.h"

#include "app/Launchers.h"
#include "app/WindowChange.h"
#include "app/YearSession.h"
#include "app/uAGBForm.h"
#include "app/uBasicForm.h"
#include "app/uBuchjahrMut.h"
#include "app/uEditUserForm.h"
#include "core/Language.h"
#include "core/PrivateFile.h"
#include "db/AccountStore.h"
#include "db/Config.h"
#include "db/Context.h"
#include "db/DatabaseAddress.h"
#include "db/DatabaseSetup.h"
#include "db/WorkingFile.h"
#include "db/YearList.h"
#include "db/uDBModule.h"
#include "widgets/DataWidgets.h"
#include "widgets/Dialogs.h"
#include "widgets/FormKit.h"
#include "widgets/Messages.h"
#include "widgets/WindowLook.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSvgWidget>
#include <QTabWidget>
#include <QTextStream>
#include <QVBoxLayout>

namespace lp {

namespace {
// Backup, restore and update replace files the running payroll holds open.
constexpr Translatable kBeforeProgramStart{
    "lp::TMasterForm",
    QT_TRANSLATE_NOOP(
        "lp::TMasterForm",
        "Diese Funktion ist nur vor \"Programm Starten\" möglich: bitte das Programm verlassen, "
        "wieder öffnen und sie vor der Anmeldung wählen.")};
} // namespace

namespace {
// The single instance MasterForm() hands out; the constructor sets it and the destructor clears
// it.
TMasterForm* g_master = nullptr;

// The empty company row the company window fills in.
bool addCompanyRow(Dataset* company) {
    // The append and post run inside applyChange, which is given the failure message and the
    // affected dataset; a false result makes both callers stop before any company window opens.
    return applyChange(kCompanyChangeFailed, {company}, [company] {
        company->append();
        company->post();
    });
}

} // namespace

// Null before the window is constructed and after it is destroyed.
TMasterForm* MasterForm() {
    return g_master;
}

// Years is built in the initialiser list and Clients is set before buildUi, because the years grid
// binds to Years->GJahrDataSet and the login page connects to Clients' status signal.
TMasterForm::TMasterForm(QWidget* parent)
    : QMainWindow(parent), Years(new YearList(DBModule() ? DBModule()->Stammverzeichnis : QString(), this)) {
    g_master = this;
    setObjectName(QStringLiteral("MasterForm"));
    FVersion = QStringLiteral("Tavo-Software Lohnprogramm ") + FVersionNr;
    Clients = ctx().clients;
    // A client store is created from the data root and the program folder only when the shared
    // context supplies none and a database module exists.
    if (!Clients && DBModule())
        Clients = new TDMClients(DBModule()->Stammverzeichnis, DBModule()->FVerzeichnis, this);
    buildUi();

    // Creation steps: timer, paths, today, year list, first-start copies.
    m_shutdownTimer.setInterval(60000);
    // The check runs once a minute, so the quarter hour from 01:30 to 01:45 gets about fifteen
    // ticks; the first tick inside it shuts down and stops the timer.
    connect(&m_shutdownTimer, &QTimer::timeout, this, &TMasterForm::checkNightlyShutdown);
    m_shutdownTimer.start();
    LocalPath = DBModule() ? DBModule()->Stammverzeichnis : QString();
    // Only a starting value: VorStartBitBtnClick replaces it with the year's database name, and in
    // server mode with the registry's "DataBase" parameter.
    sFirebirdDB = LocalPath + QStringLiteral("MAROLIND.FDB");
    CalendarView1->setSelectedDate(QDate::currentDate());
    // Read back from the calendar after selecting today, so ADate and the three numbers below
    // always describe the same day.
    ADate = CalendarView1->selectedDate();
    AYear = ADate.year();
    AMonth = ADate.month();
    ADay = ADate.day();
    Years->load();
    // Puts the grid and selectedYear() on the first listed year; with an empty list there is no
    // row, which VorStartBitBtnClick checks before doing anything else.
    Years->GJahrDataSet->first();
    startPages->setCurrentWidget(yearsPage);
    if (DBModule()) {
        for (const char* f : {"Lohn_Update.txt", "Lohn_Version.txt", "Tavo-Lohn_3.0.exe"})
            DBModule()->installProgramFile(QLatin1String(f), true);
        // The terms in the run's language keep their language folder in the data root too, so a
        // copy made in one language is never taken for the other's.
        const QString programDir = DBModule()->FVerzeichnis;
        // A relative path: a bare "AGB.rtf" when the terms sit in the program folder itself, or a
        // path such as "fr/AGB.rtf" when they sit in a language folder.
        const QString terms =
            QDir(programDir).relativeFilePath(localizedFile(programDir, QStringLiteral("AGB.rtf")));
        // A bare name needs no folder; otherwise the language folder is created under the data
        // root first, and the copy is skipped if that fails.
        if (!terms.contains(QLatin1Char('/')) || makePrivateDir(LocalPath + QFileInfo(terms).path()))
            DBModule()->installProgramFile(terms, true);
    }
    windowLook().caption = FVersion;
    setWindowTitle(FVersion);
    pVersion->setText(FVersion);
    // The default ends the event loop with exit code 0; checkNightlyShutdown calls it only when it
    // is set, so it can be replaced or emptied.
    terminate = [] { QCoreApplication::exit(0); };
}

TMasterForm::~TMasterForm() {
    // Clears the global only when it still points at this window, so another instance that
    // registered later stays reachable.
    if (g_master == this)
        g_master = nullptr;
}

void TMasterForm::buildUi() {
    setWindowTitle(QStringLiteral("Lohnprogramm"));
    auto* central = new QWidget(this);
    auto* root = new QVBoxLayout(central);
    root->setContentsMargins(6, 6, 6, 6);

    auto* toolbar = new QHBoxLayout();
    FirmaBitBtn = makeButton(QStringLiteral("FirmaBitBtn"), tr("Firma bearbeiten"), central);
    BackupBitBtn = makeButton(QStringLiteral("BackupBitBtn"), tr("Backup"), central);
    BasicBitBtn = makeButton(QStringLiteral("BasicBitBtn"), tr("Einstellungen"), central);
    RestoreBitBtn = makeButton(QStringLiteral("RestoreBitBtn"), tr("Restore"), central);
    RefreshBitBtn = makeButton(QStringLiteral("RefreshBitBtn"), tr("Software aktualisieren"), central);
    AGBBitBtn = makeButton(QStringLiteral("AGBBitBtn"), tr("AGB"), central);
    BeendenBitBtn = makeButton(QStringLiteral("BeendenBitBtn"), tr("Programm verlassen"), central);
    for (QPushButton* b : {FirmaBitBtn, BackupBitBtn, BasicBitBtn, RestoreBitBtn, RefreshBitBtn, AGBBitBtn})
        toolbar->addWidget(b);
    toolbar->addStretch();
    toolbar->addWidget(BeendenBitBtn);
    root->addLayout(toolbar);

    auto* body = new QHBoxLayout();
    pSideboard = new QFrame(central);
    pSideboard->setObjectName(QStringLiteral("pSideboard"));
    pSideboard->setFrameShape(QFrame::StyledPanel);
    pSideboard->setFixedWidth(200);
    auto* side = new QVBoxLayout(pSideboard);
    pJahr = new QLabel(pSideboard);
    pJahr->setObjectName(QStringLiteral("pJahr"));
    pJahr->setAlignment(Qt::AlignCenter);
    QFont yf = pJahr->font();
    yf.setPointSize(yf.pointSize() + 8);
    yf.setBold(true);
    pJahr->setFont(yf);
    side->addWidget(pJahr);
    auto* caption = new QLabel(tr("Lohn Arbeit"), pSideboard);
    caption->setAlignment(Qt::AlignCenter);
    caption->setStyleSheet(QStringLiteral("font-weight: bold;"));
    side->addWidget(caption);
    MitarbeiterBitBtn = makeButton(QStringLiteral("MitarbeiterBitBtn"), tr("Mitarbeiterstamm"), pSideboard);
    LohnAbzugBitBtn = makeButton(QStringLiteral("LohnAbzugBitBtn"), tr("Lohnabzüge-/Zulagen"), pSideboard);
    ZeitBitBtn = makeButton(QStringLiteral("ZeitBitBtn"), tr("Zeiterfassung"), pSideboard);
    OpenBitBtn = makeButton(QStringLiteral("OpenBitBtn"), tr("Lohnverwaltung"), pSideboard);
    OpenBitBtn->setToolTip(tr("Lohnverwaltung öffnen"));
    AuswBitBtn = makeButton(QStringLiteral("AuswBitBtn"), tr("Auswertungen"), pSideboard);
    BankBitBtn = makeButton(QStringLiteral("BankBitBtn"), tr("Bank-Aufträge"), pSideboard);
    for (QPushButton* b :
         {MitarbeiterBitBtn, LohnAbzugBitBtn, ZeitBitBtn, OpenBitBtn, AuswBitBtn, BankBitBtn})
        side->addWidget(b);
    side->addStretch();
    body->addWidget(pSideboard);

    m_centre = new QWidget(central);
    auto* centreLayout = new QVBoxLayout(m_centre);
    centreLayout->setContentsMargins(0, 0, 0, 0);
    pMaster = new QWidget(m_centre);
    pMaster->setObjectName(QStringLiteral("pMaster"));
    auto* master = new QGridLayout(pMaster);
    auto* logo = new QSvgWidget(pMaster);
    logo->setObjectName(QStringLiteral("Image1"));
    if (DBModule())
        logo->load(DBModule()->FVerzeichnis + QStringLiteral("Tavo_Master_Logo.svg"));
    logo->setFixedSize(400, 120);
    master->addWidget(logo, 0, 0);
    pVersion = new QLabel(pMaster);
    pVersion->setObjectName(QStringLiteral("pVersion"));
    master->addWidget(pVersion, 1, 0);
    HelpStartMemo = new QPlainTextEdit(pMaster);
    HelpStartMemo->setObjectName(QStringLiteral("HelpStartMemo"));
    HelpStartMemo->setReadOnly(true);
    HelpStartMemo->setPlainText(QStringList{
        tr("Erste Schritte..."), QString(), tr("1. Neues Jahr anlegen.."), QString(), tr("2. Los geht's..."),
        QString(), tr("3. Firmenangaben bearbeiten..."), QString(),
        tr("4. Programm starten. Nach dem Starten steht Ihnen "), tr("weitere Hilfe zur Verfügung... ")}
                                    .join(QLatin1Char('\n')));
    HelpStartMemo->setMaximumHeight(170);
    master->addWidget(HelpStartMemo, 2, 0);
    CalendarView1 = new QCalendarWidget(pMaster);
    CalendarView1->setObjectName(QStringLiteral("CalendarView1"));
    CalendarView1->setFirstDayOfWeek(Qt::Monday);
    // Dates are shown in the French (Switzerland) locale when the run language is French and in
    // German (Switzerland) for every other language.
    CalendarView1->setLocale(runLanguage() == Language::French
                                 ? QLocale(QLocale::French, QLocale::Switzerland)
                                 : QLocale(QLocale::German, QLocale::Switzerland));
    master->addWidget(CalendarView1, 0, 1, 2, 1);
    HelpMemo = new QPlainTextEdit(pMaster);
    HelpMemo->setObjectName(QStringLiteral("HelpMemo"));
    HelpMemo->setReadOnly(true);
    HelpMemo->setPlainText(QStringList{tr("Brauchen Sie ein Passwort oder Hilfe zu dieser Anwendung?"),
                                       tr("Senden Sie uns Ihr Anliegen, wir werden Ihre Nachricht so "
                                          "schnell wie möglich "),
                                       tr("beantworten.")}
                               .join(QLatin1Char('\n')));
    HelpMemo->setMaximumHeight(170);
    master->addWidget(HelpMemo, 2, 1);

    startPages = new QTabWidget(pMaster);
    startPages->setObjectName(QStringLiteral("PageControl1"));
    yearsPage = new QWidget();
    yearsPage->setObjectName(QStringLiteral("TabSheet1"));
    auto* t1 = new QVBoxLayout(yearsPage);
    auto* h1 = new QLabel(tr("Abrechnungsjahre"), yearsPage);
    h1->setStyleSheet(QStringLiteral("font-weight: bold;"));
    t1->addWidget(h1);
    BuchJahrGrid = new DBGrid(yearsPage);
    BuchJahrGrid->setObjectName(QStringLiteral("BuchJahrGrid"));
    BuchJahrGrid->setReadOnly(true);
    // The grid shows the year list's dataset directly, so the grid's current row is the row
    // selectedYear() reads.
    BuchJahrGrid->setDataSet(Years->GJahrDataSet);
    BuchJahrGrid->setColumns({{QStringLiteral("Jahr"), tr("Jahr"), 50, true},
                              {QStringLiteral("JahrText"), tr("Text"), 400, true}});
    t1->addWidget(BuchJahrGrid);
    auto* b1 = new QHBoxLayout();
    NeuBitBtn = makeButton(QStringLiteral("NeuBitBtn"), tr("Neu"), yearsPage);
    DeleteBitBtn = makeButton(QStringLiteral("DeleteBitBtn"), tr("Löschen"), yearsPage);
    VorStartBitBtn = makeButton(QStringLiteral("VorStartBitBtn"), tr("Los geht's"), yearsPage);
    b1->addWidget(NeuBitBtn);
    b1->addWidget(DeleteBitBtn);
    b1->addStretch();
    b1->addWidget(VorStartBitBtn);
    t1->addLayout(b1);
    startPages->addTab(yearsPage, tr("Start klar"));

    loginPage = new QWidget();
    loginPage->setObjectName(QStringLiteral("TabSheet2"));
    auto* t2 = new QGridLayout(loginPage);
    auto* h2 = new QLabel(tr("   Als Administrator anmelden"), loginPage);
    h2->setStyleSheet(QStringLiteral("font-weight: bold;"));
    t2->addWidget(h2, 0, 0, 1, 3);
    t2->addWidget(new QLabel(tr("Benutzername:"), loginPage), 1, 0);
    edUser = new QLineEdit(loginPage);
    edUser->setObjectName(QStringLiteral("edUser"));
    // Filled only by code: from Clients->userName(), from the edit-user dialog, or from a login
    // that reports a reset in force.
    edUser->setReadOnly(true);
    t2->addWidget(edUser, 1, 1);
    // Stays hidden until "Los geht's" is pressed; PWBitBtn stays disabled until a login succeeds,
    // and PWRestoreBitBtn stays hidden until a year has been fully prepared.
    EditUserBitBtn = makeButton(QStringLiteral("EditUserBitBtn"), QString(), loginPage);
    EditUserBitBtn->setText(QStringLiteral("..."));
    EditUserBitBtn->setToolTip(tr("Benuter und Passwort ändern"));
    EditUserBitBtn->setVisible(false);
    t2->addWidget(EditUserBitBtn, 1, 2);
    t2->addWidget(new QLabel(tr("Kennwort:"), loginPage), 2, 0);
    edPassword = new QLineEdit(loginPage);
    edPassword->setObjectName(QStringLiteral("edPassword"));
    edPassword->setEchoMode(QLineEdit::Password);
    t2->addWidget(edPassword, 2, 1);
    AnmeldenBitBtn = makeButton(QStringLiteral("AnmeldenBitBtn"), tr("Eingabe prüfen"), loginPage);
    PWBitBtn = makeButton(QStringLiteral("PWBitBtn"), tr("Programm Starten"), loginPage);
    PWBitBtn->setEnabled(false);
    PWRestoreBitBtn = makeButton(QStringLiteral("PWRestoreBitBtn"), tr("Passwort vergessen"), loginPage);
    PWRestoreBitBtn->setVisible(false);
    VerlassenBitBtn = makeButton(QStringLiteral("VerlassenBitBtn"), tr("Beenden"), loginPage);
    auto* b2 = new QHBoxLayout();
    for (QPushButton* b : {AnmeldenBitBtn, PWBitBtn, PWRestoreBitBtn, VerlassenBitBtn})
        b2->addWidget(b);
    t2->addLayout(b2, 3, 0, 1, 3);
    auto* sending = new QLabel(loginPage);
    sending->setObjectName(QStringLiteral("lSenden"));
    sending->hide();
    t2->addWidget(sending, 4, 0, 1, 3);
    if (Clients) {
        // The label shows only while the client store reports text; an empty status hides it
        // again.
        connect(Clients, &TDMClients::statusText, sending, [sending](const QString& text) {
            sending->setText(text);
            sending->setVisible(!text.isEmpty());
        });
    }
    t2->setRowStretch(5, 1);
    startPages->addTab(loginPage, tr("Passwort"));
    // With a contact-panel launcher the start pages take the left column and the panel the right
    // one, left empty if the launcher returns null; without it the pages span both columns.
    if (launchers().createContactPanel) {
        master->addWidget(startPages, 3, 0);
        if (QWidget* contact = launchers().createContactPanel(pMaster))
            master->addWidget(contact, 3, 1);
    } else {
        master->addWidget(startPages, 3, 0, 1, 2);
    }
    master->setRowStretch(3, 1);
    centreLayout->addWidget(pMaster);
    body->addWidget(m_centre, 1);
    root->addLayout(body, 1);
    setCentralWidget(central);
    resize(1200, 800);

    // Every handler runs through the guard: a failure becomes a message, the window keeps running.
    connect(FirmaBitBtn, &QPushButton::clicked, this, guarded([this] { FirmaBitBtnClick(); }));
    connect(BackupBitBtn, &QPushButton::clicked, this, guarded([this] { BackupBitBtnClick(); }));
    connect(BasicBitBtn, &QPushButton::clicked, this, guarded([this] { BasicBitBtnClick(); }));
    connect(RestoreBitBtn, &QPushButton::clicked, this, guarded([this] { RestoreBitBtnClick(); }));
    connect(RefreshBitBtn, &QPushButton::clicked, this, guarded([this] { RefreshBitBtnClick(); }));
    connect(AGBBitBtn, &QPushButton::clicked, this, guarded([this] { AGBBitBtnClick(); }));
    connect(BeendenBitBtn, &QPushButton::clicked, this, guarded([this] { BeendenBitBtnClick(); }));
    connect(MitarbeiterBitBtn, &QPushButton::clicked, this, guarded([this] { MitarbeiterBitBtnClick(); }));
    connect(LohnAbzugBitBtn, &QPushButton::clicked, this, guarded([this] { LohnAbzugBitBtnClick(); }));
    connect(ZeitBitBtn, &QPushButton::clicked, this, guarded([this] { ZeitBitBtnClick(); }));
    connect(OpenBitBtn, &QPushButton::clicked, this, guarded([this] { OpenBitBtnClick(); }));
    connect(AuswBitBtn, &QPushButton::clicked, this, guarded([this] { AuswBitBtnClick(); }));
    connect(BankBitBtn, &QPushButton::clicked, this, guarded([this] { BankBitBtnClick(); }));
    connect(NeuBitBtn, &QPushButton::clicked, this, guarded([this] { NeuBitBtnClick(); }));
    connect(DeleteBitBtn, &QPushButton::clicked, this, guarded([this] { DeleteBitBtnClick(); }));
    connect(VorStartBitBtn, &QPushButton::clicked, this, guarded([this] { VorStartBitBtnClick(); }));
    connect(AnmeldenBitBtn, &QPushButton::clicked, this, guarded([this] { AnmeldenBitBtnClick(); }));
    connect(PWBitBtn, &QPushButton::clicked, this, guarded([this] { PWBitBtnClick(); }));
    connect(EditUserBitBtn, &QPushButton::clicked, this, guarded([this] { EditUserBitBtnClick(); }));
    connect(PWRestoreBitBtn, &QPushButton::clicked, this, guarded([this] { PWRestoreBitBtnClick(); }));
    connect(VerlassenBitBtn, &QPushButton::clicked, this, guarded([this] { VerlassenBitBtnClick(); }));
    // Enter in the password field runs the same guarded login as the button.
    connect(edPassword, &QLineEdit::returnPressed, this, guarded([this] { AnmeldenBitBtnClick(); }));
}

void TMasterForm::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // Each time the window becomes active again, the title and the version label are set back to
    // FVersion.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        setWindowTitle(FVersion);
        pVersion->setText(FVersion);
    }
}

bool TMasterForm::started() const {
    // PWBitBtnClick writes the year into pJahr as its last step, so this turns true only after the
    // payroll sets opened successfully.
    return !pJahr->text().isEmpty();
}

QString TMasterForm::selectedYear() const {
    // Empty when the list has no rows; otherwise the current row's "Jahr" field as text.
    if (Years->GJahrDataSet->isEmpty())
        return {};
    return Years->GJahrDataSet->fieldByName(QStringLiteral("Jahr")).asString();
}

bool TMasterForm::requireStarted() {
    if (started())
        return true;
    info(kStartProgramFirst);
    return false;
}

bool TMasterForm::requireNotStarted() {
    if (!started())
        return true;
    info(kBeforeProgramStart);
    return false;
}

bool TMasterForm::runLauncher(const std::function<void()>& f) {
    // A null launcher stands for a window this build does not contain: the user gets a notice and
    // the call returns false.
    if (!f) {
        info(tr("Diese Funktion ist in dieser Programmversion nicht enthalten."));
        return false;
    }
    f();
    return true;
}

QString TMasterForm::readFirstLine(const QString& path) const {
    // A file that is missing or cannot be opened yields an empty string; otherwise only the first
    // line counts, trimmed, so "  folder  " followed by more lines gives "folder".
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readLine()).trimmed();
}

// ---------------------------------------------------------------- toolbar

void TMasterForm::FirmaBitBtnClick() {
    if (!requireStarted())
        return;
    TDBModule* db = DBModule();
    Dataset* company = db->FDMandantQuery;
    // A row is added only when the company query is open but empty; an inactive query skips
    // straight to the launcher.
    if (company->isActive() && company->isEmpty() && !addCompanyRow(company))
        return;
    runLauncher(launchers().openCompany);
}

void TMasterForm::BackupBitBtnClick() {
    if (!requireNotStarted())
        return;
    // The backup folder comes from the first line of Backup.rtf in the data root, and is empty
    // when that file is missing.
    const QString folder = readFirstLine(LocalPath + QStringLiteral("Backup.rtf"));
    if (!launchers().openBackup) {
        runLauncher(nullptr);
        return;
    }
    launchers().openBackup(folder);
}

void TMasterForm::BasicBitBtnClick() {
    if (!requireStarted())
        return;
    TBasicForm form(this);
    execModal(&form);
}

void TMasterForm::RestoreBitBtnClick() {
    if (!requireNotStarted())
        return;
    runLauncher(launchers().openRestore);
}

void TMasterForm::RefreshBitBtnClick() {
    if (!requireNotStarted())
        return;
    runLauncher(launchers().softwareUpdate);
}

void TMasterForm::AGBBitBtnClick() {
    TAGBForm form(Clients, LocalPath, false, this);
    execModal(&form);
}

void TMasterForm::BeendenBitBtnClick() {
    // The database connection is closed before saveWorkingFile copies the working file back.
    if (DBModule())
        DBModule()->disconnect();
    // After a successful save m_preparedYear is empty, so the save that closeEvent repeats after
    // close() does nothing; a failed save leaves it set, so closeEvent tries again.
    saveWorkingFile();
    if (dialogs().question(
            tr("Datensicherung durchführen, auf lokales Verzeichnis oder externe Festplatte?"))) {
        if (launchers().openBackup)
            launchers().openBackup(readFirstLine(LocalPath + QStringLiteral("Backup.rtf")));
        else
            runLauncher(nullptr);
    }
    close();
}

// ---------------------------------------------------------------- side board

void TMasterForm::MitarbeiterBitBtnClick() {
    if (!requireStarted())
        return;
    TDBModule* db = DBModule();
    // Employee templates are opened for the current employee only when the employee query is open
    // and has a row.
    if (db->FDMitarbeiterQuery->isActive() && !db->FDMitarbeiterQuery->isEmpty()) {
        const QVariant id = db->FDMitarbeiterQuery->fieldByName(QStringLiteral("MITARBEITER_ID")).value();
        db->openEmployeeTemplates(id);
    }
    runLauncher(launchers().openEmployees);
}

void TMasterForm::LohnAbzugBitBtnClick() {
    if (!requireStarted())
        return;
    // The wage-article window's launcher runs the article fix-up before it opens.
    runLauncher(launchers().openWageArticles);
}

void TMasterForm::ZeitBitBtnClick() {
    if (!requireStarted())
        return;
    runLauncher(launchers().openTimeRecording);
}

void TMasterForm::OpenBitBtnClick() {
    if (!requireStarted())
        return;
    if (launchers().resetPayrollWindow)
        launchers().resetPayrollWindow();
    TDBModule* db = DBModule();
    // The four wage-detail datasets are closed before the payroll overview launcher runs.
    for (Dataset* q :
         {db->FDLohnBasisQuery, db->FDLohnAbzugQuery, db->FDLohnStundenQuery, db->FDZuschlagQuery})
        q->close();
    runLauncher(launchers().openPayrollOverview);
}

void TMasterForm::AuswBitBtnClick() {
    if (!requireStarted())
        return;
    runLauncher(launchers().openStatistics);
}

void TMasterForm::BankBitBtnClick() {
    if (!requireStarted())
        return;
    // Both payment-order files are installed on every click, before the payment-order window
    // opens.
    for (const char* f : {"pain.001.001.03.ch.02.xsd", "pain.valide.xml"})
        DBModule()->installProgramFile(QLatin1String(f));
    runLauncher(launchers().openPaymentOrders);
}

// ---------------------------------------------------------------- years and login

void TMasterForm::NeuBitBtnClick() {
    TBuchjahrMut::addYear(*Years, this);
}

void TMasterForm::DeleteBitBtnClick() {
    TBuchjahrMut::deleteYear(*Years);
}

void TMasterForm::VorStartBitBtnClick() {
    {
        // The wait cursor lives only in this block, so it is gone again before any message below
        // appears.
        WaitCursor wait;
        if (launchers().updateCheck)
            launchers().updateCheck();
    }
    // The edit-user button appears even when the year list turns out to be empty.
    EditUserBitBtn->setVisible(true);
    if (Years->GJahrDataSet->isEmpty()) {
        info(tr("Bitte zuerst neues Abrechnungsjahr anlegen!"));
        return;
    }
    const QString year = selectedYear();
    TDBModule* db = DBModule();
    const YearSession session(LocalPath);
    // The working file may hold another year's unsaved work: save that first, whether it was
    // prepared in this session or left by one that ended without closing.
    const QString open = m_preparedYear.isEmpty() ? session.unsavedYear() : m_preparedYear;
    // The second argument is the year whose work sits in the working file: the one prepared in
    // this session, otherwise the one session.unsavedYear() reports left behind by an earlier
    // session.
    const YearOpening opened = session.open(year, open);
    // The earlier year was already saved here, so it is forgotten even if opening the new year
    // fails below; saveWorkingFile then has nothing left to copy for it.
    if (opened.savedStillOpen)
        m_preparedYear.clear();
    if (!opened.ok) {
        for (const QString& m : opened.messages)
            dialogs().error(m);
        return;
    }
    if (opened.copiedIn)
        sFirebirdDBSave = WorkingFile(LocalPath).savedPath(year);
    // Set before the database and connection checks, so the working file is copied back for this
    // year even if a later step below stops.
    m_preparedYear = year;
    sFirebirdDB = yearDatabaseName(LocalPath, year);
    TDatenbank d(db);
    d.FirebirdAbfragen();
    // FirebirdAbfragen leaves Firebird empty when no database could be set up.
    if (db->Firebird.isEmpty()) {
        info(tr("Datenbank anlegen ist fehlgeschlagen!"));
        return;
    }
    // A remote account store cannot be reached without internet, so preparation stops here.
    if (Clients->isRemote() && !TDatenbank::IsInternetConnected()) {
        info(tr("Keine Internet-Verbindung, Programm beenden!"));
        return;
    }
    Outcome attached;
    {
        WaitCursor wait;
        // Attaching gets the year's memo text; its messages are errors on failure and warnings on
        // success.
        attached = session.attach(year, Years->JahrMemo);
    }
    if (!attached.ok) {
        for (const QString& m : attached.messages)
            dialogs().error(m);
        return;
    }
    // On a server the registry said which file is the year's database.
    if (serverMode())
        sFirebirdDB = db->param(QStringLiteral("DataBase"));
    // What the upgrade found for the user; the year opened all the same.
    for (const QString& note : attached.messages)
        dialogs().warning(note);
    // showOutcome returns false when the outcome failed, and the method stops before the company
    // row is checked.
    if (!showOutcome(Clients->openStore()))
        return;
    Dataset* company = db->FDMandantQuery;
    // A year without a company row gets an empty one and the company window opens at once so it
    // can be filled in.
    if (company->isEmpty()) {
        if (!addCompanyRow(company))
            return;
        if (launchers().openCompany)
            launchers().openCompany();
    }
    // Without an account the whole main window closes.
    if (!showOutcome(Clients->findOrCreateAccount())) {
        close();
        return;
    }
    edUser->setText(Clients->userName());
    if (Clients->termsMissing()) {
        // The true flag opens the terms window for the terms still missing, before the login page
        // is shown.
        TAGBForm terms(Clients, LocalPath, true, this);
        execModal(&terms);
    }
    PWRestoreBitBtn->setVisible(true);
    startPages->setCurrentWidget(loginPage);
    edPassword->setFocus();
}

void TMasterForm::AnmeldenBitBtnClick() {
    // Without an account there is nothing to check the password against.
    if (!Clients->hasAccount())
        return;
    QString user;
    // ResetInForce may report a user name, which replaces the shown one; WrongPassword just
    // returns focus to the password field.
    switch (TEditUserForm::logIn(*Clients, this, edPassword->text(), &user)) {
    case TDMClients::LoginResult::Ok:
        PWBitBtn->setEnabled(true);
        PWBitBtn->setFocus();
        break;
    case TDMClients::LoginResult::ResetInForce:
        if (!user.isEmpty())
            edUser->setText(user);
        break;
    case TDMClients::LoginResult::WrongPassword:
        edPassword->setFocus();
        break;
    }
}

void TMasterForm::PWBitBtnClick() {
    TDBModule* db = DBModule();
    // The year whose data the working file holds, even if the list selection moved since.
    const QString year = m_preparedYear.isEmpty() ? selectedYear() : m_preparedYear;
    // A pending year carry-over runs before any payroll set opens; when it fails, the program is
    // not started.
    if (!showOutcome(Years->runPendingCarryOver(year)))
        return;
    try {
        db->openPayrollSets();
    } catch (const std::exception& e) {
        // The message names the database file in sFirebirdDB together with the exception.
        dialogs().error(databaseFailureMessage(sFirebirdDB, e));
        return;
    }
    pMaster->hide();
    if (ctx().state)
        ctx().state->openYear = year;
    // The payroll window is created only once; a later start reuses the existing one and does not
    // set its title again.
    if (!m_payrollWindow && launchers().createPayrollWindow) {
        m_payrollWindow = launchers().createPayrollWindow(m_centre);
        if (m_payrollWindow) {
            m_centre->layout()->addWidget(m_payrollWindow);
            if (launchers().setPayrollTitle) {
                // The title shows the company name when the company query is open and has a row,
                // otherwise just the "Firma: " prefix.
                const QString firm =
                    db->FDMandantQuery->isActive() && !db->FDMandantQuery->isEmpty()
                        ? db->FDMandantQuery->fieldByName(QStringLiteral("FIRMENBEZEICHNUNG")).asString()
                        : QString();
                launchers().setPayrollTitle(tr("Firma: ") + firm);
            }
            m_payrollWindow->show();
        }
    }
    OpenBitBtn->setFocus();
    // Marks the program as started; handlers gated by requireStarted work from now on and backup,
    // restore and update are refused.
    pJahr->setText(year);
}

void TMasterForm::EditUserBitBtnClick() {
    if (!Clients->hasAccount())
        return;
    TEditUserForm form(*Clients, this);
    execModal(&form);
    // The shown user name changes only when the dialog saved one.
    if (form.saved())
        edUser->setText(form.savedUserName());
}

void TMasterForm::PWRestoreBitBtnClick() {
    TDMClients::ResetOutcome reset;
    {
        WaitCursor wait;
        // The wait cursor covers only the reset request itself, not the message shown afterwards.
        reset = Clients->PWRestoreBitBtnClick(FVersion);
    }
    showOutcome(reset);
    // Every result except a missing mail address closes the main window.
    if (reset.result != TDMClients::ResetResult::NoMailAddress)
        close();
}

void TMasterForm::VerlassenBitBtnClick() {
    close();
}

// ---------------------------------------------------------------- ending

void TMasterForm::disconnectAll() {
    // Clients and the database module are both disconnected; the module only when one exists.
    Clients->disconnect();
    if (DBModule())
        DBModule()->disconnect();
}

bool TMasterForm::saveWorkingFile() {
    // Only the year prepared in this session is saved, and only while it is still in the list.
    if (m_preparedYear.isEmpty())
        return false;
    const QString year = m_preparedYear;
    const YearSession session(LocalPath);
    // The prepared year was deleted from the list during the session: its working file is dropped
    // instead of copied back, and nothing is prepared any more.
    if (!yearListed(year)) {
        session.drop();
        m_preparedYear.clear();
        return false;
    }
    bool copied = false;
    const Outcome saved = session.close(year, &copied);
    // A failed save keeps m_preparedYear, so a later call on close or at the nightly shutdown
    // tries the copy again.
    if (!saved.ok) {
        for (const QString& m : saved.messages)
            dialogs().error(m);
        return false;
    }
    m_preparedYear.clear();
    // False both when nothing was prepared and when the session closed without copying a file.
    return copied;
}

bool TMasterForm::yearListed(const QString& year) const {
    // A linear scan over all rows, comparing each "Jahr" value as text with the given year.
    const MemDataset* years = Years->GJahrDataSet;
    const int column = years->fieldIndex(QStringLiteral("Jahr"));
    for (int i = 0; i < years->recordCount(); ++i)
        if (years->valueAt(i, column).toString() == year)
            return true;
    return false;
}

void TMasterForm::closeEvent(QCloseEvent* e) {
    // The connections are closed before the working file is saved, and Clients is disconnected
    // once more afterwards; the close is always accepted, even when saving failed.
    disconnectAll();
    saveWorkingFile();
    Clients->disconnect();
    e->accept();
}

void TMasterForm::checkNightlyShutdown() {
    const QTime now = clock();
    // Only the time from 01:30 up to, but not including, 01:45 triggers the shutdown; every other
    // tick returns at once.
    if (now < QTime(1, 30, 0) || now >= QTime(1, 45, 0))
        return;
    // Stopping the timer first means the shutdown runs once, even if terminate is empty and the
    // program keeps running.
    m_shutdownTimer.stop();
    disconnectAll();
    saveWorkingFile();
    if (terminate)
        terminate();
}

} // namespace lp
