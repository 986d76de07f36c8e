// The console on the desktop: Tab toggles it on a press only; while a turn
// runs no key opens it, but Tab closes an open one; Enter answers the
// caret's line and refreshes the company.

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "desktop/pages/console_panel.h"
#include "desktop_panels_fixture.h"
#include "model/world.h"
#include "platform/controls/memo.h"

namespace {

class ConsolePanel : public DesktopPanels {
protected:
    TMemo& Memo() { return *desktop->ConsolePanel->Memo1; }

    void SendTab(QEvent::Type type, bool autoRepeat = false)
    {
        QKeyEvent key(type, Qt::Key_Tab, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(desktop.get(), &key);
    }

    // The key goes where the player's focus is, as the window delivers it.
    void PressOnDesktop(Qt::Key key)
    {
        QWidget* focused = desktop->focusWidget();
        QTest::keyClick(focused != nullptr ? focused : desktop.get(), key);
    }

    void TypeLine(const QString& text)
    {
        Memo().moveCursor(QTextCursor::End);
        Memo().insertPlainText(text);
        QTest::keyClick(&Memo(), Qt::Key_Return);
    }
};

TEST_F(ConsolePanel, TabPressTogglesButRepeatsReleasesAndTurnsDoNot)
{
    ASSERT_FALSE(Memo().isVisible());
    SendTab(QEvent::KeyPress);
    ASSERT_TRUE(Memo().isVisible());
    EXPECT_FALSE(Memo().Lines().Strings(0).empty()) << "the banner's title";
    EXPECT_NE(Memo().Text().find("28K Ram System "), std::string::npos);
    EXPECT_NE(Memo().Text().find("READY."), std::string::npos);
    SendTab(QEvent::KeyPress, true);
    SendTab(QEvent::KeyRelease);
    EXPECT_TRUE(Memo().isVisible()) << "a held key and its release change nothing";
    SendTab(QEvent::KeyPress);
    EXPECT_FALSE(Memo().isVisible());

    world.Program.TurnInProgress = 1;
    SendTab(QEvent::KeyPress);
    world.Program.TurnInProgress = 0;
    EXPECT_FALSE(Memo().isVisible()) << "no console while a turn runs";
}

TEST_F(ConsolePanel, EnterAnswersTheTypedLine)
{
    world.GameState.Cash = 99999;
    ASSERT_TRUE(vxtest::Click(*desktop, "Image71"));
    ASSERT_TRUE(Memo().isVisible());
    TypeLine("twirk");
    EXPECT_EQ(world.GameState.Cash, 199999);
    EXPECT_TRUE(Memo().Text().find("Here you go...100.000") != std::string::npos);
    vxtest::RenderToPng(*desktop, "desktop_console");

    TypeLine("quit");
    EXPECT_FALSE(Memo().isVisible());
}

// A player's keys while a turn runs go to the desktop's focused control:
// with the console closed none of them opens it or types into it; with the
// console open Tab closes it.
TEST_F(ConsolePanel, KeysWhileATurnRunsOpenNothingButTabClosesAnOpenConsole)
{
    struct Case {
        Qt::Key key;
        bool openBefore;
        bool openAfter;
    };
    const Case cases[] = {
        {Qt::Key_Tab, false, false}, {Qt::Key_Space, false, false}, {Qt::Key_Return, false, false},
        {Qt::Key_A, false, false},   {Qt::Key_Tab, true, false},
    };
    desktop->activateWindow();
    for (const Case& c : cases) {
        if (c.openBefore) {
            ASSERT_TRUE(vxtest::Click(*desktop, "Image71"));
        }
        const std::string before = Memo().Text();
        world.Program.TurnInProgress = 1;
        PressOnDesktop(c.key);
        world.Program.TurnInProgress = 0;
        EXPECT_EQ(Memo().isVisible(), c.openAfter) << "key " << c.key << " open " << c.openBefore;
        EXPECT_EQ(Memo().Text(), before) << "key " << c.key << " open " << c.openBefore;
        if (Memo().isVisible())
            desktop->ConsolePanel->ToggleConsole();
    }
}

} // namespace
