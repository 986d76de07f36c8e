// Windows the player opens from the desktop of a game under way, each by its
// real opener: Escape does what the window's cancel or close button does,
// and the windows that stay open beside the desktop stay above it when the
// desktop is clicked.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <string>

#include "desktop/pages/inbox_panel.h"
#include "development/form_calendar.h"
#include "dialogs/question_dialog.h"
#include "imaging/widgets/texture_panel.h"
#include "management/form_bank.h"
#include "management/form_company_overview.h"
#include "management/form_cpu.h"
#include "management/form_platforms.h"
#include "management/form_sales_charts.h"
#include "model/game_ui.h"
#include "platform/window_stack.h"
#include "support/message_loop.h"
#include "support/screens_game.h"

namespace {

class WindowsOverTheDesktop : public ScreensGame {
protected:
    void SetUp() override
    {
        ScreensGame::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(StartGameIn(1985));
    }

    static void PressEscape(TForm& window)
    {
        QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    }
};

struct Opener {
    const char* window;
    const char* desktopControl; // the link on the desktop that opens it
};

// Escape on a modal window answers it as its cancel or close button does:
// the window closes and the desktop's opener returns.
TEST_F(WindowsOverTheDesktop, EscapeClosesAModalWindowAsItsCloseButtonDoes)
{
    const Opener openers[] = {
        {"Form_company_overview", "URLtransparantLabel9"},
        {"form_Calendar", "URLtransparantLabel40"},
    };
    for (const Opener& opener : openers) {
        SCOPED_TRACE(opener.window);
        std::string shown;
        bool openAfterEscape = true;
        vxtest::WhenModal([&](TForm& window) {
            shown = window.Name();
            PressEscape(window);
            openAfterEscape = window.isVisible() && window.Modal();
            if (openAfterEscape)
                window.Close();
        });
        ASSERT_TRUE(vxtest::Click(*Form_main, opener.desktopControl));
        EXPECT_EQ(shown, opener.window);
        EXPECT_FALSE(openAfterEscape);
        EXPECT_EQ(vxtest::PendingModalActions(), 0);
    }
}

// The bank opens beside the desktop; Escape closes it as "Close" does.
TEST_F(WindowsOverTheDesktop, EscapeClosesTheBank)
{
    ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel11"));
    ASSERT_TRUE(form_bank->isVisible());
    PressEscape(*form_bank);
    EXPECT_FALSE(form_bank->isVisible());
}

// The inbox is a panel on the desktop: Escape on the desktop closes it as
// its " X" does, and with the inbox closed Escape changes nothing.
TEST_F(WindowsOverTheDesktop, EscapeClosesTheInboxPanel)
{
    ASSERT_TRUE(vxtest::Click(*Form_main, "InboxLabel"));
    TEZTexturePanel& inbox = *Form_main->InboxPanel->Inbox_panel;
    ASSERT_TRUE(inbox.isVisible());
    PressEscape(*Form_main);
    EXPECT_FALSE(inbox.isVisible());
    PressEscape(*Form_main);
    EXPECT_FALSE(inbox.isVisible());
    EXPECT_TRUE(Form_main->isVisible());
}

// The question before firing someone offers "No", and Escape answers it.
TEST_F(WindowsOverTheDesktop, EscapeAnswersNoToTheFireQuestion)
{
    bool noShown = false;
    bool openAfterEscape = true;
    vxtest::WhenModal([&](TForm& question) {
        noShown = ZEZ2UvurizInstance->BMPButton2->isVisible();
        PressEscape(question);
        openAfterEscape = question.isVisible();
        if (openAfterEscape)
            question.Close();
    });
    EXPECT_FALSE(CurrentGameUi().ShowBox(
        "Are you sure", "Are you sure you want to fire this employee", true, true));
    EXPECT_TRUE(noShown);
    EXPECT_FALSE(openAfterEscape);
}

// A window the desktop opens beside itself belongs to it: the window system
// keeps it above the desktop, so a click on the desktop never buries it.
TEST_F(WindowsOverTheDesktop, WindowsOpenedBesideTheDesktopStayAboveItWhenItIsClicked)
{
    const Opener openers[] = {
        {"form_bank", "URLtransparantLabel11"},
        {"Form_salesCharts", "URLtransparantLabel16"},
        {"Form_platforms", "URLtransparantLabel17"},
        {"form_cpu", "URLtransparantLabel18"},
    };
    // The desktop is the program's main window, as in the game.
    const vxtest::ScopedMainForm desktopIsMain(Form_main);
    for (const Opener& opener : openers) {
        SCOPED_TRACE(opener.window);
        ASSERT_TRUE(vxtest::Click(*Form_main, opener.desktopControl));
        TForm* window = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == opener.window)
                window = qobject_cast<TForm*>(top);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isVisible());
        ASSERT_FALSE(window->Modal());
        // A click on the desktop's corner, clear of the window.
        QTest::mouseClick(Form_main->windowHandle(), Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowType(), Qt::Dialog);
        ASSERT_NE(window->windowHandle(), nullptr);
        EXPECT_EQ(window->windowHandle()->transientParent(), Form_main->windowHandle());
        const QPoint centre = window->frameGeometry().center();
        EXPECT_EQ(WindowStack::FormAt(centre), window);
        window->Close();
    }
}

} // namespace
