/*
 * Copies bitmaps to a canvas while leaving out one colour. The Draw...Transparent functions fill
 * in rectangles and end in StretchDrawTransparent, which settles sizes and the colour to leave
 * out, then hands over to MaskedStretchBlt for the keyed copy. TReadingBitmap holds the source's
 * canvas lock during the reading and restores its change handler afterwards.
 */
#include "kxcontrols/widgets/kx_transparent_draw.h"

#include <cstdlib>
#include <functional>

#include "platform/bitmap.h"
#include "platform/canvas.h"

namespace {

// Holds the bitmap's canvas lock with its change handler silenced, so the
// reading neither races a drawing thread nor reports a change.
class TReadingBitmap {
public:
    // canvas_ must stay declared before saved_, whose initializer uses it. The handler is then set
    // to null explicitly, because a moved-from std::function is not guaranteed to be empty.
    explicit TReadingBitmap(TBitmap& bitmap)
        : canvas_(bitmap.Canvas()), saved_(std::move(canvas_.OnChange))
    {
        canvas_.OnChange = nullptr;
        canvas_.Lock();
    }
    ~TReadingBitmap()
    {
        canvas_.Unlock();
        canvas_.OnChange = std::move(saved_);
    }
    // A copy would unlock the canvas a second time.
    TReadingBitmap(const TReadingBitmap&) = delete;
    TReadingBitmap& operator=(const TReadingBitmap&) = delete;

private:
    TCanvas& canvas_;
    std::function<void()> saved_;
};

// Adds up the differences of the three colour bytes, from 0 to 765; the top byte is ignored, so
// marker bits there do not count.
int Distance(TColor a, TColor b)
{
    int sum = 0;
    for (int shift = 0; shift < 24; shift += 8)
        sum +=
            std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    return sum;
}

TColor NearestEntry(const std::vector<TColor>& palette, TColor color)
{
    TColor best = color;
    int bestDistance = 0x7FFFFFFF;
    for (TColor entry : palette)
        if (const int d = Distance(entry, color); d < bestDistance) {
            best = entry;
            bestDistance = d;
        }
    return best;
}

} // namespace

TColor PaletteRelative(TColor color)
{
    // A colour that resolves to 0x0000FF becomes 0x020000FF.
    return ColorToRGB(color) + 0x02000000;
}

void MaskedStretchBlt(TCanvas& dest, int dstX, int dstY, int dstW, int dstH, const TBitmap& source,
                      int srcX, int srcY, int srcW, int srcH, const std::vector<TColor>& palette,
                      TColor transparentRGB)
{
    const TColor key = palette.empty() ? transparentRGB : NearestEntry(palette, transparentRGB);
    // A clear brush makes the copy leave the keyed pixels as they were.
    const TBrushStyle style = dest.Brush.Style;
    dest.Brush.Style = bsClear;
    dest.BrushCopy(Bounds(dstX, dstY, dstW, dstH), source, Bounds(srcX, srcY, srcW, srcH), key);
    // The brush belongs to the caller's canvas, so its style is put back for later drawing.
    dest.Brush.Style = style;
}

void StretchDrawTransparent(TCanvas& canvas, TBitmap& bitmap, TColor transparentColor, int dstX,
                            int dstY, int dstW, int dstH, int srcX, int srcY, int srcW, int srcH)
{
    if (dstW < 1)
        dstW = bitmap.Width();
    if (dstH < 1)
        dstH = bitmap.Height();
    // One bad source dimension discards the whole rectangle, origin included: srcX 5 with srcW 0
    // copies from 0, 0 at full size.
    if (srcW < 1 || srcH < 1) {
        srcX = srcY = 0;
        srcW = bitmap.Width();
        srcH = bitmap.Height();
    }
    // Taken before the corner pixel is read and held through the copy; both ways out of the
    // function release it.
    TReadingBitmap reading(bitmap);
    if (transparentColor == clNone) {
        canvas.CopyRect(Bounds(dstX, dstY, dstW, dstH), bitmap.Canvas(),
                        Bounds(srcX, srcY, srcW, srcH));
        return;
    }
    TColor key = transparentColor;
    // The corner pixel must be fetched before the conversion below, which works on a concrete
    // colour. In a bitmap 16 rows high it is the pixel in row 15.
    if (key == clDefault && !bitmap.Empty())
        key = bitmap.PixelColor(0, bitmap.Height() - 1);
    key = bitmap.PixelFormat() == pf1bit ? clWhite : ColorToRGB(key);
    MaskedStretchBlt(canvas, dstX, dstY, dstW, dstH, bitmap, srcX, srcY, srcW, srcH,
                     bitmap.Palette(), key);
}

void DrawRectTransparent(TCanvas& canvas, int dstX, int dstY, int dstW, int dstH,
                         const TRect& srcRect, TBitmap& bitmap, TColor transparentColor)
{
    StretchDrawTransparent(canvas, bitmap, transparentColor, dstX, dstY, dstW, dstH, srcRect.Left,
                           srcRect.Top, srcRect.Width(), srcRect.Height());
}

void DrawPartTransparent(TCanvas& canvas, int dstX, int dstY, const TRect& srcRect, TBitmap& bitmap,
                         TColor transparentColor)
{
    // The destination takes the source's size, so nothing is scaled; a rectangle with neither
    // width nor height draws the whole bitmap at its own size.
    DrawRectTransparent(canvas, dstX, dstY, srcRect.Width(), srcRect.Height(), srcRect, bitmap,
                        transparentColor);
}

void DrawTransparentAt(TCanvas& canvas, int dstX, int dstY, TBitmap& bitmap,
                       TColor transparentColor)
{
    StretchDrawTransparent(canvas, bitmap, transparentColor, dstX, dstY, bitmap.Width(),
                           bitmap.Height(), 0, 0, bitmap.Width(), bitmap.Height());
}

void DrawBitmapLocked(TCanvas& canvas, int x, int y, TBitmap& bitmap)
{
    if (bitmap.Empty())
        return;
    // The guard lasts until the function returns, so the lock covers the whole draw.
    TReadingBitmap reading(bitmap);
    canvas.Draw(x, y, bitmap);
}
