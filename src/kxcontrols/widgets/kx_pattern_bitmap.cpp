/*
 * Draws a letter pattern pixel by pixel into a temporary bitmap, converts that to the wanted
 * format and assigns it to the caller's.
 */
#include "kxcontrols/widgets/kx_pattern_bitmap.h"

namespace {

TColor ColorOfLetter(char letter, TColor background)
{
    switch (letter) {
    case 'W':
        return clWhite;
    case 'S':
        return clSilver;
    case 'G':
        return clGray;
    case 'K':
    case 'X':
        return clBlack;
    default:
        return background;
    }
}

} // namespace

void PatternToBitmap(const TKxPixelPattern& pattern, TColor background, TPixelFormat format,
                     TBitmap& bitmap)
{
    const int height = static_cast<int>(pattern.size());
    // The first row sets the width, so no row may be shorter; an empty pattern gives 0 by 0.
    const int width = height ? static_cast<int>(pattern.front().size()) : 0;
    TBitmap built(width, height, pf32bit);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            built.SetPixelColor(x, y, ColorOfLetter(pattern[y][x], background));
    if (format != pf32bit)
        built.SetPixelFormat(format);
    bitmap.Assign(built);
}
