// The hardware reports through a week on the real screens: a report left
// open is refilled after the turn with the new week's figures, and one that
// is closed stays closed.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/program_world.h"
#include "app/qt_game_ui.h"
#include "controls/widgets/sw_string_grid.h"
#include "desktop/form_main.h"
#include "dialogs/dialog_box.h"
#include "dialogs/question_dialog.h"
#include "engine/views/hardware_reports_view.h"
#include "management/form_cpu.h"
#include "management/form_genredemands.h"
#include "management/form_platforms.h"
#include "model/world.h"
#include "support/modal_answers.h"
#include "support/screen_driver.h"
#include "support/screens_game.h"

namespace {

class ReportRefresh : public ScreensGame {};

std::vector<std::string> Column(const TswStringGrid& grid, int col)
{
    std::vector<std::string> cells;
    for (int row = 1; row < grid.RowCount() - 1; ++row)
        cells.push_back(grid.Cells(col, row));
    std::sort(cells.begin(), cells.end());
    return cells;
}

std::vector<std::string> ViewColumn(const std::vector<TReportRow>& rows, size_t col)
{
    std::vector<std::string> cells;
    for (const TReportRow& row : rows)
        cells.push_back(row[col]);
    std::sort(cells.begin(), cells.end());
    return cells;
}

TEST_F(ReportRefresh, AnOpenPlatformReportShowsTheNewWeekAfterTheTurn)
{
    AnswerSkillForm();
    ASSERT_TRUE(StartFromTheStartScreen(1985));
    vxtest::AnswerEveryModal(vxtest::AnswerYes);
    ShowPlatformSales();
    ASSERT_TRUE(Form_platforms->isVisible());
    const std::vector<std::string> before = Column(*Form_platforms->PLatformsgrid, 1);
    const int32_t week = World().Run.CurrentWeek;
    // The report opens over the turn bar: the player drags it aside, clear
    // of "Next Week", and keeps it open.
    vxtest::MoveWindowClearOf(*Form_platforms,
                              *vxtest::FindControlOf(*Form_main, "URLtransparantLabel19"));

    ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel19")); // "Next Week"

    ASSERT_NE(World().Run.CurrentWeek, week);
    EXPECT_TRUE(Form_platforms->isVisible());
    EXPECT_FALSE(form_cpu->isVisible());
    EXPECT_FALSE(Form_genredemands->isVisible());
    const TPlatformReportView now = PlatformReportView(World());
    EXPECT_EQ(Column(*Form_platforms->PLatformsgrid, 1), ViewColumn(now.Market, 1));
    EXPECT_EQ(Column(*Form_platforms->PLatformsGrid2, 1), ViewColumn(now.Totals, 1));
    EXPECT_NE(Column(*Form_platforms->PLatformsgrid, 1), before);
}

} // namespace
