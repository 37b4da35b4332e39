#include "maintenance/Archive.h"

#include "core/Log.h"
#include "core/PrivateFile.h"
#include "db/Config.h"
#include "db/DatabaseAddress.h"
#include "db/DatabaseFile.h"
#include "db/EngineService.h"
#include "db/YearList.h"
#include "db/YearRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <list>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <utility>
#include <vector>
#include <zip.h>
#include <zlib.h>

namespace lp {

namespace {

constexpr const char* kLockName = ".Marolind.lock";
constexpr const char* kStagingPrefix = ".Marolind_restore_";
constexpr const char* kBackupTmpPrefix = ".Marolind_backup_";
constexpr const char* kSetAsidePrefix = "Vor_Wiederherstellung_";
constexpr const char* kConfName = "lohnprogramm.conf";
constexpr const char* kCommentTag = "Lohnprogramm-Datensicherung";
// A year's database in an archive of server mode: the engine's backup, not the file.
constexpr const char* kEngineBackupName = "MAROLIND.fbk";
constexpr const char* kDatabaseName = "MAROLIND.FDB";
constexpr size_t kChunk = 256 * 1024;
// Room left on the disk beyond what a restore declares: the engine and the log need some too.
constexpr quint64 kFreeSpaceMargin = 64ull * 1024 * 1024;
// A year list or session marker is a few lines; more is no backup of this program.
constexpr zip_uint64_t kSmallFileLimit = 64 * 1024;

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

QString systemError() {
    return QString::fromLocal8Bit(strerror(errno));
}

// Exists as anything, a dangling link included.
bool lexists(const QString& path) {
    struct stat st;
    return ::lstat(enc(path).constData(), &st) == 0;
}

bool isRealDir(const QString& path) {
    struct stat st;
    return ::lstat(enc(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

struct Entry {
    QString name; // relative, '/' separated; folders end in '/'
    QString path; // absolute source path (files)
    qint64 size = 0;
    bool folder = false;
};

// Every folder and regular file below root, parents before children, in name order. Links and
// special files are not followed; their names go to leftOut.
void collect(const QString& root, const QString& rel, std::vector<Entry>& out, QStringList& leftOut) {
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
            collect(root, relName, out, leftOut);
        } else if (S_ISREG(st.st_mode)) {
            out.push_back({relName, abs, qint64(st.st_size), false});
        } else {
            leftOut << relName;
        }
    }
}

bool removeTree(const QString& path) {
    return QDir(path).removeRecursively();
}

// Removes the empty folders of a tree, bottom up; files and the folders holding them stay.
void removeEmptyFolders(const QString& path) {
    if (!isRealDir(path))
        return;
    for (const QString& n : QDir(path).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        removeEmptyFolders(path + QLatin1Char('/') + n);
    ::rmdir(enc(path).constData());
}

using Sink = std::function<bool(const char*, size_t, QString*)>;

// Reads an entry to its end; size and CRC of what came out. Stops as soon as the entry yields more
// than limit bytes, before that data reaches the sink.
bool readEntry(zip_t* za, zip_uint64_t index, zip_uint64_t limit, const Sink& sink, qint64* size, uLong* crc,
               QString* error) {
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
        if (zip_uint64_t(*size) + zip_uint64_t(n) > limit) {
            *error = QCoreApplication::translate("Archive", "Eintrag %1 ist größer als im Archiv angegeben")
                         .arg(QString::fromUtf8(zip_get_name(za, index, 0)));
            zip_fclose(zf);
            return false;
        }
        *crc = crc32(*crc, reinterpret_cast<const Bytef*>(buf.data()), uInt(n));
        *size += n;
        if (sink && !sink(buf.data(), size_t(n), error)) {
            zip_fclose(zf);
            return false;
        }
    }
    zip_fclose(zf);
    return true;
}

Sink fdSink(int fd) {
    return [fd](const char* data, size_t n, QString* error) {
        size_t done = 0;
        while (done < n) {
            const ssize_t w = ::write(fd, data + done, n - done);
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                *error = systemError();
                return false;
            }
            done += size_t(w);
        }
        return true;
    };
}

// Checks one entry: what it yields has the size and CRC its directory records, and never more than
// that size is read.
bool checkEntry(zip_t* za, zip_uint64_t index, const Sink& sink, QString* error) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(za, index, 0, &st) != 0) {
        *error = zipErrorText(za);
        return false;
    }
    if (!(st.valid & ZIP_STAT_SIZE)) {
        *error = QCoreApplication::translate("Archive", "Eintrag %1 hat keine Grössenangabe")
                     .arg(QString::fromUtf8(st.name));
        return false;
    }
    qint64 size = 0;
    uLong crc = 0;
    if (!readEntry(za, index, st.size, sink, &size, &crc, error))
        return false;
    if (zip_uint64_t(size) != st.size) {
        *error = QCoreApplication::translate("Archive", "Eintrag %1 ist unvollständig")
                     .arg(QString::fromUtf8(st.name));
        return false;
    }
    if ((st.valid & ZIP_STAT_CRC) && crc != st.crc) {
        *error = QCoreApplication::translate("Archive", "Eintrag %1 ist beschädigt")
                     .arg(QString::fromUtf8(st.name));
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
        if (!isRealDir(cur) && ::mkdir(enc(cur).constData(), 0700) != 0)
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

// The files of the embedded engine in a data root: the working file, its session marker and the years'
// saved databases. In server mode they are not the years' data and stay out of an archive.
bool isEmbeddedDatabaseEntry(const QString& rel) {
    static const QRegularExpression yearFile(QStringLiteral("^\\d{4}/MAROLIND\\.FDB$"));
    return rel == QLatin1String(kDatabaseName) || rel == QLatin1String("Sitzung.txt") ||
           yearFile.match(rel).hasMatch();
}

bool isEngineBackupEntry(const QString& rel) {
    static const QRegularExpression yearBackup(QStringLiteral("^\\d{4}/MAROLIND\\.fbk$"));
    return yearBackup.match(rel).hasMatch();
}

// The settings file as it goes into an archive: every secret value emptied, the rest as it is.
QByteArray withoutSecrets(const QByteArray& ini) {
    QList<QByteArray> lines = ini.split('\n');
    for (QByteArray& line : lines) {
        const int eq = line.indexOf('=');
        if (eq <= 0)
            continue;
        if (Config::isSecretKey(QString::fromUtf8(line.left(eq)).trimmed()))
            line = line.left(eq + 1);
    }
    return lines.join('\n');
}

// A restored settings file brings only the payroll's own settings: every machine setting (connection,
// mode, servers, update, secrets) is the current file's, and one the current file does not have is
// dropped, so its default or the environment applies. No archive changes where the program connects,
// what it trusts or what it runs.
void keepMachineSettings(const QString& restored, const QString& current) {
    QSettings now(current, QSettings::IniFormat);
    const bool hasCurrent = QFile::exists(current);
    {
        QSettings in(restored, QSettings::IniFormat);
        QStringList keys = in.allKeys();
        if (hasCurrent)
            keys += now.allKeys();
        for (const QString& key : keys) {
            if (!Config::isMachineKey(key))
                continue;
            if (hasCurrent && now.contains(key))
                in.setValue(key, now.value(key));
            else
                in.remove(key);
        }
        in.sync();
    }
    QFile::setPermissions(restored, QFile::ReadOwner | QFile::WriteOwner);
}

// Every settings file a backup carries or a restore sets aside has its secrets emptied.
bool isSettingsFile(const QString& rel) {
    return rel.section(QLatin1Char('/'), -1) == QLatin1String(kConfName);
}

// Work folders of backups in target that no running backup holds (each holds its folder's lock).
void removeDeadBackupWork(const QString& target) {
    for (const QFileInfo& fi :
         QDir(target).entryInfoList({QLatin1String(kBackupTmpPrefix) + QLatin1Char('*')},
                                    QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (fi.isSymLink())
            continue;
        const int fd = ::open(enc(fi.absoluteFilePath() + QStringLiteral("/.lock")).constData(),
                              O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        bool dead;
        if (fd < 0) {
            // Killed before its lock existed, or a backup that has only just begun.
            dead = fi.lastModified().secsTo(QDateTime::currentDateTime()) > 60;
        } else {
            dead = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            ::close(fd);
        }
        if (dead)
            removeTree(fi.absoluteFilePath());
    }
}

// ---------------------------------------------------------------- year databases on a server

bool serverSiteOf(DatabaseServerAddress* address, EngineSite* site, QString* error) {
    if (!databaseServer(address, error))
        return false;
    *site = serverSite(*address);
    return true;
}

// Server mode: the engine files of the data root make way for each year's online backup from the
// server, "<year>/MAROLIND.fbk", made into work: every year of the year list (the server's registry)
// and alsoYears; the archive's year list names the saved years. A year the server does not hold is
// named in notOnServer; one it cannot give is named in unreadable, and the others are saved all the
// same.
bool addServerYears(const QString& root, const QString& work, const QStringList& alsoYears,
                    std::vector<Entry>& entries, BackupOutcome& out, QString* error) {
    DatabaseServerAddress address;
    EngineSite site;
    if (!serverSiteOf(&address, &site, error))
        return false;
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const Entry& e) { return !e.folder && isEmbeddedDatabaseEntry(e.name); }),
                  entries.end());
    // The registry names every year of the server and its file; a file it does not name is no year.
    YearRegistry registry;
    if (!registry.open(YearList::readYears(root), error))
        return false;
    // A year added here and not made yet is named as not on the server.
    QStringList years = YearList::listedYears(root);
    for (const QString& y : alsoYears)
        if (YearList::isYear(y) && !years.contains(y))
            years << y;
    QStringList saved;
    for (const QString& year : years) {
        QString database;
        try {
            database = registry.file(year);
        } catch (const std::exception& e) {
            out.unreadable << QStringLiteral("%1: %2").arg(year, logfile::mask(QString::fromUtf8(e.what())));
            continue;
        }
        if (database.isEmpty()) {
            out.notOnServer << year;
            continue;
        }
        QString why;
        switch (engine::probeDatabase(site, database, &why)) {
        case engine::DatabaseState::Missing:
            out.notOnServer << year;
            continue;
        case engine::DatabaseState::Unfinished:
            out.unreadable << QCoreApplication::translate("Archive", "%1: unvollständig").arg(year);
            continue;
        case engine::DatabaseState::Unreachable:
            out.unreadable
                << QCoreApplication::translate("Archive", "%1: nicht erreichbar (%2)").arg(year, why);
            continue;
        case engine::DatabaseState::Ready:
            break;
        }
        const QString local = work + QLatin1Char('/') + year + QStringLiteral(".fbk");
        const ServiceResult r = engine::backupToClient(site, database, local);
        if (!r) {
            out.unreadable << QStringLiteral("%1: %2").arg(year, r.first());
            continue;
        }
        const QString folder = year + QLatin1Char('/');
        if (std::none_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == folder; }))
            entries.push_back({folder, root + QLatin1Char('/') + year, 0, true});
        entries.push_back({folder + QLatin1String(kEngineBackupName), local, QFileInfo(local).size(), false});
        saved << year;
    }
    // The archive's year list holds the saved years, also on a workstation without a list of its own.
    for (const QString& y : YearList::readYears(root))
        if (!saved.contains(y))
            saved << y;
    std::sort(saved.begin(), saved.end());
    const QString list = work + QStringLiteral("/Jahr.txt");
    if (!writePrivateFile(list, (saved.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8())) {
        *error = QCoreApplication::translate("Archive", "Die Jahresliste kann nicht geschrieben werden");
        return false;
    }
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const Entry& e) { return e.name == QLatin1String("Jahr.txt"); }),
                  entries.end());
    entries.push_back({QStringLiteral("Jahr.txt"), list, QFileInfo(list).size(), false});
    return true;
}

// ---------------------------------------------------------------- restore plan

// What a restore moves in: entries "D rel" (folder) and "F rel" (file), parents before children, and
// "R rel": a file of the data root that only goes into the set-aside folder.
struct Plan {
    QString staging, aside; // folder names inside the data root
    QStringList entries;
};

QString journalPath(const QString& root) {
    return root + QStringLiteral("/.Marolind_restore_journal");
}

bool writeJournal(const QString& root, const Plan& p) {
    QStringList lines{p.staging, p.aside};
    lines << p.entries;
    return writePrivateFile(journalPath(root), lines.join(QLatin1Char('\n')).toUtf8());
}

// A journal is a file of the data root like any other: it may only name what a restore writes.
bool readJournal(const QString& root, Plan* p) {
    QFile f(journalPath(root));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (lines.size() < 2)
        return false;
    p->staging = lines.takeFirst();
    p->aside = lines.takeFirst();
    if (!p->staging.startsWith(QLatin1String(kStagingPrefix)) || p->staging.contains(QLatin1Char('/')) ||
        !p->aside.startsWith(QLatin1String(kSetAsidePrefix)) || p->aside.contains(QLatin1Char('/')) ||
        !safeEntryName(p->staging) || !safeEntryName(p->aside))
        return false;
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        if (line.size() < 3 ||
            (line[0] != QLatin1Char('D') && line[0] != QLatin1Char('F') && line[0] != QLatin1Char('R')) ||
            line[1] != QLatin1Char(' ') || !safeEntryName(line.mid(2)) || line.endsWith(QLatin1Char('/')))
            return false;
        const QString top = line.mid(2).section(QLatin1Char('/'), 0, 0);
        if (isTransientDataRootEntry(top))
            return false;
        p->entries << line;
    }
    return true;
}

// Moves the restored files in. Runs again after a kill: what was moved already is skipped. Every
// step is recorded so that a failure can be undone.
class Mover {
public:
    Mover(QString root, const Plan& plan)
        : m_root(std::move(root)), m_staging(m_root + QLatin1Char('/') + plan.staging),
          m_aside(m_root + QLatin1Char('/') + plan.aside), m_plan(plan) {}

    bool run(QString* error) {
        for (const QString& line : m_plan.entries) {
            const bool folder = line[0] == QLatin1Char('D');
            const QString rel = line.mid(2);
            if (line[0] == QLatin1Char('R')) {
                if (lexists(m_root + QLatin1Char('/') + rel) && !setAside(rel, error))
                    return false;
                continue;
            }
            const int slash = rel.lastIndexOf(QLatin1Char('/'));
            if (slash > 0 && !ensureFolder(rel.left(slash), error))
                return false;
            if (folder) {
                if (!ensureFolder(rel, error))
                    return false;
                continue;
            }
            const QString from = m_staging + QLatin1Char('/') + rel;
            if (!lexists(from))
                continue; // moved in before an interruption
            const QString here = m_root + QLatin1Char('/') + rel;
            if (lexists(here) && !setAside(rel, error))
                return false;
            if (!move(from, here, error))
                return false;
        }
        return true;
    }

    // Puts everything back as it was before run().
    void undo() {
        for (auto it = m_moves.rbegin(); it != m_moves.rend(); ++it)
            renameIntoPlace(it->second, it->first);
        for (auto it = m_made.rbegin(); it != m_made.rend(); ++it)
            ::rmdir(enc(*it).constData());
        m_moves.clear();
        m_made.clear();
    }

private:
    bool move(const QString& from, const QString& to, QString* error) {
        QString why;
        if (!renameIntoPlace(from, to, &why)) {
            *error = QCoreApplication::translate("Archive", "%1 kann nicht ersetzt werden: %2")
                         .arg(QDir(m_root).relativeFilePath(to), why);
            return false;
        }
        m_moves.emplace_back(from, to);
        return true;
    }

    bool makeFolder(const QString& path, QString* error) {
        if (::mkdir(enc(path).constData(), 0700) == 0) {
            m_made.push_back(path);
            return true;
        }
        if (errno == EEXIST && isRealDir(path))
            return true;
        *error = QCoreApplication::translate("Archive", "Ordner %1 kann nicht angelegt werden: %2")
                     .arg(QDir(m_root).relativeFilePath(path), systemError());
        return false;
    }

    // Every level of rel is a real folder of the data root; whatever else stands in the way (a file,
    // a link) is set aside first, so nothing is ever written through a link.
    bool ensureFolder(const QString& rel, QString* error) {
        QString cur = m_root, curRel;
        for (const QString& part : rel.split(QLatin1Char('/'))) {
            cur += QLatin1Char('/') + part;
            curRel += (curRel.isEmpty() ? QString() : QStringLiteral("/")) + part;
            if (isRealDir(cur))
                continue;
            if (lexists(cur) && !setAside(curRel, error))
                return false;
            if (!makeFolder(cur, error))
                return false;
        }
        return true;
    }

    // Moves what stands at rel into the set-aside folder, at the same relative place.
    bool setAside(const QString& rel, QString* error) {
        if (!isRealDir(m_aside) && !makeFolder(m_aside, error))
            return false;
        QString cur = m_aside;
        const QStringList parts = rel.split(QLatin1Char('/'));
        for (int i = 0; i + 1 < parts.size(); ++i) {
            cur += QLatin1Char('/') + parts[i];
            if (!isRealDir(cur) && !makeFolder(cur, error))
                return false;
        }
        QString target = cur + QLatin1Char('/') + parts.last();
        for (int n = 2; lexists(target); ++n)
            target = cur + QLatin1Char('/') + parts.last() + QStringLiteral(".%1").arg(n);
        return move(m_root + QLatin1Char('/') + rel, target, error);
    }

    QString m_root, m_staging, m_aside;
    const Plan& m_plan;
    std::vector<std::pair<QString, QString>> m_moves;
    QStringList m_made;
};

// What an archive holds, checked before anything is written.
struct Scan {
    struct Item {
        zip_uint64_t index;
        QString rel; // without a folder's trailing slash
        bool folder;
    };
    std::vector<Item> items;
    QStringList years;
    QString originalRoot;
    QString mode; // "Server" or "Eingebettet"; empty in archives of earlier versions
    QDateTime made;
    quint64 declared = 0;
};

QString commentValue(const QString& comment, const QString& key) {
    for (const QString& line : comment.split(QLatin1Char('\n')))
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    return {};
}

bool readSmall(zip_t* za, zip_uint64_t index, QByteArray* out, QString* error) {
    out->clear();
    return checkEntry(
        za, index,
        [out](const char* d, size_t n, QString*) {
            out->append(d, qsizetype(n));
            return true;
        },
        error);
}

bool scanArchive(zip_t* za, const QString& archivePath, Scan* s, QString* error) {
    const zip_int64_t n = zip_get_num_entries(za, 0);
    QSet<QString> seen;
    zip_int64_t yearList = -1, marker = -1;
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        if (zip_stat_index(za, zip_uint64_t(i), 0, &st) != 0) {
            *error = zipErrorText(za);
            return false;
        }
        const QString name = QString::fromUtf8(st.name);
        if (!safeEntryName(name)) {
            *error = QCoreApplication::translate("Archive", "Unzulässiger Eintrag im Archiv: %1").arg(name);
            return false;
        }
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
            *error =
                QCoreApplication::translate("Archive", "Verschlüsselter Eintrag im Archiv: %1").arg(name);
            return false;
        }
        if (!(st.valid & ZIP_STAT_SIZE)) {
            *error = QCoreApplication::translate("Archive", "Eintrag %1 hat keine Grössenangabe").arg(name);
            return false;
        }
        const bool folder = name.endsWith(QLatin1Char('/'));
        zip_uint8_t opsys = 0;
        zip_uint32_t attr = 0;
        if (zip_file_get_external_attributes(za, zip_uint64_t(i), 0, &opsys, &attr) == 0 &&
            opsys == ZIP_OPSYS_UNIX) {
            const mode_t type = mode_t(attr >> 16) & S_IFMT;
            if (type != 0 && type != S_IFREG && type != S_IFDIR) {
                *error = QCoreApplication::translate("Archive", "Verknüpfung oder Sonderdatei im Archiv: %1")
                             .arg(name);
                return false;
            }
        }
        const QString key = folder ? name.chopped(1) : name;
        if (seen.contains(key)) {
            *error = QCoreApplication::translate("Archive", "Doppelter Eintrag im Archiv: %1").arg(name);
            return false;
        }
        seen.insert(key);
        if (isTransientDataRootEntry(key.section(QLatin1Char('/'), 0, 0)))
            continue;
        if (key == QLatin1String("Jahr.txt"))
            yearList = folder ? -2 : i;
        if (key == QLatin1String("Sitzung.txt"))
            marker = folder ? -2 : i;
        s->declared += folder ? 0 : st.size;
        s->items.push_back({zip_uint64_t(i), key, folder});
    }
    if (yearList == -1) {
        *error = QCoreApplication::translate(
            "Archive", "Das Archiv ist keine Datensicherung dieses Programms (\"Jahr.txt\" fehlt)");
        return false;
    }
    // The year list and the session marker name folders of the data root: only years may stand there.
    QByteArray text;
    auto small = [&](zip_int64_t index, const char* file) {
        zip_stat_t st;
        if (index < 0 || zip_stat_index(za, zip_uint64_t(index), 0, &st) != 0 || st.size > kSmallFileLimit) {
            *error = QCoreApplication::translate("Archive", "Das Archiv enthält kein gültiges \"%1\"")
                         .arg(QLatin1String(file));
            return false;
        }
        return readSmall(za, zip_uint64_t(index), &text, error);
    };
    if (!small(yearList, "Jahr.txt"))
        return false;
    int lineNo = 0;
    for (const QString& raw : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
        ++lineNo;
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        if (!YearList::isYear(line)) {
            *error = QCoreApplication::translate(
                         "Archive", "Das Archiv enthält eine ungültige Jahresliste (\"Jahr.txt\", Zeile %1)")
                         .arg(lineNo);
            return false;
        }
        if (!s->years.contains(line))
            s->years << line;
    }
    if (marker != -1) {
        if (!small(marker, "Sitzung.txt"))
            return false;
        const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
        const QString year = lines.value(0).trimmed();
        bool onlyYear = YearList::isYear(year) && s->years.contains(year);
        for (int i = 1; i < lines.size(); ++i)
            onlyYear = onlyYear && lines[i].trimmed().isEmpty();
        if (!onlyYear) {
            *error = QCoreApplication::translate(
                "Archive", "Das Archiv enthält eine ungültige Sitzungsmarke (\"Sitzung.txt\")");
            return false;
        }
    }
    int len = 0;
    const char* c = zip_get_archive_comment(za, &len, ZIP_FL_ENC_GUESS);
    const QString comment = c && len > 0 ? QString::fromUtf8(c, len) : QString();
    if (comment.startsWith(QLatin1String(kCommentTag))) {
        s->originalRoot = commentValue(comment, QStringLiteral("Datenverzeichnis"));
        s->mode = commentValue(comment, QStringLiteral("Modus"));
        s->made = QDateTime::fromString(commentValue(comment, QStringLiteral("Erstellt")), Qt::ISODate);
    }
    if (!s->made.isValid()) {
        static const QRegularExpression named(
            QStringLiteral("Marolind_Backup_(\\d{4}_\\d{2}_\\d{2}_\\d{2}_\\d{2})"));
        const auto m = named.match(QFileInfo(archivePath).fileName());
        if (m.hasMatch())
            s->made = QDateTime::fromString(m.captured(1), QStringLiteral("yyyy_MM_dd_HH_mm"));
    }
    if (!s->made.isValid())
        s->made = QFileInfo(archivePath).lastModified();
    return true;
}

// An archive of server mode restored into an embedded data root: each year's engine backup becomes
// the year's database file in the staging folder.
bool engineBackupsToFiles(const QString& staging, const Scan& scan, Plan& plan, QString* error) {
    for (const QString& year : scan.years) {
        const QString rel = year + QLatin1Char('/') + QLatin1String(kEngineBackupName);
        const QString backup = staging + QLatin1Char('/') + rel;
        if (!QFileInfo(backup).isFile())
            continue;
        const QString dbRel = year + QLatin1Char('/') + QLatin1String(kDatabaseName);
        const QString database = staging + QLatin1Char('/') + dbRel;
        QFile::remove(database);
        const ServiceResult r =
            engine::restoreFromClient(embeddedSite(), backup, database, RestoreMode::Create);
        if (!r) {
            *error =
                QCoreApplication::translate("Archive", "Das Jahr %1 kann nicht wiederhergestellt werden: %2")
                    .arg(year, r.first());
            return false;
        }
        QFile::remove(backup);
        plan.entries.removeAll(QStringLiteral("F ") + rel);
        if (!plan.entries.contains(QStringLiteral("F ") + dbRel))
            plan.entries << QStringLiteral("F ") + dbRel;
    }
    return true;
}

// A restore is a new starting point: the working file and session marker from before it go into the
// set-aside folder, so no next start copies an older working file over a restored year.
void setAsideSession(Plan& plan) {
    for (const char* name : {"Sitzung.txt", kDatabaseName})
        if (!plan.entries.contains(QStringLiteral("F ") + QLatin1String(name)))
            plan.entries << QStringLiteral("R ") + QLatin1String(name);
}

// The restored year list also keeps every year of the data root whose folder stays: a year the
// archive does not know is not hidden by the restore.
bool mergeYearList(const QString& root, const QString& staging, const Scan& scan, Plan& plan) {
    QStringList years = scan.years;
    for (const QString& y : YearList::readYears(root + QLatin1Char('/')))
        if (!years.contains(y) && isRealDir(root + QLatin1Char('/') + y))
            years << y;
    if (years == scan.years)
        return true;
    std::sort(years.begin(), years.end());
    const QString list = staging + QStringLiteral("/Jahr.txt");
    if (!writePrivateFile(list, (years.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()))
        return false;
    if (!plan.entries.contains(QStringLiteral("F Jahr.txt")))
        plan.entries << QStringLiteral("F Jahr.txt");
    return true;
}

// Restores the archive's years onto the server. Every year is restored under a fresh file name; only
// when all came back, and none is open at another workplace, the server's year registry names the
// new files as the years' databases in one commit, and the files they replace are removed. A failure
// before that commit changes nothing on the server. The replaced years' backups are kept in aside
// ("<year>/MAROLIND.fbk"), so a wrong restore can be undone. An archive of the embedded engine gives
// its year files (the working file for the year its session marker names) as engine backups first.
bool restoreYearsOnServer(const QString& staging, const Scan& scan, const QString& aside, QString* error) {
    DatabaseServerAddress address;
    EngineSite site;
    if (!serverSiteOf(&address, &site, error))
        return false;
    QString marker;
    {
        QFile f(staging + QStringLiteral("/Sitzung.txt"));
        if (f.open(QIODevice::ReadOnly))
            marker = QString::fromUtf8(f.readLine()).trimmed();
    }
    struct Year {
        QString year, backup, temporary, target;
        bool made = false, exists = false;
    };
    std::vector<Year> years;
    const QString tag = QString::number(QRandomGenerator::system()->generate64(), 36);
    for (const QString& year : scan.years) {
        Year y{year, staging + QLatin1Char('/') + year + QLatin1Char('/') + QLatin1String(kEngineBackupName),
               serverYearFile(address, year, QStringLiteral("MAROLIND_Wiederherstellung_%1.FDB").arg(tag)),
               QString()};
        if (!QFileInfo(y.backup).isFile()) {
            const QString working = staging + QLatin1Char('/') + QLatin1String(kDatabaseName);
            const QString file =
                year == marker && QFileInfo(working).isFile()
                    ? working
                    : staging + QLatin1Char('/') + year + QLatin1Char('/') + QLatin1String(kDatabaseName);
            if (!QFileInfo(file).isFile())
                continue;
            makeParents(staging, year + QLatin1Char('/') + QLatin1String(kEngineBackupName));
            const ServiceResult r = engine::backupToClient(embeddedSite(), file, y.backup);
            if (!r) {
                *error = QCoreApplication::translate("Archive", "Das Jahr %1 kann nicht gesichert werden: %2")
                             .arg(year, r.first());
                return false;
            }
        }
        years.push_back(y);
    }
    auto dropTemporaries = [&] {
        for (Year& y : years) {
            QString why;
            if (y.made && !engine::dropDatabase(site, y.temporary, &why))
                logfile::write(
                    QStringLiteral("Temporäre Datenbank des Jahres %1 nicht entfernt: %2").arg(y.year, why));
            y.made = false;
        }
    };
    auto failYear = [&](const Year& y, const QString& why) {
        dropTemporaries();
        *error = QCoreApplication::translate(
                     "Archive",
                     "Das Abrechnungsjahr %1 kann auf dem Datenbankserver nicht wiederhergestellt werden: %2")
                     .arg(y.year, why);
        return false;
    };
    if (years.empty())
        return true;
    YearRegistry registry;
    if (!registry.open(YearList::readYears(QFileInfo(staging).path()), error))
        return false;
    for (Year& y : years) {
        const ServiceResult r = engine::restoreFromClient(site, y.backup, y.temporary, RestoreMode::Create);
        if (!r)
            return failYear(y, r.first());
        y.made = true;
    }
    try {
        for (Year& y : years)
            y.target = registry.file(y.year);
    } catch (const std::exception& e) {
        return failYear(years.front(), logfile::mask(QString::fromUtf8(e.what())));
    }
    for (Year& y : years) {
        if (y.target.isEmpty())
            continue;
        QString why;
        const engine::DatabaseState state = engine::probeDatabase(site, y.target, &why);
        if (state == engine::DatabaseState::Unreachable)
            return failYear(y, why);
        y.exists = state != engine::DatabaseState::Missing;
        if (y.exists && engine::otherAttachments(site, y.target, &why) != 0)
            return failYear(y, why.isEmpty() ? QCoreApplication::translate(
                                                   "Archive", "es ist an einem anderen Arbeitsplatz geöffnet")
                                             : why);
    }
    for (Year& y : years) {
        if (!y.exists)
            continue;
        const QString previous =
            aside + QLatin1Char('/') + y.year + QLatin1Char('/') + QLatin1String(kEngineBackupName);
        if ((!isRealDir(aside) && ::mkdir(enc(aside).constData(), 0700) != 0) ||
            !makeParents(aside, y.year + QLatin1Char('/') + QLatin1String(kEngineBackupName))) {
            removeTree(aside);
            return failYear(y,
                            QCoreApplication::translate(
                                "Archive", "der Ordner für die bisherigen Daten kann nicht angelegt werden"));
        }
        const ServiceResult r = engine::backupToClient(site, y.target, previous);
        if (!r) {
            removeTree(aside);
            return failYear(y, r.first());
        }
    }
    QStringList restored, files;
    for (const Year& y : years) {
        restored << y.year;
        files << QFileInfo(y.temporary).fileName();
    }
    try {
        registry.enterPlaced(restored, files);
    } catch (const std::exception& e) {
        removeTree(aside);
        return failYear(years.front(), logfile::mask(QString::fromUtf8(e.what())));
    }
    // The replaced files are no year any more.
    for (const Year& y : years) {
        QString why;
        if (y.exists && !engine::dropDatabase(site, y.target, &why))
            logfile::write(QStringLiteral("Bisherige Datenbank des Jahres %1 nicht entfernt (%2): %3")
                               .arg(y.year, y.target, why));
    }
    return true;
}

struct ZipReader {
    zip_t* za = nullptr;
    QString error;
    explicit ZipReader(const QString& path) {
        int zerr = 0;
        za = zip_open(enc(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
        if (!za) {
            zip_error_t e;
            zip_error_init_with_code(&e, zerr);
            error = QCoreApplication::translate("Archive", "Das Archiv kann nicht gelesen werden (%1)")
                        .arg(zipErrorText(&e));
            zip_error_fini(&e);
        }
    }
    ~ZipReader() {
        if (za)
            zip_discard(za);
    }
};

quint64 freeBytes(const QString& path) {
    struct statvfs fs;
    if (::statvfs(enc(path).constData(), &fs) != 0)
        return 0;
    return quint64(fs.f_bavail) * quint64(fs.f_frsize);
}

QString megabytes(quint64 bytes) {
    return QString::number((bytes + 1024 * 1024 - 1) / (1024 * 1024));
}

} // namespace

void finishInterruptedRestore(const QString& dataRoot) {
    const QString root = clean(dataRoot);
    Plan p;
    if (readJournal(root, &p) && isRealDir(root + QLatin1Char('/') + p.staging)) {
        // The restored content was complete when the journal was written: finish moving it in.
        Mover mover(root, p);
        QString why;
        if (!mover.run(&why))
            logfile::write(QStringLiteral("Unterbrochene Wiederherstellung nicht abgeschlossen: ") + why);
        syncPath(root);
        removeEmptyFolders(root + QLatin1Char('/') + p.aside);
    }
    QFile::remove(journalPath(root));
    // Left-overs of an interrupted restore or backup (folders, and a journal cut off while written).
    for (const QString& name : QDir(root).entryList(QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System |
                                                    QDir::NoDotAndDotDot)) {
        if (!name.startsWith(QLatin1String(kStagingPrefix)) &&
            !name.startsWith(QLatin1String(kBackupTmpPrefix)))
            continue;
        const QString path = root + QLatin1Char('/') + name;
        if (isRealDir(path))
            removeTree(path);
        else
            QFile::remove(path);
    }
}

bool isTransientDataRootEntry(const QString& name) {
    return name == QLatin1String(kLockName) || name.startsWith(QLatin1String(kStagingPrefix)) ||
           name.startsWith(QLatin1String(kBackupTmpPrefix));
}

QString backupFolderRefusal(const QString& folder, const QString& dataRoot) {
    if (folder.trimmed().isEmpty())
        return QCoreApplication::translate("Archive", "Bitte wählen Sie zuerst ein Verzeichnis!");
    const QString abs = canonical(folder.trimmed());
    if (abs == QLatin1String("/") || QFileInfo(abs).path() == QLatin1String("/"))
        return QCoreApplication::translate(
            "Archive", "Dies ist ein Festplatten-Verzeichnis, bitte erstellen Sie ein neuen Ordner, der "
                       "für Sie eindeutig und unverwechselbar ist!");
    const QString root = canonical(dataRoot);
    if (abs == root || abs.startsWith(root + QLatin1Char('/')))
        return QCoreApplication::translate(
            "Archive", "Bitte wählen Sie für die Datensicherung nicht das Verzeichnis, das gesichert "
                       "werden soll!");
    return {};
}

QString backupArchiveName(const QDateTime& start) {
    return QStringLiteral("Marolind_Backup_") + start.toString(QStringLiteral("yyyy_MM_dd_HH_mm")) +
           QStringLiteral(".zip");
}

void rememberBackupFolder(const QString& dataRoot, const QString& folder) {
    writePrivateFile(QDir(dataRoot).filePath(QStringLiteral("Backup.rtf")), folder.toUtf8() + '\n');
}

bool verifyArchive(const QString& path, QString* error) {
    QString why;
    ZipReader zr(path);
    if (!zr.za) {
        if (error)
            *error = zr.error;
        return false;
    }
    const zip_int64_t n = zip_get_num_entries(zr.za, 0);
    bool ok = true;
    for (zip_int64_t i = 0; ok && i < n; ++i)
        ok = checkEntry(zr.za, zip_uint64_t(i), Sink(), &why);
    if (!ok && error)
        *error = why;
    return ok;
}

BackupOutcome writeBackup(const QString& dataRoot, const QString& folder, const QDateTime& start,
                          const QStringList& alsoYears) {
    BackupOutcome out;
    const QString root = clean(dataRoot);
    const QString target = clean(folder);
    if (!QFileInfo(target).isDir()) {
        out.fail(QCoreApplication::translate("Archive", "Das Verzeichnis %1 existiert nicht").arg(target));
        return out;
    }
    out.archivePath = target + QLatin1Char('/') + backupArchiveName(start);
    removeDeadBackupWork(target);

    std::vector<Entry> entries;
    collect(root, QString(), entries, out.leftOut);

    // The archive is built inside an owner-only folder, so no other user sees it half-written; the
    // folder's lock tells later runs that it is in use.
    const QString work = makeTempDir(target, kBackupTmpPrefix);
    if (work.isEmpty()) {
        out.fail(QCoreApplication::translate("Archive", "Im Verzeichnis %1 kann nicht geschrieben werden")
                     .arg(target));
        return out;
    }
    struct Lock {
        int fd;
        ~Lock() {
            if (fd >= 0)
                ::close(fd);
        }
    } lock{::open(enc(work + QStringLiteral("/.lock")).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC,
                  0600)};
    if (lock.fd >= 0)
        ::flock(lock.fd, LOCK_EX);
    const QString tmpArchive = work + QStringLiteral("/backup.zip");
    auto failWith = [&](const QString& why) {
        removeTree(work);
        out.fail(why);
        return out;
    };

    const bool server = serverMode();
    if (server) {
        QString why;
        if (!addServerYears(root, work, alsoYears, entries, out, &why))
            return failWith(why);
        // The server step writes to the data root's log (a registry made, years entered).
        for (Entry& e : entries)
            if (!e.folder)
                e.size = QFileInfo(e.path).size();
    }
    // On a server, settings and PDFs alone are no backup of the payroll: the years live only there.
    if (server && std::none_of(entries.begin(), entries.end(), [](const Entry& e) {
            return !e.folder && (isEngineBackupEntry(e.name) ||
                                 (isEmbeddedDatabaseEntry(e.name) && e.name != QLatin1String("Sitzung.txt")));
        })) {
        QString why = QCoreApplication::translate(
            "Archive", "Die Sicherung enthielte keine Jahresdatenbank, es wurde keine erstellt");
        if (!out.unreadable.isEmpty())
            why += QCoreApplication::translate("Archive", " (nicht lesbar: %1)")
                       .arg(out.unreadable.join(QStringLiteral("; ")));
        else if (!out.notOnServer.isEmpty())
            why += QCoreApplication::translate("Archive", " (nicht auf dem Datenbankserver: %1)")
                       .arg(out.notOnServer.join(QStringLiteral(", ")));
        else if (server)
            why += QCoreApplication::translate(
                "Archive", " (kein Jahr in der Jahresliste, bitte das Jahr mit --year angeben)");
        return failWith(why);
    }

    int zerr = 0;
    zip_t* za = zip_open(enc(tmpArchive).constData(), ZIP_CREATE | ZIP_EXCL, &zerr);
    if (!za) {
        zip_error_t e;
        zip_error_init_with_code(&e, zerr);
        const QString why = zipErrorText(&e);
        zip_error_fini(&e);
        return failWith(why);
    }
    std::list<QByteArray> buffers; // contents handed to the archive; alive until it is closed
    for (Entry& e : entries) {
        const QByteArray name = e.name.toUtf8();
        zip_int64_t idx = -1;
        if (e.folder) {
            idx = zip_dir_add(za, name.constData(), ZIP_FL_ENC_UTF_8);
            if (idx >= 0)
                zip_file_set_external_attributes(za, zip_uint64_t(idx), 0, ZIP_OPSYS_UNIX,
                                                 zip_uint32_t(S_IFDIR | 0700) << 16);
            ++out.folders;
        } else {
            zip_source_t* src = nullptr;
            if (isSettingsFile(e.name)) {
                QFile conf(e.path);
                if (!conf.open(QIODevice::ReadOnly)) {
                    zip_discard(za);
                    return failWith(QStringLiteral("%1: %2").arg(e.name, conf.errorString()));
                }
                buffers.push_back(withoutSecrets(conf.readAll()));
                e.size = buffers.back().size();
                src =
                    zip_source_buffer(za, buffers.back().constData(), zip_uint64_t(buffers.back().size()), 0);
            } else {
                src = zip_source_file(za, enc(e.path).constData(), 0, -1);
            }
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
    // Where the data came from: a restore into another data root rewrites paths that pointed here.
    const QByteArray comment =
        (QLatin1String(kCommentTag) + QStringLiteral("\nDatenverzeichnis=") + root +
         QStringLiteral("\nErstellt=") + start.toString(Qt::ISODate) + QStringLiteral("\nModus=") +
         (server ? QStringLiteral("Server") : QStringLiteral("Eingebettet")))
            .toUtf8();
    zip_set_archive_comment(za, comment.constData(), zip_uint16_t(qMin(comment.size(), qsizetype(65535))));
    if (zip_close(za) != 0) {
        const QString why = zipErrorText(za);
        zip_discard(za);
        return failWith(why);
    }
    if (!QFile::setPermissions(tmpArchive, QFile::ReadOwner | QFile::WriteOwner))
        return failWith(QCoreApplication::translate(
            "Archive", "Die Zugriffsrechte des Archivs können nicht gesetzt werden"));

    // Read back: every entry present with the recorded size and CRC.
    QString why;
    if (!verifyArchive(tmpArchive, &why))
        return failWith(QCoreApplication::translate("Archive", "Prüfung des Archivs: ") + why);
    {
        ZipReader check(tmpArchive);
        bool same = check.za && zip_get_num_entries(check.za, 0) == zip_int64_t(entries.size());
        for (size_t i = 0; same && i < entries.size(); ++i) {
            zip_stat_t st;
            same = zip_stat_index(check.za, i, 0, &st) == 0 &&
                   QString::fromUtf8(st.name) == entries[i].name &&
                   (entries[i].folder || qint64(st.size) == entries[i].size);
        }
        if (!same)
            return failWith(QCoreApplication::translate("Archive", "Das Archiv enthält nicht alle Dateien"));
    }
    {
        const int fd = ::open(enc(tmpArchive).constData(), O_RDONLY | O_CLOEXEC);
        const bool synced = fd >= 0 && ::fsync(fd) == 0;
        if (fd >= 0)
            ::close(fd);
        if (!synced)
            return failWith(
                QCoreApplication::translate("Archive", "Das Archiv kann nicht gespeichert werden"));
    }
    if (QString why; !renameIntoPlace(tmpArchive, out.archivePath, &why))
        return failWith(QCoreApplication::translate("Archive", "Das Archiv kann nicht umbenannt werden: ") +
                        why);
    removeTree(work);
    return out;
}

BackupSummary inspectBackup(const QString& archivePath) {
    BackupSummary out;
    ZipReader zr(archivePath);
    if (!zr.za) {
        out.fail(zr.error);
        return out;
    }
    Scan scan;
    if (QString why; !scanArchive(zr.za, archivePath, &scan, &why)) {
        out.fail(why);
        return out;
    }
    out.made = scan.made;
    out.years = scan.years;
    return out;
}

RestoreOutcome restoreBackup(const QString& archivePath, const QString& dataRoot) {
    RestoreOutcome out;
    const QString root = clean(dataRoot);
    finishInterruptedRestore(root);
    auto fail = [&](const QString& why) {
        out.fail(why);
        return out;
    };
    ZipReader zr(archivePath);
    if (!zr.za)
        return fail(zr.error);
    zip_t* za = zr.za;

    // Every entry is checked before anything is written.
    Scan scan;
    QString why;
    if (!scanArchive(za, archivePath, &scan, &why))
        return fail(why);
    const quint64 needed = scan.declared + scan.declared / 10 + kFreeSpaceMargin;
    const quint64 available = freeBytes(root);
    if (needed > available)
        return fail(QCoreApplication::translate(
                        "Archive", "Das Archiv braucht %1 MB, auf dem Datenträger des Datenverzeichnisses "
                                   "sind nur %2 MB frei")
                        .arg(megabytes(needed), megabytes(available)));

    // Everything comes out into a fresh folder inside the data root first.
    const QString staging = makeTempDir(root, kStagingPrefix);
    if (staging.isEmpty())
        return fail(
            QCoreApplication::translate("Archive", "Im Datenverzeichnis kann nicht geschrieben werden"));
    auto failClean = [&](const QString& why) {
        removeTree(staging);
        return fail(why);
    };
    Plan plan;
    plan.staging = QFileInfo(staging).fileName();
    for (const Scan::Item& it : scan.items) {
        if (it.folder) {
            if (!makeParents(staging, it.rel + QStringLiteral("/x")))
                return failClean(
                    QCoreApplication::translate("Archive", "Ordner %1 kann nicht angelegt werden")
                        .arg(it.rel));
            plan.entries << QStringLiteral("D ") + it.rel;
            ++out.folders;
            continue;
        }
        if (!makeParents(staging, it.rel))
            return failClean(
                QCoreApplication::translate("Archive", "Ordner für %1 kann nicht angelegt werden")
                    .arg(it.rel));
        const QString path = staging + QLatin1Char('/') + it.rel;
        const int fd =
            ::open(enc(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return failClean(QCoreApplication::translate("Archive", "%1 kann nicht geschrieben werden: %2")
                                 .arg(it.rel, systemError()));
        const bool ok = checkEntry(za, it.index, fdSink(fd), &why);
        ::close(fd);
        if (!ok)
            return failClean(why);
        plan.entries << QStringLiteral("F ") + it.rel;
        ++out.files;
    }

    const bool toServer = serverMode();
    if (!toServer && !engineBackupsToFiles(staging, scan, plan, &why))
        return failClean(why);
    if (!toServer)
        setAsideSession(plan);
    if (!mergeYearList(root, staging, scan, plan))
        return failClean(
            QCoreApplication::translate("Archive", "Die Jahresliste kann nicht geschrieben werden"));

    // The restored settings keep this data root's secrets; paths into the archive's data root follow
    // the data root it is restored into.
    const QString conf = staging + QLatin1Char('/') + QLatin1String(kConfName);
    if (QFileInfo(conf).isFile())
        keepMachineSettings(conf, root + QLatin1Char('/') + QLatin1String(kConfName));
    if (!scan.originalRoot.isEmpty() && clean(scan.originalRoot) != root) {
        QStringList databases{QStringLiteral("MAROLIND.FDB")};
        for (const QString& y : scan.years)
            databases << y + QStringLiteral("/MAROLIND.FDB");
        for (const QString& db : databases) {
            const QString path = staging + QLatin1Char('/') + db;
            if (QFileInfo(path).isFile() && !relocatePdfFolder(path, scan.originalRoot, &why))
                logfile::write(QStringLiteral("PDF-Ordner in %1 nicht angepasst: %2").arg(db, why));
        }
    }
    QString aside = QLatin1String(kSetAsidePrefix) +
                    QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_HH_mm"));
    for (int n = 2; lexists(root + QLatin1Char('/') + aside); ++n)
        aside = QLatin1String(kSetAsidePrefix) +
                QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_HH_mm")) +
                QStringLiteral("_%1").arg(n);
    if (toServer) {
        if (!restoreYearsOnServer(staging, scan, root + QLatin1Char('/') + aside, &why))
            return failClean(why);
        // A data root of server mode holds no year databases.
        plan.entries.erase(std::remove_if(plan.entries.begin(), plan.entries.end(),
                                          [](const QString& line) {
                                              const QString rel = line.mid(2);
                                              return line.startsWith(QLatin1Char('F')) &&
                                                     (isEmbeddedDatabaseEntry(rel) ||
                                                      isEngineBackupEntry(rel));
                                          }),
                           plan.entries.end());
    }
    if (!syncPath(staging))
        return failClean(QCoreApplication::translate("Archive", "Die Daten können nicht gespeichert werden"));

    // Moving in: what the archive holds replaces the data root's file of the same name, which goes
    // into the set-aside folder. A journal written first lets an interrupted move be finished at the
    // next start; a failed step puts everything back.
    plan.aside = aside;
    if (!writeJournal(root, plan))
        return failClean(
            QCoreApplication::translate("Archive", "Im Datenverzeichnis kann nicht geschrieben werden"));
    Mover mover(root, plan);
    if (!mover.run(&why)) {
        mover.undo();
        syncPath(root);
        QFile::remove(journalPath(root));
        removeEmptyFolders(root + QLatin1Char('/') + aside);
        return failClean(why);
    }
    syncPath(root);
    QFile::remove(journalPath(root));
    syncPath(root);
    removeTree(staging);
    // The set-aside settings keep no secret in clear; the machine's secrets live on in the restored file.
    const QString asideConf = root + QLatin1Char('/') + aside + QLatin1Char('/') + QLatin1String(kConfName);
    if (QFileInfo(asideConf).isFile() && !QFileInfo(asideConf).isSymLink()) {
        QFile f(asideConf);
        const QByteArray ini = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        f.close();
        if (!writePrivateFile(asideConf, withoutSecrets(ini)))
            QFile::remove(asideConf);
    }
    removeEmptyFolders(root + QLatin1Char('/') + aside);
    if (isRealDir(root + QLatin1Char('/') + aside))
        out.setAside = root + QLatin1Char('/') + aside;

    out.years = YearList::readYears(root);
    return out;
}

} // namespace lp
