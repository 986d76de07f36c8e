/*
 * Turns the frames of a clip into GIF bytes. The palette becomes the global colour map, the first
 * frame is stored whole, and each later one is reduced to the rectangle that differs from its
 * predecessor. This works because every frame is marked to stay on screen, so the picture under a
 * new rectangle is the previous frame. The clip's frames are expected to share one size.
 */
#include "retro_gif.h"

#include <stdexcept>

#include "imaging/gif/gif_image.h"

namespace vxassets {
namespace {

struct TChange {
    int left, top, width, height;
};

// The smallest rectangle holding every pixel that differs; one pixel when
// nothing does, since a frame cannot be empty.
TChange ChangedRect(const TPixelCanvas& before, const TPixelCanvas& after)
{
    // The bounds start inside out, so the first differing pixel sets all four; right stays -1 when
    // no pixel differs.
    int left = after.Width(), top = after.Height(), right = -1, bottom = -1;
    for (int y = 0; y < after.Height(); ++y)
        for (int x = 0; x < after.Width(); ++x)
            if (before.At(x, y) != after.At(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return {0, 0, 1, 1};
    return {left, top, right - left + 1, bottom - top + 1};
}

void AddFrame(vxgif::TGIFImage& image, const TPixelCanvas& pixels, const TChange& rect, int delay)
{
    auto frame = std::make_unique<vxgif::TGIFSubImage>(&image);
    frame->SetFrameBounds(rect.left, rect.top, rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y)
        for (int x = 0; x < rect.width; ++x)
            frame->Data()[size_t(y) * size_t(rect.width) + size_t(x)] =
                pixels.At(rect.left + x, rect.top + y);
    // The loop extension goes in once, with the first frame, so this test has to come before
    // image.AddFrame. The graphic control follows it because it applies to the image data that
    // comes next.
    if (image.Empty()) {
        auto loop = std::make_unique<vxgif::TGIFAppExtNSLoop>(frame.get());
        loop->Loops = 0; // forever
        frame->AddExtension(std::move(loop));
    }
    auto control = std::make_unique<vxgif::TGIFGraphicControlExtension>(frame.get());
    control->SetDelay(uint16_t(delay));
    control->SetDisposal(1); // leave the frame in place
    frame->AddExtension(std::move(control));
    image.AddFrame(std::move(frame));
}

} // namespace

std::string EncodeRetroClip(const TRetroClip& clip)
{
    if (clip.frames.empty())
        throw std::runtime_error("retro clip without frames");
    vxgif::TGIFImage image;
    const TPixelCanvas& first = clip.frames.front();
    image.Header().Descriptor.ScreenWidth = uint16_t(first.Width());
    image.Header().Descriptor.ScreenHeight = uint16_t(first.Height());
    // Swaps red and blue, so 0x5C94FC is passed as 0xFC945C. The palette order must be kept, since
    // the frames store bare indices.
    for (uint32_t rgb : clip.palette.Colours())
        image.GlobalColorMap().AddColor(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) |
                                        ((rgb & 0xFF) << 16));
    image.Header().SetBackgroundColorIndex(0);

    AddFrame(image, first, {0, 0, first.Width(), first.Height()}, clip.delay);
    for (size_t i = 1; i < clip.frames.size(); ++i)
        AddFrame(image, clip.frames[i], ChangedRect(clip.frames[i - 1], clip.frames[i]),
                 clip.delay);

    vxgif::TMemoryStream stream;
    image.SaveToStream(stream);
    return std::string(stream.Data().begin(), stream.Data().end());
}

} // namespace vxassets
