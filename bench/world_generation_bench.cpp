// Time to generate a new world (InitGameData) from the shipped database,
// at each game level, with the progress and the player skill form answered
// by the silent headless GameUi. The database is built once beforehand; each
// run generates from a fresh copy of it into a zeroed world, as a new game
// does, and that copying is not timed. A second figure times the release of
// the past years alone.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/database/game_database_build.h"
#include "engine/new_game/setup_observer.h"
#include "engine/new_game/world_generator.h"
#include "engine/rules/rival_releases.h"
#include "model/file_helpers.h"
#include "model/random.h"
#include "model/world.h"

namespace {

const TGameDatabase& Database()
{
    static const TGameDatabase db = [] {
        const std::string folder =
            (std::filesystem::temp_directory_path() / "vx_world_generation_bench/").string();
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(AppDir() + "data.zip", folder + "data.zip",
                                   std::filesystem::copy_options::overwrite_existing);
        TRandom random;
        random.SetSeed(1);
        TDatabaseBuildRequest request;
        request.ProgramDir = folder;
        request.SenderName = "Button1";
        TGameDatabase built = BuildGameDatabase(request, random);
        std::filesystem::remove_all(folder);
        return built;
    }();
    return db;
}

void PrepareNewGame(TWorld& world, int level)
{
    world.Reset();
    world.Run.CurrentYear = 1980;
    world.Run.CurrentWeek = 1;
    world.GameState.GameLevel = static_cast<uint8_t>(level);
    world.GameState.Location = 3;
    world.GameState.Cash = 3000000;
    world.GameState.CompanyName = "Bench Games";
    world.GameState.PlayerName = "Bench";
    world.GameState.HqLevel = 1;
}

void BM_InitGameData(benchmark::State& state)
{
    const int level = static_cast<int>(state.range(0));
    auto world = TWorld::Create();
    uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        TGameDatabase db = Database();
        PrepareNewGame(*world, level);
        world->Random.SetSeed(seed++);
        state.ResumeTiming();
        TGameSetupObserver silent;
        InitGameData(*world, db, 1980, silent);
        benchmark::DoNotOptimize(world->ReleaseCount[2020]);
    }
}
BENCHMARK(BM_InitGameData)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_PopulateReleases(benchmark::State& state)
{
    auto generated = TWorld::Create();
    {
        TGameDatabase db = Database();
        PrepareNewGame(*generated, 2);
        generated->Random.SetSeed(5);
        TGameSetupObserver silent;
        InitGameData(*generated, db, 1980, silent);
    }
    auto world = TWorld::Create();
    for (auto _ : state) {
        state.PauseTiming();
        *world = *generated;
        for (int year = FirstGameYear; year <= LastGameYear; ++year)
            for (TGameEntry& entry : world->Games[year])
                entry.Released = 0;
        state.ResumeTiming();
        PopulateReleases(*world, Database().List_Company, [](int32_t, int32_t) {});
    }
}
BENCHMARK(BM_PopulateReleases)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
