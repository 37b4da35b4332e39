/*
 * Fills the application launchers with closures: the print panel is created under the given
 * parent, the statistics and declarations forms run modally on the stack, and the two list entries
 * call their print functions.
 */
#include "documents/Register.h"

#include "app/Launchers.h"
#include "documents/Lists.h"
#include "documents/uAuswertungForm.h"
#include "documents/uDruckPanel.h"
#include "documents/uJahresmeldungenForm.h"
#include "widgets/Dialogs.h"

namespace lp {

void registerDocuments() {
    launchers().createPrintPanel = [](QWidget* parent) -> QWidget* { return new TZuschlagPrtPanel(parent); };
    launchers().openStatistics = [] {
        TAuswertungForm form;
        execModal(&form);
    };
    launchers().openDeclarations = [] {
        TJahresmeldungenForm form;
        execModal(&form);
    };
    launchers().printEmployeeList = [] { printEmployeeList(); };
    launchers().printPayrollList = [] { printPayrollList(); };
}

} // namespace lp
