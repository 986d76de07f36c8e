/*
 * Paints Mx controls through an off-screen image and drives the vertical scroll bar from the
 * mouse. paintEvent calls the virtual Paint, where TMxControl adds its frame and bar to the
 * background fill. A press on the bar steps once, records action_ and starts the delay timer; that
 * starts the repeat timer, whose ticks repeat action_ until the release stops both. The bar's
 * position changes come back through ScrollContent as repaints.
 */
#include "controls/widgets/mx_control.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "platform/controls/control_canvas.h"

namespace {

TPoint ClientPoint(const QMouseEvent& event)
{
    const QPoint at = event.position().toPoint();
    return Point(at.x(), at.y());
}

} // namespace

TMxCustomScrollControl::TMxCustomScrollControl(QWidget* parent, Qt::WindowFlags flags)
    : TControl<QWidget>(parent, flags)
{
    // Qt no longer clears the background with this attribute, so Paint has to cover every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TMxCustomScrollControl::SetColor(TColor color)
{
    color_ = color;
    update();
}

int TMxCustomScrollControl::HorzScrollDelta(int, int)
{
    return 0;
}

int TMxCustomScrollControl::VertScrollDelta(int, int)
{
    return 0;
}

void TMxCustomScrollControl::BeforeScroll(TMxScrollBarKind) {}

void TMxCustomScrollControl::AfterScroll(TMxScrollBarKind) {}

// The two hooks run even when nothing moves. A non-zero dx selects horzClip_, otherwise vertClip_
// is repainted; derived classes must set these, as both are protected and not set here.
void TMxCustomScrollControl::ScrollContent(TMxCustomScrollBar& bar, int dx, int dy)
{
    BeforeScroll(bar.Kind());
    // The content is painted whole from its position, so the uncovered
    // area is simply painted again.
    const TRect& clip = dx != 0 ? horzClip_ : vertClip_;
    if (dx != 0 || dy != 0)
        update(clip.Left, clip.Top, clip.Width(), clip.Height());
    AfterScroll(bar.Kind());
}

void TMxCustomScrollControl::Paint(TCanvas& canvas)
{
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = color_;
    canvas.FillRect(Rect(0, 0, width(), height()));
}

void TMxCustomScrollControl::paintEvent(QPaintEvent*)
{
    // A new QImage has undefined contents, which is another reason for Paint to fill the whole
    // area. The inner scope ends the canvas before the image is drawn to the widget.
    QImage buffer(size(), QImage::Format_RGB32);
    {
        TCanvas canvas(buffer);
        canvas.Font = CanvasFontOf(*this);
        Paint(canvas);
    }
    QPainter(this).drawImage(0, 0, buffer);
}

TMxControl::TMxControl(QWidget* parent, Qt::WindowFlags flags)
    : TMxCustomScrollControl(parent, flags), horzBar_(std::make_unique<TMxVertScrollBar>(*this)),
      vertBar_(std::make_unique<TMxVertScrollBar>(*this))
{
    // Both bars are of the vertical class, so the kind set here is what tells them apart.
    horzBar_->SetKind(sbHorizontal);
    vertBar_->SetKind(sbVertical);
    delayTimer_.setInterval(300);
    delayTimer_.setSingleShot(true);
    repeatTimer_.setInterval(50);
    connect(&delayTimer_, &QTimer::timeout, this, &TMxControl::DelayTick);
    connect(&repeatTimer_, &QTimer::timeout, this, &TMxControl::RepeatTick);
}

TMxControl::~TMxControl() = default;

// The 4 is the two-pixel frame on both sides. With a width of 100 and a visible bar 16 wide, 80
// pixels are left.
int TMxControl::ContentWidth() const
{
    return width() - 4 - (vertBar_->Visible() ? TMxVertScrollBar::ButtonSize() : 0);
}

TRect TMxControl::ContentRect() const
{
    return Rect(2, 2, ContentWidth() + 2, ContentHeight() + 2);
}

// Starts where the content ends. In the example of ContentWidth it runs from 82 to 98, up to the
// frame.
TRect TMxControl::VertBarStrip() const
{
    const TRect content = ContentRect();
    return Rect(content.Right, content.Top, content.Right + TMxVertScrollBar::ButtonSize(),
                ContentHeight() + 2);
}

void TMxControl::DelayTick()
{
    repeatTimer_.start();
}

// Repeats the stored action without looking at the pointer, so moving off the arrow doesn't stop
// it.
void TMxControl::RepeatTick()
{
    switch (action_) {
    case saLineUp:
        vertBar_->MoveBy(-1);
        break;
    case saLineDown:
        vertBar_->MoveBy(1);
        break;
    case saPageUp:
        vertBar_->PageUp();
        break;
    case saPageDown:
        vertBar_->PageDown();
        break;
    case saNone:
        break;
    }
}

void TMxControl::Paint(TCanvas& canvas)
{
    // The background fill covers the whole control, so it must come before the frame and the bar.
    TMxCustomScrollControl::Paint(canvas);
    DrawBorder(canvas);
    if (vertBar_->Visible())
        vertBar_->PaintBar(canvas);
}

void TMxControl::DrawBorder(TCanvas& canvas)
{
    TRect frame = Rect(0, 0, width(), height());
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = clBlack;
    canvas.FrameRect(frame);
    InflateRect(frame, -1, -1);
    canvas.Brush.Color = Color();
    canvas.FrameRect(frame);
}

void TMxControl::StartAction(TMxScrollAction action)
{
    action_ = action;
    delayTimer_.start();
}

void TMxControl::BarMouseDown(TPoint at)
{
    TMxVertScrollBar& bar = *vertBar_;
    if (!bar.Visible())
        return;
    // One press, one action: the parts are taken before anything moves.
    const TMxVertBarParts parts = bar.Parts();
    // Each arrow or track branch makes its first step at once and then starts the delay. The
    // arrows are also marked pressed and repainted.
    if (parts.down.Contains(at)) {
        bar.DownState().pressed = true;
        bar.MoveBy(1);
        update(parts.down.Left, parts.down.Top, parts.down.Width(), parts.down.Height());
        StartAction(saLineDown);
    } else if (parts.up.Contains(at)) {
        bar.UpState().pressed = true;
        bar.MoveBy(-1);
        update(parts.up.Left, parts.up.Top, parts.up.Width(), parts.up.Height());
        StartAction(saLineUp);
    } else if (parts.pageDown.Contains(at)) {
        bar.PageDown();
        StartAction(saPageDown);
    } else if (parts.pageUp.Contains(at)) {
        bar.PageUp();
        StartAction(saPageUp);
    } else if (bar.Max() > 0 && parts.thumb.Contains(at))
        bar.ThumbState().pressed = true;
}

void TMxControl::BarMouseMove(TPoint at)
{
    // A pressed thumb still gets the moves outside the strip, so a drag goes on when the pointer
    // strays sideways.
    if (VertBarStrip().Contains(at) || vertBar_->ThumbState().pressed)
        vertBar_->MouseMoveAt(at.X, at.Y);
    else
        vertBar_->ClearHot();
}

void TMxControl::BarMouseUp()
{
    vertBar_->ClearPressed();
    action_ = saNone;
    // Either timer may be running: the delay after a short click, the repeat after a longer hold.
    delayTimer_.stop();
    repeatTimer_.stop();
    update();
}

void TMxControl::mousePressEvent(QMouseEvent* event)
{
    TMxCustomScrollControl::mousePressEvent(event);
    BarMouseDown(ClientPoint(*event));
}

void TMxControl::mouseMoveEvent(QMouseEvent* event)
{
    TMxCustomScrollControl::mouseMoveEvent(event);
    BarMouseMove(ClientPoint(*event));
}

void TMxControl::mouseReleaseEvent(QMouseEvent* event)
{
    TMxCustomScrollControl::mouseReleaseEvent(event);
    BarMouseUp();
}

void TMxControl::leaveEvent(QEvent* event)
{
    TMxCustomScrollControl::leaveEvent(event);
    // Only the hot look is dropped; a pressed part stays pressed until the release.
    vertBar_->ClearHot();
}
