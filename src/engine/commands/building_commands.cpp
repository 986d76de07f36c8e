/*
 * Prices and carries out the growth of the company's buildings and facilities, driven by two
 * tables whose rows point at the matching level in the game state. A building goes through
 * CheckConstruction and becomes a project that carries its price as cost, while a facility is
 * raised and paid for in one call. Speeding up works on such a construction project and adds to
 * its cost without touching the cash. The question and label functions use the same price
 * functions as the commands, so the player sees the amount that will be applied.
 */
#include "engine/commands/building_commands.h"

#include <algorithm>
#include <limits>

#include "engine/commands/research_commands.h"
#include "model/code_sets.h"
#include "model/rules/finance_rules.h"
#include "model/rules/news_rules.h"
#include "model/rules/project_rules.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

// The level is a pointer to a member of TGameState, which lets one set of functions read the level
// of whichever building is asked for.
struct TBuildingRow {
    uint8_t TGameState::*level;
    int32_t levelOffset; // price = (level + offset) x multiplier x base price
    int32_t multiplier;
    int32_t work;
    const char* taskName;
    uint8_t kind;
};

// The rows must stay in the order of TBuilding, because RowOf uses the enum value as the index. A
// new building needs its row at the same position.
constexpr TBuildingRow BuildingRows[BuildingCount] = {
    {&TGameState::HqLevel, 2, 5, 10000, "*Build* HQ", pkHeadquarters},
    {&TGameState::FactoryLevel, 2, 6, 10000, "*Build* Factory", pkFactory},
    {&TGameState::WarehouseLevel, 2, 1, 4000, "*Build* Warehouse", pkWarehouse},
    {&TGameState::OfficesLevel, 2, 2, 6000, "*Build* Office", pkOffice},
    {&TGameState::ResearchLevel, 2, 2, 5000, "*Build* Research", pkResearch},
    {&TGameState::PublisherBuilding, 2, 1, 4000, "*Build* Publisher", pkPublisherBuilding},
    {&TGameState::PeripheralsBuilding, 1, 2, 4000, "*Build* Peripherals", pkPeripherals},
    {&TGameState::ChipCenterLevel, 2, 2, 0, "", pkChipCentre},
};

const TBuildingRow& RowOf(TBuilding building)
{
    return BuildingRows[static_cast<int>(building)];
}

// The facility counterpart of TBuildingRow, holding the player's texts as well, so that a facility
// is described entirely by its row.
struct TFacilityRow {
    int32_t TGameState::*level;
    int32_t unitPrice;
    bool buildingCost; // counted in the year's building cost
    const char* setupText;
    const char* upgradeText;
    const char* topText;
    const char* milestone;
    const char* questionHeader;
    const char* questionText;
};

// Kept in the order of TFacility, which RowOf turns into the index.
constexpr TFacilityRow FacilityRows[FacilityCount] = {
    {&TGameState::GameTestCenterLevel, 250000, false, "Setup Game test center : ",
     "-Upgrade game test center : ", "Advanced Games test center has been setup",
     "Games test center lvl ", "Setup testcenter", "Are you sure you will setup a test center ?"},
    {&TGameState::SoundStudioLevel, 250000, false, "Setup Sound Studio : ",
     "-Upgrade Sound studio : ", "Advanced Sound studio has been setup", "Sound studio lvl ",
     "Setup Sound Studio", "Are you sure you want to setup a sound Studio ?"},
    {&TGameState::HwTestCenterLevel, 750000, true, "Setup Hardware test center : ",
     "-Upgrade HW test center : ", "Advanced Hardware test center has been setup",
     "Hardware test center lvl ", "Setup Hardware testcenter",
     "Are you sure you will setup a test center ?"},
    {&TGameState::PackagingCenterLevel, 2000000, true, "Setup Packaging Central : ",
     "-Upgrade packaging central : ", "Advanced Packaging central has been setup",
     "Packaging Central lvl ", "Setup Packaging central",
     "Are you sure you will setup a Packaging central ?"},
};

const TFacilityRow& RowOf(TFacility facility)
{
    return FacilityRows[static_cast<int>(facility)];
}

// Prices are worked out in 64 bits and brought back here: a negative amount becomes 0 and one
// above 2,147,483,647 becomes that maximum, instead of wrapping round.
int32_t ToPrice(int64_t amount)
{
    return static_cast<int32_t>(std::clamp<int64_t>(amount, 0, std::numeric_limits<int32_t>::max()));
}

// Project slots count from 1, so slot 0 is refused along with those above MaxProjects before the
// table is read. The speed-up functions all rely on this test to accept a slot.
bool RunningConstruction(const TWorld& world, int32_t slot)
{
    if (slot < 1 || slot > MaxProjects)
        return false;
    const TProject& project = world.Projects[slot];
    return !project.Name.Empty() && project.Finished == 0 && project.SubKind == psConstruction;
}

} // namespace

int32_t BuildingLevel(const TWorld& world, TBuilding building)
{
    return world.GameState.*RowOf(building).level;
}

int32_t BuildingPrice(const TWorld& world, TBuilding building)
{
    const TBuildingRow& row = RowOf(building);
    // A factory at level 1 costs (1 + 2) x 6 = 18 times the base price. Widening the level first
    // keeps the whole product in 64 bits.
    return ToPrice((int64_t{BuildingLevel(world, building)} + row.levelOffset) * row.multiplier *
                   world.Run.BuildingBasePrice);
}

bool ConstructionOffered(const TWorld& world, TBuilding building)
{
    const int32_t level = BuildingLevel(world, building);
    // The limits are the levels at which building stops: a warehouse at level 9 can still grow to
    // 10, and at 10 it is no longer offered.
    switch (building) {
    case TBuilding::Headquarters:
        return level >= 1 && level < 3;
    case TBuilding::Factory:
    case TBuilding::Research:
    case TBuilding::Publisher:
        return level < 3;
    case TBuilding::Warehouse:
    case TBuilding::Offices:
        return level < 10;
    case TBuilding::Peripherals:
        return level == 0;
    case TBuilding::ChipCenter:
        break;
    }
    return false;
}

std::string ConstructionTaskName(TBuilding building)
{
    return RowOf(building).taskName;
}

bool ConstructionRunning(const TWorld& world, TBuilding building)
{
    const std::string task = ConstructionTaskName(building);
    // A running construction is recognised by its task name within the text of running tasks, so
    // the names in the table must stay distinct. The empty name of the chip center is ruled out
    // before the search.
    return !task.empty() && ContainsText(RunningTasksText(world), task);
}

// The first failed check decides the message, so a building that is already under construction is
// reported as such even when the cash is short too.
TCommandResult CheckConstruction(const TWorld& world, TBuilding building)
{
    if (!ConstructionOffered(world, building))
        return TCommandResult::Refused("Construction", "This building cannot be built further.");
    if (ConstructionRunning(world, building))
        return TCommandResult::Refused("Building already in progress",
                                       "Construction already in progress on this building");
    int32_t shortfall = 0;
    if (!CanAfford(world, BuildingPrice(world, building), shortfall))
        return TCommandResult::Refused("Not enough funds", "Not enough funds.\r\nMissing : " +
                                                               std::to_string(shortfall) + "$");
    if (!HasFreeProjectSlot(world))
        return TCommandResult::Refused(TaskTableFullCaption, TaskTableFullText);
    return TCommandResult::Done();
}

std::string ConstructionQuestion(const TWorld& world, TBuilding building)
{
    return "Start Construction. Construction Cost " +
           std::to_string(BuildingPrice(world, building)) + "$";
}

TCommandResult StartConstruction(TWorld& world, TBuilding building)
{
    // The checks are repeated at the start itself, since the slot returned by CreateProject is
    // used as an index straight away and depends on a free one having been found.
    if (TCommandResult check = CheckConstruction(world, building); !check.Ok)
        return check;
    const TBuildingRow& row = RowOf(building);
    const int32_t price = BuildingPrice(world, building);
    const int32_t slot = CreateProject(world, row.taskName, row.kind, psConstruction, row.work, 0, 0);
    world.Projects[slot].Cost = price;
    return {true, "Construction", "Funds ok.\r\nConstruction started"};
}

int32_t FacilityLevel(const TWorld& world, TFacility facility)
{
    return world.GameState.*RowOf(facility).level;
}

int32_t FacilityPrice(const TWorld& world, TFacility facility)
{
    // Level 0 costs one unit price and level 1 two, so a sound studio goes from 250,000 to
    // 500,000.
    return ToPrice((int64_t{FacilityLevel(world, facility)} + 1) * RowOf(facility).unitPrice);
}

std::string FacilityText(const TWorld& world, TFacility facility)
{
    const TFacilityRow& row = RowOf(facility);
    const int32_t level = FacilityLevel(world, facility);
    const std::string price = std::to_string(FacilityPrice(world, facility)) + "$";
    if (level >= MaxFacilityLevel)
        return row.topText;
    if (level <= 0)
        return row.setupText + price;
    // The upgrade text begins with its own dash, giving for example "Level 1-Upgrade game test
    // center : 500000$".
    return "Level " + std::to_string(level) + row.upgradeText + price;
}

std::string FacilityQuestionHeader(TFacility facility)
{
    return RowOf(facility).questionHeader;
}

std::string FacilityQuestionText(TFacility facility)
{
    return RowOf(facility).questionText;
}

TCommandResult SetupFacility(TWorld& world, TFacility facility)
{
    const TFacilityRow& row = RowOf(facility);
    const int32_t level = FacilityLevel(world, facility);
    if (level >= MaxFacilityLevel)
        return TCommandResult::Refused("Setup", row.topText);
    // Read before the level is raised, because the price follows from the level and would
    // otherwise be that of the step after.
    const int32_t price = FacilityPrice(world, facility);
    int32_t shortfall = 0;
    if (!CanAfford(world, price, shortfall))
        return TCommandResult::Refused("Not enough funds",
                                       "You are missing " + std::to_string(shortfall) + "$");
    TGameState& state = world.GameState;
    state.*row.level = level + 1;
    state.Cash -= price;
    // The year is tested because it indexes the yearly table. For rows without the buildingCost
    // flag, only the cash shows the expense.
    if (row.buildingCost && world.Run.CurrentYear >= FirstStatYear &&
        world.Run.CurrentYear <= LastStatYear)
        state.YearBuildingCost[world.Run.CurrentYear] += price;
    AddCompanyMilestone(world, world.Run.CurrentWeek,
                        row.milestone + std::to_string(level + 1) + " has been setup");
    return TCommandResult::Done();
}

bool SpeedUpOffered(const TWorld& world, int32_t slot)
{
    return RunningConstruction(world, slot);
}

int32_t SpeedUpCost(const TWorld& world, int32_t slot)
{
    if (!RunningConstruction(world, slot))
        return 0;
    std::string weeks;
    RemainingWorkText(world, slot, 0, 0, weeks);
    // The division comes first and drops the remainder: a cost of 120,050 with 8 weeks left gives
    // 8 x 1,200 = 9,600. The weeks arrive as text that must begin with a number, or std::stoll
    // throws.
    return ToPrice(std::stoll(weeks) * (world.Projects[slot].Cost / 100));
}

std::string SpeedUpQuestion(const TWorld& world, int32_t slot)
{
    if (!RunningConstruction(world, slot))
        return {};
    return "Do you which to speed up the building project " + world.Projects[slot].Name.Str() +
           "\r\nIt will cost you " + std::to_string(SpeedUpCost(world, slot)) + "$";
}

TCommandResult SpeedUpConstruction(TWorld& world, int32_t slot, int32_t extraWork)
{
    if (!RunningConstruction(world, slot))
        return TCommandResult::Refused("Speed up project ?", "Choose a building project first.");
    // Taken before the work and the cost change, as it is derived from both. The added cost also
    // makes the next speed-up dearer: 10 weeks on a cost of 100,000 add 10,000, after which each
    // week counts 1,100 instead of 1,000.
    const int32_t cost = SpeedUpCost(world, slot);
    TProject& project = world.Projects[slot];
    project.WorkDone += extraWork;
    project.Cost = ToPrice(int64_t{project.Cost} + cost);
    return TCommandResult::Done();
}
