#pragma once
// What the two advertising screens show: the campaign of a platform on the
// market (a medium, the regions, a price from the game level and the year)
// and the pre-release campaigns of a platform design (seven media, each
// ready or in progress, priced by medium and area). Nothing in the world
// changes here; booking is in advertising_commands.h,
// the prices in advertising_prices.h.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/rules/advertising_prices.h"

struct TWorld;

// --- A platform on the market ---------------------------------------------

// The medium list, index m = 0..6 ("Posters" .. "TV").
extern const std::array<std::string_view, PlatformAdMediumCount> PlatformAdMediumNames;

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

// The area list: "National", "continent", "World wide".
extern const std::array<std::string_view, PreReleaseAreaCount> PreReleaseAreaNames;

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
