/*
 * Gathers what one task's page displays into a TProjectView, reading the world and changing
 * nothing. ProjectView sets common defaults first, then at most one fill function for the task's
 * kind overrides them and adds overview lines. FillTeam follows with the team lines, which
 * FillBuilding replaces for a construction task. When TaskWaitsForMembers reports an empty team,
 * the fill functions for products put the on-hold text where a time estimate would stand. The two
 * verdict functions turn a game's quality and progress numbers into words.
 */
#include "engine/views/project_view.h"

#include <algorithm>

#include "engine/commands/project_commands.h"
#include "engine/rules/engine_level_names.h"
#include "engine/rules/running_tasks.h"
#include "engine/views/product_details_view.h"
#include "engine/views/task_details_view.h"
#include "model/code_sets.h"
#include "model/rules/name_lookups.h"
#include "model/rules/project_rules.h"
#include "model/rules/team_rules.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

// Red sits in the lowest byte of these colours, so 0x0000FF is red and not blue.
constexpr uint32_t GreenColour = 0x00FF00;
constexpr uint32_t RedColour = 0x0000FF;
constexpr int32_t NewFeatureDone = 15;
constexpr int32_t ImproveBarWeeks = 4;

// The caption leaves its line open and the value closes it, so each call adds one finished line
// made of two pieces.
void AddLine(TProjectView& view, const std::string& caption, const std::string& value)
{
    view.RichEdit1.push_back({caption, false, false});
    view.RichEdit1.push_back({value, true, true});
}

// The time a task has left, or "On hold" while its team has nobody: the
// estimate would come from the sums the emptied team kept.
std::string FinishText(const TWorld& world, const TProject& task, const std::string& estimate)
{
    return TaskWaitsForMembers(world, task) ? std::string(OnHoldText) : estimate;
}

void FillGame(const TWorld& world, int32_t slot, TProjectView& view)
{
    const TProject& task = world.Projects[slot];
    const TGameEntry& game = task.Game;
    // A game shows its work through three area bars, so the single progress bar is hidden. The
    // Details and publisher buttons are switched off over the defaults from ProjectView.
    view.ProgressVisible = false;
    view.Con_game_stats = true;
    view.Label_project_subname = game.Title.Str();
    // Only the position changes here; the maximum of 100 set by ProjectView stays until FillTeam
    // lowers it to 50.
    view.QProgressBar2_hypemeter.Position = game.Hype;
    view.BMPButton2.Enabled = false;
    view.dxbutton3.Visible = false;

    int32_t weeksProg = 0, weeksDesign = 0, weeksGfx = 0;
    ProjectAreaWeeks(world, slot, weeksProg, weeksDesign, weeksGfx);
    int32_t leftProg = 0, leftDesign = 0, leftGfx = 0;
    // The three area bars share this one maximum, so their lengths can be compared with each
    // other.
    const int32_t largest = ProjectWorkAmounts(world, slot, leftProg, leftDesign, leftGfx);
    const bool held = TaskWaitsForMembers(world, task);
    const auto weeks = [held](int32_t count) {
        return held ? std::string(OnHoldText) : std::to_string(count) + " Weeks";
    };
    view.LBL_Weeks_prog = weeks(weeksProg);
    view.LBL_Weeks_design = weeks(weeksDesign);
    view.LBL_Weeks_gfx = weeks(weeksGfx);
    view.DDLedBar1 = {largest, leftProg, 0, 0};
    view.DDLedBar2 = {largest, leftDesign, 0, 0};
    view.DDLedBar3 = {largest, leftGfx, 0, 0};

    // Both values are scaled by ten, which leaves their ratio as it is. A standard of 30 and a
    // quality of 25 give 250 of 500, a half-full bar, with the verdict "Standard".
    view.DDLedBar4 = {(game.StandardQuality + 20) * 10, game.GameplayQuality * 10, 55, 35};
    view.DDLedBar5 = {NewFeatureDone * 10, game.NewFeaturesProgress * 10, 66, 33};
    view.Label10 = GameplayVerdict(game.StandardQuality, game.GameplayQuality);
    view.Label8 = NewFeaturesVerdict(game.NewFeaturesProgress);
    view.TrackBar4 = game.GameplayFocus;
    view.TrackBar5 = game.NewFeaturesFocus;
    view.LBL_TrackBar4 = std::to_string(game.GameplayFocus);
    view.LBL_TrackBar5 = std::to_string(game.NewFeaturesFocus);

    const int32_t weeksLeft = ProjectWeeksLeft(world, slot);
    // The core is open only while more than CoreLockWeeks remain; exactly CoreLockWeeks already
    // counts as locked. A held task keeps this flag, but the hold takes over the caption below,
    // and ProjectView writes Label1 for it later.
    view.FocusEnabled = weeksLeft > CoreLockWeeks;
    if (held) {
        view.Label11 = OnHoldCaption(world, task.Team);
        view.Label11Color = RedColour;
    } else if (view.FocusEnabled) {
        view.Label11 = std::to_string(weeksLeft - CoreLockWeeks) + " weeks until lock of core";
        view.Label11Color = GreenColour;
        view.Label1 = "Progress (changes to game core still possible)";
    } else {
        view.Label11 = "Core locked. No more adjustments";
        view.Label11Color = RedColour;
        view.Label1 = "Game Core/Idea Finished";
    }
}

void FillEngine(const TWorld& world, int32_t slot, TProjectView& view)
{
    const TProject& task = world.Projects[slot];
    view.Label_project_subname = task.Engine.Name.Str();
    view.HypeVisible = false;
    std::string weeks;
    HardwareWeeksLeftText(world, slot, task.Kind, task.SubKind, weeks);
    AddLine(view, "Finishes in approx. :", FinishText(world, task, weeks + " Weeks"));
    std::string platform;
    PlatformNameOf(world, task.Engine.Platform, platform);
    AddLine(view, "Platform            : ", platform);
    // One index reads both the code and the AI names but is checked against the code table alone,
    // so the AI table needs at least as many entries. A level past the end leaves just the
    // caption.
    const size_t code = task.Engine.PlatformCodeLevel;
    view.RichEdit1.push_back({"Platform Code level :", false, true});
    if (code < EngineCodeLevelNames.size()) {
        view.RichEdit1.push_back({std::string(EngineCodeLevelNames[code]) + ".", true, false});
        view.RichEdit1.push_back({std::string(EngineAiLevelNames[code]) + "\r\n", true, true});
    }
    // Genre 0 or one above MaxGenres still gets its line, with an empty value.
    const uint8_t genre = task.Engine.Genre;
    AddLine(view, "Genre               : ",
            genre >= 1 && genre <= MaxGenres ? world.Genres[genre].Name.Str() : "");
    view.RichEdit1.push_back({"Genre level         :", false, true});
    if (task.Engine.GenreLevel < EngineGenreLevelNames.size())
        view.RichEdit1.push_back(
            {std::string(EngineGenreLevelNames[task.Engine.GenreLevel]) + ".", true, false});
}

void FillPlatformDesign(const TWorld& world, int32_t slot, TProjectView& view)
{
    const TProject& task = world.Projects[slot];
    view.Label_project_subname = task.Platform.Name.Str();
    view.dxbutton3 = {"Publisher deal", true, true};
    view.dxbutton4.Enabled = true;
    if (task.Improving)
        view.RichEdit1.push_back(
            {"Improving Product       :" +
                 FinishText(world, task, std::to_string(task.ImproveWeeksLeft) + " week(s)"),
             false, true});
    AddLine(view, "Finishes in approx.     :",
            FinishText(world, task, WeeksText(ProjectWeeksByKind(world, slot))));
    AddLine(view, "Development/design cost :", std::to_string(task.Cost));
    AddLine(view, "Production cost(1 unit) :", std::to_string(task.Platform.UnitCost));
    // A line break at the end of a piece is cut off and carried by EndsLine instead: "ABC\r\n"
    // becomes "ABC" that ends its line. The ends_with test also ensures there are two characters
    // to cut.
    for (const TTextPiece& piece : PlatformConfiguration(world, task.Platform)) {
        const bool endsLine = piece.Text.ends_with("\r\n");
        view.RichEdit1.push_back(
            {endsLine ? piece.Text.substr(0, piece.Text.size() - 2) : piece.Text,
             piece.Font == TTextFont::Value, endsLine});
    }
}

void FillLowerCost(const TWorld& world, int32_t slot, TProjectView& view)
{
    const TProject& task = world.Projects[slot];
    PlatformNameOf(world, task.TargetPlatform, view.Label_project_subname);
    AddLine(view, "Finishes in approx.     :",
            FinishText(world, task, std::to_string(task.WorkNeeded) + " Weeks"));
    AddLine(view, "Development/design cost :", std::to_string(task.Cost));
    AddLine(view, "Cost reduction :", std::to_string(task.CostReduction));
}

void FillTeam(const TWorld& world, const TProject& task, TProjectView& view)
{
    // A task without a valid team gets no team lines and keeps the hype maximum of 100.
    if (task.Team < 1 || task.Team > TeamCount)
        return;
    if (TaskWaitsForMembers(world, task)) {
        const TTeam& team = world.GameState.Teams[task.Team];
        view.RichEdit2 = {"Team : " + TrimChar(team.Name.Str(), ' '),
                          "Nobody is in the team: the task is on hold.",
                          "Put an employee into the team to go on."};
        view.QProgressBar2_hypemeter.Max = 50;
        return;
    }
    // Member 1 is the leader. A number outside the employee table ends the function here, before
    // it is used as an index.
    const int32_t leader = world.GameState.Teams[task.Team].Members[1];
    if (leader < 1 || leader > MaxEmployees)
        return;
    const TEmployee& person = world.Employees[leader];
    const std::string most = std::to_string(MaxTeamSize(person.Leadership));
    view.RichEdit2.push_back("Team Manager : " + person.Name.Str() + " (" +
                             std::to_string(person.Leadership) + ")");
    view.RichEdit2.push_back("Can manage max. " + most + " employees");
    view.RichEdit2.push_back("Number of Employees : " + std::to_string(TeamSize(world, task.Team)) +
                             "/" + most);
    view.QProgressBar2_hypemeter.Max = 50;
}

void FillBuilding(const TWorld& world, int32_t slot, TProjectView& view)
{
    const TProject& task = world.Projects[slot];
    view.HypeVisible = false;
    std::string hundreds;
    RemainingWorkText(world, slot, 0, 0, hundreds);
    AddLine(view, "Finishes in approx.     :", hundreds + " Weeks");
    AddLine(view, "Total Building cost     :", std::to_string(task.Cost));
    // Assigns instead of appending, so lines already written by FillTeam are dropped; FillBuilding
    // therefore has to run after it.
    view.RichEdit2 = {"Team Manager : Building contractor"};
    view.BMPButton2.Enabled = false;
    view.dxbutton4.Enabled = false;
}

} // namespace

TProjectView ProjectView(const TWorld& world, int32_t slot)
{
    TProjectView view;
    if (slot < 1 || slot > MaxProjects || world.Projects[slot].Name.Length == 0)
        return view;
    const TProject& task = world.Projects[slot];
    view.Exists = true;
    view.Label_projectName = task.Name.Str();
    view.Label1 = "Current Progress";
    // These defaults must be set before the fill functions run, since those overwrite parts of
    // them.
    view.QProgressBar2_hypemeter = {100, task.Hype};
    view.BMPButton2 = {"Details", true, true};
    view.dxbutton3 = {"Publishers ", false, false};
    view.dxbutton4 = {"Advertising", true, false};

    // A kind and subkind without a branch here keeps the defaults and gets no overview lines from
    // this chain.
    if (task.Kind == pkGame && task.SubKind == psNew)
        FillGame(world, slot, view);
    else if (task.Kind == pkEngine && (task.SubKind == psNew || task.SubKind == psEngineUpgrade))
        FillEngine(world, slot, view);
    else if (task.Kind == pkPlatform && task.SubKind == psNew)
        FillPlatformDesign(world, slot, view);
    else if (task.Kind == pkPlatform && task.SubKind == psLowerCost)
        FillLowerCost(world, slot, view);
    FillTeam(world, task, view);
    if (task.SubKind == psConstruction)
        FillBuilding(world, slot, view);

    // Every kind of held task says so above its progress bar.
    if (TaskWaitsForMembers(world, task))
        view.Label1 = OnHoldCaption(world, task.Team);
    // While improving, the position is ImproveBarWeeks less the weeks left, so the bar grows as
    // ImproveWeeksLeft falls.
    if (task.Improving)
        view.QProgressBar1 = {ImproveBarWeeks, ImproveBarWeeks - task.ImproveWeeksLeft};
    else
        view.QProgressBar1 = {task.WorkNeeded, task.WorkDone};
    return view;
}

std::string GameplayVerdict(int32_t standard, int32_t quality)
{
    // Each test relies on the ones before it. With a standard of 50, a quality of 44 is below, 45
    // to 55 is standard, 56 to 66 is above and 67 is the best.
    if (quality < standard - 5)
        return "Below standard";
    if (quality < standard + 6)
        return "Standard";
    if (quality < standard + 17)
        return "Above standard";
    return "The best";
}

std::string NewFeaturesVerdict(int32_t progress)
{
    if (progress >= NewFeatureDone)
        return "New feature done";
    // Multiplying before dividing keeps the whole-number percentage: 14 gives 1400 / 15 = 93,
    // while 14 / 15 first would give 0.
    return "Not reached (" + std::to_string(progress * 100 / NewFeatureDone) + "%)";
}
