// Changes that must either keep an archive sound for every reader or leave it
// as it was: renames to names no header or reader can take, and updates of
// an archive whose central directory was rebuilt from the local headers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "test_support.h"
#include "zip/zip_vault.h"
#include "zip_fixtures.h"

using namespace zv;
using namespace ziptest;
namespace fs = std::filesystem;

namespace {

const std::string kUtf8E = "\xC3\xA9"; // é

std::string Repeated(const std::string& piece, size_t times)
{
    std::string text;
    for (size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

// The archive of "a.txt", "b.txt" and a folder entry "dir/": written by the
// system's zip program when it is there, else by hand.
std::string SmallArchive(vxtest::TempDir& dir)
{
    if (!HaveInfoZip())
        return BuildArchive({StoredEntry("a.txt", "first"), StoredEntry("b.txt", "second"),
                             StoredEntry("dir/", "")});
    WriteFile(dir.file("src/a.txt"), "first");
    WriteFile(dir.file("src/b.txt"), "second");
    fs::create_directories(dir.file("src/dir"));
    EXPECT_EQ(Shell("cd " + Quote(dir.file("src")) + " && zip -q " + Quote(dir.file("made.zip")) +
                    " a.txt b.txt dir/"),
              0);
    return ReadFile(dir.file("made.zip"));
}

// What a rename of `from` in the archive file did (with `from` empty: the
// addition of an entry named `to`, from a buffer or, with `fromFile`, from
// a file of that name added with AddFiles; with `thenTo`, also renamed from
// `to`, as given, to that in the same update, which is given up when the
// rename is refused):
// the refusal (native error 0 when it was made) and the entries' names and
// contents in the list it left.
struct RenameOutcome {
    int32_t refusal = 0;
    std::string message;
    std::map<std::string, std::string> entries;
};

// With `storedAs`, the file's store event gives the entry that name.
void AddEntry(TZipVault& vault, const std::string& name, const std::string& data, bool fromFile,
              const std::string& storedAs)
{
    if (!fromFile) {
        vault.AddFromBuffer(name, data);
        return;
    }
    const std::string folder = ExtractFilePath(vault.FileName) + "files/";
    fs::remove_all(folder);
    WriteFile(folder + name, data);
    vault.BaseDir = folder;
    if (!storedAs.empty())
        vault.OnStoreFile = [storedAs](TZVBaseArchiver&, std::string& stored, uint32_t&,
                                       std::string&, const std::string&) { stored = storedAs; };
    vault.AddFiles("*.*");
}

RenameOutcome RenameIn(const std::string& archive, const std::string& from, const std::string& to,
                       const std::string& added = "added", const std::string& thenTo = "",
                       bool fromFile = false, const std::string& storedAs = "")
{
    RenameOutcome outcome;
    TZipVault vault;
    vault.FileName = archive;
    vault.OpenZip();
    const auto firstChange = [&] {
        if (from.empty())
            AddEntry(vault, to, added, fromFile, storedAs);
        else
            vault.RenameEntry(from, to);
    };
    try {
        if (thenTo.empty()) {
            firstChange();
        } else {
            vault.BeginUpdate();
            try {
                firstChange();
                vault.RenameEntry(to, thenTo);
            } catch (const EZVException&) {
                vault.OnOverallProgress = [](TZVBaseArchiver&, double, TZVProcessOperation,
                                             TZVProgressPhase, bool& cancel) { cancel = true; };
                vault.EndUpdate();
                throw;
            }
            vault.EndUpdate();
        }
    } catch (const EZVException& error) {
        outcome.refusal = error.NativeError();
        outcome.message = error.what();
    }
    // An entry that no longer reads is an entry without contents here.
    for (int32_t i = 0; i < vault.Count(); ++i) {
        TZVMemoryStream data;
        try {
            vault.ExtractEntryToStream(i, data);
        } catch (const EZVException&) {
        }
        outcome.entries[vault.Entry(i).Name] =
            std::string(data.Bytes().begin(), data.Bytes().end());
    }
    vault.CloseZip();
    return outcome;
}

const std::map<std::string, std::string> kSmallEntries{
    {"a.txt", "first"}, {"b.txt", "second"}, {"dir/", ""}};

} // namespace

// A rename is refused, with a message naming the name, when the new name is
// another entry's (in any case, as entry names compare) or is extracted to
// the same file or folder as another entry ("./a.txt" beside "a.txt", the
// file "dir" beside the folder "dir/", the folder "a.txt/" beside the file,
// "a.txt/b.txt" below the file "a.txt"),
// leaves the folder it is extracted to or starts with a drive, is empty or
// holds a NUL, turns an entry with data into a folder, or is longer than a
// header's 16-bit length counts in the bytes the header stores; so is a
// rename of a name the archive does not hold. The archive then stays byte
// for byte as it was, and sound. An entry added from a buffer is refused
// such a name for its own sake too (empty, extracted to another entry's
// place, leaving the folder, with a drive, a folder name for data, too
// long). What may be renamed still is: an entry to its own name in another
// case, to a name of exactly as many bytes as a header holds, a folder to
// another folder name. Every way in (an add from a buffer or a file, whatever
// name its store event gives, a rename) stores a name in one form: a
// backslash as "/", without "./" or empty components, so that an add of
// "./a.txt" replaces "a.txt" and a refusal names that form. A folder renamed to a name without the
// "/" keeps it, as a folder added from the disk gets it: other readers take an entry for a folder
// by that "/" alone. An entry added and renamed in one update is refused a folder name while it has
// data, as an entry read is; a file added with AddFiles is refused a drive-letter name as an entry
// from a buffer is.
TEST(ZipUpdateFaults, AnEntryIsOnlyRenamedOrAddedUnderANameEveryHeaderAndReaderTakes)
{
    struct Row {
        const char* label;
        std::string from; // "": an entry named `to` is added
        std::string to;
        int32_t refusal;             // 0: the rename is made
        std::string named;           // in the refusal's message
        std::string added = "added"; // the data of an added entry
        std::string thenTo = "";     // the added entry's name after a rename
        bool fromFile = false;       // added from a file by AddFiles
        std::string becomes = "";    // the name a made rename gives, where not `to`
        std::string storedAs = "";   // the name the file's store event gives
    };
    const Row rows[] = {
        {"a taken name", "b.txt", "a.txt", kErrEntryNameTaken, "\"a.txt\""},
        {"a taken name in another case", "b.txt", "A.TXT", kErrEntryNameTaken, "\"A.TXT\""},
        {"a taken folder name", "b.txt", "DIR/", kErrEntryNameTaken, "\"DIR/\""},
        {"a name leaving the folder", "b.txt", "../evil.txt", kErrUnsafeEntryName,
         "\"../evil.txt\""},
        {"an absolute name", "b.txt", "/tmp/evil.txt", kErrUnsafeEntryName, "\"/tmp/evil.txt\""},
        {"an empty name", "b.txt", "", kErrEmptyEntryName, "no file name"},
        {"a name with a NUL", "b.txt", std::string("b\0.txt", 6), kErrNulInEntryName,
         "\"b\\x00.txt\""},
        {"a folder name for an entry with data", "b.txt", "b/", kErrFolderNameForData, "\"b.txt\""},
        {"a folder name with a backslash for an entry with data", "b.txt", "b\\",
         kErrFolderNameForData, "\"b.txt\""},
        {"one byte over what a header holds", "b.txt", Repeated("n", 65536), kErrEntryNameTooLong,
         "(65536 bytes)"},
        {"a name of 70,000 bytes", "b.txt", Repeated("n", 70000), kErrEntryNameTooLong,
         "(70000 bytes)"},
        {"32,768 characters in 65,536 bytes of UTF-8", "b.txt", Repeated(kUtf8E, 32768),
         kErrEntryNameTooLong, "(65536 bytes)"},
        {"a name the archive does not hold", "c.txt", "d.txt", kErrEntryNotFound, "\"c.txt\""},
        {"added with an empty name", "", "", kErrEmptyEntryName, "no file name"},
        {"added with a name leaving the folder", "", "..\\evil.txt", kErrUnsafeEntryName,
         "\"../evil.txt\""},
        {"added with a name one byte over", "", Repeated("n", 65536), kErrEntryNameTooLong,
         "(65536 bytes)"},
        {"a name extracted as a taken one", "b.txt", "./a.txt", kErrEntryNameTaken, "\"a.txt\""},
        {"added as \"./a.txt\", which replaces \"a.txt\"", "", "./a.txt", 0, "", "added", "", false,
         "a.txt"},
        {"a file name of a folder", "b.txt", "dir", kErrEntryNameTaken, "\"dir\""},
        {"added with a file name of a folder", "", "dir", kErrEntryNameTaken, "\"dir\""},
        {"a folder name of a file", "dir/", "a.txt/", kErrEntryNameTaken, "\"a.txt/\""},
        {"added with a folder name of a file", "", "a.txt/", kErrEntryNameTaken, "\"a.txt/\"", ""},
        {"added as a folder with data", "", "newdir/", kErrFolderNameForData, "\"newdir/\""},
        {"a name below a file", "b.txt", "a.txt/b.txt", kErrEntryNameTaken, "\"a.txt/b.txt\""},
        {"added below a file in another case", "", "A.TXT/x.txt", kErrEntryNameTaken,
         "\"A.TXT/x.txt\""},
        {"a drive-letter name", "b.txt", "C:\\evil.txt", kErrUnsafeEntryName, "\"C:/evil.txt\""},
        {"a drive-relative name", "b.txt", "C:x", kErrUnsafeEntryName, "\"C:x\""},
        {"added with a drive-letter name", "", "C:\\evil.txt", kErrUnsafeEntryName,
         "\"C:/evil.txt\""},
        {"added with a drive-relative name", "", "c:x", kErrUnsafeEntryName, "\"c:x\""},
        {"added, then renamed to a folder name", "", "new.txt", kErrFolderNameForData,
         "\"new.txt\"", "added", "newdir/"},
        {"added from a file, then renamed to a folder name", "", "new.txt", kErrFolderNameForData,
         "\"new.txt\"", "added", "newdir/", true},
        {"added, then renamed to a folder name with a backslash", "", "new.txt",
         kErrFolderNameForData, "\"new.txt\"", "added", "newdir\\"},
        {"added from a file named with a drive", "", "C:x", kErrUnsafeEntryName, "\"C:x\"", "added",
         "", true},
        {"added from a file", "", "new.txt", 0, "", "added", "", true},
        {"added, then renamed", "", "new.txt", 0, "", "added", "other.txt"},
        {"added empty, then renamed to a folder name", "", "empty.txt", 0, "", "", "newdir/"},
        {"its own name in another case", "b.txt", "B.TXT", 0, ""},
        {"a name of 65535 bytes", "b.txt", Repeated("n", 65535), 0, ""},
        {"a folder to another folder name", "dir/", "other/", 0, ""},
        {"a folder to a name without \"/\"", "dir/", "other", 0, "", "", "", false, "other/"},
        {"a folder to its own name without \"/\"", "dir/", "DIR", 0, "", "", "", false, "DIR/"},
        {"a folder to a file's name without \"/\"", "dir/", "a.txt", kErrEntryNameTaken,
         "\"a.txt/\""},
        {"a name with a backslash", "b.txt", "x\\y.txt", 0, "", "", "", false, "x/y.txt"},
        {"a name with \"./\" and \"//\"", "b.txt", "./x//./y.txt", 0, "", "", "", false, "x/y.txt"},
        {"a folder to a name ending in a backslash", "dir/", "new\\", 0, "", "", "", false, "new/"},
        {"a name leaving the folder through backslashes", "b.txt", "x\\..\\..\\evil.txt",
         kErrUnsafeEntryName, "\"x/../../evil.txt\""},
        {"added with \"//\" and \"./\"", "", "n//./m.txt", 0, "", "added", "", false, "n/m.txt"},
        {"added, then renamed to a name with a backslash", "", "new.txt", 0, "", "added",
         "n\\m.txt", false, "n/m.txt"},
        {"added from a file its store event names with a backslash", "", "new.txt", 0, "", "added",
         "", true, "n/m.txt", ".//n\\m.txt"},
        {"added from a file its store event names outside the folder", "", "new.txt",
         kErrUnsafeEntryName, "\"../evil.txt\"", "added", "", true, "", "./..\\evil.txt"},
        {"a name with a backslash, then out of it by that name", "b.txt", "x\\y.txt", 0, "", "",
         "z.txt"},
        {"a name with \"./\" and \"//\", then out of it by that name", "b.txt", "./x//./y.txt", 0,
         "", "", "z.txt"},
        {"added with a backslash, then renamed by that name", "", "n\\m.txt", 0, "", "added",
         "z.txt"},
        {"added with a backslash, then renamed by that name to a folder name", "", "n\\m.txt",
         kErrFolderNameForData, "\"n/m.txt\"", "added", "newdir/"},
    };
    vxtest::TempDir dir;
    const std::string original = SmallArchive(dir);
    const std::string archive = dir.file("r.zip");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        WriteFile(archive, original);
        const RenameOutcome outcome =
            RenameIn(archive, row.from, row.to, row.added, row.thenTo, row.fromFile, row.storedAs);
        EXPECT_EQ(outcome.refusal, row.refusal) << outcome.message;
        if (row.refusal == 0) {
            std::map<std::string, std::string> expected = kSmallEntries;
            const std::string made = !row.becomes.empty()  ? row.becomes
                                     : !row.thenTo.empty() ? row.thenTo
                                                           : row.to;
            if (row.from.empty()) {
                expected[made] = row.added;
            } else {
                expected.erase(row.from);
                expected[made] = kSmallEntries.at(row.from);
            }
            EXPECT_EQ(outcome.entries, expected);
            // The system's reader stops at names far longer than a path.
            if (HaveInfoZip() && row.to.size() < 4096) {
                EXPECT_EQ(Shell("unzip -tq " + Quote(archive)), 0);
            }
            continue;
        }
        EXPECT_NE(outcome.message.find(row.named), std::string::npos) << outcome.message;
        EXPECT_LT(outcome.message.size(), 300u);
        EXPECT_EQ(outcome.entries, kSmallEntries);
        EXPECT_TRUE(ReadFile(archive) == original);
        if (HaveInfoZip()) {
            EXPECT_EQ(Shell("unzip -tq " + Quote(archive) + " > /dev/null 2>&1"), 0);
        }
    }
}

namespace {

// A call that takes an entry's name, made with the name given, and the
// names of the entries it found, as it tells (those it renamed, deleted,
// extracted, tested or found, or offered to refresh).
struct NameCall {
    const char* label;
    std::vector<std::string> (*found)(TZipVault& vault, const std::string& name,
                                      const std::string& folder);
};

// The names of the entries a run offers to process, none of which it then
// processes.
std::vector<std::string> Offered(TZipVault& vault, const std::function<void()>& run)
{
    std::vector<std::string> offered;
    vault.OnConfirmProcessFile = [&](TZVBaseArchiver&, const std::string& name, TZVProcessOperation,
                                     bool& confirm) {
        offered.push_back(name);
        confirm = false;
    };
    run();
    vault.OnConfirmProcessFile = nullptr;
    return offered;
}

std::vector<std::string> NamesOf(TZipVault& vault)
{
    std::vector<std::string> names;
    for (int32_t i = 0; i < vault.Count(); ++i)
        names.push_back(vault.Entry(i).Name);
    return names;
}

const NameCall kNameCalls[] = {
    {"rename",
     [](TZipVault& vault, const std::string& name, const std::string&) {
         vault.RenameEntry(name, "z.txt");
         return NamesOf(vault);
     }},
    {"delete",
     [](TZipVault& vault, const std::string& name, const std::string&) {
         vault.DeleteFiles(name);
         return NamesOf(vault);
     }},
    {"extract",
     [](TZipVault& vault, const std::string& name, const std::string& folder) {
         vault.BaseDir = folder;
         vault.ExtractMatching(name);
         std::vector<std::string> names;
         for (const auto& [file, data] : ReadTree(folder))
             names.push_back(file + " " + data);
         return names;
     }},
    {"test", [](TZipVault& vault, const std::string& name,
                const std::string&) { return Offered(vault, [&] { vault.TestMatching(name); }); }},
    {"find",
     [](TZipVault& vault, const std::string& name, const std::string&) {
         TZVArchiveItem item;
         std::vector<std::string> names;
         for (bool found = vault.FindFirstEntry(item, name); found;
              found = vault.FindNextEntry(item))
             names.push_back(item.StoredPath + item.FileName);
         return names;
     }},
    {"refresh from the disk",
     [](TZipVault& vault, const std::string& name, const std::string&) {
         return Offered(vault, [&] { vault.UpdateFiles(name); });
     }},
};

} // namespace

// Every call that takes an entry's name finds an entry by the name an add
// or a rename stored it under ("x/y.txt"), given in the form it was given
// to that add or rename ("x\y.txt", "./x//y.txt"): a rename, a delete, an
// extraction, a test, a search and a refresh from the disk.
TEST(ZipUpdateFaults, EveryCallThatTakesANameFindsAnEntryByTheNameItWasStoredUnder)
{
    struct Stored {
        const char* given;
        bool renamed; // given to a rename of "a.txt", else to an add
    };
    const Stored forms[] = {
        {"x\\y.txt", false}, {"x\\y.txt", true}, {"./x//y.txt", false}, {".\\x\\.\\y.txt", true}};
    // What each call finds of the archive of "keep.txt" and "x/y.txt",
    // whose data is "data".
    const std::map<std::string, std::vector<std::string>> expected{
        {"rename", {"keep.txt", "z.txt"}},
        {"delete", {"keep.txt"}},
        {"extract", {"x/y.txt data"}},
        {"test", {"x/y.txt"}},
        {"find", {"x/y.txt"}},
        {"refresh from the disk", {"x/y.txt"}}};
    for (const Stored& form : forms) {
        for (const NameCall& call : kNameCalls) {
            SCOPED_TRACE(std::string(form.given) + (form.renamed ? " (renamed)" : " (added)") +
                         ", " + call.label);
            vxtest::TempDir dir;
            TZipVault vault;
            vault.FileName = dir.file("n.zip");
            vault.OpenZip();
            vault.AddFromBuffer("keep.txt", "kept");
            vault.AddFromBuffer(form.renamed ? "a.txt" : form.given, "data");
            if (form.renamed)
                vault.RenameEntry("a.txt", form.given);
            ASSERT_EQ(NamesOf(vault), (std::vector<std::string>{"keep.txt", "x/y.txt"}));
            try {
                EXPECT_EQ(call.found(vault, form.given, dir.file("out")), expected.at(call.label));
            } catch (const EZVException& error) {
                ADD_FAILURE() << error.what();
            }
            vault.CloseZip();
        }
    }
}

// Names an archive already holds in forms other than the ones extraction
// writes ("./a.txt", "dir\x.txt") take their places too, and an entry below
// a folder no entry names ("dir\x.txt" without "dir/") makes that folder: a
// rename or an add to a name extracted there, to a file at that folder's
// place, or below a file is refused with the archive as it was (the refusal
// naming the name in the form it would be stored in), while a rename of
// such an entry to its own place, or of the one entry below a folder to
// that folder's place, is made. A name given with "./" is stored without
// it: an add of "./café.txt" replaces "café.txt".
TEST(ZipUpdateFaults, NamesStoredInAnotherFormTakeThePlaceTheyAreExtractedTo)
{
    const std::string kUtf8Name = "caf" + kUtf8E + ".txt";
    struct Row {
        const char* label;
        std::string from; // "": an entry named `to` is added
        std::string to;
        int32_t refusal;
        std::string becomes = ""; // the name stored, where not `to`
    };
    const Row rows[] = {
        {"added as the name \"./a.txt\" is extracted to", "", "a.txt", kErrEntryNameTaken},
        {"renamed to it", "b.txt", "a.txt", kErrEntryNameTaken},
        {"renamed to a folder of it", "b.txt", "a.txt/", kErrEntryNameTaken},
        {"added with \"/\" for the stored backslash", "", "dir/x.txt", kErrEntryNameTaken},
        {"renamed to it in another case", "b.txt", "DIR/X.TXT", kErrEntryNameTaken},
        {"renamed to its own place", "./a.txt", "a.txt", 0},
        {"added as a file where \"dir\\x.txt\" implies a folder", "", "dir", kErrEntryNameTaken},
        {"renamed to that folder's place in another case", "b.txt", "DIR", kErrEntryNameTaken},
        {"added below the file \"./a.txt\"", "", "a.txt/y.txt", kErrEntryNameTaken},
        {"renamed below it in another case with a backslash", "b.txt", "A.TXT\\y.txt",
         kErrEntryNameTaken, "A.TXT/y.txt"},
        {"added two levels below a file", "", "dir/x.txt/deep.txt", kErrEntryNameTaken},
        {"the one entry below a folder renamed to the folder's place", "dir\\x.txt", "dir", 0},
        {"a file renamed below its own place", "b.txt", "b.txt/c.txt", 0},
        {"added as \"./\" and a UTF-8 name, which it replaces", "", "./" + kUtf8Name, 0, kUtf8Name},
        {"a UTF-8 name renamed to itself with \"./\"", kUtf8Name, "./" + kUtf8Name, 0, kUtf8Name},
    };
    const std::map<std::string, std::string> stored{
        {"./a.txt", "first"}, {"dir\\x.txt", "in dir"}, {"b.txt", "second"}, {kUtf8Name, "utf-8"}};
    // A name in UTF-8 from a Unix host is read as it is stored.
    HandEntry utf8 = StoredEntry(kUtf8Name, "utf-8");
    utf8.versionMadeBy = 3 << 8 | 20;
    const std::string original =
        BuildArchive({StoredEntry("./a.txt", "first"), StoredEntry("dir\\x.txt", "in dir"),
                      StoredEntry("b.txt", "second"), utf8});
    vxtest::TempDir dir;
    const std::string archive = dir.file("f.zip");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        WriteFile(archive, original);
        const RenameOutcome outcome = RenameIn(archive, row.from, row.to);
        EXPECT_EQ(outcome.refusal, row.refusal) << outcome.message;
        const std::string& becomes = row.becomes.empty() ? row.to : row.becomes;
        if (row.refusal != 0) {
            EXPECT_NE(outcome.message.find("\"" + becomes + "\""), std::string::npos)
                << outcome.message;
            EXPECT_EQ(outcome.entries, stored);
            EXPECT_TRUE(ReadFile(archive) == original);
            continue;
        }
        std::map<std::string, std::string> expected = stored;
        const std::string data = row.from.empty() ? "added" : expected[row.from];
        expected.erase(row.from);
        expected[becomes] = data;
        EXPECT_EQ(outcome.entries, expected);
    }
}

namespace {

const std::string kOemName = "caf\x82.txt";
const std::string kReadName = "caf" + kUtf8E + ".txt";
const std::string kNewName = "renamed " + kUtf8E + ".txt";
constexpr uint16_t kFatHostByte = 0;
constexpr uint16_t kUnixHostByte = 3;
constexpr uint16_t kNtfsHostByte = 11;

// An archive of "first.txt", an entry read as kReadName and "last.txt".
struct ArchiveKind {
    const char* label;
    std::string storedName; // the name field of the middle entry
    uint16_t host;          // the high byte of its "version made by"
    std::function<std::string(vxtest::TempDir&)> make;
    bool needsInfoZip;
};

// The OEM name with a Unicode-path block carrying the UTF-8 name, written by
// a FAT host.
std::string OemArchive(vxtest::TempDir&)
{
    HandEntry entry = StoredEntry(kOemName, "data of " + kReadName);
    entry.extra = UnicodePath(kReadName, Crc(kOemName));
    return BuildArchive(
        {StoredEntry("first.txt", "first"), entry, StoredEntry("last.txt", "last")});
}

// The archive the system's zip program writes on a Unix host, given its
// options: the UTF-8 name's bytes without the flag and, unless "-X" leaves
// them out, a time block and an owner block, which mark the host.
std::string SystemArchiveWith(vxtest::TempDir& dir, const std::string& options)
{
    WriteFile(dir.file("src/first.txt"), "first");
    WriteFile(dir.file("src/" + kReadName), "data of " + kReadName);
    WriteFile(dir.file("src/last.txt"), "last");
    EXPECT_EQ(Shell("cd " + Quote(dir.file("src")) + " && LC_ALL=C.UTF-8 zip -q" + options + " " +
                    Quote(dir.file("made.zip")) + " first.txt " + Quote(kReadName) + " last.txt"),
              0);
    return ReadFile(dir.file("made.zip"));
}

struct DirectoryDamage {
    const char* label;
    std::string (*apply)(std::string archive);
};

const DirectoryDamage kDirectoryDamages[] = {
    {"end record cut", [](std::string archive) { return archive.substr(0, archive.size() - 22); }},
    {"central signature broken",
     [](std::string archive) {
         archive[archive.find(std::string("PK\x01\x02", 4)) + 3] = 0;
         return archive;
     }},
};

// A change of the repaired archive and what it leaves of the middle entry.
struct RebuiltChange {
    const char* label;
    void (*apply)(TZipVault& vault);
    size_t at;        // the entry's index in the archive written
    std::string name; // its name then
    std::string data; // and its data
    bool newName;     // its name field holds `name` (else the name field as read)
    bool newHeader;   // its header is written anew, its host the writer's
};

const RebuiltChange kRebuiltChanges[] = {
    {"then delete another entry", [](TZipVault& vault) { vault.DeleteFiles("first.txt"); }, 0,
     kReadName, "data of " + kReadName, false, false},
    {"then rename", [](TZipVault& vault) { vault.RenameEntry(kReadName, kNewName); }, 1, kNewName,
     "data of " + kReadName, true, false},
    {"then add its name again", [](TZipVault& vault) { vault.AddFromBuffer(kReadName, "added"); },
     1, kReadName, "added", true, true},
};

// Damages the kind of archive, reads it, changes it and checks the result
// (ASSERTs end this case only).
void CheckUpdateAfterRebuild(const ArchiveKind& kind, const DirectoryDamage& damage,
                             const RebuiltChange& change, const std::string& program)
{
    vxtest::TempDir dir;
    const std::string archive = dir.file("d.zip");
    WriteFile(archive, damage.apply(kind.make(dir)));
    {
        TZipVault vault;
        vault.FileName = archive;
        vault.OpenZip();
        ASSERT_EQ(vault.Count(), 3);
        EXPECT_EQ(vault.Entry(1).Name, kReadName);
        change.apply(vault);
        vault.CloseZip();
    }
    EntryList expected{{change.name, change.data}, {"last.txt", "last"}};
    if (change.at == 1)
        expected.insert(expected.begin(), {"first.txt", "first"});
    const std::vector<NameFields> fields = NameFieldsOf(ReadFile(archive));
    ASSERT_EQ(fields.size(), expected.size());
    const NameFields& entry = fields[change.at];
    EXPECT_EQ(entry.local, entry.central);
    EXPECT_EQ(entry.localFlags & 0x800, entry.centralFlags & 0x800);
    EXPECT_EQ(entry.central, change.newName ? change.name : kind.storedName);
    if (!change.newHeader) {
        // A header keeps its host, but for a UTF-8 name written anew under a
        // FAT host, whose names other readers take for the OEM page.
        const bool leavesFat = change.newName && kind.host == kFatHostByte;
        EXPECT_EQ(entry.centralMadeBy >> 8, leavesFat ? kNtfsHostByte : kind.host);
    }
    // The local header's blocks, as written, are the central one's.
    EXPECT_EQ(entry.centralExtra, entry.localExtra);
    // One entry of each name: an add of the name read replaced its entry.
    EXPECT_EQ(ListDigest(EntryListOf(archive)), ListDigest(expected));
    if (HaveInfoZip()) {
        const std::string test = Output("LC_ALL=C.UTF-8 unzip -t " + Quote(archive) + " 2>&1");
        EXPECT_NE(test.find("No errors detected"), std::string::npos) << test;
        EXPECT_EQ(test.find("mismatch"), std::string::npos) << test;
        EXPECT_EQ(Shell("unzip -tq " + Quote(archive) + " > /dev/null 2>&1"), 0);
        // The other reader lists each entry under the name the component
        // reads: the headers written say how their names are encoded.
        std::string listed;
        for (const auto& [name, data] : expected)
            listed += name + "\n";
        EXPECT_EQ(Output("LC_ALL=C.UTF-8 unzip -Z1 " + Quote(archive)), listed);
    }
    EXPECT_EQ(Shell(Quote(program) + " " + Quote(archive) + " " + Quote(dir.file("out")) +
                    " > /dev/null 2>&1"),
              0);
    const std::map<std::string, std::string> tree(expected.begin(), expected.end());
    EXPECT_EQ(ReadTree(dir.file("out")), tree);
}

} // namespace

// An archive whose directory is rebuilt from the local headers names each
// entry as a normal read does and, when it is changed, writes each entry's
// extra blocks (the Unicode-path block among them) and host system into the
// new central header: both headers agree, another reader finds the archive
// sound and lists the names the component reads, and vx-unzip writes the
// entry under its name. Where no block tells the host (the system's zip
// with "-X"), a name that is UTF-8 and not plain ASCII is read as UTF-8 and
// written back under a Unix host, which says its bytes are the name; an add
// of that name replaces the entry.
TEST(ZipUpdateFaults, AnUpdateAfterARebuiltDirectoryKeepsEachEntrysBlocksHostAndName)
{
    const char* bin = std::getenv("VX_BIN_DIR");
    const std::string program = std::string(bin ? bin : ".") + "/vx-unzip";
    ASSERT_TRUE(fs::exists(program)) << program;
    const ArchiveKind kinds[] = {
        {"OEM name with a Unicode-path block", kOemName, kFatHostByte, OemArchive, false},
        {"UTF-8 name from the system's zip", kReadName, kUnixHostByte,
         [](vxtest::TempDir& dir) { return SystemArchiveWith(dir, ""); }, true},
        {"UTF-8 name from the system's zip without extra blocks", kReadName, kUnixHostByte,
         [](vxtest::TempDir& dir) { return SystemArchiveWith(dir, "X"); }, true},
    };
    for (const ArchiveKind& kind : kinds) {
        if (kind.needsInfoZip && !HaveInfoZip()) {
            ADD_FAILURE() << "zip and unzip are not installed";
            continue;
        }
        for (const DirectoryDamage& damage : kDirectoryDamages) {
            for (const RebuiltChange& change : kRebuiltChanges) {
                SCOPED_TRACE(std::string(kind.label) + ", " + damage.label + ", " + change.label);
                try {
                    CheckUpdateAfterRebuild(kind, damage, change, program);
                } catch (const std::exception& error) {
                    ADD_FAILURE() << error.what();
                }
            }
        }
    }
}

namespace {

// Names and contents of "a.txt", "p.txt", "q.txt", "x.txt" and "s.txt", in
// that order in the archive: sizes that differ, so that data read at another
// entry's place is seen.
const std::vector<std::pair<std::string, std::string>> kChainEntries{
    {"a.txt", SampleData(300, 1)},
    {"p.txt", SampleData(900, 2)},
    {"q.txt", SampleData(1700, 3)},
    {"x.txt", SampleData(500, 4)},
    {"s.txt", SampleData(1200, 5)}};

// The archive of kChainEntries: written by the system's zip program when it
// is there, else by hand.
std::string ChainArchive(vxtest::TempDir& dir)
{
    if (!HaveInfoZip()) {
        std::vector<HandEntry> entries;
        for (const auto& [name, data] : kChainEntries)
            entries.push_back(DeflatedEntry(name, data));
        return BuildArchive(entries);
    }
    std::string names;
    for (const auto& [name, data] : kChainEntries) {
        WriteFile(dir.file("src/" + name), data);
        names += " " + name;
    }
    EXPECT_EQ(
        Shell("cd " + Quote(dir.file("src")) + " && zip -q " + Quote(dir.file("made.zip")) + names),
        0);
    return ReadFile(dir.file("made.zip"));
}

void SetU16At(std::string& archive, size_t at, uint16_t value)
{
    archive[at] = static_cast<char>(value & 0xFF);
    archive[at + 1] = static_cast<char>(value >> 8);
}

std::string ChainData(const std::string& name)
{
    for (const auto& [entry, contents] : kChainEntries)
        if (entry == name)
            return contents;
    return "";
}

// Each entry's name and contents as the component reads the archive back.
std::map<std::string, std::string> EntriesOf(const std::string& archive)
{
    std::map<std::string, std::string> entries;
    TZipVault vault;
    vault.FileName = archive;
    vault.OpenZip();
    for (int32_t i = 0; i < vault.Count(); ++i) {
        TZVMemoryStream data;
        try {
            vault.ExtractEntryToStream(i, data);
        } catch (const EZVException& error) {
            ADD_FAILURE() << vault.Entry(i).Name << ": " << error.what();
        }
        entries[vault.Entry(i).Name] = std::string(data.Bytes().begin(), data.Bytes().end());
    }
    vault.CloseZip();
    return entries;
}

} // namespace

// A delete and a rename of another entry into the deleted name, made in one
// update, keep every entry's data: the renamed entry is a changed entry even
// where it stands in the list at the deleted one's place under its name, so
// its data is copied and its header points at the copy. Another reader then
// finds the archive sound and reads each entry's bytes.
TEST(ZipUpdateFaults, ARenameIntoADeletedNameInOneUpdateKeepsEveryEntrysData)
{
    struct Row {
        const char* label;
        void (*change)(TZipVault& vault);
        std::map<std::string, std::string> (*expected)();
    };
    static const std::string kAdded = SampleData(700, 9);
    const Row rows[] = {
        {"delete p, rename the next entry q to p",
         [](TZipVault& vault) {
             vault.DeleteFiles("p.txt");
             vault.RenameEntry("q.txt", "p.txt");
         },
         [] {
             return std::map<std::string, std::string>{{"a.txt", ChainData("a.txt")},
                                                       {"p.txt", ChainData("q.txt")},
                                                       {"x.txt", ChainData("x.txt")},
                                                       {"s.txt", ChainData("s.txt")}};
         }},
        {"delete the first entry a, rename the next entry p to a",
         [](TZipVault& vault) {
             vault.DeleteFiles("a.txt");
             vault.RenameEntry("p.txt", "a.txt");
         },
         [] {
             return std::map<std::string, std::string>{{"a.txt", ChainData("p.txt")},
                                                       {"q.txt", ChainData("q.txt")},
                                                       {"x.txt", ChainData("x.txt")},
                                                       {"s.txt", ChainData("s.txt")}};
         }},
        {"delete p, add, rename the next entry q to p",
         [](TZipVault& vault) {
             vault.DeleteFiles("p.txt");
             vault.AddFromBuffer("new.txt", kAdded);
             vault.RenameEntry("q.txt", "p.txt");
         },
         [] {
             return std::map<std::string, std::string>{{"a.txt", ChainData("a.txt")},
                                                       {"p.txt", ChainData("q.txt")},
                                                       {"x.txt", ChainData("x.txt")},
                                                       {"s.txt", ChainData("s.txt")},
                                                       {"new.txt", kAdded}};
         }},
        {"delete p and q, rename x (not next to p) to p",
         [](TZipVault& vault) {
             vault.DeleteFiles("p.txt");
             vault.DeleteFiles("q.txt");
             vault.RenameEntry("x.txt", "p.txt");
         },
         [] {
             return std::map<std::string, std::string>{{"a.txt", ChainData("a.txt")},
                                                       {"p.txt", ChainData("x.txt")},
                                                       {"s.txt", ChainData("s.txt")}};
         }},
        {"delete p, rename s (two entries further) to p",
         [](TZipVault& vault) {
             vault.DeleteFiles("p.txt");
             vault.RenameEntry("s.txt", "p.txt");
         },
         [] {
             return std::map<std::string, std::string>{{"a.txt", ChainData("a.txt")},
                                                       {"p.txt", ChainData("s.txt")},
                                                       {"q.txt", ChainData("q.txt")},
                                                       {"x.txt", ChainData("x.txt")}};
         }},
    };
    vxtest::TempDir dir;
    const std::string original = ChainArchive(dir);
    const std::string archive = dir.file("c.zip");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        WriteFile(archive, original);
        {
            TZipVault vault;
            vault.FileName = archive;
            vault.OpenZip();
            vault.BeginUpdate();
            row.change(vault);
            vault.EndUpdate();
            vault.CloseZip();
        }
        const std::map<std::string, std::string> expected = row.expected();
        EXPECT_EQ(Digest(EntriesOf(archive)), Digest(expected));
        if (!HaveInfoZip())
            continue;
        EXPECT_EQ(Shell("unzip -tq " + Quote(archive) + " > /dev/null 2>&1"), 0)
            << Output("unzip -t " + Quote(archive) + " 2>&1");
        for (const auto& [name, contents] : expected)
            EXPECT_EQ(Digest({{name, Output("unzip -p " + Quote(archive) + " " + Quote(name))}}),
                      Digest({{name, contents}}));
    }
}

// An end record whose entry count is wrong, 0 included, or a Zip64 count
// that does not fit in 32 bits hides no entry: the entries are read while
// central headers follow, the count is named in a warning, and an add
// afterwards keeps every entry and writes a count that is right. So does a
// directory that is rebuilt from the local headers (its end record cut, a
// central signature broken, a count of 65535 without a Zip64 record): the
// add writes the entries, then one directory and one end record, as a
// reader walking the archive from the front finds them, with nothing of the
// damaged directory left between them.
TEST(ZipUpdateFaults, AWrongEntryCountOrALostDirectoryHidesNoEntryFromReadingOrAnUpdate)
{
    struct Row {
        const char* label;
        std::string (*damage)(std::string archive);
        std::string warning;
    };
    const Row rows[] = {
        {"both counts of the end record 0",
         [](std::string archive) {
             SetU16At(archive, archive.size() - 22 + 8, 0);
             SetU16At(archive, archive.size() - 22 + 10, 0);
             return archive;
         },
         "the end record's entry count is 0, the central directory holds 2 entries"},
        {"the total count of the end record 0",
         [](std::string archive) {
             SetU16At(archive, archive.size() - 22 + 10, 0);
             return archive;
         },
         "the end record's entry count is 0, the central directory holds 2 entries"},
        {"a Zip64 count of 0", [](std::string archive) { return WithZip64End(archive, 0); },
         "the end record's entry count is 0, the central directory holds 2 entries"},
        // Other damage beside a count of 0: the entries are rebuilt from
        // their local headers, as for any other count.
        {"a count of 0 and a directory one byte too long",
         [](std::string archive) {
             const size_t end = archive.size() - 22;
             const size_t directory = archive.find(std::string("PK\x01\x02", 4));
             SetU16At(archive, end + 8, 0);
             SetU16At(archive, end + 10, 0);
             SetU16At(archive, end + 12, static_cast<uint16_t>(end - directory + 1));
             return archive;
         },
         "the central directory cannot be read from its first header"},
        {"a count of 0 and the first central signature broken",
         [](std::string archive) {
             SetU16At(archive, archive.size() - 22 + 8, 0);
             SetU16At(archive, archive.size() - 22 + 10, 0);
             archive[archive.find(std::string("PK\x01\x02", 4)) + 3] = 0;
             return archive;
         },
         "the central directory cannot be read from its first header"},
        {"a Zip64 count of 2^40",
         [](std::string archive) { return WithZip64End(archive, uint64_t{1} << 40); },
         "the end record's entry count is 1099511627776, the central directory holds 2 entries"},
        {"a count of 65535 without a Zip64 record",
         [](std::string archive) {
             SetU16At(archive, archive.size() - 22 + 8, 0xFFFF);
             SetU16At(archive, archive.size() - 22 + 10, 0xFFFF);
             return archive;
         },
         "the end record counts 65535 entries and there is no Zip64 record"},
        {"the end record cut off",
         [](std::string archive) { return archive.substr(0, archive.size() - 22); },
         "no end of central directory record"},
        {"the second central signature broken",
         [](std::string archive) {
             archive[archive.rfind(std::string("PK\x01\x02", 4)) + 3] = 0;
             return archive;
         },
         "the central directory cannot be read after entry \"a.txt\""},
    };
    const std::map<std::string, std::string> before{{"a.txt", "alpha"}, {"c.txt", "charlie"}};
    const std::string sound =
        BuildArchive({StoredEntry("a.txt", "alpha"), StoredEntry("c.txt", "charlie")});
    vxtest::TempDir dir;
    const std::string archive = dir.file("n.zip");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        WriteFile(archive, row.damage(sound));
        {
            TZipVault vault;
            vault.FileName = archive;
            vault.OpenZip();
            EXPECT_EQ(vault.Count(), 2);
            const std::vector<std::string> warnings = vault.Warnings();
            EXPECT_EQ(warnings.size(), 1u);
            EXPECT_TRUE(!warnings.empty() && warnings[0].rfind(row.warning, 0) == 0)
                << (warnings.empty() ? "no warning" : warnings[0]);
            vault.AddFromBuffer("new.txt", "added");
            vault.CloseZip();
        }
        EXPECT_EQ(LayoutFaults(ReadFile(archive)), std::vector<std::string>{});
        std::map<std::string, std::string> after = before;
        after["new.txt"] = "added";
        EXPECT_EQ(EntriesOf(archive), after);
        TZipVault reread;
        reread.FileName = archive;
        reread.OpenZip();
        EXPECT_TRUE(reread.Warnings().empty());
        reread.CloseZip();
        if (HaveInfoZip()) {
            EXPECT_EQ(Shell("unzip -tq " + Quote(archive) + " > /dev/null 2>&1"), 0)
                << Output("unzip -t " + Quote(archive) + " 2>&1");
        }
    }
}

namespace {

void SetU32At(std::string& archive, size_t at, uint32_t value)
{
    for (size_t i = 0; i < 4; ++i)
        archive[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Where the central header of the entry'th entry (from 0) starts.
size_t CentralHeaderAt(const std::string& archive, size_t entry)
{
    size_t at = archive.find(std::string("PK\x01\x02", 4));
    for (size_t i = 0; i < entry && at != std::string::npos; ++i)
        at = archive.find(std::string("PK\x01\x02", 4), at + 4);
    return at;
}

} // namespace

// A rename copies the entry's data from where its central header says its
// local header lies. Where no local header can be read there (the offset is
// past the end of the file, or points at other bytes), the update is
// refused with a message that names the entry and what could not be read,
// and the archive stays byte for byte as it was.
TEST(ZipUpdateFaults, ARenameOfAnEntryWhoseLocalHeaderCannotBeReadNamesTheEntry)
{
    struct Row {
        const char* label;
        uint32_t offset; // written as the local header offset of "b.txt"
    };
    const std::string sound = BuildArchive({StoredEntry("a.txt", std::string(200, 'a')),
                                            StoredEntry("b.txt", std::string(300, 'b')),
                                            StoredEntry("c.txt", std::string(400, 'c'))});
    const Row rows[] = {
        {"an offset past the end of the file", static_cast<uint32_t>(sound.size() + 5000)},
        {"an offset into the first entry's data", 100},
    };
    vxtest::TempDir dir;
    const std::string archive = dir.file("o.zip");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        std::string damaged = sound;
        SetU32At(damaged, CentralHeaderAt(damaged, 1) + 42, row.offset);
        WriteFile(archive, damaged);
        std::string message;
        {
            TZipVault vault;
            vault.FileName = archive;
            vault.OpenZip();
            try {
                vault.RenameEntry("b.txt", "renamed.txt");
                ADD_FAILURE() << "the rename was made";
            } catch (const EZVException& error) {
                message = error.what();
            } catch (const std::exception& error) {
                ADD_FAILURE() << "not the component's error: " << error.what();
            }
            vault.CloseZip();
        }
        EXPECT_NE(message.find("\"b.txt\""), std::string::npos) << message;
        EXPECT_NE(message.find("local header"), std::string::npos) << message;
        EXPECT_NE(message.find(std::to_string(row.offset)), std::string::npos) << message;
        EXPECT_TRUE(ReadFile(archive) == damaged);
    }
}

// Bytes before the first entry move every entry's offset by as many, a
// folder entry's too: an update that copies the folder entry then finds its
// local header, and the archive it writes holds every other entry whole.
TEST(ZipUpdateFaults, AnUpdateAfterBytesBeforeTheFirstEntryKeepsTheFolderEntries)
{
    struct Row {
        const char* label;
        bool zipMade;
    };
    const Row rows[] = {{"built by hand", false}, {"written by the system's zip", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        if (row.zipMade && !HaveInfoZip())
            continue;
        vxtest::TempDir dir;
        std::string sound = BuildArchive({StoredEntry("a.txt", "alpha"), StoredEntry("dir/", ""),
                                          StoredEntry("dir/c.txt", "charlie")});
        if (row.zipMade) {
            WriteFile(dir.file("src/a.txt"), "alpha");
            WriteFile(dir.file("src/dir/c.txt"), "charlie");
            EXPECT_EQ(Shell("cd " + Quote(dir.file("src")) + " && zip -qr " +
                            Quote(dir.file("made.zip")) + " a.txt dir"),
                      0);
            sound = ReadFile(dir.file("made.zip"));
        }
        const std::string archive = dir.file("j.zip");
        WriteFile(archive, std::string(100, 'j') + sound);
        {
            TZipVault vault;
            vault.FileName = archive;
            vault.OpenZip();
            try {
                vault.DeleteFiles("a.txt");
            } catch (const EZVException& error) {
                ADD_FAILURE() << error.what();
            }
            vault.CloseZip();
        }
        EXPECT_EQ(EntriesOf(archive),
                  (std::map<std::string, std::string>{{"dir/", ""}, {"dir/c.txt", "charlie"}}));
        if (HaveInfoZip()) {
            EXPECT_EQ(Shell("unzip -tq " + Quote(archive) + " > /dev/null 2>&1"), 0)
                << Output("unzip -t " + Quote(archive) + " 2>&1");
        }
    }
}

namespace {

// A data descriptor of the entry: its signature (when `signed_`), CRC and
// sizes, of 8 bytes each when `wide`.
std::string DescriptorOf(const HandEntry& entry, bool signed_, bool wide)
{
    return (signed_ ? LittleEndian(0x08074B50, 4) : "") + LittleEndian(entry.crc, 4) +
           LittleEndian(entry.data.size(), wide ? 8 : 4) +
           LittleEndian(entry.declaredSize, wide ? 8 : 4);
}

} // namespace

// An update copies an entry with a data descriptor as a sound entry: its
// data, then a descriptor written from the central header's values where the
// local header announces one, and nothing where it does not; the central
// header's flags then say the same. The bytes behind the data are not taken
// for a descriptor on the local header's word, nor left behind on the
// central header's. A walk through the archive finds every byte in its
// place, and another reader finds the archive sound.
TEST(ZipUpdateFaults, ACopiedEntryWithADataDescriptorIsWrittenSound)
{
    struct Row {
        const char* label;
        uint16_t centralFlags;
        uint16_t localFlags;
        bool signed_;      // the descriptor behind the data has its signature
        bool wide;         // ... has sizes of 8 bytes (a Zip64 block in the local header)
        bool present;      // a descriptor lies behind the data
        bool last = false; // the entry is the last before the central directory
    };
    const Row rows[] = {
        {"a descriptor in both headers' flags", 8, 8, true, false, true},
        {"a descriptor without its signature", 8, 8, false, false, true},
        {"a descriptor of 8-byte sizes after a local Zip64 block", 8, 8, true, true, true},
        {"only the local flags announce a descriptor, none is there", 0, 8, true, false, false},
        {"the same, for the last entry", 0, 8, true, false, false, true},
        {"only the central flags announce the descriptor that is there", 8, 0, true, false, true},
        {"the same, for the last entry", 8, 0, true, false, true, true},
    };
    vxtest::TempDir dir;
    const std::string archive = dir.file("d.zip");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        HandEntry entry = DeflatedEntry("d.txt", SampleData(900, 7));
        entry.flags = row.centralFlags;
        entry.localFlags = row.localFlags;
        if (row.wide)
            entry.localExtra = ExtraBlock(1, LittleEndian(entry.declaredSize, 8) +
                                                 LittleEndian(entry.data.size(), 8));
        if (row.present)
            entry.afterData = DescriptorOf(entry, row.signed_, row.wide);
        std::vector<HandEntry> entries{StoredEntry("x.txt", "xray"), entry};
        if (!row.last)
            entries.push_back(StoredEntry("c.txt", "charlie"));
        WriteFile(archive, BuildArchive(entries));
        std::vector<std::string> warnings;
        {
            TZipVault vault;
            vault.FileName = archive;
            vault.OpenZip();
            vault.DeleteFiles("x.txt");
            warnings = vault.Warnings();
            vault.CloseZip();
        }
        EXPECT_EQ(warnings, std::vector<std::string>{});
        EXPECT_EQ(LayoutFaults(ReadFile(archive)), std::vector<std::string>{});
        std::map<std::string, std::string> expected{{"d.txt", SampleData(900, 7)}};
        if (!row.last)
            expected["c.txt"] = "charlie";
        EXPECT_EQ(Digest(EntriesOf(archive)), Digest(expected));
        if (HaveInfoZip()) {
            const std::string said = Output("unzip -t " + Quote(archive) + " 2>&1");
            EXPECT_EQ(Shell("unzip -tq " + Quote(archive) + " > /dev/null 2>&1"), 0) << said;
            EXPECT_EQ(said.find("warning"), std::string::npos) << said;
        }
    }
}

namespace {

// An archive in memory whose writes of exactly `refused` fail with the
// component's write error, as a device that cannot take one entry's data;
// other writes (a rollback's whole tail among them) are made.
class RefusingStream : public TZVStream {
public:
    RefusingStream(const std::string& bytes, std::string refused)
        : bytes_(std::vector<uint8_t>(bytes.begin(), bytes.end())), refused_(std::move(refused))
    {
    }
    size_t Read(void* buffer, size_t count) override { return bytes_.Read(buffer, count); }
    size_t Write(const void* buffer, size_t count) override
    {
        if (count == refused_.size() && std::memcmp(buffer, refused_.data(), count) == 0)
            throw EZVException(46);
        return bytes_.Write(buffer, count);
    }
    int64_t Seek(int64_t position) override { return bytes_.Seek(position); }
    int64_t Position() const override { return bytes_.Position(); }
    int64_t Size() const override { return bytes_.Size(); }
    void SetSize(int64_t size) override { bytes_.SetSize(size); }
    std::string Bytes() const { return std::string(bytes_.Bytes().begin(), bytes_.Bytes().end()); }

private:
    TZVMemoryStream bytes_;
    std::string refused_;
};

} // namespace

// An entry whose copy fails (here the second of two entries named "a.txt",
// whose data cannot be written) is offered to the failure handler. Skipped,
// at once or after retries, it is left out of the archive written, named
// once in a warning and among the skipped files: no header is written for
// data that is not there, and every other entry (the first "a.txt" among
// them) and the archive's layout stay sound. Aborted, the archive stays as
// it was and the delete raises the failure.
TEST(ZipUpdateFaults, AnEntryWhoseCopyIsSkippedIsLeftOutOfTheArchive)
{
    struct Row {
        const char* label;
        std::vector<TZVAction> answers; // the handler's answers, in turn
    };
    const Row rows[] = {
        {"skipped", {TZVAction::aaSkip}},
        {"retried twice, then skipped",
         {TZVAction::aaRetry, TZVAction::aaRetry, TZVAction::aaSkip}},
        {"aborted", {TZVAction::aaAbort}},
    };
    const std::string original =
        BuildArchive({StoredEntry("a.txt", "first"), StoredEntry("b.txt", "second"),
                      StoredEntry("a.txt", "another"), StoredEntry("c.txt", "charlie")});
    vxtest::TempDir dir;
    const std::string archive = dir.file("s.zip");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const bool aborted = row.answers.back() == TZVAction::aaAbort;
        std::vector<std::string> failed;
        std::vector<std::string> warnings;
        std::vector<std::string> skipped;
        {
            RefusingStream stream(original, "another");
            TZipVault vault;
            vault.OnProcessFileFailure = [&](TZVBaseArchiver&, const std::string& name,
                                             TZVProcessOperation, int32_t, int32_t,
                                             const std::string&, TZVAction& action) {
                action = failed.size() < row.answers.size() ? row.answers[failed.size()]
                                                            : TZVAction::aaAbort;
                failed.push_back(name);
            };
            vault.OpenZipStream(stream);
            try {
                vault.DeleteFiles("b.txt");
                EXPECT_FALSE(aborted) << "an aborted update was reported as made";
            } catch (const EZVException& error) {
                EXPECT_TRUE(aborted) << error.what();
                EXPECT_EQ(error.NativeError(), 46);
            }
            warnings = vault.Warnings();
            skipped = vault.SkippedFiles();
            vault.CloseZip();
            WriteFile(archive, stream.Bytes());
        }
        EXPECT_EQ(failed, std::vector<std::string>(row.answers.size(), "a.txt"));
        if (aborted) {
            EXPECT_TRUE(ReadFile(archive) == original);
            continue;
        }
        EXPECT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
        EXPECT_TRUE(!warnings.empty() &&
                    warnings[0].rfind("\"a.txt\": left out of the archive", 0) == 0)
            << ::testing::PrintToString(warnings);
        EXPECT_EQ(skipped, std::vector<std::string>{"a.txt"});
        const std::string written = ReadFile(archive);
        EXPECT_EQ(LayoutFaults(written), std::vector<std::string>{});
        EXPECT_EQ(EntriesOf(archive),
                  (std::map<std::string, std::string>{{"a.txt", "first"}, {"c.txt", "charlie"}}));
        TZipVault reread;
        reread.FileName = archive;
        reread.OpenZip();
        EXPECT_EQ(reread.Count(), 2);
        reread.CloseZip();
        if (HaveInfoZip()) {
            EXPECT_EQ(Shell("unzip -tq " + Quote(archive) + " > /dev/null 2>&1"), 0)
                << Output("unzip -t " + Quote(archive) + " 2>&1");
        }
    }
}

namespace {

// A stream whose bytes are kept in pages where they were written, the rest
// reading as zeros: an archive of more than 4 GiB in a few pages of memory.
class SparseStream : public TZVStream {
public:
    size_t Read(void* buffer, size_t count) override
    {
        count = static_cast<size_t>(
            std::clamp<int64_t>(size_ - position_, 0, static_cast<int64_t>(count)));
        Visit(buffer, count, false);
        return count;
    }
    size_t Write(const void* buffer, size_t count) override
    {
        Visit(const_cast<void*>(buffer), count, true);
        size_ = std::max(size_, position_);
        return count;
    }
    int64_t Seek(int64_t position) override { return position_ = position; }
    int64_t Position() const override { return position_; }
    int64_t Size() const override { return size_; }
    void SetSize(int64_t size) override
    {
        pages_.erase(pages_.lower_bound((size + kPage - 1) / kPage), pages_.end());
        const auto partial = pages_.find(size / kPage);
        if (partial != pages_.end())
            std::fill(partial->second.begin() + size % kPage, partial->second.end(), 0);
        size_ = size;
    }

private:
    static constexpr int64_t kPage = 1 << 16;

    // Copies between the buffer and the pages from the position on.
    void Visit(void* buffer, size_t count, bool writing)
    {
        auto* bytes = static_cast<uint8_t*>(buffer);
        for (size_t done = 0; done < count;) {
            const int64_t at = position_ + static_cast<int64_t>(done);
            const auto inPage = static_cast<size_t>(at % kPage);
            const size_t n = std::min(count - done, static_cast<size_t>(kPage) - inPage);
            auto page = pages_.find(at / kPage);
            if (writing && page == pages_.end())
                page = pages_.emplace(at / kPage, std::vector<uint8_t>(kPage)).first;
            if (writing)
                std::copy_n(bytes + done, n, page->second.begin() + static_cast<long>(inPage));
            else if (page == pages_.end())
                std::fill_n(bytes + done, n, 0);
            else
                std::copy_n(page->second.begin() + static_cast<long>(inPage), n, bytes + done);
            done += n;
        }
        position_ += static_cast<int64_t>(count);
    }

    std::map<int64_t, std::vector<uint8_t>> pages_;
    int64_t position_ = 0;
    int64_t size_ = 0;
};

// A local or central header of a stored entry, with an extra field.
std::string HeaderOf(bool central, const std::string& name, uint32_t crc, uint32_t size,
                     uint32_t offset = 0, const std::string& extra = "")
{
    std::string header = LittleEndian(central ? 0x02014B50 : 0x04034B50, 4);
    if (central)
        header += LittleEndian(20, 2);
    header += LittleEndian(20, 2) + LittleEndian(0, 4) + LittleEndian(0x5A216000, 4) +
              LittleEndian(crc, 4) + LittleEndian(size, 4) + LittleEndian(size, 4) +
              LittleEndian(name.size(), 2) + LittleEndian(extra.size(), 2);
    if (central)
        header += LittleEndian(0, 6) + LittleEndian(0x20, 4) + LittleEndian(offset, 4);
    return header + name + extra;
}

} // namespace

// A copy that fails once its local header was checked says what it copied
// as it was only for a copy written: retried, once (the warnings of the
// failed attempt are dropped); skipped, not at all, the entry being left
// out. Here the copy of a renamed entry lies past 4 GiB while Zip64 values
// may not be written; a retry is made with them allowed.
TEST(ZipUpdateFaults, ACopyRetriedAfterAFailureGivesItsWarningsOnce)
{
    // "big.bin": 0xFFFFFFF0 zero bytes (its CRC is not read here); then
    // "d.txt", past 4 GiB, whose local header has a CRC other than its
    // central one; the directory, and the Zip64 end records that place it.
    constexpr uint32_t kBig = 0xFFFFFFF0;
    const uint32_t crc = Crc("delta");
    const std::string head = HeaderOf(false, "big.bin", 0, kBig);
    const uint64_t localOfD = head.size() + uint64_t{kBig};
    const std::string localD = HeaderOf(false, "d.txt", crc ^ 1, 5) + "delta";
    const std::string directory =
        HeaderOf(true, "big.bin", 0, kBig) +
        HeaderOf(true, "d.txt", crc, 5, 0xFFFFFFFF, ExtraBlock(1, LittleEndian(localOfD, 8)));
    const uint64_t directoryAt = localOfD + localD.size();
    const uint64_t zip64EndAt = directoryAt + directory.size();
    const std::string tail =
        localD + directory + LittleEndian(0x06064B50, 4) + LittleEndian(44, 8) +
        LittleEndian(45, 2) + LittleEndian(45, 2) + LittleEndian(0, 8) + LittleEndian(2, 8) +
        LittleEndian(2, 8) + LittleEndian(directory.size(), 8) + LittleEndian(directoryAt, 8) +
        LittleEndian(0x07064B50, 4) + LittleEndian(0, 4) + LittleEndian(zip64EndAt, 8) +
        LittleEndian(1, 4) + LittleEndian(0x06054B50, 4) + LittleEndian(0, 4) + LittleEndian(2, 2) +
        LittleEndian(2, 2) + LittleEndian(directory.size(), 4) + LittleEndian(0xFFFFFFFF, 4) +
        LittleEndian(0, 2);
    char crcs[64];
    std::snprintf(crcs, sizeof crcs, "CRC %08x (central %08x)", crc ^ 1, crc);
    const std::string copiedAsItWas = "\"e.txt\": copied with its local header as it was: the "
                                      "local header differs from the central directory: " +
                                      std::string(crcs) +
                                      "; the central directory's values are used";
    struct Row {
        const char* label;
        TZVAction answer;
    };
    const Row rows[] = {{"retried with Zip64 values allowed", TZVAction::aaRetry},
                        {"skipped", TZVAction::aaSkip}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        SparseStream stream;
        stream.WriteBuffer(head.data(), head.size());
        stream.Seek(static_cast<int64_t>(localOfD));
        stream.WriteBuffer(tail.data(), tail.size());
        TZipVault vault;
        vault.OpenZipStream(stream);
        ASSERT_EQ(vault.Count(), 2);
        EXPECT_EQ(vault.Warnings(), std::vector<std::string>{});
        vault.Zip64Mode = TZip64Mode::zmDisabled;
        std::vector<int32_t> failures;
        vault.OnProcessFileFailure = [&](TZVBaseArchiver& sender, const std::string&,
                                         TZVProcessOperation, int32_t native, int32_t,
                                         const std::string&, TZVAction& action) {
            failures.push_back(native);
            sender.Zip64Mode = TZip64Mode::zmAuto;
            action = failures.size() < 2 ? row.answer : TZVAction::aaAbort;
        };
        vault.RenameEntry("d.txt", "e.txt");
        EXPECT_EQ(failures, std::vector<int32_t>{43});
        const std::vector<std::string> warnings = vault.Warnings();
        if (row.answer == TZVAction::aaSkip) {
            EXPECT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
            EXPECT_TRUE(!warnings.empty() &&
                        warnings[0].rfind("\"e.txt\": left out of the archive", 0) == 0)
                << ::testing::PrintToString(warnings);
            EXPECT_EQ(vault.Count(), 1);
            vault.CloseZip();
            continue;
        }
        EXPECT_EQ(warnings, std::vector<std::string>{copiedAsItWas});
        ASSERT_EQ(vault.Count(), 2);
        EXPECT_EQ(vault.Entry(1).Name, "e.txt");
        EXPECT_EQ(vault.Entry(1).LocalHeaderOffset(), localOfD);
        TZVMemoryStream data;
        vault.ExtractEntryToStream(1, data);
        EXPECT_EQ(std::string(data.Bytes().begin(), data.Bytes().end()), "delta");
        vault.CloseZip();
    }
}

namespace {

// "a.txt", "dup.txt", "m.txt", "dup.txt" and "z.txt", in that order: two
// entries of one name (as archives made elsewhere can hold) with data of
// other sizes, so that one's data copied under the other's header is seen.
const std::vector<std::pair<std::string, std::string>> kTwinEntries{
    {"a.txt", SampleData(300, 21)},
    {"dup.txt", SampleData(800, 22)},
    {"m.txt", SampleData(600, 23)},
    {"dup.txt", SampleData(1500, 24)},
    {"z.txt", SampleData(400, 25)}};

// The entries of kTwinEntries at those places, in that order.
EntryList TwinEntries(std::initializer_list<size_t> places)
{
    EntryList entries;
    for (const size_t place : places)
        entries.push_back(kTwinEntries[place]);
    return entries;
}

} // namespace

// An update copies each entry it keeps from that entry's own data, also
// where another entry has the same name: a delete, add or rename of another
// entry before, between or after two entries of one name, and a delete or
// rename of one of the two (the one a rename finds by the name, or the one
// a delete is confirmed for), keep both entries' data under their own
// headers. No copy fails, nothing is left out, and another reader finds the
// archive sound.
TEST(ZipUpdateFaults, TwoEntriesOfOneNameEachKeepTheirOwnDataThroughAnUpdate)
{
    struct Row {
        const char* label;
        std::function<void(TZipVault& vault)> change;
        EntryList expected;
    };
    const std::string kAdded = SampleData(700, 26);
    auto renamed = [](EntryList entries, size_t at, const std::string& name) {
        entries[at].first = name;
        return entries;
    };
    // Deletes "dup.txt" for the confirmed ones only, counted in list order.
    auto deleteTwin = [](std::vector<bool> confirmed) {
        return [confirmed](TZipVault& vault) {
            size_t asked = 0;
            vault.OnConfirmProcessFile = [&](TZVBaseArchiver&, const std::string&,
                                             TZVProcessOperation, bool& confirm) {
                confirm = asked < confirmed.size() && confirmed[asked];
                ++asked;
            };
            vault.DeleteFiles("dup.txt");
            vault.OnConfirmProcessFile = nullptr;
            EXPECT_EQ(asked, 2u);
        };
    };
    const Row rows[] = {
        {"delete an entry before both", [](TZipVault& v) { v.DeleteFiles("a.txt"); },
         TwinEntries({1, 2, 3, 4})},
        {"delete the entry between them", [](TZipVault& v) { v.DeleteFiles("m.txt"); },
         TwinEntries({0, 1, 3, 4})},
        {"delete the entry after both", [](TZipVault& v) { v.DeleteFiles("z.txt"); },
         TwinEntries({0, 1, 2, 3})},
        {"rename an entry before both", [](TZipVault& v) { v.RenameEntry("a.txt", "b.txt"); },
         renamed(TwinEntries({0, 1, 2, 3, 4}), 0, "b.txt")},
        {"rename the entry between them", [](TZipVault& v) { v.RenameEntry("m.txt", "n.txt"); },
         renamed(TwinEntries({0, 1, 2, 3, 4}), 2, "n.txt")},
        {"rename the entry after both", [](TZipVault& v) { v.RenameEntry("z.txt", "y.txt"); },
         renamed(TwinEntries({0, 1, 2, 3, 4}), 4, "y.txt")},
        {"add an entry", [&](TZipVault& v) { v.AddFromBuffer("new.txt", kAdded); },
         [&] {
             EntryList entries = TwinEntries({0, 1, 2, 3, 4});
             entries.emplace_back("new.txt", kAdded);
             return entries;
         }()},
        {"delete an entry before both and add one",
         [&](TZipVault& v) {
             v.DeleteFiles("a.txt");
             v.AddFromBuffer("new.txt", kAdded);
         },
         [&] {
             EntryList entries = TwinEntries({1, 2, 3, 4});
             entries.emplace_back("new.txt", kAdded);
             return entries;
         }()},
        {"delete the first of the two", deleteTwin({true, false}), TwinEntries({0, 2, 3, 4})},
        {"delete the second of the two", deleteTwin({false, true}), TwinEntries({0, 1, 2, 4})},
        {"delete both", deleteTwin({true, true}), TwinEntries({0, 2, 4})},
        {"rename the first of the two (the one found by the name)",
         [](TZipVault& v) { v.RenameEntry("dup.txt", "one.txt"); },
         renamed(TwinEntries({0, 1, 2, 3, 4}), 1, "one.txt")},
        {"rename both, the first then the second",
         [](TZipVault& v) {
             v.RenameEntry("dup.txt", "one.txt");
             v.RenameEntry("dup.txt", "two.txt");
         },
         renamed(renamed(TwinEntries({0, 1, 2, 3, 4}), 1, "one.txt"), 3, "two.txt")},
        {"rename the first of the two, then delete it by its new name",
         [](TZipVault& v) {
             v.RenameEntry("dup.txt", "one.txt");
             v.DeleteFiles("one.txt");
         },
         TwinEntries({0, 2, 3, 4})},
    };
    std::vector<HandEntry> hand;
    for (const auto& [name, data] : kTwinEntries)
        hand.push_back(DeflatedEntry(name, data));
    const std::string original = BuildArchive(hand);
    vxtest::TempDir dir;
    const std::string archive = dir.file("twins.zip");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        WriteFile(archive, original);
        {
            TZipVault vault;
            vault.FileName = archive;
            vault.OpenZip();
            ASSERT_EQ(vault.Count(), 5);
            std::vector<std::string> failures;
            vault.OnProcessFileFailure = [&](TZVBaseArchiver&, const std::string& name,
                                             TZVProcessOperation, int32_t, int32_t,
                                             const std::string& message, TZVAction& action) {
                failures.push_back(name + ": " + message);
                action = TZVAction::aaSkip;
            };
            try {
                vault.BeginUpdate();
                row.change(vault);
                vault.EndUpdate();
            } catch (const EZVException& error) {
                ADD_FAILURE() << "the update was refused: " << error.what();
            }
            EXPECT_EQ(failures, std::vector<std::string>{});
            EXPECT_EQ(vault.Warnings(), std::vector<std::string>{});
            vault.CloseZip();
        }
        EXPECT_EQ(ListDigest(EntryListOf(archive)), ListDigest(row.expected));
        // Each entry at the place its central header names, its data of the
        // size that header gives.
        EXPECT_EQ(LayoutFaults(ReadFile(archive)), std::vector<std::string>{});
        if (HaveInfoZip()) {
            EXPECT_EQ(Shell("unzip -tq " + Quote(archive) + " > /dev/null 2>&1"), 0)
                << Output("unzip -t " + Quote(archive) + " 2>&1");
            // Another reader's bytes of every entry, in the list's order:
            // its test alone passes one entry's data under the other's
            // local header, which agrees with that data.
            std::string contents;
            for (const auto& entry : row.expected)
                contents += entry.second;
            EXPECT_EQ(Digest({{"all", Output("unzip -p " + Quote(archive))}}),
                      Digest({{"all", contents}}));
        }
    }
}

namespace {

// The header fields an entry keeps from the archive as read when its old
// data is kept, and its extra blocks, printed for a comparison.
std::string HeaderAsWritten(const TDirItem& item)
{
    std::string text = "method " + std::to_string(item.Header.Method) + " flags " +
                       std::to_string(item.Header.Flags & ~8) + " crc " +
                       std::to_string(item.Header.Crc32) + " sizes " +
                       std::to_string(item.CompressedSize()) + "/" +
                       std::to_string(item.UncompressedSize()) + " time " +
                       std::to_string(item.Header.Date) + ":" + std::to_string(item.Header.Time);
    for (const TZVExtraBlock& block : item.Extra)
        text += " extra " + std::to_string(block.Id) + ":" +
                std::string(block.Data.begin(), block.Data.end());
    return text;
}

} // namespace

// A replaced entry whose new data cannot be written (its disk file is gone
// when the update is committed) and whose failure is skipped keeps its old
// data under its header as read (method, CRC, sizes, time, extra field),
// also where it was renamed in the same update, before or after the
// replacement, under its new name; a warning names it and says its old data
// was kept. An added entry whose disk file is gone has no old data and is
// left out, named in a warning. Either is among the skipped files. The component reads every
// entry's bytes back, each lies where its central header says, and another reader finds the archive
// sound.
TEST(ZipUpdateFaults, AReplacedEntryWhoseNewDataCannotBeWrittenKeepsItsOldData)
{
    struct Row {
        const char* label;
        const char* diskFile; // the file written before the change, gone at the commit
        std::function<void(TZipVault& vault)> change;
        EntryList expected;
        const char* keptAs; // the name the entry with kept old data has, or ""
        std::string warning;
    };
    const std::string kOldA = SampleData(900, 31);
    const std::string kOldB = SampleData(500, 32);
    const Row rows[] = {
        {"the first entry replaced",
         "a.txt",
         [](TZipVault& v) { v.UpdateFiles("a.txt"); },
         {{"a.txt", kOldA}, {"b.txt", kOldB}},
         "a.txt",
         "\"a.txt\": its old data was kept"},
        {"the last entry replaced",
         "b.txt",
         [](TZipVault& v) { v.UpdateFiles("b.txt"); },
         {{"a.txt", kOldA}, {"b.txt", kOldB}},
         "b.txt",
         "\"b.txt\": its old data was kept"},
        {"replaced, then renamed",
         "a.txt",
         [](TZipVault& v) {
             v.UpdateFiles("a.txt");
             v.RenameEntry("a.txt", "r.txt");
         },
         {{"r.txt", kOldA}, {"b.txt", kOldB}},
         "r.txt",
         "\"r.txt\": its old data was kept"},
        {"renamed, then replaced from the file of its new name",
         "r.txt",
         [](TZipVault& v) {
             v.RenameEntry("a.txt", "r.txt");
             v.UpdateFiles("r.txt");
         },
         {{"r.txt", kOldA}, {"b.txt", kOldB}},
         "r.txt",
         "\"r.txt\": its old data was kept"},
        {"replaced by an added file of its name",
         "a.txt",
         [](TZipVault& v) { v.AddFiles("a.txt"); },
         {{"a.txt", kOldA}, {"b.txt", kOldB}},
         "a.txt",
         "\"a.txt\": its old data was kept"},
        {"an added entry",
         "new.txt",
         [](TZipVault& v) { v.AddFiles("new.txt"); },
         {{"a.txt", kOldA}, {"b.txt", kOldB}},
         "",
         "\"new.txt\": left out of the archive"},
    };
    HandEntry first = DeflatedEntry("a.txt", kOldA);
    first.extra = ExtraBlock(0xCAFE, "kept");
    const std::string original = BuildArchive({first, StoredEntry("b.txt", kOldB)});
    vxtest::TempDir dir;
    const std::string archive = dir.file("r.zip");
    const std::string src = dir.file("src/");
    WriteFile(archive, original);
    std::map<std::string, std::string> headersAsRead;
    {
        TZipVault vault;
        vault.FileName = archive;
        vault.OpenZip();
        for (int32_t i = 0; i < vault.Count(); ++i)
            headersAsRead[vault.Entry(i).Name] = HeaderAsWritten(vault.Entry(i));
        vault.CloseZip();
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        WriteFile(archive, original);
        std::vector<std::string> failed;
        std::vector<std::string> warnings;
        std::vector<std::string> skipped;
        {
            TZipVault vault;
            vault.FileName = archive;
            vault.OpenZip();
            vault.BaseDir = src;
            vault.OnProcessFileFailure = [&](TZVBaseArchiver&, const std::string& name,
                                             TZVProcessOperation, int32_t, int32_t,
                                             const std::string&, TZVAction& action) {
                failed.push_back(name);
                action = TZVAction::aaSkip;
            };
            WriteFile(src + row.diskFile, "new data of another size than the old");
            try {
                vault.BeginUpdate();
                row.change(vault);
                fs::remove(src + row.diskFile);
                vault.EndUpdate();
            } catch (const EZVException& error) {
                ADD_FAILURE() << "the update was refused: " << error.what();
            }
            warnings = vault.Warnings();
            skipped = vault.SkippedFiles();
            vault.CloseZip();
        }
        EXPECT_EQ(failed.size(), 1u) << ::testing::PrintToString(failed);
        // The warning's name, between its quotes, is the one skipped.
        const std::string named = row.warning.substr(1, row.warning.find('"', 1) - 1);
        EXPECT_EQ(skipped, std::vector<std::string>{named});
        EXPECT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
        EXPECT_TRUE(!warnings.empty() && warnings[0].rfind(row.warning, 0) == 0)
            << ::testing::PrintToString(warnings);
        EXPECT_EQ(ListDigest(EntryListOf(archive)), ListDigest(row.expected));
        EXPECT_EQ(LayoutFaults(ReadFile(archive)), std::vector<std::string>{});
        if (*row.keptAs) {
            TZipVault reread;
            reread.FileName = archive;
            reread.OpenZip();
            int32_t at = 0;
            while (at < reread.Count() && reread.Entry(at).Name != row.keptAs)
                ++at;
            const std::string asRead =
                headersAsRead[row.keptAs == std::string("b.txt") ? "b.txt" : "a.txt"];
            if (at < reread.Count())
                EXPECT_EQ(HeaderAsWritten(reread.Entry(at)), asRead);
            else
                ADD_FAILURE() << row.keptAs << " is not in the archive";
            reread.CloseZip();
        }
        if (HaveInfoZip()) {
            EXPECT_EQ(Shell("unzip -tq " + Quote(archive) + " > /dev/null 2>&1"), 0)
                << Output("unzip -t " + Quote(archive) + " 2>&1");
            std::string contents;
            for (const auto& entry : row.expected)
                contents += entry.second;
            EXPECT_EQ(Digest({{"all", Output("unzip -p " + Quote(archive))}}),
                      Digest({{"all", contents}}));
        }
    }
}
