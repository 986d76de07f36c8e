// The texture panel's gradient shapes, pixel by pixel.
#include <gtest/gtest.h>

#include "imaging/dib/texture_gradient.h"
#include "texture_grey.h"

namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

TEST(TextureGradient, MixTruncatesEachChannelOnItsOwn)
{
    EXPECT_EQ(MixColor(0x0000FF, 0xFF0000, 0.5), 0x7F007Fu);
    // 48 * 0.7 + 0.3 * 48 falls just short of 48 in floating point.
    EXPECT_EQ(MixColor(0x102030, 0x102030, 0.3), 0x10202Fu);
    EXPECT_EQ(MixColor(kBlack, kWhite, 0.99), 0xFCFCFCu); // 252.45
    EXPECT_EQ(MixColor(kBlack, kWhite, 1.0), kWhite);
}

TEST(TextureGradient, LinearShapesRunFromFirstToSecondColour)
{
    struct Case {
        TGradType type;
        int x, y;
        uint8_t grey;
    };
    // 100 x 100, black to white: t = row / 100 or col / 100.
    const Case cases[] = {
        {gtTopBottom, 40, 0, 0},   {gtTopBottom, 0, 50, 127}, {gtTopBottom, 7, 99, 252},
        {gtLeftRight, 0, 60, 0},   {gtLeftRight, 50, 3, 127}, {gtLeftRight, 99, 99, 252},
        {gtLeftRight, 25, 80, 63},
    };
    for (const Case& c : cases) {
        TTextureImage face(100, 100);
        PaintGradient(face.View(), {c.type, kBlack, kWhite, 50, 50});
        EXPECT_EQ(Grey(face, c.x, c.y), c.grey) << c.type << " at " << c.x << "," << c.y;
    }
}

// Every pixel of every shape on a face that is not square, in colours
// whose channels differ, as its own position gives it.
TEST(TextureGradient, EveryPixelHasTheColourOfItsPosition)
{
    constexpr int Width = 37;
    constexpr int Height = 23;
    constexpr uint32_t First = 0x204080;
    constexpr uint32_t Second = 0xF0C010;
    for (const TGradType type :
         {gtTopBottom, gtLeftRight, gtCircle, gtHorizontal, gtVertical, gtSquare}) {
        TTextureImage face(Width, Height);
        const TGradientSpec spec{type, First, Second, 11, 7};
        PaintGradient(face.View(), spec);
        const bool linear = type == gtTopBottom || type == gtLeftRight;
        int wrong = 0;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                const double t = GradientPos(spec, x, y, Width, Height);
                const uint32_t expected =
                    linear ? MixColor(First, Second, t) : MixColor(Second, First, t);
                wrong += (face.Pixel(x, y) & 0xFFFFFF) != expected;
            }
        EXPECT_EQ(wrong, 0) << "shape " << type;
    }
}

TEST(TextureGradient, FarthestCornerIsRoundedDistance)
{
    EXPECT_EQ(MaxCornerDistance(200, 100, 100, 50), 112); // 111.80
    EXPECT_EQ(MaxCornerDistance(200, 100, 0, 0), 224);    // 223.61
    EXPECT_EQ(MaxCornerDistance(3, 4, 0, 0), 5);
    EXPECT_EQ(MaxCornerDistance(0, 0, 0, 0), 0);
}

TEST(TextureGradient, CentredShapesHaveSecondColourInTheMiddle)
{
    struct Case {
        TGradType type;
        int x0, y0, x, y;
        uint8_t grey;
    };
    // 200 x 100, outer (Color1) black, inner (Color2) white.
    const Case cases[] = {
        // circle: 255 * (1 - d / 112)
        {gtCircle, 100, 50, 100, 50, 255},
        {gtCircle, 100, 50, 150, 50, 141}, // d 50
        {gtCircle, 100, 50, 199, 99, 3},   // d 110.46
        // horizontal: Y0 30 lies above the middle, so the span is 70
        {gtHorizontal, 100, 30, 5, 30, 255},
        {gtHorizontal, 100, 30, 5, 0, 145},  // t 30 / 70
        {gtHorizontal, 100, 30, 5, 65, 127}, // t 35 / 70
        // vertical: X0 150 lies right of the middle, so the span is 150
        {gtVertical, 150, 50, 150, 9, 255},
        {gtVertical, 150, 50, 0, 9, 0},
        {gtVertical, 150, 50, 199, 9, 171}, // t 49 / 150
    };
    for (const Case& c : cases) {
        TTextureImage face(200, 100);
        PaintGradient(face.View(), {c.type, kBlack, kWhite, c.x0, c.y0});
        EXPECT_EQ(Grey(face, c.x, c.y), c.grey) << c.type << " at " << c.x << "," << c.y;
    }
}

TEST(TextureGradient, SquareShapeFadesTowardsEachEdge)
{
    struct Case {
        int x, y;
        uint8_t grey;
    };
    // 100 x 100 centred: white centre, black edges; one point per quarter.
    const Case cases[] = {
        {50, 50, 255}, {50, 0, 0},    {0, 50, 0},    {99, 50, 5},   {50, 99, 5},
        {25, 50, 127}, {75, 50, 127}, {50, 25, 127}, {50, 75, 127},
    };
    TTextureImage face(100, 100);
    PaintGradient(face.View(), {gtSquare, kBlack, kWhite, 50, 50});
    for (const Case& c : cases)
        EXPECT_EQ(Grey(face, c.x, c.y), c.grey) << c.x << "," << c.y;
}

TEST(TextureGradient, CentreOnTheCornerDoesNotDivideByZero)
{
    struct Case {
        TGradType type;
        uint8_t grey;
    };
    // The strip shapes have no span and stay at t 0; the square's top
    // quarter measures from its edge, so t is 1 there.
    const Case cases[] = {{gtCircle, 255}, {gtHorizontal, 255}, {gtVertical, 255}, {gtSquare, 0}};
    for (const Case& c : cases) {
        TTextureImage face(1, 1);
        PaintGradient(face.View(), {c.type, kBlack, kWhite, 0, 0});
        EXPECT_EQ(Grey(face, 0, 0), c.grey) << c.type;
    }
}

} // namespace
