/*
 * Works out the company's way to a platform of its own and carries out the steps.
 * PlanPlatformSteps reads a const world and appends factory, design, assembly line and release
 * steps; ApplyPlatformStep later turns one step into commands that change the world. A design is
 * made twice: PlanPlatformDesign tries it on scratch objects and keeps chips, board and name in
 * the step, then StartDesign rebuilds it from the step, pays and commits. Both run ChooseChips,
 * the board test and ToOverview in that order, so a change to one path must be matched in the
 * other.
 */
#include "engine/active_player/active_platform.h"

#include <string>

#include "engine/active_player/active_plan.h"
#include "engine/commands/board_test_commands.h"
#include "engine/commands/building_commands.h"
#include "engine/commands/platform_design_commands.h"
#include "engine/commands/product_commands.h"
#include "engine/commands/production_commands.h"
#include "engine/database/game_database.h"
#include "engine/platform_design/board_connections.h"
#include "engine/platform_design/board_test.h"
#include "engine/platform_design/chip_choice.h"
#include "engine/platform_design/motherboard.h"
#include "engine/platform_design/platform_overview.h"
#include "model/code_sets.h"
#include "model/rules/team_rules.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

// A row counts when it is both marked as player made and named; an empty name means the row is not
// in use, whatever its mark says.
bool HasOwnPlatform(const TWorld& world)
{
    for (int32_t p = 1; p <= MaxPlatforms; ++p)
        if (world.Platforms[p].PlayerMade != 0 && !world.Platforms[p].Name.Empty())
            return true;
    return false;
}

// Looks at the projects of all teams, so a new platform designed by any team holds back a second
// design.
bool PlatformDesignRunning(const TWorld& world)
{
    for (int32_t slot = 1; slot <= MaxProjects; ++slot)
        if (world.Projects[slot].Kind == pkPlatform && world.Projects[slot].SubKind == psNew &&
            !world.Projects[slot].Name.Empty())
            return true;
    return false;
}

// ValidTeam comes first because the tests after it use the number as an index. A team without
// members is not idle here, even though its task is 0.
bool IdleTeam(const TWorld& world, int32_t team)
{
    return ValidTeam(team) && TeamSize(world, team) > 0 && world.GameState.Teams[team].Task == 0;
}

// Names are compared in upper case, so "Orbit 1985" and "ORBIT 1985" are the same name. "New
// Platform" is refused in any spelling of its case, and an empty name is refused as long as the
// table has an unnamed row, since the two match.
bool PlatformNameFree(const TWorld& world, const std::string& name)
{
    const std::string key = UpperCaseText(name);
    if (key == "NEW PLATFORM")
        return false;
    for (int32_t p = 1; p <= MaxPlatforms; ++p)
        if (UpperCaseText(world.Platforms[p].Name.Str()) == key)
            return false;
    return true;
}

// The chip of a grid by the fixed rule: the second when three or more are
// listed, else the first; 0 for an empty grid.
int32_t GridChip(const TWorld& world, uint8_t type, bool second)
{
    const std::vector<TDesignChipRow> rows = DesignChipRows(world, type);
    if (rows.empty())
        return 0;
    // With four rows and second set, this takes rows[1]; with two rows it falls back to rows[0],
    // as it does whenever second is false.
    return rows[second && rows.size() >= 3 ? 1 : 0].Index;
}

// The chip step and the board options of the step's design on a fresh
// design for the team; false when a chip is refused.
bool ChooseChips(const TWorld& world, TPlatformDesign& design, const TPlatformDesign& chosen)
{
    const struct {
        TDesignChipSlot slot;
        int32_t chip;
    } chips[] = {{TDesignChipSlot::Gpu, chosen.DesignGpu},
                 {TDesignChipSlot::Cpu1, chosen.DesignCpu1},
                 {TDesignChipSlot::Spu, chosen.DesignSpu},
                 {TDesignChipSlot::Cpu2, chosen.DesignCpu2}};
    // A chip of 0 means that the slot stays empty and is skipped, which is how a plan without a
    // second CPU passes. After a refusal the design is left half filled, so callers drop it.
    for (const auto& c : chips)
        if (c.chip > 0 && !ChooseDesignChip(world, design, c.slot, c.chip).Ok)
            return false;
    ChipChoiceSummary(world, design);
    // The options are copied after the chips are chosen, so the step's values stand over whatever
    // the chip step left in these fields.
    design.DesignPlatformType = chosen.DesignPlatformType;
    design.MiniatureLevel = chosen.MiniatureLevel;
    design.MemoryIndex = chosen.MemoryIndex;
    design.BoardQualityIndex = chosen.BoardQualityIndex;
    design.MainCpuSpeed = chosen.MainCpuSpeed;
    design.SecondCpuSpeed = chosen.SecondCpuSpeed;
    design.SoundChip = chosen.SoundChip;
    design.VectorChip = chosen.VectorChip;
    design.BltChip = chosen.BltChip;
    design.CoProcessor = chosen.CoProcessor;
    design.SecondCpuInstalled = chosen.SecondCpuInstalled;
    return true;
}

// Builds the board anew from the design and takes nothing but the positions from the given places.
// Which chips are on the board thus follows from the design, not from the board stored in the
// step.
TMotherboard PlacedBoard(const TPlatformDesign& design, const TMotherboard& places)
{
    TMotherboard board;
    SetUpBoard(board, design);
    for (int chip = 0; chip < BoardChipCount; ++chip) {
        board[chip].Left = places[chip].Left;
        board[chip].Top = places[chip].Top;
    }
    return board;
}

// The overview as entering it and leaving its choices makes it.
void ToOverview(const TWorld& world, const TMotherboard& board, TPlatformDesign& design)
{
    // The connections come first: they are worked out from the board into the design, and the
    // overview then starts from that design. The work that PlanPlatformDesign measures is read
    // after this call.
    ComputeConnections(board, design);
    EnterPlatformOverview(design);
    UpdatePlatformOverview(world, design, world.Run.CurrentYear);
}

bool OnAnyLine(const TWorld& world, int32_t platform)
{
    for (int32_t line = 1; line <= AssemblyLineCount; ++line)
        if (world.GameState.AssemblyLines[line].Platform == platform)
            return true;
    return false;
}

int32_t FreeLine(const TWorld& world)
{
    const int32_t lines = std::min<int32_t>(AssemblyLineCount, 3 * world.GameState.FactoryLevel);
    for (int32_t line = 1; line <= lines; ++line)
        if (world.GameState.AssemblyLines[line].Platform == 0)
            return line;
    return 0;
}

// Carries out a planned design on the real world. The team, name and chips are checked again
// because steps carried out earlier in the week may have changed the world since the plan was
// made.
TCommandResult StartDesign(TWorld& world, const TPlayStep& step)
{
    const int32_t team = step.Design.DesignTeam;
    // The factory menu offers only an idle team, and the overview would
    // refuse a taken name: neither pays for a board test.
    if (!IdleTeam(world, team))
        return TCommandResult::Refused("Platform", "The team is busy.");
    if (!PlatformNameFree(world, step.PlatformName))
        return TCommandResult::Refused("Platform", "The name is taken.");
    TPlatformDesign design;
    design.DesignTeam = team;
    design.DesignTeamHardware = world.GameState.Teams[team].Hardware;
    if (!ChooseChips(world, design, step.Design))
        return TCommandResult::Refused("Platform", "A chip of the design is not offered.");
    const TMotherboard board = PlacedBoard(design, step.Board);
    // The test is paid for before it runs, and a failed test returns without giving the money
    // back. The plan has already passed the same test on the same places without paying, so a
    // failure here means that something changed in between.
    if (TCommandResult paid = PayForBoardTest(world, design); !paid.Ok)
        return paid;
    const TBoardTestResult test = RunBoardTest(board, design, PlainBoardPicture());
    if (!test.Passed)
        return TCommandResult::Refused("Platform", "The board test failed.");
    ToOverview(world, board, design);
    int32_t slot = 0;
    TCommandResult committed =
        CommitPlatformDesign(world, design, step.PlatformName, world.Database.List_games.RowCount(),
                             world.Run.CurrentWeek, slot);
    return committed.Ok ? TCommandResult::Done() : committed;
}

} // namespace

bool PlatformTeamWanted(const TWorld& world)
{
    // Both end years belong to the range. A factory still under construction counts as well, so
    // hiring for the team can begin before the factory stands.
    return world.Run.CurrentYear >= PlatformFirstYear &&
           world.Run.CurrentYear <= PlatformLastYear && !HasOwnPlatform(world) &&
           (world.GameState.FactoryLevel > 0 || ConstructionRunning(world, TBuilding::Factory));
}

// Positions are fixed per chip and fit the chips that the plain design uses. Any other chip gets
// the default place of -1, which PlanPlatformDesign reads as a design it cannot lay out.
TBoardPlace TidyBoardPlace(int chip)
{
    switch (chip) {
    case bcMainCpu:
        return {10, 10};
    case bcIo:
        return {200, 10};
    case bcGfx:
        return {200, 150};
    case bcSound:
        return {200, 260};
    case bcRam1:
        return {20, 250};
    case bcRam2:
        return {80, 250};
    default:
        return {};
    }
}

// Rehearses the whole design without touching the world: chosen is the wish list kept in the step,
// while design is a scratch copy that goes through the real chip, board and overview rules. Any
// failure on the way gives nullopt, so a step that is returned has passed them all.
std::optional<TPlayStep> PlanPlatformDesign(const TWorld& world, int32_t team)
{
    // A hardware skill of 0 or less is turned away here because the skill is the divisor of the
    // weeks test further down.
    if (!IdleTeam(world, team) || world.GameState.Teams[team].Hardware <= 0)
        return std::nullopt;
    TPlayStep step;
    step.Kind = TPlayStepKind::StartPlatformDesign;
    TPlatformDesign& chosen = step.Design;
    chosen.DesignTeam = team;
    chosen.DesignTeamHardware = world.GameState.Teams[team].Hardware;
    chosen.DesignGpu = GridChip(world, dcGpu, true);
    chosen.DesignCpu1 = GridChip(world, dcCpu, false);
    chosen.DesignSpu = GridChip(world, dcSpu, true);
    chosen.DesignPlatformType = 2; // "Console"
    chosen.MiniatureLevel = PlatformMiniatureLevel;
    if (chosen.DesignGpu == 0 || chosen.DesignCpu1 == 0 || chosen.DesignSpu == 0)
        return std::nullopt;
    TPlatformDesign design;
    design.DesignTeam = team;
    design.DesignTeamHardware = chosen.DesignTeamHardware;
    if (!ChooseChips(world, design, chosen) || !ChipChoiceSummary(world, design).ContinueEnabled)
        return std::nullopt;
    TMotherboard places;
    SetUpBoard(places, design);
    // Chips that the design leaves off the board keep the position SetUpBoard gave them; a chip on
    // the board without a tidy place ends the plan.
    for (int chip = 0; chip < BoardChipCount; ++chip) {
        if (!places[chip].OnBoard)
            continue;
        const TBoardPlace place = TidyBoardPlace(chip);
        if (place.Left < 0)
            return std::nullopt;
        places[chip].Left = place.Left;
        places[chip].Top = place.Top;
    }
    if (!RunBoardTest(places, design, PlainBoardPicture()).Passed)
        return std::nullopt;
    ToOverview(world, places, design);
    // Work divided by skill gives the weeks. With a skill of 100, work of 26,000 takes 260 weeks
    // and is accepted, while 27,000 takes 270 and is not.
    if (design.DesignWork / chosen.DesignTeamHardware > MaxDesignWeeks)
        return std::nullopt;
    step.Board = places;
    step.PlatformName = "Orbit " + std::to_string(world.Run.CurrentYear);
    // The name holds nothing but the year, so a second platform in the same year would clash and
    // no design is planned.
    if (!PlatformNameFree(world, step.PlatformName))
        return std::nullopt;
    return step;
}

int64_t YearWagesWithPlatformTeam(const TWorld& world)
{
    int64_t wages = 0;
    int64_t people = 0;
    for (int32_t index = 1; index <= MaxEmployees; ++index)
        if (world.Employees[index].WorksForPlayer) {
            wages += world.Employees[index].Wage;
            ++people;
        }
    // Scales the wages up to the larger staff at the average wage. Four people paid 8,000 in all,
    // with a TeamTarget of 4, give 12 * 8,000 * 8 / 4 = 192,000. Multiplying before dividing keeps
    // the rounding loss small, and an empty staff gives 0 instead of a division by zero.
    return people == 0 ? 0 : 12 * wages * (people + TeamTarget) / people;
}

bool FactoryAffordable(int64_t netCash, int64_t factoryPrice, int64_t pastYearIncome,
                       int64_t yearWagesWithTeam)
{
    // A price of 1,000,000 and yearly wages of 200,000 ask for 2,000,000 + 2,000,000 = 4,000,000
    // of net cash and an income of 1,000,000. Both limits are inclusive.
    return netCash >= FactoryCashFactor * factoryPrice + FactoryYearsOfWages * yearWagesWithTeam &&
           pastYearIncome >= FactoryIncomeFactor * yearWagesWithTeam;
}

// Every condition is read from the world as it stands before any step is carried out. The factory
// step needs level 0 and the design step a level above 0, so one call never plans both.
void PlanPlatformSteps(const TWorld& world, std::vector<TPlayStep>& steps)
{
    const bool decade =
        world.Run.CurrentYear >= PlatformFirstYear && world.Run.CurrentYear <= PlatformLastYear;
    const int64_t cash = world.GameState.Cash;
    const bool ownPlatform = HasOwnPlatform(world);
    if (decade && !ownPlatform && world.GameState.FactoryLevel == 0 &&
        !ConstructionRunning(world, TBuilding::Factory) &&
        FactoryAffordable(cash - world.GameState.Loan, BuildingPrice(world, TBuilding::Factory),
                          IncomeOfPastYear(world), YearWagesWithPlatformTeam(world)) &&
        CheckConstruction(world, TBuilding::Factory).Ok) {
        TPlayStep step;
        step.Kind = TPlayStepKind::BuildFactory;
        steps.push_back(step);
    }
    if (decade && !ownPlatform && world.GameState.FactoryLevel > 0 &&
        !PlatformDesignRunning(world) && cash > PlatformCashReserve) {
        if (std::optional<TPlayStep> design = PlanPlatformDesign(world, PlatformTeam))
            steps.push_back(std::move(*design));
    }
    for (int32_t product = 1; product <= MaxProducts; ++product) {
        const TProductRef& entry = world.GameState.Products[product];
        // InRange must stand before the table lookups because entry.Year is the index of the
        // platform row here.
        if (entry.Kind != ptPlatform || !TPlatformTable::InRange(entry.Year) ||
            world.Platforms[entry.Year].Name.Empty() || world.Platforms[entry.Year].PlayerMade == 0)
            continue;
        // No year limit applies from here on, so a finished platform is still produced and
        // released after the platform years. A platform without a line is considered for a line
        // and not for release, so its release has to wait for a later plan.
        if (!OnAnyLine(world, entry.Year)) {
            if (const int32_t line = FreeLine(world); line > 0) {
                TPlayStep step;
                step.Kind = TPlayStepKind::AssignLine;
                step.Line = line;
                step.Product = product;
                steps.push_back(step);
            }
        } else if (!entry.Released &&
                   ReleaseStockQuestion(world, product).Kind == TReleaseQuestion::TKind::None) {
            TPlayStep step;
            step.Kind = TPlayStepKind::ReleasePlatform;
            step.Product = product;
            steps.push_back(step);
        }
    }
}

int32_t PlannedDesignTeam(const std::vector<TPlayStep>& steps)
{
    for (const TPlayStep& step : steps)
        if (step.Kind == TPlayStepKind::StartPlatformDesign)
            return step.Design.DesignTeam;
    return 0;
}

// The return value says whether the step was one of these kinds, not whether it succeeded; success
// is in result, which stays untouched when false is returned.
bool ApplyPlatformStep(TWorld& world, const TPlayStep& step, TCommandResult& result)
{
    switch (step.Kind) {
    case TPlayStepKind::BuildFactory:
        result = StartConstruction(world, TBuilding::Factory);
        return true;
    case TPlayStepKind::StartPlatformDesign:
        result = StartDesign(world, step);
        return true;
    case TPlayStepKind::AssignLine:
        result = AssignAssemblyLine(world, step.Line, step.Product);
        // A new assignment changes which lines need workers, so they are recounted; a refused one
        // leaves the count alone.
        if (result.Ok)
            RecountLineWorkers(world);
        return true;
    case TPlayStepKind::ReleasePlatform: {
        const TReleaseOutcome released = ReleaseProduct(world, step.Product);
        result = released.Result.Ok ? TCommandResult::Done() : released.Result;
        return true;
    }
    default:
        return false;
    }
}
