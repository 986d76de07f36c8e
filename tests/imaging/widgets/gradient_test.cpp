// The gradient control: its properties, deferred rebuilds, the custom shape
// and what it shows when painted offscreen.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "imaging/widgets/gradient.h"
#include "platform/colors.h"

namespace {

// The game's design-screen bars: a light aqua to blue.
constexpr TColor kGradientLightAqua = 16777088; // red 128, green 255, blue 255

// Packs red into the low byte and blue into the third, so (128, 255, 255) gives 0xFFFF80. Nothing
// is masked, so each argument must lie in 0..255 or it spills into its neighbour.
constexpr TColor GradientRgb(int r, int g, int b)
{
    return static_cast<TColor>(r | g << 8 | b << 16);
}

// Converts the pixel to TColor order, so that it compares directly with the cl constants and with
// GradientRgb.
TColor GradientColourAt(const QImage& image, int x, int y)
{
    return ColorFromQRgb(image.pixel(x, y));
}

// Grabbing paints the widget into a pixmap, so the tests need neither a visible window nor an
// event loop.
QImage Shot(TGradient& gradient)
{
    return gradient.grab().toImage();
}

// Table entry (blue in the low byte) as a colour.
TColor Entry(const TGradient& gradient, int i)
{
    // The table holds red in bits 16 to 23 and blue in the low byte, the reverse of TColor.
    // Comparing raw entries with colour constants would swap the two channels.
    const uint32_t v = gradient.Colors()[static_cast<size_t>(i)];
    return GradientRgb(static_cast<int>(v >> 16 & 0xFF), static_cast<int>(v >> 8 & 0xFF),
               static_cast<int>(v & 0xFF));
}

TEST(Gradient, StartsAsARadialGradientFromWhiteToButtonFace)
{
    QWidget form;
    TGradient gradient(&form);
    EXPECT_EQ(gradient.width(), 100);
    EXPECT_EQ(gradient.height(), 100);
    EXPECT_EQ(gradient.ColorBegin(), clWhite);
    // The property keeps the symbolic system colour, while the table holds real channel values.
    // That is why the later checks pass clBtnFace through ColorToRGB.
    EXPECT_EQ(gradient.ColorEnd(), clBtnFace);
    EXPECT_EQ(gradient.Style(), gsRadialC);
    EXPECT_EQ(gradient.Shift(), 0);
    EXPECT_EQ(gradient.Rotation(), 0);
    EXPECT_FALSE(gradient.Reverse());
    EXPECT_FALSE(gradient.UseSysColors());
    EXPECT_EQ(gradient.BorderColor(), clActiveBorder);
    EXPECT_EQ(gradient.BorderWidth(), 0);
    // The radius has to reach entry 255 in the corners. From the centre at 181, a corner pixel's
    // middle is 180.5 away on both axes, and 180.5 * 1.414 is about 255.
    EXPECT_EQ(gradient.Pattern().Width(), 362);
    EXPECT_EQ(gradient.Pattern().Height(), 362);
    EXPECT_EQ(Entry(gradient, 0), clWhite);
    EXPECT_EQ(Entry(gradient, 255), ColorToRGB(clBtnFace));

    // The first colour in the middle, the second in the corners; at the
    // pattern's own size every pixel is its entry.
    gradient.SetBounds(0, 0, 362, 362);
    const QImage shot = Shot(gradient);
    EXPECT_EQ(GradientColourAt(shot, 180, 180), clWhite);
    EXPECT_EQ(GradientColourAt(shot, 181, 181), clWhite);
    EXPECT_EQ(GradientColourAt(shot, 0, 0), ColorToRGB(clBtnFace));
    EXPECT_EQ(GradientColourAt(shot, 361, 361), ColorToRGB(clBtnFace));
    // The middle of this pixel lies 180.5 to the left of the centre and half a pixel above it, so
    // its distance falls in entry 180.
    EXPECT_EQ(GradientColourAt(shot, 0, 180), Entry(gradient, 180));
}

TEST(Gradient, ShiftAndRotationStoreTheirLowByteWithinHundred)
{
    struct Case {
        int written, stored;
    };
    // The low byte is read as signed first and limited afterwards: 200 becomes 200 - 256 = -56,
    // and -150 becomes -150 + 256 = 106, then 100. Limiting first would give 100 and -100 instead.
    const Case cases[] = {{200, -56}, {-150, 100}, {100, 100}, {101, 100}, {-101, -100}, {-7, -7}};
    for (const Case& c : cases) {
        TGradient gradient(nullptr);
        gradient.SetShift(c.written);
        gradient.SetRotation(c.written);
        EXPECT_EQ(gradient.Shift(), c.stored) << c.written;
        EXPECT_EQ(gradient.Rotation(), c.stored) << c.written;
    }
}

// A written shift keeps its low byte read as a signed number before it is
// limited to -100..100: -150 (low byte 106) is a full shift toward the second
// colour, the same flat fill as 100, not the first colour's -100.
TEST(Gradient, AWrittenShiftFillsByItsLowByte)
{
    struct Case {
        int written;
        TColor fill;
    };
    // 156 wraps to 156 - 256 = -100 and so fills with the first colour, although the number
    // written is positive.
    const Case cases[] = {{100, clWhite}, {-150, clWhite}, {-100, clBlack}, {156, clBlack}};
    for (const Case& c : cases) {
        TGradient gradient(nullptr);
        gradient.SetColorBegin(clBlack);
        gradient.SetColorEnd(clWhite);
        gradient.SetShift(c.written);
        // Both ends and the middle must agree, which tells a flat fill from a ramp that merely
        // starts or ends in that colour.
        for (int entry : {0, 128, 255})
            EXPECT_EQ(Entry(gradient, entry), c.fill) << c.written << " entry " << entry;
    }
}

TEST(Gradient, EveryChangeOfTheRampRebuildsTheTable)
{
    TGradient gradient(nullptr);
    gradient.SetColorBegin(clBlack);
    gradient.SetColorEnd(clWhite);
    // From black to white over 256 entries, each entry's grey level equals its index, which lets
    // the checks below read positions straight from colours.
    EXPECT_EQ(Entry(gradient, 128), GradientRgb(128, 128, 128));
    gradient.SetShift(100);
    EXPECT_EQ(Entry(gradient, 0), clWhite) << "a full shift is a flat fill";
    gradient.SetShift(-100);
    EXPECT_EQ(Entry(gradient, 255), clBlack);
    // The shift goes back to 0 first; otherwise the table would stay flat and the rotation could
    // not be seen.
    gradient.SetShift(0);
    gradient.SetRotation(20);
    // Rotation 20 puts the second colour at 255 * 80 / 100 = 204, and the remaining entries run
    // back to the first colour at 255.
    EXPECT_EQ(Entry(gradient, 204), clWhite);
    EXPECT_EQ(Entry(gradient, 255), clBlack);
    gradient.SetRotation(0);
    gradient.SetStyle(gsLinearH);
    EXPECT_EQ(gradient.Pattern().Width(), 256);
    EXPECT_EQ(gradient.Pattern().PixelColor(200, 0), GradientRgb(200, 200, 200));
}

TEST(Gradient, ReverseEqualsSwappingTheColours)
{
    TGradient reversed(nullptr);
    reversed.SetStyle(gsDiamond);
    reversed.SetColorBegin(kGradientLightAqua);
    reversed.SetColorEnd(clMaroon);
    // The shift makes the order of the steps matter. The colours must be swapped before it is
    // applied; turning round a finished table would leave the blended colour at entry 255 instead
    // of pure aqua.
    reversed.SetShift(30);
    reversed.SetReverse(true);
    TGradient swapped(nullptr);
    swapped.SetStyle(gsDiamond);
    swapped.SetColorBegin(clMaroon);
    swapped.SetColorEnd(kGradientLightAqua);
    swapped.SetShift(30);
    EXPECT_EQ(reversed.Colors(), swapped.Colors());
    EXPECT_EQ(Shot(reversed), Shot(swapped));
    EXPECT_EQ(Entry(reversed, 255), kGradientLightAqua);
}

TEST(Gradient, UpdatesBetweenBeginAndEndRebuildOnceAtTheEnd)
{
    int rebuilds = 0;
    TGradient gradient(nullptr);
    // The style is set before the handler, so the rebuild it causes is not counted and the counter
    // still stands at 0 when the update begins.
    gradient.SetStyle(gsCustom);
    gradient.OnCustom = [&rebuilds](TGradient&, const TGradientColors&, TBitmap& pattern) {
        ++rebuilds;
        pattern.SetSize(1, 1);
    };
    gradient.BeginUpdate();
    gradient.BeginUpdate();
    gradient.SetColorBegin(clRed);
    gradient.SetColorEnd(clLime);
    gradient.SetShift(10);
    // White is the colour a new gradient begins with, so it shows that the table still predates
    // SetColorBegin(clRed).
    EXPECT_EQ(Entry(gradient, 0), clWhite) << "not rebuilt inside the update";
    gradient.EndUpdate();
    EXPECT_EQ(rebuilds, 0) << "the outer update is still open";
    gradient.EndUpdate();
    EXPECT_EQ(rebuilds, 1);
    // A shift of 10 moves the first colour toward the second and leaves the last entry pure, so
    // lime can be compared exactly.
    EXPECT_EQ(Entry(gradient, 255), clLime);
    gradient.EndUpdate(); // an unmatched end changes nothing
    EXPECT_EQ(rebuilds, 1);
    // A setter that stores the value it already has rebuilds nothing.
    gradient.SetColorBegin(clRed);
    gradient.SetShift(10);
    EXPECT_EQ(rebuilds, 1);
}

TEST(Gradient, SystemColoursComeFromTheCaptionUntilAColourIsSet)
{
    TGradient gradient(nullptr);
    gradient.SetUseSysColors(true);
    EXPECT_TRUE(gradient.UseSysColors());
    EXPECT_EQ(gradient.ColorBegin(), ColorToRGB(clActiveCaption));
    EXPECT_EQ(gradient.ColorEnd(), ColorToRGB(clGradientActiveCaption));
    EXPECT_EQ(Entry(gradient, 0), ColorToRGB(clActiveCaption));
    // Setting either colour by hand ends the use of system colours. The flag is switched on again
    // below so that the other setter is tested by itself.
    gradient.SetColorEnd(clRed);
    EXPECT_FALSE(gradient.UseSysColors());
    gradient.SetUseSysColors(true);
    gradient.SetColorBegin(clLime);
    EXPECT_FALSE(gradient.UseSysColors());
}

TEST(Gradient, CustomShapeWithoutAHandlerIsACheckerboardOfTheUnshiftedColours)
{
    QWidget form;
    TGradient gradient(&form);
    gradient.SetColorBegin(clRed);
    gradient.SetColorEnd(clBlue);
    // A shifted ramp would turn red into a blend halfway to blue. Finding pure red and blue below
    // proves that the checkerboard ignores the shift.
    gradient.SetShift(50);
    gradient.SetStyle(gsCustom);
    ASSERT_EQ(gradient.Pattern().Width(), 2);
    ASSERT_EQ(gradient.Pattern().Height(), 2);
    const QImage shot = Shot(gradient);
    // The 2 x 2 pattern is stretched over the default 100 x 100 control, so each cell covers a 50
    // pixel square and these four points fall well inside one cell each.
    EXPECT_EQ(GradientColourAt(shot, 10, 10), clRed);
    EXPECT_EQ(GradientColourAt(shot, 90, 90), clRed);
    EXPECT_EQ(GradientColourAt(shot, 90, 10), clBlue);
    EXPECT_EQ(GradientColourAt(shot, 10, 90), clBlue);
    gradient.SetReverse(true);
    EXPECT_EQ(GradientColourAt(Shot(gradient), 10, 10), clBlue);
}

TEST(Gradient, CustomHandlerPaintsThePatternFromTheShiftedTable)
{
    QWidget form;
    TGradient gradient(&form);
    gradient.SetColorBegin(clBlack);
    gradient.SetColorEnd(clWhite);
    gradient.SetShift(50);
    TGradient* sender = nullptr;
    // The handler is in place before the style changes to gsCustom, because that change builds the
    // pattern and must already find it. Its two pixels become the left and right halves of the
    // control.
    gradient.OnCustom = [&sender](TGradient& g, const TGradientColors& colors, TBitmap& pattern) {
        sender = &g;
        pattern.SetSize(2, 1);
        pattern.SetPixelColor(0, 0, clRed);
        // With black to white shifted by 50, entry 0 is already halfway, 127.5 rounded to 128. The
        // bytes are taken apart in table order, red from bits 16 to 23.
        const uint32_t v = colors[0];
        pattern.SetPixelColor(1, 0, GradientRgb(v >> 16 & 0xFF, v >> 8 & 0xFF, v & 0xFF));
    };
    gradient.SetStyle(gsCustom);
    EXPECT_EQ(sender, &gradient);
    const QImage shot = Shot(gradient);
    EXPECT_EQ(GradientColourAt(shot, 10, 50), clRed);
    EXPECT_EQ(GradientColourAt(shot, 90, 50), GradientRgb(128, 128, 128)) << "the shift moved black halfway";
}

// The game's bar: light aqua to blue, arrow to the left, at several shifts.
// The 129 x 256 pattern stretched to 313 x 256 keeps its rows; its first
// and last columns land on the control's first and last.
TEST(Gradient, ArrowBarAtSeveralShifts)
{
    struct Case {
        int shift;
        TColor topLeft, middleLeft, middleRight, topRight;
    };
    // Green drops by 1 per entry from 255, so the unshifted row reads as entries 255, 128, 0 and
    // 127. A positive shift moves the first colour toward the second: at 50, entry 0 becomes (64,
    // 127, 255). A negative one pulls the second back: at -50, entry 255 becomes (64, 128, 255).
    const Case cases[] = {
        {0, GradientRgb(0, 0, 255), GradientRgb(64, 127, 255), GradientRgb(128, 255, 255), GradientRgb(65, 128, 255)},
        {50, GradientRgb(0, 0, 255), GradientRgb(32, 64, 255), GradientRgb(64, 127, 255), GradientRgb(33, 64, 255)},
        {-50, GradientRgb(64, 128, 255), GradientRgb(96, 192, 255), GradientRgb(128, 255, 255), GradientRgb(97, 192, 255)},
        {100, GradientRgb(0, 0, 255), GradientRgb(0, 0, 255), GradientRgb(0, 0, 255), GradientRgb(0, 0, 255)},
        {-100, GradientRgb(128, 255, 255), GradientRgb(128, 255, 255), GradientRgb(128, 255, 255), GradientRgb(128, 255, 255)},
    };
    QWidget form;
    TGradient bar(&form);
    bar.SetBounds(0, 0, 313, 256);
    bar.SetStyle(gsArrowL);
    bar.SetColorBegin(kGradientLightAqua);
    bar.SetColorEnd(clBlue);
    for (const Case& c : cases) {
        // One bar serves all the cases, so each shift must replace the one before and not add to
        // it.
        bar.SetShift(c.shift);
        const QImage shot = Shot(bar);
        EXPECT_EQ(GradientColourAt(shot, 0, 0), c.topLeft) << c.shift;
        // The top and bottom rows must match, as must the two middle rows 127 and 128 on the
        // right: the arrow is symmetric about the line between them.
        EXPECT_EQ(GradientColourAt(shot, 0, 255), c.topLeft) << c.shift;
        EXPECT_EQ(GradientColourAt(shot, 0, 127), c.middleLeft) << c.shift;
        EXPECT_EQ(GradientColourAt(shot, 312, 127), c.middleRight) << c.shift;
        EXPECT_EQ(GradientColourAt(shot, 312, 128), c.middleRight) << c.shift;
        EXPECT_EQ(GradientColourAt(shot, 312, 0), c.topRight) << c.shift;
    }
}

TEST(Gradient, BorderFramesTheClientAreaAndThePatternFillsTheRest)
{
    QWidget form;
    TGradient gradient(&form);
    // A width of 262 less two borders of 3 leaves 256 columns, one for each table entry, so the
    // pattern is not stretched sideways.
    gradient.SetBounds(0, 0, 262, 20);
    gradient.SetStyle(gsLinearH);
    gradient.SetColorBegin(clBlack);
    gradient.SetColorEnd(clWhite);
    gradient.SetBorderColor(clRed);
    gradient.SetBorderWidth(3);
    const QImage shot = Shot(gradient);
    // The points lie on the frame's inner limits as well as its corners: column 2 is the last on
    // the left, row 2 the last at the top, and row 20 - 3 = 17 the first at the bottom.
    for (const auto& [x, y] : {std::pair{0, 0}, {2, 10}, {261, 19}, {130, 17}, {130, 2}})
        EXPECT_EQ(GradientColourAt(shot, x, y), clRed) << x << "," << y;
    // Inside, 256 pixels wide: each column is its table entry.
    for (int x : {0, 1, 100, 255})
        EXPECT_EQ(GradientColourAt(shot, 3 + x, 10), GradientRgb(x, x, x)) << x;

    // A negative width is stored as 0, so the pattern reaches the corner and shows entry 0, black.
    gradient.SetBorderWidth(-5);
    EXPECT_EQ(gradient.BorderWidth(), 0);
    EXPECT_EQ(GradientColourAt(Shot(gradient), 0, 0), clBlack);
    gradient.SetBorderWidth(1000);
    // The point is the middle of the 262 x 20 control, the last place a growing frame would cover.
    EXPECT_EQ(GradientColourAt(Shot(gradient), 131, 10), clRed) << "a frame wider than the control fills it";
}

} // namespace
