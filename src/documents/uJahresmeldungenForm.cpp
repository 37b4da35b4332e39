/*
 * Builds the year-end declarations window: the constructor computes the declarations, turns each
 * of up to four lists into a read-only table on its own tab, and puts the withholding-tax month
 * settlement row above the third table. Below the tabs, the advance-payments box lists the stored
 * payments; adding or removing one writes it to the database, and reloadSettlement then recomputes
 * the declarations and replaces only the fourth table. The preview, print, PDF and CSV buttons all
 * go through currentList, which picks the list by the current tab's index and fills the report
 * sets before any output. HinweisMemo shows the findings of the checks, or the error of the
 * computation.
 */
#include "documents/uJahresmeldungenForm.h"

#include "app/WindowChange.h"
#include "core/Decimal.h"
#include "core/Format.h"
#include "core/Language.h"
#include "core/MonthKeys.h"
#include "db/Change.h"
#include "db/EmployerQueries.h"
#include "documents/DocumentOutput.h"
#include "documents/PayrollJournal.h"
#include "documents/PreviewCsv.h"
#include "documents/TaxSettlement.h"
#include "widgets/Dialogs.h"
#include "widgets/FigureTable.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lp {

namespace {

QString S(const char* s) {
    return QString::fromUtf8(s);
}

// Shared by the findings memo and by currentList when there is no list to put out.
constexpr Translatable kNoData{
    "TJahresmeldungenForm",
    QT_TRANSLATE_NOOP("TJahresmeldungenForm", "Keine Daten zum Auswerten vorhanden!")};

// Makes one table row per list row plus a last one for the total, hence rows.size() + 1. The
// column count comes from list.header, while the labels and cell texts are the shown forms.
QTableWidget* makeTable(const DeclarationList& list, const QString& name, QWidget* parent) {
    auto* t = new QTableWidget(int(list.rows.size()) + 1, int(list.header.size()), parent);
    t->setObjectName(name);
    // The window shows the list as the PDF does: header and own words in the run's language.
    t->setHorizontalHeaderLabels(list.shownHeader());
    QList<QStringList> rows;
    for (const QStringList& r : list.rows)
        rows << list.shown(r);
    const QStringList total = list.shown(list.total);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->verticalHeader()->hide();
    // The predicate tells fillFigureRows which cells hold amounts: a column listed in
    // amountColumns whose text is not empty, so blank cells in amount columns are left alone.
    fillFigureRows(t, rows, &total, [&](int c, const QString& text) {
        return list.amountColumns.contains(c) && !text.isEmpty();
    });
    t->resizeColumnsToContents();
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

} // namespace

TJahresmeldungenForm::TJahresmeldungenForm(QWidget* parent) : MasterDialog(parent) {
    setObjectName(S("TJahresmeldungenForm"));
    setWindowTitle(tr("Jahresmeldungen"));
    resize(1000, 640);
    QString error;
    // A failing computation does not stop the window: m_data keeps its default value and the
    // exception text takes the findings' place in HinweisMemo.
    try {
        m_data = makeDeclarations();
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    auto* root = new QVBoxLayout(this);
    root->addWidget(makeTitle(S("pTitel"), tr("Jahresmeldungen ") + m_data.year, this));
    ListenTabs = new QTabWidget(this);
    ListenTabs->setObjectName(S("ListenTabs"));
    // names, tabs and m_data.lists are matched by index; the loop stops at four so any further
    // list is ignored and the arrays are never overrun.
    const char* names[] = {"AhvTabelle", "UvgTabelle", "QuellensteuerTabelle", "AbrechnungTabelle"};
    const QString tabs[] = {tr("AHV-Lohnbescheinigung"), tr("UVG-Lohnsummen"), tr("Quellensteuer"),
                            tr("AHV-Abrechnung")};
    for (size_t i = 0; i < m_data.lists.size() && i < 4; ++i) {
        Tabellen.push_back(makeTable(m_data.lists[i], S(names[i]), ListenTabs));
        ListenTabs->addTab(Tabellen.back(), tabs[i]);
    }
    // The withholding-tax tab also settles a month with each canton.
    auto* settle = new QWidget(this);
    auto* settleRow = new QHBoxLayout(settle);
    settleRow->setContentsMargins(0, 0, 0, 0);
    MonatComboBox = new QComboBox(settle);
    MonatComboBox->setObjectName(S("MonatComboBox"));
    // Each item shows the month and carries its code as item data, which AbrechnungBitBtnClick
    // reads back.
    for (const MonthKey& m : monthKeys())
        MonatComboBox->addItem(shownStoredMonth(m.code), m.code);
    // Index month - 1 selects the current month only if monthKeys lists the months from January
    // on; in March, for example, index 2.
    MonatComboBox->setCurrentIndex(QDate::currentDate().month() - 1);
    AbrechnungBitBtn = makeButton(S("AbrechnungBitBtn"), tr("Abrechnung je Kanton"), settle);
    settleRow->addWidget(new QLabel(tr("Quellensteuer-Abrechnung für"), settle));
    settleRow->addWidget(MonatComboBox);
    settleRow->addWidget(AbrechnungBitBtn);
    settleRow->addStretch();
    // With fewer than three tables there is no withholding-tax tab, so the settlement row stays
    // hidden, still owned by the dialog.
    if (Tabellen.size() >= 3) {
        // In its place: a tab's index is its list's index (currentList, the AHV settlement's reload).
        // The tab goes before its table moves: a table given a new parent leaves the tabs by itself.
        ListenTabs->removeTab(2);
        auto* page = new QWidget(ListenTabs);
        auto* v = new QVBoxLayout(page);
        v->addWidget(settle);
        v->addWidget(Tabellen[2], 1);
        ListenTabs->insertTab(2, page, tabs[2]);
    } else {
        settle->hide();
    }
    root->addWidget(ListenTabs, 3);
    root->addWidget(buildAdvancePayments());

    auto* buttons = new QHBoxLayout;
    VorschauBitBtn = makeButton(S("VorschauBitBtn"), tr("Vorschau"), this);
    DruckenBitBtn = makeButton(S("DruckenBitBtn"), tr("Drucken"), this);
    PdfBitBtn = makeButton(S("PdfBitBtn"), tr("PDF"), this);
    CsvBitBtn = makeButton(S("CsvBitBtn"), tr("Als CSV speichern"), this);
    for (QPushButton* b : {VorschauBitBtn, DruckenBitBtn, PdfBitBtn, CsvBitBtn})
        buttons->addWidget(b);
    buttons->addStretch();
    root->addLayout(buttons);

    root->addWidget(new QLabel(tr("Prüfungen"), this));
    HinweisMemo = new QPlainTextEdit(this);
    HinweisMemo->setObjectName(S("HinweisMemo"));
    HinweisMemo->setReadOnly(true);
    // Priority: the computation's error first, then the no-data message, otherwise one finding per
    // line.
    HinweisMemo->setPlainText(!error.isEmpty() ? error
                              : m_data.noData  ? kNoData
                                               : m_data.findings.join(QLatin1Char('\n')));
    root->addWidget(HinweisMemo, 1);

    connect(VorschauBitBtn, &QPushButton::clicked, this, guarded([this] { VorschauBitBtnClick(); }));
    connect(DruckenBitBtn, &QPushButton::clicked, this, guarded([this] { DruckenBitBtnClick(); }));
    connect(PdfBitBtn, &QPushButton::clicked, this, guarded([this] { PdfBitBtnClick(); }));
    connect(CsvBitBtn, &QPushButton::clicked, this, guarded([this] { CsvBitBtnClick(); }));
    connect(AbrechnungBitBtn, &QPushButton::clicked, this, guarded([this] { AbrechnungBitBtnClick(); }));
}

// Builds the read-only payments table with a date and an amount entry beside it, and fills the
// table before returning the box.
QWidget* TJahresmeldungenForm::buildAdvancePayments() {
    // Advance payments to the compensation office go into the settlement's balance.
    auto* box = new QGroupBox(tr("Akontozahlungen AHV-Ausgleichskasse"), this);
    box->setObjectName(S("AkontoGroupBox"));
    auto* l = new QHBoxLayout(box);
    AkontoTabelle = new QTableWidget(0, 2, box);
    AkontoTabelle->setObjectName(S("AkontoTabelle"));
    AkontoTabelle->setHorizontalHeaderLabels({tr("Datum"), tr("Betrag")});
    AkontoTabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AkontoTabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    AkontoTabelle->verticalHeader()->hide();
    // Keeps the payments table small so the declaration tabs above keep most of the height.
    AkontoTabelle->setMaximumHeight(110);
    l->addWidget(AkontoTabelle, 1);
    auto* entry = new QGridLayout;
    AkontoDatumEdit = new QDateEdit(QDate::currentDate(), box);
    AkontoDatumEdit->setObjectName(S("AkontoDatumEdit"));
    AkontoDatumEdit->setDisplayFormat(S("dd.MM.yyyy"));
    AkontoBetragEdit = new QLineEdit(box);
    AkontoBetragEdit->setObjectName(S("AkontoBetragEdit"));
    AkontoPlusBitBtn = makeButton(S("AkontoPlusBitBtn"), tr("Akonto erfassen"), box);
    AkontoDeleteBitBtn = makeButton(S("AkontoDeleteBitBtn"), tr("Akonto löschen"), box);
    entry->addWidget(new QLabel(tr("Datum"), box), 0, 0);
    entry->addWidget(AkontoDatumEdit, 0, 1);
    entry->addWidget(new QLabel(tr("Betrag"), box), 1, 0);
    entry->addWidget(AkontoBetragEdit, 1, 1);
    entry->addWidget(AkontoPlusBitBtn, 2, 0);
    entry->addWidget(AkontoDeleteBitBtn, 2, 1);
    l->addLayout(entry);
    connect(AkontoPlusBitBtn, &QPushButton::clicked, this, guarded([this] { AkontoPlusBitBtnClick(); }));
    connect(AkontoDeleteBitBtn, &QPushButton::clicked, this, guarded([this] { AkontoDeleteBitBtnClick(); }));
    showAdvancePayments();
    return box;
}

// Reloads the payments from the database. Table row r shows m_advances[r]; AkontoDeleteBitBtnClick
// relies on this to turn the selected row into a payment id.
void TJahresmeldungenForm::showAdvancePayments() {
    m_advances = employersql::advancePayments();
    AkontoTabelle->setRowCount(int(m_advances.size()));
    for (int r = 0; r < int(m_advances.size()); ++r) {
        AkontoTabelle->setItem(r, 0, new QTableWidgetItem(formatDate(m_advances[size_t(r)].datum)));
        auto* amount = new QTableWidgetItem(formatAmount(m_advances[size_t(r)].betrag));
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        AkontoTabelle->setItem(r, 1, amount);
    }
}

// Called after each stored change to the payments: first the payments table, then the
// declarations, since the settlement's balance includes the payments.
void TJahresmeldungenForm::reloadSettlement() {
    showAdvancePayments();
    try {
        m_data = makeDeclarations();
    } catch (const std::exception& e) {
        HinweisMemo->setPlainText(QString::fromUtf8(e.what()));
        // On failure m_data keeps the previous declarations, so the tables stay as they were and
        // only the memo shows the error.
        return;
    }
    // The settlement's tab shows the new balance; the other lists do not depend on the payments.
    const size_t i = 3;
    if (i < m_data.lists.size() && i < Tabellen.size()) {
        // The new table is built before the old one leaves the tabs, and indexOf finds where the
        // old one sits so the new one takes the same place.
        QTableWidget* fresh = makeTable(m_data.lists[i], Tabellen[i]->objectName(), ListenTabs);
        const int tab = ListenTabs->indexOf(Tabellen[i]);
        ListenTabs->removeTab(tab);
        // deleteLater frees the old table once control returns to the event loop; storing the new
        // pointer in Tabellen lets the next reload find it.
        Tabellen[i]->deleteLater();
        Tabellen[i] = fresh;
        ListenTabs->insertTab(tab, fresh, tr("AHV-Abrechnung"));
        // Keeps the settlement tab in front so the new balance is visible.
        ListenTabs->setCurrentIndex(tab);
    }
    HinweisMemo->setPlainText(m_data.noData ? kNoData : m_data.findings.join(QLatin1Char('\n')));
}

// Validates and stores one advance payment, then clears the amount and recomputes the settlement.
void TJahresmeldungenForm::AkontoPlusBitBtnClick() {
    // Typed with or without the thousands separator.
    const std::optional<Decimal> betrag =
        Decimal::parse(AkontoBetragEdit->text().trimmed().remove(QLatin1Char('\'')));
    // Rejects text that is not a number as well as zero and negative amounts, then puts the focus
    // back on the amount field.
    if (!betrag || !(*betrag > Decimal())) {
        info(tr("Bitte einen Betrag grösser als 0 eingeben!"));
        AkontoBetragEdit->setFocus();
        return;
    }
    const QDate datum = AkontoDatumEdit->date();
    // When the change fails, the typed amount stays in the field and nothing is reloaded.
    if (!applyChange(kChangeFailed, {}, [&] { employersql::addAdvancePayment(datum, *betrag); }))
        return;
    AkontoBetragEdit->clear();
    reloadSettlement();
}

void TJahresmeldungenForm::AkontoDeleteBitBtnClick() {
    const int row = AkontoTabelle->currentRow();
    // currentRow is -1 when no row is selected; the upper bound guards against a table that no
    // longer matches m_advances.
    if (row < 0 || row >= int(m_advances.size())) {
        info(tr("Bitte eine Akontozahlung auswählen!"));
        return;
    }
    const int id = m_advances[size_t(row)].id;
    if (!applyChange(kChangeFailed, {}, [&] { employersql::removeAdvancePayment(id); }))
        return;
    reloadSettlement();
}

// The pointer points into m_data.lists and is valid only until reloadSettlement replaces m_data,
// so callers use it right away.
const DeclarationList* TJahresmeldungenForm::currentList() {
    const int i = ListenTabs->currentIndex();
    if (m_data.noData || i < 0 || size_t(i) >= m_data.lists.size()) {
        info(kNoData);
        return nullptr;
    }
    // A tab's index is its list's index because the constructor put the withholding-tax page back
    // at index 2.
    const DeclarationList* list = &m_data.lists[size_t(i)];
    fillDeclarationSets(*list);
    return list;
}

// The CSV text is taken when the preview opens, so a later save from the preview writes what was
// previewed.
void TJahresmeldungenForm::VorschauBitBtnClick() {
    if (const DeclarationList* list = currentList())
        previewDocument(list->templateFile, list->pdfName,
                        {csvSaveAction(list->pdfName, [csv = list->csv()] { return csv; })});
}

// Without a list only currentList's message appears; a failed print shows the error that
// printDocument reports.
void TJahresmeldungenForm::DruckenBitBtnClick() {
    const DeclarationList* list = currentList();
    QString error;
    if (list && !printDocument(list->templateFile, &error))
        info(error);
}

void TJahresmeldungenForm::PdfBitBtnClick() {
    const DeclarationList* list = currentList();
    if (!list)
        return;
    QString error;
    const QString path = writeDocumentPdf(list->templateFile, list->pdfName, &error);
    // An empty path means the file was not written; the message then names the intended file and
    // the reason.
    info(path.isEmpty() ? tr("Die Datei \"%1\" konnte nicht geschrieben werden: %2").arg(list->pdfName, error)
                        : tr("Die Datei \"%1\" wurde gespeichert.").arg(path));
}

void TJahresmeldungenForm::CsvBitBtnClick() {
    if (const DeclarationList* list = currentList())
        csvSaveAction(list->pdfName, [csv = list->csv()] { return csv; }).run(this);
}

// Settles the month whose code is stored as the chosen item's data, writing one file per canton
// list.
void TJahresmeldungenForm::AbrechnungBitBtnClick() {
    const int month = MonatComboBox->currentData().toInt();
    const TaxSettlement settlement = makeTaxSettlement(month);
    // When no list is found for that month, no file is written and only a message is shown.
    if (settlement.lists.empty()) {
        info(nothingToSettle(month));
        return;
    }
    QStringList lines;
    // Each written or failed file adds one line, so all results appear in a single message.
    for (const DeclarationFile& f : writeTaxSettlement(settlement))
        lines << (f.path.isEmpty()
                      ? tr("Die Datei \"%1\" konnte nicht geschrieben werden: %2").arg(f.name, f.error)
                      : tr("Die Datei \"%1\" wurde gespeichert.").arg(f.path));
    info(lines.join(QLatin1Char('\n')));
}

} // namespace lp
