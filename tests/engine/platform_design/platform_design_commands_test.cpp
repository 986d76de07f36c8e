// Creating the platform design project: the refusals that change nothing,
// and the task slot, platform record, team and milestone it writes.

#include "engine/commands/platform_design_commands.h"

#include "design_fixture.h"
#include "model/code_sets.h"

using namespace designtest;

namespace {

// Tests CommitPlatformDesign, which turns a finished design into a running project. CommitTest
// prepares a design that is accepted as it stands, and each test then spoils or varies one part of
// it. Refusals are checked by comparing the project table and game state byte for byte. Successful
// commits are followed through the linked records: the project slot, the platform inside it, the
// team's task and the company milestone. Random draws are scripted where bundled extras depend on
// them.
constexpr int32_t Team = 3;

class CommitTest : public DesignTest {
protected:
    void SetUp() override
    {
        DesignTest::SetUp();
        // The base SetUp makes a new world but leaves the design alone. The table tests call SetUp
        // again for each row, so without this reset a change from one row would leak into the
        // next.
        design = {};
        TTeam& team = world->GameState.Teams[Team];
        team.Name = "Red";
        team.Members[1] = 40;
        team.Members[2] = 41;
        world->Platforms[1].Name = "Rival Box";
        design.DesignTeam = Team;
        design.DesignPlatformType = 2;
        design.DesignCpu1 = Cpu32;
        design.DesignCpu2 = Cpu32b;
        design.DesignGpu = Gpu16;
        design.DesignSpu = Spu;
        design.DesignMemory = 2;
        // This is the sum of the four chosen chips at today's prices: 51 + 30 + 40 + 5.
        design.ChipsPrice = 126;
        design.BoardAndExtrasPrice = 40;
        design.SoftwareBundlePrice = 15;
        design.HardwareBundlePrice = 10;
        design.SoftwareBundleScore = 80;
        design.HardwareBundleScore = 20;
        design.ChipDesignScore = 900;
        design.PlatformBits = 32;
        design.DesignWork = 37500;
    }

    TCommandResult Commit(const std::string& name, int32_t gamesRows = 0)
    {
        return CommitPlatformDesign(*world, design, name, gamesRows, world->Run.CurrentWeek, slot);
    }

    // Neither outcome yields -1, so the 0 seen after the first refusal was written by the commit.
    int32_t slot = -1;
};

struct RefusalCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*change)(TWorld&, TPlatformDesign&);
    const char* platformName;
    const char* caption;
};

// Names are compared without regard to case, both with the reserved name and with the platforms on
// the market. A team must be inside the table, be free of other tasks and have at least one
// member.
TEST_F(CommitTest, RefusalsChangeNothing)
{
    const RefusalCase cases[] = {
        {"no primary CPU", [](TWorld&, TPlatformDesign& d) { d.DesignCpu1 = 0; }, "Nova",
         "Choose a CPU"},
        {"reserved name", [](TWorld&, TPlatformDesign&) {}, "new platform",
         "Invalid Platform name"},
        {"reserved name in capitals", [](TWorld&, TPlatformDesign&) {}, "NEW PLATFORM",
         "Invalid Platform name"},
        {"a market platform's name", [](TWorld&, TPlatformDesign&) {}, "rival BOX",
         "Invalid Platform name"},
        {"empty name", [](TWorld&, TPlatformDesign&) {}, "", "Invalid Platform name"},
        {"no team", [](TWorld&, TPlatformDesign& d) { d.DesignTeam = 0; }, "Nova",
         "No team selected"},
        {"team beyond the table", [](TWorld&, TPlatformDesign& d) { d.DesignTeam = 21; }, "Nova",
         "No team selected"},
        {"busy team", [](TWorld& w, TPlatformDesign&) { w.GameState.Teams[Team].Task = 9; }, "Nova",
         "No team selected"},
        {"team without members",
         [](TWorld& w, TPlatformDesign&) {
             for (int32_t& member : w.GameState.Teams[Team].Members)
                 member = 0;
         },
         "Nova", "No team selected"},
        {"task table full",
         [](TWorld& w, TPlatformDesign&) {
             // A named project that is not finished occupies its slot, so this loop leaves none
             // free.
             for (int32_t i = 1; i <= MaxProjects; ++i)
                 w.Projects[i].Name = "Busy";
         },
         "Nova", "Too many tasks"},
    };
    for (const RefusalCase& c : cases) {
        SetUp();
        c.change(*world, design);
        // The copies are taken after the row's own change, so any difference found later comes
        // from the commit.
        const std::vector<unsigned char> projects = BytesOf(world->Projects);
        const std::vector<unsigned char> state = BytesOf(world->GameState);
        const TCommandResult result = Commit(c.platformName);
        EXPECT_FALSE(result.Ok) << c.name;
        EXPECT_EQ(result.Caption, c.caption) << c.name;
        EXPECT_FALSE(result.Text.empty()) << c.name;
        EXPECT_EQ(slot, 0) << c.name;
        EXPECT_TRUE(BytesOf(world->Projects) == projects) << c.name;
        EXPECT_TRUE(BytesOf(world->GameState) == state) << c.name;
    }
}

// Slot 1 holds a running task and is passed over. Slot 2 still has a name but is finished, so it
// may be reused. Its old hype, game count and popularity must not survive in the new project.
TEST_F(CommitTest, WritesTheFirstFreeSlotWithItsPlatformTeamAndMilestone)
{
    world->Projects[1].Name = "Other task";
    world->Projects[1].Team = 5;
    TProject& old = world->Projects[2];
    old.Name = "Finished task";
    old.Finished = 1;
    old.Hype = 50;
    old.Platform.GameCount = 9;
    old.Platform.Popularity = 70;

    const TCommandResult result = Commit("Nova");
    // The checks below read the slot's records, so the test stops here if the commit failed.
    ASSERT_TRUE(result.Ok) << result.Text;
    ASSERT_EQ(slot, 2);
    const TProject& project = world->Projects[2];
    EXPECT_EQ(project.Name.Str(), "New platform");
    EXPECT_EQ(project.Index, 2);
    EXPECT_EQ(project.Kind, pkPlatform);
    EXPECT_EQ(project.SubKind, psNew);
    EXPECT_EQ(project.WorkDone, 0);
    EXPECT_EQ(project.WorkNeeded, 37500);
    EXPECT_EQ(project.Team, Team);
    EXPECT_EQ(project.Finished, 0);
    EXPECT_EQ(project.Hype, 3); // popularity 10 div 3

    const TPlatform& platform = project.Platform;
    EXPECT_EQ(platform.Name.Str(), "Nova");
    EXPECT_EQ(platform.Kind, 1); // console
    EXPECT_EQ(platform.Bits, 32);
    EXPECT_EQ(platform.MainCpu, Cpu32);
    EXPECT_EQ(platform.SecondCpu, Cpu32b);
    EXPECT_EQ(platform.Gpu, Gpu16);
    EXPECT_EQ(platform.Spu, Spu);
    EXPECT_EQ(platform.Ram, 2);
    EXPECT_EQ(platform.Price, 126 + 40 + 15 + 10 + 300);
    // The unit cost leaves out the chips and the 300 that are part of the price: 65 against 491.
    EXPECT_EQ(platform.UnitCost, 40 + 15 + 10);
    // Whole division cuts 103 / 3 to 34, so the level is 934.
    EXPECT_EQ(platform.TechLevel, (80 + 20 + 3) / 3 + 900);
    // A higher price lowers the score: 491 / 5 is cut to 98, which leaves 2.
    EXPECT_EQ(platform.Score, 100 - 491 / 5);
    EXPECT_EQ(platform.Popularity, 10);
    EXPECT_EQ(platform.Appeal, 0);
    EXPECT_EQ(platform.GameCount, 0);
    EXPECT_EQ(platform.PlayerMade, 1);
    EXPECT_EQ(platform.StillInUse, 100);
    EXPECT_EQ(platform.ScoreRank, 255);
    EXPECT_EQ(platform.PrevMarketRank, 255);
    EXPECT_EQ(platform.Extra1, 0);
    EXPECT_EQ(platform.Extra2, 0);

    // Project and team point at each other: the project stores the team's number and the team
    // stores the slot.
    EXPECT_EQ(world->GameState.Teams[Team].Task, 2);
    EXPECT_EQ(world->GameState.CompanyMilestones[1990][1].Str(),
              "Week 10: New Platform Nova development begun");
    // The other task keeps its team link.
    EXPECT_EQ(world->Projects[1].Name.Str(), "Other task");
}

// Design type 1 is stored as kind 0 and type 2 as kind 1, so the two numberings must not be mixed.
// The name has 30 characters and is cut to the first 25.
TEST_F(CommitTest, AComputerIsStoredAsAComputerAndLongNamesAreCut)
{
    design.DesignPlatformType = 1;
    ASSERT_TRUE(Commit("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123").Ok);
    EXPECT_EQ(world->Projects[slot].Platform.Kind, 0);
    EXPECT_EQ(world->Projects[slot].Platform.Name.Str(), "ABCDEFGHIJKLMNOPQRSTUVWXY");
}

struct MarketCase {
    const char* name;
    int32_t gamesRows;
    bool controller;
    bool game;
    int32_t draw; // what every Random draw returns (clamped below n)
    int32_t popularity, appeal, hype;
};

// Popularity starts at 10 and is halved at 60 games and once more at 180, with whole division: 10,
// 5, 2. Hype is popularity div 3 plus appeal div 2, each cut by itself, so popularity 5 gives 1
// and popularity 2 gives 0.
TEST_F(CommitTest, ManyGamesOnTheMarketHalveThePopularityAndExtrasRaiseIt)
{
    const MarketCase cases[] = {
        {"59 games", 59, false, false, 0, 10, 0, 3},
        {"60 games", 60, false, false, 0, 5, 0, 1},
        {"179 games", 179, false, false, 0, 5, 0, 1},
        {"180 games", 180, false, false, 0, 2, 0, 0},
        {"200 games", 200, false, false, 0, 2, 0, 0},
        // 2 + 2, 0 + 4: hype 4 div 3 + 4 div 2
        {"200 games, a controller, low draws", 200, true, false, 0, 4, 4, 3},
        // 10 + 5 + 5, 6 + 6: hype 20 div 3 + 12 div 2
        {"controller and game, high draws", 0, true, true, 99, 20, 12, 12},
    };
    for (const MarketCase& c : cases) {
        SetUp();
        const int32_t draw = c.draw;
        // The script returns the same draw whatever range is asked for. Draw 0 gives the lowest
        // gain per extra, 2 popularity and 4 appeal, and 99 is clamped to the highest, 5 and 6.
        world->Random.SetScript([draw](int32_t) { return draw; });
        design.ControllerBundle = c.controller ? bcLowQuality : bcNone;
        if (c.game) {
            // A bundled game is identified by its year and row together, and both are copied to
            // the platform.
            design.BundleGameYear = 1989;
            design.BundleGameRow = 4;
        }
        ASSERT_TRUE(Commit("Nova", c.gamesRows).Ok) << c.name;
        const TProject& project = world->Projects[slot];
        EXPECT_EQ(project.Platform.Popularity, c.popularity) << c.name;
        EXPECT_EQ(project.Platform.Appeal, c.appeal) << c.name;
        EXPECT_EQ(project.Hype, c.hype) << c.name;
        EXPECT_EQ(project.Platform.Extra1, c.controller ? 1 : 0) << c.name;
        EXPECT_EQ(project.Platform.Extra2, c.game ? 1 : 0) << c.name;
        EXPECT_EQ(project.Platform.BundleGameYear, c.game ? 1989 : 0) << c.name;
        EXPECT_EQ(project.Platform.BundleGameRow, c.game ? 4 : 0) << c.name;
        world->Random.SetScript(nullptr);
    }
}

} // namespace
