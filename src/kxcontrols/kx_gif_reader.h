#pragma once
// Reading a GIF87a/GIF89a stream into the Kx GIF image's pieces, and
// turning one frame's coded raster into a BMP file.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "kxcontrols/kx_gif_format.h"

namespace kxgif {

// Reads size bytes of GIF data. header must be fresh; frames receive every
// frame as it is read, so a failure leaves the frames read so far. Raises
// EInvalidGraphicOperation with the reader's messages.
void ReadKxGIF(const uint8_t* data, size_t size, TKxGIFHeader& header,
               std::vector<TKxGIFFrameData>& frames);

// The frame's raster as a BMP file of 1, 4 or 8 bits with the frame's
// colours; marks the frame corrupted when tolerated damage was met.
std::vector<uint8_t> DecodeFrameToBMP(TKxGIFFrameData& frame);

} // namespace kxgif
