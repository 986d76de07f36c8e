// The task duration dialog and the project view on the real forms, offscreen,
// driven as a player clicks them, on a world with a running game task.

#include <gtest/gtest.h>

#include <QTest>
#include <cstring>
#include <vector>

#include "app/program_world.h"
#include "controls/widgets/dx_button.h"
#include "controls/widgets/dx_container.h"
#include "development/form_newtask_dialog.h"
#include "development/form_project_progress.h"
#include "engine/active_player/scripted_player.h"
#include "engine/game_task_world.h"
#include "management/form_advertising.h"
#include "management/form_preview.h"
#include "model/game_ui.h"
#include "model/project_screens_state.h"
#include "model/world.h"
#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/controls/rich_edit.h"
#include "platform/controls/track_bar.h"
#include "platform/controls/up_down.h"
#include "support/screen_driver.h"
#include "test_support.h"

namespace {

// Copies a record's raw bytes so that a test can compare the whole of it before and after an
// action, catching a change in a field it does not name. T must be trivially copyable for memcpy
// to be valid.
template <typename T> std::vector<unsigned char> BytesOf(const T& record)
{
    std::vector<unsigned char> bytes(sizeof(T));
    std::memcpy(bytes.data(), &record, sizeof(T));
    return bytes;
}

// Packs the label's text colour with red in the lowest byte, then green, then blue. Pure green
// gives 0x00FF00, and pure red gives 0x0000FF, which would read as blue in the usual web order.
TColor FontColour(const QLabel& label)
{
    const QColor colour = label.palette().color(QPalette::WindowText);
    return static_cast<TColor>(colour.red() | colour.green() << 8 | colour.blue() << 16);
}

// Unlike a test with a world of its own, these run on the program's shared World(), so it is reset
// on both sides of each test. The forms are built after the running game task has been set up and
// deleted before the world is reset. Game questions and notices go to the scripted player, while
// modal forms are answered by queued actions.
class ProjectScreensTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        World().Reset();
        InstallGameUi(&ui);
        gametask::MakeGameTask(World());
        Form_newtask_dialog = new TForm_newtask_dialog(World());
        Form_Project_progress = new TForm_Project_progress(World());
        Form_preview = new TForm_preview(World());
        form_advertising = new Tform_advertising(World());
    }
    void TearDown() override
    {
        vxtest::ClearModalActions();
        for (TForm* form : std::initializer_list<TForm*>{Form_newtask_dialog, Form_Project_progress,
                                                         Form_preview, form_advertising})
            delete form;
        // The globals outlive the test, so they are cleared to keep later code from reaching
        // deleted forms.
        Form_newtask_dialog = nullptr;
        Form_Project_progress = nullptr;
        Form_preview = nullptr;
        form_advertising = nullptr;
        InstallGameUi(nullptr);
        World().Reset();
    }

    // Refers to the game task's slot; a test that builds another project has to address that one
    // itself.
    static TProject& Task() { return World().Projects[gametask::Slot]; }
    static TGameEntry& Game() { return Task().Game; }
    static TForm_Project_progress& View() { return *Form_Project_progress; }

    // Asks for a duration, answering the dialog with the action.
    bool Ask(int32_t& weeks, const std::function<void(TForm&)>& answer)
    {
        // Queued before the call, which returns once the action has closed the dialog. The result
        // tells OK from cancel, and weeks carries the duration both in and out.
        vxtest::WhenModal(answer);
        // Starts at -1 so that the 0 expected below must have been written by the call.
        int32_t reserved = -1;
        const bool ok =
            AskTaskDuration(reserved, weeks, "Task : Lower production cost Orion 64", "Weeks");
        EXPECT_EQ(reserved, 0);
        EXPECT_EQ(vxtest::PendingModalActions(), 0);
        return ok;
    }

    TScriptedPlayer ui;
};

TEST_F(ProjectScreensTest, TheDurationDialogStartsAtFourWeeks)
{
    // Zero weeks going in must not show as "0": the box opens at the minimum of 4.
    int32_t weeks = 0;
    EXPECT_TRUE(Ask(weeks, [](TForm& form) {
        EXPECT_EQ(form.Name(), "Form_newtask_dialog");
        EXPECT_EQ(Form_newtask_dialog->LBL_header->Caption(),
                  "Task : Lower production cost Orion 64");
        EXPECT_EQ(Form_newtask_dialog->LBL_Measure->Caption(), "Weeks");
        EXPECT_EQ(Form_newtask_dialog->Edit1->Text(), "4");
        // The hidden OK button is disabled; the visible pair answers.
        EXPECT_FALSE(Form_newtask_dialog->dxButton1->isEnabled());
        vxtest::RenderToPng(form, "Form_newtask_dialog");
        vxtest::Click(form, "BMPButton1");
    }));
    EXPECT_EQ(weeks, 4);
}

TEST_F(ProjectScreensTest, TypedWeeksAreKeptWithinFourTo250AndForTheNextUse)
{
    struct Case {
        const char* typed;
        int32_t weeks;
    };
    // Covers both limits and both sides of them: "3", "0" and an empty box rise to 4, "300" falls
    // to 250, while "12" and "250" pass unchanged.
    const Case cases[] = {{"12", 12}, {"3", 4}, {"", 4}, {"300", 250}, {"250", 250}, {"0", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        int32_t weeks = 0;
        EXPECT_TRUE(Ask(weeks, [&](TForm& form) {
            vxtest::Type(form, "Edit1", c.typed);
            vxtest::Click(form, "BMPButton1");
        }));
        EXPECT_EQ(weeks, c.weeks);
        // The next showing starts from the weeks just used.
        EXPECT_FALSE(Ask(weeks, [&](TForm& form) {
            EXPECT_EQ(Form_newtask_dialog->Edit1->Text(), std::to_string(c.weeks));
            vxtest::Click(form, "BMPButton2");
        }));
        // The second showing was cancelled, so the caller's weeks must be as they were.
        EXPECT_EQ(weeks, c.weeks);
    }
}

TEST_F(ProjectScreensTest, LettersCannotBeTypedIntoTheWeeks)
{
    int32_t weeks = 0;
    EXPECT_TRUE(Ask(weeks, [](TForm& form) {
        TEdit& box = *Form_newtask_dialog->Edit1;
        // Selecting the old text makes the typed keys replace it. Of "2x0-" the box takes 2 and 0,
        // which gives 20.
        box.selectAll();
        QTest::keyClicks(&box, "2x0-");
        vxtest::Click(form, "BMPButton1");
    }));
    EXPECT_EQ(weeks, 20);
    // Pasted text that is not a number is refused whole.
    EXPECT_TRUE(Ask(weeks, [](TForm& form) {
        vxtest::Paste(form, "Edit1", "1e3");
        vxtest::Click(form, "BMPButton1");
    }));
    // The box still held 20. Reading "1e3" as 1000 would have given 250, and keeping its digits
    // alone would have given 13.
    EXPECT_EQ(weeks, 20);
}

TEST_F(ProjectScreensTest, TheArrowsStopAtFourAnd250)
{
    // The arrows work on the box directly, so the dialog need not be shown. In each direction the
    // first step reaches the limit (5 to 4, 249 to 250) and the second must not pass it.
    TUpDown& arrows = *Form_newtask_dialog->UpDown1;
    Form_newtask_dialog->Edit1->SetText("5");
    arrows.StepBy(btPrev);
    arrows.StepBy(btPrev);
    EXPECT_EQ(Form_newtask_dialog->Edit1->Text(), "4");
    Form_newtask_dialog->Edit1->SetText("249");
    arrows.StepBy(btNext);
    arrows.StepBy(btNext);
    EXPECT_EQ(Form_newtask_dialog->Edit1->Text(), "250");
}

TEST_F(ProjectScreensTest, ClosingTheDialogOtherwiseAfterAnOkIsACancel)
{
    int32_t weeks = 0;
    EXPECT_TRUE(Ask(weeks, [](TForm& form) { vxtest::Click(form, "BMPButton1"); }));
    // Closing the form presses neither button. The earlier OK must not linger and make this
    // showing count as accepted.
    EXPECT_FALSE(Ask(weeks, [](TForm& form) { form.Close(); }));
    EXPECT_EQ(World().Run.ProjectScreens.TaskDialogCancelled, 1);
}

TEST_F(ProjectScreensTest, TheViewShowsTheRunningGame)
{
    ShowProjectView(gametask::Slot);
    ASSERT_TRUE(View().Visible());
    EXPECT_EQ(View().Label_projectName->Caption(), "Dragon Keep");
    EXPECT_EQ(View().Label_project_subname->Caption(), "Dragon Keep II");
    EXPECT_TRUE(View().Con_game_stats->isVisible());
    EXPECT_EQ(View().LBL_Weeks_gfx->Caption(), "15 Weeks");
    EXPECT_EQ(View().Label10->Caption(), "Above standard");
    EXPECT_EQ(View().Label8->Caption(), "Not reached (46%)");
    EXPECT_EQ(View().Label11->Caption(), "10 weeks until lock of core");
    // Green while the core can still be adjusted; the locked core test expects red.
    EXPECT_EQ(FontColour(*View().Label11), 0x00FF00u);
    EXPECT_TRUE(View().TrackBar4->isEnabled());
    EXPECT_FALSE(View().dxbutton3->isVisible());
    EXPECT_NE(View().RichEdit2->Text().find("Team Manager : Mira Holt (60)"), std::string::npos);
    vxtest::RenderToPng(View(), "Form_Project_progress");
}

TEST_F(ProjectScreensTest, MovingAFocusSliderMovesTheOtherAndStoresThePair)
{
    ShowProjectView(gametask::Slot);
    // The two focuses share 100 points, so 70 here leaves 30 for the other slider, its label and
    // the stored game.
    View().TrackBar4->SetPosition(70);
    EXPECT_EQ(Game().GameplayFocus, 70);
    EXPECT_EQ(Game().NewFeaturesFocus, 30);
    EXPECT_EQ(View().TrackBar5->Position(), 30);
    EXPECT_EQ(View().LBL_TrackBar5->Caption(), "30");
    // Moving the second slider checks the link in the other direction: 98 leaves 2.
    View().TrackBar5->SetPosition(98);
    EXPECT_EQ(Game().GameplayFocus, 2);
    EXPECT_EQ(View().TrackBar4->Position(), 2);
    EXPECT_EQ(View().LBL_TrackBar4->Caption(), "2");
}

TEST_F(ProjectScreensTest, ShowingTheSlidersDoesNotRunTheirChangeHandlers)
{
    // A pair that does not sum to 100: balancing it would change the game.
    Game().GameplayFocus = 60;
    Game().NewFeaturesFocus = 60;
    // Taken after the uneven pair is set and before the view is shown, so a write made by showing
    // or refreshing it would appear as a difference.
    const auto before = BytesOf(Task());
    ShowProjectView(gametask::Slot);
    // Called directly instead of waiting for the timer, because a refresh must leave the 60 and 60
    // alone as well.
    View().Timer1Timer();
    EXPECT_EQ(View().TrackBar4->Position(), 60);
    EXPECT_EQ(View().TrackBar5->Position(), 60);
    EXPECT_TRUE(BytesOf(Task()) == before);
    EXPECT_EQ(ui.Count("ShowNotice"), 0);
}

TEST_F(ProjectScreensTest, ALockedCoreDisablesTheFocus)
{
    // The untouched task has 10 weeks until the lock; with five weeks left the core is already
    // locked.
    gametask::LeaveWeeks(World(), 5);
    ShowProjectView(gametask::Slot);
    EXPECT_FALSE(View().TrackBar4->isEnabled());
    EXPECT_FALSE(View().TrackBar5->isEnabled());
    EXPECT_EQ(View().Label11->Caption(), "Core locked. No more adjustments");
    // Red, as the lowest byte holds the red part.
    EXPECT_EQ(FontColour(*View().Label11), 0x0000FFu);
}

TEST_F(ProjectScreensTest, APreviewTooEarlyIsRefusedWithANotice)
{
    Task().WorkDone = 100;
    ShowProjectView(gametask::Slot);
    // Taken after the view is shown, so the comparison covers the click alone.
    const auto before = BytesOf(Task());
    ASSERT_TRUE(vxtest::Click(View(), "dxButton6"));
    ASSERT_EQ(ui.Count("ShowNotice"), 1);
    EXPECT_EQ(ui.Events().back().caption, "To early...");
    // The refusal comes before the question, so the player is not asked to confirm anything.
    EXPECT_EQ(ui.Count("ShowBox"), 0);
    EXPECT_TRUE(BytesOf(Task()) == before);
}

TEST_F(ProjectScreensTest, APreviewAskedForAndConfirmedAddsWorkAndOpensThePreview)
{
    Task().WorkDone = 5000;
    ShowProjectView(gametask::Slot);
    ui.QueueAnswers({true});
    bool previewShown = false;
    // Queued ahead of the click because the preview opens inside it, and the click cannot finish
    // until this action closes the form.
    vxtest::WhenModal([&](TForm& form) {
        previewShown = form.Name() == "Form_preview";
        EXPECT_EQ(Form_preview->Label_game->Caption(), "Dragon Keep II");
        form.Close();
    });
    ASSERT_TRUE(vxtest::Click(View(), "dxButton6"));
    EXPECT_TRUE(previewShown);
    ASSERT_EQ(ui.Count("ShowBox"), 1);
    EXPECT_EQ(Game().WorkLeftProgramming, 618);
    EXPECT_EQ(Game().WorkLeftDesign, 309);
    EXPECT_EQ(Game().WorkLeftGraphics, 309);
    // The open view has picked up the added work: 618 divided by 50 is 12, with the remainder of
    // 18 dropped.
    EXPECT_EQ(View().LBL_Weeks_prog->Caption(), "12 Weeks"); // 618 div 50
}

TEST_F(ProjectScreensTest, APreviewDeclinedChangesNothing)
{
    Task().WorkDone = 5000;
    ShowProjectView(gametask::Slot);
    // No modal action is queued, since a refusal should open no preview. One box and unchanged
    // bytes show that the question was asked and the answer respected.
    ui.QueueAnswers({false});
    const auto before = BytesOf(Task());
    ASSERT_TRUE(vxtest::Click(View(), "dxButton6"));
    EXPECT_EQ(ui.Count("ShowBox"), 1);
    EXPECT_TRUE(BytesOf(Task()) == before);
}

TEST_F(ProjectScreensTest, ANewPlatformOpensItsDealsCampaignAndDetails)
{
    // A platform project is built by hand in a slot of its own beside the game task. Its kind and
    // subkind make the view hide the game statistics and offer the publisher deal.
    TProject& platform = World().Projects[9];
    platform.Name = "Orion";
    platform.Kind = pkPlatform;
    platform.SubKind = psNew;
    platform.Team = gametask::Team;
    platform.Platform.Name = "Orion 64";
    platform.Platform.UnitCost = 95;
    platform.Cost = 1250000;
    platform.WorkNeeded = 8000;
    platform.WorkDone = 2000;
    platform.Hype = 12;
    World().GameState.Teams[gametask::Team].Hardware = 40;
    ShowProjectView(9);
    EXPECT_FALSE(View().Con_game_stats->isVisible());
    EXPECT_EQ(View().dxbutton3->Caption(), "Publisher deal");
    EXPECT_NE(View().RichEdit1->Text().find("Production cost(1 unit) :95"), std::string::npos);
    vxtest::RenderToPng(View(), "Form_Project_progress_platform");

    ASSERT_TRUE(vxtest::Click(View(), "dxbutton3"));
    // The publisher and finished screens are requests to the game's user interface, so the
    // scripted player counts them and no form opens. The advertising form is real, and the view
    // still takes clicks while it is showing.
    EXPECT_EQ(ui.Count("PlatformPublishers"), 1);
    ASSERT_TRUE(vxtest::Click(View(), "dxbutton4"));
    EXPECT_TRUE(form_advertising->Visible());
    ASSERT_TRUE(vxtest::Click(View(), "BMPButton2"));
    EXPECT_EQ(ui.Count("ProjectFinished"), 1);
    ASSERT_TRUE(vxtest::Click(View(), "BMPButton1"));
    EXPECT_FALSE(View().Visible());
}

} // namespace
