/*
 * Hit-tests a button against its diagonal and centres the arrows on the points a quarter and three
 * quarters along both axes, each nudged inward by a pixel.
 */
#include "kxcontrols/kx_spin_button_geometry.h"

#include <cmath>

namespace {

int Round(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

TSpinButtonDownPart SpinPartAt(int x, int y, int width, int height)
{
    // A button without width has no diagonal; it is all top part.
    if (width <= 0)
        return dpTop;
    // At 100 x 50 and x = 50 the diagonal is at 25, so y = 25 is still top and 26 is bottom.
    const double diagonal = height - (static_cast<double>(height) / width) * x;
    return y > diagonal ? dpBottom : dpTop;
}

TPoint SpinUpGlyphOrigin(int width, int height, TSize glyph, bool topPressed)
{
    const int offset = topPressed ? 2 : 1;
    return {Round(width / 4.0 - glyph.cx / 2.0) + offset,
            Round(height / 4.0 - glyph.cy / 2.0) + offset};
}

TPoint SpinDownGlyphOrigin(int width, int height, TSize glyph)
{
    return {Round(3.0 * width / 4.0 - glyph.cx / 2.0) - 1,
            Round(3.0 * height / 4.0 - glyph.cy / 2.0) - 1};
}
