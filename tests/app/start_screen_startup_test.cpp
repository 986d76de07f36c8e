// The start screen at start-up: the desktop's one-shot start timer opens it
// over the covered desktop (not with "/EDITOR"), and its Exit leaves the
// program through the desktop.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <optional>
#include <string>
#include <vector>

#include "app/forms.h"
#include "app/program_world.h"
#include "app/start_screen_hooks.h"
#include "desktop/form_main.h"
#include "model/world.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "screens/db_form.h"
#include "screens/form_vx2_starter.h"
#include "support/screen_driver.h"
#include "test_support.h"

namespace {

class StartScreenAtStartup : public ::testing::Test {
protected:
    void SetUp() override
    {
        World().Reset();
        CreateAllForms();
    }
    void TearDown() override
    {
        DestroyAllForms();
        World().Reset();
    }
};

TEST_F(StartScreenAtStartup, DesktopStartTimerOpensTheStartScreenOnce)
{
    ConnectStartScreen("");
    QElapsedTimer clock;
    clock.start();
    Form_main->Show();
    EXPECT_FALSE(Form_VX2Starter->isVisible());
    ASSERT_TRUE(vxtest::ProcessEventsUntil([] { return Form_VX2Starter->isVisible(); }));
    EXPECT_GE(clock.elapsed(), 240);
    EXPECT_FALSE(Form_main->Timer1_old->Enabled());
    // The desktop is covered, and its top bar counts the years left.
    EXPECT_EQ(Form_main->Con_Between_turns->geometry(), QRect(0, 0, 1024, 800));
    EXPECT_EQ(Form_main->Image12->pos(), QPoint(0, -32));
    EXPECT_EQ(
        Form_main->Label300->Caption(),
        "Game ends in : " + std::to_string(World().Program.EndYear - World().Run.CurrentYear) +
            " year(s)     End Year :" + std::to_string(World().Program.EndYear));
    EXPECT_TRUE(Form_VX2Starter->Timer1->Enabled());
}

// The editor switch in any case: the desktop minimised with the database
// screen, and no start screen.
TEST_F(StartScreenAtStartup, EditorSwitchOpensTheDatabaseScreenInstead)
{
    ConnectStartScreen("/editor");
    Form_main->Show();
    EXPECT_FALSE(Form_main->Timer1_old->Enabled());
    EXPECT_TRUE(Form_main->isMinimized());
    EXPECT_TRUE(DBForm->isVisible());
    ProcessMessagesFor(400); // past the start screen's 250 ms
    EXPECT_FALSE(Form_VX2Starter->isVisible());
}

TEST_F(StartScreenAtStartup, ExitClosesTheStartScreenAndTheDesktop)
{
    ConnectStartScreen("");
    Form_main->Show();
    ASSERT_TRUE(vxtest::ProcessEventsUntil([] { return Form_VX2Starter->isVisible(); }));
    ASSERT_TRUE(vxtest::Click(*Form_VX2Starter, "BMPButton1"));
    EXPECT_FALSE(Form_VX2Starter->isVisible());
    EXPECT_FALSE(Form_VX2Starter->Timer1->Enabled());
    EXPECT_FALSE(Form_main->isVisible());
}

TEST_F(StartScreenAtStartup, ClosingTheDesktopClosesTheStartScreen)
{
    ConnectStartScreen("");
    Form_main->Show();
    ASSERT_TRUE(vxtest::ProcessEventsUntil([] { return Form_VX2Starter->isVisible(); }));
    Form_main->Close();
    EXPECT_FALSE(Form_VX2Starter->isVisible());
}

// The logo is the way into the database screen: a click asks for the code,
// and only the right one shows the screen, without holding the start screen.
TEST_F(StartScreenAtStartup, ClickingTheLogoAsksForTheDatabaseCode)
{
    ConnectStartScreen("");
    Form_main->Show();
    ASSERT_TRUE(vxtest::ProcessEventsUntil([] { return Form_VX2Starter->isVisible(); }));
    for (const char* answer : {"Password", "qm#tRv8Lw", "Qm#tRv8Lw"}) {
        std::vector<std::string> asked;
        SetInputBoxHook([&](const std::string& caption, const std::string& prompt,
                            const std::string& value) -> std::optional<std::string> {
            asked.push_back(caption + "|" + prompt + "|" + value);
            return answer;
        });
        ASSERT_TRUE(vxtest::Click(*Form_VX2Starter, "DIBImage2"));
        EXPECT_EQ(asked, (std::vector<std::string>{"DB Password|Password|Password"})) << answer;
        EXPECT_EQ(DBForm->isVisible(), std::string(answer) == "Qm#tRv8Lw") << answer;
        EXPECT_TRUE(Form_VX2Starter->isVisible());
        DBForm->Hide();
    }
    SetInputBoxHook(nullptr);
}

} // namespace
