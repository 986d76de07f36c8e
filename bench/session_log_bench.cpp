// The session log rewrites its whole file after every entry. This times a
// run's first 1000 entries, in a folder holding a given number of other
// files (the program folder holds about twenty): what each rewrite costs,
// and whether it grows with the folder.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/session_log.h"

namespace {

constexpr int Entries = 1000;

std::string MakeFolder(int otherFiles)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vxlog-XXXXXX").string();
    const std::string folder = ::mkdtemp(pattern.data());
    for (int i = 0; i < otherFiles; ++i)
        std::ofstream(folder + "/file" + std::to_string(i) + ".dat") << i;
    return folder + "/";
}

void BM_SessionLogEntries(benchmark::State& state)
{
    const std::string folder = MakeFolder(static_cast<int>(state.range(0)));
    std::tm now{};
    now.tm_year = 2027 - 1900;
    now.tm_mday = 1;
    for (auto _ : state) {
        SessionLog log(
            SessionLogSetup{folder, "bench", "/opt/bench", "1.0.0.0", [&] { return now; }});
        log.SetBackupCount(0);
        for (int entry = 0; entry < Entries; ++entry) {
            now.tm_sec = entry % 60;
            log.Write("entry " + std::to_string(entry));
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SessionLogEntries)->Arg(20)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
