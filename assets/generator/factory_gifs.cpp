// The factory screen's two looping pictures: "gfx/assembly.gif" (100 x 38),
// a hall where a press stamps consoles riding a belt, and
// "gfx/assembly_line.gif" (50 x 19), one line's belt carrying boxes past a
// blinking lamp. Each has ten whole frames of 8 hundredths, left in place,
// and a loop-forever block. Index 0 is the transparent colour: it fills the
// rounded corners outside the machine, which never change, so a frame drawn
// over the last one leaves no trail. It is the blue of the screen's strips,
// so the pictures also sit well where they are drawn opaquely.

#include <memory>
#include <string>
#include <vector>

#include "asset_writers.h"
#include "imaging/gif/gif_image.h"
#include "pixel_canvas.h"
#include "retro_clip.h"

namespace vxassets {
namespace {

constexpr int kFactoryFrames = 10;
constexpr int kFactoryDelay = 8; // hundredths of a second
constexpr uint8_t kOutside = 0;

struct TFactoryClip {
    std::vector<uint32_t> colours; // 0xRRGGBB, index 0 transparent
    std::vector<TPixelCanvas> frames;
};

// The colours of both pictures, by name.
struct TFactoryInks {
    uint8_t outside, hall, wall, belt, stripe, roller, boxA, boxB, boxEdge, steel, arm, lampOn,
        lampOff, alarm;
};

TFactoryInks AddFactoryInks(std::vector<uint32_t>& colours, uint32_t outside)
{
    const uint32_t rgb[] = {outside,  0x1C2430, 0x2E3A4A, 0x202020, 0x6A6A6A, 0x9AA4B0, 0xE08A30,
                            0x3C8CE0, 0x20303C, 0xB8C0C8, 0xF0C838, 0x50F070, 0x1E5A2A, 0xF04040};
    colours.assign(std::begin(rgb), std::end(rgb));
    return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
}

// A machine body filling the picture with its four corners cut off.
void DrawRoundedBody(TPixelCanvas& c, uint8_t fill, uint8_t outside, int corner)
{
    c.Fill(fill);
    for (int y = 0; y < corner; ++y)
        for (int x = 0; x < corner - y; ++x) {
            c.Put(x, y, outside);
            c.Put(c.Width() - 1 - x, y, outside);
            c.Put(x, c.Height() - 1 - y, outside);
            c.Put(c.Width() - 1 - x, c.Height() - 1 - y, outside);
        }
}

// A belt from left to right at row top, its stripes shifted by offset.
void DrawBelt(TPixelCanvas& c, const TFactoryInks& ink, int left, int right, int top, int height,
              int period, int offset)
{
    c.FillRect(left, top, right - left, height, ink.belt);
    for (int x = left - period + offset % period; x < right; x += period)
        for (int dx = 0; dx < period / 2; ++dx)
            if (x + dx >= left && x + dx < right)
                c.Put(x + dx, top, ink.stripe);
    for (int x = left + 2; x < right; x += 8)
        c.Put(x, top + height - 1, ink.roller);
}

TPixelCanvas AssemblyHallFrame(const TFactoryInks& ink, int frame)
{
    TPixelCanvas c(100, 38);
    DrawRoundedBody(c, ink.hall, ink.outside, 4);
    c.FillRect(4, 2, 92, 3, ink.wall);
    // Lamps on the back wall: a green running light and a slow red alarm.
    for (int lamp = 0; lamp < 6; ++lamp)
        c.FillRect(8 + lamp * 6, 7, 3, 2, lamp == frame % 6 ? ink.lampOn : ink.lampOff);
    c.FillRect(86, 7, 3, 2, frame < 5 ? ink.alarm : ink.lampOff);
    // Consoles 30 pixels apart ride 3 pixels a frame: one loop moves them
    // one place on, so the tenth frame joins the first.
    const int shift = frame * 3;
    DrawBelt(c, ink, 2, 98, 29, 4, 6, shift);
    // Blue boxes come in; past the press they leave painted orange.
    for (int x = -30 + shift; x < 100; x += 30) {
        c.FillRect(x, 22, 14, 7, x + 7 > 50 ? ink.boxA : ink.boxB);
        c.FrameRect(x, 22, 14, 7, ink.boxEdge);
        c.FillRect(x + 3, 24, 8, 2, ink.steel);
    }
    // The press over the middle comes down and goes up once a loop.
    const int reach = PingPong(frame, kFactoryFrames, 8);
    c.FillRect(47, 5, 6, 4 + reach, ink.steel);
    c.FillRect(42, 9 + reach, 16, 3, ink.arm);
    c.FrameRect(42, 9 + reach, 16, 3, ink.boxEdge);
    c.FillRect(4, 33, 92, 2, ink.wall);
    return c;
}

TPixelCanvas AssemblyLineFrame(const TFactoryInks& ink, int frame)
{
    TPixelCanvas c(50, 19);
    DrawRoundedBody(c, ink.hall, ink.outside, 3);
    // Boxes 20 pixels apart ride 2 pixels a frame.
    const int shift = frame * 2;
    DrawBelt(c, ink, 1, 49, 13, 3, 4, shift);
    for (int x = -20 + shift; x < 50; x += 20) {
        c.FillRect(x, 8, 9, 5, ink.boxA);
        c.FrameRect(x, 8, 9, 5, ink.boxEdge);
    }
    c.FillRect(42, 3, 4, 2, frame % 2 ? ink.lampOff : ink.lampOn);
    c.FillRect(4, 3, 10, 2, ink.wall);
    c.FillRect(4 + PingPong(frame, kFactoryFrames, 8), 3, 2, 2, ink.arm);
    return c;
}

std::string EncodeFactoryClip(const TFactoryClip& clip)
{
    vxgif::TGIFImage image;
    image.Header().Descriptor.ScreenWidth = uint16_t(clip.frames.front().Width());
    image.Header().Descriptor.ScreenHeight = uint16_t(clip.frames.front().Height());
    for (uint32_t rgb : clip.colours)
        image.GlobalColorMap().AddColor(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) |
                                        ((rgb & 0xFF) << 16));
    image.Header().SetBackgroundColorIndex(kOutside);
    for (const TPixelCanvas& pixels : clip.frames) {
        auto frame = std::make_unique<vxgif::TGIFSubImage>(&image);
        frame->SetFrameBounds(0, 0, pixels.Width(), pixels.Height());
        frame->Data() = pixels.Pixels();
        if (image.Empty()) {
            auto loop = std::make_unique<vxgif::TGIFAppExtNSLoop>(frame.get());
            loop->Loops = 0; // forever
            frame->AddExtension(std::move(loop));
        }
        auto control = std::make_unique<vxgif::TGIFGraphicControlExtension>(frame.get());
        control->SetDelay(kFactoryDelay);
        control->SetDisposal(1); // leave the frame in place
        control->SetTransparent(true);
        control->SetTransparentColorIndex(kOutside);
        frame->AddExtension(std::move(control));
        image.AddFrame(std::move(frame));
    }
    vxgif::TMemoryStream stream;
    image.SaveToStream(stream);
    return std::string(stream.Data().begin(), stream.Data().end());
}

template <typename Drawer> std::string FactoryAnimation(uint32_t outside, Drawer draw)
{
    TFactoryClip clip;
    const TFactoryInks ink = AddFactoryInks(clip.colours, outside);
    for (int frame = 0; frame < kFactoryFrames; ++frame)
        clip.frames.push_back(draw(ink, frame));
    return EncodeFactoryClip(clip);
}

} // namespace

void WriteFactoryAnimations(TAssetOutput& out)
{
    out.Write("gfx/assembly.gif", FactoryAnimation(0x081830, AssemblyHallFrame));
    out.Write("gfx/assembly_line.gif", FactoryAnimation(0x183050, AssemblyLineFrame));
}

} // namespace vxassets
