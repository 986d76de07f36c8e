// Decoding: the indices of every frame against giflib, on GIFs this project
// did not make and on GIFs giflib writes for every depth, interlacing,
// disposal and transparency; then the block reader's rules on damaged and
// unusual files.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "gif_test_bytes.h"
#include "giflib_peer.h"
#include "imaging/gif/gif_image.h"

using namespace vxgif;
using giftest::PackCodes;
using giftest::PeerDecode;
using giftest::PeerImage;
using giftest::SubBlocks;

namespace {

struct Loaded {
    std::unique_ptr<TGIFImage> image = std::make_unique<TGIFImage>();
    std::vector<std::string> warnings;
};

Loaded Load(const std::vector<uint8_t>& bytes)
{
    Loaded loaded;
    loaded.image->OnGIFWarning = [&w = loaded.warnings](const void*, uint8_t,
                                                        const std::string& m) { w.push_back(m); };
    TReadOnlyStream stream(bytes.data(), bytes.size());
    loaded.image->LoadFromStream(stream);
    return loaded;
}

// Frames with pixels, in order (frames of extensions only are left out).
std::vector<TGIFSubImage*> PixelFrames(TGIFImage& image)
{
    std::vector<TGIFSubImage*> frames;
    for (auto& f : image.Images())
        if (!f->Empty())
            frames.push_back(f.get());
    return frames;
}

void ExpectSameAsPeer(const std::vector<uint8_t>& bytes, const std::string& name)
{
    PeerImage peer;
    std::string error;
    ASSERT_TRUE(PeerDecode(bytes, peer, error)) << name << ": " << error;
    Loaded ours = Load(bytes);
    EXPECT_EQ(ours.image->Width(), peer.width) << name;
    EXPECT_EQ(ours.image->Height(), peer.height) << name;
    std::vector<TGIFSubImage*> frames = PixelFrames(*ours.image);
    ASSERT_EQ(frames.size(), peer.frames.size()) << name;
    for (size_t i = 0; i < frames.size(); ++i) {
        TGIFSubImage& f = *frames[i];
        const giftest::PeerFrame& p = peer.frames[i];
        EXPECT_EQ(f.Left(), p.left) << name << " frame " << i;
        EXPECT_EQ(f.Top(), p.top) << name << " frame " << i;
        ASSERT_EQ(f.Width(), p.width) << name << " frame " << i;
        ASSERT_EQ(f.Height(), p.height) << name << " frame " << i;
        EXPECT_EQ(f.Interlaced(), p.interlaced) << name << " frame " << i;
        EXPECT_TRUE(f.Data() == p.indices) << name << " frame " << i << " indices differ";
        EXPECT_EQ(f.Disposal(), p.disposal < 0 ? 0 : p.disposal) << name << " frame " << i;
        if (p.transparent >= 0) {
            EXPECT_TRUE(f.Transparent()) << name << " frame " << i;
            EXPECT_EQ(f.TransparentIndex(), p.transparent) << name << " frame " << i;
        }
        std::vector<uint32_t> colors;
        for (const TGIFColor& c : f.ActiveColorMap().Entries())
            colors.push_back(uint32_t(c.Red) << 16 | uint32_t(c.Green) << 8 | c.Blue);
        EXPECT_EQ(colors, p.colors) << name << " frame " << i;
    }
}

// GIFs shipped by Debian packages on this machine (see scripts/setup.sh):
// animated, interlaced, transparent, 2- to 8-bit.
const char* const SystemGifs[] = {
    "/usr/share/qt6/doc/global/template/images/spinner.gif",
    "/usr/share/tcltk/tk8.6/images/tai-ku.gif",
    "/usr/share/tcltk/tk8.6/images/logo64.gif",
    "/usr/share/tcltk/tk8.6/images/logoLarge.gif",
    "/usr/share/tcltk/tk8.6/images/pwrdLogo200.gif",
    "/usr/share/tcltk/tk8.6/images/pwrdLogo75.gif",
    "/usr/share/doc/cmake-data/CMakeLogo.gif",
    "/usr/share/doc/cscope/contrib/webcscope/icons/up.gif",
    "/usr/share/doc/cscope/contrib/webcscope/icons/bomb.gif",
    "/usr/share/doc/cscope/contrib/webcscope/icons/folder.gif",
    "/usr/share/doc/libxslt1-dev/html/redhat.gif",
    "/usr/share/doc/libxslt1-dev/html/Libxslt-Logo-180x168.gif",
};

} // namespace

TEST(GifDecode, IndicesEqualGiflibOnSystemGifs)
{
    int found = 0;
    for (const char* path : SystemGifs) {
        if (!std::filesystem::exists(path))
            continue;
        ++found;
        ExpectSameAsPeer(giftest::ReadFileBytes(path), path);
    }
    if (found == 0)
        GTEST_SKIP() << "none of the system's GIF files is installed";
}

// Every code size 1..8, interlaced or not, each disposal method, with and
// without transparency and local colour tables, written by giflib.
TEST(GifDecode, IndicesEqualGiflibOnGeneratedMatrix)
{
    std::mt19937 random(7);
    const int sizes[][2] = {{1, 1}, {3, 2}, {17, 9}, {64, 5}, {5, 33}, {120, 90}};
    int counter = 0;
    for (int bits = 1; bits <= 8; ++bits)
        for (int interlaced = 0; interlaced < 2; ++interlaced)
            for (int local = 0; local < 2; ++local) {
                giftest::PeerImageSpec spec;
                spec.width = 130;
                spec.height = 100;
                spec.globalBits = local ? 0 : bits;
                for (int disposal = 0; disposal < 4; ++disposal) {
                    const int* size = sizes[(counter++) % 6];
                    giftest::PeerFrameSpec frame;
                    frame.left = disposal * 2;
                    frame.top = disposal;
                    frame.width = size[0];
                    frame.height = size[1];
                    frame.interlaced = interlaced;
                    frame.localBits = local ? bits : 0;
                    frame.disposal = disposal;
                    frame.transparent = disposal % 2 ? int(random() % (1 << bits)) : -1;
                    frame.delay = disposal * 5;
                    // Runs and noise, so short and long strings both occur.
                    for (int i = 0; i < size[0] * size[1]; ++i)
                        frame.pixels.push_back(
                            uint8_t((i / 7 % 3 == 0 ? random() : i / 5) % (1u << bits)));
                    spec.frames.push_back(frame);
                }
                ExpectSameAsPeer(giftest::PeerEncode(spec), "bits " + std::to_string(bits) +
                                                                " interlaced " +
                                                                std::to_string(interlaced) +
                                                                " local " + std::to_string(local));
            }
}

// ----------------------------------------------------- hand-made streams

namespace {

// A GIF with a 4-colour global table and one frame of the given size whose
// image data (code size byte included) is given.
std::vector<uint8_t> OneFrameGif(int width, int height, const std::vector<uint8_t>& imageData,
                                 bool interlaced = false, bool trailer = true)
{
    std::vector<uint8_t> g = giftest::ScreenWithFourColours(width, height);
    std::vector<uint8_t> descriptor = giftest::ImageDescriptor(0, 0, width, height, interlaced);
    g.insert(g.end(), descriptor.begin(), descriptor.end());
    g.insert(g.end(), imageData.begin(), imageData.end());
    if (trailer)
        g.push_back(0x3B);
    return g;
}

std::vector<uint8_t> WithCodeSize(int m, const std::vector<uint8_t>& blocks)
{
    std::vector<uint8_t> out = {uint8_t(m)};
    out.insert(out.end(), blocks.begin(), blocks.end());
    return out;
}

} // namespace

TEST(GifLzwDecode, ClearPixelsEndLeavesStreamAfterTerminator)
{
    // m = 2: clear 4, end 5; width 3 bits.
    auto data = WithCodeSize(2, SubBlocks(PackCodes({{4, 3}, {1, 3}, {2, 3}, {3, 3}, {5, 3}})));
    auto bytes = OneFrameGif(3, 1, data, false, false);
    bytes.push_back(0x21); // a comment follows the image data
    bytes.push_back(0xFE);
    bytes.push_back(2);
    bytes.push_back('h');
    bytes.push_back('i');
    bytes.push_back(0);
    bytes.push_back(0x3B);
    Loaded l = Load(bytes);
    ASSERT_EQ(l.image->FrameCount(), 2);
    EXPECT_EQ(l.image->Frame(0).Data(), (std::vector<uint8_t>{1, 2, 3}));
    auto* comment = dynamic_cast<TGIFCommentExtension*>(l.image->Frame(1).Extensions().at(0).get());
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(comment->Text, std::vector<std::string>{"hi"});
    EXPECT_TRUE(l.warnings.empty());
}

TEST(GifLzwDecode, StringPlusFirstCharacterCase)
{
    // 1, then code 6 (= next free) means "1 1"; then 7 means "1 1 1".
    auto data = WithCodeSize(2, SubBlocks(PackCodes({{4, 3}, {1, 3}, {6, 3}, {7, 3}, {5, 4}})));
    Loaded l = Load(OneFrameGif(6, 1, data));
    EXPECT_EQ(l.image->Frame(0).Data(), (std::vector<uint8_t>{1, 1, 1, 1, 1, 1}));
}

TEST(GifLzwDecode, MissingEndCodeKeepsFillAndWarnsOnlyWithoutBits)
{
    // Two pixels of four, then the terminator without an end code.
    auto data = WithCodeSize(2, SubBlocks(PackCodes({{4, 3}, {2, 3}, {3, 3}})));
    Loaded l = Load(OneFrameGif(4, 1, data));
    EXPECT_EQ(l.image->Frame(0).Data(), (std::vector<uint8_t>{2, 3, 0, 0}));
    EXPECT_EQ(std::count(l.warnings.begin(), l.warnings.end(), "Decoder bit buffer under-run"), 1);
}

TEST(GifLzwDecode, DataCutInsideSubBlockWarnsOnceAndUsesWhatIsThere)
{
    auto codes = PackCodes({{4, 3}, {1, 3}, {2, 3}, {3, 3}, {1, 3}, {5, 3}});
    std::vector<uint8_t> data = {2, uint8_t(10)};              // announces 10 bytes
    data.insert(data.end(), codes.begin(), codes.begin() + 1); // gives one
    auto bytes = OneFrameGif(4, 1, data, false, false);
    Loaded l = Load(bytes);
    ASSERT_EQ(l.image->FrameCount(), 1);
    EXPECT_EQ(std::count(l.warnings.begin(), l.warnings.end(), "Premature end of data"), 1);
    // The first byte holds the clear code and pixel 1 and two bits of the next.
    EXPECT_EQ(l.image->Frame(0).Data()[0], 1);
}

TEST(GifLzwDecode, CodesGrowToTwelveBitsAndStopAtFullTable)
{
    // m = 8 with a long run of distinct pairs so the table fills to 4096
    // entries; written by giflib and compared with its decoder.
    giftest::PeerImageSpec spec;
    spec.width = 300;
    spec.height = 200;
    spec.globalBits = 8;
    giftest::PeerFrameSpec frame;
    frame.width = 300;
    frame.height = 200;
    std::mt19937 random(3);
    for (int i = 0; i < 300 * 200; ++i)
        frame.pixels.push_back(uint8_t(random()));
    spec.frames.push_back(frame);
    ExpectSameAsPeer(giftest::PeerEncode(spec), "full table");
}

TEST(GifLzwDecode, InterlacedSmallHeightsFillEveryRowOnce)
{
    for (int height : {1, 2, 3, 5, 9}) {
        // Row r holds the value r (mod 4) after deinterlacing: emit the rows
        // in interlace order.
        std::vector<int> order;
        for (int r = 0; r < height; r += 8)
            order.push_back(r);
        for (int r = 4; r < height; r += 8)
            order.push_back(r);
        for (int r = 2; r < height; r += 4)
            order.push_back(r);
        for (int r = 1; r < height; r += 2)
            order.push_back(r);
        std::vector<std::pair<int, int>> codes = {{4, 3}};
        // One pixel per row; keep width 3 by clearing before the table grows.
        for (int r : order) {
            codes.push_back({r % 4, 3});
            codes.push_back({4, 3});
        }
        codes.push_back({5, 3});
        Loaded l = Load(OneFrameGif(1, height, WithCodeSize(2, SubBlocks(PackCodes(codes))), true));
        std::vector<uint8_t> expected;
        for (int r = 0; r < height; ++r)
            expected.push_back(uint8_t(r % 4));
        EXPECT_EQ(l.image->Frame(0).Data(), expected) << "height " << height;
    }
}

// Minimum code sizes 0 to 11 decode: the table, the code widths and the
// string copies follow from the clear code 2^m whatever m is, and a literal
// code above 255 gives its low 8 bits. Larger sizes would need codes of
// more than 12 bits: they refuse the picture with the reason and leave the
// stream where it was. The frame is transparent with index 7, so a pixel
// left undecoded shows 7, which no case decodes. Pixels past the four
// colours of the table are named in a warning.
TEST(GifLzwDecode, MinimumCodeSizesUpToElevenDecodeAndLargerAreRefused)
{
    struct Case {
        int codeSize;
        std::vector<std::pair<int, int>> codes; // (code, width in bits)
        std::vector<uint8_t> pixels;            // empty: refused
    };
    const Case cases[] = {
        // Clear 1, end 2, next free 3: the first entry takes the width to 2
        // bits, the second to 3; "00" is code 3, the code one past the table
        // (5) the last string plus its first pixel.
        {0, {{1, 1}, {0, 1}, {0, 1}, {3, 2}, {5, 3}, {2, 3}}, {0, 0, 0, 0, 0, 0, 0}},
        // The first entry makes the table reach 4 codes: the end code has 3 bits.
        {1, {{2, 2}, {1, 2}, {0, 2}, {3, 3}}, {1, 0}},
        {2, {{4, 3}, {1, 3}, {2, 3}, {5, 3}}, {1, 2}},
        {8, {{256, 9}, {3, 9}, {2, 9}, {257, 9}}, {3, 2}},
        // Clear, 3, a literal above 255, the entry "3 x", the code one past
        // the table ("3 x 3"), end.
        {9,
         {{512, 10}, {3, 10}, {300, 10}, {514, 10}, {516, 10}, {513, 10}},
         {3, 44, 3, 44, 3, 44, 3}},
        {10,
         {{1024, 11}, {3, 11}, {700, 11}, {1026, 11}, {1028, 11}, {1025, 11}},
         {3, 188, 3, 188, 3, 188, 3}},
        {11,
         {{2048, 12}, {3, 12}, {2047, 12}, {2050, 12}, {2052, 12}, {2049, 12}},
         {3, 255, 3, 255, 3, 255, 3}},
        {12, {{0xFFF, 12}, {3, 12}}, {}},
        {255, {{0xFF, 8}, {0xFF, 8}}, {}},
    };
    const std::vector<uint8_t> transparentSeven = {0x21, 0xF9, 4, 1, 0, 0, 7, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE("code size " + std::to_string(c.codeSize));
        const int width = c.pixels.empty() ? 2 : int(c.pixels.size());
        auto bytes = OneFrameGif(width, 1, WithCodeSize(c.codeSize, SubBlocks(PackCodes(c.codes))));
        bytes.insert(bytes.begin() + 25, transparentSeven.begin(), transparentSeven.end());
        if (!c.pixels.empty()) {
            try {
                Loaded l = Load(bytes);
                ASSERT_EQ(l.image->FrameCount(), 1);
                EXPECT_EQ(l.image->Frame(0).Data(), c.pixels);
                const int highest = *std::max_element(c.pixels.begin(), c.pixels.end());
                std::vector<std::string> warnings;
                if (highest >= 4)
                    warnings.push_back("Invalid color index: pixels of index " +
                                       std::to_string(highest) + " in a table of 4 colors");
                EXPECT_EQ(l.warnings, warnings);
            } catch (const GIFException& e) {
                ADD_FAILURE() << "refused: " << e.what();
            }
            continue;
        }
        TGIFImage image;
        TReadOnlyStream stream(bytes.data(), bytes.size());
        try {
            image.LoadFromStream(stream);
            ADD_FAILURE() << "loaded";
        } catch (const GIFException& e) {
            EXPECT_EQ(std::string(e.what()), "Invalid LZW code size " + std::to_string(c.codeSize) +
                                                 ": codes have at most 12 bits, so the size is "
                                                 "at most 11");
        }
        EXPECT_EQ(stream.Position(), 0);
    }
}

TEST(GifLzwDecode, DamagedDataNeverOverrunsAndReportsErrors)
{
    // A frame far larger than the data could fill is refused before memory
    // is taken for it, with a clear error, and the stream is left as it was.
    {
        std::vector<uint8_t> g = {'G',  'I',  'F',  '8',  '9', 'a', 1,   0,    1, 0,   0x80, 0,
                                  0,    0,    0,    0,    255, 255, 255, 0x2C, 0, 0,   0,    0,
                                  0xFF, 0xFF, 0xFF, 0xFF, 0,   2,   1,   0x44, 0, 0x3B};
        TGIFImage image;
        TReadOnlyStream stream(g.data(), g.size());
        EXPECT_THROW(
            {
                try {
                    image.LoadFromStream(stream);
                } catch (const GIFException& e) {
                    EXPECT_STREQ(e.what(), "Image size exceeds the available image data");
                    throw;
                }
            },
            GIFException);
        EXPECT_EQ(stream.Position(), 0);
    }
    // Random garbage after a valid header: loads or fails with an exception,
    // never touches memory it does not own (the sanitizers watch).
    std::mt19937 random(11);
    for (int round = 0; round < 300; ++round) {
        std::vector<uint8_t> junk(size_t(random() % 200));
        for (auto& b : junk)
            b = uint8_t(random());
        auto bytes = OneFrameGif(16, 16, WithCodeSize(int(random() % 12), junk));
        try {
            Load(bytes);
        } catch (const std::exception&) {
        }
    }
}

namespace {

// A hand-made code stream (m = 2: clear 4, end 5) and what it must give.
struct CodeStreamCase {
    const char* name;
    int width, height;
    bool interlaced;
    std::vector<std::pair<int, int>> codes;
    std::vector<uint8_t> pixels; // row order; unused when error is set
    const char* error = nullptr;
    int underruns = 0;
};

} // namespace

TEST(GifLzwDecode, CodeStreamEdges)
{
    const CodeStreamCase cases[] = {
        {"first code is not a clear code", 2, 1, false, {{1, 3}, {2, 3}, {5, 3}}, {1, 2}},
        {"first code after a clear is the end code: a pixel of that value",
         2,
         1,
         false,
         {{4, 3}, {5, 3}, {1, 3}, {5, 3}},
         {5, 1}},
        // 7 is beyond the next free code 6: taken as 6 would be, the
        // previous string plus its first pixel.
        {"code beyond the next free one",
         5,
         1,
         false,
         {{4, 3}, {1, 3}, {7, 3}, {6, 3}, {5, 4}},
         {1, 1, 1, 1, 1}},
        // ... which leaves entry 7 defined through itself.
        {"entry defined through itself",
         6,
         1,
         false,
         {{4, 3}, {1, 3}, {7, 3}, {6, 3}, {7, 4}},
         {},
         "Circular decoder table entry"},
        {"no data after the code size", 2, 2, false, {}, {0, 0, 0, 0}},
        // Rows come as 0, 4, 2, 1, 3; the data ends inside row 2 (its
        // second pixel is the padding of the last byte). Both the pixel
        // loop and the read after it find no bits left: named once.
        {"interlaced frame cut inside a row",
         2,
         5,
         true,
         {{4, 3}, {1, 3}, {1, 3}, {2, 3}, {2, 4}, {3, 4}},
         {1, 1, 0, 0, 3, 0, 0, 0, 2, 2},
         nullptr,
         1},
        // The last string is longer than the room left: the end code and
        // the block after it are skipped, not read.
        {"last string longer than the frame",
         2,
         1,
         false,
         {{4, 3}, {1, 3}, {6, 3}, {5, 3}, {7, 3}},
         {1, 1}},
    };
    for (const CodeStreamCase& c : cases) {
        std::vector<uint8_t> data = {2};
        if (!c.codes.empty())
            data = WithCodeSize(2, SubBlocks(PackCodes(c.codes)));
        auto bytes = OneFrameGif(c.width, c.height, data, c.interlaced, false);
        // A comment after the image data shows where the decoder left the
        // stream.
        if (!c.codes.empty())
            for (int b : {0x21, 0xFE, 1, int('x'), 0, 0x3B})
                bytes.push_back(uint8_t(b));
        if (c.error) {
            try {
                Load(bytes);
                ADD_FAILURE() << c.name << ": loaded";
            } catch (const GIFException& e) {
                EXPECT_STREQ(e.what(), c.error) << c.name;
            }
            continue;
        }
        Loaded l = Load(bytes);
        ASSERT_GE(l.image->FrameCount(), 1) << c.name;
        EXPECT_EQ(l.image->Frame(0).Data(), c.pixels) << c.name;
        EXPECT_EQ(std::count(l.warnings.begin(), l.warnings.end(), "Decoder bit buffer under-run"),
                  c.underruns)
            << c.name;
        if (!c.codes.empty()) {
            ASSERT_EQ(l.image->FrameCount(), 2) << c.name;
            ASSERT_EQ(l.image->Frame(1).Extensions().size(), 1u) << c.name;
        }
    }
}

// Root codes fill the table to 4096 entries at 12 bits; further codes add
// nothing and keep 12 bits until the clear code, after which codes are 3
// bits wide again.
TEST(GifLzwDecode, FullTableWaitsForDeferredClear)
{
    std::vector<std::pair<int, int>> codes = {{4, 3}, {1, 3}};
    int width = 3, nextFree = 6;
    std::vector<uint8_t> expected = {1};
    for (int i = 0; i < 4093; ++i) {
        codes.push_back({1, width});
        expected.push_back(1);
        if (nextFree < 4096 && ++nextFree == (1 << width) && width < 12)
            ++width;
    }
    ASSERT_EQ(width, 12);
    codes.push_back({4095, 12}); // the last entry: "1 1"
    expected.insert(expected.end(), {1, 1});
    codes.push_back({4, 12});
    codes.push_back({2, 3});
    codes.push_back({5, 3});
    expected.push_back(2);
    ASSERT_EQ(expected.size(), 17u * 241u);
    Loaded l = Load(OneFrameGif(241, 17, WithCodeSize(2, SubBlocks(PackCodes(codes)))));
    EXPECT_TRUE(l.image->Frame(0).Data() == expected);
    EXPECT_TRUE(l.warnings.empty());
}

// Sub-blocks may be shorter than a code: a 12-bit code can span three of
// them. giflib's own output, cut into blocks of 1 to 3 bytes, must decode as
// giflib decodes it.
TEST(GifLzwDecode, CodesSpanningShortSubBlocks)
{
    giftest::PeerImageSpec spec;
    spec.width = spec.height = 64;
    spec.globalBits = 8;
    giftest::PeerFrameSpec frame;
    frame.width = frame.height = 64;
    std::mt19937 random(5);
    for (int i = 0; i < 64 * 64; ++i)
        frame.pixels.push_back(uint8_t(i % 5 ? random() : i / 64));
    spec.frames.push_back(frame);
    std::vector<uint8_t> bytes = giftest::PeerEncode(spec);
    // One frame after a 256-colour global table, no extensions.
    const size_t codeSizeAt = 13 + 3 * 256 + 10;
    ASSERT_EQ(bytes[codeSizeAt - 10], 0x2C);
    std::vector<uint8_t> codes;
    size_t at = codeSizeAt + 1;
    while (bytes[at] != 0) {
        codes.insert(codes.end(), bytes.begin() + long(at + 1),
                     bytes.begin() + long(at + 1 + bytes[at]));
        at += bytes[at] + 1u;
    }
    for (size_t blockSize : {1u, 2u, 3u}) {
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + long(codeSizeAt + 1));
        for (size_t i = 0; i < codes.size(); i += blockSize) {
            size_t n = std::min(blockSize, codes.size() - i);
            cut.push_back(uint8_t(n));
            cut.insert(cut.end(), codes.begin() + long(i), codes.begin() + long(i + n));
        }
        cut.insert(cut.end(), bytes.begin() + long(at), bytes.end());
        ExpectSameAsPeer(cut, "blocks of " + std::to_string(blockSize));
    }
}

// ------------------------------------------------------------ block reader

namespace {

std::vector<uint8_t> SimpleGif()
{
    return OneFrameGif(
        3, 1, WithCodeSize(2, SubBlocks(PackCodes({{4, 3}, {1, 3}, {2, 3}, {3, 3}, {5, 3}}))));
}

} // namespace

TEST(GifBlockReader, SignaturePlacesAndCase)
{
    auto plain = SimpleGif();
    std::vector<uint8_t> fourInFront = {1, 2, 3, 4};
    fourInFront.insert(fourInFront.end(), plain.begin(), plain.end());
    EXPECT_EQ(Load(fourInFront).image->FrameCount(), 1);

    std::vector<uint8_t> threeInFront = {1, 2, 3};
    threeInFront.insert(threeInFront.end(), plain.begin(), plain.end());
    try {
        Load(threeInFront);
        FAIL() << "a stream with 3 foreign bytes in front must not load";
    } catch (const GIFException& e) {
        EXPECT_STREQ(e.what(), "Invalid GIF signature");
    }

    auto lower = plain;
    lower[0] = 'g';
    lower[1] = 'i';
    lower[2] = 'f';
    lower[3] = 'x'; // any version letters load
    EXPECT_EQ(Load(lower).image->FrameCount(), 1);
}

TEST(GifBlockReader, ZeroBytesBetweenBlocksAndMissingTrailer)
{
    auto bytes = SimpleGif();
    bytes.pop_back(); // no trailer
    Loaded noTrailer = Load(bytes);
    EXPECT_EQ(noTrailer.image->FrameCount(), 1);
    EXPECT_EQ(noTrailer.warnings,
              std::vector<std::string>{"Premature end of data: the file ends without a trailer"});

    auto frameStart = std::find(bytes.begin() + 13 + 12, bytes.end(), 0x2C);
    bytes.insert(frameStart, {0, 0, 0});
    bytes.push_back(0);
    bytes.push_back(0x3B);
    Loaded zeros = Load(bytes);
    EXPECT_EQ(zeros.image->FrameCount(), 1);
    EXPECT_EQ(zeros.image->Frame(0).Data(), (std::vector<uint8_t>{1, 2, 3}));
}

// A 0 byte where a block should start belongs to no block: it is skipped
// with a warning naming it, and the blocks on either side stay as they
// were. So a frame keeps its comment and its control block, with the
// control block's delay and transparency, whatever 0 bytes lie between
// them and its image.
TEST(GifBlockReader, ZeroBytesWhereABlockShouldStartAreSkippedAndNamed)
{
    auto join = [](const std::vector<std::vector<uint8_t>>& parts) {
        std::vector<uint8_t> bytes;
        for (const auto& part : parts)
            bytes.insert(bytes.end(), part.begin(), part.end());
        return bytes;
    };
    auto image = [&](const std::vector<std::pair<int, int>>& codes) {
        return join({giftest::ImageDescriptor(0, 0, 4, 1), {2}, SubBlocks(PackCodes(codes))});
    };
    // Code size 2: clear 4, end 5; the fourth pixel takes the codes to 4 bits.
    const std::vector<std::vector<uint8_t>> parts = {
        giftest::ScreenWithFourColours(4, 1),
        {0x21, 0xFE, 1, 'c', 0},         // a comment
        {0x21, 0xF9, 4, 0, 10, 0, 0, 0}, // delay 10, opaque
        image({{4, 3}, {1, 3}, {2, 3}, {3, 3}, {0, 4}, {5, 4}}),
        {0x21, 0xF9, 4, 1, 20, 0, 2, 0}, // delay 20, index 2 transparent
        image({{4, 3}, {3, 3}, {2, 3}, {1, 3}, {0, 4}, {5, 4}}),
        {0x3B},
    };
    struct Case {
        const char* label;
        size_t before; // the part the 0 bytes go in front of
        size_t zeros;
    };
    const Case cases[] = {
        {"a sound file", 0, 0},
        {"after the header, before the first frame's comment", 1, 1},
        {"between the first frame's comment and its control block", 2, 1},
        {"between the first frame's control block and its image", 3, 1},
        {"after the first image, before the second frame's control block", 4, 1},
        {"between the second frame's control block and its image", 5, 1},
        {"three between the second frame's control block and its image", 5, 3},
        {"before the trailer", 6, 2},
    };
    // Both frames whole, each with its own blocks.
    auto expectFrames = [](TGIFImage& image) {
        ASSERT_EQ(image.FrameCount(), 2);
        const TGIFSubImage& first = image.Frame(0);
        const TGIFSubImage& second = image.Frame(1);
        EXPECT_EQ(first.Data(), (std::vector<uint8_t>{1, 2, 3, 0}));
        EXPECT_EQ(second.Data(), (std::vector<uint8_t>{3, 2, 1, 0}));
        EXPECT_EQ(first.Extensions().size(), 2u);
        ASSERT_NE(first.GraphicControlExtension(), nullptr);
        ASSERT_NE(second.GraphicControlExtension(), nullptr);
        EXPECT_EQ(first.GraphicControlExtension()->Delay(), 10);
        EXPECT_FALSE(first.Transparent());
        EXPECT_EQ(second.GraphicControlExtension()->Delay(), 20);
        EXPECT_TRUE(second.Transparent());
        EXPECT_EQ(second.GraphicControlExtension()->TransparentColorIndex(), 2);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<std::vector<uint8_t>> damaged = parts;
        damaged.insert(damaged.begin() + long(c.before), std::vector<uint8_t>(c.zeros, 0));
        const size_t offset = join({parts.begin(), parts.begin() + long(c.before)}).size();
        Loaded l = Load(join(damaged));
        std::vector<std::string> warned;
        if (c.zeros == 1)
            warned.push_back("Unknown GIF block type: byte 0x00 at offset " +
                             std::to_string(offset) + ", skipped");
        else if (c.zeros > 1)
            warned.push_back("Unknown GIF block type: " + std::to_string(c.zeros) +
                             " bytes 0x00 at offset " + std::to_string(offset) + ", skipped");
        EXPECT_EQ(l.warnings, warned);
        expectFrames(*l.image);
    }
}

// A graphic control block announces the image that follows it: a file that
// ends there was cut, as one cut inside the image's descriptor, and is
// refused; so is one that ends before any image without a trailer (the
// header alone, or with zero bytes or a comment behind it). Other blocks
// after the last image, or a graphic control block before the trailer, are
// kept as a frame without pixels, and a header closed by the trailer is a
// picture without frames.
TEST(GifBlockReader, AFileEndingWhereAnnouncedImageShouldStartIsRefused)
{
    const std::vector<uint8_t> control = {0x21, 0xF9, 4, 0, 0, 0, 0, 0};
    const std::vector<uint8_t> comment = {0x21, 0xFE, 3, 'e', 'n', 'd', 0};
    std::vector<uint8_t> header = SimpleGif();
    header.resize(13 + 12); // the screen and its colour table
    std::vector<uint8_t> frame = SimpleGif();
    frame.pop_back(); // the image without the trailer
    auto join = [](std::vector<std::vector<uint8_t>> parts) {
        std::vector<uint8_t> bytes;
        for (const auto& part : parts)
            bytes.insert(bytes.end(), part.begin(), part.end());
        return bytes;
    };
    const std::vector<uint8_t> descriptorStart(frame.begin() + 25, frame.begin() + 30);
    struct Case {
        const char* label;
        std::vector<uint8_t> bytes;
        bool refused;
        int frames; // when loaded
    };
    const Case cases[] = {
        {"the only frame's control block", join({header, control}), true, 0},
        {"a control block after an image", join({frame, control}), true, 0},
        {"the control block and a comment", join({header, control, comment}), true, 0},
        {"cut inside the descriptor", join({frame, control, descriptorStart}), true, 0},
        {"a comment after the image", join({frame, comment}), false, 2},
        {"a control block before the trailer", join({frame, control, {0x3B}}), false, 2},
        {"the header alone", header, true, 0},
        {"the header and zero bytes", join({header, {0, 0}}), true, 0},
        {"the header and a comment", join({header, comment}), true, 0},
        {"the header and the trailer", join({header, {0x3B}}), false, 0},
        {"the header, a comment and the trailer", join({header, comment, {0x3B}}), false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        try {
            Loaded l = Load(c.bytes);
            EXPECT_FALSE(c.refused);
            EXPECT_EQ(l.image->FrameCount(), c.frames);
        } catch (const GIFException& e) {
            EXPECT_TRUE(c.refused) << e.what();
            EXPECT_EQ(std::string(e.what()).rfind("Premature end of data", 0), 0u) << e.what();
        }
    }
}

TEST(GifBlockReader, UnknownBlockTypeStopsWithTwoWarnings)
{
    auto bytes = SimpleGif();
    bytes.back() = 0x99; // in place of the trailer
    bytes.push_back(0x3B);
    Loaded l = Load(bytes);
    EXPECT_EQ(l.image->FrameCount(), 1);
    const std::string offset = std::to_string(bytes.size() - 2);
    EXPECT_EQ(l.warnings,
              (std::vector<std::string>{"Unknown GIF block type: byte 0x99 at offset " + offset,
                                        "Invalid Image trailer"}));
}

TEST(GifBlockReader, CommentAfterLastImageIsKeptInPlace)
{
    auto bytes = SimpleGif();
    bytes.pop_back();
    std::vector<uint8_t> comment = {0x21, 0xFE, 3, 'e', 'n', 'd', 0, 0x3B};
    bytes.insert(bytes.end(), comment.begin(), comment.end());
    Loaded l = Load(bytes);
    ASSERT_EQ(l.image->FrameCount(), 2);
    EXPECT_TRUE(l.image->Frame(1).Empty());
    ASSERT_EQ(l.image->Frame(1).Extensions().size(), 1u);
    TMemoryStream out;
    l.image->SaveToStream(out);
    const auto& written = out.Data();
    ASSERT_GE(written.size(), comment.size());
    EXPECT_TRUE(std::equal(comment.begin(), comment.end(), written.end() - long(comment.size())));
}

TEST(GifBlockReader, LoopExtensionsAndSelectors)
{
    struct Case {
        const char* ident;
        uint8_t selector;
        uint16_t loops;
    } cases[] = {{"NETSCAPE2.0", 1, 3}, {"ANIMEXTS1.0", 1, 0}, {"NETSCAPE2.0", 9, 7}};
    for (const Case& c : cases) {
        auto bytes = SimpleGif();
        std::vector<uint8_t> ext = {0x21, 0xFF, 11};
        ext.insert(ext.end(), c.ident, c.ident + 11);
        ext.insert(ext.end(), {3, c.selector, uint8_t(c.loops), uint8_t(c.loops >> 8), 0});
        bytes.insert(bytes.begin() + 13 + 12, ext.begin(), ext.end());
        Loaded l = Load(bytes);
        ASSERT_EQ(l.image->FrameCount(), 1) << c.ident;
        auto* loop = dynamic_cast<TGIFAppExtNSLoop*>(l.image->Frame(0).Extensions().at(0).get());
        ASSERT_NE(loop, nullptr) << c.ident;
        EXPECT_EQ(loop->Loops, c.loops);
        TMemoryStream out;
        l.image->SaveToStream(out);
        std::string text(out.Data().begin(), out.Data().end());
        EXPECT_NE(text.find(c.ident), std::string::npos) << "written back with its identifier";
    }
    // A loop sub-block too short for its content is an error.
    auto bytes = SimpleGif();
    std::vector<uint8_t> ext = {0x21, 0xFF, 11};
    ext.insert(ext.end(), {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 2, 1, 0, 0});
    bytes.insert(bytes.begin() + 13 + 12, ext.begin(), ext.end());
    EXPECT_THROW(Load(bytes), GIFException);
}

TEST(GifBlockReader, LongCommentLinesSplitAndReadBack)
{
    TGIFImage image;
    auto frame = std::make_unique<TGIFSubImage>(&image);
    frame->SetFrameBounds(0, 0, 2, 2);
    image.GlobalColorMap().AddColor(0x0000FF);
    image.GlobalColorMap().AddColor(0x00FF00);
    auto comment = std::make_unique<TGIFCommentExtension>(frame.get());
    comment->Text = {std::string(300, 'x'), "", "short"};
    frame->AddExtension(std::move(comment));
    image.AddFrame(std::move(frame));
    TMemoryStream out;
    image.SaveToStream(out);
    Loaded l = Load(out.Data());
    auto* back = dynamic_cast<TGIFCommentExtension*>(l.image->Frame(0).Extensions().at(0).get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Text,
              (std::vector<std::string>{std::string(255, 'x'), std::string(45, 'x'), "short"}));
}

TEST(GifColorMap, CapacityOverflowAndPadding)
{
    TGIFImage image;
    TGIFColorMap& map = image.GlobalColorMap();
    for (int i = 0; i < 256; ++i)
        map.AddColor(TColor(i));
    try {
        map.AddColor(0xABCDEF);
        FAIL();
    } catch (const GIFException& e) {
        EXPECT_STREQ(e.what(), "Color table overflow");
    }
    EXPECT_EQ(map.Count(), 256);
    EXPECT_EQ(map.Capacity(), 256);

    map.Clear();
    map.AddColor(0x0000FF);
    map.AddColor(0x00FF00);
    map.AddColor(0xFF0000);
    EXPECT_EQ(map.Capacity(), 16);
    EXPECT_EQ(map.BitsPerPixel(), 2);
    auto frame = std::make_unique<TGIFSubImage>(&image);
    frame->SetFrameBounds(0, 0, 1, 1);
    image.AddFrame(std::move(frame));
    TMemoryStream out;
    image.SaveToStream(out);
    const auto& d = out.Data();
    EXPECT_EQ(d[10] & 0x87, 0x81); // global table, size bits 1
    std::vector<uint8_t> table(d.begin() + 13, d.begin() + 25);
    EXPECT_EQ(table, (std::vector<uint8_t>{255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0}));

    // Unsorted maps find the last match, sorted ones the first.
    map.AddColor(0x0000FF);
    EXPECT_EQ(map.IndexOfColor(0x0000FF), 3);
    map.SetOptimized(true);
    EXPECT_EQ(map.IndexOfColor(0x0000FF), 0);
    EXPECT_THROW(map.DeleteColor(9), GIFException);
}

TEST(GifImage, BackdropColorAppendsOrOverflows)
{
    auto bytes = SimpleGif(); // global colours have no pure black? entry 0 is black
    Loaded l = Load(bytes);
    l.image->BackdropColor(0x00FFFFFF);
    EXPECT_EQ(l.image->GlobalColorMap().Count(), 5);
    EXPECT_EQ(l.image->Header().BackgroundColorIndex(), 4);

    TGIFImage full;
    for (int i = 1; i <= 256; ++i)
        full.GlobalColorMap().AddColor(TColor(i));
    EXPECT_THROW(full.BackdropColor(0), GIFException);
}
