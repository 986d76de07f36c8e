// Listing a folder of many saves as the Load box does: the names
// (ListSavedGames), then each listed save's record file (SavedGamePath) and
// its date. Saves with one-byte names, written by builds before names went
// to disk as UTF-8, have no file under their UTF-8 spelling, which a lookup
// that reads the folder for each missing name pays for once per save; UTF-8
// names are the common case. The files are empty: the listing reads none.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/saves/saved_game.h"
#include "model/file_helpers.h"
#include "model/text_helpers.h"

namespace {

class SaveFolder {
public:
    SaveFolder(int saves, bool oneByteNames) : folder_(MakeFolder())
    {
        for (int i = 0; i < saves; ++i) {
            const std::string name = "Krak\xF3w " + std::to_string(i) + " 1994 week 07.sav";
            const std::string onDisk = oneByteNames ? name : CodePageToUtf8(name);
            for (const char* suffix : {"", ".tem", ".nfo", "_INbox.txt"})
                std::fclose(std::fopen((folder_ + onDisk + suffix).c_str(), "w"));
        }
    }
    ~SaveFolder() { std::filesystem::remove_all(folder_); }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;
    const std::string& Folder() const { return folder_; }

private:
    static std::string MakeFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vxbench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder");
        return pattern + "/";
    }
    std::string folder_;
};

const SaveFolder& FolderOf(int saves, bool oneByteNames)
{
    static std::map<std::pair<int, bool>, std::unique_ptr<SaveFolder>> folders;
    auto& folder = folders[{saves, oneByteNames}];
    if (!folder)
        folder = std::make_unique<SaveFolder>(saves, oneByteNames);
    return *folder;
}

void ListAndDate(benchmark::State& state, bool oneByteNames)
{
    const int saves = static_cast<int>(state.range(0));
    const std::string& folder = FolderOf(saves, oneByteNames).Folder();
    for (auto _ : state) {
        std::time_t newest = 0;
        const std::vector<std::string> names = ListSavedGames(folder);
        for (const std::string& name : names)
            newest = std::max(newest, FileDateTime(SavedGamePath(folder, name)));
        benchmark::DoNotOptimize(newest);
        if (static_cast<int>(names.size()) != saves)
            state.SkipWithError("not every save was listed");
    }
    state.counters["saves"] = saves;
    state.SetItemsProcessed(state.iterations() * saves);
}

void BM_ListOneByteNamedSaves(benchmark::State& state)
{
    ListAndDate(state, true);
}

void BM_ListUtf8NamedSaves(benchmark::State& state)
{
    ListAndDate(state, false);
}

} // namespace

BENCHMARK(BM_ListOneByteNamedSaves)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ListUtf8NamedSaves)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
