#include "payments/PayMonth.h"

#include "core/MonthKeys.h"
#include "core/Text.h"
#include "db/Change.h"
#include "db/PaymentQueries.h"
#include "db/uDBModule.h"
#include "payments/PaymentOrders.h"

#include <QDateTime>
#include <QFile>

namespace lp {

namespace {
QString skipReason(TransferRefusal r) {
    switch (r) {
    case TransferRefusal::NoPayroll:
        return QStringLiteral("keine Monatsabrechnung");
    case TransferRefusal::NotClosed:
        return QStringLiteral("Monatsabrechnung ist nicht abgeschlossen");
    case TransferRefusal::NoIban:
        return QStringLiteral("IBAN ist nicht hinterlegt");
    case TransferRefusal::BadIban:
        return QStringLiteral("IBAN ist ungültig (Prüfziffer falsch)");
    case TransferRefusal::NotPositive:
        return QStringLiteral("Auszahlungsbetrag ist nicht positiv");
    default:
        return QString();
    }
}

QString oneLine(const QString& s) {
    return cleanLine(s).trimmed();
}
} // namespace

int payMonthBatch(const PayMonthRequest& rq, QTextStream& out, QTextStream& err) {
    TDBModule* db = DBModule();
    const MonthKey* month = monthByCode(rq.monthCode);
    if (!month) {
        err << "Unbekannter Monat " << rq.monthCode << '\n';
        return 2;
    }
    const std::vector<DebitAccount> accounts = companyDebitAccounts();
    if (accounts.empty()) {
        err << "Keine Bankverbindung der Firma hinterlegt, kein Zahlungsauftrag erstellt.\n";
        return 1;
    }
    QString failure;
    auto step = [&failure](const QString& what, const std::function<void()>& f) {
        try {
            changeOrThrow({}, f);
            return true;
        } catch (const std::exception& e) {
            failure = what + QStringLiteral(": ") + oneLine(QString::fromUtf8(e.what()));
            return false;
        }
    };
    const QDate exec = rq.executionDate.isValid() ? rq.executionDate : QDate::currentDate();
    if (!step(QStringLiteral("Zahlungsauftrag anlegen"), [&] {
            appendOrderHeader(db, QDate::currentDate(), exec, QTime::currentTime(), accounts.front());
        })) {
        err << failure << '\n';
        return 1;
    }
    const int orderId = db->FDZahlAuftragQuery->fieldByName(QStringLiteral("ZAHLAUFTRAG_ID")).asInt();
    Dataset* details = db->FDZahlDetailQuery;
    details->setIndexFieldNames(QString());
    details->setSql(paymentsql::transfersById());
    details->setParams({orderId});
    details->open();

    Dataset* e = db->openEmploymentsWithEmployee();
    int inserted = 0;
    for (e->first(); !e->eof(); e->next()) {
        const TransferRefusal r = checkTransfer(e, *month);
        const QString who = oneLine(e->fieldByName(QStringLiteral("MITNAME1")).asString());
        if (r != TransferRefusal::None) {
            out << "Übersprungen: " << who << " (Anstellung "
                << e->fieldByName(QStringLiteral("ANSTELLUNG_ID")).asInt() << "): " << skipReason(r) << '\n';
            continue;
        }
        if (!step(QStringLiteral("Zahlung einfügen"), [&] { appendTransfer(db, e, *month); })) {
            err << failure << '\n';
            return 1;
        }
        ++inserted;
    }
    if (inserted == 0) {
        err << "Keine abgeschlossene Monatsabrechnung mit IBAN im " << month->name
            << ", keine Zahlungs-Datei erstellt. Zahlungsauftrag " << orderId << " bleibt offen.\n";
        return 1;
    }
    if (!step(QStringLiteral("Zahlungsauftrag durchrechnen"),
              [&] { recalculateOrder(db, accounts.front().listText); })) {
        err << failure << '\n';
        return 1;
    }
    PaymentFile file;
    try {
        file = writeTransferText(orderId, rq.format, QDateTime::currentDateTime());
        validatePaymentFile(file, rq.format);
    } catch (const std::exception& ex) {
        err << oneLine(QString::fromUtf8(ex.what())) << '\n';
        return 1;
    }
    for (const QString& n : file.notes)
        out << n << '\n';
    if (!file.parsed || !file.check.ok) {
        err << "XML Validierungsfehler! Fehlercode:"
            << QString::number(uint(file.check.code), 16).rightJustified(8, QLatin1Char('0'))
            << " Fehlergrund:" << oneLine(file.check.reason) << '\n'
            << "Zahlungsauftrag " << orderId << " bleibt offen.\n";
        return 1;
    }
    QString error;
    if (!writePrivateFile(rq.outFile, file.xml, &error)) {
        err << "Die Zahlungs-Datei \"" << rq.outFile << "\" kann nicht geschrieben werden: " << error << '\n';
        return 1;
    }
    RecordSet* h = db->FDZahlAuftragQuery;
    if (!step(QStringLiteral("Zahlungsauftrag abschliessen"), [h] {
            h->edit();
            h->fieldByName(QStringLiteral("GEBUCHT")).setString(QStringLiteral("0"));
            h->post();
        })) {
        // A file of an order that is still open would be paid twice later.
        QFile::remove(rq.outFile);
        err << failure << '\n';
        return 1;
    }
    for (details->first(); !details->eof(); details->next())
        out << details->fieldByName(QStringLiteral("POSNR")).asInt() << '\t'
            << oneLine(details->fieldByName(QStringLiteral("CDTRNAME")).asString()) << '\t'
            << details->fieldByName(QStringLiteral("CDTRIBAN")).asString().trimmed() << '\t'
            << details->fieldByName(QStringLiteral("BETRAG")).asDecimal().toFixed(2) << '\n';
    const PaymentOrderData o = loadPaymentOrder(orderId);
    out << "Anzahl " << o.count << "\tKontroll-Summe " << o.controlSum.toFixed(2) << '\n';
    return 0;
}

} // namespace lp
