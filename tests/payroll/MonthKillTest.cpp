// Killing the month creation at random moments: every month it reported is stored with all its
// template lines, every stored month's lines carry the computed amounts and bases (only the month in
// flight at a kill may be left without any line), and the employments' month states match the months.

#include "PayrollFixture.h"

#include "core/MonthKeys.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace lp;
using namespace lp::test;

namespace {

constexpr int kTrials = 16;
constexpr int kPerTrial = 2; // each trial creates the months of its own employments

struct Template {
    int article;
    const char* prozent;
    const char* betrag;
};
// Percentage deductions on both bases and allowances that raise the AHV base: the computation
// changes nearly every copied amount and both bases of the month.
const Template kTemplates[] = {{1, "5.3", "0"}, {2, "1.1", "0"},  {3, "1.2", "0"}, {5, "0", "300"},
                               {7, "0", "200"}, {13, "0", "450"}, {16, "4.5", "0"}};

struct Employment {
    int id;
    int employee;
};

std::multiset<int> templateArticles(int employee) {
    std::multiset<int> out;
    QSqlQuery q =
        execSql(QStringLiteral("SELECT LOHNARTIKELID FROM ABZUGVORLAGE WHERE MITARBEITERID = ?"), {employee});
    while (q.next())
        out.insert(q.value(0).toInt());
    return out;
}

std::multiset<int> lineArticles(int basisId) {
    std::multiset<int> out;
    QSqlQuery q = execSql(QStringLiteral("SELECT LOHNARTIKELID FROM ABZUG WHERE BASISID = ?"), {basisId});
    while (q.next())
        out.insert(q.value(0).toInt());
    return out;
}

QString amount(const QVariant& v) {
    return v.isNull() ? QStringLiteral("null") : Decimal::fromVariant(v).toString();
}

// The stored bases and line amounts of a month, as text for a readable failure.
QString storedAmounts(int basisId) {
    QSqlQuery b =
        execSql(QStringLiteral("SELECT AHVBASIS, UVGBASIS FROM BASIS WHERE BASIS_ID = ?"), {basisId});
    QString out;
    if (b.next())
        out = QStringLiteral("AHV %1 UVG %2;").arg(amount(b.value(0)), amount(b.value(1)));
    QSqlQuery l =
        execSql(QStringLiteral("SELECT LOHNARTIKELID, BETRAG FROM ABZUG WHERE BASISID = ? ORDER BY ABZUG_ID"),
                {basisId});
    while (l.next())
        out += QStringLiteral(" %1: %2").arg(l.value(0).toString(), amount(l.value(1)));
    return out;
}

// Whether a fresh computation of the month, as selecting it in the payroll window runs it, leaves
// every stored amount as it is; the stored amounts otherwise (and the computed ones in *computed).
bool storedAsComputed(TDBModule* db, int employment, int basisId, QString* stored, QString* computed) {
    *stored = storedAmounts(basisId);
    Q_UNUSED(db);
    const int code =
        scalarSql(QStringLiteral("SELECT MONATSCODE FROM BASIS WHERE BASIS_ID = ?"), {basisId}).toInt();
    if (!PayrollMonth(employment, code).recompute())
        return false;
    *computed = storedAmounts(basisId);
    return *stored == *computed;
}

QProcessEnvironment childEnvironment(const QString& locks) {
    // A killed run can leave the engine's shared lock tables locked; each run gets its own.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QDir().mkpath(locks);
    env.insert(QStringLiteral("FIREBIRD_LOCK"), locks);
    env.insert(QStringLiteral("FIREBIRD_TMP"), locks);
    return env;
}

} // namespace

TEST(MonthKill, ReportedMonthsStayAndEveryMonthHasItsComputedLinesOrNone) {
    PayrollDb p;
    const QString year = p.env.state().openYear;
    std::vector<std::vector<Employment>> groups(kTrials);
    for (int t = 0; t < kTrials; ++t)
        for (int i = 0; i < kPerTrial; ++i) {
            // A pensioner with an exemption among them: the bases are cut and clamped as well.
            const bool pensioner = i == 0;
            const int m = p.addEmployee(
                QStringLiteral("Kill %1-%2").arg(t).arg(i),
                i == 1 ? QStringLiteral("Frau") : QStringLiteral("Herr"), QDate(2000, 1, 1),
                pensioner ? QStringLiteral("Ja") : QStringLiteral("Nein"), pensioner ? "1400" : "0");
            for (const Template& v : kTemplates)
                p.addTemplate(m, v.article, v.prozent, v.betrag);
            const QByteArray lohn = QByteArray::number(3800 + 650 * i + 35 * t) + ".35";
            groups[size_t(t)].push_back(
                {p.addEmployment(m, QStringLiteral("Monatslohn"), lohn.constData()), m});
        }
    TDBModule* db = &p.env.db();
    db->disconnect();

    int trials = 0, killed = 0, cutMidway = 0, workRun = 0, linelessMonths = 0;
    QElapsedTimer budget;
    budget.start();
    for (; trials < kTrials && budget.elapsed() < 60000; ++trials) {
        const std::vector<Employment>& group = groups[size_t(trials)];
        QStringList args = {p.env.dataRoot(), p.env.programDir(), year};
        for (const Employment& e : group)
            args << QString::number(e.id);
        QProcess child;
        child.setProcessEnvironment(
            childEnvironment(p.env.dataRoot() + QStringLiteral("fblock-%1").arg(trials)));
        child.start(QStringLiteral(LP_MONTH_CHILD), args);
        ASSERT_TRUE(child.waitForStarted(10000));
        // Starting the child takes a varying time; the clock runs from its first created month on.
        ASSERT_TRUE(child.waitForReadyRead(60000)) << child.readAllStandardError().toStdString();
        QElapsedTimer clock;
        clock.start();
        // The first run shows how long creating the months lasts; later runs are cut inside it.
        const int delay = workRun > 0 ? int(QRandomGenerator::global()->bounded(quint32(workRun))) : 60000;
        const bool finished = child.waitForFinished(delay);
        if (!finished) {
            child.kill();
            child.waitForFinished(10000);
            ++killed;
        } else {
            ASSERT_EQ(child.exitStatus(), QProcess::NormalExit);
            ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
            if (workRun == 0)
                workRun = std::max(1, int(clock.elapsed()));
        }
        std::set<std::pair<int, int>> reported;
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> w = line.split(' ');
            if (w.size() == 3 && w[0] == "month")
                reported.insert({w[1].toInt(), w[2].toInt()});
        }
        if (!finished && !reported.empty() && reported.size() < group.size() * 12)
            ++cutMidway;
        if (finished) {
            EXPECT_EQ(reported.size(), group.size() * 12) << "trial " << trials;
        }

        db->connect();
        int lineless = 0;
        for (const Employment& e : group) {
            const std::multiset<int> templates = templateArticles(e.employee);
            std::map<int, int> months; // MONATSCODE -> BASIS_ID
            QSqlQuery q = execSql(
                QStringLiteral("SELECT MONATSCODE, BASIS_ID FROM BASIS WHERE ANSTELLUNGID = ?"), {e.id});
            while (q.next())
                months[q.value(0).toInt()] = q.value(1).toInt();
            for (const MonthKey& m : monthKeys()) {
                const auto stored = months.find(m.code);
                // The employment's state column is set exactly for the stored months.
                const QVariant state = scalarSql(
                    QStringLiteral("SELECT %1 FROM ANSTELLUNG WHERE ANSTELLUNG_ID = ?").arg(m.stateColumn),
                    {e.id});
                EXPECT_EQ(state.isNull() ? 0 : state.toInt(), stored == months.end() ? 0 : 1)
                    << "trial " << trials << " employment " << e.id << " month " << m.code;
                if (stored == months.end()) {
                    EXPECT_FALSE(reported.count({e.id, m.code}))
                        << "reported month lost: trial " << trials << " employment " << e.id << " month "
                        << m.code;
                    continue;
                }
                const std::multiset<int> lines = lineArticles(stored->second);
                if (lines.empty() && !reported.count({e.id, m.code})) {
                    ++lineless; // the month in flight: its row was stored, its lines not yet
                    continue;
                }
                EXPECT_EQ(lines, templates)
                    << "trial " << trials << " employment " << e.id << " month " << m.code;
                QString before, after;
                EXPECT_TRUE(storedAsComputed(db, e.id, stored->second, &before, &after))
                    << "lines stored without their computed amounts: trial " << trials << " employment "
                    << e.id << " month " << m.code << "\n stored:   " << before.toStdString()
                    << "\n computed: " << after.toStdString();
            }
        }
        EXPECT_LE(lineless, finished ? 0 : 1) << "trial " << trials;
        linelessMonths += lineless;
        db->disconnect();
    }
    EXPECT_GE(trials, 4);
    EXPECT_GT(cutMidway, 0) << "no kill landed inside a run";
    std::printf(
        "[          ] %d trials, %d killed, %d cut inside a run, %d months left without lines, run %d ms\n",
        trials, killed, cutMidway, linelessMonths, workRun);
    db->connect();

    // The amounts the computation writes differ from the copied template values, so a copy that is
    // not computed cannot pass for a computed one.
    const int first = groups[0][1].id;
    const int january =
        scalarSql(QStringLiteral("SELECT BASIS_ID FROM BASIS WHERE ANSTELLUNGID = ? AND MONATSCODE = 1"),
                  {first})
            .toInt();
    EXPECT_NE(p.basis(january, QStringLiteral("AHVBASIS")),
              Decimal::fromVariant(scalarSql(
                  QStringLiteral("SELECT LOHNEINHEIT FROM ANSTELLUNG WHERE ANSTELLUNG_ID = ?"), {first})));
    EXPECT_LT(p.line(january, 1), Decimal());
}
