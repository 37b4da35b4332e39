#include "FtpTestServer.h"

#include <QFile>

namespace lp::test {

namespace {
const char* kScript = R"PY(
import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer
import logging
logging.disable(logging.CRITICAL)
folder, user, password, rate = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
auth = DummyAuthorizer()
auth.add_user(user, password, folder, perm="elr")
handler = FTPHandler
handler.authorizer = auth
if rate > 0:
    dtp = ThrottledDTPHandler
    dtp.read_limit = rate
    dtp.write_limit = rate
    handler.dtp_handler = dtp
server = FTPServer(("127.0.0.1", 0), handler)
print(server.socket.getsockname()[1], flush=True)
server.serve_forever()
)PY";
} // namespace

FtpTestServer::FtpTestServer(long bytesPerSecond) {
    m_proc.setProcessChannelMode(QProcess::SeparateChannels);
    // The Debian interpreter, which has the Debian package's module.
    m_proc.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromLatin1(kScript), m_dir.path(),
                  QString::fromLatin1(kUser), QString::fromLatin1(kPassword),
                  QString::number(bytesPerSecond)});
    if (!m_proc.waitForStarted(5000)) {
        m_error = QStringLiteral("FTP test server did not start");
        return;
    }
    while (!m_proc.canReadLine() && m_proc.waitForReadyRead(10000)) {
    }
    const QByteArray line = m_proc.readLine().trimmed();
    m_port = line.toInt();
    if (m_port <= 0)
        m_error = QStringLiteral("FTP test server: ") + QString::fromLocal8Bit(m_proc.readAllStandardError());
}

FtpTestServer::~FtpTestServer() {
    kill();
}

void FtpTestServer::kill() {
    if (m_proc.state() != QProcess::NotRunning) {
        m_proc.kill();
        m_proc.waitForFinished(5000);
    }
}

void FtpTestServer::put(const QString& name, const QByteArray& data) {
    QFile f(m_dir.filePath(name));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(data);
}

void FtpTestServer::remove(const QString& name) {
    QFile::remove(m_dir.filePath(name));
}

} // namespace lp::test
