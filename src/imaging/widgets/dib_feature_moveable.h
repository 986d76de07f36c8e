#pragma once
// TMoveableDIB: the control follows the mouse while a chosen button is held
// over it, and arrow keys move it by SnapSize.

#include "imaging/widgets/dib_feature.h"

// Set of TMouseButton bits (1 << mbLeft, ...).
using TMouseButtons = uint8_t;
constexpr TMouseButtons MouseButtonBit(TMouseButton button)
{
    return static_cast<TMouseButtons>(1u << button);
}

class TMoveableDIB : public TDIBFeature {
public:
    std::string ClassName() const override { return "TMoveableDIB"; }
    std::string GetFeatureName() const override { return "Moveable DIB"; }
    void ControlMessage(TDIBMessage& message, bool& handled) override;
    void AssignTo(TDIBFeature& dest) const override;

    bool AllowHorizontal = true;
    bool AllowVertical = true;
    // Presses within this many pixels of both opposite edges start no move.
    uint8_t BorderSize = 0;
    TMouseButtons MouseButtons = MouseButtonBit(mbLeft);
    uint8_t SnapSize = 1;

    bool Moving() const { return moving_; }

private:
    void KeyMove(int key);
    void StartMove(const TDIBMessage& message);
    void TrackMove(const TDIBMessage& message);
    bool InDeadBand(int x, int y) const;

    bool moving_ = false;
    int grabX_ = 0, grabY_ = 0;
    int startLeft_ = 0, startTop_ = 0;
    TMouseButton moveButton_ = mbLeft;
};

// The offset a drag of delta pixels moves by with a snap step (truncating
// toward zero; steps of 0 or 1 move freely).
constexpr int SnappedDelta(int delta, int snap)
{
    return snap > 1 ? (delta / snap) * snap : delta;
}
