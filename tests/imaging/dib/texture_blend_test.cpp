// The see-through tint, the shade offset and the shade mask blend.
#include <gtest/gtest.h>

#include "imaging/dib/texture_blend.h"

namespace {

TEST(TextureBlend, TintMixesWithWhatLiesBehind)
{
    struct Case {
        uint8_t alpha;
        uint32_t expected;
    };
    // Behind: grey 200; tint: red. Red channel (a * 255 + (255 - a) * 200)
    // div 255, the others (255 - a) * 200 div 255.
    const Case cases[] = {
        {255, 0x0000FF}, {0, 0xC8C8C8}, {128, 0x6363E3}, // 58040 / 255 = 227, 25400 / 255 = 99
    };
    for (const Case& c : cases) {
        // The face starts black, so 0xC8C8C8 at alpha 0 shows that its old pixels are replaced and
        // take no part in the mix.
        TTextureImage behind(3, 2, 0xC8C8C8);
        TTextureImage face(3, 2, 0x000000);
        BlendSnapshot(face.View(), behind.View(), c.alpha, 0x0000FF);
        EXPECT_EQ(face.Pixel(2, 1), c.expected) << int(c.alpha);
        EXPECT_EQ(face.Pixel(0, 0), c.expected) << int(c.alpha);
    }
}

TEST(TextureBlend, SmallerSnapshotLeavesTheRestOfTheFace)
{
    TTextureImage behind(1, 1, 0xFFFFFF);
    TTextureImage face(2, 2, 0x000000);
    // Alpha 0 copies the snapshot untinted into the one pixel both images share.
    BlendSnapshot(face.View(), behind.View(), 0, 0);
    EXPECT_EQ(face.Pixel(0, 0), 0xFFFFFFu);
    EXPECT_EQ(face.Pixel(1, 1), 0u);
}

TEST(TextureBlend, ShadeOffsetTurnsWithTheAngle)
{
    struct Case {
        int height, angle;
        TDIBPoint offset;
    };
    // Expected points follow x = -height * sin(angle), y = height * cos(angle), rounded to
    // nearest: 5 at 315 degrees gives 3.54 twice, so (4, 4), and 2 at 60 gives (-1.73, 1.0), so
    // (-2, 1). Height -3 at 90 would come to (3, 0) by that rule, but a height below zero must
    // give no offset.
    const Case cases[] = {
        {5, 315, {4, 4}}, {5, 0, {0, 5}},      {0, 315, {0, 0}},    {-3, 90, {0, 0}},
        {5, 90, {-5, 0}}, {10, 180, {0, -10}}, {99, 45, {-70, 70}}, {2, 60, {-2, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShadeOffset(c.height, c.angle), c.offset) << c.height << " " << c.angle;
}

TEST(TextureBlend, MaskMixesShadeColourIntoTheFace)
{
    // Mask red bytes: 255 keeps the face, 0 gives the shade, 100 gives
    // Trunc(100 * 0.392) + Trunc(200 * 0.608) = 39 + 121.
    TTextureImage face(4, 1, 0x646464);
    TTextureImage mask(3, 1, 0xFFFFFF);
    mask.SetPixel(1, 0, 0x000000);
    // Only the low byte is set, yet all three channels of the result are 160 (0xA0): the mask's
    // red byte weighs every channel.
    mask.SetPixel(2, 0, 0x000064);
    // The mask is one pixel narrower than the face, so face pixel 3 has no mask above it and must
    // keep its colour.
    BlendShadeMask(face.View(), 0, 0, mask.View(), {0, 0}, 0, 0xC8C8C8);
    EXPECT_EQ(face.Pixel(0, 0), 0x646464u);
    EXPECT_EQ(face.Pixel(1, 0), 0xC8C8C8u);
    EXPECT_EQ(face.Pixel(2, 0), 0xA0A0A0u);
    EXPECT_EQ(face.Pixel(3, 0), 0x646464u);
}

TEST(TextureBlend, MaskIsPlacedByOffsetLessMarginAndClipped)
{
    TTextureImage face(5, 5, 0xFFFFFF);
    TTextureImage mask(2, 2, 0x000000);
    // (0, 0) + offset (4, 4) - margin 3 = (1, 1)
    BlendShadeMask(face.View(), 0, 0, mask.View(), {4, 4}, 3, 0x0000FF);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            const bool shaded = x >= 1 && x <= 2 && y >= 1 && y <= 2;
            EXPECT_EQ(face.Pixel(x, y), shaded ? 0x0000FFu : 0xFFFFFFu) << x << "," << y;
        }
    // Half outside on every side: only the pixels inside change.
    TTextureImage big(9, 9, 0x000000);
    TTextureImage small(2, 2, 0xFFFFFF);
    // Placed at (-3, -3), the 9 x 9 mask spans -3 to 5 both ways, so face pixel (0, 0) meets mask
    // pixel (3, 3).
    BlendShadeMask(small.View(), -3, -3, big.View(), {0, 0}, 0, 0x00FF00);
    EXPECT_EQ(small.Pixel(0, 0), 0x00FF00u);
    EXPECT_EQ(small.Pixel(1, 1), 0x00FF00u);
}

} // namespace
