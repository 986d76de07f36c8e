// startup-process-bench [--rounds N] [--ours PROGRAM] [--peer PROGRAM]
// Times the whole way from starting the program to its start screen
// painted, as a process: from spawning vx-start (the game's start-up, ended
// at the start screen's first paint) to its exit. The desktop's start timer
// is part of that way. Ours is the vx-start beside this program; a peer (say
// the vx-start of an earlier build, in its own program folder) runs in the
// same rounds, the first of the two changing from round to round, after one
// untimed run of each to warm the caches. It prints the median and the
// spread (lowest and highest time) of each and the ratio of the medians,
// peer / ours: above 1 ours is faster. Runs offscreen unless QT_QPA_PLATFORM
// names a platform.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct StartupOptions {
    int rounds = 15;
    std::string ours;
    std::string peer;
};

struct StartupTimes {
    std::string program;
    std::vector<double> milliseconds;
};

// Milliseconds from spawning the program to its exit; throws unless it
// exits with 0, i.e. unless it painted its start screen.
double TimeStartup(const std::string& program)
{
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    const bool painted = failed == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
                         WEXITSTATUS(status) == 0;
    const auto end = std::chrono::steady_clock::now();
    if (!painted)
        throw std::runtime_error(program + " did not paint its start screen");
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double StartupMedian(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

bool ParseStartupOptions(int argc, char** argv, StartupOptions& options)
{
    namespace fs = std::filesystem;
    options.ours = (fs::canonical("/proc/self/exe").parent_path() / "vx-start").string();
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--rounds" && hasValue)
            options.rounds = std::atoi(argv[++i]);
        else if (argument == "--ours" && hasValue)
            options.ours = argv[++i];
        else if (argument == "--peer" && hasValue)
            options.peer = argv[++i];
        else
            return false;
    }
    return options.rounds > 0;
}

void PrintStartupTimes(const char* label, const StartupTimes& times)
{
    const auto [low, high] =
        std::minmax_element(times.milliseconds.begin(), times.milliseconds.end());
    std::printf("%-5s %8.1f %8.1f-%-8.1f %s\n", label, StartupMedian(times.milliseconds), *low,
                *high, times.program.c_str());
}

void RunStartupRounds(const StartupOptions& options)
{
    std::vector<StartupTimes> programs{{options.ours, {}}};
    if (!options.peer.empty())
        programs.push_back({options.peer, {}});
    for (const StartupTimes& program : programs)
        TimeStartup(program.program);
    for (int round = 0; round < options.rounds; ++round)
        for (size_t i = 0; i < programs.size(); ++i) {
            StartupTimes& program = programs[(i + round) % programs.size()];
            program.milliseconds.push_back(TimeStartup(program.program));
        }
    std::printf("whole process to the start screen painted, milliseconds, medians of %d %s\n",
                options.rounds, programs.size() > 1 ? "paired rounds" : "runs");
    std::printf("%-5s %8s %-17s %s\n", "", "median", " range", "program");
    PrintStartupTimes("ours", programs[0]);
    if (programs.size() > 1) {
        PrintStartupTimes("peer", programs[1]);
        std::printf("peer/ours %.2f\n", StartupMedian(programs[1].milliseconds) /
                                            StartupMedian(programs[0].milliseconds));
    }
}

} // namespace

int main(int argc, char** argv)
{
    StartupOptions options;
    if (!ParseStartupOptions(argc, argv, options)) {
        std::fprintf(
            stderr,
            "usage: startup-process-bench [--rounds N] [--ours PROGRAM] [--peer PROGRAM]\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    try {
        RunStartupRounds(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup-process-bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
