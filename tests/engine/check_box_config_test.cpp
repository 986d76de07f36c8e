// The check-box configuration file "vx3.con": reading, writing and what a
// missing or damaged file leaves.

#include "engine/saves/check_box_config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "model/file_helpers.h"
#include "model/game_run.h"
#include "model/session_log.h"
#include "test_support.h"

namespace {

// Saves and loads the check-box file in a temporary folder and compares the boxes, the file's
// bytes and the session log. FileWith composes a file's text, Write puts it in the folder, and
// LoadCheckBoxConfig's result code is checked together with the boxes it left. The log comes from
// ProgramLog() and not from the fixture, so tests count matching lines before and after a load
// instead of expecting a fixed number. The last tests need no file: they turn single texts into
// booleans and boxes into lines.
int LogLinesMentioning(const std::string& text)
{
    const auto& lines = ProgramLog().Lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(text) != std::string::npos;
    }));
}

// Fourteen lines, each "0" unless replaced.
std::string FileWith(std::vector<std::pair<int, std::string>> lines)
{
    std::vector<std::string> text(CheckBoxFields.size(), "0");
    // Lines count from 1, so {8, "-1"} lands in text[7]. A line number outside 1 to 14 would index
    // past the vector.
    for (const auto& [line, value] : lines)
        text[static_cast<size_t>(line - 1)] = value;
    std::string contents;
    for (const std::string& line : text)
        contents += line + "\r\n";
    return contents;
}

class CheckBoxConfig : public ::testing::Test {
protected:
    void Write(const std::string& contents)
    {
        // Binary mode keeps each "\r\n" as given; text mode on Windows would write "\r\r\n". The
        // unnamed stream closes at the end of the statement, so the file is complete before a load
        // opens it.
        std::ofstream(dir.file(CheckBoxConfigFileName), std::ios::binary) << contents;
    }
    std::string Read() const
    {
        std::string contents;
        EXPECT_TRUE(ReadWholeFile(dir.file(CheckBoxConfigFileName), contents));
        return contents;
    }
    vxtest::TempDir dir;
};

TEST_F(CheckBoxConfig, AMissingFileIsLoggedAndKeepsTheBoxes)
{
    const int before = LogLinesMentioning("Could not find vx3 checkbox configuration file vx3.con");
    TDesktopCheckBoxes boxes;
    boxes.chkEvent_warehouse = true;
    const TDesktopCheckBoxes kept = boxes;
    EXPECT_EQ(LoadCheckBoxConfig(dir.path(), boxes), TCheckBoxConfigRead::Missing);
    // Comparing the whole struct catches a change to any box, not just the one set above.
    EXPECT_EQ(std::memcmp(&boxes, &kept, sizeof boxes), 0);
    // This search adds the "Info : " prefix that the first count left out, so the new line must
    // also carry that level.
    EXPECT_EQ(LogLinesMentioning("Info : Could not find vx3 checkbox configuration file vx3.con"),
              before + 1);
}

TEST_F(CheckBoxConfig, LineOneEmptyAndLineEightTickedSetAutoSaveAndAutoRefresh)
{
    Write(FileWith({{1, "0"}, {8, "-1"}}));
    TDesktopCheckBoxes boxes;
    // Both boxes start opposite to what the file says, so the values expected below can only come
    // from the load.
    boxes.Chk_autosave = true;
    boxes.chk_refresh = false;
    const int found =
        LogLinesMentioning("Found vx3 checkbox configuration file vx3.con, Loading...");
    EXPECT_EQ(LoadCheckBoxConfig(dir.path(), boxes), TCheckBoxConfigRead::Loaded);
    EXPECT_FALSE(boxes.Chk_autosave);
    EXPECT_TRUE(boxes.chk_refresh);
    EXPECT_FALSE(boxes.Chk_inbox_SW); // line 3 was "0"
    EXPECT_EQ(LogLinesMentioning("Found vx3 checkbox configuration file vx3.con, Loading..."),
              found + 1);
}

TEST_F(CheckBoxConfig, EachLineSetsItsOwnBox)
{
    // One line is ticked per pass and all the boxes are checked, so a line that also set a
    // neighbour would fail. At index 7 the file's eighth line is "-1" and only CheckBoxFields[7]
    // may be true.
    for (size_t line = 0; line < CheckBoxFields.size(); ++line) {
        Write(FileWith({{static_cast<int>(line) + 1, "-1"}}));
        TDesktopCheckBoxes boxes;
        ASSERT_EQ(LoadCheckBoxConfig(dir.path(), boxes), TCheckBoxConfigRead::Loaded);
        for (size_t box = 0; box < CheckBoxFields.size(); ++box)
            EXPECT_EQ(boxes.*CheckBoxFields[box].member, box == line)
                << "line " << line + 1 << ", box " << CheckBoxFields[box].name;
    }
}

TEST_F(CheckBoxConfig, WritesFourteenLinesWithCrLfAndReadsThemBack)
{
    TDesktopCheckBoxes boxes;
    for (size_t i = 0; i < CheckBoxFields.size(); ++i)
        boxes.*CheckBoxFields[i].member = i % 3 == 0;
    ASSERT_TRUE(SaveCheckBoxConfig(dir.path(), boxes));
    EXPECT_EQ(Read(),
              "-1\r\n0\r\n0\r\n-1\r\n0\r\n0\r\n-1\r\n0\r\n0\r\n-1\r\n0\r\n0\r\n-1\r\n0\r\n");

    // Each box starts inverted, so one that the load skipped would show up in the comparison.
    TDesktopCheckBoxes read;
    for (const TCheckBoxField& field : CheckBoxFields)
        read.*field.member = !(boxes.*field.member);
    ASSERT_EQ(LoadCheckBoxConfig(dir.path(), read), TCheckBoxConfigRead::Loaded);
    EXPECT_EQ(std::memcmp(&read, &boxes, sizeof boxes), 0);
}

TEST_F(CheckBoxConfig, SavingReplacesTheOldFileAndLeavesNoTemporaryFile)
{
    // The old text is longer than the 48 bytes written next; writing over it without truncating
    // would leave a tail behind.
    Write("garbage that is longer than the new file will be, much longer indeed\r\n");
    TDesktopCheckBoxes boxes;
    ASSERT_TRUE(SaveCheckBoxConfig(dir.path(), boxes));
    EXPECT_EQ(Read(), "0\r\n-1\r\n-1\r\n-1\r\n-1\r\n0\r\n-1\r\n-1\r\n"
                      "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    const std::vector<std::string> files = ListFiles(dir.path(), "*");
    EXPECT_EQ(files, std::vector<std::string>{CheckBoxConfigFileName});
}

TEST_F(CheckBoxConfig, AFolderThatCannotBeWrittenIsReportedNotThrown)
{
    TDesktopCheckBoxes boxes;
    EXPECT_FALSE(SaveCheckBoxConfig(dir.file("no such folder/"), boxes));
}

struct DamagedCase {
    const char* what;
    std::string contents;
};

// Inherits the folder and Write from CheckBoxConfig; the test framework builds a new fixture, and
// so a new folder, for each case.
class DamagedFile : public CheckBoxConfig, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFile, KeepsEveryBoxAndLogsTheFault)
{
    Write(GetParam().contents);
    TDesktopCheckBoxes boxes;
    boxes.ChkEvent_Employee = true;
    const TDesktopCheckBoxes kept = boxes;
    const int before = LogLinesMentioning("the options keep their settings");
    EXPECT_EQ(LoadCheckBoxConfig(dir.path(), boxes), TCheckBoxConfigRead::Damaged);
    EXPECT_EQ(std::memcmp(&boxes, &kept, sizeof boxes), 0);
    EXPECT_EQ(LogLinesMentioning("the options keep their settings"), before + 1);
}

// Dropping the first three characters removes one "0\r\n" and leaves thirteen lines. The last two
// cases do have fourteen lines and are refused for the content of one of them.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFile,
    ::testing::Values(DamagedCase{"empty", ""}, DamagedCase{"short", "-1\r\n0\r\n-1\r\n"},
                      DamagedCase{"thirteen lines", FileWith({}).substr(3)},
                      DamagedCase{"a word", "-1\r\n0\r\nmaybe\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
                                            "0\r\n0\r\n0\r\n0\r\n0\r\n"},
                      DamagedCase{"a blank line", "-1\r\n\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
                                                  "0\r\n0\r\n0\r\n0\r\n0\r\n"}));

struct BooleanCase {
    const char* text;
    std::optional<bool> value;
};

class BooleanTexts : public ::testing::TestWithParam<BooleanCase> {};

// A number other than zero is true, so "7" and "+2" tick a box and "-0" does not. Case and
// surrounding spaces are ignored, and a number too large for 64 bits gives no value instead of
// wrapping round.
TEST_P(BooleanTexts, AcceptWholeNumbersAndTheTwoWords)
{
    EXPECT_EQ(BooleanFromText(GetParam().text), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BooleanTexts,
    ::testing::Values(BooleanCase{"-1", true}, BooleanCase{"0", false}, BooleanCase{"1", true},
                      BooleanCase{"7", true}, BooleanCase{"-0", false}, BooleanCase{"+2", true},
                      BooleanCase{"true", true}, BooleanCase{"FALSE", false},
                      BooleanCase{"True", true}, BooleanCase{" -1 ", true},
                      BooleanCase{"", std::nullopt}, BooleanCase{"yes", std::nullopt},
                      BooleanCase{"1.5", std::nullopt}, BooleanCase{"1x", std::nullopt},
                      BooleanCase{"-", std::nullopt},
                      BooleanCase{"99999999999999999999", std::nullopt}));

TEST(CheckBoxFiles, LinesTickedOnlyWhereTheBoxIs)
{
    TDesktopCheckBoxes boxes;
    for (const TCheckBoxField& field : CheckBoxFields)
        boxes.*field.member = false;
    boxes.chk_refresh = true;
    std::vector<std::string> expected(14, "0");
    expected[7] = "-1";
    EXPECT_EQ(CheckBoxConfigLines(boxes), expected);
}

} // namespace
