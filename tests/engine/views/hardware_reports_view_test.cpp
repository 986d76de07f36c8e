// The platform sales and chip price reports' rules: which platforms stand
// in which grid, the world and top-five pies, the chips the tick boxes let
// through and the weekly price lines.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/views/hardware_reports_view.h"
#include "model/rules/scales.h"
#include "model/world.h"

namespace {

// Gives each test a new world at week 30 of 1990. The helpers fill slots with figures derived from
// the slot number, so an expected value can be traced back to its slot.
class HardwareReportsViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world = TWorld::Create();
        world->Run.CurrentYear = 1990;
        world->Run.CurrentWeek = 30;
    }

    // Sales are ten times the slot plus the region: platform 2 sells 21 in region 1 and 29 in
    // region 9. The reference returned is the slot in the world, so a test can go on changing it.
    TPlatform& Platform(int32_t index, const std::string& name, bool onMarket, bool stopped)
    {
        TPlatform& platform = world->Platforms[index];
        platform.Name = name;
        platform.OnMarket = onMarket ? 1 : 0;
        platform.Stopped = stopped ? 1 : 0;
        platform.ReleaseYear = 1988;
        platform.ReleaseWeek = 10;
        for (int32_t region = 1; region <= RegionCount; ++region)
            platform.WeekSales[region] = index * 10 + region;
        return platform;
    }

    // Price and speed are multiples of the slot number. The release date lies exactly one year
    // before the fixture's current week, which gives an age without odd weeks.
    TChip& Chip(int32_t index, const std::string& name, uint8_t kind)
    {
        TChip& chip = world->Chips[index];
        chip.Name = name;
        chip.ChipType = kind;
        chip.Released = 1;
        chip.Price = 100 * index;
        chip.SpeedIndex = 7 * index;
        chip.Bits = "16";
        chip.ReleaseYear = 1989;
        chip.ReleaseWeek = 30;
        return chip;
    }

    std::unique_ptr<TWorld> world;
};

TEST_F(HardwareReportsViewTest, ActiveRetiredAndUnreleasedPlatformsGoToTheirGrids)
{
    TPlatform& active = Platform(2, "Nova 64", true, false);
    active.Appeal = 80;
    active.Score = 66;
    active.TechLevel = 900;
    active.Price = 299;
    active.UnitsSold = 123456;
    active.UnitCost = 120;
    active.StillInUse = 97;
    active.Piracy = 12;
    // This platform has a price of 99, so the empty price cell checked below shows that the report
    // leaves it out and not that there was none.
    Platform(5, "Old Box", true, true).Price = 99;
    // Not on the market and not stopped, so it must turn up in neither grid.
    Platform(7, "Prototype", false, false);

    const TPlatformReportView view = PlatformReportView(*world);
    ASSERT_EQ(view.Market.size(), 1u);
    // The expected wording is taken from PopularityText itself, so a change of words does not
    // break this test. The check for an empty text keeps the comparison from passing on two
    // blanks.
    std::string opinion;
    PopularityText(80, opinion);
    ASSERT_FALSE(opinion.empty());
    EXPECT_EQ(view.Market[0],
              (TReportRow{"Nova 64", "225", "21", "22", "182", opinion, "66", "900", "299$"}));
    EXPECT_EQ(view.Totals, (std::vector<TReportRow>{{"Nova 64", "123456", "120$", "299$", "97%",
                                                     "12%", "2 Year(s),  20 Weeks"}}));
    // A retired platform: only among the retired, with no price.
    ASSERT_EQ(view.Retired.size(), 1u);
    EXPECT_EQ(view.Retired[0][0], "Old Box");
    EXPECT_EQ(view.Retired[0][3], "");
    // The world pie counts the active platform only.
    EXPECT_EQ(view.WorldSales[0].Label, "US/Canada");
    EXPECT_EQ(view.WorldSales[8].Label, "Russia");
    // Regions count from 1 and slices from 0. Had the retired platform 5 been added, region 1
    // would show 21 + 51 = 72 instead of 21.
    for (int32_t region = 1; region <= RegionCount; ++region)
        EXPECT_EQ(view.WorldSales[static_cast<size_t>(region - 1)].Value, 20 + region) << region;
}

// The limit applies to the rows looked at, not to the slices made. When C has no total among the
// first five, the pie has four slices and F does not move up.
TEST_F(HardwareReportsViewTest, TopFiveTakesTheFirstFiveRowsWithATotalAndCutsLongNames)
{
    struct Case {
        std::vector<TReportRow> rows;
        std::vector<std::string> labels;
        std::vector<double> values;
    };
    // Twelve characters are still shown in full. A name of thirteen is cut to its first eleven
    // with two dots added.
    const Case cases[] = {
        {{}, {}, {}},
        {{{"Twelve chars", "9"}, {"Thirteen char", "8"}},
         {"Twelve chars", "Thirteen ch.."},
         {9, 8}},
        {{{"A", "6"}, {"B", "5"}, {"C", ""}, {"D", "3"}, {"E", "2"}, {"F", "1"}},
         {"A", "B", "D", "E"},
         {6, 5, 3, 2}},
        {{{"A", "6"}, {"B", "5"}, {"C", "4"}, {"D", "3"}, {"E", "2"}, {"F", "1"}},
         {"A", "B", "C", "D", "E"},
         {6, 5, 4, 3, 2}},
    };
    for (const Case& c : cases) {
        const std::vector<TPieSliceView> slices = TopFiveSales(c.rows);
        // The lengths must agree before the loop indexes the expected labels and values.
        ASSERT_EQ(slices.size(), c.labels.size());
        for (size_t i = 0; i < slices.size(); ++i) {
            EXPECT_EQ(slices[i].Label, c.labels[i]);
            EXPECT_EQ(slices[i].Value, c.values[i]);
        }
    }
}

// Kinds 1, 2 and 4 are CPU, GPU and SPU, each with a tick box of its own. Kind 3 is the all-in-one
// chip and has none, so it remains when every box is off.
TEST_F(HardwareReportsViewTest, TickBoxesChooseTheChipKindsButAllInOneChipsAlwaysShow)
{
    Chip(1, "Cpu One", 1);
    Chip(2, "Gpu Two", 2);
    Chip(3, "Combo Three", 3);
    Chip(4, "Spu Four", 4);
    // It has the same kind as Cpu One, so listing it by mistake would show up as a second "CPU".
    Chip(5, "Unreleased", 1).Released = 0;
    struct Case {
        TChipKinds kinds;
        std::vector<std::string> types;
    };
    const Case cases[] = {
        {{true, true, true}, {"CPU", "GPU", "All", "SPU"}},
        {{false, false, false}, {"All"}},
        {{true, false, false}, {"CPU", "All"}},
        {{false, true, true}, {"GPU", "All", "SPU"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> types;
        for (const TReportRow& row : ChipPriceRows(*world, c.kinds))
            types.push_back(row[5]);
        EXPECT_EQ(types, c.types);
    }
    // Empty braces take the default choice, under which Gpu Two is the second row. Its speed is 7
    // x 2 = 14 and its price 100 x 2 = 200; the last cell is the slot number.
    EXPECT_EQ(ChipPriceRows(*world, {})[1],
              (TReportRow{"Gpu Two", "14", "200", "1 Year(s),  0 Weeks", "16", "GPU", "2"}));
}

TEST_F(HardwareReportsViewTest, PriceLinesHoldThisYearsPricedWeeksBeforeTheCurrentWeek)
{
    TChip& chip = Chip(9, "Fast One", 1);
    // The price falls by one each week, so a price names its week: 995 is week 5. Prices are
    // stored up to week 52 to show that weeks from the current one on are left out.
    for (int32_t week = 5; week <= 52; ++week)
        chip.PriceHistory[week] = 1000 - week;
    chip.PriceHistory[12] = 0; // a week without a price

    // No week lies before week 1, so the line has no points, yet the chip is found and the legend
    // still carries its name.
    world->Run.CurrentWeek = 1;
    EXPECT_TRUE(ChipPriceLine(*world, "9").Points.empty());
    EXPECT_EQ(ChipPriceLine(*world, "9").Legend, "Fast One");

    world->Run.CurrentWeek = 30;
    const TChipPriceLine line = ChipPriceLine(*world, "9");
    ASSERT_EQ(line.Points.size(), 24u); // weeks 5..29 without week 12
    EXPECT_EQ(line.Points.front().Week, 5);
    EXPECT_EQ(line.Points.front().Price, 995);
    EXPECT_EQ(line.Points.back().Week, 29);
    for (const TPricePoint& point : line.Points)
        EXPECT_NE(point.Week, 12);

    // An empty cell, slot 0, a number past the table and plain text find no chip, which shows as
    // an empty legend.
    for (const char* cell : {"", "0", "501", "x"})
        EXPECT_TRUE(ChipPriceLine(*world, cell).Legend.empty()) << cell;
}

} // namespace
