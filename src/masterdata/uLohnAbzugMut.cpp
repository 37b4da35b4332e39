/*
 * Edits one wage amount row, either a wage article or an employee deduction line. setupArticleMode
 * or setupLineMode binds the widgets to the article query or the deduction-line query; the
 * constructor leaves them unbound. Later calls recognise the mode by comparing the title text, and
 * dataSet() takes the dataset from LohnartDBEdit's link. The rate and amount KeyUp handlers each
 * clear the other field. In line mode, the kind combo box fills in a standard remark for articles
 * 4 and 11. The file also holds the key filter, the clear-other-field helper and the zero-on-empty
 * helper that TLohnAbzugForm uses too.
 */
#include "masterdata/uLohnAbzugMut.h"

#include "app/Launchers.h"
#include "app/WindowChange.h"
#include "db/Dataset.h"
#include "db/Sql.h"
#include "db/uDBModule.h"
#include "masterdata/EntryChecks.h"
#include "widgets/DataWidgets.h"
#include "widgets/Dialogs.h"
#include "widgets/Messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lp {

// A rejected character triggers a message and is replaced by a null QChar, so it is not typed.
void amountKeyPress(QChar& key) {
    if (isAmountSpecialChar(key)) {
        info(QCoreApplication::translate("FormKit", kSpecialOrMinus));
        key = QChar();
    }
}

// Does nothing without an active dataset. Otherwise it puts the record into edit state if needed
// and sets the named field to 0.
void clearOtherField(RecordSet* set, const QString& otherField) {
    if (!set || !set->isActive())
        return;
    if (!isEditing(set))
        set->edit();
    set->fieldByName(otherField).setValue(0);
}

void zeroWhenEmpty(DBEdit* edit) {
    if (edit->text().isEmpty())
        edit->setText(QStringLiteral("0"));
}

// The kind and remark widgets start disabled; only setupLineMode can enable them. The favourites
// box stores "Wahr" and "Falsch" rather than booleans.
TLohnAbzugMut::TLohnAbzugMut(QWidget* parent) : MasterDialog(parent) {
    setObjectName(QStringLiteral("TLohnAbzugMut"));
    resize(520, 300);
    auto* root = new QVBoxLayout(this);
    pAbzugTitel = makeTitle(QStringLiteral("pAbzugTitel"), QString(), this);
    root->addWidget(pAbzugTitel);
    auto* g = new QGridLayout;
    auto addRow = [&](int row, QWidget* w, const QString& name, const QString& label) {
        w->setObjectName(name);
        g->addWidget(makeLabel(label, this), row, 0);
        g->addWidget(w, row, 1);
    };
    LohnartDBEdit = new DBEdit(this);
    addRow(0, LohnartDBEdit, QStringLiteral("LohnartDBEdit"), tr(" LOHNART"));
    AnsatzDBEdit = new DBEdit(this);
    addRow(1, AnsatzDBEdit, QStringLiteral("AnsatzDBEdit"), tr(" ANSATZ %"));
    BetragDBEdit = new DBEdit(this);
    addRow(2, BetragDBEdit, QStringLiteral("BetragDBEdit"), tr(" BETRAG"));
    ARTDBComboBox = new DBComboBox(this);
    addStoredWords(ARTDBComboBox,
                   {QT_TRANSLATE_NOOP("StoredWords", "Abzug"), QT_TRANSLATE_NOOP("StoredWords", "Zulage")});
    ARTDBComboBox->setEnabled(false);
    addRow(3, ARTDBComboBox, QStringLiteral("ARTDBComboBox"), tr(" ART"));
    BemerkungenDBEdit = new DBEdit(this);
    BemerkungenDBEdit->setEnabled(false);
    addRow(4, BemerkungenDBEdit, QStringLiteral("BemerkungenDBEdit"), tr(" BEMERKUNGEN"));
    FavoritenDBCheckBox = new DBCheckBox(tr("markieren"), this);
    FavoritenDBCheckBox->setObjectName(QStringLiteral("FavoritenDBCheckBox"));
    FavoritenDBCheckBox->valueChecked = QStringLiteral("Wahr");
    FavoritenDBCheckBox->valueUnchecked = QStringLiteral("Falsch");
    g->addWidget(makeLabel(tr(" Favoriten"), this), 5, 0);
    g->addWidget(FavoritenDBCheckBox, 5, 1);
    root->addLayout(g);
    root->addStretch();
    addSaveAbortRow(
        root, SaveBitBtn, AbortBitBtn, [this] { SaveBitBtnClick(); }, [this] { AbortBitBtnClick(); });

    // activated fires only on a user choice, so rebinding the box does not clear BETRAG.
    connect(ARTDBComboBox, &QComboBox::activated, this, guarded([this] { ARTDBComboBoxChange(); }));
    hookRateAndAmount(this);
    onExit(ARTDBComboBox, [this] { ARTDBComboBoxExit(); });
}

void TLohnAbzugMut::setupArticleMode() {
    Dataset* art = DBModule()->FDLohnArtikelQuery;
    pAbzugTitel->setText(kArticleTitle.str());
    LohnartDBEdit->setDataField(art, QStringLiteral("LOHNART"));
    AnsatzDBEdit->setDataField(art, QStringLiteral("PROZENT"));
    BetragDBEdit->setDataField(art, QStringLiteral("BETRAG"));
    ARTDBComboBox->setDataField(art, QStringLiteral("ART"));
    ARTDBComboBox->setEnabled(false);
    BemerkungenDBEdit->setEnabled(false);
    FavoritenDBCheckBox->setText(tr("markieren"));
    FavoritenDBCheckBox->setDataField(art, QStringLiteral("FAVORITEN"));
    FavoritenDBCheckBox->setEnabled(true);
    // Only articles released for the user carry an editable text.
    LohnartDBEdit->setReadOnly(art->fieldByName(QStringLiteral("STATUS")).asString() != QLatin1String("1"));
    // Length limits are applied after the bindings above are made.
    applyMaxLengths(this);
}

void TLohnAbzugMut::setupLineMode() {
    Dataset* line = DBModule()->FDLohnAbzugQuery;
    pAbzugTitel->setText(kLineTitle.str());
    LohnartDBEdit->setDataField(line, QStringLiteral("LOHNART"));
    LohnartDBEdit->setReadOnly(false);
    AnsatzDBEdit->setDataField(line, QStringLiteral("PROZENT"));
    BetragDBEdit->setDataField(line, QStringLiteral("BETRAG"));
    ARTDBComboBox->setDataField(line, QStringLiteral("ART"));
    BemerkungenDBEdit->setDataField(line, QStringLiteral("BEMERKUNGEN"));
    // The favourites box is detached from the dataset, so in line mode it neither shows nor writes
    // FAVORITEN.
    FavoritenDBCheckBox->link.unbind();
    FavoritenDBCheckBox->setText(tr("Die Eingabe ist hier inaktiv"));
    FavoritenDBCheckBox->setEnabled(false);
    // Articles 4 and 11 take their sign from the kind, so only there the kind may change.
    const int article = line->fieldByName(QStringLiteral("LOHNARTIKELID")).asInt();
    const bool kindEditable = article == 4 || article == 11;
    ARTDBComboBox->setEnabled(kindEditable);
    BemerkungenDBEdit->setEnabled(kindEditable);
    if (kindEditable) {
        // Marked compulsory only when they are editable.
        markCompulsory(ARTDBComboBox);
        markCompulsory(BemerkungenDBEdit);
    }
    applyMaxLengths(this);
}

// Depends on setupLineMode having set kLineTitle. Before either setup the title is empty, so this
// reports article mode.
bool TLohnAbzugMut::lineMode() const {
    return pAbzugTitel->text() == kLineTitle;
}

// Uses the bound dataset when there is one. Otherwise it falls back by title, so an unbound dialog
// with an empty title resolves to the article query.
RecordSet* TLohnAbzugMut::dataSet() const {
    if (RecordSet* s = LohnartDBEdit->link.dataSet())
        return s;
    return lineMode() ? static_cast<RecordSet*>(DBModule()->FDLohnAbzugQuery)
                      : static_cast<RecordSet*>(DBModule()->FDLohnArtikelQuery);
}

// In line mode, with a saveLine callback set and the row in edit state, the record is handed to
// saveLine. Otherwise it is posted with postChange. The dialog closes after either path.
void TLohnAbzugMut::SaveBitBtnClick() {
    RecordSet* set = dataSet();
    if (!checkCompulsory(this, set, {{"LOHNART", tr("LOHNART braucht einen Eintrag!"), LohnartDBEdit}}) ||
        !checkTextLengths(this, set))
        return;
    if (lineMode() && saveLine && isEditing(set))
        saveLine(*set);
    else
        postChange(set, kDeductionChangeFailed);
    closeForm();
}

void TLohnAbzugMut::AbortBitBtnClick() {
    abortEdit(dataSet());
}

// Asks whether to save unposted changes, with SaveBitBtnClick as the save action and AbortBitBtn
// passed along.
bool TLohnAbzugMut::FormCloseQuery() {
    return closeEditWindow(
        dataSet(), tr("Dieser Abzug/Zulage ist nicht gespeichert, Speichern?"), [this] { SaveBitBtnClick(); },
        AbortBitBtn);
}

void TLohnAbzugMut::AnsatzDBEditKeyPress(QChar& key) {
    amountKeyPress(key);
}
void TLohnAbzugMut::AnsatzDBEditKeyUp() {
    clearOtherField(dataSet(), QStringLiteral("BETRAG"));
}
void TLohnAbzugMut::AnsatzDBEditExit() {
    zeroWhenEmpty(AnsatzDBEdit);
}
void TLohnAbzugMut::BetragDBEditKeyPress(QChar& key) {
    amountKeyPress(key);
}
void TLohnAbzugMut::BetragDBEditKeyUp() {
    clearOtherField(dataSet(), QStringLiteral("PROZENT"));
}
void TLohnAbzugMut::BetragDBEditExit() {
    zeroWhenEmpty(BetragDBEdit);
}

// Only runs in line mode with the kind box enabled, which means only articles 4 and 11. A new kind
// zeroes BETRAG.
void TLohnAbzugMut::ARTDBComboBoxChange() {
    if (!lineMode() || !ARTDBComboBox->isEnabled())
        return;
    clearOtherField(dataSet(), QStringLiteral("BETRAG"));
}

// Puts the row into edit state and sets BEMERKUNGEN from the article and kind. Article 4 as Zulage
// gets "Korrektur BVG", and article 11 as Abzug gets "Korrektur Krankentaggeld". The opposite
// kinds clear the remark, and any other combination leaves it as it is. Focus then moves to
// BETRAG.
void TLohnAbzugMut::ARTDBComboBoxExit() {
    if (!lineMode() || !ARTDBComboBox->isEnabled())
        return;
    RecordSet* set = dataSet();
    if (!isEditing(set))
        set->edit();
    const int article = set->fieldByName(QStringLiteral("LOHNARTIKELID")).asInt();
    const QString kind = set->fieldByName(QStringLiteral("ART")).asString();
    Field remark = set->fieldByName(QStringLiteral("BEMERKUNGEN"));
    const bool deduction = kind == QLatin1String("Abzug");
    const bool allowance = kind == QLatin1String("Zulage");
    if (article == 4 && deduction)
        remark.setValue(QString(""));
    else if (article == 4 && allowance)
        remark.setValue(QStringLiteral("Korrektur BVG"));
    else if (article == 11 && allowance)
        remark.setValue(QString(""));
    else if (article == 11 && deduction)
        remark.setValue(QStringLiteral("Korrektur Krankentaggeld"));
    focusControl(BetragDBEdit);
}

} // namespace lp
