// The product status window's view: which panels and buttons a ready or
// released game, a platform and an engine show, the figures and stock, and
// the two graphs of a released game drawn from its sales history.

#include "engine/views/product_status_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/code_sets.h"
#include "model/rules/warehouse_rules.h"
#include "model/world.h"

// Each test fills a game, platform or engine, links it to a product slot and asks for the status
// view by key and row, without naming the slot. The view finds the slot itself, and for a game the
// same slot number picks the sales history behind the two graphs. Row 0 means that the key is a
// platform index. A product can exist in its table without a product entry, so a test adds one
// only where slot or release state matters. This printer lets GoogleTest show segments as
// coordinates when a graph differs; it stands outside the unnamed namespace because it is looked
// up in the namespace of TGraphSegment.
void PrintTo(const TGraphSegment& s, std::ostream* out)
{
    *out << "(" << s.X1 << "," << s.Y1 << ")-(" << s.X2 << "," << s.Y2 << ")";
}

namespace {

constexpr int32_t Year = 1990;
constexpr int32_t Row = 4;
// Serves three roles: the index of the test platform, the platform the test game runs on, and the
// first key of the engine case.
constexpr int32_t StatusOrion = 12;
constexpr int32_t StatusEngineKind = 2;

class ProductStatus : public ::testing::Test {
protected:
    // Fills the tables but adds no product entry, so each test chooses its own slot and release
    // state.
    void SetUp() override
    {
        TGameEntry& game = Game();
        game.Title = "Star Miner";
        game.Platform = StatusOrion;
        game.Price = 50;
        game.Expenses = 90000;
        game.UnitsSold = 250000;
        world->Platforms[StatusOrion].Name = "Orion 64";
    }
    TGameEntry& Game() { return world->Games[Year][Row]; }
    // Indexed by product slot, not by year and row, so a test must use the slot it gave to
    // AddProduct.
    TSalesHistory& History(int slot) { return world->GameState.SalesHistory[slot]; }
    // key is a game's year or a platform's index, with row 0 for a platform. Writing to a used
    // slot replaces these four fields and leaves any others as they were.
    void AddProduct(int slot, int32_t key, int32_t row, int32_t kind, bool released)
    {
        TProductRef& product = world->GameState.Products[slot];
        product.Year = key;
        product.Game = row;
        product.Kind = kind;
        product.Released = released ? 1 : 0;
    }
    std::unique_ptr<TWorld> world = TWorld::Create();
};

TEST_F(ProductStatus, EachKindOfProductShowsItsPanelsAndButtons)
{
    struct Case {
        const char* name;
        int32_t key;
        int32_t row;
        int32_t kind;
        bool released;
        uint8_t onMarket;
        bool engine, release, graphs, releaseButton, production, advertising, lowerCost;
    };
    // The flags after onMarket are the expected panels and buttons in the order of the struct. A
    // platform loses its release and production buttons once released but keeps advertising, and
    // the lower-cost button needs it both released and on the market.
    const Case cases[] = {
        {"ready game", Year, Row, ptGame, false, 1, false, true, false, false, false, false, false},
        {"released game", Year, Row, ptGame, true, 1, false, false, true, false, false, false,
         false},
        {"ready platform", StatusOrion, 0, ptPlatform, false, 0, false, false, false, true, true, true,
         false},
        {"platform on the market", StatusOrion, 0, ptPlatform, true, 1, false, false, false, false, true,
         true, true},
        {"platform off the market", StatusOrion, 0, ptPlatform, true, 0, false, false, false, false, true,
         true, false},
        {"engine", StatusOrion, 3, StatusEngineKind, true, 1, true, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share slot 2, so it is emptied first and nothing is carried over from the case
        // before.
        world->GameState.Products[2] = {};
        AddProduct(2, c.key, c.row, c.kind, c.released);
        world->Platforms[StatusOrion].OnMarket = c.onMarket;
        // The kind is not passed: key 12 with row 0 leads to the platform and key 12 with row 3 to
        // the engine.
        const TProductStatusView view = ProductStatusView(*world, c.key, c.row);
        EXPECT_TRUE(view.Exists);
        EXPECT_EQ(view.Slot, 2);
        EXPECT_EQ(view.Platform, c.row <= 0);
        EXPECT_EQ(view.dxContainer3, c.engine);
        EXPECT_EQ(view.dxContainer4, c.release);
        EXPECT_EQ(view.dxContainer5, c.graphs);
        EXPECT_EQ(view.BMPButton2, c.releaseButton);
        EXPECT_EQ(view.BMPButton3, c.production);
        EXPECT_EQ(view.BMPButton4, c.advertising);
        EXPECT_EQ(view.BMPButton5, c.lowerCost);
    }
}

// A ready game may get budget pricing at a price above 30 or at 0, the price not yet set. A
// released game needs a price above 30 and more than 104 weeks on the market, so 105 weeks pass
// and 104 do not.
TEST_F(ProductStatus, BudgetPricingIsOfferedByPriceAndWeeksOnTheMarket)
{
    struct Case {
        bool released;
        uint8_t price;
        int16_t weeks;
        bool enabled;
    };
    const Case cases[] = {
        {false, 50, 0, true}, {false, 0, 0, true},     {false, 31, 0, true},
        {false, 30, 0, false}, {false, 25, 0, false},  {true, 50, 105, true},
        {true, 50, 104, false}, {true, 31, 300, true}, {true, 30, 300, false},
    };
    for (const Case& c : cases) {
        // The price is an 8-bit number, which a stream would print as a character without the
        // cast.
        SCOPED_TRACE(testing::Message() << c.released << " " << int(c.price) << " " << c.weeks);
        AddProduct(1, Year, Row, ptGame, c.released);
        Game().Price = c.price;
        Game().WeeksOnMarket = c.weeks;
        EXPECT_EQ(ProductStatusView(*world, Year, Row).BudgetEnabled, c.enabled);
    }
}

TEST_F(ProductStatus, FiguresStockAndPrice)
{
    AddProduct(1, Year, Row, ptGame, true);
    // Checked as fatal, because the stock figures below mean nothing if the warehouse did not take
    // the units.
    ASSERT_TRUE(AddToWarehouse(*world, Year, Row, ptGame, 1234));
    TProductStatusView view = ProductStatusView(*world, Year, Row);
    EXPECT_EQ(view.Label_projectName, "Star Miner");
    EXPECT_EQ(view.LBL_expence, "90000");
    EXPECT_EQ(view.LBL_sales, "250000");
    // 250000 less the expenses of 90000. The price of 50 does not enter into it.
    EXPECT_EQ(view.LBL_Earn, "160000");
    EXPECT_EQ(view.LBL_price, "50");
    EXPECT_EQ(view.Edit1, "50");
    EXPECT_EQ(view.LBL_stock, "1234");
    ASSERT_FALSE(view.RichEdit1.empty());
    EXPECT_EQ(view.RichEdit1.front().Text, "Units on stock      : 1234");

    // A reference into the world, so the later change to Popularity reaches the next view built.
    TPlatform& platform = world->Platforms[StatusOrion];
    platform.Price = 299;
    platform.UnitCost = 140;
    platform.MakerCash = 5000;
    platform.ProductionSpending = 8000;
    platform.Popularity = 70;
    platform.Appeal = 50;
    AddProduct(2, StatusOrion, 0, ptPlatform, true);
    ASSERT_TRUE(AddToWarehouse(*world, StatusOrion, 0, ptPlatform, 77));
    view = ProductStatusView(*world, StatusOrion, 0);
    EXPECT_EQ(view.Label_projectName, "Orion 64");
    EXPECT_EQ(view.LBL_price, "299");
    EXPECT_EQ(view.Edit1, "299");
    EXPECT_EQ(view.lbl_hw_cost, "140");
    // MakerCash less ProductionSpending, 5000 - 8000; a loss keeps its minus sign.
    EXPECT_EQ(view.LBL_Earn, "-3000");
    EXPECT_EQ(view.LBL_stock, "77");
    // The mean of Popularity 70 and Appeal 50.
    EXPECT_EQ(view.QProgressBar2_hypemeter, 60);
    // Now the mean would be (180 + 50) / 2 = 115, which is cut to 100, the end of the bar.
    platform.Popularity = 180;
    EXPECT_EQ(ProductStatusView(*world, StatusOrion, 0).QProgressBar2_hypemeter, 100);
}

// No product entry is added here, yet the last check finds the game: existence rests on the
// tables. The others ask for an unfilled row, a platform that was not set up, a year without such
// a game and an index past the platform table.
TEST_F(ProductStatus, AProductThatDoesNotExistShowsNothing)
{
    EXPECT_FALSE(ProductStatusView(*world, Year, Row + 1).Exists);
    EXPECT_FALSE(ProductStatusView(*world, 13, 0).Exists);
    EXPECT_FALSE(ProductStatusView(*world, 1900, 1).Exists);
    EXPECT_FALSE(ProductStatusView(*world, MaxPlatforms + 1, 0).Exists);
    EXPECT_TRUE(ProductStatusView(*world, Year, Row).Exists);
}

TEST_F(ProductStatus, TheChartLineFollowsTheChartedWeeks)
{
    AddProduct(5, Year, Row, ptGame, true);
    TSalesHistory& history = History(5);
    // 255 marks a week as uncharted, so only the positions set after this loop count.
    for (int week = 1; week <= 200; ++week)
        history.ChartPos[week] = 255;
    history.ChartPos[1] = 200;
    history.ChartPos[2] = 150;
    history.ChartPos[3] = 100;
    // Week w is drawn at x = 2w and a position p at y = 49 - p / 5. Week 1 with 200 gives (2,9),
    // and the uncharted 255 gives -2, just above the graph.
    EXPECT_EQ(ChartedWeeks(*world, 5), 3);
    // The last charted week runs into the uncharted next one.
    EXPECT_EQ(ChartLine(*world, 5), (std::vector<TGraphSegment>{
                                        {2, 9, 4, 19}, {4, 19, 6, 29}, {6, 29, 8, -2}}));

    // A week without any position ends the line; so does its absence.
    history.ChartPos[3] = 0;
    EXPECT_EQ(ChartedWeeks(*world, 5), 2);
    EXPECT_EQ(ChartLine(*world, 5), (std::vector<TGraphSegment>{{2, 9, 4, 19}}));

    // Week 100 is the last the graph shows.
    history.ChartPos[100] = 1;
    history.ChartPos[101] = 1;
    // The count looks for the last charted week up to 100 and passes over gaps, so it jumps from 2
    // to 100 and ignores week 101. The line still ends at the gap in week 3, so the two can
    // differ.
    EXPECT_EQ(ChartedWeeks(*world, 5), 100);
    EXPECT_EQ(ProductStatusView(*world, Year, Row).SW_sales_img,
              (std::vector<TGraphSegment>{{2, 9, 4, 19}}));
}

TEST_F(ProductStatus, TheIncomeLineStopsAtTheFirstWeekWithoutIncome)
{
    AddProduct(5, Year, Row, ptGame, true);
    TSalesHistory& history = History(5);
    history.WeeklyIncome[1] = 8000;
    history.WeeklyIncome[2] = 40000;
    history.WeeklyIncome[3] = -4000;
    history.WeeklyIncome[5] = 12000;
    // Week w is drawn at x = w and an income i at y = 50 - i / 4000, so 8000 gives 48 and a loss
    // of 4000 gives 51. A loss does not end the line, but week 4, left at 0, does, so week 5 is
    // not drawn.
    EXPECT_EQ(ProductStatusView(*world, Year, Row).SW_income_img,
              (std::vector<TGraphSegment>{{1, 48, 2, 40}, {2, 40, 3, 51}}));
    for (int week = 1; week <= 200; ++week)
        history.WeeklyIncome[week] = 4000;
    const std::vector<TGraphSegment> line = IncomeLine(*world, 5);
    // 200 weeks have income, but the graph ends at week 100, and 100 points make 99 segments.
    ASSERT_EQ(line.size(), 99u);
    EXPECT_EQ(line.back(), (TGraphSegment{99, 49, 100, 49}));
}

TEST_F(ProductStatus, ProductsPastTheHistoryRecordsHaveNoGraphs)
{
    // One history record per product entry up to the last record; a later
    // entry has none rather than another product's.
    AddProduct(MaxSalesHistory + 1, Year, Row, ptGame, true);
    // The last valid record is filled on purpose: a lookup that fell back to it would draw lines,
    // and the checks for empty graphs would fail.
    History(MaxSalesHistory).ChartPos[1] = 10;
    History(MaxSalesHistory).ChartPos[2] = 20;
    History(MaxSalesHistory).WeeklyIncome[1] = 4000;
    History(MaxSalesHistory).WeeklyIncome[2] = 4000;
    const TProductStatusView view = ProductStatusView(*world, Year, Row);
    // The panel depends on the released game alone and shows even when there is nothing to draw.
    EXPECT_TRUE(view.dxContainer5);
    EXPECT_TRUE(view.SW_sales_img.empty());
    EXPECT_TRUE(view.SW_income_img.empty());
    EXPECT_EQ(ChartedWeeks(*world, MaxSalesHistory + 1), 0);
}

} // namespace
