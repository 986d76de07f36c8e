// The desktop's hidden task list that the turn window copies: which tasks
// get a tile line on the showing page, the line every running task gets,
// and the groups the tiles sort tasks into.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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
    std::string TileLine(int slot) const
    {
        return "(" + std::to_string(ProjectWeeksLeft(*world, slot)) + ") " +
               world->Projects[slot].Name.Str() + " ;" + std::to_string(slot);
    }
    std::string WorkLine(int slot) const
    {
        return "(7) " + world->Projects[slot].Name.Str() + " ;" + std::to_string(slot);
    }
    std::unique_ptr<TWorld> world = TWorld::Create();
};

TEST_F(TaskListView, EveryRunningTaskHasItsWorkLineAndOnlyTheShowingPageItsTileLine)
{
    // Eleven games: ten fill page 0, the eleventh is alone on page 1.
    for (int slot = 1; slot <= 11; ++slot)
        AddTask(slot, "Game " + std::to_string(slot), pkGame, psNew);
    for (const int page : {0, 1}) {
        std::vector<std::string> expected;
        for (int slot = 1; slot <= 11; ++slot) {
            if ((slot <= 10) == (page == 0))
                expected.push_back(TileLine(slot));
            expected.push_back(WorkLine(slot));
        }
        EXPECT_EQ(TaskListLines(*world, {.software = page}), expected) << "page " << page;
    }
    // The hardware page does not move the software tiles.
    EXPECT_EQ(TaskListLines(*world, {.hardware = 1}), TaskListLines(*world, {}));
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
    AddTask(30, "", pkGame, psNew); // an empty name is a free slot
    AddTask(40, "Writer", pkApplication, psWordProcessor);
    const std::vector<std::string> expected = {
        WorkLine(3),                // construction: no tile line in the list
        TileLine(5),  WorkLine(5),  // platform: hardware tile
        TileLine(8),  WorkLine(8),  // lower cost: hardware tile
        WorkLine(9),                // the peripherals building is construction
        TileLine(12), WorkLine(12), // a controller is hardware
        TileLine(40), WorkLine(40), // an application is software
    };
    EXPECT_EQ(TaskListLines(*world, {}), expected);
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
