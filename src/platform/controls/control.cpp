/*
 * Turns Qt mouse and key events into the handler calls of TControlEvents. The event overrides of
 * TControl pass each event here; positions are converted to the control's own coordinates, and
 * keys, buttons and modifiers to the framework's codes. Presses and releases also update
 * heldButtons_, from which MouseCapture answers. The key methods return false when a handler
 * swallowed the key, and TControl then skips the Qt widget's own handling.
 */
#include "platform/controls/control.h"

#include <QWidget>

#include "platform/controls/popup_menu.h"
#include "platform/text_codec.h"

namespace {

struct TKeyCode {
    int qtKey;
    int virtualKey;
};

// Several Qt keys may share one code: Tab and Backtab both give 9, Return and Enter both 13.
constexpr TKeyCode kKeyCodes[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},     {Qt::Key_Backtab, 9},  {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},  {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},    {Qt::Key_Escape, 27}, {Qt::Key_Space, 32},   {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},    {Qt::Key_Home, 36},    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},       {Qt::Key_Right, 39},  {Qt::Key_Down, 40},    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},   {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109},
};

TMouseButton ButtonOf(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        return mbRight;
    if (button == Qt::MiddleButton)
        return mbMiddle;
    // Other buttons, such as the side ones, are reported as left too; MouseReleased compares Qt's
    // own button, so they never click.
    return mbLeft;
}

QPoint ClientPoint(const QWidget& self, const QMouseEvent& event)
{
    // Scroll areas get their viewport's coordinates; the framework's are the
    // control's own.
    return self.mapFromGlobal(event.globalPosition().toPoint());
}

} // namespace

bool HasClickHandler(const QObject& component)
{
    // QObject and TClickEvent are unrelated bases, so only a dynamic_cast can cross between them;
    // it gives null for a component that cannot be clicked.
    const auto* clickable = dynamic_cast<const TClickEvent*>(&component);
    return clickable && clickable->OnClick;
}

int VirtualKeyOf(int qtKey)
{
    // Qt numbers digits and capital letters by their ASCII codes, which are also the virtual-key
    // codes, so they pass unchanged.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey;
    // F1 to F24 are consecutive in both numberings: F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    for (const TKeyCode& code : kKeyCodes)
        if (code.qtKey == qtKey)
            return code.virtualKey;
    return 0;
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    // The bits add up: Shift with the left button held gives 1 + 8 = 9.
    TShiftState shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= ssShift;
    if (modifiers & Qt::AltModifier)
        shift |= ssAlt;
    if (modifiers & Qt::ControlModifier)
        shift |= ssCtrl;
    if (buttons & Qt::LeftButton)
        shift |= ssLeft;
    if (buttons & Qt::RightButton)
        shift |= ssRight;
    if (buttons & Qt::MiddleButton)
        shift |= ssMiddle;
    return shift;
}

void TControlEvents::MouseEntered()
{
    mouseInside_ = true;
    if (OnMouseEnter)
        OnMouseEnter();
}

void TControlEvents::MouseLeft()
{
    mouseInside_ = false;
    if (OnMouseLeave)
        OnMouseLeave();
}

void TControlEvents::MousePressed(QWidget& self, const QMouseEvent& event)
{
    // Stored before the handler runs, so MouseCapture() is already true inside OnMouseDown.
    heldButtons_ = event.buttons();
    if (OnMouseDown) {
        const QPoint at = ClientPoint(self, event);
        OnMouseDown(ButtonOf(event.button()), ShiftStateOf(event.modifiers(), event.buttons()),
                    at.x(), at.y());
    }
}

void TControlEvents::MouseMoved(QWidget& self, const QMouseEvent& event)
{
    if (OnMouseMove) {
        const QPoint at = ClientPoint(self, event);
        OnMouseMove(ShiftStateOf(event.modifiers(), event.buttons()), at.x(), at.y());
    }
}

void TControlEvents::MouseReleased(QWidget& self, const QMouseEvent& event)
{
    // Qt leaves the released button out of buttons(), so capture lasts until the last held button
    // is up.
    heldButtons_ = event.buttons();
    const QPoint at = ClientPoint(self, event);
    if (OnMouseUp)
        OnMouseUp(ButtonOf(event.button()), ShiftStateOf(event.modifiers(), event.buttons()),
                  at.x(), at.y());
    // The implicit grab delivers releases from outside too; OnMouseUp gets them, but dragging off
    // the control cancels the click and the popup menu.
    if (!self.rect().contains(at))
        return;
    if (event.button() == Qt::LeftButton && clickOnRelease_)
        Click();
    if (event.button() == Qt::RightButton && PopupMenu) {
        const QPoint screen = event.globalPosition().toPoint();
        // Set before the menu opens, so the menu already knows which control it was opened for.
        PopupMenu->SetPopupComponent(&self);
        PopupMenu->Popup(screen.x(), screen.y());
    }
}

void TControlEvents::MouseDoubleClicked()
{
    if (OnDblClick)
        OnDblClick();
}

bool TControlEvents::KeyPressed(const QKeyEvent& event, QString& text)
{
    int key = VirtualKeyOf(event.key());
    if (OnKeyDown && key != 0) {
        OnKeyDown(key, ShiftStateOf(event.modifiers()));
        // Only 0 has an effect; another code written by the handler is dropped, and the widget
        // still gets the original key.
        if (key == 0)
            return false;
    }
    // Keys that type nothing have an empty text and skip OnKeyPress.
    if (OnKeyPress && text.size() == 1) {
        std::string typed = FromQt(text);
        char key = typed.empty() ? '\0' : typed[0];
        OnKeyPress(key);
        if (key == '\0')
            return false;
        // A handler that turns 'a' into 'A' makes this text differ from the event's, so TControl
        // sends the widget a changed event.
        text = ToQt(std::string(1, key));
    }
    return true;
}

bool TControlEvents::KeyReleased(const QKeyEvent& event)
{
    int key = VirtualKeyOf(event.key());
    // Keys without a virtual code go to the widget without asking the handler.
    if (!OnKeyUp || key == 0)
        return true;
    OnKeyUp(key, ShiftStateOf(event.modifiers()));
    return key != 0;
}
