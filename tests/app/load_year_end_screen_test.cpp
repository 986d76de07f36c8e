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
#include <string>

#include "app/game_sequence.h"
#include "app/program_world.h"
#include "desktop/form_main.h"
#include "dialogs/question_dialog.h"
#include "engine/saves/saved_game.h"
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

} // namespace
