/*
 * Checks how the program is laid out once installed: how its program folder is found, that Qt's
 * German translations load, and, when the Debian packaging tools are present, the package built
 * from this build tree. For the package it checks dependencies, files, desktop entry, metadata and
 * man page, and runs the program from the unpacked copy. run starts an external process and
 * collects its exit code and output, and touch creates empty files. snapshot records the program
 * folder so the test can show the program writes nothing into it.
 */
#include "app/Program.h"
#include "app/RunLanguage.h"
#include "core/Version.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lp;

namespace {

// code stays -1 when the process timed out or did not exit normally.
struct Outcome {
    int code = -1;
    QString out, err;
};

// Waits up to timeoutMs, five minutes by default. On timeout the process is killed and waited for
// so it does not outlive the test; err then names the program and code stays -1.
Outcome run(const QString& program, const QStringList& args, const QString& workDir = QString(),
            int timeoutMs = 300000) {
    QProcess p;
    if (!workDir.isEmpty())
        p.setWorkingDirectory(workDir);
    p.start(program, args);
    Outcome r;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        r.err = program + QStringLiteral(" did not finish");
        return r;
    }
    // A crash yields -1 instead of the exit code Qt reports for it.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

void touch(const QString& path) {
    // Creates parent folders first; opening for writing creates an empty file or truncates an
    // existing one.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
}

// Name, size and modification time of every file below dir: a program that writes into its program
// folder changes one of them.
QStringList snapshot(const QString& dir) {
    QStringList rows;
    // Folders are listed too, so a new subfolder changes the snapshot; sorting makes the result
    // independent of iteration order.
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        rows << fi.filePath() + QLatin1Char(' ') + QString::number(fi.size()) + QLatin1Char(' ') +
                    QString::number(fi.lastModified().toMSecsSinceEpoch());
    }
    rows.sort();
    return rows;
}

} // namespace

TEST(ProgramFolder, FoundBesideTheExecutableThenInShareThenGiven) {
    QTemporaryDir tmp;
    const QString bin = tmp.path() + QStringLiteral("/usr/bin");
    const QString share = tmp.path() + QStringLiteral("/usr/share/lohnprogramm");
    QDir().mkpath(bin);
    // Nothing anywhere: the executable's folder, as before.
    EXPECT_EQ(findProgramDir(bin), bin);
    // Installed: the shared folder.
    touch(share + QStringLiteral("/MandantTbl.sql"));
    EXPECT_EQ(findProgramDir(bin), share);
    // A trailing slash on the executable folder gives the same result.
    EXPECT_EQ(findProgramDir(bin + QStringLiteral("/")), share);
    // A build tree (files beside the executable) wins over an installed copy.
    touch(bin + QStringLiteral("/MandantTbl.sql"));
    EXPECT_EQ(findProgramDir(bin), bin);
    // --program-dir wins over both.
    const StartOptions given = parseOptions({QStringLiteral("lohnprogramm"), QStringLiteral("--program-dir"),
                                             tmp.path() + QStringLiteral("/elsewhere")});
    // The given folder comes back with a trailing slash added.
    EXPECT_EQ(given.programDir, tmp.path() + QStringLiteral("/elsewhere/"));
    EXPECT_TRUE(parseOptions({QStringLiteral("lohnprogramm"), QStringLiteral("--version")}).version);
}

TEST(QtTranslations, StandardButtonsSpeakGerman) {
    // The failure message names the distribution package that provides the translations.
    ASSERT_TRUE(installTranslations(Language::German, QString()))
        << "Qt's German translations (qt6-translations-l10n) are missing";
    QDialogButtonBox box(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(box.button(QDialogButtonBox::Save)->text(), QStringLiteral("Speichern"));
}

// Builds the package from this build tree, unpacks it and runs what it installs.
TEST(Package, BuildsUnpacksAndRunsFromItsOwnLayout) {
    // Skips rather than fails when any of the needed tools is missing.
    QStringList missing;
    for (const char* tool :
         {"cpack", "dpkg-deb", "dpkg-shlibdeps", "desktop-file-validate", "appstreamcli", "man"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            missing << QString::fromLatin1(tool);
    if (!missing.isEmpty())
        GTEST_SKIP() << "packaging tools missing (scripts/setup installs them): "
                     << missing.join(QStringLiteral(", ")).toStdString();

    QTemporaryDir out, data;
    // LP_BUILD_DIR is a compile-time definition naming the build tree whose CPack configuration is
    // packed.
    const QString build = QStringLiteral(LP_BUILD_DIR);
    const Outcome pack = run(QStringLiteral("cpack"),
                             {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), out.path(),
                              QStringLiteral("--config"), build + QStringLiteral("/CPackConfig.cmake")},
                             build);
    ASSERT_EQ(pack.code, 0) << pack.out.toStdString() << pack.err.toStdString();
    const QString version = QString::fromLatin1(kProgramVersion);
    // The expected file name combines the program version with the amd64 architecture.
    const QString deb = out.filePath(QStringLiteral("lohnprogramm_%1_amd64.deb").arg(version));
    ASSERT_TRUE(QFile::exists(deb)) << pack.out.toStdString();

    // Dependencies: the linked libraries and what is loaded at run time.
    const Outcome depends =
        run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Depends")});
    // Checks the Depends field as plain text, so a name also matches when it is part of a longer
    // one.
    for (const char* dep :
         {"libfbclient2", "libqt6widgets6", "libcurl4", "libssl3", "firebird3.0-server-core",
          "libqt6sql6-ibase", "libqt6svg6", "fonts-dejavu-core", "qt6-translations-l10n"})
        EXPECT_TRUE(depends.out.contains(QString::fromLatin1(dep)))
            << dep << " missing in " << depends.out.toStdString();

    const QString root = out.filePath(QStringLiteral("root"));
    const Outcome unpack = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb, root});
    ASSERT_EQ(unpack.code, 0) << unpack.err.toStdString();
    const QString exe = root + QStringLiteral("/usr/bin/lohnprogramm");
    const QString share = root + QStringLiteral("/usr/share/lohnprogramm");
    ASSERT_TRUE(QFileInfo(exe).isExecutable());
    // Neither a private library folder nor a desktop folder inside the shared data may be
    // installed.
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("/usr/lib/lohnprogramm")));
    for (const char* f :
         {"MandantTbl.sql", "Lohnabrechnung.fr3", "Postleitzahlen.rtf", "pain.001.001.09.ch.03.xsd",
          "Logo.svg", "Lohn_Update.pub", "Paketinstallation.txt"})
        EXPECT_TRUE(QFile::exists(share + QLatin1Char('/') + QLatin1String(f))) << f;
    EXPECT_FALSE(QFile::exists(share + QStringLiteral("/desktop")));

    const Outcome ver = run(exe, {QStringLiteral("--version")});
    EXPECT_EQ(ver.code, 0) << ver.err.toStdString();
    // --version must print exactly the name, the version and a newline.
    EXPECT_EQ(ver.out, QStringLiteral("lohnprogramm ") + version + QLatin1Char('\n'));

    // A fresh data root, no --program-dir: the files must come from usr/share/lohnprogramm, and the
    // program folder stays exactly as unpacked.
    const QStringList before = snapshot(share);
    const Outcome init =
        run(exe, {QStringLiteral("--data-root"), data.path(), QStringLiteral("--init-database")});
    EXPECT_EQ(init.code, 0) << init.err.toStdString();
    // The init output lists a table name with a row count; the check requires this exact line,
    // including its newline.
    EXPECT_TRUE(init.out.contains(QStringLiteral("ORTTBL 4073\n"))) << init.out.toStdString();
    EXPECT_TRUE(QFile::exists(data.filePath(QStringLiteral("MAROLIND.FDB"))));
    EXPECT_EQ(snapshot(share), before);

    const QString id = QStringLiteral("ch.lohnprogramm.Lohnprogramm");
    const Outcome desktop =
        run(QStringLiteral("desktop-file-validate"),
            {root + QStringLiteral("/usr/share/applications/") + id + QStringLiteral(".desktop")});
    EXPECT_EQ(desktop.code, 0);
    // Validation must pass without printing any warning at all.
    EXPECT_EQ(desktop.out + desktop.err, QString());
    const Outcome meta =
        run(QStringLiteral("appstreamcli"),
            {QStringLiteral("validate"), QStringLiteral("--no-net"),
             root + QStringLiteral("/usr/share/metainfo/") + id + QStringLiteral(".metainfo.xml")});
    EXPECT_EQ(meta.code, 0) << meta.out.toStdString() << meta.err.toStdString();
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("/usr/share/icons/hicolor/scalable/apps/") + id +
                              QStringLiteral(".svg")));

    QProcess man;
    // C.UTF-8 and a fixed width make man's output independent of the caller's locale and terminal.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    man.setProcessEnvironment(env);
    man.start(QStringLiteral("man"),
              {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
               QStringLiteral("-l"), root + QStringLiteral("/usr/share/man/man1/lohnprogramm.1.gz")});
    // --warnings makes formatting problems appear on stderr, which must stay empty.
    ASSERT_TRUE(man.waitForFinished(60000));
    EXPECT_EQ(man.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(man.readAllStandardError()), QString());
    const QString page = QString::fromUtf8(man.readAllStandardOutput());
    // Each command-line option and setting name must be described in the rendered page.
    for (const char* option :
         {"--version", "--init-database", "--print-payslips", "--pay-month", "--format", "--execution-date",
          "--print-year-documents", "--print-declarations", "--backup", "--restore", "--program-dir",
          "PaymentFormat", "UpdatePlainFtp", "RÜCKGABEWERT"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(option))) << option;

    // Only when lintian is installed: it takes a while and judges the package as a whole.
    if (!QStandardPaths::findExecutable(QStringLiteral("lintian")).isEmpty()) {
        const Outcome lint =
            run(QStringLiteral("lintian"), {QStringLiteral("--fail-on"), QStringLiteral("error"), deb});
        EXPECT_EQ(lint.code, 0) << lint.out.toStdString() << lint.err.toStdString();
    }
}
