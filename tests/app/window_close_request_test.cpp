// A close the window system asks for while the load box is open over the
// start screen: a window the box blocks has the box closed as its own close
// box would (the game goes on, back on the start screen); the box itself,
// or a window with no box open, is left to the window's own close.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <functional>

#include "app/game_sequence.h"
#include "desktop/form_back.h"
#include "platform/window_close_requests.h"
#include "screens/form_load_game.h"
#include "support/screens_game.h"

namespace {

class WindowCloseRequest : public ScreensGame {};

TEST_F(WindowCloseRequest, ABlockedWindowClosesTheBoxInFrontAndTheBoxItselfIsLeftToQt)
{
    struct Case {
        const char* what;
        bool loadBoxOpen;
        // The window the request is for.
        std::function<QWidget*()> window;
        bool answered;
    };
    const Case cases[] = {
        {"the start screen under the load box", true, [] { return Form_VX2Starter; }, true},
        {"the backdrop under the load box", true, [] { return Form_back; }, true},
        {"the load box itself", true, [] { return Form_load_game; }, false},
        {"the start screen with no box open", false, [] { return Form_VX2Starter; }, false},
    };
    Form_back->ShowFullScreen();
    Form_VX2Starter->OnLoadGame = LoadGameOnScreens; // as the start-up connects it
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool asked = false;
        bool answered = false;
        bool boxOpenAfter = false;
        const auto request = [&] {
            answered = AnswerCloseRequestOfBlockedWindow(*c.window());
            // The answer closes from the message loop.
            QCoreApplication::processEvents();
            asked = true;
        };
        if (c.loadBoxOpen) {
            vxtest::WhenModal([&](TForm& form) {
                ASSERT_EQ(&form, Form_load_game);
                request();
                boxOpenAfter = form.isVisible();
                if (boxOpenAfter)
                    vxtest::Click(form, "BMPButton1"); // Cancel
            });
            ASSERT_TRUE(vxtest::Click(*Form_VX2Starter, "BMPButton2"));
        } else {
            request();
        }
        EXPECT_TRUE(asked);
        EXPECT_EQ(answered, c.answered);
        EXPECT_EQ(boxOpenAfter, c.loadBoxOpen && !c.answered);
        EXPECT_FALSE(Form_load_game->isVisible());
        EXPECT_TRUE(Form_VX2Starter->isVisible()) << "the start screen ignores the close command";
        vxtest::ClearModalActions();
    }
}

} // namespace
