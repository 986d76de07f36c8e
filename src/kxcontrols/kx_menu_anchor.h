#pragma once
// Where a speed button's drop-down menu opens, in the button's coordinates.

#include "platform/graphics_types.h"

enum TKxDropDownMenuPos { dmpBottom, dmpRight };
enum TPopupAlignment { paLeft, paRight, paCenter };

TPoint MenuAnchor(TKxDropDownMenuPos position, TPopupAlignment alignment, int width, int height);
