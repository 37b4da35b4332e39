/*
 * Builds and drives the edit dialog for one employee on the current row of
 * DBModule()->FDMitarbeiterQuery. Every data widget is bound to a field of that one dataset, so
 * typing writes straight into the row, and saving posts it. The constructor lays the fields out in
 * two grid columns on one tab, followed by the certificate, bank, withholding-tax (makeTaxGroup)
 * and info groups. PLZDBEditExit fills the place from the postcode, OrtDBEditExit proposes a short
 * name, and showDerivedPensionAge updates the pension-age label on activation and on birth-date
 * changes. SaveBitBtnClick checks the fields in screen order, stopping at the first refusal, then
 * posts the row, re-opens the template query and closes the window. FormattedDBComboBox, an
 * editable combo box tied to its field through a FieldLink, is defined here as well.
 */
#include "masterdata/uMitarbeiterMut.h"

#include "app/WindowChange.h"
#include "core/AgeRules.h"
#include "core/AhvNumber.h"
#include "core/DisplayWords.h"
#include "core/TaxCodes.h"
#include "db/Change.h"
#include "db/Dataset.h"
#include "db/Sql.h"
#include "db/uDBModule.h"
#include "masterdata/EntryChecks.h"
#include "masterdata/uMitarbeiterForm.h"
#include "widgets/DataWidgets.h"
#include "widgets/DateField.h"
#include "widgets/Dialogs.h"
#include "widgets/EmailCheck.h"
#include "widgets/Messages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lp {

namespace {
// The withholding-tax modes (core/TaxCodes.h) as the translation tools must find them.
[[maybe_unused]] const char* const kTaxModeWords[] = {QT_TRANSLATE_NOOP("StoredWords", "Nein"),
                                                      QT_TRANSLATE_NOOP("StoredWords", "Tarif"),
                                                      QT_TRANSLATE_NOOP("StoredWords", "Fester Satz")};
} // namespace

// ---------------------------------------------------------------- FormattedDBComboBox

FormattedDBComboBox::FormattedDBComboBox(QWidget* parent)
    : QComboBox(parent), link(new FieldLink(this, [this] { setEditText(link->displayText()); })) {
    // Editable so that an amount other than the listed items can be typed in.
    setEditable(true);
    // Pushing the field's display text in through setEditText also fires currentTextChanged. The
    // loading() check stops that text from being written back into the row as if the user had
    // typed it.
    connect(this, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (!link->loading())
            link->write(t);
    });
}

// Only binds the link. The callback given in the constructor is what puts the field's display text
// into the edit box.
void FormattedDBComboBox::setDataField(RecordSet* set, const QString& field) {
    link->bind(set, field);
}

// ---------------------------------------------------------------- TMitarbeiterMut

TMitarbeiterMut::TMitarbeiterMut(QWidget* parent)
    : MasterDialog(parent), m_set(DBModule()->FDMitarbeiterQuery) {
    setObjectName(QStringLiteral("TMitarbeiterMut"));
    resize(860, 620);
    auto* root = new QVBoxLayout(this);
    pTitel = makeTitle(QStringLiteral("pTitel"), tr("Mitarbeiter bearbeiten"), this);
    root->addWidget(pTitel);
    auto* tabs = new QTabWidget(this);
    auto* page = new QWidget(tabs);
    tabs->addTab(page, tr("Mitarbeiterdaten"));
    root->addWidget(tabs, 1);
    auto* pageLayout = new QVBoxLayout(page);
    auto* g = new QGridLayout;
    pageLayout->addLayout(g);

    // The hint beside this field tells the clerk to enter a space when there is no number.
    // SaveBitBtnClick accepts a single blank for that case.
    AHVDBEdit = placeField<DBEdit>(g, 0, 0, QStringLiteral("AHVDBEdit"), tr(" AHV-Nr *"), m_set,
                                   QStringLiteral("MITAHVNR"), true, page);
    auto* hint = new QLabel(tr(" Leertaste = Ohne AHV-Nr."), page);
    hint->setObjectName(QStringLiteral("pAHVHinweis"));
    g->addWidget(hint, 0, 2, 1, 2);
    AnschriftDBComboBox = new DBComboBox(page);
    AnschriftDBComboBox->setObjectName(QStringLiteral("AnschriftDBComboBox"));
    // The stored words stay German and are marked for the translation tools only.
    // showDerivedPensionAge and socialRate read the stored value ("Herr"/"Frau"), not the shown
    // text.
    addStoredWords(AnschriftDBComboBox,
                   {QT_TRANSLATE_NOOP("StoredWords", "Herr"), QT_TRANSLATE_NOOP("StoredWords", "Frau")});
    AnschriftDBComboBox->setDataField(m_set, QStringLiteral("MITANSCHRIFT"));
    markCompulsory(AnschriftDBComboBox);
    g->addWidget(makeLabel(tr(" Anschrift *"), page, true), 1, 0);
    g->addWidget(AnschriftDBComboBox, 1, 1);
    RentDBComboBox = new DBComboBox(page);
    RentDBComboBox->setObjectName(QStringLiteral("RentDBComboBox"));
    addStoredWords(RentDBComboBox,
                   {QT_TRANSLATE_NOOP("StoredWords", "Nein"), QT_TRANSLATE_NOOP("StoredWords", "Ja")});
    // SaveBitBtnClick compares the stored word literally with "Ja" to decide whether the exemption
    // limit below is required.
    RentDBComboBox->setDataField(m_set, QStringLiteral("MITRENTNER"));
    g->addWidget(makeLabel(tr(" Rentner/in"), page), 1, 2);
    g->addWidget(RentDBComboBox, 1, 3);
    // The pension age as the birth date and salutation give it; the flag decides only without them.
    RentnerAbgeleitetLabel = new QLabel(page);
    RentnerAbgeleitetLabel->setObjectName(QStringLiteral("RentnerAbgeleitetLabel"));
    g->addWidget(RentnerAbgeleitetLabel, 1, 4);

    Name1DBEdit = placeField<DBEdit>(g, 2, 0, QStringLiteral("Name1DBEdit"), tr(" Name 1 *"), m_set,
                                     QStringLiteral("MITNAME1"), true, page);
    Name2DBEdit = placeField<DBEdit>(g, 3, 0, QStringLiteral("Name2DBEdit"), tr(" Name 2"), m_set,
                                     QStringLiteral("MITNAME2"), false, page);
    PostfachDBEdit = placeField<DBEdit>(g, 4, 0, QStringLiteral("PostfachDBEdit"), tr(" Postfach"), m_set,
                                        QStringLiteral("MITPOSTFACH"), false, page);

    // The address takes rows 5 and 6 of the left column, which is why the next field starts at row
    // 7.
    placeAddress(this, g, 5, page, m_set, QStringLiteral("MIT"), tr(" Strasse + Nr. *"),
                 tr(" Plz/Ortschaft *"));

    KurzbzDBEdit = placeField<DBEdit>(g, 7, 0, QStringLiteral("KurzbzDBEdit"), tr(" Bezeichnung *"), m_set,
                                      QStringLiteral("MITBEZEICHNUNG"), true, page);
    Telefon1DBEdit = placeField<DBEdit>(g, 8, 0, QStringLiteral("Telefon1DBEdit"), tr(" Telefon"), m_set,
                                        QStringLiteral("MITTELEFON1"), false, page);
    Mobil1DBEdit = placeField<DBEdit>(g, 9, 0, QStringLiteral("Mobil1DBEdit"), tr(" Mobil"), m_set,
                                      QStringLiteral("MITMOBIL1"), false, page);
    EMail1DBEdit = placeField<DBEdit>(g, 10, 0, QStringLiteral("EMail1DBEdit"), tr(" E-Mail"), m_set,
                                      QStringLiteral("MITEMAIL1"), false, page);

    ArbZeitDBComboBox = new DBComboBox(page);
    ArbZeitDBComboBox->setObjectName(QStringLiteral("ArbZeitDBComboBox"));
    // Editable, so a working-time word other than the two listed can be entered.
    ArbZeitDBComboBox->setEditable(true);
    addStoredWords(ArbZeitDBComboBox, {QT_TRANSLATE_NOOP("StoredWords", "Vollzeit"),
                                       QT_TRANSLATE_NOOP("StoredWords", "Teilzeit")});
    ArbZeitDBComboBox->setDataField(m_set, QStringLiteral("MITARTARBEITSZEIT"));
    markCompulsory(ArbZeitDBComboBox);
    g->addWidget(makeLabel(tr(" Arbeitszeit *"), page, true), 2, 2);
    g->addWidget(ArbZeitDBComboBox, 2, 3);
    EingestelltDBEdit =
        placeField<DBEdit>(g, 3, 2, QStringLiteral("EingestelltDBEdit"), tr(" Eingestellt als *"), m_set,
                           QStringLiteral("MITEINGESTELLT"), true, page);
    SteuerNrDBEdit = placeField<DBEdit>(g, 4, 2, QStringLiteral("SteuerNrDBEdit"), tr(" Steuer-Nr"), m_set,
                                        QStringLiteral("MITSTEUERNUMMER"), false, page);

    // Date fields go in the right column: label in column 2, edit in column 3. Only compulsory
    // ones get the compulsory marking.
    auto dateRow = [&](int row, DBDateField*& edit, const QString& editName, const QString& label,
                       const char* field, bool compulsory) {
        g->addWidget(makeLabel(label, page, compulsory), row, 2);
        edit = new DBDateField(page);
        edit->setObjectName(editName);
        edit->setDataField(m_set, QString::fromLatin1(field));
        if (compulsory)
            markCompulsory(edit);
        g->addWidget(edit, row, 3);
    };
    dateRow(5, GBDatumDBEdit, QStringLiteral("GBDatumDBEdit"), tr(" Geburts-Datum"), "MITGEBURTSDATUM",
            false);
    GBOrtDBEdit = placeField<DBEdit>(g, 6, 2, QStringLiteral("GBOrtDBEdit"), tr(" Geburtsort"), m_set,
                                     QStringLiteral("MITGEBURTSORT"), false, page);
    dateRow(7, EintrittDBEdit, QStringLiteral("EintrittDBEdit"), tr(" Eintritt *"), "MITEINTRITT", true);
    dateRow(8, AustrittDBEdit, QStringLiteral("AustrittDBEdit"), tr(" Austritt"), "MITAUSTRITT", false);

    // Offers 1400 as the usual exemption limit but accepts any typed amount. Its text is the
    // field's display format, which is why the save check tests for "0.00".
    RentDBComboBox2 = new FormattedDBComboBox(page);
    RentDBComboBox2->setObjectName(QStringLiteral("RentDBComboBox2"));
    RentDBComboBox2->addItem(QStringLiteral("1400"));
    RentDBComboBox2->setDataField(m_set, QStringLiteral("MITFREIGRENZE"));
    g->addWidget(makeLabel(tr(" AHV-Abzug Freigrenze für Rentner"), page), 9, 2);
    g->addWidget(RentDBComboBox2, 9, 3);

    // Certificate boxes F and G.
    auto* certificate = new QGroupBox(tr(" Lohnausweis"), page);
    auto* cg = new QVBoxLayout(certificate);
    TransportDBCheckBox =
        new DBCheckBox(tr("F: Unentgeltliche Beförderung zwischen Wohn- und Arbeitsort"), certificate);
    TransportDBCheckBox->setObjectName(QStringLiteral("TransportDBCheckBox"));
    TransportDBCheckBox->setDataField(m_set, QStringLiteral("MITGRATISTRANSPORT"));
    KantineDBCheckBox = new DBCheckBox(tr("G: Kantinenverpflegung / Lunch-Checks"), certificate);
    KantineDBCheckBox->setObjectName(QStringLiteral("KantineDBCheckBox"));
    KantineDBCheckBox->setDataField(m_set, QStringLiteral("MITKANTINE"));
    cg->addWidget(TransportDBCheckBox);
    cg->addWidget(KantineDBCheckBox);
    pageLayout->addWidget(certificate);

    auto* bank = new QGroupBox(tr("  Bankverbindung ( Ohne gültige IBAN inaktiv )"), page);
    auto* bg = new QGridLayout(bank);
    IbanDBEdit = placeField<DBEdit>(bg, 0, 0, QStringLiteral("IbanDBEdit"), tr(" Iban"), m_set,
                                    QStringLiteral("MITIBAN"), false, bank);
    pageLayout->addWidget(bank);
    // Must run before setTabSequence, because makeTaxGroup is what assigns the four Qst widgets
    // listed there.
    pageLayout->addWidget(makeTaxGroup(page));

    auto* infoBox = new QGroupBox(tr(" Info's zu diesem Mitarbeiter"), page);
    auto* ib = new QVBoxLayout(infoBox);
    InfoDBMemo = new DBMemo(infoBox);
    InfoDBMemo->setObjectName(QStringLiteral("InfoDBMemo"));
    InfoDBMemo->setDataField(m_set, QStringLiteral("MITINFO"));
    ib->addWidget(InfoDBMemo);
    pageLayout->addWidget(infoBox, 1);

    addSaveAbortRow(
        root, SaveBitBtn, AbortBitBtn, [this] { SaveBitBtnClick(); }, [this] { AbortBitBtnClick(); });

    // Down the left column, then the right one: "Rentner/in" beside the salutation must not catch
    // the letters meant for the name.
    setTabSequence({AHVDBEdit,         AnschriftDBComboBox, Name1DBEdit,         Name2DBEdit,
                    PostfachDBEdit,    StrasseDBEdit,       StrasseNrDBEdit,     PLZDBEdit,
                    OrtDBEdit,         KurzbzDBEdit,        Telefon1DBEdit,      Mobil1DBEdit,
                    EMail1DBEdit,      RentDBComboBox,      ArbZeitDBComboBox,   EingestelltDBEdit,
                    SteuerNrDBEdit,    GBDatumDBEdit,       GBOrtDBEdit,         EintrittDBEdit,
                    AustrittDBEdit,    RentDBComboBox2,     TransportDBCheckBox, KantineDBCheckBox,
                    IbanDBEdit,        QstModusDBComboBox,  QstCodeDBEdit,       QstKantonDBComboBox,
                    QstGemeindeDBEdit, InfoDBMemo,          SaveBitBtn,          AbortBitBtn});
    applyMaxLengths(this);
    // Leaving the place field proposes the short name once name and place are both present.
    onExit(OrtDBEdit, [this] { OrtDBEditExit(); });
    // Only a birth-date change re-runs the derivation here; FormActivate covers the state the row
    // has when the dialog opens.
    connect(GBDatumDBEdit, &DateField::dateChanged, this, guarded([this] { showDerivedPensionAge(); }));
}

QWidget* TMitarbeiterMut::makeTaxGroup(QWidget* parent) {
    auto* box = new QGroupBox(tr("Quellensteuer"), parent);
    box->setObjectName(QStringLiteral("QuellensteuerGroupBox"));
    auto* g = new QGridLayout(box);
    QstModusDBComboBox = new DBComboBox(box);
    QstModusDBComboBox->setObjectName(QStringLiteral("QstModusDBComboBox"));
    // The stored modes of core/TaxCodes.h, shown in the run's language.
    for (const QString& mode : {kTaxModeNone, kTaxModeTariff, kTaxModeFixed})
        QstModusDBComboBox->addItem(displayWord(mode), mode);
    QstModusDBComboBox->setDataField(m_set, QStringLiteral("MITQSTMODUS"));
    g->addWidget(makeLabel(tr(" Abzug"), box), 0, 0);
    g->addWidget(QstModusDBComboBox, 0, 1);
    QstKantonDBComboBox = new DBComboBox(box);
    QstKantonDBComboBox->setObjectName(QStringLiteral("QstKantonDBComboBox"));
    // The empty first item lets the canton be left unset.
    QstKantonDBComboBox->addItem(QString());
    QstKantonDBComboBox->addItems(cantonCodes());
    QstKantonDBComboBox->setDataField(m_set, QStringLiteral("MITQSTKANTON"));
    g->addWidget(makeLabel(tr(" Kanton"), box), 0, 2);
    g->addWidget(QstKantonDBComboBox, 0, 3);
    QstCodeDBEdit = placeField<DBEdit>(g, 1, 0, QStringLiteral("QstCodeDBEdit"), tr(" Tarifcode"), m_set,
                                       QStringLiteral("MITQSTCODE"), false, box);
    QstGemeindeDBEdit =
        placeField<DBEdit>(g, 1, 2, QStringLiteral("QstGemeindeDBEdit"), tr(" BFS-Gemeinde-Nr."), m_set,
                           QStringLiteral("MITQSTGEMEINDE"), false, box);
    return box;
}

// Returns false after refusing and focusing the offending field. Blank entries pass both checks.
bool TMitarbeiterMut::checkTaxFields() {
    // Normalised before checking, so " a0n " is checked and later stored as "A0N".
    const QString code = m_set->fieldByName(QStringLiteral("MITQSTCODE")).asString().trimmed().toUpper();
    if (!code.isEmpty() && !isTaxCode(code)) {
        refuseEntry(this,
                    tr("Tarifcode \"%1\" ist ungültig: Tarifbuchstabe, Anzahl Kinder und Y/N für "
                       "die Kirchensteuer, z.B. A0N!")
                        .arg(code),
                    QstCodeDBEdit);
        return false;
    }
    const QString municipality = m_set->fieldByName(QStringLiteral("MITQSTGEMEINDE")).asString().trimmed();
    if (!municipality.isEmpty() && !isMunicipalityNumber(municipality)) {
        refuseEntry(this, tr("BFS-Gemeinde-Nr. braucht vier Ziffern!"), QstGemeindeDBEdit);
        return false;
    }
    // The code is written back only when normalising changed it. A stored " a0n" becomes "A0N". A
    // stored "   " becomes null, because an empty code is written as a null value. An already
    // clean "A0N" causes no write and no edit state.
    if (code != m_set->fieldByName(QStringLiteral("MITQSTCODE")).asString()) {
        // The row may already be in insert or edit state; edit() is called only when it is in
        // neither.
        if (!isEditing(m_set))
            m_set->edit();
        m_set->fieldByName(QStringLiteral("MITQSTCODE"))
            .setValue(code.isEmpty() ? QVariant() : QVariant(code));
    }
    return true;
}

void TMitarbeiterMut::FormActivate() {
    // The base activation runs first, so the label below is computed from the row as it stands
    // after activation.
    MasterDialog::FormActivate();
    showDerivedPensionAge();
}

void TMitarbeiterMut::showDerivedPensionAge() {
    const QDate reference =
        referenceAgeDate(m_set->fieldByName(QStringLiteral("MITGEBURTSDATUM")).asDate(),
                         sexFromSalutation(m_set->fieldByName(QStringLiteral("MITANSCHRIFT")).asString()));
    // The label shows the month after the reference date. For a reference date of 15.03.2030,
    // addMonths(1) gives 15.04.2030, shown as "Rentenalter ab 04.2030". Any invalid reference date
    // shows the note to set the flag by hand.
    RentnerAbgeleitetLabel->setText(reference.isValid()
                                        ? tr("Rentenalter ab ") +
                                              reference.addMonths(1).toString(QStringLiteral("MM.yyyy"))
                                        : tr("Geburtsdatum fehlt: Rentner/in von Hand"));
}

void TMitarbeiterMut::PLZDBEditExit() {
    // Fills MITORT from the postcode in MITPLZ.
    fillPlaceOfPostcode(m_set, QStringLiteral("MITPLZ"), QStringLiteral("MITORT"));
}

void TMitarbeiterMut::PLZDBEditKeyPress(QChar& key) {
    // The key is passed by reference so refusePostcodeChar can change or suppress it.
    refusePostcodeChar(key);
}

void TMitarbeiterMut::OrtDBEditExit() {
    // The short name is only a proposal: once the clerk wrote one of their own it stays.
    const QString current = m_set->fieldByName(QStringLiteral("MITBEZEICHNUNG")).asString();
    // m_proposedShortName starts empty, so an empty short name also counts as not chosen by the
    // clerk. After a proposal, changing the name or place and leaving the place field again
    // replaces the proposal, as long as it was not edited.
    if (!current.trimmed().isEmpty() && current != m_proposedShortName)
        return;
    if (!isEditing(m_set))
        m_set->edit();
    // Name 1 "Muster" with place "Bern" proposes "Muster - Bern". The proposal is remembered so a
    // later exit can tell it apart from the clerk's own text.
    m_proposedShortName = m_set->fieldByName(QStringLiteral("MITNAME1")).asString() + QStringLiteral(" - ") +
                          m_set->fieldByName(QStringLiteral("MITORT")).asString();
    m_set->fieldByName(QStringLiteral("MITBEZEICHNUNG")).setValue(m_proposedShortName);
}

void TMitarbeiterMut::SaveBitBtnClick() {
    auto text = [this](const char* f) { return m_set->fieldByName(QString::fromLatin1(f)).asString(); };
    // The checks follow the screen: left column first, then the right column and the groups. Each
    // failure focuses its widget and returns, so only the first problem is reported.
    if (!checkCompulsory(this, m_set,
                         {{"MITAHVNR", tr("AHV-Nr. braucht einen Eintrag!"), AHVDBEdit},
                          {"MITANSCHRIFT", tr("Anschrift braucht einen Eintrag!"), AnschriftDBComboBox},
                          {"MITNAME1", tr("Name 1 braucht einen Eintrag!"), Name1DBEdit}}) ||
        !checkAddress(this, m_set, "MIT", tr("Ort braucht einen Eintrag!")) ||
        !checkCompulsory(this, m_set,
                         {{"MITBEZEICHNUNG", tr("Bezeichnung braucht einen Eintrag!"), KurzbzDBEdit}}))
        return;
    // The e-mail check only requires an '@' in a non-empty address.
    if (!text("MITEMAIL1").isEmpty() && !text("MITEMAIL1").contains(QLatin1Char('@')))
        return refuseEntry(this, invalidEmail(tr("\"E-Mail\"")), EMail1DBEdit);
    if (!checkCompulsory(
            this, m_set,
            {{"MITARTARBEITSZEIT", tr("Arbeitszeit braucht einen Eintrag!"), ArbZeitDBComboBox},
             {"MITEINGESTELLT", tr("Eingestellt als braucht einen Eintrag!"), EingestelltDBEdit}}))
        return;
    if (m_set->fieldByName(QStringLiteral("MITEINTRITT")).isNull())
        return refuseEntry(this, tr("Eintritt braucht einen Eintrag!"), EintrittDBEdit);
    // Compared with today's date, so an entry dated tomorrow is refused and one dated today
    // passes.
    if (m_set->fieldByName(QStringLiteral("MITEINTRITT")).asDate() > QDate::currentDate())
        return refuseEntry(this, tr("Eintrittsdatum darf nicht in der Zukunft liegen!"), EintrittDBEdit);
    if (text("MITRENTNER").isEmpty())
        return refuseEntry(this, tr("Rentner braucht einen Eintrag!"), RentDBComboBox);
    // The limit is required only for pensioners. An empty box or a formatted zero "0.00" counts as
    // missing.
    if (text("MITRENTNER") == QLatin1String("Ja") &&
        (RentDBComboBox2->currentText().isEmpty() || RentDBComboBox2->currentText() == QLatin1String("0.00")))
        return refuseEntry(this, tr("Rentner Freigrenze braucht einen Eintrag > 0 !"), RentDBComboBox2);
    const QString iban = text("MITIBAN");
    // The IBAN is checked only when one is given; the bank group's title says the connection is
    // inactive without a valid IBAN.
    if (!iban.isEmpty() && !checkTypedIban(this, iban, tr("Bankverbindung"), IbanDBEdit))
        return;
    // checkTaxFields can rewrite MITQSTCODE, so it must run before the post below.
    if (!checkTaxFields() || !checkTextLengths(this, m_set))
        return;
    // A given number must be the right one: the compensation office books the wages on it. A single
    // blank stays allowed for an employee who has no number yet.
    const QString ahv = text("MITAHVNR");
    // A malformed number and a number with a wrong check digit get separate messages, and both
    // show the trimmed entry.
    if (checkAhvNumber(ahv) == AhvNumberCheck::BadFormat)
        return refuseEntry(
            this, tr("AHV-Nr. \"%1\" ist nicht in der Form 756.xxxx.xxxx.xx!").arg(ahv.trimmed()), AHVDBEdit);
    if (checkAhvNumber(ahv) == AhvNumberCheck::BadCheckDigit)
        return refuseEntry(this, tr("AHV-Nr. \"%1\" hat eine falsche Prüfziffer!").arg(ahv.trimmed()),
                           AHVDBEdit);

    // The employment query is refreshed only when the post succeeded and the query is open,
    // because it shows employee columns.
    if (postChange(m_set, tr("Fehler in der Verarbeitung Mitarbeiter, Daten werden rückgängig gemacht!")) &&
        DBModule()->FDAnstellungQuery->isActive())
        DBModule()->FDAnstellungQuery->refresh();
    // Re-opens the template query on the current employee, so the employee window's lower grid
    // follows this row; this happens whether or not the post succeeded.
    openEmployeeTemplates();
    closeForm();
}

void TMitarbeiterMut::AbortBitBtnClick() {
    // Discards the unsaved changes of the row.
    abortEdit(m_set);
}

bool TMitarbeiterMut::FormCloseQuery() {
    // Decides whether the window may close. With unsaved changes it asks the question, and a yes
    // runs the full save with all its checks.
    return closeEditWindow(
        m_set, tr("Dieser Mitarbeiter ist nicht gespeichert, Speichern?"), [this] { SaveBitBtnClick(); },
        AbortBitBtn);
}

} // namespace lp
