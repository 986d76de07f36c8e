// The container's output on an 8-bit display: through its palette's lookup
// table when it has one, as the buffer is otherwise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "../dib/dib_test_helpers.h"
#include "imaging/dib/dib_palette.h"
#include "imaging/dib/win_dib.h"
#include "imaging/widgets/dib_container.h"
#include "imaging/widgets/dib_indexed_image_device.h"
#include "test_support.h"

using dibtest::FakePaletteForm;

namespace {

// The palette header and the control headers both name a message type, so
// this test keeps to the container and its own small window.
struct TPaletteShownContainer {
    QWidget window;
    TDIBContainer* container = new TDIBContainer(&window, "Container");
    explicit TPaletteShownContainer(int width, int height)
    {
        window.resize(width, height);
        container->SetBounds(0, 0, width, height);
    }
    // Waits until the window is exposed, then handles the events still queued, so the first paint
    // is done on return. The result of the wait is ignored, and the pixel checks decide.
    void Show()
    {
        window.show();
        (void)QTest::qWaitForWindowExposed(&window, vxtest::GenerousWaitMs);
        QApplication::processEvents();
    }
};

// Swaps the red and blue bytes of a colour to get the pixel's order: 0x0000F0 becomes 0xF00000.
// Green stays in the middle.
constexpr uint32_t PaletteRgb(TColor color)
{
    return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

// Grabbing paints the widget afresh. The alpha byte is masked off so that the result compares with
// a plain 0x00RRGGBB value.
uint32_t PaletteScreenPixel(QWidget& widget, int x, int y)
{
    return widget.grab().toImage().pixel(x, y) & 0xFFFFFF;
}

// This red of 240 is not in the palette, whose only red is 200. A reduced pixel can thus be told
// from an untouched one.
constexpr TColor kBrightRed = 0x0000F0;    // 0x00BBGGRR
constexpr uint32_t kPaletteRed = 0xC80000; // entry 0, 0x00RRGGBB

// A palette of one dark red, all its other entries blue.
std::unique_ptr<TDIBPalette> RedAndBluePalette(FakePaletteForm& form, bool useTable)
{
    // The palette is given the form's address, so callers declare the form first and it is
    // destroyed last.
    auto palette = std::make_unique<TDIBPalette>(&form);
    for (int i = 0; i < kDIBPaletteColors; ++i)
        palette->SetEntry(i,
                          i == 0 ? TDIBPaletteEntry{200, 0, 0, 0} : TDIBPaletteEntry{0, 0, 255, 0});
    palette->SetUseTable(useTable);
    return palette;
}

// The reduction needs all three: a depth of 8, a palette and its lookup table. The first row has
// them all, and each later row lacks at least one.
TEST(DIBContainerPalette, OnlyAnEightBitDisplayWithALookupTableReducesTheColours)
{
    struct Case {
        int depth;
        bool palette;
        bool useTable;
        uint32_t expected;
    };
    const Case cases[] = {
        {8, true, true, kPaletteRed},
        {8, true, false, PaletteRgb(kBrightRed)},
        {8, false, false, PaletteRgb(kBrightRed)},
        {32, true, true, PaletteRgb(kBrightRed)},
        {24, true, true, PaletteRgb(kBrightRed)},
    };
    for (const Case& c : cases) {
        FakePaletteForm form;
        std::unique_ptr<TDIBPalette> palette = RedAndBluePalette(form, c.useTable);
        TPaletteShownContainer shown(40, 20);
        shown.container->SetColor(kBrightRed);
        // The depth is set by hand, so the outcome does not hang on the display the test runs on.
        shown.container->SetDisplayDepth(c.depth);
        if (c.palette)
            shown.container->SetDIBPalette(palette.get());
        shown.Show();
        EXPECT_EQ(PaletteScreenPixel(*shown.container, 5, 5), c.expected)
            << c.depth << " bits, palette " << c.palette << ", table " << c.useTable;
        // The reduction happens on the way to the screen. The back buffer must stay as composed,
        // or later blending would start from reduced colours.
        EXPECT_EQ(shown.container->BackBuffer().PixelAt(5, 5) & 0xFFFFFF, PaletteRgb(kBrightRed))
            << "the buffer keeps its full colours";
    }
}

// The container must drop its pointer when the palette dies first. The next paint then shows full
// colours, although the depth is still 8.
TEST(DIBContainerPalette, AFreedPaletteLeavesTheContainer)
{
    FakePaletteForm form;
    std::unique_ptr<TDIBPalette> palette = RedAndBluePalette(form, true);
    TPaletteShownContainer shown(40, 20);
    shown.container->SetColor(kBrightRed);
    shown.container->SetDisplayDepth(8);
    shown.container->SetDIBPalette(palette.get());
    shown.Show();
    palette.reset();
    EXPECT_EQ(shown.container->DIBPalette(), nullptr);
    shown.container->update();
    EXPECT_EQ(PaletteScreenPixel(*shown.container, 5, 5), PaletteRgb(kBrightRed));
}

// The source is 4 pixels wide and is placed at column 1 of an image 3 wide, so only its first two
// columns fit, at x 1 and 2. The rest must be cut off without touching memory outside the image.
TEST(DIBContainerPalette, TheIndexedDeviceTakesRowsBottomUpAndClipsToItsImage)
{
    TDIBIndexedImageDevice device(3, 2);
    TDIBPaletteEntries colours{};
    // Entries are given as red, green, blue, so index 1 is red and index 2 green.
    colours[1] = {255, 0, 0, 0};
    colours[2] = {0, 255, 0, 0};
    // Two rows of stride 4: the first in memory is the bottom row.
    const uint8_t bits[8] = {2, 2, 2, 2, 1, 1, 1, 1};
    device.SetDIBitsToDevice(1, 0, 4, 2, bits, 4, colours);
    const QImage& image = device.Image();
    // Column 0 lies outside the copy and keeps index 0, which neither source row uses.
    EXPECT_EQ(image.pixelIndex(0, 0), 0) << "left of the copied rectangle";
    EXPECT_EQ(image.pixel(1, 0) & 0xFFFFFF, 0xFF0000u) << "top row from the last row in memory";
    EXPECT_EQ(image.pixel(2, 1) & 0xFFFFFF, 0x00FF00u);
}

} // namespace
