/*
 * Supplies the commit tests with known entry lists, the updates to run on them, and processes that
 * end partway or run as another user. The list helpers take their list by value and work out what
 * an update should leave, so the shared starting list never changes. A global test environment
 * points XDG_STATE_HOME at a temporary folder before the tests run, and the private-folder
 * functions read that variable at each call. Code that must die or change its user runs in a
 * forked child, which reports back only through its exit code.
 */
#include "commit_fixtures.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "zip/zv_file_faults.h"

namespace ziptest {

namespace fs = std::filesystem;

bool IsBelow(const std::string& file, const std::string& folder)
{
    // A plain prefix test on the text: "/t/ab" counts as below "/t/a", so pass the folder with its
    // closing "/".
    return !folder.empty() && file.rfind(folder, 0) == 0;
}

EntryList Without(EntryList entries, const std::string& name)
{
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const auto& entry) { return entry.first == name; }),
                  entries.end());
    return entries;
}

EntryList Replaced(EntryList entries, const std::string& name, const std::string& newName,
                   const std::string& data)
{
    // Each entry of that name changes where it stands, so the order is kept; with no match the
    // list comes back as it was.
    for (auto& entry : entries)
        if (entry.first == name)
            entry = {newName, data};
    return entries;
}

EntryList With(EntryList entries, const std::string& name, const std::string& data)
{
    entries.emplace_back(name, data);
    return entries;
}

// Filled during static initialization, so another file's static initializers must not rely on it
// or call CrashUpdates.
const EntryList kCrashEntries{{"a.bin", Noise(3000, 1)},
                              {"b.txt", SampleData(2500, 2)},
                              {"dir/", ""},
                              {"c.bin", Noise(2000, 3)}};

std::vector<Update> CrashUpdates()
{
    // The lambdas capture these strings by copy, as the updates outlive this call.
    const std::string added = Noise(2500, 11);
    const std::string replacement = SampleData(3500, 12);
    return {
        {"add", [=](zv::TZipVault& v) { v.AddFromBuffer("new.bin", added); },
         With(kCrashEntries, "new.bin", added)},
        {"delete the first entry", [](zv::TZipVault& v) { v.DeleteFiles("a.bin"); },
         Without(kCrashEntries, "a.bin")},
        {"replace", [=](zv::TZipVault& v) { v.AddFromBuffer("b.txt", replacement); },
         Replaced(kCrashEntries, "b.txt", "b.txt", replacement)},
    };
}

std::string ArchiveOf(const vxtest::TempDir& dir, const EntryList& entries, size_t stubSize)
{
    const std::string file = dir.file("start.zip");
    zv::TZipVault vault;
    vault.FileName = file;
    if (stubSize > 0) {
        // "MZ" counts towards the size: for 100, Noise is asked for 98. A size other than 0 must
        // be at least 2, or the unsigned subtraction wraps.
        WriteFile(dir.file("stub.exe"), "MZ" + Noise(stubSize - 2, 7));
        vault.SFXStub = dir.file("stub.exe");
    }
    vault.OpenZipMode(zv::fmCreate);
    vault.BeginUpdate();
    for (const auto& [name, data] : entries)
        vault.AddFromBuffer(name, data);
    vault.EndUpdate();
    vault.CloseZip();
    const std::string bytes = ReadFile(file);
    fs::remove(file);
    // Without a stub there is no such file; fs::remove then just answers false.
    fs::remove(dir.file("stub.exe"));
    return bytes;
}

OpenArchive::OpenArchive(Place place, const std::string& file, const std::string& tempDir)
{
    vault.TempDir = tempDir;
    if (place == Place::CallerStream) {
        stream_ = std::make_unique<zv::TZVFileStream>(file, zv::fmOpenReadWrite);
        vault.OpenZipStream(*stream_);
    } else {
        vault.FileName = file;
        vault.OpenZip();
    }
}

OpenArchive::~OpenArchive()
{
    // stream_ is declared after vault and so is destroyed before it; closing here ends the vault's
    // use of the stream while it still exists.
    vault.CloseZip();
}

int InChildProcess(const std::function<int()>& work, int raised)
{
    const pid_t child = ::fork();
    if (child == 0) {
        // Stays as the answer when work throws. The child leaves by _exit, so it never runs the
        // test program's teardown, which would delete the state folder the parent still uses.
        int code = raised;
        try {
            code = work();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "in the child process: %s\n", error.what());
        }
        ::_exit(code);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    // An exit status keeps only the low 8 bits: work answering 256 is seen as 0, and -1 as 255.
    return WEXITSTATUS(status);
}

namespace {

// The private folder of the whole test program.
class PrivateStateFolder : public ::testing::Environment {
public:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array.
        char made[] = "/tmp/vx-zip-state-XXXXXX";
        ASSERT_NE(::mkdtemp(made), nullptr);
        base_ = made;
        // Other users' private folders lie below it (AsUser).
        fs::permissions(base_, fs::perms(0711));
        ::setenv("XDG_STATE_HOME", base_.c_str(), 1);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(base_, ignored);
    }

private:
    std::string base_;
};

// Registered before main starts, as it must be before RUN_ALL_TESTS; GoogleTest owns the object
// and deletes it.
const ::testing::Environment* const kPrivateStateFolder =
    ::testing::AddGlobalTestEnvironment(new PrivateStateFolder);

} // namespace

std::string PrivateFolder()
{
    // Valid only once SetUp has set the variable, since getenv answers null before that. In a
    // child of AsUser it gives that user's folder.
    return std::string(std::getenv("XDG_STATE_HOME")) + "/vx-zip/";
}

std::vector<std::string> JournalsInPrivateFolder()
{
    std::vector<std::string> files;
    if (!fs::exists(PrivateFolder()))
        return files;
    for (const std::string& name : FilesIn(PrivateFolder()))
        if (name != "key")
            files.push_back(PrivateFolder() + name);
    return files;
}

int AsUser(uid_t user, const std::function<int()>& work, int raised)
{
    if (::geteuid() != 0)
        return -2;
    // Made and handed over while still root; for user 1000 it ends in "/user-1000", and a later
    // call reuses it.
    const std::string state =
        std::string(std::getenv("XDG_STATE_HOME")) + "/user-" + std::to_string(user);
    fs::create_directories(state);
    if (::chown(state.c_str(), user, user) != 0)
        return -1;
    return InChildProcess(
        [&] {
            ::setenv("XDG_STATE_HOME", state.c_str(), 1);
            // The order matters: after setuid the process no longer has the right to change its
            // groups.
            if (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0)
                return raised;
            return work();
        },
        raised);
}

namespace {

// Ends the process at the first write to the archive after its cut, and
// removes its second name at the cut.
class DeathAfterTheCut : public zv::TZVFileFaults {
public:
    DeathAfterTheCut(std::string archive, std::string secondName)
        : archive_(std::move(archive)), secondName_(std::move(secondName))
    {
    }

    int Check(const zv::TZVFileChange& change, size_t&) override
    {
        if (change.file != archive_)
            return 0;
        if (change.kind == zv::TZVFileChange::Resize) {
            // Writes before the first resize pass; the next write after it ends the process with
            // code 0, which tells this from the 1 DieAfterTheCut answers.
            cut_ = true;
            fs::remove(secondName_);
        } else if (cut_ && change.kind == zv::TZVFileChange::Write) {
            ::_exit(0);
        }
        return 0;
    }

private:
    std::string archive_;
    std::string secondName_;
    bool cut_ = false;
};

} // namespace

int DieAfterTheCut(const std::string& archive, const std::string& tempDir)
{
    const std::string secondName = archive + ".name";
    fs::create_hard_link(archive, secondName);
    zv::TZipVault vault;
    vault.FileName = archive;
    vault.TempDir = tempDir;
    vault.OpenZip();
    vault.BeginUpdate();
    // Needs an archive with at least one entry.
    vault.DeleteFiles(vault.Entry(vault.Count() - 1).Name);
    // Created after the open, so that only the commit in EndUpdate is watched.
    DeathAfterTheCut death(archive, secondName);
    try {
        vault.EndUpdate();
    } catch (const std::exception&) {
    }
    return 1;
}

std::string JournalBeside(const std::string& archive)
{
    const fs::path path(archive);
    // For "/t/x.zip" the search in "/t" is for names starting ".x.zip.zv-journal-". The path must
    // name a folder, as a bare file name leaves an empty one to iterate, which throws.
    const std::string start = "." + path.filename().string() + ".zv-journal-";
    for (const auto& entry : fs::directory_iterator(path.parent_path()))
        if (entry.path().filename().string().rfind(start, 0) == 0)
            return entry.path().string();
    return "";
}

Folders::Folders()
{
    fs::create_directories(tempDir);
    fs::create_directories(archiveFolder);
}

Folders::~Folders()
{
    // Clears the journals of the whole private folder, including those of another Folders still
    // alive, but leaves the key.
    for (const std::string& journal : JournalsInPrivateFolder())
        fs::remove(journal);
}

} // namespace ziptest
