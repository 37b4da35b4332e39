#pragma once
// The year benches start from a year whose twelve months are printed: the payslip batch prints them
// beforehand (not measured).

#include "../tests/documents/PayslipFixture.h"
#include "BenchSupport.h"
#include "documents/PayslipPrint.h"

#include <QString>
#include <QTextStream>
#include <functional>
#include <memory>
#include <vector>

namespace lp::bench {

inline void printWholeYear() {
    for (int month = 1; month <= 12; ++month) {
        QString output;
        QTextStream out(&output);
        if (printPayslipsBatch(month, out) != 0)
            qFatal("payslips not printed: %s", qPrintable(output));
    }
}

// Runs a document command once per iteration and reports seconds per run, real and CPU; a run that
// fails stops the benchmark with its output. False when it stopped.
inline bool timeDocumentCommand(benchmark::State& state, const std::function<int(QTextStream&)>& command) {
    const auto start = Clock::now();
    const double cpu = cpuMs();
    for (auto _ : state) {
        QString output;
        QTextStream out(&output);
        if (command(out) != 0) {
            state.SkipWithError(output.left(500).toStdString().c_str());
            return false;
        }
    }
    state.counters["s_per_run"] = msSince(start) / 1000.0 / double(state.iterations());
    state.counters["cpu_s_per_run"] = (cpuMs() - cpu) / 1000.0 / double(state.iterations());
    return true;
}

// One line of every month: article, rate and amount as the payroll window takes them.
struct MonthLine {
    int article;
    const char* rate;
    const char* amount;
};

// A year of `employments` monthly-paid employees ("Mitarbeiter 001" …) whose twelve months carry the
// same lines, all printed. wageOf(i) is employee i's wage; each(employeeId, i) may set more of them.
inline std::unique_ptr<test::PayslipDb> printedYear(int employments, const std::vector<MonthLine>& lines,
                                                    const std::function<const char*(int)>& wageOf,
                                                    const std::function<void(int, int)>& each = {}) {
    auto db = std::make_unique<test::PayslipDb>();
    for (int i = 0; i < employments; ++i) {
        const int m = db->addEmployee(QStringLiteral("Mitarbeiter %1").arg(i + 1, 3, 10, QLatin1Char('0')));
        if (each)
            each(m, i);
        const char* wage = wageOf(i);
        const int a = db->addEmployment(m, QStringLiteral("Monatslohn"), wage);
        for (int month = 1; month <= 12; ++month) {
            const int b = db->addMonth(a, month, wage);
            for (const MonthLine& l : lines)
                db->addLine(b, l.article, l.rate, l.amount);
        }
    }
    printWholeYear();
    return db;
}

} // namespace lp::bench
