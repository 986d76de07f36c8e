#pragma once
// The geometry of the Mx drop-down list: its size for the combo box, which
// row lies under a point, where a row is drawn, how far the list scrolls to
// show the selected row, and where the pop-up opens on the screen.

#include "platform/graphics_types.h"

// The list draws inside a 2-pixel frame.
inline constexpr int kMxFrame = 2;

// Rows that fit in the list's client height.
int VisibleCount(int clientHeight, int itemHeight);

// The list's client size: rows for min(count, dropDownCount) items plus the
// frame; as wide as listWidth when that is above 0 but never narrower than
// the combo box.
TSize PopupListSize(int itemCount, int dropDownCount, int itemHeight, int listWidth,
                    int comboWidth);

// The row under y (client coordinates) with the list scrolled to position.
int RowAt(int y, int itemHeight, int position);
// The rectangle of row index, contentWidth wide.
TRect ItemRect(int index, int position, int itemHeight, int contentWidth);

// How far the list scrolls so the row index shows: down until it is the
// last visible row, or up until it is the first; 0 when it already shows.
int ScrollToShow(int index, int visible, int position);

// Where a pop-up asked to open at (x, y) opens: the fit test uses the
// owner's size (fitSize), not the pop-up's; an edge crossing the work area
// moves the pop-up back inside on that side.
TPoint PlacePopup(TPoint at, TSize fitSize, TSize popupSize, const TRect& workArea);
