/*
 * Builds a list of named factories, one per window, so a check can create each window, inspect it
 * and destroy it before the next. No window exists until its factory is called, so every window is
 * built on whatever database the caller has opened by then. Most factories capture nothing, while
 * TBuchjahrMut, TEditUserForm and TAGBForm capture years, clients and env by reference, so those
 * objects must outlive every call to the returned factories. Callers may append further windows to
 * the list before walking it.
 */
#pragma once
// Every window of the README's table, built on the current database, for the checks that walk them all.
#include "TestEnv.h"
#include "app/uAGBForm.h"
#include "app/uBasicForm.h"
#include "app/uBuchjahrMut.h"
#include "app/uEditUserForm.h"
#include "app/uHelpForm.h"
#include "app/uInternForm.h"
#include "app/uMasterForm.h"
#include "app/uPasswordDlg.h"
#include "db/AccountStore.h"
#include "db/YearList.h"
#include "documents/uAuswertungForm.h"
#include "documents/uDruckPanel.h"
#include "documents/uLohnausweisPrt.h"
#include "maintenance/uBackupForm.h"
#include "maintenance/uDownloadForm.h"
#include "maintenance/uMonatFreigabeForm.h"
#include "maintenance/uRestoreForm.h"
#include "masterdata/uAnstellungMut.h"
#include "masterdata/uLohnAbzugForm.h"
#include "masterdata/uLohnAbzugMut.h"
#include "masterdata/uLohnVorlageMut.h"
#include "masterdata/uMandantForm.h"
#include "masterdata/uMitarbeiterForm.h"
#include "masterdata/uMitarbeiterMut.h"
#include "masterdata/uZuschlagVorlageMut.h"
#include "payments/uZahlAuftragDetailForm.h"
#include "payments/uZahlAuftragForm.h"
#include "payroll/uAbrInfoForm.h"
#include "payroll/uLohnDetailForm.h"
#include "payroll/uLohnForm.h"
#include "time/uZeitForm.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace lp::test {

using MakeWindow = std::function<std::unique_ptr<QWidget>()>;

// Each pair holds a class name, used by the callers as trace and fault label, and a factory that
// returns a fresh unique_ptr. The names are string literals, so they stay valid as long as the
// list does.
inline std::vector<std::pair<const char*, MakeWindow>> everyWindow(TestEnv& env, YearList& years,
                                                                   TDMClients& clients) {
    // The list order is the order in which callers walk the windows. TAbrInfoForm is built in its
    // Payroll mode. TAGBForm gets the clients' address, the data root and true.
    return {
        {"TMitarbeiterMut", [] { return std::make_unique<TMitarbeiterMut>(); }},
        {"TMitarbeiterForm", [] { return std::make_unique<TMitarbeiterForm>(); }},
        {"TMandantForm", [] { return std::make_unique<TMandantForm>(); }},
        {"TLohnAbzugForm", [] { return std::make_unique<TLohnAbzugForm>(); }},
        {"TLohnAbzugMut", [] { return std::make_unique<TLohnAbzugMut>(); }},
        {"TLohnFormMut", [] { return std::make_unique<TLohnFormMut>(); }},
        {"TLohnVorlageMut", [] { return std::make_unique<TLohnVorlageMut>(); }},
        {"TZuschlagVorlageMut", [] { return std::make_unique<TZuschlagVorlageMut>(); }},
        {"TLohnForm", [] { return std::make_unique<TLohnForm>(); }},
        {"TLohnDetailForm", [] { return std::make_unique<TLohnDetailForm>(); }},
        {"TAbrInfoForm", [] { return std::make_unique<TAbrInfoForm>(TAbrInfoForm::Mode::Payroll); }},
        {"TZeitForm", [] { return std::make_unique<TZeitForm>(); }},
        {"TAuswertungForm", [] { return std::make_unique<TAuswertungForm>(); }},
        {"TLaVorPrt", [] { return std::make_unique<TLaVorPrt>(); }},
        {"TZahlAuftragDetailForm", [] { return std::make_unique<TZahlAuftragDetailForm>(); }},
        {"TZahlAuftragForm", [] { return std::make_unique<TZahlAuftragForm>(); }},
        {"TBuchjahrMut", [&] { return std::make_unique<TBuchjahrMut>(years); }},
        {"TEditUserForm", [&] { return std::make_unique<TEditUserForm>(clients); }},
        {"TPasswordDlg", [] { return std::make_unique<TPasswordDlg>(); }},
        {"TBasicForm", [] { return std::make_unique<TBasicForm>(); }},
        {"TInternForm", [] { return std::make_unique<TInternForm>(); }},
        {"THelpForm", [] { return std::make_unique<THelpForm>(); }},
        {"TAGBForm", [&] { return std::make_unique<TAGBForm>(&clients, env.dataRoot(), true); }},
        {"TBackupForm", [] { return std::make_unique<TBackupForm>(); }},
        {"TRestoreForm", [] { return std::make_unique<TRestoreForm>(); }},
        {"TDatenRestoreForm", [] { return std::make_unique<TDatenRestoreForm>(); }},
        {"TDownlaodForm", [] { return std::make_unique<TDownlaodForm>(); }},
        {"TZuschlagPrtPanel", [] { return std::make_unique<TZuschlagPrtPanel>(); }},
        {"TMasterForm", [] { return std::make_unique<TMasterForm>(); }},
    };
}

} // namespace lp::test
