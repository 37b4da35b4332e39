/*
 * Shows the year's employments in a read-only grid and offers buttons for the payroll evaluations
 * built from them. The grid and every evaluation read one shared employment set. employments()
 * reuses that set while it is open with the employee columns, and has the DB module open it
 * otherwise. Each button click runs guarded. The statement, declaration and journal actions first
 * call haveEmployments() and stop with a message on an empty set. The salary certificate dialog
 * opens without that check. Each statement is filled for the selected year, then previewed under a
 * PDF name, with a CSV export built from the statement table.
 */
#include "documents/uAuswertungForm.h"

#include "app/Launchers.h"
#include "core/MonthKeys.h"
#include "db/Dataset.h"
#include "db/uDBModule.h"
#include "documents/DocumentOutput.h"
#include "documents/PreviewCsv.h"
#include "documents/StatementTable.h"
#include "documents/uLohnausweisPrt.h"
#include "documents/uLohnjournalForm.h"
#include "widgets/DataWidgets.h"
#include "widgets/Dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lp {

namespace {

QString S(const char* s) {
    return QString::fromUtf8(s);
}

// The check on MITNAME1 matters because showEmployeeStatement reads that column from the current
// row.
Dataset* employments() {
    Dataset* a = DBModule()->FDAnstellungQuery;
    // Another window may have left the set open without the employee's columns.
    if (a->isActive() && a->hasField(S("MITNAME1")))
        return a;
    return DBModule()->openEmploymentsWithEmployee();
}

} // namespace

// Callers pass the trimmed state. "0" gives the closed mark and "1" the open mark. Blank or any
// other value gives an empty string.
QString monthStateSymbol(const QString& state) {
    if (state == QLatin1String("0"))
        return S("✔");
    if (state == QLatin1String("1"))
        return S("●");
    return QString();
}

// Uses the current row of the employment set, so the statement follows the grid selection. The CSV
// lambda runs only when the user saves, and it reads the statement table as it is then.
void showEmployeeStatement() {
    Dataset* a = employments();
    const QString name = a->fieldByName(S("MITNAME1")).asString();
    const QString year = selectedYear();
    fillEmployeeStatement(a->fieldByName(S("ANSTELLUNG_ID")).asInt(), name, year);
    const QString pdf = employeeStatementPdfName(name, year);
    showOutcome(
        previewDocument(S("LohnStatistik1.fr3"), pdf, {csvSaveAction(pdf, [] { return statementCsv(); })}));
}

void showCompanyStatement() {
    const QString year = selectedYear();
    fillCompanyStatement(year);
    const QString pdf = companyStatementPdfName(year);
    showOutcome(
        previewDocument(S("LohnStatistik2.fr3"), pdf, {csvSaveAction(pdf, [] { return statementCsv(); })}));
}

TAuswertungForm::TAuswertungForm(QWidget* parent) : MasterDialog(parent) {
    setObjectName(S("TAuswertungForm"));
    setWindowTitle(tr("Lohnauswertungen"));
    resize(1000, 560);
    Dataset* a = employments();
    auto* root = new QVBoxLayout(this);
    root->addWidget(makeTitle(S("pTitel"), tr("Lohnauswertungen"), this));
    auto* mid = new QHBoxLayout;
    AnstellungGrid = new DBGrid(this);
    AnstellungGrid->setObjectName(S("AnstellungGrid"));
    AnstellungGrid->setDataSet(a);
    // The description and year always take columns 0 and 1. Each month key then adds its state
    // column, and that column's name is also its header.
    QList<GridColumn> cols = {{S("MITBEZEICHNUNG"), tr("BEZEICHNUNG"), 220, true},
                              {S("YAER"), tr("JAHR"), 50, true}};
    for (const MonthKey& m : monthKeys())
        cols.push_back({m.stateColumn, m.stateColumn, 36, true});
    AnstellungGrid->setColumns(cols);
    AnstellungGrid->setReadOnly(true);
    AnstellungGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Only month state columns are restyled. Their text is the state symbol, with a single space
    // in place of an empty one. State "0" is drawn green. Every other state, including blank, is
    // drawn orange.
    AnstellungGrid->onDrawCell = [this](CellStyle& st, int row, const QString& field) {
        bool month = false;
        for (const MonthKey& m : monthKeys())
            month = month || m.stateColumn == field;
        if (!month)
            return;
        const QString s = AnstellungGrid->dataSet()
                              ->valueAt(row, AnstellungGrid->dataSet()->fieldIndex(field))
                              .toString()
                              .trimmed();
        st.text = monthStateSymbol(s);
        if (st.text.isEmpty())
            st.text = S(" ");
        st.foreground = s == QLatin1String("0") ? QColor(0, 128, 0) : QColor(200, 120, 0);
        st.bold = true;
    };
    // Starts at 2 so that only the month columns are centred.
    for (int c = 2; c < cols.size(); ++c)
        alignGridColumn(AnstellungGrid, c, Qt::AlignCenter);
    mid->addWidget(AnstellungGrid, 1);

    auto* buttons = new QVBoxLayout;
    MitarbeiterBitBtn = makeButton(S("MitarbeiterBitBtn"), tr("Mitarbeiter-Total "), this);
    FirmenBitBtn = makeButton(S("FirmenBitBtn"), tr("Firmen-Total       "), this);
    LohnausweisBitBtn = makeButton(S("LohnausweisBitBtn"), tr("Lohnausweis      "), this);
    JahresmeldungenBitBtn = makeButton(S("JahresmeldungenBitBtn"), tr("Jahresmeldungen"), this);
    LohnjournalBitBtn = makeButton(S("LohnjournalBitBtn"), tr("Lohnjournal"), this);
    for (QPushButton* b :
         {MitarbeiterBitBtn, FirmenBitBtn, LohnausweisBitBtn, JahresmeldungenBitBtn, LohnjournalBitBtn})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* legend = new QLabel(tr("✔ abgeschlossen\n● offen"), this);
    legend->setObjectName(S("Legende"));
    buttons->addWidget(legend);
    mid->addLayout(buttons);
    root->addLayout(mid, 1);
    connect(MitarbeiterBitBtn, &QPushButton::clicked, this, guarded([this] { MitarbeiterBitBtnClick(); }));
    connect(FirmenBitBtn, &QPushButton::clicked, this, guarded([this] { FirmenBitBtnClick(); }));
    connect(LohnausweisBitBtn, &QPushButton::clicked, this, guarded([this] { LohnausweisBitBtnClick(); }));
    connect(JahresmeldungenBitBtn, &QPushButton::clicked, this,
            guarded([this] { JahresmeldungenBitBtnClick(); }));
    connect(LohnjournalBitBtn, &QPushButton::clicked, this, guarded([this] { LohnjournalBitBtnClick(); }));
}

// Returns false after telling the user when the set has no rows. Because it calls employments(),
// it may reopen the set first.
bool TAuswertungForm::haveEmployments() {
    Dataset* a = employments();
    if (a->isEmpty()) {
        info(tr("Keine Daten zum Auswerten vorhanden!"));
        return false;
    }
    return true;
}

void TAuswertungForm::GrundTabellenErstellen() {
    lp::GrundTabellenErstellen();
}

void TAuswertungForm::MitarbeiterBitBtnClick() {
    if (haveEmployments())
        showEmployeeStatement();
}

void TAuswertungForm::FirmenBitBtnClick() {
    if (haveEmployments())
        showCompanyStatement();
}

void TAuswertungForm::LohnausweisBitBtnClick() {
    TLaVorPrt form(this);
    execModal(&form);
}

// If no declarations launcher is registered, the click does nothing and shows no message.
void TAuswertungForm::JahresmeldungenBitBtnClick() {
    if (haveEmployments() && launchers().openDeclarations)
        launchers().openDeclarations();
}

void TAuswertungForm::LohnjournalBitBtnClick() {
    if (!haveEmployments())
        return;
    TLohnjournalForm form(this);
    execModal(&form);
}

} // namespace lp
