/*
 * Prices a release from a set of ticked regions. The set is first cut to what the year offers,
 * then the regions left in it add up cost and publisher share, and self-publishing is applied last
 * to the finished sums. A slot outside the project table gives a zero result that is not ready.
 */
#include "engine/rules/distribution_costs.h"

#include <string_view>

#include "model/game_constants.h"
#include "model/rules/calendar_rules.h"
#include "model/world.h"

namespace {

constexpr int32_t RegionCostColumn = 1; // "Cost of release in 1000"

// One character that is not a digit, a blank or sign included, makes the whole text count as 0.
int32_t RegionTableWholeNumber(std::string_view text)
{
    int32_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

int32_t RegionReleaseCost(int32_t region)
{
    if (region < 1 || region > RegionCount)
        return 0;
    return RegionTableWholeNumber(RegionTable[static_cast<size_t>(region)][RegionCostColumn]) *
           1000;
}

uint16_t OfferedRegions(int32_t year)
{
    return year >= EasternReleaseYear ? AllNineRegions : static_cast<uint16_t>(0x7F);
}

TDistributionCost DistributionCostOf(const TWorld& world, int32_t slot, uint16_t ticked)
{
    TDistributionCost result;
    if (!TProjectTable::InRange(slot))
        return result;
    const TGameEntry& game = world.Projects[slot].Game;
    const TGameState& state = world.GameState;
    result.Regions = ticked & OfferedRegions(world.Run.CurrentYear);
    result.Share = game.PublisherShare;
    int64_t cost = 0;
    for (int32_t region = 1; region <= RegionCount; ++region) {
        if (!HasFlagBit(result.Regions, region))
            continue;
        result.Share += state.GameLevel;
        cost += int64_t{RegionReleaseCost(region)} * state.GameLevel;
    }
    if (game.PublishedByPlayer != 0) {
        result.Share = 0;
        // The + 1 keeps the divisor at 1 for level 0; level 1 halves the cost.
        cost /= state.PublisherBuilding + 1;
    }
    result.Cost = static_cast<int32_t>(cost);
    result.Ready = result.Cost > 0;
    return result;
}
