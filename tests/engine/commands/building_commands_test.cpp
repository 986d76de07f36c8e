// Buildings and facilities: prices by game level, construction tasks, the
// facility set-up and speeding up a construction.

#include "engine/commands/building_commands.h"

#include "command_fixture.h"
#include "engine/views/buildings_view.h"
#include "model/code_sets.h"
#include "model/rules/project_rules.h"

namespace {

// Orders buildings and facilities in a world set to week 14 of 1988, at game level 1 and with
// 50,000,000 in cash. StartConstruction only adds a task to the project table and moves no cash,
// so the tests find that task by its name and read its cost there. SetupFacility, in contrast,
// pays and raises the level at once. Refusals are checked by comparing the bytes of the projects
// or the game state. The view tests then read levels, prices and buttons from the same world,
// including the button that stays off while a task runs.
class BuildingCommands : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        // The year selects the entry of the yearly building cost, and the week appears in the
        // milestone texts checked below.
        SetClock(1988, 14);
        SetGameLevel(1);
        world->GameState.Cash = 50'000'000;
    }
    // Level and base price have to change together: level 3 goes with 600,000. Setting only one
    // would leave the world with a price that does not belong to its level.
    void SetGameLevel(uint8_t level)
    {
        world->GameState.GameLevel = level;
        world->Run.BuildingBasePrice = 200000 * level;
    }
    // Slots count from 1, so 0 is free to mean that no task has this name.
    int32_t SlotOf(const std::string& name) const
    {
        for (int32_t slot = 1; slot <= MaxProjects; ++slot)
            if (world->Projects[slot].Name == name)
                return slot;
        return 0;
    }
};

TEST_F(BuildingCommands, PricesByBuildingLevelAndGameLevel)
{
    struct Case {
        TBuilding building;
        uint8_t level;
        uint8_t gameLevel;
        int32_t price;
    };
    // The warehouse rows fit the level plus two, times the base price: level 0 gives 2 x 200,000 =
    // 400,000, and level 9 at game level 3 gives 11 x 600,000 = 6,600,000.
    const Case cases[] = {
        {TBuilding::Headquarters, 1, 1, 3'000'000},  {TBuilding::Headquarters, 3, 1, 5'000'000},
        {TBuilding::Headquarters, 1, 3, 9'000'000},  {TBuilding::Factory, 0, 1, 2'400'000},
        {TBuilding::Factory, 2, 2, 9'600'000},       {TBuilding::Warehouse, 0, 1, 400'000},
        {TBuilding::Warehouse, 9, 3, 6'600'000},     {TBuilding::Offices, 4, 1, 2'400'000},
        {TBuilding::Research, 0, 2, 1'600'000},      {TBuilding::Publisher, 0, 1, 400'000},
        {TBuilding::Peripherals, 0, 1, 400'000},     {TBuilding::Peripherals, 0, 3, 1'200'000},
        {TBuilding::ChipCenter, 1, 1, 1'200'000},
    };
    for (const Case& c : cases) {
        // The digits name the case in a failure message: building, building level, game level.
        SCOPED_TRACE(static_cast<int>(c.building) * 100 + c.level * 10 + c.gameLevel);
        SetGameLevel(c.gameLevel);
        // All buildings get the same level, which saves matching each one to its own field in the
        // game state.
        world->GameState.HqLevel = world->GameState.FactoryLevel = world->GameState.WarehouseLevel =
            world->GameState.OfficesLevel = world->GameState.ResearchLevel =
                world->GameState.PublisherBuilding = world->GameState.PeripheralsBuilding =
                    world->GameState.ChipCenterLevel = c.level;
        EXPECT_EQ(BuildingPrice(*world, c.building), c.price);
    }
}

TEST_F(BuildingCommands, ButtonRulesAtTheirBoundaries)
{
    struct Case {
        TBuilding building;
        uint8_t level;
        bool offered;
    };
    // The pairs sit on either side of each limit: headquarters and factory stop at 3, warehouse
    // and offices at 10, and peripherals can be built once. Headquarters and chip center are not
    // offered at level 0.
    const Case cases[] = {
        {TBuilding::Headquarters, 0, false}, {TBuilding::Headquarters, 1, true},
        {TBuilding::Headquarters, 3, false}, {TBuilding::Factory, 2, true},
        {TBuilding::Factory, 3, false},      {TBuilding::Warehouse, 9, true},
        {TBuilding::Warehouse, 10, false},   {TBuilding::Offices, 9, true},
        {TBuilding::Offices, 10, false},     {TBuilding::Research, 3, false},
        {TBuilding::Publisher, 0, true},     {TBuilding::Peripherals, 0, true},
        {TBuilding::Peripherals, 1, false},  {TBuilding::ChipCenter, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.building) * 100 + c.level);
        // Starts the case without the tasks of earlier ones; a task left over for the same
        // building would be refused as already in progress.
        SetUp();
        world->GameState.HqLevel = world->GameState.FactoryLevel = world->GameState.WarehouseLevel =
            world->GameState.OfficesLevel = world->GameState.ResearchLevel =
                world->GameState.PublisherBuilding = world->GameState.PeripheralsBuilding =
                    world->GameState.ChipCenterLevel = c.level;
        EXPECT_EQ(ConstructionOffered(*world, c.building), c.offered);
        const auto projects = BytesOf(world->Projects);
        // The command must agree with the button: it refuses by itself what is not offered, so a
        // caller that skips the check still changes nothing.
        EXPECT_EQ(StartConstruction(*world, c.building).Ok, c.offered);
        if (!c.offered) {
            EXPECT_TRUE(BytesOf(world->Projects) == projects);
        }
    }
}

TEST_F(BuildingCommands, ConstructionIsATaskPaidWhenFinished)
{
    const TCommandResult result = StartConstruction(*world, TBuilding::Publisher);
    ASSERT_TRUE(result.Ok);
    EXPECT_EQ(result.Caption, "Construction");
    EXPECT_EQ(result.Text, "Funds ok.\r\nConstruction started");
    const int32_t slot = SlotOf("*Build* Publisher");
    ASSERT_NE(slot, 0);
    // The task carries the price as its cost, 400,000 for the publisher, while the cash below is
    // still the full starting amount.
    const TProject& task = world->Projects[slot];
    EXPECT_EQ(task.Kind, pkPublisherBuilding);
    EXPECT_EQ(task.SubKind, psConstruction);
    EXPECT_EQ(task.WorkNeeded, 4000);
    EXPECT_EQ(task.Cost, 400'000);
    EXPECT_EQ(task.Team, 0);
    EXPECT_EQ(world->GameState.Cash, 50'000'000); // no money moves yet
    EXPECT_EQ(ConstructionQuestion(*world, TBuilding::Warehouse),
              "Start Construction. Construction Cost 400000$");
}

TEST_F(BuildingCommands, ConstructionRefusalsChangeNothing)
{
    // A second click on the same building.
    ASSERT_TRUE(StartConstruction(*world, TBuilding::Warehouse).Ok);
    // Taken after the first order, so the comparison shows that the second one neither adds a task
    // nor alters the first.
    auto projects = BytesOf(world->Projects);
    const TCommandResult twice = StartConstruction(*world, TBuilding::Warehouse);
    ExpectRefused(twice, "Building already in progress");
    EXPECT_EQ(twice.Text, "Construction already in progress on this building");
    EXPECT_TRUE(BytesOf(world->Projects) == projects);
    // Another building may be built at the same time.
    EXPECT_TRUE(StartConstruction(*world, TBuilding::Offices).Ok);

    // 150,000 short of the factory's 2,400,000.
    world->GameState.Cash = 2'250'000;
    // The offices task was added since the last copy, so a new one is needed before the next
    // refusal.
    projects = BytesOf(world->Projects);
    const TCommandResult poor = StartConstruction(*world, TBuilding::Factory);
    ExpectRefused(poor, "Not enough funds");
    // The missing amount is cash less price, which is why it is shown negative: 2,250,000 -
    // 2,400,000 = -150,000.
    EXPECT_EQ(poor.Text, "Not enough funds.\r\nMissing : -150000$");
    EXPECT_TRUE(BytesOf(world->Projects) == projects);

    // A full task table.
    for (int32_t slot = 1; slot <= MaxProjects; ++slot)
        if (world->Projects[slot].Name.Empty())
            world->Projects[slot].Name = "Filler";
    // Restores the cash so that the full table is the only reason left to refuse.
    world->GameState.Cash = 50'000'000;
    projects = BytesOf(world->Projects);
    ExpectRefused(StartConstruction(*world, TBuilding::Research), TaskTableFullCaption);
    EXPECT_TRUE(BytesOf(world->Projects) == projects);
}

TEST_F(BuildingCommands, FacilityTextsPricesAndSetup)
{
    struct Case {
        TFacility facility;
        int32_t level;
        const char* text;
    };
    // The text gives the price of the next level, which is the first price times the level plus
    // one: a hardware test center at level 3 costs 4 x 750,000 = 3,000,000. Level 4 is the last
    // and shows no price.
    const Case cases[] = {
        {TFacility::GameTestCenter, 0, "Setup Game test center : 250000$"},
        {TFacility::GameTestCenter, 1, "Level 1-Upgrade game test center : 500000$"},
        {TFacility::GameTestCenter, 4, "Advanced Games test center has been setup"},
        {TFacility::SoundStudio, 2, "Level 2-Upgrade Sound studio : 750000$"},
        {TFacility::HwTestCenter, 0, "Setup Hardware test center : 750000$"},
        {TFacility::HwTestCenter, 3, "Level 3-Upgrade HW test center : 3000000$"},
        {TFacility::PackagingCenter, 1, "Level 1-Upgrade packaging central : 4000000$"},
        {TFacility::PackagingCenter, 4, "Advanced Packaging central has been setup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        world->GameState.GameTestCenterLevel = world->GameState.SoundStudioLevel =
            world->GameState.HwTestCenterLevel = world->GameState.PackagingCenterLevel = c.level;
        EXPECT_EQ(FacilityText(*world, c.facility), c.text);
    }
}

TEST_F(BuildingCommands, FacilitySetupPaysAtOnceAndCountsSomeInBuildingCost)
{
    struct Case {
        TFacility facility;
        int32_t price;
        bool buildingCost;
        const char* milestone;
    };
    const Case cases[] = {
        {TFacility::GameTestCenter, 250'000, false, "Games test center lvl 1 has been setup"},
        {TFacility::SoundStudio, 250'000, false, "Sound studio lvl 1 has been setup"},
        {TFacility::HwTestCenter, 750'000, true, "Hardware test center lvl 1 has been setup"},
        {TFacility::PackagingCenter, 2'000'000, true, "Packaging Central lvl 1 has been setup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.milestone);
        // Each case expects its milestone in entry 1 of 1988, so those of earlier cases must be
        // gone.
        SetUp();
        world->GameState.Cash = c.price; // exactly enough
        // Starting from 100 tells adding from overwriting: the hardware test center must give
        // 750,100, while the sound studio leaves 100.
        world->GameState.YearBuildingCost[1988] = 100;
        ASSERT_TRUE(SetupFacility(*world, c.facility).Ok);
        EXPECT_EQ(FacilityLevel(*world, c.facility), 1);
        EXPECT_EQ(world->GameState.Cash, 0);
        EXPECT_EQ(world->GameState.YearBuildingCost[1988], c.buildingCost ? 100 + c.price : 100);
        EXPECT_EQ(world->GameState.CompanyMilestones[1988][1].Str(), std::string("Week 14: ") + c.milestone);
    }
}

TEST_F(BuildingCommands, FacilityRefusals)
{
    world->GameState.Cash = 249'999;
    auto state = BytesOf(world->GameState);
    const TCommandResult poor = SetupFacility(*world, TFacility::GameTestCenter);
    ExpectRefused(poor, "Not enough funds");
    // One dollar short of 250,000; the text again shows cash less price, so the number is
    // negative.
    EXPECT_EQ(poor.Text, "You are missing -1$");
    EXPECT_TRUE(BytesOf(world->GameState) == state);

    // With plenty of cash, the refusal can only come from the sound studio being at its last
    // level, 4.
    world->GameState.Cash = 50'000'000;
    world->GameState.SoundStudioLevel = 4;
    state = BytesOf(world->GameState);
    EXPECT_FALSE(SetupFacility(*world, TFacility::SoundStudio).Ok);
    EXPECT_TRUE(BytesOf(world->GameState) == state);
}

TEST_F(BuildingCommands, SpeedUpAddsWorkAndCost)
{
    ASSERT_TRUE(StartConstruction(*world, TBuilding::Warehouse).Ok);
    const int32_t slot = SlotOf("*Build* Warehouse");
    // A reference to the live record, so the checks after the command read the values it wrote.
    TProject& task = world->Projects[slot];
    task.WorkNeeded = 1404;
    task.WorkDone = 1000; // 404 left: 4 weeks
    task.Cost = 1'000'000;
    EXPECT_EQ(SpeedUpCost(*world, slot), 40'000);
    EXPECT_EQ(SpeedUpQuestion(*world, slot),
              "Do you which to speed up the building project *Build* Warehouse\r\nIt will cost "
              "you 40000$");
    ASSERT_TRUE(SpeedUpConstruction(*world, slot, 1'700).Ok);
    EXPECT_EQ(task.Cost, 1'040'000);
    // The amount passed in is added to the work done without a cap: 1,000 + 1,700 = 2,700, well
    // past the 1,404 needed.
    EXPECT_EQ(task.WorkDone, 2'700);
    // Work done past what is needed costs nothing more.
    EXPECT_EQ(SpeedUpCost(*world, slot), 0);

    world->Projects[2].Name = "Dragon Keep";
    // A task that is no construction cannot be sped up, even in a used slot; slot 0 is refused as
    // well.
    world->Projects[2].SubKind = psNew;
    const auto projects = BytesOf(world->Projects);
    EXPECT_FALSE(SpeedUpConstruction(*world, 2, 1'500).Ok);
    EXPECT_FALSE(SpeedUpConstruction(*world, 0, 1'500).Ok);
    EXPECT_TRUE(BytesOf(world->Projects) == projects);
}

TEST_F(BuildingCommands, ViewListsLevelsAndPrices)
{
    world->GameState.HqLevel = 3;
    world->GameState.WarehouseLevel = 2;
    world->GameState.PeripheralsBuilding = 1;
    const TBuildingsView view = BuildingsView(*world);
    // The view's list is indexed by the value of the building's enumerator, so the order of the
    // two must stay the same.
    const auto& hq = view.Buildings[static_cast<size_t>(TBuilding::Headquarters)];
    EXPECT_EQ(hq.Lines,
              (std::vector<std::string>{"Current Level   : 3", "Cost next Level : 5000000"}));
    // At level 3 the headquarters still lists a next price, but the button is off, so the text
    // alone does not tell whether building is possible.
    EXPECT_FALSE(hq.ButtonEnabled);
    const auto& publisher = view.Buildings[static_cast<size_t>(TBuilding::Publisher)];
    EXPECT_EQ(publisher.Lines, (std::vector<std::string>{"No building", "Build Cost : 400000"}));
    EXPECT_TRUE(publisher.ButtonEnabled);
    const auto& peripherals = view.Buildings[static_cast<size_t>(TBuilding::Peripherals)];
    // A building without further levels shows one line once it stands, with no price, so Lines[1]
    // must not be read for it.
    EXPECT_EQ(peripherals.Lines, (std::vector<std::string>{"You have this building"}));
    EXPECT_FALSE(peripherals.ButtonEnabled);
    const auto& warehouse = view.Buildings[static_cast<size_t>(TBuilding::Warehouse)];
    // Level 2 at a base price of 200,000: 4 x 200,000 = 800,000.
    EXPECT_EQ(warehouse.Lines[1], "Cost next Level : 800000");
    EXPECT_TRUE(view.Facilities[0].ButtonEnabled);
}

} // namespace

namespace {

// A building whose construction runs has its button off, so it cannot be
// ordered twice; the other buildings keep theirs, and the button is back
// once the task leaves the task list (cancelled here).
TEST_F(BuildingCommands, ViewTurnsTheButtonOffWhileTheBuildingIsUnderConstruction)
{
    world->GameState.WarehouseLevel = 2;
    world->GameState.OfficesLevel = 1;
    // Builds a new view on each call; one kept from before the order would still show the old
    // button.
    auto enabled = [this](TBuilding building) {
        return BuildingsView(*world).Buildings[static_cast<size_t>(building)].ButtonEnabled;
    };
    ASSERT_TRUE(enabled(TBuilding::Warehouse));
    ASSERT_TRUE(StartConstruction(*world, TBuilding::Warehouse).Ok);
    const int32_t slot = SlotOf(ConstructionTaskName(TBuilding::Warehouse));
    // Stops the test if the task is not found, since slot 0 must not reach ClearProjectSlot below.
    ASSERT_NE(slot, 0);
    EXPECT_TRUE(ConstructionRunning(*world, TBuilding::Warehouse));
    EXPECT_FALSE(enabled(TBuilding::Warehouse));
    // The running check goes by building, so a warehouse task does not block the offices.
    EXPECT_FALSE(ConstructionRunning(*world, TBuilding::Offices));
    EXPECT_TRUE(enabled(TBuilding::Offices));
    EXPECT_TRUE(enabled(TBuilding::Publisher));
    // The level rises only when the task is finished.
    EXPECT_EQ(BuildingsView(*world).Buildings[static_cast<size_t>(TBuilding::Warehouse)].Lines[0],
              "Current Level   : 2");

    // Emptying the slot is all it takes: the running state follows from the task list, so no
    // separate flag has to be reset when a task goes away.
    ClearProjectSlot(*world, slot);
    EXPECT_FALSE(ConstructionRunning(*world, TBuilding::Warehouse));
    EXPECT_TRUE(enabled(TBuilding::Warehouse));
}

} // namespace
