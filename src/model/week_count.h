#pragma once
// Dates of the game clock (TGameRun in game_run.h) as week counts.

#include <cstdint>

// A date as a week count, so dates compare and subtract as integers.
constexpr int32_t WeekCount(int32_t year, int32_t week)
{
    return year * 52 + week;
}
