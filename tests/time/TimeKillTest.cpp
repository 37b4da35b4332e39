// Killing time recording at random moments while it records and deletes days: every change it
// reported is stored, at most the one in flight is missing, and the balances always match the days.

#include "TimeFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <map>

using namespace lp;
using namespace lp::test;

namespace {

std::map<QDate, bool> storedDays(int employment) {
    std::map<QDate, bool> out;
    QSqlQuery q = execSql(QStringLiteral("SELECT DATUM FROM ANSTELLUNGDETAIL WHERE ANSTELLUNGDETAILID = ?"),
                          {employment});
    while (q.next())
        out[q.value(0).toDate()] = true;
    return out;
}

} // namespace

TEST(TimeKill, ReportedDaysStayAndBalancesMatchTheDays) {
    TimeDb t;
    std::map<QDate, bool> expected; // the stored days as the child's reports leave them
    t.env.db().disconnect();

    int trials = 0, cutMidway = 0, lastRun = 0;
    QElapsedTimer budget;
    budget.start();
    for (; trials < 8 && budget.elapsed() < 60000; ++trials) {
        QProcess child;
        // A killed run can leave the engine's shared lock tables locked; each run gets its own.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString locks = t.env.dataRoot() + QStringLiteral("fblock-%1").arg(trials);
        QDir().mkpath(locks);
        env.insert(QStringLiteral("FIREBIRD_LOCK"), locks);
        env.insert(QStringLiteral("FIREBIRD_TMP"), locks);
        child.setProcessEnvironment(env);
        child.start(QStringLiteral(LP_TIME_CHILD), {t.env.dataRoot(), t.env.programDir(),
                                                    QString::number(t.employment), QStringLiteral("2024")});
        ASSERT_TRUE(child.waitForStarted(10000));
        // The first run shows how long a run lasts; later runs are cut somewhere inside it.
        const int delay = lastRun > 0 ? int(QRandomGenerator::global()->bounded(quint32(lastRun))) : 60000;
        QElapsedTimer clock;
        clock.start();
        const bool finished = child.waitForFinished(delay);
        if (!finished) {
            child.kill();
            child.waitForFinished(10000);
        } else {
            ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
            lastRun = int(clock.elapsed());
        }
        int reported = 0;
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> w = line.split(' ');
            if (w.size() != 2)
                continue;
            const QDate d = QDate::fromString(QString::fromLatin1(w[1]), Qt::ISODate);
            if (w[0] == "set")
                expected[d] = true;
            else
                expected.erase(d);
            ++reported;
        }
        if (!finished && reported > 0)
            ++cutMidway;

        t.env.db().connect();
        const std::map<QDate, bool> now = storedDays(t.employment);
        // Only the change in flight at the kill may be stored without its report, or a reported day
        // be gone (a delete in flight in the second pass).
        int differing = 0;
        for (const auto& [d, _] : now)
            differing += expected.count(d) ? 0 : 1;
        for (const auto& [d, _] : expected)
            differing += now.count(d) ? 0 : 1;
        EXPECT_LE(differing, 1) << "trial " << trials;
        // The balances are written with the day: they always match the stored days.
        EXPECT_EQ(t.employmentValue("FERIENHABEN"),
                  Decimal::fromVariant(scalarSql(
                      QStringLiteral("SELECT COALESCE(SUM(FERIEN), 0) + 25 + 2.5 FROM ANSTELLUNGDETAIL "
                                     "WHERE ANSTELLUNGDETAILID = ?"),
                      {t.employment})))
            << "trial " << trials;
        expected = now;
        t.env.db().disconnect();
    }
    EXPECT_GE(trials, 4);
    EXPECT_GT(cutMidway, 0) << "no kill landed inside a run";
    t.env.db().connect();
}
