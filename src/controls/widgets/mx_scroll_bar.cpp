/*
 * Keeps the range, page and position of a scroll bar painted inside its owner, and turns position
 * changes into scrolling of the owner's content. SetPosition is the centre: page moves, thumb
 * drags and a shrinking maximum all pass through it, and it asks the owner for a pixel delta
 * before calling ScrollContent. The vertical bar adds hit testing and painting, both working from
 * the rectangles that Parts computes afresh from the current bounds and position.
 */
#include "controls/widgets/mx_scroll_bar.h"

#include "controls/widgets/mx_classic_draw.h"
#include "controls/widgets/mx_control.h"

TMxCustomScrollBar::TMxCustomScrollBar(TMxCustomScrollControl& owner) : owner_(owner) {}

void TMxCustomScrollBar::SetMax(int value)
{
    if (value == max_)
        return;
    max_ = ClampScrollMax(value);
    // Visibility is weighed against the page size held at this moment, so set the page size before
    // the maximum.
    SetVisible(max_ > pageSize_ || !hideWhenNotNeeded_);
    Changed();
    if (max_ < position_)
        SetPosition(max_);
}

void TMxCustomScrollBar::SetPageSize(int value)
{
    if (value == pageSize_)
        return;
    pageSize_ = ClampPageSize(value);
    Changed();
}

void TMxCustomScrollBar::SetPosition(int value)
{
    // The old position is kept because the owner's delta is worked out from both ends of the move.
    previousPosition_ = position_;
    position_ = ClampScrollPosition(value, min_, max_);
    Changed();
    // Changed has already run, so silence holds back only the scrolling. The skipped delta is not
    // delivered later, since the next call overwrites previousPosition_.
    if (updateDepth_ > 0 || silent_)
        return;
    // A scroll by zero still reaches the owner.
    if (kind_ == sbHorizontal)
        owner_.ScrollContent(*this, owner_.HorzScrollDelta(previousPosition_, position_), 0);
    else
        owner_.ScrollContent(*this, 0, owner_.VertScrollDelta(previousPosition_, position_));
}

void TMxCustomScrollBar::PageDown()
{
    if (max_ >= 1)
        SetPosition(position_ + largeChange_);
}

void TMxCustomScrollBar::PageUp()
{
    if (max_ >= 1)
        SetPosition(position_ - largeChange_);
}

TMxVertScrollBar::TMxVertScrollBar(TMxCustomScrollControl& owner) : TMxCustomScrollBar(owner)
{
    // This reaches Changed and so owner_.update(), which means the owner's widget part must
    // already be constructed.
    SetPageSize(8);
}

void TMxVertScrollBar::Changed()
{
    owner_.update();
}

void TMxVertScrollBar::SetBarBounds(int left, int top, int width, int height)
{
    bounds_ = Bounds(left, top, width, height);
}

TMxVertBarParts TMxVertScrollBar::Parts() const
{
    return VertBarParts(bounds_, ButtonSize(), PageSize(), Position(), Max());
}

void TMxVertScrollBar::TrackHot(TMxPartState& state, const TRect& rect, TPoint at)
{
    const bool inside = rect.Contains(at);
    if (inside == state.hot)
        return;
    // Only a change of the flag repaints, and then just this part, so moving within a part costs
    // nothing.
    state.hot = inside;
    owner_.update(rect.Left, rect.Top, rect.Width(), rect.Height());
}

void TMxVertScrollBar::MouseMoveAt(int x, int y)
{
    const TMxVertBarParts parts = Parts();
    const TPoint at = Point(x, y);
    TrackHot(up_, parts.up, at);
    TrackHot(down_, parts.down, at);
    TrackHot(thumb_, parts.thumb, at);
    if (thumb_.pressed)
        SetPosition(DragPosition(y, ButtonSize(), TrackLength(bounds_, ButtonSize()), Max()));
}

void TMxVertScrollBar::ClearHot()
{
    const TMxVertBarParts parts = Parts();
    // This point lies outside the parts as long as the bar sits at non-negative owner coordinates.
    const TPoint nowhere = Point(-1, -1);
    TrackHot(up_, parts.up, nowhere);
    TrackHot(down_, parts.down, nowhere);
    TrackHot(thumb_, parts.thumb, nowhere);
}

void TMxVertScrollBar::ClearPressed()
{
    // Only the flags change here; no repaint is requested.
    up_.pressed = down_.pressed = thumb_.pressed = false;
}

void TMxVertScrollBar::PaintBar(TCanvas& canvas)
{
    const TMxVertBarParts parts = Parts();
    if (!parts.hasThumb)
        DrawTrack(canvas, bounds_, false);
    else {
        // The track is painted in two pieces around the thumb. A piece of no height, as when the
        // thumb touches an arrow, is dropped by DrawTrack.
        DrawTrack(canvas, Rect(bounds_.Left, parts.up.Bottom, bounds_.Right, parts.thumb.Top),
                  false);
        DrawThumb(canvas, parts.thumb);
        DrawTrack(canvas, Rect(bounds_.Left, parts.thumb.Bottom, bounds_.Right, parts.down.Top),
                  false);
    }
    // The arrows come last because without a thumb the track has filled the whole bar, their
    // places included.
    DrawArrow(canvas, parts.up, 0);
    DrawArrow(canvas, parts.down, 1);
}

void TMxVertScrollBar::DrawTrack(TCanvas& canvas, const TRect& rect, bool pressed)
{
    if (rect.IsEmpty())
        return;
    if (pressed) {
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = cl3DDkShadow;
        canvas.FillRect(rect);
        return;
    }
    FillCheckered(canvas, rect);
}

void TMxVertScrollBar::DrawArrow(TCanvas& canvas, const TRect& rect, int which)
{
    const TMxPartState& state = which == 0 ? up_ : down_;
    DrawArrowButton(canvas, rect, which == 0 ? arUp : arDown, state.pressed, !Enabled());
}

void TMxVertScrollBar::DrawThumb(TCanvas& canvas, const TRect& rect)
{
    DrawPushButtonFace(canvas, rect);
}
