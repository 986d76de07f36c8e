// What the desktop shows of one task or product beyond its tile: a game
// task's quality panel with its verdicts, the engine and platform lines of
// the project view, where the views open, and the product screen's figures
// and text for ready and released games and platforms.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/views/product_details_view.h"
#include "engine/views/project_view.h"
#include "engine/views/task_details_view.h"
#include "model/code_sets.h"
#include "model/rules/warehouse_rules.h"
#include "model/world.h"

namespace {

// The tests fill task slots or product entries in a fresh world, call a view or placement function
// and compare the fields it returns. Rich text comes back as pieces, which the two Joined
// overloads flatten into one string, so a test can search across piece borders and pin the order
// of lines. A product entry is only a reference: the view follows it to a game by year and row, or
// to a platform by index, so both the entry and its target must be filled before the call.
std::string Joined(const std::vector<TTextPiece>& pieces)
{
    std::string text;
    for (const TTextPiece& piece : pieces)
        text += piece.Text;
    return text;
}

// These pieces mark line ends with a flag, which becomes "\n" here. Text that already carries
// "\r\n" keeps it, so an expected string can hold "\r\n\n" where both meet.
std::string Joined(const std::vector<TOverviewPiece>& pieces)
{
    std::string text;
    for (const TOverviewPiece& piece : pieces)
        text += piece.Text + (piece.EndsLine ? "\n" : "");
    return text;
}

// The named platform, genre and chips are the lookup targets of the tests: index 3 must read as
// Vexbox, genre 2 as Racing, and chips 1 and 2 as Z80 and Blit 2.
class DetailsViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world = TWorld::Create();
        world->Run.CurrentYear = 1992;
        world->Run.CurrentWeek = 10;
        world->Platforms[3].Name = "Vexbox";
        world->Genres[2].Name = "Racing";
        world->Chips[1].Name = "Z80";
        world->Chips[2].Name = "Blit 2";
    }

    // Returns the slot inside the world, so a test can go on changing the task and ask for the
    // view again without storing it back.
    TProject& Task(int32_t slot, const char* name, uint8_t kind, uint8_t subKind)
    {
        TProject& task = world->Projects[slot];
        task.Name = name;
        task.Kind = kind;
        task.SubKind = subKind;
        task.Team = -1;
        return task;
    }
    // Fills both the game entry and the product entry that points to it. The released flag is
    // stored in the product entry, not in the game.
    TGameEntry& Game(int32_t product, int32_t year, int32_t row, bool released)
    {
        TGameEntry& game = world->Games[year][row];
        game.Title = "Moon Race";
        game.Platform = 3;
        game.Genre = 2;
        TProductRef& entry = world->GameState.Products[product];
        entry.Year = year;
        entry.Game = row;
        entry.Kind = ptGame;
        entry.Released = released;
        return game;
    }
    TPlatform& Platform(int32_t product, int32_t index, bool released)
    {
        TPlatform& platform = world->Platforms[index];
        platform.Name = "Zeta 64";
        platform.MainCpu = 1;
        platform.Gpu = 2;
        platform.Ram = 1;
        TProductRef& entry = world->GameState.Products[product];
        // For a platform the year field holds the platform's index. The game field is left alone,
        // which is why the view's row is 0 for platforms.
        entry.Year = index;
        entry.Kind = ptPlatform;
        entry.Released = released;
        return platform;
    }

    std::unique_ptr<TWorld> world;
};

TEST_F(DetailsViewTest, QualityPanelVerdictsAroundTheStandard)
{
    struct Case {
        uint8_t quality;
        const char* verdict;
    };
    // The verdict depends on the distance from the standard of 50: up to 5 either way is standard,
    // 6 to 16 above is above standard, and 17 or more is the best. Each pair of neighbouring
    // values sits on one of these borders.
    const Case cases[] = {{44, "Below standard"}, {45, "Standard"},       {55, "Standard"},
                          {56, "Above standard"}, {66, "Above standard"}, {67, "The best"}};
    TProject& task = Task(4, "Moon Race", pkGame, psNew);
    task.Game.StandardQuality = 50;
    for (const Case& c : cases) {
        task.Game.GameplayQuality = c.quality;
        const TGameInfoView view = GameInfoView(*world, 4, "Moon Race");
        ASSERT_TRUE(view.Shows);
        EXPECT_EQ(view.Label286, c.verdict) << int(c.quality);
        EXPECT_EQ(view.DDLedBar4.Max, 700);
        // The bar works in tenths, so a quality of 67 stands at 670 of 700.
        EXPECT_EQ(view.DDLedBar4.Position, c.quality * 10);
    }
}

TEST_F(DetailsViewTest, QualityPanelNewFeatures)
{
    TProject& task = Task(4, "Moon Race", pkGame, psNew);
    struct Case {
        uint8_t progress;
        const char* verdict;
    };
    // The goal is 15 and the percentage is truncated: 7 * 100 / 15 gives 46 and 14 * 100 / 15
    // gives 93. Only the full 15 changes the text, and the bar is scaled by ten, 15 * 10 = 150.
    for (const Case& c : {Case{7, "Not reached (46%)"}, Case{0, "Not reached (0%)"},
                          Case{14, "Not reached (93%)"}, Case{15, "New feature done"}}) {
        task.Game.NewFeaturesProgress = c.progress;
        const TGameInfoView view = GameInfoView(*world, 4, "Moon Race");
        EXPECT_EQ(view.Label285, c.verdict);
        EXPECT_EQ(view.DDLedBar5.Max, 150);
        EXPECT_EQ(view.DDLedBar5.Position, c.progress * 10);
        EXPECT_EQ(view.DDLedBar5.LowToMid, 66);
        EXPECT_EQ(view.DDLedBar5.MidToHi, 33);
    }
}

TEST_F(DetailsViewTest, QualityPanelOnlyForAGameNamedOnItsTile)
{
    Task(4, "Moon Race", pkGame, psNew);
    Task(5, "Engine", pkEngine, psNew);
    // The name on the tile is what counts: slot 4 holds a named game, yet a blank tile text hides
    // the panel. The next lines refuse an engine task, slot 0 and an unused slot.
    EXPECT_FALSE(GameInfoView(*world, 4, "   ").Shows);
    EXPECT_FALSE(GameInfoView(*world, 5, "Engine").Shows);
    EXPECT_FALSE(GameInfoView(*world, 0, "Moon Race").Shows);
    EXPECT_FALSE(GameInfoView(*world, 6, "Moon Race").Shows); // a free slot
    EXPECT_EQ(GameInfoPlace(382, 318).X, 760);
    // From 382 the panel goes 378 pixels to the right, to 760. From 700 the same step would reach
    // 1078, but the result is held at 688.
    EXPECT_EQ(GameInfoPlace(700, 318).X, 688);
    EXPECT_EQ(GameInfoPlace(700, 318).Y, 322);
}

TEST_F(DetailsViewTest, ProjectViewOpensLeftOfTheCursorAndAboveTheBottom)
{
    struct Case {
        TPoint2 cursor;
        TPoint2 place;
    };
    // The left edge is the cursor minus the width of 382 and a gap of 24, so 900 gives 494. The
    // lowest top edge is 768 - 40 - 452 = 276, so a cursor at 277 is moved up by one pixel while
    // 276 stays. At 300 the left edge would be -106 and becomes 0.
    const Case cases[] = {
        {{900, 200}, {494, 200}},
        {{900, 700}, {494, 768 - 40 - 452}}, // its bottom 40 pixels above the desktop's
        {{900, 277}, {494, 276}},
        {{900, 276}, {494, 276}}, // just fits
        {{300, 200}, {0, 200}},   // never left of the screen
    };
    for (const Case& c : cases) {
        const TPoint2 place = ProjectViewPlace(c.cursor, 382, 452, 768);
        EXPECT_EQ(place.X, c.place.X) << c.cursor.X << "," << c.cursor.Y;
        EXPECT_EQ(place.Y, c.place.Y) << c.cursor.X << "," << c.cursor.Y;
    }
}

// Platform, genre and their levels are searched for as one block, which also fixes the order, the
// blank line between them and the line breaks. The levels 4 and 3 must appear as their
// descriptions.
TEST_F(DetailsViewTest, EngineTaskListsItsLevels)
{
    TProject& task = Task(6, "Engine", pkEngine, psEngineUpgrade);
    task.Engine.Name = "Turbo";
    task.Engine.Platform = 3;
    task.Engine.Genre = 2;
    task.Engine.PlatformCodeLevel = 4;
    task.Engine.GenreLevel = 3;
    const TProjectView view = ProjectView(*world, 6);
    const std::string text = Joined(view.RichEdit1);
    EXPECT_NE(text.find("Platform            : Vexbox\nPlatform Code level :\n(4) Standard "
                        "LOW-resolution.Simple AI. Multiple functionality, TurnBased\r\n\n"
                        "Genre               : Racing\nGenre level         :\n"
                        "Standard. Up-to-date ideas."),
              std::string::npos)
        << text;
}

// Processor, sound and graphics parts are all looked up in the same chip table, so chip 2 may
// serve as the SPU here and as the GPU in other tests. A part left at 0 gets no line at all, so
// the SPU follows the main CPU directly.
TEST_F(DetailsViewTest, PlatformDesignListsItsConfiguration)
{
    TProject& task = Task(7, "Zeta", pkPlatform, psNew);
    task.Platform.Name = "Zeta";
    task.Platform.MainCpu = 1;
    task.Platform.Spu = 2;
    task.Platform.Ram = 1;
    const std::string text = Joined(ProjectView(*world, 7).RichEdit1);
    EXPECT_NE(text.find("Configuration :\nMain CPU :Z80\nMain SPU :Blit 2\nRam      :"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Sec. CPU"), std::string::npos);
    EXPECT_EQ(text.find("Main GPU"), std::string::npos);
}

TEST_F(DetailsViewTest, ReadyGameBudgetButtonsByPrice)
{
    struct Case {
        uint8_t price;
        bool budget;
    };
    TGameEntry& game = Game(2, 1978, 4, false);
    game.Expenses = 30000;
    game.UnitsSold = 1000;
    // Prices of 25 and 30 leave the budget button off and 31 turns it on, so 30 is the border.
    // Price 0 is a case of its own: it is below the border and still enabled.
    for (const Case& c :
         {Case{25, false}, Case{30, false}, Case{31, true}, Case{50, true}, Case{0, true}}) {
        game.Price = c.price;
        const TProductDetailsView view = ReadyProductView(*world, 2);
        ASSERT_TRUE(view.Exists);
        EXPECT_EQ(view.BudgetEnabled, c.budget) << int(c.price);
        EXPECT_EQ(view.LBL_price, std::to_string(c.price));
        EXPECT_EQ(view.Edit1, std::to_string(c.price));
    }
    // The world still holds the last case, price 0. The earnings are 1000 - 30000 = -29000, shown
    // with their sign.
    const TProductDetailsView view = ReadyProductView(*world, 2);
    EXPECT_EQ(view.Label_projectName, "Moon Race");
    EXPECT_EQ(view.Key, 1978);
    EXPECT_EQ(view.Row, 4);
    EXPECT_EQ(view.LBL_expence, "30000");
    EXPECT_EQ(view.LBL_sales, "1000");
    EXPECT_EQ(view.LBL_Earn, "-29000");
    EXPECT_EQ(view.lbl_hw_cost, "0");
    EXPECT_TRUE(view.dxContainer4);
    EXPECT_FALSE(view.dxContainer3 || view.dxContainer5 || view.BMPButton2 || view.dxButton2);
    const std::string text = Joined(view.RichEdit1);
    // A result of 0 from rfind with start position 0 means the text begins with this line, not
    // merely that it contains it.
    EXPECT_EQ(text.rfind("Publisher     : ", 0), 0u) << text;
    EXPECT_NE(text.find("Platform      : Vexbox\r\nGenre         : Racing\r\n\r\nRating : "),
              std::string::npos)
        << text;
}

TEST_F(DetailsViewTest, ReadyPlatformShowsDealsAndConfiguration)
{
    TPlatform& platform = Platform(3, 9, false);
    platform.Price = 199;
    platform.UnitCost = 120;
    platform.Popularity = 150;
    platform.Appeal = 70;
    platform.MakerCash = 5000;
    platform.ProductionSpending = 8000;
    // Only slots with a publisher count: two deals, and 3 + 5 = 8 releases. The 9 in the slot with
    // publisher 0 would make the total 17 if it were added.
    platform.PublisherDeals[2] = {4, 3};
    platform.PublisherDeals[7] = {9, 5};
    platform.PublisherDeals[8] = {0, 9}; // a free deal slot
    const TProductDetailsView view = ReadyProductView(*world, 3);
    ASSERT_TRUE(view.Exists);
    EXPECT_EQ(view.Key, 9);
    EXPECT_EQ(view.Row, 0);
    EXPECT_TRUE(view.BMPButton2);
    EXPECT_FALSE(view.dxContainer3 || view.dxContainer4 || view.dxContainer5);
    EXPECT_EQ(view.QProgressBar2_hypemeter, 100);
    EXPECT_EQ(view.LBL_price, "199");
    EXPECT_EQ(view.lbl_hw_cost, "120"); // the unit cost, not the price
    // For a platform the earnings are the maker's cash less the production spending, 5000 - 8000 =
    // -3000.
    EXPECT_EQ(view.LBL_Earn, "-3000");
    ASSERT_FALSE(view.RichEdit1.empty());
    EXPECT_EQ(view.RichEdit1[0].Text, "Product Info\r\n");
    EXPECT_EQ(view.RichEdit1[0].Font, TTextFont::Header);
    const std::string text = Joined(view.RichEdit1);
    // Matching from position 0 pins everything up to the RAM label. Only that start is compared,
    // so the text after the label may change without failing here.
    EXPECT_EQ(text.rfind("Product Info\r\nPublisher Deals  \r\nNumber of deals      : 2\r\n"
                         "Total game releases  : 8\r\n\r\nConfiguration :\r\nMain CPU :Z80\r\n"
                         "Main GPU :Blit 2\r\nRam      :",
                         0),
              0u)
        << text;
}

TEST_F(DetailsViewTest, ReleasedGameBudgetAfterTwoYears)
{
    TGameEntry& game = Game(5, 1990, 8, true);
    game.Price = 50;
    struct Case {
        int16_t weeks;
        bool budget;
    };
    // 104 weeks are two years of 52 weeks, and the budget release opens only in the week after
    // them.
    for (const Case& c : {Case{104, false}, Case{105, true}}) {
        game.WeeksOnMarket = c.weeks;
        const TProductDetailsView view = ReleasedProductView(*world, 5);
        EXPECT_EQ(view.BudgetEnabled, c.budget) << c.weeks;
        EXPECT_TRUE(view.dxContainer5);
        EXPECT_TRUE(view.CentreOnDesktop);
    }
    // The weeks are still 105 from the last case, so the price of 30 alone turns the button off:
    // age and price must both allow it.
    game.Price = 30;
    EXPECT_FALSE(ReleasedProductView(*world, 5).BudgetEnabled);
}

TEST_F(DetailsViewTest, ReleasedGameTextBeforeAndAfter1990)
{
    TGameEntry& game = Game(5, 1989, 8, true);
    game.UnitsSold = 1000;
    // Each region gets its own amount, so a swapped label or index shows in the text. Regions 1 to
    // 9 add up to 4500.
    for (int r = 1; r <= RegionCount; ++r)
        game.WeekSales[r] = r * 100;
    game.PublishedByPlayer = 1;
    world->GameState.CompanyName = "Ada Soft";
    // The stock figure comes from the warehouse and not from the game entry, so the copies must be
    // stored under the same year and row. The assertion stops the test if they were not accepted.
    ASSERT_TRUE(AddToWarehouse(*world, 1989, 8, ptGame, 640));
    world->Run.CurrentYear = 1989;
    std::string text = Joined(ReleasedProductView(*world, 5).RichEdit1);
    // Before 1990 the Eastern lines are hidden, yet their 800 and 900 remain in the weekly total:
    // the first seven regions alone would make 2800, not 4500.
    EXPECT_EQ(text.find("E. Europa"), std::string::npos);
    EXPECT_NE(text.find("Units on stock      : 640\r\nCurrent week sales  : 4500\r\n"
                        "US          : 100       France      : 500\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Number of units sold : 20\r\n"), std::string::npos);
    EXPECT_NE(text.find("Publisher  : Ada Soft\r\n"), std::string::npos);
    EXPECT_NE(text.find("Platform   : Vexbox - Genre      : Racing\r\n"), std::string::npos);
    // Only the current year changes between the two texts, so the added regions depend on the
    // calendar and not on the game's release year of 1989.
    world->Run.CurrentYear = 1990;
    text = Joined(ReleasedProductView(*world, 5).RichEdit1);
    EXPECT_NE(text.find("E. Europa   : 800       Russia      : 900\r\n"), std::string::npos)
        << text;
}

// Regions 1 and 2 have lines of their own, and regions 3 to 9 are summed: 3000 + 4000 + ... + 9000
// = 42000. The home region, 4, is repeated on its own line and stays in that sum. The total of
// 9000 is the platform's own counter, not the 45000 of all regions.
TEST_F(DetailsViewTest, ReleasedPlatformSalesByRegion)
{
    TPlatform& platform = Platform(6, 9, true);
    world->GameState.Location = 4;
    platform.UnitsSold = 9000;
    platform.GameCount = 12;
    for (int r = 1; r <= RegionCount; ++r) {
        platform.RegionUnitsSold[r] = r * 1000;
        platform.WeekSales[r] = r;
    }
    const std::string text = Joined(ReleasedProductView(*world, 6).RichEdit1);
    EXPECT_NE(text.find("Current week sales         : 45\r\n"
                        "Total number of units sold : 9000\r\n"
                        "In US                      : 1000\r\n"
                        "In Asia                    : 2000\r\n"
                        "In EU + Others             : 42000\r\n"
                        "In Home region             : 4000\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Games released for platform : 12\r\n"), std::string::npos);
}

TEST_F(DetailsViewTest, NoProductShowsNothing)
{
    world->GameState.Products[7].Year = 1990;
    world->GameState.Products[7].Game = 2600; // past the year's rows
    world->GameState.Products[7].Kind = ptGame;
    // Entry 3 was not filled, entry 7 points to a game row that does not exist, and 0 and 3501 are
    // numbers without a product. Both views must report this through Exists, which callers need to
    // check before using the other fields.
    for (const int32_t product : {0, 3, 7, 3501}) {
        EXPECT_FALSE(ReadyProductView(*world, product).Exists) << product;
        EXPECT_FALSE(ReleasedProductView(*world, product).Exists) << product;
    }
}

TEST_F(DetailsViewTest, ProductScreenPlacement)
{
    // A ready product opens beside the cursor: 800 - 420 - 24 = 356 across, and centred on it
    // vertically, 400 - 300 / 2 = 250.
    const TScreenPlace ready = ProductViewPlace(false, 800, 400, 420, 300, 0, 768);
    EXPECT_EQ(ready.X, 356);
    EXPECT_EQ(ready.Y, 250);
    // A released product ignores the cursor's height and is centred on the desktop: (768 - 300) /
    // 2 = 234.
    const TScreenPlace released = ProductViewPlace(true, 800, 700, 420, 300, 0, 768);
    EXPECT_EQ(released.Y, 234);
    // Near the lower left corner both limits apply: 200 - 444 is negative and becomes 0, and 740 -
    // 150 = 590 is moved up to 768 - 300 = 468.
    const TScreenPlace low = ProductViewPlace(false, 200, 740, 420, 300, 0, 768);
    EXPECT_EQ(low.X, 0);
    EXPECT_EQ(low.Y, 468);
}

} // namespace
