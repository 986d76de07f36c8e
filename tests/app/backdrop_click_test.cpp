// A click on the full-screen backdrop beside the game, with the start
// screen, the load box, the desktop or a window beside it open: the
// backdrop stays behind the game, which keeps its windows in their order
// and the keys in its front window.

#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <functional>
#include <vector>

#include "desktop/form_back.h"
#include "desktop/form_main.h"
#include "dialogs/timed_notice.h"
#include "management/form_bank.h"
#include "platform/timer.h"
#include "platform/window_stack.h"
#include "screens/form_load_game.h"
#include "support/message_loop.h"
#include "support/screens_game.h"

namespace {

class BackdropClick : public ScreensGame {};

// The game's shown windows back to front, the backdrop left out.
std::vector<TForm*> GameWindowsBackToFront()
{
    std::vector<TForm*> windows = WindowStack::ShownBackToFront();
    std::erase(windows, Form_back);
    return windows;
}

// The windows the cases open, back to front: the order the click must keep.
// A window the game shows by itself is not what the click is about.
std::vector<TForm*> OpenedWindowsBackToFront()
{
    std::vector<TForm*> windows = GameWindowsBackToFront();
    std::erase_if(windows, [](const TForm* window) {
        return window != Form_VX2Starter && window != Form_load_game && window != Form_main &&
               window != form_bank;
    });
    return windows;
}

// Stops what the test does not look at, so that no window shows or hides
// on a clock of its own between the order taken before the click and the
// order compared after it, whatever the machine's speed: the clocks of the
// game's windows (the desktop's ticker, TV, advisor and play-time clock and
// its animation clock, the start screen's credits, a notice's fade) stop,
// and a timed notice left showing (the closed load box's "No file
// selected") is clicked away as a player does. Answers whether it went.
bool StopWhatTheTestDoesNotLookAt()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        for (TTimer* timer : window->findChildren<TTimer*>())
            timer->SetEnabled(false);
    Form_main->DIBTimer1->SetEnabled(false);
    return !Message_box->isVisible() || vxtest::Click(*Message_box, "Label1");
}

// Activates the backdrop as a click on it does, with the window open, and
// checks that the game is still in front of it, in its order, with the keys
// in its front window.
void ClickTheBackdropAndExpectTheGameInFront(const TForm& window)
{
    ASSERT_TRUE(StopWhatTheTestDoesNotLookAt());
    ASSERT_TRUE(window.isVisible());
    const std::vector<TForm*> before = OpenedWindowsBackToFront();
    ASSERT_NE(std::ranges::find(before, &window), before.end());
    TForm& front = *before.back();
    // The front window is one the test opened, so the keys are to go to it.
    ASSERT_EQ(GameWindowsBackToFront().back(), &front)
        << GameWindowsBackToFront().back()->Name() << " is in front";
    // The window system activates a window the player clicks.
    Form_back->activateWindow();
    EXPECT_TRUE(vxtest::ProcessEventsUntil([&] { return front.isActiveWindow(); }))
        << "the keys stay on the black backdrop";

    // The window system is asked to keep the backdrop below every other
    // window, whatever the player clicks.
    EXPECT_TRUE(Form_back->windowFlags().testFlag(Qt::WindowStaysOnBottomHint));
    EXPECT_EQ(WindowStack::ShownBackToFront().front(), Form_back);
    EXPECT_EQ(OpenedWindowsBackToFront(), before);
    EXPECT_EQ(WindowStack::FormAt(front.frameGeometry().center()), &front);
}

TEST_F(BackdropClick, TheGameStaysInFrontInItsOrderAndKeepsTheKeys)
{
    struct Case {
        const char* what;
        bool inGame;
        // The window the player opens before the click, or nothing.
        std::function<bool()> open;
        // The modal window the opener shows, checked while it is open.
        std::function<TForm*()> modal;
        // The window the case is about.
        std::function<TForm*()> window;
    };
    const Case cases[] = {
        {"the start screen", false, nullptr, nullptr, [] { return Form_VX2Starter; }},
        {"the load box over the start screen", false,
         [] {
             Form_VX2Starter->OnLoadGame = LoadGameOnScreens; // as the start-up connects it
             return vxtest::Click(*Form_VX2Starter, "BMPButton2");
         },
         [] { return Form_load_game; }, [] { return Form_load_game; }},
        {"the desktop of a game", true, nullptr, nullptr, [] { return Form_main; }},
        {"the bank beside the desktop", true,
         [] { return vxtest::Click(*Form_main, "URLtransparantLabel11"); }, nullptr,
         [] { return form_bank; }},
    };
    const vxtest::ScopedMainForm desktopIsMain(Form_main);
    Form_back->ShowFullScreen();
    bool gameStarted = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.inGame && !gameStarted) {
            ASSERT_TRUE(StartGameIn(1985));
            gameStarted = true;
        }
        bool checked = false;
        if (c.modal)
            vxtest::WhenModal([&](TForm& form) {
                EXPECT_EQ(&form, c.modal());
                ClickTheBackdropAndExpectTheGameInFront(form);
                checked = true;
                form.Close();
            });
        if (c.open) {
            ASSERT_TRUE(c.open());
        }
        if (!c.modal) {
            ClickTheBackdropAndExpectTheGameInFront(*c.window());
            checked = true;
        }
        EXPECT_TRUE(checked);
        vxtest::ClearModalActions();
    }
}

} // namespace
