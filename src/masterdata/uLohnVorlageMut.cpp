#include "masterdata/uLohnVorlageMut.h"

#include "db/Change.h"
#include "db/Dataset.h"
#include "db/Sql.h"
#include "db/uDBModule.h"
#include "masterdata/uLohnAbzugMut.h"
#include "widgets/DataWidgets.h"
#include "widgets/Dialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lp {

TLohnVorlageMut::TLohnVorlageMut(QWidget* parent)
    : MasterDialog(parent), m_set(DBModule()->FDAbzugVorlageQuery) {
    setObjectName(QStringLiteral("TLohnVorlageMut"));
    resize(480, 220);
    auto* root = new QVBoxLayout(this);
    pTitel = makeTitle(QStringLiteral("pTitel"), QStringLiteral("Vorlage für Lohnabzüge bearbeiten"), this);
    root->addWidget(pTitel);
    auto* g = new QGridLayout;
    auto add = [&](int row, DBEdit*& e, const QString& name, const QString& label, const char* field) {
        e = new DBEdit(this);
        e->setObjectName(name);
        e->setDataField(m_set, QString::fromLatin1(field));
        g->addWidget(makeLabel(label, this), row, 0);
        g->addWidget(e, row, 1);
    };
    add(0, LohnartDBEdit, QStringLiteral("LohnartDBEdit"), QStringLiteral(" LOHNART"), "LOHNART");
    add(1, AnsatzDBEdit, QStringLiteral("AnsatzDBEdit"), QStringLiteral(" ANSATZ %"), "PROZENT");
    add(2, BetragDBEdit, QStringLiteral("BetragDBEdit"), QStringLiteral(" BETRAG"), "BETRAG");
    root->addLayout(g);
    root->addStretch();
    addSaveAbortRow(
        root, SaveBitBtn, AbortBitBtn, [this] { SaveBitBtnClick(); }, [this] { AbortBitBtnClick(); });
    applyMaxLengths(this);

    onKeyPress(AnsatzDBEdit, [this](QChar& k) { AnsatzDBEditKeyPress(k); });
    onKeyUp(AnsatzDBEdit, [this] { AnsatzDBEditKeyUp(); });
    onExit(AnsatzDBEdit, [this] { AnsatzDBEditExit(); });
    onKeyPress(BetragDBEdit, [this](QChar& k) { BetragDBEditKeyPress(k); });
    onKeyUp(BetragDBEdit, [this] { BetragDBEditKeyUp(); });
    onExit(BetragDBEdit, [this] { BetragDBEditExit(); });
}

void TLohnVorlageMut::SaveBitBtnClick() {
    if (m_set->fieldByName(QStringLiteral("LOHNART")).asString().isEmpty()) {
        info(QStringLiteral("LOHNART braucht einen Eintrag!"));
        focusControl(LohnartDBEdit);
        return;
    }
    if (!checkTextLengths(this, m_set))
        return;
    if (postChange(m_set,
                   QStringLiteral("Fehler in der Verarbeitung Lohnabzüge, Daten werden rückgängig gemacht!")))
        m_set->refresh();
    closeForm();
}

void TLohnVorlageMut::AbortBitBtnClick() {
    abortEdit(m_set);
}

bool TLohnVorlageMut::FormCloseQuery() {
    return closeEditWindow(
        m_set, QStringLiteral("Diese Vorlage ist nicht gespeichert, Speichern?"),
        [this] { SaveBitBtnClick(); }, AbortBitBtn);
}

void TLohnVorlageMut::AnsatzDBEditKeyPress(QChar& key) {
    amountKeyPress(key);
}
void TLohnVorlageMut::AnsatzDBEditKeyUp() {
    clearOtherField(m_set, QStringLiteral("BETRAG"));
}
void TLohnVorlageMut::AnsatzDBEditExit() {
    zeroWhenEmpty(AnsatzDBEdit);
}
void TLohnVorlageMut::BetragDBEditKeyPress(QChar& key) {
    amountKeyPress(key);
}
void TLohnVorlageMut::BetragDBEditKeyUp() {
    clearOtherField(m_set, QStringLiteral("PROZENT"));
}
void TLohnVorlageMut::BetragDBEditExit() {
    zeroWhenEmpty(BetragDBEdit);
}

} // namespace lp
