// Creating and computing a whole year of monthly payrolls, recomputing one month and recomputing
// every open month of the year, on the embedded database. Counters: time per month (mean over the
// run, median of the single months, processor time), statements sent and statements the engine had
// to prepare per operation. The creation of the year and the opening of a year ("Los geht's") also
// with the year database on a database server over the loopback network (a private server of the
// bench's own, its folder in TMPDIR like the embedded data roots).
//
// BM_RawEngineMonths runs bench/raw-engine-months.sh, the same months sent by the engine's own isql,
// right after the program's year, and reports the program's time per month against it; the server
// run reports its time against the embedded one of the same run. The embedded year database keeps
// its synchronous writes, as a real one does and as the script's has.

#include "BenchSupport.h"
#include "FirebirdServer.h"
#include "TestEnv.h"
#include "app/YearSession.h"
#include "core/MonthKeys.h"
#include "db/Change.h"
#include "db/Config.h"
#include "db/DatabaseSetup.h"
#include "db/ScriptRunner.h"
#include "db/Sql.h"
#include "payroll/MonthSets.h"
#include "payroll/PayrollMonth.h"
#include "payroll/uMonatAuswahlForm.h"

#include <QCoreApplication>
#include <QDate>
#include <QProcess>
#include <QRegularExpression>
#include <cstdio>
#include <memory>

using namespace lp;
using namespace lp::bench;

namespace {
constexpr int kEmployments = 200;
const int kArticles[8] = {1, 2, 3, 5, 7, 13, 16, 21};

// The time per month of the runs so far in this process, for the ratios between them.
struct RunFigures {
    double embeddedMs = 0;
};
RunFigures& runFigures() {
    static RunFigures f;
    return f;
}

// The bench's own database server, started at its first use; null when it cannot start.
test::FirebirdServer* benchServer() {
    static test::FirebirdServer server;
    static const bool started = server.start();
    if (!started)
        std::fprintf(stderr, "no database server: %s\n", qPrintable(server.error()));
    return started ? &server : nullptr;
}

// A data root whose settings name the bench's server.
void useServer(test::TestEnv& env, const test::FirebirdServer& server) {
    env.config().setValue(QStringLiteral("DatabaseServer"),
                          QStringLiteral("127.0.0.1/%1").arg(server.port()));
    env.config().setValue(QStringLiteral("DatabaseServerPath"), server.dataDir());
    env.config().setValue(QStringLiteral("DbPassword"), server.password());
}

struct YearDb {
    std::unique_ptr<test::TestEnv> env;
    std::vector<int> employments;
    bool ok = true;

    // onServer: the year's database made on the bench's server by "Los geht's".
    explicit YearDb(bool onServer = false) : env(std::make_unique<test::TestEnv>(!onServer)) {
        env->state().openYear = QString::number(QDate::currentDate().year());
        if (onServer) {
            test::FirebirdServer* server = benchServer();
            ok = server != nullptr;
            if (!ok)
                return;
            useServer(*env, *server);
            const YearSession session(env->dataRoot());
            ok = session.attach(env->state().openYear).ok;
            if (!ok)
                return;
        } else {
            // Only the first database of the process comes from the creation path with synchronous
            // writes; the later ones are copies without them.
            TDatenbank d(&env->db());
            env->db().disconnect();
            ScriptRunner::setForcedWrites(d.databasePath(), QStringLiteral("SYSDBA"),
                                          setting(QStringLiteral("DbPassword")), true);
            d.bringUp();
        }
        Transaction t;
        for (int i = 0; i < kEmployments; ++i) {
            execSql(
                QStringLiteral(
                    "INSERT INTO MITARBEITER (MITNAME1, MITANSCHRIFT, MITEINTRITT) VALUES (?, 'Herr', ?)"),
                {QStringLiteral("Mitarbeiter %1").arg(i), QDate(2000, 1, 1)});
            const int m = scalarSql(QStringLiteral("SELECT MAX(MITARBEITER_ID) FROM MITARBEITER")).toInt();
            for (int a : kArticles)
                execSql(QStringLiteral(
                            "INSERT INTO ABZUGVORLAGE (MITARBEITERID, LOHNARTIKELID, LOHNART, ART, PROZENT, "
                            "BETRAG, AHVPFLICHT, UVGPFLICHT, PRINTSORT) SELECT ?, LOHNARTIKEL_ID, LOHNART, "
                            "ART, CASE WHEN PROZENT > 0 THEN PROZENT ELSE 0 END, "
                            "CASE WHEN PROZENT > 0 THEN 0 ELSE 120 END, AHVPFLICHT, UVGPFLICHT, SORT "
                            "FROM LOHNARTIKEL WHERE LOHNARTIKEL_ID = ?"),
                        {m, a});
            execSql(QStringLiteral(
                        "INSERT INTO ANSTELLUNG (MITARBEITERID, YAER, ABRECHNUNGSEINHEIT, LOHNEINHEIT, "
                        "GRUNDLOHN, FERIENANSPRUCH) VALUES (?, ?, 'Monatslohn', ?, 0, 20)"),
                    {m, env->state().openYear, QStringLiteral("%1.35").arg(4000 + i * 7)});
            employments.push_back(
                scalarSql(QStringLiteral("SELECT MAX(ANSTELLUNG_ID) FROM ANSTELLUNG")).toInt());
        }
        t.commit();
    }
};

// Statements and preparations per counted unit, from a starting point.
struct StatementCount {
    long long trips = sqlRoundTrips();
    long long prepared = sqlPreparations();
    void report(benchmark::State& state, const char* unit, double n) const {
        state.counters[std::string("statements_per_") + unit] = double(sqlRoundTrips() - trips) / n;
        state.counters[std::string("prepared_per_") + unit] = double(sqlPreparations() - prepared) / n;
    }
};

// One measured run over months: wall and processor time from its start, the single months' times and
// the statements sent, reported per month.
struct MonthRun {
    const StatementCount count;
    const double cpu0 = cpuMs();
    const Clock::time_point t0 = Clock::now();
    std::vector<double> monthMs;
    void report(benchmark::State& state, double months) const {
        state.counters["months"] = months;
        state.counters["ms_per_month"] = msSince(t0) / months;
        state.counters["median_ms_per_month"] = median(monthMs);
        state.counters["cpu_ms_per_month"] = (cpuMs() - cpu0) / months;
        count.report(state, "month", months);
    }
};

// Creates every month of every employment through the operation the month choice of the payroll
// window runs (the window then re-reads what it shows).
int createYear(YearDb& y, std::vector<double>* monthMs = nullptr) {
    int months = 0;
    for (int id : y.employments) {
        for (const MonthKey& m : monthKeys()) {
            const auto t0 = Clock::now();
            if (PayrollMonth::create(id, m).status == MonthCreation::Created)
                ++months;
            if (monthMs)
                monthMs->push_back(msSince(t0));
        }
    }
    return months;
}

void BM_CreateAndComputeYear(benchmark::State& state) {
    YearDb y;
    for (auto _ : state) {
        MonthRun run;
        const int months = createYear(y, &run.monthMs);
        run.report(state, months);
        runFigures().embeddedMs = state.counters["ms_per_month"];
    }
}
BENCHMARK(BM_CreateAndComputeYear)->Iterations(1)->Unit(benchmark::kSecond);

// The same months sent by the engine's own isql (bench/raw-engine-months.sh on a database of the
// program's creation path in TMPDIR); program_to_script: the embedded run's time per month against it.
void BM_RawEngineMonths(benchmark::State& state) {
    const QString script = QStringLiteral(LP_SOURCE_DIR "/bench/raw-engine-months.sh");
    const QString buildDir = QCoreApplication::applicationDirPath() + QStringLiteral("/..");
    for (auto _ : state) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("bash"), {script, buildDir});
        p.waitForFinished(-1);
        const QString out = QString::fromLocal8Bit(p.readAll());
        const QRegularExpressionMatch m =
            QRegularExpression(
                QStringLiteral("raw engine: ([0-9.]+) ms per month wall, ([0-9.]+) ms processor"))
                .match(out);
        if (p.exitCode() != 0 || !m.hasMatch()) {
            std::fprintf(stderr, "%s\n", qPrintable(out));
            state.SkipWithError("the script failed");
            return;
        }
        const double ms = m.captured(1).toDouble();
        state.counters["script_ms_per_month"] = ms;
        state.counters["script_cpu_ms_per_month"] = m.captured(2).toDouble();
        if (runFigures().embeddedMs > 0)
            state.counters["program_to_script"] = runFigures().embeddedMs / ms;
    }
}
BENCHMARK(BM_RawEngineMonths)->Iterations(1)->Unit(benchmark::kSecond);

// The same over the loopback network, the year's database on the server.
void BM_CreateAndComputeYearOnServer(benchmark::State& state) {
    YearDb y(true);
    if (!y.ok) {
        state.SkipWithError("no year database on the server");
        return;
    }
    for (auto _ : state) {
        MonthRun run;
        const int months = createYear(y, &run.monthMs);
        run.report(state, months);
        if (runFigures().embeddedMs > 0)
            state.counters["server_to_embedded"] = state.counters["ms_per_month"] / runFigures().embeddedMs;
    }
}
BENCHMARK(BM_CreateAndComputeYearOnServer)->Iterations(1)->Unit(benchmark::kSecond);

// "Los geht's" on a year that exists, as the window runs it (session, attach, upgrade check, every
// table opened), and the connection closed again. Embedded: the working file without a saved copy
// to bring in; on the server: the year's database there.
void openYears(benchmark::State& state, bool onServer) {
    YearDb y(onServer);
    if (!y.ok) {
        state.SkipWithError("no year database");
        return;
    }
    const QString year = y.env->state().openYear;
    const YearSession session(y.env->dataRoot());
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (!session.open(year, QString()).ok || !session.attach(year).ok) {
            state.SkipWithError("year not opened");
            return;
        }
        ms.push_back(msSince(t0));
        state.PauseTiming();
        session.close(year);
        state.ResumeTiming();
    }
    state.counters["median_ms_per_open"] = median(ms);
}
void BM_OpenYear(benchmark::State& state) {
    openYears(state, false);
}
void BM_OpenYearOnServer(benchmark::State& state) {
    openYears(state, true);
}
BENCHMARK(BM_OpenYear)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenYearOnServer)->Iterations(20)->Unit(benchmark::kMillisecond);

// Every open month of the year selected and computed again, as choosing it in the payroll window
// (lines and hours re-read, full computation); the amounts are already right, so nothing changes.
void BM_RecomputeOpenMonths(benchmark::State& state) {
    YearDb y;
    createYear(y);
    TDBModule* db = &y.env->db();
    Dataset* basis = db->FDLohnBasisQuery;
    for (auto _ : state) {
        MonthRun run;
        for (int id : y.employments) {
            moveToEmployment(db, id);
            db->openEmploymentMonths(id);
            for (basis->first(); !basis->eof(); basis->next()) {
                if (basis->fieldByName(QStringLiteral("STATUS")).asString().trimmed() != QLatin1String("1"))
                    continue;
                const auto m0 = Clock::now();
                if (!PayrollMonth(id, basis->fieldByName(QStringLiteral("MONATSCODE")).asInt()).recompute()) {
                    state.SkipWithError("month not computed");
                    return;
                }
                run.monthMs.push_back(msSince(m0));
            }
        }
        run.report(state, double(run.monthMs.size()));
    }
}
BENCHMARK(BM_RecomputeOpenMonths)->Iterations(1)->Unit(benchmark::kSecond);

void BM_RecomputeMonth(benchmark::State& state) {
    YearDb y;
    const int id = y.employments[kEmployments / 2];
    for (const MonthKey& m : monthKeys())
        PayrollMonth::create(id, m);
    PayrollMonth c(id, 1);
    long long trips = 0, runs = 0;
    for (auto _ : state) {
        const long long t0 = sqlRoundTrips();
        c.recompute();
        trips += sqlRoundTrips() - t0;
        ++runs;
    }
    state.counters["statements_per_computation"] = double(trips) / double(runs);

    // After a change of the monthly wage every line and both bases are written again.
    long long changedTrips = 0;
    for (int i = 0; i < 5; ++i) {
        execSql(QStringLiteral("UPDATE BASIS SET MONATSLOHN = ? WHERE ANSTELLUNGID = ? AND MONATSCODE = 1"),
                {Decimal(5000 + i * 100).toVariant(), id});
        const long long t0 = sqlRoundTrips();
        c.recompute();
        changedTrips += sqlRoundTrips() - t0;
    }
    state.counters["statements_after_wage_change"] = double(changedTrips) / 5;
}
BENCHMARK(BM_RecomputeMonth)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv);
}
