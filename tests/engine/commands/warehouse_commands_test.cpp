// The warehouse screen's discard: the record is emptied, one dollar per
// unit goes to the cash and this year's income, and the later records move
// up. A refused discard changes nothing.

#include "engine/commands/warehouse_commands.h"

#include "command_fixture.h"
#include "model/code_sets.h"
#include "model/rules/warehouse_rules.h"

namespace {

// For platform stock these values fill a record's Year field, where the game record added in SetUp
// holds a real year, 1989.
constexpr int32_t WarehouseOrion = 12;
constexpr int32_t WarehouseNova = 30;

class WarehouseCommands : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        world->Run.CurrentYear = 1990;
        world->GameState.FactoryLevel = 1;
        world->GameState.Cash = 50000;
        world->GameState.YearIncome[1990] = 7000;
        // The order of these calls fixes the record numbers used below: Nova is 1, Orion is 2 and
        // the 1989 game is 3.
        ASSERT_TRUE(AddToWarehouse(*world, WarehouseNova, 0, ptPlatform, 200));
        ASSERT_TRUE(AddToWarehouse(*world, WarehouseOrion, 0, ptPlatform, 1300));
        ASSERT_TRUE(AddToWarehouse(*world, 1989, 4, ptGame, 900));
    }
    TStockItem& Record(int32_t record) { return world->GameState.Warehouse[record]; }
};

TEST_F(WarehouseCommands, DiscardPaysPerUnitAndMovesLaterRecordsUp)
{
    // Marks in the reserved fields show whether the whole record is replaced: if only the named
    // fields moved up, the 9 and the 3 would survive in record 2.
    Record(2).Reserved16[0] = 9;
    Record(2).Reserved20 = 3;
    // The 1300 Orion units raise the cash from 50000 to 51300 and the income from 7000 to 8300.
    ASSERT_TRUE(DiscardStock(*world, 2).Ok);
    EXPECT_EQ(world->GameState.Cash, 51300);
    EXPECT_EQ(world->GameState.YearIncome[1990], 8300);
    EXPECT_EQ(WarehouseStock(*world, WarehouseOrion, 0, ptPlatform), 0);
    EXPECT_EQ(Record(1).Year, WarehouseNova);
    EXPECT_EQ(Record(2).Year, 1989);
    EXPECT_EQ(Record(2).Game, 4);
    EXPECT_EQ(Record(2).Units, 900);
    EXPECT_EQ(Record(2).Reserved16[0], 0);
    EXPECT_EQ(Record(2).Reserved20, 0);
    // The last record has moved to 2, so its old place must read as free and not keep a second
    // copy.
    EXPECT_EQ(Record(3).Year, 0);
    EXPECT_EQ(Record(3).Kind, 0);
}

TEST_F(WarehouseCommands, DiscardOfTheLastRecordAndOfNegativeStock)
{
    ASSERT_TRUE(DiscardStock(*world, 3).Ok);
    EXPECT_EQ(world->GameState.Cash, 50900);
    EXPECT_EQ(Record(2).Year, WarehouseOrion);
    EXPECT_EQ(Record(3).Year, 0);
    // Sales may drive a stock below zero; discarding it costs nothing.
    Record(1).Units = -40;
    // Paying per unit here would take 40 off the cash and leave 50860; the payment stops at zero,
    // yet the record still goes and Orion moves up.
    ASSERT_TRUE(DiscardStock(*world, 1).Ok);
    EXPECT_EQ(world->GameState.Cash, 50900);
    EXPECT_EQ(world->GameState.YearIncome[1990], 7900);
    EXPECT_EQ(Record(1).Year, WarehouseOrion);
}

TEST_F(WarehouseCommands, DiscardRefusedForFreeAndMissingRecords)
{
    // Records count from 1, so 0 and -2 lie below the range, 4 is the first free one after the
    // three in use, and the last two values test the upper edge.
    for (int32_t record : {0, 4, MaxWarehouseItems, MaxWarehouseItems + 1, -2}) {
        SCOPED_TRACE(record);
        const auto before = BytesOf(world->GameState);
        ExpectRefused(DiscardStock(*world, record), "Storage");
        EXPECT_TRUE(BytesOf(world->GameState) == before);
    }
}

TEST_F(WarehouseCommands, DiscardQuestionNamesItemAndUnits)
{
    EXPECT_EQ(DiscardQuestionText("Orion 64", "1300"),
              "Discard selceted inventory : Orion 64. You get 1300");
}

} // namespace
