#pragma once
// Booking advertising: a campaign for a platform the player has on the
// market, and the pre-release campaigns of a platform design. Each command
// checks first and, when it refuses, returns the player's message and
// changes nothing. Neither checks the cash: the pre-release screen checks
// it when it shows the price, and a booking goes through even when the cash
// goes below zero.

#include <cstdint>

#include "engine/rules/advertising_prices.h"
#include "model/command_result.h"

struct TWorld;

// Books medium m (0..6) over the ticked regions for the platform: its weeks
// left, medium m + 1 and the region set are written into the platform, the
// price is paid and added to the year's development cost. Refused silently
// for a game (row other than 0); refused for a platform that is not the
// player's, a campaign still running, a medium outside the list and no
// region ticked.
TCommandResult BookPlatformCampaign(TWorld& world, int32_t platform, int32_t row, int32_t medium,
                                    const TAdRegionTicks& ticks);

// Refused with "Not enough Cash" when the cash does not cover the price of
// the medium (1..7) over the area (0..2).
TCommandResult PreReleaseCampaignAffordable(const TWorld& world, int32_t medium, int32_t area);

// Books the medium (1..7) over the area (0..2) for the platform design in
// the Projects slot: its weeks, the price paid, added to the year's
// development cost and to the task's cost. Refused silently for a product
// kind other than a platform; refused for a slot that holds no platform
// design, a medium or area outside the lists and a medium still running.
// The price shown was checked against the cash when it was shown; the
// booking pays it as it is.
TCommandResult BookPreReleaseCampaign(TWorld& world, int32_t project, int32_t productKind,
                                      int32_t medium, int32_t area);
