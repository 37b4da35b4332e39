/*
 * Checks that a test environment on a fresh data root comes with its seeded tables at fixed row
 * counts and no client rows. It also checks that the schema script is in the data root.
 */
#include "TestEnv.h"
#include "db/uDatenbank.h"

#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

using namespace lp;

TEST(Datenbank, FreshDataRootGetsSeededRows) {
    QElapsedTimer t;
    t.start();
    test::TestEnv env;
    // The creation time is only logged, never asserted, so a slow machine cannot fail the test.
    qInfo("created in %lld ms", t.elapsed());
    auto count = [](const char* table) {
        return scalarSql(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    };
    EXPECT_EQ(count("LOHNARTIKEL"), 21);
    EXPECT_EQ(count("LAZIFFERN"), 21);
    EXPECT_EQ(count("ZUSCHLAGVORLAGE"), 6);
    EXPECT_EQ(count("SOZIAL"), 1);
    EXPECT_EQ(count("APPSETTINGS"), 1);
    EXPECT_EQ(count("ORTTBL"), 4073);
    EXPECT_EQ(count("MANDANTTBL"), 0);
    EXPECT_TRUE(QFile::exists(env.dataRoot() + "Lohn.sql"));
}
