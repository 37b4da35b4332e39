/*
 * Fills the launchers for the company, employee and wage-article windows; each one opens its
 * dialog modally over the active window.
 */
#include "masterdata/Register.h"

#include "app/Launchers.h"
#include "db/uDBModule.h"
#include "masterdata/uLohnAbzugForm.h"
#include "masterdata/uMandantForm.h"
#include "masterdata/uMitarbeiterForm.h"
#include "widgets/Dialogs.h"
#include "widgets/Messages.h"

#include <QApplication>

namespace lp {

namespace {}

void registerMasterdata() {
    Launchers& l = launchers();
    l.openCompany = guarded([] {
        Dataset* m = DBModule()->FDMandantQuery;
        // An open but empty company query gets a new record, so the company window starts on an
        // entry to fill in.
        if (m->isActive() && m->isEmpty() && !isEditing(m))
            m->append();
        TMandantForm form(QApplication::activeWindow());
        execModal(&form);
    });
    l.openEmployees = guarded([] {
        openEmployeeTemplates();
        TMitarbeiterForm form(QApplication::activeWindow());
        execModal(&form);
    });
    l.openWageArticles = guarded([] {
        // A failed fix-up is only reported, and the wage-article window opens anyway.
        try {
            wageArticleFixUp();
        } catch (const std::exception&) {
            info(kDeductionChangeFailed);
        }
        TLohnAbzugForm form(QApplication::activeWindow());
        execModal(&form);
    });
}

} // namespace lp
