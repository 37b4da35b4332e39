#pragma once
// Running SQL with bound parameters; every failure becomes a DbError carrying the driver's text.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <stdexcept>

namespace lp {

// Its text is masked (core/Log.h): no password ever travels in an error.
class DbError : public std::runtime_error {
public:
    explicit DbError(const std::string& what);
    explicit DbError(const char* what) : DbError(std::string(what)) {}
};

// A row changed or removed by another connection since it was read, or the engine's own lock and
// update-conflict errors between overlapping transactions.
class UpdateConflict : public DbError {
public:
    using DbError::DbError;
};
// Whether the error is such a conflict (the type above, or the engine's text for it).
bool isUpdateConflict(const std::exception& e);

// Name of the payroll (year) connection.
inline const QString kLohnConnection = QStringLiteral("lohn");

QSqlDatabase connection(const QString& name = kLohnConnection);

// Runs one statement with positional ('?') or named (':NAME') parameters bound in order.
QSqlQuery execSql(const QString& sql, const QVariantList& params = {}, const QString& conn = kLohnConnection);
// Runs a writing statement (INSERT, UPDATE, DELETE, also with RETURNING) through the connection's
// prepared form of that text: inside a transaction it is prepared once and reused until the
// transaction ends. Returns the first `returned` values of the RETURNING row (empty without one).
QVariantList execWrite(const QString& sql, const QVariantList& params = {}, int returned = 0,
                       const QString& conn = kLohnConnection);
// The first column of the first row, or an invalid QVariant when there is none.
QVariant scalarSql(const QString& sql, const QVariantList& params = {},
                   const QString& conn = kLohnConnection);

// Number of statements sent to the database since start (benchmarks report it).
long long sqlRoundTrips();
void countRoundTrip();
// Number of statements the engine had to prepare (compile) since start; a statement run again in
// the same transaction reuses its prepared form.
long long sqlPreparations();

// Changes whenever the connection is opened or closed or its tables are altered through execSql:
// what was learned about a statement's result columns holds only while it stays the same.
quint64 schemaGeneration(const QString& conn = kLohnConnection);

// Text as an SQL string literal / a quoted identifier (quotes doubled), for the few places where a
// value cannot be bound: paths in CREATE DATABASE, table names read from the catalogue.
QString sqlQuoted(const QString& text);
QString sqlIdentifier(const QString& name);

// Values as the driver wants them bound (decimals as exact text).
QVariant toSqlValue(const QVariant& v);

// One explicit transaction; rolls back unless committed, so no path leaves it open.
// A guard opened while another is active joins it; only the outermost one commits.
class Transaction {
public:
    explicit Transaction(const QString& conn = kLohnConnection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();
    void rollback();
    static bool active(const QString& conn = kLohnConnection);

private:
    QString m_conn;
    bool m_outer = false;
    bool m_done = false;
};

} // namespace lp

namespace lp {
// Opens (adding when needed) a Firebird connection from "Key=Value" parameters
// (DataBase, User_Name, Password, CharacterSet, Protocol, Server, Port). Throws DbError.
void openConnection(const QString& conn, const QStringList& params);
void closeConnection(const QString& conn);
QString paramValue(const QStringList& params, const QString& name);
} // namespace lp
