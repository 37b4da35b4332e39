#pragma once
// Seams through which the master-data dialogs reach windows of later subsystems (the payroll
// window, the document printer). Those subsystems fill the members in their register function;
// an empty member means "nothing to do".

#include <functional>

#include <QString>

namespace lp {

struct PayrollHooks {
    // The payroll window's full computation ("Calc"). Called by TLohnAbzugMut in payroll-line mode
    // after the edited line has been committed. The hook handles its own errors and messages.
    std::function<void()> recompute;

    // Called by TLohnFormMut after storing an employment with the stored ABRECHNUNGSEINHEIT.
    // When the payroll window currently shows an employment it re-binds its wage field: to
    // LOHNEINHEIT for "Monatslohn", to GRUNDLOHN for "Stundenlohn".
    std::function<void(const QString& abrechnungseinheit)> rebindWageField;

    // The employee list print ("Drucken" of TMitarbeiterForm).
    std::function<void()> printEmployeeList;
};

PayrollHooks& payrollHooks();

} // namespace lp
