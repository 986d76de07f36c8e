// People leaving the staff of a started game: a team whose only member
// retires at the game's own year end keeps its game, which waits with nobody
// to work it, and the player is told; someone moved into the team takes the
// game up where it stopped. A student who leaves leaves no study task.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/program_world.h"
#include "engine/active_player/active_plan.h"
#include "engine/active_player/active_player_ui.h"
#include "engine/active_player/headless_game.h"
#include "engine/active_player/play_step_commands.h"
#include "engine/commands/hiring_commands.h"
#include "engine/commands/staff_commands.h"
#include "engine/commands/study_commands.h"
#include "engine/saves/saved_game.h"
#include "engine/turn/turn_trigger.h"
#include "engine/views/desktop_status_view.h"
#include "engine/views/project_view.h"
#include "engine/views/task_list_view.h"
#include "model/code_sets.h"
#include "model/hiring_state.h"
#include "model/rules/project_rules.h"
#include "model/rules/team_rules.h"
#include "model/world.h"
#include "support/shipped_game_test.h"
#include "support/started_game.h"
#include "test_support.h"

namespace {

class StaffLeaving : public vxtest::ShippedGameTest {
protected:
    // How far a game has got, and what it has cost.
    struct TGameProgress {
        int32_t workDone, programming, design, graphics, cost;
        bool operator==(const TGameProgress&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const TGameProgress& p)
        {
            return out << "done " << p.workDone << ", left " << p.programming << "/" << p.design
                       << "/" << p.graphics << ", cost " << p.cost;
        }
    };
    static TGameProgress ProgressOf(const TProject& task)
    {
        return {task.WorkDone, task.Game.WorkLeftProgramming, task.Game.WorkLeftDesign,
                task.Game.WorkLeftGraphics, task.Cost};
    }

    static void PlayWeek() { PlayTurnFromTurnBar(World(), TTurnTrigger::NextWeek); }

    // The company of seed 33 as it starts in 1985, its founder alone in team 1.
    void StartCompany()
    {
        THeadlessOptions options;
        options.Seed = 33;
        options.StartYear = 1985;
        options.UntilYear = 1985;
        options.PlayTimeFolder = temp.path();
        vxtest::PlayOnce(World(), options, ui);
    }

    // A game the game wizard plans, started for team 1: its task's slot, or
    // 0 when nothing could be planned or started.
    static int32_t StartGameOfTeam1()
    {
        TWorld& world = World();
        const std::optional<TGameWizardState> plan = PlanGame(world, 1);
        if (!plan)
            return 0;
        TPlayStep start;
        start.Kind = TPlayStepKind::StartGame;
        start.Wizard = *plan;
        return ApplyPlayStep(world, start).Ok ? world.GameState.Teams[1].Task : 0;
    }

    // A programmer found by the agency and put into the team; 0 when the
    // agency or the team refused.
    static int32_t HireInto(int32_t team)
    {
        TWorld& world = World();
        THiringState& hiring = world.Program.Hiring;
        BeginAgencySearch(hiring, epProgrammer, 50000, 1);
        if (!AgencySearch(world, hiring, false).Ok || !AgencyHire(world, hiring).Ok)
            return 0;
        const int32_t person = hiring.AgencyCandidate;
        return AgencyAssign(world, hiring, team).Ok ? person : 0;
    }

    bool Told(const std::string& line) const
    {
        const auto& events = ui.Events();
        return std::any_of(events.begin(), events.end(), [&](const auto& event) {
            return event.kind == "ShowBox" && event.caption == "Retirement" &&
                   event.text.find(line) != std::string::npos;
        });
    }

    vxtest::TempDir temp;
    ActivePlayerUi ui{World()};
};

TEST_F(StaffLeaving, ARetiredLastMemberLeavesTheGameWaitingUntilSomeoneIsMovedIntoTheTeam)
{
    StartCompany();
    TWorld& world = World();
    const int32_t slot = StartGameOfTeam1();
    ASSERT_GT(slot, 0);
    TTeam& team = world.GameState.Teams[1];
    TProject& task = world.Projects[slot];
    // Enough work that the game is still being made at the year's end.
    task.Game.WorkLeftProgramming = task.Game.WorkLeftDesign = task.Game.WorkLeftGraphics = 1000000;
    // The team is cut to its leader, aged 69; the others move to team 2,
    // the last of them as a member whom the player may move back.
    ASSERT_GE(TeamSize(world, 1), 3) << "the company starts with a team of three";
    while (TeamSize(world, 1) > 1)
        ASSERT_TRUE(MoveTeamMember(world, team.Members[2], 1, 2).Ok);
    const int32_t member = world.GameState.Teams[2].Members[TeamSize(world, 2)];
    world.Employees[team.Members[1]].Age = 69;

    const int32_t year = world.Run.CurrentYear;
    while (world.Run.CurrentYear == year && !world.Run.TerminateRequested)
        PlayWeek();
    ASSERT_EQ(world.Run.CurrentYear, year + 1);
    EXPECT_EQ(TeamSize(world, 1), 0);
    EXPECT_EQ(team.Task, slot);
    EXPECT_EQ(task.Team, 1);
    EXPECT_TRUE(Told("The team " + team.Name.Str() + " has nobody left: its task " +
                     task.Name.Str() + " is on hold until you put an employee into the team."));

    const TGameProgress held = ProgressOf(task);
    for (int week = 0; week < 6; ++week) {
        PlayWeek();
        EXPECT_EQ(ProgressOf(task), held) << "week " << world.Run.CurrentWeek;
    }

    ASSERT_TRUE(MoveTeamMember(world, member, 2, 1).Ok);
    ASSERT_EQ(TeamSize(world, 1), 1);
    EXPECT_EQ(team.Task, slot);
    PlayWeek();
    EXPECT_GT(task.WorkDone, held.workDone);
    EXPECT_LT(task.Game.WorkLeftProgramming, held.programming);
}

// A team its people are moved out of keeps its game on hold, and a held
// platform's improvement waits too. The desktop's task tile and line, the
// project view and the warning line say the task is on hold because the
// team has nobody, with no weeks estimate, in the game played and in the
// same game saved and loaded.
TEST_F(StaffLeaving, AHeldTaskIsSaidOnHoldAndChangesNothingAlsoAfterALoad)
{
    StartCompany();
    TWorld& world = World();
    world.GameState.Cash = 50000000; // no cash warning in front of the one looked for
    const int32_t slot = StartGameOfTeam1();
    ASSERT_GT(slot, 0);
    TTeam& team = world.GameState.Teams[1];
    world.Projects[slot].Game.WorkLeftProgramming = 1000000;
    // Everyone leaves team 1: the members for team 2, and the leader, whom
    // no command moves (he leaves as he retires), for team 3.
    while (TeamSize(world, 1) > 1)
        ASSERT_TRUE(MoveTeamMember(world, team.Members[2], 1, 2).Ok);
    ASSERT_TRUE(MoveEmployeeToTeam(world, team.Members[1], 1, 3));
    ASSERT_EQ(TeamSize(world, 1), 0);
    ASSERT_EQ(team.Task, slot);
    // A platform being improved by team 4, which has nobody either.
    ASSERT_EQ(TeamSize(world, 4), 0);
    ASSERT_EQ(world.GameState.Teams[4].Task, 0);
    const int32_t platform = CreateProject(world, "Orion", pkPlatform, psNew, 0, 0, 4);
    ASSERT_GT(platform, 0);
    world.GameState.Teams[4].Task = platform;
    world.Projects[platform].Improving = 1;
    world.Projects[platform].ImproveWeeksLeft = 3;

    const TGameProgress held = ProgressOf(world.Projects[slot]);
    for (int week = 0; week < 3; ++week) {
        PlayWeek();
        EXPECT_EQ(ProgressOf(world.Projects[slot]), held) << "week " << world.Run.CurrentWeek;
        EXPECT_EQ(world.Projects[platform].ImproveWeeksLeft, 3) << "week " << world.Run.CurrentWeek;
    }
    ASSERT_EQ(CheckWorldInvariants(world), std::vector<std::string>{});
    world.GameState.Cash = 50000000;

    const std::string game = world.Projects[slot].Name.Str();
    const auto expectOnHold = [&](const TWorld& shown) {
        const TTaskTilesView tiles = TaskTilesView(shown, {});
        const auto tile = std::find_if(tiles.Software.begin(), tiles.Software.end(),
                                       [&](const TTaskTileView& t) { return t.Tag == slot; });
        ASSERT_NE(tile, tiles.Software.end());
        EXPECT_EQ(tile->Time, "(On hold)");
        EXPECT_EQ(tile->Name, game);
        EXPECT_NE(std::find(tiles.ListBox1.begin(), tiles.ListBox1.end(),
                            TKeyedItem{"(On hold) " + game, slot}),
                  tiles.ListBox1.end());
        const TProjectView view = ProjectView(shown, slot);
        EXPECT_EQ(view.Label1, "On hold: Team 1 has nobody");
        EXPECT_EQ(view.LBL_Weeks_prog, "On hold");
        EXPECT_EQ(view.RichEdit2,
                  (std::vector<std::string>{"Team : Team 1",
                                            "Nobody is in the team: the task is on hold.",
                                            "Put an employee into the team to go on."}));
        EXPECT_EQ(ProjectView(shown, platform).Label1, "On hold: Team 4 has nobody");
        const TWarningLineView warning = WarningLine(shown);
        EXPECT_EQ(warning.Caption, "Warning: Task on hold, Team 1 has nobody");
        EXPECT_EQ(warning.Tag, wtStaff);
    };
    {
        SCOPED_TRACE("as played");
        expectOnHold(world);
    }
    SaveGame(world, world.Run.Inbox, temp.path(), "held.sav");
    auto loaded = TWorld::Create();
    LoadSavedGame(*loaded, temp.path(), "held.sav");
    {
        SCOPED_TRACE("loaded");
        expectOnHold(*loaded);
    }
}

// The weekly check holds the tasks the turn holds, by one rule: a building
// is its contractor's work, which no team holds. A building a team with
// nobody names is refused as a load refuses it; a held task that stays as it
// was passes.
TEST_F(StaffLeaving, TheWeeklyCheckTakesABuildingOfAnEmptyTeamAsTheLoadDoes)
{
    THeadlessOptions options;
    options.Seed = 33;
    options.StartYear = 1985;
    options.PlayTimeFolder = temp.path();
    options.CheckEveryWeek = true;
    int32_t weeks = 0;
    int32_t building = 0;
    int32_t buildingTeam = 0;
    options.BeforeWeek = [&](TWorld& world) {
        if (++weeks == 4) {
            world.Run.TerminateRequested = 1; // plays no more weeks
            return;
        }
        if (weeks != 1)
            return;
        std::vector<int32_t> empty;
        for (int32_t team = 1; team <= TeamCount && empty.size() < 2; ++team)
            if (TeamSize(world, team) == 0 && world.GameState.Teams[team].Task == 0)
                empty.push_back(team);
        ASSERT_EQ(empty.size(), 2u);
        buildingTeam = empty[0];
        building = CreateProject(world, "Office", pkOffice, psConstruction, 5000, 0, buildingTeam);
        world.GameState.Teams[buildingTeam].Task = building;
        const int32_t application =
            CreateProject(world, "*App* Sheet", pkApplication, psSpreadsheet, 5000, 0, empty[1]);
        world.GameState.Teams[empty[1]].Task = application;
    };
    HeadlessPlayerUi player(World());
    const THeadlessResult result = RunHeadlessGame(World(), options, player);
    ASSERT_GT(building, 0);
    const std::string refusal = "Projects[" + std::to_string(building) + "].Team is " +
                                std::to_string(buildingTeam) +
                                ", but a building is its contractor's work, which no team holds";
    EXPECT_FALSE(result.InvariantFailures.empty());
    for (const std::string& failure : result.InvariantFailures)
        EXPECT_NE(failure.find(refusal), std::string::npos) << failure;
}

// A study task holds its student, one of the staff: the weekly check takes
// it as a load does, and firing the student ends it.
TEST_F(StaffLeaving, AStudyTaskPassesTheWeeklyCheckAndEndsWhenTheStudentIsFired)
{
    StartCompany();
    TWorld& world = World();
    const int32_t student = HireInto(1);
    ASSERT_NE(student, 0);
    ASSERT_TRUE(StartStudy(world, student, TStudySubject::Programming).Ok);
    const auto studyTasks = [&world, student] {
        int32_t count = 0;
        for (const TProject& task : world.Projects)
            count += !task.Name.Empty() && task.Kind == pkStudy && task.Team == student ? 1 : 0;
        return count;
    };
    ASSERT_EQ(studyTasks(), 1);
    EXPECT_EQ(CheckWorldInvariants(world), std::vector<std::string>{});

    ASSERT_TRUE(FireEmployee(world, student).Ok);
    EXPECT_EQ(studyTasks(), 0);
    EXPECT_EQ(CheckWorldInvariants(world), std::vector<std::string>{});
}

} // namespace
