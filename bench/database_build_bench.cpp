// Time to build the game database from the shipped data.zip (beside the
// program), split into the whole build, the archive's unpacking and the
// conversion of the raw games list alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/database/bonus_titles.h"
#include "engine/database/game_data_conversion.h"
#include "engine/database/game_data_files.h"
#include "engine/database/game_database_archive.h"
#include "engine/database/game_database_build.h"
#include "model/file_helpers.h"
#include "model/random.h"

namespace {

// A program folder of its own holding a copy of the archive, so the
// conversion log is written there and not beside the benchmark.
class ProgramFolder {
public:
    ProgramFolder()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vx_dbbench_XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        path_ = pattern + "/";
        std::filesystem::copy_file(AppDir() + DataArchiveName, path_ + DataArchiveName);
    }
    ~ProgramFolder() { std::filesystem::remove_all(path_); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

void BM_BuildFromDataZip(benchmark::State& state)
{
    ProgramFolder folder;
    TDatabaseBuildRequest request;
    request.ProgramDir = folder.Path();
    request.SenderName = "Button1";
    TRandom random;
    random.SetSeed(1);
    int games = 0;
    for (auto _ : state) {
        TGameDatabase db = BuildGameDatabase(request, random);
        games = db.List_games.RowCount() - 1;
        benchmark::DoNotOptimize(db);
    }
    state.counters["games"] = games;
}
BENCHMARK(BM_BuildFromDataZip)->Unit(benchmark::kMillisecond);

void BM_UnpackDataZip(benchmark::State& state)
{
    for (auto _ : state) {
        TDataArchiveFolder archive;
        archive.Extract(AppDir() + DataArchiveName, DataArchivePassword);
        benchmark::DoNotOptimize(archive.Files().size());
    }
}
BENCHMARK(BM_UnpackDataZip)->Unit(benchmark::kMillisecond);

void BM_ConvertGameData(benchmark::State& state)
{
    TDataArchiveFolder archive;
    archive.Extract(AppDir() + DataArchiveName, DataArchivePassword);
    TGameDatabase raw;
    LoadDataFile(raw.List_games, archive.Path() + RawGamesFile, RawGamesFile, '\t');
    raw.List_games.SetColCount(9);
    LoadDataFile(raw.List_platforms_release, archive.Path() + PlatformReleaseFile,
                 PlatformReleaseFile, ';');
    TRandom random;
    random.SetSeed(1);
    for (auto _ : state) {
        state.PauseTiming();
        TGameDatabase db = raw;
        state.ResumeTiming();
        ConvertGameData(db, StoredBonusLists(), {}, random);
        benchmark::DoNotOptimize(db);
    }
}
BENCHMARK(BM_ConvertGameData)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
