// Gallery of the DIB image control and the magnifier in their states.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "dib_image_control_fixture.h"
#include "imaging/dib/dib_image_list.h"
#include "imaging/widgets/dib_image_control.h"
#include "imaging/widgets/dib_magnifier.h"
#include "test_support.h"

namespace {

using namespace dibimagetest;

// A 48 x 32 picture: a gradient chip with a dark pin row, so rotation shows.
void AddChip(TCustomDIBImageList& list)
{
    TMemoryDIB dib(48, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x) {
            // Packed as alpha, red, green, blue. Red runs from 40 to 228 and green from 60 to 184,
            // so neither exceeds 255 and spills into the channel above it.
            uint32_t v = 0xFF000000u | static_cast<uint32_t>(40 + x * 4) << 16 |
                         static_cast<uint32_t>(60 + y * 4) << 8 | 160u;
            // In the top four rows three dark pixels alternate with three of the gradient, which
            // makes eight pins.
            if (y < 4 && x % 6 < 3)
                v = 0xFF303030u;
            std::memcpy(dib.ScanLine(y) + x * 4, &v, 4);
        }
    dib.SetMasked(true); // the corners a rotation uncovers stay see-through
    list.DIBImages().Add().SetDIB(dib);
}

TEST(DIBImageGallery, WritesTheGallery)
{
    TDIBImageList list;
    AddChip(list);
    AddHalves(list, 200, 90);
    TDIBContainer gallery(nullptr, "dib_image_gallery");
    gallery.SetBounds(0, 0, 560, 260);
    gallery.SetColor(0xE0E0E0);
    auto place = [&](const char* name, int x, int y, auto setup) {
        auto* image = new TDIBImage(&gallery, name);
        image->SetDIBImageList(&list);
        image->IndexMain().SetDIBIndex(0);
        image->SetBounds(x, y, 48, 32);
        // Runs last, so a setup can replace the 48 x 32 bounds and the other common settings.
        setup(*image);
    };
    place("plain", 10, 10, [](TDIBImage&) {});
    place("stretched", 70, 10, [](TDIBImage& i) {
        i.SetBounds(70, 10, 120, 40);
        i.SetStretch(true);
    });
    place("scaled", 200, 10, [](TDIBImage& i) {
        i.SetScale(150);
        i.SetAutoSize(true);
    });
    place("rotated", 290, 10, [](TDIBImage& i) {
        i.SetAngle(30);
        i.SetAutoSize(true);
    });
    // Leaves margins of (90 - 48) / 2 = 21 at the sides and (60 - 32) / 2 = 14 above and below.
    place("centred", 370, 10, [](TDIBImage& i) {
        i.SetBounds(370, 10, 90, 60);
        i.SetCenter(true);
    });
    place("faded", 470, 10, [](TDIBImage& i) { i.SetOpacity(90); });
    // The magnifier over a red and blue picture, as on the start screen.
    auto* back = new TDIBImage(&gallery, "back");
    back->SetDIBImageList(&list);
    back->IndexMain().SetDIBIndex(1);
    back->SetBounds(10, 120, 200, 90);
    place("under_lens", 80, 150, [](TDIBImage&) {});
    auto* lens = new TDIBMagnifier(&gallery, "lens");
    lens->SetBounds(60, 130, 120, 70);
    lens->SetScale(110);
    lens->SetAngle(1);
    lens->SetOpacity(75);
    // Keeps its default scale. Its centre is (400, 180), the same as that of the chip placed under
    // it at (376, 164), so the chip grows evenly about its middle.
    auto* strong = new TDIBMagnifier(&gallery, "strong_lens");
    strong->SetBounds(300, 110, 200, 140);
    place("under_strong_lens", 376, 164, [](TDIBImage&) {});
    // The chip under this lens was created after it and would lie on top; raising the lens puts it
    // above again.
    strong->raise();
    std::string path = vxtest::RenderToPng(gallery, "dib_image_gallery");
    // Checks only that a file with content was written; how the controls look is not compared.
    EXPECT_TRUE(QFileInfo(QString::fromStdString(path)).size() > 0) << path;
}

} // namespace
