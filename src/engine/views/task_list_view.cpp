#include "engine/views/task_list_view.h"

#include "model/code_sets.h"
#include "model/rules/project_rules.h"
#include "model/world.h"

namespace {

bool Running(const TProject& project)
{
    return !project.Name.Empty() && project.Finished == 0;
}

bool IsHardwareResearch(uint8_t subKind)
{
    return subKind >= psChipSize && subKind <= psFloatChip;
}

bool IsCoreLibrary(uint8_t subKind)
{
    return subKind >= psTextLibrary && subKind <= ps3DLibrary;
}

std::string PageCaption(int32_t page)
{
    return "Page " + std::to_string(page + 1);
}

TKeyedItem Line(const std::string& time, const TProject& project, int32_t slot)
{
    return {"(" + time + ") " + project.Name.Str(), slot};
}

// Counts the tasks of one group met so far and gives the tile of the
// showing page the latest one takes, if any.
template <size_t TileCount> class GroupTiles {
public:
    GroupTiles(std::array<TTaskTileView, TileCount>& tiles, int32_t page)
        : tiles_(tiles), first_(static_cast<int64_t>(TileCount) * page)
    {
    }
    TTaskTileView* NextTile()
    {
        const int64_t onPage = ++met_ - first_;
        if (onPage < 1 || onPage > static_cast<int64_t>(TileCount))
            return nullptr;
        return &tiles_[static_cast<size_t>(onPage - 1)];
    }

private:
    std::array<TTaskTileView, TileCount>& tiles_;
    int64_t first_;
    int64_t met_ = 0;
};

void Fill(TTaskTileView& tile, const std::string& weeks, const TProject& project, int32_t slot)
{
    tile.Time = "(" + weeks + " Weeks)";
    tile.Name = project.Name.Str();
    tile.Tag = slot;
    tile.OptionsVisible = true;
}

} // namespace

bool IsSoftwareTask(uint8_t kind, uint8_t subKind)
{
    return kind == pkGame || kind == pkApplication || IsCoreLibrary(subKind);
}

bool IsHardwareTask(uint8_t kind, uint8_t subKind)
{
    return kind == pkPlatform || IsHardwareResearch(subKind) ||
           (kind == pkPeripherals && subKind != psConstruction) || subKind == psLowerCost;
}

bool IsConstructionTask(uint8_t subKind)
{
    return subKind == psConstruction;
}

TTaskTilesView TaskTilesView(const TWorld& world, TTaskPages pages)
{
    TTaskTilesView view;
    view.Label16 = PageCaption(pages.software);
    view.Label18 = PageCaption(pages.hardware);
    view.Label118 = PageCaption(pages.construction);
    GroupTiles software(view.Software, pages.software);
    GroupTiles hardware(view.Hardware, pages.hardware);
    GroupTiles construction(view.Construction, pages.construction);
    for (int32_t slot = 1; slot <= MaxProjects; ++slot) {
        const TProject& project = world.Projects[slot];
        if (!Running(project))
            continue;
        const std::string weeksLeft = std::to_string(ProjectWeeksLeft(world, slot));
        std::string remaining;
        RemainingWorkText(world, slot, 0, 0, remaining);
        if (IsSoftwareTask(project.Kind, project.SubKind))
            if (TTaskTileView* tile = software.NextTile()) {
                Fill(*tile, weeksLeft, project, slot);
                view.ListBox1.push_back(Line(weeksLeft, project, slot));
            }
        if (IsHardwareTask(project.Kind, project.SubKind))
            if (TTaskTileView* tile = hardware.NextTile()) {
                Fill(*tile, std::to_string(ProjectWeeksByKind(world, slot)), project, slot);
                view.ListBox1.push_back(Line(weeksLeft, project, slot));
            }
        if (IsConstructionTask(project.SubKind))
            if (TTaskTileView* tile = construction.NextTile())
                Fill(*tile, remaining, project, slot);
        view.ListBox1.push_back(Line(remaining, project, slot));
    }
    return view;
}
