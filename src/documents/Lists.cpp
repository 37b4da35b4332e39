/*
 * Fills the document header and the body set cdsRumpf from the employee or employment query, then
 * opens the matching preview. The header title is shown in the run's language, while
 * keepGermanInCsv keeps the German title for the CSV. The print functions open a preview only
 * after the fill succeeded, since the body set must hold the rows before the template reads them.
 */
#include "documents/Lists.h"

#include "db/Context.h"
#include "db/Dataset.h"
#include "db/uDBModule.h"
#include "documents/DocumentOutput.h"
#include "documents/ReportCsv.h"
#include "documents/StatementTable.h"
#include "payroll/ReportRecordSets.h"
#include "widgets/Dialogs.h"

#include <QCoreApplication>

namespace lp {

namespace {

QString S(const char* s) {
    return QString::fromUtf8(s);
}

// Empty when no state is loaded, so the payroll title and PDF name then end in "Lohnliste ".
QString startedYear() {
    return ctx().state ? ctx().state->openYear.trimmed() : QString();
}

// One body row per query row, in the query's order; the query stays on its current row.
// title in the run's language, germanTitle for the list's CSV.
Outcome fillList(Dataset* q, const QString& emptyMessage, const QString& title, const QString& germanTitle) {
    // An inactive or empty query fails with emptyMessage before anything is filled, so the
    // previous list's rows stay in cdsRumpf.
    if (!q->isActive() || q->isEmpty())
        return Outcome::failed(emptyMessage);
    fillDocumentHeader(title);
    keepGermanInCsv(CDSModule()->cdsKopf, S("Titel"), title, germanTitle);
    MemDataset* rumpf = CDSModule()->cdsRumpf;
    if (!rumpf->isActive())
        rumpf->open();
    // Every run starts from an empty body, so rows never pile up across lists.
    rumpf->emptyDataSet();
    const auto col = [&](const char* f) { return q->fieldIndex(S(f)); };
    const int name = col("MITNAME1"), street = col("MITSTRASSE"), number = col("MITSTRASSENR"),
              plz = col("MITPLZ"), ort = col("MITORT"), iban = col("MITIBAN");
    // A column the query lacks has a negative index and yields empty text; for example, a query
    // without MITIBAN fills Iban blank.
    const auto at = [&](int r, int c) { return c < 0 ? QString() : q->valueAt(r, c).toString(); };
    // Controls stay disabled during the append loop and are enabled again only after first() has
    // moved back to the first row.
    rumpf->disableControls();
    for (int r = 0; r < q->recordCount(); ++r) {
        rumpf->append();
        rumpf->fieldByName(S("Name")).setValue(at(r, name));
        // Street and number are joined with a space, so a missing number leaves a trailing space.
        rumpf->fieldByName(S("Strasse")).setValue(at(r, street) + QLatin1Char(' ') + at(r, number));
        rumpf->fieldByName(S("Plz")).setValue(at(r, plz));
        rumpf->fieldByName(S("Ort")).setValue(at(r, ort));
        rumpf->fieldByName(S("Iban")).setValue(at(r, iban));
        rumpf->post();
    }
    rumpf->first();
    rumpf->enableControls();
    return {};
}

} // namespace

Outcome fillEmployeeList() {
    return fillList(DBModule()->FDMitarbeiterQuery,
                    QCoreApplication::translate("Lists", "Keine Mitarbeiter vorhanden!"),
                    QCoreApplication::translate("Lists", "Mitarbeiterliste "), S("Mitarbeiterliste "));
}

Outcome fillPayrollList() {
    return fillList(
        DBModule()->FDAnstellungQuery, QCoreApplication::translate("Lists", "Keine Lohnliste vorhanden!"),
        QCoreApplication::translate("Lists", "Lohnliste ") + startedYear(), S("Lohnliste ") + startedYear());
}

void printEmployeeList() {
    if (showOutcome(fillEmployeeList()))
        showOutcome(previewDocument(S("Mitarbeiterliste.fr3"), S("Mitarbeiterliste.pdf")));
}

void printPayrollList() {
    if (showOutcome(fillPayrollList()))
        showOutcome(previewDocument(S("Lohnliste.fr3"), S("Lohnliste ") + startedYear() + S(".pdf")));
}

} // namespace lp
