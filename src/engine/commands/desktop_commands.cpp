/*
 * Settles what the desktop shows: unpaid tax is taken from the cash.
 */
#include "engine/commands/desktop_commands.h"

#include "model/money_format.h"
#include "model/world.h"

bool PayUnpaidTax(TWorld& world)
{
    TGameState& state = world.GameState;
    if (state.UnpaidTax <= 0)
        return false;
    state.Cash -= state.UnpaidTax;
    // A year outside the statistics range is still paid, but booked nowhere.
    if (world.Run.CurrentYear >= FirstStatYear && world.Run.CurrentYear <= LastStatYear)
        Add32(state.YearDevelopmentCost[world.Run.CurrentYear], state.UnpaidTax);
    state.UnpaidTax = 0;
    return true;
}

void ClearPlatformStockShortage(TWorld& world)
{
    world.Run.PlatformStockShortage = 0;
}
