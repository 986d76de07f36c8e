/*
 * Improves or finishes a product task, with ProjectFinishStage deciding what is allowed: improving
 * needs Complete, finishing takes Complete or Releasable. A new platform design that is finished
 * gets one platform index, which then links its platform record, the company's knowledge and the
 * product entry. The check functions change nothing and the commands run them again, so a caller
 * may ask first and act later.
 */
#include "engine/commands/project_finished_commands.h"

#include <algorithm>

#include "engine/rules/project_finish_stage.h"
#include "model/code_sets.h"
#include "model/rules/warehouse_rules.h"
#include "model/world.h"

namespace {

bool ValidTask(const TWorld& world, int32_t slot)
{
    return slot >= 1 && slot <= MaxProjects && !world.Projects[slot].Name.Empty();
}

bool IsNewPlatformDesign(const TProject& project)
{
    return project.Kind == pkPlatform && project.SubKind == psNew;
}

TCommandResult NoTask()
{
    return TCommandResult::Refused("No task", "There is no task in this slot.");
}

} // namespace

int32_t FirstFreePlatformRecord(const TWorld& world)
{
    // Records count from 1, which leaves 0 free to mean that none was found.
    for (int32_t platform = 1; platform <= MaxPlatforms; ++platform)
        if (world.Platforms[platform].Name.Empty())
            return platform;
    return 0;
}

int32_t AddPlatformFromProject(TWorld& world, int32_t slot)
{
    if (!ValidTask(world, slot) || world.Projects[slot].Kind != pkPlatform)
        return 0;
    const int32_t platform = FirstFreePlatformRecord(world);
    if (platform == 0)
        return 0;
    // A reference, so the index is written into the task's design before the copy; set afterwards,
    // it would be missing from the platform record.
    TPlatform& design = world.Projects[slot].Platform;
    design.SelfIndex = static_cast<uint8_t>(platform & 0xFF);
    world.Platforms[platform] = design;
    return platform;
}

TCommandResult ImproveProjectAllowed(const TWorld& world, int32_t slot)
{
    if (!ValidTask(world, slot))
        return NoTask();
    if (ProjectFinishStage(world.Projects[slot]) != TFinishStage::Complete)
        return TCommandResult::Refused("Not finished",
                                       "Only a finished new product can be improved.");
    return TCommandResult::Done();
}

TCommandResult ImproveProject(TWorld& world, int32_t slot, bool lowerCost)
{
    const TCommandResult allowed = ImproveProjectAllowed(world, slot);
    if (!allowed.Ok)
        return allowed;
    TProject& project = world.Projects[slot];
    project.Improving = 1;
    project.ImproveWeeksLeft = ImproveWeeks;
    project.ImproveAnswer = lowerCost ? 1 : 0;
    // A tech level of 40 and a cost reduction of 5 become 45 and 0. The sum is made in 64 bits and
    // clamped so that it cannot wrap, and the reduction is cleared below because it would
    // otherwise count twice.
    const int64_t level = int64_t{project.Platform.TechLevel} + project.CostReduction;
    project.Platform.TechLevel =
        static_cast<int32_t>(std::clamp<int64_t>(level, INT32_MIN, INT32_MAX));
    project.CostReduction = 0;
    return TCommandResult::Done();
}

std::string ImproveStartedText(const TWorld& world, int32_t slot)
{
    // A slot without a task gives a text with an empty name instead of a read outside the table.
    const std::string name = ValidTask(world, slot) ? world.Projects[slot].Name.Str() : "";
    return "Improving " + name + " for " + std::to_string(ImproveWeeks) + " weeks";
}

TCommandResult FinishProjectAllowed(const TWorld& world, int32_t slot)
{
    if (!ValidTask(world, slot))
        return NoTask();
    const TProject& project = world.Projects[slot];
    const TFinishStage stage = ProjectFinishStage(project);
    if (stage != TFinishStage::Complete && stage != TFinishStage::Releasable)
        return TCommandResult::Refused("Not finished",
                                       "The product is not far enough to be released.");
    // Other tasks take no platform record or product entry here, so the stage alone decides for
    // them.
    if (!IsNewPlatformDesign(project))
        return TCommandResult::Done();
    // FinishProject relies on this test and the next one: it does not check for room again before
    // it writes.
    if (FirstFreePlatformRecord(world) == 0)
        return TCommandResult::Refused("Platform list full",
                                       "There is no room for another platform on the market.");
    if (!HasFreeProductEntry(world))
        return TCommandResult::Refused("Product list full",
                                       "The company cannot list any more products");
    return TCommandResult::Done();
}

TCommandResult FinishProject(TWorld& world, int32_t slot, int32_t& newPlatform)
{
    // Cleared first, so that a refusal and a task of another kind both report 0.
    newPlatform = 0;
    const TCommandResult allowed = FinishProjectAllowed(world, slot);
    if (!allowed.Ok || !IsNewPlatformDesign(world.Projects[slot]))
        return allowed;
    // Cannot be 0 here, as the check has just found a free record and nothing has changed since;
    // Knowledge is indexed with it below.
    const int32_t platform = AddPlatformFromProject(world, slot);
    const int32_t level = world.GameState.GameLevel;
    TPlatformKnowledge& knowledge = world.GameState.Knowledge[platform];
    // Level 1 starts at 110, 100 and 90, level 3 at 90, 80 and 70.
    knowledge.TextMode = 120 - 10 * level;
    knowledge.Pixel2D = 110 - 10 * level;
    knowledge.Vector3D = 100 - 10 * level;
    AddProductionEntry(world, slot, platform, 0, ptPlatform, 0, true);
    newPlatform = platform;
    return TCommandResult::Done();
}
