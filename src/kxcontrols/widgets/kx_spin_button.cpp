/*
 * Draws and drives a two-part spin button from three ready-made faces: top pressed, bottom pressed
 * and nothing pressed. A press picks the part under the mouse, clicks it once and starts the
 * repeat timer; moves switch the pressed look off and on, and timer ticks click again while a part
 * is still down. downPart_ holds what is pressed now and selects both the face and the repeated
 * click, while lastDownPart_ remembers where the press began. Glyph, size and enabled changes make
 * paintEvent rebuild the faces before it copies one.
 */
#include "kxcontrols/widgets/kx_spin_button.h"

#include <QApplication>
#include <QPainter>

#include "kxcontrols/kx_default_images.h"
#include "kxcontrols/widgets/kx_pattern_bitmap.h"
#include "platform/canvas.h"
#include "platform/text_codec.h"
#include "platform/timer.h"

namespace {

constexpr int FirstRepeatDelay = 400;
constexpr int RepeatInterval = 100;

void LoadDefaultGlyph(TBitmap& glyph, bool up)
{
    PatternToBitmap(up ? KxSpinUpPattern() : KxSpinDownPattern(), clWhite, pf1bit, glyph);
}

void Line(TCanvas& canvas, TColor color, std::initializer_list<TPoint> points)
{
    canvas.Pen.Color = color;
    const TPoint* first = points.begin();
    canvas.MoveTo(first->X, first->Y);
    for (const TPoint* point = first + 1; point != points.end(); ++point)
        canvas.LineTo(point->X, point->Y);
}

// Pixels in the glyph's transparent colour come out in the brush colour, so the canvas brush must
// still be the clBtnFace that DrawSpinFace set.
void CopyGlyph(TCanvas& canvas, const TBitmap& glyph, TPoint at)
{
    const TRect source{0, 0, glyph.Width(), glyph.Height()};
    const TRect dest{at.X, at.Y, at.X + glyph.Width(), at.Y + glyph.Height()};
    canvas.BrushCopy(dest, glyph, source, glyph.TransparentColor());
}

} // namespace

TKxSpinButton::TKxSpinButton(QWidget* parent, const std::string& name) : TControl<QWidget>(parent)
{
    setObjectName(ToQt(name));
    LoadDefaultGlyph(upGlyph_, true);
    LoadDefaultGlyph(downGlyph_, false);
    // Hooked once the default glyphs are in place, so that later changes to either bitmap mark the
    // faces stale.
    upGlyph_.OnChange = [this] { GlyphChanged(); };
    downGlyph_.OnChange = [this] { GlyphChanged(); };
    resize(20, 20);
    DrawAllSpinFaces();
}

TKxSpinButton::~TKxSpinButton()
{
    // The hooks capture this, so they are cleared before the members they reach are destroyed.
    upGlyph_.OnChange = nullptr;
    downGlyph_.OnChange = nullptr;
}

void TKxSpinButton::SetUpGlyph(const TBitmap* glyph)
{
    if (glyph)
        upGlyph_.Assign(*glyph);
    else
        LoadDefaultGlyph(upGlyph_, true);
}

void TKxSpinButton::SetDownGlyph(const TBitmap* glyph)
{
    if (glyph)
        downGlyph_.Assign(*glyph);
    else
        LoadDefaultGlyph(downGlyph_, false);
}

void TKxSpinButton::GlyphChanged()
{
    rebuildFaces_ = true;
    update();
}

void TKxSpinButton::DrawAllSpinFaces()
{
    DrawSpinFace(topDownFace_, dpTop);
    DrawSpinFace(bottomDownFace_, dpBottom);
    DrawSpinFace(notDownFace_, dpNone);
}

// At 20 by 20 the parting line runs along x + y = 19, with edge lines beside it on 18 for the top
// part and 20 for the bottom part. A pressed bottom part swaps highlight and shadow; a pressed top
// part turns its outer edge to shadow and leaves out its line on 18.
void TKxSpinButton::DrawSpinFace(TBitmap& face, TSpinButtonDownPart part)
{
    const int w = width(), h = height();
    face.SetSize(w, h);
    TCanvas& canvas = face.Canvas();
    canvas.Pen = TPen{};
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = clBtnFace;
    canvas.FillRect({0, 0, w, h});
    canvas.Pen.Color = clWindowFrame;
    canvas.Rectangle(0, 0, w, h);
    Line(canvas, clWindowFrame, {{-1, h}, {w, -1}});
    const bool top = part == dpTop, bottom = part == dpBottom;
    Line(canvas, top ? clBtnShadow : clBtnHighlight, {{1, h - 4}, {1, 1}, {w - 3, 1}});
    if (!top)
        Line(canvas, clBtnShadow, {{1, h - 3}, {w - 2, 0}});
    Line(canvas, bottom ? clBtnHighlight : clBtnShadow, {{2, h - 2}, {w - 2, h - 2}, {w - 2, 1}});
    Line(canvas, bottom ? clBtnShadow : clBtnHighlight, {{2, h - 2}, {w - 1, 1}});
    const TSize up{upGlyph_.Width(), upGlyph_.Height()};
    const TSize down{downGlyph_.Width(), downGlyph_.Height()};
    CopyGlyph(canvas, upGlyph_, SpinUpGlyphOrigin(w, h, up, top));
    CopyGlyph(canvas, downGlyph_, SpinDownGlyphOrigin(w, h, down));
    if (bottom)
        Line(canvas, clBtnShadow, {{3, h - 2}, {w - 1, 2}});
}

void TKxSpinButton::paintEvent(QPaintEvent*)
{
    if (!isEnabled())
        dragging_ = false;
    if (notDownFace_.Width() != width() || notDownFace_.Height() != height() || rebuildFaces_)
        DrawAllSpinFaces();
    rebuildFaces_ = false;
    const TBitmap& face = downPart_ == dpTop      ? topDownFace_
                          : downPart_ == dpBottom ? bottomDownFace_
                                                  : notDownFace_;
    QPainter painter(this);
    painter.drawImage(0, 0, face.ToImage());
}

// Whatever is not dpBottom counts as top, so a caller has to rule out dpNone itself, as
// RepeatTimerTick does.
void TKxSpinButton::ClickOf(TSpinButtonDownPart part)
{
    if (part == dpBottom)
        BottomClick();
    else
        TopClick();
}

void TKxSpinButton::TopClick()
{
    if (!OnTopClick)
        return;
    OnTopClick();
    // If the handler took the mouse away, say by opening a dialog, the release may not arrive
    // here, so the part is let up now.
    if (!MouseCapture())
        downPart_ = dpNone;
}

void TKxSpinButton::BottomClick()
{
    if (!OnBottomClick)
        return;
    OnBottomClick();
    if (!MouseCapture())
        downPart_ = dpNone;
}

void TKxSpinButton::SetDownPart(TSpinButtonDownPart part)
{
    if (part == downPart_)
        return;
    downPart_ = part;
    repaint();
}

void TKxSpinButton::mousePressEvent(QMouseEvent* event)
{
    TControl<QWidget>::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    QWidget* focus = focusControl_;
    if (focus && focus->focusPolicy() & Qt::TabFocus && focus->isEnabled() && focus->isVisible() &&
        QApplication::focusWidget() != focus)
        focus->setFocus(Qt::MouseFocusReason);
    if (downPart_ == dpNone) {
        const QPoint at = event->position().toPoint();
        downPart_ = SpinPartAt(at.x(), at.y(), width(), height());
        lastDownPart_ = downPart_;
        ClickOf(downPart_);
        repaint();
        if (!repeatTimer_) {
            repeatTimer_ = std::make_unique<TTimer>(nullptr, FirstRepeatDelay, false);
            repeatTimer_->OnTimer = [this] { RepeatTimerTick(); };
        }
        // A held press clicks at about 0, 400, 500 and 600 ms. The first tick shortens the
        // interval to 100, so a new press has to set it back to 400.
        repeatTimer_->SetInterval(FirstRepeatDelay);
        repeatTimer_->SetEnabled(true);
    }
    dragging_ = true;
}

void TKxSpinButton::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging_) {
        const QPoint at = event->position().toPoint();
        // The far edges count as inside: a button 20 wide accepts x from 0 to 20. The widened rect
        // in mouseReleaseEvent gives the same limits.
        const bool inside = at.x() >= 0 && at.x() <= width() && at.y() >= 0 && at.y() <= height();
        const bool onPressedPart =
            inside && SpinPartAt(at.x(), at.y(), width(), height()) == lastDownPart_;
        SetDownPart(onPressedPart ? lastDownPart_ : dpNone);
    }
    TControl<QWidget>::mouseMoveEvent(event);
}

void TKxSpinButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (dragging_) {
        dragging_ = false;
        const QPoint at = event->position().toPoint();
        if (rect().adjusted(0, 0, 1, 1).contains(at)) {
            downPart_ = dpNone;
            lastDownPart_ = dpNone;
            repaint();
        }
    }
    TControl<QWidget>::mouseReleaseEvent(event);
}

void TKxSpinButton::RepeatTimerTick()
{
    repeatTimer_->SetInterval(RepeatInterval);
    // The timer is not stopped by sliding off the part or by the release. Such ticks do nothing,
    // and sliding back lets the next one click again.
    if (downPart_ == dpNone || !MouseCapture())
        return;
    try {
        ClickOf(downPart_);
    } catch (...) {
        // Without this a failing handler would be called again 100 ms later.
        repeatTimer_->SetEnabled(false);
        throw;
    }
}

void TKxSpinButton::changeEvent(QEvent* event)
{
    TControl<QWidget>::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        rebuildFaces_ = true;
        update();
    }
}
