// The team choice dialog's rules on a small hand-made world: which teams are
// offered, what the grid shows for each kind of task, the task's name, and
// the estimate of weeks and expenses with and without freelancers.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/program_world.h"
#include "engine/views/team_choice_view.h"
#include "model/code_sets.h"
#include "model/team_dialog_state.h"
#include "model/world.h"

namespace {

// Two people on 2,000 a month each: the team costs 1,000 a week.
constexpr int32_t WeeklyCost = 1000;

// Fixture with two worlds. The view functions are given the world member, a new one for each test,
// while World() is the program-wide state that only the last test fills. Every test starts with
// platform 3 named and team 2, Coders, staffed and idle; skills and workloads are left for the
// test to set.
class TeamChoiceViewTest : public ::testing::Test {
protected:
    // The two levels are fixed because they feed the estimates: game level 1 prices a freelancer
    // at 1,000 a week, and research level 0 makes the research factor level + 1 equal to one.
    // Tests that need other prices or factors change them before estimating.
    void SetUp() override
    {
        World().Reset();
        world = TWorld::Create();
        S().GameLevel = 1;
        S().ResearchLevel = 0;
        world->Platforms[3].Name = "Nova 64";
        MakeTeam(2, "Coders");
    }
    // The program-wide state outlives the fixture, so it is reset here as well and nothing a test
    // wrote there reaches the next one.
    void TearDown() override { World().Reset(); }

    // Fills slots 1 and 2 with people numbered 10 * team + slot, so team 2 gets 21 and 22 and team
    // 9 gets 91 and 92, and no two teams made here share an employee. Slot 1 is the leader. Both
    // wages are 2,000, which is what WeeklyCost relies on. The returned reference points into the
    // world, so callers can go on to make the team busy or leaderless.
    TTeam& MakeTeam(int32_t team, const std::string& name)
    {
        TTeam& entry = S().Teams[team];
        entry.Name = name;
        entry.Spirit = 60;
        for (int32_t slot = 1; slot <= 2; ++slot) {
            const int32_t person = 10 * team + slot;
            entry.Members[slot] = person;
            world->Employees[person].WorksForPlayer = 1;
            world->Employees[person].Wage = 2000;
        }
        return entry;
    }
    TGameState& S() { return world->GameState; }
    // Builds a wide call with one total of work. Games are estimated from their three discipline
    // workloads instead, so game tests pass 0 here and set those fields afterwards.
    TTeamChoiceCall Call(int32_t kind, int32_t subKind, int32_t work)
    {
        TTeamChoiceCall call;
        call.Kind = kind;
        call.SubKind = subKind;
        call.WorkTotal = work;
        call.Wide = true;
        return call;
    }

    std::unique_ptr<TWorld> world;
};

// The platform's name is a prefix for games and core libraries only. Hardware tasks ignore it even
// when a platform is given, as the lower cost case with platform 3 shows, and platform 0 leaves
// the bare text.
TEST_F(TeamChoiceViewTest, TaskTypeNamesThePlatformOnlyWhereTheTaskUsesIt)
{
    struct Case {
        int32_t kind, subKind, platform;
        const char* text;
    };
    const Case cases[] = {
        {pkGame, psNew, 3, "Nova 64 Software"},
        {pkGame, psNew, 0, "Software"},
        {pkPlatform, psNew, 0, "Hardware"},
        {pkPlatform, psLowerCost, 3, "Hardware"},
        {pkResearch, psTextLibrary, 3, "Nova 64 Text Mode core library"},
        {pkResearch, ps2DLibrary, 3, "Nova 64 2D mode core library"},
        {pkResearch, ps3DLibrary, 3, "Nova 64 3D mode core library"},
        {pkResearch, psChipSize, 0, "Chip Miniaturization"},
        {pkResearch, psMotherboard, 0, "Motherboard"},
        {pkResearch, psChipSpeed, 0, "Chip Speed tweak"},
        {pkResearch, ps2DChip, 0, "2D Blitter Chip"},
        {pkResearch, ps3DChip, 0, "3D Vector chip"},
        {pkResearch, psFloatChip, 0, "Floating point chip"},
        {pkApplication, psWordProcessor, 0, "Word processing core"},
        {pkApplication, psSpreadsheet, 0, "Spreadsheet core"},
        {pkApplication, psDatabase, 0, "Database app core"},
        {pkApplication, psPaint, 0, "Painting app core"},
        {pkApplication, psBrowser, 0, "Browser core"},
        {pkApplication, psEmailNews, 0, "News-EMail app core"},
        {pkApplication, 24, 0, "Application"}, // no core of its own
        {pkPeripherals, psController, 0, "Peripheral Controller"},
        // The peripheral's own prefix replaces the platform's name.
        {pkPeripherals, psCasing, 3, "Peripheral Casing"},
        {pkPeripherals, psNew, 3, ""},
        // A platform index outside the table names nothing.
        {pkGame, psNew, 9999, "Software"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TaskTypeText(*world, c.kind, c.subKind, c.platform), c.text)
            << "kind " << c.kind << " subkind " << c.subKind << " platform " << c.platform;
}

// A team is offered when it has someone in slot 1 and no task. Busy team 5 fails on the task and
// team 6 on the empty first slot, although it still has a member.
TEST_F(TeamChoiceViewTest, OnlyIdleTeamsWithALeaderAreOffered)
{
    MakeTeam(5, "Busy").Task = 7;
    TTeam& leaderless = MakeTeam(6, "Leaderless");
    leaderless.Members[1] = 0; // a member left in slot 2, nobody in charge
    MakeTeam(9, "Artists");

    EXPECT_TRUE(TeamIsChoosable(*world, 2));
    EXPECT_FALSE(TeamIsChoosable(*world, 5));
    EXPECT_FALSE(TeamIsChoosable(*world, 6));
    EXPECT_FALSE(TeamIsChoosable(*world, 1)); // never formed
    // Numbers just outside the table, 0 and 21, must be answered with false and not looked up.
    EXPECT_FALSE(TeamIsChoosable(*world, 0));
    EXPECT_FALSE(TeamIsChoosable(*world, 21));

    const TTeamChoiceView view = TeamChoiceView(*world, Call(pkGame, psNew, 0));
    // The header and two teams. Skipped teams leave no gap, so a row number is not a team number:
    // row 2 holds team 9, and the number column is what links them.
    ASSERT_EQ(view.StringGrid1.size(), 3u);
    EXPECT_EQ(view.StringGrid1[1][0], "Coders");
    EXPECT_EQ(view.StringGrid1[1][TeamGridNumberColumn], "2");
    EXPECT_EQ(view.StringGrid1[2][0], "Artists");
    EXPECT_EQ(TeamOfRow(view, 2), 9);
    // The header row and a row past the end both give 0, the value that means no team.
    EXPECT_EQ(TeamOfRow(view, 0), 0);
    EXPECT_EQ(TeamOfRow(view, 3), 0);
}

// A star hides a strength the task does not draw on. Coding, design and graphics appear as they
// are, while hardware and research are divided by ten and truncated, so 129 reads 12 and 87 reads
// 8.
TEST_F(TeamChoiceViewTest, GridShowsOnlyTheStrengthsTheTaskUses)
{
    TTeam& team = S().Teams[2];
    team.Coding = 40;
    team.Design = 30;
    team.Graphics = 20;
    team.Hardware = 129; // shown in tens, truncated
    team.Research = 87;
    struct Case {
        int32_t kind, subKind;
        const char *coding, *design, *graphics, *hardware, *research;
    };
    // The two libraries differ on purpose: the 2D one shows hardware and the 3D one does not. The
    // lower cost task shows the same columns as a new platform.
    const Case cases[] = {
        {pkGame, psNew, "40", "30", "20", "*", "*"},
        {pkPlatform, psNew, "*", "*", "*", "12", "8"},
        {pkPlatform, psLowerCost, "*", "*", "*", "12", "8"},
        {pkPeripherals, psController, "*", "*", "*", "12", "*"},
        {pkResearch, psChipSize, "40", "*", "*", "12", "8"},
        {pkResearch, ps2DLibrary, "40", "*", "*", "12", "8"},
        {pkResearch, ps3DLibrary, "40", "*", "*", "*", "8"},
        {pkApplication, psWordProcessor, "40", "*", "*", "12", "*"},
    };
    for (const Case& c : cases) {
        const TTeamChoiceView view = TeamChoiceView(*world, Call(c.kind, c.subKind, 100));
        ASSERT_EQ(view.StringGrid1.size(), 2u);
        // The two cells reading 2 are unrelated: the second column counts the employees and the
        // last is the team's number, whose header is blank.
        const TTeamGridRow expected = {"Coders",   "2",        "60",       c.coding, c.design,
                                       c.graphics, c.hardware, c.research, "2"};
        EXPECT_EQ(view.StringGrid1[1], expected) << "kind " << c.kind << " subkind " << c.subKind;
    }
    const TTeamGridRow header = {"Team name", "Employees", "Team spirit", "Coding", "Design",
                                 "GFX",       "Hardware",  "Research",    ""};
    EXPECT_EQ(TeamChoiceView(*world, Call(pkGame, psNew, 0)).StringGrid1[0], header);
}

// The same call is shown in both forms, so the differences come from Wide alone. The narrow form
// drops the second button and both panels.
TEST_F(TeamChoiceViewTest, WideAndNarrowForms)
{
    TTeamChoiceCall call = Call(pkGame, psNew, 0);
    call.Platform = 3;
    const TTeamChoiceView wide = TeamChoiceView(*world, call);
    EXPECT_EQ(wide.Label1, "Choose a team for the new task :");
    EXPECT_EQ(wide.FormWidth, 687);
    EXPECT_EQ(wide.BMPButton1Left, 512);
    EXPECT_TRUE(wide.BMPButton2Visible);
    EXPECT_TRUE(wide.Panel1Visible);
    EXPECT_TRUE(wide.dxContainer1Visible);
    EXPECT_EQ(wide.Label21, "Nova 64 Software");

    call.Wide = false;
    const TTeamChoiceView narrow = TeamChoiceView(*world, call);
    EXPECT_EQ(narrow.Label1, "Which team should execute the task :");
    EXPECT_EQ(narrow.FormWidth, 493);
    EXPECT_EQ(narrow.BMPButton1Left, 400);
    EXPECT_FALSE(narrow.BMPButton2Visible);
    EXPECT_FALSE(narrow.Panel1Visible);
    EXPECT_FALSE(narrow.dxContainer1Visible);

    // Call makes these wide, so it is the kind that hides the container: it needs both the wide
    // form and a game.
    for (int32_t kind : {pkPlatform, pkResearch, pkApplication, pkPeripherals})
        EXPECT_FALSE(TeamChoiceView(*world, Call(kind, psNew, 10)).dxContainer1Visible) << kind;
}

// Each kind divides the work by its own strength and truncates: 99 over 20 gives 4 weeks. An empty
// result means no estimate is possible, which differs from 0 weeks.
TEST_F(TeamChoiceViewTest, NonGameEstimates)
{
    struct Case {
        const char* what;
        int32_t kind, subKind, work;
        int32_t coding, hardware, research, researchLevel;
        std::optional<int64_t> weeks;
    };
    // Platform design: 1000 / (10 * 20) = 5. Research: 600 / (50 * (2 + 1)) = 4. The core library
    // case sets research 50 and level 2 as well, yet gives 900 / (10 * 30) = 3, so neither counts
    // there. Zero work gives 0 weeks even with zero hardware, so the work is considered before the
    // missing divisor.
    const Case cases[] = {
        {"peripheral: work over the hardware total", pkPeripherals, psController, 100, 0, 20, 0, 0,
         5},
        {"casing works the same", pkPeripherals, psCasing, 100, 0, 20, 0, 0, 5},
        {"weeks are truncated", pkPeripherals, psController, 99, 0, 20, 0, 0, 4},
        {"platform design: ten times the hardware", pkPlatform, psNew, 1000, 0, 20, 0, 0, 5},
        {"lower cost: the caller's weeks, whatever the team", pkPlatform, psLowerCost, 7, 0, 0, 0,
         0, 7},
        {"application: ten times the coding", pkApplication, psBrowser, 900, 30, 0, 0, 0, 3},
        {"research: research times level + 1", pkResearch, psChipSize, 600, 0, 0, 50, 2, 4},
        {"core library: coding, not research", pkResearch, ps2DLibrary, 900, 30, 0, 50, 2, 3},
        {"no hardware: no estimate", pkPeripherals, psController, 100, 0, 0, 0, 0, std::nullopt},
        {"no research: no estimate", pkResearch, psMotherboard, 100, 0, 0, 0, 0, std::nullopt},
        {"no coding: no estimate", pkApplication, psPaint, 100, 0, 0, 0, 0, std::nullopt},
        {"no work: nothing to wait for", pkPeripherals, psController, 0, 0, 0, 0, 0, 0},
        {"a kind no rule covers", pkEngine, psEngineUpgrade, 100, 30, 30, 30, 0, std::nullopt},
    };
    // All three strengths are written for every case because the same team is reused; a value left
    // from the case before would change the next estimate.
    for (const Case& c : cases) {
        TTeam& team = S().Teams[2];
        team.Coding = c.coding;
        team.Hardware = c.hardware;
        team.Research = c.research;
        team.StudyTime = 15;
        S().ResearchLevel = static_cast<uint8_t>(c.researchLevel);
        // The 50,000 of external costs is passed to show that it is left out for these kinds: five
        // weeks cost 5,000, not 55,000.
        const TTeamEstimate estimate =
            EstimateTeam(*world, Call(c.kind, c.subKind, c.work), 2, {}, 50000);
        EXPECT_EQ(estimate.Weeks, c.weeks) << c.what;
        const std::optional<int64_t> expenses =
            c.weeks ? std::optional<int64_t>(WeeklyCost * *c.weeks) : std::nullopt;
        EXPECT_EQ(estimate.Expenses, expenses) << c.what << " (no external costs off games)";
        EXPECT_EQ(estimate.StudyTime, 15) << c.what;
        // The weeks per discipline stay empty for tasks that are not games.
        EXPECT_FALSE(estimate.CodingWeeks) << c.what;
    }
}

// Disciplines run side by side, so the longest one sets the weeks: 100 / 10, 80 / 8 and 60 / 5
// give 10, 10 and 12. Expenses are then 12 * 1,000 + 4,000 = 16,000.
TEST_F(TeamChoiceViewTest, GameEstimateTakesTheSlowestDisciplineAndPaysTheFreelancers)
{
    TTeam& team = S().Teams[2];
    team.Coding = 10;
    team.Design = 8;
    team.Graphics = 5;
    TTeamChoiceCall call = Call(pkGame, psNew, 0);
    call.CodingWork = 100;
    call.DesignWork = 80;
    call.GraphicsWork = 60;

    const TTeamEstimate alone = EstimateTeam(*world, call, 2, {}, 4000);
    EXPECT_EQ(alone.CodingWeeks, 10);
    EXPECT_EQ(alone.DesignWeeks, 10);
    EXPECT_EQ(alone.GraphicsWeeks, 12);
    EXPECT_EQ(alone.Weeks, 12);
    EXPECT_EQ(alone.Expenses, WeeklyCost * 12 + 4000);

    S().GameLevel = 2;
    // Each freelancer adds one to the discipline's skill, so the divisors become 13, 11 and 8, and
    // all three results truncate to 7. The total is 7,000 for the team, 78,750 for the freelancers
    // and 4,000 external, or 89,750.
    const TTeamEstimate helped = EstimateTeam(*world, call, 2, {3, 3, 3}, 4000);
    EXPECT_EQ(helped.CodingWeeks, 7);   // 100 / 13
    EXPECT_EQ(helped.DesignWeeks, 7);   // 80 / 11
    EXPECT_EQ(helped.GraphicsWeeks, 7); // 60 / 8
    // An assertion that stops the test, because the next check dereferences Expenses.
    ASSERT_EQ(helped.Weeks, 7);
    // Nine freelancers at 1,250 a week each, for every estimated week.
    EXPECT_EQ(*helped.Expenses - WeeklyCost * 7 - 4000, 9 * 1250 * 7);
}

// One discipline with work and nobody able to do it leaves the whole game without weeks or
// expenses, even though coding alone could be estimated. Two graphics freelancers are enough to
// lift that: 60 / 2 = 30 weeks, longer than the 10 for coding.
TEST_F(TeamChoiceViewTest, GameDisciplineWithoutSkillNeedsFreelancersOrNoWork)
{
    TTeam& team = S().Teams[2];
    team.Coding = 10;
    team.Design = 0;
    team.Graphics = 0;
    TTeamChoiceCall call = Call(pkGame, psNew, 0);
    call.CodingWork = 100;
    call.DesignWork = 0; // nothing to design: no divisor needed
    call.GraphicsWork = 60;

    const TTeamEstimate stuck = EstimateTeam(*world, call, 2, {}, 0);
    EXPECT_EQ(stuck.DesignWeeks, 0);
    EXPECT_FALSE(stuck.GraphicsWeeks);
    EXPECT_FALSE(stuck.Weeks);
    EXPECT_FALSE(stuck.Expenses);

    const TTeamEstimate helped = EstimateTeam(*world, call, 2, {0, 0, 2}, 0);
    EXPECT_EQ(helped.GraphicsWeeks, 30);
    EXPECT_EQ(helped.Weeks, 30);
}

// Across these three levels each step adds 250 to a base of 1,000.
TEST_F(TeamChoiceViewTest, FreelancerPriceRisesWithTheGameLevel)
{
    EXPECT_EQ(FreelancerWeeklyCost(1), 1000);
    EXPECT_EQ(FreelancerWeeklyCost(2), 1250);
    EXPECT_EQ(FreelancerWeeklyCost(3), 1500);
}

TEST_F(TeamChoiceViewTest, FreelancerCountFromASpinEdit)
{
    const std::pair<long double, int32_t> cases[] = {{0, 0},  {3, 3},   {2.4L, 2}, {2.6L, 3},
                                                     {-1, 0}, {10, 10}, {14, 10}};
    for (const auto& [spin, count] : cases)
        EXPECT_EQ(FreelancerCount(spin), count) << static_cast<double>(spin);
}

// The same state is altered step by step, so each block depends on the fields set before it. A
// dash stands for a missing estimate, while the coding weeks label is blank for tasks that are not
// games.
TEST_F(TeamChoiceViewTest, EstimateLabels)
{
    TTeam& team = S().Teams[2];
    team.Hardware = 20;
    team.StudyTime = 12;
    TTeamDialogState state;
    state.Call = Call(pkPeripherals, psController, 100);
    state.ShownTeam = 2;
    TTeamEstimateView view = TeamEstimateView(*world, state, {});
    EXPECT_EQ(view.Label4, "5");
    EXPECT_EQ(view.Label19, "5000");
    EXPECT_EQ(view.Label24, "12");
    EXPECT_EQ(view.Label7, "");

    team.Hardware = 0;
    view = TeamEstimateView(*world, state, {});
    EXPECT_EQ(view.Label4, "-");
    EXPECT_EQ(view.Label19, "-");

    state.Call = Call(pkGame, psNew, 0);
    state.Call.CodingWork = 50;
    state.Call.DesignWork = 40;
    state.Call.GraphicsWork = 30;
    team.Coding = 10;
    team.Design = 10;
    team.Graphics = 0;
    state.GameExternalCosts = 700;
    // Coding 50 / 10 = 5, design 40 / 10 = 4, and graphics 30 / (0 + 3) = 10, which sets the
    // weeks. Expenses are 10,000 + 30,000 + 700 = 40,700; the external costs come from the state,
    // not the call.
    view = TeamEstimateView(*world, state, {0, 0, 3});
    EXPECT_EQ(view.Label7, "5");
    EXPECT_EQ(view.Label10, "4");
    EXPECT_EQ(view.Label11, "10");
    EXPECT_EQ(view.Label4, "10");
    EXPECT_EQ(view.Label19, std::to_string(WeeklyCost * 10 + 3 * 1000 * 10 + 700));

    state.ShownTeam = 0; // not a team: nothing to estimate
    view = TeamEstimateView(*world, state, {});
    EXPECT_EQ(view.Label4, "-");
    EXPECT_EQ(view.Label24, "0");
}

// Opening settles two separate things, the selected row and the team shown, and they can disagree
// when the preselected team has no row.
TEST_F(TeamChoiceViewTest, OpeningSelectsThePreselectedTeamOrKeepsTheRow)
{
    MakeTeam(4, "Hardware");
    MakeTeam(7, "Research").Task = 12; // busy: no row
    MakeTeam(9, "Artists");
    const TTeamChoiceView view = TeamChoiceView(*world, Call(pkGame, psNew, 0));
    ASSERT_EQ(view.StringGrid1.size(), 4u); // header, teams 2, 4, 9

    struct Case {
        int32_t preselected, previousRow, row, shown;
    };
    // Rows 1, 2 and 3 are teams 2, 4 and 9. A previous row of 8 is brought down to 3, and 0 is
    // raised to 1 because row 0 is the header.
    const Case cases[] = {
        {9, 1, 3, 9}, // listed: its row
        {7, 2, 2, 7}, // busy: still shown, the row stays
        {0, 2, 2, 4}, // none: the selected row's team
        {0, 8, 3, 9}, // the row kept within the rows
        {0, 0, 1, 2},
    };
    for (const Case& c : cases) {
        const TTeamChoiceOpening opening = OpenTeamChoice(view, c.preselected, c.previousRow);
        EXPECT_EQ(opening.Row, c.row) << c.preselected << "/" << c.previousRow;
        EXPECT_EQ(opening.ShownTeam, c.shown) << c.preselected << "/" << c.previousRow;
    }
}

// Row 1 belongs to Coders, but the shown team is 7, and both the estimate, 100 / 50 = 2 weeks, and
// the confirmed answer follow the shown team.
TEST_F(TeamChoiceViewTest, BusyPreselectedTeamIsEstimatedAndConfirmed)
{
    TTeam& busy = MakeTeam(7, "Research");
    busy.Task = 12;
    busy.Hardware = 50;
    TTeamDialogState state;
    BeginTeamChoice(state, Call(pkPeripherals, psController, 100));
    state.ShownTeam = OpenTeamChoice(TeamChoiceView(*world, state.Call), 7, 1).ShownTeam;
    EXPECT_EQ(TeamEstimateView(*world, state, {}).Label4, "2");
    ConfirmTeamChoice(state, {});
    EXPECT_EQ(state.ChosenTeam, 7);
}

// Beginning clears the old answer, confirming copies the shown team and limits each freelancer
// count to 0 to 10, and cancelling clears only the team. A caller must therefore check for a
// nonzero team before reading the counts.
TEST_F(TeamChoiceViewTest, ConfirmAndCancelLeaveTheCallerItsAnswer)
{
    TTeamDialogState state;
    state.ChosenTeam = 6; // left from an earlier use
    state.ChosenFreelancersDesign = 4;
    BeginTeamChoice(state, Call(pkGame, psNew, 0));
    EXPECT_EQ(state.ChosenTeam, 0) << "a window closed without a button answers Cancel";
    EXPECT_EQ(state.ChosenFreelancersDesign, 0);
    state.ShownTeam = 2;
    ConfirmTeamChoice(state, {3, 12, -2});
    EXPECT_EQ(state.ChosenTeam, 2);
    EXPECT_EQ(state.ChosenFreelancersProgramming, 3);
    EXPECT_EQ(state.ChosenFreelancersDesign, 10);
    EXPECT_EQ(state.ChosenFreelancersGraphics, 0);

    CancelTeamChoice(state);
    EXPECT_EQ(state.ChosenTeam, 0);
    EXPECT_EQ(state.ChosenFreelancersProgramming, 3); // Cancel does not clear them

    // Beginning again leaves ShownTeam at 2, which is why this confirm answers 2 without setting
    // it anew.
    BeginTeamChoice(state, Call(pkApplication, psBrowser, 100));
    ConfirmTeamChoice(state, {3, 3, 3}); // the panel is hidden off games
    EXPECT_EQ(state.ChosenTeam, 2);
    EXPECT_EQ(state.ChosenFreelancersProgramming, 0);
    EXPECT_EQ(state.ChosenFreelancersDesign, 0);
    EXPECT_EQ(state.ChosenFreelancersGraphics, 0);
}

// Works on the program-wide state, not the fixture's world. Each field gets a nonzero value first,
// so finding 0 afterwards proves that Reset cleared it.
TEST_F(TeamChoiceViewTest, ANewRunForgetsTheDialogs)
{
    World().Program.TeamDialogs.ChosenTeam = 5;
    World().Program.TeamDialogs.ChosenFreelancersGraphics = 2;
    World().Program.TeamDialogs.LeaderChosenCount = 4;
    World().Program.TeamDialogs.GameExternalCosts = 900;
    World().Reset();
    EXPECT_EQ(World().Program.TeamDialogs.ChosenTeam, 0);
    EXPECT_EQ(World().Program.TeamDialogs.ChosenFreelancersGraphics, 0);
    EXPECT_EQ(World().Program.TeamDialogs.LeaderChosenCount, 0);
    EXPECT_EQ(World().Program.TeamDialogs.GameExternalCosts, 0);
}

} // namespace
