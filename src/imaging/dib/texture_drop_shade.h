#pragma once
// Drop shades on a texture panel's face: a mask (white = no shade, black =
// full shade, with a margin of twice the diffusion around the control) is
// blurred and blended in, offset by the shade's direction. A rectangular
// shade blurs only its four edge strips and fills its core.

#include <cstdint>

#include "imaging/dib/dib_types.h"
#include "imaging/dib/texture_image.h"

struct TShadeStyle {
    TDIBPoint Offset;   // where the shade falls (ShadeOffset)
    int Diffusion = 0;  // blur radius
    uint32_t Color = 0; // plain 0x00BBGGRR
    int Margin() const { return 2 * Diffusion; }
};

// Blurs the mask by the diffusion and blends it in for a control at (x, y).
void BlendBlurredMask(const TTextureView& face, int x, int y, const TTextureView& mask,
                      const TShadeStyle& style);

// The shade of a control with the bounds (left, top, width, height).
void DrawRectShade(const TTextureView& face, int left, int top, int width, int height,
                   const TShadeStyle& style);

// The mask of a shape bitmap's outline for a control of width x height:
// black where the shape is not its key colour (its top-left pixel's), inside
// a white margin; the shape is cut to the control's size.
TTextureImage ShapeShadeMask(const TTextureView& shape, int width, int height, int margin);
