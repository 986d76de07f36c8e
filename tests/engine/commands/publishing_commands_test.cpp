// Publishing a finished game in-house. Task 7 holds a finished game; the
// company has a publishing department with three open lines, line 2 in use.

#include "engine/commands/publishing_commands.h"

#include "command_fixture.h"

namespace {

constexpr int32_t PublishingSlot = 7;

class PublishingCommands : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        world->Projects[PublishingSlot].Name = "Space Game";
        world->Projects[PublishingSlot].Game.Hype = 40;
        // Leftover terms of an outside deal; in-house publishing has to bring both back to 0.
        world->Projects[PublishingSlot].Game.PublisherShare = 12;
        world->Projects[PublishingSlot].Game.PublisherOutput = 4000;
        TGameState& state = world->GameState;
        state.PublisherBuilding = 1;
        state.OpenLines = 3;
        state.PublishingLines[2].Running = 1;
    }
};

TEST_F(PublishingCommands, RefusalsLeaveTheGameAndTheLinesAsTheyWere)
{
    struct Case {
        const char* name;
        int32_t slot;
        int32_t line;
        std::function<void(TWorld&)> spoil;
        const char* caption;
    };
    const Case cases[] = {
        {"no task", 0, 1, [](TWorld&) {}, "No game"},
        {"an empty task", PublishingSlot + 1, 1, [](TWorld&) {}, "No game"},
        {"a publisher already", PublishingSlot, 1, [](TWorld& w) { w.Projects[PublishingSlot].Game.Company = 12; },
         "You have a publisher deal"},
        {"no department", PublishingSlot, 1, [](TWorld& w) { w.GameState.PublisherBuilding = 0; },
         "No publishing department"},
        {"no line", PublishingSlot, 0, [](TWorld&) {}, "N/A"},
        {"a line not yet open", PublishingSlot, 4, [](TWorld&) {}, "N/A"},
        {"a line beyond the four", PublishingSlot, 5, [](TWorld& w) { w.GameState.OpenLines = 5; }, "N/A"},
        {"a line in use", PublishingSlot, 2, [](TWorld&) {}, "Line in use"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.spoil(*world);
        // Publishing writes to the task and to the lines, so both are copied; a refusal halfway
        // through would show up in one of them.
        const auto projects = BytesOf(world->Projects);
        const auto state = BytesOf(world->GameState);
        ExpectRefused(PublishInHouse(*world, c.slot, c.line), c.caption);
        EXPECT_TRUE(BytesOf(world->Projects) == projects);
        EXPECT_TRUE(BytesOf(world->GameState) == state);
    }
}

TEST_F(PublishingCommands, TheGameBecomesTheCompanysOwnOnTheLine)
{
    ASSERT_TRUE(PublishInHouse(*world, PublishingSlot, 3).Ok);
    const TGameEntry& game = world->Projects[PublishingSlot].Game;
    EXPECT_EQ(game.PublishedByPlayer, 1);
    // In-house games carry a reserved company value, which also makes a later publisher deal for
    // them impossible.
    EXPECT_EQ(game.Company, InHousePublisher);
    EXPECT_EQ(game.PublisherShare, 0);
    EXPECT_EQ(game.PublisherOutput, 0);
    EXPECT_EQ(game.Hype, 41);
    EXPECT_EQ(game.PublisherAdvertising, 3);
    const TPublishingLine& line = world->GameState.PublishingLines[3];
    EXPECT_EQ(line.Running, 1);
    // For a game not yet released, Selected and Year both hold the task slot, here 7, and Game
    // stays 0. A released product put on a line has its year and a nonzero game row there instead.
    EXPECT_EQ(line.Selected, PublishingSlot);
    EXPECT_EQ(line.Year, PublishingSlot);
    EXPECT_EQ(line.Game, 0);
    // A second game cannot take the same line.
    world->Projects[PublishingSlot + 1].Name = "Second";
    // The second task is named first, because an unnamed one would be refused with "No game"
    // before the line mattered.
    ExpectRefused(PublishInHouse(*world, PublishingSlot + 1, 3), "Line in use");
}

TEST_F(PublishingCommands, TheFreeLineIsTheFirstOpenOneNotInUse)
{
    EXPECT_EQ(FreeInHouseLine(*world), 1);
    world->GameState.PublishingLines[1].Running = 1;
    EXPECT_EQ(FreeInHouseLine(*world), 3);
    world->GameState.PublishingLines[3].Running = 1;
    EXPECT_EQ(FreeInHouseLine(*world), 0);
    world->GameState.OpenLines = 0;
    world->GameState.PublishingLines[1].Running = 0;
    EXPECT_EQ(FreeInHouseLine(*world), 0);
}

} // namespace
