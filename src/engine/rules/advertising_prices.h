#pragma once
// What advertising costs and how long it runs: a campaign for a platform on
// the market (a medium, the regions, a price from the game level and the
// year) and the pre-release campaigns of a platform design (priced by medium
// and area). The booking commands charge these; the advertising screens show
// them.

#include <array>
#include <cstdint>
#include <string_view>

// --- A platform on the market ---------------------------------------------

constexpr int32_t PlatformAdMediumCount = 7;
constexpr int32_t AdRegionCount = 9;
// "E. Europe" and "Russia" are offered from this year on.
constexpr int32_t LateRegionsYear = 1990;
constexpr int32_t EarlyRegionCount = 7;

struct TAdRegion {
    std::string_view Caption;
    int32_t Price;
};
// Regions 1..9 at index r - 1, with their price in dollars.
extern const std::array<TAdRegion, AdRegionCount> AdRegions;

// The ticked region boxes, box r at index r - 1.
using TAdRegionTicks = std::array<bool, AdRegionCount>;

// The regions a campaign can cover in the year: 7 before 1990, else 9.
int32_t OfferedRegionCount(int32_t year);
// The ticks "Select all" gives: every offered region.
TAdRegionTicks AllOfferedRegions(int32_t year);
// The sum of the prices of the ticked regions offered in the year. A region
// not yet offered is hidden on the screen and so never paid for, even when
// its box is still ticked from a later year's game.
int32_t AdRegionBase(const TAdRegionTicks& ticks, int32_t year);
// Regions in the campaign as a set: bit r - 1 for region r.
int32_t AdRegionSet(const TAdRegionTicks& ticks, int32_t year);

// Campaign weeks of medium m: (m + 1) div 2 + 4.
int32_t PlatformCampaignWeeks(int32_t medium);
// 0 for a base of 0 or less; otherwise P1 = 2 (m + 1) GL base,
// P2 = P1 + (year - 1960) P1 div 100, price = P2 - 1500 (m + 1)^2.
int32_t PlatformCampaignPrice(int32_t medium, int32_t base, int32_t gameLevel, int32_t year);

// --- A platform design before release -------------------------------------

constexpr int32_t PreReleaseAreaCount = 3;
constexpr int32_t AdvertisingPriceUnit = 10000;
constexpr int32_t PreReleaseWeeksPerArea = 20;

// medium x 10,000 x (area + 1) dollars.
int32_t PreReleaseCampaignPrice(int32_t medium, int32_t area);
// (area + 1) x 20 weeks.
int32_t PreReleaseCampaignWeeks(int32_t area);
