// A load plays its saved week at once, behind the desktop's cover. From a
// save of week 51 that week ends the year, whose retirement box is the
// week's first question: it shows over the loaded desktop, drawn as after
// every other turn, not over the black cover.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <string>

#include "app/game_sequence.h"
#include "app/program_world.h"
#include "desktop/form_main.h"
#include "development/form_project_progress.h"
#include "dialogs/question_dialog.h"
#include "engine/saves/saved_game.h"
#include "model/code_sets.h"
#include "model/rules/project_rules.h"
#include "model/rules/team_rules.h"
#include "model/world.h"
#include "platform/controls/label.h"
#include "screens/form_load_game.h"
#include "screens/form_vx2_starter.h"
#include "screens/initform.h"
#include "support/modal_answers.h"
#include "support/screens_game.h"

namespace {

// The share of the picture's pixels that are black or nearly so.
double DarkShare(const QImage& picture)
{
    int64_t dark = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 16)
                ++dark;
    return static_cast<double>(dark) / (int64_t{picture.width()} * picture.height());
}

// The desktop as its window puts it on the screen (what the player sees)
// once the waiting paints are done, not painted afresh for the test.
QImage DesktopOnScreen()
{
    QCoreApplication::processEvents();
    return Form_main->screen()->grabWindow(Form_main->winId()).toImage();
}

class LoadAtTheYearEnd : public ScreensGame {
protected:
    // A 1980 game saved in week 51, then a fresh run's start screen.
    void WriteWeek51Save()
    {
        AnswerSkillForm();
        ASSERT_TRUE(StartNewGameOnScreens(settings, false));
        World().Run.CurrentWeek = 51;
        World().GameState.SavedWeek = 51;
        World().GameState.SavedYear = 1980;
        SaveGame(World(), World().Run.Inbox, temp.path(), "game.sav");
        vxtest::ClearModalActions();
        Initform->Close();
        World().Reset();
        Form_VX2Starter->Show();
        Form_load_game->SaveFolder = temp.path();
    }
};

TEST_F(LoadAtTheYearEnd, TheRetirementBoxShowsOverTheDrawnDesktop)
{
    WriteWeek51Save();
    std::string firstQuestion;
    QImage atTheQuestion;
    vxtest::WhenModal([](TForm& form) {
        ASSERT_EQ(form.Name(), "Form_load_game");
        vxtest::Click(form, "BMPButton7");
    });
    vxtest::AnswerEveryModal([&](TForm& form) {
        if (&form == ZEZ2UvurizInstance && firstQuestion.empty()) {
            firstQuestion = ZEZ2UvurizInstance->Header->Caption();
            atTheQuestion = DesktopOnScreen();
        }
        return vxtest::AnswerYes(form);
    });
    ASSERT_TRUE(LoadGameOnScreens(false));
    vxtest::ClearModalActions();
    ASSERT_EQ(World().Run.CurrentWeek, 52);
    ASSERT_EQ(firstQuestion, "Retirement");
    ASSERT_FALSE(atTheQuestion.isNull());
    const double drawn = DarkShare(DesktopOnScreen());
    ASSERT_LT(drawn, 0.5) << "the desktop after the load";
    EXPECT_LT(DarkShare(atTheQuestion), drawn + 0.1) << "the desktop behind the retirement box";
    QDir().mkpath("screens");
    atTheQuestion.save("screens/Form_main_behind_the_year_end_box_of_a_load.png");
}

// A game saved with a team that has nobody left and its game on hold,
// loaded from the Load screen: the desktop's task tile and warning line and
// the project view the tile opens say the game is on hold because the team
// has nobody, with no weeks estimate.
TEST_F(LoadAtTheYearEnd, ALoadedGameOfATeamWithNobodyIsSaidOnHold)
{
    AnswerSkillForm();
    ASSERT_TRUE(StartNewGameOnScreens(settings, false));
    TWorld& world = World();
    world.Run.CurrentWeek = 10;
    world.GameState.SavedWeek = 10;
    world.GameState.SavedYear = 1980;
    world.GameState.Cash = 50000000; // no cash warning in front of the one looked for
    ASSERT_EQ(TeamSize(world, 2), 0);
    const int32_t slot = CreateProject(world, "Game Space Race", pkGame, psNew, 0, 0, 2);
    ASSERT_GT(slot, 0);
    world.GameState.Teams[2].Task = slot;
    TGameEntry& game = world.Projects[slot].Game;
    game.Title = "Space Race";
    game.WorkLeftProgramming = game.WorkLeftDesign = game.WorkLeftGraphics = 100000;
    SaveGame(world, world.Run.Inbox, temp.path(), "game.sav");
    vxtest::ClearModalActions();
    Initform->Close();
    world.Reset();
    Form_VX2Starter->Show();
    Form_load_game->SaveFolder = temp.path();

    vxtest::WhenModal([](TForm& form) {
        ASSERT_EQ(form.Name(), "Form_load_game");
        vxtest::Click(form, "BMPButton7");
    });
    vxtest::AnswerEveryModal(vxtest::AnswerYes);
    ASSERT_TRUE(LoadGameOnScreens(false));
    vxtest::ClearModalActions();
    const auto caption = [](TForm& form, const char* control) {
        const QWidget* shown = vxtest::FindControlOf(form, control);
        return shown ? shown->property("text").toString().toStdString()
                     : std::string("(no control ") + control + ")";
    };
    EXPECT_EQ(caption(*Form_main, "Lbl_1_1"), "(On hold)");
    EXPECT_EQ(caption(*Form_main, "Lbl_1_2"), "Game Space Race");
    EXPECT_EQ(caption(*Form_main, "URLtransparantLabel57"),
              "Warning: Task on hold, Team 2 has nobody");

    ASSERT_TRUE(vxtest::Click(*Form_main, "Lbl_1_2"));
    ASSERT_TRUE(Form_Project_progress->isVisible());
    for (const char* weeks : {"LBL_Weeks_prog", "LBL_Weeks_design", "LBL_Weeks_gfx"})
        EXPECT_EQ(caption(*Form_Project_progress, weeks), "On hold") << weeks;
    EXPECT_EQ(caption(*Form_Project_progress, "Label11"), "On hold: Team 2 has nobody");
    Form_Project_progress->Close();
}

} // namespace
