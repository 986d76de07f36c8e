/*
 * Works out which teams can take a task, what the dialog shows about them, and the weeks and
 * expenses a team would need. TeamChoiceView builds the grid with the team number in its last
 * column, and OpenTeamChoice reads that number back through TeamOfRow to settle the selected row
 * and the team on show. TeamEstimateView runs EstimateTeam for the team on show. The answer lives
 * in TTeamDialogState: BeginTeamChoice clears it first, then confirming, cancelling or stepping
 * back writes the result.
 */
#include "engine/views/team_choice_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/code_sets.h"
#include "model/rules/team_rules.h"
#include "model/world.h"

namespace {

constexpr int32_t WideFormWidth = 687;
constexpr int32_t NarrowFormWidth = 493;
constexpr int32_t WideOkLeft = 512;
constexpr int32_t NarrowOkLeft = 400;
constexpr int32_t MaxFreelancers = 10;

// A subkind missing from this table leaves TaskTypeText with the text of the kind alone.
constexpr std::pair<int32_t, const char*> SubKindTexts[] = {
    {psController, "Controller"},
    {psCasing, "Casing"},
    {psSpreadsheet, "Spreadsheet core"},
    {psWordProcessor, "Word processing core"},
    {psDatabase, "Database app core"},
    {psPaint, "Painting app core"},
    {psEmailNews, "News-EMail app core"},
    {psBrowser, "Browser core"},
    {psTextLibrary, "Text Mode core library"},
    {ps2DLibrary, "2D mode core library"},
    {ps3DLibrary, "3D mode core library"},
    {psChipSize, "Chip Miniaturization"},
    {psMotherboard, "Motherboard"},
    {psChipSpeed, "Chip Speed tweak"},
    {ps2DChip, "2D Blitter Chip"},
    {ps3DChip, "3D Vector chip"},
    {psFloatChip, "Floating point chip"},
};

bool IsTeam(int32_t team)
{
    return team >= 1 && team <= TeamCount;
}

bool IsHardwareKind(int32_t kind)
{
    return kind == pkPlatform || kind == pkPeripherals;
}

bool InCoreLibraryRange(int32_t subKind)
{
    return subKind >= psTextLibrary && subKind <= psLibraryLast;
}

// A missing value becomes a dash, which keeps it apart from a real 0.
std::string NumberText(const std::optional<int64_t>& value)
{
    return value ? std::to_string(*value) : "-";
}

// The team's weeks for a non-game task, or none for a kind no rule covers.
std::optional<int64_t> NonGameWeeks(const TWorld& world, const TTeamChoiceCall& call,
                                    const TTeam& team)
{
    const int64_t work = call.WorkTotal;
    // This test comes before the kind is looked at, so a pkResearch task with a core library
    // subkind is reckoned from Coding, not from Research.
    if (call.Kind != pkGame && !IsHardwareKind(call.Kind) && InCoreLibraryRange(call.SubKind))
        return WeeksForWork(work, int64_t{team.Coding} * 10);
    if (IsHardwareKind(call.Kind)) {
        if (call.SubKind == psLowerCost)
            return work; // the caller passes the duration itself
        // Subkinds from psController up use the plain Hardware strength, the others ten times as
        // much: 600 work at strength 20 takes 30 weeks here but 3 on the path below.
        if (call.SubKind >= psController)
            return WeeksForWork(work, team.Hardware);
        return WeeksForWork(work, int64_t{team.Hardware} * 10);
    }
    if (call.Kind == pkApplication)
        return WeeksForWork(work, int64_t{team.Coding} * 10);
    // Adding one keeps level 0 from wiping out the output; strength 30 at level 2 yields 90 a
    // week.
    if (call.Kind == pkResearch)
        return WeeksForWork(work, int64_t{team.Research} * (world.GameState.ResearchLevel + 1));
    return std::nullopt;
}

int32_t Clamp(int32_t value, int32_t low, int32_t high)
{
    return std::clamp(value, low, high);
}

} // namespace

bool TeamIsChoosable(const TWorld& world, int32_t team)
{
    if (!IsTeam(team))
        return false;
    const TTeam& entry = world.GameState.Teams[team];
    return entry.Task == 0 && entry.Members[1] != 0;
}

std::string TaskTypeText(const TWorld& world, int32_t kind, int32_t subKind, int32_t platform)
{
    std::string prefix;
    // A platform number outside the table is treated like 0: the prefix stays empty and the table
    // is not read.
    if (platform != 0 && TPlatformTable::InRange(platform))
        prefix = world.Platforms[platform].Name.Str() + " ";
    std::string text;
    switch (kind) {
    case pkGame:
        text = prefix + "Software";
        break;
    case pkApplication:
        text = "Application";
        break;
    case pkPlatform:
        text = "Hardware";
        break;
    // The platform's name is replaced and no text is set, so this kind shows something only when a
    // subkind matches below, such as "Peripheral Controller".
    case pkPeripherals:
        prefix = "Peripheral ";
        break;
    case pkResearch:
        text = "Research";
        break;
    default:
        break;
    }
    for (const auto& [code, name] : SubKindTexts)
        if (code == subKind)
            text = prefix + name;
    return text;
}

int32_t FreelancerWeeklyCost(int32_t gameLevel)
{
    // At level 3 this is 3 * 250 + 750 = 1500.
    return gameLevel * 250 + 750;
}

int32_t FreelancerCount(long double spinValue)
{
    // Clamping before rounding keeps huge values out of lround and the narrowing cast. 10.4
    // becomes 10, and 2.5 becomes 3 because lround takes halves away from zero.
    const long double kept = std::clamp(spinValue, 0.0L, static_cast<long double>(MaxFreelancers));
    return static_cast<int32_t>(std::lround(kept));
}

std::optional<int64_t> WeeksForWork(int64_t work, int64_t weeklyOutput)
{
    // Work is tested before output, so a team with strength 0 still gets 0 weeks when a discipline
    // has nothing to do.
    if (work <= 0)
        return 0;
    if (weeklyOutput <= 0)
        return std::nullopt;
    // Only full weeks count: 95 work at 10 a week gives 9.
    return work / weeklyOutput;
}

TTeamEstimate EstimateTeam(const TWorld& world, const TTeamChoiceCall& call, int32_t team,
                           const TFreelancerCounts& freelancers, int32_t gameExternalCosts)
{
    TTeamEstimate estimate;
    if (!IsTeam(team))
        return estimate;
    const TTeam& entry = world.GameState.Teams[team];
    estimate.StudyTime = entry.StudyTime;
    const int64_t weeklyCost = TeamWeeklyCost(world, team);
    if (call.Kind != pkGame) {
        estimate.Weeks = NonGameWeeks(world, call, entry);
        if (estimate.Weeks)
            estimate.Expenses = weeklyCost * *estimate.Weeks;
        return estimate;
    }
    // Each freelancer adds one unit of weekly output to the team's strength in that discipline.
    // The sum is widened first so that it cannot overflow 32 bits.
    estimate.CodingWeeks =
        WeeksForWork(call.CodingWork, int64_t{entry.Coding} + freelancers.Programming);
    estimate.DesignWeeks =
        WeeksForWork(call.DesignWork, int64_t{entry.Design} + freelancers.Design);
    estimate.GraphicsWeeks =
        WeeksForWork(call.GraphicsWork, int64_t{entry.Graphics} + freelancers.Graphics);
    // One discipline without output leaves the totals empty, yet the weeks found for the others
    // stay in the estimate and still reach their labels.
    if (!estimate.CodingWeeks || !estimate.DesignWeeks || !estimate.GraphicsWeeks)
        return estimate;
    // The disciplines count as running side by side, so the longest sets the length: 4, 9 and 6
    // weeks give 9.
    const int64_t weeks =
        std::max({*estimate.CodingWeeks, *estimate.DesignWeeks, *estimate.GraphicsWeeks});
    const int64_t freelancerCount =
        int64_t{freelancers.Programming} + freelancers.Design + freelancers.Graphics;
    estimate.Weeks = weeks;
    // Freelancers are paid for the whole length, not just their own discipline's weeks. A team
    // costing 2000 a week for 9 weeks, with 2 freelancers at 1000 and external costs of 5000,
    // comes to 18000 + 18000 + 5000 = 41000.
    estimate.Expenses = weeklyCost * weeks +
                        freelancerCount * FreelancerWeeklyCost(world.GameState.GameLevel) * weeks +
                        gameExternalCosts;
    return estimate;
}

TTeamChoiceView TeamChoiceView(const TWorld& world, const TTeamChoiceCall& call)
{
    TTeamChoiceView view;
    view.Label1 =
        call.Wide ? "Choose a team for the new task :" : "Which team should execute the task :";
    view.FormWidth = call.Wide ? WideFormWidth : NarrowFormWidth;
    view.BMPButton1Left = call.Wide ? WideOkLeft : NarrowOkLeft;
    view.BMPButton2Visible = call.Wide;
    view.Panel1Visible = call.Wide;
    view.dxContainer1Visible = call.Wide && call.Kind == pkGame;
    // A game's team is confirmed in the wide form only when its design is
    // finished, the last step of the game wizard.
    view.Escape = !call.Wide            ? TTeamChoiceEscape::Confirm
                  : call.Kind == pkGame ? TTeamChoiceEscape::StepBack
                                        : TTeamChoiceEscape::Cancel;
    view.Label21 = TaskTypeText(world, call.Kind, call.SubKind, call.Platform);
    view.StringGrid1.push_back({"Team name", "Employees", "Team spirit", "Coding", "Design", "GFX",
                                "Hardware", "Research", ""});
    const bool showsCoding = !IsHardwareKind(call.Kind);
    const bool showsArt = call.Kind == pkGame;
    // Peripherals show Hardware whatever the subkind and games do not show it; other kinds show it
    // only for subkinds below ps3DLibrary.
    const bool showsHardware =
        call.Kind == pkPeripherals || (call.Kind != pkGame && call.SubKind < ps3DLibrary);
    const bool showsResearch = call.Kind == pkPlatform || call.Kind == pkResearch;
    for (int32_t team = 1; team <= TeamCount; ++team) {
        if (!TeamIsChoosable(world, team))
            continue;
        const TTeam& entry = world.GameState.Teams[team];
        auto shown = [](bool used, int32_t value) { return used ? std::to_string(value) : "*"; };
        // Hardware and Research are cut to a tenth for display, so 57 shows as 5. The cells must
        // follow the order of the header row, with the team number last for TeamOfRow.
        view.StringGrid1.push_back(
            {entry.Name.Str(), std::to_string(TeamSize(world, team)), std::to_string(entry.Spirit),
             shown(showsCoding, entry.Coding), shown(showsArt, entry.Design),
             shown(showsArt, entry.Graphics), shown(showsHardware, entry.Hardware / 10),
             shown(showsResearch, entry.Research / 10), std::to_string(team)});
    }
    return view;
}

int32_t TeamOfRow(const TTeamChoiceView& view, int32_t row)
{
    // Row 0 holds headings and is turned away together with rows past the end, before stoi reads
    // the number cell.
    if (row < 1 || row >= static_cast<int32_t>(view.StringGrid1.size()))
        return 0;
    return std::stoi(view.StringGrid1[static_cast<size_t>(row)][TeamGridNumberColumn]);
}

TTeamChoiceOpening OpenTeamChoice(const TTeamChoiceView& view, int32_t preselectedTeam,
                                  int32_t previousRow)
{
    const int32_t lastRow = static_cast<int32_t>(view.StringGrid1.size()) - 1;
    TTeamChoiceOpening opening;
    // With only the header in the grid the row is 0; testing that first also spares std::clamp an
    // upper bound below its lower one, which is undefined. With three team rows, a previous row of
    // 7 becomes 3.
    opening.Row = lastRow < 1 ? 0 : Clamp(previousRow, 1, lastRow);
    if (preselectedTeam == 0) {
        opening.ShownTeam = TeamOfRow(view, opening.Row);
        return opening;
    }
    for (int32_t row = 1; row <= lastRow; ++row)
        if (TeamOfRow(view, row) == preselectedTeam)
            opening.Row = row;
    // If no row matched, Row still holds the clamped previous row, so the selected row and the
    // team on show can differ.
    opening.ShownTeam = preselectedTeam;
    return opening;
}

TTeamEstimateView TeamEstimateView(const TWorld& world, const TTeamDialogState& state,
                                   const TFreelancerCounts& freelancers)
{
    const TTeamEstimate estimate =
        EstimateTeam(world, state.Call, state.ShownTeam, freelancers, state.GameExternalCosts);
    TTeamEstimateView view;
    view.Label4 = NumberText(estimate.Weeks);
    view.Label19 = NumberText(estimate.Expenses);
    view.Label24 = std::to_string(estimate.StudyTime);
    // For other kinds these three labels stay empty instead of showing a dash.
    if (state.Call.Kind == pkGame) {
        view.Label7 = NumberText(estimate.CodingWeeks);
        view.Label10 = NumberText(estimate.DesignWeeks);
        view.Label11 = NumberText(estimate.GraphicsWeeks);
    }
    return view;
}

void BeginTeamChoice(TTeamDialogState& state, const TTeamChoiceCall& call)
{
    // ShownTeam and GameExternalCosts are not reset here and carry over until something else sets
    // them.
    state.Call = call;
    state.ChosenTeam = 0;
    state.SteppedBack = false;
    state.ChosenFreelancersProgramming = 0;
    state.ChosenFreelancersDesign = 0;
    state.ChosenFreelancersGraphics = 0;
}

void ConfirmTeamChoice(TTeamDialogState& state, const TFreelancerCounts& freelancers)
{
    state.ChosenTeam = state.ShownTeam;
    const bool game = state.Call.Kind == pkGame;
    // The counts are clamped again because they arrive as plain numbers that need not have passed
    // through FreelancerCount.
    auto kept = [game](int32_t count) { return game ? Clamp(count, 0, MaxFreelancers) : 0; };
    state.ChosenFreelancersProgramming = kept(freelancers.Programming);
    state.ChosenFreelancersDesign = kept(freelancers.Design);
    state.ChosenFreelancersGraphics = kept(freelancers.Graphics);
}

void CancelTeamChoice(TTeamDialogState& state)
{
    state.ChosenTeam = 0;
}

void StepBackFromTeamChoice(TTeamDialogState& state)
{
    // ChosenTeam is 0 after a plain cancel too; SteppedBack is what lets the caller tell the two
    // apart.
    state.ChosenTeam = 0;
    state.SteppedBack = true;
}
