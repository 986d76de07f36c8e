// Where the combo edit puts its drop-down window, its button and its text.
#include <gtest/gtest.h>

#include "kxcontrols/kx_combo_geometry.h"

namespace {

// Right alignment gives left = edit left + edit width - popup width, so 100 + 121 - 104 = 117. A
// popup that would stick out on one side is first lined up with the edit's other edge (10 + 121 -
// 200 is negative, so 10), then clamped: 800 - 104 = 696. Below 550 + 21 there is no room for 127
// in 600, so the top becomes 550 - 127 = 423.
TEST(KxComboGeometry, PopupOpensBelowOrAboveAndStaysOnScreen)
{
    struct Case {
        TKxBox edit;
        int width, height;
        TPopupAlign align;
        TKxSpot expected;
    };
    // An 800 x 600 screen.
    const Case cases[] = {
        {{100, 100, 121, 21}, 104, 127, paRight, {117, 121}}, // right edges lined up
        {{100, 100, 121, 21}, 200, 127, paRight, {21, 121}},
        {{10, 100, 121, 21}, 200, 127, paRight, {10, 121}},   // would leave on the left
        {{100, 550, 121, 21}, 104, 127, paRight, {117, 423}}, // no room below: above
        {{100, 100, 121, 21}, 200, 127, paLeft, {100, 121}},
        {{700, 100, 60, 21}, 104, 127, paLeft, {656, 121}},
        {{760, 100, 121, 21}, 104, 127, paRight, {696, 121}}, // clamped to the right
        {{-50, 100, 30, 21}, 104, 127, paLeft, {0, 121}},     // clamped to the left
    };
    for (const Case& c : cases)
        EXPECT_EQ(PopupOrigin(c.edit, c.width, c.height, 800, 600, c.align), c.expected)
            << c.edit.Left << "," << c.edit.Top << " w " << c.width << " align " << c.align;
}

TEST(KxComboGeometry, ButtonSitsAtTheClientAreasRightEdge)
{
    // The left is the width less border and button, 121 - 2 - 20 = 99. With the last argument
    // false the right inset is 1, hence 100, while the top moves to 3. A zero width still gives a
    // box, empty and at the inner right edge.
    EXPECT_EQ(EditButtonBox(121, 21, 20, bsSingle, true), (TKxBox{99, 2, 20, 17}));
    EXPECT_EQ(EditButtonBox(121, 21, 20, bsSingle, false), (TKxBox{100, 3, 20, 17}));
    EXPECT_EQ(EditButtonBox(121, 21, 20, bsNone, true), (TKxBox{101, 0, 20, 21}));
    EXPECT_EQ(EditButtonBox(121, 21, 0, bsSingle, true), (TKxBox{119, 2, 0, 17}));
}

TEST(KxComboGeometry, EllipsisDotsAreCentred)
{
    struct Case {
        int width;
        std::array<int, 3> lefts;
    };
    // The dots are 5 apart where there is room, as in 14 and 20, and move closer to 4 and 3 in the
    // narrower glyphs.
    const Case cases[] = {{14, {1, 6, 11}}, {10, {0, 4, 8}}, {7, {0, 3, 6}}, {20, {4, 9, 14}}};
    for (const Case& c : cases)
        EXPECT_EQ(EllipsisDotLefts(c.width), c.lefts) << c.width;
}

TEST(KxComboGeometry, UnfocusedTextLeftByAlignment)
{
    // Right alignment gives 117 - 60 - 4 = 53, and a 20 pixel button takes 20 more. Centring
    // ignores the margin and rounds down: (117 - 60) / 2 = 28. An open popup forces the left
    // margin, whatever the alignment.
    struct Case {
        int buttonWidth;
        TKxTextAlign align;
        bool popupShown;
        int left;
    };
    // Client 117 wide, text 60 wide, margin 2.
    const Case cases[] = {
        {0, kxRight, false, 53},   {20, kxRight, false, 33}, {0, kxCenter, false, 28},
        {20, kxCenter, false, 18}, {20, kxLeft, false, 2},   {20, kxRight, true, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditTextLeft(117, c.buttonWidth, 60, 2, c.align, c.popupShown), c.left)
            << c.buttonWidth << " " << c.align;
}

} // namespace
