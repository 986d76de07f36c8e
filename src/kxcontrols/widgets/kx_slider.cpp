/*
 * Lays out, paints and drives a bitmap slider whose thumb box and value have to agree. Layout runs
 * in one direction: the ruler picture is tiled into builtRuler_, the layout is computed from the
 * pictures' sizes, and the value is set again to put the thumb in its place. Values from code,
 * keys and ruler presses go through SetValue, which derives the thumb position from the value; a
 * thumb drag goes through MoveThumb, which derives the value from the position. Painting reads the
 * stored layout and changes none of it. Anything that alters sizes, pictures or orientation must
 * therefore end in RebuildLayout, while a mere change of looks needs only a repaint.
 */
#include "kxcontrols/widgets/kx_slider.h"

#include <QPaintEvent>
#include <algorithm>
#include <stdexcept>

#include "kxcontrols/kx_default_images.h"
#include "kxcontrols/widgets/kx_pattern_bitmap.h"
#include "platform/controls/control_canvas.h"
#include "platform/text_codec.h"
#include "platform/timer.h"

namespace {

constexpr int RulerStepInterval = 400;
// A press this far above or below the ruler (beside it when upright) still
// counts as a press on it.
constexpr int RulerGrip = 3;

TKxPixelPattern DefaultPattern(TKxSliderImage index)
{
    switch (index) {
    case kiHThumb:
        return KxHorizontalThumbPattern();
    case kiHRuler:
        return KxHorizontalRulerPattern();
    case kiVThumb:
        return KxVerticalThumbPattern();
    case kiVRuler:
        return KxVerticalRulerPattern();
    }
    return {};
}

bool IsThumb(TKxSliderImage index)
{
    return index == kiHThumb || index == kiVThumb;
}

// Edges included, unlike TRect::Contains.
bool PointInRect(TPoint point, const TRect& rect)
{
    return point.X >= rect.Left && point.X <= rect.Right && point.Y >= rect.Top &&
           point.Y <= rect.Bottom;
}

// Moves each side inwards, so the size drops by twice the amount: {0, 0, 150, 40} shrunk by 1 is
// {1, 1, 149, 39}.
TRect Shrunk(const TRect& rect, int by)
{
    return {rect.Left + by, rect.Top + by, rect.Right - by, rect.Bottom - by};
}

// Part of a bitmap at (x, y); pixels of the bitmap's transparent colour
// are left out unless opaque.
void DrawPart(TCanvas& canvas, TPoint at, const TRect& source, const TBitmap& bitmap, bool opaque)
{
    const TRect dest{at.X, at.Y, at.X + source.Width(), at.Y + source.Height()};
    // The caller goes on drawing with the same canvas, so its brush is saved here and put back
    // after the copy.
    const TBrush brush = canvas.Brush;
    canvas.Brush.Style = bsClear;
    canvas.Brush.Bitmap = nullptr;
    canvas.BrushCopy(dest, bitmap, source, opaque ? clNone : bitmap.TransparentColor());
    canvas.Brush = brush;
}

TPoint PointOf(const QMouseEvent& event)
{
    const QPoint at = event.position().toPoint();
    return {at.x(), at.y()};
}

} // namespace

TKxCustomSlider::TKxCustomSlider(QWidget* parent, const std::string& name)
    : TControl<QWidget>(parent)
{
    setObjectName(ToQt(name));
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer erases the background before a paint, so Paint has to fill the whole area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(150, 40);
    // All four pictures must exist before the first layout, because ThumbImage and RulerImage
    // dereference them without a test. creating_ is still true here and keeps the pictures'
    // OnChange from starting a layout too early.
    for (int index = kiHThumb; index <= kiVRuler; ++index)
        AssignPicture(static_cast<TKxSliderImage>(index), nullptr);
    creating_ = false;
    // A virtual call from a constructor stops at this class, so a descendant's override of
    // RebuildLayout does not run for this first layout.
    RebuildLayout();
}

TKxCustomSlider::~TKxCustomSlider()
{
    OnChange = nullptr;
    OnChanged = nullptr;
    OnDrawPoints = nullptr;
    // The pictures' callbacks hold this, and members declared after pictures_ are destroyed before
    // it, so a change reported during destruction would reach a half-destroyed slider.
    for (auto& picture : pictures_)
        picture->OnChange = nullptr;
}

void TKxCustomSlider::AssignPicture(TKxSliderImage index, const TBitmap* bitmap)
{
    auto& picture = pictures_[index];
    // The bitmap object is made once per index and later refilled in place, so its OnChange stays
    // attached and a reference returned by Picture stays valid.
    if (!picture) {
        picture = std::make_unique<TBitmap>();
        picture->OnChange = [this] {
            if (!creating_)
                RebuildLayout();
        };
    }
    // One bit per picture: kiVThumb is 2, so its bit is 1 << 2 = 4.
    const uint8_t bit = static_cast<uint8_t>(1u << index);
    if (bitmap) {
        picture->Assign(*bitmap);
        userImages_ |= bit;
        return;
    }
    PatternToBitmap(DefaultPattern(index), clFuchsia, pf4bit, *picture);
    userImages_ &= static_cast<uint8_t>(~bit);
    // The opaque options are shared by both orientations, so resetting either thumb picture clears
    // soThumbOpaque for the other one as well.
    options_ &= static_cast<TSliderOptions>(~(IsThumb(index) ? soThumbOpaque : soRulerOpaque));
    update();
}

// Packs the colour with red in the lowest byte: red 255, green 128, blue 0 gives 255 + 128 * 256 =
// 33023.
TColor TKxCustomSlider::Color() const
{
    const QColor color = palette().color(QPalette::Window);
    return static_cast<TColor>(color.red() | color.green() << 8 | color.blue() << 16);
}

void TKxCustomSlider::SetColor(TColor color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ToQColor(color));
    setPalette(colors);
    update();
}

const TBitmap& TKxCustomSlider::ThumbImage() const
{
    return *pictures_[orientation_ == soHorizontal ? kiHThumb : kiVThumb];
}

const TBitmap& TKxCustomSlider::RulerImage() const
{
    return *pictures_[orientation_ == soHorizontal ? kiHRuler : kiVRuler];
}

// Size of one state, not of the whole picture: a picture 22 wide with two states gives a thumb 11
// wide. The height is not divided, as the states stand side by side. SetNumThumbStates keeps the
// divisor at 1 or 2.
TSize TKxCustomSlider::ThumbSize() const
{
    const TBitmap& thumb = ThumbImage();
    return {thumb.Width() / numThumbStates_, thumb.Height()};
}

TRect TKxCustomSlider::SliderRect() const
{
    const TRect client{0, 0, width(), height()};
    return bevelStyle_ == bvNone ? client : Shrunk(client, bevelThickness_);
}

TKxSliderFrame TKxCustomSlider::Frame() const
{
    const TBitmap& ruler = RulerImage();
    return {orientation_, SliderRect(), ThumbSize(), {ruler.Width(), ruler.Height()}};
}

// Only the ruler size is filled in, taken from the ruler last built, so the result matches the
// current frame only once TileRuler has run for it.
TKxSliderTrack TKxCustomSlider::Track() const
{
    TKxSliderLayout layout;
    layout.ruler = {builtRuler_.Width(), builtRuler_.Height()};
    return TrackOf(Frame(), layout);
}

// Builds the full-length ruler in a fresh bitmap and then copies it to builtRuler_. The source
// picture is only read, so tiling can be repeated at any length without loss.
void TKxCustomSlider::TileRuler()
{
    const TKxSliderFrame frame = Frame();
    const TKxSliderLayout layout = LayoutSlider(frame);
    TBitmap& image = *pictures_[orientation_ == soHorizontal ? kiHRuler : kiVRuler];
    TBitmap built(layout.ruler.cx, layout.ruler.cy, pf32bit);
    const bool horizontal = orientation_ == soHorizontal;
    const int rulerLength = horizontal ? layout.ruler.cx : layout.ruler.cy;
    const int imageLength = horizontal ? image.Width() : image.Height();
    // With no room for a ruler there is nothing to copy. builtRuler_ then becomes empty too, and
    // Paint skips a ruler of width 0.
    if (!built.Empty()) {
        for (const TKxRulerSegment& segment : RulerSegments(rulerLength, imageLength, edgeSize_)) {
            const int across = horizontal ? image.Height() : image.Width();
            // A segment runs along the slider's axis and covers the picture's full thickness
            // across it. Horizontally, dest 2 and length 10 with a picture 8 high fill {2, 0, 12,
            // 8}; upright, the same numbers fill {0, 2, 8, 12}.
            const TRect dest = horizontal
                                   ? TRect{segment.dest, 0, segment.dest + segment.length, across}
                                   : TRect{0, segment.dest, across, segment.dest + segment.length};
            const TRect source =
                horizontal ? TRect{segment.source, 0, segment.source + segment.length, across}
                           : TRect{0, segment.source, across, segment.source + segment.length};
            built.Canvas().CopyRect(dest, image.Canvas(), source);
        }
    }
    builtRuler_.Assign(built);
}

void TKxCustomSlider::RebuildLayout()
{
    // The ruler comes first, since Track measures builtRuler_ and SetValue below places the thumb
    // by Track.
    TileRuler();
    const TKxSliderLayout layout = LayoutSlider(Frame());
    thumbBox_ = layout.thumbBox;
    rulerCorner_ = layout.rulerCorner;
    tickArea_ = layout.tickArea;
    // MoveThumb keeps the thumb box's size and its place across the axis, so thumbBox_ must
    // already be the new one. Setting the unchanged value then only moves the thumb along the new
    // track.
    SetValue(value_);
    update();
}

void TKxCustomSlider::SetValue(int value)
{
    // std::clamp is undefined when the upper bound is below the lower one, so the upper bound is
    // raised to the minimum first: with 5 .. 3 every value becomes 5.
    const int clamped =
        std::clamp(value, range_.minValue, std::max(range_.minValue, range_.maxValue));
    const int previous = value_;
    // Value and thumb are both up to date before ValueChanged runs, so an OnChange handler sees
    // the new state. The thumb is moved even when the value stays the same, which RebuildLayout
    // relies on.
    value_ = clamped;
    MoveThumb(PositionOfValue(Track(), range_, clamped));
    if (clamped != previous)
        ValueChanged();
}

// Puts the thumb's left or top edge at the position, after snapping it to the track. A box {10, 5,
// 21, 25} moved to 40 becomes {40, 5, 51, 25}.
void TKxCustomSlider::MoveThumb(int position)
{
    const int previous = value_;
    const bool smooth = options_ & soSmooth;
    position = SnapPosition(Track(), range_, position, smooth);
    // Both the old and the new box need a repaint; without this first one the thumb would leave
    // its image behind.
    update(QRect(thumbBox_.Left, thumbBox_.Top, thumbBox_.Width(), thumbBox_.Height()));
    const TSize size{thumbBox_.Width(), thumbBox_.Height()};
    const TPoint corner = orientation_ == soHorizontal ? TPoint{position, thumbBox_.Top}
                                                       : TPoint{thumbBox_.Left, position};
    thumbBox_ = {corner.X, corner.Y, corner.X + size.cx, corner.Y + size.cy};
    update(QRect(thumbBox_.Left, thumbBox_.Top, size.cx, size.cy));
    // Only a drag reads the value back from the position. Doing so after SetValue could alter the
    // value just set: with 0 .. 1000 on a track of 100 pixels, several values share each pixel.
    if (thumbDragging_) {
        value_ = ValueAtPosition(Track(), range_, position, smooth);
        if (value_ != previous)
            ValueChanged();
    }
}

void TKxCustomSlider::ApplyRange(int minValue, int maxValue)
{
    if (minValue >= maxValue)
        return;
    range_.minValue = minValue;
    range_.maxValue = maxValue;
    // Keeps the increment within the span: for 0 .. 5 an increment of 10 becomes 5. The sum is
    // formed in long long because minimum plus increment can exceed int.
    if (static_cast<long long>(maxValue) < static_cast<long long>(minValue) + range_.increment)
        range_.increment = maxValue - minValue;
    if (options_ & soShowPoints)
        update();
    // Clamps the value to the new range and moves the thumb: a value of 80 under a new maximum of
    // 50 becomes 50 and fires OnChange. RangeUpdated follows, so descendants see range, increment
    // and value already in step.
    SetValue(value_);
    RangeUpdated();
}

void TKxCustomSlider::SetIncrement(int value)
{
    // The span may not fit an int: from -2000000000 to 2000000000 it is 4000000000.
    const long long span = static_cast<long long>(range_.maxValue) - range_.minValue;
    if (value <= 0 || value > span)
        throw std::out_of_range("Value must be between 1 and " + std::to_string(span));
    if (value == range_.increment)
        return;
    range_.increment = value;
    // The value stays as it is, but the increment is part of the range that MoveThumb snaps by, so
    // the thumb is placed again.
    SetValue(value_);
    update();
}

void TKxCustomSlider::SetOrientation(TSliderOrientation orientation)
{
    if (orientation == orientation_)
        return;
    orientation_ = orientation;
    // A visible widget may lay itself out from resizeEvent during this call, so orientation_ has
    // to be set before it. A hidden one gets no event yet, hence the RebuildLayout that follows.
    resize(height(), width());
    RebuildLayout();
}

void TKxCustomSlider::SetBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
    RebuildLayout();
}

void TKxCustomSlider::SetOptions(TSliderOptions options)
{
    if (options == options_)
        return;
    options_ = options;
    update();
}

void TKxCustomSlider::SetBevelStyle(TBevelCut style)
{
    if (style == bevelStyle_)
        return;
    bevelStyle_ = style;
    RebuildLayout();
    repaint();
}

void TKxCustomSlider::SetEdgeSize(int size)
{
    const TBitmap& ruler = RulerImage();
    const int imageLength = orientation_ == soHorizontal ? ruler.Width() : ruler.Height();
    // The two ends must leave some middle to repeat: a picture 20 long takes an edge of 9, leaving
    // 2 pixels, but not 10, which leaves none.
    if (size == edgeSize_ || size < 0 || 2 * size >= imageLength)
        return;
    edgeSize_ = size;
    RebuildLayout();
}

void TKxCustomSlider::SetNumThumbStates(int states)
{
    // PaintThumb knows one or two states and ThumbSize divides by the number, so 0 becomes 1 and 5
    // becomes 2.
    states = std::clamp(states, 1, 2);
    if (states == numThumbStates_)
        return;
    numThumbStates_ = states;
    RebuildLayout();
}

void TKxCustomSlider::ValueChanged()
{
    if (OnChange)
        OnChange();
}

void TKxCustomSlider::UserChangeDone()
{
    if (OnChanged)
        OnChanged();
}

void TKxCustomSlider::paintEvent(QPaintEvent*)
{
    TControlCanvas canvas(*this);
    paintCanvas_ = &canvas;
    // Clears paintCanvas_ even when an OnDrawPoints handler throws. PaintDefaultTicks then refuses
    // with an exception outside a paint instead of drawing on a canvas that is gone.
    struct Forget {
        TCanvas*& canvas;
        ~Forget() { canvas = nullptr; }
    } forget{paintCanvas_};
    Paint(canvas);
}

// Draws from back to front: bevel, background, ruler, focus frame, ticks, thumb. The thumb comes
// last so that it covers the ruler and any tick it overlaps.
void TKxCustomSlider::Paint(TCanvas& canvas)
{
    TRect client{0, 0, width(), height()};
    if (bevelStyle_ != bvNone) {
        // Swapping light and shadow turns a raised edge into a lowered one; each style but bvNone
        // and bvLowered is drawn raised.
        const bool lowered = bevelStyle_ == bvLowered;
        canvas.Frame3D(client, lowered ? clBtnShadow : clBtnHighlight,
                       lowered ? clBtnHighlight : clBtnShadow, bevelThickness_);
    }
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = Color();
    canvas.FillRect(client);
    if (builtRuler_.Width() > 0)
        DrawPart(canvas, rulerCorner_, {0, 0, builtRuler_.Width(), builtRuler_.Height()},
                 builtRuler_, options_ & soRulerOpaque);
    if ((options_ & soShowFocus) && hasFocus_)
        canvas.DrawFocusRect(Shrunk(SliderRect(), 2));
    // A handler replaces the default ticks altogether; it can call PaintDefaultTicks to get them
    // back with its own step and lengths.
    if (options_ & soShowPoints) {
        if (OnDrawPoints)
            OnDrawPoints();
        else
            PaintTicks(canvas, range_.increment, 3, 5);
    }
    PaintThumb(canvas, {thumbBox_.Left, thumbBox_.Top}, thumbPressed_ || !isEnabled());
}

void TKxCustomSlider::PaintThumb(TCanvas& canvas, TPoint position, bool down)
{
    const TBitmap& thumb = ThumbImage();
    TRect source{0, 0, thumb.Width(), thumb.Height()};
    // The left half is the normal state, the right half the pressed or disabled one. With an odd
    // width the last column is not used: 23 gives halves 0 .. 11 and 11 .. 22.
    if (numThumbStates_ == 2) {
        const int half = thumb.Width() / 2;
        source =
            down ? TRect{half, 0, 2 * half, thumb.Height()} : TRect{0, 0, half, thumb.Height()};
    }
    DrawPart(canvas, position, source, thumb, options_ & soThumbOpaque);
}

void TKxCustomSlider::PaintDefaultTicks(int step, int tickLength, int endTickLength)
{
    if (!paintCanvas_)
        throw std::logic_error("Canvas does not allow drawing");
    PaintTicks(*paintCanvas_, step, tickLength, endTickLength);
}

// Positions on the track are those of the thumb's leading edge, so half a thumb is added to put
// the tick under the thumb's centre: position 40 with a thumb 11 wide gives 45.
void TKxCustomSlider::PaintTicks(TCanvas& canvas, int step, int tickLength, int endTickLength)
{
    const TKxSliderTrack track = Track();
    const TSize thumb = ThumbSize();
    canvas.Pen.Color = clWindowText;
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 1;
    for (const TKxSliderTick& tick : SliderTicks(track, range_, step, tickLength, endTickLength)) {
        const int position = PositionOfValue(track, range_, tick.value);
        if (orientation_ == soHorizontal) {
            const int x = position + thumb.cx / 2;
            canvas.MoveTo(x, tickArea_.Top);
            canvas.LineTo(x, tickArea_.Top + tick.length);
        } else {
            const int y = position + thumb.cy / 2;
            canvas.MoveTo(tickArea_.Left, y);
            canvas.LineTo(tickArea_.Left + tick.length, y);
        }
    }
}

// Widened across the axis only. A ruler from 18 to 22 is hit from 15 to 25, both included, as
// PointInRect counts the edges.
TRect TKxCustomSlider::RulerHitBox() const
{
    TRect box{rulerCorner_.X, rulerCorner_.Y, rulerCorner_.X + builtRuler_.Width(),
              rulerCorner_.Y + builtRuler_.Height()};
    if (orientation_ == soHorizontal) {
        box.Top -= RulerGrip;
        box.Bottom += RulerGrip;
    } else {
        box.Left -= RulerGrip;
        box.Right += RulerGrip;
    }
    return box;
}

// Tells which way a press should move the thumb. Upright sliders grow upwards, so a point above
// the thumb means up. A point level with the thumb gives ksNone, and that is what ends the
// stepping once the thumb reaches the pointer.
TKxSliderStep TKxCustomSlider::HitTestRuler(TPoint point) const
{
    if (orientation_ == soHorizontal) {
        if (point.X < thumbBox_.Left)
            return ksDown;
        return point.X > thumbBox_.Right ? ksUp : ksNone;
    }
    if (point.Y < thumbBox_.Top)
        return ksUp;
    return point.Y > thumbBox_.Bottom ? ksDown : ksNone;
}

void TKxCustomSlider::StepBy(TKxSliderStep step)
{
    const int next = StepValue(step, value_, range_);
    if (next != value_)
        SetValue(next);
}

// Runs once from the press itself and then on each timer tick while the ruler is held.
void TKxCustomSlider::RulerStep()
{
    // Steps only while the pointer is still on the side where the press began; otherwise the thumb
    // would pass the pointer and swing back and forth around it. The timer runs on meanwhile, so
    // moving the pointer further out resumes the stepping.
    if (heldSide_ != ksNone && HitTestRuler(pointerPos_) == heldSide_)
        StepBy(heldSide_);
    if (!stepTimer_) {
        stepTimer_ = std::make_unique<TTimer>(nullptr, RulerStepInterval, false);
        stepTimer_->OnTimer = [this] { RulerStep(); };
    }
    if (!stepTimer_->Enabled()) {
        stepTimer_->SetInterval(RulerStepInterval);
        stepTimer_->SetEnabled(true);
    }
}

void TKxCustomSlider::EndRulerHold()
{
    // Every button release comes through here, so without this test OnChanged would also fire for
    // releases that ended no ruler press.
    if (!rulerHeld_)
        return;
    if (stepTimer_)
        stepTimer_->SetEnabled(false);
    rulerHeld_ = false;
    UserChangeDone();
}

void TKxCustomSlider::mousePressEvent(QMouseEvent* event)
{
    TControl<QWidget>::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (focusPolicy() != Qt::NoFocus)
        setFocus(Qt::MouseFocusReason);
    const TPoint point = PointOf(*event);
    const TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons());
    // The thumb lies over the ruler, so it is tested first; a press on it must start a drag and
    // not a step.
    if (PointInRect(point, thumbBox_)) {
        ThumbMouseDown(mbLeft, shift, point.X, point.Y);
    } else if (PointInRect(point, RulerHitBox()) && CanChangeValue()) {
        rulerHeld_ = true;
        pointerPos_ = point;
        // The side is fixed at the press and compared on every later step. Both it and pointerPos_
        // must be set before RulerStep reads them.
        heldSide_ = HitTestRuler(point);
        RulerStep();
    }
}

void TKxCustomSlider::mouseMoveEvent(QMouseEvent* event)
{
    const TPoint point = PointOf(*event);
    if ((event->buttons() & Qt::LeftButton) && thumbDragging_)
        ThumbMouseMove(ShiftStateOf(event->modifiers(), event->buttons()), point.X, point.Y);
    else if (rulerHeld_)
        pointerPos_ = point;
    if (thumbBox_.Contains(point))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    TControl<QWidget>::mouseMoveEvent(event);
}

void TKxCustomSlider::mouseReleaseEvent(QMouseEvent* event)
{
    EndRulerHold();
    if (thumbDragging_) {
        const TPoint point = PointOf(*event);
        const TMouseButton button = event->button() == Qt::LeftButton    ? mbLeft
                                    : event->button() == Qt::RightButton ? mbRight
                                                                         : mbMiddle;
        ThumbMouseUp(button, ShiftStateOf(event->modifiers(), event->buttons()), point.X, point.Y);
    }
    TControl<QWidget>::mouseReleaseEvent(event);
}

void TKxCustomSlider::ThumbMouseDown(TMouseButton button, TShiftState, int x, int y)
{
    if (focusPolicy() != Qt::NoFocus)
        setFocus(Qt::MouseFocusReason);
    if (button != mbLeft || !CanChangeValue())
        return;
    thumbDragging_ = true;
    thumbPressed_ = true;
    // Remembers where the thumb was gripped, so that it does not jump to the pointer: a press at
    // 47 on a thumb starting at 40 gives 7, and a move to 60 then puts the edge at 53.
    grabOffset_ = orientation_ == soHorizontal ? x - thumbBox_.Left : y - thumbBox_.Top;
    repaint();
}

void TKxCustomSlider::ThumbMouseMove(TShiftState shift, int x, int y)
{
    if ((shift & ssLeft) && CanChangeValue())
        MoveThumb((orientation_ == soHorizontal ? x : y) - grabOffset_);
}

void TKxCustomSlider::ThumbMouseUp(TMouseButton button, TShiftState, int, int)
{
    // Releasing another button during a drag leaves the drag going.
    if (button != mbLeft)
        return;
    // The drag ends before OnChanged fires, so a handler that sets Value is not taken for a drag,
    // where MoveThumb would derive the value from the position.
    thumbDragging_ = false;
    thumbPressed_ = false;
    repaint();
    if (CanChangeValue())
        UserChangeDone();
}

void TKxCustomSlider::keyPressEvent(QKeyEvent* event)
{
    TKxSliderStep step = ksNone;
    const bool horizontal = orientation_ == soHorizontal;
    // Keys from the numeric keypad carry a modifier of their own, which is masked out; with Shift,
    // Ctrl or Alt held the key goes to the base class.
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Home:
            step = ksToMin;
            break;
        case Qt::Key_End:
            step = ksToMax;
            break;
        case Qt::Key_Left:
            step = horizontal ? ksDown : ksNone;
            break;
        case Qt::Key_Right:
            step = horizontal ? ksUp : ksNone;
            break;
        case Qt::Key_Up:
            step = horizontal ? ksNone : ksUp;
            break;
        case Qt::Key_Down:
            step = horizontal ? ksNone : ksDown;
            break;
        default:
            break;
        }
    }
    // Arrow keys of the other axis also end here, so the base class can still use them.
    if (step == ksNone || !CanChangeValue()) {
        TControl<QWidget>::keyPressEvent(event);
        return;
    }
    StepBy(step);
    // Reports the end of the action even if the value stayed put, as with End at the maximum.
    UserChangeDone();
    // The key is spent; OnKeyDown still hears of it, as key 0.
    int spent = 0;
    if (OnKeyDown)
        OnKeyDown(spent, ShiftStateOf(event->modifiers()));
    event->accept();
}

void TKxCustomSlider::FocusChanged(bool focused)
{
    if (focused == hasFocus_)
        return;
    hasFocus_ = focused;
    if (options_ & soShowFocus)
        update();
}

void TKxCustomSlider::focusInEvent(QFocusEvent* event)
{
    FocusChanged(true);
    TControl<QWidget>::focusInEvent(event);
}

void TKxCustomSlider::focusOutEvent(QFocusEvent* event)
{
    FocusChanged(false);
    TControl<QWidget>::focusOutEvent(event);
}

void TKxCustomSlider::changeEvent(QEvent* event)
{
    TControl<QWidget>::changeEvent(event);
    // A disabled slider shows the thumb's second state, so the change has to be painted.
    if (event->type() == QEvent::EnabledChange)
        update();
}

void TKxCustomSlider::resizeEvent(QResizeEvent* event)
{
    TControl<QWidget>::resizeEvent(event);
    RebuildLayout();
}
