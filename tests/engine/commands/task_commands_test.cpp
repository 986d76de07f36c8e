// The desktop's task actions: the items of the task menu, cancelling a task
// (a construction's charge, a sequel freeing its prequel), and starting a
// task with its refusals: no team, the same task running (whole names only)
// and a full task table, each leaving the world as it was.

#include "engine/commands/task_commands.h"

#include "engine/commands/command_fixture.h"
#include "model/code_sets.h"
#include "model/rules/project_rules.h"

namespace {

// Builds small worlds by hand and runs the task menu, cancel and start commands on them. Task and
// Row fill a project slot or a released game with just the fields the commands look at, and a test
// adds the rest through the returned reference. A running task is linked from both sides, the
// project's Team and the team's Task, so starting has to set both and cancelling has to release
// the team. Refusals are checked by comparing bytes before and after the call.
class TaskCommandsTest : public CommandTest {
protected:
    // Other fields, such as WorkDone, Cost and Hype, keep what the slot already held, so a test
    // that depends on them sets them itself. Team -1 means that no team is on the task.
    TProject& Task(int32_t slot, const char* name, uint8_t kind, uint8_t subKind)
    {
        TProject& task = world->Projects[slot];
        task.Name = name;
        task.Kind = kind;
        task.SubKind = subKind;
        task.Team = -1;
        return task;
    }
    TGameEntry& Row(int32_t year, int32_t row, const char* title, uint8_t sequelMade)
    {
        TGameEntry& game = world->Games[year][row];
        game.Title = title;
        game.SequelMade = sequelMade;
        // Taking the maximum lets rows be added in any order: adding row 2 after row 4 leaves the
        // count at 4. Rows that were skipped stay untitled but lie within the count.
        world->ReleaseCount[year] = std::max(world->ReleaseCount[year], row);
        return game;
    }
};

TEST_F(TaskCommandsTest, TaskMenuOffersCancelAndShowAndTheBuildingSpeedUp)
{
    struct Case {
        uint8_t subKind;
        int32_t workDone;
        bool cancel;
        bool speedUp;
    };
    // Both limits apply to constructions and depend on WorkDone. Cancelling is offered up to and
    // including 1000, the speed-up below 4000, so between 1001 and 3999 only the speed-up is left.
    // A task of another sub-kind can be cancelled even at 50000 but is never sped up here.
    const Case cases[] = {
        {psNew, 50000, true, false},         {psConstruction, 0, true, true},
        {psConstruction, 1000, true, true},  {psConstruction, 1001, false, true},
        {psConstruction, 3999, false, true}, {psConstruction, 4000, false, false},
    };
    for (const Case& c : cases) {
        Task(3, "Office", pkOffice, c.subKind).WorkDone = c.workDone;
        const TTaskPopupItems items = TaskPopupItems(*world, 3);
        EXPECT_EQ(items.Cancelproject1, c.cancel) << c.workDone;
        EXPECT_TRUE(items.EditProject1) << c.workDone;
        EXPECT_EQ(items.Speedup1, c.speedUp) << c.workDone;
    }
    // Slot 4 is inside the table but holds no task; the others are not usable slot numbers. None
    // of them may offer an item.
    for (const int32_t none : {0, -1, 4, 501}) {
        const TTaskPopupItems items = TaskPopupItems(*world, none);
        EXPECT_FALSE(items.Cancelproject1 || items.EditProject1 || items.Speedup1) << none;
    }
}

// The publisher deals and the advertising are offered for a new platform
// design only.
TEST_F(TaskCommandsTest, TaskMenuOffersAPlatformDesignItsPublishersAndAdvertising)
{
    struct Case {
        uint8_t kind;
        uint8_t subKind;
        bool platformItems;
    };
    // Kind and sub-kind must both match: the second row fails on the sub-kind alone, the third on
    // the kind alone.
    const Case cases[] = {{pkPlatform, psNew, true},
                          {pkPlatform, psLowerCost, false},
                          {pkGame, psNew, false},
                          {pkOffice, psConstruction, false}};
    for (const Case& c : cases) {
        Task(3, "Task", c.kind, c.subKind);
        const TTaskPopupItems items = TaskPopupItems(*world, 3);
        EXPECT_EQ(items.Hypeproduct1, c.platformItems) << int{c.kind} << "/" << int{c.subKind};
        EXPECT_EQ(items.Advertise1, c.platformItems) << int{c.kind} << "/" << int{c.subKind};
    }
    EXPECT_FALSE(TaskPopupItems(*world, 0).Hypeproduct1);
}

TEST_F(TaskCommandsTest, CancellingABuildingChargesATenthAsBuildingCost)
{
    world->Run.CurrentYear = 1991;
    world->GameState.Cash = 1000;
    world->GameState.YearBuildingCost[1991] = 300;
    TProject& building = Task(5, "New office", pkOffice, psConstruction);
    building.Cost = 25000;
    building.Team = 2;
    // The team's side of the link, which cancelling must reset to 0.
    world->GameState.Teams[2].Task = 5;
    // Asked before cancelling, because the text needs the name and cost that are still in the
    // slot. The charge is 25000 / 10 = 2500.
    EXPECT_EQ(CancelTaskQuestion(*world, 5),
              "Do you which to cancel the building project New officeIt will cost you 2500$ for "
              "the work already done by the construction company");
    ASSERT_TRUE(CancelTask(*world, 5).Ok);
    // 1000 - 2500: too little cash does not block the cancellation, and the balance goes negative.
    // The same 2500 is added to the year's building cost, 300 + 2500 = 2800.
    EXPECT_EQ(world->GameState.Cash, -1500);
    EXPECT_EQ(world->GameState.YearBuildingCost[1991], 2800);
    EXPECT_TRUE(world->Projects[5].Name.Empty());
    EXPECT_EQ(world->GameState.Teams[2].Task, 0);
}

TEST_F(TaskCommandsTest, CancellingASequelFreesItsPrequelOnly)
{
    world->Run.CurrentYear = 1988;
    // The search has to cross years and reach the current one, so matching titles stand in 1984,
    // 1986 and 1988. The rows that must stay marked each differ in one respect.
    Row(1984, 3, "Quest 2", 1);
    Row(1988, 1, "Quest 2", 1);
    Row(1986, 2, " Quest 2 ", 1); // blanks around the title do not count
    Row(1986, 4, "quest 2", 1);   // case does
    Row(1986, 5, "Quest 1", 1);
    Row(1979, 1, "Quest 2", 1); // before 1980
    Row(1989, 1, "Quest 2", 1); // after the current year
    struct Case {
        const char* title;
        uint8_t sequel;
        bool clears;
    };
    // Both cases cancel a task called "Quest 3", so only the sequel number differs. Number 3 leads
    // to "Quest 2" and clears its mark; number 1 clears nothing.
    for (const Case& c : {Case{"Quest 3", 1, false}, Case{"Quest 3", 3, true}}) {
        // Marks the three matching rows again, so that neither case depends on what the other left
        // behind.
        for (auto [year, row] : {std::pair{1984, 3}, {1988, 1}, {1986, 2}})
            world->Games[year][row].SequelMade = 1;
        TProject& task = Task(7, "Quest 3", pkGame, psNew);
        task.Game.Title = c.title;
        task.Game.SequelNumber = c.sequel;
        EXPECT_EQ(CancelTaskQuestion(*world, 7),
                  "Are you sure you want to Cancel project : Quest 3");
        ASSERT_TRUE(CancelTask(*world, 7).Ok);
        EXPECT_TRUE(world->Projects[7].Name.Empty());
        const uint8_t left = c.clears ? 0 : 1;
        EXPECT_EQ(world->Games[1984][3].SequelMade, left) << int(c.sequel);
        EXPECT_EQ(world->Games[1988][1].SequelMade, left) << int(c.sequel);
        EXPECT_EQ(world->Games[1986][2].SequelMade, left) << int(c.sequel);
        // These four rows keep their mark in both cases, even when the prequel is freed.
        EXPECT_EQ(world->Games[1986][4].SequelMade, 1);
        EXPECT_EQ(world->Games[1986][5].SequelMade, 1);
        EXPECT_EQ(world->Games[1979][1].SequelMade, 1);
        EXPECT_EQ(world->Games[1989][1].SequelMade, 1);
    }
}

TEST_F(TaskCommandsTest, PrequelNameDropsTheNumberAndCountsBack)
{
    // Surrounding blanks are trimmed, the number is cut from the end, and a space and the number
    // less one are appended. For 10 the cut covers two digits, which gives "Space Run 9".
    EXPECT_EQ(PrequelName("Quest 3", 3), "Quest 2");
    EXPECT_EQ(PrequelName("Space Run 10", 10), "Space Run 9");
    EXPECT_EQ(PrequelName("  Quest 3  ", 3), "Quest 2");
    // The cut goes by the length of the number and does not check for digits, so the X is lost and
    // only the appended part remains.
    EXPECT_EQ(PrequelName("X", 2), " 1");
}

TEST_F(TaskCommandsTest, CancellingAFreeSlotIsRefused)
{
    world->GameState.Cash = 10;
    const auto before = BytesOf(world->GameState);
    // Slot 9 was never named, and an unnamed slot counts as free.
    ExpectRefused(CancelTask(*world, 9), "No task");
    EXPECT_EQ(BytesOf(world->GameState), before);
}

TEST_F(TaskCommandsTest, NewGameTaskTakesItsGamesHype)
{
    TProject& game = Task(2, "Quest", pkGame, psNew);
    game.Game.Hype = 37;
    // Has the same kind as the first task, so the sub-kind alone must keep its hype of 12 from
    // being copied.
    TProject& port = Task(3, "Port", pkGame, psEngineSupport);
    port.Game.Hype = 12;
    TakeGameHype(*world, 2);
    TakeGameHype(*world, 3);
    EXPECT_EQ(world->Projects[2].Hype, 37);
    EXPECT_EQ(world->Projects[3].Hype, 0);
}

TEST_F(TaskCommandsTest, SameTaskIsMatchedByWholeName)
{
    Task(4, "Super X(Txt mode)", pkResearch, 40);
    Task(6, "*Res* Motherboard", pkResearch, 31);
    struct Case {
        const char* name;
        bool running;
    };
    // Blanks around the name are ignored but case counts, and a shared beginning or ending is not
    // a match. An empty name must not match either, although the free slots have empty names.
    const Case cases[] = {
        {"X(Txt mode)", false},
        {"Super X(Txt mode)", true},
        {" Super X(Txt mode) ", true},
        {"super x(txt mode)", false},
        {"*Res* Motherboard", true},
        {"*Res* Mother", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TaskNameRunning(*world, c.name), c.running) << c.name;
}

TEST_F(TaskCommandsTest, StartingATaskPutsTheTeamOnIt)
{
    // Its name ends with the requested one, so a comparison by ending would wrongly refuse the
    // start.
    Task(1, "Super X(Txt mode)", pkResearch, 40);
    TTaskRequest request{
        "X(Txt mode)", pkResearch, 40, 1200, 14, 3, "Task exist", "Task type already in progress"};
    // Starts at a value that is no slot, so the 2 below must come from StartTask. Slot 1 is taken,
    // and 2 is the first free one.
    int32_t slot = -1;
    ASSERT_TRUE(StartTask(*world, request, slot).Ok);
    EXPECT_EQ(slot, 2);
    const TProject& task = world->Projects[2];
    EXPECT_EQ(task.Name.Str(), "X(Txt mode)");
    EXPECT_EQ(task.Kind, pkResearch);
    EXPECT_EQ(task.SubKind, 40);
    EXPECT_EQ(task.WorkNeeded, 1200);
    EXPECT_EQ(task.TargetPlatform, 14);
    EXPECT_EQ(task.Team, 3);
    EXPECT_EQ(task.Cost, 0);
    EXPECT_EQ(world->GameState.Teams[3].Task, 2);
}

TEST_F(TaskCommandsTest, StartRefusalsWriteNothing)
{
    Task(1, "X(Txt mode)", pkResearch, 40);
    struct Case {
        const char* name;
        int32_t team;
        bool fillTable;
        bool checkDuplicate;
        const char* caption;
    };
    // Team numbers start at 1, so 0 is refused just like -1. The world is not rebuilt between
    // cases, and the one that fills the table comes last because its tasks stay there.
    const Case cases[] = {
        {"Cost Zeta", 0, false, false, "No Teams selected"},
        {"Cost Zeta", -1, false, false, "No Teams selected"},
        {"X(Txt mode)", 2, false, true, "Task exist"},
        {"Cost Zeta", 2, true, false, TaskTableFullCaption},
    };
    for (const Case& c : cases) {
        if (c.fillTable)
            for (int32_t s = 2; s <= MaxProjects; ++s)
                Task(s, "Busy", pkResearch, 30);
        const auto projects = BytesOf(world->Projects);
        const auto state = BytesOf(world->GameState);
        // The request is for a platform task while the running one is research, so the duplicate
        // is found by name alone.
        TTaskRequest request{c.name, pkPlatform, psLowerCost, 10, 5, c.team, "", ""};
        if (c.checkDuplicate) {
            request.DuplicateCaption = "Task exist";
            request.DuplicateText = "Task type already in progress";
        }
        int32_t slot = -1;
        ExpectRefused(StartTask(*world, request, slot), c.caption);
        // A refusal also writes the output slot, replacing the -1 with 0.
        EXPECT_EQ(slot, 0) << c.caption;
        EXPECT_EQ(BytesOf(world->Projects), projects) << c.caption;
        EXPECT_EQ(BytesOf(world->GameState), state) << c.caption;
    }
}

TEST_F(TaskCommandsTest, WithoutTheDuplicateCheckTheSameNameMayRunTwice)
{
    // Matches the request in name, kind and sub-kind, yet the second task is accepted and goes to
    // slot 2.
    Task(1, "Cost Zeta", pkPlatform, psLowerCost);
    int32_t slot = 0;
    ASSERT_TRUE(
        StartTask(*world, {"Cost Zeta", pkPlatform, psLowerCost, 10, 5, 1, "", ""}, slot).Ok);
    EXPECT_EQ(slot, 2);
}

} // namespace
