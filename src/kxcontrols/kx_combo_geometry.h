#pragma once
// Where the combo edit puts its parts: the drop-down window on the screen,
// the side button inside the edit, the unfocused text and the dots of the
// ellipsis glyph. Plain integer geometry, testable without a window.

#include <array>
#include <cstdint>

#include "platform/control_styles.h"

using TPopupAlign = TPopupAlignment;
using TKxBorderStyle = TControlBorderStyle;
enum TKxTextAlign : uint8_t { kxLeft, kxRight, kxCenter };

struct TKxBox {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const TKxBox&) const = default;
};

struct TKxSpot {
    int X = 0;
    int Y = 0;
    bool operator==(const TKxSpot&) const = default;
};

// The drop-down window's top-left corner: below the edit, or above it when
// it would leave the screen at the bottom; right edges lined up (paRight)
// unless that leaves the screen on the left; kept on the screen sideways.
TKxSpot PopupOrigin(TKxBox editOnScreen, int popupWidth, int popupHeight, int screenWidth,
                    int screenHeight, TPopupAlign align);

// The side button's box in the edit's window coordinates (edit size W x H,
// button width B): flush with the client area's right edge. The 3-D single
// border takes 2 pixels on every side, the plain single border 1.
TKxBox EditButtonBox(int editWidth, int editHeight, int buttonWidth, TKxBorderStyle border,
                     bool ctl3D);

// Left edges of the ellipsis glyph's three 2 x 2 dots for a glyph of the
// given width: the group of 2s + 6 pixels centred, s = (width - 6) / 2 held
// to 1..3.
std::array<int, 3> EllipsisDotLefts(int glyphWidth);

// Left of the unfocused text in client coordinates: margin when a pop-up is
// shown or the text is left-aligned; right-aligned before the button;
// centred in the space left of the button.
int EditTextLeft(int clientWidth, int buttonWidth, int textWidth, int margin, TKxTextAlign align,
                 bool popupShown);

// Pixels the border takes on each side.
inline int EditBorderWidth(TKxBorderStyle border, bool ctl3D)
{
    return border == bsNone ? 0 : (ctl3D ? 2 : 1);
}
