/*
 * Checks applyChange, which runs a change as one transaction. It commits everything or nothing and
 * folds nested changes into the outer one. On failure it shows the given message and rereads the
 * listed datasets, and the reason goes masked to the log. Each test or table row builds its own
 * test::TestEnv for database, dialogs and log.
 */
#include "db/Change.h"
#include "TestEnv.h"
#include "db/Sql.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace lp;

namespace {
int employees() {
    return scalarSql(QStringLiteral("SELECT COUNT(*) FROM MITARBEITER")).toInt();
}

void insertEmployee(const QString& name) {
    execSql(QStringLiteral("INSERT INTO MITARBEITER (MITNAME1) VALUES (?)"), {name});
}

// Throws the DbError that the change bracket treats as a failed change.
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
    // The nested rows show that an inner applyChange or changeOrThrow does not commit on its own.
    // Once anything inside fails, the outer change rolls back all of it, including writes made
    // after the inner call, and even when the caller catches the inner exception.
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
             insertEmployee("C");
         },
         false, 0},
        {"inner failure caught by the caller still fails the outer commit",
         [] {
             insertEmployee("A");
             try {
                 changeOrThrow({}, [] { fail(); });
             } catch (const DbError&) {
             }
         },
         false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh environment per row, so the expected counts all start from no employees.
        test::TestEnv env;
        EXPECT_EQ(applyChange(QStringLiteral("Fehler, Daten werden rückgängig gemacht!"), {}, c.change),
                  c.stored);
        EXPECT_EQ(employees(), c.rows);
        EXPECT_FALSE(Transaction::active());
        // The connection works normally afterwards.
        EXPECT_TRUE(applyChange(QString(), {}, [] { insertEmployee("after"); }));
        EXPECT_EQ(employees(), c.rows + 1);
    }
}

TEST(ChangeBracket, FailureShowsMessageAndRereadsTheSets) {
    test::TestEnv env;
    Dataset* q = env.db().ensureEmployees();
    q->append();
    q->fieldByName("MITNAME1").setValue("Kept");
    // A successful change shows no message; the text is only used on failure.
    ASSERT_TRUE(postChange(q, QStringLiteral("never shown")));
    EXPECT_TRUE(env.dialogs().messages.empty());

    q->edit();
    q->fieldByName("MITNAME1").setValue("Lost");
    // The pending edit is posted inside the change, then the failure rolls it back. The dataset
    // passed in the list is reread, so it shows the stored value again.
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
        // The reason carries a quoted password. The log must keep the reason with the password
        // masked, and the dialog shows only the caller's message.
        throw DbError("login with PASSWORD 'Hidden-4711' refused: lock conflict on table LOHNARTIKEL");
    }));
    QFile log(env.dataRoot() + QStringLiteral("lohnprogramm.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Fehler in der Verarbeitung Lohnartikel!")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("lock conflict on table LOHNARTIKEL"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Hidden-4711")));
    EXPECT_EQ(env.dialogs().texts(), QStringList{"Fehler in der Verarbeitung Lohnartikel!"});
}
