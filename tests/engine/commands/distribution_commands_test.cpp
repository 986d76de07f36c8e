// Paying a finished game's release. Task 5 holds a game with an outside
// publisher asking 12 % of the sales; the year is 1995 and the game level 1.

#include "engine/commands/distribution_commands.h"

#include "command_fixture.h"
#include "engine/rules/distribution_costs.h"
#include "engine/views/distribution_view.h"

namespace {

// Runs DistributeGame on one prepared project and checks the region mask it stores, the
// publisher's share, the cash and the yearly cost column that takes the bill. The fixture writes a
// game ready for release into the slot; a test then changes the year, the level or the publisher,
// pays, and reads the same world back. The refusals run as a table, with the projects and the game
// state compared byte for byte around each call.
constexpr int32_t Slot = 5;

class DistributionCommands : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        world->Run.CurrentYear = 1995;
        TGameState& state = world->GameState;
        state.GameLevel = 1;
        state.Cash = 100'000;
        TProject& project = world->Projects[Slot];
        project.Name = "Space Game";
        project.Game.Title = "Space Game";
        project.Game.Company = 77;
        project.Game.PublisherShare = 12;
    }
    TGameEntry& Game() { return world->Projects[Slot].Game; }
};

TEST_F(DistributionCommands, OutsidePublisherReleaseIsPaidAsDevelopment)
{
    ASSERT_TRUE(DistributeGame(*world, Slot, AllNineRegions).Ok);
    // Nine regions are nine bits: 0x1FF, or 511.
    EXPECT_EQ(Game().ReleaseRegions, 511);
    EXPECT_EQ(Game().PublisherShare, 21);
    const TGameState& state = world->GameState;
    EXPECT_EQ(state.Cash, 100'000 - 595'000); // paid beyond the cash
    EXPECT_EQ(state.YearDevelopmentCost[1995], 595'000);
    EXPECT_EQ(state.YearPublishingCost[1995], 0);
    // Paid once: a second payment for the same game is refused.
    ExpectRefused(DistributeGame(*world, Slot, AllNineRegions), "Release details");
    EXPECT_EQ(state.Cash, 100'000 - 595'000);
}

TEST_F(DistributionCommands, InHouseReleaseIsPaidAsPublishing)
{
    Game().Company = 9999;
    Game().PublisherShare = 0;
    Game().PublishedByPlayer = 1;
    world->GameState.PublisherBuilding = 2;
    world->GameState.GameLevel = 2;
    ASSERT_TRUE(DistributeGame(*world, Slot, 0x3).Ok); // USA and Asia
    EXPECT_EQ(Game().ReleaseRegions, 3);
    EXPECT_EQ(Game().PublisherShare, 0);
    // The 200,000 goes to the publishing column and the development column stays at 0, the reverse
    // of a game with an outside publisher.
    EXPECT_EQ(world->GameState.YearPublishingCost[1995], 600'000 / 3);
    EXPECT_EQ(world->GameState.YearDevelopmentCost[1995], 0);
    EXPECT_EQ(world->GameState.Cash, 100'000 - 200'000);
}

TEST_F(DistributionCommands, BeforeNinetyTheEasternRegionsAreNotSold)
{
    world->Run.CurrentYear = 1985;
    ASSERT_TRUE(DistributeGame(*world, Slot, AllNineRegions).Ok);
    // 0x7F keeps the lower seven of the nine bits; the two cut off are 0x180, and the bill is
    // 540,000 instead of 595,000.
    EXPECT_EQ(Game().ReleaseRegions, 0x7F);
    EXPECT_EQ(world->GameState.Cash, 100'000 - 540'000);
    EXPECT_EQ(world->GameState.YearDevelopmentCost[1985], 540'000);
}

TEST_F(DistributionCommands, RefusalsChangeNothing)
{
    struct Case {
        const char* name;
        int32_t slot;
        uint16_t regions;
        std::function<void(TWorld&)> spoil;
        const char* caption;
    };
    const Case cases[] = {
        {"no task", 0, AllNineRegions, [](TWorld&) {}, "No game"},
        {"an empty task", Slot + 1, AllNineRegions, [](TWorld&) {}, "No game"},
        {"no publisher yet", Slot, AllNineRegions,
         [](TWorld& w) { w.Projects[Slot].Game.Company = 0; }, "No publisher"},
        {"already released", Slot, AllNineRegions,
         [](TWorld& w) { w.Projects[Slot].Game.ReleaseRegions = 1; }, "Release details"},
        {"no region", Slot, 0, [](TWorld&) {}, "No region"},
        {"only regions not yet offered", Slot, 0x180, [](TWorld& w) { w.Run.CurrentYear = 1989; },
         "No region"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts over for each case, since a spoil changes the world: SetUp writes company 77 back
        // after the case that clears it.
        SetUp();
        c.spoil(*world);
        // Taken after the spoil, so that the spoil itself does not count as a change.
        const auto projects = BytesOf(world->Projects);
        const auto state = BytesOf(world->GameState);
        ExpectRefused(DistributeGame(*world, c.slot, c.regions), c.caption);
        EXPECT_TRUE(BytesOf(world->Projects) == projects);
        EXPECT_TRUE(BytesOf(world->GameState) == state);
    }
}

} // namespace
