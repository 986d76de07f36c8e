/*
 * Holds the look of a point marker and draws its shape around a centre pixel. Sizes are kept as
 * halves, the right and lower ones being one larger than the left and upper. The setters call
 * OnChange only when the stored value really changes, so Assign can send several notices, or none
 * for equal attributes.
 */
#include "controls/widgets/sp_point_attr.h"

#include <algorithm>
#include <array>

void Tsp_PointAttr::Changed()
{
    if (OnChange)
        OnChange();
}

void Tsp_PointAttr::SetKind(TPointKind kind)
{
    if (kind == kind_)
        return;
    kind_ = kind;
    Changed();
}

void Tsp_PointAttr::SetHSize(int size)
{
    if (size < 0)
        size = 1;
    // Integer division makes 4 and 5 the same size: half 2, stored as 2 and 3, read back as 5.
    // Going from one to the other therefore sends no notice.
    const int half = size / 2;
    const bool changed = half != hl_;
    hl_ = half;
    hr_ = half + 1;
    if (changed)
        Changed();
}

void Tsp_PointAttr::SetVSize(int size)
{
    if (size < 0)
        size = 1;
    const int half = size / 2;
    const bool changed = half != hu_;
    hu_ = half;
    hd_ = half + 1;
    if (changed)
        Changed();
}

void Tsp_PointAttr::SetVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    Changed();
}

void Tsp_PointAttr::SetBorderWidth(int width)
{
    if (width < 0)
        width = 1;
    // With the initial halves of 2, a width of 5 is stored as 2; a half of 0 forces the width to
    // 0.
    width = std::min({width, hl_, hu_});
    if (width == borderWidth_)
        return;
    borderWidth_ = width;
    Changed();
}

void Tsp_PointAttr::SetBorderColor(TColor color)
{
    if (color == borderColor_)
        return;
    borderColor_ = color;
    Changed();
}

void Tsp_PointAttr::SetColor(TColor color)
{
    if (color == Color)
        return;
    // This is the inherited brush member; assigning it directly would bypass the notice.
    Color = color;
    Changed();
}

void Tsp_PointAttr::SetStyle(TBrushStyle style)
{
    if (style == Style)
        return;
    Style = style;
    Changed();
}

void Tsp_PointAttr::Assign(const Tsp_PointAttr& other)
{
    SetKind(other.kind_);
    SetVisible(other.visible_);
    // HSize gives the sum of both halves, say 2 + 3 = 5, and 5 / 2 restores the half of 2.
    SetHSize(other.HSize());
    SetVSize(other.VSize());
    SetColor(other.Color);
    SetStyle(other.Style);
}

void Tsp_PointAttr::SetPenAttr(TPen& pen) const
{
    pen = TPen{borderColor_, borderWidth_, psSolid, pmCopy};
}

void DrawPointShape(TCanvas& canvas, const Tsp_PointAttr& a, int x, int y)
{
    // With x = 10 and a left half of 2, rectangle, ellipse and cross run from 8 to 13, while the
    // polygons use the same half on both sides, 8 to 12.
    const int hl = a.HalfLeft(), hu = a.HalfUp(), hr = a.Right(), hd = a.Down();
    switch (a.Kind()) {
    case ptRectangle:
    case ptCustom:
        canvas.Rectangle(x - hl, y - hu, x + hr, y + hu + 1);
        break;
    case ptEllipse:
        canvas.Ellipse(x - hl, y - hu, x + hr, y + hd);
        break;
    case ptDiamond: {
        const std::array<TPoint, 4> p = {Point(x, y - hu), Point(x + hl, y), Point(x, y + hu),
                                         Point(x - hl, y)};
        canvas.Polygon(p);
        break;
    }
    case ptCross:
        canvas.MoveTo(x - hl, y);
        canvas.LineTo(x + hr, y);
        canvas.MoveTo(x, y - hu);
        canvas.LineTo(x, y + hd);
        break;
    case ptTriangle: {
        const std::array<TPoint, 3> p = {Point(x, y - hu), Point(x + hl, y + hu),
                                         Point(x - hl, y + hu)};
        canvas.Polygon(p);
        break;
    }
    case ptDownTriangle: {
        const std::array<TPoint, 3> p = {Point(x - hl, y - hu), Point(x + hl, y - hu),
                                         Point(x, y + hu)};
        canvas.Polygon(p);
        break;
    }
    }
}
