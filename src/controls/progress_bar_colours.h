#pragma once
// The progress bar's colour work: integer hue/lightness/saturation on a
// 0..240 scale, the gradient along the bar and the cylinder shading across
// it. Done when a look or the size changes, so painting only copies. No Qt.

#include <cstdint>
#include <vector>

using TBarColor = uint32_t; // 0x00BBGGRR
using TCLRArray = std::vector<TBarColor>;

enum class TQBarLook { blMetal, blGlass };

struct THLS {
    int hue, lightness, saturation;
    bool operator==(const THLS&) const = default;
};

THLS RGBToHLS(TBarColor color);
TBarColor HLSToRGB(THLS hls);

// The colour at position r of 0..length: start at r <= 0 or when the bar is
// one colour, final at r >= length, each channel blended between.
TBarColor GradientColour(TBarColor start, TBarColor final, bool singleColour, int r, int length);

// The lightness profile of the cylinder across the bar, x in 0..1.
double ShadeCurve(double x);

// count colours across the bar: the base colour with the curve's lightness
// (glass) or its own lightness moved by the curve (metal).
TCLRArray ShadeColumn(TBarColor base, int count, TQBarLook look);

// The same column with every lightness L replaced by 240 - L.
TCLRArray InvertLightness(const TCLRArray& column);
