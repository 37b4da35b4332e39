// Creating and computing a whole year of monthly payrolls, and recomputing one month, on the
// embedded database. Counters: time per month and statements sent per operation.

#include "TestEnv.h"
#include "core/MonthKeys.h"
#include "db/Sql.h"
#include "payroll/PayrollComputation.h"
#include "payroll/uMonatAuswahlForm.h"

#include <QApplication>
#include <QDate>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

using namespace lp;

namespace {
constexpr int kEmployments = 200;
const int kArticles[8] = {1, 2, 3, 5, 7, 13, 16, 21};

struct YearDb {
    std::unique_ptr<test::TestEnv> env = std::make_unique<test::TestEnv>();
    std::vector<int> employments;

    YearDb() {
        env->state().openYear = QString::number(QDate::currentDate().year());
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

void BM_CreateAndComputeYear(benchmark::State& state) {
    YearDb y;
    TDBModule* db = &y.env->db();
    for (auto _ : state) {
        const long long trips0 = sqlRoundTrips();
        const auto t0 = std::chrono::steady_clock::now();
        int months = 0;
        for (int id : y.employments) {
            PayrollComputation::openEmployment(db, id);
            PayrollComputation::openEmploymentMonths(db, id);
            for (const MonthKey& m : monthKeys())
                if (createPayrollMonth(m) == MonthCreation::Created)
                    ++months;
        }
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        state.counters["months"] = months;
        state.counters["ms_per_month"] = ms / months;
        state.counters["statements_per_month"] = double(sqlRoundTrips() - trips0) / months;
    }
}
BENCHMARK(BM_CreateAndComputeYear)->Iterations(1)->Unit(benchmark::kSecond);

void BM_RecomputeMonth(benchmark::State& state) {
    YearDb y;
    TDBModule* db = &y.env->db();
    const int id = y.employments[kEmployments / 2];
    PayrollComputation::openEmployment(db, id);
    PayrollComputation::openEmploymentMonths(db, id);
    for (const MonthKey& m : monthKeys())
        createPayrollMonth(m);
    db->FDLohnBasisQuery->first();
    PayrollComputation::openMonthSets(db);
    PayrollComputation c(db);
    long long trips = 0, runs = 0;
    for (auto _ : state) {
        const long long t0 = sqlRoundTrips();
        c.calc();
        trips += sqlRoundTrips() - t0;
        ++runs;
    }
    state.counters["statements_per_computation"] = double(trips) / double(runs);

    // After a change of the monthly wage every line and both bases are written again.
    long long changedTrips = 0;
    for (int i = 0; i < 5; ++i) {
        Dataset* b = db->FDLohnBasisQuery;
        {
            Transaction t;
            b->edit();
            b->fieldByName(QStringLiteral("MONATSLOHN")).setDecimal(Decimal(5000 + i * 100));
            b->post();
            t.commit();
        }
        const long long t0 = sqlRoundTrips();
        c.calc();
        changedTrips += sqlRoundTrips() - t0;
    }
    state.counters["statements_after_wage_change"] = double(changedTrips) / 5;
}
BENCHMARK(BM_RecomputeMonth)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
