/*
 * Turns a bitmap into an engraved one of the same size. The source is first reduced to a yes-or-no
 * shape, which is then stamped over a filled background, once for the highlight and once for the
 * shadow.
 */
#include "kxcontrols/widgets/kx_embossed_bitmap.h"

#include <vector>

#include "platform/canvas.h"

namespace {

// The pixels of the outline colour: the shape that takes the brush.
std::vector<bool> ShapeOf(const TBitmap& source, TColor outlineColor)
{
    // Both sides of the comparison go through ColorToRGB, so an outline given as a system colour
    // still matches its pixels.
    const TColor outline = ColorToRGB(outlineColor);
    std::vector<bool> shape(static_cast<size_t>(source.Width()) * source.Height());
    for (int y = 0; y < source.Height(); ++y)
        for (int x = 0; x < source.Width(); ++x)
            shape[static_cast<size_t>(y) * source.Width() + x] =
                ColorToRGB(source.PixelColor(x, y)) == outline;
    return shape;
}

void PaintShapeMask(TBitmap& result, const std::vector<bool>& shape, int dx, int dy, TColor color)
{
    const TColor rgb = ColorToRGB(color);
    for (int y = 0; y < result.Height(); ++y)
        for (int x = 0; x < result.Width(); ++x) {
            // Works back from the target pixel: with an offset of 1, pixel (5, 3) looks at shape
            // (4, 2). The first row and column have no source and keep the background, and
            // whatever would pass the far edges is dropped.
            const int sx = x - dx, sy = y - dy;
            if (sx >= 0 && sy >= 0 && sx < result.Width() && sy < result.Height() &&
                shape[static_cast<size_t>(sy) * result.Width() + sx])
                result.SetPixelColor(x, y, rgb);
        }
}

} // namespace

std::unique_ptr<TBitmap> MakeEmbossedBitmapEx(const TBitmap& source, TColor outlineColor,
                                              TColor backColor, TColor highlightColor,
                                              TColor shadowColor, bool drawHighlight)
{
    auto result = std::make_unique<TBitmap>(source.Width(), source.Height(), pf32bit);
    const std::vector<bool> shape = ShapeOf(source, outlineColor);
    TCanvas& canvas = result->Canvas();
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = backColor;
    canvas.FillRect(Rect(0, 0, source.Width(), source.Height()));
    if (drawHighlight)
        PaintShapeMask(*result, shape, 1, 1, highlightColor);
    // The shadow goes last so that it wins where the copies overlap.
    PaintShapeMask(*result, shape, 0, 0, shadowColor);
    return result;
}

std::unique_ptr<TBitmap> MakeEmbossedBitmap(const TBitmap& source, TColor outlineColor)
{
    return MakeEmbossedBitmapEx(source, outlineColor, clBtnFace, clBtnHighlight, clBtnShadow, true);
}
