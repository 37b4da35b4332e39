/*
 * Lets the clerk reopen one month of the current employment row. The combo box lists each month
 * with its state column and preselects the last closed one. The start button writes the change
 * through applyChange, with the message below for a failure. As the code tests it, a state column
 * is null for no payroll, 1 for open and 0 for closed. The write goes through the auxiliary query,
 * opened on the same ANSTELLUNG_ID, and the employment dataset is refreshed afterwards.
 */
#include "maintenance/uMonatFreigabeForm.h"

#include "app/WindowChange.h"
#include "app/uMasterForm.h"
#include "core/Language.h"
#include "core/MonthKeys.h"
#include "db/MonthRelease.h"
#include "db/uDBModule.h"
#include "widgets/Dialogs.h"
#include "widgets/FormKit.h"
#include "widgets/WindowLook.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lp {

namespace {
// Message applyChange shows when the change fails; it uses the restore form's translation context.
constexpr Translatable kFailure{
    "lp::TDatenRestoreForm",
    QT_TRANSLATE_NOOP("lp::TDatenRestoreForm",
                      "Fehler in der Verarbeitung Monatsfreigabe, Daten werden rückgängig gemacht!")};

} // namespace

TDatenRestoreForm::TDatenRestoreForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DatenRestoreForm"));
    applyWindowLook(this);
    setWindowTitle(tr("Abgeschlossene Lohnabrechnungen"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(tr("Wählen Sie den Monat aus, der freigegeben werden soll!"), this));
    MonatComboBox = new QComboBox(this);
    MonatComboBox->setObjectName(QStringLiteral("MonatComboBox"));
    // Each item keeps the month's state column as its data, and StartBitBtn4Click finds the month
    // again from that column name.
    for (const MonthKey& m : monthKeys())
        MonatComboBox->addItem(monthDisplayName(m.code), m.stateColumn);
    // presetMonth returns a month code and the index is that code minus one, so code 1 selects the
    // first entry.
    MonatComboBox->setCurrentIndex(presetMonth() - 1);
    l->addWidget(MonatComboBox);
    auto* buttons = new QHBoxLayout();
    StartBitBtn4 = new QPushButton(tr("Freigeben"), this);
    StartBitBtn4->setObjectName(QStringLiteral("StartBitBtn4"));
    AbortBitBtn = new QPushButton(tr("Verlassen"), this);
    AbortBitBtn->setObjectName(QStringLiteral("AbortBitBtn"));
    buttons->addWidget(StartBitBtn4);
    buttons->addStretch();
    buttons->addWidget(AbortBitBtn);
    l->addLayout(buttons);
    connect(StartBitBtn4, &QPushButton::clicked, this, guarded([this] { StartBitBtn4Click(); }));
    connect(AbortBitBtn, &QPushButton::clicked, this, guarded([this] { AbortBitBtnClick(); }));
}

int TDatenRestoreForm::presetMonth() const {
    // The month a clerk releases is nearly always the one closed last.
    Dataset* employment = DBModule()->FDAnstellungQuery;
    if (employment->isActive() && !employment->isEmpty())
        for (int i = int(monthKeys().size()) - 1; i >= 0; --i) {
            const QVariant state = employment->fieldByName(monthKeys()[size_t(i)].stateColumn).value();
            if (!state.isNull() && state.toInt() == 0)
                return monthKeys()[size_t(i)].code;
        }
    // With no closed month or no employment row, the master form's month is used when it is set,
    // else the current calendar month.
    return MasterForm() && MasterForm()->AMonth > 0 ? MasterForm()->AMonth : QDate::currentDate().month();
}

void TDatenRestoreForm::StartBitBtn4Click() {
    TDBModule* db = DBModule();
    Dataset* employment = db->FDAnstellungQuery;
    if (!employment->isActive() || employment->isEmpty())
        return;
    const QString column = MonatComboBox->currentData().toString();
    // The loop keeps the last matching month; without any match the click does nothing.
    const MonthKey* month = nullptr;
    for (const MonthKey& m : monthKeys())
        if (m.stateColumn == column)
            month = &m;
    if (!month)
        return;
    const QVariant state = employment->fieldByName(column).value();
    if (state.isNull()) {
        info(tr("In diesem Monat wurden keine Lohnabrechnungen gemacht, keine Freigabe möglich!"));
        return;
    }
    const QVariant id = employment->fieldByName(QStringLiteral("ANSTELLUNG_ID")).value();
    // A state-1 month without a payroll row for that year is reset to null rather than released;
    // other state-1 months fall through and are written as 1 again.
    if (state.toInt() == 1 &&
        !payrollRowExists(id, employment->fieldByName(QStringLiteral("YAER")).asString(), month->name)) {
        // Marked open without a payroll: back to "no payroll", so the month can be created again.
        if (applyChange(kFailure, {employment}, [&] {
                employment->edit();
                employment->fieldByName(column).clear();
                employment->post();
            }))
            employment->refresh();
        return;
    }
    if (state.toInt() == 0) {
        // A paid month that is opened again can be changed and paid a second time.
        const QDate paid = closedPaymentOrderOfMonth(id, month->name);
        // Asks only when a valid payment date exists; declining leaves everything unchanged.
        if (paid.isValid() &&
            !ask(tr("Die Monatsabrechnung %1 von %2 ist bereits im abgeschlossenen Zahlungsauftrag "
                    "vom %3 bezahlt. Trotzdem freigeben?")
                     .arg(monthDisplayName(month->code),
                          employment->hasField(QStringLiteral("MITNAME1"))
                              ? employment->fieldByName(QStringLiteral("MITNAME1")).asString().trimmed()
                              : QString(),
                          paid.toString(QStringLiteral("dd.MM.yyyy"))),
                 false))
            return;
    }
    // The base query and the auxiliary query are closed first; openEmploymentOnAuxiliary then puts
    // the auxiliary query on this ANSTELLUNG_ID for the write.
    db->FDLohnBasisQuery->close();
    Dataset* aux = db->FDHilfsQuery;
    aux->close();
    openEmploymentOnAuxiliary(db, id);
    // Both datasets are handed to applyChange with the change; the employment dataset is refreshed
    // only on success.
    if (applyChange(kFailure, {employment, aux}, [&] {
            aux->edit();
            aux->fieldByName(column).setInt(1);
            aux->post();
        }))
        employment->refresh();
}

void TDatenRestoreForm::AbortBitBtnClick() {
    reject();
}

} // namespace lp
