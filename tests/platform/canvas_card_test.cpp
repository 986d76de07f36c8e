// Draws a card of every canvas operation into a bitmap and renders it to a
// PNG, so a person can look at the classic look the canvas produces.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <fstream>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/glyphs.h"
#include "test_support.h"

namespace {

void DrawCard(TCanvas& c)
{
    c.Brush.Color = clBtnFace;
    c.FillRect(Rect(0, 0, 320, 200));
    TRect raised = Rect(8, 8, 120, 40);
    // Frame3D shrinks the rectangle it is given by the frame's width, so the second call draws its
    // ring just inside the first: the outer ring spans (8, 8, 120, 40), the inner one (9, 9, 119,
    // 39).
    c.Frame3D(raised, clBtnHighlight, cl3DDkShadow, 1);
    c.Frame3D(raised, cl3DLight, clBtnShadow, 1);
    c.Brush.Style = bsClear;
    // A fresh rectangle is needed because raised has shrunk to (10, 10, 118, 38) by now.
    TRect caption = Rect(8, 8, 120, 40);
    c.DrawText("&Raised", caption, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    TRect lowered = Rect(130, 8, 240, 40);
    c.Frame3D(lowered, clBtnShadow, clBtnHighlight, 1);
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWindow;
    // After one frame lowered is (131, 9, 239, 39), so the fill stops short of the bevel.
    c.FillRect(lowered);
    c.Pen.Color = clNavy;
    c.Brush.Color = clYellow;
    c.Rectangle(10, 50, 60, 90);
    c.Brush.Color = clLime;
    c.Ellipse(70, 50, 120, 90);
    c.Brush.Color = clAqua;
    c.RoundRect(130, 50, 180, 90, 12, 12);
    c.Brush.Color = clFuchsia;
    c.Pie(190, 50, 240, 100, 240, 75, 215, 50);
    const TPoint star[] = {{270, 50}, {285, 95}, {250, 65}, {290, 65}, {255, 95}};
    c.Brush.Color = clRed;
    c.Polygon(star);
    c.Pen.Mode = pmXor;
    c.Pen.Color = clWhite;
    c.Brush.Color = clWhite;
    // Xor with white inverts what the rectangle overlaps, here parts of the yellow rectangle and
    // the lime ellipse. The brush follows the pen mode just as the outline does.
    c.Rectangle(30, 70, 100, 110);
    c.Pen.Mode = pmCopy;
    c.DrawFocusRect(Rect(130, 100, 240, 120));
    c.Brush.Style = bsClear;
    c.Font.Name = "Arial";
    TRect wrapped = Rect(10, 120, 120, 190);
    c.DrawText("A longer text wraps at word breaks inside its box.", wrapped, DT_WORDBREAK);
    TRect ellipsis = Rect(130, 125, 240, 145);
    c.DrawText("An ellipsis ends this line", ellipsis, DT_SINGLELINE | DT_END_ELLIPSIS);
    // The orientation counts tenths of a degree, so 900 makes the text run upwards from its
    // starting point.
    c.Font.Orientation = 900;
    c.Font.Name = "Courier New";
    c.TextOut(295, 190, "Rotated");
    c.Font.Orientation = 0;
    TBitmap glyphs(40, 12, pf24bit);
    glyphs.Canvas().Brush.Color = clFuchsia;
    glyphs.Canvas().FillRect(Rect(0, 0, 40, 12));
    const struct {
        const char* name;
        int x;
    } placed[] = {{"check", 0}, {"arrow_down", 10}, {"radio", 22}};
    for (const auto& [name, x] : placed) {
        const QImage glyph = LoadGlyph(name);
        // Only fully opaque glyph pixels are copied; the rest keep the fuchsia that BrushCopy keys
        // out below.
        for (int y = 0; y < glyph.height(); ++y)
            for (int gx = 0; gx < glyph.width(); ++gx)
                if (qAlpha(glyph.pixel(gx, y)) == 255)
                    glyphs.SetPixelColor(x + gx, y, ColorFromQRgb(glyph.pixel(gx, y)));
    }
    // The brush has been clear since the wrapped text, so keyed pixels leave the card's background
    // showing.
    c.BrushCopy(Rect(130, 160, 170, 172), glyphs, Rect(0, 0, 40, 12), clFuchsia);
}

} // namespace

TEST(CanvasCard, RendersEveryOperationToAPicture)
{
    TBitmap card(320, 200, pf32bit);
    DrawCard(card.Canvas());
    EXPECT_EQ(card.PixelColor(2, 2), ColorToRGB(clBtnFace));
    EXPECT_EQ(card.PixelColor(8, 8), ColorToRGB(clBtnHighlight));
    // Card pixel (136, 160) is sheet pixel (6, 0), within the check glyph placed at x = 0.
    EXPECT_EQ(card.PixelColor(136, 160), clBlack) << "the check glyph's ink";
    EXPECT_EQ(card.PixelColor(130, 160), ColorToRGB(clBtnFace)) << "keyed out around it";

    QLabel view;
    view.setPixmap(QPixmap::fromImage(card.ToImage()));
    view.resize(320, 200);
    const std::string path = vxtest::RenderToPng(view, "platform_canvas_card");
    EXPECT_TRUE(std::ifstream(path).good());
}
