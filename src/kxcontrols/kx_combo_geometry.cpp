/*
 * Pure functions that compute positions from sizes passed in, with no shared state. PopupOrigin
 * works in screen coordinates, the others within the edit or its glyph.
 */
#include "kxcontrols/kx_combo_geometry.h"

#include <algorithm>

TKxSpot PopupOrigin(TKxBox editOnScreen, int popupWidth, int popupHeight, int screenWidth,
                    int screenHeight, TPopupAlign align)
{
    TKxSpot p{editOnScreen.Left, editOnScreen.Top + editOnScreen.Height};
    if (p.Y + popupHeight > screenHeight)
        p.Y = editOnScreen.Top - popupHeight;
    // Shifting left by this lines up the right edges; it is negative for a pop-up narrower than
    // the edit, which then moves right.
    const int widthExcess = popupWidth - editOnScreen.Width;
    if (align == paRight) {
        if (p.X - widthExcess >= 0)
            p.X -= widthExcess;
    } else if (p.X + popupWidth > screenWidth) {
        // For an edit at 700, 100 wide, a pop-up of 180 and a screen of 800, X becomes 620 and the
        // pop-up ends at 800.
        p.X -= widthExcess;
    }
    if (p.X < 0)
        p.X = 0;
    else if (p.X + popupWidth > screenWidth)
        p.X = screenWidth - popupWidth;
    return p;
}

TKxBox EditButtonBox(int editWidth, int editHeight, int buttonWidth, TKxBorderStyle border,
                     bool ctl3D)
{
    if (border == bsSingle && ctl3D)
        return {editWidth - buttonWidth - 2, 2, buttonWidth, editHeight - 4};
    if (border == bsSingle)
        return {editWidth - buttonWidth - 1, 3, buttonWidth, editHeight - 4};
    return {editWidth - buttonWidth, 0, buttonWidth, editHeight};
}

std::array<int, 3> EllipsisDotLefts(int glyphWidth)
{
    // Width 16 gives spacing 3 and lefts 2, 7, 12, leaving 2 pixels on either side.
    const int spacing = std::clamp((glyphWidth - 6) / 2, 1, 3);
    const int first = (glyphWidth - 6 - 2 * spacing) / 2;
    return {first, first + spacing + 2, first + 2 * spacing + 4};
}

int EditTextLeft(int clientWidth, int buttonWidth, int textWidth, int margin, TKxTextAlign align,
                 bool popupShown)
{
    if (popupShown)
        return margin;
    switch (align) {
    case kxRight:
        return clientWidth - buttonWidth - textWidth - margin - 2;
    case kxCenter:
        return (clientWidth - buttonWidth - textWidth) / 2;
    case kxLeft:
    default:
        return margin;
    }
}
