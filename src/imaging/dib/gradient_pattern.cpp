/*
 * Computes, for a gradient style, a small picture of indices into the colour ramp. GradientPattern
 * asks SizeOf for the dimensions, then fills the picture row by row through Radial for the
 * circular shapes or Linear for the rest. The sizes and the formulas belong together: each formula
 * stays within 0..255 only over the size given for its style, and the final cast to a byte would
 * wrap anything outside. Changing one therefore means checking the other.
 */
#include "imaging/dib/gradient_pattern.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "imaging/dib/rtl_math.h"

namespace {

// The radial shapes measure from a corner or the middle of a 181-pixel
// quarter; larger ones mirror that quarter.
constexpr int kQuarter = 180;

// Distance rounded to the nearest integer, at most 255, from a table of
// squares built once.
uint8_t Distance(int p, int q)
{
    // The largest index is 180 * 180 * 2 = 64800, inside the 65522 entries. Roots near the end of
    // the table round to 256, which the cap at 255 keeps from wrapping to 0 in a byte.
    static const auto squareRoots = [] {
        std::array<uint8_t, 2 * (kQuarter + 1) * (kQuarter + 1)> roots{};
        for (size_t n = 0; n < roots.size(); ++n)
            roots[n] = static_cast<uint8_t>(
                std::min<int64_t>(255, dib_rtl::Round(std::sqrt(static_cast<long double>(n)))));
        return roots;
    }();
    return squareRoots[static_cast<size_t>(p * p + q * q)];
}

// Column or row of a mirrored 362-pixel side folded onto its first half.
int Fold(int v)
{
    // Columns 180 and 181 both fold to 180, so the two halves are exact mirrors and the centre is
    // two pixels wide; 361 folds to 0.
    return v <= kQuarter ? v : 2 * kQuarter + 1 - v;
}

int Linear(int x, int y, TGradientStyle style)
{
    switch (style) {
    case gsLinearH:
        return x;
    case gsLinearV:
        return y;
    case gsReflectedH:
        // Entry 0 lies on the middle rows 255 and 256, entry 255 on the outer rows 0 and 511.
        return 255 - (y <= 255 ? y : 511 - y);
    case gsReflectedV:
        return 255 - (x <= 255 ? x : 511 - x);
    case gsDiagonalLF:
        return x + y;
    case gsDiagonalLB:
        // The offset of 127 lifts the lowest value, at x = 127 and y = 0, to 0; x = 0 and y = 128
        // gives 255.
        return y - x + 127;
    case gsDiagonalRF:
        return x + y >= 255 ? x + y - 255 : 255 - x - y;
    case gsDiagonalRB:
        return y < x ? x - y : y - x;
    case gsArrowL:
        return y < 128 ? 255 - y - x : y - x;
    case gsArrowR:
        return y < 128 ? x - y + 127 : x + y - 128;
    case gsArrowU:
        return x < 128 ? 255 - y - x : x - y;
    case gsArrowD:
        return x < 128 ? y - x + 127 : y + x - 128;
    case gsDiamond:
        // Each quadrant has its own formula, so that the values meet at the middle: the four
        // centre pixels all give 1 and the four corners all give 255.
        if (y < 128)
            return x < 128 ? 255 - y - x : x - y;
        return x < 128 ? y - x : y + x - 255;
    case gsButterfly:
        if (y < 128)
            return x < 128 ? x - y + 128 : 383 - y - x;
        return x < 128 ? x + y - 128 : y - x + 128;
    case gsRadialRect:
        // Distance to the nearest side, which gives square rings from 0 at the border to 255 in
        // the middle.
        return std::min({x, y, 511 - x, 511 - y});
    default:
        return 0;
    }
}

int Radial(int x, int y, TGradientStyle style)
{
    switch (style) {
    case gsRadialC:
        return Distance(kQuarter - Fold(x), kQuarter - Fold(y));
    case gsRadialT:
        return Distance(kQuarter - Fold(x), y);
    case gsRadialB:
        return Distance(kQuarter - Fold(x), kQuarter - y);
    case gsRadialL:
        return Distance(x, kQuarter - Fold(y));
    case gsRadialR:
        return Distance(kQuarter - x, kQuarter - Fold(y));
    case gsRadialTL:
        return Distance(x, y);
    case gsRadialTR:
        return Distance(kQuarter - x, y);
    case gsRadialBL:
        return Distance(x, kQuarter - y);
    default: // gsRadialBR
        return Distance(kQuarter - x, kQuarter - y);
    }
}

struct PatternSize {
    int Width, Height;
};

PatternSize SizeOf(TGradientStyle style)
{
    // A mirrored side holds two quarters of 181 pixels, 362 in all; Fold depends on that length.
    constexpr int kFull = 2 * kQuarter + 2;
    constexpr int kHalf = kQuarter + 1;
    switch (style) {
    case gsCustom:
        return {0, 0};
    case gsRadialC:
        return {kFull, kFull};
    case gsRadialT:
    case gsRadialB:
        return {kFull, kHalf};
    case gsRadialL:
    case gsRadialR:
        return {kHalf, kFull};
    case gsRadialTL:
    case gsRadialTR:
    case gsRadialBL:
    case gsRadialBR:
        return {kHalf, kHalf};
    case gsLinearH:
        return {256, 1};
    case gsLinearV:
        return {1, 256};
    case gsReflectedH:
        return {1, 512};
    case gsReflectedV:
        return {512, 1};
    // One side of 128 and one of 129 make the largest coordinate sum 127 + 128 = 255, so these
    // shapes use the whole ramp without passing its end.
    case gsDiagonalLF:
    case gsDiagonalLB:
        return {128, 129};
    case gsArrowL:
    case gsArrowR:
        return {129, 256};
    case gsArrowU:
    case gsArrowD:
        return {256, 129};
    case gsRadialRect:
        return {512, 512};
    default: // the 256 x 256 diagonals, diamond and butterfly
        return {256, 256};
    }
}

bool IsRadial(TGradientStyle style)
{
    // Relies on the enumerators from gsRadialC to gsRadialBR staying together. gsRadialRect lies
    // outside the range because Linear computes it.
    return style >= gsRadialC && style <= gsRadialBR;
}

} // namespace

TGradientPattern GradientPattern(TGradientStyle style)
{
    const PatternSize size = SizeOf(style);
    TGradientPattern pattern{size.Width, size.Height, {}};
    // gsCustom has size 0 x 0, so the index stays empty and the loops below do not run.
    pattern.Index.resize(static_cast<size_t>(size.Width * size.Height));
    const bool radial = IsRadial(style);
    for (int y = 0; y < size.Height; ++y)
        for (int x = 0; x < size.Width; ++x)
            pattern.Index[static_cast<size_t>(y * size.Width + x)] =
                static_cast<uint8_t>(radial ? Radial(x, y, style) : Linear(x, y, style));
    return pattern;
}
