// GIF and icon files imported into DIB images, drawn as the picture class
// draws them on a fresh window-system DIB: the first frame or picture over
// black, every alpha byte 255.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <string>

#include "imaging/dib/dib_errors.h"
#include "imaging/dib/dib_image_list.h"
#include "imaging/dib/memory_dib.h"
#include "imaging/gif/gif_test_images.h"
#include "platform/icon.h"
#include "test_support.h"

namespace {

// Expected wherever the imported picture is see-through: no colour, but an alpha byte of 255. The
// probes compare all four bytes for it, so a pixel left at 0x00000000 would fail as well.
constexpr uint32_t kBlack = 0xFF000000;

// A 4 x 2 GIF: colours 0 (see-through), 6 and 9 on top, frame 2 all colour 3.
std::string WriteGIF(const std::string& path)
{
    // The eight indices fill the frame row by row: 0 6 6 9, then 9 9 0 6. That puts index 9 at (3,
    // 0), the see-through 0 at (2, 1) and 6 at (3, 1), which the probes below rely on. No probe
    // expects colour 3, so importing the second frame would show up at once.
    auto image = giftest::MakeImage(
        4, 2, {{0, 0, 4, 2, 0, 1, 0, 10, {0, 6, 6, 9, 9, 9, 0, 6}}, {0, 0, 4, 2, 3, 1, -1, 10}});
    image->SaveToFile(path);
    return path;
}

// A 3 x 2 icon: opaque red, see-through, half-transparent white; then blue.
std::string WriteIcon(const std::string& path)
{
    // This format keeps colour and alpha apart, so the see-through pixel can stay white
    // underneath. An import that ignored alpha would then give white at (1, 0), not black.
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.setPixel(0, 0, 0xFFFF0000);
    picture.setPixel(1, 0, 0x00FFFFFF);
    picture.setPixel(2, 0, 0x80FFFFFF);
    for (int x = 0; x < 3; ++x)
        picture.setPixel(x, 1, 0xFF0000FF);
    vxtest::WriteTextFile(path, EncodeIcon(picture));
    return path;
}

TEST(GifWidgetDibImport, GifAndIconFilesBecomeOpaquePixels)
{
    vxtest::TempDir dir;
    struct Probe {
        int x, y;
        uint32_t pixel; // 0xAARRGGBB as the DIB stores it
    };
    struct Case {
        const char* what;
        std::string file;
        int width, height;
        std::vector<Probe> probes;
    };
    // The files are written while this table is being built, so the temporary folder has to exist
    // before it and outlive the loop.
    const Case cases[] = {
        {"GIF, first frame only",
         WriteGIF(dir.file("clip.gif")),
         4,
         2,
         {{0, 0, kBlack},
          {1, 0, giftest::IndexBGRA(6)},
          {3, 0, giftest::IndexBGRA(9)},
          {2, 1, kBlack},
          {3, 1, giftest::IndexBGRA(6)}}},
        {"icon in capitals",
         WriteIcon(dir.file("logo.ICO")),
         3,
         2,
         {{0, 0, 0xFFFF0000}, {1, 0, kBlack}, {2, 0, 0xFF808080}, {1, 1, 0xFF0000FF}}},
    };
    for (const Case& c : cases) {
        TMemoryDIB dib;
        int changes = 0;
        // The count is checked as at least one, which leaves the import free to report its change
        // in several steps.
        dib.OnChange = [&changes](TAbstractSuperDIB*) { ++changes; };
        dib.ImportImage(c.file);
        EXPECT_EQ(dib.Width(), c.width) << c.what;
        EXPECT_EQ(dib.Height(), c.height) << c.what;
        EXPECT_FALSE(dib.Masked()) << c.what;
        EXPECT_GE(changes, 1) << c.what;
        EXPECT_EQ(dib.ImageFilename, c.file) << c.what;
        for (const Probe& p : c.probes) {
            // White at alpha 0x80 over black gives 255 * 128 / 255 = 128, or 0x80 in each colour.
            // For that probe the low byte, blue, is compared with a tolerance of 1; the other
            // probes must match exactly.
            const uint32_t got = dib.PixelAt(p.x, p.y);
            // Half-transparent pixels may round either way.
            if (p.pixel == 0xFF808080)
                EXPECT_NEAR(int(got & 0xFF), 0x80, 1) << c.what;
            else
                EXPECT_EQ(got, p.pixel) << c.what << " at " << p.x << "," << p.y;
        }
    }
}

TEST(GifWidgetDibImport, DamagedFilesRaiseAndLeaveTheImageAsItWas)
{
    vxtest::TempDir dir;
    // The bytes of bad.ico need the explicit length 6, because a plain literal would end at its
    // leading zero byte and write an empty file.
    const std::pair<const char*, std::string> files[] = {
        {"bad.gif", "GIF89a\x02"},
        {"empty.gif", ""},
        {"bad.ico", std::string("\0\0\1\0\5\0", 6)},
        {"text.ico", "not an icon"},
    };
    for (const auto& [name, bytes] : files) {
        vxtest::WriteTextFile(dir.file(name), bytes);
        // The image starts with a size and fill of its own, so a failed import that resized or
        // cleared it first would be noticed.
        TMemoryDIB dib(5, 3);
        dib.Fill(0x123456);
        EXPECT_THROW(dib.ImportImage(dir.file(name)), EDIBPictureError) << name;
        EXPECT_EQ(dib.Width(), 5) << name;
        EXPECT_EQ(dib.Height(), 3) << name;
        // Fill takes red in the low byte, while the stored pixel has blue there, so 0x123456 reads
        // back as 0x563412. The mask leaves the alpha byte out of the comparison.
        EXPECT_EQ(dib.PixelAt(4, 2) & 0xFFFFFF, 0x563412u) << name;
    }
}

TEST(GifWidgetDibImport, ImageListItemsLoadGifFilesOnDemand)
{
    vxtest::TempDir dir;
    const std::string file = WriteGIF(dir.file("board.gif"));
    TDIBImageList list;
    TDIBImagesItem& item = list.DIBImages().Add();
    // Nothing here calls ImportImage: the item gets a file name and a retrieval mode, and the
    // GetImage call has to bring in the pixels.
    item.SetImageRetrieval(TDIBImageRetrieval::irLoadOnDemand);
    item.StoredDIB().ImageFilename = file;
    TAbstractSuperDIB* dib = nullptr;
    ASSERT_TRUE(list.GetImage(0, dib));
    EXPECT_EQ(dib->Width(), 4);
    EXPECT_EQ(dib->PixelAt(3, 0), giftest::IndexBGRA(9));
}

} // namespace
