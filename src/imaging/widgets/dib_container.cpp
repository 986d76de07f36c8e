/*
 * Paints DIB child controls into one back buffer, shows that buffer on the widget, and runs a tab
 * order, an active control and key routing of its own for them. A paint lets the controls widen
 * the dirty rectangle, then fills the background, draws border and controls inside it and copies
 * it to the screen. A DIB control is made active by a message while the container keeps the Qt
 * focus, and active_ names the control that gets its keys. The inSetActive_ flag keeps focus
 * events caused by such a change from undoing it.
 */
#include "imaging/widgets/dib_container.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cstring>

#include "imaging/dib/dib_border.h"
#include "imaging/dib/win_dib.h"
#include "imaging/widgets/dib_control.h"
#include "imaging/widgets/dib_palette_output.h"
#include "platform/text_codec.h"

namespace {

// QRect::right() and bottom() name the last pixel inside, while TDIBRect ends one past it, hence
// the added 1: a QRect 10 pixels wide at 0 has right() 9 and becomes Right 10.
TDIBRect RectOf(const QRect& rect)
{
    return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
}

QRect QRectOf(const TDIBRect& rect)
{
    return QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
}

// Rectangles that merely touch do not count: a control covering pixels 10 to 19 does not meet a
// rectangle whose Left is 20.
bool Intersects(const QRect& bounds, const TDIBRect& rect)
{
    return bounds.left() < rect.Right && bounds.right() + 1 > rect.Left &&
           bounds.top() < rect.Bottom && bounds.bottom() + 1 > rect.Top;
}

// A rectangle grown by a control is painted at once when only its bottom
// moved by up to two pixels; any other change is painted as a new request.
bool NeedsRequeue(const TDIBRect& grown, const TDIBRect& requested)
{
    return grown.Left != requested.Left || grown.Top != requested.Top ||
           grown.Right != requested.Right || std::abs(grown.Bottom - requested.Bottom) > 2;
}

// DIB sizes are passed as 16 bits. Without the clamp a width of 65536 would wrap to 0; here it
// becomes 65535, and a negative one becomes 0.
uint16_t BufferExtent(int value)
{
    return static_cast<uint16_t>(std::clamp(value, 0, 0xFFFF));
}

} // namespace

TCustomDIBContainer::TCustomDIBContainer(QWidget* parent, const std::string& name)
    : TControl<QWidget>(parent), scratchDIB_(std::make_unique<TWinDIB>()),
      backBuffer_(std::make_unique<TWinDIB>())
{
    setObjectName(ToQt(name));
    Name = name;
    // Every paint covers its whole rectangle from the buffer.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    ResizeBuffer();
    // Focus events of windowed children do not reach the container, so it follows them through the
    // application's signal.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

TCustomDIBContainer::~TCustomDIBContainer()
{
    Destroying();
    SetDIBBorder(nullptr);
}

void TCustomDIBContainer::SetBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
    // A hidden widget hears of its new size only when shown.
    if (!IsLoading())
        ResizeBuffer();
}

void TCustomDIBContainer::SetColor(TColor value)
{
    color_ = value;
    update();
}

void TCustomDIBContainer::ResizeBuffer()
{
    // SetBounds and the resize event it causes can both get here; the second call finds the size
    // already right and leaves the buffer alone.
    if (backBuffer_->Width() == width() && backBuffer_->Height() == height())
        return;
    backBuffer_->SetSize(BufferExtent(width()), BufferExtent(height()));
}

void TCustomDIBContainer::resizeEvent(QResizeEvent* event)
{
    TControl<QWidget>::resizeEvent(event);
    if (!IsLoading())
        ResizeBuffer();
}

void TCustomDIBContainer::Loaded()
{
    TDIBComponent::Loaded();
    // Resizing was skipped while loading, so the buffer catches up here, and the stored tab orders
    // are applied to the children loaded by now.
    ResizeBuffer();
    RebuildDIBTabOrder();
}

// --- border

void TCustomDIBContainer::SetDIBBorder(TDIBBorder* value)
{
    if (border_ != nullptr)
        border_->RemoveFreeNotification(this);
    border_ = value;
    if (value != nullptr)
        value->FreeNotification(this);
    const TDIBRect client = AdjustedClientRect();
    // The margins are what the border takes from each side: with a width of 200 and a right edge
    // of 5, client.Right is 195 and the right margin 5.
    setContentsMargins(client.Left, client.Top, width() - client.Right, height() - client.Bottom);
    update();
}

void TCustomDIBContainer::SetBorderDrawPosition(TBorderDrawPosition value)
{
    borderPosition_ = value;
    update();
}

TDIBRect TCustomDIBContainer::AdjustedClientRect() const
{
    TDIBRect rect{0, 0, width(), height()};
    if (border_ == nullptr)
        return rect;
    rect.Left += border_->BorderLeft.GetSize();
    rect.Top += border_->BorderTop.GetSize();
    rect.Right -= border_->BorderRight.GetSize();
    rect.Bottom -= border_->BorderBottom.GetSize();
    return rect;
}

void TCustomDIBContainer::DrawBorder()
{
    border_->DrawBorder(*backBuffer_, {0, 0, width(), height()});
}

void TCustomDIBContainer::Notification(TDIBComponent* component, TDIBOperation operation)
{
    TDIBComponent::Notification(component, operation);
    // Going through SetDIBBorder also gives back the margins the border took and repaints, which
    // clearing the pointer alone would not.
    if (operation == TDIBOperation::opRemove && component == border_ && !IsDestroying())
        SetDIBBorder(nullptr);
    if (operation == TDIBOperation::opRemove && palette_ != nullptr &&
        component == PaletteComponent(palette_))
        palette_ = nullptr;
}

void TCustomDIBContainer::SetDIBPalette(TDIBPalette* value)
{
    if (palette_ != nullptr)
        PaletteComponent(palette_)->RemoveFreeNotification(this);
    palette_ = value;
    if (value != nullptr)
        PaletteComponent(value)->FreeNotification(this);
    update();
}

int TCustomDIBContainer::DisplayDepth() const
{
    if (displayDepth_ != 0)
        return displayDepth_;
    return screen() != nullptr ? screen()->depth() : 32;
}

QImage TCustomDIBContainer::PaletteImage(int left, int top, int width, int height) const
{
    // A null image tells Blit to show the buffer's own colours. Only an 8-bit display with a
    // palette set, outside design mode, gets a converted one.
    if (DisplayDepth() != 8 || palette_ == nullptr || IsDesigning())
        return {};
    return PaletteImageOf(*backBuffer_, left, top, width, height, *palette_);
}

// --- painting

void TCustomDIBContainer::paintEvent(QPaintEvent* event)
{
    const TDIBRect requested = RectOf(event->rect());
    dirtyRect_ = requested;
    // The controls are asked only on a first request. The paint that follows a requeue takes its
    // rectangle as it is; otherwise a control that widens each rectangle could requeue without
    // end.
    if (!repaintPending_) {
        for (QObject* child : children())
            if (auto* control = qobject_cast<TCustomDIBControl*>(child))
                control->AffectsRect(dirtyRect_);
        if (NeedsRequeue(dirtyRect_, requested)) {
            // The grown rectangle is painted by the next paint as it comes;
            // meanwhile the screen keeps the buffer's last picture.
            repaintPending_ = true;
            Blit(requested);
            update(QRectOf(dirtyRect_));
            return;
        }
    }
    repaintPending_ = false;
    // Clip to the dirty pixels only (the clip rectangle is inclusive), so a
    // translucent control never blends twice over pixels the background
    // fill did not renew.
    backBuffer_->SetClipRect(
        {dirtyRect_.Left, dirtyRect_.Top, dirtyRect_.Right - 1, dirtyRect_.Bottom - 1});
    DoBeforePaint();
    PaintBuffer();
    DoAfterPaint();
    Blit(dirtyRect_);
    for (QObject* child : children())
        if (auto* control = qobject_cast<TCustomDIBControl*>(child))
            control->RefreshHitShape();
}

void TCustomDIBContainer::Blit(const TDIBRect& rect)
{
    // The rectangle can reach past the buffer, so it is cut to the buffer's extent before rows are
    // read. An empty rest returns before a painter is opened.
    const int left = std::max(rect.Left, 0), top = std::max(rect.Top, 0);
    const int right = std::min<int>(rect.Right, backBuffer_->Width());
    const int bottom = std::min<int>(rect.Bottom, backBuffer_->Height());
    if (right <= left || bottom <= top)
        return;
    QImage image = PaletteImage(left, top, right - left, bottom - top);
    QPainter painter(this);
    if (image.isNull() && devicePixelRatioF() == 1.0) {
        // The buffer's rows lie bottom-up: each goes to the screen from
        // where it lies, without a top-down copy of the whole rectangle
        // first (a full screen is 3 MB of fresh memory at every paint).
        // Scaled for a high-density screen, strips could meet unevenly, so
        // the rectangle goes whole then.
        for (int y = top; y < bottom; ++y)
            painter.drawImage(QPoint(left, y), QImage(backBuffer_->ScanLine(y) + left * 4,
                                                      right - left, 1, QImage::Format_RGB32));
        return;
    }
    if (image.isNull()) {
        image = QImage(right - left, bottom - top, QImage::Format_RGB32);
        for (int y = top; y < bottom; ++y)
            std::memcpy(image.scanLine(y - top), backBuffer_->ScanLine(y) + left * 4,
                        static_cast<size_t>(right - left) * 4);
    }
    painter.drawImage(QPoint(left, top), image);
}

void TCustomDIBContainer::DoBeforePaint()
{
    if (BeforePaint)
        BeforePaint(this, *backBuffer_);
}

void TCustomDIBContainer::DoAfterPaint()
{
    if (borderPosition_ == TBorderDrawPosition::bdOverControls && border_ != nullptr)
        DrawBorder();
    if (AfterPaint)
        AfterPaint(this, *backBuffer_);
}

void TCustomDIBContainer::PaintBuffer()
{
    Paint();
    PaintDIBControls();
}

void TCustomDIBContainer::Paint()
{
    if (dirtyRect_ == TDIBRect{0, 0, width(), height()})
        backBuffer_->Fill(color_);
    else
        backBuffer_->FillRect(color_, dirtyRect_.Left, dirtyRect_.Top,
                              dirtyRect_.Right - dirtyRect_.Left,
                              dirtyRect_.Bottom - dirtyRect_.Top);
}

void TCustomDIBContainer::PaintDIBControls()
{
    if (borderPosition_ == TBorderDrawPosition::bdUnderControls && border_ != nullptr)
        DrawBorder();
    // Children come in stacking order, the topmost last, so a later control blends over the ones
    // drawn before it. Those outside the dirty rectangle are left out, as the buffer still holds
    // their picture.
    for (QObject* child : children()) {
        auto* control = qobject_cast<TCustomDIBControl*>(child);
        if (control == nullptr || control->isHidden() || control->width() <= 0 ||
            control->height() <= 0 || !Intersects(control->geometry(), dirtyRect_))
            continue;
        scratchDIB_->SetSize(BufferExtent(control->width()), BufferExtent(control->height()));
        scratchDIB_->ResetDefaults();
        control->SetPaintDIB(scratchDIB_.get());
        // Takes the scratch DIB back at the end of each pass, even when PaintInto throws, so no
        // control keeps a pointer to it after its turn.
        struct Lend {
            TCustomDIBControl* control;
            ~Lend() { control->SetPaintDIB(nullptr); }
        } lend{control};
        control->PaintInto(*backBuffer_);
    }
}

// --- tab list

int TCustomDIBContainer::DIBTabIndexOf(const QWidget* control) const
{
    for (size_t i = 0; i < tabList_.size(); ++i)
        if (tabList_[i] == control)
            return static_cast<int>(i);
    return -1;
}

void TCustomDIBContainer::SetDIBTabIndex(TCustomDIBControl* control, int index)
{
    if (control == nullptr || DIBTabIndexOf(control) == index)
        return;
    // The control leaves the list first, so index counts the others only: in A, B, C, moving A to
    // 1 leaves B, C and gives B, A, C. An index past the end appends, and a negative one just
    // removes.
    std::erase(tabList_, control);
    const int count = static_cast<int>(tabList_.size());
    if (index >= count)
        tabList_.push_back(control);
    else if (index >= 0)
        tabList_.insert(tabList_.begin() + index, control);
    // DIB controls are reached through the container, so it takes Tab only while at least one is
    // in the list.
    setFocusPolicy(tabList_.empty() ? Qt::NoFocus : Qt::TabFocus);
}

void TCustomDIBContainer::DIBControlRemoved(TCustomDIBControl* control)
{
    SetDIBTabIndex(control, -1);
    // Cleared directly rather than through SetActiveDIBControl, which would send a focus message
    // to a control that is leaving.
    if (active_ == control) {
        active_ = nullptr;
        if (OnActiveControlChange)
            OnActiveControlChange();
    }
}

void TCustomDIBContainer::RebuildDIBTabOrder()
{
    std::vector<TCustomDIBControl*> byOrder(children().size(), nullptr);
    for (QObject* child : children()) {
        auto* control = qobject_cast<TCustomDIBControl*>(child);
        if (control == nullptr || control->StoredDIBTabOrder() < 0)
            continue;
        const size_t slot = static_cast<size_t>(control->StoredDIBTabOrder());
        if (slot >= byOrder.size())
            byOrder.resize(slot + 1, nullptr);
        byOrder[slot] = control;
    }
    // Placing in rising order closes gaps: starting from an empty list, stored orders 0, 2 and 5
    // end up at positions 0, 1 and 2, because an index past the end appends.
    for (size_t slot = 0; slot < byOrder.size(); ++slot)
        if (byOrder[slot] != nullptr)
            SetDIBTabIndex(byOrder[slot], static_cast<int>(slot));
}

std::vector<QWidget*> TCustomDIBContainer::WindowedTabChildren() const
{
    std::vector<QWidget*> result;
    // Qt's focus chain is a ring through the whole window, so the walk ends when it comes back to
    // this container, and it keeps only direct children that Tab can reach. Their order is Qt's
    // tab order.
    for (QWidget* w = nextInFocusChain(); w != nullptr && w != this; w = w->nextInFocusChain())
        if (w->parentWidget() == this && !qobject_cast<TCustomDIBControl*>(w) &&
            (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->isHidden())
            result.push_back(w);
    return result;
}

int TCustomDIBContainer::TabPosition(const QWidget* control) const
{
    if (control == nullptr)
        return -1;
    if (qobject_cast<const TCustomDIBControl*>(control))
        return DIBTabIndexOf(control);
    const std::vector<QWidget*> windowed = WindowedTabChildren();
    const auto found = std::find(windowed.begin(), windowed.end(), control);
    if (found == windowed.end())
        return -1;
    // Adding the child count places windowed children after the DIB controls on one scale: with
    // five children, three of them in the DIB tab list, those three have 0 to 2 and the first
    // windowed one has 5.
    return static_cast<int>(found - windowed.begin()) + static_cast<int>(children().size());
}

TCustomDIBControl* TCustomDIBContainer::FindNextDIBControl(const QWidget* control,
                                                           bool forward) const
{
    const int count = static_cast<int>(tabList_.size());
    if (count == 0)
        return nullptr;
    const int start = DIBTabIndexOf(control);
    // The search wraps round and tries the start itself last, so a sole enabled control is
    // returned for itself. With three entries and start 0, the first backward step gives -1, and
    // adding 3 makes it 2. A start outside the list begins at the first or last entry instead.
    for (int step = 0; step < count; ++step) {
        int index;
        if (start < 0)
            index = forward ? step : count - 1 - step;
        else
            index = ((start + (forward ? step + 1 : -(step + 1))) % count + count) % count;
        if (tabList_[index]->isEnabled())
            return tabList_[index];
    }
    return nullptr;
}

QWidget* TCustomDIBContainer::FirstTabControl() const
{
    if (!tabList_.empty())
        return tabList_.front();
    const std::vector<QWidget*> windowed = WindowedTabChildren();
    return windowed.empty() ? nullptr : windowed.front();
}

QWidget* TCustomDIBContainer::LastTabControl() const
{
    const std::vector<QWidget*> windowed = WindowedTabChildren();
    if (!windowed.empty())
        return windowed.back();
    return tabList_.empty() ? nullptr : tabList_.back();
}

QWidget* TCustomDIBContainer::NextTabControl() const
{
    QWidget* active = active_;
    const int position = TabPosition(active);
    const bool windowedActive = active != nullptr && !qobject_cast<TCustomDIBControl*>(active);
    QWidget* next = nullptr;
    if (!windowedActive) {
        next = FindNextDIBControl(active, true);
        // A lower position means the search wrapped past the last DIB control; the windowed
        // children come next then.
        if (next != nullptr && TabPosition(next) < position)
            next = nullptr;
    }
    if (next == nullptr) {
        const std::vector<QWidget*> windowed = WindowedTabChildren();
        auto after = windowed.begin();
        if (windowedActive)
            after = std::find(windowed.begin(), windowed.end(), active) + 1;
        if (after < windowed.end())
            next = *after;
    }
    if (next != nullptr && TabPosition(next) < position)
        return nullptr;
    return next;
}

QWidget* TCustomDIBContainer::PriorTabControl() const
{
    QWidget* active = active_;
    const int position = TabPosition(active);
    const bool windowedActive = active != nullptr && !qobject_cast<TCustomDIBControl*>(active);
    QWidget* prior = nullptr;
    if (windowedActive) {
        const std::vector<QWidget*> windowed = WindowedTabChildren();
        const auto at = std::find(windowed.begin(), windowed.end(), active);
        if (at != windowed.end() && at != windowed.begin())
            prior = *(at - 1);
    }
    if (prior == nullptr) {
        // Also reached from the first windowed child. Its index in the DIB list is -1, so the
        // backward search starts at the last DIB control.
        prior = FindNextDIBControl(active, false);
        const int priorPosition = TabPosition(prior);
        // A higher position means the search wrapped from the first control to the last. The
        // result is then null, so Shift+Tab can leave the container.
        if (priorPosition > position || priorPosition == -1)
            prior = nullptr;
    }
    return prior;
}

bool TCustomDIBContainer::SelectNextDIBControl()
{
    // Read before the change, since SetActiveDIBControl replaces active_. A false result means
    // there was nowhere further to go, and HandleTab passes it on so that Qt can move the focus
    // out.
    const int old = TabPosition(active_);
    QWidget* next = NextTabControl();
    SetActiveDIBControl(next);
    return next != nullptr && TabPosition(next) > old;
}

bool TCustomDIBContainer::SelectPriorDIBControl()
{
    const int old = TabPosition(active_);
    QWidget* prior = PriorTabControl();
    SetActiveDIBControl(prior);
    const int position = TabPosition(prior);
    return prior != nullptr && position < old && position != -1;
}

// --- active control and focus

void TCustomDIBContainer::SetActiveDIBControl(QWidget* control)
{
    // setFocus below can take the focus from the container, whose focusOutEvent then calls back
    // here with null and would clear the control just set. The flag drops such nested calls, and
    // the guard resets it on every way out.
    if (inSetActive_)
        return;
    inSetActive_ = true;
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{inSetActive_};
    if (control != active_ && active_ != nullptr) {
        if (auto* old = qobject_cast<TCustomDIBControl*>(active_.data())) {
            TDIBMessage kill{TDIBMsg::WM_KILLFOCUS};
            old->Perform(kill);
        }
    }
    active_ = control;
    if (auto* dib = qobject_cast<TCustomDIBControl*>(control)) {
        TDIBMessage set{TDIBMsg::WM_SETFOCUS};
        dib->Perform(set);
    } else if (control != nullptr) {
        control->setFocus(Qt::TabFocusReason);
    }
    if (OnActiveControlChange)
        OnActiveControlChange();
}

void TCustomDIBContainer::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    const bool backward = event->reason() == Qt::BacktabFocusReason;
    // After a window switch the control kept by focusOutEvent is still active, so the visit goes
    // on without OnEnter.
    if (active_ != nullptr) {
        // Shift+Tab from a windowed child back onto the container goes on to
        // the last DIB control.
        if (backward && !qobject_cast<TCustomDIBControl*>(active_.data()))
            SelectPriorDIBControl();
        return;
    }
    // Only Tab walks onto a control: a window that comes to the front gives
    // the container the focus, but its keys go to no control until the
    // player clicks one or tabs to it.
    const bool tabbed = backward || event->reason() == Qt::TabFocusReason;
    if (tabbed && !tabList_.empty())
        SetActiveDIBControl(backward ? LastTabControl() : FirstTabControl());
    if (OnEnter)
        OnEnter();
}

void TCustomDIBContainer::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // Switching windows keeps the active control for when the window returns.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    SetActiveDIBControl(nullptr);
    if (OnExit)
        OnExit();
}

void TCustomDIBContainer::FocusChanged(QWidget* now)
{
    if (now == nullptr || now == this || inSetActive_)
        return;
    // A windowed child got the focus by itself, by a click for instance. It already has the focus,
    // so active_ is set here without the setFocus call of SetActiveDIBControl.
    if (now->parentWidget() == this && !qobject_cast<TCustomDIBControl*>(now)) {
        active_ = now;
        if (OnActiveControlChange)
            OnActiveControlChange();
    }
}

// --- keys

bool TCustomDIBContainer::ActiveControlWantsKey(int key, TShiftState shift, bool pressed) const
{
    auto* control = qobject_cast<TCustomDIBControl*>(active_.data());
    if (control == nullptr)
        return false;
    // Only a key press can be a menu's short cut: the test clicks the item,
    // so a release or a typed character (no key code) must not ask again.
    TDIBMessage probe{TDIBMsg::WM_KEYDOWN, key, 0, 0, shift};
    if (pressed && control->HandlesShortCut(probe))
        return false;
    int mask = 0;
    if (key == 3 || key == 13 || key == 27 || key == 43)
        mask = DLGC_WANTALLKEYS;
    else if (key == 9)
        mask = DLGC_WANTTAB;
    else if (key >= 37 && key <= 40)
        mask = DLGC_WANTARROWS;
    // Keys with a mask go to the control only if its dialog code asks for them; a key with mask 0
    // needs no such request. With a code of DLGC_WANTARROWS, key 37 is passed on, while key 9 is
    // refused and is left to move the selection.
    const int code = control->DlgCode();
    return mask == 0 || code == DLGC_WANTALLKEYS || (code & mask) != 0;
}

bool TCustomDIBContainer::ForwardKey(const QKeyEvent& event, bool down)
{
    auto* control = qobject_cast<TCustomDIBControl*>(active_.data());
    const int key = VirtualKeyOf(event.key());
    const TShiftState shift = ShiftStateOf(event.modifiers());
    if (control == nullptr || key == 0 || !ActiveControlWantsKey(key, shift, down))
        return false;
    TDIBMessage message{down ? TDIBMsg::WM_KEYDOWN : TDIBMsg::WM_KEYUP, key, 0, 0, shift};
    control->Perform(message);
    const QString text = event.text();
    // The key-down handler may have moved the focus or destroyed the control. The comparison with
    // active_ comes before any further use of the pointer, so the character is then not sent. Text
    // of several characters, or one above 255, sends no WM_CHAR either.
    if (down && text.size() == 1 && text[0].unicode() < 256 && control == active_ &&
        ActiveControlWantsKey(text[0].unicode(), shift, false)) {
        TDIBMessage typed{TDIBMsg::WM_CHAR, text[0].unicode(), 0, 0, shift};
        control->Perform(typed);
    }
    return true;
}

bool TCustomDIBContainer::HandleAccelerator(const QKeyEvent& event)
{
    // A key event with Alt held may carry no text, so the key code stands in: Alt+F with empty
    // text gives F.
    const QString text = event.text().isEmpty() ? QString(QChar(event.key())) : event.text();
    if (!(event.modifiers() & Qt::AltModifier) || text.size() != 1)
        return false;
    for (QObject* child : children()) {
        auto* control = qobject_cast<TCustomDIBControl*>(child);
        if (control == nullptr)
            continue;
        TDIBMessage message{TDIBMsg::CM_DIALOGCHAR, text[0].unicode(), 0, 0,
                            ShiftStateOf(event.modifiers())};
        control->Perform(message);
        if (message.Result != 0)
            return true;
    }
    return false;
}

bool TCustomDIBContainer::HandleTab(bool backward)
{
    tabbing_ = true;
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{tabbing_};
    return backward ? SelectPriorDIBControl() : SelectNextDIBControl();
}

bool TCustomDIBContainer::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        // Tab has to be caught here, because QWidget::event tries to move the focus itself before
        // keyPressEvent sees the key. The active control is offered it first; when neither it nor
        // the tab order takes it, Qt's handling goes on below.
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            if (ForwardKey(*key, true) ||
                HandleTab(key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier)))
                return true;
        }
    }
    return TControl<QWidget>::event(event);
}

void TCustomDIBContainer::keyPressEvent(QKeyEvent* event)
{
    // Accelerators are tried before the active control, so Alt with a letter can reach a DIB
    // control that is not active.
    if (HandleAccelerator(*event) || ForwardKey(*event, true)) {
        event->accept();
        return;
    }
    TControl<QWidget>::keyPressEvent(event);
}

void TCustomDIBContainer::keyReleaseEvent(QKeyEvent* event)
{
    if (ForwardKey(*event, false)) {
        event->accept();
        return;
    }
    TControl<QWidget>::keyReleaseEvent(event);
}
