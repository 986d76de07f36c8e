#pragma once
// Where and how large the DIB image control draws its picture, and which
// area a magnifier makes the container repaint.

#include "imaging/dib/dib_types.h"

// Stretch: the horizontal and vertical scales (percent, integer division)
// that fit a dibW x dibH picture into the control. A picture without width
// or height keeps 100.
TDIBPoint DIBImageStretchScales(int controlW, int controlH, int dibW, int dibH);

// AutoSize: the control's size for the picture scaled and rotated (each
// side rounded up to an even number).
TDIBPoint DIBImageAutoSize(int dibW, int dibH, long double scale, int angle);

// Where the picture goes in the control: the origin, or with Center (and
// not AutoSize) the transformed box centred (halvings truncate toward zero).
TDIBPoint DIBImageContentOffset(int controlW, int controlH, int dibW, int dibH, long double scaleX,
                                long double scaleY, int angle, bool center, bool autoSize);

// A change in Rect that touches the lens repaints the whole lens: the
// union of both; otherwise Rect unchanged.
TDIBRect MagnifierAffectedRect(const TDIBRect& rect, const TDIBRect& lens);
