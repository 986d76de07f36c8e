/*
 * Prices a board test by the year and charges it to cash and design alike; 1985 costs 250 x 15 =
 * 3,750 dollars.
 */
#include "engine/commands/board_test_commands.h"

#include "model/platform_design.h"
#include "model/world.h"

int32_t BoardTestCost(int32_t year)
{
    return 250 * (year - 1970);
}

TCommandResult PayForBoardTest(TWorld& world, TPlatformDesign& design)
{
    const int32_t cost = BoardTestCost(world.Run.CurrentYear);
    design.TotalTestCost += cost;
    world.GameState.Cash -= cost;
    return TCommandResult::Done();
}
