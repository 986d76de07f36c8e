/*
 * Works out the scales, size and offset for drawing a picture in a control, with
 * TAbstractSuperDIB::RotatedSize giving the rotated box, and the area to repaint around a lens.
 */
#include "imaging/dib/dib_image_control_geometry.h"

#include <algorithm>

#include "imaging/dib/abstract_super_dib.h"

namespace {

uint16_t Side(int value)
{
    // Clamping keeps the cast from wrapping: 70000 would otherwise become 4464, and -1 would
    // become 65535.
    return static_cast<uint16_t>(std::clamp(value, 0, 0xFFFF));
}

} // namespace

TDIBPoint DIBImageStretchScales(int controlW, int controlH, int dibW, int dibH)
{
    return {dibW > 0 ? controlW * 100 / dibW : 100, dibH > 0 ? controlH * 100 / dibH : 100};
}

TDIBPoint DIBImageAutoSize(int dibW, int dibH, long double scale, int angle)
{
    TDIBPoint size;
    TAbstractSuperDIB::RotatedSize(
        Side(dibW), Side(dibH), static_cast<uint16_t>(NormalizeAngle(angle)), scale, scale, size);
    return size;
}

TDIBPoint DIBImageContentOffset(int controlW, int controlH, int dibW, int dibH, long double scaleX,
                                long double scaleY, int angle, bool center, bool autoSize)
{
    if (!center || autoSize)
        return {0, 0};
    TDIBPoint box;
    TAbstractSuperDIB::RotatedSize(
        Side(dibW), Side(dibH), static_cast<uint16_t>(NormalizeAngle(angle)), scaleX, scaleY, box);
    // A box larger than the control gets a negative offset: widths of 100 and 130 give 50 - 65 =
    // -15.
    return {controlW / 2 - box.X / 2, controlH / 2 - box.Y / 2};
}

TDIBRect MagnifierAffectedRect(const TDIBRect& rect, const TDIBRect& lens)
{
    // The comparisons are strict, so rectangles that merely share an edge do not touch.
    bool touches = rect.Left < lens.Right && lens.Left < rect.Right && rect.Top < lens.Bottom &&
                   lens.Top < rect.Bottom;
    if (!touches)
        return rect;
    return {std::min(rect.Left, lens.Left), std::min(rect.Top, lens.Top),
            std::max(rect.Right, lens.Right), std::max(rect.Bottom, lens.Bottom)};
}
