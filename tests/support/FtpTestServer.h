#pragma once
// An FTP server on 127.0.0.1 for tests (pyftpdlib from the Debian archive), serving one folder to
// one user; optionally throttled so a test can interrupt a transfer half-way, or speaking explicit
// TLS only, with a throw-away certificate made for it.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace lp::test {

struct FtpTls {
    bool on = false;
    // The name the certificate is made out to: an address (IP) or a host name (DNS).
    QString certifiedHost = QStringLiteral("127.0.0.1");
};

class FtpTestServer {
public:
    static constexpr const char* kUser = "update";
    static constexpr const char* kPassword = "Upd-Geheim-7";

    // bytesPerSecond > 0 limits the data connection (plain mode only).
    explicit FtpTestServer(long bytesPerSecond = 0, const FtpTls& tls = FtpTls());
    ~FtpTestServer();
    bool running() const { return m_port > 0; }
    QString error() const { return m_error; }
    int port() const { return m_port; }
    QString url() const { return QStringLiteral("ftp://127.0.0.1:%1/").arg(m_port); }
    // The server's self-signed certificate (TLS mode), for the client to trust.
    QString certificate() const { return m_certDir.filePath(QStringLiteral("cert.pem")); }
    // How many times the account logged in: the password reached the server.
    int logins() const;
    // Writes a file into the served folder (or removes it with remove = true).
    void put(const QString& name, const QByteArray& data);
    void remove(const QString& name);
    QString folder() const { return m_dir.path(); }
    // Ends the server at once (SIGKILL), as a dropped line would.
    void kill();

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_certDir; // certificate, key and login record, outside the served folder
    QProcess m_proc;
    int m_port = 0;
    QString m_error;
};

} // namespace lp::test
