// How OpenZip opens an archive by name: a missing file becomes a new archive,
// an existing one is opened read-write when it may be written and read-only
// when it may not, and a failed creation leaves behind no file it made.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "test_support.h"
#include "zip/zip_vault.h"
#include "zip/zv_file_faults.h"
#include "zip_fixtures.h"

using namespace zv;
using namespace ziptest;
namespace fs = std::filesystem;

extern char** environ;

namespace {

// A program the test starts from a file: while it runs, the kernel refuses
// to open that file for writing, whatever the caller's rights, so the file
// is read-only even to root.
class RunningProgramFile {
public:
    explicit RunningProgramFile(const std::string& path) : path_(path)
    {
        char* argv[] = {const_cast<char*>(path_.c_str()), const_cast<char*>("60"), nullptr};
        if (::posix_spawn(&pid_, path_.c_str(), nullptr, nullptr, argv, environ) != 0)
            pid_ = -1;
    }
    ~RunningProgramFile()
    {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    RunningProgramFile(const RunningProgramFile&) = delete;
    RunningProgramFile& operator=(const RunningProgramFile&) = delete;

    // Waits until the program runs from the file (its exec is done).
    bool Running() const
    {
        const std::string exe = "/proc/" + std::to_string(pid_) + "/exe";
        for (int i = 0; pid_ > 0 && i < vxtest::GenerousWaitMs / 10; ++i) {
            std::error_code error;
            if (fs::read_symlink(exe, error) == fs::canonical(path_, error))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

private:
    std::string path_;
    pid_t pid_ = -1;
};

// Another program that makes an archive at a name just before this one's
// own creation of a file there (none for an empty name).
class ArchiveMadeAtCreation : public TZVFileFaults {
public:
    ArchiveMadeAtCreation(const std::string& path, const std::string& bytes)
        : path_(path), bytes_(bytes)
    {
    }
    int Check(const TZVFileChange& change, size_t&) override
    {
        if (change.kind == TZVFileChange::Create && !path_.empty() && change.file == path_)
            WriteFile(path_, bytes_);
        return 0;
    }

private:
    std::string path_;
    std::string bytes_;
};

// A disk that takes the file made at a name but none of its bytes.
class WritesRefusedAt : public TZVFileFaults {
public:
    explicit WritesRefusedAt(const std::string& path) : path_(path) {}
    int Check(const TZVFileChange& change, size_t&) override
    {
        return change.kind == TZVFileChange::Write && change.file == path_ ? ENOSPC : 0;
    }

private:
    std::string path_;
};

// What lies at a name: "nothing", "a folder", "a link to " where it leads,
// or "a file: " and its bytes.
std::string WhatLiesAt(const std::string& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return "nothing";
    if (S_ISDIR(info.st_mode))
        return "a folder";
    if (S_ISLNK(info.st_mode))
        return "a link to " + fs::read_symlink(path).string();
    return "a file: " + ReadFile(path);
}

} // namespace

TEST(ZipOpenModes, MissingFileBecomesAnEmptyArchive)
{
    vxtest::TempDir dir;
    const std::string archive = dir.file("data.zip");
    TZipVault vault;
    vault.FileName = archive;
    vault.OpenZip();
    EXPECT_TRUE(vault.Active());
    EXPECT_EQ(vault.Count(), 0);
    // Open, nothing is read: the check answers at once.
    EXPECT_TRUE(vault.CheckArchiveFile());
    vault.CloseZip();

    const std::string bytes = ReadFile(archive);
    ASSERT_EQ(bytes.size(), 22u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("PK\x05\x06", 4));
    EXPECT_EQ(bytes.substr(4), std::string(18, '\0'));
    TZipVault reader;
    reader.FileName = archive;
    reader.OpenZip();
    EXPECT_EQ(reader.Count(), 0);
}

TEST(ZipOpenModes, ArchiveThatCannotBeWrittenOpensReadOnly)
{
    vxtest::TempDir dir;
    const std::string archive = dir.file("running.zip");
    const std::string program = ReadFile("/bin/sleep");
    ASSERT_FALSE(program.empty());
    // A program with an archive behind it, as a self-extracting file is.
    WriteFile(archive, program + BuildArchive({StoredEntry("a.txt", "abc")}));
    ::chmod(archive.c_str(), 0755);
    const std::string before = ReadFile(archive);
    RunningProgramFile running(archive);
    ASSERT_TRUE(running.Running());
    const int probe = ::open(archive.c_str(), O_RDWR);
    ASSERT_LT(probe, 0) << "the running program's file opened for writing";
    ASSERT_EQ(errno, ETXTBSY);

    TZipVault vault;
    vault.FileName = archive;
    vault.OpenZip();
    EXPECT_EQ(AccessModesOn(archive), std::vector<int>{O_RDONLY});
    ASSERT_EQ(vault.Count(), 1);
    TZVMemoryStream out;
    vault.ExtractEntryToStream(0, out);
    EXPECT_EQ(std::string(out.Bytes().begin(), out.Bytes().end()), "abc");

    vault.BeginUpdate();
    vault.AddFromBuffer("b.txt", "bee");
    try {
        vault.EndUpdate();
        ADD_FAILURE() << "an archive opened read-only took a change";
    } catch (const EZVException& e) {
        EXPECT_EQ(e.NativeError(), 32);
    }
    vault.CloseZip();
    EXPECT_EQ(ReadFile(archive), before);
}

// A failed creation removes the file it made and nothing else: what lay at
// the name (a folder, a link leading nowhere or round in a loop) or was put
// there by another program between OpenZip's look and its creation stays
// as it was. The error names the file and the system's reason; so does a
// disk that refuses the new archive's first bytes.
TEST(ZipOpenModes, FailedCreationRemovesOnlyWhatItMadeAndNamesTheCause)
{
    const std::string otherArchive = BuildArchive({StoredEntry("theirs.txt", "not ours")});
    struct Case {
        const char* label;
        std::string name;                                    // below the test's folder
        std::string stub;                                    // below the test's folder, or none
        std::function<void(const std::string& path)> before; // what lies at the name
        bool madeMeanwhile; // another program makes an archive there
        int32_t error;
        std::string named;     // below the test's folder: the file the message names
        std::string reason;    // the system's reason the message gives, or none
        std::string after;     // what lies at the name afterwards (WhatLiesAt)
        bool diskFull = false; // the file is made, its bytes are refused
    };
    const auto nothing = [](const std::string&) {};
    const Case cases[] = {
        {"folder missing", "no/such/folder/new.zip", "", nothing, false, kErrArchiveNotCreated,
         "no/such/folder/new.zip", std::strerror(ENOENT), "nothing"},
        {"stub missing", "new.zip", "stub.exe", nothing, false, 12, "stub.exe", "", "nothing"},
        {"an empty folder", "folder.zip", "",
         [](const std::string& path) { fs::create_directory(path); }, false, kErrArchiveNotCreated,
         "folder.zip", std::strerror(EEXIST), "a folder"},
        {"a link leading nowhere", "dangling.zip", "",
         [](const std::string& path) { fs::create_symlink("gone.zip", path); }, false,
         kErrArchiveNotCreated, "dangling.zip", std::strerror(EEXIST), "a link to gone.zip"},
        {"a link loop", "loop.zip", "",
         [](const std::string& path) {
             fs::create_symlink("loop2.zip", path);
             fs::create_symlink(fs::path(path).filename(),
                                fs::path(path).parent_path() / "loop2.zip");
         },
         false, kErrArchiveNotCreated, "loop.zip", std::strerror(EEXIST), "a link to loop2.zip"},
        {"an archive another program makes meanwhile", "raced.zip", "", nothing, true,
         kErrArchiveNotCreated, "raced.zip", std::strerror(EEXIST), "a file: " + otherArchive},
        {"a disk that takes no byte of the new archive", "full.zip", "", nothing, false,
         kErrArchiveNotCreated, "full.zip", std::strerror(ENOSPC), "nothing", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        vxtest::TempDir dir;
        const std::string path = dir.file(c.name);
        c.before(path);
        const std::vector<std::string> namesBefore = FilesIn(dir.path());
        TZipVault vault;
        vault.FileName = path;
        vault.SFXStub = c.stub.empty() ? "" : dir.file(c.stub);
        try {
            // Only the fault installed last is asked: one per case.
            std::unique_ptr<TZVFileFaults> fault;
            if (c.diskFull)
                fault = std::make_unique<WritesRefusedAt>(path);
            else
                fault = std::make_unique<ArchiveMadeAtCreation>(c.madeMeanwhile ? path : "",
                                                                otherArchive);
            vault.OpenZip();
            ADD_FAILURE() << "the archive opened";
        } catch (const EZVException& e) {
            EXPECT_EQ(e.NativeError(), c.error) << e.what();
            EXPECT_NE(std::string(e.what()).find(dir.file(c.named)), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        EXPECT_FALSE(vault.Active());
        EXPECT_EQ(WhatLiesAt(path), c.after);
        // Nothing else was made, also not where a link leads.
        std::vector<std::string> namesAfter = FilesIn(dir.path());
        std::erase(namesAfter, fs::path(path).filename().string());
        std::vector<std::string> expectedNames = namesBefore;
        std::erase(expectedNames, fs::path(path).filename().string());
        EXPECT_EQ(namesAfter, expectedNames);
    }
}

namespace {

// The ways a program makes a new archive at the vault's file name: OpenZip
// of a missing name, and the explicit creation over what lies there.
struct NewArchiveWay {
    const char* label;
    bool overExisting; // a file lies at the name first
    bool stub;         // SFXStub names a stub to put in front
    void (*create)(TZipVault& vault);
};

const NewArchiveWay kNewArchiveWays[] = {
    {"OpenZip of a missing name", false, false, [](TZipVault& v) { v.OpenZip(); }},
    {"OpenZip of a missing name with a stub", false, true, [](TZipVault& v) { v.OpenZip(); }},
    {"OpenZipMode(fmCreate)", false, false, [](TZipVault& v) { v.OpenZipMode(fmCreate); }},
    {"OpenZipMode(fmCreate) over a file", true, false,
     [](TZipVault& v) { v.OpenZipMode(fmCreate); }},
};

// Makes the archive the way says in a child process that ends at once,
// before any commit and without closing; answers whether it made it.
bool CreatedByAProgramThatDies(const NewArchiveWay& way, const std::string& path,
                               const std::string& stub)
{
    const pid_t child = ::fork();
    if (child == 0) {
        int status = 0;
        try {
            TZipVault vault;
            vault.FileName = path;
            vault.SFXStub = stub;
            way.create(vault);
        } catch (...) {
            status = 1;
        }
        ::_exit(status);
    }
    int status = -1;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// The archive at the path holds the stub (if any) and then exactly the
// entry added: every reader takes it.
void ExpectStubAndEntry(const std::string& path, const std::string& stub, const EntryList& entry)
{
    EXPECT_EQ(ReadFile(path).substr(0, stub.size()), stub);
    EXPECT_EQ(ListDigest(EntryListOf(path)), ListDigest(entry));
    if (HaveInfoZip()) {
        EXPECT_EQ(Shell("unzip -tq " + Quote(path)), 0) << Output("unzip -t " + Quote(path));
    }
}

} // namespace

// A file the archiver makes is an archive from the moment it exists: its
// empty directory (behind a stub where there is one) is written and flushed
// when it is made. A second archiver that opens it before the first commit
// reads an empty archive and adds to it; a program that dies before its
// first commit leaves a file that the next open reads as an empty archive
// and adds to.
TEST(ZipOpenModes, ANewArchiveOpensBeforeItsFirstCommit)
{
    for (const NewArchiveWay& way : kNewArchiveWays) {
        SCOPED_TRACE(way.label);
        vxtest::TempDir dir;
        const std::string path = dir.file("new.zip");
        const std::string stub = way.stub ? SampleData(300, 5) : "";
        if (way.stub)
            WriteFile(dir.file("stub.bin"), stub);
        const std::string stubPath = way.stub ? dir.file("stub.bin") : "";
        {
            SCOPED_TRACE("a second archiver meanwhile");
            if (way.overExisting)
                WriteFile(path, "what lay there before");
            TZipVault first;
            first.FileName = path;
            first.SFXStub = stubPath;
            way.create(first);
            TZipVault second;
            second.FileName = path;
            try {
                second.OpenZip();
                EXPECT_EQ(second.Count(), 0);
                second.AddFromBuffer("second.txt", "added meanwhile");
                second.CloseZip();
            } catch (const EZVException& error) {
                ADD_FAILURE() << error.what();
            }
            first.CloseZip();
            ExpectStubAndEntry(path, stub, {{"second.txt", "added meanwhile"}});
        }
        {
            SCOPED_TRACE("a program killed before its first commit");
            std::filesystem::remove(path);
            if (way.overExisting)
                WriteFile(path, "what lay there before");
            ASSERT_TRUE(CreatedByAProgramThatDies(way, path, stubPath));
            TZipVault next;
            next.FileName = path;
            try {
                next.OpenZip();
                EXPECT_EQ(next.Count(), 0);
                EXPECT_EQ(next.Warnings(), std::vector<std::string>{});
                next.AddFromBuffer("after.txt", "added after the crash");
                next.CloseZip();
            } catch (const EZVException& error) {
                ADD_FAILURE() << error.what();
            }
            ExpectStubAndEntry(path, stub, {{"after.txt", "added after the crash"}});
        }
    }
}

TEST(ZipOpenModes, ExtractorRefusesAMissingArchiveAndCreatesNothing)
{
    const char* bin = std::getenv("VX_BIN_DIR");
    const std::string program = std::string(bin ? bin : ".") + "/vx-unzip";
    ASSERT_TRUE(fs::exists(program)) << program;
    vxtest::TempDir dir;
    const std::string archive = dir.file("gone.zip");
    EXPECT_EQ(Shell(Quote(program) + " " + Quote(archive) + " " + Quote(dir.file("out")) +
                    " > /dev/null 2> " + Quote(dir.file("stderr"))),
              1);
    const std::string errors = ReadFile(dir.file("stderr"));
    EXPECT_NE(errors.find(archive), std::string::npos) << errors;
    EXPECT_FALSE(fs::exists(archive));
}
