/*
 * Replays the frames one by one onto a single 32-bit canvas that lives as long as the composer.
 * ComposeAll clips each frame to the canvas, lets DrawFrame turn its colour indexes into pixels,
 * passes the result to the callback and then undoes what the disposal asks for. The canvas is
 * reused throughout, so the state passed to the callback lasts only until the callback returns.
 */
#include "imaging/gif/gif_composer.h"

#include <algorithm>

namespace vxgif {

TGIFFrameComposer::TGIFFrameComposer(TGIFImage& image)
    : image_(image), canvas_(image.Width(), image.Height())
{
}

void TGIFFrameComposer::DrawFrame(TGIFSubImage& frame)
{
    // The table covers all 256 byte values, so an index beyond the colour map gives opaque black
    // instead of a read past the entries. Red 255, green 128, blue 0 becomes 0xFFFF8000.
    const std::vector<TGIFColor>& entries = frame.ActiveColorMap().Entries();
    uint32_t table[256];
    for (int i = 0; i < 256; ++i) {
        if (i < int(entries.size()))
            table[i] = 0xFF000000u | uint32_t(entries[size_t(i)].Red) << 16 |
                       uint32_t(entries[size_t(i)].Green) << 8 | entries[size_t(i)].Blue;
        else
            table[i] = 0xFF000000u;
    }
    int transparent = frame.Transparent() ? frame.TransparentIndex() : -1;
    TRect area;
    if (!IntersectRect(area, frame.FrameRect(), canvas_.ClientRect()))
        return;
    const uint8_t* data = frame.Data().data();
    for (int y = area.Top; y < area.Bottom; ++y) {
        // Shifted back by Left so that canvas x indexes the row directly: with Left 10, Width 20
        // and the third row, in is data + 30 and x = 10 reads data[40].
        const uint8_t* in = data + size_t(y - frame.Top()) * frame.Width() - frame.Left();
        uint32_t* out = canvas_.Row(y);
        if (transparent < 0) {
            for (int x = area.Left; x < area.Right; ++x)
                out[x] = table[in[x]];
        } else {
            for (int x = area.Left; x < area.Right; ++x)
                if (in[x] != transparent)
                    out[x] = table[in[x]];
        }
    }
}

void TGIFFrameComposer::ComposeAll(const std::function<void(const TGIFCanvas&, int)>& shown)
{
    // A new canvas is already clear.
    if (composed_)
        canvas_.Clear(0);
    composed_ = true;
    for (int i = 0; i < image_.FrameCount(); ++i) {
        TGIFSubImage& frame = image_.Frame(i);
        // A frame without pixels is neither shown nor disposed of.
        if (frame.Empty())
            continue;
        int disposal = frame.Disposal();
        TRect area;
        bool onCanvas = IntersectRect(area, frame.FrameRect(), canvas_.ClientRect());
        int areaWidth = area.Right - area.Left;
        // Drawing changes only the frame's area, so only that is kept for
        // restoring.
        if (disposal == 3 && onCanvas) {
            saved_.resize(size_t(areaWidth) * size_t(area.Bottom - area.Top));
            for (int y = area.Top; y < area.Bottom; ++y)
                std::copy_n(canvas_.Row(y) + area.Left, areaWidth,
                            saved_.data() + size_t(y - area.Top) * size_t(areaWidth));
        }
        DrawFrame(frame);
        // Called before disposal, while the frame is still visible.
        shown(canvas_, i);
        // Zero is fully transparent, not the header's background colour.
        if (disposal == 2 && onCanvas) {
            for (int y = area.Top; y < area.Bottom; ++y)
                std::fill(canvas_.Row(y) + area.Left, canvas_.Row(y) + area.Right, 0u);
        } else if (disposal == 3 && onCanvas) {
            for (int y = area.Top; y < area.Bottom; ++y)
                std::copy_n(saved_.data() + size_t(y - area.Top) * size_t(areaWidth), areaWidth,
                            canvas_.Row(y) + area.Left);
        }
    }
}

} // namespace vxgif
