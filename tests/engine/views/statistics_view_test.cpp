// The statistics pages: graph series, the annual report and the top-100
// lists of the world's games.

#include "engine/views/statistics_view.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "model/text_helpers.h"
#include "model/world.h"

namespace {

// Compares graphs, annual reports and top-100 lists worked out from a hand-filled world with
// expected figures. Money tests write into the yearly and weekly arrays of GameState, while list
// tests add games through AddGame and reduce the rows to plain titles with Titles. The functions
// take the current year and week from the world's Run, so a test moves the date and calls again to
// see another result. Equal games in a list are ordered by their place in the table, not by the
// order of the AddGame calls.
class StatisticsViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world = TWorld::Create();
        world->Run.CurrentYear = 1983;
        world->Run.CurrentWeek = 4;
        world->Platforms[1].Name = "Nebula 64";
        world->Platforms[2].Name = "Orbit";
    }

    // Writes the table row directly and sets no release count, so the lists have to find a game by
    // its year and row. Left at the defaults, the game is on platform 1 with no weeks on the
    // market.
    TGameEntry& AddGame(int32_t year, int32_t row, const char* title, int32_t units,
                        uint8_t platform = 1, int16_t weeks = 0)
    {
        TGameEntry& game = world->Games[year][row];
        game.Title = title;
        game.Released = 1;
        game.UnitsSold = units;
        game.Platform = platform;
        game.ReleaseYear = static_cast<int16_t>(year);
        game.WeeksOnMarket = weeks;
        return game;
    }
    static std::vector<std::string> Titles(const TTop100View& view)
    {
        std::vector<std::string> titles;
        // Titles come padded with spaces. For a title of nothing but spaces find_last_not_of
        // returns npos, and npos + 1 wraps to 0, which gives an empty string.
        for (const TTop100Row& row : view.Rows)
            titles.push_back(row.Title.substr(0, row.Title.find_last_not_of(' ') + 1));
        return titles;
    }

    std::unique_ptr<TWorld> world;
};

// The kinds below 10 tested here plot years from 1979 to the current one, five points for 1983.
// Kinds 11 and 13 plot the finished weeks, 1 to 3 in week 4.
TEST_F(StatisticsViewTest, GraphSeriesByKind)
{
    struct Case {
        int kind;
        const char* heading;
        const char* axis;
        size_t points;
        TGraphPoint last;
    };
    TGameState& state = world->GameState;
    state.YearCash[1981] = 50;
    state.YearCash[1980] = 7;
    state.YearCash[1983] = 70;
    state.YearHired[1983] = 5;
    state.YearBuildingCost[1983] = -9;
    state.WeekLoan[3] = 44;
    state.WeekPerks[3] = 12;
    state.WeekPerks[4] = 999; // this week is not plotted
    const Case cases[] = {
        {1, "Company Construction and buildings cost", "Year", 5, {1983, -9}},
        {2, "Company cash", "Year", 5, {1983, 70}},
        {4, "Number of employees hired", "Year", 5, {1983, 5}},
        {8, "Publishing production Cost", "Year", 5, {1983, 0}},
        {11, "Company Bankloan", "Week", 3, {3, 44}},
        {13, "Cost of Free employee phone, Car and computers", "Week", 3, {3, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const TCompanyGraphView view = CompanyGraph(*world, c.kind);
        EXPECT_EQ(view.lbl_graphheader, c.heading);
        EXPECT_EQ(view.BottomAxis, c.axis);
        // A mismatch must end the test here, since back() and front() on an empty series are
        // undefined.
        ASSERT_EQ(view.Points.size(), c.points);
        EXPECT_EQ(view.Points.back().X, c.last.X);
        EXPECT_EQ(view.Points.back().Y, c.last.Y);
        if (c.kind < 10) {
            EXPECT_EQ(view.Points.front().X, 1979);
            EXPECT_EQ(view.Points.front().Y, 0);
        }
    }
    // Point 0 is 1979, so points 1 and 2 are 1980 and 1981.
    EXPECT_EQ(CompanyGraph(*world, 2).Points[1].Y, 7);
    EXPECT_EQ(CompanyGraph(*world, 2).Points[2].Y, 50);
    // Kind 9 yields no points, and in week 1 a weekly graph has no finished week to plot.
    EXPECT_TRUE(CompanyGraph(*world, 9).Points.empty());
    world->Run.CurrentWeek = 1;
    EXPECT_TRUE(CompanyGraph(*world, 10).Points.empty());
    // Past the last year of the series nothing is read beyond it.
    world->Run.CurrentYear = 2031;
    EXPECT_EQ(CompanyGraph(*world, 2).Points.back().X, 2030);
}

// Every yearly graph rises from a zero in 1979 and then shows each year from
// 1980 to this one, whatever year the game started in: a game shows the
// same graph before and after it is saved and loaded.
TEST_F(StatisticsViewTest, YearlyGraphsRiseFromZeroIn1979)
{
    const int32_t years[] = {1980, 1983, 1995, 2001};
    TGameState& state = world->GameState;
    // A different value for each year makes a graph that is shifted by one year fail.
    for (int32_t year = FirstStatYear; year <= LastStatYear; ++year)
        state.YearCash[year] = 1000 * year;
    for (const int32_t current : years) {
        SCOPED_TRACE(current);
        world->Run.CurrentYear = current;
        const TCompanyGraphView view = CompanyGraph(*world, 2);
        ASSERT_EQ(view.Points.size(), static_cast<size_t>(current - 1979 + 1));
        EXPECT_EQ(view.Points[0].X, 1979);
        EXPECT_EQ(view.Points[0].Y, 0);
        for (size_t i = 1; i < view.Points.size(); ++i) {
            EXPECT_EQ(view.Points[i].X, 1979 + static_cast<int32_t>(i));
            EXPECT_EQ(view.Points[i].Y, state.YearCash[view.Points[i].X]);
        }
    }
}

// The three columns are the year before last, last year and this year. Years before 1980 have no
// figures, so moving the date back to 1980 makes the middle column, now 1979, unavailable. The
// result for 1981 is 1000 - 300 - 900 = -200.
TEST_F(StatisticsViewTest, AnnualReportColumnsAndColours)
{
    TGameState& state = world->GameState;
    world->Run.CurrentYear = 1981;
    state.YearIncome[1981] = 1000;
    state.YearPublisherIncome[1981] = 5000; // shown, not in the result
    state.YearDevelopmentCost[1981] = 300;
    state.YearWages[1981] = 900;
    state.YearCash[1981] = 77;
    state.YearHired[1981] = 3;
    state.YearIncome[1980] = 10;
    TAnnualReportView view = AnnualReport(*world);
    EXPECT_EQ(view.Columns[0].Year, "1979");
    EXPECT_EQ(view.Columns[0].NotAvailable, "Not available");
    EXPECT_TRUE(view.Columns[0].Figures.empty());
    EXPECT_EQ(view.Columns[1].NotAvailable, "");
    EXPECT_EQ(view.Columns[1].Result, 10);
    const TReportColumn& now = view.Columns[2];
    ASSERT_EQ(now.Figures.size(), 11u);
    EXPECT_EQ(now.Result, -200);
    EXPECT_EQ(now.Figures[8].Text, "-200");
    EXPECT_EQ(now.Figures[1].Text, "5000");
    EXPECT_FALSE(now.Figures[1].Minus);
    EXPECT_TRUE(now.Figures[2].Minus);
    // A loss shows the result, the start-of-year cash and the hired in red.
    for (size_t figure : {8u, 9u, 10u})
        EXPECT_TRUE(now.Figures[figure].Minus) << figure;
    // The line breaks put each figure beside its caption line.
    int line = 1;
    const int captionLine[] = {1, 2, 4, 5, 6, 7, 8, 12, 14, 18, 20};
    for (size_t i = 0; i < now.Figures.size(); ++i) {
        EXPECT_EQ(line, captionLine[i]) << i;
        line += now.Figures[i].LineBreaks;
    }
    EXPECT_FALSE(view.Columns[1].Figures[8].Minus);
    world->Run.CurrentYear = 1980;
    view = AnnualReport(*world);
    EXPECT_EQ(view.Columns[1].NotAvailable, "Not available");
    EXPECT_EQ(view.Columns[2].NotAvailable, "");
}

// Income and two refunds add up to three times the 32-bit maximum, and three costs bring that back
// to 0. With all five as costs the result is -4 times the maximum, -8589934588, which no 32-bit
// value can hold.
TEST_F(StatisticsViewTest, AnnualReportSumsIn64Bits)
{
    TGameState& state = world->GameState;
    const int32_t big = std::numeric_limits<int32_t>::max();
    state.YearIncome[1983] = big;
    state.YearWages[1983] = -big; // refunds: income less a negative cost
    state.YearPerks[1983] = -big;
    state.YearDevelopmentCost[1983] = big;
    state.YearBuildingCost[1983] = big;
    state.YearLoanCost[1983] = big;
    const TAnnualReportView refunds = AnnualReport(*world);
    EXPECT_EQ(refunds.Columns[2].Result, int64_t{big} - int64_t{big});
    state.YearWages[1983] = big;
    state.YearPerks[1983] = big;
    const TAnnualReportView report = AnnualReport(*world);
    const TReportColumn& loss = report.Columns[2];
    EXPECT_EQ(loss.Result, int64_t{big} - 5 * int64_t{big});
    EXPECT_EQ(loss.Figures[8].Text, std::to_string(int64_t{big} - 5 * int64_t{big}));
    EXPECT_TRUE(loss.Figures[8].Minus);
}

// Gamma and Alpha both sold 500. Gamma stands in row 2 and Alpha in row 5, so Gamma is met first
// and stays ahead although it was added later. The high sellers of 1977 and 1984 lie outside the
// years listed.
TEST_F(StatisticsViewTest, Top100RanksHighestFirstAndKeepsTheEarlierOfEquals)
{
    AddGame(1980, 5, "Alpha", 500);
    AddGame(1979, 9, "Beta", 900).IsPlayerGame = 1;
    AddGame(1980, 2, "Gamma", 500);
    AddGame(1981, 1, "Delta", 0); // sold nothing: never listed
    AddGame(1982, 1, "Unreleased", 5000).Released = 0;
    AddGame(1977, 1, "Too old", 8000);
    AddGame(1984, 1, "Future", 8000);
    const TTop100View view = Top100List(*world, TTop100Mode::AllTime, 0, 0);
    EXPECT_EQ(Titles(view), (std::vector<std::string>{"Beta", "Gamma", "Alpha"}));
    EXPECT_EQ(view.Rows[0].Pos, "1.   ");
    EXPECT_EQ(view.Rows[2].Pos, "3.   ");
    EXPECT_TRUE(view.Rows[0].PlayerGame);
    EXPECT_FALSE(view.Rows[1].PlayerGame);
    EXPECT_EQ(view.Rows[0].Units, "18  ");
    EXPECT_EQ(view.Rows[0].Platform, FitToWidth("Nebula 64", 15, ' '));
    EXPECT_EQ(view.Rows[0].Year, "1979  ");
}

// Units rise with the row, so each game outsells those met before it and goes in at the top. From
// the 101st on, each pushes out the lowest: rows 1 to 30 fall away, which leaves 13000 down to 31
// * 100 = 3100.
TEST_F(StatisticsViewTest, Top100KeepsAHundredAndDropsTheLowest)
{
    for (int32_t row = 1; row <= 130; ++row)
        AddGame(1981, row, ("G" + std::to_string(row)).c_str(), row * 100);
    const TTop100View view = Top100List(*world, TTop100Mode::AllTime, 0, 0);
    ASSERT_EQ(view.Rows.size(), 100u);
    EXPECT_EQ(view.Rows.front().Value, 13000);
    EXPECT_EQ(view.Rows.back().Value, 3100);
    for (size_t i = 1; i < view.Rows.size(); ++i)
        EXPECT_GE(view.Rows[i - 1].Value, view.Rows[i].Value);
}

// The best average places a game by its units per week over all its weeks
// on the market, against the figures the list holds, which count at most
// 150 weeks: a long seller shows a higher figure than it is placed by.
TEST_F(StatisticsViewTest, BestAveragePlacesByAllWeeksAndShowsAtMost150)
{
    struct Game {
        const char* title;
        int32_t units;
        int16_t weeks;
    };
    // Evergreen: placed by 30200 / 401 = 75, shows 30200 / 151 = 200.
    const Game evergreen{"Evergreen", 30'199, 400};
    const Game flash{"Flash", 15'999, 99};    // 16000 / 100 = 160
    const Game steady{"Steady", 18'119, 150}; // 18120 / 151 = 120
    const Game hot{"Hot", 9'999, 9};          // 10000 / 10 = 1000
    // One is added to units and to weeks, so a game with no weeks divides by 1 and not by 0.
    const Game unsold{"Unsold", 0, 0};        // (0 + 1) / (0 + 1) = 1
    const Game odd{"Odd", 9, -5};             // weeks below 0 count as 0
    struct Case {
        const char* what;
        std::vector<Game> games; // in the order the list meets them
        std::vector<std::string> titles;
        std::vector<int64_t> values;
    };
    // Evergreen is placed by 75 but then held as 200. Met after Flash, its 75 is below 160 and it
    // goes second; met first, it is held as 200 and Flash cannot pass it. The shown values are
    // therefore not sorted in every case.
    const Case cases[] = {
        {"a long seller met first stays ahead",
         {evergreen, flash},
         {"Evergreen", "Flash"},
         {200, 160}},
        {"a long seller met later goes below a lower figure",
         {flash, evergreen},
         {"Flash", "Evergreen"},
         {160, 200}},
        {"each placed by its rank against the figures held",
         {steady, evergreen, hot},
         {"Hot", "Steady", "Evergreen"},
         {1000, 120, 200}},
        {"a game that sold nothing still enters", {unsold, odd}, {"Odd", "Unsold"}, {10, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs an empty world, since games of a longer case before it would stay in the
        // higher rows. The date must then be set again.
        world = TWorld::Create();
        world->Run.CurrentYear = 1983;
        world->Run.CurrentWeek = 4;
        int32_t row = 0;
        // Rows are numbered in the order of the case, which makes the list meet the games in that
        // order.
        for (const Game& game : c.games)
            AddGame(1980, ++row, game.title, game.units, 1, game.weeks);
        const TTop100View view = Top100List(*world, TTop100Mode::BestAverage, 0, 0);
        EXPECT_EQ(Titles(view), c.titles);
        std::vector<int64_t> values;
        for (const TTop100Row& shown : view.Rows)
            values.push_back(shown.Value);
        EXPECT_EQ(values, c.values);
    }
}

// A typed year is pulled into the range before listing: 1983 and 99999 become 1982 and show its
// games, while -5 becomes 1978, which has none. By week 27 the current year is allowed too. The
// platform list goes by platform and mixes years, so it shows games of 1983 and 1982 together.
TEST_F(StatisticsViewTest, YearAndPlatformLists)
{
    AddGame(1981, 1, "Old One", 900);
    AddGame(1982, 1, "Last Year", 300, 2);
    AddGame(1982, 2, "Other Box", 800, 1);
    AddGame(1983, 1, "This Year", 700, 2);
    // Week 4: the year list goes up to last year; a typed year is kept
    // within 1978 and that.
    struct Case {
        int32_t typed;
        std::vector<std::string> titles;
    };
    const Case cases[] = {{1982, {"Other Box", "Last Year"}},
                          {1983, {"Other Box", "Last Year"}},
                          {99999, {"Other Box", "Last Year"}},
                          {1981, {"Old One"}},
                          {-5, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(Titles(Top100List(*world, TTop100Mode::Year, c.typed, 0)), c.titles);
    }
    EXPECT_EQ(ClampTop100Year(*world, 1700), 1978);
    EXPECT_EQ(ClampTop100Year(*world, 2500), 1982);
    world->Run.CurrentWeek = 27;
    EXPECT_EQ(ClampTop100Year(*world, 2500), 1983);
    EXPECT_EQ(Titles(Top100List(*world, TTop100Mode::Platform, 0, 2)),
              (std::vector<std::string>{"This Year", "Last Year"}));
    // Platform 0 gives an empty list here, not the games of all platforms.
    EXPECT_TRUE(Top100List(*world, TTop100Mode::Platform, 0, 0).Rows.empty());
}

// A platform is offered from its release week on: one due in week 5 is missing in week 4 and
// listed in week 5. The key is the table index, so the semicolon and digit in Orbit;1 Portable
// stay part of the name.
TEST_F(StatisticsViewTest, PlatformItemsOnlyFromTheirReleaseWeek)
{
    world->Platforms[1].ReleaseYear = 1981;
    world->Platforms[1].ReleaseWeek = 10;
    world->Platforms[2].ReleaseYear = 1983;
    world->Platforms[2].ReleaseWeek = 5; // announced, one week to go
    world->Platforms[2].Name = "Orbit;1 Portable";
    EXPECT_EQ(Top100PlatformItems(*world), (std::vector<TKeyedItem>{{"Nebula 64", 1}}));
    world->Run.CurrentWeek = 5;
    EXPECT_EQ(Top100PlatformItems(*world),
              (std::vector<TKeyedItem>{{"Nebula 64", 1}, {"Orbit;1 Portable", 2}}));
    EXPECT_EQ(Top100PlatformHeader("Orbit;1 Portable"),
              "TOP 100 best selling games on Orbit;1 Portable");
}

} // namespace
