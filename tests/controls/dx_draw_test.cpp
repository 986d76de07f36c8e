// The shared dx drawing routines on a bitmap's canvas.
#include <gtest/gtest.h>

#include <QWidget>
#include <algorithm>

#include "controls/dx_random.h"
#include "controls/widgets/dx_draw.h"

namespace {

// Background that counts as empty. The tests that collect ink don't fill their bitmaps first, so
// they rely on a new bitmap starting out in this colour.
constexpr TColor kPaper = clWhite;

// Every pixel of the bitmap that is not paper.
std::vector<TPoint> Ink(TBitmap& bitmap)
{
    std::vector<TPoint> points;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.PixelColor(x, y) != kPaper)
                points.push_back({x, y});
    return points;
}

TEST(DxDraw, BoundLinesLeftAndBottom)
{
    // Two pixels larger than the rectangle each way, so a line that runs past its end would show
    // up as extra ink.
    TBitmap bitmap(12, 7, pf24bit);
    DrawBoundLines(bitmap.Canvas(), blLeft | blBottom, clRed, Rect(0, 0, 10, 5));
    std::vector<TPoint> expected;
    // The left line is listed for rows 0 to 3 only. Its corner at (0, 4) comes with the bottom
    // line, and each pixel may appear just once because Ink reports it once.
    for (int y = 0; y <= 3; ++y)
        expected.push_back({0, y});
    for (int x = 0; x <= 9; ++x)
        expected.push_back({x, 4});
    std::vector<TPoint> ink = Ink(bitmap);
    auto order = [](TPoint a, TPoint b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; };
    std::sort(ink.begin(), ink.end(), order);
    std::sort(expected.begin(), expected.end(), order);
    EXPECT_EQ(ink, expected);
    EXPECT_EQ(bitmap.PixelColor(0, 4), clRed);
}

TEST(DxDraw, Frame3DRaisedAndSunken)
{
    struct Case {
        bool swap;
        TColor topLeft, bottomRight;
    };
    // Swapping exchanges the two edge colours. The probes sit halfway along each side, away from
    // the corners where two edges meet, and the centre must keep its silver.
    for (const Case& c : {Case{false, clWhite, clBlack}, Case{true, clBlack, clWhite}}) {
        TBitmap bitmap(15, 15, pf24bit);
        bitmap.Canvas().Brush.Color = clSilver;
        bitmap.Canvas().FillRect(Rect(0, 0, 15, 15));
        DrawFrame3D(bitmap.Canvas(), Rect(0, 0, 15, 15), clWhite, clBlack, c.swap);
        EXPECT_EQ(bitmap.PixelColor(0, 7), c.topLeft) << c.swap;
        EXPECT_EQ(bitmap.PixelColor(7, 0), c.topLeft) << c.swap;
        EXPECT_EQ(bitmap.PixelColor(14, 7), c.bottomRight) << c.swap;
        EXPECT_EQ(bitmap.PixelColor(7, 14), c.bottomRight) << c.swap;
        EXPECT_EQ(bitmap.PixelColor(7, 7), clSilver) << c.swap;
    }
}

TEST(DxDraw, GrayAndRecolourBitmaps)
{
    TBitmap bitmap(3, 1, pf24bit);
    bitmap.SetPixelColor(0, 0, clBlack);
    bitmap.SetPixelColor(1, 0, 0x009B9B9B);
    bitmap.SetPixelColor(2, 0, clSilver);
    TBitmap grey;
    // Works on a copy, because the original colours are needed again for RecolorBlack below.
    grey.Assign(bitmap);
    GrayBitmap(grey);
    // Both results lie 100 above their input: 0 becomes 100 (0x64), and 155 (0x9B) becomes 255,
    // which is white.
    EXPECT_EQ(grey.PixelColor(0, 0), 0x00646464u);
    EXPECT_EQ(grey.PixelColor(1, 0), clWhite);
    RecolorBlack(bitmap, clGreen);
    EXPECT_EQ(bitmap.PixelColor(0, 0), clGreen);
    EXPECT_EQ(bitmap.PixelColor(1, 0), 0x009B9B9Bu);
    EXPECT_EQ(bitmap.PixelColor(2, 0), clSilver);
}

TEST(DxDraw, GradientBitmapIs24BitAndResizes)
{
    TdxRandom random;
    TBitmap bitmap;
    CreateGradientBitmap(20, 30, 0x00FFFFFF, 0x00E7EBEF, 16, 1, false, bitmap, random);
    EXPECT_EQ(bitmap.PixelFormat(), pf24bit);
    EXPECT_EQ(bitmap.Width(), 20);
    EXPECT_EQ(bitmap.Height(), 30);
    // The first row has exactly the start colour and the last row, 29, exactly the end colour.
    EXPECT_EQ(bitmap.PixelColor(10, 0), 0x00FFFFFFu);
    EXPECT_EQ(bitmap.PixelColor(10, 29), 0x00E7EBEFu);
    // From no columns to some, and to nothing.
    CreateGradientBitmap(0, 30, 0x00FFFFFF, 0x00E7EBEF, 64, 1, true, bitmap, random);
    CreateGradientBitmap(5, 4, 0x00FFFFFF, 0x00E7EBEF, 64, 1, true, bitmap, random);
    EXPECT_EQ(bitmap.Width(), 5);
    EXPECT_EQ(bitmap.Height(), 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 1; x < 5; ++x)
            EXPECT_EQ(bitmap.PixelColor(x, y), bitmap.PixelColor(0, y)) << x << "," << y;
    // Negative sizes are accepted and leave an empty bitmap, even though this one held 5 by 4
    // pixels before.
    CreateGradientBitmap(-2, -2, 0x00FFFFFF, 0x00E7EBEF, 64, 1, true, bitmap, random);
    EXPECT_TRUE(bitmap.Empty());
}

TEST(DxDraw, TextAlignFlags)
{
    struct Case {
        TdxAlignment alignment;
        bool wordWrap;
        unsigned expected;
    };
    // Left alignment adds no flag of its own, as DT_LEFT is 0. Wrapping chooses between
    // DT_WORDBREAK and DT_SINGLELINE, so one of the two is present in each row.
    const Case cases[] = {
        {dxLeftJustify, true, DT_END_ELLIPSIS | DT_WORDBREAK},
        {dxRightJustify, false, DT_END_ELLIPSIS | DT_RIGHT | DT_SINGLELINE},
        {dxCenter, true, DT_END_ELLIPSIS | DT_CENTER | DT_WORDBREAK},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextAlignFlags(c.alignment, c.wordWrap), c.expected) << int(c.alignment);
}

TEST(DxDraw, MeasuredTextIsAsWideAsItsWidestLine)
{
    QWidget control;
    TBitmap bitmap(200, 40, pf24bit);
    TCanvas& canvas = bitmap.Canvas();
    TFont font;
    // Goes in as the room on offer and comes back as the size of the text, which is why the
    // drawing below starts from a fresh rectangle.
    TRect measured = Rect(0, 0, 200, 40);
    DrawControlText(control, canvas, "Start", font, true, true, measured,
                    DT_WORDBREAK | DT_CALCRECT);
    EXPECT_EQ(measured.Left, 0);
    EXPECT_EQ(measured.Width(), canvas.TextWidth("Start"));
    EXPECT_EQ(Ink(bitmap).size(), 0u) << "measuring draws nothing";
    TRect box = Rect(0, 0, 200, 40);
    DrawTextInRect(control, canvas, "Start", font, true, true, dxLeftJustify, true, box);
    const std::vector<TPoint> ink = Ink(bitmap);
    ASSERT_FALSE(ink.empty());
    // Each starts at the far end of its range, so the first ink pixel replaces both. With rows 0
    // to 39, top is the blank space above and 39 - bottom that below.
    int top = 40, bottom = 0;
    for (TPoint p : ink) {
        top = std::min(top, p.Y);
        bottom = std::max(bottom, p.Y);
    }
    EXPECT_LE(std::abs(top - (39 - bottom)), 4) << "centred vertically";
}

} // namespace
