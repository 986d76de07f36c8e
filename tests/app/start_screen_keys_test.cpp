// Escape on the start screen does what the "Cancel" or "Close" in front
// does: it closes the load box opened by "Load", the new game panel opened by
// "New game" and the update panel of "Check for updates", and leaves the
// start screen itself where it is. While the update panel's "Close" is
// disabled, Escape closes nothing.

#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>

#include "app/game_sequence.h"
#include "desktop/form_back.h"
#include "model/file_helpers.h"
#include "screens/form_load_game.h"
#include "screens/form_vx2_starter.h"
#include "screens/update_check_panel.h"
#include "support/canned_http_server.h"
#include "support/screens_game.h"
#include "test_support.h"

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

// The update check runs with its "Close" disabled over the new game panel:
// Escape then closes neither the update panel nor the panel behind it. Once
// the check has ended, Escape closes the update panel, then the new game
// panel.
TEST_F(StartScreenKeys, EscapeWhileTheUpdateCheckRunsClosesNothingBehindIt)
{
    // The server never answers, so the check waits in its request.
    vxtest::TCannedServer server;
    vxtest::TempDir folder;
    vxtest::WriteTextFile(folder.file("ver.txt"), "3.1.0\r\n");
    vxtest::WriteTextFile(folder.file("update.cfg"), server.Address("") + "\r\n");
    TForm& screen = *Form_VX2Starter;
    TUpdateCheckPanel& update = *Form_VX2Starter->dxContainer1;
    QWidget& newGame = *Form_VX2Starter->EZTexturePanel1;
    ASSERT_TRUE(vxtest::Click(screen, "BMPButton3")); // "New game"
    ASSERT_TRUE(newGame.isVisible());
    bool looked = false;
    bool closeEnabled = true;
    bool updateOpen = false;
    bool newGameOpen = false;
    server.WhenRequested([&](const std::string&) {
        looked = true;
        closeEnabled = update.BMPButton9->isEnabled();
        PressEscape(screen);
        updateOpen = update.isVisible();
        newGameOpen = newGame.isVisible();
        update.NMHTTP1->Abort();
    });
    OverrideAppDir(folder.path());
    const bool checked = vxtest::Click(screen, "BMPButtonbig1"); // "Check for updates"
    OverrideAppDir("");
    ASSERT_TRUE(checked);
    ASSERT_TRUE(looked);
    EXPECT_FALSE(closeEnabled);
    EXPECT_TRUE(updateOpen);
    EXPECT_TRUE(newGameOpen);

    ASSERT_TRUE(update.BMPButton9->isEnabled());
    PressEscape(screen);
    EXPECT_FALSE(update.isVisible());
    EXPECT_TRUE(newGame.isVisible());
    PressEscape(screen);
    EXPECT_FALSE(newGame.isVisible());
}

} // namespace
