// Year-end documents for 200 employments with twelve printed months each: the whole run
// (certificates, employee statements, company statement, PDFs and CSVs) and the company statement
// alone. The months are printed through the payslip batch beforehand (not measured). Peak memory is
// the process's maximum resident size so far, in MB.
#include "../tests/documents/PayslipFixture.h"
#include "BenchSupport.h"
#include "PrintedYear.h"
#include "documents/DocumentOutput.h"
#include "documents/PayslipPrint.h"
#include "documents/StatementTable.h"
#include "documents/YearDocuments.h"
#include "payroll/ReportRecordSets.h"

#include <QTextStream>
#include <memory>

using namespace lp;
using namespace lp::bench;

namespace {

constexpr int kEmployments = 200;

// One database for both benchmarks: 200 employments, each month with an allowance, the social
// deductions, a pension deduction and one item after the net pay, all printed. Released before the
// application ends, which its modules need.
std::unique_ptr<test::PayslipDb> db;

test::PayslipDb* year() {
    if (db)
        return db.get();
    db = std::make_unique<test::PayslipDb>();
    for (int i = 0; i < kEmployments; ++i) {
        const int m = db->addEmployee(QStringLiteral("Mitarbeiter %1").arg(i + 1, 3, 10, QLatin1Char('0')));
        const int a = db->addEmployment(m, QStringLiteral("Monatslohn"), "5123.45");
        for (int month = 1; month <= 12; ++month) {
            const int b = db->addMonth(a, month, "5123.45");
            db->addLine(b, 6, "0", "200");
            db->addLine(b, 1, "5.3", "0");
            db->addLine(b, 2, "1.1", "0");
            db->addLine(b, 3, "1.2", "0");
            db->addLine(b, 4, "0", "-250");
            db->addLine(b, 16, "0", "-100");
        }
    }
    printWholeYear();
    return db.get();
}

} // namespace

static void BM_YearDocuments200x12(benchmark::State& state) {
    year();
    const double before = peakRssMb();
    const auto start = Clock::now();
    for (auto _ : state) {
        QString output;
        QTextStream out(&output);
        if (printYearDocuments(out) != 0) {
            state.SkipWithError(output.left(500).toStdString().c_str());
            return;
        }
    }
    state.counters["s_per_run"] = msSince(start) / 1000.0 / double(state.iterations());
    state.counters["files"] = 2.0 * (2 * kEmployments + 1);
    state.counters["peak_rss_MB"] = peakRssMb();
    state.counters["peak_rss_before_MB"] = before;
}
BENCHMARK(BM_YearDocuments200x12)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The company statement over 2400 printed months: table, PDF.
static void BM_CompanyStatement(benchmark::State& state) {
    year();
    const auto start = Clock::now();
    for (auto _ : state) {
        fillCompanyStatement(QStringLiteral("2026"));
        QString error;
        if (writeDocumentPdf(QStringLiteral("LohnStatistik2.fr3"),
                             companyStatementPdfName(QStringLiteral("2026")), &error)
                .isEmpty()) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
    }
    state.counters["ms_per_statement"] = msSince(start) / double(state.iterations());
}
BENCHMARK(BM_CompanyStatement)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

int main(int argc, char** argv) {
    return bench::runBenchmarks(
        argc, argv, [] {}, [] { db.reset(); });
}
