#include "engine/saves/save_file_set.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/saves/save_names.h"
#include "engine/saves/saved_game.h"
#include "model/file_helpers.h"
#include "model/text_helpers.h"

namespace {

constexpr const char* JournalFirstLine = "Vexmora III save set";
constexpr const char* JournalLastLine = "end";

bool PlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos && name.find('\n') == std::string::npos &&
           name.find('\r') == std::string::npos;
}

std::string Join(const std::string& folder, const std::string& name)
{
    return IncludeBackslash(folder) + name;
}

// What lstat says of a path: 0 missing, 1 regular file, -1 anything else.
int PathKind(const std::string& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return errno == ENOENT ? 0 : -1;
    return S_ISREG(info.st_mode) ? 1 : -1;
}

// Why a final name cannot take a new file, or "" when it can: it is
// missing, or a regular file (a link to one counts; the rename replaces the
// link).
std::string WhyNotReplaceable(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return errno == ENOENT ? ""
                               : std::string("cannot be looked at (") + std::strerror(errno) + ")";
    return S_ISREG(info.st_mode) ? "" : "is not a file it can replace";
}

// Why a staged file or the journal cannot be written at the path, or ""
// when it can: nothing is there, or a regular file, which only a save
// leaves at such a name. A link, a FIFO or a folder there is someone
// else's and stays.
std::string WhyNotWritable(const std::string& path)
{
    return PathKind(path) == -1 ? "is not a file it can replace" : "";
}

void RemoveRegularFile(const std::string& path)
{
    if (PathKind(path) == 1)
        ::unlink(path.c_str());
}

bool SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Writes a new file (replacing a stale one of that name) and syncs it.
bool WriteSynced(const std::string& path, const void* data, size_t size)
{
    if (PathKind(path) == 1 && ::unlink(path.c_str()) != 0)
        return false;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok)
        ::unlink(path.c_str());
    return ok;
}

std::vector<std::string> FolderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir))
        names.emplace_back(entry->d_name);
    ::closedir(dir);
    return names;
}

// The names a complete journal lists; empty for a torn or foreign one.
std::vector<std::string> ReadJournal(const std::string& path)
{
    std::string text;
    if (!ReadWholeFile(path, text))
        return {};
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        if (end == std::string::npos)
            return {}; // the last line was cut
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (lines.size() < 3 || lines.front() != JournalFirstLine || lines.back() != JournalLastLine)
        return {};
    std::vector<std::string> names(lines.begin() + 1, lines.end() - 1);
    for (const std::string& name : names)
        if (!PlainName(name))
            return {};
    return names;
}

// Renames the staged files over their final names in order. Returns the
// first final path that could not be replaced, or an empty text.
std::string Publish(const std::string& folder, const std::vector<std::string>& names)
{
    std::string failed;
    for (const std::string& name : names) {
        const std::string staged = Join(folder, name + StagedSuffix);
        if (PathKind(staged) == 0)
            continue; // renamed before
        if (std::rename(staged.c_str(), Join(folder, name).c_str()) != 0 && failed.empty())
            failed = Join(folder, name);
    }
    SyncFolder(folder);
    return failed;
}

// Legacy temporaries: "<record or companion>.tmp-XXXXXX".
bool IsOldTemporary(const std::string& name)
{
    const size_t mark = name.rfind(".tmp-");
    if (mark == std::string::npos || name.size() - mark != 5 + 6)
        return false;
    const std::string_view base = std::string_view(name).substr(0, mark);
    return EndsWithIgnoringCase(base, ".sav") || EndsWithIgnoringCase(base, ".tem") ||
           EndsWithIgnoringCase(base, ".nfo") || EndsWithIgnoringCase(base, "_INbox.txt");
}

// Whether the name is one only a save stages a file under, so that
// whatever regular file has it was left by a save: the staged name of a
// record ("*.sav~new") or of one of its companions ("*.sav.nfo~new", ...).
// A stranger's "diary.txt~new" is none.
bool IsStagedSaveFile(std::string_view name)
{
    if (!name.ends_with(StagedSuffix))
        return false;
    const std::string_view final = name.substr(0, name.size() - std::strlen(StagedSuffix));
    for (const char* companion : {"", CheckFileSuffix, PreviewFileSuffix, InboxFileSuffix})
        if (EndsWithIgnoringCase(final, std::string(".sav") + companion))
            return true;
    return false;
}

// Whether the name is a record's journal ("*.sav~commit"), the only name
// a save writes one under.
bool IsJournal(std::string_view name)
{
    return name.ends_with(JournalSuffix) &&
           EndsWithIgnoringCase(name.substr(0, name.size() - std::strlen(JournalSuffix)), ".sav");
}

void RemoveStaged(const std::string& folder, const std::vector<SaveSetFile>& files)
{
    for (const SaveSetFile& file : files)
        RemoveRegularFile(Join(folder, file.name + StagedSuffix));
}

} // namespace

SaveFolderLock::SaveFolderLock(const std::string& folder)
{
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0)
        return;
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
}

SaveFolderLock::~SaveFolderLock()
{
    if (fd_ >= 0)
        ::close(fd_); // releases the lock
}

void RecoverLockedSaveFolder(const std::string& folder)
{
    const std::vector<std::string> entries = FolderEntries(folder);
    std::set<std::string> stillNeeded; // staged files of journals not completed
    for (const std::string& entry : entries) {
        if (!IsJournal(entry))
            continue;
        const std::string journal = Join(folder, entry);
        if (PathKind(journal) != 1)
            continue;
        const std::vector<std::string> names = ReadJournal(journal);
        if (names.empty()) {
            ::unlink(journal.c_str()); // torn: the save never happened
            continue;
        }
        if (Publish(folder, names).empty() && ::unlink(journal.c_str()) == 0) {
            SyncFolder(folder);
            continue;
        }
        for (const std::string& name : names)
            stillNeeded.insert(name + StagedSuffix);
    }
    for (const std::string& entry : entries) {
        const bool staged = IsStagedSaveFile(entry) && !stillNeeded.count(entry);
        if (staged || IsOldTemporary(entry))
            RemoveRegularFile(Join(folder, entry));
    }
}

void RecoverSaveFolder(const std::string& folder)
{
    SaveFolderLock lock(folder);
    RecoverLockedSaveFolder(folder);
}

bool SaveSetPending(const std::string& folder, const std::string& recordName)
{
    return !ReadJournal(Join(folder, recordName + JournalSuffix)).empty();
}

namespace {

// Refuses a set with a name that is not one plain file name, or one that
// is too long for a file name with the suffix of its staged file or the
// journal, before anything of the folder is touched. The file system would
// refuse it only while the save is staged, with a reason that tells nothing
// of the name.
void RefuseUnfitNames(const std::string& folder, const std::vector<SaveSetFile>& files)
{
    for (const SaveSetFile& file : files)
        if (!PlainName(file.name))
            throw SaveGameError("\"" + file.name + "\" is not a valid name for a saved game");
    std::vector<std::string> written;
    for (const SaveSetFile& file : files)
        written.push_back(file.name + StagedSuffix);
    written.push_back(files.front().name + JournalSuffix);
    for (const std::string& name : written)
        if (name.size() > MaxFileNameBytes)
            throw SaveGameError("The saved game \"" + Join(folder, files.front().name) +
                                "\" could not be written: its name is too long; the file \"" +
                                name + "\" would take " + std::to_string(name.size()) +
                                " bytes, and a file name holds at most " +
                                std::to_string(MaxFileNameBytes));
}

} // namespace

void WriteSaveSet(const std::string& folder, const std::vector<SaveSetFile>& files,
                  SaveSetStage stopAfter)
{
    if (files.empty())
        return;
    RefuseUnfitNames(folder, files);
    SaveFolderLock lock(folder);
    RecoverLockedSaveFolder(folder);
    WriteLockedSaveSet(folder, files, stopAfter);
}

namespace {

[[noreturn]] void Unwritten(const std::string& recordPath, const std::string& why)
{
    throw SaveGameError("The saved game \"" + recordPath + "\" could not be written: " + why);
}

// Refuses the set, before anything is written, where something the save
// may not replace stands at a final name, a staged name or the journal's:
// the message names that file.
void RefuseTakenNames(const std::string& folder, const std::vector<SaveSetFile>& files)
{
    const std::string recordPath = Join(folder, files.front().name);
    for (const SaveSetFile& file : files)
        if (const std::string why = WhyNotReplaceable(Join(folder, file.name)); !why.empty())
            Unwritten(recordPath, "\"" + Join(folder, file.name) + "\" " + why);
    std::vector<std::string> onTheWay;
    for (const SaveSetFile& file : files)
        onTheWay.push_back(Join(folder, file.name + StagedSuffix));
    onTheWay.push_back(recordPath + JournalSuffix);
    for (const std::string& path : onTheWay)
        if (const std::string why = WhyNotWritable(path); !why.empty())
            Unwritten(recordPath, "\"" + path + "\" " + why);
}

} // namespace

void WriteLockedSaveSet(const std::string& folder, const std::vector<SaveSetFile>& files,
                        SaveSetStage stopAfter)
{
    if (files.empty())
        return;
    RefuseUnfitNames(folder, files);
    RefuseTakenNames(folder, files);
    const std::string recordPath = Join(folder, files.front().name);

    for (const SaveSetFile& file : files) {
        const std::string staged = Join(folder, file.name + StagedSuffix);
        if (!WriteSynced(staged, file.data, file.size)) {
            const std::string reason = std::strerror(errno);
            RemoveStaged(folder, files);
            Unwritten(recordPath, "writing \"" + staged + "\" failed (" + reason + ")");
        }
    }
    if (stopAfter == SaveSetStage::Staged)
        return;

    std::string journal = std::string(JournalFirstLine) + "\n";
    for (const SaveSetFile& file : files)
        journal += file.name + "\n";
    journal += std::string(JournalLastLine) + "\n";
    const std::string journalPath = recordPath + JournalSuffix;
    const bool written = WriteSynced(journalPath, journal.data(), journal.size());
    if (!written || !SyncFolder(folder)) {
        const std::string reason = std::strerror(errno);
        RemoveRegularFile(journalPath);
        RemoveStaged(folder, files);
        Unwritten(recordPath,
                  (written ? "syncing the folder \"" + folder : "writing \"" + journalPath) +
                      "\" failed (" + reason + ")");
    }
    if (stopAfter == SaveSetStage::Committed)
        return;

    std::vector<std::string> names;
    for (const SaveSetFile& file : files)
        names.push_back(file.name);
    const std::string failed = Publish(folder, names);
    if (!failed.empty())
        throw SaveGameError("The saved game \"" + recordPath + "\" is written but \"" + failed +
                            "\" could not be replaced; the save is completed when the folder "
                            "can be changed again");
    ::unlink(journalPath.c_str());
    SyncFolder(folder);
}
