#include "maintenance/Archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <zip.h>
#include <zlib.h>

namespace lp {

namespace {

constexpr const char* kLockName = ".Marolind.lock";
constexpr const char* kStagingPrefix = ".Marolind_restore_";
constexpr const char* kBackupTmpPrefix = ".Marolind_backup_";
constexpr size_t kChunk = 256 * 1024;

QByteArray enc(const QString& s) {
    return QFile::encodeName(s);
}

QString clean(const QString& path) {
    QString p = QDir::cleanPath(QDir(path).absolutePath());
    return p;
}

// Canonical form when the path exists, the cleaned absolute path otherwise.
QString canonical(const QString& path) {
    const QString c = QFileInfo(path).canonicalFilePath();
    return c.isEmpty() ? clean(path) : c;
}

QString zipErrorText(zip_error_t* e) {
    return QString::fromUtf8(zip_error_strerror(e));
}

QString zipErrorText(zip_t* za) {
    return QString::fromUtf8(zip_strerror(za));
}

struct Entry {
    QString name; // relative, '/' separated; folders end in '/'
    QString path; // absolute source path (files)
    qint64 size = 0;
    bool folder = false;
};

// Every folder and regular file below root, parents before children, in name order. Links and
// special files are not followed.
void collect(const QString& root, const QString& rel, std::vector<Entry>& out) {
    QDir dir(rel.isEmpty() ? root : root + QLatin1Char('/') + rel);
    const QStringList names =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& n : names) {
        if (rel.isEmpty() && isTransientDataRootEntry(n))
            continue;
        const QString relName = rel.isEmpty() ? n : rel + QLatin1Char('/') + n;
        const QString abs = root + QLatin1Char('/') + relName;
        struct stat st;
        if (::lstat(enc(abs).constData(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            out.push_back({relName + QLatin1Char('/'), abs, 0, true});
            collect(root, relName, out);
        } else if (S_ISREG(st.st_mode)) {
            out.push_back({relName, abs, qint64(st.st_size), false});
        }
    }
}

bool removeTree(const QString& path) {
    return QDir(path).removeRecursively();
}

// Reads an entry to its end; size and CRC of what came out.
bool readEntry(zip_t* za, zip_uint64_t index, int outFd, qint64* size, uLong* crc, QString* error) {
    zip_file_t* zf = zip_fopen_index(za, index, 0);
    if (!zf) {
        *error = zipErrorText(za);
        return false;
    }
    std::vector<char> buf(kChunk);
    *size = 0;
    *crc = crc32(0L, Z_NULL, 0);
    for (;;) {
        const zip_int64_t n = zip_fread(zf, buf.data(), buf.size());
        if (n < 0) {
            *error = QString::fromUtf8(zip_file_strerror(zf));
            zip_fclose(zf);
            return false;
        }
        if (n == 0)
            break;
        *crc = crc32(*crc, reinterpret_cast<const Bytef*>(buf.data()), uInt(n));
        *size += n;
        if (outFd >= 0) {
            zip_int64_t done = 0;
            while (done < n) {
                const ssize_t w = ::write(outFd, buf.data() + done, size_t(n - done));
                if (w < 0) {
                    if (errno == EINTR)
                        continue;
                    *error = QString::fromLocal8Bit(strerror(errno));
                    zip_fclose(zf);
                    return false;
                }
                done += w;
            }
        }
    }
    zip_fclose(zf);
    return true;
}

// Checks one entry: what it yields has the size and CRC its directory records.
bool checkEntry(zip_t* za, zip_uint64_t index, int outFd, QString* error) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(za, index, 0, &st) != 0) {
        *error = zipErrorText(za);
        return false;
    }
    qint64 size = 0;
    uLong crc = 0;
    if (!readEntry(za, index, outFd, &size, &crc, error))
        return false;
    if ((st.valid & ZIP_STAT_SIZE) && zip_uint64_t(size) != st.size) {
        *error = QStringLiteral("Eintrag %1 ist unvollständig").arg(QString::fromUtf8(st.name));
        return false;
    }
    if ((st.valid & ZIP_STAT_CRC) && crc != st.crc) {
        *error = QStringLiteral("Eintrag %1 ist beschädigt").arg(QString::fromUtf8(st.name));
        return false;
    }
    return true;
}

// Entry names of a restore: relative, no "..", no drive letters, no control characters.
bool safeEntryName(const QString& name) {
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return false;
    if (name.size() >= 2 && name[1] == QLatin1Char(':'))
        return false;
    for (QChar c : name)
        if (c.unicode() < 0x20 || c == QLatin1Char('\\'))
            return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    for (int i = 0; i < parts.size(); ++i) {
        const QString& p = parts[i];
        if (p == QLatin1String("..") || p == QLatin1String("."))
            return false;
        // Only a folder's trailing slash may leave an empty part.
        if (p.isEmpty() && i != parts.size() - 1)
            return false;
    }
    return true;
}

// The staging folder's parents created below it as 0700.
bool makeParents(const QString& staging, const QString& relFile) {
    const int slash = relFile.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return true;
    QString cur = staging;
    for (const QString& part : relFile.left(slash).split(QLatin1Char('/'))) {
        cur += QLatin1Char('/') + part;
        if (!QFileInfo::exists(cur) && ::mkdir(enc(cur).constData(), 0700) != 0)
            return false;
    }
    return true;
}

QString makeTempDir(const QString& parent, const char* prefix) {
    QByteArray tmpl = enc(parent + QLatin1Char('/') + QLatin1String(prefix) + QStringLiteral("XXXXXX"));
    if (!::mkdtemp(tmpl.data()))
        return {};
    return QFile::decodeName(tmpl);
}

bool syncPath(const QString& path) {
    const int fd = ::open(enc(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::syncfs(fd) == 0;
    ::close(fd);
    return ok;
}

bool renamePath(const QString& from, const QString& to) {
    return std::rename(enc(from).constData(), enc(to).constData()) == 0;
}

struct SwapPlan {
    QString staging, old; // folder names inside the data root
    QStringList current, incoming;
};

QString journalPath(const QString& root) {
    return root + QStringLiteral("/.Marolind_restore_journal");
}

bool writeJournal(const QString& root, const SwapPlan& p) {
    QSaveFile f(journalPath(root));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QStringList lines{p.staging, p.old, QString::number(p.current.size())};
    lines << p.current << p.incoming;
    f.write(lines.join(QLatin1Char('\n')).toUtf8());
    return f.commit();
}

bool readJournal(const QString& root, SwapPlan* p) {
    QFile f(journalPath(root));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (lines.size() < 3)
        return false;
    p->staging = lines[0];
    p->old = lines[1];
    const int n = lines[2].toInt();
    p->current = lines.mid(3, n);
    p->incoming = lines.mid(3 + n);
    p->incoming.removeAll(QString());
    return true;
}

} // namespace

void finishInterruptedRestore(const QString& dataRoot) {
    const QString root = clean(dataRoot);
    SwapPlan p;
    if (readJournal(root, &p) && isTransientDataRootEntry(p.staging) && isTransientDataRootEntry(p.old) &&
        !p.staging.contains(QLatin1Char('/')) && !p.old.contains(QLatin1Char('/'))) {
        // The restored content was complete when the journal was written: finish moving it in.
        const QString staging = root + QLatin1Char('/') + p.staging;
        const QString old = root + QLatin1Char('/') + p.old;
        QDir().mkpath(old);
        for (const QString& name : p.current) {
            const QString here = root + QLatin1Char('/') + name;
            if (QFileInfo::exists(old + QLatin1Char('/') + name))
                continue; // moved aside already; what is here now is restored content
            if (QFileInfo::exists(here) || QFileInfo(here).isSymLink())
                renamePath(here, old + QLatin1Char('/') + name);
        }
        for (const QString& name : p.incoming) {
            const QString from = staging + QLatin1Char('/') + name;
            if (QFileInfo::exists(from) || QFileInfo(from).isSymLink())
                renamePath(from, root + QLatin1Char('/') + name);
        }
        syncPath(root);
    }
    QFile::remove(journalPath(root));
    // Left-overs of an interrupted restore or backup.
    for (const QString& name : QDir(root).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        if (name.startsWith(QLatin1String(kStagingPrefix)) ||
            name.startsWith(QLatin1String(kBackupTmpPrefix)))
            removeTree(root + QLatin1Char('/') + name);
}

namespace {} // namespace

bool isTransientDataRootEntry(const QString& name) {
    return name == QLatin1String(kLockName) || name.startsWith(QLatin1String(kStagingPrefix)) ||
           name.startsWith(QLatin1String(kBackupTmpPrefix));
}

QString backupFolderRefusal(const QString& folder, const QString& dataRoot) {
    if (folder.trimmed().isEmpty())
        return QStringLiteral("Bitte wählen Sie zuerst ein Verzeichnis!");
    const QString abs = canonical(folder.trimmed());
    if (abs == QLatin1String("/") || QFileInfo(abs).path() == QLatin1String("/"))
        return QStringLiteral(
            "Dies ist ein Festplatten-Verzeichnis, bitte erstellen Sie ein neuen Ordner, der "
            "für Sie eindeutig und unverwechselbar ist!");
    const QString root = canonical(dataRoot);
    if (abs == root || abs.startsWith(root + QLatin1Char('/')))
        return QStringLiteral("Bitte wählen Sie für die Datensicherung nicht das Verzeichnis, das gesichert "
                              "werden soll!");
    return {};
}

QString backupArchiveName(const QDateTime& start) {
    return QStringLiteral("Marolind_Backup_") + start.toString(QStringLiteral("yyyy_MM_dd_HH_mm")) +
           QStringLiteral(".zip");
}

void rememberBackupFolder(const QString& dataRoot, const QString& folder) {
    QSaveFile f(QDir(dataRoot).filePath(QStringLiteral("Backup.rtf")));
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.write(folder.toUtf8() + '\n');
    f.commit();
}

bool verifyArchive(const QString& path, QString* error) {
    QString why;
    int zerr = 0;
    zip_t* za = zip_open(enc(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
    if (!za) {
        zip_error_t e;
        zip_error_init_with_code(&e, zerr);
        why = zipErrorText(&e);
        zip_error_fini(&e);
        if (error)
            *error = why;
        return false;
    }
    const zip_int64_t n = zip_get_num_entries(za, 0);
    bool ok = true;
    for (zip_int64_t i = 0; ok && i < n; ++i)
        ok = checkEntry(za, zip_uint64_t(i), -1, &why);
    zip_discard(za);
    if (!ok && error)
        *error = why;
    return ok;
}

BackupOutcome writeBackup(const QString& dataRoot, const QString& folder, const QDateTime& start) {
    BackupOutcome out;
    const QString root = clean(dataRoot);
    const QString target = clean(folder);
    if (!QFileInfo(target).isDir()) {
        out.error = QStringLiteral("Das Verzeichnis %1 existiert nicht").arg(target);
        return out;
    }
    out.archivePath = target + QLatin1Char('/') + backupArchiveName(start);
    // Work folders of backups that were killed long ago.
    for (const QFileInfo& fi :
         QDir(target).entryInfoList({QLatin1String(kBackupTmpPrefix) + QLatin1Char('*')},
                                    QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        if (fi.lastModified().secsTo(QDateTime::currentDateTime()) > 3600)
            removeTree(fi.absoluteFilePath());

    std::vector<Entry> entries;
    collect(root, QString(), entries);

    // The archive is built inside an owner-only folder, so no other user sees it half-written.
    const QString work = makeTempDir(target, kBackupTmpPrefix);
    if (work.isEmpty()) {
        out.error = QStringLiteral("Im Verzeichnis %1 kann nicht geschrieben werden").arg(target);
        return out;
    }
    const QString tmpArchive = work + QStringLiteral("/backup.zip");
    auto failWith = [&](const QString& why) {
        removeTree(work);
        out.ok = false;
        out.error = why;
        return out;
    };

    int zerr = 0;
    zip_t* za = zip_open(enc(tmpArchive).constData(), ZIP_CREATE | ZIP_EXCL, &zerr);
    if (!za) {
        zip_error_t e;
        zip_error_init_with_code(&e, zerr);
        const QString why = zipErrorText(&e);
        zip_error_fini(&e);
        return failWith(why);
    }
    for (const Entry& e : entries) {
        const QByteArray name = e.name.toUtf8();
        zip_int64_t idx = -1;
        if (e.folder) {
            idx = zip_dir_add(za, name.constData(), ZIP_FL_ENC_UTF_8);
            if (idx >= 0)
                zip_file_set_external_attributes(za, zip_uint64_t(idx), 0, ZIP_OPSYS_UNIX,
                                                 zip_uint32_t(S_IFDIR | 0700) << 16);
            ++out.folders;
        } else {
            zip_source_t* src = zip_source_file(za, enc(e.path).constData(), 0, -1);
            if (src) {
                idx = zip_file_add(za, name.constData(), src, ZIP_FL_ENC_UTF_8);
                if (idx < 0)
                    zip_source_free(src);
            }
            if (idx >= 0) {
                zip_set_file_compression(za, zip_uint64_t(idx), ZIP_CM_DEFLATE, 6);
                zip_file_set_external_attributes(za, zip_uint64_t(idx), 0, ZIP_OPSYS_UNIX,
                                                 zip_uint32_t(S_IFREG | 0600) << 16);
            }
            ++out.files;
        }
        if (idx < 0) {
            const QString why = zipErrorText(za);
            zip_discard(za);
            return failWith(QStringLiteral("%1: %2").arg(e.name, why));
        }
    }
    if (zip_close(za) != 0) {
        const QString why = zipErrorText(za);
        zip_discard(za);
        return failWith(why);
    }
    if (!QFile::setPermissions(tmpArchive, QFile::ReadOwner | QFile::WriteOwner))
        return failWith(QStringLiteral("Die Zugriffsrechte des Archivs können nicht gesetzt werden"));

    // Read back: every entry present with the recorded size and CRC.
    QString why;
    if (!verifyArchive(tmpArchive, &why))
        return failWith(QStringLiteral("Prüfung des Archivs: ") + why);
    {
        zip_t* check = zip_open(enc(tmpArchive).constData(), ZIP_RDONLY, &zerr);
        bool same = check && zip_get_num_entries(check, 0) == zip_int64_t(entries.size());
        for (size_t i = 0; same && i < entries.size(); ++i) {
            zip_stat_t st;
            same = zip_stat_index(check, i, 0, &st) == 0 && QString::fromUtf8(st.name) == entries[i].name &&
                   (entries[i].folder || qint64(st.size) == entries[i].size);
        }
        if (check)
            zip_discard(check);
        if (!same)
            return failWith(QStringLiteral("Das Archiv enthält nicht alle Dateien"));
    }
    {
        const int fd = ::open(enc(tmpArchive).constData(), O_RDONLY | O_CLOEXEC);
        const bool synced = fd >= 0 && ::fsync(fd) == 0;
        if (fd >= 0)
            ::close(fd);
        if (!synced)
            return failWith(QStringLiteral("Das Archiv kann nicht gespeichert werden"));
    }
    if (!renamePath(tmpArchive, out.archivePath))
        return failWith(QStringLiteral("Das Archiv kann nicht umbenannt werden: ") +
                        QString::fromLocal8Bit(strerror(errno)));
    removeTree(work);
    syncPath(target);
    out.ok = true;
    return out;
}

RestoreOutcome restoreBackup(const QString& archivePath, const QString& dataRoot) {
    RestoreOutcome out;
    const QString root = clean(dataRoot);
    finishInterruptedRestore(root);
    auto fail = [&](const QString& why) {
        out.ok = false;
        out.error = why;
        return out;
    };
    int zerr = 0;
    zip_t* za = zip_open(enc(archivePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
    if (!za) {
        zip_error_t e;
        zip_error_init_with_code(&e, zerr);
        const QString why = zipErrorText(&e);
        zip_error_fini(&e);
        return fail(QStringLiteral("Das Archiv kann nicht gelesen werden (%1)").arg(why));
    }
    struct Closer {
        zip_t* za;
        ~Closer() { zip_discard(za); }
    } closer{za};

    // Every entry is checked before anything is written.
    const zip_int64_t n = zip_get_num_entries(za, 0);
    struct Item {
        zip_uint64_t index;
        QString name;
        bool folder;
    };
    std::vector<Item> items;
    QStringList seen;
    bool hasYearList = false;
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        if (zip_stat_index(za, zip_uint64_t(i), 0, &st) != 0)
            return fail(zipErrorText(za));
        const QString name = QString::fromUtf8(st.name);
        if (!safeEntryName(name))
            return fail(QStringLiteral("Unzulässiger Eintrag im Archiv: %1").arg(name));
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
            return fail(QStringLiteral("Verschlüsselter Eintrag im Archiv: %1").arg(name));
        const bool folder = name.endsWith(QLatin1Char('/'));
        zip_uint8_t opsys = 0;
        zip_uint32_t attr = 0;
        if (zip_file_get_external_attributes(za, zip_uint64_t(i), 0, &opsys, &attr) == 0 &&
            opsys == ZIP_OPSYS_UNIX) {
            const mode_t mode = mode_t(attr >> 16);
            const mode_t type = mode & S_IFMT;
            if (type != 0 && type != S_IFREG && type != S_IFDIR)
                return fail(QStringLiteral("Verknüpfung oder Sonderdatei im Archiv: %1").arg(name));
        }
        QString key = folder ? name.chopped(1) : name;
        if (seen.contains(key))
            return fail(QStringLiteral("Doppelter Eintrag im Archiv: %1").arg(name));
        seen << key;
        const QString top = key.section(QLatin1Char('/'), 0, 0);
        if (isTransientDataRootEntry(top))
            continue;
        if (key == QLatin1String("Jahr.txt") && !folder)
            hasYearList = true;
        items.push_back({zip_uint64_t(i), name, folder});
    }
    if (!hasYearList)
        return fail(
            QStringLiteral("Das Archiv ist keine Datensicherung dieses Programms (\"Jahr.txt\" fehlt)"));

    // Everything comes out into a fresh folder inside the data root first.
    const QString staging = makeTempDir(root, kStagingPrefix);
    if (staging.isEmpty())
        return fail(QStringLiteral("Im Datenverzeichnis kann nicht geschrieben werden"));
    auto failClean = [&](const QString& why) {
        removeTree(staging);
        return fail(why);
    };
    for (const Item& it : items) {
        QString rel = it.folder ? it.name.chopped(1) : it.name;
        if (it.folder) {
            if (!makeParents(staging, rel + QStringLiteral("/x")))
                return failClean(QStringLiteral("Ordner %1 kann nicht angelegt werden").arg(rel));
            ++out.folders;
            continue;
        }
        if (!makeParents(staging, rel))
            return failClean(QStringLiteral("Ordner für %1 kann nicht angelegt werden").arg(rel));
        const QString path = staging + QLatin1Char('/') + rel;
        const int fd =
            ::open(enc(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return failClean(QStringLiteral("%1 kann nicht geschrieben werden: %2")
                                 .arg(rel, QString::fromLocal8Bit(strerror(errno))));
        QString why;
        const bool ok = checkEntry(za, it.index, fd, &why);
        ::close(fd);
        if (!ok)
            return failClean(why);
        ++out.files;
    }
    if (!syncPath(staging))
        return failClean(QStringLiteral("Die Daten können nicht gespeichert werden"));

    // Swap: the current content moves aside, the restored content moves in. A journal written
    // before the first move lets an interrupted swap be finished at the next start; a failed step
    // puts everything back.
    const QString old = makeTempDir(root, kStagingPrefix);
    if (old.isEmpty())
        return failClean(QStringLiteral("Im Datenverzeichnis kann nicht geschrieben werden"));
    SwapPlan plan;
    plan.staging = QFileInfo(staging).fileName();
    plan.old = QFileInfo(old).fileName();
    for (const QString& name :
         QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (!isTransientDataRootEntry(name))
            plan.current << name;
    }
    plan.incoming =
        QDir(staging).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (!writeJournal(root, plan)) {
        removeTree(old);
        return failClean(QStringLiteral("Im Datenverzeichnis kann nicht geschrieben werden"));
    }
    QStringList movedOut, movedIn;
    auto rollBack = [&](const QString& why) {
        for (const QString& name : movedIn)
            renamePath(root + QLatin1Char('/') + name, staging + QLatin1Char('/') + name);
        for (const QString& name : movedOut)
            renamePath(old + QLatin1Char('/') + name, root + QLatin1Char('/') + name);
        syncPath(root);
        QFile::remove(journalPath(root));
        removeTree(old);
        return failClean(why);
    };
    for (const QString& name : plan.current) {
        if (!renamePath(root + QLatin1Char('/') + name, old + QLatin1Char('/') + name))
            return rollBack(QStringLiteral("%1 kann nicht ersetzt werden").arg(name));
        movedOut << name;
    }
    for (const QString& name : plan.incoming) {
        if (!renamePath(staging + QLatin1Char('/') + name, root + QLatin1Char('/') + name))
            return rollBack(QStringLiteral("%1 kann nicht eingesetzt werden").arg(name));
        movedIn << name;
    }
    syncPath(root);
    QFile::remove(journalPath(root));
    syncPath(root);
    removeTree(old);
    removeTree(staging);

    QFile years(root + QStringLiteral("/Jahr.txt"));
    if (years.open(QIODevice::ReadOnly)) {
        for (QString line : QString::fromUtf8(years.readAll()).split(QLatin1Char('\n'))) {
            line = line.trimmed();
            if (!line.isEmpty())
                out.years << line;
        }
    }
    out.ok = true;
    return out;
}

} // namespace lp
