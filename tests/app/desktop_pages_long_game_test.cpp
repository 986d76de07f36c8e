// The desktop's pages with the data of a game played ten years: a seeded
// 1985 game played headless to 1995 by the scripted player, then shown on
// the real desktop, offscreen. Every statistics view, the little TV's pages
// and the company's pages are opened and rendered to screens/, and what
// they show is checked against the game's own figures.

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>

#include "app/program_world.h"
#include "controls/widgets/sp_xy_line.h"
#include "desktop/pages/company_pages.h"
#include "desktop/pages/statistics_page.h"
#include "desktop/pages/tv_widget.h"
#include "engine/active_player/headless_game.h"
#include "engine/commands/turn_commands.h"
#include "engine/views/statistics_view.h"
#include "imaging/widgets/texture_panel.h"
#include "kxcontrols/widgets/kx_rich_edit.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/rich_edit.h"
#include "support/screens_game.h"
#include "support/started_game.h"

namespace {

constexpr int32_t StartYear = 1985;
constexpr int32_t UntilYear = 1995;
constexpr int WeeksIntoTheYear = 20;

class DesktopPagesLongGame : public ScreensGame {
protected:
    void SetUp() override
    {
        ScreensGame::SetUp();
        if (IsSkipped())
            return;
        // Ten years without screens, as a headless game plays them.
        InstallRecording(nullptr);
        THeadlessOptions options;
        options.Seed = 4;
        options.StartYear = StartYear;
        options.UntilYear = UntilYear;
        options.ProgramDir = data.path();
        options.PlayTimeFolder = temp.path();
        const THeadlessResult result = vxtest::PlayOnce(World(), options, player);
        ASSERT_TRUE(result.ReachedUntilYear) << "the company lived ten years";
        // Some weeks into the year, for the weekly series.
        InstallGameUi(&player);
        for (int week = 0; week < WeeksIntoTheYear; ++week)
            ASSERT_TRUE(PlayTurnFromTurnBar(World(), TTurnTrigger::NextWeek));
        InstallRecording(&ui);
        // The game is under way: the start screen has gone, as after a load.
        Form_VX2Starter->Hide();
        // The tips the program loads for the TV when a game starts.
        Form_main->KxRichEdit1->Lines().LoadFromFile(AppDir() + "gfx/dykt.his");
        Form_main->RefreshDesktop();
    }

    TForm_main& Desktop() { return *Form_main; }
    TStatisticsPage& Statistics() { return *Form_main->CompanyPages->Statistics; }

    HeadlessPlayerUi player{World()};
};

TEST_F(DesktopPagesLongGame, StatisticsViewsOfTenYears)
{
    ASSERT_EQ(World().Run.CurrentYear, UntilYear);
    ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel27"));
    TStatisticsPage& page = Statistics();
    EXPECT_FALSE(vxtest::RenderToPng(Desktop(), "long_statistics_top100").empty());
    const std::string list = page.Richtop100->toPlainText().toStdString();
    EXPECT_GT(std::count(list.begin(), list.end(), '\n'), 50) << "a long list after ten years";

    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton64"));
    EXPECT_EQ(page.lbl_cur_year_minus2->Caption(), std::to_string(UntilYear - 2));
    EXPECT_FALSE(page.Rich_cur_year_minus2->toPlainText().isEmpty());
    EXPECT_FALSE(vxtest::RenderToPng(Desktop(), "long_statistics_report").empty());

    // Each yearly graph rises from a zero in 1979 and runs through every year
    // to this one with the game's figures; each weekly one over the weeks
    // before this one.
    struct Graph {
        const char* button;
        const char* picture;
        TYearFigures TGameState::*yearly;
    };
    const Graph graphs[] = {
        {"BMPButton65", "long_graph_cash", &TGameState::YearCash},
        {"BMPButton71", "long_graph_cost", &TGameState::YearDevelopmentCost},
        {"BMPButton70", "long_graph_income", &TGameState::YearIncome},
        {"BMPButton67", "long_graph_buildings", &TGameState::YearBuildingCost},
        {"BMPButton69", "long_graph_hired", &TGameState::YearHired},
        {"BMPButton66", "long_graph_loan_cost", &TGameState::YearLoanCost},
        {"BMPButton72", "long_graph_week_cash", nullptr},
        {"BMPButton74", "long_graph_week_wages", nullptr},
    };
    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton63"));
    for (const Graph& graph : graphs) {
        SCOPED_TRACE(graph.button);
        ASSERT_TRUE(vxtest::Click(Desktop(), graph.button));
        const Tsp_XYLine& line = *page.sp_XYLine1;
        if (graph.yearly) {
            ASSERT_EQ(line.Count(), UntilYear - 1979 + 1);
            EXPECT_EQ(line.XValue(0), 1979);
            EXPECT_EQ(line.YValue(0), 0);
            for (int i = 1; i < line.Count(); ++i) {
                EXPECT_EQ(line.XValue(i), 1979 + i);
                EXPECT_EQ(line.YValue(i), (World().GameState.*graph.yearly)[1979 + i]);
            }
        } else {
            EXPECT_EQ(line.Count(), WeeksIntoTheYear);
        }
        EXPECT_FALSE(vxtest::RenderToPng(Desktop(), graph.picture).empty());
    }
    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton76"));
}

TEST_F(DesktopPagesLongGame, TvAndCompanyPagesWithTenYearsOfData)
{
    TTvWidget& tv = *Desktop().TvWidget;
    ASSERT_TRUE(vxtest::Click(Desktop(), "Image73"));
    EXPECT_TRUE(tv.EZTexturePanel5->isVisible());
    EXPECT_GT(tv.sp_XYLine2->Count(), 0);
    EXPECT_FALSE(vxtest::RenderToPng(Desktop(), "long_tv_graphs").empty());
    ASSERT_TRUE(vxtest::Click(Desktop(), "Image74"));
    EXPECT_TRUE(tv.EZTexturePanel6->isVisible());
    // The first picture comes half a second after the page opens.
    EXPECT_TRUE(vxtest::ProcessEventsUntil([&tv] { return tv.Image75->GIF() != nullptr; }))
        << "the retro TV shows one of the program's pictures";
    QTest::qWait(300);
    EXPECT_FALSE(vxtest::RenderToPng(Desktop(), "long_tv_picture").empty());
    ASSERT_TRUE(vxtest::Click(Desktop(), "Image76"));
    EXPECT_TRUE(tv.EZTexturePanel16->isVisible());
    ASSERT_TRUE(vxtest::Click(Desktop(), "dxButton5")); // "Next >>"
    EXPECT_FALSE(Desktop().KxRichEdit1->toPlainText().trimmed().isEmpty()) << "a tip shows";
    EXPECT_FALSE(vxtest::RenderToPng(Desktop(), "long_tv_tip").empty());
    ASSERT_TRUE(vxtest::Click(Desktop(), "Image72"));
    EXPECT_TRUE(tv.EZTexturePanel4->isVisible());

    const std::pair<const char*, const char*> pages[] = {
        {"URLtransparantLabel13", "long_page_staff"},
        {"URLtransparantLabel22", "long_page_hiring"},
        {"URLtransparantLabel12", "long_page_buildings"},
        {"URLtransparantLabel24", "long_page_knowledge"},
        {"BMPButton13", "long_page_applications"},
    };
    for (const auto& [link, picture] : pages) {
        SCOPED_TRACE(link);
        ASSERT_TRUE(vxtest::Click(Desktop(), link));
        EXPECT_FALSE(vxtest::RenderToPng(Desktop(), picture).empty());
    }
}

} // namespace
