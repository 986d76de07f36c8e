#include "model/file_helpers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string_view>

#include "model/text_helpers.h"

#ifndef VX_VERSION_TEXT
#define VX_VERSION_TEXT "0.0.0.0"
#endif

namespace {

bool MaskMatchesFrom(const char* name, const char* mask)
{
    // Iterative wildcard match with single-star backtracking.
    const char* starMask = nullptr;
    const char* starName = nullptr;
    while (*name) {
        if (*mask == '*') {
            starMask = mask++;
            starName = name;
        } else if (*mask == '?' || (*mask && LowerCaseAscii(*mask) == LowerCaseAscii(*name))) {
            ++mask;
            ++name;
        } else if (starMask) {
            mask = starMask + 1;
            name = ++starName;
        } else {
            return false;
        }
    }
    while (*mask == '*')
        ++mask;
    return *mask == '\0';
}

bool IsDirectory(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

std::string ExePath()
{
    char buffer[PATH_MAX];
    ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return {};
    return std::string(buffer, static_cast<size_t>(length));
}

namespace {
std::string appDirOverride;
} // namespace

void OverrideAppDir(const std::string& folder)
{
    appDirOverride = IncludeBackslash(folder);
}

std::string AppDir()
{
    if (!appDirOverride.empty())
        return appDirOverride;
    std::string path = ExePath();
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

std::string ExeFileName()
{
    std::string path = ExePath();
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string IncludeBackslash(const std::string& folder)
{
    if (folder.empty() || folder.back() == '/')
        return folder;
    return folder + '/';
}

bool MatchesMask(const std::string& name, const std::string& mask)
{
    // "*.*" means every file, with or without an extension, as on the
    // system the masks come from.
    if (mask == "*.*")
        return true;
    return MaskMatchesFrom(name.c_str(), mask.c_str());
}

std::vector<std::string> ListFiles(const std::string& folder, const std::string& mask)
{
    std::vector<std::string> names;
    std::string dir = IncludeBackslash(ResolvePathCase(folder));
    DIR* handle = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!handle)
        return names;
    while (dirent* entry = ::readdir(handle)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        if (IsDirectory(dir + name))
            continue;
        if (MatchesMask(name, mask))
            names.push_back(name);
    }
    ::closedir(handle);
    return names;
}

std::time_t FileDateTime(const std::string& fileName)
{
    struct stat info {};
    if (::stat(ResolvePathCase(fileName).c_str(), &info) != 0)
        return 0;
    return info.st_mtime;
}

bool FileExists(const std::string& fileName)
{
    struct stat info {};
    return ::stat(ResolvePathCase(fileName).c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

std::string ResolvePathCase(const std::string& path)
{
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) == 0)
        return path;

    std::string resolved = path[0] == '/' ? "/" : "";
    std::stringstream parts(path);
    std::string part;
    bool first = true;
    while (std::getline(parts, part, '/')) {
        if (part.empty())
            continue;
        std::string candidate = resolved + part;
        if (::stat(candidate.c_str(), &info) != 0) {
            std::string dirName = resolved.empty() ? "." : resolved;
            if (DIR* handle = ::opendir(dirName.c_str())) {
                while (dirent* entry = ::readdir(handle)) {
                    std::string name = entry->d_name;
                    if (name.size() == part.size() && MatchesMask(name, part) &&
                        part.find_first_of("*?") == std::string::npos) {
                        candidate = resolved + name;
                        break;
                    }
                }
                ::closedir(handle);
            }
        }
        resolved = candidate + '/';
        first = false;
    }
    if (first)
        return path;
    if (path.back() != '/')
        resolved.pop_back();
    return resolved;
}

std::array<uint16_t, 4> ExeVersionParts()
{
    std::array<uint16_t, 4> parts{};
    std::stringstream text(VX_VERSION_TEXT);
    std::string number;
    for (size_t i = 0; i < parts.size() && std::getline(text, number, '.'); ++i)
        parts[i] = static_cast<uint16_t>(std::stoul(number));
    return parts;
}

std::string ExeVersionText()
{
    auto parts = ExeVersionParts();
    return std::to_string(parts[0]) + "." + std::to_string(parts[1]) + "." +
           std::to_string(parts[2]) + "." + std::to_string(parts[3]);
}

bool IdeAttached()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("TracerPid:", 0) == 0)
            return std::stol(line.substr(10)) != 0;
    }
    return false;
}

int OpenRegularFile(const std::string& fileName)
{
    // Opened without blocking and kept only when it is a regular file: a
    // FIFO or a device in place of a data file would otherwise hold the
    // program forever or fill its memory.
    const int fd = ::open(ResolvePathCase(fileName).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    const int error = ::fstat(fd, &info) != 0 ? errno : S_ISREG(info.st_mode) ? 0 : EINVAL;
    if (error != 0) {
        ::close(fd);
        errno = error;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool ReadWholeFile(const std::string& fileName, std::string& contents, size_t maxBytes)
{
    const int fd = OpenRegularFile(fileName);
    if (fd < 0)
        return false;
    auto fail = [fd](int error) {
        ::close(fd);
        errno = error;
        return false;
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return fail(errno);
    if (static_cast<uint64_t>(info.st_size) > maxBytes)
        return fail(EFBIG);
    std::string text;
    text.reserve(static_cast<size_t>(info.st_size));
    char block[65536];
    for (;;) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(errno);
        if (n == 0)
            break;
        // A file that grows while it is read is held to the same limit.
        if (static_cast<size_t>(n) > maxBytes - text.size())
            return fail(EFBIG);
        text.append(block, static_cast<size_t>(n));
    }
    ::close(fd);
    contents = std::move(text);
    return true;
}

std::string ReadFailureText(int error, size_t maxBytes)
{
    if (error == EINVAL)
        return "is not a regular file";
    if (error == EFBIG)
        return "is larger than " + std::to_string(maxBytes) + " bytes";
    return std::strerror(error);
}

namespace {

constexpr const char* TemporaryMark = ".tmp-";
constexpr size_t TemporaryTagLength = 6;
constexpr char TemporaryTagLetters[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string TemporaryTag()
{
    // Not the game's random numbers: a file name must not shift a replay.
    // Seeded afresh for each name, so no generator outlives the call.
    std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<size_t> letter(0, sizeof TemporaryTagLetters - 2);
    std::string tag(TemporaryTagLength, ' ');
    for (char& c : tag)
        c = TemporaryTagLetters[letter(generator)];
    return tag;
}

bool IsTemporaryTag(std::string_view tag)
{
    return tag.size() == TemporaryTagLength &&
           tag.find_first_not_of(TemporaryTagLetters) == std::string_view::npos;
}

void LockWholeFile(int fd)
{
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

// Creates and locks a new temporary beside the file. It is created with mode
// 0666, so the kernel applies the umask as for any new file, and locked for
// as long as it is written, which tells a cleaner that it is in use.
int CreateTemporary(const std::string& fileName, std::string& temporary)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = fileName + TemporaryMark + TemporaryTag();
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return -1;
        LockWholeFile(fd);
        // A cleaner may have taken it for a leftover between its creation
        // and the lock; then it has no name any more.
        struct stat info {};
        if (::fstat(fd, &info) == 0 && info.st_nlink > 0)
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

} // namespace

bool IsTemporaryOf(const std::string& entry, const std::string& fileName)
{
    const std::string prefix = std::filesystem::path(fileName).filename().string() + TemporaryMark;
    return entry.size() > prefix.size() && entry.compare(0, prefix.size(), prefix) == 0 &&
           IsTemporaryTag(std::string_view(entry).substr(prefix.size()));
}

int RemoveOrphanedTemporaries(const std::string& fileName)
{
    const std::filesystem::path path(fileName);
    const std::string folder = path.has_parent_path() ? path.parent_path().string() : ".";
    std::vector<std::string> found;
    if (DIR* handle = ::opendir(folder.c_str())) {
        while (dirent* entry = ::readdir(handle))
            if (IsTemporaryOf(entry->d_name, fileName))
                found.push_back(IncludeBackslash(folder) + entry->d_name);
        ::closedir(handle);
    }
    int removed = 0;
    for (const std::string& temporary : found) {
        // Only a regular file nobody holds locked: a writer holds its lock
        // until the file is renamed, and a crashed writer's lock is gone.
        const int fd = ::open(temporary.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(temporary.c_str()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

bool WriteFileAtomically(const std::string& fileName, const void* data, size_t size,
                         bool syncToDisk, TLeftovers leftovers)
{
    // Clears what a crash while writing the file left behind; a temporary
    // another writer still holds is locked and stays.
    if (leftovers == TLeftovers::Remove)
        RemoveOrphanedTemporaries(fileName);
    std::string temporary;
    const int fd = CreateTemporary(fileName, temporary);
    if (fd < 0)
        return false;
    const auto* bytes = static_cast<const char*>(data);
    size_t written = 0;
    bool ok = true;
    while (written < size) {
        const ssize_t n = ::write(fd, bytes + written, size - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        written += static_cast<size_t>(n);
    }
    if (syncToDisk)
        ok = ok && ::fsync(fd) == 0;
    // Renamed while still locked, so no cleaner takes it for a leftover.
    ok = ok && std::rename(temporary.c_str(), fileName.c_str()) == 0;
    if (!ok)
        ::unlink(temporary.c_str());
    return (::close(fd) == 0) && ok;
}

bool WriteFileAtomically(const std::string& fileName, const std::string& contents, bool syncToDisk,
                         TLeftovers leftovers)
{
    return WriteFileAtomically(fileName, contents.data(), contents.size(), syncToDisk, leftovers);
}
