// The year's declarations for 200 employments with twelve printed months each: AHV salary
// declaration, UVG salary totals and withholding-tax list, each as PDF and CSV, with their checks.
// The months are printed through the payslip batch beforehand (not measured).
#include "../tests/documents/PayslipFixture.h"
#include "BenchSupport.h"
#include "PrintedYear.h"
#include "documents/Declarations.h"
#include "documents/PayslipPrint.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <memory>

using namespace lp;
using namespace lp::bench;

namespace {

constexpr int kEmployments = 200;

// Every tenth employee earns above the ALV/UVG ceiling, every employee pays withholding tax, so all
// three lists are full. Released before the application ends, which its modules need.
std::unique_ptr<test::PayslipDb> db;

// A valid number of its own for each employee: 756, nine digits, the EAN-13 check digit.
QString ahvNumber(int i) {
    const QString d = QStringLiteral("756%1").arg(100000000 + i, 9, 10, QLatin1Char('0'));
    int sum = 0;
    for (int k = 0; k < 12; ++k)
        sum += d[k].digitValue() * (k % 2 == 0 ? 1 : 3);
    const QString all = d + QString::number((10 - sum % 10) % 10);
    return all.left(3) + '.' + all.mid(3, 4) + '.' + all.mid(7, 4) + '.' + all.mid(11);
}

test::PayslipDb* year() {
    if (db)
        return db.get();
    db = std::make_unique<test::PayslipDb>();
    for (int i = 0; i < kEmployments; ++i) {
        const int m = db->addEmployee(QStringLiteral("Mitarbeiter %1").arg(i + 1, 3, 10, QLatin1Char('0')));
        execSql(QStringLiteral("UPDATE MITARBEITER SET MITAHVNR = ? WHERE MITARBEITER_ID = ?"),
                {ahvNumber(i), m});
        const char* wage = i % 10 == 0 ? "15000" : "5123.45";
        const int a = db->addEmployment(m, QStringLiteral("Monatslohn"), wage);
        for (int month = 1; month <= 12; ++month) {
            const int b = db->addMonth(a, month, wage);
            db->addLine(b, 1, "5.3", "0");
            db->addLine(b, 2, "1.1", "0");
            db->addLine(b, 3, "1.2", "0");
            db->addLine(b, 16, "8", "0");
        }
    }
    printWholeYear();
    return db.get();
}

} // namespace

static void BM_Declarations200x12(benchmark::State& state) {
    year();
    const auto start = Clock::now();
    const double cpu = cpuMs();
    for (auto _ : state) {
        QString output;
        QTextStream out(&output);
        if (printDeclarations(out) != 0) {
            state.SkipWithError(output.left(500).toStdString().c_str());
            return;
        }
    }
    state.counters["s_per_run"] = msSince(start) / 1000.0 / double(state.iterations());
    state.counters["cpu_s_per_run"] = (cpuMs() - cpu) / 1000.0 / double(state.iterations());
    state.counters["files"] = 6;
    if (qEnvironmentVariableIsSet("LP_KEEP_PDF")) // for looking at a list of many pages
        for (const char* f : {"AHV_Lohnbescheinigung_", "UVG_Lohnsummen_", "Quellensteuer_"}) {
            const QString name = QString::fromLatin1(f) + db->env.state().openYear + QStringLiteral(".pdf");
            QFile::copy(QDir(db->pdfDir()).filePath(name), qEnvironmentVariable("LP_KEEP_PDF") + '/' + name);
        }
}
BENCHMARK(BM_Declarations200x12)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char** argv) {
    return bench::runBenchmarks(
        argc, argv, [] {}, [] { db.reset(); });
}
