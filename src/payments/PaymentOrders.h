#pragma once
// Payment order operations shared by the order window and the command line: the header row of
// FDZahlAuftragQuery, its transfers in FDZahlDetailQuery, the employment rows they come from, and
// the payment file of an order. Callers run them inside their change bracket.

#include "core/Decimal.h"
#include "core/MonthKeys.h"
#include "payments/PaymentMessage.h"
#include "payments/XmlValidate.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace lp {

class RecordSet;
class TDBModule;

// A debit account of the company (the first, and the second when it has one).
struct DebitAccount {
    int hausbank = 1; // 1 or 2
    QString listText; // text in the debit-account list (HAUSBANKNAME)
    QString payer;    // ZAHLUNGSPFLICHTIGER
    QString holder;   // KONTOINHABER
    QString iban;     // without blanks
    QString bic;
};
std::vector<DebitAccount> companyDebitAccounts();

// Appends and posts a new order header with the company's data and the given account.
void appendOrderHeader(TDBModule* db, const QDate& orderDate, const QDate& executionDate, const QTime& now,
                       const DebitAccount& account);
// Header columns of the chosen debit account (no post).
void applyDebitAccount(RecordSet* order, const DebitAccount& account);
// Header columns of the order and execution date (no post).
void setOrderDate(RecordSet* order, const QDate& d, const QTime& now);
void setExecutionDate(RecordSet* order, const QDate& d);

// Why an employment's month cannot be paid; None when it can.
enum class TransferRefusal { None, NoPayroll, NotClosed, NoIban, BadIban, QrIban, NotPositive };
// The user message of a refusal (empty for None and NoPayroll, which inserts nothing silently).
QString refusalMessage(TransferRefusal r);
// employment: current row of the employment set joined with the employee.
TransferRefusal checkTransfer(RecordSet* employment, const MonthKey& month);
// Appends and posts one transfer of the current order with the month sum and the creditor data.
void appendTransfer(TDBModule* db, RecordSet* employment, const MonthKey& month);
// The remittance text of a transfer, in the run's language: "Lohn/Gehalt" in German, "Salaire <mois>
// <année>" in French (the payment file's character conversion still applies to it).
QString remittanceText(const MonthKey& month, const QString& year);
// Number of transfers of the current order for this employment and month.
int transfersAlreadyInOrder(int orderId, RecordSet* employment, const MonthKey& month);
// The latest other order (open or closed) that already pays this employment's month; id 0 if none.
PaymentOrderRef monthInOtherOrder(int exceptOrderId, RecordSet* employment, const MonthKey& month);

// Why a debit account cannot go into a payment file (empty when it can): IBAN missing or with a
// wrong check digit, BIC missing or malformed (the BIC is taken in upper case without blanks).
QString debitAccountProblem(const QString& iban, const QString& bic);
// An execution date the bank no longer takes.
inline bool executionDateInPast(const QDate& d) {
    return d.isValid() && d < QDate::currentDate();
}
// Banks stopped taking the previous version on this day.
inline constexpr int kV03EndYear = 2026, kV03EndMonth = 11, kV03EndDay = 20;
// The warning for the previous version once banks no longer take it (empty before that day).
QString previousVersionWarning(PaymentFormat format, const QDate& today = QDate::currentDate());

// Position numbering, control sum and count of the current order; reopens its transfers in
// position order and posts the header. Returns the control sum.
Decimal recalculateOrder(TDBModule* db, const QString& bankListText);

// The payment file of an order, in the steps the order window shows between them.
struct PaymentFile {
    PaymentOrderData order; // as read for the file
    PaymentDocument doc;
    QByteArray text;   // as written ("Transfer.txt")
    QByteArray xml;    // the document as saved ("pain.valide.xml", the payment file)
    QStringList notes; // values cut or cleaned to fit the schema
    XmlValidation check;
    bool parsed = false;
    QString msgId; // the message id written into the file
};
// Reads the order once, builds its document and writes its text as "Transfer.txt" into the data root
// (UTF-8 with byte-order mark, CR LF).
PaymentFile writeTransferText(int orderId, PaymentFormat format, const QDateTime& now);
// Validates the document in memory against the schema copy in the data root and writes it as
// "pain.valide.xml" (the text a saved payment file has).
void validatePaymentFile(PaymentFile& file, PaymentFormat format);
// The same payment file without the window's intermediate files ("Transfer.txt", "pain.valide.xml"):
// read once, built, validated in memory and its text made; the caller writes file.xml where it goes.
PaymentFile makePaymentFile(int orderId, PaymentFormat format, const QDateTime& now);
// Copies the schema of a version from the program folder into the data root.
void copyPaymentSchema(PaymentFormat format);

} // namespace lp
