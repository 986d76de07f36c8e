// The stock exchange's view: the grid of the player's company and the listed
// companies, the graph's scale, labels and segments, what a selected row
// enables, and the company info and portfolio panels.

#include "engine/views/stock_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/rules/finance_rules.h"
#include "model/world.h"

namespace {

// Each test builds a small world, calls one stock view function and compares the returned plain
// values, so no window is drawn. The fixture sets up the player's company in week 20 of 1985, and
// its helpers write rivals and released games straight into the world's tables. The views are
// recomputed from the world at each call, so a test changes the world first and then asks for the
// view. Share prices sit in history arrays indexed from 1 to 105: the grid and the portfolio read
// element 105, while the graph ends at element 104.
constexpr int32_t StockYear = 1985;

// SetUp runs before each test, so companies, games and holdings written by one test do not reach
// the next.
class StockViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world = TWorld::Create();
        world->Run.CurrentYear = StockYear;
        world->Run.CurrentWeek = 20;
        world->GameState.CompanyName = "Ada Soft";
        world->GameState.SharesOwned = 55;
    }

    // Fills a fixed slot instead of appending, so tests can choose gaps and the last slot. The
    // company number is kept apart from the slot on purpose: slot 6 gets number 106, and games
    // refer to 106 while the views are asked for 6. The returned reference points into the world,
    // so further fields can be set on it.
    TCompany& MakeCompany(int32_t index, const std::string& name, int32_t firstYear)
    {
        TCompany& company = world->Companies[index];
        company.Name = name;
        company.FirstYear = firstYear;
        company.CompanyNum = 100 + index;
        return company;
    }

    void AddGame(int32_t year, const std::string& title, int32_t companyNum, int32_t score)
    {
        // Rows count from 1: the counter is raised first, so the first game of a year lands in row
        // 1 and the counter equals the last filled row.
        const int32_t row = ++world->ReleaseCount[year];
        TGameEntry& entry = world->Games[year][row];
        entry.Title = title;
        entry.Company = static_cast<int16_t>(companyNum);
        entry.ReviewScore = static_cast<uint8_t>(score);
    }

    std::unique_ptr<TWorld> world;
};

// Rows follow slot order, not the order of creation. Slot 2 drops out because 1985 is not before
// the current year, and slot 3 because its name is only blanks.
TEST_F(StockViewTest, GridListsThePlayerThenCompaniesFoundedBeforeThisYear)
{
    TCompany& rival = MakeCompany(4, "Rival Games", 1982);
    rival.SharePrice[105] = 21;
    // A different price in element 104 proves that the grid shows element 105, which is 21 here.
    rival.SharePrice[104] = 99;
    rival.StakeInPlayer = 15;
    rival.PlayerStake = 10;
    MakeCompany(2, "Founded This Year", StockYear);
    MakeCompany(3, "  ", 1980);
    MakeCompany(9, "Old Hand", 1979).SharePrice[105] = 300;
    // The last slot guards the upper bound of the scan: a loop that stopped one short would lose
    // this row.
    MakeCompany(MaxCompanies, "Last Slot", 1984);

    const std::vector<TStockRow> rows = StockGridRows(*world);
    const std::string price = std::to_string(PlayerSharePrice(*world));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].ShareId, OwnCompanyShareId);
    // The cells are name, price, two share figures and the share id. For the player both share
    // figures are the 55 shares owned; for a rival they are its stake in the player and the
    // player's stake in it, 15 and 10 below.
    EXPECT_EQ(rows[0].Cells, (std::array<std::string, 5>{"Ada Soft", price, "55", "55", "9999"}));
    EXPECT_EQ(rows[1].ShareId, 4);
    EXPECT_EQ(rows[1].Cells, (std::array<std::string, 5>{"Rival Games", "21", "15", "10", "4"}));
    EXPECT_EQ(rows[2].ShareId, 9);
    EXPECT_EQ(rows[2].Cells[1], "300");
    EXPECT_EQ(rows[3].ShareId, MaxCompanies);
    EXPECT_EQ(rows[3].Cells[4], "500");
}

TEST_F(StockViewTest, GraphScaleStepsWithTheLatestPrice)
{
    struct Case {
        int32_t price;
        int32_t scale;
    };
    // Upper limits are inclusive: 150 still has scale 2 and 151 moves to 3. A negative price falls
    // into the lowest step. The steps at 3001 and 5001 are checked only from above.
    const Case cases[] = {{-5, 2},    {150, 2},   {151, 3},   {300, 3},   {301, 4},
                          {500, 4},   {501, 8},   {1000, 8},  {1001, 16}, {2000, 16},
                          {2001, 32}, {3001, 48}, {4000, 48}, {4001, 60}, {5001, 80}};
    for (const Case& c : cases)
        EXPECT_EQ(SharePriceGraphScale(c.price), c.scale) << c.price;
}

TEST_F(StockViewTest, GraphOfPrice151HasScale3AndLinesAt180And360)
{
    IndexedArray<int32_t, 1, 105> history{};
    for (int i = 1; i <= 105; ++i)
        history[i] = 100 + i;
    // The latest drawn price chooses the scale, and 151 is the smallest that gives 3. The labels
    // then follow as 3 * 60 = 180 and 3 * 120 = 360.
    history[104] = 151;
    // The 105th value is the same week as the 104th and is not drawn.
    history[105] = 99999;
    const TSharePriceGraph graph = SharePriceGraph(*world, history);
    EXPECT_EQ(graph.Scale, 3);
    EXPECT_EQ(graph.Label3, "180");
    EXPECT_EQ(graph.Label4, "360");
    EXPECT_EQ(graph.Label5, "1984");
    EXPECT_EQ(graph.Label6, "Current week 1985");
    // 104 points are joined by 103 segments, each 3 pixels wide, so the last one ends at 103 * 3 =
    // 309.
    ASSERT_EQ(graph.Lines.size(), 103u);
    // 101 / 3 and 102 / 3 truncate to 33 and 34.
    EXPECT_EQ(graph.Lines.front().X1, 0);
    // Y grows downwards from the top, so a price is subtracted from the base line at 180: 101 / 3
    // = 33 puts the first point at 147.
    EXPECT_EQ(graph.Lines.front().Y1, 180 - 33);
    EXPECT_EQ(graph.Lines.front().X2, 3);
    EXPECT_EQ(graph.Lines.front().Y2, 180 - 34);
    EXPECT_EQ(graph.Lines.back().X1, 306);
    // The last segment runs from element 103, 203 / 3 = 67, to element 104, 151 / 3 = 50.
    EXPECT_EQ(graph.Lines.back().Y1, 180 - 203 / 3);
    EXPECT_EQ(graph.Lines.back().X2, 309);
    EXPECT_EQ(graph.Lines.back().Y2, 180 - 151 / 3);
    // Each segment must start where the one before it ended, otherwise the curve would show gaps.
    for (size_t i = 1; i < graph.Lines.size(); ++i) {
        EXPECT_EQ(graph.Lines[i].X1, graph.Lines[i - 1].X2);
        EXPECT_EQ(graph.Lines[i].Y1, graph.Lines[i - 1].Y2);
    }
}

// The two histories get prices with different scales, so a mix-up shows at once: 2500 gives 32 and
// a height of 78, while 40 gives 2 and a height of 20.
TEST_F(StockViewTest, GraphOfARowIsTheCompanysOrThePlayersHistory)
{
    MakeCompany(6, "Rival Games", 1980).SharePrice[104] = 2500;
    world->GameState.SharePriceHistory[104] = 40;
    EXPECT_EQ(SharePriceGraphOf(*world, 6).Scale, 32);
    EXPECT_EQ(SharePriceGraphOf(*world, OwnCompanyShareId).Scale, 2);
    EXPECT_EQ(SharePriceGraphOf(*world, 6).Lines.back().Y2, 180 - 2500 / 32);
    EXPECT_EQ(SharePriceGraphOf(*world, OwnCompanyShareId).Lines.back().Y2, 180 - 20);
}

TEST_F(StockViewTest, SelectionEnablesTheButtonsOfTheRow)
{
    MakeCompany(6, "Rival Games", 1980);
    MakeCompany(7, "Held Games", 1980).PlayerStake = 5;
    struct Case {
        int32_t shareId;
        bool selected;
        std::string label1;
        bool sell, info, portfolio;
    };
    // Rivals differ only in the player's stake: with 0 the sell button stays off, with 5 it is on.
    // The player's own row can be sold but has no info or portfolio. Ids 0 and MaxCompanies + 1
    // lie just outside the slots and must give an empty selection.
    const Case cases[] = {
        {OwnCompanyShareId, true, "Company : Ada Soft", true, false, false},
        {6, true, "Company : Rival Games", false, true, true},
        {7, true, "Company : Held Games", true, true, true},
        {0, false, "", false, false, false},
        {MaxCompanies + 1, false, "", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shareId);
        const TStockSelection selection = StockSelection(*world, c.shareId);
        EXPECT_EQ(selection.Selected, c.selected);
        EXPECT_EQ(selection.Label1, c.label1);
        EXPECT_EQ(selection.BMPButton1Enabled, c.sell);
        EXPECT_EQ(selection.BMPButton3Enabled, c.info);
        EXPECT_EQ(selection.BMPButton6Enabled, c.portfolio);
    }
}

// A score of 90 is not a hit and 91 is. The count and the list use different year ranges: the 1982
// hit is counted but too old to list, while the 1987 one is listed but not counted, and 1988 is
// outside both.
TEST_F(StockViewTest, CompanyInfoCountsHitsSinceFoundingAndListsRecentOnes)
{
    MakeCompany(6, "Rival Games", 1982);
    AddGame(1981, "Before Founding", 106, 95);
    AddGame(1982, "Old Hit", 106, 91);
    AddGame(1983, "Flop", 106, 90);
    AddGame(1984, "Recent Hit", 106, 99);
    AddGame(1987, "Future Hit", 106, 120);
    AddGame(1988, "Too Far Ahead", 106, 120);
    AddGame(1984, "Someone Else's Hit", 107, 99);
    const TCompanyInfoView view = CompanyInfoView(*world, 6);
    // Old Hit and Recent Hit up to this year; the future one is not yet counted.
    EXPECT_EQ(view.Label8, "2");
    EXPECT_NE(view.Label10.find("Recent Hit("), std::string::npos) << view.Label10;
    EXPECT_NE(view.Label10.find("Future Hit("), std::string::npos) << view.Label10;
    EXPECT_EQ(view.Label10.find("Old Hit"), std::string::npos) << view.Label10;
    EXPECT_EQ(view.Label10.find("Too Far Ahead"), std::string::npos) << view.Label10;
    EXPECT_EQ(view.Label10.find("Someone"), std::string::npos) << view.Label10;
}

TEST_F(StockViewTest, PortfolioShowsTheHolding)
{
    MakeCompany(6, "Rival Games", 1980).SharePrice[105] = 44;
    struct Case {
        int32_t year, week, shares, price;
        TPortfolioView expected;
    };
    // Each label is formatted on its own. Zero or negative shares read "(none) 0", a price of 0 or
    // -1 reads "NA", and a year before 1980 reads "None". The last case therefore still shows its
    // date although no shares are held.
    const Case cases[] = {
        {0, 0, 0, 0, {"(none) 0", "NA", "44", "6", "None"}},
        {1979, 50, 5, 30, {"5", "30", "44", "6", "None"}},
        {1980, 1, 10, 25, {"10", "25", "44", "6", "1980 week 1"}},
        {1985, 12, -5, -1, {"(none) 0", "NA", "44", "6", "1985 week 12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        // The same holding is reused, so all four fields are overwritten in each case and nothing
        // carries over.
        TShareHolding& holding = world->GameState.ShareHoldings[6];
        holding.Year = c.year;
        holding.Week = c.week;
        holding.Shares = c.shares;
        holding.Price = c.price;
        const TPortfolioView view = PortfolioView(*world, 6);
        EXPECT_EQ(view.Label12, c.expected.Label12);
        EXPECT_EQ(view.Label15, c.expected.Label15);
        EXPECT_EQ(view.Label17, c.expected.Label17);
        EXPECT_EQ(view.Label19, c.expected.Label19);
        EXPECT_EQ(view.Label21, c.expected.Label21);
    }
}

} // namespace
