#pragma once
// What the two advertising screens show: the campaign of a platform on the
// market (a medium, the regions, a price from the game level and the year)
// and the pre-release campaigns of a platform design (seven media, each
// ready or in progress, priced by medium and area). Nothing in the world
// changes here; booking is in advertising_commands.h.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct TWorld;

// --- A platform on the market ---------------------------------------------

constexpr int32_t PlatformAdMediumCount = 7;
constexpr int32_t AdRegionCount = 9;
// "E. Europe" and "Russia" are offered from this year on.
constexpr int32_t LateRegionsYear = 1990;
constexpr int32_t EarlyRegionCount = 7;

// The medium list, index m = 0..6 ("Posters" .. "TV").
extern const std::array<std::string_view, PlatformAdMediumCount> PlatformAdMediumNames;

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

struct TPlatformAdvertisingView {
    std::string Label8;       // the platform's name; empty for a game
    bool dxCheckbox8 = false; // "E. Europe" and "Russia" shown
    bool dxCheckbox9 = false;
    int32_t Price = 0;
    std::string LBL_cost;    // the price as a plain number
    bool BMPButton2 = false; // "Start"
};

// The screen for the platform (row 0) or a game (any other row: no name and
// nothing to book), medium m and the ticked boxes at the current year.
TPlatformAdvertisingView PlatformAdvertisingView(const TWorld& world, int32_t platform, int32_t row,
                                                 int32_t medium, const TAdRegionTicks& ticks);

// --- A platform design before release -------------------------------------

constexpr int32_t PreReleaseAreaCount = 3;
constexpr int32_t AdvertisingPriceUnit = 10000;
constexpr int32_t PreReleaseWeeksPerArea = 20;

// The area list: "National", "continent", "World wide".
extern const std::array<std::string_view, PreReleaseAreaCount> PreReleaseAreaNames;

// medium x 10,000 x (area + 1) dollars.
int32_t PreReleaseCampaignPrice(int32_t medium, int32_t area);
// (area + 1) x 20 weeks.
int32_t PreReleaseCampaignWeeks(int32_t area);

// "(In progress)" for weeks above 0, "(Ready)" for 0; a negative count
// leaves the text as it was.
void CampaignStateText(int32_t weeks, std::string& text);

struct TPreReleaseMedium {
    std::string Caption;  // the link
    bool Enabled = false; // ready to be booked
    std::string State;    // "(Ready)" / "(In progress)"
};

struct TPreReleaseAdvertisingView {
    std::string Label8; // the task's name
    std::array<TPreReleaseMedium, PlatformAdMediumCount> Media;
};

// The media of the task in the Projects slot; a free or foreign slot shows
// every medium as ready but none can be booked.
TPreReleaseAdvertisingView PreReleaseAdvertisingView(const TWorld& world, int32_t project);
