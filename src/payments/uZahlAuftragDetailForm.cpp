/*
 * Runs the dialog that builds a payment order: the header row of FDZahlAuftragQuery, its transfers
 * in FDZahlDetailQuery, and the employments of FDAnstellungQuery they come from. "Neu" posts a new
 * header and "Öffnen" loads a chosen one. "Einfügen" appends a transfer for the selected
 * employment and month, and "Speichern" recalculates and posts the header. Four members carry
 * state between handlers: m_loaded while an order is shown, m_unsavedNewOrder for a header from
 * "Neu" not yet saved, ActivEditor while a change is unsaved, and m_filling during a refill of the
 * bank list. "Zahlungs-Datei erstellen" builds, validates and saves the payment file, then can
 * close the order.
 */
#include "payments/uZahlAuftragDetailForm.h"

#include "app/WindowChange.h"
#include "core/DisplayWords.h"
#include "core/Format.h"
#include "core/Language.h"
#include "core/MonthKeys.h"
#include "core/PrivateFile.h"
#include "db/Config.h"
#include "db/Context.h"
#include "db/uDBModule.h"
#include "payments/PaymentOrders.h"
#include "payments/uZahlAuftragForm.h"
#include "payroll/PayrollComputation.h"
#include "payroll/uLohnDetailForm.h"
#include "widgets/DataWidgets.h"
#include "widgets/DateField.h"
#include "widgets/Dialogs.h"
#include "widgets/Messages.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace lp {

namespace {
constexpr Translatable kSaveFirst{
    "TZahlAuftragDetailForm",
    QT_TRANSLATE_NOOP("TZahlAuftragDetailForm",
                      "Bitte speichern Sie diesen Zahlungs-Auftrag, oder brechen Sie ab!")};
constexpr Translatable kFehlerZahl{
    "TZahlAuftragDetailForm",
    QT_TRANSLATE_NOOP("TZahlAuftragDetailForm",
                      "Fehler in der Verarbeitung von Zahlungsaufträgen, Daten werden rückgängig gemacht!")};
constexpr Translatable kTitle{"TZahlAuftragDetailForm",
                              QT_TRANSLATE_NOOP("TZahlAuftragDetailForm", "  Zahlungsauftrag generieren")};

// Opens the employment set joined with the employee, which both the left grid and checkTransfer
// read.
void openEmployments() {
    DBModule()->openEmploymentsWithEmployee();
}
} // namespace

// The entries line up index for index with BankComboBox's items, as fillBankList adds them in the
// same order.
struct TZahlAuftragDetailForm::Accounts {
    std::vector<DebitAccount> list;
};

TZahlAuftragDetailForm::TZahlAuftragDetailForm(QWidget* parent)
    : MasterDialog(parent), m_accounts(new Accounts) {
    setObjectName(QStringLiteral("ZahlAuftragDetailForm"));
    setWindowTitle(kTitle);
    TDBModule* d = DBModule();
    d->ensureOrders();
    openEmployments();
    // The transfer grid stays empty until an order is created or opened.
    d->FDZahlDetailQuery->close();

    auto* root = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    NeuBitBtn = makeButton(QStringLiteral("NeuBitBtn"), tr("Neu"), this);
    NeuBitBtn->setToolTip(tr("Neuen Auftrag erstellen"));
    OpenBitBtn = makeButton(QStringLiteral("OpenBitBtn"), tr("Öffnen"), this);
    OpenBitBtn->setToolTip(tr("Auftrag öffnen"));
    SaveBitBtn = makeButton(QStringLiteral("SaveBitBtn"), tr("Speichern"), this);
    SaveBitBtn->setToolTip(tr("Auftrag speichern"));
    AbortBitBtn = makeButton(QStringLiteral("AbortBitBtn"), tr("Abbrechen"), this);
    AbortBitBtn->setToolTip(tr("Auftrag abbrechen"));
    CalcBitBtn = makeButton(QStringLiteral("CalcBitBtn"), tr("Neu durchrechnen"), this);
    CalcBitBtn->setToolTip(tr("Auftrag neu durchrechnen"));
    // Hidden; recalculate() already runs after each insert, on save and after opening an order.
    CalcBitBtn->setVisible(false);
    XMLBitBtn = makeButton(QStringLiteral("XMLBitBtn"), tr("Zahlungs-Datei erstellen"), this);
    FormatComboBox = new QComboBox(this);
    FormatComboBox->setObjectName(QStringLiteral("FormatComboBox"));
    FormatComboBox->addItem(tr("pain.001.001.09 (aktuell)"), QStringLiteral("09"));
    FormatComboBox->addItem(tr("pain.001.001.03 (bisher)"), QStringLiteral("03"));
    FormatComboBox->setToolTip(tr("Version der Zahlungs-Datei"));
    // Each entry keeps "09" or "03" as its data, which paymentFormat() turns back into a
    // PaymentFormat; the configured version chooses the starting entry.
    FormatComboBox->setCurrentIndex(configuredPaymentFormat() == PaymentFormat::V03 ? 1 : 0);
    HelpBitBtn = makeButton(QStringLiteral("HelpBitBtn"), tr("Hilfe bei  Zahlungsauftrag generieren"), this);
    HinweisBitBtn = makeButton(QStringLiteral("HinweisBitBtn"), tr("Hinweis "), this);
    for (QWidget* w : std::initializer_list<QWidget*>{NeuBitBtn, OpenBitBtn, SaveBitBtn, AbortBitBtn,
                                                      CalcBitBtn, XMLBitBtn, FormatComboBox})
        buttons->addWidget(w);
    buttons->addStretch(1);
    buttons->addWidget(HinweisBitBtn);
    buttons->addWidget(HelpBitBtn);
    root->addWidget(makeTitle(QStringLiteral("pTitel"), kTitle.str().trimmed(), this));
    root->addLayout(buttons);

    // Order header
    auto* head = new QGroupBox(tr("Zahlungsauftrag"), this);
    auto* g = new QGridLayout(head);
    RecordSet* h = d->FDZahlAuftragQuery;
    IdDBText = new DBText(head);
    IdDBText->setObjectName(QStringLiteral("IdDBText"));
    g->addWidget(makeLabel(tr("Message-Nummer"), head), 0, 0);
    g->addWidget(IdDBText, 0, 1);
    MasterCalendar1 = new DateField(QDate::currentDate(), head);
    MasterCalendar1->setObjectName(QStringLiteral("MasterCalendar1"));
    g->addWidget(makeLabel(tr("Erstellung-Datum"), head), 1, 0);
    g->addWidget(MasterCalendar1, 1, 1);
    ValutaCalendar1 = new DateField(QDate::currentDate(), head);
    ValutaCalendar1->setObjectName(QStringLiteral("ValutaCalendar1"));
    g->addWidget(makeLabel(tr("Valuta-Datum"), head), 2, 0);
    g->addWidget(ValutaCalendar1, 2, 1);
    BankComboBox = new QComboBox(head);
    BankComboBox->setObjectName(QStringLiteral("BankComboBox"));
    g->addWidget(makeLabel(tr("Hausbank"), head), 0, 2);
    g->addWidget(BankComboBox, 0, 3);
    PflichtigerDBText = new DBText(head);
    PflichtigerDBText->setObjectName(QStringLiteral("PflichtigerDBText"));
    g->addWidget(makeLabel(tr("Zahlungspflichtiger"), head), 1, 2);
    g->addWidget(PflichtigerDBText, 1, 3);
    IbanDBText = new DBText(head);
    IbanDBText->setObjectName(QStringLiteral("IbanDBText"));
    g->addWidget(makeLabel(QStringLiteral("IBAN"), head), 2, 2);
    g->addWidget(IbanDBText, 2, 3);
    BicDBText = new DBText(head);
    BicDBText->setObjectName(QStringLiteral("BicDBText"));
    g->addWidget(makeLabel(tr("BIC / SWIFT"), head), 3, 2);
    g->addWidget(BicDBText, 3, 3);
    SammelDBComboBox = new DBComboBox(head);
    SammelDBComboBox->setObjectName(QStringLiteral("SammelDBComboBox"));
    SammelDBComboBox->addItems({QStringLiteral("Ja"), QStringLiteral("Nein")});
    g->addWidget(makeLabel(tr("Sammelbuchung"), head), 3, 0);
    g->addWidget(SammelDBComboBox, 3, 1);
    g->setColumnStretch(3, 1);
    root->addWidget(head);
    Q_UNUSED(h);
    // The button row from left to right; down the dates and "Sammelbuchung" before the bank beside them.
    setTabSequence({FormatComboBox, HinweisBitBtn, HelpBitBtn, MasterCalendar1, ValutaCalendar1,
                    SammelDBComboBox, BankComboBox});

    // Employees and transfers
    auto* mid = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(tr("Angestellte/Lohnbezüger"), this));
    AnstellungGrid = new DBGrid(this);
    AnstellungGrid->setObjectName(QStringLiteral("AnstellungGrid"));
    AnstellungGrid->setDataSet(d->FDAnstellungQuery);
    AnstellungGrid->setColumns({{QStringLiteral("MITBEZEICHNUNG"), tr("Bezeichnung"), 200, true}});
    AnstellungGrid->setReadOnly(true);
    AnstellungGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    left->addWidget(AnstellungGrid, 1);
    MonatComboBox = new QComboBox(this);
    MonatComboBox->setObjectName(QStringLiteral("MonatComboBox"));
    // The entry shows the month in the run's language and keeps its stored name as data.
    for (const MonthKey& m : monthKeys())
        MonatComboBox->addItem(displayWord(m.name), m.name);
    left->addWidget(MonatComboBox);
    Add1BitBtn = makeButton(QStringLiteral("Add1BitBtn"), tr("Einfügen"), this);
    Add1BitBtn->setToolTip(tr("Einzelne Abrechnung hinzufügen"));
    left->addWidget(Add1BitBtn);
    mid->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(tr("Für Zahlungsauftrag generierte Löhne"), this));
    ZahlDetailGrid = new DBGrid(this);
    ZahlDetailGrid->setObjectName(QStringLiteral("ZahlDetailGrid"));
    ZahlDetailGrid->setDataSet(d->FDZahlDetailQuery);
    ZahlDetailGrid->setColumns({{QStringLiteral("TRFDATUM"), tr("Valuta"), 80, true},
                                {QStringLiteral("MONAT"), tr("Monat"), 90, true},
                                {QStringLiteral("CDTRNAME"), tr("Name"), 160, true},
                                {QStringLiteral("CDTRPLZ"), tr("Plz"), 50, true},
                                {QStringLiteral("CDTRORT"), tr("Ort"), 110, true},
                                {QStringLiteral("CDTRIBAN"), tr("Iban"), 170, true},
                                {QStringLiteral("BETRAG"), tr("Betrag"), 80, true}});
    // Only the drawn text changes: the raw value is read from the transfer set at that row, and a
    // word displayWord leaves unchanged is shown as stored.
    ZahlDetailGrid->onDrawCell = [](CellStyle& st, int row, const QString& f) {
        // The stored month name in the run's language.
        if (f != QLatin1String("MONAT"))
            return;
        const QString value = textAt(*DBModule()->FDZahlDetailQuery, row, f);
        if (const QString shown = displayWord(value); shown != value)
            st.text = shown;
    };
    ZahlDetailGrid->setReadOnly(true);
    ZahlDetailGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Column 6 is BETRAG, the last of the seven columns.
    alignGridColumn(ZahlDetailGrid, 6, Qt::AlignRight | Qt::AlignVCenter);
    right->addWidget(ZahlDetailGrid, 1);
    auto* sumRow = new QHBoxLayout;
    DeleteBitBtn = makeButton(QStringLiteral("DeleteBitBtn"), tr("Löschen"), this);
    sumRow->addWidget(DeleteBitBtn);
    sumRow->addStretch(1);
    sumRow->addWidget(new QLabel(tr("Kontroll-Summe"), this));
    SummeLabel = new QLabel(QStringLiteral("0.00"), this);
    SummeLabel->setObjectName(QStringLiteral("SummeLabel"));
    SummeLabel->setMinimumWidth(90);
    SummeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sumRow->addWidget(SummeLabel);
    right->addLayout(sumRow);
    mid->addLayout(right, 3);
    root->addLayout(mid, 1);
    resize(1100, 640);

    connect(NeuBitBtn, &QPushButton::clicked, this, guarded([this] { NeuBitBtnClick(); }));
    connect(OpenBitBtn, &QPushButton::clicked, this, guarded([this] { OpenBitBtnClick(); }));
    connect(SaveBitBtn, &QPushButton::clicked, this, guarded([this] { SaveBitBtnClick(); }));
    connect(AbortBitBtn, &QPushButton::clicked, this, guarded([this] { AbortBitBtnClick(); }));
    connect(CalcBitBtn, &QPushButton::clicked, this, guarded([this] { CalcBitBtnClick(); }));
    connect(XMLBitBtn, &QPushButton::clicked, this, guarded([this] { XMLBitBtnClick(); }));
    connect(HinweisBitBtn, &QPushButton::clicked, this, guarded([this] { HinweisBitBtnClick(); }));
    connect(Add1BitBtn, &QPushButton::clicked, this, guarded([this] { Add1BitBtnClick(); }));
    connect(DeleteBitBtn, &QPushButton::clicked, this, guarded([this] { DeleteBitBtnClick(); }));
    connect(BankComboBox, QOverload<int>::of(&QComboBox::activated), this,
            guarded([this] { BankComboBoxChange(); }));
    connect(MasterCalendar1, &DateField::dateChanged, this, guarded([this] { MasterCalendar1Change(); }));
    connect(ValutaCalendar1, &DateField::dateChanged, this, guarded([this] { ValutaCalendar1Change(); }));
    connect(FormatComboBox, QOverload<int>::of(&QComboBox::activated), this,
            guarded([this] { FormatComboBoxChange(); }));
    // Starts with the header widgets unbound and empty, as no order is loaded yet.
    attachHeader(false);
}

// Unbinds the header widgets from the shared header set before the window goes away.
TZahlAuftragDetailForm::~TZahlAuftragDetailForm() {
    attachHeader(false);
    delete m_accounts;
}

// Reads the id of the header set's current row.
int TZahlAuftragDetailForm::orderId() const {
    return DBModule()->FDZahlAuftragQuery->fieldByName(QStringLiteral("ZAHLAUFTRAG_ID")).asInt();
}

// True while the header row is being edited or while ActivEditor marks an unsaved change; New,
// Open, closing and the payment file are all refused then.
bool TZahlAuftragDetailForm::editing() const {
    return isEditing(DBModule()->FDZahlAuftragQuery) || ActivEditor != 0;
}

PaymentFormat TZahlAuftragDetailForm::paymentFormat() const {
    return paymentFormatFromText(FormatComboBox->currentData().toString());
}

// With on false each data widget gets a null set and the four text labels are emptied, so nothing
// of the last order stays visible; the Sammelbuchung box is only unbound.
void TZahlAuftragDetailForm::attachHeader(bool on) {
    RecordSet* h = on ? DBModule()->FDZahlAuftragQuery : nullptr;
    IdDBText->setDataField(h, QStringLiteral("ZAHLAUFTRAG_ID"));
    PflichtigerDBText->setDataField(h, QStringLiteral("ZAHLUNGSPFLICHTIGER"));
    IbanDBText->setDataField(h, QStringLiteral("IBAN"));
    BicDBText->setDataField(h, QStringLiteral("BIC"));
    SammelDBComboBox->setDataField(h, QStringLiteral("SAMMELBUCHUNG"));
    if (!on) {
        for (QLabel* l : {static_cast<QLabel*>(IdDBText), static_cast<QLabel*>(PflichtigerDBText),
                          static_cast<QLabel*>(IbanDBText), static_cast<QLabel*>(BicDBText)})
            l->clear();
    }
}

// Reloads the company's debit accounts on every call, so each New or Open sees the current
// accounts. m_filling makes BankComboBoxChange ignore the refill.
void TZahlAuftragDetailForm::fillBankList() {
    m_filling = true;
    BankComboBox->clear();
    m_accounts->list = companyDebitAccounts();
    for (const DebitAccount& a : m_accounts->list)
        BankComboBox->addItem(a.listText);
    if (BankComboBox->count() > 0)
        BankComboBox->setCurrentIndex(0);
    m_filling = false;
}

// Null when the list is empty and the index is -1.
const DebitAccount* TZahlAuftragDetailForm::chosenAccount() const {
    const int i = BankComboBox->currentIndex();
    return i >= 0 && i < int(m_accounts->list.size()) ? &m_accounts->list[size_t(i)] : nullptr;
}

// Shows "0.00" unless an order is loaded and the header set holds a row.
void TZahlAuftragDetailForm::showSum() {
    RecordSet* h = DBModule()->FDZahlAuftragQuery;
    SummeLabel->setText(m_loaded && h->isActive() && !h->isEmpty()
                            ? formatAmount(h->fieldByName(QStringLiteral("KONTROLLSUMME")).asDecimal())
                            : QStringLiteral("0.00"));
}

// Each activation resets the month to the first entry and cancels a header edit that was left
// open.
void TZahlAuftragDetailForm::FormActivate() {
    MasterDialog::FormActivate();
    MonatComboBox->setCurrentIndex(0);
    RecordSet* h = DBModule()->FDZahlAuftragQuery;
    if (isEditing(h))
        h->cancel();
}

// Closing is refused while editing() is true; the order must be saved or aborted first.
bool TZahlAuftragDetailForm::FormCloseQuery() {
    if (editing()) {
        info(kSaveFirst);
        return false;
    }
    return true;
}

void TZahlAuftragDetailForm::FormKeyDown(int key) {
    if (key == 27)
        closeForm();
}

void TZahlAuftragDetailForm::NeuBitBtnClick() {
    if (editing()) {
        info(kSaveFirst);
        return;
    }
    TDBModule* d = DBModule();
    fillBankList();
    const DebitAccount* acc = chosenAccount();
    // Without any debit account the order is still created, with holder and payer taken from the
    // company record and every other account field left at its default.
    DebitAccount none;
    if (!acc) {
        const QVariantMap c = d->companyValues();
        none.holder = c.value(QStringLiteral("NAME1")).toString().trimmed();
        none.payer = c.value(QStringLiteral("NAMEZAHLPFLICHT")).toString().trimmed();
        none.listText = QString();
        acc = &none;
    }
    // orderId() is read only after the header is posted, so the transfer set and m_unsavedNewOrder
    // get the new row's id.
    const bool ok = applyChange(kChangeFailed, {d->FDZahlAuftragQuery}, [&] {
        appendOrderHeader(d, MasterCalendar1->date(), ValutaCalendar1->date(), QTime::currentTime(), *acc);
    });
    if (!ok)
        return;
    d->openOrderTransfers(orderId())->enableControls();
    // Remembered so that AbortBitBtnClick deletes this header if it is never saved.
    m_unsavedNewOrder = orderId();
    m_loaded = true;
    attachHeader(true);
    // Marks the new order as unsaved, so it must be saved or aborted before another order action.
    ActivEditor = 1;
    showSum();
}

// Shows the header set's current row: its transfers, its bound fields, its debit account and its
// dates.
void TZahlAuftragDetailForm::loadCurrentOrder() {
    TDBModule* d = DBModule();
    d->openOrderTransfers(orderId());
    m_loaded = true;
    attachHeader(true);
    fillBankList();
    const int hausbank = d->FDZahlAuftragQuery->fieldByName(QStringLiteral("HAUSBANK")).asInt();
    m_filling = true;
    // Chooses the entry whose hausbank matches the header. With no match, the first entry set by
    // fillBankList stays; with several matches, the last one wins.
    for (int i = 0; i < int(m_accounts->list.size()); ++i)
        if (m_accounts->list[size_t(i)].hausbank == hausbank)
            BankComboBox->setCurrentIndex(i);
    m_filling = false;
    // Signals are blocked so that showing the stored dates does not run the date handlers, which
    // would put the header into edit and mark it unsaved.
    MasterCalendar1->blockSignals(true);
    ValutaCalendar1->blockSignals(true);
    MasterCalendar1->setDate(d->FDZahlAuftragQuery->fieldByName(QStringLiteral("ZAHLAUFTRAGDATUM")).asDate());
    ValutaCalendar1->setDate(d->FDZahlAuftragQuery->fieldByName(QStringLiteral("AUSFUHRDATUM")).asDate());
    MasterCalendar1->blockSignals(false);
    ValutaCalendar1->blockSignals(false);
    showSum();
}

// Inside one change bracket over both sets, renumbers the positions, recomputes control sum and
// count, and posts the header. The label is refreshed and true returned only when that succeeds.
bool TZahlAuftragDetailForm::recalculate() {
    TDBModule* d = DBModule();
    return applyChange(kFehlerZahl, {d->FDZahlAuftragQuery, d->FDZahlDetailQuery},
                       [&] { recalculateOrder(d, BankComboBox->currentText()); }) &&
           (showSum(), true);
}

// Does nothing without a loaded order.
void TZahlAuftragDetailForm::CalcBitBtnClick() {
    if (!m_loaded)
        return;
    recalculate();
}

// Saving is the recalculation, which posts the header with fresh positions and sum. An order
// without transfers is refused.
void TZahlAuftragDetailForm::SaveBitBtnClick() {
    TDBModule* d = DBModule();
    if (!m_loaded || d->FDZahlAuftragQuery->isEmpty()) {
        info(kNoData);
        return;
    }
    if (d->FDZahlDetailQuery->isEmpty()) {
        info(tr("Ohne Detail-Daten kann nicht gespeichert werden!"));
        return;
    }
    // Only a successful save stops Abort from deleting a new order; ActivEditor is cleared either
    // way.
    if (recalculate())
        m_unsavedNewOrder = 0;
    ActivEditor = 0;
}

// Cancels open edits in both sets and deletes a header from "Neu" that was never saved. It then
// reloads the header set and leaves no order shown.
void TZahlAuftragDetailForm::AbortBitBtnClick() {
    TDBModule* d = DBModule();
    for (RecordSet* s :
         {static_cast<RecordSet*>(d->FDZahlAuftragQuery), static_cast<RecordSet*>(d->FDZahlDetailQuery)})
        if (isEditing(s))
            s->cancel();
    if (m_unsavedNewOrder != 0) {
        // The id is cleared before the delete, so the delete is tried only once even when it
        // fails.
        const int id = std::exchange(m_unsavedNewOrder, 0);
        applyChange(tr("Fehler beim Löschen des Auftrages!"), {d->FDZahlAuftragQuery, d->FDZahlDetailQuery},
                    [d, id] { d->deleteOrder(id); });
    }
    if (m_loaded) {
        refreshQuietly({d->FDZahlAuftragQuery});
        attachHeader(false);
    }
    d->FDZahlDetailQuery->close();
    m_loaded = false;
    ActivEditor = 0;
    showSum();
}

// Removes the transfer at the grid's current row. Positions and sum are not recalculated here;
// marking the order unsaved leaves that to the save.
void TZahlAuftragDetailForm::DeleteBitBtnClick() {
    TDBModule* d = DBModule();
    Dataset* t = d->FDZahlDetailQuery;
    if (!m_loaded || !t->isActive() || t->isEmpty()) {
        info(kNoDataToDelete);
        return;
    }
    if (applyChange(kFehlerZahl, {t}, [t] { t->remove(); }))
        ActivEditor = 1;
}

void TZahlAuftragDetailForm::OpenBitBtnClick() {
    if (editing()) {
        info(kSaveFirst);
        return;
    }
    TDBModule* d = DBModule();
    // Reloads the order list and clears the current order before the list opens, so a cancelled
    // choice leaves nothing loaded.
    d->openOrders();
    d->FDZahlDetailQuery->close();
    attachHeader(false);
    m_loaded = false;
    showSum();
    TZahlAuftragForm list(this, this);
    execModal(&list);
    if (list.chosen()) {
        // Loads the header set's current row and recalculates it at once, which posts fresh
        // positions and sum.
        loadCurrentOrder();
        recalculate();
    }
}

void TZahlAuftragDetailForm::HinweisBitBtnClick() {
    info(tr("Nicht abgeschlossene Lohnabrechnungen können nicht eingefügt werden!"));
}

// Inserts the chosen month of the selected employment as a transfer, after checkTransfer and two
// questions about duplicates.
void TZahlAuftragDetailForm::Add1BitBtnClick() {
    TDBModule* d = DBModule();
    if (!m_loaded) {
        info(tr("Bitte neuen Zahlauftrag erstellen!"));
        return;
    }
    RecordSet* e = d->FDAnstellungQuery;
    if (!e->isActive() || e->isEmpty())
        return;
    // Looks up the month by the stored name kept as item data, not by the translated text shown.
    const MonthKey* m = monthByName(MonatComboBox->currentData().toString());
    if (!m)
        return;
    const TransferRefusal r = checkTransfer(e, *m);
    // An employment without payroll for that month is skipped without a message, as refusalMessage
    // has no text for it.
    if (r == TransferRefusal::NoPayroll)
        return;
    if (r != TransferRefusal::None) {
        info(refusalMessage(r));
        return;
    }
    // A month already in this order, and one already paid by another order, each need a
    // confirmation; the other order's date is shown as dd.MM.yyyy.
    if (transfersAlreadyInOrder(orderId(), e, *m) > 0 &&
        !ask(tr("Diese Abrechnung ist bereits im Auftrag, trotzdem einfügen?"), false))
        return;
    const PaymentOrderRef paid = monthInOtherOrder(orderId(), e, *m);
    if (paid.id != 0 && !ask(tr("Diese Abrechnung ist bereits im Zahlungsauftrag vom %1, trotzdem "
                                "einfügen?")
                                 .arg(paid.date.toString(QStringLiteral("dd.MM.yyyy"))),
                             false))
        return;
    // On success the order is marked unsaved and recalculated, so positions and sum include the
    // new transfer.
    if (!applyChange(kFehlerZahl, {d->FDZahlDetailQuery}, [&] { appendTransfer(d, e, *m); }))
        return;
    ActivEditor = 1;
    recalculate();
}

// Puts the header into edit and writes the chosen account's columns; the next recalculation posts
// them.
void TZahlAuftragDetailForm::BankComboBoxChange() {
    if (m_filling || !m_loaded)
        return;
    const DebitAccount* a = chosenAccount();
    if (!a)
        return;
    RecordSet* h = DBModule()->FDZahlAuftragQuery;
    if (!isEditing(h))
        h->edit();
    applyDebitAccount(h, *a);
    ActivEditor = 1;
}

// Writes the order date together with the current time; like the other header changes it stays
// unposted until the next recalculation.
void TZahlAuftragDetailForm::MasterCalendar1Change() {
    if (!m_loaded)
        return;
    RecordSet* h = DBModule()->FDZahlAuftragQuery;
    if (!isEditing(h))
        h->edit();
    setOrderDate(h, MasterCalendar1->date(), QTime::currentTime());
    ActivEditor = 1;
}

// Writes the execution date in the same way as the order date.
void TZahlAuftragDetailForm::ValutaCalendar1Change() {
    if (!m_loaded)
        return;
    RecordSet* h = DBModule()->FDZahlAuftragQuery;
    if (!isEditing(h))
        h->edit();
    setExecutionDate(h, ValutaCalendar1->date());
    ActivEditor = 1;
}

// Stores the chosen entry's data text, "09" or "03", under PaymentFormat when a configuration is
// present; this window itself reads the combo box through paymentFormat().
void TZahlAuftragDetailForm::FormatComboBoxChange() {
    if (ctx().config)
        ctx().config->setValue(QStringLiteral("PaymentFormat"), FormatComboBox->currentData().toString());
}

// Builds the payment file of the loaded, saved order and offers to close it. Steps in order:
// account and date checks, the transfer text, the confirmation of the dates, validation, the
// report of adjusted values, saving, then closing.
void TZahlAuftragDetailForm::XMLBitBtnClick() {
    TDBModule* d = DBModule();
    if (editing()) {
        info(kSaveFirst);
        return;
    }
    if (!m_loaded || d->FDZahlAuftragQuery->isEmpty()) {
        info(kNoData);
        return;
    }
    RecordSet* h = d->FDZahlAuftragQuery;
    const QString problem = debitAccountProblem(h->fieldByName(QStringLiteral("IBAN")).asString(),
                                                h->fieldByName(QStringLiteral("BIC")).asString());
    if (!problem.isEmpty()) {
        info(problem);
        return;
    }
    // A date before today needs a confirmation; an invalid date passes without one.
    const QDate execution = h->fieldByName(QStringLiteral("AUSFUHRDATUM")).asDate();
    if (executionDateInPast(execution) &&
        !ask(tr("Das Valuta-Datum %1 liegt vor dem heutigen Tag, die Bank führt den Auftrag so "
                "nicht aus. Trotzdem fortfahren?")
                 .arg(execution.toString(QStringLiteral("dd.MM.yyyy"))),
             false))
        return;
    // Without a run state the year is empty and the folder name ends in "Data_".
    const QString year = ctx().state ? ctx().state->openYear : QString();
    const QString folder = d->Stammverzeichnis + QStringLiteral("Data_") + year;
    const QString proposed =
        QStringLiteral("pain.001_") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    const PaymentFormat format = paymentFormat();
    // The transfer text is written before the dates are confirmed, so it exists even when the run
    // stops at the next question.
    PaymentFile file = writeTransferText(orderId(), format, now());
    if (!ask(tr("Haben Sie das Erstellungs-Datum überprüft? Valuta-Datum sollte an einem Werktag "
                "sein.")))
        return;
    validatePaymentFile(file, format);
    // A document that did not parse reports libxml2's message; one that parsed but failed the
    // schema shows its code as eight hex digits, followed by its reason.
    if (!file.parsed) {
        info(file.check.message());
        return;
    }
    if (!file.check.ok) {
        info(tr("XML Validierungsfehler!") + QStringLiteral("\r\n") + tr("Fehlercode:") +
             QString::number(uint(file.check.code), 16).rightJustified(8, QLatin1Char('0')) +
             QStringLiteral("\r\n") + tr("Fehlergrund:") + file.check.reason);
        return;
    }
    // Values cut or cleaned for the schema are only reported; the file is still saved.
    if (!file.notes.isEmpty())
        info(tr("Folgende Angaben wurden für die Zahlungs-Datei angepasst:") + QStringLiteral("\r\n") +
             file.notes.join(QStringLiteral("\r\n")));
    // The data folder of the open year is created before the dialog proposes a name in it.
    makePrivateDir(folder);
    QString path = dialogs().chooseSaveFile(this, tr("XML-Datei speichern"), QDir(folder).filePath(proposed),
                                            tr("XML-Dateien (*.xml);;Alle Dateien (*)"));
    // A cancelled dialog gives an empty path and skips saving, yet the order can still be closed
    // below.
    if (!path.isEmpty()) {
        // The proposed name ends in the year, which is no suffix of a payment file.
        if (!path.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive))
            path += QStringLiteral(".xml");
        QString error;
        if (!writePrivateFile(path, file.xml, &error))
            info(tr("Die Zahlungs-Datei kann nicht gespeichert werden: %1").arg(error));
    }
    if (!ask(tr("Möchten Sie diesen Zahl-Auftrag abschliessen?")))
        return;
    const QString msgId = file.msgId;
    // Closing sets GEBUCHT to "0", stores the message id written into the file and clears DATEI,
    // all in one post.
    const bool ok = applyChange(kChangeFailed, {h}, [h, &msgId] {
        h->edit();
        h->fieldByName(QStringLiteral("GEBUCHT")).setString(QStringLiteral("0"));
        // The file the clerk saved is the order's; none is due from an earlier run any more.
        h->fieldByName(QStringLiteral("MSGID")).setString(msgId);
        h->fieldByName(QStringLiteral("DATEI")).clear();
        h->post();
    });
    if (!ok)
        return;
    // After closing, the transfers are closed and the header unbound, so the next order starts
    // from New or Open.
    d->FDZahlDetailQuery->close();
    attachHeader(false);
    m_loaded = false;
    ActivEditor = 0;
    showSum();
}

} // namespace lp
