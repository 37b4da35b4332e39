/*
 * Tests two properties of the document queries: how the stored PDF folder is normalised, and that
 * per-employment questions stay cheap. The first rewrites the settings row and refreshes the
 * cached settings query before each lookup. The second fills many employments and measures rows
 * read through the engine's own counters.
 */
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
        // The lookup reads the cached settings query, so without this refresh it would still see
        // the previous path.
        env.db().FDSettingsQuery->refresh();
        EXPECT_EQ(documentsql::pdfFolder(), c.expected);
    }
    // With no settings row at all, the lookup still gives an empty folder.
    execSql(QStringLiteral("DELETE FROM APPSETTINGS"));
    env.db().FDSettingsQuery->refresh();
    EXPECT_EQ(documentsql::pdfFolder(), QString());
}

namespace {
// Rows the engine has read on this connection so far (from its own monitoring tables).
long long rowsRead() {
    // Sums sequential and indexed reads for the current attachment only, so reads on other
    // connections are not counted.
    return scalarSql(
               QStringLiteral("SELECT R.MON$RECORD_SEQ_READS + R.MON$RECORD_IDX_READS FROM MON$ATTACHMENTS A "
                              "JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = A.MON$STAT_ID "
                              "WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION"))
        .toLongLong();
}
} // namespace

// The year documents ask per employment; each question reads that employment's rows, not the year's.
TEST(DocumentQueries, PerEmploymentQuestionsReadOnlyThatEmploymentsRows) {
    test::TestEnv env;
    // 200 employments times 12 months times 7 rows gives 16800 detail rows, of which one
    // employment owns 84.
    constexpr int kEmployments = 200, kRowsPerMonth = 7;
    Transaction t;
    for (int a = 1; a <= kEmployments; ++a)
        for (int month = 1; month <= 12; ++month) {
            // The returned BASIS_ID links the month's detail rows to their base row.
            const QVariant basis =
                execWrite(
                    QStringLiteral(
                        "INSERT INTO BASIS (ANSTELLUNGID, MONATSCODE) VALUES (?, ?) RETURNING BASIS_ID"),
                    {a, month}, 1)
                    .value(0);
            for (int r = 0; r < kRowsPerMonth; ++r)
                execWrite(QStringLiteral(
                              "INSERT INTO BASISDETAIL (BASISID, ANSTELLUNGID, MONATSCODE, LOHNARTIKELID, "
                              "PRINTSORT, BETRAG) VALUES (?, ?, ?, ?, '1', 10)"),
                          {basis, a, month, r + 1});
        }
    t.commit();
    // own is 84 and year is 16800.
    const long long own = 12 * kRowsPerMonth, year = own * kEmployments;
    const struct {
        const char* what;
        std::function<size_t()> ask;
    } questions[] = {
        {"snapshot rows", [] { return documentsql::employmentSnapshotRows(7).size(); }},
        {"certificate lines", [] { return documentsql::certificateLines(7).size(); }},
        {"article totals", [] { return documentsql::articleTotals(7).size(); }},
        {"month bases", [] { return documentsql::employmentMonthBases(7).size(); }},
    };
    for (const auto& q : questions) {
        SCOPED_TRACE(q.what);
        const long long r0 = rowsRead();
        // Reading the counter costs rows itself. r1 minus r0 is that cost, and it is taken off r2
        // minus r1. For example, r0=100, r1=105 and r2=300 give 195 minus 5, which is 190.
        const long long r1 = rowsRead(); // what asking for the figure costs itself
        // Each question must find rows, so an empty answer cannot pass as cheap.
        EXPECT_GT(q.ask(), 0u);
        const long long r2 = rowsRead();
        const long long read = (r2 - r1) - (r1 - r0);
        // The limit is three times one employment's rows, 252. This leaves slack, yet any read of
        // the whole year's rows fails.
        EXPECT_LE(read, 3 * own) << "read " << read << " rows of " << year;
    }
}
