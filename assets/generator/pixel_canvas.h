#pragma once
// An indexed picture at the low resolution of the retro TV clips: one
// palette index per pixel, drawn with hard edges (no antialiasing), clipped
// at the borders.

#include <cstdint>
#include <string_view>
#include <vector>

namespace vxassets {

class TPixelCanvas {
public:
    TPixelCanvas(int width, int height, uint8_t fill = 0);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    uint8_t At(int x, int y) const;

    void Put(int x, int y, uint8_t colour);
    void Fill(uint8_t colour);
    void FillRect(int x, int y, int width, int height, uint8_t colour);
    void FrameRect(int x, int y, int width, int height, uint8_t colour);
    void Line(int x0, int y0, int x1, int y1, uint8_t colour);
    void FillCircle(int cx, int cy, int radius, uint8_t colour);
    void Circle(int cx, int cy, int radius, uint8_t colour);

    // A sprite given as rows of characters: the character at position i of
    // keys paints colours[i]; any other character leaves the pixel alone.
    void Sprite(int x, int y, const std::vector<std::string_view>& rows, std::string_view keys,
                const std::vector<uint8_t>& colours, bool mirrored = false);

    // Text in the 3 x 5 pixel font, each font pixel scale x scale; returns
    // the width drawn. Lower case prints as upper case.
    int Text(int x, int y, std::string_view text, uint8_t colour, int scale = 1);
    static int TextWidth(std::string_view text, int scale = 1);
    // Text centred horizontally on the canvas.
    void CentredText(int y, std::string_view text, uint8_t colour, int scale = 1);

private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
};

} // namespace vxassets
