// The private folder the data archive is unpacked into: it goes away with
// everything in it, and so do those of builds that ended without cleaning up;
// a destination that refuses the data, or an archive that cannot be read, is
// reported as such, not as a damaged archive.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/database/game_database.h"
#include "engine/database/game_database_archive.h"
#include "support/fifo_guard.h"
#include "support/file_modes.h"
#include "test_support.h"
#include "zip/zip_vault.h"

namespace {

namespace fs = std::filesystem;

// An archive written by the archive component itself, encrypted with the
// game's password.
void PackArchive(const std::string& archive, const std::map<std::string, std::string>& files)
{
    zv::TZipVault vault;
    vault.FileName = archive;
    vault.Password = DataArchivePassword;
    vault.OpenZipMode(zv::fmCreate);
    vault.BeginUpdate();
    for (const auto& [name, contents] : files)
        vault.AddFromBuffer(name, contents);
    vault.EndUpdate();
    vault.CloseZip();
}

// Gives the same bytes on every run because the seed is fixed. The unsigned product wraps at 32
// bits, and the top byte is taken because the low bits of such a generator repeat in short cycles.
// The first step gives 3554416254, whose top byte is 211.
std::string Noise(size_t size)
{
    std::string text(size, '\0');
    uint32_t x = 12345;
    for (char& c : text) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 24);
    }
    return text;
}

} // namespace

TEST(DataArchiveFolder, GoesAwayWithItsSubfolders)
{
    vxtest::TempDir dir;
    PackArchive(dir.file("data.zip"), {{"top.csv", "a;b\r\n"},
                                       {"sub/inner.csv", "c;d\r\n"},
                                       {"sub/deep/more.csv", "e;f\r\n"}});
    // Declared outside the block so that the path can still be checked once the folder object is
    // gone.
    std::string path;
    {
        TDataArchiveFolder folder;
        path = folder.Path();
        folder.Extract(dir.file("data.zip"), DataArchivePassword);
        ASSERT_TRUE(fs::is_regular_file(path + "sub/deep/more.csv"));
        // Clean empties the folder but keeps the directory itself, so the same object can take a
        // second Extract at the same path.
        folder.Clean();
        EXPECT_TRUE(fs::is_directory(path));
        EXPECT_TRUE(fs::is_empty(path));
        folder.Extract(dir.file("data.zip"), DataArchivePassword);
        ASSERT_TRUE(fs::is_regular_file(path + "sub/inner.csv"));
    }
    // Leaving the block ran the destructor, which has to remove the nested folders filled by the
    // second Extract too.
    EXPECT_FALSE(fs::exists(path));
}

TEST(DataArchiveFolder, AFullDiskIsNotReportedAsDamage)
{
    vxtest::TempDir dir;
    // Packed before the limit is lowered, since the limit holds for every file this process
    // writes. Unpacked, big.csv needs 300000 bytes and cannot fit into 65536, while small.csv can.
    PackArchive(dir.file("data.zip"), {{"big.csv", Noise(300000)}, {"small.csv", "x"}});
    // Writes beyond 64 KB fail, as on a full disk (the signal is ignored).
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again without special rights.
    rlimit limit = previous;
    limit.rlim_cur = 65536;
    std::string message;
    {
        // Made before the limit applies and destroyed after it is lifted, so that only Extract
        // runs under it.
        TDataArchiveFolder folder;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            folder.Extract(dir.file("data.zip"), DataArchivePassword);
        } catch (const DatabaseError& error) {
            message = error.what();
            EXPECT_EQ(error.File(), "data.zip");
        }
        ::setrlimit(RLIMIT_FSIZE, &previous);
    }
    std::signal(SIGXFSZ, previousHandler);
    // ASSERT leaves the test at once on failure, so the limit and the signal handler are put back
    // before it; otherwise later tests in this process would inherit them.
    ASSERT_FALSE(message.empty()) << "the failed write was not reported";
    EXPECT_NE(message.find("could not be unpacked"), std::string::npos) << message;
    EXPECT_NE(message.find("free some disk space"), std::string::npos) << message;
    // Advice to reinstall would not help a player whose disk is full, so neither word may appear.
    EXPECT_EQ(message.find("damaged"), std::string::npos) << message;
    EXPECT_EQ(message.find("reinstall"), std::string::npos) << message;

    // The same archive with room enough is sound.
    TDataArchiveFolder folder;
    folder.Extract(dir.file("data.zip"), DataArchivePassword);
    EXPECT_EQ(fs::file_size(folder.Path() + "big.csv"), 300000u);
}

TEST(DataArchiveFolder, AnArchiveThatCannotBeReadIsNotCalledDamaged)
{
    vxtest::TempDir dir;
    // Each make function puts something unreadable at the archive's path, and reason is the text
    // expected in brackets in the message.
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* reason;
    } cases[] = {
        {"a folder", [](const std::string& path) { fs::create_directory(path); },
         "it is not a regular file"},
        {"a FIFO", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); },
         "it is not a regular file"},
        {"a file the player may not read",
         [](const std::string& path) {
             PackArchive(path, {{"a.csv", "x;y\r\n"}});
             ::chmod(path.c_str(), 0);
         },
         "Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a subfolder of its own, so the archive is called data.zip every time and
        // the message can begin with that name.
        const std::string archive = dir.file(std::string(c.name) + "/data.zip");
        fs::create_directories(dir.file(c.name));
        c.make(archive);
        std::string message;
        // Root can open a file even when its mode is 0, so the last case depends on file modes
        // being obeyed in here.
        vxtest::WithFileModesObeyed([&] {
            // Opening a FIFO for reading normally waits until a writer appears, so an Extract that
            // simply opened the path could hang the test.
            message = vxtest::WithoutBlocking<std::string>(archive, [&] {
                try {
                    TDataArchiveFolder folder;
                    folder.Extract(archive, DataArchivePassword);
                } catch (const DatabaseError& error) {
                    return std::string(error.what());
                }
                // Returned when nothing was thrown, so the comparison below fails and shows that
                // the archive was accepted.
                return std::string("extracted");
            });
        });
        EXPECT_EQ(message, "data.zip: the data archive " + archive + " cannot be read (" +
                               c.reason + "); the game cannot make a world without it");
    }
    // Nothing of that name: the archive is missing.
    try {
        // The cases above wrote only into their subfolders, so there is no data.zip directly in
        // dir.
        TDataArchiveFolder folder;
        folder.Extract(dir.file("data.zip"), DataArchivePassword);
        // Without this line the test would pass silently if Extract did not throw.
        ADD_FAILURE() << "a missing archive was extracted";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "data.zip: the data archive is missing from the program folder; the game "
                  "cannot make a world without it");
    }
}

// Unpack folders are made in the folder TMPDIR names while one lives.
class ArchiveTempFolder {
public:
    ArchiveTempFolder()
    {
        const char* previous = std::getenv("TMPDIR");
        // Copied before setenv runs, because changing the variable may invalidate the pointer
        // getenv returned.
        if (previous)
            previous_ = previous;
        hadPrevious_ = previous != nullptr;
        ::setenv("TMPDIR", dir_.path().c_str(), 1);
    }
    // The body runs before the members are destroyed, so TMPDIR stops naming dir_ before dir_
    // goes.
    ~ArchiveTempFolder()
    {
        if (hadPrevious_)
            ::setenv("TMPDIR", previous_.c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }
    std::string file(const std::string& name) const { return dir_.file(name); }

    // Makes a folder with a file in it, last changed `age` ago.
    void MakeFolder(const std::string& name, std::chrono::minutes age) const
    {
        fs::create_directories(file(name));
        vxtest::WriteTextFile(file(name) + "/games.csv", "a;b\r\n");
        // Set last, because creating games.csv in the folder updates the folder's own time and
        // would make it look new.
        fs::last_write_time(file(name), fs::file_time_type::clock::now() - age);
    }

private:
    vxtest::TempDir dir_;
    std::string previous_;
    // Tells an unset TMPDIR from one set to an empty text; previous_ is empty in both cases.
    bool hadPrevious_ = false;
};

TEST(DataArchiveFolder, FoldersThatEndedBuildsLeftBehindAreRemoved)
{
    using std::chrono::minutes;
    // Declared before the unpack folders, so TMPDIR is already changed when they are made and they
    // are destroyed before it is put back.
    ArchiveTempFolder temp;
    vxtest::TempDir outside;
    temp.MakeFolder("vx_database_crash1", minutes(120)); // a build that crashed
    temp.MakeFolder("vx_database_fresh1", minutes(0));   // one just made, not yet locked
    temp.MakeFolder("vx_other_folder", minutes(120));    // not an unpack folder
    vxtest::WriteTextFile(temp.file("vx_database_plain"), "a file of that name");
    vxtest::WriteTextFile(outside.file("kept.csv"), "x");
    // The link's target is as old as the crashed build's folder, so a cleanup that followed the
    // link would take it for a leftover and delete kept.csv.
    fs::last_write_time(outside.path(), fs::file_time_type::clock::now() - minutes(120));
    fs::create_directory_symlink(outside.path(), temp.file("vx_database_link01"));

    // A build that is still running holds its folder, however old it is.
    TDataArchiveFolder running;
    // Searching backwards from position 0 can only match at the start, so this checks that the
    // path begins with the temporary folder and the prefix.
    ASSERT_EQ(running.Path().rfind(temp.file("vx_database_"), 0), 0u) << running.Path();
    fs::last_write_time(running.Path(), fs::file_time_type::clock::now() - minutes(120));

    // Making a folder is what clears the leftovers; no Extract is needed. This second one meets
    // the running folder after it was aged by two hours, so only its being held can save it.
    TDataArchiveFolder next;
    EXPECT_FALSE(fs::exists(temp.file("vx_database_crash1")));
    EXPECT_TRUE(fs::exists(temp.file("vx_database_fresh1/games.csv")));
    EXPECT_TRUE(fs::exists(temp.file("vx_other_folder/games.csv")));
    EXPECT_TRUE(fs::is_regular_file(temp.file("vx_database_plain")));
    EXPECT_TRUE(fs::is_symlink(temp.file("vx_database_link01")));
    EXPECT_TRUE(fs::exists(outside.file("kept.csv")));
    EXPECT_TRUE(fs::is_directory(running.Path()));
    EXPECT_TRUE(fs::is_directory(next.Path()));
}
