// The world-market upkeep: bit widths and platform releases, the ageing of
// platforms, the market split, replacement demand and its trend, piracy and
// units still in use.

#include <string>

#include "engine/turn/market_step.h"
#include "engine/views/desktop_view.h"
#include "turn_step_fixture.h"

namespace {

// Checks the weekly upkeep of the hardware market one step at a time, from platform releases and
// ageing to shares, piracy and advertising. A test sets up platforms, scripts the random numbers
// in draws where the outcome depends on them, runs a step and compares the result with a
// hand-worked figure. The draws are used up in order, so a step that takes one more or one fewer
// shifts all that follow. Unscripted draws count as 0 in the worked figures.
class MarketStep : public TurnStepWorld {
protected:
    // A platform that comes out in the current week.
    TPlatform& Upcoming(int32_t index, const std::string& name, int32_t techLevel)
    {
        // The platform starts off the market with the current week as its release date, so the
        // next call of ReleaseAndAgePlatforms brings it out.
        TPlatform& platform = AddPlatform(index, name, false, techLevel);
        platform.ReleaseYear = W().Run.CurrentYear;
        platform.ReleaseWeek = static_cast<uint8_t>(W().Run.CurrentWeek);
        return platform;
    }

    int32_t NewsCount(int32_t kind) const
    {
        int32_t count = 0;
        for (const TNewsItem& item : world->GameState.NewsBoard[kind])
            count += !item.Headline.Empty();
        return count;
    }

    std::string FirstWorldMilestone() const
    {
        return world->GameState.WorldMilestones[world->Run.CurrentYear][1].Str();
    }
};

TEST_F(MarketStep, KnownBitWidthsMatchTrimmedNamesWithoutRegardToCase)
{
    struct Case {
        const char* name;
        int32_t bits;
    };
    // The whole name has to match: "PlayStation 4" gives 0 although "playstation 3" is known. Zero
    // means the width is unknown, which a release then replaces with the current top width.
    const Case cases[] = {
        {"NES", 8},          {"  snes ", 16},      {"GameCube", 64}, {"playstation 3", 128},
        {"Windows 3.x", 16}, {"PlayStation 4", 0}, {"", 0},          {"Neo Geo Pocket Color", 16}};
    for (const Case& c : cases)
        EXPECT_EQ(KnownPlatformBits(c.name), c.bits) << c.name;
}

TEST_F(MarketStep, TopBitsTakesTheHighestOnTheMarketAndIsNeverLowered)
{
    AddPlatform(1, "A").Bits = 16;
    AddPlatform(2, "B").Bits = 32;
    AddPlatform(3, "C", false).Bits = 64; // not on the market
    AddPlatform(4, "  ").Bits = 128;      // no name
    // Index 0 looks through all platforms. The 64 is not on the market and the 128 has no name, so
    // 32 wins.
    EXPECT_TRUE(UpdateTopPlatformBits(W(), 0));
    EXPECT_EQ(W().Program.TopPlatformBits, 32);
    EXPECT_FALSE(UpdateTopPlatformBits(W(), 1));
    EXPECT_EQ(W().Program.TopPlatformBits, 32);
    // A platform given by its index counts even when it is not yet on the market. The full search
    // after it finds 32 again and must leave the 64 alone.
    EXPECT_TRUE(UpdateTopPlatformBits(W(), 3));
    EXPECT_EQ(W().Program.TopPlatformBits, 64);
    EXPECT_FALSE(UpdateTopPlatformBits(W(), 0));
    EXPECT_FALSE(UpdateTopPlatformBits(W(), 501));
}

TEST_F(MarketStep, AnUnknownPlatformGetsTheTopBitsAndPlainNews)
{
    W().Program.TopPlatformBits = 32;
    Upcoming(5, "Fantasy Box", 700);
    ReleaseAndAgePlatforms(W());
    const TPlatform& platform = W().Platforms[5];
    EXPECT_EQ(platform.Bits, 32);
    EXPECT_EQ(platform.OnMarket, 1);
    EXPECT_EQ(platform.WeeksOnMarket, 1); // released, then aged a week
    EXPECT_EQ(W().Program.TopPlatformBits, 32);
    EXPECT_EQ(S().NewsBoard[nkHardware][1].Headline.Str(), "Hardware News");
    // Only the beginning is compared, because the rating that follows is not fixed by this test.
    EXPECT_EQ(
        FirstWorldMilestone().rfind("Week 10: Fantasy Box was released this week. Rating :", 0),
        0u);
    EXPECT_EQ(ui.Count("ShowDialogBox"), 0);
}

TEST_F(MarketStep, ANextGenerationReleaseRaisesPowerAndTheTopBits)
{
    // PlayStation has a known width of 32 against a top of 16, which makes the release a new
    // generation. The two rounds differ only in the game level, so the second dialog at level 2
    // comes from the demand on the staff.
    for (const uint8_t level : {1, 2}) {
        SetUp();
        S().GameLevel = level;
        W().Program.TopPlatformBits = 16;
        // A working programmer is needed to show that level 1 leaves the staff's skill alone.
        TEmployee& coder = W().Employees[1];
        coder.WorksForPlayer = 1;
        coder.Profession = epProgrammer;
        coder.Programming = 8;
        Upcoming(2, "PlayStation", 700).PlayerMade = 1;
        ReleaseAndAgePlatforms(W());
        EXPECT_EQ(W().Platforms[2].Bits, 32);
        // 700 + 70, then a week's ageing of 1 (draw 0).
        EXPECT_EQ(W().Platforms[2].TechLevel, 769);
        EXPECT_EQ(W().Program.TopPlatformBits, 32);
        EXPECT_EQ(S().NewsBoard[nkHardware][1].Headline.Str(), "Next generation platform");
        // The player's own release is congratulated; the staff must study
        // harder only above game level 1.
        EXPECT_EQ(ui.Count("ShowDialogBox"), level > 1 ? 2 : 1) << int(level);
        if (level == 1) {
            EXPECT_EQ(coder.Programming, 8);
        }
        TearDown();
    }
    SetUp();
}

TEST_F(MarketStep, WithoutHardwareMailsAReleaseMakesNoNewsAndKeepsTheTopBits)
{
    W().Program.DesktopCheckBoxes.Chk_inbox_HW = false;
    W().Program.TopPlatformBits = 16;
    Upcoming(2, "Saturn", 700);
    ReleaseAndAgePlatforms(W());
    EXPECT_EQ(W().Platforms[2].Bits, 32);
    // The platform still gets its own 32 bits, but the raising of the top width goes together with
    // the news, so it stays at 16.
    EXPECT_EQ(W().Program.TopPlatformBits, 16);
    EXPECT_EQ(NewsCount(nkHardware), 0);
    EXPECT_TRUE(FirstWorldMilestone().empty());
    EXPECT_EQ(ui.Count("ShowDialogBox"), 0);
}

TEST_F(MarketStep, AFarBetterRivalReleaseAppliesAllThreeTiersToAnOldRival)
{
    TPlatform& old = AddPlatform(1, "Old Box", true, 100);
    old.Appeal = 100;
    old.Popularity = 50;
    old.UnitCost = 500;
    // Ten weeks is divisible by neither 4 nor 25, which keeps the periodic cost cuts of ageing out
    // of the figures below.
    old.WeeksOnMarket = 10;
    Upcoming(2, "Fantasy Box", 800); // 700 ahead (also after its own +0 bits)
    ReleaseAndAgePlatforms(W());
    // Appeal 100 -> 90 -> 81 -> 65; popularity 50 -> 45 -> 41 -> 37; two
    // unit-cost cuts of 5 (draws of 0).
    EXPECT_EQ(old.Appeal, 65);
    EXPECT_EQ(old.Popularity, 37);
    EXPECT_EQ(old.UnitCost, 490);
}

TEST_F(MarketStep, CheapRivalPlatformsAreRepricedWhenOutclassed)
{
    TPlatform& old = AddPlatform(1, "Old Box", true, 100);
    old.UnitCost = 40;
    // Same level and cost as the old box, but made by the player. It shows that repricing applies
    // to rivals and leaves the player's own platform at 40.
    TPlatform& mine = AddPlatform(3, "Mine", true, 100);
    mine.UnitCost = 40;
    mine.PlayerMade = 1;
    Upcoming(2, "Fantasy Box", 300); // only the first tier
    // The old box ages first (a draw), then loses popularity (a draw) and
    // gets its new unit cost.
    draws = {0, 0, 10};
    ReleaseAndAgePlatforms(W());
    EXPECT_EQ(old.UnitCost, 90);
    EXPECT_EQ(mine.UnitCost, 40);
}

TEST_F(MarketStep, StillInUseFallsEveryEighthWeekAndStopsAtTen)
{
    struct Case {
        int32_t weeks;
        uint8_t before, after;
    };
    // Both 904 and 896 are multiples of 8 and 900 is not. The same draw takes 9 at 904 weeks and 8
    // at 896, so the drop depends on the age as well. At 48 and 56 weeks the week is right but the
    // platform is too young. Values below 10, such as 15 - 9 = 6 or the 3, end at 10.
    const Case cases[] = {{904, 50, 41}, {904, 15, 10}, {904, 3, 10}, {896, 50, 42},
                          {900, 50, 50}, {48, 50, 50},  {56, 50, 50}};
    for (const Case& c : cases) {
        SetUp();
        TPlatform& platform = AddPlatform(1, "Aged");
        platform.WeeksOnMarket = c.weeks;
        platform.StillInUse = c.before;
        draws = {9};
        UpdateStillInUse(W());
        EXPECT_EQ(platform.StillInUse, c.after) << c.weeks << " " << int(c.before);
        TearDown();
    }
    SetUp();
}

TEST_F(MarketStep, PiracyRisesAndIsCaughtNowAndThen)
{
    TPlatform& platform = AddPlatform(1, "Leaky");
    platform.WeeksOnMarket = 30;
    platform.Piracy = 29;
    // The 2, the 1 and the 3 are the amounts in this sum, and the two 9s let the rise and the
    // police raid happen.
    draws = {9, 2, 1, 9, 3}; // 29 + 1 + 2 = 32 -> 28 + 1; then caught: 29 - 5 - 3
    UpdatePiracy(W());
    EXPECT_EQ(platform.Piracy, 21);
    EXPECT_EQ(S().NewsBoard[nkSoftware][1].Headline.Str(), "Leaky cracker groups caught by police");
}

TEST_F(MarketStep, TrendWithoutReleasesRisesEverySecondWeekFromItsBase)
{
    S().ReplacementDemand = 100000;
    UpdateReplacementTrend(W());
    // The base is 20 + 10 = 30. Week 1 stays at 30, week 2 gives 31 and week 104 gives 82.
    for (int32_t k = 1; k <= 104; ++k)
        ASSERT_EQ(S().ReplacementTrend[k], 100000 / 5000 + 10 + k / 2) << k;
    EXPECT_EQ(DesktopView(W()).Label23, "24%");
}

TEST_F(MarketStep, TrendDipsAroundAReleaseAndNeverFallsBelowThree)
{
    S().ReplacementDemand = 400000;
    TPlatform& next = AddPlatform(1, "Next", false);
    next.ReleaseYear = W().Run.CurrentYear;
    next.ReleaseWeek = static_cast<uint8_t>(W().Run.CurrentWeek + 5);
    UpdateReplacementTrend(W());
    // Base 90; two weeks after the release (k = 3) -401,500 div 25,000, at
    // the release (k = 5) -402,500 div 18,000, two weeks before it (k = 7)
    // -403,500 div 10,000; +1 in even weeks.
    EXPECT_EQ(S().ReplacementTrend[2], 91);
    // The value carries over from week to week, so the dips add up. From 91 the first takes 16 and
    // leaves 75. Week 4 adds 1, the release takes 22 and leaves 54. Week 6 adds 1, and the last
    // dip takes 40 and leaves 15.
    EXPECT_EQ(S().ReplacementTrend[3], 75);
    EXPECT_EQ(S().ReplacementTrend[5], 54);
    EXPECT_EQ(S().ReplacementTrend[7], 15);
    EXPECT_EQ(S().ReplacementTrend[8], 16);

    SetUp();
    // Twenty releases in the same week pile up their dips. Even a base of 2,000,000 div 5000 + 10
    // = 410 is pushed down to the floor of 3.
    for (int32_t i = 1; i <= 20; ++i) {
        TPlatform& p = AddPlatform(i, "P" + std::to_string(i), false);
        p.ReleaseYear = W().Run.CurrentYear;
        p.ReleaseWeek = static_cast<uint8_t>(W().Run.CurrentWeek + 1);
    }
    S().ReplacementDemand = 2000000;
    UpdateReplacementTrend(W());
    EXPECT_EQ(S().ReplacementTrend[1], 3);
    for (int32_t k = 1; k <= 104; ++k)
        EXPECT_GE(S().ReplacementTrend[k], 3) << k;
}

TEST_F(MarketStep, SharesStayWithinTheirBytesOverManyYears)
{
    UseRealRandom(42);
    S().ComputerShare = 60;
    S().ConsoleShare = 40;
    S().HandheldShare = 5;
    S().ComputerBoomFrom = 1985;
    S().ComputerBoomTo = 1995;
    // The loops use the world's own clock as their counters, so each call sees a real date. The 51
    // years of 52 weeks cover the time before, during and after the computer boom.
    for (W().Run.CurrentYear = 1980; W().Run.CurrentYear <= 2030; ++W().Run.CurrentYear)
        for (W().Run.CurrentWeek = 1; W().Run.CurrentWeek <= 52; ++W().Run.CurrentWeek) {
            UpdateMarketUpkeep(W());
            // What one side gains the other must give, so the two add up to 100 each week.
            // Handhelds are counted apart from this sum. A share that fell below zero would wrap
            // to a large byte value and break one of these checks.
            ASSERT_EQ(S().ComputerShare + S().ConsoleShare, 100) << W().Run.CurrentYear;
            ASSERT_LE(S().HandheldShare, 100);
        }
}

TEST_F(MarketStep, ASideWithoutRoomGivesWhatItHas)
{
    // The rare jump of 14 for computers (third draw of 1000); the others fail.
    S().ComputerShare = 0;
    S().ConsoleShare = 100;
    // A draw of 0 in a jump's chance test makes it happen, and any other value fails. Here the 0
    // falls to the computers, and in the second part the 0 and the 1 change places in favour of
    // the consoles.
    draws = {0, 999, 1, 0, 999};
    UpdateMarketSplit(W());
    EXPECT_EQ(S().ComputerShare, 14);
    EXPECT_EQ(S().ConsoleShare, 86);

    // A damaged record whose shares do not add up: consoles may take 14 but
    // computers have only 3 to give.
    SetUp();
    S().ComputerShare = 3;
    S().ConsoleShare = 50;
    draws = {0, 999, 0, 1, 999};
    UpdateMarketSplit(W());
    // The gain is cut to the 3 that computers have. Taking the full 14 would give -11, which a
    // byte stores as 245.
    EXPECT_EQ(S().ComputerShare, 0);
    EXPECT_EQ(S().ConsoleShare, 53);
}

TEST_F(MarketStep, PlayerAdvertisingRaisesImageAndPopularity)
{
    TPlatform& mine = AddPlatform(1, "Mine");
    mine.PlayerMade = 1;
    mine.AdWeeksLeft = 2;
    mine.AdMedia = 6;
    mine.AdReach = 1 | 4; // regions 1 and 3
    mine.Popularity = 40;
    S().HardwareImage[1] = 50;
    S().HardwareImage[2] = 50;
    S().HardwareImage[3] = 50;
    W().Run.CurrentWeek = 10;
    // The four draws of 1 raise the images of the two advertised regions by 2 each, and the last
    // draw takes the popularity from 40 to 44. Region 2 is not reached and stays at 50.
    draws = {1, 1, 1, 1, 4};
    CountDownPlatformAdvertising(W());
    EXPECT_EQ(mine.AdWeeksLeft, 1);
    EXPECT_EQ(S().HardwareImage[1], 52);
    EXPECT_EQ(S().HardwareImage[2], 50);
    EXPECT_EQ(S().HardwareImage[3], 52);
    EXPECT_EQ(mine.Popularity, 44);
}

TEST_F(MarketStep, HardwareImageIsClampedToTenToHundred)
{
    S().HardwareImage[1] = 0;
    // A byte can hold more than the allowed 100, so the upper limit needs a check as much as the
    // lower one.
    S().HardwareImage[2] = 255;
    S().HardwareImage[3] = 57;
    ClampHardwareImage(W());
    EXPECT_EQ(S().HardwareImage[1], 10);
    EXPECT_EQ(S().HardwareImage[2], 100);
    EXPECT_EQ(S().HardwareImage[3], 57);
}

TEST_F(MarketStep, AgeingOfRivalsLowersCostsAndMakerCash)
{
    TPlatform& rival = AddPlatform(1, "Rival", true, 1000);
    rival.WeeksOnMarket = 100; // divisible by 4 and 25
    rival.MakerCash = 1000000;
    rival.UnitCost = 600;
    rival.UnitsSold = 800000;
    ReleaseAndAgePlatforms(W());
    // 1,000,000 - 1,000,000 div (10000 div 1000).
    EXPECT_EQ(rival.MakerCash, 900000);
    // 600 - 30 = 570, then - 570 div 60 = 561.
    EXPECT_EQ(rival.UnitCost, 561);
    EXPECT_EQ(rival.WeeksOnMarket, 101);
    EXPECT_EQ(rival.TechLevel, 998); // -1, then above 900: -1 more

    SetUp();
    // Here 10000 div 20000 is 0, and dividing the cash by it would stop the program. Four weeks on
    // the market make sure the cash step is due at all.
    TPlatform& giant = AddPlatform(1, "Giant", true, 20000);
    giant.WeeksOnMarket = 4;
    giant.MakerCash = 1000000;
    ReleaseAndAgePlatforms(W()); // the divisor would be 0: the cash stays
    EXPECT_EQ(giant.MakerCash, 1000000);
}

} // namespace
