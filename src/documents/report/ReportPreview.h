#pragma once
// The modal report preview: the prepared pages with zoom and page navigation, printing on the
// default printer and PDF export.

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <memory>

namespace lp::report {

class Report;

class ReportPreviewDialog : public QPrintPreviewDialog {
    Q_OBJECT
public:
    explicit ReportPreviewDialog(Report* report, QWidget* parent = nullptr);
    ~ReportPreviewDialog() override;

    // Toolbar actions, public so tests can trigger them.
    void printToDefaultPrinter();
    void exportPdf();

private:
    Report* m_report;
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace lp::report
