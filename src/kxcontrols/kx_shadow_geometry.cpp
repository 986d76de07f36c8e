/*
 * Turns a shadow position into signed pixel offsets, negative toward left and top, and replaces a
 * zero-size look with a one-pixel one only under new-style controls.
 */
#include "kxcontrols/kx_shadow_geometry.h"

TPoint ShadowOffset(TShadowPosition position, int size)
{
    switch (position) {
    case spLeftTop:
        return Point(-size, -size);
    case spLeftBottom:
        return Point(-size, size);
    case spRightBottom:
        return Point(size, size);
    case spRightTop:
        return Point(size, -size);
    }
    return Point(0, 0);
}

TShadowLook DisabledShadow(TShadowLook look, bool newStyleControls)
{
    if (look.size == 0 && newStyleControls)
        return TShadowLook{1, spRightBottom};
    return look;
}
