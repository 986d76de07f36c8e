#include "engine/database/game_database_archive.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/database/game_database.h"
#include "model/file_helpers.h"
#include "zip/zip_vault.h"

namespace {

constexpr const char* ArchiveFolderPrefix = "vx_database_";
// A folder is only taken for stale once it has stood this long, so one that
// another build has just made, and not yet locked, is left alone.
constexpr auto StaleFolderAge = std::chrono::minutes(1);

std::string NameOf(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

// Removes the unpack folders that builds which ended without cleaning up (a
// crash, a kill) left in the temporary folder. A build holds a lock on its
// folder while it runs; a folder no build holds is stale. Only folders of
// this user are looked at, never followed through a link.
void RemoveStaleArchiveFolders(const std::filesystem::path& base)
{
    namespace fs = std::filesystem;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(base, error)) {
        const std::string path = entry.path().string();
        struct stat info {};
        if (entry.path().filename().string().rfind(ArchiveFolderPrefix, 0) != 0 ||
            ::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
            info.st_uid != ::geteuid())
            continue;
        std::error_code timeError;
        const auto written = fs::last_write_time(entry.path(), timeError);
        if (timeError || fs::file_time_type::clock::now() - written < StaleFolderAge)
            continue;
        const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            std::error_code removeError;
            fs::remove_all(entry.path(), removeError);
        }
        ::close(fd);
    }
}

// Why the archive cannot be opened for reading, or "" when it can. A folder,
// a FIFO or a file the player may not read is no damaged archive, and no
// reinstall mends it.
std::string UnreadableReason(const std::string& path)
{
    const int fd = OpenRegularFile(path);
    if (fd < 0)
        return errno == EINVAL ? "it is not a regular file" : std::strerror(errno);
    ::close(fd);
    return "";
}

} // namespace

TDataArchiveFolder::TDataArchiveFolder()
{
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error)
        base = "/tmp";
    RemoveStaleArchiveFolders(base);
    std::string pattern = (base / (std::string(ArchiveFolderPrefix) + "XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        throw DatabaseError(DataArchiveName, 0,
                            "no folder could be made to unpack the archive in " + base.string());
    path_ = pattern + "/";
    // Held until the folder goes: it tells other builds the folder is in use.
    lock_ = ::open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ >= 0)
        ::flock(lock_, LOCK_EX | LOCK_NB);
}

TDataArchiveFolder::~TDataArchiveFolder()
{
    Clean();
    std::error_code error;
    std::filesystem::remove_all(path_, error);
    if (lock_ >= 0)
        ::close(lock_);
}

void TDataArchiveFolder::Extract(const std::string& archivePath, const std::string& password)
{
    std::string archiveName = NameOf(archivePath);
    // Missing only when nothing of that name is there; a folder of the
    // archive's name is an archive that cannot be read.
    struct stat info {};
    if (::stat(ResolvePathCase(archivePath).c_str(), &info) != 0 && errno == ENOENT)
        throw DatabaseError(archiveName, 0,
                            "the data archive is missing from the program folder; the game "
                            "cannot make a world without it");
    const std::string unreadable = UnreadableReason(ResolvePathCase(archivePath));
    if (!unreadable.empty())
        throw DatabaseError(archiveName, 0,
                            "the data archive " + archivePath + " cannot be read (" + unreadable +
                                "); the game cannot make a world without it");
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
    // The folder is private to this build: everything in it, subfolders
    // included, came from the archive.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(path_, error))
        std::filesystem::remove_all(entry.path(), error);
    files_.clear();
}

void ExtractArchiveEntries(const std::string& archivePath, const std::string& password,
                           const std::string& folder, const std::string& archiveName)
{
    const std::string damaged =
        "the data archive is damaged or was not packed with the game's password; reinstall "
        "the game's data";
    zv::TZipVault vault;
    vault.FileName = archivePath;
    std::string base = folder;
    if (base.size() > 1 && base.back() == '/')
        base.pop_back();
    vault.BaseDir = base;
    vault.Password = password;
    // One entry that fails its check ends the whole extraction: the build
    // never goes on with part of the data.
    std::string failure;
    // A write that failed (a full disk) says nothing about the archive: it
    // is reported as what it is, never as damage.
    std::string writeFailure;
    vault.OnProcessFileFailure = [&](zv::TZVBaseArchiver&, const std::string& fileName,
                                     zv::TZVProcessOperation, int32_t nativeError, int32_t,
                                     const std::string& message, zv::TZVAction& action) {
        std::string& slot = nativeError == zv::kErrWriteFailed ? writeFailure : failure;
        if (slot.empty())
            slot = fileName + ": " + message;
        action = zv::TZVAction::aaAbort;
    };
    auto throwIfWriteFailed = [&] {
        if (!writeFailure.empty())
            throw DatabaseError(archiveName, 0,
                                "the game's data could not be unpacked into " + folder + " (" +
                                    writeFailure +
                                    "); free some disk space and start the game again");
    };
    std::vector<std::string> skipped;
    try {
        if (!vault.CheckArchiveFile()) {
            throwIfWriteFailed();
            throw DatabaseError(archiveName, 0, damaged);
        }
        vault.OpenZip();
        vault.ExtractMatching("*.*");
        skipped = vault.SkippedFiles();
        vault.CloseZip();
    } catch (const DatabaseError&) {
        throw;
    } catch (const std::exception& error) {
        throw DatabaseError(archiveName, 0, damaged + " (" + error.what() + ")");
    }
    throwIfWriteFailed();
    if (!failure.empty())
        throw DatabaseError(archiveName, 0, damaged + " (" + failure + ")");
    if (!skipped.empty())
        throw DatabaseError(archiveName, 0,
                            "the game's password does not open " + skipped.front() +
                                "; reinstall the game's data");
}
