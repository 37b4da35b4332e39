#include "TestEnv.h"
#include "app/Program.h"
#include "maintenance/Archive.h"
#include "maintenance/QuietDatabase.h"
#include "maintenance/uBackupForm.h"
#include "maintenance/uRestoreForm.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <signal.h>
#include <sys/stat.h>
#include <zip.h>

using namespace lp;

namespace {

using Tree = std::map<QString, QByteArray>; // relative path -> content hash ("<dir>" for folders)

Tree snapshot(const QString& root) {
    Tree t;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(root).relativeFilePath(path);
        if (rel == QLatin1String(".Marolind.lock"))
            continue;
        if (it.fileInfo().isDir()) {
            t[rel] = "<dir>";
        } else {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            t[rel] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
        }
    }
    return t;
}

void writeFile(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(data);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// A data root as the program leaves it: year list, year folders with databases, settings, an empty folder.
void fillDataRoot(const QString& root) {
    writeFile(root + QStringLiteral("Jahr.txt"), "2025\n2026\n");
    QByteArray db(300000, '\0');
    for (int i = 0; i < db.size(); i += 97)
        db[i] = char(i % 251);
    writeFile(root + QStringLiteral("2025/MAROLIND.FDB"), db);
    writeFile(root + QStringLiteral("2026/MAROLIND.FDB"), db.left(1000) + "2026");
    writeFile(root + QStringLiteral("KommaStellen.rtf"), "0.000\n");
    writeFile(root + QStringLiteral("Data_2025/Lohnabrechnung Muster.pdf"), "%PDF-1.4 Lohn 5'400.00");
    QDir().mkpath(root + QStringLiteral("PDF-Dateien/leer"));
    writeFile(root + QStringLiteral(".Marolind.lock"), "");
}

QStringList entryNames(const QString& archive) {
    QStringList out;
    int err = 0;
    zip_t* za = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &err);
    if (!za)
        return out;
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i)
        out << QString::fromUtf8(zip_get_name(za, zip_uint64_t(i), 0));
    zip_discard(za);
    out.sort();
    return out;
}

int g_endCode = -1;
void recordEnd(int code) {
    g_endCode = code;
}

struct ProgramRun {
    int code;
    QString out, err;
};

ProgramRun runProgram(const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(LP_BINARY), args);
    p.waitForFinished(120000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Starts the program with args, kills it after ms milliseconds (unless it ended before).
void runAndKill(const QStringList& args, int ms) {
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(e);
    p.start(QStringLiteral(LP_BINARY), args);
    p.waitForStarted();
    if (!p.waitForFinished(ms)) {
        ::kill(pid_t(p.processId()), SIGKILL);
        p.waitForFinished(10000);
    }
}

// How long a whole run takes on this machine now, so kills land across all of it.
int wholeRunMs(const QStringList& args) {
    QElapsedTimer t;
    t.start();
    runProgram(args);
    return int(t.elapsed());
}

class Backup : public ::testing::Test {
protected:
    test::TestEnv env{false};
    QTemporaryDir target;
    QString root() { return env.dataRoot(); }
    void SetUp() override {
        fillDataRoot(root());
        g_endCode = -1;
        setEndProgram(recordEnd);
    }
    void TearDown() override { setEndProgram(nullptr); }

    // "Sichern" in the window with the folder and start time given.
    QString backupViaWindow(const QString& folder, const QDateTime& at) {
        TBackupForm form;
        form.now = [at] { return at; };
        form.setFolder(folder);
        form.SaveBitBtnClick();
        return form.lastArchive();
    }
    void restoreViaWindow(const QString& archive) {
        TRestoreForm form;
        form.pDir2->setText(archive);
        form.RestoreBitBtnClick();
    }
};

const QDateTime kAt(QDate(2026, 12, 12), QTime(14, 5, 31));

} // namespace

TEST_F(Backup, FolderChecksRefuseInOrder) {
    QTemporaryDir outside;
    QFile::link(QDir(root()).absolutePath(), outside.filePath(QStringLiteral("link-to-root")));
    const QString drive =
        QStringLiteral("Dies ist ein Festplatten-Verzeichnis, bitte erstellen Sie ein neuen "
                       "Ordner, der für Sie eindeutig und unverwechselbar ist!");
    const QString self = QStringLiteral(
        "Bitte wählen Sie für die Datensicherung nicht das Verzeichnis, das gesichert werden soll!");
    const std::pair<QString, QString> cases[] = {
        {QString(), QStringLiteral("Bitte wählen Sie zuerst ein Verzeichnis!")},
        {QStringLiteral("/"), drive},
        {QStringLiteral("/media"), drive},
        {QStringLiteral("/mnt/"), drive},
        {QStringLiteral("/home"), drive},
        {root(), self},
        {root() + QStringLiteral("2025"), self},
        {root() + QStringLiteral("PDF-Dateien/leer/../leer"), self},
        {outside.filePath(QStringLiteral("link-to-root")), self},
    };
    const Tree before = snapshot(root());
    for (const auto& [folder, message] : cases) {
        env.dialogs().clear();
        backupViaWindow(folder, kAt);
        EXPECT_EQ(env.dialogs().texts(), QStringList{message}) << folder.toStdString();
    }
    EXPECT_EQ(snapshot(root()), before); // not even "Backup.rtf" was written
    EXPECT_TRUE(backupFolderRefusal(target.path(), root()).isEmpty());
}

TEST_F(Backup, ArchiveIsNamedVerifiedOwnerOnlyAndReplacedWithinTheMinute) {
    const QString archive = backupViaWindow(target.path(), kAt);
    const QString expected = target.path() + QStringLiteral("/Marolind_Backup_2026_12_12_14_05.zip");
    ASSERT_EQ(archive, expected);
    EXPECT_EQ(env.dialogs().texts(), QStringList{QStringLiteral("Die Datensicherung ") + expected +
                                                 QStringLiteral(" wurde erstellt.")});
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(archive).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(readFile(root() + QStringLiteral("Backup.rtf")), target.path().toUtf8() + "\n");
    EXPECT_EQ(entryNames(archive),
              (QStringList{QStringLiteral("2025/"), QStringLiteral("2025/MAROLIND.FDB"),
                           QStringLiteral("2026/"), QStringLiteral("2026/MAROLIND.FDB"),
                           QStringLiteral("Backup.rtf"), QStringLiteral("Data_2025/"),
                           QStringLiteral("Data_2025/Lohnabrechnung Muster.pdf"), QStringLiteral("Jahr.txt"),
                           QStringLiteral("KommaStellen.rtf"), QStringLiteral("PDF-Dateien/"),
                           QStringLiteral("PDF-Dateien/leer/"), QStringLiteral("lohnprogramm.conf")}));
    EXPECT_TRUE(verifyArchive(archive));
    // Only the archive is left in the folder: no work files.
    EXPECT_EQ(QDir(target.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QFileInfo(expected).fileName()});

    // A second backup in the same minute replaces the first.
    writeFile(root() + QStringLiteral("Jahr.txt"), "2025\n2026\n2027\n");
    EXPECT_EQ(backupViaWindow(target.path(), kAt.addSecs(20)), expected);
    QTemporaryDir other;
    RestoreOutcome r = restoreBackup(expected, other.path());
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.years, (QStringList{QStringLiteral("2025"), QStringLiteral("2026"), QStringLiteral("2027")}));
    EXPECT_EQ(QDir(target.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
              1);
}

TEST_F(Backup, VerificationCatchesCorruptionAndFailuresLeaveNoArchive) {
    const QString archive = backupViaWindow(target.path(), kAt);
    ASSERT_FALSE(archive.isEmpty());
    QByteArray bytes = readFile(archive);
    // Flip a byte inside the first file's compressed data (after its local header).
    const int at = bytes.indexOf("2025/MAROLIND.FDB") + 200;
    bytes[at] = char(bytes[at] ^ 0x5A);
    const QString bad = target.filePath(QStringLiteral("bad.zip"));
    writeFile(bad, bytes);
    QString why;
    EXPECT_FALSE(verifyArchive(bad, &why));
    EXPECT_FALSE(why.isEmpty());
    writeFile(bad, bytes.left(bytes.size() / 2));
    EXPECT_FALSE(verifyArchive(bad));

    // A folder that does not exist: the failure is told, nothing is written.
    env.dialogs().clear();
    EXPECT_TRUE(backupViaWindow(target.filePath(QStringLiteral("fehlt")), kAt).isEmpty());
    ASSERT_EQ(env.dialogs().messages.size(), 1u);
    EXPECT_TRUE(env.dialogs().last().startsWith(QStringLiteral("Die Datensicherung ist fehlgeschlagen: ")));
}

TEST_F(Backup, RestoreReplacesTheDataRootAndEndsTheProgram) {
    const QString archive = backupViaWindow(target.path(), kAt);
    const Tree saved = snapshot(root());
    // Work after the backup: changed, added and removed files.
    writeFile(root() + QStringLiteral("2025/MAROLIND.FDB"), "newer");
    writeFile(root() + QStringLiteral("2027/MAROLIND.FDB"), "added");
    QFile::remove(root() + QStringLiteral("KommaStellen.rtf"));
    QDir(root() + QStringLiteral("PDF-Dateien/leer")).removeRecursively();
    env.dialogs().clear();
    restoreViaWindow(archive);
    EXPECT_EQ(env.dialogs().texts(),
              QStringList{QStringLiteral(
                  "Die Wiederherstelllung wurde erfolgreich durchgeführt. Das Programm wird nun beendet!")});
    EXPECT_EQ(g_endCode, 1);
    EXPECT_EQ(snapshot(root()), saved);
    EXPECT_TRUE(QFile::exists(root() + QStringLiteral(".Marolind.lock")));
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(root() + QStringLiteral("2025/MAROLIND.FDB")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

namespace {

struct BadEntry {
    const char* name;
    QByteArray data;
    zip_uint32_t mode; // unix mode with type
};

// A zip with the listed entries (and "Jahr.txt" unless left out).
void makeZip(const QString& path, const std::vector<BadEntry>& entries, bool withYearList = true) {
    int err = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    auto add = [&](const char* name, const QByteArray& data, zip_uint32_t mode) {
        auto* copy = new QByteArray(data); // kept alive until zip_close
        zip_source_t* src = zip_source_buffer(za, copy->constData(), zip_uint64_t(copy->size()), 0);
        const zip_int64_t idx = zip_file_add(za, name, src, ZIP_FL_ENC_UTF_8);
        zip_file_set_external_attributes(za, zip_uint64_t(idx), 0, ZIP_OPSYS_UNIX, mode << 16);
    };
    if (withYearList)
        add("Jahr.txt", "2020\n", S_IFREG | 0600);
    for (const BadEntry& e : entries)
        add(e.name, e.data, e.mode);
    zip_close(za);
}

} // namespace

TEST_F(Backup, HostileOrBrokenArchivesAreRefusedWithNothingChanged) {
    QTemporaryDir outside;
    const QString absolute = outside.filePath(QStringLiteral("x"));
    const QByteArray absName = absolute.toUtf8();
    const QString good = backupViaWindow(target.path(), kAt);
    const QByteArray goodBytes = readFile(good);
    QByteArray corrupted = goodBytes;
    const int at = corrupted.indexOf("2025/MAROLIND.FDB") + 200;
    corrupted[at] = char(corrupted[at] ^ 0x5A);

    struct Case {
        const char* what;
        std::function<void(const QString&)> make;
    };
    const Case cases[] = {
        {"parent folder",
         [](const QString& p) {
             makeZip(p, {{"../x", "evil", S_IFREG | 0644}});
         }},
        {"nested parent",
         [](const QString& p) {
             makeZip(p, {{"2020/../../x", "evil", S_IFREG | 0644}});
         }},
        {"absolute path",
         [&](const QString& p) {
             makeZip(p, {{absName.constData(), "evil", S_IFREG | 0644}});
         }},
        {"symbolic link",
         [&](const QString& p) {
             makeZip(p, {{"2020", absName, S_IFLNK | 0777}, {"2020/y", "evil", S_IFREG | 0644}});
         }},
        {"truncated archive",
         [&](const QString& p) { writeFile(p, goodBytes.left(goodBytes.size() * 2 / 3)); }},
        {"corrupted entry", [&](const QString& p) { writeFile(p, corrupted); }},
        {"not a backup",
         [](const QString& p) {
             makeZip(p, {{"Brief.txt", "Hallo", S_IFREG | 0644}}, false);
         }},
        {"not a zip", [](const QString& p) { writeFile(p, "PK\x03\x04 nothing else"); }},
    };
    const Tree before = snapshot(root());
    const QString besideRoot = QFileInfo(QDir(root()).absolutePath()).path() + QStringLiteral("/x");
    for (const Case& c : cases) {
        const QString path = target.filePath(QStringLiteral("hostile.zip"));
        QFile::remove(path);
        c.make(path);
        env.dialogs().clear();
        restoreViaWindow(path);
        ASSERT_EQ(env.dialogs().messages.size(), 1u) << c.what;
        EXPECT_TRUE(
            env.dialogs().last().startsWith(QStringLiteral("Die Wiederherstellung ist fehlgeschlagen: ")))
            << c.what << ": " << env.dialogs().last().toStdString();
        EXPECT_EQ(g_endCode, -1) << c.what;
        EXPECT_EQ(snapshot(root()), before) << c.what;
        EXPECT_FALSE(QFileInfo::exists(absolute)) << c.what;
        EXPECT_FALSE(QFileInfo::exists(besideRoot)) << c.what;
    }
}

TEST_F(Backup, WorkingDatabaseIsClosedWhileArchivedAndReopenedAfter) {
    env.createDatabase();
    ASSERT_TRUE(env.db().connected());
    env.db().FDMandantQuery->open();
    const QString archive = backupViaWindow(target.path(), kAt);
    ASSERT_FALSE(archive.isEmpty()) << env.dialogs().last().toStdString();
    EXPECT_TRUE(env.db().connected());
    EXPECT_TRUE(env.db().FDMandantQuery->isActive());
    EXPECT_TRUE(entryNames(archive).contains(QStringLiteral("MAROLIND.FDB")));
}

TEST_F(Backup, CommandLineMatchesTheWindowsAndRespectsTheLock) {
    // Window and command line write archives with the same entries and contents.
    const QString viaWindow = backupViaWindow(target.path(), kAt);
    QTemporaryDir cliTarget;
    const ProgramRun b = runProgram({QStringLiteral("--data-root"), root(), QStringLiteral("--program-dir"),
                                     env.programDir(), QStringLiteral("--backup"), cliTarget.path()});
    ASSERT_EQ(b.code, 0) << b.err.toStdString();
    const QString viaCli = b.out.trimmed();
    EXPECT_TRUE(QFileInfo(viaCli).fileName().startsWith(QStringLiteral("Marolind_Backup_")));
    EXPECT_EQ(QFileInfo(viaCli).path(), cliTarget.path());
    EXPECT_EQ(readFile(root() + QStringLiteral("Backup.rtf")), cliTarget.path().toUtf8() + "\n");
    QTemporaryDir a, c;
    ASSERT_TRUE(restoreBackup(viaWindow, a.path()).ok);
    ASSERT_TRUE(restoreBackup(viaCli, c.path()).ok);
    Tree ta = snapshot(a.path()), tc = snapshot(c.path());
    ta.erase(QStringLiteral("Backup.rtf"));
    tc.erase(QStringLiteral("Backup.rtf"));
    EXPECT_EQ(ta, tc);

    // Restore from the command line gives the same data root as the window.
    writeFile(root() + QStringLiteral("2026/MAROLIND.FDB"), "changed after the backup");
    const ProgramRun r = runProgram({QStringLiteral("--data-root"), root(), QStringLiteral("--program-dir"),
                                     env.programDir(), QStringLiteral("--restore"), viaWindow});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("Jahr 2025\nJahr 2026\nDateien 7\nOrdner 5\n"));
    EXPECT_EQ(snapshot(root()), snapshot(a.path()));

    // Refusals exit non-zero with the reason.
    const ProgramRun refused =
        runProgram({QStringLiteral("--data-root"), root(), QStringLiteral("--backup"), root()});
    EXPECT_NE(refused.code, 0);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("nicht das Verzeichnis, das gesichert werden soll")));
    const ProgramRun hostile = runProgram({QStringLiteral("--data-root"), root(), QStringLiteral("--restore"),
                                           target.filePath(QStringLiteral("fehlt.zip"))});
    EXPECT_NE(hostile.code, 0);
    EXPECT_TRUE(hostile.err.contains(QStringLiteral("Die Wiederherstellung ist fehlgeschlagen: ")))
        << hostile.err.toStdString();

    // While the program runs on the data root, both are refused.
    SingleInstance running(root());
    ASSERT_TRUE(running.acquired());
    const Tree before = snapshot(root());
    for (const QStringList& args : {QStringList{QStringLiteral("--backup"), cliTarget.path()},
                                    QStringList{QStringLiteral("--restore"), viaWindow}}) {
        const ProgramRun p = runProgram(QStringList{QStringLiteral("--data-root"), root()} + args);
        EXPECT_NE(p.code, 0);
        EXPECT_TRUE(p.err.contains(QStringLiteral("läuft schon")));
    }
    EXPECT_EQ(snapshot(root()), before);
}

TEST_F(Backup, KilledRestoreLeavesOldOrNewContentNeverAMix) {
    const QString archive = backupViaWindow(target.path(), kAt);
    const Tree saved = snapshot(root());
    writeFile(root() + QStringLiteral("2025/MAROLIND.FDB"), QByteArray(2000000, 'n'));
    writeFile(root() + QStringLiteral("2028/MAROLIND.FDB"), "added");
    const Tree changed = snapshot(root());
    const QStringList restoreArgs{QStringLiteral("--data-root"), root(), QStringLiteral("--restore"),
                                  archive};
    const int whole = qMax(50, wholeRunMs(restoreArgs));
    QRandomGenerator rng(4711);
    int sawOld = 0, sawNew = 0;
    for (int round = 0; round < 8; ++round) {
        // Back to the changed state, then a restore killed at a random moment.
        ASSERT_TRUE(restoreBackup(archive, root()).ok);
        writeFile(root() + QStringLiteral("2025/MAROLIND.FDB"), QByteArray(2000000, 'n'));
        writeFile(root() + QStringLiteral("2028/MAROLIND.FDB"), "added");
        QFile::remove(root() + QStringLiteral("Backup.rtf"));
        writeFile(root() + QStringLiteral("Backup.rtf"), target.path().toUtf8() + "\n");
        ASSERT_EQ(snapshot(root()), changed);
        runAndKill(restoreArgs, int(rng.bounded(whole / 10, whole + whole / 10)));
        // The next start finishes or forgets what was interrupted.
        finishInterruptedRestore(root());
        const Tree now = snapshot(root());
        if (now == saved)
            ++sawNew;
        else if (now == changed)
            ++sawOld;
        else
            ADD_FAILURE() << "mixed data root after a kill in round " << round;
    }
    std::cout << "killed restores: " << sawOld << " before the swap, " << sawNew << " after\n";
}

TEST_F(Backup, KilledBackupNeverLeavesAHalfArchive) {
    QByteArray big(12 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator(99).fillRange(reinterpret_cast<quint32*>(big.data()), big.size() / 4);
    writeFile(root() + QStringLiteral("2024/MAROLIND.FDB"), big);
    // One whole run into another folder tells how long a backup takes here.
    QTemporaryDir timing;
    const int whole = qMax(
        50, wholeRunMs({QStringLiteral("--data-root"), root(), QStringLiteral("--backup"), timing.path()}));
    const QStringList backupArgs{QStringLiteral("--data-root"), root(), QStringLiteral("--backup"),
                                 target.path()};
    QRandomGenerator rng(815);
    int complete = 0;
    for (int round = 0; round < 6; ++round) {
        runAndKill(backupArgs, int(rng.bounded(whole / 10, whole + whole / 10)));
        // Whatever carries an archive's name is a whole, readable archive; the rest is hidden work.
        for (const QString& name :
             QDir(target.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (name.startsWith(QStringLiteral("Marolind_Backup_"))) {
                QString why;
                EXPECT_TRUE(verifyArchive(target.filePath(name), &why)) << why.toStdString();
                ++complete;
            } else {
                EXPECT_TRUE(name.startsWith(QStringLiteral(".Marolind_backup_"))) << name.toStdString();
            }
        }
    }
    std::cout << "archives present after kills: " << complete << "\n";
}
