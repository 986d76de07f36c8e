// Colour reduction of 24-bit pixels to 256-colour palettes.
#include <gtest/gtest.h>

#include <set>

#include "kxcontrols/kx_color_reduction.h"
#include "kxcontrols/kx_gif_format.h"
#include "kxcontrols/widgets/kx_bitmap_stream.h"
#include "platform/canvas.h"
#include "platform/graphics_errors.h"
#include "platform/services.h"

// The reduction's names are used unqualified within this file only.
namespace kxcolorreductiontest {

using namespace kxgif;

namespace {

// The members are in R, G, B order, so the braces in the tests read that way, while the rows and
// the palette entries hold blue first.
struct Rgb {
    uint8_t r, g, b;
};

// One DIB row per image row, B, G, R, padded to four bytes.
std::vector<uint8_t> Rows24(int width, const std::vector<Rgb>& pixels)
{
    // The number of pixels must be a multiple of the width: the division rounds down, and a
    // partial last row would get no space.
    const int height = int(pixels.size()) / width;
    const size_t rowSize = size_t(BMPRowSize(width, 24));
    std::vector<uint8_t> rows(rowSize * size_t(height), 0);
    for (size_t i = 0; i < pixels.size(); ++i) {
        // The quotient picks the row and the remainder the column. With a width of 3 a row has 9
        // bytes padded to 12, so pixel 4 starts at 12 + 3 = 15.
        uint8_t* p = &rows[(i / size_t(width)) * rowSize + (i % size_t(width)) * 3];
        p[0] = pixels[i].b;
        p[1] = pixels[i].g;
        p[2] = pixels[i].r;
    }
    return rows;
}

uint8_t At(const std::vector<uint8_t>& dst8, int width, int x, int y)
{
    // 8-bit rows are padded as well: at a width of 3 a row takes 4 bytes, so (2, 1) is byte 6.
    return dst8[size_t(y) * size_t(BMPRowSize(width, 8)) + size_t(x)];
}

} // namespace

TEST(KxColorReduction, NearestLevelTables)
{
    struct Case {
        int levels, value, index;
    };
    // The pairs straddle the midpoints between evenly spaced levels. Four levels are 85 apart, so
    // the first border is 42.5: 0x2A (42) goes to level 0 and 0x2B (43) to level 1. With eight
    // levels, 0xED (237) is exactly halfway between 219 and 255 and goes to the lower one.
    const Case cases[] = {
        {4, 0x2A, 0}, {4, 0x2B, 1}, {4, 0xD4, 2}, {4, 0xD5, 3}, {6, 0x19, 0},
        {6, 0x1A, 1}, {6, 0xFF, 5}, {7, 0x15, 0}, {7, 0x16, 1}, {7, 0x6A, 2},
        {7, 0x6B, 3}, {8, 0x12, 0}, {8, 0x13, 1}, {8, 0xED, 6}, {8, 0xEE, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NearestLevelTable(c.levels)[size_t(c.value)], c.index)
            << c.levels << " levels, value " << c.value;
    // Level values are rounded to the nearest integer: 3 * 255 / 6 = 127.5 becomes 128, and 5 *
    // 255 / 7 = 182.1 becomes 182.
    EXPECT_EQ(LevelValues(7)[3], 0x80);
    EXPECT_EQ(LevelValues(8)[5], 0xB6);
}

TEST(KxColorReduction, FixedMappings)
{
    // The second colour lies exactly on levels 1, 3 and 4 of the six-level scale, and the third on
    // levels 3, 3 and 2 of the 7, 8 and 4 level scales. Their palette entries must therefore give
    // back the colour unchanged.
    const std::vector<Rgb> pixels = {{255, 0, 0}, {0x33, 0x99, 0xCC}, {0x80, 0x6D, 0xAA}};
    const auto src = Rows24(3, pixels);
    std::vector<uint8_t> dst(size_t(BMPRowSize(3, 8)));
    TBMPPalette palette{};

    // The index is red * 36 + green * 6 + blue, with six levels each. That makes 58 for the second
    // pixel and fills 216 entries; entry 216 is the first one left over and holds the grey filler.
    Truncate666(3, 1, src.data(), dst.data(), palette);
    EXPECT_EQ(At(dst, 3, 0, 0), 5 * 36);
    EXPECT_EQ(At(dst, 3, 1, 0), 1 * 36 + 3 * 6 + 4);
    EXPECT_EQ(palette[1 * 36 + 3 * 6 + 4], (TBMPQuad{0xCC, 0x99, 0x33, 0}));
    EXPECT_EQ(palette[216], (TBMPQuad{0x80, 0x80, 0x80, 0x80}));

    // Seven reds, eight greens and four blues give red * 32 + green * 4 + blue, and so 224
    // entries. The third pixel lands on 96 + 12 + 2 = 110.
    Truncate784(3, 1, src.data(), dst.data(), palette);
    EXPECT_EQ(At(dst, 3, 0, 0), 6 * 32);
    EXPECT_EQ(At(dst, 3, 2, 0), 3 * 32 + 3 * 4 + 2);
    EXPECT_EQ(palette[3 * 32 + 3 * 4 + 2], (TBMPQuad{0xAA, 0x6D, 0x80, 0}));
    EXPECT_EQ(palette[224], (TBMPQuad{0x80, 0x80, 0x80, 0x80}));

    // The weights 77, 150 and 29 add up to 256, so the shift by 8 is the matching division and
    // white stays 255. Pure red becomes 76 and the second pixel 128.
    GrayScale(3, 1, src.data(), dst.data(), palette);
    EXPECT_EQ(At(dst, 3, 0, 0), (255 * 77) >> 8);
    EXPECT_EQ(At(dst, 3, 1, 0), (0x33 * 77 + 0x99 * 150 + 0xCC * 29) >> 8);
    EXPECT_EQ(palette[200], (TBMPQuad{200, 200, 200, 0}));

    // The channel kept goes by the column and not by strength: the second pixel keeps its green
    // 0x99 although its blue is larger. Its index is 38 + 64 = 102. Each channel has 64 shades in
    // steps of 4, so entry 10 is 40, and the entries from 192 on are unused.
    ChannelTriplets(3, 1, src.data(), dst.data(), palette);
    EXPECT_EQ(At(dst, 3, 0, 0), 255 >> 2);
    EXPECT_EQ(At(dst, 3, 1, 0), (0x99 >> 2) + 64);
    EXPECT_EQ(At(dst, 3, 2, 0), (0xAA >> 2) + 128);
    EXPECT_EQ(palette[10], (TBMPQuad{0, 0, 40, 0}));
    EXPECT_EQ(palette[64 + 10], (TBMPQuad{0, 40, 0, 0}));
    EXPECT_EQ(palette[128 + 10], (TBMPQuad{40, 0, 0, 0}));
    EXPECT_EQ(palette[200], TBMPQuad{});
}

TEST(KxColorReduction, MedianCutOfOneColourGivesOneEntry)
{
    const std::vector<Rgb> pixels(12, Rgb{0xF0, 0x80, 0x20});
    const auto src = Rows24(4, pixels);
    // The indices and the palette start out with values that cannot be right, so the checks show
    // that both are overwritten, including the unused palette entries.
    std::vector<uint8_t> dst(size_t(BMPRowSize(4, 8)) * 3, 0xEE);
    TBMPPalette palette;
    palette.fill(TBMPQuad{1, 2, 3, 4});
    // This argument works both ways: it goes in as the largest number of colours allowed and comes
    // back as the number used.
    int colors = 256;
    MedianCut(4, 3, src.data(), dst.data(), colors, palette);
    EXPECT_EQ(colors, 1);
    // Colours are cut to the high nibble and come back as nibble * 16 + 15: 0x20 gives 0x2F, 0x80
    // gives 0x8F and 0xF0 gives 0xFF.
    EXPECT_EQ(palette[0], (TBMPQuad{0x2F, 0x8F, 0xFF, 0}));
    EXPECT_EQ(palette[1], TBMPQuad{});
    EXPECT_EQ(palette[255], TBMPQuad{});
    EXPECT_EQ(At(dst, 4, 3, 2), 0);
}

TEST(KxColorReduction, MedianCutGivesEveryFewColourItsOwnEntry)
{
    // Two of the six pixels repeat a colour, so four entries are expected.
    const std::vector<Rgb> pixels = {{0, 0, 0},    {0xFF, 0, 0}, {0, 0xFF, 0},
                                     {0, 0, 0xFF}, {0xFF, 0, 0}, {0, 0, 0}};
    const auto src = Rows24(3, pixels);
    std::vector<uint8_t> dst(size_t(BMPRowSize(3, 8)) * 2);
    TBMPPalette palette{};
    int colors = 256;
    MedianCut(3, 2, src.data(), dst.data(), colors, palette);
    EXPECT_EQ(colors, 4);
    std::set<uint8_t> used;
    for (int i = 0; i < 6; ++i) {
        const uint8_t index = At(dst, 3, i % 3, i / 3);
        used.insert(index);
        const TBMPQuad& p = palette[index];
        const Rgb& want = pixels[size_t(i)];
        // Each single-entry box is its nibble x 16 + 15 (a zero channel
        // gives 15), and the near-black box becomes pure black.
        const bool black = !want.r && !want.g && !want.b;
        EXPECT_EQ(p.Red, want.r ? 0xFF : black ? 0 : 0x0F) << i;
        EXPECT_EQ(p.Green, want.g ? 0xFF : black ? 0 : 0x0F) << i;
        EXPECT_EQ(p.Blue, want.b ? 0xFF : black ? 0 : 0x0F) << i;
    }
    // Collecting the indices shows that no two of the four colours were put on the same entry.
    EXPECT_EQ(used.size(), 4u);
}

TEST(KxColorReduction, MedianCutSplitsAtHalfThePixels)
{
    // Reds 0x00, 0x40, 0x80, 0xC0 with pixel counts 1, 1, 1, 5: red has the
    // largest extent; the lower part takes entries while it stays within
    // half of the 8 pixels (three entries), the upper part keeps 0xC0.
    std::vector<Rgb> pixels = {{0x00, 0x50, 0x50}, {0x40, 0x50, 0x50}, {0x80, 0x50, 0x50}};
    for (int i = 0; i < 5; ++i)
        pixels.push_back({0xC0, 0x50, 0x50});
    const auto src = Rows24(8, pixels);
    std::vector<uint8_t> dst(size_t(BMPRowSize(8, 8)));
    TBMPPalette palette{};
    int colors = 2;
    MedianCut(8, 1, src.data(), dst.data(), colors, palette);
    EXPECT_EQ(colors, 2);
    EXPECT_EQ(At(dst, 8, 0, 0), 0);
    EXPECT_EQ(At(dst, 8, 2, 0), 0);
    EXPECT_EQ(At(dst, 8, 3, 0), 1);
    // Box 0: red nibbles 0, 4, 8 -> (12 x 16 + 15) div 3 = 69.
    EXPECT_EQ(palette[0].Red, 69);
    // The average runs over the three different colours in the box: the nibble 5 three times gives
    // 15, and (15 * 16 + 15) / 3 = 85.
    EXPECT_EQ(palette[0].Green, (15 * 16 + 15) / 3);
    EXPECT_EQ(palette[1].Red, 0xCF);
}

TEST(KxColorReduction, MedianCutLowerPartTakesAnEntryThatFillsExactlyHalf)
{
    // Reds 0x00, 0x40, 0xC0 with pixel counts 2, 2, 4: the lower part's
    // total reaches exactly half of the 8 pixels with the second entry, which
    // still joins it; 0xC0 alone makes the upper part.
    std::vector<Rgb> pixels = {{0x00, 0x50, 0x50}, {0x00, 0x50, 0x50}, {0x40, 0x50, 0x50},
                               {0x40, 0x50, 0x50}};
    for (int i = 0; i < 4; ++i)
        pixels.push_back({0xC0, 0x50, 0x50});
    const auto src = Rows24(8, pixels);
    std::vector<uint8_t> dst(size_t(BMPRowSize(8, 8)));
    TBMPPalette palette{};
    int colors = 2;
    MedianCut(8, 1, src.data(), dst.data(), colors, palette);
    EXPECT_EQ(colors, 2);
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(At(dst, 8, x, 0), x < 4 ? 0 : 1) << "pixel " << x;
    // Box 0: red nibbles 0 and 4 -> (4 x 16 + 15) div 2 = 39.
    EXPECT_EQ(palette[0].Red, 39);
    EXPECT_EQ(palette[1].Red, 0xCF);
}

TEST(KxColorReduction, PopularityPutsTheCommonestColoursFirst)
{
    std::vector<Rgb> pixels;
    for (int i = 0; i < 5; ++i)
        pixels.push_back({10, 20, 30});
    for (int i = 0; i < 3; ++i)
        pixels.push_back({200, 0, 0});
    pixels.push_back({0, 0, 250});
    pixels.push_back({198, 4, 0}); // not chosen with two colours: nearest is (200, 0, 0)
    const auto src = Rows24(10, pixels);
    std::vector<uint8_t> dst(size_t(BMPRowSize(10, 8)));
    TBMPPalette palette{};
    // With room for two colours, the counts of 5 and 3 win over the two single pixels. Entry 2 is
    // the first unused one and holds mid grey.
    PopularityMap(10, 1, palette, src.data(), dst.data(), 2, 0xFF, 0xFF, 0xFF);
    EXPECT_EQ(palette[0], (TBMPQuad{30, 20, 10, 0}));
    EXPECT_EQ(palette[1], (TBMPQuad{0, 0, 200, 0}));
    EXPECT_EQ(palette[2], (TBMPQuad{128, 128, 128, 0}));
    EXPECT_EQ(At(dst, 10, 0, 0), 0);
    EXPECT_EQ(At(dst, 10, 5, 0), 1);
    EXPECT_EQ(At(dst, 10, 9, 0), 1);
}

TEST(KxColorReduction, PopularityCoarsensBlueFirst)
{
    // 2050 colours that differ in pairs only in blue's lowest bit.
    std::vector<Rgb> pixels;
    // Red and green together number the 1025 pairs: red runs from 0 to 255 and green goes up by 40
    // each time red starts again. Merging blue 0 with blue 1 leaves 1025 different colours.
    for (int i = 0; i < 1025; ++i)
        for (uint8_t b : {uint8_t(0), uint8_t(1)})
            pixels.push_back({uint8_t(i % 256), uint8_t(i / 256 * 40), b});
    const int width = 50;
    const auto src = Rows24(width, pixels);
    const int height = int(pixels.size()) / width;
    std::vector<uint8_t> dst(size_t(BMPRowSize(width, 8)) * size_t(height));
    TBMPPalette palette{};
    PopularityMap(width, height, palette, src.data(), dst.data(), 256, 0xFF, 0xFF, 0xFF);
    // Finds the entry of the i-th pixel in source order. Pixels 0 and 1 are the first pair, 20 and
    // 21 the eleventh, and pixel 2 opens the pair whose red is one higher.
    const auto index = [&](size_t i) { return At(dst, width, int(i) % width, int(i) / width); };
    // Blue 0 and 1 of the same colour fell together; neighbouring reds
    // stayed apart.
    EXPECT_EQ(index(0), index(1));
    EXPECT_EQ(index(20), index(21));
    EXPECT_NE(index(0), index(2));
}

TEST(KxColorReduction, ReduceSetsImportantColours)
{
    TBMPImage source;
    source.Width = 2;
    source.Height = 1;
    source.BitCount = 24;
    source.Rows = Rows24(2, {{1, 2, 3}, {250, 250, 250}});
    struct Case {
        TColorMappingMethod method;
        uint32_t important;
    };
    // Median cut reports the two colours it found, and the truncating methods report their fixed
    // palette sizes. The others report 0, which in a bitmap header means that all entries matter.
    for (Case c : {Case{cmMedianCut, 2}, Case{cmTruncate784, 224}, Case{cmTruncate666, 216},
                   Case{cmPopularity, 0}, Case{cmGrayScale, 0}}) {
        const TBMPImage reduced = Reduce24To8(source, c.method);
        EXPECT_EQ(reduced.ClrImportant, c.important) << int(c.method);
        EXPECT_EQ(reduced.Palette.size(), 256u);
        // Sends the image through a written file and back, so the count is checked in the file
        // header too.
        const auto file = WriteBMPFile(reduced);
        EXPECT_EQ(ReadBMPFile(file).ClrImportant, c.important);
    }
}

TEST(KxColorReduction, BitmapStreams)
{
    TBitmap empty;
    EXPECT_THROW(BitmapToBMPStream(empty, pf8bit, cmPopularity), EInvalidGraphic);

    TBitmap picture(5, 3, pf24bit);
    // Pure green reads the same in R, G, B and B, G, R order, so the expected entry does not
    // depend on how the brush colour is laid out.
    picture.Canvas().Brush.Color = 0x00FF00;
    picture.Canvas().FillRect(Rect(0, 0, 5, 3));
    const auto stream8 = BitmapToBMPStream(picture, pf8bit, cmMedianCut);
    const TBMPImage image = ReadBMPFile(stream8);
    EXPECT_EQ(image.BitCount, 8);
    EXPECT_EQ(image.ClrImportant, 1u);
    // The empty channels become 15 by the nibble rule. Only a box that is near black in all three
    // channels is turned into pure black, and green is not.
    EXPECT_EQ(image.Palette[0], (TBMPQuad{0x0F, 0xFF, 0x0F, 0}));

    // The number of colours selects the bit depth: 2 fit in 1 bit, 16 in 4 bits, and 1000 are too
    // many for a palette and give 24 bits.
    const auto byColors = BitmapToBMPStreamForColors(picture, 2);
    EXPECT_EQ(ReadBMPFile(byColors).BitCount, 1);
    EXPECT_EQ(ReadBMPFile(BitmapToBMPStreamForColors(picture, 16)).BitCount, 4);
    EXPECT_EQ(ReadBMPFile(BitmapToBMPStreamForColors(picture, 1000)).BitCount, 24);

    std::string shown;
    // The hook answers the message box in place of a user, so the test does not wait for a click,
    // and it keeps the text for the check below.
    SetMessageDlgHook([&](const TMessageDlgRequest& request) {
        shown = request.text;
        return ModalResultOf(mbOK);
    });
    // A depth of 32 bits is refused in two steps: the message is shown first, and then the
    // exception ends the call.
    EXPECT_THROW(BitmapToBMPStream(picture, pf32bit, cmPopularity), kxgif::EAbort);
    EXPECT_EQ(shown, "Function not yet implemented");
    // The hook refers to the local string above, so it has to be removed before that string goes
    // out of scope.
    SetMessageDlgHook(nullptr);
}

} // namespace kxcolorreductiontest
