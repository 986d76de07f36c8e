/*
 * Builds the task tiles and the line list from a single RunningTasks result, so both describe the
 * same tasks and pages. Each task is offered to all three groups, and Fill drops it wherever its
 * tile number is below 1. Tiles that receive no task keep their default empty state.
 */
#include "engine/views/task_list_view.h"

#include "model/rules/project_rules.h"
#include "model/rules/team_rules.h"
#include "model/world.h"

namespace {

std::string PageCaption(int32_t page)
{
    return "Page " + std::to_string(page + 1);
}

// Fills the tile of a group, numbered from 1; 0 leaves the tiles alone.
template <size_t TileCount>
void Fill(std::array<TTaskTileView, TileCount>& tiles, int32_t tile, const std::string& time,
          const TProject& project, int32_t slot)
{
    if (tile < 1)
        return;
    // Tile 1 lands in element 0. The caller must keep tile within TileCount, since a larger number
    // would index past the array.
    TTaskTileView& shown = tiles[static_cast<size_t>(tile - 1)];
    shown.Time = "(" + time + ")";
    shown.Name = project.Name.Str();
    shown.Tag = slot;
    shown.OptionsVisible = true;
}

} // namespace

TTaskTilesView TaskTilesView(const TWorld& world, TTaskPages pages)
{
    TTaskTilesView view;
    view.Label16 = PageCaption(pages.software);
    view.Label18 = PageCaption(pages.hardware);
    view.Label118 = PageCaption(pages.construction);
    const std::vector<TRunningTask> tasks = RunningTasks(world, pages);
    for (const TRunningTask& task : tasks) {
        const int32_t slot = task.Slot;
        const TProject& project = world.Projects[slot];
        // A held task's weeks would be figured from the sums its team kept.
        const bool held = TaskWaitsForMembers(world, project);
        Fill(view.Software, task.SoftwareTile,
             held ? OnHoldText : WeeksText(ProjectWeeksLeft(world, slot)), project, slot);
        Fill(view.Hardware, task.HardwareTile,
             held ? OnHoldText : WeeksText(ProjectWeeksByKind(world, slot)), project, slot);
        // This group does not look at held: the tile shows whatever RemainingWorkText wrote,
        // followed by the unit.
        std::string remaining;
        RemainingWorkText(world, slot, 0, 0, remaining);
        Fill(view.Construction, task.ConstructionTile, remaining + " Weeks", project, slot);
    }
    view.ListBox1 = RunningTaskLines(world, tasks);
    return view;
}
