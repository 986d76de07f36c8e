// The rules of the tools window's engine, game and sequel panels.

#include "engine/rules/tool_panels_rules.h"

#include <algorithm>

#include "command_fixture.h"
#include "engine/rules/dev_tools_rules.h"

namespace {

class ToolPanelsRules : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        SetClock(1990, 10);
    }
};

// Three eras of two or three features and one that has not begun.
const char* const SmallMemo = "*1;1977\nText mode;100\nAnimated Text;150\nKeyboard;100\n\n"
                              "*2;1982\nSprites;200\nScrolling;180\n\n"
                              "*3;1986\nParallax;250\nSamples;200\nMouse;120\nSaves;80\n\n"
                              "*4;1991\nRaycast;400\n";

TEST_F(ToolPanelsRules, FunctionListsComeFromTheLatestThreeErasThatBegan)
{
    const TEngineFunctionLists lists = FillEngineFunctionLists(SmallMemo, 1990);
    EXPECT_EQ(lists[2], (std::vector<std::string>{
                            "Parallax (2750 Codelines)", "Samples (2200 Codelines)",
                            "Mouse (1320 Codelines)", "Saves (880 Codelines)"}));
    EXPECT_EQ(lists[1], (std::vector<std::string>{"Sprites (1600 Codelines)",
                                                  "Scrolling (1440 Codelines)"}));
    EXPECT_EQ(lists[0],
              (std::vector<std::string>{"Text mode (500 Codelines)", "Animated Text (750 Codelines)",
                                        "Keyboard (500 Codelines)"}));
    // A year later the fourth era is the advanced one; before 1982 only one
    // era has begun.
    EXPECT_EQ(FillEngineFunctionLists(SmallMemo, 1991)[2].front(), "Raycast (4400 Codelines)");
    const TEngineFunctionLists early = FillEngineFunctionLists(SmallMemo, 1981);
    EXPECT_EQ(early[2].size(), 3u);
    EXPECT_TRUE(early[1].empty());
    EXPECT_TRUE(early[0].empty());
    // The game's own memo has fourteen eras from 1977 to 2009.
    EXPECT_EQ(FillEngineFunctionLists(EngineEvolutionMemo, 1977)[2].front(),
              "Text mode (1100 Codelines)");
    EXPECT_EQ(FillEngineFunctionLists(EngineEvolutionMemo, 2030)[0].size(), 4u);
}

TEST_F(ToolPanelsRules, DefaultTicksAndTheRowRule)
{
    const TEngineFunctionLists lists = FillEngineFunctionLists(SmallMemo, 1990);
    TEngineFunctionTicks ticks = CheckDefaultEngineFunctions(lists);
    // Rows 0, 1 and 2 from the simple list (it has three), row 3 from the
    // standard... which has two, so from the advanced list.
    EXPECT_EQ(ticks[0], (std::vector<bool>{true, true, true}));
    EXPECT_EQ(ticks[1], (std::vector<bool>{false, false}));
    EXPECT_EQ(ticks[2], (std::vector<bool>{false, false, false, true}));

    // Ticking the advanced item of row 0 clears the row elsewhere.
    TickEngineFunction(lists, ticks, 2, 0, true);
    EXPECT_FALSE(ticks[0][0]);
    EXPECT_TRUE(ticks[2][0]);
    // Clearing it leaves the row empty: the simple item comes back.
    TickEngineFunction(lists, ticks, 2, 0, false);
    EXPECT_TRUE(ticks[0][0]);
    // The simple item cannot be cleared alone.
    TickEngineFunction(lists, ticks, 0, 1, false);
    EXPECT_TRUE(ticks[0][1]);
    // Row 3 exists only in the advanced list and may stay empty.
    TickEngineFunction(lists, ticks, 2, 3, false);
    EXPECT_FALSE(ticks[2][3]);
}

TEST_F(ToolPanelsRules, EngineWorkEstimate)
{
    const TEngineFunctionLists lists = {std::vector<std::string>{"A (1000 Codelines)"},
                                        std::vector<std::string>{"B (2000 Codelines)"},
                                        std::vector<std::string>{"C (3000 Codelines)"}};
    const TEngineFunctionTicks all = {std::vector<bool>{true}, std::vector<bool>{true},
                                      std::vector<bool>{true}};
    world->Platforms[4].Name = "Orbix";
    world->GameState.CodeToolLevel[4] = 1;
    struct Case {
        const char* name;
        TEngineExtremes extremes;
        double freelancers;
        uint8_t tool;
        int32_t lines;
        int32_t weeks;
        int64_t cost;
    };
    const int64_t weekly = 1990 * 1000 - 1976000; // 14,000
    const Case cases[] = {
        // 6000 + 60 x 1; 6060 div 45.
        {"no extremes", {}, 0, 1, 6060, 134, 134 * weekly},
        // 6000 + 60 x (25 + 35 + 15 + 25).
        {"every extreme", {true, true, true, true}, 0, 1, 12000, 266, 266 * weekly},
        // 1.5 freelancers: rate 60, 750 a week each.
        {"freelancers", {}, 1.5, 1, 6060, 101, 101 * (weekly + 750)},
        // Tool level 3 cuts 45% after the lines are shown: 6060 - 60 x 45 = 3360.
        {"code tool level 3", {}, 0, 3, 6060, 74, 74 * weekly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world->GameState.CodeToolLevel[4] = c.tool;
        const TEngineWorkEstimate estimate =
            EstimateEngineWork(*world, lists, all, c.extremes, c.freelancers, 4);
        EXPECT_EQ(estimate.Lines, c.lines);
        EXPECT_EQ(estimate.LinesText, std::to_string(c.lines) + " Lines");
        EXPECT_EQ(estimate.Weeks, c.weeks);
        EXPECT_EQ(estimate.WeeksText, std::to_string(c.weeks) + " Week(s)");
        EXPECT_EQ(estimate.Cost, c.cost);
    }
    // Without a platform no tool applies.
    world->GameState.CodeToolLevel[4] = 4;
    EXPECT_EQ(EstimateEngineWork(*world, lists, all, {}, 0, 0).Weeks, 134);
}

TEST_F(ToolPanelsRules, SmallRules)
{
    world->GameState.Engines[2][3].PlatformCodeLevel = 4;
    world->GameState.Engines[2][3].GenreLevel = 2;
    EXPECT_EQ(EngineScoreOf(*world, 2, 3), 40 + 35 + 21);
    EXPECT_EQ(EngineScoreOf(*world, 0, 3), 0);
    EXPECT_EQ(EngineScoreOf(*world, 2, 0), 0);
    EXPECT_EQ(EngineScoreOf(*world, 1, 1), 54);

    const std::pair<int32_t, const char*> names[] = {
        {1979, ""}, {1980, "Serial Network"}, {1987, "Serial Network"}, {1988, "LAN Network"},
        {1995, "LAN Network"}, {1996, "WAN Network"}};
    for (const auto& [year, name] : names)
        EXPECT_EQ(NetworkFeatureName(year), name) << year;

    EXPECT_EQ(ExtrasWorkPercent({}), 0);
    EXPECT_EQ(ExtrasWorkPercent({true, true, true, true, true}), 43);
    EXPECT_EQ(ExtrasWorkPercent({.Multiplayer = true, .Mmo = true}), 23);
    EXPECT_EQ(MusicQualityText(0), "Music Quality : NONE");
    EXPECT_EQ(MusicQualityText(4), "Music Quality : Best(they get 8%)");
    EXPECT_EQ(SequelTitle("Moon Race", 0), "Moon Race 1");
    EXPECT_EQ(SequelTitle("Moon Race 2", 2), "Moon Race 3");
}

TEST_F(ToolPanelsRules, SlidersAlwaysSumToAHundred)
{
    struct Case {
        const char* name;
        std::array<int32_t, 3> sliders;
        int moved;
        std::array<int32_t, 3> balanced;
    };
    const Case cases[] = {
        {"one raised", {50, 30, 30}, 0, {50, 25, 25}},
        {"one lowered", {10, 30, 30}, 0, {10, 45, 45}},
        {"odd difference", {41, 30, 30}, 0, {41, 29, 30}},
        {"the others stop at 1", {90, 5, 40}, 0, {90, 1, 9}},
        // Nothing is left for the other two: the moved one gives way.
        {"moved to 100", {20, 100, 20}, 1, {1, 98, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<int32_t, 3> sliders = c.sliders;
        BalanceGamePanelSliders(sliders, c.moved);
        EXPECT_EQ(sliders, c.balanced);
    }
}

TEST_F(ToolPanelsRules, GameWorkEstimate)
{
    world->Genres[1].Name = "Action,Puzzle";
    world->BaseGenres[1].Name = "Action";
    world->BaseGenres[1].WorkFactor = 10;
    world->BaseGenres[1].WorkShare[1] = 50;
    world->BaseGenres[1].WorkShare[2] = 20;
    world->BaseGenres[1].WorkShare[3] = 30;
    world->BaseGenres[2].Name = "Puzzle";
    world->BaseGenres[2].WorkFactor = 20;
    world->BaseGenres[2].WorkShare[1] = 30;
    world->BaseGenres[2].WorkShare[2] = 40;
    world->BaseGenres[2].WorkShare[3] = 30;
    // W 15, P 40, D 30, G 30; S = 15 x 13 x 100 = 19,500. Sliders at 0:
    // O = 100, M = 19,500, each share x 195; d = 30.
    TGameWorkEstimate estimate = EstimateGameWork(*world, 1, 0, 1, {0, 0, 0}, 0, 0);
    EXPECT_EQ(estimate.Programming, 7800 / 30);
    EXPECT_EQ(estimate.Design, 5850 / 30);
    EXPECT_EQ(estimate.Graphics, 5850 / 30);
    EXPECT_EQ(estimate.Total, 19500 / 30);
    // Two platforms double it; extras of 10% add 195 x 10 to programming.
    estimate = EstimateGameWork(*world, 1, 0, 2, {0, 0, 0}, 10, 0);
    EXPECT_EQ(estimate.Programming, (7800 + 1950) / 30 * 2);
    EXPECT_EQ(estimate.Total, (19500 + 1950) / 30 * 2);
    // The programming slider at 100 doubles P: O = 140, M = 27,300, unit 195.
    estimate = EstimateGameWork(*world, 1, 0, 1, {100, 0, 0}, 0, 0);
    EXPECT_EQ(estimate.Programming, 80 * 195 / 30);
    // A graphics tool of level 2 cuts G by 30%: G = 21, O = 91, M = 17,745, unit 195.
    world->Platforms[6].Name = "Orbix";
    world->GameState.GfxToolLevel[6] = 2;
    estimate = EstimateGameWork(*world, 1, 6, 1, {0, 0, 0}, 0, 0);
    EXPECT_EQ(estimate.Graphics, 21 * 195 / 30);
    EXPECT_EQ(estimate.Design, 30 * 195 / 30);
    // No genre, or a genre of unknown base genres: nothing.
    EXPECT_EQ(EstimateGameWork(*world, 0, 0, 1, {0, 0, 0}, 0, 0).Total, 0);
    world->Genres[2].Name = "Racing";
    EXPECT_EQ(EstimateGameWork(*world, 2, 0, 1, {0, 0, 0}, 0, 0).Total, 0);
}

TEST_F(ToolPanelsRules, SequelCandidatesSkipGamesWithASequelStarted)
{
    auto add = [&](int32_t year, int32_t row, const char* title, uint8_t number, bool player,
                   bool released, bool sequelMade) {
        TGameEntry& game = world->Games[year][row];
        game.Title = title;
        game.SequelNumber = number;
        game.IsPlayerGame = player ? 1 : 0;
        game.Released = released ? 1 : 0;
        game.SequelMade = sequelMade ? 1 : 0;
        game.UnitsSold = 1234;
        world->ReleaseCount[year] = std::max(world->ReleaseCount[year], row);
    };
    add(1985, 1, "Moon Race", 0, true, true, false);  // a candidate
    add(1985, 2, "Rival Game", 0, false, true, false); // not the player's
    add(1986, 1, "Unfinished", 0, true, false, false); // not released
    add(1986, 2, "Star Cop", 0, true, true, true);     // its sequel is under way
    add(1987, 1, "Star Cop", 0, true, true, false);    // same title and number: also excluded
    add(1987, 2, "Star Cop 2", 1, true, true, false);  // another number: a candidate
    add(1991, 1, "Future", 0, true, true, false);      // after the current year
    const std::vector<TSequelCandidate> candidates = SequelCandidates(*world);
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(candidates[0].Title, "Moon Race");
    EXPECT_EQ(candidates[0].Year, 1985);
    EXPECT_EQ(candidates[0].Row, 1);
    EXPECT_EQ(candidates[0].Earnings, "1234");
    EXPECT_EQ(candidates[1].Title, "Star Cop 2");
    EXPECT_TRUE(SequelAlreadyStarted(*world, 1987, 1));
    EXPECT_FALSE(SequelAlreadyStarted(*world, 1985, 1));
}

TEST_F(ToolPanelsRules, AtMostThreePlatformsStayTicked)
{
    struct Click {
        int row;
        bool ticked;
        bool stays;
        std::vector<bool> after;
    };
    // Five platforms, none ticked; a fourth tick is taken back, and a row
    // freed by an untick can be ticked again.
    const Click clicks[] = {
        {0, true, true, {true, false, false, false, false}},
        {2, true, true, {true, false, true, false, false}},
        {4, true, true, {true, false, true, false, true}},
        {1, true, false, {true, false, true, false, true}},
        {3, true, false, {true, false, true, false, true}},
        {2, true, true, {true, false, true, false, true}}, // ticking a ticked row again
        {2, false, false, {true, false, false, false, true}},
        {3, true, true, {true, false, false, true, true}},
        {1, true, false, {true, false, false, true, true}},
        {9, true, false, {true, false, false, true, true}}, // no such row
        {-1, true, false, {true, false, false, true, true}},
    };
    std::vector<bool> ticks(5, false);
    for (size_t i = 0; i < std::size(clicks); ++i) {
        const Click& c = clicks[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(TickGamePlatform(ticks, c.row, c.ticked), c.stays);
        EXPECT_EQ(ticks, c.after);
        EXPECT_LE(TickedPlatformCount(ticks), MaxGamePlatforms);
    }
}

TEST_F(ToolPanelsRules, GamePlatformsAreTheKnownOnesWithAnEngineOfTheGenre)
{
    world->Genres[4].Name = "Puzzle";
    struct Row {
        int32_t index;
        const char* name;
        int16_t year;
        uint8_t week;
        int32_t score; // the player's engine for genre 4
    };
    const Row rows[] = {
        {2, "Orbix", 1985, 1, 61},    // listed
        {3, "Zentra", 1988, 1, 0},    // no engine
        {5, "Kadet", 1991, 10, 70},   // out a year from now: known
        {6, "Futura", 1991, 11, 90},  // more than a year ahead: not known
        {7, "  ", 1980, 1, 80},       // an empty record
    };
    for (const Row& r : rows) {
        world->Platforms[r.index].Name = r.name;
        world->Platforms[r.index].ReleaseYear = r.year;
        world->Platforms[r.index].ReleaseWeek = r.week;
        world->GameState.Engines[r.index][4].Score = r.score;
    }
    world->GameState.Engines[3][5].Score = 99; // another genre's engine
    EXPECT_EQ(GamePlatformItems(*world, 4),
              (std::vector<TKeyedItem>{{"(Engine:61)Orbix", 2}, {"(Engine:70)Kadet", 5}}));
    EXPECT_TRUE(GamePlatformItems(*world, 0).empty());
    EXPECT_TRUE(GamePlatformItems(*world, 6).empty());
    // The genre choice starts with "None" and skips unnamed and later genres.
    world->Genres[5].Name = "Racing";
    world->Genres[5].YearAvailable = 1991;
    const std::vector<TKeyedItem> genres = PanelGenreItems(*world);
    ASSERT_FALSE(genres.empty());
    EXPECT_EQ(genres.front(), (TKeyedItem{"None", 0}));
    EXPECT_EQ(std::count(genres.begin(), genres.end(), TKeyedItem{"Puzzle", 4}), 1);
    for (const TKeyedItem& item : genres)
        EXPECT_NE(item.Text, "Racing");
}

TEST_F(ToolPanelsRules, FindOpensThePanelOnlyWithALeader)
{
    world->Employees[8].Name = "Kim Lathe";
    world->Employees[8].Leadership = 52;
    world->Employees[9].Leadership = 90; // no name: an empty record
    struct Case {
        const char* name;
        int32_t employee;
        uint8_t programming;
        bool found;
        int32_t freelancers;
        std::array<bool, 4> extremes;
    };
    const Case cases[] = {
        {"no tag", 0, 9, false, 0, {false, false, false, false}},
        {"empty record", 9, 9, false, 0, {false, false, false, false}},
        {"out of range", MaxEmployees + 1, 9, false, 0, {false, false, false, false}},
        {"skilled", 8, 6, true, 17, {true, true, true, true}},
        {"middling", 8, 5, true, 17, {false, false, true, true}},
        {"just above 3", 8, 4, true, 17, {false, false, true, true}},
        {"unskilled", 8, 3, true, 17, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world->Employees[8].Programming = c.programming;
        world->Employees[9].Programming = c.programming;
        const TPanelLeader leader = FindPanelLeader(*world, c.employee);
        EXPECT_EQ(leader.Found, c.found);
        EXPECT_EQ(leader.Name, c.found ? "Kim Lathe" : "None");
        EXPECT_EQ(leader.Freelancers, c.freelancers);
        EXPECT_EQ(leader.CostText, "Cost " + std::to_string(500 * c.freelancers) + "$ weekly");
        EXPECT_EQ(leader.ExtremesEnabled, c.extremes);
    }
    EXPECT_EQ(FreelancerCostText(2.4), "Cost 1200$ weekly");
    EXPECT_EQ(FreelancerCostText(0.0011), "Cost 1$ weekly");
}

TEST_F(ToolPanelsRules, MarketBoxCountsTheReleasesOfTheComingTwoYears)
{
    // The current week is 10 of 1990; genre 2 on platform 3.
    struct Release {
        int32_t year;
        int32_t row;
        uint8_t week;
        uint8_t genre;
        uint8_t platform;
    };
    const Release releases[] = {
        {1990, 1, 5, 2, 3},  // past
        {1990, 2, 30, 2, 3}, // a year: counted apart
        {1990, 3, 10, 2, 3}, // this week: the next release
        {1991, 1, 9, 2, 3},  // 51 weeks ahead
        {1991, 2, 11, 2, 3}, // 53 weeks ahead: two years only
        {1992, 1, 10, 2, 3}, // two years on to the week
        {1992, 2, 11, 2, 3}, // beyond
        {1990, 4, 20, 1, 3}, // another genre
        {1990, 5, 20, 2, 4}, // another platform
    };
    for (const Release& r : releases) {
        TGameEntry& game = world->Games[r.year][r.row];
        game.Title = "Game " + std::to_string(r.year) + "/" + std::to_string(r.row);
        game.ReleaseYear = static_cast<int16_t>(r.year);
        game.ReleaseWeek = r.week;
        game.Genre = r.genre;
        game.Platform = r.platform;
    }
    world->GameState.RivalEngines[3][2].Name = "Blaze Core";
    world->GameState.RivalEngines[3][2].Score = 88;
    TEngineMarketBox box = EngineMarketBox(*world, 3, 2);
    EXPECT_EQ(box.TwoYearCount, 5);
    EXPECT_EQ(box.OneYearCount, 3);
    EXPECT_EQ(box.Planned, "5");
    EXPECT_EQ(box.OneYear, "3");
    EXPECT_EQ(box.NextRelease, "Week 10/1990");
    EXPECT_EQ(box.Competitor, "Blaze Core - Rating : 88/150");

    // A fourth release within the year, exactly 52 weeks ahead: above
    // three, six tenths of them are shown.
    TGameEntry& yearOn = world->Games[1991][3];
    yearOn.Title = "Year On";
    yearOn.ReleaseYear = 1991;
    yearOn.ReleaseWeek = 10;
    yearOn.Genre = 2;
    yearOn.Platform = 3;
    box = EngineMarketBox(*world, 3, 2);
    EXPECT_EQ(box.TwoYearCount, 6);
    EXPECT_EQ(box.OneYearCount, 4);
    EXPECT_EQ(box.OneYear, "2");

    // Without a release this year or next: no next release; a rival engine
    // without a score or a name is no competitor.
    box = EngineMarketBox(*world, 4, 1);
    EXPECT_EQ(box.Planned, "0");
    EXPECT_EQ(box.NextRelease, "NA");
    EXPECT_EQ(box.Competitor, "None");
    world->GameState.RivalEngines[3][2].Score = 0;
    EXPECT_EQ(EngineMarketBox(*world, 3, 2).Competitor, "None");
    world->GameState.RivalEngines[3][2].Score = 70;
    world->GameState.RivalEngines[3][2].Name = "   ";
    EXPECT_EQ(EngineMarketBox(*world, 3, 2).Competitor, "None");

    // A choice missing: every line empty.
    for (const auto& [platform, genre] : {std::pair{0, 2}, std::pair{3, 0}}) {
        box = EngineMarketBox(*world, platform, genre);
        EXPECT_EQ(box.Planned + box.OneYear + box.NextRelease + box.Competitor, "");
    }
}

TEST_F(ToolPanelsRules, TechnologyProgressFromTheBestRivalEngine)
{
    // Week 10: the series runs from week index 9; every fourth week (index
    // 11, 15, ..., 107) loses a point, 25 of them in the 101 weeks.
    world->GameState.RivalEngines[3][2].Score = 40; // below 50: starts at 50
    std::array<int32_t, TechnologyWeeks> values = TechnologyProgress(*world, 3, 2);
    EXPECT_EQ(values[0], 50);
    EXPECT_EQ(values[1], 50);
    EXPECT_EQ(values[2], 49);
    EXPECT_EQ(values[100], 25);

    world->GameState.RivalEngines[3][2].Score = 80;
    auto release = [&](int32_t year, int32_t row, uint8_t week, const char* title) {
        TGameEntry& game = world->Games[year][row];
        game.Title = title;
        game.ReleaseYear = static_cast<int16_t>(year);
        game.ReleaseWeek = week;
        game.Genre = 2;
        game.Platform = 3;
    };
    release(1990, 1, 11, "Near");     // index 10: +5 at one week ahead
    release(1990, 2, 5, "Past");      // before the current week: not drawn
    release(1991, 1, 20, "Next year"); // index 71: 62 weeks ahead
    release(1991, 3, 30, "Hidden");   // after an empty row: not read
    values = TechnologyProgress(*world, 3, 2);
    EXPECT_EQ(values[0], 80);
    EXPECT_EQ(values[1], 85);
    EXPECT_EQ(values[2], 84);
    EXPECT_EQ(values[61], values[60]);
    EXPECT_EQ(values[62], values[61] + 5 - 1); // index 71 is also a fourth week
    EXPECT_EQ(values[100], 80 - 25 + 10);
}

} // namespace
