// Speed of the weekly market steps of the turn on a full-sized world: 120
// platforms on the market, four years of 1,500 released games each, 400
// listed companies. Each iteration runs one step on a fresh copy of the same
// world (the copy is not timed), so every iteration does a full week's work.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/turn/game_sales.h"
#include "engine/turn/market_step.h"
#include "engine/turn/platform_market.h"
#include "engine/turn/production_step.h"
#include "engine/turn/publishing_step.h"
#include "engine/turn/share_prices.h"
#include "engine/turn/world_events.h"
#include "model/random.h"
#include "model/string_table.h"
#include "model/world.h"

namespace {

// Builds one synthetic world from fixed seeds and times market step functions against copies of
// it. MakeWorld fills the platforms, games, companies and market figures by simple arithmetic on
// their indices, so the data is spread out yet the same on each run. RunOnFreshWorlds holds that
// world as a prototype, sets its phase, and overwrites a second world from it before each timed
// call. The benchmarks at the end differ only in the step they hand over and in whether the phase
// is Playing or CatchUp.
constexpr int32_t Platforms = 120;
constexpr int32_t GamesPerYear = 1500;
constexpr int32_t Companies = 400;

// Indexed by p % 6 with the platform number appended, so names stay distinct: platform 1 is
// "Genesis 1", platform 6 is "Amiga 6".
const char* const PlatformNames[] = {"Amiga", "Genesis", "Game Boy", "DOS", "SNES", "Zorblax"};

// Row c describes the same company as Companies[c] in MakeWorld, with the name in column 0 and the
// number in column 4. Row 0 is left unfilled because companies count from 1, hence the extra row.
// The table is static, so the returned reference stays valid; a further call writes the same
// values again.
StringTable& CompanyGridForBench()
{
    static StringTable grid(5, Companies + 1);
    for (int32_t row = 1; row <= Companies; ++row) {
        grid.SetCell(0, row, "Company " + std::to_string(row));
        grid.SetCell(4, row, std::to_string(row));
    }
    return grid;
}

std::unique_ptr<TWorld> MakeWorld()
{
    auto world = TWorld::Create();
    TWorld& w = *world;
    w.Random.SetSeed(1234);
    w.Run.CurrentYear = 1995;
    w.Run.CurrentWeek = 10;
    TGameState& state = w.GameState;
    state.GameLevel = 2;
    state.Location = 1;
    state.ComputerShare = 50;
    state.ConsoleShare = 50;
    state.HandheldShare = 20;
    state.ReplacementDemand = 200000;
    for (uint8_t& demand : state.RegionMarket)
        demand = 75;
    for (uint8_t& trend : state.RegionTrend)
        trend = 6;
    for (uint8_t& image : state.HardwareImage)
        image = 50;
    // Integer division makes the base climb in steps of 500 every 40 weeks: week 39 gives 2500,
    // week 40 gives 3000 and week 2600 gives 35000, each before the random part.
    for (int32_t week = 1; week <= 2600; ++week)
        state.WeeklyMarketBase[week] = 500 * (week / 40 + 5) + w.Random.Next(2000);
    for (int32_t genre = 1; genre <= 9; ++genre)
        w.Genres[genre].Popularity = 60 + genre;
    for (int32_t p = 1; p <= Platforms; ++p) {
        TPlatform& platform = w.Platforms[p];
        platform.Name = std::string(PlatformNames[p % 6]) + " " + std::to_string(p);
        platform.OnMarket = 1;
        platform.Kind = static_cast<uint8_t>(p % 3);
        platform.TechLevel = 300 + 5 * p;
        // Price stays above UnitCost for each platform: the margin is 50 + 2 * p, from 52 for the
        // first to 290 for the last.
        platform.Price = 150 + 3 * p;
        platform.UnitCost = 100 + p;
        platform.Appeal = 40;
        platform.Popularity = 40;
        platform.StillInUse = 90;
        platform.UnitsSold = 500000 + 20000 * p;
        platform.MakerCash = 5000000;
        platform.WeeksOnMarket = 20 + 3 * p;
        platform.ReleaseYear = 1990;
        platform.ReleaseWeek = 1;
    }
    for (int32_t year = 1992; year <= 1995; ++year) {
        w.ReleaseCount[year] = GamesPerYear;
        for (int32_t row = 1; row <= GamesPerYear; ++row) {
            TGameEntry& game = w.Games[year][row];
            game.Title = "Game " + std::to_string(row);
            // The remainder plus one keeps the index within 1 to Platforms: row 119 gives 120 and
            // row 120 gives 1. The cast to uint8_t limits Platforms to 255; a larger count would
            // wrap to wrong platforms.
            game.Platform = static_cast<uint8_t>(1 + row % Platforms);
            game.Genre = static_cast<uint8_t>(1 + row % 9);
            game.Company = static_cast<int16_t>(1 + row % Companies);
            game.Rating = static_cast<uint8_t>(55 + row % 45);
            game.ReviewScore = game.Rating;
            // The three earlier years are released in full, but in 1995, the current year, only
            // even rows are, so 750 of its 1500 games.
            game.Released = year < 1995 || row % 2 == 0;
            game.ReleaseYear = static_cast<int16_t>(year);
            game.ReleaseWeek = static_cast<uint8_t>(1 + row % 52);
            game.ReleaseRegions = 511;
            game.Price = 50;
            game.ChartPosition = 255;
            game.BestChartPosition = 255;
        }
    }
    for (int32_t c = 1; c <= Companies; ++c) {
        TCompany& company = w.Companies[c];
        company.Name = "Company " + std::to_string(c);
        // Cash runs from 0 to 49 million, and every fiftieth company has none.
        company.Cash = 1000000 * (c % 50);
        company.FirstYear = 1980 + c % 15;
        company.CompanyNum = c;
        company.GameCount = 20 + c % 30;
    }
    w.Database.List_Company = CompanyGridForBench();
    return world;
}

// The phase is set on the prototype before the loop, so each copy starts with it.
void RunOnFreshWorlds(benchmark::State& state, void (*step)(TWorld&), bool catchUp)
{
    const auto prototype = MakeWorld();
    prototype->Run.Phase = catchUp ? TGamePhase::CatchUp : TGamePhase::Playing;
    // Allocated once and then overwritten, so iterations reuse the same world object.
    auto world = TWorld::Create();
    for (auto _ : state) {
        state.PauseTiming();
        *world = *prototype;
        // The same seed before each call gives the step the same random sequence in every
        // iteration.
        world->Random.SetSeed(99);
        state.ResumeTiming();
        step(*world);
        // Makes the compiler treat the world's memory as observed, so the step's writes can't be
        // optimised away.
        benchmark::ClobberMemory();
    }
}

template <void (*Step)(TWorld&)> void RunStep(benchmark::State& state)
{
    RunOnFreshWorlds(state, Step, false);
}

void CatchUpStep(benchmark::State& state, void (*step)(TWorld&))
{
    RunOnFreshWorlds(state, step, true);
}

// The steps share one world, so later ones work on what earlier ones changed. CalculateSales, for
// instance, runs after seven others here but on the untouched prototype data in its own benchmark,
// so the separate figures needn't add up to this one.
void AllMarketSteps(TWorld& world)
{
    UpdateMarketUpkeep(world);
    ClampHardwareImage(world);
    DriftTeamSpirit(world);
    RunPublishingLines(world);
    OfferPublishingDeals(world);
    UpdateSharePriceHistory(world);
    CheckProductionLines(world);
    CalculateSales(world);
    PayPublisherBuilding(world);
    ReleasePlayerPlatformPorts(world);
    UpdateReplacementDemand(world);
    UpdateStillInUse(world);
    UpdatePiracy(world);
    UpdateReplacementTrend(world);
    UpdateWorldMarket(world);
    RecordChipPriceHistory(world);
    UpdateAdvertisingHype(world);
    ReleaseAndAgePlatforms(world);
    RecordCompanyAchievements(world);
    CheckNewMedia(world);
}

void BM_CalculateSales(benchmark::State& state)
{
    RunStep<CalculateSales>(state);
}
void BM_UpdateWorldMarket(benchmark::State& state)
{
    RunStep<UpdateWorldMarket>(state);
}
void BM_UpdateReplacementTrend(benchmark::State& state)
{
    RunStep<UpdateReplacementTrend>(state);
}
void BM_ReleaseAndAgePlatforms(benchmark::State& state)
{
    RunStep<ReleaseAndAgePlatforms>(state);
}
void BM_UpdateSharePriceHistory(benchmark::State& state)
{
    RunStep<UpdateSharePriceHistory>(state);
}
void BM_AllMarketSteps(benchmark::State& state)
{
    RunStep<AllMarketSteps>(state);
}
// Runs the same steps on the same data as BM_AllMarketSteps, so a difference between the two
// figures comes from the phase.
void BM_AllMarketStepsCatchUp(benchmark::State& state)
{
    CatchUpStep(state, AllMarketSteps);
}

} // namespace

// No iteration count is fixed, so the library picks one from the timed part alone; the paused
// copying can make a run last much longer than its figures suggest.
BENCHMARK(BM_CalculateSales)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateWorldMarket)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateReplacementTrend)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReleaseAndAgePlatforms)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateSharePriceHistory)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllMarketSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllMarketStepsCatchUp)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
