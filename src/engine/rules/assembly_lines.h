#pragma once
// The factory's assembly lines as the screen and the production commands
// count them.

#include <cstdint>

// Line strips on the screen; the record table has one line more that no
// strip reaches.
inline constexpr int32_t AssemblyLineStrips = 9;
