#pragma once
// The staff screens' changes: letting an employee go.

#include <cstdint>

#include "engine/commands/command_result.h"

struct TWorld;

// Lets the person go: out of every team, no longer working for the player,
// and the teams' figures recomputed. Refused for someone who does not work
// for the player (nobody selected), for the player's own record and for a
// team leader, who must be replaced first.
TCommandResult FireEmployee(TWorld& world, int32_t employee);
