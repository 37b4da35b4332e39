#pragma once
// Runs SQL scripts through the database client: SET TERM / SET SQL DIALECT / SET NAMES / SET CLIENTLIB,
// CREATE DATABASE, COMMIT and plain statements.

#include "db/Sql.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace lp {

class ScriptError : public DbError {
public:
    ScriptError(const QString& file, const QString& statement, const QString& message);
    QString file, statement, message;
};

class ScriptRunner {
public:
    // Database, user and password used when a script does not create its own database.
    QString database;
    QString user = QStringLiteral("SYSDBA");
    QString password;
    QString charset = QStringLiteral("UTF8");

    void runFile(const QString& path);
    void runText(const QString& text, const QString& sourceName);
    // Runs several files in order through one attachment; each file is committed at its end.
    void runFiles(const QStringList& paths);

    // Splits a script into statements, applying SET TERM; exposed for tests.
    static QStringList splitStatements(const QString& text);
    // Switches synchronous page writes of a database file on or off (kept in the file's header).
    // Throws ScriptError.
    static void setForcedWrites(const QString& database, const QString& user, const QString& password,
                                bool on);

    // A script's CREATE DATABASE as the engine takes it: the password in single quotes, the script's
    // character set (SET NAMES) as the default one.
    static bool isCreateDatabase(const QString& statement);
    static QString createStatement(const QString& statement, const QString& names);

    // Last SET CLIENTLIB value seen.
    QString clientLib() const { return m_clientLib; }

private:
    void runScripts(const QList<QPair<QString, QString>>& scripts); // (text, source name)
    QString m_clientLib;
};

} // namespace lp
