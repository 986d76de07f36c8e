#pragma once
// The world generator's routines that the turn and the new-game sequence
// call (the generator itself, hiring by the computer-run companies, rival
// game and chip releases), each through one function here with the
// arguments the turn passes.

#include <cstdint>

struct TWorld;

// The world generator itself (new game and load), for the chosen start year.
void TurnInitGameData(TWorld& world, int32_t startYear);
// The start year the start screen chose for the generator.
int32_t TurnNewGameStartYear();
void TurnAILookingForEmployees(TWorld& world);
void TurnFindNewReleases(TWorld& world);
void TurnReleaseCpus(TWorld& world);
