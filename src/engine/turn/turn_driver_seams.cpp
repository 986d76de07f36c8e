/*
 * Hands each call on to the generator, hiring or release routine, adding what the caller leaves
 * out: the game database, or the inbox check box for new releases.
 */
#include "engine/turn/turn_driver_seams.h"

#include "engine/asking_wages.h"
#include "engine/game_database.h"
#include "engine/rival_releases.h"
#include "engine/turn/market_globals.h"
#include "engine/world_generator.h"

void TurnInitGameData(TWorld& world, int32_t startYear)
{
    // Kept so that TurnNewGameStartYear can return it later.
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
