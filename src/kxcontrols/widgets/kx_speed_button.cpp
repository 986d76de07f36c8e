/*
 * Composes a button's face in an image and turns mouse, shortcut and code presses into clicks.
 * down_ is the lasting state of a grouped button, faceState_ the state now shown, hovered_ and
 * leftPressed_ the pointer's part in it. A mouse click runs from Press through mouse moves to
 * FinishPress, which toggles a grouped button before it calls Click. Buttons with the same nonzero
 * group index under one parent tell each other of changes through NotifyGroup, so that at most one
 * is left down after a press. Each paint composes the face anew from these fields, so setters only
 * store their value and ask for an update.
 */
#include "kxcontrols/widgets/kx_speed_button.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QPainter>
#include <QShortcut>

#include "kxcontrols/widgets/kx_active_task.h"
#include "platform/controls/control_canvas.h"
#include "platform/form.h"
#include "platform/text_codec.h"

namespace {

constexpr int kDefaultSize = 25;
// How long PressAndClick shows the button pressed.
constexpr int kPressShowMs = 20;

unsigned ButtonCaptionAlignmentFlags(TAlignment alignment)
{
    switch (alignment) {
    case taLeftJustify:
        return DT_LEFT;
    case taRightJustify:
        return DT_RIGHT;
    case taCenter:
        return DT_CENTER;
    }
    return DT_CENTER;
}

} // namespace

TKxSpeedButton::TKxSpeedButton(QWidget* parent, const std::string& name) : TControl<QWidget>(parent)
{
    setObjectName(ToQt(name));
    setGeometry(0, 0, kDefaultSize, kDefaultSize);
    // The button paints every pixel itself, or shows its parent through
    // the transparent face.
    setAttribute(Qt::WA_NoSystemBackground);
    clickOnRelease_ = false;
    glyph_.OnGlyphChange = [this] { update(); };
}

TKxSpeedButton::~TKxSpeedButton() = default;

void TKxSpeedButton::SetCaption(const std::string& caption)
{
    caption_ = caption;
    UpdateAccelerator();
    update();
}

TColor TKxSpeedButton::FontColor() const
{
    return ColorFromQRgb(palette().color(QPalette::WindowText).rgb());
}

void TKxSpeedButton::SetFontColor(TColor color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, ToQColor(color));
    setPalette(colors);
    update();
}

void TKxSpeedButton::SetAlignment(TAlignment alignment)
{
    if (alignment == glyph_.Alignment)
        return;
    glyph_.Alignment = alignment;
    update();
}

void TKxSpeedButton::SetAllowAllUp(bool on)
{
    if (on == allowAllUp_)
        return;
    allowAllUp_ = on;
    NotifyGroup();
}

void TKxSpeedButton::SetAllowTimer(bool on)
{
    allowTimer_ = on;
    // Destroying the timer also ends a repeat that is under way; Press makes a new one when it is
    // needed.
    if (!on)
        repeatTimer_.reset();
}

void TKxSpeedButton::SetDown(bool down)
{
    // Only a grouped button can stay down, so outside a group any request counts as up.
    if (groupIndex_ == 0)
        down = false;
    // A down button goes up through here only if allowAllUp_ is set; otherwise it goes up when
    // another button of its group goes down.
    if (down == down_ || (down_ && !allowAllUp_))
        return;
    down_ = down;
    if (down) {
        faceState_ = sbsExclusive;
        // down_ must be set by now, since the other buttons read it from the sender to decide
        // whether to go up.
        NotifyGroup();
    } else {
        faceState_ = sbsUp;
    }
    update();
}

void TKxSpeedButton::SetDropDownMenu(TPopupMenu* menu)
{
    dropDownMenu_ = menu;
    if (markDropDown_)
        update();
}

void TKxSpeedButton::SetFlat(bool on)
{
    if (on == flat_)
        return;
    flat_ = on;
    update();
}

void TKxSpeedButton::SetGlyph(const TBitmap& bitmap)
{
    glyph_.DropImages();
    glyph_.SetGlyph(bitmap);
    update();
}

void TKxSpeedButton::SetGrayedInactive(bool on)
{
    if (on == grayedInactive_)
        return;
    grayedInactive_ = on;
    update();
}

void TKxSpeedButton::SetGroupIndex(int index)
{
    if (index == groupIndex_)
        return;
    groupIndex_ = index;
    NotifyGroup();
}

void TKxSpeedButton::SetLayout(TButtonLayout layout)
{
    if (layout == layout_)
        return;
    layout_ = layout;
    update();
}

void TKxSpeedButton::SetMargin(int margin)
{
    if (margin == margin_ || margin < -1)
        return;
    margin_ = margin;
    update();
}

void TKxSpeedButton::SetMarkDropDown(bool on)
{
    if (on == markDropDown_)
        return;
    markDropDown_ = on;
    update();
}

void TKxSpeedButton::SetNumGlyphs(int count)
{
    if (count == glyph_.NumGlyphs())
        return;
    glyph_.SetNumGlyphs(count);
    update();
}

void TKxSpeedButton::SetSpacing(int spacing)
{
    if (spacing == spacing_)
        return;
    spacing_ = spacing;
    update();
}

void TKxSpeedButton::SetStyle(TButtonStyle style)
{
    if (style == style_)
        return;
    style_ = style;
    update();
}

void TKxSpeedButton::SetTransparent(bool on)
{
    if (on == transparent_)
        return;
    transparent_ = on;
    update();
}

void TKxSpeedButton::SetWordWrap(bool on)
{
    if (on == glyph_.WordWrap)
        return;
    glyph_.WordWrap = on;
    update();
}

void TKxSpeedButton::Click()
{
    // The result is set before OnClick runs, so the handler can still change it. In a window that
    // is not a TForm the cast gives null and only the handler runs.
    if (auto* form = dynamic_cast<TForm*>(window()))
        form->SetModalResult(ModalResult);
    if (OnClick)
        OnClick();
}

// Clicks from code with a short visible press. A plain button clicks while it looks pressed and
// then comes up; a grouped one is toggled first, so its handler sees the new down state.
void TKxSpeedButton::PressAndClick()
{
    if (menuShowing_ || !isEnabled() || dropDownMenu_)
        return;
    // A button that is already down looks pressed, so its face is left alone.
    if (!down_) {
        faceState_ = sbsDown;
        repaint();
    }
    const auto release = [this] {
        faceState_ = sbsUp;
        if (groupIndex_ == 0) {
            repaint();
            return;
        }
        SetDown(!down_);
        Click();
    };
    try {
        // A busy wait: no other event may run while the button shows pressed.
        QElapsedTimer shown;
        shown.start();
        while (shown.elapsed() < kPressShowMs) {
        }
        if (groupIndex_ == 0)
            Click();
    } catch (...) {
        // Brings the button up again before the handler's exception goes on, so it does not stay
        // looking pressed. Only a plain button's Click can throw here; a grouped one clicks later,
        // inside release.
        release();
        throw;
    }
    release();
}

void TKxSpeedButton::DrawFace(TCanvas& canvas, const TRect& rect, TKxSpeedButtonState state,
                              bool drawMark)
{
    glyph_.PaintFace(canvas, rect, caption_, layout_, margin_, spacing_, drawMark, state,
                     ButtonCaptionAlignmentFlags(glyph_.Alignment));
}

void TKxSpeedButton::HoverStarted()
{
    if (OnMouseEnter)
        OnMouseEnter();
}

void TKxSpeedButton::HoverEnded()
{
    if (OnMouseLeave)
        OnMouseLeave();
}

void TKxSpeedButton::RepeatTick()
{
    // The first tick comes after InitPause; from then on the shorter or longer RepeatInterval
    // applies.
    repeatTimer_->SetInterval(RepeatInterval);
    // Dragging off the button lifts its face, and the ticks then pass without a click. The timer
    // keeps running, so the clicks resume when the pointer comes back.
    if (faceState_ != sbsDown || !MouseCapture())
        return;
    try {
        Click();
    } catch (...) {
        // Stops the repeat, or the same failure could come again with every tick.
        repeatTimer_->SetEnabled(false);
        throw;
    }
}

bool TKxSpeedButton::event(QEvent* event)
{
    // Polishing comes once before the button first shows: the moment its
    // stored settings are all in place.
    if (event->type() == QEvent::Polish)
        PrepareShownImage();
    return TControl<QWidget>::event(event);
}

// Asks for the picture of the state the button shows while the pointer is elsewhere: disabled
// first, then inactive if flat, else up.
void TKxSpeedButton::PrepareShownImage()
{
    glyph_.PrepareImage(!isEnabled() ? sbsDisabled : flat_ ? sbsInactive : sbsUp);
}

void TKxSpeedButton::ComposeFace()
{
    if (isEnabled()) {
        // Coming back from disabled, a grouped button that is down gets its sunken face back; any
        // other starts as up.
        if (faceState_ == sbsDisabled)
            faceState_ = down_ && groupIndex_ != 0 ? sbsExclusive : sbsUp;
    } else {
        faceState_ = sbsDisabled;
        // Disabling drops a press in progress, so the release that follows does not click.
        leftPressed_ = false;
    }
    const TKxSpeedButtonState state = faceState_;
    // state is what the button is, drawState how it looks: a flat button without the pointer over
    // it is drawn inactive.
    TKxSpeedButtonState drawState = flat_ && !hovered_ ? sbsInactive : state;

    faceBitmap_ = QImage(size(), QImage::Format_ARGB32);
    // Transparent: what lies behind the button shows wherever the face
    // leaves its pixels untouched.
    faceBitmap_.fill(transparent_ ? QColor(Qt::transparent) : ToQColor(clBtnFace));
    TCanvas canvas(faceBitmap_);
    canvas.Font = CanvasFontOf(*this);

    TRect face = Rect(0, 0, width(), height());
    // A flat, inactive button gets no frame unless it is down in its group. The face is still
    // drawn in by 2 on each side where the frame would stand: 25 wide leaves 2 to 23.
    if (drawState != sbsInactive || state == sbsExclusive)
        face = PaintButtonFrame(canvas, face, state == sbsDown || state == sbsExclusive, flat_,
                                style_);
    else if (flat_)
        InflateRect(face, -2, -2);

    // The pattern marks a button that stays down. A flat one shows it only while the pointer is
    // elsewhere, and a transparent one not at all, as it would hide the parent.
    if (state == sbsExclusive && !transparent_ && (!flat_ || drawState == sbsInactive)) {
        TRect checkered = face;
        InflateRect(checkered, 1, 1);
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Bitmap = &ExclusivePattern();
        canvas.FillRect(checkered);
        // The brush must let go of the pattern, or later fills on this canvas would use it too.
        canvas.Brush.Bitmap = nullptr;
    }
    // Glyph and caption move one pixel right and down to look pressed: a face {2, 2, 23, 23}
    // becomes {3, 3, 24, 24}.
    if (state == sbsDown || state == sbsExclusive)
        face = Rect(face.Left + 1, face.Top + 1, face.Right + 1, face.Bottom + 1);
    // Inactive has steered the frame and the pattern; the glyph follows it only with
    // grayedInactive_ set. A flat idle button without that option thus has no frame, yet its glyph
    // is drawn as up. Disabled always wins.
    if (state == sbsDisabled || !grayedInactive_)
        drawState = state;
    DrawFace(canvas, face, drawState, markDropDown_ && dropDownMenu_);
}

void TKxSpeedButton::paintEvent(QPaintEvent*)
{
    ComposeFace();
    QPainter painter(this);
    painter.drawImage(0, 0, faceBitmap_);
}

void TKxSpeedButton::changeEvent(QEvent* event)
{
    TControl<QWidget>::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        PrepareShownImage();
        // leaveEvent ignores a disabled button, so the hover of one disabled under the pointer has
        // to be ended here.
        RefreshHover();
        update();
    } else if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        update();
    }
}

void TKxSpeedButton::showEvent(QShowEvent* event)
{
    TControl<QWidget>::showEvent(event);
    // A button can appear under a pointer that does not move, so the hover is looked up at once.
    RefreshHover();
}

void TKxSpeedButton::enterEvent(QEnterEvent* event)
{
    // The button's own enter and leave rules decide when OnMouseEnter and
    // OnMouseLeave fire, so the control layer's plain ones are bypassed.
    QWidget::enterEvent(event);
    setMouseTracking(true);
    if (hovered_ || !isEnabled() || !IsActiveTask())
        return;
    hovered_ = true;
    if (flat_)
        repaint();
    HoverStarted();
}

void TKxSpeedButton::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    // With the left button held the hover lasts until the release, when FinishPress works it out
    // again.
    if (!hovered_ || !isEnabled() || leftPressed_)
        return;
    hovered_ = false;
    if (flat_)
        update();
    HoverEnded();
}

void TKxSpeedButton::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (menuShowing_)
        return;
    TControl<QWidget>::mousePressEvent(event);
    Press(event->button(), event->position().toPoint());
}

void TKxSpeedButton::Press(Qt::MouseButton button, QPoint at)
{
    // enterEvent takes no hover while the task is inactive, so a press can arrive without one. A
    // flat button needs it to show its frame.
    if (!hovered_ && isEnabled()) {
        hovered_ = true;
        repaint();
    }
    if (button != Qt::LeftButton || !isEnabled())
        return;
    // A button that is down keeps its sunken face through the press.
    if (!down_) {
        faceState_ = sbsDown;
        repaint();
    }
    leftPressed_ = true;
    if (dropDownMenu_) {
        menuShowing_ = true;
        const TPoint anchor = MenuAnchor(MenuPosition, paLeft, width(), height());
        // Qt's menu swallows the click that closes it, so that click never
        // opens the menu again.
        if (TryDropDown(anchor))
            FinishPress(button, at);
        menuShowing_ = false;
    }
    if (allowTimer_) {
        if (!repeatTimer_) {
            repeatTimer_ = std::make_unique<TTimer>(nullptr, InitPause, false);
            repeatTimer_->OnTimer = [this] { RepeatTick(); };
        }
        // Each press starts with the long first pause again, as RepeatTick leaves the timer at
        // RepeatInterval.
        repeatTimer_->SetInterval(InitPause);
        repeatTimer_->SetEnabled(true);
    }
}

void TKxSpeedButton::mouseMoveEvent(QMouseEvent* event)
{
    TControl<QWidget>::mouseMoveEvent(event);
    if (!leftPressed_)
        return;
    // While held, the face follows the pointer: up outside the button, pressed again on return. A
    // button that is down in its group stays sunken wherever the pointer goes.
    const TKxSpeedButtonState state = down_                                   ? sbsExclusive
                                      : IsInside(event->position().toPoint()) ? sbsDown
                                                                              : sbsUp;
    if (state != faceState_) {
        faceState_ = state;
        repaint();
    }
}

void TKxSpeedButton::mouseReleaseEvent(QMouseEvent* event)
{
    TControl<QWidget>::mouseReleaseEvent(event);
    FinishPress(event->button(), event->position().toPoint());
    // Looked at only after FinishPress, because a click handler may have removed the timer with
    // SetAllowTimer(false).
    if (repeatTimer_)
        repeatTimer_->SetEnabled(false);
}

void TKxSpeedButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (menuShowing_)
        return;
    // A double click is a second press; OnDblClick only when down.
    TControl<QWidget>::mousePressEvent(event);
    // Qt sends press, release, double click, release. Without this call the second release would
    // find no press, and every other one of a run of quick clicks would be lost.
    Press(event->button(), event->position().toPoint());
    if (down_ && OnDblClick)
        OnDblClick();
}

bool TKxSpeedButton::IsInside(QPoint at) const
{
    return at.x() >= 0 && at.x() < width() && at.y() >= 0 && at.y() <= height();
}

// Ends a left press: sets the lasting state, then clicks if the pointer is still on the button.
// Releases of other buttons, or without a press, only refresh the hover.
void TKxSpeedButton::FinishPress(Qt::MouseButton button, QPoint at)
{
    if (button == Qt::LeftButton && leftPressed_) {
        leftPressed_ = false;
        const bool inside = IsInside(at);
        if (groupIndex_ == 0) {
            faceState_ = sbsUp;
            // Forgets the hover so that RefreshHover at the end works it out afresh.
            hovered_ = false;
            if (inside)
                repaint();
            else
                update();
        } else if (inside) {
            // Toggled before Click, so the handler reads the new state. If the button is down and
            // may not go up, SetDown changes nothing, but the click still happens.
            SetDown(!down_);
            if (down_)
                repaint();
        } else {
            // Released outside, the group state stays as it was, and a button that is down shows
            // so again.
            if (down_)
                faceState_ = sbsExclusive;
            repaint();
        }
        if (inside && !menuShowing_)
            Click();
    }
    RefreshHover();
}

void TKxSpeedButton::RefreshHover()
{
    // Asks for the topmost widget under the pointer, so a button covered by another one does not
    // count as hovered.
    const bool over = isEnabled() && isVisible() &&
                      QApplication::widgetAt(QCursor::pos()) == this && IsActiveTask();
    if (over == hovered_)
        return;
    hovered_ = over;
    if (flat_) {
        if (over)
            repaint();
        else
            update();
    }
    if (over)
        HoverStarted();
    else
        HoverEnded();
}

// Index 0 means no group. The loop also reaches this button itself, which GroupButtonPressed sorts
// out by comparing the sender.
void TKxSpeedButton::NotifyGroup()
{
    if (groupIndex_ == 0 || !parentWidget())
        return;
    for (QObject* child : parentWidget()->children())
        if (auto* button = dynamic_cast<TKxSpeedButton*>(child))
            button->GroupButtonPressed(groupIndex_, *this);
}

void TKxSpeedButton::GroupButtonPressed(int groupIndex, TKxSpeedButton& sender)
{
    if (groupIndex != groupIndex_ || &sender == this)
        return;
    if (sender.down_ && down_) {
        // Set directly and not through SetDown, which would refuse to release the button when
        // allowAllUp_ is false.
        down_ = false;
        faceState_ = sbsUp;
        update();
    }
    // The whole group shares one setting, taken from whichever button reported last.
    allowAllUp_ = sender.allowAllUp_;
}

bool TKxSpeedButton::TryDropDown(TPoint anchor)
{
    if (!dropDownMenu_)
        return false;
    dropDownMenu_->SetPopupComponent(this);
    // The anchor is relative to the button, while Popup is given screen coordinates.
    const QPoint screen = mapToGlobal(QPoint(anchor.X, anchor.Y));
    dropDownMenu_->Popup(screen.x(), screen.y());
    return true;
}

void TKxSpeedButton::UpdateAccelerator()
{
    // The old shortcut goes first; left alive, it would still answer to the key of the previous
    // caption.
    delete accelerator_;
    accelerator_ = nullptr;
    // The letter after the ampersand becomes an Alt shortcut: "&Save" gives Alt+S. A caption
    // without one gives an empty key and no shortcut.
    const QKeySequence key = QKeySequence::mnemonic(ToQt(caption_));
    if (key.isEmpty())
        return;
    accelerator_ = new QShortcut(key, this);
    // The shortcut calls Click directly, so the button neither looks pressed nor toggles in its
    // group.
    connect(accelerator_, &QShortcut::activated, this, [this] {
        if (isEnabled())
            Click();
    });
}
