// Bilinear resampling in 15-bit fixed point.
#include <gtest/gtest.h>

#include "imaging/dib/texture_resize.h"
#include "texture_grey.h"

namespace {

TEST(TextureResize, WidensARowByFixedPointSteps)
{
    // Step 8192: the fractions 0, 1/4, 1/2, 3/4 of the way to the right pixel.
    TTextureImage src(2, 1, 0x000000);
    src.SetPixel(1, 0, 0xC8C8C8);
    TTextureImage dst(4, 1);
    SmoothResize(src.View(), dst.View());
    const uint8_t expected[] = {0, 50, 100, 150};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(Grey(dst, x, 0), expected[x]) << x;
}

TEST(TextureResize, OnePixelWideSourceRepeatsItsColumn)
{
    // Rows at 0, 10922 and 21844 / 32768 of the way from black to white.
    TTextureImage src(1, 2, 0x000000);
    src.SetPixel(0, 1, 0xFFFFFF);
    TTextureImage dst(3, 3);
    SmoothResize(src.View(), dst.View());
    const uint8_t rows[] = {0, 84, 169};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(Grey(dst, x, y), rows[y]) << x << "," << y;
}

TEST(TextureResize, WeighsFourNeighboursPerChannel)
{
    // Step 21845: pixel (2, 2) sits at 1 + 10922 / 32768 in both directions,
    // so the blue corner weighs 3640 and the red pixels 29128 of 32768.
    TTextureImage src(3, 3, 0x0000FF);
    src.SetPixel(2, 2, 0xFF0000);
    TTextureImage dst(3, 3);
    SmoothResize(src.View(), dst.View());
    EXPECT_EQ(dst.Pixel(0, 0), 0x0000FFu);
    EXPECT_EQ(dst.Pixel(2, 2), 0x1C00E2u);
}

TEST(TextureResize, EmptySourceOrTargetDoesNothing)
{
    TTextureImage src(0, 0);
    TTextureImage dst(2, 2, 0x123456);
    SmoothResize(src.View(), dst.View());
    EXPECT_EQ(dst.Pixel(1, 1), 0x123456u);
    TTextureImage none(0, 3);
    TTextureImage some(2, 2);
    SmoothResize(some.View(), none.View()); // no division by a zero width
}

} // namespace
