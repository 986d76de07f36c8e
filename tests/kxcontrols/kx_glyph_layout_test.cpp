// The speed button's face geometry and the shadow label's offsets, without
// drawing: glyph counts, grey levels, glyph and caption placement, the
// drop-down mark, the menu anchor and text shortening.
#include <gtest/gtest.h>

#include <ostream>

#include "kxcontrols/kx_glyph_layout.h"
#include "kxcontrols/kx_menu_anchor.h"
#include "kxcontrols/kx_shadow_geometry.h"
#include "kxcontrols/kx_shorten_text.h"

// Feeds fixed inputs to pure geometry, grey-level and text functions and compares what they return
// with figures worked out by hand. The tables keep inputs and expected result in one row, and the
// streamed message names the row that failed. In the drop-down mark test, PlaceGlyphAndText runs
// first and its placement goes with the same request into DropMarkPosition, so an error in the
// first shows in the second. The tests share no state and can run in any order. The PrintTo
// overloads stand outside the unnamed namespace because gtest finds them by argument-dependent
// lookup; without them a failure would not show readable coordinates.
void PrintTo(const TPoint& p, std::ostream* out)
{
    *out << "(" << p.X << ", " << p.Y << ")";
}

void PrintTo(const TRect& r, std::ostream* out)
{
    *out << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}

// Builds on the two overloads above, so a failed placement shows the glyph corner and the caption
// rectangle together.
void PrintTo(const TGlyphPlacement& p, std::ostream* out)
{
    *out << "glyph ";
    PrintTo(p.glyphPos, out);
    *out << " text ";
    PrintTo(p.textBounds, out);
}

namespace {

TEST(KxGlyphLayout, GlyphCountFollowsTheStripShape)
{
    struct Case {
        int width, height, current, expected;
    };
    // The count is width / height when that divides evenly into 1 to 5: 80 / 16 gives 5 and
    // replaces the current 1. Otherwise the current count stays, as with 17 x 16, an empty width
    // of 0, or a height of 0, which must not be divided by.
    const Case cases[] = {
        {78, 52, 2, 2}, // 78 is no multiple of 52: the count set stays
        {96, 16, 1, 1}, // quotient 6 is above 5
        {80, 16, 1, 5}, {32, 16, 3, 2}, {16, 16, 4, 1},
        {17, 16, 3, 3}, {0, 16, 3, 3},  {20, 0, 2, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GlyphCountFor(c.width, c.height, c.current), c.expected)
            << c.width << " x " << c.height << " with " << c.current;
}

TEST(KxGlyphLayout, GreyLevelWeighsRedGreenAndBlue)
{
    // Red is in the low byte. The results fit weights of 77, 150 and 29 out of 256, rounded down:
    // 0x336699 gives (77 * 153 + 150 * 102 + 29 * 51) / 256 = 111, which is 0x6F. The weights add
    // up to 256, so white and mid grey come out unchanged.
    const std::pair<uint32_t, uint32_t> cases[] = {
        {0xFFFFFF, 0xFFFFFF}, {0x000000, 0x000000}, {0x0000FF, 0x4C4C4C}, {0x00FF00, 0x959595},
        {0xFF0000, 0x1C1C1C}, {0x808080, 0x808080}, {0x336699, 0x6F6F6F},
    };
    for (auto [rgb, grey] : cases)
        EXPECT_EQ(GreyOfRgb(rgb), grey) << std::hex << rgb;
}

TEST(KxGlyphLayout, PlacesGlyphAndCaptionForEachLayout)
{
    struct Case {
        const char* what;
        TGlyphLayoutRequest request;
        TSize measured;
        TGlyphPlacement expected;
    };
    const TRect wide = Rect(0, 0, 100, 60);
    const TRect tall = Rect(0, 0, 60, 100);
    // A request holds face, glyph size, layout, margin, spacing and whether there is a drop-down
    // mark; -1 asks for a computed margin or spacing. In the first row glyph, gap and caption take
    // 20 + 1 + 30 = 51 of 100, and the 49 left, halved and rounded up, puts the glyph at 25 and
    // the text at 46. In the spread row (100 - 16 - 13) / 3 = 23 is used both above the glyph and
    // between glyph and text.
    const Case cases[] = {
        {"left, centred",
         {wide, {20, 16}, blGlyphLeft, -1, 1, false},
         {30, 13},
         {{25, 22}, {46, 24, 76, 37}}},
        {"right, centred",
         {wide, {20, 16}, blGlyphRight, -1, 1, false},
         {30, 13},
         {{55, 22}, {24, 24, 54, 37}}},
        {"top, spread evenly",
         {tall, {20, 16}, blGlyphTop, -1, -1, false},
         {30, 13},
         {{20, 23}, {15, 62, 45, 75}}},
        {"left, margin 4, spacing centring the text",
         {wide, {20, 16}, blGlyphLeft, 4, -1, false},
         {30, 13},
         {{4, 22}, {47, 24, 77, 37}}},
        {"no glyph: no spacing",
         {wide, {0, 0}, blGlyphLeft, -1, 1, false},
         {30, 13},
         {{35, 30}, {35, 24, 65, 37}}},
        {"no caption: no spacing",
         {Rect(0, 0, 25, 25), {16, 16}, blGlyphTop, -1, 1, false},
         {0, 0},
         {{4, 4}, {12, 20, 12, 20}}},
        // The game's test button: the caption is cut to the 6 pixels left
        // above the glyph, and everything moves with the face's corner.
        {"bottom, cut caption, offset face",
         {Rect(3, 3, 110, 62), {39, 52}, blGlyphBottom, -1, 1, false},
         {100, 13},
         {{37, 10}, {6, 3, 106, 9}}},
        {"left with mark beside the caption",
         {wide, {20, 16}, blGlyphLeft, -1, 1, true},
         {30, 13},
         {{20, 22}, {41, 24, 71, 37}}},
        {"caption wider than the room",
         {Rect(0, 0, 40, 20), {16, 16}, blGlyphLeft, 2, 1, false},
         {50, 30},
         {{2, 2}, {19, 0, 40, 20}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceGlyphAndText(c.request, c.measured), c.expected) << c.what;
}

TEST(KxGlyphLayout, CaptionSpaceNeverNegative)
{
    // Margin, glyph and spacing alone need 2 + 16 + 1 = 19 of the 10 pixels, so the width stops at
    // 0 while the height is untouched.
    const TGlyphLayoutRequest narrow{Rect(0, 0, 10, 10), {16, 16}, blGlyphLeft, 2, 1, true};
    EXPECT_EQ(CaptionSpace(narrow), (TSize{0, 10}));
    // The same shortage turned upright: with the glyph on top the height runs out and the full
    // width remains.
    const TGlyphLayoutRequest low{Rect(0, 0, 10, 10), {16, 16}, blGlyphTop, 2, 1, false};
    EXPECT_EQ(CaptionSpace(low), (TSize{10, 0}));
    // -1 margin and spacing take no room before centring.
    const TGlyphLayoutRequest free{Rect(0, 0, 50, 30), {16, 16}, blGlyphLeft, -1, -1, false};
    // Only the glyph is taken off: 50 - 16 = 34.
    EXPECT_EQ(CaptionSpace(free), (TSize{34, 30}));
}

TEST(KxGlyphLayout, DropMarkSitsBesideGlyphOrCaption)
{
    // A glyph above: the glyph makes room and the mark sits at its right.
    const TGlyphLayoutRequest above{Rect(0, 0, 40, 40), {16, 16}, blGlyphTop, -1, 1, true};
    const TGlyphPlacement abovePlaced = PlaceGlyphAndText(above, {0, 0});
    EXPECT_EQ(abovePlaced.glyphPos, Point(9, 12));
    // One pixel right of the glyph, 9 + 16 + 1 = 26, and half way down it, 12 + 16 / 2 = 20.
    EXPECT_EQ(DropMarkPosition(above, abovePlaced, {16, 16}, true), Point(26, 20));

    // A glyph on the left and no caption: the mark is centred in the face.
    const TGlyphLayoutRequest left{Rect(2, 2, 50, 30), {16, 16}, blGlyphLeft, -1, 1, true};
    const TGlyphPlacement leftPlaced = PlaceGlyphAndText(left, {0, 0});
    EXPECT_EQ(leftPlaced.glyphPos, Point(13, 8));
    EXPECT_EQ(DropMarkPosition(left, leftPlaced, {16, 16}, true), Point((2 + 50 - 7) / 2, 16));

    // A caption: three pixels after it, at half its height.
    const TGlyphLayoutRequest text{Rect(0, 0, 100, 60), {20, 16}, blGlyphLeft, -1, 1, true};
    const TGlyphPlacement textPlaced = PlaceGlyphAndText(text, {30, 13});
    // The caption ends at 71 and starts at 24 with height 13, so the mark is at 71 + 3 = 74 and 24
    // + 13 / 2 = 30.
    EXPECT_EQ(DropMarkPosition(text, textPlaced, {20, 16}, false), Point(74, 30));
}

TEST(KxShadowGeometry, OffsetsByDirectionAndSize)
{
    struct Case {
        TShadowPosition position;
        int size;
        TPoint offset;
    };
    // The corner gives only the signs and the size gives the distance on both axes, so size 0
    // means no offset in whatever direction.
    const Case cases[] = {
        {spLeftTop, 2, {-2, -2}},       {spLeftBottom, 2, {-2, 2}}, {spRightBottom, 2, {2, 2}},
        {spRightTop, 2, {2, -2}},       {spRightBottom, 4, {4, 4}}, {spLeftTop, 0, {0, 0}},
        {spRightTop, 255, {255, -255}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShadowOffset(c.position, c.size), c.offset) << c.position << " " << c.size;
}

TEST(KxShadowGeometry, DisabledLabelWithoutShadowGetsOneBelowRight)
{
    struct Case {
        TShadowLook look;
        bool newStyle;
        TShadowLook expected;
    };
    // The replacement needs both a size of 0 and the new style. A shadow that is already there
    // keeps its own size and corner.
    const Case cases[] = {
        {{0, spLeftTop}, true, {1, spRightBottom}},
        {{0, spLeftTop}, false, {0, spLeftTop}},
        {{2, spLeftTop}, true, {2, spLeftTop}},
        {{1, spRightTop}, true, {1, spRightTop}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DisabledShadow(c.look, c.newStyle), c.expected)
            << c.look.size << " " << c.look.position << " " << c.newStyle;
}

TEST(KxMenuAnchor, BelowOrBesideByAlignment)
{
    struct Case {
        TKxDropDownMenuPos position;
        TPopupAlignment alignment;
        TPoint anchor;
    };
    // The control is 40 x 20. Below it, the left and right anchors lie one pixel outside its
    // sides, at -1 and 41. Beside it, they lie one pixel above its top, at x 40 or -1. Centre
    // alignment gives the same point for both positions.
    const Case cases[] = {
        {dmpBottom, paLeft, {-1, 20}},   {dmpBottom, paRight, {41, 20}},
        {dmpBottom, paCenter, {20, 20}}, {dmpRight, paLeft, {40, -1}},
        {dmpRight, paRight, {-1, -1}},   {dmpRight, paCenter, {20, 20}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MenuAnchor(c.position, c.alignment, 40, 20), c.anchor)
            << c.position << " " << c.alignment;
}

TEST(KxShortenText, CutsFromTheEndUntilTheDotsFit)
{
    const auto fiveEach = [](const std::string& s) { return static_cast<int>(s.size()) * 5; };
    struct Case {
        const char* text;
        int width;
        const char* expected;
    };
    // At 5 pixels a character, "Exa..." fills exactly 30, and an exact fit is accepted. The dots
    // are the shortest cut result and are returned even where their 15 pixels exceed the width,
    // while an empty text that fits stays empty.
    const Case cases[] = {
        {"Example", 35, "Example"}, {"Example", 30, "Exa..."}, {"Example", 20, "E..."},
        {"Example", 15, "..."},     {"Example", 10, "..."},    {"", 0, ""},
        {"ab", 5, "..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortenText(c.text, c.width, fiveEach), c.expected)
            << c.text << " in " << c.width;
}

} // namespace
