/*
 * Builds up stock, projects, buildings and staff in a game state, runs the warehouse, production
 * and publishing rules on it and compares the results with worked numbers. The tables count from
 * 1, so 0 as a returned record, entry or line means that nothing was found or added.
 * CompactWarehouse drops records without positive stock and renumbers those behind them, so a
 * record number has to be looked up again afterwards. One stored game takes 1 of space and one
 * platform 4, which links the stock tests to those of free space.
 */
#include "model/rules/warehouse_rules.h"

#include "model/code_sets.h"
#include "rules_world_fixture.h"

namespace {

class WarehouseRules : public RulesWorld {
protected:
    TGameState& State() { return W().GameState; }
};

TEST_F(WarehouseRules, StockOfOneGameAddsUpAndCompactingFreesItsRecord)
{
    ASSERT_TRUE(AddToWarehouse(W(), 1990, 7, ptGame, 500));
    ASSERT_TRUE(AddToWarehouse(W(), 1990, 8, ptGame, 20));
    ASSERT_TRUE(AddToWarehouse(W(), 1990, 7, ptGame, 500));
    ASSERT_TRUE(AddToWarehouse(W(), 12, 0, ptPlatform, 30));
    EXPECT_EQ(FindWarehouseRecord(W(), 1990, 7, ptGame), 1);
    EXPECT_EQ(WarehouseStock(W(), 1990, 7, ptGame), 1000);

    TakeFromWarehouse(W(), 1990, 7, ptGame, 1000);
    EXPECT_EQ(WarehouseStock(W(), 1990, 7, ptGame), 0);
    // Record 1 has no units left, so 2 becomes 1 and 3 becomes 2. Record 3 must then be zeroed, or
    // the platform would stand in the table twice.
    CompactWarehouse(W());
    EXPECT_EQ(FindWarehouseRecord(W(), 1990, 7, ptGame), 0);
    EXPECT_EQ(FindWarehouseRecord(W(), 1990, 8, ptGame), 1);
    EXPECT_EQ(FindWarehouseRecord(W(), 12, 0, ptPlatform), 2);
    EXPECT_EQ(State().Warehouse[3].Year, 0);
    EXPECT_EQ(State().Warehouse[3].Kind, 0);
}

TEST_F(WarehouseRules, GamesAreFoundByBothKeysAndHardwareByTheFirstAlone)
{
    AddToWarehouse(W(), 1990, 1, ptGame, 5);
    AddToWarehouse(W(), 1990, 2, ptGame, 6);
    AddToWarehouse(W(), 33, 0, ptPlatform, 7);
    EXPECT_EQ(FindWarehouseRecord(W(), 1990, 1, ptGame), 1);
    EXPECT_EQ(FindWarehouseRecord(W(), 1990, 2, ptGame), 2);
    // The platform was stored with 0 as its second key, which is ignored for hardware, so 999 here
    // and 5 below still reach it.
    EXPECT_EQ(FindWarehouseRecord(W(), 33, 999, ptPlatform), 3);
    EXPECT_EQ(WarehouseStock(W(), 33, 5, ptPlatform), 7);
    EXPECT_EQ(FindWarehouseRecord(W(), 1990, 3, ptGame), 0);
    EXPECT_EQ(FindWarehouseRecord(W(), 1990, 1, 2), 0);
}

TEST_F(WarehouseRules, TakingAProductWithoutARecordChangesNothing)
{
    TakeFromWarehouse(W(), 1990, 4, ptGame, 50);
    EXPECT_EQ(FindWarehouseRecord(W(), 1990, 4, ptGame), 0);
    EXPECT_EQ(State().Warehouse[1].Units, 0);
    AddToWarehouse(W(), 1990, 4, ptGame, 10);
    EXPECT_EQ(WarehouseStock(W(), 1990, 4, ptGame), 10);

    // Taking more than is stored leaves a negative stock, which compacting
    // clears.
    TakeFromWarehouse(W(), 1990, 4, ptGame, 15);
    EXPECT_EQ(WarehouseStock(W(), 1990, 4, ptGame), -5);
    CompactWarehouse(W());
    EXPECT_EQ(FindWarehouseRecord(W(), 1990, 4, ptGame), 0);
}

TEST_F(WarehouseRules, FullWarehouseRefusesANewProductButStillTakesAKnownOne)
{
    // The keys all differ, so no two calls share a record and the table fills exactly. Games 1 to
    // 999 fall under 1980; game 1000 starts 1981.
    for (int32_t record = 1; record <= MaxWarehouseItems; ++record)
        ASSERT_TRUE(AddToWarehouse(W(), 1980 + record / 1000, record, ptGame, 1));
    const auto before = State().Warehouse;
    EXPECT_FALSE(AddToWarehouse(W(), 55, 0, ptPlatform, 100));
    EXPECT_EQ(std::memcmp(&before, &State().Warehouse, sizeof before), 0);
    // A known product needs no free record: game 999 of 1980 already has 1 unit, and 1 + 4 = 5.
    EXPECT_TRUE(AddToWarehouse(W(), 1980, 999, ptGame, 4));
    EXPECT_EQ(WarehouseStock(W(), 1980, 999, ptGame), 5);
}

TEST_F(WarehouseRules, StockNeverOverflows)
{
    AddToWarehouse(W(), 1990, 1, ptGame, INT32_MAX);
    // The sum 4294967294 would wrap to -2 in 32 bits, so the stock stops at INT32_MAX instead.
    AddToWarehouse(W(), 1990, 1, ptGame, INT32_MAX);
    EXPECT_EQ(WarehouseStock(W(), 1990, 1, ptGame), INT32_MAX);
    // Taking INT32_MIN amounts to adding 2147483648, a number that does not fit in int32_t, so the
    // stock is held at the limit again.
    TakeFromWarehouse(W(), 1990, 1, ptGame, INT32_MIN);
    EXPECT_EQ(WarehouseStock(W(), 1990, 1, ptGame), INT32_MAX);
}

TEST_F(WarehouseRules, CompactingKeepsTheOrderOfTheProductsLeft)
{
    auto& warehouse = State().Warehouse;
    // Units for records 1 to 6. Those with 0 or -2 go, so 1, 3 and 6 stay, and their Game field
    // still tells the old record number.
    const int32_t units[] = {5, 0, 3, -2, 0, 8};
    for (int32_t i = 0; i < 6; ++i)
        warehouse[i + 1] = TStockItem{1990, i + 1, units[i], ptGame, {}, 0, {}};
    // Hundreds of empty records lie before this one, so compacting must not stop at the first gap.
    // It moves to record 4, behind the three kept games.
    warehouse[1000] = TStockItem{12, 0, 9, ptPlatform, {}, 0, {}};
    CompactWarehouse(W());
    const int32_t expectedRows[] = {1, 3, 6};
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(warehouse[i + 1].Game, expectedRows[i]) << "record " << i + 1;
    EXPECT_EQ(warehouse[4].Year, 12);
    EXPECT_EQ(warehouse[4].Units, 9);
    for (int32_t record = 5; record <= MaxWarehouseItems; ++record)
        ASSERT_EQ(warehouse[record].Year, 0) << "record " << record;
    EXPECT_EQ(warehouse[1000].Units, 0);
}

TEST_F(WarehouseRules, CapacityAddsTheBuildingsAndTheWarehouseLevel)
{
    struct Case {
        uint8_t factory, hq, publisher, peripherals, warehouse;
        int32_t capacity;
    };
    // Warehouse level 1 alone gives 70000, as the next test shows, so in the third row the four
    // buildings at level 1 add 25000 together. Levels 3 and 10 still count, while 4 and 11 give 0.
    const Case cases[] = {
        {3, 2, 0, 0, 4, 390000},   {0, 0, 0, 0, 0, 0},  {1, 1, 1, 1, 1, 95000},
        {2, 3, 3, 3, 10, 2070000}, {4, 4, 4, 4, 11, 0}, // levels beyond the tables add nothing
        {0, 0, 2, 2, 9, 1620000},
    };
    for (const Case& c : cases) {
        State().FactoryLevel = c.factory;
        State().HqLevel = c.hq;
        State().PublisherBuilding = c.publisher;
        State().PeripheralsBuilding = c.peripherals;
        State().WarehouseLevel = c.warehouse;
        EXPECT_EQ(WarehouseCapacity(W()), c.capacity)
            << int(c.factory) << int(c.hq) << int(c.publisher) << int(c.peripherals) << " "
            << int(c.warehouse);
    }
}

TEST_F(WarehouseRules, FreeSpaceCountsStockAndTheProductsOfRunningTasks)
{
    State().WarehouseLevel = 1; // 70,000
    AddToWarehouse(W(), 1990, 1, ptGame, 1000);
    AddToWarehouse(W(), 3, 0, ptPlatform, 500);
    EXPECT_EQ(WarehouseFreeSpace(W()), 70000 - 1000 - 2000);

    TProject& platformTask = W().Projects[2];
    platformTask.Name = "Console";
    platformTask.Kind = pkPlatform;
    platformTask.Platform.UnitsInStock = 10000;
    TProject& gameTask = W().Projects[3];
    gameTask.Name = "Game";
    gameTask.Kind = pkGame;
    gameTask.Game.UnitsInStock = 700;
    TProject& finished = W().Projects[4];
    finished.Name = "Done";
    finished.Kind = pkPlatform;
    finished.Finished = 1;
    finished.Platform.UnitsInStock = 5000;
    TProject& negative = W().Projects[5];
    negative.Name = "Odd";
    negative.Kind = pkGame;
    negative.Game.UnitsInStock = -300;
    // The running platform task takes 10000 * 4 = 40000 and the game task 700. The finished
    // project is left out, and the count of -300 is ignored, since subtracting it would create
    // space.
    EXPECT_EQ(WarehouseFreeSpace(W()), 70000 - 3000 - 40000 - 700);

    platformTask.Platform.UnitsInStock = 100000;
    EXPECT_LT(WarehouseFreeSpace(W()), 0);
}

TEST_F(WarehouseRules, FreeSpaceOfAHugeStockIsExact)
{
    for (int32_t record = 1; record <= 10; ++record)
        AddToWarehouse(W(), record, 0, ptPlatform, INT32_MAX);
    // The stock needs 85899345880 of space, so the rule has to calculate in 64 bits. The capacity
    // is 0 here, as no building or warehouse level is set.
    EXPECT_EQ(WarehouseFreeSpace(W()), -int64_t{INT32_MAX} * 4 * 10);
}

TEST_F(WarehouseRules, FactoryOutputAndWorkers)
{
    State().FactoryLevel = 2;
    State().FactoryLineLevel = 3;
    int32_t perLine = 0;
    // Factory level 2 has six usable lines, and 6 * 2300 = 13800.
    EXPECT_EQ(ProductionCapacity(W(), perLine), 13800);
    EXPECT_EQ(perLine, 2300);

    State().AssemblyLines[1].Platform = 4;
    State().AssemblyLines[6].Platform = 2;
    State().AssemblyLines[7].Platform = 9; // beyond the six usable lines
    EXPECT_EQ(LineWorkersNeeded(W()), 200);
    State().FactoryLevel = 0;
    EXPECT_EQ(LineWorkersNeeded(W()), 0);
    EXPECT_EQ(ProductionCapacity(W(), perLine), 0);
}

TEST_F(WarehouseRules, ProductEntriesGoToTheFirstFreeEntry)
{
    State().Products[1].Year = 1990;
    State().Products[2].Year = 3001; // past any year: free
    State().Products[2].Reserved8 = 77;
    EXPECT_EQ(AddProductionEntryKeep(W(), 0, 1991, 12, ptGame, 0), 2);
    const TProductRef& entry = State().Products[2];
    EXPECT_EQ(entry.Year, 1991);
    EXPECT_EQ(entry.Game, 12);
    EXPECT_EQ(entry.Reserved8, 0);
    EXPECT_EQ(entry.Kind, ptGame);
    EXPECT_EQ(entry.Released, 0);
    // A negative year marks a free entry too. Entry 2 now holds 1991, so the search goes on to
    // entry 3.
    State().Products[3].Year = -4;
    EXPECT_EQ(AddProductionEntryKeep(W(), 0, 40, 0, ptPlatform, 1), 3);
    EXPECT_EQ(State().Products[3].Released, 1);
}

TEST_F(WarehouseRules, ProductEntryCanEmptyTheTaskFirst)
{
    TProject& task = W().Projects[6];
    task.Name = "Finished game";
    task.Team = 2;
    // Project and team point at each other, so emptying project 6 must clear this link as well, or
    // the team would stay bound to an empty project.
    W().GameState.Teams[2].Task = 6;
    EXPECT_EQ(AddProductionEntry(W(), 6, 1990, 3, ptGame, 0, true), 1);
    EXPECT_TRUE(task.Name.Empty());
    EXPECT_EQ(W().GameState.Teams[2].Task, 0);

    TProject& kept = W().Projects[7];
    kept.Name = "Still here";
    EXPECT_EQ(AddProductionEntry(W(), 7, 1990, 4, ptGame, 0, false), 2);
    EXPECT_EQ(kept.Name.Str(), "Still here");
}

TEST_F(WarehouseRules, FullProductListRefusesAndKeepsTheTask)
{
    for (TProductRef& product : State().Products)
        product.Year = 1990;
    TProject& task = W().Projects[6];
    task.Name = "Finished game";
    // Emptying is requested, but no entry could be made. The project must survive a refusal, or
    // the finished game would be lost.
    EXPECT_EQ(AddProductionEntry(W(), 6, 1990, 3, ptGame, 0, true), 0);
    EXPECT_EQ(task.Name.Str(), "Finished game");
    EXPECT_EQ(AddProductionEntryKeep(W(), 0, 1990, 3, ptGame, 0), 0);
    ShowProductListFullNotice(W().Run);
    // One notice in total shows that the two refused calls raised none themselves.
    EXPECT_EQ(player.Count("ShowNotice"), 1);
}

TEST_F(WarehouseRules, FreePublishingLineIsAnOpenLineNeitherRunningNorInHouse)
{
    struct Case {
        uint8_t openLines;
        uint8_t running[4];
        uint8_t inhouse[4];
        bool found;
        int32_t line;
    };
    const Case cases[] = {
        {2, {1, 0, 0, 0}, {0, 1, 0, 0}, false, 0},   {3, {1, 0, 0, 0}, {0, 1, 0, 0}, true, 3},
        {1, {0, 0, 0, 0}, {0, 0, 0, 0}, true, 1},    {0, {0, 0, 0, 0}, {0, 0, 0, 0}, false, 0},
        {200, {1, 1, 1, 0}, {0, 0, 0, 0}, true, 4}, // never past the four lines
        {200, {1, 1, 1, 1}, {0, 0, 0, 0}, false, 0},
    };
    for (const Case& c : cases) {
        State().OpenLines = c.openLines;
        for (int32_t i = 0; i < 4; ++i) {
            State().PublishingLines[i + 1].Running = c.running[i];
            State().PublishingLines[i + 1].InhouseOnly = c.inhouse[i];
        }
        // Starts at 0 for each case, so a line found in the case before cannot hide a wrong
        // result.
        int32_t line = 0;
        EXPECT_EQ(FindFreePublishingLine(W(), line), c.found) << int(c.openLines);
        EXPECT_EQ(line, c.line) << int(c.openLines);
    }
}

TEST_F(WarehouseRules, PublishingOutputGrowsWithTheLeadingStaffsSkill)
{
    State().PublisherLevel = 2;
    EXPECT_EQ(UpdatePublisherMaxOutput(W()), 6000);
    const int32_t staff[] = {11, 12, 13, 0, 14};
    const uint8_t skill[] = {100, 109, 59, 0, 100};
    for (int32_t i = 0; i < 5; ++i) {
        State().PublisherStaff[i + 1] = staff[i];
        if (staff[i] != 0)
            W().Employees[staff[i]].Publishing = skill[i];
    }
    // The team ends at the empty entry 4. Each skill is divided by 10 and cut to a whole number,
    // 10 + 10 + 5 = 25; dividing the sum of 268 once would give 26.
    EXPECT_EQ(PublishingTeamSkill(W()), 25);
    // The skill works as a percentage on top: 6000 + 6000 * 25 / 100 = 7500.
    EXPECT_EQ(UpdatePublisherMaxOutput(W()), 7500);
    EXPECT_EQ(State().PublisherMaxOutput, 7500);
    EXPECT_EQ(PublishingTeamSize(W()), 3);
    // Unlike the team size, this count goes on past the gap and includes employee 14.
    EXPECT_EQ(CountPublishingStaff(W()), 4);
}

TEST_F(WarehouseRules, LeavingAFullPublishingStaffLeavesNoDuplicate)
{
    for (int32_t i = 1; i <= 100; ++i)
        State().PublisherStaff[i] = i + 100;
    TEmployee& leaving = W().Employees[150];
    leaving.Team = 3;
    leaving.WorksForPlayer = 1;
    EXPECT_TRUE(RemoveFromPublishingTeam(W(), 150));
    EXPECT_EQ(State().PublisherStaff[49], 149);
    // Employee 150 stood in entry 50, so the later entries move down by one. Entry 100 must then
    // be zeroed, or employee 200 would be listed twice.
    EXPECT_EQ(State().PublisherStaff[50], 151);
    EXPECT_EQ(State().PublisherStaff[99], 200);
    EXPECT_EQ(State().PublisherStaff[100], 0);
    EXPECT_EQ(CountPublishingStaff(W()), 99);
    EXPECT_EQ(leaving.CoolDown, 100);
    EXPECT_EQ(leaving.WorksForPlayer, 0);
    EXPECT_EQ(leaving.Team, 0);

    // Someone outside the department is left alone.
    TEmployee& outsider = W().Employees[20];
    outsider.Team = 4;
    EXPECT_TRUE(RemoveFromPublishingTeam(W(), 20));
    EXPECT_EQ(outsider.Team, 4);
    EXPECT_EQ(CountPublishingStaff(W()), 99);
    // Entry 100 now holds 0 as an empty place, so employee 0 must not pass for a member of staff.
    EXPECT_TRUE(RemoveFromPublishingTeam(W(), 0));
    EXPECT_EQ(CountPublishingStaff(W()), 99);
}

} // namespace
