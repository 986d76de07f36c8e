/*
 * Keeps the stock records, the product list and the publishing staff in fixed arrays of the game
 * state, searched from entry 1, with 0 as the result when nothing is found. Stock is added to or
 * taken from the record its keys lead to, and CompactWarehouse later frees the used-up ones.
 * Publishing skill and team size read the staff list only up to its first zero, so removal and
 * settling close the gaps they leave.
 */
#include "model/rules/warehouse_rules.h"

#include <algorithm>

#include "model/code_sets.h"
#include "model/game_ui.h"
#include "model/money_format.h"
#include "model/rules/project_rules.h"
#include "model/world.h"

namespace {

constexpr int32_t LinesPerFactoryLevel = 3;

bool IsUsed(const TStockItem& item)
{
    return item.Kind > 0 && item.Year != 0;
}

bool IsFree(const TStockItem& item)
{
    // Stricter than IsUsed being false: a record with Year 0 but a Kind left in it is neither used
    // nor free, and AddToWarehouse passes over it.
    return item.Year == 0 && item.Kind == 0;
}

bool Matches(const TStockItem& item, int32_t firstKey, int32_t secondKey, int32_t kind)
{
    if (!IsUsed(item) || item.Year != firstKey)
        return false;
    // secondKey plays no part for hardware; a kind besides ptPlatform and ptGame matches nothing.
    if (kind == ptPlatform)
        return true;
    return kind == ptGame && item.Game == secondKey;
}

// Lines 1 .. 3 x factory level, never more than the factory has.
int32_t UsableLines(const TGameState& state)
{
    return std::min<int32_t>(LinesPerFactoryLevel * state.FactoryLevel, AssemblyLineCount);
}

int32_t FreeProductEntry(const TGameState& state)
{
    for (int32_t entry = 1; entry <= MaxProducts; ++entry) {
        const int32_t year = state.Products[entry].Year;
        // A year of 0 or less, or above 3000, marks the entry as reusable: 1995 is taken, 3001 is
        // free.
        if (year <= 0 || year > 3000)
            return entry;
    }
    return 0;
}

int32_t FillProductEntry(TWorld& world, int32_t entry, int32_t year, int32_t row, int32_t kind,
                         uint8_t released)
{
    TProductRef& product = world.GameState.Products[entry];
    product.Year = year;
    product.Game = row;
    product.Reserved8 = 0;
    product.Kind = kind;
    product.Released = released;
    return entry;
}

int32_t BuildingCapacity(int32_t level, int32_t first, int32_t second, int32_t third)
{
    switch (level) {
    case 1:
        return first;
    case 2:
        return second;
    case 3:
        return third;
    default:
        return 0;
    }
}

} // namespace

int32_t FindWarehouseRecord(const TWorld& world, int32_t firstKey, int32_t secondKey, int32_t kind)
{
    const auto& warehouse = world.GameState.Warehouse;
    for (int32_t record = 1; record <= MaxWarehouseItems; ++record)
        if (Matches(warehouse[record], firstKey, secondKey, kind))
            return record;
    return 0;
}

bool AddToWarehouse(TWorld& world, int32_t firstKey, int32_t secondKey, int32_t kind, int32_t units)
{
    auto& warehouse = world.GameState.Warehouse;
    int32_t record = FindWarehouseRecord(world, firstKey, secondKey, kind);
    if (record == 0) {
        const auto free = std::find_if(warehouse.begin(), warehouse.end(), IsFree);
        if (free == warehouse.end())
            return false;
        // begin() is record 1, so an iterator 4 places past it is record 5.
        record = static_cast<int32_t>(free - warehouse.begin()) + 1;
        warehouse[record].Units = 0; // a new product starts from an empty stock
    }
    TStockItem& item = warehouse[record];
    item.Year = firstKey;
    item.Game = secondKey;
    item.Kind = kind;
    // The sum is made in 64 bits so that it cannot overflow before Clamp32 brings it back.
    item.Units = Clamp32(int64_t{item.Units} + units);
    return true;
}

void TakeFromWarehouse(TWorld& world, int32_t firstKey, int32_t secondKey, int32_t kind,
                       int32_t units)
{
    const int32_t record = FindWarehouseRecord(world, firstKey, secondKey, kind);
    if (record == 0)
        return;
    TStockItem& item = world.GameState.Warehouse[record];
    // Taking 50 from a stock of 30 leaves -20; the record keeps its keys, and later additions go
    // to it, until CompactWarehouse frees it.
    item.Units = Clamp32(int64_t{item.Units} - units);
}

int32_t WarehouseStock(const TWorld& world, int32_t firstKey, int32_t secondKey, int32_t kind)
{
    const int32_t record = FindWarehouseRecord(world, firstKey, secondKey, kind);
    return record == 0 ? 0 : world.GameState.Warehouse[record].Units;
}

void CompactWarehouse(TWorld& world)
{
    auto& warehouse = world.GameState.Warehouse;
    // Emptied records must lose their Year first, since the packing below knows an empty record by
    // Year 0.
    for (TStockItem& item : warehouse)
        if (item.Year != 0 && item.Units <= 0) {
            item.Units = 0;
            item.Kind = 0;
            item.Year = 0;
            item.Game = 0;
        }

    // Records 1..999 without a product drop out; the others, and the last
    // record, move up in their order, and the records left at the end are
    // free.
    int32_t kept = 0;
    for (int32_t record = 1; record <= MaxWarehouseItems; ++record) {
        const TStockItem& item = warehouse[record];
        const bool empty = item.Year == 0 && item.Units <= 0;
        // The last record is kept even when empty: with stock in records 1 and 3 only, they become
        // 1 and 2, and the empty last record lands in 3.
        if (empty && record < MaxWarehouseItems)
            continue;
        // kept never runs ahead of record, so packing in place overwrites only records already
        // read.
        warehouse[++kept] = item;
    }
    for (int32_t record = kept + 1; record <= MaxWarehouseItems; ++record)
        warehouse[record] = TStockItem{};
}

int32_t WarehouseCapacity(const TWorld& world)
{
    static constexpr int32_t WarehouseLevels[] = {0,      70000,   120000,  200000,  350000, 500000,
                                                  750000, 1000000, 1300000, 1600000, 2000000};
    const TGameState& state = world.GameState;
    int32_t capacity = BuildingCapacity(state.FactoryLevel, 10000, 20000, 30000) +
                       BuildingCapacity(state.HqLevel, 5000, 10000, 20000) +
                       BuildingCapacity(state.PublisherBuilding, 5000, 10000, 15000) +
                       BuildingCapacity(state.PeripheralsBuilding, 5000, 10000, 15000);
    // A level above 10 would lie past the table's end and adds nothing. FactoryLevel 2, HqLevel 1
    // and WarehouseLevel 1 alone give 20000 + 5000 + 70000 = 95000.
    if (state.WarehouseLevel <= 10)
        capacity += WarehouseLevels[state.WarehouseLevel];
    return capacity;
}

int64_t WarehouseFreeSpace(const TWorld& world)
{
    int64_t used = 0;
    for (const TStockItem& item : world.GameState.Warehouse)
        if (item.Year != 0)
            used += int64_t{item.Units} * item.Kind;
    for (const TProject& project : world.Projects) {
        if (project.Name.Empty() || project.Finished != 0)
            continue;
        if (project.Kind == pkPlatform && project.Platform.UnitsInStock > 0)
            used += int64_t{ptPlatform} * project.Platform.UnitsInStock;
        if (project.Kind == pkGame && project.Game.UnitsInStock > 0)
            used += int64_t{ptGame} * project.Game.UnitsInStock;
    }
    return WarehouseCapacity(world) - used;
}

void ShowWarehouseFullNotice(const TGameRun& run)
{
    ShowNotice(run, "Warehouse full", "Every storage record of the warehouse is in use", 2000);
}

int32_t ProductionCapacity(const TWorld& world, int32_t& outputPerLine)
{
    const TGameState& state = world.GameState;
    // FactoryLineLevel 2 gives 800 + 1000 = 1800 per line, and with FactoryLevel 2 the return
    // value is 1800 * 3 * 2 = 10800.
    outputPerLine = 800 + 500 * state.FactoryLineLevel;
    return outputPerLine * LinesPerFactoryLevel * state.FactoryLevel;
}

int32_t LineWorkersNeeded(const TWorld& world)
{
    const TGameState& state = world.GameState;
    int32_t workers = 0;
    for (int32_t line = 1; line <= UsableLines(state); ++line)
        if (state.AssemblyLines[line].Platform > 0)
            workers += 100;
    return workers;
}

int32_t AddProductionEntry(TWorld& world, int32_t slot, int32_t year, int32_t row, int32_t kind,
                           uint8_t released, bool clearTaskFirst)
{
    // The entry is secured before the slot is cleared, since a cleared task could not be brought
    // back if the list turned out full.
    const int32_t entry = FreeProductEntry(world.GameState);
    if (entry == 0)
        return 0;
    if (clearTaskFirst)
        ClearProjectSlot(world, slot);
    return FillProductEntry(world, entry, year, row, kind, released);
}

bool HasFreeProductEntry(const TWorld& world)
{
    return FreeProductEntry(world.GameState) != 0;
}

int32_t AddProductionEntryKeep(TWorld& world, int32_t, int32_t year, int32_t row, int32_t kind,
                               uint8_t released)
{
    const int32_t entry = FreeProductEntry(world.GameState);
    if (entry == 0)
        return 0;
    return FillProductEntry(world, entry, year, row, kind, released);
}

void ShowProductListFullNotice(const TGameRun& run)
{
    ShowNotice(run, "Product list full", "The company cannot list any more products", 2000);
}

bool FindFreePublishingLine(const TWorld& world, int32_t& line)
{
    const TGameState& state = world.GameState;
    // OpenLines is capped at the lines that exist, so the loop stays inside PublishingLines. line
    // is written only on success; otherwise the caller's value stays.
    const int32_t open = std::min<int32_t>(state.OpenLines, PublishingLineCount);
    for (int32_t candidate = 1; candidate <= open; ++candidate) {
        const TPublishingLine& publishing = state.PublishingLines[candidate];
        if (publishing.Running == 0 && publishing.InhouseOnly == 0) {
            line = candidate;
            return true;
        }
    }
    return false;
}

int32_t PublisherOutputLimit(const TWorld& world)
{
    const int64_t base = 2000 + 2000 * int64_t{world.GameState.PublisherLevel};
    const int64_t skill = PublishingTeamSkill(world);
    // PublisherLevel 3 gives a base of 8000, and a skill of 25 raises it to 8000 + 8000 * 25 / 100
    // = 10000. Multiplying before dividing keeps the percentage from being cut to 0.
    const int64_t output = skill > 0 ? base + base * skill / 100 : base;
    return Clamp32(output);
}

int32_t UpdatePublisherMaxOutput(TWorld& world)
{
    world.GameState.PublisherMaxOutput = PublisherOutputLimit(world);
    return world.GameState.PublisherMaxOutput;
}

int32_t PublishingTeamSkill(const TWorld& world)
{
    int32_t skill = 0;
    for (int32_t employee : world.GameState.PublisherStaff) {
        if (employee == 0)
            break;
        // Each person's tenth is cut to a whole number before adding, so 59 and 38 give 5 + 3 = 8,
        // not 9. A number outside the employee table is skipped without ending the list.
        if (TEmployeeTable::InRange(employee))
            skill += world.Employees[employee].Publishing / 10;
    }
    return skill;
}

int32_t PublishingTeamSize(const TWorld& world)
{
    int32_t size = 0;
    for (int32_t employee : world.GameState.PublisherStaff) {
        if (employee == 0)
            break;
        ++size;
    }
    return size;
}

uint8_t CountPublishingStaff(const TWorld& world)
{
    const auto& staff = world.GameState.PublisherStaff;
    // Looks past free entries: a list of 7, 0, 9 gives 2 here but 1 in PublishingTeamSize.
    return static_cast<uint8_t>(
        std::count_if(staff.begin(), staff.end(), [](int32_t employee) { return employee != 0; }));
}

bool RemoveFromPublishingTeam(TWorld& world, int32_t employee)
{
    if (!TEmployeeTable::InRange(employee))
        return true;
    auto& staff = world.GameState.PublisherStaff;
    const auto kept = std::remove(staff.begin(), staff.end(), employee);
    // An employee who is not on the list keeps his job, team and cooldown untouched.
    if (kept == staff.end())
        return true;
    // The entries past the moved ones become free, so no one stays listed
    // twice at the end of a full list.
    std::fill(kept, staff.end(), 0);
    EndStudiesOf(world, employee);
    TEmployee& person = world.Employees[employee];
    person.CoolDown = 100;
    person.WorksForPlayer = 0;
    person.Team = 0;
    return true;
}

void SettlePublishingStaff(TWorld& world)
{
    auto& staff = world.GameState.PublisherStaff;
    auto kept = staff.begin();
    for (auto entry = staff.begin(); entry != staff.end(); ++entry) {
        const int32_t member = *entry;
        // Only the kept part is searched, so the first mention stays: 7, 0, 7, 9 becomes 7, 9, 0,
        // 0 when both people qualify. kept never passes entry, so no unread entry is overwritten.
        if (!TEmployeeTable::InRange(member) || std::find(staff.begin(), kept, member) != kept)
            continue;
        const TEmployee& person = world.Employees[member];
        // The player's own record stays without WorksForPlayer, but not with an empty name.
        if (!person.Name.Empty() &&
            (person.WorksForPlayer != 0 || member == world.GameState.PlayerEmployeeId))
            *kept++ = member;
    }
    std::fill(kept, staff.end(), 0);
}
