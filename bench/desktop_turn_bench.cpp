// The desktop during play, offscreen, on a 1985 game started through the
// screens: one refresh of every figure, one "Next Week" from the click to
// the refreshed desktop, and a year of "Fast forward". The turn's own
// pauses (the 250 ms after each turn, the fast-forward waits) are left out
// and the screens a turn opens are closed at once: the figures are the work.
// Goals: a refresh under 5 ms, a turn under 10 ms, a year under 1 s.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <filesystem>

#include "app/forms.h"
#include "app/game_sequence.h"
#include "app/program_world.h"
#include "app/qt_game_ui.h"
#include "desktop/form_main.h"
#include "desktop/pages/turn_bar.h"
#include "engine/new_game/new_game_sequence.h"
#include "model/file_helpers.h"
#include "model/random.h"
#include "model/rules/inbox.h"
#include "model/session_log.h"
#include "model/world.h"
#include "platform/application.h"
#include "screens/db_form.h"
#include "screens_bench_support.h"

namespace {

constexpr int WeeksInYear = 52;

// Fast forward is stopped once it has played the weeks asked for.
class StoppingUi : public NoWaitUi {
public:
    void Date(const std::string& weekText, const std::string& dateText) override
    {
        QtGameUi::Date(weekText, dateText);
        if (++weeksPlayed >= weeksToPlay)
            World().Run.StopFastForward = 1;
    }
    int weeksPlayed = 0;
    int weeksToPlay = 1;
};

StoppingUi ui;

// A 1985 game on the desktop; every modal screen (the skills form, the
// turn's screens) is closed as it opens.
bool StartGame(const std::string& folder)
{
    InstallScreens(&ui);
    TForm::SetModalHook([](TForm& form) { form.Close(); });
    CreateAllForms();
    DBForm->ProgramDir = folder;
    Form_main->Show();
    World().Reset();
    World().Program.PlayTimeFolder = folder;
    World().Reset();
    World().Random.SetSeed(1);
    TNewGameSettings settings;
    settings.PlayerName = "Bench";
    settings.CompanyName = "Bench Games";
    settings.CompanyValue = 6;
    settings.Location = 1;
    settings.StartYear = 1985;
    return StartNewGameOnScreens(settings, false);
}

void BM_DesktopRefresh(benchmark::State& state)
{
    for (auto _ : state)
        Form_main->RefreshDesktop();
}
BENCHMARK(BM_DesktopRefresh)->Unit(benchmark::kMillisecond);

void BM_DesktopRepaint(benchmark::State& state)
{
    for (auto _ : state)
        Form_main->repaint();
}
BENCHMARK(BM_DesktopRepaint)->Unit(benchmark::kMillisecond);

void BM_NextWeekThroughDesktop(benchmark::State& state)
{
    for (auto _ : state) {
        Form_main->TurnBar->URLtransparantLabel19Click();
        if (World().Run.TerminateRequested)
            state.SkipWithError("the game ended");
    }
}
BENCHMARK(BM_NextWeekThroughDesktop)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_FastForwardYearThroughDesktop(benchmark::State& state)
{
    for (auto _ : state) {
        ui.weeksPlayed = 0;
        ui.weeksToPlay = WeeksInYear;
        Form_main->TurnBar->URLtransparantLabel20Click();
        if (ui.weeksPlayed != WeeksInYear)
            state.SkipWithError("fast forward stopped before the year was over");
    }
    ui.weeksToPlay = 1;
}
BENCHMARK(BM_FastForwardYearThroughDesktop)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    std::string folder;
    return RunScreenBenchmarks(
        argc, argv,
        [&] {
            folder = BenchFolder("vx_desktop_turn_bench");
            return StartGame(folder);
        },
        [&] {
            TForm::SetModalHook(nullptr);
            DestroyAllForms();
            InstallScreens(nullptr);
            std::filesystem::remove_all(folder);
        });
}
