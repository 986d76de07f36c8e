#pragma once
// Tsp_LineAttr: colour, pen style, width and visibility of a plot line (axis
// line, grid, data series), with a change callback its owner hooks so that a
// change repaints what the line belongs to.

#include <cstdint>
#include <functional>

// The canvas's pen styles in their numbering (solid 0 ... clear 5), kept as
// a byte here so the scale arithmetic needs no drawing library.
using TLinePenStyle = uint8_t;
inline constexpr TLinePenStyle lpsSolid = 0;
inline constexpr TLinePenStyle lpsDot = 2;
inline constexpr TLinePenStyle lpsClear = 5;

// 0x00BBGGRR, as the canvas's colours.
using TLineColor = uint32_t;

class Tsp_LineAttr {
public:
    std::function<void()> OnChange;

    TLineColor Color() const { return color_; }
    TLinePenStyle Style() const { return style_; }
    uint16_t Width() const { return width_; }
    bool Visible() const { return visible_; }

    // Every setter reports a change, also when the value stays the same.
    void SetColor(TLineColor color);
    void SetStyle(TLinePenStyle style);
    void SetWidth(uint16_t width);
    void SetVisible(bool visible);

    // Copies the four values without reporting a change; the callback stays.
    void Assign(const Tsp_LineAttr& other);
    bool IsSame(const Tsp_LineAttr& other) const;
    void Changed();

private:
    TLineColor color_ = 0;
    TLinePenStyle style_ = lpsSolid;
    uint16_t width_ = 1;
    bool visible_ = true;
};
