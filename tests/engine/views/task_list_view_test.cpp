// The desktop's running tasks: the tiles of each group on its showing page,
// the hidden task list that the turn window copies (which tasks get a tile
// line, the line every running task gets), and the groups the tiles sort
// tasks into.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/rules/running_tasks.h"
#include "engine/views/task_list_view.h"
#include "model/code_sets.h"
#include "model/rules/project_rules.h"
#include "model/world.h"

namespace {

class TaskListView : public ::testing::Test {
protected:
    // A running task whose remaining work reads "(7)".
    void AddTask(int slot, const std::string& name, uint8_t kind, uint8_t subKind)
    {
        TProject& project = world->Projects[slot];
        project.Name = name;
        project.Kind = kind;
        project.SubKind = subKind;
        project.WorkNeeded = 7 * 101 + 50;
        project.WorkDone = 0;
        project.Team = -1;
    }
    TKeyedItem TileLine(int slot) const
    {
        return {"(" + std::to_string(ProjectWeeksLeft(*world, slot)) + ") " +
                    world->Projects[slot].Name.Str(),
                slot};
    }
    TKeyedItem WorkLine(int slot) const
    {
        return {"(7) " + world->Projects[slot].Name.Str(), slot};
    }
    std::string WeeksText(int32_t weeks) const { return "(" + std::to_string(weeks) + " Weeks)"; }
    void ExpectTile(const TTaskTileView& tile, int slot, const std::string& time) const
    {
        EXPECT_EQ(tile.Name, world->Projects[slot].Name.Str());
        EXPECT_EQ(tile.Time, time);
        EXPECT_EQ(tile.Tag, slot);
        EXPECT_TRUE(tile.OptionsVisible);
    }
    template <size_t N>
    static void ExpectEmptyFrom(const std::array<TTaskTileView, N>& tiles, size_t first)
    {
        for (size_t i = first; i < N; ++i) {
            SCOPED_TRACE("tile " + std::to_string(i + 1));
            EXPECT_EQ(tiles[i].Name, "");
            EXPECT_EQ(tiles[i].Time, "");
            EXPECT_EQ(tiles[i].Tag, 0);
            EXPECT_FALSE(tiles[i].OptionsVisible);
        }
    }
    std::unique_ptr<TWorld> world = TWorld::Create();
};

TEST_F(TaskListView, ElevenGamesFillTheFirstPageAndTheEleventhIsAloneOnTheSecond)
{
    // Slots with gaps: the tiles follow the running tasks in slot order.
    for (int n = 1; n <= 11; ++n)
        AddTask(3 * n, "Game " + std::to_string(n), pkGame, psNew);
    const TTaskTilesView first = TaskTilesView(*world, {});
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE("tile " + std::to_string(n));
        ExpectTile(first.Software[n - 1], 3 * n, WeeksText(ProjectWeeksLeft(*world, 3 * n)));
    }
    EXPECT_EQ(first.Label16, "Page 1");

    const TTaskTilesView second = TaskTilesView(*world, {.software = 1});
    ExpectTile(second.Software[0], 33, WeeksText(ProjectWeeksLeft(*world, 33)));
    ExpectEmptyFrom(second.Software, 1);
    EXPECT_EQ(second.Label16, "Page 2");
    EXPECT_EQ(second.Label18, "Page 1");
    EXPECT_EQ(second.Label118, "Page 1");
    // Games are in no other group.
    ExpectEmptyFrom(second.Hardware, 0);
    ExpectEmptyFrom(second.Construction, 0);
}

TEST_F(TaskListView, EachGroupFillsItsOwnTilesWithItsOwnTimeText)
{
    AddTask(3, "Office", pkOffice, psConstruction);
    AddTask(5, "Console", pkPlatform, psNew);
    AddTask(8, "Cheaper", pkPlatform, psLowerCost);
    world->Projects[8].ImproveWeeksLeft = 3;
    AddTask(9, "Periph hall", pkPeripherals, psConstruction);
    AddTask(40, "Writer", pkApplication, psWordProcessor);
    // The hardware tile shows the weeks by kind, the list the weeks left.
    ASSERT_EQ(ProjectWeeksByKind(*world, 8), 3);
    ASSERT_NE(ProjectWeeksLeft(*world, 8), 3);
    // A task without a team has no estimate: its weeks are unknown, never
    // the largest number the field holds.
    ASSERT_EQ(ProjectWeeksLeft(*world, 40), UnknownWeeks);
    ASSERT_EQ(ProjectWeeksByKind(*world, 5), UnknownWeeks);

    const TTaskTilesView view = TaskTilesView(*world, {});
    ExpectTile(view.Software[0], 40, "(unknown)");
    ExpectEmptyFrom(view.Software, 1);
    ExpectTile(view.Hardware[0], 5, "(unknown)");
    ExpectTile(view.Hardware[1], 8, "(3 Weeks)");
    ExpectEmptyFrom(view.Hardware, 2);
    // Buildings, the peripherals building too, are construction tasks only;
    // their tiles show the remaining work.
    ExpectTile(view.Construction[0], 3, "(7 Weeks)");
    ExpectTile(view.Construction[1], 9, "(7 Weeks)");
    ExpectEmptyFrom(view.Construction, 2);
}

TEST_F(TaskListView, ConstructionTilesHoldFiveAPage)
{
    for (int n = 1; n <= 6; ++n)
        AddTask(n, "Hall " + std::to_string(n), pkWarehouse, psConstruction);
    const TTaskTilesView first = TaskTilesView(*world, {});
    for (int n = 1; n <= 5; ++n)
        ExpectTile(first.Construction[n - 1], n, "(7 Weeks)");
    const TTaskTilesView second = TaskTilesView(*world, {.construction = 1});
    ExpectTile(second.Construction[0], 6, "(7 Weeks)");
    ExpectEmptyFrom(second.Construction, 1);
    EXPECT_EQ(second.Label118, "Page 2");
    // The construction page adds no tile lines to the list.
    EXPECT_EQ(second.ListBox1, first.ListBox1);
}

TEST_F(TaskListView, APageBeyondTheTasksShowsEmptyTiles)
{
    AddTask(1, "Game", pkGame, psNew);
    AddTask(2, "Console", pkPlatform, psNew);
    const TTaskTilesView view = TaskTilesView(*world, {.software = 1, .hardware = 1});
    ExpectEmptyFrom(view.Software, 0);
    ExpectEmptyFrom(view.Hardware, 0);
    EXPECT_EQ(view.ListBox1.size(), 2u); // only the work lines
}

TEST_F(TaskListView, EveryRunningTaskHasItsWorkLineAndOnlyTheShowingPageItsTileLine)
{
    // Eleven games: ten fill page 0, the eleventh is alone on page 1.
    for (int slot = 1; slot <= 11; ++slot)
        AddTask(slot, "Game " + std::to_string(slot), pkGame, psNew);
    for (const int page : {0, 1}) {
        std::vector<TKeyedItem> expected;
        for (int slot = 1; slot <= 11; ++slot) {
            if ((slot <= 10) == (page == 0))
                expected.push_back(TileLine(slot));
            expected.push_back(WorkLine(slot));
        }
        EXPECT_EQ(TaskTilesView(*world, {.software = page}).ListBox1, expected) << "page " << page;
    }
    // The hardware page does not move the software tiles.
    EXPECT_EQ(TaskTilesView(*world, {.hardware = 1}).ListBox1, TaskTilesView(*world, {}).ListBox1);
}

TEST_F(TaskListView, TasksOfEachGroupAndTasksNotRunning)
{
    AddTask(3, "Office", pkOffice, psConstruction);
    AddTask(5, "Console", pkPlatform, psNew);
    AddTask(8, "Cheaper", pkPlatform, psLowerCost);
    AddTask(9, "Periph hall", pkPeripherals, psConstruction);
    AddTask(12, "Pad", pkPeripherals, psController);
    AddTask(20, "Done game", pkGame, psNew);
    world->Projects[20].Finished = 1;
    AddTask(30, "", pkGame, psNew);                          // an empty name is a free slot
    AddTask(40, "Writer;3", pkApplication, psWordProcessor); // the key is never in the text
    // Without a team the application's weeks are unknown.
    const TKeyedItem writerLine = {"(unknown) Writer;3", 40};
    const std::vector<TKeyedItem> expected = {
        WorkLine(3),                // construction: no tile line in the list
        TileLine(5),  WorkLine(5),  // platform: hardware tile
        TileLine(8),  WorkLine(8),  // lower cost: hardware tile
        WorkLine(9),                // the peripherals building is construction
        TileLine(12), WorkLine(12), // a controller is hardware
        writerLine,   WorkLine(40), // an application is software
    };
    EXPECT_EQ(TaskTilesView(*world, {}).ListBox1, expected);
}

// A task whose team has nobody left is on hold: its tile and its tile line
// say so instead of weeks figured from the sums the team kept. A building
// is its contractor's work and a study task its student's: neither waits
// for a team, whatever the team field names. Once someone is in the team,
// the weeks come back.
TEST_F(TaskListView, ATaskOfATeamWithNobodyIsOnHoldInsteadOfShowingWeeks)
{
    struct Case {
        const char* name;
        uint8_t kind;
        uint8_t subKind;
        bool held;
    };
    const Case cases[] = {
        {"a game", pkGame, psNew, true},
        {"an application", pkApplication, psSpreadsheet, true},
        {"a core library", pkResearch, psTextLibrary, true},
        {"hardware research", pkResearch, ps2DChip, true},
        {"a platform design", pkPlatform, psNew, true},
        {"a cost reduction", pkPlatform, psLowerCost, true},
        {"a peripheral", pkPeripherals, psController, true},
        {"a building", pkOffice, psConstruction, false},
        {"the peripherals building", pkPeripherals, psConstruction, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world = TWorld::Create();
        // The sums the last member left behind would give an estimate.
        TTeam& team = world->GameState.Teams[2];
        team.Coding = team.Design = team.Graphics = team.Hardware = team.Research = 7;
        AddTask(4, "Task", c.kind, c.subKind);
        TProject& task = world->Projects[4];
        task.Team = 2;
        task.ImproveWeeksLeft = 3;
        team.Task = 4;
        const auto tile = [&](const TTaskTilesView& view) {
            const TTaskTileView& software = view.Software[0];
            const TTaskTileView& hardware = view.Hardware[0];
            return software.Tag == 4   ? software.Time
                   : hardware.Tag == 4 ? hardware.Time
                                       : view.Construction[0].Time;
        };
        const TTaskTilesView view = TaskTilesView(*world, {});
        if (c.held) {
            EXPECT_EQ(tile(view), "(On hold)");
            ASSERT_FALSE(view.ListBox1.empty());
            EXPECT_EQ(view.ListBox1.front(), (TKeyedItem{"(On hold) Task", 4}));
        } else {
            EXPECT_EQ(tile(view), "(7 Weeks)");
        }
        team.Members[1] = 40;
        const TTaskTilesView staffed = TaskTilesView(*world, {});
        EXPECT_EQ(tile(staffed).find("On hold"), std::string::npos) << tile(staffed);
        for (const TKeyedItem& line : staffed.ListBox1)
            EXPECT_EQ(line.Text.find("On hold"), std::string::npos) << line.Text;
    }
}

TEST(TaskGroups, KindsAndSubkindsSortIntoTheTileGroups)
{
    struct Case {
        uint8_t kind;
        uint8_t subKind;
        bool software, hardware, construction;
    };
    const Case cases[] = {
        {pkGame, psNew, true, false, false},
        {pkApplication, psBrowser, true, false, false},
        {pkResearch, psTextLibrary, true, false, false},
        {pkResearch, ps3DLibrary, true, false, false},
        {pkResearch, psLibraryLast, false, false, false}, // only 40..42 are tiles
        {pkResearch, psChipSize, false, true, false},
        {pkResearch, psFloatChip, false, true, false},
        {pkPlatform, psNew, false, true, false},
        {pkGame, psLowerCost, true, true, false},
        {pkPeripherals, psCasing, false, true, false},
        {pkPeripherals, psConstruction, false, false, true},
        {pkWarehouse, psConstruction, false, false, true},
        {pkEngine, psEngineUpgrade, false, false, false},
        {pkStudy, psStudyDesign, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.subKind));
        EXPECT_EQ(IsSoftwareTask(c.kind, c.subKind), c.software);
        EXPECT_EQ(IsHardwareTask(c.kind, c.subKind), c.hardware);
        EXPECT_EQ(IsConstructionTask(c.subKind), c.construction);
    }
}

} // namespace
