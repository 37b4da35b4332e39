/*
 * Connects the launchers' time-recording entry to opening the window for the payroll's employment.
 */
#include "time/Register.h"

#include "app/Launchers.h"
#include "time/uZeitForm.h"

namespace lp {

void openTimeRecording() {
    TZeitForm::openForPayrollEmployment();
}

void registerTime() {
    launchers().openTimeRecording = [] { openTimeRecording(); };
}

} // namespace lp
