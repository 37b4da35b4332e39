/*
 * Turns a band template plus named record sets into prepared pages of positioned draw operations,
 * then paints those pages onto a PDF file or a printer. Report holds the template, its pictures
 * and the sets. prepare runs a Layouter that first checks every field reference, then stacks bands
 * down each page in millimetres, breaks pages against the footer limit and fills in page numbers
 * last. currentPages hands out the prepared pages only while every set still has the data version
 * recorded at preparation, so prepare must run again after the data changes. renderPage scales
 * millimetres to device pixels.
 */
#include "documents/report/Report.h"

#include "core/Format.h"
#include "core/PrivateFile.h"
#include "core/RecordSet.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgRenderer>
#include <QTextLayout>
#include <cmath>
#include <sys/stat.h>

namespace lp::report {

namespace {

// Resolution for all text measurement. At 720 dpi one millimetre is about 28.35 pixels, so
// rounding in measured widths stays far below what a page shows.
constexpr double kRefDpi = 720.0;
// Tolerance in millimetres for comparing positions, so float sums that land a hair past the page
// limit or a band edge do not count as overflowing or adjacent.
constexpr double kEps = 0.001;

// Text is measured once, on a fixed high-resolution reference, so every output device gets the
// same line breaks and band heights.
const QImage& referenceDevice() {
    // Built once on first call and shared. A 1x1 image suffices because only its resolution
    // matters to the metrics and layouts made against it.
    static QImage img = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        // Dots per metre from dots per inch: 720 / 0.0254 gives 28346.
        const int dpm = int(std::lround(kRefDpi / 0.0254));
        i.setDotsPerMeterX(dpm);
        i.setDotsPerMeterY(dpm);
        return i;
    }();
    return img;
}

double refToMm(double px) {
    // Example: 720 reference pixels are 25.4 mm, and 28.35 pixels are 1 mm.
    return px * 25.4 / kRefDpi;
}

QFont makeFont(const FontSpec& f) {
    QFont font(f.family);
    font.setPointSizeF(f.size);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    // No hinting and no kerning keep glyph advances alike on the reference image and on every
    // output device, so a line that fit when measured still fits when drawn.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

struct Metrics {
    double lineHeight; // mm
    double ascent;     // mm
};

Metrics metricsOf(const FontSpec& f) {
    // Both values are converted to millimetres. drawText uses the ascent to put each baseline
    // below its line's top.
    const QFontMetricsF fm(makeFont(f), &referenceDevice());
    return {refToMm(fm.lineSpacing()), refToMm(fm.ascent())};
}

QStringList breakLines(const QString& text, const FontSpec& f, double widthMm, bool wrap) {
    QStringList out;
    // Empty text yields no lines, so a stretching item keeps its template height and drawText
    // draws nothing.
    if (text.isEmpty())
        return out;
    QString t = text;
    // CR LF and lone CR become plain newlines first, so each hard break starts exactly one new
    // paragraph.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList paras = t.split(QLatin1Char('\n'));
    const QFont font = makeFont(f);
    // The width is converted to reference pixels and kept at least one pixel, so a padding wider
    // than the item still gives a positive line width.
    const double widthPx = std::max(1.0, widthMm * kRefDpi / 25.4);
    for (const QString& para : paras) {
        // Unwrapped paragraphs and blank lines pass through whole; a blank line keeps its place,
        // so the stretched height counts it.
        if (!wrap || para.isEmpty()) {
            out << para;
            continue;
        }
        QTextLayout layout(para, font, &referenceDevice());
        QTextOption opt;
        // Breaks at word boundaries where possible, and inside a word only when that word is wider
        // than the line.
        opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(opt);
        layout.beginLayout();
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(widthPx);
            QString part = para.mid(line.textStart(), line.textLength());
            // Spaces left at a wrap point are dropped, so right-aligned and centred lines sit
            // flush with their edge.
            while (part.endsWith(QLatin1Char(' ')))
                part.chop(1);
            out << part;
        }
        layout.endLayout();
    }
    return out;
}

// Lays out one template into one PreparedReport in a single run. m_y is the current top in mm on
// the last page; bands are placed in template order, and each placement may end the page and start
// a new one.
class Layouter {
public:
    Layouter(const Template& t, const QHash<QString, RecordSet*>& sets, PreparedReport& out)
        : m_t(t), m_sets(sets), m_out(out) {
        // Only the first page header and the first page footer are kept. The run loop skips both
        // types because only startPage and endPage emit them.
        m_pageHeight = t.page.sizeMm().height();
        for (const Band& b : t.bands) {
            if (b.type == BandType::PageHeader && !m_pageHeader)
                m_pageHeader = &b;
            if (b.type == BandType::PageFooter && !m_pageFooter)
                m_pageFooter = &b;
        }
    }

    void run() {
        // The check runs before the first page exists, so a bad template throws before anything is
        // laid out.
        checkSets();
        startPage();
        for (size_t i = 0; i < m_t.bands.size(); ++i) {
            const Band& b = m_t.bands[i];
            switch (b.type) {
            case BandType::PageHeader:
            case BandType::PageFooter:
                break;
            case BandType::Data: {
                // One placement per record. m_curSet and m_curRow make references to this band's
                // set read the row being placed rather than the set's cursor.
                RecordSet* s = m_sets.value(b.dataset);
                const int n = s->recordCount();
                for (int row = 0; row < n; ++row) {
                    m_curSet = b.dataset;
                    m_curRow = row;
                    place(b);
                }
                // After the last record, references fall back to each set's cursor, and a
                // repeating header tied to this set is no longer repeated on later pages.
                m_curSet.clear();
                if (m_repeatHeader && m_repeatHeader->dataset == b.dataset)
                    m_repeatHeader = nullptr;
                break;
            }
            case BandType::Header:
            case BandType::Footer:
                // A header or footer bound to an empty set is skipped unless printIfEmpty is set.
                if (!b.dataset.isEmpty() && !b.printIfEmpty && m_sets.value(b.dataset)->recordCount() == 0)
                    break;
                place(b);
                // A repeating header is remembered after its first placement, so each page started
                // while its data band runs opens with it below the page header.
                if (b.type == BandType::Header && b.repeat && !b.dataset.isEmpty())
                    m_repeatHeader = &b;
                break;
            // Every other band kind is placed once, where it stands.
            default:
                place(b);
            }
        }
        // The last page gets its footer. Page numbers are filled in only now, once the page count
        // is known.
        endPage();
        finish();
    }

private:
    // Every reference is checked before anything is laid out, also in bands that an empty set
    // would never print, so a wrong template fails the same way whatever the data.
    void checkSets() {
        // While checking, value resolves names but returns empty text, so no row is read and an
        // empty set cannot fail the check.
        m_checking = true;
        for (const Band& b : m_t.bands) {
            if (!b.dataset.isEmpty() && !m_sets.contains(b.dataset))
                throw TemplateError(
                    m_t.fileName, b.line,
                    QCoreApplication::translate("Report", "unbekannte Datenquelle \"%1\"").arg(b.dataset));
            evaluate(b.printIf, b.line, nullptr);
            for (const Item& it : b.items)
                if (it.kind == ItemKind::Text)
                    evaluate(it.text, it.line, nullptr);
        }
        m_checking = false;
    }

    // The lowest y a band may reach: page height minus bottom margin minus the footer height, also
    // on a first page that omits the footer. Example: 297 mm page, 10 mm margin and a 15 mm footer
    // give 272 mm.
    double limit() const {
        return m_pageHeight - m_t.page.margins.bottom() - (m_pageFooter ? m_pageFooter->height : 0);
    }

    void startPage() {
        m_out.pages.emplace_back();
        ++m_pageNo;
        m_y = m_t.page.margins.top();
        // The page header is left off the first page unless its band asks for it. The repeating
        // header follows it.
        if (m_pageHeader && (m_pageNo > 1 || m_pageHeader->onFirstPage))
            emitBand(*m_pageHeader);
        if (m_repeatHeader)
            emitBand(*m_repeatHeader);
        // Marks where free space begins, so place can tell a page that holds content from one that
        // holds only headers.
        m_contentStart = m_y;
    }

    void endPage() {
        if (m_pageFooter && (m_pageNo > 1 || m_pageFooter->onFirstPage)) {
            // The footer sits flush against the bottom margin, not directly below the last band.
            m_y = m_pageHeight - m_t.page.margins.bottom() - m_pageFooter->height;
            emitBand(*m_pageFooter);
        }
    }

    void place(const Band& b) {
        // A band with a printIf condition prints only when the condition evaluates to non-blank
        // text.
        if (!b.printIf.isEmpty() && evaluate(b.printIf, b.line, nullptr).trimmed().isEmpty())
            return;
        double h = 0;
        // Built before the fit check, since a stretching text can make the band taller than its
        // template height.
        std::vector<DrawOp> ops = build(b, h);
        // A band that would cross the limit moves to a new page, except on a page holding nothing
        // but headers. There it is put anyway and overruns, rather than leaving an empty page
        // behind.
        if (m_y + h > limit() + kEps && m_y > m_contentStart + kEps) {
            endPage();
            startPage();
        }
        put(ops, h);
    }

    // Headers and footers skip both the fit check and printIf.
    void emitBand(const Band& b) {
        double h = 0;
        std::vector<DrawOp> ops = build(b, h);
        put(ops, h);
    }

    void put(std::vector<DrawOp>& ops, double h) {
        const double left = m_t.page.margins.left();
        for (DrawOp& op : ops) {
            // Item positions are relative to the band; the left margin and the current y turn them
            // into page positions in mm.
            op.rect.translate(left, m_y);
            m_out.pages.back().ops.push_back(std::move(op));
        }
        // The next band starts directly below this one's height, grown or not.
        m_y += h;
    }

    std::vector<DrawOp> build(const Band& b, double& height) {
        std::vector<DrawOp> ops;
        // growth holds, for each item, how much stretching made it taller; it is zero for every
        // non-stretching item.
        height = b.height;
        std::vector<double> growth;
        for (const Item& it : b.items) {
            DrawOp op;
            op.kind = it.kind;
            op.rect = it.rect;
            op.lineWidth = it.lineWidth;
            op.lineColor = it.lineColor;
            op.fill = it.fill;
            switch (it.kind) {
            case ItemKind::Text: {
                bool pageTokens = false;
                const QString text = evaluate(it.text, it.line, &pageTokens);
                const Metrics m = metricsOf(it.font);
                // Lines are broken for the width left inside the padding on both sides.
                op.lines = breakLines(text, it.font, it.rect.width() - 2 * it.padding, it.wrap);
                op.lineHeight = m.lineHeight;
                op.font = it.font;
                op.align = it.align;
                op.padding = it.padding;
                op.color = it.color;
                op.frameSides = it.frameSides;
                // Flagged so that finish rewrites only texts that contained a page token.
                op.pageTokens = pageTokens;
                if (it.stretch) {
                    // Example: three lines at 4.2 mm need 12.6 mm, so an 8 mm item grows to 12.6
                    // mm. A stretching item never shrinks below its template height.
                    const double need = op.lines.size() * m.lineHeight;
                    if (need > op.rect.height())
                        op.rect.setHeight(need);
                }
                break;
            }
            case ItemKind::Picture:
                op.picture = it.name;
                op.keepAspect = it.keepAspect;
                break;
            default:
                break;
            }
            growth.push_back(op.rect.height() - it.rect.height());
            ops.push_back(std::move(op));
        }
        // Objects below a grown text (overlapping it horizontally) move down by its growth.
        double grow = 0;
        // Example: a text at top 0 with height 5 grows by 4. An item at top 5 that overlaps it
        // horizontally moves down 4, and the band grows by 4. An item beside it stays put. Shifts
        // use template positions and take the largest growth above, so they do not add up along a
        // chain.
        for (size_t i = 0; i < ops.size(); ++i) {
            const QRectF& orig = b.items[i].rect;
            double shift = 0;
            for (size_t j = 0; j < ops.size(); ++j) {
                const QRectF& s = b.items[j].rect;
                if (j != i && growth[j] > 0 && orig.top() >= s.bottom() - kEps && orig.left() < s.right() &&
                    s.left() < orig.right())
                    shift = std::max(shift, growth[j]);
            }
            ops[i].rect.translate(0, shift);
            grow = std::max(grow, shift + growth[i]);
        }
        height += grow;
        return ops;
    }

    // Copies the text and replaces each bracketed expression with its value. Text after the last
    // pair is copied unchanged, and a "[" without a closing "]" throws with the template line.
    QString evaluate(const QString& text, int line, bool* pageTokens) {
        QString out;
        int pos = 0;
        for (;;) {
            const int open = text.indexOf(QLatin1Char('['), pos);
            if (open < 0) {
                out += text.mid(pos);
                break;
            }
            const int close = text.indexOf(QLatin1Char(']'), open);
            if (close < 0)
                throw TemplateError(m_t.fileName, line,
                                    QCoreApplication::translate("Report", "\"[\" ohne \"]\""));
            out += text.mid(pos, open - pos);
            out += value(text.mid(open + 1, close - open - 1).trimmed(), line, pageTokens);
            pos = close + 1;
        }
        return out;
    }

    QString value(const QString& expr, int line, bool* pageTokens) {
        // Page tokens are returned unchanged and flagged, since their numbers are known only when
        // the run ends.
        if (expr == QLatin1String("Page") || expr == QLatin1String("TotalPages")) {
            if (pageTokens)
                *pageTokens = true;
            return QLatin1Char('[') + expr + QLatin1Char(']');
        }
        if (expr == QLatin1String("Date"))
            return formatDate(QDate::currentDate());
        // A field reference has the form set."field": the dot must directly precede the opening
        // quote, with a non-empty set name before it.
        const int dot = expr.indexOf(QLatin1String(".\""));
        if (dot <= 0 || !expr.endsWith(QLatin1Char('"')))
            throw TemplateError(m_t.fileName, line,
                                QCoreApplication::translate("Report", "ungültiger Ausdruck [%1]").arg(expr));
        const QString setName = expr.left(dot).trimmed();
        // Example: for orders."Name" the dot is at 6 and the size is 13, so the field is mid(8,
        // 4), which is Name.
        const QString fieldName = expr.mid(dot + 2, expr.size() - dot - 3);
        RecordSet* s = m_sets.value(setName);
        if (!s)
            throw TemplateError(
                m_t.fileName, line,
                QCoreApplication::translate("Report", "unbekannte Datenquelle \"%1\"").arg(setName));
        const int fi = s->fieldIndex(fieldName);
        if (fi < 0)
            throw TemplateError(m_t.fileName, line,
                                QCoreApplication::translate("Report", "unbekanntes Feld \"%1\" in \"%2\"")
                                    .arg(fieldName, setName));
        // Inside its own data band a set is read at the row being placed; elsewhere it is read at
        // the set's own cursor.
        int row = setName == m_curSet ? m_curRow : s->recNo();
        if (m_checking || s->recordCount() == 0)
            return {};
        // An out-of-range cursor falls back to the first row, so a band outside its data band
        // shows the first record.
        if (row < 0 || row >= s->recordCount())
            row = 0;
        return s->displayTextAt(row, fi);
    }

    void finish() {
        // The total is counted after layout. Each flagged line gets its own 1-based page number
        // and the total.
        const QString total = QString::number(m_out.pages.size());
        for (size_t p = 0; p < m_out.pages.size(); ++p)
            for (DrawOp& op : m_out.pages[p].ops)
                if (op.pageTokens)
                    for (QString& l : op.lines)
                        l.replace(QLatin1String("[Page]"), QString::number(p + 1))
                            .replace(QLatin1String("[TotalPages]"), total);
    }

    const Template& m_t;
    const QHash<QString, RecordSet*>& m_sets;
    PreparedReport& m_out;
    const Band* m_pageHeader = nullptr;
    const Band* m_pageFooter = nullptr;
    const Band* m_repeatHeader = nullptr;
    double m_pageHeight = 0;
    double m_y = 0;
    double m_contentStart = 0;
    int m_pageNo = 0;
    QString m_curSet;
    int m_curRow = -1;
    bool m_checking = false;
};

// Op coordinates are in mm; kx and ky are device pixels per millimetre.
void drawText(QPainter& p, const DrawOp& op, double kx, double ky) {
    if (op.lines.isEmpty())
        return;
    const QFont font = makeFont(op.font);
    p.setFont(font);
    p.setPen(op.color);
    // Device metrics serve only for horizontal alignment. Line breaks, line height and ascent come
    // from the reference measurement, so layout matches preparation.
    const QFontMetricsF fm(font, p.device());
    const Metrics m = metricsOf(op.font);
    const double total = op.lines.size() * op.lineHeight;
    double top = op.rect.top();
    // Vertical alignment uses the prepared line height times the line count.
    if (op.align & Qt::AlignBottom)
        top = op.rect.bottom() - total;
    else if (op.align & Qt::AlignVCenter)
        top = op.rect.top() + (op.rect.height() - total) / 2;
    for (int i = 0; i < op.lines.size(); ++i) {
        const QString& line = op.lines[i];
        if (line.isEmpty())
            continue;
        double x = op.rect.left() + op.padding;
        // The measured width is converted from device pixels back to millimetres, so it can be
        // compared with the rect.
        const double w = fm.horizontalAdvance(line) / kx;
        if (op.align & Qt::AlignRight)
            x = op.rect.right() - op.padding - w;
        else if (op.align & Qt::AlignHCenter)
            x = op.rect.left() + (op.rect.width() - w) / 2;
        // Baseline is the line top plus the reference ascent in mm, then scaled to device pixels.
        p.drawText(QPointF(x * kx, (top + i * op.lineHeight + m.ascent) * ky), line);
    }
}

QPen penOf(const DrawOp& op, double k) {
    QPen pen(op.lineColor.isValid() ? op.lineColor : QColor(Qt::black));
    // Width in mm scaled by the horizontal factor; a negative width becomes zero.
    pen.setWidthF(std::max(0.0, op.lineWidth) * k);
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}

QRectF fitRect(const QRectF& box, QSizeF size, bool keepAspect) {
    // Without aspect keeping, or for a picture with no size, the picture fills the box.
    if (!keepAspect || size.isEmpty())
        return box;
    size.scale(box.size(), Qt::KeepAspectRatio);
    // Scaled to fit inside the box and centred. Example: a 200x100 picture in a 50x50 box becomes
    // 50x25, placed 12.5 down.
    return QRectF(box.left() + (box.width() - size.width()) / 2,
                  box.top() + (box.height() - size.height()) / 2, size.width(), size.height());
}

} // namespace

// ------------------------------------------------------------------ Picture

bool Picture::loadFromFile(const QString& path) {
    // Cleared first, so a failed load leaves the picture empty instead of keeping the old content.
    clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = f.readAll();
    const QByteArray head = data.left(512).trimmed();
    // SVG is recognised by extension or by how the first 512 bytes begin after whitespace. It is
    // kept as source and rendered anew on each draw.
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive) || head.startsWith("<?xml") ||
        head.startsWith("<svg")) {
        QSvgRenderer r(data);
        if (!r.isValid())
            return false;
        svg = data;
        return true;
    }
    QImage img;
    // Anything else must be an image format that Qt can read.
    if (!img.loadFromData(data))
        return false;
    image = img;
    return true;
}

QStringList PreparedReport::texts() const {
    QStringList out;
    for (const PreparedPage& p : pages)
        for (const DrawOp& op : p.ops)
            out += op.lines;
    return out;
}

// ------------------------------------------------------------------ Report

Report::Report() = default;
Report::~Report() = default;

void Report::loadFromFile(const QString& path) {
    setTemplate(Template::load(path));
}

void Report::setTemplate(Template t) {
    m_template = std::move(t);
    m_loaded = true;
    // Pages prepared from the old template no longer apply.
    m_prepared.reset();
    m_pictures.clear();
    const QDir dir = QFileInfo(m_template.fileName).absoluteDir();
    for (const Band& b : m_template.bands)
        for (const Item& it : b.items)
            if (it.kind == ItemKind::Picture) {
                // Each picture name gets an entry even without a file. A later item of the same
                // name loads only while the entry is still empty.
                Picture& pic = m_pictures[it.name];
                if (!it.file.isEmpty() && pic.isEmpty())
                    pic.loadFromFile(dir.filePath(it.file));
            }
}

void Report::setDataSets(const std::vector<RecordSet*>& sets) {
    m_sets.clear();
    for (RecordSet* s : sets)
        addDataSet(s);
}

void Report::addDataSet(RecordSet* set) {
    // Sets without a report name are ignored, because templates reach sets only by that name.
    if (set && !set->reportName.isEmpty())
        m_sets.insert(set->reportName, set);
}

Picture* Report::findPicture(const QString& name) {
    if (!m_template.hasPicture(name))
        return nullptr;
    // The returned picture is copied into the pages on the next prepare or currentPages call.
    return &m_pictures[name];
}

std::shared_ptr<PreparedReport> Report::prepare() {
    if (!m_loaded)
        throw TemplateError(QString(), 0,
                            QCoreApplication::translate("Report", "es ist keine Druckvorlage geladen"));
    // Runs before layout, so whatever it changes in the sets is what gets laid out.
    if (onBeginDoc)
        onBeginDoc();
    auto out = std::make_shared<PreparedReport>();
    out->page = m_template.page;
    out->pictures = m_pictures;
    Layouter(m_template, m_sets, *out).run();
    m_prepared = out;
    // Each set's data version is recorded after layout; preparedIsCurrent compares the sets
    // against these versions.
    m_preparedVersions.clear();
    for (auto it = m_sets.constBegin(); it != m_sets.constEnd(); ++it)
        m_preparedVersions.insert(it.key(), it.value()->dataVersion());
    return out;
}

bool Report::preparedIsCurrent() const {
    // A size mismatch catches a set that was added or removed since preparing.
    if (!m_prepared || m_preparedVersions.size() != m_sets.size())
        return false;
    for (auto it = m_sets.constBegin(); it != m_sets.constEnd(); ++it) {
        const auto v = m_preparedVersions.constFind(it.key());
        if (v == m_preparedVersions.constEnd() || *v != it.value()->dataVersion())
            return false;
    }
    return true;
}

std::shared_ptr<PreparedReport> Report::currentPages(QString* error) {
    // On first use the pages are prepared on demand, and a template error becomes the error text.
    if (!m_prepared) {
        try {
            return prepare();
        } catch (const TemplateError& e) {
            if (error)
                *error = e.message();
            return nullptr;
        }
    }
    if (!preparedIsCurrent()) {
        // Pages of older data would go out under the new data's name (another person's payslip).
        if (error)
            *error = QCoreApplication::translate(
                         "Report", "Der Bericht \"%1\" wurde nach einer Änderung seiner Daten nicht neu "
                                   "aufbereitet und wird nicht ausgegeben.")
                         .arg(QFileInfo(m_template.fileName).fileName());
        return nullptr;
    }
    // Pictures are drawn as they are now (a logo loaded after preparing).
    m_prepared->pictures = m_pictures;
    return m_prepared;
}

void renderPage(QPainter& p, const PreparedReport& report, int pageIndex) {
    const QPaintDevice* dev = p.device();
    // Pixels per millimetre of the painter's device; the 600 dpi PDF writer gives about 23.6.
    const double kx = dev->logicalDpiX() / 25.4;
    const double ky = dev->logicalDpiY() / 25.4;
    const auto px = [&](const QRectF& r) {
        return QRectF(r.left() * kx, r.top() * ky, r.width() * kx, r.height() * ky);
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Ops are drawn in layout order, so later items paint over earlier ones.
    for (const DrawOp& op : report.pages.at(pageIndex).ops) {
        switch (op.kind) {
        case ItemKind::Text: {
            // Fill first, then the text, then the frame lines on top.
            if (op.fill.isValid())
                p.fillRect(px(op.rect), op.fill);
            drawText(p, op, kx, ky);
            if (op.frameSides && op.lineWidth > 0) {
                p.setPen(penOf(op, kx));
                const QRectF r = px(op.rect);
                if (op.frameSides & FrameLeft)
                    p.drawLine(r.topLeft(), r.bottomLeft());
                if (op.frameSides & FrameTop)
                    p.drawLine(r.topLeft(), r.topRight());
                if (op.frameSides & FrameRight)
                    p.drawLine(r.topRight(), r.bottomRight());
                if (op.frameSides & FrameBottom)
                    p.drawLine(r.bottomLeft(), r.bottomRight());
            }
            break;
        }
        case ItemKind::Line:
            if (op.lineWidth > 0) {
                p.setPen(penOf(op, kx));
                p.drawLine(QPointF(op.rect.left() * kx, op.rect.top() * ky),
                           QPointF(op.rect.right() * kx, op.rect.bottom() * ky));
            }
            break;
        case ItemKind::Rect: {
            const QRectF r = px(op.rect);
            if (op.fill.isValid())
                p.fillRect(r, op.fill);
            if (op.lineWidth > 0) {
                p.setPen(penOf(op, kx));
                p.setBrush(Qt::NoBrush);
                p.drawRect(r);
            }
            break;
        }
        case ItemKind::Picture: {
            const auto it = report.pictures.constFind(op.picture);
            if (it == report.pictures.constEnd() || it->isEmpty())
                break;
            const QRectF box = px(op.rect);
            // SVG is rendered from source, fitted by its default size; any other picture is drawn
            // as its image.
            if (!it->svg.isEmpty()) {
                QSvgRenderer r(it->svg);
                r.render(&p, fitRect(box, r.defaultSize(), op.keepAspect));
            } else {
                p.drawImage(fitRect(box, it->image.size(), op.keepAspect), it->image);
            }
            break;
        }
        }
    }
    p.restore();
}

void renderAll(QPainter& painter, QPagedPaintDevice& device, const PreparedReport& report) {
    for (int i = 0; i < int(report.pages.size()); ++i) {
        // Every page but the first starts with newPage, since the device is already on its first
        // page.
        if (i > 0)
            device.newPage();
        renderPage(painter, report, i);
    }
}

// Document metadata with the title and the owner tag (hex, so any text stays valid XML).
static QByteArray xmpWithOwner(const QString& title, const QString& owner) {
    // The title is HTML-escaped and the owner hex-encoded, so the owner text can never contain the
    // closing tag that pdfOwnerTag searches for.
    return QByteArrayLiteral("<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
                             "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
                             "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                             "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
                             "xmlns:lp=\"urn:lohnprogramm:pdf\">\n"
                             "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">") +
           title.toHtmlEscaped().toUtf8() + QByteArrayLiteral("</rdf:li></rdf:Alt></dc:title>\n<lp:Owner>") +
           owner.toUtf8().toHex() +
           QByteArrayLiteral("</lp:Owner>\n</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n"
                             "<?xpacket end='w'?>");
}

static QPageLayout fullPageLayout(const PageSetup& s) {
    // Zero margins: template coordinates already include the page margins, measured from the paper
    // edge.
    return QPageLayout(s.pageSize, s.orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

bool Report::exportPdf(const QString& path, QString* error) {
    const auto fail = [&](const QString& why) {
        if (error)
            *error = QCoreApplication::translate("Report",
                                                 "Die PDF-Datei \"%1\" konnte nicht geschrieben werden: %2")
                         .arg(QDir::toNativeSeparators(path), why);
        return false;
    };
    std::shared_ptr<PreparedReport> rep = currentPages(error);
    if (!rep)
        return false;
    // Nothing counts as written until commit succeeds. A painter that cannot start cancels the
    // file.
    PrivateSaveFile file(path);
    if (!file.open())
        return fail(file.errorString());
    {
        QPdfWriter writer(file.device());
        // renderPage scales mm by this device's logical dpi.
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("Lohnprogramm"));
        const QString title =
            m_template.name.isEmpty() ? QFileInfo(path).completeBaseName() : m_template.name;
        writer.setTitle(title);
        // Owner metadata is added only when a tag is set.
        if (!ownerTag.isEmpty())
            writer.setDocumentXmpMetadata(xmpWithOwner(title, ownerTag));
        writer.setPageLayout(fullPageLayout(rep->page));
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancel();
            return fail(QCoreApplication::translate("Report", "PDF-Ausgabe nicht möglich"));
        }
        renderAll(painter, writer, *rep);
        // The painter ends and the writer goes out of scope before commit, so the PDF is finished
        // when the file is committed.
        painter.end();
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

QString Report::pdfOwnerTag(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = f.readAll();
    const QByteArray open = "<lp:Owner>", close = "</lp:Owner>";
    // Only the first owner tag is read. A file without both tags, or one that cannot be opened,
    // gives empty text.
    const int from = data.indexOf(open);
    const int to = from < 0 ? -1 : data.indexOf(close, from);
    if (to < 0)
        return {};
    return QString::fromUtf8(QByteArray::fromHex(data.mid(from + open.size(), to - from - open.size())));
}

bool Report::print(QPrinter* printer, QString* error) {
    std::shared_ptr<PreparedReport> rep = currentPages(error);
    if (!rep)
        return false;
    // Full page with the same zero-margin layout, so printer output matches the PDF.
    printer->setFullPage(true);
    printer->setPageLayout(fullPageLayout(rep->page));
    QPainter painter;
    if (!painter.begin(printer)) {
        if (error)
            *error = QCoreApplication::translate("Report", "Der Drucker kann nicht angesprochen werden.");
        return false;
    }
    renderAll(painter, *printer, *rep);
    painter.end();
    return true;
}

} // namespace lp::report
