#include "uidriver/screen_driver.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <cstdio>
#include <deque>
#include <sstream>

#include "platform/form.h"
#include "platform/text_codec.h"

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

// A control a player can reach: enabled and not hidden inside the form.
QWidget* UsableControl(TForm& form, const std::string& control)
{
    QWidget* widget = FindControlOf(form, control);
    if (!widget)
        return nullptr;
    if (!widget->isVisibleTo(&form)) {
        Fail(Where(form, control) + " is hidden");
        return nullptr;
    }
    if (!widget->isEnabled()) {
        Fail(Where(form, control) + " is disabled");
        return nullptr;
    }
    return widget;
}

bool Refuse(const TForm& form, const std::string& control, const char* action,
            const QWidget& widget)
{
    Fail(Where(form, control) + " (" + widget.metaObject()->className() + ") cannot " + action);
    return false;
}

void ClickWithMouse(QWidget& widget, const QPointF& point)
{
    const QPointF global = widget.mapToGlobal(point);
    QMouseEvent press(QEvent::MouseButtonPress, point, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, point, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &release);
}

void TypeInto(QLineEdit& edit, const QString& text)
{
    edit.setFocus();
    edit.selectAll();
    edit.insert(text); // emits textEdited, as keys typed by a player do
}

std::function<void(TForm&)>& ModalWatcher()
{
    static std::function<void(TForm&)> watcher;
    return watcher;
}

// Closes a modal form nobody answers, so the caller fails instead of hanging.
void AnswerModal(TForm& form)
{
    if (ModalWatcher())
        ModalWatcher()(form);
    auto& actions = ModalActions();
    if (actions.empty() && StandingModalAction()) {
        StandingModalAction()(form);
        return;
    }
    if (actions.empty()) {
        Fail(FromQt(form.objectName()) + " was shown modally with no WhenModal action queued");
        form.Close();
        return;
    }
    std::function<void(TForm&)> action = std::move(actions.front());
    actions.pop_front();
    action(form);
}

} // namespace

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
    QWidget* widget = UsableControl(form, control);
    if (!widget)
        return false;
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->click();
    else
        ClickWithMouse(*widget, QPointF(widget->width() / 2.0, widget->height() / 2.0));
    return true;
}

bool ClickAt(TForm& form, const std::string& control, const QPoint& point)
{
    QWidget* widget = UsableControl(form, control);
    if (!widget)
        return false;
    if (!widget->rect().contains(point)) {
        Fail(Where(form, control) + " has no point (" + std::to_string(point.x()) + "," +
             std::to_string(point.y()) + ")");
        return false;
    }
    ClickWithMouse(*widget, QPointF(point));
    return true;
}

void DragTo(QWidget& control, const QPoint& place)
{
    // Points in the parent's coordinates, sent to the control as they move.
    const auto send = [&control](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        const QPointF local = at - control.pos();
        QMouseEvent event(type, local, control.mapToGlobal(local), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&control, &event);
    };
    const QPoint grab = control.pos() + QPoint(5, 5);
    const QPoint drop = grab + (place - control.pos());
    send(QEvent::MouseButtonPress, grab, Qt::LeftButton);
    send(QEvent::MouseMove, (grab + drop) / 2, Qt::LeftButton);
    send(QEvent::MouseMove, drop, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, drop, Qt::NoButton);
}

bool Type(TForm& form, const std::string& control, const std::string& text)
{
    QWidget* widget = UsableControl(form, control);
    if (!widget)
        return false;
    const QString typed = ToQt(text);
    if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && !edit->isReadOnly())
        TypeInto(*edit, typed);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget); memo && !memo->isReadOnly())
        memo->setPlainText(typed);
    else if (auto* rich = qobject_cast<QTextEdit*>(widget); rich && !rich->isReadOnly())
        rich->setPlainText(typed);
    else if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->isEditable())
        TypeInto(*combo->lineEdit(), typed);
    else if (auto* spin = qobject_cast<QSpinBox*>(widget); spin && !spin->isReadOnly()) {
        bool number = false;
        const int value = typed.toInt(&number);
        if (!number)
            return Refuse(form, control, "take a text that is not a number", *widget);
        spin->setValue(value);
    } else
        return Refuse(form, control, "be typed into", *widget);
    return true;
}

bool Choose(TForm& form, const std::string& control, const std::string& item)
{
    QWidget* widget = UsableControl(form, control);
    if (!widget)
        return false;
    const QString text = ToQt(item);
    const std::string missing = Where(form, control) + " has no item \"" + item + "\"";
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        const int index = combo->findText(text, Qt::MatchExactly);
        if (index < 0) {
            Fail(missing);
            return false;
        }
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        return true;
    }
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        if (found.isEmpty()) {
            Fail(missing);
            return false;
        }
        list->setCurrentItem(found.front());
        emit list->itemClicked(found.front());
        return true;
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
    QWidget* widget = UsableControl(form, control);
    if (!widget)
        return false;
    auto* box = qobject_cast<QAbstractButton*>(widget);
    // A custom-drawn check box: a "checked" property and a click on its box.
    if (!box && widget->property("checked").isValid() &&
        widget->metaObject()->indexOfMethod("ClickBox()") >= 0) {
        if (widget->property("checked").toBool() != checked)
            QMetaObject::invokeMethod(widget, "ClickBox");
        return true;
    }
    if (!box || !box->isCheckable())
        return Refuse(form, control, "be ticked", *widget);
    if (box->isChecked() != checked)
        box->click();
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
