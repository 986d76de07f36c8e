/*
 * Draws a small square button anew from its current state at each paint: the parent's colour
 * behind, then a frame picked by theme, hover and press, then the glyph. SetToolType stores the
 * type and asks for a redraw, while DoResized undoes a change of size.
 */
#include "controls/widgets/dx_tool_button.h"

#include "controls/widgets/dx_draw.h"

namespace {

constexpr int kSide = 15;
constexpr TColor kOfficeFrame = 0x00663300;
constexpr TColor kOfficeHot = 0x00D6BEB5;
constexpr TColor kOfficePressed = 0x00CC9999;
constexpr TColor kDisabledGlyph = 0x00808080;

} // namespace

TdxCustomToolButton::TdxCustomToolButton(QWidget* parent) : TdxCustomStyleControl(parent)
{
    SetDoubleClicks(false);
    SetColor(clBlack);
    // Qt keeps a fixed-size widget at its size whatever geometry is asked.
    setFixedSize(kSide, kSide);
    DoResized();
}

void TdxCustomToolButton::SetToolType(TdxToolType type)
{
    if (type == toolType_)
        return;
    toolType_ = type;
    Redraw();
}

void TdxCustomToolButton::DoResized()
{
    if (width() != kSide || height() != kSide)
        resize(kSide, kSide);
}

void TdxCustomToolButton::Paint(TCanvas& canvas)
{
    TRect r = Rect(0, 0, width(), height());
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = ParentColor();
    canvas.FillRect(r);
    canvas.Brush.Style = bsClear;
    const bool xp = EffectiveTheme() == WindowsXP;
    const bool hot = Has(dsHot);
    const bool pressed = Has(dsPressed);
    // Held down with the pointer moved off, the XP look keeps its frame but draws it unpressed.
    if (xp && pressed && !hot)
        DrawFrame3D(canvas, r, clWhite, clBlack, false);
    if (hot && xp) {
        DrawFrame3D(canvas, r, clWhite, clBlack, pressed);
    } else if (hot) {
        canvas.Pen.Color = kOfficeFrame;
        canvas.Rectangle(r);
        // Shrinking 15 x 15 by one pixel a side leaves 13 x 13 to fill, so the frame just drawn
        // stays visible.
        InflateRect(r, -1, -1);
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = pressed ? kOfficePressed : kOfficeHot;
        canvas.FillRect(r);
    }
    TBitmap glyph;
    LoadGlyph(glyph, ToolGlyphPattern(toolType_));
    // The first match wins: white while pressed under the pointer, then grey when disabled, and
    // Color only for an enabled button.
    if (pressed && hot)
        RecolorBlack(glyph, clWhite);
    else if (!isEnabled())
        RecolorBlack(glyph, kDisabledGlyph);
    else if (Color() != clBlack)
        RecolorBlack(glyph, Color());
    const TPoint at =
        ToolGlyphOrigin(width(), height(), {glyph.Width(), glyph.Height()}, xp && pressed);
    canvas.Draw(at.X, at.Y, glyph);
}
