/*
 * Toggles the sort direction that several grids share; a fresh run's first flip gives ascending.
 */
#include "model/game_run.h"

bool FlipGridSortDirection(TGameRun& run)
{
    run.GridSortAscending = run.GridSortAscending ? 0 : 1;
    return run.GridSortAscending != 0;
}
