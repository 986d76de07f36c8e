#pragma once
// A platform design's unit cost and design score, and whether a leader's
// hardware knowledge is enough to lead it.

#include <cstdint>

struct TWorld;

// The chosen chips are table indexes, 0 for none; the memory grade is 0..2,
// -1 for none.
struct TNewPlatformDesign {
    int32_t MainCpu = 0;
    int32_t SecondCpu = 0;
    int32_t Gpu = 0;
    int32_t Spu = 0;
    int32_t RamGrade = -1;
    bool BundleController = false;
    bool BundleGame = false;
};

struct TPlatformCostAndScore {
    int32_t UnitCost = 0;
    int32_t Score = 0;
};

// Integer arithmetic throughout; the score is 0 when the speed sum is 0 or
// less or the top speeds add up to nothing.
TPlatformCostAndScore PlatformCostAndScore(const TWorld& world, const TNewPlatformDesign& design);

// True when a leader with this hardware knowledge can lead a design of this
// score: anyone below 900, then at least 50, 60 (1000), 70 (1050), 80 (1100)
// and 90 (1200).
bool LeaderFitsPlatform(int32_t score, int32_t hardware);
