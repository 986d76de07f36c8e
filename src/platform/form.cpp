#include "platform/form.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/application.h"
#include "platform/dialog_owner.h"
#include "platform/layout.h"
#include "platform/text_codec.h"
#include "platform/window_stack.h"

namespace {

TForm::TModalHook& ModalHook()
{
    static TForm::TModalHook hook;
    return hook;
}

// The loops of the forms shown modally now, outermost first.
std::vector<QEventLoop*>& RunningModalLoops()
{
    static std::vector<QEventLoop*> loops;
    return loops;
}

bool ProgramEnding()
{
    const TApplication* app = Application();
    return app && app->Terminated();
}

} // namespace

void TForm::SetModalHook(TModalHook hook)
{
    ModalHook() = std::move(hook);
}

TForm::TForm(const std::string& name, const std::string& caption) : name_(name)
{
    setObjectName(ToQt(name));
    SetCaption(caption);
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (TApplication* app = Application()) {
        app->NoteFormCreated(this);
        // Every other window belongs to the window it is opened from: the
        // window system keeps a dialog above the window it is transient for,
        // so a click on that window never buries it (see KeepAboveOpener).
        // A form that sets a plain window type of its own (the backdrop,
        // which stays behind) opts out.
        if (app->MainForm() != this)
            setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    }
}

TForm::~TForm()
{
    WindowStack::Remove(*this);
    if (TApplication* app = Application())
        app->NoteFormDestroyed(this);
}

std::string TForm::Caption() const
{
    return FromQt(windowTitle());
}

void TForm::SetCaption(const std::string& caption)
{
    setWindowTitle(ToQt(caption));
}

namespace {

// The top-left corner nearest to `topLeft` at which a box of the size lies
// within the room; the room's top-left corner for a box larger than it.
QPoint KeptInRoom(const QPoint& topLeft, const QSize& size, const QRect& room)
{
    return {std::clamp(topLeft.x(), room.left(),
                       std::max(room.left(), room.right() + 1 - size.width())),
            std::clamp(topLeft.y(), room.top(),
                       std::max(room.top(), room.bottom() + 1 - size.height()))};
}

} // namespace

void TForm::MoveFrameOnScreen(const QPoint& frameTopLeft)
{
    const QRect frame = frameGeometry();
    QPoint corner = frameTopLeft;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        corner = KeptInRoom(corner, frame.size(), screen->availableGeometry());
    // Placed by its client area: a window system that moves the frame's
    // corner may put it a title bar off.
    setGeometry(QRect(corner + (geometry().topLeft() - frame.topLeft()), size()));
}

void TForm::SetColor(TColor color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(color));
    setPalette(colours);
    setAutoFillBackground(true);
}

void TForm::SetBounds(int left, int top, int width, int height)
{
    move(left, top);
    resize(width, height);
}

namespace {

// The offscreen and minimal platforms keep no stacking order of windows:
// raising or lowering a window there only writes a warning.
bool WindowsHaveStackingOrder()
{
    static const bool stacked = QGuiApplication::platformName() != QLatin1String("offscreen") &&
                                QGuiApplication::platformName() != QLatin1String("minimal");
    return stacked;
}

} // namespace

void TForm::Show()
{
    show();
    WindowStack::Raise(*this);
    if (WindowsHaveStackingOrder())
        raise();
}

void TForm::SendToBack()
{
    if (isVisible())
        WindowStack::Lower(*this);
    if (!WindowsHaveStackingOrder())
        return;
    lower();
    // The window manager keeps an owned window above its owner and lowers
    // the two together, which put the desktop behind the full-screen
    // backdrop. The owner comes back up: only this window goes behind it.
    if (TForm* owner = Owner(); owner && owner->isVisible())
        owner->raise();
}

TForm* TForm::Owner() const
{
    TApplication* app = Application();
    TForm* main = app ? app->MainForm() : nullptr;
    const QWindow* window = windowHandle();
    if (main == nullptr || main == this || window == nullptr ||
        window->transientParent() == nullptr)
        return nullptr;
    return window->transientParent() == main->windowHandle() ? main : nullptr;
}

void TForm::Close()
{
    if (!CloseAllowed())
        return;
    closing_ = true;
    FormClose();
    if (modalLoop_ && !modalLoop_->isRunning()) {
        // Closed from its own FormShow while ShowModal shows it: the window
        // system maps the window after FormShow, which would undo a hide
        // here, and quitting a loop that has not started does nothing.
        // ShowModal hides the form once shown and skips its loop.
        closedBeforeLoop_ = true;
        closing_ = false;
        return;
    }
    hide();
    closing_ = false;
    if (modalLoop_)
        modalLoop_->quit();
    // The program ends at once, whatever windows are still open. A quit
    // request would first send every open window a close event and give up
    // at the first that ignores it; every form does (it closes through
    // Close() instead), so with the backdrop and the turn window open the
    // program went on running without its desktop.
    if (TApplication* app = Application(); app && app->MainForm() == this)
        app->Terminate();
}

bool TForm::CloseAllowed()
{
    return !closing_ && FormCloseQuery();
}

int TForm::ShowModal()
{
    modalResult_ = mrNone;
    // Nothing waits for the player once the program ends.
    if (ProgramEnding()) {
        modalResult_ = mrCancel;
        return modalResult_;
    }
    // The window it is opened from, taken before this form becomes the modal
    // window the player answers.
    opener_ = DialogOwner(this);
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    modalLoop_ = &loop;
    closedBeforeLoop_ = false;
    // Shown modally, the form stays on top of the program's other windows
    // until it hides (platform/modal_layer.h).
    Show();
    if (closedBeforeLoop_) {
        hide();
    } else if (isVisible()) {
        if (ModalHook())
            QMetaObject::invokeMethod(
                &loop,
                [this] {
                    // A copy: the hook may replace itself while it runs.
                    if (TModalHook hook = ModalHook())
                        hook(*this);
                },
                Qt::QueuedConnection);
        RunningModalLoops().push_back(&loop);
        loop.exec(QEventLoop::DialogExec);
        std::erase(RunningModalLoops(), &loop);
    }
    modalLoop_ = nullptr;
    opener_ = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
    // A modal form closed by other means than a result answers "cancel".
    if (modalResult_ == mrNone)
        modalResult_ = mrCancel;
    return modalResult_;
}

void TForm::EndModalLoops()
{
    const std::vector<QEventLoop*> loops = RunningModalLoops();
    for (auto loop = loops.rbegin(); loop != loops.rend(); ++loop)
        (*loop)->quit();
}

void TForm::SetModalResult(int result)
{
    modalResult_ = result;
    if (result != mrNone && modalLoop_)
        Close();
}

void TForm::SetBorderStyle(TBorderStyle style)
{
    Qt::WindowFlags flags =
        windowFlags() & ~(Qt::FramelessWindowHint | Qt::MSWindowsFixedSizeDialogHint);
    if (style == TBorderStyle::bsNone)
        flags |= Qt::FramelessWindowHint;
    else if (style != TBorderStyle::bsSizeable)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    borderStyle_ = style;
    // New window flags hide a shown window; the framework's border change
    // keeps it on screen.
    const bool wasVisible = isVisible();
    setWindowFlags(flags);
    if (wasVisible)
        show();
}

void TForm::SetFormStyle(TFormStyle style)
{
    setWindowFlag(Qt::WindowStaysOnTopHint, style == TFormStyle::fsStayOnTop);
}

void TForm::SetAlphaBlendValue(int value)
{
    alphaBlendValue_ = std::clamp(value, 0, 255);
    ApplyOpacity();
}

void TForm::ApplyOpacity()
{
    setWindowOpacity(alphaBlend_ ? alphaBlendValue_ / 255.0 : 1.0);
}

void TForm::PlaceOnShow()
{
    QRect area;
    if (position_ == TPosition::poScreenCenter) {
        if (QScreen* screen = QGuiApplication::primaryScreen())
            area = screen->geometry();
    } else if (position_ == TPosition::poMainFormCenter ||
               (position_ == TPosition::poDesigned && !testAttribute(Qt::WA_Moved))) {
        // A window the program never placed opens over the main window,
        // not wherever the window system puts new windows.
        if (TApplication* app = Application(); app && app->MainForm() && app->MainForm() != this)
            area = app->MainForm()->geometry();
    }
    if (!area.isValid())
        return;
    QPoint topLeft = area.center() - QPoint(width() / 2, height() / 2);
    // Whatever it is centred on, the window opens on the screen.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        topLeft = KeptInRoom(topLeft, size(), screen->availableGeometry());
    // The client area goes there, not the frame: the window system may not
    // have told the frame's size before the first showing, and counting it
    // only from the second put the window a title bar lower each time after.
    setGeometry(QRect(topLeft, size()));
}

void TForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    if (QWindow* window = windowHandle())
        window->installEventFilter(this);
    WindowStack::Raise(*this);
    KeepAboveOpener();
    PlaceOnShow();
    FormShow();
}

namespace {

// A window opened from a window it once opened itself: that window may
// still be owned by this one, still open since. Owning each other makes a
// loop the window system walks forever when a modal window shows, so the
// old link goes before the new one is made.
void ForgetOwnershipBy(QWindow* owner, const QWindow* window)
{
    for (QWindow* link = owner; link != nullptr; link = link->transientParent()) {
        if (link->transientParent() == window) {
            link->setTransientParent(nullptr);
            return;
        }
    }
}

} // namespace

void TForm::KeepAboveOpener()
{
    // Sent before the window is mapped: the window system reads the owner
    // when it maps the window.
    const bool owned = windowType() == Qt::Dialog || windowType() == Qt::Tool;
    TApplication* app = Application();
    if (!owned || windowHandle() == nullptr || (app && app->MainForm() == this))
        return;
    QWidget* opener = opener_ && opener_->isVisible() ? opener_.data() : DialogOwner(this);
    QWindow* owner = opener ? opener->windowHandle() : nullptr;
    ForgetOwnershipBy(owner, windowHandle());
    windowHandle()->setTransientParent(owner);
}

void TForm::closeEvent(QCloseEvent* event)
{
    // Closed by the window system (the title bar's close box): the same
    // path as Close().
    event->ignore();
    if (isVisible() && !closing_)
        Close();
}

namespace {

// The control's place among its siblings on the way down from the form; a
// later sibling is painted over an earlier one, so the greatest path is the
// control in front.
std::vector<int> StackingPath(const QWidget& form, const QWidget& control)
{
    std::vector<int> path;
    for (const QWidget* widget = &control; widget != &form && widget->parentWidget();
         widget = widget->parentWidget())
        path.insert(path.begin(),
                    static_cast<int>(widget->parentWidget()->children().indexOf(widget)));
    return path;
}

// Whether the player sees the control: what lies at its middle is the
// control itself, not a page or panel laid over it.
bool SeenInItsWindow(const QWidget& window, const QWidget& control)
{
    const QWidget* atItsMiddle = window.childAt(control.mapTo(&window, control.rect().center()));
    return atItsMiddle == &control || control.isAncestorOf(atItsMiddle);
}

// Whether the key writes into the control that has the focus.
bool TypesText(const QKeyEvent& key)
{
    return key.key() != Qt::Key_Escape && !key.text().isEmpty();
}

// Whether the player writes into the control: an edit, a text box or a
// drop-down with an edit field, not one that is read-only.
bool TakesTypedText(const QWidget& control)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(&control))
        return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(&control))
        return !text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&control))
        return !plain->isReadOnly();
    if (const auto* combo = qobject_cast<const QComboBox*>(&control))
        return combo->isEditable();
    return false;
}

} // namespace

QWidget* TForm::CancelButtonInFront() const
{
    // Ranked by the panel the button sits on first: a panel lies in front of
    // the panel that holds it, so a small panel's "Cancel" comes before the
    // " X" of the page it was opened on, wherever the two are placed. On one
    // panel a button the player can use comes before a disabled one.
    QWidget* front = nullptr;
    std::pair<std::vector<int>, std::pair<bool, int>> frontRank;
    for (QWidget* control : findChildren<QWidget*>()) {
        if (!IsCancelButton(*control) || !control->isVisible() || !SeenInItsWindow(*this, *control))
            continue;
        std::vector<int> panel = StackingPath(*this, *control);
        const int place = panel.back();
        panel.pop_back();
        std::pair<std::vector<int>, std::pair<bool, int>> rank{std::move(panel),
                                                               {control->isEnabled(), place}};
        if (!front || rank > frontRank) {
            front = control;
            frontRank = std::move(rank);
        }
    }
    return front;
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    // Picture buttons take no focus, so an edit keeps it after the player
    // has gone on to the buttons: what he is writing in is told by his
    // presses and keys as the window receives them.
    if (watched != windowHandle())
        return QWidget::eventFilter(watched, event);
    QWidget* written = writing_;
    if (event->type() == QEvent::MouseButtonPress)
        written = childAt(static_cast<const QMouseEvent*>(event)->position().toPoint());
    else if (event->type() == QEvent::KeyPress && TypesText(*static_cast<const QKeyEvent*>(event)))
        written = focusWidget();
    writing_ = written && TakesTypedText(*written) ? written : nullptr;
    return QWidget::eventFilter(watched, event);
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    QWidget* cancel = CancelButtonInFront();
    if (!cancel) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A panel in front whose cancel button is disabled for the moment takes
    // the key: it must not close what lies behind the panel.
    event->accept();
    if (!cancel->isEnabled())
        return;
    // Escape in the edit the player is writing in, and sees, leaves the text
    // as typed and closes nothing: a key meant for the text must not close
    // the window or panel the text belongs to. The window takes the focus,
    // not the next control in line, which may be another edit: the next
    // Escape closes what stands in front.
    if (QWidget* focus = focusWidget(); focus && writing_ &&
                                        (writing_ == focus || focus->isAncestorOf(writing_)) &&
                                        SeenInItsWindow(*this, *focus)) {
        writing_ = nullptr;
        setFocus(Qt::OtherFocusReason);
        return;
    }
    if (auto* clickable = dynamic_cast<TClickEvent*>(cancel))
        clickable->Click();
    else if (auto* button = qobject_cast<QAbstractButton*>(cancel))
        button->click();
}
