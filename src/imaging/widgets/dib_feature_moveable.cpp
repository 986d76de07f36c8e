/*
 * Moves a control by mouse drag or arrow keys. A press of an allowed button records the grab
 * point, mouse moves then shift the control by the snapped distance from that point, and the
 * release of the same button ends the drag. Messages are never marked handled, so later features
 * and the control still receive them.
 */
#include "imaging/widgets/dib_feature_moveable.h"

#include "imaging/widgets/dib_control.h"

void TMoveableDIB::ControlMessage(TDIBMessage& message, bool&)
{
    if (message.Msg == TDIBMsg::WM_KEYDOWN) {
        KeyMove(message.Key);
        return;
    }
    // Presses of other buttons during a drag fail this test, so they change neither the grab point
    // nor the button whose release ends the drag.
    if (!moving_ && IsButtonDown(message.Msg)) {
        moveButton_ = ButtonOfMessage(message.Msg);
        if (MouseButtons & MouseButtonBit(moveButton_))
            StartMove(message);
        return;
    }
    if (!moving_)
        return;
    if (message.Msg == TDIBMsg::WM_MOUSEMOVE)
        TrackMove(message);
    else if (IsButtonUp(message.Msg) && ButtonOfMessage(message.Msg) == moveButton_)
        moving_ = false;
}

void TMoveableDIB::KeyMove(int key)
{
    TCustomDIBControl* control = FeatureControl();
    if (control == nullptr)
        return;
    // Codes 37 to 40 are the left, up, right and down arrows. With SnapSize 0 both offsets stay 0
    // and the control is left alone.
    int dx = 0, dy = 0;
    if (key == 37 && AllowHorizontal)
        dx = -SnapSize;
    else if (key == 38 && AllowVertical)
        dy = -SnapSize;
    else if (key == 39 && AllowHorizontal)
        dx = SnapSize;
    else if (key == 40 && AllowVertical)
        dy = SnapSize;
    if (dx != 0 || dy != 0)
        control->SetBounds(control->Left() + dx, control->Top() + dy, control->Width(),
                           control->Height());
}

// A press in the corner bands of a control narrower or lower than twice
// BorderSize starts no move; BorderSize 0 never blocks a move.
bool TMoveableDIB::InDeadBand(int x, int y) const
{
    const TCustomDIBControl* control = FeatureControl();
    if (BorderSize == 0 || control == nullptr)
        return false;
    // Both tests hold only where the two bands overlap: with width 10 and BorderSize 6, that is x
    // 4 and 5. At width 12 there is no such x.
    const bool horizontal = x < BorderSize && x >= control->Width() - BorderSize;
    const bool vertical = y < BorderSize && y >= control->Height() - BorderSize;
    return horizontal || vertical;
}

void TMoveableDIB::StartMove(const TDIBMessage& message)
{
    TCustomDIBControl* control = FeatureControl();
    if (control == nullptr || InDeadBand(message.X, message.Y))
        return;
    moving_ = true;
    grabX_ = message.X;
    grabY_ = message.Y;
    startLeft_ = control->Left();
    startTop_ = control->Top();
}

void TMoveableDIB::TrackMove(const TDIBMessage& message)
{
    TCustomDIBControl* control = FeatureControl();
    if (control == nullptr)
        return;
    // The coordinates are relative to the control, which moves along, so each delta is only what
    // is still to be covered. With SnapSize 8 and a grab at 10, a pointer at 29 gives 19, snapped
    // to 16; after the move it is at 13, and the remaining 3 waits for further movement.
    const int dx = AllowHorizontal ? SnappedDelta(message.X - grabX_, SnapSize) : 0;
    const int dy = AllowVertical ? SnappedDelta(message.Y - grabY_, SnapSize) : 0;
    if (dx != 0 || dy != 0)
        control->SetBounds(control->Left() + dx, control->Top() + dy, control->Width(),
                           control->Height());
}

void TMoveableDIB::AssignTo(TDIBFeature& dest) const
{
    TDIBFeature::AssignTo(dest);
    auto& other = static_cast<TMoveableDIB&>(dest);
    other.AllowHorizontal = AllowHorizontal;
    other.AllowVertical = AllowVertical;
    other.BorderSize = BorderSize;
    other.MouseButtons = MouseButtons;
    other.SnapSize = SnapSize;
}
