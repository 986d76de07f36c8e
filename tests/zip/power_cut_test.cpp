// A power cut at any moment of a commit leaves files that the next open,
// after the restart, reads as the archive as it was or as updated, whole.
// A recording seam logs every change a commit makes to the disk (new files
// and folders, writes, size changes, renames, removals, and the flushes of
// files and folders). For every prefix of that log a small model of the
// disk builds what a power cut there may leave: each file's bytes as of its
// last flush, each folder's names as of its last flush; and, as disks may
// also keep what was not flushed yet, the same with the bytes as written,
// and with the names as made. The system's temporary folder comes back
// empty, as a restart empties it. Each such state is put on the disk, the
// archive opened at its place (the open undoes an interrupted update from
// its journal) and its entries compared, and the system's unzip tests it.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "commit_fixtures.h"
#include "test_support.h"
#include "zip/zip_vault.h"
#include "zip/zv_file_faults.h"
#include "zip/zv_user_state.h"
#include "zip_fixtures.h"

using namespace zv;
using namespace ziptest;
namespace fs = std::filesystem;

namespace {

struct RecordedChange {
    TZVFileChange::Kind kind;
    std::string file;
    std::string target;
    int64_t position = 0;
    std::string bytes;
};

// Logs each change and lets it be made; new files in `refusing` are refused
// as a folder without write permission refuses them.
class RecordingFileSystem : public TZVFileFaults {
public:
    explicit RecordingFileSystem(std::string refusing) : refusing_(std::move(refusing)) {}

    int Check(const TZVFileChange& change, size_t&) override
    {
        if (change.kind == TZVFileChange::Create && IsBelow(change.file, refusing_))
            return EACCES;
        RecordedChange recorded{change.kind, change.file, change.target, change.position, {}};
        if (change.kind == TZVFileChange::Write)
            recorded.bytes.assign(static_cast<const char*>(change.bytes), change.count);
        log.push_back(recorded);
        return 0;
    }

    std::vector<RecordedChange> log;

private:
    std::string refusing_;
};

// A path's folder (ending in "/") and name; a folder's own path ends in "/".
std::pair<std::string, std::string> Split(std::string path)
{
    if (!path.empty() && path.back() == '/')
        path.pop_back();
    const size_t slash = path.find_last_of('/');
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// What a disk holds below some folders: their names, as made and as
// flushed, leading to files (each with its bytes as written and as
// flushed) or to folders.
class DiskModel {
public:
    // The files and folders below `root` (ending in "/"), all flushed.
    void Load(const std::string& root)
    {
        roots_.push_back(root);
        LoadFolder(root);
    }

    void Apply(const RecordedChange& change)
    {
        const auto [folder, name] = Split(change.file);
        switch (change.kind) {
        case TZVFileChange::Create:
            files_.emplace_back();
            made_[folder][name] = static_cast<int>(files_.size()) - 1;
            break;
        case TZVFileChange::Write: {
            std::string& bytes = FileAt(change.file).written;
            const size_t end = static_cast<size_t>(change.position) + change.bytes.size();
            if (bytes.size() < end)
                bytes.resize(end);
            bytes.replace(static_cast<size_t>(change.position), change.bytes.size(), change.bytes);
            break;
        }
        case TZVFileChange::Resize:
            FileAt(change.file).written.resize(static_cast<size_t>(change.position));
            break;
        case TZVFileChange::Flush:
            if (change.file.back() == '/')
                flushed_[change.file] = made_[change.file];
            else
                FileAt(change.file).flushed = FileAt(change.file).written;
            break;
        case TZVFileChange::Rename: {
            const int file = made_[folder][name];
            made_[folder].erase(name);
            const auto [toFolder, toName] = Split(change.target);
            made_[toFolder][toName] = file;
            break;
        }
        case TZVFileChange::Remove:
            made_[folder].erase(name);
            break;
        case TZVFileChange::MakeFolder:
            made_[folder][name] = kFolder;
            made_[change.file];
            flushed_[change.file];
            break;
        }
    }

    // Path -> bytes of what lies below the roots after a power cut (a
    // folder: its path, ending in "/", with no bytes).
    std::map<std::string, std::string> AfterPowerCut(bool bytesAsWritten, bool namesAsMade) const
    {
        std::map<std::string, std::string> left;
        for (const std::string& root : roots_)
            Walk(root, namesAsMade ? made_ : flushed_, bytesAsWritten, left);
        return left;
    }

private:
    static constexpr int kFolder = -1;
    struct File {
        std::string written;
        std::string flushed;
    };
    using Names = std::map<std::string, std::map<std::string, int>>;

    void LoadFolder(const std::string& folder)
    {
        made_[folder];
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_directory()) {
                made_[folder][name] = kFolder;
                LoadFolder(folder + name + "/");
            } else {
                const std::string bytes = ReadFile(entry.path().string());
                files_.push_back({bytes, bytes});
                made_[folder][name] = static_cast<int>(files_.size()) - 1;
            }
        }
        flushed_[folder] = made_[folder];
    }

    // A file written before the seam saw it made is taken as made then.
    File& FileAt(const std::string& path)
    {
        const auto [folder, name] = Split(path);
        auto& names = made_[folder];
        if (names.find(name) == names.end()) {
            files_.emplace_back();
            names[name] = static_cast<int>(files_.size()) - 1;
        }
        return files_[static_cast<size_t>(names[name])];
    }

    void Walk(const std::string& folder, const Names& names, bool bytesAsWritten,
              std::map<std::string, std::string>& left) const
    {
        const auto found = names.find(folder);
        if (found == names.end())
            return;
        for (const auto& [name, file] : found->second) {
            if (file == kFolder) {
                left[folder + name + "/"] = "";
                Walk(folder + name + "/", names, bytesAsWritten, left);
            } else {
                const File& it = files_[static_cast<size_t>(file)];
                left[folder + name] = bytesAsWritten ? it.written : it.flushed;
            }
        }
    }

    std::vector<std::string> roots_;
    std::vector<File> files_;
    Names made_;
    Names flushed_;
};

using DiskState = std::map<std::string, std::string>;

// Puts the state on the disk below the roots, the archive's bytes into its
// own file (an update in place binds its journal to that file), and empties
// the temporary folder.
void PutOnDisk(const DiskState& state, const std::vector<std::string>& roots,
               const std::string& archive, const std::string& tempDir)
{
    for (const std::string& root : roots)
        for (const auto& entry : fs::directory_iterator(root))
            if (entry.path().string() != archive)
                fs::remove_all(entry.path());
    for (const auto& entry : fs::directory_iterator(tempDir))
        fs::remove_all(entry.path());
    if (state.find(archive) == state.end())
        fs::remove(archive);
    for (const auto& [path, bytes] : state) {
        if (path.back() == '/') {
            fs::create_directory(path);
            fs::permissions(path, fs::perms::owner_all);
        } else if (path == archive) {
            const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
            ::close(fd);
        } else {
            WriteFile(path, bytes);
            fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        }
    }
}

// The journals below a folder, at any depth.
std::vector<std::string> JournalsBelow(const std::string& folder)
{
    std::vector<std::string> journals;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().filename().string().find(".zv-journal-") != std::string::npos)
            journals.push_back(entry.path().string());
    return journals;
}

// Sets XDG_STATE_HOME for its life.
class StateHome {
public:
    explicit StateHome(const std::string& folder) : before_(std::getenv("XDG_STATE_HOME"))
    {
        fs::create_directories(folder);
        ::setenv("XDG_STATE_HOME", folder.c_str(), 1);
    }
    ~StateHome() { ::setenv("XDG_STATE_HOME", before_.c_str(), 1); }
    StateHome(const StateHome&) = delete;
    StateHome& operator=(const StateHome&) = delete;

private:
    std::string before_;
};

struct Scenario {
    const char* label;
    Place place;
    // The user's private folder and key are made by this update.
    bool firstOfTheUser;
};

// Makes the update at its place and checks the open after a power cut at
// every change of its commit. Answers the number of states opened.
size_t CheckEveryPowerCut(const Scenario& scenario, const Update& update)
{
    const Folders f;
    const std::string stateHome = f.dir.file("state/");
    const StateHome home(stateHome);
    if (!scenario.firstOfTheUser) {
        std::string why;
        const std::string folder = MakeUserStateFolder(why);
        EXPECT_TRUE(UserKey(folder, true, why).has_value()) << why;
    }
    const std::string before = ArchiveOf(f.dir, kCrashEntries);
    WriteFile(f.archive, before);
    const std::vector<std::string> roots{f.archiveFolder, stateHome};
    DiskModel disk;
    for (const std::string& root : roots)
        disk.Load(root);
    std::vector<RecordedChange> log;
    {
        OpenArchive open(scenario.place, f.archive, f.tempDir);
        open.vault.BeginUpdate();
        update.change(open.vault);
        RecordingFileSystem recording(
            scenario.place == Place::FolderWithoutNewFiles ? f.archiveFolder : "");
        open.vault.EndUpdate();
        log = recording.log;
    }
    EXPECT_EQ(ListDigest(EntryListOf(f.archive)), ListDigest(update.expected));
    std::set<DiskState> states;
    for (size_t done = 0; done <= log.size(); ++done) {
        for (const bool bytesAsWritten : {false, true})
            for (const bool namesAsMade : {false, true})
                states.insert(disk.AfterPowerCut(bytesAsWritten, namesAsMade));
        if (done < log.size())
            disk.Apply(log[done]);
    }
    std::set<std::string> tested;
    for (const DiskState& state : states) {
        PutOnDisk(state, roots, f.archive, f.tempDir);
        std::string raised;
        EntryList entries;
        try {
            OpenArchive open(scenario.place, f.archive, f.tempDir);
            entries = EntriesIn(open.vault);
        } catch (const EZVException& error) {
            raised = error.what();
        }
        const std::string archive = ReadFile(f.archive);
        EXPECT_EQ(raised, "");
        EXPECT_TRUE(entries == kCrashEntries || entries == update.expected)
            << ::testing::PrintToString(ListDigest(entries));
        if (HaveInfoZip() && tested.insert(archive).second) {
            EXPECT_EQ(Shell("unzip -tq " + Quote(f.archive)), 0);
        }
        // What the journal said is done with.
        EXPECT_EQ(JournalsBelow(f.archiveFolder), std::vector<std::string>{});
        EXPECT_EQ(JournalsBelow(stateHome), std::vector<std::string>{});
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "after a power cut leaving:\n"
                          << ::testing::PrintToString(Digest(state));
            break;
        }
    }
    return states.size();
}

} // namespace

TEST(ZipPowerCut, EveryPowerCutDuringACommitLeavesTheOldArchiveOrTheNewOne)
{
    const Scenario scenarios[] = {
        {"written anew beside the archive", Place::OwnFile, false},
        {"in place, the journal beside the archive (a caller's file stream)", Place::CallerStream,
         false},
        {"in place, the journal in the private folder (a folder that takes no new file)",
         Place::FolderWithoutNewFiles, false},
        {"in place, the user's first: the private folder and key made too",
         Place::FolderWithoutNewFiles, true},
    };
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.label);
        for (const Update& update : CrashUpdates()) {
            SCOPED_TRACE(update.label);
            // Enough states that the commit's changes were all cut through.
            EXPECT_GT(CheckEveryPowerCut(scenario, update), 10u);
            if (::testing::Test::HasFailure())
                return;
        }
    }
}
