/*
 * Draws a panel's background, edge lines, glyph and caption, and keeps laid-out children clear of
 * the border, lines and glyph. Setters that change the space left for children call Realign to
 * renew the contents margins and then repaint, while purely visual ones go through Store. Paint
 * narrows one rectangle step by step from the outer edge to the caption, and starts with the same
 * AdjustBoundRect call that the margins use, so drawing and child placement agree.
 */
#include "controls/widgets/dx_container.h"

#include "controls/dx_bound_lines.h"
#include "controls/dx_container_geometry.h"
#include "controls/widgets/dx_draw.h"

namespace {

TdxAlignment DxAlignment(TAlignment alignment)
{
    switch (alignment) {
    case taLeftJustify:
        return dxLeftJustify;
    case taRightJustify:
        return dxRightJustify;
    case taCenter:
        return dxCenter;
    }
    return dxCenter;
}

unsigned HorizontalFlags(TdxAlignment alignment)
{
    switch (alignment) {
    case dxLeftJustify:
        return DT_LEFT;
    case dxRightJustify:
        return DT_RIGHT;
    case dxCenter:
        return DT_CENTER;
    }
    return DT_LEFT;
}

} // namespace

TdxCustomContainer::TdxCustomContainer(QWidget* parent) : TdxCustomControl(parent)
{
    resize(185, 41);
}

template <typename Value> void TdxCustomContainer::Store(Value& field, Value value)
{
    if (field == value)
        return;
    field = value;
    Redraw();
}

void TdxCustomContainer::SetAlignment(TAlignment alignment)
{
    Store(alignment_, alignment);
}

void TdxCustomContainer::SetBorderWidth(int width)
{
    if (width == borderWidth_)
        return;
    borderWidth_ = width;
    Realign();
    Redraw();
}

void TdxCustomContainer::SetBoundColor(TColor color)
{
    Store(boundColor_, color);
}

void TdxCustomContainer::SetBoundLines(TdxBoundLines lines)
{
    if (lines == boundLines_)
        return;
    boundLines_ = lines;
    Realign();
    Redraw();
}

// The hook runs at once, so a switch to emAffectChilds gives the children the current enabled
// state without waiting for the next change. OnEnabledChanged fires too, although Enabled itself
// stayed the same. Switching back leaves the children as they are.
void TdxCustomContainer::SetEnabledMode(TdxEnabledMode mode)
{
    if (mode == enabledMode_)
        return;
    enabledMode_ = mode;
    DoEnabledChanged();
}

void TdxCustomContainer::SetGlyph(const TBitmap& glyph)
{
    // Compares addresses, not pixels: handing Glyph() back does nothing, while an equal bitmap
    // held elsewhere is still assigned.
    if (&glyph == &glyph_)
        return;
    glyph_.Assign(glyph);
    Realign();
    Redraw();
}

void TdxCustomContainer::SetGlyphLayout(TdxGlyphLayout layout)
{
    Store(glyphLayout_, layout);
}

void TdxCustomContainer::SetLayout(TdxTextLayout layout)
{
    Store(layout_, layout);
}

void TdxCustomContainer::SetShowBoundLines(bool on)
{
    if (on == showBoundLines_)
        return;
    showBoundLines_ = on;
    Realign();
    Redraw();
}

void TdxCustomContainer::SetShowCaption(bool on)
{
    Store(showCaption_, on);
}

void TdxCustomContainer::SetSpacing(uint8_t spacing)
{
    Store(spacing_, spacing);
}

void TdxCustomContainer::SetWordWrap(bool on)
{
    Store(wordWrap_, on);
}

TRect TdxCustomContainer::AdjustClientRect() const
{
    TRect r = Rect(0, 0, width(), height());
    AdjustBoundRect(static_cast<uint8_t>(borderWidth_), showBoundLines_, boundLines_, r);
    // The glyph takes a full-height column: with r.Left at 1, a glyph 16 wide moves the children's
    // left edge to 17.
    if (!glyph_.Empty())
        r.Left += glyph_.Width();
    return r;
}

void TdxCustomContainer::Realign()
{
    // Qt's layouts place children inside the contents margins.
    const TRect r = AdjustClientRect();
    // Margins are distances from each edge, so a width of 185 with r.Right at 184 gives a right
    // margin of 1.
    setContentsMargins(r.Left, r.Top, width() - r.Right, height() - r.Bottom);
}

void TdxCustomContainer::DoEnabledChanged()
{
    TdxCustomControl::DoEnabledChanged();
    if (enabledMode_ == emAffectChilds) {
        const bool enabled = isEnabled();
        // Overwrites each direct child's own setting: a child disabled separately is enabled again
        // along with the container. Deeper widgets follow through Qt's own propagation.
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->setEnabled(enabled);
    }
    if (OnEnabledChanged)
        OnEnabledChanged();
}

void TdxCustomContainer::DoMouseDown()
{
    // The base hook would take the focus, so a container that is not focusable sets the pressed
    // state itself and repaints without consulting RedrawEvents.
    if (focusable_) {
        TdxCustomControl::DoMouseDown();
        return;
    }
    AddDrawState(dsPressed);
    Redraw();
}

// Also reached on every resize, because resizeEvent calls this hook after DoResized.
void TdxCustomContainer::DoPositionChanged()
{
    TdxCustomControl::DoPositionChanged();
    Redraw();
}

void TdxCustomContainer::Paint(TCanvas& canvas)
{
    TRect r = Rect(0, 0, width(), height());
    TdxCustomControl::Paint(canvas);
    canvas.Brush.Style = bsClear;
    if (showBoundLines_ && boundLines_)
        DrawBoundLines(canvas, boundLines_, boundColor_, r);
    AdjustBoundRect(static_cast<uint8_t>(borderWidth_), showBoundLines_, boundLines_, r);
    // The handler gets r by reference, so any change it makes to the rectangle also moves the
    // glyph and caption drawn below.
    if (OnPaint)
        OnPaint(*this, r, canvas, canvas.Font);
    if (!glyph_.Empty()) {
        TBitmap glyph;
        // Transparency is set on a copy, leaving the stored glyph as the caller supplied it.
        glyph.Assign(glyph_);
        glyph.Transparent = true;
        canvas.Draw(r.Left, ContainerGlyphTop(glyphLayout_, r, glyph.Height()), glyph);
        r.Left += glyph.Width();
    }
    if (!showCaption_)
        return;
    // With the default spacing of 5, a rectangle of 0..185 by 0..41 leaves 5..180 by 1..40 for the
    // caption.
    r = Rect(r.Left + spacing_, r.Top + 1, r.Right - spacing_, r.Bottom - 1);
    DrawCaptionText(canvas, r);
}

void TdxCustomContainer::DrawCaptionText(TCanvas& canvas, TRect rect)
{
    const TdxAlignment alignment =
        CaptionAlignment(DxAlignment(alignment_), canvas.TextWidth(Caption()), rect.Width());
    const unsigned flags = HorizontalFlags(alignment) | DT_EXPANDTABS |
                           (wordWrap_ ? DT_WORDBREAK : 0) | DT_END_ELLIPSIS;
    // Text at the top needs no measuring. Otherwise DT_CALCRECT measures without drawing, using
    // the same flags so that lines wrap alike, and top and bottom then move together: a drop of 12
    // turns 1..40 into 13..52.
    if (layout_ != dxTextTop) {
        TRect measured = rect;
        canvas.DrawText(Caption(), measured, flags | DT_CALCRECT);
        const int drop = CaptionDrop(layout_, rect.Bottom, measured.Bottom);
        rect.Top += drop;
        rect.Bottom += drop;
    }
    canvas.DrawText(Caption(), rect, flags);
}
