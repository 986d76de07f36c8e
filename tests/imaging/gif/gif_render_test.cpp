// Rendering frames into bitmaps, masks and palettes, and drawing them into
// rectangles of a canvas with and without transparency and tiling.

#include <gtest/gtest.h>

#include "gif_test_images.h"
#include "imaging/gif/gif_color_reduction.h"

using namespace vxgif;
using giftest::FrameSpec;
using giftest::IndexBGRA;
using giftest::MakeImage;

TEST(GifRender, PlainBitmapCarriesIndicesAndPalette)
{
    // Disposal and transparent index of -1 with no delay leave the frame without a graphic control
    // extension; the six indices are listed row by row.
    auto image = MakeImage(3, 2, {{0, 0, 3, 2, 0, -1, -1, 0, {1, 2, 3, 4, 5, 6}}});
    const TGIFBitmap* bitmap = image->Frame(0).FrameBitmap();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->PixelFormat(), TPixelFormat::pf8bit);
    EXPECT_EQ(bitmap->ScanLine(1)[2], 6);
    EXPECT_EQ(bitmap->PixelBGRA(0, 0), IndexBGRA(1));
    EXPECT_EQ(image->Frame(0).FramePalette(), bitmap->Palette);
    // Rendered once and kept.
    EXPECT_EQ(image->Frame(0).FrameBitmap(), bitmap);
}

TEST(GifRender, MaskOnlyForTransparentPixelsThatOccur)
{
    // Index 9 is transparent but never used: no mask, drawn opaque.
    auto unused = MakeImage(2, 1, {{0, 0, 2, 1, 0, 0, 9, 0, {1, 2}}});
    EXPECT_FALSE(unused->Frame(0).HasMask());
    TGIFCanvas canvas(2, 1);
    // This value has an alpha of 0x11, which no IndexBGRA colour has, so a pixel still holding it
    // was certainly not painted.
    canvas.Clear(0x11223344);
    unused->Frame(0).PaintTo(canvas, canvas.ClientRect(), true, false);
    EXPECT_EQ(canvas.Pixel(0, 0), IndexBGRA(1));
    EXPECT_EQ(canvas.Pixel(1, 0), IndexBGRA(2));

    // Now index 2 is both the transparent one and the colour of the second pixel, so a mask is
    // needed with just that pixel set.
    auto used = MakeImage(2, 1, {{0, 0, 2, 1, 0, 0, 2, 0, {1, 2}}});
    TGIFSubImage& frame = used->Frame(0);
    ASSERT_TRUE(frame.HasMask());
    EXPECT_TRUE(frame.Mask()->IsSet(1, 0));
    EXPECT_FALSE(frame.Mask()->IsSet(0, 0));
    canvas.Clear(0x11223344);
    frame.PaintTo(canvas, canvas.ClientRect(), true, false);
    EXPECT_EQ(canvas.Pixel(0, 0), IndexBGRA(1));
    EXPECT_EQ(canvas.Pixel(1, 0), 0x11223344u) << "transparent pixel keeps the target";
    // Without the transparent argument the pixel shows its palette colour.
    frame.PaintTo(canvas, canvas.ClientRect(), false, false);
    EXPECT_EQ(canvas.Pixel(1, 0), IndexBGRA(2));
}

TEST(GifRender, UntiledFrameScalesWithTheRectangle)
{
    // A 2x2 frame at (1, 1) on a 4x4 screen, drawn into an 8x8 rectangle at
    // (10, 20), lands at twice its offset and twice its size.
    auto image = MakeImage(4, 4, {{1, 1, 2, 2, 5}});
    // The scale is 8 / 4 = 2, so the left edge is 10 + 1 * 2 = 12 and the right edge 12 + 2 * 2 =
    // 16. Rect takes left, top, right, bottom.
    EXPECT_EQ(image->Frame(0).ScaledFrameRect(Rect(10, 20, 18, 28)), Rect(12, 22, 16, 26));
    TGIFCanvas canvas(30, 30);
    image->Frame(0).PaintTo(canvas, Rect(10, 20, 18, 28), false, false);
    int painted = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            if (canvas.Pixel(x, y) == IndexBGRA(5)) {
                ++painted;
                EXPECT_TRUE(x >= 12 && x < 16 && y >= 22 && y < 26) << x << "," << y;
            }
    // The check in the loop catches pixels painted outside the 4 x 4 area, and this count catches
    // gaps inside it.
    EXPECT_EQ(painted, 16);
}

TEST(GifRender, TilesStepByTheLogicalScreen)
{
    // The frame is 10 wide on a screen of 16, so copies stepping by the frame's own size would
    // start at 12 instead of 18.
    auto image = MakeImage(16, 16, {{2, 3, 10, 10, 7}});
    TGIFCanvas canvas(40, 40);
    image->Frame(0).PaintTo(canvas, Rect(0, 0, 40, 40), false, true);
    std::vector<int> xs, ys;
    // A copy starts where a painted pixel has an unpainted left neighbour. Row 3 and column 2 are
    // the first ones the frame covers, so both scans cross every copy.
    for (int x = 0; x < 40; ++x)
        if (canvas.Pixel(x, 3) == IndexBGRA(7) &&
            (x == 0 || canvas.Pixel(x - 1, 3) != IndexBGRA(7)))
            xs.push_back(x);
    for (int y = 0; y < 40; ++y)
        if (canvas.Pixel(2, y) == IndexBGRA(7) &&
            (y == 0 || canvas.Pixel(2, y - 1) != IndexBGRA(7)))
            ys.push_back(y);
    // The third copy would reach from 34 to 44 and is cut off at the canvas edge, 40.
    EXPECT_EQ(xs, (std::vector<int>{2, 18, 34}));
    EXPECT_EQ(ys, (std::vector<int>{3, 19, 35}));
}

TEST(GifRender, DitheredOnPaletteDisplays)
{
    bool saved = PaletteDisplay;
    PaletteDisplay = true;
    // Index 3 is transparent and fills the whole second row, so the mask exists and ScanLine(1)[0]
    // below is a transparent pixel.
    auto image = MakeImage(2, 2, {{0, 0, 2, 2, 0, 0, 3, 0, {1, 2, 3, 3}}});
    EXPECT_TRUE(image->ShouldDither());
    const TGIFBitmap* bitmap = image->Frame(0).FrameBitmap();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->Palette, WebCubePalette());
    EXPECT_EQ(image->GetPalette(), WebCubePalette());
    // Transparent pixels keep the fill index of the transparent colour.
    TColor c = giftest::IndexColor(3);
    // Colour 3 has red 30, green 3 and blue 200. MulDiv rounds to nearest while the blue division
    // truncates, so the sum is 0 + 3 + 21 + 1 = 25.
    int fill = MulDiv(6, (c >> 8) & 255, 51) + ((c >> 16) & 255) / 51 + MulDiv(36, c & 255, 51) + 1;
    EXPECT_EQ(bitmap->ScanLine(1)[0], fill);
    EXPECT_TRUE(image->Frame(0).HasMask());
    PaletteDisplay = saved;
    // Without poDither the answer is false, whatever value PaletteDisplay was put back to.
    image->DrawOptions &= TGIFDrawOptions(~poDither);
    EXPECT_FALSE(image->ShouldDither());
}

TEST(GifRender, BoundsAndPixelAccess)
{
    auto image = MakeImage(8, 8, {{0, 0, 4, 4, 3}});
    TGIFSubImage& frame = image->Frame(0);
    frame.SetFrameBounds(2, 2, 4, 4); // position only: pixels stay
    EXPECT_EQ(frame.FramePixel(3, 3), 3);
    // Bound 4 is the height. Changing the size replaces the pixel data, so the 3 read at (3, 3)
    // before is gone, whereas the move above kept it.
    frame.SetFrameBound(4, 5); // height: new pixels, all 0
    EXPECT_EQ(frame.Height(), 5);
    EXPECT_EQ(frame.FramePixel(3, 3), 0);
    // Columns run from 0 to 3, so 4 is the first one out of range.
    EXPECT_THROW(frame.FramePixel(4, 0), GIFException);
    EXPECT_THROW(frame.PixelRow(-1), GIFException);
    // An unknown bound number reads as 0 and does not throw.
    EXPECT_EQ(frame.FrameBound(9), 0);

    std::vector<std::string> warnings;
    image->OnGIFWarning = [&](const void*, uint8_t, const std::string& m) {
        warnings.push_back(m);
    };
    // The right edge becomes 6 + 4 = 10, so the screen is widened to 10 and two warnings are sent,
    // in this order.
    frame.SetFrameBounds(6, 0, 4, 5); // beyond the 8-wide screen
    EXPECT_EQ(image->Width(), 10);
    EXPECT_EQ(warnings, (std::vector<std::string>{"Image width too small for contained frames",
                                                  "Image exceeds Logical Screen size"}));
    try {
        // Setting a width below the frames' right edge of 10 is refused with an exception,
        // although the same text is only a warning when a frame is moved.
        image->SetWidth(9);
        FAIL();
    } catch (const GIFException& e) {
        EXPECT_STREQ(e.what(), "Image width too small for contained frames");
    }

    // This frame belongs to no frame list and has no size yet, so even row 0 is out of range.
    TGIFSubImage empty(image.get());
    try {
        empty.PixelRow(0);
        FAIL();
    } catch (const GIFException& e) {
        EXPECT_STREQ(e.what(), "Invalid pixel coordinates");
    }
    // A height alone still leaves the frame without any pixels, and NeedPixels reports that with a
    // message of its own.
    empty.Descriptor.Height = 1;
    try {
        empty.NeedPixels();
        FAIL();
    } catch (const GIFException& e) {
        EXPECT_STREQ(e.what(), "Image is empty");
    }
}

TEST(GifRender, PaletteRequestWithoutAnyColourTable)
{
    // Neither the image nor its frame gets a colour table, so GetPalette has nothing to build from
    // and throws.
    TGIFImage image;
    auto frame = std::make_unique<TGIFSubImage>(&image);
    frame->SetFrameBounds(0, 0, 1, 1);
    image.AddFrame(std::move(frame));
    try {
        image.GetPalette();
        FAIL();
    } catch (const GIFException& e) {
        EXPECT_STREQ(e.what(), "No global or local color table defined");
    }
}

TEST(GifRender, RenderedBitmapAndAssignTo)
{
    auto image = MakeImage(3, 1, {{1, 0, 2, 1, 4}});
    const TGIFCanvas* rendered = image->RenderedBitmap();
    ASSERT_NE(rendered, nullptr);
    // 0 means an alpha of 0 as well, so the uncovered part of the screen stays fully transparent,
    // not black.
    EXPECT_EQ(rendered->Pixel(0, 0), 0u) << "outside frame 0 nothing is painted";
    EXPECT_EQ(rendered->Pixel(1, 0), IndexBGRA(4));
    TGIFBitmap bitmap;
    image->AssignTo(bitmap);
    // The bitmap has the width of the screen, 3, not that of the frame, 2.
    EXPECT_EQ(bitmap.Width(), 3);
    EXPECT_EQ(bitmap.PixelBGRA(2, 0), IndexBGRA(4));
    TGIFImage empty;
    // With no frames there is nothing to render, and the result is null.
    EXPECT_EQ(empty.RenderedBitmap(), nullptr);
}
