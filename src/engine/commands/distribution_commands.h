#pragma once
// The distribution screen's change: paying the release of a finished game
// in the regions chosen.

#include <cstdint>

#include "engine/rules/distribution_costs.h"
#include "model/command_result.h"

struct TWorld;

// Releases the task's game in the ticked regions (a region set, bit r - 1
// for region r; regions not offered this year are dropped): the share of
// the sales and the cost are those of DistributionCostOf, the share is kept
// in the game, the cost is paid whatever the cash (booked as this year's
// publishing cost for a game the player publishes, else as development
// cost) and the regions become the game's release regions. Refused when the
// task holds no game, before the game has a publisher, when it was already
// distributed, and when no offered region is ticked.
TCommandResult DistributeGame(TWorld& world, int32_t slot, uint16_t ticked);
