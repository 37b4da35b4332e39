#pragma once
// The general report's road for every document but the payslip: template copy, preview with the
// proposed PDF name, or a PDF written straight into the PDF folder.

#include "core/Outcome.h"
#include "documents/report/Report.h"

#include <QString>
#include <functional>
#include <vector>

namespace lp {

// Copies the template into the data root, loads it into the general report with every report set
// and shows the preview; its PDF export proposes pdfName in the PDF folder and asks before
// overwriting; "Als CSV speichern" saves extraActions' CSV or, without any, the printed fields
// (reportCsv). Fails with the template's problem when it is missing or faulty (the window shows it),
// and without message when the preview could not prepare the pages (it said so itself).
Outcome previewDocument(const QString& templateFile, const QString& pdfName,
                        std::vector<report::Report::PreviewAction> extraActions = {});

// Same preparation without preview: the PDF is written owner-only into the PDF folder (replacing an
// older copy). Returns the written path, or empty with error set (the template's problem names it).
QString writeDocumentPdf(const QString& templateFile, const QString& pdfName, QString* error);

// Prints the filled sets with the template on the default printer, without preview. false with error
// set when there is no default printer, the template is faulty or printing failed.
bool printDocument(const QString& templateFile, QString* error);

// Writes a document's CSV owner-only to path; the message says which file was written or why not.
Outcome saveCsvFile(const QString& path, const QByteArray& csv);

// A file a document run wrote, or the reason it could not.
struct WrittenFile {
    QString name; // file name
    QString path; // written file, empty when it failed
    QString error;
};
// Fills the report sets, writes the PDF into the PDF folder and, beside a written PDF only, its CSV
// twin (owner-only, atomic): no spreadsheet of figures nobody can check against the document.
void writePdfAndCsv(std::vector<WrittenFile>& files, const QString& templateFile, const QString& pdfName,
                    const std::function<void()>& fill, const std::function<QByteArray()>& csv);
// Prints each file's path, or "FEHLER: <name>: <reason>"; returns how many failed.
int printWrittenFiles(const std::vector<WrittenFile>& files, const std::function<void(const QString&)>& line);

// The PDF name with ".csv" in place of ".pdf".
QString csvTwinName(const QString& pdfName);

// Removes what killed runs left in the PDF folder: temporary copies of the program's own naming
// ("….pdf.XXXXXX", "….csv.tmp"), nothing else. Returns how many were removed.
int removeLeftoverCopies(const QString& folder);

} // namespace lp
