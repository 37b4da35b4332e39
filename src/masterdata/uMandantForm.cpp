/*
 * Edits the company row in FDMandantQuery. When that dataset is empty and not being edited, the
 * constructor appends a row so there is always one to edit. The window has a main grid with the
 * name, address and contact fields, then the house-bank and payroll-responsible group boxes side
 * by side, then a memo for notes. Save runs its checks in a fixed order; each check stops at the
 * first failure and points to the field at fault. It then compacts the BIC, fills an empty payer
 * name from NAME1, posts, refreshes on success and closes. Two help buttons show the help file and
 * the IBAN format text.
 */
#include "masterdata/uMandantForm.h"

#include "core/Iban.h"

#include "app/WindowChange.h"
#include "app/uHelpForm.h"
#include "db/Dataset.h"
#include "db/Sql.h"
#include "db/uDBModule.h"
#include "masterdata/EntryChecks.h"
#include "widgets/DataWidgets.h"
#include "widgets/Dialogs.h"
#include "widgets/EmailCheck.h"
#include "widgets/Messages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lp {

namespace {} // namespace

TMandantForm::TMandantForm(QWidget* parent) : MasterDialog(parent), m_set(DBModule()->FDMandantQuery) {
    setObjectName(QStringLiteral("TMandantForm"));
    resize(820, 640);
    // This runs before the emptiness test below, so that test sees the dataset as ensureCompany
    // leaves it.
    DBModule()->ensureCompany();
    // The window always edits a row: the existing one or a fresh one.
    if (m_set->isEmpty() && !isEditing(m_set))
        m_set->append();

    auto* root = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    HelpBitBtn = makeButton(QStringLiteral("HelpBitBtn"), QStringLiteral("?"), this);
    HelpBitBtn->setFixedWidth(32);
    pTitel = makeTitle(QStringLiteral("pTitel"), tr("Firma bearbeiten"), this);
    head->addWidget(HelpBitBtn);
    head->addWidget(pTitel, 1);
    root->addLayout(head);

    auto* g = new QGridLayout;
    FirmenNameDBEdit = placeField<DBEdit>(g, 0, 0, QStringLiteral("FirmenNameDBEdit"), tr(" Firmen-Name 1 *"),
                                          m_set, QStringLiteral("FIRMENBEZEICHNUNG"), true, this);
    FirmenZusatzDBEdit =
        placeField<DBEdit>(g, 1, 0, QStringLiteral("FirmenZusatzDBEdit"), tr(" Firmen-Name 2 *"), m_set,
                           QStringLiteral("FIRMENZUSATZ"), true, this);
    g->addWidget(makeLabel(tr(" Anschrift"), this), 2, 0);
    AnschriftDBComboBox = new DBComboBox(this);
    AnschriftDBComboBox->setObjectName(QStringLiteral("AnschriftDBComboBox"));
    // The combo box is editable, so a salutation other than the stored words can be typed in. The
    // stored words are marked for translation under the "StoredWords" context.
    AnschriftDBComboBox->setEditable(true);
    addStoredWords(AnschriftDBComboBox,
                   {QT_TRANSLATE_NOOP("StoredWords", "Herr"), QT_TRANSLATE_NOOP("StoredWords", "Frau"),
                    QT_TRANSLATE_NOOP("StoredWords", "Herr und Frau"),
                    QT_TRANSLATE_NOOP("StoredWords", "Firma"), QT_TRANSLATE_NOOP("StoredWords", "Familie")});
    AnschriftDBComboBox->setDataField(m_set, QStringLiteral("ANSCHRIFT"));
    g->addWidget(AnschriftDBComboBox, 2, 1);
    Name1DBEdit = placeField<DBEdit>(g, 3, 0, QStringLiteral("Name1DBEdit"), tr(" Name 1 *"), m_set,
                                     QStringLiteral("NAME1"), true, this);
    Name2DBEdit = placeField<DBEdit>(g, 4, 0, QStringLiteral("Name2DBEdit"), tr(" Name 2"), m_set,
                                     QStringLiteral("NAME2"), false, this);
    AnsprechpDBEdit = placeField<DBEdit>(g, 5, 0, QStringLiteral("AnsprechpDBEdit"), tr(" Ansprechpartner"),
                                         m_set, QStringLiteral("ANSPRECHPARTNER"), false, this);
    PostfachDBEdit = placeField<DBEdit>(g, 6, 0, QStringLiteral("PostfachDBEdit"), tr(" Postfach"), m_set,
                                        QStringLiteral("POSTFACH"), false, this);

    // The empty prefix matches the "" passed to checkAddress at save, so both refer to the same
    // address fields.
    placeAddress(this, g, 7, this, m_set, QStringLiteral(""), tr(" Strasse + Nr *"), tr("  Plz/Ortschaft *"));

    // The contact fields start at grid column 2, beside the name and address block in columns 0
    // and 1.
    Telefon1DBEdit = placeField<DBEdit>(g, 0, 2, QStringLiteral("Telefon1DBEdit"), tr(" Telefon *"), m_set,
                                        QStringLiteral("TELEFON1"), true, this);
    Mobil1DBEdit = placeField<DBEdit>(g, 1, 2, QStringLiteral("Mobil1DBEdit"), tr(" Mobil *"), m_set,
                                      QStringLiteral("MOBIL1"), true, this);
    EMail1DBEdit = placeField<DBEdit>(g, 2, 2, QStringLiteral("EMail1DBEdit"), tr(" E-Mail *"), m_set,
                                      QStringLiteral("EMAIL1"), true, this);
    WebseiteDBEdit = placeField<DBEdit>(g, 3, 2, QStringLiteral("WebseiteDBEdit"), tr(" Webseite"), m_set,
                                        QStringLiteral("WEBSEITE"), false, this);
    MwStDBEdit = placeField<DBEdit>(g, 4, 2, QStringLiteral("MwStDBEdit"), tr(" Ust-ID Nr.:"), m_set,
                                    QStringLiteral("USTIDNR"), false, this);
    root->addLayout(g);

    auto* bank = new QGroupBox(tr("  Hausbank"), this);
    auto* bg = new QGridLayout(bank);
    // This field is not checked at save. When it is empty, it is filled from NAME1 just before
    // posting.
    ZahlpflichtigerDBEdit =
        placeField<DBEdit>(bg, 0, 0, QStringLiteral("ZahlpflichtigerDBEdit"), tr(" Zahlpflichtiger *"), m_set,
                           QStringLiteral("NAMEZAHLPFLICHT"), false, bank);
    BankNameDBEdit = placeField<DBEdit>(bg, 1, 0, QStringLiteral("BankNameDBEdit"), tr(" Bank-Name *"), m_set,
                                        QStringLiteral("BANKNAME"), true, bank);
    KontoNrDBEdit = placeField<DBEdit>(bg, 2, 0, QStringLiteral("KontoNrDBEdit"), tr(" Bank-KontoNr"), m_set,
                                       QStringLiteral("BANKKONTONR"), false, bank);
    auto* ibanLabel = new QHBoxLayout;
    ibanLabel->addWidget(makeLabel(tr(" IBAN *"), bank, true));
    HelpBitBtn1 = makeButton(QStringLiteral("HelpBitBtn1"), QStringLiteral("?"), bank);
    HelpBitBtn1->setFixedWidth(24);
    ibanLabel->addWidget(HelpBitBtn1);
    bg->addLayout(ibanLabel, 3, 0);
    // The IBAN label and its help button come from the row built just above, so placeField gets no
    // label of its own.
    IBANDBEdit = placeField<DBEdit>(bg, 3, 0, QStringLiteral("IBANDBEdit"), QString(), m_set,
                                    QStringLiteral("IBAN"), true, bank);
    SWIFTDBEdit = placeField<DBEdit>(bg, 4, 0, QStringLiteral("SWIFTDBEdit"), tr(" BIC (Swift) *"), m_set,
                                     QStringLiteral("SWIFTCODE"), true, bank);

    auto* resp = new QGroupBox(tr("Verantwortlicher der Lohnverwaltung"), this);
    auto* rg = new QGridLayout(resp);
    BuchHaltungDBEdit = placeField<DBEdit>(rg, 0, 0, QStringLiteral("BuchHaltungDBEdit"), tr(" Name*"), m_set,
                                           QStringLiteral("LOHNBUCHHALTUNG"), true, resp);
    EMailBuchHaltDBEdit = placeField<DBEdit>(rg, 1, 0, QStringLiteral("EMailBuchHaltDBEdit"), tr(" E-Mail *"),
                                             m_set, QStringLiteral("EMAILBUCHHALTUNG"), true, resp);
    auto* row = new QHBoxLayout;
    row->addWidget(bank, 1);
    row->addWidget(resp, 1);
    root->addLayout(row);

    auto* infoBox = new QGroupBox(tr("   Info's zu dieser Firma"), this);
    auto* ib = new QVBoxLayout(infoBox);
    DBMemo1 = new DBMemo(infoBox);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setDataField(m_set, QStringLiteral("FIRMENINFO"));
    ib->addWidget(DBMemo1);
    root->addWidget(infoBox, 1);

    addSaveAbortRow(
        root, SaveBitBtn, AbortBitBtn, [this] { SaveBitBtnClick(); }, [this] { AbortBitBtnClick(); });

    applyMaxLengths(this);
    // The help buttons are connected here; save and abort were wired by addSaveAbortRow.
    connect(HelpBitBtn, &QPushButton::clicked, this, guarded([this] { HelpBitBtnClick(); }));
    connect(HelpBitBtn1, &QPushButton::clicked, this, guarded([this] { HelpBitBtn1Click(); }));
}

void TMandantForm::PLZDBEditExit() {
    // On leaving the postcode field, ORT is filled from the value in PLZ.
    fillPlaceOfPostcode(m_set, QStringLiteral("PLZ"), QStringLiteral("ORT"));
}

void TMandantForm::PLZDBEditKeyPress(QChar& key) {
    // refusePostcodeChar works on the key through its reference, so it can change the key or
    // refuse it before it reaches the field.
    refusePostcodeChar(key);
}

void TMandantForm::HelpBitBtnClick() {
    showHelp(QStringLiteral("Firma.rtf"));
}

// The method is static and translatable. It asks for groups of four characters separated by single
// spaces, as in the sample it shows.
QString TMandantForm::ibanInfoText() {
    return tr("Bitte geben Sie hier die normale IBAN Ihres Lohnkontos ein, keine QR-IBAN.\n"
              "Schreiben Sie die IBAN in Gruppen zu vier Zeichen, getrennt durch je ein "
              "Leerzeichen, zum Beispiel:\n\nCH93 0076 2011 6238 5295 7\n\n"
              "Die Leerzeichen werden benötigt.");
}

void TMandantForm::HelpBitBtn1Click() {
    info(ibanInfoText());
}

void TMandantForm::SaveBitBtnClick() {
    // Every check below reads the dataset's current field value as a string through this lambda.
    auto text = [this](const char* f) { return m_set->fieldByName(QString::fromLatin1(f)).asString(); };
    const QString at = QStringLiteral("@");
    if (!checkCompulsory(this, m_set,
                         {{"FIRMENBEZEICHNUNG", tr("Firmen-Name 1 braucht einen Eintrag!"), FirmenNameDBEdit},
                          {"FIRMENZUSATZ", tr("Firmen-Name 2 braucht einen Eintrag!"), FirmenZusatzDBEdit},
                          {"NAME1", tr("Name 1 braucht einen Eintrag!"), Name1DBEdit}}) ||
        !checkAddress(this, m_set, "", tr("Ortschaft braucht einen Eintrag!")) ||
        !checkCompulsory(this, m_set,
                         {{"TELEFON1", tr("Telefon braucht einen Eintrag!"), Telefon1DBEdit},
                          {"MOBIL1", tr("Mobil braucht einen Eintrag!"), Mobil1DBEdit},
                          {"EMAIL1", tr("E-Mail braucht einen Eintrag!"), EMail1DBEdit}}))
        return;
    // Only the presence of "@" is tested. So "info@" passes, while "info.example" is refused.
    if (!text("EMAIL1").contains(at))
        return refuseEntry(this, invalidEmail(tr("\"E-Mail\" der Firma")), EMail1DBEdit);
    if (!checkCompulsory(this, m_set,
                         {{"BANKNAME", tr("BankName braucht einen Eintrag!"), BankNameDBEdit},
                          {"IBAN", tr("IBAN braucht einen Eintrag!"), IBANDBEdit},
                          {"SWIFTCODE", tr("BIC (Swift) braucht einen Eintrag!"), SWIFTDBEdit}}) ||
        !checkTypedIban(this, text("IBAN"), tr("Bankverbindung 1"), IBANDBEdit))
        return;
    // The company's account is the debit account of every payment file.
    if (!ibanChecksumValid(text("IBAN")))
        return refuseEntry(this,
                           tr("IBAN von Bankverbindung 1 ist ungültig (Prüfziffer falsch), bitte "
                              "überprüfen!"),
                           IBANDBEdit);
    // A BIC that fails bicValid is refused with a message naming 8 or 11 characters.
    if (!bicValid(text("SWIFTCODE")))
        return refuseEntry(this,
                           tr("BIC (Swift) ist ungültig: 8 oder 11 Zeichen (Bank, Land, Ort, "
                              "Filiale)!"),
                           SWIFTDBEdit);
    // The value is rewritten only when bicCompact changes it, so an unchanged BIC does not put the
    // row into edit. This happens before the later checks, so a later refusal leaves the compacted
    // value in the edit buffer.
    if (text("SWIFTCODE") != bicCompact(text("SWIFTCODE"))) {
        m_set->edit();
        m_set->fieldByName(QStringLiteral("SWIFTCODE")).setValue(bicCompact(text("SWIFTCODE")));
    }
    // This is a plain emptiness test of the responsible person's name. The e-mail after it gets
    // the same "@" test as the company e-mail.
    if (text("LOHNBUCHHALTUNG").isEmpty())
        return refuseEntry(this, tr("Verantwortlicher der Lohnverwaltung braucht einen Eintrag!"),
                           BuchHaltungDBEdit);
    if (!text("EMAILBUCHHALTUNG").contains(at))
        return refuseEntry(this, invalidEmail(tr("\"E-Mail\" des Verantwortlichen der Lohnverwaltung")),
                           EMailBuchHaltDBEdit);
    // Lengths are checked after the BIC compaction, so they measure the value that will be posted.
    if (!checkTextLengths(this, m_set))
        return;

    // An empty payer name takes NAME1. For example, with NAME1 "Muster" and no payer entered,
    // "Muster" is posted as NAMEZAHLPFLICHT.
    if (text("NAMEZAHLPFLICHT").isEmpty()) {
        m_set->edit();
        m_set->fieldByName(QStringLiteral("NAMEZAHLPFLICHT")).setValue(text("NAME1"));
    }
    // The refresh runs only after a successful post. closeForm runs either way.
    if (postChange(m_set, tr("Fehler in der Verarbeitung Mitarbeiter, Daten werden rückgängig gemacht!")))
        m_set->refresh();
    closeForm();
}

void TMandantForm::AbortBitBtnClick() {
    abortEdit(m_set);
}

bool TMandantForm::FormCloseQuery() {
    // When the user agrees to save, the close query runs the full SaveBitBtnClick, with all its
    // checks.
    return closeEditWindow(
        m_set, tr("Der Mandant ist nicht gespeichert, Speichern?"), [this] { SaveBitBtnClick(); },
        AbortBitBtn);
}

} // namespace lp
