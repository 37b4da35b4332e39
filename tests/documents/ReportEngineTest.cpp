// The report engine: templates, layout, pagination, pictures, PDF output and the preview.

#include "ReportPdfTools.h"
#include "TestEnv.h"
#include "core/RecordSet.h"
#include "documents/report/Report.h"
#include "documents/report/ReportPreview.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lp;
using namespace lp::report;
using namespace lp::test;

namespace {

// Lengths are in millimetres: the page-footer text lands past 270 mm, and a picture at x=0 with
// width 60 covers 20..80 mm, the left margin plus its own span. Fields are written as
// [set."field"]. The summary memo stretches while "Nach dem Memo" sits 6 mm below its top. [Page]
// and [TotalPages] fill the page-footer line.
const char* kListTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<report name="Liste" font-size="10">
  <page size="A4" left="20" top="15" right="15" bottom="15"/>
  <band type="title" height="12">
    <text x="0" y="0" width="170" height="8" font-size="14" bold="true">[frxDBDataset1."Titel"]</text>
  </band>
  <band type="page-header" height="8">
    <text x="0" y="0" width="100" height="6">Kopfzeile Liste</text>
    <line x1="0" y1="7" x2="175" y2="7" width="0.3"/>
  </band>
  <band type="header" height="7" dataset="frxDBDataset2" repeat="true">
    <text x="0" y="0" width="60" height="6" bold="true">Position</text>
  </band>
  <band type="data" height="6" dataset="frxDBDataset2">
    <text x="0" y="0" width="60" height="6">[frxDBDataset2."TextLeistung"]</text>
    <text x="80" y="0" width="30" height="6" align="right">[frxDBDataset2."PosRabatt"]</text>
    <text x="120" y="0" width="40" height="6" align="right">[frxDBDataset2."PosSumme"]</text>
  </band>
  <band type="footer" height="8" dataset="frxDBDataset2">
    <text x="0" y="1" width="60" height="6" bold="true">Total</text>
    <text x="120" y="1" width="40" height="6" align="right" frame="top">[frxDBDataset1."BruttoSumme"]</text>
  </band>
  <band type="summary" height="20">
    <text x="0" y="0" width="60" height="5" stretch="true">[frxDBDataset1."FirmenMemoLinks"]</text>
    <text x="0" y="6" width="60" height="5">Nach dem Memo</text>
  </band>
  <band type="page-footer" height="8">
    <text x="0" y="2" width="175" height="5" align="center">Seite [Page] von [TotalPages]</text>
  </band>
</report>
)";

// Two in-memory sets whose reportName values match the names the template uses. kopf takes one
// record and rumpf the item rows. Each field's display format (#,##0.00 or 0.000%) decides how its
// value prints.
struct Sets {
    MemDataset kopf, rumpf;
    Sets() {
        kopf.reportName = QStringLiteral("frxDBDataset1");
        kopf.addField(QStringLiteral("Titel"), FieldType::String, 100);
        kopf.addField(QStringLiteral("BruttoSumme"), FieldType::Decimal, 0, QStringLiteral("#,##0.00"));
        kopf.addField(QStringLiteral("FirmenMemoLinks"), FieldType::Memo, 300);
        kopf.open();
        rumpf.reportName = QStringLiteral("frxDBDataset2");
        rumpf.addField(QStringLiteral("TextLeistung"), FieldType::String, 200);
        rumpf.addField(QStringLiteral("PosRabatt"), FieldType::Decimal, 0, QStringLiteral("0.000%"));
        rumpf.addField(QStringLiteral("PosSumme"), FieldType::Decimal, 0, QStringLiteral("#,##0.00"));
        rumpf.open();
    }
    // Appends exactly one header record. The memo may hold CRLF breaks, which the report must
    // split into separate lines. BruttoSumme is fixed at 1234.5 and prints as 1'234.50.
    void header(const QString& memo) {
        kopf.append();
        kopf.fieldByName(QStringLiteral("Titel")).setValue(QStringLiteral("Testliste"));
        kopf.fieldByName(QStringLiteral("BruttoSumme")).setDecimal(*Decimal::parse(QStringLiteral("1234.5")));
        kopf.fieldByName(QStringLiteral("FirmenMemoLinks")).setValue(memo);
        kopf.post();
    }
    // Odd rows get a rate of 5.3 and even rows leave PosRabatt unset, so they print nothing there.
    // PosSumme is i*1000, so row 2 prints as 2'000.00.
    void rows(int n) {
        for (int i = 1; i <= n; ++i) {
            rumpf.append();
            rumpf.fieldByName(QStringLiteral("TextLeistung")).setValue(QStringLiteral("Zeile %1").arg(i));
            if (i % 2)
                rumpf.fieldByName(QStringLiteral("PosRabatt"))
                    .setDecimal(*Decimal::parse(QStringLiteral("5.3")));
            rumpf.fieldByName(QStringLiteral("PosSumme")).setDecimal(Decimal(i * 1000));
            rumpf.post();
        }
    }
};

// The report keeps pointers to both sets, so s must outlive the returned Report. The name
// "Liste.fr3" is the one that error messages cite.
Report makeReport(Sets& s, const QByteArray& xml = kListTemplate) {
    Report r;
    r.setTemplate(Template::parse(xml, QStringLiteral("Liste.fr3")));
    r.setDataSets({&s.kopf, &s.rumpf});
    return r;
}

} // namespace

// Ninety 6 mm data bands take 540 mm, far more than the 267 mm between the top and bottom margins.
// The list therefore has to break over several pages, and every page must repeat the page header,
// the repeat="true" header and a correct "Seite p von n".
TEST(ReportEngine, PaginatesWithRepeatedHeadersPageNumbersAndDisplayFormats) {
    QTemporaryDir dir;
    Sets s;
    s.header(QStringLiteral("Muster AG\r\nBahnhofstrasse 1\r\n8000 Zürich"));
    s.rows(90);
    Report r = makeReport(s);
    const QString pdf = dir.filePath(QStringLiteral("liste.pdf"));
    QString error;
    ASSERT_TRUE(r.exportPdf(pdf, &error)) << error.toStdString();

    const int pages = pdfPageCount(pdf);
    ASSERT_GE(pages, 2);
    for (int p = 1; p <= pages; ++p) {
        const QString text = pdfPageText(pdf, p);
        EXPECT_TRUE(text.contains(QStringLiteral("Kopfzeile Liste"))) << p;
        EXPECT_TRUE(text.contains(QStringLiteral("Position"))) << "repeated header on page " << p;
        EXPECT_TRUE(text.contains(QStringLiteral("Seite %1 von %2").arg(p).arg(pages))) << p;
    }
    // The title band prints once, on page 1 only.
    EXPECT_EQ(pdfPageText(pdf, 1).count(QStringLiteral("Testliste")), 1);
    EXPECT_FALSE(pdfPageText(pdf, 2).contains(QStringLiteral("Testliste")));

    const QString all = pdfText(pdf);
    // Every row once, in order, with the set's display formats; an unset value prints nothing.
    int last = -1;
    for (int i = 1; i <= 90; ++i) {
        // \b stops "Zeile 1" from matching inside "Zeile 10". Each hit must come after the
        // previous one, which proves the rows keep their order.
        const int at = all.indexOf(QRegularExpression(QStringLiteral("Zeile %1\\b").arg(i)));
        ASSERT_GT(at, last) << i;
        last = at;
    }
    // Row 1 is odd, so its rate prints between the text and the sum. Row 2 has no rate, so only
    // whitespace separates its text from 2'000.00.
    EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("Zeile 1\\s+5\\.300%\\s+1'000\\.00"))));
    EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("Zeile 2\\s+2'000\\.00"))));
    EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("Total\\s+1'234\\.50"))));
    // The multi-line memo pushes nothing over: its lines come before the text placed below it.
    const int memoEnd = all.indexOf(QStringLiteral("8000 Zürich"));
    EXPECT_GT(all.indexOf(QStringLiteral("Bahnhofstrasse 1")), all.indexOf(QStringLiteral("Muster AG")));
    EXPECT_GT(memoEnd, all.indexOf(QStringLiteral("Bahnhofstrasse 1")));
    EXPECT_GT(all.indexOf(QStringLiteral("Nach dem Memo")), memoEnd);

    // mid(2) skips the two header lines of pdffonts. The regex then requires "yes" in the emb
    // column, followed by the sub and uni flags and the object and generation numbers.
    const QString fonts = runTool(QStringLiteral("pdffonts"), {pdf});
    EXPECT_TRUE(fonts.contains(QStringLiteral("DejaVuSans"))) << fonts.toStdString();
    for (const QString& line : fonts.split(QLatin1Char('\n')).mid(2)) {
        if (line.trimmed().isEmpty())
            continue;
        EXPECT_TRUE(line.contains(
            QRegularExpression(QStringLiteral("\\s+yes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$"))))
            << "font not embedded: " << line.toStdString();
    }
}

// A stretch text must wrap inside its 60 mm width, and its band must grow. Everything after it
// (footer, summary text) must move down instead of overlapping.
TEST(ReportEngine, StretchedBandsWrapLinesAndGrow) {
    Sets s;
    const QString longText = QStringLiteral(
        "Dies ist ein langer Informationstext, der nicht auf eine Zeile passt und deshalb umbrochen wird.");
    s.header(QStringLiteral("A\r\nB\r\n\r\nD"));
    s.rows(1);
    // Replaces the only row's text with one too long for a 60 mm line.
    s.rumpf.first();
    s.rumpf.edit();
    s.rumpf.fieldByName(QStringLiteral("TextLeistung")).setValue(longText);
    s.rumpf.post();
    QByteArray xml = kListTemplate;
    // Only the data band's TextLeistung text gains stretch="true"; the rest of the template stays
    // as it is.
    xml.replace(
        R"(<text x="0" y="0" width="60" height="6">[frxDBDataset2."TextLeistung"]</text>)",
        R"(<text x="0" y="0" width="60" height="6" stretch="true">[frxDBDataset2."TextLeistung"]</text>)");
    Report r = makeReport(s, xml);
    // prepare() lays out pages as draw operations without writing a PDF, so positions can be
    // checked directly.
    auto rep = r.prepare();
    ASSERT_EQ(rep->pages.size(), 1u);
    const auto& ops = rep->pages[0].ops;
    // Returns the first op whose first line starts with the given prefix, or nullptr if none does.
    const auto find = [&](const QString& first) -> const DrawOp* {
        for (const DrawOp& op : ops)
            if (!op.lines.isEmpty() && op.lines.first().startsWith(first))
                return &op;
        return nullptr;
    };
    const DrawOp* wrapped = find(QStringLiteral("Dies ist"));
    ASSERT_TRUE(wrapped);
    EXPECT_GE(wrapped->lines.size(), 3);
    // Joining the lines with single spaces gives back the original text, so wrapping breaks only
    // at spaces and loses no words.
    EXPECT_EQ(wrapped->lines.join(QLatin1Char(' ')), longText);
    const DrawOp* total = find(QStringLiteral("Total"));
    ASSERT_TRUE(total);
    EXPECT_GE(total->rect.top(), wrapped->rect.bottom() - 0.01) << "the footer follows the grown data band";
    const DrawOp* memo = find(QStringLiteral("A"));
    ASSERT_TRUE(memo);
    // The blank line from "\r\n\r\n" is kept as an empty entry rather than dropped.
    EXPECT_EQ(memo->lines, (QStringList{"A", "B", "", "D"}));
    const DrawOp* below = find(QStringLiteral("Nach dem Memo"));
    ASSERT_TRUE(below);
    // The 0.01 mm slack absorbs floating-point rounding when one edge should touch the other.
    EXPECT_GE(below->rect.top(), memo->rect.bottom() - 0.01) << "objects below a grown text move down";
    const DrawOp* footer = find(QStringLiteral("Seite"));
    ASSERT_TRUE(footer);
    // The page footer stays anchored at the page bottom. 297 mm − 15 mm margin − 8 mm band + 2 mm
    // offset puts its text near 276 mm, even though the bands above grew.
    EXPECT_GT(footer->rect.top(), 270.0);
}

// rumpf gets no rows here. print-if-empty="false" then drops the header but not the footer. The
// summary's print-if reads an empty memo, so that whole band is left out.
TEST(ReportEngine, HeaderAndFooterOfAnEmptySetCanBeLeftOutAndBandsCanDependOnAValue) {
    Sets s;
    s.header(QString());
    QByteArray xml = kListTemplate;
    xml.replace(R"(<band type="header" height="7" dataset="frxDBDataset2" repeat="true">)",
                R"(<band type="header" height="7" dataset="frxDBDataset2" print-if-empty="false">)");
    xml.replace(R"(<band type="summary" height="20">)",
                R"(<band type="summary" height="20" print-if='[frxDBDataset1."FirmenMemoLinks"]'>)");
    Report r = makeReport(s, xml);
    const QStringList texts = r.prepare()->texts();
    EXPECT_FALSE(texts.contains(QStringLiteral("Position")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Total")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Nach dem Memo")));
}

// Each case gives broken XML, the line where the error must be reported, and a piece of the
// reason. An empty reason always matches, so for the mismatched </txt> tag only the line is
// checked.
TEST(ReportEngine, BadTemplatesNameTheFileAndLine) {
    struct Case {
        const char* xml;
        int line;
        const char* reason;
    };
    const Case cases[] = {
        {"<report>\n<page size=\"A4\"/>\n<band type=\"data\" height=\"5\" dataset=\"x\">\n<text "
         "x=\"1\">a</text>\n"
         "</band>\n</report>",
         4, "fehlt bei <text>"},
        {"<report>\n<band type=\"body\" height=\"5\"/>\n</report>", 2, "unbekannter Bandtyp \"body\""},
        {"<report>\n<band type=\"title\" height=\"5\">\n<text x=\"0\" y=\"0\" width=\"10\" height=\"5\">"
         "[frxDBDataset1.Titel]</text>\n</band>\n</report>",
         3, "ungültiger Ausdruck [frxDBDataset1.Titel]"},
        {"<report>\n<band type=\"title\" height=\"abc\"/>\n</report>", 2, "keine gültige Zahl"},
        {"<report>\n<band type=\"title\" height=\"5\">\n<text x=\"0\" y=\"0\" width=\"1\" "
         "height=\"1\">a</txt>\n"
         "</band></report>",
         3, ""},
        {"<report>\n<page size=\"A4\" colour=\"red\"/>\n</report>", 2, "unbekanntes Attribut \"colour\""},
        {"<report>\n<page size=\"B7\"/>\n</report>", 2, "unbekannte Seitengrösse"},
    };
    for (const Case& c : cases) {
        try {
            Template::parse(c.xml, QStringLiteral("/tmp/x/Vorlage.fr3"));
            ADD_FAILURE() << "accepted: " << c.xml;
        } catch (const TemplateError& e) {
            // The message uses only the file name, "Vorlage.fr3", and never the directory part of
            // the path passed in.
            EXPECT_EQ(e.line, c.line) << e.what();
            EXPECT_TRUE(e.message().startsWith(
                QStringLiteral("Die Druckvorlage \"Vorlage.fr3\" ist fehlerhaft (Zeile %1): ").arg(c.line)))
                << e.what();
            EXPECT_TRUE(e.reason.contains(QString::fromUtf8(c.reason))) << e.what();
        }
    }

    // A missing file fails in load() with its own message, again naming only the file.
    try {
        Template::load(QStringLiteral("/nonexistent/Lohnabrechnung.fr3"));
        ADD_FAILURE() << "missing file accepted";
    } catch (const TemplateError& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("Die Druckvorlage \"Lohnabrechnung.fr3\" kann nicht gelesen werden: "
                                 "die Datei wurde nicht gefunden"));
    }
}

// Each tuple swaps one piece of the template for an unknown field or set, then gives the reason
// expected. The failure must come while preparing, before anything is written. The file planted as
// "alt" must therefore still hold those bytes afterwards.
TEST(ReportEngine, UnknownSetOrFieldFailsPreparingAndLeavesTheOldPdf) {
    QTemporaryDir dir;
    Sets s;
    s.header(QString());
    for (const auto& [from, to, reason] : std::vector<std::tuple<QByteArray, QByteArray, QString>>{
             {R"([frxDBDataset2."PosSumme"])", R"([frxDBDataset2."Unbekannt"])",
              QStringLiteral("unbekanntes Feld \"Unbekannt\" in \"frxDBDataset2\"")},
             {R"(dataset="frxDBDataset2">)", R"(dataset="frxDBDataset5">)",
              QStringLiteral("unbekannte Datenquelle \"frxDBDataset5\"")}}) {
        QByteArray xml = kListTemplate;
        xml.replace(from, to);
        Report r = makeReport(s, xml);
        const QString pdf = dir.filePath(QStringLiteral("x.pdf"));
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("alt");
        old.close();
        QString error;
        EXPECT_FALSE(r.exportPdf(pdf, &error));
        EXPECT_TRUE(error.contains(reason)) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("Liste.fr3"))) << error.toStdString();
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("alt")) << "the older copy stays untouched";
        old.close();
    }
}

// Two failing targets are tried: a missing parent folder, and a plain file standing where the
// folder should be. In the second case the message must name the full target path.
TEST(ReportEngine, UnwritableTargetIsReported) {
    QTemporaryDir dir;
    Sets s;
    s.header(QString());
    Report r = makeReport(s);
    QString error;
    EXPECT_FALSE(r.exportPdf(dir.filePath(QStringLiteral("fehlt/x.pdf")), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Die PDF-Datei"))) << error.toStdString();
    // A file where the folder should be.
    QFile plain(dir.filePath(QStringLiteral("datei")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    error.clear();
    EXPECT_FALSE(r.exportPdf(dir.filePath(QStringLiteral("datei/x.pdf")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("datei/x.pdf"))) << error.toStdString();
}

// The template names a picture. findPicture returns nullptr for any other name, and the returned
// Picture belongs to the report, so each load changes what the next export draws.
TEST(ReportEngine, NamedPicturesJpegAndSvg) {
    QTemporaryDir dir;
    Sets s;
    s.header(QString());
    const QByteArray xml = R"(<report><page size="A4"/>
      <band type="title" height="40"><picture name="LohnPicture" x="0" y="0" width="60" height="30"/>
      <text x="70" y="0" width="50" height="6">Mit Bild</text></band></report>)";
    Report r;
    r.setTemplate(Template::parse(xml, QStringLiteral("Bild.fr3")));
    // Only kopf is needed, because this template has a title band but no data band.
    r.setDataSets({&s.kopf});
    EXPECT_EQ(r.findPicture(QStringLiteral("AnderesBild")), nullptr);
    Picture* pic = r.findPicture(QStringLiteral("LohnPicture"));
    ASSERT_NE(pic, nullptr);

    const QString prog = QStringLiteral(LP_PROGRAM_DIR) + QLatin1Char('/');
    // Renders the PDF at 30 dpi; with -singlefile pdftoppm writes pdf + ".png". The pixel window
    // follows from mm × 30 / 25.4: 20 mm is 23.6 px, giving a start at 24, and 80 mm is 94.5 px,
    // giving an end at 94. Likewise 15 mm gives 17.7 px and 45 mm gives 53.1 px, so rows 18..52. A
    // pixel counts as dark when its gray value is below 200.
    const auto blackPixels = [&](const QString& pdf) {
        runTool(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"),
                 QStringLiteral("-singlefile"), pdf, pdf});
        const QImage img(pdf + QStringLiteral(".png"));
        int n = 0;
        // the picture area only: 20..80 mm x 15..45 mm at 30 dpi
        for (int y = 18; y < 53; ++y)
            for (int x = 24; x < 94; ++x)
                if (qGray(img.pixel(x, y)) < 200)
                    ++n;
        return n;
    };
    ASSERT_TRUE(pic->loadFromFile(prog + QStringLiteral("Logo.jpg")));
    ASSERT_TRUE(r.exportPdf(dir.filePath(QStringLiteral("jpg.pdf"))));
    EXPECT_TRUE(runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), dir.filePath("jpg.pdf")})
                    .contains(QStringLiteral("image")));
    EXPECT_GT(blackPixels(dir.filePath(QStringLiteral("jpg.pdf"))), 20);

    ASSERT_TRUE(pic->loadFromFile(prog + QStringLiteral("Logo.svg")));
    ASSERT_TRUE(r.exportPdf(dir.filePath(QStringLiteral("svg.pdf"))));
    EXPECT_GT(blackPixels(dir.filePath(QStringLiteral("svg.pdf"))), 20);

    QFile bad(dir.filePath(QStringLiteral("kaputt.jpg")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("keine Grafik");
    bad.close();
    // A file that is not an image makes loading fail and leaves the picture empty. The export
    // still succeeds, and the picture area stays blank.
    EXPECT_FALSE(pic->loadFromFile(bad.fileName()));
    EXPECT_TRUE(pic->isEmpty());
    ASSERT_TRUE(r.exportPdf(dir.filePath(QStringLiteral("leer.pdf"))));
    EXPECT_EQ(blackPixels(dir.filePath(QStringLiteral("leer.pdf"))), 0);
}

// saveFiles supplies the path the save dialog returns. modalScripts runs when the preview dialog
// opens. The script finds the PDF action by object name and triggers it, and onPreview and
// onClosePreview must fire around the shown dialog in that order.
TEST(ReportEngine, PreviewRunsHooksAndExportsPdf) {
    test::TestEnv env(false);
    Sets s;
    s.header(QStringLiteral("Muster AG"));
    s.rows(3);
    Report r = makeReport(s);
    QStringList calls;
    r.onPreview = [&] { calls << QStringLiteral("preview"); };
    r.onClosePreview = [&] { calls << QStringLiteral("close"); };
    const QString pdf = env.dataRoot() + QStringLiteral("export.pdf");
    env.dialogs().saveFiles.push_back(pdf);
    env.dialogs().modalScripts.push_back([&](QDialog* d) {
        calls << QStringLiteral("shown");
        auto* preview = qobject_cast<ReportPreviewDialog*>(d);
        EXPECT_NE(preview, nullptr);
        if (preview) {
            auto* action = preview->findChild<QAction*>(QStringLiteral("PdfExportAction"));
            EXPECT_NE(action, nullptr);
            if (action)
                action->trigger();
        }
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(r.showPreview());
    EXPECT_EQ(calls, (QStringList{"preview", "shown", "close"}));
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Zeile 3")));

    // A template error shows the message and no preview.
    r.setTemplate(Template::parse(QByteArray(kListTemplate).replace("\"PosSumme\"", "\"Nix\""),
                                  QStringLiteral("Liste.fr3")));
    calls.clear();
    EXPECT_FALSE(r.showPreview());
    EXPECT_TRUE(env.dialogs().last().contains(QStringLiteral("unbekanntes Feld \"Nix\"")));
    EXPECT_EQ(calls, (QStringList{"preview"}));
}
