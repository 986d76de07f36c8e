// The project view of a running task: a game's work, quality, focus and core
// lock, and what the other kinds of task show, on a hand-made world.

#include "engine/views/project_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/game_task_world.h"
#include "model/world.h"

namespace {

// Colours keep red in the low byte, as a Windows COLORREF does, so 0x0000FF below is red and not
// blue.
constexpr uint32_t Green = 0x00FF00;
constexpr uint32_t ProjectViewRed = 0x0000FF;

class ProjectViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A new world replaces the old one, so no test sees another's changes. The on-hold test
        // also calls this by hand, and references taken into the earlier world are dead after
        // that.
        world = TWorld::Create();
        gametask::MakeGameTask(*world);
    }

    // Fills a slot with a task that belongs to no team; fields not set here keep what the world
    // already holds. The reference points into the current world and must not be used after
    // another SetUp.
    TProject& Other(int32_t slot, const char* name, uint8_t kind, uint8_t subKind)
    {
        TProject& task = world->Projects[slot];
        task.Name = name;
        task.Kind = kind;
        task.SubKind = subKind;
        task.Team = -1;
        return task;
    }

    std::unique_ptr<TWorld> world;
};

// The verdict follows quality minus standard: -6 or lower is below, -5 to +5 is standard, +6 to
// +16 is above and +17 on is the best. Against 40 the bands therefore change at 35, 46 and 57.
TEST(GameplayVerdict, TheQualityAgainstTheStandard)
{
    struct Case {
        int32_t standard;
        int32_t quality;
        const char* verdict;
    };
    const Case cases[] = {
        {40, 0, "Below standard"}, {40, 34, "Below standard"}, {40, 35, "Standard"},
        {40, 45, "Standard"},      {40, 46, "Above standard"}, {40, 56, "Above standard"},
        {40, 57, "The best"},      {50, 44, "Below standard"}, {50, 45, "Standard"},
        {50, 55, "Standard"},      {50, 56, "Above standard"}, {50, 67, "The best"},
        {0, 0, "Standard"},        {255, 255, "Standard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.standard << " " << c.quality);
        EXPECT_EQ(GameplayVerdict(c.standard, c.quality), c.verdict);
    }
}

// The percentage is progress * 100 / 15 rounded down: 7 gives 700 / 15 = 46 and 14 gives 93. From
// 15 on the text changes, so no figure of 100% or more is shown.
TEST(NewFeaturesVerdict, PercentOfFifteenUntilDone)
{
    struct Case {
        int32_t progress;
        const char* verdict;
    };
    const Case cases[] = {
        {0, "Not reached (0%)"},   {1, "Not reached (6%)"},  {7, "Not reached (46%)"},
        {14, "Not reached (93%)"}, {15, "New feature done"}, {16, "New feature done"},
        {255, "New feature done"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        EXPECT_EQ(NewFeaturesVerdict(c.progress), c.verdict);
    }
}

TEST_F(ProjectViewTest, AGameShowsItsWorkQualityAndFocus)
{
    const TProjectView view = ProjectView(*world, gametask::Slot);
    ASSERT_TRUE(view.Exists);
    EXPECT_EQ(view.Label_projectName, "Dragon Keep");
    EXPECT_EQ(view.Label_project_subname, "Dragon Keep II");
    EXPECT_TRUE(view.Con_game_stats);
    EXPECT_FALSE(view.ProgressVisible);
    EXPECT_EQ(view.LBL_Weeks_prog, "12 Weeks");
    EXPECT_EQ(view.LBL_Weeks_design, "10 Weeks");
    EXPECT_EQ(view.LBL_Weeks_gfx, "15 Weeks");
    // The work bars compare the amounts left with the largest of them.
    EXPECT_EQ(view.DDLedBar1.Max, 600);
    EXPECT_EQ(view.DDLedBar1.Position, 600);
    EXPECT_EQ(view.DDLedBar2.Position, 300);
    EXPECT_EQ(view.DDLedBar3.Position, 300);
    EXPECT_EQ(view.DDLedBar4.Max, 600); // (40 + 20) x 10
    // At ten per point, 460 is a quality of 46. Against a standard of 40 that is six over, the
    // lowest value GameplayVerdict calls above standard, which agrees with Label10 below.
    EXPECT_EQ(view.DDLedBar4.Position, 460);
    EXPECT_EQ(view.DDLedBar4.LowToMid, 55);
    EXPECT_EQ(view.DDLedBar4.MidToHi, 35);
    EXPECT_EQ(view.DDLedBar5.Max, 150);
    // 70 of 150 is the same 46% that Label8 reports.
    EXPECT_EQ(view.DDLedBar5.Position, 70);
    EXPECT_EQ(view.Label10, "Above standard");
    EXPECT_EQ(view.Label8, "Not reached (46%)");
    EXPECT_EQ(view.TrackBar4, 50);
    EXPECT_EQ(view.LBL_TrackBar5, "50");
    // The hype is the game's own, out of 50 for a task with a team.
    EXPECT_EQ(view.QProgressBar2_hypemeter.Position, 22);
    EXPECT_EQ(view.QProgressBar2_hypemeter.Max, 50);
    EXPECT_FALSE(view.dxbutton3.Visible);
    EXPECT_FALSE(view.dxbutton4.Enabled);
    EXPECT_FALSE(view.BMPButton2.Enabled);
    EXPECT_EQ(view.RichEdit2, (std::vector<std::string>{"Team Manager : Mira Holt (60)",
                                                        "Can manage max. 23 employees",
                                                        "Number of Employees : 3/23"}));
}

// The lock text shows the weeks left less five: 15 gives 10 and 6 gives 1. At 5 nothing remains to
// count, so the focus is disabled and both texts and the colour change together.
TEST_F(ProjectViewTest, TheCoreLocksWithFiveWeeksLeft)
{
    struct Case {
        int32_t weeks;
        bool open;
        const char* lock;
        uint32_t colour;
        const char* progress;
    };
    const Case cases[] = {
        {15, true, "10 weeks until lock of core", Green,
         "Progress (changes to game core still possible)"},
        {6, true, "1 weeks until lock of core", Green,
         "Progress (changes to game core still possible)"},
        {5, false, "Core locked. No more adjustments", ProjectViewRed, "Game Core/Idea Finished"},
        {0, false, "Core locked. No more adjustments", ProjectViewRed, "Game Core/Idea Finished"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weeks);
        gametask::LeaveWeeks(*world, c.weeks);
        const TProjectView view = ProjectView(*world, gametask::Slot);
        EXPECT_EQ(view.FocusEnabled, c.open);
        EXPECT_EQ(view.Label11, c.lock);
        EXPECT_EQ(view.Label11Color, c.colour);
        EXPECT_EQ(view.Label1, c.progress);
    }
}

TEST_F(ProjectViewTest, ANewPlatformOffersItsDealsAndCampaign)
{
    TProject& task = Other(9, "Orion", pkPlatform, psNew);
    task.Platform.Name = "Orion 64";
    task.Platform.UnitCost = 95;
    task.Cost = 1250000;
    task.WorkNeeded = 8000;
    // The 2000 done moves the bar but not the estimate checked at the end: that one divides all
    // 8000 by the skill, where the 6000 left would give 150 weeks.
    task.WorkDone = 2000;
    const TProjectView view = ProjectView(*world, 9);
    EXPECT_EQ(view.Label_project_subname, "Orion 64");
    EXPECT_FALSE(view.Con_game_stats);
    EXPECT_TRUE(view.ProgressVisible);
    EXPECT_EQ(view.QProgressBar1.Max, 8000);
    EXPECT_EQ(view.QProgressBar1.Position, 2000);
    EXPECT_TRUE(view.dxbutton3.Visible);
    EXPECT_TRUE(view.dxbutton3.Enabled);
    EXPECT_EQ(view.dxbutton3.Caption, "Publisher deal");
    EXPECT_TRUE(view.dxbutton4.Enabled);
    EXPECT_TRUE(view.BMPButton2.Enabled);
    // Six pieces of figures, then the configuration: its caption, the main
    // CPU and the memory.
    ASSERT_EQ(view.RichEdit1.size(), 11u);
    // Pieces 0 to 5 are the figures, 6 is this caption, 7 and 8 are the CPU, 9 and 10 the memory.
    // A piece added earlier in the list shifts the fixed indexes used here.
    EXPECT_EQ(view.RichEdit1[6].Text, "Configuration :");
    EXPECT_EQ(view.RichEdit1[9].Text, "Ram      :");
    EXPECT_EQ(view.RichEdit1[2].Text, "Development/design cost :");
    EXPECT_FALSE(view.RichEdit1[2].Value);
    EXPECT_EQ(view.RichEdit1[3].Text, "1250000");
    EXPECT_TRUE(view.RichEdit1[3].Value);
    EXPECT_EQ(view.RichEdit1[5].Text, "95");
    // The team has no hardware skill: no estimate rather than the
    // largest number of weeks.
    EXPECT_EQ(view.RichEdit1[1].Text, "unknown");
    // The task has had no team so far, so both the skill and the team slot have to be set before
    // an estimate can appear.
    world->GameState.Teams[gametask::Team].Hardware = 40;
    task.Team = gametask::Team;
    EXPECT_EQ(ProjectView(*world, 9).RichEdit1[1].Text, "200 Weeks"); // 8000 over 40
}

TEST_F(ProjectViewTest, AnImprovingPlatformCountsItsFourWeeks)
{
    TProject& task = Other(9, "Orion", pkPlatform, psNew);
    task.WorkNeeded = 8000;
    task.WorkDone = 8000;
    // All the work is done, yet the bar is not full: while improving it counts weeks out of four,
    // so 3 left gives 4 - 3 = 1.
    task.Improving = 1;
    task.ImproveWeeksLeft = 3;
    const TProjectView view = ProjectView(*world, 9);
    EXPECT_EQ(view.QProgressBar1.Max, 4);
    EXPECT_EQ(view.QProgressBar1.Position, 1);
    EXPECT_EQ(view.RichEdit1.front().Text, "Improving Product       :3 week(s)");
}

TEST_F(ProjectViewTest, OtherTasksOfferNoDealsAndABuildingNoDetails)
{
    Other(10, "Cheaper", pkPlatform, psLowerCost);
    // psConstruction is paired with pkPeripherals here and with pkOffice in the on-hold test. Both
    // must give the contractor's line and the same estimate.
    TProject& building = Other(11, "Office", pkPeripherals, psConstruction);
    building.WorkNeeded = 5050;
    building.Cost = 400000;
    const TProjectView lower = ProjectView(*world, 10);
    EXPECT_FALSE(lower.dxbutton3.Visible);
    EXPECT_FALSE(lower.dxbutton4.Enabled);
    EXPECT_TRUE(lower.BMPButton2.Enabled);
    const TProjectView office = ProjectView(*world, 11);
    EXPECT_FALSE(office.HypeVisible);
    EXPECT_FALSE(office.BMPButton2.Enabled);
    EXPECT_EQ(office.RichEdit1[1].Text, "50 Weeks"); // 5050 div 101 hundreds
    EXPECT_EQ(office.RichEdit2, (std::vector<std::string>{"Team Manager : Building contractor"}));
}

// Every text of the view, to look for an estimate in.
std::vector<std::string> ViewTexts(const TProjectView& view)
{
    // A text field missing from this list escapes the search for an estimate, so a new one that
    // can name weeks has to be added.
    std::vector<std::string> texts = {view.Label1, view.LBL_Weeks_prog, view.LBL_Weeks_design,
                                      view.LBL_Weeks_gfx, view.Label11};
    for (const TOverviewPiece& piece : view.RichEdit1)
        texts.push_back(piece.Text);
    texts.insert(texts.end(), view.RichEdit2.begin(), view.RichEdit2.end());
    return texts;
}

// A task whose team has nobody left says it is on hold and why, above its
// progress and in the team's section, and estimates no weeks from the sums
// the team kept. A building is its contractor's and never waits for a team.
TEST_F(ProjectViewTest, ATaskOfATeamWithNobodySaysItIsOnHoldWithNoEstimate)
{
    struct Case {
        const char* name;
        uint8_t kind;
        uint8_t subKind;
        bool improving;
    };
    const Case cases[] = {
        {"a game", pkGame, psNew, false},
        {"an engine", pkEngine, psNew, false},
        {"a platform design", pkPlatform, psNew, false},
        {"an improving platform", pkPlatform, psNew, true},
        {"a cost reduction", pkPlatform, psLowerCost, false},
        {"hardware research", pkResearch, ps2DChip, false},
    };
    const std::vector<std::string> teamLines = {"Team : Blue",
                                                "Nobody is in the team: the task is on hold.",
                                                "Put an employee into the team to go on."};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rewrites the task and empties the team, so it starts from a new world. The
        // references below must be taken after this call, since it destroys the world they would
        // otherwise point into.
        SetUp();
        TProject& task = world->Projects[gametask::Slot];
        task.Kind = c.kind;
        task.SubKind = c.subKind;
        task.WorkNeeded = 8000;
        task.Improving = c.improving;
        // Three weeks left would put a countdown into the texts if the hold did not replace it,
        // which gives the search below something to catch.
        task.ImproveWeeksLeft = c.improving ? 3 : 0;
        TTeam& team = world->GameState.Teams[gametask::Team];
        // The skills stay on the team although its members go: 8000 of work over 40 would still
        // give 200 weeks, so the view has to look at the members and not only at the sums.
        team.Hardware = team.Research = 40;
        for (int32_t& member : team.Members)
            member = 0;
        const TProjectView view = ProjectView(*world, gametask::Slot);
        ASSERT_TRUE(view.Exists);
        EXPECT_EQ(view.Label1, "On hold: Blue has nobody");
        EXPECT_EQ(view.RichEdit2, teamLines);
        if (c.kind == pkGame) {
            EXPECT_EQ(view.LBL_Weeks_prog, "On hold");
            EXPECT_EQ(view.LBL_Weeks_design, "On hold");
            EXPECT_EQ(view.LBL_Weeks_gfx, "On hold");
            EXPECT_EQ(view.Label11, "On hold: Blue has nobody");
        }
        // Leaving off the first letter finds both "Week" and "week".
        for (const std::string& text : ViewTexts(view))
            EXPECT_EQ(text.find("eek"), std::string::npos) << text;
        // Someone put back into the team brings the estimate back.
        team.Members[1] = gametask::Leader;
        const TProjectView staffed = ProjectView(*world, gametask::Slot);
        // The normal text differs between kinds of task, so only the departure from the hold text
        // is checked.
        EXPECT_NE(staffed.Label1, view.Label1);
        EXPECT_EQ(staffed.RichEdit2.front(), "Team Manager : Mira Holt (60)");
    }
    // A building whose team field names the emptied team.
    SetUp();
    TProject& building = Other(11, "Office", pkOffice, psConstruction);
    // If the hold were decided from the team field alone, this building would wait as well.
    building.Team = gametask::Team;
    building.WorkNeeded = 5050;
    for (int32_t& member : world->GameState.Teams[gametask::Team].Members)
        member = 0;
    const TProjectView office = ProjectView(*world, 11);
    EXPECT_EQ(office.Label1, "Current Progress");
    EXPECT_EQ(office.RichEdit1[1].Text, "50 Weeks");
    EXPECT_EQ(office.RichEdit2, (std::vector<std::string>{"Team Manager : Building contractor"}));
}

TEST_F(ProjectViewTest, NoTaskNoView)
{
    // Zero, a negative slot, a slot left unfilled and one past MaxProjects must all come back with
    // Exists false.
    for (const int32_t slot : {0, -3, 12, MaxProjects + 1}) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(ProjectView(*world, slot).Exists);
    }
}

TEST_F(ProjectViewTest, ATeamSlotOutsideTheTeamsShowsNoTeamLines)
{
    // TeamCount is the last valid slot, and 0 counts as no team just as -1 does.
    for (const int32_t team : {-1, 0, TeamCount + 1, 700}) {
        SCOPED_TRACE(team);
        world->Projects[gametask::Slot].Team = team;
        const TProjectView view = ProjectView(*world, gametask::Slot);
        EXPECT_TRUE(view.RichEdit2.empty());
        // Without a valid team the hype is out of 100, where the same game with its team shows it
        // out of 50.
        EXPECT_EQ(view.QProgressBar2_hypemeter.Max, 100);
    }
}

} // namespace
