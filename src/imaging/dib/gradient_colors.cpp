/*
 * Turns two plain colours into a table of bitmap pixels. GradientColors splits both into channels,
 * moves one end by the shift, converts the rotation to a fold position on the 0..255 scale, and
 * lets RampEntry interpolate each channel on its own before packing them.
 */
#include "imaging/dib/gradient_colors.h"

#include <algorithm>

#include "imaging/dib/rtl_math.h"

namespace {

struct Channels {
    int Value[3]; // red, green, blue
};

Channels Split(uint32_t color)
{
    return {{static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
             static_cast<int>((color >> 16) & 0xFF)}};
}

// One channel of entry i; divisions truncate toward zero as the ramp is
// meant to (a falling channel rounds toward the upper colour).
int RampEntry(int i, int c1, int c2, int a)
{
    const int d = c2 - c1;
    if (a == 0)
        return c1 + i * d / 255;
    if (a > 0) {
        // The peak lies at entry m: a = 128 gives m = 127, and entry 127 is c1 + 128 * d / 128 =
        // c2. With a = 255, m is 0 and the strict comparison keeps i * d / m from dividing by
        // zero.
        const int m = 255 - a;
        return i < m ? c1 + i * d / m : c1 + (255 - i) * d / a;
    }
    // With a = -255, m is 255 and <= sends every entry to the first branch, so 255 - m never
    // divides as zero.
    const int m = -a;
    return i <= m ? c2 - i * d / m : c2 - (255 - i) * d / (255 - m);
}

} // namespace

int8_t GradientPercent(int value)
{
    // 200 has the low byte 0xC8 and gives -56; 128 reads as -128 and is clamped to -100.
    const auto low = static_cast<int8_t>(static_cast<uint8_t>(value & 0xFF));
    return static_cast<int8_t>(std::clamp<int>(low, -100, 100));
}

uint32_t GradientPixel(uint32_t color)
{
    const Channels c = Split(color);
    return static_cast<uint32_t>(c.Value[0] << 16 | c.Value[1] << 8 | c.Value[2]);
}

TGradientColors GradientColors(uint32_t first, uint32_t second, int shift, int rotation)
{
    Channels c1 = Split(first);
    Channels c2 = Split(second);
    for (int k = 0; k < 3; ++k) {
        // Taken before either end moves. For shifts within -100..100 the moved channel stays
        // between the two originals, so it still fits a byte.
        const int span = c2.Value[k] - c1.Value[k];
        if (shift > 0)
            c1.Value[k] += dib_rtl::MulDiv(span, shift, 100);
        else if (shift < 0)
            c2.Value[k] += dib_rtl::MulDiv(span, shift, 100);
    }
    const int a = dib_rtl::MulDiv(255, rotation, 100);
    TGradientColors table{};
    for (int i = 0; i < 256; ++i) {
        uint32_t pixel = 0;
        for (int k = 0; k < 3; ++k) {
            const int channel = RampEntry(i, c1.Value[k], c2.Value[k], a);
            pixel |= static_cast<uint32_t>(channel) << (16 - 8 * k);
        }
        table[i] = pixel;
    }
    return table;
}
