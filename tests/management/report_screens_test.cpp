// The report screens opened on a seeded game a few weeks under way and
// driven as a player drives them: the sales chart and its choices, the
// platform report and its header sorting, the chip report and its tick
// boxes, the genre demand window and the modal market analysis. Each
// screen is rendered to a PNG under screens/ to be looked at.

#include <gtest/gtest.h>

#include <QPalette>
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/program_world.h"
#include "controls/widgets/dx_check_box.h"
#include "controls/widgets/q_progress_bar.h"
#include "controls/widgets/sp_xy_line.h"
#include "controls/widgets/sw_string_grid.h"
#include "engine/active_player/headless_game.h"
#include "engine/turn/turn_driver.h"
#include "engine/views/hardware_reports_view.h"
#include "engine/views/market_reports_view.h"
#include "engine/views/sales_chart_view.h"
#include "management/form_cpu.h"
#include "management/form_genredemands.h"
#include "management/form_platform_analysis.h"
#include "management/form_platforms.h"
#include "management/form_sales_charts.h"
#include "model/file_helpers.h"
#include "model/game_ui.h"
#include "model/random.h"
#include "model/text_helpers.h"
#include "model/world.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/pie_chart.h"
#include "platform/services.h"
#include "platform/string_grid.h"
#include "screens/initform.h"
#include "support/screen_driver.h"
#include "test_support.h"

namespace {

// Played on top of the headless run, so that the reports have weekly figures to show.
constexpr int WeeksPlayed = 3;

// The seeded game is set up once for all tests: the database, the world,
// the catch-up to 1985 and three weeks.
class ReportScreensTest : public ::testing::Test {
protected:
    // Runs once, and the tests then share the one world it leaves behind. A test that changes a
    // record must put it back before it ends, or the tests after it see the change.
    static void SetUpTestSuite()
    {
        // Returning here leaves ready false, and SetUp then skips each test instead of failing it.
        if (!FileExists(AppDir() + "data.zip"))
            return;
        folder = std::make_unique<vxtest::TempDir>();
        // The run works on a copy, and both of its folders point into the temporary one, so the
        // program's own folder is left as it was.
        std::filesystem::copy_file(AppDir() + "data.zip", folder->file("data.zip"));
        World().Reset();
        THeadlessOptions options;
        // A fixed seed makes the same world on each run. The tests still take their expected
        // values from the views rather than from written-out numbers.
        options.Seed = 3;
        options.StartYear = 1985;
        options.UntilYear = 1985;
        options.ProgramDir = folder->path();
        options.PlayTimeFolder = folder->path();
        player = std::make_unique<HeadlessPlayerUi>(World());
        RunHeadlessGame(World(), options, *player);
        // The weeks below are played with this player answering. It is taken out again afterwards,
        // so the report tests run with no player installed.
        InstallGameUi(player.get());
        for (int week = 0; week < WeeksPlayed; ++week)
            NextWeek(World(), true);
        InstallGameUi(nullptr);
        // Set last, so a setup that ends early by an exception does not count as ready.
        ready = true;
    }
    static void TearDownTestSuite()
    {
        // The world is emptied first and the folder goes last, after everything that was given its
        // path.
        World().Reset();
        player.reset();
        folder.reset();
    }

    void SetUp() override
    {
        // The skip ends SetUp before any form is made. TearDown still runs, and deleting the null
        // globals does nothing.
        if (!ready)
            GTEST_SKIP() << "data.zip is not beside the test program";
        // The forms are new for each test even though the world is shared, so ticks, sort
        // directions and choices do not carry over from one test to the next.
        Initform = new TInitform(World());
        Initform->Label2->SetCaption("(22.jan.1985)"); // the chart does not read it
        Form_salesCharts = new TForm_salesCharts(World());
        Form_platforms = new TForm_platforms(World());
        form_cpu = new Tform_cpu(World());
        Form_genredemands = new TForm_genredemands(World());
        Form_platform_analysis = new TForm_platform_analysis(World());
    }
    void TearDown() override
    {
        vxtest::ClearModalActions();
        // The list holds the addresses of the globals, not the forms, so that each global can be
        // cleared after its form is deleted. Initform, made first, goes last.
        for (TForm** form :
             {reinterpret_cast<TForm**>(&Form_salesCharts),
              reinterpret_cast<TForm**>(&Form_platforms), reinterpret_cast<TForm**>(&form_cpu),
              reinterpret_cast<TForm**>(&Form_genredemands),
              reinterpret_cast<TForm**>(&Form_platform_analysis),
              reinterpret_cast<TForm**>(&Initform)}) {
            delete *form;
            *form = nullptr;
        }
    }

    // The most units any chart game sold last week in the region.
    static int32_t BestRegionalUnits(int32_t region)
    {
        // Stays 0 when nothing sold in the region.
        int32_t best = 0;
        // The three values of a choice are platform, genre and region; zero for the first two
        // takes them all. Region 1 is America and 2 is Asia.
        for (const TSalesChartCandidate& c : SalesChartCandidates(World(), {0, 0, region}))
            best = std::max(best, c.Units);
        return best;
    }

    static std::string Caption(const TPanel* panel) { return panel->Caption(); }

    // These are static because the suite's setup is, and they have to outlive the single tests.
    static std::unique_ptr<vxtest::TempDir> folder;
    static std::unique_ptr<HeadlessPlayerUi> player;
    static bool ready;
};

std::unique_ptr<vxtest::TempDir> ReportScreensTest::folder;
std::unique_ptr<HeadlessPlayerUi> ReportScreensTest::player;
bool ReportScreensTest::ready = false;

TEST_F(ReportScreensTest, SalesChartRanksTheRegionsBestSellersAndFollowsItsChoices)
{
    ShowSalesCharts();
    TForm_salesCharts& form = *Form_salesCharts;
    // The chart is not modal: the show call returns with the window open and the test goes on
    // driving it directly.
    ASSERT_TRUE(form.isVisible());
    // The date of the game's week, as the turn reported it.
    EXPECT_EQ(form.Label7->Caption(), TurnDateText(World().Run));
    EXPECT_TRUE(form.Label7->Caption().ends_with(", 1985")) << form.Label7->Caption();
    EXPECT_EQ(form.ComboBox1->Text(), "All");
    EXPECT_EQ(form.ComboBox2->Text(), "All");
    EXPECT_EQ(form.ComboBox3->Text(), "America");

    // What the rows show is the chart of America, every row in its place.
    const TSalesChartView america =
        SalesChartView(World(), World().Database.List_Company, {0, 0, 1});
    // Without a single candidate the comparison below would match blank rows with blank rows and
    // prove nothing.
    ASSERT_GT(america.Candidates, 0);
    for (int position = 1; position <= SalesChartRows; ++position) {
        // The cells run: 0 position, 1 publisher, 2 platform, 3 genre, 4 title, 5 last week's
        // sales, 6 weeks. Chart positions count from 1, the view's rows from 0.
        const auto& cells = form.ChartRow(position).Cells;
        const TSalesChartRow& row = america.Rows[static_cast<size_t>(position - 1)];
        ASSERT_EQ(Caption(cells[0]), std::to_string(position));
        ASSERT_EQ(Caption(cells[4]), row.Title) << position;
        ASSERT_EQ(Caption(cells[1]), row.Publisher) << position;
        ASSERT_EQ(Caption(cells[2]), row.Platform) << position;
        ASSERT_EQ(Caption(cells[5]), row.LastWeek) << position;
        ASSERT_EQ(Caption(cells[6]), row.Weeks) << position;
    }
    // Row 1 holds a game that sold the most in America.
    const int32_t best = BestRegionalUnits(1);
    bool found = false;
    // Several games may share the highest sales, so any one of them is accepted in row 1. The
    // title cell can carry a note, as in "Engine Hit (Your engine)", and is cut at " (" before the
    // names are compared.
    for (const TSalesChartCandidate& c : SalesChartCandidates(World(), {0, 0, 1}))
        found =
            found || (c.Units == best && World().Games[c.Year][c.Row].Title.Str() ==
                                             GetField(Caption(form.ChartRow(1).Cells[4]), 1, " ("));
    EXPECT_TRUE(found);
    EXPECT_FALSE(vxtest::RenderToPng(form, "Form_salesCharts").empty());

    // Another continent: its own chart.
    ASSERT_TRUE(vxtest::Choose(form, "ComboBox3", "Asia"));
    const TSalesChartView asia = SalesChartView(World(), World().Database.List_Company, {0, 0, 2});
    EXPECT_EQ(Caption(form.ChartRow(1).Cells[4]), asia.Rows[0].Title);
    EXPECT_EQ(Caption(form.ChartRow(SalesChartRows).Cells[4]), asia.Rows.back().Title);

    // One platform: every filled row is of that platform, the rest empty
    // but for their numbers.
    ASSERT_GT(form.ComboBox1->Items().Count(), 1);
    const std::string platformItem = form.ComboBox1->Items().Strings(1);
    ASSERT_TRUE(vxtest::Choose(form, "ComboBox1", platformItem));
    const std::string platformName = platformItem;
    // The platform's key comes from the item's data, not from its text or its place in the list.
    // The region is still 2, because the third box was left on Asia.
    const TSalesChartView narrowed =
        SalesChartView(World(), World().Database.List_Company,
                       {static_cast<int32_t>(form.ComboBox1->ItemData(1)), 0, 2});
    for (int position = 1; position <= SalesChartRows; ++position) {
        const auto& cells = form.ChartRow(position).Cells;
        // Candidates may be more than the chart has rows, in which case all rows are checked as
        // filled; with 4 candidates, rows 1 to 4 name the platform and the rest are blank.
        if (position <= narrowed.Candidates)
            EXPECT_EQ(Caption(cells[2]), platformName) << position;
        else
            EXPECT_TRUE(Caption(cells[4]).empty() && Caption(cells[1]).empty() &&
                        Caption(cells[5]).empty() && Caption(cells[6]).empty())
                << position;
        EXPECT_EQ(Caption(cells[0]), std::to_string(position));
    }

    // Opening again starts from All, All, America.
    form.Close();
    // The same form object is shown again, so this checks that opening resets the boxes, not that
    // a new form starts out right.
    ShowSalesCharts();
    EXPECT_EQ(form.ComboBox1->ItemIndex(), 0);
    EXPECT_EQ(form.ComboBox2->ItemIndex(), 0);
    EXPECT_EQ(form.ComboBox3->ItemIndex(), 0);
    EXPECT_EQ(Caption(form.ChartRow(1).Cells[4]), america.Rows[0].Title);
}

// A platform or genre whose name holds ";" and digits is listed by its name
// alone and still narrows the chart to that very record.
TEST_F(ReportScreensTest, SalesChartChoicesSelectTheirRecordWhateverTheNameHolds)
{
    const std::vector<TSalesChartCandidate> all = SalesChartCandidates(World(), {0, 0, 1});
    ASSERT_FALSE(all.empty());
    // The record to rename is taken from a game that is on the chart, so narrowing to its platform
    // or genre is sure to leave at least that game.
    const TGameEntry& best = World().Games[all.front().Year][all.front().Row];
    struct Case {
        const char* box;
        int column; // the chart cell that names the record
        bool platform;
        std::string name;
    };
    // If a key were read out of the item's text, these names would offer wrong numbers, such as
    // the 1 and 2 in the first one.
    const std::vector<Case> cases = {
        {"ComboBox1", 2, true, "Nova;1 Pocket Deluxe 2"},
        {"ComboBox2", 3, false, "Role;2;Play Adventure 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        const int32_t key = c.platform ? best.Platform : best.Genre;
        // Gives back the old name, so the same lambda that sets the new name can restore the old
        // one at the end of the round.
        const auto rename = [&](const std::string& text) {
            std::string before;
            if (c.platform) {
                before = World().Platforms[key].Name.Str();
                World().Platforms[key].Name = text;
            } else {
                before = World().Genres[key].Name.Str();
                World().Genres[key].Name = text;
            }
            return before;
        };
        // Done before the window opens, as the lists are expected to show the new name from the
        // start.
        const std::string kept = rename(c.name);
        ShowSalesCharts();
        TForm_salesCharts& form = *Form_salesCharts;
        TComboBox& box = *(c.platform ? form.ComboBox1 : form.ComboBox2);
        int row = -1;
        for (int i = 0; i < box.Items().Count(); ++i)
            if (box.Items().Strings(i) == c.name)
                row = i;
        // Above zero rules out both a name that was not found (-1) and the "All" item (0).
        ASSERT_GT(row, 0) << "the item reads the name alone";
        ASSERT_TRUE(vxtest::Choose(form, c.box, c.name));
        EXPECT_EQ(box.ItemIndex(), row);
        EXPECT_EQ(box.ItemData(row), key);
        // One field is set and the others keep their defaults, which have to mean the same as the
        // boxes of a freshly opened window.
        TSalesChartChoice choice;
        (c.platform ? choice.Platform : choice.Genre) = key;
        const TSalesChartView narrowed =
            SalesChartView(World(), World().Database.List_Company, choice);
        ASSERT_GT(narrowed.Candidates, 0);
        // If every candidate were of this platform or genre, a choice that narrowed nothing would
        // pass as well.
        EXPECT_LT(narrowed.Candidates, static_cast<int32_t>(all.size()))
            << "the fixture needs a record that narrows the chart";
        for (int position = 1; position <= SalesChartRows; ++position) {
            const auto& cells = form.ChartRow(position).Cells;
            if (position <= narrowed.Candidates)
                EXPECT_EQ(Caption(cells[static_cast<size_t>(c.column)]), c.name) << position;
            else
                EXPECT_TRUE(Caption(cells[4]).empty()) << position;
        }
        if (c.platform)
            vxtest::RenderToPng(form, "Form_salesCharts_keyed");
        // Closed before the next round so that the window opens anew and reads the next name; the
        // old name goes back because the world is shared.
        form.Close();
        rename(kept);
    }
}

TEST_F(ReportScreensTest, SalesChartColoursTheGamesThatEarnThePlayerMoney)
{
    // A rival game on the player's engine, sold best of all in America
    // this week, and the player's own game right behind it.
    const int32_t year = World().Run.CurrentYear;
    // The two games take the rows after the year's last one. If the year holds 40 games, they go
    // to rows 41 and 42 and the count becomes 42.
    const int32_t row = World().ReleaseCount[year] + 1;
    ASSERT_LE(row + 1, GameRowsPerYear);
    World().ReleaseCount[year] = row + 1;
    // Taken before the new games have any sales, so it is the best of the games already there.
    // With a best of 1,000 the rival gets 1,020 and the player's game 1,010, which fixes rows 1
    // and 2.
    const int32_t best = BestRegionalUnits(1);
    for (int32_t slot : {row, row + 1}) {
        TGameEntry& game = World().Games[year][slot];
        // Emptied first, so a field not set below holds its default.
        game = TGameEntry{};
        game.Title = slot == row ? "Engine Hit" : "Own Hit";
        game.Released = 1;
        game.UnitsSold = 5000;
        game.ReleaseYear = static_cast<int16_t>(year);
        // All nine region bits: 256 + 128 + 64 + 32 + 16 + 8 + 4 + 2 + 1.
        game.ReleaseRegions = 511;
        // Borrowed from the first game of the year, so that the platform is one in real use.
        game.Platform = World().Games[year][1].Platform;
        game.Genre = 1;
        game.Company = slot == row ? 1 : InHouseCompany;
        game.WeekSales[1] = best + (slot == row ? 20 : 10);
    }
    // The engine flag brings the note behind the title, and the royalty of 7 the "(You get 7%)"
    // behind the publisher.
    World().Games[year][row].UsesPlayerEngine = 1;
    World().Games[year][row].EngineRoyalty = 7;
    World().Games[year][row + 1].IsPlayerGame = 1;

    ShowSalesCharts();
    const auto& first = Form_salesCharts->ChartRow(1).Cells;
    const auto& second = Form_salesCharts->ChartRow(2).Cells;
    EXPECT_EQ(Caption(first[4]), "Engine Hit (Your engine)");
    // Cyan marks income from the player's engine, on both the title and the publisher; the
    // player's own game has a red title and a blank publisher cell.
    EXPECT_EQ(first[4]->palette().color(QPalette::WindowText), QColor(0, 255, 255));
    EXPECT_TRUE(Caption(first[1]).ends_with(" (You get 7%)"));
    EXPECT_EQ(first[1]->palette().color(QPalette::WindowText), QColor(0, 255, 255));
    EXPECT_EQ(Caption(second[4]), "Own Hit");
    EXPECT_EQ(second[4]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(Caption(second[1]), "");
    // An ordinary game right below keeps black text, so the colours belong to the marked rows and
    // not to the whole chart.
    EXPECT_EQ(Form_salesCharts->ChartRow(3).Cells[4]->palette().color(QPalette::WindowText),
              QColor(0, 0, 0));
    EXPECT_FALSE(vxtest::RenderToPng(*Form_salesCharts, "Form_salesCharts_marked").empty());

    for (int32_t slot : {row, row + 1})
        World().Games[year][slot] = TGameEntry{};
    // Back to the count before the two games: 40 in the example above, with row at 41.
    World().ReleaseCount[year] = row - 1;
}

TEST_F(ReportScreensTest, PlatformReportSortsHighestFirstAndHeadClicksAlternate)
{
    ShowPlatformSales();
    TForm_platforms& form = *Form_platforms;
    const TPlatformReportView view = PlatformReportView(World());
    // With fewer than two platforms any order would count as sorted.
    ASSERT_GE(view.Market.size(), 2u);
    TswStringGrid& market = *form.PLatformsgrid;
    // One row for the header and a blank one at the end: 5 platforms make 7 rows.
    ASSERT_EQ(market.RowCount(), static_cast<int>(view.Market.size()) + 2);
    EXPECT_EQ(market.Cells(1, 0), "Week total");
    EXPECT_TRUE(IsBlankText(market.Cells(0, market.RowCount() - 1)));
    // Reads the week totals as numbers, leaving out the header and the blank last row. Compared as
    // text, "900" would come after "1000". It returns a copy, so it has to be called again after
    // each sort.
    auto totals = [&](TswStringGrid& grid) {
        std::vector<int64_t> values;
        for (int row = 1; row < grid.RowCount() - 1; ++row) {
            int64_t value = 0;
            EXPECT_TRUE(ParseWholeNumber(grid.Cells(1, row), value)) << row;
            values.push_back(value);
        }
        return values;
    };
    std::vector<int64_t> shown = totals(market);
    // Sorted when read from the back means highest first, with equal totals allowed next to each
    // other.
    EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend()));
    std::vector<int64_t> sold = totals(*form.PLatformsGrid2);
    EXPECT_TRUE(std::is_sorted(sold.rbegin(), sold.rend()));
    EXPECT_EQ(form.platformsgrid3->RowCount(), static_cast<int>(view.Retired.size()) + 2);
    EXPECT_EQ(form.platformsgrid3->Cells(3, 0), "");

    // The top-five pie follows the sorted grid; the world pie sums the week.
    const auto& top = form.Series1->Slices();
    // Fewer than five platforms give fewer slices.
    ASSERT_EQ(top.size(), std::min<size_t>(5, view.Market.size()));
    for (size_t slice = 0; slice < top.size(); ++slice) {
        // Slice 0 belongs to grid row 1, below the header. Long names are shortened for the pie,
        // so the grid's name is cut the same way before comparing.
        EXPECT_EQ(top[slice].label,
                  TruncateWithSuffix(market.Cells(0, static_cast<int>(slice + 1)), 13, ".."));
        EXPECT_EQ(top[slice].value, static_cast<double>(shown[slice]));
    }
    const auto& world = form.PieSeries1->Slices();
    ASSERT_EQ(world.size(), 9u);
    EXPECT_EQ(world[0].label, "US/Canada");
    double pieTotal = 0;
    for (const TPieSlice& slice : world)
        pieTotal += slice.value;
    int64_t gridTotal = 0;
    for (int64_t value : shown)
        gridTotal += value;
    // Both sums are made of whole numbers small enough for a double to hold exactly, so they can
    // be compared without a tolerance.
    EXPECT_EQ(pieTotal, static_cast<double>(gridTotal));
    EXPECT_FALSE(vxtest::RenderToPng(form, "Form_platforms").empty());

    // Header clicks: up, then down again; blank rows stay at the bottom.
    market.OnHeadClick(1);
    shown = totals(market);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_TRUE(IsBlankText(market.Cells(0, market.RowCount() - 1)));
    market.OnHeadClick(1);
    shown = totals(market);
    EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend()));
    // The direction is the window's: the next click on another grid goes up.
    form.PLatformsGrid2->OnHeadClick(1);
    sold = totals(*form.PLatformsGrid2);
    EXPECT_TRUE(std::is_sorted(sold.begin(), sold.end()));

    // Opening again refills it from the tables, highest first.
    TPlatform& platform = World().Platforms[1];
    const int32_t keep = platform.WeekSales[1];
    const std::string name = platform.Name.Str();
    // The platform must be one that the market grid lists, or its raised sales would not show
    // there.
    ASSERT_TRUE(platform.OnMarket && !platform.Stopped);
    // Meant to be more than any platform sells in a week, which should bring this one to row 1.
    platform.WeekSales[1] = 99999999;
    // Shown again without being closed first; the grid object is the same, so the market reference
    // is still good.
    ShowPlatformSales();
    EXPECT_EQ(market.Cells(0, 1), name);
    // The later tests share this platform record.
    platform.WeekSales[1] = keep;
}

TEST_F(ReportScreensTest, ChipReportListsTheTickedKindsAndPlotsTheDearestChips)
{
    ShowChipPrices();
    Tform_cpu& form = *form_cpu;
    TswStringGrid& grid = *form.Cpugrid;
    // The empty choice stands for the boxes as the window opens, with all kinds ticked.
    const std::vector<TReportRow> all = ChipPriceRows(World(), {});
    ASSERT_GE(all.size(), 2u);
    ASSERT_EQ(grid.RowCount(), static_cast<int>(all.size()) + 2);
    // Compares each price with the one above it, so it starts at the second chip and stops before
    // the blank last row.
    for (int row = 2; row < grid.RowCount() - 1; ++row)
        EXPECT_GE(std::stoll(grid.Cells(2, row - 1)), std::stoll(grid.Cells(2, row))) << row;
    for (int line = 0; line < ChipPriceLines; ++line) {
        const int row = line + 1;
        const std::string name = row < grid.RowCount() ? grid.Cells(0, row) : "";
        EXPECT_EQ(form.LegendLabels[static_cast<size_t>(line)]->Caption(), name) << line;
        // The chip is looked up by the id kept in the grid's own column, not by the name shown in
        // the legend.
        const TChipPriceLine expected =
            ChipPriceLine(World(), row < grid.RowCount() ? grid.Cells(ChipIdColumn, row) : "");
        const Tsp_XYLine& plotted = *form.Lines[static_cast<size_t>(line)];
        // A line stays active even when it has no points to plot.
        EXPECT_TRUE(plotted.Active());
        ASSERT_EQ(plotted.Count(), static_cast<int>(expected.Points.size())) << line;
        // The plot holds weeks already past, at most one point each: in week 4 there can be three
        // points, and none at week 4 itself.
        EXPECT_LE(plotted.Count(), World().Run.CurrentWeek - 1);
        for (int point = 0; point < plotted.Count(); ++point)
            EXPECT_LT(plotted.XValue(point), World().Run.CurrentWeek);
    }
    EXPECT_FALSE(vxtest::RenderToPng(form, "form_cpu").empty());

    // With every box cleared only all-in-one chips are left.
    ASSERT_TRUE(vxtest::Check(form, "dxCheckbox1", false));
    ASSERT_TRUE(vxtest::Check(form, "dxCheckbox2", false));
    ASSERT_TRUE(vxtest::Check(form, "dxCheckbox3", false));
    const size_t allInOne = ChipPriceRows(World(), {false, false, false}).size();
    EXPECT_EQ(grid.RowCount(), static_cast<int>(allInOne) + 2);
    for (int row = 1; row < grid.RowCount() - 1; ++row)
        EXPECT_EQ(grid.Cells(5, row), "All") << row;
    // The all-in-one chips stay listed next to the CPUs, so the kinds are gathered and checked for
    // what must and must not be among them.
    ASSERT_TRUE(vxtest::Check(form, "dxCheckbox1", true));
    std::set<std::string> kinds;
    for (int row = 1; row < grid.RowCount() - 1; ++row)
        kinds.insert(grid.Cells(5, row));
    EXPECT_TRUE(kinds.count("CPU"));
    EXPECT_FALSE(kinds.count("GPU") || kinds.count("SPU"));
}

TEST_F(ReportScreensTest, GenreDemandShowsTheAvailableGenresWithoutGaps)
{
    // Opened twice: the rows made at the first showing are the ones shown
    // again.
    std::vector<const QObject*> firstRows;
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        ShowGenreDemands();
        TForm_genredemands& form = *Form_genredemands;
        const std::vector<TGenreDemandRow> rows = GenreDemandView(World());
        ASSERT_FALSE(rows.empty());
        std::vector<const QObject*> rowsNow;
        // All fifty rows exist at each opening, whatever the number of genres. The ones past the
        // last genre are hidden, yet they must be placed just like the rest.
        for (int i = 1; i <= 50; ++i) {
            const auto& row = form.GenreDemandRow(i);
            rowsNow.push_back(row.Row);
            const bool shown = i <= static_cast<int>(rows.size());
            EXPECT_EQ(row.Row->isVisible(), shown) << i;
            // Each row lies one row's height and gap below the one above,
            // the template's cells copied into it.
            EXPECT_EQ(row.Row->geometry(), form.Panel1->geometry().translated(0, 31 * i)) << i;
            EXPECT_EQ(row.Name->geometry(), form.Panel2->geometry()) << i;
            EXPECT_EQ(row.Meter->geometry(), form.QProgressBar1->geometry()) << i;
            EXPECT_EQ(row.Prognosis->geometry(), form.Panel6->geometry()) << i;
            // A hidden row has no genre to compare with, so its texts are not looked at.
            if (!shown)
                continue;
            const TGenreDemandRow& expected = rows[static_cast<size_t>(i - 1)];
            EXPECT_EQ(row.Name->Caption(), expected.Name);
            EXPECT_EQ(row.Prognosis->Caption(), expected.Prognosis);
            EXPECT_EQ(row.Meter->maximum(), GenreMeterMaximum);
            // The meter starts at a popularity of 40: a genre at 75 stands at 35.
            EXPECT_EQ(row.Meter->position(), World().Genres[expected.Genre].Popularity - 40);
            EXPECT_EQ(row.Meter->caption(), expected.MeterCaption);
            EXPECT_EQ(row.Meter->barKind(), TQBarKind::bkCylinder);
            EXPECT_EQ(row.Meter->startColor(), TColor{0x00C000});
            EXPECT_EQ(row.Meter->finalColor(), TColor{0x00FFFF});
            EXPECT_TRUE(row.Meter->showInactivePos());
            EXPECT_EQ(row.Meter->inactivePosColor(), TColor{0x505050});
            EXPECT_EQ(row.Meter->captionAlign(), taCenter);
            EXPECT_EQ(ControlTag(*row.Row), i);
        }
        // At the first opening the comparison below is of the list with itself; it becomes a real
        // check at the second, when the row objects must be the same ones in the same order.
        if (opening == 1)
            firstRows = rowsNow;
        EXPECT_EQ(rowsNow, firstRows);
        EXPECT_FALSE(vxtest::RenderToPng(form, "Form_genredemands").empty());
        // Closing by the button hides the window and keeps the form, which is what lets the next
        // opening find its rows.
        ASSERT_TRUE(vxtest::Click(form, "BMPButton1"));
        EXPECT_FALSE(form.isVisible());
    }
}

// Refreshed before it ever shows (a caller that refreshes the reports after
// a week), the window makes its rows and fills them while staying hidden;
// its first showing then fills those same rows again.
TEST_F(ReportScreensTest, GenreDemandRefreshedBeforeItsFirstShowingFillsItsRows)
{
    TForm_genredemands& form = *Form_genredemands;
    form.RefreshGenreDemands();
    EXPECT_FALSE(form.isVisible());
    const std::vector<TGenreDemandRow> rows = GenreDemandView(World());
    ASSERT_FALSE(rows.empty());
    const TForm_genredemands::TDemandRow& first = form.GenreDemandRow(1);
    // An ASSERT, since the lines below go through the row's cells and need them to have been made.
    ASSERT_NE(first.Row, nullptr);
    EXPECT_EQ(first.Name->Caption(), rows.front().Name);
    EXPECT_EQ(first.Meter->caption(), rows.front().MeterCaption);
    // Kept to compare after the showing. A window that made its rows anew would have a different
    // object here.
    const QObject* rowBeforeShowing = first.Row;
    ShowGenreDemands();
    ASSERT_TRUE(form.isVisible());
    EXPECT_EQ(form.GenreDemandRow(1).Row, rowBeforeShowing);
    EXPECT_TRUE(form.GenreDemandRow(1).Row->isVisible());
    ASSERT_TRUE(vxtest::Click(form, "BMPButton1"));
}

TEST_F(ReportScreensTest, MarketAnalysisShowsTheTenBestRatedModally)
{
    // Worked out before the window opens and compared with it inside the action; nothing changes
    // the world in between.
    const TPlatformAnalysisView view = PlatformAnalysisView(World());
    ASSERT_GT(view.PlatformsOnMarket, 0);
    // Turns true when the action has run and its click has landed, so an action that was not
    // reached fails the test instead of passing unnoticed.
    bool answered = false;
    // The analysis is modal, so its checks have to be queued before it is shown and run while the
    // show call below is waiting.
    vxtest::WhenModal([&](TForm& shown) {
        ASSERT_EQ(&shown, Form_platform_analysis);
        TForm_platform_analysis& form = *Form_platform_analysis;
        EXPECT_EQ(form.Label2->Caption(), "Week " + std::to_string(World().Run.CurrentWeek) + ", " +
                                              std::to_string(World().Run.CurrentYear));
        EXPECT_EQ(form.StringGrid1->Cells(3, 0), "Analysis Score");
        // All ranks are compared, including those past the last platform. With 6 platforms on the
        // market, ranks 7 and up still have to match the view's rows, but their score cell is left
        // unchecked.
        for (int rank = 1; rank <= AnalysisRows; ++rank) {
            const TAnalysisRow& row = view.Rows[static_cast<size_t>(rank - 1)];
            EXPECT_EQ(form.StringGrid1->Cells(0, rank), row.Name) << rank;
            EXPECT_EQ(form.StringGrid1->Cells(1, rank), row.Strengths) << rank;
            EXPECT_EQ(form.StringGrid1->Cells(2, rank), row.Weaknesses) << rank;
            if (rank <= view.PlatformsOnMarket) {
                EXPECT_EQ(form.StringGrid1->Cells(3, rank), AnalysisScoreText(row.Score));
            }
        }
        EXPECT_FALSE(vxtest::RenderToPng(form, "Form_platform_analysis").empty());
        // This click ends the modal showing and lets ShowPlatformAnalysis return.
        answered = vxtest::Click(form, "dxButton1");
    });
    ShowPlatformAnalysis();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(Form_platform_analysis->isVisible());
}

} // namespace
