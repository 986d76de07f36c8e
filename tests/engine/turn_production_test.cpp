// The factory lines, the media switch, the task advertising campaigns and
// the chip price record.

#include <string>

#include "engine/turn/production_step.h"
#include "model/rules/warehouse_rules.h"
#include "turn_step_fixture.h"

namespace {

// At this level a line turns out 1,300 units a week and costs 15,000 in upkeep on top of the unit
// costs, so each test can state its bill in full.
class ProductionStep : public TurnStepWorld {
protected:
    void SetUp() override
    {
        TurnStepWorld::SetUp();
        S().FactoryLineLevel = 1; // 1,300 units a line
        S().Cash = 1000000;
    }

    void PutOnLine(int32_t line, int32_t platform)
    {
        // The second key is left at 0, the key under which the tests look up a platform's stock.
        S().AssemblyLines[line].Platform = platform;
        S().AssemblyLines[line].Kind = ptPlatform;
    }
};

TEST_F(ProductionStep, FullWarehouseStopsEveryLineAndMailsOnlyWhenAsked)
{
    for (const bool mailBox : {true, false}) {
        SetUp();
        W().Program.DesktopCheckBoxes.chk_inbox_prod_stopped = mailBox;
        AddPlatform(1, "Own").UnitCost = 100;
        PutOnLine(1, 1);
        // Two busy lines bring one mail at most. The check box silences the mail alone; neither
        // upkeep nor unit costs are charged either way.
        PutOnLine(2, 1);
        // No buildings: no storage space at all.
        CheckProductionLines(W());
        EXPECT_EQ(WarehouseStock(W(), 1, 0, ptPlatform), 0) << mailBox;
        EXPECT_EQ(S().Cash, 1000000) << mailBox;
        EXPECT_EQ(S().YearDevelopmentCost[1990], 0) << mailBox;
        EXPECT_EQ(MailCount("Production stopped !"), mailBox ? 1 : 0);
        TearDown();
    }
    SetUp();
}

TEST_F(ProductionStep, TwoLinesPayUpkeepAndUnitCostsIntoTheYearsCosts)
{
    S().WarehouseLevel = 2; // 120,000 units of space
    AddPlatform(1, "First").UnitCost = 120;
    AddPlatform(2, "Second").UnitCost = 80;
    PutOnLine(1, 1);
    PutOnLine(4, 2); // a later line counts too, whatever the factory level
    CheckProductionLines(W());
    // 30,000 upkeep + 156,000 + 104,000 = 290,000. Each platform's own spending, checked below,
    // leaves the upkeep out.
    const int64_t expected = 2 * 15000 + 120 * 1300 + 80 * 1300;
    EXPECT_EQ(S().Cash, 1000000 - expected);
    EXPECT_EQ(S().YearDevelopmentCost[1990], expected);
    EXPECT_EQ(W().Platforms[1].ProductionSpending, 120 * 1300);
    EXPECT_EQ(W().Platforms[2].ProductionSpending, 80 * 1300);
    EXPECT_EQ(WarehouseStock(W(), 1, 0, ptPlatform), 1300);
    EXPECT_EQ(WarehouseStock(W(), 2, 0, ptPlatform), 1300);
    EXPECT_EQ(MailCount("Production stopped !"), 0);
}

TEST_F(ProductionStep, ALineFillsPastTheSpaceLeftAndTheNextFindsNone)
{
    // At four units of space a platform, the first line's batch of 1,300 takes 5,200 and leaves
    // -200: a batch is not trimmed to the space left. The second line then stops without paying
    // upkeep.
    S().HqLevel = 1; // 5,000 units of space: room for 1,250 platforms
    AddPlatform(1, "Own");
    PutOnLine(1, 1);
    PutOnLine(2, 1);
    CheckProductionLines(W());
    EXPECT_EQ(WarehouseStock(W(), 1, 0, ptPlatform), 1300);
    EXPECT_LT(WarehouseFreeSpace(W()), 0);
    EXPECT_EQ(MailCount("Production stopped !"), 1);
    EXPECT_EQ(S().Cash, 1000000 - 15000 - 100 * 1300);
}

TEST_F(ProductionStep, AGameOnALineHasNoPlatformUnitCost)
{
    S().WarehouseLevel = 2;
    S().AssemblyLines[1].Platform = 1989; // a game's release-table year as key
    S().AssemblyLines[1].SecondKey = 3;
    // The kind decides what the key means: as a game, the line pays only the 15,000 upkeep.
    S().AssemblyLines[1].Kind = ptGame;
    CheckProductionLines(W());
    EXPECT_EQ(WarehouseStock(W(), 1989, 3, ptGame), 1300);
    EXPECT_EQ(S().Cash, 1000000 - 15000);
}

TEST_F(ProductionStep, HugeUnitCostsAreHeldWithinTheFigures)
{
    S().WarehouseLevel = 10;
    S().FactoryLineLevel = 5;
    // Even 1,300 units would cost 2,600,000,000,000, far beyond 32 bits. The product must be
    // formed in a wider type and held at INT32_MAX; the cash pays that held sum plus the upkeep.
    AddPlatform(1, "Gold").UnitCost = 2000000000;
    PutOnLine(1, 1);
    CheckProductionLines(W());
    EXPECT_EQ(W().Platforms[1].ProductionSpending, INT32_MAX);
    EXPECT_EQ(S().YearDevelopmentCost[1990], INT32_MAX);
    EXPECT_EQ(S().Cash, 1000000 - 15000 - int64_t{INT32_MAX});
}

TEST_F(ProductionStep, MediaSwitchInItsArrivalWeekOnly)
{
    struct Case {
        int32_t year, week;
        bool catchUp;
        int expectedDialogs;
        uint8_t expectedLevel;
    };
    // The press level falls from 3 to 1 in the arrival week itself; a week later nothing changes.
    // During catch-up the level still falls, but no dialog opens.
    const Case cases[] = {
        {1987, 21, false, 1, 1},
        {1987, 22, false, 0, 3},
        {1987, 21, true, 0, 1},
        {1995, 3, false, 1, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        S().PressLevel = 3;
        W().Run.Phase = c.catchUp ? TGamePhase::CatchUp : TGamePhase::Playing;
        CheckNewMedia(W(), c.year, c.week);
        EXPECT_EQ(ui.Count("ShowDialogBox"), c.expectedDialogs) << c.year << "/" << c.week;
        EXPECT_EQ(S().PressLevel, c.expectedLevel) << c.year << "/" << c.week;
        TearDown();
    }
    SetUp();
    W().Run.CurrentYear = 1987;
    W().Run.CurrentWeek = 21;
    CheckNewMedia(W());
    ASSERT_EQ(ui.Count("ShowDialogBox"), 1);
    EXPECT_EQ(ui.Events()[0].caption, "New Media");
    EXPECT_NE(ui.Events()[0].text.find("New media(s), Cartridges/Diskette, is so popular"),
              std::string::npos);
}

TEST_F(ProductionStep, CampaignsUseUpToFiveWeeksAndRollPerWeekUsed)
{
    struct Case {
        int32_t weeksLeft, weeksAfter;
    };
    // The rows use 1, 1, 2, 5, 5 and 5 weeks, so the amount is not simply the smaller of five and
    // what is left: 2 left uses only one.
    const Case cases[] = {{1, 0}, {2, 1}, {3, 1}, {12, 7}, {15, 10}, {40, 35}};
    for (const Case& c : cases) {
        SetUp();
        W().Projects[7].CampaignWeeks[7] = c.weeksLeft;
        UpdateAdvertisingHype(W()); // every roll succeeds (draw 0)
        const int32_t used = c.weeksLeft - c.weeksAfter;
        EXPECT_EQ(W().Projects[7].CampaignWeeks[7], c.weeksAfter) << c.weeksLeft;
        // Each week used rolls once, and each success of medium 7 adds 7: 12 weeks left use 5, for
        // 35 hype.
        EXPECT_EQ(W().Projects[7].Hype, 7 * used) << c.weeksLeft;
        EXPECT_EQ(Draws(300), used) << c.weeksLeft;
        TearDown();
    }
    SetUp();
}

TEST_F(ProductionStep, EachMediumRollsInOrderWithItsOwnOddsAndHype)
{
    for (int32_t medium = 1; medium <= 7; ++medium)
        W().Projects[3].CampaignWeeks[medium] = 1;
    // Rolls of 5 succeed, rolls of 6 fail: media 1, 3, 5, 7 succeed.
    draws = {5, 6, 5, 6, 5, 6, 5};
    UpdateAdvertisingHype(W());
    EXPECT_EQ(asked, (std::vector<int32_t>{700, 700, 350, 500, 400, 400, 300}));
    // The successes add up to 14. A failed roll still uses up its week, as the zeros below show.
    EXPECT_EQ(W().Projects[3].Hype, 1 + 2 + 4 + 7);
    for (int32_t medium = 1; medium <= 7; ++medium)
        EXPECT_EQ(W().Projects[3].CampaignWeeks[medium], 0);
}

TEST_F(ProductionStep, ChipPriceStoredUnderTheWeekBeingPlayed)
{
    W().Chips[1].Price = 250;
    W().Chips[500].Price = 9;
    // A marker in the neighbouring week shows that the record goes to week 52 and leaves week 51
    // alone.
    W().Chips[1].PriceHistory[51] = 77;
    W().Run.CurrentWeek = 52;
    RecordChipPriceHistory(W());
    EXPECT_EQ(W().Chips[1].PriceHistory[52], 250);
    EXPECT_EQ(W().Chips[500].PriceHistory[52], 9);
    EXPECT_EQ(W().Chips[1].PriceHistory[51], 77);
}

} // namespace
