/*
 * Builds the texts and button flags of a task's product status screen, reading the world without
 * changing it. ProjectFinishedView fills the whole screen for a named task and calls
 * ProjectFinishedText for the status sentence and the two choices. That call gets its stage from
 * ProjectFinishStage, so wording and allowed choices are settled in one switch. Both functions
 * answer a bad slot with a default result, whose flags are false and whose texts are empty.
 */
#include "engine/views/project_finished_view.h"

#include <charconv>

#include "engine/rules/project_finish_stage.h"
#include "model/code_sets.h"
#include "model/rules/project_rules.h"
#include "model/rules/warehouse_rules.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

constexpr const char* ReportCrLf = "\r\n";
constexpr int MaxListedPlatforms = 50;

bool ValidSlot(int32_t slot)
{
    return slot >= 1 && slot <= MaxProjects;
}

// The name of the team's leader (member 1); a task without a team or a team
// without a leader is reported by "Your team".
std::string LeaderOf(const TWorld& world, const TProject& project)
{
    if (project.Team >= 1 && project.Team <= TeamCount) {
        const int32_t leader = world.GameState.Teams[project.Team].Members[1];
        if (TEmployeeTable::InRange(leader) && !world.Employees[leader].Name.Empty())
            return world.Employees[leader].Name.Str();
    }
    return "Your team";
}

// The platform index of a field of the task's platform list, or 0 when the
// field is not an index of the platform table.
int32_t PlatformIndex(const std::string& field)
{
    // The number must fill the whole field: "12" is read as 12, while "12a" or an overflowing
    // number gives 0. from_chars accepts no leading blanks, so the caller trims the field first.
    int32_t index = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), index);
    if (error != std::errc() || end != field.data() + field.size())
        return 0;
    return index >= 1 && index <= MaxPlatforms ? index : 0;
}

std::string GameTaskLines(const TWorld& world, const TProject& project)
{
    // Widening the first operand makes the whole sum run in 64 bits, so large counts don't
    // overflow it.
    const int64_t freelancers = int64_t{project.FreelancersProgramming} +
                                project.FreelancersDesign + project.FreelancersGraphics;
    std::string text = "Number of Freelancers on project : " + std::to_string(freelancers) +
                       ReportCrLf + "Will be developed for the following platforms :" + ReportCrLf;
    const std::string list = project.PlatformList.Str();
    // A blank field ends the list, and at most 50 fields are read. A field that is no valid index
    // is only skipped: "3;x;5" still names platforms 3 and 5.
    for (int n = 1; n <= MaxListedPlatforms; ++n) {
        const std::string field = TrimChar(GetField(list, n, ";"), ' ');
        if (field.empty())
            break;
        const int32_t platform = PlatformIndex(field);
        if (platform != 0)
            text += world.Platforms[platform].Name.Str() + " . ";
    }
    return text;
}

} // namespace

TProjectFinishedText ProjectFinishedText(const TWorld& world, int32_t slot)
{
    TProjectFinishedText result;
    if (!ValidSlot(slot))
        return result;
    const TProject& project = world.Projects[slot];
    const std::string opening =
        LeaderOf(world, project) + " : " + ReportCrLf + ReportCrLf + project.Name.Str();
    // Both flags start out false, so a stage only switches on what it allows: NotNew leaves text
    // and flags untouched, and InDevelopment sets the text alone.
    switch (ProjectFinishStage(project)) {
    case TFinishStage::NotNew:
        break;
    case TFinishStage::Complete:
        result.ImproveEnabled = true;
        result.FinishEnabled = true;
        result.Text = opening + " has been finished." + ReportCrLf;
        if (project.Improving)
            result.Text +=
                std::string("Requested improvement of the product is done.") + ReportCrLf;
        result.Text += "What would you like to do ?";
        break;
    case TFinishStage::Releasable:
        result.FinishEnabled = true;
        result.Text = opening + " is not 100% finished but can be released as is." + ReportCrLf +
                      "If you release the product now the product quality will suffer.";
        break;
    case TFinishStage::InDevelopment:
        result.Text = opening + " is still in development." + ReportCrLf +
                      "Everything is going according to our plan";
        break;
    }
    return result;
}

TProjectFinishedView ProjectFinishedView(const TWorld& world, int32_t slot)
{
    TProjectFinishedView view;
    // The slot check must come first, as it guards the index in the name check.
    // ProjectFinishedText tests the slot alone, so a task with an empty name is turned away here.
    if (!ValidSlot(slot) || world.Projects[slot].Name.Empty())
        return view;
    const TProject& project = world.Projects[slot];
    view.Exists = true;
    view.Platform = project.Kind == pkPlatform;
    if (view.Platform) {
        view.LBL_Name = project.Platform.Name.Str();
    } else {
        view.LBL_Name = project.Game.Title.Str();
        view.Label8 = GameTaskLines(world, project);
    }
    view.LBL_proj_name = project.Name.Str();
    ProjectTypeText(project.Kind, view.LBL_Type);
    ProjectSubtypeText(project.SubKind, view.LBL_subtype);
    ProjectDesignScoreText(world, slot, view.lbl_quality);
    const TProjectFinishedText status = ProjectFinishedText(world, slot);
    view.LBL_status = status.Text;
    view.BMPButtonbig1 = status.ImproveEnabled;
    view.BMPButtonbig2 = status.FinishEnabled;
    view.LBL_stock = std::to_string(project.Platform.UnitsInStock);
    view.LBL_storage =
        std::to_string(WarehouseFreeSpace(world)) + "/" + std::to_string(WarehouseCapacity(world));
    return view;
}
