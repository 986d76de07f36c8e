#pragma once
// The assembly lines screen's changes: a platform put on a line or taken
// off it, the line output level bought up, and the line workers counted.

#include <cstdint>

#include "model/command_result.h"

struct TWorld;

inline constexpr int32_t MaxFactoryLineLevel = 5;

// The price of the next line output level: (level + 1) x 1,000,000 dollars.
int32_t FactoryLineUpgradeCost(int32_t level);

// Puts the platform of the product entry on the line, replacing whatever it
// made; the same platform may run on several lines. Refused for a line the
// factory does not have (outside 1 .. 3 x factory level) and for an entry
// that is not one of the player's platforms.
TCommandResult AssignAssemblyLine(TWorld& world, int32_t line, int32_t productEntry);

// Takes the product off the line (an idle line stays idle). Refused for a
// line number outside the screen's lines 1..9.
TCommandResult StopAssemblyLine(TWorld& world, int32_t line);

// Raises the line output level by one and pays FactoryLineUpgradeCost.
// Refused at the top level, and with the shortfall when the cash does not
// cover the price ("Not enough money").
TCommandResult UpgradeFactoryLines(TWorld& world);

// Stores the workers the assigned lines need in AssemblyValue; returns it.
int32_t RecountLineWorkers(TWorld& world);
