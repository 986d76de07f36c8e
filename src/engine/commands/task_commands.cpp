/*
 * Handles the running tasks in the project table, where a slot counts as running while its name is
 * not empty. The functions that take a slot test it through RunningSlot before reading the record,
 * so a bad or free number gives an empty answer, a refusal or no change. CancelTask settles the
 * side effects of a task and then clears its slot; StartTask does its checks first, creates the
 * project and links the team to it.
 */
#include "engine/commands/task_commands.h"

#include <algorithm>

#include "model/code_sets.h"
#include "model/money_format.h"
#include "model/rules/project_rules.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

// The range test comes first so that a bad slot number never indexes the table.
bool RunningSlot(const TWorld& world, int32_t slot)
{
    return TProjectTable::InRange(slot) && !world.Projects[slot].Name.Empty();
}

std::string TrimmedOfSpaces(std::string_view text)
{
    return TrimChar(text, ' ');
}

} // namespace

TTaskPopupItems TaskPopupItems(const TWorld& world, int32_t slot)
{
    TTaskPopupItems items;
    if (!RunningSlot(world, slot))
        return items;
    items.Cancelproject1 = true;
    items.EditProject1 = true;
    const TProject& task = world.Projects[slot];
    // Work done decides both items for a construction: up to 1000 it can be cancelled and sped up,
    // from 1001 to 3999 only sped up, and from 4000 neither.
    if (task.SubKind == psConstruction) {
        items.Cancelproject1 = task.WorkDone <= LastCancellableConstructionWork;
        items.Speedup1 = task.WorkDone < SpeedUpConstructionBelow;
    }
    items.Hypeproduct1 = items.Advertise1 = task.Kind == pkPlatform && task.SubKind == psNew;
    return items;
}

void TakeGameHype(TWorld& world, int32_t slot)
{
    if (!RunningSlot(world, slot))
        return;
    TProject& task = world.Projects[slot];
    // Other kinds of task, and game tasks that are not new, keep the hype they have.
    if (task.Kind == pkGame && task.SubKind == psNew)
        task.Hype = task.Game.Hype;
}

std::string CancelTaskQuestion(const TWorld& world, int32_t slot)
{
    if (!RunningSlot(world, slot))
        return {};
    const TProject& task = world.Projects[slot];
    if (task.SubKind == psConstruction)
        return "Do you which to cancel the building project " + task.Name.Str() +
               "It will cost you " + std::to_string(task.Cost / 10) +
               "$ for the work already done by the construction company";
    return "Are you sure you want to Cancel project : " + task.Name.Str();
}

TCommandResult CancelTask(TWorld& world, int32_t slot)
{
    if (!RunningSlot(world, slot))
        return TCommandResult::Refused("No task", "There is no task to cancel.");
    const TProject& task = world.Projects[slot];
    if (task.SubKind == psConstruction) {
        // Whole division drops the remainder: a cost of 12345 charges 1234. CancelTaskQuestion
        // uses the same formula, and the two must stay in step so that the player pays what he was
        // told.
        const int32_t charge = task.Cost / 10;
        world.GameState.Cash -= charge;
        // The year indexes the yearly table, so a year outside its range is charged to the cash
        // alone.
        if (world.Run.CurrentYear >= FirstStatYear && world.Run.CurrentYear <= LastStatYear)
            Add32(world.GameState.YearBuildingCost[world.Run.CurrentYear], charge);
    } else if (task.Kind == pkGame && task.Game.SequelNumber > 1) {
        RemoveFromYearlyGameList(world, PrequelName(task.Game.Title.Str(), task.Game.SequelNumber));
    }
    // The slot is cleared last because task refers to the record in it, and the charge and the
    // prequel's name are read from there.
    ClearProjectSlot(world, slot);
    return TCommandResult::Done();
}

std::string PrequelName(const std::string& title, int32_t sequelNumber)
{
    // Blanks around the title would otherwise shift the cut into the name.
    const std::string trimmed = TrimmedOfSpaces(title);
    // "Star Run 3" with sequel number 3 loses " 3" and becomes "Star Run 2". With number 10 the
    // two digits go, the blank left behind is trimmed and the result ends in " 9". A title of two
    // characters or fewer keeps nothing, which avoids an underflow of the unsigned size.
    const size_t kept = trimmed.size() > 2 ? trimmed.size() - 2 : 0;
    return TrimmedOfSpaces(std::string_view(trimmed).substr(0, kept)) + " " +
           std::to_string(sequelNumber - 1);
}

void RemoveFromYearlyGameList(TWorld& world, const std::string& name)
{
    const std::string wanted = TrimmedOfSpaces(name);
    // Both limits keep the loops inside the table: the year stops at the last one with game rows,
    // and the row count at the rows a year can hold.
    const int32_t lastYear = std::min<int32_t>(world.Run.CurrentYear, LastGameYear);
    for (int32_t year = FirstStatYear; year <= lastYear; ++year) {
        const int32_t rows = std::min<int32_t>(world.ReleaseCount[year], GameRowsPerYear);
        for (int32_t row = 1; row <= rows; ++row) {
            TGameEntry& game = world.Games[year][row];
            if (TrimmedOfSpaces(game.Title.View()) == wanted)
                game.SequelMade = 0;
        }
    }
}

bool TaskNameRunning(const TWorld& world, const std::string& name)
{
    // A task keeps only as much of its name as the record holds.
    decltype(TProject::Name) stored;
    // Without this cut a long new name would never equal its own shortened copy in the table, and
    // the duplicate would go unnoticed.
    stored.Assign(name);
    const std::string wanted = TrimmedOfSpaces(stored.View());
    for (int32_t slot = 1; slot <= MaxProjects; ++slot)
        if (RunningSlot(world, slot) && TrimmedOfSpaces(world.Projects[slot].Name.View()) == wanted)
            return true;
    return false;
}

TCommandResult StartTask(TWorld& world, const TTaskRequest& request, int32_t& slot)
{
    // Callers see 0 after any refusal, never a slot left over from an earlier call.
    slot = 0;
    if (request.Team < 1 || request.Team > TeamCount)
        return TCommandResult::Refused("No Teams selected", "Task was cancelled");
    if (!request.DuplicateCaption.empty() && TaskNameRunning(world, request.Name))
        return TCommandResult::Refused(request.DuplicateCaption, request.DuplicateText);
    if (!HasFreeProjectSlot(world))
        return TCommandResult::Refused(TaskTableFullCaption, TaskTableFullText);
    slot = CreateProject(world, request.Name, request.Kind, request.SubKind, request.Work,
                         request.Target, request.Team);
    world.Projects[slot].Cost = 0;
    // The link runs both ways: the project was created with the team, and the team now points to
    // its project.
    world.GameState.Teams[request.Team].Task = slot;
    return TCommandResult::Done();
}
