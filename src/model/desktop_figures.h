#pragma once
// Figures the weekly turn and the turn bar record for the desktop at the
// moment they compute them. The desktop view formats them at any later
// refresh, so the desktop shows what the turn saw even where the tables
// have moved on since. Kept with the world for the run, never saved: a
// fresh world records none (all zero).

#include <array>
#include <cstdint>

#include "model/world_tables.h"

struct TDesktopFigures {
    // The cash change of the week, the running month and the year, as the
    // last application of the cash-flow rule saw them.
    int64_t YearCashChange;
    int32_t WeekCashChange;
    int32_t MonthCashChange;
    uint8_t CashChangeRecorded;
    // Gains are shown white instead of green (the catch-up's trigger).
    uint8_t CashGainsWhite;
    // The replacement demand when the last turn worked out its trend.
    uint8_t ReplacementDemandRecorded;
    int32_t ReplacementDemand;
    // The week the last turn played (0 before the first turn).
    int32_t TurnWeek;
    // Per region 1..RegionCount: its demand level in the last even week
    // that wrote its status (0: never written).
    std::array<uint8_t, RegionCount> RegionStatusDemand;
    // The platforms listed by market rank 1..5 (0: an empty place).
    std::array<int32_t, 5> ListedPlatforms;
};
