// The year session as "Los geht's", leaving and the command-line jobs share it: each failure comes back
// in the outcome with the text the window shows, and nothing of an unsaved year is overwritten.

#include "app/YearSession.h"
#include "TestEnv.h"
#include "TestFiles.h"
#include "db/WorkingFile.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace lp;

namespace {

using test::readFile;
using test::writeFile;

} // namespace

TEST(YearSession, FailuresComeBackInTheOutcomeAndLeaveTheFiles) {
    test::TestEnv env(false);
    const QString root = env.dataRoot();
    const WorkingFile files(root);
    const YearSession session(root);
    const QString damaged = QStringLiteral("Die Datei \"%1\" ist keine lesbare Datenbank");
    writeFile(root + QStringLiteral("Jahr.txt"), "2025\n2026\n");

    // Not a year: nothing marked.
    Outcome r = session.mark(QStringLiteral("20x6"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.messages,
              QStringList{"Die Sitzung des Jahres 20x6 kann nicht vermerkt werden: kein gültiges Jahr"});
    EXPECT_TRUE(files.openSession().isEmpty());

    // A damaged saved year is not copied over the working file.
    writeFile(files.workingPath(), "working");
    writeFile(files.savedPath(QStringLiteral("2026")), "garbage");
    YearOpening opened = session.open(QStringLiteral("2026"), QString());
    EXPECT_FALSE(opened.ok);
    EXPECT_FALSE(opened.copiedIn);
    ASSERT_EQ(opened.messages.size(), 1);
    EXPECT_TRUE(opened.first().startsWith(damaged.arg(files.savedPath(QStringLiteral("2026")))))
        << opened.first().toStdString();
    EXPECT_EQ(readFile(files.workingPath()), "working");
    EXPECT_TRUE(files.openSession().isEmpty());

    // The year still open cannot be saved (its working file is no database): the other year is not
    // opened, so nothing of it is lost.
    QDir().mkpath(root + QStringLiteral("2025"));
    opened = session.open(QStringLiteral("2026"), QStringLiteral("2025"));
    EXPECT_FALSE(opened.ok);
    EXPECT_FALSE(opened.savedStillOpen);
    ASSERT_EQ(opened.messages.size(), 1);
    EXPECT_TRUE(
        opened.first().startsWith(QStringLiteral("Die Arbeitsdatei des Jahres 2025 kann nicht gesichert "
                                                 "werden: ")))
        << opened.first().toStdString();
    EXPECT_TRUE(opened.first().endsWith(
        QStringLiteral("\n\nDas Jahr 2026 wird nicht geöffnet, damit nichts verloren geht.")));
    EXPECT_EQ(readFile(files.workingPath()), "working");

    // Leaving with a working file that is no database: the year's copy stays, the session stays open.
    ASSERT_TRUE(session.mark(QStringLiteral("2026")).ok);
    r = session.close(QStringLiteral("2026"));
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.messages.size(), 1);
    EXPECT_TRUE(r.first().startsWith(damaged.arg(files.workingPath()))) << r.first().toStdString();
    EXPECT_EQ(readFile(files.savedPath(QStringLiteral("2026"))), "garbage");
    EXPECT_EQ(files.openSession(), QStringLiteral("2026"));
    EXPECT_TRUE(env.dialogs().messages.empty());
}
