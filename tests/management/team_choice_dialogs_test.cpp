// The team choice and leader choice dialogs driven as a player drives them:
// the team and freelancers a caller gets back, Cancel and a closed window,
// the narrow form, the message when no team is free, and both dialogs
// rendered with real teams.

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_container.h"
#include "kxcontrols/widgets/kx_spin_edit.h"
#include "management/form_choose_team.h"
#include "management/form_leaderchoose.h"
#include "model/code_sets.h"
#include "model/team_dialog_state.h"
#include "model/world.h"
#include "platform/controls/label.h"
#include "platform/services.h"
#include "platform/string_grid.h"
#include "support/form_controls.h"
#include "support/screen_driver.h"
#include "test_support.h"

namespace {

// Builds a small world with three teams, opens the modal dialogs through ChooseTeam and Show_form,
// and checks what the caller gets back. Those calls return once the dialog is answered, so a test
// that opens one first hands WhenModal a lambda that inspects the form and then clicks a button or
// closes it. Results come back as the return value and through world.Program.TeamDialogs, where
// several tests plant a value from an earlier use to see whether it is replaced. Teams 2, 5 and 9
// fill grid rows 1, 2 and 3 while they are free.
class TeamChoiceDialogsTest : public ::testing::Test {
protected:
    // Must stay above the reference: members are initialised in the order of declaration, and
    // world binds to the object held here.
    std::unique_ptr<TWorld> ownedWorld_ = TWorld::Create();
    TWorld& world = *ownedWorld_;

    void SetUp() override
    {
        world.GameState.GameLevel = 2;
        world.Platforms[3].Name = "Nova 64";
        // Wages of 2,000 a month for each of two people: 1,000 a week a team.
        MakeTeam(2, "Code Monkeys", 40, 30, 20, 150, 60);
        MakeTeam(5, "Pixel Pushers", 12, 25, 45, 30, 10);
        MakeTeam(9, "Iron Works", 8, 6, 5, 200, 90);
        Form_choose_team = new TForm_choose_team(world);
        form_leaderchoose = new Tform_leaderchoose(world);
        // The hook records kind and text and answers true. It captures this, so TearDown has to
        // remove it before the fixture is destroyed.
        SetMessageBoxHook(
            [this](const std::string& kind, const std::string&, const std::string& text) {
                messages.push_back(kind + ": " + text);
                return true;
            });
    }
    void TearDown() override
    {
        SetMessageBoxHook({});
        vxtest::ClearModalActions();
        delete Form_choose_team;
        Form_choose_team = nullptr;
        delete form_leaderchoose;
        form_leaderchoose = nullptr;
    }

    // Fills one team and hires its two members. Person numbers are 10 * team + slot, so team 2
    // gets 21 and 22 and team 9 gets 91 and 92, without overlap. The leader tests rely on person
    // 21 being one of them.
    TTeam& MakeTeam(int32_t team, const std::string& name, int32_t coding, int32_t design,
                    int32_t graphics, int32_t hardware, int32_t research)
    {
        TTeam& entry = world.GameState.Teams[team];
        entry.Name = name;
        entry.Spirit = 55 + team;
        entry.Coding = coding;
        entry.Design = design;
        entry.Graphics = graphics;
        entry.Hardware = hardware;
        entry.Research = research;
        entry.StudyTime = 10;
        for (int32_t slot = 1; slot <= 2; ++slot) {
            const int32_t person = 10 * team + slot;
            entry.Members[slot] = person;
            world.Employees[person].WorksForPlayer = 1;
            world.Employees[person].Wage = 2000;
        }
        return entry;
    }

    // Clicks a grid row where a player would, in the name column.
    static void ClickGridRow(TForm& form, int row)
    {
        auto* grid = static_cast<TStringGrid*>(vxtest::FindControlOf(form, "StringGrid1"));
        // The model leaves out the header, so grid row 1 is model row 0. Call this from a
        // WhenModal lambda, while the form is on screen and its cells have a position.
        const QRect cell = grid->visualRect(grid->model()->index(row - 1, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    std::vector<std::string> messages;
};

TEST_F(TeamChoiceDialogsTest, GameTeamAndFreelancersComeBackFromOk)
{
    // An ASSERT in the lambda leaves just the lambda, and if the dialog did not open, its checks
    // would be passed over in silence. Testing this flag afterwards catches both.
    bool answered = false;
    vxtest::WhenModal([&](TForm& form) {
        EXPECT_EQ(form.Width(), 687);
        EXPECT_EQ(Caption(form, "Label1"), "Choose a team for the new task :");
        EXPECT_EQ(Caption(form, "Label21"), "Nova 64 Software");
        auto* grid = static_cast<TStringGrid*>(vxtest::FindControlOf(form, "StringGrid1"));
        ASSERT_EQ(grid->RowCount(), 4);
        EXPECT_EQ(grid->Cells(0, 2), "Pixel Pushers");
        EXPECT_EQ(grid->Cells(6, 2), "*"); // hardware is not used by games

        ClickGridRow(form, 2); // Pixel Pushers: coding 12, design 25, graphics 45
        EXPECT_EQ(Caption(form, "Label7"), "10"); // 120 / 12
        // The longest job sets the length: coding takes 120 / 12 = 10 weeks, design 100 / 25 = 4
        // and graphics 90 / 45 = 2.
        EXPECT_EQ(Caption(form, "Label4"), "10");
        EXPECT_TRUE(vxtest::Type(form, "KxSpinEdit1", "3"));
        EXPECT_TRUE(vxtest::Type(form, "KxSpinEdit3", "2"));
        // Each freelancer adds one point to the team's skill, 12 + 3 = 15 for coding and 45 + 2 =
        // 47 for graphics. The division drops the fraction, so 90 / 47 shows as 1.
        EXPECT_EQ(Caption(form, "Label7"), "8");  // 120 / 15
        EXPECT_EQ(Caption(form, "Label11"), "1"); // 90 / 47
        EXPECT_EQ(Caption(form, "Label10"), "4"); // 100 / 25
        // 8 weeks of the team, five freelancers at 1,250 and the external costs.
        EXPECT_EQ(Caption(form, "Label19"), std::to_string(1000 * 8 + 5 * 1250 * 8 + 3000));
        vxtest::RenderToPng(form, "Form_choose_team_game");
        answered = vxtest::Click(form, "BMPButton1");
    });
    // Has to be set before the dialog opens, since it enters the total shown there: 8,000 + 50,000
    // + 3,000 = 61,000.
    world.Program.TeamDialogs.GameExternalCosts = 3000;
    // The work comes in the order hardware, coding, graphics, design, as the divisions above show.
    // The last argument, 0, preselects no team.
    const int32_t team = ChooseTeam(0, 120, 90, 100, pkGame, psNew, 3, true, 0);
    EXPECT_TRUE(answered);
    EXPECT_EQ(team, 5);
    EXPECT_EQ(world.Program.TeamDialogs.ChosenFreelancersProgramming, 3);
    EXPECT_EQ(world.Program.TeamDialogs.ChosenFreelancersDesign, 0);
    EXPECT_EQ(world.Program.TeamDialogs.ChosenFreelancersGraphics, 2);
}

TEST_F(TeamChoiceDialogsTest, PeripheralEstimateAndCancel)
{
    vxtest::WhenModal([&](TForm& form) {
        EXPECT_EQ(Caption(form, "Label21"), "Peripheral Controller");
        EXPECT_FALSE(vxtest::FindControlOf(form, "dxContainer1")->isVisible());
        ClickGridRow(form, 1);                   // Code Monkeys: hardware 150
        EXPECT_EQ(Caption(form, "Label4"), "2"); // 300 / 150
        // Two weeks of the team at 1,000 a week, with no freelancers and no external costs.
        EXPECT_EQ(Caption(form, "Label19"), "2000");
        EXPECT_EQ(Caption(form, "Label24"), "10");
        ClickGridRow(form, 3); // Iron Works: hardware 200
        EXPECT_EQ(Caption(form, "Label4"), "1");
        vxtest::RenderToPng(form, "Form_choose_team_peripheral");
        EXPECT_TRUE(vxtest::Click(form, "BMPButton2"));
    });
    // Cancel is clicked while row 3, also team 9, is selected, so the answer 0 shows that neither
    // the selection nor this old value gets through.
    world.Program.TeamDialogs.ChosenTeam = 9; // an earlier use
    EXPECT_EQ(ChooseTeam(300, 0, 0, 0, pkPeripherals, psController, 0, true, 0), 0);
    EXPECT_EQ(world.Program.TeamDialogs.ChosenFreelancersProgramming, 0);
}

TEST_F(TeamChoiceDialogsTest, NarrowFormOnlyConfirmsAndAClosedWindowIsCancel)
{
    vxtest::WhenModal([&](TForm& form) {
        EXPECT_EQ(form.Width(), 493);
        EXPECT_EQ(Caption(form, "Label1"), "Which team should execute the task :");
        QWidget* ok = vxtest::FindControlOf(form, "BMPButton1");
        EXPECT_EQ(ok->x(), 400);
        // The button must still lie fully inside the narrower form, 493 wide instead of 687.
        EXPECT_LE(ok->x() + ok->width(), form.Width());
        EXPECT_FALSE(vxtest::FindControlOf(form, "BMPButton2")->isVisible());
        EXPECT_FALSE(vxtest::FindControlOf(form, "Panel1")->isVisible());
        vxtest::RenderToPng(form, "Form_choose_team_narrow");
        form.close(); // the window manager's close, not a button
    });
    world.Program.TeamDialogs.ChosenTeam = 5; // an earlier use
    // The argument false asks for the narrow form. The 5 planted above must not come back as if it
    // had been confirmed.
    EXPECT_EQ(ChooseTeam(10, 5, 5, 5, pkPlatform, psNew, 1, false, 0), 0);
}

TEST_F(TeamChoiceDialogsTest, BusyPreselectedTeamIsShownAndConfirmed)
{
    world.GameState.Teams[9].Task = 4; // busy: no row of its own
    vxtest::WhenModal([&](TForm& form) {
        auto* grid = static_cast<TStringGrid*>(vxtest::FindControlOf(form, "StringGrid1"));
        EXPECT_EQ(grid->RowCount(), 3);
        // The two teams in the grid would show other figures, 300 / 150 = 2 for Code Monkeys and
        // 300 / 30 = 10 for Pixel Pushers, so the 1 can come only from the preselected team.
        EXPECT_EQ(Caption(form, "Label4"), "1"); // 300 / 200: Iron Works' estimate
        EXPECT_TRUE(vxtest::Click(form, "BMPButton1"));
    });
    EXPECT_EQ(ChooseTeam(300, 0, 0, 0, pkPeripherals, psController, 0, true, 9), 9);
}

TEST_F(TeamChoiceDialogsTest, NoFreeTeamGivesAMessageAndNoDialog)
{
    // A team with a task other than 0 counts as busy; its own number is simply a handy value. No
    // lambda is registered, because ChooseTeam has to return without a dialog.
    for (int32_t team : {2, 5, 9})
        world.GameState.Teams[team].Task = team;
    EXPECT_EQ(ChooseTeam(100, 0, 0, 0, pkResearch, psChipSize, 0, true, 0), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              "message: No teams are available. All teams are currently working on a task.");
    EXPECT_FALSE(Form_choose_team->isVisible());
}

TEST_F(TeamChoiceDialogsTest, WithoutPreselectionTheSelectedRowIsShown)
{
    vxtest::WhenModal([&](TForm& form) {
        ClickGridRow(form, 3);
        EXPECT_TRUE(vxtest::Click(form, "BMPButton1"));
    });
    ASSERT_EQ(ChooseTeam(300, 0, 0, 0, pkPeripherals, psController, 0, true, 0), 9);
    // The next use keeps the grid's row: Iron Works again, with its estimate.
    vxtest::WhenModal([&](TForm& form) {
        // Row 1 would give 600 / 150 = 4, so the 3 tells that the selection from the first use is
        // still there.
        EXPECT_EQ(Caption(form, "Label4"), "3"); // 600 / 200
        EXPECT_TRUE(vxtest::Click(form, "BMPButton1"));
    });
    EXPECT_EQ(ChooseTeam(600, 0, 0, 0, pkPeripherals, psController, 0, true, 0), 9);
}

TEST_F(TeamChoiceDialogsTest, LeaderChoiceAnswers)
{
    world.Employees[21].Leadership = 38; // manages five
    struct Case {
        const char* what;
        std::function<void(TForm&)> answer;
        int32_t count;
    };
    // With a maximum of 5 the spin edit starts at 2, half of it without the fraction. The count is
    // 0 when the choice is left to the player.
    const Case cases[] = {
        {"the spin edit's start value", [](TForm& f) { vxtest::Click(f, "dxButton3"); }, 2},
        {"a typed count",
         [](TForm& f) {
             vxtest::Type(f, "KxSpinEdit1", "4");
             vxtest::Click(f, "dxButton3");
         },
         4},
        {"the maximum", [](TForm& f) { vxtest::Click(f, "dxButton2"); }, 5},
        {"the player picks", [](TForm& f) { vxtest::Click(f, "dxButton1"); }, 0},
        {"a closed window keeps the earlier answer", [](TForm& f) { f.close(); }, 3},
    };
    for (const Case& c : cases) {
        // Planted afresh for each case. No button in the list gives 3, so finding it after the
        // closed window proves that the stored count was left alone.
        world.Program.TeamDialogs.LeaderChosenCount = 3; // an earlier use
        vxtest::WhenModal([&](TForm& form) {
            EXPECT_EQ(Caption(form, "Label2"), "Teamleader can manage a maximum of 5 employee(s)");
            c.answer(form);
        });
        EXPECT_EQ(form_leaderchoose->Show_form(21), c.count) << c.what;
        EXPECT_EQ(world.Program.TeamDialogs.LeaderChosenCount, c.count) << c.what;
    }
}

TEST_F(TeamChoiceDialogsTest, LeaderChoiceLooksRight)
{
    world.Employees[21].Leadership = 60;
    vxtest::WhenModal([&](TForm& form) {
        auto* spin = static_cast<TKxSpinEdit*>(vxtest::FindControlOf(form, "KxSpinEdit1"));
        // A leadership of 60 allows 23 people, and 23 / 2 is cut to 11.
        EXPECT_EQ(static_cast<int>(spin->Value()), 11); // half of 23
        vxtest::RenderToPng(form, "form_leaderchoose");
        // Any answer would do here; the click ends the modal call so that Show_form returns.
        vxtest::Click(form, "dxButton1");
    });
    form_leaderchoose->Show_form(21);
}

} // namespace
