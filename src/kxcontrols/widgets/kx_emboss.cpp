#include "kxcontrols/widgets/kx_emboss.h"

#include <QImage>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/image_list.h"

namespace {

// The shape in one colour, every other pixel transparent: what a mask blit
// with the brush does where the mask is set.
QImage ShapeIn(const QImage& shape, TColor color)
{
    QImage painted(shape.size(), QImage::Format_ARGB32);
    const QRgb rgb = ToQColor(color).rgb();
    for (int y = 0; y < shape.height(); ++y)
        for (int x = 0; x < shape.width(); ++x)
            painted.setPixel(x, y, qAlpha(shape.pixel(x, y)) ? rgb : 0u);
    return painted;
}

void PaintShape(TCanvas& canvas, const QImage& shape, int x, int y, TColor highlight, TColor shadow,
                bool drawHighlight)
{
    if (drawHighlight)
        canvas.DrawAlphaImage(x + 1, y + 1, ShapeIn(shape, highlight));
    canvas.DrawAlphaImage(x, y, ShapeIn(shape, shadow));
}

} // namespace

std::unique_ptr<TBitmap> MakeEmbossedBitmapEx(const TBitmap& source, TColor outlineColor,
                                              TColor backColor, TColor highlightColor,
                                              TColor shadowColor, bool drawHighlight)
{
    const int w = source.Width(), h = source.Height();
    auto result = std::make_unique<TBitmap>(w, h);
    if (w == 0 || h == 0)
        return result;
    const TColor outline = ColorToRGB(outlineColor);
    QImage shape(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            shape.setPixel(x, y, source.PixelColor(x, y) == outline ? 0xFF000000u : 0u);
    TCanvas& canvas = result->Canvas();
    canvas.Brush.Color = backColor;
    canvas.Brush.Style = bsSolid;
    canvas.FillRect(Rect(0, 0, w, h));
    PaintShape(canvas, shape, 0, 0, highlightColor, shadowColor, drawHighlight);
    return result;
}

std::unique_ptr<TBitmap> MakeEmbossedBitmap(const TBitmap& source, TColor outlineColor)
{
    return MakeEmbossedBitmapEx(source, outlineColor, clBtnFace, clBtnHighlight, clBtnShadow, true);
}

void DrawDisabledImage(const TImageList& images, TCanvas& canvas, int x, int y, int index,
                       TColor highlightColor, TColor shadowColor, bool drawHighlight)
{
    const QImage mask = images.Mask(index);
    if (mask.isNull())
        return;
    // The mask is black where the image is opaque: that is the shape.
    QImage shape(mask.size(), QImage::Format_ARGB32);
    for (int row = 0; row < mask.height(); ++row)
        for (int col = 0; col < mask.width(); ++col)
            shape.setPixel(col, row, qRed(mask.pixel(col, row)) ? 0u : 0xFF000000u);
    PaintShape(canvas, shape, x, y, highlightColor, shadowColor, drawHighlight);
}
