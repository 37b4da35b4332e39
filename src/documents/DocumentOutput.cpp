/*
 * Drives the print module's shared report through three outputs: an interactive preview, a PDF
 * written straight into the PDF folder, and printing on the default printer. All three start with
 * loadQuietly, which copies the template into the data root, loads it and binds every named report
 * set of the data module, so sets added later by columnReportSet are bound as well. writePdfAndCsv
 * wraps a caller's fill step around writeDocumentPdf and writes the CSV twin only beside a PDF
 * that exists. printWrittenFiles then reports each entry. Because frxReport1 and frxPDFExport1 are
 * shared, each call sets the export fields it depends on instead of inheriting the previous run's
 * values.
 */
#include "documents/DocumentOutput.h"

#include "core/Log.h"
#include "core/PrivateFile.h"
#include "db/Dataset.h"
#include "db/DocumentQueries.h"
#include "db/uDBModule.h"
#include "documents/Csv.h"
#include "documents/PreviewCsv.h"
#include "documents/PrintModule.h"
#include "documents/ReportCsv.h"
#include "payroll/ReportRecordSets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

namespace lp {

namespace {

// Every set of the report data module that has a report name, the ones documents add to it included.
void bindSets(report::Report& rep) {
    // Only direct children with a non-empty reportName are bound; a set without a report name
    // stays invisible to every template.
    std::vector<RecordSet*> sets;
    for (MemDataset* s : CDSModule()->findChildren<MemDataset*>(Qt::FindDirectChildrenOnly))
        if (!s->reportName.isEmpty())
            sets.push_back(s);
    rep.setDataSets(sets);
}

// The template is loaded from Stammverzeichnis, where copyTemplate was asked to put it first. A
// TemplateError becomes false with its message in error, which may be null.
bool loadQuietly(report::Report& rep, const QString& templateFile, QString* error) {
    TPrtModule::copyTemplate(templateFile);
    try {
        rep.loadFromFile(DBModule()->Stammverzeichnis + templateFile);
    } catch (const report::TemplateError& e) {
        if (error)
            *error = e.message();
        return false;
    }
    bindSets(rep);
    return true;
}

} // namespace

Outcome previewDocument(const QString& templateFile, const QString& pdfName,
                        std::vector<report::Report::PreviewAction> extraActions) {
    TPrtModule* prt = PrtModule();
    report::Report* rep = prt->frxReport1;
    QString error;
    if (!loadQuietly(*rep, templateFile, &error))
        return Outcome::failed(error);
    const QString folder = documentsql::pdfFolder();
    prt->frxPDFExport1.FileName = pdfName;
    prt->frxPDFExport1.DefaultPath = folder;
    prt->frxPDFExport1.ShowDialog = true;
    prt->frxPDFExport1.OverwritePrompt = true;
    rep->exportFolder = folder;
    rep->exportFileName = pdfName;
    // Every preview saves its CSV; a document with a CSV of its own brings it along.
    if (extraActions.empty())
        extraActions.push_back(csvSaveAction(pdfName, [rep] { return reportCsv(*rep); }));
    rep->previewActions = std::move(extraActions);
    const bool shown = rep->showPreview();
    // Cleared after the preview so a later document on the same shared report does not offer this
    // document's CSV action.
    rep->previewActions.clear();
    // A failed preview returns an empty message, because the preview has already reported its own
    // problem.
    return shown ? Outcome() : Outcome::failed(QString());
}

QString writeDocumentPdf(const QString& templateFile, const QString& pdfName, QString* error) {
    TPrtModule* prt = PrtModule();
    report::Report* rep = prt->frxReport1;
    if (!loadQuietly(*rep, templateFile, error))
        return {};
    const QString folder = documentsql::pdfFolder();
    // An unset folder stops here with a message, before makePrivateDir or filePath could resolve
    // pdfName against the current directory.
    if (folder.isEmpty()) {
        if (error)
            *error =
                QCoreApplication::translate("DocumentOutput", "Es ist kein PDF-Verzeichnis eingestellt.");
        return {};
    }
    makePrivateDir(folder);
    const QString target = QDir(folder).filePath(pdfName);
    // Refuses names that leave the folder. For example, "../x.pdf" or "sub/x.pdf" resolve to a
    // directory other than the folder and are rejected, while "Lohnliste 2026.pdf" passes.
    if (QFileInfo(target).absolutePath() != QFileInfo(folder).absoluteFilePath()) {
        if (error)
            *error = QCoreApplication::translate("DocumentOutput", "Der Dateiname \"%1\" ist ungültig.")
                         .arg(pdfName);
        return {};
    }
    try {
        rep->prepare();
    } catch (const report::TemplateError& e) {
        if (error)
            *error = e.message();
        return {};
    }
    prt->frxPDFExport1.FileName = pdfName;
    prt->frxPDFExport1.DefaultPath = folder;
    // No dialog and no overwrite question, so an unattended run replaces an older copy of the same
    // name.
    prt->frxPDFExport1.ShowDialog = false;
    prt->frxPDFExport1.OverwritePrompt = false;
    prt->frxPDFExport1.OpenAfterExport = false;
    return prt->exportPdf(*rep, error);
}

bool printDocument(const QString& templateFile, QString* error) {
    report::Report* rep = PrtModule()->frxReport1;
    if (!loadQuietly(*rep, templateFile, error))
        return false;
    const QPrinterInfo def = QPrinterInfo::defaultPrinter();
    if (def.isNull()) {
        if (error)
            *error =
                QCoreApplication::translate("DocumentOutput", "Es ist kein Standarddrucker eingerichtet!");
        return false;
    }
    try {
        rep->prepare();
    } catch (const report::TemplateError& e) {
        if (error)
            *error = e.message();
        return false;
    }
    QPrinter out(def, QPrinter::HighResolution);
    out.setDocName(rep->templ().name);
    return rep->print(&out, error);
}

// A set found by objectName is returned unchanged, so the first call's reportName and column count
// win. A new set gets string fields of 200 characters, e.g. columns 3 gives Spalte1, Spalte2 and
// Spalte3. It is parented to the data module so that bindSets picks it up.
MemDataset* columnReportSet(const QString& objectName, const QString& reportName, int columns) {
    TCDSModule* cds = CDSModule();
    if (auto* s = cds->findChild<MemDataset*>(objectName, Qt::FindDirectChildrenOnly))
        return s;
    auto* s = new MemDataset(cds);
    s->setObjectName(objectName);
    s->reportName = reportName;
    for (int c = 1; c <= columns; ++c)
        s->addField(QStringLiteral("Spalte%1").arg(c), FieldType::String, 200);
    s->open();
    return s;
}

void writePdfAndCsv(std::vector<WrittenFile>& files, const QString& templateFile, const QString& pdfName,
                    const std::function<void()>& fill, const std::function<QByteArray()>& csv) {
    // Any std::exception from fill or from writing is recorded as the PDF's error, so the function
    // returns normally and the caller can go on with its next document.
    WrittenFile pdf{pdfName, {}, {}};
    try {
        fill();
        pdf.path = writeDocumentPdf(templateFile, pdfName, &pdf.error);
    } catch (const std::exception& e) {
        pdf.error = QString::fromUtf8(e.what());
    }
    files.push_back(pdf);
    // A failed PDF gets no CSV entry at all, not even a failed one.
    if (pdf.path.isEmpty())
        return;
    WrittenFile twin{csvTwinName(pdfName), {}, {}};
    // The twin goes into the directory of the PDF actually written, not the folder setting read
    // again.
    const QString path = QDir(QFileInfo(pdf.path).absolutePath()).filePath(twin.name);
    if (writePrivateFile(path, csv(), &twin.error))
        twin.path = path;
    files.push_back(twin);
}

int printWrittenFiles(const std::vector<WrittenFile>& files,
                      const std::function<void(const QString&)>& line) {
    // An entry counts as failed by its empty path alone, whatever its error text says.
    int failed = 0;
    for (const WrittenFile& f : files) {
        if (f.path.isEmpty()) {
            ++failed;
            line(QCoreApplication::translate("DocumentOutput", "FEHLER: ") + f.name + QStringLiteral(": ") +
                 f.error);
        } else {
            line(f.path);
        }
    }
    return failed;
}

QString csvTwinName(const QString& pdfName) {
    QString n = pdfName;
    // For example, "Liste.PDF" becomes "Liste.csv", "Liste" becomes "Liste.csv" and "a.pdf.bak"
    // becomes "a.pdf.bak.csv".
    if (n.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        n.chop(4);
    return n + QStringLiteral(".csv");
}

int removeLeftoverCopies(const QString& folder) {
    if (folder.isEmpty())
        return 0;
    // The PDF writer's temporary copies carry six random characters, the CSV writer's and a payslip
    // waiting for its commit ".tmp".
    static const QRegularExpression own(
        QStringLiteral("^.+\\.(pdf(\\.tmp)?\\.[A-Za-z0-9]{6}|(pdf|csv)\\.tmp)$"));
    int removed = 0;
    // Symbolic links are not listed, so none of them is ever removed.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    // The program writes them owner-only; a file others may read is somebody else's copy.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // For example, "Lohn.pdf.Ab3xY9" and "Lohn.csv.tmp" match and are removed when owner-only,
    // while "Lohn.pdf" never matches. A count is kept only of removals that succeeded.
    for (const QFileInfo& f : files)
        if (own.match(f.fileName()).hasMatch() && !(f.permissions() & others) &&
            QFile::remove(f.absoluteFilePath()))
            ++removed;
    if (removed)
        logfile::write(
            QStringLiteral("%1 übrig gebliebene Zwischendateien im PDF-Verzeichnis entfernt").arg(removed));
    return removed;
}

Outcome saveCsvFile(const QString& path, const QByteArray& csv) {
    QString error;
    // The failure message carries writePrivateFile's own reason after the path.
    if (!writePrivateFile(path, csv, &error))
        return Outcome::failed(QCoreApplication::translate(
                                   "DocumentOutput", "Die Datei \"%1\" konnte nicht geschrieben werden: %2")
                                   .arg(path, error));
    return Outcome().note(
        QCoreApplication::translate("DocumentOutput", "Die Datei \"%1\" wurde gespeichert.").arg(path));
}

} // namespace lp
