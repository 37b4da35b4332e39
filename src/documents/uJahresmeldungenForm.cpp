#include "documents/uJahresmeldungenForm.h"

#include "core/Decimal.h"
#include "core/Format.h"
#include "core/MonthKeys.h"
#include "documents/DocumentOutput.h"
#include "documents/PreviewCsv.h"
#include "documents/TaxSettlement.h"
#include "widgets/Dialogs.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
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

const QString kNoData = QStringLiteral("Keine Daten zum Auswerten vorhanden!");

QTableWidget* makeTable(const DeclarationList& list, const QString& name, QWidget* parent) {
    auto* t = new QTableWidget(int(list.rows.size()) + 1, int(list.header.size()), parent);
    t->setObjectName(name);
    t->setHorizontalHeaderLabels(list.header);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->verticalHeader()->hide();
    const auto put = [&](int row, const QStringList& fields, bool bold) {
        for (int c = 0; c < fields.size() && c < t->columnCount(); ++c) {
            const bool amount = list.amountColumns.contains(c) && !fields[c].isEmpty();
            auto* item = new QTableWidgetItem(
                amount ? formatAmount(Decimal::parse(fields[c]).value_or(Decimal())) : fields[c]);
            if (amount)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (bold) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            t->setItem(row, c, item);
        }
    };
    for (int r = 0; r < list.rows.size(); ++r)
        put(r, list.rows[r], false);
    put(int(list.rows.size()), list.total, true);
    t->resizeColumnsToContents();
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

} // namespace

TJahresmeldungenForm::TJahresmeldungenForm(QWidget* parent) : MasterDialog(parent) {
    setObjectName(S("TJahresmeldungenForm"));
    setWindowTitle(S("Jahresmeldungen"));
    resize(1000, 640);
    QString error;
    try {
        m_data = makeDeclarations();
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    auto* root = new QVBoxLayout(this);
    root->addWidget(makeTitle(S("pTitel"), S("Jahresmeldungen ") + m_data.year, this));
    ListenTabs = new QTabWidget(this);
    ListenTabs->setObjectName(S("ListenTabs"));
    const char* names[] = {"AhvTabelle", "UvgTabelle", "QuellensteuerTabelle"};
    const char* tabs[] = {"AHV-Lohnbescheinigung", "UVG-Lohnsummen", "Quellensteuer"};
    for (size_t i = 0; i < m_data.lists.size() && i < 3; ++i) {
        Tabellen.push_back(makeTable(m_data.lists[i], S(names[i]), ListenTabs));
        ListenTabs->addTab(Tabellen.back(), S(tabs[i]));
    }
    // The withholding-tax tab also settles a month with each canton.
    auto* settle = new QWidget(this);
    auto* settleRow = new QHBoxLayout(settle);
    settleRow->setContentsMargins(0, 0, 0, 0);
    MonatComboBox = new QComboBox(settle);
    MonatComboBox->setObjectName(S("MonatComboBox"));
    for (const MonthKey& m : monthKeys())
        MonatComboBox->addItem(m.name, m.code);
    MonatComboBox->setCurrentIndex(QDate::currentDate().month() - 1);
    AbrechnungBitBtn = makeButton(S("AbrechnungBitBtn"), S("Abrechnung je Kanton"), settle);
    settleRow->addWidget(new QLabel(S("Quellensteuer-Abrechnung für"), settle));
    settleRow->addWidget(MonatComboBox);
    settleRow->addWidget(AbrechnungBitBtn);
    settleRow->addStretch();
    if (Tabellen.size() == 3) {
        auto* page = new QWidget(ListenTabs);
        auto* v = new QVBoxLayout(page);
        v->addWidget(settle);
        v->addWidget(Tabellen[2], 1);
        ListenTabs->removeTab(2);
        ListenTabs->addTab(page, S(tabs[2]));
    } else {
        settle->hide();
    }
    root->addWidget(ListenTabs, 3);

    auto* buttons = new QHBoxLayout;
    VorschauBitBtn = makeButton(S("VorschauBitBtn"), S("Vorschau"), this);
    DruckenBitBtn = makeButton(S("DruckenBitBtn"), S("Drucken"), this);
    PdfBitBtn = makeButton(S("PdfBitBtn"), S("PDF"), this);
    CsvBitBtn = makeButton(S("CsvBitBtn"), S("Als CSV speichern"), this);
    for (QPushButton* b : {VorschauBitBtn, DruckenBitBtn, PdfBitBtn, CsvBitBtn})
        buttons->addWidget(b);
    buttons->addStretch();
    root->addLayout(buttons);

    root->addWidget(new QLabel(S("Prüfungen"), this));
    HinweisMemo = new QPlainTextEdit(this);
    HinweisMemo->setObjectName(S("HinweisMemo"));
    HinweisMemo->setReadOnly(true);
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

const DeclarationList* TJahresmeldungenForm::currentList() {
    const int i = ListenTabs->currentIndex();
    if (m_data.noData || i < 0 || size_t(i) >= m_data.lists.size()) {
        info(kNoData);
        return nullptr;
    }
    const DeclarationList* list = &m_data.lists[size_t(i)];
    fillDeclarationSets(*list);
    return list;
}

void TJahresmeldungenForm::VorschauBitBtnClick() {
    if (const DeclarationList* list = currentList())
        previewDocument(list->templateFile, list->pdfName,
                        {csvSaveAction(list->pdfName, [csv = list->csv()] { return csv; })});
}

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
    info(path.isEmpty() ? S("Die Datei \"%1\" konnte nicht geschrieben werden: %2").arg(list->pdfName, error)
                        : S("Die Datei \"%1\" wurde gespeichert.").arg(path));
}

void TJahresmeldungenForm::CsvBitBtnClick() {
    if (const DeclarationList* list = currentList())
        csvSaveAction(list->pdfName, [csv = list->csv()] { return csv; }).run(this);
}

void TJahresmeldungenForm::AbrechnungBitBtnClick() {
    const int month = MonatComboBox->currentData().toInt();
    const TaxSettlement settlement = makeTaxSettlement(month);
    if (settlement.lists.empty()) {
        info(nothingToSettle(month));
        return;
    }
    QStringList lines;
    for (const DeclarationFile& f : writeTaxSettlement(settlement))
        lines << (f.path.isEmpty()
                      ? S("Die Datei \"%1\" konnte nicht geschrieben werden: %2").arg(f.name, f.error)
                      : S("Die Datei \"%1\" wurde gespeichert.").arg(f.path));
    info(lines.join(QLatin1Char('\n')));
}

} // namespace lp
