#include "engine/game_database_archive.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/game_database.h"
#include "model/file_helpers.h"

extern char** environ;

namespace {

std::string NameOf(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

} // namespace

TDataArchiveFolder::TDataArchiveFolder()
{
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error)
        base = "/tmp";
    std::string pattern = (base / "vx_database_XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw DatabaseError(DataArchiveName, 0,
                            "no folder could be made to unpack the archive in " + base.string());
    path_ = pattern + "/";
}

TDataArchiveFolder::~TDataArchiveFolder()
{
    Clean();
    std::error_code error;
    std::filesystem::remove(path_, error);
}

void TDataArchiveFolder::Extract(const std::string& archivePath, const std::string& password)
{
    std::string archiveName = NameOf(archivePath);
    if (!FileExists(archivePath))
        throw DatabaseError(archiveName, 0,
                            "the data archive is missing from the program folder; the game "
                            "cannot make a world without it");
    try {
        ExtractArchiveEntries(archivePath, password, path_, archiveName);
    } catch (...) {
        files_ = ListFiles(path_, "*");
        throw;
    }
    files_ = ListFiles(path_, "*");
    if (files_.empty())
        throw DatabaseError(archiveName, 0, "the data archive holds no files");
}

void TDataArchiveFolder::Clean()
{
    std::error_code error;
    for (const std::string& name : files_)
        std::filesystem::remove(path_ + name, error);
    files_.clear();
}

// Until the program's own archive component can read archives, the system's
// unzip program unpacks the data archive; it is run directly, without a
// shell, and its output is discarded.
void ExtractArchiveEntries(const std::string& archivePath, const std::string& password,
                           const std::string& folder, const std::string& archiveName)
{
    std::string program = "unzip";
    std::vector<std::string> args = {program,  "-qq",       "-o", "-j",  "-P",
                                     password, archivePath, "-d", folder};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    int spawned = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw DatabaseError(archiveName, 0, "no program to unpack the archive was found");
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw DatabaseError(archiveName, 0,
                            "the data archive is damaged or was not packed with the game's "
                            "password; reinstall the game's data");
}
