#pragma once
// An attachment to a database through the client library itself, beside the payroll connection: it
// tells from the engine's error codes whether a database is missing or its server cannot be reached
// or refuses the login, and it can hold a database it created until the creation is finished.

#include <QString>
#include <memory>

namespace lp {

class EngineAttachment {
public:
    enum class Result {
        Attached,     // attached (or created and attached)
        Missing,      // the file cannot be opened or created where it should be
        Unreachable,  // no connection to the server
        LoginRefused, // user name or password not accepted
        ShutDown,     // the database is shut down (a restore is making it or never ended)
        Failed        // anything else; see reason()
    };

    EngineAttachment();
    ~EngineAttachment(); // detaches
    EngineAttachment(const EngineAttachment&) = delete;
    EngineAttachment& operator=(const EngineAttachment&) = delete;

    Result attach(const QString& database, const QString& user, const QString& password);
    // Runs the CREATE DATABASE of a creation script (with its SET NAMES and SET SQL DIALECT); this
    // attachment then holds the new database. A file that exists already, or a folder that does not,
    // come back as Missing: the engine never creates over an existing file.
    Result create(const QString& script);
    bool attached() const;
    void detach();

    // The first column of the first row as a number; throws DbError.
    qint64 number(const QString& sql);
    // One statement in a transaction of its own, committed; throws DbError.
    void execute(const QString& sql);
    // Drops the attached database; false (reason() says why) while others are attached to it.
    bool drop();

    // The engine's text of the last failure, secrets masked.
    QString reason() const { return m_reason; }

private:
    Result classify();
    struct Handles;
    std::unique_ptr<Handles> m_h;
    QString m_reason;
};

} // namespace lp
