/*
 * Holds one print module in g_prt, created on first use with the application as parent,
 * replaceable through setPrtModule and cleared by its own destructor. The constructor wires the
 * payslip report's preview hook, which loads the chosen logo from the data root into "LohnPicture"
 * and records a problem text instead of failing. The static helpers copy templates into the data
 * root and load them from there, and exportPdf writes a prepared report using the shared export
 * settings.
 */
#include "documents/PrintModule.h"

#include "core/Language.h"
#include "core/PrivateFile.h"
#include "db/Context.h"
#include "db/Sql.h"
#include "db/uDBModule.h"
#include "documents/PayslipPrint.h"
#include "widgets/Dialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace lp {

namespace {
TPrtModule* g_prt = nullptr;
}

TPrtModule* PrtModule() {
    if (!g_prt)
        g_prt = new TPrtModule(QCoreApplication::instance());
    return g_prt;
}

void setPrtModule(TPrtModule* module) {
    g_prt = module;
}

TPrtModule::TPrtModule(QObject* parent)
    : QObject(parent), frxReport1(new report::Report), frxReport2(new report::Report) {
    setObjectName(QStringLiteral("PrtModule"));
    frxReport2->onPreview = [this] { frxReport2Preview(); };
    frxReport2->onBeginDoc = [this] { frxReport2BeginDoc(); };
}

TPrtModule::~TPrtModule() {
    delete frxReport1;
    delete frxReport2;
    // The global is cleared only when it still points here, so deleting a replaced module leaves
    // the newer one in place.
    if (g_prt == this)
        g_prt = nullptr;
}

void TPrtModule::frxReport2Preview() {
    // The problem text is cleared first, so a report without the picture, or without a logo, keeps
    // no stale message.
    logoProblem.clear();
    report::Picture* pic = frxReport2->findPicture(QStringLiteral("LohnPicture"));
    if (!pic)
        return;
    // The picture is emptied before the choice, so "no logo" and a failed load both print without
    // an image.
    pic->clear();
    const QString choice = activeLogoChoice();
    QString file;
    if (choice == QLatin1String("1"))
        file = QStringLiteral("Logo.jpg");
    else if (choice == QLatin1String("2"))
        file = QStringLiteral("Logo.svg");
    else
        return;
    if (!pic->loadFromFile(DBModule()->Stammverzeichnis + file)) {
        logoProblem = tr("Das Logo \"%1\" kann nicht gelesen werden, die Lohnabrechnung wird ohne Bild "
                         "gedruckt.")
                          .arg(file);
    }
}

void TPrtModule::copyTemplate(const QString& fileName) {
    // A failed copy keeps the one that is there, which is then loaded. A French run copies the
    // template of the program folder's "fr" folder when it has one.
    TDBModule* db = DBModule();
    const QString shipped = localizedFile(db->FVerzeichnis, fileName);
    // The folder passed on is the localized path with fileName cut off its end.
    installProgramFile(shipped.left(shipped.size() - fileName.size()), db->Stammverzeichnis, fileName);
}

bool TPrtModule::loadTemplate(report::Report& report, const QString& fileName, QString* error) {
    try {
        report.loadFromFile(DBModule()->Stammverzeichnis + fileName);
        return true;
    } catch (const report::TemplateError& e) {
        if (error)
            *error = e.message();
        return false;
    }
}

QString TPrtModule::exportPdf(report::Report& report, QString* error) {
    const PdfExportSettings& s = frxPDFExport1;
    QString path = QDir(s.DefaultPath).filePath(s.FileName);
    // With the dialog on, the settings' path is only the proposal; cancelling returns empty and
    // leaves error untouched, as does declining to overwrite.
    if (s.ShowDialog) {
        path = dialogs().chooseSaveFile(nullptr, tr("PDF exportieren"), path, tr("PDF-Datei (*.pdf)"));
        if (path.isEmpty())
            return {};
    }
    if (s.OverwritePrompt && QFile::exists(path) &&
        !ask(tr("Die Datei \"%1\" besteht bereits, überschreiben?").arg(QFileInfo(path).fileName())))
        return {};
    if (!report.exportPdf(path, error))
        return {};
    if (s.OpenAfterExport)
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    return path;
}

} // namespace lp
