// The hiring interview and the recruitment agency driven as a player drives
// them: one person hired through the negotiation and one through the agency,
// the people and teams checked afterwards, a closed window that hires
// nobody, and both screens rendered.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <memory>
#include <string>

#include "controls/widgets/sw_string_grid.h"
#include "engine/active_player/scripted_player.h"
#include "management/form_employees.h"
#include "management/vx3_recruiter.h"
#include "model/code_sets.h"
#include "model/hiring_state.h"
#include "model/random.h"
#include "model/rules/team_rules.h"
#include "model/world.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/controls/rich_edit.h"
#include "platform/string_grid.h"
#include "support/form_controls.h"
#include "support/screen_driver.h"
#include "test_support.h"

namespace {

void ClickGridRow(TForm& form, const char* gridName, int row)
{
    auto* grid = static_cast<TStringGrid*>(vxtest::FindControlOf(form, gridName));
    const QRect cell = grid->visualRect(grid->model()->index(row - 1, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

class HiringScreensTest : public ::testing::Test {
protected:
    std::unique_ptr<TWorld> ownedWorld_ = TWorld::Create();
    TWorld& world = *ownedWorld_;

    void SetUp() override
    {
        InstallGameUi(&ui);
        world.Random.SetScript([](int32_t) { return 0; });
        world.Run.CurrentYear = 1985;
        world.Run.CurrentWeek = 12;
        world.GameState.Cash = 20'000'000;
        world.Genres[2].Name = "Adventure";
        Person(10, "Ann Coder", epProgrammer, 3000, 4);
        Person(12, "Cid Free", epProgrammer, 1995, 0);
        TTeam& team = world.GameState.Teams[1];
        team.Name = "Code Monkeys";
        team.Members[1] = 20;
        Person(20, "Lead Person", epLeader, 2500, 0).WorksForPlayer = 1;
        world.Employees[20].Leadership = 60;
        world.GameState.Teams[2].Name = "Pixel Crew";
        RecomputeTeamStats(world);
        Form_employees = new TForm_employees(world);
        vx3_recruiter = new Tvx3_recruiter(world);
    }
    void TearDown() override
    {
        vxtest::ClearModalActions();
        delete Form_employees;
        Form_employees = nullptr;
        delete vx3_recruiter;
        vx3_recruiter = nullptr;
        InstallGameUi(nullptr);
    }

    TEmployee& Person(int32_t index, const char* name, uint8_t profession, int32_t wage,
                      int32_t employer)
    {
        TEmployee& person = world.Employees[index];
        person.Name = name;
        person.Profession = profession;
        person.Wage = wage;
        person.Employer = employer;
        person.Rating = 20;
        person.Rank = 30;
        person.Age = 30;
        person.Leadership = 38;
        person.Programming = 6;
        person.Design = 3;
        person.Graphics = 2;
        person.FavouriteGenre = 2;
        person.FlairCoding = 70;
        person.MarketYear = 1980;
        return person;
    }

    TScriptedPlayer ui;
};

TEST_F(HiringScreensTest, HireThroughTheNegotiationIntoAnEmptyTeam)
{
    bool hired = false;
    vxtest::WhenModal([&](TForm& form) {
        auto* wage = static_cast<TEdit*>(vxtest::FindControlOf(form, "Edit1"));
        auto* asking = static_cast<TEdit*>(vxtest::FindControlOf(form, "edt_suggestion"));
        EXPECT_EQ(asking->Text(), "4000"); // employed: a third more than 3000
        EXPECT_EQ(wage->Text(), "4100");
        EXPECT_EQ(Caption(form, "LBL_MOOD"), "Employee Mood : Ok");
        EXPECT_FALSE(Shown(form, "BMPButton1"));

        ASSERT_TRUE(vxtest::Type(form, "Edit1", "4000"));
        ASSERT_TRUE(vxtest::Click(form, "BMPButton32"));
        EXPECT_EQ(Caption(form, "Employ_coment"), "I don't think so.");
        EXPECT_TRUE(Shown(form, "Image_refuse"));
        EXPECT_FALSE(Shown(form, "BMPButton1"));

        ASSERT_TRUE(vxtest::Type(form, "Edit2", "12x"));
        ASSERT_TRUE(vxtest::Click(form, "BMPButton32"));
        ASSERT_FALSE(ui.Events().empty());
        EXPECT_EQ(ui.Events().back().caption, "Error in non-recurring suggestion");

        ASSERT_TRUE(vxtest::Type(form, "Edit2", "1300"));
        ASSERT_TRUE(vxtest::Type(form, "Edit1", "4100"));
        ASSERT_TRUE(vxtest::Click(form, "BMPButton32"));
        EXPECT_TRUE(Shown(form, "Image_accept"));
        EXPECT_TRUE(Shown(form, "BMPButton1"));
        vxtest::RenderToPng(form, "Form_employees_interview");

        // The perks as they stand at the hire count.
        ASSERT_TRUE(vxtest::Check(form, "TrCheckBox1", true));
        ASSERT_TRUE(vxtest::Click(form, "BMPButton1"));
        EXPECT_TRUE(Shown(form, "dxContainer4"));
        vxtest::RenderToPng(form, "Form_employees_teams");
        ClickGridRow(form, "StringGrid2", 2);
        hired = vxtest::Click(form, "BMPButton3");
    });
    ShowHiring(10);
    EXPECT_TRUE(hired);
    EXPECT_FALSE(Form_employees->isVisible());
    const TEmployee& ann = world.Employees[10];
    EXPECT_EQ(ann.WorksForPlayer, 1);
    EXPECT_EQ(ann.Wage, 4100);
    EXPECT_EQ(ann.FreePhone, 1);
    EXPECT_EQ(ann.RaisePercent, 1);
    EXPECT_EQ(ann.Team, 2);
    EXPECT_EQ(world.GameState.Teams[2].Members[1], 10);
    EXPECT_EQ(world.GameState.Cash, 20'000'000 - 1300);
    EXPECT_EQ(ui.Events().back().caption, "New employee hired");
}

// The list behind the interview: its filter bar is hidden in the game, so
// the test shows it to drive the filters as a player would.
TEST_F(HiringScreensTest, JobMarketListFiltersSortsAndPicksTheCandidate)
{
    Person(14, "Dee Design", epDesigner, 2200, 0).Hardware = 70; // hardware level 4
    world.Employees[14].Rating = 50;
    std::vector<std::vector<std::string>> seen;
    vxtest::WhenModal([&](TForm& form) {
        auto& grid = *static_cast<TswStringGrid*>(vxtest::FindControlOf(form, "swStringGrid1"));
        const auto names = [&grid] {
            std::vector<std::string> shown;
            for (int row = 1; row < grid.RowCount(); ++row)
                shown.push_back(grid.Cells(0, row));
            return shown;
        };
        ASSERT_TRUE(vxtest::Click(form, "dxButton2")); // uncovers the list
        EXPECT_FALSE(Shown(form, "dxContainer1"));
        EXPECT_FALSE(Shown(form, "dxContainer2"));
        EXPECT_TRUE(names().empty()); // nobody until a filter changes
        vxtest::FindControlOf(form, "dxContainer2")->show();

        struct Step {
            const char* list;
            const char* item;
            std::vector<std::string> names;
            bool levelEnabled;
        };
        const Step steps[] = {
            {"ComboBox4", "Max 60", {"Ann Coder", "Cid Free"}, false},
            {"ComboBox2", "Design", {}, true},
            {"ComboBox3", "3", {"Ann Coder", "Cid Free"}, true},
            // The second area is profession 2 and moves the skill to Hardware.
            {"ComboBox1", "Hardware area", {}, true},
            {"ComboBox3", "4", {"Dee Design"}, true},
            {"ComboBox4", "Max 45", {}, true},
            // Skill "Any" resets and locks the level.
            {"ComboBox2", "Any", {}, false},
            {"ComboBox4", "All", {"Dee Design"}, false},
            // The software area moves the skill to Programming.
            {"ComboBox1", "Software area", {}, true},
            {"ComboBox3", "6", {"Ann Coder", "Cid Free"}, true},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(step.list) + " " + step.item);
            ASSERT_TRUE(vxtest::Choose(form, step.list, step.item));
            EXPECT_EQ(names(), step.names.empty() ? std::vector<std::string>{""} : step.names);
            EXPECT_EQ(vxtest::FindControlOf(form, "ComboBox3")->isEnabled(), step.levelEnabled);
        }
        auto& skill = *static_cast<TComboBox*>(vxtest::FindControlOf(form, "ComboBox2"));
        EXPECT_EQ(skill.Text(), "Programming");

        // A header click sorts by that column, numbers as numbers; a second
        // click turns the order, and a refill keeps it.
        QHeaderView& header = *grid.horizontalHeader();
        const auto clickHeader = [&](int col) {
            QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                              QPoint(header.sectionViewportPosition(col) + 5, header.height() / 2));
        };
        clickHeader(1);
        seen.push_back(names());
        clickHeader(1);
        seen.push_back(names());
        ASSERT_TRUE(vxtest::Choose(form, "ComboBox4", "Max 60"));
        seen.push_back(names());

        // The row shown, moved to the person of interest, and hired.
        ClickGridRow(form, "swStringGrid1", 1);
        auto& viewing = *static_cast<TRichEdit*>(vxtest::FindControlOf(form, "RichEdit1"));
        EXPECT_NE(viewing.toPlainText().toStdString().find(grid.Cells(0, 1)), std::string::npos);
        ASSERT_TRUE(vxtest::Click(form, "dxButton1"));
        EXPECT_EQ(world.Program.Hiring.InterviewCandidate, std::stoi(grid.Cells(4, 1)));
        auto& interest = *static_cast<TRichEdit*>(vxtest::FindControlOf(form, "RichEdit2"));
        EXPECT_NE(interest.toPlainText().toStdString().find(grid.Cells(0, 1)), std::string::npos);
        vxtest::RenderToPng(form, "Form_employees_job_market");
        ASSERT_TRUE(vxtest::Click(form, "But_hire"));
        EXPECT_TRUE(Shown(form, "dxContainer1"));
        EXPECT_EQ(Caption(form, "LBL_MOOD"), "Employee Mood : Ok");
        form.Close();
    });
    ShowHiring(10);
    ASSERT_EQ(seen.size(), 3u);
    // Wages: Ann 3000, Cid 1995.
    EXPECT_EQ(seen[0], (std::vector<std::string>{"Cid Free", "Ann Coder"}));
    EXPECT_EQ(seen[1], (std::vector<std::string>{"Ann Coder", "Cid Free"}));
    EXPECT_EQ(seen[2], seen[1]);
}

TEST_F(HiringScreensTest, HireThroughTheAgency)
{
    world.Employees[10].Wage = 9000; // beyond the maximum wage
    bool hired = false;
    vxtest::WhenModal([&](TForm& form) {
        EXPECT_EQ(Caption(form, "Label8"), "Programming");
        EXPECT_EQ(Caption(form, "Label9"), "5000");
        EXPECT_FALSE(Shown(form, "BMPButton3"));
        vxtest::RenderToPng(form, "vx3_recruiter_terms");
        ASSERT_TRUE(vxtest::Click(form, "BMPButton2"));
        EXPECT_TRUE(Shown(form, "dxContainer2"));
        EXPECT_EQ(Caption(form, "Label16"), "2194");
        EXPECT_EQ(Caption(form, "Label17"), "5%"); // every draw 0: both raises
        EXPECT_TRUE(Shown(form, "Label14"));
        EXPECT_TRUE(Shown(form, "Label13"));
        vxtest::RenderToPng(form, "vx3_recruiter");
        ASSERT_TRUE(vxtest::Click(form, "BMPButton3"));
        EXPECT_TRUE(Shown(form, "dxContainer6"));
        ClickGridRow(form, "StringGrid1", 1); // Code Monkeys: its leader manages more
        vxtest::RenderToPng(form, "vx3_recruiter_teams");
        hired = vxtest::Click(form, "BMPButton4");
    });
    OpenRecruiter(epProgrammer, 5000, 1);
    EXPECT_TRUE(hired);
    EXPECT_FALSE(vx3_recruiter->isVisible());
    const TEmployee& cid = world.Employees[12];
    EXPECT_EQ(cid.WorksForPlayer, 1);
    EXPECT_EQ(cid.Wage, 2194);
    EXPECT_EQ(cid.RaisePercent, 5);
    EXPECT_EQ(cid.FreeCar, 1);
    EXPECT_EQ(world.GameState.Teams[1].Members[2], 12);
    EXPECT_EQ(world.GameState.Cash, 20'000'000 - 5000);
}

// The agency's team panel, reached by "Search..." and "Hire": Escape there
// steps back to the person found, with "Hire" offered again and nothing
// booked, where the panel's "Cancel" would drop him after the fee was paid.
// "Hire" and "Assign" then take him on. The key goes through the window.
TEST_F(HiringScreensTest, EscapeOnTheAgencysTeamPanelKeepsThePersonFound)
{
    world.Employees[10].Wage = 9000; // beyond the maximum wage: Cid is found
    bool stepsBack = false;
    bool hired = false;
    vxtest::WhenModal([&](TForm& form) {
        ASSERT_TRUE(vxtest::Click(form, "BMPButton2"));
        ASSERT_TRUE(vxtest::Click(form, "BMPButton3"));
        ASSERT_TRUE(Shown(form, "dxContainer6"));
        QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
        stepsBack = form.isVisible() && !Shown(form, "dxContainer6") &&
                    Shown(form, "dxContainer2") && Shown(form, "BMPButton3");
        EXPECT_EQ(world.Employees[12].WorksForPlayer, 0);
        if (!form.isVisible())
            return;
        ASSERT_TRUE(vxtest::Click(form, "BMPButton3"));
        ClickGridRow(form, "StringGrid1", 1); // Code Monkeys: its leader manages more
        hired = vxtest::Click(form, "BMPButton4");
    });
    OpenRecruiter(epProgrammer, 5000, 1);
    EXPECT_TRUE(stepsBack);
    EXPECT_TRUE(hired);
    EXPECT_FALSE(vx3_recruiter->isVisible());
    EXPECT_EQ(world.Employees[12].WorksForPlayer, 1);
    EXPECT_EQ(world.GameState.Teams[1].Members[2], 12);
    EXPECT_EQ(world.GameState.Cash, 20'000'000 - 5000); // one search, paid once
}

TEST_F(HiringScreensTest, ClosedWindowsHireNobody)
{
    vxtest::WhenModal([&](TForm& form) {
        ASSERT_TRUE(vxtest::Click(form, "BMPButton32"));
        ASSERT_TRUE(vxtest::Click(form, "BMPButton1"));
        form.close(); // the title bar's close box, with the team panel open
    });
    ShowHiring(10);
    vxtest::WhenModal([&](TForm& form) {
        ASSERT_TRUE(vxtest::Click(form, "BMPButton2"));
        ASSERT_TRUE(vxtest::Click(form, "BMPButton3"));
        form.close();
    });
    OpenRecruiter(epProgrammer, 5000, 1);
    for (int32_t person : {10, 12})
        EXPECT_EQ(world.Employees[person].WorksForPlayer, 0) << person;
    EXPECT_EQ(TeamSize(world, 2), 0);
    EXPECT_EQ(world.GameState.Cash, 20'000'000 - 5000); // the search was paid
}

TEST_F(HiringScreensTest, NoCandidateShowsTheNotice)
{
    vxtest::WhenModal([&](TForm& form) { vxtest::Click(form, "BMPButton23"); });
    ShowHiring(0);
    ASSERT_FALSE(ui.Events().empty());
    EXPECT_EQ(ui.Events().front().caption, "Choose worker");
}

} // namespace
