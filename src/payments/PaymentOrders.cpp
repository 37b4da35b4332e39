/*
 * Holds the operations behind payment orders. They pick the company's debit accounts and write
 * them into an order, append order headers and one transfer per payable payroll, and check whether
 * an employment may be paid and whether its month already sits in an order. They also recompute an
 * order's count and control sum, and produce its file. File production reads the order back and
 * builds its document through PaymentMessage. It then either writes Transfer.txt, or validates the
 * document against the schema copied into the data root and saves the validated text. Records go
 * through the shared datasets of DBModule, so recalculateOrder works on whichever order record is
 * current.
 */
#include "payments/PaymentOrders.h"

#include "core/Iban.h"
#include "core/Language.h"
#include "core/MonthKeys.h"
#include "core/Version.h"
#include "db/Context.h"
#include "db/uDBModule.h"

#include <QCoreApplication>
#include <QFile>
#include <future>
#include <libxml/parser.h>

namespace lp {

namespace {
// Missing keys give empty text.
QString text(const QVariantMap& m, const char* key) {
    return m.value(QString::fromLatin1(key)).toString().trimmed();
}

void setField(RecordSet* s, const char* f, const QVariant& v) {
    s->fieldByName(QString::fromLatin1(f)).setValue(v);
}

QString employmentText(RecordSet* e, const char* f) {
    const QString name = QString::fromLatin1(f);
    // A column the employment set lacks reads as empty text instead of failing.
    return e->hasField(name) ? e->fieldByName(name).asString().trimmed() : QString();
}

const char* const kSoftware = "TAVO-LOHN";

// The context of this file's texts.
struct PaymentOrders {
    Q_DECLARE_TR_FUNCTIONS(PaymentOrders)
};
} // namespace

std::vector<DebitAccount> companyDebitAccounts() {
    const QVariantMap c = DBModule()->companyValues();
    std::vector<DebitAccount> out;
    const QString bank = text(c, "BANKNAME");
    // Without BANKNAME the list is empty, even if an IBAN is stored.
    if (bank.isEmpty())
        return out;
    // The payer falls back to NAME1 when NAMEZAHLPFLICHT is empty.
    QString payer = text(c, "NAMEZAHLPFLICHT");
    if (payer.isEmpty())
        payer = text(c, "NAME1");
    DebitAccount a;
    a.hausbank = 1;
    a.listText = bank;
    a.payer = payer;
    a.holder = text(c, "NAME1");
    a.iban = ibanCompact(text(c, "IBAN"));
    a.bic = bicCompact(text(c, "SWIFTCODE"));
    out.push_back(a);
    if (!text(c, "IBAN2").isEmpty()) {
        // The second account copies payer and holder from the first and replaces only the number,
        // list text, IBAN and BIC.
        DebitAccount b = a;
        b.hausbank = 2;
        b.listText = bank + QStringLiteral(" (2. Konto)");
        b.iban = ibanCompact(text(c, "IBAN2"));
        b.bic = bicCompact(text(c, "SWIFTCODE2"));
        out.push_back(b);
    }
    return out;
}

void applyDebitAccount(RecordSet* order, const DebitAccount& a) {
    setField(order, "ZAHLUNGSPFLICHTIGER", a.payer);
    setField(order, "IBAN", a.iban);
    setField(order, "BIC", a.bic);
    setField(order, "HAUSBANK", a.hausbank);
    setField(order, "HAUSBANKNAME", a.listText);
}

void setOrderDate(RecordSet* order, const QDate& d, const QTime& now) {
    // The time stamp joins date and time as yyyy-MM-ddThh:mm:ss; the date column keeps the date
    // alone.
    setField(order, "TRANSFERTMPDATUM",
             d.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('T') +
                 now.toString(QStringLiteral("hh:mm:ss")));
    setField(order, "ZAHLAUFTRAGDATUM", d);
}

void setExecutionDate(RecordSet* order, const QDate& d) {
    setField(order, "AUSFUHRDATUM", d);
    // The execution date is stored both as a date and as yyyy-MM-dd text.
    setField(order, "AUSFUHRTMPDATUM", d.toString(QStringLiteral("yyyy-MM-dd")));
}

void appendOrderHeader(TDBModule* db, const QDate& orderDate, const QDate& executionDate, const QTime& now,
                       const DebitAccount& account) {
    // The new header starts with zero transfers and a zero sum; recalculateOrder fills these in
    // later.
    RecordSet* h = db->ensureOrders();
    h->append();
    setOrderDate(h, orderDate, now);
    setExecutionDate(h, executionDate);
    setField(h, "TRANSFERCOUNT", 0);
    h->fieldByName(QStringLiteral("KONTROLLSUMME")).setDecimal(Decimal());
    setField(h, "KONTOINHABER", account.holder);
    setField(h, "SOFTWARE", QString::fromLatin1(kSoftware));
    setField(h, "VERSION", QString::fromLatin1(kProgramVersion));
    setField(h, "AUSFUEHRUNG", QStringLiteral("TRF"));
    setField(h, "ZAHLUNGSART", QStringLiteral("SALA"));
    setField(h, "SAMMELBUCHUNG", QStringLiteral("Ja"));
    applyDebitAccount(h, account);
    // DATUM is always today, whatever order date is passed in.
    setField(h, "DATUM", QDate::currentDate());
    h->post();
}

QString refusalMessage(TransferRefusal r) {
    switch (r) {
    case TransferRefusal::NotClosed:
        return PaymentOrders::tr("Einfügen nicht möglich, Monatsabrechnung ist nicht abgeschlossen!");
    case TransferRefusal::NoIban:
        return PaymentOrders::tr("Einfügen nicht möglich, IBAN ist nicht hinterlegt!");
    case TransferRefusal::BadIban:
        return PaymentOrders::tr("Einfügen nicht möglich, die IBAN des Mitarbeiters ist ungültig (Prüfziffer "
                                 "falsch)!");
    case TransferRefusal::QrIban:
        return PaymentOrders::tr("Einfügen nicht möglich, die IBAN des Mitarbeiters ist eine QR-IBAN! Für "
                                 "Lohnzahlungen braucht es die normale IBAN des Kontos.");
    case TransferRefusal::NotPositive:
        return PaymentOrders::tr("Einfügen nicht möglich, der Auszahlungsbetrag ist nicht positiv!");
    // Any other value, including None and NoPayroll, gives empty text.
    default:
        return QString();
    }
}

TransferRefusal checkTransfer(RecordSet* e, const MonthKey& month) {
    // The order of checks decides which refusal is reported. A missing IBAN comes before a missing
    // payroll, and a state other than 0 counts as not closed. The IBAN checks come before the
    // amount, so an employment with a QR-IBAN and zero pay gets QrIban.
    const QString iban = employmentText(e, "MITIBAN");
    if (iban.isEmpty())
        return TransferRefusal::NoIban;
    const Field state = e->fieldByName(month.stateColumn);
    if (state.isNull())
        return TransferRefusal::NoPayroll;
    if (state.asInt() != 0)
        return TransferRefusal::NotClosed;
    if (!ibanChecksumValid(iban))
        return TransferRefusal::BadIban;
    if (isQrIban(iban))
        return TransferRefusal::QrIban;
    const Decimal sum = e->fieldByName(month.sumColumn).asDecimal();
    // Zero and negative sums are refused alike.
    if (sum.isZero() || sum.isNegative())
        return TransferRefusal::NotPositive;
    return TransferRefusal::None;
}

int transfersAlreadyInOrder(int orderId, RecordSet* e, const MonthKey& month) {
    // Matches on order, employment, compact IBAN and month name, so the same employment paid to
    // another IBAN is counted separately.
    return DBModule()->transfersOfMonth(orderId, e->fieldByName(QStringLiteral("ANSTELLUNG_ID")).asInt(),
                                        ibanCompact(employmentText(e, "MITIBAN")), month.name);
}

PaymentOrderRef monthInOtherOrder(int exceptOrderId, RecordSet* e, const MonthKey& month) {
    // exceptOrderId is left out of the search, so an order does not find itself.
    return DBModule()->orderPayingMonth(exceptOrderId,
                                        e->fieldByName(QStringLiteral("ANSTELLUNG_ID")).asInt(), month.name);
}

QString debitAccountProblem(const QString& iban, const QString& bic) {
    // Checks run in order and the first problem is returned with the hint where to correct it;
    // empty text means the account passed every check.
    const QString where = PaymentOrders::tr(", bitte in \"Firma bearbeiten\" korrigieren!");
    if (ibanCompact(iban).isEmpty())
        return PaymentOrders::tr("Die IBAN der Firma fehlt") + where;
    if (!ibanChecksumValid(iban))
        return PaymentOrders::tr("Die IBAN der Firma (%1) ist ungültig (Prüfziffer falsch)")
                   .arg(ibanCompact(iban)) +
               where;
    // Banks refuse a QR-IBAN as the account a salary order is debited from.
    if (isQrIban(iban))
        return PaymentOrders::tr("Die IBAN der Firma (%1) ist eine QR-IBAN, für Lohnzahlungen braucht es die "
                                 "normale IBAN des Kontos")
                   .arg(ibanCompact(iban)) +
               where;
    if (bicCompact(bic).isEmpty())
        return PaymentOrders::tr("Der BIC der Firma fehlt") + where;
    if (!bicValid(bic))
        return PaymentOrders::tr("Der BIC der Firma (%1) ist ungültig: 8 oder 11 Zeichen (Bank, Land, Ort, "
                                 "Filiale)")
                   .arg(bicCompact(bic)) +
               where;
    return QString();
}

QString previousVersionWarning(PaymentFormat format, const QDate& today) {
    // The end date comes from constants. Only V03 is warned about, and only from the day after
    // that date, not on the date itself.
    const QDate end(kV03EndYear, kV03EndMonth, kV03EndDay);
    if (format != PaymentFormat::V03 || today <= end)
        return QString();
    return PaymentOrders::tr(
               "Warnung: pain.001.001.03 wird von den Banken seit dem %1 nicht mehr angenommen.")
        .arg(end.toString(QStringLiteral("dd.MM.yyyy")));
}

QString remittanceText(const MonthKey& month, const QString& year) {
    if (runLanguage() != Language::French)
        return QStringLiteral("Lohn/Gehalt");
    // Trimming drops the trailing blank when the year is empty.
    return QStringLiteral("Salaire %1 %2").arg(monthName(month.code), year.trimmed()).trimmed();
}

void appendTransfer(TDBModule* db, RecordSet* e, const MonthKey& month) {
    RecordSet* d = db->FDZahlDetailQuery;
    d->append();
    // The amount is the employment's sum for the month, taken from the month's sum column.
    d->fieldByName(QStringLiteral("BETRAG")).setDecimal(e->fieldByName(month.sumColumn).asDecimal());
    setField(d, "MONAT", month.name);
    // New transfers go behind the numbered ones.
    setField(d, "DSINC", db->nextTransferSequence());
    setField(d, "ANSTELLUNGID", e->fieldByName(QStringLiteral("ANSTELLUNG_ID")).asInt());
    const QString name = employmentText(e, "MITNAME1"), street = employmentText(e, "MITSTRASSE"),
                  nr = employmentText(e, "MITSTRASSENR"), plz = employmentText(e, "MITPLZ"),
                  ort = employmentText(e, "MITORT");
    setField(d, "CDTRNAME", name);
    setField(d, "CDTRSTRASSE", street);
    setField(d, "CDTRSTRASSENR", nr);
    setField(d, "CDTRPLZ", plz);
    setField(d, "CDTRORT", ort);
    // The IBAN is stored compacted, the same form transfersAlreadyInOrder compares with.
    setField(d, "CDTRIBAN", ibanCompact(employmentText(e, "MITIBAN")));
    setField(d, "CDTRZWECK", remittanceText(month, ctx().state ? ctx().state->openYear : QString()));
    // The country is fixed to CH, both for the payee and for its copy in the ultimate-debtor
    // columns.
    setField(d, "CDTRCOUNTRY", QStringLiteral("CH"));
    setField(d, "ULTMATDBTRNAME", name);
    setField(d, "ULTMATDBTRSTRASSE", street);
    setField(d, "ULTMATDBTRSTRASSENR", nr);
    setField(d, "ULTMATDBTRPLZ", plz);
    setField(d, "ULTMATDBTRORT", ort);
    setField(d, "ULTMATDBTRCOUNTRY", QStringLiteral("CH"));
    d->post();
}

Decimal recalculateOrder(TDBModule* db, const QString& bankListText) {
    RecordSet* h = db->FDZahlAuftragQuery;
    Dataset* d = db->FDZahlDetailQuery;
    const int orderId = h->fieldByName(QStringLiteral("ZAHLAUFTRAG_ID")).asInt();
    // Any pending detail edit is posted first, so renumbering and the totals see it.
    d->checkBrowseMode();
    // Positions are renumbered using the order's execution date before the totals are read; the
    // transfers are then reopened in position order.
    db->renumberTransfers(orderId, h->fieldByName(QStringLiteral("AUSFUHRDATUM")).asDate());
    const PaymentOrderTotals t = db->orderTotals(orderId);
    db->openOrderTransfersByPosition(orderId);
    // The header may already be in edit or insert mode, so edit is called only from browse mode.
    if (h->state() == RecordSet::State::Browse)
        h->edit();
    h->fieldByName(QStringLiteral("KONTROLLSUMME")).setDecimal(t.sum);
    setField(h, "TRANSFERCOUNT", t.count);
    // An empty bank text keeps the stored bank name.
    if (!bankListText.isEmpty())
        setField(h, "HAUSBANKNAME", bankListText);
    h->post();
    return t.sum;
}

void copyPaymentSchema(PaymentFormat format) {
    // Installs the version's schema file; checkFile then reads it from the data root.
    DBModule()->installProgramFile(paymentSchemaFile(format));
}

namespace {
// Reads the order and builds its document.
PaymentFile buildFile(int orderId, PaymentFormat format, const QDateTime& now) {
    PaymentFile f;
    f.order = loadPaymentOrder(orderId);
    f.doc = buildPaymentDocument(f.order, format, &f.notes, now);
    // The id uses the same now as the document, so msgId equals the document's MsgId.
    f.msgId = paymentMessageId(f.order, format, now);
    return f;
}

// Validates the built document against the schema copy in the data root and makes its saved text.
void checkFile(PaymentFile& f, PaymentFormat format) {
    copyPaymentSchema(format);
    // Without a document, parsed stays false and neither the check nor the text is made.
    f.parsed = f.doc != nullptr;
    if (!f.parsed)
        return;
    const QString schema = DBModule()->Stammverzeichnis + paymentSchemaFile(format);
    // Both only read the document: the check runs on a second thread while the text is made.
    xmlInitParser();
    std::future<XmlValidation> check =
        std::async(std::launch::async, [&f, &schema] { return validateDocument(f.doc.get(), schema); });
    f.xml = paymentDocumentText(f.doc, "  ");
    // get waits for the check. It must finish here, because the task holds references to f and
    // schema.
    f.check = check.get();
}
} // namespace

PaymentFile writeTransferText(int orderId, PaymentFormat format, const QDateTime& now) {
    PaymentFile f = buildFile(orderId, format, now);
    QByteArray xml = paymentDocumentText(f.doc, "\t");
    // CRLF is first folded to LF so the next step cannot produce "\r\r\n"; then every LF becomes
    // CRLF.
    xml.replace("\r\n", "\n");
    xml.replace('\n', "\r\n");
    f.text = QByteArray("\xEF\xBB\xBF") + xml;
    QString error;
    // A failed write throws with the writer's error text. Transfer.txt is written without schema
    // validation.
    if (!writePrivateFile(DBModule()->Stammverzeichnis + QStringLiteral("Transfer.txt"), f.text, &error))
        throw std::runtime_error(
            PaymentOrders::tr("Transfer.txt kann nicht geschrieben werden: %1").arg(error).toStdString());
    return f;
}

void validatePaymentFile(PaymentFile& f, PaymentFormat format) {
    checkFile(f, format);
    if (!f.parsed)
        return;
    QString error;
    // Written whenever a document exists, whatever the check found. It holds the two-blank
    // indented text made by checkFile.
    if (!writePrivateFile(DBModule()->Stammverzeichnis + QStringLiteral("pain.valide.xml"), f.xml, &error))
        throw std::runtime_error(
            PaymentOrders::tr("pain.valide.xml kann nicht geschrieben werden: %1").arg(error).toStdString());
}

PaymentFile makePaymentFile(int orderId, PaymentFormat format, const QDateTime& now) {
    // Builds and validates in memory only; no file is written here.
    PaymentFile f = buildFile(orderId, format, now);
    checkFile(f, format);
    return f;
}

} // namespace lp
