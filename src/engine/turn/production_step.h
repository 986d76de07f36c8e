#pragma once
// Four small weekly steps that keep the player's production and the
// market's price records moving: the factory's assembly lines, the switch to
// a new storage medium, the advertising campaigns of the player's tasks and
// the weekly chip price record.

#include <cstdint>

struct TWorld;

// One week of factory production: every assembly line with a product adds a
// line's weekly output to the warehouse and pays its upkeep and unit costs,
// until the warehouse is full.
void CheckProductionLines(TWorld& world);

// The media switch: when a storage medium arrives in the given week, the
// press level goes back to 1 (with a dialog outside catch-up mode). The
// first form checks the current week.
void CheckNewMedia(TWorld& world);
void CheckNewMedia(TWorld& world, int32_t year, int32_t week);

// One week of every running advertising campaign of the player's tasks.
void UpdateAdvertisingHype(TWorld& world);

// TChip.PriceHistory[CurrentWeek] := TChip.Price for every chip slot.
void RecordChipPriceHistory(TWorld& world);
