#include "core/PrivateFile.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lp {

bool makePrivateDir(const QString& dir) {
    const QString clean = QDir::cleanPath(QDir(dir).absolutePath());
    QFileInfo fi(clean);
    if (fi.exists())
        return fi.isDir();
    const QString parent = fi.absolutePath();
    if (parent != clean && !makePrivateDir(parent))
        return false;
    if (::mkdir(QFile::encodeName(clean).constData(), 0700) == 0)
        return true;
    return errno == EEXIST && QFileInfo(clean).isDir();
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
    bool ok = m_file.flush();
    if (ok && ::fsync(m_file.handle()) != 0)
        ok = false;
    if (!ok)
        m_error = m_file.errorString().isEmpty() ? QString::fromLocal8Bit(std::strerror(errno))
                                                 : m_file.errorString();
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
