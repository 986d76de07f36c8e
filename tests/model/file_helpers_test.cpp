/*
 * Checks the file layer on real files in temporary folders: paths and masks, reading with a size
 * limit, and writing through a temporary that takes the target's place. Reads report failure
 * through errno and leave the caller's text alone. Writes either replace the whole file or leave
 * the old one, and also clear temporaries that an earlier run left for the same target. The
 * program's umask function is replaced here to count its calls, which affects the whole test
 * program.
 */
#include "model/file_helpers.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/fifo_guard.h"
#include "test_support.h"

TEST(FileHelpers, IncludeBackslash)
{
    // The character added is a forward slash. Empty text stays empty, since a slash alone would
    // name the root folder.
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
    // The folder is passed without its trailing slash to show that AppDir adds it.
    OverrideAppDir(folder.path().substr(0, folder.path().size() - 1));
    EXPECT_EQ(AppDir(), folder.path());
    // Empty text ends the redirection. It applies to the whole program, so it must be undone
    // before later tests ask for the folder.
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
    // "*.*" also matches a name without a dot, and an empty mask matches nothing. "*abc" against
    // "abcabc" needs the star to try again after the first "abc" turns out not to end the name.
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
    // The folder's name fits the mask, so its absence from the list comes from its being a folder.
    std::filesystem::create_directory(dir.file("folder.sav"));

    auto names = ListFiles(dir.path(), "*.sav");
    // The order in which a directory is read is not defined, so the names are sorted before they
    // are compared.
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
    // When nothing matches in any spelling, the path comes back as it was given.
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
    // Opening a pipe for reading normally waits for a writer, and none comes here. The read must
    // refuse it without waiting.
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    const struct {
        std::string path;
        // With a limit of 3, three bytes are read and four are refused with EFBIG, so the limit
        // itself is allowed.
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
            // A successful call need not reset errno, so it is cleared first to keep an old value
            // from being taken for this read's.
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
    // One byte above the limit, the smallest size that must be refused.
    std::filesystem::resize_file(huge, MaxWholeFileBytes + 1);
    std::string contents;
    errno = 0;
    EXPECT_FALSE(ReadWholeFile(huge, contents));
    EXPECT_EQ(errno, EFBIG);
    // The same file cut to 5 bytes is read, so its size was the reason for the refusal. Its bytes
    // are zeros, as resizing fills it with them.
    std::filesystem::resize_file(huge, 5);
    EXPECT_TRUE(ReadWholeFile(huge, contents));
    EXPECT_EQ(contents, std::string(5, '\0'));
}

TEST(FileHelpers, ReadFailureTextSaysWhatHappened)
{
    // Two codes have wording of their own, the second with the limit in it; another code gets the
    // system's text.
    EXPECT_EQ(ReadFailureText(EINVAL), "is not a regular file");
    EXPECT_EQ(ReadFailureText(EFBIG, 300), "is larger than 300 bytes");
    EXPECT_EQ(ReadFailureText(EACCES), "Permission denied");
}

TEST(FileHelpers, WriteFileAtomicallyReplacesWholeFileAndLeavesNoTemporary)
{
    vxtest::TempDir dir;
    std::string target = dir.file("save.sav");
    // Longer than the new contents, so a writer that went over the old file without cutting it
    // would leave a tail behind.
    vxtest::WriteTextFile(target, "old contents that are longer");
    ASSERT_TRUE(WriteFileAtomically(target, std::string("new")));
    EXPECT_EQ(vxtest::ReadTextFile(target), "new");
    // One entry means the target alone, with no temporary beside it.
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
    // The contents can be written, but a file cannot be renamed over a folder. The writer then has
    // to report failure and remove its own temporary, which the count below checks.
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

// Every umask() call of this program, the library's included, comes here
// and is counted: setting the umask is process-wide, so a writer that sets
// it, even for a moment, changes the mode of files other threads create.
namespace {
// Atomic, because any thread of the program may come through the function below.
std::atomic<int> umaskCalls{0};
} // namespace
extern "C" mode_t umask(mode_t mask) noexcept
{
    ++umaskCalls;
    // Goes to the kernel directly, as calling umask by name here would call this function again.
    // The old mask is returned as usual.
    return static_cast<mode_t>(::syscall(SYS_umask, mask));
}

namespace {

// Sets the umask for a test and puts the old one back.
class UmaskScope {
public:
    // The constructor and the destructor each go through the counted function, which is why the
    // test clears the counter after making the scope.
    explicit UmaskScope(mode_t mask) : old_(::umask(mask)) {}
    ~UmaskScope() { ::umask(old_); }

private:
    mode_t old_;
};

TEST(FileHelpers, WriteFileAtomicallyGivesTheUmaskModeWithoutTouchingTheUmask)
{
    for (const mode_t mask : {mode_t{022}, mode_t{027}, mode_t{077}}) {
        SCOPED_TRACE(mask);
        vxtest::TempDir dir;
        const UmaskScope scope(mask);
        umaskCalls = 0;
        ASSERT_TRUE(WriteFileAtomically(dir.file("vx3.con"), std::string("1\r\n0\r\n")));
        EXPECT_EQ(umaskCalls.load(), 0);
        struct stat info {};
        ASSERT_EQ(::stat(dir.file("vx3.con").c_str(), &info), 0);
        // The mode is 0666 without the bits of the mask: 022 gives 0644, 027 gives 0640 and 077
        // gives 0600.
        EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
    }
}

// Returns a set, so the order in which the folder is read does not matter to the comparisons.
std::set<std::string> EntriesOf(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A crash while a file is written leaves its temporary; the first write of
// that file in the next run removes it, and nothing that is not one of its
// temporaries.
TEST(FileHelpers, TheFirstWriteOfAFileRemovesTheTemporariesACrashLeft)
{
    // A leftover is the target's exact name, then ".tmp-", then six letters or digits. Each kept
    // entry breaks one part of that.
    const struct {
        const char* entry;
        bool removed;
    } cases[] = {
        {"DB.txt.tmp-Ab3xYz", true},   {"DB.txt.tmp-000000", true},
        {"DB.txt.tmp-Ab3xY", false},                                 // five characters
        {"DB.txt.tmp-Ab3xYz7", false},                               // seven
        {"DB.txt.tmp-Ab_x.z", false},                                // not letters and digits
        {"DB.txt.tmp-", false},        {"db.txt.tmp-Ab3xYz", false}, // another file's
        {"XDB.txt.tmp-Ab3xYz", false},                               // another file's
        {"Vx3.tid.tmp-Ab3xYz", false},                               // another file's
        {"DB.txt.bak", false},
    };
    vxtest::TempDir dir;
    for (const auto& c : cases)
        vxtest::WriteTextFile(dir.file(c.entry), "half written");
    // A folder of that name is no temporary the writer made.
    std::filesystem::create_directory(dir.file("DB.txt.tmp-Folder"));
    // The folder is new, so this is the first write of this path in the program, the one that
    // clears leftovers.
    ASSERT_TRUE(WriteFileAtomically(dir.file("DB.txt"), std::string("table")));
    const std::set<std::string> left = EntriesOf(dir.path());
    for (const auto& c : cases)
        EXPECT_EQ(left.count(c.entry), c.removed ? 0u : 1u) << c.entry;
    EXPECT_EQ(left.count("DB.txt.tmp-Folder"), 1u);
    EXPECT_EQ(vxtest::ReadTextFile(dir.file("DB.txt")), "table");
}

// The game's own writers, each with a leftover of its own file.
TEST(FileHelpers, LeftoversOfEveryWriterAreRemoved)
{
    vxtest::TempDir dir;
    // "hs.tmp" ends like a temporary itself, yet it is a target and must survive.
    const std::vector<std::string> names = {"DB.txt",       "Vx3.tid", "hs.tmp",
                                            "Namstart.txt", "vx3.con", "vx3_session.log"};
    // All leftovers are laid out before the first write, and the final comparison leaves room for
    // the targets alone.
    for (const std::string& name : names)
        vxtest::WriteTextFile(dir.file(name + ".tmp-q1W2e3"), "half written");
    for (const std::string& name : names)
        ASSERT_TRUE(WriteFileAtomically(dir.file(name), std::string("whole")));
    EXPECT_EQ(EntriesOf(dir.path()), std::set<std::string>(names.begin(), names.end()));
}

// A temporary still being written is locked by its writer and kept; once
// its writer is gone it is a leftover.
TEST(FileHelpers, ATemporaryBeingWrittenIsKept)
{
    vxtest::TempDir dir;
    const std::string temporary = dir.file("hs.tmp.tmp-Zz9Zz9");
    vxtest::WriteTextFile(temporary, "being written");
    // A lock made with flock belongs to the opened file and not to the process. The test can
    // therefore play the writer, and the cleaner's own opening of the file still finds it locked.
    const int fd = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    // The result is the number of files removed: 0 while the lock is held, and 1 after the close
    // has released it.
    EXPECT_EQ(RemoveOrphanedTemporaries(dir.file("hs.tmp")), 0);
    EXPECT_TRUE(std::filesystem::exists(temporary));
    ::close(fd);
    EXPECT_EQ(RemoveOrphanedTemporaries(dir.file("hs.tmp")), 1);
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

TEST(FileHelpers, VersionTextHasFourNumbers)
{
    auto parts = ExeVersionParts();
    std::string expected = std::to_string(parts[0]) + "." + std::to_string(parts[1]) + "." +
                           std::to_string(parts[2]) + "." + std::to_string(parts[3]);
    EXPECT_EQ(ExeVersionText(), expected);
    // The first number is pinned to 3, while the others may change without touching this test.
    EXPECT_EQ(parts[0], 3);
}

TEST(FileHelpers, FileDateTimeOfMissingFileIsZero)
{
    vxtest::TempDir dir;
    vxtest::WriteTextFile(dir.file("a"), "x");
    EXPECT_GT(FileDateTime(dir.file("a")), 0);
    // 0 marks a missing file, so a real file has to give more than that.
    EXPECT_EQ(FileDateTime(dir.file("b")), 0);
}

TEST(FileHelpers, NoDebuggerAttachedInATestRun)
{
    EXPECT_FALSE(IdeAttached());
}
} // namespace
