// The texture panel: settings, the composed face, see-through tint, window
// shape, the stored shade list, and dragging and sizing by the user.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <stdexcept>
#include <vector>

#include "imaging/dib/texture_shade_stream.h"
#include "imaging/widgets/texture_bevels.h"
#include "imaging/widgets/texture_panel.h"
#include "imaging/widgets/texture_shades.h"
#include "platform/colors.h"
#include "platform/controls/label.h"

namespace {

// QWidget::grab() paints the widget and its children into a pixmap even if it was never shown, so
// a call here doubles as the way these tests bring about a paint. Converting to RGB32 drops alpha,
// which leaves plain colours to compare.
QImage Grab(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// TColor keeps red in its low byte while QRgb keeps blue there, so pixels have to be converted
// before they are compared with constants such as clRed.
TColor TextureColourAt(const QImage& image, int x, int y)
{
    return ColorFromQRgb(image.pixel(x, y));
}

// A panel without bevels or border, so every pixel is the face.
void PlainFace(TEZTexturePanel& panel, int width, int height)
{
    panel.resize(width, height);
    panel.SetBevelOuter(bvNone);
}

// A 4 x 2 texture whose pixels all differ.
void SetSmallTexture(TEZTexturePanel& panel)
{
    TBitmap texture(4, 2, pf24bit);
    // The values run from 0x101010 at (0, 0) to 0x808080 at (3, 1). They are greys, so a swapped
    // colour channel would go unnoticed in the texture tests.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            texture.SetPixelColor(x, y, static_cast<TColor>(0x101010 * (1 + x + 4 * y)));
    panel.Settings().SetTexture(texture);
}

// Repeats the formula of SetSmallTexture, and the two must change together. The arguments are
// texture coordinates, x 0 to 3 and y 0 to 1; the caller does any wrapping or scaling first.
TColor TexturePixel(int x, int y)
{
    return static_cast<TColor>(0x101010 * (1 + x + 4 * y));
}

TEST(TexturePanel, SettingsStartAsStoredAndGuardTheirRanges)
{
    TEZTexturePanel panel(nullptr);
    TEZTextureSettings& s = panel.Settings();
    EXPECT_EQ(panel.width(), 228);
    EXPECT_EQ(panel.height(), 100);
    // The gradient's origin is the middle of the default size: 228 / 2 = 114 and 100 / 2 = 50.
    EXPECT_EQ(s.GradientX0(), 114);
    EXPECT_EQ(s.GradientY0(), 50);
    EXPECT_EQ(s.TextureType(), ttGradient);
    EXPECT_EQ(s.AlphaBlend(), 128);
    EXPECT_TRUE(s.ShadeShow());

    // Counting starts here, so the total checked further down covers the two scale calls, the four
    // out-of-range calls and the three in-range ones.
    int changes = 0;
    s.OnChange = [&] { ++changes; };
    // The scale is clamped to the nearest limit: 0.1 becomes 0.2 and 7 becomes 5.0.
    s.SetTextureScale(0.1);
    EXPECT_DOUBLE_EQ(s.TextureScale(), 0.2);
    s.SetTextureScale(7);
    EXPECT_DOUBLE_EQ(s.TextureScale(), 5.0);
    // Height, diffusion and angle treat a bad value differently from the scale: 100 gives a height
    // of 5, not the limit 99. The angle is tried one step beyond each end, at 360 and at -1.
    s.SetShadeHeight(100);
    s.SetShadeDiffusion(10);
    s.SetShadeAngle(360);
    s.SetShadeAngle(-1);
    EXPECT_EQ(s.ShadeHeight(), 5);
    EXPECT_EQ(s.ShadeDiffusion(), 3);
    EXPECT_EQ(s.ShadeAngle(), 315);
    // These are values at the edge of each range, and they must be taken as they are. Together
    // with the calls above they pin the limits: 99 passes and 100 does not, 359 passes and 360
    // does not.
    s.SetShadeHeight(99);
    s.SetShadeDiffusion(0);
    s.SetShadeAngle(359);
    EXPECT_EQ(s.ShadeHeight(), 99);
    EXPECT_EQ(s.ShadeDiffusion(), 0);
    EXPECT_EQ(s.ShadeAngle(), 359);
    EXPECT_EQ(changes, 9); // every setter fires, in range or not
    // Moveable is assigned directly, without a setter, so no change is reported and the count
    // stays at 9.
    s.Moveable = true;
    EXPECT_EQ(changes, 9);
}

TEST(TexturePanel, SeeThroughPanelNeverShowsShades)
{
    TEZTexturePanel panel(nullptr);
    TEZTextureSettings& s = panel.Settings();
    // Choosing ttBlend switches the shades off by itself and marks the blend as pending; the blend
    // is done later, at a paint.
    s.SetTextureType(ttBlend);
    EXPECT_FALSE(s.ShadeShow());
    EXPECT_TRUE(panel.BlendPending());
    // While the type is ttBlend the setter ignores a request for shades. The same call works again
    // after the type has changed to ttNone.
    s.SetShadeShow(true);
    EXPECT_FALSE(s.ShadeShow());
    s.SetTextureType(ttNone);
    s.SetShadeShow(true);
    EXPECT_TRUE(s.ShadeShow());
    // The last type change replaced ttBlend, yet the field reads ttNone, so it does not simply
    // hold the type that was in force before the change.
    EXPECT_EQ(s.PreviousTextureType, ttNone);
}

TEST(TexturePanel, FaceIsComposedOnTheFirstPaint)
{
    TEZTexturePanel panel(nullptr);
    panel.RefreshTexture(); // before the first paint: nothing to compose
    EXPECT_TRUE(panel.BackBitmap().Empty());
    EXPECT_TRUE(panel.RebuildPending());
    PlainFace(panel, 60, 100);
    panel.Settings().SetGradientColor1(clBlack);
    panel.Settings().SetGradientColor2(clWhite);
    const QImage face = Grab(panel);
    // RefreshTexture and the setters above do not count as paints. One grab composes the face from
    // the settings in force by then and clears the pending rebuild.
    EXPECT_EQ(panel.PaintCount(), 1);
    EXPECT_FALSE(panel.RebuildPending());
    EXPECT_EQ(TextureColourAt(face, 30, 0), 0x000000u);
    // The rows fit 255 * y / height rounded down: 255 * 50 / 100 gives 127 (0x7F), and row 99
    // gives 252 (0xFC). The last row therefore stops just short of the second colour.
    EXPECT_EQ(TextureColourAt(face, 30, 50), 0x7F7F7Fu);
    EXPECT_EQ(TextureColourAt(face, 30, 99), 0xFCFCFCu);
}

TEST(TexturePanel, TexturesAreTiledCentredAndStretched)
{
    struct Case {
        TTextureType type;
        double scale;
        bool smooth;
        int x, y;
        TColor expected;
    };
    // The face is 20 x 10 and the texture 4 x 2. Tiling wraps, so (5, 3) reads texel (1, 1); at
    // scale 2, x = 9 is one pixel into the second tile and reads column 0. Centring leaves (20 -
    // 4) / 2 = 8 columns and (10 - 2) / 2 = 4 rows before the texture, with the panel's colour
    // around it. Stretching makes each texel 5 pixels wide, so x = 6 falls in column 1.
    const Case cases[] = {
        {ttTile, 1, false, 0, 0, TexturePixel(0, 0)},
        {ttTile, 1, false, 5, 3, TexturePixel(1, 1)},
        {ttTile, 1, false, 19, 9, TexturePixel(3, 1)},
        {ttTile, 2, false, 9, 3, TexturePixel(0, 1)}, // tiles of 8 x 4
        {ttCenter, 1, false, 8, 4, TexturePixel(0, 0)},
        {ttCenter, 1, false, 11, 5, TexturePixel(3, 1)},
        {ttCenter, 1, false, 7, 4, clRed},
        {ttCenter, 1, false, 12, 4, clRed},
        {ttStrech, 1, false, 0, 0, TexturePixel(0, 0)},
        {ttStrech, 1, false, 19, 9, TexturePixel(3, 1)},
        {ttStrech, 1, false, 6, 0, TexturePixel(1, 0)},
        {ttStrech, 1, true, 0, 0, TexturePixel(0, 0)},
    };
    for (const Case& c : cases) {
        TEZTexturePanel panel(nullptr);
        PlainFace(panel, 20, 10);
        panel.SetColor(clRed);
        SetSmallTexture(panel);
        panel.Settings().SetTextureScale(c.scale);
        panel.Settings().SetTextureSmooth(c.smooth);
        // The type is set after the texture is in place, because a textured type without a texture
        // drops back to ttNone, as the missing-texture test shows.
        panel.Settings().SetTextureType(c.type);
        const QImage face = Grab(panel);
        EXPECT_EQ(TextureColourAt(face, c.x, c.y), c.expected)
            << c.type << " scale " << c.scale << " at " << c.x << "," << c.y;
    }
}

// Two texels of 0 and 200 are stretched over four pixels. The expected values fit 200 * x / 4,
// which gives 50 (0x32) at x = 1 and 150 (0x96) at x = 3, so the last pixel is still a quarter
// short of the right texel.
TEST(TexturePanel, SmoothStretchBlendsNeighbours)
{
    TEZTexturePanel panel(nullptr);
    PlainFace(panel, 4, 1);
    TBitmap texture(2, 1, pf24bit);
    texture.SetPixelColor(0, 0, clBlack);
    texture.SetPixelColor(1, 0, 0xC8C8C8);
    panel.Settings().SetTexture(texture);
    panel.Settings().SetTextureSmooth(true);
    panel.Settings().SetTextureType(ttStrech);
    const QImage face = Grab(panel);
    EXPECT_EQ(TextureColourAt(face, 1, 0), 0x323232u);
    EXPECT_EQ(TextureColourAt(face, 3, 0), 0x969696u);
}

TEST(TexturePanel, MissingTextureFallsBackToPlainColour)
{
    for (TTextureType type : {ttCenter, ttTile, ttStrech}) {
        TEZTexturePanel panel(nullptr);
        PlainFace(panel, 20, 10);
        panel.SetColor(clYellow);
        panel.Settings().SetTextureType(type);
        const QImage face = Grab(panel);
        EXPECT_EQ(TextureColourAt(face, 10, 5), clYellow) << type;
        // The fallback changes the setting itself and not just what is drawn. Code that reads the
        // type back after a paint gets ttNone, and would have to choose the textured type again
        // after supplying a texture.
        EXPECT_EQ(panel.Settings().TextureType(), ttNone) << type;
    }
}

// Tests the colour choice on its own, without a panel or a paint. The system colours are compared
// unresolved, since ChooseBevelColors hands them back as they are.
TEST(TexturePanel, BevelColoursFollowBothCuts)
{
    const TColor c = clBtnFace, s = clBtnShadow, h = clBtnHighlight;
    struct Case {
        TBevelCut outer, inner;
        TColor o1, o2, i1, i2;
        bool drawOuter, drawInner;
    };
    // A lowered cut is shadow at the top left and highlight at the bottom right; bvRaised and
    // bvSpace are the reverse. With no outer cut the outer pair follows the inner cut, but neither
    // flag is set. An outer cut alone sets DrawOuter, and both cuts together set DrawInner
    // instead, so the two flags are not set at the same time.
    const Case cases[] = {
        {bvNone, bvNone, c, c, c, c, false, false},
        {bvNone, bvLowered, s, h, c, c, false, false},
        {bvNone, bvRaised, h, s, c, c, false, false},
        {bvNone, bvSpace, h, s, c, c, false, false},
        {bvLowered, bvNone, s, h, c, c, true, false},
        {bvLowered, bvLowered, s, h, s, h, false, true},
        {bvLowered, bvRaised, s, h, h, s, false, true},
        {bvRaised, bvNone, h, s, c, c, true, false},
        {bvSpace, bvNone, h, s, c, c, true, false},
        {bvRaised, bvLowered, h, s, s, h, false, true},
        {bvSpace, bvSpace, h, s, h, s, false, true},
    };
    for (const Case& k : cases) {
        const TBevelColors got = ChooseBevelColors(k.outer, k.inner, c);
        EXPECT_EQ(got.OuterTopLeft, k.o1) << k.outer << "/" << k.inner;
        EXPECT_EQ(got.OuterBottomRight, k.o2) << k.outer << "/" << k.inner;
        EXPECT_EQ(got.InnerTopLeft, k.i1) << k.outer << "/" << k.inner;
        EXPECT_EQ(got.InnerBottomRight, k.i2) << k.outer << "/" << k.inner;
        EXPECT_EQ(got.DrawOuter, k.drawOuter) << k.outer << "/" << k.inner;
        EXPECT_EQ(got.DrawInner, k.drawInner) << k.outer << "/" << k.inner;
    }
}

TEST(TexturePanel, BordersOnTheFace)
{
    struct Case {
        TBevelCut outer, inner;
        bool ctl3D;
        TColor topLeft, bottomRight;
    };
    const TColor face = clYellow;
    // System colours are resolved with ColorToRGB because they are compared with painted pixels.
    // An inner cut without an outer one leaves the face bare, which matches its two false flags in
    // the colour table. With Ctl3D off, both corners take the flat frame colour although the outer
    // cut is raised.
    const Case cases[] = {
        {bvRaised, bvNone, true, ColorToRGB(clBtnHighlight), ColorToRGB(clBtnShadow)},
        {bvLowered, bvNone, true, ColorToRGB(clBtnShadow), ColorToRGB(clBtnHighlight)},
        {bvNone, bvLowered, true, face, face},
        {bvRaised, bvNone, false, ColorToRGB(clWindowFrame), ColorToRGB(clWindowFrame)},
    };
    for (const Case& c : cases) {
        TEZTexturePanel panel(nullptr);
        panel.resize(30, 20);
        panel.Settings().SetTextureType(ttNone);
        panel.SetColor(face);
        panel.SetBevelOuter(c.outer);
        panel.SetBevelInner(c.inner);
        panel.SetCtl3D(c.ctl3D);
        const QImage image = Grab(panel);
        EXPECT_EQ(TextureColourAt(image, 0, 0), c.topLeft) << c.outer << "/" << c.inner << " " << c.ctl3D;
        // (29, 19) is the last pixel of the 30 x 20 panel, so this fails if the border is drawn
        // one pixel short or falls outside.
        EXPECT_EQ(TextureColourAt(image, 29, 19), c.bottomRight) << c.outer << "/" << c.inner;
        EXPECT_EQ(TextureColourAt(image, 15, 10), face);
    }
}

TEST(TexturePanel, SeeThroughPanelTintsWhatLiesBehind)
{
    struct Case {
        uint8_t alpha;
        TColor tint;
        TColor expected; // over the red parent
    };
    // Alpha is the weight of the tint, and 255 - alpha that of the background. Blue at 128 over
    // red leaves 127 (0x7F) in the low red byte and puts 128 (0x80) in the high blue byte, hence
    // 0x80007F. Alpha 0 shows the parent unchanged and 255 shows the tint alone.
    const Case cases[] = {
        {128, clBlack, 0x00007F}, // 127 * 255 / 255
        {255, clLime, clLime},
        {0, clLime, clRed},
        {128, clBlue, 0x80007F},
    };
    for (const Case& c : cases) {
        TEZTexturePanel parent(nullptr);
        parent.resize(120, 80);
        parent.SetCtl3D(false);
        parent.Settings().SetTextureType(ttNone);
        parent.SetColor(clRed);
        // The panel is a child widget of the parent, which deletes it, so the test must not.
        auto* glass = new TEZTexturePanel(&parent, "Glass");
        glass->SetBounds(20, 10, 60, 40);
        glass->SetCtl3D(false);
        glass->Settings().SetAlphaBlendColor(c.tint);
        glass->Settings().SetAlphaBlend(c.alpha);
        glass->Settings().SetTextureType(ttBlend);
        // A single grab is enough here: Qt paints a parent before its children, so the red face
        // exists by the time the glass looks behind itself. The glass covers x 20 to 79 and y 10
        // to 49, which puts (50, 30) inside it and (5, 40) outside.
        const QImage image = Grab(parent);
        EXPECT_EQ(TextureColourAt(image, 50, 30), c.expected) << int(c.alpha) << " " << c.tint;
        EXPECT_EQ(TextureColourAt(image, 5, 40), clRed);
        EXPECT_FALSE(glass->BlendPending());
    }
}

TEST(TexturePanel, SeeThroughPanelShowsSiblingsBelowIt)
{
    TEZTexturePanel parent(nullptr);
    parent.resize(120, 80);
    parent.SetCtl3D(false);
    parent.Settings().SetTextureType(ttNone);
    parent.SetColor(clWhite);
    // Sibling order matters: Qt stacks a later child above an earlier one, so this panel has to be
    // created before the glass to lie beneath it.
    auto* below = new TEZTexturePanel(&parent, "Below");
    below->SetBounds(0, 0, 50, 80);
    below->SetCtl3D(false);
    below->Settings().SetTextureType(ttNone);
    below->SetColor(clBlue);
    auto* glass = new TEZTexturePanel(&parent, "Glass");
    glass->SetBounds(30, 10, 60, 40);
    glass->SetCtl3D(false);
    // With alpha 0 the tint adds nothing, so the glass shows exactly the pixels it picked up from
    // behind.
    glass->Settings().SetAlphaBlend(0);
    glass->Settings().SetTextureType(ttBlend);
    Grab(parent); // the panels behind compose their faces first
    // Makes the glass sample again now that the faces behind it exist. The two panels overlap from
    // x = 30 to 49, so (40, 30) must show the sibling's blue, while (60, 30) has just the white
    // parent behind it.
    glass->RefreshTexture();
    const QImage image = Grab(parent);
    EXPECT_EQ(TextureColourAt(image, 40, 30), clBlue);
    EXPECT_EQ(TextureColourAt(image, 60, 30), clWhite);
}

TEST(TexturePanel, DesignedSeeThroughPanelIsHatched)
{
    TEZTexturePanel panel(nullptr);
    PlainFace(panel, 40, 40);
    panel.SetDesigning(true);
    panel.Settings().SetAlphaBlendColor(clRed);
    panel.Settings().SetTextureType(ttBlend);
    const QImage image = Grab(panel);
    // Pixels are counted so that the test does not depend on where the hatch lines fall. Of the
    // 1600 pixels, more than 40 must be red, which is more than one straight line across, and over
    // a quarter must still show the button face.
    int red = 0, face = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            red += TextureColourAt(image, x, y) == clRed;
            face += TextureColourAt(image, x, y) == ColorToRGB(clBtnFace);
        }
    EXPECT_GT(red, 40);
    EXPECT_GT(face, 400);
}

TEST(TexturePanel, ShapeBitmapOutlinesTheWindow)
{
    TEZTexturePanel panel(nullptr);
    panel.resize(41, 41);
    TBitmap shape(41, 41, pf24bit);
    // Brush and pen are both black so that the outline belongs to the shape as well as the inside.
    // The bitmap has the panel's size, so its coordinates are also those of the mask.
    shape.Canvas().Brush.Color = clBlack;
    shape.Canvas().Pen.Color = clBlack;
    shape.Canvas().Ellipse(0, 0, 41, 41);
    panel.Settings().SetShape(shape);
    Grab(panel); // the first paint binds the window
    const QRegion mask = panel.mask();
    EXPECT_TRUE(mask.contains(QPoint(20, 20)));
    EXPECT_TRUE(mask.contains(QPoint(20, 2)));
    EXPECT_FALSE(mask.contains(QPoint(1, 1)));
    EXPECT_FALSE(mask.contains(QPoint(39, 39)));
    panel.Settings().SetShape(TBitmap());
    // QWidget::mask() returns an empty region when no mask is set, so empty means that the whole
    // window shows again. No paint comes in between: an empty shape takes effect at once.
    EXPECT_TRUE(panel.mask().isEmpty());
}

// Builds the text form that the panel's ReadTheData accepts: the objects are first written as a
// shade stream, which is then wrapped as the stored property.
std::string StoredList(const TShadeObjects& objects)
{
    return WriteTheData(WriteShadeStream(objects));
}

TEST(TexturePanel, StoredPropertyStartsEmptyAndRejectsDamage)
{
    TEZTexturePanel panel(nullptr);
    using namespace std::string_literals;
    // The first four bytes give the length of what follows, low byte first: 4 here, and 10 once
    // the first paint has put the EZT14 header into the stream. The s suffix is needed because a
    // plain literal would end at its first zero byte.
    EXPECT_EQ(panel.WriteTheData(), "\4\0\0\0\0\0\0\0"s);
    Grab(panel);
    EXPECT_EQ(panel.WriteTheData(), "\x0a\0\0\0EZT14\0\0\0\0\0"s);

    const std::string before = panel.ShadeStream();
    // The length of 12 is correct, so the damage lies inside: the data stops after the single
    // letter A, too early for a whole entry. The failed read must leave the previous list as it
    // was.
    EXPECT_THROW(panel.ReadTheData("\x0c\0\0\0EZT14\0\1\0\0\0\3A"s), EShadeStreamError);
    EXPECT_EQ(panel.ShadeStream(), before);
    // The panel has no child called Box. The entry is kept all the same, so reading a list does
    // not require its controls to exist yet.
    panel.ReadTheData(StoredList({{"Box", skRect, 1, 1, 2, 3, 4, "Window"}}));
    TShadeObjects read;
    ReadShadeStream(read, panel.ShadeStream());
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].Name, "Box");
}

TEST(TexturePanel, RectangleShadeFallsBelowRightOfTheChild)
{
    TEZTexturePanel panel(nullptr);
    PlainFace(panel, 80, 60);
    panel.Settings().SetTextureType(ttNone);
    panel.SetColor(clWhite);
    // Without diffusion the shade has hard edges, which lets single pixels on either side of them
    // be checked exactly.
    panel.Settings().SetShadeDiffusion(0);
    auto* box = new TEZTexturePanel(&panel, "Box");
    box->SetBounds(10, 10, 30, 20);
    // The entry is tied to the child by its name, and its four bounds repeat those given to the
    // box.
    panel.ReadTheData(StoredList({{"Box", skRect, 1, 10, 10, 30, 20, "EZTex"}}));
    box->hide();
    QImage image = Grab(panel); // a hidden control casts no shade
    EXPECT_EQ(TextureColourAt(image, 43, 33), clWhite);
    box->show();
    image = Grab(panel); // the shaded child changed: the face is composed again
    // Offset (4, 4): the core spans (14, 14) .. (43, 33).
    EXPECT_EQ(TextureColourAt(image, 43, 33), clBlack);
    // One pixel to the right of the core, one below it and one above its top row must all stay
    // white, which fixes both the size and the offset of the shade.
    EXPECT_EQ(TextureColourAt(image, 44, 33), clWhite);
    EXPECT_EQ(TextureColourAt(image, 43, 34), clWhite);
    EXPECT_EQ(TextureColourAt(image, 41, 13), clWhite);
    // The box itself covers (14, 14) in the grabbed image, so the shade's top left corner is read
    // from the back bitmap, where the children are not drawn.
    EXPECT_EQ(panel.BackBitmap().PixelColor(14, 14), clBlack);
}

TEST(TexturePanel, DiffusedShadeHasSoftEdges)
{
    TEZTexturePanel panel(nullptr);
    PlainFace(panel, 80, 60);
    panel.Settings().SetTextureType(ttNone);
    panel.SetColor(clWhite);
    panel.Settings().SetShadeDiffusion(2);
    auto* box = new TEZTexturePanel(&panel, "Box");
    box->SetBounds(10, 10, 30, 20);
    panel.ReadTheData(StoredList({{"Box", skRect, 1, 10, 10, 30, 20, "EZTex"}}));
    const QImage image = Grab(panel);
    EXPECT_EQ(panel.BackBitmap().PixelColor(30, 25), clBlack); // the core, under the box
    // x = 44 is the first column beyond the core, whose last is 43, and must be partly dark. The
    // test asks for a value between the extremes and not for an exact one, while x = 48 has to be
    // out of the blur's reach.
    const TColor edge = TextureColourAt(image, 44, 20);
    EXPECT_GT(edge & 0xFF, 0u);
    EXPECT_LT(edge & 0xFF, 255u);
    EXPECT_EQ(TextureColourAt(image, 48, 20), clWhite);
}

TEST(TexturePanel, OnlyShadedChildrenRecomposeWhenTheyMove)
{
    TEZTexturePanel panel(nullptr);
    auto* plain = new TEZTexturePanel(&panel, "Plain");
    auto* boxed = new TEZTexturePanel(&panel, "Boxed");
    plain->SetBounds(5, 5, 10, 10);
    boxed->SetBounds(30, 5, 10, 10);
    // The stored bounds equal the children's present ones, so the first update finds nothing to
    // do. Different values here would make it report a change.
    panel.ReadTheData(StoredList({{"Plain", skNone, 1, 5, 5, 10, 10, "EZTex"},
                                  {"Boxed", skRect, 1, 30, 5, 10, 10, "EZTex"}}));
    EXPECT_FALSE(panel.UpdateShadeObjects());
    plain->move(50, 50);
    EXPECT_FALSE(panel.UpdateShadeObjects());
    // An update reports a moved child that has a shade and also takes over its new place, so
    // calling it again without another move returns false. A child of kind skNone can move without
    // being reported.
    boxed->move(60, 50);
    EXPECT_TRUE(panel.UpdateShadeObjects());
    EXPECT_FALSE(panel.UpdateShadeObjects());
    // A child that turns see-through loses its shade at the next update: its kind becomes skNone,
    // while its entry and its KindName stay in the list.
    boxed->Settings().SetTextureType(ttBlend);
    panel.UpdateShadeObjects();
    EXPECT_EQ(panel.Settings().ShadeObjects.at(1).Kind, skNone);
    EXPECT_EQ(panel.Settings().ShadeObjects.at(1).KindName, "EZTex");
}

TEST(TexturePanel, TransparentLabelCastsItsTextAsShade)
{
    TEZTexturePanel panel(nullptr);
    PlainFace(panel, 120, 50);
    panel.Settings().SetTextureType(ttNone);
    panel.SetColor(clWhite);
    panel.Settings().SetShadeDiffusion(1);
    auto* label = new TLabel(&panel, "Title");
    label->SetCaption("WWWWWW");
    label->SetBounds(10, 10, 90, 20);
    label->hide(); // only the shade is sampled
    panel.ReadTheData(StoredList({{"Title", skLabel, 0, 10, 10, 90, 20, "Label"}}));
    label->show();
    Grab(panel);
    // The back bitmap holds the face without the label's own text; in a grabbed image those glyphs
    // would be counted as shade too.
    const TBitmap& back = panel.BackBitmap();
    int darkened = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 120; ++x)
            darkened += back.PixelColor(x, y) != clWhite;
    // The number of dark pixels depends on the font in use, so the bound is low. The two corner
    // points lie away from the label and show that the shade stays near the text.
    EXPECT_GT(darkened, 30);
    EXPECT_EQ(back.PixelColor(110, 45), clWhite);
    EXPECT_EQ(back.PixelColor(2, 2), clWhite);
}

TEST(TexturePanel, BlurRefusesBitmapsThatAreNot24Bit)
{
    TBitmap bitmap(4, 4, pf32bit);
    try {
        GBlur(bitmap, 2);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "GBlur only works for 24-bit bitmaps");
    }
    // A radius of 0 returns without an error even for the 32-bit bitmap refused above, so the
    // format matters just when there is something to blur.
    EXPECT_NO_THROW(GBlur(bitmap, 0));
    TBitmap right(4, 4, pf24bit);
    right.SetPixelColor(0, 0, clBlack);
    GBlur(right, 1);
    EXPECT_NE(right.PixelColor(1, 0), clWhite);
}

// Sends a mouse event with explicit screen positions, as a drag produces
// them while the panel moves under the mouse.
void SendPanelMouse(QWidget& target, QEvent::Type type, QPoint local, QPoint global,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(local), QPointF(global), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    // sendEvent delivers the event before it returns, so the panel's position and the recorded
    // events can be checked on the next line.
    QApplication::sendEvent(&target, &event);
}

TEST(TexturePanel, DraggingMovesThePanelAndReportsThePressAfterwards)
{
    QWidget form;
    form.resize(300, 200);
    auto* panel = new TEZTexturePanel(&form, "Drag");
    panel->SetBounds(20, 20, 80, 50);
    panel->Settings().Moveable = true;
    std::vector<std::string> events;
    panel->OnMouseDown = [&](TMouseButton, TShiftState, int x, int y) {
        events.push_back("down " + std::to_string(x) + "," + std::to_string(y));
    };
    panel->OnMouseUp = [&](TMouseButton, TShiftState, int x, int y) {
        events.push_back("up " + std::to_string(x) + "," + std::to_string(y));
    };
    int clicks = 0;
    panel->OnClick = [&] { ++clicks; };
    SendPanelMouse(*panel, QEvent::MouseButtonPress, {10, 10}, {500, 500}, Qt::LeftButton);
    SendPanelMouse(*panel, QEvent::MouseMove, {25, 20}, {515, 510}, Qt::LeftButton);
    SendPanelMouse(*panel, QEvent::MouseMove, {40, 25}, {530, 515}, Qt::LeftButton);
    // A moveable panel holds the press back while it is being dragged. It has moved by the mouse's
    // whole travel, 530 - 500 = 30 and 515 - 500 = 15, from (20, 20) to (50, 35).
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(panel->pos(), QPoint(50, 35));
    SendPanelMouse(*panel, QEvent::MouseButtonRelease, {10, 10}, {530, 515}, Qt::NoButton);
    // The release delivers the held press first and then itself, so a handler still sees down
    // before up. A drag does not count as a click.
    EXPECT_EQ(events, (std::vector<std::string>{"down 10,10", "up 10,10"}));
    EXPECT_EQ(panel->pos(), QPoint(50, 35));
    EXPECT_EQ(clicks, 0);
}

TEST(TexturePanel, FixedPanelClicksOnceAndDoesNotMove)
{
    QWidget form;
    form.resize(300, 200);
    auto* panel = new TEZTexturePanel(&form, "Fixed");
    panel->SetBounds(20, 20, 80, 50);
    int downs = 0, clicks = 0;
    panel->OnMouseDown = [&](TMouseButton, TShiftState, int, int) { ++downs; };
    panel->OnClick = [&] { ++clicks; };
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(10, 10));
    // Without Moveable the press is reported at once, before any release. The later release is 20
    // pixels away but still inside the 80 x 50 panel, so it counts as one click.
    EXPECT_EQ(downs, 1);
    QTest::mouseMove(panel, QPoint(30, 30));
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(panel->pos(), QPoint(20, 20));
    EXPECT_EQ(clicks, 1);
}

TEST(TexturePanel, GripResizesASizeablePanel)
{
    struct Case {
        QPoint press, release;
        QSize size;
    };
    // The new size is the old one plus the mouse's travel: 100 + (125 - 95) = 130 and 60 + (75 -
    // 55) = 80. Width and height are judged separately: in the last case the width would be 100 -
    // 115 = -15 and stays 100, while the height still grows to 75.
    const Case cases[] = {
        {{95, 55}, {125, 75}, {130, 80}}, // in the grip
        {{91, 55}, {125, 75}, {100, 60}}, // one pixel left of it
        {{95, 55}, {-20, 70}, {100, 75}}, // a width of 0 or less is refused
    };
    for (const Case& c : cases) {
        QWidget form;
        form.resize(300, 200);
        auto* panel = new TEZTexturePanel(&form, "Grip");
        panel->SetBounds(10, 10, 100, 60);
        panel->Settings().SetSizeable(true);
        form.show();
        QTest::mousePress(panel, Qt::LeftButton, {}, c.press);
        // No move is sent between press and release, so the size has to come from the release
        // position itself. Sizing must also end when the width was refused.
        QTest::mouseRelease(panel, Qt::LeftButton, {}, c.release);
        EXPECT_EQ(panel->size(), c.size) << c.press.x() << " -> " << c.release.x();
        EXPECT_FALSE(panel->Sizing());
    }
}

TEST(TexturePanel, GripIsDrawnOnASizeablePanel)
{
    TEZTexturePanel panel(nullptr);
    panel.resize(60, 40);
    panel.Settings().SetTextureType(ttNone);
    panel.SetColor(clRed);
    panel.Settings().SetSizeable(true);
    const QImage image = Grab(panel);
    // The grip fills the last 8 x 8 pixels, so on a 60 x 40 panel it starts at (52, 32) with a
    // highlight. (50, 30) lies just outside and keeps the panel's colour.
    EXPECT_EQ(TextureColourAt(image, 52, 32), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(TextureColourAt(image, 55, 35), ColorToRGB(clBtnFace));
    EXPECT_EQ(TextureColourAt(image, 50, 30), clRed);
}

} // namespace

// A control drawn in its parent's colour takes the panel's colour, not the
// colour of the dark window the panel lies on.
TEST(TexturePanel, ChildrenSeeThePanelsColourAsTheirParentColour)
{
    QWidget window;
    QPalette dark = window.palette();
    dark.setColor(QPalette::Window, Qt::black);
    window.setPalette(dark);
    auto* panel = new TEZTexturePanel(&window);
    // The child sets no palette of its own, so what it reports is inherited. Without the panel's
    // colour in between it would be the window's black.
    auto* child = new QWidget(panel);
    EXPECT_EQ(ColorFromQRgb(child->palette().color(QPalette::Window).rgb()),
              ColorFromQRgb(ToQColor(clBtnFace).rgb()));
    // The colour changes after the child was created, so the panel has to pass it on to existing
    // children. Its three bytes differ, which would expose swapped channels.
    panel->SetColor(0x00336699);
    EXPECT_EQ(ColorFromQRgb(child->palette().color(QPalette::Window).rgb()), TColor{0x00336699});
}
