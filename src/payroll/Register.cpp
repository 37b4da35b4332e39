/*
 * Binds the payroll hooks of the shared launcher table: the overview runs as a modal dialog over
 * the master form, and the hooks touching the payroll window look it up on each call, doing
 * nothing or reporting false when none exists.
 */
#include "payroll/Register.h"

#include "app/Launchers.h"
#include "app/uMasterForm.h"
#include "payroll/uLohnDetailForm.h"
#include "payroll/uLohnForm.h"
#include "widgets/Dialogs.h"

namespace lp {

void registerPayroll() {
    Launchers& l = launchers();
    l.openPayrollOverview = [] {
        TLohnForm form(MasterForm());
        execModal(&form);
    };
    l.createPayrollWindow = [](QWidget* parent) -> QWidget* { return new TLohnDetailForm(parent); };
    l.setPayrollTitle = [](const QString& title) {
        if (TLohnDetailForm* w = LohnDetailForm())
            w->pDetailTitel->setText(title);
    };
    l.resetPayrollWindow = [] {
        if (TLohnDetailForm* w = LohnDetailForm())
            w->unbind();
    };
    l.payrollShowsEmployment = [] {
        TLohnDetailForm* w = LohnDetailForm();
        return w && w->bound();
    };
}

} // namespace lp
