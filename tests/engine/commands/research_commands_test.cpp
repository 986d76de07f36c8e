// Starting core-library upgrades, hardware research and the in-house
// applications and peripherals. Team 1 (two people) is idle, team 2 works on
// task slot 1; platform 3 is "Nebula 64", released in 1984.

#include "engine/commands/research_commands.h"

#include "command_fixture.h"
#include "model/code_sets.h"
#include "model/rules/project_rules.h"

namespace {

constexpr int32_t Nebula = 3;
constexpr int32_t IdleTeam = 1;
constexpr int32_t BusyTeam = 2;

// The fixture gives one platform, an idle team, a busy team and one running task. The tests follow
// a common path: a Task function builds an order with name, kind and work, a Check function looks
// for reasons to refuse, and a Start function writes the order into a free task slot and binds the
// team to it. A running task is recognised by its name, so names matter as much as kinds. Refusals
// are compared byte by byte with the tables before the call.
class ResearchCommands : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        world->Run.CurrentYear = 1990;
        world->Run.CurrentWeek = 10;
        world->GameState.GameLevel = 1;
        world->GameState.ResearchLevel = 1;
        TPlatform& platform = world->Platforms[Nebula];
        platform.Name = "Nebula 64";
        platform.ReleaseYear = 1984;
        platform.ReleaseWeek = 12;
        // Member entries are filled from 1. A team with a member and no task counts as idle.
        world->GameState.Teams[IdleTeam].Members[1] = 10;
        world->GameState.Teams[IdleTeam].Members[2] = 11;
        world->GameState.Teams[BusyTeam].Members[1] = 12;
        // Team and task point at each other: the team holds slot 1, and the project in slot 1
        // holds the team.
        world->GameState.Teams[BusyTeam].Task = 1;
        world->Projects[1].Name = "Space Pirates";
        world->Projects[1].Team = BusyTeam;
    }

    // The three values follow the order of the library modes: text, 2D, 3D.
    void SetKnowledge(int32_t text, int32_t pixel, int32_t vector)
    {
        world->GameState.Knowledge[Nebula] = {text, pixel, vector};
    }

    // The slot of the running task with this name, 0 when none.
    int32_t SlotOf(const std::string& name) const
    {
        // Slots run from 1 to MaxProjects inclusive, which frees 0 to mean "not found". Finished
        // tasks are passed over even when the name matches.
        for (int32_t slot = 1; slot <= MaxProjects; ++slot)
            if (world->Projects[slot].Name == name && world->Projects[slot].Finished == 0)
                return slot;
        return 0;
    }

    void FillTaskTable()
    {
        // The filling starts at 2 because SetUp already uses slot 1; together they leave no free
        // slot.
        for (int32_t slot = 2; slot <= MaxProjects; ++slot)
            world->Projects[slot].Name = "Filler " + std::to_string(slot);
    }
};

TEST_F(ResearchCommands, CoreLibraryWorkGrowsWithKnowledgeAndGameLevelFor2DAnd3DOnly)
{
    struct Case {
        TLibraryMode mode;
        uint8_t gameLevel;
        int32_t work;
        const char* name;
        uint8_t subKind;
    };
    // Knowledge 60 text, 70 2D, 80 3D: 3600/6, 4900/4, 6400/3.
    const Case cases[] = {
        {TLibraryMode::Text, 1, 600, "Nebula 64(Txt mode)", psTextLibrary},
        {TLibraryMode::Text, 3, 600, "Nebula 64(Txt mode)", psTextLibrary},
        {TLibraryMode::Pixel2D, 1, 1225, "Nebula 64(2D mode)", ps2DLibrary},
        {TLibraryMode::Pixel2D, 2, 2450, "Nebula 64(2D mode)", ps2DLibrary},
        {TLibraryMode::Vector3D, 1, 2133, "Nebula 64(3D mode)", ps3DLibrary},
        {TLibraryMode::Vector3D, 3, 6399, "Nebula 64(3D mode)", ps3DLibrary},
    };
    // One setting serves all the cases, as building an order is only a calculation and starts no
    // task.
    SetKnowledge(60, 70, 80);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + std::to_string(c.gameLevel));
        world->GameState.GameLevel = c.gameLevel;
        const TTaskOrder order = CoreLibraryTask(*world, Nebula, c.mode);
        EXPECT_EQ(order.Work, c.work);
        EXPECT_EQ(order.Name, c.name);
        EXPECT_EQ(order.Kind, pkResearch);
        EXPECT_EQ(order.SubKind, c.subKind);
        EXPECT_EQ(order.Target, Nebula);
    }
}

TEST_F(ResearchCommands, CoreLibraryStartsForTheChosenTeamAtNoCost)
{
    SetKnowledge(60, 70, 80);
    world->Projects[7].Cost = 999; // a slot used before keeps no old cost
    // Slots 2 to 6 are filled and slot 1 is taken by SetUp, so the first free slot is 7, the one
    // with the old cost.
    for (int32_t slot = 2; slot < 7; ++slot)
        world->Projects[slot].Name = "Busy " + std::to_string(slot);
    const TCommandResult result =
        StartCoreLibraryUpgrade(*world, Nebula, TLibraryMode::Pixel2D, IdleTeam);
    ASSERT_TRUE(result.Ok);
    EXPECT_EQ(result.Caption, "Core libery");
    EXPECT_EQ(result.Text, "Core libery task started for Nebula 64");
    const int32_t slot = SlotOf("Nebula 64(2D mode)");
    // The task must land in slot 7; elsewhere the cost of 0 below would say nothing about the
    // leftover 999.
    ASSERT_EQ(slot, 7);
    EXPECT_EQ(world->Projects[slot].Cost, 0);
    EXPECT_EQ(world->Projects[slot].WorkNeeded, 1225);
    EXPECT_EQ(world->Projects[slot].TargetPlatform, Nebula);
    // The start has to write both directions, the project's team and the team's task, or the team
    // would still look idle.
    EXPECT_EQ(world->Projects[slot].Team, IdleTeam);
    EXPECT_EQ(world->GameState.Teams[IdleTeam].Task, slot);
}

TEST_F(ResearchCommands, CoreLibraryRefusalsChangeNothing)
{
    struct Case {
        const char* what;
        std::function<void(TWorld&)> setUp;
        int32_t platform;
        TLibraryMode mode;
        int32_t team;
        const char* caption;
    };
    // Team 0 and a busy team get different captions. The 145 case takes a mode whose knowledge has
    // reached its limit, the 1979 case asks an older platform for 3D, and the last two name a slot
    // without a platform and the slot number 0.
    const Case cases[] = {
        {"task runs", [](TWorld& w) { w.Projects[4].Name = "Nebula 64(Txt mode)"; }, Nebula,
         TLibraryMode::Text, IdleTeam, "Task exist"},
        {"no team chosen", [](TWorld&) {}, Nebula, TLibraryMode::Text, 0, "No Team Choosen"},
        {"busy team", [](TWorld&) {}, Nebula, TLibraryMode::Text, BusyTeam, "No team selected"},
        {"knowledge at 145", [](TWorld& w) { w.GameState.Knowledge[Nebula].Pixel2D = 145; },
         Nebula, TLibraryMode::Pixel2D, IdleTeam, "Core libery"},
        {"old platform has no 3D",
         [](TWorld& w) { w.Platforms[Nebula].ReleaseYear = 1979; }, Nebula,
         TLibraryMode::Vector3D, IdleTeam, "Core libery"},
        {"empty platform slot", [](TWorld&) {}, 4, TLibraryMode::Text, IdleTeam, "Core libery"},
        {"platform 0", [](TWorld&) {}, 0, TLibraryMode::Text, IdleTeam, "Core libery"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // The knowledge is set before the case's own change, because the 145 case overwrites one
        // of these values; the other way round it would be lost.
        SetKnowledge(60, 70, 80);
        c.setUp(*world);
        const auto projects = BytesOf(world->Projects);
        // The team's link to its task lies in the game state, so the project table alone would not
        // show a team bound by a refused start.
        const auto state = BytesOf(world->GameState);
        ExpectRefused(StartCoreLibraryUpgrade(*world, c.platform, c.mode, c.team), c.caption);
        EXPECT_TRUE(BytesOf(world->Projects) == projects);
        EXPECT_TRUE(BytesOf(world->GameState) == state);
    }
}

TEST_F(ResearchCommands, FullTaskTableRefusesEveryStarterAndWritesNothing)
{
    SetKnowledge(60, 70, 80);
    // The table is filled before the copies are made, so the fillers are part of the expected
    // state.
    FillTaskTable();
    const auto projects = BytesOf(world->Projects);
    const auto state = BytesOf(world->GameState);
    ExpectRefused(StartCoreLibraryUpgrade(*world, Nebula, TLibraryMode::Text, IdleTeam),
                  TaskTableFullCaption);
    // The team is idle and the other conditions are met for all three starters, which leaves the
    // full table as the only reason to refuse.
    ExpectRefused(StartHardwareResearch(*world, THwResearchKind::Motherboard, IdleTeam),
                  TaskTableFullCaption);
    ExpectRefused(StartDevelopment(*world, TDevelopment::Spreadsheet, IdleTeam),
                  TaskTableFullCaption);
    EXPECT_TRUE(BytesOf(world->Projects) == projects);
    EXPECT_TRUE(BytesOf(world->GameState) == state);
}

TEST_F(ResearchCommands, LongPlatformNameIsFoundAsTheTaskSlotKeepsIt)
{
    // With "(Txt mode)" added, the 24 letters and spaces of this name become 34 characters. The
    // search for a running task has to compare with the name as the slot stored it, or the same
    // work could be started twice.
    world->Platforms[Nebula].Name = "Hyperion Entertainment X";
    SetKnowledge(60, 70, 80);
    ASSERT_TRUE(StartCoreLibraryUpgrade(*world, Nebula, TLibraryMode::Text, IdleTeam).Ok);
    // The first start took the idle team, so another team gets a member. The refusal then comes
    // from the running task and not from a busy team.
    world->GameState.Teams[5].Members[1] = 20;
    ExpectRefused(StartCoreLibraryUpgrade(*world, Nebula, TLibraryMode::Text, 5), "Task exist");
}

TEST_F(ResearchCommands, HardwareResearchWorkAndNames)
{
    struct Case {
        THwResearchKind research;
        const char* name;
        uint8_t subKind;
        int32_t work;
    };
    // The three levels differ, so work that was reckoned from another item's level would be likely
    // to miss the expected figure.
    world->GameState.MotherboardQuality.Level = 2;
    world->GameState.Miniaturization.Level = 5;
    world->GameState.ChipSpeedTweak.Level = 1;
    // 1990: 20 years after 1970.
    const Case cases[] = {
        {THwResearchKind::Motherboard, "*Res* Motherboard", psMotherboard, 4000},
        {THwResearchKind::ChipSize, "*Res* Chip Size", psChipSize, 14000},
        {THwResearchKind::ChipSpeed, "*Res* Chip Size", psChipSpeed, 7500},
        {THwResearchKind::FloatChip, "*Res* Float Chip", psFloatChip, 6000},
        {THwResearchKind::Chip3D, "*Res* 3D Chip", ps3DChip, 9000},
        {THwResearchKind::Chip2D, "*Res* 2d Chip", ps2DChip, 6500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TTaskOrder order = HardwareResearchTask(*world, c.research);
        EXPECT_EQ(order.Name, c.name);
        EXPECT_EQ(order.SubKind, c.subKind);
        EXPECT_EQ(order.Kind, pkResearch);
        EXPECT_EQ(order.Work, c.work);
        // Target 0 means no platform; hardware research belongs to the company as a whole.
        EXPECT_EQ(order.Target, 0);
    }
}

TEST_F(ResearchCommands, HardwareResearchStartsAndBlocksItsTwin)
{
    const TCommandResult started = StartHardwareResearch(*world, THwResearchKind::ChipSize, IdleTeam);
    ASSERT_TRUE(started.Ok);
    EXPECT_EQ(started.Text, "Research Started.");
    const int32_t slot = SlotOf("*Res* Chip Size");
    ASSERT_NE(slot, 0);
    // The name fits both chip tasks, so the sub-kind is what proves that the size research was
    // started.
    EXPECT_EQ(world->Projects[slot].SubKind, psChipSize);
    EXPECT_EQ(world->GameState.Teams[IdleTeam].Task, slot);
    // The speed tweak shares the chip size task's name.
    world->GameState.Teams[5].Members[1] = 20;
    const TCommandResult twin = StartHardwareResearch(*world, THwResearchKind::ChipSpeed, 5);
    ExpectRefused(twin, "Research in progress");
    EXPECT_EQ(twin.Text, "Research of Chip size already in progress");
}

TEST_F(ResearchCommands, HardwareResearchRefusals)
{
    struct Case {
        const char* what;
        std::function<void(TWorld&)> setUp;
        THwResearchKind research;
        const char* caption;
    };
    // Each limit is tested at the first level refused: 4 for the motherboard, 10 for the chip size
    // and 3 for the speed tweak. Giving the only idle team a task leaves nobody to do the
    // research.
    const Case cases[] = {
        {"no research center", [](TWorld& w) { w.GameState.ResearchLevel = 0; },
         THwResearchKind::Motherboard, "Research"},
        {"no idle team", [](TWorld& w) { w.GameState.Teams[IdleTeam].Task = 9; },
         THwResearchKind::FloatChip, "No teams available"},
        {"motherboard at 4", [](TWorld& w) { w.GameState.MotherboardQuality.Level = 4; },
         THwResearchKind::Motherboard, "Research"},
        {"chip size at 10", [](TWorld& w) { w.GameState.Miniaturization.Level = 10; },
         THwResearchKind::ChipSize, "Research"},
        {"speed tweak at 3", [](TWorld& w) { w.GameState.ChipSpeedTweak.Level = 3; },
         THwResearchKind::ChipSpeed, "Research"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.setUp(*world);
        const auto projects = BytesOf(world->Projects);
        ExpectRefused(StartHardwareResearch(*world, c.research, IdleTeam), c.caption);
        EXPECT_TRUE(BytesOf(world->Projects) == projects);
    }
    // A fresh world is needed here, because the last case left the speed tweak at its limit.
    // Motherboard level 3 is one below the limit and must still be allowed.
    SetUp();
    world->GameState.MotherboardQuality.Level = 3;
    EXPECT_TRUE(CheckHardwareResearch(*world, THwResearchKind::Motherboard).Ok);
}

TEST_F(ResearchCommands, DevelopmentStartersByItem)
{
    struct Case {
        TDevelopment item;
        const char* name;
        uint8_t kind;
        uint8_t subKind;
        int32_t work; // at level 1
        const char* started;
    };
    // All applications need 3,000 work at level 1 and both peripherals 4,000. Applications share
    // one start message, while each peripheral names itself.
    const Case cases[] = {
        {TDevelopment::Spreadsheet, "*App* Spreadsheet", pkApplication, psSpreadsheet, 3000,
         "Application development started."},
        {TDevelopment::WordProcessing, "*App* Word proc.", pkApplication, psWordProcessor, 3000,
         "Application development started."},
        {TDevelopment::Painting, "*App* Paint app", pkApplication, psPaint, 3000,
         "Application development started."},
        {TDevelopment::Database, "*App* Database app", pkApplication, psDatabase, 3000,
         "Application development started."},
        {TDevelopment::EmailNews, "*App* Email/news app", pkApplication, psEmailNews, 3000,
         "Application development started."},
        {TDevelopment::Browser, "*App* Browser", pkApplication, psBrowser, 3000,
         "Application development started."},
        {TDevelopment::Controller, "*Perip* Controller", pkPeripherals, psController, 4000,
         "Controller development started."},
        {TDevelopment::Casing, "*Perip* Casing", pkPeripherals, psCasing, 4000,
         "Casing development started."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // 1995 is late enough for each item, including the browser, which is not offered in 1993;
        // the building is what the controller and the casing need.
        world->Run.CurrentYear = 1995;
        world->GameState.PeripheralsBuilding = 1;
        // Element 0 stays unused, as an item's level stands one place after its enum value. All
        // levels are 1, to match the work given in the table.
        world->GameState.AppLevel = {1, 1, 1, 1, 1, 1};
        world->GameState.ControllerLevel = 1;
        world->GameState.CasingLevel = 1;
        const TCommandResult result = StartDevelopment(*world, c.item, IdleTeam);
        ASSERT_TRUE(result.Ok);
        EXPECT_EQ(result.Caption, "Development");
        EXPECT_EQ(result.Text, c.started);
        const int32_t slot = SlotOf(c.name);
        ASSERT_NE(slot, 0);
        EXPECT_EQ(world->Projects[slot].Kind, c.kind);
        EXPECT_EQ(world->Projects[slot].SubKind, c.subKind);
        EXPECT_EQ(world->Projects[slot].WorkNeeded, c.work);
        EXPECT_EQ(world->Projects[slot].Cost, 0);
        EXPECT_EQ(world->GameState.Teams[IdleTeam].Task, slot);
        // A second start of the same item is refused.
        world->GameState.Teams[5].Members[1] = 20;
        ExpectRefused(CheckDevelopment(*world, c.item), "Development in progress");
    }
}

TEST_F(ResearchCommands, DevelopmentIsOfferedByYearBuildingAndLevel)
{
    struct Case {
        TDevelopment item;
        int32_t year;
        uint8_t peripherals;
        int32_t level;
        bool offered;
    };
    // The pairs lie on both sides of a limit: the browser in 1993 and 1994, the spreadsheet at
    // level 3 and 4, the controller without and with the building. The casing is refused at level
    // 4 although the building is there.
    const Case cases[] = {
        {TDevelopment::Browser, 1993, 0, 0, false},  {TDevelopment::Browser, 1994, 0, 0, true},
        {TDevelopment::EmailNews, 1993, 0, 1, false}, {TDevelopment::Spreadsheet, 1983, 0, 3, true},
        {TDevelopment::Spreadsheet, 1983, 0, 4, false}, {TDevelopment::Controller, 1990, 0, 0, false},
        {TDevelopment::Controller, 1990, 1, 0, true}, {TDevelopment::Casing, 1990, 1, 4, false},
    };
    for (const Case& c : cases) {
        // The trace number joins item and year: item 1 in 1983 would show as 11983.
        SCOPED_TRACE(static_cast<int>(c.item) * 10000 + c.year);
        SetUp();
        world->Run.CurrentYear = c.year;
        world->GameState.PeripheralsBuilding = c.peripherals;
        // All applications start at level 4, where none is offered, and only the tested one is
        // lowered below. Reading a neighbour's level would turn an expected offer into a refusal.
        world->GameState.AppLevel = {4, 4, 4, 4, 4, 4};
        if (c.item == TDevelopment::Controller)
            world->GameState.ControllerLevel = c.level;
        else if (c.item == TDevelopment::Casing)
            world->GameState.CasingLevel = c.level;
        else
            world->GameState.AppLevel[static_cast<int>(c.item) + 1] =
                static_cast<uint8_t>(c.level);
        EXPECT_EQ(DevelopmentOffered(*world, c.item), c.offered);
        const auto projects = BytesOf(world->Projects);
        // The start must agree with the offer: the same condition that hides an item also has to
        // stop a direct call.
        EXPECT_EQ(StartDevelopment(*world, c.item, IdleTeam).Ok, c.offered);
        // The table is compared only for refused items, since a successful start is meant to
        // change it.
        if (!c.offered) {
            EXPECT_TRUE(BytesOf(world->Projects) == projects);
        }
    }
}

TEST_F(ResearchCommands, DevelopmentWithoutTeamOrIdleTeam)
{
    // Level 2 keeps the spreadsheet below its limit of 4, so the two refusals come from the team
    // alone.
    world->GameState.AppLevel[1] = 2;
    const auto projects = BytesOf(world->Projects);
    // Cancelling the team choice: refused without a notice to show.
    const TCommandResult cancelled = StartDevelopment(*world, TDevelopment::Spreadsheet, 0);
    // Team 0 stands for a cancelled choice, and the empty caption tells the caller to show
    // nothing. The core library upgrade differs: there team 0 gives the caption "No Team Choosen".
    EXPECT_FALSE(cancelled.Ok);
    EXPECT_TRUE(cancelled.Caption.empty());
    // With a task number set, the only idle team counts as busy, so the check refuses before any
    // team is chosen.
    world->GameState.Teams[IdleTeam].Task = 9;
    ExpectRefused(CheckDevelopment(*world, TDevelopment::Spreadsheet), "No teams available");
    EXPECT_TRUE(BytesOf(world->Projects) == projects);
}

} // namespace
