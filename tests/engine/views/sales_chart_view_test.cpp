// The sales chart's rules: which games stand on a region's chart, the
// ranking with its ties, the row texts with their markers and colours, and
// the platform and genre choices.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/views/sales_chart_view.h"
#include "model/string_table.h"
#include "model/world.h"

namespace {

// Builds a small world by hand, asks the sales chart functions for their result and compares it
// with written-out titles, counts and marks. SetUp makes a fresh world for each test, so games
// added by one test never reach another. A test adds games through Game, alters them through the
// reference it returns, and then calls Chart, which must come last because the view is worked out
// from the world at that moment.
class SalesChartViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world = TWorld::Create();
        world->Run.CurrentYear = 1990;
        world->Run.CurrentWeek = 20;
        world->Platforms[2].Name = "Nova 64";
        world->Genres[1].Name = "Action";
        world->Genres[7].Name = "Sports";
        companies.SetCell(0, 0, "Company");
        companies.SetCell(0, 3, "Rival Works");
        companies.SetCell(0, 4, "Big Fish");
    }

    // A released rival game on platform 2, genre 1, sold everywhere, with
    // these units last week in regions 1 and 3.
    TGameEntry& Game(int32_t year, int32_t row, const std::string& title, int32_t america,
                     int32_t scandinavia = 0)
    {
        // The count never shrinks, because a test may leave gaps or go back to a lower row: after
        // rows 4 and 9 of 1989 it is 9.
        world->ReleaseCount[year] = std::max(world->ReleaseCount[year], row);
        TGameEntry& game = world->Games[year][row];
        game.Title = title;
        game.Released = 1;
        game.UnitsSold = 1000;
        game.ReleaseYear = static_cast<int16_t>(year);
        // 511 is nine set bits, so the game counts as released in America and Scandinavia alike;
        // the value 1 used further down leaves America alone.
        game.ReleaseRegions = 511;
        game.Platform = 2;
        game.Genre = 1;
        game.Company = 3;
        game.ChartPosition = 7;
        game.WeeksOnMarket = 12;
        // WeekSales is indexed by region number, the same number the chart choice carries as its
        // third value.
        game.WeekSales[1] = america;
        game.WeekSales[3] = scandinavia;
        return game;
    }

    // The choice holds platform, genre and region in that order. Tests that leave it out rely on
    // the default showing region 1, where their games have units.
    TSalesChartView Chart(TSalesChartChoice choice = {})
    {
        return SalesChartView(*world, companies, choice);
    }

    std::unique_ptr<TWorld> world;
    StringTable companies{1, 10};
};

// A rank is the candidate's place on the chart, returned in input order, with 1 for the most
// units. For 7, 2, 7, 9, 2 the 9 takes 1, the later 7 takes 2, the earlier 7 takes 3, the last 2
// takes 4 and the first 2 takes 5.
TEST_F(SalesChartViewTest, RanksPutMoreUnitsFirstAndTiesToTheLaterGathered)
{
    struct Case {
        std::vector<int32_t> units;
        std::vector<int32_t> ranks;
    };
    const Case cases[] = {
        {{}, {}},
        {{5}, {1}},
        {{3, 9, 1}, {2, 1, 3}},
        {{4, 4, 4}, {3, 2, 1}},
        {{7, 2, 7, 9, 2}, {3, 5, 2, 1, 4}},
    };
    for (const Case& c : cases) {
        std::vector<TSalesChartCandidate> candidates;
        for (size_t i = 0; i < c.units.size(); ++i)
            candidates.push_back({1990, static_cast<int32_t>(i + 1), c.units[i]});
        EXPECT_EQ(SalesChartRanks(candidates), c.ranks) << ::testing::PrintToString(c.units);
    }
}

// Ties follow table order, not the order in which the test adds games. Among the three games with
// 50 units, row 9 of 1989 beats row 4, and both beat 1988.
TEST_F(SalesChartViewTest, EqualUnitsGoToTheLaterYearThenTheHigherRow)
{
    Game(1988, 1, "Old Tie", 50);
    Game(1989, 4, "Low Row", 50);
    Game(1989, 9, "High Row", 50);
    Game(1987, 2, "Best", 80);
    const TSalesChartView view = Chart();
    EXPECT_EQ(view.Rows[0].Title, "Best");
    EXPECT_EQ(view.Rows[1].Title, "High Row");
    EXPECT_EQ(view.Rows[2].Title, "Low Row");
    EXPECT_EQ(view.Rows[3].Title, "Old Tie");
}

// A game must be released, have a total above zero, be released in the chosen region and have sold
// there last week. For America three games pass, with 20, 10 and 5 units; for Scandinavia just the
// one with 30.
TEST_F(SalesChartViewTest, OnlyGamesOfTheLastFourYearsThatSoldInTheRegionStand)
{
    Game(1990, 1, "Both", 10, 30);
    Game(1990, 2, "America only", 20, 0);
    Game(1986, 1, "Too old", 99, 99); // five years back: not gathered
    TGameEntry& notThere = Game(1990, 3, "Not released in Scandinavia", 5, 40);
    notThere.ReleaseRegions = 1; // America only, whatever its figures say
    TGameEntry& unsold = Game(1990, 4, "Never sold", 0, 0);
    unsold.WeekSales[5] = 0;
    TGameEntry& notReleased = Game(1990, 5, "Announced", 60, 60);
    notReleased.Released = 0;
    TGameEntry& noTotal = Game(1990, 6, "No units in all", 60, 60);
    noTotal.UnitsSold = 0;

    const TSalesChartView america = Chart({0, 0, 1});
    EXPECT_EQ(america.Candidates, 3);
    EXPECT_EQ(america.Rows[0].Title, "America only");
    EXPECT_EQ(america.Rows[1].Title, "Both");
    EXPECT_EQ(america.Rows[2].Title, "Not released in Scandinavia");

    const TSalesChartView scandinavia = Chart({0, 0, 3});
    EXPECT_EQ(scandinavia.Candidates, 1);
    EXPECT_EQ(scandinavia.Rows[0].Title, "Both");
    // Rows past the last candidate exist and hold empty texts, so reading one is valid.
    EXPECT_EQ(scandinavia.Rows[1].Title, "");
}

// Zero in either filter means no restriction, and two nonzero filters must both match. Platform 2
// with genre 7 is therefore empty, although each filter alone finds a game.
TEST_F(SalesChartViewTest, PlatformAndGenreFiltersNarrowTheChart)
{
    Game(1990, 1, "Nova action", 10);
    TGameEntry& other = Game(1990, 2, "Other sports", 20);
    other.Platform = 5;
    other.Genre = 7;
    struct Case {
        int32_t platform, genre;
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {0, 0, {"Other sports", "Nova action"}},
        {2, 0, {"Nova action"}},
        {0, 7, {"Other sports"}},
        {2, 7, {}},
        {5, 7, {"Other sports"}},
    };
    for (const Case& c : cases) {
        const TSalesChartView view = Chart({c.platform, c.genre, 1});
        ASSERT_EQ(view.Candidates, static_cast<int32_t>(c.titles.size()));
        for (size_t i = 0; i < c.titles.size(); ++i)
            EXPECT_EQ(view.Rows[i].Title, c.titles[i]) << c.platform << "/" << c.genre;
    }
}

TEST_F(SalesChartViewTest, RowsShowTheGamesFiguresAndLowerRowsStayEmpty)
{
    // Units of 10, 9 and 8 fix the three games to rows 0, 1 and 2.
    TGameEntry& game = Game(1990, 1, "Star Pilot", 10);
    game.ChartPosition = 3;
    game.WeeksOnMarket = 41;
    // Both 255 and 0 are shown as a dash and not as a number.
    Game(1990, 2, "No position", 9).ChartPosition = 255;
    Game(1990, 3, "New entry", 8).ChartPosition = 0;
    const TSalesChartView view = Chart();
    const TSalesChartRow& first = view.Rows[0];
    EXPECT_EQ(first.Publisher, "Rival Works");
    EXPECT_EQ(first.Platform, "Nova 64");
    EXPECT_EQ(first.Genre, "Action");
    EXPECT_EQ(first.LastWeek, "3");
    EXPECT_EQ(first.Weeks, "41");
    EXPECT_EQ(first.TitleMark, TChartMark::Plain);
    EXPECT_EQ(view.Rows[1].LastWeek, "-");
    EXPECT_EQ(view.Rows[2].LastWeek, "-");
    for (size_t row = 3; row < SalesChartRows; ++row) {
        const TSalesChartRow& empty = view.Rows[row];
        EXPECT_TRUE(empty.Title.empty() && empty.Publisher.empty() && empty.LastWeek.empty() &&
                    empty.Weeks.empty() && empty.Platform.empty() && empty.Genre.empty())
            << row;
    }
}

// Shared uses the player's engine and is published by the player, so its title gets both notes,
// and its publisher cell gives the 20% publishing share before the 5% engine royalty. Licensed has
// no royalty set, so its title is marked while its publisher cell stays plain.
TEST_F(SalesChartViewTest, MarkersAndColoursShowWhatEarnsThePlayerMoney)
{
    TGameEntry& both = Game(1990, 1, "Shared", 50);
    both.UsesPlayerEngine = 1;
    both.EngineRoyalty = 5;
    both.PublishedByPlayer = 1;
    both.PlayerPublishingShare = 20;
    TGameEntry& own = Game(1990, 2, "Own Hit", 40);
    own.IsPlayerGame = 1;
    // On a rival game this flag brings the publishing note, as it does for Shared; on the player's
    // own game it has no effect on the texts.
    own.PublishedByPlayer = 1;
    own.Company = InHouseCompany;
    TGameEntry& engineOnly = Game(1990, 3, "Licensed", 30);
    engineOnly.Company = 4;
    engineOnly.UsesPlayerEngine = 1;
    TGameEntry& oldOwn = Game(1990, 4, "Before the company", 99);
    oldOwn.IsPlayerGame = 1;
    // The game lies in the 1990 table and has the most units, yet its ReleaseYear of 1979 keeps it
    // off the chart.
    oldOwn.ReleaseYear = 1979;

    const TSalesChartView view = Chart();
    ASSERT_EQ(view.Candidates, 3);
    EXPECT_EQ(view.Rows[0].Title, "Shared (Your engine) (You publish)");
    EXPECT_EQ(view.Rows[0].Publisher, "Rival Works (You get 20%) (You get 5%)");
    EXPECT_EQ(view.Rows[0].TitleMark, TChartMark::EarnsPlayerMoney);
    EXPECT_EQ(view.Rows[0].PublisherMark, TChartMark::EarnsPlayerMoney);
    // In-house publishing has no company row; the player's own game is red
    // and never marked as published by the player.
    EXPECT_EQ(view.Rows[1].Title, "Own Hit");
    EXPECT_EQ(view.Rows[1].Publisher, "");
    EXPECT_EQ(view.Rows[1].TitleMark, TChartMark::PlayerGame);
    EXPECT_EQ(view.Rows[1].PublisherMark, TChartMark::Plain);
    EXPECT_EQ(view.Rows[2].Title, "Licensed (Your engine)");
    EXPECT_EQ(view.Rows[2].Publisher, "Big Fish");
    EXPECT_EQ(view.Rows[2].TitleMark, TChartMark::EarnsPlayerMoney);
    EXPECT_EQ(view.Rows[2].PublisherMark, TChartMark::Plain);
}

// Three years of 2000 sellers give 6000 candidates. With ties going to the later gathered, row k
// below the top shows C followed by 2000 - k, so row 99 is C1901.
TEST_F(SalesChartViewTest, MoreThanFiveThousandSellersStillRankTheBestFirst)
{
    for (int32_t row = 1; row <= 2000; ++row) {
        Game(1988, row, "A" + std::to_string(row), 10);
        Game(1989, row, "B" + std::to_string(row), 10);
        Game(1990, row, "C" + std::to_string(row), 10);
    }
    // This replaces C2000 in its row, so the count stays 6000. As the last one gathered, it would
    // be lost if gathering stopped early.
    Game(1990, 2000, "Last gathered best", 500);
    const TSalesChartView view = Chart();
    EXPECT_EQ(view.Candidates, 6000);
    EXPECT_EQ(view.Rows[0].Title, "Last gathered best");
    EXPECT_EQ(view.Rows[1].Title, "C1999");
    EXPECT_EQ(view.Rows[99].Title, "C1901");
}

// A platform is offered from the very week it comes out, and a stopped one stays on offer. Genres
// go by the year alone, so 1990 is in and 1991 is out. Key 0, All, is the value the chart takes as
// no filter.
TEST_F(SalesChartViewTest, ChoicesOfferReleasedPlatformsAndAvailableGenres)
{
    world->Platforms[2].ReleaseYear = 1990;
    world->Platforms[2].ReleaseWeek = 20; // this very week
    world->Platforms[3].Name = "Tomorrow";
    world->Platforms[3].ReleaseYear = 1990;
    world->Platforms[3].ReleaseWeek = 21;
    world->Platforms[4].Name = "Retired;2 Box";
    world->Platforms[4].ReleaseYear = 1981;
    world->Platforms[4].Stopped = 1;
    world->Genres[1].YearAvailable = 1990;
    world->Genres[7].YearAvailable = 1991;

    // Each item shows only the name and carries its table index as the key,
    // however the name reads.
    EXPECT_EQ(SalesChartPlatformItems(*world),
              (std::vector<TKeyedItem>{{"All", 0}, {"Nova 64", 2}, {"Retired;2 Box", 4}}));
    EXPECT_EQ(SalesChartGenreItems(*world), (std::vector<TKeyedItem>{{"All", 0}, {"Action", 1}}));
    EXPECT_EQ(SalesChartRegionItems().front(), "America");
    EXPECT_EQ(SalesChartRegionItems().back(), "Russia");
}

} // namespace
