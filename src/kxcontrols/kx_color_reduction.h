#pragma once
// Reducing 24-bit pixels to an 8-bit palette image, by a popularity
// histogram, median cut, two fixed truncations, channel triplets or grey
// scale. Sources are 24-bit DIB rows (B, G, R, rows padded to four bytes),
// destinations 8-bit rows padded the same way, in the source's row order.

#include <array>
#include <cstdint>

#include "kxcontrols/kx_bmp_file.h"

namespace kxgif {

enum TColorMappingMethod : uint8_t {
    cmPopularity,
    cmMedianCut,
    cmTruncate784,
    cmTruncate666,
    cmChannelTriplets,
    cmGrayScale
};

// The method used where none is given; changeable at any time.
extern TColorMappingMethod DefaultMappingMethod;

using TBMPPalette = std::array<TBMPQuad, 256>;

// For levels 4, 6, 7 or 8: each byte value's nearest level (the first on a
// tie), and the level values.
const std::array<uint8_t, 256>& NearestLevelTable(int levels);
const uint8_t* LevelValues(int levels);

// colors: in the number wanted, out the number found.
void MedianCut(int width, int height, const uint8_t* src24, uint8_t* dst8, int& colors,
               TBMPPalette& palette);
void PopularityMap(int width, int height, TBMPPalette& palette, const uint8_t* src24, uint8_t* dst8,
                   int colors, uint8_t redMask, uint8_t greenMask, uint8_t blueMask);
void Truncate666(int width, int height, const uint8_t* src24, uint8_t* dst8, TBMPPalette& palette);
void Truncate784(int width, int height, const uint8_t* src24, uint8_t* dst8, TBMPPalette& palette);
void GrayScale(int width, int height, const uint8_t* src24, uint8_t* dst8, TBMPPalette& palette);
// Row y counts DIB rows as stored.
void ChannelTriplets(int width, int height, const uint8_t* src24, uint8_t* dst8,
                     TBMPPalette& palette);

// A 24-bit image reduced to an 8-bit BMP image by the method; the
// important-colour count is set as the method defines it.
TBMPImage Reduce24To8(const TBMPImage& source, TColorMappingMethod method);

} // namespace kxgif
