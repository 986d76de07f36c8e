// Where the dx controls put lines, faces, glyphs and captions.
#include <gtest/gtest.h>

#include "controls/dx_bound_lines.h"
#include "controls/dx_button_geometry.h"
#include "controls/dx_check_geometry.h"
#include "controls/dx_container_geometry.h"
#include "controls/dx_glyph_patterns.h"

namespace {

// Pins the pixel arithmetic behind the dx controls to worked numbers, without creating a widget.
// Most tests walk a table of cases, pass each through a free function and compare the rectangle,
// point, size or colour it returns; the caption test instead chains three functions, each fed by
// the one before. Rectangles are half-open, with right and bottom one past the last pixel, and
// halved leftovers round toward zero. The tests share no state.
TEST(DxBoundRect, ShrinksByBorderAndByEachShownLine)
{
    struct Case {
        uint8_t border;
        bool show;
        TdxBoundLines lines;
        TRect expected;
    };
    // The border comes off all four sides, and each shown line takes one more pixel from its own
    // side. Border 2 turns 0, 0, 100, 50 into 2, 2, 98, 48, and the left and top lines make it 3,
    // 3, 98, 48. With show off the line set is ignored.
    const Case cases[] = {
        {0, true, blAll, Rect(1, 1, 99, 49)},     {0, false, blAll, Rect(0, 0, 100, 50)},
        {0, true, blBottom, Rect(0, 0, 100, 49)}, {2, true, blLeft | blTop, Rect(3, 3, 98, 48)},
        {3, false, 0, Rect(3, 3, 97, 47)},
    };
    for (const Case& c : cases) {
        TRect r = Rect(0, 0, 100, 50);
        AdjustBoundRect(c.border, c.show, c.lines, r);
        EXPECT_EQ(r, c.expected) << int(c.border) << " " << c.show << " " << int(c.lines);
    }
}

TEST(DxBoundLines, SegmentsOfTheChosenEdges)
{
    // The bottom line lies on row 5 - 1 = 4, the last one inside the rectangle, and runs to x 10,
    // one past the last column.
    const std::vector<TdxLine> lines = BoundLineSegments(blLeft | blBottom, Rect(0, 0, 10, 5));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].from, Point(0, 0));
    EXPECT_EQ(lines[0].to, Point(0, 4));
    EXPECT_EQ(lines[1].from, Point(0, 4));
    EXPECT_EQ(lines[1].to, Point(10, 4));
    const std::vector<TdxLine> all = BoundLineSegments(blAll, Rect(2, 3, 12, 8));
    // Segments come in the order left, top, right, bottom, and the indexes below depend on it.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[1].to, Point(12, 3));   // top
    EXPECT_EQ(all[2].from, Point(11, 3)); // right
    EXPECT_TRUE(BoundLineSegments(0, Rect(0, 0, 5, 5)).empty());
}

TEST(DxGrayColor, AverageLiftedBy100AndCappedAtWhite)
{
    struct Case {
        uint32_t color, expected;
    };
    // The average is an integer division: (154 + 155 + 155) / 3 gives 154, and 154 + 100 = 254 is
    // 0xFE. From 155 on the sum reaches 255 and stays there.
    const Case cases[] = {{0x000000, 0x646464},
                          {0x9B9B9B, 0xFFFFFF}, // average 155
                          {0x9A9B9B, 0xFEFEFE}, // average 154
                          {0x5A3C1E, 0xA0A0A0}, // (30 + 60 + 90) / 3 = 60
                          {0xFFFFFF, 0xFFFFFF}};
    for (const Case& c : cases)
        EXPECT_EQ(GrayColor(c.color), c.expected) << std::hex << c.color;
}

TEST(DxButtonRing, ByDrawStateAndDefault)
{
    struct Case {
        TdxDrawState state;
        bool ignoreDefault, isDefault, canFocus, activeIsDx, expected;
    };
    // A press with the pointer still on the button hides the ring even when it is focused;
    // otherwise hot, focused or pressed is enough. With no state set, the ring needs a default
    // button that can take the focus, no active dx control and a default that is not ignored.
    const Case cases[] = {
        {0, false, false, true, false, false},
        {dsHot, true, false, true, false, true},
        {dsFocused, true, false, true, false, true},
        {dsPressed | dsHot, false, false, true, false, false}, // pressed on it
        {dsPressed, true, false, true, false, true},           // dragged off
        {dsPressed | dsFocused | dsHot, true, false, true, false, false},
        {0, false, true, true, false, true},   // default while a non-dx control is active
        {0, false, true, true, true, false},   // another dx control is active
        {0, false, true, false, false, false}, // cannot take the focus
        {0, true, true, true, false, false},   // default left out
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShowsRing(c.state, c.ignoreDefault, c.isDefault, c.canFocus, c.activeIsDx),
                  c.expected)
            << int(c.state) << " ignore " << c.ignoreDefault << " default " << c.isDefault;
}

TEST(DxButtonFaces, Sizes)
{
    // One pixel goes from each side without the flag, three with it: 73 - 6 = 67 and 21 - 6 = 15.
    EXPECT_EQ(NormalFaceSize(73, 21, false), (TSize{71, 19}));
    EXPECT_EQ(NormalFaceSize(73, 21, true), (TSize{67, 15}));
    EXPECT_EQ(RingFaceSize(73, 21), (TSize{71, 19}));
}

TEST(DxButtonCaption, CentresCaptionAndGlyphTogether)
{
    const int w = 73, h = 21, spacing = 3;
    const TSize glyph{16, 10};
    struct Case {
        TdxLayout layout;
        TSize text;
        bool pressedOn;
        TRect caption;
        TPoint glyph;
    };
    // A text of 30 x 13 measured at the room's left/top edge.
    const Case cases[] = {
        // 16 + 3 + 30 = 49 wide: starts at (73 - 49) / 2 = 12.
        {blGlyphLeft, {30, 13}, false, Rect(31, 4, 61, 17), Point(12, 5)},
        {blGlyphLeft, {30, 13}, true, Rect(32, 5, 62, 18), Point(13, 6)},
        {blGlyphRight, {30, 13}, false, Rect(12, 4, 42, 17), Point(45, 5)},
        // 10 + 3 + 13 = 26 high on 21: the glyph reaches above the top.
        {blGlyphTop, {30, 13}, false, Rect(21, 11, 51, 24), Point(28, -2)},
        {blGlyphBottom, {30, 13}, false, Rect(21, -3, 51, 10), Point(28, 13)},
    };
    for (const Case& c : cases) {
        // The order matters: the room sets where the text is measured, that rectangle is centred,
        // and the glyph is placed from the finished caption. For the glyph on the left, the text
        // begins at 12 + 16 + 3 = 31 and the glyph at 12.
        TRect room = CaptionRoomForGlyph(Rect(0, 0, w, h), glyph, spacing, c.layout);
        const TRect measured = Bounds(room.Left, room.Top, c.text.cx, c.text.cy);
        const TRect caption = CentreCaption(measured, w, h, c.pressedOn);
        EXPECT_EQ(caption, c.caption) << c.layout << " pressed " << c.pressedOn;
        EXPECT_EQ(ButtonGlyphOrigin(caption, w, h, glyph, spacing, c.layout, c.pressedOn), c.glyph)
            << c.layout;
    }
    // No glyph: the room is the client rectangle and the text is centred.
    EXPECT_EQ(CaptionRoomForGlyph(Rect(0, 0, w, h), {}, spacing, blGlyphRight), Rect(0, 0, w, h));
    EXPECT_EQ(CentreCaption(Rect(0, 0, 30, 13), w, h, false), Rect(21, 4, 51, 17));
    // Division rounds toward zero when the text is wider than the button.
    EXPECT_EQ(CentreCaption(Rect(0, 0, 80, 13), w, h, false).Left, -3);
}

TEST(DxCheckGeometry, DefaultsAndOtherHeights)
{
    // The box is centred in the height, (17 - 13) / 2 = 2, and face, resting highlight and mark
    // step in from it by 1, 2 and 3 pixels.
    const TdxCheckGeometry g = CheckGeometry(0, 17, 13, 3);
    EXPECT_EQ(g.box, Rect(2, 2, 15, 15)); // x and y 2 .. 14
    EXPECT_EQ(g.face, Rect(3, 3, 14, 14));
    EXPECT_EQ(g.restingHot, Rect(4, 4, 13, 13));
    EXPECT_EQ(g.mark, Point(5, 5));
    EXPECT_EQ(g.captionLeft, 20);
    const TdxCheckGeometry tall = CheckGeometry(0, 33, 13, 7);
    EXPECT_EQ(tall.box.Top, 10);
    EXPECT_EQ(tall.mark, Point(5, 13));
    EXPECT_EQ(tall.captionLeft, 24);
    // Shorter than the box: the offset rounds toward zero.
    EXPECT_EQ(CheckGeometry(0, 10, 13, 3).box.Top, -1);
}

TEST(DxContainerGeometry, GlyphTopByLayout)
{
    struct Case {
        TdxGlyphLayout layout;
        TRect rect;
        int expected;
    };
    // The bottom layout gives 40 - 16 = 24. The last row gives (36 - 16) / 2 + 1 = 11, where
    // counting from the rectangle's top at 5 would give 15.
    const Case cases[] = {
        {glTop, Rect(1, 1, 99, 40), 1},
        {glBottom, Rect(1, 1, 99, 40), 24},
        {glCenter, Rect(1, 1, 99, 40), 12}, // (39 - 16) div 2 + 1, from 0
        {glCenter, Rect(0, 5, 50, 41), 11}, // not from the rectangle's top
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContainerGlyphTop(c.layout, c.rect, 16), c.expected) << int(c.layout);
}

TEST(DxContainerGeometry, CaptionAlignmentAndDrop)
{
    // A caption wider than its room falls back to left alignment, so its beginning stays in view;
    // at exactly the room's width the requested alignment holds.
    EXPECT_EQ(CaptionAlignment(dxRightJustify, 120, 100), dxLeftJustify);
    EXPECT_EQ(CaptionAlignment(dxCenter, 120, 100), dxLeftJustify);
    EXPECT_EQ(CaptionAlignment(dxCenter, 100, 100), dxCenter);
    EXPECT_EQ(CaptionAlignment(dxRightJustify, 40, 100), dxRightJustify);
    EXPECT_EQ(CaptionAlignment(dxLeftJustify, 400, 100), dxLeftJustify);
    EXPECT_EQ(CaptionDrop(dxTextTop, 40, 14), 0);
    EXPECT_EQ(CaptionDrop(dxTextCenter, 40, 15), 12);
    EXPECT_EQ(CaptionDrop(dxTextBottom, 40, 15), 25);
    EXPECT_EQ(CaptionDrop(dxTextCenter, 10, 15), -2);
}

TEST(DxGlyphPatterns, SizesAndPlacementOnA15PixelButton)
{
    struct Case {
        TdxToolType type;
        TSize size;
        TPoint origin;
    };
    const Case cases[] = {
        {ttArrowLeft, {9, 9}, {3, 3}}, {ttArrowRight, {9, 9}, {3, 3}}, {ttClose, {10, 9}, {2, 3}},
        {ttMaximize, {10, 9}, {2, 3}}, {ttMinimize, {10, 9}, {2, 3}},  {ttPopup, {7, 4}, {4, 5}},
        {ttRestore, {10, 9}, {2, 3}},
    };
    for (const Case& c : cases) {
        const TdxGlyphPattern& pattern = ToolGlyphPattern(c.type);
        EXPECT_EQ(PatternSize(pattern), c.size) << int(c.type);
        // A row of another width would break code that indexes the pattern by column up to the
        // common width.
        for (std::string_view row : pattern)
            EXPECT_EQ(static_cast<int>(row.size()), c.size.cx) << int(c.type);
        EXPECT_EQ(ToolGlyphOrigin(15, 15, c.size, false), c.origin) << int(c.type);
    }
    EXPECT_EQ(ToolGlyphOrigin(15, 15, {10, 9}, true), Point(3, 4));
    EXPECT_EQ(PatternSize(CheckMarkPattern()), (TSize{7, 7}));
    EXPECT_EQ(CheckMarkPattern()[3], "XX.XXX.");
}

} // namespace
