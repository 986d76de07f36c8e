// Colour ramps, banded gradients and their dither.
#include <gtest/gtest.h>

#include "app/program_world.h"
#include "controls/dx_gradient.h"
#include "controls/dx_random.h"
#include "model/random.h"
#include "model/world.h"

namespace {

// Checks how a colour ramp is built, spread over an image in bands and roughened by dither. The
// image tests rebuild the expected ramp with BuildColorRamp and several band edges with MulDiv, so
// those two functions are first checked against literal numbers. A TdxRandom is passed into
// MakeGradient for the dither, and one test confirms that the random sequence of World() stays
// untouched by it.
constexpr uint32_t kWhite = 0x00FFFFFF;
// Colours hold red in the low byte, so this is red 239, green 235, blue 231.
constexpr uint32_t kFaceEnd = 0x00E7EBEF;

TEST(DxColorRamp, StepsEachChannelAndRoundsHalvesToEven)
{
    struct Case {
        uint32_t start, end;
        int count, direction, index;
        uint32_t expected;
    };
    // A ramp of n colours has n - 1 steps. Entry 8 of 16 has red 255 - 8 * 16 / 15 = 246.47,
    // rounded to 246 or 0xF6; entry 32 of 64 has blue 255 * 32 / 63 = 129.52, rounded to 130 or
    // 0x82.
    const Case cases[] = {
        // The resting face: red 255 -> 239, green 255 -> 235, blue 255 -> 231.
        {kWhite, kFaceEnd, 16, 1, 0, kWhite},
        {kWhite, kFaceEnd, 16, 1, 1, 0x00FDFEFE},
        {kWhite, kFaceEnd, 16, 1, 8, 0x00F2F4F6},
        {kWhite, kFaceEnd, 16, 1, 15, kFaceEnd},
        // Directions 2 and 3 run from the end colour.
        {kWhite, kFaceEnd, 16, 2, 0, kFaceEnd},
        {kWhite, kFaceEnd, 16, 3, 15, kWhite},
        {kWhite, kFaceEnd, 16, 0, 15, kFaceEnd},
        // Red steps of 0.5, 1.5 and 2.5: the halves go to the even neighbour.
        {0x00000000, 0x00000001, 3, 0, 1, 0x00000000},
        {0x00000000, 0x00000003, 3, 0, 1, 0x00000002},
        {0x00000000, 0x00000005, 3, 0, 1, 0x00000002},
        // Blue rising, green falling in one ramp.
        {0x0000FF00, 0x00FF0000, 64, 1, 63, 0x00FF0000},
        {0x0000FF00, 0x00FF0000, 64, 1, 32, 0x00827D00},
    };
    for (const Case& c : cases) {
        const std::vector<uint32_t> ramp = BuildColorRamp(c.start, c.end, c.count, c.direction);
        ASSERT_EQ(ramp.size(), static_cast<size_t>(c.count));
        EXPECT_EQ(ramp[c.index], c.expected)
            << std::hex << c.start << "->" << c.end << " entry " << std::dec << c.index;
    }
}

TEST(DxMulDiv, RoundsToNearestWithHalvesAwayFromZero)
{
    struct Case {
        int value, numerator, denominator, expected;
    };
    // Halves move away from zero here, unlike in the ramp: 3 / 2 gives 2 and -3 / 2 gives -2. A
    // zero denominator returns -1 instead of dividing.
    const Case cases[] = {{1, 10, 3, 3},  {2, 10, 4, 5},  {1, 3, 2, 2},
                          {-1, 3, 2, -2}, {7, 20, 16, 9}, {1, 1, 0, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.value, c.numerator, c.denominator), c.expected)
            << c.value << "*" << c.numerator << "/" << c.denominator;
}

TEST(DxGradient, BandsAlongYFollowTheRoundedBandEdges)
{
    TdxRandom random;
    const TdxPixels image = MakeGradient(13, 20, kWhite, kFaceEnd, 16, 1, false, random);
    const std::vector<uint32_t> ramp = BuildColorRamp(kWhite, kFaceEnd, 16, 1);
    // Band i starts at row round(i * 20 / 16): rows 0, 1, 3, 4, 5, 6, 8, 9, ...
    struct Case {
        int row, band;
    };
    // Rows next to the rounded edges are the telling ones: band 6 starts at 7.5, rounded to 8, so
    // row 7 still belongs to band 5.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {7, 5}, {8, 6}, {12, 9}, {19, 15}};
    for (const Case& c : cases)
        for (int x = 0; x < image.width; ++x)
            ASSERT_EQ(image.At(x, c.row), ramp[c.band]) << "row " << c.row << " x " << x;
}

TEST(DxGradient, DitherAlongYCopiesWholeRowsOfThePreviousBand)
{
    TdxRandom random;
    const int width = 40, height = 64, count = 16;
    const TdxPixels image = MakeGradient(width, height, kWhite, kFaceEnd, count, 1, true, random);
    // Each channel falls by more than 1 per entry, so neighbouring entries differ and a row's
    // colour tells which band it came from.
    const std::vector<uint32_t> ramp = BuildColorRamp(kWhite, kFaceEnd, count, 1);
    int dithered = 0;
    for (int i = 0; i < count; ++i) {
        const int top = MulDiv(i, height, count), next = MulDiv(i + 1, height, count);
        for (int y = top; y < next; ++y) {
            // Each row is one colour: the 16-pixel segment is tiled across.
            for (int x = 1; x < width; ++x)
                ASSERT_EQ(image.At(x, y), image.At(0, y)) << "row " << y;
            const uint32_t color = image.At(0, y);
            if (i > 0 && y == top)
                EXPECT_EQ(color, ramp[i - 1]) << "top row of band " << i;
            else
                EXPECT_TRUE(color == ramp[i] || (i > 0 && color == ramp[i - 1]))
                    << "row " << y << " band " << i;
            // The top row of a band takes the previous colour by rule, so counting starts below
            // it; otherwise the final check would pass without a single random row.
            dithered += i > 0 && y > top && color == ramp[i - 1];
        }
    }
    EXPECT_GT(dithered, 0) << "no random rows below the band tops";
}

TEST(DxGradient, DitherAlongXScattersPixelsRightOfEachBandEdgeEvery16Rows)
{
    TdxRandom random;
    const int width = 64, height = 40, count = 16;
    const TdxPixels image = MakeGradient(width, height, kWhite, kFaceEnd, count, 0, true, random);
    const std::vector<uint32_t> ramp = BuildColorRamp(kWhite, kFaceEnd, count, 0);
    // Stops 16 rows short of the bottom so that y + 16 stays inside the image.
    for (int y = 0; y + 16 < height; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(image.At(x, y), image.At(x, y + 16)) << x << "," << y;
    for (int i = 1; i < count; ++i) {
        const int left = MulDiv(i, width, count);
        for (int y = 0; y < height; ++y)
            ASSERT_EQ(image.At(left, y), ramp[i - 1]) << "left column of band " << i;
    }
    // Beyond the reach of the scatter (width div 15 = 4 pixels) a band is plain.
    EXPECT_EQ(image.At(MulDiv(8, width, count) + 3, 0), ramp[8]);
}

TEST(DxGradient, WithoutDitherAndOnEmptySizes)
{
    TdxRandom random;
    const TdxPixels plain = MakeGradient(30, 40, kWhite, kFaceEnd, 16, 0, false, random);
    for (int y = 1; y < plain.height; ++y)
        for (int x = 0; x < plain.width; ++x)
            ASSERT_EQ(plain.At(x, y), plain.At(x, 0));
    EXPECT_EQ(plain.At(0, 0), kWhite);
    EXPECT_EQ(plain.At(29, 0), kFaceEnd);
    // A zero or negative side must give an empty image, whatever the other side is.
    for (const auto& [w, h] : {std::pair{0, 10}, {10, 0}, {-3, 5}}) {
        const TdxPixels empty = MakeGradient(w, h, kWhite, kFaceEnd, 64, 1, true, random);
        EXPECT_TRUE(empty.pixels.empty()) << w << "x" << h;
    }
    // Fewer than two colours: no steps to take, the start colour throughout.
    EXPECT_EQ(BuildColorRamp(kWhite, kFaceEnd, 1, 0), std::vector<uint32_t>{kWhite});
    EXPECT_EQ(BuildColorRamp(kWhite, kFaceEnd, 1, 2), std::vector<uint32_t>{kFaceEnd});
    EXPECT_TRUE(BuildColorRamp(kWhite, kFaceEnd, 0, 0).empty());
    // With one band there is no previous colour to mix in, so all 4 * 4 pixels keep the start
    // colour even with dither on.
    const TdxPixels single = MakeGradient(4, 4, kWhite, kFaceEnd, 1, 1, true, random);
    EXPECT_EQ(single.pixels, std::vector<uint32_t>(16, kWhite));
    // A strip thinner than the dither strip dithers only what exists.
    const TdxPixels thin = MakeGradient(3, 70, kWhite, kFaceEnd, 64, 1, true, random);
    EXPECT_EQ(thin.pixels.size(), 210u);
}

TEST(DxGradient, DitherLeavesTheGameSequenceAlone)
{
    World().Random.SetSeed(1234);
    World().Random.Randomize();
    const int first = World().Random.Next(1000000), second = World().Random.Next(1000000);
    // Seeds the same way again: the two draws below must repeat the recorded ones, which fails if
    // the dither takes a number from World() in between.
    World().Random.SetSeed(1234);
    World().Random.Randomize();
    TdxRandom random;
    MakeGradient(120, 60, kWhite, kFaceEnd, 64, 1, true, random);
    EXPECT_EQ(World().Random.Next(1000000), first);
    EXPECT_EQ(World().Random.Next(1000000), second);
    // The seed sits in shared state, so it is removed again for the tests that follow.
    World().Random.ClearSeed();
}

TEST(DxRandom, StaysInRangeAndRepeatsFromASeed)
{
    TdxRandom a(5), b(5);
    // The calls with 0 and -4 go to a alone, yet a and b must agree below, so an empty range may
    // not advance the sequence.
    EXPECT_EQ(a.Random(0), 0);
    EXPECT_EQ(a.Random(-4), 0);
    for (int i = 0; i < 200; ++i) {
        const int n = 1 + i % 17;
        const int value = a.Random(n);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, n);
        ASSERT_EQ(value, b.Random(n));
    }
}

} // namespace
