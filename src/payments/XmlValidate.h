#pragma once
// Schema validation of XML files with libxml2.

#include <QByteArray>
#include <QString>

struct _xmlDoc;

namespace lp {

struct XmlValidation {
    bool ok = false;
    int code = 0;   // libxml2 error code of the first error (0 when valid)
    QString reason; // text of the first error, with its line
    // "Validate XML Error (%.8x), Reason: %s"
    QString message() const;
};

// Parses xml (no network, no entity expansion) and validates it against the schema file.
// A document that is not well-formed fails with the parser's error.
XmlValidation ValidateXMLDoc(const QByteArray& xml, const QString& schemaPath);
XmlValidation ValidateXMLFile(const QString& xmlPath, const QString& schemaPath);

// Validates a document that is already in memory (no text is parsed).
XmlValidation validateDocument(_xmlDoc* doc, const QString& schemaPath);

// Both in one pass: loads the text (parsed false when it is not well-formed), writes the document
// out again into *out (when given) and validates the loaded document against the schema.
XmlValidation reserializeAndValidate(const QByteArray& in, QByteArray* out, const QString& schemaPath,
                                     bool* parsed);

} // namespace lp
