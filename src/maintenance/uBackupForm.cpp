/*
 * The backup window: the user picks a folder and the whole data root is written there as a
 * verified archive. Sichern checks the folder shown in pDir against the data root. It then closes
 * the database while writeBackup runs and reopens it before any message appears. On success the
 * folder is remembered in the data root and in the program state, the archive path is kept for
 * lastArchive, and the dialog is accepted.
 */
#include "maintenance/uBackupForm.h"

#include "db/Context.h"
#include "db/uDBModule.h"
#include "maintenance/Archive.h"
#include "maintenance/QuietDatabase.h"
#include "widgets/Dialogs.h"
#include "widgets/FormKit.h"
#include "widgets/WindowLook.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lp {

TBackupForm::TBackupForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("BackupForm"));
    applyWindowLook(this);
    setWindowTitle(tr("Datensicherung"));
    auto* l = new QVBoxLayout(this);
    auto* title = new QLabel(tr("Datensicherung"), this);
    QFont f = title->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    title->setFont(f);
    l->addWidget(title);
    for (const char* t :
         {QT_TR_NOOP("Mit Hilfe dieser Funktion erstellen Sie eine Sicherungskopie aller Abrechnungsjahre."),
          QT_TR_NOOP("Die Sicherungskopie wird in ein Zip-Archiv komprimiert."),
          QT_TR_NOOP("Bitte bestimmen Sie das Verzeichnis, in welchem die Sicherungskopie angelegt "
                     "werden soll:")})
        l->addWidget(new QLabel(tr(t), this));
    auto* row = new QHBoxLayout();
    pDir = new QLabel(this);
    pDir->setObjectName(QStringLiteral("pDir"));
    pDir->setFrameShape(QFrame::StyledPanel);
    pDir->setMinimumWidth(420);
    row->addWidget(pDir, 1);
    DirBitBtn = new QPushButton(tr("Durchsuchen"), this);
    DirBitBtn->setObjectName(QStringLiteral("DirBitBtn"));
    DirBitBtn->setToolTip(tr("Explorer öffnen"));
    row->addWidget(DirBitBtn);
    l->addLayout(row);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    SaveBitBtn = new QPushButton(tr("Sichern"), this);
    SaveBitBtn->setObjectName(QStringLiteral("SaveBitBtn"));
    SaveBitBtn->setToolTip(tr("Datensicherung starten"));
    AbortBitBtn = new QPushButton(tr("Abbrechen"), this);
    AbortBitBtn->setObjectName(QStringLiteral("AbortBitBtn"));
    buttons->addWidget(SaveBitBtn);
    buttons->addWidget(AbortBitBtn);
    l->addLayout(buttons);
    connect(DirBitBtn, &QPushButton::clicked, this, guarded([this] { DirBitBtnClick(); }));
    connect(SaveBitBtn, &QPushButton::clicked, this, guarded([this] { SaveBitBtnClick(); }));
    connect(AbortBitBtn, &QPushButton::clicked, this, guarded([this] { AbortBitBtnClick(); }));
}

// Keeps the member and the label equal. SaveBitBtnClick reads the label, so a folder set only in
// the member would not be used.
void TBackupForm::setFolder(const QString& f) {
    folder = f;
    pDir->setText(f);
}

void TBackupForm::DirBitBtnClick() {
    const QString chosen = dialogs().chooseFolder(
        this, tr("Bitte bestimmen Sie, in welchem Verzeichnis die Sicherungskopie angelegt werden soll:"),
        folder.isEmpty() ? QStringLiteral("/") : folder);
    // A cancelled chooser returns an empty text and leaves the current folder in place.
    if (!chosen.isEmpty())
        setFolder(chosen);
}

void TBackupForm::SaveBitBtnClick() {
    // Without a database module the root is empty, and backupFolderRefusal decides what that
    // means.
    const QString root = DBModule() ? DBModule()->Stammverzeichnis : QString();
    const QString refusal = backupFolderRefusal(pDir->text(), root);
    if (!refusal.isEmpty()) {
        info(refusal);
        return;
    }
    const QDateTime start = now();
    BackupOutcome r;
    {
        WaitCursor wait;
        QuietDatabase quiet;
        r = writeBackup(root, pDir->text(), start);
    }
    if (!r.ok) {
        dialogs().error(tr("Die Datensicherung ist fehlgeschlagen: ") + r.first());
        return;
    }
    // Only a folder that took a backup is remembered.
    rememberBackupFolder(root, pDir->text());
    // The program state keeps the folder for this session, and Backup.rtf keeps it for later
    // starts.
    if (ctx().state)
        ctx().state->backupFolder = pDir->text();
    m_archive = r.archivePath;
    QString done = tr("Die Datensicherung ") + r.archivePath + tr(" wurde erstellt.");
    if (!r.leftOut.isEmpty())
        done += tr("\n\nNicht gesichert (Verknüpfungen oder Sonderdateien): ") +
                r.leftOut.join(QStringLiteral(", "));
    if (!r.notOnServer.isEmpty())
        done += tr("\n\nNicht gesichert (nicht auf dem Datenbankserver): ") +
                r.notOnServer.join(QStringLiteral(", "));
    // Unreadable years turn the closing message into a warning. The dialog is still accepted
    // because the archive of the other years exists. Example: 2021 and 2022 unreadable give "Jahr
    // 2021; Jahr 2022".
    if (!r.complete()) {
        dialogs().warning(done + tr("\n\nNicht gesichert (nicht lesbar): Jahr ") +
                          r.unreadable.join(tr("; Jahr ")));
        accept();
        return;
    }
    info(done);
    accept();
}

void TBackupForm::AbortBitBtnClick() {
    reject();
}

} // namespace lp
