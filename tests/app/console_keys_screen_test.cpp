// The desktop's console and the keys a player presses while fast forward
// runs, on the real screens: keys never open the console nor type into it,
// and Tab closes a console the player opened, also while the weeks run.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>

#include "app/program_world.h"
#include "desktop/pages/console_panel.h"
#include "platform/controls/memo.h"
#include "support/modal_answers.h"
#include "support/screens_game.h"

namespace {

class ConsoleKeys : public ScreensGame {
protected:
    void StartGame()
    {
        AnswerSkillForm();
        ASSERT_TRUE(StartFromTheStartScreen(1980));
        vxtest::AnswerEveryModal();
    }

    TMemo& Memo() { return *Form_main->ConsolePanel->Memo1; }

    // The player's key goes to the desktop's focused control, or to the
    // desktop itself when none has the focus.
    static void PressOnDesktop(Qt::Key key)
    {
        QWidget* focused = Form_main->focusWidget();
        QTest::keyClick(focused != nullptr ? focused : Form_main, key);
    }

    // Fast forward for two weeks; the hook runs in each week and as each
    // week closes, the last of them after the run let go of the turn.
    void FastForwardTwoWeeks(const std::function<void()>& hook)
    {
        ui.Forget();
        ui.After("Date", [&](const RecordingGameUi::Call&) {
            hook();
            if (ui.Count("Date") == 2)
                World().Run.StopFastForward = 1;
        });
        ui.After("TurnEnded", [&](const RecordingGameUi::Call&) { hook(); });
        ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel20"));
        ui.After("Date", nullptr);
        ui.After("TurnEnded", nullptr);
        ASSERT_EQ(ui.Count("Date"), 2);
        ASSERT_EQ(ui.Count("TurnEnded"), 2);
    }
};

TEST_F(ConsoleKeys, KeysPressedDuringFastForwardNeitherOpenNorTypeIntoTheConsole)
{
    StartGame();
    const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return, Qt::Key_A};
    for (Qt::Key key : keys) {
        FastForwardTwoWeeks([key] { PressOnDesktop(key); });
        EXPECT_FALSE(Memo().isVisible()) << "key " << key;
        EXPECT_EQ(Memo().Text(), "") << "key " << key;
    }
}

TEST_F(ConsoleKeys, TabClosesTheConsoleThePlayerOpenedWhileFastForwardRuns)
{
    StartGame();
    ASSERT_TRUE(vxtest::Click(*Form_main, "Image71"));
    ASSERT_TRUE(Memo().isVisible());
    bool closedInTheWeek = false;
    FastForwardTwoWeeks([&] {
        if (ui.Count("Date") != 1 || ui.Count("TurnEnded") != 0)
            return;
        PressOnDesktop(Qt::Key_Tab);
        closedInTheWeek = !Memo().isVisible();
    });
    EXPECT_TRUE(closedInTheWeek) << "Tab closes the console while a week is played";
    EXPECT_FALSE(Memo().isVisible());
}

} // namespace
