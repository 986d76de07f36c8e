#include "uidriver/screen_driver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextEdit>
#include <QWindow>
#include <cstdio>
#include <deque>
#include <optional>
#include <sstream>

#include "platform/form.h"
#include "platform/text_codec.h"
#include "platform/window_stack.h"

namespace uidriver {

namespace {

FailureHandler& Handler()
{
    static FailureHandler handler;
    return handler;
}

int& Failures()
{
    static int failures = 0;
    return failures;
}

void Fail(const std::string& message)
{
    ++Failures();
    if (Handler())
        Handler()(message);
    else
        std::fprintf(stderr, "screen driver: %s\n", message.c_str());
}

std::deque<std::function<void(TForm&)>>& ModalActions()
{
    static std::deque<std::function<void(TForm&)>> actions;
    return actions;
}

std::function<void(TForm&)>& StandingModalAction()
{
    static std::function<void(TForm&)> action;
    return action;
}

std::string Where(const TForm& form, const std::string& control)
{
    return FromQt(form.objectName()) + "." + control;
}

QWidget* Lookup(TForm& form, const std::string& control)
{
    return form.findChild<QWidget*>(ToQt(control), Qt::FindChildrenRecursively);
}

std::string NameOf(const QWidget& widget)
{
    // The nearest named widget: a control's inner parts have no names.
    for (const QWidget* named = &widget; named; named = named->parentWidget())
        if (!named->objectName().isEmpty()) {
            const TForm* form = qobject_cast<const TForm*>(named->window());
            const std::string control = FromQt(named->objectName());
            return form && form != named ? Where(*form, control) : control;
        }
    return widget.metaObject()->className();
}

// A control a player can see and use: shown, enabled, of some size, and
// reachable at the point (its visible centre when none is given). Returns
// the point, in the control's coordinates, or nothing after a failure.
std::optional<QPoint> PressPoint(TForm& form, const std::string& control, const QWidget& widget,
                                 std::optional<QPoint> point = {})
{
    std::string problem;
    if (!widget.isVisibleTo(&form))
        problem = "is hidden";
    else if (!form.isVisible())
        problem = "is on a window that is not showing";
    else if (!widget.isEnabled())
        problem = "is disabled";
    else if (widget.width() <= 0 || widget.height() <= 0)
        problem = "has no size";
    else {
        if (!point) {
            const QRect shown = ShownPart(widget);
            point = shown.isEmpty() ? widget.rect().center() : shown.center();
        }
        problem = PressObstacle(widget, *point);
    }
    if (!problem.empty()) {
        Fail(Where(form, control) + " " + problem);
        return std::nullopt;
    }
    return point;
}

bool Refuse(const TForm& form, const std::string& control, const char* action,
            const QWidget& widget)
{
    Fail(Where(form, control) + " (" + widget.metaObject()->className() + ") cannot " + action);
    return false;
}

// Presses and releases the left button at the point of the widget, through
// its window: the window system's event reaches whatever lies there, as a
// player's click does.
void ClickThroughWindow(QWidget& widget, const QPoint& point)
{
    QWidget* window = widget.window();
    const QPoint inWindow = widget.mapTo(window, point);
    if (QWindow* handle = window->windowHandle())
        QTest::mouseClick(handle, Qt::LeftButton, {}, inWindow);
    else
        QTest::mouseClick(window, Qt::LeftButton, {}, inWindow);
}

// Clicks into the control, selects all it holds with the keys every edit
// knows and hands the focused part to the entry, which replaces it.
bool EnterThroughWindow(TForm& form, const std::string& control, QWidget& widget,
                        const std::function<void(QWidget& focus)>& enter)
{
    const std::optional<QPoint> point = PressPoint(form, control, widget);
    if (!point)
        return false;
    ClickThroughWindow(widget, *point);
    QWidget* focus = widget.window()->focusWidget();
    if (!focus || (focus != &widget && !widget.isAncestorOf(focus))) {
        Fail(Where(form, control) + " did not take the keyboard focus when clicked");
        return false;
    }
    const bool multiLine = qobject_cast<QPlainTextEdit*>(focus) || qobject_cast<QTextEdit*>(focus);
    const Qt::KeyboardModifiers whole = multiLine ? Qt::ControlModifier : Qt::NoModifier;
    QTest::keyClick(focus, Qt::Key_Home, whole);
    QTest::keyClick(focus, Qt::Key_End, whole | Qt::ShiftModifier);
    enter(*focus);
    return true;
}

void TypeKeys(QWidget& focus, const QString& text)
{
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code == u'\n')
            QTest::keyClick(&focus, Qt::Key_Return);
        else if (code >= 0x20 && code < 0x7F)
            QTest::keyClick(&focus, static_cast<char>(code));
        else // a letter with no key of its own on the test's keyboard
            QTest::sendKeyEvent(QTest::Click, &focus, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
    }
}

// The kinds of control text can be typed or pasted into; a failure names
// the control otherwise.
QWidget* TypableControl(TForm& form, const std::string& control)
{
    QWidget* widget = FindControlOf(form, control);
    if (!widget)
        return nullptr;
    const auto* edit = qobject_cast<QLineEdit*>(widget);
    const auto* memo = qobject_cast<QPlainTextEdit*>(widget);
    const auto* rich = qobject_cast<QTextEdit*>(widget);
    const auto* combo = qobject_cast<QComboBox*>(widget);
    const auto* spin = qobject_cast<QAbstractSpinBox*>(widget);
    const bool typable = (edit && !edit->isReadOnly()) || (memo && !memo->isReadOnly()) ||
                         (rich && !rich->isReadOnly()) || (combo && combo->isEditable()) ||
                         (spin && !spin->isReadOnly());
    if (!typable) {
        Refuse(form, control, "be typed into", *widget);
        return nullptr;
    }
    return widget;
}

std::function<void(TForm&)>& ModalWatcher()
{
    static std::function<void(TForm&)> watcher;
    return watcher;
}

// Answers a modal form with the next queued action, or the standing one.
// A form nobody answers is closed, so the caller fails instead of hanging.
void AnswerModal(TForm& form)
{
    if (ModalWatcher())
        ModalWatcher()(form);
    auto& actions = ModalActions();
    std::function<void(TForm&)> action;
    if (!actions.empty()) {
        action = std::move(actions.front());
        actions.pop_front();
    } else
        action = StandingModalAction();
    if (!action) {
        Fail(FromQt(form.objectName()) + " was shown modally with no WhenModal action queued");
        form.Close();
        return;
    }
    const int failuresBefore = Failures();
    action(form);
    // An answer that failed (a control it could not reach, say) leaves the
    // form open: close it so the caller sees the failure instead of waiting.
    if (Failures() > failuresBefore && form.Modal() && form.isVisible())
        form.Close();
}

// The tool tip showing at the point, in front of every window, that a press
// there would reach (and only close) instead of what lies beneath it.
const QWidget* ToolTipTakingPressAt(const QPoint& global)
{
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        const QWindow* handle = window->windowHandle();
        const bool letsPressThrough =
            handle && handle->flags().testFlag(Qt::WindowTransparentForInput);
        if (window->windowType() == Qt::ToolTip && window->isVisible() &&
            window->geometry().contains(global) && !letsPressThrough)
            return window;
    }
    return nullptr;
}

} // namespace

// The part of the control its parents and its window leave on screen, in
// the control's coordinates; empty when none is.
QRect ShownPart(const QWidget& control)
{
    QRect shown = control.rect();
    for (const QWidget* parent = control.parentWidget(); parent; parent = parent->parentWidget()) {
        shown &= QRect(-control.mapTo(parent, QPoint(0, 0)), parent->size());
        if (parent->isWindow())
            break;
    }
    return shown;
}

// Why a player could not press the control at the point (in the control's
// coordinates), or an empty text when a press there reaches it: it must
// lie inside its window, no other control may cover the point, and no other
// window or tool tip may lie in front of it there.
std::string PressObstacle(const QWidget& control, const QPoint& point)
{
    if (!ShownPart(control).contains(point))
        return "lies outside its window at (" + std::to_string(point.x()) + "," +
               std::to_string(point.y()) + ")";
    const QWidget* window = control.window();
    const QPoint inWindow = control.mapTo(window, point);
    const QWidget* hit = window->childAt(inWindow);
    if (hit && hit != &control && !control.isAncestorOf(hit))
        return "is covered by " + NameOf(*hit) + " (" + hit->metaObject()->className() + ")";
    if (!hit && &control != window)
        return "lets the press through to its window";
    // A notice that goes away by itself is waited out, not clicked through.
    const TForm* front =
        WindowStack::FormAt(window->mapToGlobal(inWindow), [window](const TForm& form) {
            return &form != window && form.property("fadesAway").toBool();
        });
    if (front && front != window)
        return "lies behind the window " + FromQt(front->objectName());
    if (const QWidget* tip = ToolTipTakingPressAt(window->mapToGlobal(inWindow))) {
        const auto* label = qobject_cast<const QLabel*>(tip);
        return "lies under the tool tip \"" + (label ? FromQt(label->text()) : "") + "\"";
    }
    return {};
}

FailureHandler SetFailureHandler(FailureHandler handler)
{
    FailureHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

int FailureCount()
{
    return Failures();
}

void ResetFailureCount()
{
    Failures() = 0;
}

QWidget* FindControlOf(TForm& form, const std::string& control)
{
    QWidget* widget = Lookup(form, control);
    if (!widget)
        Fail(FromQt(form.objectName()) + " has no control named \"" + control + "\"");
    return widget;
}

bool IsShown(TForm& form, const std::string& control)
{
    const QWidget* widget = Lookup(form, control);
    return widget && widget->isVisible();
}

bool IsEnabled(TForm& form, const std::string& control)
{
    const QWidget* widget = Lookup(form, control);
    return widget && widget->isEnabled();
}

bool Click(TForm& form, const std::string& control)
{
    QWidget* widget = FindControlOf(form, control);
    if (!widget)
        return false;
    const std::optional<QPoint> point = PressPoint(form, control, *widget);
    if (point)
        ClickThroughWindow(*widget, *point);
    return point.has_value();
}

bool ClickAt(TForm& form, const std::string& control, const QPoint& point)
{
    QWidget* widget = FindControlOf(form, control);
    if (!widget)
        return false;
    if (!widget->rect().contains(point)) {
        Fail(Where(form, control) + " has no point (" + std::to_string(point.x()) + "," +
             std::to_string(point.y()) + ")");
        return false;
    }
    if (!PressPoint(form, control, *widget, point))
        return false;
    ClickThroughWindow(*widget, point);
    return true;
}

bool DragTo(TForm& form, const std::string& control, const QPoint& place)
{
    QWidget* widget = FindControlOf(form, control);
    const QPoint grab(5, 5);
    if (!widget || !PressPoint(form, control, *widget, grab))
        return false;
    // The button goes down on the control and the moves and the release go
    // where the pointer is, as the window system delivers them to the
    // control that holds the mouse.
    QWidget* window = widget->window();
    const QPoint start = widget->mapTo(window, grab);
    const QPoint drop = start + (place - widget->pos());
    QWindow* handle = window->windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, {}, start);
    QTest::mouseMove(handle, (start + drop) / 2);
    QTest::mouseMove(handle, drop);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, drop);
    return true;
}

void MoveWindow(TForm& form, const QPoint& topLeft)
{
    // The title bar belongs to the window system, which moves the window.
    form.move(topLeft);
}

bool Type(TForm& form, const std::string& control, const std::string& text)
{
    QWidget* widget = TypableControl(form, control);
    if (!widget)
        return false;
    const QString typed = ToQt(text);
    if (qobject_cast<QSpinBox*>(widget)) {
        bool number = false;
        typed.toInt(&number);
        if (!number)
            return Refuse(form, control, "take a text that is not a number", *widget);
    }
    return EnterThroughWindow(form, control, *widget,
                              [&typed](QWidget& focus) { TypeKeys(focus, typed); });
}

bool Paste(TForm& form, const std::string& control, const std::string& text)
{
    QWidget* widget = TypableControl(form, control);
    if (!widget)
        return false;
    QGuiApplication::clipboard()->setText(ToQt(text));
    return EnterThroughWindow(form, control, *widget, [](QWidget& focus) {
        QTest::keyClick(&focus, Qt::Key_V, Qt::ControlModifier);
    });
}

namespace {

// The middle of the mark and text of a check box or radio button, where a
// press toggles it; nothing for other controls.
std::optional<QPoint> MarkOf(const QWidget& widget)
{
    QStyle::SubElement element;
    QStyleOptionButton option;
    if (const auto* box = qobject_cast<const QCheckBox*>(&widget)) {
        element = QStyle::SE_CheckBoxClickRect;
        option.initFrom(box);
        option.text = box->text();
    } else if (const auto* radio = qobject_cast<const QRadioButton*>(&widget)) {
        element = QStyle::SE_RadioButtonClickRect;
        option.initFrom(radio);
        option.text = radio->text();
    } else
        return std::nullopt;
    const QRect mark = widget.style()->subElementRect(element, &option, &widget);
    if (!mark.isValid())
        return std::nullopt;
    return mark.intersected(widget.rect()).center();
}

// Where a click opens the combo box's list: its arrow, which an editable
// box needs (a click on its text only places the cursor there).
QPoint ArrowOf(const QComboBox& combo)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    const QRect arrow = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxArrow, &combo);
    return arrow.isValid() ? arrow.center() : combo.rect().center();
}

// Opens the combo box's list with a click on its arrow and clicks the item
// in it.
bool ChooseInComboBox(TForm& form, const std::string& control, QComboBox& combo, int index)
{
    const std::optional<QPoint> point = PressPoint(form, control, combo, ArrowOf(combo));
    if (!point)
        return false;
    ClickThroughWindow(combo, *point);
    QAbstractItemView* list = combo.view();
    if (!list->isVisible()) {
        Fail(Where(form, control) + " did not open its list when clicked");
        return false;
    }
    const QModelIndex item = combo.model()->index(index, combo.modelColumn());
    list->scrollTo(item);
    QWidget* viewport = list->viewport();
    const QPoint at = list->visualRect(item).center();
    QWidget* popup = viewport->window();
    QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, {}, viewport->mapTo(popup, at));
    if (list->isVisible()) {
        Fail(Where(form, control) + " kept its list open after the item was clicked");
        combo.hidePopup();
        return false;
    }
    // Chosen: whether the screen keeps the choice is the screen's answer.
    return true;
}

// Scrolls the list to the item and clicks it.
bool ChooseInList(TForm& form, const std::string& control, QListWidget& list, QListWidgetItem& item)
{
    list.scrollToItem(&item);
    QWidget* viewport = list.viewport();
    const QPoint at = list.visualItemRect(&item).center();
    if (!PressPoint(form, control, *viewport, at))
        return false;
    ClickThroughWindow(*viewport, at);
    return true;
}

} // namespace

bool Choose(TForm& form, const std::string& control, const std::string& item)
{
    QWidget* widget = FindControlOf(form, control);
    if (!widget)
        return false;
    const std::optional<QPoint> point = PressPoint(form, control, *widget);
    if (!point)
        return false;
    const QString text = ToQt(item);
    const std::string missing = Where(form, control) + " has no item \"" + item + "\"";
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        const int index = combo->findText(text, Qt::MatchExactly);
        if (index < 0) {
            Fail(missing);
            return false;
        }
        return ChooseInComboBox(form, control, *combo, index);
    }
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        if (found.isEmpty()) {
            Fail(missing);
            return false;
        }
        return ChooseInList(form, control, *list, *found.front());
    }
    // A custom-drawn list control that picks an item as a player would.
    if (widget->metaObject()->indexOfMethod("ChooseItem(QString)") >= 0) {
        bool chosen = false;
        QMetaObject::invokeMethod(widget, "ChooseItem", Q_RETURN_ARG(bool, chosen),
                                  Q_ARG(QString, text));
        if (!chosen)
            Fail(missing);
        return chosen;
    }
    return Refuse(form, control, "choose an item", *widget);
}

bool Check(TForm& form, const std::string& control, bool checked)
{
    QWidget* widget = FindControlOf(form, control);
    if (!widget)
        return false;
    auto* box = qobject_cast<QAbstractButton*>(widget);
    const bool custom = !box && widget->property("checked").isValid();
    if (!custom && (!box || !box->isCheckable()))
        return Refuse(form, control, "be ticked", *widget);
    const auto state = [&] {
        return box ? box->isChecked() : widget->property("checked").toBool();
    };
    // A press toggles a check box or radio button on its mark or its text
    // only; a custom-drawn box may say where a press toggles it.
    std::optional<QPoint> toggle = MarkOf(*widget);
    if (custom && widget->metaObject()->indexOfMethod("TogglePoint()") >= 0) {
        QPoint at;
        QMetaObject::invokeMethod(widget, "TogglePoint", Q_RETURN_ARG(QPoint, at));
        toggle = at;
    }
    const std::optional<QPoint> point = PressPoint(form, control, *widget, toggle);
    if (!point)
        return false;
    if (state() == checked)
        return true;
    ClickThroughWindow(*widget, *point);
    if (state() != checked) {
        Fail(Where(form, control) + " did not change when clicked");
        return false;
    }
    return true;
}

void WhenModal(std::function<void(TForm&)> action)
{
    TForm::SetModalHook(AnswerModal);
    ModalActions().push_back(std::move(action));
}

void WhenAnyModal(std::function<void(TForm&)> action)
{
    TForm::SetModalHook(AnswerModal);
    StandingModalAction() = std::move(action);
}

void WatchModals(std::function<void(TForm&)> watcher)
{
    ModalWatcher() = std::move(watcher);
}

int PendingModalActions()
{
    return static_cast<int>(ModalActions().size());
}

void ClearModalActions()
{
    ModalActions().clear();
    StandingModalAction() = nullptr;
    TForm::SetModalHook(nullptr);
}

bool RenderToPng(QWidget& widget, const std::string& path)
{
    const QString file = QString::fromStdString(path);
    QDir().mkpath(QFileInfo(file).absolutePath());
    return widget.grab().save(file, "PNG");
}

} // namespace uidriver
