#include "SeededDatabase.h"
#include "core/SwissLocale.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The embedded engine keeps process-shared locks in its lock folder; with a folder of its own a
    // test process cannot be blocked by another test program (or a killed child of one).
    char dir[] = "/tmp/lp-fblock-XXXXXX";
    const bool ownLocks = mkdtemp(dir) != nullptr;
    if (ownLocks) {
        qputenv("FIREBIRD_LOCK", QByteArray(dir));
        qputenv("FIREBIRD_TMP", QByteArray(dir));
    }
    // The tests and the programs they start speak German unless a test asks for French; the
    // machine's own locale must not decide.
    if (qEnvironmentVariableIsEmpty("MAROLIND_SPRACHE"))
        qputenv("MAROLIND_SPRACHE", "de");
    // As the program does, before the application reads the system's locale.
    lp::useSwissGermanLocale();
    int rc = 0;
    {
        QApplication app(argc, argv);
        // "--seed-database DIR": the setup CTest runs before the tests of this program.
        if (argc == 3 && qstrcmp(argv[1], "--seed-database") == 0)
            rc = lp::test::seedDatabase(QString::fromLocal8Bit(argv[2]));
        else {
            ::testing::InitGoogleTest(&argc, argv);
            rc = RUN_ALL_TESTS();
        }
    }
    if (ownLocks)
        QDir(QString::fromLocal8Bit(dir)).removeRecursively();
    return rc;
}
