/*
 * Prints the payment list of one order. preparePaymentList refills the module-wide header and body
 * memory sets with one header row, built from the company values and the order, and one row per
 * transfer. It then hands both sets to the general report of PrtModule and loads the copied
 * template into it. printPaymentList runs that preparation first, can show a preview with a CSV
 * save action, and exports a PDF under the name proposed by paymentListPdfPath. The sets and the
 * report are shared module objects, so each print refills them before use.
 */
#include "payments/PaymentList.h"

#include "core/Iban.h"
#include "core/PrivateFile.h"
#include "db/Context.h"
#include "db/DocumentQueries.h"
#include "db/uDBModule.h"
#include "documents/PreviewCsv.h"
#include "documents/PrintModule.h"
#include "documents/ReportCsv.h"
#include "payments/PaymentMessage.h"
#include "payroll/ReportRecordSets.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lp {

namespace {
// An invalid date gives empty text, so an order without an execution day shows a blank Valuta.
QString shortDate(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}
} // namespace

QString paymentListPdfPath() {
    // Without a loaded state the year is empty and the path falls under "Data_/". The name carries
    // only today's date, so two lists printed on one day propose the same file.
    const QString year = ctx().state ? ctx().state->openYear : QString();
    return DBModule()->Stammverzeichnis + QStringLiteral("Data_") + year + QStringLiteral("/LohnZahlung ") +
           shortDate(QDate::currentDate()) + QStringLiteral("_.pdf");
}

bool preparePaymentList(int orderId, QString* error) {
    const QString templ = QStringLiteral("LohnZahlung.fr3");
    TPrtModule::copyTemplate(templ);
    TCDSModule* cds = CDSModule();
    MemDataset* kopf = cds->cdsKopf;
    MemDataset* rumpf = cds->cdsRumpf;
    // Each set is opened if needed and then emptied, so rows of an earlier list never stay behind
    // the new header.
    for (MemDataset* s : {kopf, rumpf}) {
        if (!s->isActive())
            s->open();
        s->emptyDataSet();
    }
    TDBModule* db = DBModule();
    const QVariantMap c = db->companyValues();
    // Company values are read by key, as trimmed text; a missing key gives empty text.
    auto cs = [&c](const char* k) { return c.value(QString::fromLatin1(k)).toString().trimmed(); };
    // The list shows the transfers in entry order.
    const PaymentOrderData o = db->readPaymentOrder(orderId, false);
    kopf->append();
    kopf->fieldByName(QStringLiteral("Datum")).setDate(QDate::currentDate());
    kopf->fieldByName(QStringLiteral("Titel")).setString(QStringLiteral("Lohnabrechnungen "));
    kopf->fieldByName(QStringLiteral("FirmenBz")).setString(cs("FIRMENBEZEICHNUNG"));
    kopf->fieldByName(QStringLiteral("FirmenZusatz")).setString(cs("FIRMENZUSATZ"));
    // The three left lines are joined by CRLF: name, street with number, postcode with town. An
    // empty value still leaves its line; for example, a missing phone keeps a blank first line on
    // the right.
    kopf->fieldByName(QStringLiteral("FirmenMemoLinks"))
        .setString(QStringList{cs("NAME1"), cs("STRASSE") + QLatin1Char(' ') + cs("STRASSENR"),
                               cs("PLZ") + QLatin1Char(' ') + cs("ORT")}
                       .join(QStringLiteral("\r\n")));
    kopf->fieldByName(QStringLiteral("FirmenMemoRechts"))
        .setString(QStringList{cs("TELEFON1"), cs("MOBIL1"), cs("EMAIL1")}.join(QStringLiteral("\r\n")));
    kopf->fieldByName(QStringLiteral("VorgangId")).setInt(orderId);
    kopf->fieldByName(QStringLiteral("AnzahlDS")).setInt(o.count);
    kopf->fieldByName(QStringLiteral("ZahlSumme")).setDecimal(o.controlSum);
    kopf->fieldByName(QStringLiteral("Iban")).setString(o.iban);
    kopf->fieldByName(QStringLiteral("Bic")).setString(bicCompact(o.bic));
    kopf->fieldByName(QStringLiteral("Hausbank")).setString(o.bankName);
    kopf->fieldByName(QStringLiteral("Valuta")).setString(shortDate(o.executionDay));
    kopf->fieldByName(QStringLiteral("ZahlAuftragDatum")).setString(shortDate(o.orderDate));
    kopf->post();

    for (const PaymentTransfer& t : o.transfers) {
        rumpf->append();
        rumpf->fieldByName(QStringLiteral("Valuta")).setString(shortDate(t.trfDate));
        rumpf->fieldByName(QStringLiteral("Monat")).setString(t.month);
        rumpf->fieldByName(QStringLiteral("Name")).setString(t.cdtrName);
        rumpf->fieldByName(QStringLiteral("Plz")).setString(t.cdtrPostcode);
        rumpf->fieldByName(QStringLiteral("Ort")).setString(t.cdtrTown);
        rumpf->fieldByName(QStringLiteral("Iban")).setString(t.cdtrIban);
        rumpf->fieldByName(QStringLiteral("Betrag")).setDecimal(t.amount);
        rumpf->post();
    }
    // Appending left both cursors on their last rows, so they are moved back to the first row
    // before the report gets the sets.
    kopf->first();
    rumpf->first();
    report::Report* rep = PrtModule()->frxReport1;
    rep->clearDataSets();
    rep->setDataSets({kopf, rumpf});
    return TPrtModule::loadTemplate(*rep, templ, error);
}

QString printPaymentList(int orderId, bool preview, QString* error) {
    if (!preparePaymentList(orderId, error))
        return QString();
    TPrtModule* prt = PrtModule();
    report::Report* rep = prt->frxReport1;
    const QString path = paymentListPdfPath();
    const QString folder = QFileInfo(path).absolutePath();
    // The year folder is created even when a configured PDF folder takes precedence as the export
    // folder.
    makePrivateDir(folder);
    const QString pdfFolder = documentsql::pdfFolder();
    rep->exportFolder = pdfFolder.isEmpty() ? folder : pdfFolder;
    rep->exportFileName = QFileInfo(path).fileName();
    if (preview) {
        // The CSV action exists only for this preview and is cleared right after, because the
        // report object is shared with other prints.
        rep->previewActions = {csvSaveAction(QFileInfo(path).fileName(), [rep] { return reportCsv(*rep); })};
        const bool shown = rep->showPreview();
        rep->previewActions.clear();
        // A false result from the preview ends the print here, with an empty path and error left
        // untouched.
        if (!shown)
            return QString();
    }
    prt->frxPDFExport1.FileName = path;
    prt->frxPDFExport1.DefaultPath = folder;
    // The export dialog opens on the proposed name and asks before overwriting. The returned path
    // is whatever exportPdf gives.
    prt->frxPDFExport1.ShowDialog = true;
    prt->frxPDFExport1.OverwritePrompt = true;
    prt->frxPDFExport1.OpenAfterExport = false;
    return prt->exportPdf(*rep, error);
}

} // namespace lp
