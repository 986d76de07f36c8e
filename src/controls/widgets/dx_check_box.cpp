/*
 * Draws a check box in two looks, gradient faces under the WindowsXP theme and flat colours
 * otherwise, and keeps its checked state. The resize hook renders the face bitmaps ahead of time;
 * Paint then fills the background, adds edge lines and focus rectangle, has DrawCheckMark draw the
 * box, and writes the caption beside it. Painting and the caption size queries take their
 * positions from the same CheckGeometry call, so what is measured matches what is drawn.
 */
#include "controls/widgets/dx_check_box.h"

#include <QFontMetrics>
#include <algorithm>

#include "controls/dx_check_geometry.h"
#include "controls/widgets/dx_draw.h"
#include "platform/text_codec.h"

namespace {

constexpr TColor kOutline = 0x00845118;
constexpr TColor kOfficeHotOutline = 0x00663300;
constexpr TColor kOfficeHotFill = 0x00D6BEB5;
constexpr TColor kOfficePressedFill = 0x00CC9999;
constexpr TColor kXpBoundLines = 0x00733800;
constexpr TColor kOfficeBoundLines = 0x00F7FBFF;
constexpr TColor kXpCheckMark = 0x0021A621;

// Copies the face's top-left part, at most side x side, to (x, y).
void BlitSquareFace(TCanvas& canvas, int x, int y, int side, TBitmap& face)
{
    // Clamping keeps the source rectangle inside the bitmap: a side of 11 with a 9 x 9 face copies
    // 9 x 9, and a face without pixels is skipped.
    const int w = std::min(side, face.Width());
    const int h = std::min(side, face.Height());
    if (w > 0 && h > 0)
        canvas.CopyRect(Bounds(x, y, w, h), face.Canvas(), Rect(0, 0, w, h));
}

} // namespace

TdxCustomCheckControl::TdxCustomCheckControl(QWidget* parent) : TdxCustomStyleControl(parent)
{
    // Two quick clicks must toggle twice, so the second press counts as an ordinary press.
    SetDoubleClicks(false);
    setFocusPolicy(Qt::StrongFocus);
    resize(161, 17);
}

// Both parameters deduce the same Value, so a setter must pass the field's exact type: an int for
// the uint8_t spacing_ would not compile.
template <typename Value> void TdxCustomCheckControl::Store(Value& field, Value value)
{
    if (field == value)
        return;
    field = value;
    Redraw();
}

void TdxCustomCheckControl::SetBoundLines(TdxBoundLines lines)
{
    Store(boundLines_, lines);
}

// Does not go through Click, so setting the state from code fires no OnClick.
void TdxCustomCheckControl::SetChecked(bool checked)
{
    Store(checked_, checked);
}

void TdxCustomCheckControl::SetSpacing(uint8_t spacing)
{
    Store(spacing_, spacing);
}

void TdxCustomCheckControl::Click()
{
    checked_ = !checked_;
    TdxCustomStyleControl::Click();
}

// Replaces the base hook, so the repaint does not depend on reResized being in RedrawEvents.
void TdxCustomCheckControl::DoResized()
{
    // The default check size of 13 gives faces of 11 x 11, whatever the size of the control.
    const int side = checkSize_ - 2;
    TdxRandom& random = DitherRandom();
    CreateGradientBitmap(side, side, 0x00FFFFFF, 0x00E7EBEF, 16, 1, false, normalFace_, random);
    CreateGradientBitmap(side, side, 0x00C6CFD6, 0x00EBF3F7, 16, 1, true, pressedFace_, random);
    CreateGradientBitmap(side, side, 0x00CEF3FF, 0x000096E7, 16, 1, true, hotRingFace_, random);
    Redraw();
}

QSize TdxCustomCheckControl::CaptionRoom() const
{
    const int left = CheckGeometry(0, height(), checkSize_, spacing_).captionLeft;
    return {std::max(0, width() - left), height()};
}

// Qt wraps at the room's width but may return a rectangle taller than the room, which is how a
// caption that does not fit shows up.
QSize TdxCustomCheckControl::CaptionNeeds() const
{
    const QSize room = CaptionRoom();
    return fontMetrics()
        .boundingRect(QRect(QPoint(0, 0), room), Qt::TextWordWrap | Qt::TextShowMnemonic,
                      ToQt(Caption()))
        .size();
}

void TdxCustomCheckControl::Paint(TCanvas& canvas)
{
    TRect r = Rect(0, 0, width(), height());
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = ParentColor();
    canvas.FillRect(r);
    if (boundLines_)
        DrawBoundLines(canvas, boundLines_,
                       EffectiveTheme() == WindowsXP ? kXpBoundLines : kOfficeBoundLines, r);
    if (Has(dsFocused)) {
        canvas.Brush.Style = bsSolid;
        canvas.DrawFocusRect(r);
    }
    // The box is placed from r's left edge, so r.Left may move on to the caption only after this
    // call.
    DrawCheckMark(canvas, r);
    canvas.Brush.Style = bsClear;
    const TFont font = canvas.Font;
    r.Left = CheckGeometry(r.Left, height(), checkSize_, spacing_).captionLeft;
    DrawTextInRect(*this, canvas, Caption(), font, isEnabled(), true, dxLeftJustify, true, r);
}

void TdxCheckbox::DrawCheckMark(TCanvas& canvas, const TRect& rect)
{
    const TdxCheckGeometry g = CheckGeometry(rect.Left, height(), CheckSize(), Spacing());
    const bool xp = EffectiveTheme() == WindowsXP;
    const bool hot = Has(dsHot);
    const bool pressed = Has(dsPressed);
    canvas.Pen.Color = !xp && hot ? kOfficeHotOutline : kOutline;
    canvas.Pen.Style = psSolid;
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = ParentColor();
    canvas.Rectangle(g.box);
    if (xp && hot && pressed) {
        BlitSquareFace(canvas, g.face.Left, g.face.Top, g.face.Width(), pressedFace_);
    } else if (xp) {
        if (hot)
            BlitSquareFace(canvas, g.face.Left, g.face.Top, g.face.Width(), hotRingFace_);
        // While hot, the normal face is laid over the ring face in the smaller restingHot square,
        // so the ring shows only around it. A press dragged off the control is no longer hot and
        // looks at rest.
        const TRect resting = hot ? g.restingHot : g.face;
        BlitSquareFace(canvas, resting.Left, resting.Top, resting.Width(), normalFace_);
    } else if (hot) {
        canvas.Brush.Color = pressed ? kOfficePressedFill : kOfficeHotFill;
        canvas.FillRect(g.face);
    }
    if (!Checked())
        return;
    TBitmap mark;
    LoadGlyph(mark, CheckMarkPattern());
    if (xp)
        RecolorBlack(mark, kXpCheckMark);
    else if (pressed && hot)
        RecolorBlack(mark, clWhite);
    canvas.Draw(g.mark.X, g.mark.Y, mark);
}
