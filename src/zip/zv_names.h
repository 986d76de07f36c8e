#pragma once
// File and folder names of the archiver on a POSIX system: the separator is
// "/", an absolute path plays the part of a name with a drive, and names are
// stored in entries with "/" separators.

#include <cstdint>
#include <string>

namespace zv {

enum class TZVStorePathMode : uint8_t { spNoPath, spRelativePath, spFullPath, spFullPathWithDrive };

std::string IncludeSlash(const std::string& folder); // adds one trailing "/"
std::string ExcludeSlash(const std::string& folder); // removes one trailing "/"

// Creates every missing level of the folder; whether it exists afterwards.
bool ForceFolders(const std::string& path);

// IncludeSlash of the base made whole (a relative one is taken from the
// working folder), else of the working folder, else "/".
std::string DefaultBaseFolder(const std::string& base, const std::string& working);

// The full path of `name` taken relative to `folder` (or the working folder).
std::string ResolvePath(const std::string& folder, const std::string& name,
                        const std::string& working);

// The name an entry stores for the file: see TZVStorePathMode.
std::string MakeStoredName(const std::string& file, const std::string& working,
                           TZVStorePathMode mode);

// The folder part (with trailing "/") and the file-name part of a path.
std::string ExtractFilePath(const std::string& path);
std::string ExtractFileName(const std::string& path);
std::string ExtractFileExt(const std::string& path); // with the dot, or ""
std::string ChangeFileExt(const std::string& path, const std::string& ext);
// A leading "X:" drive (or "//server/share") of a name, or "".
std::string ExtractFileDrive(const std::string& path);

bool IsFloppyDrive(const std::string& path);
bool IsRemovableDrive(const std::string& path);

// Free bytes on the file system holding the path (or its nearest existing
// parent); -1 when unknown.
int64_t DriveFreeSpace(const std::string& path);

// Physical memory available now, in bytes.
int64_t AvailablePhysicalMemory();

// Removes every empty subfolder and then the folder itself; files stay.
bool RemoveFolderTree(const std::string& folder);

// Code-page conversion of entry names between the OEM page (437) and the
// Windows page (1252). Bytes without a counterpart become "_".
std::string OemToAnsi(const std::string& text);
std::string AnsiToOem(const std::string& text);

// An entry name stored in the OEM page, as names are held: in the Windows
// page where that page has each of its characters, else wholly in UTF-8,
// so that the OEM letters, lines and signs the Windows page lacks keep
// their own characters instead of all becoming "_" (and names colliding).
std::string OemToNameText(const std::string& text);

// Whether the text is well-formed UTF-8 holding at least one byte above 7F.
bool IsNonAsciiUtf8(const std::string& text);

// The disk path for an entry name held as Windows text: a name that is
// already UTF-8 stays as it is, any other is converted from Windows-1252
// as every file name the program writes is (CodePageToFileName).
std::string AnsiToDiskName(const std::string& text);

// The form every way into an archive (an add, a rename, a move) stores a
// name in, as extraction takes it: each backslash a "/", and a "." or empty
// component in front of a "/" dropped ("./a//b.txt" is "a/b.txt"), so that
// one name never stands for one place in two forms. A name that starts with
// "/" keeps its start for the refusal that names it; one that leaves the
// folder (".."), ends in "." or holds a NUL is left for the name's test to
// refuse.
std::string NormalEntryName(const std::string& name);

// Whether an entry name would, relative to the destination folder, leave it
// or name no file in it: a ".." component, an absolute path (a share prefix
// "//" is one too), or a last component ".".
bool IsUnsafeEntryName(const std::string& name);

// The length in bytes of the control character of more than one byte that
// starts at that byte of UTF-8 text, or 0: a C1 control (U+0080..U+009F,
// C2 80..C2 9F, which terminals may take for escapes), a line or paragraph
// separator (U+2028, U+2029), which breaks the line a name is shown on, or
// a bidirectional control: an embedding, override or isolate
// (U+202A..U+202E, U+2066..U+2069), which reorders what follows it on the
// screen, so that "evil<U+202E>txt.exe" reads "evilexe.txt", or a mark
// (LRM U+200E, RLM U+200F, ALM U+061C), invisible itself, which turns the
// direction of the punctuation and digits next to it, or an invisible
// character of no width (U+200B, U+2060, U+FEFF), which makes "a<U+200B>b"
// a name that lists as "ab" beside the real one.
size_t Utf8ControlLengthAt(const std::string& text, size_t at);

// The name with each control character (01..1F, 7F, and those
// Utf8ControlLengthAt finds) replaced by one "_", as a file on disk is
// named (disk names are UTF-8): such a character in a file name reaches the
// terminal of whoever lists the folder, where ESC sequences set its title
// or colours, CR or a line break hide or forge names and bidirectional
// controls disguise them. "_" rather than "?": it is no wildcard for a shell
// and is allowed on every file system. A NUL is left for the caller to
// refuse, as no replacement tells what it cut off.
std::string WithoutControlCharacters(const std::string& name);

// The path below the destination folder that extraction writes an entry
// to: a backslash read as "/", the name converted to the disk's UTF-8
// (AnsiToDiskName) and its control characters replaced
// (WithoutControlCharacters).
std::string ExtractedPathOf(const std::string& name);

// The file or folder that path names once the system resolves it: empty and
// "." components dropped and no trailing "/". Entries whose places are equal
// are extracted to one file or folder: "./a.txt" and "a.txt", the file "dir"
// and the folder "dir/".
std::string ExtractedPlaceOf(const std::string& name);

// The system's temporary folder with a trailing "/".
std::string SystemTempDir();

// The name in double quotes, as messages show a file's name.
std::string Quoted(const std::string& name);

// MS-DOS date (high 16 bits) and time (low 16 bits) of a Unix time and back.
uint32_t UnixToDosDateTime(int64_t unixTime);
int64_t DosDateTimeToUnix(uint32_t dosDateTime);

} // namespace zv
