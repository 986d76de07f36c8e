// gif-process-bench [--rounds N] [--ours PROGRAM] [--peer PROGRAM] [NAME=PATH...]
// Times whole processes: vx-gif rgb against a GIF-to-RGB converter
// (default /usr/bin/gif2rgb, run as "-1 -o OUT IN"), both writing the same
// bare RGB file of every input. A set is a GIF file or a folder whose GIFs
// (searched below it) count together; without sets it takes the game's
// pictures under gfx/ beside this program. gif-decode-bench ROUNDS DIR
// writes a large still and an animation to add as sets.
//
// First both programs run once on every input and their outputs must be
// byte for byte the same. Then each round runs every set with both
// programs, one after the other, the first of them changing from round to
// round; a set's time is the sum over its files. It prints the median and
// the spread (lowest and highest time around the median) of each program
// per set and the ratio of the medians, peer / ours: above 1 ours is faster.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct GifSet {
    std::string name;
    std::vector<std::string> files;
    std::vector<double> ours, peer;
};

struct Options {
    int rounds = 15;
    std::string ours;
    std::string peer = "/usr/bin/gif2rgb";
    std::vector<GifSet> sets;
};

// Runs a program with its output thrown away; false unless it exits with 0.
bool Run(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return failed == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

std::vector<std::string> OursCommand(const Options& options, const std::string& in,
                                     const std::string& out)
{
    return {options.ours, "rgb", in, out};
}

std::vector<std::string> PeerCommand(const Options& options, const std::string& in,
                                     const std::string& out)
{
    return {options.peer, "-1", "-o", out, in};
}

using Command = std::vector<std::string> (*)(const Options&, const std::string&,
                                             const std::string&);

// Seconds for running the command on every file of the set.
double TimeSet(const Options& options, Command command, const GifSet& set, const std::string& out)
{
    auto start = std::chrono::steady_clock::now();
    for (const std::string& file : set.files)
        if (!Run(command(options, file, out)))
            throw std::runtime_error("failed on " + file);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Both outputs of every file must be the same bytes; prints each that is not.
bool SameOutputs(const Options& options, const GifSet& set, const std::string& workDir)
{
    bool same = true;
    for (const std::string& file : set.files) {
        std::string ours = workDir + "/ours.rgb", peer = workDir + "/peer.rgb";
        fs::remove(ours);
        fs::remove(peer);
        bool ran = Run(OursCommand(options, file, ours)) && Run(PeerCommand(options, file, peer));
        if (!ran || FileText(ours) != FileText(peer)) {
            std::fprintf(stderr, "%s: %s\n", file.c_str(),
                         ran ? "the outputs differ" : "a program failed");
            same = false;
        }
    }
    return same;
}

std::vector<std::string> GifsAt(const std::string& path)
{
    if (!fs::is_directory(path))
        return {path};
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path)) {
        std::string extension = entry.path().extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
        if (entry.is_regular_file() && extension == ".gif")
            files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool ParseOptions(int argc, char** argv, Options& options)
{
    fs::path programDir = fs::canonical("/proc/self/exe").parent_path();
    options.ours = (programDir / "vx-gif").string();
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        bool hasValue = i + 1 < argc;
        if (argument == "--rounds" && hasValue)
            options.rounds = std::atoi(argv[++i]);
        else if (argument == "--ours" && hasValue)
            options.ours = argv[++i];
        else if (argument == "--peer" && hasValue)
            options.peer = argv[++i];
        else if (size_t equals = argument.find('='); equals != std::string::npos && equals > 0)
            options.sets.push_back(
                {argument.substr(0, equals), GifsAt(argument.substr(equals + 1)), {}, {}});
        else
            return false;
    }
    if (options.sets.empty())
        options.sets.push_back({"game GIFs", GifsAt((programDir / "gfx").string()), {}, {}});
    for (const GifSet& set : options.sets)
        if (set.files.empty()) {
            std::fprintf(stderr, "%s: no GIF files\n", set.name.c_str());
            return false;
        }
    return options.rounds > 0;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void PrintSet(const GifSet& set)
{
    auto [oursLow, oursHigh] = std::minmax_element(set.ours.begin(), set.ours.end());
    auto [peerLow, peerHigh] = std::minmax_element(set.peer.begin(), set.peer.end());
    double ours = Median(set.ours), peer = Median(set.peer);
    std::printf("%-22s %5zu %9.2f %7.2f-%-7.2f %9.2f %7.2f-%-7.2f %6.2f\n", set.name.c_str(),
                set.files.size(), ours * 1e3, *oursLow * 1e3, *oursHigh * 1e3, peer * 1e3,
                *peerLow * 1e3, *peerHigh * 1e3, peer / ours);
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: gif-process-bench [--rounds N] [--ours PROGRAM] "
                             "[--peer PROGRAM] [NAME=FILE-OR-FOLDER...]\n");
        return 2;
    }
    std::string workDir =
        (fs::temp_directory_path() / ("gif-process-bench-" + std::to_string(getpid()))).string();
    fs::create_directories(workDir);
    int status = 0;
    try {
        for (const GifSet& set : options.sets)
            if (!SameOutputs(options, set, workDir))
                status = 1;
        if (status == 0) {
            std::printf("whole processes, milliseconds per set, medians of %d paired rounds\n"
                        "ours: %s rgb; peer: %s -1 -o\n",
                        options.rounds, options.ours.c_str(), options.peer.c_str());
            std::printf("%-22s %5s %9s %-15s %9s %-15s %6s\n", "set", "files", "ours", " range",
                        "peer", " range", "peer/ours");
            std::string out = workDir + "/out.rgb";
            for (GifSet& set : options.sets) {
                for (int round = 0; round < options.rounds; ++round) {
                    bool oursFirst = round % 2 == 0;
                    if (oursFirst)
                        set.ours.push_back(TimeSet(options, OursCommand, set, out));
                    set.peer.push_back(TimeSet(options, PeerCommand, set, out));
                    if (!oursFirst)
                        set.ours.push_back(TimeSet(options, OursCommand, set, out));
                }
                PrintSet(set);
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gif-process-bench: %s\n", e.what());
        status = 1;
    }
    fs::remove_all(workDir);
    return status;
}
