#pragma once
// Banded gradients with an optional dither at the band edges, built as a
// plain pixel grid (0x00BBGGRR values, rows top to bottom). Colours come in
// already resolved to RGB.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "controls/rounding.h"

class TdxRandom;

// Direction of a gradient: 0 left to right, 1 top to bottom, 2 right to
// left, 3 bottom to top.
enum TdxGradientDirection : uint8_t { gdLeftRight, gdTopBottom, gdRightLeft, gdBottomTop };

struct TdxPixels {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels; // width * height, row by row

    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

// value * numerator / denominator rounded to the nearest (halves away from
// zero); -1 for a zero denominator.
int MulDiv(int value, int numerator, int denominator);

// count colours from start to end, each channel stepped evenly and rounded;
// directions 2 and 3 swap the ends. Fewer than two colours give just the
// (swapped) start, or nothing for none.
std::vector<uint32_t> BuildColorRamp(uint32_t start, uint32_t end, int count, int direction);

// A width x height gradient of count bands in the direction (fewer than two
// bands leave it in the start colour). With dither,
// each band after the first takes a few random pixels of the band before it
// just inside its leading edge, within a 16-pixel strip that is then tiled
// across the picture.
TdxPixels MakeGradient(int width, int height, uint32_t start, uint32_t end, int count,
                       int direction, bool dither, TdxRandom& random);
