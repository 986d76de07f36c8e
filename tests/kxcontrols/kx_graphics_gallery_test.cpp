// Writes kx_graphics_gallery.png: what the Kx drawing helpers, the icon
// list and an animated cursor's frames look like, for a person to check.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPixmap>

#include "kx_ani_fixture.h"
#include "kxcontrols/widgets/kx_ani_file.h"
#include "kxcontrols/widgets/kx_const.h"
#include "kxcontrols/widgets/kx_emboss.h"
#include "kxcontrols/widgets/kx_embossed_bitmap.h"
#include "kxcontrols/widgets/kx_grid_cell.h"
#include "kxcontrols/widgets/kx_icon_list.h"
#include "kxcontrols/widgets/kx_transparent_draw.h"
#include "kxcontrols/widgets/kx_utils.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/icon.h"
#include "platform/image_list.h"
#include "test_support.h"

using namespace kxfixture;

namespace {

// A 16 x 16 glyph: a black arrow on a fuchsia (transparent) ground.
std::unique_ptr<TBitmap> ArrowGlyph()
{
    // The fuchsia fill comes first and the arrow stays clear of the bottom-left pixel, because
    // clDefault takes the transparent colour from that pixel.
    auto glyph = std::make_unique<TBitmap>(16, 16, pf24bit);
    TCanvas& c = glyph->Canvas();
    c.Brush.Color = clFuchsia;
    c.FillRect(Rect(0, 0, 16, 16));
    c.Brush.Color = clBlack;
    // The polygon's outline uses the pen and its inside the brush, so both must be black.
    c.Pen.Color = clBlack;
    const TPoint arrow[] = {{3, 2}, {12, 8}, {3, 14}};
    c.Polygon(arrow);
    c.Brush.Color = clRed;
    // The block covers x 4 to 6 and y 7 to 9; the check at the end of the test looks for its
    // middle.
    c.FillRect(Rect(4, 7, 7, 10));
    return glyph;
}

void Caption(TCanvas& canvas, int x, int y, const std::string& text)
{
    // A clear brush keeps the text from painting a box over the ground. The solid style is put
    // back afterwards because the next FillRect on this canvas needs it; the brush colour is left
    // alone.
    canvas.Brush.Style = bsClear;
    canvas.Font.Color = clBlack;
    canvas.TextOut(x, y, text);
    canvas.Brush.Style = bsSolid;
}

std::string GalleryCursor(uint32_t color, uint16_t hot)
{
    // One value serves for both hot spot coordinates, so the hot spots lie on the diagonal.
    return MakeIcon({.side = 16, .bits = 4, .color = color, .type = 2, .hotX = hot, .hotY = hot});
}

TEST(KxGallery, DrawingHelpersIconListAndCursorFrames)
{
    QImage page(560, 330, QImage::Format_RGB32);
    page.fill(ToQColor(clBtnFace));
    TCanvas canvas(page);
    auto glyph = ArrowGlyph();

    // Row 1: transparent drawing over a striped ground.
    Caption(canvas, 8, 4, "Transparent: none / default / stretched x2");
    canvas.Brush.Color = clYellow;
    for (int x = 8; x < 200; x += 8)
        canvas.FillRect(Rect(x, 22, x + 4, 60));
    // With clNone the fuchsia ground is drawn too, hiding the stripes; the next two calls let them
    // show through.
    DrawTransparentAt(canvas, 12, 30, *glyph, clNone);
    DrawTransparentAt(canvas, 40, 30, *glyph, clDefault);
    // The four zeros are the source part; an empty size there stands for the whole bitmap, here
    // doubled to 32 x 32.
    StretchDrawTransparent(canvas, *glyph, clFuchsia, 68, 22, 32, 32, 0, 0, 0, 0);

    // Row 1 right: embossed glyph and disabled image-list image.
    Caption(canvas, 240, 4, "Embossed / disabled image");
    auto embossed = MakeEmbossedBitmap(*glyph, clBlack);
    canvas.StretchDraw(Bounds(240, 22, 32, 32), *embossed);
    TImageList images(16, 16);
    // The glyph becomes image 0, drawn once disabled and once plain so the two can be compared
    // side by side.
    images.AddMasked(*glyph, clFuchsia);
    DrawDisabledImage(images, canvas, 290, 30, 0, clBtnHighlight, clBtnShadow, true);
    images.Draw(canvas, 320, 30, 0);

    // Row 1 far right: one cell of a 2 x 2 grid and a shortened caption.
    Caption(canvas, 380, 4, "Grid cell 3 of 2x2 / shortened");
    TBitmap grid(32, 32, pf24bit);
    const TColor cells[] = {clRed, clLime, clBlue, clTeal};
    for (int i = 0; i < 4; ++i) {
        grid.Canvas().Brush.Color = cells[i];
        // i % 2 is the column and i / 2 the row, the same order CopyGridCell counts in, so cell 3
        // is the teal one at the bottom right.
        grid.Canvas().FillRect(Bounds((i % 2) * 16, (i / 2) * 16, 16, 16));
    }
    TBitmap cell;
    CopyGridCell(&grid, &cell, 2, 2, 3);
    canvas.StretchDraw(Bounds(380, 22, 32, 32), cell);
    Caption(canvas, 420, 30, ShortenText("Next Week and Fast forward", canvas, 120));

    // Row 2: an icon list of three icons of different depths.
    Caption(canvas, 8, 80, "Icon list (1, 4, 24 bits)");
    TIconList list;
    const uint32_t colors[] = {0x0000C0, 0x00A000, 0xC06000};
    const int depths[] = {1, 4, 24};
    for (int i = 0; i < 3; ++i) {
        TIcon icon;
        icon.LoadFromBytes(MakeIcon({.side = 32, .bits = depths[i], .color = colors[i]}));
        list.Add(icon);
    }
    for (int i = 0; i < list.Count(); ++i)
        list.Icons(i)->Draw(canvas, 12 + i * 44, 100);

    // Row 3: an animated cursor's frames, strip and hot spots.
    Caption(canvas, 8, 150, "Animated cursor: strip, then frames with hot spot and rate");
    TAniSpec spec;
    // The header's rate is 6 for the whole cursor, while the list of rates below gives the frames
    // their own values. ANI rates count sixtieths of a second.
    spec.header = {.frames = 4, .steps = 4, .jifRate = 6, .flags = 1};
    spec.icons = {GalleryCursor(0x0000FF, 2), GalleryCursor(0x00C000, 5), GalleryCursor(0xFF0000, 8),
                  GalleryCursor(0x00C0C0, 11)};
    spec.rates = {6, 12, 18, 24};
    TAnimatedCursorImage ani;
    ani.LoadFromBytes(MakeAni(spec));
    TBitmap strip;
    strip.Canvas().Brush.Color = clWhite;
    ani.AssignTo(strip);
    // Four 16-pixel frames doubled take 128 pixels from x 12, so the strip ends at 140, before the
    // first single frame at 160.
    canvas.StretchDraw(Bounds(12, 170, strip.Width() * 2, strip.Height() * 2), strip);
    for (int i = 0; i < ani.FrameCount(); ++i) {
        const TIconFrame& frame = ani.Frames(i);
        const int x = 160 + i * 90;
        canvas.Brush.Color = clWhite;
        canvas.FillRect(Bounds(x, 170, 32, 32));
        TBitmap big;
        // A grid of one cell copies the whole icon into a bitmap, which StretchDraw can then
        // enlarge.
        CopyGridCell(frame.Icon.get(), &big, 1, 1, 0);
        canvas.StretchDraw(Bounds(x, 170, 32, 32), big);
        // The hot spot is scaled by 2 like the frame, and two neighbouring pixels make the mark as
        // wide as one source pixel.
        canvas.Pixels[x + frame.HotSpotX * 2][170 + frame.HotSpotY * 2] = clBlack;
        canvas.Pixels[x + frame.HotSpotX * 2 + 1][170 + frame.HotSpotY * 2] = clBlack;
        Caption(canvas, x, 206, "rate " + std::to_string(frame.Rate));
    }

    // Row 4: the library's two hand cursors.
    Caption(canvas, 8, 240, "Hand cursors: grab / drag");
    // Registration has to come before the cursors are looked up on the screen below.
    RegisterKxCursors();
    TIcon hand, drag;
    hand.SetImage(Screen().Cursors(crKxHand).pixmap().toImage());
    drag.SetImage(Screen().Cursors(crKxDragHand).pixmap().toImage());
    hand.Draw(canvas, 12, 260);
    drag.Draw(canvas, 56, 260);

    QLabel label;
    label.setPixmap(QPixmap::fromImage(page));
    // The label gets the page's exact size so that positions in the saved picture equal positions
    // on the page.
    label.resize(page.size());
    const std::string path = vxtest::RenderToPng(label, "kx_graphics_gallery");
    ASSERT_TRUE(QFile::exists(QString::fromStdString(path)));
    // The picture holds what was drawn: the stretched glyph's red block and
    // the strip's second frame.
    const QImage saved(QString::fromStdString(path));
    // Offset (11, 17) in the doubled glyph is source pixel (5, 8), the middle of the red block.
    EXPECT_EQ(ColorFromQRgb(saved.pixel(68 + 11, 22 + 17)), clRed);
    // Offset (48, 16) in the doubled strip is strip pixel (24, 8): past the first 16 columns, and
    // in the middle of the second frame, which is green.
    EXPECT_EQ(ColorFromQRgb(saved.pixel(12 + 2 * (16 + 8), 170 + 16)), 0x00C000u);
}

} // namespace
