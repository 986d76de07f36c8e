#pragma once
// The steps of the turn that the world generator's code provides (hiring by
// the computer-run companies, rival game releases, chip releases). Each is
// reached through one function here, so the driver names them in one place.

#include <cstdint>

struct TWorld;

// The world generator itself (new game and load), for the chosen start year.
void TurnInitGameData(TWorld& world, int32_t startYear);
// The start year the start screen chose for the generator.
int32_t TurnNewGameStartYear();
void TurnAILookingForEmployees(TWorld& world);
void TurnFindNewReleases(TWorld& world);
void TurnReleaseCpus(TWorld& world);
