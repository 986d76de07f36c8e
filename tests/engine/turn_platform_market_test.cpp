// The weekly platform market: scores and ranks, the regions a platform
// sells in, the launch share of the waiting buyers, the player's warehouse
// sales, the rivals' losses and prices, and the hardware demand's table.

#include <string>

#include "engine/turn/platform_market.h"
#include "engine/turn/world_events.h"
#include "engine/views/desktop_view.h"
#include "model/rules/platform_rules.h"
#include "model/rules/warehouse_rules.h"
#include "turn_step_fixture.h"

namespace {

// Every region starts with the same demand and image, and rivals are alike until a test overrides
// a field, so a different outcome points back to that override.
class PlatformMarket : public TurnStepWorld {
protected:
    void SetUp() override
    {
        TurnStepWorld::SetUp();
        for (uint8_t& demand : S().RegionMarket)
            demand = 80;
        for (uint8_t& image : S().HardwareImage)
            image = 50;
        S().ComputerShare = 50;
        S().ConsoleShare = 50;
        S().HandheldShare = 20;
        S().TaxPercent = 20;
    }

    // A rival platform well established on the market.
    TPlatform& Rival(int32_t index, const std::string& name)
    {
        // The last two arguments are the tech level 500 and the price 300. AddPlatform leaves the
        // unit cost at 100, so a rival earns 200 on each unit.
        TPlatform& platform = AddPlatform(index, name, true, 500, 300);
        platform.WeeksOnMarket = 100;
        platform.MakerCash = 5000000;
        return platform;
    }

    static int64_t Sold(const TPlatform& platform)
    {
        int64_t units = 0;
        for (int32_t sales : platform.WeekSales)
            units += sales;
        return units;
    }
};

TEST_F(PlatformMarket, EasternRegionsBuyPlatformsOnlyAfter1990)
{
    for (const int32_t year : {1990, 1991}) {
        // The loop rebuilds and tears down the world for each case; the SetUp after it leaves a
        // world for the TearDown that GoogleTest still runs. The other looped tests do the same.
        SetUp();
        W().Run.CurrentYear = year;
        TPlatform& box = Rival(1, "Zorblax");
        // A leftover figure in a region closed in 1990 shows that the update clears it to zero
        // rather than just skipping the region.
        box.WeekSales[8] = 123; // last week's figure
        UpdatePlatformMarket(W());
        EXPECT_GT(box.WeekSales[1], 0) << year;
        EXPECT_EQ(box.WeekSales[8] > 0, year > 1990);
        EXPECT_EQ(box.WeekSales[9] > 0, year > 1990);
        EXPECT_EQ(box.UnitsSold, Sold(box));
        EXPECT_EQ(box.MakerCash, 5000000 + Sold(box) * (300 - 100)) << year;
        TearDown();
    }
    SetUp();
}

TEST_F(PlatformMarket, APlatformKnownAtHomeSellsHalfAgainThere)
{
    Rival(1, "Zorblax");
    Rival(2, "Genesis"); // a console: known in regions 1, 2 and 7
    UpdatePlatformMarket(W());
    const TPlatform& plain = W().Platforms[1];
    const TPlatform& known = W().Platforms[2];
    // Both rivals have the same tech level, price and age. The factor 1.4 sits a little below one
    // and a half to leave room for rounding.
    for (int32_t region : {1, 2, 7})
        EXPECT_GT(known.WeekSales[region], plain.WeekSales[region] * 14 / 10) << region;
    for (int32_t region : {3, 4, 5, 6})
        EXPECT_LE(known.WeekSales[region], plain.WeekSales[region]) << region;
}

TEST_F(PlatformMarket, ANewPlatformTakesItsRanksShareOfTheWaitingBuyers)
{
    struct Case {
        int32_t demand, left;
    };
    // Rank 1 takes two thirds: 300,000 - 200,000 leaves 100,000. A pool of 900,000 ends as if it
    // were first cut to 400,000, since 400,000 - 266,666 = 133,334. From 1 the share truncates to
    // 0, and an empty pool comes back as 1.
    const Case cases[] = {{300000, 100000}, {900000, 133334}, {1, 1}, {0, 1}};
    for (const Case& c : cases) {
        SetUp();
        Rival(1, "Zorblax").WeeksOnMarket = 3;
        S().ReplacementDemand = c.demand;
        UpdatePlatformMarket(W());
        EXPECT_EQ(W().Platforms[1].MarketRank, 1);
        EXPECT_EQ(S().ReplacementDemand, c.left) << c.demand;
        TearDown();
    }
    SetUp();
}

TEST_F(PlatformMarket, RivalsLosingMoneyStopInTheirTenthWeek)
{
    TPlatform& box = Rival(1, "Zorblax");
    box.Appeal = 3;
    box.MakerCash = 1000000;
    box.UnitsSold = 600000;
    box.Price = 200; // the price rise keeps it cheap enough to lose money
    box.UnitCost = 190;
    // Nine updates stay one short of the limit: the financial news is already out, but production
    // goes on. The test never moves the clock between calls.
    for (int week = 1; week <= 9; ++week)
        UpdatePlatformMarket(W());
    EXPECT_EQ(box.LossWeeks, 9);
    EXPECT_EQ(box.Stopped, 0);
    EXPECT_EQ(S().NewsBoard[nkFinancial][1].Headline.Str(), "Financial problems");
    UpdatePlatformMarket(W());
    EXPECT_EQ(box.Stopped, 1);
    EXPECT_EQ(S().WorldMilestones[1990][1].Str(),
              "Week 10: Production of Zorblax was stopped due to financial troubles.");
    // After the stop the count is frozen at 10 and nothing is sold, yet the platform stays marked
    // as on the market.
    UpdatePlatformMarket(W());
    EXPECT_EQ(box.LossWeeks, 10);
    EXPECT_EQ(Sold(box), 0);
    EXPECT_EQ(box.OnMarket, 1);
}

TEST_F(PlatformMarket, LossWeeksCountForWeakAppealOrDeepDebt)
{
    struct Case {
        int32_t appeal, cash;
        uint8_t lossWeeks;
    };
    // The rows sit on both limits. Appeal 5 counts as a loss week even with 3,000,000 in cash,
    // while 6 does not at 1,000,000. With a good appeal the cash must be below -1,000,000; exactly
    // that sum does not count.
    const Case cases[] = {
        {5, 1699999, 1}, {5, 3000000, 1}, {6, 1000000, 0}, {50, -1000001, 1}, {50, -1000000, 0}};
    for (const Case& c : cases) {
        SetUp();
        TPlatform& box = Rival(1, "Zorblax");
        box.Appeal = c.appeal;
        box.MakerCash = c.cash;
        UpdatePlatformMarket(W());
        EXPECT_EQ(box.LossWeeks, c.lossWeeks) << c.appeal << "/" << c.cash;
        TearDown();
    }
    SetUp();
}

TEST_F(PlatformMarket, TheDesktopListsTheFiveBestAndFillsTheRestWithHashes)
{
    Rival(1, "Zorblax");
    Rival(2, "Quux").TechLevel = 900;
    UpdatePlatformMarket(W());
    const TDesktopView view = DesktopView(W());
    EXPECT_EQ(view.ListBox3[0], "Quux");
    EXPECT_EQ(view.ListBox3[1], "Zorblax");
    for (size_t item = 2; item < view.ListBox3.size(); ++item)
        EXPECT_EQ(view.ListBox3[item], "#") << item;
    EXPECT_GE(W().Platforms[1].ScoreRank, 1);
    EXPECT_NE(W().Platforms[1].ScoreRank, W().Platforms[2].ScoreRank);
}

TEST_F(PlatformMarket, ThePlayersPlatformSellsOnlyWhatTheWarehouseHolds)
{
    S().WarehouseLevel = 10;
    TPlatform& mine = Rival(3, "Own Box");
    mine.PlayerMade = 1;
    mine.Price = 300;
    mine.UnitCost = 200; // what it costs without chips at game level 2
    mine.UnitsSold = 1000;
    S().Cash = 0;
    UpdatePlatformMarket(W());
    EXPECT_EQ(W().Run.PlatformStockShortage, 1);
    EXPECT_EQ(Sold(mine), 0);
    EXPECT_EQ(mine.UnitsSold, 1000);
    EXPECT_EQ(S().Cash, 0);

    // Cleared by hand so that the zero checked below shows that the stocked week raised no
    // shortage.
    W().Run.PlatformStockShortage = 0;
    ASSERT_TRUE(AddToWarehouse(W(), 3, 0, ptPlatform, 1000000));
    UpdatePlatformMarket(W());
    const int64_t sold = Sold(mine);
    ASSERT_GT(sold, 0);
    EXPECT_EQ(W().Run.PlatformStockShortage, 0);
    EXPECT_EQ(mine.UnitsSold, 1000 + sold);
    // The whole price reaches the cash, with no deduction for unit cost or tax; the tax is owed
    // separately, on the margin.
    EXPECT_EQ(S().Cash, sold * 300);
    EXPECT_EQ(S().YearIncome[1990], sold * 300);
    EXPECT_EQ(WarehouseStock(W(), 3, 0, ptPlatform), 1000000 - sold);
    EXPECT_EQ(mine.UnitCost, PlatformUnitCost(W(), 3));
    int64_t tax = 0;
    for (int32_t region = 1; region <= RegionCount; ++region) {
        EXPECT_EQ(mine.RegionUnitsSold[region], mine.WeekSales[region]);
        // Built region by region, since each regional amount is divided by 100 and truncated on
        // its own. At a unit cost of 200 the margin is 100, which makes the tax 20 a unit.
        tax += 20 * (int64_t{mine.WeekSales[region]} * (300 - mine.UnitCost)) / 100;
    }
    EXPECT_EQ(S().UnpaidTax, tax);
}

TEST_F(PlatformMarket, AShortStockSellsWhatIsLeftRegionByRegion)
{
    S().WarehouseLevel = 10;
    TPlatform& mine = Rival(3, "Own Box");
    mine.PlayerMade = 1;
    mine.Price = 300;
    mine.UnitCost = 200;
    ASSERT_TRUE(AddToWarehouse(W(), 3, 0, ptPlatform, 10));
    // The ten units run out during the walk over the regions: they bring in 10 x 300 = 3,000, and
    // the shortage flag is still raised for the unmet rest.
    UpdatePlatformMarket(W());
    EXPECT_EQ(Sold(mine), 10);
    EXPECT_EQ(mine.UnitsSold, 10);
    EXPECT_EQ(S().Cash, 3000);
    EXPECT_EQ(W().Run.PlatformStockShortage, 1);
}

TEST_F(PlatformMarket, RivalPricesMoveWithRankAndCash)
{
    struct Case {
        int32_t week, unitCost, cash, price;
    };
    const Case cases[] = {
        {10, 590, 1000000, 620},  // a poor maker raises a cheap price by 20
        {10, 100, -5000000, 600}, // week 10 with a margin above 250: -20, then +20
        {11, 100, -5000000, 620}, // other weeks keep the margin
    };
    // Alone on the market, the rival holds rank 1. In the second row the margin is 600 - 100 =
    // 500, so both the cut and the rise apply and cancel out.
    for (const Case& c : cases) {
        SetUp();
        W().Run.CurrentWeek = c.week;
        TPlatform& top = Rival(1, "Zorblax");
        top.Price = 600;
        top.UnitCost = c.unitCost;
        top.MakerCash = c.cash;
        UpdatePlatformMarket(W());
        EXPECT_EQ(top.Price, c.price) << c.week << "/" << c.unitCost;
        TearDown();
    }

    SetUp();
    TPlatform& cheap = Rival(1, "Zorblax");
    cheap.Price = 160;
    cheap.MakerCash = 40000000;
    // The higher tech level pushes the first platform to rank 2, on which the price cut below
    // depends. Draws are 0 by default, so the lift ends at exactly 150.
    Rival(2, "Quux").TechLevel = 950;
    UpdatePlatformMarket(W());
    EXPECT_EQ(cheap.ScoreRank, 2);
    // Rank 2 of a rich maker: -20 to 140, then lifted to 150 - Random(25).
    EXPECT_EQ(cheap.Price, 150);
}

TEST_F(PlatformMarket, HardwareDemandNeverReadsPastItsTable)
{
    S().WeeklyMarketBase[2600] = 1234;
    S().WeeklyMarketBase[1] = 5;
    struct Case {
        int32_t year, week, demand;
    };
    // The demand adds two table entries, the week's own and the one 156 weeks later, each held at
    // index 2600. 2030/1 gives 2601 and 2757, so the last entry counts twice: 2 x 1234 = 2468.
    // 2027/1 gives 2445, which is empty here, and 2601, so it counts once.
    const Case cases[] = {{2030, 52, 2468}, {2030, 1, 2468}, {2027, 1, 1234}, {2026, 52, 1234}};
    for (const Case& c : cases) {
        SetClock(c.year, c.week);
        EXPECT_EQ(WeeklyHardwareDemand(W()), c.demand) << c.year << "/" << c.week;
    }
    SetClock(1980, 1);
    S().WeeklyMarketBase[157] = 10;
    EXPECT_EQ(WeeklyHardwareDemand(W()), 15);
}

TEST_F(PlatformMarket, ScoresAreBoundedAndSurviveAZeroPrice)
{
    TPlatform& free = Rival(1, "Zorblax");
    free.Price = 0;
    TPlatform& dear = Rival(2, "Quux");
    dear.Price = 1000000;
    TPlatform& mine = Rival(3, "Own Box");
    mine.PlayerMade = 1;
    TPlatform& shelf = AddPlatform(4, "Shelf", false);
    shelf.Score = 77;
    // Price 0 ends at the upper bound of 200 instead of dividing by zero, and a huge price stops
    // at 1. The player's platform works out in whole numbers: 13,192 x 13 = 171,496, then 17,149,
    // then 57.
    PlatformScore(W());
    EXPECT_EQ(free.Score, 200);
    EXPECT_EQ(dear.Score, 1);
    // (3000 + 5100 + 5100 - 8) x ((50 + 4) div 4) div 10 div 300.
    EXPECT_EQ(mine.Score, (13200 - 8) * 13 / 10 / 300);
    EXPECT_EQ(shelf.Score, 0);
}

TEST_F(PlatformMarket, CompetitivenessGrowsWithBetterRivalsAndDearPrices)
{
    TPlatform& mine = Rival(1, "Zorblax");
    mine.TechLevel = 300;
    mine.Price = 300;
    EXPECT_EQ(PlatformCompetitiveness(W(), 1, 1), 5);
    // The 500 is 200 more in tech level plus a price 300 lower. The steps add 9 to the base of 5.
    Rival(2, "Better").Price = 0; // 500 ahead: 1 + 1 + 1 + 1 + 2 + 3
    EXPECT_EQ(PlatformCompetitiveness(W(), 1, 1), 14);
    W().Platforms[2].Stopped = 1;
    EXPECT_EQ(PlatformCompetitiveness(W(), 1, 1), 5);
    mine.Price = 700;
    S().RegionMarket[1] = 70;
    EXPECT_EQ(PlatformCompetitiveness(W(), 1, 1), 5 + 25);
    S().RegionMarket[1] = 40;
    EXPECT_EQ(PlatformCompetitiveness(W(), 1, 1), 5 + 50);
    mine.Price = 3000;
    EXPECT_EQ(PlatformCompetitiveness(W(), 1, 1), 90);
}

TEST_F(PlatformMarket, AverageHardwareImageCountsTheOpenRegions)
{
    for (int32_t region = 1; region <= 7; ++region)
        S().HardwareImage[region] = 70;
    S().HardwareImage[8] = 10;
    S().HardwareImage[9] = 10;
    W().Run.CurrentYear = 1990;
    EXPECT_EQ(AverageHardwareImage(W()), 70);
    W().Run.CurrentYear = 1991;
    // The two late regions join the divisor as well as the sum: 510 / 9 truncates to 56.
    EXPECT_EQ(AverageHardwareImage(W()), (7 * 70 + 20) / 9);
}

TEST_F(PlatformMarket, TheWorldMarketRunsAWholeGameWithinItsLimits)
{
    UseRealRandom(99);
    S().GameLevel = 3;
    for (int32_t week = 1; week <= 2600; ++week)
        S().WeeklyMarketBase[week] = 500 * (week / 40 + 5) + week % 2000;
    for (int32_t i = 1; i <= 30; ++i) {
        TPlatform& platform =
            AddPlatform(i, "Box " + std::to_string(i), false, 300 + 20 * i, 100 + 10 * i);
        platform.ReleaseYear = 1980 + i;
        platform.ReleaseWeek = 5;
        platform.Kind = static_cast<uint8_t>(i % 3);
        platform.MakerCash = 3000000;
    }
    // The clock fields themselves are the loop counters, so the update reads the week being
    // simulated. With 51 x 52 = 2,652 weeks the run goes past the 2,600 table entries filled
    // above.
    for (W().Run.CurrentYear = 1980; W().Run.CurrentYear <= 2030; ++W().Run.CurrentYear)
        for (W().Run.CurrentWeek = 1; W().Run.CurrentWeek <= 52; ++W().Run.CurrentWeek) {
            for (TPlatform& platform : W().Platforms)
                if (!platform.Name.Empty() && platform.ReleaseYear == W().Run.CurrentYear &&
                    platform.ReleaseWeek == W().Run.CurrentWeek)
                    platform.OnMarket = 1;
            // Eighty such additions make 400,000, so over a run this long the limit below holds
            // only if the update enforces it.
            S().ReplacementDemand += 5000;
            UpdateWorldMarket(W());
            ASSERT_LE(S().ReplacementDemand, 400000);
            for (const TPlatform& platform : W().Platforms) {
                ASSERT_LE(platform.Price, 3000);
                ASSERT_GE(platform.UnitsSold, 0);
                for (int32_t sales : platform.WeekSales)
                    ASSERT_GE(sales, 0) << W().Run.CurrentYear;
            }
        }
}

} // namespace
