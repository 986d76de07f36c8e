#pragma once
// Tsp_PointAttr: how a line series marks its points: a brush (fill colour
// and style) plus the shape, its half sizes, visibility and border.

#include <cstdint>
#include <functional>

#include "platform/canvas.h"

enum TPointKind : uint8_t {
    ptRectangle,
    ptEllipse,
    ptDiamond,
    ptCross,
    ptCustom,
    ptTriangle,
    ptDownTriangle
};

class Tsp_PointAttr : public TBrush {
public:
    // The brush change notice of every setter that changes something.
    std::function<void()> OnChange;

    TPointKind Kind() const { return kind_; }
    void SetKind(TPointKind kind);
    // Odd sizes only: writing n reads back 2 x (n div 2) + 1.
    int HSize() const { return hl_ + hr_; }
    void SetHSize(int size);
    int VSize() const { return hu_ + hd_; }
    void SetVSize(int size);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // At most the left and upper half sizes.
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);
    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor color);
    void SetColor(TColor color);
    void SetStyle(TBrushStyle style);

    int HalfLeft() const { return hl_; }
    int HalfUp() const { return hu_; }
    int Right() const { return hr_; }
    int Down() const { return hd_; }

    // Kind, visibility, sizes, colour and style; not the border.
    void Assign(const Tsp_PointAttr& other);
    // The border pen: colour and width, solid, copy mode.
    void SetPenAttr(TPen& pen) const;

private:
    void Changed();

    TPointKind kind_ = ptRectangle;
    int hl_ = 2, hu_ = 2, hr_ = 3, hd_ = 3;
    bool visible_ = false;
    int borderWidth_ = 1;
    TColor borderColor_ = clBlack;
};

// Draws the point's shape at the pixel with the canvas's pen and brush.
void DrawPointShape(TCanvas& canvas, const Tsp_PointAttr& attr, int x, int y);
