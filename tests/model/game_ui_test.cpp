#include "model/game_ui.h"

#include <gtest/gtest.h>

#include "model/game_run.h"
#include "model/scripted_game_ui.h"

namespace {

class GameUiTest : public ::testing::Test {
protected:
    void SetUp() override { InstallGameUi(&ui); }
    void TearDown() override { InstallGameUi(nullptr); }
    ScriptedGameUi ui;
};

} // namespace

TEST_F(GameUiTest, ShowDialogBoxAnswersYesOnlyForAYesButton)
{
    struct Case {
        bool yesNo;
        bool pressedFirst;
        bool expected;
    };
    // Only a "Yes" button answers yes; the lone "Ok" button answers no.
    for (Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        ui.QueueAnswers({c.pressedFirst});
        EXPECT_EQ(ShowDialogBox("Header", "Text", c.yesNo), c.expected) << "yesNo " << c.yesNo;
    }
}

TEST_F(GameUiTest, ShowBoxWithOneButtonIsAlwaysTheFirst)
{
    ui.QueueAnswers({false, false});
    EXPECT_TRUE(ShowBox("H", "B", false, true));
    EXPECT_FALSE(ShowBox("H", "B", true, true));
    EXPECT_EQ(ui.Count("ShowBox"), 2);
}

TEST_F(GameUiTest, NoticeDuringFastForwardGoesToTurnWindow)
{
    TGameRun run;
    ShowNotice(run, "Caption", "first", 2000);
    run.FastForward = 1;
    ShowNotice(run, "Caption", "second", 2000);
    ASSERT_EQ(ui.Events().size(), 2u);
    EXPECT_EQ(ui.Events()[0].kind, "ShowNotice");
    EXPECT_EQ(ui.Events()[1].kind, "TurnNews");
    EXPECT_EQ(ui.Events()[1].text, "second");
}

TEST_F(GameUiTest, OpenWebPageOnlyWhenAsked)
{
    OpenWebPage("http://localhost/a", false);
    OpenWebPage("http://localhost/b", true);
    ASSERT_EQ(ui.Count("OpenWebPage"), 1);
    EXPECT_EQ(ui.Events()[0].text, "http://localhost/b");
}

TEST(GameUiDefault, WithoutInstalledUiQuestionsTakeFirstButton)
{
    InstallGameUi(nullptr);
    EXPECT_TRUE(ShowBox("H", "B", true, true));
}
