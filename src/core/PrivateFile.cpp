#include "core/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lp {

namespace {

QString reason() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool writeAll(int fd, const char* p, qint64 n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, size_t(n));
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        p += w;
        n -= w;
    }
    return true;
}

void syncFolder(const QString& file) {
    const QByteArray dir = QFile::encodeName(QFileInfo(file).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Streams the bytes from produce into a fresh 0600 temporary file and renames it over dst.
template <typename Produce> bool replaceWith(const QString& dst, QString* error, Produce produce) {
    const QString tmp = privateTempName(dst);
    const QByteArray tmpName = QFile::encodeName(tmp);
    ::unlink(tmpName.constData());
    const int fd = ::open(tmpName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (error)
            *error = reason();
        return false;
    }
    bool ok = produce(fd);
    if (ok && ::fsync(fd) != 0)
        ok = false;
    const QString why = ok ? QString() : reason();
    ::close(fd);
    if (ok && ::rename(tmpName.constData(), QFile::encodeName(dst).constData()) != 0) {
        ok = false;
        if (error)
            *error = reason();
    } else if (!ok && error) {
        *error = why;
    }
    if (!ok) {
        ::unlink(tmpName.constData());
        return false;
    }
    syncFolder(dst);
    return true;
}

} // namespace

QString privateTempName(const QString& dst) {
    return dst + QStringLiteral(".tmp");
}

bool writePrivateFile(const QString& path, const QByteArray& data, QString* error) {
    return replaceWith(path, error, [&](int fd) { return writeAll(fd, data.constData(), data.size()); });
}

bool copyPrivateFile(const QString& src, const QString& dst, QString* error) {
    const int in = ::open(QFile::encodeName(src).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        if (error)
            *error = reason();
        return false;
    }
    const bool ok = replaceWith(dst, error, [&](int out) {
        char buf[1 << 16];
        for (;;) {
            const ssize_t n = ::read(in, buf, sizeof buf);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return false;
            if (n == 0)
                return true;
            if (!writeAll(out, buf, n))
                return false;
        }
    });
    ::close(in);
    return ok;
}

bool makePrivateDir(const QString& dir) {
    const QString clean = QDir::cleanPath(dir);
    if (QFileInfo(clean).isDir())
        return true;
    const QString parent = QFileInfo(clean).absolutePath();
    if (parent != clean && !QFileInfo(parent).isDir() && !makePrivateDir(parent))
        return false;
    if (::mkdir(QFile::encodeName(clean).constData(), 0700) != 0 && errno != EEXIST)
        return false;
    return QFileInfo(clean).isDir();
}

PrivateSaveFile::PrivateSaveFile(const QString& path) : m_path(path) {}

PrivateSaveFile::~PrivateSaveFile() {
    cancel();
}

bool PrivateSaveFile::open() {
    QByteArray templ = QFile::encodeName(m_path + QStringLiteral(".XXXXXX"));
    // mkstemp creates the file with mode 0600 whatever the umask says.
    const int fd = ::mkstemp(templ.data());
    if (fd < 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    m_tmp = QFile::decodeName(templ);
    if (!m_file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        m_error = m_file.errorString();
        ::unlink(templ.constData());
        m_tmp.clear();
        return false;
    }
    return true;
}

bool PrivateSaveFile::commit() {
    if (m_tmp.isEmpty())
        return false;
    // A write that failed earlier (a full disk) leaves the file short even when the flush succeeds.
    bool ok = m_file.error() == QFileDevice::NoError && m_file.flush();
    if (!ok) {
        m_error = m_file.errorString();
    } else if (::fsync(m_file.handle()) != 0) {
        // The file has no error of its own here: its text would be "Unknown error".
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        ok = false;
    }
    m_file.close();
    if (ok && ::rename(QFile::encodeName(m_tmp).constData(), QFile::encodeName(m_path).constData()) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        ok = false;
    }
    if (!ok) {
        ::unlink(QFile::encodeName(m_tmp).constData());
        m_tmp.clear();
        return false;
    }
    m_tmp.clear();
    return true;
}

void PrivateSaveFile::cancel() {
    if (m_tmp.isEmpty())
        return;
    m_file.close();
    ::unlink(QFile::encodeName(m_tmp).constData());
    m_tmp.clear();
}

} // namespace lp
