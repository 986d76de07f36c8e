// Frames made from bitmaps, copies of frames and images, colour sorting and
// the optimisation pass.

#include <gtest/gtest.h>

#include "gif_test_images.h"
#include "imaging/gif/gif_color_reduction.h"

using namespace vxgif;
using giftest::FrameSpec;
using giftest::MakeImage;

TEST(GifImport, FourBitBitmapKeepsPaletteAndNibbleOrder)
{
    // Three pixels of 4 bits need two bytes a row; the low half of the second byte is padding and
    // must not turn up as a fourth pixel.
    TGIFBitmap bitmap(3, 2, TPixelFormat::pf4bit);
    TPaletteData entries;
    // Each channel follows its own formula, so swapped channels would show. Entry 15 has red 15 *
    // 16 = 240, checked below.
    for (int i = 0; i < 16; ++i)
        entries.push_back(TPaletteEntry{uint8_t(i * 16), uint8_t(255 - i), uint8_t(i), 0});
    bitmap.Palette = MakePalette(entries);
    // The high half of a byte is the left pixel.
    bitmap.ScanLine(0)[0] = 0x1F; // pixels 1, 15
    bitmap.ScanLine(0)[1] = 0x70; // pixel 7
    bitmap.ScanLine(1)[0] = 0x23;
    bitmap.ScanLine(1)[1] = 0x40;
    TGIFImage image;
    image.AddFrame(bitmap);
    TGIFSubImage& frame = image.Frame(0);
    EXPECT_EQ(frame.ColorMap.Count(), 16);
    EXPECT_EQ(frame.ColorMap.Entry(15).Red, 240);
    EXPECT_EQ(frame.Data(), (std::vector<uint8_t>{1, 15, 7, 2, 3, 4}));
    // The image was empty and took its size from the frame added.
    EXPECT_EQ(image.Width(), 3);
    EXPECT_EQ(image.Height(), 2);
}

TEST(GifImport, TrueColourBitmapWithAndWithoutReduction)
{
    // The low byte of x goes to blue and the carry to green, so all 300 pixels differ: x = 43 is
    // blue 43, green 0 and x = 299 is blue 43, green 1.
    TGIFBitmap bitmap(300, 1, TPixelFormat::pf24bit);
    for (int x = 0; x < 300; ++x) {
        uint8_t* p = bitmap.ScanLine(0) + 3 * x;
        p[0] = uint8_t(x);      // blue
        p[1] = uint8_t(x >> 8); // green
        p[2] = 9;               // red
    }
    TGIFImage exact;
    exact.ColorReduction = rcNone;
    try {
        exact.AddFrame(bitmap);
        FAIL() << "300 colours do not fit a GIF table";
    } catch (const GIFException& e) {
        EXPECT_STREQ(e.what(), "Color table overflow");
    }
    EXPECT_EQ(exact.FrameCount(), 0) << "the failed frame is not added";

    // The cube has 6 levels per channel, 6 * 6 * 6 = 216 entries, whatever the picture contains.
    // An index is 36 * red + 6 * green + blue with levels 51 apart, so red level 2 is 102 and blue
    // level 4 is 204.
    TGIFImage cube; // default rcColorCube
    cube.AddFrame(bitmap);
    TGIFSubImage& frame = cube.Frame(0);
    ASSERT_EQ(frame.ColorMap.Count(), 216);
    EXPECT_EQ(frame.ColorMap.Entry(36 * 2 + 6 * 3 + 4).Red, 102);
    EXPECT_EQ(frame.ColorMap.Entry(36 * 2 + 6 * 3 + 4).Blue, 204);

    // Few colours under rcNone: exact colours in order of appearance.
    TGIFBitmap few(4, 1, TPixelFormat::pf24bit);
    // Read as blue, green, red, these are four pixels of which the third repeats the first, hence
    // three colours and the indices 0, 1, 0, 2.
    uint8_t row[] = {1, 2, 3, 9, 8, 7, 1, 2, 3, 0, 0, 0};
    std::copy(row, row + 12, few.ScanLine(0));
    // The image that refused the bitmap above is used again, so this also shows that the failure
    // left it usable: the new frame becomes frame 0.
    exact.AddFrame(few);
    TGIFSubImage& small = exact.Frame(0);
    EXPECT_EQ(small.ColorMap.Count(), 3);
    // A TColor keeps red in its lowest byte, so the bytes 1, 2, 3 of the first pixel appear in
    // reverse order.
    EXPECT_EQ(small.ColorMap.ColorAt(0), TColor(3 | 2 << 8 | 1 << 16));
    EXPECT_EQ(small.Data(), (std::vector<uint8_t>{0, 1, 0, 2}));
}

TEST(GifImport, MaskedBitmapBecomesTransparent)
{
    TGIFBitmap bitmap(2, 1, TPixelFormat::pf8bit);
    bitmap.Palette = MakePalette({{255, 0, 0, 0}, {0, 255, 0, 0}});
    bitmap.ScanLine(0)[0] = 0;
    bitmap.ScanLine(0)[1] = 1;
    bitmap.Transparent = true;
    bitmap.Mask = std::make_shared<TGIFBitmap>(2, 1, TPixelFormat::pf24bit);
    // Bytes 3 to 5 are the second pixel of the 24-bit mask. White marks it as transparent, and the
    // first pixel stays opaque.
    std::fill(bitmap.Mask->ScanLine(0) + 3, bitmap.Mask->ScanLine(0) + 6, uint8_t(255));
    TGIFImage image;
    image.AddFrame(bitmap);
    TGIFSubImage& frame = image.Frame(0);
    ASSERT_TRUE(frame.Transparent());
    EXPECT_EQ(frame.FramePixel(1, 0), frame.TransparentIndex());
    EXPECT_NE(frame.FramePixel(0, 0), frame.TransparentIndex());
}

TEST(GifCopy, FrameAndImageCopiesAreIndependent)
{
    // The numbers of a frame are left, top, width, height, fill index, disposal, transparent index
    // and delay, as the checks on the copy below confirm.
    auto image = MakeImage(4, 2, {{1, 0, 2, 2, 3, 2, 3, 7}, {0, 0, 4, 2, 5}});
    auto comment = std::make_unique<TGIFCommentExtension>(&image->Frame(0));
    comment->Text = {"note"};
    image->Frame(0).AddExtension(std::move(comment));
    image->DrawOptions = poAnimate;
    image->BackgroundColor = 0x123456;

    TGIFImage copy;
    copy.Assign(image.get());
    ASSERT_EQ(copy.FrameCount(), 2);
    EXPECT_EQ(copy.DrawOptions, poAnimate);
    EXPECT_EQ(copy.BackgroundColor, TColor(0x123456));
    TGIFSubImage& f = copy.Frame(0);
    // A rectangle is given by its edges: left 1 plus width 2 gives right 3.
    EXPECT_EQ(f.FrameRect(), Rect(1, 0, 3, 2));
    EXPECT_EQ(f.Data(), image->Frame(0).Data());
    EXPECT_TRUE(f.Transparent());
    EXPECT_EQ(f.TransparentIndex(), 3);
    EXPECT_EQ(f.Delay(), 7);
    EXPECT_EQ(f.Disposal(), 2);
    // The graphic control extension, which carries delay, disposal and transparency, and the
    // comment added above.
    ASSERT_EQ(f.Extensions().size(), 2u);
    EXPECT_EQ(copy.GlobalColorMap().Count(), 16);
    f.Data()[0] = 9;
    EXPECT_EQ(image->Frame(0).Data()[0], 3) << "the copy has its own pixels";
    // Assigning null is allowed and empties the image.
    copy.Assign(nullptr);
    EXPECT_TRUE(copy.Empty());
}

TEST(GifOptimize, SortingByUse)
{
    // Index 2 is used most, then 0; 1 and 3 never.
    auto image = MakeImage(4, 1, {{0, 0, 4, 1, 0, 0, 2, 0, {2, 2, 0, 2}}}, 4);
    // Colour 2 is used three times and colour 0 once, so they become entries 0 and 1. The pixels
    // have to be renumbered with the map: 2, 2, 0, 2 turns into 0, 0, 1, 0.
    EXPECT_TRUE(image->GlobalColorMap().OptimizeMap());
    EXPECT_TRUE(image->GlobalColorMap().Optimized());
    EXPECT_EQ(image->GlobalColorMap().Count(), 2) << "unused colours go";
    EXPECT_EQ(image->GlobalColorMap().ColorAt(0), giftest::IndexColor(2));
    EXPECT_EQ(image->Frame(0).Data(), (std::vector<uint8_t>{0, 0, 1, 0}));
    EXPECT_EQ(image->Frame(0).TransparentIndex(), 0) << "transparent index follows its colour";

    // Already in order of falling use: only the flag changes.
    auto ordered = MakeImage(3, 1, {{0, 0, 3, 1, 0, -1, -1, 0, {0, 0, 1}}}, 2);
    EXPECT_TRUE(ordered->GlobalColorMap().OptimizeMap());
    EXPECT_EQ(ordered->Frame(0).Data(), (std::vector<uint8_t>{0, 0, 1}));
    EXPECT_EQ(ordered->GlobalColorMap().Count(), 2);
    EXPECT_EQ(ordered->RequiredVersion(), 1);
    EXPECT_EQ(ordered->Header().Version(), 2) << "a sorted map needs 89a";

    TGIFImage lonely;
    lonely.GlobalColorMap().AddColor(1);
    // False tells the caller that nothing was sorted; here the image has one colour and no frames.
    EXPECT_FALSE(lonely.GlobalColorMap().OptimizeMap());
}

TEST(GifOptimize, CropTransparentBorders)
{
    // A 6x6 frame whose outer two rows and columns are transparent (index 0).
    std::vector<uint8_t> pixels(36, 0);
    // The values are chosen to be non-zero, so none of the inner pixels matches the transparent
    // index 0: 5 and 6 in the upper row, 6 and 7 in the lower.
    for (int y = 2; y < 4; ++y)
        for (int x = 2; x < 4; ++x)
            pixels[size_t(y * 6 + x)] = uint8_t(1 + x + y);
    auto image = MakeImage(10, 10, {{3, 1, 6, 6, 0, 0, 0, 0, pixels}});
    TGIFSubImage& frame = image->Frame(0);
    frame.CropTransparent();
    // Cropping must move the frame as well as shrink it, or the picture would shift: the origin
    // goes from (3, 1) to (5, 3), and 2 by 2 pixels remain.
    EXPECT_EQ(frame.FrameRect(), Rect(5, 3, 7, 5));
    EXPECT_EQ(frame.Data(), (std::vector<uint8_t>{5, 6, 6, 7}));
}

TEST(GifOptimize, FullyTransparentFrameGoesAndLendsItsDelay)
{
    // The middle frame is filled with index 5, which is also its transparent index, so it shows
    // nothing.
    auto image = MakeImage(
        4, 4, {{0, 0, 4, 4, 1, 1, 5, 10}, {0, 0, 4, 4, 5, 1, 5, 20}, {1, 1, 2, 2, 2, 1, -1, 30}});
    image->OptimizeFrames(opCropBorders, rcNone, dtNearest, 8);
    ASSERT_EQ(image->FrameCount(), 2);
    // 10 + 20: the time of the removed frame goes to the one before it, so the animation keeps its
    // length.
    EXPECT_EQ(image->Frame(0).Delay(), 30);
    // This is the former third frame with the delay of 30 it always had; nothing was added to it.
    EXPECT_EQ(image->Frame(1).Delay(), 30);
}

TEST(GifOptimize, TidyAndMerge)
{
    // A single frame without delay or transparency has no use for a loop count or a graphic
    // control extension, so tidying removes both.
    auto single = MakeImage(2, 2, {{0, 0, 2, 2, 1, 1, -1, 0}});
    auto loop = std::make_unique<TGIFAppExtNSLoop>(&single->Frame(0));
    single->Frame(0).AddExtension(std::move(loop));
    single->OptimizeFrames(opTidy, rcNone, dtNearest, 8);
    ASSERT_EQ(single->FrameCount(), 1);
    EXPECT_TRUE(single->Frame(0).Extensions().empty());
    EXPECT_EQ(single->Frame(0).GraphicControlExtension(), nullptr);

    // Frame 1 repeats frame 0 except one pixel: merging makes the repeated
    // pixels transparent (with a new black entry) so only the change stays.
    auto anim = MakeImage(
        3, 1, {{0, 0, 3, 1, 0, 1, -1, 5, {1, 2, 3}}, {0, 0, 3, 1, 0, 1, -1, 5, {1, 4, 3}}});
    anim->OptimizeFrames(opMergeFrames, rcNone, dtNearest, 8);
    TGIFSubImage& second = anim->Frame(1);
    // Fatal, because the index read next is used to build the expected pixels.
    ASSERT_TRUE(second.Transparent());
    int t = second.TransparentIndex();
    EXPECT_EQ(second.Data(), (std::vector<uint8_t>{uint8_t(t), 4, uint8_t(t)}));
    // The transparent entry went into the global map, which both frames share, so existing indices
    // had to keep their meaning.
    EXPECT_EQ(anim->GlobalColorMap().ColorAt(t), clBlack);

    try {
        // No palette goes with this call, so reducing to a given one has to be refused with an
        // exception.
        anim->OptimizeFrames(opReduceColors, rcGivenPalette, dtNearest, 8);
        FAIL();
    } catch (const GIFException& e) {
        EXPECT_STREQ(e.what(), "Invalid reduction method");
    }
}
