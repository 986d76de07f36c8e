// The world events, the regional economies and demand, and their labels.

#include <string>

#include "engine/turn/world_events.h"
#include "engine/views/desktop_view.h"
#include "turn_step_fixture.h"

namespace {

// Runs one turn step at a time on a prepared world and reads the game state back, covering the
// world events, the regional economies, the demand drift and the words shown for them. SetUp gives
// every region demand 70 and trend 5, so a test sets only the values it cares about. Where chance
// matters, the draws are queued in advance, answered by a script, or left to the real generator,
// and asked holds the ranges requested. The crash and drift tests call SetUp and TearDown around
// each case, so that no case inherits the state of the last.
class WorldEvents : public TurnStepWorld {
protected:
    void SetUp() override
    {
        TurnStepWorld::SetUp();
        for (uint8_t& demand : S().RegionMarket)
            demand = 70;
        for (uint8_t& trend : S().RegionTrend)
            trend = 5;
        S().SavedYear = W().Run.CurrentYear;
    }

    // Moves SavedYear along with the clock, keeping the two equal as SetUp leaves them.
    void At(int32_t year, int32_t week)
    {
        SetClock(year, week);
        S().SavedYear = year;
    }
};

TEST_F(WorldEvents, TheBoomOf1980SetsEveryRegionTo90)
{
    At(1980, 2);
    RunWorldEvents(W());
    for (uint8_t demand : S().RegionMarket)
        EXPECT_EQ(demand, 90);
    EXPECT_EQ(S().WorldEventYear, 1980);
    EXPECT_EQ(W().Run.BreakingNewsPending, 1);
    EXPECT_EQ(W().Run.BreakingNewsHeadline, "Software industry is booming");
}

TEST_F(WorldEvents, TheWorldWideCrashHalvesDemandOnceAYear)
{
    struct Case {
        uint8_t level;
        int32_t range, draw;
        bool fires;
    };
    // Random(45 - 10 x level) < level.
    const Case cases[] = {{1, 35, 0, true}, {1, 35, 1, false}, {3, 15, 2, true}, {3, 15, 3, false}};
    // Level 1 asks for a number below 35 and fires on 0 alone; level 3 asks below 15 and fires on
    // 0, 1 or 2. The cases sit on both sides of each limit, and a hit turns 70 into 35.
    for (const Case& c : cases) {
        SetUp();
        S().GameLevel = c.level;
        At(1984, 20);
        S().RegionMarket[3] = 4;
        draws = {c.draw};
        RunWorldEvents(W());
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.front(), c.range);
        EXPECT_EQ(S().RegionMarket[1], c.fires ? 35 : 70) << int(c.level) << "/" << c.draw;
        EXPECT_EQ(S().RegionMarket[3], 4); // 4 or less is left alone
        EXPECT_EQ(S().WorldEventScore, c.fires ? 5 : 0);
        TearDown();
    }
    // The loop ended with TearDown, so the world must be built again, both for this part and for
    // the TearDown that gtest runs afterwards.
    SetUp();
    At(1984, 20);
    RunWorldEvents(W());
    ASSERT_EQ(S().WorldEventYear, 1984);
    // Emptied so that the check below proves the second call asked for no draw at all, not merely
    // that it drew a miss.
    asked.clear();
    RunWorldEvents(W()); // the once-a-year rule now holds the crash back
    EXPECT_EQ(S().RegionMarket[1], 35);
    EXPECT_TRUE(asked.empty());
}

TEST_F(WorldEvents, TheGenreSlumpNeverHappensAtLevelOne)
{
    UseRealRandom(7);
    S().GameLevel = 1;
    W().Genres[1].Name = "Action";
    W().Genres[1].Popularity = 90;
    W().Genres[1].Trend = 4;
    // 25 years of five weeks make 125 calls, and Action, the genre hit without a draw at level 3,
    // must come through them unchanged.
    for (int32_t year = 1980; year <= 2028; year += 2)
        for (int32_t week = 1; week <= 5; ++week) {
            At(year, week);
            RunWorldEvents(W());
        }
    EXPECT_EQ(W().Genres[1].Popularity, 90);
    EXPECT_EQ(W().Genres[1].Trend, 4);
}

TEST_F(WorldEvents, TheGenreSlumpAlwaysHitsActionAndOthersByChance)
{
    S().GameLevel = 3;
    At(1992, 3);
    // The spaces and small letters are deliberate: the genre must still be recognised as Action.
    W().Genres[1].Name = " action ";
    W().Genres[1].Popularity = 90;
    W().Genres[1].Trend = 3;
    W().Genres[2].Name = "Sports";
    W().Genres[2].Popularity = 60;
    W().Genres[2].Trend = 1;
    W().Genres[3].Name = "Puzzle";
    W().Genres[3].Popularity = 60;
    W().Genres[3].Trend = 4;
    // Action uses up no draw, so the second value belongs to Sports and the third to Puzzle.
    // Action loses 25 popularity and Sports 10.
    draws = {0, 8, 7}; // slump; Sports hit (8 > 7); Puzzle spared
    RunWorldEvents(W());
    EXPECT_EQ(W().Genres[1].Popularity, 65);
    EXPECT_EQ(W().Genres[1].Trend, 1);
    EXPECT_EQ(W().Genres[2].Popularity, 50);
    EXPECT_EQ(W().Genres[2].Trend, 0);
    EXPECT_EQ(W().Genres[3].Popularity, 60);
    EXPECT_EQ(W().Genres[3].Trend, 4);
}

TEST_F(WorldEvents, DemandDriftsInEvenWeeksAndStaysWithin31To100)
{
    struct Case {
        uint8_t trend, demand;
        int32_t draw; // every draw of the region
        uint8_t after;
    };
    // With these draws trend 10 adds 5, trend 6 adds 1, trend 5 changes nothing and trend 0 takes
    // 6. The limits then show: 99 + 5 stops at 100, and 32 - 6 stops at 31.
    const Case cases[] = {{10, 99, 9, 100}, {10, 50, 9, 55}, {0, 32, 9, 31},
                          {0, 50, 9, 44},   {5, 70, 9, 70},  {6, 70, 9, 71}};
    for (const Case& c : cases) {
        SetUp();
        W().Run.CurrentWeek = 12;
        S().RegionTrend[4] = c.trend;
        S().RegionMarket[4] = c.demand;
        // A draw from n must stay below n, so 9 is cut to n - 1 for the smaller ranges.
        W().Random.SetScript([&](int32_t n) { return std::min(c.draw, n - 1); });
        DriftRegionalDemand(W());
        EXPECT_EQ(S().RegionMarket[4], c.after) << int(c.trend) << "/" << int(c.demand);
        TearDown();
    }
    SetUp();
    W().Run.CurrentWeek = 13;
    S().RegionTrend[4] = 10;
    // Below the floor of 31 on purpose: an odd week must skip the limits as well as the drift.
    S().RegionMarket[4] = 20;
    DriftRegionalDemand(W());
    EXPECT_EQ(S().RegionMarket[4], 20);
}

TEST_F(WorldEvents, RegionalStatesJumpPastThreeAndSendTheirNews)
{
    // Region 1 takes part (1), no oil crisis (1), no decline (1), then a
    // fall (20) from 3 that lands on 0.
    S().RegionTrend[1] = 3;
    W().Random.SetScript([&](int32_t n) {
        asked.push_back(n);
        // The draw from 21 decides the fall: 20 brings it about here, while 0 prevents it in the
        // second half.
        if (n == 21)
            return 20;
        return n == 20 && asked.size() == 1 ? 1 : 0;
    });
    WalkRegionalEconomies(W());
    EXPECT_EQ(S().RegionTrend[1], 0);
    EXPECT_EQ(S().NewsBoard[nkFinancial][1].Headline.Str(), "Financial News :USA");

    SetUp();
    S().RegionTrend[2] = 2;
    S().GameLevel = 1;
    int call = 0;
    // Region 1 sits out; region 2 takes part, no crisis, no decline, no fall
    // (0 of 21), and a rise (9 > level + 2) from 2 that lands on 5.
    W().Random.SetScript([&](int32_t n) {
        // Counts draws over the whole walk. Region 1 uses the first to sit out, so the second is
        // region 2's; later draws from 20 get 0, which keeps the other regions out.
        ++call;
        if (n == 20)
            return call == 2 ? 1 : 0;
        if (n == 10)
            return 9;
        return 0;
    });
    WalkRegionalEconomies(W());
    EXPECT_EQ(S().RegionTrend[2], 5);
    EXPECT_EQ(S().NewsBoard[nkFinancial][1].Headline.Str(), "Financial News :Asia");
}

TEST_F(WorldEvents, TheEasternLabelsWaitFor1990)
{
    S().RegionMarket[1] = 95;
    S().RegionTrend[1] = 9;
    // The other regions stand at 70 or more, so "Very Bad" can only come from this one.
    S().RegionMarket[8] = 50;
    At(1989, 10);
    RecordRegionalMarketStatus(W());
    TDesktopView view = DesktopView(W());
    EXPECT_FALSE(view.Label150.Visible);
    EXPECT_FALSE(view.Label288.Visible);
    EXPECT_EQ(view.Label150.Caption, "");
    EXPECT_EQ(view.LBL_world_state_USA, "Very good");
    EXPECT_EQ(view.Label269, "Very good");
    EXPECT_EQ(view.Label270, "No change");
    At(1990, 10);
    RecordRegionalMarketStatus(W());
    view = DesktopView(W());
    EXPECT_TRUE(view.Label150.Visible);
    EXPECT_TRUE(view.Label288.Visible);
    EXPECT_EQ(view.Label150.Caption, "Very Bad");
    // 60 reads as "Bad", but the USA word may show it only in week 12; Label269 already changes in
    // week 11.
    S().RegionMarket[1] = 60;
    At(1990, 11); // odd weeks keep the status words
    RecordRegionalMarketStatus(W());
    view = DesktopView(W());
    EXPECT_EQ(view.LBL_world_state_USA, "Very good");
    EXPECT_EQ(view.Label269, "OK");
    At(1990, 12);
    RecordRegionalMarketStatus(W());
    EXPECT_EQ(DesktopView(W()).LBL_world_state_USA, "Bad");
}

TEST_F(WorldEvents, StatusWords)
{
    // Both ends of each band are listed, so a limit moved by one fails.
    const std::pair<int, const char*> cases[] = {
        {100, "Very good"}, {91, "Very good"}, {90, "Good"}, {76, "Good"},     {75, "OK"},
        {66, "OK"},         {65, "Bad"},       {56, "Bad"},  {55, "Very Bad"}, {0, "Very Bad"}};
    for (const auto& [demand, word] : cases)
        EXPECT_STREQ(DemandStatusWord(demand), word) << demand;
}

TEST_F(WorldEvents, TheClimateStaysWithinItsRangesOverAWholeGame)
{
    UseRealRandom(2024);
    S().GameLevel = 3;
    for (int32_t year = 1980; year <= 2030; ++year)
        for (int32_t week = 1; week <= 52; ++week) {
            At(year, week);
            RunWorldEvents(W());
            WalkRegionalEconomies(W());
            // Must run last: a crash can halve 60 to 30, and only the drift of an even week brings
            // demand back to 31 or more. Odd weeks are therefore not checked for demand.
            DriftRegionalDemand(W());
            for (int32_t region = 1; region <= RegionCount; ++region) {
                // The trend is unsigned, so a step below 0 would wrap to a large number and fail
                // here too.
                ASSERT_LE(S().RegionTrend[region], 10) << year << "/" << week;
                if (week % 2 == 0) {
                    ASSERT_GE(S().RegionMarket[region], 31) << year << "/" << week;
                    ASSERT_LE(S().RegionMarket[region], 100) << year << "/" << week;
                }
            }
        }
}

} // namespace
