// Start-up to the main window shown, with all 62 screens created, and on
// to the start screen shown over it by the desktop's start timer, the way
// the program takes it.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <vector>

#include "app/forms.h"
#include "app/program_world.h"
#include "app/startup.h"
#include "desktop/form_main.h"
#include "model/world.h"
#include "platform/application.h"
#include "screens/form_vx2_starter.h"
#include "screens_bench_support.h"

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

// The whole way a player waits: the desktop shown, its 250 ms start timer,
// the start screen shown and painted.
void BM_StartupToStartScreen(benchmark::State& state)
{
    for (auto _ : state) {
        ShowDesktopAtStartup("");
        while (!Form_VX2Starter->isVisible())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        Form_VX2Starter->repaint();
        state.PauseTiming();
        DestroyAllForms();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToStartScreen)->Unit(benchmark::kMillisecond)->Iterations(5);

// The start screen alone: created (pictures, best score), shown (names
// file, previews) and painted.
void BM_StartScreenCreatedAndShown(benchmark::State& state)
{
    for (auto _ : state) {
        TForm_VX2Starter screen(World());
        screen.Show();
        screen.repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_StartScreenCreatedAndShown)->Unit(benchmark::kMillisecond);

// Where start-up spends its time: each screen's creation in start-up
// order, in milliseconds, as a counter named after the screen.
void BM_EachFormCreated(benchmark::State& state)
{
    std::vector<double> milliseconds(StartupForms().size());
    for (auto _ : state) {
        for (size_t i = 0; i < StartupForms().size(); ++i) {
            QElapsedTimer clock;
            clock.start();
            StartupForms()[i].create();
            milliseconds[i] += clock.nsecsElapsed() / 1e6;
        }
        state.PauseTiming();
        for (auto entry = StartupForms().rbegin(); entry != StartupForms().rend(); ++entry)
            entry->release();
        state.ResumeTiming();
    }
    for (size_t i = 0; i < StartupForms().size(); ++i)
        state.counters[StartupForms()[i].name] = milliseconds[i] / state.iterations();
}
BENCHMARK(BM_EachFormCreated)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return RunScreenBenchmarks(argc, argv);
}
