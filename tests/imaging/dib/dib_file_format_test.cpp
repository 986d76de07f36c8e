// Picture files, the ".RSB" format, the palette component and importing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>

#include "dib_test_helpers.h"
#include "imaging/dib/bmp_codec.h"
#include "imaging/dib/dib_errors.h"
#include "imaging/dib/dib_format.h"
#include "imaging/dib/dib_palette.h"
#include "imaging/dib/dib_picture.h"
#include "imaging/dib/dib_stream.h"
#include "imaging/dib/memory_dib.h"
#include "test_support.h"

using dibtest::FillPattern;
using dibtest::FillPixels;
using dibtest::Pixel;
using dibtest::SetPixel;

namespace {

// A failed ASSERT leaves this helper but not the calling test, which then goes on without the
// file.
void WriteBinary(const std::string& path, const std::string& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// A JPEG of the given RGB rows (top-down), made with libjpeg's encoder.
std::string EncodeJpeg(int width, int height, const std::vector<uint8_t>& rgb)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The standard error handler of libjpeg ends the process on a fatal error, so no error return
    // is checked here.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer the library allocates the memory itself. Pointer and size are final once
    // jpeg_finish_compress has run, and the caller has to free the buffer.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // The highest quality keeps the loss small enough for the tolerance of 6 levels in the import
    // test.
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // next_scanline is advanced by the library with each row written, so it serves as both
        // loop counter and row index. The cast is needed because JSAMPROW is not const; the
        // encoder just reads the row.
        JSAMPROW row = const_cast<uint8_t*>(&rgb[info.next_scanline * width * 3]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    std::string out(reinterpret_cast<char*>(buffer), size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

std::vector<uint8_t> RsbBytes(int32_t version, int32_t w, int32_t h, int32_t r, int32_t g,
                              int32_t b, int32_t a, const std::vector<uint16_t>& words)
{
    // Seven 32-bit values, 28 bytes, come first: version, width, height and the bits for red,
    // green, blue and alpha. The 16-bit pixel words follow without row padding.
    TDIBMemoryStream s;
    for (int32_t v : {version, w, h, r, g, b, a})
        s.WriteInt32(v);
    s.Write(words.data(), words.size() * 2);
    return s.Bytes();
}

} // namespace

TEST(DibRsb, WritesTheUnmaskedLayout)
{
    TMemoryDIB dib(3, 2);
    FillPixels(dib, Pixel(0, 0, 0, 255));
    SetPixel(dib, 0, 0, Pixel(0, 0, 255, 0)); // red
    SetPixel(dib, 1, 0, Pixel(0, 255, 0, 0)); // green
    SetPixel(dib, 2, 0, Pixel(255, 0, 0, 0)); // blue
    SetPixel(dib, 2, 1, Pixel(255, 255, 255, 0));
    TDIBRSBFormat format;
    format.DIB = &dib;
    std::vector<int> progress;
    format.OnProgress = [&progress](TAbstractDIBFormat*, int percent) {
        progress.push_back(percent);
    };
    TDIBMemoryStream out;
    format.SaveToStream("x.rsb", out);
    // Red takes the top five bits (0xF800), green the middle six (0x07E0) and blue the low five
    // (0x001F). The words start with the top image row. Unmasked images declare 0 alpha bits, so
    // the alpha of 255 in the black pixels is lost.
    EXPECT_EQ(out.Bytes(), RsbBytes(1, 3, 2, 5, 6, 5, 0, {0xF800, 0x07E0, 0x001F, 0, 0, 0xFFFF}));
    EXPECT_EQ(progress, (std::vector<int>{0, 100}));
}

TEST(DibRsb, RoundTripsBothLayouts)
{
    for (bool masked : {false, true}) {
        TMemoryDIB dib(7, 5);
        FillPattern(dib, masked ? 3 : 9);
        dib.SetMasked(masked);
        TDIBRSBFormat format;
        format.DIB = &dib;
        TDIBMemoryStream stream;
        format.SaveToStream("", stream);
        TMemoryDIB back;
        format.DIB = &back;
        // Writing left the position at the end, so the stream must be rewound before the same
        // format object reads it into the second image.
        stream.SetPosition(0);
        format.LoadFromStream("", stream);
        ASSERT_EQ(back.Width(), 7);
        ASSERT_EQ(back.Height(), 5);
        EXPECT_EQ(back.Masked(), masked);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x) {
                uint32_t p = dib.PixelAt(x, y);
                // Unmasked, the low bits of each colour are dropped and alpha becomes 0. Masked,
                // each channel keeps its upper four bits, but alpha is also repeated into the
                // lower four: 0xA7 becomes 0xAA. That way 0xF comes back as a full 0xFF and opaque
                // pixels stay opaque.
                uint32_t expected =
                    masked ? (p & 0xF0F0F0F0u) | ((p >> 28) * 0x11u << 24) : (p & 0x00F8FCF8u);
                EXPECT_EQ(back.PixelAt(x, y), expected) << masked << " " << x << "," << y;
            }
    }
}

TEST(DibRsb, LoadsAGreenWord)
{
    TMemoryDIB dib;
    TDIBRSBFormat format;
    format.DIB = &dib;
    TDIBMemoryStream in(RsbBytes(1, 1, 1, 5, 6, 5, 0, {0x07E0}));
    format.LoadFromStream("", in);
    // The six green bits hold 63, which is shifted to 63 * 4 = 252 and not stretched to 255.
    EXPECT_EQ(dib.PixelAt(0, 0), Pixel(0, 252, 0, 0));
    EXPECT_FALSE(dib.Masked());
}

TEST(DibRsb, DamagedFilesRaiseAndLeaveTheImage)
{
    struct Case {
        std::vector<uint8_t> bytes;
        const char* message;
    };
    // The message shows which check stopped the read. The 100000 x 100000 file has no pixel words,
    // yet it reports its size and not a read error, so the size is checked before pixels are read.
    // The second case needs four words and has three; the last ends within the first 32-bit value.
    const Case cases[] = {
        {RsbBytes(2, 1, 1, 5, 6, 5, 0, {0}), "Only RSB version 1 is supported."},
        {RsbBytes(1, 2, 2, 5, 6, 5, 0, {1, 2, 3}), "Stream read error"},
        {RsbBytes(1, 100000, 100000, 5, 6, 5, 0, {}), "Invalid RSB image size."},
        {RsbBytes(1, -1, 5, 5, 6, 5, 0, {}), "Invalid RSB image size."},
        {RsbBytes(1, 1, 1, 9, 6, 5, 0, {0}), "Unsupported RSB bit layout."},
        {RsbBytes(1, 1, 1, 2, 2, 2, 0, {0}), "Unsupported RSB bit layout."},
        {{1, 0, 0}, "Stream read error"},
    };
    for (const Case& c : cases) {
        TMemoryDIB dib(2, 2);
        FillPattern(dib);
        std::vector<uint8_t> before(dib.Bits(), dib.Bits() + dib.ByteCount());
        TDIBRSBFormat format;
        format.DIB = &dib;
        TDIBMemoryStream in(c.bytes);
        try {
            format.LoadFromStream("", in);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        // The header may have been read in full before the error, so size and bytes are compared
        // to show that nothing was applied early.
        EXPECT_EQ(dib.Width(), 2);
        EXPECT_EQ(0, std::memcmp(dib.Bits(), before.data(), before.size()));
    }
}

TEST(DibRsb, RegistryAndDescriptions)
{
    // The RSB format must be the first entry of the program-wide list. Extensions are given with
    // their dot and compared without regard to case.
    ASSERT_FALSE(DIBFormats().empty());
    auto* rsb = dynamic_cast<TDIBRSBFormat*>(DIBFormats().front().get());
    ASSERT_NE(rsb, nullptr);
    EXPECT_EQ(rsb->GetDescription(), "Rogue spear bitmap");
    EXPECT_TRUE(rsb->CanLoadExtension(".rsb"));
    EXPECT_TRUE(rsb->CanSaveExtension(".RsB"));
    EXPECT_FALSE(rsb->CanLoadExtension(".bmp"));
    std::vector<std::string> filters;
    rsb->GetLoadFilter(filters);
    EXPECT_EQ(filters, (std::vector<std::string>{"Rogue spear bitmap (*.rsb)|*.rsb"}));
    int reported = -1;
    rsb->OnProgress = [&reported](TAbstractDIBFormat*, int p) { reported = p; };
    rsb->Progress(3, 6);
    EXPECT_EQ(reported, 50);
    // A total of 0 must not be divided by; it counts as finished.
    rsb->Progress(0, 0);
    EXPECT_EQ(reported, 100) << "a one-row image reports completion";
    // The format object belongs to the registry and outlives this test, while the callback refers
    // to a local variable, so it has to be removed here.
    rsb->OnProgress = nullptr;
}

// The constructor refuses an owner that is not a form, and a null owner as well, with the same
// exception type.
TEST(DibPalette, OwnerMustBeAForm)
{
    TDIBComponent plain;
    try {
        TDIBPalette palette(&plain);
        FAIL();
    } catch (const EDIBPaletteError& e) {
        EXPECT_STREQ(e.what(), "Palette owner must be a TCustomForm.");
    }
    EXPECT_THROW(TDIBPalette palette(nullptr), EDIBPaletteError);
}

TEST(DibPalette, GreyRampAndNearestIndex)
{
    dibtest::FakePaletteForm form;
    TDIBPalette palette(&form);
    // The ramp runs down from white, entry i having the level 255 - i. It ends at entry 234 with
    // level 21, which is therefore the nearest to black.
    EXPECT_EQ(palette.Entries()[0].Red, 255);
    EXPECT_EQ(palette.Entries()[234].Blue, 21);
    EXPECT_EQ(palette.NearestIndex(0x000000), 234);
    EXPECT_EQ(palette.NearestIndex(0xFFFFFF), 0);
    EXPECT_EQ(palette.NearestIndex(0x808080), 127);
    EXPECT_EQ(TDIBPalette::ColorDistance(0x010203, 0x000000), 1 + 4 + 9);
    dibtest::FakePaletteForm form2;
    TDIBPalette two(&form2);
    // Entries 0 and 1 are the sole candidates, as the rest are moved far off to 200. Level 15 is 5
    // away from both, a tie; level 16 is 6 from the first and 4 from the second.
    two.SetEntry(0, {10, 10, 10, 0});
    two.SetEntry(1, {20, 20, 20, 0});
    for (int i = 2; i < kDIBPaletteColors; ++i)
        two.SetEntry(i, {200, 200, 200, 0});
    EXPECT_EQ(two.NearestIndex(0x0F0F0F), 0) << "equal distance keeps the lower index";
    EXPECT_EQ(two.NearestIndex(0x101010), 1);
}

TEST(DibPalette, CreatesAndHooksAndCleansUp)
{
    dibtest::FakePaletteForm form;
    {
        TDIBPalette palette(&form);
        EXPECT_EQ(form.created, 1u);
        ASSERT_TRUE(form.hook);
        TDIBWindowMessage query{WM_DIB_QUERYNEWPALETTE, 0, 0, 0};
        form.mapped = 3;
        form.hook(query);
        EXPECT_EQ(query.Result, 3);
        EXPECT_EQ(form.invalidated, 1);
        EXPECT_EQ(form.paletteChanged, 1);
        // After the query and this notice from the form's own window there is one realization in
        // all. The notice from another window adds a second one and a repaint, so the two kinds
        // must be told apart by their window.
        TDIBWindowMessage fromSelf{WM_DIB_PALETTECHANGED, 77, 0, 0};
        form.hook(fromSelf);
        EXPECT_EQ(form.realized, (std::vector<bool>{true}));
        TDIBWindowMessage fromOther{WM_DIB_PALETTECHANGED, 12, 0, 0};
        form.hook(fromOther);
        EXPECT_EQ(form.realized, (std::vector<bool>{true, false}));
        EXPECT_EQ(form.invalidated, 2);
        // A message the palette does not handle goes on to the previous window procedure. The
        // count of 1 also shows that the three palette messages were not passed on.
        TDIBWindowMessage other{0x000F, 0, 0, 0};
        form.hook(other);
        EXPECT_EQ(form.savedCalls, 1);
    }
    EXPECT_EQ(form.deleted, 1);
    EXPECT_FALSE(form.hook) << "the window procedure is given back";
}

TEST(DibPalette, ColourStreamsAndTable)
{
    dibtest::FakePaletteForm form;
    TDIBPalette palette(&form);
    palette.SetEntry(5, {1, 2, 3, 4});
    TDIBMemoryStream colours;
    palette.WriteColors(colours);
    // 235 entries of four bytes each. Entry 5 starts at byte 20 with red, and its flags are at
    // byte 23.
    ASSERT_EQ(colours.Size(), 940u);
    EXPECT_EQ(colours.Bytes()[20], 1);
    EXPECT_EQ(colours.Bytes()[23], 4);

    dibtest::FakePaletteForm form2;
    TDIBPalette back(&form2);
    TDIBMemoryStream empty;
    back.ReadColors(empty);
    EXPECT_EQ(back.Entries()[5].Red, 250) << "an empty value changes nothing";
    // One byte short of a full set. The stream must be refused as a whole, so entry 5 keeps its
    // original red level of 255 - 5 = 250.
    std::vector<uint8_t> short939(colours.Bytes().begin(), colours.Bytes().end() - 1);
    TDIBMemoryStream bad(short939);
    try {
        back.ReadColors(bad);
        FAIL();
    } catch (const EDIBPaletteError& e) {
        EXPECT_STREQ(e.what(), "Invalid palette stream.");
    }
    EXPECT_EQ(back.Entries()[5].Red, 250);
    colours.SetPosition(0);
    uintptr_t handleBefore = back.Handle();
    back.ReadColors(colours);
    EXPECT_EQ(back.Entries()[5].Flags, 4);
    EXPECT_NE(back.Handle(), handleBefore) << "the palette is recreated";

    EXPECT_FALSE(palette.TableIsStored());
    palette.SetUseTable(true);
    ASSERT_NE(palette.LookupTable(), nullptr);
    // Cell 0 is black. Entry 5 is 1 + 4 + 9 = 14 away from it, while the darkest grey, 21, is 3 *
    // 441 = 1323 away. The last cell stands for level 252, which is entry 3.
    EXPECT_EQ(palette.LookupTable()[0], 5) << "entry 5 (1, 2, 3) is nearest to black";
    EXPECT_EQ(palette.LookupTable()[kDIBPaletteTableSize - 1], 3);
    TDIBMemoryStream table;
    palette.WriteTable(table);
    ASSERT_EQ(table.Size(), kDIBPaletteTableSize);
    table.SetPosition(0);
    // SetUseTable was not called on this palette, yet reading a table leaves it with one.
    back.ReadTable(table);
    EXPECT_EQ(0, std::memcmp(back.LookupTable(), palette.LookupTable(), kDIBPaletteTableSize));
    // The bytes are zeros, so a partial copy would turn cell 0 from 5 into 0 and be noticed.
    TDIBMemoryStream shortTable(std::vector<uint8_t>(100, 0));
    EXPECT_THROW(back.ReadTable(shortTable), EDIBReadError);
    EXPECT_EQ(back.LookupTable()[0], 5) << "a short table stream changes nothing";
}

TEST(DibPalette, UseTableOffAndOnRebuildsAndAssignCopies)
{
    dibtest::FakePaletteForm form;
    TDIBPalette palette(&form);
    palette.SetUseTable(true);
    palette.SetEntry(234, {255, 255, 255, 0}); // now two whites; black goes to grey 22
    palette.SetUseTable(false);
    EXPECT_EQ(palette.LookupTable(), nullptr);
    // Switching off drops the table and switching on computes it from the current entries. Black
    // now finds entry 233, level 255 - 233 = 22, since entry 234 has become white.
    palette.SetUseTable(true);
    EXPECT_EQ(palette.LookupTable()[0], 233);

    // During loading a table is provided but not computed, so cell 0 is 0 instead of 233. The
    // entries and the table come from streams then, and computing it would be wasted work.
    palette.BeginLoading();
    palette.SetUseTable(false);
    palette.SetUseTable(true);
    EXPECT_EQ(palette.LookupTable()[0], 0) << "while loading the table waits for its stream";
    palette.Loaded();

    dibtest::FakePaletteForm form2;
    TDIBPalette copy(&form2);
    // Assign takes over the entries and the use of a table, and it refuses a component of another
    // type.
    copy.Assign(palette);
    ASSERT_NE(copy.LookupTable(), nullptr);
    EXPECT_EQ(copy.Entries()[234].Red, 255);
    TDIBComponent notAPalette;
    try {
        copy.Assign(notAPalette);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Not a TDIBPalette Component");
    }
}

TEST(DibPalette, DesignTimeTableShowsProgressInTheCaption)
{
    dibtest::FakePaletteForm form;
    form.SetDesigning(true);
    TDIBPalette palette(&form);
    EXPECT_FALSE(form.hook) << "no window procedure hook while designing";
    // Captions set during construction are dropped, so the count covers the table alone: 64
    // progress texts from 0% to 100%, then the form's own caption put back.
    form.captions.clear();
    palette.SetUseTable(true);
    ASSERT_EQ(form.captions.size(), 65u);
    EXPECT_EQ(form.captions.front(), "Processing 0%");
    EXPECT_EQ(form.captions[63], "Processing 100%");
    EXPECT_EQ(form.captions.back(), "Main");
}

TEST(DibPictures, BitmapRoundTripIn24And32Bits)
{
    vxtest::TempDir dir;
    TMemoryDIB dib(5, 3); // odd width: 24-bit rows need padding
    FillPattern(dib, 11);
    // Five pixels of three bytes make 15, padded to 16 per row. A 24-bit file has no alpha, so
    // each pixel comes back with 255 and unmasked; a 32-bit file keeps its alpha and switches
    // masking on.
    for (int bits : {24, 32}) {
        std::string path = dir.file("p" + std::to_string(bits) + ".bmp");
        WriteBinary(path, EncodeBitmapFile(dib, bits));
        TMemoryDIB back;
        back.ImportImage(path);
        ASSERT_EQ(back.Width(), 5);
        ASSERT_EQ(back.Height(), 3);
        EXPECT_EQ(back.Masked(), bits == 32);
        EXPECT_EQ(back.ImageFilename, path);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) {
                uint32_t p = dib.PixelAt(x, y);
                uint32_t expected = bits == 32 ? p : (p | 0xFF000000u);
                EXPECT_EQ(back.PixelAt(x, y), expected) << bits << " " << x << "," << y;
            }
    }
}

namespace {

std::string BitmapHeader(int width, int height, int bits, uint32_t compression, uint32_t colours,
                         size_t dataSize)
{
    // Builds the headers and a zeroed palette; pixel bytes are appended by the caller. dataSize
    // goes into the file size field alone, so a header can announce data that is not there.
    std::string out(54 + colours * 4, '\0');
    auto put32 = [&out](size_t o, uint32_t v) { std::memcpy(&out[o], &v, 4); };
    auto put16 = [&out](size_t o, uint16_t v) { std::memcpy(&out[o], &v, 2); };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, static_cast<uint32_t>(out.size() + dataSize));
    put32(10, static_cast<uint32_t>(out.size()));
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    // The conversion keeps the bit pattern of a negative height, which marks a bitmap stored from
    // the top row down.
    put32(22, static_cast<uint32_t>(height));
    put16(26, 1);
    put16(28, static_cast<uint16_t>(bits));
    put32(30, compression);
    put32(46, colours);
    return out;
}

} // namespace

TEST(DibPictures, PaletteAndRunLengthBitmaps)
{
    // 8-bit, two colours, run-length: row 0 (bottom) "3 x index 1", row 1
    // a literal run 0,1,0 then end of bitmap.
    std::string file = BitmapHeader(3, 2, 8, 1, 2, 12);
    uint8_t pal[8] = {0x00, 0x00, 0xFF, 0, 0xFF, 0x00, 0x00, 0}; // red, blue
    std::memcpy(&file[54], pal, 8);
    const uint8_t data[] = {3, 1, 0, 0, 0, 3, 0, 1, 0, 0, 0, 1};
    file.append(reinterpret_cast<const char*>(data), sizeof data);
    TDIBPicture picture;
    DecodeBitmapFile(file, picture);
    ASSERT_EQ(picture.Width, 3);
    // Looks up a decoded pixel by memory row, where row 0 is the bottom of the picture.
    auto at = [&](int x, int memoryRow) {
        uint32_t v;
        std::memcpy(&v, &picture.Pixels[(memoryRow * 3 + x) * 4], 4);
        return v;
    };
    EXPECT_EQ(at(0, 0), 0x0000FFu); // blue
    EXPECT_EQ(at(2, 0), 0x0000FFu);
    EXPECT_EQ(at(0, 1), 0xFF0000u); // red
    EXPECT_EQ(at(1, 1), 0x0000FFu);
    EXPECT_FALSE(picture.Is32BitBitmap);

    // 1-bit, top-down (negative height).
    std::string mono = BitmapHeader(9, -2, 1, 0, 2, 8);
    uint8_t bw[8] = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0};
    std::memcpy(&mono[54], bw, 8);
    // Nine pixels need two bytes, padded to four. The highest bit is the leftmost pixel, so x 8 is
    // the top bit of the second byte. The first row in the file is the top one because of the
    // negative height, and it must land in memory row 1.
    const uint8_t rows[] = {0x80, 0x80, 0, 0, 0x7F, 0x00, 0, 0};
    mono.append(reinterpret_cast<const char*>(rows), sizeof rows);
    // The same picture object is used again, so the decoder must replace the size and pixels of
    // the first bitmap.
    DecodeBitmapFile(mono, picture);
    ASSERT_EQ(picture.Height, 2);
    uint32_t v;
    std::memcpy(&v, &picture.Pixels[(1 * 9 + 0) * 4], 4); // top row, x 0: set
    EXPECT_EQ(v, 0xFFFFFFu);
    std::memcpy(&v, &picture.Pixels[(1 * 9 + 8) * 4], 4); // top row, x 8: set
    EXPECT_EQ(v, 0xFFFFFFu);
    std::memcpy(&v, &picture.Pixels[(0 * 9 + 0) * 4], 4); // bottom row, x 0: clear
    EXPECT_EQ(v, 0u);
}

TEST(DibPictures, DamagedBitmapsAreRejectedBeforeAllocation)
{
    const std::string valid = EncodeBitmapFile(TMemoryDIB(4, 4), 24);
    // Sizes are taken from the header, so they have to be checked before memory is reserved: 60000
    // x 60000 pixels would need 14.4 GB. For run-length data the file length cannot serve as that
    // check, since a short file may describe many pixels; this is why a limit on the pixel count
    // is tested too.
    std::vector<std::string> damaged = {
        "",
        "BM",
        "XX" + valid.substr(2),
        valid.substr(0, valid.size() - 1),
        BitmapHeader(60000, 60000, 24, 0, 0, 0),     // pixels missing
        BitmapHeader(70000, 1, 24, 0, 0, 70000 * 3), // too wide
        BitmapHeader(4, 4, 7, 0, 0, 64),             // no such depth
        BitmapHeader(65535, 65535, 8, 1, 0, 0),      // run-length, too many pixels
        BitmapHeader(4, 4, 8, 9, 0, 64),             // unknown compression
    };
    for (size_t i = 0; i < damaged.size(); ++i) {
        TDIBPicture picture;
        EXPECT_THROW(DecodeBitmapFile(damaged[i], picture), EDIBPictureError) << i;
    }
}

TEST(DibPictures, JpegImportGetsOpaqueAlpha)
{
    vxtest::TempDir dir;
    // The colours meet at x = 8, where compression blurs them most. The samples at x 2 and 13 keep
    // away from that edge. The upper-case extension also checks that the loader is found
    // regardless of case.
    const int w = 16, h = 8;
    std::vector<uint8_t> rgb(w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rgb[(y * w + x) * 3];
            p[0] = x < 8 ? 250 : 10; // left half red, right half blue
            p[1] = 10;
            p[2] = x < 8 ? 10 : 250;
        }
    std::string path = dir.file("pic.JPG");
    WriteBinary(path, EncodeJpeg(w, h, rgb));
    TMemoryDIB dib;
    dib.ImportImage(path);
    ASSERT_EQ(dib.Width(), w);
    ASSERT_EQ(dib.Height(), h);
    EXPECT_FALSE(dib.Masked());
    uint32_t left = dib.PixelAt(2, 1), right = dib.PixelAt(13, 6);
    EXPECT_EQ(left >> 24, 255u);
    EXPECT_NEAR(int((left >> 16) & 0xFF), 250, 6); // red
    EXPECT_NEAR(int(left & 0xFF), 10, 6);
    EXPECT_NEAR(int(right & 0xFF), 250, 6); // blue
    EXPECT_NEAR(int((right >> 16) & 0xFF), 10, 6);
}

TEST(DibPictures, ImportFailuresLeaveTheImage)
{
    vxtest::TempDir dir;
    WriteBinary(dir.file("broken.jpg"), "\xFF\xD8\xFF\xE0 not really");
    WriteBinary(dir.file("broken.bmp"), "BM nothing");
    TMemoryDIB dib(2, 2);
    FillPattern(dib);
    std::vector<uint8_t> before(dib.Bits(), dib.Bits() + dib.ByteCount());
    // An empty message means that just the exception type is checked. The .xyz file is never
    // created, so its error shows that the extension is looked up before the file is opened.
    const struct {
        std::string file;
        std::string message;
    } cases[] = {
        {dir.file("missing.bmp"), "Cannot open file \"" + dir.file("missing.bmp") + "\"."},
        {dir.file("picture.xyz"), "Unknown picture file extension (.xyz)"},
        {dir.file("broken.bmp"), "Bitmap image is not valid"},
        {dir.file("broken.jpg"), ""},
    };
    for (const auto& c : cases) {
        try {
            dib.ImportImage(c.file);
            ADD_FAILURE() << c.file;
        } catch (const EDIBPictureError& e) {
            if (!c.message.empty()) {
                EXPECT_EQ(std::string(e.what()), c.message);
            }
        }
        EXPECT_EQ(dib.Width(), 2);
        EXPECT_EQ(0, std::memcmp(dib.Bits(), before.data(), before.size()));
        // The name must not be stored before the import has succeeded.
        EXPECT_TRUE(dib.ImageFilename.empty());
    }
}

TEST(DibPictures, ImportMaskTakesBlueAsAlpha)
{
    vxtest::TempDir dir;
    TMemoryDIB dib;
    // The mask file does not exist yet, so this message shows that the image is checked before the
    // file is opened.
    try {
        dib.ImportMask(dir.file("m.bmp"));
        FAIL();
    } catch (const EDIBError& e) {
        EXPECT_STREQ(e.what(), "You cannot import a mask until you have an image.");
    }
    TMemoryDIB mask(2, 1);
    // Blue differs strongly from green and red, so an alpha made from another channel or from an
    // average would not be 30.
    SetPixel(mask, 0, 0, Pixel(30, 200, 200, 0));
    SetPixel(mask, 1, 0, Pixel(220, 0, 0, 0));
    WriteBinary(dir.file("m.bmp"), EncodeBitmapFile(mask, 24));
    TMemoryDIB picture(4, 2); // mask is stretched to 4 x 2
    FillPixels(picture, Pixel(1, 2, 3, 255));
    picture.ImportMask(dir.file("m.bmp"));
    EXPECT_EQ(picture.MaskFilename, dir.file("m.bmp"));
    // Each mask pixel covers two columns and both rows of the 4 x 2 picture. The colour bytes 1,
    // 2, 3 stay and just the alpha of 255 is replaced.
    EXPECT_EQ(picture.PixelAt(0, 0), Pixel(1, 2, 3, 30));
    EXPECT_EQ(picture.PixelAt(1, 1), Pixel(1, 2, 3, 30));
    EXPECT_EQ(picture.PixelAt(2, 0), Pixel(1, 2, 3, 220));
    EXPECT_EQ(picture.PixelAt(3, 1), Pixel(1, 2, 3, 220));
}

TEST(DibPictures, OtherLibrariesCanRegisterLoaders)
{
    vxtest::TempDir dir;
    WriteBinary(dir.file("x.test1"), "abc");
    // The extension is registered in upper case and found for a lower-case file name. The loader
    // receives the file's contents, so three bytes make an image 3 x 1 with 12 pixel bytes. The
    // unusual extension avoids replacing a loader that other tests use.
    RegisterDIBPictureLoader(".TEST1", [](const std::string& bytes, TDIBPicture& p) {
        p.Width = static_cast<int>(bytes.size());
        p.Height = 1;
        p.Pixels.assign(p.Width * 4, 0x40);
    });
    TMemoryDIB dib;
    dib.ImportImage(dir.file("x.test1"));
    EXPECT_EQ(dib.Width(), 3);
    EXPECT_EQ(dib.PixelAt(2, 0), 0xFF404040u) << "not a 32-bit bitmap: alpha 255";
}
