/*
 * Checks the session log both in memory and on disk: its header, entries and footer, the time
 * stamps, the numbered copies of earlier runs, trimming and the counted words. The fixture gives
 * each test a temporary folder and a clock that moves only when the test moves it, so whole lines
 * can be compared exactly. Most tests build a log, write entries and then compare its lines, the
 * file or both with the expected text. The last tests use the free functions, which write to the
 * program's real log beside the executable.
 */
#include "model/session_log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "model/file_helpers.h"
#include "model/game_run.h"
#include "test_support.h"

namespace {

// The executable name that the tests pass in the setup, with ".log" added.
const std::string kLogName = "game.exe.log";
// Parentheses matter here: braces would make a string of two characters instead of 109 stars.
const std::string kStars(109, '*');
// Spaces that stand in for "hh:" on lines without a time stamp.
const std::string kIndent = "   ";

// A newline at the end of the file adds no empty last line, while blank lines in between are kept,
// so the result can be compared one to one with the log's own lines.
std::vector<std::string> SplitLogLines(const std::string& contents)
{
    std::vector<std::string> lines;
    std::istringstream stream(contents);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> FileLines(const std::string& path)
{
    return SplitLogLines(vxtest::ReadTextFile(path));
}

// Copies the lines into a vector, so that they can be compared with FileLines and with expected
// lists.
std::vector<std::string> AllLines(const SessionLog& log)
{
    return {log.Lines().begin(), log.Lines().end()};
}

// A log in its own temporary folder with a clock the test moves by hand.
class SessionLogTest : public ::testing::Test {
protected:
    SessionLogTest()
    {
        // std::tm counts years from 1900 and months from 0, so this is 5 March 2027, 14:07:09.
        now.tm_year = 2027 - 1900;
        now.tm_mon = 2; // March
        now.tm_mday = 5;
        now.tm_hour = 14;
        now.tm_min = 7;
        now.tm_sec = 9;
    }

    SessionLog MakeLog()
    {
        // The lambda reads the fixture's clock at each call, so NextSecond also affects logs that
        // exist already. It holds a pointer to the fixture, which must therefore outlive the log.
        SessionLog log(SessionLogSetup{dir.path(), "game.exe", "/opt/game/game.exe", "1.2.3.4",
                                       [this] { return now; }});
        log.SetStatistics(true);
        log.SetBackupCount(2);
        log.Init();
        return log;
    }

    // Nothing carries over into minutes, so a test may call this at most 50 times from the
    // starting second 9.
    void NextSecond() { ++now.tm_sec; }

    // The lines written for entries: everything between header and footer.
    static std::vector<std::string> Body(const SessionLog& log)
    {
        // Needs a log with both header and footer; with fewer lines than the two together the
        // range would be invalid.
        const auto& lines = log.Lines();
        return {lines.begin() + SessionLog::HeaderLineCount,
                lines.end() - SessionLog::FooterLineCount};
    }

    vxtest::TempDir dir;
    std::tm now{};
};

TEST_F(SessionLogTest, FirstEntryWritesHeaderEntryAndFooter)
{
    SessionLog log = MakeLog();
    log.Write("Application Init...");

    const std::string headerIndent(19 + 3, ' '); // as long as "05/03/2027 14:07:09", + 3
    const std::vector<std::string> expected = {
        kStars,
        headerIndent + "Log Stated :05/03/2027 14:07:09",
        headerIndent + "Program    :/opt/game/game.exe",
        headerIndent + "Version    :1.2.3.4",
        kStars,
        "14:07:09 : Application Init...",
        kStars,
        "Log:game.exe.log   Statistics -->  Fatal errors:0  Error:0  Warnings:0",
        kStars,
    };
    // Memory and file are compared with the same list, so a line missing from either one fails.
    EXPECT_EQ(AllLines(log), expected);
    EXPECT_EQ(FileLines(dir.file(kLogName)), expected);
    EXPECT_EQ(log.FileName(), kLogName);
    EXPECT_EQ(log.Folder(), dir.path());
    // The temporary file of the atomic write is gone; only the log is left.
    EXPECT_EQ(ListFiles(dir.path(), "*"), std::vector<std::string>{kLogName});
}

TEST_F(SessionLogTest, FileIsRewrittenAfterEveryEntryWithOneFooter)
{
    SessionLog log = MakeLog();
    for (int i = 1; i <= 4; ++i) {
        log.Write("entry " + std::to_string(i));
        NextSecond();
        std::vector<std::string> onDisk = FileLines(dir.file(kLogName));
        EXPECT_EQ(onDisk, AllLines(log)) << "after entry " << i;
        // Five header lines, i entries and three footer lines. A footer left behind by an earlier
        // save would make the file longer.
        EXPECT_EQ(onDisk.size(), static_cast<size_t>(5 + i + 3)) << "after entry " << i;
        // The fourth line from the end is the last entry, just above the footer. Its text starts
        // at column 11, after the eight characters of the time and " : ".
        EXPECT_EQ(onDisk[onDisk.size() - 4].substr(11), "entry " + std::to_string(i));
    }
}

// A crash while the log was written leaves its temporary beside it. The
// log clears those once, as a run starts its file: a leftover that appears
// later in the run stays through the run's further entries (no folder scan
// per entry) and goes with the next run's first entry.
TEST_F(SessionLogTest, LeftoversAreClearedOnceAsARunStartsItsFile)
{
    const std::string crashed = dir.file(kLogName + ".tmp-Cr4sh1");
    const std::string later = dir.file(kLogName + ".tmp-L4ter1");
    vxtest::WriteTextFile(crashed, "half written");
    {
        SessionLog log = MakeLog();
        log.Write("first");
        EXPECT_FALSE(std::filesystem::exists(crashed));
        vxtest::WriteTextFile(later, "half written");
        // One more entry in the same second and one in the next: neither may clear the new
        // leftover.
        log.Write("second");
        NextSecond();
        log.Write("third");
        EXPECT_TRUE(std::filesystem::exists(later));
        EXPECT_EQ(FileLines(dir.file(kLogName)), AllLines(log));
    }
    // The first log is gone by now, so this one stands for a new start of the program on the same
    // folder.
    SessionLog nextRun = MakeLog();
    nextRun.Write("next run");
    EXPECT_FALSE(std::filesystem::exists(later));
}

TEST_F(SessionLogTest, RotationOverThreeRuns)
{
    // Each run is a fresh log object on the same folder, as each start of
    // the program is.
    struct Run {
        std::string text;
        std::string inLog, inFirstCopy, inSecondCopy; // empty: file absent
    };
    // Two copies are kept, so each run moves the earlier texts one place on, and by run four the
    // text of run one is gone.
    const std::vector<Run> runs = {
        {"run one", "run one", "", ""},
        {"run two", "run two", "run one", ""},
        {"run three", "run three", "run two", "run one"},
        {"run four", "run four", "run three", "run two"},
    };
    auto firstEntry = [&](const std::string& name) -> std::string {
        if (!std::filesystem::exists(dir.file(name)))
            return "";
        // Index 5 is the first line below the five header lines. at() throws if the file is
        // shorter, which fails the test instead of reading past the end.
        return FileLines(dir.file(name)).at(5).substr(11);
    };
    for (const Run& run : runs) {
        SessionLog log = MakeLog();
        log.Write(run.text);
        log.Write(run.text + ", second entry"); // rotates nothing more
        EXPECT_EQ(firstEntry(kLogName), run.inLog) << run.text;
        EXPECT_EQ(firstEntry("1_" + kLogName), run.inFirstCopy) << run.text;
        EXPECT_EQ(firstEntry("2_" + kLogName), run.inSecondCopy) << run.text;
        EXPECT_FALSE(std::filesystem::exists(dir.file("3_" + kLogName))) << run.text;
    }
}

TEST_F(SessionLogTest, BackupCountDecidesHowManyCopiesAreKept)
{
    for (int backups : {0, 1, 3}) {
        vxtest::TempDir folder;
        for (int run = 1; run <= 5; ++run) {
            // Init is not called here: the first Write sets the log up by itself and moves the
            // older files on.
            SessionLog log(
                SessionLogSetup{folder.path(), "game.exe", "p", "v", [this] { return now; }});
            // Must come before Write, which already needs the count when it starts the file.
            log.SetBackupCount(backups);
            log.Write("run " + std::to_string(run));
        }
        for (int copy = 1; copy <= 5; ++copy) {
            std::string path = folder.file(std::to_string(copy) + "_" + kLogName);
            bool kept = copy <= backups;
            // ASSERT rather than EXPECT, so the test stops before it reads a copy that is not
            // there.
            ASSERT_EQ(std::filesystem::exists(path), kept) << backups << " backups, copy " << copy;
            if (kept) {
                // Copy 1 is the run before the last, so copy n holds run 5 - n: with three copies
                // they are runs 4, 3 and 2, and run 1 is lost.
                EXPECT_EQ(FileLines(path).at(5).substr(11), "run " + std::to_string(5 - copy));
            }
        }
        EXPECT_EQ(FileLines(folder.file(kLogName)).at(5).substr(11), "run 5");
    }
}

TEST_F(SessionLogTest, EntriesInTheSameSecondShareOneStampAndOneColumn)
{
    SessionLog log = MakeLog();
    log.Write("first");
    log.Write("second");
    log.Write("success", SessionLog::KindSuccess);
    log.Write("arrow", SessionLog::KindArrow);
    log.Write("error", SessionLog::KindError);
    NextSecond();
    log.Write("next second");

    // Only the first entry of a second shows the time. The others fill the same 11 columns with
    // blanks or with the marker of their kind.
    const std::vector<std::string> expected = {
        "14:07:09 : first",        kIndent + "      : second", kIndent + " +    : success",
        kIndent + "-->   : arrow", kIndent + "!!!   : error",  "14:07:10 : next second",
    };
    const std::vector<std::string> body = Body(log);
    EXPECT_EQ(body, expected);
    // None of these letters occurs in a stamp or marker, so the first hit is the start of the
    // text.
    for (size_t i = 0; i < body.size(); ++i)
        EXPECT_EQ(body[i].find_first_of("fsaen"), 11u) << "text column of line " << i;
}

TEST_F(SessionLogTest, ErrorEntriesNeverCarryTheTime)
{
    // An error entry does not use up the stamp of its second either: the normal entry after it
    // still shows 14:07:09.
    SessionLog log = MakeLog();
    log.Write("first error", SessionLog::KindError); // first entry of the run
    log.Write("normal");                             // still the first stamp of this second
    NextSecond();
    log.Write("later error", SessionLog::KindError); // first in its second
    const std::vector<std::string> expected = {
        kIndent + "!!!   : first error",
        "14:07:09 : normal",
        kIndent + "!!!   : later error",
    };
    EXPECT_EQ(Body(log), expected);
}

TEST_F(SessionLogTest, StylesReplaceTheText)
{
    SessionLog log = MakeLog();
    log.Write("ignored", SessionLog::KindNormal, SessionLog::StyleSeparator);
    log.Write("after separator");
    log.Write("ignored", SessionLog::KindNormal, SessionLog::StyleUnderline);
    log.Write("ignored", SessionLog::KindNormal, SessionLog::StyleDoubleLine);
    log.Write("ignored", SessionLog::KindNormal, SessionLog::StyleSeparator);
    NextSecond();
    log.Write("stamped after separator");

    // Six entries give seven lines, because the double line puts an empty text line above its 80
    // signs. The opening separator leaves the second's stamp unused, so the entry after it still
    // gets the time.
    const std::vector<std::string> expected = {
        kStars,
        "14:07:09 : after separator",
        kIndent + "      : " + std::string(96, '_'),
        kIndent + "      : ",
        kIndent + "      : " + std::string(80, '='),
        kStars,
        "14:07:10 : stamped after separator",
    };
    EXPECT_EQ(Body(log), expected);
}

TEST_F(SessionLogTest, TextAfterSeparatorInSameSecondHasNoMarker)
{
    SessionLog log = MakeLog();
    log.Write("first");
    log.Write("", SessionLog::KindNormal, SessionLog::StyleSeparator);
    // The second was stamped before the separator, so this entry gets no time, and right after a
    // separator it loses its marker and colon too. Eleven blanks keep the text in its column.
    log.Write("after", SessionLog::KindSuccess);
    const std::vector<std::string> expected = {
        "14:07:09 : first",
        kStars,
        kIndent + "        after",
    };
    EXPECT_EQ(Body(log), expected);
}

TEST_F(SessionLogTest, TrimmingKeepsTheHeaderAndDropsTheOldestEntries)
{
    // The folder appears only for the last entries: the log goes on in
    // memory while it cannot be saved, and the test does not rewrite a
    // 10,000-line file ten thousand times.
    const std::string folder = dir.path() + "later/";
    SessionLog log(SessionLogSetup{folder, "game.exe", "/opt/game/game.exe", "1.2.3.4",
                                   [this] { return now; }});
    const int entries = 10010;
    for (int i = 1; i <= entries; ++i) {
        // Created just before the last entry but one, so only the final two writes can reach the
        // disk.
        if (i == entries - 1)
            std::filesystem::create_directory(folder);
        log.Write("entry " + std::to_string(i)); // all in one second: unstamped lines
    }

    // A reference, so the checks after TrimToMaxLines below see the trimmed lines without fetching
    // them again.
    const auto& lines = log.Lines();
    // The oldest lines go before a new entry is added, so the entries above
    // the footer number at most MaxLines - 5 + 1.
    ASSERT_EQ(lines.size(), static_cast<size_t>(SessionLog::MaxLines + 1 + 3));
    EXPECT_EQ(lines[0], kStars);
    EXPECT_NE(lines[1].find("Log Stated :05/03/2027 14:07:09"), std::string::npos);
    EXPECT_NE(lines[2].find("Program    :/opt/game/game.exe"), std::string::npos);
    EXPECT_EQ(lines[4], kStars);
    const int firstKept = entries - (SessionLog::MaxLines - 5);
    EXPECT_EQ(lines[5], kIndent + "      : entry " + std::to_string(firstKept));
    EXPECT_EQ(lines[lines.size() - 4], kIndent + "      : entry " + std::to_string(entries));
    EXPECT_EQ(FileLines(folder + kLogName), AllLines(log));

    // The call counts header and footer as well: four lines over the limit means that four more
    // entries go, and the header stays.
    log.TrimToMaxLines();
    EXPECT_EQ(lines.size(), static_cast<size_t>(SessionLog::MaxLines));
    EXPECT_EQ(lines[4], kStars);
    EXPECT_EQ(lines[5], kIndent + "      : entry " + std::to_string(firstKept + 4));
}

TEST_F(SessionLogTest, CountsFatalErrorsErrorsAndWarningsInAnyCase)
{
    struct Case {
        std::string text;
        int fatal, error, warning;
    };
    // Words are found anywhere in the text, so "terror" counts as an error. A text with "fatal
    // error" does not count as a plain error too, and "fatal: error" counts as neither. Warnings
    // are counted independently of both.
    const std::vector<Case> cases = {
        {"FATAL ERROR: no data", 1, 0, 0},
        {"fatal error in turn", 1, 0, 0},
        {"FaTaL eRrOr", 1, 0, 0},
        {"Error reading file", 0, 1, 0},
        {"terror", 0, 1, 0},
        {"Warning: low disk", 0, 0, 1},
        {"fatal: error", 0, 0, 0},
        {"error and warning", 0, 1, 1},
        {"fatal error, warning", 1, 0, 1},
        {"all fine", 0, 0, 0},
    };
    for (const Case& c : cases) {
        vxtest::TempDir folder;
        SessionLog log(
            SessionLogSetup{folder.path(), "game.exe", "p", "v", [this] { return now; }});
        log.SetStatistics(true);
        log.Write(c.text);
        // Written again as an error entry to show that the kind has no influence: each count is
        // exactly double, and "all fine" stays at zero.
        log.Write(c.text, SessionLog::KindError);
        EXPECT_EQ(log.FatalErrors(), 2 * c.fatal) << c.text;
        EXPECT_EQ(log.Errors(), 2 * c.error) << c.text;
        EXPECT_EQ(log.Warnings(), 2 * c.warning) << c.text;
        std::string footer =
            "Log:game.exe.log   Statistics -->  Fatal errors:" + std::to_string(2 * c.fatal) +
            "  Error:" + std::to_string(2 * c.error) +
            "  Warnings:" + std::to_string(2 * c.warning);
        // The last line but one is the middle of the three footer lines, between the two rows of
        // stars.
        EXPECT_EQ(log.Lines()[log.Lines().size() - 2], footer) << c.text;
    }
}

TEST_F(SessionLogTest, StatisticsOffShowsTheLastEntryTimeInstead)
{
    SessionLog log = MakeLog();
    // Takes effect after Init as well. It stops the counting itself, not just its display: both
    // counts stay at zero although the texts contain the words.
    log.SetStatistics(false);
    log.Write("an error");
    NextSecond();
    log.Write("a warning");
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_EQ(log.Warnings(), 0);
    EXPECT_EQ(log.Lines()[log.Lines().size() - 2],
              " Log : game.exe.log   --->   Last Log Entry :05/03/2027 14:07:10");
}

TEST_F(SessionLogTest, StatisticsAreOnUnlessConfigured)
{
    SessionLog log(SessionLogSetup{dir.path(), "game.exe", "p", "v", [this] { return now; }});
    log.Write("an error"); // creates the lines itself, without Init
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_EQ(log.Lines()[log.Lines().size() - 2],
              "Log:game.exe.log   Statistics -->  Fatal errors:0  Error:1  Warnings:0");
}

TEST_F(SessionLogTest, InitStartsANewStampForTheSameSecond)
{
    SessionLog log = MakeLog();
    log.Write("one");
    log.Write("two");
    log.Init();
    log.Write("three");
    // Init drops the lines and forgets the last stamp, so the same second is stamped again. The
    // header does not come back with the next entry, so Body does not fit a log that was set up
    // twice.
    EXPECT_EQ(log.Lines().front(), "14:07:09 : three");
}

TEST_F(SessionLogTest, AFolderThatCannotBeWrittenDoesNotStopLogging)
{
    SessionLog log(
        SessionLogSetup{dir.path() + "missing/", "game.exe", "p", "v", [this] { return now; }});
    EXPECT_NO_THROW(log.Write("still logged"));
    EXPECT_NO_THROW(log.Write("and again"));
    // Both entries are kept in memory although no save succeeded, and the log does not create the
    // folder itself.
    EXPECT_EQ(Body(log).size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "missing"));
}

TEST(SessionLogTexts, FixedDateAndTimeFormats)
{
    std::tm time{};
    time.tm_year = 2026 - 1900;
    time.tm_mon = 11;
    time.tm_mday = 5;
    time.tm_hour = 3;
    time.tm_min = 4;
    time.tm_sec = 9;
    // Day and month differ, so swapping them would show. Each part is padded to two digits, and
    // month 11 of std::tm is printed as 12.
    EXPECT_EQ(SessionLog::DateTimeText(time), "05/12/2026 03:04:09");
    EXPECT_EQ(SessionLog::TimeText(time), "03:04:09");
    EXPECT_EQ(SessionLog::SeparatorLine(), kStars);
}

TEST(ProgramLog, FreeFunctionsWriteBesideTheExecutable)
{
    LogSetStatistics(true);
    LogSetBackupCount(2);
    LogInit();
    // The process id makes the text unique to this run, so a line left by an earlier run cannot
    // satisfy the search.
    const std::string text = "program log check " + std::to_string(::getpid());
    LogWrite(text);
    // Counted for its text, not for its kind; the statistics footer checked below depends on it.
    LogWrite("a warning", SessionLog::KindArrow);
    LogTrimToMaxLines();

    const std::string path = AppDir() + ExeFileName() + ".log";
    EXPECT_EQ(ProgramLog().FileName(), ExeFileName() + ".log");
    std::string contents = vxtest::ReadTextFile(path);
    // Searching from the colon onwards finds the entry whether or not it was the first in its
    // second.
    EXPECT_NE(contents.find(" : " + text), std::string::npos);
    EXPECT_NE(contents.find("Program    :" + ExePath()), std::string::npos);
    EXPECT_NE(contents.find("Version    :" + ExeVersionText()), std::string::npos);
    EXPECT_NE(contents.find("Warnings:1"), std::string::npos);
}

TEST(ProgramLog, VerboseLinesAreWrittenOnlyWhileVerboseLoggingIsOn)
{
    LogInit();
    const std::string quiet = "verbose off " + std::to_string(::getpid());
    const std::string loud = "verbose on " + std::to_string(::getpid());
    TProgramRun program;
    // LogVerbose looks at the flag on each call, so one program object serves for both cases.
    program.VerboseLog = 0;
    LogVerbose(program, quiet);
    program.VerboseLog = 1;
    LogVerbose(program, loud);

    // Read after both calls: the second one has saved the file, so the first text would be in it
    // if it had been logged.
    const std::string contents = vxtest::ReadTextFile(AppDir() + ExeFileName() + ".log");
    EXPECT_EQ(contents.find(quiet), std::string::npos);
    EXPECT_NE(contents.find(" : " + loud), std::string::npos);
}

} // namespace
