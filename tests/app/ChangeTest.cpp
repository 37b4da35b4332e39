/*
 * Tests that applyChange runs a change as one transaction, through a table of outer changes and
 * then single scenarios. Each table case gets a fresh TestEnv, runs the change, checks its result
 * and the committed row count, and checks that no transaction stays open. The scenarios then check
 * what a failure leaves behind: the message shown, datasets re-read to their stored state, and a
 * masked reason in the log. The last test shows that a row changed or removed by another user is
 * never overwritten by the clerk's edit or delete.
 */
#include "TestEnv.h"
#include "app/WindowChange.h"
#include "db/Sql.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace lp;

namespace {
// Runs on the default connection after applyChange has returned, so the count shows only what the
// outer change kept.
int employees() {
    return scalarSql(QStringLiteral("SELECT COUNT(*) FROM MITARBEITER")).toInt();
}

void insertEmployee(const QString& name) {
    execSql(QStringLiteral("INSERT INTO MITARBEITER (MITNAME1) VALUES (?)"), {name});
}

// Stands for any database failure inside a change; applyChange is expected to catch the DbError
// and return false.
[[noreturn]] void fail() {
    throw DbError("injected");
}
} // namespace

// Each case runs one outer change; the table says what the user must find afterwards.
TEST(ChangeBracket, CommitsWholeOrNothing) {
    struct Case {
        const char* name;
        std::function<void()> change;
        bool stored; // applyChange's result
        int rows;    // employees committed
    };
    const std::vector<Case> cases = {
        {"plain change commits", [] { insertEmployee("A"); }, true, 1},
        {"failure rolls back earlier writes",
         [] {
             insertEmployee("A");
             fail();
         },
         false, 0},
        {"inner change joins the outer one",
         [] {
             insertEmployee("A");
             // An empty message and no datasets make this nested call join the outer transaction,
             // so A, B and C commit together: 3 rows.
             applyChange(QString(), {}, [] { insertEmployee("B"); });
             insertEmployee("C");
         },
         true, 3},
        {"inner failure rolls back the outer change, later writes included",
         [] {
             insertEmployee("A");
             applyChange(QString(), {}, [] {
                 insertEmployee("B");
                 fail();
             });
             // C is written after the inner call returns false, yet the outer rollback removes it
             // along with A and B, leaving 0 rows.
             insertEmployee("C");
         },
         false, 0},
        {"inner failure caught by the caller still fails the outer commit",
         [] {
             insertEmployee("A");
             try {
                 // Swallowing the rethrown DbError does not help: the outer applyChange still
                 // returns false and commits nothing.
                 changeOrThrow({}, [] { fail(); });
             } catch (const DbError&) {
             }
         },
         false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestEnv env;
        EXPECT_EQ(applyChange(QStringLiteral("Fehler, Daten werden rückgängig gemacht!"), {}, c.change),
                  c.stored);
        EXPECT_EQ(employees(), c.rows);
        // Neither outcome may leave a transaction open, or the next change would join it.
        EXPECT_FALSE(Transaction::active());
        // The connection works normally afterwards.
        EXPECT_TRUE(applyChange(QString(), {}, [] { insertEmployee("after"); }));
        // The follow-up insert proves the connection is still usable: rows + 1, for example 4
        // after the nested case.
        EXPECT_EQ(employees(), c.rows + 1);
    }
}

TEST(ChangeBracket, FailureShowsMessageAndRereadsTheSets) {
    test::TestEnv env;
    Dataset* q = env.db().ensureEmployees();
    q->append();
    q->fieldByName("MITNAME1").setValue("Kept");
    ASSERT_TRUE(postChange(q, QStringLiteral("never shown")));
    // A successful post shows no dialog, so its message text never appears.
    EXPECT_TRUE(env.dialogs().messages.empty());

    q->edit();
    q->fieldByName("MITNAME1").setValue("Lost");
    // The post writes "Lost" and then the change fails; the rollback and the re-read of q bring
    // back "Kept" in both the set and the table.
    EXPECT_FALSE(applyChange(
        QStringLiteral("Fehler in der Verarbeitung Mitarbeiter, Daten werden rückgängig gemacht!"), {q}, [q] {
            q->post();
            fail();
        }));
    EXPECT_EQ(env.dialogs().texts(),
              QStringList{"Fehler in der Verarbeitung Mitarbeiter, Daten werden rückgängig gemacht!"});
    EXPECT_EQ(q->fieldByName("MITNAME1").asString(), "Kept");
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT MITNAME1 FROM MITARBEITER")).toString(), "Kept");
}

TEST(ChangeBracket, FailureReasonGoesMaskedToTheLog) {
    test::TestEnv env;
    EXPECT_FALSE(applyChange(QStringLiteral("Fehler in der Verarbeitung Lohnartikel!"), {}, [] {
        throw DbError("login with PASSWORD 'Hidden-4711' refused: lock conflict on table LOHNARTIKEL");
    }));
    QFile log(env.dataRoot() + QStringLiteral("lohnprogramm.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Fehler in der Verarbeitung Lohnartikel!")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("lock conflict on table LOHNARTIKEL"))) << text.toStdString();
    // The log keeps the engine's reason but masks the password text.
    EXPECT_FALSE(text.contains(QStringLiteral("Hidden-4711")));
    EXPECT_EQ(env.dialogs().texts(), QStringList{"Fehler in der Verarbeitung Lohnartikel!"});
}

// Another user is a second attachment to the same database; each case changes or removes the row
// behind the set's back, then the clerk edits or deletes what the set still shows.
TEST(ChangeBracket, RowChangedOrRemovedByAnotherUserIsNeverOverwritten) {
    struct Case {
        const char* name;
        const char* other; // the other user's committed statement
        bool remove;       // the clerk deletes instead of editing
        int rows;          // employees afterwards
        const char* shown; // what the re-read set shows
    };
    const Case cases[] = {
        {"edit of a changed row", "UPDATE MITARBEITER SET MITNAME2 = 'Anderer'", false, 1, "Anderer"},
        {"edit of a removed row", "DELETE FROM MITARBEITER", false, 0, nullptr},
        {"delete of a changed row", "UPDATE MITARBEITER SET MITNAME2 = 'Anderer'", true, 1, "Anderer"},
        {"delete of a removed row", "DELETE FROM MITARBEITER", true, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestEnv env;
        Dataset* q = env.db().ensureEmployees();
        q->append();
        q->fieldByName("MITNAME1").setValue("Muster");
        q->fieldByName("MITNAME2").setValue("Erst");
        ASSERT_TRUE(postChange(q, kChangeFailed));
        // The clerk's own changes through the set never count as another user's.
        q->edit();
        q->fieldByName("MITNAME2").setValue("Eigen");
        ASSERT_TRUE(postChange(q, kChangeFailed));

        const QString other = QStringLiteral("other");
        // A second attachment commits its statement and closes before the clerk acts, so the
        // change is already stored.
        openConnection(other, env.db().connectionParams);
        execSql(QString::fromLatin1(c.other), {}, other);
        closeConnection(other);

        if (c.remove) {
            EXPECT_FALSE(applyChange(kChangeFailed, {q}, [q] { q->remove(); }));
        } else {
            q->edit();
            q->fieldByName("MITNAME1").setValue("Clerk");
            EXPECT_FALSE(postChange(q, kChangeFailed));
        }
        // Each case shows exactly one dialog, kChangedByOtherUser, instead of the kChangeFailed
        // text.
        EXPECT_EQ(env.dialogs().texts(), QStringList{kChangedByOtherUser});
        EXPECT_EQ(employees(), c.rows);
        // The set is re-read after the refusal, so its count matches the table.
        EXPECT_EQ(q->recordCount(), c.rows);
        if (c.shown) {
            EXPECT_EQ(q->fieldByName("MITNAME2").asString(), QString::fromLatin1(c.shown));
            // MITNAME1 is still "Muster": the clerk's "Clerk" never reached the table.
            EXPECT_EQ(scalarSql(QStringLiteral("SELECT MITNAME1 FROM MITARBEITER")).toString(), "Muster");
        }
    }
}
