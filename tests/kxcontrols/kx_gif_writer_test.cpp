// Writing the Kx GIF image: the blocks it writes, the coded data it keeps,
// and the encoder's files read back by the project's GIF decoder and by an
// independent GIF library.
#include <gtest/gtest.h>

#include <gif_lib.h>

#include <cstring>
#include <random>

#include "imaging/gif/gif_image.h"
#include "imaging/gif/gif_sub_image.h"
#include "kx_gif_fixture.h"
#include "kxcontrols/kx_gif_lzw.h"
#include "kxcontrols/widgets/kx_gif_image.h"
#include "kx_gif_colours.h"

using kxtest::GifBuilder;

namespace {

// A read position over bytes owned by the caller, handed to the library through UserData. The
// vector and this struct must outlive the open file.
struct MemoryReader {
    const std::vector<uint8_t>* data;
    size_t at = 0;
};

int ReadFromMemory(GifFileType* file, GifByteType* buffer, int count)
{
    auto* reader = static_cast<MemoryReader*>(file->UserData);
    // Near the end fewer bytes than asked are copied, and the short count tells the library that
    // the data has run out. The position never passes the size, so the subtraction can't wrap.
    const size_t n = std::min<size_t>(size_t(count), reader->data->size() - reader->at);
    std::memcpy(buffer, reader->data->data() + reader->at, n);
    reader->at += n;
    return int(n);
}

// Every frame's colour indices as the independent library decodes them.
std::vector<std::vector<uint8_t>> DecodeWithGiflib(const std::vector<uint8_t>& gif)
{
    MemoryReader reader{&gif};
    int error = 0;
    GifFileType* file = DGifOpen(&reader, ReadFromMemory, &error);
    EXPECT_NE(file, nullptr) << error;
    // EXPECT_NE reports a failed open but continues, so the function has to return before it uses
    // the null pointer.
    if (!file)
        return {};
    EXPECT_EQ(DGifSlurp(file), GIF_OK) << file->Error;
    std::vector<std::vector<uint8_t>> frames;
    for (int i = 0; i < file->ImageCount; ++i) {
        const SavedImage& image = file->SavedImages[i];
        const size_t n = size_t(image.ImageDesc.Width) * size_t(image.ImageDesc.Height);
        // RasterBits holds one index per byte. The frames are copied because closing the file
        // frees the library's own buffers.
        frames.emplace_back(image.RasterBits, image.RasterBits + n);
    }
    DGifCloseFile(file, &error);
    return frames;
}

// The second opinion on a file: the project's other decoder, also giving one byte of colour index
// per pixel.
std::vector<std::vector<uint8_t>> DecodeWithProjectCodec(const std::vector<uint8_t>& gif)
{
    vxgif::TGIFImage image;
    vxgif::TMemoryStream stream(gif);
    image.LoadFromStream(stream);
    std::vector<std::vector<uint8_t>> frames;
    for (int i = 0; i < image.FrameCount(); ++i)
        frames.push_back(image.Frame(i).Data());
    return frames;
}

// A 4-, 1- or 8-bit bitmap whose pixels are the given indices.
std::unique_ptr<TBitmap> IndexedBitmap(int width, int height, TPixelFormat format,
                                       const std::vector<uint8_t>& indices,
                                       std::vector<TColor> palette)
{
    auto bitmap = std::make_unique<TBitmap>(width, height, format);
    // The palette must be set before the pixels, which are given as colours and matched to it. Its
    // colours must differ from each other, or a pixel might be stored under another index than the
    // one asked for. It is moved in, so the loop reads it back from the bitmap.
    bitmap->SetPalette(std::move(palette));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap->SetPixelColor(x, y, bitmap->Palette()[indices[size_t(y * width + x)]]);
    return bitmap;
}

// Evenly spaced greys from black to white: 16 colours step by 17, 256 by 1, so no two entries are
// equal. The max avoids a division by zero for a single colour.
std::vector<TColor> GreyRamp(int count)
{
    std::vector<TColor> palette;
    for (int i = 0; i < count; ++i) {
        const TColor v = TColor(i * 255 / std::max(1, count - 1));
        palette.push_back(v | v << 8 | v << 16);
    }
    return palette;
}

// Catches any standard exception, since the tests compare just the text.
std::string WriteError(TKxGIFImage& image)
{
    try {
        image.SaveToStream();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

} // namespace

TEST(KxGIFWriter, LoadedImageIsWrittenByteForByte)
{
    // The raster has a clear code after every two pixels, which a normal encoder would not write.
    // Equal bytes therefore show that the loaded coded data is written back as it is, not coded
    // again. The file also has a local table, a transparent index and a loop block, all of which
    // must survive.
    const auto gif = GifBuilder(3, 2, Four)
                         .Loop("NETSCAPE2.0", 0)
                         .Control(8, 1, 3)
                         .Image(0, 0, 3, 2, {0, 1, 2, 3, 2, 1})
                         .Control(8, 2)
                         .Image(1, 0, 2, 2, {1, 1, 0, 0}, 2, false, {0x112233, 0x445566})
                         .Done();
    TKxGIFImage image;
    image.LoadFromStream(gif);
    EXPECT_EQ(image.SaveToStream(), gif);
    // WriteData gives the same file with its 32-bit size in front, the form that ReadData accepts.
    const auto sized = image.WriteData();
    EXPECT_EQ(sized, GifBuilder::Sized(gif));
}

TEST(KxGIFWriter, LoopBlockRules)
{
    TKxGIFImage animexts;
    animexts.LoadFromStream(GifBuilder(1, 1, Four)
                                .Loop("ANIMEXTS1.0", 3)
                                .Image(0, 0, 1, 1, {0})
                                .Image(0, 0, 1, 1, {1})
                                .Done());
    const auto written = animexts.SaveToStream();
    const std::string text(written.begin(), written.end());
    // After the identifier come the sub-block length 3, the byte 1 and the low byte of the count.
    // The high byte is 0 and would end the search text, so it is left out. The loop count is kept,
    // but the block is written under the one identifier whichever was loaded.
    EXPECT_NE(text.find("NETSCAPE2.0\x03\x01\x03", 0), std::string::npos);
    EXPECT_EQ(text.find("ANIMEXTS"), std::string::npos);

    // A loop makes no sense for a single frame, so its block is left out on writing, although the
    // image still reports that it loops.
    TKxGIFImage single;
    single.LoadFromStream(
        GifBuilder(1, 1, Four).Loop("NETSCAPE2.0", 3).Image(0, 0, 1, 1, {0}).Done());
    EXPECT_TRUE(single.Looping());
    const auto one = single.SaveToStream();
    EXPECT_EQ(std::string(one.begin(), one.end()).find("NETSCAPE"), std::string::npos);
}

TEST(KxGIFWriter, DelayIsWrittenInHundredthsRoundedDown)
{
    TKxGIFImage image;
    image.LoadFromStream(GifBuilder(1, 1, Four, "87a").Image(0, 0, 1, 1, {0}).Done());
    // The loaded file had no control block; setting these fields makes the writer add one. 75 ms
    // becomes 7 hundredths, the remainder being dropped.
    image.Frames(0).Delay = 75;
    image.Frames(0).Disposal = 2;
    const auto gif = image.SaveToStream();
    EXPECT_EQ(std::string(gif.begin(), gif.begin() + 6), "GIF89a") << "an extension needs 89a";
    // Screen (13) and table (12), then the new graphic-control block.
    const std::vector<uint8_t> control(gif.begin() + 25, gif.begin() + 33);
    const std::vector<uint8_t> expected = {0x21, 0xF9, 4, 2 << 2, 7, 0, 0, 0};
    EXPECT_EQ(control, expected);
}

TEST(KxGIFWriter, CommentForcesVersion89a)
{
    TKxGIFImage image;
    image.LoadFromStream(GifBuilder(1, 1, Four, "87a").Image(0, 0, 1, 1, {0}).Done());
    // Without an extension the loaded version 87a is kept, which shows that the later change comes
    // from the comment.
    auto plain = image.SaveToStream();
    EXPECT_EQ(std::string(plain.begin(), plain.begin() + 6), "GIF87a");
    image.Comment() = {"note"};
    const auto gif = image.SaveToStream();
    EXPECT_EQ(std::string(gif.begin(), gif.begin() + 6), "GIF89a");
    // The comment stands last, right before the trailer: two introducer bytes, the length, four
    // letters, the terminator and the trailer make nine.
    const std::vector<uint8_t> tail(gif.end() - 9, gif.end());
    const std::vector<uint8_t> expected = {0x21, 0xFE, 4, 'n', 'o', 't', 'e', 0, 0x3B};
    EXPECT_EQ(tail, expected);
}

TEST(KxGIFWriter, WritingWithoutFramesFails)
{
    TKxGIFImage image;
    EXPECT_EQ(WriteError(image), "No GIF Data to write");
}

TEST(KxGIFWriter, OneBitBitmapUsesCodeSizeTwo)
{
    const std::vector<uint8_t> indices = {0, 1, 1, 0, 1, 0};
    TKxGIFImage image;
    image.AppendFrame(*IndexedBitmap(3, 2, pf1bit, indices, {clBlack, clWhite}));
    const auto gif = image.SaveToStream();
    // The mask keeps the table flag and the size field; a size field of 0 means two colours.
    EXPECT_EQ(gif[10] & 0x87, 0x80) << "global table of 2 entries";
    // Header, 2-entry table, descriptor: the minimum code size byte.
    EXPECT_EQ(gif[13 + 6 + 10], 2);
    EXPECT_EQ(DecodeWithGiflib(gif).at(0), indices);
    EXPECT_EQ(DecodeWithProjectCodec(gif).at(0), indices);
}

TEST(KxGIFWriter, EncodedFramesReadBackByBothDecoders)
{
    // Width 7 with 4-bit pixels leaves half a byte unused at the end of each row, which must not
    // be coded as a pixel. The ramp repeats each index three times, so strings build up; the
    // random cases give few repeats.
    struct Case {
        int width, height;
        TPixelFormat format;
        int colors;
        int seed; // 0: a smooth ramp, else random indices
    };
    const Case cases[] = {
        {7, 5, pf4bit, 16, 0},
        {16, 16, pf8bit, 256, 0},
        // Enough random pixels to fill the string table and start it over.
        {200, 150, pf8bit, 256, 11},
        {64, 33, pf4bit, 16, 5},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> indices(size_t(c.width * c.height));
        // The seed is fixed and the generator's sequence is set by the standard, so each run codes
        // the same pixels.
        std::mt19937 random(uint32_t(c.seed));
        for (size_t i = 0; i < indices.size(); ++i)
            indices[i] =
                uint8_t(c.seed ? random() % uint32_t(c.colors) : (i / 3) % size_t(c.colors));
        TKxGIFImage image;
        // The same picture goes in twice, so a coder that carried table or bit state over from the
        // first frame would spoil the second.
        image.AppendFrame(*IndexedBitmap(c.width, c.height, c.format, indices, GreyRamp(c.colors)));
        image.AppendFrame(*IndexedBitmap(c.width, c.height, c.format, indices, GreyRamp(c.colors)));
        const auto gif = image.SaveToStream();
        const auto fromGiflib = DecodeWithGiflib(gif);
        const auto fromProject = DecodeWithProjectCodec(gif);
        ASSERT_EQ(fromGiflib.size(), 2u) << c.width;
        ASSERT_EQ(fromProject.size(), 2u) << c.width;
        EXPECT_EQ(fromGiflib[0], indices) << c.width;
        EXPECT_EQ(fromGiflib[1], indices) << c.width;
        EXPECT_EQ(fromProject[0], indices) << c.width;
        TKxGIFImage again;
        again.LoadFromStream(gif);
        // The last pixel of the last frame comes out right only if the raster was decoded to its
        // end.
        EXPECT_EQ(again.Frames(1).Bitmap().PixelColor(c.width - 1, c.height - 1),
                  GreyRamp(c.colors)[indices.back()])
            << c.width;
    }
}

TEST(KxGIFWriter, EncoderRoundTripsThroughTheKxDecoder)
{
    std::vector<uint8_t> pixels(300 * 70);
    std::mt19937 random(3);
    // About two thirds of the pixels are 7, broken by random ones. Runs of one value let the
    // encoder use a string code right after defining it, before the decoder has that entry and
    // must work it out from the previous string.
    for (auto& p : pixels)
        p = uint8_t(random() % 3 == 0 ? random() % 256 : 7);
    const auto coded = kxgif::KxEncodeLZW(pixels.data(), 300, 70, 8);
    // The result starts with the minimum code size, as the raster in a file does.
    EXPECT_EQ(coded[0], 8);
    const auto decoded = kxgif::KxDecodeLZW(coded, 300, 70, 8, false, false);
    EXPECT_FALSE(decoded.Corrupted);
    EXPECT_EQ(decoded.Pixels, pixels);
}

TEST(KxGIFWriter, TrueColourFramesAreReducedBeforeCoding)
{
    // 40 reds by 10 greens at a fixed blue make 400 different colours, more than the 256 a GIF
    // table can hold, so some pixels have to take a neighbouring colour.
    TBitmap picture(40, 10, pf24bit);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 40; ++x)
            picture.SetPixelColor(x, y, TColor(x * 6) | TColor(y * 20) << 8 | 0x400000);
    TKxGIFImage image;
    image.AppendFrame(picture);
    const auto gif = image.SaveToStream();
    TKxGIFImage back;
    back.LoadFromStream(gif);
    // The popularity map keeps all 400 colours' nearest: 256 chosen, and
    // each pixel within a small distance of its original.
    int worst = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 40; ++x) {
            const TColor got = back.Frames(0).Bitmap().PixelColor(x, y);
            const TColor want = picture.PixelColor(x, y);
            // Compares red, green and blue separately and keeps the largest difference over all
            // pixels.
            for (int shift : {0, 8, 16})
                worst = std::max(
                    worst, std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)));
        }
    EXPECT_LE(worst, 20);

    TKxGIFImage grey;
    grey.AppendFrame(picture);
    grey.Frames(0).Grayscale = true;
    const auto greyGif = grey.SaveToStream();
    // Writing must leave the frame's setting as it was.
    EXPECT_TRUE(grey.Frames(0).Grayscale);
    TKxGIFImage greyBack;
    greyBack.LoadFromStream(greyGif);
    const TColor c = greyBack.Frames(0).Bitmap().PixelColor(39, 9);
    const TColor source = picture.PixelColor(39, 9);
    // For this pixel red is 234, green 180 and blue 64: 18018 + 27000 + 1856 = 46874, and shifted
    // by 8 that is 183. Greys have at most 256 levels and so fit the table, hence the exact
    // comparison.
    const int level = int(
        ((source & 0xFF) * 77 + ((source >> 8) & 0xFF) * 150 + ((source >> 16) & 0xFF) * 29) >> 8);
    EXPECT_EQ(c, TColor(level) * 0x010101);
}

TEST(KxGIFWriter, CancelledEncodingResetsTheFrame)
{
    TKxGIFImage image;
    image.AppendFrame(*IndexedBitmap(4, 4, pf4bit, std::vector<uint8_t>(16, 1), GreyRamp(16)));
    // A delay other than 0, so that the reset is visible below.
    image.Frames(0).Delay = 100;
    // Throwing from the progress handler is how a caller cancels. The exception must leave
    // SaveToStream unchanged, and the frame must hold no partly coded data, which a later save
    // could take for finished.
    image.OnProgress = [](TKxProgressStage stage, int percent, const std::string&) {
        if (stage == psRunning && percent >= 50)
            throw kxgif::EAbort();
    };
    EXPECT_THROW(image.SaveToStream(), kxgif::EAbort);
    EXPECT_TRUE(image.Frames(0).Item->EncodedData.empty());
    EXPECT_EQ(image.Frames(0).Delay, 0);
}
