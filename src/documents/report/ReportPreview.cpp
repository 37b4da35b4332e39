/*
 * Builds the modal report preview around a high-resolution, full-page printer whose paint requests
 * are answered by Report::print, so the preview draws the prepared pages the same way printing
 * does. The toolbar's own print and page-setup actions are swapped for actions that print straight
 * to the default printer or export a PDF through a save dialog. Each of the report's
 * previewActions becomes a button in a row under the pages. Report::showPreview runs onPreview,
 * prepares the report, shows the dialog modally and then runs onClosePreview.
 */
#include "documents/report/ReportPreview.h"

#include "documents/report/Report.h"
#include "widgets/Dialogs.h"

#include <QAction>
#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QPushButton>
#include <QToolBar>

namespace lp::report {

namespace {
// Full page puts the device origin at the paper's corner, matching renderPage, which expects a
// page-sized device without margins.
std::unique_ptr<QPrinter> makePrinter() {
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setFullPage(true);
    return p;
}
} // namespace

ReportPreviewDialog::ReportPreviewDialog(Report* report, QWidget* parent)
    : QPrintPreviewDialog(makePrinter().release(), parent), m_report(report) {
    // The base class keeps a plain pointer to the printer; we own it.
    m_printer.reset(printer());
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(tr("Vorschau"));
    resize(900, 1000);
    // The preview asks for pages through this signal; when Report::print refuses because the data
    // changed after prepare(), the error is shown instead of pages.
    connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) {
        QString error;
        if (!m_report->print(p, &error))
            info(error);
    });

    if (QToolBar* bar = findChild<QToolBar*>()) {
        // The built-in print and page-setup actions open their own dialogs; ours print directly.
        const QString printText = QPrintPreviewDialog::tr("Print");
        const QString setupText = QPrintPreviewDialog::tr("Page setup");
        for (QAction* a : bar->actions())
            if (a->text() == printText || a->text() == setupText)
                bar->removeAction(a);
        bar->addSeparator();
        QAction* print = bar->addAction(tr("Drucken"), this, [this] { printToDefaultPrinter(); });
        print->setObjectName(QStringLiteral("PrintAction"));
        QAction* pdf = bar->addAction(tr("PDF exportieren"), this, [this] { exportPdf(); });
        pdf->setObjectName(QStringLiteral("PdfExportAction"));
    }
    // A document's own exports are buttons under the pages: in the toolbar they would land in its
    // overflow menu, where nobody finds them.
    if (m_report->previewActions.empty())
        return;
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("PreviewButtons"));
    row->addStretch();
    for (const Report::PreviewAction& extra : m_report->previewActions) {
        auto* a = new QAction(extra.text, this);
        a->setObjectName(extra.objectName);
        // The std::function is copied into the lambda, and an empty one makes the action do
        // nothing.
        connect(a, &QAction::triggered, this, [this, run = extra.run] {
            if (run)
                run(this);
        });
        addAction(a);
        auto* button = new QPushButton(extra.text, this);
        button->setObjectName(extra.objectName + QStringLiteral("Button"));
        // The button only triggers the action, so a click and a programmatic trigger run the same
        // code.
        connect(button, &QPushButton::clicked, a, &QAction::trigger);
        row->addWidget(button);
    }
    // The button row is added only when the dialog's top layout is a box layout; the actions stay
    // registered either way.
    if (auto* box = qobject_cast<QBoxLayout*>(layout()))
        box->addLayout(row);
}

ReportPreviewDialog::~ReportPreviewDialog() = default;

void ReportPreviewDialog::printToDefaultPrinter() {
    const QPrinterInfo def = QPrinterInfo::defaultPrinter();
    if (def.isNull()) {
        info(tr("Es ist kein Standarddrucker eingerichtet!"));
        return;
    }
    // A new printer for the system default is used here, not the preview's printer, so no print
    // dialog appears.
    QPrinter out(def, QPrinter::HighResolution);
    out.setDocName(m_report->templ().name);
    QString error;
    if (!m_report->print(&out, &error))
        info(error);
}

void ReportPreviewDialog::exportPdf() {
    // The start path is the folder alone, or the folder joined with the file name, e.g. "/tmp" and
    // "a.pdf" give "/tmp/a.pdf"; an empty result path means the dialog was cancelled.
    QString start = m_report->exportFolder;
    if (!m_report->exportFileName.isEmpty())
        start = QDir(start).filePath(m_report->exportFileName);
    const QString path =
        dialogs().chooseSaveFile(this, tr("PDF exportieren"), start, tr("PDF-Datei (*.pdf)"));
    if (path.isEmpty())
        return;
    QString error;
    if (!m_report->exportPdf(path, &error))
        info(error);
}

// The preview is a window: it shows the template's problem itself.
bool Report::showPreview() {
    if (onPreview)
        onPreview();
    try {
        // A TemplateError for an unknown record set or field is shown and ends the call before the
        // dialog, without running onClosePreview.
        prepare();
    } catch (const TemplateError& e) {
        info(e.message());
        return false;
    }
    {
        // The inner scope destroys the dialog before onClosePreview runs.
        ReportPreviewDialog dlg(this);
        execModal(&dlg);
    }
    if (onClosePreview)
        onClosePreview();
    return true;
}

} // namespace lp::report
