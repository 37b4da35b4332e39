/*
 * Manages the company logo used on payslips, plus the print buttons for them. A JPEG and an SVG
 * logo are previewed from Logo.jpg and Logo.svg in the data folder. The first line of Image.txt
 * there holds the active choice: "1" for JPEG, "2" for vector. That choice is mirrored into
 * ctx().state->imageChoice. Browsing loads a picture into a preview and marks it unsaved. Saving
 * writes it to the data folder, and cancelling reloads the file from disk. Activating is refused
 * while the picture is unsaved, and otherwise rewrites Image.txt. The checkbox stores
 * "Wahr"/"Falsch" in STDZULAGEN of the salary basis set and posts the change on focus loss. Both
 * print buttons end in printPayslipWithPreview.
 */
#include "documents/uDruckPanel.h"

#include "app/WindowChange.h"
#include "core/Language.h"
#include "core/PrivateFile.h"
#include "db/Context.h"
#include "db/DocumentQueries.h"
#include "db/uDBModule.h"
#include "documents/PreviewCsv.h"
#include "documents/PrintModule.h"
#include "documents/ReportCsv.h"
#include "payroll/uLohnDetailForm.h"
#include "widgets/DataWidgets.h"
#include "widgets/Dialogs.h"
#include "widgets/FormKit.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QVBoxLayout>
#include <utility>

namespace lp {

namespace {

// Shown when a logo is activated while its preview differs from the saved file.
constexpr Translatable kJpgNichtGespeichert{
    "TZuschlagPrtPanel",
    QT_TRANSLATE_NOOP("TZuschlagPrtPanel",
                      "Die JPEG-Grafikdatei (*.jpeg) ist nicht gespeichert, Speichern oder Abbrechen!")};
constexpr Translatable kSvgNichtGespeichert{
    "TZuschlagPrtPanel",
    QT_TRANSLATE_NOOP(
        "TZuschlagPrtPanel",
        "Die Scalable Vector Graphics (*.svg) ist nicht gespeichert, Speichern oder Abbrechen!")};

// File names are appended to this path with no separator in between, so the folder string is
// expected to end with one.
QString dataFolder() {
    return DBModule()->Stammverzeichnis;
}

QString programFolder() {
    return DBModule()->FVerzeichnis;
}

// An unreadable or missing file yields an empty array, which the preview methods treat as no
// picture.
QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool writeFile(const QString& path, const QByteArray& data) {
    return writePrivateFile(path, data);
}

// Removes '\r' so CRLF files read like LF files, and drops the one empty line left by a final
// newline. For example, "1\r\n" gives ["1"], and an empty file gives an empty list.
QStringList readLines(const QString& path) {
    QStringList lines = QString::fromUtf8(readFile(path)).split(QLatin1Char('\n'));
    for (QString& l : lines)
        l.remove(QLatin1Char('\r'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QPlainTextEdit* notice(const char* name, QWidget* parent) {
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(QLatin1String(name));
    m->setReadOnly(true);
    return m;
}

} // namespace

TZuschlagPrtPanel::TZuschlagPrtPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ZuschlagPrtPanel"));
    auto* root = new QVBoxLayout(this);

    // Active logo and the two logo columns
    auto* logo = new QGroupBox(tr("Aktives Formular-Logo"), this);
    logo->setObjectName(QStringLiteral("gbAktivLogo"));
    auto* ll = new QVBoxLayout(logo);
    pAktivLogo = new QLabel(tr("Nicht aktiviert!"), logo);
    pAktivLogo->setObjectName(QStringLiteral("pAktivLogo"));
    pAktivLogo->setFrameShape(QFrame::Panel);
    pAktivLogo->setFrameShadow(QFrame::Sunken);
    pAktivLogo->setAlignment(Qt::AlignCenter);
    ll->addWidget(pAktivLogo);
    auto* cols = new QHBoxLayout;
    ll->addLayout(cols);

    auto* jpg = new QGroupBox(tr("Jpg Grafik"), logo);
    jpg->setObjectName(QStringLiteral("gbJpg"));
    auto* jl = new QVBoxLayout(jpg);
    LogoImage1 = new QLabel(jpg);
    LogoImage1->setObjectName(QStringLiteral("LogoImage1"));
    LogoImage1->setFixedSize(240, 80);
    LogoImage1->setAlignment(Qt::AlignCenter);
    LogoImage1->setFrameShape(QFrame::Box);
    jl->addWidget(LogoImage1, 0, Qt::AlignHCenter);
    auto* jb = new QHBoxLayout;
    JpgDurchsuchenBitBtn = makeButton(QStringLiteral("JpgDurchsuchenBitBtn"), tr("Durchsuchen"), jpg);
    JpgSpeichernBitBtn = makeButton(QStringLiteral("JpgSpeichernBitBtn"), tr("Speichern"), jpg);
    JpgAktivierenBitBtn = makeButton(QStringLiteral("JpgAktivierenBitBtn"), tr("Aktivieren"), jpg);
    JpgAbbrechenBitBtn = makeButton(QStringLiteral("JpgAbbrechenBitBtn"), tr("Abbrechen"), jpg);
    KeinBildBitBtn = makeButton(QStringLiteral("KeinBildBitBtn"), tr("Kein Bild"), jpg);
    for (QPushButton* b :
         {JpgDurchsuchenBitBtn, JpgSpeichernBitBtn, JpgAktivierenBitBtn, JpgAbbrechenBitBtn, KeinBildBitBtn})
        jb->addWidget(b);
    jl->addLayout(jb);
    cols->addWidget(jpg);

    auto* svg = new QGroupBox(tr("Vektor Grafik"), logo);
    svg->setObjectName(QStringLiteral("gbSvg"));
    auto* sl = new QVBoxLayout(svg);
    SVGImage1 = new QSvgWidget(svg);
    SVGImage1->setObjectName(QStringLiteral("SVGImage1"));
    SVGImage1->setFixedSize(240, 80);
    sl->addWidget(SVGImage1, 0, Qt::AlignHCenter);
    auto* sb = new QHBoxLayout;
    SvgDurchsuchenBitBtn = makeButton(QStringLiteral("SvgDurchsuchenBitBtn"), tr("Durchsuchen"), svg);
    SvgSpeichernBitBtn = makeButton(QStringLiteral("SvgSpeichernBitBtn"), tr("Speichern"), svg);
    SvgAktivierenBitBtn = makeButton(QStringLiteral("SvgAktivierenBitBtn"), tr("Aktivieren"), svg);
    SvgAbbrechenBitBtn = makeButton(QStringLiteral("SvgAbbrechenBitBtn"), tr("Abbrechen"), svg);
    for (QPushButton* b : {SvgDurchsuchenBitBtn, SvgSpeichernBitBtn, SvgAktivierenBitBtn, SvgAbbrechenBitBtn})
        sb->addWidget(b);
    sl->addLayout(sb);
    cols->addWidget(svg);
    root->addWidget(logo);

    Memo2 = notice("Memo2", this);
    Memo2->setPlainText(QStringList{
        tr("Bei der Lohnabrechnung ''Mit Logo Drucken'' stehen Ihnen 3 Varianten zur Verfügung:"), QString(),
        tr("1. Variante = Firmenanschrift und Logo als gespeicherte Bilddatei JPEG."),
        tr("2. Variante = Firmenanschrift und Logo als gespeicherte Bilddatei Vektor Grafik (svg)."),
        tr("3. Variante = Kein Bild."), QString(),
        tr("In Logo bearbeiten aktivieren Sie die gewünschte Variante.")}
                            .join(QLatin1Char('\n')));
    Memo2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Sized to hold the eight notice lines, plus 12 pixels for the frame.
    Memo2->setFixedHeight(Memo2->fontMetrics().lineSpacing() * 8 + 12);
    root->addWidget(Memo2);

    // Supplements switch, PDF notice and the print buttons
    DBCheckBox1 = new DBCheckBox(tr("Zuschläge beim Drucken anzeigen"), this);
    DBCheckBox1->setObjectName(QStringLiteral("DBCheckBox1"));
    DBCheckBox1->valueChecked = QStringLiteral("Wahr");
    DBCheckBox1->valueUnchecked = QStringLiteral("Falsch");
    // Without a DB module the box stays unbound and FormCreate is skipped, so the panel can be
    // built with no data at all.
    if (DBModule())
        DBCheckBox1->setDataField(DBModule()->FDLohnBasisQuery, QStringLiteral("STDZULAGEN"));
    // Lets eventFilter catch the box losing focus, which triggers posting the change.
    DBCheckBox1->installEventFilter(this);
    root->addWidget(DBCheckBox1);

    PDFMemo = notice("PDFMemo", this);
    PDFMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    PDFMemo->setFixedHeight(PDFMemo->fontMetrics().lineSpacing() * 3 + 12);
    root->addWidget(PDFMemo);

    auto* pb = new QHBoxLayout;
    StandardBitBtn = makeButton(QStringLiteral("StandardBitBtn"), tr("Als Standard Drucken"), this);
    LogoPrtBitBtn = makeButton(QStringLiteral("LogoPrtBitBtn"), tr("Mit Logo Drucken"), this);
    pb->addWidget(StandardBitBtn);
    pb->addWidget(LogoPrtBitBtn);
    pb->addStretch();
    root->addLayout(pb);
    root->addStretch();

    connect(JpgDurchsuchenBitBtn, &QPushButton::clicked, this,
            guarded([this] { JpgDurchsuchenBitBtnClick(); }));
    connect(JpgSpeichernBitBtn, &QPushButton::clicked, this, guarded([this] { JpgSpeichernBitBtnClick(); }));
    connect(JpgAktivierenBitBtn, &QPushButton::clicked, this,
            guarded([this] { JpgAktivierenBitBtnClick(); }));
    connect(JpgAbbrechenBitBtn, &QPushButton::clicked, this, guarded([this] { JpgAbbrechenBitBtnClick(); }));
    connect(KeinBildBitBtn, &QPushButton::clicked, this, guarded([this] { KeinBildBitBtnClick(); }));
    connect(SvgDurchsuchenBitBtn, &QPushButton::clicked, this,
            guarded([this] { SvgDurchsuchenBitBtnClick(); }));
    connect(SvgSpeichernBitBtn, &QPushButton::clicked, this, guarded([this] { SvgSpeichernBitBtnClick(); }));
    connect(SvgAktivierenBitBtn, &QPushButton::clicked, this,
            guarded([this] { SvgAktivierenBitBtnClick(); }));
    connect(SvgAbbrechenBitBtn, &QPushButton::clicked, this, guarded([this] { SvgAbbrechenBitBtnClick(); }));
    connect(StandardBitBtn, &QPushButton::clicked, this, guarded([this] { StandardBitBtnClick(); }));
    connect(LogoPrtBitBtn, &QPushButton::clicked, this, guarded([this] { LogoPrtBitBtnClick(); }));

    if (DBModule())
        FormCreate();
}

// ---------------------------------------------------------------- window events

void TZuschlagPrtPanel::FormCreate() {
    // Reads Image.txt only when it exists. Otherwise a choice already held in the shared state
    // becomes a one-line memo, so FormActivate can still show it.
    const QString data = dataFolder();
    for (const char* name : {"Logo.svg", "Logo.jpg", "LogoLeer.jpg"})
        DBModule()->installProgramFile(QLatin1String(name), true);
    if (QFile::exists(data + QStringLiteral("Logo.jpg")))
        showJpg(readFile(data + QStringLiteral("Logo.jpg")));
    if (QFile::exists(data + QStringLiteral("Logo.svg")))
        showSvg(readFile(data + QStringLiteral("Logo.svg")));
    const QString imageTxt = data + QStringLiteral("Image.txt");
    if (QFile::exists(imageTxt)) {
        ImageMemo = readLines(imageTxt);
        if (ctx().state)
            ctx().state->imageChoice = ImageMemo.value(0).trimmed();
    } else if (ctx().state && !ctx().state->imageChoice.isEmpty()) {
        ImageMemo = QStringList{ctx().state->imageChoice};
    }
    // The previews now match the files on disk, so nothing is unsaved.
    jpegUnsaved = 0;
    svgUnsaved = 0;
}

// Any first line other than "1" or "2" leaves the label as it is, initially "Nicht aktiviert!".
void TZuschlagPrtPanel::FormActivate() {
    const QString first = ImageMemo.value(0).trimmed();
    if (first == QLatin1String("1"))
        pAktivLogo->setText(tr("Aktiviertes Logo = JPG Grafik"));
    else if (first == QLatin1String("2"))
        pAktivLogo->setText(tr("Aktiviertes Logo = Vektor Grafik"));
}

void TZuschlagPrtPanel::TabSheetShow() {
    TDBModule* db = DBModule();
    Dataset* basis = db->FDLohnBasisQuery;
    // Zero-pads the month code to two digits, e.g. 3 becomes "03". With no basis row, the previous
    // sMonat is kept.
    if (basis->isActive() && !basis->isEmpty())
        sMonat = QStringLiteral("%1").arg(basis->fieldByName(QStringLiteral("MONATSCODE")).asInt(), 2, 10,
                                          QLatin1Char('0'));
    QString folder;
    try {
        folder = QDir::toNativeSeparators(documentsql::pdfFolder());
    } catch (const std::exception&) {
        // The notice then names no folder; printing reports the missing folder itself.
    }
    PDFMemo->setPlainText(
        tr("Bei der Druck-Vorschau wird automatisch eine Kopie als PDF-Datei im Verzeichnis:\n") + folder +
        tr(" gespeichert!"));
}

// Runs on every show, so the month and PDF folder are current each time the tab appears.
void TZuschlagPrtPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!DBModule())
        return;
    TabSheetShow();
    FormActivate();
}

// Refreshes the label when the window regains focus, in case the choice changed while it was
// inactive.
void TZuschlagPrtPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

// The focus-out event is not consumed; it still reaches the base filter and the checkbox.
bool TZuschlagPrtPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DBCheckBox1 && event->type() == QEvent::FocusOut)
        runGuarded([this] { DBCheckBox1Exit(); });
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- pictures

bool TZuschlagPrtPanel::showJpg(const QByteArray& data) {
    // Keeps the original bytes in jpgData, not the scaled copy, so saving writes the full picture.
    // The preview is fitted into the label less 4 pixels for the frame (236×76), keeping the
    // aspect ratio. Empty or undecodable data clears both the preview and jpgData.
    QImage img;
    if (data.isEmpty() || !img.loadFromData(data)) {
        LogoImage1->clear();
        jpgData.clear();
        return false;
    }
    jpgData = data;
    LogoImage1->setPixmap(QPixmap::fromImage(
        img.scaled(LogoImage1->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    return true;
}

// Parses the data once just to check it, so invalid SVG clears the preview and svgData instead of
// being shown.
bool TZuschlagPrtPanel::showSvg(const QByteArray& data) {
    QSvgRenderer probe(data);
    if (data.isEmpty() || !probe.isValid()) {
        SVGImage1->load(QByteArray());
        svgData.clear();
        return false;
    }
    svgData = data;
    SVGImage1->load(data);
    return true;
}

// Replaces only the first line and keeps any further lines. For example, memo ["2","x"] with
// choice "1" writes "1\nx\n". The memo and the shared state change only after the write succeeds.
bool TZuschlagPrtPanel::saveImageMemo(const QString& choice) {
    QStringList lines = ImageMemo;
    if (lines.isEmpty())
        lines << choice;
    else
        lines[0] = choice;
    const QString path = dataFolder() + QStringLiteral("Image.txt");
    if (!writeFile(path, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8())) {
        info(tr("Die Datei \"%1\" kann nicht gespeichert werden!").arg(path));
        return false;
    }
    ImageMemo = lines;
    if (ctx().state)
        ctx().state->imageChoice = choice;
    return true;
}

// ---------------------------------------------------------------- JPEG logo

void TZuschlagPrtPanel::JpgDurchsuchenBitBtnClick() {
    const QString path = dialogs().chooseOpenFile(this, tr("Öffnen"), dataFolder(),
                                                  tr("JPEG-Grafikdatei (*.jpg);;JPEG-Grafikdatei (*.jpeg)"));
    if (path.isEmpty())
        return;
    QByteArray data = readFile(path);
    QBuffer buf(&data);
    buf.open(QIODevice::ReadOnly);
    // The format is taken from the file's content, not its extension.
    const QByteArray format = QImageReader::imageFormat(&buf);
    buf.close();
    QImage img;
    if (!img.loadFromData(data)) {
        info(tr("Die Datei \"%1\" kann nicht als Grafik gelesen werden!").arg(path));
        return;
    }
    // Logo.jpg holds JPEG data whatever the chosen file really contained.
    if (format != "jpeg" && format != "jpg") {
        QByteArray jpeg;
        QBuffer out(&jpeg);
        out.open(QIODevice::WriteOnly);
        img.save(&out, "JPG", 100);
        data = jpeg;
    }
    showJpg(data);
    jpegUnsaved = 1;
}

void TZuschlagPrtPanel::JpgSpeichernBitBtnClick() {
    jpegPath = dataFolder() + QStringLiteral("Logo.jpg");
    // With no picture loaded nothing is written, but the flag is still cleared.
    if (!jpgData.isEmpty() && !writeFile(jpegPath, jpgData)) {
        info(tr("Die Datei \"%1\" kann nicht gespeichert werden!").arg(jpegPath));
        return;
    }
    jpegUnsaved = 0;
}

// Reverts the preview to the saved file. A missing file leaves the preview empty.
void TZuschlagPrtPanel::JpgAbbrechenBitBtnClick() {
    showJpg(readFile(dataFolder() + QStringLiteral("Logo.jpg")));
    jpegUnsaved = 0;
}

// Activating refers to Logo.jpg on disk, so a browsed but unsaved picture must not be activated.
void TZuschlagPrtPanel::JpgAktivierenBitBtnClick() {
    if (jpegUnsaved == 1) {
        info(kJpgNichtGespeichert);
        return;
    }
    if (saveImageMemo(QStringLiteral("1")))
        pAktivLogo->setText(tr("Aktiviertes Logo = JPG Grafik"));
}

void TZuschlagPrtPanel::KeinBildBitBtnClick() {
    const QString target = dataFolder() + QStringLiteral("Logo.jpg");
    // The data folder keeps its own copy of the empty picture for a program folder without one.
    if (!copyPrivateFile(programFolder() + QStringLiteral("LogoLeer.jpg"), target))
        copyPrivateFile(dataFolder() + QStringLiteral("LogoLeer.jpg"), target);
    showJpg(readFile(target));
    if (saveImageMemo(QStringLiteral("1")))
        pAktivLogo->setText(tr("JPG Grafik"));
    jpegUnsaved = 0;
}

// ---------------------------------------------------------------- vector logo

void TZuschlagPrtPanel::SvgDurchsuchenBitBtnClick() {
    const QString path =
        dialogs().chooseOpenFile(this, tr("Öffnen"), dataFolder(), tr("Scalable Vector Graphics (*.svg)"));
    if (path.isEmpty())
        return;
    const QByteArray data = readFile(path);
    // An SVG is only validated; unlike JPEG, it is never converted.
    if (!QSvgRenderer(data).isValid()) {
        info(tr("Die Datei \"%1\" kann nicht als Grafik gelesen werden!").arg(path));
        return;
    }
    showSvg(data);
    svgUnsaved = 1;
}

void TZuschlagPrtPanel::SvgSpeichernBitBtnClick() {
    svgPath = dataFolder() + QStringLiteral("Logo.svg");
    // As with JPEG, an empty preview writes nothing but clears the flag.
    if (!svgData.isEmpty() && !writeFile(svgPath, svgData)) {
        info(tr("Die Datei \"%1\" kann nicht gespeichert werden!").arg(svgPath));
        return;
    }
    svgUnsaved = 0;
}

void TZuschlagPrtPanel::SvgAbbrechenBitBtnClick() {
    showSvg(readFile(dataFolder() + QStringLiteral("Logo.svg")));
    svgUnsaved = 0;
}

void TZuschlagPrtPanel::SvgAktivierenBitBtnClick() {
    if (svgUnsaved == 1) {
        info(kSvgNichtGespeichert);
        return;
    }
    if (saveImageMemo(QStringLiteral("2")))
        pAktivLogo->setText(tr("Aktiviertes Logo = Vektor Grafik"));
}

// ---------------------------------------------------------------- supplements switch

void TZuschlagPrtPanel::DBCheckBox1Exit() {
    // Skips posting when the basis set is closed or has no row.
    Dataset* basis = DBModule()->FDLohnBasisQuery;
    if (!basis->isActive() || basis->isEmpty())
        return;
    postChange(basis, kChangeFailed);
}

// ---------------------------------------------------------------- printing

PayslipResult printPayslipWithPreview(const PayslipRequest& request) {
    // The messages are shown even when nothing was printed, and then the result returns before any
    // preview. The report's onPreview hook is removed with std::exchange for this preview and put
    // back afterwards. The CSV action and overwrite prompt are likewise set only around
    // showPreview, so other users of the shared report keep their settings. After a shown preview,
    // the user may close an open payroll month.
    const PayslipResult r = printPayslip(request);
    for (const QString& m : r.messages)
        info(m);
    if (!r.printed)
        return r;
    TPrtModule* prt = PrtModule();
    report::Report* rep = prt->frxReport2;
    // The logo is already in the template.
    prt->frxPDFExport1.OverwritePrompt = true;
    const auto logoHook = std::exchange(rep->onPreview, {});
    // The CSV takes the PDF's file name and is built from the report only when saved.
    rep->previewActions = {csvSaveAction(QFileInfo(r.pdfPath).fileName(), [rep] { return reportCsv(*rep); })};
    const bool shown = rep->showPreview();
    rep->previewActions.clear();
    rep->onPreview = logoHook;
    prt->frxPDFExport1.OverwritePrompt = false;
    if (shown && payrollMonthOpen() &&
        ask(QCoreApplication::translate("TZuschlagPrtPanel",
                                        "Diese Lohnabrechnung wird abgeschlossen, fortfahren?")))
        showOutcome(closePayrollMonth());
    return r;
}

// A bound payroll detail window decides; without one, any row in the employment set counts as
// open.
bool TZuschlagPrtPanel::employeeOpen() const {
    if (TLohnDetailForm* form = LohnDetailForm())
        return form->bound();
    // Without the payroll window the current employment row decides.
    Dataset* a = DBModule()->FDAnstellungQuery;
    return a->isActive() && !a->isEmpty();
}

void TZuschlagPrtPanel::print(bool withLogo) {
    // The payslip reads the module's employment row; another window may have moved it.
    if (TLohnDetailForm* form = LohnDetailForm(); form && form->bound())
        form->moveSharedEmployment();
    PayslipRequest rq;
    rq.withLogo = withLogo;
    rq.jpegUnsaved = jpegUnsaved == 1;
    rq.svgUnsaved = svgUnsaved == 1;
    rq.employeeOpen = employeeOpen();
    printPayslipWithPreview(rq);
}

void TZuschlagPrtPanel::StandardBitBtnClick() {
    print(false);
}

void TZuschlagPrtPanel::LogoPrtBitBtnClick() {
    print(true);
}

} // namespace lp
