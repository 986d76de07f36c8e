// A new game through the screens, from the start screen's "Start" to the
// desktop shown: the database built by the database screen, the world
// generated on the turn window and, for 1995, the fourteen years before it
// caught up. The sequence's own pauses (a second after the world is
// generated) are left out: the figures are the work, not the waiting.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <filesystem>

#include "app/forms.h"
#include "app/game_sequence.h"
#include "app/program_world.h"
#include "app/qt_game_ui.h"
#include "app/startup.h"
#include "desktop/form_main.h"
#include "model/file_helpers.h"
#include "model/random.h"
#include "model/rules/inbox.h"
#include "model/world.h"
#include "platform/application.h"
#include "screens/db_form.h"
#include "screens/form_player_bonus.h"
#include "screens_bench_support.h"

namespace {

void BM_NewGameToDesktop(benchmark::State& state)
{
    const std::string folder = BenchFolder("vx_new_game_screens_bench");
    NoWaitUi ui;
    InstallScreens(&ui);
    World().Program.PlayTimeFolder = folder;
    TNewGameSettings settings;
    settings.PlayerName = "Bench";
    settings.CompanyName = "Bench Games";
    settings.CompanyValue = 2;
    settings.Location = 1;
    settings.StartYear = static_cast<int32_t>(state.range(0));
    // The new world asks for the player's skills: OK on the form as shown.
    TForm::SetModalHook([](TForm& form) {
        if (&form == form_player_bonus)
            form_player_bonus->BMPButton1Click();
    });
    for (auto _ : state) {
        state.PauseTiming();
        CreateAllForms();
        DBForm->ProgramDir = folder;
        Form_main->Show();
        World().Reset();
        World().Program.PlayTimeFolder = folder;
        World().Reset();
        World().Random.SetSeed(1);
        state.ResumeTiming();
        if (!StartNewGameOnScreens(settings, false))
            state.SkipWithError("the new game did not start");
        QCoreApplication::processEvents();
        state.PauseTiming();
        DestroyAllForms();
        state.ResumeTiming();
    }
    TForm::SetModalHook(nullptr);
    InstallScreens(nullptr);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_NewGameToDesktop)->Arg(1980)->Arg(1995)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return RunScreenBenchmarks(argc, argv);
}
