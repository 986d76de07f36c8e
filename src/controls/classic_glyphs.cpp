#include "controls/classic_glyphs.h"

namespace {

// Top row of the tick's three-pixel-high stroke in each of its seven
// columns, from the tick's top-left corner at (3, 3).
constexpr int kTickTop[7] = {2, 3, 4, 3, 2, 1, 0};
constexpr int kTickOrigin = 3;
constexpr int kTickStroke = 3;

// o: outer ring, n: inner ring, i: inside, m: the dot (inside when unmarked).
constexpr const char* kRadioMap[kRadioGlyphSize] = {
    "....oooo....", "..oonnnnoo..", ".onniiiinno.", ".oniiiiiino.", "oniiimmiiino", "oniimmmmiino",
    "oniimmmmiino", "oniiimmiiino", ".oniiiiiino.", ".onniiiinno.", "..oonnnnoo..", "....oooo....",
};

bool OnTick(int x, int y)
{
    const int column = x - kTickOrigin;
    if (column < 0 || column >= 7)
        return false;
    const int top = kTickOrigin + kTickTop[column];
    return y >= top && y < top + kTickStroke;
}

// Rings are lit from the top left: the upper-left half is in shadow.
bool UpperLeft(int x, int y, int size)
{
    return x + y < size - 1;
}

} // namespace

TGlyphPart CheckGlyphPart(int x, int y, bool marked)
{
    constexpr int last = kCheckGlyphSize - 1;
    if (x < 0 || y < 0 || x > last || y > last)
        return TGlyphPart::None;
    if (x == last || y == last)
        return TGlyphPart::Highlight;
    if (x == 0 || y == 0)
        return TGlyphPart::Shadow;
    if (x == last - 1 || y == last - 1)
        return TGlyphPart::Light;
    if (x == 1 || y == 1)
        return TGlyphPart::DarkShadow;
    return marked && OnTick(x, y) ? TGlyphPart::Mark : TGlyphPart::Interior;
}

TGlyphPart RadioGlyphPart(int x, int y, bool marked)
{
    if (x < 0 || y < 0 || x >= kRadioGlyphSize || y >= kRadioGlyphSize)
        return TGlyphPart::None;
    switch (kRadioMap[y][x]) {
    case 'o':
        return UpperLeft(x, y, kRadioGlyphSize) ? TGlyphPart::Shadow : TGlyphPart::Highlight;
    case 'n':
        return UpperLeft(x, y, kRadioGlyphSize) ? TGlyphPart::DarkShadow : TGlyphPart::Light;
    case 'i':
        return TGlyphPart::Interior;
    case 'm':
        return marked ? TGlyphPart::Mark : TGlyphPart::Interior;
    default:
        return TGlyphPart::None;
    }
}
