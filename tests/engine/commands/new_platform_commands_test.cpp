// Designing a console on the new platform form: its unit cost and design
// score, the leader it needs, and the project it starts.

#include "engine/commands/new_platform_commands.h"

#include <cstring>

#include "command_fixture.h"
#include "engine/rules/platform_design.h"
#include "engine/views/new_platform_view.h"
#include "model/code_sets.h"

namespace {

// Sets up six chips, a leader and the top speeds of the market, then checks a console design from
// its estimate to the project it becomes. The estimate turns the chosen chips, the memory grade
// and the company's levels into a unit cost and a score. That score decides how skilled the leader
// must be and feeds the tech level and popularity of the started project. Refused starts must
// leave the state and the projects untouched.
constexpr int32_t NewPlatformYear = 1988;

class NewPlatformCommands : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        SetClock(NewPlatformYear, 14);
        // The chip numbers are what a design stores, so the tests refer to them directly. Types 1,
        // 2 and 4 are CPU, GPU and SPU, and type 3 is the all-in-one chip. Chip 5 is the fastest
        // CPU but unreleased, so it would show up at once if a list or a design let it through.
        AddChip(1, "Fast CPU", 1, 100, 60);
        AddChip(2, "Slow CPU", 1, 80, 40);
        AddChip(3, "Pixel GPU", 2, 50, 30);
        AddChip(4, "Beep SPU", 4, 20, 10);
        AddChip(5, "Unreleased CPU", 1, 500, 900, false);
        AddChip(6, "Combo chip", 3, 35, 25);
        TGameState& state = world->GameState;
        state.TopCpuSpeed = 200;
        state.TopGpuSpeed = 100;
        state.TopSoundSpeed = 50;
        state.GameLevel = 1;
        world->Employees[9].Name = "Grace";
        // Below 50, the lowest hardware a score of 900 or more asks for, so this leader can only
        // take designs under 900.
        world->Employees[9].Hardware = 40;
        world->Employees[9].WorksForPlayer = 1;
        world->Platforms[1].Name = "Orbix";
    }
    void TearDown() override
    {
        world->Random.SetScript({});
        CommandTest::TearDown();
    }

    void AddChip(int32_t index, const char* name, uint8_t type, int32_t speed, int32_t price,
                 bool released = true)
    {
        TChip& chip = world->Chips[index];
        chip.Name = name;
        chip.ChipType = type;
        chip.SpeedIndex = speed;
        chip.Price = price;
        chip.Released = released ? 1 : 0;
    }
};

TEST_F(NewPlatformCommands, CostAndScoreOfADesign)
{
    struct Case {
        const char* name;
        // Positional values run main CPU, second CPU, GPU, SPU, memory grade and the two bundles;
        // 0 stands for no chip.
        TNewPlatformDesign design;
        uint8_t factoryLevel;
        uint8_t gameLevel;
        int32_t packaging;
        int32_t cost;
        int32_t score;
    };
    // S is the speed and C the unit cost; the score is 1000 x S / 350, where 350 is the sum of the
    // three top speeds. The 100 that opens each S is there without any chip and matches half of
    // TopCpuSpeed. The second CPU adds half its speed, 40 of 80, but its full price. The loss for
    // memory depends on the game level as well: the default grade loses nothing at level 1, while
    // the middle grade loses a quarter at level 3.
    const Case cases[] = {
        // S = 100 + 100, C = 60 + 150; 1000 / (350 / 200).
        {"main CPU only", {.MainCpu = 1}, 0, 1, 0, 210, 571},
        // S = 100 + 100 + 40 + 50 + 20 = 310, less 310 div 4 = 233; C = 140 + 20
        // for memory, - 1 x 20 for the factory, + 250, + 30 bundles, - 30 packaging.
        {"everything, middle memory", {1, 2, 3, 4, 1, true, true}, 2, 3, 2, 390, 666},
        // S = 100 - 100 div 3 = 67; C = 150.
        {"no chips, small memory", {.RamGrade = 0}, 0, 1, 0, 150, 191},
        // The large memory: S = 200 - 200 div 5 = 160, C = 60 + 3 x 10 x 0.
        {"main CPU, large memory", {.MainCpu = 1, .RamGrade = 2}, 0, 1, 0, 210, 457},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world->GameState.FactoryLevel = c.factoryLevel;
        world->GameState.GameLevel = c.gameLevel;
        world->GameState.PackagingCenterLevel = c.packaging;
        const TNewPlatformEstimate estimate = ComputePlatformCostAndScore(*world, c.design);
        EXPECT_EQ(estimate.UnitCost, c.cost);
        EXPECT_EQ(estimate.Score, c.score);
        EXPECT_EQ(estimate.CostLine, "Approx. per unit : " + std::to_string(c.cost) + "$");
        EXPECT_NE(estimate.ScoreLine.find(std::to_string(c.score)), std::string::npos);
    }
}

TEST_F(NewPlatformCommands, ScoreRoundsHalvesToEvenAndNeverDividesByZero)
{
    TGameState& state = world->GameState;
    // S = 1, top speeds 400: 1000 / 400 = 2.5, rounded to 2.
    state.TopCpuSpeed = 2;
    state.TopGpuSpeed = 398;
    state.TopSoundSpeed = 0;
    EXPECT_EQ(ComputePlatformCostAndScore(*world, {}).Score, 2);
    // No top speeds at all: nothing to compare with, score 0.
    state.TopCpuSpeed = 0;
    state.TopGpuSpeed = 0;
    EXPECT_EQ(ComputePlatformCostAndScore(*world, {.MainCpu = 1}).Score, 0);
    // A memory that eats the whole speed.
    EXPECT_EQ(ComputePlatformCostAndScore(*world, {.RamGrade = 0}).Score, 0);
}

TEST_F(NewPlatformCommands, LeaderHardwareBands)
{
    struct Case {
        int32_t score;
        int32_t hardware;
        bool fits;
    };
    // Each band starts at its lower score: 900 asks for hardware 50, 1000 for 60, 1050 for 70,
    // 1100 for 80 and 1200 for 90. The pairs sit on both sides of these edges, so moving a band by
    // one point fails a case.
    const Case cases[] = {
        {899, 0, true},   {900, 49, false},  {900, 50, true},  {999, 59, true},   {1000, 59, false},
        {1000, 60, true}, {1050, 69, false}, {1050, 70, true}, {1100, 79, false}, {1100, 80, true},
        {1199, 80, true}, {1200, 89, false}, {1200, 90, true}, {5000, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.score) + " / " + std::to_string(c.hardware));
        EXPECT_EQ(LeaderFitsPlatform(c.score, c.hardware), c.fits);
    }
}

TEST_F(NewPlatformCommands, ChoiceItemsListReleasedChipsOfTheKind)
{
    const std::vector<TKeyedItem> cpus = ChipChoiceItems(*world, 1);
    ASSERT_EQ(cpus.size(), 3u);
    // The list opens with an entry of key 0, the value for no chip, followed by the two released
    // CPUs. The other keys are chip indices.
    EXPECT_EQ(cpus[0], (TKeyedItem{"None", 0}));
    EXPECT_EQ(cpus[1], (TKeyedItem{"Fast CPU (100)", 1}));
    EXPECT_EQ(cpus[2].Key, 2);
    // With all three filters off, only the type 3 chip remains.
    EXPECT_EQ(ChipGridRows(*world, false, false, false).size(), 1u); // the all-in-one chip
    const auto rows = ChipGridRows(*world, true, true, true);
    // Five of the six chips are released. By speed they run 20, 35, 50, 80, 100, so the SPU comes
    // first and the fast CPU last.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows.front()[0], "Beep SPU"); // sorted by speed index
    EXPECT_EQ(rows.front()[3], "SPU");
    EXPECT_EQ(rows.back()[0], "Fast CPU");
}

TEST_F(NewPlatformCommands, RefusalsComeInOrderAndChangeNothing)
{
    const TNewPlatformDesign simple{.MainCpu = 2};
    // A design of score 900 or more needs a leader of hardware 50 or more.
    world->GameState.TopCpuSpeed = 20;
    world->GameState.TopGpuSpeed = 20;
    world->GameState.TopSoundSpeed = 20;
    const TNewPlatformDesign complex{.MainCpu = 1, .Gpu = 3};
    // Guards the table below: with top speeds of 20 each, S is 10 + 100 + 50 = 160 and the score
    // 1000 x 160 / 60, about 2667, far beyond a leader with hardware 40.
    ASSERT_GE(ComputePlatformCostAndScore(*world, complex).Score, 900);
    world->GameState.TopCpuSpeed = 2000;
    world->GameState.TopGpuSpeed = 2000;
    world->GameState.TopSoundSpeed = 2000;
    ASSERT_LT(ComputePlatformCostAndScore(*world, simple).Score, 900);
    struct Case {
        const char* name;
        TNewPlatformDesign design;
        const char* platformName;
        int32_t leader;
        int32_t topSpeed;
        const char* caption;
    };
    // Several cases break more than one rule, and the caption shows which is checked first: the
    // CPU comes before the name and the leader. Names are compared without regard to case, as
    // "orbix" clashes with the platform "Orbix". Employee 10 has no name set, so that record does
    // not count as a leader.
    const Case cases[] = {
        {"no main CPU", {.Gpu = 3}, "Nova", 9, 2000, "Choose a CPU"},
        {"a GPU as main CPU", {.MainCpu = 3}, "Nova", 9, 2000, "Choose a CPU"},
        {"an unreleased CPU", {.MainCpu = 5}, "Nova", 9, 2000, "Choose a CPU"},
        {"no CPU and no name", {}, "", 0, 2000, "Choose a CPU"},
        {"an existing platform's name", simple, "orbix", 9, 2000, "Platform name"},
        {"the project's own name", simple, "New Platform", 9, 2000, "Platform name"},
        {"an empty name", simple, "", 9, 2000, "Platform name"},
        {"no leader", simple, "Nova", 0, 2000, "No Team Manager choosen"},
        {"a leader with no record", simple, "Nova", 10, 2000, "No Team Manager choosen"},
        {"too complex for the leader", complex, "Nova", 9, 20, "Platform complexity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The score is relative to the top speeds, so each case sets them before the call. The
        // copies of the state are taken afterwards, so this change is not counted as one made by
        // the command.
        world->GameState.TopCpuSpeed = c.topSpeed;
        world->GameState.TopGpuSpeed = c.topSpeed;
        world->GameState.TopSoundSpeed = c.topSpeed;
        const auto state = BytesOf(world->GameState);
        const auto projects = BytesOf(world->Projects);
        int32_t slot = -1;
        const TCommandResult result =
            StartNewPlatformProject(*world, c.design, c.platformName, c.leader, 0, slot);
        ExpectRefused(result, c.caption);
        // A refusal overwrites the caller's slot with 0, which is no valid slot because projects
        // are numbered from 1.
        EXPECT_EQ(slot, 0);
        EXPECT_TRUE(BytesOf(world->GameState) == state);
        EXPECT_TRUE(BytesOf(world->Projects) == projects);
    }
    // Every task slot in use.
    world->GameState.TopCpuSpeed = 2000;
    world->GameState.TopGpuSpeed = 2000;
    world->GameState.TopSoundSpeed = 2000;
    // A named project that is not finished occupies its slot. The design, name and leader are all
    // acceptable here, so the full list is the only reason left to refuse.
    for (int32_t slot = 1; slot <= MaxProjects; ++slot)
        world->Projects[slot].Name = "Busy";
    int32_t slot = -1;
    ExpectRefused(StartNewPlatformProject(*world, simple, "Nova", 9, 0, slot), "Too many tasks");
}

TEST_F(NewPlatformCommands, StartedProjectCarriesTheDesign)
{
    world->Projects[1].Name = "Busy";
    world->Projects[2].Name = "Done";
    world->Projects[2].Finished = 1;
    world->GameState.Cash = 777;
    struct Case {
        const char* name;
        bool bundles;
        int32_t gamesRows;
        int32_t halvings;
    };
    // Popularity 10 + score div 50, halved from 60 rows and again from 180.
    const Case cases[] = {
        {"a small games list", false, 59, 0},      {"60 rows halve the start", false, 60, 1},
        {"179 rows halve it once", false, 179, 1}, {"180 rows halve it twice", false, 180, 2},
        {"bundles add interest", true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous round left an unfinished project in slot 2. Without putting a finished one
        // back, the next start would have to take another slot.
        world->Projects[2] = TProject{};
        world->Projects[2].Name = "Done";
        world->Projects[2].Finished = 1;
        // Every draw is 0, so the interest the bundles add is a fixed number.
        world->Random.SetScript([](int32_t) { return 0; });
        const TNewPlatformDesign design{1, 2, 3, 4, 2, c.bundles, c.bundles};
        const TNewPlatformEstimate estimate = ComputePlatformCostAndScore(*world, design);
        // S = 310 less 310 div 5; 1000 / (350 / 248).
        ASSERT_EQ(estimate.Score, 709);
        int32_t slot = 0;
        const TCommandResult result = StartNewPlatformProject(
            *world, design, "A very long platform name that is cut", 9, c.gamesRows, slot);
        ASSERT_TRUE(result.Ok) << result.Text;
        ASSERT_EQ(slot, 2); // the first slot that is free or finished
        const TProject& project = world->Projects[slot];
        EXPECT_EQ(project.Name.Str(), "New platform");
        EXPECT_EQ(project.Index, 2);
        EXPECT_EQ(project.Kind, pkPlatform);
        EXPECT_EQ(project.Finished, 0);
        EXPECT_EQ(project.WorkDone, 0);
        // The sum is 34,900: 2000 for each of the 12 years since 1976, then the fixed start, the
        // chips and the memory. Bundles add no work, as the same figure holds for every case.
        EXPECT_EQ(project.WorkNeeded,
                  6000 + 2000 * (NewPlatformYear - 1976) + 1500 + 1500 + 500 + 500 + 3 * 300);
        const TPlatform& platform = project.Platform;
        EXPECT_EQ(platform.Name.Str(), "A very long platform name");
        EXPECT_EQ(platform.MainCpu, 1);
        EXPECT_EQ(platform.SecondCpu, 2);
        EXPECT_EQ(platform.Gpu, 3);
        EXPECT_EQ(platform.Spu, 4);
        EXPECT_EQ(platform.Ram, 2);
        EXPECT_EQ(platform.Extra1, c.bundles ? 1 : 0);
        EXPECT_EQ(platform.Extra2, c.bundles ? 1 : 0);
        EXPECT_EQ(platform.Kind, 1);
        EXPECT_EQ(platform.StillInUse, 100);
        EXPECT_EQ(platform.PlayerMade, 1);
        EXPECT_EQ(platform.UnitCost, estimate.UnitCost);
        EXPECT_EQ(platform.Price, estimate.UnitCost + 300);
        EXPECT_EQ(platform.TechLevel, 709);
        // The score falls by one for every 5 of the price and may go below zero: a unit cost of
        // 290 gives a price of 590 and 100 - 118 = -18.
        EXPECT_EQ(platform.Score, 100 - (estimate.UnitCost + 300) / 5);
        EXPECT_EQ(platform.ScoreRank, 255);
        EXPECT_EQ(platform.PrevMarketRank, 255);
        EXPECT_EQ(platform.ReleaseYear, 0);
        // 709 div 50 is 14, so popularity starts at 24 and becomes 12 or 6 after one or two
        // halvings. The bundles' share is added after the halving: 24 + 4 = 28, with an appeal of
        // 8.
        const int32_t popularity = ((10 + 709 / 50) >> c.halvings) + (c.bundles ? 2 * 2 : 0);
        const int32_t appeal = c.bundles ? 2 * 4 : 0;
        EXPECT_EQ(platform.Popularity, popularity);
        EXPECT_EQ(platform.Appeal, appeal);
        // Hype takes a third of the popularity and half of the appeal, each rounded down: 24 gives
        // 8, 6 gives 2, and the bundles case gives 9 + 4 = 13.
        EXPECT_EQ(project.Hype,
                  (popularity > 3 ? popularity / 3 : 0) + (appeal > 2 ? appeal / 2 : 0));
        EXPECT_EQ(world->GameState.Cash, 777); // a project costs nothing to start
    }
    // The milestone names the platform as cut to 25 characters.
    bool found = false;
    // The year's list is searched for the text because its position there does not matter; one
    // match is enough.
    for (const auto& line : world->GameState.CompanyMilestones[NewPlatformYear])
        found = found || line.Str().find("New Platform A very long platform name development "
                                         "begun") != std::string::npos;
    EXPECT_TRUE(found);
}

} // namespace
