// Save and load times of a whole saved game (35,755,448 bytes): the record
// build, CRC-32, the four files with their atomic replace, and the load with
// all of its checks. The world is filled with a varied, loadable pattern.

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/saves/save_record_check.h"
#include "engine/saves/saved_game.h"
#include "model/crc32.h"
#include "model/file_helpers.h"
#include "model/string_table.h"
#include "model/world.h"

namespace {

// Fills the world by fixed formulas, without random numbers, so each run saves the same content
// and timings stay comparable.
std::unique_ptr<TWorld> SampleWorld()
{
    auto world = TWorld::Create();
    // A played game: names and figures in the tables, the rest zero.
    for (int i = 1; i <= MaxChips; ++i)
        world->Chips[i].Name.Assign("Chip " + std::to_string(i));
    for (int year = FirstGameYear; year <= LastGameYear; ++year) {
        // The count matches the rows filled below, which run from 1 to 1200; change both together.
        world->ReleaseCount[year] = 1200;
        for (int row = 1; row <= 1200; ++row) {
            TGameEntry& game = world->Games[year][row];
            game.Title.Assign("Game " + std::to_string(year) + "/" + std::to_string(row));
            // The remainder plus one keeps the genre within 1 to MaxGenres: row 1 gives 2, and row
            // MaxGenres wraps round to 1, so no game gets genre 0.
            game.Genre = static_cast<uint8_t>(1 + row % MaxGenres);
            game.ReleaseYear = static_cast<int16_t>(year);
            game.UnitsSold = row * 1000;
        }
    }
    for (int i = 1; i <= MaxEmployees; ++i)
        world->Employees[i].Name.Assign("Person " + std::to_string(i));
    TGameState& state = world->GameState;
    state.GameLevel = 2;
    state.SavedYear = 1995;
    state.SavedWeek = 12;
    state.Location = 1;
    state.PlayerEmployeeId = 4000;
    state.CompanyName.Assign("Bench Games");
    state.Cash = 12'345'678;
    return world;
}

// The constructor already saves once, so the load benchmark finds its files even when a filter
// runs it alone.
struct Fixture {
    Fixture() : world(SampleWorld()), folder(MakeFolder())
    {
        inbox.SetRow(0, {"Date", "Read", "Subject", "Mail"});
        inbox.SetRow(1, {"1995, week 1", "NO", "Good Luck", "Good luck##Your bank"});
        SaveGame(*world, inbox, folder, "bench.sav");
    }
    ~Fixture() { std::filesystem::remove_all(folder); }
    static std::string MakeFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vxbench-XXXXXX").string();
        // mkdtemp replaces the six X's in place, so it needs the string's writable buffer, and
        // pattern holds the real folder name afterwards.
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder");
        // The closing slash is needed because file names are appended directly, as in folder +
        // "raw.sav".
        return pattern + "/";
    }
    std::unique_ptr<TWorld> world;
    StringTable inbox{4, 2};
    std::string folder;
};

Fixture& Shared()
{
    // Built on the first call and kept until the program exits, when its destructor removes the
    // folder.
    static Fixture fixture;
    return fixture;
}

void BM_SaveGame(benchmark::State& state)
{
    Fixture& f = Shared();
    for (auto _ : state)
        SaveGame(*f.world, f.inbox, f.folder, "bench.sav");
    state.SetBytesProcessed(state.iterations() * SaveGameSize);
}
// Wall-clock time is reported, because CPU time would leave out waiting for the disk.
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadSavedGame(benchmark::State& state)
{
    Fixture& f = Shared();
    // Loading goes into a second world, so the shared one the other benchmarks save from stays as
    // it was filled.
    auto target = TWorld::Create();
    for (auto _ : state)
        LoadSavedGame(*target, f.folder, "bench.sav");
    state.SetBytesProcessed(state.iterations() * SaveGameSize);
}
BENCHMARK(BM_LoadSavedGame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The parts, to see where the time goes.
void BM_Crc32OfRecord(benchmark::State& state)
{
    // The record lives on the heap, being far too large for a usual stack, and is built before the
    // loop so that only the checksum is timed.
    auto record = std::make_unique<TSaveGame>();
    BuildSaveRecord(*Shared().world, *record);
    for (auto _ : state)
        benchmark::DoNotOptimize(Crc32Of(record.get(), sizeof *record));
}
BENCHMARK(BM_Crc32OfRecord)->Unit(benchmark::kMillisecond);

// Writing the record file alone, without and with waiting for the disk.
void BM_WriteRecordFile(benchmark::State& state)
{
    auto record = std::make_unique<TSaveGame>();
    BuildSaveRecord(*Shared().world, *record);
    // The argument picks the variant: 0 writes without waiting for the disk, 1 waits.
    const bool sync = state.range(0) != 0;
    for (auto _ : state)
        WriteFileAtomically(Shared().folder + "raw.sav", record.get(), sizeof *record, sync);
}
BENCHMARK(BM_WriteRecordFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CheckSaveRecord(benchmark::State& state)
{
    auto record = std::make_unique<TSaveGame>();
    BuildSaveRecord(*Shared().world, *record);
    // DoNotOptimize keeps the result in use, so the compiler cannot drop the check.
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckSaveRecord(*record));
}
BENCHMARK(BM_CheckSaveRecord)->Unit(benchmark::kMillisecond);

void BM_BuildAndApplyRecord(benchmark::State& state)
{
    auto record = std::make_unique<TSaveGame>();
    auto target = TWorld::Create();
    // Building and applying are timed together, with the same record and target reused, so
    // allocation stays out of the figure.
    for (auto _ : state) {
        BuildSaveRecord(*Shared().world, *record);
        ApplySaveRecord(*record, *target);
    }
}
BENCHMARK(BM_BuildAndApplyRecord)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
