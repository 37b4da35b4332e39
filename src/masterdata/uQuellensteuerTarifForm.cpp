/*
 * Lists the imported withholding-tax tariffs in a read-only grid backed by an in-memory dataset.
 * readTariffs refills that dataset from taxsql::importedTariffs() at construction, on each
 * activation and after each import or removal. Import asks for a file and passes it to
 * importTariffFile, collecting each outcome's message. Removal deletes a whole canton in one
 * change after confirmation. The lower group edits the collection commission per canton: choosing
 * a canton loads its value, and saving checks it lies between 0 and 100 and then writes it.
 */
#include "masterdata/uQuellensteuerTarifForm.h"

#include "app/WindowChange.h"
#include "core/Decimal.h"
#include "core/RecordSet.h"
#include "core/TaxCodes.h"
#include "db/Change.h"
#include "db/TaxTariffQueries.h"
#include "masterdata/TaxTariffImport.h"
#include "widgets/DataWidgets.h"
#include "widgets/Dialogs.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lp {

namespace {
// Builds object and field names from UTF-8 literals.
QString S(const char* s) {
    return QString::fromUtf8(s);
}
} // namespace

TQuellensteuerTarifForm::TQuellensteuerTarifForm(QWidget* parent) : MasterDialog(parent) {
    setObjectName(S("TQuellensteuerTarifForm"));
    setWindowTitle(tr("Quellensteuertarife"));
    resize(760, 480);
    auto* root = new QVBoxLayout(this);
    pTitel = makeTitle(S("pTitel"), tr("Quellensteuertarife"), this);
    root->addWidget(pTitel);

    TarifDataSet = new MemDataset(this);
    TarifDataSet->setObjectName(S("TarifDataSet"));
    // The field order must match the value order readTariffs pushes for each row.
    TarifDataSet->addField(S("KANTON"), FieldType::String, 2);
    TarifDataSet->addField(S("GUELTIGAB"), FieldType::Date);
    TarifDataSet->addField(S("CODES"), FieldType::Integer);
    TarifDataSet->addField(S("ZEILEN"), FieldType::Integer);
    TarifDataSet->addField(S("IMPORTIERT"), FieldType::DateTime);
    TarifDataSet->addField(S("DATEI"), FieldType::String, 255);
    TarifDataSet->open();

    auto* top = new QHBoxLayout;
    TarifGrid = new DBGrid(this);
    TarifGrid->setObjectName(S("TarifGrid"));
    // The grid only lists; changes go through the import and remove buttons.
    TarifGrid->setReadOnly(true);
    TarifGrid->setDataSet(TarifDataSet);
    TarifGrid->setColumns({{S("KANTON"), tr("Kanton"), 60, true},
                           {S("GUELTIGAB"), tr("Gültig ab"), 90, true},
                           {S("CODES"), tr("Tarifcodes"), 80, true},
                           {S("ZEILEN"), tr("Zeilen"), 80, true},
                           {S("IMPORTIERT"), tr("Eingelesen"), 140, true},
                           {S("DATEI"), tr("Datei"), 160, true}});
    top->addWidget(TarifGrid, 1);
    auto* buttons = new QVBoxLayout;
    ImportBitBtn = makeButton(S("ImportBitBtn"), tr("Tarifdatei einlesen..."), this);
    RemoveBitBtn = makeButton(S("RemoveBitBtn"), tr("Kanton entfernen"), this);
    buttons->addWidget(ImportBitBtn);
    buttons->addWidget(RemoveBitBtn);
    buttons->addStretch();
    top->addLayout(buttons);
    root->addLayout(top, 1);

    auto* box = new QGroupBox(tr("Bezugsprovision der Abrechnung"), this);
    auto* row = new QHBoxLayout(box);
    KantonComboBox = new QComboBox(box);
    KantonComboBox->setObjectName(S("KantonComboBox"));
    KantonComboBox->addItems(cantonCodes());
    ProvisionEdit = new QLineEdit(box);
    ProvisionEdit->setObjectName(S("ProvisionEdit"));
    ProvisionSaveBitBtn = makeButton(S("ProvisionSaveBitBtn"), tr("Speichern"), box);
    row->addWidget(makeLabel(tr(" Kanton"), box));
    row->addWidget(KantonComboBox);
    row->addWidget(makeLabel(tr(" Provision %"), box));
    row->addWidget(ProvisionEdit);
    row->addWidget(ProvisionSaveBitBtn);
    row->addStretch();
    root->addWidget(box);

    CloseBitBtn = makeButton(S("CloseBitBtn"), tr("Schliessen"), this);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(CloseBitBtn);
    root->addLayout(bottom);

    connect(ImportBitBtn, &QPushButton::clicked, this, guarded([this] { ImportBitBtnClick(); }));
    connect(RemoveBitBtn, &QPushButton::clicked, this, guarded([this] { RemoveBitBtnClick(); }));
    connect(ProvisionSaveBitBtn, &QPushButton::clicked, this,
            guarded([this] { ProvisionSaveBitBtnClick(); }));
    connect(KantonComboBox, &QComboBox::currentTextChanged, this,
            guarded([this] { KantonComboBoxChange(); }));
    connect(CloseBitBtn, &QPushButton::clicked, this, guarded([this] { closeForm(); }));
    // The combo box got its items before the change signal was connected, so the first canton's
    // commission is loaded here explicitly.
    readTariffs();
    KantonComboBoxChange();
}

void TQuellensteuerTarifForm::FormActivate() {
    MasterDialog::FormActivate();
    // Re-reads on each activation, so tariffs imported while the window was inactive appear.
    readTariffs();
}

void TQuellensteuerTarifForm::readTariffs() {
    std::vector<QVector<QVariant>> rows;
    for (const taxsql::ImportedTariff& t : taxsql::importedTariffs())
        rows.push_back({t.canton, t.validFrom, t.codes, t.rows, t.imported, t.file});
    TarifDataSet->loadRows(std::move(rows));
    // Moves to the first row, so the remove button acts on the top canton until another row is
    // chosen.
    TarifDataSet->first();
}

void TQuellensteuerTarifForm::ImportBitBtnClick() {
    const QString file = dialogs().chooseOpenFile(this, tr("Quellensteuertarif einlesen"), QDir::homePath(),
                                                  tr("Tarifdateien (*.txt);;Alle Dateien (*)"));
    // A cancelled dialog returns an empty name and imports nothing.
    if (!file.isEmpty())
        importFiles({file});
}

void TQuellensteuerTarifForm::importFiles(const QStringList& files) {
    QStringList lines;
    bool refused = false;
    {
        // The wait cursor lives only inside this block, so it is gone before any message box
        // opens.
        WaitCursor wait;
        for (const QString& f : files) {
            const Outcome r = importTariffFile(f);
            // One refused file is enough to turn the whole summary into a warning. Every file's
            // first message line is still listed.
            refused = refused || !r.ok;
            lines << r.first();
        }
    }
    // Re-read before the message, so files that did import are already shown behind it.
    readTariffs();
    if (refused)
        dialogs().warning(tr("Die Tarifdatei wurde nicht eingelesen:\n") + lines.join(QLatin1Char('\n')));
    else
        info(lines.join(QLatin1Char('\n')));
}

void TQuellensteuerTarifForm::RemoveBitBtnClick() {
    // With no rows there is no canton to remove.
    if (TarifDataSet->isEmpty())
        return;
    const QString canton = TarifDataSet->fieldByName(S("KANTON")).asString();
    if (!dialogs().question(tr("Alle Quellensteuertarife des Kantons %1 entfernen?").arg(canton), false,
                            true))
        return;
    // All of the canton's valid-from dates are removed in one change; a failure shows the rollback
    // message.
    applyChange(tr("Fehler beim Entfernen der Quellensteuertarife, Daten werden rückgängig gemacht!"), {},
                [&] { taxsql::removeCanton(canton); });
    readTariffs();
}

void TQuellensteuerTarifForm::KantonComboBoxChange() {
    // A canton without a stored commission gets the map's default value.
    const Decimal p = taxsql::commissions().value(KantonComboBox->currentText());
    ProvisionEdit->setText(p.toFixed(2));
}

void TQuellensteuerTarifForm::ProvisionSaveBitBtnClick() {
    // A comma is accepted as the decimal separator: "2,5" is parsed as 2.5.
    const std::optional<Decimal> p =
        Decimal::parse(ProvisionEdit->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')));
    // Both bounds are inclusive: "100" passes, while "100.01", "-1" and unparsable text are
    // refused.
    if (!p || p->isNegative() || *p > Decimal(100)) {
        refuseEntry(this, tr("Die Bezugsprovision ist ein Prozentsatz zwischen 0 und 100!"), ProvisionEdit);
        return;
    }
    const QString canton = KantonComboBox->currentText();
    // Only after a successful write is the entry reformatted, e.g. "2.5" becomes "2.50".
    if (applyChange(kChangeFailed, {}, [&] { taxsql::setCommission(canton, *p); }))
        ProvisionEdit->setText(p->toFixed(2));
}

} // namespace lp
