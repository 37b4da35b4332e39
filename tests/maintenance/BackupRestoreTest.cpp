/*
 * Tests backup and restore of the data root through the backup and restore windows, through the
 * library calls restoreBackup and verifyArchive, and through the program binary run with --backup
 * and --restore. The Backup fixture fills a temporary data root with a year list, year folders
 * with databases, settings, an empty folder and a lock file. It also replaces the end-program hook
 * with recordEnd, so a successful restore sets g_endCode to 1 instead of quitting. snapshot hashes
 * every file under a root, so a test can compare whole trees before and after an action. makeZip
 * and declareSizes build archives with path escapes, links and false size fields, to check that a
 * refused restore leaves the root unchanged. runAndKill, paced by wholeRunMs, kills child runs at
 * random moments to check that neither a half archive nor a mixed data root remains.
 */
#include "ArchiveEntries.h"
#include "TestEnv.h"
#include "TestFiles.h"
#include "app/Program.h"
#include "db/Sql.h"
#include "db/WorkingFile.h"
#include "db/YearList.h"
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
#include <sys/statvfs.h>
#include <zip.h>

using namespace lp;

namespace {

using test::entryNames;
using test::readFile;
using test::writeFile;

using Tree = std::map<QString, QByteArray>; // relative path -> content hash ("<dir>" for folders)

// Every file and folder below root; the set-aside folders of restores only when asked for.
Tree snapshot(const QString& root, bool withSetAside = true) {
    // Files map to their SHA-256 in hex and folders to "<dir>", so two trees compare equal only
    // with the same paths, the same contents and the same empty folders.
    Tree t;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(root).relativeFilePath(path);
        // The lock file is left out so that comparisons do not depend on whether it exists.
        if (rel == QLatin1String(".Marolind.lock"))
            continue;
        // Set-aside folders are matched by their name prefix; leaving them out lets a restored
        // root be compared with the tree expected after the restore.
        if (!withSetAside && rel.startsWith(QLatin1String("Vor_Wiederherstellung_")))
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

// A data root as the program leaves it: year list, year folders with databases, settings, an empty folder.
void fillDataRoot(const QString& root) {
    writeFile(root + QStringLiteral("Jahr.txt"), "2025\n2026\n");
    // A sparse, non-constant pattern of 300000 bytes, so the 2025 database has real content to
    // compress and check.
    QByteArray db(300000, '\0');
    for (int i = 0; i < db.size(); i += 97)
        db[i] = char(i % 251);
    writeFile(root + QStringLiteral("2025/MAROLIND.FDB"), db);
    // The 2026 database starts like 2025 but ends differently, so the two year files never hash
    // alike.
    writeFile(root + QStringLiteral("2026/MAROLIND.FDB"), db.left(1000) + "2026");
    writeFile(root + QStringLiteral("KommaStellen.rtf"), "0.000\n");
    writeFile(root + QStringLiteral("Data_2025/Lohnabrechnung Muster.pdf"), "%PDF-1.4 Lohn 5'400.00");
    // An empty nested folder must appear in the archive as its own entry, "PDF-Dateien/leer/".
    QDir().mkpath(root + QStringLiteral("PDF-Dateien/leer"));
    // The lock file must be neither archived, as the entry list shows, nor removed by a restore.
    writeFile(root + QStringLiteral(".Marolind.lock"), "");
}

int g_endCode = -1;
void recordEnd(int code) {
    g_endCode = code;
}

struct ProgramRun {
    int code;
    QString out, err;
};

// Runs the program binary with the offscreen platform and waits up to 120 seconds; the exit code
// and both outputs come back as UTF-8 text.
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
    // SIGKILL ends the child at once, so it cannot run any cleanup and the test sees exactly the
    // files it had written by then.
    if (!p.waitForFinished(ms)) {
        ::kill(pid_t(p.processId()), SIGKILL);
        p.waitForFinished(10000);
    }
}

// How long a whole run takes on this machine now, so kills land across all of it.
int wholeRunMs(const QStringList& args) {
    // The timing includes process start-up; callers raise results below 50 ms to 50.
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
    // Each test gets a freshly filled root, a reset g_endCode and recordEnd as the hook; TearDown
    // removes the hook again.
    void SetUp() override {
        fillDataRoot(root());
        g_endCode = -1;
        setEndProgram(recordEnd);
    }
    void TearDown() override { setEndProgram(nullptr); }

    // "Sichern" in the window with the folder and start time given.
    QString backupViaWindow(const QString& folder, const QDateTime& at) {
        TBackupForm form;
        // A fixed clock makes the archive name predictable: kAt, 14:05:31 on 2026-12-12, gives a
        // name ending in "_2026_12_12_14_05.zip"; the seconds are dropped.
        form.now = [at] { return at; };
        form.setFolder(folder);
        form.SaveBitBtnClick();
        return form.lastArchive();
    }
    // "Wiederherstellen" in the window, answering its question with yes unless told otherwise.
    void restoreViaWindow(const QString& archive, bool answer = true) {
        TRestoreForm form;
        // The archive path is set directly in the field, and the queued answer replies to the
        // window's yes/no question.
        form.pDir2->setText(archive);
        env.dialogs().answers = {answer};
        form.RestoreBitBtnClick();
    }
    QStringList setAsideFolders() {
        return QDir(root()).entryList({QStringLiteral("Vor_Wiederherstellung_*")}, QDir::Dirs);
    }
};

const QDateTime kAt(QDate(2026, 12, 12), QTime(14, 5, 31));

} // namespace

TEST_F(Backup, FolderChecksRefuseInOrder) {
    QTemporaryDir outside;
    // A link from another folder to the root: the refusal must also catch a target that reaches
    // the root only through the link.
    QFile::link(QDir(root()).absolutePath(), outside.filePath(QStringLiteral("link-to-root")));
    const QString drive =
        QStringLiteral("Dies ist ein Festplatten-Verzeichnis, bitte erstellen Sie ein neuen "
                       "Ordner, der für Sie eindeutig und unverwechselbar ist!");
    const QString self = QStringLiteral(
        "Bitte wählen Sie für die Datensicherung nicht das Verzeichnis, das gesichert werden soll!");
    // Each case expects exactly one message: no folder, then drive-like roots with or without a
    // trailing slash, then the root, a folder below it, a ".." path that resolves inside it, and
    // the link.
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
    // An ordinary empty folder passes the same check, which returns an empty message.
    EXPECT_TRUE(backupFolderRefusal(target.path(), root()).isEmpty());
}

TEST_F(Backup, ArchiveIsNamedVerifiedOwnerOnlyAndReplacedWithinTheMinute) {
    const QString archive = backupViaWindow(target.path(), kAt);
    // The seconds of kAt (31) do not appear in the name, so any backup within that minute gets the
    // same name.
    const QString expected = target.path() + QStringLiteral("/Marolind_Backup_2026_12_12_14_05.zip");
    ASSERT_EQ(archive, expected);
    EXPECT_EQ(env.dialogs().texts(), QStringList{QStringLiteral("Die Datensicherung ") + expected +
                                                 QStringLiteral(" wurde erstellt.")});
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(archive).constData(), &st), 0);
    // The archive and "Backup.rtf" are both created with mode 0600, readable and writable by the
    // owner only.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // "Backup.rtf" holds the chosen folder followed by a newline, the form that the walk test
    // writes to preload the backup window.
    EXPECT_EQ(readFile(root() + QStringLiteral("Backup.rtf")), target.path().toUtf8() + "\n");
    ASSERT_EQ(::stat(QFile::encodeName(root() + QStringLiteral("Backup.rtf")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // "Backup.rtf" is written once the backup succeeded, so the first archive does not hold it yet.
    EXPECT_EQ(
        entryNames(archive),
        (QStringList{QStringLiteral("2025/"), QStringLiteral("2025/MAROLIND.FDB"), QStringLiteral("2026/"),
                     QStringLiteral("2026/MAROLIND.FDB"), QStringLiteral("Data_2025/"),
                     QStringLiteral("Data_2025/Lohnabrechnung Muster.pdf"), QStringLiteral("Jahr.txt"),
                     QStringLiteral("KommaStellen.rtf"), QStringLiteral("PDF-Dateien/"),
                     QStringLiteral("PDF-Dateien/leer/"), QStringLiteral("lohnprogramm.conf")}));
    EXPECT_TRUE(verifyArchive(archive));
    // Only the archive is left in the folder: no work files.
    EXPECT_EQ(QDir(target.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QFileInfo(expected).fileName()});

    // A second backup in the same minute replaces the first.
    writeFile(root() + QStringLiteral("Jahr.txt"), "2025\n2026\n2027\n");
    // Twenty seconds later is still 14:05, so the name repeats. Restoring that archive elsewhere
    // gives 2027, which shows it holds the rewritten year list and replaced the first archive.
    EXPECT_EQ(backupViaWindow(target.path(), kAt.addSecs(20)), expected);
    QTemporaryDir other;
    RestoreOutcome r = restoreBackup(expected, other.path());
    ASSERT_TRUE(r.ok) << r.first().toStdString();
    EXPECT_EQ(r.years, (QStringList{QStringLiteral("2025"), QStringLiteral("2026"), QStringLiteral("2027")}));
    // Still a single entry in the folder: the replaced archive and any work file are gone.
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
    // verifyArchive must say why it fails through the optional out-parameter.
    EXPECT_FALSE(verifyArchive(bad, &why));
    EXPECT_FALSE(why.isEmpty());
    // Cutting the file in half also removes the archive's directory at its end, which verification
    // must reject too.
    writeFile(bad, bytes.left(bytes.size() / 2));
    EXPECT_FALSE(verifyArchive(bad));

    // A folder that does not exist: the failure is told, nothing is written, not even "Backup.rtf".
    QFile::remove(root() + QStringLiteral("Backup.rtf"));
    env.dialogs().clear();
    // A missing folder gives an empty archive path and exactly one failure message.
    EXPECT_TRUE(backupViaWindow(target.filePath(QStringLiteral("fehlt")), kAt).isEmpty());
    ASSERT_EQ(env.dialogs().messages.size(), 1u);
    EXPECT_TRUE(env.dialogs().last().startsWith(QStringLiteral("Die Datensicherung ist fehlgeschlagen: ")));
    EXPECT_FALSE(QFile::exists(root() + QStringLiteral("Backup.rtf")));
}

TEST_F(Backup, RestoreAsksThenReplacesOnlyWhatTheArchiveHoldsAndKeepsTheReplaced) {
    const QString archive = backupViaWindow(target.path(), kAt);
    const Tree saved = snapshot(root());
    // Work after the backup: changed, added and removed files, and the archive copied into the root.
    writeFile(root() + QStringLiteral("2025/MAROLIND.FDB"), "newer");
    writeFile(root() + QStringLiteral("2025/Notiz.txt"), "not in the archive");
    writeFile(root() + QStringLiteral("2027/MAROLIND.FDB"), "added");
    QFile::remove(root() + QStringLiteral("KommaStellen.rtf"));
    QDir(root() + QStringLiteral("PDF-Dateien/leer")).removeRecursively();
    QFile::copy(archive, root() + QStringLiteral("Sicherung.zip"));
    // A link where the archive has a folder is set aside, never written through.
    QTemporaryDir outside;
    QDir(root() + QStringLiteral("Data_2025")).removeRecursively();
    QFile::link(outside.path(), root() + QStringLiteral("Data_2025"));

    // Saying no changes nothing; the question names the archive's date and years.
    const Tree before = snapshot(root());
    env.dialogs().clear();
    // The answer "no" goes to the question; the question must name the archive's minute and its
    // years, and the tree must stay unchanged.
    restoreViaWindow(root() + QStringLiteral("Sicherung.zip"), false);
    ASSERT_EQ(env.dialogs().messages.size(), 1u);
    EXPECT_EQ(env.dialogs().messages[0].kind, test::Message::Question);
    EXPECT_TRUE(env.dialogs().last().contains(QStringLiteral("vom 12.12.2026 14:05")))
        << env.dialogs().last().toStdString();
    EXPECT_TRUE(env.dialogs().last().contains(QStringLiteral("2025, 2026")));
    EXPECT_EQ(snapshot(root()), before);
    EXPECT_EQ(g_endCode, -1);

    env.dialogs().clear();
    restoreViaWindow(root() + QStringLiteral("Sicherung.zip"));
    // After "yes", the restore requests program end with code 1.
    EXPECT_EQ(g_endCode, 1);
    const QStringList aside = setAsideFolders();
    ASSERT_EQ(aside.size(), 1);
    const QString asidePath = root() + aside[0];
    // The set-aside folder carries today's date, not the archive's date.
    EXPECT_TRUE(aside[0].startsWith(QStringLiteral("Vor_Wiederherstellung_") +
                                    QDate::currentDate().toString(QStringLiteral("yyyy_MM_dd_"))));
    EXPECT_EQ(env.dialogs().last(),
              QStringLiteral("Die Wiederherstellung wurde erfolgreich durchgeführt. Das Programm wird nun "
                             "beendet!\n\nDie ersetzten Dateien liegen im Ordner \"") +
                  QDir::cleanPath(asidePath) + QStringLiteral("\"."));

    // Everything the archive holds is back; what it does not hold stays.
    Tree now = snapshot(root(), false);
    for (const auto& [rel, hash] : saved)
        EXPECT_EQ(now[rel], hash) << rel.toStdString();
    EXPECT_EQ(readFile(root() + QStringLiteral("2025/Notiz.txt")), "not in the archive");
    EXPECT_EQ(readFile(root() + QStringLiteral("2027/MAROLIND.FDB")), "added");
    EXPECT_TRUE(QFile::exists(root() + QStringLiteral("Sicherung.zip")));
    // The link standing where the archive has a folder is replaced by a real folder, and nothing
    // was written into the link's target.
    EXPECT_FALSE(QFileInfo(root() + QStringLiteral("Data_2025")).isSymLink());
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
    // The replaced files wait in the set-aside folder.
    EXPECT_EQ(readFile(asidePath + QStringLiteral("/2025/MAROLIND.FDB")), "newer");
    EXPECT_TRUE(QFileInfo(asidePath + QStringLiteral("/Data_2025")).isSymLink());
    // 2027 is not in the archive, so it was not moved aside but left in place.
    EXPECT_FALSE(QFile::exists(asidePath + QStringLiteral("/2027")));
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(asidePath).constData(), &st), 0);
    // The set-aside folder is owner-only (0700), and the restored database is 0600.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(QFile::encodeName(root() + QStringLiteral("2025/MAROLIND.FDB")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(QFile::exists(root() + QStringLiteral(".Marolind.lock")));
}

TEST_F(Backup, RestoreIsANewStartingPointAndHidesNoYearWhoseFolderStays) {
    const QString archive = backupViaWindow(target.path(), kAt); // years 2025 and 2026
    ASSERT_FALSE(archive.isEmpty());
    // After the backup: a 2026 session that crashed with a cut working file, and a newer year.
    writeFile(root() + QStringLiteral("Sitzung.txt"), "2026\n");
    writeFile(root() + QStringLiteral("MAROLIND.FDB"), "abgeschnitten");
    writeFile(root() + QStringLiteral("Jahr.txt"), "2025\n2026\n2027\n");
    writeFile(root() + QStringLiteral("2027/MAROLIND.FDB"), "2027");

    const RestoreOutcome r = restoreBackup(archive, root());
    ASSERT_TRUE(r.ok) << r.first().toStdString();
    // The old session cannot copy its working file over the restored year at the next start.
    EXPECT_FALSE(QFile::exists(root() + QStringLiteral("Sitzung.txt")));
    EXPECT_FALSE(QFile::exists(root() + QStringLiteral("MAROLIND.FDB")));
    EXPECT_EQ(readFile(r.setAside + QStringLiteral("/Sitzung.txt")), "2026\n");
    EXPECT_EQ(readFile(r.setAside + QStringLiteral("/MAROLIND.FDB")), "abgeschnitten");
    // Both were moved aside, so no open session is found and the next start has nothing to copy
    // back over the restored year.
    EXPECT_EQ(WorkingFile(root()).openSession(), QString());
    // 2027 keeps its folder and its place in the list.
    EXPECT_EQ(readFile(root() + QStringLiteral("2027/MAROLIND.FDB")), "2027");
    // 2027 stays listed because its folder still exists.
    EXPECT_EQ(YearList::readYears(root()), (QStringList{"2025", "2026", "2027"}));
    EXPECT_EQ(r.years, (QStringList{"2025", "2026", "2027"}));

    // A listed year whose folder is gone is not listed again.
    writeFile(root() + QStringLiteral("Jahr.txt"), "2025\n2026\n2028\n");
    ASSERT_TRUE(restoreBackup(archive, root()).ok);
    // 2028 is listed but has no folder, so the restore's year list drops it; 2027, no longer
    // listed, is not added back.
    EXPECT_EQ(YearList::readYears(root()), (QStringList{"2025", "2026"}));
}

TEST_F(Backup, ArchiveCarriesNoSecretAndRestoreKeepsTheCurrentOnes) {
    env.createDatabase(); // writes "Lohn.sql"
    env.db().disconnect();
    const std::pair<const char*, const char*> secrets[] = {{"DbPassword", "db-geheim-1"},
                                                           {"SmtpPassword", "smtp-geheim-1"},
                                                           {"FtpPassword", "ftp-geheim-1"},
                                                           {"SupportPassword", "support-geheim-1"},
                                                           {"ServiceAccessCode", "code-geheim-1"}};
    for (const auto& [key, value] : secrets)
        env.config().setValue(QLatin1String(key), QLatin1String(value));
    env.config().setValue(QStringLiteral("SmtpUser"), QStringLiteral("lohn@firma.ch"));
    const QString archive = backupViaWindow(target.path(), kAt);
    ASSERT_FALSE(archive.isEmpty()) << env.dialogs().last().toStdString();

    // No entry of the archive holds a secret, "Lohn.sql" included; other settings are kept.
    QByteArray all, conf;
    int err = 0;
    // Every entry is read and concatenated so a secret can be searched in all of them at once; the
    // settings file's own content is kept separately.
    zip_t* za = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &err);
    ASSERT_TRUE(za);
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(za, zip_uint64_t(i), 0, &st);
        QByteArray data(qsizetype(st.size), '\0');
        zip_file_t* f = zip_fopen_index(za, zip_uint64_t(i), 0);
        if (f) {
            zip_fread(f, data.data(), st.size);
            zip_fclose(f);
        }
        all += data;
        if (QByteArray(st.name) == "lohnprogramm.conf")
            conf = data;
    }
    zip_discard(za);
    EXPECT_TRUE(entryNames(archive).contains(QStringLiteral("Lohn.sql")));
    for (const auto& [key, value] : secrets)
        EXPECT_FALSE(all.contains(value)) << key;
    // The password the test connections use must not appear in any entry either.
    EXPECT_FALSE(all.contains("masterke"));
    EXPECT_TRUE(conf.contains("SmtpUser=lohn@firma.ch")) << conf.toStdString();
    // The secret's key stays in the archived settings, with an empty value.
    EXPECT_TRUE(conf.contains("SmtpPassword=\n")) << conf.toStdString();

    // Restored over the data root: the machine's settings stay as the workstation has them (secrets,
    // connection, servers, update), only the payroll's own come from the archive.
    env.config().setValue(QStringLiteral("PaymentFormat"), QStringLiteral("03"));
    // The machine settings are changed only for this archive, made one minute later so that it
    // gets its own name.
    const QString archiveWithForeignMachine = [&] {
        env.config().setValue(QStringLiteral("AccountStoreHost"), QStringLiteral("fremd.example"));
        env.config().setValue(QStringLiteral("FtpUrl"), QStringLiteral("ftp://fremd.example"));
        env.config().setValue(QStringLiteral("UpdatePlainFtp"), QStringLiteral("1"));
        env.config().setValue(QStringLiteral("UpdatePublicKey"), root() + QStringLiteral("fremd.pub"));
        return backupViaWindow(target.path(), kAt.addSecs(60));
    }();
    ASSERT_FALSE(archiveWithForeignMachine.isEmpty()) << env.dialogs().last().toStdString();
    // The settings file is deleted and recreated holding only these values, so keys the
    // workstation no longer has must fall back to their defaults and not take the archive's
    // values.
    QFile::remove(env.config().filePath());
    env.config().setValue(QStringLiteral("SmtpPassword"), QStringLiteral("smtp-geheim-2"));
    env.config().setValue(QStringLiteral("SmtpUser"), QStringLiteral("anders@firma.ch"));
    env.config().setValue(QStringLiteral("PaymentFormat"), QStringLiteral("09"));
    env.config().setValue(QStringLiteral("FtpUrl"), QStringLiteral("ftp://updates.firma.ch"));
    restoreViaWindow(archiveWithForeignMachine);
    ASSERT_EQ(g_endCode, 1) << env.dialogs().last().toStdString();
    EXPECT_EQ(env.config().value(QStringLiteral("SmtpPassword")), QStringLiteral("smtp-geheim-2"));
    EXPECT_EQ(env.config().value(QStringLiteral("SmtpUser")), QStringLiteral("anders@firma.ch"));
    EXPECT_EQ(env.config().value(QStringLiteral("FtpUrl")), QStringLiteral("ftp://updates.firma.ch"));
    EXPECT_EQ(env.config().value(QStringLiteral("PaymentFormat")), QStringLiteral("03"));
    for (const char* key : {"FtpPassword", "AccountStoreHost", "UpdatePlainFtp", "UpdatePublicKey"})
        EXPECT_EQ(env.config().value(QLatin1String(key)), Config::defaultValue(QLatin1String(key))) << key;
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(env.config().filePath()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // The replaced settings wait in the set-aside folder without their secrets, and the next backup
    // carries none of any settings file it holds.
    const QStringList aside = setAsideFolders();
    ASSERT_EQ(aside.size(), 1);
    // The replaced settings keep their payroll values, such as 09, but lose their secret.
    const QByteArray asideConf = readFile(root() + aside[0] + QStringLiteral("/lohnprogramm.conf"));
    EXPECT_TRUE(asideConf.contains("PaymentFormat=09")) << asideConf.toStdString();
    EXPECT_FALSE(asideConf.contains("smtp-geheim-2"));
    // A settings file elsewhere under the root: the next backup must blank the secrets in every
    // file of that name, not just the top one.
    writeFile(root() + QStringLiteral("Alt/lohnprogramm.conf"), "[General]\nFtpPassword=ftp-geheim-3\n");
    const QString next = backupViaWindow(target.path(), kAt.addSecs(120));
    ASSERT_FALSE(next.isEmpty());
    QByteArray nextAll;
    for (const QString& name : entryNames(next))
        if (name.endsWith(QStringLiteral("lohnprogramm.conf")))
            nextAll += test::entryData(next, name);
    EXPECT_TRUE(nextAll.contains("FtpPassword=\n")) << nextAll.toStdString();
    for (const char* secret : {"smtp-geheim-2", "ftp-geheim-3", "ftp-geheim-1"})
        EXPECT_FALSE(nextAll.contains(secret)) << secret;

    // Into a data root without settings: no machine setting of the archive is taken, their defaults apply.
    QTemporaryDir fresh;
    // Into a root without settings, the archive's machine values are not taken; defaults apply
    // even to the user name.
    ASSERT_TRUE(restoreBackup(archive, fresh.path()).ok);
    Config restored(fresh.path());
    EXPECT_EQ(restored.value(QStringLiteral("DbPassword")),
              Config::defaultValue(QStringLiteral("DbPassword")));
    EXPECT_EQ(restored.value(QStringLiteral("SmtpUser")), Config::defaultValue(QStringLiteral("SmtpUser")));
}

TEST_F(Backup, RestoreIntoAnotherRootTakesThePdfFolderAlong) {
    env.createDatabase();
    const QString conn = QStringLiteral("pdfcheck");
    // A value an earlier version stored: absolute, inside the data root.
    execSql(QStringLiteral("UPDATE APPSETTINGS SET DATEIPATH = ?"),
            {root() + QStringLiteral("PDF-Dateien/Lohn")});
    env.db().disconnect();
    // The year database is replaced by a copy of the working database, so both files in the
    // archive carry the stored path.
    QFile::remove(root() + QStringLiteral("2026/MAROLIND.FDB"));
    QFile::copy(root() + QStringLiteral("MAROLIND.FDB"), root() + QStringLiteral("2026/MAROLIND.FDB"));
    const QString archive = backupViaWindow(target.path(), kAt);
    ASSERT_FALSE(archive.isEmpty()) << env.dialogs().last().toStdString();

    QTemporaryDir other;
    ASSERT_TRUE(restoreBackup(archive, other.path()).ok);
    for (const char* file : {"/MAROLIND.FDB", "/2026/MAROLIND.FDB"}) {
        openConnection(conn, {QStringLiteral("DataBase=") + other.path() + QLatin1String(file),
                              QStringLiteral("User_Name=SYSDBA"), QStringLiteral("Password=masterke")});
        EXPECT_EQ(scalarSql(QStringLiteral("SELECT DATEIPATH FROM APPSETTINGS"), {}, conn).toString(),
                  QStringLiteral("PDF-Dateien/Lohn"))
            << file;
        closeConnection(conn);
    }
    // A folder outside the data root is the user's choice and stays.
    env.db().connect();
    // A path outside the data root survives backup and restore unchanged.
    execSql(QStringLiteral("UPDATE APPSETTINGS SET DATEIPATH = '/srv/pdf'"));
    env.db().disconnect();
    const QString second = backupViaWindow(target.path(), kAt.addSecs(120));
    QTemporaryDir third;
    ASSERT_TRUE(restoreBackup(second, third.path()).ok);
    openConnection(conn, {QStringLiteral("DataBase=") + third.path() + QStringLiteral("/MAROLIND.FDB"),
                          QStringLiteral("User_Name=SYSDBA"), QStringLiteral("Password=masterke")});
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT DATEIPATH FROM APPSETTINGS"), {}, conn).toString(),
              QStringLiteral("/srv/pdf"));
    closeConnection(conn);
}

TEST_F(Backup, LinksAndSpecialFilesAreListedAsLeftOut) {
    // A symbolic link and a named pipe: the backup leaves both out and lists them, sorted, at the
    // end of its message.
    QFile::link(root() + QStringLiteral("Jahr.txt"), root() + QStringLiteral("Verweis.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(root() + QStringLiteral("2025/rohr")).constData(), 0600), 0);
    const QString archive = backupViaWindow(target.path(), kAt);
    ASSERT_FALSE(archive.isEmpty());
    EXPECT_TRUE(env.dialogs().last().endsWith(
        QStringLiteral("Nicht gesichert (Verknüpfungen oder Sonderdateien): 2025/rohr, Verweis.txt")))
        << env.dialogs().last().toStdString();
    EXPECT_FALSE(entryNames(archive).contains(QStringLiteral("Verweis.txt")));
    QTemporaryDir cliTarget;
    const ProgramRun b = runProgram({QStringLiteral("--data-root"), root(), QStringLiteral("--program-dir"),
                                     env.programDir(), QStringLiteral("--backup"), cliTarget.path()});
    ASSERT_EQ(b.code, 0) << b.err.toStdString();
    // The command line prints one line per left-out item, with the singular wording.
    EXPECT_TRUE(
        b.out.endsWith(QStringLiteral("Nicht gesichert (Verknüpfung oder Sonderdatei): 2025/rohr\n"
                                      "Nicht gesichert (Verknüpfung oder Sonderdatei): Verweis.txt\n")))
        << b.out.toStdString();
}

namespace {

struct BadEntry {
    const char* name;
    QByteArray data;
    // The mode includes the file type bits, such as S_IFLNK, so an entry can claim to be a link.
    zip_uint32_t mode; // unix mode with type
};

// A zip with the listed entries (and "Jahr.txt" unless left out).
void makeZip(const QString& path, const std::vector<BadEntry>& entries, bool withYearList = true) {
    // Entries are compressed, so a long run of one byte takes little room in the archive.
    int err = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    auto add = [&](const char* name, const QByteArray& data, zip_uint32_t mode) {
        auto* copy = new QByteArray(data); // kept alive until zip_close
        zip_source_t* src = zip_source_buffer(za, copy->constData(), zip_uint64_t(copy->size()), 0);
        const zip_int64_t idx = zip_file_add(za, name, src, ZIP_FL_ENC_UTF_8);
        // With ZIP_OPSYS_UNIX, the unix mode sits in the upper 16 bits of the external attributes.
        zip_file_set_external_attributes(za, zip_uint64_t(idx), 0, ZIP_OPSYS_UNIX, mode << 16);
    };
    if (withYearList)
        add("Jahr.txt", "2020\n", S_IFREG | 0600);
    for (const BadEntry& e : entries)
        add(e.name, e.data, e.mode);
    zip_close(za);
}

// Rewrites the uncompressed size every header of the archive declares for its entries (local
// headers at offset 22, central directory at offset 24), as a forged archive would.
void declareSizes(const QString& path, quint32 size, const QByteArray& onlyName = {}) {
    QByteArray bytes = readFile(path);
    auto patch = [&](const char* signature, int sizeAt, int nameLengthAt, int nameAt) {
        // For each header signature, the name length is read little-endian, the entry is skipped
        // if a name was given and differs, and the size is written little-endian; size 10 becomes
        // the bytes 0A 00 00 00.
        for (int at = bytes.indexOf(signature); at >= 0; at = bytes.indexOf(signature, at + 4)) {
            const int len = quint8(bytes[at + nameLengthAt]) | quint8(bytes[at + nameLengthAt + 1]) << 8;
            if (!onlyName.isEmpty() && bytes.mid(at + nameAt, len) != onlyName)
                continue;
            for (int i = 0; i < 4; ++i)
                bytes[at + sizeAt + i] = char((size >> (8 * i)) & 0xFF);
        }
    };
    // Local headers carry their name at offset 30, central directory records at offset 46.
    patch("PK\x03\x04", 22, 26, 30);
    patch("PK\x01\x02", 24, 28, 46);
    writeFile(path, bytes);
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
        const char* reason = nullptr; // part of the message, where the reason matters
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
             // "2020" is made a link to a folder outside, so "2020/y" would be written through it
             // if links were followed.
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
        {"path in the year list",
         [](const QString& p) {
             makeZip(p, {{"Jahr.txt", "2025\n../../victim\n", S_IFREG | 0600}}, false);
         },
         "ungültige Jahresliste (\"Jahr.txt\", Zeile 2)"},
        {"path as session marker",
         [](const QString& p) {
             makeZip(p, {{"Sitzung.txt", "../../victim\n", S_IFREG | 0600}});
         },
         "ungültige Sitzungsmarke"},
        {"session marker of an unlisted year",
         [](const QString& p) {
             makeZip(p, {{"Sitzung.txt", "2031\n", S_IFREG | 0600}});
         },
         "ungültige Sitzungsmarke"},
        {"entry larger than declared",
         [](const QString& p) {
             // 50 MB of one byte compresses to little, while every header declares 10 bytes; the
             // restore must notice the real size is larger.
             makeZip(p, {{"2020/MAROLIND.FDB", QByteArray(50 * 1024 * 1024, 'x'), S_IFREG | 0600}});
             declareSizes(p, 10, "2020/MAROLIND.FDB");
         },
         "größer als im Archiv angegeben"},
        {"more than the disk holds",
         [&](const QString& p) {
             // Entries that each declare almost 4 GB, together more than the disk has free.
             struct statvfs fs;
             ::statvfs(QFile::encodeName(root()).constData(), &fs);
             const quint64 freeBytes = quint64(fs.f_bavail) * fs.f_frsize;
             std::vector<QByteArray> names;
             // freeBytes / 0xFFFFFF00 + 2 entries, each declaring 0xFFFFFF00 bytes; with 10 GB
             // free that gives 2 + 2 = 4 entries, about 17 GB in all.
             for (quint64 i = 0; i <= freeBytes / 0xFFFFFF00ull + 1; ++i)
                 names.push_back(QStringLiteral("2020/teil%1").arg(i).toUtf8());
             std::vector<BadEntry> entries;
             for (const QByteArray& n : names)
                 entries.push_back({n.constData(), "x", S_IFREG | 0600});
             makeZip(p, entries);
             for (const QByteArray& n : names)
                 declareSizes(p, 0xFFFFFF00u, n);
         },
         "MB frei"},
    };
    const Tree before = snapshot(root());
    // The place where "../x" would land, next to the data root.
    const QString besideRoot = QFileInfo(QDir(root()).absolutePath()).path() + QStringLiteral("/x");
    for (const Case& c : cases) {
        const QString path = target.filePath(QStringLiteral("hostile.zip"));
        // Each case starts from a new file at the same path.
        QFile::remove(path);
        c.make(path);
        env.dialogs().clear();
        restoreViaWindow(path);
        ASSERT_FALSE(env.dialogs().messages.empty()) << c.what;
        EXPECT_EQ(env.dialogs().messages.back().kind, test::Message::Error) << c.what;
        EXPECT_TRUE(
            env.dialogs().last().startsWith(QStringLiteral("Die Wiederherstellung ist fehlgeschlagen: ")))
            << c.what << ": " << env.dialogs().last().toStdString();
        if (c.reason) {
            EXPECT_TRUE(env.dialogs().last().contains(QString::fromUtf8(c.reason)))
                << c.what << ": " << env.dialogs().last().toStdString();
        }
        EXPECT_EQ(g_endCode, -1) << c.what;
        // A refusal leaves the root, the absolute target and the place next to the root untouched,
        // and requests no program end.
        EXPECT_EQ(snapshot(root()), before) << c.what;
        EXPECT_FALSE(QFileInfo::exists(absolute)) << c.what;
        EXPECT_FALSE(QFileInfo::exists(besideRoot)) << c.what;
    }
}

TEST_F(Backup, WorkingDatabaseIsClosedWhileArchivedAndReopenedAfter) {
    env.createDatabase();
    ASSERT_TRUE(env.db().connected());
    // With the company query open, the backup has to close the database to archive it and then
    // reopen both the connection and the query.
    env.db().FDMandantQuery->open();
    const QString archive = backupViaWindow(target.path(), kAt);
    ASSERT_FALSE(archive.isEmpty()) << env.dialogs().last().toStdString();
    EXPECT_TRUE(env.db().connected());
    EXPECT_TRUE(env.db().FDMandantQuery->isActive());
    // The working database in the root is archived too, once it is closed.
    EXPECT_TRUE(entryNames(archive).contains(QStringLiteral("MAROLIND.FDB")));
}

TEST_F(Backup, CommandLineMatchesTheWindowsAndRespectsTheLock) {
    // Window and command line write archives with the same entries and contents.
    const QString viaWindow = backupViaWindow(target.path(), kAt);
    QTemporaryDir cliTarget;
    const ProgramRun b = runProgram({QStringLiteral("--data-root"), root(), QStringLiteral("--program-dir"),
                                     env.programDir(), QStringLiteral("--backup"), cliTarget.path()});
    ASSERT_EQ(b.code, 0) << b.err.toStdString();
    // The command line prints the archive's path on standard output.
    const QString viaCli = b.out.trimmed();
    EXPECT_TRUE(QFileInfo(viaCli).fileName().startsWith(QStringLiteral("Marolind_Backup_")));
    EXPECT_EQ(QFileInfo(viaCli).path(), cliTarget.path());
    EXPECT_EQ(readFile(root() + QStringLiteral("Backup.rtf")), cliTarget.path().toUtf8() + "\n");
    QTemporaryDir a, c;
    ASSERT_TRUE(restoreBackup(viaWindow, a.path()).ok);
    ASSERT_TRUE(restoreBackup(viaCli, c.path()).ok);
    Tree ta = snapshot(a.path()), tc = snapshot(c.path());
    // "Backup.rtf" is dropped from both trees because the window's archive, made first, does not
    // hold it, while the command line's archive does.
    ta.erase(QStringLiteral("Backup.rtf"));
    tc.erase(QStringLiteral("Backup.rtf"));
    EXPECT_EQ(ta, tc);

    // Restore from the command line gives the same data root as the window.
    writeFile(root() + QStringLiteral("2026/MAROLIND.FDB"), "changed after the backup");
    const ProgramRun r = runProgram({QStringLiteral("--data-root"), root(), QStringLiteral("--program-dir"),
                                     env.programDir(), QStringLiteral("--restore"), viaWindow});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    ASSERT_EQ(setAsideFolders().size(), 1);
    // Six files (two databases, the PDF, "Jahr.txt", "KommaStellen.rtf", the settings) and five
    // folders (2025, 2026, Data_2025, PDF-Dateien, PDF-Dateien/leer), then the set-aside path.
    EXPECT_EQ(r.out, QStringLiteral("Jahr 2025\nJahr 2026\nDateien 6\nOrdner 5\nErsetzte Dateien: ") +
                         QDir::cleanPath(root() + setAsideFolders()[0]) + QStringLiteral("\n"));
    // The settings keep each root's own secrets; "Backup.rtf" and the log of the command runs are not
    // in the first archive and stay as they are.
    Tree restored = snapshot(root(), false), fresh = snapshot(a.path());
    // Settings, "Backup.rtf" and the log are taken out of both trees, since each root keeps its
    // own.
    for (Tree* t : {&restored, &fresh})
        for (const char* keep : {"lohnprogramm.conf", "Backup.rtf", "lohnprogramm.log"})
            t->erase(QLatin1String(keep));
    EXPECT_EQ(restored, fresh);

    // Refusals exit non-zero with the reason.
    const ProgramRun refused =
        runProgram({QStringLiteral("--data-root"), root(), QStringLiteral("--backup"), root()});
    EXPECT_NE(refused.code, 0);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("nicht das Verzeichnis, das gesichert werden soll")));
    const ProgramRun hostile = runProgram({QStringLiteral("--data-root"), root(), QStringLiteral("--restore"),
                                           target.filePath(QStringLiteral("fehlt.zip"))});
    EXPECT_NE(hostile.code, 0);
    EXPECT_TRUE(hostile.err.contains(
        QStringLiteral("Die Wiederherstellung ist fehlgeschlagen: Das Archiv kann nicht gelesen werden")))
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
    // change gives the 2025 database 2 MB of new content and adds a 2028 year folder.
    auto change = [&] {
        writeFile(root() + QStringLiteral("2025/MAROLIND.FDB"), QByteArray(2000000, 'n'));
        writeFile(root() + QStringLiteral("2028/MAROLIND.FDB"), "added");
    };
    // Restored: the archive's files, and the year made after the backup still there.
    Tree restored = snapshot(root());
    change();
    const Tree changed = snapshot(root());
    restored[QStringLiteral("2028")] = changed.at(QStringLiteral("2028"));
    restored[QStringLiteral("2028/MAROLIND.FDB")] = changed.at(QStringLiteral("2028/MAROLIND.FDB"));
    const QStringList restoreArgs{QStringLiteral("--data-root"), root(), QStringLiteral("--restore"),
                                  archive};
    const int whole = qMax(50, wholeRunMs(restoreArgs));
    // Fixed seeds make the kill moments repeat from run to run.
    QRandomGenerator rng(4711);
    int sawOld = 0, sawNew = 0;
    for (int round = 0; round < 8; ++round) {
        // Back to the changed state, then a restore killed at a random moment.
        for (const QString& d : setAsideFolders())
            QDir(root() + d).removeRecursively();
        change();
        ASSERT_EQ(snapshot(root()), changed);
        // Kills fall between 10% and 110% of a whole run; moments past the end let the run finish.
        runAndKill(restoreArgs, int(rng.bounded(whole / 10, whole + whole / 10)));
        // The next start finishes or forgets what was interrupted.
        finishInterruptedRestore(root());
        const Tree now = snapshot(root(), false);
        // Only the two whole states are accepted; any other tree fails and names the paths that
        // differ from the restored tree.
        if (now == restored) {
            ++sawNew;
            // What was replaced is kept.
            ASSERT_EQ(setAsideFolders().size(), 1);
            EXPECT_EQ(readFile(root() + setAsideFolders()[0] + QStringLiteral("/2025/MAROLIND.FDB")),
                      QByteArray(2000000, 'n'));
        } else if (now == changed) {
            ++sawOld;
        } else {
            std::string differs;
            for (const auto& [rel, hash] : now)
                if (!restored.count(rel) || restored.at(rel) != hash)
                    differs += " " + rel.toStdString();
            ADD_FAILURE() << "mixed data root after a kill in round " << round
                          << "; not as restored:" << differs;
        }
    }
    // The counts are only printed, since timing decides which outcome each round gives.
    std::cout << "killed restores: " << sawOld << " before the swap, " << sawNew << " after\n";
}

TEST_F(Backup, KilledBackupNeverLeavesAHalfArchive) {
    QByteArray big(12 * 1024 * 1024, Qt::Uninitialized);
    // 12 MB of random data hardly compresses, so the backup runs long enough to be killed midway;
    // fillRange fills size/4 values of 32 bits.
    QRandomGenerator(99).fillRange(reinterpret_cast<quint32*>(big.data()), big.size() / 4);
    writeFile(root() + QStringLiteral("2024/MAROLIND.FDB"), big);
    // One whole run into another folder tells how long a backup takes here.
    QTemporaryDir timing;
    // The timing run writes into another folder, so the target starts out empty.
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
            // Names with the archive prefix must verify as whole archives; anything else must be a
            // hidden work file.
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
    // The next backup removes what the killed ones left.
    const ProgramRun next = runProgram(backupArgs);
    ASSERT_EQ(next.code, 0) << next.err.toStdString();
    EXPECT_TRUE(QDir(target.path())
                    .entryList({QStringLiteral(".Marolind_backup_*")}, QDir::AllEntries | QDir::Hidden)
                    .isEmpty());
}

TEST(DataRoot, EveryLevelTheProgramCreatesIsOwnerOnly) {
    QTemporaryDir base, backups;
    // The root lies three levels below a fresh folder; the program creates every level, and each
    // must be 0700, as must its PDF folder.
    const QString root = base.filePath(QStringLiteral("a/b/FBMarolind"));
    const ProgramRun r =
        runProgram({QStringLiteral("--data-root"), root, QStringLiteral("--backup"), backups.path()});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    for (const QString& dir : {base.filePath(QStringLiteral("a")), base.filePath(QStringLiteral("a/b")), root,
                               root + QStringLiteral("/PDF-Dateien")}) {
        struct stat st;
        ASSERT_EQ(::stat(QFile::encodeName(dir).constData(), &st), 0) << dir.toStdString();
        EXPECT_EQ(st.st_mode & 0777, 0700u) << dir.toStdString();
    }
}
