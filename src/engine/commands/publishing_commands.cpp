/*
 * Runs the in-house publishing department: games booked on lines, lines and upgrades bought, staff
 * dismissed and the department sold. A line's Year and Game together tell what it holds: a project
 * slot with Game 0 after PublishInHouse, a release year and row after PutProductOnLine. Staff
 * skill and OpenLines limit each other, as skill caps the lines that can be bought and open lines
 * restrict who can be fired. Purchases are paid through BookBuildingCost once their checks have
 * passed.
 */
#include "engine/commands/publishing_commands.h"

#include "engine/rules/publishing_prices.h"
#include "model/rules/team_rules.h"
#include "model/rules/warehouse_rules.h"
#include "model/world.h"

namespace {

const char* const NoDepartmentText = "You do not have inhouse publishing department.\r\n"
                                     "To be able to publish your own games you need to built a\r\n"
                                     "publishing department.\r\n"
                                     "Goto Headquarter and choose new buildings to start building.";

bool LineOpen(const TGameState& state, int32_t line)
{
    return line >= 1 && line <= state.OpenLines && line <= PublishingLineCount;
}

} // namespace

int32_t FreeInHouseLine(const TWorld& world)
{
    const TGameState& state = world.GameState;
    // The search ends at the first line that is not open. Free means not running, whatever the
    // line still names.
    for (int32_t line = 1; LineOpen(state, line); ++line)
        if (!state.PublishingLines[line].Running)
            return line;
    return 0;
}

TCommandResult PublishInHouse(TWorld& world, int32_t slot, int32_t line)
{
    if (!TProjectTable::InRange(slot) || world.Projects[slot].Name.Empty())
        return TCommandResult::Refused("No game", "There is no finished game to publish");
    TGameEntry& game = world.Projects[slot].Game;
    if (game.Company != 0)
        return TCommandResult::Refused("You have a publisher deal",
                                       "You already have a publisher deal for this game");
    TGameState& state = world.GameState;
    if (state.PublisherBuilding == 0)
        return TCommandResult::Refused("No publishing department", NoDepartmentText);
    if (!LineOpen(state, line))
        return TCommandResult::Refused("N/A", "This production line is not open");
    // Every refusal comes before the first write, so the game and the line are booked together or
    // not at all.
    TPublishingLine& booked = state.PublishingLines[line];
    if (booked.Running)
        return TCommandResult::Refused("Line in use", "This production line is already in use");
    game.PublishedByPlayer = 1;
    game.Company = InHousePublisher;
    game.PublisherShare = 0;
    game.PublisherOutput = 0;
    game.Hype += 1;
    // Year holds the task until the release replaces it by the release row.
    booked.Selected = slot;
    booked.Year = slot;
    booked.Game = 0;
    booked.Running = 1;
    // For an in-house game this field carries the line number, not the advertising score that
    // SignPublisherDeal stores in it.
    game.PublisherAdvertising = static_cast<int16_t>(line);
    return TCommandResult::Done();
}

namespace {

constexpr int32_t TopLevel = 4;

// Bounds the index only; whether the line has been bought is what LineOpen tests.
bool ValidLine(int32_t line)
{
    return line >= 1 && line <= PublishingLineCount;
}

void BookBuildingCost(TWorld& world, int64_t price)
{
    TGameState& state = world.GameState;
    state.Cash -= price;
    // The price also counts towards the year's building costs; the sum is made in 64 bits and then
    // narrowed to the 32-bit entry.
    state.YearBuildingCost[world.Run.CurrentYear] =
        static_cast<int32_t>(state.YearBuildingCost[world.Run.CurrentYear] + price);
}

TCommandResult CheckUpgrade(const TWorld& world, int32_t level, int64_t price)
{
    if (level >= TopLevel)
        return TCommandResult::Refused("No upgrades available",
                                       "The production lines cannot be upgraded. The production "
                                       "line level is the highest possible");
    // Cash has to exceed the price: 50,000 against a price of 50,000 is refused, 50,001 passes and
    // leaves 1.
    if (world.GameState.Cash <= price)
        return TCommandResult::Refused("Not enough money.",
                                       "You need more money to be able to buy this upgrade.");
    return TCommandResult::Done();
}

bool OnStaff(const TWorld& world, int32_t employee)
{
    // 0 stands for an empty staff entry, so a search for it would match a vacant place.
    if (employee == 0)
        return false;
    for (int32_t member : world.GameState.PublisherStaff)
        if (member == employee)
            return true;
    return false;
}

} // namespace

TCommandResult BuyPublishingLine(TWorld& world)
{
    TGameState& state = world.GameState;
    std::string missing;
    // Reasons are collected rather than returned at once, so the player can read both together;
    // the first ends in a blank for the join.
    if (state.OpenLines >= LinesStaffCanRun(PublishingTeamSkill(world)))
        missing = "You need more employees to open more lines. ";
    // A building level of 2 allows 3 open lines, so the purchase of a fourth is held back.
    if (state.OpenLines >= state.PublisherBuilding + 1)
        missing += "You need to upgrade you publisher department to open additional lines.";
    const int64_t price = NewLinePrice(world.Run.CurrentYear);
    // Tested before the collected reasons are reported, so a lack of money hides them. Cash equal
    // to the price is enough here.
    if (state.Cash < price)
        return TCommandResult::Refused(
            "Not enough cash", "You do not have enough cash to buy an extra line at the moment");
    if (!missing.empty())
        return TCommandResult::Refused("Not available", missing);
    if (state.OpenLines >= PublishingLineCount)
        return TCommandResult::Refused("Not available", "Maximum lines");
    state.OpenLines += 1;
    BookBuildingCost(world, price);
    return TCommandResult::Done();
}

TCommandResult CheckPublisherOutputUpgrade(const TWorld& world)
{
    return CheckUpgrade(world, world.GameState.PublisherLevel, OutputUpgradePrice(world.GameState));
}

TCommandResult UpgradePublisherOutput(TWorld& world)
{
    if (TCommandResult check = CheckPublisherOutputUpgrade(world); !check.Ok)
        return check;
    // Read before the level rises, because the price is worked out from the same GameState that
    // holds the level.
    const int64_t price = OutputUpgradePrice(world.GameState);
    world.GameState.PublisherLevel += 1;
    UpdatePublisherMaxOutput(world);
    BookBuildingCost(world, price);
    return TCommandResult::Done();
}

TCommandResult CheckPressUpgrade(const TWorld& world)
{
    return CheckUpgrade(world, world.GameState.PressLevel, PressUpgradePrice(world.GameState));
}

TCommandResult UpgradePressLevel(TWorld& world)
{
    if (TCommandResult check = CheckPressUpgrade(world); !check.Ok)
        return check;
    // As in UpgradePublisherOutput, the price is fixed before the level changes.
    const int64_t price = PressUpgradePrice(world.GameState);
    world.GameState.PressLevel += 1;
    BookBuildingCost(world, price);
    return TCommandResult::Done();
}

TCommandResult TogglePublishingLine(TWorld& world, int32_t line)
{
    if (!ValidLine(line))
        return TCommandResult::Refused("N/A", "This production line is not open");
    TPublishingLine& l = world.GameState.PublishingLines[line];
    // A running line stops in any case. An idle one starts only when both year and row are set, so
    // an empty line, or one that holds a project slot with Game 0, stays idle.
    l.Running = !l.Running && l.Year != 0 && l.Game != 0 ? 1 : 0;
    return TCommandResult::Done();
}

TCommandResult PutProductOnLine(TWorld& world, int32_t line, int32_t year, int32_t row)
{
    if (!ValidLine(line))
        return TCommandResult::Refused("N/A", "This production line is not open");
    // Row 0 is refused because Game 0 on a line does not name a released game.
    if (!TGameTable::InRange(year) || row < 1 || row > GameRowsPerYear)
        return TCommandResult::Refused("No product", "Choose a product for the line");
    TPublishingLine& l = world.GameState.PublishingLines[line];
    // Replaces whatever the line held, running or not, and starts it at once.
    l.Selected = year;
    l.Year = year;
    l.Game = row;
    l.Running = 1;
    return TCommandResult::Done();
}

TCommandResult SetLineInhouseOnly(TWorld& world, int32_t line, bool inhouseOnly)
{
    if (!ValidLine(line))
        return TCommandResult::Refused("N/A", "This production line is not open");
    world.GameState.PublishingLines[line].InhouseOnly = inhouseOnly ? 1 : 0;
    return TCommandResult::Done();
}

bool CanFirePublisherEmployee(const TWorld& world, int32_t employee)
{
    // Someone outside the team adds no skill to it, so the open lines do not stand in the way;
    // FirePublisherEmployee turns such a person down itself.
    if (!TEmployeeTable::InRange(employee) || !OnStaff(world, employee))
        return true;
    // The skill that remains must still carry the open lines. With 50 in total and three lines,
    // losing 12 leaves 38 and is refused, losing 10 leaves 40 and passes.
    const int32_t left = PublishingTeamSkill(world) - world.Employees[employee].Publishing;
    switch (world.GameState.OpenLines) {
    case 4:
        return left >= 70;
    case 3:
        return left >= 40;
    case 2:
        return left >= 15;
    default:
        return left >= 0;
    }
}

TCommandResult CheckFirePublisherEmployee(const TWorld& world, int32_t employee)
{
    if (!CanFirePublisherEmployee(world, employee))
        return TCommandResult::Refused(
            "Not possible",
            "You cannot fire this employee with the current number of production lines");
    return TCommandResult::Done();
}

TCommandResult FirePublisherEmployee(TWorld& world, int32_t employee)
{
    // Has to come before the skill check, which answers yes for anyone who is not on the staff.
    if (!TEmployeeTable::InRange(employee) || !OnStaff(world, employee))
        return TCommandResult::Refused("No employee Selected",
                                       "You need to select an employee from the employee list");
    if (IsPlayerRecord(world.Employees[employee]))
        return TCommandResult::Refused("Not possible", "You cannot fire yourself :)");
    if (TCommandResult check = CheckFirePublisherEmployee(world, employee); !check.Ok)
        return check;
    RemoveFromPublishingTeam(world, employee);
    return TCommandResult::Done();
}

TCommandResult CheckSellPublisherDepartment(const TWorld& world)
{
    // Only running lines block the sale; an idle line may still name a product.
    for (int32_t line = 1; line <= PublishingLineCount; ++line)
        if (world.GameState.PublishingLines[line].Running)
            return TCommandResult::Refused(
                "Lines Still active",
                "Some of the productions lines is still active. You need to stop production "
                "before you can sell the publisher department");
    return TCommandResult::Done();
}

TCommandResult SellPublisherDepartment(TWorld& world, int64_t& value)
{
    // Set first, so that each refusal reports a sale value of 0.
    value = 0;
    if (TCommandResult check = CheckSellPublisherDepartment(world); !check.Ok)
        return check;
    TGameState& state = world.GameState;
    if (state.PublisherBuilding == 0)
        return TCommandResult::Refused("No publishing", "You do not have a publishing department");
    // Taken before the resets below, as the value is worked out from the same state they change.
    value = DepartmentSaleValue(state);
    // Lines and output level go back to 1, not 0. PublisherBuilding at 0 marks the department as
    // gone, and PublishInHouse refuses on it.
    state.OpenLines = 1;
    state.PublisherLevel = 1;
    state.PublisherBuilding = 0;
    state.Cash += value;
    // Walks down the list so that, should a removal move later entries forward, those still to be
    // visited keep their places. The player's own entry is passed over and stays on the staff.
    for (int32_t entry = 100; entry >= 1; --entry) {
        const int32_t member = state.PublisherStaff[entry];
        if (member != 0 && member != state.PlayerEmployeeId)
            RemoveFromPublishingTeam(world, member);
    }
    return TCommandResult::Done();
}
