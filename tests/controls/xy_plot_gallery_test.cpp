// Pictures of the plot to look at: a seeded game's weekly cash as the
// desktop's TV graph shows it, a date axis, and a zoomed plot with the x
// cursor. Each also checks what the picture must show.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <map>

#include "app/program_world.h"
#include "controls/xy_label_format.h"
#include "engine/active_player/headless_game.h"
#include "engine/active_player/scripted_player.h"
#include "model/file_helpers.h"
#include "model/random.h"
#include "model/world.h"
#include "platform/controls/label.h"
#include "test_support.h"
#include "xy_plot_support.h"

namespace {

using xytest::At;

std::map<int, int32_t> PlayFirstYear(uint64_t seed)
{
    vxtest::TempDir temp;
    THeadlessOptions options;
    options.Seed = seed;
    options.StartYear = 1980;
    options.UntilYear = 1981;
    options.PlayTimeFolder = temp.path();
    // The headless player, also observing the turn: it notes each week's
    // cash of the first year as the turn stores it (the year's close clears
    // the weekly figures).
    HeadlessPlayerUi headless{World()};
    std::map<int, int32_t> weekCash;
    headless.onReport = [&weekCash, &headless](const std::string& report) {
        if (report == "Progress" && headless.progress == 90 && World().Run.CurrentYear == 1980)
            weekCash[World().Run.CurrentWeek] = World().GameState.WeekCash[World().Run.CurrentWeek];
    };
    InstallTurnObserver(&headless);
    RunHeadlessGame(World(), options, headless);
    InstallTurnObserver(nullptr);
    InstallGameUi(nullptr);
    World().Random.ClearSeed();
    World().Reset();
    World().Program.PlayTimeFolder.clear();
    return weekCash;
}

// The TV page: a heading over a plot with automatic left and bottom axes.
struct TvGraph {
    QWidget page;
    TLabel* heading = new TLabel(&page);
    Tsp_XYPlot* plot = new Tsp_XYPlot(&page);
    Tsp_XYLine* line = new Tsp_XYLine(&page);

    explicit TvGraph(const std::string& title)
    {
        page.resize(300, 210);
        heading->SetCaption(title);
        heading->setGeometry(8, 4, 280, 16);
        plot->SetBounds(4, 22, 292, 184);
        plot->SetBorderStyle(bs_Lowered);
        plot->BottomAxis().SetMargin(20);
        plot->BottomAxis().SetCaption("Week");
        plot->LeftAxis().SetLabelFormat("###0");
        for (Tsp_Axis* axis : {&plot->LeftAxis(), &plot->BottomAxis()}) {
            axis->SetAutoMin(true);
            axis->SetAutoMax(true);
        }
        Tsp_LineAttr green;
        green.SetColor(0x008000);
        green.SetWidth(2);
        line->SetLineAttr(green);
        line->SetPlot(plot);
    }
};

TEST(XYPlotGallery, SeededGameWeeklyCash)
{
    ASSERT_TRUE(FileExists(AppDir() + "data.zip")) << "the build puts data.zip beside the tests";
    const std::map<int, int32_t> cash = PlayFirstYear(7);
    ASSERT_EQ(cash.size(), 52u);
    TvGraph tv("Money (week by week)");
    // The desktop's filling: off, clear, one point per week, on.
    tv.line->SetActive(false);
    tv.line->ClearPoints();
    for (const auto& [week, value] : cash)
        tv.line->AppendPoint(week, value);
    tv.line->SetActive(true);
    const auto [low, high] = std::minmax_element(
        cash.begin(), cash.end(), [](auto& a, auto& b) { return a.second < b.second; });
    const double span = high->second - low->second;
    EXPECT_DOUBLE_EQ(tv.plot->LeftAxis().Min(), low->second - 0.025 * span);
    EXPECT_DOUBLE_EQ(tv.plot->LeftAxis().Max(), high->second + 0.025 * span);
    EXPECT_DOUBLE_EQ(tv.plot->BottomAxis().Min(), 1 - 0.025 * 51);
    EXPECT_DOUBLE_EQ(tv.plot->BottomAxis().Max(), 52 + 0.025 * 51);
    const std::string path = vxtest::RenderToPng(tv.page, "xy_plot_week_cash");
    const QImage shot = tv.plot->grab().toImage();
    for (int week : {1, 26, 52}) {
        const int x = tv.plot->BottomAxis().ValueToPixel(week);
        const int y = tv.plot->LeftAxis().ValueToPixel(cash.at(week));
        EXPECT_EQ(At(shot, x, y), 0x008000u) << "week " << week;
    }
    std::cout << path << "  weeks 1..52 cash " << cash.at(1) << " .. " << cash.at(52) << "\n";
}

TEST(XYPlotGallery, DateAxis)
{
    TvGraph tv("Units sold (daily), first half of 1990");
    Tsp_Axis& bottom = tv.plot->BottomAxis();
    bottom.SetLabelAsDataTime(true);
    bottom.SetLabelFormat("d mmm");
    bottom.SetCaption("Day");
    tv.line->SetActive(false);
    const double start = EncodeTickDate(1990, 1, 1);
    for (int day = 0; day <= 180; ++day)
        tv.line->AppendPoint(start + day, 400 + 150 * std::sin(day / 20.0) + 2 * day);
    tv.line->SetActive(true);
    ASSERT_GT(bottom.Ticks(), 2);
    std::vector<std::string> labels;
    for (int i = 0; i < bottom.Ticks(); ++i)
        labels.push_back(bottom.TickLabel(i));
    // 1 Jan 1990 is day 32874; the automatic range 32869.5..33058.5 has
    // ticks every 40 days from day 32870, 28 December 1989.
    EXPECT_EQ(labels.front(), "28 Dec");
    EXPECT_EQ(labels[1], "6 Feb");
    std::cout << vxtest::RenderToPng(tv.page, "xy_plot_date_axis") << "\n";
}

TEST(XYPlotGallery, ZoomedWithTheXCursor)
{
    TvGraph tv("Money (week by week), zoomed");
    tv.line->PointAttr.SetVisible(true);
    tv.line->PointAttr.SetKind(ptEllipse);
    tv.line->PointAttr.SetColor(clYellow);
    tv.line->SetActive(false);
    for (int week = 1; week <= 52; ++week)
        tv.line->AppendPoint(week, 3000000 - 9000 * week + 60000 * std::sin(week / 4.0));
    tv.line->SetActive(true);
    tv.plot->grab();
    const TRect field = tv.plot->FieldRect();
    const int from = tv.plot->BottomAxis().ValueToPixel(10);
    const int to = tv.plot->BottomAxis().ValueToPixel(22);
    QTest::mousePress(tv.plot, Qt::LeftButton, Qt::ShiftModifier, QPoint(from, field.Top + 5));
    QTest::mouseMove(tv.plot, QPoint(to, field.Bottom - 5));
    QTest::mouseRelease(tv.plot, Qt::LeftButton, Qt::ShiftModifier, QPoint(to, field.Bottom - 5));
    EXPECT_NEAR(tv.plot->BottomAxis().Min(), 10, 0.3);
    EXPECT_NEAR(tv.plot->BottomAxis().Max(), 22, 0.3);
    tv.plot->SetXCursorVal(17); // between grid lines, so the inverted column shows
    tv.plot->SetXCursorOn(true);
    std::cout << vxtest::RenderToPng(tv.page, "xy_plot_zoomed") << "\n";
}

} // namespace
