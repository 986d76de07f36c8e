/*
 * Draws text, focus marks and bitmaps on a caller's TCanvas for the Mx controls. The text routines
 * turn an alignment into DT_ flags and share one helper that draws with a clear brush, while
 * DrawGraphic sends 32-bit bitmaps through a per-pixel blend and others straight to the canvas.
 * The only state carried between calls is the canvas itself: a text call leaves its brush style at
 * bsSolid, whatever it was before.
 */
#include "controls/widgets/mx_providers.h"

#include <algorithm>

#include "controls/rounding.h"
#include "platform/bitmap.h"

namespace {

unsigned TextHorizontalFlags(TAlignment alignment)
{
    switch (alignment) {
    case taRightJustify:
        return DT_RIGHT;
    case taCenter:
        return DT_CENTER;
    case taLeftJustify:
        break;
    }
    return DT_LEFT;
}

// Right-to-left reading order has no effect on the single-byte texts drawn
// here; the mode is accepted for the callers' sake.
void DrawWithClearBrush(TCanvas& canvas, const std::string& text, TRect rect, unsigned flags)
{
    canvas.Brush.Style = bsClear;
    canvas.DrawText(text, rect, flags);
    canvas.Brush.Style = bsSolid;
}

} // namespace

void TGraphicsProvider::DrawTextRect(TCanvas& canvas, const TRect& rect, TAlignment alignment,
                                     const std::string& text, bool)
{
    // DT_NOPREFIX makes an ampersand appear as itself instead of underlining the next character.
    DrawWithClearBrush(canvas, text, rect,
                       TextHorizontalFlags(alignment) | DT_SINGLELINE | DT_VCENTER |
                           DT_END_ELLIPSIS | DT_NOPREFIX);
}

void TGraphicsProvider::DrawTextBlock(TCanvas& canvas, const TRect& rect, TAlignment alignment,
                                      TVerticalAlignment vertical, bool wordWrap,
                                      const std::string& text, TMxBiDiMode)
{
    unsigned flags = TextHorizontalFlags(alignment) | DT_NOPREFIX;
    TRect target = rect;
    if (wordWrap) {
        flags |= DT_WORDBREAK;
        // DT_VCENTER and DT_BOTTOM work only on single lines, so a wrapped block is measured first
        // and its top edge moved. The measuring call gets a copy because DT_CALCRECT changes the
        // rectangle. With 25 pixels of text in a height of 40 the top moves by 7.5, rounded half
        // to even to 8.
        TRect measured = rect;
        const int height = canvas.DrawText(text, measured, flags | DT_CALCRECT);
        if (vertical == taAlignBottom)
            target.Top = target.Bottom - height;
        else if (vertical == taVerticalCenter)
            target.Top += RoundHalfEven((target.Height() - height) / 2.0);
    } else {
        flags |= DT_SINGLELINE;
        if (vertical == taAlignBottom)
            flags |= DT_BOTTOM;
        else if (vertical == taVerticalCenter)
            flags |= DT_VCENTER;
    }
    DrawWithClearBrush(canvas, text, target, flags);
}

void TGraphicsProvider::DrawFocus(TCanvas& canvas, const TRect& rect, bool highlight)
{
    if (highlight) {
        // FrameRect paints with the current brush, so the whole brush is put back afterwards.
        const TBrush saved = canvas.Brush;
        canvas.Brush.Color = clHighlight;
        canvas.Brush.Style = bsSolid;
        canvas.FrameRect(rect);
        canvas.Brush = saved;
        return;
    }
    // The dotted rectangle inverts what lies under it.
    canvas.DrawFocusRect(rect);
}

void TDrawProvider::DrawGraphic(TCanvas& canvas, int x, int y, const TBitmap& graphic)
{
    if (graphic.Empty())
        return;
    if (graphic.PixelFormat() == pf32bit)
        DrawAlphaBitmap(canvas, x, y, graphic);
    else
        canvas.Draw(x, y, graphic);
}

void DrawWideTextRect(TCanvas& canvas, const TRect& rect, TAlignment alignment, bool rightToLeft,
                      const std::string& text)
{
    TGraphicsProvider::DrawTextRect(canvas, rect, alignment, text, rightToLeft);
}

TSize WideTextExtent(const TCanvas& canvas, const std::string& text)
{
    return canvas.TextExtent(text);
}

int WideTextWidth(const TCanvas& canvas, const std::string& text)
{
    return canvas.TextWidth(text);
}

int BlendChannel(int source, int under, int alpha)
{
    // With alpha 128, source 200 and under 100 the terms are 100.39 and 49.80, which round to 100
    // and 50 and give 150.
    const int blended =
        RoundHalfEven(alpha * source / 255.0) + RoundHalfEven((1 - alpha / 255.0) * under);
    return std::clamp(blended, 0, 255);
}

void DrawAlphaBitmap(TCanvas& canvas, int x, int y, const TBitmap& bitmap)
{
    for (int row = 0; row < bitmap.Height(); ++row) {
        const uint8_t* line = bitmap.ScanLine(row);
        for (int column = 0; column < bitmap.Width(); ++column) {
            const uint8_t* pixel = line + 4 * column;
            // Without a readable colour underneath there is nothing to blend with, so the pixel is
            // skipped.
            const TColor under = canvas.Pixel(x + column, y + row);
            if (under == CLR_INVALID)
                continue;
            // The bitmap stores blue, green, red, alpha, while TColor has red in its lowest byte;
            // hence the crossed indices and shifts.
            const int alpha = pixel[3];
            const int red = BlendChannel(pixel[2], static_cast<int>(under & 0xFF), alpha);
            const int green = BlendChannel(pixel[1], static_cast<int>((under >> 8) & 0xFF), alpha);
            const int blue = BlendChannel(pixel[0], static_cast<int>((under >> 16) & 0xFF), alpha);
            canvas.SetPixel(x + column, y + row,
                            static_cast<TColor>(red | (green << 8) | (blue << 16)));
        }
    }
}
