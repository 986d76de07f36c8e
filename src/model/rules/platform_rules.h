#pragma once
// Shared rules about platforms and engines: the weekly ranking of the
// platforms on the market, a platform's power rating and production cost
// per unit, the check of a new platform name, the value of a cell of the
// player's engine grid.

#include <cstdint>
#include <string>

struct TWorld;
struct TPlatform;

// Ranks the active platforms (on the market, named, not stopped) by power,
// released games and price: TPlatform.MarketRank 1 = best, 0 for inactive
// platforms, the previous rank kept in TPlatform.PrevMarketRank.
void RankPlatformsByPower(TWorld& world);
// 30 when the platform is at least as powerful as the strongest on the
// market (and at least 600), otherwise 15.
int32_t PlatformPowerRating(const TWorld& world, int32_t platform);

// Production cost of one unit of a platform, in dollars, lowered by its
// installed base.
int32_t PlatformUnitCost(const TWorld& world, int32_t platform);
// The same for the platform copy of a platform task, which has sold nothing.
int32_t ProjectUnitCost(const TWorld& world, int32_t slot);

// False when the name (compared in capitals) is "New Platform" or the name
// of any platform record, a free record's empty name included.
bool IsPlatformNameFree(const TWorld& world, const std::string& name);

// Value of the engine cell (platform row, genre column) of the player's
// engine grid; 0 for a row or column of 0 or less. Throws std::out_of_range
// beyond the grid.
int32_t EngineValue(const TWorld& world, int32_t row, int32_t column);
// The value the cell would have after one more upgrade step.
int32_t EngineUpgradeValue(const TWorld& world, int32_t row, int32_t column);
