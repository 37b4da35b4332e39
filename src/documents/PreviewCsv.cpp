/*
 * Builds the preview's CSV action. Its run closure captures the PDF name and the CSV producer by
 * value and proposes the CSV twin of the PDF name in the PDF folder. Only when a path is chosen
 * does it build the CSV, save it and show the outcome.
 */
#include "documents/PreviewCsv.h"

#include "db/DocumentQueries.h"
#include "documents/DocumentOutput.h"
#include "widgets/Dialogs.h"

#include <QCoreApplication>
#include <QDir>

namespace lp {

report::Report::PreviewAction csvSaveAction(const QString& pdfName, std::function<QByteArray()> csv) {
    report::Report::PreviewAction a;
    a.objectName = QStringLiteral("CsvSaveAction");
    a.text = QCoreApplication::translate("PreviewCsv", "Als CSV speichern");
    a.run = [pdfName, csv](QWidget* preview) {
        const QString start = QDir(documentsql::pdfFolder()).filePath(csvTwinName(pdfName));
        const QString path =
            dialogs().chooseSaveFile(preview, QCoreApplication::translate("PreviewCsv", "Als CSV speichern"),
                                     start, QCoreApplication::translate("PreviewCsv", "CSV-Datei (*.csv)"));
        // csv() runs only after a path was chosen, so cancelling builds nothing.
        if (!path.isEmpty())
            showOutcome(saveCsvFile(path, csv()));
    };
    return a;
}

} // namespace lp
