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

// Name of the payroll (year) connection.
inline const QString kLohnConnection = QStringLiteral("lohn");

QSqlDatabase connection(const QString& name = kLohnConnection);

// Runs one statement with positional ('?') or named (':NAME') parameters bound in order.
QSqlQuery execSql(const QString& sql, const QVariantList& params = {}, const QString& conn = kLohnConnection);
// The first column of the first row, or an invalid QVariant when there is none.
QVariant scalarSql(const QString& sql, const QVariantList& params = {},
                   const QString& conn = kLohnConnection);

// Number of statements sent to the database since start (benchmarks report it).
long long sqlRoundTrips();
void countRoundTrip();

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
