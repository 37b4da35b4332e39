#pragma once
// The band-report engine: a template, the record sets it reads by report name and its named
// pictures are prepared into pages, which one renderer draws on a PDF writer or a printer.

#include "documents/report/ReportTemplate.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

namespace lp {
class RecordSet;
}

namespace lp::report {

// The content of a picture object: a raster image or an SVG document.
struct Picture {
    QImage image;
    QByteArray svg;
    bool isEmpty() const { return image.isNull() && svg.isEmpty(); }
    // Loads a JPEG/PNG or SVG file (by content); false leaves the picture empty.
    bool loadFromFile(const QString& path);
    void clear() {
        image = QImage();
        svg.clear();
    }
};

// One drawing operation of a prepared page, in millimetres from the page's top-left corner.
struct DrawOp {
    ItemKind kind = ItemKind::Text;
    QRectF rect;
    QStringList lines; // text already broken into lines
    double lineHeight = 0;
    FontSpec font;
    Qt::Alignment align;
    double padding = 0;
    QColor color;
    double lineWidth = 0;
    QColor lineColor;
    QColor fill;
    int frameSides = 0;
    QString picture; // picture name
    bool keepAspect = true;
    bool pageTokens = false;
};

struct PreparedPage {
    std::vector<DrawOp> ops;
};

struct PreparedReport {
    PageSetup page;
    std::vector<PreparedPage> pages;
    QHash<QString, Picture> pictures;
    QStringList texts() const; // every printed line, page by page (tests, search)
};

class Report {
public:
    Report();
    ~Report();

    // Loads a template file; throws TemplateError (the message names the file and line).
    void loadFromFile(const QString& path);
    void setTemplate(Template t);
    const Template& templ() const { return m_template; }
    bool loaded() const { return m_loaded; }
    QString fileName() const { return m_template.fileName; }

    // Record sets are found by their reportName; the report does not own them.
    void setDataSets(const std::vector<RecordSet*>& sets);
    void addDataSet(RecordSet* set);
    void clearDataSets() { m_sets.clear(); }
    // The set bound under that report name, or nullptr.
    RecordSet* dataSet(const QString& reportName) const { return m_sets.value(reportName); }

    // The picture object of that name, or nullptr when the template has none.
    Picture* findPicture(const QString& name);

    // Lays out the pages. Throws TemplateError for an unknown record set or field.
    std::shared_ptr<PreparedReport> prepare();
    std::shared_ptr<PreparedReport> prepared() const { return m_prepared; }

    // True when the prepared pages show the record sets as they are now: prepared, and no set
    // changed (rows, fields, formats) and no set was exchanged since.
    bool preparedIsCurrent() const;

    // Writes the prepared report (preparing it when it never was) as PDF with embedded fonts, owner-only
    // (0600). The file is written to a temporary name and renamed at the end, so a failure leaves no
    // partial file. Refused (false, error set) when the data changed after the report was prepared.
    bool exportPdf(const QString& path, QString* error = nullptr);

    // Draws every page on a printer (used by the preview and for printing); refused like exportPdf.
    bool print(QPrinter* printer, QString* error = nullptr);

    // Written into the PDF's metadata; read back with pdfOwnerTag() (who a document belongs to).
    QString ownerTag;
    static QString pdfOwnerTag(const QString& path);

    // Modal preview with printing on the default printer and PDF export. Runs onPreview before and
    // onClosePreview after the window. Returns false when the report could not be prepared (message shown).
    bool showPreview();

    std::function<void()> onPreview;
    std::function<void()> onClosePreview;
    std::function<void()> onBeginDoc;

    // Output settings of the preview's PDF export action
    QString exportFolder;
    QString exportFileName;

    // Further toolbar actions of the preview (a document's own exports); run with the preview window.
    struct PreviewAction {
        QString objectName;
        QString text;
        std::function<void(QWidget* preview)> run;
    };
    std::vector<PreviewAction> previewActions;

private:
    Template m_template;
    bool m_loaded = false;
    QHash<QString, RecordSet*> m_sets;
    QHash<QString, Picture> m_pictures;
    std::shared_ptr<PreparedReport> m_prepared;
    QHash<QString, quint64> m_preparedVersions; // report name -> data version at prepare()
    // The prepared pages, or the reason they cannot be used (error set, nullptr returned).
    std::shared_ptr<PreparedReport> currentPages(QString* error);
};

// Draws one prepared page onto a painter whose device has the page's size (full page, no margins).
void renderPage(QPainter& painter, const PreparedReport& report, int pageIndex);
// Renders all pages onto a paged device (PDF writer, printer) that already has the page layout.
void renderAll(QPainter& painter, QPagedPaintDevice& device, const PreparedReport& report);

} // namespace lp::report
