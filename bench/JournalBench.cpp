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
    // The employer's rates before the months are computed, so every contribution column is filled.
    const auto rates = [](int, int i) {
        if (i == 0)
            execSql(
                QStringLiteral("UPDATE APPSETTINGS SET AGFAKSATZ = 1.2, AGBUSATZ = 0.4, AGKTGSATZ = 0.5"));
    };
    db = printedYear(
        kEmployments,
        {{1, "5.3", "0"}, {2, "1.1", "0"}, {3, "1.2", "0"}, {4, "0", "250"}, {16, "8", "0"}, {18, "0", "80"}},
        [](int i) { return i % 10 == 0 ? "15000" : "5123.45"; }, rates);
    return db.get();
}

} // namespace

static void BM_JournalAndPostings200x12(benchmark::State& state) {
    year();
    if (!timeDocumentCommand(state, [](QTextStream& out) { return printJournal(out, 0, true); }))
        return;
    state.counters["postings"] = double(makePostings(0, {}).postings.size());
}
BENCHMARK(BM_JournalAndPostings200x12)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char** argv) {
    return bench::runBenchmarks(
        argc, argv, [] {}, [] { db.reset(); });
}
