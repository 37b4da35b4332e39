/*
 * Runs the dialog that enters a new payroll year on a row the year list has already appended,
 * together with static helpers for adding and deleting years. addYear appends the row, runs the
 * dialog modally, cancels any row still being edited, and judges success by whether the record
 * count grew. Save, Abort, Escape and the window's close button all end up in finish. Its flag
 * makes sure done is called only once and that the close query does not run again while the dialog
 * is ending.
 */
#include "app/uBuchjahrMut.h"

#include "db/YearList.h"
#include "widgets/DataWidgets.h"
#include "widgets/Dialogs.h"
#include "widgets/FormKit.h"
#include "widgets/Messages.h"
#include "widgets/WindowLook.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lp {

TBuchjahrMut::TBuchjahrMut(YearList& years, QWidget* parent) : QDialog(parent), m_years(years) {
    setObjectName(QStringLiteral("TBuchjahrMut"));
    applyWindowLook(this);
    pTitel = new QLabel(tr("Neues Jahr anlegen..."), this);
    pTitel->setObjectName(QStringLiteral("pTitel"));
    QFont f = pTitel->font();
    f.setBold(true);
    pTitel->setFont(f);
    Label1 = new QLabel(tr("Abrechnungsjahr"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    BuchJahrDBComboBox = new DBComboBox(this);
    BuchJahrDBComboBox->setObjectName(QStringLiteral("BuchJahrDBComboBox"));
    BuchJahrDBComboBox->setEditable(true);
    // The list offers 2025 to 2035, but the box is editable, so any text can be typed;
    // SaveBitBtnClick checks it.
    for (int y = 2025; y <= 2035; ++y)
        BuchJahrDBComboBox->addItem(QString::number(y));
    // The box starts with no entry selected, so the user must pick or type a year.
    BuchJahrDBComboBox->setCurrentIndex(-1);
    BuchJahrDBComboBox->setDataField(years.GJahrDataSet, QStringLiteral("Jahr"));
    Label1->setBuddy(BuchJahrDBComboBox);
    SaveBitBtn = new QPushButton(tr("Speichern"), this);
    SaveBitBtn->setObjectName(QStringLiteral("SaveBitBtn"));
    AbortBitBtn = new QPushButton(tr("Abbrechen"), this);
    AbortBitBtn->setObjectName(QStringLiteral("AbortBitBtn"));
    connect(SaveBitBtn, &QPushButton::clicked, this, guarded([this] { SaveBitBtnClick(); }));
    connect(AbortBitBtn, &QPushButton::clicked, this, guarded([this] { AbortBitBtnClick(); }));

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(pTitel);
    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(BuchJahrDBComboBox, 1);
    lay->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SaveBitBtn);
    buttons->addWidget(AbortBitBtn);
    lay->addLayout(buttons);
}

void TBuchjahrMut::showEvent(QShowEvent* e) {
    applyWindowLook(this);
    QDialog::showEvent(e);
    BuchJahrDBComboBox->setFocus();
}

void TBuchjahrMut::SaveBitBtnClick() {
    RecordSet* set = m_years.GJahrDataSet;
    // Browse means no row is being edited any more, so there is nothing to save.
    if (set->state() == RecordSet::State::Browse)
        return;
    const QString year = BuchJahrDBComboBox->currentText().trimmed();
    if (!checkCompulsory(this, {{year, tr("Abrechnungsjahr braucht einen Eintrag!"), BuchJahrDBComboBox}}))
        return;
    // The year names folders below the data root, so only a four-digit year is taken.
    if (!YearList::isYear(year))
        return refuseEntry(this, tr("Abrechnungsjahr muss eine vierstellige Jahreszahl sein!"),
                           BuchJahrDBComboBox);
    set->fieldByName(QStringLiteral("Jahr")).setValue(year);
    // The row is posted before acceptNewRow runs. A warning from acceptNewRow does not keep the
    // dialog open: it still closes as accepted.
    set->post();
    if (const Outcome added = m_years.acceptNewRow(year); !added)
        dialogs().warning(added.first());
    finish(QDialog::Accepted);
}

bool TBuchjahrMut::addYear(YearList& years, QWidget* parent) {
    // The count is taken before the append, and the result is true only if the count ends above
    // it.
    const int before = years.GJahrDataSet->recordCount();
    years.appendNewRow();
    {
        // The inner block destroys the dialog before the dataset's state is checked.
        TBuchjahrMut dlg(years, parent);
        execModal(&dlg);
    }
    // However the dialog ended, no half-entered row stays behind.
    if (years.GJahrDataSet->state() != RecordSet::State::Browse)
        years.GJahrDataSet->cancel();
    return years.GJahrDataSet->recordCount() > before;
}

bool TBuchjahrMut::deleteYear(YearList& years) {
    if (years.isEmpty()) {
        info(kNoDataToDelete);
        return false;
    }
    if (!dialogs().question(tr("Diesen Abrechnungsjahr wirklich löschen?"), true, true))
        return false;
    const Outcome deleted = years.deleteSelected();
    // A failed delete with an empty message shows no warning; the caller gets only the ok flag.
    if (!deleted && !deleted.first().isEmpty())
        dialogs().warning(deleted.first());
    return deleted.ok;
}

void TBuchjahrMut::AbortBitBtnClick() {
    RecordSet* set = m_years.GJahrDataSet;
    if (set->state() != RecordSet::State::Browse)
        set->cancel();
    finish(QDialog::Rejected);
}

void TBuchjahrMut::FormCloseQuery() {
    if (m_years.GJahrDataSet->state() != RecordSet::State::Browse) {
        // After Yes, a save that refuses the entry leaves the row in edit, and the Abort below
        // cancels it. After a successful save, finish has already run, so Abort's finish returns
        // at once. After No, only the focus moves before the Abort.
        if (ask(tr("Dieses Jahr ist nicht gespeichert, Speichern?")))
            SaveBitBtnClick();
        else
            AbortBitBtn->setFocus();
    }
    AbortBitBtnClick();
}

void TBuchjahrMut::finish(int code) {
    // The first finish wins. Later calls, such as the Abort ending a close query that already
    // saved, return without calling done again, and closeEvent and reject then skip the close
    // query.
    if (m_finishing)
        return;
    m_finishing = true;
    done(code);
}

void TBuchjahrMut::closeEvent(QCloseEvent* e) {
    if (!m_finishing)
        FormCloseQuery();
    // The close is always accepted; the query only decides what happens to the row.
    e->accept();
}

// Escape runs the close query instead of the base reject, and finish ends the dialog.
void TBuchjahrMut::reject() {
    if (!m_finishing)
        FormCloseQuery();
}

} // namespace lp
