/*
 * Sorts the unfinished projects into software, hardware and construction groups and gives each a
 * tile on the page its group shows. RunningTasks walks the project slots and builds the tasks.
 * RunningTaskLines then looks the same slots up again to write the list lines, so both need the
 * same state of the projects.
 */
#include "engine/rules/running_tasks.h"

#include <string>

#include "model/code_sets.h"
#include "model/rules/project_rules.h"
#include "model/rules/team_rules.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

bool IsHardwareResearch(uint8_t subKind)
{
    // Relies on the subkinds from psChipSize to psFloatChip being numbered in one run of hardware
    // research.
    return subKind >= psChipSize && subKind <= psFloatChip;
}

bool IsCoreLibrary(uint8_t subKind)
{
    return subKind >= psTextLibrary && subKind <= ps3DLibrary;
}

// Counts the tasks of one group met so far and gives the tile of the
// showing page the latest one takes, from 1, or 0.
class TGroupPaging {
public:
    TGroupPaging(int32_t tilesPerPage, int32_t page)
        : tilesPerPage_(tilesPerPage), first_(int64_t{tilesPerPage} * page)
    {
    }
    // Counts each task it is asked about, on the page or not, so call it once per task of the
    // group. With 10 tiles and page 1 the 11th task gives 11 - 10 = 1, while the 10th and the 21st
    // give 0.
    int32_t NextTile()
    {
        const int64_t onPage = ++met_ - first_;
        return onPage < 1 || onPage > tilesPerPage_ ? 0 : static_cast<int32_t>(onPage);
    }

private:
    int32_t tilesPerPage_;
    int64_t first_;
    int64_t met_ = 0;
};

TKeyedItem TaskLine(const std::string& time, const TProject& project, int32_t slot)
{
    return {"(" + time + ") " + project.Name.Str(), slot};
}

} // namespace

bool IsSoftwareTask(uint8_t kind, uint8_t subKind)
{
    return kind == pkGame || kind == pkApplication || IsCoreLibrary(subKind);
}

bool IsHardwareTask(uint8_t kind, uint8_t subKind)
{
    // A platform under construction stays in this group too; a peripheral under construction does
    // not.
    return kind == pkPlatform || IsHardwareResearch(subKind) ||
           (kind == pkPeripherals && subKind != psConstruction) || subKind == psLowerCost;
}

bool IsConstructionTask(uint8_t subKind)
{
    return subKind == psConstruction;
}

std::string OnHoldCaption(const TWorld& world, int32_t team)
{
    const std::string name = team >= 1 && team <= TeamCount
                                 ? TrimChar(world.GameState.Teams[team].Name.Str(), ' ')
                                 : std::string();
    return std::string(OnHoldText) + ": " + name + " has nobody";
}

std::vector<TRunningTask> RunningTasks(const TWorld& world, TTaskPages pages)
{
    TGroupPaging software(SoftwareTilesPerPage, pages.software);
    TGroupPaging hardware(HardwareTilesPerPage, pages.hardware);
    TGroupPaging construction(ConstructionTilesPerPage, pages.construction);
    std::vector<TRunningTask> tasks;
    for (int32_t slot = 1; slot <= MaxProjects; ++slot) {
        const TProject& project = world.Projects[slot];
        if (project.Name.Empty() || project.Finished != 0)
            continue;
        TRunningTask task{slot};
        if (IsSoftwareTask(project.Kind, project.SubKind))
            task.SoftwareTile = software.NextTile();
        if (IsHardwareTask(project.Kind, project.SubKind))
            task.HardwareTile = hardware.NextTile();
        if (IsConstructionTask(project.SubKind))
            task.ConstructionTile = construction.NextTile();
        // Kept even without a tile, because the task list also names tasks of other pages.
        tasks.push_back(task);
    }
    return tasks;
}

std::vector<TKeyedItem> RunningTaskLines(const TWorld& world,
                                         const std::vector<TRunningTask>& tasks)
{
    std::vector<TKeyedItem> lines;
    for (const TRunningTask& task : tasks) {
        const TProject& project = world.Projects[task.Slot];
        const std::string weeksLeft = TaskWaitsForMembers(world, project)
                                          ? OnHoldText
                                          : WeeksCountText(ProjectWeeksLeft(world, task.Slot));
        if (task.SoftwareTile > 0)
            lines.push_back(TaskLine(weeksLeft, project, task.Slot));
        if (task.HardwareTile > 0)
            lines.push_back(TaskLine(weeksLeft, project, task.Slot));
        std::string remaining;
        RemainingWorkText(world, task.Slot, 0, 0, remaining);
        // Added for each task, so one with a software or hardware tile has several lines under the
        // same slot key.
        lines.push_back(TaskLine(remaining, project, task.Slot));
    }
    return lines;
}
