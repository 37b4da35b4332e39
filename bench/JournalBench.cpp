// The payroll journal of the year and its postings for 200 employments with twelve printed months
// each (goal: both together within 2 s): journal as PDF and CSV, postings as CSV. The months are
// printed through the payslip batch beforehand (not measured).
#include "../tests/documents/PayslipFixture.h"
#include "BenchSupport.h"
#include "PrintedYear.h"
#include "documents/PayrollJournal.h"
#include "documents/Postings.h"

#include <QTextStream>
#include <memory>

using namespace lp;
using namespace lp::bench;

namespace {

constexpr int kEmployments = 200;

// Every employee with social deductions, BVG, an expense and withholding tax, so that the journal
// has its columns and the postings their pairs. Released before the application ends.
std::unique_ptr<test::PayslipDb> db;

test::PayslipDb* year() {
    if (db)
        return db.get();
    db = std::make_unique<test::PayslipDb>();
    execSql(QStringLiteral("UPDATE APPSETTINGS SET AGFAKSATZ = 1.2, AGBUSATZ = 0.4, AGKTGSATZ = 0.5"));
    for (int i = 0; i < kEmployments; ++i) {
        const int m = db->addEmployee(QStringLiteral("Mitarbeiter %1").arg(i + 1, 3, 10, QLatin1Char('0')));
        const char* wage = i % 10 == 0 ? "15000" : "5123.45";
        const int a = db->addEmployment(m, QStringLiteral("Monatslohn"), wage);
        for (int month = 1; month <= 12; ++month) {
            const int b = db->addMonth(a, month, wage);
            db->addLine(b, 1, "5.3", "0");
            db->addLine(b, 2, "1.1", "0");
            db->addLine(b, 3, "1.2", "0");
            db->addLine(b, 4, "0", "250");
            db->addLine(b, 16, "8", "0");
            db->addLine(b, 18, "0", "80");
        }
    }
    printWholeYear();
    return db.get();
}

} // namespace

static void BM_JournalAndPostings200x12(benchmark::State& state) {
    year();
    const auto start = Clock::now();
    const double cpu = cpuMs();
    for (auto _ : state) {
        QString output;
        QTextStream out(&output);
        if (printJournal(out, 0, true) != 0) {
            state.SkipWithError(output.left(500).toStdString().c_str());
            return;
        }
    }
    state.counters["s_per_run"] = msSince(start) / 1000.0 / double(state.iterations());
    state.counters["cpu_s_per_run"] = (cpuMs() - cpu) / 1000.0 / double(state.iterations());
    state.counters["postings"] = double(makePostings(0, {}).postings.size());
}
BENCHMARK(BM_JournalAndPostings200x12)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char** argv) {
    return bench::runBenchmarks(
        argc, argv, [] {}, [] { db.reset(); });
}
