// The start to the first window in each language: loading the translations (Qt's and, for French,
// the program's) and building and showing the main window. French may cost at most 5 % more.
#include "BenchSupport.h"
#include "TestEnv.h"
#include "app/RunLanguage.h"
#include "app/uMasterForm.h"

#include <QCoreApplication>

using namespace lp;
using namespace lp::bench;

static void BM_FirstWindow(benchmark::State& state) {
    const Language language = state.range(0) == 0 ? Language::German : Language::French;
    test::TestEnv env(false);
    for (auto _ : state) {
        if (!installTranslations(language, env.programDir()))
            state.SkipWithError("translations missing");
        auto window = std::make_unique<TMasterForm>();
        window->show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window->windowTitle());
    }
    installTranslations(Language::German, env.programDir());
    state.SetLabel(language == Language::German ? "de" : "fr");
}
BENCHMARK(BM_FirstWindow)->Arg(0)->Arg(1)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// What a language adds by itself: loading its translations, without the window.
static void BM_LoadTranslations(benchmark::State& state) {
    const Language language = state.range(0) == 0 ? Language::German : Language::French;
    test::TestEnv env(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(installTranslations(language, env.programDir()));
    installTranslations(Language::German, env.programDir());
    state.SetLabel(language == Language::German ? "de" : "fr");
}
BENCHMARK(BM_LoadTranslations)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv);
}
