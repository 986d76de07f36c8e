// The gradient's colour ramp: shift, rotation and the stored percentages.
#include <gtest/gtest.h>

#include <algorithm>

#include "imaging/dib/gradient_colors.h"

namespace {

// A table entry (blue in the low byte) from red, green, blue.
constexpr uint32_t Px(int r, int g, int b)
{
    return static_cast<uint32_t>(r << 16 | g << 8 | b);
}

// 0x00BBGGRR colours with a different span on every channel.
constexpr uint32_t kFirst = 0x6400FF;  // red 255, green 0, blue 100
constexpr uint32_t kSecond = 0xC8FF00; // red 0, green 255, blue 200

TEST(GradientPercent, KeepsTheLowByteAsASignedNumberWithinHundred)
{
    struct Case {
        int written;
        int stored;
    };
    const Case cases[] = {
        {0, 0},    {100, 100}, {101, 100},  {-100, -100}, {-101, -100}, {200, -56},
        {255, -1}, {356, 100}, {-150, 100}, {-56, -56},   {127, 100},   {128, -100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GradientPercent(c.written), c.stored) << c.written;
}

TEST(GradientColors, EntriesAtTheGivenShiftsAndRotations)
{
    struct Case {
        int shift, rotation, index;
        uint32_t expected;
    };
    const Case cases[] = {
        // Plain ramp: the first colour at 0, the second at 255, truncating.
        {0, 0, 0, Px(255, 0, 100)},
        {0, 0, 1, Px(254, 1, 100)},
        {0, 0, 128, Px(127, 128, 150)},
        {0, 0, 255, Px(0, 255, 200)},
        // Shift 100 and -100 flatten the ramp to one colour.
        {100, 0, 0, Px(0, 255, 200)},
        {100, 0, 128, Px(0, 255, 200)},
        {-100, 0, 128, Px(255, 0, 100)},
        {-100, 0, 255, Px(255, 0, 100)},
        // Half shifts round halves away from zero.
        {50, 0, 0, Px(127, 128, 150)},
        {50, 0, 255, Px(0, 255, 200)},
        {-50, 0, 0, Px(255, 0, 100)},
        {-50, 0, 255, Px(128, 127, 150)},
        // Rotation 20: up to the second colour at 204, back to the first.
        {0, 20, 0, Px(255, 0, 100)},
        {0, 20, 203, Px(2, 253, 199)},
        {0, 20, 204, Px(0, 255, 200)},
        {0, 20, 230, Px(130, 125, 149)},
        {0, 20, 255, Px(255, 0, 100)},
        // Rotation 100 runs backwards; -100 from the second to the first.
        {0, 100, 0, Px(0, 255, 200)},
        {0, 100, 128, Px(128, 127, 149)},
        {0, 100, 255, Px(255, 0, 100)},
        {0, -100, 0, Px(0, 255, 200)},
        {0, -100, 128, Px(128, 127, 150)},
        {0, -100, 255, Px(255, 0, 100)},
        // Rotation -20: from the second colour down to the first at 51, back.
        {0, -20, 0, Px(0, 255, 200)},
        {0, -20, 51, Px(255, 0, 100)},
        {0, -20, 153, Px(127, 128, 150)},
        {0, -20, 255, Px(0, 255, 200)},
    };
    for (const Case& c : cases) {
        const TGradientColors table = GradientColors(kFirst, kSecond, c.shift, c.rotation);
        EXPECT_EQ(table[c.index], c.expected)
            << "shift " << c.shift << " rotation " << c.rotation << " entry " << c.index;
    }
}

TEST(GradientColors, RotationHundredIsThePlainRampBackwards)
{
    const TGradientColors plain = GradientColors(kFirst, kSecond, 0, 0);
    const TGradientColors folded = GradientColors(kFirst, kSecond, 0, 100);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(folded[i], plain[255 - i]) << i;
}

TEST(GradientColors, FoldedRampsStayBetweenTheTwoColoursForEveryRotation)
{
    for (int rotation = -100; rotation <= 100; ++rotation) {
        const TGradientColors table = GradientColors(0x000000, 0xFFFFFF, 0, rotation);
        for (int i = 0; i < 256; ++i) {
            const uint32_t v = table[i];
            const int r = v >> 16 & 0xFF, g = v >> 8 & 0xFF, b = v & 0xFF;
            ASSERT_TRUE(r == g && g == b && v >> 24 == 0)
                << "rotation " << rotation << " entry " << i << " " << std::hex << v;
        }
        // Every ramp reaches both colours somewhere.
        EXPECT_NE(std::find(table.begin(), table.end(), 0u), table.end()) << rotation;
        EXPECT_NE(std::find(table.begin(), table.end(), 0xFFFFFFu), table.end()) << rotation;
    }
}

TEST(GradientPixel, PutsRedAboveGreenAboveBlue)
{
    EXPECT_EQ(GradientPixel(0x0000FF), 0xFF0000u);
    EXPECT_EQ(GradientPixel(0xFF0000), 0x0000FFu);
    EXPECT_EQ(GradientPixel(0x123456), 0x563412u);
}

} // namespace
