#include "db/DocumentQueries.h"
#include "TestEnv.h"
#include "db/Sql.h"

#include <gtest/gtest.h>

using namespace lp;

// Every document and the payment list take their folder from this one lookup.
TEST(DocumentQueries, PdfFolderIsTrimmedCleanedAndTakenInTheDataRoot) {
    test::TestEnv env;
    const struct {
        QVariant stored;
        QString expected; // relative to the data root unless absolute
    } cases[] = {
        {QStringLiteral("/srv/pdf/"), QStringLiteral("/srv/pdf")},
        {QStringLiteral("  /srv//pdf  "), QStringLiteral("/srv/pdf")},
        {QStringLiteral("Ausgabe/Lohn/"), env.dataRoot() + QStringLiteral("Ausgabe/Lohn")},
        {QStringLiteral("   "), QString()},
        {QVariant(QMetaType(QMetaType::QString)), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        execSql(QStringLiteral("UPDATE APPSETTINGS SET DATEIPATH = ?"), {c.stored});
        env.db().FDSettingsQuery->refresh();
        EXPECT_EQ(documentsql::pdfFolder(), c.expected);
    }
    execSql(QStringLiteral("DELETE FROM APPSETTINGS"));
    env.db().FDSettingsQuery->refresh();
    EXPECT_EQ(documentsql::pdfFolder(), QString());
}
