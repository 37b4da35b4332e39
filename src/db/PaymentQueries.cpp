#include "db/PaymentQueries.h"

#include "db/Sql.h"

#include <QSqlError>
#include <QSqlRecord>

namespace lp::paymentsql {

QVariantMap company() {
    QVariantMap m;
    QSqlQuery q = execSql(QStringLiteral("SELECT FIRST 1 * FROM MANDANTTBL ORDER BY MANDANT_ID"));
    if (q.next()) {
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i)
            m.insert(r.fieldName(i).toUpper(), q.value(i));
    }
    return m;
}

namespace {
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
} // namespace

QSqlQuery readOrder(int orderId) {
    return forwardQuery(QStringLiteral("SELECT * FROM ZAHLAUFTRAG WHERE ZAHLAUFTRAG_ID = ?"), orderId);
}

QSqlQuery readTransfers(int orderId) {
    return forwardQuery(
        QStringLiteral(
            "SELECT POSNR, DETAILID, ENDTOENDID, MONAT, TRFDATUM, WAEHRUNG, BETRAG, CDTRNAME, "
            "CDTRSTRASSE, CDTRSTRASSENR, CDTRPLZ, CDTRORT, CDTRCOUNTRY, CDTRIBAN, CDTRZWECK, "
            "ULTMATDBTRNAME, ULTMATDBTRSTRASSE, ULTMATDBTRSTRASSENR, ULTMATDBTRPLZ, ULTMATDBTRORT, "
            "ULTMATDBTRCOUNTRY FROM ZAHLDETAIL WHERE ZAHLAUFTRAGID = ? ORDER BY DSINC"),
        orderId);
}

QString transfersById() {
    return QStringLiteral(
        "SELECT * FROM ZAHLDETAIL WHERE ZAHLDETAIL.ZAHLAUFTRAGID = ? ORDER BY ZAHLDETAIL_ID");
}

QString transfersByPosition() {
    return QStringLiteral("SELECT * FROM ZAHLDETAIL WHERE ZAHLDETAIL.ZAHLAUFTRAGID = ? ORDER BY DSINC");
}

QString orders() {
    return QStringLiteral("SELECT * FROM ZAHLAUFTRAG ORDER BY ZAHLAUFTRAG_ID");
}

void renumberTransfers(int orderId, const QDate& executionDate) {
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

int nextSequence(int orderId) {
    return scalarSql(
               QStringLiteral("SELECT COALESCE(MAX(DSINC), 0) + 1 FROM ZAHLDETAIL WHERE ZAHLAUFTRAGID = ?"),
               {orderId})
        .toInt();
}

OrderTotals orderTotals(int orderId) {
    QSqlQuery q = execSql(
        QStringLiteral("SELECT COUNT(*), COALESCE(SUM(BETRAG), 0) FROM ZAHLDETAIL WHERE ZAHLAUFTRAGID = ?"),
        {orderId});
    OrderTotals t;
    if (q.next()) {
        t.count = q.value(0).toInt();
        t.sum = Decimal::fromVariant(q.value(1));
    }
    return t;
}

void deleteOrder(int orderId) {
    execSql(QStringLiteral("DELETE FROM ZAHLDETAIL WHERE ZAHLAUFTRAGID = ?"), {orderId});
    execSql(QStringLiteral("DELETE FROM ZAHLAUFTRAG WHERE ZAHLAUFTRAG_ID = ?"), {orderId});
}

void setOrderState(int orderId, const QString& gebucht) {
    execSql(QStringLiteral("UPDATE ZAHLAUFTRAG SET GEBUCHT = ? WHERE ZAHLAUFTRAG_ID = ?"),
            {gebucht, orderId});
}

namespace {
// A transfer of the employment: by its id, or by the employee's IBAN for transfers without one.
const char* const kTransferOfEmployment =
    "(D.ANSTELLUNGID = ? OR (D.ANSTELLUNGID IS NULL AND D.CDTRIBAN = (SELECT UPPER(REPLACE(M.MITIBAN, ' ', "
    "'')) FROM ANSTELLUNG A JOIN MITARBEITER M ON M.MITARBEITER_ID = A.MITARBEITERID WHERE "
    "A.ANSTELLUNG_ID = ?)))";
} // namespace

int transfersOfMonth(int orderId, int anstellungId, const QString& iban, const QString& month) {
    return scalarSql(QStringLiteral("SELECT COUNT(*) FROM ZAHLDETAIL D WHERE D.ZAHLAUFTRAGID = ? AND "
                                    "D.MONAT = ? AND (D.ANSTELLUNGID = ? OR (D.ANSTELLUNGID IS NULL AND "
                                    "D.CDTRIBAN = ?))"),
                     {orderId, month, anstellungId, iban})
        .toInt();
}

OrderRef orderPayingMonth(int exceptOrderId, int anstellungId, const QString& month, bool closedOnly) {
    QSqlQuery q =
        execSql(QStringLiteral(
                    "SELECT FIRST 1 Z.ZAHLAUFTRAG_ID, Z.ZAHLAUFTRAGDATUM, TRIM(Z.GEBUCHT) FROM ZAHLDETAIL D "
                    "JOIN ZAHLAUFTRAG Z ON Z.ZAHLAUFTRAG_ID = D.ZAHLAUFTRAGID WHERE D.MONAT = ? AND "
                    "Z.ZAHLAUFTRAG_ID <> ? AND (CAST(? AS INTEGER) = 0 OR TRIM(Z.GEBUCHT) = '0') AND ") +
                    QLatin1String(kTransferOfEmployment) + QStringLiteral(" ORDER BY Z.ZAHLAUFTRAG_ID DESC"),
                {month, exceptOrderId, closedOnly ? 1 : 0, anstellungId, anstellungId});
    OrderRef r;
    if (q.next()) {
        r.id = q.value(0).toInt();
        r.date = q.value(1).toDate();
        r.closed = q.value(2).toString() == QLatin1String("0");
    }
    return r;
}

void closeOrderWithFile(int orderId, const QString& msgId, const QString& file) {
    execSql(
        QStringLiteral("UPDATE ZAHLAUFTRAG SET GEBUCHT = '0', MSGID = ?, DATEI = ? WHERE ZAHLAUFTRAG_ID = ?"),
        {msgId, file, orderId});
}

void setOrderFileDone(int orderId, const QString& msgId) {
    if (msgId.isEmpty())
        execSql(QStringLiteral("UPDATE ZAHLAUFTRAG SET DATEI = NULL WHERE ZAHLAUFTRAG_ID = ?"), {orderId});
    else
        execSql(QStringLiteral("UPDATE ZAHLAUFTRAG SET DATEI = NULL, MSGID = ? WHERE ZAHLAUFTRAG_ID = ?"),
                {msgId, orderId});
}

std::vector<PendingFile> ordersWithPendingFile() {
    QSqlQuery q =
        execSql(QStringLiteral("SELECT ZAHLAUFTRAG_ID, ZAHLAUFTRAGDATUM, MSGID, DATEI FROM ZAHLAUFTRAG WHERE "
                               "TRIM(GEBUCHT) = '0' AND DATEI IS NOT NULL ORDER BY ZAHLAUFTRAG_ID"));
    std::vector<PendingFile> out;
    while (q.next())
        out.push_back({q.value(0).toInt(), q.value(1).toDate(), q.value(2).toString().trimmed(),
                       q.value(3).toString()});
    return out;
}

} // namespace lp::paymentsql
