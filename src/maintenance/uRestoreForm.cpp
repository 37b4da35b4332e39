/*
 * Restores the data root from a chosen zip backup. The browse button fills the path label; the
 * restore button inspects the archive, shows its date and accounting years for confirmation,
 * restores with the database quieted and then ends the program. Files in the archive replace the
 * current ones, which are moved into a folder named in the closing message; other files stay.
 * Nothing is written before the user confirms.
 */
#include "maintenance/uRestoreForm.h"

#include "db/DatabaseAddress.h"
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

TRestoreForm::TRestoreForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("RestoreForm"));
    applyWindowLook(this);
    setWindowTitle(tr("Datenwiederherstellung"));
    auto* l = new QVBoxLayout(this);
    auto* title = new QLabel(tr("Datenwiederherstellung"), this);
    QFont f = title->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    title->setFont(f);
    l->addWidget(title);
    l->addWidget(
        new QLabel(tr("Mit Hilfe dieser Funktion lesen Sie die Daten einer Sicherungskopie ein."), this));
    l->addWidget(
        new QLabel(tr("Bitte bestimmen Sie die Sicherungskopie, die eingelesen werden soll:"), this));
    auto* row = new QHBoxLayout();
    // Holds the chosen path; RestoreBitBtnClick reads its text, so an empty label means no backup
    // was chosen.
    pDir2 = new QLabel(this);
    pDir2->setObjectName(QStringLiteral("pDir2"));
    pDir2->setFrameShape(QFrame::StyledPanel);
    pDir2->setMinimumWidth(420);
    row->addWidget(pDir2, 1);
    DirBitBtn = new QPushButton(tr("Durchsuchen"), this);
    DirBitBtn->setObjectName(QStringLiteral("DirBitBtn"));
    row->addWidget(DirBitBtn);
    l->addLayout(row);
    l->addWidget(new QLabel(tr("Bei der Datenrücksicherung werden die Daten vom Verzeichnis das Sie "
                               "ausgewählt haben "),
                            this));
    l->addWidget(new QLabel(tr("in das Programm\" Tavo-Lohn\" zurückgeschrieben."), this));
    auto* warn = new QLabel(tr("ACHTUNG: Alle Daten vom \"Tavo-Lohn\"  werden überschrieben."), this);
    warn->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    l->addWidget(warn);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    RestoreBitBtn = new QPushButton(tr("Wiederherstellen"), this);
    RestoreBitBtn->setObjectName(QStringLiteral("RestoreBitBtn"));
    AbortBitBtn = new QPushButton(tr("Abbrechen"), this);
    AbortBitBtn->setObjectName(QStringLiteral("AbortBitBtn"));
    buttons->addWidget(RestoreBitBtn);
    buttons->addWidget(AbortBitBtn);
    l->addLayout(buttons);
    connect(DirBitBtn, &QPushButton::clicked, this, guarded([this] { DirBitBtnClick(); }));
    connect(RestoreBitBtn, &QPushButton::clicked, this, guarded([this] { RestoreBitBtnClick(); }));
    connect(AbortBitBtn, &QPushButton::clicked, this, guarded([this] { AbortBitBtnClick(); }));
}

// A cancelled dialog returns an empty string and keeps the previous choice.
void TRestoreForm::DirBitBtnClick() {
    const QString chosen = dialogs().chooseOpenFile(this, tr("Datenwiederherstellung"), QString(),
                                                    tr("Zip-Dateien (*.zip);;Alle Dateien (*)"));
    if (!chosen.isEmpty())
        pDir2->setText(chosen);
}

void TRestoreForm::RestoreBitBtnClick() {
    const QString archive = pDir2->text();
    if (archive.isEmpty()) {
        dialogs().error(tr("Die Wiederherstellung ist fehlgeschlagen: Es wurde keine Sicherungskopie "
                           "gewählt."));
        return;
    }
    // Without a database module the target root is empty, and restoreBackup receives that empty
    // path.
    const QString root = DBModule() ? DBModule()->Stammverzeichnis : QString();
    // The user sees what the archive brings back before anything changes.
    const BackupSummary summary = inspectBackup(archive);
    // A failed inspection stops before the question, with summary.first() as the shown reason.
    if (!summary.ok) {
        dialogs().error(tr("Die Wiederherstellung ist fehlgeschlagen: ") + summary.first());
        return;
    }
    // An archive without years shows "keine" rather than a blank.
    const QString years = summary.years.isEmpty() ? tr("keine") : summary.years.join(QStringLiteral(", "));
    // In server mode the question also warns that the server databases are replaced only after all
    // years are restored, and only while no other workstation has a year open.
    if (!dialogs().question(
            tr("Die Sicherungskopie vom %1 enthält die Abrechnungsjahre: %2.\n\nDateien, die auch "
               "in der Sicherungskopie sind, werden ersetzt; die bisherigen werden in einen Ordner "
               "\"Vor_Wiederherstellung_...\" im Datenverzeichnis verschoben. Alle anderen Dateien "
               "bleiben unverändert.%3\n\nWiederherstellen?")
                .arg(summary.made.toString(QStringLiteral("dd.MM.yyyy HH:mm")), years,
                     serverMode() ? tr("\n\nDie Jahresdatenbanken auf dem Datenbankserver werden "
                                       "erst ersetzt, wenn alle Jahre wiederhergestellt sind; "
                                       "dazu darf kein anderer Arbeitsplatz ein Jahr geöffnet "
                                       "haben.")
                                  : QString())))
        return;
    RestoreOutcome r;
    {
        WaitCursor wait;
        // The guard lives only inside this block and release() is called only after a successful
        // restore, so it ends differently on success and on failure; guard and wait cursor are
        // both gone before any message appears.
        QuietDatabase quiet;
        r = restoreBackup(archive, root);
        if (r.ok)
            quiet.release();
    }
    if (!r.ok) {
        dialogs().error(tr("Die Wiederherstellung ist fehlgeschlagen: ") + r.first());
        return;
    }
    QString done = tr("Die Wiederherstellung wurde erfolgreich durchgeführt. Das Programm wird nun beendet!");
    // setAside names the folder of replaced files; the message leaves it out when it is empty.
    if (!r.setAside.isEmpty())
        done += tr("\n\nDie ersetzten Dateien liegen im Ordner \"%1\".").arg(r.setAside);
    info(done);
    // The restored files are the truth now: no copy-back of the working file on the way out.
    endProgram(1);
}

void TRestoreForm::AbortBitBtnClick() {
    reject();
}

} // namespace lp
