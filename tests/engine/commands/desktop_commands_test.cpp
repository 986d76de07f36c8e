// Paying the unpaid tax from the desktop's link: the cash may go negative,
// the payment joins the year's development cost, and with nothing unpaid
// nothing changes.

#include "engine/commands/desktop_commands.h"

#include <cstdint>
#include <limits>

#include "engine/commands/command_fixture.h"

namespace {

using DesktopCommandsTest = CommandTest;

TEST_F(DesktopCommandsTest, PayingTheTaxTakesItFromTheCashAndBooksIt)
{
    struct Case {
        int64_t cash;
        int32_t tax;
        int32_t bookedBefore;
        int64_t cashAfter;
        int32_t bookedAfter;
    };
    constexpr int32_t Int32Max = std::numeric_limits<int32_t>::max();
    const Case cases[] = {
        {1000000, 250000, 40000, 750000, 290000},
        {100, 250000, 0, -249900, 250000},                 // the cash goes negative
        {-3000000000, Int32Max, 0, -5147483647, Int32Max}, // 64-bit cash
        {10, 1000, Int32Max - 10, -990, Int32Max},         // the yearly figure holds at its top
    };
    for (const Case& c : cases) {
        world->Run.CurrentYear = 1994;
        world->GameState.Cash = c.cash;
        world->GameState.UnpaidTax = c.tax;
        world->GameState.YearDevelopmentCost[1994] = c.bookedBefore;
        world->GameState.YearDevelopmentCost[1993] = 7;
        EXPECT_TRUE(PayUnpaidTax(*world)) << c.cash;
        EXPECT_EQ(world->GameState.Cash, c.cashAfter) << c.cash;
        EXPECT_EQ(world->GameState.UnpaidTax, 0) << c.cash;
        EXPECT_EQ(world->GameState.YearDevelopmentCost[1994], c.bookedAfter) << c.cash;
        EXPECT_EQ(world->GameState.YearDevelopmentCost[1993], 7) << c.cash;
    }
}

TEST_F(DesktopCommandsTest, NothingUnpaidChangesNothing)
{
    for (const int32_t tax : {0, -500}) {
        world->GameState.Cash = 1000;
        world->GameState.UnpaidTax = tax;
        const auto before = BytesOf(world->GameState);
        EXPECT_FALSE(PayUnpaidTax(*world)) << tax;
        EXPECT_TRUE(BytesOf(world->GameState) == before) << tax;
    }
}

} // namespace
