#include "engine/views/task_list_view.h"

#include "model/code_sets.h"
#include "model/rules/project_rules.h"
#include "model/world.h"

namespace {

constexpr int32_t TilesPerPage = 10;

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

// Counts the tasks of one group met so far and tells whether the latest is
// on the page that shows.
class TilePage {
public:
    explicit TilePage(int32_t page) : page_(page) {}
    bool NextIsShown()
    {
        ++met_;
        return met_ > TilesPerPage * page_ && met_ <= TilesPerPage * (page_ + 1);
    }

private:
    int32_t page_;
    int32_t met_ = 0;
};

std::string Line(const std::string& time, const TProject& project, int32_t slot)
{
    return "(" + time + ") " + project.Name.Str() + " ;" + std::to_string(slot);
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

std::vector<std::string> TaskListLines(const TWorld& world, TTaskPages pages)
{
    std::vector<std::string> lines;
    TilePage software(pages.software);
    TilePage hardware(pages.hardware);
    for (int32_t slot = 1; slot <= MaxProjects; ++slot) {
        const TProject& project = world.Projects[slot];
        if (!Running(project))
            continue;
        const std::string weeksLeft = std::to_string(ProjectWeeksLeft(world, slot));
        if (IsSoftwareTask(project.Kind, project.SubKind) && software.NextIsShown())
            lines.push_back(Line(weeksLeft, project, slot));
        if (IsHardwareTask(project.Kind, project.SubKind) && hardware.NextIsShown())
            lines.push_back(Line(weeksLeft, project, slot));
        std::string remaining;
        RemainingWorkText(world, slot, 0, 0, remaining);
        lines.push_back(Line(remaining, project, slot));
    }
    return lines;
}
