// Window-system DIBs drawn on and drawn from through the platform canvas,
// and system colours the image library resolves through the platform.
#include <gtest/gtest.h>

#include <QImage>
#include <cstring>
#include <stdexcept>

#include "imaging/dib/win_dib.h"
#include "imaging/widgets/dib_canvas.h"
#include "platform/canvas.h"
#include "platform/colors.h"

namespace {

// 0xAARRGGBB, as the image stores a pixel.
constexpr uint32_t kRed = 0xFFFF0000;

// The pixel the image stores for a colour: R, G, B from the colour, alpha 0.
uint32_t PixelOf(TColor color)
{
    return ToQColor(color).rgb() & 0x00FFFFFF;
}

void SetRow(TWinDIB& dib, int y, uint32_t pixel)
{
    for (int x = 0; x < dib.Width(); ++x)
        std::memcpy(dib.ScanLine(y) + x * 4, &pixel, 4);
}

TEST(DibCanvas, DrawingLandsInTheBottomUpPixelsAndReportsTheChange)
{
    TWinDIB dib(4, 3);
    int changes = 0;
    dib.OnChange = [&changes](TAbstractSuperDIB*) { ++changes; };
    TCanvas* canvas = DIBCanvas(dib);
    ASSERT_NE(canvas, nullptr);
    EXPECT_NE(dib.Handle(), 0u);
    EXPECT_EQ(canvas->ClipRect(), Rect(0, 0, 4, 3));

    canvas->Brush.Color = clRed;
    canvas->FillRect(Rect(0, 0, 4, 1)); // the top line
    EXPECT_EQ(changes, 1);
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(dib.PixelAt(x, 0), kRed) << x;
        EXPECT_EQ(dib.PixelAt(x, 2), 0u) << x;
    }
    // Memory row 0 is the bottom line: the red line is the last one stored.
    uint32_t stored;
    std::memcpy(&stored, dib.Bits() + 2 * 4 * 4, 4);
    EXPECT_EQ(stored, kRed);

    EXPECT_EQ(canvas->Pixels[1][0], clRed);
    canvas->Pixels[3][2] = clBlue;
    EXPECT_EQ(dib.PixelAt(3, 2), 0xFF0000FFu);
    EXPECT_EQ(changes, 2) << "reading a pixel changes nothing, writing one does";
}

TEST(DibCanvas, DibDrawnOntoACanvasKeepsItsOrientationAndIgnoresAlpha)
{
    TWinDIB dib(2, 3);
    SetRow(dib, 0, 0x00112233); // alpha 0, as the library's pixels mostly are
    SetRow(dib, 1, 0x00445566);
    SetRow(dib, 2, 0x80778899);

    struct Case {
        TRect dest;
        QPoint probe;
        QRgb expected;
    };
    const Case cases[] = {
        {Rect(0, 0, 2, 3), {1, 0}, 0xFF112233}, {Rect(0, 0, 2, 3), {0, 2}, 0xFF778899},
        {Rect(2, 1, 4, 4), {3, 2}, 0xFF445566}, {Rect(2, 1, 4, 4), {1, 1}, 0xFFFFFFFF},
        {Rect(0, 0, 4, 6), {3, 1}, 0xFF112233}, {Rect(0, 0, 4, 6), {0, 5}, 0xFF778899},
        {Rect(0, 0, 4, 6), {2, 3}, 0xFF445566},
    };
    for (const Case& c : cases) {
        QImage screen(6, 6, QImage::Format_RGB32);
        screen.fill(Qt::white);
        TCanvas target(screen);
        target.CopyRect(c.dest, *DIBCanvas(dib), Rect(0, 0, 2, 3));
        EXPECT_EQ(screen.pixel(c.probe), c.expected) << c.probe.x() << "," << c.probe.y();
    }
}

TEST(DibCanvas, FollowsTheImageThroughResizes)
{
    TWinDIB dib(2, 2);
    TCanvas* canvas = DIBCanvas(dib);
    dib.SetSize(6, 5);
    EXPECT_EQ(canvas->ClipRect(), Rect(0, 0, 6, 5));
    canvas->Pen.Color = clRed;
    canvas->MoveTo(0, 4);
    canvas->LineTo(6, 4);
    EXPECT_EQ(dib.PixelAt(5, 4), kRed);
    EXPECT_EQ(dib.PixelAt(5, 3), 0u);
    dib.SetSize(0, 0); // the smallest image is one pixel
    EXPECT_EQ(canvas->ClipRect(), Rect(0, 0, 1, 1));
    canvas->Brush.Color = clRed;
    canvas->FillRect(Rect(0, 0, 3, 3));
    EXPECT_EQ(dib.PixelAt(0, 0), kRed);
    EXPECT_EQ(canvas->Pixels[1][0], CLR_INVALID);
}

TEST(DibSystemColors, ResolvedByThePlatformScheme)
{
    const TColor colors[] = {clBtnFace, clWindow, clHighlight,       clInfoBk,
                             clMenuBar, clRed,    clSystemColor | 40};
    for (TColor color : colors) {
        TWinDIB dib(2, 1);
        dib.Fill(color);
        EXPECT_EQ(dib.PixelAt(1, 0), PixelOf(color)) << std::hex << color;
        EXPECT_EQ(DIBColorToRGB(color), ColorToRGB(color)) << std::hex << color;
        // And back on a platform canvas, the same colour shows.
        QImage screen(2, 1, QImage::Format_RGB32);
        TCanvas target(screen);
        target.CopyRect(Rect(0, 0, 2, 1), *DIBCanvas(dib), Rect(0, 0, 2, 1));
        EXPECT_EQ(ColorFromQRgb(screen.pixel(0, 0)), ColorToRGB(color)) << std::hex << color;
    }
}

} // namespace
