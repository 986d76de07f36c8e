/*
 * Ties a radio button to its group's button list for as long as the button lives. A click runs
 * nextCheckState, then OnClick, which leads through Clicked to the group's ButtonClick.
 */
#include "controls/widgets/tr_group_button.h"

#include <QKeyEvent>
#include <algorithm>

#include "controls/widgets/tr_radio_group.h"

TTrGroupButton::TTrGroupButton(TCustomTrRadioGroup& group) : TTrRadioButton(&group), group_(group)
{
    group_.buttons_.push_back(this);
    // Hidden until the group's ArrangeButtons has given it a place.
    setVisible(false);
    setEnabled(group_.isEnabled());
    OnClick = [this] { Clicked(); };
}

TTrGroupButton::~TTrGroupButton()
{
    auto& buttons = group_.buttons_;
    buttons.erase(std::remove(buttons.begin(), buttons.end(), this), buttons.end());
}

void TTrGroupButton::nextCheckState()
{
    // Qt emits clicked even when the check is refused here, so Clicked has to ask CanModify again.
    if (group_.CanModify())
        TTrRadioButton::nextCheckState();
}

void TTrGroupButton::Clicked()
{
    // Selecting may run the group's OnClick, which must not click again.
    if (inClick_ || !group_.CanModify())
        return;
    inClick_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{inClick_};
    group_.ButtonClick(*this);
}

void TTrGroupButton::keyPressEvent(QKeyEvent* event)
{
    const bool changesSelection =
        event->key() == Qt::Key_Space || event->key() == Qt::Key_Backspace;
    if (!changesSelection || group_.CanModify())
        TTrRadioButton::keyPressEvent(event);
    if (group_.OnKeyDown) {
        int key = VirtualKeyOf(event->key());
        group_.OnKeyDown(key, ShiftStateOf(event->modifiers()));
    }
    if (group_.OnKeyPress && !event->text().isEmpty()) {
        // Only the first character is passed on; one outside Latin-1 arrives as 0.
        char key = event->text().front().toLatin1();
        group_.OnKeyPress(key);
    }
    // The group has seen the key; it must not reach it a second time.
    event->accept();
}
