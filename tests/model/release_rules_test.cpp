/*
 * Checks how games enter the yearly release table, how its rows are counted, and how games are
 * ported to further platforms, by publisher deals among others. Rows are numbered from 1 and
 * ReleaseCount tells how far a year's rows reach, so a result of 0 can mean that nothing was
 * added. Chance is steered by queued draws or a script, which makes the order of the draws part of
 * what is tested. Unless a test sets another date, it is week 10 of 1990.
 */
#include "model/rules/release_rules.h"

#include <cstring>
#include <stdexcept>
#include <vector>

#include "rules_world_fixture.h"

namespace {

class ReleaseRules : public RulesWorld {
protected:
    // A game task in slot 3 with a finished game copy.
    TProject& GameTask(int32_t cost)
    {
        TProject& task = W().Projects[3];
        task.Name = "Task";
        task.Cost = cost;
        task.Game.Title = "Own Game";
        task.Game.Hype = 77;
        task.Game.Platform = 4;
        return task;
    }
};

TEST_F(ReleaseRules, AddReleaseRowTakesTheFirstFreeRowFromTheYearsCount)
{
    struct Case {
        const char* name;
        int32_t usedRows;       // rows 1..usedRows hold games
        int32_t count;          // ReleaseCount of the year before the call
        const char* blankTitle; // title of row `count` when it is to be free
        int32_t hole;           // a row below the count emptied before the call, or 0
        int32_t expectedRow;
    };
    const Case cases[] = {
        {"ten rows used", 10, 10, nullptr, 0, 11},
        {"no rows", 0, 0, nullptr, 0, 1},
        {"count row is blank", 2, 3, "   ", 0, 3},
        // The search starts at the count: a free row below it is not filled,
        // so the count never falls below rows already in use.
        {"free row below the count", 10, 10, nullptr, 4, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWorld();
        for (int32_t i = 0; i < c.usedRows; ++i)
            AddGame(1990, "Game " + std::to_string(i), 1);
        // Set after AddGame to overrule its count: the third case then has a counted row 3 that
        // holds no game.
        W().ReleaseCount[1990] = c.count;
        // A title of blanks leaves the row as free as an empty one, so row 3 itself is taken and
        // not row 4.
        if (c.blankTitle)
            W().Games[1990][c.count].Title = c.blankTitle;
        if (c.hole)
            W().Games[1990][c.hole].Title = "";
        GameTask(900);
        // The last argument is the number of platforms that share the cost: 900 / 3 = 300, which
        // goes into the new row and back into the task's game.
        EXPECT_EQ(AddReleaseRow(W(), 3, 1990, 3), c.expectedRow);
        EXPECT_EQ(W().ReleaseCount[1990], c.expectedRow);
        EXPECT_EQ(W().Run.LastReleaseRow, c.expectedRow);
        const TGameEntry& row = W().Games[1990][c.expectedRow];
        EXPECT_EQ(row.Title.Str(), "Own Game");
        EXPECT_EQ(row.Hype, 77);
        EXPECT_EQ(row.Expenses, 300);
        EXPECT_EQ(W().Projects[3].Game.Expenses, 300);
    }
}

TEST_F(ReleaseRules, AddReleaseRowRefusesAFullYearAndYearsOutsideTheTable)
{
    for (int32_t row = 1; row <= GameRowsPerYear; ++row)
        W().Games[1990][row].Title = "x";
    W().ReleaseCount[1990] = GameRowsPerYear;
    GameTask(100);
    W().Run.LastReleaseRow = 17;
    EXPECT_EQ(AddReleaseRow(W(), 3, 1990, 1), 0);
    EXPECT_EQ(W().ReleaseCount[1990], GameRowsPerYear);
    EXPECT_EQ(W().Run.LastReleaseRow, 17);
    EXPECT_EQ(AddReleaseRow(W(), 3, 2031, 1), 0);
    EXPECT_EQ(AddReleaseRow(W(), 3, 1976, 1), 0);
}

TEST_F(ReleaseRules, AddReleaseRowWithNoPlatformsChargesTheWholeCost)
{
    GameTask(900);
    // With 0 platforms there is nothing to divide by, so the 900 stays whole.
    const int32_t row = AddReleaseRow(W(), 3, 1990, 0);
    ASSERT_EQ(row, 1);
    EXPECT_EQ(W().Games[1990][row].Expenses, 900);
}

TEST_F(ReleaseRules, LaterReleasePastWeek52MovesIntoTheNextYear)
{
    W().Run.CurrentWeek = 50;
    TGameEntry source{};
    source.Title = "Port Me";
    source.Genre = 4;
    source.Company = 42;
    source.ReviewScore = 80;
    source.UnitsSold = 12345;
    source.Released = 1;
    source.Hype = 50;
    draws = {2, 6}; // delay 3 + 2 = 5 weeks, score lowered by 6
    // Week 50 + 5 = 55 runs past 52 and becomes week 3 of 1991, so the row is counted there and
    // not in 1990. The score falls to 80 - 6 = 74 and serves as Rating too.
    const int32_t row = AddLaterRelease(W(), source, 7, 1990);
    ASSERT_EQ(row, 1);
    EXPECT_EQ(W().ReleaseCount[1991], 1);
    EXPECT_EQ(W().ReleaseCount[1990], 0);
    const TGameEntry& entry = W().Games[1991][1];
    EXPECT_EQ(entry.ReleaseWeek, 3);
    EXPECT_EQ(entry.ReleaseYear, 1991);
    EXPECT_EQ(entry.Title.Str(), "Port Me");
    EXPECT_EQ(entry.Genre, 4);
    EXPECT_EQ(entry.Company, 42);
    EXPECT_EQ(entry.Platform, 7);
    EXPECT_EQ(entry.ReviewScore, 74);
    EXPECT_EQ(entry.Rating, 74);
    EXPECT_EQ(entry.ReleaseRegions, 511);
    // The port starts afresh: the source's sales, hype and released mark are not carried over.
    EXPECT_EQ(entry.UnitsSold, 0);
    EXPECT_EQ(entry.Hype, 0);
    EXPECT_EQ(entry.Released, 0);
    // The delay is drawn first, 0 to 25 on top of 3 weeks, then the score loss of 0 to 9. Swapping
    // the two would hand each the other's queued value.
    EXPECT_EQ(asked, (std::vector<int32_t>{26, 10}));
}

TEST_F(ReleaseRules, LaterReleaseOfAWeakGameDoesNotWrapToATopScore)
{
    TGameEntry source{};
    source.Title = "Weak";
    source.ReviewScore = 4;
    // 4 - 9 = -5 has to stop at 0; an unsigned byte would turn it into 251. The draw of 0 gives
    // the shortest delay, week 10 + 3 = 13.
    draws = {0, 9};
    const int32_t row = AddLaterRelease(W(), source, 2, 1990);
    ASSERT_EQ(row, 1);
    EXPECT_EQ(W().Games[1990][1].ReviewScore, 0);
    EXPECT_EQ(W().Games[1990][1].ReleaseWeek, 13);
}

TEST_F(ReleaseRules, LaterReleaseRefusesAFullYearAndTheYearAfterTheTable)
{
    TGameEntry source{};
    source.Title = "Late";
    // The rows stay blank here, so the count alone makes the call refuse.
    W().ReleaseCount[1990] = GameRowsPerYear;
    EXPECT_EQ(AddLaterRelease(W(), source, 2, 1990), 0);
    EXPECT_EQ(W().ReleaseCount[1990], GameRowsPerYear);

    W().Run.CurrentYear = LastGameYear;
    // Even the shortest delay of 3 weeks leads from week 52 into the following year.
    W().Run.CurrentWeek = 52;
    EXPECT_EQ(AddLaterRelease(W(), source, 2, LastGameYear), 0);
    // 256 is one more than a row's platform can hold, so it throws and is not cut down to 0.
    EXPECT_THROW(AddLaterRelease(W(), source, 256, 1990), std::out_of_range);
}

TEST_F(ReleaseRules, CountPlatformGamesCountsCurrentYearGamesOnlyOnceTheirWeekCame)
{
    AddGame(1977, "Too early", 3);
    AddGame(1978, "Old", 3);
    AddGame(1989, "Last year", 3, 1, 0, 50, 52);
    AddGame(1990, "This week", 3, 1, 0, 50, 10);
    AddGame(1990, "Planned", 3, 1, 0, 50, 20);
    AddGame(1990, "Other platform", 4, 1, 0, 50, 1);
    AddGame(1991, "Next year", 3);
    // The games of 1978, 1989 and week 10 of 1990 count. The week matters only in the current
    // year, so week 52 of 1989 is no obstacle. The total is also stored in the platform's
    // GameCount.
    EXPECT_EQ(CountPlatformGames(W(), 3), 3);
    EXPECT_EQ(W().Platforms[3].GameCount, 3);
}

TEST_F(ReleaseRules, CountingQueriesSeeOnlyTheRowsInUseOfTheirYears)
{
    AddGame(1990, "A", 3, 2);
    AddGame(1990, "B", 3, 5);
    AddGame(1991, "C", 3, 2);
    AddGame(1992, "D", 3, 2);
    AddGame(1993, "E", 3, 2);
    W().ReleaseCount[1990] = 4; // rows 3 and 4 are free
    EXPECT_EQ(CountReleasesOnPlatform(W(), 3, 1990), 2);
    EXPECT_EQ(CountReleasesOnPlatform(W(), 0, 1990), 0);
    EXPECT_EQ(CountReleasesInGenre(W(), 2, 1990), 1);
    EXPECT_EQ(CountReleasesInGenre(W(), 0, 1990), 0);
    // The year asked for and the two after it count: 2 + 1 + 1 = 4, without the game of 1993.
    EXPECT_EQ(CountPlatformReleasesAhead(W(), 3, 1990), 4);
    EXPECT_EQ(CountPlatformReleasesAhead(W(), 3, 2029), 0);
    EXPECT_EQ(CountReleasesOnPlatform(W(), 3, 1850), 0);

    W().ReleaseCount[1991] = 99999; // a damaged count reads no further than the table
    EXPECT_EQ(CountReleasesOnPlatform(W(), 3, 1991), 1);
    W().ReleaseCount[1991] = -5;
    EXPECT_EQ(CountReleasesOnPlatform(W(), 3, 1991), 0);
}

// The one-pass count of every platform agrees with the count of each
// platform alone: blank rows, rows past the year's count, years outside the
// three-year window or past the table's end, platform 0 and the highest
// platform number a row can hold.
TEST_F(ReleaseRules, ReleasesAheadOfEveryPlatformAgreeWithEachPlatformsCount)
{
    AddGame(1989, "Year before", 3);
    AddGame(1990, "A", 3);
    AddGame(1990, "B", 255);
    AddGame(1990, "Blank", 3).Title = "";
    AddGame(1991, "C", 3);
    AddGame(1991, "D", 0);
    AddGame(1992, "E", 7);
    AddGame(1992, "Past the count", 7);
    // The second 1992 game keeps its row and title but now lies outside the count.
    --W().ReleaseCount[1992];
    AddGame(1993, "Too late", 3);
    AddGame(2029, "Near the end", 7);
    AddGame(2030, "Last year", 7);
    const int32_t checked[] = {0, 1, 3, 7, 255, MaxPlatforms};
    for (int32_t year : {1988, 1989, 1990, 1991, 2028, 2029, 2030}) {
        SCOPED_TRACE(year);
        const std::vector<int32_t> ahead = CountReleasesAheadByPlatform(W(), year);
        ASSERT_GT(ahead.size(), size_t{255});
        ASSERT_GT(ahead.size(), static_cast<size_t>(MaxPlatforms));
        for (int32_t platform : checked)
            EXPECT_EQ(ahead[static_cast<size_t>(platform)],
                      CountPlatformReleasesAhead(W(), platform, year))
                << "platform " << platform;
    }
    const std::vector<int32_t> at1990 = CountReleasesAheadByPlatform(W(), 1990);
    EXPECT_EQ(at1990[3], 2);
    EXPECT_EQ(at1990[255], 1);
    EXPECT_EQ(at1990[0], 1);
    EXPECT_EQ(at1990[7], 1);
    // 2031 is outside the table, so the window shrinks to 2029 and 2030 with one game each.
    EXPECT_EQ(CountReleasesAheadByPlatform(W(), 2029)[7], 2);
}

TEST_F(ReleaseRules, CountCompanyReleasesOverTheYears)
{
    AddGame(1985, "A", 1, 1, 42);
    AddGame(1986, "B", 1, 1, 42);
    AddGame(1986, "C", 1, 1, 43);
    AddGame(1988, "D", 1, 1, 42);
    EXPECT_EQ(CountCompanyReleases(W(), 1985, 1986, 42), 2);
    EXPECT_EQ(CountCompanyReleases(W(), 1900, 2100, 42), 3);
    EXPECT_EQ(CountCompanyReleases(W(), 1987, 1986, 42), 0);
}

TEST_F(ReleaseRules, ListCompanyHitsListsEachHitTitleOnce)
{
    AddGame(1989, "Star Hit", 1, 1, 42, 91);
    AddGame(1989, "Star Hit", 2, 1, 42, 91);
    AddGame(1990, "STAR HIT", 3, 1, 42, 91);
    AddGame(1990, "Almost", 1, 1, 42, 90);
    AddGame(1990, "Mega", 1, 1, 42, 130);
    AddGame(1990, "Someone Else", 1, 1, 7, 150);
    std::string text = "old text";
    int32_t listed = -1;
    // The result counts the company's games in these years, hit or not: three Star Hits, Almost
    // and Mega make 5. Only the text is limited to scores above 90, and it names a title once
    // whatever its case, so listed is 2.
    EXPECT_EQ(ListCompanyHits(W(), 1989, 1990, 42, text, listed), 5);
    EXPECT_EQ(text, "Star Hit(Average), Mega(Superb)");
    EXPECT_EQ(listed, 2);

    EXPECT_EQ(ListCompanyHits(W(), 1970, 1975, 42, text, listed), 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(listed, 0);
}

TEST_F(ReleaseRules, GameTitleOnPlatformSearchesUpToTwoYearsAhead)
{
    struct Case {
        int32_t year;
        int32_t platform;
        const char* title;
        bool found;
    };
    const Case cases[] = {
        {1992, 5, "future", true},                              // current year + 2, any case
        {1993, 5, "Future", false},                             // current year + 3
        {1977, 5, "Future", false},                             // before 1978
        {1978, 5, "Future", true},  {1990, 6, "Future", false}, // another platform
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + " " + c.title);
        ResetWorld();
        AddGame(c.year, "FUTURE", 5);
        EXPECT_EQ(GameTitleOnPlatform(W(), c.platform, c.title), c.found);
    }
}

TEST_F(ReleaseRules, DealWithTwoGamesPortsTwoGamesAndFreesItsSlot)
{
    W().Platforms[5].Name = "Mine";
    W().Platforms[5].PublisherDeals[2] = {3, 2};
    // The deal names the company by its place in Companies, 3, while games carry its CompanyNum,
    // 42. Without this link no game would match the deal.
    W().Companies[3].CompanyNum = 42;
    AddGame(1990, "Low Score", 1, 1, 42, 64);
    AddGame(1990, "Already Here", 1, 1, 42, 90);
    AddGame(1990, "already here", 5, 1, 99, 50);
    AddGame(1990, "First", 1, 1, 42, 65);
    AddGame(1989, "Second", 2, 1, 42, 70);
    AddGame(1988, "Third", 2, 1, 42, 70);
    AddGame(1984, "Too Old", 2, 1, 42, 70);
    // A score of 64 is too low and 65 is enough; Already Here is on the platform in other letters.
    // Newer years go first, so First and Second use up the deal's two games and nothing is left
    // for Third.
    ReleasePublisherPorts(W(), 5);

    std::vector<std::string> ported;
    for (int32_t year = 1990; year <= 1991; ++year)
        for (int32_t row : RowsOnPlatform(year, 5))
            if (W().Games[year][row].Company == 42)
                ported.push_back(W().Games[year][row].Title.Str());
    EXPECT_EQ(ported, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(W().Platforms[5].PublisherDeals[2].Company, 0);
    EXPECT_EQ(W().Platforms[5].PublisherDeals[2].Games, 0);
}

TEST_F(ReleaseRules, DealPortsEachTitleOnlyOnce)
{
    W().Platforms[5].PublisherDeals[1] = {3, 5};
    W().Companies[3].CompanyNum = 42;
    AddGame(1990, "Twin", 1, 1, 42, 80);
    AddGame(1990, "Twin", 2, 1, 42, 80);
    // The first port puts Twin on platform 5, so the second copy finds its title there. One game
    // is used, 5 - 1 = 4, and the deal keeps its company while games remain.
    ReleasePublisherPorts(W(), 5);
    EXPECT_EQ(RowsOnPlatform(1990, 5).size(), 1u);
    EXPECT_EQ(W().Platforms[5].PublisherDeals[1].Games, 4);
    EXPECT_EQ(W().Platforms[5].PublisherDeals[1].Company, 3);
}

TEST_F(ReleaseRules, PortsToThePlayersPlatformsDependOnInstalledBaseAndAge)
{
    struct Case {
        const char* name;
        int32_t unitsSold;
        int32_t weeksOnMarket;
        int32_t thresholdDraw; // threshold = 50,000 + draw
        int32_t chanceDraw;    // 0..19
        bool ported;
    };
    // The threshold must lie below the units sold: 50,000 + 69,999 = 119,999 passes for 120,000,
    // one more does not. Then a draw of 0 to 2 hits, or 0 to 8 above one million sold; exactly one
    // million is not yet above. After 156 weeks even the best draws give no port.
    const Case cases[] = {
        {"threshold below the base, 3 in 20 hit", 120000, 10, 69999, 2, true},
        {"threshold below the base, 3 in 20 miss", 120000, 10, 69999, 3, false},
        {"threshold equal to the base", 120000, 10, 70000, 0, false},
        {"156 weeks on the market", 120000, 156, 0, 0, false},
        {"one million sold, 9 in 20 hit", 1000001, 10, 0, 8, true},
        {"one million sold, 9 in 20 miss", 1000001, 10, 0, 9, false},
        {"exactly one million, 7 in 20 miss", 1000000, 10, 0, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWorld();
        TPlatform& mine = W().Platforms[9];
        mine.Name = "Mine";
        mine.PlayerMade = 1;
        mine.UnitsSold = c.unitsSold;
        mine.WeeksOnMarket = c.weeksOnMarket;
        AddGame(1990, "Hit", 1, 1, 42, 90);
        int32_t platformDraws = 0;
        // The range asked for tells the draws apart. Thresholds are drawn once per platform in
        // order, so the ninth belongs to platform 9 and the others get the highest, 549,999.
        // Adding or moving a draw would hand the case's value to another platform.
        W().Random.SetScript([&](int32_t n) {
            if (n == 500000)
                return ++platformDraws == 9 ? c.thresholdDraw : 499999;
            return n == 20 ? c.chanceDraw : 0;
        });
        AddPortReleases(W(), 0, 1990, 1);
        EXPECT_EQ(platformDraws, MaxPlatforms);
        EXPECT_EQ(RowsOnPlatform(1990, 9).size(), c.ported ? 1u : 0u);
    }
}

TEST_F(ReleaseRules, DealSlotsHoldTenDealsAndRefuseTheEleventh)
{
    for (int32_t company = 1; company <= 10; ++company)
        EXPECT_TRUE(AddPlatformDeal(W(), company, 4, company * 2));
    // These deals sit in the platform part of task slot 4, not in the Platforms table that
    // ReleasePublisherPorts works on.
    EXPECT_EQ(CountPlatformDeals(W(), 4), 10);
    // Copied beforehand, so the ten deals can be compared byte by byte after the refused eleventh.
    const auto before = W().Projects[4].Platform.PublisherDeals;
    EXPECT_FALSE(AddPlatformDeal(W(), 11, 4, 1));
    EXPECT_EQ(std::memcmp(&before, &W().Projects[4].Platform.PublisherDeals, sizeof before), 0);
    EXPECT_TRUE(HasPlatformDeal(W(), 7, 4));
    EXPECT_FALSE(HasPlatformDeal(W(), 11, 4));

    // Company 0 alone frees a slot, whatever Games still holds, and the next deal fills this gap.
    W().Projects[4].Platform.PublisherDeals[3].Company = 0;
    EXPECT_EQ(CountPlatformDeals(W(), 4), 9);
    EXPECT_FALSE(HasPlatformDeal(W(), 0, 5)); // a free slot is no deal
    EXPECT_TRUE(AddPlatformDeal(W(), 11, 4, 1));
    EXPECT_EQ(W().Projects[4].Platform.PublisherDeals[3].Company, 11);
    EXPECT_FALSE(AddPlatformDeal(W(), 1, 0, 1));
}

} // namespace
