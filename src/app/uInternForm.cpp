/*
 * Builds the internal window and prepares the start-up values it shows. InternFormCreate puts the
 * current version into the first line of an existing version file and makes sure the
 * decimal-format file exists. It then copies both values into the program state. TInternForm shows
 * those state values on one tab and a logo placeholder on another. A third tab holds the
 * wage-article dataset in a grid, whose Save button posts the dataset through applyChange.
 */
#include "app/uInternForm.h"

#include "app/WindowChange.h"
#include "core/PrivateFile.h"
#include "db/Context.h"
#include "db/uDBModule.h"
#include "widgets/DataWidgets.h"
#include "widgets/Dialogs.h"
#include "widgets/FormKit.h"
#include "widgets/WindowLook.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lp {

namespace {
QStringList readLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Removing CR makes files with Windows line ends read the same as LF files. The empty piece
    // after a final newline is dropped, so writeLines' trailing newline does not add a line on
    // each round trip.
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (QString& l : lines)
        l.remove(QLatin1Char('\r'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
void writeLines(const QString& path, const QStringList& lines) {
    // Called without a reason output, so a failed write goes unreported here.
    writePrivateFile(path, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}
} // namespace

void InternFormCreate(const QString& dataRoot, const QString& version, ProgramState& state) {
    const QString versionFile = dataRoot + QStringLiteral("Lohn_Version.txt");
    // Only an existing version file is updated, and only then is installedVersion set. All lines
    // after the first are written back unchanged.
    if (QFile::exists(versionFile)) {
        QStringList lines = readLines(versionFile);
        if (lines.isEmpty())
            lines << version;
        else
            lines[0] = version;
        writeLines(versionFile, lines);
        state.installedVersion = version;
    }
    const QString komma = dataRoot + QStringLiteral("KommaStellen.rtf");
    // On the first start the file is created with the three-place default.
    if (!QFile::exists(komma))
        writeLines(komma, {QStringLiteral("0.000")});
    const QStringList k = readLines(komma);
    const QString fmt = k.isEmpty() ? QString() : k.first().trimmed();
    // Only the exact text 0.0000 gives four places. Anything else, such as an empty file or 0.00,
    // falls back to 0.000.
    state.kommaFormat = fmt == QLatin1String("0.0000") ? fmt : QStringLiteral("0.000");
}

TInternForm::TInternForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("InternForm"));
    applyWindowLook(this);
    auto* l = new QVBoxLayout(this);
    internPages = new QTabWidget(this);
    l->addWidget(internPages);

    // Created without a parent; addTab reparents it to the tab widget.
    Image1 = new QLabel(QStringLiteral("Logo"));
    Image1->setObjectName(QStringLiteral("Image1"));
    internPages->addTab(Image1, QStringLiteral("Logo"));

    auto* memoPage = new QWidget();
    auto* ml = new QVBoxLayout(memoPage);
    // The memos show the state as it was at construction, and they start empty when there is no
    // state. This window does not write their edits back.
    const ProgramState* st = ctx().state;
    auto memo = [&](const char* name, const QString& title, const QString& text) {
        ml->addWidget(new QLabel(title, memoPage));
        auto* m = new QPlainTextEdit(text, memoPage);
        m->setObjectName(QLatin1String(name));
        m->setMaximumHeight(48);
        ml->addWidget(m);
        return m;
    };
    KommaMemo = memo("KommaMemo", tr("Prozent-Format"), st ? st->kommaFormat : QString());
    FirebirdMemo = memo("FirebirdMemo", tr("Datenbank-Client"), st ? st->firebirdVersion : QString());
    BackupMemo = memo("BackupMemo", tr("Backup"), st ? st->backupFolder : QString());
    VersionMemo = memo("VersionMemo", tr("Version"), st ? st->installedVersion : QString());
    UpdateMemo = memo("UpdateMemo", tr("Update"), st ? st->availableVersion : QString());
    ImageMemo = memo("ImageMemo", tr("Logo-Wahl"), st ? st->imageChoice : QString());
    internPages->addTab(memoPage, QStringLiteral("Memo1"));

    auto* abzPage = new QWidget();
    auto* al = new QVBoxLayout(abzPage);
    AbzugDBGrid = new DBGrid(abzPage);
    AbzugDBGrid->setObjectName(QStringLiteral("AbzugDBGrid"));
    // Without a database module the grid is left unbound.
    if (DBModule())
        AbzugDBGrid->setDataSet(DBModule()->FDLohnArtikelQuery);
    al->addWidget(AbzugDBGrid);
    SaveBitBtn = new QPushButton(tr("Speichern"), abzPage);
    SaveBitBtn->setObjectName(QStringLiteral("SaveBitBtn"));
    al->addWidget(SaveBitBtn);
    internPages->addTab(abzPage, tr("Abzüge"));
    connect(SaveBitBtn, &QPushButton::clicked, this, guarded([this] { SaveBitBtnClick(); }));
    resize(900, 600);
}

void TInternForm::SaveBitBtnClick() {
    Dataset* q = DBModule()->FDLohnArtikelQuery;
    // applyChange gets the dataset and the message shown on failure. Inside it, edit followed by
    // post posts the dataset's current record.
    applyChange(tr("Fehler in der Verarbeitung Lohnartikel, Daten werden rückgängig gemacht!"), {q}, [&] {
        q->edit();
        q->post();
    });
}

} // namespace lp
