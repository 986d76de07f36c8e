#pragma once
// What an animated cursor's "icon" chunk holds before it becomes a picture:
// an icon or cursor file image, read for its kind, hot spot and colours.

#include <cstdint>
#include <string>
#include <string_view>

struct TIconResource {
    // The file image with a cursor's type rewritten to icon, so that the
    // icon reader takes both; empty when the chunk is neither.
    std::string bytes;
    bool isIcon = false;
    // The last directory entry's cursor hot spot (zero for icons).
    int hotX = 0;
    int hotY = 0;
    // The most colours any of its pictures has (2, 16 or 256; 0 for more).
    int colors = 0;
};

// Colours of a picture's bit count: 1 -> 2, 4 -> 16, 8 -> 256, else 0.
int ColorsOfBitCount(int bitCount);

TIconResource ParseIconResource(std::string_view chunk);
