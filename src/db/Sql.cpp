#include "db/Sql.h"

#include "core/Decimal.h"
#include "core/Log.h"

#include <QHash>
#include <QSqlError>

namespace lp {

namespace {
long long g_roundTrips = 0;
struct TxState {
    int depth = 0;
    bool rolledBack = false; // an inner guard rolled the whole transaction back
};
QHash<QString, TxState>& states() {
    static QHash<QString, TxState> d;
    return d;
}
} // namespace

DbError::DbError(const std::string& what)
    : std::runtime_error(logfile::mask(QString::fromStdString(what)).toStdString()) {}

QSqlDatabase connection(const QString& name) {
    return QSqlDatabase::database(name, false);
}

long long sqlRoundTrips() {
    return g_roundTrips;
}
void countRoundTrip() {
    ++g_roundTrips;
}

QString sqlQuoted(const QString& text) {
    QString q = text;
    q.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

QString sqlIdentifier(const QString& name) {
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QVariant toSqlValue(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return QVariant(QMetaType::fromType<QString>());
    return v;
}

QSqlQuery execSql(const QString& sql, const QVariantList& params, const QString& conn) {
    QSqlDatabase db = connection(conn);
    if (!db.isOpen())
        throw DbError("Keine Verbindung zur Datenbank");
    // After an inner guard rolled back, the driver would run further writes outside any transaction
    // and keep them; the outer change is lost anyway, so its remaining writes are refused.
    if (states().value(conn).rolledBack &&
        !sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
        throw DbError("Die Transaktion wurde bereits zurückgesetzt");
    QSqlQuery q(db);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    // Users see the database's reason; the statement goes to the log only.
    auto fail = [&](const QString& step) {
        const QString reason = q.lastError().text();
        logfile::statement(step, sql, reason);
        return DbError(logfile::mask(reason).toStdString());
    };
    if (!q.prepare(sql))
        throw fail(QStringLiteral("Anweisung vorbereiten"));
    for (const QVariant& p : params)
        q.addBindValue(toSqlValue(p));
    countRoundTrip();
    if (!q.exec())
        throw fail(QStringLiteral("Anweisung ausführen"));
    return q;
}

QVariant scalarSql(const QString& sql, const QVariantList& params, const QString& conn) {
    QSqlQuery q = execSql(sql, params, conn);
    return q.next() ? q.value(0) : QVariant();
}

Transaction::Transaction(const QString& conn) : m_conn(conn) {
    TxState& st = states()[conn];
    if (st.depth == 0) {
        QSqlDatabase db = connection(conn);
        if (!db.isOpen())
            throw DbError("Keine Verbindung zur Datenbank");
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
    if (!m_outer)
        return;
    if (st.rolledBack) {
        st.rolledBack = false;
        throw DbError("Die Transaktion wurde bereits zurückgesetzt");
    }
    QSqlDatabase db = connection(m_conn);
    countRoundTrip();
    if (!db.commit()) {
        const QString err = db.lastError().text();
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
    if (st.rolledBack) {
        if (m_outer)
            st.rolledBack = false;
        return;
    }
    QSqlDatabase db = connection(m_conn);
    if (db.isOpen())
        db.rollback();
    if (!m_outer)
        st.rolledBack = true;
}

bool Transaction::active(const QString& conn) {
    return states().value(conn).depth > 0;
}

} // namespace lp

namespace lp {

QString paramValue(const QStringList& params, const QString& name) {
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
    if (db.isOpen())
        return;
    db.setDatabaseName(paramValue(params, QStringLiteral("DataBase")));
    const bool tcp = paramValue(params, QStringLiteral("Protocol"))
                         .compare(QLatin1String("ipTCPIP"), Qt::CaseInsensitive) == 0;
    db.setHostName(tcp ? paramValue(params, QStringLiteral("Server")) : QString());
    const QString port = paramValue(params, QStringLiteral("Port"));
    db.setPort(tcp && !port.isEmpty() ? port.toInt() : -1);
    db.setUserName(paramValue(params, QStringLiteral("User_Name")));
    db.setPassword(paramValue(params, QStringLiteral("Password")));
    const QString cs = paramValue(params, QStringLiteral("CharacterSet"));
    db.setConnectOptions(cs.isEmpty() ? QString() : QStringLiteral("ISC_DPB_LC_CTYPE=") + cs);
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
    if (db.isOpen()) {
        if (Transaction::active(conn))
            db.rollback();
        db.close();
    }
}

} // namespace lp
