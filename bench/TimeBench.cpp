// Time recording of an employment with 260 recorded days: opening (both record sets, the stored days
// laid over the calendar, month sums, balances) and saving one day (evaluate, store, month sums,
// balances). Reports the statements per operation.
#include "BenchSupport.h"
#include "TestEnv.h"
#include "core/Format.h"
#include "db/Sql.h"
#include "time/HourExpression.h"
#include "time/uZeitForm.h"

#include <QDate>
#include <memory>

using namespace lp;
using namespace lp::bench;

namespace {
// Builds one hourly-paid employment in 2024 with 260 stored weekdays, and leaves the employment
// query on it. main builds it once before the benchmarks and deletes it afterwards.
struct Fixture {
    test::TestEnv env;
    int employment = 0;
    Fixture() {
        // The open year must match the '2024' YAER of the employment and detail rows.
        env.state().openYear = QStringLiteral("2024");
        execSql("INSERT INTO MITARBEITER (MITNAME1, MITANSCHRIFT, MITEINTRITT, MITRENTNER, MITFREIGRENZE) "
                "VALUES ('Keller Anna', 'Frau', '2020-01-01', 'Nein', 0)");
        const int mit = scalarSql("SELECT MAX(MITARBEITER_ID) FROM MITARBEITER").toInt();
        // An hourly employment ("Stundenlohn") with LOHNEINHEIT 30, an 8-hour day and 25 holiday
        // days.
        execSql(
            "INSERT INTO ANSTELLUNG (MITARBEITERID, YAER, ANSTELLUNGDATUM, ABRECHNUNGSEINHEIT, LOHNEINHEIT, "
            "GRUNDLOHN, STUNDENTAG, FERIENANSPRUCH) VALUES (?, '2024', CURRENT_DATE, 'Stundenlohn', 30, 0, "
            "8, "
            "25)",
            {mit});
        employment = scalarSql("SELECT MAX(ANSTELLUNG_ID) FROM ANSTELLUNG").toInt();
        // Every weekday of the year up to 260 days; every tenth a holiday.
        Transaction t;
        // n counts recorded weekdays. 2024 has 262 of them, so the loop stops at 260, on Friday 27
        // December, before the year ends.
        int n = 0;
        for (QDate d(2024, 1, 1); d.year() == 2024 && n < 260; d = d.addDays(1)) {
            if (d.dayOfWeek() >= 6)
                continue;
            // n is incremented before the test, so days 10, 20 … 260 get FERIEN -1, which is 26
            // holidays. The rest get NULL.
            const bool holiday = ++n % 10 == 0;
            // Every day stores the expression '8+0.5' with 8.5 hours, of which 0.5 are extra.
            execSql(
                "INSERT INTO ANSTELLUNGDETAIL (ANSTELLUNGDETAILID, YAER, STATUS, DATUM, MONAT, ARBEITSZEIT, "
                "STUNDEN, EXTRASTUNDEN, FERIEN, BEMERKUNGEN) VALUES (?, '2024', 1, ?, ?, '8+0.5', 8.5, 0.5, "
                "?, 'Normaler Arbeitstag')",
                {employment, d, d.month(), holiday ? QVariant(-1) : QVariant()});
        }
        t.commit();
        // The employment query is reopened over all employments joined to their employee, and
        // positioned on the new one.
        Dataset* a = env.db().FDAnstellungQuery;
        a->setSql("SELECT * FROM ANSTELLUNG LEFT JOIN MITARBEITER ON ANSTELLUNG.MITARBEITERID = "
                  "MITARBEITER.MITARBEITER_ID ORDER BY ANSTELLUNG_ID");
        a->open();
        a->locate("ANSTELLUNG_ID", employment);
    }
};

// Set and deleted by the hooks passed to runBenchmarks, so fixture() may only be called while the
// benchmarks run.
Fixture* g_fixture = nullptr;
Fixture& fixture() {
    return *g_fixture;
}
} // namespace

// The form is built once, and each iteration reloads the year. The statements counter keeps the
// last load's round trips.
static void BM_OpenTimeRecording260Days(benchmark::State& state) {
    Fixture& f = fixture();
    TZeitForm form;
    long long statements = 0;
    for (auto _ : state) {
        const long long before = sqlRoundTrips();
        form.loadYear(2024);
        statements = sqlRoundTrips() - before;
    }
    state.counters["statements"] = double(statements);
    // Reports how many detail rows the employment has, 260 as built by the fixture.
    state.counters["days"] =
        double(scalarSql("SELECT COUNT(*) FROM ANSTELLUNGDETAIL WHERE ANSTELLUNGDETAILID = ?", {f.employment})
                   .toInt());
}
BENCHMARK(BM_OpenTimeRecording260Days)->Unit(benchmark::kMillisecond)->Iterations(30);

// The same with the window built first, as every "Zeiterfassung" does.
static void BM_OpenTimeRecordingWithWindow(benchmark::State& state) {
    fixture();
    for (auto _ : state) {
        // The window is built inside the loop, so its construction is part of every measured
        // iteration.
        auto form = std::make_unique<TZeitForm>();
        form->loadYear(2024);
        benchmark::DoNotOptimize(form->calendar()->recordCount());
    }
}
BENCHMARK(BM_OpenTimeRecordingWithWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

// Only the evaluation and saveDay are timed. Positioning, appending the row and deleting it
// afterwards run with timing paused.
static void BM_SaveOneDay(benchmark::State& state) {
    fixture();
    TZeitForm form;
    form.loadYear(2024);
    Dataset* detail = fixture().env.db().FDAnstellungDetailQuery;
    const QDate day(2024, 12, 28); // a Saturday, never recorded by the fixture
    long long statements = 0;
    for (auto _ : state) {
        state.PauseTiming();
        form.showMonth(12);
        // The calendar is located by its "Datum" column, using the date formatted by formatDate.
        form.calendar()->locate("Datum", formatDate(day));
        detail->append();
        detail->fieldByName("DATUM").setDate(day);
        // "4.25+3.75" evaluates to 8 hours. If Wert fails, hours falls back to 0.
        detail->fieldByName("ARBEITSZEIT").setString("4.25+3.75");
        detail->fieldByName("BEMERKUNGEN").setString("Normaler Arbeitstag");
        state.ResumeTiming();
        const long long before = sqlRoundTrips();
        TStundenberechnung e;
        const double hours = e.Wert(detail->fieldByName("ARBEITSZEIT").asString()) ? e.ResultAsFloat() : 0;
        // The hours are formatted and parsed back into a Decimal, and the parse result is
        // dereferenced without a check.
        form.saveDay(*Decimal::parse(TStundenberechnung::formatNumber(hours)));
        statements = sqlRoundTrips() - before;
        state.PauseTiming();
        // The saved day is deleted again, so every iteration appends the same unrecorded Saturday.
        form.DeleteBitBtnClick();
        state.ResumeTiming();
    }
    state.counters["statements"] = double(statements);
}
BENCHMARK(BM_SaveOneDay)->Unit(benchmark::kMillisecond)->Iterations(50);

int main(int argc, char** argv) {
    // The first hook builds the shared fixture before any benchmark, and the second deletes it
    // after the last one.
    return bench::runBenchmarks(
        argc, argv, [] { g_fixture = new Fixture; }, [] { delete g_fixture; });
}
