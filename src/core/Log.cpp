/*
 * Appends masked, single-line, time-stamped entries to a log file in a configurable folder and
 * rotates it by size. One mutex guards both the folder and the secret list. mask takes the lock
 * only around the secret replacement, so write calls mask before locking, since QMutex is not
 * recursive. write then holds the lock through rotation and append, so lines from several threads
 * never interleave.
 */
#include "core/Log.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QStringList>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lp::logfile {

namespace {
QMutex g_mutex;
QString g_dir;
QStringList g_secrets;

QString withSlash(const QString& p) {
    return p.isEmpty() || p.endsWith(QLatin1Char('/')) ? p : p + QLatin1Char('/');
}

void appendLine(const QByteArray& line) {
    const QString file = withSlash(g_dir) + QStringLiteral("lohnprogramm.log");
    const QByteArray name = QFile::encodeName(file);
    struct stat st {};
    // Once the file has reached the limit it is renamed to ".1", replacing any earlier ".1", and
    // the open below creates a fresh file. A failed stat or rename just lets the current file
    // grow.
    if (::stat(name.constData(), &st) == 0 && st.st_size >= kRotateBytes) {
        const QByteArray old = QFile::encodeName(file + QStringLiteral(".1"));
        ::rename(name.constData(), old.constData());
    }
    // The file is opened anew for each line, with O_APPEND placing every write at its end. If the
    // open fails, the line is dropped silently.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    ::fchmod(fd, 0600); // a file left by an older version may be wider
    const char* p = line.constData();
    qint64 left = line.size();
    // A partial write continues from where it stopped and an interrupted call is retried. Any
    // other error abandons the rest of the line.
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        p += n;
        left -= n;
    }
    ::close(fd);
}
} // namespace

void setDirectory(const QString& dir) {
    QMutexLocker lock(&g_mutex);
    g_dir = dir;
}

QString path() {
    QMutexLocker lock(&g_mutex);
    return g_dir.isEmpty() ? QString() : withSlash(g_dir) + QStringLiteral("lohnprogramm.log");
}

void addSecret(const QString& value) {
    // Short values are skipped, and a value is stored only once.
    if (value.size() < 4)
        return;
    QMutexLocker lock(&g_mutex);
    if (!g_secrets.contains(value))
        g_secrets << value;
}

QString mask(const QString& text) {
    QString out = text;
    {
        QMutexLocker lock(&g_mutex);
        for (const QString& s : g_secrets)
            out.replace(s, QStringLiteral("***"));
    }
    // Quoted values may contain their doubled quote character.
    static const QRegularExpression single(QStringLiteral("(PASSWORD\\s+)'(?:[^']|'')*'"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression dbl(QStringLiteral("(PASSWORD\\s+)\"(?:[^\"]|\"\")*\""),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression param(QStringLiteral("(Password=)[^\\s;,]*"),
                                          QRegularExpression::CaseInsensitiveOption);
    // Registered secrets are replaced first, then the patterns, keeping the keyword and its
    // spacing through \1. For example, "PASSWORD 'a''b'" becomes "PASSWORD '***'".
    out.replace(single, QStringLiteral("\\1'***'"));
    out.replace(dbl, QStringLiteral("\\1\"***\""));
    out.replace(param, QStringLiteral("\\1***"));
    return out;
}

void write(const QString& text) {
    QString line = mask(text);
    // CRLF is replaced before the lone characters, so it becomes one separator rather than two.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" | "));
    line.replace(QLatin1Char('\n'), QStringLiteral(" | "));
    line.replace(QLatin1Char('\r'), QStringLiteral(" | "));
    const QByteArray bytes =
        (QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz ")) + line +
         QLatin1Char('\n'))
            .toUtf8();
    QMutexLocker lock(&g_mutex);
    // Lines written while no folder is set are formatted and then dropped.
    if (g_dir.isEmpty())
        return;
    appendLine(bytes);
}

void statement(const QString& operation, const QString& sql, const QString& reason) {
    write(operation + QStringLiteral(": ") + reason + QStringLiteral(" -- SQL: ") + sql.simplified());
}

} // namespace lp::logfile
