/*
 * Covers the log's secret masking, one-line entries, owner-only mode and rotation, plus the
 * private-file writer's modes, replacement and error reporting. logfile keeps process-wide state:
 * addSecret extends a secret list and setDirectory chooses where entries go. OpenUmask clears the
 * umask for a test's duration, so only modes the code sets explicitly keep files private.
 * FileSizeLimit lowers the file-size limit so that writes past it fail with EFBIG, making a full
 * disk reproducible.
 */
#include "core/Log.h"
#include "TestFiles.h"
#include "core/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace lp;

namespace {
// True only when stat succeeds and no group or other permission bit is set.
bool ownerOnly(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && (st.st_mode & 0077) == 0;
}
// Runs with a permissive umask, so only an explicit mode keeps a file private.
struct OpenUmask {
    // The member initializer sets umask 0 and keeps the previous mask for the destructor to
    // restore.
    mode_t old = ::umask(0);
    ~OpenUmask() { ::umask(old); }
};
} // namespace

TEST(Log, MasksSecretsInEveryForm) {
    logfile::addSecret("Sup3rGeheim");
    // The last row shows that registering this short secret does not mask ordinary words.
    logfile::addSecret("ab"); // too short to mask safely
    struct Case {
        const char* in;
        const char* out;
    };
    // Besides registered secrets, a value after PASSWORD in single or double quotes is masked, and
    // the doubled-quote escape counts as part of the value ('it''s' becomes '***'). A Password=
    // connection-string value is masked up to the next ';'.
    const Case cases[] = {
        {"login with Sup3rGeheim failed", "login with *** failed"},
        {"CREATE DATABASE 'x' USER 'SYSDBA' PASSWORD 'it''s' PAGE_SIZE 8192",
         "CREATE DATABASE 'x' USER 'SYSDBA' PASSWORD '***' PAGE_SIZE 8192"},
        {"PASSWORD \"a\"\"b\" PAGE_SIZE", "PASSWORD \"***\" PAGE_SIZE"},
        {"DataBase=/x, Password=zz9;User_Name=SYSDBA", "DataBase=/x, Password=***;User_Name=SYSDBA"},
        {"table ABZUG", "table ABZUG"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(logfile::mask(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(Log, OwnerOnlyOneLinePerEntryAndRotatedAtOneMegabyte) {
    OpenUmask umask;
    QTemporaryDir dir;
    logfile::setDirectory(dir.path());
    const QString log = dir.path() + "/lohnprogramm.log";
    // Newlines in the SQL become spaces and the reason's lines are joined with " | ", giving one
    // line as title: reason -- SQL: statement.
    logfile::statement("Anweisung ausführen", "UPDATE T\nSET A = 1", "Grund\nzwei");
    ASSERT_TRUE(ownerOnly(log));
    const QByteArray first = test::readFile(log);
    EXPECT_EQ(first.count('\n'), 1);
    EXPECT_TRUE(first.contains("Anweisung ausführen: Grund | zwei -- SQL: UPDATE T SET A = 1"));

    const QString block(1000, QLatin1Char('x'));
    // Fills the log up to kRotateBytes. The next write moves it to the .1 file and starts a new
    // one, so the new file holds only that entry and .1 begins with the original first entry's
    // first 19 bytes.
    while (QFile(log).size() < logfile::kRotateBytes)
        logfile::write(block);
    logfile::write("after rotation");
    EXPECT_LT(QFile(log).size(), 2000);
    EXPECT_TRUE(test::readFile(log).contains("after rotation"));
    EXPECT_GE(QFile(log + ".1").size(), logfile::kRotateBytes);
    EXPECT_TRUE(test::readFile(log + ".1").startsWith(first.left(19)));
    EXPECT_TRUE(ownerOnly(log));
    // Resets the process-wide directory so later logging does not go into the deleted temporary
    // folder.
    logfile::setDirectory(QString());
}

TEST(PrivateFile, WrittenOwnerOnlyAndOldFileKeptOnFailure) {
    OpenUmask umask;
    QTemporaryDir dir;
    const QString path = dir.path() + "/Lohn.sql";
    ASSERT_TRUE(writePrivateFile(path, "one"));
    EXPECT_TRUE(ownerOnly(path));
    ASSERT_TRUE(writePrivateFile(path, "two"));
    EXPECT_EQ(test::readFile(path), "two");
    EXPECT_FALSE(QFile::exists(privateTempName(path)));

    // A target that cannot be replaced: the reason is reported, nothing half-written stays.
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/folder/inside"));
    QString why;
    // The target is a non-empty folder, so replacing it fails; the reason comes back through why,
    // and no temporary file is left.
    EXPECT_FALSE(writePrivateFile(dir.path() + "/folder", "x", &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(QFile::exists(privateTempName(dir.path() + "/folder")));

    ASSERT_TRUE(copyPrivateFile(path, dir.path() + "/copy"));
    EXPECT_EQ(test::readFile(dir.path() + "/copy"), "two");
    EXPECT_TRUE(ownerOnly(dir.path() + "/copy"));

    ASSERT_TRUE(makePrivateDir(dir.path() + "/a/b"));
    EXPECT_TRUE(ownerOnly(dir.path() + "/a"));
    EXPECT_TRUE(ownerOnly(dir.path() + "/a/b"));
}

// Writes past the size limit fail as on a full disk (EFBIG instead of ENOSPC).
struct FileSizeLimit {
    rlimit old{};
    // Initialised before the constructor body, so SIGXFSZ is already ignored when the limit drops;
    // a write past the limit then fails instead of killing the process.
    void (*oldHandler)(int) = ::signal(SIGXFSZ, SIG_IGN);
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old);
        // Copies the old limits so only the soft limit changes and the hard limit stays as it was.
        rlimit lim = old;
        lim.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old);
        ::signal(SIGXFSZ, oldHandler);
    }
};

TEST(PrivateFile, FullDiskLeavesTheOldFileAndGivesTheSystemsReason) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/Lohnausweis.pdf";
    ASSERT_TRUE(writePrivateFile(path, "alt"));
    // 256 KiB against a 16 KiB limit, so the write fails part way.
    const QByteArray big(256 * 1024, 'x');
    const QString reason = QString::fromLocal8Bit(strerror(EFBIG));
    {
        FileSizeLimit limit(16 * 1024);
        QString why;
        EXPECT_FALSE(writePrivateFile(path, big, &why));
        EXPECT_EQ(why, reason);

        // Written piecewise, as the PDF writer does: a failed write is not forgotten at commit.
        PrivateSaveFile f(path);
        ASSERT_TRUE(f.open());
        // The 64 writes of 4096 bytes add up to the same 256 KiB. The loop ignores each write's
        // result, so commit has to report the earlier failure itself, with the system's text.
        for (int i = 0; i < 64; ++i)
            f.device()->write(big.constData(), 4096);
        EXPECT_FALSE(f.commit());
        EXPECT_EQ(f.errorString(), reason);
    }
    EXPECT_EQ(test::readFile(path), "alt");
    // Only the target remains, so neither failure left a temporary file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Lohnausweis.pdf"});
}
