/*
 * Joins an edit, its small button and an optional pop-up through callbacks. A press goes to
 * ButtonPressed, a release to OnButtonClick, and a pick in the pop-up to PopupAccepted, which
 * closes the pop-up and resets the button's look.
 */
#include "controls/widgets/mx_button_edit.h"

#include <QKeyEvent>

#include "controls/widgets/mx_popup_control.h"
#include "controls/widgets/mx_small_button.h"

TMxCustomButtonEdit::TMxCustomButtonEdit(QWidget* parent)
    : TMxCustomButtonEdit(
          parent, [](TMxCustomButtonEdit& edit) { return new TMxExecuteButton(edit); }, nullptr)
{
}

TMxCustomButtonEdit::TMxCustomButtonEdit(QWidget* parent, const ButtonFactory& button,
                                         const PopupFactory& popup)
    : TMxEdit(parent)
{
    button_ = button(*this);
    button_->OnButtonDown = [this] { ButtonPressed(); };
    button_->OnButtonUp = [this] { DoButtonClick(); };
    if (popup) {
        popup_ = popup(*this);
        popup_->OnPopupClose = [this] { button_->SetPressed(false); };
        popup_->OnPopupSelect = [this](const std::string& value) { PopupAccepted(value); };
    }
    // Both calls need button_ set: one reserves its width in the text margins, the other places it
    // there.
    ApplyMargins();
    PlaceButton();
}

void TMxCustomButtonEdit::AdjustMargins(int& left, int& right)
{
    TMxEdit::AdjustMargins(left, right);
    // button_ is null until its factory returns; after that its width replaces the base class's
    // right margin instead of adding to it.
    if (button_)
        right = button_->ButtonWidth();
}

void TMxCustomButtonEdit::PlaceCaretAtEnd()
{
    TMxEdit::PlaceCaretAtEnd();
    button_->update();
}

void TMxCustomButtonEdit::PopupAccepted(const std::string& value)
{
    ApplyPopupText(value);
    if (popup_)
        popup_->ClosePopup();
    button_->SetHot(false);
    button_->SetPressed(false);
}

void TMxCustomButtonEdit::DoButtonClick()
{
    if (OnButtonClick)
        OnButtonClick();
}

void TMxCustomButtonEdit::PlaceButton()
{
    update();
    const TRect client = ClientRect();
    const int width = button_->ButtonWidth();
    // With a client area from 2 to 98 and a button 16 wide, the button starts at 82.
    button_->setGeometry(client.Right - width, client.Top, width, client.Height());
    button_->show();
    button_->update();
}

void TMxCustomButtonEdit::resizeEvent(QResizeEvent* event)
{
    TMxEdit::resizeEvent(event);
    PlaceButton();
}

void TMxCustomButtonEdit::keyPressEvent(QKeyEvent* event)
{
    // Accepting the event without calling the base class swallows the key, so the edit never acts
    // on it.
    if ((options_ & epDisablePaste) && event->matches(QKeySequence::Paste)) {
        event->accept();
        return;
    }
    if (options_ & epDisableTyping) {
        const int key = event->key();
        const bool erases =
            key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Clear;
        // Arrows, Home and End carry no printable text, so the caret still moves while typing is
        // disabled.
        const bool types = !event->text().isEmpty() && event->text()[0].isPrint();
        if (erases || types) {
            event->accept();
            return;
        }
    }
    TMxEdit::keyPressEvent(event);
}

void TMxCustomButtonEdit::enterEvent(QEnterEvent* event)
{
    TMxEdit::enterEvent(event);
    button_->SetHot(true);
}

void TMxCustomButtonEdit::leaveEvent(QEvent* event)
{
    TMxEdit::leaveEvent(event);
    button_->SetHot(false);
}
