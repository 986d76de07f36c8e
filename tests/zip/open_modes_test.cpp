// How OpenZip opens an archive by name: a missing file becomes a new archive,
// an existing one is opened read-write when it may be written and read-only
// when it may not, and a failed creation leaves no file behind.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "test_support.h"
#include "zip/zip_vault.h"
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

TEST(ZipOpenModes, FailedCreationLeavesNoFileAndNamesTheCause)
{
    vxtest::TempDir dir;
    struct Case {
        const char* label;
        std::string fileName;
        std::string stub;
        int32_t error;
        std::string named; // the file the message names
    };
    const Case cases[] = {
        {"folder missing", dir.file("no/such/folder/new.zip"), "", 19,
         dir.file("no/such/folder/new.zip")},
        {"stub missing", dir.file("new.zip"), dir.file("stub.exe"), 12, dir.file("stub.exe")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TZipVault vault;
        vault.FileName = c.fileName;
        vault.SFXStub = c.stub;
        try {
            vault.OpenZip();
            ADD_FAILURE() << "the archive opened";
        } catch (const EZVException& e) {
            EXPECT_EQ(e.NativeError(), c.error);
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
        EXPECT_FALSE(vault.Active());
        EXPECT_FALSE(fs::exists(c.fileName));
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
