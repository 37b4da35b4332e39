/*
 * Runs a private Firebird server as a child process for tests. start finds the server and isql
 * binaries and creates a temporary folder with root, lock, tmp and data subfolders. It picks a
 * free port and a random SYSDBA password, writes firebird.conf and links the installed engine's
 * files into the private root. It then creates a security database through isql and hands over to
 * launch, which starts the server and polls its port. serverEnvironment points both isql and the
 * server at the folder, which lives in m_dir until the object is destroyed; stop kills the process
 * and restart relaunches it on the same files.
 */
#include "FirebirdServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace lp::test {

namespace {

// Returns the first candidate that is an executable file, or an empty string when none is.
QString firstExisting(const QStringList& candidates) {
    for (const QString& c : candidates)
        if (QFileInfo(c).isExecutable())
            return c;
    return {};
}

// Listening on port 0 makes the system choose a free port; the probe closes when it goes out of
// scope, leaving that number for the server's configuration. 0 means listening failed.
int freePort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

QString randomPassword() {
    static const char alphabet[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString s;
    for (int i = 0; i < 16; ++i)
        s += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof alphabet - 1))]);
    return s;
}

} // namespace

FirebirdServer::FirebirdServer() = default;

FirebirdServer::~FirebirdServer() {
    // Killing the process first matters: members are destroyed in reverse order, so m_process goes
    // before m_dir, whose QTemporaryDir then deletes the whole folder.
    stop();
}

QString FirebirdServer::serverBinary() {
    return firstExisting({QStringLiteral("/usr/sbin/firebird"),
                          QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0/bin/firebird"),
                          QStringLiteral("/opt/firebird/bin/firebird")});
}

QString FirebirdServer::isqlBinary() {
    return firstExisting({QStringLiteral("/usr/bin/isql-fb"), QStringLiteral("/opt/firebird/bin/isql")});
}

QString FirebirdServer::dataDir() const {
    // Empty before start has created the folder.
    return m_dir ? m_dir->path() + QStringLiteral("/data/") : QString();
}

// Records the reason for error() and returns false, so each failing step in start and launch is a
// single return.
bool FirebirdServer::fail(const QString& why) {
    m_error = why;
    return false;
}

QProcessEnvironment FirebirdServer::serverEnvironment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString base = m_dir->path();
    // The configuration root, lock and temp folders are private, so nothing touches the
    // machine's own Firebird installation.
    env.insert(QStringLiteral("FIREBIRD"), base + QStringLiteral("/root"));
    env.insert(QStringLiteral("FIREBIRD_LOCK"), base + QStringLiteral("/lock"));
    env.insert(QStringLiteral("FIREBIRD_TMP"), base + QStringLiteral("/tmp"));
    return env;
}

bool FirebirdServer::start() {
    // An already running server keeps its folder, port and password.
    if (running())
        return true;
    const QString server = serverBinary();
    const QString isql = isqlBinary();
    if (server.isEmpty())
        return fail(QStringLiteral("Firebird server binary not found (package firebird3.0-server)"));
    if (isql.isEmpty())
        return fail(QStringLiteral("isql-fb not found (package firebird3.0-utils)"));
    // Assigning a new QTemporaryDir deletes any folder left by an earlier, failed start.
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/lp-fbserver-XXXXXX"));
    if (!m_dir->isValid())
        return fail(QStringLiteral("no temporary folder"));
    const QString base = m_dir->path();
    for (const char* sub : {"root", "lock", "tmp", "data"})
        QDir().mkpath(base + QLatin1Char('/') + QLatin1String(sub));
    // A 0 from freePort is the only failure signal.
    m_port = freePort();
    if (m_port == 0)
        return fail(QStringLiteral("no free port on 127.0.0.1"));
    m_password = randomPassword();

    const QString root = base + QStringLiteral("/root/");
    const QString security = base + QStringLiteral("/security3.fdb");
    {
        QFile conf(root + QStringLiteral("firebird.conf"));
        if (!conf.open(QIODevice::WriteOnly))
            return fail(QStringLiteral("cannot write firebird.conf"));
        // With port 40123 this writes "RemoteServicePort = 40123" and points SecurityDatabase at
        // security3.fdb in the private folder.
        conf.write(QStringLiteral("RemoteServicePort = %1\nRemoteBindAddress = 127.0.0.1\n"
                                  "SecurityDatabase = %2\nUdfAccess = None\n")
                       .arg(m_port)
                       .arg(security)
                       .toUtf8());
    }
    // Plugins, character sets and messages come from the installed engine.
    QString installed = QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0/");
    // Every architecture folder under /usr/lib holding firebird.msg overrides the default, so the
    // last match in the listing wins.
    for (const QString& arch : QDir(QStringLiteral("/usr/lib")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFile::exists(QStringLiteral("/usr/lib/%1/firebird/3.0/firebird.msg").arg(arch)))
            installed = QStringLiteral("/usr/lib/%1/firebird/3.0/").arg(arch);
    for (const char* name : {"plugins.conf", "databases.conf", "fbtrace.conf"}) {
        const QString src = QStringLiteral("/etc/firebird/3.0/") + QLatin1String(name);
        if (QFile::exists(src))
            QFile::copy(src, root + QLatin1String(name));
    }
    // Symbolic links, not copies; entries missing from the installation are skipped.
    for (const char* name : {"firebird.msg", "intl", "plugins", "lib", "UDF"})
        if (QFileInfo::exists(installed + QLatin1String(name)))
            QFile::link(installed + QLatin1String(name), root + QLatin1String(name));

    // A private security database with this run's SYSDBA password, created embedded.
    {
        QProcess p;
        p.setProcessEnvironment(serverEnvironment());
        // isql runs without a server, reading its statements from standard input.
        p.start(isql, {QStringLiteral("-q")});
        if (!p.waitForStarted())
            return fail(QStringLiteral("isql-fb does not start"));
        p.write(QStringLiteral("CREATE DATABASE '%1' USER SYSDBA;\n"
                               "CREATE USER SYSDBA PASSWORD '%2' USING PLUGIN Srp;\nCOMMIT;\nQUIT;\n")
                    .arg(security, m_password)
                    .toUtf8());
        // Closing standard input gives isql end of input even if it never reaches QUIT.
        p.closeWriteChannel();
        // Waits up to 60 s; success needs exit code 0 and the database file to exist.
        if (!p.waitForFinished(60000) || p.exitCode() != 0 || !QFile::exists(security))
            return fail(QStringLiteral("security database not created: ") +
                        QString::fromUtf8(p.readAllStandardError()));
    }

    return launch();
}

bool FirebirdServer::launch() {
    const QString base = m_dir->path();
    // Output and errors go to server.log in append mode, so a restart adds to the earlier log.
    m_process.setProcessEnvironment(serverEnvironment());
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardOutputFile(base + QStringLiteral("/server.log"), QIODevice::Append);
    m_process.start(serverBinary(), {});
    if (!m_process.waitForStarted())
        return fail(QStringLiteral("server does not start: ") + m_process.errorString());
    // Ready once it accepts connections on its port.
    for (int i = 0; i < 300; ++i) {
        QTcpSocket s;
        s.connectToHost(host(), quint16(m_port));
        if (s.waitForConnected(200)) {
            s.disconnectFromHost();
            return true;
        }
        if (m_process.state() == QProcess::NotRunning)
            break;
        QThread::msleep(100);
    }
    QFile log(base + QStringLiteral("/server.log"));
    log.open(QIODevice::ReadOnly);
    // The log is opened before stop so its contents still go into the error message.
    stop();
    return fail(QStringLiteral("server does not listen: ") + QString::fromUtf8(log.readAll()));
}

bool FirebirdServer::restart() {
    // Without a folder nothing has been set up yet, so the full start runs.
    if (!m_dir)
        return start();
    stop();
    // A killed server's lock files would make the new one wait for the dead one.
    QDir(m_dir->path() + QStringLiteral("/lock")).removeRecursively();
    // Recreated empty because FIREBIRD_LOCK points here.
    QDir().mkpath(m_dir->path() + QStringLiteral("/lock"));
    return launch();
}

bool FirebirdServer::running() const {
    return m_process.state() == QProcess::Running;
}

void FirebirdServer::stop() {
    if (m_process.state() != QProcess::NotRunning) {
        // The server's files, locks included, are thrown away with its folder, and it takes 20 s and
        // more to end after a terminate: it is killed.
        m_process.kill();
        // Waits up to 5 s for the killed process to be reaped.
        m_process.waitForFinished(5000);
    }
}

} // namespace lp::test
