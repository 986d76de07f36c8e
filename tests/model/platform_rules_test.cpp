/*
 * Checks the platform rules for market rank, power rating, unit cost, free names and engine
 * values. Most tests fill the fixture's world through Active or by setting fields, call one rule
 * and read the result. RankPlatformsByPower writes its results into the platforms and saves the
 * former rank, so tests that rank repeatedly depend on the order of the calls.
 */
#include "model/rules/platform_rules.h"

#include <stdexcept>

#include "rules_world_fixture.h"

namespace {

class PlatformRules : public RulesWorld {
protected:
    // Makes a platform eligible for ranking, which takes a name and a place on the market. Stopped
    // is left as it was, and the returned reference lets a test set it.
    TPlatform& Active(int32_t index, int32_t techLevel, int32_t price = 0)
    {
        TPlatform& platform = W().Platforms[index];
        platform.Name = "P" + std::to_string(index);
        platform.OnMarket = 1;
        platform.TechLevel = techLevel;
        platform.Price = price;
        return platform;
    }
};

TEST_F(PlatformRules, EqualTopScoresRankInIndexOrder)
{
    // Platform 4 is set up before platform 2 to show that the index, not the order of setup,
    // settles a tie.
    Active(4, 300);
    Active(2, 300);
    Active(7, 100);
    RankPlatformsByPower(W());
    EXPECT_EQ(W().Platforms[2].MarketRank, 1);
    EXPECT_EQ(W().Platforms[4].MarketRank, 2);
    EXPECT_EQ(W().Platforms[7].MarketRank, 3);
}

TEST_F(PlatformRules, RankScoreCountsPowerLeadGamesAheadAndPrice)
{
    // Platform 1: 1 + (500-250) div 100 + (500-300) div 100 = 5, over
    // (250 div 100 + 1) = 3 -> 1. Platform 2: 1 + 0 + 3 games ahead = 4.
    // Platform 3: 1 + (300 - 250 is not more than 100) = 1.
    Active(1, 500, 250);
    // A price of 99 gives a divisor of 99 div 100 + 1 = 1, so the score of 4 stays whole.
    Active(2, 250, 99);
    Active(3, 300);
    AddGame(1990, "A", 2);
    AddGame(1991, "B", 2);
    AddGame(1992, "C", 2);
    AddGame(1993, "Too far", 2);
    RankPlatformsByPower(W());
    EXPECT_EQ(W().Platforms[2].MarketRank, 1);
    EXPECT_EQ(W().Platforms[1].MarketRank, 2);
    EXPECT_EQ(W().Platforms[3].MarketRank, 3);

    // Without the price the power lead wins.
    W().Platforms[1].Price = 0;
    // The divisor of platform 1 is now 1, so its score of 5 beats the 4 of platform 2.
    RankPlatformsByPower(W());
    EXPECT_EQ(W().Platforms[1].MarketRank, 1);
    EXPECT_EQ(W().Platforms[2].MarketRank, 2);
    EXPECT_EQ(W().Platforms[2].PrevMarketRank, 1);
}

TEST_F(PlatformRules, InactivePlatformsGetRankZeroAndKeepTheirPreviousRank)
{
    Active(1, 400);
    Active(2, 300);
    Active(3, 200);
    RankPlatformsByPower(W());
    EXPECT_EQ(W().Platforms[2].MarketRank, 2);

    W().Platforms[2].OnMarket = 0; // withdrawn
    W().Platforms[3].Stopped = 1;  // stopped
    RankPlatformsByPower(W());
    // A platform that leaves the ranking gets rank 0, but its last rank is still saved as the
    // previous one.
    EXPECT_EQ(W().Platforms[2].MarketRank, 0);
    EXPECT_EQ(W().Platforms[2].PrevMarketRank, 2);
    EXPECT_EQ(W().Platforms[3].MarketRank, 0);
    EXPECT_EQ(W().Platforms[3].PrevMarketRank, 3);
    EXPECT_EQ(W().Platforms[1].MarketRank, 1);

    W().Platforms[4].OnMarket = 1; // on the market without a name
    RankPlatformsByPower(W());
    EXPECT_EQ(W().Platforms[4].MarketRank, 0);
}

TEST_F(PlatformRules, RankingSurvivesANegativePrice)
{
    // A divisor of 0 would stop the program. The -1000 below would give -10 + 1 = -9 and turn the
    // score negative.
    Active(1, 500, -150); // price div 100 + 1 would be 0
    Active(2, 100, -1000);
    RankPlatformsByPower(W());
    EXPECT_EQ(W().Platforms[1].MarketRank, 1);
    EXPECT_EQ(W().Platforms[2].MarketRank, 2);
}

TEST_F(PlatformRules, PowerRatingAgainstTheStrongestOnTheMarket)
{
    Active(1, 550);
    EXPECT_EQ(PlatformPowerRating(W(), 1), 15); // the top is at least 600
    Active(2, 600);
    EXPECT_EQ(PlatformPowerRating(W(), 2), 30);
    Active(3, 800).Stopped = 1; // a stopped platform sets no top
    EXPECT_EQ(PlatformPowerRating(W(), 2), 30);
    // Platform 3 is above the top of 600 that the active platforms set, so it still gets the full
    // rating.
    EXPECT_EQ(PlatformPowerRating(W(), 3), 30);
    Active(4, 700);
    // Platform 4 raises the top to 700, so platform 2 loses its full rating although nothing about
    // it changed.
    EXPECT_EQ(PlatformPowerRating(W(), 2), 15);
    EXPECT_EQ(PlatformPowerRating(W(), 4), 30);
}

TEST_F(PlatformRules, UnitCostOfAPlatformAndOfADesign)
{
    W().Chips[1].Price = 100;
    W().Chips[2].Price = 50;
    W().GameState.FactoryLevel = 1;
    W().GameState.PackagingCenterLevel = 2;
    W().GameState.GameLevel = 2;
    TPlatform design{};
    design.MainCpu = 1;
    design.Gpu = 2;
    design.Ram = 2;
    design.Extra1 = 1;
    design.CostReduction = 10;
    design.UnitsSold = 60000;
    W().Platforms[8] = design;
    W().Projects[5].Platform = design;
    // chips 150; memory + (150 div 100) x 30 = 180; two marks -16 = 164;
    // factory - (164 div 100) x 15 = 149; controller + 15 = 164;
    // packaging - 30 = 134; handling 200 - 20 = 180; 134 - 10 + 180.
    EXPECT_EQ(PlatformUnitCost(W(), 8), 304);
    // A design has sold nothing: 180 - 15 + 15 - 30 - 10 + 200.
    EXPECT_EQ(ProjectUnitCost(W(), 5), 340);

    W().Platforms[8].UnitsSold = 300000; // every mark: memory -24, handling -50
    // Memory is 180 - 24 = 156 and handling 200 - 50 = 150. The factory saving stays at 15,
    // because 156 div 100 is still 1.
    EXPECT_EQ(PlatformUnitCost(W(), 8), 156 - 15 + 15 - 30 - 10 + 150);
    W().Platforms[8].Ram = 0; // no memory: no memory marks either
    EXPECT_EQ(PlatformUnitCost(W(), 8), 150 - 15 + 15 - 30 - 10 + 150);
    EXPECT_EQ(PlatformUnitCost(W(), 0), 0);
}

TEST_F(PlatformRules, UnitCostDoesNotOverflow)
{
    W().Chips[1].Price = INT32_MAX;
    W().Platforms[3].MainCpu = 1;
    W().Platforms[3].Ram = INT32_MAX;
    // The chip price alone fills the 32-bit range, so adding memory must stop at the limit and not
    // wrap.
    EXPECT_EQ(PlatformUnitCost(W(), 3), INT32_MAX);
}

TEST_F(PlatformRules, NewPlatformNames)
{
    W().Platforms[1].Name = "Vector One";
    const struct {
        const char* name;
        bool free;
    } cases[] = {
        {"new platform", false},
        {"New Platform", false},
        {"VECTOR ONE", false},
        {"Vector Two", true},
        {"", false},
        {"Vector One ", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPlatformNameFree(W(), c.name), c.free) << "'" << c.name << "'";

    for (int32_t i = 1; i <= MaxPlatforms; ++i)
        W().Platforms[i].Name = "N" + std::to_string(i);
    // With every platform named, nothing matches the empty name any more, so it counts as free.
    EXPECT_TRUE(IsPlatformNameFree(W(), ""));
}

TEST_F(PlatformRules, EngineCellValues)
{
    TEngine& cell = W().GameState.Engines[3][4];
    cell.BaseValue = 40;
    cell.PlatformCodeLevel = 12;
    cell.GenreLevel = 3;
    // Each level adds 7, with the platform code counted up to level 10: 40 + 70 + 21 = 131. The
    // upgrade value takes one more level of each kind, so genre level 4 gives 40 + 70 + 28 = 138.
    EXPECT_EQ(EngineValue(W(), 3, 4), 131);
    EXPECT_EQ(EngineUpgradeValue(W(), 3, 4), 138);
    cell.PlatformCodeLevel = 9;
    cell.GenreLevel = 5;
    EXPECT_EQ(EngineValue(W(), 3, 4), 40 + 63 + 35);
    // The code level rises from 9 to 10, but genre level 5 is already the highest and stays at 35.
    EXPECT_EQ(EngineUpgradeValue(W(), 3, 4), 40 + 70 + 35);
    // An index of 0 or less means no engine and is worth 0, while an index past the grid throws.
    // EngineGridSize itself is still valid.
    EXPECT_EQ(EngineValue(W(), 0, 4), 0);
    EXPECT_EQ(EngineValue(W(), 3, -1), 0);
    EXPECT_EQ(EngineUpgradeValue(W(), 0, 0), 0);
    EXPECT_NO_THROW(EngineValue(W(), EngineGridSize, EngineGridSize));
    EXPECT_THROW(EngineValue(W(), EngineGridSize + 1, 1), std::out_of_range);
    EXPECT_THROW(EngineUpgradeValue(W(), 1, EngineGridSize + 1), std::out_of_range);
}

} // namespace
