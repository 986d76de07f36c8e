// The private folder the data archive is unpacked into: it goes away with
// everything in it, and a destination that refuses the data is reported as
// such, not as a damaged archive.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <string>

#include "engine/game_database.h"
#include "engine/game_database_archive.h"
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
    std::string path;
    {
        TDataArchiveFolder folder;
        path = folder.Path();
        folder.Extract(dir.file("data.zip"), DataArchivePassword);
        ASSERT_TRUE(fs::is_regular_file(path + "sub/deep/more.csv"));
        folder.Clean();
        EXPECT_TRUE(fs::is_directory(path));
        EXPECT_TRUE(fs::is_empty(path));
        folder.Extract(dir.file("data.zip"), DataArchivePassword);
        ASSERT_TRUE(fs::is_regular_file(path + "sub/inner.csv"));
    }
    EXPECT_FALSE(fs::exists(path));
}

TEST(DataArchiveFolder, AFullDiskIsNotReportedAsDamage)
{
    vxtest::TempDir dir;
    PackArchive(dir.file("data.zip"), {{"big.csv", Noise(300000)}, {"small.csv", "x"}});
    // Writes beyond 64 KB fail, as on a full disk (the signal is ignored).
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limit = previous;
    limit.rlim_cur = 65536;
    std::string message;
    {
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
    ASSERT_FALSE(message.empty()) << "the failed write was not reported";
    EXPECT_NE(message.find("could not be unpacked"), std::string::npos) << message;
    EXPECT_NE(message.find("free some disk space"), std::string::npos) << message;
    EXPECT_EQ(message.find("damaged"), std::string::npos) << message;
    EXPECT_EQ(message.find("reinstall"), std::string::npos) << message;

    // The same archive with room enough is sound.
    TDataArchiveFolder folder;
    folder.Extract(dir.file("data.zip"), DataArchivePassword);
    EXPECT_EQ(fs::file_size(folder.Path() + "big.csv"), 300000u);
}
