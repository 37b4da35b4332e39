#pragma once
// An FTP server on 127.0.0.1 for tests (pyftpdlib from the Debian archive), serving one folder to
// one user; optionally throttled so a test can interrupt a transfer half-way.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace lp::test {

class FtpTestServer {
public:
    static constexpr const char* kUser = "update";
    static constexpr const char* kPassword = "Upd-Geheim-7";

    // bytesPerSecond > 0 limits the data connection.
    explicit FtpTestServer(long bytesPerSecond = 0);
    ~FtpTestServer();
    bool running() const { return m_port > 0; }
    QString error() const { return m_error; }
    int port() const { return m_port; }
    QString url() const { return QStringLiteral("ftp://127.0.0.1:%1/").arg(m_port); }
    // Writes a file into the served folder (or removes it with remove = true).
    void put(const QString& name, const QByteArray& data);
    void remove(const QString& name);
    QString folder() const { return m_dir.path(); }
    // Ends the server at once (SIGKILL), as a dropped line would.
    void kill();

private:
    QTemporaryDir m_dir;
    QProcess m_proc;
    int m_port = 0;
    QString m_error;
};

} // namespace lp::test
