// Opening, checking, testing and extracting archives: Info-ZIP archives of
// every kind the game may meet, damaged and hostile archives, and the
// selection, overwrite and cancel rules.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <set>

#include "support/file_modes.h"
#include "test_support.h"
#include "zip/zip_vault.h"
#include "zip_fixtures.h"

using namespace zv;
using namespace ziptest;
namespace fs = std::filesystem;

namespace {

// The tests that build encrypted archives from the source tree hand this to zip through -P
// unquoted, so it must stay one shell word without special characters.
const char* kPassword = "hK7PuLe";

// An archiver with a failure handler that records every failure and goes on.
struct Recorder {
    // One failure appends to both vectors, so messages[i] and codes[i] belong to the same failure.
    std::vector<std::string> messages;
    std::vector<int32_t> codes;
    // The handler keeps this recorder's address. The recorder must therefore not be copied, moved
    // or destroyed while the vault may still report a failure.
    void Attach(TZVBaseArchiver& vault)
    {
        vault.OnProcessFileFailure = [this](TZVBaseArchiver&, const std::string&,
                                            TZVProcessOperation, int32_t native, int32_t,
                                            const std::string& message, TZVAction& action) {
            messages.push_back(message);
            codes.push_back(native);
            // Without this answer the run would end at the first failure, as
            // ProcessFailureDefaultAbortsWithoutDialog shows. Skipping lets a test see which of
            // the remaining entries still extract.
            action = TZVAction::aaSkip;
        };
    }
};

// Turns the outcome of an open into a number to compare. The native code comes from the exception,
// and -1 stands for an open that went through, which leaves the vault open. Exceptions of other
// types pass on to the test.
int32_t OpenError(TZipVault& vault)
{
    try {
        vault.OpenZip();
    } catch (const EZVException& e) {
        return e.NativeError();
    }
    return -1;
}

// Fills root, which must end in "/" because names are simply appended. The tree mixes larger
// files, an empty one, one without an extension and nested folders, so one archive covers these
// cases at once.
void MakeSourceTree(const std::string& root)
{
    WriteFile(root + "a.txt", SampleData(200000, 1));
    WriteFile(root + "b.bin", SampleData(150000, 2) + std::string(1, '\0'));
    std::string noise(120000, '\0');
    // A fixed seed gives the same bytes in each run. The unsigned arithmetic wraps at 2^32 and the
    // top byte is kept, since the low bits of such a generator repeat quickly. From 7 the first x
    // is 3429651764, whose top byte is 0xCC. Bytes like these hardly shrink when deflated, and
    // their start can be searched for in a stored archive.
    uint32_t x = 7;
    for (char& c : noise) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 24);
    }
    WriteFile(root + "noise.dat", noise);
    WriteFile(root + "empty.txt", "");
    WriteFile(root + "noext", "no extension here\n");
    WriteFile(root + "sub/deep/c.txt", SampleData(5000, 3));
    WriteFile(root + "sub/d.dat", SampleData(70000, 4));
}

// Extracts everything and answers what then lies below dest, so dest should be new or empty. A
// failure to open throws to the caller, while a failing entry is skipped and recorded. A caller
// that passes no recorder gets the same skipping, but the failures are dropped with the local one.
std::map<std::string, std::string> ExtractWithVault(const std::string& archive,
                                                    const std::string& dest,
                                                    const std::string& password,
                                                    Recorder* recorder = nullptr)
{
    TZipVault vault;
    vault.FileName = archive;
    vault.Password = password;
    Recorder local;
    (recorder ? *recorder : local).Attach(vault);
    vault.OpenZip();
    vault.BaseDir = dest;
    vault.ExtractMatching("*.*");
    vault.CloseZip();
    return ReadTree(dest);
}

class InfoZipArchives : public ::testing::Test {
protected:
    // A skip here keeps the test body from running, so the tests of this fixture may use zip and
    // unzip without asking again.
    void SetUp() override
    {
        if (!HaveInfoZip())
            GTEST_SKIP() << "zip and unzip are not installed";
        src = dir.path() + "src/";
        MakeSourceTree(src);
    }
    // Zips the source tree from inside it, so that entry names are relative to src. The archive is
    // written beside src, not in it, or zip would meet its own output. The options go in unquoted
    // because one string may hold several words, as "-s 64k -P ..." does. A failing zip is noted
    // and the path returned all the same.
    std::string Zip(const std::string& options, const std::string& name)
    {
        std::string archive = dir.path() + name;
        EXPECT_EQ(
            Shell("cd " + Quote(src) + " && zip -q -r " + options + " " + Quote(archive) + " ."),
            0);
        return archive;
    }
    vxtest::TempDir dir;
    std::string src;
};

} // namespace

// Each archive is extracted by the library and compared with the source tree, then, where unzip
// can read it, with what unzip makes of it. The archives are built inside the loop by their make
// functions, so a failure while building one is traced to its label.
TEST_F(InfoZipArchives, ExtractByteIdenticalToUnzip)
{
    struct Case {
        const char* label;
        std::function<std::string()> make;
        // 0: unzip must succeed; 1: unzip may warn (exit status 1); -1: not
        // compared (Info-ZIP's unzip cannot read a comment holding the end
        // signature, nor a split set directly).
        int unzipStatus;
    };
    std::string p = std::string("-P ") + kPassword;
    const Case cases[] = {
        {"stored", [&] { return Zip("-0 " + p, "stored.zip"); }, 0},
        {"deflated", [&] { return Zip(p, "deflated.zip"); }, 0},
        {"plain", [&] { return Zip("", "plain.zip"); }, 0},
        {"streamed",
         [&] {
             // Behind a pipe zip cannot go back to fill in a local header once an entry is
             // written, so sizes and CRC follow the data. The cat keeps zip's output a pipe
             // instead of a plain file.
             std::string archive = dir.path() + "streamed.zip";
             EXPECT_EQ(Shell("cd " + Quote(src) + " && zip -q -r " + p + " - . | cat > " +
                             Quote(archive)),
                       0);
             return archive;
         },
         0},
        {"comment",
         [&] {
             // The doubled backslashes leave \005\006 for the shell's printf to turn into bytes. A
             // search from the file's end then meets the signature inside the comment before it
             // meets the real end record, and has to go on past it.
             std::string archive = Zip(p, "comment.zip");
             EXPECT_EQ(Shell("printf 'a comment PK\\005\\006 with the end signature' | zip -q -z " +
                             Quote(archive)),
                       0);
             return archive;
         },
         -1},
        {"stub",
         [&] {
             // The recorded offsets still count from the archive's own start, so they are 200 too
             // small here. unzip copes with that but warns, hence the allowed status of 1.
             std::string archive = Zip(p, "inner.zip");
             std::string stubbed = dir.path() + "stub.zip";
             WriteFile(stubbed, std::string(200, 'S') + ReadFile(archive));
             return stubbed;
         },
         1},
        {"stub-adjusted",
         [&] {
             // Here zip -A rewrites the offsets to count the 3000 bytes in front. They must then
             // be used as they stand, and unzip has nothing to warn of.
             std::string archive = Zip(p, "inner2.zip");
             std::string stubbed = dir.path() + "stub2.zip";
             WriteFile(stubbed, std::string(3000, 'S') + ReadFile(archive));
             EXPECT_EQ(Shell("zip -q -A " + Quote(stubbed)), 0);
             return stubbed;
         },
         0},
        {"split", [&] { return Zip("-s 64k " + p, "split.zip"); }, -1},
    };
    auto expected = ReadTree(src);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::string archive = c.make();
        std::string ours = dir.path() + "ours-" + c.label + "/";
        Recorder recorder;
        std::map<std::string, std::string> tree;
        // An exception becomes a failure of this case alone. The tree stays empty, the comparisons
        // below fail too, and the loop goes on to the next archive.
        try {
            tree = ExtractWithVault(archive, ours, kPassword, &recorder);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        // The text after << is evaluated just when the expectation fails, so front() is not called
        // on an empty vector.
        EXPECT_TRUE(recorder.messages.empty()) << recorder.messages.front();
        EXPECT_EQ(Digest(tree), Digest(expected));
        if (c.unzipStatus >= 0) {
            std::string theirs = dir.path() + "unzip-" + c.label + "/";
            int status = Shell("unzip -q -P " + std::string(kPassword) + " " + Quote(archive) +
                               " -d " + Quote(theirs));
            // The status is an upper bound: a case that allows a warning also passes when unzip
            // gives none.
            EXPECT_LE(status, c.unzipStatus);
            EXPECT_EQ(Digest(tree), Digest(ReadTree(theirs)));
        }
    }
}

// The sender of a streamed entry does not know the CRC when it writes the encryption header, so
// the header's check byte comes from the entry's time. A reader comparing it with the CRC would
// refuse the right password nearly every time.
TEST_F(InfoZipArchives, StreamedEntriesUseTheTimeCheckByte)
{
    std::string archive = dir.path() + "streamed.zip";
    ASSERT_EQ(Shell("cd " + Quote(src) + " && zip -q -P x - a.txt | cat > " + Quote(archive)), 0);
    TZipVault vault;
    vault.FileName = archive;
    vault.Password = "x";
    vault.OpenZip();
    ASSERT_EQ(vault.Count(), 1);
    // Bit 3 of the flags says that sizes and CRC follow the data. Checking it makes sure that zip
    // really streamed the entry, without which the rest would prove nothing about the time check
    // byte.
    EXPECT_TRUE(vault.Entry(0).Header.Flags & 8);
    EXPECT_TRUE(vault.Entry(0).IsEncrypted());
    TZVMemoryStream out;
    vault.ExtractEntryToStream(0, out);
    EXPECT_EQ(std::string(out.Bytes().begin(), out.Bytes().end()), ReadFile(src + "a.txt"));
}

TEST_F(InfoZipArchives, SplitSetIsDetectedWhateverTheCase)
{
    std::string archive = Zip("-s 64k", "set.zip");
    // Two numbered parts beside set.zip make sure the set has at least three files, so that
    // reading has to pass from one numbered part to the next.
    ASSERT_TRUE(fs::exists(dir.path() + "set.z01"));
    ASSERT_TRUE(fs::exists(dir.path() + "set.z02"));
    TZipVault vault;
    vault.FileName = archive;
    vault.OpenZip();
    EXPECT_EQ(vault.SpanningMode(), TZVSpanningMode::smSplitting);
    EXPECT_FALSE(vault.SpanningOptions.AdvancedNaming); // switched to find x.Z01
    vault.BaseDir = dir.path() + "out/";
    vault.TestMatching("*.*");
    EXPECT_EQ(vault.FailedFiles(), 0);
    // No failures alone would also hold for a run that stopped early. Equal counts show that the
    // run got through all the entries it set out to test.
    EXPECT_EQ(vault.FilesDone(), vault.FilesInRun());
}

// Follows one vault through a whole session: open, check, extract everything, then fetch a single
// lost file again by name. The archive's bytes are compared at the end because none of these steps
// may write to it.
TEST_F(InfoZipArchives, GameSequenceLeavesTheArchiveUntouched)
{
    std::string archive = Zip(std::string("-P ") + kPassword, "data.zip");
    std::string before = ReadFile(archive);
    std::string appDir = dir.path() + "app/";
    fs::create_directories(appDir);
    TZipVault vault;
    vault.Name = "ZipVault1";
    vault.Password = kPassword;
    vault.FileName = archive;
    vault.OpenZip();
    vault.BaseDir = appDir;
    ASSERT_TRUE(vault.CheckArchiveFile());
    vault.ExtractMatching("*.*");
    fs::remove(appDir + "noext");
    // A mask without wildcards matches in any case, so "NOEXT" brings back the "noext" just
    // removed. The tree comparison below would miss that file otherwise.
    vault.ExtractMatching("NOEXT");
    vault.CloseZip();
    EXPECT_EQ(Digest(ReadTree(appDir)), Digest(ReadTree(src)));
    EXPECT_EQ(ReadFile(archive), before);
}

TEST_F(InfoZipArchives, DamagedCopiesGiveTheComponentsErrors)
{
    // Stored entries keep their data as it is, so the start of noise.dat can be found by its first
    // 64 bytes and the damage put at a known place within that entry.
    std::string archive = Zip("-0", "stored.zip");
    std::string bytes = ReadFile(archive);
    std::string payload = ReadFile(src + "noise.dat");
    size_t at = bytes.find(payload.substr(0, 64));
    ASSERT_NE(at, std::string::npos);

    // A flipped data byte: that entry fails its check, the others extract.
    std::string flipped = bytes;
    // Offset 5000 lies well inside the 120000 bytes of noise.dat. One flipped bit changes no
    // length and no header, so the CRC is what gives the entry away.
    flipped[at + 5000] ^= 0x40;
    WriteFile(dir.path() + "flipped.zip", flipped);
    Recorder recorder;
    auto tree = ExtractWithVault(dir.path() + "flipped.zip", dir.path() + "f/", "", &recorder);
    // This must be an ASSERT, since messages[0] is read next and would not exist had nothing been
    // recorded.
    ASSERT_EQ(recorder.codes, std::vector<int32_t>{8});
    EXPECT_EQ(recorder.messages[0],
              "Invalid size or check sum of file or unsupported compression format - Native "
              "error: 00008");
    EXPECT_EQ(tree.count("noise.dat"), 0u);
    EXPECT_EQ(tree.size(), ReadTree(src).size() - 1);
    TZipVault check;
    check.FileName = dir.path() + "flipped.zip";
    Recorder quiet;
    quiet.Attach(check);
    // The vault was given a name but not opened, so the check has to open the archive itself. It
    // must find the bad entry and leave the vault closed again.
    EXPECT_FALSE(check.CheckArchiveFile());
    EXPECT_FALSE(check.Active());

    // A cut central directory: no end record; rebuilt from the local headers
    // by default, refused with Repair off.
    size_t directory = bytes.rfind(std::string("PK\x01\x02", 4));
    // The last central header is kept for 30 of its 46 fixed bytes, and the end record behind it
    // is gone. The entries' local headers and data are untouched, which is why a rebuild can give
    // back the whole tree.
    WriteFile(dir.path() + "cut.zip", bytes.substr(0, directory + 30));
    EXPECT_EQ(Digest(ExtractWithVault(dir.path() + "cut.zip", dir.path() + "c/", "")),
              Digest(ReadTree(src)));
    TZipVault strict;
    strict.FileName = dir.path() + "cut.zip";
    strict.Repair = false;
    EXPECT_EQ(OpenError(strict), 48);

    // A truncated file: the entries before the cut extract, the cut one fails.
    WriteFile(dir.path() + "short.zip", bytes.substr(0, at + 1000));
    Recorder truncated;
    auto partial = ExtractWithVault(dir.path() + "short.zip", dir.path() + "s/", "", &truncated);
    // The cut leaves 1000 of the 120000 stored bytes of noise.dat. One code means that one entry
    // was reported and that nothing of it may stay on the disk.
    EXPECT_EQ(truncated.codes, std::vector<int32_t>{8});
    EXPECT_EQ(partial.count("noise.dat"), 0u);
    // Which files come before noise.dat depends on the order in which zip met them. The loop
    // therefore checks what was extracted against the source and expects no fixed list.
    for (const auto& [name, data] : partial)
        EXPECT_EQ(data, ReadFile(src + name)) << name;
}

// A wrong password that every entry's one-byte check refuses. The format
// lets about one wrong password in 256 pass an entry's check (the entry then
// fails its CRC instead), and the archiver draws its headers at random, so a
// fixed wrong password would make the test fail now and then.
std::string PasswordRefusedByEveryEntry(TZipVault& vault)
{
    // Each try tests the whole archive and asks whether as many entries were skipped as there are.
    // With two entries a wrong password passes both checks with a chance of (255/256)^2, about
    // 99.2 percent, so the first try mostly does. The entries must all be encrypted, and the vault
    // keeps the last password tried.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        vault.Password = "wrong" + std::to_string(attempt);
        vault.TestMatching("*.*");
        if (vault.SkippedFiles().size() == static_cast<size_t>(vault.Count()))
            return vault.Password;
    }
    ADD_FAILURE() << "no wrong password was refused by every entry";
    return {};
}

// Goes through three sources of a password in one open vault: none, a handler, and the default
// dialogs. An entry refused for its password counts as skipped and not as failed, and leaves no
// file behind.
TEST(ZipReading, WrongPasswordWithoutPromptSkipsAndReports)
{
    vxtest::TempDir dir;
    if (!HaveInfoZip())
        GTEST_SKIP();
    WriteFile(dir.file("in/one.txt"), SampleData(3000, 9));
    WriteFile(dir.file("in/two.txt"), SampleData(3000, 10));
    ASSERT_EQ(Shell("cd " + Quote(dir.file("in")) + " && zip -q -P right " +
                    Quote(dir.file("e.zip")) + " one.txt two.txt"),
              0);
    TZipVault vault;
    vault.FileName = dir.file("e.zip");
    vault.OpenZip();
    const std::string wrong = PasswordRefusedByEveryEntry(vault);
    vault.Password = wrong;
    vault.BaseDir = dir.file("out");
    vault.ExtractMatching("*.*");
    EXPECT_EQ(vault.SkippedFiles(), (std::vector<std::string>{"one.txt", "two.txt"}));
    EXPECT_EQ(vault.FailedFiles(), 0);
    EXPECT_TRUE(ReadTree(dir.file("out")).empty());

    // A handler that supplies the right password is asked once; the new
    // password serves the following entries too.
    int asked = 0;
    vault.OnPassword = [&](TZVBaseArchiver&, const std::string& name, std::string& password,
                           bool&) {
        ++asked;
        EXPECT_EQ(name, "one.txt");
        password = "right";
    };
    vault.ExtractMatching("*.*");
    // Two entries need the password but the handler is called once, so its answer has to be kept
    // after the first entry.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(vault.SkippedFiles().empty());
    EXPECT_EQ(ReadFile(dir.file("out/two.txt")), ReadFile(dir.file("in/two.txt")));
    // The default dialogs answer "cancelled" when none are installed.
    vault.OnPassword = nullptr;
    // The handler's answer was right, so the wrong password is set again. Otherwise this run could
    // succeed without asking for one.
    vault.Password = wrong;
    vault.TestMatching("*.*");
    EXPECT_EQ(vault.SkippedFiles().size(), 2u);
}

// Five of the seven names lead out of the base folder: by "..", by ".." behind a folder, by an
// absolute path, by a leading "//" and by a backslash. These are refused one by one while the
// other two entries extract.
TEST(ZipReading, NamesLeavingTheBaseFolderAreRefused)
{
    vxtest::TempDir dir;
    std::string outside = dir.file("outside.txt");
    std::string archive = BuildArchive({
        StoredEntry("../evil.txt", "x"), StoredEntry("deep/../../evil2.txt", "x"),
        StoredEntry(outside, "absolute"), StoredEntry("//server/share/evil.txt", "x"),
        StoredEntry("..\\evil3.txt", "x"), StoredEntry("fine/ok.txt", "fine"),
        StoredEntry("C:/windows/inside.txt", "no drive here"), // a folder named "C:"
    });
    WriteFile(dir.file("slip.zip"), archive);
    // The base lies two folders deep so that a name climbing out by one level, such as
    // "../evil.txt", would land in base/. That is still inside the temporary folder, where
    // ReadTree below would count it.
    fs::create_directories(dir.file("base/inner"));
    TZipVault vault;
    vault.FileName = dir.file("slip.zip");
    Recorder recorder;
    recorder.Attach(vault);
    vault.OpenZip();
    vault.BaseDir = dir.file("base/inner");
    vault.ExtractMatching("*.*");
    EXPECT_EQ(recorder.codes, std::vector<int32_t>(5, kErrUnsafeEntryName));
    EXPECT_NE(recorder.messages[0].find("Unsafe file name \"../evil.txt\""), std::string::npos);
    auto everything = ReadTree(dir.path());
    EXPECT_EQ(everything.size(), 3u); // the archive and the two sound entries
    EXPECT_EQ(everything.count("base/inner/fine/ok.txt"), 1u);
    EXPECT_EQ(everything["base/inner/C:/windows/inside.txt"], "no drive here");
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_FALSE(fs::exists("/server"));
}

TEST(ZipReading, InflateStopsAtTheDeclaredSize)
{
    vxtest::TempDir dir;
    std::string zeros(20 << 20, '\0');
    HandEntry bomb = DeflatedEntry("bomb.bin", zeros);
    // The entry really inflates to 20971520 bytes but claims 1000, and its CRC is that of the
    // first 1000 zeros. A reader that stopped at 1000 and compared the CRC alone would accept it,
    // so it must also notice that the data goes on.
    bomb.declaredSize = 1000;
    bomb.crc = Crc(std::string(1000, '\0'));
    WriteFile(dir.file("bomb.zip"), BuildArchive({bomb}));
    TZipVault vault;
    vault.FileName = dir.file("bomb.zip");
    Recorder recorder;
    recorder.Attach(vault);
    vault.OpenZip();
    vault.BaseDir = dir.file("out");
    vault.ExtractMatching("*.*");
    EXPECT_EQ(recorder.codes, std::vector<int32_t>{8});
    EXPECT_FALSE(fs::exists(dir.file("out/bomb.bin")));
    vault.ExtractCorruptedFiles = true;
    vault.ExtractMatching("*.*");
    // With damaged files kept, the second run reports nothing new, so the count stays at the one
    // failure of the first run. The file now exists but may not grow past the declared size.
    EXPECT_EQ(recorder.codes.size(), 1u);
    ASSERT_TRUE(fs::exists(dir.file("out/bomb.bin")));
    EXPECT_LE(fs::file_size(dir.file("out/bomb.bin")), 1000u);
}

// One vault is pointed at a missing file, a folder, a text file and a broken Zip64 archive in
// turn. Its settings carry over from step to step, Repair among them.
TEST(ZipReading, OpeningMissingOrForeignFiles)
{
    vxtest::TempDir dir;
    TZipVault vault;
    vault.FileName = dir.file("data.zip");
    EXPECT_FALSE(vault.CheckArchiveFile());
    EXPECT_FALSE(fs::exists(dir.file("data.zip")));
    vault.FileName = dir.path();
    EXPECT_EQ(OpenError(vault), 9);

    WriteFile(dir.file("text.zip"), std::string(5000, 'q'));
    vault.FileName = dir.file("text.zip");
    // By default a file without an end record is searched for local headers, and 5000 times "q"
    // holds none. With Repair off that search is not made, hence the other code below.
    EXPECT_EQ(OpenError(vault), 35);
    vault.Repair = false;
    EXPECT_EQ(OpenError(vault), 48);
    EXPECT_FALSE(vault.Active());
    EXPECT_FALSE(vault.CheckArchiveFile());

    // A Zip64 locator whose end record is not where it points.
    std::string good = BuildArchive({StoredEntry("a.txt", "abc")});
    std::string locator("PK\x06\x07", 4);
    // After the signature come the disk number (4 bytes), the end record's offset (8) and the
    // number of disks (4), 20 bytes in all. Offset 0 leads to the first local header instead of a
    // Zip64 end record. The lengths are given because a plain literal would end at its first zero
    // byte.
    locator += std::string(4, '\0') + std::string(8, '\0') + std::string("\x01\0\0\0", 4);
    // The plain end record is 22 bytes long when there is no comment, and the locator has to stand
    // directly in front of it to be found.
    size_t end = good.size() - 22;
    WriteFile(dir.file("z64.zip"), good.substr(0, end) + locator + good.substr(end));
    vault.FileName = dir.file("z64.zip");
    vault.Repair = false;
    EXPECT_EQ(OpenError(vault), 40);
}

TEST(ZipReading, CheckArchiveFileStates)
{
    vxtest::TempDir dir;
    WriteFile(dir.file("ok.zip"), BuildArchive({StoredEntry("a.txt", "abc")}));
    TZipVault vault;
    vault.FileName = dir.file("ok.zip");
    EXPECT_TRUE(vault.CheckArchiveFile());
    // The check opened the closed vault for its own use and has to put it back as it was.
    EXPECT_FALSE(vault.Active());
    vault.OpenZip();
    fs::remove(dir.file("ok.zip")); // nothing is read once open
    EXPECT_TRUE(vault.CheckArchiveFile());
    vault.CloseZip();
    // Closed again, the vault can no longer answer from what it holds and has to go to the file,
    // which is gone.
    EXPECT_FALSE(vault.CheckArchiveFile());
}

TEST(ZipReading, StubInFrontShiftsOffsets)
{
    vxtest::TempDir dir;
    std::string archive =
        BuildArchive({DeflatedEntry("x/a.txt", SampleData(5000, 5)), StoredEntry("b.txt", "bee")});
    // The recorded offsets know nothing of these 200 bytes. The first entry, recorded at 0,
    // therefore has to be reported at 200 and the others moved by as much.
    WriteFile(dir.file("s.zip"), std::string(200, '\x90') + archive);
    TZipVault vault;
    vault.FileName = dir.file("s.zip");
    vault.OpenZip();
    EXPECT_EQ(vault.StubOffset(), 200);
    EXPECT_EQ(vault.Entry(0).LocalHeaderOffset(), 200u);
    vault.BaseDir = dir.file("out");
    vault.ExtractMatching("*.*");
    EXPECT_EQ(ReadFile(dir.file("out/x/a.txt")), SampleData(5000, 5));
    EXPECT_EQ(ReadFile(dir.file("out/b.txt")), "bee");
}

// Bytes put in front of a finished archive (a self-extractor's stub) are
// found whatever its first entry holds: a folder (the first entry of every
// recursive archive of a folder), an empty file or an entry written as a
// stream, whose local header holds no sizes. Every entry is extracted whole,
// by the library and by vx-unzip, and an entry added behind the stub leaves
// an archive every reader reads with all its entries.
TEST(ZipReading, BytesInFrontAreFoundWhateverTheFirstEntryHolds)
{
    struct Row {
        const char* label;
        HandEntry first;
        // Files alone are listed, since the result is compared with what ReadTree finds. The row
        // with a folder therefore has none.
        std::map<std::string, std::string> extracted; // the files the first entry gives
    };
    const Row rows[] = {
        {"a folder", FolderEntry("d/"), {}},
        {"an empty file", StoredEntry("e.txt", ""), {{"e.txt", ""}}},
        {"a streamed entry",
         Streamed(DeflatedEntry("s.txt", SampleData(3000, 11))),
         {{"s.txt", SampleData(3000, 11)}}},
        {"a stored streamed entry",
         Streamed(StoredEntry("s.txt", "streamed")),
         {{"s.txt", "streamed"}}},
        {"a file with data", StoredEntry("f.txt", "first"), {{"f.txt", "first"}}},
    };
    // Shorter than the offset of the first entry that holds data, so that
    // offset alone cannot tell that the stub is there.
    const std::string stub = "STUBSTUBSTUB";
    // With a folder first, its local header takes 30 bytes and its name "d/" 2 more, so the next
    // entry begins at 32 or later, well past the 12 bytes of the stub.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        vxtest::TempDir dir;
        const std::string path = dir.file("s.zip"), original = dir.file("original.zip");
        WriteFile(original,
                  stub + BuildArchive({row.first, DeflatedEntry("d/a.txt", SampleData(5000, 5)),
                                       StoredEntry("b.txt", "bee")}));
        // The add further down changes path. The untouched original stays for the two extractions
        // that must cope with offsets not counting the stub.
        fs::copy_file(original, path);
        std::map<std::string, std::string> expected = row.extracted;
        expected["d/a.txt"] = SampleData(5000, 5);
        expected["b.txt"] = "bee";
        {
            TZipVault vault;
            vault.FileName = path;
            vault.OpenZip();
            EXPECT_EQ(vault.StubOffset(), 12);
            EXPECT_EQ(vault.Warnings(),
                      std::vector<std::string>{"12 bytes lie before the first entry \"" +
                                               row.first.name +
                                               "\"; the entries' offsets were moved by as many"});
            vault.AddFromBuffer("added.txt", "added");
            vault.CloseZip();
        }
        Recorder recorder;
        EXPECT_EQ(Digest(ExtractWithVault(original, dir.file("ours"), "", &recorder)),
                  Digest(expected));
        const VxUnzipRun run = RunVxUnzip(original, dir.file("tool"));
        EXPECT_EQ(run.status, 0) << ::testing::PrintToString(run.errors);
        EXPECT_EQ(Digest(ReadTree(dir.file("tool"))), Digest(expected));
        // Behind the add the stub is still in front, and the offsets count it.
        expected["added.txt"] = "added";
        EXPECT_EQ(Digest(ExtractWithVault(path, dir.file("added"), "", &recorder)),
                  Digest(expected));
        EXPECT_EQ(recorder.messages, std::vector<std::string>{});
        EXPECT_EQ(ReadFile(path).substr(0, stub.size()), stub);
        TZipVault reread;
        reread.FileName = path;
        reread.OpenZip();
        // The first entry, d/a.txt, b.txt and added.txt make four. No warning is left at this open
        // because the add wrote offsets that count the stub.
        EXPECT_EQ(reread.Count(), 4);
        EXPECT_EQ(reread.Warnings(), std::vector<std::string>{});
        if (HaveInfoZip()) {
            EXPECT_EQ(Shell("unzip -tq " + Quote(path)), 0) << Output("unzip -t " + Quote(path));
        }
    }
}

// Bytes put in front of a finished archive whose first local header is
// damaged (a field that says otherwise than the central header) are found
// all the same where the directory lies as far behind its recorded offset:
// a local header there under the first entry's name is its. Every entry
// reads whole, and the damaged header is reported when the entry is read.
// An archive whose offsets count the bytes in front is not moved, nor one
// whose directory lies behind its offset for bytes put before it, even
// where the next entry's local header lies as far behind the first.
TEST(ZipReading, BytesInFrontAreFoundWhenTheFirstLocalHeaderIsDamaged)
{
    // The three layouts look alike to a reader that sees just a directory lying behind its
    // recorded offset or a first header that does not fit. In the first alone must the entries be
    // moved.
    enum class Layout { BytesInFront, OffsetsCountingThem, BytesBeforeTheDirectory };
    struct Row {
        const char* label;
        // In a local header the time is at byte 10, the CRC at 14 and the compressed size at 18.
        // The signature and the name stay whole, so the header can still be recognised.
        size_t damaged; // the byte of the first local header changed
        Layout layout;
    };
    const Row rows[] = {
        {"its time damaged", 10, Layout::BytesInFront},
        {"its CRC damaged", 14, Layout::BytesInFront},
        {"its compressed size damaged", 18, Layout::BytesInFront},
        {"the offsets counting the bytes in front", 14, Layout::OffsetsCountingThem},
        {"as many bytes before the directory as the first entry takes", 14,
         Layout::BytesBeforeTheDirectory},
    };
    const EntryList entries{
        {"f.txt", SampleData(700, 3)}, {"d/a.txt", SampleData(5000, 5)}, {"b.txt", "bee"}};
    std::vector<HandEntry> hand;
    for (const auto& [name, data] : entries)
        hand.push_back(DeflatedEntry(name, data));
    const std::string sound = BuildArchive(hand);
    // The end record takes the last 22 bytes and holds the directory's offset at byte 16. A
    // central header has 46 fixed bytes, with the name's length at 28 and the local header's
    // offset at 42. The second header thus begins 51 bytes after the first, for the 5 letters of
    // "f.txt". This relies on headers without extra fields or comments.
    const size_t end = sound.size() - 22;
    const size_t directory = LittleEndianAt(sound, end + 16, 4);
    // The first entry's bytes: the second's local header offset.
    const size_t firstLength =
        LittleEndianAt(sound, directory + 46 + LittleEndianAt(sound, directory + 28, 2) + 42, 4);
    const std::string stub = "STUBSTUBSTUB";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        std::string archive = sound;
        size_t shift = 0;
        std::vector<std::string> opened;
        switch (row.layout) {
        case Layout::BytesInFront:
            archive = stub + archive;
            shift = stub.size();
            opened = {"12 bytes lie before the first entry \"f.txt\"; the entries' offsets were "
                      "moved by as many"};
            break;
        case Layout::OffsetsCountingThem: {
            // Adds 12 to the local offset in each central header and to the directory offset in
            // the end record. This has to come before the stub is put in front, since the
            // positions are those of the archive without it. Nothing is then out of place, so no
            // warning is expected at the open.
            size_t central = directory;
            for (size_t i = 0; i < entries.size(); ++i) {
                archive.replace(
                    central + 42, 4,
                    LittleEndian(LittleEndianAt(archive, central + 42, 4) + stub.size(), 4));
                central += 46 + LittleEndianAt(archive, central + 28, 2);
            }
            archive.replace(end + 16, 4, LittleEndian(directory + stub.size(), 4));
            archive = stub + archive;
            shift = stub.size();
            break;
        }
        case Layout::BytesBeforeTheDirectory:
            // The filler is exactly as long as the first entry. The directory then lies
            // firstLength behind its recorded offset, and the same distance from offset 0 leads to
            // a local header too, but that of "d/a.txt". The other name is what shows that the
            // entries did not move, so shift stays 0.
            archive.insert(directory, std::string(firstLength, 'J'));
            opened = {"the end record puts the central directory at offset " +
                      std::to_string(directory) + ", it lies at " +
                      std::to_string(directory + firstLength) + "; it was read where it lies"};
            break;
        }
        // XOR with a value other than 0 changes the byte whatever it held. The shift leads past
        // the stub to the first local header.
        archive[shift + row.damaged] = static_cast<char>(archive[shift + row.damaged] ^ 0x5A);
        TZVMemoryStream stream(std::vector<uint8_t>(archive.begin(), archive.end()));
        TZipVault vault;
        vault.OpenZipStream(stream);
        EXPECT_EQ(vault.Entry(0).LocalHeaderOffset(), shift);
        // Compared before an entry is read, because reading the damaged one adds a warning of its
        // own, which is looked for below.
        EXPECT_EQ(vault.Warnings(), opened);
        EXPECT_EQ(ListDigest(EntriesIn(vault)), ListDigest(entries));
        // One copy is kept so that begin() and end() belong to the same vector. rfind with
        // position 0 tests whether a warning starts with the entry's name.
        const std::vector<std::string> warnings = vault.Warnings();
        EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& w) {
            return w.rfind("\"f.txt\": ", 0) == 0;
        })) << ::testing::PrintToString(warnings);
        vault.CloseZip();
    }
}

// A mask with wildcards follows the DOS rules ("*.*" takes every name, a
// trailing dot names without an extension, a name's trailing dot is no part
// of it); a name without wildcards matches that name only (in any case, as
// entry names compare), in the file-name part or the whole name.
TEST(ZipReading, MaskSelection)
{
    vxtest::TempDir dir;
    HandEntry folder = StoredEntry("dir/", "");
    folder.externalAttributes = 0x10;
    HandEntry hidden = StoredEntry("hidden.txt", "h");
    // 0x02 marks a hidden file and 0x20 the archive bit. The last row allows 0x01 and 0x20, so it
    // leaves out this entry as well as the folder with its 0x10.
    hidden.externalAttributes = 0x22;
    WriteFile(dir.file("m.zip"),
              BuildArchive({StoredEntry("a.txt", "a"), StoredEntry("noext", "n"), folder,
                            StoredEntry("dir/b.TXT", "b"), StoredEntry("dir/sub/c.dat", "c"),
                            hidden, StoredEntry("a.txt.", "dot")}));
    TZipVault vault;
    vault.FileName = dir.file("m.zip");
    vault.OpenZip();
    // Names are gathered in a set, so the rows state which entries are selected and not in which
    // order. Both calls need the same item, which carries the search from one match to the next.
    auto select = [&](const std::string& mask, int32_t attr) {
        std::set<std::string> names;
        TZVArchiveItem item;
        for (bool f = vault.FindFirstEntry(item, mask, attr); f; f = vault.FindNextEntry(item))
            names.insert(vault.Entry(item.Index).Name);
        return names;
    };
    using Names = std::set<std::string>;
    const int32_t all = kDefaultSearchAttr;
    const struct {
        const char* mask;
        int32_t attributes;
        Names selected;
    } rows[] = {
        {"*.*",
         all,
         {"a.txt", "noext", "dir/", "dir/b.TXT", "dir/sub/c.dat", "hidden.txt", "a.txt."}},
        {"*.", all, {"noext", "dir/", "a.txt."}},
        {"*.txt", all, {"a.txt", "dir/b.TXT", "hidden.txt", "a.txt."}},
        {"C.DAT", all, {"dir/sub/c.dat"}},
        {"A.TXT", all, {"a.txt"}},
        {"NOEXT.", all, {}},
        {"dir\\*.txt", all, {"dir/b.TXT"}},
        {"*.*", 0x01 | 0x20, {"a.txt", "noext", "dir/b.TXT", "dir/sub/c.dat", "a.txt."}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(select(row.mask, row.attributes), row.selected) << row.mask;
    vault.Options.Recurse = false;
    EXPECT_EQ(select("*.*", all), (Names{"a.txt", "noext", "dir/", "hidden.txt", "a.txt."}));
    EXPECT_EQ(select("dir/*.*", all), (Names{"dir/b.TXT"}));

    vault.Options.Recurse = true;
    vault.BaseDir = dir.file("out");
    vault.ExtractMatching("*.*");
    EXPECT_TRUE(fs::is_directory(dir.file("out/dir/sub")));
    // Seven entries less the folder make six files. "a.txt" and "a.txt." therefore have to end up
    // as two separate files.
    EXPECT_EQ(ReadTree(dir.file("out")).size(), 6u);
    // Without folders the entry dir/sub/c.dat is written straight into the base folder under its
    // last name part.
    vault.Options.CreateDirs = false;
    vault.BaseDir = dir.file("flat");
    fs::create_directories(dir.file("flat"));
    vault.ExtractMatching("*.dat");
    EXPECT_EQ(ReadFile(dir.file("flat/c.dat")), "c");
}

// The "*.*" rule has to hold behind a folder part too: dir/noext is taken although it has no dot.
// The entry "top" shows that the folder part still limits the choice.
TEST(ZipReading, StarDotStarWithinAMaskAlsoTakesNamesWithoutADot)
{
    vxtest::TempDir dir;
    WriteFile(dir.file("d.zip"),
              BuildArchive({StoredEntry("dir/noext", "n"), StoredEntry("dir/a.txt", "a"),
                            StoredEntry("top", "t")}));
    TZipVault vault;
    vault.FileName = dir.file("d.zip");
    vault.OpenZip();
    std::set<std::string> names;
    TZVArchiveItem item;
    for (bool f = vault.FindFirstEntry(item, "dir/*.*", kDefaultSearchAttr); f;
         f = vault.FindNextEntry(item))
        names.insert(vault.Entry(item.Index).Name);
    EXPECT_EQ(names, (std::set<std::string>{"dir/a.txt", "dir/noext"}));
}

TEST(ZipReading, EmptyEntryTimeStampAndOverwriteModes)
{
    vxtest::TempDir dir;
    WriteFile(dir.file("t.zip"), BuildArchive({StoredEntry("empty.txt", ""),
                                               StoredEntry("keep.txt", "from archive")}));
    TZipVault vault;
    vault.FileName = dir.file("t.zip");
    vault.OpenZip();
    vault.BaseDir = dir.file("out");
    vault.ExtractMatching("empty.txt");
    ASSERT_TRUE(fs::exists(dir.file("out/empty.txt")));
    EXPECT_EQ(fs::file_size(dir.file("out/empty.txt")), 0u);
    struct stat info {};
    ASSERT_EQ(::stat(dir.file("out/empty.txt").c_str(), &info), 0);
    EXPECT_EQ(UnixToDosDateTime(info.st_mtime), (0x5A21u << 16) | 0x6000u);

    // omIfNewer: an existing file with the entry's own time stays.
    WriteFile(dir.file("out/keep.txt"), "local copy");
    // Gives the local file exactly the entry's time, the border case of omIfNewer: an equal time
    // is not newer, so the file stays.
    int64_t when = DosDateTimeToUnix((0x5A21u << 16) | 0x6000u);
    struct timeval times[2] = {{when, 0}, {when, 0}};
    ::utimes(dir.file("out/keep.txt").c_str(), times);
    vault.Options.OverwriteMode = TZVOverwriteMode::omIfNewer;
    vault.ExtractMatching("keep.txt");
    EXPECT_EQ(ReadFile(dir.file("out/keep.txt")), "local copy");
    vault.Options.OverwriteMode = TZVOverwriteMode::omNever;
    vault.ExtractMatching("keep.txt");
    EXPECT_EQ(ReadFile(dir.file("out/keep.txt")), "local copy");
    // omPrompt without a dialog refuses; "No to All" from a handler too.
    vault.Options.OverwriteMode = TZVOverwriteMode::omPrompt;
    vault.ExtractMatching("keep.txt");
    EXPECT_EQ(ReadFile(dir.file("out/keep.txt")), "local copy");
    vault.OnConfirmOverwrite = [](TZVBaseArchiver&, const std::string&, std::string&,
                                  bool& confirm) { confirm = true; };
    // The same entry is written as soon as the handler agrees. This shows that the runs before
    // left the file alone because of their modes and not because extracting failed.
    vault.ExtractMatching("keep.txt");
    EXPECT_EQ(ReadFile(dir.file("out/keep.txt")), "from archive");
}

TEST(ZipReading, DefaultOverwriteDialogNoToAll)
{
    vxtest::TempDir dir;
    WriteFile(dir.file("t.zip"), BuildArchive({StoredEntry("a", "1"), StoredEntry("b", "2")}));
    WriteFile(dir.file("out/a"), "old a");
    WriteFile(dir.file("out/b"), "old b");
    int asked = 0;
    // The dialogs are set for the whole program and not for one vault, and this one refers to a
    // local counter. It has to be taken out again before the test ends.
    SetZVDialogs({[&](const std::string& text, const std::vector<TZVDialogButton>&) {
                      ++asked;
                      EXPECT_NE(text.find("Overwrite file"), std::string::npos);
                      return TZVDialogButton::NoToAll;
                  },
                  nullptr});
    TZipVault vault;
    vault.FileName = dir.file("t.zip");
    vault.OpenZip();
    vault.BaseDir = dir.file("out");
    vault.Options.OverwriteMode = TZVOverwriteMode::omPrompt;
    vault.ExtractMatching("*.*");
    SetZVDialogs({});
    EXPECT_EQ(asked, 1);
    // The answer is kept by changing the vault's own mode, which is why the second file is not
    // asked about. Later runs of this vault would not overwrite either.
    EXPECT_EQ(vault.Options.OverwriteMode, TZVOverwriteMode::omNever);
    EXPECT_EQ(ReadFile(dir.file("out/a")), "old a");
    EXPECT_EQ(ReadFile(dir.file("out/b")), "old b");
}

TEST(ZipReading, CancelFromFileProgressDeletesTheEntry)
{
    vxtest::TempDir dir;
    // 3 MB of data that hardly shrinks makes the entry long enough for progress to be reported
    // while it is still being written.
    std::string noise(3 << 20, '\0');
    uint32_t x = 99;
    for (char& c : noise) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 24);
    }
    WriteFile(dir.file("c.zip"),
              BuildArchive({DeflatedEntry("big.txt", noise), StoredEntry("later.txt", "later")}));
    TZipVault vault;
    vault.FileName = dir.file("c.zip");
    vault.OpenZip();
    vault.BaseDir = dir.file("out");
    std::vector<TZVProgressPhase> phases;
    vault.OnFileProgress = [&](TZVBaseArchiver&, const std::string&, double progress,
                               TZVProcessOperation operation, TZVProgressPhase phase,
                               bool& cancel) {
        EXPECT_EQ(operation, poExtract);
        phases.push_back(phase);
        // Waits until part of the data has been handled. A partly written file may then exist, and
        // the cancel has to delete it and also end the run before later.txt.
        if (phase == TZVProgressPhase::ppProcess && progress > 0)
            cancel = true;
    };
    vault.ExtractMatching("*.*");
    EXPECT_EQ(vault.FilesDone(), 0);
    EXPECT_FALSE(fs::exists(dir.file("out/big.txt")));
    EXPECT_FALSE(fs::exists(dir.file("out/later.txt")));
    ASSERT_GE(phases.size(), 2u);
    EXPECT_EQ(phases.front(), TZVProgressPhase::ppStart);
}

TEST(ZipReading, ProcessFailureDefaultAbortsWithoutDialog)
{
    vxtest::TempDir dir;
    HandEntry bad = StoredEntry("bad.txt", "abc");
    // Changes one bit of the recorded CRC. The data itself is sound, but the entry fails its check
    // each time it is tried.
    bad.crc ^= 1;
    WriteFile(dir.file("f.zip"), BuildArchive({bad, StoredEntry("good.txt", "fine")}));
    TZipVault vault;
    vault.FileName = dir.file("f.zip");
    vault.OpenZip();
    vault.BaseDir = dir.file("out");
    vault.ExtractMatching("*.*"); // no handler, no dialog: abort, never wait
    EXPECT_EQ(vault.FailedFiles(), 1);
    EXPECT_FALSE(fs::exists(dir.file("out/good.txt")));
    // A Retry from the dialog repeats the entry; Ignore goes on.
    int calls = 0;
    SetZVDialogs({[&](const std::string&, const std::vector<TZVDialogButton>&) {
                      return ++calls == 1 ? TZVDialogButton::Retry : TZVDialogButton::Ignore;
                  },
                  nullptr});
    vault.ExtractMatching("*.*");
    SetZVDialogs({});
    // Two calls show that Retry really read the entry again: it failed a second time and was asked
    // about once more. Ignore then let the run reach good.txt.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(ReadFile(dir.file("out/good.txt")), "fine");
}

TEST(ZipReading, ReadOnlyArchiveOpensForReading)
{
    vxtest::TempDir dir;
    WriteFile(dir.file("ro.zip"), BuildArchive({StoredEntry("a.txt", "abc")}));
    ::chmod(dir.file("ro.zip").c_str(), 0444);
    vxtest::WithFileModesObeyed([&] {
        // The superuser may write a file whatever its mode says, and the test would then prove
        // nothing. This makes sure that the archive really cannot be written before it is opened.
        ASSERT_NE(::access(dir.file("ro.zip").c_str(), W_OK), 0) << "the archive is writable";
        TZipVault vault;
        vault.FileName = dir.file("ro.zip");
        vault.OpenZip();
        EXPECT_EQ(vault.Count(), 1);
        TZVMemoryStream out;
        vault.ExtractEntryToStream(0, out);
        EXPECT_EQ(out.Size(), 3);
    });
}
