/*
 * Turns the player's choice of a library upgrade, hardware research or in-house development into a
 * task and hands it to a team. The work is computed from knowledge points, levels or the year,
 * while codes and names come from the tables here or, for libraries, from the platform. Each start
 * repeats the matching check, then goes through CreateTeamTask, the one place here that changes
 * the world. The task name links the steps: a second task of a kind is refused because its name is
 * found in the text of the running tasks.
 */
#include "engine/commands/research_commands.h"

#include <array>

#include "engine/rules/running_tasks.h"
#include "model/code_sets.h"
#include "model/rules/project_rules.h"
#include "model/rules/team_rules.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

// The characters of a name a task slot keeps.
constexpr size_t TaskNameLength = 20;

// The range is tested first because the name is read from Platforms at that index. A name that is
// empty or only spaces marks an entry that is not on the list.
bool IsListedPlatform(const TWorld& world, int32_t platform)
{
    return platform >= 1 && platform <= MaxPlatforms &&
           !TrimChar(world.Platforms[platform].Name.Str(), ' ').empty();
}

// A team without members does not count as idle, so it cannot be given a task. Task 0 means no
// task, and the slot number CreateTeamTask writes there ends the idleness.
bool IsTeamIdle(const TWorld& world, int32_t team)
{
    return team >= 1 && team <= TeamCount && TeamSize(world, team) > 0 &&
           world.GameState.Teams[team].Task == 0;
}

// A plain text search, so a name also counts as running when it is only part of a longer line. The
// name must be passed as the task slot keeps it, because an uncut name would not be found in a
// list that shows it cut.
bool TaskRuns(const TWorld& world, const std::string& name)
{
    return ContainsText(RunningTasksText(world), name);
}

// Creates the task for the team at no cost. Refused when the team cannot
// take it or every task slot is in use.
TCommandResult CreateTeamTask(TWorld& world, const TTaskOrder& order, int32_t team)
{
    // Both refusals come before CreateProject, so a refused start leaves no half-made task behind.
    if (!IsTeamIdle(world, team))
        return TCommandResult::Refused("No team selected",
                                       "The chosen team is already working on a task.");
    if (!HasFreeProjectSlot(world))
        return TCommandResult::Refused(TaskTableFullCaption, TaskTableFullText);
    const int32_t slot =
        CreateProject(world, order.Name, order.Kind, order.SubKind, order.Work, order.Target, team);
    world.Projects[slot].Cost = 0;
    // Without this link the team would still pass IsTeamIdle and could be given a second task.
    world.GameState.Teams[team].Task = slot;
    return TCommandResult::Done();
}

TCommandResult DoneWithNotice(std::string caption, std::string text)
{
    return {true, std::move(caption), std::move(text)};
}

// Levels 0 and 1 leave the work unchanged, so a level of 0 cannot wipe it out. At level 3, work of
// 225 becomes 675.
int32_t WithGameLevel(int32_t work, uint8_t gameLevel)
{
    return gameLevel > 1 ? work * gameLevel : work;
}

struct THwResearchRow {
    const char* name;
    uint8_t subKind;
    const char* inProgress;
};

// The rows stand in the order of THwResearchKind, because ResearchRowOf uses the enum value as the
// index; a new kind needs its row at the same position.
constexpr THwResearchRow HwResearchRows[] = {
    {"*Res* Motherboard", psMotherboard, "Research of motherboard already in progress"},
    {"*Res* Chip Size", psChipSize, "Research of Chip size already in progress"},
    // The speed tweak carries the chip size task's name, so the two block
    // each other while either runs.
    {"*Res* Chip Size", psChipSpeed, "Research of Chip size already in progress"},
    {"*Res* Float Chip", psFloatChip, "Research of Floating point processor already in progress"},
    {"*Res* 3D Chip", ps3DChip, "Research of a Vector chip already in progress"},
    {"*Res* 2d Chip", ps2DChip, "Research of a 2d blitter chip already in progress"},
};

const THwResearchRow& ResearchRowOf(THwResearchKind research)
{
    return HwResearchRows[static_cast<int>(research)];
}

struct TDevelopmentRow {
    const char* name;
    uint8_t kind;
    uint8_t subKind;
    // Added to the current level before the factor of 1000, so at level 0 an application already
    // takes 2000 work and a peripheral 3000.
    int32_t levelOffset;
    const char* started;
    const char* inProgress;
};

// Indexed by the TDevelopment value, so rows and enum must keep the same order. Each name is also
// the key for the running-task search and has to fit in TaskNameLength to be found again; the
// longest, for email and news, fills all 20 characters.
constexpr TDevelopmentRow DevelopmentRows[DevelopmentCount] = {
    {"*App* Spreadsheet", pkApplication, psSpreadsheet, 2, "Application development started.",
     "Development of Spreadsheet already in progress"},
    {"*App* Word proc.", pkApplication, psWordProcessor, 2, "Application development started.",
     "Development of Word processing editor already in progress"},
    {"*App* Paint app", pkApplication, psPaint, 2, "Application development started.",
     "Development of paint application already in progress"},
    {"*App* Database app", pkApplication, psDatabase, 2, "Application development started.",
     "Development of Database application already in progress"},
    {"*App* Email/news app", pkApplication, psEmailNews, 2, "Application development started.",
     "Development of Email/news application already in progress"},
    {"*App* Browser", pkApplication, psBrowser, 2, "Application development started.",
     "Development of Browser already in progress"},
    {"*Perip* Controller", pkPeripherals, psController, 3, "Controller development started.",
     "Development of Controller already in progress"},
    {"*Perip* Casing", pkPeripherals, psCasing, 3, "Casing development started.",
     "Development of Casing already in progress"},
};

const TDevelopmentRow& ResearchRowOf(TDevelopment item)
{
    return DevelopmentRows[static_cast<int>(item)];
}

bool IsPeripheral(TDevelopment item)
{
    return item == TDevelopment::Controller || item == TDevelopment::Casing;
}

bool IsInternetApplication(TDevelopment item)
{
    return item == TDevelopment::EmailNews || item == TDevelopment::Browser;
}

} // namespace

// Built anew at each call rather than kept, so a search sees the task list as it stands at that
// moment.
std::string RunningTasksText(const TWorld& world)
{
    std::string text;
    for (const TKeyedItem& line : RunningTaskLines(world, RunningTasks(world, {})))
        text += line.Text + "\r\n";
    return text;
}

TCommandResult NoIdleTeamRefusal()
{
    return TCommandResult::Refused(
        "No teams available",
        "All of your teams are working on task. You need to free some of the existing teams or "
        "hire employees for a new team before you can start making a game.");
}

// The year test alone would shut out a player's own platform with an earlier release year, hence
// the second condition. The platform is used as an index unchecked, so callers must have tested it
// first.
bool HasVectorMode(const TWorld& world, int32_t platform)
{
    const TPlatform& entry = world.Platforms[platform];
    return entry.ReleaseYear >= 1980 || entry.PlayerMade != 0;
}

// The 3D points are returned after the switch, which gives the function a value on every path.
int32_t KnowledgePoints(const TWorld& world, int32_t platform, TLibraryMode mode)
{
    const TPlatformKnowledge& knowledge = world.GameState.Knowledge[platform];
    switch (mode) {
    case TLibraryMode::Text:
        return knowledge.TextMode;
    case TLibraryMode::Pixel2D:
        return knowledge.Pixel2D;
    case TLibraryMode::Vector3D:
        break;
    }
    return knowledge.Vector3D;
}

// With 30 points the work is 900 / 6 = 150 for text, 900 / 4 = 225 for 2D and 900 / 3 = 300 for
// 3D, the last two then multiplied by a game level above 1. The division rounds down before that
// multiplication. A 12-letter platform name with "(2D mode)" makes 21 characters, so the stored
// name loses its closing bracket.
TTaskOrder CoreLibraryTask(const TWorld& world, int32_t platform, TLibraryMode mode)
{
    const int32_t points = KnowledgePoints(world, platform, mode);
    const uint8_t gameLevel = world.GameState.GameLevel;
    const std::string name = world.Platforms[platform].Name.Str();
    TTaskOrder order;
    switch (mode) {
    case TLibraryMode::Text:
        order = {name + "(Txt mode)", pkResearch, psTextLibrary, points * points / 6, platform};
        break;
    case TLibraryMode::Pixel2D:
        order = {name + "(2D mode)", pkResearch, ps2DLibrary,
                 WithGameLevel(points * points / 4, gameLevel), platform};
        break;
    case TLibraryMode::Vector3D:
        order = {name + "(3D mode)", pkResearch, ps3DLibrary,
                 WithGameLevel(points * points / 3, gameLevel), platform};
        break;
    }
    // The task list shows the name as the task slot keeps it, so a long
    // platform name is looked for cut as it is stored.
    order.Name = order.Name.substr(0, TaskNameLength);
    return order;
}

// The platform test has to stay first, since the later ones index the platform and knowledge
// tables with it. Whether a team is idle is not asked here; CreateTeamTask finds that out for the
// chosen team.
TCommandResult CheckCoreLibraryUpgrade(const TWorld& world, int32_t platform, TLibraryMode mode)
{
    if (!IsListedPlatform(world, platform))
        return TCommandResult::Refused("Core libery", "Choose a platform in the list first.");
    // Exactly 144 points still pass and 145 are refused.
    if (KnowledgePoints(world, platform, mode) > MaxUpgradableKnowledge ||
        (mode == TLibraryMode::Vector3D && !HasVectorMode(world, platform)))
        return TCommandResult::Refused("Core libery", "This library cannot be upgraded further.");
    if (TaskRuns(world, CoreLibraryTask(world, platform, mode).Name))
        return TCommandResult::Refused("Task exist", "Task type already in progress");
    return TCommandResult::Done();
}

TCommandResult StartCoreLibraryUpgrade(TWorld& world, int32_t platform, TLibraryMode mode,
                                       int32_t team)
{
    if (TCommandResult check = CheckCoreLibraryUpgrade(world, platform, mode); !check.Ok)
        return check;
    // Tested after the check, so a library that cannot be upgraded is reported as such even when
    // no team was chosen.
    if (team < 1)
        return TCommandResult::Refused("No Team Choosen",
                                       "No Team Chosen The task will not be created.");
    if (TCommandResult created =
            CreateTeamTask(world, CoreLibraryTask(world, platform, mode), team);
        !created.Ok)
        return created;
    return DoneWithNotice("Core libery",
                          "Core libery task started for " + world.Platforms[platform].Name.Str());
}

// The first three kinds grow with their own level: a motherboard at level 0 takes 2000 work and at
// level 3 takes 5000. The chips have no level and grow with the years since 1970 instead, so in
// 1985 the float chip takes 15 * 250 + 1000 = 4750. The target is 0 because no platform is
// involved.
TTaskOrder HardwareResearchTask(const TWorld& world, THwResearchKind research)
{
    const TGameState& state = world.GameState;
    const int32_t years = world.Run.CurrentYear - 1970;
    int32_t work = 0;
    switch (research) {
    case THwResearchKind::Motherboard:
        work = (state.MotherboardQuality.Level + 2) * 1000;
        break;
    case THwResearchKind::ChipSize:
        work = (state.Miniaturization.Level + 2) * 2000;
        break;
    case THwResearchKind::ChipSpeed:
        work = (state.ChipSpeedTweak.Level + 2) * 2500;
        break;
    case THwResearchKind::FloatChip:
        work = years * 250 + 1000;
        break;
    case THwResearchKind::Chip3D:
        work = years * 350 + 2000;
        break;
    case THwResearchKind::Chip2D:
        work = years * 250 + 1500;
        break;
    }
    const THwResearchRow& row = ResearchRowOf(research);
    return {row.name, pkResearch, row.subKind, work, 0};
}

TCommandResult CheckHardwareResearch(const TWorld& world, THwResearchKind research)
{
    const TGameState& state = world.GameState;
    if (state.ResearchLevel == 0)
        return TCommandResult::Refused(
            "Research", "You need a research center to be able to research hardware");
    // The float, 2D and 3D chips have no top level here, so they can be researched again and
    // again.
    const bool atTop =
        (research == THwResearchKind::Motherboard && state.MotherboardQuality.Level >= 4) ||
        (research == THwResearchKind::ChipSize && state.Miniaturization.Level >= 10) ||
        (research == THwResearchKind::ChipSpeed && state.ChipSpeedTweak.Level >= 3);
    if (atTop)
        return TCommandResult::Refused("Research", "This research has reached its top level.");
    if (!HasIdleTeam(world))
        return NoIdleTeamRefusal();
    return TCommandResult::Done();
}

TCommandResult StartHardwareResearch(TWorld& world, THwResearchKind research, int32_t team)
{
    if (TCommandResult check = CheckHardwareResearch(world, research); !check.Ok)
        return check;
    if (team < 1)
        return TCommandResult::Refused("", "");
    const TTaskOrder order = HardwareResearchTask(world, research);
    // Only the start looks for a running task, as CheckHardwareResearch does not. Because of the
    // shared name, a running chip size task also stops the speed tweak, and the other way round.
    if (TaskRuns(world, order.Name))
        return TCommandResult::Refused("Research in progress", ResearchRowOf(research).inProgress);
    if (TCommandResult created = CreateTeamTask(world, order, team); !created.Ok)
        return created;
    return DoneWithNotice("Research", "Research Started.");
}

int32_t DevelopmentLevel(const TWorld& world, TDevelopment item)
{
    const TGameState& state = world.GameState;
    switch (item) {
    case TDevelopment::Controller:
        return state.ControllerLevel;
    case TDevelopment::Casing:
        return state.CasingLevel;
    default:
        break;
    }
    // AppLevel counts the applications from 1 while the enum starts at 0, so Spreadsheet reads
    // entry 1 and Browser entry 6. The peripherals must be handled before this line, as their enum
    // values would point past those entries.
    return state.AppLevel[static_cast<int>(item) + 1];
}

// The three conditions are independent, and the level limit applies to applications and
// peripherals alike. In 1993 a browser is not offered at any level, while a spreadsheet is offered
// as long as its level is below the top.
bool DevelopmentOffered(const TWorld& world, TDevelopment item)
{
    if (DevelopmentLevel(world, item) >= MaxDevelopmentLevel)
        return false;
    if (IsInternetApplication(item) && world.Run.CurrentYear < InternetYear)
        return false;
    return !IsPeripheral(item) || world.GameState.PeripheralsBuilding != 0;
}

// A controller at level 2 takes (2 + 3) * 1000 = 5000 work, and a paint application at the same
// level takes 4000.
TTaskOrder DevelopmentTask(const TWorld& world, TDevelopment item)
{
    const TDevelopmentRow& row = ResearchRowOf(item);
    return {row.name, row.kind, row.subKind,
            (DevelopmentLevel(world, item) + row.levelOffset) * 1000, 0};
}

TCommandResult CheckDevelopment(const TWorld& world, TDevelopment item)
{
    if (!DevelopmentOffered(world, item))
        return TCommandResult::Refused("Development", "This development is not available.");
    // Asked before the idle team, so a player whose teams are all busy, one of them with this very
    // item, is told that it is in progress.
    if (TaskRuns(world, ResearchRowOf(item).name))
        return TCommandResult::Refused("Development in progress", ResearchRowOf(item).inProgress);
    if (!HasIdleTeam(world))
        return NoIdleTeamRefusal();
    return TCommandResult::Done();
}

// The idle-team test in the check only proves that some team is free; CreateTeamTask still has to
// test the chosen one.
TCommandResult StartDevelopment(TWorld& world, TDevelopment item, int32_t team)
{
    if (team < 1)
        return TCommandResult::Refused("", "");
    if (TCommandResult check = CheckDevelopment(world, item); !check.Ok)
        return check;
    if (TCommandResult created = CreateTeamTask(world, DevelopmentTask(world, item), team);
        !created.Ok)
        return created;
    return DoneWithNotice("Development", ResearchRowOf(item).started);
}
