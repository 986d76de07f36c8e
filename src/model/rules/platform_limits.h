#pragma once
// The limits that platform numbers must keep. Game records keep a platform
// number in a byte and the engine grids have 150 rows, one per platform. The
// data set keeps the world within both; these checks make a world that is
// not fail loudly instead of writing a wrong platform or past a grid.

#include <cstdint>

struct TWorld;

// The platform number as the byte a game record stores; throws
// std::out_of_range for a number outside 0..255.
uint8_t PlatformByte(int32_t platform);
// True when every platform in use has a number the engine grids (and so the
// byte fields) can hold.
bool PlatformsFitEngineGrid(const TWorld& world);
