// Encoding: GIFs written by both encoders decode to the same indices in
// giflib, in Qt's GIF reader and in our own decoder; the encoder's edge
// cases and its hash table.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <random>

#include "giflib_peer.h"
#include "imaging/gif/gif_image.h"
#include "imaging/gif/gif_lzw_encoder.h"

using namespace vxgif;

namespace {

// One full-screen frame of the given depth with a local or global map of
// distinct colours and pixels from the pattern.
std::unique_ptr<TGIFImage> MakeFullScreenImage(int bits, int width, int height, bool local,
                                     const std::vector<uint8_t>& pixels, uint8_t compression)
{
    // The frame is filled in completely before AddFrame takes ownership of it; after the move the
    // local pointer is null and must not be used. The pixel vector must hold exactly width times
    // height entries, each below 2^bits.
    auto image = std::make_unique<TGIFImage>();
    image->Compression = compression;
    auto frame = std::make_unique<TGIFSubImage>(image.get());
    frame->SetFrameBounds(0, 0, width, height);
    // Picks where the colours go: the frame's own map, or the map shared through the image. The
    // cast gives both branches of the conditional one reference type, so the choice refers to the
    // real map and not to a copy.
    TGIFColorMap& map =
        local ? static_cast<TGIFColorMap&>(frame->ColorMap) : image->GlobalColorMap();
    // Swaps the outer bytes, because AddColor takes red in the lowest byte: 0x112233 is added as
    // 0x332211.
    for (uint32_t rgb : giftest::DistinctColors(bits, 3))
        map.AddColor(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
    frame->Data() = pixels;
    image->AddFrame(std::move(frame));
    return image;
}

std::vector<uint8_t> Save(TGIFImage& image)
{
    TMemoryStream out;
    image.SaveToStream(out);
    return out.Data();
}

// Gives the same pixels on each test run, because the generator is seeded by the test and passed
// by reference. Every value is taken modulo 2^bits, so no pixel falls outside the colour table of
// that depth.
std::vector<uint8_t> Pattern(int kind, int count, int bits, std::mt19937& random)
{
    std::vector<uint8_t> pixels(static_cast<size_t>(count));
    int colors = 1 << bits;
    for (int i = 0; i < count; ++i) {
        switch (kind) {
        case 0: // noise
            pixels[size_t(i)] = uint8_t(random() % colors);
            break;
        case 1: // long runs
            // A run of 97 pixels does not line up with powers of two. With one bit, pixels 0 to 96
            // are 0, 97 to 193 are 1, and so on.
            pixels[size_t(i)] = uint8_t((i / 97) % colors);
            break;
        case 2: // one colour
            pixels[size_t(i)] = uint8_t(colors - 1);
            break;
        default: // runs of growing length mixed with noise
            // The divisor runs from 1 to 300, so it is never zero. Early in a period the values
            // change with each pixel, later they repeat in runs: i = 300 gives 300 / 1 = 300,
            // which is 44 with 8 bits, while i = 299 gives 299 / 300 = 0.
            pixels[size_t(i)] = uint8_t((i % 11 == 0 ? random() : (i / (1 + i % 300))) % colors);
            break;
        }
    }
    return pixels;
}

// Qt reads the frame as colours; map them back through the map.
void ExpectQtSees(const std::vector<uint8_t>& gif, const TGIFColorMap& map,
                  const std::vector<uint8_t>& pixels, int width, const std::string& name)
{
    QByteArray bytes(reinterpret_cast<const char*>(gif.data()), qsizetype(gif.size()));
    // The buffer works on the byte array through a pointer, so the array has to outlive both the
    // buffer and the reader.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    QImage qimage = reader.read();
    // A fatal assertion leaves this helper but not the test that called it, so the caller goes on
    // with its next combination.
    ASSERT_FALSE(qimage.isNull()) << name << ": " << reader.errorString().toStdString();
    // The height follows from the pixel count, which must therefore be a multiple of the width.
    int height = int(pixels.size()) / width;
    ASSERT_EQ(qimage.width(), width);
    ASSERT_EQ(qimage.height(), height);
    // Mismatches are counted and reported once, so a wrong picture gives one failure and not one
    // for each pixel.
    int mismatches = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const TGIFColor& c = map.Entry(pixels[size_t(y) * width + x]);
            QRgb expected = qRgb(c.Red, c.Green, c.Blue);
            // The mask drops the alpha byte, leaving red, green and blue to compare.
            if ((qimage.pixel(x, y) & 0xFFFFFF) != (expected & 0xFFFFFF))
                ++mismatches;
        }
    EXPECT_EQ(mismatches, 0) << name;
}

} // namespace

// Runs 2 compressions, 8 depths and 4 patterns, 64 files in all. Each file is read by three
// independent decoders, so an error that our encoder and decoder share would still show in the
// other two.
TEST(GifEncode, BothEncodersDecodeAlikeInGiflibQtAndOurs)
{
    std::mt19937 random(5);
    const int sizes[][2] = {{1, 1}, {7, 3}, {64, 64}, {333, 97}};
    for (uint8_t compression : {uint8_t(0), uint8_t(1)})
        for (int bits = 1; bits <= 8; ++bits)
            for (int kind = 0; kind < 4; ++kind) {
                // For a given depth the four patterns take the four sizes once each. With 3 bits,
                // kind 0 gets index 3 (333x97), kind 1 gets index 0 (1x1), kind 2 gets 7x3 and
                // kind 3 gets 64x64.
                const int* size = sizes[(bits + kind) % 4];
                int w = size[0], h = size[1];
                std::vector<uint8_t> pixels = Pattern(kind, w * h, bits, random);
                // The parity is that of the size index, so the 7x3 and 333x97 frames have local
                // maps while 1x1 and 64x64 use the global one.
                bool local = (bits + kind) % 2;
                auto image = MakeFullScreenImage(bits, w, h, local, pixels, compression);
                std::vector<uint8_t> gif = Save(*image);
                std::string name = (compression ? "RLE" : "LZW") + std::string(" bits ") +
                                   std::to_string(bits) + " kind " + std::to_string(kind);

                giftest::PeerImage peer;
                std::string error;
                // Decoding and the frame count are fatal checks because the next line indexes the
                // first frame.
                ASSERT_TRUE(giftest::PeerDecode(gif, peer, error)) << name << ": " << error;
                ASSERT_EQ(peer.frames.size(), 1u) << name;
                EXPECT_TRUE(peer.frames[0].indices == pixels) << name << " (giflib)";

                TGIFImage back;
                TReadOnlyStream stream(gif.data(), gif.size());
                back.LoadFromStream(stream);
                ASSERT_EQ(back.FrameCount(), 1) << name;
                EXPECT_TRUE(back.Frame(0).Data() == pixels) << name << " (ours)";

                // The expected colours come from the map of the image that was saved, not from the
                // one read back, so an error in writing the map shows as well.
                ExpectQtSees(gif, image->Frame(0).ActiveColorMap(), pixels, w, name);
            }
}

TEST(GifEncode, LargeImagesCrossTheTableLimitAndClear)
{
    // Big enough for many full tables; the encoder must clear at 4094 and
    // switch to 12 bits through largest code 4096.
    std::mt19937 random(9);
    for (uint8_t compression : {uint8_t(0), uint8_t(1)}) {
        // 350000 pixels of mixed runs and noise at 8 bits.
        int w = 700, h = 500;
        std::vector<uint8_t> pixels = Pattern(3, w * h, 8, random);
        auto image = MakeFullScreenImage(8, w, h, false, pixels, compression);
        std::vector<uint8_t> gif = Save(*image);
        giftest::PeerImage peer;
        std::string error;
        ASSERT_TRUE(giftest::PeerDecode(gif, peer, error)) << error;
        // The compression is printed as an int because a uint8_t would be streamed as a character.
        EXPECT_TRUE(peer.frames.at(0).indices == pixels) << int(compression);
    }
}

TEST(GifEncode, EmptyFrameMinimumCodeSizeAndColourCheck)
{
    {
        TMemoryStream out;
        TLZWEncoder encoder;
        // The last two arguments are height and width. Both are 0, so there is no pixel to read
        // and the null pixel pointer is allowed. The 1-bit depth asked for is raised to 2, the
        // first byte of the expected result.
        encoder.EncodeImage(out, 1, 2, nullptr, false, 0, 0);
        // Code size 2 (never below), one sub-block with the end code 5 in
        // 3 bits, terminator.
        EXPECT_EQ(out.Data(), (std::vector<uint8_t>{2, 1, 5, 0}));
    }
    {
        TMemoryStream out;
        TLZWEncoder encoder;
        std::vector<uint8_t> pixels = {0, 1, 4, 2};
        try {
            // One row of four pixels with 2 bits and 4 colours, so 0 to 3 are valid. The third
            // pixel is the first bad one, and the encoder has to throw instead of writing it.
            encoder.EncodeImage(out, 2, 4, pixels.data(), false, 1, 4);
            FAIL() << "pixel 4 is outside a 4-colour table";
        } catch (const GIFException& e) {
            EXPECT_STREQ(e.what(), "Color not in color table");
        }
    }
}

TEST(GifEncode, InterlacedEncodingVisitsRowsInPassOrder)
{
    // Rows hold their own number; the interlaced stream must list them in
    // the order 0, 8, 4, 2, 6, 1, 3, 5, 7, 9 for 10 rows.
    int w = 3, h = 10;
    // Filling a row with its own number lets the first pixel of each decoded row tell which source
    // row was stored there.
    std::vector<uint8_t> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels.push_back(uint8_t(y));
    TMemoryStream out;
    TLZWEncoder encoder;
    // The encoder takes the pixels in normal top-to-bottom order and does the reordering itself:
    // rows from 0 in steps of 8, from 4 in steps of 8, from 2 in steps of 4, then the odd rows.
    encoder.EncodeImage(out, 4, 16, pixels.data(), true, h, w);
    // Decode as a plain (non-interlaced) frame to see the stored order.
    std::vector<uint8_t> gif = {'G', 'I',        'F', '8',  '9', 'a', uint8_t(w),
                                0,   uint8_t(h), 0,   0x83, 0,   0};
    // Sixteen entries of three bytes, matching the table size that the flags byte 0x83 in the
    // header announces; a different count would shift everything after it.
    for (int i = 0; i < 16 * 3; ++i)
        gif.push_back(uint8_t(i));
    // The last byte holds the frame's flags. Without the interlace bit the decoder leaves the rows
    // in stored order, which is what the test wants to see.
    std::vector<uint8_t> d = {0x2C, 0, 0, 0, 0, uint8_t(w), 0, uint8_t(h), 0, 0};
    gif.insert(gif.end(), d.begin(), d.end());
    // The encoder's output already begins with the code size and ends with the block terminator,
    // so it follows the descriptor unchanged.
    gif.insert(gif.end(), out.Data().begin(), out.Data().end());
    gif.push_back(0x3B);
    TGIFImage image;
    TReadOnlyStream stream(gif.data(), gif.size());
    image.LoadFromStream(stream);
    std::vector<int> order;
    for (int y = 0; y < h; ++y)
        order.push_back(image.Frame(0).Data()[size_t(y) * w]);
    EXPECT_EQ(order, (std::vector<int>{0, 8, 4, 2, 6, 1, 3, 5, 7, 9}));
}

TEST(GifEncode, HashTableProbingAndRunCost)
{
    THashTable table;
    // Keys that share a slot still find their own codes.
    for (uint32_t k = 0; k < 3000; ++k)
        table.Insert(k * 8009u, int(k & 0xFFF));
    // The lookups start after the last insert, so they also show that later keys did not displace
    // earlier ones. Every k is below 4096, so the mask leaves the codes distinct.
    for (uint32_t k = 0; k < 3000; ++k)
        EXPECT_EQ(table.FindCode(k * 8009u), int(k & 0xFFF));
    // 123457 is not a multiple of 8009, so it was never inserted; the probe has to end with -1 and
    // not return a neighbour's code.
    EXPECT_EQ(table.FindCode(123457u), -1);
    table.ClearTable();
    // Key 0 was stored with code 0 above, so -1 here can only come from the clearing.
    EXPECT_EQ(table.FindCode(0), -1);

    struct {
        int x, root;
    } roots[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {15, 3}, {16, 4}, {99, 9}, {10000, 100}};
    // The root is rounded down: 15 gives 3 and 16 gives 4.
    for (auto r : roots)
        EXPECT_EQ(IntSqrt(r.x), r.root) << r.x;
    // A run of n(n+1)/2 pixels costs n codes; leftovers cost the smallest k
    // with k(k+1)/2 >= rest.
    EXPECT_EQ(RunCost(10, 4), 4);
    // 20 pixels are two full runs of 4 * 5 / 2 = 10, at 4 codes each.
    EXPECT_EQ(RunCost(20, 4), 8);
    // One full run of 10 costs 4 codes, and the one pixel left costs one more.
    EXPECT_EQ(RunCost(11, 4), 5);
    // With a limit of 100 codes the run is never full, so just the remainder counts: 3 codes cover
    // 6 pixels, too few for 7, and 4 cover 10.
    EXPECT_EQ(RunCost(7, 100), 4);
}

TEST(GifEncode, WriterSplitsIntoFullSubBlocks)
{
    TMemoryStream out;
    {
        // The inner scope ends the writer before the output is examined, so the last, partly
        // filled block is in the stream by then.
        TGIFWriter writer(out);
        for (int i = 0; i < 600; ++i)
            writer.WriteByte(uint8_t(i));
    }
    const auto& d = out.Data();
    // 600 bytes split into 255 + 255 + 90, with one length byte before each block. The lengths
    // therefore stand at 0, 256 and 512, and the writer adds no terminator.
    ASSERT_EQ(d.size(), 600u + 3u);
    EXPECT_EQ(d[0], 255);
    EXPECT_EQ(d[256], 255);
    EXPECT_EQ(d[512], 90);
    // The base stream refuses a read with an exception; it does not report zero bytes.
    TGIFStream refusing;
    char c;
    EXPECT_THROW(refusing.Read(&c, 1), std::runtime_error);
}

TEST(GifEncode, SaveOfEmptyImageAndVersions)
{
    TGIFImage image;
    TMemoryStream out;
    try {
        image.SaveToStream(out);
        // FAIL returns from the test and throws nothing, so the handler below cannot swallow it.
        FAIL();
    } catch (const GIFException& e) {
        EXPECT_STREQ(e.what(), "Unsupported GIF version");
    }
    std::mt19937 random(1);
    auto plain = MakeFullScreenImage(2, 4, 4, false, Pattern(0, 16, 2, random), 0);
    // Version 1 is written as GIF87a. A plain frame without extensions needs no more.
    EXPECT_EQ(plain->RequiredVersion(), 1);
    auto bytes = Save(*plain);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF87a");
    auto gce = std::make_unique<TGIFGraphicControlExtension>(&plain->Frame(0));
    plain->Frame(0).AddExtension(std::move(gce));
    // The same image is saved a second time: the version is worked out from the present content,
    // so adding one extension is enough to raise it.
    bytes = Save(*plain);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF89a");
}
