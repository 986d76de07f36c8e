// Writing archives: creation, stubs, entries in every mode (checked by
// Info-ZIP's unzip), updates with rollback, split volumes and memory archives.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "test_support.h"
#include "zip/zip_vault.h"
#include "zip_fixtures.h"

using namespace zv;
using namespace ziptest;
namespace fs = std::filesystem;

namespace {

// Builds the source folder shared by the tests below. `root` must end in a slash, because the
// names are simply appended to it. The files differ in kind: long repetitive text, bytes that
// hardly compress, a file of length zero and one two folders deep.
void MakeTree(const std::string& root)
{
    WriteFile(root + "a.txt", SampleData(300000, 11));
    // 90000 bytes of noise are more than one 65536-byte volume holds, so the split test gets at
    // least two volumes from this file. With x starting at 5, the first step gives 1222621274,
    // whose top byte is 72, the letter H.
    std::string noise(90000, '\0');
    uint32_t x = 5;
    for (char& c : noise) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 24);
    }
    WriteFile(root + "noise.bin", noise);
    WriteFile(root + "empty.txt", "");
    WriteFile(root + "sub/deep/c.txt", SampleData(20000, 12));
}

// Extracts with a vault of its own, so nothing is carried over from the vault that wrote the
// archive. The result is whatever lies below `dest` afterwards, including files from an earlier
// call, so callers pass a new folder or delete the old one first. Folder entries do not show up,
// since ReadTree collects regular files.
std::map<std::string, std::string> ReadBack(const std::string& archive, const std::string& dest,
                                            const std::string& password)
{
    TZipVault vault;
    vault.FileName = archive;
    vault.Password = password;
    // A failing entry is recorded as a test failure and then skipped, so the remaining entries are
    // still extracted and compared.
    vault.OnProcessFileFailure = [](TZVBaseArchiver&, const std::string& name, TZVProcessOperation,
                                    int32_t, int32_t, const std::string& message,
                                    TZVAction& action) {
        ADD_FAILURE() << name << ": " << message;
        action = TZVAction::aaSkip;
    };
    vault.OpenZip();
    vault.BaseDir = dest;
    vault.ExtractMatching("*.*");
    vault.CloseZip();
    return ReadTree(dest);
}

// An exit status of 0 is required, so unzip's warnings (status 1) count as failures too. The
// password is passed with -P just when there is one, and is quoted because a test password
// contains a space.
bool UnzipTests(const std::string& archive, const std::string& password)
{
    std::string p = password.empty() ? "" : "-P " + Quote(password) + " ";
    return Shell("unzip -tq " + p + Quote(archive)) == 0;
}

// The vault writes a new archive at `fileName` as split volumes of 64 KiB
// with plain numbered names.
void SplitIntoVolumesOf64K(TZipVault& vault, const std::string& fileName)
{
    vault.FileName = fileName;
    // The tests that use this helper call it before opening the vault, so the new archive is split
    // from its first byte.
    vault.SetSpanningMode(TZVSpanningMode::smSplitting);
    vault.SpanningOptions.AdvancedNaming = false;
    vault.SpanningOptions.VolumeSize = TZVVolumeSize::vsCustom;
    vault.SpanningOptions.SetCustomVolumeSize(65536);
}

} // namespace

TEST(ZipWriting, CreateAndCloseLeavesAnEmptyEndRecord)
{
    vxtest::TempDir dir;
    TZipVault vault;
    vault.FileName = dir.file("new.zip");
    vault.OpenZipMode(fmCreate);
    EXPECT_TRUE(vault.Active());
    vault.CloseZip();
    std::string bytes = ReadFile(dir.file("new.zip"));
    // 22 bytes is an end record with no comment: the four signature bytes and 18 bytes for the
    // disk numbers, counts, directory size and offset, and comment length, all zero here.
    ASSERT_EQ(bytes.size(), 22u);
    EXPECT_EQ(bytes, std::string("PK\x05\x06", 4) + std::string(18, '\0'));
    vault.OpenZip(); // and it opens again as an empty archive
    EXPECT_EQ(vault.Count(), 0);
}

// Checks that a stub is copied to the front at creation and is still there once, unchanged, after
// the archive has been updated.
TEST(ZipWriting, StubGoesInFront)
{
    vxtest::TempDir dir;
    std::string stub = SampleData(1000, 3);
    WriteFile(dir.file("stub.bin"), stub);
    TZipVault vault;
    vault.FileName = dir.file("sfx.zip");
    vault.SFXStub = dir.file("stub.bin");
    vault.OpenZipMode(fmCreate);
    // The offset equals the stub's length: the archive proper begins at byte 1000, right behind
    // it.
    EXPECT_EQ(vault.StubOffset(), 1000);
    vault.CloseZip();
    std::string bytes = ReadFile(dir.file("sfx.zip"));
    EXPECT_EQ(bytes.substr(0, 1000), stub);
    // 1000 stub bytes plus the 22 of an empty end record. A second copy of the stub, or padding
    // after it, would change this sum.
    EXPECT_EQ(bytes.size(), 1022u);

    // SFXStub is still set during this update, so the check on the first 1000 bytes below also
    // covers an update made with the stub's name in place.
    vault.OpenZip();
    vault.AddFromBuffer("inside.txt", "behind the stub");
    vault.CloseZip();
    vault.SFXStub.clear();
    EXPECT_EQ(ReadFile(dir.file("sfx.zip")).substr(0, 1000), stub);
    if (HaveInfoZip()) {
        EXPECT_TRUE(UnzipTests(dir.file("sfx.zip"), ""));
    }
    EXPECT_EQ(ReadBack(dir.file("sfx.zip"), dir.file("out"), "")["inside.txt"], "behind the stub");
}

// Runs the same tree through seven settings and compares three things: the files on disk, what
// unzip extracts and what the vault extracts. Reading with both programs matters, since a mistake
// made alike in writing and reading would go unnoticed if the vault read its own archives alone.
TEST(ZipWriting, EntriesPassUnzipInEveryMode)
{
    if (!HaveInfoZip())
        GTEST_SKIP();
    struct Case {
        const char* label;
        int mode;
        const char* password;
        TZip64Mode zip64;
        bool oemNames;
    };
    const Case cases[] = {
        {"stored", 0, "", TZip64Mode::zmDisabled, true},
        {"fastest", 1, "", TZip64Mode::zmDisabled, true},
        {"max", 9, "", TZip64Mode::zmDisabled, false},
        {"encrypted", 1, "hK7PuLe", TZip64Mode::zmDisabled, true},
        {"encrypted-stored", 0, "pass word", TZip64Mode::zmDisabled, true},
        {"zip64", 6, "", TZip64Mode::zmAlways, true},
        {"zip64-encrypted", 6, "z", TZip64Mode::zmAlways, true},
    };
    vxtest::TempDir dir;
    // The source tree has a folder of its own, so the mask "*.*" below cannot pick up the archives
    // written next to it.
    std::string src = dir.file("src/");
    MakeTree(src);
    // Digests are compared in place of the contents, so a mismatch prints a short size and
    // checksum per file and not 300000 bytes of text.
    auto expected = Digest(ReadTree(src));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::string archive = dir.file(std::string(c.label) + ".zip");
        TZipVault vault;
        vault.FileName = archive;
        vault.SetCompressionMode(c.mode);
        vault.Password = c.password;
        vault.Zip64Mode = c.zip64;
        vault.Options.OEMFileNames = c.oemNames;
        vault.OpenZipMode(fmCreate);
        vault.BaseDir = src;
        vault.AddFiles("*.*");
        EXPECT_EQ(vault.FailedFiles(), 0);
        vault.CloseZip();
        EXPECT_TRUE(UnzipTests(archive, c.password));
        // Each case extracts into folders named after its label, with different prefixes for the
        // two programs, so no file from another run can stand in for a missing one.
        std::string theirs = dir.file(std::string("unzip-") + c.label);
        EXPECT_EQ(Shell("unzip -q " +
                        (std::string(c.password).empty() ? "" : "-P " + Quote(c.password) + " ") +
                        Quote(archive) + " -d " + Quote(theirs)),
                  0);
        EXPECT_EQ(Digest(ReadTree(theirs)), expected);
        EXPECT_EQ(Digest(ReadBack(archive, dir.file(std::string("ours-") + c.label), c.password)),
                  expected);
    }
}

// Encryption needs random header bytes, but must not take them from the C library's shared
// generator. The seed is set, one number noted and the seed set again; after two encrypted
// entries, rand() must still give that number. One draw or a reseeding by the vault would change
// it.
TEST(ZipWriting, EncryptionLeavesTheProgramsRandomSequenceAlone)
{
    vxtest::TempDir dir;
    std::srand(1234);
    int first = std::rand();
    std::srand(1234);
    TZipVault vault;
    vault.FileName = dir.file("r.zip");
    vault.Password = "secret";
    vault.OpenZipMode(fmCreate);
    vault.AddFromBuffer("a.txt", SampleData(1000, 1));
    vault.AddFromBuffer("b.txt", SampleData(1000, 2));
    vault.CloseZip();
    EXPECT_EQ(std::rand(), first);
    // Two archives of the same data differ in their random header bytes.
    TZipVault other;
    other.FileName = dir.file("s.zip");
    other.Password = "secret";
    other.OpenZipMode(fmCreate);
    other.AddFromBuffer("a.txt", SampleData(1000, 1));
    other.CloseZip();
    // The local header has 30 fixed bytes and the name "a.txt" adds 5, so with no extra field the
    // 12-byte encryption header starts at 35. Ten of its bytes are compared, leaving out the last
    // two, where check bytes are kept. Password and data are the same in both archives, so equal
    // random bytes would encrypt to equal output here.
    EXPECT_NE(ReadFile(dir.file("r.zip")).substr(30 + 5, 10),
              ReadFile(dir.file("s.zip")).substr(30 + 5, 10));
}

// Takes one encrypted archive through three rounds of change: a batch of edits, a refresh from
// disk and a move. Each round opens the archive again and is read back into a new folder, so it
// shows what was really committed.
TEST(ZipWriting, UpdatesDeleteRenameReplaceAndMove)
{
    vxtest::TempDir dir;
    std::string src = dir.file("src/");
    MakeTree(src);
    std::string archive = dir.file("u.zip");
    TZipVault vault;
    vault.FileName = archive;
    vault.Password = "pw";
    vault.OpenZipMode(fmCreate);
    vault.BaseDir = src;
    vault.AddFiles("*.*");
    vault.CloseZip();

    vault.OpenZip();
    vault.BaseDir = src;
    // Between BeginUpdate and EndUpdate the four edits are gathered into one commit. The last one
    // adds a name the archive already holds and so replaces that entry.
    vault.BeginUpdate();
    vault.DeleteFiles("noise.bin");
    vault.RenameEntry("a.txt", "renamed/a.txt");
    vault.AddFromBuffer("new.txt", "fresh");
    vault.AddFromBuffer("sub/deep/c.txt", "replaced");
    vault.EndUpdate();
    vault.CloseZip();
    if (HaveInfoZip()) {
        EXPECT_TRUE(UnzipTests(archive, "pw"));
    }
    auto tree = ReadBack(archive, dir.file("out1"), "pw");
    EXPECT_EQ(tree.count("noise.bin"), 0u);
    EXPECT_EQ(tree["renamed/a.txt"], ReadFile(src + "a.txt"));
    EXPECT_EQ(tree["new.txt"], "fresh");
    EXPECT_EQ(tree["sub/deep/c.txt"], "replaced");
    // This needs count(), because tree["empty.txt"] would create the missing key with an empty
    // string and look just like the extracted file. For the names above, the expected text is not
    // empty, so the same trick of operator[] makes a missing file fail.
    EXPECT_EQ(tree.count("empty.txt"), 1u);

    // Refresh from disk: only files newer than their entries.
    WriteFile(src + "empty.txt", "now with text");
    // An hour ahead makes the file clearly newer than its entry. The file was rewritten moments
    // after the archive was made, and DOS times in a ZIP count in steps of two seconds, so the
    // natural times could look equal.
    int64_t later = std::time(nullptr) + 3600;
    // The first value is the access time and the second the modification time, both set in whole
    // seconds.
    struct timeval times[2] = {{later, 0}, {later, 0}};
    ::utimes((src + "empty.txt").c_str(), times);
    vault.OpenZip();
    vault.BaseDir = src;
    vault.Options.OverwriteMode = TZVOverwriteMode::omIfNewer;
    vault.UpdateFiles("*.*");
    vault.CloseZip();
    EXPECT_EQ(ReadBack(archive, dir.file("out2"), "pw")["empty.txt"], "now with text");

    // Move: the sources are gone after the commit.
    WriteFile(dir.file("movable/m1.txt"), "one");
    WriteFile(dir.file("movable/m2.txt"), "two");
    vault.OpenZip();
    vault.BaseDir = dir.file("movable");
    vault.MoveFiles("*.txt");
    vault.CloseZip();
    EXPECT_FALSE(fs::exists(dir.file("movable/m1.txt")));
    EXPECT_FALSE(fs::exists(dir.file("movable/m2.txt")));
    auto moved = ReadBack(archive, dir.file("out3"), "pw");
    EXPECT_EQ(moved["m1.txt"], "one");
    // An entry from the first round is checked again, to show that the later commits carried the
    // untouched entries over intact.
    EXPECT_EQ(moved["renamed/a.txt"], ReadFile(src + "a.txt"));
    if (HaveInfoZip()) {
        EXPECT_TRUE(UnzipTests(archive, "pw"));
    }
}

// A base folder given relative to the working folder names entries relative
// to itself, as the same folder given whole does: each way of adding from
// the disk stores "f.txt", not the base folder's path in front of it.
TEST(ZipWriting, ARelativeBaseFolderStoresNamesBelowIt)
{
    struct Row {
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        const char* label;
        void (*add)(TZipVault&);
    };
    const Row rows[] = {
        {"AddFiles", [](TZipVault& vault) { vault.AddFiles("f.txt"); }},
        {"AddFiles by a mask", [](TZipVault& vault) { vault.AddFiles("*.txt"); }},
        {"MoveFiles", [](TZipVault& vault) { vault.MoveFiles("f.txt"); }},
    };
    vxtest::TempDir dir;
    // The working folder belongs to the whole process, so it is remembered here and put back at
    // the end for the tests that follow. It has to change, because "rel/src" is looked up from it.
    const fs::path working = fs::current_path();
    fs::current_path(dir.file(""));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // Written again for each row, since a move takes the file off the disk. The archive of the
        // row before is deleted as well; on the first row there is none, and remove then does
        // nothing.
        WriteFile(dir.file("rel/src/f.txt"), "base");
        fs::remove(dir.file("r.zip"));
        TZipVault vault;
        vault.FileName = dir.file("r.zip");
        vault.OpenZipMode(fmCreate);
        vault.BaseDir = "rel/src";
        row.add(vault);
        vault.CloseZip();
        // The whole map is compared, so an entry stored as "rel/src/f.txt" fails both as an
        // unexpected name and as a missing "f.txt".
        EXPECT_EQ(ReadBack(dir.file("r.zip"), dir.file("out"), ""),
                  (std::map<std::string, std::string>{{"f.txt", "base"}}));
        // Without this, the f.txt extracted for one row would satisfy the check of the next.
        fs::remove_all(dir.file("out"));
    }
    fs::current_path(working);
}

// A mask takes the files of the disk as the file system names them, here by
// their bytes, case and all: "A.TXT" is that file alone, "*.txt" leaves
// "A.TXT" out. A file whose entry name the archive holds in another case,
// or that an earlier file of the same update is stored under, would be the
// same entry, as entry names compare without case: it is left out of the
// archive (and left on the disk by a move) with a warning naming it, so
// that every file's bytes are in the archive or still on the disk. An entry
// of the very same name is replaced.
TEST(ZipWriting, FilesOnTheDiskAreMatchedByTheirOwnNamesAndNoneIsLost)
{
    using Files = std::map<std::string, std::string>;
    // The sizes and seeds differ from file to file, so a digest tells which twin's bytes ended up
    // in an entry. The test needs a file system that keeps names differing in case as separate
    // files.
    const Files twins{{"a.txt", SampleData(1201, 1)},
                      {"A.TXT", SampleData(1118, 2)},
                      {"A.txt", SampleData(1000, 3)}};
    // Two files with the same name in different folders. They collide once the names are stored
    // without their folders, as the row with `flat` set does.
    const Files apart{{"x/n.txt", SampleData(700, 4)}, {"y/n.txt", SampleData(900, 5)}};
    // Both names read as the same word with an accented e, written as two bytes in UTF-8 and as
    // one in Latin-1. To the file system they are two different files.
    const std::string utf8 = "caf\xC3\xA9.txt", latin1 = "caf\xE9.txt";
    const Files encodings{{utf8, SampleData(600, 6)}, {latin1, SampleData(500, 7)}};
    struct Call {
        bool move;
        const char* mask;
    };
    struct Row {
        const char* label;
        Files files;                     // on the disk below the base folder
        std::vector<Call> calls;         // each through an archiver of its own
        Files stored;                    // entry -> the file whose bytes it holds ("": a folder)
        std::vector<std::string> kept;   // the files still on the disk
        std::vector<std::string> warned; // the files left out, call by call
        Files entries = {{"other.bin", "other"}}; // the archive's entries before
        bool flat = false;                        // recursing, names stored without their folders
    };
    // Where a mask takes several twins, the first in byte order gets the entry: capitals sort
    // before small letters, so the order is A.TXT, A.txt, a.txt. With "*.*", A.TXT is stored and
    // the other two are warned about in that order; with "*.txt", A.TXT does not match, so A.txt
    // is stored and a.txt is warned about.
    const Row rows[] = {
        {"a move of a name without wildcards",
         twins,
         {{true, "A.TXT"}},
         {{"A.TXT", "A.TXT"}},
         {"A.txt", "a.txt"},
         {}},
        {"a move of the name's twin after it",
         twins,
         {{true, "A.TXT"}, {true, "a.txt"}},
         {{"A.TXT", "A.TXT"}},
         {"A.txt", "a.txt"},
         {"a.txt"}},
        {"an add by a mask that takes two twins",
         twins,
         {{false, "*.txt"}},
         {{"A.txt", "A.txt"}},
         {"A.TXT", "A.txt", "a.txt"},
         {"a.txt"}},
        {"a move by a mask that takes three twins",
         twins,
         {{true, "*.*"}},
         {{"A.TXT", "A.TXT"}},
         {"A.txt", "a.txt"},
         {"A.txt", "a.txt"}},
        {"an add of an entry's very name",
         twins,
         {{false, "A.TXT"}},
         {{"A.TXT", "A.TXT"}},
         {"A.TXT", "A.txt", "a.txt"},
         {},
         {{"A.TXT", "old"}}},
        {"an add of two files stored under one name",
         apart,
         {{false, "n.txt"}},
         {{"x/", ""}, {"y/", ""}, {"n.txt", "x/n.txt"}},
         {"x/n.txt", "y/n.txt"},
         {"y/n.txt"},
         {},
         true},
        {"an add of a UTF-8 name beside its Latin-1 bytes",
         encodings,
         {{false, utf8.c_str()}},
         {{utf8, utf8}},
         {utf8, latin1},
         {}},
    };
    vxtest::TempDir dir;
    const std::string base = dir.file("base/");
    const std::string archive = dir.file("m.zip");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // Earlier rows may have moved files away, so the folder is emptied and filled again from
        // the row's own list.
        fs::remove_all(base);
        for (const auto& [file, data] : row.files)
            WriteFile(base + file, data);
        // The starting archive is laid out by hand with BuildArchive, so what it holds before the
        // calls does not depend on the vault's writer.
        std::vector<HandEntry> before;
        for (const auto& [name, data] : row.entries)
            before.push_back(StoredEntry(name, data));
        WriteFile(archive, BuildArchive(before));
        std::vector<std::string> warned;
        for (const Call& call : row.calls) {
            // A new vault for each call means the second call of a row learns of the first call's
            // entry from the archive on disk. That is how "a.txt" meets the "A.TXT" moved in
            // before it.
            TZipVault vault;
            vault.FileName = archive;
            vault.OpenZip();
            vault.BaseDir = base;
            if (row.flat)
                vault.Options.StorePath = TZVStorePathMode::spNoPath;
            // An exception is recorded as a failure, but the row carries on, so the checks on
            // archive and disk still show what became of the files.
            try {
                call.move ? vault.MoveFiles(call.mask) : vault.AddFiles(call.mask);
            } catch (const EZVException& error) {
                ADD_FAILURE() << call.mask << ": " << error.what();
            }
            for (const std::string& warning : vault.Warnings()) {
                const auto named =
                    std::find_if(row.files.begin(), row.files.end(), [&](const auto& file) {
                        // rfind with position 0 tests for a prefix: the warning must begin with
                        // the file's full path in quotes, then a colon and a space. The closing
                        // quote keeps one file name from matching as the beginning of a longer
                        // one.
                        return warning.rfind("\"" + base + file.first + "\": ", 0) == 0;
                    });
                if (named == row.files.end())
                    ADD_FAILURE() << "a warning naming no file: " << warning;
                else
                    warned.push_back(named->first);
            }
            vault.CloseZip();
        }
        // Starts from the entries that were there before and lays the stored ones over them. In
        // the row with the very same name, "old" is thereby replaced by the 1118 bytes of A.TXT,
        // while in the others "other.bin" must survive if the row lists it.
        Files expected = row.entries;
        for (const auto& [name, file] : row.stored)
            expected[name] = file.empty() ? "" : row.files.at(file);
        // The entries are read into memory and not extracted to disk, so the check does not depend
        // on how their names would be turned into files.
        const EntryList entries = EntryListOf(archive);
        EXPECT_EQ(Digest(std::map<std::string, std::string>(entries.begin(), entries.end())),
                  Digest(expected));
        Files kept;
        for (const std::string& file : row.kept)
            kept[file] = row.files.at(file);
        // Compares the full tree, so a file that was deleted by mistake and one that should have
        // been moved but stayed both show up.
        EXPECT_EQ(Digest(ReadTree(base)), Digest(kept));
        EXPECT_EQ(warned, row.warned);
    }
}

// Makes a commit fail halfway by deleting a source file after it was added. The handler's answer
// decides the outcome: abort must leave the archive byte for byte as it was, skip must commit
// everything but the failed entry.
TEST(ZipWriting, FailedCommitRollsBack)
{
    vxtest::TempDir dir;
    std::string archive = dir.file("r.zip");
    TZipVault vault;
    vault.FileName = archive;
    vault.OpenZipMode(fmCreate);
    vault.AddFromBuffer("keep.txt", SampleData(5000, 1));
    vault.CloseZip();
    std::string before = ReadFile(archive);

    WriteFile(dir.file("src/gone.txt"), "will vanish");
    vault.OpenZip();
    vault.BaseDir = dir.file("src");
    vault.BeginUpdate();
    vault.AddFromBuffer("keep.txt", "replacement");
    vault.AddFiles("*.txt");
    // The file is found when AddFiles runs and is gone when EndUpdate comes to read it, so the
    // failure falls inside the commit and not in the adding.
    fs::remove(dir.file("src/gone.txt"));
    std::vector<int32_t> codes;
    vault.OnProcessFileFailure = [&](TZVBaseArchiver&, const std::string&, TZVProcessOperation,
                                     int32_t native, int32_t, const std::string&,
                                     TZVAction& action) {
        codes.push_back(native);
        action = TZVAction::aaAbort;
    };
    // The update aborted is not made, and EndUpdate says so with the failure.
    try {
        vault.EndUpdate();
        ADD_FAILURE() << "an aborted update was reported as made";
    } catch (const EZVException& error) {
        // The exception carries the same number that the handler was given, and its text must name
        // the file that could not be read.
        EXPECT_EQ(error.NativeError(), 33);
        EXPECT_NE(std::string(error.what()).find("src/gone.txt"), std::string::npos)
            << error.what();
    }
    // Exactly one call: after the abort the handler is not asked again.
    EXPECT_EQ(codes, std::vector<int32_t>{33});
    vault.CloseZip();
    // The update also replaced keep.txt, in memory and without error. Equal bytes show that this
    // good half of the update was dropped together with the failed one.
    EXPECT_EQ(ReadFile(archive), before);

    // Skipping the failed entry commits the rest.
    WriteFile(dir.file("src/gone.txt"), "will vanish");
    vault.OpenZip();
    vault.BaseDir = dir.file("src");
    vault.BeginUpdate();
    vault.AddFiles("*.txt");
    vault.AddFromBuffer("extra.txt", "extra");
    fs::remove(dir.file("src/gone.txt"));
    // The new handler takes the place of the aborting one. From here on, the same kind of failure
    // costs just its own entry.
    vault.OnProcessFileFailure = [&](TZVBaseArchiver&, const std::string&, TZVProcessOperation,
                                     int32_t native, int32_t, const std::string&,
                                     TZVAction& action) {
        codes.push_back(native);
        action = TZVAction::aaSkip;
    };
    vault.EndUpdate();
    vault.CloseZip();
    auto tree = ReadBack(archive, dir.file("out"), "");
    // Two entries are left, keep.txt and extra.txt; gone.txt was skipped. That keep.txt has its
    // first contents again confirms that nothing of the aborted replacement was kept.
    EXPECT_EQ(tree.size(), 2u);
    EXPECT_EQ(tree["extra.txt"], "extra");
    EXPECT_EQ(tree["keep.txt"], SampleData(5000, 1));
}

TEST(ZipWriting, Zip64AutoLeavesSmallEntriesPlain)
{
    vxtest::TempDir dir;
    TZVBaseArchiver base; // zmAuto: small entries get no Zip64 block
    base.FormatFlag = 1;
    base.FileName = dir.file("auto.zip");
    base.OpenZipMode(fmCreate);
    base.AddFromBuffer("a.txt", "abc");
    // Checked while the archive is still open, on the entry just added. Three bytes are far below
    // the 4 GiB at which the 32-bit size fields run out.
    EXPECT_FALSE(base.Entry(0).HasZip64);
    base.CloseZip();
    if (HaveInfoZip()) {
        EXPECT_TRUE(UnzipTests(dir.file("auto.zip"), ""));
    }
}

// Writes an encrypted set of volumes, checks their names and sizes, lets a new vault read it, and
// has Info-ZIP join and test it.
TEST(ZipWriting, SplitVolumesRoundTrip)
{
    vxtest::TempDir dir;
    std::string src = dir.file("src/");
    MakeTree(src);
    TZipVault vault;
    SplitIntoVolumesOf64K(vault, dir.file("set.zip"));
    vault.Password = "split";
    vault.OpenZipMode(fmCreate);
    vault.BaseDir = src;
    vault.AddFiles("*.*");
    vault.CloseZip();
    ASSERT_TRUE(fs::exists(dir.file("set.Z01")));
    // The last volume carries the archive's own name, while the ones before it are numbered from
    // Z01. The set is therefore opened by the name the caller gave.
    ASSERT_TRUE(fs::exists(dir.file("set.zip")));
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        // The source tree lies in the same folder; skipping what is not a regular file leaves just
        // the volumes to be measured.
        if (entry.is_regular_file()) {
            EXPECT_LE(entry.file_size(), 65536u) << entry.path();
        }
    }
    // The reader finds the set by itself: spanning mode and naming.
    TZipVault reader;
    reader.FileName = dir.file("set.zip");
    reader.Password = "split";
    reader.OpenZip();
    EXPECT_EQ(reader.SpanningMode(), TZVSpanningMode::smSplitting);
    reader.CloseZip();
    EXPECT_EQ(Digest(ReadBack(dir.file("set.zip"), dir.file("out"), "split")),
              Digest(ReadTree(src)));
    if (HaveInfoZip()) {
        // Info-ZIP looks for lower-case volume names on this system.
        fs::create_directories(dir.file("join"));
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            std::string name = entry.path().filename().string();
            // Only the volumes start with "set.". The copies go into the subfolder, which this
            // loop does not enter, so it never meets its own output.
            if (name.rfind("set.", 0) == 0) {
                // The cast to unsigned char is needed because tolower is undefined for negative
                // values, which a plain char may hold.
                for (char& c : name)
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                fs::copy_file(entry.path(), dir.file("join/" + name));
            }
        }
        // unzip does not read split sets, so zip first joins the volumes: "-s 0" switches
        // splitting off and "--out" writes the result to a new file.
        ASSERT_EQ(Shell("cd " + Quote(dir.file("join")) + " && zip -q -s 0 set.zip --out " +
                        Quote(dir.file("joined.zip"))),
                  0);
        EXPECT_TRUE(UnzipTests(dir.file("joined.zip"), "split"));
    }
}

// A new split archive is written by one commit. A second commit is refused
// (error 52) with the set as the first one wrote it, also after a first
// that added nothing: written again, the set's first volume, which the
// first commit gave the archive's name, would be overwritten by the last.
// A first commit that was cancelled wrote nothing, and the next one writes
// the set.
TEST(ZipWriting, ANewSplitArchiveIsWrittenByOneCommit)
{
    struct Row {
        const char* label;
        EntryList first; // the entries the first commit adds
        bool cancelled;  // the first commit is cancelled
    };
    // Noise hardly compresses, so the 170000 bytes need at least three volumes of 65536. With a
    // single volume there would be no first one for a second commit to overwrite.
    const EntryList entries{{"one.bin", Noise(100000, 1)}, {"two.bin", Noise(70000, 2)}};
    const Row rows[] = {
        {"a first commit that added nothing", {}, false},
        {"a first commit that added entries", entries, false},
        {"a first commit that was cancelled", entries, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // A folder for each row, since the listings below take in every file they find there.
        vxtest::TempDir dir;
        TZipVault vault;
        SplitIntoVolumesOf64K(vault, dir.file("set.zip"));
        vault.OpenZipMode(fmCreate);
        // Runs during the commit. With `cancelled` set, the first report of progress already asks
        // for the stop.
        vault.OnOverallProgress = [&](TZVBaseArchiver&, double, TZVProcessOperation,
                                      TZVProgressPhase, bool& cancel) { cancel = row.cancelled; };
        vault.BeginUpdate();
        for (const auto& [name, data] : row.first)
            vault.AddFromBuffer(name, data);
        // Not inside a try block, so a cancelled commit is expected to return normally here; an
        // exception would fail the test.
        vault.EndUpdate();
        // The handler has to go before the second commit, which would otherwise be cancelled just
        // like the first.
        vault.OnOverallProgress = nullptr;
        // A copy of every file in the folder after the first commit, to be compared once the
        // second has been refused.
        std::map<std::string, std::string> written;
        for (const auto& file : fs::directory_iterator(dir.path()))
            written[file.path().filename().string()] = ReadFile(file.path().string());
        // The block spans the whole second update, so the refusal may come from any of its calls.
        // Getting past EndUpdate is right just for the cancelled row.
        try {
            vault.BeginUpdate();
            for (const auto& [name, data] : entries)
                vault.AddFromBuffer(name, data);
            vault.EndUpdate();
            EXPECT_TRUE(row.cancelled) << "a second commit was made";
        } catch (const EZVException& error) {
            EXPECT_FALSE(row.cancelled) << error.what();
            EXPECT_EQ(error.NativeError(), 52);
        }
        vault.CloseZip();
        if (!row.cancelled) {
            std::map<std::string, std::string> now;
            for (const auto& file : fs::directory_iterator(dir.path()))
                now[file.path().filename().string()] = ReadFile(file.path().string());
            EXPECT_EQ(Digest(now), Digest(written));
        }
        // The set must still open and hold the right entries: those of the second commit after a
        // cancelled first, otherwise those of the first, which may be none.
        EXPECT_EQ(ListDigest(EntryListOf(dir.file("set.zip"))),
                  ListDigest(row.cancelled ? entries : row.first));
    }
}

// Switches one vault between memory and file. Turning memory mode off while open writes the
// archive to FileName and goes on from that file; turning it on while open drops the file's
// entries and starts empty.
TEST(ZipWriting, InMemoryArchives)
{
    vxtest::TempDir dir;
    TZipVault vault;
    vault.SetInMemory(true);
    vault.OpenZip();
    vault.AddFromBuffer("mem.txt", "kept in memory");
    EXPECT_FALSE(fs::exists(dir.file("mem.zip")));
    // The name has to be set before the switch, since the switch itself writes the file.
    vault.FileName = dir.file("mem.zip");
    vault.SetInMemory(false); // written to the file and opened from it
    EXPECT_TRUE(vault.Active());
    // An assertion that ends the test, as the steps below all build on this entry having reached
    // the file.
    ASSERT_EQ(vault.Count(), 1);
    vault.CloseZip();
    EXPECT_EQ(ReadBack(dir.file("mem.zip"), dir.file("out"), "")["mem.txt"], "kept in memory");

    vault.OpenZip();
    EXPECT_EQ(vault.Count(), 1);
    vault.SetInMemory(true); // a fresh, empty archive in memory
    EXPECT_TRUE(vault.Active());
    EXPECT_EQ(vault.Count(), 0);
    vault.CloseZip();
    TZipVault other;
    other.SetInMemory(true);
    other.FileName = dir.file("mem.zip");
    try {
        // Opening for reading needs an existing archive, and a fresh one in memory has nothing to
        // read, even though FileName names a real file.
        other.OpenZipMode(fmOpenRead);
        FAIL() << "an in-memory archive opened for reading";
    } catch (const EZVException& e) {
        EXPECT_EQ(e.NativeError(), 28);
    }
    vault.OpenZip();
    // The vault is still in memory mode here, and an archive in memory has no volume files to
    // split into. The error type differs from the EZVException that carries a number.
    EXPECT_THROW(vault.SetSpanningMode(TZVSpanningMode::smSplitting), EZVPlainError);
    vault.CloseZip();
}
