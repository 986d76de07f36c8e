/*
 * Does the pixel and text work behind the dx controls' painting. Gradient pixels, edge segments
 * and frame outlines come ready-made from helper functions, and the routines here copy them into
 * bitmaps or stroke them on a canvas. Captions go through DrawControlText, which measures or draws
 * depending on DT_CALCRECT; DrawTextInRect calls it once each way. Pen and font settings are left
 * changed on the canvas, so later drawing must set its own.
 */
#include "controls/widgets/dx_draw.h"

#include <QFontMetrics>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

#include "controls/dx_bound_lines.h"
#include "controls/dx_gradient.h"
#include "platform/font_map.h"
#include "platform/text_codec.h"
#include "platform/text_layout.h"

namespace {

// The canvas's own font for a canvas font (pixel size at 96 dots per inch).
QFont QtFontOf(const TFont& font)
{
    QFont result(MapFontFamily(font.Name));
    // Points become pixels at 96 per 72, and the added 36 rounds to nearest: size 8 gives 804 / 72
    // = 11, and so does -8. The floor of 1 covers size 0, because Qt accepts only pixel sizes
    // above zero.
    result.setPixelSize(std::max(1, (std::abs(font.Size) * 96 + 36) / 72));
    result.setBold(font.Style & fsBold);
    result.setItalic(font.Style & fsItalic);
    result.setUnderline(font.Style & fsUnderline);
    result.setStrikeOut(font.Style & fsStrikeOut);
    result.setStyleStrategy(QFont::NoAntialias);
    return result;
}

// The widest line of the text broken for rect, as a measuring DrawText
// reports it: a word-wrapped caption narrower than its box measures its own
// width, so callers can centre it.
int WidestLine(const TFont& font, const std::string& text, int width, unsigned flags)
{
    const QFontMetrics metrics(QtFontOf(font));
    const TTextLayout layout(metrics, flags);
    int widest = 0;
    for (const TTextLine& line : layout.Lines(ToQt(text), width))
        widest = std::max(widest, layout.Advance(line.text));
    return widest;
}

} // namespace

void CreateGradientBitmap(int width, int height, TColor start, TColor end, int count, int direction,
                          bool dither, TBitmap& bitmap, TdxRandom& random)
{
    // The gradient replaces every pixel, so none are kept across the resize
    // (which also spares copying rows out of a bitmap with no columns).
    bitmap.SetSize(0, 0);
    // Negative sizes become 0. The gradient below takes its size from the bitmap rather than the
    // arguments, so the copy loop stays within the rows and columns that exist.
    bitmap.SetSize(std::max(width, 0), std::max(height, 0));
    if (bitmap.PixelFormat() != pf24bit)
        bitmap.SetPixelFormat(pf24bit);
    const TdxPixels pixels = MakeGradient(bitmap.Width(), bitmap.Height(), ColorToRGB(start),
                                          ColorToRGB(end), count, direction, dither, random);
    for (int y = 0; y < pixels.height; ++y) {
        uint8_t* line = bitmap.ScanLine(y);
        for (int x = 0; x < pixels.width; ++x) {
            const uint32_t color = pixels.At(x, y);
            // Bits 16 to 23 go first: the value 0x00CC8040 is stored as the bytes CC, 80, 40. For
            // a TColor that is the blue, green, red order of a 24-bit row.
            line[3 * x] = static_cast<uint8_t>(color >> 16);
            line[3 * x + 1] = static_cast<uint8_t>(color >> 8);
            line[3 * x + 2] = static_cast<uint8_t>(color);
        }
    }
}

void DrawLine(TCanvas& canvas, int x1, int y1, int x2, int y2)
{
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

void DrawBoundLines(TCanvas& canvas, TdxBoundLines lines, TColor color, const TRect& rect)
{
    canvas.Pen.Color = color;
    canvas.Pen.Style = psSolid;
    for (const TdxLine& line : BoundLineSegments(lines, rect))
        DrawLine(canvas, line.from.X, line.from.Y, line.to.X, line.to.Y);
}

void DrawFrame3D(TCanvas& canvas, const TRect& rect, TColor first, TColor second, bool swap)
{
    // The colours are passed by value, so the swap does not reach the caller.
    if (swap)
        std::swap(first, second);
    const TdxFramePolylines frame = Frame3DPolylines(rect);
    canvas.Pen.Color = first;
    canvas.Polyline(frame.first);
    canvas.Pen.Color = second;
    canvas.Polyline(frame.second);
}

void GrayBitmap(TBitmap& bitmap)
{
    // Works in place and the original colours are lost, so a caller that needs them again must
    // pass a copy.
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            bitmap.SetPixelColor(x, y, GrayColor(bitmap.PixelColor(x, y)));
}

void RecolorBlack(TBitmap& bitmap, TColor color)
{
    // A system colour is resolved to real RGB once, before it is written as pixels. Only exact
    // black is replaced; a very dark grey stays as it is.
    const TColor rgb = ColorToRGB(color);
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.PixelColor(x, y) == clBlack)
                bitmap.SetPixelColor(x, y, rgb);
}

void LoadGlyph(TBitmap& bitmap, const TdxGlyphPattern& pattern)
{
    const TSize size = PatternSize(pattern);
    bitmap.SetSize(size.cx, size.cy);
    bitmap.SetPixelFormat(pf24bit);
    // Any character other than 'X' counts as background.
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            bitmap.SetPixelColor(x, y, pattern[y][x] == 'X' ? clBlack : clSilver);
    bitmap.Transparent = true;
}

unsigned TextAlignFlags(TdxAlignment alignment, bool wordWrap)
{
    // Left alignment adds no flag because DT_LEFT is zero. Centred text with wrapping gives
    // DT_END_ELLIPSIS | DT_CENTER | DT_WORDBREAK.
    unsigned flags = DT_END_ELLIPSIS;
    if (alignment == dxRightJustify)
        flags |= DT_RIGHT;
    else if (alignment == dxCenter)
        flags |= DT_CENTER;
    return flags | (wordWrap ? DT_WORDBREAK : DT_SINGLELINE);
}

void DrawControlText(const QWidget& control, TCanvas& canvas, const std::string& text,
                     const TFont& font, bool enabled, bool showAccelChar, TRect& rect,
                     unsigned flags)
{
    (void)control; // captions read left to right; no mirrored reading order
    if (!showAccelChar)
        flags |= DT_NOPREFIX;
    canvas.Font = font;
    if (flags & DT_CALCRECT) {
        // The width is read before DrawText, which may rewrite rect while measuring, so that
        // WidestLine breaks the text for the original width. With Left at 10 and a widest line of
        // 42, Right becomes 52. This branch precedes the enabled test, so a disabled caption
        // measures the same as an enabled one.
        const int width = rect.Width();
        canvas.DrawText(text, rect, flags);
        rect.Right = rect.Left + WidestLine(font, text, width, flags);
        return;
    }
    if (enabled) {
        canvas.DrawText(text, rect, flags);
        return;
    }
    // The highlight copy lies one pixel right and down and must be drawn first; in the other order
    // it would cover parts of the shadow text.
    TRect shifted = Rect(rect.Left + 1, rect.Top + 1, rect.Right + 1, rect.Bottom + 1);
    canvas.Font.Color = clBtnHighlight;
    canvas.DrawText(text, shifted, flags);
    canvas.Font.Color = clBtnShadow;
    canvas.DrawText(text, rect, flags);
}

void DrawTextInRect(const QWidget& control, TCanvas& canvas, const std::string& text,
                    const TFont& font, bool enabled, bool showAccelChar, TdxAlignment alignment,
                    bool wordWrap, TRect& rect)
{
    const int height = rect.Height();
    const unsigned flags = TextAlignFlags(alignment, wordWrap);
    // Measuring changes its rectangle, so it gets a copy and rect keeps its full width for the
    // drawing.
    TRect measured = rect;
    DrawControlText(control, canvas, text, font, enabled, showAccelChar, measured,
                    flags | DT_CALCRECT);
    const int drop = (height - measured.Bottom) / 2;
    // Both edges move by the same amount, so the caller gets rect back shifted but with its height
    // unchanged.
    rect.Top += drop;
    rect.Bottom += drop;
    DrawControlText(control, canvas, text, font, enabled, showAccelChar, rect, flags);
}
