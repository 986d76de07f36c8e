/*
 * Estimates a platform design by adding up chip speeds and prices, then adjusting both sums for
 * memory and the cost for levels and bundles. The score sets the speed sum against the world's top
 * speeds, and a separate rule turns a score into the hardware knowledge a leader needs.
 */
#include "engine/rules/platform_design.h"

#include <algorithm>
#include <cmath>

#include "model/world.h"

namespace {

const TChip* DesignChipIfAny(const TWorld& world, int32_t chip)
{
    if (chip < 1 || chip > MaxChips)
        return nullptr;
    return &world.Chips[chip];
}

} // namespace

TPlatformCostAndScore PlatformCostAndScore(const TWorld& world, const TNewPlatformDesign& design)
{
    const TGameState& state = world.GameState;
    // Half the top CPU speed counts even for a design without chips.
    int64_t speed = state.TopCpuSpeed / 2;
    int64_t cost = 0;
    for (int32_t chip : {design.MainCpu, design.Gpu, design.Spu})
        if (const TChip* record = DesignChipIfAny(world, chip)) {
            speed += record->SpeedIndex;
            cost += record->Price;
        }
    // The second CPU adds half its speed but its full price.
    if (const TChip* second = DesignChipIfAny(world, design.SecondCpu)) {
        speed += second->SpeedIndex / 2;
        cost += second->Price;
    }
    if (design.RamGrade >= 0) {
        // Dividing first drops the part below 100: a cost of 250 with grade 1 rises by 20 x 2 =
        // 40. The speed loss shrinks with the grade, from a third at grade 0 to a fifth at grade
        // 2.
        cost += (design.RamGrade + 1) * 10 * (cost / 100);
        speed -= speed / (design.RamGrade + 3);
    }
    // The factory discount covers chips and memory only, because the flat amounts are added after
    // it.
    cost -= (cost / 100) * (5 * state.FactoryLevel + 10);
    cost += 50 * state.GameLevel + 100;
    if (design.BundleController)
        cost += 15;
    if (design.BundleGame)
        cost += 15;
    if (state.PackagingCenterLevel > 0)
        cost -= 15 * int64_t{state.PackagingCenterLevel};

    TPlatformCostAndScore estimate;
    estimate.UnitCost = static_cast<int32_t>(std::clamp<int64_t>(cost, INT32_MIN, INT32_MAX));
    const double top = double(state.TopCpuSpeed) + state.TopGpuSpeed + state.TopSoundSpeed;
    // A design with no speed, or a world without top speeds, scores nothing
    // rather than dividing by zero.
    if (speed > 0 && top > 0) {
        // This is 1000 x speed / top: speed 600 against top speeds of 1500 scores 400.
        const double score = 1000.0 / (top / double(speed));
        estimate.Score = static_cast<int32_t>(std::clamp(std::nearbyint(score), 0.0, 1.0e9));
    }
    return estimate;
}

bool LeaderFitsPlatform(int32_t score, int32_t hardware)
{
    if (score < 900)
        return true;
    // The highest limits are tested first, so a score of 1075 needs 70, and 900 to 999 keeps this
    // 50.
    int32_t needed = 50;
    if (score >= 1200)
        needed = 90;
    else if (score >= 1100)
        needed = 80;
    else if (score >= 1050)
        needed = 70;
    else if (score >= 1000)
        needed = 60;
    return hardware >= needed;
}
