/*
 * Shades bars by taking colours apart into hue, lightness and saturation on a scale of 240 and
 * putting them back together. ShadeColumn varies only the lightness, along ShadeCurve, and
 * InvertLightness mirrors the lightness of a given column. GradientColour stays in red, green and
 * blue and mixes each channel separately. Colours hold red in the lowest byte, then green, then
 * blue.
 */
#include "controls/progress_bar_colours.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int HLSMAX = 240;
constexpr int RGBMAX = 255;
constexpr int UNDEFINED_HUE = HLSMAX * 2 / 3;

int Red(TBarColor c)
{
    return static_cast<int>(c & 0xFF);
}
int Green(TBarColor c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
int Blue(TBarColor c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

TBarColor RGB(int red, int green, int blue)
{
    auto channel = [](int v) { return static_cast<TBarColor>(std::clamp(v, 0, 255)); };
    return channel(red) | (channel(green) << 8) | (channel(blue) << 16);
}

int HueToRGB(int m1, int m2, int hue)
{
    // HLSToRGB adds or subtracts a third of the circle, so the hue can leave its range: -40
    // becomes 200.
    hue = ((hue % HLSMAX) + HLSMAX) % HLSMAX;
    if (hue < HLSMAX / 6)
        return m1 + ((m2 - m1) * hue + HLSMAX / 12) / (HLSMAX / 6);
    if (hue < HLSMAX / 2)
        return m2;
    if (hue < HLSMAX * 2 / 3)
        return m1 + ((m2 - m1) * (HLSMAX * 2 / 3 - hue) + HLSMAX / 12) / (HLSMAX / 6);
    return m1;
}

int BlendChannel(int start, int final, double ratio)
{
    // Truncation stops short of the target in both directions: halfway from 0 to 255 is 127, and
    // from 255 to 0 is 128.
    if (final > start)
        return start + static_cast<int>((final - start) * ratio);
    if (start > final)
        return start - static_cast<int>((start - final) * ratio);
    return start;
}

} // namespace

THLS RGBToHLS(TBarColor color)
{
    const int r = Red(color), g = Green(color), b = Blue(color);
    const int max = std::max({r, g, b});
    const int min = std::min({r, g, b});
    const int lightness = ((max + min) * HLSMAX + RGBMAX) / (2 * RGBMAX);
    // Greys leave here, so spread is above 0 where it divides below.
    if (max == min)
        return {UNDEFINED_HUE, lightness, 0};
    const int spread = max - min;
    const int sum = lightness <= HLSMAX / 2 ? max + min : 2 * RGBMAX - max - min;
    const int saturation = (spread * HLSMAX + sum / 2) / sum;
    auto delta = [&](int channel) {
        return ((max - channel) * (HLSMAX / 6) + spread / 2) / spread;
    };
    int hue;
    if (r == max)
        hue = delta(b) - delta(g);
    else if (g == max)
        hue = HLSMAX / 3 + delta(r) - delta(b);
    else
        hue = HLSMAX * 2 / 3 + delta(g) - delta(r);
    // A red with more blue than green lands below 0: 255, 0, 128 gives -20, which becomes 220.
    if (hue < 0)
        hue += HLSMAX;
    if (hue > HLSMAX)
        hue -= HLSMAX;
    return {hue, lightness, saturation};
}

TBarColor HLSToRGB(THLS hls)
{
    const int l = hls.lightness, s = hls.saturation;
    if (s == 0) {
        const int grey = l * RGBMAX / HLSMAX;
        return RGB(grey, grey, grey);
    }
    const int m2 = l <= HLSMAX / 2 ? (l * (HLSMAX + s) + HLSMAX / 2) / HLSMAX
                                   : l + s - (l * s + HLSMAX / 2) / HLSMAX;
    const int m1 = 2 * l - m2;
    // For pure red, hue 0, lightness 120 and saturation 240 give m2 = 240 and m1 = 0, so the
    // channels are 255, 0, 0.
    auto channel = [&](int hue) { return (HueToRGB(m1, m2, hue) * RGBMAX + HLSMAX / 2) / HLSMAX; };
    return RGB(channel(hls.hue + HLSMAX / 3), channel(hls.hue), channel(hls.hue - HLSMAX / 3));
}

TBarColor GradientColour(TBarColor start, TBarColor final, bool singleColour, int r, int length)
{
    if (singleColour || r <= 0)
        return start;
    if (r >= length)
        return final;
    const double ratio = static_cast<double>(r) / length;
    return RGB(BlendChannel(Red(start), Red(final), ratio),
               BlendChannel(Green(start), Green(final), ratio),
               BlendChannel(Blue(start), Blue(final), ratio));
}

double ShadeCurve(double x)
{
    return -4342.9 * std::pow(x, 5) + 10543 * std::pow(x, 4) - 8216 * std::pow(x, 3) +
           2018.1 * x * x + 11.096 * x + 164.6;
}

TCLRArray ShadeColumn(TBarColor base, int count, TQBarLook look)
{
    const THLS hls = RGBToHLS(base);
    TCLRArray column;
    // A negative count would turn into a huge size; with the max it yields an empty column.
    column.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        const double curve = ShadeCurve(static_cast<double>(i) / count);
        // At i = 0 the curve is 164.6: glass takes 165 whatever the base, while the other look
        // turns a base lightness of 120 into 120 + 164 - 212 = 72.
        const int lightness =
            look == TQBarLook::blGlass
                ? static_cast<int>(std::nearbyint(curve))
                : std::clamp(hls.lightness + static_cast<int>(curve) - 212, 0, HLSMAX);
        column.push_back(HLSToRGB({hls.hue, lightness, hls.saturation}));
    }
    return column;
}

TCLRArray InvertLightness(const TCLRArray& column)
{
    TCLRArray inverted;
    inverted.reserve(column.size());
    for (TBarColor color : column) {
        const THLS hls = RGBToHLS(color);
        // Lightness 165 becomes 75; the rounding on the way means a second inversion need not
        // restore the exact colours.
        inverted.push_back(HLSToRGB({hls.hue, HLSMAX - hls.lightness, hls.saturation}));
    }
    return inverted;
}
