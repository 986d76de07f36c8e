// The game wizard's keys on the real screens, offscreen, in a 1985 game
// started from the start screen, the wizard opened from the desktop's
// "Games" menu as a player opens it: the team dialogs it shows first and
// last, the panel of additional platforms, and the ways out of the wizard,
// none of which leaves a project behind.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/program_world.h"
#include "controls/widgets/bmp_button.h"
#include "controls/widgets/bmp_button_big.h"
#include "controls/widgets/dx_check_box.h"
#include "development/vx3dev.h"
#include "engine/rules/game_wizard_tables.h"
#include "engine/views/game_wizard_settings_view.h"
#include "imaging/widgets/texture_panel.h"
#include "management/form_choose_team.h"
#include "model/game_wizard_state.h"
#include "model/world.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/controls/popup_menu.h"
#include "platform/string_grid.h"
#include "support/modal_answers.h"
#include "support/screens_game.h"

namespace {

// What the player chose in the wizard, as the wizard keeps it.
struct TWizardChoices {
    int32_t platform = 0;
    int32_t genre = 0;
    int32_t theme = 0;
    int32_t mode = 0;
    int32_t objects = 0;
    std::string name;
    std::array<bool, WizardExtraCount> extras{};
    std::vector<int32_t> extraPlatforms;
    int32_t externalCosts = 0;
    bool operator==(const TWizardChoices&) const = default;
};

TWizardChoices ChoicesKept()
{
    const TGameWizardState& wizard = World().Program.GameWizard;
    TWizardChoices choices{
        wizard.WizardSelectedPlatform, wizard.Core.Genre, wizard.Core.Theme,      wizard.Core.Mode,
        wizard.Core.Objects,           wizard.GameName,   wizard.Settings.Extras, {},
        wizard.GameExternalCosts};
    for (int32_t i = 1; i <= MaxExtraPlatforms; ++i)
        choices.extraPlatforms.push_back(wizard.ExtraPlatforms[i]);
    return choices;
}

// The game projects in the task table.
int GameProjects()
{
    int games = 0;
    for (const TProject& project : World().Projects)
        games += project.Name.Str().rfind("Game ", 0) == 0;
    return games;
}

int BusyTeams()
{
    int busy = 0;
    for (const TTeam& team : World().GameState.Teams)
        busy += team.Task != 0;
    return busy;
}

struct TNamedKey {
    const char* name;
    Qt::Key key;
};
constexpr TNamedKey OkKeys[] = {
    {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Escape", Qt::Key_Escape}};

void Press(TForm& window, Qt::Key key)
{
    // Where the player's keyboard sends it: to the window's focused control.
    QTest::keyClick(window.windowHandle(), key);
}

class GameWizardKeys : public ScreensGame {
protected:
    GameWizardKeys() { ui.Keep({"ShowNotice", "ShowBox"}); }

    void StartGame()
    {
        ASSERT_TRUE(StartGameIn(1985));
        vxtest::AnswerEveryModal();
        ui.Forget();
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

    // The team dialog the wizard shows first: "OK" for the team it offers.
    static void TakeTheOfferedTeam()
    {
        vxtest::WhenModal([](TForm& form) {
            ASSERT_EQ(&form, Form_choose_team);
            vxtest::Click(form, "BMPButton1");
        });
    }

    // The platform page to the core page: the first listed platform.
    static void ReachTheCorePage(TVx3dev& wizard)
    {
        ASSERT_GT(wizard.sg_company_knowledge->RowCount(), 1);
        ClickGridRow(*wizard.sg_company_knowledge, 1);
        ASSERT_TRUE(vxtest::Click(wizard, "BBB_Company"));
    }

    // On to the panel of additional platforms: the second genre, then the
    // first graphical mode whose frame rate is reached, with the fewest
    // objects beyond none where the mode has them.
    static void ReachTheAdditionalPlatforms(TVx3dev& wizard)
    {
        ReachTheCorePage(wizard);
        ASSERT_GT(wizard.ComboBox5->Items().Count(), 1);
        ASSERT_TRUE(vxtest::Choose(wizard, "ComboBox5", wizard.ComboBox5->Items().Strings(1)));
        for (const std::string_view mode : WizardModeNames) {
            ASSERT_TRUE(vxtest::Choose(wizard, "ComboBox1", std::string(mode)));
            if (wizard.BMPButtonbig1->isEnabled())
                break;
        }
        if (wizard.ComboBox3->isEnabled() && wizard.ComboBox3->Items().Count() > 1) {
            ASSERT_TRUE(vxtest::Choose(wizard, "ComboBox3", wizard.ComboBox3->Items().Strings(1)));
        }
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButtonbig1"));
        ASSERT_TRUE(wizard.Ez_more_platforms->isVisible());
    }

    // On to the settings page: the first additional platform ticked, the
    // panel confirmed, "Endorse" bought and the game named.
    static void ReachTheSettingsWithChoices(TVx3dev& wizard)
    {
        ReachTheAdditionalPlatforms(wizard);
        ASSERT_GT(wizard.CheckListBox1->Items().Count(), 0);
        wizard.CheckListBox1->item(0)->setCheckState(Qt::Checked);
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButton6"));
        ASSERT_TRUE(vxtest::Click(wizard, "dxCheckbox8"));
        ASSERT_TRUE(vxtest::Type(wizard, "Edit1", "Star Quest"));
    }
};

// Escape in the team dialog of the wizard's last step closes only that
// dialog: its Cancel throws the whole design away, Escape does not. The
// player is back on the settings with every choice as it was, goes on with
// "Create Game" and confirms the team with Return: the game is made from
// those choices.
TEST_F(GameWizardKeys, EscapeInTheLastTeamDialogGoesBackToTheSettingsWithEveryChoiceKept)
{
    StartGame();
    const int64_t cashBefore = World().GameState.Cash;
    const int projectsBefore = GameProjects();
    bool escapeClosedTheDialog = false;
    bool wizardOpen = false;
    TWizardPage page = wpClosed;
    TWizardChoices before;
    TWizardChoices after;
    std::string nameShown;
    bool endorseShown = false;
    bool createShown = false;
    int projectsAfterEscape = -1;
    bool returnClosedTheDialog = false;
    TakeTheOfferedTeam();
    vxtest::WhenModal([&](TForm& form) {
        ASSERT_EQ(&form, Vx3dev);
        TVx3dev& wizard = *Vx3dev;
        ReachTheSettingsWithChoices(wizard);
        before = ChoicesKept();
        vxtest::WhenModal([&](TForm& dialog) {
            ASSERT_EQ(&dialog, Form_choose_team);
            Press(dialog, Qt::Key_Escape);
            escapeClosedTheDialog = !dialog.isVisible();
            if (dialog.isVisible())
                dialog.Close();
        });
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButtonbig2")); // "Create Game"
        wizardOpen = wizard.isVisible();
        page = World().Program.GameWizard.Page;
        after = ChoicesKept();
        nameShown = wizard.Edit1->Text();
        endorseShown = wizard.dxCheckbox8->Checked();
        createShown = wizard.BMPButtonbig2->isVisible();
        projectsAfterEscape = GameProjects();
        if (!wizardOpen)
            return;
        vxtest::WhenModal([&](TForm& dialog) {
            ASSERT_EQ(&dialog, Form_choose_team);
            Press(dialog, Qt::Key_Return);
            returnClosedTheDialog = !dialog.isVisible();
            if (dialog.isVisible())
                dialog.Close();
        });
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButtonbig2"));
    });
    OpenTheWizard();
    vxtest::ClearModalActions();

    EXPECT_TRUE(escapeClosedTheDialog);
    EXPECT_TRUE(wizardOpen);
    EXPECT_EQ(int{page}, int{wpSettings});
    EXPECT_TRUE(after == before);
    EXPECT_NE(before.genre, -1);
    EXPECT_NE(before.extraPlatforms[0], 0);
    EXPECT_EQ(nameShown, "Star Quest");
    EXPECT_TRUE(endorseShown);
    EXPECT_TRUE(createShown);
    EXPECT_EQ(projectsAfterEscape, projectsBefore);
    for (const std::string& notice : Notices())
        EXPECT_NE(notice, "Cancelled: You cancelled the project");

    EXPECT_TRUE(returnClosedTheDialog);
    EXPECT_FALSE(Vx3dev->isVisible());
    const TProject* made = nullptr;
    for (const TProject& project : World().Projects)
        if (project.Name.Str() == "Game Star Quest")
            made = &project;
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Game.Platform, before.platform);
    EXPECT_EQ(made->ExtraPlatforms[1], before.extraPlatforms[0]);
    EXPECT_EQ(made->Game.Expenses, before.externalCosts);
    EXPECT_EQ(World().GameState.Cash, cashBefore - before.externalCosts);
}

// Each "Cancel" of the wizard, on each page and in the team dialog of its
// last step, closes the wizard with no project made, nothing charged and
// the team left idle; the team dialog's says so.
TEST_F(GameWizardKeys, EveryCancelOfTheWizardLeavesNoProjectBehind)
{
    StartGame();
    const auto cancelOnTheTeamDialog = [](TVx3dev& wizard) {
        ReachTheSettingsWithChoices(wizard);
        vxtest::WhenModal([](TForm& dialog) {
            ASSERT_EQ(&dialog, Form_choose_team);
            vxtest::Click(dialog, "BMPButton2");
        });
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButtonbig2"));
    };
    const struct {
        const char* where;
        std::function<void(TVx3dev&)> cancel;
        bool told; // "You cancelled the project"
    } cases[] = {
        {"platform page", [](TVx3dev& w) { ASSERT_TRUE(vxtest::Click(w, "BMPButton2")); }, false},
        {"core page",
         [](TVx3dev& w) {
             ReachTheCorePage(w);
             ASSERT_TRUE(vxtest::Click(w, "BMPButton3"));
         },
         false},
        {"settings page",
         [](TVx3dev& w) {
             ReachTheSettingsWithChoices(w);
             ASSERT_TRUE(vxtest::Click(w, "BMPButton4"));
         },
         false},
        {"team dialog", cancelOnTheTeamDialog, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        ui.Forget();
        const int64_t cashBefore = World().GameState.Cash;
        const int projectsBefore = GameProjects();
        const int busyBefore = BusyTeams();
        bool reached = false;
        TakeTheOfferedTeam();
        vxtest::WhenModal([&](TForm& form) {
            ASSERT_EQ(&form, Vx3dev);
            c.cancel(*Vx3dev);
            reached = true;
        });
        OpenTheWizard();
        vxtest::ClearModalActions();
        vxtest::AnswerEveryModal();
        ASSERT_TRUE(reached);
        EXPECT_FALSE(Vx3dev->isVisible());
        EXPECT_EQ(int{World().Program.GameWizard.Page}, int{wpClosed});
        EXPECT_EQ(GameProjects(), projectsBefore);
        EXPECT_EQ(World().GameState.Cash, cashBefore);
        EXPECT_EQ(BusyTeams(), busyBefore);
        const std::vector<std::string> notices = Notices();
        EXPECT_EQ(std::ranges::count(notices, "Cancelled: You cancelled the project"),
                  c.told ? 1 : 0);
    }
}

// The team dialog the wizard opens with is the narrow one with "OK" alone:
// Return and Escape answer it as that button does, so a player on the
// keyboard takes the team it shows and is in the wizard.
TEST_F(GameWizardKeys, TheFirstTeamDialogAnswersReturnAndEscapeAsItsOk)
{
    StartGame();
    for (const TNamedKey& pressed : OkKeys) {
        SCOPED_TRACE(pressed.name);
        bool narrow = false;
        int32_t shownTeam = 0;
        bool keyClosedTheDialog = false;
        bool wizardShown = false;
        int32_t wizardTeam = 0;
        vxtest::WhenModal([&](TForm& dialog) {
            ASSERT_EQ(&dialog, Form_choose_team);
            narrow = !Form_choose_team->BMPButton2->isVisible();
            shownTeam = World().Program.TeamDialogs.ShownTeam;
            Press(dialog, pressed.key);
            keyClosedTheDialog = !dialog.isVisible();
            if (dialog.isVisible())
                vxtest::Click(dialog, "BMPButton1");
        });
        vxtest::WhenModal([&](TForm& form) {
            ASSERT_EQ(&form, Vx3dev);
            wizardShown = true;
            wizardTeam = World().Program.GameWizard.WizardTeam;
            ASSERT_TRUE(vxtest::Click(form, "BMPButton2")); // "Cancel"
        });
        OpenTheWizard();
        vxtest::ClearModalActions();
        vxtest::AnswerEveryModal();
        EXPECT_TRUE(narrow);
        EXPECT_GT(shownTeam, 0);
        EXPECT_TRUE(keyClosedTheDialog);
        EXPECT_TRUE(wizardShown);
        EXPECT_EQ(wizardTeam, shownTeam);
    }
}

// The Ok-only panel of additional platforms takes the keys as it opens in
// front of the core page: Space ticks the platform the list shows first
// (the "Graphical Mode" list behind the panel stays shut), and Return and
// Escape close the panel as its "Ok" does, with the tick kept. The keys
// then go on to the game's name on the settings page.
TEST_F(GameWizardKeys, TheAdditionalPlatformsPanelTakesTheKeysAndClosesWithItsOk)
{
    StartGame();
    for (const TNamedKey& pressed : OkKeys) {
        SCOPED_TRACE(pressed.name);
        bool reached = false;
        bool focusOnThePanel = false;
        int32_t firstOffered = 0;
        int32_t tickedBySpace = 0;
        bool modeListShut = false;
        bool panelClosed = false;
        bool settingsShown = false;
        int32_t tickKept = 0;
        bool focusOnTheName = false;
        TakeTheOfferedTeam();
        vxtest::WhenModal([&](TForm& form) {
            ASSERT_EQ(&form, Vx3dev);
            TVx3dev& wizard = *Vx3dev;
            ReachTheAdditionalPlatforms(wizard);
            reached = true;
            QWidget* focus = QApplication::focusWidget();
            focusOnThePanel = focus && wizard.Ez_more_platforms->isAncestorOf(focus);
            const std::vector<TExtraPlatformItem> offered =
                ExtraPlatformItems(World(), World().Program.GameWizard);
            ASSERT_FALSE(offered.empty());
            firstOffered = offered[0].Platform;
            Press(wizard, Qt::Key_Space);
            tickedBySpace = World().Program.GameWizard.ExtraPlatforms[1];
            modeListShut = !wizard.ComboBox1->view()->isVisible();
            wizard.ComboBox1->hidePopup();
            Press(wizard, pressed.key);
            panelClosed = !wizard.Ez_more_platforms->isVisible();
            settingsShown = wizard.BMPButtonbig2->isVisible();
            tickKept = World().Program.GameWizard.ExtraPlatforms[1];
            focusOnTheName = QApplication::focusWidget() == wizard.Edit1;
            wizard.Close();
        });
        OpenTheWizard();
        vxtest::ClearModalActions();
        vxtest::AnswerEveryModal();
        ASSERT_TRUE(reached);
        EXPECT_TRUE(focusOnThePanel);
        EXPECT_EQ(tickedBySpace, firstOffered);
        EXPECT_TRUE(modeListShut);
        EXPECT_TRUE(panelClosed);
        EXPECT_TRUE(settingsShown);
        EXPECT_EQ(tickKept, firstOffered);
        EXPECT_TRUE(focusOnTheName);
    }
}

} // namespace
