#include "engine/turn/cash_flow_figures.h"

#include "model/game_globals.h"
#include "model/money_format.h"
#include "model/world.h"

void UpdateCashFlowFigures(TWorld& world, bool gainsWhite)
{
    const TGameState& state = world.GameState;
    CashChange = Low32(int64_t{Low32(state.Cash)} - CashChange);
    CashChangeTotal = Low32(int64_t{CashChangeTotal} + CashChange);
    const int64_t yearCash =
        TYearFigures::InRange(CurrentYear) ? state.YearCash[CurrentYear] : int64_t{0};
    TDesktopFigures& figures = world.Desktop;
    figures.WeekCashChange = CashChange;
    figures.MonthCashChange = CashChangeTotal;
    figures.YearCashChange = state.Cash - yearCash;
    figures.CashChangeRecorded = 1;
    figures.CashGainsWhite = gainsWhite ? 1 : 0;
    if (CurrentWeek % 4 == 0 || CurrentWeek == 1)
        CashChangeTotal = 0;
    CashChange = Low32(state.Cash);
}

void StartCashFlowFigures(TWorld& world)
{
    TDesktopFigures& figures = world.Desktop;
    figures.WeekCashChange = 0;
    figures.MonthCashChange = 0;
    figures.YearCashChange = 0;
    figures.CashChangeRecorded = 0;
    figures.CashGainsWhite = 0;
    CashChange = Low32(world.GameState.Cash);
    CashChangeTotal = 0;
}
