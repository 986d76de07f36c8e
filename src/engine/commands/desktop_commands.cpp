#include "engine/commands/desktop_commands.h"

#include "model/game_globals.h"
#include "model/money_format.h"
#include "model/world.h"

bool PayUnpaidTax(TWorld& world)
{
    TGameState& state = world.GameState;
    if (state.UnpaidTax <= 0)
        return false;
    state.Cash -= state.UnpaidTax;
    if (CurrentYear >= FirstStatYear && CurrentYear <= LastStatYear)
        Add32(state.YearDevelopmentCost[CurrentYear], state.UnpaidTax);
    state.UnpaidTax = 0;
    return true;
}

void ClearPlatformStockShortage()
{
    PlatformStockShortage = 0;
}
