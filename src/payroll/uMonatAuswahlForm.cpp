#include "payroll/uMonatAuswahlForm.h"

#include "core/MonthKeys.h"
#include "db/Change.h"
#include "db/uDBModule.h"
#include "payroll/PayrollComputation.h"
#include "payroll/uLohnDetailForm.h"
#include "widgets/Dialogs.h"

#include <QDate>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lp {

namespace {

bool isDuplicateMonth(const std::exception& e) {
    const QString t = QString::fromUtf8(e.what());
    return t.contains(QLatin1String("UQ_BASIS_MONAT"), Qt::CaseInsensitive);
}
} // namespace

TMonatAuswahlForm::TMonatAuswahlForm(TLohnDetailForm* payrollWindow, const QStringList& months,
                                     QWidget* parent)
    : MasterDialog(parent ? parent : payrollWindow), m_window(payrollWindow) {
    setObjectName(QStringLiteral("MonatAuswahlForm"));
    setWindowTitle(QStringLiteral("Monatsauswahl"));
    auto* l = new QVBoxLayout(this);
    LohnRadioGroup = new QGroupBox(QStringLiteral("Monat"), this);
    LohnRadioGroup->setObjectName(QStringLiteral("LohnRadioGroup"));
    auto* rl = new QVBoxLayout(LohnRadioGroup);
    for (const QString& m : months) {
        auto* r = new QRadioButton(m, LohnRadioGroup);
        rl->addWidget(r);
        radios << r;
    }
    l->addWidget(LohnRadioGroup);
    AppendBitBtn = new QPushButton(QStringLiteral("OK"), this);
    AppendBitBtn->setObjectName(QStringLiteral("AppendBitBtn"));
    l->addWidget(AppendBitBtn);
    connect(AppendBitBtn, &QPushButton::clicked, this, guarded([this] { AppendBitBtnClick(); }));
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
        out << r->text();
    return out;
}

bool TMonatAuswahlForm::selectMonth(const QString& name) {
    for (QRadioButton* r : radios)
        if (r->text() == name) {
            r->setChecked(true);
            return true;
        }
    return false;
}

QString TMonatAuswahlForm::selectedMonth() const {
    for (QRadioButton* r : radios)
        if (r->isChecked())
            return r->text();
    return {};
}

void TMonatAuswahlForm::AppendBitBtnClick() {
    // Without an offered month there is nothing to create.
    const MonthKey* m = monthByName(selectedMonth());
    if (m)
        createPayrollMonth(*m, m_window);
    closeForm();
}

MonthCreation createPayrollMonth(const MonthKey& month, TLohnDetailForm* window) {
    TDBModule* db = DBModule();
    Dataset* basis = db->FDLohnBasisQuery;
    Dataset* a = db->FDAnstellungQuery;
    try {
        changeOrThrow({basis, a}, [&] {
            basis->append();
            basis->fieldByName(QStringLiteral("MONAT")).setString(month.name);
            basis->fieldByName(QStringLiteral("MONATSCODE")).setInt(month.code);
            basis->fieldByName(QStringLiteral("STATUS")).setString(QStringLiteral("1"));
            const QVariant lohn = a->fieldByName(QStringLiteral("LOHNEINHEIT")).value();
            for (const char* f : {"MONATSLOHN", "AHVBASIS", "UVGBASIS"})
                basis->fieldByName(QString::fromLatin1(f)).setValue(lohn);
            basis->fieldByName(QStringLiteral("FREIGRENZE"))
                .setValue(a->fieldByName(QStringLiteral("MITRENTNER")).value());
            basis->fieldByName(QStringLiteral("GRUNDLOHN"))
                .setValue(a->fieldByName(QStringLiteral("GRUNDLOHN")).value());
            const QVariant einheit = a->fieldByName(QStringLiteral("ABRECHNUNGSEINHEIT")).value();
            basis->fieldByName(QStringLiteral("MONATSABRECHNUNG")).setValue(einheit);
            if (einheit.toString().trimmed() == QLatin1String("Stundenlohn")) {
                const QVariant rate = a->fieldByName(QStringLiteral("GRUNDLOHN")).value();
                basis->fieldByName(QStringLiteral("MONATSLOHN")).setValue(rate);
                basis->fieldByName(QStringLiteral("STDZUSCHLAGSUMME")).setValue(rate);
            }
            basis->post();
            a->edit();
            a->fieldByName(month.stateColumn).setInt(1);
            a->post();
        });
    } catch (const std::exception& e) {
        // The store keeps one month per employment; a second creation of the same month ends here.
        info(isDuplicateMonth(e)
                 ? QStringLiteral(
                       "Die Monatsabrechnung %1 ist bereits vorhanden, Daten werden rückgängig gemacht!")
                       .arg(month.name)
                 : kChangeFailed);
        return MonthCreation::MonthFailed;
    }
    if (window)
        window->pZuschlagPrt->setEnabled(true);

    // The lines arrive with their amounts: the copy and the computation are one change, so a month
    // never keeps lines that were copied but not computed.
    const bool copied = applyChange(
        kChangeFailed, {basis, db->FDLohnAbzugQuery, db->FDLohnStundenQuery, db->FDZuschlagQuery}, [&] {
            db->copyTemplatesIntoMonth(a->fieldByName(QStringLiteral("MITARBEITERID")).value(),
                                       a->fieldByName(QStringLiteral("ANSTELLUNG_ID")).value(),
                                       basis->fieldByName(QStringLiteral("BASIS_ID")).value(),
                                       basis->fieldByName(QStringLiteral("MONATSCODE")).value());
            PayrollComputation::openNewMonthSets(db);
            PayrollComputation(db).store();
        });
    if (!copied)
        return MonthCreation::TemplatesFailed;
    if (window)
        window->CalcBitBtnClick();
    else
        showOutcome(PayrollComputation(db).calc());
    return MonthCreation::Created;
}

} // namespace lp
