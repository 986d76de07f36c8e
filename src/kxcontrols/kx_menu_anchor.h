#pragma once
// Where a speed button's drop-down menu opens, in the button's coordinates.

#include "platform/control_styles.h"
#include "platform/graphics_types.h"

enum TKxDropDownMenuPos { dmpBottom, dmpRight };

TPoint MenuAnchor(TKxDropDownMenuPos position, TPopupAlignment alignment, int width, int height);
