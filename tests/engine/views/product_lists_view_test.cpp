// The desktop's product lists: the ready products (the hidden list with each
// line's slot, the link, the products button and the twelve labels) and the
// released products (the hidden list, the age filter, the tiles of a page,
// their colours and low-stock marks).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/views/product_lists_view.h"
#include "model/code_sets.h"
#include "model/rules/warehouse_rules.h"
#include "model/world.h"

namespace {

// Each test writes product entries into an in-memory world, fills the game, platform and engine
// tables they point to, builds a view from that world and compares its lists, captions and tags.
// The entry's Year, Game and Kind lead from a slot to its table row, so both sides must be filled
// with matching keys. A list line carries its slot, while a label or tile carries a Tag, the
// zero-based index of the line it stands for. A view shows the world as it was when built, so a
// test changes the world first and builds the view afterwards.
constexpr int32_t EngineKind = 2;
constexpr int32_t AllProducts = 0;
// A filter index that is also a count of years: 3 stands for a limit of 3 x 52 = 156 weeks.
constexpr int32_t ThreeYears = 3;

// GoogleTest builds a new fixture for each test, so slots and stock written by one test do not
// reach the next.
class ProductLists : public ::testing::Test {
protected:
    // Names the two platforms the tests lean on: 7 carries the games made by AddGame, and 9 is
    // free for platform products. The low-stock test calls this again by hand after it replaces
    // the world.
    void SetUp() override
    {
        world->Platforms[7].Name = "Vexbox";
        world->Platforms[9].Name = "Zeta 64";
    }
    // The meaning of year and row depends on kind: a game passes its table year and row, a
    // platform its index and 0, an engine the two indexes into Engines. The table row itself is
    // left alone, so the caller fills it.
    void AddProduct(int slot, int32_t year, int32_t row, int32_t kind, bool released)
    {
        TProductRef& product = world->GameState.Products[slot];
        product.Year = year;
        product.Game = row;
        product.Kind = kind;
        product.Released = released ? 1 : 0;
    }
    // A game on Vexbox in the table of 1990 at the row.
    TGameEntry& AddGame(int slot, int row, const std::string& title, bool productReleased)
    {
        // Only the product entry gets the released flag here. The game entry has a Released field
        // of its own, which the caller sets through the returned reference.
        TGameEntry& game = world->Games[1990][row];
        game.Title = title;
        game.Platform = 7;
        AddProduct(slot, 1990, row, ptGame, productReleased);
        return game;
    }
    // A released game on the market for the weeks.
    TGameEntry& AddReleasedGame(int slot, int row, const std::string& title, int16_t weeks)
    {
        TGameEntry& game = AddGame(slot, row, title, true);
        // A game is listed as released only when both flags are set, the one on its product entry
        // and this one.
        game.Released = 1;
        game.WeeksOnMarket = weeks;
        return game;
    }
    std::vector<int32_t> ReleasedSlots(int32_t filter) const
    {
        // The slots come back in list order. Page 0 is enough for any number of products, because
        // ListBox4 holds the whole filtered list and only the tiles are split into pages.
        std::vector<int32_t> slots;
        // ListBox4 is a member of the returned temporary, and binding the loop to it keeps the
        // whole view alive until the loop ends.
        for (const TReleasedEntry& entry : ReleasedProductsView(*world, filter, 0).ListBox4)
            slots.push_back(entry.Product.Slot);
        return slots;
    }
    // Created as a member initialiser, so the world exists before SetUp writes the platform names.
    std::unique_ptr<TWorld> world = TWorld::Create();
};

TEST_F(ProductLists, NoReadyProducts)
{
    AddReleasedGame(1, 1, "Out already", 3); // released: not a ready product
    const TReadyProductsView view = ReadyProductsView(*world);
    EXPECT_TRUE(view.ListBox2.empty());
    // With an empty list the button drops the count in brackets but keeps its leading space.
    EXPECT_EQ(view.BMPButton51, " Products");
    EXPECT_EQ(view.URLtransparantLabel55, "No New Products");
    EXPECT_FALSE(view.URLtransparantLabel55Enabled);
    for (const TReadyLabelView& label : view.ReadyLabels)
        EXPECT_FALSE(label.Visible);
}

// One product more than there are labels: the list and both counts must still include the
// thirteenth.
TEST_F(ProductLists, ThirteenReadyProductsFillTwelveLabels)
{
    // Slots with gaps; each label's Tag is its line in the list.
    for (int n = 1; n <= 13; ++n)
        AddGame(2 * n, n, "Game " + std::to_string(n), false);
    const TReadyProductsView view = ReadyProductsView(*world);
    // A fatal check, since the lines below index the list up to 12 and a shorter list would be
    // read past its end.
    ASSERT_EQ(view.ListBox2.size(), 13u);
    for (int n = 1; n <= 13; ++n)
        EXPECT_EQ(view.ListBox2[n - 1].Slot, 2 * n);
    // The thirteenth line is in the list although no label shows it.
    EXPECT_EQ(view.ListBox2[12].Text, "Game 13 (Vexbox)");
    for (int m = 0; m < 12; ++m) {
        SCOPED_TRACE("label " + std::to_string(m + 1));
        EXPECT_TRUE(view.ReadyLabels[m].Visible);
        EXPECT_EQ(view.ReadyLabels[m].Caption, "Game " + std::to_string(m + 1) + " (Vexbox)");
        EXPECT_EQ(view.ReadyLabels[m].Tag, m);
    }
    EXPECT_EQ(view.URLtransparantLabel55, "13 unreleased products");
    EXPECT_TRUE(view.URLtransparantLabel55Enabled);
    EXPECT_EQ(view.BMPButton51, " Products(13)");
}

// Covers the text of a ready line by kind and release state, and shows that the slot is kept
// beside the text, so that characters in a title cannot disturb it.
TEST_F(ProductLists, ReadyLinesShowTheirTextAndKeyTheirSlot)
{
    struct Case {
        const char* what;
        int32_t slot;
        std::string text;
    };
    AddProduct(3, 7, 0, ptPlatform, false);
    AddProduct(4, 9, 0, ptPlatform, false);
    // The platform's own flag is set while its product entry is still unreleased; that combination
    // gives the "(Releasing)" prefix.
    world->Platforms[9].ReleasedByPlayer = 1;
    AddGame(5, 1, "Quest;9", false);
    // The same state for a game: the entry is released and the product is not. The line then
    // leaves out the platform name in brackets.
    AddGame(6, 2, "Racer", false).Released = 1;
    // A name at the table's full length and a key outside the game table.
    world->Platforms[10].Name = std::string(25, 'P');
    world->Platforms[10].ReleasedByPlayer = 1;
    AddProduct(8, 10, 0, ptPlatform, false);
    AddProduct(9, 1970, 1, ptGame, false);
    AddProduct(10, 3001, 1, ptGame, false);     // past every table: a free slot
    AddProduct(11, 1990, 3, EngineKind, false); // an engine is never ready

    // The expected lines stand in slot order. Slots 10 and 11 have no case, so the size check also
    // proves that they were left out.
    const std::vector<Case> cases = {
        {"platform", 3, "Vexbox"},
        {"platform being released", 4, "(Releasing)Zeta 64"},
        {"game whose title holds \";\" and a slot", 5, "Quest;9 (Vexbox)"},
        {"game being released", 6, "(Releasing)Racer"},
        {"platform name at full length", 8, "(Releasing)" + std::string(25, 'P')},
        {"game outside the table", 9, " ()"},
    };
    const TReadyProductsView view = ReadyProductsView(*world);
    ASSERT_EQ(view.ListBox2.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(view.ListBox2[i].Slot, cases[i].slot);
        EXPECT_EQ(view.ListBox2[i].Text, cases[i].text);
    }
}

// Needs no world, because the items and limits depend on the index alone.
TEST(AgeFilter, ItemsAndLimits)
{
    const std::vector<std::string> items = AgeFilterItems();
    ASSERT_EQ(items.size(), 11u);
    EXPECT_EQ(items[0], "All Products");
    EXPECT_EQ(items[1], "1 year or newer");
    EXPECT_EQ(items[AgeFilterStartIndex], "3 years or newer");
    EXPECT_EQ(items[10], "10 years or newer");
    struct Case {
        int32_t index;
        int32_t limit;
    };
    // From index 1 on the limit is index x 52 weeks, so 10 gives 520. Index 0 and the negative
    // index -1 both give 9999, the limit of the unfiltered list.
    for (const Case c : {Case{-1, 9999}, {0, 9999}, {1, 52}, {3, 156}, {10, 520}})
        EXPECT_EQ(AgeFilterLimit(c.index), c.limit) << "index " << c.index;
}

// The comparison is strict. With a limit of 156 weeks, 155 stays and 156 goes, for games and
// platforms alike.
TEST_F(ProductLists, TheAgeFilterKeepsProductsBelowItsLimit)
{
    AddReleasedGame(1, 1, "Old", 160);
    AddReleasedGame(2, 2, "Edge", 156);
    AddReleasedGame(3, 3, "Young", 155);
    AddProduct(4, 7, 0, ptPlatform, true);
    // This is the platform's own age. The game in slot 3 runs on the same platform and is still
    // kept, so a game is judged by its own weeks.
    world->Platforms[7].WeeksOnMarket = 156;
    AddProduct(5, 9, 0, ptPlatform, true);
    world->Platforms[9].WeeksOnMarket = 10;
    AddProduct(6, 1990, 4, EngineKind, true); // engines have no age
    EXPECT_EQ(ReleasedSlots(ThreeYears), (std::vector<int32_t>{3, 5, 6}));
    EXPECT_EQ(ReleasedSlots(AllProducts), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
}

// Three ways for a product to miss the list, beside one that is on it: an unreleased product
// entry, an unreleased game entry and a stopped platform.
TEST_F(ProductLists, ProductsNotOnTheMarketAreNotListed)
{
    AddReleasedGame(1, 1, "Listed", 1);
    AddGame(2, 2, "Ready", false);        // the product is not released
    AddGame(3, 3, "Entry not out", true); // the game entry is not released
    AddProduct(4, 9, 0, ptPlatform, true);
    world->Platforms[9].Stopped = 1;
    EXPECT_EQ(ReleasedSlots(AllProducts), (std::vector<int32_t>{1}));
}

TEST_F(ProductLists, ReleasedEntriesCarryTheirKindAndStock)
{
    // The indexes 12 and 3 must match the Year and Game of the engine product in slot 3, or its
    // name would not be found.
    world->GameState.Engines[12][3].Name = "Blaze";
    AddReleasedGame(1, 1, "Own", 1).PublishedByPlayer = 1;
    // Stock is filed under the same year, row and kind as the product entry, which is how the view
    // finds it again.
    AddToWarehouse(*world, 1990, 1, ptGame, 4200);
    AddReleasedGame(2, 2, "Rival;1", 1);
    AddProduct(3, 12, 3, EngineKind, true);
    AddProduct(4, 9, 0, ptPlatform, true);
    AddToWarehouse(*world, 9, 0, ptPlatform, 1234);

    struct Case {
        std::string text;
        int32_t kind;
        int32_t stock;
    };
    // The engine is listed with kind 0, not with the EngineKind stored in its product entry, and
    // with no stock. The rival game gets the fixed UnpublishedGameStock, as the player does not
    // publish it.
    const std::vector<Case> cases = {
        {"Game :Own (Vexbox)", ptGame, 4200},
        {"Game :Rival;1 (Vexbox)", ptGame, UnpublishedGameStock},
        {"Engine :Blaze", 0, 0},
        {"Zeta 64", ptPlatform, 1234},
    };
    const TReleasedProductsView view = ReleasedProductsView(*world, AllProducts, 0);
    ASSERT_EQ(view.ListBox4.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].text);
        EXPECT_EQ(view.ListBox4[i].Product.Text, cases[i].text);
        EXPECT_EQ(view.ListBox4[i].Product.Slot, static_cast<int32_t>(i + 1));
        EXPECT_EQ(view.ListBox4[i].Kind, cases[i].kind);
        EXPECT_EQ(view.ListBox4[i].Stock, cases[i].stock);
    }
    // The tiles, highest entry first: colours by kind, and the own game's
    // stock below 5000 raises its mark.
    EXPECT_EQ(view.Tiles[0].Caption, "Zeta 64");
    EXPECT_EQ(view.Tiles[0].FontColour, PlatformTileColour);
    // 1234 units are below the platform level of 3000.
    EXPECT_TRUE(view.Tiles[0].LowStockVisible);
    EXPECT_EQ(view.Tiles[1].Caption, "Engine :Blaze");
    EXPECT_EQ(view.Tiles[1].FontColour, EngineTileColour);
    // An engine has stock 0 and still gets no mark, so the mark depends on the kind as well as on
    // the number.
    EXPECT_FALSE(view.Tiles[1].LowStockVisible);
    EXPECT_EQ(view.Tiles[2].FontColour, GameTileColour);
    EXPECT_FALSE(view.Tiles[2].LowStockVisible);
    EXPECT_TRUE(view.Tiles[3].LowStockVisible);
    // The mark's tag is the list index, not the tile index: the fourth tile shows entry 0.
    EXPECT_EQ(view.Tiles[3].LowStockTag, 0);
}

// A page has 15 tiles, so 16 products leave one for the second page.
TEST_F(ProductLists, SixteenReleasedProductsSpanTwoPages)
{
    for (int n = 1; n <= 16; ++n)
        AddReleasedGame(n, n, "G" + std::to_string(n), 1);
    const TReleasedProductsView first = ReleasedProductsView(*world, AllProducts, 0);
    ASSERT_EQ(first.ListBox4.size(), 16u);
    EXPECT_EQ(first.Label199, "Page 1");
    for (int tile = 0; tile < 15; ++tile) {
        SCOPED_TRACE("tile " + std::to_string(tile + 1));
        // A page is filled backwards: the first tile shows entry 14, the page's last, and the
        // fifteenth shows entry 0.
        const int entry = 14 - tile;
        EXPECT_TRUE(first.Tiles[tile].Visible);
        EXPECT_EQ(first.Tiles[tile].Tag, entry);
        EXPECT_EQ(first.Tiles[tile].Caption, "Game :G" + std::to_string(entry + 1) + " (Vexbox)");
    }

    const TReleasedProductsView second = ReleasedProductsView(*world, AllProducts, 1);
    EXPECT_EQ(second.Label199, "Page 2");
    EXPECT_TRUE(second.Tiles[0].Visible);
    // The second page starts at entry 15, the only one left. Tiles without an entry are hidden and
    // carry the tag -1.
    EXPECT_EQ(second.Tiles[0].Tag, 15);
    EXPECT_EQ(second.Tiles[0].Caption, "Game :G16 (Vexbox)");
    for (int tile = 1; tile < 15; ++tile) {
        EXPECT_FALSE(second.Tiles[tile].Visible);
        EXPECT_EQ(second.Tiles[tile].Tag, -1);
    }
}

// The page is held between 0 and 100 and shown one higher, so 250 becomes 100 and reads "Page
// 101", and -4 becomes 0 and reads "Page 1". The length of the list plays no part: a single
// product still allows page 101, with no tile visible.
TEST_F(ProductLists, PagesStayWithinTheirRange)
{
    AddReleasedGame(1, 1, "Only", 1);
    const TReleasedProductsView last = ReleasedProductsView(*world, AllProducts, 100);
    EXPECT_EQ(last.Label199, "Page 101");
    for (const TReleasedTileView& tile : last.Tiles)
        EXPECT_FALSE(tile.Visible);
    EXPECT_EQ(ReleasedProductsView(*world, AllProducts, 250).Label199, "Page 101");
    const TReleasedProductsView below = ReleasedProductsView(*world, AllProducts, -4);
    EXPECT_EQ(below.Label199, "Page 1");
    EXPECT_EQ(below.Tiles[0].Tag, 0);
}

// Tests each level from both sides: 2999 and 3000 for a platform, 4999 and 5000 for a game. Stock
// equal to the level gives no mark.
TEST_F(ProductLists, LowStockMarksStartBelowTheirLevels)
{
    struct Case {
        int32_t kind;
        int32_t units;
        bool mark;
    };
    const Case cases[] = {
        {ptPlatform, 2999, true}, {ptPlatform, 3000, false}, {ptPlatform, 0, true},
        {ptGame, 4999, true},     {ptGame, 5000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " with " + std::to_string(c.units));
        // Each case needs a new world so that stock from the case before does not add to its own.
        // The new world has no names yet, hence the call to SetUp.
        world = TWorld::Create();
        SetUp();
        if (c.kind == ptPlatform) {
            AddProduct(1, 9, 0, ptPlatform, true);
            world->Platforms[9].ReleasedByPlayer = 1;
            AddToWarehouse(*world, 9, 0, ptPlatform, c.units);
        } else {
            // The game must be the player's own, as another publisher's game gets no mark.
            AddReleasedGame(1, 1, "Own", 1).PublishedByPlayer = 1;
            AddToWarehouse(*world, 1990, 1, ptGame, c.units);
        }
        // The tile is copied out, because the view it belongs to is a temporary that ends with
        // this statement.
        const TReleasedTileView tile = ReleasedProductsView(*world, AllProducts, 0).Tiles[0];
        ASSERT_TRUE(tile.Visible);
        EXPECT_EQ(tile.LowStockVisible, c.mark);
        EXPECT_EQ(tile.LowStockTag, c.mark ? 0 : -1);
    }
}

} // namespace
