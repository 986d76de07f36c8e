#pragma once
// Starting a platform project from the new platform form.

#include <cstdint>
#include <string>

#include "engine/rules/platform_design.h"
#include "model/command_result.h"

struct TWorld;

// Starts the project "New platform" for the design under the leader (an
// Employees index, 0 = none). gamesListRows is the row count of the game
// database's games list, which halves the new platform's market start.
// Refused, in this order, without a main CPU, for a name already in use,
// without a leader, when the design is too complex for the leader, and when
// no task slot is free. Returns the slot in slot.
TCommandResult StartNewPlatformProject(TWorld& world, const TNewPlatformDesign& design,
                                       const std::string& name, int32_t leader,
                                       int32_t gamesListRows, int32_t& slot);
