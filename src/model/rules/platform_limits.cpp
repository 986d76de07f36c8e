/*
 * Checks platform numbers against the sizes of the places that store them.
 */
#include "model/rules/platform_limits.h"

#include <stdexcept>
#include <string>

#include "model/world.h"

uint8_t PlatformByte(int32_t platform)
{
    // Without this check the cast would wrap, turning 256 into platform 0.
    if (platform < 0 || platform > 255)
        throw std::out_of_range("platform " + std::to_string(platform) +
                                " does not fit the byte a game record keeps it in");
    return static_cast<uint8_t>(platform);
}

bool PlatformsFitEngineGrid(const TWorld& world)
{
    // Only numbers past the grid need a look; an entry with a name counts as in use.
    for (int32_t platform = EngineGridSize + 1; platform <= MaxPlatforms; ++platform)
        if (!world.Platforms[platform].Name.Empty())
            return false;
    return true;
}
