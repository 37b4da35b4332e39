/*
 * Edits supplement templates held in a dataset: the dialog binds three of its columns to edit
 * fields, and its buttons post or abort the pending edit. The free functions prepare the dataset
 * before the dialog opens modally. Add appends a row first, edit opens on the current row, and
 * delete removes the current row through applyChange with an error text. After the dialog closes,
 * add and edit cancel any edit still pending, so closing without saving leaves no half-made row.
 */
#include "masterdata/uZuschlagVorlageMut.h"

#include "app/WindowChange.h"
#include "db/Dataset.h"
#include "db/Sql.h"
#include "db/uDBModule.h"
#include "masterdata/EntryChecks.h"
#include "widgets/DataWidgets.h"
#include "widgets/Dialogs.h"
#include "widgets/Messages.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lp {

namespace {
Dataset* templates() {
    return DBModule()->ensureSupplementTemplates();
}
} // namespace

// m_set is set in the initialiser list because every placeField call in the body binds its edit to
// it.
TZuschlagVorlageMut::TZuschlagVorlageMut(QWidget* parent) : MasterDialog(parent), m_set(templates()) {
    setObjectName(QStringLiteral("TZuschlagVorlageMut"));
    setEscapeCloses(false);
    resize(520, 220);
    auto* root = new QVBoxLayout(this);
    pTitel = makeTitle(QStringLiteral("pTitel"), tr("Vorlagen von Zuschlägen bearbeiten"), this);
    root->addWidget(pTitel);
    auto* g = new QGridLayout;
    // Each field is bound to a dataset column; the percent field writes ZULAGEPROZENT, the column
    // the save check names.
    ZulageTextDBEdit = placeField<DBEdit>(g, 0, 0, QStringLiteral("ZulageTextDBEdit"), tr(" ZULAGETEXT"),
                                          m_set, QStringLiteral("ZULAGETEXT"), false, this);
    ProzentDBEdit = placeField<DBEdit>(g, 1, 0, QStringLiteral("ProzentDBEdit"), tr(" PROZENT %"), m_set,
                                       QStringLiteral("ZULAGEPROZENT"), false, this);
    BemerkungenDBEdit = placeField<DBEdit>(g, 2, 0, QStringLiteral("BemerkungenDBEdit"), tr(" BEMERKUNGEN"),
                                           m_set, QStringLiteral("BEMERKUNGEN"), false, this);
    root->addLayout(g);
    root->addStretch();
    addSaveAbortRow(
        root, SaveBitBtn, AbortBitBtn, [this] { SaveBitBtnClick(); }, [this] { AbortBitBtnClick(); });
    // Runs after all fields are placed, so it reaches every edit of the dialog.
    applyMaxLengths(this);
}

void TZuschlagVorlageMut::SaveBitBtnClick() {
    // Both compulsory columns and all text lengths must pass; on any failure the dialog stays open
    // with the edit still pending.
    if (!checkCompulsory(this, m_set,
                         {{"ZULAGETEXT", tr(" ZULAGETEXT braucht einen Eintrag!"), ZulageTextDBEdit},
                          {"ZULAGEPROZENT", tr("  PROZENT braucht einen Eintrag!"), ProzentDBEdit}}) ||
        !checkTextLengths(this, m_set))
        return;
    // The form is closed only after the post call returns.
    postChange(m_set, kDeductionChangeFailed);
    closeForm();
}

void TZuschlagVorlageMut::AbortBitBtnClick() {
    abortEdit(m_set);
}

// The close question is handed the save action and the abort button, so closing with unsaved
// changes can save or discard them.
bool TZuschlagVorlageMut::FormCloseQuery() {
    return closeEditWindow(
        m_set, tr("Dieser Vorlage/Zuschläge sind nicht gespeichert, Speichern?"),
        [this] { SaveBitBtnClick(); }, AbortBitBtn);
}

void addSupplementTemplate(QWidget* parent) {
    Dataset* q = templates();
    TZuschlagVorlageMut dlg(parent);
    // The row is appended after the dialog is built but before it runs, so the dialog opens on the
    // new, empty row.
    q->append();
    execModal(&dlg);
    // A dialog closed without posting would otherwise leave the appended row in edit state.
    if (isEditing(q))
        q->cancel();
}

void editSupplementTemplate(QWidget* parent) {
    Dataset* q = templates();
    // Editing an empty list would quietly start a new row.
    if (q->isEmpty()) {
        info(kNoDataToEdit);
        return;
    }
    TZuschlagVorlageMut dlg(parent);
    execModal(&dlg);
    if (isEditing(q))
        q->cancel();
}

void deleteSupplementTemplate() {
    Dataset* q = templates();
    if (q->isEmpty()) {
        info(kNoDataToDelete);
        return;
    }
    // The current row is removed at once, with no question; the text is passed to applyChange for
    // the case where processing fails.
    applyChange(QCoreApplication::translate(
                    "TZuschlagVorlageMut",
                    "Fehler in der Verarbeitung Vorlagen Zuschläge, Daten werden rückgängig gemacht!"),
                {q}, [q] { q->remove(); });
}

} // namespace lp
