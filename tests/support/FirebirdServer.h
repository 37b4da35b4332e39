#pragma once
// A private Firebird server on 127.0.0.1 for tests: its own configuration root, security database,
// lock and temp folders and a free port; runs in the foreground as a child process.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace lp::test {

class FirebirdServer {
public:
    FirebirdServer();
    ~FirebirdServer();

    // Creates the configuration and security database, starts the server and waits for its port.
    // False with a reason in error() when that is impossible.
    bool start();
    void stop();
    // Kills the server as a crash would and starts it again on the same files, port and password.
    bool restart();
    bool running() const;

    QString error() const { return m_error; }
    QString host() const { return QStringLiteral("127.0.0.1"); }
    int port() const { return m_port; }
    QString password() const { return m_password; } // SYSDBA
    QString dataDir() const;                        // server-side folder for test databases

    // The server binary and isql found on this machine (empty when missing).
    static QString serverBinary();
    static QString isqlBinary();

private:
    bool fail(const QString& why);
    bool launch();
    QProcessEnvironment serverEnvironment() const;
    std::unique_ptr<QTemporaryDir> m_dir;
    QProcess m_process;
    int m_port = 0;
    QString m_password;
    QString m_error;
};

} // namespace lp::test
