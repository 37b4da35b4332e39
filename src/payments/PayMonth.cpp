/*
 * Creates the month's payment order from the command line. payMonthBatch checks the month and
 * execution date, finishes files of orders an earlier run closed but did not put in place, and
 * picks the employments that may be paid. In one change it then creates the order, its transfers
 * and the validated XML, writes the XML to a .part file and closes the order with the message id
 * and file name. Only afterwards is the temporary file renamed onto the target and the order
 * marked done. Messages go to out or err; the result is 0 on success, 1 for a refused or failed
 * run, 2 for bad input.
 */
#include "payments/PayMonth.h"

#include "core/MonthKeys.h"
#include "core/PrivateFile.h"
#include "core/Text.h"
#include "db/Change.h"
#include "db/PaymentFileQueries.h"
#include "db/uDBModule.h"
#include "payments/PaymentOrders.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <stdexcept>

namespace lp {

namespace {
// The context of this command's texts.
struct PayMonth {
    // Gives the struct a tr() whose translation context is "PayMonth".
    Q_DECLARE_TR_FUNCTIONS(PayMonth)
};

// None and any unlisted refusal give an empty text, which the caller reads as "payable".
QString skipReason(TransferRefusal r) {
    switch (r) {
    case TransferRefusal::NoPayroll:
        return PayMonth::tr("keine Monatsabrechnung");
    case TransferRefusal::NotClosed:
        return PayMonth::tr("Monatsabrechnung ist nicht abgeschlossen");
    case TransferRefusal::NoIban:
        return PayMonth::tr("IBAN ist nicht hinterlegt");
    case TransferRefusal::BadIban:
        return PayMonth::tr("IBAN ist ungültig (Prüfziffer falsch)");
    case TransferRefusal::QrIban:
        return PayMonth::tr("IBAN ist eine QR-IBAN, für Lohnzahlungen braucht es die normale IBAN");
    case TransferRefusal::NotPositive:
        return PayMonth::tr("Auszahlungsbetrag ist nicht positiv");
    default:
        return QString();
    }
}

QString dateText(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// An unreadable file gives empty bytes, which then contain no message id.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Whether the file is the order's: its message id, and with validate a schema-valid whole.
bool fileOfOrder(const QString& path, const QString& msgId, bool validate) {
    // An empty id would otherwise match a file holding "<MsgId></MsgId>".
    if (msgId.isEmpty())
        return false;
    const QByteArray bytes = readFile(path);
    // A plain byte search; the file is not parsed here.
    if (!bytes.contains(QByteArray("<MsgId>") + msgId.toUtf8() + QByteArray("</MsgId>")))
        return false;
    if (!validate)
        return true;
    // A file containing the V03 namespace is validated as V03; anything else is treated as V09.
    const PaymentFormat format = bytes.contains(paymentNamespace(PaymentFormat::V03).toUtf8())
                                     ? PaymentFormat::V03
                                     : PaymentFormat::V09;
    copyPaymentSchema(format);
    // Validated against the schema file in the Stammverzeichnis of the database module.
    return ValidateXMLDoc(bytes, DBModule()->Stammverzeichnis + paymentSchemaFile(format)).ok;
}

void markFileDone(int orderId) {
    try {
        // A failed mark is swallowed; the order stays pending.
        changeOrThrow({}, [orderId] { DBModule()->setOrderFileDone(orderId); });
    } catch (const std::exception&) {
        // The next run finds the file in place and marks it then.
    }
}

// Orders closed by a run that stopped before its file took its name: a whole temporary file of the
// order takes it now; anything else is reported, never written anew here. Returns the files finished.
QStringList finishPendingFiles(QTextStream& out, QTextStream& err) {
    QStringList finished;
    for (const PendingPaymentFile& p : DBModule()->ordersWithPendingFile()) {
        // A file already in place is taken as finished when its message id matches, without schema
        // validation.
        if (QFile::exists(p.file) && fileOfOrder(p.file, p.msgId, false)) {
            markFileDone(p.id);
            continue;
        }
        const QString tmp = paymentTempFile(p.file);
        QString why;
        // The short-circuit order means the rename happens only after the temporary file passed
        // the schema check.
        if (QFile::exists(tmp) && fileOfOrder(tmp, p.msgId, true) && renameIntoPlace(tmp, p.file, &why)) {
            markFileDone(p.id);
            finished << p.file;
            out << PayMonth::tr("Zahlungsauftrag vom ") << dateText(p.date)
                << PayMonth::tr(" fertiggestellt: ") << cleanLine(p.file) << '\n';
            continue;
        }
        err << PayMonth::tr("Zahlungsauftrag vom ") << dateText(p.date)
            << PayMonth::tr(" ist abgeschlossen, die Datei fehlt: bitte im Fenster neu schreiben\n");
    }
    return finished;
}

// The order whose payment file lies at path, found by the file's message id (id 0 when none).
PaymentOrderRef orderInFile(const QString& path) {
    // The message id is taken from between the first "<MsgId>" and the "</MsgId>" after it.
    const QByteArray bytes = readFile(path);
    const int start = bytes.indexOf("<MsgId>");
    const int end = bytes.indexOf("</MsgId>", start);
    if (start < 0 || end < 0)
        return {};
    // 7 is the length of "<MsgId>": for "<MsgId> ABC </MsgId>" the slice is " ABC ", trimmed to
    // "ABC".
    return orderOfPaymentMessage(QString::fromUtf8(bytes.mid(start + 7, end - start - 7)).trimmed());
}
} // namespace

// Example: "lohn.xml" gives "lohn.xml.part", beside the target.
QString paymentTempFile(const QString& outFile) {
    return outFile + QStringLiteral(".part");
}

int payMonthBatch(const PayMonthRequest& rq, QTextStream& out, QTextStream& err) {
    TDBModule* db = DBModule();
    // An unknown month code ends the run with 2 before anything is written.
    const MonthKey* month = monthByCode(rq.monthCode);
    if (!month) {
        err << PayMonth::tr("Unbekannter Monat ") << rq.monthCode << '\n';
        return 2;
    }
    if (executionDateInPast(rq.executionDate)) {
        err << PayMonth::tr("Das Ausführungsdatum ") << rq.executionDate.toString(Qt::ISODate)
            << PayMonth::tr(" liegt vor dem heutigen Tag, kein Zahlungsauftrag erstellt.\n");
        return 2;
    }
    const QString warning = previousVersionWarning(rq.format);
    if (!warning.isEmpty())
        err << warning << '\n';
    // Runs before the account checks, so interrupted orders get their files even when this run
    // creates nothing new.
    const QStringList finished = finishPendingFiles(out, err);

    const std::vector<DebitAccount> accounts = companyDebitAccounts();
    if (accounts.empty()) {
        err << PayMonth::tr("Keine Bankverbindung der Firma hinterlegt, kein Zahlungsauftrag erstellt.\n");
        return 1;
    }
    // Only the first debit account of the company is used.
    const DebitAccount& account = accounts.front();
    const QString problem = debitAccountProblem(account.iban, account.bic);
    if (!problem.isEmpty()) {
        err << cleanLine(problem) << PayMonth::tr(" Kein Zahlungsauftrag erstellt.\n");
        return 1;
    }

    Dataset* e = db->openEmploymentsWithEmployee();
    QSet<int> payable;
    // This first pass only decides which employment ids are payable; the transfers are appended in
    // a second pass inside the change.
    for (e->first(); !e->eof(); e->next()) {
        const int id = e->fieldByName(QStringLiteral("ANSTELLUNG_ID")).asInt();
        const TransferRefusal r = checkTransfer(e, *month);
        QString reason = skipReason(r);
        // The check for another order runs only when nothing else refused the employment; the
        // again flag skips it.
        if (r == TransferRefusal::None && !rq.again) {
            const PaymentOrderRef paid = monthInOtherOrder(0, e, *month);
            if (paid.id != 0)
                reason = PayMonth::tr("bereits im Zahlungsauftrag vom ") + dateText(paid.date);
        }
        if (!reason.isEmpty()) {
            out << PayMonth::tr("Übersprungen: ")
                << cleanLine(e->fieldByName(QStringLiteral("MITNAME1")).asString())
                << PayMonth::tr(" (Anstellung ") << id << "): " << reason << '\n';
            continue;
        }
        payable.insert(id);
    }
    if (payable.isEmpty()) {
        // Finishing an interrupted order's file was this run's whole work.
        if (!finished.isEmpty())
            return 0;
        err << PayMonth::tr("Keine abgeschlossene, noch nicht bezahlte Monatsabrechnung mit IBAN im ")
            << monthDisplayName(month->code) << PayMonth::tr(", keine Zahlungs-Datei erstellt.\n");
        return 1;
    }

    // The file an earlier order just got must reach the bank, not be replaced by this one.
    if (finished.contains(rq.outFile)) {
        err << PayMonth::tr("Die Datei \"") << cleanLine(rq.outFile)
            << PayMonth::tr("\" enthält den eben abgeschlossenen Zahlungsauftrag, bitte eine andere Datei "
                            "angeben. Kein "
                            "Zahlungsauftrag erstellt.\n");
        return 1;
    }
    // Another order's file is on its way to the bank; --again pays anew, never over it.
    const PaymentOrderRef other = orderInFile(rq.outFile);
    if (other.id != 0) {
        err << PayMonth::tr("Die Datei \"") << cleanLine(rq.outFile)
            << PayMonth::tr("\" enthält den Zahlungsauftrag vom ") << dateText(other.date)
            << PayMonth::tr(", bitte eine andere Datei angeben. Kein Zahlungsauftrag erstellt.\n");
        return 1;
    }
    // A leftover of a run that stopped before its commit belongs to no order.
    const QString tmp = paymentTempFile(rq.outFile);
    QFile::remove(tmp);
    int orderId = 0;
    PaymentFile file;
    QString failure;
    try {
        // A throw inside the lambda ends in the catch below, which removes the temporary file and
        // reports that no order was created.
        changeOrThrow({}, [&] {
            appendOrderHeader(db, QDate::currentDate(),
                              rq.executionDate.isValid() ? rq.executionDate : QDate::currentDate(),
                              QTime::currentTime(), account);
            // The new order's id is read from the order query right after its header is appended.
            orderId = db->FDZahlAuftragQuery->fieldByName(QStringLiteral("ZAHLAUFTRAG_ID")).asInt();
            db->openOrderTransfers(orderId);
            // The same dataset is walked again; only ids collected in the first pass get a
            // transfer.
            for (e->first(); !e->eof(); e->next())
                if (payable.contains(e->fieldByName(QStringLiteral("ANSTELLUNG_ID")).asInt()))
                    appendTransfer(db, e, *month);
            recalculateOrder(db, account.listText);
            file = makePaymentFile(orderId, rq.format, QDateTime::currentDateTime());
            if (!file.parsed || !file.check.ok) {
                // The code is shown as 8 hex digits: 500 gives "1f4", padded to "000001f4".
                failure = PayMonth::tr("XML Validierungsfehler! Fehlercode:") +
                          QString::number(uint(file.check.code), 16).rightJustified(8, QLatin1Char('0')) +
                          PayMonth::tr(" Fehlergrund:") + cleanLine(file.check.reason);
                // failure is set before the throw, so the catch prints it instead of the exception
                // text.
                throw std::runtime_error("validation");
            }
            QString why;
            // The XML goes to the temporary file first; the target is only checked for
            // replaceability, not yet replaced.
            if (!writePrivateFile(tmp, file.xml, &why) || !canTakePlaceOf(rq.outFile, &why)) {
                failure = PayMonth::tr("Die Zahlungs-Datei \"%1\" kann nicht geschrieben werden: %2")
                              .arg(cleanLine(rq.outFile), cleanLine(why));
                throw std::runtime_error("write");
            }
            // The order is closed last in the change, so it records its file only once the
            // temporary file is written.
            db->closeOrderWithFile(orderId, file.msgId, rq.outFile);
        });
    } catch (const std::exception& ex) {
        // Removed so a failed run leaves no temporary file behind.
        QFile::remove(tmp);
        err << (failure.isEmpty() ? cleanLine(QString::fromUtf8(ex.what())) : failure) << '\n'
            << PayMonth::tr("Kein Zahlungsauftrag erstellt.\n");
        return 1;
    }
    // The lines show the order as it went into the file.
    const PaymentOrderData& o = file.order;
    QString why;
    // If the rename fails, the closed order keeps its .part file, which a later run's
    // finishPendingFiles can move into place.
    if (!renameIntoPlace(tmp, rq.outFile, &why)) {
        err << PayMonth::tr("Zahlungsauftrag vom ") << dateText(QDate::currentDate())
            << PayMonth::tr(" ist abgeschlossen, die Datei fehlt: bitte im Fenster neu schreiben (")
            << cleanLine(why) << ")\n";
        return 1;
    }
    // The order is marked done only once its file is in place.
    markFileDone(orderId);
    for (const QString& n : file.notes)
        out << cleanLine(n) << '\n';
    // One tab-separated line per transfer, with the amount to two decimals.
    for (const PaymentTransfer& t : o.transfers)
        out << t.posNr << '\t' << cleanLine(t.cdtrName) << '\t' << cleanLine(t.cdtrIban) << '\t'
            << t.amount.toFixed(2) << '\n';
    // The count and the control sum are taken from the order as written into the file.
    out << PayMonth::tr("Anzahl ") << o.count << PayMonth::tr("\tKontroll-Summe ") << o.controlSum.toFixed(2)
        << '\n';
    return 0;
}

} // namespace lp
