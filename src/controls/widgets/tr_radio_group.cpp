/*
 * Keeps the item lines, the buttons and the selected index in step. A change of the items runs
 * ItemsChange, which trims the index, makes or deletes buttons, renews the captions, checks the
 * chosen button and places them all. A player's click comes from the button's Clicked to
 * ButtonClick, which moves the index and then runs Click. A button's position in buttons_ is its
 * item index.
 */
#include "controls/widgets/tr_radio_group.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <algorithm>
#include <sstream>

#include "controls/radio_group_layout.h"
#include "platform/text_codec.h"

TCustomTrRadioGroup::TCustomTrRadioGroup(QWidget* parent, const std::string& name)
    : TCustomTrGroupBox(parent, name), items_([this] { ItemsChange(); })
{
}

TCustomTrRadioGroup::~TCustomTrRadioGroup()
{
    // The buttons must go while buttons_ still exists, because each one erases itself from it.
    // Left to Qt, they would be deleted as child widgets after the members are gone.
    SetButtonCount(0);
}

TTrGroupButton* TCustomTrRadioGroup::Button(int index) const
{
    if (index < 0 || index >= ButtonCount())
        return nullptr;
    return buttons_[static_cast<size_t>(index)];
}

void TCustomTrRadioGroup::SetItemIndex(int index)
{
    // The limit is the present number of buttons, so the items must be set before the index.
    index = ClampRadioItemIndex(index, ButtonCount());
    if (index == itemIndex_)
        return;
    if (TTrGroupButton* old = Button(itemIndex_))
        old->SetChecked(false);
    itemIndex_ = index;
    // For -1 Button returns nullptr, so the old button is cleared and no other is checked.
    if (TTrGroupButton* chosen = Button(itemIndex_))
        chosen->SetChecked(true);
}

void TCustomTrRadioGroup::SetColumns(int columns)
{
    columns = ClampRadioColumns(columns);
    if (columns == columns_)
        return;
    columns_ = columns;
    ArrangeButtons();
    update();
}

void TCustomTrRadioGroup::ItemsChange()
{
    // With the index at 2, a cut from three lines to two moves it to 1; an empty list gives -1.
    // This comes first because UpdateButtons checks the button at this index.
    if (itemIndex_ >= items_.Count())
        itemIndex_ = items_.Count() - 1;
    UpdateButtons();
}

void TCustomTrRadioGroup::UpdateButtons()
{
    SetButtonCount(items_.Count());
    for (int i = 0; i < ButtonCount(); ++i)
        Button(i)->SetCaption(items_.Strings(i));
    if (TTrGroupButton* chosen = Button(itemIndex_)) {
        // While this is set, ButtonClick ignores clicks, so restoring the check cannot run
        // OnClick.
        updating_ = true;
        chosen->SetChecked(true);
        updating_ = false;
    }
    ArrangeButtons();
    update();
}

void TCustomTrRadioGroup::SetButtonCount(int count)
{
    // The constructor adds the button to buttons_, which is what ends this loop; the group becomes
    // its Qt parent.
    while (ButtonCount() < count)
        new TTrGroupButton(*this);
    // Deleting from the end leaves the other buttons at their indexes.
    while (ButtonCount() > count)
        delete buttons_.back();
}

void TCustomTrRadioGroup::ArrangeButtons()
{
    const int textHeight = QFontMetrics(font()).height();
    const std::vector<TButtonPlace> places =
        ArrangeRadioButtons(width(), height(), textHeight, ButtonCount(), columns_);
    for (size_t i = 0; i < places.size(); ++i) {
        const TButtonPlace& place = places[i];
        buttons_[i]->setGeometry(place.left, place.top, place.width, place.height);
        buttons_[i]->setVisible(true);
    }
}

void TCustomTrRadioGroup::ButtonClick(TTrGroupButton& sender)
{
    if (updating_)
        return;
    const auto found = std::find(buttons_.begin(), buttons_.end(), &sender);
    // The index moves before Click, so an OnClick handler reads the new selection. A click on the
    // selected button changes nothing here but still runs Click.
    SetItemIndex(static_cast<int>(found - buttons_.begin()));
    Click();
}

void TCustomTrRadioGroup::resizeEvent(QResizeEvent* event)
{
    TCustomTrGroupBox::resizeEvent(event);
    ArrangeButtons();
}

void TCustomTrRadioGroup::changeEvent(QEvent* event)
{
    TCustomTrGroupBox::changeEvent(event);
    // A button disabled by its own setEnabled stays disabled when only its parent is enabled
    // again, so the state is passed on explicitly.
    if (event->type() == QEvent::EnabledChange)
        for (TTrGroupButton* button : buttons_)
            button->setEnabled(isEnabled());
    else if (event->type() == QEvent::FontChange)
        ArrangeButtons();
}

QObject* MakeTrRadioGroup(QWidget* parent, const TControlSpec& spec)
{
    auto* group = new TTrRadioGroup(parent);
    // A null caption counts as empty text and gives no items.
    std::istringstream lines(spec.caption ? spec.caption : "");
    std::string caption;
    std::getline(lines, caption);
    group->SetCaption(caption);
    std::vector<std::string> items;
    for (std::string line; std::getline(lines, line);)
        items.push_back(line);
    group->SetItems(items);
    return group;
}

TTrGroupButton::TTrGroupButton(TCustomTrRadioGroup& group) : TTrRadioButton(&group), group_(group)
{
    group_.buttons_.push_back(this);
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
    if (group_.CanModify())
        TTrRadioButton::nextCheckState();
}

void TTrGroupButton::Clicked()
{
    // Selecting may run the group's OnClick, which must not click again.
    if (inClick_ || !group_.CanModify())
        return;
    inClick_ = true;
    // Clears the flag on leaving the method, also when a handler throws; otherwise the button
    // would ignore all later clicks.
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
        char key = event->text().front().toLatin1();
        group_.OnKeyPress(key);
    }
    // The group has seen the key; it must not reach it a second time.
    event->accept();
}
