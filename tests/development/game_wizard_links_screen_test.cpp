// The game wizard opened as the desktop's "Games" menu opens it, in a 1985
// game started on the screens: the "Market Analysis" link shows the market
// of the game's own date, and the team dialog that confirms the team with
// the final figures counts the extras bought in the wizard among the
// expenses.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/program_world.h"
#include "controls/widgets/bmp_button_big.h"
#include "development/vx3dev.h"
#include "engine/rules/game_wizard_tables.h"
#include "engine/views/market_reports_view.h"
#include "management/form_choose_team.h"
#include "management/form_platform_analysis.h"
#include "model/game_wizard_state.h"
#include "model/rules/team_rules.h"
#include "platform/controls/popup_menu.h"
#include "platform/string_grid.h"
#include "support/form_controls.h"
#include "support/modal_answers.h"
#include "support/screens_game.h"

namespace {

// "Endorse" in 1985: 20 cost points x (1985 - 1970) x 733 dollars.
constexpr int64_t EndorseCosts1985 = 20 * 15 * 733;

class WizardFromTheGamesMenu : public ScreensGame {
protected:
    WizardFromTheGamesMenu() { ui.Keep({"ShowNotice"}); }

    void StartGame()
    {
        ASSERT_TRUE(StartGameIn(1985));
        vxtest::AnswerEveryModal();
        ui.Forget();
    }

    // The team dialog the wizard shows first: "OK" for the team it offers.
    static void TakeTheOfferedTeam()
    {
        vxtest::WhenModal([](TForm& form) {
            ASSERT_EQ(&form, Form_choose_team);
            vxtest::Click(form, "BMPButton1");
        });
    }

    // "Develope new game" of the desktop's "Games" menu.
    static void OpenTheWizard()
    {
        SetPopupMenuHook([](QMenu& games) {
            for (QAction* action : games.actions())
                if (action->text() == "Develope new game")
                    action->trigger();
        });
        const bool clicked = vxtest::Click(*Form_main, "BMPButton7");
        SetPopupMenuHook(nullptr);
        EXPECT_TRUE(clicked);
    }

    // From the platform page to the settings page with the extra-platform
    // panel confirmed: the first listed platform and the first graphical
    // mode whose frame rate is reached.
    static void ReachTheSettingsPage(TVx3dev& wizard)
    {
        ASSERT_GT(wizard.sg_company_knowledge->RowCount(), 1);
        ClickGridRow(*wizard.sg_company_knowledge, 1);
        ASSERT_TRUE(vxtest::Click(wizard, "BBB_Company"));
        for (const std::string_view mode : WizardModeNames) {
            vxtest::Choose(wizard, "ComboBox1", std::string(mode));
            if (wizard.BMPButtonbig1->isEnabled())
                break;
        }
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButtonbig1"));
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButton6"));
    }
};

// The link opens the analysis filled: the date of the game and the ten
// best-rated platforms on the market, in the order of their scores.
TEST_F(WizardFromTheGamesMenu, MarketAnalysisLinkShowsTheMarketOfTheGamesDate)
{
    StartGame();
    ASSERT_EQ(World().Run.CurrentYear, 1985);
    int onMarket = 0;
    for (int32_t p = 1; p <= MaxPlatforms; ++p)
        onMarket += World().Platforms[p].OnMarket != 0;
    ASSERT_GT(onMarket, 1);
    const int listed = std::min(onMarket, AnalysisRows);

    std::string date;
    std::vector<std::string> names;
    std::vector<std::string> scoreTexts;
    TakeTheOfferedTeam();
    vxtest::WhenModal([&](TForm& form) {
        ASSERT_EQ(&form, Vx3dev);
        vxtest::WhenModal([&](TForm& analysis) {
            ASSERT_EQ(&analysis, Form_platform_analysis);
            date = Caption(analysis, "Label2");
            const TStringGrid& grid = *Form_platform_analysis->StringGrid1;
            EXPECT_EQ(grid.Cells(0, 0), "Platform");
            EXPECT_EQ(grid.Cells(3, 0), "Analysis Score");
            for (int row = 1; row < grid.RowCount(); ++row) {
                names.push_back(grid.Cells(0, row));
                scoreTexts.push_back(grid.Cells(3, row));
            }
            vxtest::RenderToPng(analysis, "Vx3dev_market_analysis");
            vxtest::Click(analysis, "dxButton1");
        });
        ASSERT_TRUE(vxtest::Click(form, "URLtransparantLabel4"));
        EXPECT_FALSE(Form_platform_analysis->isVisible());
        EXPECT_TRUE(form.isVisible()) << "the wizard stays open behind the analysis";
        vxtest::Click(form, "BMPButton2"); // "Cancel"
    });
    OpenTheWizard();
    EXPECT_EQ(vxtest::PendingModalActions(), 0);

    EXPECT_EQ(date, "Week " + std::to_string(World().Run.CurrentWeek) + ", 1985");
    ASSERT_EQ(names.size(), static_cast<size_t>(AnalysisRows));
    // Each listed row is a platform on the market, scores never rising down
    // the list; rows past the platforms on the market stay empty.
    int32_t previousScore = INT32_MAX;
    for (int row = 0; row < AnalysisRows; ++row) {
        const std::string& name = names[static_cast<size_t>(row)];
        if (row >= listed) {
            EXPECT_EQ(name, "") << row + 1;
            continue;
        }
        int32_t platform = 0;
        for (int32_t p = 1; p <= MaxPlatforms && platform == 0; ++p)
            if (World().Platforms[p].OnMarket != 0 && World().Platforms[p].Name.Str() == name)
                platform = p;
        ASSERT_GT(platform, 0) << "row " << row + 1 << ": " << name;
        const int32_t score = PlatformAnalysisScore(World().Platforms[platform]);
        EXPECT_LE(score, previousScore) << name;
        EXPECT_EQ(scoreTexts[static_cast<size_t>(row)], AnalysisScoreText(score)) << name;
        previousScore = score;
    }
}

// "Endorse" ticked in the wizard: the team dialog's expenses are the team's
// wages for the estimated weeks plus the endorsement; cancelling it charges
// nothing.
TEST_F(WizardFromTheGamesMenu, TeamChoiceExpensesIncludeTheEndorsementBoughtInTheWizard)
{
    StartGame();
    const int64_t cashBefore = World().GameState.Cash;
    std::string expenses;
    std::string weeksShown;
    TakeTheOfferedTeam();
    vxtest::WhenModal([&](TForm& form) {
        ASSERT_EQ(&form, Vx3dev);
        TVx3dev& wizard = *Vx3dev;
        ReachTheSettingsPage(wizard);
        ASSERT_TRUE(vxtest::Click(wizard, "dxCheckbox8")); // "Endorse"
        ASSERT_EQ(World().Program.GameWizard.GameExternalCosts, EndorseCosts1985);
        ASSERT_TRUE(vxtest::Type(wizard, "Edit1", "Endorsed Quest"));
        vxtest::WhenModal([&](TForm& dialog) {
            ASSERT_EQ(&dialog, Form_choose_team);
            expenses = Caption(dialog, "Label19");
            weeksShown = Caption(dialog, "Label4");
            vxtest::RenderToPng(dialog, "Form_choose_team_game_expenses");
            vxtest::Click(dialog, "BMPButton2"); // "Cancel"
        });
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButtonbig2"));
    });
    OpenTheWizard();
    EXPECT_EQ(vxtest::PendingModalActions(), 0);

    const int32_t team = World().Program.GameWizard.WizardTeam;
    const TTeam& sums = World().GameState.Teams[team];
    ASSERT_GT(sums.Coding, 0);
    ASSERT_GT(sums.Design, 0);
    ASSERT_GT(sums.Graphics, 0);
    const int64_t weeks = std::max({World().Program.GameWizard.FinalProgramming / sums.Coding,
                                    World().Program.GameWizard.FinalDesign / sums.Design,
                                    World().Program.GameWizard.FinalGraphics / sums.Graphics});
    EXPECT_EQ(weeksShown, std::to_string(weeks));
    EXPECT_EQ(expenses,
              std::to_string(int64_t{TeamWeeklyCost(World(), team)} * weeks + EndorseCosts1985));
    EXPECT_EQ(World().GameState.Cash, cashBefore);
    EXPECT_THAT(Notices(),
                ::testing::Contains(std::string("Cancelled: You cancelled the project")));
}

} // namespace
