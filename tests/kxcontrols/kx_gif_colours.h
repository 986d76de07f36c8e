#pragma once
// The four-colour palette of the Kx GIF tests' files (as the file stores
// each colour) and its colours as TColor.

#include <cstdint>
#include <vector>

#include "platform/colors.h"

// Red, green, blue, white.
const std::vector<uint32_t> Four = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
constexpr TColor Red = 0x0000FF, Green = 0x00FF00, Blue = 0xFF0000, White = 0xFFFFFF;
