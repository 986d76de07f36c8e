// The window outline cut from a shape bitmap.
#include <gtest/gtest.h>

#include "imaging/dib/texture_shape_region.h"

namespace {

bool Covered(const std::vector<TDIBRect>& runs, int x, int y)
{
    for (const TDIBRect& r : runs)
        if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom)
            return true;
    return false;
}

TEST(TextureShapeRegion, KeyColourRunsAreCutRowByRow)
{
    // White key with a black disc of radius 5 around (8, 8).
    TTextureImage shape(17, 17, 0xFFFFFF);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 17; ++x)
            if ((x - 8) * (x - 8) + (y - 8) * (y - 8) <= 25)
                shape.SetPixel(x, y, 0x000000);
    const std::vector<TDIBRect> runs = ShapeKeyRuns(shape.View());
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 17; ++x)
            EXPECT_EQ(Covered(runs, x, y), shape.Pixel(x, y) == 0xFFFFFFu) << x << "," << y;
    // A blank row is one run across; a row through the disc two.
    EXPECT_EQ(runs.front(), (TDIBRect{0, 0, 17, 1}));
    EXPECT_EQ(runs[3], (TDIBRect{0, 3, 8, 4}));
    EXPECT_EQ(runs[4], (TDIBRect{9, 3, 17, 4}));
}

TEST(TextureShapeRegion, KeyIsTheTopLeftColour)
{
    TTextureImage shape(3, 1, 0x0000FF);
    shape.SetPixel(1, 0, 0x00FF00);
    const std::vector<TDIBRect> runs = ShapeKeyRuns(shape.View());
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], (TDIBRect{0, 0, 1, 1}));
    EXPECT_EQ(runs[1], (TDIBRect{2, 0, 3, 1}));
    EXPECT_TRUE(ShapeKeyRuns(TTextureImage(0, 0).View()).empty());
}

} // namespace
