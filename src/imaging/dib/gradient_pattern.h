#pragma once
// The built-in shapes of a two-colour gradient as small patterns of ramp
// indices: each pixel names an entry of the 256-entry colour table. The
// control paints the pattern once per change and stretches it on paints.

#include <cstddef>
#include <cstdint>
#include <vector>

enum TGradientStyle {
    gsCustom,
    gsRadialC,
    gsRadialT,
    gsRadialB,
    gsRadialL,
    gsRadialR,
    gsRadialTL,
    gsRadialTR,
    gsRadialBL,
    gsRadialBR,
    gsLinearH,
    gsLinearV,
    gsReflectedH,
    gsReflectedV,
    gsDiagonalLF,
    gsDiagonalLB,
    gsDiagonalRF,
    gsDiagonalRB,
    gsArrowL,
    gsArrowR,
    gsArrowU,
    gsArrowD,
    gsDiamond,
    gsButterfly,
    gsRadialRect,
};

struct TGradientPattern {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Index; // row by row from the top

    uint8_t At(int x, int y) const { return Index[static_cast<size_t>(y * Width + x)]; }
};

// The pattern of a built-in style; gsCustom (drawn by its owner) is empty.
TGradientPattern GradientPattern(TGradientStyle style);
