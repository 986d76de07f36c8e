#include "support/screen_driver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <cstdio>
#include <deque>

#include "platform/form.h"
#include "platform/text_codec.h"

namespace vxtest {

namespace {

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

// A control a player can reach: enabled and not hidden inside the form.
QWidget* UsableControl(TForm& form, const std::string& control)
{
    QWidget* widget = FindControlOf(form, control);
    if (!widget)
        return nullptr;
    if (!widget->isVisibleTo(&form)) {
        ADD_FAILURE() << Where(form, control) << " is hidden";
        return nullptr;
    }
    if (!widget->isEnabled()) {
        ADD_FAILURE() << Where(form, control) << " is disabled";
        return nullptr;
    }
    return widget;
}

bool Refuse(const TForm& form, const std::string& control, const char* action,
            const QWidget& widget)
{
    ADD_FAILURE() << Where(form, control) << " (" << widget.metaObject()->className() << ") cannot "
                  << action;
    return false;
}

void ClickWithMouse(QWidget& widget)
{
    const QPointF centre(widget.width() / 2.0, widget.height() / 2.0);
    const QPointF global = widget.mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &release);
}

void TypeInto(QLineEdit& edit, const QString& text)
{
    edit.setFocus();
    edit.selectAll();
    edit.insert(text); // emits textEdited, as keys typed by a player do
}

// Closes a modal form nobody answers, so the test fails instead of hanging.
void AnswerModal(TForm& form)
{
    auto& actions = ModalActions();
    if (actions.empty() && StandingModalAction()) {
        StandingModalAction()(form);
        return;
    }
    if (actions.empty()) {
        ADD_FAILURE() << FromQt(form.objectName())
                      << " was shown modally with no WhenModal action queued";
        form.Close();
        return;
    }
    std::function<void(TForm&)> action = std::move(actions.front());
    actions.pop_front();
    action(form);
}

// Ends the modal answering with the test: a later test starts without
// leftover actions and without the hook.
class ModalCleanup : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        if (!ModalActions().empty())
            std::fprintf(stderr, "%s.%s: %zu WhenModal action(s) never ran\n",
                         test.test_suite_name(), test.name(), ModalActions().size());
        ClearModalActions();
    }
};

void InstallModalHook()
{
    static bool listening = false;
    if (!listening) {
        ::testing::UnitTest::GetInstance()->listeners().Append(new ModalCleanup);
        listening = true;
    }
    TForm::SetModalHook(AnswerModal);
}

} // namespace

QWidget* FindControlOf(TForm& form, const std::string& control)
{
    auto* widget = form.findChild<QWidget*>(ToQt(control), Qt::FindChildrenRecursively);
    if (!widget)
        ADD_FAILURE() << FromQt(form.objectName()) << " has no control named \"" << control << "\"";
    return widget;
}

bool Click(TForm& form, const std::string& control)
{
    QWidget* widget = UsableControl(form, control);
    if (!widget)
        return false;
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->click();
    else
        ClickWithMouse(*widget);
    return true;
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
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        const int index = combo->findText(text, Qt::MatchExactly);
        if (index < 0) {
            ADD_FAILURE() << Where(form, control) << " has no item \"" << item << "\"";
            return false;
        }
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        return true;
    }
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        if (found.isEmpty()) {
            ADD_FAILURE() << Where(form, control) << " has no item \"" << item << "\"";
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
            ADD_FAILURE() << Where(form, control) << " has no item \"" << item << "\"";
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
    InstallModalHook();
    ModalActions().push_back(std::move(action));
}

void WhenAnyModal(std::function<void(TForm&)> action)
{
    InstallModalHook();
    StandingModalAction() = std::move(action);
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

} // namespace vxtest
