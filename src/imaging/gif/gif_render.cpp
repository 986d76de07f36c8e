// Rendering of a frame into a bitmap (plain 8-bit, or dithered to the colour
// cube), its mask and palette, and drawing it into a rectangle of a canvas.

#include <algorithm>

#include "imaging/gif/gif_color_reduction.h"
#include "imaging/gif/gif_image.h"
#include "imaging/gif/gif_sub_image.h"

namespace vxgif {

void TGIFSubImage::Progress(TProgressStage stage, int percent, bool redraw, const char* msg)
{
    // A frame without an owning image renders without reporting anything.
    if (image_)
        image_->Progress(this, stage, percent, redraw, msg);
}

// Renders on the first call and hands out the cached bitmap afterwards. The pointer still belongs
// to bitmap_, so FreeBitmap, or a HasMask call that has to render again, leaves it dangling. An
// empty frame yields null, which callers must check for.
const TGIFBitmap* TGIFSubImage::FrameBitmap()
{
    std::lock_guard guard(renderLock_);
    if (bitmap_ || Empty())
        return bitmap_.get();
    Progress(TProgressStage::psStarting, 0, false, gifmsg::Rendering);
    bool failed = true;
    try {
        // The pixels go into a local bitmap that moves to bitmap_ only when finished, so a render
        // that throws leaves nothing half drawn in the cache.
        auto bitmap = std::make_unique<TGIFBitmap>();
        if (image_ && image_->ShouldDither())
            RenderDithered(*bitmap);
        else
            RenderPlain(*bitmap);
        bitmap_ = std::move(bitmap);
        failed = false;
    } catch (...) {
        // The starting report gets its matching end even when rendering throws, before the
        // exception goes on to the caller.
        Progress(TProgressStage::psEnding, 0, image_ && image_->PaletteModified, gifmsg::Rendering);
        throw;
    }
    bool modified = image_ && image_->PaletteModified;
    Progress(TProgressStage::psEnding, failed ? 0 : 100, modified, gifmsg::Rendering);
    if (modified)
        image_->Changed(this);
    return bitmap_.get();
}

// Starts a mask when one is wanted; returns whether rows were made.
bool TGIFSubImage::RenderMaskRows(std::vector<uint8_t>& rows, int rowBytes)
{
    bool wanted = needMask_ && transparent_;
    // The request is spent by this render even if no mask comes of it; FreeMask raises it again.
    needMask_ = false;
    // A mask that outlived FreeBitmap is kept and not built a second time.
    if (!wanted || mask_)
        return false;
    rows.assign(size_t(rowBytes) * Height(), 0);
    return true;
}

void TGIFSubImage::RenderPlain(TGIFBitmap& bitmap)
{
    int width = Width(), height = Height();
    HPALETTE palette = FramePalette();
    TDIBWriter writer(bitmap, palette, height, width, TPixelFormat::pf8bit);
    // Mask rows hold one bit per pixel, padded to whole 16-bit words: a width of 16 takes 2 bytes,
    // a width of 17 takes 4.
    int maskRowBytes = ((width + 15) >> 4) * 2;
    std::vector<uint8_t> maskRows;
    bool makeMask = RenderMaskRows(maskRows, maskRowBytes);
    int transparentIndex = TransparentIndex();
    bool anySet = false;
    for (int y = 0; y < height; ++y) {
        // Reports once per 32 rows; row 64 of 200 gives 32 percent.
        if (y % 32 == 0)
            Progress(TProgressStage::psRunning, MulDiv(y, 100, height), false, gifmsg::Rendering);
        const uint8_t* source = data_.data() + size_t(y) * width;
        std::copy(source, source + width, writer.RowPointer(y));
        if (makeMask) {
            uint8_t* maskRow = maskRows.data() + size_t(y) * maskRowBytes;
            for (int x = 0; x < width; ++x)
                if (source[x] == transparentIndex) {
                    // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
                    maskRow[x >> 3] |= uint8_t(0x80 >> (x & 7));
                    anySet = true;
                }
        }
    }
    // With no transparent pixel found, mask_ stays null, so HasMask answers false and PaintTo
    // takes its plain drawing path.
    if (makeMask && anySet)
        mask_ =
            std::make_unique<TGIFMask>(TGIFMask{width, height, maskRowBytes, std::move(maskRows)});
}

void TGIFSubImage::RenderDithered(TGIFBitmap& bitmap)
{
    int width = Width(), height = Height();
    TNetscapeColorLookup lookup;
    TFloydSteinbergDitherer ditherer(width, lookup);
    TDIBWriter writer(bitmap, FramePalette(), height, width, TPixelFormat::pf8bit);
    TGIFColorMap& colors = ActiveColorMap();
    int maskRowBytes = ((width + 15) >> 4) * 2;
    std::vector<uint8_t> maskRows;
    bool makeMask = RenderMaskRows(maskRows, maskRowBytes);
    int transparentIndex = TransparentIndex();
    // Masked-out pixels are never dithered, so they keep this index from the row fill below.
    uint8_t fillIndex = 0;
    if (makeMask) {
        TColor c = transparentIndex < colors.Count() ? colors.ColorAt(transparentIndex) : 0;
        int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
        // Places the transparent colour in the cube with weights of 36 for red, 6 for green and 1
        // for blue per step of 51, plus an offset of 1. Red 255, green 0, blue 51 gives 0 + 1 +
        // 180 + 1 = 182.
        fillIndex = uint8_t(MulDiv(6, g, 51) + b / 51 + MulDiv(36, r, 51) + 1);
    }
    auto colorOf = [&](int index, int& r, int& g, int& b) {
        if (index < colors.Count()) {
            const TGIFColor& c = colors.Entry(index);
            r = c.Red;
            g = c.Green;
            b = c.Blue;
        } else {
            // Pixel data may hold an index beyond the colour map; it is taken as black instead of
            // reading past the entries.
            r = g = b = 0;
        }
    };
    bool anySet = false;
    for (int y = 0; y < height; ++y) {
        if (y % 32 == 0)
            Progress(TProgressStage::psRunning, MulDiv(y, 100, height), false, gifmsg::Rendering);
        const uint8_t* source = data_.data() + size_t(y) * width;
        uint8_t* target = writer.RowPointer(y);
        uint8_t* maskRow = makeMask ? maskRows.data() + size_t(y) * maskRowBytes : nullptr;
        if (makeMask)
            std::fill(target, target + width, fillIndex);
        // The ditherer owns the column, so x is fetched anew on each pass and both ends are
        // tested, whichever side the row runs out on.
        while (ditherer.Column() >= 0 && ditherer.Column() < width) {
            int x = ditherer.Column();
            int index = source[x];
            if (makeMask && index == transparentIndex) {
                maskRow[x >> 3] |= uint8_t(0x80 >> (x & 7));
                anySet = true;
                // Skipped pixels must still move the ditherer on, or this loop would stay on the
                // same column.
                ditherer.NextColumn();
                continue;
            }
            int r, g, b, outR, outG, outB;
            colorOf(index, r, g, b);
            target[x] = uint8_t(ditherer.Dither(r, g, b, outR, outG, outB));
        }
        ditherer.NextLine();
    }
    if (makeMask && anySet)
        mask_ =
            std::make_unique<TGIFMask>(TGIFMask{width, height, maskRowBytes, std::move(maskRows)});
}

bool TGIFSubImage::HasMask()
{
    // Masks are made only while rendering, and FrameBitmap returns early when a bitmap is cached.
    // The cached one is therefore dropped first to force a render that also fills mask_.
    if (needMask_ && transparent_) {
        FreeBitmap();
        FrameBitmap();
    }
    return mask_ != nullptr;
}

// The first source that applies wins: the rendered bitmap's palette, the cached palette_, the
// colour cube when dithering, the image's palette when the frame has no colours of its own, and
// last an export of the frame's own map. The image's palette is passed through without being
// stored in palette_.
HPALETTE TGIFSubImage::FramePalette()
{
    if (bitmap_ && bitmap_->Palette)
        return bitmap_->Palette;
    if (palette_)
        return palette_;
    if (image_ && image_->ShouldDither()) {
        palette_ = WebCubePalette();
        return palette_;
    }
    if (ColorMap.Count() == 0)
        return image_ ? image_->GetPalette() : nullptr;
    palette_ = ColorMap.ExportPalette();
    return palette_;
}

void TGIFSubImage::SetFramePalette(const HPALETTE& palette)
{
    // Also covers a reference to palette_ itself, which the reset below would otherwise empty
    // before it is assigned.
    if (palette == palette_)
        return;
    palette_.reset();
    if (bitmap_ && bitmap_->Palette != palette) {
        FreeBitmap();
        if (image_) {
            image_->PaletteModified = true;
            image_->Changed(this);
        }
    }
    palette_ = palette;
}

void TGIFSubImage::FreeBitmap()
{
    bitmap_.reset();
}

// Dropping the mask also requests a new one, so the next HasMask on a transparent frame renders
// again. FreeBitmap alone leaves both mask and request untouched.
void TGIFSubImage::FreeMask()
{
    mask_.reset();
    needMask_ = true;
}

// Installs a blank bitmap that FrameBitmap will then return as it is, without rendering the
// frame's data over it.
void TGIFSubImage::NewBitmap()
{
    FreeBitmap();
    bitmap_ = std::make_unique<TGIFBitmap>();
}

void TGIFSubImage::AssignTo(TGIFBitmap& destination)
{
    const TGIFBitmap* bitmap = FrameBitmap();
    // An empty frame clears the destination instead of leaving its old picture.
    destination = bitmap ? *bitmap : TGIFBitmap();
}

TRect TGIFSubImage::ScaledFrameRect(const TRect& rect) const
{
    int imageWidth = image_ ? image_->Width() : Width();
    int imageHeight = image_ ? image_->Height() : Height();
    TRect r;
    r.Left = rect.Left + MulDiv(Left(), rect.Width(), imageWidth);
    r.Top = rect.Top + MulDiv(Top(), rect.Height(), imageHeight);
    // The right edge is scaled from its own image coordinate, not from a scaled width, so frames
    // that touch in the image also touch here. With a 100 wide image drawn 250 wide, a frame at 10
    // that is 20 wide spans 25 to 75.
    r.Right = rect.Left + MulDiv(Left() + Width(), rect.Width(), imageWidth);
    r.Bottom = rect.Top + MulDiv(Top() + Height(), rect.Height(), imageHeight);
    return r;
}

void TGIFSubImage::PaintTo(TGIFCanvas& canvas, const TRect& rect, bool transparent, bool tiled)
{
    const TGIFBitmap* bitmap = FrameBitmap();
    if (!bitmap)
        return;
    TRect target = tiled ? rect : ScaledFrameRect(rect);
    int stepX = image_ ? image_->Width() : Width();
    int stepY = image_ ? image_->Height() : Height();
    auto eachTile = [&](auto&& paint) {
        // A step of zero would keep the tiling loops from ever ending.
        if (stepX <= 0 || stepY <= 0)
            return;
        // Tiles keep their natural size and repeat at the image's size, not the frame's. For an
        // image 50 wide in a target from 0 to 120, a frame at 10 lands at 10, 60 and 110; the last
        // tile may reach past the target's edge.
        for (int top = target.Top + Top(); top < target.Bottom; top += stepY)
            for (int left = target.Left + Left(); left < target.Right; left += stepX)
                paint(TRect{left, top, left + Width(), top + Height()});
    };
    TRect source{0, 0, bitmap->Width(), bitmap->Height()};
    if (transparent && transparent_ && HasMask()) {
        // HasMask may have replaced the bitmap, so the pointer fetched earlier can't be used any
        // more.
        bitmap = FrameBitmap();
        if (!bitmap)
            return;
        const TGIFMask& mask = *mask_;
        if (tiled)
            eachTile([&](const TRect& tile) {
                canvas.MaskedStretchBlit(tile, *bitmap, source, mask, 0, 0);
            });
        else
            canvas.MaskedStretchBlit(target, *bitmap, source, mask, 0, 0);
        canvas.Changed();
        return;
    }
    if (tiled)
        eachTile([&](const TRect& tile) { canvas.StretchDraw(tile, *bitmap); });
    else
        canvas.StretchDraw(target, *bitmap);
    // Whoever shows the canvas repaints on this, masked or not.
    canvas.Changed();
}

} // namespace vxgif
