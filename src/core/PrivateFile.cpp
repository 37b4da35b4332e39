/*
 * Writes files owner-only and replaces them atomically. PrivateSaveFile creates a 0600 temporary
 * file beside the target, and WholeWrites turns short writes into errors. commit() flushes and
 * fsyncs the file, renames it through renameIntoPlace, then fsyncs the folder and counts that
 * flush. writePrivateFile, copyPrivateFile and installProgramFile build on the class with the
 * fixed temporary name, and makePrivateDir creates missing folders level by level with mode 0700.
 * Errors come back as text through optional out-parameters.
 */
#include "core/PrivateFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lp {

namespace {

// Counts successful folder fsyncs across all threads; folderSyncs() reads it.
std::atomic<long long> g_folderSyncs{0};

QString reason() {
    // Reads errno, so it must run right after the failing call, before anything else can change
    // errno.
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Makes a rename in the file's folder durable; the new file is in place either way.
void syncFolder(const QString& file) {
    const QByteArray dir = QFile::encodeName(QFileInfo(file).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    // A failed folder flush is not reported, because the rename has already taken effect.
    if (::fsync(fd) == 0)
        ++g_folderSyncs;
    ::close(fd);
}

QByteArray readAllOf(const QString& path, bool* ok) {
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly);
    // ok tells a missing or unreadable file apart from an empty one, since both return empty
    // bytes.
    return *ok ? f.readAll() : QByteArray();
}

} // namespace

QString privateTempName(const QString& dst) {
    return dst + QStringLiteral(".tmp");
}

long long folderSyncs() {
    return g_folderSyncs.load();
}

bool renameIntoPlace(const QString& from, const QString& to, QString* error) {
    // rename replaces the target in one step within a file system. Only a failed rename is
    // reported; the folder flush after it is best effort.
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        if (error)
            *error = reason();
        return false;
    }
    syncFolder(to);
    return true;
}

bool canTakePlaceOf(const QString& to, QString* error) {
    const QFileInfo target(to);
    const QFileInfo folder(target.absolutePath());
    int code = 0;
    // The checks run in order and the first failure decides the reason: a folder at the target,
    // then a missing parent, then an unwritable parent.
    if (target.isDir())
        code = EISDIR;
    else if (!folder.isDir())
        code = ENOENT;
    else if (!folder.isWritable())
        code = EACCES;
    if (code && error)
        *error = QString::fromLocal8Bit(std::strerror(code));
    return code == 0;
}

bool writePrivateFile(const QString& path, const QByteArray& data, QString* error) {
    // With the fixed temporary name, a crash leaves a file found as privateTempName(path), and the
    // next open removes it.
    PrivateSaveFile f(path, PrivateSaveFile::TempName::Fixed);
    bool ok = f.open();
    if (ok) {
        f.write(data); // a failed write fails the commit
        ok = f.commit();
    }
    if (!ok && error)
        *error = f.errorString();
    return ok;
}

bool copyPrivateFile(const QString& src, const QString& dst, QString* error) {
    QFile in(src);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = in.errorString();
        return false;
    }
    PrivateSaveFile out(dst, PrivateSaveFile::TempName::Fixed);
    if (!out.open()) {
        if (error)
            *error = out.errorString();
        return false;
    }
    for (;;) {
        // Copies in 64 KiB chunks. An empty chunk means end of file or a read error, which the
        // check below tells apart. A short write stops the loop and leaves the error on out for
        // commit() to report.
        const QByteArray chunk = in.read(1 << 16);
        if (chunk.isEmpty())
            break;
        if (out.write(chunk) != chunk.size())
            break;
    }
    if (in.error() != QFileDevice::NoError) {
        if (error)
            *error = in.errorString();
        return false; // out removes its temporary file
    }
    if (!out.commit()) {
        if (error)
            *error = out.errorString();
        return false;
    }
    return true;
}

bool makePrivateDir(const QString& dir) {
    const QString clean = QDir::cleanPath(QDir(dir).absolutePath());
    if (QFileInfo(clean).isDir())
        return true;
    const QString parent = QFileInfo(clean).absolutePath();
    // Missing parents are created first. At the root the parent path equals the path itself, which
    // ends the recursion.
    if (parent != clean && !QFileInfo(parent).isDir() && !makePrivateDir(parent))
        return false;
    const QByteArray name = QFile::encodeName(clean);
    // EEXIST is accepted because another process may create the same folder at the same moment;
    // the final isDir check then decides.
    if (::mkdir(name.constData(), 0700) == 0)
        ::chmod(name.constData(), 0700); // whatever the umask took away
    else if (errno != EEXIST)
        return false;
    return QFileInfo(clean).isDir();
}

bool installProgramFile(const QString& programDir, const QString& dataDir, const QString& name,
                        bool onlyWhenMissing, QString* error) {
    // Names are joined without a separator, so both folders need their trailing slash.
    const QString src = programDir + name;
    const QString dst = dataDir + name;
    if (onlyWhenMissing && QFileInfo::exists(dst))
        return true;
    bool ok = false;
    const QByteArray shipped = readAllOf(src, &ok);
    if (!ok) {
        if (error)
            *error =
                QCoreApplication::translate("PrivateFile", "\"%1\" fehlt im Programmverzeichnis").arg(name);
        return false;
    }
    bool present = false;
    // present is needed because a missing copy also reads as empty bytes and would otherwise match
    // an empty shipped file.
    if (readAllOf(dst, &present) == shipped && present)
        return true;
    return writePrivateFile(dst, shipped, error);
}

qint64 PrivateSaveFile::WholeWrites::writeData(const char* data, qint64 len) {
    qint64 done = 0;
    // Keeps writing the remainder after a partial write. A zero or negative result returns -1, so
    // QFile marks the write as failed and commit() sees the error.
    while (done < len) {
        const qint64 n = QFile::writeData(data + done, len - done);
        if (n <= 0)
            return -1; // the error is set on the file
        done += n;
    }
    return done;
}

PrivateSaveFile::PrivateSaveFile(const QString& path, TempName temp) : m_path(path), m_temp(temp) {}

PrivateSaveFile::~PrivateSaveFile() {
    cancel();
}

bool PrivateSaveFile::open() {
    int fd = -1;
    QByteArray tmpName;
    if (m_temp == TempName::Unique) {
        // mkstemp replaces the six X characters in place with random ones and opens the file
        // exclusively.
        tmpName = QFile::encodeName(m_path + QStringLiteral(".XXXXXX"));
        // mkstemp creates the file with mode 0600 whatever the umask says.
        fd = ::mkstemp(tmpName.data());
    } else {
        tmpName = QFile::encodeName(privateTempName(m_path));
        ::unlink(tmpName.constData()); // left by an interrupted replacement
        // O_EXCL refuses an existing file, which is why the leftover is removed first. A second
        // writer racing for the same target then fails here instead of sharing the file.
        fd = ::open(tmpName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    }
    if (fd < 0) {
        m_error = reason();
        return false;
    }
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    // The fchmod above sets exactly 0600, whatever the umask did. m_tmp is set only once a file
    // exists, and while it is empty commit() and cancel() treat nothing as open.
    m_tmp = QFile::decodeName(tmpName);
    // On failure the descriptor is closed and the temporary file removed, so no half-open state
    // remains.
    if (!m_file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        m_error = m_file.errorString();
        ::unlink(tmpName.constData());
        m_tmp.clear();
        return false;
    }
    return true;
}

bool PrivateSaveFile::commit() {
    // Without a successful open there is nothing to commit, and m_error keeps its earlier text.
    if (m_tmp.isEmpty())
        return false;
    // A write that failed earlier (a full disk) leaves the file short even when the flush succeeds.
    bool ok = m_file.error() == QFileDevice::NoError && m_file.flush();
    if (!ok) {
        m_error = m_file.errorString();
    } else if (::fsync(m_file.handle()) != 0) {
        // The file has no error of its own here: its text would be "Unknown error".
        m_error = reason();
        ok = false;
    }
    // The file is closed before the rename in every case. On any failure the temporary file is
    // deleted and the target keeps its old content.
    m_file.close();
    if (ok && !renameIntoPlace(m_tmp, m_path, &m_error))
        ok = false;
    if (!ok)
        ::unlink(QFile::encodeName(m_tmp).constData());
    // Clearing m_tmp makes a later cancel() or the destructor do nothing.
    m_tmp.clear();
    return ok;
}

void PrivateSaveFile::cancel() {
    // Calling cancel() again does nothing; the destructor relies on this after commit().
    if (m_tmp.isEmpty())
        return;
    m_file.close();
    ::unlink(QFile::encodeName(m_tmp).constData());
    m_tmp.clear();
}

} // namespace lp
