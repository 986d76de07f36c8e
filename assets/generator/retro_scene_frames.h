#pragma once
// The frame loop every scene shares.

#include "retro_clip.h"

namespace vxassets {

constexpr double kTau = 6.283185307179586;

// Runs draw(canvas, frame) for every frame of the clip on a black canvas.
template <typename Draw> void DrawFrames(TRetroClip& clip, const TSceneParams& params, Draw draw)
{
    clip.delay = params.delay;
    for (int frame = 0; frame < params.frameCount; ++frame) {
        TPixelCanvas canvas(kRetroWidth, kRetroHeight);
        draw(canvas, frame);
        clip.frames.push_back(std::move(canvas));
    }
}

} // namespace vxassets
