/*
 * Paints the button over its base look and decides on the press whether the coming click counts.
 * MouseDown leaves its verdict in NoAction, and Click uses it up.
 */
#include "kxcontrols/widgets/kx_edit_button.h"

#include <QPainter>

#include "kxcontrols/widgets/kx_combo_edit.h"

TEditButton::TEditButton(TCustomComboEdit& editor, QWidget* host)
    : TKxKeyButton(host), editor_(editor)
{
}

TEditButton::~TEditButton()
{
    OnClick = nullptr;
}

void TEditButton::Paint(QPainter& painter)
{
    TKxKeyButton::Paint(painter);
    if (DrawnPressed())
        return;
    // The button's left edge melts into the edit.
    painter.setPen(ToQColor(clBtnFace));
    painter.drawLine(0, 0, 0, height() - 1);
    painter.setPen(ToQColor(clBtnHighlight));
    painter.drawLine(1, 1, 1, height() - 2);
}

void TEditButton::MouseDown(TMouseButton button)
{
    if (button != mbLeft)
        return;
    // Must be read before PopupCloseUp, since by the time Click runs the window is closed and
    // can't tell it anything.
    NoAction = editor_.IsPopupShown();
    if (NoAction)
        editor_.PopupCloseUp(true);
    else if (editor_.focusPolicy() & Qt::TabFocus && editor_.isEnabled() && !editor_.hasFocus())
        editor_.setFocus(Qt::MouseFocusReason);
}

void TEditButton::Click()
{
    if (NoAction) {
        NoAction = false;
        return;
    }
    TKxKeyButton::Click();
}
