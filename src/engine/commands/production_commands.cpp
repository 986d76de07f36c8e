/*
 * Changes the production side of the game state: the assign, stop and upgrade commands test their
 * input, return a refusal before the first write and otherwise edit GameState directly. Lines and
 * product entries count from 1. The stored worker count in AssemblyValue does not follow a change
 * of the lines by itself, so it is up to date only after RecountLineWorkers has run again.
 */
#include "engine/commands/production_commands.h"

#include <algorithm>
#include <string>

#include "engine/rules/assembly_lines.h"
#include "model/code_sets.h"
#include "model/rules/finance_rules.h"
#include "model/rules/warehouse_rules.h"
#include "model/world.h"

namespace {

constexpr const char* LinesCaption = "Assembly Lines";
constexpr int32_t LinesPerFactoryLevel = 3;
constexpr int32_t LevelStepPrice = 1000000;

int32_t FactoryLines(const TWorld& world)
{
    // Level 2 gives 6 lines; level 4 would give 12 and is cut to the 9 strips of the screen.
    return std::min<int32_t>(LinesPerFactoryLevel * world.GameState.FactoryLevel,
                             AssemblyLineStrips);
}

} // namespace

int32_t FactoryLineUpgradeCost(int32_t level)
{
    return (level + 1) * LevelStepPrice;
}

TCommandResult AssignAssemblyLine(TWorld& world, int32_t line, int32_t productEntry)
{
    if (line < 1 || line > FactoryLines(world))
        return TCommandResult::Refused(LinesCaption, "The factory has no such assembly line.");
    TGameState& state = world.GameState;
    // The range test comes first because the later ones index Products. For a platform entry, Year
    // holds the platform's index.
    if (productEntry < 1 || productEntry > MaxProducts ||
        state.Products[productEntry].Kind != ptPlatform ||
        !TPlatformTable::InRange(state.Products[productEntry].Year))
        return TCommandResult::Refused(LinesCaption, "Choose one of your platforms for the line.");
    TAssemblyLine& assembly = state.AssemblyLines[line];
    assembly.Platform = state.Products[productEntry].Year;
    assembly.Row = 0;
    assembly.Kind = ptPlatform;
    return TCommandResult::Done();
}

TCommandResult StopAssemblyLine(TWorld& world, int32_t line)
{
    if (line < 1 || line > AssemblyLineStrips)
        return TCommandResult::Refused(LinesCaption, "The factory has no such assembly line.");
    // Platform 0 marks the line idle; Row and Kind keep their old values.
    world.GameState.AssemblyLines[line].Platform = 0;
    return TCommandResult::Done();
}

TCommandResult UpgradeFactoryLines(TWorld& world)
{
    TGameState& state = world.GameState;
    if (state.FactoryLineLevel >= MaxFactoryLineLevel)
        return TCommandResult::Refused(LinesCaption,
                                       "The factory lines are at the highest output level.");
    // Fixed before the level rises: at level 2 the price is 3,000,000, after the raise it would be
    // 4,000,000.
    const int32_t cost = FactoryLineUpgradeCost(state.FactoryLineLevel);
    int32_t shortfall = 0;
    // Cash of 1,200,000 against 3,000,000 gives a shortfall of -1,800,000, shown as 1800000.
    if (!CanAfford(world, cost, shortfall))
        // CanAfford reports the shortfall as cash - price; the player reads
        // the missing amount.
        return TCommandResult::Refused("Not enough money",
                                       "You do not have enough money. You are missing " +
                                           std::to_string(-int64_t{shortfall}));
    state.FactoryLineLevel = static_cast<uint8_t>(state.FactoryLineLevel + 1);
    state.Cash -= cost;
    return TCommandResult::Done();
}

int32_t RecountLineWorkers(TWorld& world)
{
    world.GameState.AssemblyValue = LineWorkersNeeded(world);
    return world.GameState.AssemblyValue;
}
