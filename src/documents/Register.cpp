#include "documents/Register.h"

#include "app/Launchers.h"
#include "documents/uZuschlagPrtPanel.h"

namespace lp {

void registerDocuments() {
    launchers().createPrintPanel = [](QWidget* parent) -> QWidget* { return new TZuschlagPrtPanel(parent); };
}

} // namespace lp
