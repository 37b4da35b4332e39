#include "db/Sql.h"
#include "TestEnv.h"
#include "db/Dataset.h"

#include <gtest/gtest.h>

using namespace lp;

namespace {
const QString kInsert =
    QStringLiteral("INSERT INTO MITARBEITER (MITNAME1, MITNAME2) VALUES (?, ?) RETURNING MITARBEITER_ID");

int insertEmployee(const QString& name, const QVariant& second) {
    const QVariantList back = execWrite(kInsert, {name, second}, 1);
    return back.isEmpty() ? -1 : back[0].toInt();
}

QVariant secondName(const QString& name) {
    return scalarSql(QStringLiteral("SELECT MITNAME2 FROM MITARBEITER WHERE MITNAME1 = ?"), {name});
}
} // namespace

// A writing statement is prepared once per transaction and runs again with fresh values (nulls
// included); the next transaction prepares it anew instead of using a form tied to the ended one.
TEST(Statements, WritesArePreparedOncePerTransaction) {
    test::TestEnv env;
    QList<int> ids;
    for (int round = 0; round < 2; ++round) {
        const long long before = sqlPreparations();
        Transaction t;
        ids << insertEmployee(QStringLiteral("A%1").arg(round), QVariant());
        ids << insertEmployee(QStringLiteral("B%1").arg(round), QStringLiteral("zweiter"));
        ids << insertEmployee(QStringLiteral("C%1").arg(round), QVariant());
        t.commit();
        EXPECT_EQ(sqlPreparations() - before, 1) << round;
    }
    ids << insertEmployee(QStringLiteral("D"), QStringLiteral("ohne Transaktion"));
    for (int i = 1; i < ids.size(); ++i)
        EXPECT_GT(ids[i], ids[i - 1]);
    for (const char* n : {"A0", "C0", "A1", "C1"})
        EXPECT_TRUE(secondName(QLatin1String(n)).isNull()) << n;
    EXPECT_EQ(secondName("B1").toString(), "zweiter");
    EXPECT_EQ(secondName("D").toString(), "ohne Transaktion");
}

// After a failed write and the rollback, the same texts work again and nothing of the rolled back
// transaction remains.
TEST(Statements, FailedWriteAndRollbackLeaveUsableStatements) {
    test::TestEnv env;
    const QString rename = QStringLiteral("UPDATE MITARBEITER SET MITNAME2 = ? WHERE MITNAME1 = ?");
    const QString month =
        QStringLiteral("INSERT INTO BASIS (ANSTELLUNGID, MONATSCODE, MONAT) VALUES (?, ?, 'JANUAR')");
    insertEmployee(QStringLiteral("A"), QStringLiteral("alt"));
    execWrite(month, {1, 1});
    {
        Transaction t;
        execWrite(rename, {QStringLiteral("neu"), QStringLiteral("A")});
        EXPECT_THROW(execWrite(month, {1, 1}), DbError); // one month per employment
    }
    EXPECT_EQ(secondName("A").toString(), "alt");
    Transaction t;
    execWrite(rename, {QStringLiteral("neuer"), QStringLiteral("A")});
    execWrite(month, {1, 2});
    t.commit();
    EXPECT_EQ(secondName("A").toString(), "neuer");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM BASIS").toInt(), 2);
}

// A record set remembers the columns of its statement, but not across a change of the table.
TEST(Statements, RecordSetSeesColumnsAddedToItsTable) {
    test::TestEnv env;
    insertEmployee(QStringLiteral("A"), QVariant());
    Dataset d(QStringLiteral("probe"));
    d.setSql(QStringLiteral("SELECT * FROM ORTTBL WHERE PLZ = '8001'"));
    d.open();
    ASSERT_FALSE(d.hasField(QStringLiteral("KANTON")));
    execSql(QStringLiteral("ALTER TABLE ORTTBL ADD KANTON VARCHAR(2)"));
    d.close();
    d.open();
    EXPECT_TRUE(d.hasField(QStringLiteral("KANTON")));
    EXPECT_EQ(d.fieldByName(QStringLiteral("ORTSCHAFT")).asString(), "Zürich");
}

// Opened for a parent created in the running change, a record set takes its columns from an earlier
// read of the same statement and sends nothing; rows posted through it are stored. A statement not
// read before is read as usual, rows and all.
TEST(Statements, RecordSetOpenedWithoutRowsKnowsItsColumnsAndStoresWhatIsPosted) {
    test::TestEnv env;
    execWrite(QStringLiteral("INSERT INTO STUNDEN (BASISID, STUNDEN) VALUES (1, 3)"), {});
    Dataset hours(QStringLiteral("probe"));
    hours.setSql(QStringLiteral("SELECT * FROM STUNDEN WHERE BASISID = ? ORDER BY STUNDEN_ID"));
    hours.setParams({1});
    hours.openWithoutRows(); // not read before: read
    EXPECT_EQ(hours.recordCount(), 1);

    hours.setParams({2});
    const long long trips = sqlRoundTrips();
    hours.openWithoutRows();
    EXPECT_EQ(sqlRoundTrips(), trips);
    EXPECT_TRUE(hours.isActive());
    EXPECT_EQ(hours.recordCount(), 0);
    ASSERT_TRUE(hours.hasField(QStringLiteral("STUNDEN")));
    hours.append();
    hours.fieldByName(QStringLiteral("BASISID")).setInt(2);
    hours.fieldByName(QStringLiteral("STUNDEN")).setDecimal(Decimal(8));
    hours.post();
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT STUNDEN FROM STUNDEN WHERE BASISID = 2")).toInt(), 8);
    hours.refresh();
    EXPECT_EQ(hours.recordCount(), 1);
}
