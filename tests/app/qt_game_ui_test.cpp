#include "app/qt_game_ui.h"

#include <gtest/gtest.h>

#include "app/forms.h"
#include "dialogs/timed_notice.h"
#include "screens/initform.h"

#include "model/world.h"
#include "platform/services.h"
#include <QApplication>
#include <QProgressBar>

namespace {

class QtGameUiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateAllForms();
        InstallGameUi(&ui);
    }
    void TearDown() override
    {
        InstallGameUi(nullptr);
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
    GameUi& turnUi = CurrentGameUi();
    turnUi.TurnWindow(GameUi::TurnWindowAction::Show);
    EXPECT_TRUE(Initform->isVisible());
    turnUi.SetTurnProgress(40);
    turnUi.SetTurnDate("Week 12, 1984", "19 March 1984");
    turnUi.SetTurnStatus("Calculating sales");
    EXPECT_EQ(Initform->Bar_Init->position(), 40);
    EXPECT_EQ(Initform->Bar_Init->FillPixels(), 186); // 40 % of 466
    EXPECT_EQ(Initform->Label1->Caption(), "Week 12, 1984");
    EXPECT_EQ(Initform->Label2->Caption(), "19 March 1984");
    EXPECT_EQ(Initform->LBL_status->Caption(), "Calculating sales");

    Initform->SetUpProgress(7, 3); // the world set-up's bar, another maximum
    EXPECT_EQ(Initform->Bar_Init->maximum(), 7);
    EXPECT_EQ(Initform->Bar_Init->position(), 3);
    EXPECT_EQ(Initform->Bar_Init->FillPixels(), 200); // 3/7 of 466 = 199.7

    turnUi.TurnWindow(GameUi::TurnWindowAction::BusyCursor);
    turnUi.TurnWindow(GameUi::TurnWindowAction::BusyCursor);
    turnUi.TurnWindow(GameUi::TurnWindowAction::IdleCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    turnUi.TurnWindow(GameUi::TurnWindowAction::Close);
    EXPECT_FALSE(Initform->isVisible());
}
