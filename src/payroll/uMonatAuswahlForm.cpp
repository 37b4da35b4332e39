/*
 * Month choice dialog: one radio button per offered month, each showing displayWord of the stored
 * name and keeping that stored name in its "month" property. OK looks up the checked name and
 * creates that month for the payroll window's bound employment, then closes. createPayrollMonth
 * also works without a window. It decides whether the month is already listed and creates it
 * through PayrollMonth::create. It then shows the outcome, rereads the employment list and shows
 * the month, and after a real creation enables the print panel and computes.
 */
#include "payroll/uMonatAuswahlForm.h"

#include "core/DisplayWords.h"
#include "core/MonthKeys.h"
#include "db/Change.h"
#include "db/uDBModule.h"
#include "payroll/MonthSets.h"
#include "payroll/PayrollMonth.h"
#include "payroll/uLohnDetailForm.h"
#include "widgets/Dialogs.h"

#include <QDate>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lp {

TMonatAuswahlForm::TMonatAuswahlForm(TLohnDetailForm* payrollWindow, const QStringList& months,
                                     QWidget* parent)
    : MasterDialog(parent ? parent : payrollWindow), m_window(payrollWindow) {
    setObjectName(QStringLiteral("MonatAuswahlForm"));
    setWindowTitle(tr("Monatsauswahl"));
    auto* l = new QVBoxLayout(this);
    LohnRadioGroup = new QGroupBox(tr("Monat"), this);
    LohnRadioGroup->setObjectName(QStringLiteral("LohnRadioGroup"));
    auto* rl = new QVBoxLayout(LohnRadioGroup);
    // The button shows the month in the run's language; the stored name stays the choice.
    for (const QString& m : months) {
        auto* r = new QRadioButton(displayWord(m), LohnRadioGroup);
        r->setProperty("month", m);
        rl->addWidget(r);
        radios << r;
    }
    l->addWidget(LohnRadioGroup);
    AppendBitBtn = new QPushButton(tr("OK"), this);
    AppendBitBtn->setObjectName(QStringLiteral("AppendBitBtn"));
    l->addWidget(AppendBitBtn);
    connect(AppendBitBtn, &QPushButton::clicked, this, guarded([this] { AppendBitBtnClick(); }));
    // The first month is preselected so OK has a choice whenever any month is offered.
    // FormActivate repeats this, so reopening resets the choice.
    if (!radios.isEmpty())
        radios.first()->setChecked(true);
}

void TMonatAuswahlForm::FormActivate() {
    MasterDialog::FormActivate();
    if (!radios.isEmpty())
        radios.first()->setChecked(true);
}

QStringList TMonatAuswahlForm::items() const {
    QStringList out;
    for (QRadioButton* r : radios)
        out << r->property("month").toString();
    return out;
}

// Matches the stored name, not the shown caption.
bool TMonatAuswahlForm::selectMonth(const QString& name) {
    for (QRadioButton* r : radios)
        if (r->property("month").toString() == name) {
            r->setChecked(true);
            return true;
        }
    return false;
}

QString TMonatAuswahlForm::selectedMonth() const {
    for (QRadioButton* r : radios)
        if (r->isChecked())
            return r->property("month").toString();
    // Empty when no button is checked, which monthByName then fails to find.
    return {};
}

void TMonatAuswahlForm::AppendBitBtnClick() {
    // Without an offered month there is nothing to create.
    const MonthKey* m = monthByName(selectedMonth());
    // Without a month key or a window nothing is created, but the dialog still closes.
    if (m && m_window)
        createPayrollMonth(m_window->employmentId(), *m, m_window);
    closeForm();
}

MonthCreation createPayrollMonth(int anstellungId, const MonthKey& month, TLohnDetailForm* window) {
    TDBModule* db = DBModule();
    // "seen" asks the window's month list when there is one. Otherwise it scans FDLohnBasisQuery
    // for the MONATSCODE; an inactive set or a missing column counts as not seen. The result is
    // passed to create.
    const bool seen = window ? window->showsMonth(month.code) : [&] {
        Dataset* basis = db->FDLohnBasisQuery;
        const int col = basis->fieldIndex(QStringLiteral("MONATSCODE"));
        for (int r = 0; basis->isActive() && col >= 0 && r < basis->recordCount(); ++r)
            if (basis->valueAt(r, col).toInt() == month.code)
                return true;
        return false;
    }();
    const MonthCreated created = PayrollMonth::create(anstellungId, month, seen);
    showOutcome(created.outcome);
    // The employment's month state changed: the module's employment list reads it anew.
    if (db->FDAnstellungQuery->isActive())
        refreshQuietly({db->FDAnstellungQuery});
    // The re-read shows the new month, or the one another user created meanwhile.
    if (window) {
        window->showMonth(month.code);
    } else if (db->openEmploymentMonths(anstellungId)->locate(QStringLiteral("MONATSCODE"), month.code)) {
        openMonthSets(db, true);
    }
    // Any status other than Created returns here after its messages. Only a fresh creation enables
    // the print panel and runs the computation.
    if (created.status != MonthCreation::Created)
        return created.status;
    if (window) {
        window->pZuschlagPrt->setEnabled(true);
        window->CalcBitBtnClick();
    }
    return MonthCreation::Created;
}

} // namespace lp
