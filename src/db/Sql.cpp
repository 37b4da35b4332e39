/*
 * Runs SQL on named Qt Firebird (QIBASE) connections and keeps per-connection state in a static
 * hash keyed by connection name. Transaction guards nest on that state: a depth count means only
 * the outermost guard begins and commits the driver transaction. An inner rollback marks the
 * state, so later writes and the outer commit are refused. Inside a transaction, execWrite reuses
 * prepared statements by their text, and ending the transaction drops them. A generation number
 * changes on open, close and schema statements so that callers can tell their cached knowledge is
 * stale. Process-wide counters record round trips and preparations.
 */
#include "db/Sql.h"

#include "core/Decimal.h"
#include "core/Log.h"
#include "core/Stop.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlError>
#include <memory>

namespace lp {

namespace {
// Process-wide totals over all connections, never reset, read through sqlRoundTrips and
// sqlPreparations.
long long g_roundTrips = 0;
long long g_preparations = 0;
struct TxState {
    // Number of live guards on the connection. Only the guard that raised it from 0 began the
    // driver transaction.
    int depth = 0;
    bool rolledBack = false; // an inner guard rolled the whole transaction back
    // Writing statements prepared in this transaction, by text. The driver ties a prepared statement
    // to the transaction it was prepared in, so they are dropped when it ends.
    QHash<QString, std::shared_ptr<QSqlQuery>> prepared;
    // The value of g_generationCounter at the connection's last open, close or schema statement.
    quint64 generation = 0;
};
QHash<QString, TxState>& states() {
    // Function-local static, created at first use. Entries appear on the first states()[conn] and
    // are never removed.
    static QHash<QString, TxState> d;
    return d;
}

// One counter shared by all connections, so no generation value repeats. For example, A opens as
// 1, B as 2, and A reopened gets 3, never 1 again.
quint64 g_generationCounter = 0;
void bumpGeneration(const QString& conn) {
    states()[conn].generation = ++g_generationCounter;
}

bool startsWithWord(const QString& sql, const char* word) {
    // Prefix test on the trimmed text, ignoring case, so "  select ..." counts as starting with
    // SELECT.
    const QString t = sql.trimmed();
    return t.startsWith(QLatin1String(word), Qt::CaseInsensitive);
}

// Only execSql checks this. A schema statement sent through execWrite does not change the
// generation.
bool isSchemaChange(const QString& sql) {
    for (const char* w : {"CREATE", "ALTER", "DROP", "RECREATE"})
        if (startsWithWord(sql, w))
            return true;
    return false;
}

// Keeps a transaction's prepared statements from growing without bound in a long batch.
constexpr int kMaxPrepared = 200;
} // namespace

DbError::DbError(const std::string& what)
    : std::runtime_error(logfile::mask(QString::fromStdString(what)).toStdString()) {}

bool isUpdateConflict(const std::exception& e) {
    // Besides the typed exception, the message is matched against the engine's conflict phrases,
    // ignoring case, for errors raised as a plain DbError.
    if (dynamic_cast<const UpdateConflict*>(&e))
        return true;
    const QString t = QString::fromUtf8(e.what());
    for (const char* engine : {"update conflicts with concurrent update", "deadlock",
                               "lock conflict on no wait transaction", "concurrent transaction number"})
        if (t.contains(QLatin1String(engine), Qt::CaseInsensitive))
            return true;
    return false;
}

QSqlDatabase connection(const QString& name) {
    // Passing false means no open is attempted: a closed connection is returned closed, and an
    // unknown name gives an invalid one.
    return QSqlDatabase::database(name, false);
}

long long sqlRoundTrips() {
    return g_roundTrips;
}
long long sqlPreparations() {
    return g_preparations;
}
quint64 schemaGeneration(const QString& conn) {
    return states().value(conn).generation;
}
void countRoundTrip() {
    ++g_roundTrips;
}

QString sqlQuoted(const QString& text) {
    QString q = text;
    // Example: O'Brien becomes 'O''Brien'.
    q.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

QString sqlIdentifier(const QString& name) {
    QString q = name;
    // Example: a"b becomes "a""b".
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QVariant toSqlValue(const QVariant& v) {
    // An invalid or null value is bound as a null of QString type, and any other value passes
    // unchanged.
    if (!v.isValid() || v.isNull())
        return QVariant(QMetaType::fromType<QString>());
    return v;
}

namespace {
QSqlDatabase openConnectionOf(const QString& conn) {
    QSqlDatabase db = connection(conn);
    // Throws instead of letting Qt open the connection on demand.
    if (!db.isOpen())
        throw DbError(QCoreApplication::translate("Sql", "Keine Verbindung zur Datenbank").toStdString());
    return db;
}

// After an inner guard rolled back, the driver would run further writes outside any transaction
// and keep them; the outer change is lost anyway, so its remaining writes are refused.
void refuseAfterRollback(const TxState& st, const QString& sql) {
    // Reads stay allowed after an inner rollback. Only statements not starting with SELECT are
    // refused.
    if (st.rolledBack && !startsWithWord(sql, "SELECT"))
        throw DbError(
            QCoreApplication::translate("Sql", "Die Transaktion wurde bereits zurückgesetzt").toStdString());
}

// Users see the database's reason; the statement goes to the log only.
DbError failure(const QSqlQuery& q, const QString& step, const QString& sql) {
    const QString reason = q.lastError().text();
    logfile::statement(step, sql, reason);
    return DbError(logfile::mask(reason).toStdString());
}

void prepare(QSqlQuery& q, const QString& sql) {
    // HighPrecision makes Qt return numeric columns as strings, not doubles, so no exact digits
    // are lost.
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    // Counted before prepare runs, so a failed preparation is counted too.
    ++g_preparations;
    if (!q.prepare(sql))
        throw failure(q, QStringLiteral("Anweisung vorbereiten"), sql);
}

void execute(QSqlQuery& q, const QString& sql, const QVariantList& params) {
    // Binds by position, so params must be in the order of the placeholders.
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, toSqlValue(params[i]));
    countRoundTrip();
    if (!q.exec())
        throw failure(q, QStringLiteral("Anweisung ausführen"), sql);
}
} // namespace

// Prepares a new query on every call. The returned query holds the result set, positioned before
// the first row.
QSqlQuery execSql(const QString& sql, const QVariantList& params, const QString& conn) {
    QSqlDatabase db = openConnectionOf(conn);
    refuseAfterRollback(states()[conn], sql);
    if (isSchemaChange(sql))
        bumpGeneration(conn);
    QSqlQuery q(db);
    prepare(q, sql);
    execute(q, sql, params);
    return q;
}

namespace {
// Asking the driver for the column count would cost a catalogue query per scaled column.
QVariantList firstRow(QSqlQuery& q, int columns) {
    QVariantList row;
    // Reads at most one row, and with returned 0 it never calls next().
    if (columns > 0 && q.next())
        for (int i = 0; i < columns; ++i)
            row << q.value(i);
    return row;
}
} // namespace

QVariantList execWrite(const QString& sql, const QVariantList& params, int returned, const QString& conn) {
    QSqlDatabase db = openConnectionOf(conn);
    TxState& st = states()[conn];
    refuseAfterRollback(st, sql);
    // With no open guard the query is local, as the comment below says, and nothing is cached.
    if (st.depth == 0) {
        // Outside a transaction the statement commits on its own once its query is gone.
        QSqlQuery q(db);
        prepare(q, sql);
        execute(q, sql, params);
        return firstRow(q, returned);
    }
    // When the cache is full and the text is new, the whole cache is dropped. For example, the
    // 201st distinct text in one transaction starts from an empty cache.
    if (!st.prepared.contains(sql) && st.prepared.size() >= kMaxPrepared)
        st.prepared.clear();
    // A reference into the hash: a new text gets a null entry here, which the block below fills.
    std::shared_ptr<QSqlQuery>& q = st.prepared[sql];
    try {
        if (!q) {
            q = std::make_shared<QSqlQuery>(db);
            prepare(*q, sql);
        }
        execute(*q, sql, params);
        return firstRow(*q, returned);
    } catch (...) {
        // Drops the entry on any failure, so the next call prepares again instead of reusing a
        // failed or null query.
        st.prepared.remove(sql);
        throw;
    }
}

QVariant scalarSql(const QString& sql, const QVariantList& params, const QString& conn) {
    QSqlQuery q = execSql(sql, params, conn);
    return q.next() ? q.value(0) : QVariant();
}

Transaction::Transaction(const QString& conn) : m_conn(conn) {
    TxState& st = states()[conn];
    // Only the outermost guard starts the driver transaction and clears the rollback mark. If
    // starting fails, depth stays unchanged.
    if (st.depth == 0) {
        QSqlDatabase db = connection(conn);
        if (!db.isOpen())
            throw DbError(QCoreApplication::translate("Sql", "Keine Verbindung zur Datenbank").toStdString());
        countRoundTrip();
        if (!db.transaction())
            throw DbError(db.lastError().text().toStdString());
        m_outer = true;
        st.rolledBack = false;
    }
    ++st.depth;
}

Transaction::~Transaction() {
    if (!m_done) {
        // A destructor must not throw, so failures of the implicit rollback are swallowed.
        try {
            rollback();
        } catch (...) {
        }
    }
}

void Transaction::commit() {
    if (m_done)
        return;
    m_done = true;
    TxState& st = states()[m_conn];
    --st.depth;
    // An inner commit only lowers the depth, and its writes become permanent only when the
    // outermost guard commits.
    if (!m_outer)
        return;
    // Cleared before the transaction ends, because the prepared statements are tied to it.
    st.prepared.clear();
    // The driver has already rolled back, so the outer commit reports that instead of committing,
    // and clears the mark for the next transaction.
    if (st.rolledBack) {
        st.rolledBack = false;
        throw DbError(
            QCoreApplication::translate("Sql", "Die Transaktion wurde bereits zurückgesetzt").toStdString());
    }
    QSqlDatabase db = connection(m_conn);
    // When stop::refusesCommit() reports true, the transaction is rolled back and a DbError is
    // thrown instead of committing.
    if (stop::refusesCommit()) {
        db.rollback();
        throw DbError(
            QCoreApplication::translate("Sql", "Das Programm wird beendet, die Änderung ist zurückgenommen")
                .toStdString());
    }
    countRoundTrip();
    if (!db.commit()) {
        const QString err = db.lastError().text();
        // After a failed commit the transaction is rolled back before the error is thrown.
        db.rollback();
        throw DbError(err.toStdString());
    }
}

void Transaction::rollback() {
    if (m_done)
        return;
    m_done = true;
    TxState& st = states()[m_conn];
    --st.depth;
    // An inner guard already rolled the driver transaction back, so nothing is rolled back twice.
    // The outermost guard clears the mark as it ends.
    if (st.rolledBack) {
        if (m_outer)
            st.rolledBack = false;
        return;
    }
    st.prepared.clear();
    QSqlDatabase db = connection(m_conn);
    if (db.isOpen())
        db.rollback();
    // An inner rollback ends the whole driver transaction, so the mark makes the outer guard's
    // later writes and its commit fail.
    if (!m_outer)
        st.rolledBack = true;
}

bool Transaction::active(const QString& conn) {
    // value() does not insert a state entry for an unknown connection.
    return states().value(conn).depth > 0;
}

} // namespace lp

namespace lp {

QString paramValue(const QStringList& params, const QString& name) {
    // Keys match ignoring case and the first match wins. For example, "database=x" is found as
    // DataBase, and a missing key gives an empty string.
    const QString prefix = name + QLatin1Char('=');
    for (const QString& p : params)
        if (p.startsWith(prefix, Qt::CaseInsensitive))
            return p.mid(prefix.size());
    return {};
}

void openConnection(const QString& conn, const QStringList& params) {
    QSqlDatabase db = QSqlDatabase::contains(conn)
                          ? QSqlDatabase::database(conn, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), conn);
    // An open connection is kept as it is, and the new params are ignored.
    if (db.isOpen())
        return;
    db.setDatabaseName(paramValue(params, QStringLiteral("DataBase")));
    // Host and port are used only with Protocol ipTCPIP. Otherwise the host is empty and the port
    // -1, which leaves Qt's default.
    const bool tcp = paramValue(params, QStringLiteral("Protocol"))
                         .compare(QLatin1String("ipTCPIP"), Qt::CaseInsensitive) == 0;
    db.setHostName(tcp ? paramValue(params, QStringLiteral("Server")) : QString());
    const QString port = paramValue(params, QStringLiteral("Port"));
    db.setPort(tcp && !port.isEmpty() ? port.toInt() : -1);
    db.setUserName(paramValue(params, QStringLiteral("User_Name")));
    db.setPassword(paramValue(params, QStringLiteral("Password")));
    const QString cs = paramValue(params, QStringLiteral("CharacterSet"));
    db.setConnectOptions(cs.isEmpty() ? QString() : QStringLiteral("ISC_DPB_LC_CTYPE=") + cs);
    // Bumped before the open, so the generation changes even when opening fails.
    bumpGeneration(conn);
    countRoundTrip();
    if (!db.open()) {
        const QString reason = logfile::mask(db.lastError().text());
        logfile::write(QStringLiteral("Verbindung zu %1 fehlgeschlagen: %2").arg(db.databaseName(), reason));
        throw DbError(reason.toStdString());
    }
}

void closeConnection(const QString& conn) {
    if (!QSqlDatabase::contains(conn))
        return;
    QSqlDatabase db = QSqlDatabase::database(conn, false);
    // Prepared statements are dropped before closing, since they belong to this connection.
    states()[conn].prepared.clear();
    bumpGeneration(conn);
    if (db.isOpen()) {
        if (Transaction::active(conn))
            db.rollback();
        db.close();
    }
}

} // namespace lp
