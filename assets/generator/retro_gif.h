#pragma once
// Writes a retro clip as a looping GIF through the game's own GIF codec.

#include <string>

#include "retro_clip.h"

namespace vxassets {

// The GIF bytes: one global palette (index 0 black, also the background
// index), a loop-forever extension, every frame with its delay. The first
// frame is whole; each later frame holds only the rectangle that changed
// since the one before and leaves the rest in place.
std::string EncodeRetroClip(const TRetroClip& clip);

} // namespace vxassets
