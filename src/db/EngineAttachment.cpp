/*
 * Wraps one client-library database handle. attach and create fill it, number and execute run
 * single statements in transactions of their own, drop removes the database, and the destructor
 * detaches. The handle and the status vector of the last failing call live in Handles, so classify
 * and reason() read that vector after a failed attach, create or drop. After a failed attach or
 * create the handle is zeroed, so attached() is false.
 */
#include "db/EngineAttachment.h"

#include "core/Log.h"
#include "db/EngineStatus.h"
#include "db/ScriptRunner.h"
#include "db/Sql.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QVector>
#include <ibase.h>

namespace lp {

struct EngineAttachment::Handles {
    isc_db_handle db = 0;
    ISC_STATUS_ARRAY status{};
};

namespace {

// The error codes of a status vector in order (its strings and numbers left out).
QVector<ISC_STATUS> codesOf(const ISC_STATUS* status) {
    QVector<ISC_STATUS> codes;
    // Each cluster starts with its kind: a gds code or most other arguments take one slot after
    // it, and a counted string takes two (length and pointer), hence steps of 2 or 3. For example
    // {gds, A, gds, B, end} gives [A, B]. The bound keeps status[i + 1] inside the array.
    for (int i = 0; i < ISC_STATUS_LENGTH - 1 && status[i] != isc_arg_end;) {
        const ISC_STATUS kind = status[i];
        if (kind == isc_arg_gds)
            codes << status[i + 1];
        i += kind == isc_arg_cstring ? 3 : 2;
    }
    return codes;
}

} // namespace

EngineAttachment::EngineAttachment() : m_h(std::make_unique<Handles>()) {}

EngineAttachment::~EngineAttachment() {
    detach();
}

bool EngineAttachment::attached() const {
    return m_h->db != 0;
}

void EngineAttachment::detach() {
    if (m_h->db) {
        ISC_STATUS_ARRAY st{};
        // Uses a status array of its own so the stored failure vector stays, and zeroes the handle
        // even when the detach call reports an error.
        isc_detach_database(st, &m_h->db);
        m_h->db = 0;
    }
}

EngineAttachment::Result EngineAttachment::classify() {
    m_reason = engineStatusText(m_h->status);
    const QVector<ISC_STATUS> codes = codesOf(m_h->status);
    // Returns at the first network or login code in vector order, so these win over a shutdown or
    // missing-file code further on.
    for (ISC_STATUS c : codes) {
        // The network codes (isc_network_error and its details) and a refused login.
        if (c == isc_network_error || c == isc_net_connect_err || c == isc_net_connect_listen_err ||
            c == isc_net_lookup_err || c == isc_net_read_err || c == isc_net_write_err ||
            c == isc_net_event_connect_err || c == isc_net_event_listen_err)
            return Result::Unreachable;
        if (c == isc_login)
            return Result::LoginRefused;
    }
    // Shutdown is checked before the missing-file case. Missing needs the I/O error to be the
    // first code: [isc_io_error, isc_io_open_err] is Missing, while an open error behind any other
    // leading code falls through to Failed.
    if (codes.contains(isc_shutdown))
        return Result::ShutDown;
    // "I/O error during open": the file is not there (or the folder is not); creating is the answer,
    // and a create never overwrites a file that exists.
    if (codes.value(0) == isc_io_error &&
        (codes.contains(isc_io_open_err) || codes.contains(isc_io_create_err)))
        return Result::Missing;
    return Result::Failed;
}

EngineAttachment::Result EngineAttachment::attach(const QString& database, const QString& user,
                                                  const QString& password) {
    // A previous handle is released first, so one object never holds two databases.
    detach();
    m_reason.clear();
    const QByteArray path = database.toUtf8();
    const QByteArray p = attachmentParams(user, password);
    countRoundTrip();
    if (isc_attach_database(m_h->status, 0, path.constData(), &m_h->db, short(p.size()), p.constData())) {
        m_h->db = 0;
        return classify();
    }
    return Result::Attached;
}

EngineAttachment::Result EngineAttachment::create(const QString& script) {
    detach();
    m_reason.clear();
    static const QRegularExpression reDialect(QStringLiteral("^SET\\s+SQL\\s+DIALECT\\s+(\\d)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression reNames(QStringLiteral("^SET\\s+NAMES\\s+(\\w+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    unsigned short dialect = 3;
    QString names;
    // Only settings before the first CREATE DATABASE apply, since the loop returns there; the
    // dialect defaults to 3 and names to empty. For example "SET SQL DIALECT 1; SET NAMES UTF8;
    // CREATE DATABASE …" runs with dialect 1 and hands UTF8 to createStatement.
    for (const QString& st : ScriptRunner::splitStatements(script)) {
        const QString one = st.simplified();
        if (auto m = reDialect.match(one); m.hasMatch()) {
            dialect = m.captured(1).toUShort();
        } else if (auto m = reNames.match(one); m.hasMatch()) {
            names = m.captured(1);
        } else if (ScriptRunner::isCreateDatabase(one)) {
            const QByteArray b = ScriptRunner::createStatement(st, names).toUtf8();
            isc_tr_handle none = 0;
            countRoundTrip();
            // With a zero handle and no transaction, execute_immediate creates the database and
            // leaves m_h->db attached to it.
            if (isc_dsql_execute_immediate(m_h->status, &m_h->db, &none, 0, b.constData(), dialect,
                                           nullptr)) {
                m_h->db = 0;
                return classify();
            }
            return Result::Attached;
        }
    }
    m_reason = QCoreApplication::translate("EngineAttachment", "Das Skript enthält kein CREATE DATABASE");
    return Result::Failed;
}

qint64 EngineAttachment::number(const QString& sql) {
    if (!m_h->db)
        throw DbError(
            QCoreApplication::translate("EngineAttachment", "Keine Verbindung zur Datenbank").toStdString());
    ISC_STATUS* st = m_h->status;
    isc_tr_handle tr = 0;
    isc_stmt_handle stmt = 0;
    // One output column, read as a 64-bit integer whatever its declared type.
    alignas(XSQLDA) char area[XSQLDA_LENGTH(1)] = {};
    // An SQLDA is a header followed by sqln variable slots, so this aligned buffer holds exactly
    // one.
    auto* out = reinterpret_cast<XSQLDA*>(area);
    out->version = SQLDA_VERSION1;
    out->sqln = 1;
    ISC_INT64 value = 0;
    short indicator = 0;
    const QByteArray text = sql.toUtf8();
    const auto fail = [&]() {
        const QString why = engineStatusText(st);
        ISC_STATUS_ARRAY ignore{};
        if (stmt)
            isc_dsql_free_statement(ignore, &stmt, DSQL_drop);
        if (tr)
            isc_rollback_transaction(ignore, &tr);
        return DbError(why.toStdString());
    };
    // Runs in a read-only, read-committed transaction, committed once the row is fetched.
    static char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version};
    countRoundTrip();
    if (isc_start_transaction(st, &tr, 1, &m_h->db, short(sizeof tpb), tpb) ||
        isc_dsql_allocate_statement(st, &m_h->db, &stmt) ||
        isc_dsql_prepare(st, &tr, &stmt, 0, text.constData(), 3, out))
        throw fail();
    if (out->sqld != 1)
        throw DbError("Die Abfrage liefert nicht genau eine Spalte");
    // The odd type (SQL_INT64 + 1) is the nullable form, so the engine sets indicator for a null.
    // Scale 0 makes it convert any numeric column to a whole 64-bit value.
    out->sqlvar[0].sqltype = SQL_INT64 + 1;
    out->sqlvar[0].sqlscale = 0;
    out->sqlvar[0].sqllen = sizeof value;
    out->sqlvar[0].sqldata = reinterpret_cast<char*>(&value);
    out->sqlvar[0].sqlind = &indicator;
    if (isc_dsql_execute(st, &tr, &stmt, 1, nullptr))
        throw fail();
    const ISC_STATUS fetched = isc_dsql_fetch(st, &stmt, 1, out);
    // 100 is the end-of-cursor code, meaning no row; like a null, it gives 0.
    if (fetched != 0 && fetched != 100)
        throw fail();
    isc_dsql_free_statement(st, &stmt, DSQL_drop);
    isc_commit_transaction(st, &tr);
    return fetched == 100 || indicator < 0 ? 0 : qint64(value);
}

void EngineAttachment::execute(const QString& sql) {
    if (!m_h->db)
        throw DbError(
            QCoreApplication::translate("EngineAttachment", "Keine Verbindung zur Datenbank").toStdString());
    ISC_STATUS* st = m_h->status;
    isc_tr_handle tr = 0;
    const QByteArray text = sql.toUtf8();
    // isc_tpb_wait makes a lock conflict wait for the other transaction instead of failing at
    // once.
    static char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                         isc_tpb_wait};
    countRoundTrip();
    if (isc_start_transaction(st, &tr, 1, &m_h->db, short(sizeof tpb), tpb) ||
        isc_dsql_execute_immediate(st, &m_h->db, &tr, 0, text.constData(), 3, nullptr) ||
        isc_commit_transaction(st, &tr)) {
        // The reason is read before the rollback, which reports into a separate array and so
        // cannot replace it.
        const QString why = engineStatusText(st);
        ISC_STATUS_ARRAY ignore{};
        if (tr)
            isc_rollback_transaction(ignore, &tr);
        throw DbError(why.toStdString());
    }
}

bool EngineAttachment::drop() {
    if (!m_h->db)
        return false;
    // On success the engine removes the database and releases the handle, hence the zeroing. On
    // failure the attachment stays and reason() holds the text.
    if (isc_drop_database(m_h->status, &m_h->db)) {
        m_reason = engineStatusText(m_h->status);
        return false;
    }
    m_h->db = 0;
    return true;
}

} // namespace lp
