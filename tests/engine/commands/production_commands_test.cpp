// The assembly lines screen's commands: putting a platform on a line and
// taking it off, buying the next line output level, and counting the line
// workers. A refused command changes nothing.

#include "engine/commands/production_commands.h"

#include "command_fixture.h"
#include "model/code_sets.h"
#include "model/rules/warehouse_rules.h"

namespace {

// Platform numbers, kept different from the list entries (2 and 5) that hold them. A command that
// stored the entry instead of the platform would therefore fail the checks.
constexpr int32_t ProductionOrion = 12;
constexpr int32_t ProductionNova = 30;

class ProductionCommands : public CommandTest {
protected:
    // Entries 3 and 4 are left unlisted here, and the refusal test relies on entry 3 being empty.
    void SetUp() override
    {
        CommandTest::SetUp();
        TGameState& state = world->GameState;
        state.FactoryLevel = 2; // lines 1..6
        state.FactoryLineLevel = 1;
        ListProduct(1, 1990, 4, ptGame);
        ListProduct(2, ProductionOrion, 0, ptPlatform);
        ListProduct(5, ProductionNova, 0, ptPlatform);
    }
    // For a platform entry the Year field carries the platform number, not a year: entry 2 holds
    // 12, and that is what AssignAssemblyLine later puts in the line's Platform.
    void ListProduct(int32_t entry, int32_t year, int32_t row, int32_t kind)
    {
        TProductRef& product = world->GameState.Products[entry];
        product.Year = year;
        product.Game = row;
        product.Kind = kind;
    }
    TAssemblyLine& Line(int32_t line) { return world->GameState.AssemblyLines[line]; }
};

TEST_F(ProductionCommands, AssigningPutsThePlatformOnTheLineReplacingWhatItMade)
{
    // Start from a line that makes a game with non-zero values in all three fields, so a leftover
    // Row 7 or game kind would show up after the assignment.
    Line(3).Platform = 1990;
    Line(3).Row = 7;
    Line(3).Kind = ptGame;
    ASSERT_TRUE(AssignAssemblyLine(*world, 3, 2).Ok);
    EXPECT_EQ(Line(3).Platform, ProductionOrion);
    EXPECT_EQ(Line(3).Row, 0);
    EXPECT_EQ(Line(3).Kind, ptPlatform);
    // The same platform may run on a second line, and a line can change.
    ASSERT_TRUE(AssignAssemblyLine(*world, 6, 2).Ok);
    EXPECT_EQ(Line(6).Platform, ProductionOrion);
    ASSERT_TRUE(AssignAssemblyLine(*world, 3, 5).Ok);
    EXPECT_EQ(Line(3).Platform, ProductionNova);
    EXPECT_EQ(RecountLineWorkers(*world), 200);
    EXPECT_EQ(world->GameState.AssemblyValue, 200);
}

TEST_F(ProductionCommands, AssigningRefusesLinesTheFactoryLacksAndNonPlatforms)
{
    const struct {
        const char* name;
        uint8_t factory;
        int32_t line;
        int32_t entry;
    } cases[] = {
        {"line 0", 2, 0, 2},       {"line 7 with six lines", 2, 7, 2},
        {"no factory", 0, 1, 2},   {"line 10 has no strip", 3, 10, 2},
        {"a game entry", 2, 1, 1}, {"an empty entry", 2, 1, 3},
        {"entry 0", 2, 1, 0},      {"entry past the list", 2, 1, MaxProducts + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world->GameState.FactoryLevel = c.factory;
        // Taken after the factory level is set, since that change belongs to the arrangement and
        // not to the command.
        const auto before = BytesOf(world->GameState);
        ExpectRefused(AssignAssemblyLine(*world, c.line, c.entry), "Assembly Lines");
        EXPECT_TRUE(BytesOf(world->GameState) == before);
    }
    world->GameState.FactoryLevel = 3;
    EXPECT_TRUE(AssignAssemblyLine(*world, 9, 2).Ok);
}

TEST_F(ProductionCommands, StoppingIdlesTheLineAndKeepsTheOthers)
{
    ASSERT_TRUE(AssignAssemblyLine(*world, 1, 2).Ok);
    ASSERT_TRUE(AssignAssemblyLine(*world, 2, 5).Ok);
    ASSERT_TRUE(StopAssemblyLine(*world, 1).Ok);
    // Platform 0 marks an idle line, and the recount below skips it: of two assigned lines one
    // remains, giving 100.
    EXPECT_EQ(Line(1).Platform, 0);
    EXPECT_EQ(Line(2).Platform, ProductionNova);
    EXPECT_EQ(RecountLineWorkers(*world), 100);
    // Stopping an idle line leaves it idle.
    ASSERT_TRUE(StopAssemblyLine(*world, 4).Ok);
    EXPECT_EQ(Line(4).Platform, 0);
    for (int32_t line : {0, 10, -1}) {
        const auto before = BytesOf(world->GameState);
        ExpectRefused(StopAssemblyLine(*world, line), "Assembly Lines");
        EXPECT_TRUE(BytesOf(world->GameState) == before);
    }
}

// The cost is the level being bought times one million: going from level 1 to 2 costs 2,000,000.
// Cash equal to the cost is enough and leaves 0, so the money check must not demand more than the
// price.
TEST_F(ProductionCommands, UpgradeCostsTheNextLevelInMillions)
{
    const struct {
        uint8_t level;
        int32_t cost;
    } cases[] = {{1, 2000000}, {2, 3000000}, {3, 4000000}, {4, 5000000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int{c.level});
        EXPECT_EQ(FactoryLineUpgradeCost(c.level), c.cost);
        world->GameState.FactoryLineLevel = c.level;
        world->GameState.Cash = c.cost; // exactly enough
        ASSERT_TRUE(UpgradeFactoryLines(*world).Ok);
        EXPECT_EQ(world->GameState.FactoryLineLevel, c.level + 1);
        EXPECT_EQ(world->GameState.Cash, 0);
    }
}

TEST_F(ProductionCommands, UpgradeRefusedAtTheTopLevelAndWhenShortOfMoney)
{
    // Level 5 is the top. The large cash amount rules out money as the reason for the refusal.
    world->GameState.FactoryLineLevel = 5;
    world->GameState.Cash = 100000000;
    auto before = BytesOf(world->GameState);
    ExpectRefused(UpgradeFactoryLines(*world), "Assembly Lines");
    EXPECT_TRUE(BytesOf(world->GameState) == before);

    world->GameState.FactoryLineLevel = 4;
    // Level 5 costs 5,000,000, so 4,500,000 in cash falls 500,000 short, the amount the message
    // must name.
    world->GameState.Cash = 4500000;
    before = BytesOf(world->GameState);
    const TCommandResult result = UpgradeFactoryLines(*world);
    ExpectRefused(result, "Not enough money");
    EXPECT_EQ(result.Text, "You do not have enough money. You are missing 500000");
    EXPECT_TRUE(BytesOf(world->GameState) == before);
}

} // namespace
