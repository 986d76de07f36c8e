// Escape on the start screen does what the "Cancel" or "Close" in front
// does: it closes the load box opened by "Load", the new game panel opened by
// "New game" and the update panel of "Check for updates", and leaves the
// start screen itself where it is.

#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>

#include "app/game_sequence.h"
#include "desktop/form_back.h"
#include "screens/form_load_game.h"
#include "support/screens_game.h"

namespace {

class StartScreenKeys : public ScreensGame {
protected:
    static void PressEscape(TForm& window)
    {
        QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    }
};

TEST_F(StartScreenKeys, EscapeClosesTheLoadBox)
{
    Form_back->ShowFullScreen();
    Form_VX2Starter->OnLoadGame = LoadGameOnScreens; // as the start-up connects it
    bool shown = false;
    bool openAfterEscape = true;
    vxtest::WhenModal([&](TForm& form) {
        ASSERT_EQ(&form, Form_load_game);
        shown = true;
        PressEscape(form);
        openAfterEscape = form.isVisible();
        if (openAfterEscape)
            vxtest::Click(form, "BMPButton1"); // Cancel, so the test goes on
    });
    ASSERT_TRUE(vxtest::Click(*Form_VX2Starter, "BMPButton2")); // "Load"
    vxtest::ClearModalActions();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(openAfterEscape);
    EXPECT_TRUE(Form_VX2Starter->isVisible());
}

// Each panel the start screen opens over itself closes with Escape as with
// its "Cancel" or "Close"; with the panel closed, Escape leaves the start
// screen where it is.
TEST_F(StartScreenKeys, EscapeClosesTheScreensPanelsAndThenNothing)
{
    const struct {
        const char* panel;
        const char* opener;
    } panels[] = {
        {"EZTexturePanel1", "BMPButton3"}, // "New game"
        // "Check for updates": with no update server set, the check fails
        // at once and its "Close" is offered.
        {"dxContainer1", "BMPButtonbig1"},
    };
    for (const auto& c : panels) {
        SCOPED_TRACE(c.panel);
        QWidget* panel = vxtest::FindControlOf(*Form_VX2Starter, c.panel);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(vxtest::Click(*Form_VX2Starter, c.opener));
        ASSERT_TRUE(panel->isVisible());
        PressEscape(*Form_VX2Starter);
        EXPECT_FALSE(panel->isVisible());
        PressEscape(*Form_VX2Starter);
        EXPECT_TRUE(Form_VX2Starter->isVisible());
    }
}

} // namespace
