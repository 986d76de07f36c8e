// Colour look-ups, ditherers, the octree quantizer, the DIB writer and
// ReduceColorDepth.

#include <gtest/gtest.h>

#include <set>

#include "imaging/gif/gif_color_reduction.h"
#include "imaging/gif/gif_types.h"

using namespace vxgif;

TEST(GifReduction, FixedLookups)
{
    TNetscapeColorLookup cube;
    int r, g, b;
    struct {
        // Cube levels are the multiples of 51 and each channel goes to the nearest one: 24 / 51 is
        // about 0.47 and becomes 0, while 100 / 51 is about 1.96 and becomes 102.
        int in, out;
    } cubeCases[] = {{24, 0}, {48, 51}, {255, 255}, {0, 0}, {100, 102}};
    for (auto c : cubeCases) {
        cube.Lookup(c.in, c.in, c.in, r, g, b);
        EXPECT_EQ(r, c.out) << c.in;
        EXPECT_EQ(b, c.out) << c.in;
    }
    // The index is 36 * red level + 6 * green level + blue level, so 255, 0, 51 has the levels 5,
    // 0, 1 and gives 181.
    EXPECT_EQ(cube.Lookup(255, 0, 51, r, g, b), 36 * 5 + 0 + 1);

    TMonochromeLookup mono;
    // 127 and 128 lie on either side of the threshold, so a shift by one in either direction fails
    // here.
    EXPECT_EQ(mono.Lookup(127, 127, 127, r, g, b), 0);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(mono.Lookup(128, 128, 128, r, g, b), 1);
    EXPECT_EQ(g, 255);

    TGrayScaleLookup gray;
    // The weights 77, 150 and 29 add up to 256, so the shift by 8 keeps the result within 0 to
    // 255. It also truncates: the second case sums to 4640, which gives 18.
    EXPECT_EQ(gray.Lookup(255, 0, 0, r, g, b), (77 * 255) >> 8);
    EXPECT_EQ(gray.Lookup(10, 20, 30, r, g, b), (77 * 10 + 150 * 20 + 29 * 30) >> 8);
}

TEST(GifReduction, FastLookupTakesTheFirstNearestEntry)
{
    // Entries 1 and 2 are the same red, so both are equally near to the first query and only the
    // search order decides that 1 is returned.
    HPALETTE palette = MakePalette({{0, 0, 0, 0}, {200, 0, 0, 0}, {200, 0, 0, 0}, {0, 0, 250, 0}});
    TFastColorLookup lookup(palette);
    int r, g, b;
    EXPECT_EQ(lookup.Lookup(190, 10, 0, r, g, b), 1);
    EXPECT_EQ(r, 200);
    // Dropping the low three bits puts this colour in cell (1, 1, 30), and 11, 12, 241 below falls
    // into the same one.
    EXPECT_EQ(lookup.Lookup(10, 10, 240, r, g, b), 3);
    // A colour in the same 5-bit cell gets the cell's answer.
    EXPECT_EQ(lookup.Lookup(11, 12, 241, r, g, b), 3);
}

TEST(GifReduction, RowsAlternateDirection)
{
    TNetscapeColorLookup lookup;
    for (int mode = 0; mode <= 6; ++mode) {
        auto ditherer = CreateDitherer(mode, 4, lookup);
        ASSERT_NE(ditherer, nullptr);
        std::vector<int> columns;
        int r, g, b;
        for (int row = 0; row < 2; ++row) {
            // The column runs off at 4 on the way right and below 0 on the way left, so one
            // condition ends rows of both directions. NextLine brings it back inside the row, to 3
            // after the first one.
            while (ditherer->Column() >= 0 && ditherer->Column() < 4) {
                columns.push_back(ditherer->Column());
                ditherer->Dither(0, 0, 0, r, g, b);
            }
            ditherer->NextLine();
        }
        EXPECT_EQ(columns, (std::vector<int>{0, 1, 2, 3, 3, 2, 1, 0})) << "mode " << mode;
    }
    EXPECT_EQ(CreateDitherer(7, 4, lookup), nullptr);
}

TEST(GifReduction, ColoursInThePaletteSpreadNoError)
{
    // Every colour of the image is a cube colour: each kernel writes exactly
    // the nearest index.
    const int w = 9, h = 5;
    TGIFBitmap source(w, h, TPixelFormat::pf24bit);
    std::vector<int> expected;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int rc = (x + y) % 6, gc = (x * 2) % 6, bc = (y * 3 + x) % 6;
            uint8_t* p = source.ScanLine(y) + 3 * x;
            // Pixels of 24 bits are stored blue, green, red.
            p[0] = uint8_t(51 * bc);
            p[1] = uint8_t(51 * gc);
            p[2] = uint8_t(51 * rc);
            // For x = 1, y = 1 the levels are red 2, green 2, blue 4, so the index is 72 + 12 + 4
            // = 88.
            expected.push_back(36 * rc + 6 * gc + bc);
        }
    // A multiple of 51 maps to itself, so the error left for the neighbours is zero and all seven
    // modes must agree index for index.
    for (int mode = 0; mode <= 6; ++mode) {
        TGIFBitmap copy = source;
        auto result = ReduceColorDepth(copy, 6, mode, nullptr, 8);
        ASSERT_EQ(result->PixelFormat(), TPixelFormat::pf8bit);
        std::vector<int> got;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                got.push_back(result->ScanLine(y)[x]);
        EXPECT_EQ(got, expected) << "mode " << mode;
    }
}

TEST(GifReduction, FloydSteinbergSpreadsTheError)
{
    // A flat grey between two cube levels dithers to a mix of both levels
    // whose average stays near the grey.
    const int w = 32, h = 32;
    TGIFBitmap source(w, h, TPixelFormat::pf24bit);
    for (int y = 0; y < h; ++y)
        std::fill(source.ScanLine(y), source.ScanLine(y) + 3 * w, uint8_t(70));
    auto result = ReduceColorDepth(source, 6, 1, nullptr, 8);
    std::set<int> levels;
    long sum = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t c = result->PixelBGRA(x, y);
            // The source is grey, so the lowest byte, blue, stands for all three channels.
            levels.insert(int(c & 255));
            sum += c & 255;
        }
    EXPECT_EQ(levels, (std::set<int>{51, 102}));
    // An average of 70 needs about 19 of every 51 pixels at 102 and the rest at 51. The tolerance
    // of 3 lets about 60 of the 1024 pixels fall on the other level.
    EXPECT_NEAR(double(sum) / (w * h), 70.0, 3.0);
}

TEST(GifReduction, OctreeKeepsFewColoursExactly)
{
    const int w = 10, h = 3;
    TGIFBitmap source(w, h, TPixelFormat::pf24bit);
    std::set<uint32_t> colors;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The colour depends on x alone, so the picture has ten distinct colours, fewer than
            // the 16 asked for, and none has to be merged. No channel wraps: blue ends at 225 and
            // green at 75.
            uint8_t* p = source.ScanLine(y) + 3 * x;
            p[0] = uint8_t(x * 25);
            p[1] = uint8_t(255 - x * 20);
            p[2] = uint8_t(x * 7 + 3);
            colors.insert(uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]);
        }
    // The palette always has the size asked for; the entries after the ten used ones are filled
    // with black.
    HPALETTE palette = BuildOctreePaletteOf(source, 16, 8, false);
    ASSERT_EQ(palette->size(), 16u);
    // Sets are compared because the order in which the tree lists its colours is not part of the
    // check.
    std::set<uint32_t> got;
    for (int i = 0; i < 10; ++i)
        got.insert(uint32_t((*palette)[size_t(i)].peRed) << 16 |
                   uint32_t((*palette)[size_t(i)].peGreen) << 8 | (*palette)[size_t(i)].peBlue);
    EXPECT_EQ(got, colors);
    for (int i = 10; i < 16; ++i) {
        const TPaletteEntry& e = (*palette)[size_t(i)];
        EXPECT_EQ(e.peRed | e.peGreen | e.peBlue, 0) << i;
    }
    // More colours than asked for: the tree is reduced to at most that many.
    TColorQuantizer quantizer(4, 8);
    for (int i = 0; i < 200; ++i)
        quantizer.AddColor(i, 255 - i, (i * 7) & 255);
    // Reducing an octree folds all children of a node into one leaf, so the count can drop by
    // several at once and end below the limit.
    EXPECT_LE(quantizer.LeafCount(), 4);
    EXPECT_EQ(quantizer.GetColorTable().size(), size_t(quantizer.LeafCount()));

    // 236 colours and the 20 stock ones fill all 256 entries. Stock colour 0 comes first and stock
    // colour 19 last, so they do not form one block at the front.
    HPALETTE withStock = BuildOctreePaletteOf(source, 236, 8, true);
    ASSERT_EQ(withStock->size(), 256u);
    EXPECT_EQ((*withStock)[0], (*StockPalette20())[0]);
    EXPECT_EQ((*withStock)[255], (*StockPalette20())[19]);
}

TEST(GifReduction, WriterChecksAndReduceEdgeCases)
{
    TGIFBitmap bitmap;
    try {
        TDIBWriter writer(bitmap, nullptr, 4, 4, TPixelFormat::pf4bit);
        FAIL();
    } catch (const GIFException& e) {
        EXPECT_STREQ(e.what(), "Unsupported PixelFormat");
    }
    try {
        TDIBWriter writer(bitmap, nullptr, 4, 0, TPixelFormat::pf8bit);
        FAIL();
    } catch (const GIFException& e) {
        EXPECT_STREQ(e.what(), "Invalid image dimensions");
    }
    {
        // The height comes before the width: this is 2 rows of 3 pixels, so row 2 is already out
        // of range.
        TDIBWriter writer(bitmap, GrayPalette256(), 2, 3, TPixelFormat::pf8bit);
        writer.RowPointer(0)[2] = 77;
        EXPECT_THROW(writer.RowPointer(2), GIFException);
        // A 40-byte info header is followed by 256 palette entries of 4 bytes each.
        EXPECT_EQ(writer.Header().size(), 40u + 1024u);
    }
    // The bitmap is read after the writer's block has closed, so the writer has been destroyed by
    // then.
    EXPECT_EQ(bitmap.Width(), 3);
    EXPECT_EQ(bitmap.ScanLine(0)[2], 77);
    EXPECT_EQ(bitmap.PixelBGRA(2, 0), 0xFF4D4D4Du);

    TGIFBitmap source(4, 4, TPixelFormat::pf24bit);
    // An unknown reduction or dither mode gives an empty bitmap, not a null pointer or an
    // exception, so callers have to test Empty().
    EXPECT_TRUE(ReduceColorDepth(source, 10, 0, nullptr, 8)->Empty());
    EXPECT_TRUE(ReduceColorDepth(source, 6, 9, nullptr, 8)->Empty());
    EXPECT_TRUE(ReduceColorDepth(source, 9, 0, nullptr, 8)->Empty()) << "no palette given";
    auto copy = ReduceColorDepth(source, 0, 0, nullptr, 8);
    EXPECT_EQ(copy->PixelFormat(), TPixelFormat::pf24bit);
    // The arguments are width, bits per pixel and alignment in bits. 3 * 8 = 24 bits round up to
    // 32, which is 4 bytes; 17 bits aligned to 16 also take 32.
    EXPECT_EQ(RowBytes(3, 8, 32), 4);
    EXPECT_EQ(RowBytes(3, 24, 32), 12);
    EXPECT_EQ(RowBytes(17, 1, 16), 4);
}
