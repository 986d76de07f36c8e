// Start-up to the main window shown, with all 62 screens created.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "app/forms.h"
#include "app/startup.h"
#include "desktop/form_main.h"
#include "platform/application.h"

namespace {

void BM_StartupToMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        CreateScreensAndLayout("");
        Form_main->Show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        DestroyAllForms();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToMainWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    StartSessionLog("");
    TApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
