/*
 * Finds or makes the user's private folder and the key kept in it. Bases gives the candidate
 * parents in order, MakeFolders creates what is missing, and PrivateFault decides whether the
 * result counts as private. UserKey reads the key, and where none exists MakeKey writes one as a
 * locked draft and renames it into place, so that a half-written key never bears the final name.
 * Programs running at once agree on one key because the rename does not replace a file and the key
 * is read again afterwards.
 */
#include "zip/zv_user_state.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "zip/zv_names.h"
#include "zip/zv_own_file.h"
#include "zip/zv_stream.h"

namespace zv {

namespace {

constexpr char kFolderName[] = "vx-zip/";
constexpr char kKeyName[] = "key";
// A key is written under such a name and renamed to "key" once whole.
constexpr char kKeyDraftPrefix[] = "key.";

// The folders the private folder is made in, the first to use first.
std::vector<std::string> Bases()
{
    std::vector<std::string> bases;
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/')
        bases.push_back(IncludeSlash(state));
    // The home folder is a second choice, not only a substitute: where the first base yields no
    // private folder, MakeUserStateFolder goes on to this one. A failed lookup or a home that is
    // not absolute just adds no base.
    struct passwd entry {};
    struct passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && found->pw_dir[0] == '/') {
        const std::string home = IncludeSlash(found->pw_dir) + ".local/state/";
        // XDG_STATE_HOME may already name this folder; listed twice, it would be tried twice and
        // its fault reported twice.
        if (std::find(bases.begin(), bases.end(), home) == bases.end())
            bases.push_back(home);
    }
    return bases;
}

// "" when the folder is the user's private one; else why it is not.
std::string PrivateFault(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return Quoted(folder) + ": " + std::strerror(errno);
    // Owner and mode are read from the opened folder, not from its path again, so both tests speak
    // of the same folder.
    struct stat info {};
    const bool known = ::fstat(fd, &info) == 0;
    ::close(fd);
    if (!known || info.st_uid != ::geteuid())
        return Quoted(folder) + " is not a folder of this user's";
    // Any right of the group or of others fails: 0750 & 077 leaves 050, while 0700 leaves 0.
    if ((info.st_mode & 077) != 0)
        return Quoted(folder) + " is open to other users";
    return "";
}

// Makes the folder and its missing parents, each flushed into its parent;
// answers 0 or the system's errno.
int MakeFolders(const std::string& folder)
{
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0)
        return 0;
    // The last "/" is cut off first, so "/a/b/" gives the parent "/a/" and not itself. The
    // recursion climbs until a folder exists, then makes the missing ones from the top down.
    const std::string parent = ExtractFilePath(folder.substr(0, folder.size() - 1));
    if (parent.empty())
        return ENOENT;
    if (const int error = MakeFolders(parent))
        return error;
    const int error = MakeFolder(folder);
    // Another program made the folder since the stat above, which serves as well.
    if (error == EEXIST)
        return 0;
    return error != 0 ? error : FlushFolder(parent);
}

// `key` may be used only when this answers true: a short read can leave it partly filled.
bool ReadKey(const std::string& path, TZVHashKey& key, std::string& why)
{
    struct stat info {};
    // O_NONBLOCK keeps the open from waiting for a writer if a pipe lies at the name.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = Quoted(path) + ": " + std::strerror(errno);
        return false;
    }
    const bool read = ::fstat(fd, &info) == 0 && OwnershipOf(info) == TZVOwnership::Own &&
                      info.st_size == static_cast<off_t>(key.size()) &&
                      ::pread(fd, key.data(), key.size(), 0) == static_cast<ssize_t>(key.size());
    ::close(fd);
    if (!read)
        why = Quoted(path) + " is not a key this component wrote";
    return read;
}

void DrawKey(TZVHashKey& key)
{
    size_t got = 0;
    // getrandom may give fewer bytes than asked or be interrupted by a signal, so it is called
    // until the key is full.
    while (got < key.size()) {
        const ssize_t more = ::getrandom(key.data() + got, key.size() - got, 0);
        if (more > 0)
            got += static_cast<size_t>(more);
        else if (errno != EINTR)
            throw EZVStreamError(std::string("No random source: ") + std::strerror(errno), errno);
    }
}

// Writes a new key and gives it its name, unless another program of the
// user's gave it one first; then flushes the folder.
void MakeKey(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // sizeof counts the closing zero, so the length asked for is 5 + 5 = 10: the four
        // characters of "key." and a suffix of six. The key itself does not match.
        if (name.rfind(kKeyDraftPrefix, 0) == 0 && name.size() == sizeof kKeyDraftPrefix + 5)
            if (const auto draft = TZVFileStream::OpenLeftOver(folder + name))
                RemoveFile(draft->FileName());
    }
    TZVHashKey key{};
    DrawKey(key);
    auto draft = TZVFileStream::CreateUnique(folder, kKeyDraftPrefix);
    try {
        if (!draft->Lock())
            throw EZVStreamError("Cannot lock " + Quoted(draft->FileName()));
        draft->WriteBuffer(key.data(), key.size());
        if (!draft->Flush())
            throw EZVStreamError(draft->WriteFailure());
        draft->RenameTo(folder + kKeyName, false);
    } catch (const EZVStreamError& failure) {
        RemoveFile(draft->FileName());
        // EEXIST means another program named its key first. That key stands, the draft is dropped
        // and the folder is still flushed, as the other program may not have done so yet.
        if (failure.Error() != EEXIST)
            throw;
    }
    if (const int flushError = FlushFolder(folder))
        throw EZVStreamError("Cannot flush the folder " + Quoted(folder) + ": " +
                                 std::strerror(flushError),
                             flushError);
}

} // namespace

// Makes nothing: a base whose folder is missing or not private is left out without a reason given.
std::vector<std::string> UserStateFolders()
{
    std::vector<std::string> folders;
    for (const std::string& base : Bases())
        if (PrivateFault(base + kFolderName).empty())
            folders.push_back(base + kFolderName);
    return folders;
}

std::string MakeUserStateFolder(std::string& why)
{
    why.clear();
    for (const std::string& base : Bases()) {
        const std::string folder = base + kFolderName;
        const int error = MakeFolders(folder);
        std::string fault =
            error != 0 ? "Cannot make the folder " + Quoted(folder) + ": " + std::strerror(error)
                       : PrivateFault(folder);
        if (fault.empty())
            return folder;
        why += (why.empty() ? "" : "; ") + fault;
    }
    if (why.empty())
        why = "this user has no home folder and XDG_STATE_HOME names none";
    return "";
}

std::optional<TZVHashKey> UserKey(const std::string& folder, bool make, std::string& why)
{
    TZVHashKey key{};
    const std::string path = folder + kKeyName;
    if (ReadKey(path, key, why))
        return key;
    struct stat info {};
    // Whatever lies at the name is left there, even if it is no usable key: replacing it would
    // void what was made with it. lstat also counts a link that leads nowhere. `why` still holds
    // ReadKey's reason.
    if (!make || ::lstat(path.c_str(), &info) == 0)
        return std::nullopt;
    try {
        MakeKey(folder);
    } catch (const EZVStreamError& failure) {
        why = failure.what();
        return std::nullopt;
    }
    // Read from the file rather than taken from MakeKey, since the key that got the name may be
    // another program's.
    if (ReadKey(path, key, why))
        return key;
    return std::nullopt;
}

} // namespace zv
