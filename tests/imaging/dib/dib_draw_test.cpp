// Drawing: the blend routines, clipping, rotation and scaling, fills,
// filter, stretch, regions and the 8-bit output.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "dib_test_helpers.h"
#include "imaging/dib/dib_errors.h"
#include "imaging/dib/dib_palette.h"
#include "imaging/dib/memory_dib.h"
#include "imaging/dib/win_dib.h"

using dibtest::FillPattern;
using dibtest::FillPixels;
using dibtest::Pixel;
using dibtest::SetPixel;

namespace {

// Draws a 1 x 1 source pixel over a 1 x 1 destination pixel.
uint32_t BlendOne(uint32_t src, uint32_t dst, uint8_t opacity, bool masked, bool transparent,
                  TDIBColor key = 0)
{
    // New images for each call keep settings of an earlier case from reaching the next one.
    TMemoryDIB source(1, 1), dest(1, 1);
    SetPixel(source, 0, 0, src);
    SetPixel(dest, 0, 0, dst);
    source.SetOpacity(opacity);
    source.SetMasked(masked);
    source.SetTransparent(transparent);
    source.SetTransparentColor(key);
    source.NotifyChanged();
    source.DrawDIB(0, 0, 1, 1, dest, 0, 0);
    return dest.PixelAt(0, 0);
}

} // namespace

// One source and destination pair runs through each routine. The fourth byte tells them apart: a
// copy takes the source's 128, opacity and alpha keep the destination's 7, and plain transparency
// clears it to 0. Transparency with opacity gives 128, which here is both the source's alpha and
// the opacity.
TEST(DibBlend, RoutinesMixBytesAsSpecified)
{
    // Pixel takes blue, green, red, alpha. With weight 128 the blue byte is (200 * 128) >> 8 =
    // 100, plus 1 = 101, green is 25500 >> 8 = 99, plus 1 = 100, and red is 32385 >> 8 = 126, plus
    // 1 = 127. Source alpha 128 and opacity 128 therefore give the same colour.
    const uint32_t s = Pixel(200, 100, 0, 128);
    const uint32_t d = Pixel(0, 100, 255, 7);
    struct Case {
        const char* name;
        uint8_t opacity;
        bool masked, transparent;
        uint32_t expected;
    };
    // Mix(s, d, o) = ((s * o + d * (255 - o)) >> 8) + 1
    const Case cases[] = {
        {"copy", 255, false, false, s},
        {"opacity 128", 128, false, false,
         Pixel(((200 * 128) >> 8) + 1, ((100 * 128 + 100 * 127) >> 8) + 1, ((255 * 127) >> 8) + 1,
               7)},
        {"alpha", 255, true, false,
         Pixel(((200 * 128) >> 8) + 1, ((100 * 128 + 100 * 127) >> 8) + 1, ((255 * 127) >> 8) + 1,
               7)},
        {"alpha with opacity 128", 128, true, false,
         // a = (128 * 128) >> 8 = 64
         Pixel(((200 * 64) >> 8) + 1, ((100 * 64 + 100 * 191) >> 8) + 1, ((255 * 191) >> 8) + 1,
               7)},
        {"transparent, not the key", 255, false, true, Pixel(200, 100, 0, 0)},
        {"transparent with opacity, not the key", 128, false, true,
         Pixel(((200 * 128) >> 8) + 1, ((100 * 128 + 100 * 127) >> 8) + 1, ((255 * 127) >> 8) + 1,
               128)},
    };
    // The key 0x123456 does not match the source colour, so the transparent cases take the path
    // that draws.
    for (const Case& c : cases)
        EXPECT_EQ(BlendOne(s, d, c.opacity, c.masked, c.transparent, 0x123456), c.expected)
            << c.name;
}

// A pixel that matches the key leaves the destination exactly as it was, without the added 1 of
// the mixing formula, at full and at partial opacity. The source alpha 0x80 has no part in the
// comparison, as the key carries no alpha.
TEST(DibBlend, KeyColouredPixelsAreSkipped)
{
    // TColor 0x563412 (red 0x12, green 0x34, blue 0x56) as a pixel.
    const uint32_t key = Pixel(0x56, 0x34, 0x12, 0x80);
    const uint32_t d = Pixel(1, 2, 3, 4);
    EXPECT_EQ(BlendOne(key, d, 255, false, true, 0x563412), d);
    EXPECT_EQ(BlendOne(key, d, 100, false, true, 0x563412), d);
}

// The added 1 cannot overflow a byte: the weights sum to 255, so the mix is at most (255 * 255) >>
// 8 = 254, and 255 after the addition. Over black with weight 0 it shows as 1, over white it
// restores 255.
TEST(DibBlend, OpacityZeroStillAddsOne)
{
    EXPECT_EQ(BlendOne(Pixel(255, 255, 255, 255), Pixel(0, 0, 0, 9), 0, false, false),
              Pixel(1, 1, 1, 9));
    EXPECT_EQ(BlendOne(Pixel(0, 0, 0, 0), Pixel(255, 255, 255, 9), 0, false, false),
              Pixel(255, 255, 255, 9));
    EXPECT_EQ(BlendOne(Pixel(255, 255, 255, 0), Pixel(255, 255, 255, 9), 200, false, false),
              Pixel(255, 255, 255, 9));
}

// The alpha-only draw replaces the fourth byte and keeps the colour; the gray draw puts the source
// alpha into all four bytes. Neither result is scaled by the opacity of 99.
TEST(DibBlend, AlphaOnlyAndAlphaAsGrayRestoreTheRoutine)
{
    TMemoryDIB source(2, 1), dest(2, 1);
    SetPixel(source, 0, 0, Pixel(1, 2, 3, 200));
    SetPixel(source, 1, 0, Pixel(1, 2, 3, 50));
    FillPixels(dest, Pixel(9, 8, 7, 6));
    source.SetOpacity(99);
    // This is the routine in force at opacity 99; both its method and its object must be back
    // after the two special draws.
    const TDIBBlendRoutine before = source.BlendRoutine();
    source.DrawAlphaOnly(0, 0, 2, 1, dest, 0, 0);
    EXPECT_EQ(dest.PixelAt(0, 0), Pixel(9, 8, 7, 200));
    EXPECT_EQ(dest.PixelAt(1, 0), Pixel(9, 8, 7, 50));
    source.DrawAlphaAsGray(0, 0, 2, 1, dest, 0, 0);
    EXPECT_EQ(dest.PixelAt(0, 0), Pixel(200, 200, 200, 200));
    EXPECT_EQ(dest.PixelAt(1, 0), Pixel(50, 50, 50, 50));
    EXPECT_TRUE(source.BlendRoutine().Method == before.Method);
    EXPECT_EQ(source.BlendRoutine().Object, before.Object);
}

// Angle, scale and opacity are all set to values that would change the output, so equal buffers
// prove that none of them was applied. Afterwards each must be in force again, including the
// opacity routine.
TEST(DibBlend, UnscaledCopyIgnoresTransformAndRestoresIt)
{
    TMemoryDIB source(3, 2), dest(3, 2);
    FillPattern(source);
    source.SetAngle(45);
    source.SetScale(50);
    source.SetOpacity(10);
    source.DrawUnscaledCopy(0, 0, 3, 2, dest, 0, 0);
    EXPECT_EQ(0, std::memcmp(dest.Bits(), source.Bits(), source.ByteCount()));
    EXPECT_EQ(source.Angle(), 45);
    EXPECT_EQ(source.ScaleX(), 50);
    EXPECT_EQ(source.BlendRoutine().Method, &TAbstractSuperDIB::BlendOpacity);
}

// The images differ in height, so a row counted from the wrong end would land elsewhere.
// Destination (2, 1) shows source (1, 1), hence the source column x - 1 with the row unchanged.
TEST(DibDraw, FastPathPlacesRowsFromTheTop)
{
    TMemoryDIB source(4, 3), dest(6, 5);
    FillPattern(source);
    source.DrawDIB(2, 1, 2, 2, dest, 1, 1);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            bool inside = x >= 2 && x < 4 && y >= 1 && y < 3;
            uint32_t expected = inside ? source.PixelAt(x - 1, y) : 0u;
            EXPECT_EQ(dest.PixelAt(x, y), expected) << x << "," << y;
        }
}

TEST(DibDraw, ClipRectShiftsTheSourceOrigin)
{
    TMemoryDIB source(5, 5), dest(5, 5);
    FillPattern(source);
    // The clip rectangle is left, top, right, bottom with the last two included: columns 2 to 3
    // and rows 1 to 4. Region rectangles, in contrast, exclude their right and bottom edges.
    dest.SetClipRect({2, 1, 3, 4});
    source.DrawDIB(0, 0, 5, 5, dest, 0, 0);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            bool inside = x >= 2 && x <= 3 && y >= 1 && y <= 4;
            // Clipping must not move the picture: destination (2, 1) still shows source (2, 1),
            // not source (0, 0).
            EXPECT_EQ(dest.PixelAt(x, y), inside ? source.PixelAt(x, y) : 0u) << x << "," << y;
        }
}

// A draw with nothing to paint must not report a change either. The cases cover a destination
// beyond each side, a source origin at or past the image edge, a zero width, a negative height and
// far negative coordinates.
TEST(DibDraw, RectanglesOutsideEitherImageDrawNothing)
{
    TMemoryDIB source(4, 4), dest(4, 4);
    FillPattern(source);
    int changes = 0;
    dest.OnChange = [&changes](TAbstractSuperDIB*) { ++changes; };
    const struct {
        int x, y, w, h;
        uint16_t sx, sy;
    } cases[] = {{4, 0, 2, 2, 0, 0},         {0, 4, 2, 2, 0, 0},
                 {-5, 0, 4, 4, 0, 0},        {0, 0, 4, 4, 4, 0},
                 {0, 0, 0, 4, 0, 0},         {0, 0, 4, -1, 0, 0},
                 {0, 0, 4, 4, 65535, 65535}, {-100000, -100000, 8, 8, 0, 0}};
    for (const auto& c : cases)
        source.DrawDIB(c.x, c.y, c.w, c.h, dest, c.sx, c.sy);
    EXPECT_EQ(changes, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(dest.PixelAt(x, y), 0u);
    // Partly outside: only the overlap is drawn.
    source.DrawDIB(-2, 3, 4, 4, dest, 0, 0);
    // With x = -2 the first two source columns fall off the left, so source column 2 lands in
    // column 0. Row 3 is the last destination row and takes source row 0; the other three rows are
    // cut.
    EXPECT_EQ(dest.PixelAt(0, 3), source.PixelAt(2, 0));
    EXPECT_EQ(dest.PixelAt(1, 3), source.PixelAt(3, 0));
    EXPECT_EQ(dest.PixelAt(2, 3), 0u);
    EXPECT_EQ(changes, 1);
}

// The box may be larger than the exact rotated size. The expected numbers agree with half of each
// side rounded up and then doubled: 7 gives 3.5, 4 and 8, and 10 x 10 at 45 degrees gives 7.07, 8
// and 16. At 90 and 180 degrees each side is 2 more than the exact 4 x 10 and 10 x 4.
TEST(DibDraw, RotatedSizeExamples)
{
    const struct {
        uint16_t w, h, angle;
        long double sx, sy;
        TDIBPoint expected;
    } cases[] = {
        {10, 4, 0, 100, 100, {10, 4}},    {10, 4, 90, 100, 100, {6, 12}},
        {10, 4, 180, 100, 100, {12, 6}},  {9, 5, 0, 150, 150, {14, 8}},
        {10, 10, 45, 100, 100, {16, 16}}, {7, 3, 0, 100, 100, {8, 4}},
    };
    for (const auto& c : cases) {
        TDIBPoint size;
        TAbstractSuperDIB::RotatedSize(c.w, c.h, c.angle, c.sx, c.sy, size);
        EXPECT_EQ(size, c.expected) << c.w << "x" << c.h << " at " << c.angle;
    }
}

// The tables hold 256 times the function value, indexed in degrees: sin 45 is 181.02, stored as
// 181. The two tables with 90 in their names are shifted by a quarter turn, so index 0 holds the
// value for 90 degrees and index 90 that for 180.
TEST(DibDraw, TrigTablesAreRoundedFixedPoint)
{
    EXPECT_EQ(CosTable[0], 256);
    EXPECT_EQ(SinTable[90], 256);
    EXPECT_EQ(CosTable[90], 0);
    EXPECT_EQ(SinTable[30], 128);
    EXPECT_EQ(SinTable[45], 181);
    EXPECT_EQ(Sin90Table[0], 256);
    EXPECT_EQ(Cos90Table[0], 0);
    EXPECT_EQ(Cos90Table[90], -256);
    EXPECT_EQ(SinTable[270], -256);
}

TEST(DibDraw, RenderTransformedAtAngleZeroSamplesTheInnerPixels)
{
    // 6 x 6 source: offsets -2..2 around centre 3 are taken, so memory
    // column/row 0 never appears; truncation doubles the centre.
    TMemoryDIB source(6, 6);
    FillPattern(source, 1);
    source.SetTransparentColor(0x0000FF);
    TMemoryDIB dest(6, 6);
    source.RenderTransformed(dest);
    // Reads the stored bytes by memory row, because the sampling offsets are worked out in storage
    // order and not in the row order of PixelAt.
    auto memoryPixel = [&](const TAbstractSuperDIB& d, int col, int row) {
        uint32_t v;
        std::memcpy(&v, d.Bits() + (row * d.Width() + col) * 4, 4);
        return v;
    };
    // Destination u for column c is (c - 3) * 256, i = (c - 3) truncated.
    const int expectedColumn[6] = {-1, 1, 2, 3, 4, 5}; // -1: background (i = -3)
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 6; ++col) {
            // Both images are square and of equal size, so one table serves columns and rows. A
            // pixel is background as soon as either index falls outside.
            int sc = expectedColumn[col], sr = expectedColumn[row];
            uint32_t expected =
                (sc < 0 || sr < 0) ? source.TransparentColorField() : memoryPixel(source, sc, sr);
            EXPECT_EQ(memoryPixel(dest, col, row), expected) << col << "," << row;
        }
}

// Turned by 45 degrees, the 4 x 4 picture does not reach the corner of the 8 x 8 target, so (0, 0)
// shows the background and (4, 4) the picture. Unmasked, the background is the transparent colour,
// with TColor red 0x0000FF held as the pixel 0x00FF0000; masked, it is all zero, so alpha blending
// gives it no weight.
TEST(DibDraw, RenderTransformedBackgroundDependsOnMasked)
{
    TMemoryDIB source(4, 4);
    FillPixels(source, Pixel(10, 20, 30, 255));
    source.SetTransparentColor(0x0000FF);
    source.SetAngle(45);
    TMemoryDIB dest(8, 8);
    source.RenderTransformed(dest);
    EXPECT_EQ(dest.PixelAt(0, 0), 0x00FF0000u) << "unmasked: the TransparentColor field";
    EXPECT_EQ(dest.PixelAt(4, 4), Pixel(10, 20, 30, 255));
    source.SetMasked(true);
    source.RenderTransformed(dest);
    EXPECT_EQ(dest.PixelAt(0, 0), 0u) << "masked: black with alpha 0";
}

TEST(DibDraw, RotationTurnsClockwiseOnScreen)
{
    // A 20 x 20 picture whose top-left quarter is marked; turned by 90 degrees
    // clockwise the mark moves to the top-right quarter.
    TMemoryDIB source(20, 20);
    FillPixels(source, Pixel(0, 0, 0, 255));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            SetPixel(source, x, y, Pixel(0, 0, 255, 255));
    source.SetAngle(90);
    TMemoryDIB dest(20, 20);
    source.RenderTransformed(dest);
    // The four samples lie well inside the quarters, where rounding at the centre line or the
    // outer edge cannot affect them.
    EXPECT_EQ(dest.PixelAt(15, 4), Pixel(0, 0, 255, 255));
    EXPECT_EQ(dest.PixelAt(4, 4), Pixel(0, 0, 0, 255));
    EXPECT_EQ(dest.PixelAt(4, 15), Pixel(0, 0, 0, 255));
    EXPECT_EQ(dest.PixelAt(15, 15), Pixel(0, 0, 0, 255));
}

TEST(DibDraw, TransformedDrawUsesTheSourceRoutineAndAutoSize)
{
    TMemoryDIB source(10, 4);
    FillPixels(source, Pixel(100, 100, 100, 255));
    source.SetAngle(90);
    source.SetAutoSize(true);
    source.SetMasked(true);
    TMemoryDIB dest(20, 20);
    FillPixels(dest, Pixel(0, 0, 0, 77));
    // The call passes 10 x 4, yet (3, 6) is painted and (6, 6) is not: with automatic sizing the
    // rotated size decides what is covered, not the width and height given.
    source.DrawDIB(0, 0, 10, 4, dest, 0, 0);
    // The box is 6 x 12; masked background (alpha 0) leaves the destination
    // colour mixed with weight 0: ((0 * 0 + 0 * 255) >> 8) + 1 = 1.
    EXPECT_EQ(dest.PixelAt(0, 0), Pixel(1, 1, 1, 77));
    // Source alpha 255 gives (100 * 255) >> 8 = 99, plus 1 = 100, so an opaque pixel keeps its
    // colour. The 77 in the fourth byte belongs to the destination, which alpha blending leaves
    // alone.
    EXPECT_EQ(dest.PixelAt(3, 6),
              Pixel(((100 * 255) >> 8) + 1, ((100 * 255) >> 8) + 1, ((100 * 255) >> 8) + 1, 77));
    EXPECT_EQ(dest.PixelAt(6, 6), Pixel(0, 0, 0, 77)) << "outside the 6 x 12 box";
    EXPECT_EQ(dest.PixelAt(3, 12), Pixel(0, 0, 0, 77));
}

TEST(DibOps, FillAndFillRect)
{
    TMemoryDIB dib(4, 3);
    dib.Fill(0x0000FF);
    EXPECT_EQ(dib.PixelAt(3, 2), 0x00FF0000u);
    // The arguments after the colour are x, y, width, height. Columns -1 to 1 and rows 1 to 5 are
    // cut to columns 0 to 1 and rows 1 to 2.
    dib.FillRect(0x00FF00, -1, 1, 3, 5);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(dib.PixelAt(x, y), (y >= 1 && x < 2) ? 0x0000FF00u : 0x00FF0000u);
    // One rectangle starts just past the right edge and the next has no width, so neither may
    // touch a pixel.
    dib.FillRect(0xFFFFFF, 4, 0, 3, 3);
    dib.FillRect(0xFFFFFF, 0, 0, 0, 3);
    EXPECT_EQ(dib.PixelAt(3, 0), 0x00FF0000u);
    // Replaces the fourth byte and keeps the colour.
    dib.SetAlpha(0x80);
    EXPECT_EQ(dib.PixelAt(0, 0), 0x80FF0000u);
}

// With all coefficients 0 the sums vanish and the offsets remain, clamped to a byte: 300 becomes
// 255 and -5 becomes 0. The coefficients also sum to 0, which must not end in a division by zero.
// Inner pixels keep their alpha of 200.
TEST(DibOps, FilterWithZeroKernelSetsInnerPixelsToClampedOffsets)
{
    TMemoryDIB dib(4, 4);
    FillPixels(dib, Pixel(50, 60, 70, 200));
    TDIBFilter filter;
    filter.RedOffset = 300;
    filter.GreenOffset = -5;
    filter.BlueOffset = 42;
    dib.ApplyFilter(filter);
    EXPECT_EQ(dib.PixelAt(1, 1), Pixel(42, 0, 255, 200));
    EXPECT_EQ(dib.PixelAt(2, 2), Pixel(42, 0, 255, 200));
    EXPECT_EQ(dib.PixelAt(0, 0), 0u) << "the outer ring becomes black with alpha 0";
    EXPECT_EQ(dib.PixelAt(3, 1), 0u);
}

TEST(DibOps, FilterSumsTheNeighbourhoodAndDivides)
{
    TMemoryDIB dib(3, 3);
    FillPixels(dib, Pixel(0, 0, 0, 1));
    SetPixel(dib, 1, 0, Pixel(90, 0, 0, 1)); // above the centre
    SetPixel(dib, 0, 1, Pixel(30, 0, 0, 1)); // left of the centre
    TDIBFilter filter;
    filter.Kernel[0][1] = 2; // row above
    filter.Kernel[1][0] = 1; // column to the left
    dib.ApplyFilter(filter); // divisor = sum of coefficients = 3
    // The kernel is indexed by row, then column: 2 * 90 from above plus 1 * 30 from the left is
    // 210, and 210 / 3 = 70.
    EXPECT_EQ(dib.PixelAt(1, 1), Pixel((90 * 2 + 30) / 3, 0, 0, 1));
    // A divisor given explicitly; negative sums clamp to 0.
    TMemoryDIB second(3, 3);
    FillPixels(second, Pixel(10, 10, 10, 5));
    TDIBFilter edge;
    edge.Kernel[1][1] = -1;
    // Without an explicit divisor the sum -1 would be used, and -10 / -1 = 10 would hide the
    // clamping that this case is about.
    edge.Divisor = 1;
    second.ApplyFilter(edge);
    EXPECT_EQ(second.PixelAt(1, 1), Pixel(0, 0, 0, 5));
}

TEST(DibOps, StretchFromSamplesTheSpecifiedRows)
{
    // Each source row holds its own number as its single pixel, so the destination lists which
    // memory rows were sampled.
    auto sampledRows = [](int sourceRows, int destRows) {
        TMemoryDIB source(1, static_cast<uint16_t>(sourceRows));
        for (int row = 0; row < sourceRows; ++row) {
            uint32_t v = static_cast<uint32_t>(row);
            std::memcpy(source.Bits() + row * 4, &v, 4);
        }
        TMemoryDIB dest(1, static_cast<uint16_t>(destRows));
        dest.StretchFrom(source);
        std::vector<uint32_t> rows(destRows);
        std::memcpy(rows.data(), dest.Bits(), destRows * 4);
        return rows;
    };
    // These three agree with multiples of source / destination cut to whole numbers: 5 rows to 3
    // steps by 1.67 through 0, 1.67 and 3.33, giving 0, 1, 3. The enlargement from 2 to 6 below
    // departs from that rule and reaches row 1 one row earlier.
    EXPECT_EQ(sampledRows(3, 2), (std::vector<uint32_t>{0, 1}));
    EXPECT_EQ(sampledRows(5, 3), (std::vector<uint32_t>{0, 1, 3}));
    EXPECT_EQ(sampledRows(2, 4), (std::vector<uint32_t>{0, 0, 1, 1}));
    // Enlarging 2 rows to 6: the accumulator would step to row 2 for the last
    // row, past the source; the last source row is used instead.
    EXPECT_EQ(sampledRows(2, 6), (std::vector<uint32_t>{0, 0, 1, 1, 1, 1}));
}

TEST(DibOps, StretchFromColumns)
{
    TMemoryDIB source(4, 1);
    for (uint32_t i = 0; i < 4; ++i)
        std::memcpy(source.Bits() + i * 4, &i, 4);
    // Halving takes columns 0 and 2, doubling repeats each column, and an equal size must be an
    // exact copy.
    TMemoryDIB half(2, 1), twice(8, 1), same(4, 1);
    half.StretchFrom(source);
    twice.StretchFrom(source);
    same.StretchFrom(source);
    EXPECT_EQ(half.PixelAt(0, 0), 0u);
    EXPECT_EQ(half.PixelAt(1, 0), 2u);
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(twice.PixelAt(x, 0), static_cast<uint32_t>(x / 2)) << x;
    EXPECT_EQ(0, std::memcmp(same.Bits(), source.Bits(), 16));
}

TEST(DibOps, RegionsFromAlphaAndColour)
{
    TMemoryDIB dib(5, 2);
    // A new image has alpha 0 everywhere. A pixel belongs to the region when its alpha is above
    // the threshold, so nothing qualifies and the result is null, not an empty region. The same
    // holds further down for threshold 10 with pixels of alpha 10.
    EXPECT_EQ(dib.RegionFromAlpha(0), nullptr);
    for (int x = 0; x < 5; ++x)
        SetPixel(dib, x, 0, Pixel(0, 0, 0, 10));
    SetPixel(dib, 1, 1, Pixel(0, 0, 0, 10));
    SetPixel(dib, 3, 1, Pixel(0, 0, 0, 10));
    SetPixel(dib, 4, 1, Pixel(0, 0, 0, 10));
    auto region = dib.RegionFromAlpha(0);
    ASSERT_NE(region, nullptr);
    // Each unbroken run of pixels in a row gives one rectangle with exclusive right and bottom
    // edges. The gap at column 2 splits row 1 into columns 1 to 2 and 3 to 5.
    EXPECT_EQ(region->Rects, (std::vector<TDIBRect>{{0, 0, 5, 1}, {1, 1, 2, 2}, {3, 1, 5, 2}}));
    EXPECT_EQ(dib.RegionFromAlpha(10), nullptr);
    auto byColour = dib.RegionFromColor(0x000000);
    EXPECT_EQ(byColour, nullptr) << "alpha is ignored: every pixel is black";
    // The region holds the pixels that differ from the given colour; this red one is taken
    // although its alpha is 0.
    SetPixel(dib, 2, 0, Pixel(0, 0, 255, 0));
    byColour = dib.RegionFromColor(0x000000);
    ASSERT_NE(byColour, nullptr);
    EXPECT_EQ(byColour->Rects, (std::vector<TDIBRect>{{2, 0, 3, 1}}));
}

namespace {

// Stands in for a device by keeping the arguments and pixel bytes of the latest blit. Its depth
// can be changed to provoke the refusal of other devices.
class Fake8BitDevice : public TDIB8BitDevice {
public:
    int bits = 8;
    int BitsPerPixel() const override { return bits; }
    void SetDIBitsToDevice(int x, int y, int w, int h, const uint8_t* data, int stride,
                           const TDIBPaletteEntries&) override
    {
        at = {x, y};
        size = {w, h};
        this->stride = stride;
        // Takes whole rows including their padding, so tests must index by stride and not by
        // width.
        indices.assign(data, data + static_cast<size_t>(stride) * h);
    }
    TDIBPoint at, size;
    int stride = 0;
    std::vector<uint8_t> indices;
};

} // namespace

TEST(DibOps, Render8BitMapsThroughTheLookupTable)
{
    dibtest::FakePaletteForm form;
    TDIBPalette palette(&form);
    TMemoryDIB dib(3, 2);
    Fake8BitDevice device;
    // The device has 8 bits here, so the missing lookup table is the sole reason for the refusal.
    // The next block reverses this, with a table present but a device of 32 bits.
    try {
        dib.Render8Bit(device, 0, 0, 3, 2, 0, 0, 0, palette);
        FAIL();
    } catch (const EDIBError& e) {
        EXPECT_STREQ(e.what(),
                     "Render8Bit can only be used with a palette containing a lookup table");
    }
    palette.SetUseTable(true);
    device.bits = 32;
    try {
        dib.Render8Bit(device, 0, 0, 3, 2, 0, 0, 0, palette);
        FAIL();
    } catch (const EDIBError& e) {
        EXPECT_STREQ(e.what(), "Render8Bit can only be used to blit to an 8 bit DC");
    }
    device.bits = 8;
    FillPixels(dib, Pixel(255, 255, 255, 0));     // white: entry 0
    SetPixel(dib, 1, 0, Pixel(0, 0, 0, 0));       // black: entry 234 (grey 21)
    SetPixel(dib, 2, 1, Pixel(128, 128, 128, 0)); // 128 -> cell 32 -> 128: entry 127
    dib.Render8Bit(device, 5, 6, 3, 2, 0, 0, 0xCC0020, palette);
    EXPECT_EQ(device.at, (TDIBPoint{5, 6}));
    EXPECT_EQ(device.size, (TDIBPoint{3, 2}));
    // Rows are padded to four bytes, so a width of 3 gives a stride of 4. The indices below rely
    // on this, which is why it is an ASSERT.
    ASSERT_EQ(device.stride, 4);
    // Bitmap rows are bottom-up: memory row 1 is image row 0.
    EXPECT_EQ(device.indices[4 + 0], 3) << "white falls in cell 63, whose colour 252 is entry 3";
    EXPECT_EQ(device.indices[4 + 1], 234);
    // A cell covers four levels of a channel and stands for its lowest: 128 / 4 = 32 and 32 * 4 =
    // 128. In the grey ramp, entry i has the level 255 - i, so 128 is entry 127.
    EXPECT_EQ(device.indices[0 + 2], 127);
    // A rectangle reaching outside the image is cut to the image.
    dib.Render8Bit(device, 0, 0, 50, 50, 1, 1, 0, palette);
    // Starting at source (1, 1) in a 3 x 2 image leaves two columns and one row.
    EXPECT_EQ(device.size, (TDIBPoint{2, 1}));
}
