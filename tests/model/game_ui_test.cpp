/*
 * Checks the calls through which the game's rules reach the player: boxes, notices and web pages.
 * A scripted player takes the place of the real interface, gives the queued answers and records
 * what it was asked to show. The last two tests use no fixture and cover the defaults that apply
 * when nothing is installed.
 */
#include "model/game_ui.h"

#include <gtest/gtest.h>

#include "engine/active_player/scripted_player.h"
#include "model/game_run.h"
#include "model/turn_observer.h"

namespace {

class GameUiTest : public ::testing::Test {
protected:
    // The installed pointer refers to a member of this fixture, so TearDown has to take it out
    // before the player is destroyed.
    void SetUp() override { InstallScriptedPlayer(&player); }
    void TearDown() override { InstallScriptedPlayer(nullptr); }
    TScriptedPlayer player;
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
        player.QueueAnswers({c.pressedFirst});
        EXPECT_EQ(ShowDialogBox("Header", "Text", c.yesNo), c.expected) << "yesNo " << c.yesNo;
    }
}

TEST_F(GameUiTest, ShowBoxWithOneButtonIsAlwaysTheFirst)
{
    // Both queued answers are no, so the first call's true can only come from the one-button rule.
    player.QueueAnswers({false, false});
    EXPECT_TRUE(ShowBox("H", "B", false, true));
    EXPECT_FALSE(ShowBox("H", "B", true, true));
    EXPECT_EQ(player.Count("ShowBox"), 2);
}

TEST_F(GameUiTest, NoticeDuringFastForwardGoesToTheTurnsNewsLines)
{
    TGameRun run;
    ShowNotice(run, "Caption", "first", 2000);
    // From here on the notice's text goes to the News lines without its caption, and no second
    // event is recorded.
    run.FastForward = 1;
    ShowNotice(run, "Caption", "second", 2000);
    ASSERT_EQ(player.Events().size(), 1u);
    EXPECT_EQ(player.Events()[0].kind, "ShowNotice");
    EXPECT_EQ(player.Events()[0].text, "first");
    EXPECT_EQ(player.lines[TTurnLine::News], std::vector<std::string>{"second"});
}

TEST_F(GameUiTest, OpenWebPageOnlyWhenAsked)
{
    OpenWebPage("http://localhost/a", false);
    OpenWebPage("http://localhost/b", true);
    ASSERT_EQ(player.Count("OpenWebPage"), 1);
    EXPECT_EQ(player.Events()[0].text, "http://localhost/b");
}

TEST(GameUiDefault, WithoutInstalledUiQuestionsTakeFirstButton)
{
    // The box has two buttons, so the true is the default answer and not the one-button rule.
    InstallGameUi(nullptr);
    EXPECT_TRUE(ShowBox("H", "B", true, true));
}

TEST(GameUiDefault, WithoutInstalledObserverTheTurnsReportsGoNowhere)
{
    InstallTurnObserver(nullptr);
    // The default observer is one lasting object: the reference taken here must still match after
    // another observer was installed and removed.
    TTurnObserver& quiet = CurrentTurnObserver();
    EXPECT_FALSE(quiet.WantsLines(TTurnLine::Sales));
    TGameRun run;
    run.FastForward = 1;
    ShowNotice(run, "Caption", "news", 2000); // nothing to record it, nothing breaks
    TScriptedPlayer player;
    InstallTurnObserver(&player);
    EXPECT_EQ(&CurrentTurnObserver(), &player);
    // Also keeps the local player from staying installed after the test ends.
    InstallTurnObserver(nullptr);
    EXPECT_EQ(&CurrentTurnObserver(), &quiet);
}
