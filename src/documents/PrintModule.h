#pragma once
// The print module: the payslip report with its preview and closing hooks, the general report of
// every other document and the PDF export settings they share.

#include "documents/report/Report.h"

#include <QObject>
#include <functional>

namespace lp {

// Output settings of the PDF copies, kept between documents as the last document left them.
struct PdfExportSettings {
    QString FileName;
    QString DefaultPath;
    bool ShowDialog = true;
    bool OverwritePrompt = false;
    bool OpenAfterExport = false;
    bool EmbeddedFonts = true; // always: the writer embeds every font it uses
    int Quality = 100;
};

class TPrtModule : public QObject {
    Q_OBJECT
public:
    explicit TPrtModule(QObject* parent = nullptr);
    ~TPrtModule() override;

    report::Report* frxReport1; // general report
    report::Report* frxReport2; // payslips
    PdfExportSettings frxPDFExport1;

    // Payslip report event: the logo goes into "LohnPicture" (logoProblem says when it could not).
    void frxReport2Preview();
    void frxReport2BeginDoc() {}

    // Copies a template of the program folder into the data root, replacing the copy there; when the
    // program folder has none the copy already in the data root stays.
    static void copyTemplate(const QString& fileName);
    // Loads a template from the data root into a report; false with the template's problem in error
    // when it is missing or bad.
    static bool loadTemplate(report::Report& report, const QString& fileName, QString* error);

    // Writes the prepared report as PDF with the export settings (dialog, overwrite question, opening
    // afterwards). Returns the written path, or empty when cancelled or failed (error set then).
    QString exportPdf(report::Report& report, QString* error);

    // Last logo problem of frxReport2Preview (empty when the logo was loaded or none was wanted).
    QString logoProblem;
};

TPrtModule* PrtModule();
void setPrtModule(TPrtModule* module);

} // namespace lp
