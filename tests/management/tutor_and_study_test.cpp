// The tutor window driven on its timer with the other screens stubbed, the
// study form's start and refusals, and the staff view's close.

#include <gtest/gtest.h>

#include <QRect>
#include <memory>
#include <string>

#include "controls/widgets/dx_button.h"
#include "controls/widgets/dx_check_box.h"
#include "engine/active_player/scripted_player.h"
#include "engine/rules/tutorial_script.h"
#include "management/form_secatary.h"
#include "management/form_study.h"
#include "management/form_view_employees.h"
#include "model/code_sets.h"
#include "model/world.h"
#include "platform/controls/label.h"
#include "platform/controls/memo.h"
#include "platform/timer.h"
#include "support/counting_screen_host.h"
#include "support/screen_driver.h"
#include "test_support.h"

namespace {

// The memo keeps line ends as single line breaks.
std::string Lines(int32_t step)
{
    std::string text = TutorialText(step);
    // Erasing one character at the match removes the carriage return and leaves the line feed. The
    // search goes on from there, so "a\r\nb" becomes "a\nb" in one pass.
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
    return text;
}

// Reads through the global form, so it can be used between SetUp and TearDown.
std::string MemoText()
{
    return form_Secatary->Memo1->Text();
}

class TutorTest : public ::testing::Test {
protected:
    std::unique_ptr<TWorld> ownedWorld_ = TWorld::Create();
    TWorld& world = *ownedWorld_;

    void SetUp() override
    {
        InstallGameUi(&ui);
        InstallScreenHost(&host);
        form_Secatary = new Tform_Secatary;
        // These hooks stand in for the other windows. The state is read at each call, so a test
        // changes `screens` and the next tick sees it.
        form_Secatary->ReadScreens = [this] { return screens; };
        form_Secatary->MainBounds = [] { return QRect(100, 50, 1000, 700); };
        form_Secatary->MoveTools = [this] { ++toolsMoves; };
    }
    void TearDown() override
    {
        vxtest::ClearModalActions();
        // The form goes first, while the interface and the screen host it was made with are still
        // installed.
        delete form_Secatary;
        form_Secatary = nullptr;
        InstallGameUi(nullptr);
        InstallScreenHost(nullptr);
    }

    TTutorialScreens screens;
    int toolsMoves = 0;
    TScriptedPlayer ui;
    CountingScreenHost host;
};

TEST_F(TutorTest, TickedTurnOffKeepsTheTimerStopped)
{
    // Ticked before the window shows.
    form_Secatary->dxCheckbox1->SetChecked(true);
    form_Secatary->Show();
    EXPECT_FALSE(form_Secatary->Timer1->Enabled());
    // Unticked by a click: the timer starts; ticked again: it stops and the
    // window hides.
    ASSERT_TRUE(vxtest::Click(*form_Secatary, "dxCheckbox1"));
    EXPECT_FALSE(form_Secatary->dxCheckbox1->Checked());
    EXPECT_TRUE(form_Secatary->Timer1->Enabled());
    ASSERT_TRUE(vxtest::Click(*form_Secatary, "dxCheckbox1"));
    EXPECT_FALSE(form_Secatary->Timer1->Enabled());
    EXPECT_FALSE(form_Secatary->isVisible());
}

TEST_F(TutorTest, TheScriptRunsToItsEndAndTheCloseBoxDoesNotStopIt)
{
    form_Secatary->Show();
    EXPECT_TRUE(form_Secatary->Timer1->Enabled());
    // The tick is called directly, so the test does not wait for the timer's interval to pass.
    form_Secatary->Timer1Timer();
    EXPECT_EQ(MemoText(), Lines(0));
    vxtest::RenderToPng(*form_Secatary, "form_Secatary");
    ASSERT_TRUE(vxtest::Click(*form_Secatary, "dxToolButton1"));
    EXPECT_FALSE(form_Secatary->isVisible());
    // The close box hides the window and nothing more. The timer has to keep running, or the later
    // steps would not bring the tutor back.
    EXPECT_TRUE(form_Secatary->Timer1->Enabled());

    // The Tools window opens: it is moved and the tutor stays out of its
    // way; once it closes, the last instruction shows the tutor again at the
    // main window's top right (left 100 + 1000 - 330 - 10), with "Close".
    screens.ToolsShowing = true;
    form_Secatary->Timer1Timer();
    // One tick with the Tools window open moves it once; the final check of this test shows it was
    // not moved again.
    EXPECT_EQ(toolsMoves, 1);
    EXPECT_FALSE(form_Secatary->isVisible());
    screens.ToolsShowing = false;
    form_Secatary->Timer1Timer();
    EXPECT_TRUE(form_Secatary->isVisible());
    EXPECT_EQ(form_Secatary->pos(), QPoint(760, 50));
    EXPECT_EQ(form_Secatary->TutorialStep, TutorialDone);
    EXPECT_EQ(MemoText(), Lines(3));
    EXPECT_TRUE(form_Secatary->dxButton1->isVisible());
    vxtest::RenderToPng(*form_Secatary, "form_Secatary_done");
    // Unlike the close box, this button ends the tutor: the window hides and the timer stops.
    ASSERT_TRUE(vxtest::Click(*form_Secatary, "dxButton1"));
    EXPECT_FALSE(form_Secatary->isVisible());
    EXPECT_FALSE(form_Secatary->Timer1->Enabled());

    // A second game in the same run does not start the script again, and
    // the ended guide stays away.
    world.Reset();
    // The step belongs to the form and not to the world, so resetting the world leaves the tutor
    // at its end.
    form_Secatary->ShowUnlessTurnedOff();
    EXPECT_FALSE(form_Secatary->isVisible());
    EXPECT_EQ(form_Secatary->TutorialStep, TutorialDone);
    EXPECT_EQ(toolsMoves, 1);
}

TEST_F(TutorTest, StudyFormStartsATaskOrRefuses)
{
    // Graphics at 10 is at the maximum level and Programming at 4 is below it, which gives one
    // refusal and one start.
    TEmployee& e = world.Employees[12];
    e.Name.Assign("Ada Byte");
    e.WorksForPlayer = 1;
    e.Programming = 4;
    e.Graphics = 10;
    Form_study = new TForm_study(world);
    struct Case {
        const char* subject; // nullptr: none chosen
        const char* notice;
        bool stillOpen;
    };
    // The two refusals come before the start. If either had made a project, it would hold row 1
    // and the checks on rows 1 and 2 below would fail.
    const Case cases[] = {
        {nullptr, "No subject", true},
        {"Graphics", "Maximum level reached", false},
        {"Programming", "Study Project started", false},
    };
    for (const Case& c : cases) {
        vxtest::WhenModal([&](TForm& form) {
            EXPECT_EQ(Form_study->Label3->Caption(), "Ada Byte");
            EXPECT_EQ(&form, Form_study);
            if (c.subject)
                EXPECT_TRUE(vxtest::Choose(form, "ComboBox1", c.subject));
            else
                vxtest::RenderToPng(form, "Form_study");
            EXPECT_TRUE(vxtest::Click(form, "dxButton2"));
            // Having chosen no subject leaves the window open for another try; the other two
            // answers close it.
            EXPECT_EQ(form.isVisible(), c.stillOpen) << (c.subject ? c.subject : "none");
            // The window is still modal here, and without this click the call that shows it would
            // not return.
            if (c.stillOpen)
                vxtest::Click(form, "dxButton1");
        });
        Form_study->Show_form(12);
        // Guards the reads of the last event below, which need at least one entry.
        ASSERT_FALSE(ui.Events().empty());
        EXPECT_EQ(ui.Events().back().kind, "ShowNotice");
        EXPECT_EQ(ui.Events().back().caption, c.notice);
    }
    EXPECT_EQ(world.Projects[1].Name.Str(), "Study : Programming");
    EXPECT_EQ(world.Projects[1].WorkNeeded, 5000);
    // The team is the employee's own row, the 12 passed to the form.
    EXPECT_EQ(world.Projects[1].Team, 12);
    EXPECT_TRUE(world.Projects[2].Name.Str().empty());
    // This form is made by the test and not by SetUp, so TearDown does not delete it.
    delete Form_study;
    Form_study = nullptr;
}

TEST_F(TutorTest, StaffViewCloseRefreshesTheDesktop)
{
    Form_view_employees = new TForm_view_employees;
    vxtest::WhenModal([](TForm& form) {
        vxtest::RenderToPng(form, "Form_view_employees");
        EXPECT_TRUE(vxtest::Click(form, "dxButton2"));
    });
    // The count is compared with its value just before the window opens, so earlier refreshes do
    // not matter.
    const int before = host.refreshes;
    Form_view_employees->ShowModal();
    EXPECT_FALSE(Form_view_employees->isVisible());
    EXPECT_EQ(host.refreshes, before + 1);
    delete Form_view_employees;
    Form_view_employees = nullptr;
}

} // namespace
