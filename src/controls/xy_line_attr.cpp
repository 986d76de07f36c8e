/*
 * Stores a line's pen settings and runs the OnChange callback from each setter. Assign stays
 * silent, so code replacing all four values at once can call Changed itself and cause one notice
 * instead of four.
 */
#include "controls/xy_line_attr.h"

void Tsp_LineAttr::SetColor(TLineColor color)
{
    color_ = color;
    Changed();
}

void Tsp_LineAttr::SetStyle(TLinePenStyle style)
{
    style_ = style;
    Changed();
}

void Tsp_LineAttr::SetWidth(uint16_t width)
{
    width_ = width;
    Changed();
}

void Tsp_LineAttr::SetVisible(bool visible)
{
    visible_ = visible;
    Changed();
}

void Tsp_LineAttr::Assign(const Tsp_LineAttr& other)
{
    color_ = other.color_;
    style_ = other.style_;
    width_ = other.width_;
    visible_ = other.visible_;
}

bool Tsp_LineAttr::IsSame(const Tsp_LineAttr& other) const
{
    return color_ == other.color_ && style_ == other.style_ && width_ == other.width_ &&
           visible_ == other.visible_;
}

void Tsp_LineAttr::Changed()
{
    // An empty std::function throws when called, so attributes without a callback need this test.
    if (OnChange)
        OnChange();
}
