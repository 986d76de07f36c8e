/*
 * Draws a caption with its shadow and keeps the widget's size, hover state and shortcut in step
 * with it. RenderCaption does both the measuring and the drawing: FitToText uses it to size the
 * label, paintEvent to place the text and then paint it. The hover state changes on enter and
 * leave events, and RefreshHover corrects it after changes that need no mouse movement. Focus
 * changes come from an application-wide signal, so the label can frame its linked control's focus
 * without touching that control.
 */
#include "kxcontrols/widgets/kx_label.h"

#include <QApplication>
#include <QCursor>
#include <QKeySequence>
#include <QShortcut>
#include <algorithm>

#include "kxcontrols/widgets/kx_active_task.h"
#include "kxcontrols/widgets/kx_button_frame.h"
#include "kxcontrols/widgets/kx_shadowed_text.h"
#include "platform/controls/control_canvas.h"
#include "platform/text_codec.h"

namespace {

constexpr int kDefaultWidth = 65;
constexpr int kDefaultHeight = 17;

unsigned AlignmentFlags(TAlignment alignment)
{
    switch (alignment) {
    case taLeftJustify:
        return DT_LEFT;
    case taRightJustify:
        return DT_RIGHT;
    case taCenter:
        return DT_CENTER;
    }
    return DT_LEFT;
}

// The client rectangle less one pixel on the left and on the right.
TRect TextArea(const QWidget& label)
{
    return Rect(1, 0, label.width() - 1, label.height());
}

} // namespace

TKxCustomLabel::TKxCustomLabel(QWidget* parent, const std::string& name) : TControl<QWidget>(parent)
{
    setObjectName(ToQt(name));
    setGeometry(0, 0, kDefaultWidth, kDefaultHeight);
    // This attribute is also where the transparency setting is kept: Transparent() reads it back,
    // so there is no separate field to hold in step.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The label is the connection's context object, so Qt drops the connection when the label is
    // destroyed.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { FocusChanged(now); });
    UpdateAccelerator();
}

void TKxCustomLabel::SetCaption(const std::string& caption)
{
    caption_ = caption;
    UpdateAccelerator();
    update();
    FitToText();
}

QString TKxCustomLabel::Text() const
{
    return ToQt(caption_);
}

void TKxCustomLabel::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    update();
}

void TKxCustomLabel::SetAutoSize(bool on)
{
    autoSize_ = on;
    FitToText();
}

TColor TKxCustomLabel::Color() const
{
    // The colour lives in the palette, so a label that was never given one takes its parent's
    // through Qt's palette inheritance.
    return ColorFromQRgb(palette().color(QPalette::Window).rgb());
}

void TKxCustomLabel::SetColor(TColor color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ToQColor(color));
    setPalette(colors);
    update();
}

TColor TKxCustomLabel::FontColor() const
{
    return ColorFromQRgb(palette().color(QPalette::WindowText).rgb());
}

void TKxCustomLabel::SetFontColor(TColor color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, ToQColor(color));
    setPalette(colors);
    update();
}

void TKxCustomLabel::SetFocusControl(QWidget* control)
{
    focusControl_ = control;
    if (showFocus_)
        update();
}

void TKxCustomLabel::SetLayout(TKxTextLayout layout)
{
    layout_ = layout;
    update();
}

void TKxCustomLabel::SetShadowColor(TColor color)
{
    shadowColor_ = color;
    update();
}

void TKxCustomLabel::SetShadowSize(int size)
{
    // A size of -3 is stored as 0 and 300 as 255. The size is part of the measured text, so the
    // label is fitted again.
    shadowSize_ = std::clamp(size, 0, 255);
    FitToText();
    update();
}

void TKxCustomLabel::SetShadowPos(TShadowPosition position)
{
    shadowPos_ = position;
    update();
}

void TKxCustomLabel::SetShowAccelChar(bool on)
{
    showAccelChar_ = on;
    UpdateAccelerator();
    update();
}

void TKxCustomLabel::SetShowFocus(bool on)
{
    showFocus_ = on;
    update();
}

void TKxCustomLabel::SetTransparent(bool on)
{
    if (on == Transparent())
        return;
    setAttribute(Qt::WA_OpaquePaintEvent, !on);
    update();
}

void TKxCustomLabel::SetWordWrap(bool on)
{
    wordWrap_ = on;
    FitToText();
}

TColor TKxCustomLabel::TextColor() const
{
    return FontColor();
}

std::string TKxCustomLabel::DisplayText() const
{
    return caption_;
}

void TKxCustomLabel::HoverStarted()
{
    if (OnMouseEnter)
        OnMouseEnter();
}

void TKxCustomLabel::HoverEnded()
{
    if (OnMouseLeave)
        OnMouseLeave();
}

void TKxCustomLabel::RenderCaption(TCanvas& canvas, TRect& rect, unsigned flags) const
{
    std::string text = DisplayText();
    // An empty label still measures one line.
    if (((flags & DT_CALCRECT) && text.empty()) || (showAccelChar_ && text == "&"))
        text += ' ';
    if (!showAccelChar_)
        flags |= DT_NOPREFIX;
    flags &= 0xFFFF;
    canvas.Font = CanvasFontOf(*this);
    canvas.Font.Color = TextColor();
    TShadowLook look{shadowSize_, shadowPos_};
    TColor shadowColor = shadowColor_;
    // A disabled label ignores TextColor() and the stored shadow colour, and takes its shadow's
    // size and position from DisabledShadow. Measuring passes through here too, so the fitted size
    // depends on the enabled state.
    if (!isEnabled()) {
        look = DisabledShadow(look, kNewStyleControls);
        canvas.Font.Color = clGrayText;
        shadowColor = clBtnHighlight;
    }
    PaintShadowedText(canvas, text, rect, flags, look.size, ColorToRGB(shadowColor), look.position);
}

void TKxCustomLabel::FitToText()
{
    if (!autoSize_)
        return;
    TRect rect = TextArea(*this);
    // Measuring draws nothing, so a single pixel is enough to carry the canvas. With word wrap on,
    // the text is measured against the label's present width.
    QImage screen(1, 1, QImage::Format_ARGB32);
    TCanvas canvas(screen);
    RenderCaption(canvas, rect, DT_EXPANDTABS | DT_CALCRECT | (wordWrap_ ? DT_WORDBREAK : 0));
    // Gives back the pixel that TextArea took on each side. If measuring leaves Left at 1 and
    // Right at 41, they become 0 and 42, and Right can then serve as the new width.
    rect.Left -= 1;
    rect.Right += 1;
    // Right-aligned text keeps its right edge in place: a label at x 100, 65 wide, that shrinks to
    // 42 moves to x 123. Other alignments keep the left edge.
    const int left = alignment_ == taRightJustify ? x() + width() - rect.Right : x();
    setGeometry(left, y(), rect.Right, rect.Bottom);
}

void TKxCustomLabel::RefreshHover()
{
    // widgetAt() names the topmost widget under the mouse, so a label covered by another widget
    // does not count as hovered.
    const bool over = isEnabled() && isVisible() &&
                      QApplication::widgetAt(QCursor::pos()) == this && IsActiveTask();
    if (over == hovered_)
        return;
    // Stored before the handlers run, so a handler that asks Hovered() or calls RefreshHover()
    // sees the new state and is not run again.
    hovered_ = over;
    if (over)
        HoverStarted();
    else
        HoverEnded();
}

bool TKxCustomLabel::event(QEvent* event)
{
    // Polishing comes once before the label first shows, when all its
    // stored settings are in: the size they give replaces the stored one.
    if (event->type() == QEvent::Polish)
        FitToText();
    return TControl<QWidget>::event(event);
}

void TKxCustomLabel::paintEvent(QPaintEvent*)
{
    // A press still held when the label is disabled is forgotten here, otherwise it could go on
    // holding back leaveEvent once the label is enabled again.
    if (!isEnabled())
        leftPressed_ = false;
    TControlCanvas canvas(*this);
    if (!Transparent()) {
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = Color();
        canvas.FillRect(Rect(0, 0, width(), height()));
    }
    canvas.Brush.Style = bsClear;
    TRect rect = TextArea(*this);
    const unsigned flags =
        DT_EXPANDTABS | (wordWrap_ ? DT_WORDBREAK : 0) | AlignmentFlags(alignment_);
    if (layout_ != tlTop) {
        // Measures first to learn the text's height, then restores the full width, since measuring
        // may narrow the rectangle and alignment needs all of it. With a height of 40 and a Bottom
        // of 16 the room is 24: tlBottom moves the text down 24, tlCenter 12. Text taller than the
        // label gives negative room and moves up.
        RenderCaption(canvas, rect, flags | DT_CALCRECT);
        rect.Left = 0;
        rect.Right = width();
        const int room = height() - rect.Bottom;
        const int down = layout_ == tlBottom ? room : room / 2;
        rect.Top += down;
        rect.Bottom += down;
    }
    RenderCaption(canvas, rect, flags);
    if (showFocus_ && focusControl_ && targetFocused_) {
        InflateRect(rect, 1, 0);
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = Color();
        canvas.DrawFocusRect(rect);
    }
}

void TKxCustomLabel::changeEvent(QEvent* event)
{
    TControl<QWidget>::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitToText();
    else if (event->type() == QEvent::EnabledChange)
        RefreshHover();
}

void TKxCustomLabel::showEvent(QShowEvent* event)
{
    TControl<QWidget>::showEvent(event);
    RefreshHover();
}

void TKxCustomLabel::enterEvent(QEnterEvent* event)
{
    // Enter and leave follow the label's own rules; the control layer's
    // plain ones are bypassed.
    QWidget::enterEvent(event);
    setMouseTracking(true);
    if (hovered_ || !isEnabled() || !IsActiveTask())
        return;
    hovered_ = true;
    HoverStarted();
}

void TKxCustomLabel::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    // While the left button is held the hover stays on; mouseReleaseEvent then calls RefreshHover,
    // which ends it if the mouse is elsewhere.
    if (!hovered_ || !isEnabled() || leftPressed_)
        return;
    hovered_ = false;
    HoverEnded();
}

void TKxCustomLabel::mousePressEvent(QMouseEvent* event)
{
    TControl<QWidget>::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && isEnabled())
        leftPressed_ = true;
}

void TKxCustomLabel::mouseReleaseEvent(QMouseEvent* event)
{
    TControl<QWidget>::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        leftPressed_ = false;
    RefreshHover();
}

void TKxCustomLabel::FocusChanged(QWidget* now)
{
    // The first test matters when no control is linked or it has been deleted: now is null when
    // the application loses the focus, and null would otherwise match null.
    const bool focused = focusControl_ && now == focusControl_;
    if (focused == targetFocused_)
        return;
    targetFocused_ = focused;
    if (showFocus_)
        update();
}

void TKxCustomLabel::UpdateAccelerator()
{
    // The pointer is cleared along with the shortcut because the early returns below leave none,
    // and the next call deletes whatever it holds.
    delete accelerator_;
    accelerator_ = nullptr;
    if (!showAccelChar_)
        return;
    // "&Name" gives Alt+N; a caption without a marked letter gives an empty sequence and no
    // shortcut.
    const QKeySequence key = QKeySequence::mnemonic(ToQt(caption_));
    if (key.isEmpty())
        return;
    accelerator_ = new QShortcut(key, this);
    connect(accelerator_, &QShortcut::activated, this, [this] { FocusTarget(); });
}

void TKxCustomLabel::FocusTarget()
{
    if (!focusControl_ || !isEnabled())
        return;
    if (focusControl_->isEnabled() && focusControl_->isVisible() &&
        focusControl_->focusPolicy() != Qt::NoFocus)
        focusControl_->setFocus(Qt::ShortcutFocusReason);
}
