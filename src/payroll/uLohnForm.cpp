/*
 * Payroll overview dialog: it lists the employments of the module's FDAnstellungQuery with one
 * state column per month and colours those states. Its buttons add an employee, edit, delete,
 * print, release months, or take the employment into the payroll window. Every handler works on
 * the module's shared datasets, so the current row of FDAnstellungQuery is the employment each
 * button acts on. Taking over first checks the required employment fields. It then fills the
 * employment's unset months in FDLohnBasisQuery, copies each month's state, computes, rebinds the
 * payroll window and closes. Deleting is refused while any month state is set.
 */
#include "payroll/uLohnForm.h"

#include "app/Launchers.h"
#include "app/WindowChange.h"
#include "app/uHelpForm.h"
#include "core/DisplayWords.h"
#include "core/MonthKeys.h"
#include "db/uDBModule.h"
#include "masterdata/uAnstellungMut.h"
#include "masterdata/uMitarbeiterForm.h"
#include "payroll/MonthSets.h"
#include "payroll/PayrollComputation.h"
#include "payroll/PayrollMonth.h"
#include "payroll/uLohnDetailForm.h"
#include "widgets/DataWidgets.h"
#include "widgets/Dialogs.h"
#include "widgets/Messages.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lp {

namespace {
// Shorthand for the shared data module that every handler in this file reads and moves.
TDBModule* db() {
    return DBModule();
}

// The month columns are named by short German months; their captions follow the run's language.
QString monthCaption(const QString& column) {
    // QT_TRANSLATE_NOOP only marks these source strings for extraction under the context
    // "TLohnForm". The lookup below translates them at run time under that same context, so the
    // context strings must stay equal.
    static const char* const captions[] = {
        QT_TRANSLATE_NOOP("TLohnForm", "JAN"), QT_TRANSLATE_NOOP("TLohnForm", "FEB"),
        QT_TRANSLATE_NOOP("TLohnForm", "MRZ"), QT_TRANSLATE_NOOP("TLohnForm", "APR"),
        QT_TRANSLATE_NOOP("TLohnForm", "MAI"), QT_TRANSLATE_NOOP("TLohnForm", "JUN"),
        QT_TRANSLATE_NOOP("TLohnForm", "JUL"), QT_TRANSLATE_NOOP("TLohnForm", "AUG"),
        QT_TRANSLATE_NOOP("TLohnForm", "SPT"), QT_TRANSLATE_NOOP("TLohnForm", "OKT"),
        QT_TRANSLATE_NOOP("TLohnForm", "NOV"), QT_TRANSLATE_NOOP("TLohnForm", "DEZ")};
    // Linear match on the stored column name. "MRZ" returns its translation, while a name not in
    // the table, such as "YAER", comes back unchanged.
    for (const char* c : captions)
        if (column == QLatin1String(c))
            return QCoreApplication::translate("TLohnForm", c);
    return column;
}
} // namespace

TLohnForm::TLohnForm(QWidget* parent) : MasterDialog(parent) {
    setObjectName(QStringLiteral("LohnForm"));
    setWindowTitle(tr("Lohnverwaltung/Angestellte"));
    Dataset* a = db()->FDAnstellungQuery;
    // The list is read afresh, staying on the employment that was current.
    const QVariant current = a->isActive() && !a->isEmpty() && a->hasField(QStringLiteral("ANSTELLUNG_ID"))
                                 ? a->fieldByName(QStringLiteral("ANSTELLUNG_ID")).value()
                                 : QVariant();
    // Reopens the employment list joined with its employee. The remembered id then puts the cursor
    // back. When the list was closed or empty, no id is kept and the cursor stays where the reopen
    // leaves it.
    db()->openEmploymentsWithEmployee();
    if (!current.isNull())
        a->locate(QStringLiteral("ANSTELLUNG_ID"), current);
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    HelpBitBtn = makeButton(QStringLiteral("HelpBitBtn"), QStringLiteral("?"), this);
    top->addWidget(HelpBitBtn);
    top->addWidget(makeTitle(QStringLiteral("pTitel"), tr("Lohnverwaltung/Angestellte"), this), 1);
    root->addLayout(top);
    auto* mid = new QHBoxLayout;
    AnstellungGrid = new DBGrid(this);
    AnstellungGrid->setObjectName(QStringLiteral("AnstellungGrid"));
    AnstellungGrid->setDataSet(a);
    // The six fixed columns come first, so the month state columns start at index 6 in monthKeys()
    // order.
    QList<GridColumn> cols = {{QStringLiteral("ANSTELLUNGDATUM"), tr("ANSTELLUNG"), 90, true},
                              {QStringLiteral("MITBEZEICHNUNG"), tr("BEZEICHNUNG"), 180, true},
                              {QStringLiteral("ABRECHNUNGSEINHEIT"), tr("ABRECHNUNG"), 100, true},
                              {QStringLiteral("LOHNEINHEIT"), tr("LOHN"), 80, true},
                              {QStringLiteral("GRUNDLOHN"), tr("STDLOHN"), 70, true},
                              {QStringLiteral("YAER"), tr("JAHR"), 50, true}};
    // One narrow column per month key, captioned in the run's language by monthCaption.
    for (const MonthKey& m : monthKeys())
        cols.push_back({m.stateColumn, monthCaption(m.stateColumn), 36, true});
    AnstellungGrid->setColumns(cols);
    AnstellungGrid->setReadOnly(true);
    AnstellungGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    AnstellungGrid->onDrawCell = [this](CellStyle& st, int row, const QString& f) {
        AnstellungGridDrawColumnCell(st, row, f);
    };
    // Index 5 is YAER, so the year and every month state column are centred.
    for (int c = 5; c < cols.size(); ++c)
        alignGridColumn(AnstellungGrid, c, Qt::AlignCenter);
    mid->addWidget(AnstellungGrid, 1);
    auto* buttons = new QVBoxLayout;
    NeuBitBtn = makeButton(QStringLiteral("NeuBitBtn"), tr("Mitarbeiter hinzufügen"), this);
    EditBitBtn = makeButton(QStringLiteral("EditBitBtn"), tr("Bearbeiten  "), this);
    DeleteBitBtn = makeButton(QStringLiteral("DeleteBitBtn"), tr("Löschen      "), this);
    PrtBitBtn = makeButton(QStringLiteral("PrtBitBtn"), tr("Drucken     "), this);
    FreigabeBitBtn = makeButton(QStringLiteral("FreigabeBitBtn"), tr("Monatsabrechnungen freigeben"), this);
    UebernehmenBitBtn =
        makeButton(QStringLiteral("UebernehmenBitBtn"), tr("Übernehmen für Abrechnungen"), this);
    for (QPushButton* b : {NeuBitBtn, EditBitBtn, DeleteBitBtn, PrtBitBtn, FreigabeBitBtn, UebernehmenBitBtn})
        buttons->addWidget(b);
    buttons->addStretch();
    mid->addLayout(buttons);
    root->addLayout(mid, 1);
    pDbCount = new QLabel(this);
    pDbCount->setObjectName(QStringLiteral("pDbCount"));
    root->addWidget(pDbCount);
    resize(1100, 600);

    connect(NeuBitBtn, &QPushButton::clicked, this, guarded([this] { NeuBitBtnClick(); }));
    connect(EditBitBtn, &QPushButton::clicked, this, guarded([this] { EditBitBtnClick(); }));
    // A double click on a row does the same as the edit button.
    connect(AnstellungGrid, &DBGrid::cellDoubleClicked, this, guarded([this] { EditBitBtnClick(); }));
    connect(DeleteBitBtn, &QPushButton::clicked, this, guarded([this] { DeleteBitBtnClick(); }));
    connect(PrtBitBtn, &QPushButton::clicked, this, guarded([this] { PrtBitBtnClick(); }));
    connect(FreigabeBitBtn, &QPushButton::clicked, this, guarded([this] { FreigabeBitBtnClick(); }));
    connect(UebernehmenBitBtn, &QPushButton::clicked, this, guarded([this] { UebernehmenBitBtnClick(); }));
    connect(HelpBitBtn, &QPushButton::clicked, this, guarded([this] { HelpBitBtnClick(); }));
    // When the keyboard moves the grid, the employee templates follow the new current row.
    onKeyUp(AnstellungGrid, guarded([this] { AnstellungGridKeyUp(); }));
    // Called once here so the record count shows as soon as the dialog is built.
    FormActivate();
}

void TLohnForm::FormActivate() {
    MasterDialog::FormActivate();
    // The count is only as fresh as the last FormActivate; the delete and new handlers call it
    // again after changing the list.
    pDbCount->setText(tr("    In der Datenbank befinden sich nun %1 Datensätze.")
                          .arg(db()->FDAnstellungQuery->recordCount()));
}

void TLohnForm::UebernehmenBitBtnClick() {
    TDBModule* d = db();
    Dataset* a = d->FDAnstellungQuery;
    if (a->isEmpty()) {
        info(tr("Die Lohnverwaltung ist noch leer, gehen Sie zu + Mitabeiter hinzufügen!"));
        return;
    }
    // The fields are checked in this order, and only the first null or blank one is reported. Its
    // message is shown, the edit dialog opens on the current employment, and the take-over stops;
    // the user has to start it again. The messages are marked with QT_TR_NOOP and translated
    // through tr(message) below.
    static const std::pair<const char*, const char*> required[] = {
        {"FERIENANSPRUCH",
         QT_TR_NOOP("In der Lohnverwaltung ist der Ferienanspruch nicht definiert, bearbeiten!")},
        {"ABRECHNUNGSEINHEIT",
         QT_TR_NOOP("In der Lohnverwaltung ist der Abrechnung nicht definiert, bearbeiten!")},
        {"GRUNDLOHN", QT_TR_NOOP("In der Lohnverwaltung ist der Stundenansatz nicht definiert, bearbeiten!")},
        {"LOHNEINHEIT",
         QT_TR_NOOP("In der Lohnverwaltung ist der Lohneinheit nicht definiert, bearbeiten!")}};
    for (const auto& [field, message] : required) {
        const Field f = a->fieldByName(QString::fromLatin1(field));
        if (f.isNull() || f.asString().trimmed().isEmpty()) {
            info(tr(message));
            TLohnFormMut dlg(this);
            execModal(&dlg);
            return;
        }
    }
    // The payroll window may not exist (nullptr). In that case the last month is recomputed here
    // directly rather than through the window.
    TLohnDetailForm* w = LohnDetailForm();
    if (w)
        w->bindEmployment();
    const int id = a->fieldByName(QStringLiteral("ANSTELLUNG_ID")).asInt();
    // Loads this employment's months into FDLohnBasisQuery, which the rest of the method walks.
    d->openEmploymentMonths(id);
    Dataset* basis = d->FDLohnBasisQuery;
    if (!basis->isEmpty()) {
        basis->first();
        openMonthSets(d, false);
        // All month rows are written inside one applyChange over basis, with kChangeFailed as its
        // message.
        applyChange(kChangeFailed, {basis}, [&] {
            ControlsOff quiet(basis);
            for (basis->first(); !basis->eof(); basis->next()) {
                basis->edit();
                // Only months whose MONATSABRECHNUNG is still null take the employment defaults:
                // the kind of pay, the base rate, STDZULAGEN "Falsch", and STDZUSCHLAGSUMME from
                // LOHNEINHEIT. Months that already have a kind of pay keep their values.
                if (basis->fieldByName(QStringLiteral("MONATSABRECHNUNG")).isNull()) {
                    basis->fieldByName(QStringLiteral("MONATSABRECHNUNG"))
                        .setValue(a->fieldByName(QStringLiteral("ABRECHNUNGSEINHEIT")).value());
                    basis->fieldByName(QStringLiteral("GRUNDLOHN"))
                        .setValue(a->fieldByName(QStringLiteral("GRUNDLOHN")).value());
                    basis->fieldByName(QStringLiteral("STDZULAGEN")).setString(QStringLiteral("Falsch"));
                    basis->fieldByName(QStringLiteral("STDZUSCHLAGSUMME"))
                        .setValue(a->fieldByName(QStringLiteral("LOHNEINHEIT")).value());
                }
                // STATUS is rewritten in every month from the employment's state column of that
                // month. A state of 1 becomes "1". A null state, or a month name with no key,
                // clears STATUS.
                const MonthKey* m = monthByName(basis->fieldByName(QStringLiteral("MONAT")).asString());
                const QVariant state = m ? a->fieldByName(m->stateColumn).value() : QVariant();
                basis->fieldByName(QStringLiteral("STATUS"))
                    .setValue(state.isNull() ? QVariant() : QVariant(QString::number(state.toInt())));
                basis->post();
            }
        });
        // The last row of the month set is the one shown or recomputed next.
        basis->last();
        // With the window open, the window reads the month and its print panel is enabled. Without
        // it, the month is recomputed through PayrollMonth, its outcome is shown, and the module's
        // month sets are reread.
        if (w) {
            w->OpenTbl();
            w->pZuschlagPrt->setEnabled(true);
        } else {
            showOutcome(
                PayrollMonth(id, basis->fieldByName(QStringLiteral("MONATSCODE")).asInt()).recompute());
            basis->refresh();
            openMonthSets(d, true);
        }
    }
    // The window is bound a second time after the month rows were written, and the overview then
    // closes.
    if (w)
        w->bindEmployment();
    closeForm();
}

void TLohnForm::EditBitBtnClick() {
    Dataset* a = db()->FDAnstellungQuery;
    if (a->isEmpty()) {
        info(kNoData);
        return;
    }
    // The first edit of an employment without DATEIPATH stores Stammverzeichnis + "PDF-Dateien" in
    // its own change before the dialog opens.
    if (a->fieldByName(QStringLiteral("DATEIPATH")).isNull()) {
        applyChange(kChangeFailed, {a}, [&] {
            a->edit();
            a->fieldByName(QStringLiteral("DATEIPATH"))
                .setString(db()->Stammverzeichnis + QStringLiteral("PDF-Dateien"));
            a->post();
        });
    }
    TLohnFormMut dlg(this);
    execModal(&dlg);
}

void TLohnForm::DeleteBitBtnClick() {
    TDBModule* d = db();
    Dataset* a = d->FDAnstellungQuery;
    if (a->isEmpty()) {
        info(kNoDataToDelete);
        return;
    }
    // Any non-null month state blocks deletion, whether it is "0" or "1".
    for (const MonthKey& m : monthKeys()) {
        if (!a->fieldByName(m.stateColumn).isNull()) {
            info(tr("Löschen nicht möglich, Lohndaten vorhanden!"));
            return;
        }
    }
    if (dialogs().question(tr("Diesen Datensatz wirklich löschen?"), false, true)) {
        // The list is refreshed and the month, line and hours sets are closed only when the
        // removal succeeded, because those sets belonged to the removed row.
        if (applyChange(tr("Fehler, Daten werden rückgängig gemacht!"), {a}, [a] { a->remove(); })) {
            a->refresh();
            d->FDLohnBasisQuery->close();
            d->FDLohnAbzugQuery->close();
            d->FDLohnStundenQuery->close();
        }
    }
    // This runs whether or not anything was deleted. The templates follow the current row, or
    // FDAbfrageQuery is closed when the list is now empty.
    if (!a->isEmpty())
        openTemplatesOfCurrent();
    else
        d->FDAbfrageQuery->close();
    FormActivate();
}

// Opens the employee templates, in entry order, for the MITARBEITER_ID of the current employment.
void TLohnForm::openTemplatesOfCurrent() {
    Dataset* a = db()->FDAnstellungQuery;
    db()->openEmployeeTemplatesInEntryOrder(a->fieldByName(QStringLiteral("MITARBEITER_ID")).value());
}

void TLohnForm::AnstellungGridKeyUp() {
    if (!db()->FDAnstellungQuery->isEmpty())
        openTemplatesOfCurrent();
}

void TLohnForm::NeuBitBtnClick() {
    TMitarbeiterForm form(this, true);
    // Templates are skipped only when the employee query is open and empty.
    if (!db()->FDMitarbeiterQuery->isActive() || !db()->FDMitarbeiterQuery->isEmpty())
        openEmployeeTemplates();
    execModal(&form);
    // After the new-employee dialog, the list is refreshed and recounted so a new employment
    // appears.
    db()->FDAnstellungQuery->refresh();
    FormActivate();
}

void TLohnForm::PrtBitBtnClick() {
    // The launcher hooks may be unset; the button then does nothing.
    if (launchers().printPayrollList)
        launchers().printPayrollList();
}

void TLohnForm::FreigabeBitBtnClick() {
    if (launchers().openMonthRelease)
        launchers().openMonthRelease();
}

void TLohnForm::HelpBitBtnClick() {
    showHelp(QStringLiteral("Lohnabrechnungen.rtf"));
}

// Only two kinds of column change. ABRECHNUNGSEINHEIT shows displayWord's wording when it differs
// from the stored value. A month state column is bold; "1" is drawn white on green and "0" white
// on red. Any other value, such as an empty state, stays bold with the default colours.
void TLohnForm::AnstellungGridDrawColumnCell(CellStyle& st, int row, const QString& field) {
    if (field == QLatin1String("ABRECHNUNGSEINHEIT")) {
        const QString value = textAt(*db()->FDAnstellungQuery, row, field);
        if (const QString shown = displayWord(value); shown != value)
            st.text = shown;
        return;
    }
    bool month = false;
    for (const MonthKey& m : monthKeys())
        month = month || m.stateColumn == field;
    if (!month)
        return;
    st.bold = true;
    const QString s = textAt(*db()->FDAnstellungQuery, row, field);
    if (s == QLatin1String("1"))
        st.background = QColor(0, 128, 0);
    else if (s == QLatin1String("0"))
        st.background = QColor(255, 0, 0);
    else
        return;
    st.foreground = Qt::white;
}

} // namespace lp
