// A commit killed at any moment leaves an archive the next open reads
// whole: the archive as it was, byte for byte, or wholly updated, entry for
// entry; and the next update leaves nothing of the killed one beside the
// archive or in the temporary folder. A child process makes the update and
// ends itself, without any clean-up, before the k-th change the commit
// makes to a file (counted through the file streams' test seam), for every
// k: written anew beside the archive, and changed in place in a folder that
// takes no new file and in a caller's file stream.

#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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

// A few KB per entry: a commit makes the same changes as with larger ones.
const EntryList kCrashEntries{{"a.bin", Noise(3000, 1)},
                              {"b.txt", SampleData(2500, 2)},
                              {"dir/", ""},
                              {"c.bin", Noise(2000, 3)}};

// An add behind the others, the delete of the first entry (which rewrites
// all the others) and the replacement of one in the middle.
std::vector<Update> CrashUpdates()
{
    const std::string added = Noise(2500, 11);
    const std::string replacement = SampleData(3500, 12);
    return {
        {"add", [=](TZipVault& v) { v.AddFromBuffer("new.bin", added); },
         With(kCrashEntries, "new.bin", added)},
        {"delete the first entry", [](TZipVault& v) { v.DeleteFiles("a.bin"); },
         Without(kCrashEntries, "a.bin")},
        {"replace", [=](TZipVault& v) { v.AddFromBuffer("b.txt", replacement); },
         Replaced(kCrashEntries, "b.txt", "b.txt", replacement)},
    };
}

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
                ASSERT_EQ(FilesIn(f.archiveFolder), std::vector<std::string>{"x.zip"});
                ASSERT_EQ(FilesIn(f.tempDir), std::vector<std::string>{});
            }
            EXPECT_EQ(end, kMade);
            EXPECT_GT(killAt, 5);
        }
    }
}
