#include "payments/PaymentList.h"

#include "db/Context.h"
#include "db/DocumentQueries.h"
#include "db/PaymentQueries.h"
#include "db/uDBModule.h"
#include "documents/uPrtModule.h"
#include "payments/PaymentMessage.h"
#include "payroll/ReportRecordSets.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lp {

namespace {
QString shortDate(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}
} // namespace

QString paymentListPdfPath() {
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
    for (MemDataset* s : {kopf, rumpf}) {
        if (!s->isActive())
            s->open();
        s->emptyDataSet();
    }
    const QVariantMap c = paymentsql::company();
    auto cs = [&c](const char* k) { return c.value(QString::fromLatin1(k)).toString().trimmed(); };
    const PaymentOrderData o = loadPaymentOrder(orderId);
    QSqlQuery h = paymentsql::readOrder(orderId);
    h.next();
    kopf->append();
    kopf->fieldByName(QStringLiteral("Datum")).setDate(QDate::currentDate());
    kopf->fieldByName(QStringLiteral("Titel")).setString(QStringLiteral("Lohnabrechnungen "));
    kopf->fieldByName(QStringLiteral("FirmenBz")).setString(cs("FIRMENBEZEICHNUNG"));
    kopf->fieldByName(QStringLiteral("FirmenZusatz")).setString(cs("FIRMENZUSATZ"));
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
    kopf->fieldByName(QStringLiteral("Bic")).setString(o.bic);
    kopf->fieldByName(QStringLiteral("Hausbank"))
        .setString(h.value(QStringLiteral("HAUSBANKNAME")).toString().trimmed());
    kopf->fieldByName(QStringLiteral("Valuta"))
        .setString(shortDate(h.value(QStringLiteral("AUSFUHRDATUM")).toDate()));
    kopf->fieldByName(QStringLiteral("ZahlAuftragDatum"))
        .setString(shortDate(h.value(QStringLiteral("ZAHLAUFTRAGDATUM")).toDate()));
    kopf->post();

    QSqlQuery d = execSql(paymentsql::transfersById(), {orderId});
    while (d.next()) {
        rumpf->append();
        rumpf->fieldByName(QStringLiteral("Valuta"))
            .setString(shortDate(d.value(QStringLiteral("TRFDATUM")).toDate()));
        rumpf->fieldByName(QStringLiteral("Monat"))
            .setString(d.value(QStringLiteral("MONAT")).toString().trimmed());
        rumpf->fieldByName(QStringLiteral("Name"))
            .setString(d.value(QStringLiteral("CDTRNAME")).toString().trimmed());
        rumpf->fieldByName(QStringLiteral("Plz"))
            .setString(d.value(QStringLiteral("CDTRPLZ")).toString().trimmed());
        rumpf->fieldByName(QStringLiteral("Ort"))
            .setString(d.value(QStringLiteral("CDTRORT")).toString().trimmed());
        rumpf->fieldByName(QStringLiteral("Iban"))
            .setString(d.value(QStringLiteral("CDTRIBAN")).toString().trimmed());
        rumpf->fieldByName(QStringLiteral("Betrag"))
            .setDecimal(Decimal::fromVariant(d.value(QStringLiteral("BETRAG"))));
        rumpf->post();
    }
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
    if (!QDir(folder).exists()) {
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QString pdfFolder = documentsql::pdfFolder();
    rep->exportFolder = pdfFolder.isEmpty() ? folder : pdfFolder;
    rep->exportFileName = QFileInfo(path).fileName();
    if (preview && !rep->showPreview())
        return QString();
    prt->frxPDFExport1.FileName = path;
    prt->frxPDFExport1.DefaultPath = folder;
    prt->frxPDFExport1.ShowDialog = true;
    prt->frxPDFExport1.OverwritePrompt = true;
    prt->frxPDFExport1.OpenAfterExport = false;
    return prt->exportPdf(*rep, error);
}

} // namespace lp
