/*
 * Builds the settings dialog as a grid with one row per setting, each row with its own Save
 * button, so each setting is stored on its own. The decimal-places format goes to a file in the
 * data root, the PDF folder to the DATEIPATH field of the settings dataset, and the language to
 * the configuration. The format and the language take effect only at the next start. The menu
 * entry opens the internal window, but only after the main window has started and only through the
 * password dialog, which is handed a callback that opens it.
 */
#include "app/uBasicForm.h"

#include "db/DatabaseFile.h"

#include "app/Launchers.h"
#include "app/WindowChange.h"
#include "app/uInternForm.h"
#include "app/uMasterForm.h"
#include "app/uPasswordDlg.h"
#include "core/Language.h"
#include "core/Log.h"
#include "core/PrivateFile.h"
#include "db/Config.h"
#include "db/Context.h"
#include "db/uDBModule.h"
#include "widgets/Dialogs.h"
#include "widgets/FormKit.h"
#include "widgets/Messages.h"
#include "widgets/WindowLook.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace lp {

TBasicForm::TBasicForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("BasicForm"));
    applyWindowLook(this);
    auto* title = new QLabel(tr("Programm-Einstellungen ändern"), this);
    title->setStyleSheet(QStringLiteral("font-weight: bold;"));
    auto* g = new QGridLayout(this);
    MainMenu1 = new QMenuBar(this);
    QAction* intern = MainMenu1->addAction(tr("Programm Intern"));
    intern->setObjectName(QStringLiteral("ProgrammIntern1"));
    connect(intern, &QAction::triggered, this, guarded([this] { ProgrammIntern1Click(); }));
    g->setMenuBar(MainMenu1);
    g->addWidget(title, 0, 0, 1, 3);
    g->addWidget(new QLabel(tr("Nachkomma-Stellen für Prozent"), this), 1, 0);
    KommaComboBox = new QComboBox(this);
    KommaComboBox->setObjectName(QStringLiteral("KommaComboBox"));
    KommaComboBox->addItems({QStringLiteral("0.000"), QStringLiteral("0.0000")});
    KommaComboBox->setEditable(true);
    // The box is editable, so formats other than the two listed can be typed. The shown value
    // comes from the program state when there is one, else it is the three-place default.
    KommaComboBox->setCurrentText(ctx().state ? ctx().state->kommaFormat : QStringLiteral("0.000"));
    g->addWidget(KommaComboBox, 1, 1);
    MengeBitBtn = new QPushButton(tr("Speichern"), this);
    MengeBitBtn->setObjectName(QStringLiteral("MengeBitBtn"));
    g->addWidget(MengeBitBtn, 1, 2);
    g->addWidget(new QLabel(tr("Bitte bestimmen Sie das Verzeichnis, in welchem die PDF - Dateien "
                               "gespeichert werden sollen:"),
                            this),
                 2, 0, 1, 3);
    pDir = new QLabel(this);
    pDir->setObjectName(QStringLiteral("pDir"));
    pDir->setFrameShape(QFrame::StyledPanel);
    // The settings dataset may be missing or closed here. A failed open is swallowed so the dialog
    // still builds, and the folder label then stays empty.
    Dataset* s = DBModule() ? DBModule()->FDSettingsQuery : nullptr;
    if (s && !s->isActive()) {
        try {
            s->open();
        } catch (const std::exception&) {
        }
    }
    // Only an active, non-empty dataset supplies the current folder, read from whichever record is
    // current.
    if (s && s->isActive() && !s->isEmpty())
        pDir->setText(s->fieldByName(QStringLiteral("DATEIPATH")).asString());
    g->addWidget(pDir, 3, 0);
    ExplorerBitBtn = new QPushButton(tr("Durchsuchen"), this);
    ExplorerBitBtn->setObjectName(QStringLiteral("ExplorerBitBtn"));
    ExplorerBitBtn->setToolTip(tr("Explorer öffnen"));
    g->addWidget(ExplorerBitBtn, 3, 1);
    PathSaveBitBtn = new QPushButton(tr("Speichern"), this);
    PathSaveBitBtn->setObjectName(QStringLiteral("PathSaveBitBtn"));
    g->addWidget(PathSaveBitBtn, 3, 2);
    g->addWidget(new QLabel(tr("Sprache"), this), 4, 0);
    languageChoice = new QComboBox(this);
    languageChoice->setObjectName(QStringLiteral("SpracheComboBox"));
    // Each language named in its own words, so a clerk finds theirs whatever the program speaks.
    languageChoice->addItem(QStringLiteral("Deutsch"), languageCode(Language::German));
    languageChoice->addItem(QStringLiteral("Français"), languageCode(Language::French));
    // A stored Sprache code that parses is preselected; otherwise the running language is. If the
    // code matches neither entry, findData gives -1 and no entry is selected.
    const auto stored = languageFromCode(setting(QStringLiteral("Sprache")));
    languageChoice->setCurrentIndex(languageChoice->findData(languageCode(stored ? *stored : runLanguage())));
    g->addWidget(languageChoice, 4, 1);
    languageSave = new QPushButton(tr("Speichern"), this);
    languageSave->setObjectName(QStringLiteral("SpracheBitBtn"));
    g->addWidget(languageSave, 4, 2);
    CloseBitBtn = new QPushButton(tr("Schliessen"), this);
    CloseBitBtn->setObjectName(QStringLiteral("CloseBitBtn"));
    g->addWidget(CloseBitBtn, 5, 2);
    connect(languageSave, &QPushButton::clicked, this, guarded([this] { saveLanguage(); }));
    connect(MengeBitBtn, &QPushButton::clicked, this, guarded([this] { MengeBitBtnClick(); }));
    connect(ExplorerBitBtn, &QPushButton::clicked, this, guarded([this] { ExplorerBitBtnClick(); }));
    connect(PathSaveBitBtn, &QPushButton::clicked, this, guarded([this] { PathSaveBitBtnClick(); }));
    // Close only accepts the dialog: edits in a row whose Save was not pressed are not written.
    connect(CloseBitBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TBasicForm::MengeBitBtnClick() {
    const QString text = KommaComboBox->currentText().trimmed();
    if (text.isEmpty()) {
        info(tr("Ohne Nachkomma-Stellen kann nicht gespeichert werden!"));
        return;
    }
    QString why;
    // The trimmed text is written as one line without checking it against the listed formats. For
    // example, a typed "0.00" is stored, but at the next start InternFormCreate reads it back as
    // 0.000, since only "0.0000" is kept as it is. A failed write is logged and shown with its
    // reason, and nothing else changes.
    if (!writePrivateFile(DBModule()->Stammverzeichnis + QStringLiteral("KommaStellen.rtf"),
                          (text + QLatin1Char('\n')).toUtf8(), &why)) {
        logfile::write(QStringLiteral("KommaStellen.rtf: ") + why);
        dialogs().error(tr("Die Komma-Stellen können nicht gespeichert werden: %1").arg(why));
        return;
    }
    info(tr("Komma-Stellen gespeichert! Diese Änderungen werden beim nächsten Start wirksam!"));
}

void TBasicForm::ExplorerBitBtnClick() {
    const QString dir = dialogs().chooseFolder(
        this, tr("Bitte bestimmen Sie, in welchem Verzeichnis die PDF - Dateien gespeichert werden sollen:"),
        QStringLiteral("/"));
    // This only changes the label; the folder is stored when the path row's Save is pressed.
    // Cancelling the picker gives an empty result and keeps the previous text.
    if (!dir.isEmpty())
        pDir->setText(dir);
}

void TBasicForm::PathSaveBitBtnClick() {
    Dataset* s = DBModule()->FDSettingsQuery;
    // The stored value is what storedPdfFolder makes of the label text and the data root.
    // applyChange is given the dataset and the message it shows on failure.
    applyChange(tr("Fehler in der Verarbeitung PDF - Pfad, Daten werden rückgängig gemacht!"), {s}, [&] {
        // The dataset is opened on demand, because the constructor's attempt to open it may have
        // failed silently.
        if (!s->isActive())
            s->open();
        s->edit();
        s->fieldByName(QStringLiteral("DATEIPATH"))
            .setValue(storedPdfFolder(pDir->text(), DBModule()->Stammverzeichnis));
        s->post();
    });
}

void TBasicForm::saveLanguage() {
    // Without a configuration object nothing is stored and no message appears.
    if (!ctx().config)
        return;
    // The code held as item data is stored, not the displayed name, so the setting reads back
    // through languageFromCode.
    ctx().config->setValue(QStringLiteral("Sprache"), languageChoice->currentData().toString());
    info(tr("Sprache gespeichert! Sie gilt ab dem nächsten Start."));
}

void TBasicForm::ProgrammIntern1Click() {
    // Refused with a message until the main window exists and reports that it has started.
    if (!MasterForm() || !MasterForm()->started()) {
        info(kStartProgramFirst);
        return;
    }
    TPasswordDlg dlg(this);
    // The internal window is built on the stack inside the callback, with this dialog as parent,
    // and runs modally from there.
    dlg.openInternal = [this] {
        TInternForm form(this);
        execModal(&form);
    };
    execModal(&dlg);
}

} // namespace lp
