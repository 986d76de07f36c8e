// Reading GIF data into the Kx GIF image: frames, graphic-control blocks,
// loop blocks, comments, damaged data and the reader's errors.
#include <gtest/gtest.h>

#include "kx_gif_colours.h"
#include "kx_gif_fixture.h"
#include "kxcontrols/kx_gif_lzw.h"
#include "kxcontrols/widgets/kx_gif_image.h"

using kxgif::EInvalidGraphicOperation;
using kxtest::GifBuilder;

namespace {

std::vector<uint8_t> Fill(int count, uint8_t index)
{
    return std::vector<uint8_t>(size_t(count), index);
}

// Goes through ReadData, which expects the 32-bit size in front; LoadFromStream takes the bare
// file.
void Load(TKxGIFImage& image, const std::vector<uint8_t>& gif)
{
    image.ReadData(GifBuilder::Sized(gif));
}

// Gives the reader's message, or "no error" after a normal load. Another exception type passes
// through and fails the test that called it.
std::string ReadError(const std::vector<uint8_t>& gif)
{
    TKxGIFImage image;
    try {
        image.LoadFromStream(gif);
    } catch (const EInvalidGraphicOperation& e) {
        return e.what();
    }
    return "no error";
}

} // namespace

TEST(KxGIFImage, ReadsScreenFramesAndPixels)
{
    // The second row mirrors the first, so swapped rows or columns would show as wrong colours.
    std::vector<uint8_t> pixels = {0, 1, 2, 3, 3, 2, 1, 0};
    const auto gif =
        GifBuilder(4, 2, Four, "89a", 2).Image(0, 0, 4, 2, pixels).Image(1, 1, 2, 1, {3, 3}).Done();
    TKxGIFImage image;
    int changes = 0;
    image.OnChange = [&] { ++changes; };
    Load(image, gif);
    // One notification for the whole load, not one per frame.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(image.Version(), 2);
    EXPECT_EQ(image.Count(), 2);
    EXPECT_EQ(image.FrameIndex(), 0);
    EXPECT_EQ(image.ScreenWidth(), 4);
    EXPECT_EQ(image.ScreenHeight(), 2);
    // The background is index 2 of the table, which is blue.
    EXPECT_EQ(image.BackgroundColor(), Blue);
    EXPECT_FALSE(image.Looping());
    EXPECT_EQ(image.RepeatCount(), 1);
    TBitmap& first = image.Frames(0).Bitmap();
    ASSERT_EQ(first.Width(), 4);
    const TColor expected[] = {Red, Green, Blue, White, White, Blue, Green, Red};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(first.PixelColor(i % 4, i / 4), expected[i]) << i;
    TGIFFrame& second = image.Frames(1);
    EXPECT_EQ(second.OriginX, 1);
    EXPECT_EQ(second.OriginY, 1);
    EXPECT_EQ(second.Width(), 2);
    // Pixels are addressed within the frame, not the screen: (1, 0) here lies at (2, 1) on the
    // screen.
    EXPECT_EQ(second.Bitmap().PixelColor(1, 0), White);
}

TEST(KxGIFImage, TwoGraphicControlBlocksTakeTheLargerDelayAndTheLastTransparency)
{
    // The larger delay comes first and the wanted transparent index last, so neither "the first
    // block wins" nor "the last block wins" gives the expected result by itself.
    const auto gif =
        GifBuilder(2, 1, Four).Control(30, 2, 1).Control(10, 3, 2).Image(0, 0, 2, 1, {0, 2}).Done();
    TKxGIFImage image;
    Load(image, gif);
    TGIFFrame& frame = image.Frames(0);
    // The larger of 30 and 10 hundredths, in milliseconds.
    EXPECT_EQ(frame.Delay, 300);
    EXPECT_EQ(frame.Disposal, 3);
    EXPECT_EQ(frame.TransparentColor, Blue);
    // Both blocks stay with the frame, although their values are merged.
    EXPECT_EQ(frame.Extensions.size(), 2u);
    EXPECT_TRUE(image.Transparent());
}

TEST(KxGIFImage, GraphicControlFields)
{
    // The file counts delays in hundredths of a second and the frame in milliseconds, so a field
    // of 8 reads as 80. An index of -1 leaves the transparency flag clear, which must give clNone
    // rather than the colour at index 0.
    struct Case {
        int delayField, disposal, transparentIndex;
        uint16_t delay;
        TColor transparent;
    };
    const Case cases[] = {
        {8, 1, 0, 80, Red},
        {0, 2, -1, 0, clNone},
        {1, 3, 3, 10, White},
        // A delay beyond 16 bits stays long instead of wrapping to 4464 ms.
        {7000, 0, -1, 65535, clNone},
    };
    for (const Case& c : cases) {
        TKxGIFImage image;
        Load(image, GifBuilder(1, 1, Four)
                        .Control(c.delayField, c.disposal, c.transparentIndex)
                        .Image(0, 0, 1, 1, {0})
                        .Done());
        TGIFFrame& frame = image.Frames(0);
        EXPECT_EQ(frame.Delay, c.delay) << c.delayField;
        EXPECT_EQ(frame.Disposal, c.disposal) << c.delayField;
        EXPECT_EQ(frame.TransparentColor, c.transparent) << c.delayField;
    }
}

TEST(KxGIFImage, TransparentIndexBeyondTheTableIsNoTransparency)
{
    TKxGIFImage image;
    // The table has two entries, so index 5 names no colour; the frame still loads and is simply
    // opaque.
    Load(image,
         GifBuilder(1, 1, {0xFF0000, 0x00FF00}).Control(0, 0, 5).Image(0, 0, 1, 1, {0}).Done());
    EXPECT_EQ(image.Frames(0).TransparentColor, clNone);
}

TEST(KxGIFImage, InterlacedRowsLandInImageOrder)
{
    // Ten rows put at least one row in each of the four passes, and two in the first. A reader
    // that kept the stored order would show row 8, red, at row 1, where green is expected.
    const int w = 2, h = 10;
    std::vector<uint8_t> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels.push_back(uint8_t(y % 4));
    TKxGIFImage image;
    Load(image, GifBuilder(w, h, Four).Image(0, 0, w, h, pixels, 2, true).Done());
    TGIFFrame& frame = image.Frames(0);
    EXPECT_TRUE(frame.Interlaced);
    const TColor colors[] = {Red, Green, Blue, White};
    for (int y = 0; y < h; ++y)
        EXPECT_EQ(frame.Bitmap().PixelColor(1, y), colors[y % 4]) << "row " << y;
}

TEST(KxGIFImage, LoopBlockCounts)
{
    // A count of 0 stays 0. 40000 does not fit the signed 16-bit repeat count, where it would
    // become -25536, so it is limited to 30000. Both identifiers are accepted.
    struct Case {
        const char* id;
        int count;
        int16_t repeat;
    };
    const Case cases[] = {
        {"NETSCAPE2.0", 0, 0},
        {"NETSCAPE2.0", 5, 5},
        {"NETSCAPE2.0", 40000, 30000},
        {"ANIMEXTS1.0", 7, 7},
    };
    for (const Case& c : cases) {
        TKxGIFImage image;
        Load(image, GifBuilder(1, 1, Four).Loop(c.id, c.count).Image(0, 0, 1, 1, {0}).Done());
        EXPECT_TRUE(image.Looping()) << c.id << " " << c.count;
        EXPECT_EQ(image.RepeatCount(), c.repeat) << c.id << " " << c.count;
        EXPECT_TRUE(image.Frames(0).Extensions.empty()) << "loop block is not a frame block";
    }
    // A block of an unknown application is passed over: the image keeps its defaults of no looping
    // and one run, and the frame behind the block still loads.
    TKxGIFImage other;
    Load(other, GifBuilder(1, 1, Four).Loop("OTHERAPP1.0", 9).Image(0, 0, 1, 1, {0}).Done());
    EXPECT_FALSE(other.Looping());
    EXPECT_EQ(other.RepeatCount(), 1);
}

TEST(KxGIFImage, TruncatedRasterLoadsCorruptedWhenTolerated)
{
    // All pixels are index 3, white, so a red pixel later can't have come from the coded data.
    std::vector<uint8_t> pixels(64, 3);
    auto gif = GifBuilder(8, 8, Four).Image(0, 0, 8, 8, pixels).Done();
    // Cut inside the first sub-block of pixel data.
    const size_t rasterStart = 13 + 12 + 10;
    gif.resize(rasterStart + 2 + 8);
    // Tolerance is a global that other tests rely on being on; this makes sure that none has left
    // it off.
    ASSERT_TRUE(kxgif::TolerateCorruptGIF);
    TKxGIFImage image;
    image.LoadFromStream(gif);
    ASSERT_EQ(image.Count(), 1);
    TGIFFrame& frame = image.Frames(0);
    EXPECT_TRUE(frame.Corrupted);
    // The size of 1 has room for the code-size byte and for none of the 8 data bytes that were
    // present.
    EXPECT_EQ(frame.Item->EncodedData.size(), 1u) << "the cut sub-block is not kept";
    // What was not coded shows colour index 0.
    EXPECT_EQ(frame.Bitmap().PixelColor(7, 7), Red);

    // With tolerance off, the same bytes are an error. ReadError catches it and EXPECT_EQ does not
    // leave the test, so the line that restores the global is reached.
    kxgif::TolerateCorruptGIF = false;
    EXPECT_EQ(ReadError(gif), "Stream read error");
    kxgif::TolerateCorruptGIF = true;
}

TEST(KxGIFImage, DataEndingAfterASubBlockLoadsWithoutError)
{
    // Unlike the cut above, this one falls on a sub-block boundary: the coded pixels are all
    // there, so the frame must not be marked corrupted.
    auto gif = GifBuilder(2, 1, Four).Image(0, 0, 2, 1, {1, 2}).Done();
    gif.erase(gif.end() - 2, gif.end()); // no terminator, no trailer
    TKxGIFImage image;
    image.LoadFromStream(gif);
    ASSERT_EQ(image.Count(), 1);
    EXPECT_FALSE(image.Frames(0).Corrupted);
    EXPECT_EQ(image.Frames(0).Bitmap().PixelColor(1, 0), Blue);
}

TEST(KxGIFImage, ZeroWidthFrameTakesTheScreenSize)
{
    TKxGIFImage image;
    // The descriptor says 0 x 0 but the raster holds six pixels, enough for the 3 x 2 screen.
    // Checking the last pixel shows that the whole raster was decoded at the substituted size.
    Load(image, GifBuilder(3, 2, Four).Image(0, 0, 0, 0, Fill(6, 1)).Done());
    EXPECT_EQ(image.Frames(0).Item->Width, 3);
    EXPECT_EQ(image.Frames(0).Item->Height, 2);
    EXPECT_EQ(image.Frames(0).Bitmap().PixelColor(2, 1), Green);
}

TEST(KxGIFImage, TrailingCommentsBecomeTheImageComment)
{
    TKxGIFImage image;
    Load(image, GifBuilder(1, 1, Four)
                    .Image(0, 0, 1, 1, {0})
                    .Comment({"made", "here"})
                    .Comment({"again"})
                    .Done());
    // Each sub-block becomes one line, and two comment blocks are kept apart by a line of their
    // own holding two line breaks.
    const std::vector<std::string> expected = {"made", "here", "\r\n\r\n", "again"};
    EXPECT_EQ(image.Comment(), expected);

    auto bad = GifBuilder(1, 1, Four).Image(0, 0, 1, 1, {0}).Comment({"x"}).bytes;
    // The semicolon is the trailer byte 0x3B, so the file is closed properly and the error comes
    // from the X, which starts no known block. Tolerance is on here and does not cover this.
    bad.insert(bad.end(), {'X', ';'});
    EXPECT_EQ(ReadError(bad), "Stream read error");
}

TEST(KxGIFImage, ReaderErrors)
{
    // These four cases fail even while corrupt files are tolerated, since they concern the header
    // and the block structure rather than a frame's pixels. The last one ends inside the screen
    // descriptor, after a valid signature.
    struct Case {
        std::vector<uint8_t> gif;
        const char* error;
    };
    auto unknownVersion = GifBuilder(1, 1, Four, "88a").Image(0, 0, 1, 1, {0}).Done();
    auto badSignature = GifBuilder(1, 1, Four).Image(0, 0, 1, 1, {0}).Done();
    badSignature[0] = 'J';
    auto unknownBlock =
        GifBuilder(1, 1, Four).Raw({0x21, 0x02, 0x00}).Image(0, 0, 1, 1, {0}).Done();
    auto bigCodeSize = GifBuilder(1, 1, Four).Image(0, 0, 1, 1, {0}).Done();
    // Overwrites the code-size byte, found after 13 bytes of header and screen, 12 of table and 10
    // of descriptor.
    bigCodeSize[13 + 12 + 10] = 12;
    const Case cases[] = {
        {unknownVersion, "Unknown GIF version"},
        {badSignature, "Unknown GIF version"},
        {unknownBlock, "Unrecognized extension block: 02"},
        {{'G', 'I', 'F', '8', '9', 'a', 1}, "Stream read error"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadError(c.gif), c.error);
    // A bad code size is damage within one frame: an error with tolerance off, a frame marked
    // corrupted with it on. The global must be on again before the second load.
    kxgif::TolerateCorruptGIF = false;
    EXPECT_EQ(ReadError(bigCodeSize), "GIF code size not in range 2 to 9");
    kxgif::TolerateCorruptGIF = true;
    TKxGIFImage tolerant;
    tolerant.LoadFromStream(bigCodeSize);
    EXPECT_TRUE(tolerant.Frames(0).Corrupted);
}

TEST(KxGIFImage, SignatureIgnoresCase)
{
    // Lower-case g and upper-case A are both accepted, and the file counts as version 1, the 87a
    // format.
    auto gif = GifBuilder(1, 1, Four, "87A").Image(0, 0, 1, 1, {2}).Done();
    gif[0] = 'g';
    TKxGIFImage image;
    image.LoadFromStream(gif);
    EXPECT_EQ(image.Version(), 1);
    EXPECT_EQ(image.Frames(0).Bitmap().PixelColor(0, 0), Blue);
}

TEST(KxGIFImage, DeclaredSizeIsCheckedBeforeAllocating)
{
    // 65535 x 65535 pixels from a few bytes of data: refused before any
    // raster is made; the failed first frame is removed.
    const auto gif = GifBuilder(1, 1, Four).Image(0, 0, 65535, 65535, {0}).Done();
    // ReadError would discard its image; this one is kept to check below that no half-read frame
    // stays in it.
    TKxGIFImage image;
    try {
        image.LoadFromStream(gif);
        FAIL() << "no error";
    } catch (const EInvalidGraphicOperation& e) {
        EXPECT_STREQ(e.what(), kxgif::msg::ImageTooLarge);
    }
    EXPECT_EQ(image.Count(), 0);
    // 65535 squared is 4294836225, more than a signed 32-bit count can hold.
    EXPECT_FALSE(kxgif::KxRasterFits(65535, 65535, 100));
    EXPECT_TRUE(kxgif::KxRasterFits(100, 100, 10));
}

TEST(KxGIFImage, PlainTextBlockDropsTheBlocksBeforeIt)
{
    // The control block belongs to the graphic that follows it, here the plain text. The delay of
    // 5 must therefore not reach the image after the text.
    auto gif = GifBuilder(1, 1, Four).Control(5, 1, 0).bytes;
    gif.insert(gif.end(), {0x21, 0x01, 12});
    gif.insert(gif.end(), 12, 0);
    gif.insert(gif.end(), {2, 'h', 'i', 0});
    // A second builder serves to append the image: its own header is replaced by the bytes made so
    // far, so the file has just one.
    GifBuilder rest(1, 1, Four);
    rest.bytes = gif;
    TKxGIFImage image;
    image.LoadFromStream(rest.Image(0, 0, 1, 1, {0}).Done());
    EXPECT_TRUE(image.Frames(0).Extensions.empty());
    EXPECT_EQ(image.Frames(0).Delay, 0);
}

TEST(KxGIFImage, SizeCannotBeChangedAndEmptyImageReadsZero)
{
    // An image without frames answers size queries with 0 instead of failing, while setting a size
    // throws, since sizes come from the data.
    TKxGIFImage image;
    EXPECT_TRUE(image.Empty());
    EXPECT_EQ(image.ScreenWidth(), 0);
    EXPECT_EQ(image.Width(), 0);
    EXPECT_THROW(image.SetWidth(5), EInvalidGraphicOperation);
    EXPECT_THROW(image.SetHeight(5), EInvalidGraphicOperation);
}

TEST(KxGIFImage, AssignSharesDataAndAppendFrameSetsVersion)
{
    TKxGIFImage source;
    Load(source, GifBuilder(2, 1, Four).Image(0, 0, 2, 1, {0, 1}).Image(0, 0, 2, 1, {1, 0}).Done());
    TKxGIFImage copy;
    copy.Assign(&source);
    EXPECT_TRUE(copy.Equals(source));
    EXPECT_EQ(copy.Count(), 2);
    // Both frames refer to the same item, so assigning does not copy the coded data.
    EXPECT_EQ(copy.Frames(1).Item, source.Frames(1).Item);

    TKxGIFImage built;
    // AppendFrame returns the new frame's index and makes that frame current. One plain frame
    // needs version 1 (87a); a second raises it to 2 (89a). The screen takes its width from the
    // bitmap.
    TBitmap bitmap(3, 2, pf24bit);
    EXPECT_EQ(built.AppendFrame(bitmap), 0);
    EXPECT_EQ(built.Version(), 1);
    EXPECT_EQ(built.AppendFrame(bitmap), 1);
    EXPECT_EQ(built.Version(), 2);
    EXPECT_EQ(built.FrameIndex(), 1);
    EXPECT_EQ(built.ScreenWidth(), 3);
    EXPECT_FALSE(built.Equals(source));
    // Assigning null empties the image, and the frame index becomes -1 because no frame is left to
    // be current.
    built.Assign(static_cast<const TKxGIFImage*>(nullptr));
    EXPECT_EQ(built.Count(), 0);
    EXPECT_EQ(built.FrameIndex(), -1);
}

// The clipboard holds the GIF behind a 32-bit length; an image of more than
// 16 MiB (here a long comment) comes back whole, not cut at the low 24 bits.
TEST(KxGIFImage, ClipboardKeepsImagesLargerThan16MiB)
{
    TKxGIFImage copied;
    Load(copied, GifBuilder(2, 1, Four).Image(0, 0, 2, 1, {1, 2}).Done());
    // A line of 255 characters takes 256 bytes in the file with its length byte, so 17 MiB needs
    // 69632 lines. A length cut to 24 bits would leave 1 MiB of them, and the count and last line
    // checked below would not match.
    const size_t lines = (size_t{17} << 20) / 256;
    copied.Comment().assign(lines, std::string(255, 'c'));
    copied.SaveToClipboard();

    TKxGIFImage pasted;
    pasted.LoadFromClipboard();
    ASSERT_EQ(pasted.Count(), 1);
    EXPECT_EQ(pasted.Frames(0).Bitmap().PixelColor(1, 0), Blue);
    EXPECT_EQ(pasted.Comment().size(), lines);
    EXPECT_EQ(pasted.Comment().back(), std::string(255, 'c'));
}

// However small its frames, a picture may have only so many: each frame
// costs its own bookkeeping, so a file of endless tiny frames is refused.
TEST(KxGIFImage, FrameCountIsBounded)
{
    // 4096 is the last accepted count and 4097 the first refused. The message names the limit and
    // not the file's count, so 100000 frames give the same text. With one pixel per frame, the
    // raster size can't be the cause.
    struct Case {
        int frames;
        const char* error;
    };
    const Case cases[] = {
        {4096, "no error"},
        {4097, "GIF image has more frames than a picture may: more than 4096 frames"},
        {100000, "GIF image has more frames than a picture may: more than 4096 frames"},
    };
    for (const Case& c : cases) {
        GifBuilder builder(1, 1, Four);
        for (int i = 0; i < c.frames; ++i)
            builder.Image(0, 0, 1, 1, {uint8_t(i % 4)});
        EXPECT_EQ(ReadError(builder.Done()), c.error) << c.frames;
    }
}
