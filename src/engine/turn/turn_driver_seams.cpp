#include "engine/turn/turn_driver_seams.h"

// The world generator's routines are called where they exist in the tree;
// without them these steps do nothing, so the turn still runs.
#if __has_include("engine/world_generator.h") && __has_include(                                    \
                                                     "engine/rival_releases.h") &&                 \
                                                     __has_include("engine/asking_wages.h")
#include "engine/asking_wages.h"
#include "engine/game_database.h"
#include "engine/rival_releases.h"
#include "engine/turn/market_globals.h"
#include "engine/world_generator.h"
#include "model/game_globals.h"

void TurnInitGameData(TWorld& world, int32_t startYear)
{
    NewGameStartYear = startYear;
    InitGameData(world, GameDatabase(), startYear);
}

int32_t TurnNewGameStartYear()
{
    return NewGameStartYear;
}

void TurnAILookingForEmployees(TWorld& world)
{
    AILookingForEmployees(world);
}

void TurnFindNewReleases(TWorld& world)
{
    FindNewReleases(world, DesktopCheckBoxes.Chk_inbox_SW);
}

void TurnReleaseCpus(TWorld& world)
{
    ReleaseCpus(world);
}
#else
void TurnInitGameData(TWorld& /*world*/, int32_t /*startYear*/) {}
int32_t TurnNewGameStartYear()
{
    return 1980;
}
void TurnAILookingForEmployees(TWorld& /*world*/) {}
void TurnFindNewReleases(TWorld& /*world*/) {}
void TurnReleaseCpus(TWorld& /*world*/) {}
#endif
