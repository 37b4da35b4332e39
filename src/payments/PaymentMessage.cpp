/*
 * Turns a payment order read from the database into a pain.001 credit-transfer document in either
 * supported version, and writes that document as text. buildPaymentDocument walks the order once:
 * the group header, one payment-information block with the debit account, then one transaction per
 * transfer. Every element is created through Writer, which fits text values to the version's
 * character set and length limits, records a note for each change and stamps each node with the
 * line it will have in the output. paymentDocumentText dumps the tree with a chosen indentation,
 * and writePaymentMessage combines both steps using tabs. The small format helpers map a version
 * to its setting text, schema file and namespace.
 */
#include "payments/PaymentMessage.h"

#include "core/Iban.h"
#include "db/Config.h"
#include "db/Context.h"
#include "db/uDBModule.h"
#include "payments/CharacterConversion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <libxml/globals.h>
#include <libxml/parser.h> // xmlDictCreate
#include <libxml/tree.h>
#include <stdexcept>
#include <unistd.h>

namespace lp {

PaymentFormat paymentFormatFromText(const QString& text) {
    // Only "03" after trimming selects the previous version; empty text, "3" or any other text
    // gives V09.
    return text.trimmed() == QLatin1String("03") ? PaymentFormat::V03 : PaymentFormat::V09;
}

QString paymentFormatText(PaymentFormat f) {
    return f == PaymentFormat::V03 ? QStringLiteral("03") : QStringLiteral("09");
}

QString paymentSchemaFile(PaymentFormat f) {
    return f == PaymentFormat::V03 ? QStringLiteral("pain.001.001.03.ch.02.xsd")
                                   : QStringLiteral("pain.001.001.09.ch.03.xsd");
}

QString paymentNamespace(PaymentFormat f) {
    return f == PaymentFormat::V03
               ? QStringLiteral("http://www.six-interbank-clearing.com/de/pain.001.001.03.ch.02.xsd")
               : QStringLiteral("urn:iso:std:iso:20022:tech:xsd:pain.001.001.09");
}

PaymentFormat configuredPaymentFormat() {
    // Without a configuration the empty text maps to V09.
    return paymentFormatFromText(ctx().config ? ctx().config->value(QStringLiteral("PaymentFormat"))
                                              : QString());
}

PaymentOrderData loadPaymentOrder(int orderId) {
    PaymentOrderData o = DBModule()->readPaymentOrder(orderId);
    // The BIC is compacted here; the other fields stay as read.
    o.bic = bicCompact(o.bic);
    return o;
}

QString paymentMessageId(const PaymentOrderData& order, PaymentFormat format, const QDateTime& now) {
    // For example, order 42 gives "SMG-42" in V03, and in V09 "SMG-42-" followed by the 14 digits
    // of now. Repeated V09 messages of one order therefore get distinct ids down to the second.
    QString id = QStringLiteral("SMG-%1").arg(order.id);
    if (format == PaymentFormat::V09)
        id += QLatin1Char('-') + now.toString(QStringLiteral("yyyyMMddhhmmss"));
    return id;
}

namespace {

// Characters of the previous version's text type (besides letters, digits and blank).
const QString& basicTextCh() {
    static const QString s = QString::fromUtf8(".,;:'+-/()?*[]{}\\`´~!\"#%&<>÷=@_$£"
                                               "àáâäçèéêëìíîïñòóôöùúûüýßÀÁÂÄÇÈÉÊËÌÍÎÏÒÓÔÖÙÚÛÜÑ");
    return s;
}

bool allowedChar(char32_t c, PaymentFormat f) {
    // V03 accepts the blank, ASCII letters and digits, and the listed characters. A code point
    // above 0xFFFF cannot be in that list and is refused.
    if (f == PaymentFormat::V03) {
        if (c == U' ' || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9'))
            return true;
        return c <= 0xFFFF && basicTextCh().contains(QChar(char16_t(c)));
    }
    // Basic Latin, Latin-1 Supplement, Latin Extended-A and a few more, without control and format
    // characters.
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD)
        return false;
    // For example, 'ü' (0xFC) and 'ł' (0x142) pass in V09, while an en dash (0x2013) becomes "."
    // in text().
    return c <= 0x17F || c == 0x20AC || c == 0x218 || c == 0x219 || c == 0x21A || c == 0x21B;
}

// Builds the document tree element by element; every element is in the message's namespace. Each
// element gets the line it has in the written text (one start tag per line, a closing tag of an
// element with elements inside on its own line), so a validation error names the line of the file.
struct Writer {
    xmlDocPtr doc;
    xmlNsPtr ns;
    xmlNodePtr cur;
    PaymentFormat format;
    // May be null; then no notes are kept.
    QStringList* notes;
    int pos = -1;  // position of the transfer being written, -1 in the header; for notes
    long line = 2; // the root's; the declaration is line 1

    QString where() const {
        return pos >= 0 ? QCoreApplication::translate("PaymentMessage", "Pos. %1").arg(pos)
                        : QCoreApplication::translate("PaymentMessage", "Kopf");
    }
    // xmlNode stores its line as unsigned short, so every line from 65535 on reads 65535.
    static unsigned short lineField(long l) { return l < 65535 ? static_cast<unsigned short>(l) : 65535; }
    void start(const char* name) {
        cur = xmlNewChild(cur, ns, BAD_CAST name, nullptr);
        cur->line = lineField(++line);
    }
    void end() {
        // Only an element with element children has its closing tag on a line of its own, so only
        // then does the count advance. A leaf such as MsgId closes on its start line.
        if (xmlFirstElementChild(cur))
            ++line;
        cur = cur->parent;
    }
    void attribute(const char* name, const QString& value) {
        // The value is handed over as UTF-8 and escaped by libxml2 when written.
        xmlNewProp(cur, BAD_CAST name, BAD_CAST value.toUtf8().constData());
    }
    // Text of the current element, taken as it is (no entity references).
    void content(const QString& value) {
        // Empty text adds no node, so raw with an empty value gives an empty element.
        if (!value.isEmpty())
            xmlAddChild(cur, xmlNewDocText(doc, BAD_CAST value.toUtf8().constData()));
    }
    // An element holding value; an empty value gives an empty element.
    void raw(const char* name, const QString& value) {
        start(name);
        content(value);
        end();
    }
    // A text value fitted to the schema: characters outside its set become ".", the length is cut.
    // Empty values are left out (an empty element is never valid).
    void text(const char* name, const QString& value, int maxLen, bool keepEmpty = false) {
        QString out;
        bool cleaned = false;
        bool plain = true;
        // Fast path: a value made only of ASCII letters, digits, blank, '.', '-' and '/' is kept
        // unchanged. The first other character switches to the full check per code point.
        for (QChar ch : value) {
            const char16_t c = ch.unicode();
            if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                  c == u' ' || c == u'.' || c == u'-' || c == u'/')) {
                plain = false;
                break;
            }
        }
        if (plain) {
            out = value;
        } else {
            // toUcs4 joins surrogate pairs, so a character outside the basic plane becomes one "."
            // rather than two.
            for (char32_t c : value.toUcs4()) {
                if (allowedChar(c, format)) {
                    out += QString::fromUcs4(&c, 1);
                } else {
                    out += QLatin1Char('.');
                    cleaned = true;
                }
            }
        }
        // Trimming after cleaning and again after cutting means a cut never leaves a trailing
        // blank. For example, "AB C" with maxLen 3 becomes "AB" with one cut note. maxLen counts
        // UTF-16 units.
        out = out.trimmed();
        bool cut = false;
        if (out.size() > maxLen) {
            out = out.left(maxLen).trimmed();
            cut = true;
        }
        // Notes are added even when the resulting value is empty and is then left out.
        if (notes && cleaned)
            notes->append(QCoreApplication::translate(
                              "PaymentMessage", "Hinweis: %1, %2: nicht erlaubte Zeichen durch \".\" ersetzt")
                              .arg(where(), QString::fromLatin1(name)));
        if (notes && cut)
            notes->append(
                QCoreApplication::translate("PaymentMessage", "Hinweis: %1, %2: auf %3 Zeichen gekürzt")
                    .arg(where(), QString::fromLatin1(name))
                    .arg(maxLen));
        // With keepEmpty the element is written anyway, as an empty element.
        if (out.isEmpty() && !keepEmpty)
            return;
        raw(name, out);
    }
};

QString amountText(const Decimal& d) {
    // Always two decimals, so 1500 becomes "1500.00".
    return d.toFixed(2);
}

QString compact(const QString& s) {
    // Removes blanks only; other separators stay.
    QString r = s;
    r.remove(QLatin1Char(' '));
    return r;
}

} // namespace

void XmlDocDeleter::operator()(xmlDoc* doc) const {
    // Freeing the document also frees its nodes and the dictionary attached below.
    xmlFreeDoc(doc);
}

PaymentDocument buildPaymentDocument(const PaymentOrderData& o, PaymentFormat format, QStringList* notes,
                                     const QDateTime& now) {
    const bool v09 = format == PaymentFormat::V09;
    // Name fields allow 140 characters in V09 and 70 in V03.
    const int nameLen = v09 ? 140 : 70;
    PaymentDocument document(xmlNewDoc(BAD_CAST "1.0"));
    xmlDocPtr doc = document.get();
    // Element names are stored once for the whole document instead of once per element.
    doc->dict = xmlDictCreate();
    xmlNodePtr root = xmlNewDocNode(doc, nullptr, BAD_CAST "Document", nullptr);
    xmlDocSetRootElement(doc, root);
    // Nodes built in memory carry no line of their own, so lines are set to match the formatted
    // output.
    root->line = 2;
    const QByteArray nsText = paymentNamespace(format).toUtf8();
    // schemaLocation pairs the namespace with the schema file name, separated by a blank.
    const QByteArray loc = nsText + ' ' + paymentSchemaFile(format).toUtf8();
    xmlNsPtr ns = xmlNewNs(root, BAD_CAST nsText.constData(), nullptr);
    xmlSetNs(root, ns);
    xmlNsPtr xsi = xmlNewNs(root, BAD_CAST "http://www.w3.org/2001/XMLSchema-instance", BAD_CAST "xsi");
    xmlNewNsProp(root, xsi, BAD_CAST "schemaLocation", BAD_CAST loc.constData());
    // Writer starts at the root with pos -1, so notes raised in the header name "Kopf".
    Writer x{doc, ns, root, format, notes};
    x.start("CstmrCdtTrfInitn");

    // Header values pass the character conversion.
    QStringList head{o.accountHolder, o.debtorName, o.iban, o.bic};
    // The header values are taken from this list after the conversion, by index: 0 holder, 1
    // debtor name, 2 IBAN, 3 BIC.
    TUmwandlung().ZeichenUmwandlung(head);

    x.start("GrpHdr");
    x.raw("MsgId", paymentMessageId(o, format, now));
    x.raw("CreDtTm", o.creDtTm);
    x.raw("NbOfTxs", QString::number(o.count));
    x.raw("CtrlSum", amountText(o.controlSum));
    x.start("InitgPty");
    x.text("Nm", head[0], nameLen);
    x.start("CtctDtls");
    // V09 gives software and version as two Othr entries, each with a channel type; V03 writes
    // them as Nm and Othr text.
    if (v09) {
        x.start("Othr");
        x.raw("ChanlTp", QStringLiteral("NAME"));
        x.text("Id", o.software, 128);
        x.end();
        x.start("Othr");
        x.raw("ChanlTp", QStringLiteral("VRSN"));
        x.text("Id", o.version, 128);
        x.end();
    } else {
        x.text("Nm", o.software, 70);
        x.text("Othr", o.version, 35);
    }
    x.end(); // CtctDtls
    x.end(); // InitgPty
    x.end(); // GrpHdr

    x.start("PmtInf");
    x.raw("PmtInfId", QStringLiteral("PMTINF-%1").arg(o.subId));
    x.raw("PmtMtd", o.paymentMethod);
    // Only "Ja" or "Nein" produce BtchBookg; any other stored value leaves the element out.
    if (o.batchBooking == QLatin1String("Ja"))
        x.raw("BtchBookg", QStringLiteral("true"));
    else if (o.batchBooking == QLatin1String("Nein"))
        x.raw("BtchBookg", QStringLiteral("false"));
    // V09 repeats the count and control sum in the payment block and wraps the execution date in
    // Dt.
    if (v09) {
        x.raw("NbOfTxs", QString::number(o.count));
        x.raw("CtrlSum", amountText(o.controlSum));
        if (!o.categoryPurpose.isEmpty()) {
            x.start("PmtTpInf");
            x.start("CtgyPurp");
            x.raw("Cd", o.categoryPurpose);
            x.end();
            x.end();
        }
        x.start("ReqdExctnDt");
        x.raw("Dt", o.executionDate);
        x.end();
    } else {
        x.raw("ReqdExctnDt", o.executionDate);
    }
    x.start("Dbtr");
    // Debtor and creditor names keep their element even when empty.
    x.text("Nm", head[1], nameLen, true);
    x.end();
    x.start("DbtrAcct");
    x.start("Id");
    x.raw("IBAN", compact(head[2]));
    x.end();
    x.end();
    x.start("DbtrAgt");
    x.start("FinInstnId");
    // The BIC element is named BICFI in V09 and BIC in V03.
    x.raw(v09 ? "BICFI" : "BIC", compact(head[3]));
    x.end();
    x.end();

    // PstlAdr is always written. Each empty part inside it is left out, and the country is cut to
    // 2 characters.
    auto address = [&x](const QString& street, const QString& nr, const QString& plz, const QString& town,
                        const QString& country) {
        x.start("PstlAdr");
        x.text("StrtNm", street, 70);
        x.text("BldgNb", nr, 16);
        x.text("PstCd", plz, 16);
        x.text("TwnNm", town, 35);
        x.text("Ctry", country, 2);
        x.end();
    };

    for (const PaymentTransfer& t : o.transfers) {
        // pos makes every note raised in this transfer name its position.
        x.pos = t.posNr;
        QStringList v{t.cdtrName, t.cdtrStreet,  t.cdtrStreetNr, t.cdtrPostcode,
                      t.cdtrTown, t.cdtrCountry, t.cdtrIban,     t.purpose};
        TUmwandlung().ZeichenUmwandlung(v);
        x.start("CdtTrfTxInf");
        x.start("PmtId");
        // Instruction ids combine the order id with the transfer's detail id; end-to-end ids use
        // the transfer's own number.
        x.raw("InstrId", QStringLiteral("INSTRID-%1-%2").arg(o.id).arg(t.detailId));
        x.raw("EndToEndId", QStringLiteral("ENDTOENDID-%1").arg(t.endToEndId));
        x.end();
        x.start("Amt");
        x.start("InstdAmt");
        // The currency goes into the attribute and the amount into the element's text.
        x.attribute("Ccy", t.currency);
        x.content(amountText(t.amount));
        x.end();
        x.end();
        // No ultimate debtor: that is a party paying on the debtor's behalf, never the payee.
        x.start("Cdtr");
        x.text("Nm", v[0], nameLen, true);
        address(v[1], v[2], v[3], v[4], v[5]);
        x.end();
        x.start("CdtrAcct");
        x.start("Id");
        x.raw("IBAN", compact(v[6]));
        x.end();
        x.end();
        x.start("RmtInf");
        x.text("Ustrd", v[7], 140);
        x.end();
        x.end(); // CdtTrfTxInf
    }
    return document;
}

QByteArray paymentDocumentText(const PaymentDocument& doc, const char* indent) {
    // The indentation is a setting of the running thread that the writer copies.
    const char* previous = xmlTreeIndentString;
    xmlTreeIndentString = indent;
    xmlChar* mem = nullptr;
    int size = 0;
    // Format flag 1 writes one element per line with the set indentation. The previous indentation
    // is restored right after the dump.
    xmlDocDumpFormatMemoryEnc(doc.get(), &mem, &size, "UTF-8", 1);
    xmlTreeIndentString = previous;
    // The buffer belongs to libxml2, so it is copied into the QByteArray before xmlFree.
    QByteArray out(reinterpret_cast<const char*>(mem), size);
    xmlFree(mem);
    return out;
}

QByteArray writePaymentMessage(const PaymentOrderData& o, PaymentFormat format, QStringList* notes,
                               const QDateTime& now) {
    // The document is built and freed within this call; only its text remains.
    return paymentDocumentText(buildPaymentDocument(o, format, notes, now), "\t");
}

} // namespace lp
