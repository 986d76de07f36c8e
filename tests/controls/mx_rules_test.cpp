// The Mx controls' pure rules: scroll arithmetic, item texts and the
// combo box's first-letter search, list geometry, list keys, alignment.
#include <gtest/gtest.h>

#include "controls/mx_align_point.h"
#include "controls/mx_item_text.h"
#include "controls/mx_list_geometry.h"
#include "controls/mx_list_keys.h"
#include "controls/mx_scroll_arithmetic.h"

namespace {

TEST(MxScrollArithmetic, ClampsRangePageAndPosition)
{
    EXPECT_EQ(ClampScrollMax(-5), 0);
    EXPECT_EQ(ClampScrollMax(7), 7);
    EXPECT_EQ(ClampPageSize(0), 1);
    EXPECT_EQ(ClampPageSize(-3), 1);
    EXPECT_EQ(ClampPageSize(9), 9);
    struct Case {
        int value, min, max, expected;
    };
    for (const Case& c : {Case{99, 0, 10, 10}, Case{-3, 0, 10, 0}, Case{5, 0, 10, 5},
                          Case{-3, -8, 10, 0}, Case{1, 2, 10, 2}})
        EXPECT_EQ(ClampScrollPosition(c.value, c.min, c.max), c.expected) << c.value;
}

TEST(MxScrollArithmetic, ThumbFollowsPositionOnAHundredPixelTrack)
{
    // Track 100, page 8, max 92: position p puts the thumb at B + 2 + p.
    const int button = 16;
    const TRect bar = Bounds(50, 2, 16, 100 + 2 * button);
    for (int p : {0, 1, 45, 91, 92}) {
        const TMxVertBarParts parts = VertBarParts(bar, button, 8, p, 92);
        ASSERT_TRUE(parts.hasThumb);
        EXPECT_EQ(parts.thumb.Top, button + 2 + p) << p;
        EXPECT_EQ(parts.thumb.Height(), 8);
        EXPECT_EQ(parts.pageUp, Rect(50, 2 + button, 66, parts.thumb.Top));
        EXPECT_EQ(parts.pageDown, Rect(50, parts.thumb.Bottom, 66, bar.Bottom - button));
    }
}

TEST(MxScrollArithmetic, ThumbTopRoundsHalvesToEven)
{
    // 1 x 5 / 2 = 2.5 -> 2; 3 x 5 / 2 = 7.5 -> 8.
    EXPECT_EQ(ThumbTop(16, 6, 1, 1, 2), 16 + 2 + 2);
    EXPECT_EQ(ThumbTop(16, 6, 1, 3, 2), 16 + 2 + 8);
}

TEST(MxScrollArithmetic, NoRangeMeansNoThumbAndNoPageArea)
{
    const TMxVertBarParts parts = VertBarParts(Bounds(0, 2, 16, 80), 16, 8, 0, 0);
    EXPECT_FALSE(parts.hasThumb);
    EXPECT_TRUE(parts.thumb.IsEmpty());
    EXPECT_TRUE(parts.pageUp.IsEmpty());
    EXPECT_TRUE(parts.pageDown.IsEmpty());
    EXPECT_EQ(parts.up, Rect(0, 2, 16, 18));
    EXPECT_EQ(parts.down, Rect(0, 66, 16, 82));
}

TEST(MxScrollArithmetic, DragPositionScalesTheTrack)
{
    // Track 100, max 50: every 2 pixels below B + 2 are one step.
    EXPECT_EQ(DragPosition(18, 16, 100, 50), 0);
    EXPECT_EQ(DragPosition(38, 16, 100, 50), 10);
    EXPECT_EQ(DragPosition(19, 16, 100, 50), 0); // 0.5 -> 0
    EXPECT_EQ(DragPosition(21, 16, 100, 50), 2); // 1.5 -> 2
    EXPECT_EQ(DragPosition(60, 16, 100, 0), 0);  // no range, no division
}

TEST(MxScrollArithmetic, ListThumbLengthIsTheVisibleShare)
{
    EXPECT_EQ(ListThumbLength(100, 8, 20), 40);
    EXPECT_EQ(ListThumbLength(100, 8, 9), 89); // 88.89
    EXPECT_EQ(ListThumbLength(10, 1, 4), 2);   // 2.5 -> 2
}

TEST(MxItemText, DisplayModes)
{
    struct Case {
        const char* item;
        TItemsDisplayMode mode;
        const char* shown;
    };
    const Case cases[] = {
        {"Low=10", dmDefault, "Low=10"}, {"Low=10", dmNameList, "Low"},
        {"Low=10", dmValueList, "10"},   {"Low=10", dmIndentList, "10"},
        {"a=b=c", dmNameList, "a"},      {"a=b=c", dmValueList, "b=c"},
        {"Plain", dmNameList, ""},       {"Plain", dmValueList, ""},
        {"=x", dmNameList, ""},          {"=x", dmValueList, "x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListText(c.item, c.mode), c.shown) << c.item << " mode " << c.mode;
}

TEST(MxItemText, IndentIsTenPixelsPerLevelAndNeverRaises)
{
    EXPECT_EQ(IndentOf("0=Top"), 0);
    EXPECT_EQ(IndentOf("2=Child"), 20);
    EXPECT_EQ(IndentOf("-1=Odd"), -10);
    EXPECT_EQ(IndentOf("x=Not a number"), 0);
    EXPECT_EQ(IndentOf("3a=Trailing"), 0);
    EXPECT_EQ(IndentOf("No separator"), 0);
}

TEST(MxItemText, FaceTextForAnIndex)
{
    const std::vector<std::string> items = {"None", "Low=1", "High=2"};
    EXPECT_EQ(FaceText(items, 0, dmDefault), "None");
    EXPECT_EQ(FaceText(items, 2, dmDefault), "High=2");
    EXPECT_EQ(FaceText(items, 2, dmNameList), "High");
    EXPECT_EQ(FaceText(items, 1, dmValueList), "1");
    EXPECT_EQ(FaceText(items, 5, dmDefault), "");
    EXPECT_EQ(FaceText(items, -1, dmDefault), "");
    EXPECT_EQ(FaceText({}, 0, dmDefault), "");
}

TEST(MxItemText, FirstLetterSearch)
{
    const std::vector<std::string> items = {"Low A", "Low B", "High", "", "\xC9levated"};
    struct Case {
        int itemIndex;
        char letter;
        int found;
    };
    const Case cases[] = {
        {0, 'l', 1},    // current starts with l: search from the next
        {1, 'l', -1},   // no wrap-around from the last l
        {1, 'h', 2},    // another letter searches from the top
        {-1, 'L', 0},   // no selection: from the top, case ignored
        {2, 'z', -1},   // no item
        {7, 'l', 0},    // an invalid index searches from the top
        {0, '\0', 3},   // an empty item starts with the null character
        {2, '\xE9', 4}, // accented letters ignore case too
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemByFirstLetter(items, c.itemIndex, c.letter), c.found)
            << c.itemIndex << " '" << c.letter << "'";
}

TEST(MxListGeometry, PopupSizeFollowsCountAndWidths)
{
    struct Case {
        int count, dropDown, listWidth, comboWidth;
        TSize size;
    };
    const Case cases[] = {
        {5, 8, 0, 185, {185, 5 * 16 + 4}}, {8, 8, 0, 185, {185, 8 * 16 + 4}},
        {9, 8, 0, 185, {185, 8 * 16 + 4}}, {0, 8, 0, 185, {185, 4}},
        {3, 8, 300, 185, {300, 52}},       {3, 8, 100, 185, {185, 52}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PopupListSize(c.count, c.dropDown, 16, c.listWidth, c.comboWidth), c.size)
            << c.count << " " << c.listWidth;
}

TEST(MxListGeometry, RowsAndScrolling)
{
    EXPECT_EQ(VisibleCount(8 * 16 + 4, 16), 8);
    EXPECT_EQ(RowAt(2, 16, 0), 0);
    EXPECT_EQ(RowAt(17, 16, 0), 0);
    EXPECT_EQ(RowAt(18, 16, 0), 1);
    EXPECT_EQ(RowAt(18, 16, 5), 6);
    EXPECT_EQ(ItemRect(6, 5, 16, 100), Rect(2, 18, 102, 34));
    // Below the view: scroll until it is the last visible row.
    EXPECT_EQ(ScrollToShow(12, 8, 0), 5);
    // Above it: scroll until it is the first.
    EXPECT_EQ(ScrollToShow(2, 8, 5), -3);
    EXPECT_EQ(ScrollToShow(7, 8, 0), 0);
    // No selection asks for a step above the top, which the bar's clamp stops.
    EXPECT_EQ(ScrollToShow(-1, 8, 0), -1);
}

TEST(MxListGeometry, PopupPlacementUsesTheOwnersSize)
{
    const TRect work = Rect(0, 0, 800, 600);
    const TSize edit{185, 21};
    // Inside: where asked.
    EXPECT_EQ(PlacePopup(Point(100, 300), edit, TSize{185, 132}, work), Point(100, 300));
    // The edit-sized rectangle fits, so a taller pop-up still reaches below.
    EXPECT_EQ(PlacePopup(Point(100, 570), edit, TSize{185, 132}, work), Point(100, 570));
    // The edit-sized rectangle crosses the bottom: moved up by the pop-up's height.
    EXPECT_EQ(PlacePopup(Point(100, 590), edit, TSize{185, 132}, work), Point(100, 468));
    EXPECT_EQ(PlacePopup(Point(700, -5), edit, TSize{250, 132}, work), Point(550, 0));
    EXPECT_EQ(PlacePopup(Point(-4, 10), edit, TSize{185, 132}, work), Point(0, 10));
}

TEST(MxListKeys, RowForEachKey)
{
    struct Case {
        TMxListKey key;
        int current, count, page, row;
    };
    const Case cases[] = {
        {lkDown, 0, 5, 8, 1},        {lkDown, 4, 5, 8, -1},     {lkDown, -1, 5, 8, 0},
        {lkUp, 3, 5, 8, 2},          {lkUp, 0, 5, 8, -1},       {lkUp, -1, 5, 8, -1},
        {lkUp, 9, 5, 8, 4},          {lkPageDown, 0, 20, 8, 7}, {lkPageDown, 15, 20, 8, 19},
        {lkPageDown, 19, 20, 8, -1}, {lkPageUp, 10, 20, 8, 3},  {lkPageUp, 2, 20, 8, 0},
        {lkPageUp, 0, 20, 8, -1},    {lkHome, 7, 20, 8, 0},     {lkHome, 0, 20, 8, -1},
        {lkEnd, 7, 20, 8, 19},       {lkEnd, -1, 20, 8, 19},    {lkDown, 0, 0, 8, -1},
        {lkPageDown, 0, 5, 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RowForKey(c.key, c.current, c.count, c.page), c.row)
            << "key " << c.key << " from " << c.current << " of " << c.count;
}

TEST(MxListKeys, VirtualKeys)
{
    TMxListKey key = lkUp;
    EXPECT_TRUE(ListKeyOf(0x28, key));
    EXPECT_EQ(key, lkDown);
    EXPECT_TRUE(ListKeyOf(0x22, key));
    EXPECT_EQ(key, lkPageDown);
    EXPECT_TRUE(ListKeyOf(0x24, key));
    EXPECT_EQ(key, lkHome);
    EXPECT_FALSE(ListKeyOf('A', key));
}

TEST(MxAlignPoint, EachAlignment)
{
    const TRect r = Rect(10, 20, 111, 41);
    struct Case {
        TAlignment h;
        TVerticalAlignment v;
        TPoint p;
    };
    const Case cases[] = {
        {taLeftJustify, taAlignTop, {12, 22}},
        {taRightJustify, taAlignBottom, {111 - 13, 41 - 13}},
        {taCenter, taVerticalCenter, {60 - 5, 30 - 5}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TCalcProvider::AlignPoint(11, 11, 2, r, c.h, c.v), c.p) << c.h << c.v;
    // Centre of negative coordinates truncates toward zero.
    EXPECT_EQ(TCalcProvider::AlignPoint(3, 3, 0, Rect(-5, -5, 0, 0), taCenter, taVerticalCenter),
              Point(-2 - 1, -2 - 1));
}

} // namespace
