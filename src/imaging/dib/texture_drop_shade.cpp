/*
 * Draws blurred drop shades onto a face. BlendBlurredMask blurs a whole mask and blends it in;
 * DrawRectShade saves work on rectangles by filling the core with plain colour and sending only
 * four edge strips through that same path. ShapeShadeMask builds the mask for irregular outlines.
 */
#include "imaging/dib/texture_drop_shade.h"

#include <algorithm>

#include "imaging/dib/texture_blend.h"
#include "imaging/dib/texture_blur.h"

namespace {

// A strip of the mask, blurred and blended in at (x, y).
void BlendStrip(const TTextureView& face, TTextureImage& mask, int left, int top, int width,
                int height, int x, int y, const TShadeStyle& style)
{
    // The top and bottom strips have no width when the control is no wider than twice the margin,
    // and without diffusion all strips are empty and the core fill alone draws the shade.
    if (width <= 0 || height <= 0)
        return;
    TTextureImage strip(width, height);
    strip.View().CopyPart(mask.View(), left, top);
    BlendBlurredMask(face, x, y, strip.View(), style);
}

} // namespace

void BlendBlurredMask(const TTextureView& face, int x, int y, const TTextureView& mask,
                      const TShadeStyle& style)
{
    // Overwrites the caller's mask, so a mask passed twice would be blurred twice.
    GBlur(mask, style.Diffusion);
    BlendShadeMask(face, x, y, mask, style.Offset, style.Margin(), style.Color);
}

void DrawRectShade(const TTextureView& face, int left, int top, int width, int height,
                   const TShadeStyle& style)
{
    const int r = style.Margin();
    const TDIBPoint o = style.Offset;
    TTextureImage mask(width + 2 * r, height + 2 * r);
    mask.View().FillRect(r, r, width + r, height + r, 0x000000);
    // The core starts where the strips end. With left 10, width 100, margin 4 and no offset, the
    // side strips cover columns 6 to 13 and 106 to 113, and the core 14 to 105.
    face.FillRect(left + o.X + r, top + o.Y + r, left + width + o.X - r, top + height + o.Y - r,
                  style.Color);
    const int span = height + 2 * r;
    BlendStrip(face, mask, 0, 0, 2 * r, span, left, top, style);
    if (face.Width >= left + width)
        BlendStrip(face, mask, width, 0, 2 * r, span, left + width, top, style);
    // The side strips run the full height and own the corners, so this one starts after 2 * r to
    // avoid blending them twice.
    BlendStrip(face, mask, 2 * r, 0, width - 2 * r, 2 * r, left + 2 * r, top, style);
    if (face.Height >= top + height)
        BlendStrip(face, mask, 2 * r, height, width - 2 * r, 2 * r, left + 2 * r, top + height,
                   style);
}

TTextureImage ShapeShadeMask(const TTextureView& shape, int width, int height, int margin)
{
    const int w = std::max(0, std::min(width, shape.Width));
    const int h = std::max(0, std::min(height, shape.Height));
    TTextureImage mask(w + 2 * margin, h + 2 * margin);
    // Leaves before the key pixel is read, which an empty shape does not have.
    if (w == 0 || h == 0)
        return mask;
    const uint32_t key = shape.Pixel(0, 0);
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            if (shape.Pixel(col, row) != key)
                mask.SetPixel(margin + col, margin + row, 0x000000);
    return mask;
}
