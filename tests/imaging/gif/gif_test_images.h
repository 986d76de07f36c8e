/*
 * Builds a TGIFImage in memory from plain frame descriptions, without reading a GIF stream.
 * MakeImage sets the screen size, fills the global colour map from IndexColor and turns each
 * FrameSpec into a frame that the image then owns. IndexColor and IndexBGRA give the same colour
 * in two byte orders, so a test can fill a frame by index and compare the painted pixels with
 * IndexBGRA of that index.
 */
#pragma once
// Small images built in code for the rendering, painter and optimisation
// tests.

#include <memory>
#include <vector>

#include "imaging/gif/gif_image.h"

namespace giftest {

// Colours of the global map used by MakeFrames: index i has red = 10 * i.
inline vxgif::TColor IndexColor(int i)
{
    return vxgif::TColor(10 * i) | vxgif::TColor(i) << 8 | vxgif::TColor(200) << 16;
}

inline uint32_t IndexBGRA(int i)
{
    // Index 1 is 0xFF0A01C8 here and 0xC8010A as a TColor. Keep i at 25 or below, since 10 * i
    // must fit in one byte.
    return 0xFF000000u | uint32_t(10 * i) << 16 | uint32_t(i) << 8 | 200u;
}

struct FrameSpec {
    int left, top, width, height;
    uint8_t fill;
    int disposal = -1; // -1: no graphic control extension
    int transparent = -1;
    int delay = 0;
    // Must hold width * height indices, row by row, as they replace the frame's data whole.
    std::vector<uint8_t> pixels = {}; // overrides fill when given
};

inline std::unique_ptr<vxgif::TGIFImage>
MakeImage(int width, int height, const std::vector<FrameSpec>& frames, int colors = 16)
{
    using namespace vxgif;
    auto image = std::make_unique<TGIFImage>();
    image->Header().Descriptor.ScreenWidth = uint16_t(width);
    image->Header().Descriptor.ScreenHeight = uint16_t(height);
    for (int i = 0; i < colors; ++i)
        image->GlobalColorMap().AddColor(IndexColor(i));
    for (const FrameSpec& spec : frames) {
        auto frame = std::make_unique<TGIFSubImage>(image.get());
        // The bounds come first because they size the pixel data that the fill below runs over.
        frame->SetFrameBounds(spec.left, spec.top, spec.width, spec.height);
        if (spec.pixels.empty())
            std::fill(frame->Data().begin(), frame->Data().end(), spec.fill);
        else
            frame->Data() = spec.pixels;
        if (spec.disposal >= 0 || spec.transparent >= 0 || spec.delay > 0) {
            auto gce = std::make_unique<TGIFGraphicControlExtension>(frame.get());
            // A frame given only a transparent index or a delay still has disposal -1, which is
            // raised to 0 here.
            gce->SetDisposal(uint8_t(std::max(spec.disposal, 0)));
            gce->SetDelay(uint16_t(spec.delay));
            if (spec.transparent >= 0) {
                gce->SetTransparentColorIndex(spec.transparent);
                gce->SetTransparent(true);
            }
            frame->AddExtension(std::move(gce));
        }
        image->AddFrame(std::move(frame));
    }
    return image;
}

} // namespace giftest
