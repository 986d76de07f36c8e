/*
 * Keeps a drop-down window from taking focus or activation from its edit, and turns a mouse
 * release into accept or cancel. The outcome goes to OnCloseUp; nothing here hides the window.
 */
#include "kxcontrols/widgets/kx_popup_window.h"

#include <QPainter>

#include "kxcontrols/widgets/kx_combo_edit.h"
#include "platform/colors.h"

TPopupWindow::TPopupWindow(TCustomComboEdit& editor)
    : TControl<QWidget>(&editor, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                     Qt::WindowDoesNotAcceptFocus),
      editor_(editor)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    clickOnRelease_ = false;
    hide();
    OnMouseUp = [this](TMouseButton button, TShiftState, int x, int y) {
        PopupMouseUp(button, x, y);
    };
}

bool TPopupWindow::event(QEvent* event)
{
    // Activation can still arrive despite the window flags, so it is handed back to the form.
    if (event->type() == QEvent::WindowActivate)
        editor_.window()->activateWindow();
    return TControl<QWidget>::event(event);
}

void TPopupWindow::CloseUp(bool accept)
{
    if (OnCloseUp)
        OnCloseUp(*this, accept);
}

void TPopupWindow::KeyPress(char&) {}

void TPopupWindow::PopupMouseUp(TMouseButton button, int x, int y)
{
    if (button == mbLeft)
        CloseUp(rect().contains(x, y));
}

void TPopupWindow::InvalidateEditor()
{
    // Painted immediately and not queued.
    editor_.repaint();
}

void TPopupWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(clBtnFace));
    painter.setPen(ToQColor(clWindowFrame));
    // The outline reaches one pixel past the rectangle's size, so a 104 by 127 window draws 103 by
    // 126 to keep its right and bottom edges visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ShowPopupWindow(QWidget& window, QPoint screenPoint)
{
    window.move(screenPoint);
    window.show();
    window.raise();
}

void HidePopupWindow(QWidget& window)
{
    window.hide();
}
