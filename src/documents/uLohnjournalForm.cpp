/*
 * Shows the payroll journal for the whole year or one month and edits the posting accounts behind
 * the postings export. Each change of MonatComboBox rebuilds m_journal with makePayrollJournal and
 * redraws the table; the constructor runs this once, so the window opens filled. The output
 * buttons all work on m_journal: preview, print and PDF first fill the report sets through
 * fillSets, while CSV and the postings export read m_journal directly, and each refuses when
 * noData is set. TKontierungForm loads the posting plan into an editable table and saves it only
 * when every account and counter-account is a plain number.
 */
#include "documents/uLohnjournalForm.h"

#include "app/WindowChange.h"
#include "core/Decimal.h"
#include "core/Format.h"
#include "core/Language.h"
#include "core/MonthKeys.h"
#include "db/Change.h"
#include "db/EmployerQueries.h"
#include "documents/DocumentOutput.h"
#include "documents/Postings.h"
#include "documents/PreviewCsv.h"
#include "widgets/Dialogs.h"
#include "widgets/FigureTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lp {

namespace {

QString S(const char* s) {
    return QString::fromUtf8(s);
}

constexpr Translatable kNoData{"TLohnjournalForm",
                               QT_TRANSLATE_NOOP("TLohnjournalForm", "Keine Daten zum Auswerten vorhanden!")};

// clear() also drops the header labels, so they are set again below. A total row is added only
// when there is data, and the shown header is used only when it has as many entries as the raw
// header.
void showJournal(QTableWidget* t, const PayrollJournal& j) {
    t->clear();
    t->setRowCount(int(j.rows.size()) + (j.noData ? 0 : 1));
    t->setColumnCount(int(j.header.size()));
    t->setHorizontalHeaderLabels(j.shownHeader.size() == j.header.size() ? j.shownHeader : j.header);
    // Every column after the name holds an amount.
    fillFigureRows(t, j.rows, j.noData ? nullptr : &j.total, [](int c, const QString&) { return c > 0; });
    t->resizeColumnsToContents();
}

} // namespace

TLohnjournalForm::TLohnjournalForm(QWidget* parent) : MasterDialog(parent) {
    setObjectName(S("TLohnjournalForm"));
    setWindowTitle(tr("Lohnjournal"));
    resize(1100, 600);
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Monat"), this));
    MonatComboBox = new QComboBox(this);
    MonatComboBox->setObjectName(S("MonatComboBox"));
    // Item 0 is the whole year, so the index passed to makePayrollJournal is 0 for it and 1 onward
    // for the month items.
    MonatComboBox->addItem(tr("Ganzes Jahr"));
    for (const MonthKey& m : monthKeys())
        MonatComboBox->addItem(monthName(m.code));
    top->addWidget(MonatComboBox);
    top->addStretch();
    root->addLayout(top);
    JournalTabelle = new QTableWidget(this);
    JournalTabelle->setObjectName(S("JournalTabelle"));
    JournalTabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    JournalTabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    JournalTabelle->verticalHeader()->hide();
    root->addWidget(JournalTabelle, 1);

    auto* buttons = new QHBoxLayout;
    VorschauBitBtn = makeButton(S("VorschauBitBtn"), tr("Vorschau"), this);
    DruckenBitBtn = makeButton(S("DruckenBitBtn"), tr("Drucken"), this);
    PdfBitBtn = makeButton(S("PdfBitBtn"), tr("PDF"), this);
    CsvBitBtn = makeButton(S("CsvBitBtn"), tr("Als CSV speichern"), this);
    BuchungenBitBtn = makeButton(S("BuchungenBitBtn"), tr("Buchungen exportieren"), this);
    ProMitarbeiterCheckBox = new QCheckBox(tr("je Mitarbeiter"), this);
    ProMitarbeiterCheckBox->setObjectName(S("ProMitarbeiterCheckBox"));
    KontierungBitBtn = makeButton(S("KontierungBitBtn"), tr("Kontierung"), this);
    for (QPushButton* b : {VorschauBitBtn, DruckenBitBtn, PdfBitBtn, CsvBitBtn, BuchungenBitBtn})
        buttons->addWidget(b);
    buttons->addWidget(ProMitarbeiterCheckBox);
    buttons->addStretch();
    buttons->addWidget(KontierungBitBtn);
    root->addLayout(buttons);

    connect(MonatComboBox, &QComboBox::currentIndexChanged, this, guarded([this] { MonatComboBoxChange(); }));
    connect(VorschauBitBtn, &QPushButton::clicked, this, guarded([this] { VorschauBitBtnClick(); }));
    connect(DruckenBitBtn, &QPushButton::clicked, this, guarded([this] { DruckenBitBtnClick(); }));
    connect(PdfBitBtn, &QPushButton::clicked, this, guarded([this] { PdfBitBtnClick(); }));
    connect(CsvBitBtn, &QPushButton::clicked, this, guarded([this] { CsvBitBtnClick(); }));
    connect(BuchungenBitBtn, &QPushButton::clicked, this, guarded([this] { BuchungenBitBtnClick(); }));
    connect(KontierungBitBtn, &QPushButton::clicked, this, guarded([this] { KontierungBitBtnClick(); }));
    runGuarded([this] { MonatComboBoxChange(); });
}

void TLohnjournalForm::MonatComboBoxChange() {
    m_journal = makePayrollJournal(MonatComboBox->currentIndex());
    setWindowTitle(m_journal.title);
    showJournal(JournalTabelle, m_journal);
}

// Fills the report sets from m_journal, or shows the no-data message and returns false so the
// caller puts nothing out.
bool TLohnjournalForm::fillSets() {
    if (m_journal.noData) {
        info(kNoData);
        return false;
    }
    fillJournalSets(m_journal);
    return true;
}

void TLohnjournalForm::VorschauBitBtnClick() {
    // The CSV text is captured when the preview opens, so it matches the previewed journal even if
    // the month changes afterwards.
    if (fillSets())
        previewDocument(kJournalTemplate, m_journal.pdfName,
                        {csvSaveAction(m_journal.pdfName, [csv = m_journal.csv()] { return csv; })});
}

void TLohnjournalForm::DruckenBitBtnClick() {
    QString error;
    if (fillSets() && !printDocument(kJournalTemplate, &error))
        info(error);
}

void TLohnjournalForm::PdfBitBtnClick() {
    if (!fillSets())
        return;
    QString error;
    // An empty path means the PDF was not written; the message then names the intended file and
    // the reason.
    const QString path = writeDocumentPdf(kJournalTemplate, m_journal.pdfName, &error);
    info(path.isEmpty()
             ? tr("Die Datei \"%1\" konnte nicht geschrieben werden: %2").arg(m_journal.pdfName, error)
             : tr("Die Datei \"%1\" wurde gespeichert.").arg(path));
}

void TLohnjournalForm::CsvBitBtnClick() {
    if (m_journal.noData) {
        info(kNoData);
        return;
    }
    csvSaveAction(m_journal.pdfName, [csv = m_journal.csv()] { return csv; }).run(this);
}

// Exports the postings of the month the journal was built for, one per employee when the checkbox
// is ticked.
void TLohnjournalForm::BuchungenBitBtnClick() {
    if (m_journal.noData) {
        info(kNoData);
        return;
    }
    PostingsOptions options;
    options.perEmployee = ProMitarbeiterCheckBox->isChecked();
    const PostingsResult r = exportPostings(m_journal.month, options);
    // A failed export lists every message returned by exportPostings, one per line.
    if (!r) {
        info(tr("Die Buchungen wurden nicht geschrieben:\n") + r.messages.join(QLatin1Char('\n')));
        return;
    }
    info(tr("Die Datei \"%1\" wurde gespeichert.").arg(r.path));
}

void TLohnjournalForm::KontierungBitBtnClick() {
    TKontierungForm form(this);
    execModal(&form);
}

TKontierungForm::TKontierungForm(QWidget* parent) : MasterDialog(parent) {
    setObjectName(S("TKontierungForm"));
    setWindowTitle(tr("Kontierung"));
    resize(640, 640);
    auto* root = new QVBoxLayout(this);
    root->addWidget(new QLabel(tr("Ein positiver Betrag wird im Soll des Kontos und im Haben des "
                                  "Gegenkontos gebucht, ein negativer umgekehrt."),
                               this));
    KontierungTabelle = new QTableWidget(0, 3, this);
    KontierungTabelle->setObjectName(S("KontierungTabelle"));
    KontierungTabelle->setHorizontalHeaderLabels({tr("Bezeichnung"), tr("Konto"), tr("Gegenkonto")});
    KontierungTabelle->verticalHeader()->hide();
    KontierungTabelle->horizontalHeader()->setStretchLastSection(true);
    root->addWidget(KontierungTabelle, 1);
    addSaveAbortRow(
        root, SaveBitBtn, AbortBitBtn, [this] { SaveBitBtnClick(); }, [this] { AbortBitBtnClick(); });
    load();
}

// m_keys[r] is the key of table row r; SaveBitBtnClick depends on this order. Only the description
// column is read-only; both account columns can be edited.
void TKontierungForm::load() {
    const std::vector<employersql::PostingAccount> plan = employersql::postingPlan();
    m_keys.clear();
    KontierungTabelle->setRowCount(int(plan.size()));
    for (int r = 0; r < int(plan.size()); ++r) {
        const employersql::PostingAccount& a = plan[size_t(r)];
        m_keys.push_back(a.key);
        auto* text = new QTableWidgetItem(a.text);
        text->setFlags(text->flags() & ~Qt::ItemIsEditable);
        KontierungTabelle->setItem(r, 0, text);
        KontierungTabelle->setItem(r, 1, new QTableWidgetItem(a.konto));
        KontierungTabelle->setItem(r, 2, new QTableWidgetItem(a.gegenkonto));
    }
    KontierungTabelle->resizeColumnsToContents();
}

void TKontierungForm::SaveBitBtnClick() {
    // Accepts 1 to 10 digits and nothing else: "4000" passes, while "40-00", "40 00" and an empty
    // cell fail.
    static const QRegularExpression account(QStringLiteral("^[0-9]{1,10}$"));
    std::vector<employersql::PostingAccount> plan;
    for (int r = 0; r < KontierungTabelle->rowCount(); ++r) {
        employersql::PostingAccount a;
        a.key = m_keys[size_t(r)];
        a.text = KontierungTabelle->item(r, 0)->text();
        a.konto = KontierungTabelle->item(r, 1)->text().trimmed();
        a.gegenkonto = KontierungTabelle->item(r, 2)->text().trimmed();
        // The first invalid number stops the save with nothing stored and puts the cursor on its
        // cell; the account column is checked before the counter-account.
        for (const QString& number : {a.konto, a.gegenkonto})
            if (!account.match(number).hasMatch()) {
                info(tr("Bitte für \"%1\" Konto und Gegenkonto als Kontonummer (nur Ziffern) eingeben!")
                         .arg(a.text));
                KontierungTabelle->setCurrentCell(r, number == a.konto ? 1 : 2);
                return;
            }
        plan.push_back(a);
    }
    // The whole plan is stored in one change, and the window closes only when that change
    // succeeds.
    if (applyChange(kChangeFailed, {}, [&] { employersql::savePostingPlan(plan); }))
        closeForm();
}

void TKontierungForm::AbortBitBtnClick() {
    closeForm();
}

} // namespace lp
