// Withholding tax by tariff: importing a canton's file of 100,000 rows, and a year of 200 monthly
// employments created and computed with and without half of them on a tariff (argument 1 / 0), as
// the month choice of the payroll window does. Counters: seconds and rows per second of the import;
// time and statements per month of the year.

#include "BenchSupport.h"
#include "TaxTariffFiles.h"
#include "TestEnv.h"
#include "core/MonthKeys.h"
#include "db/Sql.h"
#include "masterdata/TaxTariffImport.h"
#include "payroll/PayrollComputation.h"
#include "payroll/uMonatAuswahlForm.h"

#include <QDate>

using namespace lp;
using namespace lp::bench;

namespace {

// Employments created by BM_YearWithTariffs; its measured loop goes through the months of each of
// them.
constexpr int kEmployments = 200;
// Each employee i gets kCodes[i % 5], so with 200 employees every code is used by 40 of them, and
// the BE file written below has rows for all five.
const QStringList kCodes = {QStringLiteral("A0N"), QStringLiteral("A1N"), QStringLiteral("B2N"),
                            QStringLiteral("C0Y"), QStringLiteral("H1N")};

// codes × rows of 50.00 from 0: 100,000 rows for 50 codes of 2,000.
QString writeFile(const QString& folder, int codes, int rowsPerCode) {
    // The valid-from value is the current year followed by 0101, as Latin-1 bytes, so the rows
    // apply from January 1 of the year the benchmark runs in.
    const QByteArray from =
        (QString::number(QDate::currentDate().year()) + QStringLiteral("0101")).toLatin1();
    // The canton header comes first, then the rows of each code in turn.
    QStringList lines{test::tariffHeader(QStringLiteral("ZH"))};
    for (int c = 0; c < codes; ++c) {
        // Codes are built from c: the letter A + c % 26, the digit c / 26 % 10, and Y for odd c,
        // else N. For example, c = 27 gives "B1Y". Codes stay distinct up to 260 of them.
        const QString code = QStringLiteral("%1%2%3")
                                 .arg(QChar(u'A' + c % 26))
                                 .arg(c / 26 % 10)
                                 .arg(c % 2 ? QLatin1Char('Y') : QLatin1Char('N'));
        lines << test::tariffRows(QStringLiteral("ZH"), code, from.constData(), 0, 5000, rowsPerCode, 0, 1);
    }
    // The folder is joined without a separator, so it must end with one.
    const QString path = folder + QStringLiteral("tar_zh.txt");
    test::writeTariffFile(path, lines);
    return path;
}

// The 100,000-row file is written once, outside the timed loop, and each iteration imports that
// same file again. The counters are overwritten on every pass, so they hold the last import's
// values.
void BM_ImportTariffFile(benchmark::State& state) {
    test::TestEnv env;
    const QString path = writeFile(env.dataRoot(), 50, 2000);
    for (auto _ : state) {
        const auto t0 = Clock::now();
        // A failed import stops the benchmark with its first message.
        const Outcome r = importTariffFile(path);
        if (!r.ok) {
            state.SkipWithError(qPrintable(r.first()));
            return;
        }
        state.counters["seconds"] = msSince(t0) / 1000.0;
        // 100000 is 50 codes × 2,000 rows from the writeFile call above, so it must change with
        // those arguments.
        state.counters["rows_per_second"] = 100000.0 / (msSince(t0) / 1000.0);
    }
}
BENCHMARK(BM_ImportTariffFile)->Iterations(3)->Unit(benchmark::kSecond);

void BM_YearWithTariffs(benchmark::State& state) {
    // Argument 0 puts everybody on "Fester Satz". Argument 1 puts the even-indexed employees (0,
    // 2, 4, … 198, so 100 of them) on "Tarif".
    const bool tariffs = state.range(0) != 0;
    test::TestEnv env;
    // The open year is the current year, so it matches the tariff rows' valid-from year and the
    // YAER of the employments inserted below.
    env.state().openYear = QString::number(QDate::currentDate().year());
    // The tariffs of every code used, whether or not anybody is on them, so both runs read the same file.
    QStringList lines{test::tariffHeader(QStringLiteral("BE"))};
    const QByteArray from = (env.state().openYear + QStringLiteral("0101")).toLatin1();
    for (const QString& code : kCodes)
        lines << test::tariffRows(QStringLiteral("BE"), code, from.constData(), 0, 5000, 400, 100, 2);
    test::writeTariffFile(env.dataRoot() + QStringLiteral("tar_be.txt"), lines);
    importTariffFile(env.dataRoot() + QStringLiteral("tar_be.txt"));
    std::vector<int> employments;
    {
        // All employees, templates and employments go in one transaction, committed after the last
        // one.
        Transaction t;
        for (int i = 0; i < kEmployments; ++i) {
            const bool onTariff = tariffs && i % 2 == 0;
            execSql(
                QStringLiteral("INSERT INTO MITARBEITER (MITNAME1, MITANSCHRIFT, MITEINTRITT, MITQSTMODUS, "
                               "MITQSTKANTON, MITQSTCODE, MITQSTGEMEINDE) VALUES (?, 'Herr', ?, ?, 'BE', ?, "
                               "'0351')"),
                {QStringLiteral("Mitarbeiter %1").arg(i), QDate(2000, 1, 1),
                 onTariff ? QStringLiteral("Tarif") : QStringLiteral("Fester Satz"),
                 kCodes[i % kCodes.size()]});
            // The new employee's id is read back as the largest MITARBEITER_ID, which assumes ids
            // only grow and nothing else inserts meanwhile.
            const int m = scalarSql(QStringLiteral("SELECT MAX(MITARBEITER_ID) FROM MITARBEITER")).toInt();
            // For each listed wage article, the LOHNARTIKEL row is copied as a template. Article
            // 16 gets PROZENT 5, and its BETRAG is 0. Other articles get BETRAG 0 when they have a
            // percentage, otherwise 120.
            for (int a : {1, 2, 3, 7, 13, 16})
                execSql(
                    QStringLiteral("INSERT INTO ABZUGVORLAGE (MITARBEITERID, LOHNARTIKELID, LOHNART, ART, "
                                   "PROZENT, BETRAG, AHVPFLICHT, UVGPFLICHT, PRINTSORT) SELECT ?, "
                                   "LOHNARTIKEL_ID, LOHNART, ART, CASE WHEN LOHNARTIKEL_ID = 16 THEN 5 ELSE "
                                   "PROZENT END, CASE WHEN PROZENT > 0 OR LOHNARTIKEL_ID = 16 THEN 0 ELSE "
                                   "120 END, AHVPFLICHT, UVGPFLICHT, SORT FROM LOHNARTIKEL WHERE "
                                   "LOHNARTIKEL_ID = ?"),
                    {m, a});
            // The wage goes into LOHNEINHEIT as text: i = 0 gives "4000.35" and i = 199 gives
            // "5393.35". GRUNDLOHN stays 0.
            execSql(QStringLiteral(
                        "INSERT INTO ANSTELLUNG (MITARBEITERID, YAER, ABRECHNUNGSEINHEIT, LOHNEINHEIT, "
                        "GRUNDLOHN, FERIENANSPRUCH) VALUES (?, ?, 'Monatslohn', ?, 0, 20)"),
                    {m, env.state().openYear, QStringLiteral("%1.35").arg(4000 + i * 7)});
            employments.push_back(
                scalarSql(QStringLiteral("SELECT MAX(ANSTELLUNG_ID) FROM ANSTELLUNG")).toInt());
        }
        t.commit();
    }
    TDBModule* db = &env.db();
    for (auto _ : state) {
        // Statements are counted as the growth of sqlRoundTrips() across the pass, alongside wall
        // and CPU time.
        const long long trips = sqlRoundTrips();
        const auto t0 = Clock::now();
        const double cpu0 = cpuMs();
        int months = 0;
        for (int id : employments) {
            // The employment's months are opened before each month key is created, in the order
            // the month choice does it.
            db->openEmploymentMonths(id);
            for (const MonthKey& m : monthKeys())
                if (createPayrollMonth(id, m) == MonthCreation::Created)
                    ++months;
        }
        state.counters["months"] = months;
        state.counters["ms_per_month"] = msSince(t0) / months;
        state.counters["cpu_ms_per_month"] = (cpuMs() - cpu0) / months;
        state.counters["statements_per_month"] = double(sqlRoundTrips() - trips) / months;
    }
}
// Both arguments run as one iteration each, reported in seconds.
BENCHMARK(BM_YearWithTariffs)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv);
}
