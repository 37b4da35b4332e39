/*
 * Runs an FTP server for tests as a python3 child process executing an embedded pyftpdlib script.
 * The script serves m_dir to one user with list and read permissions. The constructor optionally
 * makes a self-signed certificate with openssl into m_certDir first, then starts the script and
 * reads the port it prints; on any failure m_port stays 0 and m_error says why. The script appends
 * each login to a file in m_certDir, which logins counts. put and remove change the served folder
 * directly, and kill or the destructor ends the process.
 */
#include "FtpTestServer.h"

#include <QFile>
#include <QHostAddress>

namespace lp::test {

namespace {
// Its arguments are, in order: folder, user, password, byte rate, certificate folder and TLS flag,
// matching the start call below. Throttling applies only without TLS because of the elif. The
// server binds port 0 and prints the chosen port with flush, so the parent can read it at once.
const char* kScript = R"PY(
import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer
import logging
logging.disable(logging.CRITICAL)
folder, user, password, rate, certdir, tls = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5], sys.argv[6] == "1"
auth = DummyAuthorizer()
auth.add_user(user, password, folder, perm="elr")
base = FTPHandler
if tls:
    from pyftpdlib.handlers import TLS_FTPHandler
    base = TLS_FTPHandler
class Handler(base):
    def on_login(self, username):
        with open(certdir + "/logins", "a") as f:
            f.write(username + "\n")
handler = Handler
handler.authorizer = auth
# The client's handling of a refused login is under test, not the server's three-second pause.
handler.auth_failed_timeout = 0.1
if tls:
    handler.certfile = certdir + "/cert.pem"
    handler.keyfile = certdir + "/key.pem"
    handler.tls_control_required = True
    handler.tls_data_required = True
    from pyftpdlib.handlers import TLS_DTPHandler
    class DTP(TLS_DTPHandler):
        # libcurl starts the data channel's handshake before it names the transfer; the stock
        # handler closes a data channel that is readable that early.
        def readable(self):
            return True if self._ssl_accepting else super().readable()
    handler.dtp_handler = DTP
elif rate > 0:
    dtp = ThrottledDTPHandler
    dtp.read_limit = rate
    dtp.write_limit = rate
    handler.dtp_handler = dtp
server = FTPServer(("127.0.0.1", 0), handler)
print(server.socket.getsockname()[1], flush=True)
server.serve_forever()
)PY";
} // namespace

FtpTestServer::FtpTestServer(long bytesPerSecond, const FtpTls& tls) {
    if (tls.on) {
        // A throw-away certificate for this server alone, made out to the given name.
        const bool isAddress = !QHostAddress(tls.certifiedHost).isNull();
        const QString san =
            (isAddress ? QStringLiteral("subjectAltName=IP:") : QStringLiteral("subjectAltName=DNS:")) +
            tls.certifiedHost;
        QProcess openssl;
        // An unencrypted P-256 key valid for two days, written to key.pem, with the certificate at
        // the path certificate() returns.
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                       QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                       QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                       QStringLiteral("/CN=") + tls.certifiedHost, QStringLiteral("-addext"), san,
                       QStringLiteral("-keyout"), m_certDir.filePath(QStringLiteral("key.pem")),
                       QStringLiteral("-out"), certificate()});
        // Returning here leaves m_port at 0, so running() is false.
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
            m_error =
                QStringLiteral("test certificate: ") + QString::fromLocal8Bit(openssl.readAllStandardError());
            return;
        }
    }
    // Separate channels keep stderr out of the line that carries the port.
    m_proc.setProcessChannelMode(QProcess::SeparateChannels);
    // The Debian interpreter, which has the Debian package's module.
    m_proc.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromLatin1(kScript), m_dir.path(),
                  QString::fromLatin1(kUser), QString::fromLatin1(kPassword), QString::number(bytesPerSecond),
                  m_certDir.path(), tls.on ? QStringLiteral("1") : QStringLiteral("0")});
    if (!m_proc.waitForStarted(5000)) {
        m_error = QStringLiteral("FTP test server did not start");
        return;
    }
    // Waits for a complete line; each wait lasts up to 10 s and the loop also stops when no more
    // data comes.
    while (!m_proc.canReadLine() && m_proc.waitForReadyRead(10000)) {
    }
    const QByteArray line = m_proc.readLine().trimmed();
    // toInt yields 0 for an empty or non-numeric line, which sends stderr into the error.
    m_port = line.toInt();
    if (m_port <= 0)
        m_error = QStringLiteral("FTP test server: ") + QString::fromLocal8Bit(m_proc.readAllStandardError());
}

FtpTestServer::~FtpTestServer() {
    kill();
}

int FtpTestServer::logins() const {
    QFile f(m_certDir.filePath(QStringLiteral("logins")));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // One newline-terminated entry per login; a missing file means no login yet.
    return int(f.readAll().count('\n'));
}

void FtpTestServer::kill() {
    if (m_proc.state() != QProcess::NotRunning) {
        m_proc.kill();
        m_proc.waitForFinished(5000);
    }
}

void FtpTestServer::put(const QString& name, const QByteArray& data) {
    QFile f(m_dir.filePath(name));
    // Names are relative to the served folder; an existing file is truncated.
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(data);
}

void FtpTestServer::remove(const QString& name) {
    QFile::remove(m_dir.filePath(name));
}

} // namespace lp::test
