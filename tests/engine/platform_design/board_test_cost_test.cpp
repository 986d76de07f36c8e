// The paid board test: its price by year and its payment.
#include <gtest/gtest.h>

#include <memory>

#include "engine/commands/board_test_commands.h"
#include "model/platform_design.h"
#include "model/world.h"

namespace {

TEST(BoardTestCost, ByYear)
{
    const std::pair<int, int> cases[] = {{1970, 0}, {1980, 2500}, {1990, 5000}, {2000, 7500},
                                         {2030, 15000}};
    for (const auto& [year, cost] : cases)
        EXPECT_EQ(BoardTestCost(year), cost) << year;
}

TEST(BoardTestCost, PaidFromAnyCashAndSummedOverTests)
{
    auto world = TWorld::Create();
    world->Run.CurrentYear = 1990;
    world->GameState.Cash = 3000;
    TPlatformDesign design;
    design.TotalTestCost = 100; // from an earlier design of the run
    EXPECT_TRUE(PayForBoardTest(*world, design).Ok);
    EXPECT_EQ(world->GameState.Cash, -2000);
    EXPECT_EQ(design.TotalTestCost, 5100);
    EXPECT_TRUE(PayForBoardTest(*world, design).Ok);
    EXPECT_EQ(world->GameState.Cash, -7000);
    EXPECT_EQ(design.TotalTestCost, 10100);
}

} // namespace
