// Payslips: rendering one to PDF, printing one with snapshot and totals, and the batch of a month
// for 200 employments (recomputation, snapshot, totals and PDF each). Peak memory is the process's
// maximum resident size so far, in MB.
#include "../tests/documents/PayslipFixture.h"
#include "BenchSupport.h"
#include "documents/PayslipPrint.h"
#include "documents/PrintModule.h"
#include "payroll/PayrollMonth.h"
#include "payroll/ReportRecordSets.h"

#include <QDir>
#include <QTextStream>

using namespace lp;
using namespace lp::bench;

namespace {

struct BenchDb : test::PayslipDb {
    // An employee with a March month: allowance, AHV, NBUV, and a deduction after net.
    std::pair<int, int> addPayroll(int i) {
        const int m = addEmployee(QStringLiteral("Mitarbeiter %1").arg(i, 3, 10, QLatin1Char('0')));
        const int a = addEmployment(m, QStringLiteral("Monatslohn"), "5123.45");
        const int b = addMonth(a, 3, "5123.45");
        addLine(b, 6, "0", "200");
        addLine(b, 1, "5.3", "0");
        addLine(b, 3, "1.2", "0");
        addLine(b, 16, "0", "-100");
        return {a, b};
    }
};

} // namespace

// Preparing the payslip template and writing the PDF, with the record sets already filled.
static void BM_RenderPayslipPdf(benchmark::State& state) {
    BenchDb t;
    const auto [a, b] = t.addPayroll(1);
    PayrollMonth(a, 3).recompute();
    t.select(a, b);
    PayslipRequest rq;
    if (!printPayslip(rq).pdfWritten) {
        state.SkipWithError("payslip not printed");
        return;
    }
    report::Report* rep = PrtModule()->frxReport2;
    const QString out = t.env.dataRoot() + QStringLiteral("bench.pdf");
    const auto start = Clock::now();
    for (auto _ : state) {
        rep->prepare();
        QString error;
        if (!rep->exportPdf(out, &error)) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
    }
    state.counters["ms_per_payslip"] = msSince(start) / double(state.iterations());
    state.counters["peak_rss_MB"] = peakRssMb();
}
BENCHMARK(BM_RenderPayslipPdf)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

// The whole print of one payslip without preview: sections, snapshot, totals and the PDF.
static void BM_PrintPayslip(benchmark::State& state) {
    BenchDb t;
    const auto [a, b] = t.addPayroll(1);
    PayrollMonth(a, 3).recompute();
    t.select(a, b);
    PayslipRequest rq;
    const auto start = Clock::now();
    for (auto _ : state) {
        if (!printPayslip(rq).pdfWritten) {
            state.SkipWithError("payslip not printed");
            return;
        }
    }
    state.counters["ms_per_payslip"] = msSince(start) / double(state.iterations());
    state.counters["peak_rss_MB"] = peakRssMb();
}
BENCHMARK(BM_PrintPayslip)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

// The batch of one month for 200 employments, as the command line runs it.
static void BM_BatchPayslips200(benchmark::State& state) {
    constexpr int kEmployments = 200;
    BenchDb t;
    for (int i = 0; i < kEmployments; ++i)
        t.addPayroll(i + 1);
    const auto start = Clock::now();
    for (auto _ : state) {
        QString output;
        QTextStream out(&output);
        if (printPayslipsBatch(3, out) != 0) {
            state.SkipWithError(output.toStdString().c_str());
            return;
        }
    }
    state.counters["payslips"] = kEmployments;
    state.counters["ms_per_payslip"] = msSince(start) / double(state.iterations() * kEmployments);
    state.counters["peak_rss_MB"] = peakRssMb();
}
BENCHMARK(BM_BatchPayslips200)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv);
}
