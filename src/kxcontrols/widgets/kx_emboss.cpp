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
