/*
 * Runs the life of a pop-up window: placement on the screen, arming, picking and closing. Popup()
 * installs an application-wide event filter, which turns a press outside into ClosePopup() and
 * swallows both that press and its release. ClosePopup() goes through the owning edit when that is
 * a TMxPopupEdit, and the edit calls back into HideWindow(). Picks come from releases on this
 * window or from those the edit forwards, and end in SelectAt(), which does nothing until a
 * derived class overrides it.
 */
#include "controls/widgets/mx_popup_control.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include "controls/mx_list_geometry.h"
#include "controls/widgets/mx_popup_edit.h"

TMxPopupControl::TMxPopupControl(TMxCustomEdit* edit)
    : TMxControl(edit, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), edit_(edit)
{
    // The edit keeps the keyboard focus while its pop-up is open.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    hide();
    VertScrollBar().SetLargeChange(10);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            &TMxPopupControl::ApplicationStateChanged);
}

TMxPopupControl::~TMxPopupControl()
{
    qApp->removeEventFilter(this);
}

// The centre of rect chooses the screen. If it lies on none, the primary screen is used, and with
// no screen at all a 65536-pixel square, so placement still has an area to work with.
TRect TMxPopupControl::WorkAreaNear(const TRect& rect) const
{
    const QPoint centre((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2);
    QScreen* screen = QGuiApplication::screenAt(centre);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 16, 1 << 16);
    return Bounds(area.x(), area.y(), area.width(), area.height());
}

void TMxPopupControl::Popup(int x, int y, bool armed)
{
    const TSize fitSize{edit_ ? edit_->width() : width(), edit_ ? edit_->height() : height()};
    const TRect fit = Bounds(x, y, fitSize.cx, fitSize.cy);
    const TPoint at = PlacePopup(Point(x, y), fitSize, TSize{width(), height()}, WorkAreaNear(fit));
    move(at.X, at.Y);
    closed_ = false;
    armed_ = armed;
    swallowRelease_ = false;
    // Installing a filter twice only moves it to the front, so reopening while a release is still
    // awaited leaves one filter, not two.
    qApp->installEventFilter(this);
    show();
    raise();
    update();
}

void TMxPopupControl::HideWindow()
{
    closed_ = true;
    // The release of a press that closed the pop-up is still to be caught.
    if (!swallowRelease_)
        qApp->removeEventFilter(this);
    hide();
}

void TMxPopupControl::ClosePopup()
{
    armed_ = false;
    if (auto* popupEdit = dynamic_cast<TMxPopupEdit*>(edit_))
        popupEdit->SetDroppedDown(false);
    else
        HideWindow();
    DoClose();
}

void TMxPopupControl::SelectAt(int, int) {}

void TMxPopupControl::OwnerMouseMove(QPoint global)
{
    const QPoint at = mapFromGlobal(global);
    if (rect().contains(at))
        HoverAt(at.x(), at.y());
}

// Only an unarmed pop-up picks here, and the release arms it wherever it lands, so a second
// release forwarded by the edit picks nothing.
void TMxPopupControl::OwnerMouseRelease(QPoint global)
{
    const bool wasArmed = armed_;
    armed_ = true;
    const QPoint at = mapFromGlobal(global);
    if (!wasArmed && rect().contains(at))
        SelectAt(at.x(), at.y());
}

void TMxPopupControl::DoClose()
{
    if (OnPopupClose)
        OnPopupClose();
}

void TMxPopupControl::DoSelect(const std::string& value)
{
    if (OnPopupSelect)
        OnPopupSelect(value);
}

void TMxPopupControl::mouseReleaseEvent(QMouseEvent* event)
{
    TMxControl::mouseReleaseEvent(event);
    if (!armed_) {
        armed_ = true;
        return;
    }
    const QPoint at = event->position().toPoint();
    if (rect().contains(at))
        SelectAt(at.x(), at.y());
    else if (!closed_)
        ClosePopup();
}

bool TMxPopupControl::Inside(QObject* object) const
{
    for (auto* widget = qobject_cast<QWidget*>(object); widget; widget = widget->parentWidget())
        if (widget == this)
            return true;
    return false;
}

bool TMxPopupControl::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType() || Inside(watched))
        return false;
    // Tested before closed_, because the press has already closed the pop-up. swallowRelease_ was
    // set ahead of ClosePopup() so that HideWindow() would leave the filter installed for this
    // release.
    if (event->type() == QEvent::MouseButtonRelease && swallowRelease_) {
        swallowRelease_ = false;
        if (closed_)
            qApp->removeEventFilter(this);
        return true;
    }
    if (closed_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A click elsewhere only closes the pop-up, as if the pop-up held
        // the mouse.
        swallowRelease_ = true;
        ClosePopup();
        return true;
    default:
        return false;
    }
}

void TMxPopupControl::ApplicationStateChanged(Qt::ApplicationState state)
{
    if (state != Qt::ApplicationActive && !closed_)
        ClosePopup();
}
