#pragma once
// What the bench programs share: clocks, the process's peak memory, medians and the offscreen
// application around the benchmark run.
//
// The database benches work in a temporary data root (TMPDIR). With the year database's synchronous
// writes every commit waits for the disk, so on a slow or busy disk the wall times mostly measure
// the disk; TMPDIR=/dev/shm shows the program and the engine alone. Processor-time counters are
// given beside the wall times where it matters.

#include <QApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <sys/resource.h>
#include <vector>

namespace lp::bench {

using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Processor time of the whole process (the embedded database engine runs inside it); on a busy
// machine it shows the cost better than the wall time.
inline double cpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

// The process's maximum resident size so far, in MB.
inline double peakRssMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0; // kilobytes on Linux
}

inline double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    const size_t mid = v.size() / 2;
    std::nth_element(v.begin(), v.begin() + long(mid), v.end());
    double m = v[mid];
    if (v.size() % 2 == 0)
        m = (m + *std::max_element(v.begin(), v.begin() + long(mid))) / 2;
    return m;
}

// Runs the registered benchmarks in an offscreen application; setUp/tearDown frame the run.
template <typename SetUp = void (*)(), typename TearDown = void (*)()>
int runBenchmarks(
    int argc, char** argv, SetUp setUp = [] {}, TearDown tearDown = [] {}) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    setUp();
    benchmark::RunSpecifiedBenchmarks();
    tearDown();
    benchmark::Shutdown();
    return 0;
}

} // namespace lp::bench
