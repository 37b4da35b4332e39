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
    db = printedYear(
        kEmployments, {{1, "5.3", "0"}, {2, "1.1", "0"}, {3, "1.2", "0"}, {16, "8", "0"}},
        [](int i) { return i % 10 == 0 ? "15000" : "5123.45"; },
        [](int m, int i) {
            execSql(QStringLiteral("UPDATE MITARBEITER SET MITAHVNR = ? WHERE MITARBEITER_ID = ?"),
                    {ahvNumber(i), m});
        });
    return db.get();
}

} // namespace

static void BM_Declarations200x12(benchmark::State& state) {
    year();
    if (!timeDocumentCommand(state, [](QTextStream& out) { return printDeclarations(out); }))
        return;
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
