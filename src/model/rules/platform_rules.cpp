/*
 * Ranks the platforms on the market, prices the making of one unit and values engines. Ranking
 * first collects the active platforms, then scores them all, and only then compares the scores.
 * Finished platforms and projects share one cost rule, differing in whether units sold lower the
 * cost. The engine's present and upgraded values likewise share one formula, with a step of 0 or 1
 * level.
 */
#include "model/rules/platform_rules.h"

#include <algorithm>
#include <vector>

#include "model/money_format.h"
#include "model/rules/release_rules.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

bool IsActive(const TPlatform& platform)
{
    return platform.OnMarket == 1 && !platform.Name.Empty() && platform.Stopped == 0;
}

int64_t ChipPrice(const TWorld& world, int32_t chip)
{
    if (chip == 0 || !TChipTable::InRange(chip))
        return 0;
    return world.Chips[chip].Price;
}

// The unit-cost rule; a design that has sold nothing skips the reductions
// for the installed base.
int32_t UnitCostOf(const TWorld& world, const TPlatform& platform, bool withInstalledBase)
{
    const TGameState& state = world.GameState;
    // Chips of 350 with Ram 2, factory level 1, game level 1 and no extras or packaging center:
    // 350 + 3 * 30 = 440, less 4 * 15 = 380, plus handling 150 = 530. With 60,000 sold, two marks
    // take off 16 before the factory cut and 20 from handling, giving 494. CostReduction then
    // comes off either.
    int64_t cost = ChipPrice(world, platform.MainCpu) + ChipPrice(world, platform.SecondCpu) +
                   ChipPrice(world, platform.Gpu) + ChipPrice(world, platform.Spu);
    if (platform.Ram != 0) {
        // Dividing first means that only whole hundreds of the cost count, so a cost below 100
        // adds nothing for memory.
        cost += (cost / 100) * ((int64_t{platform.Ram} + 1) * 10);
        if (withInstalledBase)
            for (int32_t mark : {25000, 50000, 100000})
                if (platform.UnitsSold > mark)
                    cost -= 8;
    }
    cost -= (cost / 100) * (int64_t{state.FactoryLevel} * 5 + 10);
    if (platform.Extra2 != 0)
        cost += 15;
    if (platform.Extra1 != 0)
        cost += 15;
    if (state.PackagingCenterLevel > 0)
        cost -= int64_t{state.PackagingCenterLevel} * 15;

    int64_t handling = int64_t{state.GameLevel} * 50 + 100;
    if (withInstalledBase)
        for (int32_t mark : {25000, 50000, 100000, 150000, 250000})
            if (platform.UnitsSold > mark)
                handling -= 10;
    return Clamp32(cost - platform.CostReduction + handling);
}

int32_t EngineCellValue(const TWorld& world, int32_t row, int32_t column, int32_t step)
{
    if (row <= 0 || column <= 0)
        return 0;
    const TEngine& engine = world.GameState.Engines.At(row).At(column);
    // Each level is capped after the step, so an upgrade adds nothing for a level already at its
    // top. Base 100, code level 10 and genre level 3 give 191 now and 198 upgraded.
    const int64_t codeLevel = std::min<int64_t>(engine.PlatformCodeLevel + step, 10);
    const int64_t genreLevel = std::min<int64_t>(engine.GenreLevel + step, 5);
    return Clamp32(int64_t{engine.BaseValue} + 7 * codeLevel + 7 * genreLevel);
}

} // namespace

void RankPlatformsByPower(TWorld& world)
{
    std::vector<int32_t> active;
    for (int32_t i = 1; i <= MaxPlatforms; ++i) {
        TPlatform& platform = world.Platforms[i];
        // The old rank must be saved before it is cleared. A second call in the same turn would
        // replace the earlier rank with the one just computed.
        platform.PrevMarketRank = static_cast<uint8_t>(platform.MarketRank & 0xFF);
        // Inactive platforms keep this 0, which marks them as unranked.
        platform.MarketRank = 0;
        if (IsActive(platform))
            active.push_back(i);
    }

    const std::vector<int32_t> ahead = CountReleasesAheadByPlatform(world, world.Run.CurrentYear);
    std::vector<int64_t> score(active.size());
    for (size_t a = 0; a < active.size(); ++a) {
        const TPlatform& platform = world.Platforms[active[a]];
        const int64_t power = platform.TechLevel;
        int64_t s = 1;
        // Tech 500 gains 2 over a rival at 250 and nothing over one at 450, which is within 100.
        // With 4 releases ahead the score is 1 + 2 + 4 = 7, and a price of 199 halves it to 3.
        for (int32_t j : active) {
            const int64_t other = world.Platforms[j].TechLevel;
            if (other < power - 100)
                s += (power - other) / 100;
        }
        // The release counts are indexed by platform number, not by position in the active list.
        s += ahead[static_cast<size_t>(active[a])];
        // A price below -99 would make the divisor 0 or negative.
        s /= std::max<int64_t>(int64_t{platform.Price} / 100 + 1, 1);
        score[a] = s;
    }

    for (size_t a = 0; a < active.size(); ++a) {
        int32_t rank = 1;
        // On equal scores the lower platform number goes first, so the ranks run from 1 without
        // gaps or repeats.
        for (size_t b = 0; b < active.size(); ++b)
            if (score[b] > score[a] || (score[b] == score[a] && b < a))
                ++rank;
        world.Platforms[active[a]].MarketRank = rank;
    }
}

int32_t PlatformPowerRating(const TWorld& world, int32_t platform)
{
    // The floor of 600 means that a market leader at 550 still rates 15; reaching the top level,
    // even in a tie, rates 30.
    int32_t top = 600;
    for (const TPlatform& other : world.Platforms)
        if (other.OnMarket == 1 && other.Stopped == 0)
            top = std::max(top, other.TechLevel);
    if (!TPlatformTable::InRange(platform))
        return 15;
    return world.Platforms[platform].TechLevel >= top ? 30 : 15;
}

int32_t PlatformUnitCost(const TWorld& world, int32_t platform)
{
    if (!TPlatformTable::InRange(platform))
        return 0;
    return UnitCostOf(world, world.Platforms[platform], true);
}

int32_t ProjectUnitCost(const TWorld& world, int32_t slot)
{
    if (!TProjectTable::InRange(slot))
        return 0;
    return UnitCostOf(world, world.Projects[slot].Platform, false);
}

bool IsPlatformNameFree(const TWorld& world, const std::string& name)
{
    const std::string wanted = UpperCaseText(name);
    // This name is refused in any letter case, even when no platform bears it.
    if (wanted == "NEW PLATFORM")
        return false;
    // Stopped platforms are compared too, so their names stay taken.
    for (const TPlatform& platform : world.Platforms)
        if (UpperCaseText(platform.Name.View()) == wanted)
            return false;
    return true;
}

int32_t EngineValue(const TWorld& world, int32_t row, int32_t column)
{
    return EngineCellValue(world, row, column, 0);
}

int32_t EngineUpgradeValue(const TWorld& world, int32_t row, int32_t column)
{
    return EngineCellValue(world, row, column, 1);
}
