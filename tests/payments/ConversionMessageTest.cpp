// Character conversion, the payment message of both versions and its schema validation.

#include "payments/CharacterConversion.h"
#include "payments/PaymentMessage.h"
#include "payments/XmlValidate.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace lp;

namespace {

// Joins the compile-time source folder with the resources folder, so the tests find the schemas
// wherever the build folder lies.
QString resource(const QString& name) {
    return QStringLiteral(LP_SOURCE_DIR "/resources/") + name;
}

// Resolves the schema that paymentSchemaFile names for a format inside that resources folder, so
// each format is validated against its own schema.
QString schemaOf(PaymentFormat f) {
    return resource(paymentSchemaFile(f));
}

// Every call returns a new order with two transfers, so a test can change its copy without
// touching other cases.
PaymentOrderData sampleOrder() {
    PaymentOrderData o;
    o.id = 17;
    o.subId = 17;
    o.creDtTm = QStringLiteral("2026-11-20T09:30:00");
    o.count = 2;
    // The control sum is the two amounts added: 5940.99 + 5016.46 = 10957.45. The dereference
    // assumes that parse succeeds for these literals.
    o.controlSum = *Decimal::parse(QStringLiteral("10957.45"));
    o.accountHolder = QStringLiteral("Muster & Co AG");
    o.software = QStringLiteral("TAVO-LOHN");
    o.version = QStringLiteral("260.5000");
    o.paymentMethod = QStringLiteral("TRF");
    o.batchBooking = QStringLiteral("Ja");
    o.categoryPurpose = QStringLiteral("SALA");
    o.executionDate = QStringLiteral("2026-11-25");
    o.debtorName = QStringLiteral("Muster & Co AG");
    o.iban = QStringLiteral("CH9300762011623852957");
    o.bic = QStringLiteral("UBSWCHZH80A");
    PaymentTransfer a;
    // The position, detail and end-to-end numbers of transfer a are all 1. Transfer b gets 3, so
    // an id ending in 3 shows that it comes from these fields and not from the place in the list.
    a.posNr = a.detailId = a.endToEndId = 1;
    a.currency = QStringLiteral("CHF");
    a.amount = *Decimal::parse(QStringLiteral("5940.99"));
    // Each cdtr field and its ud counterpart get the same value.
    a.cdtrName = a.udName = QStringLiteral("Anna Muster");
    a.cdtrStreet = a.udStreet = QStringLiteral("Rue du Lac");
    a.cdtrStreetNr = a.udStreetNr = QStringLiteral("12");
    a.cdtrPostcode = a.udPostcode = QStringLiteral("2501");
    a.cdtrTown = a.udTown = QStringLiteral("Biel/Bienne");
    a.cdtrCountry = a.udCountry = QStringLiteral("CH");
    a.cdtrIban = QStringLiteral("CH5604835012345678009");
    a.purpose = QStringLiteral("Lohn/Gehalt");
    // b starts as a full copy of a and then overrides only its numbers, amount, name and town.
    PaymentTransfer b = a;
    b.posNr = b.detailId = b.endToEndId = 3;
    b.amount = *Decimal::parse(QStringLiteral("5016.46"));
    // The name holds &, <, >, double quotes and umlauts. IdentifiersAndConvertedValues expects
    // them as "+", dots and unchanged umlauts.
    b.cdtrName = b.udName = QStringLiteral("Jörg Müller & Söhne <Bau> \"Zürich\"");
    // An upper-case Ü converts to "Ue", which gives the "UeSSLINGEN" that is checked further down.
    b.cdtrTown = b.udTown = QStringLiteral("ÜSSLINGEN");
    o.transfers = {a, b};
    return o;
}

// The writers take this fixed clock, so the time stamp in the V09 message id is always the same 14
// digits.
const QDateTime kNow(QDate(2026, 11, 20), QTime(9, 30, 5));

QString element(const QByteArray& xml, const QString& name, int nth = 0) {
    // The optional group allows attributes only after a space, so "<Nm>" and "<Nm a=\"1\">" match
    // and "<NmX>" does not.
    const QRegularExpression re(QStringLiteral("<%1(?: [^>]*)?>([^<]*)</%1>").arg(name));
    auto it = re.globalMatch(QString::fromUtf8(xml));
    for (int i = 0; it.hasNext(); ++i) {
        const auto m = it.next();
        if (i == nth)
            return m.captured(1);
    }
    // The capture can never contain '<', so this marker is never real element text and a missing
    // element never equals an expected value.
    return QStringLiteral("<none>");
}

} // namespace

// Each case gives the input and the expected output of the static convert. The last case lists
// characters that must pass through unchanged.
TEST(Conversion, ReplacementTableAndUntouchedCharacters) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"Müller & Söhne", "Müller + Söhne"},
        {"ÜBERSTORF", "UeBERSTORF"},
        {"a_b@c", "a.b.c"},
        {"!\"#%*;<>÷=@_$£[]{}\\`´~", "......................"},
        {"àáâçèéêëìíîïñòóôùúû", "aaaceeeeiiiinooouuu"},
        {"ý ß ÀÁÂÇÈÉÊËÌÍÎÏÒÓÔÙÚÛÑ", "Y ss AAACEEEEIIIIOOOUUUN"},
        {"äöüÄÖ',-/()+:?Ý09azAZ", "äöüÄÖ',-/()+:?Ý09azAZ"},
    };
    // The input is streamed after a failure, so a failing case names itself.
    for (const Case& c : cases)
        EXPECT_EQ(TUmwandlung::convert(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

// ZeichenUmwandlung changes the list in place, and its return is expected to be empty here. Both
// "\n" and "\r\n" become a single blank, and the third value keeps its place.
TEST(Conversion, LineBreakInsideAValueKeepsTheOtherValuesInPlace) {
    QStringList values{QStringLiteral("Anna\nMuster"), QStringLiteral("Weg\r\n1"), QStringLiteral("Bern")};
    EXPECT_TRUE(TUmwandlung().ZeichenUmwandlung(values).isEmpty());
    EXPECT_EQ(values,
              (QStringList{QStringLiteral("Anna Muster"), QStringLiteral("Weg 1"), QStringLiteral("Bern")}));
}

// The notes that the writer collects must stay empty for clean input in both formats.
TEST(PaymentMessage, BothVersionsValidateAgainstTheShippedSchemas) {
    for (PaymentFormat f : {PaymentFormat::V09, PaymentFormat::V03}) {
        QStringList notes;
        const QByteArray xml = writePaymentMessage(sampleOrder(), f, &notes, kNow);
        const XmlValidation v = ValidateXMLDoc(xml, schemaOf(f));
        EXPECT_TRUE(v.ok) << paymentFormatText(f).toStdString() << ": " << v.message().toStdString() << "\n"
                          << xml.constData();
        EXPECT_TRUE(notes.isEmpty()) << notes.join(QLatin1Char('\n')).toStdString();
    }
}

// The file is checked in memory and written from the same document: it has to be exactly the text
// that parsing the written message back and writing it out again gives, and the check has to give
// the same answer, error code, reason and line included.
TEST(PaymentMessage, DocumentCheckedInMemoryEqualsItsTextParsedBack) {
    // Quotes, angle brackets, ampersand, apostrophe and accents test escaping. The CR LF and tab
    // in the street test whitespace through the round trip. The cleared street number tests an
    // element that is left out.
    PaymentOrderData odd = sampleOrder();
    odd.transfers[0].cdtrName = QStringLiteral("Anna \"Ann\" <Muster> & Co's \u00E9t\u00E9");
    odd.transfers[0].cdtrStreet = QStringLiteral("Weg\r\n1\t2");
    odd.transfers[1].cdtrStreetNr.clear();
    // Each of the failing orders breaks exactly one schema rule: an empty name, a date that is not
    // in ISO form, or an empty IBAN.
    PaymentOrderData noName = sampleOrder();
    noName.transfers[1].cdtrName.clear(); // kept as an empty element
    PaymentOrderData badDate = sampleOrder();
    badDate.executionDate = QStringLiteral("25.11.2026");
    PaymentOrderData noIban = sampleOrder();
    noIban.transfers[0].cdtrIban.clear();
    struct Case {
        const char* name;
        PaymentOrderData order;
        bool valid;
    };
    // valid is what the in-memory check must give; the text-based check must agree with it in
    // every case.
    const Case cases[] = {{"sample", sampleOrder(), true},
                          {"odd characters", odd, true},
                          {"empty name", noName, false},
                          {"date in the wrong form", badDate, false},
                          {"empty IBAN", noIban, false}};
    for (PaymentFormat f : {PaymentFormat::V09, PaymentFormat::V03}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + paymentFormatText(f).toStdString());
            // With a null notes pointer, no notes are collected.
            const PaymentDocument doc = buildPaymentDocument(c.order, f, nullptr, kNow);
            // As "Transfer.txt" is written: byte-order mark and CR LF.
            QByteArray text = paymentDocumentText(doc, "\t");
            // Every LF in the written text becomes CR LF, the way the file on disk has them.
            text.replace('\n', "\r\n");
            text.prepend("\xEF\xBB\xBF");
            QByteArray reparsed;
            bool parsed = false;
            // Parses the file text, writes it back into reparsed and validates it. parsed reports
            // separately whether parsing worked at all.
            const XmlValidation before = reserializeAndValidate(text, &reparsed, schemaOf(f), &parsed);
            // Without a parse, reparsed is empty, so the case stops here.
            ASSERT_TRUE(parsed) << before.message().toStdString();
            // The expected text uses a two-space indent although the file used tabs, so the
            // reparse must give exactly this form.
            EXPECT_EQ(paymentDocumentText(doc, "  "), reparsed);
            // Validates the built tree directly, without any text in between.
            const XmlValidation now = validateDocument(doc.get(), schemaOf(f));
            EXPECT_EQ(now.ok, c.valid) << now.message().toStdString();
            EXPECT_EQ(now.ok, before.ok);
            EXPECT_EQ(now.code, before.code);
            EXPECT_EQ(now.reason, before.reason);
            if (!c.valid) {
                // Because the reasons are compared above, both paths must put the same line
                // position first, as "Zeile ...".
                EXPECT_TRUE(now.reason.startsWith(QStringLiteral("Zeile "))) << now.reason.toStdString();
            }
        }
    }
}

TEST(PaymentMessage, IdentifiersAndConvertedValues) {
    const QByteArray v03 = writePaymentMessage(sampleOrder(), PaymentFormat::V03, nullptr, kNow);
    // In V03 the message id and the payment information id are built from order id 17 alone,
    // without a time stamp.
    EXPECT_EQ(element(v03, QStringLiteral("MsgId")), QStringLiteral("SMG-17"));
    EXPECT_EQ(element(v03, QStringLiteral("PmtInfId")), QStringLiteral("PMTINF-17"));
    // Index 1 is the second transfer. Its instruction id joins order id 17 with detail id 3, and
    // its end-to-end id uses only 3.
    EXPECT_EQ(element(v03, QStringLiteral("InstrId"), 1), QStringLiteral("INSTRID-17-3"));
    EXPECT_EQ(element(v03, QStringLiteral("EndToEndId"), 1), QStringLiteral("ENDTOENDID-3"));
    EXPECT_EQ(element(v03, QStringLiteral("ReqdExctnDt")), QStringLiteral("2026-11-25"));
    EXPECT_EQ(element(v03, QStringLiteral("BIC")), QStringLiteral("UBSWCHZH80A"));
    EXPECT_EQ(element(v03, QStringLiteral("CtrlSum")), QStringLiteral("10957.45"));
    EXPECT_TRUE(v03.contains("<InstdAmt Ccy=\"CHF\">5016.46</InstdAmt>"));
    // Creditor values are converted; the payee is never named as ultimate debtor.
    EXPECT_EQ(element(v03, QStringLiteral("Nm"), 2), QStringLiteral("Muster + Co AG")); // Dbtr
    // The converted name of transfer b: & becomes +, < > and quotes become dots, and the umlauts
    // stay.
    EXPECT_TRUE(v03.contains("<Nm>Jörg Müller + Söhne .Bau. .Zürich.</Nm>"));
    EXPECT_FALSE(v03.contains("UltmtDbtr")) << v03.constData();
    EXPECT_TRUE(v03.contains("<TwnNm>UeSSLINGEN</TwnNm>"));
    // V03 carries the software name in Nm and its version in Othr.
    EXPECT_TRUE(v03.contains("<Nm>TAVO-LOHN</Nm>") && v03.contains("<Othr>260.5000</Othr>"));
    EXPECT_TRUE(v03.contains("xmlns=\"http://www.six-interbank-clearing.com/de/pain.001.001.03.ch.02.xsd\""));

    const QByteArray v09 = writePaymentMessage(sampleOrder(), PaymentFormat::V09, nullptr, kNow);
    // V09 adds the 14-digit stamp taken from kNow to the message id, which V03 leaves off.
    EXPECT_EQ(element(v09, QStringLiteral("MsgId")), QStringLiteral("SMG-17-20261120093005"));
    // V09 wraps the execution date in Dt and names the bank code BICFI instead of BIC.
    EXPECT_EQ(element(v09, QStringLiteral("Dt")), QStringLiteral("2026-11-25"));
    EXPECT_EQ(element(v09, QStringLiteral("BICFI")), QStringLiteral("UBSWCHZH80A"));
    EXPECT_EQ(element(v09, QStringLiteral("Cd")), QStringLiteral("SALA"));
    EXPECT_TRUE(v09.contains("<ChanlTp>NAME</ChanlTp>") && v09.contains("<ChanlTp>VRSN</ChanlTp>"));
    EXPECT_TRUE(v09.contains("xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.001.001.09\""));
    EXPECT_FALSE(v09.contains("UltmtDbtr"));
}

// "Ja" gives true, "Nein" gives false, and an empty value leaves the element out. Each variant
// must still pass validation.
TEST(PaymentMessage, BatchBookingFollowsTheOrder) {
    struct Case {
        const char* value;
        const char* line;
    } cases[] = {
        {"Ja", "<BtchBookg>true</BtchBookg>"}, {"Nein", "<BtchBookg>false</BtchBookg>"}, {"", nullptr}};
    for (const Case& c : cases) {
        PaymentOrderData o = sampleOrder();
        o.batchBooking = QString::fromLatin1(c.value);
        for (PaymentFormat f : {PaymentFormat::V09, PaymentFormat::V03}) {
            const QByteArray xml = writePaymentMessage(o, f, nullptr, kNow);
            if (c.line)
                EXPECT_TRUE(xml.contains(c.line)) << c.value;
            else
                EXPECT_FALSE(xml.contains("BtchBookg"));
            EXPECT_TRUE(ValidateXMLDoc(xml, schemaOf(f)).ok) << c.value;
        }
    }
}

// The values include non-Latin letters, an emoji, an overlong name, markup and a newline in the
// street, a long town name and a control character in the holder. The file must still validate,
// and the shortening is reported as a note.
TEST(PaymentMessage, HostileValuesStillGiveAValidFileWithNotes) {
    PaymentOrderData o = sampleOrder();
    PaymentTransfer& t = o.transfers[1];
    // The 200 letters after the prefix exceed the name limit of either format, so a shortening
    // note must appear.
    const QString longName = QString(200, QLatin1Char('A'));
    t.cdtrName = t.udName = QStringLiteral("Ærøskøbing 😀 ") + longName;
    t.cdtrStreet = t.udStreet = QStringLiteral("Straße <1> & \"2\"\n3");
    t.cdtrTown = t.udTown = QString(60, QChar(0x00C5));
    t.cdtrStreetNr = t.udStreetNr = QString();
    o.accountHolder = QStringLiteral("Firma\u0007 mit Steuerzeichen");
    for (PaymentFormat f : {PaymentFormat::V09, PaymentFormat::V03}) {
        QStringList notes;
        const QByteArray xml = writePaymentMessage(o, f, &notes, kNow);
        const XmlValidation v = ValidateXMLDoc(xml, schemaOf(f));
        EXPECT_TRUE(v.ok) << v.message().toStdString() << "\n" << xml.constData();
        // The limit is 140 characters in V09 and 70 in V03. Position 3 is the posNr of transfer b.
        EXPECT_TRUE(notes.join(QLatin1Char('\n'))
                        .contains(QStringLiteral("Pos. 3, Nm: auf %1 Zeichen gekürzt")
                                      .arg(f == PaymentFormat::V09 ? 140 : 70)))
            << notes.join(QLatin1Char('\n')).toStdString();
        // An empty street number must leave BldgNb out rather than write it empty.
        EXPECT_FALSE(xml.contains("<BldgNb></BldgNb>"));
    }
}

// Every .xml file in the three folders is validated. In the valid set each must pass; in the
// invalid sets each must fail with a non-zero code.
TEST(Validation, ShippedSamplesPassOrFailAsPublished) {
    const QString data = QStringLiteral(LP_SOURCE_DIR "/tests/payments/data/");
    struct Set {
        QString folder;
        PaymentFormat format;
        bool valid;
    } sets[] = {{data + QStringLiteral("09ch03/valid"), PaymentFormat::V09, true},
                {data + QStringLiteral("09ch03/invalid"), PaymentFormat::V09, false},
                {data + QStringLiteral("invalid"), PaymentFormat::V03, false}};
    int checked = 0;
    for (const Set& s : sets) {
        for (const QString& f : QDir(s.folder).entryList({QStringLiteral("*.xml")})) {
            const XmlValidation v = ValidateXMLFile(s.folder + QLatin1Char('/') + f, schemaOf(s.format));
            EXPECT_EQ(v.ok, s.valid) << f.toStdString() << " " << v.message().toStdString();
            if (!s.valid) {
                EXPECT_NE(v.code, 0) << f.toStdString();
            }
            ++checked;
        }
    }
    // If a folder were missing or empty, the loop would pass without checking anything, so a
    // minimum count is required.
    EXPECT_GT(checked, 10);
    // One more reference sample outside the folders must pass V03.
    EXPECT_TRUE(ValidateXMLFile(data + QStringLiteral("dvbern-pain001TestReference.xml"),
                                schemaOf(PaymentFormat::V03))
                    .ok);
}

// The unescaped & makes the text malformed, so the parser fails before any schema rule is applied.
TEST(Validation, BrokenXmlReportsTheParserError) {
    const XmlValidation v =
        ValidateXMLDoc("<Document><Nm>A & B</Nm></Document>", schemaOf(PaymentFormat::V03));
    EXPECT_FALSE(v.ok);
    EXPECT_NE(v.code, 0);
    EXPECT_FALSE(v.reason.isEmpty());
    // message() puts a fixed prefix before the code and reason.
    EXPECT_TRUE(v.message().startsWith(QStringLiteral("Validate XML Error (")));
}
