// A commit killed at any moment leaves an archive the next open reads
// whole: the archive as it was, byte for byte, or wholly updated, entry for
// entry; and the next update leaves nothing of the killed one beside the
// archive or in the temporary folder. A child process makes the update and
// ends itself, without any clean-up, before the k-th change the commit
// makes to a file (counted through the file streams' test seam), for every
// k: written anew beside the archive, and changed in place in a folder that
// takes no new file and in a caller's file stream.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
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

// How a child process that made an update ended.
enum ChildEnd { kMade = 10, kRaised = 11, kKilled = 12 };

// The file system of a process that is killed before its change numbered
// `killAt` (counted from 1 over every file); new files in `refusing` are
// refused as a folder without write permission refuses them.
class KilledFileSystem : public TZVFileFaults {
public:
    KilledFileSystem(int killAt, std::string refusing)
        : killAt_(killAt), refusing_(std::move(refusing))
    {
    }

    int Check(const TZVFileChange& change, size_t&) override
    {
        if (change.kind == TZVFileChange::Create && IsBelow(change.file, refusing_))
            return EACCES;
        if (++changes_ == killAt_)
            ::_exit(kKilled);
        return 0;
    }

private:
    int killAt_;
    std::string refusing_;
    int changes_ = 0;
};

// Makes the update in a child process killed before its commit's change
// `killAt`; answers how the child ended.
int UpdateKilledAt(int killAt, Place place, const Folders& f, const Update& update)
{
    return InChildProcess(
        [&] {
            OpenArchive open(place, f.archive, f.tempDir);
            open.vault.BeginUpdate();
            update.change(open.vault);
            KilledFileSystem fileSystem(
                killAt, place == Place::FolderWithoutNewFiles ? f.archiveFolder : "");
            open.vault.EndUpdate();
            return static_cast<int>(kMade);
        },
        kRaised);
}

// The archive's entries as the next open at its place reads them, and what
// that open raised.
EntryList EntriesAfterwards(Place place, const Folders& f, std::string& raised)
{
    try {
        OpenArchive open(place, f.archive, f.tempDir);
        return EntriesIn(open.vault);
    } catch (const EZVException& error) {
        raised = error.what();
    }
    return {};
}

// An update of the archive after the killed one, which must leave nothing
// of it behind.
void AddNext(Place place, const Folders& f)
{
    OpenArchive open(place, f.archive, f.tempDir);
    open.vault.AddFromBuffer("next.txt", "after the crash");
}

// The files other than the archive in the archive's folder, in the
// temporary folder and in the private folder (but the user's key).
std::vector<std::string> FilesLeft(const Folders& f)
{
    std::vector<std::string> files;
    for (const std::string& name : FilesIn(f.archiveFolder))
        if (name != "x.zip")
            files.push_back(f.archiveFolder + name);
    for (const std::string& name : FilesIn(f.tempDir))
        files.push_back(f.tempDir + name);
    for (const std::string& file : JournalsInPrivateFolder())
        files.push_back(file);
    return files;
}

// What a killed update left: the archive and the other files, with their
// bytes, which Restore puts back (the archive in its own file).
struct LeftOver {
    std::string archive;
    std::vector<std::pair<std::string, std::string>> files;
};

LeftOver LeftBy(const Folders& f)
{
    LeftOver left{ReadFile(f.archive), {}};
    for (const std::string& file : FilesLeft(f))
        left.files.emplace_back(file, ReadFile(file));
    return left;
}

void Restore(const LeftOver& left, const Folders& f)
{
    for (const std::string& file : FilesLeft(f))
        fs::remove(file);
    WriteFile(f.archive, left.archive);
    for (const auto& [file, bytes] : left.files)
        WriteFile(file, bytes);
}

// What updates killed at each change of their commit left, in order, up to
// the first that was not killed.
std::vector<LeftOver> LeftAtEachChange(Place place, const Folders& f, const std::string& before,
                                       const Update& update)
{
    std::vector<LeftOver> states;
    for (int killAt = 1; killAt < 200; ++killAt) {
        WriteFile(f.archive, before);
        const int end = UpdateKilledAt(killAt, place, f, update);
        if (end != kKilled)
            break;
        states.push_back(LeftBy(f));
        for (const std::string& file : FilesLeft(f))
            fs::remove(file);
    }
    return states;
}

} // namespace

TEST(ZipCommitCrash, AnUpdateKilledAtEachChangeLeavesTheOldArchiveOrTheNewOneAndNothingBehind)
{
    const Folders f;
    const std::string before = ArchiveOf(f.dir, kCrashEntries);
    for (const auto& [place, placeLabel] : kPlaces) {
        SCOPED_TRACE(placeLabel);
        for (const Update& update : CrashUpdates()) {
            SCOPED_TRACE(update.label);
            int killAt = 0;
            int end = kKilled;
            while (end == kKilled && killAt < 200) {
                ++killAt;
                SCOPED_TRACE("killed before change " + std::to_string(killAt));
                WriteFile(f.archive, before);
                end = UpdateKilledAt(killAt, place, f, update);
                ASSERT_TRUE(end == kKilled || end == kMade) << "the child ended with " << end;
                std::string raised;
                const EntryList entries = EntriesAfterwards(place, f, raised);
                ASSERT_EQ(raised, "");
                if (end == kMade || entries != kCrashEntries) {
                    ASSERT_EQ(ListDigest(entries), ListDigest(update.expected));
                } else {
                    ASSERT_TRUE(ReadFile(f.archive) == before);
                }
                AddNext(place, f);
                ASSERT_EQ(FilesLeft(f), std::vector<std::string>{});
            }
            EXPECT_EQ(end, kMade);
            EXPECT_GT(killAt, 5);
        }
    }
}

// What a writer still at work holds is left alone: its copy beside the
// archive by the next update, its journal by the next open; once its
// writer is gone, the next update removes the copy and the next open
// undoes the update from the journal. A test process holds the file's lock
// as the writer does.
TEST(ZipCommitCrash, WhatAWriterStillHoldsIsLeftAloneAndWhatADeadOneLeftIsCleared)
{
    const Folders f;
    const std::string before = ArchiveOf(f.dir, kCrashEntries);
    const Update update = CrashUpdates()[1];
    for (const Place place : {Place::OwnFile, Place::FolderWithoutNewFiles}) {
        const bool beside = place == Place::OwnFile;
        SCOPED_TRACE(beside ? "the copy beside the archive" : "the journal of a change in place");
        // The first kill after which a file is left, and in place the
        // archive is cut.
        std::string left;
        LeftOver state;
        for (const LeftOver& killed : LeftAtEachChange(place, f, before, update))
            if (left.empty() && !killed.files.empty() && (beside || killed.archive != before)) {
                left = killed.files.front().first;
                state = killed;
            }
        ASSERT_NE(left, "");
        Restore(state, f);
        {
            const int held = ::open(left.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(held, 0);
            ASSERT_EQ(::flock(held, LOCK_EX), 0);
            std::string raised;
            if (beside)
                AddNext(place, f);
            else
                EntriesAfterwards(place, f, raised);
            EXPECT_TRUE(fs::exists(left));
            if (!beside) {
                EXPECT_TRUE(ReadFile(f.archive) == state.archive);
            }
            ::close(held);
        }
        std::string raised;
        const EntryList entries = EntriesAfterwards(place, f, raised);
        EXPECT_EQ(raised, "");
        if (beside) {
            AddNext(place, f);
        } else {
            EXPECT_TRUE(ReadFile(f.archive) == before);
        }
        EXPECT_EQ(FilesLeft(f), std::vector<std::string>{});
    }
}

// An open killed at each change it makes while it undoes an interrupted
// update leaves the undoing to the next open, which finds the archive as it
// was; from the last moment of the update before its journal is emptied,
// when the updated archive is whole.
TEST(ZipCommitCrash, AnOpenKilledWhileUndoingAnUpdateLeavesItToTheNextOpen)
{
    const Folders f;
    const std::string before = ArchiveOf(f.dir, kCrashEntries);
    const Place place = Place::FolderWithoutNewFiles;
    const std::vector<LeftOver> states = LeftAtEachChange(place, f, before, CrashUpdates()[1]);
    auto last = std::find_if(states.rbegin(), states.rend(), [&](const LeftOver& state) {
        return state.archive != before && !state.files.empty() && !state.files[0].second.empty();
    });
    ASSERT_NE(last, states.rend());
    int killAt = 0;
    int end = kKilled;
    while (end == kKilled && killAt < 50) {
        ++killAt;
        SCOPED_TRACE("the open killed before change " + std::to_string(killAt));
        Restore(*last, f);
        end = InChildProcess(
            [&] {
                KilledFileSystem fileSystem(killAt, "");
                OpenArchive open(place, f.archive, f.tempDir);
                return static_cast<int>(kMade);
            },
            kRaised);
        ASSERT_TRUE(end == kKilled || end == kMade) << "the child ended with " << end;
        std::string raised;
        EntriesAfterwards(place, f, raised);
        EXPECT_EQ(raised, "");
        EXPECT_TRUE(ReadFile(f.archive) == before);
        EXPECT_EQ(FilesLeft(f), std::vector<std::string>{});
    }
    EXPECT_EQ(end, kMade);
    EXPECT_GT(killAt, 2);
}

// A journal is given its name only once written whole, so what lies at a
// journal's name and is not whole was damaged by something else: a journal
// cut short, or with a byte of its record changed, is no journal the
// user's key vouches for, and the next open leaves it and the archive as
// they are and says so (in its warnings, or in the error it raises for the
// archive cut). One whose record is sound but whose copy no longer matches
// its check is kept as well: the open raises error 74 and names it.
TEST(ZipCommitCrash, AJournalTheKeyDoesNotVouchForIsLeftAloneAndADamagedCopyIsReported)
{
    const Folders f;
    const std::string before = ArchiveOf(f.dir, kCrashEntries);
    const Place place = Place::FolderWithoutNewFiles;
    const std::vector<LeftOver> states = LeftAtEachChange(place, f, before, CrashUpdates()[1]);
    const auto cut = std::find_if(states.begin(), states.end(),
                                  [&](const LeftOver& state) { return state.archive != before; });
    ASSERT_TRUE(cut != states.begin() && cut != states.end());
    ASSERT_EQ(cut->files.size(), 1u);
    const std::string journal = cut->files[0].first;
    const std::string whole = cut->files[0].second;
    std::vector<std::pair<std::string, std::string>> damages;
    for (size_t length = 1; length < whole.size(); length += whole.size() / 7 + 1)
        damages.emplace_back("cut to " + std::to_string(length) + " bytes",
                             whole.substr(0, length));
    for (const size_t fromEnd : {1, 8, 30, 79, 85}) {
        std::string flipped = whole;
        flipped[whole.size() - fromEnd] ^= 1;
        damages.emplace_back("byte " + std::to_string(fromEnd) + " from the end changed", flipped);
    }
    for (const auto& [label, damaged] : damages) {
        SCOPED_TRACE(label);
        Restore(*cut, f);
        WriteFile(journal, damaged);
        std::string said;
        try {
            OpenArchive open(place, f.archive, f.tempDir);
            for (const std::string& warning : open.vault.Warnings())
                said += warning + "\n";
        } catch (const EZVException& error) {
            said = error.what();
        }
        EXPECT_NE(said.find("\"" + journal + "\": left alone"), std::string::npos) << said;
        EXPECT_TRUE(ReadFile(f.archive) == cut->archive);
        EXPECT_TRUE(ReadFile(journal) == damaged);
    }
    Restore(*cut, f);
    std::string damaged = whole;
    damaged[10] = static_cast<char>(damaged[10] ^ 1);
    WriteFile(journal, damaged);
    try {
        OpenArchive open(place, f.archive, f.tempDir);
        ADD_FAILURE() << "the damaged journal was not reported";
    } catch (const EZVException& error) {
        EXPECT_EQ(error.NativeError(), kErrArchiveNotRestored);
        EXPECT_NE(std::string(error.what()).find("\"" + journal + "\""), std::string::npos)
            << error.what();
    }
    EXPECT_TRUE(ReadFile(f.archive) == cut->archive);
    EXPECT_TRUE(ReadFile(journal) == damaged);
}

namespace {

const std::vector<HandEntry> kEarlierEntries{StoredEntry("a.txt", "first"),
                                             StoredEntry("b.txt", "second"),
                                             StoredEntry("c.txt", "third, deleted in place")};

// An archive whose bytes up to the third entry are those of kEarlierEntries.
const std::vector<HandEntry> kLaterEntries{StoredEntry("a.txt", "first"),
                                           StoredEntry("b.txt", "second"),
                                           StoredEntry("d.txt", "only in the later archive")};

// Makes a new file at `path` until the file system gives it `inode`, the
// inode of a file removed; answers whether it did. The files made on the
// way are removed.
bool NewFileWithInode(const std::string& path, ino_t inode)
{
    std::vector<std::string> fillers;
    bool found = false;
    for (int tries = 0; tries < 2000 && !found; ++tries) {
        WriteFile(path, "");
        struct stat info {};
        found = ::stat(path.c_str(), &info) == 0 && info.st_ino == inode;
        if (!found) {
            fillers.push_back(path + ".filler" + std::to_string(tries));
            fs::rename(path, fillers.back());
        }
    }
    for (const std::string& filler : fillers)
        fs::remove(filler);
    return found;
}

} // namespace

// The journal of a killed update in place is never applied to an archive it
// was not made for: (a) the archive removed and a new one made at its name,
// given the same inode by the file system, whose bytes up to the cut are
// those of the archive that was cut; (b) the archive put back and updated
// by a program with another TempDir. The next open keeps the later archive.
TEST(ZipCommitCrash, AJournalOfAKilledUpdateNeverUndoesALaterArchive)
{
    {
        SCOPED_TRACE("a new archive at the name and inode of the one cut");
        const Folders f;
        WriteFile(f.archive, BuildArchive(kEarlierEntries));
        struct stat earlier {};
        ASSERT_EQ(::stat(f.archive.c_str(), &earlier), 0);
        ASSERT_EQ(InChildProcess([&] { return DieAfterTheCut(f.archive, f.tempDir); }, 1), 0);
        fs::remove(f.archive);
        if (NewFileWithInode(f.archive, earlier.st_ino)) {
            const std::string later = BuildArchive(kLaterEntries);
            WriteFile(f.archive, later);
            std::string raised;
            EntriesAfterwards(Place::OwnFile, f, raised);
            EXPECT_EQ(raised, "");
            EXPECT_TRUE(ReadFile(f.archive) == later);
            EXPECT_EQ(FilesLeft(f), std::vector<std::string>{});
        } else {
            std::printf("Left out, as the file system gave no new file the inode of the removed "
                        "archive\n");
        }
    }
    {
        SCOPED_TRACE("an update by a program with another TempDir");
        const Folders f;
        const std::string otherTempDir = f.dir.file("other temp/");
        fs::create_directories(otherTempDir);
        WriteFile(f.archive, BuildArchive(kEarlierEntries));
        ASSERT_EQ(InChildProcess([&] { return DieAfterTheCut(f.archive, f.tempDir); }, 1), 0);
        {
            // In place, as the archive has a second name.
            fs::create_hard_link(f.archive, f.dir.file("second name"));
            TZipVault vault;
            vault.FileName = f.archive;
            vault.TempDir = otherTempDir;
            vault.OpenZip();
            vault.AddFromBuffer("e.txt", "added through the other TempDir");
            fs::remove(f.dir.file("second name"));
        }
        EXPECT_EQ(EntryListOf(f.archive),
                  (EntryList{{"a.txt", "first"},
                             {"b.txt", "second"},
                             {"c.txt", "third, deleted in place"},
                             {"e.txt", "added through the other TempDir"}}));
        std::string raised;
        const EntryList entries = EntriesAfterwards(Place::OwnFile, f, raised);
        EXPECT_EQ(raised, "");
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(entries.back().first, "e.txt");
        EXPECT_EQ(FilesLeft(f), std::vector<std::string>{});
    }
}

namespace {

// A caller's stream in memory whose writes fail once `room` bytes were
// written.
class StreamWithLittleRoom : public TZVMemoryStream {
public:
    StreamWithLittleRoom(const std::string& bytes, size_t room)
        : TZVMemoryStream(std::vector<uint8_t>(bytes.begin(), bytes.end())), room_(room)
    {
    }

    size_t Write(const void* buffer, size_t count) override
    {
        const size_t put = std::min(count, room_);
        room_ -= put;
        return TZVMemoryStream::Write(buffer, put);
    }

private:
    size_t room_;
};

} // namespace

// A caller's stream that is no file cannot be found again once its program
// is gone, and nothing is kept for it: an update of one, killed at each
// change, leaves nothing in the temporary folder. Where a failure the
// program survives cannot put it back, the error names a file that holds
// its bytes from the cut on.
TEST(ZipCommitCrash, ACallersStreamThatIsNoFileHasItsTailCopiedIntoAFileWithoutAName)
{
    const Folders f;
    const std::string before = ArchiveOf(f.dir, kCrashEntries);
    int killAt = 0;
    int end = kKilled;
    while (end == kKilled && killAt < 100) {
        ++killAt;
        SCOPED_TRACE("killed before change " + std::to_string(killAt));
        end = InChildProcess(
            [&] {
                StreamWithLittleRoom stream(before, SIZE_MAX);
                TZipVault vault;
                vault.TempDir = f.tempDir;
                vault.OpenZipStream(stream);
                KilledFileSystem fileSystem(killAt, "");
                vault.DeleteFiles("a.bin");
                return static_cast<int>(kMade);
            },
            kRaised);
        ASSERT_TRUE(end == kKilled || end == kMade) << "the child ended with " << end;
        EXPECT_EQ(FilesIn(f.tempDir), std::vector<std::string>{});
    }
    EXPECT_EQ(end, kMade);

    StreamWithLittleRoom stream(before, 100);
    TZipVault vault;
    vault.TempDir = f.tempDir;
    vault.OpenZipStream(stream);
    std::string raised;
    try {
        vault.DeleteFiles("a.bin");
    } catch (const EZVException& error) {
        EXPECT_EQ(error.NativeError(), kErrArchiveNotRestored);
        raised = error.what();
    }
    const std::string offsetMark = "from offset ";
    const std::string fileMark = " on are in \"";
    const size_t offsetAt = raised.find(offsetMark);
    const size_t fileAt = raised.find(fileMark);
    ASSERT_TRUE(offsetAt != std::string::npos && fileAt != std::string::npos) << raised;
    const size_t offset = std::stoul(raised.substr(offsetAt + offsetMark.size()));
    const size_t nameAt = fileAt + fileMark.size();
    const std::string copy = raised.substr(nameAt, raised.find('"', nameAt) - nameAt);
    EXPECT_TRUE(IsBelow(copy, f.tempDir)) << raised;
    EXPECT_TRUE(before.substr(0, offset) + ReadFile(copy) == before) << raised;
}
