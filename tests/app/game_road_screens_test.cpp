// A game's whole road on the real screens, offscreen, in a 1985 game
// started from the start screen: the wizard opened from the desktop, a
// platform, a core, settings with an extra platform, the game created;
// weeks played with "Next Week" until it is finished, a publisher and the
// regions chosen on the screens the turn opens; then its product status
// window. The same steps through the core's commands, with no screen, save
// the same game byte for byte.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>
#include <fstream>
#include <iterator>

#include "app/program_world.h"
#include "controls/widgets/bmp_button_big.h"
#include "development/form_product_status.h"
#include "development/vx3dev.h"
#include "dialogs/dialog_box.h"
#include "dialogs/question_dialog.h"
#include "engine/active_player/scripted_player.h"
#include "engine/commands/distribution_commands.h"
#include "engine/commands/game_wizard_commands.h"
#include "engine/commands/publisher_choice_commands.h"
#include "engine/commands/turn_commands.h"
#include "engine/rules/game_wizard_tables.h"
#include "engine/saves/saved_game.h"
#include "management/form_game_publisher.h"
#include "management/form_releasegame.h"
#include "model/game_wizard_state.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/list_box.h"
#include "platform/controls/popup_menu.h"
#include "platform/string_grid.h"
#include "support/modal_answers.h"
#include "support/screens_game.h"

namespace {

constexpr int MaxWeeks = 150;
constexpr const char* Title = "Star Road";

int32_t CompanyIndexOf(const TWorld& world, int32_t number)
{
    for (int32_t index = 1; index <= MaxCompanies; ++index)
        if (world.Companies[index].CompanyNum == number)
            return index;
    return 0;
}

// The slot of the task holding the game, 0 once it has left the table.
int32_t SlotOf(const TWorld& world, const std::string& name)
{
    for (int32_t slot = 1; slot <= MaxProjects; ++slot)
        if (world.Projects[slot].Name.Str() == name)
            return slot;
    return 0;
}

// What the player chose on the screens, replayed as commands headless.
struct TRoadChoices {
    TGameWizardState wizard;
    int32_t publisher = 0; // index in Companies
    uint16_t regions = 0;
};

class GameRoadScreens : public ScreensGame {
protected:
    // The headless player's answers to the same turn calls: the publisher
    // and the regions the screens chose, every question with its first
    // button (a scripted player answers "No" unless told otherwise).
    GameRoadScreens()
    {
        twinScript.defaultAnswer = true;
        twin.After("ShowGamePublishers", [this](const RecordingGameUi::Call& call) {
            SignPublisherDeal(World(), call.Number(0), choices.publisher);
        });
        twin.After("ShowDistribution", [this](const RecordingGameUi::Call& call) {
            DistributeGame(World(), call.Number(0), choices.regions);
        });
    }

    // The turn's screens as a player answers them: the first publisher of
    // the list (and Yes to its deal), every region, every question's first
    // button; a screen with nothing to decide is closed.
    void AnswerTheTurnsScreens()
    {
        vxtest::AnswerEveryModal([this](TForm& form) {
            if (&form == Form_GamePublisher) {
                vxtest::RenderToPng(form, "road_game_publisher");
                ClickGridRow(
                    *static_cast<TStringGrid*>(vxtest::FindControlOf(form, "swStringGrid1")), 1);
            } else if (&form == form_releasegame) {
                vxtest::Click(form, "URLtransparantLabel1"); // select all
                vxtest::RenderToPng(form, "road_distribution");
                vxtest::Click(form, "BMPButton1");
            } else {
                return vxtest::AnswerYes(form);
            }
            return true;
        });
    }

    // The wizard's three pages as a player clicks them.
    void DesignTheGame(TForm& form)
    {
        ASSERT_EQ(&form, Vx3dev);
        TVx3dev& wizard = *Vx3dev;
        ASSERT_GT(wizard.sg_company_knowledge->RowCount(), 1);
        ClickGridRow(*wizard.sg_company_knowledge, 1);
        ASSERT_TRUE(vxtest::Click(wizard, "BBB_Company"));
        for (const std::string_view mode : WizardModeNames) {
            vxtest::Choose(wizard, "ComboBox1", std::string(mode));
            if (wizard.BMPButtonbig1->isEnabled())
                break;
        }
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButtonbig1"));
        ASSERT_GT(wizard.CheckListBox1->Items().Count(), 0);
        wizard.CheckListBox1->item(0)->setCheckState(Qt::Checked);
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButton6"));
        ASSERT_TRUE(vxtest::Click(wizard, "dxCheckbox8")); // Endorse
        ASSERT_TRUE(vxtest::Type(wizard, "Edit1", Title));
        vxtest::WhenModal([](TForm& team) { vxtest::Click(team, "BMPButton1"); });
        choices.wizard = World().Program.GameWizard;
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButtonbig2"));
    }

    // The same game headless: a new world from the same settings and seed,
    // the wizard's choices as commands, the same weeks through the turn bar.
    void PlayHeadless(int weeks)
    {
        ASSERT_TRUE(StartHeadlessTwin(11, twin));

        const TGameWizardState& w = choices.wizard;
        TWorld& world = World();
        ASSERT_TRUE(OpenGameWizard(world, w.WizardTeam).Ok);
        ASSERT_TRUE(ShowWizardPlatformDetails(world, w.WizardSelectedPlatform).Ok);
        ASSERT_TRUE(ChooseWizardPlatform(world, w.WizardSelectedPlatform).Ok);
        ASSERT_TRUE(ChooseWizardGenre(world, w.Core.Genre).Ok);
        ASSERT_TRUE(ChooseWizardTheme(world, w.Core.Theme).Ok);
        ASSERT_TRUE(ChooseWizardMode(world, w.Core.Mode).Ok);
        ASSERT_TRUE(ChooseWizardType(world, w.Core.Type).Ok);
        ASSERT_TRUE(ChooseWizardObjects(world, w.Core.Objects).Ok);
        ASSERT_TRUE(ChooseWizardBorder(world, w.Core.Border).Ok);
        ASSERT_TRUE(SetWizardSpecialEffects(world, w.Core.SpecialEffects).Ok);
        ASSERT_TRUE(CreateGameCore(world).Ok);
        for (const int32_t platform : w.TickedExtraPlatforms)
            ASSERT_TRUE(TickExtraPlatform(world, platform, true).Ok);
        ASSERT_TRUE(ConfirmExtraPlatforms(world).Ok);
        for (int extra = 0; extra < WizardExtraCount; ++extra) {
            if (w.Settings.Extras[size_t(extra)]) {
                ASSERT_TRUE(SetWizardExtra(world, TWizardExtra(extra), true).Ok);
            }
        }
        ASSERT_TRUE(SetWizardMusic(world, w.Settings.Music).Ok);
        ASSERT_TRUE(SetWizardSound(world, w.Settings.Sound).Ok);
        ASSERT_TRUE(SetWizardFocus(world, true, w.Settings.GameplayFocus).Ok);
        ASSERT_TRUE(SetWizardScale(world, w.Settings.Scale).Ok);
        ASSERT_TRUE(SetWizardGameName(world, Title).Ok);
        ASSERT_TRUE(CreateGameProject(world, {w.WizardTeam, 0, 0, 0}).Ok);

        for (int week = 0; week < weeks; ++week)
            ASSERT_TRUE(PlayTurnFromTurnBar(world, TTurnTrigger::NextWeek));
        SaveGame(world, world.Run.Inbox, temp.file("headless"), "game.sav");
        InstallGameUi(nullptr);
    }

    TRoadChoices choices;
    TScriptedPlayer twinScript;
    RecordingGameUi twin{&twinScript};
};

TEST_F(GameRoadScreens, FromTheDesktopToAFinishedGameAndItsStatusWindowAsHeadless)
{
    SetInstantWaits(true);
    World().Random.SetSeed(11);
    ASSERT_TRUE(StartGameIn(1985));
    vxtest::AnswerEveryModal();

    // The desktop opens the wizard; the team dialog first, then the pages.
    vxtest::WhenModal([](TForm& team) { vxtest::Click(team, "BMPButton1"); });
    vxtest::WhenModal([this](TForm& form) { DesignTheGame(form); });
    SetPopupMenuHook([](QMenu& games) {
        for (QAction* action : games.actions())
            if (action->text() == "Develope new game")
                action->trigger();
    });
    ASSERT_TRUE(vxtest::Click(*Form_main, "BMPButton7")); // "Games"
    SetPopupMenuHook(nullptr);
    ASSERT_EQ(vxtest::PendingModalActions(), 0);
    ASSERT_GT(SlotOf(World(), std::string("Game ") + Title), 0);
    vxtest::ClearModalActions();

    // Weeks until the game has left the task table with a publisher.
    AnswerTheTurnsScreens();
    int weeks = 0;
    while (SlotOf(World(), std::string("Game ") + Title) != 0 && weeks < MaxWeeks) {
        ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel19")); // Next Week
        ++weeks;
    }
    ASSERT_LT(weeks, MaxWeeks) << "the game is finished";
    int32_t row = 0;
    int32_t year = 0;
    for (int32_t y = 1978; y <= World().Run.CurrentYear && row == 0; ++y)
        for (int32_t r = 1; r <= World().ReleaseCount[y] && row == 0; ++r)
            if (World().Games[y][r].Title.Str() == Title && World().Games[y][r].IsPlayerGame)
                std::tie(year, row) = std::pair{y, r};
    ASSERT_GT(row, 0) << "the finished game is in the release table";
    const TGameEntry& game = World().Games[year][row];
    choices.publisher = CompanyIndexOf(World(), game.Company);
    choices.regions = game.ReleaseRegions;
    EXPECT_GT(choices.publisher, 0) << "published by the company chosen on the screen";

    // Its product status window, with real figures.
    ShowProductStatus(year, row);
    ASSERT_TRUE(Form_product_status->isVisible());
    vxtest::RenderToPng(*Form_product_status, "road_product_status");
    Form_product_status->Hide();
    SaveGame(World(), World().Run.Inbox, temp.file("screens"), "game.sav");

    PlayHeadless(weeks);
    ExpectSameSaves("screens", "headless");
}

// The turn's questions, answered on the screens as AnswerTheTurnsScreens
// clicks them and by the headless twin: the same answer, or the two games
// part at the first question whose answer changes the game (whether to pay
// for expert help with a bug in the game in development, say).
TEST_F(GameRoadScreens, TheHeadlessTwinAnswersTheTurnsQuestionsAsTheScreensDo)
{
    struct Question {
        const char* name;
        bool dialogBox; // the dialog box, else the question box
        bool showSecond;
        bool yesNo;
        bool firstButton; // what the first button answers
    };
    const Question questions[] = {
        {"bug: Ok or Cancel", false, true, false, true},
        {"Yes or No box", false, true, true, true},
        {"Ok box", false, false, false, true},
        {"Yes or No dialog", true, false, true, true},
        {"Ok dialog", true, false, false, false},
    };
    AnswerTheTurnsScreens();
    auto ask = [](const Question& q) {
        if (!q.dialogBox)
            return ShowBox("Question", "Do you want to pay ?", q.showSecond, q.yesNo);
        return ShowDialogBox("Question", "Do you want to lock line 1 ?", q.yesNo);
    };
    for (const Question& q : questions) {
        SCOPED_TRACE(q.name);
        InstallGameUi(&ui);
        const bool onScreens = ask(q);
        EXPECT_EQ(onScreens, q.firstButton);
        InstallGameUi(&twin);
        EXPECT_EQ(ask(q), onScreens);
    }
    EXPECT_EQ(twin.Count("ShowBox") + twin.Count("ShowDialogBox"), 5);
}

} // namespace
