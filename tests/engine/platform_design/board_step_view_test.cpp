// What the board step shows on entry, from the company's research.
#include <gtest/gtest.h>

#include "engine/platform_design/board_step_view.h"
#include "model/platform_design.h"
#include "model/world.h"

namespace {

// Checks what BoardStepView builds from a fresh world and a platform design. The research levels
// in GameState decide the option lists, the state of the extras and the miniature text, while the
// design supplies the CPU indices. The view is returned by value, so a test that changes the
// design has to build it again.
TEST(BoardStepView, ListsFollowTheResearchLevels)
{
    struct Case {
        int quality, tweak;
        size_t qualities, speeds;
        const char* lastQuality;
        const char* lastSpeed;
    };
    const Case cases[] = {
        {0, 0, 1, 2, "1 - Cheap", "Default Manufactor Speed"},
        {1, 1, 2, 3, "2 - Standard", "Increase speed by 25%"},
        {2, 2, 3, 4, "3 - Above standard", "Increase speed by 50%"},
        {3, 3, 4, 5, "4 - Luxary", "Increase speed by 75%"},
    };
    for (const Case& c : cases) {
        auto world = TWorld::Create();
        world->GameState.MotherboardQuality.Level = static_cast<uint8_t>(c.quality);
        world->GameState.ChipSpeedTweak.Level = static_cast<uint8_t>(c.tweak);
        const TBoardStepView view = BoardStepView(*world, TPlatformDesign{});
        // A quality level n gives n + 1 entries and a tweak level n gives n + 2, since the slower
        // speed is offered even at level 0. The sizes are asserted first because back() on an
        // empty list is undefined.
        ASSERT_EQ(view.BoardQualities.size(), c.qualities);
        ASSERT_EQ(view.Speeds.size(), c.speeds);
        EXPECT_EQ(view.BoardQualities.back(), c.lastQuality);
        EXPECT_EQ(view.Speeds.back(), c.lastSpeed);
        EXPECT_EQ(view.Speeds[0], "Decrease speed by 25%");
    }
}

TEST(BoardStepView, ChipsAndExtras)
{
    auto world = TWorld::Create();
    world->Chips[4].Name = "Zeta 80";
    world->Chips[5].Name = "Zeta 90";
    world->GameState.CoProcessor.Level = 2;
    world->GameState.CoProcessor.YearMade = 1984;
    world->GameState.CoProcessor.WeekMade = 3;
    TPlatformDesign design;
    design.DesignCpu1 = 4;
    TBoardStepView view = BoardStepView(*world, design);
    EXPECT_EQ(view.Label40, "Zeta 80");
    EXPECT_FALSE(view.HasSecondCpu);
    EXPECT_EQ(view.Label41, "None choosen");
    EXPECT_TRUE(view.CoProcessor.Enabled);
    // rfind from position 0 is a prefix test, and the size check then makes sure that an age
    // follows the five characters of "Age: ".
    EXPECT_EQ(view.CoProcessor.Line.rfind("Age: ", 0), 0u);
    EXPECT_GT(view.CoProcessor.Line.size(), 5u);
    EXPECT_FALSE(view.BltChip.Enabled);
    EXPECT_EQ(view.BltChip.Line, "Not developed");
    design.DesignCpu2 = 5;
    view = BoardStepView(*world, design);
    EXPECT_TRUE(view.HasSecondCpu);
    EXPECT_EQ(view.Label41, "Zeta 90");
}

TEST(BoardStepView, MiniatureLevelText)
{
    EXPECT_EQ(MiniatureLevelText(0), "Beginner(1)");
    // Level 10 lies past the last text and gives an empty string, while 9 still has one.
    EXPECT_EQ(MiniatureLevelText(10), "");
    EXPECT_NE(MiniatureLevelText(9), "");
    auto world = TWorld::Create();
    world->GameState.Miniaturization.Level = 10;
    const TBoardStepView view = BoardStepView(*world, TPlatformDesign{});
    EXPECT_EQ(view.MiniatureIndex, 10);
    EXPECT_EQ(view.Label43, "");
}

} // namespace
