// A gallery of DIB containers: controls blended at falling opacities over a
// plain colour, overlapping translucent shapes, and a tiled picture
// background with a control cut by the container's edge.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <string>

#include "dib_control_fixtures.h"
#include "imaging/dib/dib_image_list.h"
#include "imaging/widgets/dib_image_container.h"
#include "test_support.h"

using namespace dibtest;

namespace {

// A labelled tile: a coloured body, a darker frame and its caption.
class TCaptionedControl : public TCustomDIBControl {
public:
    TCaptionedControl(QWidget* owner, TColor color, std::string caption, bool round = false)
        : TCustomDIBControl(owner), color_(color), caption_(std::move(caption)), round_(round)
    {
    }

    void PaintContent() override
    {
        TCanvas& canvas = Canvas();
        canvas.Brush.Color = color_;
        canvas.Pen.Color = clWhite;
        if (round_)
            canvas.Ellipse(0, 0, Width(), Height());
        else
            canvas.Rectangle(0, 0, Width(), Height());
        canvas.Brush.Style = bsClear;
        canvas.Font.Color = clWhite;
        canvas.TextOut(4, Height() - 16, caption_);
    }

private:
    TColor color_;
    std::string caption_;
    bool round_;
};

TEST(DIBContainerGallery, RendersBlendedControlsOverColourAndTiles)
{
    QWidget window;
    window.resize(440, 200);

    auto* plain = new TDIBContainer(&window, "PlainContainer");
    plain->SetBounds(0, 0, 220, 200);
    plain->SetColor(0x503010);
    const uint8_t opacities[] = {255, 192, 128, 64, 0};
    for (int i = 0; i < 5; ++i) {
        auto* tile = new TCaptionedControl(plain, clRed, std::to_string(opacities[i]));
        tile->SetBounds(8 + i * 42, 10, 38, 60);
        tile->SetOpacity(opacities[i]);
    }
    const TColor discs[] = {clRed, clLime, clBlue};
    for (int i = 0; i < 3; ++i) {
        auto* disc = new TCaptionedControl(plain, discs[i], "", true);
        disc->SetBounds(40 + i * 45, 85 + (i % 2) * 30, 80, 80);
        disc->SetOpacity(150);
    }

    TDIBImageList list;
    TMemoryDIB& checker = list.DIBImages().Add().DIB();
    checker.SetSize(40, 40);
    checker.Fill(0xC0C0C0);
    checker.FillRect(0x808080, 0, 0, 20, 20);
    checker.FillRect(0x808080, 20, 20, 20, 20);
    auto* tiled = new TDIBImageContainer(&window, "TiledContainer");
    tiled->SetBounds(220, 0, 220, 200);
    tiled->SetDIBImageList(&list);
    tiled->SetImageIndex(0);
    tiled->SetTileMethod(TTileMethod::tmTile);
    auto* cut = new TCaptionedControl(tiled, clTeal, "cut at the edge");
    cut->SetBounds(-20, 20, 140, 50);
    auto* glass = new TCaptionedControl(tiled, clYellow, "160");
    glass->SetBounds(60, 90, 120, 80);
    glass->SetOpacity(160);

    const std::string path = vxtest::RenderToPng(window, "dib_container_gallery");
    EXPECT_TRUE(QFileInfo(QString::fromStdString(path)).size() > 0);
    // Samples of what the gallery shows.
    const QImage shot = window.grab().toImage();
    EXPECT_EQ(shot.pixel(25, 40) & 0xFFFFFF, 0xFF0000u) << "opaque tile";
    // Each tile is painted after one that left a clear brush on the shared
    // canvas, and still gets its fill.
    const uint32_t faded = shot.pixel(8 + 1 * 42 + 19, 40) & 0xFFFFFF;
    EXPECT_GT(Red(faded), 180);
    EXPECT_LT(Green(faded), 80);
    EXPECT_EQ(shot.pixel(8 + 4 * 42 + 19, 40) & 0xFFFFFF, Rgb(0x503010)) << "opacity 0";
    EXPECT_EQ(shot.pixel(220 + 5, 5) & 0xFFFFFF, 0x808080u) << "tile corner";
    EXPECT_EQ(shot.pixel(220 + 45, 5) & 0xFFFFFF, 0x808080u) << "next tile";
    EXPECT_EQ(shot.pixel(220 + 25, 5) & 0xFFFFFF, 0xC0C0C0u) << "light square";
}

} // namespace
