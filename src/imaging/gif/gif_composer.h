#pragma once
// Composes the frames of an image one after the other as an animation
// shows them on a see-through background: each frame is drawn through its
// transparency at its place on the logical screen, then its disposal method
// is applied (2 clears its area back to the background, 3 restores what was
// there before it). Used by headless tools that export animations.

#include <functional>

#include "imaging/gif/gif_image.h"

namespace vxgif {

class TGIFFrameComposer {
public:
    explicit TGIFFrameComposer(TGIFImage& image);
    // Calls shown(canvas, frame index) after every frame with pixels.
    void ComposeAll(const std::function<void(const TGIFCanvas&, int)>& shown);
    const TGIFCanvas& Canvas() const { return canvas_; }

private:
    void DrawFrame(TGIFSubImage& frame);

    TGIFImage& image_;
    TGIFCanvas canvas_;
    // The area under a frame whose disposal restores it.
    std::vector<uint32_t> saved_;
    bool composed_ = false;
};

} // namespace vxgif
