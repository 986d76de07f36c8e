// The company overview's labels and tables, the engine comparison's rows
// and the tips window's choice of a tip.

#include <gtest/gtest.h>

#include <memory>

#include "engine/views/company_overview_view.h"
#include "engine/views/engine_comparison_view.h"
#include "engine/views/tips_view.h"
#include "model/world.h"

namespace {

// Gives each test its own new world, set to week 30 of 1989. The date matters to the expectations
// below: it is the last year with only seven regions on show, and the release windows for
// platforms and games are counted from it. A test that needs another date changes Run itself, and
// the views pick that up on their next call because they are computed from the world each time.
class CompanyReportsViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world = TWorld::Create();
        world->Run.CurrentYear = 1989;
        world->Run.CurrentWeek = 30;
    }
    std::unique_ptr<TWorld> world;
};

TEST_F(CompanyReportsViewTest, OverviewLabelsAndEasternRegions)
{
    TGameState& state = world->GameState;
    // 5,000,000,000 is above 4,294,967,295, the largest unsigned 32-bit value, so a view that
    // narrowed the cash on its way to text would print another number.
    state.Cash = 5000000000LL;
    state.Loan = 250000;
    state.Location = 1;
    state.HqLevel = 2;
    // One above the largest size that has a word, so the warehouse text comes out empty while
    // level 2 of the headquarters reads "Medium".
    state.WarehouseLevel = 4;
    state.HasOlympicsLicence = 1;
    state.SoftwareImage[8] = 12;
    const TCompanyOverviewView before = CompanyOverviewView(*world);
    EXPECT_EQ(before.Cash, "5000000000$"); // beyond 32 bits, in full
    EXPECT_EQ(before.Loan, "250000$");
    EXPECT_EQ(before.Headquarter, "Medium");
    EXPECT_EQ(before.Warehouse, "");
    EXPECT_EQ(before.WorldCupLicence, "No");
    EXPECT_EQ(before.OlympicsLicence, "Yes");
    // Regions counts from 0 while SoftwareImage counts from 1, so the figure stored at 8 appears
    // in entry 7.
    EXPECT_EQ(before.Regions[7].Software, "12%");
    int shown = 0;
    for (const TRegionImageView& region : before.Regions)
        shown += region.Visible ? 1 : 0;
    EXPECT_EQ(shown, 7);
    EXPECT_FALSE(before.Regions[8].Visible);
    // Only the year changes between the two views: seven regions show in 1989, and from 1990 none
    // is hidden.
    world->Run.CurrentYear = 1990;
    for (const TRegionImageView& region : CompanyOverviewView(*world).Regions)
        EXPECT_TRUE(region.Visible) << region.Name;
}

TEST_F(CompanyReportsViewTest, BuildingSizeWords)
{
    // Sizes 0 to 3 have words. The fifth entry and the -1 below check both sides of that range,
    // where the answer is an empty string and the word list must not be indexed.
    const char* words[] = {"None", "Small", "Medium", "Large", ""};
    for (int size = 0; size <= 4; ++size)
        EXPECT_EQ(BuildingSizeText(size), words[size]);
    EXPECT_EQ(BuildingSizeText(-1), "");
}

TEST_F(CompanyReportsViewTest, MilestonesTable)
{
    // The index of an achievement is not its table row, nor a fixed distance from it: achievement
    // 3 fills row 1 and achievement 5 fills row 4. The last column also depends on the kind of
    // milestone, YES or NO for a chart place and the stored product name for platforms sold.
    TAchievement& top3 = world->GameState.Achievements[3];
    top3.Reached = 1;
    top3.Year = 1987;
    top3.Week = 12;
    TAchievement& million = world->GameState.Achievements[5];
    million.Reached = 1;
    million.Year = 1988;
    million.Week = 3;
    million.Product = "Nova";
    const TCompanyTableView view = CompanyTableView(*world, otMilestones);
    EXPECT_EQ(view.Headings, (std::vector<std::string>{"Milestone", "Date", "Product/value"}));
    ASSERT_EQ(view.Rows.size(), 11u);
    EXPECT_EQ(view.Rows[0], (std::vector<std::string>{"Top 1 game", "N/A", "NO"}));
    EXPECT_EQ(view.Rows[1], (std::vector<std::string>{"Top 3 game", "1987 / 12", "YES"}));
    EXPECT_EQ(view.Rows[4], (std::vector<std::string>{"1m platform sold", "1988 / 3", "Nova"}));
    EXPECT_EQ(view.Rows[5], (std::vector<std::string>{"2m platform sold", "N/A", "N/A"}));
    // From 1981 the best year shows what is stored, zeros too; in 1980 N/A.
    EXPECT_EQ(view.Rows[10], (std::vector<std::string>{"Best Year", "0", "0"}));
    // The stored best year is still zero here; the year alone turns the same zeros into N/A.
    world->Run.CurrentYear = 1980;
    EXPECT_EQ(CompanyTableView(*world, otMilestones).Rows[10],
              (std::vector<std::string>{"Best Year", "N/A", "N/A"}));
}

TEST_F(CompanyReportsViewTest, GamesAndPlatformsTables)
{
    EXPECT_TRUE(CompanyTableView(*world, otGames).Rows.empty());
    // Three games, of which one may be listed: the table needs both IsPlayerGame and Released. The
    // second game lacks Released and the third lacks IsPlayerGame, so each filter is tested
    // without the other.
    TGameEntry& mine = world->Games[1985][1];
    mine.Title = "Mine";
    mine.IsPlayerGame = 1;
    mine.Released = 1;
    mine.UnitsSold = 4321;
    TGameEntry& unreleased = world->Games[1985][2];
    unreleased.Title = "Later";
    unreleased.IsPlayerGame = 1;
    TGameEntry& rival = world->Games[1985][3];
    rival.Title = "Theirs";
    rival.Released = 1;
    // The rows above were filled in directly, so the year's count has to be set by hand to match
    // them.
    world->ReleaseCount[1985] = 3;
    const TCompanyTableView games = CompanyTableView(*world, otGames);
    EXPECT_EQ(games.Headings, (std::vector<std::string>{"", "Income", "Public image"}));
    ASSERT_EQ(games.Rows.size(), 1u);
    EXPECT_EQ(games.Rows[0][0], "Mine");
    EXPECT_EQ(games.Rows[0][1], "4321");

    TPlatform& own = world->Platforms[3];
    own.Name = "Nova";
    own.PlayerMade = 1;
    own.OnMarket = 1;
    own.MakerCash = 900;
    own.ProductionSpending = 300;
    // Made by the player but without OnMarket, so it gets no row. The row that remains takes its
    // income from MakerCash and its expenses from ProductionSpending.
    world->Platforms[4].Name = "Retired";
    world->Platforms[4].PlayerMade = 1;
    const TCompanyTableView platforms = CompanyTableView(*world, otPlatforms);
    EXPECT_EQ(platforms.Headings, (std::vector<std::string>{"", "Income", "Expenses"}));
    EXPECT_EQ(platforms.Rows, (std::vector<std::vector<std::string>>{{"Nova", "900", "300"}}));
}

TEST_F(CompanyReportsViewTest, PlatformsOfferedUpToOneYearAhead)
{
    struct Case {
        int32_t year;
        int32_t week;
        bool offered;
    };
    // With 52 weeks to a year, the distance from 1989 week 30 is 22 weeks to the year's end plus
    // the weeks after it. 1990 week 30 is 22 + 30 = 52 weeks ahead and still offered, week 31 is
    // 53 and is not. Dates already past are offered as well.
    const Case cases[] = {
        {1980, 1, true},  {1989, 52, true}, {1990, 18, true}, // 40 weeks ahead
        {1990, 30, true}, {1990, 31, false}, {1990, 38, false}, // 60 weeks ahead
        {1991, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlatformOfferedForEngines(*world, c.year, c.week), c.offered)
            << c.year << "/" << c.week;
    // The semicolon and digit are part of the name and must survive as text; the key 2 comes from
    // the platform's place in the table. "Far" is 22 + 38 = 60 weeks ahead and drops out, and a
    // name of spaces gives no item.
    world->Platforms[2].Name = "Near;5";
    world->Platforms[2].ReleaseYear = 1990;
    world->Platforms[2].ReleaseWeek = 18;
    world->Platforms[5].Name = "Far";
    world->Platforms[5].ReleaseYear = 1990;
    world->Platforms[5].ReleaseWeek = 38;
    world->Platforms[6].Name = "   ";
    // The name as it reads, with the platform's index as the key only.
    EXPECT_EQ(EnginePlatformItems(*world),
              (std::vector<TKeyedItem>{{"Choose Platform", 0}, {"Near;5", 2}}));
}

TEST_F(CompanyReportsViewTest, EngineRowsPerAvailableGenre)
{
    // Two of the four genres get a row: "Future" comes a year too late and genre 3 has a blank
    // name. Rows are therefore numbered by what is listed, so genre 4 ends up in row 1.
    world->Genres[1].Name = "Action";
    world->Genres[1].YearAvailable = 1989; // available this year
    world->Genres[2].Name = "Future";
    world->Genres[2].YearAvailable = 1990;
    world->Genres[3].Name = "  ";
    world->Genres[3].YearAvailable = 1980;
    world->Genres[4].Name = "Puzzle";
    world->Genres[4].YearAvailable = 1980;
    TEngine& rival = world->GameState.RivalEngines[2][1];
    rival.Name = "Hyperdrive Engine Mk2";
    rival.Score = 120;
    // A name with a score of 0 does not count as an engine, the reverse of the nameless scored
    // engine tried at the end.
    world->GameState.RivalEngines[2][4].Name = "Zero";
    world->GameState.RivalEngines[2][4].Score = 0;
    world->GameState.Engines[2][4].Score = 77;
    // Platform 0 is the key of the "Choose Platform" entry, so nothing chosen means no rows.
    EXPECT_TRUE(EngineGridRows(*world, 0).empty());
    const auto rows = EngineGridRows(*world, 2);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "Action");
    // Column 1 is the best rival's score and name, with the name cut to its first 12 characters,
    // here "Hyperdrive E", before the three dots. Column 2 is the player's own engine.
    EXPECT_EQ(rows[0][1], "120/150 - Hyperdrive E...");
    EXPECT_EQ(rows[0][2], "No engine");
    EXPECT_EQ(rows[1][1], "No engine");
    EXPECT_EQ(rows[1][2], "77");
    // A scored engine without a name is no engine either.
    world->GameState.RivalEngines[2][4].Name = "";
    world->GameState.RivalEngines[2][4].Score = 90;
    EXPECT_EQ(BestRivalEngineText(*world, 2, 4), "No engine");
}

TEST_F(CompanyReportsViewTest, UpcomingReleasesCountTheNextTwoYears)
{
    // Writes a planned game for platform 2 and genre 1, the pair the counts below ask for. The
    // casts fit the narrower release fields.
    auto plan = [&](int32_t year, int32_t row, int32_t releaseYear, int32_t week) {
        TGameEntry& game = world->Games[year][row];
        game.Title = "G";
        game.Platform = 2;
        game.Genre = 1;
        game.ReleaseYear = static_cast<int16_t>(releaseYear);
        game.ReleaseWeek = static_cast<uint8_t>(week);
    };
    plan(1989, 1, 1989, 29); // already past this week
    plan(1989, 2, 1989, 30); // this week counts
    plan(1990, 1, 1990, 5);
    plan(1991, 1, 1991, 10); // week 10 of the year after next
    plan(1991, 2, 2999, 10); // held back
    plan(1991, 3, 1991, 31); // beyond this week two years on
    struct Case {
        int32_t week;
        const char* count;
    };
    // The window runs from the current week to the same week two years on, both ends included. At
    // week 9 the 1991 week 10 game is one week too far, leaving 3; at week 10 it enters and makes
    // 4. Week 29 of 1989 still lies ahead in both cases, but is past once the clock returns to
    // week 30.
    for (const Case c : {Case{9, "3"}, Case{10, "4"}}) {
        world->Run.CurrentWeek = c.week;
        EXPECT_EQ(CountUpcomingGenreReleases(*world, 2, 1), c.count) << c.week;
    }
    world->Run.CurrentWeek = 30;
    EXPECT_EQ(CountUpcomingGenreReleases(*world, 2, 1), "3");
    EXPECT_EQ(CountUpcomingGenreReleases(*world, 3, 1), "0");
    // Near the table's end the years beyond it are not read.
    world->Run.CurrentYear = 2030;
    EXPECT_EQ(CountUpcomingGenreReleases(*world, 2, 1), "0");
}

TEST(TipsView, ChoosesTheFirstLineOfAParagraph)
{
    std::vector<std::string> lines = {"Did you know that....."};
    for (int tip = 0; tip < 10; ++tip) {
        lines.push_back("");
        lines.push_back("Tip " + std::to_string(tip));
        lines.push_back("more of tip " + std::to_string(tip));
    }
    // One heading plus ten groups of three gives 31 lines. The picker is asked for a number below
    // 31 - 15 = 16, so the loop tries each start from 0 to 15, and the last of them still has a
    // paragraph after it.
    const int32_t count = static_cast<int32_t>(lines.size());
    for (int32_t start = 0; start <= count - 16; ++start) {
        const int32_t line = ChooseTipLine(lines, [&](int32_t n) {
            EXPECT_EQ(n, count - 15);
            return start;
        });
        ASSERT_GT(line, start);
        EXPECT_TRUE(lines[static_cast<size_t>(line - 1)].empty());
        // rfind with position 0 only matches at the start of the line, so a "more of tip" line
        // would fail here.
        EXPECT_EQ(lines[static_cast<size_t>(line)].rfind("Tip ", 0), 0u) << start;
    }
    // Short texts and texts without paragraphs end, at a tip or the top.
    EXPECT_EQ(ChooseTipLine({}, [](int32_t) { return 0; }), 0);
    EXPECT_EQ(ChooseTipLine({"one", "two"}, [](int32_t) { return 0; }), 0);
    // The blank line is at index 1, so the tip is the line after it, index 2. Without a blank
    // line, or without any lines, the answer falls back to 0.
    EXPECT_EQ(ChooseTipLine({"head", "", "Tip"}, [](int32_t) { return 0; }), 2);
    // Both line endings are accepted, the empty line between paragraphs is kept, and the final
    // line break does not add an empty entry.
    EXPECT_EQ(SplitTipLines("a\r\n\r\nb\n"), (std::vector<std::string>{"a", "", "b"}));
}

} // namespace
