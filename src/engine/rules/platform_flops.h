#pragma once
// The CPU and GPU power of a platform as the game wizard rates it: a fixed
// table for the well-known platforms, a rule of the release year for the
// others.

#include <cstdint>

struct TWorld;

struct TPlatformFlops {
    int32_t Gpu = 0;
    int32_t Cpu = 0;
};

// The flops of platform 1..500 in the current year. The table row with the
// platform's name (any case) and both numbers wins; "DOS" grows by the
// years since its release. Other platforms follow their release year.
TPlatformFlops PlatformFlops(const TWorld& world, int32_t platform);

// The rule for a platform the table does not know, by release year.
TPlatformFlops PlatformFlopsByYear(int32_t releaseYear);
