/*
 * A modal dialog edits the free note of either the current payroll month or the current
 * employment, chosen by Mode when it is built. The memo writes into the edit buffer of the bound
 * set: LOHNINFO of the module's payroll basis, or INFO of its employment set. Save posts the text
 * and, for a payroll month, also stores a marker in BEMERKUNGEN. Abort cancels and re-reads the
 * set. Closing with unsaved edits asks first, and each button closes the form after its work.
 */
#include "payroll/uAbrInfoForm.h"

#include "app/WindowChange.h"
#include "db/uDBModule.h"
#include "widgets/DataWidgets.h"
#include "widgets/Dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lp {

TAbrInfoForm::TAbrInfoForm(Mode mode, QWidget* parent) : MasterDialog(parent), m_mode(mode) {
    setObjectName(QStringLiteral("AbrInfoForm"));
    auto* l = new QVBoxLayout(this);
    const bool payroll = mode == Mode::Payroll;
    pInfoEdit = makeTitle(QStringLiteral("pInfoEdit"),
                          payroll ? tr("Info zu dieser Abrechnung bearbeiten")
                                  : tr("Info zu diesem Lohnausweis bearbeiten"),
                          this);
    l->addWidget(pInfoEdit);
    DBRichEdit1 = new DBMemo(this);
    DBRichEdit1->setObjectName(QStringLiteral("DBRichEdit1"));
    DBRichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The memo's field depends on the mode, so the same window serves payslip notes and
    // certificate notes.
    DBRichEdit1->setDataField(boundSet(), payroll ? QStringLiteral("LOHNINFO") : QStringLiteral("INFO"));
    l->addWidget(DBRichEdit1, 1);
    auto* b = new QHBoxLayout;
    MitInfoBitBtn = makeButton(QStringLiteral("MitInfoBitBtn"), tr("Mitarbeiter Info übernehmen"), this);
    // Taking over the employee note is offered only for a payroll month.
    MitInfoBitBtn->setVisible(payroll);
    SaveBitBtn = makeButton(QStringLiteral("SaveBitBtn"), tr("Speichern"), this);
    AbortBitBtn = makeButton(QStringLiteral("AbortBitBtn"), tr("Abbrechen"), this);
    b->addWidget(MitInfoBitBtn);
    b->addStretch();
    b->addWidget(SaveBitBtn);
    b->addWidget(AbortBitBtn);
    l->addLayout(b);
    connect(MitInfoBitBtn, &QPushButton::clicked, this, guarded([this] { MitInfoBitBtnClick(); }));
    connect(SaveBitBtn, &QPushButton::clicked, this, guarded([this] { SaveBitBtnClick(); }));
    connect(AbortBitBtn, &QPushButton::clicked, this, guarded([this] { AbortBitBtnClick(); }));
}

RecordSet* TAbrInfoForm::boundSet() const {
    return m_mode == Mode::Payroll ? static_cast<RecordSet*>(DBModule()->FDLohnBasisQuery)
                                   : static_cast<RecordSet*>(DBModule()->FDAnstellungQuery);
}

void TAbrInfoForm::MitInfoBitBtnClick() {
    // The employment set's MITINFO is written into the month's LOHNINFO, with null when that field
    // is absent. The bound set is left in edit state, so the copy reaches storage only through
    // Save.
    RecordSet* basis = boundSet();
    Dataset* a = DBModule()->FDAnstellungQuery;
    basis->edit();
    basis->fieldByName(QStringLiteral("LOHNINFO"))
        .setValue(a->hasField(QStringLiteral("MITINFO")) ? a->fieldByName(QStringLiteral("MITINFO")).value()
                                                         : QVariant());
}

void TAbrInfoForm::save() {
    RecordSet* set = boundSet();
    const QString failed = tr("Fehler in der Verarbeitung von Infos, Daten werden rückgängig gemacht!");
    // The text and its marker are two changes: a saved text stays saved if the marker fails.
    if (!applyChange(failed, {set}, [set] { set->post(); }) || m_mode != Mode::Payroll)
        return;
    applyChange(failed, {set}, [&] {
        set->edit();
        // The marker is stored German; the month list shows it in the run's language.
        set->fieldByName(QStringLiteral("BEMERKUNGEN"))
            .setString(DBRichEdit1->toPlainText().isEmpty() ? QStringLiteral("")
                                                            : QStringLiteral("Info vorhanden"));
        set->post();
    });
}

void TAbrInfoForm::abort() {
    RecordSet* set = boundSet();
    // Cancel discards the buffered edit, and the quiet refresh reloads the set so the grids show
    // the stored values.
    set->cancel();
    refreshQuietly({set});
}

void TAbrInfoForm::SaveBitBtnClick() {
    save();
    closeForm();
}

void TAbrInfoForm::AbortBitBtnClick() {
    abort();
    closeForm();
}

bool TAbrInfoForm::FormCloseQuery() {
    // The close proceeds in every case, since true is returned. Declined edits are discarded by
    // abort, and after a save abort still refreshes the set.
    if (isEditing(boundSet()) &&
        dialogs().question(tr("Diese Informationen sind nicht gespeichert, Speichern?")))
        save();
    abort();
    return true;
}

} // namespace lp
