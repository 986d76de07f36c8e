// The archiver's events (what each hands the handler and what the handler's
// answer changes), split sets with the advanced naming, and archives in the
// alternative signature set.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "test_support.h"
#include "zip/zip_vault.h"
#include "zip_fixtures.h"

using namespace zv;
using namespace ziptest;
namespace fs = std::filesystem;

namespace {

// Turns each failure the archiver reports into a test failure that names the entry, and answers
// aaSkip so that the run goes on and the remaining entries are still checked. It assigns
// OnProcessFileFailure, replacing what was there, so a test that wants to record failures sets its
// own handler instead of calling this.
void FailOnFailure(TZVBaseArchiver& archiver)
{
    archiver.OnProcessFileFailure = [](TZVBaseArchiver&, const std::string& name,
                                       TZVProcessOperation, int32_t, int32_t,
                                       const std::string& message, TZVAction& action) {
        ADD_FAILURE() << name << ": " << message;
        action = TZVAction::aaSkip;
    };
}

// Extracts into memory, so the output folder plays no part. The string is built from the byte
// range and not from a C string, so zero bytes in the data are kept.
std::string ArchiverEntryContents(TZVBaseArchiver& archiver, int32_t index)
{
    TZVMemoryStream out;
    archiver.ExtractEntryToStream(index, out);
    return std::string(out.Bytes().begin(), out.Bytes().end());
}

// Writes a split set of three noise files (about 300 KB, hardly compressible)
// in volumes of 64 KB.
void WriteSplitSet(const std::string& archive, const std::string& source, bool advancedNaming,
                   TZVOnRequestVolumeEvent blankVolume = nullptr)
{
    // The sizes add up to 300000 bytes. Noise hardly shrinks, so at 65536 bytes a volume the set
    // needs about five volumes, which is what lets callers rely on there being several middle
    // ones.
    WriteFile(source + "one.bin", Noise(100000, 1));
    WriteFile(source + "two.bin", Noise(120000, 2));
    WriteFile(source + "sub/three.bin", Noise(80000, 3));
    TZipVault vault;
    vault.FileName = archive;
    vault.SetSpanningMode(TZVSpanningMode::smSplitting);
    vault.SpanningOptions.AdvancedNaming = advancedNaming;
    vault.SpanningOptions.VolumeSize = TZVVolumeSize::vsCustom;
    vault.SpanningOptions.SetCustomVolumeSize(65536);
    // With the default argument the event stays unassigned, and the set is then written under the
    // names the archiver chooses.
    vault.OnRequestBlankVolume = std::move(blankVolume);
    FailOnFailure(vault);
    vault.OpenZipMode(fmCreate);
    vault.BaseDir = source;
    vault.AddFiles("*.*");
    vault.CloseZip();
}

} // namespace

// One archiver goes through a file, a broken file and a stream in turn. The counts gathered by the
// handler show both how often the event fired and that the entries were already known at that
// moment.
TEST(ZipEvents, AfterOpenFiresOnceForEachSuccessfulOpen)
{
    vxtest::TempDir dir;
    WriteFile(dir.file("a.zip"), BuildArchive({StoredEntry("a.txt", "abc")}));
    WriteFile(dir.file("bad.zip"), std::string(100, 'q'));
    std::string bytes = BuildArchive({StoredEntry("x", "1"), StoredEntry("y", "2")});
    TZVMemoryStream stream; // outlives the archiver, which reads it until closed
    stream.Write(bytes.data(), bytes.size());
    TZipVault vault;
    std::vector<int32_t> countsSeen;
    vault.AfterOpen = [&](TZVBaseArchiver& sender) { countsSeen.push_back(sender.Count()); };
    vault.FileName = dir.file("a.zip");
    vault.OpenZip();
    vault.CloseZip();
    vault.FileName = dir.file("bad.zip");
    // A hundred letters q hold no archive structure, so the open has to throw. Had the event fired
    // here as well, countsSeen would have an extra element and the final comparison would fail.
    // The next open also shows that the archiver remains usable after the exception.
    EXPECT_THROW(vault.OpenZip(), EZVException);
    vault.OpenZipStream(stream);
    // The directory is read when the event fires.
    EXPECT_EQ(countsSeen, (std::vector<int32_t>{1, 2}));
}

TEST(ZipEvents, ConfirmProcessFileChoosesEntries)
{
    vxtest::TempDir dir;
    WriteFile(dir.file("c.zip"),
              BuildArchive({StoredEntry("keep.txt", "k"), StoredEntry("drop.txt", "d"),
                            StoredEntry("also.txt", "a")}));
    TZipVault vault;
    vault.FileName = dir.file("c.zip");
    std::vector<std::pair<std::string, TZVProcessOperation>> asked;
    vault.OnConfirmProcessFile = [&](TZVBaseArchiver&, const std::string& name,
                                     TZVProcessOperation operation, bool& confirm) {
        asked.emplace_back(name, operation);
        // Assigned for every entry, so the result does not hang on the value the archiver passes
        // in. The handler stays in place for the deletion below, where the same name is refused
        // again.
        confirm = name != "drop.txt";
    };
    vault.OpenZip();
    vault.BaseDir = dir.file("out");
    vault.ExtractMatching("*.*");
    ASSERT_EQ(asked.size(), 3u);
    for (const auto& [name, operation] : asked)
        EXPECT_EQ(operation, poExtract) << name;
    // All three entries were asked about but only the two confirmed ones count as done.
    EXPECT_EQ(vault.FilesDone(), 2);
    EXPECT_TRUE(fs::exists(dir.file("out/keep.txt")));
    EXPECT_FALSE(fs::exists(dir.file("out/drop.txt")));
    EXPECT_TRUE(fs::exists(dir.file("out/also.txt")));
    // Deleting asks too: the refused entry stays.
    asked.clear();
    // The mask matches all three entries, so the refusal alone decides what stays. Two are removed
    // and drop.txt moves to index 0.
    vault.DeleteFiles("*.*");
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked.front().second, poDelete);
    ASSERT_EQ(vault.Count(), 1);
    EXPECT_EQ(vault.Entry(0).Name, "drop.txt");
}

// Two handlers work together: the per-file one counts the entries started, and the overall one
// records progress and uses that count to decide when to cancel. Both capture by reference, so the
// second run is steered by changing the variables without assigning the handlers again.
TEST(ZipEvents, OverallProgressRunsFromStartToEndAndCanCancel)
{
    vxtest::TempDir dir;
    WriteFile(dir.file("p.zip"), BuildArchive({StoredEntry("1.txt", SampleData(3000, 1)),
                                               DeflatedEntry("2.txt", SampleData(9000, 2)),
                                               StoredEntry("3.txt", "three")}));
    TZipVault vault;
    vault.FileName = dir.file("p.zip");
    std::vector<std::pair<TZVProgressPhase, double>> seen;
    // The count starts at 0 and only grows, so -1 never matches and the first run goes through
    // uncancelled.
    int cancelAtEntryStart = -1;
    int entriesStarted = 0;
    vault.OnFileProgress = [&](TZVBaseArchiver&, const std::string&, double, TZVProcessOperation,
                               TZVProgressPhase phase, bool&) {
        if (phase == TZVProgressPhase::ppStart)
            ++entriesStarted;
    };
    vault.OnOverallProgress = [&](TZVBaseArchiver&, double progress, TZVProcessOperation operation,
                                  TZVProgressPhase phase, bool& cancel) {
        EXPECT_EQ(operation, poExtract);
        seen.emplace_back(phase, progress);
        if (entriesStarted == cancelAtEntryStart)
            cancel = true;
    };
    vault.OpenZip();
    vault.BaseDir = dir.file("out");
    vault.ExtractMatching("*.*");
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front(), std::make_pair(TZVProgressPhase::ppStart, 0.0));
    EXPECT_EQ(seen.back(), std::make_pair(TZVProgressPhase::ppEnd, 100.0));
    // Compares each report with the one before it: equal values are allowed, a step back is not.
    // Together with the first value of 0 this keeps every report between 0 and 100.
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_GE(seen[i].second, seen[i - 1].second) << i;
        EXPECT_LE(seen[i].second, 100.0);
    }
    EXPECT_EQ(vault.FilesDone(), 3);

    // A cancel during the second entry stops the run there.
    fs::remove_all(dir.file("out"));
    // The archive is still open from the first run. The count must return to 0, since it stands at
    // 3 by now and would never equal 2 again.
    seen.clear();
    entriesStarted = 0;
    cancelAtEntryStart = 2;
    vault.ExtractMatching("*.*");
    EXPECT_TRUE(vault.Cancelled());
    EXPECT_TRUE(fs::exists(dir.file("out/1.txt")));
    // The second entry had already started when the cancel came, so this also checks that no
    // partly written file is left under its name.
    EXPECT_FALSE(fs::exists(dir.file("out/2.txt")));
    EXPECT_FALSE(fs::exists(dir.file("out/3.txt")));
}

// The handler receives the name and the attributes by reference, and three entries cover its
// choices: left alone, moved to a new folder with an attribute added, and pointed outside the base
// folder.
TEST(ZipEvents, ExtractFileRenamesAndSetsAttributes)
{
    vxtest::TempDir dir;
    WriteFile(dir.file("e.zip"),
              BuildArchive({StoredEntry("plain.txt", "plain"), StoredEntry("renamed.txt", "moved"),
                            StoredEntry("escape.txt", "no")}));
    TZipVault vault;
    vault.FileName = dir.file("e.zip");
    std::vector<int32_t> failures;
    vault.OnProcessFileFailure = [&](TZVBaseArchiver&, const std::string&, TZVProcessOperation,
                                     int32_t native, int32_t, const std::string&,
                                     TZVAction& action) {
        failures.push_back(native);
        action = TZVAction::aaSkip;
    };
    vault.OnExtractFile = [](TZVBaseArchiver&, std::string& name, uint32_t& attributes,
                             const std::string&) {
        if (name == "renamed.txt") {
            name = "elsewhere/new.txt";
            // The bit is added with an or, so the attributes the entry already has are kept.
            attributes |= 0x01; // read-only
        } else if (name == "escape.txt") {
            name = "../escaped.txt"; // a handler cannot lead outside either
        }
    };
    vault.OpenZip();
    vault.Options.SetAttributes = true;
    vault.BaseDir = dir.file("out");
    vault.ExtractMatching("*.*");
    EXPECT_EQ(ReadFile(dir.file("out/plain.txt")), "plain");
    EXPECT_FALSE(fs::exists(dir.file("out/renamed.txt")));
    EXPECT_EQ(ReadFile(dir.file("out/elsewhere/new.txt")), "moved");
    struct stat info {};
    // This has to be an assertion: info starts zeroed, so after a failed stat the mode check below
    // would pass without having looked at a file.
    ASSERT_EQ(::stat(dir.file("out/elsewhere/new.txt").c_str(), &info), 0);
    // The mask 0222 covers the write bits of owner, group and others, and the read-only attribute
    // must have cleared all three.
    EXPECT_EQ(info.st_mode & 0222, 0u);
    // Comparing the whole list also proves that the other two entries caused no failure.
    EXPECT_EQ(failures, std::vector<int32_t>{kErrUnsafeEntryName});
    // Seen from the folder out, the name ../escaped.txt leads to this path, so this is where the
    // file would have landed.
    EXPECT_FALSE(fs::exists(dir.file("escaped.txt")));
}

// The handler may change the stored name and the comment, while the original path tells it which
// file on disk is meant. The data must still come from that file after the renaming.
TEST(ZipEvents, StoreFileNamesAndCommentsTheEntries)
{
    vxtest::TempDir dir;
    WriteFile(dir.file("src/a.txt"), "alpha");
    WriteFile(dir.file("src/b.txt"), "beta");
    TZipVault vault;
    vault.FileName = dir.file("s.zip");
    std::vector<std::string> originals;
    vault.OnStoreFile = [&](TZVBaseArchiver&, std::string& name, uint32_t&, std::string& comment,
                            const std::string& original) {
        originals.push_back(original);
        if (name == "b.txt") {
            name = "renamed/b2.txt";
            comment = "stored under another name";
        }
    };
    FailOnFailure(vault);
    vault.OpenZipMode(fmCreate);
    vault.BaseDir = dir.file("src");
    vault.AddFiles("*.*");
    vault.CloseZip();
    // The order in which the mask finds the files is not part of what is tested, so the paths are
    // sorted before comparing.
    std::sort(originals.begin(), originals.end());
    EXPECT_EQ(originals, (std::vector<std::string>{dir.file("src/a.txt"), dir.file("src/b.txt")}));
    // A second archiver reads the finished file, so the checks rest on what was written to disk
    // and not on what the writer still holds in memory.
    TZipVault reader;
    reader.FileName = dir.file("s.zip");
    reader.OpenZip();
    std::map<std::string, std::pair<std::string, std::string>> entries;
    for (int32_t i = 0; i < reader.Count(); ++i)
        entries[reader.Entry(i).Name] = {ArchiverEntryContents(reader, i), reader.Entry(i).Comment};
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries["a.txt"].first, "alpha");
    EXPECT_EQ(entries["renamed/b2.txt"].first, "beta");
    EXPECT_EQ(entries["renamed/b2.txt"].second, "stored under another name");
}

TEST(ZipEvents, SplitRoundTripWithAdvancedNaming)
{
    vxtest::TempDir dir;
    std::vector<std::pair<int32_t, std::string>> blanks;
    WriteSplitSet(dir.file("set.zip"), dir.file("src/"), true,
                  [&](TZVBaseArchiver&, int32_t number, std::string& name, bool& cancel) {
                      // Copies the proposed path and leaves the name unchanged, so the volume is
                      // created where the archiver suggested.
                      blanks.emplace_back(number, name);
                      cancel = false;
                  });
    // Volumes "set_001.zip", "set_002.zip", ... and the last one "set.zip".
    ASSERT_GE(blanks.size(), 4u);
    // Volume numbers count from 1 while the index counts from 0: index 0 must be number 1 with
    // set_001.zip, index 1 number 2 with set_002.zip. The loop stops before the last request
    // because that volume ends up as set.zip, without a number.
    for (size_t i = 0; i + 1 < blanks.size(); ++i) {
        char expected[32];
        std::snprintf(expected, sizeof expected, "set_%03zu.zip", i + 1);
        EXPECT_EQ(blanks[i].first, static_cast<int32_t>(i + 1));
        EXPECT_EQ(blanks[i].second, dir.file(expected));
    }
    EXPECT_FALSE(fs::exists(dir.file("set.Z01")));
    size_t volumes = 0;
    // The iteration does not descend, and src is a folder, so only the volumes are counted. One
    // request per volume means the two totals must agree.
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        if (entry.is_regular_file()) {
            ++volumes;
            EXPECT_LE(entry.file_size(), 65536u) << entry.path();
        }
    }
    EXPECT_EQ(volumes, blanks.size());
    ASSERT_TRUE(fs::exists(dir.file("set.zip")));

    // The reader finds the naming by itself.
    TZipVault reader;
    reader.FileName = dir.file("set.zip");
    // Set to the opposite of how the set was written. That it reads true after the open shows that
    // the value came from the volumes found and not from the caller.
    reader.SpanningOptions.AdvancedNaming = false;
    FailOnFailure(reader);
    reader.OpenZip();
    EXPECT_EQ(reader.SpanningMode(), TZVSpanningMode::smSplitting);
    EXPECT_TRUE(reader.SpanningOptions.AdvancedNaming);
    reader.BaseDir = dir.file("out");
    reader.ExtractMatching("*.*");
    EXPECT_EQ(reader.Count(), 4); // three files and the folder "sub/"
    EXPECT_EQ(reader.FilesDone(), 4);
    reader.CloseZip();
    EXPECT_EQ(Digest(ReadTree(dir.file("out/"))), Digest(ReadTree(dir.file("src/"))));
}

TEST(ZipEvents, VolumeRequestsNameMovedVolumesOrCancel)
{
    vxtest::TempDir dir;
    WriteSplitSet(dir.file("set.zip"), dir.file("src/"), true);
    // With a third volume present, at least one middle volume remains in place when the first is
    // moved away, so the middle event has something to ask for.
    ASSERT_TRUE(fs::exists(dir.file("set_003.zip")));
    // The first volume has moved away; the handler knows where.
    fs::create_directories(dir.file("moved"));
    fs::rename(dir.file("set_001.zip"), dir.file("moved/first.zip"));

    struct Case {
        const char* label;
        bool cancelFirst;
    };
    for (const Case c :
         {Case{"handler names the moved volume", false}, Case{"handler cancels", true}}) {
        SCOPED_TRACE(c.label);
        // The first case leaves one.bin in this folder, which would break the check in the second
        // case that it was not extracted.
        fs::remove_all(dir.file("out"));
        TZipVault reader;
        reader.FileName = dir.file("set.zip");
        std::vector<std::string> firstAsked;
        std::vector<std::string> lastAsked;
        std::vector<int32_t> middleAsked;
        reader.OnRequestFirstVolume = [&](TZVBaseArchiver&, std::string& name, bool& cancel) {
            // Recorded before the name is overwritten, so the list holds the path the archiver
            // expected, not the answer.
            firstAsked.push_back(name);
            // The new name is given in both cases, so the cancelling case also shows that a cancel
            // outweighs a valid name.
            name = dir.file("moved/first.zip");
            cancel = c.cancelFirst;
        };
        reader.OnRequestLastVolume = [&](TZVBaseArchiver&, std::string& name, bool& cancel) {
            lastAsked.push_back(name);
            cancel = false;
        };
        reader.OnRequestMiddleVolume = [&](TZVBaseArchiver&, int32_t number, std::string& name,
                                           bool& cancel) {
            middleAsked.push_back(number);
            EXPECT_EQ(fs::path(name).filename().string().substr(0, 4), "set_");
            cancel = false;
        };
        std::vector<int32_t> failures;
        reader.OnProcessFileFailure = [&](TZVBaseArchiver&, const std::string&, TZVProcessOperation,
                                          int32_t native, int32_t, const std::string&,
                                          TZVAction& action) {
            failures.push_back(native);
            action = TZVAction::aaSkip;
        };
        reader.OpenZip();
        // Checked before anything is extracted: a ZIP directory lies at the end of the archive, so
        // opening the set already needs the last volume. The first volume is only checked for
        // after the extraction.
        EXPECT_FALSE(lastAsked.empty());
        EXPECT_EQ(lastAsked.front(), dir.file("set.zip"));
        reader.BaseDir = dir.file("out");
        reader.ExtractMatching("*.*");
        ASSERT_FALSE(firstAsked.empty());
        EXPECT_EQ(firstAsked.front(), dir.file("set_001.zip"));
        EXPECT_FALSE(middleAsked.empty());
        for (int32_t number : middleAsked) {
            // Volume 1 has its own event, so the numbers passed here start at 2.
            EXPECT_GE(number, 2);
        }
        if (c.cancelFirst) {
            // Only an entry that starts on the first volume needs it.
            EXPECT_FALSE(failures.empty());
            for (int32_t native : failures)
                EXPECT_EQ(native, 45);
            EXPECT_FALSE(fs::exists(dir.file("out/one.bin")));
        } else {
            EXPECT_TRUE(failures.empty());
            EXPECT_EQ(Digest(ReadTree(dir.file("out/"))), Digest(ReadTree(dir.file("src/"))));
        }
    }
}

TEST(ZipEvents, DiskFullAndCopyTempFileProgress)
{
    vxtest::TempDir dir;
    WriteFile(dir.file("src/a.bin"), Noise(150000, 7));
    // A volume larger than any free space: the disk-full event is asked, and
    // its cancel ends the writing with error 45.
    {
        TZipVault vault;
        vault.FileName = dir.file("huge.zip");
        vault.SetSpanningMode(TZVSpanningMode::smSplitting);
        vault.SpanningOptions.VolumeSize = TZVVolumeSize::vsCustom;
        // This is 2 to the power of 60 bytes. The cast comes before the shift because a plain int
        // is too narrow to hold the result.
        vault.SpanningOptions.SetCustomVolumeSize(int64_t(1) << 60);
        std::vector<int32_t> full;
        vault.OnDiskFull = [&](TZVBaseArchiver&, int32_t number, std::string&, bool& cancel) {
            full.push_back(number);
            cancel = true;
        };
        // The calls share one try block because the test does not fix which of them reports the
        // refused disk. Only a run without any exception reaches ADD_FAILURE.
        try {
            vault.OpenZipMode(fmCreate);
            vault.BaseDir = dir.file("src");
            vault.AddFiles("*.*");
            vault.CloseZip();
            ADD_FAILURE() << "no error although every disk was refused";
        } catch (const EZVException& e) {
            EXPECT_EQ(e.NativeError(), 45);
        }
        // Exactly one request, for volume 1: after the cancel the archiver must not ask again.
        EXPECT_EQ(full, std::vector<int32_t>{1});
    }
    // Split writing copies each compressed entry from a temporary file onto
    // the volumes and reports that copy.
    std::vector<std::pair<TZVProgressPhase, double>> copies;
    TZipVault vault;
    vault.FileName = dir.file("set.zip");
    vault.SetSpanningMode(TZVSpanningMode::smSplitting);
    vault.SpanningOptions.VolumeSize = TZVVolumeSize::vsCustom;
    vault.SpanningOptions.SetCustomVolumeSize(65536);
    // The folder holds a single file, so the reports gathered here are expected to run from a
    // start at 0 to an end at 100.
    vault.OnCopyTempFileProgress = [&](TZVBaseArchiver&, double progress, TZVProgressPhase phase,
                                       bool&) { copies.emplace_back(phase, progress); };
    FailOnFailure(vault);
    vault.OpenZipMode(fmCreate);
    vault.BaseDir = dir.file("src");
    vault.AddFiles("*.*");
    vault.CloseZip();
    ASSERT_GE(copies.size(), 2u);
    EXPECT_EQ(copies.front(), std::make_pair(TZVProgressPhase::ppStart, 0.0));
    EXPECT_EQ(copies.back(), std::make_pair(TZVProgressPhase::ppEnd, 100.0));
    TZipVault reader;
    reader.FileName = dir.file("set.zip");
    FailOnFailure(reader);
    reader.OpenZip();
    // 150000 bytes of noise do not fit into two volumes of 65536, so the entry has to be joined
    // from several volumes to match. The comparison relies on Noise giving the same bytes for the
    // same arguments.
    EXPECT_EQ(ArchiverEntryContents(reader, 0), Noise(150000, 7));
}

TEST(ZipEvents, AlternativeSignatureSet)
{
    vxtest::TempDir dir;
    // Writing with FormatFlag 0 gives the alternative signatures throughout.
    // (Its compressor is not part of the component: the entries hold no data.)
    TZVBaseArchiver writer;
    // The rest of the test depends on this default, since the flag is never set here.
    ASSERT_EQ(writer.FormatFlag, 0);
    writer.FileName = dir.file("alt.zip");
    writer.OpenZipMode(fmCreate);
    writer.BeginUpdate();
    writer.AddFromBuffer("a.txt", "first");
    writer.AddFromBuffer("dir/b.txt", "second");
    writer.EndUpdate();
    writer.CloseZip();
    const std::string bytes = ReadFile(dir.file("alt.zip"));
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x61\x5C\x04\x05", 4));
    EXPECT_NE(bytes.find(std::string("\x61\x5C\x02\x03", 4)), std::string::npos);
    // A ZIP end record without an archive comment is 22 bytes long, so its signature starts
    // exactly that far from the end.
    EXPECT_EQ(bytes.substr(bytes.size() - 22, 4), std::string("\x41\x41\x05\x06", 4));
    EXPECT_EQ(bytes.find("PK"), std::string::npos);
    TZVBaseArchiver names;
    names.FileName = dir.file("alt.zip");
    names.Repair = false;
    names.OpenZip();
    ASSERT_EQ(names.Count(), 2);
    EXPECT_EQ(names.Entry(1).Name, "dir/b.txt");
    names.CloseZip();

    // Stored and deflated data in an archive of that set is read back.
    std::string hand = BuildArchive(
        {StoredEntry("s.txt", "stored text"), DeflatedEntry("d.txt", std::string(5000, 'd'))});
    // Both signatures are four bytes long, so the replacement moves nothing and the offsets and
    // sizes stored in the archive stay correct. The search goes on behind each replaced signature.
    auto swap = [&hand](const std::string& from, const std::string& to) {
        for (size_t at = hand.find(from); at != std::string::npos; at = hand.find(from, at + 4))
            hand.replace(at, 4, to);
    };
    // The three calls cover the local headers, the directory entries and the end record, which are
    // the signatures this small archive uses.
    swap(std::string("PK\x03\x04", 4), std::string("\x61\x5C\x04\x05", 4));
    swap(std::string("PK\x01\x02", 4), std::string("\x61\x5C\x02\x03", 4));
    swap(std::string("PK\x05\x06", 4), std::string("\x41\x41\x05\x06", 4));
    WriteFile(dir.file("hand.zip"), hand);
    TZVBaseArchiver reader;
    reader.FileName = dir.file("hand.zip");
    reader.Repair = false;
    FailOnFailure(reader);
    reader.OpenZip();
    ASSERT_EQ(reader.Count(), 2);
    EXPECT_EQ(ArchiverEntryContents(reader, 0), "stored text");
    // The deflated entry takes the decompression path, while the one before it is a plain copy, so
    // both ways of reading are covered with these signatures.
    EXPECT_EQ(ArchiverEntryContents(reader, 1), std::string(5000, 'd'));
    reader.CloseZip();
    EXPECT_TRUE(reader.CheckArchiveFile());

    // A reader of the PK set does not take it for one of its archives.
    TZipVault standard;
    standard.FileName = dir.file("hand.zip");
    standard.Repair = false;
    // The same file was just read successfully with the other set, so apart from its signatures
    // nothing in it gives a reason for the exception.
    EXPECT_THROW(standard.OpenZip(), EZVException);
}
