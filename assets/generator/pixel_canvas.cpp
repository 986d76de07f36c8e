/*
 * Draws shapes, sprites and text into a flat, row-by-row array of palette indices. Rectangles,
 * lines, circles, sprites and glyph pixels all end in Put, which drops whatever falls outside, so
 * callers may pass coordinates beyond the borders. Text looks its glyphs up in a constant table
 * and paints each font pixel as a small rectangle; centring relies on the width rule that goes
 * with the same spacing.
 */
#include "pixel_canvas.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace vxassets {
namespace {

// Rows of a 3 x 5 glyph as octal digits, the high bit on the left.
struct TGlyph {
    char ch;
    const char* rows;
};

// Each string holds five digits, top row first. For '7', "71122" reads 111, 001, 001, 010, 010: a
// full bar, then a stroke down the right that moves to the middle.
constexpr TGlyph kGlyphs[] = {
    {'0', "75557"}, {'1', "26227"}, {'2', "71747"}, {'3', "71317"},  {'4', "55711"}, {'5', "74717"},
    {'6', "74757"}, {'7', "71122"}, {'8', "75757"}, {'9', "75717"},  {'A', "25755"}, {'B', "65656"},
    {'C', "34443"}, {'D', "65556"}, {'E', "74647"}, {'F', "74644"},  {'G', "34553"}, {'H', "55755"},
    {'I', "72227"}, {'J', "11152"}, {'K', "55655"}, {'L', "44447"},  {'M', "57755"}, {'N', "65555"},
    {'O', "25552"}, {'P', "65644"}, {'Q', "25563"}, {'R', "65655"},  {'S', "34216"}, {'T', "72222"},
    {'U', "55557"}, {'V', "55552"}, {'W', "55775"}, {'X', "55255"},  {'Y', "55222"}, {'Z', "71247"},
    {'.', "00002"}, {',', "00024"}, {'!', "22202"}, {'?', "61202"},  {':', "02020"}, {'-', "00700"},
    {'>', "42124"}, {'<', "12421"}, {'/', "11244"}, {'\'', "22000"}, {'"', "55000"}, {'_', "00007"},
    {'=', "07070"}, {'(', "12221"}, {')', "42224"}, {'+', "02720"},  {'*', "05250"}, {'#', "57575"},
};

const char* GlyphRows(char ch)
{
    // The cast matters because toupper is undefined for negative values, which a plain char above
    // 127 can have.
    const char upper = char(std::toupper(static_cast<unsigned char>(ch)));
    for (const TGlyph& glyph : kGlyphs)
        if (glyph.ch == upper)
            return glyph.rows;
    // A character without a glyph, the space among them, becomes five empty rows, so it paints
    // nothing but still takes its place in the text.
    return "00000";
}

} // namespace

TPixelCanvas::TPixelCanvas(int width, int height, uint8_t fill)
    : width_(width), height_(height), pixels_(size_t(width) * size_t(height), fill)
{
}

uint8_t TPixelCanvas::At(int x, int y) const
{
    // Reading outside gives 0, the same value as a real pixel of index 0, so a caller cannot tell
    // the two apart.
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    return pixels_[size_t(y) * size_t(width_) + size_t(x)];
}

void TPixelCanvas::Put(int x, int y, uint8_t colour)
{
    if (x >= 0 && y >= 0 && x < width_ && y < height_)
        pixels_[size_t(y) * size_t(width_) + size_t(x)] = colour;
}

void TPixelCanvas::Fill(uint8_t colour)
{
    std::fill(pixels_.begin(), pixels_.end(), colour);
}

void TPixelCanvas::FillRect(int x, int y, int width, int height, uint8_t colour)
{
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column)
            Put(column, row, colour);
}

void TPixelCanvas::FrameRect(int x, int y, int width, int height, uint8_t colour)
{
    FillRect(x, y, width, 1, colour);
    FillRect(x, y + height - 1, width, 1, colour);
    FillRect(x, y, 1, height, colour);
    FillRect(x + width - 1, y, 1, height, colour);
}

void TPixelCanvas::Line(int x0, int y0, int x1, int y1, uint8_t colour)
{
    // Bresenham's method with dy kept negative, so one error term serves every direction. From
    // (0,0) to (4,2) the error starts at 4 - 2 = 2 and the pixels are (0,0), (1,1), (2,1), (3,2),
    // (4,2). Both ends are painted, and equal ends give one pixel.
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        Put(x0, y0, colour);
        if (x0 == x1 && y0 == y1)
            return;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

void TPixelCanvas::FillCircle(int cx, int cy, int radius, uint8_t colour)
{
    // The added radius approximates (radius + 0.5) squared and rounds the outline. Radius 2 has
    // the limit 6, so (1,2) with 5 is inside and (2,2) with 8 is not.
    for (int y = -radius; y <= radius; ++y)
        for (int x = -radius; x <= radius; ++x)
            if (x * x + y * y <= radius * radius + radius)
                Put(cx + x, cy + y, colour);
}

void TPixelCanvas::Circle(int cx, int cy, int radius, uint8_t colour)
{
    // The ring is the disc of this radius minus the disc one smaller, by the same limits as
    // FillCircle. Radius 2 keeps distances above 2 and up to 6. Radius 0 paints nothing here,
    // while FillCircle paints one pixel.
    const int outer = radius * radius + radius, inner = (radius - 1) * (radius - 1) + radius - 1;
    for (int y = -radius; y <= radius; ++y)
        for (int x = -radius; x <= radius; ++x) {
            const int d = x * x + y * y;
            if (d <= outer && d > inner)
                Put(cx + x, cy + y, colour);
        }
}

void TPixelCanvas::Sprite(int x, int y, const std::vector<std::string_view>& rows,
                          std::string_view keys, const std::vector<uint8_t>& colours, bool mirrored)
{
    for (size_t row = 0; row < rows.size(); ++row) {
        const std::string_view line = rows[row];
        for (size_t column = 0; column < line.size(); ++column) {
            const size_t key = keys.find(line[column]);
            if (key == std::string_view::npos || key >= colours.size())
                continue;
            // Mirroring uses the length of this row, so rows of unequal length would not flip
            // around a common axis.
            const int dx = mirrored ? int(line.size() - 1 - column) : int(column);
            Put(x + dx, y + int(row), colours[key]);
        }
    }
}

int TPixelCanvas::Text(int x, int y, std::string_view text, uint8_t colour, int scale)
{
    int left = x;
    for (char ch : text) {
        const char* rows = GlyphRows(ch);
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 3; ++column)
                if (((rows[row] - '0') >> (2 - column)) & 1)
                    FillRect(left + column * scale, y + row * scale, scale, scale, colour);
        // Three columns and one blank make the advance. The returned width includes the blank
        // after the last character, which TextWidth leaves out: "AB" at scale 1 returns 8 here and
        // 7 there.
        left += 4 * scale;
    }
    return left - x;
}

int TPixelCanvas::TextWidth(std::string_view text, int scale)
{
    return text.empty() ? 0 : int(text.size()) * 4 * scale - scale;
}

void TPixelCanvas::CentredText(int y, std::string_view text, uint8_t colour, int scale)
{
    Text((width_ - TextWidth(text, scale)) / 2, y, text, colour, scale);
}

} // namespace vxassets
