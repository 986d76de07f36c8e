#pragma once
// The game publisher screen's changes: publishing a finished game in-house.

#include <cstdint>

#include "engine/commands/command_result.h"

struct TWorld;

// The company value of TGameEntry.Company for a game published in-house.
inline constexpr int16_t InHousePublisher = 9999;

// Publishes the game of the task in-house on the production line (1..4):
// the game is the player's own (no share, no output, one more hype point)
// and the line is booked for it. Refused when the task holds no game, when
// the game already has a publisher, without a publishing department, and
// for a line that is not open or already in use.
TCommandResult PublishInHouse(TWorld& world, int32_t slot, int32_t line);

// The first open line that is not in use, or 0.
int32_t FreeInHouseLine(const TWorld& world);
