#pragma once
// Writing the Kx GIF image's pieces as a GIF stream, bringing each frame's
// extension blocks in line with its attributes, and coding a frame from a
// BMP file of 1, 4 or 8 bits.

#include <cstdint>
#include <functional>
#include <vector>

#include "kxcontrols/kx_gif_format.h"

namespace kxgif {

// Adds a graphic-control block when the frame needs one and sets delay,
// transparent index and disposal in it; drops comments without text.
// Returns true when the frame keeps any extension block.
bool SyncExtensions(TKxGIFFrameData& frame);

// The screen size that covers every frame (origin + size).
void RecalcScreenSize(TKxGIFHeader& header, const std::vector<TKxGIFFrameData*>& frames);

// The whole stream; with withSize its byte count comes first as a signed
// 32-bit number. Every frame must have coded data already. Raises
// EInvalidGraphicOperation "No GIF Data to write" without frames.
std::vector<uint8_t> WriteKxGIF(TKxGIFHeader& header, const std::vector<TKxGIFFrameData*>& frames,
                                bool withSize);

// Codes the frame from a BMP file. rowDone as for KxEncodeLZW; an EAbort
// from it resets the frame and passes on.
void EncodeFrameFromBMP(TKxGIFHeader& header, TKxGIFFrameData& frame,
                        const std::vector<uint8_t>& bmp,
                        const std::function<void(int rowsDone, int height)>& rowDone = {});

// A frame as new: fresh item, no attributes.
void ResetFrameData(TKxGIFFrameData& frame);

} // namespace kxgif
