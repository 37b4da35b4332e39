/*
 * Dialog for hourly wage supplements of the current month row of FDLohnBasisQuery. It holds the
 * base rate, a multi-select grid of supplement templates, and the month's supplements in
 * FDZuschlagQuery. Every change goes through a PayrollMonth built from ANSTELLUNGID and MONATSCODE
 * of the current basis row. showResult then shows the outcome, rereads the basis and reopens the
 * supplements of its BASIS_ID. Values typed into a field's buffer are read, the buffer is
 * cancelled, and the month verb stores them. On close, the supplements are marked and, when hours
 * exist, the hours wages are recomputed, through the payroll window if one was given.
 */
#include "payroll/uZuschlagForm.h"

#include "app/WindowChange.h"
#include "db/uDBModule.h"
#include "masterdata/uLohnAbzugMut.h"
#include "masterdata/uZuschlagVorlageMut.h"
#include "payroll/MonthSets.h"
#include "payroll/PayrollComputation.h"
#include "payroll/PayrollMonth.h"
#include "payroll/uLohnDetailForm.h"
#include "widgets/DataWidgets.h"
#include "widgets/Dialogs.h"
#include "widgets/Messages.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace lp {

namespace {
TDBModule* db() {
    return DBModule();
}

} // namespace

TZuschlagForm::TZuschlagForm(TLohnDetailForm* payrollWindow, QWidget* parent)
    : MasterDialog(parent ? parent : payrollWindow), m_window(payrollWindow) {
    setObjectName(QStringLiteral("ZuschlagForm"));
    TDBModule* d = db();
    // Makes sure the template set is open and returns it for the template grid.
    Dataset* vorlagen = d->ensureSupplementTemplates();
    auto* l = new QVBoxLayout(this);
    pTitel = makeTitle(QStringLiteral("pTitel"), tr("Verwaltung von Zuschlägen beim Stundenlohn"), this);
    l->addWidget(pTitel);
    auto* rate = new QHBoxLayout;
    rate->addWidget(makeLabel(tr("Stundenansatz ohne Zuschläge"), this));
    GrundlohnDBEdit = new DBEdit(this);
    GrundlohnDBEdit->setObjectName(QStringLiteral("GrundlohnDBEdit"));
    GrundlohnDBEdit->setDataField(d->FDLohnBasisQuery, QStringLiteral("GRUNDLOHN"));
    rate->addWidget(GrundlohnDBEdit);
    rate->addStretch();
    l->addLayout(rate);

    auto* gv = new QGroupBox(tr("Vorlagen für Zuschläge"), this);
    auto* gvl = new QHBoxLayout(gv);
    VorlageDBGrid = new DBGrid(gv);
    VorlageDBGrid->setObjectName(QStringLiteral("VorlageDBGrid"));
    VorlageDBGrid->setDataSet(vorlagen);
    VorlageDBGrid->setColumns({{QStringLiteral("ZULAGETEXT"), tr("Zulagetext"), 200, true},
                               {QStringLiteral("BEMERKUNGEN"), tr("Bemerkungen"), 150, true},
                               {QStringLiteral("ZULAGEPROZENT"), tr("Prozent"), 70, true},
                               {QStringLiteral("DATUM"), tr("Datum"), 80, true}});
    VorlageDBGrid->setReadOnly(true);
    VorlageDBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Extended selection lets several templates be taken over at once.
    VorlageDBGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    gvl->addWidget(VorlageDBGrid, 1);
    auto* vb = new QVBoxLayout;
    VorlagePlusBitBtn = makeButton(QStringLiteral("VorlagePlusBitBtn"), tr("hinzufügen   "), gv);
    VorlageEditBitBtn = makeButton(QStringLiteral("VorlageEditBitBtn"), tr("Bearbeiten   "), gv);
    VorlageDeleteBitBtn = makeButton(QStringLiteral("VorlageDeleteBitBtn"), tr("Löschen      "), gv);
    UebernehmenBitBtn =
        makeButton(QStringLiteral("UebernehmenBitBtn"), tr("Übernehmen in die Zuschläge"), gv);
    for (QWidget* w : {static_cast<QWidget*>(VorlagePlusBitBtn), static_cast<QWidget*>(VorlageEditBitBtn),
                       static_cast<QWidget*>(VorlageDeleteBitBtn),
                       static_cast<QWidget*>(makeLabel(tr("Multi-Select möglich"), gv)),
                       static_cast<QWidget*>(UebernehmenBitBtn)})
        vb->addWidget(w);
    vb->addStretch();
    gvl->addLayout(vb);
    l->addWidget(gv, 1);

    auto* gz = new QGroupBox(tr("Zuschläge Übersicht"), this);
    auto* gzl = new QVBoxLayout(gz);
    auto* edits = new QHBoxLayout;
    ZuschlagEditBitBtn = makeButton(QStringLiteral("ZuschlagEditBitBtn"), tr("Zuschläge bearbeiten"), gz);
    ZulageTextDBEdit = new DBEdit(gz);
    ZulageTextDBEdit->setObjectName(QStringLiteral("ZulageTextDBEdit"));
    ZulageTextDBEdit->setDataField(d->FDZuschlagQuery, QStringLiteral("LOHNZULAGE"));
    ProzentDBEdit = new DBEdit(gz);
    ProzentDBEdit->setObjectName(QStringLiteral("ProzentDBEdit"));
    ProzentDBEdit->setDataField(d->FDZuschlagQuery, QStringLiteral("PROZENT"));
    // The supplement edits and save stay locked until ZuschlagEditBitBtnClick unlocks them.
    ZulageTextDBEdit->setEnabled(false);
    ProzentDBEdit->setEnabled(false);
    edits->addWidget(ZuschlagEditBitBtn);
    edits->addWidget(ZulageTextDBEdit, 2);
    edits->addWidget(ProzentDBEdit, 1);
    gzl->addLayout(edits);
    supplementsGrid = new DBGrid(gz);
    supplementsGrid->setObjectName(QStringLiteral("DBGrid2"));
    supplementsGrid->setDataSet(d->FDZuschlagQuery);
    supplementsGrid->setColumns({{QStringLiteral("LOHNZULAGE"), tr("Lohnzulage-Text"), 200, true},
                                 {QStringLiteral("PROZENT"), tr("Prozent"), 70, true},
                                 {QStringLiteral("GRUNDLOHN"), tr("Stundenansatz"), 90, true},
                                 {QStringLiteral("LOHNZULAGSUMME"), tr("Lohnzulage"), 80, true}});
    supplementsGrid->setReadOnly(true);
    gzl->addWidget(supplementsGrid, 1);
    auto* zb = new QHBoxLayout;
    ZuschlagSaveBitBtn = makeButton(QStringLiteral("ZuschlagSaveBitBtn"), tr("Speichern   "), gz);
    ZuschlagSaveBitBtn->setEnabled(false);
    ZuschlagDeleteBitBtn = makeButton(QStringLiteral("ZuschlagDeleteBitBtn"), tr("Löschen      "), gz);
    zb->addStretch();
    zb->addWidget(ZuschlagSaveBitBtn);
    zb->addWidget(ZuschlagDeleteBitBtn);
    gzl->addLayout(zb);
    l->addWidget(gz, 1);
    CloseBitBtn = makeButton(QStringLiteral("CloseBitBtn"), tr("Aktualisieren und Verlassen"), this);
    l->addWidget(CloseBitBtn);

    connect(VorlagePlusBitBtn, &QPushButton::clicked, this, guarded([this] { VorlagePlusBitBtnClick(); }));
    connect(VorlageEditBitBtn, &QPushButton::clicked, this, guarded([this] { VorlageEditBitBtnClick(); }));
    connect(VorlageDBGrid, &DBGrid::cellDoubleClicked, this, guarded([this] { VorlageEditBitBtnClick(); }));
    connect(VorlageDeleteBitBtn, &QPushButton::clicked, this,
            guarded([this] { VorlageDeleteBitBtnClick(); }));
    connect(UebernehmenBitBtn, &QPushButton::clicked, this, guarded([this] { UebernehmenBitBtnClick(); }));
    connect(ZuschlagEditBitBtn, &QPushButton::clicked, this, guarded([this] { ZuschlagEditBitBtnClick(); }));
    connect(supplementsGrid, &DBGrid::cellDoubleClicked, this,
            guarded([this] { ZuschlagEditBitBtnClick(); }));
    connect(ZuschlagSaveBitBtn, &QPushButton::clicked, this, guarded([this] { ZuschlagSaveBitBtnClick(); }));
    connect(ZuschlagDeleteBitBtn, &QPushButton::clicked, this,
            guarded([this] { ZuschlagDeleteBitBtnClick(); }));
    connect(CloseBitBtn, &QPushButton::clicked, this, guarded([this] { CloseBitBtnClick(); }));
    onExit(GrundlohnDBEdit, guarded([this] { GrundlohnDBEditExit(); }));
    // Rates refuse signs and special characters; letters are refused by the field itself.
    onKeyPress(GrundlohnDBEdit, [](QChar& k) { amountKeyPress(k); });
    onKeyPress(ProzentDBEdit, [](QChar& k) { amountKeyPress(k); });
}

// True when the trimmed MONATSABRECHNUNG of the current month is exactly "Monatslohn". Adding,
// editing and deleting supplements refuse in that case.
bool TZuschlagForm::monthlyWage() const {
    return db()->FDLohnBasisQuery->fieldByName(QStringLiteral("MONATSABRECHNUNG")).asString().trimmed() ==
           QLatin1String("Monatslohn");
}

void TZuschlagForm::VorlagePlusBitBtnClick() {
    addSupplementTemplate(this);
}

void TZuschlagForm::VorlageEditBitBtnClick() {
    editSupplementTemplate(this);
}

void TZuschlagForm::VorlageDeleteBitBtnClick() {
    deleteSupplementTemplate();
}

PayrollMonth TZuschlagForm::month() const {
    Dataset* b = db()->FDLohnBasisQuery;
    return PayrollMonth(b->fieldByName(QStringLiteral("ANSTELLUNGID")).asInt(),
                        b->fieldByName(QStringLiteral("MONATSCODE")).asInt());
}

void TZuschlagForm::showResult(const Outcome& o) {
    showOutcome(o);
    TDBModule* d = db();
    refreshQuietly({d->FDLohnBasisQuery});
    d->openSupplements(d->FDLohnBasisQuery->fieldByName(QStringLiteral("BASIS_ID")).value());
}

void TZuschlagForm::UebernehmenBitBtnClick() {
    if (monthlyWage()) {
        info(tr("Zuschläge können nur mit der Abrechnung Stundenlohn hinzugefügt werden!"));
        return;
    }
    Dataset* v = db()->FDZuschlagVorlageQuery;
    QList<int> rows;
    // Selected rows are gathered and sorted, so supplements are added in grid order whatever the
    // click order. Selecting row 3 and then row 1 adds row 1 first.
    if (QItemSelectionModel* sel = VorlageDBGrid->selectionModel())
        for (const QModelIndex& i : sel->selectedRows())
            rows << i.row();
    if (rows.isEmpty())
        return;
    std::sort(rows.begin(), rows.end());
    std::vector<PayrollMonth::SupplementTemplate> chosen;
    for (int row : rows)
        chosen.push_back({v->valueAt(row, v->fieldIndex(QStringLiteral("ZULAGETEXT"))),
                          decimalAt(*v, row, QStringLiteral("ZULAGEPROZENT"))});
    showResult(month().addSupplements(chosen));
}

// Reprices only when the supplement set is open and has rows.
void TZuschlagForm::ZuschlagBerechnen() {
    Dataset* z = db()->FDZuschlagQuery;
    if (!z->isActive() || z->isEmpty())
        return;
    showResult(month().repriceSupplements());
}

void TZuschlagForm::ZuschlagEditBitBtnClick() {
    if (monthlyWage()) {
        info(tr("Zuschläge können nur mit der Abrechnung Stundenlohn bearbeitet werden!"));
        return;
    }
    if (db()->FDZuschlagQuery->isEmpty()) {
        info(kNoDataToEdit);
        return;
    }
    ZulageTextDBEdit->setEnabled(true);
    ProzentDBEdit->setEnabled(true);
    ZuschlagSaveBitBtn->setEnabled(true);
}

void TZuschlagForm::ZuschlagSaveBitBtnClick() {
    Dataset* z = db()->FDZuschlagQuery;
    // A blank text or percent throws the buffer away and stores nothing.
    if (ZulageTextDBEdit->text().trimmed().isEmpty() || ProzentDBEdit->text().trimmed().isEmpty()) {
        z->cancel();
        return;
    }
    // Without a pending edit nothing was typed, so save only reprices.
    if (!isEditing(z)) {
        ZuschlagBerechnen();
        return;
    }
    // The fields edited the supplement's buffer; the month stores it and reprices in one change.
    const int id = z->fieldByName(QStringLiteral("LOHNZUSCHLAG_ID")).asInt();
    const QVariant text = z->fieldByName(QStringLiteral("LOHNZULAGE")).value();
    const QVariant prozent = z->fieldByName(QStringLiteral("PROZENT")).value();
    z->cancel();
    showResult(month().editSupplement(id, text, prozent));
    z->locate(QStringLiteral("LOHNZUSCHLAG_ID"), id);
}

void TZuschlagForm::ZuschlagDeleteBitBtnClick() {
    if (monthlyWage()) {
        info(tr("Zuschläge können nur mit der Abrechnung Stundenlohn gelöscht werden!"));
        return;
    }
    Dataset* z = db()->FDZuschlagQuery;
    if (z->isEmpty()) {
        info(kNoDataToDelete);
        return;
    }
    showResult(month().removeSupplement(z->fieldByName(QStringLiteral("LOHNZUSCHLAG_ID")).asInt()));
}

void TZuschlagForm::GrundlohnDBEditExit() {
    Dataset* basis = db()->FDLohnBasisQuery;
    // An emptied rate field is turned into an edit that stores a default Decimal, so it then goes
    // through the same save question.
    if (GrundlohnDBEdit->text().trimmed().isEmpty()) {
        if (basis->state() == RecordSet::State::Browse)
            basis->edit();
        basis->fieldByName(QStringLiteral("GRUNDLOHN")).setDecimal(Decimal());
    }
    if (!isEditing(basis))
        return;
    // Declining the question discards the typed rate.
    if (!dialogs().question(tr("Der Stundenansatz ist nicht gespeichert, Speichern?"))) {
        basis->cancel();
        return;
    }
    storeBaseRate();
}

// The rate is read before cancel drops it, then stored and applied through setBaseRate.
void TZuschlagForm::storeBaseRate() {
    Dataset* basis = db()->FDLohnBasisQuery;
    const Decimal rate = basis->fieldByName(QStringLiteral("GRUNDLOHN")).asDecimal();
    basis->cancel();
    showResult(month().setBaseRate(rate));
}

void TZuschlagForm::CloseBitBtnClick() {
    closeForm();
    // Supplements are marked only when the dialog really closed.
    if (!isClosed())
        return;
    Dataset* z = db()->FDZuschlagQuery;
    if (!z->isActive() || z->isEmpty())
        return;
    showOutcome(month().markSupplements());
    refreshQuietly({db()->FDLohnBasisQuery});
}

namespace {
// Without the payroll window the month is the current row of the module's month set.
void recomputeHoursWageOfSharedMonth(TDBModule* d) {
    Dataset* b = d->FDLohnBasisQuery;
    showOutcome(PayrollMonth(b->fieldByName(QStringLiteral("ANSTELLUNGID")).asInt(),
                             b->fieldByName(QStringLiteral("MONATSCODE")).asInt())
                    .recomputeHoursWage());
    b->refresh();
    openMonthSets(d, true);
}
} // namespace

// A pending supplement edit is dropped unsaved, but a pending base rate is stored without asking.
// When the month has hours rows, the hours wages are recomputed. The method always returns true,
// so closing is never refused.
bool TZuschlagForm::FormCloseQuery() {
    TDBModule* d = db();
    Dataset* basis = d->FDLohnBasisQuery;
    if (isEditing(d->FDZuschlagQuery))
        d->FDZuschlagQuery->cancel();
    if (isEditing(basis))
        storeBaseRate();
    Dataset* h = d->FDLohnStundenQuery;
    if (h->isActive() && !h->isEmpty()) {
        info(tr("Für die aktuelle Monatsabrechnung erfolgt eine Neuberechnung der Stundenlöhne!"));
        if (m_window)
            m_window->StdNeuBerechnen();
        else
            recomputeHoursWageOfSharedMonth(d);
    }
    return true;
}

} // namespace lp
