#pragma once
// Program folder, version, file lists and dates, and the safe way to write a
// file: into a temporary file beside it, then renamed over the old one.

#include <array>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

// The folder of the running program file, with a trailing "/", or the folder
// set by OverrideAppDir.
std::string AppDir();

// Makes AppDir answer the given folder (a trailing "/" is added) instead of
// the program's own, so a test can run code that reads the program folder
// against a folder of its own; an empty text returns to the program's folder.
void OverrideAppDir(const std::string& folder);

// Full path of the running program file.
std::string ExePath();

// The program file's name without its folder ("vexmora").
std::string ExeFileName();

// The folder with a "/" appended unless it already ends with one; an empty
// text stays empty.
std::string IncludeBackslash(const std::string& folder);

// Names (without folder) of every entry of the folder that matches the mask
// ("*" and "?" wildcards, letter case ignored, so "*.SAV" finds "a.sav") and
// is not a folder, in the order the system reports them.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& mask);

// Whether a name matches a mask of "*" and "?" wildcards, ignoring case.
bool MatchesMask(const std::string& name, const std::string& mask);

// The file's last-modification time, or 0 when it cannot be read.
std::time_t FileDateTime(const std::string& fileName);

bool FileExists(const std::string& fileName);

// Resolves a path whose folders or file name may be spelled in another
// letter case than on disk. Returns the exact spelling when it exists, else
// the first case-insensitive match of each component, else the path as given.
std::string ResolvePathCase(const std::string& path);

// Major, minor, release and build of the program's version.
std::array<uint16_t, 4> ExeVersionParts();

// "major.minor.release.build".
std::string ExeVersionText();

// True when a debugger (a tracer) is attached to this process.
bool IdeAttached();

// The most a whole-file read takes into memory: far above any data file,
// picture or saved-game side file of the game, far below what would strain
// the machine.
constexpr size_t MaxWholeFileBytes = size_t{256} << 20;

// Opens a regular file for reading, never waiting on what is no regular
// file. Returns the descriptor (blocking reads, closed by the caller), or
// -1 with errno set: EINVAL for a FIFO, a device or a folder.
int OpenRegularFile(const std::string& fileName);

// Reads a whole regular file of at most maxBytes. Returns false, with errno
// set, when it cannot be read: EINVAL for a FIFO, a device or a folder (never
// waited on), EFBIG for a larger file. Every reader of whole files goes
// through here.
bool ReadWholeFile(const std::string& fileName, std::string& contents,
                   size_t maxBytes = MaxWholeFileBytes);

// What a failed ReadWholeFile met, for messages: "is not a regular file",
// "is larger than N bytes" or the system's text for the error.
std::string ReadFailureText(int error, size_t maxBytes = MaxWholeFileBytes);

// Writes the bytes to a temporary file in the same folder, fileName +
// ".tmp-" + six letters or digits, and renames it over the target, so the
// target is either the old or the new file, never half of one. Returns false
// (and leaves the old file) on any failure. With syncToDisk the data reaches
// the disk before the rename (saves); files that are rewritten very often
// (the session log) may skip that. The new file gets the mode any new file
// gets under the process's umask, which stays untouched. A write first
// removes the temporaries of that file a crash left (a scan of the folder),
// unless its caller says it has removed them for this run already: a file
// rewritten very often (the session log) has them removed once, where the
// run first writes it.
enum class TLeftovers : uint8_t { Remove, RemovedThisRun };
bool WriteFileAtomically(const std::string& fileName, const void* data, size_t size,
                         bool syncToDisk = true, TLeftovers leftovers = TLeftovers::Remove);
bool WriteFileAtomically(const std::string& fileName, const std::string& contents,
                         bool syncToDisk = true, TLeftovers leftovers = TLeftovers::Remove);

// Whether a folder entry is one of WriteFileAtomically's temporaries for the
// file: its name + ".tmp-" + six letters or digits.
bool IsTemporaryOf(const std::string& entry, const std::string& fileName);

// Removes the file's temporaries that no writer is writing (a writer holds
// its temporary locked until the rename), i.e. those a crash left behind.
// Returns how many were removed.
int RemoveOrphanedTemporaries(const std::string& fileName);
