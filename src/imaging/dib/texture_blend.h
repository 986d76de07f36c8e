#pragma once
// How the texture panel mixes colours into its face: the see-through tint
// over a snapshot of what lies behind, and a drop shade through a grey mask.

#include <cstdint>

#include "imaging/dib/dib_types.h"
#include "imaging/dib/texture_image.h"

// Each channel of face := (alpha * tint + (255 - alpha) * snapshot) div 255.
// The tint's low three bytes are taken as they are (0x00BBGGRR). Only the
// area both views share is written.
void BlendSnapshot(const TTextureView& face, const TTextureView& snapshot, uint8_t alpha,
                   uint32_t tint);

// Where a shade falls relative to its control: (0, 0) for a height of 0 or
// less, else (0, height) turned by angle degrees: (Round(-sin a * height),
// Round(cos a * height)).
TDIBPoint ShadeOffset(int height, int angle);

// Blends a shade mask (white = no shade, black = full shade colour) into
// the face: mask pixel (i, row) lands on face pixel (x + i + offset.X -
// margin, y + row + offset.Y - margin); pixels outside the face are
// skipped. With h := the mask's red byte / 255 each channel becomes
// Trunc(pixel * h) + Trunc(shade * (1 - h)).
void BlendShadeMask(const TTextureView& face, int x, int y, const TTextureView& mask,
                    TDIBPoint offset, int margin, uint32_t shadeColor);
