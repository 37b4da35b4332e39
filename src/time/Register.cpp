#include "time/Register.h"

#include "app/Launchers.h"
#include "app/uMasterForm.h"
#include "db/Context.h"
#include "db/uDBModule.h"
#include "time/uZeitForm.h"
#include "widgets/Dialogs.h"

#include <QLabel>

namespace lp {

namespace {
bool employmentShown() {
    if (launchers().payrollShowsEmployment)
        return launchers().payrollShowsEmployment();
    Dataset* a = DBModule()->FDAnstellungQuery;
    return a->isActive() && !a->isEmpty();
}
} // namespace

void openTimeRecording() {
    TDBModule* db = DBModule();
    if (!employmentShown()) {
        info(QStringLiteral("Bitte die Lohnverwaltung öffnen und den gewünschten Lohnempfänger auswählen!"));
        return;
    }
    Dataset* a = db->FDAnstellungQuery;
    bool ok = false;
    int year = ctx().state ? ctx().state->openYear.toInt(&ok) : 0;
    if (!ok || year <= 0)
        year = a->fieldByName(QStringLiteral("YAER")).asString().toInt();
    TZeitForm form(MasterForm());
    form.loadYear(year);
    // Opens on the month of the payroll being edited.
    Dataset* basis = db->FDLohnBasisQuery;
    int month = 1;
    if (basis->isActive() && !basis->isEmpty())
        month = basis->fieldByName(QStringLiteral("MONATSCODE")).asInt();
    form.showMonth(month >= 1 && month <= 12 ? month : 1);
    form.pTitel->setText(QStringLiteral("Übersicht Arbeitsstunden/Überstunden/Ferientage von ") +
                         a->fieldByName(QStringLiteral("MITNAME1")).asString());
    execModal(&form);
}

void registerTime() {
    launchers().openTimeRecording = [] { openTimeRecording(); };
}

} // namespace lp
