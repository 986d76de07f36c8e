/*
 * Makes, splits and converts the path and entry names the archiver works with, and answers a few
 * questions about the disk, memory and DOS times. A file's path becomes an entry name through
 * ResolvePath and MakeStoredName, while NormalEntryName and IsUnsafeEntryName bring a name to one
 * form and test it. On the way out ExtractedPathOf converts separators, then the encoding, then
 * control characters, and ExtractedPlaceOf reduces that path to a key for comparing places. The
 * functions share no mutable state, but relative paths depend on the process's current folder and
 * DOS times on its time zone. File system errors come back as results such as false, -1 or a
 * fallback value.
 */
#include "zip/zv_names.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "model/text_helpers.h"

namespace zv {

namespace fs = std::filesystem;

// An empty folder gives "/", the root, so a caller that means "no folder" by an empty string has
// to test for that first, as ResolvePath does.
std::string IncludeSlash(const std::string& folder)
{
    if (!folder.empty() && folder.back() == '/')
        return folder;
    return folder + "/";
}

std::string ExcludeSlash(const std::string& folder)
{
    if (!folder.empty() && folder.back() == '/')
        return folder.substr(0, folder.size() - 1);
    return folder;
}

bool ForceFolders(const std::string& path)
{
    if (path.empty())
        return true;
    std::error_code error;
    // The error is dropped on purpose, since the check that follows decides: a folder that already
    // existed counts as success, and a plain file of that name gives false.
    fs::create_directories(path, error);
    return fs::is_directory(path, error);
}

namespace {

// Works on the text alone, so the path need not exist and links are not followed: "/w/a/../b"
// becomes "/w/b" even where "a" is a link to somewhere else. A trailing "/" survives, and a final
// "." leaves one behind.
std::string Expand(const std::string& path)
{
    fs::path p(path);
    if (p.is_relative()) {
        std::error_code error;
        p = fs::current_path(error) / p;
    }
    return p.lexically_normal().string();
}

} // namespace

std::string DefaultBaseFolder(const std::string& base, const std::string& working)
{
    // Whole, so that the files found below a relative base are not taken
    // relative to it a second time when their stored names are made.
    if (!base.empty())
        return IncludeSlash(Expand(base));
    // Unlike the base, the working folder is taken as it is given and only gets its slash.
    if (!working.empty())
        return IncludeSlash(working);
    return "/";
}

// An empty name asks for the folder itself, an absolute name ignores the folder, and any other
// name is joined to the folder, or to the working folder when that is empty. With "/w" and "../x"
// the result is "/x".
std::string ResolvePath(const std::string& folder, const std::string& name,
                        const std::string& working)
{
    if (name.empty()) {
        std::error_code error;
        if (folder.empty())
            return IncludeSlash(Expand("."));
        // A folder that is not there is handed back unchanged, neither made absolute nor
        // normalised.
        if (!fs::exists(folder, error))
            return folder;
        return Expand(folder);
    }
    if (name.front() == '/')
        return Expand(name);
    std::string base = folder.empty() ? working : folder;
    if (base.empty())
        return Expand(name);
    return Expand(IncludeSlash(base) + name);
}

// Both paths are made whole first, so that they can be compared by text; the mode then picks the
// part to keep, and the steps at the end strip the root and turn the separators.
std::string MakeStoredName(const std::string& file, const std::string& working,
                           TZVStorePathMode mode)
{
    std::string folder = ResolvePath(working, "", working);
    std::string full = ResolvePath(working, file, working);
    if (!full.empty() && (full.back() == '/' || full.back() == '\\'))
        full.pop_back();
    if (!full.empty() && full.back() == '.')
        full.pop_back();
    std::string name;
    switch (mode) {
    case TZVStorePathMode::spNoPath:
        name = ExtractFileName(full);
        break;
    case TZVStorePathMode::spRelativePath: {
        // For "/w/a/b.txt" under "/w" this gives "a/b.txt". A file outside the folder would give a
        // name with ".." in it, so its full path is stored instead. With "/" as the folder the
        // base becomes empty and the relative path too, and the full path without its first "/"
        // then gives the same name.
        std::string relative = fs::path(full).lexically_relative(ExcludeSlash(folder)).string();
        if (relative.empty() || relative == "." || relative.rfind("..", 0) == 0 ||
            relative.find("../") != std::string::npos)
            name = full;
        else
            name = relative;
        break;
    }
    case TZVStorePathMode::spFullPath:
    case TZVStorePathMode::spFullPathWithDrive:
        name = full;
        break;
    }
    if (mode != TZVStorePathMode::spFullPathWithDrive) {
        if (name.rfind("//", 0) == 0) { // a share: drop the server and share parts
            size_t server = name.find('/', 2);
            size_t share = server == std::string::npos ? server : name.find('/', server + 1);
            name = share == std::string::npos ? std::string() : name.substr(share);
        }
        // An entry name is relative to wherever it is extracted, so the root goes in every mode
        // but the one that keeps the drive.
        if (!name.empty() && name.front() == '/')
            name.erase(0, 1);
    }
    for (char& c : name)
        if (c == '\\')
            c = '/';
    return name;
}

std::string ExtractFilePath(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string ExtractFileName(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ExtractFileExt(const std::string& path)
{
    // The file name is cut out first, so a dot in a folder's name is not taken for an extension:
    // "a.b/c" has none.
    std::string name = ExtractFileName(path);
    size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string ChangeFileExt(const std::string& path, const std::string& ext)
{
    std::string folder = ExtractFilePath(path);
    std::string name = ExtractFileName(path);
    // Only the last dot counts: "a/b.tar.gz" with ".zip" becomes "a/b.tar.zip". A name without a
    // dot just has the extension added.
    size_t dot = name.find_last_of('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return folder + name + ext;
}

std::string ExtractFileDrive(const std::string& path)
{
    if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])))
        return path.substr(0, 2);
    // Either kind of slash is accepted: "//server/share/x" gives "//server/share", and a path that
    // ends before a third part is returned whole.
    if (path.size() > 2 && (path.rfind("//", 0) == 0 || path.rfind("\\\\", 0) == 0)) {
        size_t server = path.find_first_of("/\\", 2);
        if (server == std::string::npos)
            return path;
        size_t share = path.find_first_of("/\\", server + 1);
        return share == std::string::npos ? path : path.substr(0, share);
    }
    return "";
}

bool IsFloppyDrive(const std::string& path)
{
    std::string drive = ExtractFileDrive(path);
    return drive.size() == 2 && (std::toupper(static_cast<unsigned char>(drive[0])) == 'A' ||
                                 std::toupper(static_cast<unsigned char>(drive[0])) == 'B');
}

namespace {

// The nearest existing folder of a path (the path itself when it exists).
std::string ExistingAncestor(const std::string& path)
{
    fs::path p = path.empty() ? fs::path(".") : fs::path(path);
    std::error_code error;
    // A relative path of which nothing exists runs out to an empty one and ends as "."; the
    // comparison with the parent stops the loop at the root, which is its own parent.
    while (!p.empty() && !fs::exists(p, error)) {
        fs::path parent = p.parent_path();
        if (parent == p)
            break;
        p = parent;
    }
    return p.empty() ? "." : p.string();
}

bool ReadsOne(const std::string& file)
{
    std::ifstream in(file);
    char c = 0;
    return in.get(c) && c == '1';
}

} // namespace

bool IsRemovableDrive(const std::string& path)
{
    if (IsFloppyDrive(path))
        return true;
    struct stat info {};
    if (::stat(ExistingAncestor(path).c_str(), &info) != 0)
        return false;
    std::string device = "/sys/dev/block/" + std::to_string(major(info.st_dev)) + ":" +
                         std::to_string(minor(info.st_dev));
    // For a partition the kernel keeps the "removable" file in the folder of the whole disk, one
    // level up. The system follows the device link before it applies "..", so the second path
    // reaches that folder.
    return ReadsOne(device + "/removable") || ReadsOne(device + "/../removable");
}

int64_t DriveFreeSpace(const std::string& path)
{
    struct statvfs info {};
    if (::statvfs(ExistingAncestor(path).c_str(), &info) != 0)
        return -1;
    // f_bavail counts the blocks open to ordinary users, not those reserved for root, and its unit
    // is f_frsize rather than f_bsize.
    return static_cast<int64_t>(info.f_bavail) * static_cast<int64_t>(info.f_frsize);
}

int64_t AvailablePhysicalMemory()
{
    long pages = ::sysconf(_SC_AVPHYS_PAGES);
    long pageSize = ::sysconf(_SC_PAGESIZE);
    // Where the system gives no figure, 1 GiB is assumed, so callers get a positive number either
    // way.
    if (pages <= 0 || pageSize <= 0)
        return int64_t{1} << 30;
    return static_cast<int64_t>(pages) * pageSize;
}

bool RemoveFolderTree(const std::string& folder)
{
    std::error_code error;
    for (const auto& item : fs::directory_iterator(folder, error)) {
        // A link to a folder is not entered, so nothing outside the tree is removed through it.
        if (item.is_directory(error) && !item.is_symlink(error))
            if (!RemoveFolderTree(IncludeSlash(item.path().string())))
                return false;
    }
    // rmdir refuses a folder that still holds anything, which is what keeps files in place. A
    // folder that was missing from the start counts as removed.
    if (::rmdir(ExcludeSlash(folder).c_str()) == 0)
        return true;
    return !fs::exists(ExcludeSlash(folder), error);
}

namespace {

// Unicode code points of the OEM page 437, bytes 80..FF.
constexpr std::array<uint16_t, 128> kCp437 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

} // namespace

std::string OemToAnsi(const std::string& text)
{
    std::string result = text;
    for (char& c : result) {
        auto b = static_cast<unsigned char>(c);
        if (b >= 0x80) {
            // The table starts at byte 80, hence the offset: byte 82 reads element 2, U+00E9,
            // which is E9 in the Windows page. A negative answer means that page lacks the
            // character.
            int ansi = ByteOfCodePoint(kCp437[b - 0x80]);
            c = static_cast<char>(ansi < 0 ? '_' : ansi);
        }
    }
    return result;
}

std::string OemToNameText(const std::string& text)
{
    const bool windowsHoldsAll = std::all_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x80 || ByteOfCodePoint(kCp437[b - 0x80]) >= 0;
    });
    if (windowsHoldsAll)
        return OemToAnsi(text);
    // One character the Windows page lacks moves the whole name to UTF-8: B0 becomes E2 96 91, and
    // an 82 beside it becomes C3 A9 rather than E9. A mix of both encodings would fail
    // IsNonAsciiUtf8 and be converted again as Windows text.
    std::string utf8;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        utf8 += b < 0x80 ? std::string(1, c) : Utf8Of(kCp437[b - 0x80]);
    }
    return utf8;
}

std::string AnsiToOem(const std::string& text)
{
    std::string result = text;
    for (char& c : result) {
        auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            continue;
        const char32_t codePoint = CodePointOfByte(b);
        char oem = '_';
        // The table is searched backwards, from character to byte: E9 is U+00E9, found at element
        // 2, so the result is 82. A character not in the table keeps the "_" set before the loop.
        for (int i = 0; i < 128; ++i)
            if (kCp437[i] == codePoint) {
                oem = static_cast<char>(0x80 + i);
                break;
            }
        c = oem;
    }
    return result;
}

namespace {

// The length of the well-formed UTF-8 character that starts at that byte,
// or 0.
size_t Utf8LengthAt(const std::string& text, size_t at)
{
    return Utf8CharAt(text, at).second;
}

} // namespace

bool IsNonAsciiUtf8(const std::string& text)
{
    bool nonAscii = false;
    for (size_t i = 0; i < text.size();) {
        size_t length = Utf8LengthAt(text, i);
        // One malformed byte settles it for the whole text, which is then treated as code-page
        // text. Empty and plain ASCII text also give false, as there is nothing to convert.
        if (length == 0)
            return false;
        nonAscii = nonAscii || length > 1;
        i += length;
    }
    return nonAscii;
}

std::string AnsiToDiskName(const std::string& text)
{
    bool ascii = true;
    for (char c : text)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    // A lone E9 is not well-formed UTF-8 and gets converted, while C3 89 already is and stays, so
    // converting a name a second time changes nothing.
    if (ascii || IsNonAsciiUtf8(text))
        return text;
    return CodePageToFileName(text);
}

std::string NormalEntryName(const std::string& name)
{
    std::string path = name;
    std::replace(path.begin(), path.end(), '\\', '/');
    const size_t start = path.find_first_not_of('/');
    // Holds for a name that starts with "/" and for an empty one; both go back with only their
    // backslashes turned.
    if (start != 0)
        return path;
    std::string normal;
    for (size_t at = 0; at < path.size();) {
        size_t end = path.find('/', at);
        if (end == std::string::npos) {
            // The last component is copied without a test, so "a/." keeps its "." for
            // IsUnsafeEntryName to find.
            normal.append(path, at, std::string::npos);
            break;
        }
        const size_t length = end - at;
        // The component is copied together with its "/", so a folder name keeps its trailing one:
        // "a/./b/" becomes "a/b/". A ".." is copied like any other component.
        if (length > 0 && path.compare(at, length, ".") != 0)
            normal.append(path, at, length + 1);
        at = end + 1;
    }
    return normal;
}

bool IsUnsafeEntryName(const std::string& name)
{
    if (name.empty())
        return false;
    // A ":" is an ordinary character here: it names no drive.
    if (name.front() == '/' || name.front() == '\\') // absolute path or share
        return true;
    size_t start = 0;
    // The "<=" lets the empty component after a trailing "/" be looked at too; it equals neither
    // "." nor "..", so "dir/" passes. Components are compared whole, so "a..b" passes as well.
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = name.size();
        if (name.compare(start, end - start, "..") == 0)
            return true;
        // A last component "." names the destination folder (or a folder in
        // it) itself, never a file; "./" and "./a" are harmless and stay.
        if (end == name.size() && name.compare(start, end - start, ".") == 0)
            return true;
        start = end + 1;
    }
    return false;
}

size_t Utf8ControlLengthAt(const std::string& text, size_t at)
{
    // The code points of those controls, all of them encoded in 2 or 3 bytes.
    static constexpr struct {
        char32_t first, last;
    } kControls[] = {
        {0x0080, 0x009F}, // C1 controls
        {0x061C, 0x061C}, // Arabic letter mark
        {0x200B, 0x200B}, // zero width space
        {0x200E, 0x200F}, // left-to-right and right-to-left marks
        {0x2028, 0x202E}, // line and paragraph separators, embeddings, overrides
        {0x2060, 0x2060}, // word joiner
        {0x2066, 0x2069}, // isolates
        {0xFEFF, 0xFEFF}, // zero width no-break space (byte order mark)
    };
    // The length is that of a well-formed character, so the bytes read below lie within the text.
    const size_t length = Utf8LengthAt(text, at);
    if (length != 2 && length != 3)
        return 0;
    auto byte = [&](size_t k) {
        return static_cast<char32_t>(static_cast<unsigned char>(text[at + k]));
    };
    // Puts the payload bits of the bytes together: E2 80 AE gives 2 << 12 | 0 << 6 | 2E, which is
    // U+202E, and C2 85 gives U+0085.
    const char32_t codePoint =
        length == 2 ? (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F)
                    : (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    for (const auto& range : kControls)
        if (codePoint >= range.first && codePoint <= range.last)
            return length;
    return 0;
}

std::string WithoutControlCharacters(const std::string& name)
{
    std::string result;
    result.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        // Tested before the single bytes, so that a control of several bytes becomes one "_": "a",
        // E2 80 AE, "b" ends as "a_b".
        if (size_t length = Utf8ControlLengthAt(name, i)) {
            result += '_';
            i += length - 1; // the bytes of one character
        } else if ((byte >= 0x01 && byte < 0x20) || byte == 0x7F) {
            result += '_';
        } else {
            result += name[i];
        }
    }
    return result;
}

std::string ExtractedPathOf(const std::string& name)
{
    std::string path = name;
    std::replace(path.begin(), path.end(), '\\', '/');
    // The conversion has to come first, because the filter recognises the longer controls only in
    // their UTF-8 form.
    return WithoutControlCharacters(AnsiToDiskName(path));
}

// Rebuilds the path from its real components with single slashes between them: "./a//b/" gives
// "a/b", and "/a" gives "a". A ".." is kept as a component and not resolved, and a name with no
// real component gives an empty place.
std::string ExtractedPlaceOf(const std::string& name)
{
    const std::string path = ExtractedPathOf(name);
    std::string place;
    size_t start = 0;
    while (start < path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const size_t length = end - start;
        if (length > 0 && path.compare(start, length, ".") != 0) {
            if (!place.empty())
                place += '/';
            place.append(path, start, length);
        }
        start = end + 1;
    }
    return place;
}

std::string Quoted(const std::string& name)
{
    return "\"" + name + "\"";
}

std::string SystemTempDir()
{
    std::error_code error;
    // On failure the path comes back empty instead of an exception being thrown, and "/tmp" takes
    // its place.
    std::string dir = fs::temp_directory_path(error).string();
    return IncludeSlash(dir.empty() ? "/tmp" : dir);
}

// Packs local time as year since 1980, month and day, then hour, minute and half seconds.
// 2024-03-15 10:20:31 gives the date 44 << 9 | 3 << 5 | 15 = 586F and the time 10 << 11 | 20 << 5
// | 15 = 528F, together 586F528F. The odd second is lost, so it reads back as 10:20:30.
uint32_t UnixToDosDateTime(int64_t unixTime)
{
    std::time_t t = static_cast<std::time_t>(unixTime);
    std::tm local{};
    // The format has no year before 1980, so an earlier time, or one that cannot be converted,
    // becomes its first day. Month 1 sits at bit 5 and day 1 at bit 0 of the date half, hence the
    // shifts by 21 and 16.
    if (!::localtime_r(&t, &local) || local.tm_year < 80)
        return (1u << 21) | (1u << 16); // 1980-01-01 00:00
    uint32_t date = static_cast<uint32_t>(((local.tm_year - 80) << 9) | ((local.tm_mon + 1) << 5) |
                                          local.tm_mday);
    uint32_t time =
        static_cast<uint32_t>((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
    return (date << 16) | time;
}

int64_t DosDateTimeToUnix(uint32_t dosDateTime)
{
    uint32_t date = dosDateTime >> 16;
    uint32_t time = dosDateTime & 0xFFFF;
    std::tm local{};
    local.tm_year = static_cast<int>((date >> 9) & 0x7F) + 80;
    local.tm_mon = static_cast<int>((date >> 5) & 0x0F) - 1;
    local.tm_mday = static_cast<int>(date & 0x1F);
    local.tm_hour = static_cast<int>((time >> 11) & 0x1F);
    local.tm_min = static_cast<int>((time >> 5) & 0x3F);
    local.tm_sec = static_cast<int>((time & 0x1F) * 2);
    // Lets mktime work out whether summer time applied on that date; a fixed 0 would put summer
    // times off by an hour in zones that have it.
    local.tm_isdst = -1;
    // mktime carries fields that are out of range over into the neighbouring ones, so a value of
    // 0, with month and day 0, comes out as 30 November 1979 and not as an error.
    return static_cast<int64_t>(std::mktime(&local));
}

} // namespace zv
