// The warehouse screen's view: the free space in software and hardware
// units, and one row per stored game or platform in record order.

#include "engine/views/storage_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/code_sets.h"
#include "model/rules/warehouse_rules.h"
#include "model/world.h"

namespace {

// The tests put records straight into the warehouse, build the view and compare its text. One
// group checks the space figures, where a hardware unit takes the room of four software units; the
// other checks which records become rows and how they are named. A record's kind decides how its
// keys are read: a game uses year and row, a platform uses the year field for its index and leaves
// the game field 0.
constexpr int32_t StorageOrion = 12;
constexpr int32_t StorageNova = 30;
constexpr int32_t StorageYear = 1990;

class StorageViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world = TWorld::Create();
        world->Platforms[StorageOrion].Name = "Orion 64";
        world->Platforms[StorageNova].Name = "Nova";
        world->GameState.FactoryLevel = 1; // 10,000 space units
    }
    // Writes the record directly with no check for space, which is what lets the tests build an
    // overfull warehouse. Storing to the same record again replaces it.
    void Store(int32_t record, int32_t year, int32_t game, int32_t kind, int32_t units)
    {
        TStockItem& item = world->GameState.Warehouse[record];
        item.Year = year;
        item.Game = game;
        item.Kind = kind;
        item.Units = units;
    }
    std::unique_ptr<TWorld> world;
};

TEST_F(StorageViewTest, FreeSpaceInSoftwareAndHardwareUnits)
{
    struct Case {
        const char* name;
        uint8_t hq;
        int32_t gameCopies;
        const char* software;
        const char* hardware;
        const char* free;
        const char* capacity;
    };
    // HQ level 1 raises the capacity from 10000 to 15000. Free space is capacity minus copies, and
    // hardware units are that divided by 4 and truncated: 15000 - 4997 = 10003 gives 2500.
    // Truncation matters below zero, where -3 gives 0 and -10003 gives -2500; rounding down would
    // give -1 and -2501.
    const Case cases[] = {
        {"empty factory store", 0, 0, "Software units: 10000", "Hardware units: 2500", "10000",
         "10000"},
        {"10,003 free still holds 2500 platforms", 1, 4997, "Software units: 10003",
         "Hardware units: 2500", "10003", "15000"},
        {"three short of nothing", 1, 14997, "Software units: 3", "Hardware units: 0", "3",
         "15000"},
        {"overfull by 3 rounds toward zero", 0, 10003, "Software units: -3", "Hardware units: 0",
         "-3", "10000"},
        {"overfull by 10,003", 0, 20003, "Software units: -10003", "Hardware units: -2500",
         "-10003", "10000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world->GameState.HqLevel = c.hq;
        Store(1, StorageYear, 1, ptGame, c.gameCopies);
        const TStorageView view = StorageView(*world);
        EXPECT_EQ(view.Label3, c.software);
        EXPECT_EQ(view.Label2, c.hardware);
        EXPECT_EQ(view.LBL_storage, c.free);
        EXPECT_EQ(view.LBL_max_storage, c.capacity);
    }
}

TEST_F(StorageViewTest, EmptyWarehouseHasNoRows)
{
    EXPECT_TRUE(StorageView(*world).Rows.empty());
}

// A game's platform comes from its own entry, so the row joins the title with "Nova", although the
// record itself holds only year and row.
TEST_F(StorageViewTest, GamesShowTitleAndPlatformAndPlatformsTheirName)
{
    TGameEntry& game = world->Games[StorageYear][3];
    game.Title = "Star Miner";
    game.Platform = StorageNova;
    Store(1, StorageOrion, 0, ptPlatform, 1300);
    Store(2, StorageYear, 3, ptGame, 5000);
    const TStorageView view = StorageView(*world);
    ASSERT_EQ(view.Rows.size(), 2u);
    EXPECT_EQ(view.Rows[0].Item, "Orion 64");
    EXPECT_EQ(view.Rows[0].Stock, "1300");
    EXPECT_EQ(view.Rows[0].Id, "1");
    EXPECT_EQ(view.Rows[1].Item, "Star Miner/Nova");
    EXPECT_EQ(view.Rows[1].Stock, "5000");
    EXPECT_EQ(view.Rows[1].Id, "2");
}

// The full text is 30 + 1 + 25 = 56 characters, and none of it may be cut.
TEST_F(StorageViewTest, LongestTitleAndPlatformNameShowWhole)
{
    TGameEntry& game = world->Games[StorageYear][1];
    game.Title = std::string(30, 'T');
    world->Platforms[StorageNova].Name = std::string(25, 'P');
    game.Platform = StorageNova;
    Store(1, StorageYear, 1, ptGame, 10);
    EXPECT_EQ(StorageView(*world).Rows.at(0).Item,
              std::string(30, 'T') + "/" + std::string(25, 'P'));
}

TEST_F(StorageViewTest, RecordsOfNoProductAreSkippedAndLaterOnesStillListed)
{
    Store(1, StorageOrion, 0, ptPlatform, 100);
    Store(2, StorageYear, 0, ptGame, 50);       // a game record without its row
    Store(3, StorageOrion, 2, ptPlatform, 70);  // a platform with a second key
    Store(4, StorageNova, 0, ptPlatform, 2600); // after the gap
    const TStorageView view = StorageView(*world);
    ASSERT_EQ(view.Rows.size(), 2u);
    // Records 1 and 4 become neighbouring rows but keep their record numbers. The id is thus not
    // the row's position, and code that goes from a row back to its stock must use the record.
    EXPECT_EQ(view.Rows[0].Record, 1);
    EXPECT_EQ(view.Rows[1].Record, 4);
    EXPECT_EQ(view.Rows[1].Id, "4");
    EXPECT_EQ(view.Rows[1].Item, "Nova");
}

} // namespace
