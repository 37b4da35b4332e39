// The whole-file check a year file passes before it replaces another (every page, record and index
// through the engine's validation), on a year database of about 20 MB.
#include "BenchSupport.h"
#include "TestEnv.h"
#include "db/DatabaseFile.h"
#include "db/Sql.h"

#include <QFileInfo>

using namespace lp;
using namespace lp::bench;

static void BM_WholeFileCheckOf20MbYear(benchmark::State& state) {
    test::TestEnv env;
    // Employees with addresses and notes until the file holds about 20 MB.
    const QString path = env.dataRoot() + QStringLiteral("MAROLIND.FDB");
    for (int batch = 0; QFileInfo(path).size() < 20 * 1000 * 1000 && batch < 400; ++batch) {
        Transaction t;
        for (int i = 0; i < 500; ++i)
            execSql(QStringLiteral("INSERT INTO MITARBEITER (MITNAME1, MITSTRASSE, MITORT) VALUES (?, ?, ?)"),
                    {QStringLiteral("Person %1-%2").arg(batch).arg(i),
                     QStringLiteral("Bahnhofstrasse %1 ").arg(i).repeated(3),
                     QStringLiteral("Zürich %1").arg(batch)});
        t.commit();
    }
    env.db().disconnect();
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
    for (auto _ : state) {
        QString why;
        const bool whole = isWholeProgramDatabase(path, &why);
        if (!whole)
            state.SkipWithError(why.toUtf8().constData());
    }
}
BENCHMARK(BM_WholeFileCheckOf20MbYear)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv);
}
