#pragma once
// A report template: page setup, bands and their objects, read from our XML template files.
// The language is described in resources/README.md. All lengths are millimetres.

#include <QColor>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <stdexcept>
#include <vector>

namespace lp::report {

// A template that cannot be read or used; what() is the user message naming the file and line.
class TemplateError : public std::runtime_error {
public:
    TemplateError(const QString& file, int line, const QString& reason);
    QString file;
    int line = 0; // 0 when the file could not be read at all
    QString reason;
    QString message() const { return QString::fromUtf8(what()); }
};

struct FontSpec {
    QString family = QStringLiteral("DejaVu Sans");
    double size = 9.0; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

enum class ItemKind { Text, Line, Rect, Picture };

struct Item {
    ItemKind kind = ItemKind::Text;
    int line = 0; // line in the template file, for messages
    QRectF rect;  // relative to the band; for lines the two end points are its corners
    // text
    QString text; // with [set."Field"], [Page], [TotalPages], [Date] expressions
    FontSpec font;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool wrap = true;
    bool stretch = false; // grows the band when the text needs more height
    double padding = 0.5;
    QColor color = Qt::black;
    // frame of text/rect objects, and line objects
    double lineWidth = 0.2;
    QColor lineColor = Qt::black;
    QColor fill;        // invalid = no fill
    int frameSides = 0; // FrameSide bits (text objects); rect objects are always framed unless width 0
    // picture
    QString name;
    QString file; // optional file next to the template
    bool keepAspect = true;
};

enum FrameSide { FrameLeft = 1, FrameTop = 2, FrameRight = 4, FrameBottom = 8, FrameAll = 15 };

enum class BandType { Title, PageHeader, Header, Data, Footer, Summary, PageFooter };

struct Band {
    BandType type = BandType::Data;
    int line = 0;
    double height = 0;
    QString dataset;          // report name of the record set (data bands; optional for header/footer)
    bool printIfEmpty = true; // header/footer with a dataset: printed also when the set has no rows
    bool onFirstPage = true;  // page header/footer on the first page
    bool repeat = false;      // header: printed again on each new page while its data band runs
    QString printIf;          // expression; the band prints only when it gives a non-blank text
    std::vector<Item> items;
};

struct PageSetup {
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins = QMarginsF(20, 15, 15, 15); // left, top, right, bottom
    QSizeF sizeMm() const;                         // with the orientation applied
};

struct Template {
    QString fileName; // the file it was read from (messages)
    QString name;
    PageSetup page;
    std::vector<Band> bands;

    // Reads a template file. Throws TemplateError naming the file (and the line) on any problem.
    static Template load(const QString& path);
    // Parses template text; fileName is only used in messages and to find relative picture files.
    static Template parse(const QByteArray& xml, const QString& fileName);

    bool hasPicture(const QString& name) const;
};

} // namespace lp::report
