/*
 * Picks the anchor point from position and alignment; paCenter gives the same point for both
 * positions. With width 80 and height 22, dmpBottom with paRight gives (81, 22).
 */
#include "kxcontrols/kx_menu_anchor.h"

TPoint MenuAnchor(TKxDropDownMenuPos position, TPopupAlignment alignment, int width, int height)
{
    if (position == dmpBottom) {
        switch (alignment) {
        case paLeft:
            return Point(-1, height);
        case paRight:
            return Point(width + 1, height);
        case paCenter:
            return Point(width / 2, height);
        }
    }
    switch (alignment) {
    case paLeft:
        return Point(width, -1);
    case paRight:
        return Point(-1, -1);
    case paCenter:
        return Point(width / 2, height);
    }
    return Point(0, 0);
}
