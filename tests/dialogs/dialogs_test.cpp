/*
 * Drives the modal question and dialog boxes and the fading notice as a player would, then checks
 * answers, captions, visibility and opacity. A modal show call blocks until its box closes, so
 * these tests first queue an action, then make the call; the action runs inside the box's loop,
 * notes what is on screen and presses a button or closes the window. The notice does not block:
 * two tests call its timer handler by hand, and one lets the real timer run. The last test draws
 * all three boxes to pictures.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "dialogs/dialog_box.h"
#include "dialogs/question_dialog.h"
#include "dialogs/timed_notice.h"
#include "support/screen_driver.h"
#include "test_support.h"

namespace {

// Runs the action once the next modal form's loop is running.
void WhenModal(std::function<void()> action)
{
    // The action is moved into the lambda because it runs after this function has returned. The
    // form argument is dropped, as each test already holds its dialog.
    vxtest::WhenModal([action = std::move(action)](TForm&) { action(); });
}

} // namespace

TEST(QuestionDialog, AnswersWithTheButtonPressed)
{
    struct Case {
        bool showSecond;
        bool yesNo;
        bool pressFirst;
        const char* first;
        const char* second;
        bool expected;
    };
    // The last two rows hide the second button, yet its caption must still be set.
    const Case cases[] = {
        {true, true, true, "Yes", "No", true},       {true, true, false, "Yes", "No", false},
        {true, false, false, "Ok", "Cancel", false}, {false, true, true, "Yes", "No", true},
        {false, false, true, "Ok", "Cancel", true},
    };
    // One dialog serves all rows, so each ShowBox call must undo what the row before left, such as
    // a hidden second button.
    ZEZ2Uvuriz dialog;
    for (const Case& c : cases) {
        bool secondVisible = false;
        std::string first, second;
        WhenModal([&] {
            // Read while the box is open: once it closes, its buttons no longer count as visible.
            secondVisible = dialog.BMPButton2->isVisible();
            first = dialog.BMPButton1->Caption();
            second = dialog.BMPButton2->Caption();
            (c.pressFirst ? dialog.BMPButton1 : dialog.BMPButton2)->click();
        });
        EXPECT_EQ(dialog.ShowBox("Header", "Body", c.showSecond, c.yesNo), c.expected);
        EXPECT_EQ(secondVisible, c.showSecond);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(QuestionDialog, ClosedOtherwiseAnswersSecondButtonNotThePreviousAnswer)
{
    ZEZ2Uvuriz dialog;
    // The first round answers true, so an answer kept from it would show up in the second.
    WhenModal([&] { dialog.BMPButton1->click(); });
    ASSERT_TRUE(dialog.ShowBox("H", "B", true, true));
    WhenModal([&] { dialog.close(); });
    EXPECT_FALSE(dialog.ShowBox("H", "B", true, true));
}

TEST(DialogBox, OnlyYesAnswersYes)
{
    struct Case {
        bool yesNo;
        int button; // 1 Yes, 2 No, 3 Ok, 0 closed by the window
        bool expected;
    };
    // Ok answers false just as closing does; a true result needs Yes.
    const Case cases[] = {{true, 1, true}, {true, 2, false}, {false, 3, false}, {true, 0, false}};
    ZEZ2UvurizBox dialog;
    for (const Case& c : cases) {
        bool yesVisible = false, okVisible = false;
        WhenModal([&] {
            yesVisible = dialog.BMPButton1->isVisible();
            okVisible = dialog.BMPButton3->isVisible();
            if (c.button == 1)
                dialog.BMPButton1->click();
            else if (c.button == 2)
                dialog.BMPButton2->click();
            else if (c.button == 3)
                dialog.BMPButton3->click();
            else
                dialog.close();
        });
        EXPECT_EQ(dialog.ShowDialogBox("Header", "Text", c.yesNo), c.expected);
        EXPECT_EQ(yesVisible, c.yesNo);
        EXPECT_EQ(okVisible, !c.yesNo);
    }
}

TEST(TimedNotice, StaysOpaqueThenFadesInElevenSteps)
{
    TMessage_box notice;
    notice.ShowNotice("Caption", "Text", 4000);
    ASSERT_TRUE(notice.isVisible());
    EXPECT_EQ(notice.AlphaBlendValue(), 255);
    EXPECT_EQ(notice.Timer1->Interval(), 4000);
    EXPECT_TRUE(notice.Timer1->Enabled());

    std::vector<int> opacities;
    int ticks = 0;
    // The limit of 50 ends the loop if the notice never hides.
    while (notice.isVisible() && ticks < 50) {
        notice.Timer1Timer();
        ++ticks;
        opacities.push_back(notice.AlphaBlendValue());
        // The first tick swaps the 4000 ms wait for 50 ms fade ticks, so the notice lasts about
        // 4000 + 10 * 50 = 4500 ms.
        EXPECT_EQ(notice.Timer1->Interval(), 50);
    }
    EXPECT_EQ(ticks, 11);
    // From 255 the first tick gives 235; ten more bring it to 35, an average of 20 a tick, and the
    // notice hides there without reaching 0.
    EXPECT_EQ(opacities.front(), 235);
    EXPECT_EQ(opacities.back(), 35);
    EXPECT_FALSE(notice.Timer1->Enabled());
}

TEST(TimedNotice, ANewNoticeRestartsTheTimeAndAClickHidesIt)
{
    TMessage_box notice;
    notice.ShowNotice("One", "first", 2000);
    // One tick starts the fade, so the second notice has both a lowered opacity and a 50 ms
    // interval to reset.
    notice.Timer1Timer();
    ASSERT_EQ(notice.AlphaBlendValue(), 235);
    notice.ShowNotice("Two", "second", 3000);
    EXPECT_EQ(notice.AlphaBlendValue(), 255);
    EXPECT_EQ(notice.Timer1->Interval(), 3000);
    EXPECT_EQ(notice.Label2->Caption(), "Two");
    EXPECT_EQ(notice.Label1->Caption(), "second");
    ASSERT_TRUE(vxtest::Click(notice, "Label1"));
    EXPECT_FALSE(notice.isVisible());
    EXPECT_FALSE(notice.Timer1->Enabled());
}

TEST(TimedNotice, FadesOutByItselfInRealTime)
{
    TMessage_box notice;
    notice.ShowNotice("Caption", "Text", 100);
    EXPECT_TRUE(vxtest::ProcessEventsUntil([&] { return !notice.isVisible(); }));
}

TEST(DialogScreens, RenderToPng)
{
    ZEZ2Uvuriz question;
    // The controls are filled directly, since ShowBox would block waiting for an answer.
    question.Header->SetCaption("Start a new game ?");
    question.Body->SetText("Your company will be founded in 1980.\nAre you sure ?");
    question.BMPButton1->SetCaption("Yes");
    question.BMPButton2->SetCaption("No");
    EXPECT_FALSE(vxtest::RenderToPng(question, "question_dialog").empty());

    ZEZ2UvurizBox box;
    box.LBL_Header->SetCaption("Bank");
    box.LBL_text->SetCaption("The bank refuses a further loan this week.");
    // Hiding Yes and No leaves the layout with Ok alone.
    box.BMPButton1->hide();
    box.BMPButton2->hide();
    EXPECT_FALSE(vxtest::RenderToPng(box, "dialog_box").empty());

    TMessage_box notice;
    notice.Label2->SetCaption("Not enough money");
    notice.Label1->SetCaption("You need $25,000 more to start this project.");
    std::string path = vxtest::RenderToPng(notice, "timed_notice");
    QImage picture(QString::fromStdString(path));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), 292);
    EXPECT_EQ(picture.height(), 266);
}
