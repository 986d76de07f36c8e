/*
 * Checks the bitmap class in its five pixel formats: row layout, palettes, resizing, format
 * conversion, canvas drawing and BMP files, and then JPEG decoding into a bitmap. Many tests write
 * by one path and read by another, such as pixel calls against raw scan lines or the class's own
 * files against Qt's reader, so that a mistake made alike in writing and reading still shows. A
 * colour value keeps red in its lowest byte, while true-colour rows store blue first. A load that
 * fails must throw and leave the target bitmap as it was.
 */
#include "platform/bitmap.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/canvas.h"
#include "platform/graphics_errors.h"
#include "platform/jpeg_decoder.h"
#include "test_support.h"

namespace {

// A bitmap of the format with a pattern only palette colours make up.
void Paint(TBitmap& bitmap)
{
    // Black and white come first because a 1-bit bitmap uses just those two. With six colours,
    // each row starts two colours further on: pixel (1, 2) takes index 1 + 4 = 5, navy. With two
    // colours the same pixel takes 5 % 2 = 1, white.
    const TColor colors[] = {clBlack, clWhite, clRed, clBlue, clLime, clNavy};
    const size_t count = bitmap.PixelFormat() == pf1bit ? 2 : 6;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            bitmap.SetPixelColor(x, y, colors[(x + 2 * y) % count]);
}

// Checks the sizes first and stops at the first difference, so one fault does not fill the output
// with a message per pixel.
void ExpectSamePixels(const TBitmap& a, const TBitmap& b)
{
    ASSERT_EQ(a.Width(), b.Width());
    ASSERT_EQ(a.Height(), b.Height());
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            ASSERT_EQ(a.PixelColor(x, y), b.PixelColor(x, y)) << x << "," << y;
}

std::string ValidBmp()
{
    TBitmap source(3, 2, pf8bit);
    Paint(source);
    return source.SaveToBytes();
}

} // namespace

TEST(Bitmap, ScanLinesAreLaidOutPerFormat)
{
    // Rows are padded to a multiple of four bytes. Five pixels take 15 bytes in 24-bit, padded to
    // 16, and three bytes in 4-bit, padded to 4. In the packed formats the leftmost pixel has the
    // highest bits, so pixel 1 is 0x40 in 1-bit and the low half of the first byte in 4-bit.
    struct Case {
        TPixelFormat format;
        int stride;                 // bytes per row for a width of 5
        std::vector<uint8_t> bytes; // row 0 after pixel 1 was set
        uint8_t lastByteMask;       // the bits of the last byte that hold pixels
    };
    // Pixel 1 is set to 0x00332211 (red 0x11) in true colour, to palette
    // entry 1 otherwise; every other pixel is palette entry 0 or black.
    const Case cases[] = {
        {pf32bit, 20, {0, 0, 0, 0xFF, 0x33, 0x22, 0x11, 0xFF, 0, 0, 0, 0xFF}, 0xFF},
        {pf24bit, 16, {0, 0, 0, 0x33, 0x22, 0x11, 0, 0, 0}, 0xFF},
        {pf8bit, 8, {0, 1, 0, 0, 0}, 0xFF},
        {pf4bit, 4, {0x01, 0x00, 0x00}, 0xF0},
        {pf1bit, 4, {0x40}, 0xF8},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.format);
        TBitmap bitmap(5, 2, test.format);
        EXPECT_EQ(bitmap.BytesPerScanLine(), test.stride);
        // New bitmaps are white, so the row is first set to black or to entry 0 to give the zeros
        // expected below.
        for (int x = 0; x < 5; ++x)
            bitmap.SetPixelColor(x, 0,
                                 BitsPerPixel(test.format) > 8 ? clBlack : bitmap.Palette()[0]);
        if (BitsPerPixel(test.format) > 8)
            bitmap.SetPixelColor(1, 0, 0x00332211);
        else
            bitmap.SetPixelColor(1, 0, bitmap.Palette()[1]);
        std::vector<uint8_t> row(bitmap.ScanLine(0), bitmap.ScanLine(0) + test.bytes.size());
        // Five pixels do not fill the last byte in the packed formats: 4-bit uses its upper half,
        // and 1-bit its upper five bits. The leftover bits are masked out because no pixel depends
        // on them.
        row.back() &= test.lastByteMask;
        EXPECT_EQ(row, test.bytes);
        // A positive distance of one stride means that rows lie top-down in memory.
        EXPECT_EQ(bitmap.ScanLine(1) - bitmap.ScanLine(0), test.stride);
    }
}

TEST(Bitmap, WritesThroughScanLinesShowInThePixels)
{
    TBitmap bitmap(4, 2, pf4bit);
    // With this palette the byte 0x21 reads as entry 2, green, for the left pixel and entry 1,
    // red, for the right one.
    bitmap.SetPalette({clBlack, clRed, clGreen});
    bitmap.ScanLine(1)[0] = 0x21; // pixels 0 and 1 of the second row
    EXPECT_EQ(bitmap.PixelColor(0, 1), clGreen);
    EXPECT_EQ(bitmap.PixelColor(1, 1), clRed);
    TBitmap wide(2, 1, pf32bit);
    uint8_t* row = wide.ScanLine(0);
    // At four bytes per pixel, the second pixel starts at byte 4. Its blue ends up highest in the
    // colour value, giving 0x102030.
    row[4] = 0x10; // blue
    row[5] = 0x20; // green
    row[6] = 0x30; // red
    EXPECT_EQ(wide.PixelColor(1, 0), 0x102030u);
    // The canvas takes the column first and then the row, and must see bytes written behind its
    // back.
    EXPECT_EQ(wide.Canvas().Pixels[1][0], 0x102030u);
}

TEST(Bitmap, ScanLineOutsideTheBitmapRaises)
{
    TBitmap bitmap(2, 2, pf8bit);
    // Valid rows are 0 and 1, so this is the first one past the end.
    EXPECT_THROW(bitmap.ScanLine(2), EInvalidGraphic);
    EXPECT_THROW(bitmap.ScanLine(-1), EInvalidGraphic);
}

TEST(Bitmap, NewBitmapsAreWhiteAndKeepPixelsWhenResized)
{
    for (TPixelFormat format : {pf1bit, pf4bit, pf8bit, pf24bit, pf32bit}) {
        SCOPED_TRACE(format);
        TBitmap bitmap(3, 3, format);
        EXPECT_EQ(bitmap.PixelColor(2, 2), clWhite);
        bitmap.SetPixelColor(1, 1, clBlack);
        // Growing changes where rows start: in 24-bit the stride goes from 12 to 20 bytes. Old
        // pixels therefore have to be carried over row by row, and the added area filled with
        // white.
        bitmap.SetSize(6, 5);
        EXPECT_EQ(bitmap.PixelColor(1, 1), clBlack);
        EXPECT_EQ(bitmap.PixelColor(0, 0), clWhite);
        EXPECT_EQ(bitmap.PixelColor(5, 4), clWhite);
    }
}

// A bitmap without columns (a control not laid out yet) grows like any other.
TEST(Bitmap, GrowsFromNoColumnsOrNoRows)
{
    for (TPixelFormat format : {pf1bit, pf8bit, pf24bit, pf32bit})
        for (auto [width, height] : {std::pair{0, 4}, std::pair{4, 0}, std::pair{0, 0}}) {
            SCOPED_TRACE(std::to_string(format) + " from " + std::to_string(width) + "x" +
                         std::to_string(height));
            TBitmap bitmap(width, height, format);
            // There are no old pixels to copy here, yet the whole new area must still come out
            // white, down to the last corner checked below.
            bitmap.SetSize(5, 6);
            EXPECT_EQ(bitmap.Width(), 5);
            EXPECT_EQ(bitmap.Height(), 6);
            EXPECT_EQ(bitmap.PixelColor(4, 5), clWhite);
        }
}

TEST(Bitmap, CanvasOnAPaletteBitmapStoresNearestEntriesOfChangedPixelsOnly)
{
    TBitmap bitmap(6, 6, pf8bit);
    std::vector<TColor> palette = {clWhite, clRed, 0x0000F0, clBlack};
    bitmap.SetPalette(palette);
    // Sets every pixel to entry 0, white in this palette, so the checks do not depend on what the
    // palette change did to earlier pixels.
    for (int y = 0; y < 6; ++y)
        std::fill_n(bitmap.ScanLine(y), 6, 0);
    bitmap.ScanLine(5)[5] = 2; // a near-duplicate of red, left undrawn
    // One step away from pure red (entry 1) and 14 from 0x0000F0 (entry 2), so the nearest entry
    // is 1.
    bitmap.Canvas().Brush.Color = 0x0000FE;
    // The right and bottom edges are excluded: columns and rows 0 to 2 are filled, and pixel (4,
    // 4) keeps entry 0.
    bitmap.Canvas().FillRect(Rect(0, 0, 3, 3));
    EXPECT_EQ(bitmap.ScanLine(1)[1], 1) << "nearest to the brush colour";
    EXPECT_EQ(bitmap.ScanLine(5)[5], 2) << "untouched pixels keep their entry";
    EXPECT_EQ(bitmap.ScanLine(4)[4], 0);
}

TEST(Bitmap, ChangingThePixelFormatConvertsThePixels)
{
    TBitmap bitmap(4, 1, pf32bit);
    bitmap.SetPixelColor(0, 0, clRed);
    bitmap.SetPixelColor(1, 0, 0x202020);
    bitmap.SetPixelColor(2, 0, 0xE0E0E0);
    // The conversions build on one another, so each step starts from the colours the previous one
    // left.
    bitmap.SetPixelFormat(pf4bit);
    EXPECT_EQ(bitmap.PixelColor(0, 0), clRed);
    bitmap.SetPixelFormat(pf1bit);
    EXPECT_EQ(bitmap.PixelColor(1, 0), clBlack);
    EXPECT_EQ(bitmap.PixelColor(2, 0), clWhite);
    bitmap.SetPixelFormat(pf24bit);
    // Going back to true colour does not restore what the 1-bit step dropped: the light grey stays
    // white.
    EXPECT_EQ(bitmap.PixelColor(2, 0), clWhite);
    EXPECT_TRUE(bitmap.Palette().empty());
}

// Between the true-colour formats every pixel keeps its colour, in rows
// padded differently (a width of 5 pads 24-bit rows by one byte), and a
// 32-bit pixel's fourth byte is 0xFF as drawing leaves it.
TEST(Bitmap, TrueColourFormatsConvertPixelByPixel)
{
    // Each channel follows the position in its own way, so swapped channels or shifted rows show.
    // Pixel (2, 1) has red 81, green 52 and blue 93, which is 0x5D3451. The largest value, blue
    // 213 at (4, 3), still fits a byte.
    const auto colourAt = [](int x, int y) {
        return static_cast<TColor>((x * 40 + 1) | (y * 50 + 2) << 8 | ((x + y) * 30 + 3) << 16);
    };
    const std::pair<TPixelFormat, TPixelFormat> cases[] = {{pf24bit, pf32bit}, {pf32bit, pf24bit}};
    for (auto [from, to] : cases) {
        TBitmap bitmap(5, 4, from);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x)
                bitmap.SetPixelColor(x, y, colourAt(x, y));
        bitmap.SetPixelFormat(to);
        ASSERT_EQ(bitmap.PixelFormat(), to);
        ASSERT_EQ(bitmap.BytesPerScanLine(), to == pf32bit ? 20 : 16);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x) {
                EXPECT_EQ(bitmap.PixelColor(x, y), colourAt(x, y)) << x << "," << y << " to " << to;
                if (to == pf32bit) {
                    EXPECT_EQ(bitmap.ScanLine(y)[x * 4 + 3], 0xFF) << x << "," << y;
                }
            }
    }
}

TEST(Bitmap, TransparentColourIsTheBottomLeftPixelUnlessFixed)
{
    TBitmap bitmap(3, 3, pf24bit);
    // Row 2 is the bottom row of three, so this is the corner that supplies the automatic colour.
    bitmap.SetPixelColor(0, 2, clTeal);
    EXPECT_EQ(bitmap.TransparentMode(), tmAuto);
    EXPECT_EQ(bitmap.TransparentColor(), clTeal);
    bitmap.SetTransparentColor(clRed);
    EXPECT_EQ(bitmap.TransparentMode(), tmFixed);
    EXPECT_EQ(bitmap.TransparentColor(), clRed);
    // Passing clDefault drops the fixed colour, and the corner pixel decides again.
    bitmap.SetTransparentColor(clDefault);
    EXPECT_EQ(bitmap.TransparentColor(), clTeal);
}

TEST(Bitmap, BmpFilesRoundTripEveryFormat)
{
    vxtest::TempDir dir;
    for (TPixelFormat format : {pf1bit, pf4bit, pf8bit, pf24bit, pf32bit}) {
        SCOPED_TRACE(format);
        // An odd width leaves padding in every format but 32-bit: 21 bytes become 24 in 24-bit, 7
        // become 8 in 8-bit.
        TBitmap source(7, 3, format);
        Paint(source);
        const std::string file = dir.file("picture.bmp");
        source.SaveToFile(file);
        // Starts without the source's format or palette, so both have to come from the file.
        TBitmap loaded;
        loaded.LoadFromFile(file);
        EXPECT_EQ(BitsPerPixel(loaded.PixelFormat()), BitsPerPixel(format));
        EXPECT_EQ(loaded.Palette(), source.Palette());
        ExpectSamePixels(loaded, source);
        // Compares the full stride, so the padding bytes must match as well as the pixels.
        for (int y = 0; y < 3; ++y)
            ASSERT_EQ(0, std::memcmp(loaded.ScanLine(y), source.ScanLine(y),
                                     static_cast<size_t>(source.BytesPerScanLine())));

        // Another reader sees the same picture.
        const std::string bytes = source.SaveToBytes();
        const QImage other = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()),
                                              static_cast<int>(bytes.size()), "BMP");
        ASSERT_FALSE(other.isNull());
        EXPECT_EQ(ColorFromQRgb(other.pixel(3, 1)), source.PixelColor(3, 1));
        // Would reveal rows read upside down: in the six-colour formats this pixel is lime, while
        // its mirror image in row 0 is black.
        EXPECT_EQ(ColorFromQRgb(other.pixel(0, 2)), source.PixelColor(0, 2));
    }
}

TEST(Bitmap, ReadsBmpFilesOfAnotherWriter)
{
    QImage image(5, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            image.setPixel(x, y, qRgb(x * 50, y * 60, 200 - x * 10));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "BMP"));
    TBitmap bitmap;
    bitmap.LoadFromBytes(data.toStdString());
    ASSERT_EQ(bitmap.Width(), 5);
    ASSERT_EQ(bitmap.Height(), 4);
    // The two colour types order their channels differently: red 200, green 180 and blue 160 are
    // 0xC8B4A0 in Qt and 0xA0B4C8 here, hence the conversion before comparing.
    EXPECT_EQ(bitmap.PixelColor(4, 3), ColorFromQRgb(image.pixel(4, 3)));
    EXPECT_EQ(bitmap.PixelColor(1, 0), ColorFromQRgb(image.pixel(1, 0)));
}

TEST(Bitmap, DamagedBmpRaisesAndLeavesTheBitmapUnchanged)
{
    const std::string valid = ValidBmp();
    // Overwrites bytes in a copy without changing its length, so every other field stays valid and
    // only the patched one can cause the refusal.
    auto patched = [&](size_t at, std::string bytes) {
        std::string copy = valid;
        copy.replace(at, bytes.size(), bytes);
        return copy;
    };
    // BMP numbers are little-endian: 1 << 30 is written as 00 00 00 40.
    auto u32 = [](uint32_t v) {
        return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    };
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The 14-byte file header has the pixel offset at 10. The info header after it starts with its
    // own size at 14, then width at 18, height at 22, bits per pixel at 28, compression at 30 and
    // the number of colours at 46. The huge case patches both sides, as 100000 times 100000 pixels
    // no longer fits 32 bits. The last case keeps 100 palette bytes, 25 entries.
    const Case cases[] = {
        {"empty", ""},
        {"not a bitmap", patched(0, "XX")},
        {"header cut short", valid.substr(0, 20)},
        {"pixels cut short", valid.substr(0, valid.size() - 3)},
        {"pixel offset past the end", patched(10, u32(1u << 30))},
        {"unknown header size", patched(14, u32(7))},
        {"zero width", patched(18, u32(0))},
        {"negative width", patched(18, u32(static_cast<uint32_t>(-3)))},
        {"huge size", patched(18, u32(100000)).replace(22, 4, u32(100000))},
        {"bits per pixel", patched(28, std::string{7, 0})},
        {"compressed", patched(30, u32(1))},
        {"palette too large", patched(46, u32(300))},
        {"palette cut short", valid.substr(0, 14 + 40 + 100)},
    };
    // Differs from the valid file in size and format, so even a partly applied load would be
    // noticed. The same bitmap goes through all the cases.
    TBitmap bitmap(2, 2, pf24bit);
    bitmap.SetPixelColor(1, 1, clRed);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_THROW(bitmap.LoadFromBytes(test.bytes), EInvalidGraphic);
        EXPECT_EQ(bitmap.Width(), 2);
        EXPECT_EQ(bitmap.PixelFormat(), pf24bit);
        EXPECT_EQ(bitmap.PixelColor(1, 1), clRed);
    }
    // A file that cannot be opened raises a different type from one with bad contents.
    EXPECT_THROW(bitmap.LoadFromFile("/nonexistent/picture.bmp"), EFOpenError);
    EXPECT_EQ(bitmap.PixelColor(1, 1), clRed);
    bitmap.LoadFromBytes(valid); // the unpatched file is fine
    EXPECT_EQ(bitmap.Width(), 3);
}

TEST(Bitmap, SavingToAFolderThatIsNotThereRaises)
{
    TBitmap bitmap(2, 2);
    EXPECT_THROW(bitmap.SaveToFile("/nonexistent/folder/picture.bmp"), EFOpenError);
}

namespace {

std::string JpegBytes(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // Quality 100 keeps the loss small enough for the tolerance in Near. The check has to be an
    // EXPECT because the fatal ASSERT form cannot be used in a function that returns a value.
    EXPECT_TRUE(image.save(&buffer, "JPG", 100));
    return data.toStdString();
}

// Allows each of the three channels to be off by up to 12, since JPEG does not keep exact values:
// 0xDC against 0xD2 differs by 10 and passes. The channels are converted to int before subtracting
// so that a negative difference does not wrap around.
bool Near(TColor a, TColor b)
{
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 12)
            return false;
    return true;
}

} // namespace

TEST(Jpeg, DecodesIntoA24BitBitmap)
{
    QImage image(32, 16, QImage::Format_RGB32);
    image.fill(qRgb(220, 30, 30));
    // The right half turns blue from column 16 on. The edge falls on a multiple of 16, where JPEG
    // blocks also end, so the halves do not bleed into each other.
    for (int y = 0; y < 16; ++y)
        for (int x = 16; x < 32; ++x)
            image.setPixel(x, y, qRgb(20, 40, 200));
    TBitmap bitmap;
    LoadJpegFromBytes(JpegBytes(image), bitmap);
    EXPECT_EQ(bitmap.PixelFormat(), pf24bit);
    EXPECT_EQ(bitmap.Width(), 32);
    EXPECT_EQ(bitmap.Height(), 16);
    // Blue is the highest byte of the expected value, so 0x1E1EDC is the red half: blue 30, green
    // 30, red 220.
    EXPECT_TRUE(Near(bitmap.PixelColor(4, 4), 0x1E1EDC)) << std::hex << bitmap.PixelColor(4, 4);
    EXPECT_TRUE(Near(bitmap.PixelColor(28, 12), 0xC82814)) << std::hex << bitmap.PixelColor(28, 12);
    const uint8_t* row = bitmap.ScanLine(4);
    EXPECT_GT(row[4 * 3 + 2], 200) << "red is the third byte of a pixel";
}

TEST(Jpeg, DecodesGreyPictures)
{
    QImage image(8, 8, QImage::Format_Grayscale8);
    image.fill(90);
    TBitmap bitmap;
    LoadJpegFromBytes(JpegBytes(image), bitmap);
    // A single grey channel must be spread over all three: 90 is 0x5A.
    EXPECT_TRUE(Near(bitmap.PixelColor(3, 3), 0x5A5A5A)) << std::hex << bitmap.PixelColor(3, 3);
}

TEST(Jpeg, DamagedDataRaisesAndLeavesTheBitmapUnchanged)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    const std::string valid = JpegBytes(image);
    // The last case keeps half of the file, so it begins like a proper picture and then runs out;
    // a partly decoded result must not reach the bitmap.
    const std::string cases[] = {"", "not a picture", valid.substr(0, 20),
                                 valid.substr(0, valid.size() / 2)};
    // An 8-bit target, because a successful decode would turn it into a 24-bit one and so reveal
    // any change.
    TBitmap bitmap(2, 2, pf8bit);
    for (const std::string& bytes : cases) {
        EXPECT_THROW(LoadJpegFromBytes(bytes, bitmap), EInvalidGraphic);
        EXPECT_EQ(bitmap.Width(), 2);
        EXPECT_EQ(bitmap.PixelFormat(), pf8bit);
    }
    EXPECT_THROW(LoadJpegFromFile("/nonexistent/picture.jpg", bitmap), EFOpenError);
}
