/*
 * Pins down how task slots are created, cleared and measured, by writing records straight into the
 * shared world, calling a rule and reading the records back. A slot with a name is taken unless
 * its task is finished, and slot 0 stands for no task, both as a result and in a team's link. Task
 * and team point at one another, so clearing has to undo both sides. The estimates use integer
 * division, with a set answer where there is no capacity to divide by.
 */
#include "model/rules/project_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/game_constants.h"
#include "shared_rules_fixture.h"

namespace {

class ProjectRulesTest : public SharedRulesTest {
protected:
    TProject& Task(int32_t slot) { return world.Projects[slot]; }
    TTeam& Team(int32_t team) { return world.GameState.Teams[team]; }
};

TEST_F(ProjectRulesTest, CreateTakesFirstFreeSlotAndCutsTheName)
{
    // A name alone marks slot 1 as taken, so the search moves on to slot 2. The 25 letters passed
    // below are cut to the 20 that Name keeps.
    Task(1).Name.Assign("busy");
    const int32_t slot =
        CreateProject(world, "ABCDEFGHIJKLMNOPQRSTUVWXY", pkGame, psNew, 5000, 1234, 3);
    ASSERT_EQ(slot, 2);
    EXPECT_EQ(Task(2).Name.Str(), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(Task(2).Index, 2);
    EXPECT_EQ(Task(2).Team, 3);
    EXPECT_EQ(Task(2).Kind, pkGame);
    EXPECT_EQ(Task(2).WorkNeeded, 5000);
    EXPECT_EQ(Task(2).TargetGame, 1234);
    EXPECT_EQ(Task(2).TargetPlatform, 0);
    // The team link is the caller's to set.
    EXPECT_EQ(Team(3).Task, 0);
}

TEST_F(ProjectRulesTest, TargetGoesWhereTheKindKeepsIt)
{
    struct Case {
        uint8_t kind;
        int32_t targetPlatform, targetGame;
    };
    // The same target 77 is passed for each kind: a game keeps it as a game, platform and research
    // tasks as a platform, and the other kinds here drop it.
    for (Case c : {Case{pkGame, 0, 77}, Case{pkPlatform, 77, 0}, Case{pkResearch, 77, 0},
                   Case{pkOffice, 0, 0}, Case{pkEngine, 0, 0}, Case{pkPeripherals, 0, 0}}) {
        world.Reset();
        const int32_t slot = CreateProject(world, "t", c.kind, 0, 1, 77, 1);
        EXPECT_EQ(Task(slot).TargetPlatform, c.targetPlatform) << int(c.kind);
        EXPECT_EQ(Task(slot).TargetGame, c.targetGame) << int(c.kind);
    }
}

TEST_F(ProjectRulesTest, FinishedSlotIsReusedCleared)
{
    Task(1).Name.Assign("done");
    // Finished makes the slot free although it still has a name. Reuse must also reset the old
    // team's link, or team 2 would go on pointing at a task that now belongs to team 4.
    Task(1).Finished = 1;
    Task(1).Hype = 50;
    Task(1).WorkDone = 900;
    Task(1).Team = 2;
    Team(2).Task = 1;
    EXPECT_EQ(CreateProject(world, "next", pkGame, psNew, 10, 0, 4), 1);
    EXPECT_EQ(Task(1).Name.Str(), "next");
    EXPECT_EQ(Task(1).Finished, 0);
    EXPECT_EQ(Task(1).Hype, 0);
    EXPECT_EQ(Task(1).WorkDone, 0);
    EXPECT_EQ(Team(2).Task, 0);
}

TEST_F(ProjectRulesTest, FullTaskTableGivesNoSlotAndWritesNothing)
{
    for (TProject& project : world.Projects)
        project.Name.Assign("busy");
    Task(500).WorkNeeded = 42;
    EXPECT_EQ(CreateProject(world, "one too many", pkGame, psNew, 10, 0, 1), 0);
    for (const TProject& project : world.Projects)
        EXPECT_EQ(project.Name.Str(), "busy");
    EXPECT_EQ(Task(500).WorkNeeded, 42);

    // The count covers both calls, so it also shows that CreateProject reported the full table
    // only through its 0.
    ShowTaskTableFullNotice(world.Run);
    EXPECT_EQ(player.Count("ShowNotice"), 1);
}

TEST_F(ProjectRulesTest, ClearIdlesTheTeamAndKeepsTheListedFields)
{
    TProject& p = Task(9);
    p.Name.Assign("Game");
    p.Team = 4;
    Team(4).Task = 9;
    p.Kind = pkPlatform;
    p.Cost = 123;
    p.ImproveWeeksLeft = 6;
    p.PlatformList.Assign("1;2");
    std::fill(p.CampaignWeeks.begin(), p.CampaignWeeks.end(), 3);
    std::fill(p.ExtraPlatforms.begin(), p.ExtraPlatforms.end(), 5);
    std::fill(p.ExtraPlatformWork.begin(), p.ExtraPlatformWork.end(), 8);
    p.Game.Title.Assign("Title");
    p.Game.Genre = 3;
    p.Game.WorkLeftProgramming = 400;
    p.Game.SubGenre = 2;
    p.Platform.Name.Assign("Box");
    p.Platform.TechLevel = 800;
    p.Platform.Bits = 32;
    p.Platform.UnitCost = 70;
    p.Platform.Reserved236 = 9;
    p.Platform.Extra1Value = 11;
    p.Engine.Name.Assign("Engine");
    p.Engine.Score = 90;
    p.Engine.DealProfit = 500;

    ClearProjectSlot(world, 9);
    EXPECT_TRUE(p.Name.Empty());
    // A task without a team holds -1, while a team without a task holds 0.
    EXPECT_EQ(p.Team, -1);
    EXPECT_EQ(Team(4).Task, 0);
    EXPECT_EQ(p.Kind, 0);
    const auto allZero = [](const auto& items) {
        return std::all_of(items.begin(), items.end(), [](int32_t v) { return v == 0; });
    };
    EXPECT_TRUE(allZero(p.CampaignWeeks));
    EXPECT_TRUE(allZero(p.ExtraPlatforms));
    EXPECT_TRUE(allZero(p.ExtraPlatformWork));
    EXPECT_TRUE(p.Game.Title.Empty());
    EXPECT_EQ(p.Game.Genre, 0);
    EXPECT_TRUE(p.Platform.Name.Empty());
    EXPECT_EQ(p.Platform.TechLevel, 0);
    EXPECT_EQ(p.Platform.UnitCost, 0);
    EXPECT_EQ(p.Platform.Reserved236, 0);
    // Cleared ranks become 255, so zeroing the whole platform part would not do.
    EXPECT_EQ(p.Platform.ScoreRank, 255);
    EXPECT_EQ(p.Platform.PrevMarketRank, 255);
    EXPECT_TRUE(p.Engine.Name.Empty());
    EXPECT_EQ(p.Engine.Score, 0);
    // Kept:
    EXPECT_EQ(p.Cost, 123);
    // Clearing works field by field: these outlive it, even inside Game, Platform and Engine,
    // where the fields checked above are wiped.
    EXPECT_EQ(p.ImproveWeeksLeft, 6);
    EXPECT_EQ(p.PlatformList.Str(), "1;2");
    EXPECT_EQ(p.Game.WorkLeftProgramming, 400);
    EXPECT_EQ(p.Game.SubGenre, 2);
    EXPECT_EQ(p.Platform.Bits, 32);
    EXPECT_EQ(p.Platform.Extra1Value, 11);
    EXPECT_EQ(p.Engine.DealProfit, 500);
}

TEST_F(ProjectRulesTest, ClearingAStudyTaskLeavesTheTeamOfTheSameNumberAlone)
{
    // A study task keeps the student's person number in Team.
    Task(3).Name.Assign("Study");
    Task(3).Kind = pkStudy;
    Task(3).Team = 7;
    Team(7).Task = 12;
    ClearProjectSlot(world, 3);
    EXPECT_EQ(Team(7).Task, 12);
    Task(4).Team = 4000;
    ClearProjectSlot(world, 4);
    EXPECT_EQ(Task(4).Team, -1);
}

TEST_F(ProjectRulesTest, CodingWeeksWithTeamAndFreelancers)
{
    Task(1).Team = 2;
    Task(1).Game.WorkLeftProgramming = 1000;
    Task(1).Game.WorkLeftDesign = 300;
    Task(1).Game.WorkLeftGraphics = 0;
    Task(1).FreelancersProgramming = 10;
    Team(2).Coding = 30;
    Team(2).Design = 0; // counts as 1
    Team(2).Graphics = 5;
    int32_t c = 0, d = 0, g = 0;
    EXPECT_EQ(ProjectWorkAmounts(world, 1, c, d, g), 1000);
    EXPECT_EQ(g, 1);
    // Freelancers add to the team, 30 + 10 = 40 for programming. Design has neither and is raised
    // to 1, which keeps the division below possible.
    ProjectTeamCapacity(world, 1, c, d, g);
    EXPECT_EQ(c, 40);
    EXPECT_EQ(d, 1);
    EXPECT_EQ(g, 5);
    // Weeks are work over capacity, rounded down: 1000 / 40 = 25, 300 / 1 = 300, and graphics,
    // whose 0 counts as 1, gives 1 / 5 = 0. The return value is still the largest amount of work,
    // not of weeks.
    EXPECT_EQ(ProjectAreaWeeks(world, 1, c, d, g), 1000);
    EXPECT_EQ(c, 25);
    EXPECT_EQ(d, 300);
    EXPECT_EQ(g, 0);
    // The slowest area decides, so design's 300 weeks win over 25 and 0.
    EXPECT_EQ(ProjectWeeksLeft(world, 1), 300);
}

TEST_F(ProjectRulesTest, EstimatesWithoutCapacityGiveTheLargestWeeks)
{
    // Negative freelancer counts from a damaged record would make the
    // capacity 0; the team of slot 2 does not exist.
    Task(1).Team = 1;
    Task(1).Game.WorkLeftProgramming = 10;
    // An idle team area counts as 1, and 1 - 1 = 0 leaves nothing to divide by.
    Task(1).FreelancersProgramming = -1;
    int32_t c = 0, d = 0, g = 0;
    ProjectAreaWeeks(world, 1, c, d, g);
    EXPECT_EQ(c, UnknownWeeks);
    EXPECT_EQ(d, 1);

    // With no team to read, the capacity falls back to 1: 50 / 1 = 50.
    Task(2).Team = -1;
    Task(2).Game.WorkLeftDesign = 50;
    ProjectAreaWeeks(world, 2, c, d, g);
    EXPECT_EQ(d, 50);
}

TEST_F(ProjectRulesTest, WeeksLeftOfResearchAndApplications)
{
    struct Case {
        uint8_t kind;
        int32_t workNeeded, workDone, teamCoding, weeks;
    };
    // Weeks are the work left over ten times the team's strength: 1000 / 50 = 20, and 501 / 50
    // gives 10. No work left gives 0 even at strength 0, so that case must be settled before the
    // one without capacity. The last row leaves 4294967295 units of work, more than 32 signed bits
    // hold; a tenth of it is 429496729.
    const Case cases[] = {
        {pkResearch, 1000, 0, 5, 20},
        {pkApplication, 1000, 499, 5, 10},
        {pkResearch, 100, 100, 0, 0},
        {pkResearch, 100, 150, 0, 0},
        {pkResearch, 100, 99, 0, UnknownWeeks}, // a team whose sums are 0
        {pkApplication, 2147483647, -2147483647 - 1, 1, 429496729},
    };
    for (const Case& c : cases) {
        Task(1).Kind = c.kind;
        Task(1).Team = 3;
        Task(1).WorkNeeded = c.workNeeded;
        Task(1).WorkDone = c.workDone;
        Team(3).Coding = c.teamCoding;
        EXPECT_EQ(ProjectWeeksLeft(world, 1), c.weeks) << c.workNeeded << " " << c.workDone;
    }
    Task(1).Team = -1;
    Task(1).WorkDone = 0;
    EXPECT_EQ(ProjectWeeksLeft(world, 1), UnknownWeeks);
}

TEST_F(ProjectRulesTest, WeeksByKind)
{
    struct Case {
        uint8_t kind, subKind;
        int32_t workNeeded, improveWeeks, research, hardware;
        uint8_t researchLevel;
        int32_t weeks;
    };
    // Research level 1 doubles the pace: 1000 / 20 = 50 weeks instead of 1000 / 10 = 100. A
    // psLowerCost task takes ImproveWeeksLeft if set, else WorkNeeded itself as weeks, with a
    // negative amount giving 0. New platforms and controllers divide by Hardware, 1000 / 40 = 25.
    // Zero work wins over zero capacity.
    const Case cases[] = {
        {pkResearch, 0, 1000, 0, 10, 0, 1, 50},
        {pkResearch, 0, 1000, 0, 10, 0, 0, 100},
        {pkResearch, 0, 0, 0, 0, 0, 0, 0},
        {pkResearch, 0, 1000, 0, 0, 0, 0, UnknownWeeks},
        {pkPlatform, psLowerCost, 12, 7, 0, 0, 0, 7},
        {pkPlatform, psLowerCost, 12, 0, 0, 0, 0, 12},
        {pkPlatform, psLowerCost, -4, 0, 0, 0, 0, 0},
        {pkPlatform, psNew, 1000, 0, 0, 40, 0, 25},
        {pkPlatform, psNew, 1000, 0, 0, 0, 0, UnknownWeeks},
        {pkPlatform, psNew, 0, 0, 0, 0, 0, 0},
        {pkPeripherals, psController, 300, 0, 0, 100, 0, 3},
        {pkPeripherals, psConstruction, 300, 0, 0, 100, 0, 0},
        {pkGame, psNew, 300, 0, 0, 100, 0, 0},
    };
    for (const Case& c : cases) {
        Task(1).Kind = c.kind;
        Task(1).SubKind = c.subKind;
        Task(1).Team = 5;
        Task(1).WorkNeeded = c.workNeeded;
        Task(1).ImproveWeeksLeft = c.improveWeeks;
        Team(5).Research = c.research;
        Team(5).Hardware = c.hardware;
        world.GameState.ResearchLevel = c.researchLevel;
        EXPECT_EQ(ProjectWeeksByKind(world, 1), c.weeks)
            << int(c.kind) << "/" << int(c.subKind) << " " << c.workNeeded;
    }
}

TEST_F(ProjectRulesTest, FreelancerCost)
{
    struct Case {
        int32_t programming, design, graphics;
        uint8_t level;
        int32_t cost;
    };
    // The price per head rises with GameLevel: 3 * 1000 at level 1, 2 * 1250 at level 2, 1 * 1500
    // at level 3. The counts are added first, so 3 - 1 - 2 = 0 heads cost nothing.
    for (Case c : {Case{0, 2, 0, 2, 2500}, Case{0, 0, 0, 3, 0}, Case{1, 1, 1, 1, 3000},
                   Case{3, -1, -2, 1, 0}, Case{1, 0, 0, 3, 1500}}) {
        Task(1).FreelancersProgramming = c.programming;
        Task(1).FreelancersDesign = c.design;
        Task(1).FreelancersGraphics = c.graphics;
        world.GameState.GameLevel = c.level;
        EXPECT_EQ(FreelancerWeeklyCost(world, 1), c.cost);
    }
}

TEST_F(ProjectRulesTest, RemainingWorkInHundreds)
{
    struct Case {
        int32_t needed, done;
        const char* text;
    };
    // Exactly 100 left still reads 0, while 202 reads 2 and 303 reads 3. Work done beyond the
    // need, -500 left here, reads 0 without a minus sign.
    for (Case c : {Case{100, 0, "0"}, Case{303, 0, "3"}, Case{1000, 990, "0"}, Case{0, 500, "0"},
                   Case{202, 0, "2"}}) {
        Task(1).WorkNeeded = c.needed;
        Task(1).WorkDone = c.done;
        std::string text = "old";
        RemainingWorkText(world, 1, 0, 0, text);
        EXPECT_EQ(text, c.text) << c.needed << " " << c.done;
    }
}

TEST_F(ProjectRulesTest, TypeAndSubtypeTexts)
{
    struct Case {
        uint8_t code;
        const char* type;
        const char* subtype;
    };
    // Each code goes through both lists, which end at different places: 4 still names a type but
    // is past the last subtype. Anything beyond a list gets its unknown text, up to 255, the
    // largest uint8_t.
    const Case cases[] = {
        {0, "Software", "New product"},           {1, "Hardware", "Study"},
        {2, "Engine", "Produce Copys"},           {3, "WareHouse", "Improve & Optimize"},
        {4, "Publisher", "Unknown SubType"},      {7, "Unknown Type", "Unknown SubType"},
        {255, "Unknown Type", "Unknown SubType"},
    };
    for (const Case& c : cases) {
        std::string type, subtype;
        ProjectTypeText(c.code, type);
        ProjectSubtypeText(c.code, subtype);
        EXPECT_EQ(type, c.type) << int(c.code);
        EXPECT_EQ(subtype, c.subtype) << int(c.code);
    }
}

TEST_F(ProjectRulesTest, DesignScoreOfPlatformTasks)
{
    struct Case {
        int32_t techLevel, costReduction;
        const char* text;
    };
    // The score is TechLevel plus CostReduction, so 450 + 50 = 500 leaves the scrap band. A limit
    // belongs to the higher band, as 499 and 500, 599 and 600 or 949 and 950 show.
    const Case cases[] = {
        {499, 0, "scrap (499)"},           {450, 50, "out of date (500)"},
        {599, 0, "out of date (599)"},     {600, 0, "Previous generation (600)"},
        {800, 60, "up-to-date (860)"},     {949, 0, "up-to-date (949)"},
        {950, 0, "Next generation (950)"}, {1050, 0, "Super power (1050)"},
        {1199, 0, "Super power (1199)"},   {1200, 0, "Revolutionary design (1200)"},
    };
    Task(1).Kind = pkPlatform;
    for (const Case& c : cases) {
        Task(1).Platform.TechLevel = c.techLevel;
        Task(1).CostReduction = c.costReduction;
        std::string text;
        ProjectDesignScoreText(world, 1, text);
        EXPECT_EQ(text, c.text);
    }
    Task(1).Kind = pkGame;
    std::string text = "unchanged";
    ProjectDesignScoreText(world, 1, text);
    EXPECT_EQ(text, "unchanged");
}

TEST_F(ProjectRulesTest, WeeksLeftTextOfHardwareAndEngineTasks)
{
    Task(1).Kind = pkPlatform;
    Task(1).SubKind = psNew;
    Task(1).Team = 2;
    Task(1).WorkNeeded = 1000;
    Team(2).Hardware = 40;
    Team(2).Coding = 10;
    std::string text;
    HardwareWeeksLeftText(world, 1, pkPlatform, psNew, text);
    EXPECT_EQ(text, "25");

    Task(1).Kind = pkEngine;
    Task(1).WorkDone = 400;
    // An engine is measured by Coding and the work still open: (1000 - 400) / 10 = 60. Hardware's
    // 40 would give 15.
    HardwareWeeksLeftText(world, 1, pkEngine, psEngineUpgrade, text);
    EXPECT_EQ(text, "60");
}

class GenreShareTest : public ProjectRulesTest {
protected:
    void SetUp() override
    {
        // This override replaces the inherited SetUp, so it has to call it, and does so before the
        // genres are written into the world.
        ProjectRulesTest::SetUp();
        SetBaseGenres(world.BaseGenres);
    }
};

TEST_F(GenreShareTest, AveragesOverTheListedBaseGenres)
{
    struct Case {
        const char* names;
        int32_t coding, design, graphics; // work shares
        int32_t a, b, c;                  // expected levels
    };
    // A share is the sum over the listed names divided by their number, each rounded down on its
    // own, so a row need not add up to 100: 37, 25 and 37. An unmatched name adds 0 but still
    // counts, which halves Action's 40, 20, 40 to 20, 10, 20.
    const Case cases[] = {
        {"Action", 40, 20, 40, 40, 10, 50},
        {"Action,Adventure", 30, 25, 45, 45, 27, 27},
        {"Action,Sports", 37, 25, 37, 30, 15, 55},
        // Unmatched names count in the divisor.
        {"Action,Unknown", 20, 10, 20, 20, 5, 25},
        // Names match exactly, case and blanks included.
        {"action", 0, 0, 0, 0, 0, 0},
        {"Action, Sports", 20, 10, 20, 20, 5, 25},
        {"Role-Playing (RPG)", 20, 35, 45, 25, 25, 50},
        {"", 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        world.Genres[4].Name.Assign(c.names);
        // Starting at -1 shows that a 0 was written and not just left there.
        int32_t x = -1, y = -1, z = -1;
        GenreBaseWeights(world, 4, x, y, z);
        EXPECT_EQ(x, c.coding) << c.names;
        EXPECT_EQ(y, c.design) << c.names;
        EXPECT_EQ(z, c.graphics) << c.names;
        GenreBaseLevels(world, 4, x, y, z);
        EXPECT_EQ(x, c.a) << c.names;
        EXPECT_EQ(y, c.b) << c.names;
        EXPECT_EQ(z, c.c) << c.names;
    }
}

TEST_F(GenreShareTest, GenreZeroAndOutsideGiveZeros)
{
    for (int32_t genre : {0, 31, -1}) {
        int32_t x = -1, y = -1, z = -1;
        GenreBaseWeights(world, genre, x, y, z);
        EXPECT_EQ(x + y + z, 0) << genre;
        EXPECT_EQ(x, 0) << genre;
    }
}

} // namespace
