// Renders the texture panels in their kinds and states into a picture a
// person can look at: build/test/bin/screens/texture_gallery.png.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QWidget>

#include "imaging/dib/texture_shade_stream.h"
#include "imaging/widgets/texture_panel.h"
#include "platform/controls/label.h"
#include "test_support.h"

namespace {

// The parent owns the panel through Qt, so callers keep the pointer only to set it up and never
// delete it.
TEZTexturePanel* Panel(QWidget* parent, const char* name, int x, int y, const char* caption)
{
    auto* panel = new TEZTexturePanel(parent, name);
    panel->SetBounds(x, y, 150, 90);
    panel->SetCaption(caption);
    return panel;
}

// The point (75, 45) is the middle of the 150 by 90 panels Panel makes. A change of that size has
// to be repeated here, or the circle and square gradients lose their centre.
void Gradient(TEZTexturePanel* panel, TGradType type, TColor outer, TColor inner)
{
    panel->Settings().SetGradientType(type);
    panel->Settings().SetGradientColor1(outer);
    panel->Settings().SetGradientColor2(inner);
    panel->Settings().SetGradientX0(75);
    panel->Settings().SetGradientY0(45);
}

void PaintChecks(TBitmap& texture)
{
    texture.SetPixelFormat(pf24bit);
    texture.SetSize(16, 16);
    // Checks of 8 pixels: (0, 0) and (8, 8) give an even sum and the light colour, (8, 0) an odd
    // one and the dark. The 16 pixel side holds one light and one dark check, so the pattern
    // carries on unbroken from tile to tile.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            texture.SetPixelColor(x, y, ((x / 8 + y / 8) % 2) ? 0x3070C0 : 0xA0D0F0);
}

TEST(TextureGallery, RendersEveryKind)
{
    QWidget form;
    form.resize(650, 420);
    auto* back = new TEZTexturePanel(&form, "Desk");
    back->SetBounds(0, 0, 650, 420);
    back->SetCaption("");
    Gradient(back, gtTopBottom, 0x402010, 0xC08040);

    // Columns step by 160 and rows by 100, leaving 10 pixels between panels; the fourth column
    // ends at 490 + 150 = 640 of the form's 650.
    Gradient(Panel(back, "TopBottom", 10, 10, "Top to bottom"), gtTopBottom, clGray, clBtnFace);
    Gradient(Panel(back, "LeftRight", 170, 10, "Left to right"), gtLeftRight, clNavy, clAqua);
    Gradient(Panel(back, "Circle", 330, 10, "Circle"), gtCircle, clBlack, clYellow);
    Gradient(Panel(back, "Square", 490, 10, "Square"), gtSquare, clMaroon, clWhite);
    Gradient(Panel(back, "Horizontal", 10, 110, "Horizontal"), gtHorizontal, clGreen, clLime);
    Gradient(Panel(back, "Vertical", 170, 110, "Vertical"), gtVertical, clPurple, clFuchsia);

    TBitmap checks;
    PaintChecks(checks);
    const struct {
        const char* name;
        TTextureType type;
        int x;
    } textured[] = {{"Tile", ttTile, 330}, {"Center", ttCenter, 490}};
    for (const auto& t : textured) {
        TEZTexturePanel* panel = Panel(back, t.name, t.x, 110, t.name);
        panel->Settings().SetTexture(checks);
        panel->Settings().SetTextureType(t.type);
    }
    TEZTexturePanel* stretch = Panel(back, "Stretch", 10, 210, "Stretch smooth");
    stretch->Settings().SetTexture(checks);
    stretch->Settings().SetTextureSmooth(true);
    stretch->Settings().SetTextureType(ttStrech);

    TEZTexturePanel* shaded = Panel(back, "Shaded", 170, 210, "");
    shaded->Settings().SetTextureType(ttNone);
    shaded->SetColor(clWhite);
    shaded->SetBevelOuter(bvLowered);
    auto* box = new TEZTexturePanel(shaded, "Box");
    box->SetBounds(12, 12, 60, 30);
    box->Settings().SetGradientColor1(clRed);
    auto* title = new TLabel(shaded, "Title");
    title->SetCaption("Shaded text");
    title->SetBounds(40, 55, 100, 20);
    // Each record repeats the name and bounds of a child created above, so moving or renaming Box
    // or Title means changing both places.
    shaded->ReadTheData(
        WriteTheData(WriteShadeStream({{"Box", skRect, 1, 12, 12, 60, 30, "EZTex"},
                                       {"Title", skLabel, 1, 40, 55, 100, 20, "Label"}})));

    TEZTexturePanel* sizeable = Panel(back, "Sizeable", 330, 210, "Sizeable");
    sizeable->Settings().SetTextureType(ttNone);
    sizeable->Settings().SetSizeable(true);
    sizeable->SetBevelInner(bvLowered);

    TEZTexturePanel* round = Panel(back, "Round", 490, 210, "Shaped");
    Gradient(round, gtCircle, clTeal, clWhite);
    // As large as the panel, so the ellipse touches all four edges and leaves out only the
    // corners.
    TBitmap disc(150, 90, pf24bit);
    disc.Canvas().Brush.Color = clBlack;
    disc.Canvas().Ellipse(0, 0, 150, 90);
    round->Settings().SetShape(disc);

    for (int i = 0; i < 3; ++i) {
        TEZTexturePanel* glass =
            Panel(back, ("Glass" + std::to_string(i)).c_str(), 10 + 215 * i, 310, "See-through");
        // Replaces Panel's 150 by 90: at x 10, 225 and 440 the three fill the row up to 640.
        glass->resize(200, 100);
        glass->Settings().SetAlphaBlendColor(i == 0 ? clBlack : i == 1 ? clWhite : clBlue);
        // Gives 64, 128 and 192. A fourth panel would reach 256, which the cast turns into 0.
        glass->Settings().SetAlphaBlend(static_cast<uint8_t>(64 + 64 * i));
        glass->Settings().SetTextureType(ttBlend);
    }
    form.show();
    vxtest::RenderToPng(form, "texture_gallery"); // the faces behind compose first
    // The search is recursive, which it has to be: the see-through panels are children of the
    // desk, not of the form.
    for (TEZTexturePanel* panel : form.findChildren<TEZTexturePanel*>())
        if (panel->Settings().TextureType() == ttBlend)
            panel->RefreshTexture();
    const std::string path = vxtest::RenderToPng(form, "texture_gallery");
    // QFileInfo gives size 0 for a missing file too, so this catches both a failed and an empty
    // write. How the panels look is left to the person viewing the picture.
    EXPECT_TRUE(QFileInfo(QString::fromStdString(path)).size() > 0);
}

} // namespace
