// The reports of a game's first week, before any turn has run: the genre
// demand's prognosis and the annual report's staff of the start year, opened
// from the desktop as a player does.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/program_world.h"
#include "desktop/pages/company_pages.h"
#include "desktop/pages/statistics_page.h"
#include "engine/views/market_reports_view.h"
#include "management/form_genredemands.h"
#include "model/rules/team_rules.h"
#include "platform/controls/rich_edit.h"
#include "support/screens_game.h"

namespace {

class FirstWeekReports : public ScreensGame {
protected:
    FirstWeekReports() { ui.Keep({"ShowNotice"}); }

    void SetUp() override
    {
        ScreensGame::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(StartGameIn(1980));
        ASSERT_EQ(World().Run.CurrentWeek, 1);
    }
};

// The prognosis reads the genres' coming games: the words differ with the
// genres instead of "Superb sales" for all.
TEST_F(FirstWeekReports, GenreDemandPrognosisFollowsEachGenre)
{
    ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel26"));
    TForm_genredemands& demands = *Form_genredemands;
    ASSERT_TRUE(demands.isVisible());
    std::set<std::string> words;
    int shown = 0;
    for (int row = 1; row <= 9; ++row) {
        const auto& cells = demands.GenreDemandRow(row);
        if (!cells.Row->isVisible())
            continue;
        ++shown;
        words.insert(cells.Prognosis->Caption());
    }
    ASSERT_GE(shown, 3);
    EXPECT_EQ(words.count("Superb sales"), 0u);
    vxtest::RenderToPng(demands, "first_week_genre_demands");
    demands.Close();
}

// "Num of employees" of the start year is the staff the company starts
// with, counted as every year end counts the next year's.
TEST_F(FirstWeekReports, AnnualReportCountsTheStartingStaff)
{
    ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel27"));
    ASSERT_TRUE(vxtest::Click(*Form_main, "BMPButton64"));
    TStatisticsPage& page = *Form_main->CompanyPages->Statistics;
    ASSERT_TRUE(Form_main->con_report->isVisible());
    const int32_t staff = StartOfYearStaff(World());
    ASSERT_GT(staff, 0);
    const std::string thisYear = page.Rich_cur_year_minus0->toPlainText().toStdString();
    const size_t last = thisYear.find_last_not_of('\n');
    const size_t start = thisYear.find_last_of('\n', last) + 1;
    EXPECT_EQ(thisYear.substr(start, last + 1 - start), std::to_string(staff)) << thisYear;
    vxtest::RenderToPng(*Form_main->con_report, "first_week_annual_report");
}

} // namespace
