/*
 * Works out what new lines, upgrades and the whole department cost or fetch, as plain functions of
 * a skill, the year or the game state.
 */
#include "engine/rules/publishing_prices.h"

#include "model/game_state.h"

int32_t LinesStaffCanRun(int32_t staffSkill)
{
    if (staffSkill > 70)
        return 4;
    if (staffSkill > 40)
        return 3;
    if (staffSkill > 15)
        return 2;
    return staffSkill > 0 ? 1 : 0;
}

int64_t NewLinePrice(int32_t year)
{
    return (int64_t{year} - 1970) * 5000 + 500000;
}

int64_t OutputUpgradePrice(const TGameState& state)
{
    return (int64_t{state.PublisherLevel} + 1) * 350000;
}

int64_t PressUpgradePrice(const TGameState& state)
{
    return (int64_t{state.PressLevel} + 1) * 400000;
}

int64_t DepartmentSaleValue(const TGameState& state)
{
    // Levels 0 and 1 add nothing to the value, while level 2 adds 1000000.
    const int64_t level = state.PublisherLevel > 1 ? int64_t{state.PublisherLevel} * 500000 : 0;
    return level + int64_t{state.OpenLines} * 500000 + int64_t{state.PublisherBuilding} * 800000;
}
