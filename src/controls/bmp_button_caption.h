#pragma once
// Where a bitmap button writes its caption onto its face. The caption is
// placed by a character count, not by measuring the text, so the numbers
// stay the same whatever font the platform maps to.

#include <string>
#include <vector>

enum class TBMPButtonShape { Normal, Long, Big };

// The caption colours by state (0x00BBGGRR): pressed blue, enabled black,
// disabled grey.
inline constexpr unsigned kBMPCaptionPressed = 0xFF0000;
inline constexpr unsigned kBMPCaptionEnabled = 0x000000;
inline constexpr unsigned kBMPCaptionDisabled = 0x808080;

struct TBMPCaptionLine {
    int x;
    int y;
    std::string text;
    bool operator==(const TBMPCaptionLine&) const = default;
};

// Half of the picture width, a half going to the even neighbour (77 gives
// 38, 79 gives 40).
int BMPButtonHalfWidth(int pictureWidth);

// The lines to draw for a caption on a picture of the given width. The big
// button splits the caption at "\" into two lines; text after a second "\"
// is not shown. Leading blanks count and are kept.
std::vector<TBMPCaptionLine> BMPButtonCaptionLines(TBMPButtonShape shape, int pictureWidth,
                                                   const std::string& caption, bool pressed);

// The caption colour of a state.
unsigned BMPButtonCaptionColor(bool pressed, bool enabled);
