// The named operations of the payment orders and their transfers (ZAHLAUFTRAG, ZAHLDETAIL); every
// value is bound.
#include "db/PaymentQueries.h"

#include "db/PaymentFileQueries.h"
#include "db/Sql.h"
#include "db/uDBModule.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlRecord>
#include <algorithm>
#include <tuple>

namespace lp {

namespace {
// Orders are listed by id. Transfers are read either by id or by DSINC, and openTransfers loads
// one of these onto FDZahlDetailQuery.
const QString kOrders = QStringLiteral("SELECT * FROM ZAHLAUFTRAG ORDER BY ZAHLAUFTRAG_ID");
const QString kTransfersById =
    QStringLiteral("SELECT * FROM ZAHLDETAIL WHERE ZAHLDETAIL.ZAHLAUFTRAGID = ? ORDER BY ZAHLDETAIL_ID");
const QString kTransfersByPosition =
    QStringLiteral("SELECT * FROM ZAHLDETAIL WHERE ZAHLDETAIL.ZAHLAUFTRAGID = ? ORDER BY DSINC");

// Runs sql forward-only with a single bound id. High precision returns numeric columns without
// turning them into doubles. One round trip is counted, and a failed prepare or exec throws
// DbError with the driver's text.
QSqlQuery forwardQuery(const QString& sql, int id) {
    QSqlQuery q(connection());
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!q.prepare(sql))
        throw DbError(q.lastError().text().toStdString());
    q.addBindValue(id);
    countRoundTrip();
    if (!q.exec())
        throw DbError(q.lastError().text().toStdString());
    return q;
}

Dataset* openTransfers(Dataset* d, const QString& sql, int orderId) {
    d->close();
    // Index field names are cleared before the new SQL is set, so none set by an earlier caller
    // stays on this dataset.
    d->setIndexFieldNames(QString());
    d->setSql(sql);
    d->setParams({orderId});
    d->open();
    return d;
}
} // namespace

// Returns the first company row by MANDANT_ID as a map keyed by upper-case column names; an empty
// table gives an empty map.
QVariantMap TDBModule::companyValues() {
    QVariantMap m;
    QSqlQuery q = execSql(QStringLiteral("SELECT FIRST 1 * FROM MANDANTTBL ORDER BY MANDANT_ID"));
    if (q.next()) {
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i)
            m.insert(r.fieldName(i).toUpper(), q.value(i));
    }
    return m;
}

Dataset* TDBModule::ensureOrders() {
    if (!FDZahlAuftragQuery->isActive()) {
        FDZahlAuftragQuery->setSql(kOrders);
        FDZahlAuftragQuery->open();
    }
    return FDZahlAuftragQuery;
}

// Closing first makes ensureOrders set the SQL and open again, so the order list is read afresh.
Dataset* TDBModule::openOrders() {
    FDZahlAuftragQuery->close();
    return ensureOrders();
}

Dataset* TDBModule::openOrderTransfers(int orderId) {
    return openTransfers(FDZahlDetailQuery, kTransfersById, orderId);
}

Dataset* TDBModule::openOrderTransfersByPosition(int orderId) {
    return openTransfers(FDZahlDetailQuery, kTransfersByPosition, orderId);
}

// Reads the order's header and then its transfers, each with one forward query. A missing order
// throws DbError before any transfer is read. byPosition chooses DSINC order over id order.
PaymentOrderData TDBModule::readPaymentOrder(int orderId, bool byPosition) {
    PaymentOrderData o;
    QSqlQuery h = forwardQuery(
        QStringLiteral(
            "SELECT SUBID, TRANSFERTMPDATUM, TRANSFERCOUNT, KONTROLLSUMME, KONTOINHABER, SOFTWARE, "
            "VERSION, AUSFUEHRUNG, SAMMELBUCHUNG, ZAHLUNGSART, AUSFUHRTMPDATUM, "
            "ZAHLUNGSPFLICHTIGER, IBAN, BIC, GEBUCHT, HAUSBANKNAME, ZAHLAUFTRAGDATUM, "
            "AUSFUHRDATUM FROM ZAHLAUFTRAG WHERE ZAHLAUFTRAG_ID = ?"),
        orderId);
    if (!h.next())
        throw DbError(
            QCoreApplication::translate("PaymentQueries", "Zahlungsauftrag nicht gefunden").toStdString());
    // Text columns are trimmed, so fixed-width padding does not reach the caller.
    auto hs = [&h](int i) { return h.value(i).toString().trimmed(); };
    o.id = orderId;
    // A null SUBID falls back to the order's own id; for example, order 42 with no SUBID gets
    // subId 42.
    o.subId = h.value(0).isNull() ? orderId : h.value(0).toInt();
    o.creDtTm = hs(1);
    o.count = h.value(2).toInt();
    o.controlSum = Decimal::fromVariant(h.value(3));
    o.accountHolder = hs(4);
    o.software = hs(5);
    o.version = hs(6);
    o.paymentMethod = hs(7);
    o.batchBooking = hs(8);
    o.categoryPurpose = hs(9);
    o.executionDate = hs(10);
    o.debtorName = hs(11);
    o.iban = hs(12);
    o.bic = hs(13);
    o.gebucht = hs(14);
    o.bankName = hs(15);
    o.orderDate = h.value(16).toDate();
    o.executionDay = h.value(17).toDate();

    // Read as stored and put in order here: the engine would sort whole rows (every text column at
    // its full width), which costs more than reading them.
    QSqlQuery d = forwardQuery(
        QStringLiteral(
            "SELECT POSNR, DETAILID, ENDTOENDID, MONAT, TRFDATUM, WAEHRUNG, BETRAG, CDTRNAME, "
            "CDTRSTRASSE, CDTRSTRASSENR, CDTRPLZ, CDTRORT, CDTRCOUNTRY, CDTRIBAN, CDTRZWECK, "
            "ULTMATDBTRNAME, ULTMATDBTRSTRASSE, ULTMATDBTRSTRASSENR, ULTMATDBTRPLZ, ULTMATDBTRORT, "
            "ULTMATDBTRCOUNTRY, ZAHLDETAIL_ID, DSINC FROM ZAHLDETAIL WHERE ZAHLAUFTRAGID = ?"),
        orderId);
    // Keys compare numbered, then sequence, then ZAHLDETAIL_ID. Example with byPosition: ids 5
    // (DSINC null), 3 (DSINC 2) and 4 (DSINC 1) come out as 5, 4, 3. Without byPosition, every key
    // is numbered with sequence 0, so only the id decides: 3, 4, 5.
    struct Key {
        bool numbered; // DSINC not null (unnumbered rows come first, as the engine sorts them)
        qint64 sequence;
        qint64 id;
        bool operator<(const Key& k) const {
            return std::tie(numbered, sequence, id) < std::tie(k.numbered, k.sequence, k.id);
        }
    };
    std::vector<Key> keys;
    std::vector<PaymentTransfer> rows;
    // TRANSFERCOUNT only sizes the reservation, and a negative count is clamped to 0. Rows beyond
    // it are still read.
    rows.reserve(size_t(std::max(o.count, 0)));
    while (d.next()) {
        PaymentTransfer t;
        auto s = [&d](int i) { return d.value(i).toString().trimmed(); };
        t.posNr = d.value(0).toInt();
        t.detailId = d.value(1).toInt();
        t.endToEndId = d.value(2).toInt();
        t.month = s(3);
        t.trfDate = d.value(4).toDate();
        t.currency = s(5);
        t.amount = Decimal::fromVariant(d.value(6));
        t.cdtrName = s(7);
        t.cdtrStreet = s(8);
        t.cdtrStreetNr = s(9);
        t.cdtrPostcode = s(10);
        t.cdtrTown = s(11);
        t.cdtrCountry = s(12);
        t.cdtrIban = s(13);
        t.purpose = s(14);
        t.udName = s(15);
        t.udStreet = s(16);
        t.udStreetNr = s(17);
        t.udPostcode = s(18);
        t.udTown = s(19);
        t.udCountry = s(20);
        rows.push_back(std::move(t));
        const qint64 id = d.value(21).toLongLong();
        keys.push_back(byPosition ? Key{!d.value(22).isNull(), d.value(22).toLongLong(), id}
                                  : Key{true, 0, id});
    }
    // An index vector is sorted and each row is moved once, so the transfer structs themselves are
    // not swapped during the sort.
    std::vector<size_t> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
    o.transfers.reserve(rows.size());
    for (size_t i : order)
        o.transfers.push_back(std::move(rows[i]));
    return o;
}

void TDBModule::renumberTransfers(int orderId, const QDate& executionDate) {
    // ROW_NUMBER, ordered by DSINC with nulls first and then by id, gives each transfer of the
    // order its place 1..n. That n is written to DSINC, HILFSNR, POSNR, DETAILID and ENDTOENDID.
    // For example, ids 1, 2, 3 with DSINC 17, null, 9 get 3, 1, 2. An invalid date binds as a null
    // of date type, so TRFDATUM becomes NULL. The date is bound twice: once for the comparison,
    // once for the SET.
    const QVariant date =
        executionDate.isValid() ? QVariant(executionDate) : QVariant(QMetaType(QMetaType::QDate));
    // Rows that already hold their numbers and date are not written again.
    execSql(
        QStringLiteral(
            "MERGE INTO ZAHLDETAIL D USING (SELECT ZAHLDETAIL_ID, ROW_NUMBER() OVER (ORDER BY DSINC NULLS "
            "FIRST, ZAHLDETAIL_ID) AS N FROM ZAHLDETAIL WHERE ZAHLAUFTRAGID = ?) S ON D.ZAHLDETAIL_ID = "
            "S.ZAHLDETAIL_ID WHEN MATCHED AND (D.DSINC IS DISTINCT FROM S.N OR D.HILFSNR IS DISTINCT FROM "
            "S.N OR D.POSNR IS DISTINCT FROM S.N OR D.DETAILID IS DISTINCT FROM S.N OR D.ENDTOENDID IS "
            "DISTINCT FROM S.N OR D.TRFDATUM IS DISTINCT FROM CAST(? AS DATE)) THEN UPDATE SET DSINC = S.N, "
            "HILFSNR = S.N, POSNR = S.N, DETAILID = S.N, ENDTOENDID = S.N, TRFDATUM = ?"),
        {orderId, date, date});
}

// RDB$DATABASE has one row, so each call draws exactly one generator value.
int TDBModule::nextTransferSequence() {
    // Drawn outside any transaction's view, so two clerks never get the same number; renumbering
    // gives the order its visible 1..n.
    return scalarSql(QStringLiteral("SELECT NEXT VALUE FOR GEN_ZAHLDETAIL_DSINC FROM RDB$DATABASE")).toInt();
}

// COALESCE turns the empty sum into 0, so an order without transfers gives count 0 and sum 0.
PaymentOrderTotals TDBModule::orderTotals(int orderId) {
    QSqlQuery q = execSql(
        QStringLiteral("SELECT COUNT(*), COALESCE(SUM(BETRAG), 0) FROM ZAHLDETAIL WHERE ZAHLAUFTRAGID = ?"),
        {orderId});
    PaymentOrderTotals t;
    if (q.next()) {
        t.count = q.value(0).toInt();
        t.sum = Decimal::fromVariant(q.value(1));
    }
    return t;
}

// Transfers are deleted before their order, so no ZAHLDETAIL row is left naming a removed order.
void TDBModule::deleteOrder(int orderId) {
    execSql(QStringLiteral("DELETE FROM ZAHLDETAIL WHERE ZAHLAUFTRAGID = ?"), {orderId});
    execSql(QStringLiteral("DELETE FROM ZAHLAUFTRAG WHERE ZAHLAUFTRAG_ID = ?"), {orderId});
}

namespace {
// A transfer of the employment: by its id, or by the employee's IBAN for transfers without one.
const char* const kTransferOfEmployment =
    "(D.ANSTELLUNGID = ? OR (D.ANSTELLUNGID IS NULL AND D.CDTRIBAN = (SELECT UPPER(REPLACE(M.MITIBAN, ' ', "
    "'')) FROM ANSTELLUNG A JOIN MITARBEITER M ON M.MITARBEITER_ID = A.MITARBEITERID WHERE "
    "A.ANSTELLUNG_ID = ?)))";
} // namespace

// Counts the order's transfers for the month that belong to the employment by id. Transfers
// without an employment are matched by iban exactly as passed; here it is not upper-cased and
// spaces are not removed.
int TDBModule::transfersOfMonth(int orderId, int anstellungId, const QString& iban, const QString& month) {
    return scalarSql(QStringLiteral("SELECT COUNT(*) FROM ZAHLDETAIL D WHERE D.ZAHLAUFTRAGID = ? AND "
                                    "D.MONAT = ? AND (D.ANSTELLUNGID = ? OR (D.ANSTELLUNGID IS NULL AND "
                                    "D.CDTRIBAN = ?))"),
                     {orderId, month, anstellungId, iban})
        .toInt();
}

// Returns the newest order, by highest id and other than exceptOrderId, that has a transfer for
// the month of this employment. With closedOnly false, the flag binds 0 and the GEBUCHT test is
// skipped. anstellungId is bound twice: once for the id match, once for the IBAN lookup, which
// upper-cases the employee's IBAN and removes its spaces.
PaymentOrderRef TDBModule::orderPayingMonth(int exceptOrderId, int anstellungId, const QString& month,
                                            bool closedOnly) {
    QSqlQuery q =
        execSql(QStringLiteral(
                    "SELECT FIRST 1 Z.ZAHLAUFTRAG_ID, Z.ZAHLAUFTRAGDATUM, TRIM(Z.GEBUCHT) FROM ZAHLDETAIL D "
                    "JOIN ZAHLAUFTRAG Z ON Z.ZAHLAUFTRAG_ID = D.ZAHLAUFTRAGID WHERE D.MONAT = ? AND "
                    "Z.ZAHLAUFTRAG_ID <> ? AND (CAST(? AS INTEGER) = 0 OR TRIM(Z.GEBUCHT) = '0') AND ") +
                    QLatin1String(kTransferOfEmployment) + QStringLiteral(" ORDER BY Z.ZAHLAUFTRAG_ID DESC"),
                {month, exceptOrderId, closedOnly ? 1 : 0, anstellungId, anstellungId});
    PaymentOrderRef r;
    if (q.next()) {
        r.id = q.value(0).toInt();
        r.date = q.value(1).toDate();
        // Closed means the trimmed GEBUCHT is "0", the value closeOrderWithFile writes.
        r.closed = q.value(2).toString() == QLatin1String("0");
    }
    return r;
}

// Marks the order closed and stores its message id and file. From then on it is listed by
// ordersWithPendingFile until setOrderFileDone clears DATEI.
void TDBModule::closeOrderWithFile(int orderId, const QString& msgId, const QString& file) {
    execSql(
        QStringLiteral("UPDATE ZAHLAUFTRAG SET GEBUCHT = '0', MSGID = ?, DATEI = ? WHERE ZAHLAUFTRAG_ID = ?"),
        {msgId, file, orderId});
}

// An empty msgId clears only DATEI and keeps the stored MSGID; otherwise MSGID is replaced as
// well.
void TDBModule::setOrderFileDone(int orderId, const QString& msgId) {
    if (msgId.isEmpty())
        execSql(QStringLiteral("UPDATE ZAHLAUFTRAG SET DATEI = NULL WHERE ZAHLAUFTRAG_ID = ?"), {orderId});
    else
        execSql(QStringLiteral("UPDATE ZAHLAUFTRAG SET DATEI = NULL, MSGID = ? WHERE ZAHLAUFTRAG_ID = ?"),
                {msgId, orderId});
}

// An empty msgId returns id 0 without querying. When several orders carry the same MSGID, the
// highest id wins.
PaymentOrderRef orderOfPaymentMessage(const QString& msgId) {
    PaymentOrderRef r;
    if (msgId.isEmpty())
        return r;
    QSqlQuery q =
        execSql(QStringLiteral("SELECT FIRST 1 ZAHLAUFTRAG_ID, ZAHLAUFTRAGDATUM, TRIM(GEBUCHT) FROM "
                               "ZAHLAUFTRAG WHERE MSGID = ? ORDER BY ZAHLAUFTRAG_ID DESC"),
                {msgId});
    if (q.next()) {
        r.id = q.value(0).toInt();
        r.date = q.value(1).toDate();
        r.closed = q.value(2).toString() == QLatin1String("0");
    }
    return r;
}

// Lists closed orders whose DATEI is still set, in id order, with the message id trimmed and the
// file as stored.
std::vector<PendingPaymentFile> TDBModule::ordersWithPendingFile() {
    QSqlQuery q =
        execSql(QStringLiteral("SELECT ZAHLAUFTRAG_ID, ZAHLAUFTRAGDATUM, MSGID, DATEI FROM ZAHLAUFTRAG WHERE "
                               "TRIM(GEBUCHT) = '0' AND DATEI IS NOT NULL ORDER BY ZAHLAUFTRAG_ID"));
    std::vector<PendingPaymentFile> out;
    while (q.next())
        out.push_back({q.value(0).toInt(), q.value(1).toDate(), q.value(2).toString().trimmed(),
                       q.value(3).toString()});
    return out;
}

} // namespace lp
