// The shade blur: its kernel, an impulse, the row ends and uniform areas.
#include <gtest/gtest.h>

#include <cmath>

#include "imaging/dib/texture_blur.h"
#include "texture_grey.h"

namespace {

TEST(TextureBlur, KernelIsCutWhereItsTailStopsMattering)
{
    struct Case {
        double radius;
        int size;
    };
    // The tail is summed from the far end inward; the weight that lifts it
    // past 1/510 is cut as well.
    const Case cases[] = {{1, 2}, {3, 8}};
    for (const Case& c : cases) {
        const TGaussianKernel kernel = MakeGaussianKernel(c.radius, 255, 1);
        EXPECT_EQ(kernel.Size, c.size) << c.radius;
        double sum = 0;
        for (int k = -kernel.Size; k <= kernel.Size; ++k) {
            sum += kernel[k];
            EXPECT_FLOAT_EQ(kernel[k], kernel[-k]);
        }
        EXPECT_NEAR(sum, 1.0, 1e-6);
    }
    EXPECT_GT(MakeGaussianKernel(9, 255, 1).Size, MakeGaussianKernel(3, 255, 1).Size);
}

TEST(TextureBlur, ImpulseSpreadsByTheCutKernel)
{
    // Radius 1 keeps weights 0.40262, 0.24420, 0.05449: the row pass gives
    // 102, 62, 13 around the impulse, the column pass weighs those again.
    struct Case {
        int x, y;
        uint8_t grey;
    };
    const Case cases[] = {
        {7, 7, 41}, {8, 7, 24}, {6, 7, 24}, {7, 8, 24}, {7, 6, 24}, {8, 8, 15}, {6, 6, 15},
        {9, 7, 5},  {7, 9, 5},  {9, 9, 0},  {10, 7, 0}, {7, 10, 0}, {0, 0, 0},
    };
    TTextureImage image(15, 15, 0x000000);
    image.SetPixel(7, 7, 0xFFFFFF);
    GBlur(image.View(), 1);
    for (const Case& c : cases) {
        EXPECT_EQ(image.Pixel(c.x, c.y), c.grey * 0x010101u) << c.x << "," << c.y;
    }
}

TEST(TextureBlur, RowEndsRepeatBeyondTheEdge)
{
    // At the corner the weights of 0, 1 and 2 all fall on the corner pixel:
    // 255 * 0.70131 = 178, then 178 * 0.70131 = 124.
    TTextureImage image(9, 9, 0x000000);
    image.SetPixel(0, 0, 0xFFFFFF);
    GBlur(image.View(), 1);
    EXPECT_EQ(Grey(image, 0, 0), 124);
    EXPECT_EQ(Grey(image, 1, 0), Grey(image, 0, 1));
}

TEST(TextureBlur, TinyRadiusLeavesPixelsAlone)
{
    for (double radius : {0.0, 0.001, -2.0}) {
        TTextureImage image(4, 3, 0x000000);
        image.SetPixel(1, 1, 0x336699);
        GBlur(image.View(), radius);
        EXPECT_EQ(image.Pixel(1, 1), 0x336699u) << radius;
        EXPECT_EQ(image.Pixel(0, 0), 0u) << radius;
    }
}

TEST(TextureBlur, UniformAreaStaysWithinOneOfItsValue)
{
    TTextureImage image(20, 12, 0x64C80A);
    GBlur(image.View(), 3);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x) {
            const uint32_t p = image.Pixel(x, y);
            EXPECT_NEAR(int(p & 0xFF), 0x0A, 1);
            EXPECT_NEAR(int((p >> 8) & 0xFF), 0xC8, 1);
            EXPECT_NEAR(int(p >> 16), 0x64, 1);
        }
}

TEST(TextureBlur, OnePixelImageKeepsItsValue)
{
    TTextureImage image(1, 1, 0x808080);
    GBlur(image.View(), 9);
    EXPECT_NEAR(Grey(image, 0, 0), 0x80, 1);
}

} // namespace
