// The command line as the installed program gets it: every fault ends with status 2 and a line on
// stderr before any window or database, and Qt's own arguments pass through.

#include "TestEnv.h"
#include "core/Version.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Exit status and both output streams of one run. The status is -1 when the program crashed or was
// killed for taking too long.
struct ProgramRun {
    int exitCode;
    QString out, err;
};

// Starts the built binary with the given arguments and data root, and waits up to 30 seconds. On
// timeout the process is killed and briefly awaited, so none is left running, and "did not end" is
// returned as stderr so the failure is readable.
ProgramRun runProgram(const QStringList& args, const QString& dataRoot) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The temporary root reaches the program through this variable, and the tests check that the
    // folder never appears.
    env.insert(QStringLiteral("MAROLIND_DATA_ROOT"), dataRoot);
    // Qt's own "-platform" must reach Qt: then nothing else names the platform. A window started by
    // mistake does not end and fails the run.
    if (args.contains(QStringLiteral("-platform"))) {
        // With every other source of the platform removed, a test passing -platform shows that the
        // argument really reached Qt.
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
    } else {
        // The offscreen platform means any window started by mistake needs no display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(LP_BINARY), args);
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished(5000);
        return {-1, {}, QStringLiteral("did not end")};
    }
    // An abnormal exit is reported as -1, so it can never match an expected 0 or 2.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

// Each case pairs one faulty command line with its exact message line. Covered are a value missing
// at the end, an empty value, an empty value after "=", a month or year in the wrong form, an
// unknown option and an option valid only with another. The last two cases show that "-platform
// offscreen" is taken by Qt and does not hide the fault after it.
TEST(CommandLine, FaultsEndWithStatusTwoAndAMessageBeforeAnything) {
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/daten");
    const QString value = QStringLiteral("Option --%1 braucht einen Wert");
    struct Case {
        QStringList args;
        QString message;
    } cases[] = {
        {{"--backup"}, value.arg("backup")},
        {{"--backup", ""}, value.arg("backup")},
        {{"--restore="}, value.arg("restore")},
        {{"--data-root", "", "--init-database"}, value.arg("data-root")},
        {{"--program-dir"}, value.arg("program-dir")},
        {{"--pay-month", "3", "--out", ""}, value.arg("out")},
        {{"--pay-month", "3", "--out", "z.xml", "--format", ""}, value.arg("format")},
        {{"--print-payslips"}, value.arg("print-payslips")},
        {{"--print-payslips", "13"}, "--print-payslips braucht einen Monat 1 bis 12"},
        {{"--print-payslips", "Mai"}, "--print-payslips braucht einen Monat 1 bis 12"},
        {{"--pay-month", "0", "--out", "z.xml"}, "--pay-month braucht einen Monat 1 bis 12"},
        {{"--pay-month", "3"}, "--pay-month braucht --out DATEI"},
        {{"--pay-month", "3", "--out", "z.xml", "--format", "07"}, "--format braucht 09 oder 03"},
        {{"--pay-month", "3", "--out", "z.xml", "--execution-date", "2026-13-01"},
         "--execution-date braucht ein Datum JJJJ-MM-TT"},
        {{"--gibtsnicht"}, "Unbekannte Option: --gibtsnicht"},
        {{"--init-database", "--year", "26"}, "--year braucht ein Jahr JJJJ"},
        {{"--init-database", "--year", ""}, value.arg("year")},
        {{"--year", "2026"}, "--year gilt nur zusammen mit einem Befehl"},
        {{"--print-journal", "13"}, "--print-journal braucht einen Monat 1 bis 12 oder keinen"},
        {{"--print-journal", "1", "2"}, "--print-journal braucht einen Monat 1 bis 12 oder keinen"},
        {{"--postings"}, "--postings gilt nur zusammen mit --print-journal"},
        {{"--lang", "it"}, "--lang braucht de oder fr"},
        {{"--lang"}, value.arg("lang")},
        {{"-platform", "offscreen", "--backup", ""}, value.arg("backup")},
        {{"-platform", "offscreen", "--gibtsnicht"}, "Unbekannte Option: --gibtsnicht"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const ProgramRun r = runProgram(c.args, root);
        EXPECT_EQ(r.exitCode, 2) << r.err.toStdString();
        // Qt may warn about the environment first; the program's own line is whole.
        EXPECT_TRUE(r.err.split(QLatin1Char('\n')).contains(c.message)) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(root)) << "nothing done before the options were checked";
    }
}

TEST(CommandLine, HelpAndVersionWithAndWithoutQtArguments) {
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/daten");
    // The version output must start with the program name, its version and a newline.
    const QString version = QStringLiteral("lohnprogramm %1\n").arg(QLatin1String(lp::kProgramVersion));
    struct Case {
        QStringList args;
        QString expected; // stdout starts with it
    } cases[] = {
        {{"--version"}, version},
        {{"-platform", "offscreen", "--version"}, version},
        {{"--help"}, ""},
        {{"-h"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const ProgramRun r = runProgram(c.args, root);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.startsWith(c.expected)) << r.out.toStdString();
        if (!c.expected.isEmpty())
            continue;
        // For help output, whose expected prefix is empty, each main option must be mentioned
        // somewhere.
        for (const char* option : {"--data-root", "--print-payslips", "--pay-month", "--backup", "--restore",
                                   "--init-database", "--version"}) {
            EXPECT_TRUE(r.out.contains(QLatin1String(option))) << option;
        }
    }
}

// --lang fr takes effect before option errors are reported: the French error line appears, help
// names --lang, German help lines are absent, and the data root is still never created.
TEST(CommandLine, LangFrenchSpeaksFrenchFromTheFirstLine) {
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/daten");
    ProgramRun r = runProgram({"--lang", "fr", "--gibtsnicht"}, root);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.split(QLatin1Char('\n')).contains(QStringLiteral("Option inconnue : --gibtsnicht")))
        << r.err.toStdString();
    r = runProgram({"--lang", "fr", "--help"}, root);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.contains(QStringLiteral("--lang"))) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(QStringLiteral("Diese Hilfe ausgeben"))) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(QStringLiteral("Datenverzeichnis in FOLDER sichern"))) << r.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(root));
}
