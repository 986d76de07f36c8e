/*
 * Checks how colour values and font names are translated for drawing. Colours are stored as
 * 0xBBGGRR, and ColorToRGB replaces a system colour by its fixed value, which the conversions to
 * and from Qt's colours build on. Font names go through a table to the families that are really
 * used.
 */
#include "platform/colors.h"

#include <gtest/gtest.h>

#include "platform/font_map.h"

TEST(Colors, SystemColoursResolveToTheClassicLook)
{
    struct Case {
        TColor system;
        TColor rgb;
    };
    const Case cases[] = {
        {clBtnFace, 0xC8D0D4},       {clBtnShadow, 0x808080},    {clBtnHighlight, 0xFFFFFF},
        {clWindow, 0xFFFFFF},        {clWindowText, 0x000000},   {clHighlight, 0x6A240A},
        {clHighlightText, 0xFFFFFF}, {cl3DDkShadow, 0x404040},   {cl3DLight, 0xC8D0D4},
        {clGrayText, 0x808080},      {clInfoBk, 0xE1FFFF},       {clInfoText, 0x000000},
        {clMenu, 0xC8D0D4},          {clMenuText, 0x000000},     {clActiveCaption, 0x6A240A},
        {clBtnText, 0x000000},       {clAppWorkSpace, 0x808080},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.system);
        // The expected values read blue first: 0xC8D0D4 is red 212, green 208 and blue 200.
        EXPECT_EQ(ColorToRGB(test.system), test.rgb);
    }
}

TEST(Colors, PlainColoursStayAndUnknownSystemIndexesAreBlack)
{
    EXPECT_EQ(ColorToRGB(0x123456), 0x123456u);
    EXPECT_EQ(ColorToRGB(clNone), clNone);
    // Index 200 has no entry, so the answer is black instead of the unresolved value.
    EXPECT_EQ(ColorToRGB(clSystemColor | 200), clBlack);
}

TEST(Colors, NamedColoursAreBlueGreenRed)
{
    EXPECT_EQ(ToQColor(clRed), QColor(255, 0, 0));
    EXPECT_EQ(ToQColor(clNavy), QColor(0, 0, 128));
    EXPECT_EQ(ToQColor(clOlive), QColor(128, 128, 0));
    EXPECT_EQ(ToQColor(clTeal), QColor(0, 128, 128));
    EXPECT_EQ(ToQColor(clBtnFace), QColor(212, 208, 200));
    EXPECT_EQ(ColorFromQRgb(qRgb(1, 2, 3)), 0x030201u);
}

TEST(FontMap, NamesMapToMetricCompatibleFonts)
{
    EXPECT_EQ(MapFontFamily("MS Sans Serif"), "Liberation Sans");
    EXPECT_EQ(MapFontFamily("Arial"), "Liberation Sans");
    // An empty name falls back to the sans-serif family.
    EXPECT_EQ(MapFontFamily(""), "Liberation Sans");
    EXPECT_EQ(MapFontFamily("Courier New"), "Liberation Mono");
    // The name of a family that is already a target passes through unchanged.
    EXPECT_EQ(MapFontFamily("Liberation Serif"), "Liberation Serif");
    const QFont font = MapFont("Arial", 12, true);
    EXPECT_EQ(font.pointSize(), 12);
    EXPECT_TRUE(font.bold());
}
