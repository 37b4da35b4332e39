/*
 * Parses an XML print template into a Template with one <report> root, at most one <page>, and any
 * number of <band> elements, each holding text, line, rect and picture items. Parser walks a
 * QXmlStreamReader depth-first, with one reader method per element. Each method checks the
 * element's attributes against its own list and converts numbers, booleans and colours. The first
 * problem throws a TemplateError carrying the file, a line number and a reason, so parsing never
 * goes on past an error. Bracketed expressions in text are checked at load time. Template::load
 * reads the file and passes its bytes to Template::parse.
 */
#include "documents/report/ReportTemplate.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QXmlStreamReader>

namespace lp::report {

namespace {

QString composeMessage(const QString& file, int line, const QString& reason) {
    const QString name = QFileInfo(file).fileName().isEmpty() ? file : QFileInfo(file).fileName();
    if (line <= 0)
        return QCoreApplication::translate("ReportTemplate",
                                           "Die Druckvorlage \"%1\" kann nicht gelesen werden: %2")
            .arg(name, reason);
    return QCoreApplication::translate("ReportTemplate",
                                       "Die Druckvorlage \"%1\" ist fehlerhaft (Zeile %2): %3")
        .arg(name)
        .arg(line)
        .arg(reason);
}

class Parser {
public:
    Parser(const QByteArray& xml, const QString& file) : m_xml(xml), m_file(file) {}

    // readReport consumes the whole <report> element, so any later start element at the top level
    // is a second root and fails.
    Template run() {
        Template t;
        t.fileName = m_file;
        bool root = false;
        while (!m_xml.atEnd()) {
            m_xml.readNext();
            if (m_xml.isStartElement()) {
                if (root || m_xml.name() != QLatin1String("report"))
                    fail(QCoreApplication::translate("ReportTemplate",
                                                     "das Wurzelelement muss <report> sein"));
                root = true;
                readReport(t);
            }
        }
        // Malformed XML stops the reader, and its error is reported here with the reader's line.
        if (m_xml.hasError())
            fail(m_xml.errorString());
        if (!root)
            fail(QCoreApplication::translate("ReportTemplate", "kein <report>-Element gefunden"));
        return t;
    }

private:
    // Being noreturn lets callers such as boolean() end without a return after calling it.
    [[noreturn]] void fail(const QString& reason) {
        throw TemplateError(m_file, int(m_xml.lineNumber()), reason);
    }

    // Any attribute of the current element that is not in the list fails, so a misspelt attribute
    // is reported instead of being ignored.
    void allow(std::initializer_list<const char*> names) {
        QSet<QString> ok;
        for (const char* n : names)
            ok.insert(QLatin1String(n));
        for (const QXmlStreamAttribute& a : m_xml.attributes())
            if (!ok.contains(a.name().toString()))
                fail(QCoreApplication::translate("ReportTemplate", "unbekanntes Attribut \"%1\" bei <%2>")
                         .arg(a.name(), m_xml.name()));
    }

    // A missing attribute yields def, but a present, empty attribute yields an empty string.
    QString attr(const char* name, const QString& def = {}) const {
        const auto a = m_xml.attributes();
        return a.hasAttribute(QLatin1String(name)) ? a.value(QLatin1String(name)).toString() : def;
    }
    bool has(const char* name) const { return m_xml.attributes().hasAttribute(QLatin1String(name)); }

    // The value is trimmed and must convert fully and lie in -10000..10000, e.g. " 12.5 " gives
    // 12.5 while "abc" fails. A required attribute fails when absent; otherwise def is used.
    double number(const char* name, double def, bool required = false) {
        if (!has(name)) {
            if (required)
                fail(QCoreApplication::translate("ReportTemplate", "Attribut \"%1\" fehlt bei <%2>")
                         .arg(QLatin1String(name), m_xml.name()));
            return def;
        }
        bool ok = false;
        const double v = attr(name).trimmed().toDouble(&ok);
        if (!ok || v < -10000 || v > 10000)
            fail(QCoreApplication::translate("ReportTemplate", "\"%1\" ist keine gültige Zahl für \"%2\"")
                     .arg(attr(name), QLatin1String(name)));
        return v;
    }

    bool boolean(const char* name, bool def) {
        if (!has(name))
            return def;
        // Matching is trimmed and case-insensitive, so "Yes" and " TRUE " both count as true.
        const QString v = attr(name).trimmed().toLower();
        if (v == QLatin1String("true") || v == QLatin1String("yes") || v == QLatin1String("1"))
            return true;
        if (v == QLatin1String("false") || v == QLatin1String("no") || v == QLatin1String("0"))
            return false;
        fail(QCoreApplication::translate("ReportTemplate", "\"%1\" ist kein Wahrheitswert für \"%2\"")
                 .arg(attr(name), QLatin1String(name)));
    }

    QColor color(const char* name, const QColor& def) {
        if (!has(name))
            return def;
        const QString v = attr(name).trimmed();
        // An empty value or "none" yields an invalid QColor (no colour, e.g. no fill), unlike an
        // absent attribute, which yields def.
        if (v.isEmpty() || v == QLatin1String("none"))
            return QColor();
        QColor c = QColor::fromString(v);
        if (!c.isValid())
            fail(QCoreApplication::translate("ReportTemplate", "\"%1\" ist keine gültige Farbe").arg(v));
        return c;
    }

    // Each attribute overrides f in place, so whatever f already holds acts as the default: the
    // FontSpec defaults for the report, the report font for text items. The size check also
    // applies to an inherited size.
    void readFont(FontSpec& f) {
        f.family = attr("font-family", f.family);
        f.size = number("font-size", f.size);
        if (f.size <= 0)
            fail(QCoreApplication::translate("ReportTemplate", "Schriftgrösse muss positiv sein"));
        f.bold = boolean("bold", f.bold);
        f.italic = boolean("italic", f.italic);
        f.underline = boolean("underline", f.underline);
    }

    void readReport(Template& t) {
        allow({"name", "version", "font-family", "font-size"});
        t.name = attr("name");
        // The report's font becomes the default that readText copies into each text item.
        readFont(m_defaultFont);
        bool page = false;
        // Children are read in document order, so bands keep the order they have in the file.
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("page")) {
                if (page)
                    fail(QCoreApplication::translate("ReportTemplate", "<page> darf nur einmal vorkommen"));
                page = true;
                readPage(t.page);
            } else if (m_xml.name() == QLatin1String("band")) {
                t.bands.push_back(readBand());
            } else {
                fail(QCoreApplication::translate("ReportTemplate", "unbekanntes Element <%1>")
                         .arg(m_xml.name()));
            }
        }
    }

    void readPage(PageSetup& p) {
        allow({"size", "width", "height", "orientation", "left", "top", "right", "bottom"});
        // Size names match case-insensitively; "custom" requires width and height of at least 20
        // mm each.
        const QString size = attr("size", QStringLiteral("A4")).trimmed();
        if (size.compare(QLatin1String("A4"), Qt::CaseInsensitive) == 0)
            p.pageSize = QPageSize(QPageSize::A4);
        else if (size.compare(QLatin1String("A5"), Qt::CaseInsensitive) == 0)
            p.pageSize = QPageSize(QPageSize::A5);
        else if (size.compare(QLatin1String("A3"), Qt::CaseInsensitive) == 0)
            p.pageSize = QPageSize(QPageSize::A3);
        else if (size.compare(QLatin1String("Letter"), Qt::CaseInsensitive) == 0)
            p.pageSize = QPageSize(QPageSize::Letter);
        else if (size.compare(QLatin1String("custom"), Qt::CaseInsensitive) == 0) {
            const double w = number("width", 0, true), h = number("height", 0, true);
            if (w < 20 || h < 20)
                fail(QCoreApplication::translate("ReportTemplate", "Seitengrösse zu klein"));
            p.pageSize = QPageSize(QSizeF(w, h), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
        } else
            fail(QCoreApplication::translate("ReportTemplate", "unbekannte Seitengrösse \"%1\"").arg(size));
        const QString o = attr("orientation", QStringLiteral("portrait")).trimmed().toLower();
        if (o == QLatin1String("portrait"))
            p.orientation = QPageLayout::Portrait;
        else if (o == QLatin1String("landscape"))
            p.orientation = QPageLayout::Landscape;
        else
            fail(QCoreApplication::translate("ReportTemplate", "unbekannte Ausrichtung \"%1\"").arg(o));
        // Margin defaults are left 20 mm and 15 mm elsewhere, in millimetres.
        p.margins =
            QMarginsF(number("left", 20), number("top", 15), number("right", 15), number("bottom", 15));
        // Margins are checked against the oriented size, e.g. A4 landscape is 297 wide, so left 20
        // plus right 15 fits, while any pair summing to 297 or more fails.
        const QSizeF s = p.sizeMm();
        if (p.margins.left() < 0 || p.margins.top() < 0 || p.margins.right() < 0 || p.margins.bottom() < 0 ||
            p.margins.left() + p.margins.right() >= s.width() ||
            p.margins.top() + p.margins.bottom() >= s.height())
            fail(QCoreApplication::translate("ReportTemplate", "Seitenränder passen nicht auf die Seite"));
        // Anything inside <page> is skipped unchecked.
        m_xml.skipCurrentElement();
    }

    Band readBand() {
        allow({"type", "height", "dataset", "print-if-empty", "first-page", "repeat", "print-if"});
        Band b;
        // The start tag's line is kept so later layout errors can name the band.
        b.line = int(m_xml.lineNumber());
        static const std::pair<const char*, BandType> types[] = {
            {"title", BandType::Title},           {"page-header", BandType::PageHeader},
            {"header", BandType::Header},         {"data", BandType::Data},
            {"footer", BandType::Footer},         {"summary", BandType::Summary},
            {"page-footer", BandType::PageFooter}};
        // Type names match exactly and case-sensitively, e.g. "Data" fails.
        const QString type = attr("type").trimmed();
        bool found = false;
        for (const auto& [n, t] : types)
            if (type == QLatin1String(n)) {
                b.type = t;
                found = true;
            }
        if (!found)
            fail(QCoreApplication::translate("ReportTemplate", "unbekannter Bandtyp \"%1\"").arg(type));
        // Height is required and may be 0 but not negative.
        b.height = number("height", 0, true);
        if (b.height < 0)
            fail(QCoreApplication::translate("ReportTemplate", "Bandhöhe darf nicht negativ sein"));
        b.dataset = attr("dataset").trimmed();
        if (b.type == BandType::Data && b.dataset.isEmpty())
            fail(QCoreApplication::translate("ReportTemplate", "Datenband ohne \"dataset\""));
        // Defaults: printed when empty, printed on the first page, not repeated, no print-if
        // condition.
        b.printIfEmpty = boolean("print-if-empty", true);
        b.onFirstPage = boolean("first-page", true);
        b.repeat = boolean("repeat", false);
        b.printIf = attr("print-if");
        while (m_xml.readNextStartElement()) {
            const auto n = m_xml.name();
            if (n == QLatin1String("text"))
                b.items.push_back(readText());
            else if (n == QLatin1String("line"))
                b.items.push_back(readLine());
            else if (n == QLatin1String("rect"))
                b.items.push_back(readRect());
            else if (n == QLatin1String("picture"))
                b.items.push_back(readPicture());
            else
                fail(QCoreApplication::translate("ReportTemplate", "unbekanntes Element <%1> in einem Band")
                         .arg(n));
        }
        return b;
    }

    QRectF box() {
        // All four box attributes are required, and width and height are checked before x and y
        // are read.
        const double w = number("width", 0, true), h = number("height", 0, true);
        if (w < 0 || h < 0)
            fail(QCoreApplication::translate("ReportTemplate", "Breite und Höhe dürfen nicht negativ sein"));
        return QRectF(number("x", 0, true), number("y", 0, true), w, h);
    }

    Item readText() {
        allow({"x", "y", "width", "height", "font-family", "font-size", "bold", "italic", "underline",
               "align", "valign", "wrap", "stretch", "padding", "color", "frame", "frame-width",
               "frame-color", "fill"});
        Item it;
        it.kind = ItemKind::Text;
        it.line = int(m_xml.lineNumber());
        it.rect = box();
        // Starts from the report font, so a text item only overrides the attributes it sets.
        it.font = m_defaultFont;
        readFont(it.font);
        Qt::Alignment h = Qt::AlignLeft, v = Qt::AlignTop;
        const QString a = attr("align", QStringLiteral("left")).trimmed();
        if (a == QLatin1String("left"))
            h = Qt::AlignLeft;
        else if (a == QLatin1String("center"))
            h = Qt::AlignHCenter;
        else if (a == QLatin1String("right"))
            h = Qt::AlignRight;
        else
            fail(QCoreApplication::translate("ReportTemplate", "unbekannte Ausrichtung \"%1\"").arg(a));
        const QString va = attr("valign", QStringLiteral("top")).trimmed();
        if (va == QLatin1String("top"))
            v = Qt::AlignTop;
        else if (va == QLatin1String("center"))
            v = Qt::AlignVCenter;
        else if (va == QLatin1String("bottom"))
            v = Qt::AlignBottom;
        else
            fail(QCoreApplication::translate("ReportTemplate", "unbekannte Ausrichtung \"%1\"").arg(va));
        // Horizontal and vertical flags are combined, e.g. align="right" valign="bottom" gives
        // AlignRight|AlignBottom.
        it.align = h | v;
        it.wrap = boolean("wrap", true);
        it.stretch = boolean("stretch", false);
        it.padding = number("padding", 0.5);
        it.color = color("color", Qt::black);
        // Text with colour "none" or an empty colour still prints black.
        if (!it.color.isValid())
            it.color = Qt::black;
        it.frameSides = 0;
        // A comma-separated list of sides, e.g. "left, bottom" gives FrameLeft|FrameBottom; empty
        // entries are skipped and "none" adds nothing.
        for (const QString& s : attr("frame").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString side = s.trimmed();
            if (side == QLatin1String("all"))
                it.frameSides |= FrameAll;
            else if (side == QLatin1String("left"))
                it.frameSides |= FrameLeft;
            else if (side == QLatin1String("top"))
                it.frameSides |= FrameTop;
            else if (side == QLatin1String("right"))
                it.frameSides |= FrameRight;
            else if (side == QLatin1String("bottom"))
                it.frameSides |= FrameBottom;
            else if (side != QLatin1String("none"))
                fail(
                    QCoreApplication::translate("ReportTemplate", "unbekannte Rahmenseite \"%1\"").arg(side));
        }
        it.lineWidth = number("frame-width", 0.2);
        it.lineColor = color("frame-color", Qt::black);
        it.fill = color("fill", QColor());
        // The text must be plain characters; a nested element is a reader error reported through
        // fail. The call also consumes the end tag.
        it.text = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (m_xml.hasError())
            fail(m_xml.errorString());
        // Uses the item's start-tag line, because by now the reader has moved past the text.
        checkExpressions(it.text, it.line);
        return it;
    }

    Item readLine() {
        allow({"x1", "y1", "x2", "y2", "width", "color"});
        Item it;
        it.kind = ItemKind::Line;
        it.line = int(m_xml.lineNumber());
        // The endpoints become the rectangle's corners unnormalised, so x2 < x1 gives a negative
        // width and the line keeps its direction.
        it.rect = QRectF(QPointF(number("x1", 0, true), number("y1", 0, true)),
                         QPointF(number("x2", 0, true), number("y2", 0, true)));
        it.lineWidth = number("width", 0.2);
        it.lineColor = color("color", Qt::black);
        m_xml.skipCurrentElement();
        return it;
    }

    Item readRect() {
        allow({"x", "y", "width", "height", "line-width", "color", "fill"});
        Item it;
        it.kind = ItemKind::Rect;
        it.line = int(m_xml.lineNumber());
        it.rect = box();
        it.lineWidth = number("line-width", 0.2);
        it.lineColor = color("color", Qt::black);
        it.fill = color("fill", QColor());
        m_xml.skipCurrentElement();
        return it;
    }

    Item readPicture() {
        allow({"name", "x", "y", "width", "height", "keep-aspect", "file"});
        Item it;
        it.kind = ItemKind::Picture;
        it.line = int(m_xml.lineNumber());
        // The name is required; the file is only stored trimmed, not loaded here.
        it.name = attr("name").trimmed();
        if (it.name.isEmpty())
            fail(QCoreApplication::translate("ReportTemplate", "Bild ohne \"name\""));
        it.rect = box();
        it.keepAspect = boolean("keep-aspect", true);
        it.file = attr("file").trimmed();
        m_xml.skipCurrentElement();
        return it;
    }

    // Brackets must enclose a known expression; a typo would otherwise print silently.
    void checkExpressions(const QString& text, int line) {
        int pos = 0;
        while ((pos = text.indexOf(QLatin1Char('['), pos)) >= 0) {
            const int end = text.indexOf(QLatin1Char(']'), pos);
            if (end < 0)
                throw TemplateError(m_file, line,
                                    QCoreApplication::translate("ReportTemplate", "\"[\" ohne \"]\""));
            const QString expr = text.mid(pos + 1, end - pos - 1).trimmed();
            if (!isValidExpression(expr))
                throw TemplateError(
                    m_file, line,
                    QCoreApplication::translate("ReportTemplate", "ungültiger Ausdruck [%1]").arg(expr));
            // Scanning resumes after the "]", so a "]" without a "[" is never checked.
            pos = end + 1;
        }
    }

public:
    // Besides the three keywords, an expression needs a name, a dot and a quoted non-empty field
    // ending the text: Kunden."Name" has the dot at 6 and size 13, more than 9, so it passes,
    // while K."" has size 4, not more than 4, so it fails.
    static bool isValidExpression(const QString& expr) {
        if (expr == QLatin1String("Page") || expr == QLatin1String("TotalPages") ||
            expr == QLatin1String("Date"))
            return true;
        const int dot = expr.indexOf(QLatin1String(".\""));
        return dot > 0 && expr.endsWith(QLatin1Char('"')) && expr.size() > dot + 3;
    }

private:
    // The reader's position is shared by every helper, and the line in fail() is that of the
    // current token.
    QXmlStreamReader m_xml;
    QString m_file;
    FontSpec m_defaultFont;
};

} // namespace

// The full message is built once for what(), and the fields keep the separate parts.
TemplateError::TemplateError(const QString& f, int l, const QString& r)
    : std::runtime_error(composeMessage(f, l, r).toStdString()), file(f), line(l), reason(r) {}

QSizeF PageSetup::sizeMm() const {
    const QSizeF s = pageSize.size(QPageSize::Millimeter);
    // Landscape swaps the sides, e.g. A4 210 × 297 becomes 297 × 210.
    return orientation == QPageLayout::Landscape ? s.transposed() : s;
}

Template Template::load(const QString& path) {
    QFile f(path);
    if (!f.exists())
        throw TemplateError(path, 0,
                            QCoreApplication::translate("ReportTemplate", "die Datei wurde nicht gefunden"));
    if (!f.open(QIODevice::ReadOnly))
        throw TemplateError(path, 0, f.errorString());
    return parse(f.readAll(), path);
}

Template Template::parse(const QByteArray& xml, const QString& fileName) {
    return Parser(xml, fileName).run();
}

bool Template::hasPicture(const QString& n) const {
    // Searches every item of every band in order and stops at the first picture with that name.
    for (const Band& b : bands)
        for (const Item& it : b.items)
            if (it.kind == ItemKind::Picture && it.name == n)
                return true;
    return false;
}

} // namespace lp::report
