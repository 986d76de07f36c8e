// Speed of the weekly turn on the shipped data: a whole game from 1980 to
// the end with the passive and with the active scripted player, the catch-up from 1981 to 1995 at a
// new game, and single turns.

#include <benchmark/benchmark.h>

#include <chrono>

#include "app/program_world.h"
#include "engine/active_player/active_player_ui.h"
#include "engine/active_player/headless_game.h"
#include "engine/new_game/new_game_sequence.h"
#include "engine/turn/turn_driver.h"
#include "model/world.h"

namespace {

void BM_FullGame1980(benchmark::State& state)
{
    for (auto _ : state) {
        HeadlessPlayerUi ui{World()};
        THeadlessOptions options;
        options.Seed = 5;
        options.StartYear = 1980;
        const THeadlessResult result = RunHeadlessGame(World(), options, ui);
        state.SetIterationTime(result.Seconds);
        state.counters["weeks"] = static_cast<double>(result.Weeks);
        state.counters["setup_s"] = result.SetUpSeconds;
        state.counters["turns_s"] = result.Seconds - result.SetUpSeconds;
    }
}
BENCHMARK(BM_FullGame1980)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The same game with a company that hires, develops and sells games, so the
// project, contract and sales code runs every week.
void BM_FullGame1980Active(benchmark::State& state)
{
    for (auto _ : state) {
        ActivePlayerUi ui{World()};
        THeadlessOptions options;
        options.Seed = 5;
        options.StartYear = 1980;
        const THeadlessResult result = RunActiveGame(World(), options, ui);
        state.SetIterationTime(result.Seconds);
        state.counters["weeks"] = static_cast<double>(result.Weeks);
        state.counters["games"] = static_cast<double>(ui.GamesStarted);
        state.counters["refused"] = static_cast<double>(ui.StepsRefused);
        state.counters["turns_s"] = result.Seconds - result.SetUpSeconds;
    }
}
BENCHMARK(BM_FullGame1980Active)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The catch-up alone: a world set up for 1980, then the years 1981..1994
// simulated as a start in 1995 does.
void BM_CatchUp1980To1995(benchmark::State& state)
{
    for (auto _ : state) {
        HeadlessPlayerUi ui{World()};
        THeadlessOptions options;
        options.Seed = 6;
        options.StartYear = 1980;
        options.UntilYear = 1980;
        RunHeadlessGame(World(), options, ui);
        World().Run.CurrentYear = 1995;
        World().Run.Phase = TGamePhase::CatchUp;
        TGameSetupObserver silent;
        const auto start = std::chrono::steady_clock::now();
        RunCatchUp(World(), World().GameState.Cash, silent);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_CatchUp1980To1995)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_OneTurn1990(benchmark::State& state)
{
    HeadlessPlayerUi ui{World()};
    THeadlessOptions options;
    options.Seed = 7;
    options.StartYear = 1990;
    options.UntilYear = 1990;
    RunHeadlessGame(World(), options, ui);
    for (auto _ : state) {
        if (World().Run.TerminateRequested)
            state.SkipWithError("the game ended");
        NextWeek(World(), true);
    }
}
BENCHMARK(BM_OneTurn1990)->Iterations(200)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
