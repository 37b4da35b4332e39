/*
 * Fills the main window's launcher slots with the maintenance windows and actions. Each window is
 * built on the stack with the main window as parent and runs modally, so it is destroyed when the
 * lambda returns. The contact panel is the only one handed back to the caller: it is created with
 * the given parent, which takes ownership.
 */
#include "maintenance/Register.h"

#include "app/Launchers.h"
#include "app/uMasterForm.h"
#include "maintenance/ContactPanel.h"
#include "maintenance/uBackupForm.h"
#include "maintenance/uDownloadForm.h"
#include "maintenance/uMonatFreigabeForm.h"
#include "maintenance/uRestoreForm.h"
#include "widgets/Dialogs.h"

namespace lp {

void registerMaintenance() {
    Launchers& l = launchers();
    // The folder passed in is shown preselected in the backup window; the caller supplies it.
    l.openBackup = [](const QString& folder) {
        TBackupForm form(MasterForm());
        form.setFolder(folder);
        execModal(&form);
    };
    // The month release slot opens TDatenRestoreForm.
    l.openMonthRelease = [] {
        TDatenRestoreForm form(MasterForm());
        execModal(&form);
    };
    l.softwareUpdate = [] { softwareUpdate(); };
    l.updateCheck = [] { updateCheckAtStart(); };
    l.createContactPanel = [](QWidget* parent) -> QWidget* { return new ContactPanel(parent); };
    l.openRestore = [] {
        TRestoreForm form(MasterForm());
        execModal(&form);
    };
}

} // namespace lp
