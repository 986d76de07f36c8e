#include "app/program_world.h"
#include "app/qt_game_ui.h"

#include <gtest/gtest.h>

#include "app/forms.h"
#include "desktop/form_main.h"
#include "dialogs/timed_notice.h"
#include "screens/initform.h"

#include "model/world.h"
#include "platform/services.h"
#include "platform/timer.h"
#include <QApplication>
#include <QProgressBar>

namespace {

class QtGameUiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateAllForms();
        InstallScreens(&ui);
    }
    void TearDown() override
    {
        InstallScreens(nullptr);
        DestroyAllForms();
        World().Reset();
        SetShellOpenHook(nullptr);
    }
    QtGameUi ui;
};

} // namespace

TEST_F(QtGameUiTest, NoticesDuringFastForwardOnlyMoveTheTurnWindowLines)
{
    World().Run.FastForward = 1;
    for (const char* text : {"one", "two", "three", "four"})
        ShowNotice(World().Run, "Caption", text, 2000);
    EXPECT_EQ(Initform->lbl_news1->Caption(), "four");
    EXPECT_EQ(Initform->lbl_news2->Caption(), "three");
    EXPECT_EQ(Initform->lbl_news3->Caption(), "two");
    EXPECT_FALSE(Message_box->isVisible());
    // A notice of two lines fits the one line high news line.
    ShowNotice(World().Run, "Shares", "Rival just bought 5% of your company\r\nThey now have 5%",
               2000);
    EXPECT_EQ(Initform->lbl_news1->Caption(),
              "Rival just bought 5% of your company They now have 5%");
    EXPECT_EQ(Initform->lbl_news2->Caption(), "four");
    EXPECT_EQ(Message_box->Label1->Caption(), "");

    World().Run.FastForward = 0;
    ShowNotice(World().Run, "Caption", "shown", 2000);
    EXPECT_TRUE(Message_box->isVisible());
    EXPECT_EQ(Message_box->Label1->Caption(), "shown");
    EXPECT_EQ(Initform->lbl_news1->Caption(),
              "Rival just bought 5% of your company They now have 5%");
}

TEST_F(QtGameUiTest, WebLinksGoToTheSystemBrowser)
{
    std::vector<std::string> opened;
    SetShellOpenHook([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    OpenWebPage("http://127.0.0.1/help.html", true);
    OpenWebPage("http://127.0.0.1/never.html", false);
    EXPECT_EQ(opened, std::vector<std::string>{"http://127.0.0.1/help.html"});
}

TEST_F(QtGameUiTest, TurnWindowShowsProgressDateAndStatus)
{
    TTurnObserver& turn = CurrentTurnObserver();
    ASSERT_EQ(&turn, static_cast<TTurnObserver*>(&ui));
    Initform->Show();
    turn.Progress(40);
    turn.Date("Week 12, 1984", "19 March 1984");
    turn.Line(TTurnLine::Status, "Calculating sales");
    turn.Line(TTurnLine::Inbox, "Inbox messages :3");
    EXPECT_EQ(Initform->Bar_Init->position(), 40);
    EXPECT_EQ(Initform->Bar_Init->FillPixels(), 186); // 40 % of 466
    EXPECT_EQ(Initform->Label1->Caption(), "Week 12, 1984");
    EXPECT_EQ(Initform->Label2->Caption(), "19 March 1984");
    EXPECT_EQ(Initform->LBL_status->Caption(), "Calculating sales");
    EXPECT_EQ(Initform->Label4->Caption(), "Inbox messages :3");
    EXPECT_FALSE(turn.WantsLines(TTurnLine::Sales));

    Initform->SetUpProgress(7, 3); // the world set-up's bar, another maximum
    EXPECT_EQ(Initform->Bar_Init->maximum(), 7);
    EXPECT_EQ(Initform->Bar_Init->position(), 3);
    EXPECT_EQ(Initform->Bar_Init->FillPixels(), 200); // 3/7 of 466 = 199.7

    // Each week's calculation runs the timer under the hourglass; every
    // hourglass goes when it is done. The timer stops as a week outside
    // fast forward closes, and runs on through a fast-forward run.
    turn.Calculating();
    turn.Calculating();
    EXPECT_TRUE(Initform->Timer1->Enabled());
    turn.Calculated();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    turn.Closing(true);
    EXPECT_TRUE(Initform->Timer1->Enabled());
    turn.Closing(false);
    EXPECT_FALSE(Initform->Timer1->Enabled());
    turn.WeekClosed();
    EXPECT_FALSE(Initform->isVisible());
}

TEST_F(QtGameUiTest, TheDesktopFollowsTheTurnInItsPhase)
{
    TTurnObserver& turn = CurrentTurnObserver();
    Form_main->Show();
    const QWidget& cover = *Form_main->Con_Between_turns;
    // The first turn after a load runs behind the cover until its week closes.
    turn.WeekStarted(TTurnPhase::FirstAfterLoad);
    turn.WeekShown();
    EXPECT_FALSE(cover.isHidden());
    EXPECT_EQ(Initform->Label_header->Caption(), "Turn...");
    turn.WeekClosed();
    EXPECT_TRUE(cover.isHidden());
    // Later turns and a new game's first week show no cover.
    turn.WeekShown();
    EXPECT_TRUE(cover.isHidden());
    turn.WeekStarted(TTurnPhase::Play);
    turn.WeekShown();
    EXPECT_TRUE(cover.isHidden());

    // The year's picture follows the clock, except while catching up.
    turn.YearStarted(1986);
    const QImage of1986 = Form_main->Image14->Picture();
    turn.WeekStarted(TTurnPhase::CatchUp);
    turn.YearStarted(1987);
    EXPECT_EQ(Form_main->Image14->Picture(), of1986);
    turn.WeekStarted(TTurnPhase::Play);
    turn.YearStarted(1987);
    EXPECT_NE(Form_main->Image14->Picture(), of1986);

    // Fast forward stopping closes the window, its timer stopped, and takes
    // the cover away: the rest of the week shows over the desktop itself.
    Form_main->ShowBetweenTurnsCover();
    Initform->Show();
    turn.Calculating();
    turn.FastForwardStopped();
    EXPECT_FALSE(Initform->Timer1->Enabled());
    EXPECT_FALSE(Initform->isVisible());
    EXPECT_TRUE(cover.isHidden());
    turn.Calculated();
    Form_main->Hide();
}
