/*
 * Implements a windowless control that is drawn through its container and receives its input as
 * messages. Qt mouse events are turned into TDIBMessage values and pass through Routed, which
 * shows them to the features and then lets PreProcess update the hover and auto-repeat state.
 * Perform adds DefaultHandler, which serves focus, keys, hit tests and repeated presses. Painting
 * runs the other way: the container lends a DIB through SetPaintDIB, and PaintInto fills it and
 * blends it into the back buffer. The flags focused_, hovering_ and inside_ tie the two sides
 * together, since DoActivate and DoDeactivate fire only when IsActive changes.
 */
#include "imaging/widgets/dib_control.h"

#include <QElapsedTimer>
#include <QRegion>
#include <algorithm>
#include <cctype>

#include "imaging/dib/dib_image_list.h"
#include "imaging/dib/dib_timer.h"
#include "imaging/dib/win_dib.h"
#include "imaging/widgets/control_list.h"
#include "imaging/widgets/dib_canvas.h"
#include "imaging/widgets/dib_container.h"
#include "imaging/widgets/dib_feature.h"
#include "imaging/widgets/dib_key_preview.h"
#include "platform/canvas.h"
#include "platform/text_codec.h"

namespace {

// Milliseconds since the first reading.
uint32_t SteadyMilliseconds()
{
    // The clock starts on the first call, so the stamps count from there and not from any
    // wall-clock time.
    static QElapsedTimer clock = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return static_cast<uint32_t>(clock.elapsed());
}

// Buttons other than right and middle fall through to the left-button message, here and in
// UpMessageOf.
TDIBMsg DownMessageOf(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        return TDIBMsg::WM_RBUTTONDOWN;
    if (button == Qt::MiddleButton)
        return TDIBMsg::WM_MBUTTONDOWN;
    return TDIBMsg::WM_LBUTTONDOWN;
}

TDIBMsg UpMessageOf(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        return TDIBMsg::WM_RBUTTONUP;
    if (button == Qt::MiddleButton)
        return TDIBMsg::WM_MBUTTONUP;
    return TDIBMsg::WM_LBUTTONUP;
}

TDIBMessage MouseMessage(TDIBMsg msg, const QMouseEvent& event)
{
    // The position is relative to the control and rounded to whole pixels, so 10.6 becomes 11.
    // While a button is held it can be negative or lie beyond the control's size.
    const QPoint at = event.position().toPoint();
    return {msg, 0, at.x(), at.y(), ShiftStateOf(event.modifiers(), event.buttons()), 0};
}

} // namespace

// An owner that is itself a container wins before its children are searched. Otherwise findChild
// looks through the whole subtree, not just direct children. The constructor calls this while
// initializing its base class, so a throw comes before any member exists.
QWidget* TCustomDIBControl::ContainerParentOf(QWidget* owner)
{
    if (owner == nullptr)
        throw EDIBControlError("Owner cannot be nil");
    if (qobject_cast<TCustomDIBContainer*>(owner))
        return owner;
    if (auto* container = owner->findChild<TCustomDIBContainer*>())
        return container;
    throw EDIBControlError("Parent must be a TDIBContainer");
}

TCustomDIBControl::TCustomDIBControl(QWidget* owner, const std::string& name)
    : TControl<QWidget>(ContainerParentOf(owner)), children_(std::make_unique<TControlList>()),
      features_(std::make_unique<TDIBFeatures>(this)), repeatTimer_(std::make_unique<TDIBTimer>())
{
    setObjectName(ToQt(name));
    Name = name;
    // The container composes this control into its buffer; the widget
    // itself shows nothing, so what is on the screen is the buffer.
    setAttribute(Qt::WA_NoSystemBackground);
    // The container holds the Qt keyboard focus on behalf of its controls; DoEnter hands it there.
    setFocusPolicy(Qt::NoFocus);
    // Without tracking Qt reports moves only while a button is held, and PreProcess needs the
    // others too for lastX_ and lastY_.
    setMouseTracking(true);
    // mouseReleaseEvent decides when Click runs: on a left release inside the control's rectangle.
    clickOnRelease_ = false;
    setGeometry(0, 0, 32, 32);
    repeatTimer_->SetOnTimer([this](TDIBTimer*) { RepeatTimerTick(); });
    RegisterTemplateProperty("Width");
    RegisterTemplateProperty("Height");
}

TCustomDIBControl::~TCustomDIBControl()
{
    Destroying();
    // Container works from parentWidget, which is still set here. When Qt deletes this control as
    // a child of a container already being destroyed, the cast no longer matches and this step is
    // skipped.
    if (TCustomDIBContainer* container = Container())
        container->DIBControlRemoved(this);
    templateProperties_.clear();
    repeatTimer_.reset();
    children_.reset();
    features_.reset();
    imageLinks_.clear();
    // Comes after the links are gone, so the call only withdraws the free notification from the
    // list and clears the pointer.
    SetDIBImageList(nullptr);
}

TCustomDIBContainer* TCustomDIBControl::Container() const
{
    return qobject_cast<TCustomDIBContainer*>(parentWidget());
}

void TCustomDIBControl::SetParent(QWidget* parent)
{
    // Resolved before anything changes, so a throw leaves the control on its present container
    // with its tab order intact.
    QWidget* target = parent == nullptr ? nullptr : ContainerParentOf(parent);
    if (target == parentWidget())
        return;
    if (TCustomDIBContainer* old = Container())
        old->DIBControlRemoved(this);
    // Qt hides a widget when its parent changes, so the state is read first and restored
    // afterwards. With no new parent the control stays hidden, since showing it would open a
    // top-level window.
    const bool shown = !isHidden();
    setParent(target);
    if (target != nullptr && shown)
        show();
    // Applies the stored order to the new container; without one the value is simply kept for the
    // next.
    SetDIBTabOrder(storedTabOrder_);
}

void TCustomDIBControl::SetBounds(int left, int top, int width, int height)
{
    // Stops re-entry, for instance when a control in Children lists this one among its own
    // children and would move it again.
    if (inSetBounds_)
        return;
    // Clears both flags on every way out, exceptions included, so a later Invalidate is not
    // mistaken for part of a move.
    struct Guard {
        TCustomDIBControl& control;
        ~Guard() { control.inSetBounds_ = control.movingOnly_ = false; }
    } guard{*this};
    inSetBounds_ = true;
    // Set before Invalidate, which reads it to decide whether to renew the stamp. Going from (0,
    // 0, 32, 32) to (10, 5, 32, 32) is a pure move: the stamp stays and each child shifts by (10,
    // 5).
    movingOnly_ = width == this->width() && height == this->height();
    const int oldLeft = x(), oldTop = y();
    const bool changed = geometry() != QRect(left, top, width, height);
    setGeometry(left, top, width, height);
    if (changed)
        Invalidate();
    if (left != oldLeft || top != oldTop)
        MoveChildren(left - oldLeft, top - oldTop);
}

// DIB children go through SetBounds, so the offset travels on to their own children; other widgets
// are just given their new geometry.
void TCustomDIBControl::MoveChildren(int dx, int dy)
{
    for (int i = 0; i < children_->Count(); ++i) {
        QWidget* child = children_->Items(i).Control();
        if (auto* dib = qobject_cast<TCustomDIBControl*>(child))
            dib->SetBounds(dib->x() + dx, dib->y() + dy, dib->width(), dib->height());
        else
            child->setGeometry(child->x() + dx, child->y() + dy, child->width(), child->height());
    }
}

void TCustomDIBControl::Invalidate()
{
    if (QWidget* container = parentWidget())
        container->update(geometry());
    // Never the same stamp twice, even within one millisecond.
    if (!movingOnly_)
        invalidateTime_ = std::max(InvalidateClock(), invalidateTime_ + 1);
}

uint32_t TCustomDIBControl::InvalidateClock() const
{
    return SteadyMilliseconds();
}

void TCustomDIBControl::SetOpacity(uint8_t value)
{
    if (value == opacity_)
        return;
    opacity_ = value;
    Invalidate();
}

// The free notification follows the list: withdrawn from the old one, requested from the new one,
// so that Notification can drop the pointer when the list goes away. Existing links are switched
// over as well.
void TCustomDIBControl::SetDIBImageList(TCustomDIBImageList* value)
{
    if (imageList_ != nullptr)
        imageList_->RemoveFreeNotification(this);
    imageList_ = value;
    for (auto& link : imageLinks_)
        link->SetDIBImageList(value);
    if (value != nullptr)
        value->FreeNotification(this);
}

int TCustomDIBControl::DIBTabOrder() const
{
    TCustomDIBContainer* container = Container();
    return container ? container->DIBTabIndexOf(this) : -1;
}

void TCustomDIBControl::SetDIBTabOrder(int value)
{
    TCustomDIBContainer* container = Container();
    // The tab list is left alone while loading or without a container; Loaded and SetParent apply
    // the stored value later.
    if (container == nullptr || IsLoading()) {
        storedTabOrder_ = value;
        return;
    }
    container->SetDIBTabIndex(this, value);
    // Reads back the index the container really gave, which may differ from the one asked for.
    storedTabOrder_ = container->DIBTabIndexOf(this);
}

TCanvas& TCustomDIBControl::Canvas()
{
    TCanvas* canvas = paintDIB_ != nullptr ? DIBCanvas(*paintDIB_) : nullptr;
    if (canvas == nullptr)
        throw std::logic_error("Canvas does not allow drawing");
    return *canvas;
}

// Order matters here: the background is copied in before the paint hooks run, so that content can
// blend with it, and the result goes to the buffer last. Without a lent DIB nothing happens.
void TCustomDIBControl::PaintInto(TWinDIB& backBuffer)
{
    if (paintDIB_ == nullptr)
        return;
    TWinDIB& dib = *paintDIB_;
    TCanvas* canvas = DIBCanvas(dib);
    if (canvas != nullptr) {
        canvas->Lock();
        // The scratch DIB and its canvas are shared by every control of the
        // container: each control starts from a fresh pen, brush and font.
        canvas->Pen = TPen();
        canvas->Brush = TBrush();
        canvas->Font = TFont();
    }
    // Unlocks the canvas on each way out, including the early return at opacity 0 and an exception
    // from a paint handler.
    struct Unlock {
        TCanvas* canvas;
        ~Unlock()
        {
            if (canvas != nullptr)
                canvas->Unlock();
        }
    } unlock{canvas};
    // With left = -10 the buffer's column 0 is copied to column 10 of the DIB, and with left = 20
    // the buffer's column 20 goes to column 0. Either way the control paints from its own (0, 0).
    const int left = x(), top = y();
    // The background under the control, so a control partly off the
    // container's left or top edge keeps its own coordinates.
    backBuffer.DrawDIB(std::max(-left, 0), std::max(-top, 0), width(), height(), dib,
                       static_cast<uint16_t>(std::max(left, 0)),
                       static_cast<uint16_t>(std::max(top, 0)));
    DoPaintStart();
    PaintContent();
    DoPaintEnd();
    // An invisible control leaves the buffer exactly as it was (the blend
    // at opacity 0 would still nudge black up by one).
    if (opacity_ == 0)
        return;
    dib.SetOpacity(opacity_);
    dib.DrawDIB(left, top, width(), height(), backBuffer, 0, 0);
}

void TCustomDIBControl::DoPaintStart()
{
    if (OnPaintStart)
        OnPaintStart();
}

void TCustomDIBControl::DoPaintEnd()
{
    if (OnPaintEnd)
        OnPaintEnd();
}

void TCustomDIBControl::AffectsRect(TDIBRect&) {}

void TCustomDIBControl::PaintContent()
{
    if (OnPaint)
        OnPaint();
}

void TCustomDIBControl::ImageChanged(int, uint8_t) {}

// Templates belong to the template module; a control without one has
// nothing to read or write.
void TCustomDIBControl::LoadFromTemplate(TDIBStream&) {}
void TCustomDIBControl::SaveAsTemplate(TDIBStream&) {}

TDIBImageLink& TCustomDIBControl::CreateImageLink()
{
    auto link = std::make_unique<TDIBImageLink>(this);
    link->SetDIBImageList(imageList_);
    // The links call back into this object, so changes that arrive during destruction are dropped
    // before they reach the virtual ImageChanged.
    link->OnImageChanged = [this](TDIBImageLink*, int index, uint8_t kind) {
        if (!IsDestroying())
            ImageChanged(index, kind);
    };
    imageLinks_.push_back(std::move(link));
    return *imageLinks_.back();
}

void TCustomDIBControl::RegisterTemplateProperty(const std::string& name)
{
    if (std::find(templateProperties_.begin(), templateProperties_.end(), name) ==
        templateProperties_.end())
        templateProperties_.push_back(name);
}

void TCustomDIBControl::Loaded()
{
    // The base call comes first because SetDIBTabOrder only stores its value while IsLoading
    // holds.
    TDIBComponent::Loaded();
    features_->CreateAllFeatures();
    SetDIBTabOrder(storedTabOrder_);
}

void TCustomDIBControl::Notification(TDIBComponent* component, TDIBOperation operation)
{
    TDIBComponent::Notification(component, operation);
    if (operation == TDIBOperation::opRemove && component == imageList_)
        imageList_ = nullptr;
}

// --- hover and focus

void TCustomDIBControl::DoMouseEnter()
{
    // Read before the flags change: a control that already has the focus is active, so hovering
    // must not activate it again.
    const bool wasActive = IsActive();
    inside_ = hovering_ = true;
    if (!wasActive)
        DoActivate();
    if (OnMouseEnter)
        OnMouseEnter();
}

void TCustomDIBControl::DoMouseLeave()
{
    inside_ = false;
    // While the mouse is captured the hover state stays until the release.
    if (MouseCapture())
        return;
    hovering_ = false;
    if (OnMouseLeave)
        OnMouseLeave();
    if (!IsActive())
        DoDeactivate();
}

void TCustomDIBControl::DoEnter()
{
    const bool wasActive = IsActive();
    // Set before the container is told, so a WM_SETFOCUS sent back during the call is ignored by
    // DefaultHandler and does not recurse.
    focused_ = true;
    if (TCustomDIBContainer* container = Container()) {
        container->SetActiveDIBControl(this);
        container->setFocus(Qt::OtherFocusReason);
    }
    if (!wasActive)
        DoActivate();
    if (OnEnter)
        OnEnter();
}

void TCustomDIBControl::DoExit()
{
    focused_ = false;
    if (OnExit)
        OnExit();
    // A control the mouse still hovers over stays active; DoMouseLeave deactivates it later.
    if (!IsActive())
        DoDeactivate();
}

void TCustomDIBControl::TakeFocus()
{
    TDIBMessage message{TDIBMsg::WM_SETFOCUS};
    Perform(message);
}

void TCustomDIBControl::Click()
{
    TClickEvent::Click();
    // Only controls in the tab list take the focus, and only after the click handlers have run.
    if (DIBTabOrder() >= 0 && !focused_)
        TakeFocus();
}

// --- keys

bool TCustomDIBControl::RunKeyHandler(
    const std::function<void(int& key, TShiftState shift)>& handler, TDIBMessage& message)
{
    shift_ = message.Shift;
    if (!handler)
        return false;
    handler(message.Key, shift_);
    // The handler gets the key by reference and swallows it by setting it to 0.
    return message.Key == 0;
}

bool TCustomDIBControl::DoKeyDown(TDIBMessage& message)
{
    return FormPreviewsKeyDown(*this, message) || RunKeyHandler(OnKeyDown, message);
}

bool TCustomDIBControl::DoKeyUp(TDIBMessage& message)
{
    return FormPreviewsKeyUp(*this, message) || RunKeyHandler(OnKeyUp, message);
}

bool TCustomDIBControl::DoKeyPress(TDIBMessage& message)
{
    if (FormPreviewsKeyPress(*this, message))
        return true;
    if (!OnKeyPress)
        return false;
    char key = static_cast<char>(message.Key);
    OnKeyPress(key);
    // The cast through unsigned char keeps codes above 127 positive: where char is signed, 0xE9 is
    // held as -23 and written back as 233.
    message.Key = static_cast<unsigned char>(key);
    return key == '\0';
}

void TCustomDIBControl::HandleDialogChar(TDIBMessage& message)
{
    shift_ = message.Shift;
    // The comparison ignores case, and '\0' means the control has no accelerator.
    const bool matches =
        Accelerator != '\0' &&
        std::toupper(static_cast<unsigned char>(Accelerator)) == std::toupper(message.Key);
    TCustomDIBContainer* container = Container();
    if (matches && isEnabled() && isVisible() && (message.Shift & ssAlt) && container &&
        container->isEnabled() && container->isVisible()) {
        Click();
        message.Result = 1;
    }
}

// --- messages

void TCustomDIBControl::Perform(TDIBMessage& message)
{
    if (!Routed(message))
        return;
    DefaultHandler(message);
}

bool TCustomDIBControl::Routed(TDIBMessage& message)
{
    bool handled = false;
    if (!IsDesigning())
        features_->DispatchMessage(message, handled);
    // PreProcess stands first so that it runs even when a feature has handled the message;
    // swapped, a handled release would leave the repeat timer running.
    return PreProcess(message) && !handled;
}

bool TCustomDIBControl::PreProcess(TDIBMessage& message)
{
    switch (message.Msg) {
    case TDIBMsg::WM_LBUTTONDOWN:
        repeatMessage_ = message;
        // Each repeat tick sends WM_LBUTTONDOWN through here again, so a timer that is already
        // running is left alone.
        if (autoRepeat_ && !repeatTimer_->Enabled()) {
            repeatTimer_->SetInterval(repeatInterval_);
            repeatTimer_->SetEnabled(true);
        }
        break;
    case TDIBMsg::WM_MOUSEMOVE:
        // Repeated presses follow the mouse, because the stored message takes on the latest
        // position.
        repeatMessage_.X = lastX_ = message.X;
        repeatMessage_.Y = lastY_ = message.Y;
        if (inside_ && !hovering_) {
            TDIBMessage enter{TDIBMsg::CM_MOUSEENTER};
            Perform(enter);
        }
        break;
    case TDIBMsg::WM_LBUTTONUP:
        repeatTimer_->SetEnabled(false);
        if (hovering_ && !inside_) {
            TDIBMessage leave{TDIBMsg::CM_MOUSELEAVE};
            Perform(leave);
        }
        break;
    case TDIBMsg::CM_MOUSEENTER:
        DoMouseEnter();
        // Leaving the control during a captured press pauses the repeat, and coming back resumes
        // it. The message then ends here and does not reach DefaultHandler.
        if (MouseCapture() && autoRepeat_)
            repeatTimer_->SetEnabled(true);
        if (MouseCapture())
            return false;
        break;
    case TDIBMsg::CM_MOUSELEAVE:
        repeatTimer_->SetEnabled(false);
        DoMouseLeave();
        break;
    default:
        break;
    }
    return true;
}

void TCustomDIBControl::DefaultHandler(TDIBMessage& message)
{
    switch (message.Msg) {
    case TDIBMsg::WM_SETFOCUS:
        // A disabled control refuses the focus, and one that already has it does not enter twice.
        if (isEnabled() && !focused_)
            DoEnter();
        break;
    case TDIBMsg::WM_KILLFOCUS:
        DoExit();
        break;
    case TDIBMsg::WM_KEYDOWN:
        message.Result = DoKeyDown(message) ? 1 : 0;
        break;
    case TDIBMsg::WM_KEYUP:
        message.Result = DoKeyUp(message) ? 1 : 0;
        break;
    case TDIBMsg::WM_CHAR:
        message.Result = DoKeyPress(message) ? 1 : 0;
        break;
    case TDIBMsg::WM_GETDLGCODE:
        message.Result = DlgCode();
        break;
    case TDIBMsg::CM_HITTEST:
        // The whole rectangle counts as a hit unless a feature handles the message first and
        // leaves its own Result.
        message.Result = 1;
        break;
    case TDIBMsg::CM_DIALOGCHAR:
        HandleDialogChar(message);
        break;
    case TDIBMsg::WM_LBUTTONDOWN:
    case TDIBMsg::WM_RBUTTONDOWN:
    case TDIBMsg::WM_MBUTTONDOWN:
        // A press sent by the control itself (the auto-repeat).
        shift_ = message.Shift;
        if (DIBTabOrder() >= 0)
            TakeFocus();
        if (OnMouseDown)
            OnMouseDown(ButtonOfMessage(message.Msg), message.Shift, message.X, message.Y);
        break;
    default:
        break;
    }
}

bool TCustomDIBControl::HitTest(int x, int y)
{
    TDIBMessage message{TDIBMsg::CM_HITTEST, 0, x, y};
    Perform(message);
    return message.Result != 0;
}

void TCustomDIBControl::RepeatTimerTick()
{
    // StopAutoRepeat only sets a flag; the next tick consumes it, stops the timer and sends no
    // press.
    if (stopRepeat_) {
        stopRepeat_ = false;
        repeatTimer_->SetEnabled(false);
        return;
    }
    // A copy, because Perform works on a reference and PreProcess writes to repeatMessage_ on the
    // way.
    TDIBMessage message = repeatMessage_;
    Perform(message);
}

// --- Qt events

void TCustomDIBControl::paintEvent(QPaintEvent*) {}

void TCustomDIBControl::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    TDIBMessage message{TDIBMsg::CM_MOUSEENTER};
    Perform(message);
}

void TCustomDIBControl::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    // The leave was already dealt with, by mouseMoveEvent or at the release, so Qt's late event
    // must not fire it again.
    if (!inside_ && !hovering_)
        return;
    TDIBMessage message{TDIBMsg::CM_MOUSELEAVE};
    Perform(message);
}

void TCustomDIBControl::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    TDIBMessage message = MouseMessage(DownMessageOf(event->button()), *event);
    // Uses Routed rather than Perform: DefaultHandler's press branch would raise OnMouseDown,
    // while a real press goes on to the base handler.
    if (!Routed(message))
        return;
    shift_ = message.Shift;
    heldButtons_ |= static_cast<uint8_t>(1u << ButtonOfMessage(message.Msg));
    if (DIBTabOrder() >= 0)
        TakeFocus();
    TControl<QWidget>::mousePressEvent(event);
}

void TCustomDIBControl::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    TDIBMessage message = MouseMessage(TDIBMsg::WM_MOUSEMOVE, *event);
    // Qt sends no leave or enter while a button is held; the mouse crossing
    // the control's edge during the capture is noticed here.
    if (MouseCapture()) {
        const bool over = rect().contains(message.X, message.Y);
        // Acts only on a change of side, so a drag sends one message per crossing and not one per
        // move.
        if (over != inside_) {
            TDIBMessage crossing{over ? TDIBMsg::CM_MOUSEENTER : TDIBMsg::CM_MOUSELEAVE};
            Perform(crossing);
        }
    }
    if (!Routed(message))
        return;
    TControl<QWidget>::mouseMoveEvent(event);
}

void TCustomDIBControl::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    TDIBMessage message = MouseMessage(UpMessageOf(event->button()), *event);
    if (!Routed(message))
        return;
    shift_ = message.Shift;
    const TMouseButton button = ButtonOfMessage(message.Msg);
    heldButtons_ &= static_cast<uint8_t>(~(1u << button));
    TControl<QWidget>::mouseReleaseEvent(event);
    if (button == mbLeft && rect().contains(message.X, message.Y))
        Click();
    if (button == mbRight && PopupMenu == nullptr && rect().contains(message.X, message.Y))
        PopUpSharedMenu(event->globalPosition().toPoint());
    // The leave sent from PreProcess does nothing while the mouse still counts as captured. It is
    // completed here, after the button is cleared and the base handler has run.
    if (button == mbLeft && hovering_ && !inside_)
        DoMouseLeave();
}

void TCustomDIBControl::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Disabling a focused control ends its focus at once, so OnExit fires and IsActive no longer
    // counts it as focused.
    if (event->type() == QEvent::EnabledChange && !isEnabled() && focused_)
        DoExit();
}

void TCustomDIBControl::RefreshHitShape()
{
    // The hit test is sent for its effect on the features and its answer is dropped; with no
    // features there is nothing to refresh.
    if (features_->Count() > 0)
        HitTest(0, 0);
}

void TCustomDIBControl::SetHitRegion(const TDIBRegion* region)
{
    if (region == nullptr) {
        clearMask();
        return;
    }
    QRegion mask;
    for (const TDIBRect& run : region->Rects)
        mask += QRect(run.Left, run.Top, run.Right - run.Left, run.Bottom - run.Top);
    setMask(mask);
}
