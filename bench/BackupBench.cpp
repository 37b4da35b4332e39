// Backup (with its read-back check) and restore of a data root with ten year folders, side by side
// with zip -r -6 and unzip on the same tree, and the peak memory of a backup for two sizes.
#include "BenchSupport.h"
#include "maintenance/Archive.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

using namespace lp;
using namespace lp::bench;

// environ is declared here so that posix_spawn can hand the benchmark's own environment to the
// spawned program.
extern char** environ;

namespace {

// A year database-like file: 4 KiB pages with a header, text records and free space.
void writeYearFile(const QString& path, qint64 size, quint32 seed) {
    // Seeding with the year makes each year's file the same on every run, so the program and zip
    // always compress identical data.
    QRandomGenerator rng(seed);
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray page(4096, '\0');
    // Pages are always written whole, so the file size is rounded up to a multiple of 4096. For
    // example, 20,000,000 bytes gives 4883 pages, which is 20,000,768 bytes.
    for (qint64 written = 0; written < size; written += page.size()) {
        // The buffer is reused for every page, so it is cleared first. Otherwise record bytes from
        // the previous page would stay in this page's free space.
        page.fill('\0');
        for (int i = 0; i < 16; ++i)
            page[i] = char(rng.bounded(256));
        int pos = 16;
        // The records fill bytes 16 up to somewhere between 1200 and 3599. The rest of the page
        // stays zero.
        const int used = 1200 + int(rng.bounded(2400));
        while (pos < used) {
            const QByteArray rec = QByteArray("MITARBEITER ") + QByteArray::number(rng.bounded(100000)) +
                                   " Muster Anna Bahnhofstrasse " + QByteArray::number(rng.bounded(200)) +
                                   " 8000 Zuerich LOHN " +
                                   QByteArray::number(rng.bounded(900000) / 100.0, 'f', 2) + " AHV 756." +
                                   QByteArray::number(rng.bounded(10000)) + ";";
            // The last record is cut off at used, so pos ends exactly at used and a record never
            // spills into the free space.
            const int n = qMin(rec.size(), used - pos);
            memcpy(page.data() + pos, rec.constData(), size_t(n));
            pos += n;
        }
        f.write(page);
    }
}

// Builds ten folders, 2017 to 2026, each holding one year file of perYear bytes. It then writes
// Jahr.txt with one year per line and returns dir.
QString makeDataRoot(const QString& dir, qint64 perYear) {
    QDir().mkpath(dir);
    QByteArray years;
    for (int y = 2017; y <= 2026; ++y) {
        QDir().mkpath(dir + QStringLiteral("/%1").arg(y));
        writeYearFile(dir + QStringLiteral("/%1/MAROLIND.FDB").arg(y), perYear, quint32(y));
        years += QByteArray::number(y) + "\n";
    }
    QFile f(dir + QStringLiteral("/Jahr.txt"));
    f.open(QIODevice::WriteOnly);
    f.write(years);
    return dir;
}

// Returns the wall time in seconds from starting the program until it finishes, including process
// start-up. waitForFinished(-1) waits with no time limit.
double runTool(const QString& program, const QStringList& args, const QString& cwd) {
    QProcess p;
    p.setWorkingDirectory(cwd);
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    p.waitForFinished(-1);
    return double(t.nsecsElapsed()) / 1e9;
}

// A decimal megabyte, so 20 * kMB is 20,000,000 bytes rather than 20 MiB.
constexpr qint64 kMB = 1000 * 1000;

} // namespace

static void BM_BackupVsZip(benchmark::State& state) {
    QTemporaryDir tmp;
    // The tree is built once, outside the timed loop, and every round backs up the same ten files.
    const QString root = makeDataRoot(tmp.filePath(QStringLiteral("root")), 20 * kMB);
    const QString out = tmp.filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    double ours = 0, zip = 0;
    int rounds = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const BackupOutcome r = writeBackup(root, out, QDateTime::currentDateTime());
        ours += double(t.nsecsElapsed()) / 1e9;
        if (!r.ok)
            state.SkipWithError(r.first().toUtf8().constData());
        // out lies beside root, not inside it, so neither archive ends up in the tree the next
        // round reads. Removing zip.zip as well means zip creates a new archive each time instead
        // of updating an existing one.
        QFile::remove(r.archivePath);
        // zip runs inside root and archives ".", so the paths in the archive are relative,
        // compressed at level 6.
        zip += runTool(QStringLiteral("zip"),
                       {QStringLiteral("-q"), QStringLiteral("-r"), QStringLiteral("-6"),
                        out + QStringLiteral("/zip.zip"), QStringLiteral(".")},
                       root);
        QFile::remove(out + QStringLiteral("/zip.zip"));
        ++rounds;
    }
    // These are means per round. A ratio above 1 means the backup took longer than zip.
    state.counters["ours_s"] = ours / rounds;
    state.counters["zip_r6_s"] = zip / rounds;
    state.counters["ratio"] = ours / zip;
}
BENCHMARK(BM_BackupVsZip)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

static void BM_RestoreVsUnzip(benchmark::State& state) {
    QTemporaryDir tmp;
    const QString root = makeDataRoot(tmp.filePath(QStringLiteral("root")), 20 * kMB);
    const QString out = tmp.filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    // The archive is made once before the loop, so the rounds time only the restore.
    const BackupOutcome b = writeBackup(root, out, QDateTime::currentDateTime());
    const QString target = tmp.filePath(QStringLiteral("target"));
    const QString unzipped = tmp.filePath(QStringLiteral("unzipped"));
    QDir().mkpath(target);
    double ours = 0, unzip = 0;
    int rounds = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const RestoreOutcome r = restoreBackup(b.archivePath, target);
        ours += double(t.nsecsElapsed()) / 1e9;
        if (!r.ok)
            state.SkipWithError(r.first().toUtf8().constData());
        // The unzip folder is deleted before each round, so unzip always extracts into a fresh
        // folder, just as every round of unzip does the same work.
        QDir(unzipped).removeRecursively();
        unzip += runTool(
            QStringLiteral("unzip"),
            {QStringLiteral("-q"), QStringLiteral("-o"), b.archivePath, QStringLiteral("-d"), unzipped},
            tmp.path());
        ++rounds;
    }
    state.counters["ours_s"] = ours / rounds;
    state.counters["unzip_s"] = unzip / rounds;
    state.counters["ratio"] = ours / unzip;
}
BENCHMARK(BM_RestoreVsUnzip)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

// Peak resident memory of the program's own --backup for 2 MB and 20 MB per year: streaming keeps
// it flat.
static void BM_BackupPeakMemory(benchmark::State& state) {
    QTemporaryDir tmp;
    // The program is expected to sit next to the bench executable.
    const QString binary = QCoreApplication::applicationDirPath() + QStringLiteral("/lohnprogramm");
    double rss[2] = {0, 0};
    const qint64 sizes[2] = {2 * kMB, 20 * kMB};
    for (auto _ : state) {
        for (int i = 0; i < 2; ++i) {
            const QString root = makeDataRoot(tmp.filePath(QStringLiteral("root%1").arg(i)), sizes[i]);
            const QString out = tmp.filePath(QStringLiteral("out%1").arg(i));
            QDir().mkpath(out);
            // argv points into the byte arrays held by args, so args must stay alive until
            // posix_spawn has run.
            QList<QByteArray> args{QFile::encodeName(binary), "--data-root", QFile::encodeName(root),
                                   "--backup", QFile::encodeName(out)};
            std::vector<char*> argv;
            for (QByteArray& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            pid_t pid = 0;
            // posix_spawn gives the child's pid, which wait4 needs in order to return that child's
            // own resource usage rather than this process's.
            if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
                state.SkipWithError("cannot start the program");
                return;
            }
            int status = 0;
            struct rusage ru {};
            // ru_maxrss is the child's peak resident size in KiB on Linux, so dividing by 1024
            // gives MiB.
            wait4(pid, &status, 0, &ru);
            rss[i] = double(ru.ru_maxrss) / 1024.0; // MiB
        }
    }
    // Only the values from the last pass over both sizes are reported.
    state.counters["peak_MiB_2MB_per_year"] = rss[0];
    state.counters["peak_MiB_20MB_per_year"] = rss[1];
}
BENCHMARK(BM_BackupPeakMemory)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv);
}
