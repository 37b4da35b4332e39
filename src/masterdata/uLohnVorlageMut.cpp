/*
 * Edits the current row of FDAbzugVorlageQuery, a deduction template, through three bound fields:
 * wage type, rate and amount. Save checks the fields, posts, refreshes the dataset only when
 * posting worked, and then closes. Abort and the close query go through the shared helpers
 * abortEdit and closeEditWindow. The rate and amount handlers reuse the free helpers from
 * uLohnAbzugMut.h: typing in one field clears the other, and leaving an empty field writes "0"
 * into it.
 */
#include "masterdata/uLohnVorlageMut.h"

#include "app/WindowChange.h"
#include "db/Dataset.h"
#include "db/Sql.h"
#include "db/uDBModule.h"
#include "masterdata/EntryChecks.h"
#include "masterdata/uLohnAbzugMut.h"
#include "widgets/DataWidgets.h"
#include "widgets/Dialogs.h"
#include "widgets/Messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lp {

// The dataset is taken when the dialog is built, so it works on whatever template row the opener
// has made current.
TLohnVorlageMut::TLohnVorlageMut(QWidget* parent)
    : MasterDialog(parent), m_set(DBModule()->FDAbzugVorlageQuery) {
    setObjectName(QStringLiteral("TLohnVorlageMut"));
    resize(480, 220);
    auto* root = new QVBoxLayout(this);
    pTitel = makeTitle(QStringLiteral("pTitel"), tr("Vorlage für Lohnabzüge bearbeiten"), this);
    root->addWidget(pTitel);
    auto* g = new QGridLayout;
    LohnartDBEdit = placeField<DBEdit>(g, 0, 0, QStringLiteral("LohnartDBEdit"), tr(" LOHNART"), m_set,
                                       QStringLiteral("LOHNART"), false, this);
    AnsatzDBEdit = placeField<DBEdit>(g, 1, 0, QStringLiteral("AnsatzDBEdit"), tr(" ANSATZ %"), m_set,
                                      QStringLiteral("PROZENT"), false, this);
    BetragDBEdit = placeField<DBEdit>(g, 2, 0, QStringLiteral("BetragDBEdit"), tr(" BETRAG"), m_set,
                                      QStringLiteral("BETRAG"), false, this);
    root->addLayout(g);
    root->addStretch();
    addSaveAbortRow(
        root, SaveBitBtn, AbortBitBtn, [this] { SaveBitBtnClick(); }, [this] { AbortBitBtnClick(); });
    // This runs after every field has been placed, so each bound edit gets its length limit.
    applyMaxLengths(this);

    hookRateAndAmount(this);
}

void TLohnVorlageMut::SaveBitBtnClick() {
    // The checks stop at the first failure and leave the dialog open for correction: first LOHNART
    // must be filled, then every text must fit its length.
    if (!checkCompulsory(this, m_set, {{"LOHNART", tr("LOHNART braucht einen Eintrag!"), LohnartDBEdit}}) ||
        !checkTextLengths(this, m_set))
        return;
    // The form closes whether or not posting worked. postChange reports a failure with
    // kDeductionChangeFailed, and the refresh is skipped in that case.
    if (postChange(m_set, kDeductionChangeFailed))
        m_set->refresh();
    closeForm();
}

void TLohnVorlageMut::AbortBitBtnClick() {
    abortEdit(m_set);
}

bool TLohnVorlageMut::FormCloseQuery() {
    // When the user agrees to save, the close query runs the same SaveBitBtnClick, so it goes
    // through the same checks.
    return closeEditWindow(
        m_set, tr("Diese Vorlage ist nicht gespeichert, Speichern?"), [this] { SaveBitBtnClick(); },
        AbortBitBtn);
}

void TLohnVorlageMut::AnsatzDBEditKeyPress(QChar& key) {
    amountKeyPress(key);
}
void TLohnVorlageMut::AnsatzDBEditKeyUp() {
    // A template keeps either a rate or an amount. For example, typing a rate such as 5.3 empties
    // BETRAG in the record.
    clearOtherField(m_set, QStringLiteral("BETRAG"));
}
void TLohnVorlageMut::AnsatzDBEditExit() {
    zeroWhenEmpty(AnsatzDBEdit);
}
void TLohnVorlageMut::BetragDBEditKeyPress(QChar& key) {
    amountKeyPress(key);
}
void TLohnVorlageMut::BetragDBEditKeyUp() {
    // This is the mirror case: typing an amount empties PROZENT.
    clearOtherField(m_set, QStringLiteral("PROZENT"));
}
void TLohnVorlageMut::BetragDBEditExit() {
    zeroWhenEmpty(BetragDBEdit);
}

} // namespace lp
