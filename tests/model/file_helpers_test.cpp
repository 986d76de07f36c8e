#include "model/file_helpers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "support/fifo_guard.h"
#include "test_support.h"

TEST(FileHelpers, IncludeBackslash)
{
    EXPECT_EQ(IncludeBackslash(""), "");
    EXPECT_EQ(IncludeBackslash("/tmp"), "/tmp/");
    EXPECT_EQ(IncludeBackslash("/tmp/"), "/tmp/");
}

TEST(FileHelpers, AppDirIsTheProgramFolderWithTrailingSlash)
{
    std::string dir = AppDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.back(), '/');
    EXPECT_TRUE(std::filesystem::exists(dir + ExeFileName()));
}

TEST(FileHelpers, AppDirCanBeRedirectedAndRestored)
{
    const std::string programFolder = AppDir();
    vxtest::TempDir folder;
    OverrideAppDir(folder.path().substr(0, folder.path().size() - 1));
    EXPECT_EQ(AppDir(), folder.path());
    OverrideAppDir("");
    EXPECT_EQ(AppDir(), programFolder);
}

TEST(FileHelpers, MasksMatchWithoutRegardToCase)
{
    struct Case {
        const char* name;
        const char* mask;
        bool matches;
    };
    const Case cases[] = {
        {"game1.sav", "*.sav", true},
        {"GAME1.SAV", "*.sav", true},
        {"game1.sav.tem", "*.sav", false},
        {"readme", "*.*", true},
        {"a.vxm", "?.vxm", true},
        {"ab.vxm", "?.vxm", false},
        {"data.zip", "data.zip", true},
        {"data.zip", "DATA.ZIP", true},
        {"x", "", false},
        {"abcabc", "*abc", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesMask(c.name, c.mask), c.matches) << c.name << " ~ " << c.mask;
}

TEST(FileHelpers, ListFilesSkipsFoldersAndFiltersByMask)
{
    vxtest::TempDir dir;
    vxtest::WriteTextFile(dir.file("one.sav"), "1");
    vxtest::WriteTextFile(dir.file("two.SAV"), "2");
    vxtest::WriteTextFile(dir.file("two.sav.tem"), "t");
    std::filesystem::create_directory(dir.file("folder.sav"));

    auto names = ListFiles(dir.path(), "*.sav");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"one.sav", "two.SAV"}));
    EXPECT_TRUE(ListFiles(dir.file("missing"), "*.*").empty());
}

TEST(FileHelpers, ResolvePathCaseFindsOtherSpellings)
{
    vxtest::TempDir dir;
    std::filesystem::create_directories(dir.file("gfx/GifGaf"));
    vxtest::WriteTextFile(dir.file("gfx/GifGaf/Tv1.gif"), "x");
    EXPECT_EQ(ResolvePathCase(dir.file("GFX/gifgaf/tv1.GIF")), dir.file("gfx/GifGaf/Tv1.gif"));
    EXPECT_EQ(ResolvePathCase(dir.file("gfx/GifGaf/Tv1.gif")), dir.file("gfx/GifGaf/Tv1.gif"));
    EXPECT_EQ(ResolvePathCase(dir.file("gfx/none.gif")), dir.file("gfx/none.gif"));
    EXPECT_TRUE(FileExists(dir.file("GFX/GIFGAF/TV1.GIF")));
}

TEST(FileHelpers, ReadWholeFileReadsRegularFilesUpToTheLimitOnly)
{
    vxtest::TempDir dir;
    vxtest::WriteTextFile(dir.file("three"), "abc");
    vxtest::WriteTextFile(dir.file("four"), "abcd");
    vxtest::WriteTextFile(dir.file("empty"), "");
    std::filesystem::create_directory(dir.file("folder"));
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    const struct {
        std::string path;
        size_t limit;
        int error; // 0: read
        const char* contents;
    } cases[] = {
        {dir.file("three"), 3, 0, "abc"},
        {dir.file("THREE"), 3, 0, "abc"}, // another letter case
        {dir.file("empty"), 3, 0, ""},
        {dir.file("four"), 3, EFBIG, nullptr},
        {dir.file("missing"), 3, ENOENT, nullptr},
        {dir.file("folder"), 3, EINVAL, nullptr},
        {dir.file("fifo"), 3, EINVAL, nullptr},
        {"/dev/zero", 3, EINVAL, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string contents = "untouched";
        // The read runs on a thread of its own, with its own errno.
        const auto [read, error] = vxtest::WithoutBlocking<std::pair<bool, int>>(c.path, [&] {
            errno = 0;
            const bool done = ReadWholeFile(c.path, contents, c.limit);
            return std::pair{done, errno};
        });
        EXPECT_EQ(read, c.error == 0);
        if (c.error == 0) {
            EXPECT_EQ(contents, c.contents);
        } else {
            EXPECT_EQ(error, c.error) << std::strerror(error);
            EXPECT_EQ(contents, "untouched");
        }
    }
}

TEST(FileHelpers, ReadWholeFileRefusesAFileAboveTheDefaultLimitWithoutReadingIt)
{
    vxtest::TempDir dir;
    // A sparse file: it takes no disk space, and reading it would take the
    // limit's worth of memory and time.
    const std::string huge = dir.file("huge.tem");
    vxtest::WriteTextFile(huge, "");
    std::filesystem::resize_file(huge, MaxWholeFileBytes + 1);
    std::string contents;
    errno = 0;
    EXPECT_FALSE(ReadWholeFile(huge, contents));
    EXPECT_EQ(errno, EFBIG);
    std::filesystem::resize_file(huge, 5);
    EXPECT_TRUE(ReadWholeFile(huge, contents));
    EXPECT_EQ(contents, std::string(5, '\0'));
}

TEST(FileHelpers, ReadFailureTextSaysWhatHappened)
{
    EXPECT_EQ(ReadFailureText(EINVAL), "is not a regular file");
    EXPECT_EQ(ReadFailureText(EFBIG, 300), "is larger than 300 bytes");
    EXPECT_EQ(ReadFailureText(EACCES), "Permission denied");
}

TEST(FileHelpers, WriteFileAtomicallyReplacesWholeFileAndLeavesNoTemporary)
{
    vxtest::TempDir dir;
    std::string target = dir.file("save.sav");
    vxtest::WriteTextFile(target, "old contents that are longer");
    ASSERT_TRUE(WriteFileAtomically(target, std::string("new")));
    EXPECT_EQ(vxtest::ReadTextFile(target), "new");
    size_t entries = std::distance(std::filesystem::directory_iterator(dir.path()),
                                   std::filesystem::directory_iterator());
    EXPECT_EQ(entries, 1u);
}

TEST(FileHelpers, WriteFileAtomicallyFailureLeavesTargetAndNoTemporary)
{
    vxtest::TempDir dir;
    // A folder in the target's place makes the final rename fail.
    std::string target = dir.file("occupied");
    std::filesystem::create_directory(target);
    vxtest::WriteTextFile(target + "/inside.txt", "precious");
    EXPECT_FALSE(WriteFileAtomically(target, std::string("lost")));
    EXPECT_EQ(vxtest::ReadTextFile(target + "/inside.txt"), "precious");
    size_t entries = std::distance(std::filesystem::directory_iterator(dir.path()),
                                   std::filesystem::directory_iterator());
    EXPECT_EQ(entries, 1u);
}

TEST(FileHelpers, WriteFileAtomicallyIntoMissingFolderFails)
{
    EXPECT_FALSE(WriteFileAtomically("/nonexistent-folder/x.txt", std::string("x")));
}

TEST(FileHelpers, VersionTextHasFourNumbers)
{
    auto parts = ExeVersionParts();
    std::string expected = std::to_string(parts[0]) + "." + std::to_string(parts[1]) + "." +
                           std::to_string(parts[2]) + "." + std::to_string(parts[3]);
    EXPECT_EQ(ExeVersionText(), expected);
    EXPECT_EQ(parts[0], 3);
}

TEST(FileHelpers, FileDateTimeOfMissingFileIsZero)
{
    vxtest::TempDir dir;
    vxtest::WriteTextFile(dir.file("a"), "x");
    EXPECT_GT(FileDateTime(dir.file("a")), 0);
    EXPECT_EQ(FileDateTime(dir.file("b")), 0);
}

TEST(FileHelpers, NoDebuggerAttachedInATestRun)
{
    EXPECT_FALSE(IdeAttached());
}
