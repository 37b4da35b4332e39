// Creating a fresh year database with every seeded row, and opening an existing one.
#include "BenchSupport.h"
#include "TestEnv.h"
#include "db/DatabaseSetup.h"

using namespace lp;
using namespace lp::bench;

static void BM_CreateSeededDatabase(benchmark::State& state) {
    for (auto _ : state) {
        test::TestEnv env;
        // DoNotOptimize keeps the row count from being optimised away, so the timing covers
        // creating the seeded database and reading one table.
        benchmark::DoNotOptimize(env.db().FDLohnArtikelQuery->recordCount());
        // Closing the connection is left out of the timing.
        state.PauseTiming();
        env.db().disconnect();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateSeededDatabase)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_OpenExistingDatabase(benchmark::State& state) {
    test::TestEnv env;
    env.db().disconnect();
    for (auto _ : state) {
        // Each round opens the existing file again through a new TDatenbank over the same module.
        // It was disconnected before the loop and after every round.
        TDatenbank d(&env.db());
        d.FirebirdAbfragen();
        d.bringUp();
        state.PauseTiming();
        env.db().disconnect();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenExistingDatabase)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv);
}
