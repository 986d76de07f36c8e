// The assembly lines screen's view: output and worker figures by factory
// size and line level, which strips show, what an assigned line is labelled,
// and the list of the player's platforms with their stock.

#include "engine/views/factory_assembly_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/code_sets.h"
#include "model/rules/warehouse_rules.h"
#include "model/world.h"

namespace {

// Platform numbers, which index world->Platforms and also identify a platform in the product list
// and the warehouse.
constexpr int32_t AssemblyOrion = 12;
constexpr int32_t AssemblyNova = 30;

class FactoryAssemblyViewTest : public ::testing::Test {
protected:
    // Only the line level gets a default here. Each test sets the factory size it needs.
    void SetUp() override
    {
        world = TWorld::Create();
        world->Platforms[AssemblyOrion].Name = "Orion 64";
        world->Platforms[AssemblyNova].Name = "Nova";
        world->GameState.FactoryLineLevel = 1;
    }
    // Line counts from 1, as in AssemblyLines, whereas the strips in the view count from 0.
    void Assign(int32_t line, int32_t platform)
    {
        world->GameState.AssemblyLines[line].Platform = platform;
        world->GameState.AssemblyLines[line].Kind = ptPlatform;
    }
    // For a game, year and row locate it in the release table. For a platform, the year field
    // carries the platform number and the row stays 0, the same pair that AddToWarehouse takes.
    void ListProduct(int32_t entry, int32_t year, int32_t row, int32_t kind)
    {
        TProductRef& product = world->GameState.Products[entry];
        product.Year = year;
        product.Game = row;
        product.Kind = kind;
    }
    std::unique_ptr<TWorld> world;
};

TEST_F(FactoryAssemblyViewTest, OutputWorkersAndStripsFollowFactorySizeAndLineLevel)
{
    struct Case {
        const char* name;
        uint8_t factory;
        uint8_t level;
        std::vector<int32_t> assigned; // lines with Orion on them
        // Three lines per factory size times the output per line, whether or not the lines are
        // assigned: size 2 at level 1 gives 6 x 1300 = 7800.
        const char* total;
        // In these cases the output is 1300 at level 1 plus 500 for each further level, so level 5
        // gives 1300 + 4 x 500 = 3300. It shows even without a factory.
        const char* perLine;
        const char* workers;
        int visibleStrips;
    };
    const Case cases[] = {
        {"no factory", 0, 1, {}, "0", "1300", "0", 0},
        {"no factory: a line left assigned needs nobody", 0, 1, {1}, "0", "1300", "0", 0},
        {"size 1, level 1", 1, 1, {}, "3900", "1300", "0", 3},
        {"size 2, level 1, two lines", 2, 1, {1, 4}, "7800", "1300", "200", 6},
        {"size 2: line 7 lies past the factory", 2, 1, {2, 7}, "7800", "1300", "100", 6},
        {"size 3, level 5, every line",
         3,
         5,
         {1, 2, 3, 4, 5, 6, 7, 8, 9},
         "29700",
         "3300",
         "900",
         9},
        {"size 3: line 10 is no strip and needs nobody", 3, 3, {10}, "20700", "2300", "0", 9},
        {"size 1, level 4", 1, 4, {3}, "8400", "2800", "100", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (TAssemblyLine& line : world->GameState.AssemblyLines)
            line = TAssemblyLine{};
        world->GameState.FactoryLevel = c.factory;
        world->GameState.FactoryLineLevel = c.level;
        for (int32_t line : c.assigned)
            Assign(line, AssemblyOrion);
        const TFactoryAssemblyView view = FactoryAssemblyView(*world);
        EXPECT_EQ(view.LBL_info1, c.total);
        EXPECT_EQ(view.LBL_info3, c.perLine);
        EXPECT_EQ(view.LBL_info2, c.workers);
        int visible = 0;
        for (int strip = 0; strip < AssemblyLineStrips; ++strip) {
            EXPECT_EQ(view.Lines[strip].Visible, strip < c.visibleStrips) << "line " << strip + 1;
            visible += view.Lines[strip].Visible ? 1 : 0;
        }
        // The loop stops at AssemblyLineStrips, so this count also fails if there are fewer strips
        // than the nine a size 3 factory shows.
        EXPECT_EQ(visible, c.visibleStrips);
    }
}

TEST_F(FactoryAssemblyViewTest, UpgradeButtonShowsTheLevelAndClosesAtFive)
{
    for (uint8_t level = 1; level <= 5; ++level) {
        world->GameState.FactoryLineLevel = level;
        const TFactoryAssemblyView view = FactoryAssemblyView(*world);
        EXPECT_EQ(view.BMPButton3Caption, "Upgrade(" + std::to_string(level) + ")");
        // The level is a byte, which a stream would print as a character, so the message converts
        // it to int.
        EXPECT_EQ(view.BMPButton3Enabled, level < 5) << int{level};
    }
}

TEST_F(FactoryAssemblyViewTest, AssignedLinesShowTheirPlatformAndIdleLinesAskForOne)
{
    world->GameState.FactoryLevel = 2;
    Assign(2, AssemblyNova);
    Assign(5, AssemblyOrion);
    world->GameState.AssemblyLines[3].Platform = -1; // idle
    const TFactoryAssemblyView view = FactoryAssemblyView(*world);
    EXPECT_TRUE(view.Lines[1].Assigned);
    EXPECT_EQ(view.Lines[1].Label, "Nova");
    EXPECT_TRUE(view.Lines[4].Assigned);
    EXPECT_EQ(view.Lines[4].Label, "Orion 64");
    EXPECT_FALSE(view.Lines[2].Assigned);
    EXPECT_EQ(view.Lines[2].Label, "Assign Product");
    EXPECT_FALSE(view.Lines[0].Assigned);
    EXPECT_EQ(view.Lines[0].Label, "Assign Product");
}

TEST_F(FactoryAssemblyViewTest, StorageReadsFreeSpaceOverCapacity)
{
    world->GameState.FactoryLevel = 1; // 10,000 space units
    // The 1300 units take 10,000 - 4800 = 5200 of the space, four each. The assert stops the test
    // if nothing was stored, as the label would then prove nothing.
    ASSERT_TRUE(AddToWarehouse(*world, AssemblyOrion, 0, ptPlatform, 1300));
    EXPECT_EQ(FactoryAssemblyView(*world).LBL_storage, "4800/10000");
}

TEST_F(FactoryAssemblyViewTest, ProductListHoldsOnlyPlatformsWithStockAndEntry)
{
    // The list does not depend on having a factory: stock and product entries are enough.
    world->GameState.FactoryLevel = 0;
    ListProduct(1, 1990, 4, ptGame);
    ListProduct(3, AssemblyOrion, 0, ptPlatform);
    ListProduct(4, 1991, 2, ptGame);
    ListProduct(7, AssemblyNova, 0, ptPlatform);
    // The number 0 marks the entry as free, so the kind alone must not get it listed.
    ListProduct(9, 0, 0, ptPlatform); // a free entry that kept its kind
    ASSERT_TRUE(AddToWarehouse(*world, AssemblyOrion, 0, ptPlatform, 2600));
    const TFactoryAssemblyView view = FactoryAssemblyView(*world);
    // Checked as an assert because the lines below index both rows.
    ASSERT_EQ(view.ListBox1.size(), 2u);
    // Entry keeps the position in the product table, not in the list, so that a chosen row leads
    // back to its product: rows 0 and 1 stand for entries 3 and 7.
    EXPECT_EQ(view.ListBox1[0].Entry, 3);
    EXPECT_EQ(view.ListBox1[0].Text, "Orion 64   (Stock : 2600)");
    EXPECT_EQ(view.ListBox1[1].Entry, 7);
    // A platform without stock is still listed, with a stock of 0.
    EXPECT_EQ(view.ListBox1[1].Text, "Nova   (Stock : 0)");
}

} // namespace
