// The one file writer: durable replacement (the folder is flushed too), owner-only modes whatever the
// umask, the old file kept on every failure and on a kill, and the copies of shipped files.
#include "core/PrivateFile.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace lp;

namespace {
// Returns the permission bits, or -1 when stat fails, so a missing file never equals an expected
// mode.
int modeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}
// Sets the given umask and restores the previous one when the scope ends.
struct Umask {
    mode_t old;
    explicit Umask(mode_t m) : old(::umask(m)) {}
    ~Umask() { ::umask(old); }
};
QStringList filesIn(const QString& dir) {
    // Includes hidden entries, so a leftover temporary file shows up even if its name is hidden.
    return QDir(dir).entryList(QDir::Files | QDir::Hidden);
}
} // namespace

TEST(FileWriter, EveryWayOfWritingFlushesTheFolderAndKeepsFilesPrivate) {
    Umask open(0);
    QTemporaryDir dir;
    const QString path = dir.path() + "/Lohn.sql";
    struct Case {
        const char* name;
        std::function<bool()> write;
        QByteArray expected;
    };
    const Case cases[] = {
        {"whole file", [&] { return writePrivateFile(path, "eins"); }, "eins"},
        {"copy",
         [&] {
             return writePrivateFile(dir.path() + "/src", "zwei") &&
                    copyPrivateFile(dir.path() + "/src", path);
         },
         "zwei"},
        {"streamed, unique temporary name",
         [&] {
             PrivateSaveFile f(path);
             return f.open() && f.write("drei") == 4 && f.commit();
         },
         "drei"},
        {"streamed, fixed temporary name",
         [&] {
             PrivateSaveFile f(path, PrivateSaveFile::TempName::Fixed);
             return f.open() && f.write("vier") == 4 && f.commit();
         },
         "vier"},
    };
    // Each case writes by a different route under umask 0. Every route must raise the folderSyncs
    // count and leave mode 0600 rather than the umask's permissive default.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const long long before = folderSyncs();
        ASSERT_TRUE(c.write());
        EXPECT_GT(folderSyncs(), before);
        EXPECT_EQ(test::readFile(path), c.expected);
        EXPECT_EQ(modeOf(path), 0600);
        // privateTempName gives the fixed temporary name. The listing after the loop covers the
        // unique-name route, since it may show only the target and the copy source.
        EXPECT_FALSE(QFile::exists(privateTempName(path)));
    }
    EXPECT_EQ(filesIn(dir.path()), (QStringList{"Lohn.sql", "src"}));
}

TEST(FileWriter, FailureOrCancelLeavesTheOldFileAndNoTemporaryOne) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/Zahlung.xml";
    ASSERT_TRUE(writePrivateFile(path, "alt"));
    // The failures below must leave this count unchanged, because none of them replaces the
    // target.
    const long long before = folderSyncs();
    {
        // Destroying an uncommitted writer discards its temporary file and keeps the old content.
        PrivateSaveFile f(path);
        ASSERT_TRUE(f.open());
        f.write("neu, aber verworfen");
    } // destroyed without commit
    {
        PrivateSaveFile f(path);
        ASSERT_TRUE(f.open());
        f.write("neu");
        // After cancel, commit refuses and reports failure.
        f.cancel();
        EXPECT_FALSE(f.commit());
    }
    // The target is a folder now: the rename fails, the reason is given.
    const QString folder = dir.path() + "/Ordner";
    ASSERT_TRUE(QDir().mkpath(folder + "/drin"));
    QString why;
    EXPECT_FALSE(writePrivateFile(folder, "x", &why));
    EXPECT_FALSE(why.isEmpty());
    // A missing source fails the copy with a reason and leaves the existing target as it was.
    EXPECT_FALSE(copyPrivateFile(dir.path() + "/fehlt", path, &why));
    EXPECT_FALSE(why.isEmpty());
    // A folder that does not exist: nothing can be opened.
    PrivateSaveFile nowhere(dir.path() + "/fehlt/x.pdf");
    EXPECT_FALSE(nowhere.open());
    EXPECT_FALSE(nowhere.errorString().isEmpty());

    // Every failure above left the folder unsynced, the old content in place and no temporary file
    // beside it.
    EXPECT_EQ(folderSyncs(), before);
    EXPECT_EQ(test::readFile(path), "alt");
    EXPECT_EQ(filesIn(dir.path()), QStringList{"Zahlung.xml"});
}

// A writer killed at any moment leaves the target either whole old or whole new.
TEST(FileWriter, KilledWriterLeavesOldOrNewFile) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/Lohnkonto.csv";
    // Two equal-sized contents of different bytes, so any mix of the two or a cut-off file fails
    // the comparison below.
    const QByteArray a(512 * 1024, 'a'), b(512 * 1024, 'b');
    ASSERT_TRUE(writePrivateFile(path, a));
    for (int round = 0; round < 12; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child alternates the two contents forever, starting with b, and never returns; only
        // the kill stops it.
        if (child == 0) {
            for (int i = 0;; ++i)
                writePrivateFile(path, i % 2 ? a : b);
        }
        ::usleep(useconds_t(QRandomGenerator::global()->bounded(1000, 30000)));
        ::kill(child, SIGKILL);
        // Reaping the child ensures it has stopped before the file is read.
        int status = 0;
        ::waitpid(child, &status, 0);
        const QByteArray now = test::readFile(path);
        // The target must equal one content exactly and keep mode 0600 after any kill.
        ASSERT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
        EXPECT_EQ(modeOf(path), 0600);
    }
}

TEST(FileWriter, PrivateFolderMakesEveryMissingLevelOwnerOnly) {
    QTemporaryDir dir;
    // Runs under umask 0 and 0277. Under 0277 a mode taken from the umask would come out as 0500,
    // so 0700 at every level shows the mode is set explicitly. The folder name carries the mask in
    // octal, for example umask277.
    for (mode_t mask : {mode_t(0), mode_t(0277)}) {
        Umask m(mask);
        const QString base = dir.path() + QStringLiteral("/umask%1").arg(mask, 0, 8);
        ASSERT_TRUE(makePrivateDir(base + "/a/b/c"));
        for (const char* level : {"", "/a", "/a/b", "/a/b/c"})
            EXPECT_EQ(modeOf(base + level), 0700) << "umask " << mask << " " << level;
        // An existing folder is left as it is.
        ASSERT_TRUE(QFile::setPermissions(base + "/a", QFile::ReadOwner | QFile::WriteOwner |
                                                           QFile::ExeOwner | QFile::ReadGroup |
                                                           QFile::ExeGroup));
        // A new level under an existing folder gets 0700, while the parent keeps its 0750.
        ASSERT_TRUE(makePrivateDir(base + "/a/d"));
        EXPECT_EQ(modeOf(base + "/a"), 0750);
        EXPECT_EQ(modeOf(base + "/a/d"), 0700);
    }
    // A file in the way is no folder.
    ASSERT_TRUE(writePrivateFile(dir.path() + "/datei", "x"));
    // A regular file at an intermediate path makes the call fail.
    EXPECT_FALSE(makePrivateDir(dir.path() + "/datei/unter"));
}

TEST(FileWriter, InstallProgramFile) {
    QTemporaryDir dir;
    const QString prog = dir.path() + "/prog/", data = dir.path() + "/data/";
    ASSERT_TRUE(QDir().mkpath(prog) && QDir().mkpath(data));
    ASSERT_TRUE(writePrivateFile(prog + "Vorlage.fr3", "geliefert"));
    // Shipped files are read-only; the copy is the user's to replace.
    ASSERT_TRUE(
        QFile::setPermissions(prog + "Vorlage.fr3", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    struct Case {
        const char* name;
        const char* before; // nullptr: no copy yet
        bool onlyWhenMissing;
        bool ok;
        const char* after;
        bool writes;
    };
    // Each row removes the data copy, optionally writes one, then installs. An identical copy is
    // not rewritten (no folder sync), and onlyWhenMissing keeps any existing copy whatever its
    // content. Every result is 0600 even though the shipped file is read-only.
    const Case cases[] = {
        {"new copy", nullptr, false, true, "geliefert", true},
        {"old copy replaced", "alt", false, true, "geliefert", true},
        {"same copy not written again", "geliefert", false, true, "geliefert", false},
        {"only when missing: new copy", nullptr, true, true, "geliefert", true},
        {"only when missing: user's copy kept", "eigene", true, true, "eigene", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(data + "Vorlage.fr3");
        if (c.before) {
            ASSERT_TRUE(writePrivateFile(data + "Vorlage.fr3", c.before));
        }
        const long long before = folderSyncs();
        EXPECT_EQ(installProgramFile(prog, data, "Vorlage.fr3", c.onlyWhenMissing), c.ok);
        EXPECT_EQ(folderSyncs() > before, c.writes);
        EXPECT_EQ(test::readFile(data + "Vorlage.fr3"), c.after);
        EXPECT_EQ(modeOf(data + "Vorlage.fr3"), 0600);
    }
    // A shipped file that is missing keeps the copy there and says why.
    ASSERT_TRUE(writePrivateFile(data + "Logo.jpg", "alt"));
    QString why;
    // With the shipped file missing, the call fails, names the file in why and leaves the existing
    // copy untouched.
    EXPECT_FALSE(installProgramFile(prog, data, "Logo.jpg", false, &why));
    EXPECT_TRUE(why.contains("Logo.jpg"));
    EXPECT_EQ(test::readFile(data + "Logo.jpg"), "alt");
    // No temporary file remains in the data folder.
    EXPECT_EQ(filesIn(data), (QStringList{"Logo.jpg", "Vorlage.fr3"}));
}
