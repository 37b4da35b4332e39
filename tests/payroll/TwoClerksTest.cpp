// Two clerks on one year database on a private Firebird server, each a program process of its own:
// no change is lost silently, a month exists once, numbers stay unique, and a clerk killed in the
// middle of a month creation leaves no half month behind.

#include "PayrollFixture.h"
#include "ServerSuite.h"

#include "core/MonthKeys.h"
#include "db/Change.h"
#include "db/DatabaseAddress.h"
#include "payroll/PayrollMonth.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlQuery>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <set>

using namespace lp;
using namespace lp::test;

namespace {

// One clerk process, stepped through its stdin.
class Clerk {
public:
    // Starts the child clerk program with the given environment; the arguments go to it unchanged.
    Clerk(const QProcessEnvironment& env, const QStringList& args) {
        m_p.setProcessEnvironment(env);
        m_p.start(QStringLiteral(LP_CLERK_CHILD), args);
    }
    // A clerk still running when its owner goes out of scope, for instance after a failed
    // assertion, is killed and given up to 10 s to end, so no process stays attached to the
    // server.
    ~Clerk() {
        if (m_p.state() != QProcess::NotRunning) {
            m_p.kill();
            m_p.waitForFinished(10000);
        }
    }
    // The next output line starting with prefix (its rest); empty after 60 s or when the process ended.
    QString expect(const QString& prefix) {
        // Lines are consumed in order, and those not matching are dropped for later calls, so
        // prefixes must be expected in the order the child prints them.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 60000) {
            while (m_p.canReadLine()) {
                // Every line read is kept, so a failure can show everything the clerk said.
                const QString line = QString::fromUtf8(m_p.readLine()).trimmed();
                m_lines << line;
                if (line.startsWith(prefix))
                    return line.mid(prefix.size()).trimmed();
            }
            // Stops only once the process has ended and nothing is left buffered, so final lines
            // written just before exit are still read.
            if (m_p.state() == QProcess::NotRunning && !m_p.canReadLine())
                break;
            // Waits at most 200 ms at a time, so the 60 s limit is checked regularly.
            m_p.waitForReadyRead(200);
        }
        // The failure report carries all lines read and the child's stderr.
        ADD_FAILURE() << "no \"" << prefix.toStdString() << "\"; got " << m_lines.join('|').toStdString()
                      << "\n"
                      << m_p.readAllStandardError().toStdString();
        return {};
    }
    void go() {
        // Each "go" line releases one wait for a line in the child.
        m_p.write("go\n");
        m_p.waitForBytesWritten(5000);
    }
    // True only if the clerk ends within 60 s with exit code 0.
    bool finish() { return m_p.waitForFinished(60000) && m_p.exitCode() == 0; }
    QProcess& process() { return m_p; }

private:
    QProcess m_p;
    QStringList m_lines;
};

// Text that does not parse gives Decimal::fromRaw(-1) instead of dereferencing an empty result, so
// the comparison fails rather than the test.
Decimal amountOf(const QString& text) {
    const auto d = Decimal::parse(text);
    return d ? *d : Decimal::fromRaw(-1);
}

} // namespace

class TwoClerks : public test::ServerSuite {
protected:
    // Puts the test database on the server (a folder of its own per test, before any client attached)
    // and attaches this process to it as the third user.
    void toServer(PayrollDb& p) {
        // Sets year, root and folder, which clerk() needs, so this must run before any clerk is
        // started.
        year = p.env.state().openYear;
        root = p.env.dataRoot();
        folder = server->dataDir() + QLatin1Char('/') +
                 QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Disconnects before the copy so the database file is not in use while copied.
        p.env.db().disconnect();
        ASSERT_TRUE(QDir().mkpath(folder + QLatin1Char('/') + year));
        ASSERT_TRUE(QFile::copy(root + QStringLiteral("MAROLIND.FDB"),
                                folder + QLatin1Char('/') + year + QStringLiteral("/MAROLIND.FDB")));
        useServer(p.env, folder);
        DatabaseServerAddress a;
        // An ASSERT here leaves only this helper, which is why callers check HasFatalFailure right
        // after.
        ASSERT_TRUE(databaseServer(&a, nullptr));
        p.env.db().connectionParams = serverYearParams(a, year);
        p.env.db().connect();
    }

    std::unique_ptr<Clerk> clerk(const QStringList& command) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        useServer(env, folder);
        // Offscreen lets the child run without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Arguments follow the child's usage: data root, program directory, year, then the
        // command.
        return std::make_unique<Clerk>(env,
                                       QStringList{root, QStringLiteral(LP_PROGRAM_DIR), year} + command);
    }

    QString year, root, folder;
};

TEST_F(TwoClerks, EditOfALineChangedMeanwhileIsRefusedAndShowsTheOtherValue) {
    PayrollDb p;
    const int a =
        p.addEmployment(p.addEmployee(QStringLiteral("Zwei Hände")), QStringLiteral("Monatslohn"), "4000");
    const int basis = p.addMonth(a, 4, "4000");
    p.addLine(basis, 5, "0", "100");
    // The line just added by addLine has the highest id.
    const int line = scalarSql(QStringLiteral("SELECT MAX(ABZUG_ID) FROM ABZUG")).toInt();
    toServer(p);
    ASSERT_FALSE(HasFatalFailure());

    // The first clerk's change is committed before the second posts; or it is still open while the
    // second posts (the engine's own conflict).
    struct Case {
        const char* name;
        bool hold;
        const char *first, *second;
    };
    // Each case writes its own amounts, so the second case cannot pass on a value left by the
    // first.
    for (const Case& c :
         {Case{"committed before", false, "111", "222"}, Case{"still open", true, "333", "444"}}) {
        SCOPED_TRACE(c.name);
        const QString ids[] = {QString::number(a), QString::number(basis), QString::number(line)};
        QStringList firstArgs{QStringLiteral("edit"), ids[0], ids[1], ids[2], QString::fromLatin1(c.first)};
        if (c.hold)
            firstArgs << QStringLiteral("hold");
        auto first = clerk(firstArgs);
        auto second = clerk({QStringLiteral("edit"), ids[0], ids[1], ids[2], QString::fromLatin1(c.second)});
        const QString before = first->expect(QStringLiteral("read"));
        // Both clerks must read the same amount before either changes it.
        EXPECT_EQ(second->expect(QStringLiteral("read")), before);

        first->go();
        // With hold, the first clerk has posted but not committed; the second then writes, and the
        // 500 ms give its write time to block on the open transaction before the first commits.
        if (c.hold) {
            first->expect(QStringLiteral("posted"));
            second->go();
            // The second clerk's write waits for the first one's open transaction.
            QThread::msleep(500);
            first->go();
        }
        EXPECT_EQ(first->expect(QStringLiteral("outcome")), QStringLiteral("ok"));
        // Without hold, the second clerk only posts after the first has committed.
        if (!c.hold)
            second->go();
        // In both cases the second clerk is refused.
        EXPECT_EQ(second->expect(QStringLiteral("outcome")), kChangedByOtherUser);
        // After the message the second clerk sees the first one's value.
        EXPECT_EQ(amountOf(second->expect(QStringLiteral("shown"))), dec(c.first));
        EXPECT_TRUE(first->finish());
        EXPECT_TRUE(second->finish());
        // The database keeps the first clerk's amount.
        EXPECT_EQ(Decimal::fromVariant(
                      scalarSql(QStringLiteral("SELECT BETRAG FROM ABZUG WHERE ABZUG_ID = ?"), {line})),
                  dec(c.first));
    }
}

TEST_F(TwoClerks, SameMonthCreatedAtOnceExistsOnce) {
    PayrollDb p;
    const int m = p.addEmployee(QStringLiteral("Gleichzeitig"));
    p.addTemplate(m, 1, "5.3", "0");
    const int a = p.addEmployment(m, QStringLiteral("Monatslohn"), "5000");
    toServer(p);
    ASSERT_FALSE(HasFatalFailure());

    const QStringList args{QStringLiteral("month"), QString::number(a), QStringLiteral("5")};
    auto one = clerk(args);
    auto two = clerk(args);
    // Both clerks have read the employment's months before either creates May.
    one->expect(QStringLiteral("ready"));
    two->expect(QStringLiteral("ready"));
    one->go();
    two->go();
    // Read in the order the child prints: status, outcome, shows.
    const QString s1 = one->expect(QStringLiteral("status")), s2 = two->expect(QStringLiteral("status"));
    const QString o1 = one->expect(QStringLiteral("outcome")), o2 = two->expect(QStringLiteral("outcome"));
    const QString w1 = one->expect(QStringLiteral("shows")), w2 = two->expect(QStringLiteral("shows"));
    EXPECT_TRUE(one->finish());
    EXPECT_TRUE(two->finish());

    const QString created = QString::number(int(MonthCreation::Created)),
                  failed = QString::number(int(MonthCreation::MonthFailed));
    // One creation succeeds and the other fails, in either order.
    EXPECT_EQ(QSet<QString>({s1, s2}), QSet<QString>({created, failed}));
    // The message checked is the one from the clerk whose status was a failure.
    const QString loser = s1 == failed ? o1 : o2;
    EXPECT_EQ(loser, QStringLiteral("Die Lohnabrechnung für MAI wurde inzwischen von einem anderen Benutzer "
                                    "angelegt."));
    // Both end up on the one month.
    EXPECT_EQ(w1, QStringLiteral("1"));
    EXPECT_EQ(w2, QStringLiteral("1"));
    // One template gives one line, so exactly one month row and one line show that the loser added
    // nothing.
    EXPECT_EQ(
        scalarSql(QStringLiteral("SELECT COUNT(*) FROM BASIS WHERE ANSTELLUNGID = ? AND MONATSCODE = 5"), {a})
            .toInt(),
        1);
    // The winner's month has its lines once.
    EXPECT_EQ(
        scalarSql(QStringLiteral("SELECT COUNT(*) FROM ABZUG WHERE ANSTELLUNGID = ? AND MONATSCODE = 5"), {a})
            .toInt(),
        1);
}

TEST_F(TwoClerks, TransferNumbersDrawnAtOnceAreUnique) {
    PayrollDb p;
    toServer(p);
    ASSERT_FALSE(HasFatalFailure());
    constexpr int kEach = 40;
    auto one = clerk({QStringLiteral("numbers"), QString::number(kEach)});
    auto two = clerk({QStringLiteral("numbers"), QString::number(kEach)});
    std::set<int> seen;
    int drawn = 0;
    for (Clerk* c : {one.get(), two.get()}) {
        // Output is read only after the clerk exited, and must exit 0.
        ASSERT_TRUE(c->finish()) << c->process().readAllStandardError().toStdString();
        for (const QByteArray& line : c->process().readAllStandardOutput().split('\n'))
            if (line.startsWith("number ")) {
                // mid(7) skips the "number " prefix.
                seen.insert(line.mid(7).toInt());
                ++drawn;
            }
    }
    EXPECT_EQ(drawn, 2 * kEach);
    // With 80 numbers drawn, a set of 80 shows that no number came twice.
    EXPECT_EQ(int(seen.size()), drawn);
}

TEST_F(TwoClerks, KilledMonthCreationLeavesNoHalfMonth) {
    PayrollDb p;
    // Each trial uses its own employee and employment, so a killed trial cannot disturb the next
    // one's months.
    constexpr int kTrials = 6;
    std::vector<std::pair<int, int>> employments; // employment, employee
    for (int t = 0; t < kTrials; ++t) {
        const int m = p.addEmployee(QStringLiteral("Kill %1").arg(t));
        for (int article : {1, 2, 5})
            p.addTemplate(m, article, article == 5 ? "0" : "1.5", article == 5 ? "300" : "0");
        employments.push_back({p.addEmployment(m, QStringLiteral("Monatslohn"), "4100.35"), m});
    }
    toServer(p);
    ASSERT_FALSE(HasFatalFailure());

    int workRun = 0, killed = 0;
    QElapsedTimer budget;
    budget.start();
    // Trials stop early once 60 s are spent.
    for (int t = 0; t < kTrials && budget.elapsed() < 60000; ++t) {
        const auto [employment, employee] = employments[size_t(t)];
        auto c = clerk({QStringLiteral("months"), QString::number(employment)});
        // Waits until the child prints its first output.
        ASSERT_TRUE(c->process().waitForReadyRead(60000))
            << c->process().readAllStandardError().toStdString();
        QElapsedTimer clock;
        clock.start();
        // The first run shows how long the months take; later runs are cut inside that time.
        const int delay = workRun > 0 ? int(QRandomGenerator::global()->bounded(quint32(workRun))) : 60000;
        if (!c->process().waitForFinished(delay)) {
            c->process().kill();
            c->process().waitForFinished(10000);
            ++killed;
        } else if (workRun == 0) {
            ASSERT_EQ(c->process().exitCode(), 0) << c->process().readAllStandardError().toStdString();
            // At least 1, so bounded() gets a nonzero bound and later trials use the random delay.
            workRun = std::max(1, int(clock.elapsed()));
        }
        std::set<int> reported;
        for (const QByteArray& line : c->process().readAllStandardOutput().split('\n')) {
            // Lines "month EMPLOYMENT CODE" split into exactly three words; the third is the month
            // code.
            const QList<QByteArray> w = line.split(' ');
            if (w.size() == 3 && w[0] == "month")
                reported.insert(w[2].toInt());
        }
        // The server rolled the killed client's open transaction back: every month it holds has its
        // employment's state and either all its template lines or (the one in flight) none.
        const int templates =
            scalarSql(QStringLiteral("SELECT COUNT(*) FROM ABZUGVORLAGE WHERE MITARBEITERID = ?"), {employee})
                .toInt();
        int lineless = 0;
        for (const MonthKey& m : monthKeys()) {
            const QVariant basis = scalarSql(
                QStringLiteral("SELECT BASIS_ID FROM BASIS WHERE ANSTELLUNGID = ? AND MONATSCODE = ?"),
                {employment, m.code});
            const QVariant state = scalarSql(
                QStringLiteral("SELECT %1 FROM ANSTELLUNG WHERE ANSTELLUNG_ID = ?").arg(m.stateColumn),
                {employment});
            // A month's state column is set exactly when its month row exists.
            EXPECT_EQ(state.isNull() ? 0 : state.toInt(), basis.isNull() ? 0 : 1)
                << "trial " << t << " " << m.code;
            if (basis.isNull()) {
                // A month reported as created must still be there after the kill.
                EXPECT_FALSE(reported.count(m.code)) << "reported month lost: trial " << t << " " << m.code;
                continue;
            }
            const int lines =
                scalarSql(QStringLiteral("SELECT COUNT(*) FROM ABZUG WHERE BASISID = ?"), {basis}).toInt();
            // A lineless month that was never reported is the one in flight when killed; at most
            // one per trial is accepted.
            if (lines == 0 && !reported.count(m.code)) {
                ++lineless;
                continue;
            }
            // Every other month has all its employee's template lines.
            EXPECT_EQ(lines, templates) << "trial " << t << " month " << m.code;
        }
        EXPECT_LE(lineless, 1) << "trial " << t;
    }
    // At least one trial must have been killed, or the test never checked a kill.
    EXPECT_GT(killed, 0);
}
