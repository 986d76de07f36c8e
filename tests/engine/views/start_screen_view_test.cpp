// The start screen's previews for the player's choices, the start
// locations per year, the credits fade, and the two small files it keeps:
// the last names and the encoded best score.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/rules/final_score.h"
#include "engine/views/start_screen_view.h"
#include "test_support.h"

namespace {

// Runs tables of written-out cases through the start screen's functions and compares texts, points
// and colours. For the previews, ChoicesOf turns a case into game settings and StartScreenView
// works out points, level word, cash and loan from them together. The file tests write a file in a
// temporary directory and read it back, so there the write has to be complete before the read.
struct ChoiceCase {
    const char* what;
    int32_t gameLevel;
    int32_t startYear;
    bool board, publisher, warehouse, factory, research, peripherals;
    int32_t points;
    const char* level;
    const char* money;
    const char* loan;
};

// The company value is derived from the level, as 3, 2 and 1 for levels 1, 2 and 3, so a case
// cannot hold a pair that disagrees.
TNewGameSettings ChoicesOf(const ChoiceCase& c)
{
    TNewGameSettings choices;
    choices.GameLevel = c.gameLevel;
    choices.CompanyValue = CompanyValueOfLevel(c.gameLevel);
    choices.StartYear = c.startYear;
    choices.BoardMeeting = c.board;
    choices.StartWithPublisher = c.publisher;
    choices.StartWithWarehouse = c.warehouse;
    choices.StartWithFactory = c.factory;
    choices.StartWithResearchCenter = c.research;
    choices.StartWithPeripheralsFactory = c.peripherals;
    return choices;
}

// Points start at 30, 21 or 12 for company value 3, 2 or 1. The board meeting takes 3 away, while
// publisher, warehouse and factory add 3, 2 and 5. The loan is the sum of the buildings: 1500000 +
// 800000 + 4000000 = 6300000 for those three.
TEST(StartScreenView, PreviewsFollowTheChoices)
{
    // Start cash is a million per company value, raised by the start year: 1.25 times in 1985, 1.5
    // times in 1990 and twice in 1995. Value 3 in 1990 thus gives 4,500,000.
    const ChoiceCase cases[] = {
        {"first showing", 2, 1980, false, false, false, false, false, false, 21, "Medium",
         "Start cash:2,000,000", "Your company will start with a loan of : $0"},
        {"beginner", 1, 1980, false, false, false, false, false, false, 30, "Easy",
         "Start cash:3,000,000", "Your company will start with a loan of : $0"},
        {"experienced in 1995", 3, 1995, false, false, false, false, false, false, 12, "Extreme",
         "Start cash:2,000,000", "Your company will start with a loan of : $0"},
        {"board meeting costs its points", 2, 1980, true, false, false, false, false, false, 18,
         "Hard", "Start cash:2,000,000", "Your company will start with a loan of : $0"},
        {"all five buildings", 2, 1980, false, true, true, true, true, true, 31, "Easy",
         "Start cash:2,000,000", "Your company will start with a loan of : $8600000"},
        {"research and peripherals earn nothing", 3, 1985, false, false, false, false, true, true,
         12, "Extreme", "Start cash:1,250,000",
         "Your company will start with a loan of : $2300000"},
        {"twenty-seven is easy", 1, 1990, true, false, false, false, false, false, 27, "Easy",
         "Start cash:4,500,000", "Your company will start with a loan of : $0"},
        {"publisher alone", 3, 1980, true, true, false, false, false, false, 12, "Extreme",
         "Start cash:1,000,000", "Your company will start with a loan of : $1500000"},
        {"factory five points", 3, 1980, false, false, false, true, false, false, 17, "Hard",
         "Start cash:1,000,000", "Your company will start with a loan of : $4000000"},
        {"warehouse without board points", 3, 1980, true, false, true, false, false, false, 11,
         "Extreme", "Start cash:1,000,000", "Your company will start with a loan of : $800000"},
        {"most points", 1, 1980, false, true, true, true, false, false, 40, "Easiest",
         "Start cash:3,000,000", "Your company will start with a loan of : $6300000"},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TStartScreenView view = StartScreenView(ChoicesOf(c));
        EXPECT_EQ(view.StartupPoints, c.points);
        EXPECT_EQ(view.LBL_level, c.level);
        EXPECT_EQ(view.lbl_money, c.money);
        EXPECT_EQ(view.Label25, c.loan);
    }
}

// Cases lie on both sides of every change of word, for example 20 for Hard and 21 for Medium. No
// choice of settings adds up to 13, so 12 and 14 enclose the first change without a gap.
TEST(StartScreenView, LevelWordBoundaries)
{
    const struct {
        int32_t companyValue;
        bool board, publisher, warehouse, factory;
        int32_t points;
        const char* level;
    } cases[] = {
        {1, true, false, true, false, 11, "Extreme"},
        {1, false, false, false, false, 12, "Extreme"},
        {1, false, false, true, false, 14, "Very Hard"},
        {1, false, true, false, false, 15, "Very Hard"},
        {1, true, false, true, true, 16, "Hard"},
        {2, true, false, true, false, 20, "Hard"},
        {2, false, false, false, false, 21, "Medium"},
        {2, false, false, false, true, 26, "Medium"},
        {3, true, false, false, false, 27, "Easy"},
        {3, true, false, true, true, 34, "Easy"},
        {3, true, true, true, true, 37, "Easiest"},
    };
    for (const auto& c : cases) {
        TNewGameSettings choices;
        // GameLevel keeps its default in this test, so the points must come from the company
        // value.
        choices.CompanyValue = c.companyValue;
        choices.BoardMeeting = c.board;
        choices.StartWithPublisher = c.publisher;
        choices.StartWithWarehouse = c.warehouse;
        choices.StartWithFactory = c.factory;
        const TStartScreenView view = StartScreenView(choices);
        EXPECT_EQ(view.StartupPoints, c.points);
        EXPECT_EQ(view.LBL_level, c.level) << c.points;
    }
}

TEST(StartScreenView, GameLevelWordsAndCompanyValue)
{
    EXPECT_EQ(GameLevelWords(1).Label8, "Beginner");
    EXPECT_EQ(GameLevelWords(1).Label10,
              "Cheap Buildings\r\nEmployees stay\r\nEasy study/level-up");
    EXPECT_EQ(GameLevelWords(2).Label8, "Normal");
    EXPECT_EQ(GameLevelWords(3).Label8, "Experinced");
    EXPECT_EQ(GameLevelWords(3).Label10,
              "Expensive Buildings\r\nEmployees Switch\r\nHard study/level-up");
    EXPECT_EQ(CompanyValueOfLevel(1), 3);
    EXPECT_EQ(CompanyValueOfLevel(2), 2);
    EXPECT_EQ(CompanyValueOfLevel(3), 1);
}

TEST(StartScreenView, LocationsOfTheStartYear)
{
    const std::vector<std::string> early = StartLocationLines(1985);
    ASSERT_EQ(early.size(), 8u); // header and seven locations
    EXPECT_EQ(early[0], "Location     Tax (VAT)");
    EXPECT_EQ(early[1], "US/Canada    20% (5%)");
    EXPECT_EQ(early[3], "Scandinavia  28% (25%)");
    EXPECT_EQ(early[6], "UK           25% (17%)");
    EXPECT_EQ(early[7], "S. Europe    25% (15%)");
    for (int year : {1990, 1995}) {
        const std::vector<std::string> late = StartLocationLines(year);
        ASSERT_EQ(late.size(), 10u) << year;
        EXPECT_EQ(late[8], "E. Europe    18% (5%)");
        EXPECT_EQ(late[9], "Russia       24% (10%)");
    }
    EXPECT_TRUE(BoardMeetingOffered(1980));
    EXPECT_FALSE(BoardMeetingOffered(1985));
    EXPECT_FALSE(BoardMeetingOffered(1995));
}

// The years left are the end year less the current one, 2030 - 1995 = 35, and the end year itself
// reads 0.
TEST(StartScreenView, GameEndsLineCountsTheYearsLeft)
{
    struct Case {
        int32_t endYear, currentYear;
        const char* text;
    };
    const Case cases[] = {
        {2030, 1980, "Game ends in : 50 year(s)     End Year :2030"},
        {2030, 1995, "Game ends in : 35 year(s)     End Year :2030"},
        {2010, 2010, "Game ends in : 0 year(s)     End Year :2010"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameEndsText(c.endYear, c.currentYear), c.text) << c.currentYear;
}

// The tick runs up to 80 and wraps to 0. A step changes all three channels by 5: 0x41 becomes 0x46
// when brightening and 0x80 becomes 0x7B when darkening. Darkening stops at 0x414141.
TEST(StartScreenView, CreditsFadeInAndOut)
{
    EXPECT_EQ(NextCreditsTick(0), 1);
    EXPECT_EQ(NextCreditsTick(80), 0);
    // Label k = 1 brightens while 15 < tick < 39, darkens after 40.
    const struct {
        int32_t tick;
        uint32_t colour, next;
    } cases[] = {
        {15, 0x414141, 0x414141}, {16, 0x414141, 0x464646}, {38, 0x808080, 0x858585},
        {39, 0x808080, 0x808080}, {40, 0x808080, 0x808080}, {41, 0x808080, 0x7B7B7B},
        {41, 0x414141, 0x414141}, {41, 0x464646, 0x414141},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextCreditColour(c.colour, c.tick, 1), c.next) << c.tick;
}

// Binary mode writes the bytes unchanged, where text mode would alter line ends on Windows. The
// stream is a temporary that closes at the end of the statement, so a read right after it sees the
// whole file. An existing file is replaced.
void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A digit d is stored as the byte 246 + d, so F7 F8 F6 reads 120. Leading blanks are skipped and
// reading ends at the line break, but a foreign byte between digits voids the whole score. The
// last case spells 3134567890, above the limit of 2147483647, and gives 0.
TEST(StartScreenFiles, BestScoreDecodesDigitsAndToleratesDamage)
{
    vxtest::TempDir dir;
    const std::string file = dir.file("hs.tmp");
    EXPECT_EQ(ReadBestScore(file), 0) << "missing file";
    const struct {
        std::string bytes;
        int64_t score;
    } cases[] = {
        {"\xF7\xF8\xF6", 120},
        {"\xF7\xF8\xF6\r\n", 120},
        {"  \xFF\xFF\r\nrest", 99},
        {"", 0},
        {"abc", 0},
        {"\xF7x\xF6", 0},
        {"\xF9\xF7\xF9\xFA\xFB\xFC\xFD\xFE\xFF\xF6", 0}, // beyond the 32-bit range
    };
    for (const auto& c : cases) {
        WriteBytes(file, c.bytes);
        EXPECT_EQ(ReadBestScore(file), c.score) << c.bytes;
    }
    for (int64_t score : {0LL, 7LL, 120LL, 2147483647LL}) {
        std::string encoded = std::to_string(score);
        // 246 plus a digit does not fit a signed char, hence the cast: '7' becomes 253, the byte
        // FD.
        for (char& digit : encoded)
            digit = static_cast<char>(246 + (digit - '0'));
        WriteBytes(file, encoded);
        EXPECT_EQ(ReadBestScore(file), score);
    }
}

// The order matters: the first load must run before the save to meet a missing file, and
// WriteBytes later replaces the saved names. A file with a single name fills the player name and
// leaves the company name empty.
TEST(StartScreenFiles, NamesRoundTripAndMissingFile)
{
    vxtest::TempDir dir;
    const std::string file = dir.file("Namstart.txt");
    EXPECT_FALSE(LoadStartNames(file).Found);
    ASSERT_TRUE(SaveStartNames(file, {true, "Ada", "Engines & Co"}));
    const TStartNames names = LoadStartNames(file);
    EXPECT_TRUE(names.Found);
    EXPECT_EQ(names.PlayerName, "Ada");
    EXPECT_EQ(names.CompanyName, "Engines & Co");
    WriteBytes(file, "Solo");
    EXPECT_EQ(LoadStartNames(file).PlayerName, "Solo");
    EXPECT_EQ(LoadStartNames(file).CompanyName, "");
}

} // namespace
