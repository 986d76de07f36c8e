/*
 * Derives the desktop's cash figures from the difference between two recorded balances. Between
 * calls CashChange holds the cash last recorded; inside UpdateCashFlowFigures it briefly holds the
 * week's change, which is why the new balance is written back at the end. StartCashFlowFigures has
 * to seed it first, or the first week would show the whole balance as a gain.
 */
#include "engine/turn/cash_flow_figures.h"

#include "model/money_format.h"
#include "model/world.h"

void UpdateCashFlowFigures(TWorld& world, bool gainsWhite)
{
    const TGameState& state = world.GameState;
    // With 1000 recorded and 1300 in cash now, this leaves 300, which then goes into the running
    // total.
    world.Program.CashChange = Low32(int64_t{Low32(state.Cash)} - world.Program.CashChange);
    world.Program.CashChangeTotal =
        Low32(int64_t{world.Program.CashChangeTotal} + world.Program.CashChange);
    const int64_t yearCash = TYearFigures::InRange(world.Run.CurrentYear)
                                 ? state.YearCash[world.Run.CurrentYear]
                                 : int64_t{0};
    TDesktopFigures& figures = world.Desktop;
    figures.WeekCashChange = world.Program.CashChange;
    figures.MonthCashChange = world.Program.CashChangeTotal;
    figures.YearCashChange = state.Cash - yearCash;
    figures.CashChangeRecorded = 1;
    figures.CashGainsWhite = gainsWhite ? 1 : 0;
    // Cleared only after the month figure was copied, so week 4 still shows its full month.
    if (world.Run.CurrentWeek % 4 == 0 || world.Run.CurrentWeek == 1)
        world.Program.CashChangeTotal = 0;
    world.Program.CashChange = Low32(state.Cash);
}

void StartCashFlowFigures(TWorld& world)
{
    TDesktopFigures& figures = world.Desktop;
    figures.WeekCashChange = 0;
    figures.MonthCashChange = 0;
    figures.YearCashChange = 0;
    figures.CashChangeRecorded = 0;
    figures.CashGainsWhite = 0;
    world.Program.CashChange = Low32(world.GameState.Cash);
    world.Program.CashChangeTotal = 0;
}
