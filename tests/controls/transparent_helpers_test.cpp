// The pure parts of the transparent controls: colour keying, glyph maps,
// radio-group arithmetic and the check-box click order.
#include <gtest/gtest.h>

#include <vector>

#include "controls/check_state.h"
#include "controls/classic_glyphs.h"
#include "controls/key_color.h"
#include "controls/radio_group_layout.h"

namespace {

// Feeds small pixel arrays and plain numbers to free functions and compares the results, so no
// widget or window is needed. The colour tests change one vector in place and compare it whole,
// which also shows that the pixels meant to stay were left alone. The layout, click and glyph
// tests walk tables of inputs and expected results. Their checks are EXPECT macros, so a wrong row
// does not stop the later ones, and the streamed inputs tell which row failed.
TEST(KeyColor, ClearsEveryPixelOfTheBottomLeftColourOnly)
{
    // 3 x 2: the key is the bottom-left pixel, 0xFF000000 (black); a black
    // pixel at the top right vanishes too, a nearly black one stays.
    std::vector<uint32_t> pixels = {0xFFFFFFFF, 0xFF010000, 0xFF000000,
                                    0xFF000000, 0xFF00FF00, 0xFF000000};
    // The bottom-left pixel of a 3 x 2 image is at index (2 - 1) * 3 = 3. The returned key has no
    // alpha byte, so 0xFF000000 comes back as 0x000000.
    EXPECT_EQ(KeyColorOf(pixels, 3, 2), 0x000000u);
    ClearKeyColor(pixels, 3, 2);
    // A cleared pixel becomes 0 as a whole, alpha included, which makes it fully transparent
    // rather than opaque black.
    EXPECT_EQ(pixels, (std::vector<uint32_t>{0xFFFFFFFF, 0xFF010000, 0, 0, 0xFF00FF00, 0}));
}

TEST(KeyColor, ComparesColourNotAlpha)
{
    // The key comes from index 2, colour C0C0C0. Index 0 matches in spite of its alpha of 0x80,
    // while index 1 differs by one in blue and stays, so there is no tolerance in the match.
    std::vector<uint32_t> pixels = {0x80C0C0C0, 0xFFC0C0C1, 0xFFC0C0C0, 0xFFC0C0C0};
    ClearKeyColor(pixels, 2, 2);
    EXPECT_EQ(pixels, (std::vector<uint32_t>{0, 0xFFC0C0C1, 0, 0}));
}

TEST(KeyColor, EmptyOrShortImagesAreLeftAlone)
{
    std::vector<uint32_t> pixels = {0xFF123456, 0xFF123456};
    ClearKeyColor(pixels, 0, 2);
    // The bottom-left pixel would be index 2 of a vector of two, so the size must be checked
    // before the key is read.
    ClearKeyColor(pixels, 2, 2); // fewer pixels than 2 x 2
    EXPECT_EQ(pixels, (std::vector<uint32_t>{0xFF123456, 0xFF123456}));
    // An image too short for its size yields 0, the same value as a black key, so a caller cannot
    // tell the two apart by the result.
    EXPECT_EQ(KeyColorOf(pixels, 2, 2), 0u);
}

TEST(RadioGroupLayout, ClampsColumnsAndItemIndex)
{
    struct Case {
        int columns;
        int expected;
    };
    // Columns are held to 1..16. The lower bound also keeps a column count of 0 from reaching a
    // division.
    for (const Case& c : {Case{0, 1}, Case{-3, 1}, Case{1, 1}, Case{16, 16}, Case{20, 16}})
        EXPECT_EQ(ClampRadioColumns(c.columns), c.expected) << c.columns;

    struct IndexCase {
        int index;
        int count;
        int expected;
    };
    // The result lies in -1..count - 1, where -1 stands for no item. For an empty group both
    // bounds are -1, so index 5 of 0 gives -1.
    const IndexCase indexCases[] = {{7, 3, 2}, {-5, 3, -1}, {-1, 3, -1}, {0, 3, 0},
                                    {3, 3, 2}, {0, 0, -1},  {5, 0, -1}};
    for (const IndexCase& c : indexCases)
        EXPECT_EQ(ClampRadioItemIndex(c.index, c.count), c.expected)
            << c.index << " of " << c.count;
}

TEST(RadioGroupLayout, PlacesButtonsColumnByColumn)
{
    // Each place is left, top, width, height. The width is (group width - 10) / columns: 190 / 2 =
    // 95, so the second column starts at 8 + 95 = 103. The inside height is height - text height -
    // 5, as in 100 - 14 - 5 = 81. Five buttons in two columns need three rows, so items 0 to 2
    // fill the first column and 3 and 4 the second.
    struct Case {
        int width, height, textHeight, count, columns;
        std::vector<TButtonPlace> places;
    };
    // 200 x 100, text 14: inside 81. One column of 3: B 27, T 15.
    // Two columns of 5 (3 per column): W 95, B 27, T 15. 102 high with four
    // rows: inside 83, B 20, T (83 mod 4) div 2 + 15 = 16. A group too low
    // for its buttons (inside -9, two rows) truncates toward zero: B -4,
    // T (-1) div 2 + 15 = 15.
    const Case cases[] = {
        {200, 100, 14, 3, 1, {{8, 15, 190, 27}, {8, 42, 190, 27}, {8, 69, 190, 27}}},
        {200,
         100,
         14,
         5,
         2,
         {{8, 15, 95, 27}, {8, 42, 95, 27}, {8, 69, 95, 27}, {103, 15, 95, 27}, {103, 42, 95, 27}}},
        {200,
         102,
         14,
         4,
         1,
         {{8, 16, 190, 20}, {8, 36, 190, 20}, {8, 56, 190, 20}, {8, 76, 190, 20}}},
        {60, 10, 14, 2, 1, {{8, 15, 50, -4}, {8, 11, 50, -4}}},
        {200, 100, 14, 0, 1, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArrangeRadioButtons(c.width, c.height, c.textHeight, c.count, c.columns),
                  c.places)
            << c.width << "x" << c.height << " " << c.count << " in " << c.columns;
}

TEST(CheckState, ClickStepsThroughGrayedOnlyWhenAllowed)
{
    struct Case {
        TCheckBoxState from;
        bool allowGrayed;
        TCheckBoxState to;
    };
    // With graying allowed the cycle is unchecked, grayed, checked, unchecked. Without it, a box
    // that is already grayed still moves on to checked, so it cannot get stuck.
    const Case cases[] = {
        {cbUnchecked, false, cbChecked}, {cbChecked, false, cbUnchecked},
        {cbGrayed, false, cbChecked},    {cbUnchecked, true, cbGrayed},
        {cbGrayed, true, cbChecked},     {cbChecked, true, cbUnchecked},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextCheckState(c.from, c.allowGrayed), c.to) << c.from << " " << c.allowGrayed;
}

TEST(ClassicGlyphs, CheckBoxFrameAndTick)
{
    using P = TGlyphPart;
    struct Case {
        int x, y;
        bool marked;
        P part;
    };
    // The glyph covers cells 0..12. The corners (12, 0) and (0, 12) belong to the highlight, so
    // the shadow stops at 11. The tick is three cells high in each column: rows 5 to 7 at x = 3,
    // which leaves (3, 8) as interior.
    const Case cases[] = {
        {0, 0, false, P::Shadow},     {11, 0, false, P::Shadow},    {12, 0, false, P::Highlight},
        {0, 12, false, P::Highlight}, {1, 1, false, P::DarkShadow}, {11, 1, false, P::Light},
        {1, 11, false, P::Light},     {2, 2, false, P::Interior},   {10, 10, false, P::Interior},
        {3, 5, true, P::Mark},        {3, 7, true, P::Mark},        {3, 8, true, P::Interior},
        {5, 7, true, P::Mark},        {5, 9, true, P::Mark},        {9, 3, true, P::Mark},
        {9, 6, true, P::Interior},    {3, 5, false, P::Interior},   {13, 5, true, P::None},
        {-1, 5, true, P::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckGlyphPart(c.x, c.y, c.marked), c.part) << c.x << "," << c.y;
}

TEST(ClassicGlyphs, RadioRingAndDot)
{
    using P = TGlyphPart;
    struct Case {
        int x, y;
        bool marked;
        P part;
    };
    // The ring covers cells 0..11 and its corners stay None even when marked. The dot has its own
    // corners cut, so (4, 4) is interior while (5, 4) is part of the mark.
    const Case cases[] = {
        {0, 0, false, P::None},    {4, 0, false, P::Shadow},     {4, 11, false, P::Highlight},
        {0, 5, false, P::Shadow},  {11, 5, false, P::Highlight}, {1, 5, false, P::DarkShadow},
        {10, 6, false, P::Light},  {5, 5, true, P::Mark},        {5, 5, false, P::Interior},
        {4, 4, true, P::Interior}, {5, 4, true, P::Mark},        {11, 11, true, P::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RadioGlyphPart(c.x, c.y, c.marked), c.part) << c.x << "," << c.y;
}

} // namespace
