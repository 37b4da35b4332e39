/*
 * Validates XML text, or a document libxml2 has already parsed, against an XSD file and reports
 * only the first error. Each entry point installs an ErrorScope, so libxml2's structured errors
 * for that call land in one ErrorSink, which keeps the first error of level error or worse
 * together with its line. loadSchema parses a schema once per path and reuses it, under a mutex,
 * until the file's modification time or size changes. validateParsed turns the sink and libxml2's
 * return code into an XmlValidation. reserializeAndValidate can also hand back the parsed document
 * written out again as indented UTF-8.
 */
#include "payments/XmlValidate.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>
#include <memory>

namespace lp {

namespace {

// Holds the first error of one call; once seen is set, later errors cannot overwrite code or
// reason.
struct ErrorSink {
    bool seen = false;
    int code = 0;
    QString reason;
};

// Ignores warnings and every error after the first; when the line is known it goes in front, e.g.
// "Zeile 12: " followed by libxml2's trimmed message.
void collect(void* ctx, xmlErrorPtr err) {
    auto* sink = static_cast<ErrorSink*>(ctx);
    if (!err || sink->seen || err->level < XML_ERR_ERROR)
        return;
    sink->seen = true;
    sink->code = err->code;
    QString msg = QString::fromUtf8(err->message ? err->message : "").trimmed();
    if (err->line > 0)
        msg = QCoreApplication::translate("XmlValidate", "Zeile %1: %2").arg(err->line).arg(msg);
    sink->reason = msg;
}

// Routes libxml2's messages for one call into a sink instead of stderr.
class ErrorScope {
public:
    // Installs the handler for the lifetime of the scope and resets it to none on destruction, so
    // the sink's pointer is not kept past the call.
    explicit ErrorScope(ErrorSink* sink) { xmlSetStructuredErrorFunc(sink, collect); }
    ~ErrorScope() { xmlSetStructuredErrorFunc(nullptr, nullptr); }
};

struct SchemaDeleter {
    void operator()(xmlSchema* s) const { xmlSchemaFree(s); }
};

// Parsed schemas are kept while their file is unchanged: parsing one takes longer than
// validating a large salary file.
struct CachedSchema {
    QDateTime modified;
    qint64 size = 0;
    std::shared_ptr<xmlSchema> schema;
};

// The mutex is held through reading and parsing, so two threads asking for the same uncached
// schema parse it only once. The shared_ptr keeps a schema alive for a running validation even if
// its cache entry is replaced. Failed loads are not cached and are tried again on the next call;
// an unreadable file fills the sink, while a missing parser context leaves it empty and
// validateParsed then reports -1.
std::shared_ptr<xmlSchema> loadSchema(const QString& path, ErrorSink* sink) {
    static QHash<QString, CachedSchema> cache;
    // The payment file is checked on a thread of its own.
    static QMutex guard;
    const QMutexLocker lock(&guard);
    const QFileInfo fi(path);
    auto it = cache.find(path);
    if (it != cache.end() && it->modified == fi.lastModified() && it->size == fi.size())
        return it->schema;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        sink->seen = true;
        sink->code = XML_IO_LOAD_ERROR;
        sink->reason = QCoreApplication::translate("XmlValidate", "Schema \"%1\" kann nicht gelesen werden")
                           .arg(fi.fileName());
        return {};
    }
    const QByteArray text = f.readAll();
    xmlSchemaParserCtxtPtr pctx = xmlSchemaNewMemParserCtxt(text.constData(), int(text.size()));
    if (!pctx)
        return {};
    // Syntax errors of the schema reach the same sink as the errors of the document.
    xmlSchemaSetParserStructuredErrors(pctx, collect, sink);
    std::shared_ptr<xmlSchema> schema(xmlSchemaParse(pctx), SchemaDeleter());
    xmlSchemaFreeParserCtxt(pctx);
    if (!schema || !schema.get())
        return {};
    cache.insert(path, CachedSchema{fi.lastModified(), fi.size(), schema});
    return schema;
}

// XML_PARSE_NONET keeps libxml2 from fetching anything over the network. XML_PARSE_NOBLANKS drops
// ignorable whitespace, so the formatted dump in reserializeAndValidate can indent the document
// afresh.
xmlDocPtr parse(const QByteArray& xml) {
    return xmlReadMemory(xml.constData(), int(xml.size()), "message.xml", nullptr,
                         XML_PARSE_NONET | XML_PARSE_NOBLANKS);
}

} // namespace

// The code is printed as eight lower-case hex digits: 1845 gives "00000735", and -1 becomes
// "ffffffff" through the cast to uint.
QString XmlValidation::message() const {
    return QCoreApplication::translate("XmlValidate", "Validate XML Error (%1), Reason: %2")
        .arg(QString::number(uint(code), 16).rightJustified(8, QLatin1Char('0')), reason);
}

namespace {
// Does not free doc. xmlSchemaValidateDoc returns 0 when the document is valid, a positive code
// when it is not, and -1 on an internal failure. ok needs both 0 and an empty sink, and the sink's
// code is preferred over rc when both are present.
XmlValidation validateParsed(xmlDocPtr doc, const QString& schemaPath, ErrorSink& sink) {
    XmlValidation r;
    std::shared_ptr<xmlSchema> schema = loadSchema(schemaPath, &sink);
    if (!schema) {
        r.code = sink.seen ? sink.code : -1;
        r.reason = sink.seen ? sink.reason
                             : QCoreApplication::translate("XmlValidate", "Schema kann nicht gelesen werden");
        return r;
    }
    xmlSchemaValidCtxtPtr vctx = xmlSchemaNewValidCtxt(schema.get());
    xmlSchemaSetValidStructuredErrors(vctx, collect, &sink);
    const int rc = xmlSchemaValidateDoc(vctx, doc);
    xmlSchemaFreeValidCtxt(vctx);
    r.ok = rc == 0 && !sink.seen;
    if (!r.ok) {
        r.code = sink.seen ? sink.code : rc;
        r.reason = sink.seen ? sink.reason
                             : QCoreApplication::translate("XmlValidate", "Validierung fehlgeschlagen");
    }
    return r;
}

} // namespace

// Loads in; when out is given, writes the loaded document out again (UTF-8); then validates it.
XmlValidation reserializeAndValidate(const QByteArray& in, QByteArray* out, const QString& schemaPath,
                                     bool* parsed) {
    // One scope covers parsing, dumping and validating, so a parse error and a validation error
    // share the sink and only the first is kept.
    ErrorSink sink;
    ErrorScope scope(&sink);
    xmlDocPtr doc = parse(in);
    if (parsed)
        *parsed = doc != nullptr;
    // Text that is not well-formed returns with ok false; reason stays empty when libxml2 reported
    // nothing.
    if (!doc) {
        XmlValidation r;
        r.code = sink.seen ? sink.code : -1;
        r.reason = sink.reason;
        return r;
    }
    // The dump is made before validation, so *out is filled even when the document then fails the
    // schema.
    if (out) {
        xmlChar* mem = nullptr;
        int size = 0;
        xmlDocDumpFormatMemoryEnc(doc, &mem, &size, "UTF-8", 1);
        *out = QByteArray(reinterpret_cast<const char*>(mem), size);
        xmlFree(mem);
    }
    XmlValidation r = validateParsed(doc, schemaPath, sink);
    xmlFreeDoc(doc);
    return r;
}

// The caller keeps ownership of doc; only the error handler is scoped here.
XmlValidation validateDocument(xmlDocPtr doc, const QString& schemaPath) {
    ErrorSink sink;
    ErrorScope scope(&sink);
    return validateParsed(doc, schemaPath, sink);
}

// No copy is written out and the parse flag is dropped, so a parse failure shows only as ok false
// with the parser's reason.
XmlValidation ValidateXMLDoc(const QByteArray& xml, const QString& schemaPath) {
    return reserializeAndValidate(xml, nullptr, schemaPath, nullptr);
}

XmlValidation ValidateXMLFile(const QString& xmlPath, const QString& schemaPath) {
    QFile f(xmlPath);
    // An unreadable file is reported with libxml2's I/O load error code, the same code an
    // unreadable schema gets.
    if (!f.open(QIODevice::ReadOnly)) {
        XmlValidation r;
        r.code = XML_IO_LOAD_ERROR;
        r.reason = QCoreApplication::translate("XmlValidate", "Datei \"%1\" kann nicht gelesen werden")
                       .arg(QFileInfo(xmlPath).fileName());
        return r;
    }
    return ValidateXMLDoc(f.readAll(), schemaPath);
}

} // namespace lp
