// The weekly game sales: what sells, the factors that matter most, the
// player's supply and income, the charts with their history and
// achievements, and arithmetic that must not overflow.

#include <string>

#include "engine/turn/game_sales.h"
#include "engine/turn/platform_kind_lists.h"
#include "engine/views/product_status_view.h"
#include "model/code_sets.h"
#include "model/rules/warehouse_rules.h"
#include "model/string_table.h"
#include "turn_step_fixture.h"

namespace {

// Drives the weekly sales step on small worlds built in memory and checks the records it leaves
// behind. Each test places platforms and games, runs CalculateSales once or for several weeks,
// then reads the games, the player's cash, the company records, mails and product screen. The
// helpers share the one world of the base fixture, so a platform made by one call is reused by the
// next. Tests that loop over cases rebuild that world for each round.
class GameSales : public TurnStepWorld {
protected:
    void SetUp() override
    {
        TurnStepWorld::SetUp();
        // With equal demand in all regions, a difference between two regions comes from what the
        // test itself changes. The crash test depends on this when it lowers region 1 alone and
        // expects region 2 to go on selling.
        for (uint8_t& demand : S().RegionMarket)
            demand = 80;
        W().Genres[1].Popularity = 70;
        S().Location = 1;
    }

    // A platform with an installed base, and a released rival game on it
    // sold in region 1 in its first week or later.
    TGameEntry& RivalGame(int32_t platform, const std::string& name, int32_t weeksOnMarket,
                          int32_t installedBase = 300000)
    {
        // The platform is created on first use only. Later calls for the same slot ignore
        // installedBase and use the name just for the game's title, so several games can share one
        // base, and PlayerGame's "Player Box" does not rename a platform that already exists.
        if (W().Platforms[platform].Name.Empty())
            AddPlatform(platform, name).UnitsSold = installedBase;
        // Tests hold several of these references at once, so AddGame must hand out records that do
        // not move when further games are added.
        TGameEntry& game = AddGame(1990, "Game on " + name, platform, 80);
        game.WeeksOnMarket = static_cast<int16_t>(weeksOnMarket);
        return game;
    }

    TGameEntry& PlayerGame(int32_t platform, int32_t price)
    {
        TGameEntry& game = RivalGame(platform, "Player Box", 10);
        game.IsPlayerGame = 1;
        // The price is held in a byte, so callers must stay within 0 to 255.
        game.Price = static_cast<uint8_t>(price);
        // Output counts copies while sales count money. A million copies at a price of 50 allow
        // sales of 50,000,000, so the cap stays out of the way until a test lowers it.
        game.PublisherOutput = 1000000;
        return game;
    }

    // Adds up the regions in 64 bits, because several 32-bit regional figures can exceed a 32-bit
    // sum. Slot 0 is included as well, so a stray value written there would show in the total.
    static int64_t Total(const TGameEntry& game)
    {
        int64_t total = 0;
        for (int32_t sales : game.WeekSales)
            total += sales;
        return total;
    }

    // The product screen's line under "Current week sales" of a released
    // game: empty when the US figures follow at once.
    std::string LineAfterTheWeeksSales(int32_t year, int32_t row) const
    {
        const TProductStatusView view = ProductStatusView(*world, year, row);
        // Checks the size before looking at entries 1 and 2. A screen without sales lines yields
        // its own marker text, so it cannot be mistaken for the empty result that means no reason
        // was given.
        if (view.RichEdit1.size() < 3 ||
            view.RichEdit1[1].Text.rfind("Current week sales  : ", 0) != 0)
            return "(no sales lines)";
        const std::string& next = view.RichEdit1[2].Text;
        return next.rfind("US ", 0) == 0 ? "" : next;
    }

    std::string FirstCompanyMilestone() const
    {
        return world->GameState.CompanyMilestones[world->Run.CurrentYear][1].Str();
    }
};

TEST_F(GameSales, NothingSellsOnAPlatformWithoutBuyersToSpare)
{
    struct Case {
        int32_t installedBase;
        bool sells;
    };
    // The two middle cases pin the limit: an installed base of 15,000 sells nothing, and one owner
    // more is enough to sell.
    const Case cases[] = {{0, false}, {15000, false}, {15001, true}, {300000, true}};
    for (const Case& c : cases) {
        // The framework has already called SetUp before the test body, and each round ends with
        // TearDown, so every case starts in a fresh world. The SetUp after the loop leaves a world
        // for the framework's own TearDown.
        SetUp();
        TGameEntry& game = RivalGame(1, "Box", 10, c.installedBase);
        // A game that sells nothing must still have its old figure cleared. If the 777 stayed, the
        // total would be above zero and the first two cases would fail.
        game.WeekSales[1] = 777; // last week's figure
        CalculateSales(W());
        EXPECT_EQ(Total(game) > 0, c.sells) << c.installedBase;
        EXPECT_GE(Total(game), 0);
        // The age advances from 10 to 11 in all four cases, whether or not anything was sold.
        EXPECT_EQ(game.WeeksOnMarket, 11);
        TearDown();
    }
    SetUp();
}

// A first release rated "Poor (1/10)" (a rating of 50 or less) sells
// nothing in its first four weeks and stays off the charts; the product
// screen says why under its empty week. One point more and it sells.
TEST_F(GameSales, APoorOneGameSellsNothingAndTheProductScreenSaysWhy)
{
    struct Case {
        int32_t rating;
        bool sells;
        const char* reason;
    };
    const Case cases[] = {
        {20, false, "No shop sells a game rated Poor (1/10)."},
        {50, false, "No shop sells a game rated Poor (1/10)."},
        {51, true, ""},
    };
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(c.rating);
        TGameEntry& game = PlayerGame(1, 50);
        game.Rating = game.ReviewScore = static_cast<uint8_t>(c.rating);
        game.WeeksOnMarket = 0;
        // The game is also entered in the player's product list, the way a released product is,
        // with the year and row that identify it. The row is read from ReleaseCount because the
        // game was the last one added to 1990.
        TProductRef& product = S().Products[1];
        product.Year = 1990;
        product.Game = W().ReleaseCount[1990];
        product.Kind = ptGame;
        product.Released = 1;
        // Four runs take the game from week 0 to week 4, so the checks below cover its sales over
        // the whole launch period and its chart position after the last week.
        for (int week = 1; week <= 4; ++week)
            CalculateSales(W());
        EXPECT_EQ(game.UnitsSold > 0, c.sells);
        // Position 255 stands for a game that is not on the charts.
        EXPECT_EQ(game.ChartPosition < 255, c.sells);
        EXPECT_EQ(LineAfterTheWeeksSales(1990, product.Game), c.reason);
        TearDown();
    }
    SetUp();
}

// A game that has sold to every owner of its platform who buys games says
// so; a game not yet released says nothing.
TEST_F(GameSales, TheProductScreenSaysWhenAPlatformHasNoBuyersLeft)
{
    TGameEntry& game = RivalGame(1, "Box", 10, 100000);
    const int32_t row = W().ReleaseCount[1990];
    EXPECT_EQ(LineAfterTheWeeksSales(1990, row), "");
    // This is 50 for each of the 85,000 owners above the 15,000 limit, 4,250,000 in all. No sales
    // run happens in this test, so the screen must work out the reason from the stored total and
    // the platform alone.
    game.UnitsSold = 50 * (100000 - 15000);
    EXPECT_EQ(LineAfterTheWeeksSales(1990, row),
              "Every owner of the platform who buys games has it.");
}

TEST_F(GameSales, TheLaunchWeeksSellMore)
{
    TGameEntry& first = RivalGame(1, "Box", 0);
    // The age rises during the run, so a game starting at 4 is sold as a fifth-week game, just as
    // the one starting at 0 becomes a first-week game. All three share one platform and differ
    // only in age.
    TGameEntry& fifth = RivalGame(1, "Box", 4);
    TGameEntry& later = RivalGame(1, "Box", 20);
    CalculateSales(W());
    EXPECT_EQ(first.WeeksOnMarket, 1);
    ASSERT_GT(fifth.WeekSales[1], 0);
    // Week 1 doubles the figure; from week 5 on there is no launch factor.
    EXPECT_NEAR(first.WeekSales[1], 2 * fifth.WeekSales[1], 1);
    EXPECT_EQ(later.WeekSales[1], fifth.WeekSales[1]);
}

TEST_F(GameSales, TheKindOfAPlatformIsFoundByItsWholeNameInTheLists)
{
    struct Case {
        const char* name;
        int32_t percent; // US demand of the kind found
    };
    const Case cases[] = {
        {"Amiga", 50}, {"Amiga CD32", 50}, {"Neo Geo Pocket", 25}, {"Zorblax", 0}};
    int32_t platform = 0;
    // Each name gets its own platform with the same installed base, and the games land in rows 1
    // to 4 in the order of the cases. The row numbers below rely on that.
    for (const Case& c : cases)
        RivalGame(++platform, c.name, 10);
    CalculateSales(W());
    // The name in row 4 is in none of the lists, so its sales carry no bonus and serve as the
    // yardstick. If it sold 1000, the Amiga game should sell about 1500 and the Neo Geo Pocket
    // game about 1250.
    const int64_t plain = W().Games[1990][4].WeekSales[1];
    ASSERT_GT(plain, 0);
    for (int32_t row = 1; row <= 3; ++row) {
        const int64_t sales = W().Games[1990][row].WeekSales[1];
        EXPECT_NEAR(sales * 100.0 / plain, 100 + cases[row - 1].percent, 1.0)
            << cases[row - 1].name;
    }
    // Letter case is ignored but the whole entry must match: "Amiga CD32" is found among the
    // consoles and not among the computers, although it begins with a computer's name. An empty
    // name matches nothing, so a nameless platform gets no kind.
    EXPECT_TRUE(turn::TextContains(turn::ComputerPlatformNames, "amiga"));
    EXPECT_FALSE(turn::TextContains(turn::ComputerPlatformNames, "Amiga CD32"));
    EXPECT_TRUE(turn::TextContains(turn::ConsolePlatformNames, "Amiga CD32"));
    EXPECT_FALSE(turn::TextContains(turn::ConsolePlatformNames, "Neo Geo Pocket"));
    EXPECT_FALSE(turn::TextContains(turn::ConsolePlatformNames, ""));
}

TEST_F(GameSales, ABudgetPlayerGameSellsHalfTheValue)
{
    TGameEntry& full = PlayerGame(1, 50);
    TGameEntry& budget = PlayerGame(1, 25);
    CalculateSales(W());
    ASSERT_GT(Total(full), 0);
    // Half the price brings in half the money, so the number of copies is the same. The margin of
    // 2 allows for rounding.
    EXPECT_NEAR(Total(budget), Total(full) / 2, 2);
}

TEST_F(GameSales, ThePlayerIsPaidWhatIsLeftAfterThePublishersCut)
{
    TGameEntry& game = PlayerGame(1, 50);
    game.PublisherShare = 20;
    S().Cash = 0;
    CalculateSales(W());
    const int64_t sold = Total(game);
    ASSERT_GT(sold, 0);
    // The division comes first, so the part of the sales below a full hundred is free of the cut.
    // Sales of 1,250 give a cut of 240, not 250, and leave 1,010 for the player.
    const int64_t cut = (sold / 100) * 20;
    EXPECT_EQ(game.UnitsSold, sold);
    EXPECT_EQ(game.Expenses, cut);
    EXPECT_EQ(S().Cash, sold - cut);
    // Tax is noted as owed and not withheld: the cash above already holds the full income. An
    // income of 1,010 adds 202 to the unpaid tax.
    EXPECT_EQ(S().UnpaidTax, 20 * (sold - cut) / 100);
    EXPECT_EQ(S().YearIncome[1990], sold - cut);
    EXPECT_EQ(MailCount("Insufficient copies"), 0);
}

TEST_F(GameSales, AnOutsidePublisherCapsTheSalesToItsOutput)
{
    TGameEntry& game = PlayerGame(1, 50);
    // Each bit of ReleaseRegions stands for a region, the lowest bit for region 1, so this
    // releases the game in regions 1 and 2.
    game.ReleaseRegions = 1 | 2;
    game.PublisherOutput = 10;
    CalculateSales(W());
    // Ten copies at 50 make 500. Region 1 is served first and uses up the whole output, which
    // leaves region 2 with nothing, and the shortage is reported in a single mail.
    EXPECT_EQ(game.WeekSales[1], 500);
    EXPECT_EQ(game.WeekSales[2], 0);
    EXPECT_EQ(MailCount("Insufficient copies"), 1);
    EXPECT_NE(MailBody("Insufficient copies").find("Your Publisher cannot produce"),
              std::string::npos);
}

TEST_F(GameSales, TheOwnPublisherSellsFromTheWarehouse)
{
    S().WarehouseLevel = 1;
    TGameEntry& game = PlayerGame(1, 50);
    game.PublishedByPlayer = 1;
    ASSERT_TRUE(AddToWarehouse(W(), 1990, 1, ptGame, 7));
    CalculateSales(W());
    // Seven copies in stock at 50 make 350. The outside publisher's output of a million copies
    // plays no part here, and the copies sold leave the warehouse.
    EXPECT_EQ(game.WeekSales[1], 350);
    EXPECT_EQ(WarehouseStock(W(), 1990, 1, ptGame), 0);
    EXPECT_NE(MailBody("Insufficient copies").find("Your Publishing department"),
              std::string::npos);
}

TEST_F(GameSales, ChartTiesKeepTheBetterPositionAndUnsoldGamesAreNotCharted)
{
    TGameEntry& a = RivalGame(1, "Box", 10);
    TGameEntry& b = RivalGame(1, "Box", 10);
    TGameEntry& weak = RivalGame(1, "Box", 10);
    weak.Rating = 60;
    TGameEntry& none = RivalGame(1, "Box", 10);
    none.Rating = 50;
    CalculateSales(W());
    EXPECT_EQ(a.ChartPosition, 1);
    EXPECT_EQ(b.ChartPosition, 1);
    // Two games sell more, so this one is third: a position is one plus the number of games with a
    // greater total, and the shared first place leaves no second.
    EXPECT_EQ(weak.ChartPosition, 3);
    EXPECT_EQ(weak.BestChartPosition, 3);
    EXPECT_EQ(none.ChartPosition, 255); // not looked at: it did not sell
    EXPECT_EQ(ChartPosition(W(), 1990, 4), 255);
}

TEST_F(GameSales, GamesNotYetWorkedOnAreComparedByLastWeeksFigures)
{
    TGameEntry& first = RivalGame(1, "Box", 10);
    TGameEntry& second = RivalGame(1, "Box", 10);
    second.Rating = 60;
    // A game counts in the charts only once it has sold something, so without this total its huge
    // figure would be passed over.
    second.UnitsSold = 1000;
    second.WeekSales[5] = 100000000; // last week's huge figure
    CalculateSales(W());
    // The first game is compared while the second still shows 100,000,000 from last week, so it
    // comes second. The second game then gets its own new, smaller figure and is placed behind the
    // first. No game holds position 1 this week.
    EXPECT_EQ(first.ChartPosition, 2);
    EXPECT_EQ(second.ChartPosition, 2);
}

TEST_F(GameSales, OnlyTheLastFourYearsSell)
{
    AddPlatform(1, "Box").UnitsSold = 300000;
    TGameEntry& old = AddGame(1986, "Old", 1, 80);
    old.WeeksOnMarket = 100;
    old.WeekSales[1] = 5;
    TGameEntry& recent = AddGame(1987, "Recent", 1, 80);
    CalculateSales(W());
    // A 1986 game lies outside the years 1987 to 1990 and is not touched at all: its age stands
    // still and even last week's figure stays in place.
    EXPECT_EQ(old.WeeksOnMarket, 100);
    EXPECT_EQ(old.WeekSales[1], 5);
    EXPECT_EQ(recent.WeeksOnMarket, 1);
    EXPECT_GT(recent.WeekSales[1], 0);
}

TEST_F(GameSales, TheDeveloperNamedInTheCompanyGridIsPaid)
{
    StringTable grid(5, 4);
    // The game's company number selects the grid entry, and the text in that cell is the number of
    // the record to pay. Company 2 therefore leads to record 7, with the blanks around the digit
    // ignored.
    grid.SetCell(4, 2, " 7 ");
    grid.SetCell(4, 3, "999"); // not a company record: nobody is paid
    W().Database.List_Company = grid;
    TGameEntry& paid = RivalGame(1, "Box", 10);
    paid.Company = 2;
    TGameEntry& unpaid = RivalGame(1, "Box", 10);
    unpaid.Company = 3;
    CalculateSales(W());
    EXPECT_GT(W().Companies[7].Cash, 0);
    // The developer is paid before the consumer share of the region (80 %).
    EXPECT_GE(W().Companies[7].Cash, paid.WeekSales[1]);
    for (int32_t company = 1; company <= MaxCompanies; ++company)
        if (company != 7) {
            ASSERT_EQ(W().Companies[company].Cash, 0) << company;
        }
}

TEST_F(GameSales, EachRivalIsChartedAgainstTheFiguresOfTheMomentItIsWorkedOn)
{
    UseRealRandom(5);
    for (int32_t p = 1; p <= 6; ++p)
        AddPlatform(p, "Box " + std::to_string(p)).UnitsSold = 100000 + 60000 * p;
    for (int32_t year = 1987; year <= 1990; ++year)
        for (int32_t i = 0; i < 150; ++i) {
            TGameEntry& game = AddGame(year, "G", 1 + i % 6, 45 + (i * 7) % 55);
            game.Released = i % 5 != 0;
            game.WeeksOnMarket = static_cast<int16_t>(i % 30);
            // The values run from 1 to 511, so each game is released in at least one of the nine
            // regions.
            game.ReleaseRegions = static_cast<int16_t>(1 + (i * 37) % 511);
            game.UnitsSold = (i % 3) * 1000;
            for (int32_t region = 1; region <= RegionCount; ++region)
                game.WeekSales[region] = (i * 131 + region * 17) % 4000;
            // Zero is neither a real position nor the 255 of an uncharted game, so a game still at
            // 0 after the run was not charted this week.
            game.ChartPosition = 0;
        }
    struct Figures {
        bool charts;
        int64_t total;
    };
    // Lists the figures by year and then by row, the order in which the sales step works. The
    // comparison below depends on this, as it uses list positions to tell which games came
    // earlier.
    auto figuresOf = [&](std::vector<Figures>& out) {
        out.clear();
        for (int32_t year = 1987; year <= 1990; ++year)
            for (int32_t row = 1; row <= W().ReleaseCount[year]; ++row) {
                const TGameEntry& game = W().Games[year][row];
                out.push_back({game.Released != 0 && game.UnitsSold > 0, Total(game)});
            }
    };
    std::vector<Figures> before;
    std::vector<Figures> after;
    figuresOf(before);
    CalculateSales(W());
    figuresOf(after);
    int32_t charted = 0;
    size_t k = 0;
    for (int32_t year = 1987; year <= 1990; ++year)
        for (int32_t row = 1; row <= W().ReleaseCount[year]; ++row, ++k) {
            const TGameEntry& game = W().Games[year][row];
            if (game.ChartPosition == 0)
                continue; // did not sell
            ++charted;
            const int64_t total = after[k].total;
            int64_t greater = 0;
            for (size_t j = 0; j < after.size(); ++j) {
                // Games earlier in the list already have this week's figures when game k is
                // placed, and later ones still have last week's. With a total of 900, earlier
                // games at 1000 and 900 and a later one at 950, two are greater and the position
                // is 3.
                const Figures& other = j < k ? after[j] : before[j];
                greater += j != k && other.charts && other.total > total;
            }
            const int64_t expected = total <= 0 ? 255 : std::min<int64_t>(1 + greater, 255);
            ASSERT_EQ(game.ChartPosition, expected) << year << "/" << row;
        }
    // Uncharted games are skipped above, so this makes sure that enough of the 600 games were
    // really compared.
    EXPECT_GT(charted, 300);
}

// Sets week totals by hand and calls CheckHitGames for a single game, so chart positions follow
// from plain numbers and not from the sales formula.
class HitGames : public GameSales {
protected:
    // A player's game whose week total is set by hand, listed in the
    // product list under the given entry.
    TGameEntry& Listed(int32_t entry, int32_t weekTotal, int32_t weeksOnMarket = 3)
    {
        TGameEntry& game = AddGame(1990, "My Hit", 1, 90);
        game.IsPlayerGame = 1;
        game.UnitsSold = weekTotal;
        game.WeekSales[1] = weekTotal;
        game.WeeksOnMarket = static_cast<int16_t>(weeksOnMarket);
        S().Products[entry].Year = 1990;
        // Must come after AddGame, since the count is then the row of the game just added. A wrong
        // row would leave the game unlisted, and CheckHitGames would ignore it.
        S().Products[entry].Game = W().ReleaseCount[1990];
        S().Products[entry].Kind = ptGame;
        return game;
    }

    void Competitor(int32_t weekTotal)
    {
        TGameEntry& rival = AddGame(1989, "Rival", 1, 90);
        rival.UnitsSold = weekTotal;
        // The total sits in another region and another year than the player's game, so the charts
        // must compare sums over all regions and across years.
        rival.WeekSales[2] = weekTotal;
    }

    int32_t NewsCount() const
    {
        int32_t count = 0;
        for (const TNewsItem& item : world->GameState.NewsBoard[nkSoftware])
            count += !item.Headline.Empty();
        return count;
    }
};

TEST_F(HitGames, StraightToTheTopGivesOneNewsOneMilestoneAndAllFourMarks)
{
    S().CompanyName = "Acme";
    TGameEntry& game = Listed(1, 5000);
    Competitor(100);
    CheckHitGames(W(), 1990, 1);
    EXPECT_EQ(game.ChartPosition, 1);
    EXPECT_EQ(game.BestChartPosition, 1);
    EXPECT_EQ(NewsCount(), 1);
    EXPECT_EQ(S().NewsBoard[nkSoftware][1].Text.Str(),
              "Acme just had its first game that reached top 1");
    EXPECT_EQ(FirstCompanyMilestone(), "Week 10: My Hit reached top 1");
    EXPECT_TRUE(S().CompanyMilestones[1990][2].Empty());
    for (int32_t entry = 1; entry <= 4; ++entry) {
        EXPECT_EQ(S().Achievements[entry].Reached, 1) << entry;
        EXPECT_EQ(S().Achievements[entry].Week, 10);
    }
    // The history is indexed by product list entry and by week on the market, here entry 1 and the
    // default third week.
    EXPECT_EQ(S().SalesHistory[1].ChartPos[3], 1);
    EXPECT_EQ(S().SalesHistory[1].WeeklyIncome[3], 5000);
}

TEST_F(HitGames, TheFirstUnreachedMarkWritesTheNews)
{
    S().CompanyName = "Acme";
    S().Achievements[3].Reached = 1;
    S().Achievements[4].Reached = 1;
    Listed(1, 5000);
    Competitor(9000);
    CheckHitGames(W(), 1990, 1);
    // One rival sells more, so the position is 2. The news names that exact position, while the
    // milestone names the bracket it falls in.
    EXPECT_EQ(S().NewsBoard[nkSoftware][1].Text.Str(),
              "Acme just had its first game that reached top 2");
    EXPECT_EQ(FirstCompanyMilestone(), "Week 10: My Hit reached top 10");
    EXPECT_EQ(S().Achievements[2].Reached, 1);
    EXPECT_EQ(S().Achievements[1].Reached, 1);
    EXPECT_EQ(S().Achievements[3].Year, 0); // left as it was
}

TEST_F(HitGames, TopTwentyHasAMilestoneButNoNews)
{
    Listed(1, 5000);
    for (int i = 0; i < 14; ++i)
        Competitor(9000);
    CheckHitGames(W(), 1990, 1);
    // Fourteen rivals with greater totals put the game in position 15.
    EXPECT_EQ(W().Games[1990][1].ChartPosition, 15);
    EXPECT_EQ(NewsCount(), 0);
    EXPECT_EQ(FirstCompanyMilestone(), "Week 10: My Hit reached top 20");
    EXPECT_EQ(S().Achievements[2].Reached, 0);
}

TEST_F(HitGames, AGameMissingFromTheProductListChangesNothing)
{
    TGameEntry& game = Listed(1, 5000);
    // With no rivals the game would reach position 1. Once its row is no longer listed it keeps
    // 255, and no mark or history is written.
    S().Products[1].Game = 2; // another row
    CheckHitGames(W(), 1990, 1);
    EXPECT_EQ(game.ChartPosition, 255);
    EXPECT_EQ(S().Achievements[4].Reached, 0);
    EXPECT_EQ(S().SalesHistory[1].ChartPos[3], 0);
}

TEST_F(HitGames, TheHistoryKeepsOnlyWhatFitsIt)
{
    struct Case {
        int32_t entry, weeks;
        bool recorded;
    };
    const Case cases[] = {
        {600, 200, true}, {601, 3, false}, {3500, 3, false}, {5, 201, false}, {5, 1, true}};
    for (const Case& c : cases) {
        SetUp();
        TGameEntry& game = Listed(c.entry, 5000, c.weeks);
        CheckHitGames(W(), 1990, 1);
        EXPECT_EQ(game.ChartPosition, 1) << c.entry << "/" << c.weeks;
        // The flag guards the indexing too, because entry 601 or week 201 lies outside the tables.
        if (c.recorded) {
            EXPECT_EQ(S().SalesHistory[c.entry].WeeklyIncome[c.weeks], 5000);
        }
        // Summing the whole history also catches a figure written to the wrong slot.
        int64_t written = 0;
        for (const TSalesHistory& history : S().SalesHistory)
            for (int32_t income : history.WeeklyIncome)
                written += income;
        EXPECT_EQ(written, c.recorded ? 5000 : 0) << c.entry << "/" << c.weeks;
        TearDown();
    }
    SetUp();
}

TEST_F(GameSales, ARegionInACrashSellsNothingRatherThanLess)
{
    S().GameLevel = 3;
    S().Cash = 1000;
    // At level 3 the demand has to pass 30, and 15 falls short. The result must stop at zero,
    // since a negative figure would take money from the player and the developer.
    S().RegionMarket[1] = 15; // halved by a crash, below 10 x level
    StringTable grid(5, 3);
    grid.SetCell(4, 1, "4");
    W().Database.List_Company = grid;
    TGameEntry& rival = RivalGame(1, "Box", 10);
    rival.Company = 1;
    rival.ReleaseRegions = 1 | 2;
    TGameEntry& mine = PlayerGame(1, 50);
    mine.ReleaseRegions = 1 | 2;
    CalculateSales(W());
    EXPECT_EQ(rival.WeekSales[1], 0);
    EXPECT_GT(rival.WeekSales[2], 0);
    EXPECT_EQ(mine.WeekSales[1], 0);
    EXPECT_GT(mine.WeekSales[2], 0);
    EXPECT_GT(S().Cash, 1000);
    EXPECT_GT(W().Companies[4].Cash, 0);
}

TEST_F(GameSales, HugeFiguresAreHeldWithoutOverflow)
{
    S().GameLevel = 1;
    for (uint8_t& demand : S().RegionMarket)
        demand = 100;
    for (uint8_t& image : S().SoftwareImage)
        image = 100;
    S().Location = 3;
    W().Genres[1].Popularity = 100;
    TGameEntry& rival = RivalGame(1, "Amiga", 1, 2000000000);
    rival.ReleaseRegions = 511;
    rival.Rating = 255;
    TGameEntry& mine = PlayerGame(1, 50);
    mine.ReleaseRegions = 511;
    mine.Rating = 255;
    mine.PublisherOutput = 2000000000;
    // Only 147,483,647 is left below the 32-bit limit, so this week's sales push the lifetime
    // total to INT32_MAX, where it must stop and not wrap to a negative number.
    mine.UnitsSold = 2000000000;
    mine.UsesPlayerEngine = 1;
    mine.EngineRoyalty = 255;
    CalculateSales(W());
    for (int32_t region = 1; region <= RegionCount; ++region) {
        EXPECT_GE(rival.WeekSales[region], 0);
        EXPECT_GE(mine.WeekSales[region], 0);
    }
    EXPECT_GT(rival.UnitsSold, 0);
    EXPECT_EQ(mine.UnitsSold, INT32_MAX);
    EXPECT_GT(S().Cash, 0);
    EXPECT_GT(S().Engines[1][1].DealProfit, 0);
}

} // namespace
