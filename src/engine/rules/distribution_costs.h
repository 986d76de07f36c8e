#pragma once
// What releasing a game in the market regions costs: the regions offered in
// a year, the release cost of each, and the publisher's share of the sales.
// The distribution screen shows it; the release command charges it.

#include <cstdint>

struct TWorld;

// Region sets: bit r - 1 stands for region r (1..9).
inline constexpr uint16_t AllNineRegions = 0x1FF;

// The release cost of a region (1..9) in $ at game level 1; 0 for another
// number.
int32_t RegionReleaseCost(int32_t region);

// Regions 8 and 9 are on sale from this year.
inline constexpr int32_t EasternReleaseYear = 1990;
// The regions a game can be released in this year.
uint16_t OfferedRegions(int32_t year);

struct TDistributionCost {
    uint16_t Regions = 0; // the ticked regions that are offered
    int32_t Share = 0;    // the publisher's share of the sales in %
    int32_t Cost = 0;     // in $
    bool Ready = false;   // a region is chosen: the release can be paid
};
// The share and cost of releasing the task's game in the ticked regions:
// each region adds the game level to the publisher's share and its cost
// times the game level to the cost; a game the player publishes pays no
// share and the cost divided by the publishing department's level + 1.
// Regions not offered this year are dropped from the set first.
TDistributionCost DistributionCostOf(const TWorld& world, int32_t slot, uint16_t ticked);
