/*
 * Implements a child button of an edit control that draws itself through a TCanvas and reports
 * left presses and releases through two optional callbacks. A state change asks for a repaint, and
 * paintEvent lets the subclass's Paint fill an off-screen image that is then copied to the widget.
 * A press may open a pop-up, in which case the edit can claim the matching release.
 */
#include "controls/widgets/mx_small_button.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/widgets/mx_button_edit.h"
#include "controls/widgets/mx_classic_draw.h"
#include "controls/widgets/mx_providers.h"
#include "platform/controls/control_canvas.h"

TMxSmallButton::TMxSmallButton(TMxCustomButtonEdit& edit, int buttonWidth)
    : QWidget(&edit), edit_(edit), buttonWidth_(buttonWidth)
{
    // The buffer covers the whole widget, so Qt need not erase the background first. Paint must
    // therefore fill every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    hide();
}

void TMxSmallButton::SetPressed(bool on)
{
    if (pressed_ == on)
        return;
    pressed_ = on;
    update();
}

void TMxSmallButton::SetHot(bool on)
{
    if (hot_ == on)
        return;
    hot_ = on;
    update();
}

bool TMxSmallButton::EditEnabled() const
{
    return edit_.isEnabled();
}

void TMxSmallButton::paintEvent(QPaintEvent*)
{
    QImage buffer(size(), QImage::Format_RGB32);
    {
        // The inner scope ends the canvas before the image is copied to the screen.
        TCanvas canvas(buffer);
        canvas.Font = CanvasFontOf(edit_);
        Paint(canvas);
    }
    QPainter(this).drawImage(0, 0, buffer);
}

void TMxSmallButton::mousePressEvent(QMouseEvent* event)
{
    // Accepting the event keeps Qt from passing it on to the parent edit, for other mouse buttons
    // too.
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    if (edit_.isVisible())
        edit_.setFocus(Qt::MouseFocusReason);
    // The pressed state is set before the callback, so whatever the callback opens or asks already
    // finds the button down.
    SetPressed(true);
    if (OnButtonDown)
        OnButtonDown();
}

void TMxSmallButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!pressed_)
        return;
    // The release of a press that opened a pop-up belongs to the pop-up.
    if (edit_.TakeButtonRelease(event->globalPosition().toPoint()))
        return;
    SetPressed(false);
    if (OnButtonUp)
        OnButtonUp();
}

void TMxSmallButton::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    SetHot(true);
}

void TMxSmallButton::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    SetHot(false);
}

void TMxExecuteButton::Paint(TCanvas& canvas)
{
    const TRect client = Rect(0, 0, width(), height());
    if (Pressed()) {
        canvas.Pen.Color = clBtnShadow;
        canvas.Brush.Color = clBtnFace;
        canvas.Rectangle(client);
    } else
        DrawPushButtonFace(canvas, client);
    // The graphic is centred by integer division: 16 pixels in a width of 21 start at 2. The
    // caption is drawn afterwards, over it.
    TDrawProvider::DrawGraphic(canvas, (width() - graphic_.Width()) / 2,
                               (height() - graphic_.Height()) / 2, graphic_);
    canvas.Font.Color = EditEnabled() ? clBtnText : clGrayText;
    TGraphicsProvider::DrawTextRect(canvas, client, taCenter, caption_, false);
}

void TDropDownButton::Paint(TCanvas& canvas)
{
    DrawArrowButton(canvas, Rect(0, 0, width(), height()), arDown, Pressed(), !EditEnabled());
}
