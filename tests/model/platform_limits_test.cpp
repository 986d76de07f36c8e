/*
 * Checks that PlatformByte accepts only 0 to 255 and that named platforms must fit the engine
 * grid.
 */
#include "model/rules/platform_limits.h"

#include <stdexcept>

#include "rules_world_fixture.h"

using PlatformLimits = RulesWorld;

TEST_F(PlatformLimits, PlatformNumbersMustFitTheirFields)
{
    EXPECT_EQ(PlatformByte(0), 0);
    EXPECT_EQ(PlatformByte(255), 255);
    EXPECT_THROW(PlatformByte(256), std::out_of_range);
    EXPECT_THROW(PlatformByte(-1), std::out_of_range);

    // A name alone makes a platform count, so naming the one after EngineGridSize changes the
    // answer.
    W().Platforms[EngineGridSize].Name = "Last that fits";
    EXPECT_TRUE(PlatformsFitEngineGrid(W()));
    W().Platforms[EngineGridSize + 1].Name = "One too many";
    EXPECT_FALSE(PlatformsFitEngineGrid(W()));
}
