// The index patterns of the gradient's built-in shapes.
#include <gtest/gtest.h>

#include <vector>

#include "imaging/dib/gradient_pattern.h"

namespace {

// A position in the pattern and the colour-table index expected there, from 0 to 255.
struct Sample {
    int x, y, index;
};

// One built-in shape with its exact size and a few telling points: centres, corners, edges and the
// pixels on both sides of a mirror line.
struct ShapeCase {
    TGradientStyle style;
    const char* name;
    int width, height;
    std::vector<Sample> samples;
};

TEST(GradientPattern, EveryShapeHasItsSizeAndEntries)
{
    // Radial shapes hold the rounded distance from the centre. In RadialC, 177,176 is 3 and 4 away
    // from 180,180, giving 5, and the corner 0,0 gives 254.56, rounded to 255. An even side has
    // two middle pixels, 180 and 181, both at distance 0. Diagonals add or subtract coordinates:
    // DiagonalRF at 200,100 is 300 - 255 = 45, and DiagonalRB at 10,3 is 7. RadialRect holds the
    // distance to the nearest edge, so 300,400 gives 511 - 400 = 111.
    const ShapeCase cases[] = {
        {gsRadialC,
         "RadialC",
         362,
         362,
         {{180, 180, 0},
          {181, 181, 0},
          {0, 0, 255},
          {361, 361, 255},
          {180, 0, 180},
          {361, 180, 180},
          {100, 180, 80},
          {177, 176, 5}}},
        {gsRadialT,
         "RadialT",
         362,
         181,
         {{180, 0, 0},
          {181, 0, 0},
          {0, 0, 180},
          {180, 180, 180},
          {0, 180, 255},
          {361, 180, 255},
          {183, 4, 4}}},
        {gsRadialB,
         "RadialB",
         362,
         181,
         {{180, 180, 0}, {181, 180, 0}, {180, 0, 180}, {0, 0, 255}, {361, 180, 180}}},
        {gsRadialL,
         "RadialL",
         181,
         362,
         {{0, 180, 0}, {0, 181, 0}, {180, 180, 180}, {0, 0, 180}, {180, 0, 255}, {180, 361, 255}}},
        {gsRadialR,
         "RadialR",
         181,
         362,
         {{180, 180, 0}, {180, 181, 0}, {0, 180, 180}, {0, 0, 255}, {0, 361, 255}}},
        {gsRadialTL, "RadialTL", 181, 181, {{0, 0, 0}, {180, 0, 180}, {180, 180, 255}, {3, 4, 5}}},
        {gsRadialTR, "RadialTR", 181, 181, {{180, 0, 0}, {0, 0, 180}, {0, 180, 255}, {177, 4, 5}}},
        {gsRadialBL, "RadialBL", 181, 181, {{0, 180, 0}, {0, 0, 180}, {180, 0, 255}, {3, 176, 5}}},
        {gsRadialBR, "RadialBR", 181, 181, {{180, 180, 0}, {0, 0, 255}, {177, 176, 5}}},
        {gsLinearH, "LinearH", 256, 1, {{0, 0, 0}, {77, 0, 77}, {255, 0, 255}}},
        {gsLinearV, "LinearV", 1, 256, {{0, 0, 0}, {0, 77, 77}, {0, 255, 255}}},
        {gsReflectedH,
         "ReflectedH",
         1,
         512,
         {{0, 0, 255}, {0, 255, 0}, {0, 256, 0}, {0, 300, 44}, {0, 511, 255}}},
        {gsReflectedV,
         "ReflectedV",
         512,
         1,
         {{0, 0, 255}, {255, 0, 0}, {256, 0, 0}, {300, 0, 44}, {511, 0, 255}}},
        {gsDiagonalLF,
         "DiagonalLF",
         128,
         129,
         {{0, 0, 0}, {127, 0, 127}, {0, 128, 128}, {127, 128, 255}}},
        {gsDiagonalLB,
         "DiagonalLB",
         128,
         129,
         {{127, 0, 0}, {0, 0, 127}, {127, 128, 128}, {0, 128, 255}}},
        {gsDiagonalRF,
         "DiagonalRF",
         256,
         256,
         {{0, 0, 255}, {255, 0, 0}, {0, 255, 0}, {255, 255, 255}, {100, 100, 55}, {200, 100, 45}}},
        {gsDiagonalRB,
         "DiagonalRB",
         256,
         256,
         {{0, 0, 0}, {255, 255, 0}, {255, 0, 255}, {0, 255, 255}, {10, 3, 7}, {3, 10, 7}}},
        {gsArrowL,
         "ArrowL",
         129,
         256,
         {{0, 0, 255},
          {0, 255, 255},
          {0, 127, 128},
          {0, 128, 128},
          {128, 127, 0},
          {128, 128, 0},
          {128, 0, 127}}},
        {gsArrowR,
         "ArrowR",
         129,
         256,
         {{0, 127, 0}, {0, 128, 0}, {0, 0, 127}, {128, 0, 255}, {128, 255, 255}}},
        {gsArrowU,
         "ArrowU",
         256,
         129,
         {{0, 0, 255}, {255, 0, 255}, {127, 128, 0}, {128, 128, 0}, {128, 0, 128}}},
        {gsArrowD,
         "ArrowD",
         256,
         129,
         {{127, 0, 0}, {128, 0, 0}, {0, 0, 127}, {0, 128, 255}, {255, 128, 255}}},
        {gsDiamond,
         "Diamond",
         256,
         256,
         {{0, 0, 255},
          {255, 0, 255},
          {0, 255, 255},
          {255, 255, 255},
          {127, 127, 1},
          {128, 127, 1},
          {127, 128, 1},
          {128, 128, 1}}},
        {gsButterfly,
         "Butterfly",
         256,
         256,
         {{0, 0, 128},
          {127, 0, 255},
          {128, 0, 255},
          {0, 127, 1},
          {255, 127, 1},
          {0, 128, 0},
          {127, 255, 254},
          {128, 255, 255},
          {255, 128, 1}}},
        {gsRadialRect,
         "RadialRect",
         512,
         512,
         {{0, 0, 0},
          {255, 255, 255},
          {256, 256, 255},
          {511, 100, 0},
          {100, 300, 100},
          {300, 400, 111}}},
    };
    for (const ShapeCase& c : cases) {
        const TGradientPattern pattern = GradientPattern(c.style);
        // The size checks are assertions, so a wrong size ends the test before At is called with
        // positions that might lie outside the pattern.
        ASSERT_EQ(pattern.Width, c.width) << c.name;
        ASSERT_EQ(pattern.Height, c.height) << c.name;
        ASSERT_EQ(pattern.Index.size(), static_cast<size_t>(c.width * c.height)) << c.name;
        for (const Sample& s : c.samples)
            EXPECT_EQ(pattern.At(s.x, s.y), s.index) << c.name << " at " << s.x << "," << s.y;
    }
}

// The samples above touch a handful of pixels; this walks 362 * 181 = 65522 positions. Assertions
// stop at the first mismatch, so a broken shape does not flood the log.
TEST(GradientPattern, MirroredRadialShapesAreSymmetric)
{
    const TGradientPattern centre = GradientPattern(gsRadialC);
    const TGradientPattern top = GradientPattern(gsRadialT);
    const TGradientPattern left = GradientPattern(gsRadialL);
    // a runs along the full side of 362 and b along the half side of 181, which keeps every index
    // below inside its pattern. The half range is enough for the centre shape, because the a,361 -
    // b comparison reaches the other half.
    for (int a = 0; a < 362; ++a)
        for (int b = 0; b < 181; ++b) {
            ASSERT_EQ(centre.At(a, b), centre.At(361 - a, b)) << a << "," << b;
            ASSERT_EQ(centre.At(a, b), centre.At(a, 361 - b)) << a << "," << b;
            // Swapping the coordinates must change nothing, which ties the horizontal and vertical
            // distances to the same rounding.
            ASSERT_EQ(centre.At(a, b), centre.At(b, a)) << a << "," << b;
            ASSERT_EQ(top.At(a, b), top.At(361 - a, b)) << a << "," << b;
            // The left shape is 181 wide and 362 high, the reverse of the top one, so b is the
            // column here and a the row that gets mirrored.
            ASSERT_EQ(left.At(b, a), left.At(b, 361 - a)) << a << "," << b;
        }
}

// A custom shape yields an empty pattern and not an error. Code that uses the result has to check
// for zero size before it calls At or divides by Width or Height.
TEST(GradientPattern, CustomShapeHasNoBuiltInPattern)
{
    const TGradientPattern pattern = GradientPattern(gsCustom);
    EXPECT_EQ(pattern.Width, 0);
    EXPECT_EQ(pattern.Height, 0);
    EXPECT_TRUE(pattern.Index.empty());
}

} // namespace
