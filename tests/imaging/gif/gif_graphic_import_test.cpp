// Frames made from graphics other than bitmaps: icons with their masks, a
// graphic of the caller's, picture holders, and metafiles, which this system
// cannot draw.

#include <gtest/gtest.h>

#include "imaging/gif/gif_graphic.h"
#include "imaging/gif/gif_image.h"

using namespace vxgif;

namespace {

// A 24-bit bitmap whose pixels are colours[y][x] as 0xRRGGBB.
TGIFBitmap TrueColour(const std::vector<std::vector<uint32_t>>& colours)
{
    // The width is taken from the first row, so there must be at least one row and no row may be
    // longer than the first.
    TGIFBitmap bitmap(int(colours[0].size()), int(colours.size()), TPixelFormat::pf24bit);
    for (size_t y = 0; y < colours.size(); ++y)
        for (size_t x = 0; x < colours[y].size(); ++x) {
            // Pixels are stored as blue, green, red, three bytes each: 0xFF0000 becomes 0, 0, 255.
            uint8_t* p = bitmap.ScanLine(int(y)) + 3 * x;
            p[0] = uint8_t(colours[y][x]);
            p[1] = uint8_t(colours[y][x] >> 8);
            p[2] = uint8_t(colours[y][x] >> 16);
        }
    return bitmap;
}

// The colour a frame shows at (x, y) as 0xRRGGBB.
uint32_t ShownColour(TGIFSubImage& frame, int x, int y)
{
    // Goes from pixel to index to the map in effect for the frame, so tests can compare colours
    // without knowing which index the import chose.
    const TGIFColor& c = frame.ActiveColorMap().Entry(frame.FramePixel(x, y));
    return uint32_t(c.Red) << 16 | uint32_t(c.Green) << 8 | c.Blue;
}

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// A graphic of the caller's: a blue left half and a white right half.
class HalvesGraphic : public TGIFGraphic {
public:
    int Width() const override { return 4; }
    int Height() const override { return 2; }
    void Draw(TGIFBitmap& target) const override
    {
        // Draw copies raw rows, so it depends on a target of 24 bits per pixel that is at least 4
        // by 2 pixels.
        const TGIFBitmap halves =
            TrueColour({{kBlue, kBlue, kWhite, kWhite}, {kBlue, kBlue, kWhite, kWhite}});
        // Twelve bytes are one row: four pixels of three bytes.
        for (int y = 0; y < 2; ++y)
            std::copy(halves.ScanLine(y), halves.ScanLine(y) + 12, target.ScanLine(y));
    }
};

} // namespace

TEST(GifGraphicImport, IconKeepsItsColoursAndItsMaskMakesPixelsTransparent)
{
    // White in the mask means transparent and 0 means opaque. The masked pixels (0, 0) and (2, 1)
    // have red and green beneath them, colours that opaque pixels use too.
    const TGIFIcon icon(TrueColour({{kRed, kRed, kGreen}, {kGreen, kRed, kGreen}}),
                        TrueColour({{kWhite, 0, 0}, {0, 0, kWhite}}));
    TGIFImage image;
    // With rcNone the colours stay exact, so they can be compared with the source values.
    image.ColorReduction = rcNone;
    image.AssignGraphic(icon);
    ASSERT_EQ(image.FrameCount(), 1);
    TGIFSubImage& frame = image.Frame(0);
    EXPECT_EQ(frame.Width(), 3);
    EXPECT_EQ(frame.Height(), 2);
    // Fatal, because the checks below compare with the transparent index, which means nothing in
    // an opaque frame.
    ASSERT_TRUE(frame.Transparent());
    EXPECT_EQ(frame.FramePixel(0, 0), frame.TransparentIndex());
    EXPECT_EQ(frame.FramePixel(2, 1), frame.TransparentIndex());
    EXPECT_EQ(ShownColour(frame, 1, 0), kRed);
    EXPECT_EQ(ShownColour(frame, 2, 0), kGreen);
    EXPECT_EQ(ShownColour(frame, 0, 1), kGreen);
    EXPECT_EQ(ShownColour(frame, 1, 1), kRed);
    // The transparent index must be one of its own. Had the import reused the index of red, this
    // opaque red pixel would vanish as well.
    EXPECT_NE(frame.FramePixel(1, 1), frame.TransparentIndex());

    // An icon whose mask is clear everywhere stays opaque.
    const TGIFIcon opaque(TrueColour({{kRed, kGreen}}), TrueColour({{0, 0}}));
    // This frame refers to the image but is never added to it; the graphic is assigned to the
    // frame directly.
    TGIFSubImage solid(&image);
    solid.AssignGraphic(opaque);
    EXPECT_FALSE(solid.Transparent());
    EXPECT_EQ(ShownColour(solid, 1, 0), kGreen);
}

TEST(GifGraphicImport, AnyOtherGraphicIsDrawnAndImported)
{
    TGIFImage image;
    image.ColorReduction = rcNone;
    image.AssignGraphic(HalvesGraphic());
    ASSERT_EQ(image.FrameCount(), 1);
    TGIFSubImage& frame = image.Frame(0);
    EXPECT_FALSE(frame.Transparent());
    // One map entry for each distinct colour, although eight pixels were drawn.
    EXPECT_EQ(frame.ColorMap.Count(), 2);
    EXPECT_EQ(ShownColour(frame, 0, 0), kBlue);
    EXPECT_EQ(ShownColour(frame, 3, 1), kWhite);
}

TEST(GifGraphicImport, PictureHolderHandsOverItsGraphicOrEmptiesTheFrame)
{
    const HalvesGraphic halves;
    TGIFImage image;
    image.ColorReduction = rcNone;
    TGIFSubImage frame(&image);
    // The holder keeps a pointer to the graphic, so the graphic has to live at least as long as
    // the call.
    frame.AssignPicture(TGIFPicture{&halves});
    ASSERT_FALSE(frame.Empty());
    EXPECT_EQ(ShownColour(frame, 3, 0), kWhite);
    // A holder without a graphic clears what the frame held before; it does not leave the old
    // pixels in place.
    frame.AssignPicture(TGIFPicture{});
    EXPECT_TRUE(frame.Empty());
}

TEST(GifGraphicImport, EmptyGraphicsAndMetafilesMakeNoFrame)
{
    const TGIFIcon empty{TGIFBitmap{}, TGIFBitmap{}};
    // The length is passed explicitly, so the string holds exactly four bytes. The size of 16x16
    // makes this metafile non-empty, which is what separates it from the next one: the empty one
    // is accepted and gives no frame, this one throws.
    const TGIFMetafile metafile(16, 16, std::string("\xD7\xCD\xC6\x9A", 4));
    const TGIFMetafile emptyMetafile(0, 0, "");
    TGIFImage image;
    image.ColorReduction = rcNone;
    // A frame is put in first, so that a count of 0 afterwards shows that it was removed.
    image.AssignGraphic(HalvesGraphic());
    image.AssignGraphic(empty);
    EXPECT_EQ(image.FrameCount(), 0);
    image.AssignGraphic(emptyMetafile);
    EXPECT_EQ(image.FrameCount(), 0);

    // Filled again, so the failing import below also starts from an image that has a frame.
    image.AssignGraphic(HalvesGraphic());
    try {
        image.AssignGraphic(metafile);
        ADD_FAILURE() << "a metafile was turned into pixels";
    } catch (const EConvertError& e) {
        EXPECT_NE(std::string(e.what()).find("metafile"), std::string::npos) << e.what();
    }
    EXPECT_EQ(image.FrameCount(), 0) << "no frame of the metafile, none left of before";

    TGIFSubImage frame(&image);
    frame.AssignGraphic(HalvesGraphic());
    // The same rule for a single frame: the exception leaves it empty, not with the pixels of the
    // earlier graphic.
    EXPECT_THROW(frame.AssignGraphic(metafile), EConvertError);
    EXPECT_TRUE(frame.Empty());
}
