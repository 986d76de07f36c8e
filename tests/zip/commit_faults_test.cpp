// A commit that fails, at whatever point and for whatever reason (a write,
// a flush, a rename or a new file refused, a folder that fills up), leaves
// the archive byte for byte as it was, or wholly updated, or, where neither
// could be written, put back by its next open from the journal its error
// names. Each change a commit makes to a file is made to fail in turn
// through the file streams' test seam.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commit_fixtures.h"
#include "test_support.h"
#include "zip/zip_vault.h"
#include "zip/zv_file_faults.h"
#include "zip_fixtures.h"

using namespace zv;
using namespace ziptest;
namespace fs = std::filesystem;

namespace {

// The file system as a commit meets it: the change numbered `failAt`
// (counted from 1 over the changes of files below `counted`, or of every
// file) fails, and with `andAfter` every later one too; a failing write puts
// half its bytes first. The removal of a name never fails. New files in
// `refusing` are refused as a folder without write permission refuses them.
// The folders `full` share `room` bytes free: files below them grow only
// while there is room (a file cut shorter gives its bytes back), and a write
// that does not fit puts what fits first.
class FaultyFileSystem : public TZVFileFaults {
public:
    int failAt = 0;
    bool andAfter = false;
    std::string counted;
    std::string refusing;
    std::vector<std::string> full;
    int64_t room = 0;
    // The bytes free every folder says it has (-1: as the system says).
    int64_t freeSpace = -1;

    int64_t FreeSpace(const std::string&) override { return freeSpace; }

    int Check(const TZVFileChange& change, size_t& written) override
    {
        if (change.kind == TZVFileChange::Create && IsBelow(change.file, refusing))
            return EACCES;
        if (change.kind == TZVFileChange::Remove)
            return 0;
        if (counted.empty() || IsBelow(change.file, counted)) {
            ++changes_;
            if (failAt > 0 && (changes_ == failAt || (andAfter && changes_ > failAt))) {
                failed_ = true;
                if (change.kind == TZVFileChange::Write)
                    written = change.count / 2;
                return change.kind == TZVFileChange::Flush ? EIO : ENOSPC;
            }
        }
        const bool inFull = std::any_of(full.begin(), full.end(), [&](const std::string& folder) {
            return IsBelow(change.file, folder);
        });
        return inFull ? Fill(change, written) : 0;
    }

    bool Failed() const { return failed_; }

private:
    int Fill(const TZVFileChange& change, size_t& written)
    {
        // Bytes a file held before it was first seen are on the disk already.
        auto [at, fresh] = allocated_.try_emplace(change.file, change.size);
        int64_t& allocated = at->second;
        if (change.kind == TZVFileChange::Resize && change.position < allocated) {
            room += allocated - change.position;
            allocated = change.position;
        }
        if (change.kind != TZVFileChange::Write)
            return 0;
        const int64_t end = change.position + static_cast<int64_t>(change.count);
        const int64_t growth = std::max<int64_t>(end - allocated, 0);
        if (growth <= room) {
            room -= growth;
            allocated = std::max(allocated, end);
            return 0;
        }
        const int64_t fits = std::max<int64_t>(allocated + room - change.position, 0);
        written = static_cast<size_t>(std::min<int64_t>(fits, change.count));
        allocated = std::max(allocated, change.position + static_cast<int64_t>(written));
        room = 0;
        failed_ = true;
        return ENOSPC;
    }

    int changes_ = 0;
    bool failed_ = false;
    std::map<std::string, int64_t> allocated_;
};

// The entries every archive here starts with.
const EntryList kStartEntries{{"a.bin", Noise(60000, 1)},
                              {"b.txt", SampleData(2000, 2)},
                              {"dir/", ""},
                              {"c.bin", Noise(30000, 3)}};

// Delete, rename, add, replace and all four at once; the delete of the
// first entry rewrites all the others.
std::vector<Update> Updates()
{
    const std::string added = Noise(20000, 11);
    const std::string replacement = Noise(25000, 12);
    return {
        {"delete the first entry", [](TZipVault& v) { v.DeleteFiles("a.bin"); },
         Without(kStartEntries, "a.bin")},
        {"rename", [](TZipVault& v) { v.RenameEntry("b.txt", "renamed.txt"); },
         Replaced(kStartEntries, "b.txt", "renamed.txt", kStartEntries[1].second)},
        {"add", [=](TZipVault& v) { v.AddFromBuffer("new.bin", added); },
         With(kStartEntries, "new.bin", added)},
        {"replace the last entry", [=](TZipVault& v) { v.AddFromBuffer("c.bin", replacement); },
         Replaced(kStartEntries, "c.bin", "c.bin", replacement)},
        {"delete, rename, add and replace",
         [=](TZipVault& v) {
             v.DeleteFiles("b.txt");
             v.RenameEntry("c.bin", "d.bin");
             v.AddFromBuffer("e.bin", added);
             v.AddFromBuffer("a.bin", replacement);
         },
         With(Replaced(Replaced(Without(kStartEntries, "b.txt"), "c.bin", "d.bin",
                                kStartEntries[3].second),
                       "a.bin", "a.bin", replacement),
              "e.bin", added)},
    };
}

// What one commit made under faults.
struct Outcome {
    bool struck = false; // a fault struck the commit
    bool made = false;   // the update was made (EndUpdate returned)
    std::string raised;
    int32_t code = 0;
    std::vector<std::string> skipped; // entries a failure handler skipped
};

// Makes the update at its place with the faults `faults` sets up, which
// strike the commit only. Checks what it left against the archive before
// and the update: byte for byte as it was, with the archiver going on with
// it and making the update once the faults are gone; or wholly updated; or,
// where the archive could not be put back, put back by the next open from
// the journal the error names. Nothing else is left behind.
Outcome CommitUnder(const std::function<void(FaultyFileSystem&)>& faults, Place place,
                    const std::string& archive, const std::string& before,
                    const std::string& tempDir, const Update& update)
{
    WriteFile(archive, before);
    const std::string folder = fs::path(archive).parent_path().string() + "/";
    Outcome outcome;
    {
        OpenArchive open(place, archive, tempDir);
        open.vault.BeginUpdate();
        update.change(open.vault);
        {
            FaultyFileSystem fileSystem;
            if (place == Place::FolderWithoutNewFiles)
                fileSystem.refusing = folder;
            faults(fileSystem);
            try {
                open.vault.EndUpdate();
                outcome.made = true;
            } catch (const EZVException& error) {
                outcome.raised = error.what();
                outcome.code = error.NativeError();
            }
            outcome.struck = fileSystem.Failed();
        }
        if (outcome.made) {
            EXPECT_EQ(ListDigest(EntryListOf(archive)), ListDigest(update.expected));
            if (HaveInfoZip()) {
                EXPECT_EQ(Shell("unzip -tq " + Quote(archive)), 0)
                    << Output("unzip -t " + Quote(archive) + " 2>&1");
            }
        } else if (outcome.code == kErrArchiveNotRestored) {
            // Named by the error, the journal of the update is left for the
            // next open of the archive: beside it, or in the private folder.
            EXPECT_TRUE(outcome.raised.find(" on are in \"" + folder) != std::string::npos ||
                        outcome.raised.find(" on are in \"" + PrivateFolder()) != std::string::npos)
                << outcome.raised;
        } else {
            // Told why, with the file that failed, and nothing changed.
            EXPECT_EQ(outcome.code, kErrArchiveWriteFailed) << outcome.raised;
            EXPECT_TRUE(outcome.raised.find("\"" + folder) != std::string::npos ||
                        outcome.raised.find("\"" + tempDir) != std::string::npos ||
                        outcome.raised.find("\"" + PrivateFolder()) != std::string::npos)
                << outcome.raised;
            EXPECT_TRUE(ReadFile(archive) == before) << outcome.raised;
            EXPECT_EQ(ListDigest(EntriesIn(open.vault)), ListDigest(kStartEntries));
            open.vault.BeginUpdate();
            update.change(open.vault);
            open.vault.EndUpdate();
            EXPECT_EQ(ListDigest(EntriesIn(open.vault)), ListDigest(update.expected));
        }
    }
    if (outcome.code == kErrArchiveNotRestored) {
        OpenArchive next(place, archive, tempDir);
        EXPECT_TRUE(ReadFile(archive) == before) << outcome.raised;
    }
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{fs::path(archive).filename().string()})
        << outcome.raised;
    EXPECT_EQ(FilesIn(tempDir), std::vector<std::string>{}) << outcome.raised;
    EXPECT_EQ(JournalsInPrivateFolder(), std::vector<std::string>{}) << outcome.raised;
    return outcome;
}

// The archives every test here changes: plain, and behind a stub.
const std::pair<size_t, const char*> kStubs[] = {{0, "plain"}, {1500, "behind a stub"}};

} // namespace

// Each change of a file a commit makes (its writes, size changes, flush,
// rename and new files) is made to fail in turn, alone or with every later
// one: for every kind of update, on a plain archive and one behind a stub,
// written anew beside its file, in a caller's stream or in a folder that
// takes no new file.
TEST(ZipCommitFaults, EachChangeOfACommitFailingInTurnLeavesTheArchiveWholeOrUpdated)
{
    const Folders f;
    for (const auto& [stubSize, stubLabel] : kStubs) {
        SCOPED_TRACE(stubLabel);
        const std::string before = ArchiveOf(f.dir, kStartEntries, stubSize);
        for (const auto& [place, placeLabel] : kPlaces) {
            SCOPED_TRACE(placeLabel);
            for (const Update& update : Updates()) {
                SCOPED_TRACE(update.label);
                for (const bool andAfter : {false, true}) {
                    SCOPED_TRACE(andAfter ? "that change and every later one" : "that change");
                    int failAt = 0;
                    Outcome outcome;
                    do {
                        ++failAt;
                        SCOPED_TRACE("change " + std::to_string(failAt));
                        outcome = CommitUnder(
                            [&](FaultyFileSystem& fileSystem) {
                                fileSystem.failAt = failAt;
                                fileSystem.andAfter = andAfter;
                            },
                            place, f.archive, before, f.tempDir, update);
                        if (::testing::Test::HasFailure())
                            return;
                    } while (outcome.struck);
                    // Past the commit's last change nothing strikes, and the
                    // update is made.
                    EXPECT_TRUE(outcome.made);
                    EXPECT_GT(failAt, 5);
                }
            }
        }
    }
}

// A folder with little room (the archive's, the archive's and the private
// one, or the temporary one), at sizes from none to more than the commit
// needs.
TEST(ZipCommitFaults, AFolderThatFillsUpLeavesTheArchiveWholeOrUpdated)
{
    const Folders f;
    const int64_t rooms[] = {0, 100, 5000, 40000, 80000, 120000, 1000000};
    enum class Full { Archives, ArchivesAndPrivate, Temporary };
    const std::pair<Full, const char*> fullFolders[] = {
        {Full::Archives, "the archive's folder full"},
        {Full::ArchivesAndPrivate, "the archive's and the private folder full"},
        {Full::Temporary, "the temporary folder full"}};
    for (const auto& [stubSize, stubLabel] : kStubs) {
        SCOPED_TRACE(stubLabel);
        const std::string before = ArchiveOf(f.dir, kStartEntries, stubSize);
        for (const auto& [place, placeLabel] : kPlaces) {
            SCOPED_TRACE(placeLabel);
            for (const auto& [full, fullLabel] : fullFolders) {
                SCOPED_TRACE(fullLabel);
                for (const Update& update : Updates()) {
                    SCOPED_TRACE(update.label);
                    std::vector<bool> made;
                    for (const int64_t room : rooms) {
                        SCOPED_TRACE("room " + std::to_string(room));
                        made.push_back(CommitUnder(
                                           [&](FaultyFileSystem& fileSystem) {
                                               fileSystem.full = full == Full::Temporary
                                                                     ? std::vector{f.tempDir}
                                                                 : full == Full::Archives
                                                                     ? std::vector{f.archiveFolder}
                                                                     : std::vector{f.archiveFolder,
                                                                                   PrivateFolder()};
                                               fileSystem.room = room;
                                           },
                                           place, f.archive, before, f.tempDir, update)
                                           .made);
                        if (::testing::Test::HasFailure())
                            return;
                    }
                    // With room enough the update is made. A new archive
                    // beside the old needs room for it whole, a change in
                    // place room for its journal beside the archive or in
                    // the private folder; the temporary folder holds
                    // neither.
                    EXPECT_TRUE(made.back());
                    if (full == Full::ArchivesAndPrivate ||
                        (full == Full::Archives && place == Place::OwnFile)) {
                        EXPECT_FALSE(made.front());
                    }
                    if (full == Full::Temporary) {
                        EXPECT_EQ(made, std::vector<bool>(made.size(), true));
                    }
                }
            }
        }
    }
}

namespace {

const EntryList kSplitEntries{{"one.bin", Noise(100000, 21)},
                              {"two.bin", Noise(70000, 22)},
                              {"sub/three.bin", Noise(50000, 23)}};

// Writes kSplitEntries in one update into a new set of 64 KB volumes
// "set.Z01", "set.Z02"... and "set.zip" in `folder`, under the faults
// `faults` sets up; with `skips`, a failure handler skips each entry that
// fails.
Outcome WriteSplitSet(const std::string& folder, const std::string& tempDir,
                      const std::function<void(FaultyFileSystem&)>& faults, bool skips = false)
{
    TZipVault vault;
    vault.FileName = folder + "set.zip";
    vault.TempDir = tempDir;
    vault.SetSpanningMode(TZVSpanningMode::smSplitting);
    vault.SpanningOptions.AdvancedNaming = false;
    vault.SpanningOptions.VolumeSize = TZVVolumeSize::vsCustom;
    vault.SpanningOptions.SetCustomVolumeSize(65536);
    if (skips)
        vault.OnProcessFileFailure = [](TZVBaseArchiver&, const std::string&, TZVProcessOperation,
                                        int32_t, int32_t, const std::string&,
                                        TZVAction& action) { action = TZVAction::aaSkip; };
    vault.OpenZipMode(fmCreate);
    vault.BeginUpdate();
    for (const auto& [name, data] : kSplitEntries)
        vault.AddFromBuffer(name, data);
    Outcome outcome;
    {
        FaultyFileSystem fileSystem;
        faults(fileSystem);
        try {
            vault.EndUpdate();
            outcome.made = true;
        } catch (const EZVException& error) {
            outcome.raised = error.what();
            outcome.code = error.NativeError();
        }
        outcome.struck = fileSystem.Failed();
    }
    outcome.skipped = vault.SkippedFiles();
    vault.CloseZip();
    return outcome;
}

// The bytes of a set's volumes, and the bytes its entries (without Zip64
// records or comments), its directory and its end record take: two figures
// that differ where the volumes hold bytes no header accounts for.
int64_t BytesOfVolumes(const std::string& folder)
{
    int64_t bytes = 0;
    for (const auto& file : fs::directory_iterator(folder))
        bytes += static_cast<int64_t>(file.file_size());
    return bytes;
}

int64_t BytesTheEntriesTake(const std::string& archive)
{
    TZipVault vault;
    vault.FileName = archive;
    vault.OpenZip();
    int64_t bytes = 22;
    for (int32_t i = 0; i < vault.Count(); ++i) {
        const TZVCentralHeader& header = vault.Entry(i).Header;
        bytes += 30 + header.NameLength + static_cast<int64_t>(vault.Entry(i).CompressedSize()) +
                 46 + header.NameLength + header.ExtraLength + header.CommentLength;
    }
    vault.CloseZip();
    return bytes;
}

} // namespace

// A new split archive whose writing fails at any change, or whose folder or
// temporary folder fills up, is left as the new archive was before: empty,
// its volumes removed; or it is written whole and reads back. With a
// failure handler that skips the entry that failed, the set is written
// without it and holds none of its bytes; where the entry's bytes had gone
// onto volumes before the one that failed, the update is given up as
// without a handler.
TEST(ZipCommitFaults, ANewSplitArchiveWhoseWritingFailsIsLeftEmptyOrWithoutTheSkippedEntries)
{
    vxtest::TempDir dir;
    const std::string folder = dir.file("set/");
    const std::string tempDir = dir.file("temp/");
    fs::create_directories(tempDir);
    auto check = [&](const std::function<void(FaultyFileSystem&)>& faults, bool skips = false) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        const Outcome outcome = WriteSplitSet(folder, tempDir, faults, skips);
        EXPECT_EQ(FilesIn(tempDir), std::vector<std::string>{});
        if (outcome.made) {
            EntryList expected;
            for (const auto& entry : kSplitEntries)
                if (std::find(outcome.skipped.begin(), outcome.skipped.end(), entry.first) ==
                    outcome.skipped.end())
                    expected.push_back(entry);
            EXPECT_EQ(ListDigest(EntryListOf(folder + "set.zip")), ListDigest(expected));
            EXPECT_EQ(BytesOfVolumes(folder), BytesTheEntriesTake(folder + "set.zip"));
            return outcome;
        }
        // A file that cannot be written, or a volume that cannot be made.
        EXPECT_TRUE(outcome.code == kErrArchiveWriteFailed || outcome.code == 19) << outcome.raised;
        EXPECT_NE(outcome.raised.find("\"" + dir.path()), std::string::npos) << outcome.raised;
        EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"set.zip"}) << outcome.raised;
        EXPECT_EQ(fs::file_size(folder + "set.zip"), 22u);
        return outcome;
    };
    for (const bool skips : {false, true}) {
        SCOPED_TRACE(skips ? "the handler skips" : "no handler");
        int failAt = 0;
        Outcome outcome;
        bool skipped = false;
        do {
            ++failAt;
            SCOPED_TRACE("change " + std::to_string(failAt));
            outcome = check([failAt](FaultyFileSystem& f) { f.failAt = failAt; }, skips);
            if (::testing::Test::HasFailure())
                return;
            skipped = skipped || !outcome.skipped.empty();
        } while (outcome.struck);
        EXPECT_TRUE(outcome.made);
        EXPECT_GT(failAt, 20);
        EXPECT_EQ(skipped, skips);
    }
    for (const bool setFolder : {true, false}) {
        std::vector<bool> made;
        for (const int64_t room : {0, 30000, 90000, 150000, 1000000}) {
            SCOPED_TRACE(std::string(setFolder ? "set folder" : "temporary folder") +
                         " with room " + std::to_string(room));
            made.push_back(check([&](FaultyFileSystem& f) {
                               f.full = {setFolder ? folder : tempDir};
                               f.room = room;
                           }).made);
        }
        EXPECT_FALSE(made.front());
        EXPECT_TRUE(made.back());
    }
}

// The delete of the first of three 1 MB entries: with the temporary folder
// full it is made all the same, as neither the new archive written beside
// the old nor the journal of a change in place lies there; with the
// archive's own folder full (1 MB free) a new archive beside it is refused,
// and the caller told which file could not be written and why, while a
// change in place (in a caller's stream) keeps its journal in the private
// folder instead; with both full that is refused too, naming both.
TEST(ZipCommitFaults, ADeleteWithAFullFolderLeavesTheArchiveWholeAndSaysWhy)
{
    const Folders f;
    struct Row {
        const char* label;
        Place place;
        std::vector<std::string> full;
        int64_t room;
        std::vector<std::string> named; // what the message names (none: the update is made)
    };
    const std::string besideStart = f.archiveFolder + ".x.zip.zv-";
    const Row rows[] = {
        {"the temporary folder full", Place::OwnFile, {f.tempDir}, 0, {}},
        {"the archive's folder with 1 MB free",
         Place::OwnFile,
         {f.archiveFolder},
         1 << 20,
         {besideStart}},
        {"in a caller's stream, the temporary folder full",
         Place::CallerStream,
         {f.tempDir},
         0,
         {}},
        {"in a caller's stream, the archive's folder with 1 MB free",
         Place::CallerStream,
         {f.archiveFolder},
         1 << 20,
         {}},
        {"in a caller's stream, the archive's and the private folder with 1 MB free",
         Place::CallerStream,
         {f.archiveFolder, PrivateFolder()},
         1 << 20,
         {besideStart, PrivateFolder()}},
    };
    EntryList entries;
    {
        TZipVault vault;
        vault.FileName = f.archive;
        vault.OpenZipMode(fmCreate);
        vault.SetCompressionMode(0);
        vault.BeginUpdate();
        for (const char* name : {"a.bin", "b.bin", "c.bin"}) {
            entries.emplace_back(name, Noise(1 << 20, static_cast<uint32_t>(name[0])));
            vault.AddFromBuffer(name, entries.back().second);
        }
        vault.EndUpdate();
        vault.CloseZip();
    }
    const std::string before = ReadFile(f.archive);
    ASSERT_GT(before.size(), 3u << 20);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        WriteFile(f.archive, before);
        std::string raised;
        {
            OpenArchive open(row.place, f.archive, f.tempDir);
            FaultyFileSystem fileSystem;
            fileSystem.full = row.full;
            fileSystem.room = row.room;
            try {
                open.vault.DeleteFiles("a.bin");
            } catch (const EZVException& error) {
                raised = error.what();
                EXPECT_EQ(error.NativeError(), kErrArchiveWriteFailed);
            }
            EXPECT_EQ(open.vault.Warnings(), std::vector<std::string>{});
        }
        EXPECT_EQ(FilesIn(f.archiveFolder), std::vector<std::string>{"x.zip"});
        EXPECT_EQ(FilesIn(f.tempDir), std::vector<std::string>{});
        EXPECT_EQ(JournalsInPrivateFolder(), std::vector<std::string>{});
        if (row.named.empty()) {
            EXPECT_EQ(raised, "");
            EXPECT_EQ(ListDigest(EntryListOf(f.archive)),
                      ListDigest(EntryList(entries.begin() + 1, entries.end())));
            if (HaveInfoZip()) {
                EXPECT_EQ(Shell("unzip -tq " + Quote(f.archive)), 0);
            }
            continue;
        }
        for (const std::string& named : row.named)
            EXPECT_NE(raised.find("\"" + named), std::string::npos) << raised;
        EXPECT_NE(raised.find("No space left on device"), std::string::npos) << raised;
        EXPECT_TRUE(ReadFile(f.archive) == before);
    }
}

// Without a failure handler (and without dialogs) a failure of an entry
// aborts the update: nothing of it is made, a delete in the same update
// neither, and EndUpdate raises the failure, naming the file and the cause.
// A handler that aborts gets the same; one that skips gets the rest
// committed and a warning for the entry. An update still pending when the
// archive is closed is committed by CloseZip, which tells the same: it
// closes the archive and then raises the failure.
TEST(ZipCommitFaults, AnUpdateAbortedForAFailedEntryIsNotMadeAndRaisesTheFailure)
{
    enum class Handler { None, Aborts, Skips };
    struct Row {
        const char* label;
        Handler handler;
        bool diskFull; // else the replaced entry's source file is gone
        int32_t code;  // 0: made, with a warning
        const char* named;
    };
    const Row rows[] = {
        {"a replaced entry's source gone, no handler", Handler::None, false, 33, "src/b.txt"},
        {"a replaced entry's source gone, the handler aborts", Handler::Aborts, false, 33,
         "src/b.txt"},
        {"the disk full for an added entry, no handler", Handler::None, true,
         kErrArchiveWriteFailed, "\"new.bin\": Cannot write \""},
        {"a replaced entry's source gone, the handler skips", Handler::Skips, false, 0, ""},
    };
    vxtest::TempDir dir;
    const std::string archive = dir.file("x.zip");
    const std::string before = ArchiveOf(dir, kStartEntries, 0);
    for (const bool atClose : {false, true}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.label) +
                         (atClose ? ", committed by CloseZip" : ", committed by EndUpdate"));
            WriteFile(archive, before);
            WriteFile(dir.file("src/b.txt"), "new data of b");
            TZipVault vault;
            vault.FileName = archive;
            vault.OpenZip();
            vault.BaseDir = dir.file("src");
            if (row.handler != Handler::None)
                vault.OnProcessFileFailure = [&](TZVBaseArchiver&, const std::string&,
                                                 TZVProcessOperation, int32_t, int32_t,
                                                 const std::string&, TZVAction& action) {
                    action = row.handler == Handler::Skips ? TZVAction::aaSkip : TZVAction::aaAbort;
                };
            vault.BeginUpdate();
            vault.DeleteFiles("a.bin");
            vault.UpdateFiles("b.txt");
            vault.AddFromBuffer("new.bin", Noise(50000, 5));
            if (!row.diskFull)
                fs::remove(dir.file("src/b.txt"));
            // Room for the entries but the added one.
            FaultyFileSystem fileSystem;
            if (row.diskFull)
                fileSystem.full = {dir.path()};
            fileSystem.room = 40000;
            try {
                if (atClose)
                    vault.CloseZip();
                else
                    vault.EndUpdate();
                EXPECT_EQ(row.code, 0) << "the update was reported as made";
            } catch (const EZVException& error) {
                EXPECT_EQ(error.NativeError(), row.code) << error.what();
                EXPECT_NE(std::string(error.what()).find(row.named), std::string::npos)
                    << error.what();
            }
            EXPECT_EQ(vault.Active(), !atClose);
            EXPECT_EQ(vault.FailedFiles(), 1);
            const std::vector<std::string> warnings = vault.Warnings();
            vault.CloseZip();
            EXPECT_EQ(warnings.size(), row.code == 0 ? 1u : 0u)
                << ::testing::PrintToString(warnings);
            if (row.code != 0) {
                EXPECT_TRUE(ReadFile(archive) == before);
                continue;
            }
            EXPECT_EQ(
                ListDigest(EntryListOf(archive)),
                ListDigest(With(Without(kStartEntries, "a.bin"), "new.bin", Noise(50000, 5))));
        }
    }
}

// An updated archive keeps what its file was: its permissions (a
// self-extracting archive stays executable), the link a caller opened it
// through (the file the link leads to being updated), its other names, each
// of which shows the update, and its owner and group. Where a new file
// beside it could not be all that (a second name, an owner the user cannot
// give a file, a sticky folder that refuses the rename over another's file,
// less room than a whole copy), its own file is updated in place. The rows
// of another user's update run as "nobody" where the tests run as root.
TEST(ZipCommitFaults, AnUpdatedArchiveKeepsWhatItsFileWas)
{
    struct Row {
        const char* label;
        fs::perms permissions;
        bool throughLink;
        bool secondName;    // a hard link "other.exe" to the archive
        bool byAnotherUser; // the archive of another owner and the group of the updater
        fs::perms folderPermissions;
        int64_t freeSpace; // the bytes the folder says it has; -1: as the system says
        bool sameFile;     // the archive's own file is updated in place
    };
    constexpr uid_t kOwner = 4242;
    constexpr uid_t kUpdater = 65534;
    const auto shared = fs::perms(0777);
    const auto sticky = fs::perms(01777);
    const Row rows[] = {
        {"executable", fs::perms(0755), false, false, false, shared, -1, false},
        {"readable by its owner only", fs::perms(0600), false, false, false, shared, -1, false},
        {"opened through a link", fs::perms(0640), true, false, false, shared, -1, false},
        {"with a second name", fs::perms(0644), false, true, false, shared, -1, true},
        {"of another owner, writable by the updater's group", fs::perms(0664), false, false, true,
         shared, -1, true},
        {"of another owner, in a sticky folder", fs::perms(0666), false, false, true, sticky, -1,
         true},
        {"in a folder with less room than a whole copy", fs::perms(0644), false, false, false,
         shared, 10000, true},
    };
    vxtest::TempDir dir;
    fs::permissions(dir.path(), fs::perms(0755));
    const std::string before = ArchiveOf(dir, kStartEntries, 1500);
    const std::string folder = dir.file("shared/");
    const std::string tempDir = dir.file("temp/");
    const std::string archive = folder + "x.exe";
    const std::string link = folder + "link.exe";
    const std::string other = folder + "other.exe";
    fs::create_directories(tempDir);
    fs::permissions(tempDir, shared);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        if (row.byAnotherUser && ::geteuid() != 0) {
            std::printf("Left out, as only root can update as another user: %s\n", row.label);
            continue;
        }
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::permissions(folder, row.folderPermissions);
        WriteFile(archive, before);
        fs::permissions(archive, row.permissions);
        if (row.byAnotherUser) {
            ASSERT_EQ(::chown(archive.c_str(), kOwner, kUpdater), 0);
        }
        if (row.throughLink)
            fs::create_symlink(archive, link);
        if (row.secondName)
            fs::create_hard_link(archive, other);
        struct stat old {};
        ASSERT_EQ(::stat(archive.c_str(), &old), 0);
        const auto update = [&] {
            TZipVault vault;
            vault.FileName = row.throughLink ? link : archive;
            vault.TempDir = tempDir;
            vault.OpenZip();
            FaultyFileSystem fileSystem;
            fileSystem.freeSpace = row.freeSpace;
            vault.DeleteFiles("b.txt");
            vault.CloseZip();
            return 0;
        };
        if (row.byAnotherUser) {
            EXPECT_EQ(AsUser(kUpdater, update, 1), 0);
        } else {
            update();
        }
        struct stat now {};
        ASSERT_EQ(::stat(archive.c_str(), &now), 0);
        EXPECT_EQ(fs::status(archive).permissions(), row.permissions);
        EXPECT_EQ(now.st_uid, old.st_uid);
        EXPECT_EQ(now.st_gid, old.st_gid);
        if (row.sameFile) {
            EXPECT_EQ(now.st_ino, old.st_ino);
        }
        EXPECT_EQ(fs::is_symlink(link), row.throughLink);
        EXPECT_EQ(ListDigest(EntryListOf(archive)), ListDigest(Without(kStartEntries, "b.txt")));
        EXPECT_EQ(ReadFile(archive).substr(0, 1500), before.substr(0, 1500));
        if (row.secondName) {
            EXPECT_TRUE(ReadFile(other) == ReadFile(archive));
        }
        EXPECT_EQ(FilesIn(tempDir), std::vector<std::string>{});
    }
}

namespace {

// The file system of a commit where the flushes `fails` picks fail.
class FailingFlushes : public TZVFileFaults {
public:
    explicit FailingFlushes(std::function<bool(const TZVFileChange&)> fails)
        : fails_(std::move(fails))
    {
    }

    int Check(const TZVFileChange& change, size_t&) override
    {
        return change.kind == TZVFileChange::Flush && fails_(change) ? EIO : 0;
    }

private:
    std::function<bool(const TZVFileChange&)> fails_;
};

} // namespace

// An update whose last flush fails once the updated archive has replaced
// the old one is made, as it can no longer be undone, with a warning that
// names what could not be flushed and that a system crash may bring the old
// archive back: written beside, the flush of the archive's folder after the
// rename; in place, that of its emptied journal.
TEST(ZipCommitFaults, AnUpdateWhoseLastFlushFailsIsMadeWithAWarning)
{
    const Folders f;
    struct Row {
        const char* label;
        Place place;
        std::function<bool(const TZVFileChange&)> fails;
        std::string named;
    };
    // The journal's removal from the folder, once it was emptied.
    auto journalGone = [&] {
        const std::vector<std::string> files = FilesIn(f.archiveFolder);
        return std::none_of(files.begin(), files.end(), [](const std::string& name) {
            return name.find(".zv-journal-") != std::string::npos;
        });
    };
    const Row rows[] = {
        {"written beside, the folder's flush after the rename", Place::OwnFile,
         [&](const TZVFileChange& change) { return change.file == f.archiveFolder; },
         f.archiveFolder},
        {"in place, the flushes of the emptied journal and of its removal", Place::CallerStream,
         [&](const TZVFileChange& change) {
             return (change.file.find(".zv-journal-") != std::string::npos && change.size == 0) ||
                    (change.file == f.archiveFolder && journalGone());
         },
         f.archiveFolder},
    };
    const std::string before = ArchiveOf(f.dir, kStartEntries, 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        WriteFile(f.archive, before);
        std::vector<std::string> warnings;
        {
            OpenArchive open(row.place, f.archive, f.tempDir);
            FailingFlushes fileSystem(row.fails);
            open.vault.DeleteFiles("b.txt");
            warnings = open.vault.Warnings();
        }
        EXPECT_EQ(ListDigest(EntryListOf(f.archive)), ListDigest(Without(kStartEntries, "b.txt")));
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("\"" + row.named), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find("system crash"), std::string::npos) << warnings[0];
        EXPECT_EQ(FilesIn(f.archiveFolder), std::vector<std::string>{"x.zip"});
        EXPECT_EQ(FilesIn(f.tempDir), std::vector<std::string>{});
        EXPECT_EQ(JournalsInPrivateFolder(), std::vector<std::string>{});
    }
}

namespace {

// Another program that puts a link to `victim` at the name of each file a
// commit asks for, the moment it asks; new files in `refusing` are refused
// as a folder without write permission refuses them.
class LinkPlanter : public TZVFileFaults {
public:
    LinkPlanter(std::string victim, std::string refusing)
        : victim_(std::move(victim)), refusing_(std::move(refusing))
    {
    }

    int Check(const TZVFileChange& change, size_t&) override
    {
        if (change.kind == TZVFileChange::Create && IsBelow(change.file, refusing_))
            return EACCES;
        if (change.kind == TZVFileChange::Create) {
            std::error_code ignored;
            fs::remove(change.file, ignored);
            fs::create_symlink(victim_, change.file, ignored);
        }
        return 0;
    }

private:
    std::string victim_;
    std::string refusing_;
};

} // namespace

// A file a commit makes is one it made itself: a link another program puts
// at its name the moment the commit asks for it is not followed, and the
// file it leads to stays as it was; the archive is updated, or left as it
// was with the error saying which file could not be made.
TEST(ZipCommitFaults, ALinkPutWhereACommitMakesAFileIsNotWrittenThrough)
{
    const Folders f;
    const std::string victim = f.dir.file("victim.txt");
    const std::string before = ArchiveOf(f.dir, kStartEntries, 0);
    const EntryList updated = Without(kStartEntries, "a.bin");
    for (const auto& [place, placeLabel] : kPlaces) {
        SCOPED_TRACE(placeLabel);
        WriteFile(f.archive, before);
        WriteFile(victim, "another program's file");
        std::string raised;
        {
            OpenArchive open(place, f.archive, f.tempDir);
            LinkPlanter planter(victim,
                                place == Place::FolderWithoutNewFiles ? f.archiveFolder : "");
            try {
                open.vault.DeleteFiles("a.bin");
            } catch (const EZVException& error) {
                raised = error.what();
                EXPECT_EQ(error.NativeError(), kErrArchiveWriteFailed);
            }
        }
        EXPECT_EQ(ReadFile(victim), "another program's file");
        if (raised.empty()) {
            EXPECT_EQ(ListDigest(EntryListOf(f.archive)), ListDigest(updated));
        } else {
            EXPECT_TRUE(ReadFile(f.archive) == before) << raised;
            EXPECT_TRUE(raised.find("Cannot create file \"" + f.archiveFolder) !=
                            std::string::npos ||
                        raised.find("Cannot create file \"" + PrivateFolder()) != std::string::npos)
                << raised;
        }
        for (const std::string& folder : {f.archiveFolder, f.tempDir, PrivateFolder()})
            for (const auto& entry :
                 fs::directory_iterator(folder, fs::directory_options::skip_permission_denied))
                if (fs::is_symlink(entry.symlink_status()))
                    fs::remove(entry.path());
        EXPECT_EQ(FilesIn(f.archiveFolder), std::vector<std::string>{"x.zip"});
        EXPECT_EQ(FilesIn(f.tempDir), std::vector<std::string>{});
        EXPECT_EQ(JournalsInPrivateFolder(), std::vector<std::string>{});
    }
}
